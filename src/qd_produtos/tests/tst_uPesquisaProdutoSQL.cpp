// The product search's statement run on a fixture database: which products
// each field, text and option lists, and the figures it reads.
#include <QdFixtureBanco.h>
#include <dmBaseProdutos.h>
#include <uEmpresaAtual.h>
#include <uPesquisaProdutoSQL.h>

#include <Variants.h>

#include <gtest/gtest.h>

namespace tst_uPesquisaProdutoSQL_impl {

using namespace PesquisaProduto;

// Shared ground for the search tests. The constructor fills the tables with seven products that
// differ in one or two traits each, and the helpers run the real statement against them. Expected
// lists and figures in the tests are worked out from these rows, so changing a row here, or adding
// one, moves the results of several tests at once.
class TPesquisaProdutoSQLTest : public QdFixtureBanco {
protected:
    TPesquisaProdutoSQLTest() {
        // Members are built before the constructor body runs, so FEmpresa already exists here
        // although it is declared at the end of the class. The global keeps a plain pointer to it,
        // which the destructor has to take back.
        FonteEmpresaAtual = &FEmpresa;
        Executar(QStringLiteral("update or insert into tabparam (acodempresa) values ('1') matching (acodempresa)"));
        Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial) values (1, 'FABRICA ABC')"));
        Executar(QStringLiteral("insert into marcas (id, descricao) values (1, 'FORTEX')"));
        Executar(QStringLiteral("insert into marcas (id, descricao) values (2, 'OUTRA')"));
        Executar(QStringLiteral("insert into classes (acodclasse, adescricao) values (1, 'FIXACAO')"));
        Executar(QStringLiteral("insert into subclasses (acodsubclasse, adescricao) values (1, 'PARAFUSOS')"));
        // Code, description, type, inactive, in the price list, stock in 1 and 1001, reference.
        const struct {
            const char* Codigo;
            const char* Descricao;
            const char* Tipo;
            const char* Inativo;
            const char* Lista;
            // Stock in sector 1 and in sector 1001. Product 0001 has 10 and 7, two different
            // numbers, so a test can tell which sector a figure was read from.
            int Loja, Gemeo;
            const char* Referencia;
        } produtos[] = {
            {"0001", "PARAFUSO SEXTAVADO", "1", "F", "T", 10, 7, "ABC-1"},
            {"0002", "CAIXA D'AGUA 500L", "1", "F", "T", 0, 0, "XYZ"},
            {"0003", "PARAFUSO PHILIPS", "1", "T", "T", 5, 5, "ABD"},
            {"0004", "MAO DE OBRA", "2", "F", "T", 0, 0, ""},
            {"0005", "CHAPA ACO", "P", "F", "T", 3, 3, ""},
            {"0006", "TINTA BRANCA", "1", "F", "F", 4, 4, ""},
            {"0007", "DESCRICAO COM PARAFUSO NO MEIO", "1", "F", "T", 2, 2, ""},
        };
        // Ids run from 1 in the order of the table above, so product 0001 is id 1 and 0007 is id
        // 7. Rows a test adds itself must use other ids, as the branch test does with 90 and 91.
        int id = 0;
        for (const auto& p : produtos) {
            // All seven products share the same prices: sale 10, net 9.5, A 9, B 8, with 10
            // percent IPI. The price tests depend on these numbers: 10 plus IPI is 11, and 9 plus
            // IPI is 9.9. The store's stock is also written to the product's own nestoqatual.
            Executar(QStringLiteral("insert into produtos (id, acodempresa, acodproduto, adescricao, tipoproduto, "
                                    "linativo, lsainalistadeprecos, areferencia, nestoqatual, nprecovenda, "
                                    "nprecovendaliq, npreco_a, npreco_b, nipi_venda) "
                                    "values (:id, '1', :c, :d, :t, :i, :l, :r, :e, 10, 9.5, 9, 8, 10)"),
                     {{QStringLiteral("id"), ++id},
                      {QStringLiteral("c"), QString::fromLatin1(p.Codigo)},
                      {QStringLiteral("d"), QString::fromLatin1(p.Descricao)},
                      {QStringLiteral("t"), QString::fromLatin1(p.Tipo)},
                      {QStringLiteral("i"), QString::fromLatin1(p.Inativo)},
                      {QStringLiteral("l"), QString::fromLatin1(p.Lista)},
                      {QStringLiteral("r"), QString::fromLatin1(p.Referencia)},
                      {QStringLiteral("e"), p.Loja}});
            // Writes one stock row per sector for each product, even when the quantity is 0, so a
            // product without stock still has its rows.
            for (const auto& [setor, quantidade] : {std::pair{1, p.Loja}, {1001, p.Gemeo}})
                Executar(QStringLiteral("insert into produtos_estoque (acodempresa, acodproduto, setor_id, "
                                        "nestoqatual) values ('1', :c, :s, :q)"),
                         {{QStringLiteral("c"), QString::fromLatin1(p.Codigo)},
                          {QStringLiteral("s"), setor},
                          {QStringLiteral("q"), quantidade}});
        }
        // Only 0001 gets a barcode, maker, class, subclass and notes. That is why the cases
        // searching by those fields expect it alone.
        Executar(QStringLiteral("update produtos set acodbarras = '7890000000011', marca_id = 1, fabricante_id = 1, "
                                "aclasse = 1, asubclasse = 1, aobservacao = 'USO EM MADEIRA E METAL' "
                                "where acodproduto = '0001'"));
        // The registry brand of 0003 is OUTRA and only its old free text begins with FORTEX, so a
        // brand search for FORTEX can reach it through that text alone. It is also inactive, so
        // the case needs option 1 to see it.
        Executar(QStringLiteral("update produtos set marca_id = 2, marca = 'FORTEX ANTIGA' where acodproduto = '0003'"));
        // The additional reference that starts with ABC is the second in the list, after "QQ;", so
        // a plain prefix match on the whole field would miss it. The brand text FORTEXINHA comes
        // without a marca_id: it matches the prefix FORTEX, yet the brand search must leave the
        // product out.
        Executar(QStringLiteral("update produtos set referencias_adicionais = 'QQ;ABC-9', marca = 'FORTEXINHA' "
                                "where acodproduto = '0002'"));
    }

