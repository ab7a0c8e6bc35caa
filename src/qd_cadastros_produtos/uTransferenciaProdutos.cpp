#include "uTransferenciaProdutos.h"

#include <DB.h>
#include <IBDatabase.h>
#include <IBQuery.h>
#include <IBSQL.h>
#include <SysUtils.h>
#include <dmConnection.h>

#include <QStringList>

#include <span>

namespace uTransferenciaProdutos_impl {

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

}  // namespace uTransferenciaProdutos_impl

using namespace uTransferenciaProdutos_impl;

TTransferenciaProdutos::TTransferenciaProdutos(TIBDatabase& Destino, TIBTransaction& Transacao)
    : FDestino(Destino), FTransacao(Transacao) {}

void TTransferenciaProdutos::Mensagem(const QString& Texto) {
    if (OnMensagem) OnMensagem(Texto);
}

bool TTransferenciaProdutos::Parado() { return Parar && Parar(); }

bool TTransferenciaProdutos::CopiarProdutos(TDataSet& Origem, int Total, int& Copiados, QString& Erro) {
    TIBSQL sql_Insert, sql_Aux;
    sql_Insert.SetDatabase(&FDestino);
    sql_Insert.SetTransaction(&FTransacao);
    sql_Aux.SetDatabase(&FDestino);
    sql_Aux.SetTransaction(&FTransacao);
    sql_Insert.SQL().SetText(Insert(QStringLiteral("produtos_transf"), ColunasProduto));
    if (!FTransacao.InTransaction()) FTransacao.StartTransaction();
    sql_Insert.Prepare();
    sql_Aux.SQL().SetText(QStringLiteral("delete from produtos_transf"));
    sql_Aux.ExecQuery();
    FTransacao.CommitRetaining();
    Mensagem(QStringLiteral("Processando... Aguarde, por favor\r\nProdutos processados: 0"));
    for (Origem.First(); !Origem.Eof() && !Parado(); Origem.Next()) {
        try {
            AtribuirProduto(Origem, sql_Insert);
            sql_Insert.ExecQuery();
        } catch (const Exception& E) {
            FTransacao.RollbackRetaining();
            Erro = Origem.FieldByName(QStringLiteral("acodproduto")).AsString() + QStringLiteral(": ") + E.Message() +
                   IncompletoAposErro(Copiados, QStringLiteral("produto(s)"));
            return false;
        }
        ++Copiados;
        Mensagem(TextoProdutos(Copiados, Total));
        if (OnLinha) OnLinha();
        FTransacao.CommitRetaining();
    }
    return true;
}

bool TTransferenciaProdutos::CopiarFornecedores(int& Copiados, QString& Erro) {
    Mensagem(QStringLiteral("Limpando a tabela de fornecedores... Aguarde, por favor"));
    TIBSQL sql_InsFabr, sql_Aux;
    sql_InsFabr.SetDatabase(&FDestino);
    sql_InsFabr.SetTransaction(&FTransacao);
    sql_Aux.SetDatabase(&FDestino);
    sql_Aux.SetTransaction(&FTransacao);
    sql_Aux.SQL().SetText(QStringLiteral("delete from fornecedor_transf"));
    sql_Aux.ExecQuery();
    FTransacao.CommitRetaining();
    sql_InsFabr.SQL().SetText(Insert(QStringLiteral("fornecedor_transf"), ColunasFornecedor));
    sql_InsFabr.Prepare();
    TIBQuery qryInsFabr;
    qryInsFabr.SetDatabase(&Connection->GetDatabase());
    qryInsFabr.SetTransaction(&Connection->GetTransaction());
    qryInsFabr.SQL().SetText(QStringLiteral("select * from fornecedor"));
    qryInsFabr.Open();
    Mensagem(TextoFornecedores(Copiados));
    for (; !qryInsFabr.Eof() && !Parado(); qryInsFabr.Next()) {
        try {
            AtribuirFornecedor(qryInsFabr, sql_InsFabr);
            sql_InsFabr.ExecQuery();
        } catch (const Exception& E) {
            FTransacao.RollbackRetaining();
            Erro = qryInsFabr.FieldByName(QStringLiteral("acodfornecedor")).AsString() + QStringLiteral(": ") +
                   E.Message() + IncompletoAposErro(Copiados, QStringLiteral("fornecedor(es)"));
            return false;
        }
        ++Copiados;
        Mensagem(TextoFornecedores(Copiados));
        if (OnLinha) OnLinha();
        FTransacao.CommitRetaining();
    }
    return true;
}
