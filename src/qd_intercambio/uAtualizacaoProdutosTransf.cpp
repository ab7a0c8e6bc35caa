/*
 * Copies products, and on request suppliers, from a transfer database into the store's own.
 * Executar makes sure both transactions are running and handles suppliers before products, so that
 * copied supplier links can refer to rows just inserted. The column lists decide what is carried
 * over: ColunasProduto makes one list per run, from which both the update and the insert are built
 * and which AtribuirProduto then fills. Each row written is committed with its context retained,
 * so a later failure undoes only the row at hand.
 */
#include "uAtualizacaoProdutosTransf.h"

#include <DB.h>
#include <IBDatabase.h>
#include <IBQuery.h>
#include <IBSQL.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmEmpresas.h>

#include <span>

namespace uAtualizacaoProdutosTransf_impl {

// Columns of PRODUTOS every update writes from the transfer row's namesake.
constexpr const char* ColunasSempre[] = {
    "adescricao",     "aunidade",          "nprecovenda",    "nicmsvenda",          "nprecocusto",
    "nprecocompra",   "nprecovendaliq",    "nprecosugerido", "nprecocontabil",      "nicmscompra",
    "nfrete",         "ndespesasacessorias", "nlucro",       "nseguro",             "asituacaotrib",
    "ncomisvend",     "noutros",           "lsainalistadeprecos", "aposicaoaliquotaiss", "nqtdepend",
    "class_abc",      "lconsimpfed",
};
// The barcode is missing here because ColunasProduto adds it for tatBasica by itself; listing it
// too would name the column twice in the statement.
constexpr const char* ColunasBasica[] = {
    "aposicaoaliquota", "alegendaaliquota", "lpesavel",      "linativo",     "nfatorreducao", "nipi",
    "niss",             "tipoproduto",      "nprecoatacado", "nqtdeatacado", "nobs_nota",
};
// Used for tatMedia and tatCompleta alike, since ColunasProduto tests only for tatBasica.
constexpr const char* ColunasMedia[] = {
    "aposicaoaliquota", "lpesavel",     "linativo",    "acodbarras",    "nipi",         "niss",      "aobservacao",
    "gfotoproduto",     "alegendaaliquota", "nfatorreducao", "tipoproduto", "nprecoatacado", "nqtdeatacado", "nobs_nota",
};
constexpr const char* ColunasFabricas[] = {"icodforn", "fabricante_id"};

// Unlike the product columns, these are not filtered by what the transfer table has: the insert
// names them all, and a column the source lacks is written as null.
constexpr const char* ColunasFornecedor[] = {
    "acodfornecedor", "arazaosocial",  "afantasia",     "aendereco",      "acidade",          "abairro",
    "auf",            "acep",          "afone",         "aemail",         "asite",            "acontato",
    "atipo",          "acgc",          "acgf",          "acpf",           "arg",              "acodbanco",
    "aagencia",       "aconta",        "afax",          "acelular",       "acargo",           "aassunto",
    "dultcontato",    "atipocadastro", "prz_entrg",     "acodempresa",    "representante_id", "observacoes",
    "ncomissao_varejo", "ncomissao_atacado",
};

QString Nome(const char* Coluna) { return QString::fromLatin1(Coluna); }

// A missing field and a null one both clear the parameter. The statements are run again for row
// after row, so without the Clear a null would be written as the previous row's value.
void CopiarValor(const TField* Origem, TParam& Destino) {
    if (!Origem || Origem->IsNull())
        Destino.Clear();
    else
        Destino.SetValue(Origem->Value());
}

// A product's columns as this run writes them: those the transfer table
// carries (an older transfer file may lack some, which then keep their value).
QStringList ColunasProduto(TDataSet& Origem, TTipoAtualizacaoTransf Tipo, bool Fabricas) {
    QStringList colunas;
    auto juntar = [&](std::span<const char* const> Lista) {
        for (const char* c : Lista)
            if (Origem.FindField(Nome(c))) colunas << Nome(c);
    };
    juntar(ColunasSempre);
    if (Tipo == tatBasica) {
        juntar(ColunasBasica);
        colunas << QStringLiteral("acodbarras");
    } else {
        juntar(ColunasMedia);
    }
    if (Fabricas) juntar(ColunasFabricas);
    // These are written whatever the transfer table holds, because AtribuirProduto works out their
    // values. Do not put them in the lists above as well, or they would appear twice.
    colunas << QStringLiteral("areferencia") << QStringLiteral("npreco_a") << QStringLiteral("npreco_b")
            << QStringLiteral("updated");
    return colunas;
}

// Fills either the update or the insert, as both have the same parameters. The plain copy must
// come first: the assignments after it replace what it put in areferencia, npreco_a, npreco_b,
// updated and, for tatBasica, acodbarras.
void AtribuirProduto(TDataSet& Origem, TIBSQL& Destino, const QStringList& Colunas, TTipoAtualizacaoTransf Tipo,
                     const QString& Empresa) {
    const QString produto = Origem.FieldByName(QStringLiteral("acodproduto")).AsString();
    for (const QString& c : Colunas) CopiarValor(Origem.FindField(c), Destino.ParamByName(c));
    Destino.ParamByName(QStringLiteral("acodproduto")).SetAsString(produto);
    Destino.ParamByName(QStringLiteral("acodempresa")).SetAsString(Empresa);
    // A longer reference is cut, not refused: of 120 characters the first 100 are kept.
    Destino.ParamByName(QStringLiteral("areferencia"))
        .SetAsString(Origem.FieldByName(QStringLiteral("areferencia")).AsString().left(100));
    // Both prices take the transferred sale price, even if the transfer table has columns named
    // npreco_a and npreco_b. A null sale price clears both.
    CopiarValor(Origem.FindField(QStringLiteral("nprecovenda")), Destino.ParamByName(QStringLiteral("npreco_a")));
    CopiarValor(Origem.FindField(QStringLiteral("nprecovenda")), Destino.ParamByName(QStringLiteral("npreco_b")));
    Destino.ParamByName(QStringLiteral("updated")).SetAsString(QStringLiteral("F"));
    // For example, product "1234" also gets the barcode "1234", whatever barcode the transfer row
    // brings.
    if (Tipo == tatBasica) Destino.ParamByName(QStringLiteral("acodbarras")).SetAsString(produto);
}

}  // namespace uAtualizacaoProdutosTransf_impl