    // The codes the search lists, in its order, after the MERGE it runs first.
    QStringList Codigos(const TFiltro& Filtro, const QString& Ordem = QStringLiteral("p.adescricao")) {
        // The product code is the statement's first column, a position that
        // ColumnsAreFoundByTheirOutputName holds in place.
        QStringList codigos;
        for (const fb::Row& r : Linhas(Filtro, Ordem)) codigos << r[0].toString();
        return codigos;
    }
    // Runs the search for a filter and returns whole rows. Codigos and Valor both go through here,
    // so every test in this file that reads rows runs the same sequence of MERGE, build, bind and
    // select.
    QList<fb::Row> Linhas(const TFiltro& Filtro, const QString& Ordem = QStringLiteral("p.adescricao")) {
        // Runs again on every call, ahead of the select, so orders a test has inserted before
        // calling are already in the tables when it runs.
        Executar(TBaseProdutos::SqlQuantidadesACaminho());
        const TComando comando = Montar(Filtro);
        fb::ParamValues parametros;
        // Each named value is handed over as a parameter, apart from the SQL text that Texto
        // returns.
        for (auto it = comando.Parametros.cbegin(); it != comando.Parametros.cend(); ++it)
            parametros.Set(it.key(), it.value());
        return Consultar(Texto(comando, Ordem), parametros);
    }
    // Column Coluna of product Codigo's row.
    double Valor(const TFiltro& Filtro, const char* Codigo, const char* Coluna) {
        // The command is built here only to find the column, and Linhas builds its own from the
        // same filter. The position fits the rows because equal filters give equal column lists.
        const TComando comando = Montar(Filtro);
        // Positions count from 1, with 0 for a name that is not found, while row values count from
        // 0, hence the minus one below. The check is an EXPECT because the ASSERT macros return
        // without a value and cannot be used in a function that returns a double.
        const int posicao = PosicaoColuna(comando, QString::fromLatin1(Coluna));
        EXPECT_GT(posicao, 0) << Coluna;
        for (const fb::Row& r : Linhas(Filtro))
            if (r[0].toString() == QLatin1String(Codigo)) return VarToFloat(r.value(posicao - 1));
        // A missing row fails the test here. The -1 only gives the function something to return.
        ADD_FAILURE() << "no row " << Codigo;
        return -1;
    }
    // Clears the global while FEmpresa is still alive, since members are destroyed after this
    // body. Otherwise the pointer would outlive the object it points to.
    ~TPesquisaProdutoSQLTest() override { FonteEmpresaAtual = nullptr; }
    // The current company is "1", the one that owns the seven products above.
    TEmpresaAtualCopia FEmpresa{TDadosEmpresaAtual{QStringLiteral("1")}};
};

