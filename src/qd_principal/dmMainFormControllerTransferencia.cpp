// The product transfer: the products (all, or those marked as changed) and
// the suppliers of the company's database copied into the transfer tables of
// another database, a commit per row, with a progress box the user may stop.
#include "dmMainFormController.h"
#include "fmDlgEscolheDiretorio.h"

#include <Forms.h>
#include <IBQuery.h>
#include <IBSQL.h>
#include <MessageHook.h>
#include <dmConfig.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <fmDlgStatus.h>
#include <ztDialogs.h>

#include <QCoreApplication>

namespace dmMainFormControllerTransferencia_impl {

const QString Titulo = QStringLiteral("Sincronizar Produtos");

// The columns of produtos_transf, in the statement's order.
constexpr const char* ColunasProduto[] = {
    "acodproduto",     "adescricao",          "aclasse",          "asubclasse",        "icodforn",
    "afabricante",     "areferencia",         "alocalizacao",     "aunidade",          "nprecocusto",
    "nprecocompra",    "nprecovendaliq",      "nprecovenda",      "nprecosugerido",    "nprecocontabil",
    "nicmscompra",     "nicmsvenda",          "nipi",             "nfrete",            "ndespesasacessorias",
    "nlucro",          "niss",                "nseguro",          "asituacaotrib",     "ncomisvend",
    "noutros",         "lsainalistadeprecos", "lcontrolaestoque", "aobservacao",       "gfotoproduto",
    "acodbarras",      "aposicaoaliquota",    "aposicaoaliquotaiss", "alegendaaliquota", "lpesavel",
    "linativo",        "nestoqinicial",       "nestoqatual",      "nestoquemin",       "nestoquemax",
    "npontoressup",    "nfatorreducao",       "tipoproduto",      "codigo_ncm",        "class_fiscal",
    "acodempresa",     "nprecoatacado",       "nqtdeatacado",     "nestoqreserv",      "fabricante_id",
    "updated",         "class_abc",           "aunidade2",        "nunid_trans",       "lconsimpfed",
    "npreco_a",        "npreco_b",            "dult_atlz",        "garantia",          "nobs_nota",
    "acodproduto_bx_estoq", "nqtdebx",        "areferencia_mae",  "nprecovendaund2",   "nprecocompra_nf",
    "nfatorreducao_compra", "aembalagem",     "latu_ins_ent",     "latu_ins_sai",      "atipomovins",
    "ciclo_id",        "lbalanco",            "nagregado",        "aobs_complementar", "adescricao_fiscal",
};

// Source columns copied as text (null becomes empty).
constexpr const char* ProdutoTexto[] = {
    "acodproduto",  "adescricao",       "acodbarras",          "alocalizacao", "acodempresa",
    "alegendaaliquota", "aobservacao",  "aposicaoaliquota",    "aposicaoaliquotaiss", "aunidade",
    "gfotoproduto", "linativo",         "lpesavel",            "tipoproduto",  "asituacaotrib",
    "lsainalistadeprecos", "class_fiscal", "nunid_trans",      "nobs_nota",    "aobs_complementar",
    "adescricao_fiscal",
};
// Source columns copied as they are (null stays null).
constexpr const char* ProdutoValor[] = {"icodforn", "afabricante", "fabricante_id"};
// Source columns copied as numbers (null becomes 0).
constexpr const char* ProdutoNumero[] = {
    "nfatorreducao",  "nicmsvenda",     "nipi",          "niss",         "nprecoatacado",
    "nprecovenda",    "nqtdeatacado",   "nprecocusto",   "nprecocompra", "nprecovendaliq",
    "nprecosugerido", "nprecocontabil", "nicmscompra",   "nfrete",       "ndespesasacessorias",
    "nlucro",         "nseguro",        "ncomisvend",    "noutros",      "npreco_a",
    "npreco_b",       "nprecovendaund2", "nprecocompra_nf", "nfatorreducao_compra", "nagregado",
};
// Fixed values: what a product arriving at the other database starts with.
struct TFixo {
    const char* Coluna;
    const char* Valor;  // null: SQL null
};
constexpr TFixo ProdutoFixo[] = {
    {"class_abc", "C"},        {"lcontrolaestoque", "T"},  {"lconsimpfed", "T"},        {"atipomovins", "T"},
    {"updated", "F"},          {"latu_ins_ent", "F"},      {"latu_ins_sai", "F"},       {"lbalanco", "F"},
    {"aclasse", nullptr},      {"asubclasse", nullptr},    {"codigo_ncm", nullptr},     {"dult_atlz", nullptr},
    {"acodproduto_bx_estoq", nullptr}, {"areferencia_mae", nullptr}, {"aembalagem", nullptr}, {"ciclo_id", nullptr},
};
constexpr const char* ProdutoZero[] = {"nestoqinicial", "nestoqatual", "nestoquemin", "nestoquemax",
                                       "npontoressup",  "nestoqreserv", "garantia"};

constexpr const char* ColunasFornecedor[] = {
    "acodfornecedor", "arazaosocial",  "afantasia",     "aendereco",      "acidade",          "abairro",
    "auf",            "acep",          "afone",         "aemail",         "asite",            "acontato",
    "atipo",          "acgc",          "acgf",          "acpf",           "arg",              "acodbanco",
    "aagencia",       "aconta",        "afax",          "acelular",       "acargo",           "aassunto",
    "dultcontato",    "atipocadastro", "prz_entrg",     "acodempresa",    "representante_id", "observacoes",
    "ncomissao_varejo", "ncomissao_atacado",
};

QString Insert(const QString& Tabela, std::span<const char* const> Colunas) {
    QStringList nomes, parametros;
    for (const char* c : Colunas) {
        nomes << QString::fromLatin1(c);
        parametros << QLatin1Char(':') + QString::fromLatin1(c);
    }
    return QStringLiteral("insert into %1 (%2) values (%3)")
        .arg(Tabela, nomes.join(QStringLiteral(", ")), parametros.join(QStringLiteral(", ")));
}

QString Nome(const char* Coluna) { return QString::fromLatin1(Coluna); }

void CopiarValor(const TField& Origem, TParam& Destino) {
    if (Origem.IsNull())
        Destino.Clear();
    else
        Destino.SetValue(Origem.Value());
}

void AtribuirProduto(TDataSet& Origem, TIBSQL& Destino) {
    for (const char* c : ProdutoTexto) Destino.ParamByName(Nome(c)).SetAsString(Origem.FieldByName(Nome(c)).AsString());
    Destino.ParamByName(QStringLiteral("areferencia"))
        .SetAsString(Origem.FieldByName(QStringLiteral("areferencia")).AsString().left(100));
    // The first unit, as the other database's second unit.
    Destino.ParamByName(QStringLiteral("aunidade2")).SetAsString(Origem.FieldByName(QStringLiteral("aunidade")).AsString());
    for (const char* c : ProdutoValor) CopiarValor(Origem.FieldByName(Nome(c)), Destino.ParamByName(Nome(c)));
    for (const char* c : ProdutoNumero) Destino.ParamByName(Nome(c)).SetAsFloat(Origem.FieldByName(Nome(c)).AsFloat());
    for (const TFixo& f : ProdutoFixo) {
        TParam& p = Destino.ParamByName(Nome(f.Coluna));
        if (f.Valor)
            p.SetAsString(QString::fromLatin1(f.Valor));
        else
            p.Clear();
    }
    for (const char* c : ProdutoZero) Destino.ParamByName(Nome(c)).SetAsInteger(0);
    Destino.ParamByName(QStringLiteral("nqtdebx")).SetAsInteger(1);
}

void AtribuirFornecedor(TDataSet& Origem, TIBSQL& Destino) {
    for (const char* c : ColunasFornecedor) CopiarValor(Origem.FieldByName(Nome(c)), Destino.ParamByName(Nome(c)));
    Destino.ParamByName(QStringLiteral("acodfornecedor"))
        .SetAsInteger(Origem.FieldByName(QStringLiteral("acodfornecedor")).AsInteger());
    Destino.ParamByName(QStringLiteral("arazaosocial"))
        .SetAsString(Origem.FieldByName(QStringLiteral("arazaosocial")).AsString());
    Destino.ParamByName(QStringLiteral("afantasia")).SetAsString(Origem.FieldByName(QStringLiteral("afantasia")).AsString());
    Destino.ParamByName(QStringLiteral("prz_entrg")).SetAsInteger(0);
}

QString TextoProdutos(int Copiados, int Total) {
    return QStringLiteral("Processando... Aguarde, por favor \r\nProdutos processados: %1 de: %2").arg(Copiados).arg(Total);
}

QString TextoFornecedores(int Copiados) {
    return QStringLiteral("Processando... Aguarde, por favor \r\nFabricantes processados: %1").arg(Copiados);
}

// Added to a failed row's error: the rows copied before it stay committed.
QString IncompletoAposErro(int Copiados, const QString& Itens) {
    return QString::fromUtf8("\r\nA sincronização foi interrompida: o banco de destino ficou incompleto (%1 %2 "
                             "copiado(s)). Corrija o problema e execute a sincronização novamente.")
        .arg(Copiados)
        .arg(Itens);
}

// The destination's login: the engine administrator of the installation,
// from the station settings (the password never in the program).
void ConfigurarLogin(TIBDatabase& Banco) {
    TLocalConfig& cfg = GetLocalConfig();
    Banco.Params().Clear();
    Banco.Params().Add(QStringLiteral("user_name=") +
                       cfg.LerString(QStringLiteral("Transferencia.Usuario"), QStringLiteral("SYSDBA")));
    const QString senha = cfg.LerString(QStringLiteral("Transferencia.Senha"), QString());
    if (!senha.isEmpty()) Banco.Params().Add(QStringLiteral("password=") + senha);
}

}  // namespace dmMainFormControllerTransferencia_impl