using namespace uAtualizacaoProdutosTransf_impl;

void ConfigurarBancoTransferencia(TIBDatabase& Banco, const QString& Arquivo) {
    // Closed before the name and the login change, so that the next opening uses the new ones.
    Banco.Close();
    Banco.SetDatabaseName(Arquivo);
    Banco.SetLoginPrompt(false);
    TLocalConfig& cfg = GetLocalConfig();
    // Drops every parameter set before, not only an old login. Anything else the connection needs
    // has to be added after this call.
    Banco.Params().Clear();
    Banco.Params().Add(QStringLiteral("user_name=") +
                       cfg.LerString(QStringLiteral("Transferencia.Usuario"), QStringLiteral("SYSDBA")));
    const QString senha = cfg.LerString(QStringLiteral("Transferencia.Senha"), QString());
    if (!senha.isEmpty()) Banco.Params().Add(QStringLiteral("password=") + senha);
}

TAtualizacaoProdutosTransf::TAtualizacaoProdutosTransf(TIBDatabase& Origem, TIBTransaction& TransOrigem,
                                                       TIBDatabase& Destino, TIBTransaction& TransDestino)
    : FOrigem(Origem), FTransOrigem(TransOrigem), FDestino(Destino), FTransDestino(TransDestino) {}

void TAtualizacaoProdutosTransf::Mensagem(const QString& Texto) {
    if (OnMensagem) OnMensagem(Texto);
}

void TAtualizacaoProdutosTransf::Executar() {
    Erros.clear();
    Atualizados = Inseridos = 0;
    // A transaction the caller has already started is used as it is. Work pending in the
    // destination transaction is therefore committed together with the first row written here.
    if (!FTransDestino.InTransaction()) FTransDestino.StartTransaction();
    if (!FTransOrigem.InTransaction()) FTransOrigem.StartTransaction();
    try {
        Mensagem(QStringLiteral("Atualizando Produtos..."));
        if (AtualizaFabricas) AtualizarFornecedores();
        AtualizarProdutos();
    } catch (...) {
        // Reached by errors outside the handling of a single row, such as a transfer table that
        // cannot be opened. Rows already committed stay; only what came after the last commit is
        // undone.
        if (FTransDestino.InTransaction()) FTransDestino.RollbackRetaining();
        throw;
    }
    Mensagem(QStringLiteral("Concluído."));
}

void TAtualizacaoProdutosTransf::AtualizarFornecedores() {
    TIBQuery origem;
    origem.SetDatabase(&FOrigem);
    origem.SetTransaction(&FTransOrigem);
    origem.SQL().SetText(QStringLiteral("SELECT * FROM FORNECEDOR_TRANSF"));
    origem.Open();
    TIBSQL existe, insere;
    for (TIBSQL* q : {&existe, &insere}) {
        q->SetDatabase(&FDestino);
        q->SetTransaction(&FTransDestino);
    }
    existe.SQL().SetText(QStringLiteral("SELECT COUNT(*) FROM FORNECEDOR WHERE ACODFORNECEDOR = :FABR"));
    QStringList nomes, parametros;
    // Names and parameters are gathered in the same pass, because the insert pairs them by
    // position.
    for (const char* c : ColunasFornecedor) {
        nomes << Nome(c);
        parametros << QLatin1Char(':') + Nome(c);
    }
    insere.SQL().SetText(QStringLiteral("  insert into fornecedor\r\n(%1)\r\nvalues\r\n(%2)")
                             .arg(nomes.join(QStringLiteral(", ")), parametros.join(QStringLiteral(", "))));
    for (; !origem.Eof(); origem.Next()) {
        const QString codigo = origem.FieldByName(QStringLiteral("acodfornecedor")).AsString();
        try {
            existe.ParamByName(QStringLiteral("FABR")).SetAsInteger(codigo.toInt());
            existe.ExecQuery();
            const bool ha = existe.Fields()[0].AsInteger() > 0;
            // Closed before the continue as well as before the insert, since the next row runs the
            // same query again.
            existe.Close();
            if (ha) continue;
            for (const char* c : ColunasFornecedor) CopiarValor(origem.FindField(Nome(c)), insere.ParamByName(Nome(c)));
            // Set after the copy, so it replaces the transferred value: a new supplier starts with
            // 0 here.
            insere.ParamByName(QStringLiteral("prz_entrg")).SetAsInteger(0);
            insere.ExecQuery();
            // This commit lies inside the try, so its failure is told as an error of this supplier
            // and the loop goes on. AtualizarProdutos commits outside its try, where a failure
            // ends the run.
            FTransDestino.CommitRetaining();
        } catch (const Exception& E) {
            // Undoes only the destination. The source has its own transaction, so its current row
            // can still be read for the message below.
            FTransDestino.RollbackRetaining();
            Erros << E.Message() + codigo + u'-' + origem.FieldByName(QStringLiteral("arazaosocial")).AsString() +
                         u'-' + origem.FieldByName(QStringLiteral("acgc")).AsString();
        }
    }
}

