// The profitability reports of sales and of orders over a few hand-made
// documents whose sums are worked out here by hand: the lines' cost,
// variable expenses and gross profit, the document, day and period totals,
// goods against services, the filters, and the lines that have no unit
// price or margin to divide.
#include "BancoRelatoriosVendas.h"

#include <repLucratividadeDocumentos.h>

#include <gtest/gtest.h>

namespace tst_repLucratividadeDocumentos_impl {

class TLucratividadeTest : public TBancoRelatoriosVendas {
protected:
    TLucratividadeTest() {
        // IRPJ 1 % and social contribution 1 % of the net value on every sale line.
        Executar(QStringLiteral("update tabparam set nirpj = 1, ncontrsocial = 1, nperdas = 0, ncustofixo = 0"));
        Cliente(7, QStringLiteral("JOANA"));
        ProdutoTipo("1", "P1", "PARAFUSO", "1");
        ProdutoTipo("1", "S1", "INSTALACAO", "2");
        ProdutoTipo("2", "P1", "PARAFUSO DA FILIAL", "1");
        Nota({.Id = 1, .Valor = 150, .Data = "2026-03-02 10:00:00", .Cliente = 7});
        Nota({.Id = 2, .Valor = 10, .Data = "2026-03-03 10:00:00"});
        Nota({.Id = 3, .Valor = 80, .Data = "2026-03-03 11:00:00", .Status = "C"});
        Nota({.Id = 4, .Valor = 80, .Data = "2026-03-03 11:00:00", .Empresa = "2"});
        Nota({.Id = 5, .Valor = 80, .Data = "2026-03-03 11:00:00"});
        Executar(QStringLiteral("update notas set modelo = '55', serie = '1'"));
        Executar(QStringLiteral("update notas set modelo = '65' where id = 2"));
        Executar(QStringLiteral("update notas set tipo = 'E' where id = 5"));  // an entry never counts
        // Goods: 2 at 50,00 costing 30,00 each, ICMS 18,00, PIS 1,65, COFINS 7,60.
        Linha({1, 1, "P1", 2, 100, 30, 18, 1.65, 7.6});
        // A service with ISS 5 %.
        Linha({2, 1, "S1", 1, 50, 0, 0, 0, 0, 5});
        // Nothing sold on this line: no unit price, no margin.
        Linha({3, 1, "P1", 0, 0, 30});
        Linha({4, 1, "P1", 5, 999, 1, 0, 0, 0, 0, "C"});
        // Sold below its cost.
        Linha({5, 2, "P1", 1, 10, 40});
        Linha({6, 3, "P1", 1, 80, 1});
        Linha({7, 4, "P1", 1, 80, 1});
        Linha({8, 5, "P1", 1, 80, 1});
    }
    void ProdutoTipo(const char* Empresa, const char* Codigo, const QString& Descricao, const char* Tipo) {
        Produto(Empresa, Codigo, Descricao);
        Executar(QStringLiteral("update produtos set tipoproduto = :t, nprecocusto = 4 where acodempresa = :e and "
                                "acodproduto = :c"),
                 {{QStringLiteral("t"), QString::fromLatin1(Tipo)},
                  {QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("c"), QString::fromLatin1(Codigo)}});
    }
    struct TLinha {
        int Id, Nota;
        const char* Produto;
        double Qtde, Liquido, CustoUnitario;
        double Icms = 0, Pis = 0, Cofins = 0, Iss = 0;
        const char* Status = "E";
    };
    void Linha(const TLinha& L) {
        Executar(QStringLiteral("insert into notas_items (id, nota_id, item_id, acodproduto, nqtde, vr_liq, "
                                "nprecocontabil, vr_icms, vr_pis, vr_cofins, nperciss, nvaloripi, vr_icms_st, "
                                "nvalordesc, astatus) values (:id, :n, :id, :p, :q, :l, :c, :icms, :pis, :cofins, :iss, "
                                "0, 0, 0, :s)"),
                 {{QStringLiteral("id"), L.Id},
                  {QStringLiteral("n"), L.Nota},
                  {QStringLiteral("p"), QString::fromLatin1(L.Produto)},
                  {QStringLiteral("q"), L.Qtde},
                  {QStringLiteral("l"), L.Liquido},
                  {QStringLiteral("c"), L.CustoUnitario},
                  {QStringLiteral("icms"), L.Icms},
                  {QStringLiteral("pis"), L.Pis},
                  {QStringLiteral("cofins"), L.Cofins},
                  {QStringLiteral("iss"), L.Iss},
                  {QStringLiteral("s"), QString::fromLatin1(L.Status)}});
    }
    TPrevisto Vendas(bool Analitico, const QVariantList& Parametros = QVariantList(7)) {
        return Previsto(Analitico ? QStringLiteral("lucratividade_vendas_analitico")
                                  : QStringLiteral("lucratividade_vendas_sintetico"),
                        [&] {
                            const IPeriodoPtr p = Periodo(2026, 3, 1, 3, 31);
                            if (Analitico)
                                TqrLucratividadeVendasAnalitico::Executar(p, Parametros);
                            else
                                TqrLucratividadeVendasSintetico::Executar(p, Parametros);
                        });
    }
};

const QString Resumo = QString::fromUtf8(
    "Total Geral|160,00|100,00|32,95|27,05|16,9%|"
    "Venda de Mercadorias|110,00|100,00|29,45|-19,45|-17,7%|"
    "Venda de Serviços|50,00|0,00|3,50|46,50|93,0%");

// Document 1: goods 100,00 - 60,00 - (18,00 + 1,65 + 7,60 + 2 % of 100,00) =
// 10,75; the service 50,00 - (5 % + 2 %) of 50,00 = 46,50. Document 2 loses
// 30,20. Cancelled notes, cancelled lines, entries and the other company's
// note never count; both layouts give the same totals.
TEST_F(TLucratividadeTest, TotalsPerDocumentDayAndPeriodMatchTheHandSums) {
    for (bool analitico : {true, false}) {
        SCOPED_TRACE(analitico);
        const TPrevisto p = Vendas(analitico);
        EXPECT_TRUE(Bandas(p.Preparado, QStringLiteral("qrbSummary")).value(0).startsWith(Resumo))
            << Bandas(p.Preparado, QStringLiteral("qrbSummary")).value(0).toStdString();
        EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbTotalDia")),
                  (QStringList{"150,00|60,00|32,75|57,25|38,2%|Total do dia 02/03/2026",
                               "10,00|40,00|0,20|-30,20|-302,0%|Total do dia 03/03/2026"}));
        if (analitico)
            EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbTotalDocumento")),
                      (QStringList{"Total dos Itens|150,00|60,00|32,75|57,25|38,2%",
                                   "Total dos Itens|10,00|40,00|0,20|-30,20|-302,0%"}));
        else
            EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbDocumento")),
                      (QStringList{"000001|1|NFE||JOANA|150,00|60,00|32,75|57,25|38,2%",
                                   "000002|1|NFCE|||10,00|40,00|0,20|-30,20|-302,0%"}));
    }
}