// Builds a filter from the three fields most cases need and leaves the others at their defaults.
// Opcoes is a sum of option bits, so 18 means options 16 and 2 together.
TFiltro Filtro(int Campo, const QString& Texto, int Opcoes = 0) {
    TFiltro f;
    f.Campo = Campo;
    f.Texto = Texto;
    f.Opcoes = Opcoes;
    return f;
}

// Runs one search per table row and compares the codes in order as well as in content. Sorted by
// description, the active products come out as CAIXA, CHAPA, DESCRICAO, MAO, PARAFUSO, TINTA,
// which gives 0002, 0005, 0007, 0004, 0001, 0006. Product 0003 is inactive and shows up only in
// the cases with option 1.
TEST_F(TPesquisaProdutoSQLTest, EachFieldTextAndOptionListsItsProducts) {
    // Takes the filter by value, changes that copy and returns it, so a case can set a field that
    // Filtro has no argument for and still fit on one table entry.
    const auto com = [](TFiltro F, auto Ajuste) {
        Ajuste(F);
        return F;
    };
    const struct {
        const char* Nome;
        TFiltro Filtro;
        QStringList Codigos;
    } casos[] = {
        {"no text: every active product by description", Filtro(cpDescricao, QString()),
         {"0002", "0005", "0007", "0004", "0001", "0006"}},
        {"blanks alone count as no text", Filtro(cpDescricao, QStringLiteral("   ")),
         {"0002", "0005", "0007", "0004", "0001", "0006"}},
        {"a description is a prefix", Filtro(cpDescricao, QStringLiteral("PARAFUSO")), {"0001"}},
        {"% anywhere: the pattern as typed", Filtro(cpDescricao, QStringLiteral("%PARAFUSO%")), {"0007", "0001"}},
        {"a leading % alone: the end", Filtro(cpDescricao, QStringLiteral("%NO MEIO")), {"0007"}},
        {"option 1 adds the inactive", Filtro(cpDescricao, QStringLiteral("PARAFUSO"), opIncluirInativos),
         {"0003", "0001"}},
        {"a quote is searched as a quote", Filtro(cpDescricao, QStringLiteral("CAIXA D'")), {"0002"}},
        {"a quote inside a pattern", Filtro(cpDescricao, QStringLiteral("%D'AGUA%")), {"0002"}},
        {"SQL typed is text", Filtro(cpDescricao, QStringLiteral("X' OR '1'='1")), {}},
        {"a text longer than the column finds nothing",
         Filtro(cpDescricao, QStringLiteral("DESCRICAO COM PARAFUSO NO MEIO E MAIS UM POUCO DE TEXTO")), {}},
        {"code", Filtro(cpCodigo, QStringLiteral("0001")), {"0001"}},
        {"barcode prefix", Filtro(cpCodBarras, QStringLiteral("789")), {"0001"}},
        {"reference prefix", Filtro(cpReferencia, QStringLiteral("ABC")), {"0001"}},
        {"reference and the additional ones",
         com(Filtro(cpReferencia, QStringLiteral("ABC")), [](TFiltro& F) { F.ReferenciasAdicionais = true; }),
         {"0002", "0001"}},
        {"notes", Filtro(cpObservacao, QStringLiteral("USO")), {"0001"}},
        {"the notes box anywhere",
         com(Filtro(cpDescricao, QString()), [](TFiltro& F) { F.Aplicacao = QStringLiteral("METAL"); }), {"0001"}},
        // Inner joins: the products without that row are gone even with no text.
        {"brand code, no text", Filtro(cpCodMarca, QString()), {"0001"}},
        {"brand code", Filtro(cpCodMarca, QStringLiteral("1")), {"0001"}},
        {"brand description, registry or old text", Filtro(cpDescricaoMarca, QStringLiteral("FORTEX"), 1),
         {"0003", "0001"}},
        {"maker, no text", Filtro(cpFabricante, QString()), {"0001"}},
        {"maker", Filtro(cpFabricante, QStringLiteral("FAB")), {"0001"}},
        {"group, no text", Filtro(cpGrupo, QString()), {"0001"}},
        {"subgroup", Filtro(cpSubgrupo, QStringLiteral("PARA")), {"0001"}},
        {"option 8: saleable kinds in the price list", Filtro(cpDescricao, QString(), opVenda),
         {"0002", "0007", "0004", "0001"}},
        {"option 8 in personalisation 4: the price list does not count",
         com(Filtro(cpDescricao, QString(), opVenda), [](TFiltro& F) { F.Personalizacao = 4; }),
         {"0002", "0007", "0004", "0001", "0006"}},
        {"option 64: services", Filtro(cpDescricao, QString(), opApenasServicos), {"0004"}},
        {"hiding products without stock in the sales sector",
         com(Filtro(cpDescricao, QString()), [](TFiltro& F) { F.OcultarSemEstoque = true; }),
         {"0005", "0007", "0001", "0006"}},
    };
    for (const auto& c : casos) {
        // Puts the case's name in the failure message. Without it a failure in the loop would not
        // tell which search went wrong.
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(Codigos(c.Filtro), c.Codigos);
    }
}

