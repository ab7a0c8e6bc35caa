// The products, the suppliers' codes of products and the budget models, from
// an older installation's database into a copy of the template.
#include <uDatabaseMigration.h>

#include <DateUtils.h>
#include <SysUtils.h>
#include <System.h>
#include <dmConfig.h>
#include "FixtureMigracao.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>

namespace tst_uMigracaoProdutos_impl {

using namespace Migracao;

// Suppliers 100 and 101 of the sample, by their tax numbers.
constexpr const char* CnpjForn100 = "11444777000161";
constexpr const char* CnpjForn101 = "22555888000161";

class MigracaoProdutosTest : public TFixtureMigracao {
protected:
    // The company's settings, loaded as the program has them when it migrates.
    MigracaoProdutosTest() {
        FConfig = std::make_unique<TConfig>();
        FConfig->RecarregarParametros();
        Config = FConfig.get();
    }
    ~MigracaoProdutosTest() override { Config = nullptr; }
    std::unique_ptr<TConfig> FConfig;

    // Three products of the older shop: a full one of company 1 (three
    // barcodes: its own and two its suppliers print), one with every
    // nullable column null, and the first code again in company 2.
    void ProdutosNaOrigem() {
        NaOrigem(
            QString::fromUtf8(
                "insert into produtos (id, acodempresa, acodproduto, adescricao, aunidade, aunidade2, nunid_trans, "
                "acodbarras, lpesavel, linativo, nprecovenda, nprecocompra, npreco_aprazo_atacado, "
                "npreco_aprazo_varejo, nestoqinicial, nestoqatual, nestoqreserv, nestoqbloq, nestoqinicial_dia, "
                "dencerramento, dcadastro, aobs_complementar, adescricao_fiscal, aobservacao, areferencia, "
                "class_fiscal, tipoproduto, aembalagem, marca, garantia, dultimacompra) values "
                "(11, '1', '000001', '  Torneira d''água São José  ', ' PC ', 'CX', 12, '7891234567895', 'T', 'F', "
                "89.9, 41.35, 80.5, 92.1, 10, 50, 3, 2, 7, '2019-12-31', '2015-03-02 10:20:30', '   ', :fiscal, "
                "'Aplicação: pia d''água', 'TOR-01', '84818019', '0', 6, 'DOCOL', 12, '2024-05-06')"),
            {{QStringLiteral("fiscal"), Fiscal()}});
        NaOrigem(
            QStringLiteral("insert into produtos (id, acodempresa, acodproduto, adescricao) "
                           "values (12, '1', '000002', 'PARAFUSO')"));
        NaOrigem(QStringLiteral(
            "update produtos set aunidade = null, aunidade2 = null, nunid_trans = null, acodbarras = null, "
            "lpesavel = null, linativo = null, lsainalistadeprecos = null, nprecovenda = null, nprecocusto = null, "
            "dcadastro = null, updated = null, class_abc = null, tipoproduto = null, nfatorreducao = null, "
            "aembalagem = null, asituacaotrib = null, aposicaoaliquota = null, alegendaaliquota = null, "
            "cst_ipi = null, lconsimpfed = null, npreco_aprazo_atacado = null, nestoqinicial = null "
            "where acodproduto = '000002'"));
        NaOrigem(
            QStringLiteral("insert into produtos (id, acodempresa, acodproduto, adescricao, acodbarras, "
                           "aunidade2, nunid_trans) values (13, '2', '000001', 'TORNEIRA VALINHOS', "
                           "'7891234567895', null, null)"));
        NaOrigem(QStringLiteral("insert into produtos_fornecedor (id, cnpj_fornecedor, acodproduto, "
                                "acodproduto_fornecedor) values (1, :a, '000001', '7894900011517')"),
                 {{QStringLiteral("a"), QLatin1String(CnpjForn100)}});
        NaOrigem(QStringLiteral("insert into produtos_fornecedor (id, cnpj_fornecedor, acodproduto, "
                                "acodproduto_fornecedor) values (2, :a, '000001', '7896005800010')"),
                 {{QStringLiteral("a"), QLatin1String(CnpjForn101)}});
    }
    // Longer than 5000 characters, blanks before its end: it arrives whole.
    static QString Fiscal() { return QString::fromUtf8("é") + QString(4996, u'x') + QStringLiteral("   FIM"); }
    // What the target held before a step, to see that a failed one left it so.
    QString Destino() {
        QStringList t;
        for (const char* sql : {"select acodempresa, acodproduto, id, adescricao, nprecovenda, md5 from produtos "
                                "order by 1, 2",
                                "select acodproduto, unidade, fator_conv from produtos_unidades order by 1, 2",
                                "select id, cnpj_fornecedor, acodproduto, acodproduto_fornecedor from "
                                "produtos_fornecedor order by 1",
                                "select id, adescricao from orcamentos_modelos order by 1",
                                "select id, orcamento_modelo_id, acodproduto, acodempresa, cast(nqtde as double "
                                "precision) from orcamentos_modelos_items order by 1"})
            t << Linhas(Consultar(QLatin1String(sql)));
        return t.join(QStringLiteral("\n--\n"));
    }
};

// Every column of produtos the older row fills, field by field: copied as
// read, defaulted where null, renamed, cut, and the stock zeroed.
TEST_F(MigracaoProdutosTest, ProdutosChegamCampoACampo) {
    ProdutosNaOrigem();
    Executar(
        QStringLiteral("insert into produtos (id, acodempresa, acodproduto, adescricao, nprecovenda) "
                       "values (99, '1', '000002', 'VELHO', 5)"));
    Executar(
        QString::fromUtf8("insert into produtos (id, acodempresa, acodproduto, adescricao) "
                          "values (98, '1', '000050', 'SÓ NO DESTINO')"));
    FMigrador->ImportarProdutos();

    // Copied as read.
    const QString copiadas = QStringLiteral(
        "select acodempresa, acodproduto, id, aclasse, asubclasse, icodforn, areferencia, alocalizacao, aobservacao, "
        "gfotoproduto, aposicaoaliquotaiss, dultimacompra, dultimavenda, class_fiscal, fabricante_id, dult_atlz, "
        "garantia, nobs_nota, genero, modbasecalc_icms, class_fiscal_servico, dult_atlz_preco, cod_fortes, marca, "
        "nprecocompra from produtos where id in (11, 12, 13) order by 1, 2");
    EXPECT_EQ(Linhas(Consultar(copiadas)), Linhas(DaOrigem(copiadas)));
    EXPECT_TRUE(Linhas(Consultar(copiadas)).contains(QString::fromUtf8("Aplicação: pia d'água")));

    // Mapped: trimmed, defaulted, renamed, zeroed.
    const QString mapeadas = QStringLiteral(
        "select trim(acodempresa), acodproduto, id, adescricao, aunidade, acodbarras, lpesavel, venda_frac, "
        "linativo, lsainalistadeprecos, updated, class_abc, tipoproduto, asituacaotrib, aposicaoaliquota, "
        "alegendaaliquota, cst_ipi, lconsimpfed, nfatorreducao, cast(aembalagem as double precision), nprecovenda, "
        "nprecocusto, nprecoatacado_ap, nprecoatacado_av, cast(nestoqinicial as double precision), "
        "cast(nestoqatual as double precision), cast(nestoqreserv as double precision), "
        "cast(nestoqbloq as double precision), cast(nestoqinicial_dia as double precision), lbalanco, "
        "aobs_complementar, referencias_adicionais from produtos order by 1, 2");
    EXPECT_EQ(Linhas(Consultar(mapeadas)),
              QString::fromUtf8(
                  "1|000001|11|Torneira d'água São José|PC|7891234567895|T|T|F|T|T|C|0|000|00|T|0|T|1|6|89.9|0|"
                  "80.5|92.1|10|0|0|0|0|F|<null>|<null>\n"
                  "1|000002|12|PARAFUSO|UN|000002|F|F|T|T|F|C|1|000|00|T|0|T|1|1|0|0|0|0|0|0|0|0|0|F|<null>|<null>\n"
                  "1|000050|98|SÓ NO DESTINO|<null>|<null>|F|F|F|T|T|<null>|<null>|<null>|<null>|<null>|<null>|"
                  "T|1|<null>|0|0|0|0|0|0|0|0|0|F|<null>|<null>\n"
                  "2|000001|13|TORNEIRA VALINHOS|UN|7891234567895|F|F|F|T|T|C|1|000|00|T|0|T|1|1|0|0|0|0|0|0|"
                  "0|0|0|F|<null>|<null>"));

    // The fiscal description whole, only trimmed.
    const QList<fb::Row> fiscal = Consultar(QStringLiteral("select adescricao_fiscal from produtos where id = 11"));
    EXPECT_EQ(fiscal[0][0].toString(), Fiscal().trimmed());

    // The day of the migration, and the moment for a product without one.
    const QString hoje = ToQDate(Date()).toString(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(Linhas(Consultar(QStringLiteral("select id, cast(dencerramento as varchar(24)), cast(dcadastro as "
                                              "varchar(24)) from produtos where id in (11, 12, 13) order by id"))),
              QStringLiteral("11|%1 00:00:00.0000|2015-03-02 10:20:30.0000\n"
                             "12|%1 00:00:00.0000|%2\n"
                             "13|%1 00:00:00.0000|%2")
                  .arg(hoje, ToQDateTime(Now()).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz0"))));

    // One unit row per source product: the second unit, "UN" without one.
    EXPECT_EQ(Linhas(Consultar(QStringLiteral("select acodproduto, unidade, fator_conv from produtos_unidades "
                                              "order by 1, 2"))),
              QStringLiteral("000001|CX|12\n000001|UN|1\n000002|UN|1"));

    // Every product of the target carries its digest, the untouched one too.
    const QList<fb::Row> md5 =
        Consultar(QStringLiteral("select distinct md5 from produtos where md5 similar to "
                                 "'[0-9A-F]{32}'"));
    EXPECT_EQ(md5.size(), 4);

    EXPECT_EQ(FMigrador->Contagens[ctProdutos], 3);
    EXPECT_EQ(Controle(), QStringList{QStringLiteral("PRODUTOS")});
    EXPECT_EQ(Mensagens, (QStringList{QStringLiteral("Importando os produtos..."),
                                      QStringLiteral("Importando produtos...: inicializando MD5...")}));
    EXPECT_EQ(
        Consultar(QStringLiteral("select count(*) from produtos_hist_precos where produto_id = 12"))[0][0].toInt(), 1)
        << "the price the old row had changed";

    // Recorded: a second call copies nothing again.
    NaOrigem(QStringLiteral("update produtos set adescricao = 'MUDOU DEPOIS' where id = 12"));
    FMigrador->ImportarProdutos();
    EXPECT_EQ(Consultar(QStringLiteral("select adescricao from produtos where id = 12"))[0][0].toString(),
              QStringLiteral("PARAFUSO"));
}

// A product with three barcodes: its own in the product row, and the two its
// suppliers print, under which their notes name it.
TEST_F(MigracaoProdutosTest, ProdutoComTresCodigosDeBarras) {
    ProdutosNaOrigem();
    FMigrador->ImportarProdutos();
    FMigrador->ImportarProdutosFornecedores();
    const QString codigos = QStringLiteral(
        "select 'produto', acodbarras from produtos where acodempresa = '1' and acodproduto = '000001' "
        "union all select cnpj_fornecedor, acodproduto_fornecedor from produtos_fornecedor "
        "where acodproduto = '000001' order by 1");
    EXPECT_EQ(Linhas(DaOrigem(codigos)), QStringLiteral("%1|7894900011517\n%2|7896005800010\nproduto|7891234567895")
                                             .arg(QLatin1String(CnpjForn100), QLatin1String(CnpjForn101)));
    EXPECT_EQ(Linhas(Consultar(codigos)), Linhas(DaOrigem(codigos)));
    EXPECT_EQ(FMigrador->Contagens[ctProdutosFornecedores], 2);
}

// The steps over one table each: source rows, the target's own rows where
// the key meets them, the count and the control name.
TEST_F(MigracaoProdutosTest, CodigosDeFornecedoresEOrcamentosModelos) {
    const struct {
        const char* Caso;
        QStringList Origem;   // rows of the older database
        QStringList Destino;  // rows the target had
        std::function<void(TDatabaseMigrator&)> Passo;
        const char* Consulta;
        const char* Esperado;
        TContagem Contagem;
        int Quantos;
        const char* Controle;
        const char* Abertura;
    } casos[] = {
        {"códigos dos fornecedores: a chave são as três colunas",
         {QStringLiteral("insert into produtos_fornecedor (id, cnpj_fornecedor, acodproduto, acodproduto_fornecedor) "
                         "values (7, '%1', '000001', 'A-1')")
              .arg(QLatin1String(CnpjForn100)),
          QStringLiteral("insert into produtos_fornecedor (id, cnpj_fornecedor, acodproduto, acodproduto_fornecedor) "
                         "values (8, '%1', '000001', 'A-2')")
              .arg(QLatin1String(CnpjForn100)),
          QString::fromUtf8("insert into produtos_fornecedor (id, cnpj_fornecedor, acodproduto, "
                            "acodproduto_fornecedor) values (9, null, '000002', 'Ação d''Ouro')")},
         {QStringLiteral("insert into produtos_fornecedor (id, cnpj_fornecedor, acodproduto, acodproduto_fornecedor) "
                         "values (50, '%1', '000001', 'A-1')")
              .arg(QLatin1String(CnpjForn100))},
         [](TDatabaseMigrator& M) { M.ImportarProdutosFornecedores(); },
         "select id, cnpj_fornecedor, acodproduto, acodproduto_fornecedor from produtos_fornecedor "
         "order by acodproduto, acodproduto_fornecedor",
         "50|11444777000161|000001|A-1\n1|11444777000161|000001|A-2\n2|<null>|000002|Ação d'Ouro",
         ctProdutosFornecedores,
         3,
         "PRODUTOS_FORNECEDORES",
         "Importando produtos/fornecedores..."},
        {"orçamentos modelos: número e descrição iguais atualizam",
         {QString::fromUtf8("insert into orcamentos_modelos (id, adescricao) values (1, 'Kit banheiro d''água')"),
          QString::fromUtf8("insert into orcamentos_modelos (id, adescricao) values (2, 'Reforma elétrica')"),
          QStringLiteral("insert into orcamentos_modelos (id, adescricao) values (3, null)")},
         {QString::fromUtf8("insert into orcamentos_modelos (id, adescricao) values (1, 'Kit banheiro d''água')")},
         [](TDatabaseMigrator& M) { M.ImportarOrcamentosModelos(); },
         "select id, adescricao from orcamentos_modelos order by id",
         "1|Kit banheiro d'água\n2|Reforma elétrica\n3|<null>",
         ctOrcamentosModelos,
         3,
         "ORCAMENTOS_MODELOS",
         "Importando os Orçamentos Modelos..."},
        {"itens dos modelos: o número existente é atualizado por inteiro",
         {QStringLiteral("insert into orcamentos_modelos_items (id, orcamento_modelo_id, acodproduto, acodempresa, "
                         "nqtde) values (1, 1, '000001', '1', 2.5)"),
          QStringLiteral("insert into orcamentos_modelos_items (id, orcamento_modelo_id, acodproduto, acodempresa, "
                         "nqtde) values (2, 2, '000002', '2', 1)"),
          QStringLiteral("insert into orcamentos_modelos_items (id, orcamento_modelo_id, acodproduto, acodempresa, "
                         "nqtde) values (3, 2, '000001', '1', null)")},
         {QStringLiteral("insert into orcamentos_modelos_items (id, orcamento_modelo_id, acodproduto, acodempresa, "
                         "nqtde) values (2, 9, '000099', '1', 40)")},
         [](TDatabaseMigrator& M) { M.ImportarOrcamentosModelosItens(); },
         "select id, orcamento_modelo_id, acodproduto, trim(acodempresa), cast(nqtde as double precision) from "
         "orcamentos_modelos_items order by id",
         "1|1|000001|1|2.5\n2|2|000002|2|1\n3|2|000001|1|<null>",
         ctOrcamentosModelosItens,
         3,
         "ORCAMENTOS_MODELOS_ITEMS",
         "Importando os Orçamentos Modelos Itens..."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        for (const QString& s : c.Origem) NaOrigem(s);
        for (const QString& s : c.Destino) Executar(s);
        Mensagens.clear();
        c.Passo(*FMigrador);
        EXPECT_EQ(Linhas(Consultar(QLatin1String(c.Consulta))), QString::fromUtf8(c.Esperado));
        EXPECT_EQ(FMigrador->Contagens[c.Contagem], c.Quantos);
        EXPECT_TRUE(Controle().endsWith(QLatin1String(c.Controle)));
        const QString abertura = QString::fromUtf8(c.Abertura);
        EXPECT_EQ(Mensagens, (QStringList{abertura, abertura + QStringLiteral(": 1/3"),
                                          abertura + QStringLiteral(": 2/3"), abertura + QStringLiteral(": 3/3")}));
    }
}

// A large registry speaks only every thousand products, with the rate.
TEST_F(MigracaoProdutosTest, ProgressoACadaMilProdutos) {
    NaOrigem(
        QStringLiteral("execute block as declare i integer = 1; begin while (i <= 2500) do begin "
                       "insert into produtos (id, acodempresa, acodproduto, adescricao) "
                       "values (:i, '1', lpad(:i, 6, '0'), 'PRODUTO ' || :i); i = i + 1; end end"));
    FMigrador->ImportarProdutos();
    ASSERT_EQ(Mensagens.size(), 4) << Mensagens.join(u'\n').toStdString();
    const QRegularExpression taxa(
        QStringLiteral("^Importando produtos\\.\\.\\.: 1000/2500 \\([0-9.]+,[0-9]{2} Registros/s\\)$"));
    EXPECT_TRUE(taxa.match(Mensagens[1]).hasMatch()) << Mensagens[1].toStdString();
    EXPECT_TRUE(Mensagens[2].startsWith(QStringLiteral("Importando produtos...: 2000/2500 (")))
        << Mensagens[2].toStdString();
    EXPECT_EQ(FMigrador->Contagens[ctProdutos], 2500);
}

// Empty source tables copy nothing and say only their opening texts, yet
// the steps are recorded and the digests of the target's products refreshed.
TEST_F(MigracaoProdutosTest, TabelasVaziasSoRegistram) {
    Executar(
        QStringLiteral("insert into produtos (id, acodempresa, acodproduto, adescricao) "
                       "values (98, '1', '000050', 'DO DESTINO')"));
    FMigrador->ImportarProdutos();
    FMigrador->ImportarProdutosFornecedores();
    FMigrador->ImportarOrcamentosModelos();
    FMigrador->ImportarOrcamentosModelosItens();
    EXPECT_EQ(Mensagens, (QStringList{QStringLiteral("Importando os produtos..."),
                                      QStringLiteral("Importando produtos...: inicializando MD5..."),
                                      QStringLiteral("Importando produtos/fornecedores..."),
                                      QString::fromUtf8("Importando os Orçamentos Modelos..."),
                                      QString::fromUtf8("Importando os Orçamentos Modelos Itens...")}));
    EXPECT_EQ(Controle(),
              (QStringList{QStringLiteral("PRODUTOS"), QStringLiteral("PRODUTOS_FORNECEDORES"),
                           QStringLiteral("ORCAMENTOS_MODELOS"), QStringLiteral("ORCAMENTOS_MODELOS_ITEMS")}));
    EXPECT_EQ(Consultar(QStringLiteral("select char_length(md5) from produtos"))[0][0].toInt(), 32);
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from produtos_unidades"))[0][0].toInt(), 0);
}

// A row the target refuses or a cancel: the step
// leaves the target as it was and is not recorded; once mended it runs whole.
TEST_F(MigracaoProdutosTest, FalhaDeixaODestinoComoEstava) {
    ProdutosNaOrigem();
    NaOrigem(QString::fromUtf8("insert into orcamentos_modelos (id, adescricao) values (2, 'Reforma elétrica')"));
    Executar(
        QStringLiteral("insert into produtos (id, acodempresa, acodproduto, adescricao) "
                       "values (98, '1', '000050', 'DO DESTINO')"));
    const struct {
        const char* Caso;
        std::function<void()> Estragar, Consertar;
        std::function<void(TDatabaseMigrator&)> Passo;
        const char* Mensagem;  // empty: the silent abort
    } casos[] = {
        {"outro produto do destino já tem o id",
         [this] {
             Executar(
                 QStringLiteral("insert into produtos (id, acodempresa, acodproduto, adescricao) "
                                "values (12, '1', '000077', 'OUTRO')"));
         },
         [this] { Executar(QStringLiteral("delete from produtos where acodproduto = '000077'")); },
         [](TDatabaseMigrator& M) { M.ImportarProdutos(); },
         "Migração de PRODUTOS interrompida no registro 2 (acodempresa=1, acodproduto=000002)"},
        {"cancelado no primeiro produto", [this] { CancelarEm = 1; },
         [this] {
             CancelarEm = -1;
             FMigrador->CancelamentoSolicitado = false;
         },
         [](TDatabaseMigrator& M) { M.ImportarProdutos(); }, ""},
        {"modelo de mesmo número e outra descrição",
         [this] { Executar(QStringLiteral("insert into orcamentos_modelos (id, adescricao) values (2, 'OUTRO')")); },
         [this] { Executar(QStringLiteral("delete from orcamentos_modelos")); },
         [](TDatabaseMigrator& M) { M.ImportarOrcamentosModelos(); },
         "Migração de ORCAMENTOS_MODELOS interrompida no registro 1 (id=2, adescricao=Reforma elétrica)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        c.Estragar();
        const QString antes = Destino();
        Mensagens.clear();
        try {
            c.Passo(*FMigrador);
            ADD_FAILURE() << "no error";
        } catch (const EAbort&) {
            EXPECT_EQ(*c.Mensagem, '\0');
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.Mensagem))) << e.Message().toStdString();
        }
        EXPECT_EQ(Destino(), antes);
        EXPECT_TRUE(Controle().isEmpty());
        c.Consertar();
    }
    FMigrador->ImportarProdutos();
    FMigrador->ImportarOrcamentosModelos();
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from produtos"))[0][0].toInt(), 4);
    EXPECT_EQ(Controle(), (QStringList{QStringLiteral("PRODUTOS"), QStringLiteral("ORCAMENTOS_MODELOS")}));
}

// The whole run: a refused product stops it with the steps before recorded
// and the target as before the products; the next run skips those steps,
// resumes at the products and completes.
TEST_F(MigracaoProdutosTest, ExecucaoRetomaNosProdutos) {
    ProdutosNaOrigem();
    // The analysis lets the source through: its company is the target's.
    const QString empresa = QStringLiteral("update or insert into cademp (acodemp, acgc, auf) values "
                                           "('1', '11222333000181', 'SP') matching (acodemp)");
    NaOrigem(empresa);
    Executar(empresa);
    // The other units' steps stand in by their names, each recorded once done.
    const QStringList meus{
        QStringLiteral("ImportarProdutos"),          QStringLiteral("ImportarProdutosFornecedores"),
        QStringLiteral("ImportarOrcamentosModelos"), QStringLiteral("ImportarOrcamentosModelosItens"),
        QStringLiteral("AjustarSaldosContas"),       QStringLiteral("GerarInventario"),
        QStringLiteral("AtualizarPermissoes")};
    QStringList rodados;
    QStringList anteriores;  // the stand-ins before the products, in order
    bool antesDosProdutos = true;
    for (TDatabaseMigrator::TPasso& p : FMigrador->Passos) {
        const QString op = QLatin1String(p.Operacao);
        if (op == u"ImportarProdutos") antesDosProdutos = false;
        if (meus.contains(op)) continue;
        if (antesDosProdutos && (!p.Condicao || p.Condicao(*FMigrador))) anteriores << op.toUpper();
        p.Executar = [this, &rodados, op] {
            FMigrador->ExecutarPasso(op.toUpper(), [&](IConnectionSession&, IConnectionSession&) { rodados << op; });
        };
    }
    Executar(
        QStringLiteral("insert into produtos (id, acodempresa, acodproduto, adescricao) "
                       "values (12, '1', '000077', 'OUTRO')"));
    const QString antes = Destino();
    try {
        FMigrador->Executar();
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8("Migração de PRODUTOS interrompida no registro 2")))
            << e.Message().toStdString();
    }
    EXPECT_EQ(Destino(), antes);
    QStringList controle = Controle();
    ASSERT_EQ(controle.size(), anteriores.size() + 2) << controle.join(u',').toStdString();
    EXPECT_TRUE(controle.takeFirst().startsWith(QStringLiteral("DATA/HORA INICIO: ")));
    EXPECT_TRUE(controle.takeLast().startsWith(QStringLiteral("DATA/HORA FINAL :")));
    EXPECT_EQ(controle, anteriores);
    EXPECT_EQ(rodados.size(), anteriores.size());

    Executar(QStringLiteral("delete from produtos where acodproduto = '000077'"));
    rodados.clear();
    Erros.clear();
    FMigrador->Executar();
    EXPECT_FALSE(rodados.contains(QStringLiteral("ImportarUnidadesMedida"))) << "recorded in the first run";
    EXPECT_TRUE(rodados.contains(QStringLiteral("ImportarEstoqueProdutos")) ||
                rodados.contains(QStringLiteral("InicializarEstoqueProdutos")));
    controle = Controle();
    for (const char* nome : {"PRODUTOS", "PRODUTOS_FORNECEDORES", "ORCAMENTOS_MODELOS", "ORCAMENTOS_MODELOS_ITEMS"})
        EXPECT_EQ(controle.count(QLatin1String(nome)), 1) << nome;
    EXPECT_TRUE(Erros.contains(QStringLiteral("3 produtos importados.")));
    EXPECT_TRUE(Erros.contains(QStringLiteral("2 produtos/fornecedores importados.")));
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from produtos"))[0][0].toInt(), 3);
}

}  // namespace tst_uMigracaoProdutos_impl