// A line of zero quantity and zero value prints "-" for its unit price and
// "---" for its margin, and the report goes on; the line sold below cost is
// red, the empty one blue, a profitable one black.
TEST_F(TLucratividadeTest, ALineWithNothingToDivideShowsDashesAndColoursBySign) {
    const TPrevisto p = Vendas(true);
    const QStringList itens = Bandas(p.Preparado, QStringLiteral("qrsItens"));
    ASSERT_EQ(itens.size(), 4);
    EXPECT_EQ(itens[0], QStringLiteral("P1||PARAFUSO|2|UN|50,00|100,00|30,00|60,00|29,25|10,75|10,8%"));
    EXPECT_EQ(itens[2], QStringLiteral("P1||PARAFUSO|0|UN|-|0,00|30,00|0,00|0,00|0,00|---"));
    QList<QColor> cores;
    for (const TQRPreparedPage& pg : p.Preparado.Pages)
        for (const TQRBandInstance& b : pg.Bands)
            if (b.Name == QLatin1String("qrsItens")) cores << b.Items.front().Color;
    EXPECT_EQ(cores, (QList<QColor>{Qt::black, Qt::black, Qt::blue, Qt::red}));
}

// Each filter narrows the documents (and the product filter the lines) and
// the filter line says what was chosen.
TEST_F(TLucratividadeTest, FiltersNarrowTheTotalsAndAreNamedInTheHeader) {
    const struct {
        const char* Caso;
        int Indice;
        QVariant Valor;
        int Indice2 = -1;
        QVariant Valor2 = {};
        const char* Total;
        const char* Filtro;
    } casos[] = {
        {"cliente", 1, 7, -1, {}, "Total Geral|150,00", "Modelo: (Todos); Participante: 000007-JOANA"},
        {"modelo", 3, QStringLiteral("65"), -1, {}, "Total Geral|10,00", "Modelo: NFCE"},
        {"modelo e documento", 3, QStringLiteral("55"), 2, QStringLiteral("000001"), "Total Geral|150,00",
         "Modelo: NFE; Documento: 000000001"},
        {"documento sem modelo", 2, QStringLiteral("000001"), -1, {}, "Total Geral|160,00", "Modelo: (Todos)"},
        {"produto", 5, QStringLiteral("S1"), -1, {}, "Total Geral|50,00", "Modelo: (Todos)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        QVariantList p(7);
        p[0] = 1;
        p[c.Indice] = c.Valor;
        if (c.Indice2 >= 0) p[c.Indice2] = c.Valor2;
        const TPrevisto r = Vendas(true, p);
        EXPECT_TRUE(Bandas(r.Preparado, QStringLiteral("qrbSummary")).value(0).startsWith(QString::fromUtf8(c.Total)))
            << Bandas(r.Preparado, QStringLiteral("qrbSummary")).value(0).toStdString();
        EXPECT_TRUE(r.Texto.contains(QString::fromUtf8(c.Filtro))) << r.Texto.toStdString();
    }
    // A customer without documents: no page at all rather than empty totals.
    QVariantList p(7);
    p[1] = 99;
    EXPECT_EQ(Vendas(false, p).Preparado.PageCount(), 0);
}

class TLucratividadePedidosTest : public TLucratividadeTest {
protected:
    TLucratividadePedidosTest() {
        Executar(QStringLiteral("update cademp set crt = '3'"));
        Executar(QStringLiteral("update produtos set nprecocusto = 4"));
        // ICMS 18 % on half the base and a 2 % commission.
        Executar(QStringLiteral("update produtos set nicmsvenda = 18, nfatorreducao = 0.5, ncomisvend = 2 where "
                                "acodproduto = 'P1'"));
        Pedido(1, 101, "2026-03-02 09:00:00", "A");
        Pedido(2, 102, "2026-03-02 09:30:00", "C");  // cancelled: never listed
        Pedido(3, 103, "2026-03-04 09:00:00", "B", "2");
        ItemPedido(1, 1, "P1", 2, 10, 10);
        ItemPedido(2, 1, "S1", 3, 5, 0);
        ItemPedido(3, 1, "P1", 0, 10, 0);
        ItemPedido(4, 2, "P1", 1, 10, 0);
        ItemPedido(5, 3, "P1", 1, 10, 0);
    }
    void Pedido(int Id, int Numero, const char* Data, const char* Status, const char* Empresa = "1") {
        Executar(QStringLiteral("insert into pedidos (id, numero, acodempresa, tipo, status, dataemissao, nomecliente, "
                                "valorpedido, formapgto) values (:id, :n, :e, 'V', :s, :d, 'BALCAO', 100, '01')"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("n"), Numero},
                  {QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("s"), QString::fromLatin1(Status)},
                  {QStringLiteral("d"), QDateTime::fromString(QString::fromLatin1(Data),
                                                              QStringLiteral("yyyy-MM-dd HH:mm:ss"))}});
    }
    void ItemPedido(int Id, int Pedido, const char* Produto, double Qtde, double Unitario, double Desconto) {
        Executar(QStringLiteral("insert into itemspedido (id, item_id, pedido_id, produto_id, qtde, valorunit, desconto, "
                                "status) values (:id, :id, :p, :pr, :q, :u, :d, 'E')"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("p"), Pedido},
                  {QStringLiteral("pr"), QString::fromLatin1(Produto)},
                  {QStringLiteral("q"), Qtde},
                  {QStringLiteral("u"), Unitario},
                  {QStringLiteral("d"), Desconto}});
    }
};