// With packing slips the stock for sale is the store's fiscal twin's.
TEST_F(TPesquisaProdutoSQLTest, StockForSaleComesFromTheTwinSectorWithPackingSlips) {
    // Product 0001 has 10 in sector 1 and 7 in sector 1001, so the expected figure shows which
    // sector was read.
    for (const auto& [romaneio, esperado] : {std::pair{false, 10}, {true, 7}}) {
        SCOPED_TRACE(romaneio);
        TFiltro f = Filtro(cpCodigo, QStringLiteral("0001"));
        f.Romaneio = romaneio;
        EXPECT_EQ(Valor(f, "0001", "nestoqatual_disp_vendas"), esperado);
        // Only the figure for sale changes sector. The product's own stock column stays at 10 in
        // both rounds.
        EXPECT_EQ(Valor(f, "0001", "nestoqatual"), 10);
    }
}

// Option 16: the sale price is price A; the IPI-inclusive retail price stays.
TEST_F(TPesquisaProdutoSQLTest, Option16SellsAtPriceAButKeepsTheRetailPriceWithIpi) {
    // The 18 checks that option 16 is tested as a bit: combined with option 2 it must still give
    // price A, which a comparison with exactly 16 would miss.
    const struct {
        int Opcoes;
        double Venda;
    } casos[] = {{0, 10}, {16, 9}, {18, 9}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Opcoes);
        const TFiltro f = Filtro(cpCodigo, QStringLiteral("0001"), c.Opcoes);
        EXPECT_EQ(Valor(f, "0001", "nprecovenda"), c.Venda);
        // Worked from the retail price in all three cases: 10 plus 10 percent is 11, even when the
        // sale price shown is 9.
        EXPECT_DOUBLE_EQ(Valor(f, "0001", "npreco_vp_ipi"), 11);
        EXPECT_DOUBLE_EQ(Valor(f, "0001", "npreco_a_ipi"), 9.9);
    }
}

// The branch keeps its own "0001" at 99,00 and a product of its own: the
// search lists this company's products with this company's prices.
TEST_F(TPesquisaProdutoSQLTest, TheSearchListsTheCurrentCompanysProductsAndPrices) {
    // Each text supplies the id, code and description for the start of the values list. Both
    // descriptions begin with PARAFUSO, so the prefix search below would list them if the company
    // were not part of the condition.
    for (const char* p : {"90, '0001', 'PARAFUSO DA FILIAL'", "91, '0099', 'PARAFUSO SO DA FILIAL'"})
        Executar(QStringLiteral("insert into produtos (id, acodproduto, adescricao, acodempresa, tipoproduto, linativo, "
                                "lsainalistadeprecos, nprecovenda, nprecovendaliq, npreco_a, npreco_b, nipi_venda) "
                                "values (%1, '2', '1', 'F', 'T', 99, 98, 97, 96, 0)")
                     .arg(QLatin1String(p)));
    Executar(QStringLiteral("update or insert into tabparam (acodempresa) values ('2') matching (acodempresa)"));
    // Gives the branch's products stock in sector 1 too, so a missing stock row is not what keeps
    // them out of the list.
    for (const char* c : {"0001", "0099"})
        Executar(QStringLiteral("insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual) values "
                                "('2', '%1', 1, 4)").arg(QLatin1String(c)));
    QStringList codigos;
    for (const fb::Row& r : Linhas(Filtro(cpDescricao, QStringLiteral("PARAFUSO")))) codigos << r[0].toString();
    // Joining the codes makes a repeated one visible: a branch row slipping in under the shared
    // code would give "0001,0001".
    EXPECT_EQ(codigos.join(u','), QStringLiteral("0001"));
    const TFiltro f = Filtro(cpCodigo, QStringLiteral("0001"));
    // Both companies have a product and stock under code 0001. A join on the code without the
    // company would return more than one row here.
    EXPECT_EQ(Linhas(f).size(), 1);
    EXPECT_EQ(Valor(f, "0001", "nprecovenda"), 10);
    EXPECT_EQ(Valor(f, "0001", "npreco_b"), 8);
}