using namespace dmMainFormControllerTransferencia_impl;

void TMainFormController::RegistrarTransferencia() {
    DataBase_SP.SetLoginPrompt(false);
    DataBase_SP.SetDefaultTransaction(&Transaction_SP);
    Transaction_SP.SetDefaultDatabase(&DataBase_SP);
    RegistrarAbertura(QStringLiteral("actGerarArqTransfAltInc"),
                      [this](TAction& Acao) { actGerarArqTransfAltIncExecute(Acao); });
    RegistrarAbertura(QStringLiteral("actGerarArqTransfTodos"),
                      [this](TAction& Acao) { actGerarArqTransfTodosExecute(Acao); });
    ProcessarMensagens = [] { QCoreApplication::processEvents(); };
}

void TMainFormController::actGerarArqTransfAltIncExecute(TAction&) { SincronizarProdutos(false); }

void TMainFormController::actGerarArqTransfTodosExecute(TAction&) { SincronizarProdutos(true); }

int TMainFormController::ContarProdutosTransferencia(bool Todos) {
    IConsultaPtr consulta = Connection->GetSessao()->NovaConsulta();
    consulta->GetSQL().SetText(Todos ? QStringLiteral("select count(*) from produtos")
                                     : QStringLiteral("select count(*) from produtos where updated = 'T' "));
    consulta->Open();
    return consulta->Fields()[0].AsInteger();
}