// 2 at 10,00 less 10 % is 18,00 (9,00 each) against a cost of 2 × 4,00 and
// expenses of 9 % + 2 % of 18,00 (1,62 + 0,36); 3
// services at 5,00 cost 3 × 4,00. The zero-quantity line prints "-" and
// "---". The cancelled order and the other company's never show.
TEST_F(TLucratividadePedidosTest, OrderLinesPricedAfterTheirDiscountAgainstTheCurrentCost) {
    const TPrevisto p = Previsto(QStringLiteral("lucratividade_pedidos"), [&] {
        TqrLucratividadeDosPedidos::Executar(Periodo(2026, 3, 1, 3, 31), QVariantList(3));
    });
    const QStringList itens = Bandas(p.Preparado, QStringLiteral("qrsItens"));
    ASSERT_EQ(itens.size(), 3);
    EXPECT_EQ(itens[0], QStringLiteral("P1||PARAFUSO|2|UN|9,00|18,00|4,00|8,00|1,98|8,02|44,56%"));
    EXPECT_TRUE(itens[1].startsWith(QStringLiteral("S1||INSTALACAO|3|UN|5,00|15,00|4,00|12,00|"))) << itens[1].toStdString();
    EXPECT_TRUE(itens[2].startsWith(QStringLiteral("P1||PARAFUSO|0|UN|-|0,00|4,00|0,00|")) && itens[2].endsWith(QStringLiteral("|---")))
        << itens[2].toStdString();
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbDocumento")).size(), 1);
    EXPECT_TRUE(Bandas(p.Preparado, QStringLiteral("qrbSummary")).value(0).startsWith(
        QStringLiteral("Total Geral|33,00|20,00|")));
}

}  // namespace tst_repLucratividadeDocumentos_impl