void TAtualizacaoProdutosTransf::AtualizarProdutos() {
    TIBQuery origem;
    origem.SetDatabase(&FOrigem);
    origem.SetTransaction(&FTransOrigem);
    origem.SQL().SetText(QStringLiteral("SELECT * FROM PRODUTOS_TRANSF"));
    origem.Open();
    // Must come after Open, because the choice looks at the fields of the opened result. The list
    // is made once and serves every row.
    const QStringList colunas = ColunasProduto(origem, Tipo, AtualizaFabricas);
    // The store's own company: a transfer row names the head store's.
    const QString empresa = CodigoEmpresaAtual();
    TIBSQL conta, atualiza, insere;
    for (TIBSQL* q : {&conta, &atualiza, &insere}) {
        q->SetDatabase(&FDestino);
        q->SetTransaction(&FTransDestino);
    }
    conta.SQL().SetText(QStringLiteral(
        "SELECT COUNT(*) FROM PRODUTOS WHERE ACODPRODUTO = :ACODPRODUTO AND ACODEMPRESA = :ACODEMPRESA"));
    QStringList atribuicoes, parametros;
    // For nlucro this gives "nlucro = :nlucro" for the update and ":nlucro" for the insert. The
    // insert takes its column names from the same list, so both sides keep the same order.
    for (const QString& c : colunas) {
        atribuicoes << c + QStringLiteral(" = :") + c;
        parametros << QLatin1Char(':') + c;
    }
    atualiza.SQL().SetText(QStringLiteral("update produtos set\r\n%1\r\nwhere acodempresa = :acodempresa and "
                                          "acodproduto = :acodproduto")
                               .arg(atribuicoes.join(QStringLiteral(",\r\n"))));
    // The new row takes its id from the store's own generator; the transfer row's id is not used.
    insere.SQL().SetText(QStringLiteral("insert into produtos\r\n(id, acodempresa, acodproduto, %1)\r\nvalues\r\n"
                                        "(GEN_ID(PRODUTOS_IDGEN,1), :acodempresa, :acodproduto, %2)")
                             .arg(colunas.join(QStringLiteral(", ")), parametros.join(QStringLiteral(", "))));
    int linha = 0;
    // Without Parar the loop runs to the last row. Stopping early is not an error: the rows
    // committed so far stay and Executar still reports the end.
    for (; !origem.Eof() && !(Parar && Parar()); origem.Next()) {
        ++linha;
        // The first number leaves out failed rows, the second counts every row read. If one of the
        // first three rows failed, the fourth shows 3/4.
        Mensagem(QStringLiteral("Importando...%1/%2").arg(Atualizados + Inseridos + 1).arg(linha));
        try {
            conta.ParamByName(QStringLiteral("ACODPRODUTO"))
                .SetAsString(origem.FieldByName(QStringLiteral("acodproduto")).AsString());
            conta.ParamByName(QStringLiteral("ACODEMPRESA")).SetAsString(empresa);
            conta.ExecQuery();
            const bool existe = conta.Fields()[0].AsInteger() > 0;
            conta.Close();
            // Only the statement chosen here is filled and run; the other keeps its old
            // parameters, which AtribuirProduto sets anew when its turn comes.
            TIBSQL& grava = existe ? atualiza : insere;
            AtribuirProduto(origem, grava, colunas, Tipo, empresa);
            grava.ExecQuery();
            ++(existe ? Atualizados : Inseridos);
        } catch (const Exception& E) {
            FTransDestino.RollbackRetaining();
            Erros << origem.FieldByName(QStringLiteral("acodproduto")).AsString() + QStringLiteral(": ") + E.Message();
            // Skips the commit below, as the failed row has just been rolled back, and moves on to
            // the next source row.
            continue;
        }
        FTransDestino.CommitRetaining();
    }
}