void TMainFormController::CancelarSincronizacao() {
    if (Confirmar(QStringLiteral("Tem certeza que deseja cancelar o processo?"),
                  QString::fromUtf8("Sincronização de Produtos")))
        FPararSincronizacao = true;
}

void TMainFormController::SincronizarProdutos(bool Todos) {
    DataBase_SP.Close();
    DataBase_SP.SetDatabaseName(TfrmDlgEscolheDiretorio::Escolher());
    try {
        if (DataBase_SP.DatabaseName().isEmpty())
            throw EInvalidOperation(QString::fromUtf8("nenhum banco de dados foi escolhido"));
        ConfigurarLogin(DataBase_SP);
        DataBase_SP.Open();
    } catch (const Exception& E) {
        MostrarAviso(QString::fromUtf8("Não foi possível conectar ao banco de dados, localização inválida, motivo: ") +
                     E.Message());
    }
    FPararSincronizacao = false;
    if (!DataBase_SP.Connected()) {
        MessageBox(QString::fromUtf8("O Arquivo selecionado é inválido"), Titulo, MB_OK);
        return;
    }

    TfrmDlgStatus* status = nullptr;
    int produtos = 0, fornecedores = 0, total = 0;
    bool concluida = false;
    try {
        TIBQuery qrySincProdutos;
        qrySincProdutos.SetDatabase(&Connection->GetDatabase());
        qrySincProdutos.SetTransaction(&Connection->GetTransaction());
        qrySincProdutos.SQL().SetText(Todos ? QStringLiteral("select * from produtos")
                                            : QStringLiteral("select * from produtos where updated = 'T' "));
        qrySincProdutos.Open();
        total = ContarProdutosTransferencia(Todos);
        status = MostrarStatus(QStringLiteral("Limpando a tabela de produtos... Aguarde, por favor"), false, 100,
                               [this](QObject*) { CancelarSincronizacao(); });
        concluida = CopiarProdutos(qrySincProdutos, total, status, produtos) &&
                    CopiarFornecedores(status, fornecedores);
    } catch (...) {
        FecharStatus(status);
        if (Transaction_SP.InTransaction()) Transaction_SP.Rollback();
        DataBase_SP.Close();
        throw;
    }
    FecharStatus(status);
    if (concluida && !FPararSincronizacao) {
        MessageBox(QString::fromUtf8("Operação Executada com Sucesso!"), Titulo, MB_OK);
    } else if (concluida) {
        // Every row copied stays: the other database must not look complete.
        MessageBox(QString::fromUtf8("Sincronização interrompida pelo usuário.\r\nO banco de destino ficou "
                                     "incompleto: %1 de %2 produto(s) e %3 fornecedor(es) copiados.\r\nExecute a "
                                     "sincronização novamente para completá-lo.")
                       .arg(produtos)
                       .arg(total)
                       .arg(fornecedores),
                   Titulo, MB_OK | MB_ICONWARNING);
    }
    DataBase_SP.Close();
}