// Open purchase orders (type C, status P) count their lines in effect, in
// stock units; other orders and lines don't.
TEST_F(TPesquisaProdutoSQLTest, QuantityToArriveSumsTheOpenPurchaseOrders) {
    // Only the first two orders count: 3 units of 2 plus 1 unit of 1 gives 7. Each of the others
    // breaks one condition: a cancelled line, an order with status F, an order of type V, another
    // company. Their quantities are large and distinct, so a wrong total points to the order that
    // was let in.
    const struct {
        int Id;
        const char* Tipo;
        const char* Status;
        const char* Linha;
        double Qtde, Unidades;
        // The default lets the entries of company 1 leave the field out; only the last order names
        // another company.
        const char* Empresa = "1";
    } pedidos[] = {
        {1, "C", "P", "E", 3, 2}, {2, "C", "P", "E", 1, 1}, {3, "C", "P", "C", 50, 1},
        {4, "C", "F", "E", 70, 1}, {5, "V", "P", "E", 90, 1},
        // The other company's order of its own product 0001.
        {6, "C", "P", "E", 30, 1, "2"},
    };
    for (const auto& p : pedidos) {
        Executar(QStringLiteral("insert into pedidos (id, acodempresa, tipo, status) values (:i, :e, :t, :s)"),
                 {{QStringLiteral("i"), p.Id},
                  {QStringLiteral("e"), QString::fromLatin1(p.Empresa)},
                  {QStringLiteral("t"), QString::fromLatin1(p.Tipo)},
                  {QStringLiteral("s"), QString::fromLatin1(p.Status)}});
        // Each order has a single line, which reuses the order's id as its own. A second line for
        // an order would need a different id.
        Executar(QStringLiteral("insert into itemspedido (id, pedido_id, produto_id, qtde, status, nunid_trans) "
                                "values (:i, :i, '0001', :q, :s, :u)"),
                 {{QStringLiteral("i"), p.Id},
                  {QStringLiteral("q"), p.Qtde},
                  {QStringLiteral("s"), QString::fromLatin1(p.Linha)},
                  {QStringLiteral("u"), p.Unidades}});
    }
    // With an empty text the code search lists all active products, so the same filter finds both
    // 0001 and 0007.
    EXPECT_EQ(Valor(Filtro(cpCodigo, QString()), "0001", "qtde_ag_chegada"), 7);
    // A product without any order must read as 0.
    EXPECT_EQ(Valor(Filtro(cpCodigo, QString()), "0007", "qtde_ag_chegada"), 0);
}

// The grid orders by position: the names are shared by several tables.
TEST_F(TPesquisaProdutoSQLTest, ColumnsAreFoundByTheirOutputName) {
    // The lookup ignores case, counts from 1 and answers 0 for an unknown name. The 7 and 30 are
    // places in the select list, so a column inserted ahead of them changes these numbers.
    const TComando comando = Montar(Filtro(cpCodigo, QString()));
    EXPECT_EQ(PosicaoColuna(comando, QStringLiteral("ACODPRODUTO")), 1);
    EXPECT_EQ(PosicaoColuna(comando, QStringLiteral("nestoqatual_disp_vendas")), 7);
    EXPECT_EQ(PosicaoColuna(comando, QStringLiteral("descr_marca")), 30);
    EXPECT_EQ(PosicaoColuna(comando, QStringLiteral("nada")), 0);
    // Sorting by position 1 descending gives the codes backwards. Code 0003 is absent because it
    // is inactive.
    EXPECT_EQ(Codigos(Filtro(cpCodigo, QString()), QStringLiteral("1 DESC")),
              (QStringList{"0007", "0006", "0005", "0004", "0002", "0001"}));
}

}  // namespace tst_uPesquisaProdutoSQL_impl