bool TMainFormController::CopiarProdutos(TIBQuery& Origem, int Total, TfrmDlgStatus* Status, int& Copiados) {
    TIBSQL sql_Insert, sql_Aux;
    sql_Insert.SetDatabase(&DataBase_SP);
    sql_Insert.SetTransaction(&Transaction_SP);
    sql_Aux.SetDatabase(&DataBase_SP);
    sql_Aux.SetTransaction(&Transaction_SP);
    sql_Insert.SQL().SetText(Insert(QStringLiteral("produtos_transf"), ColunasProduto));
    if (!Transaction_SP.InTransaction()) Transaction_SP.StartTransaction();
    sql_Insert.Prepare();
    sql_Aux.SQL().SetText(QStringLiteral("delete from produtos_transf"));
    sql_Aux.ExecQuery();
    Transaction_SP.CommitRetaining();
    Status->SetMensagem(QStringLiteral("Processando... Aguarde, por favor\r\nProdutos processados: 0"));
    for (Origem.First(); !Origem.Eof() && !FPararSincronizacao; Origem.Next()) {
        try {
            AtribuirProduto(Origem, sql_Insert);
            sql_Insert.ExecQuery();
        } catch (const Exception& E) {
            Transaction_SP.RollbackRetaining();
            MostrarMensagem(Origem.FieldByName(QStringLiteral("acodproduto")).AsString() + QStringLiteral(": ") +
                            E.Message() + IncompletoAposErro(Copiados, QStringLiteral("produto(s)")));
            return false;
        }
        ++Copiados;
        Status->SetMensagem(TextoProdutos(Copiados, Total));
        if (ProcessarMensagens) ProcessarMensagens();
        Transaction_SP.CommitRetaining();
    }
    return true;
}

bool TMainFormController::CopiarFornecedores(TfrmDlgStatus* Status, int& Copiados) {
    Status->SetMensagem(QStringLiteral("Limpando a tabela de fornecedores... Aguarde, por favor"));
    TIBSQL sql_InsFabr, sql_Aux;
    sql_InsFabr.SetDatabase(&DataBase_SP);
    sql_InsFabr.SetTransaction(&Transaction_SP);
    sql_Aux.SetDatabase(&DataBase_SP);
    sql_Aux.SetTransaction(&Transaction_SP);
    sql_Aux.SQL().SetText(QStringLiteral("delete from fornecedor_transf"));
    sql_Aux.ExecQuery();
    Transaction_SP.CommitRetaining();
    sql_InsFabr.SQL().SetText(Insert(QStringLiteral("fornecedor_transf"), ColunasFornecedor));
    sql_InsFabr.Prepare();
    TIBQuery qryInsFabr;
    qryInsFabr.SetDatabase(&Connection->GetDatabase());
    qryInsFabr.SetTransaction(&Connection->GetTransaction());
    qryInsFabr.SQL().SetText(QStringLiteral("select * from fornecedor"));
    qryInsFabr.Open();
    Status->SetMensagem(TextoFornecedores(Copiados));
    for (; !qryInsFabr.Eof() && !FPararSincronizacao; qryInsFabr.Next()) {
        try {
            AtribuirFornecedor(qryInsFabr, sql_InsFabr);
            sql_InsFabr.ExecQuery();
        } catch (const Exception& E) {
            Transaction_SP.RollbackRetaining();
            MostrarMensagem(qryInsFabr.FieldByName(QStringLiteral("acodfornecedor")).AsString() +
                            QStringLiteral(": ") + E.Message() + IncompletoAposErro(Copiados, QStringLiteral("fornecedor(es)")));
            return false;
        }
        ++Copiados;
        Status->SetMensagem(TextoFornecedores(Copiados));
        if (ProcessarMensagens) ProcessarMensagens();
        Transaction_SP.CommitRetaining();
    }
    return true;
}
