// The listings that set sales beside suppliers, customers and purchases, on a
// small set of notes: each total against a plain sum written here; purchases
// in boxes and under CST 060; a month without purchases; the customers who
// have not bought counted to the end of the chosen day; the dialogs' refusals.
#include "BancoRelatoriosVendas.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <QdFotos.h>
#include <fmDlgParamRelComprasVendas.h>
#include <frPeriodo.h>
#include <repComprasVendas.h>
#include <uAppCore.h>

#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace tst_repComprasVendas_impl {

class TComprasVendasTest : public TBancoRelatoriosVendas {
protected:
    TComprasVendasTest() {
        Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (4, '04', 'DEV COMPRA')"));
        Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial, atipocadastro, auf) values "
                                "(10, 'ACME FORNECEDORA', 'F', 'SP')"));
        Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial, atipocadastro, auf) values "
                                "(20, 'FABRICA BRASIL', 'B', 'MG')"));
        Produto("1", "P1", QStringLiteral("MARTELO"));
        Produto("1", "P2", QStringLiteral("SERROTE"));
        Produto("1", "P3", QStringLiteral("TINTA AZUL"));
        Produto("2", "P1", QStringLiteral("MARTELO FILIAL"));
        Executar(QStringLiteral("update produtos set icodforn = 10, fabricante_id = 20 where acodproduto in ('P1', 'P3') "
                                "and acodempresa = '1'"));
        Executar(QStringLiteral("update produtos set icodforn = 20 where acodempresa = '2'"));
        for (const auto& [codigo, nome] : {std::pair{100, "ANA CLIENTE"}, std::pair{101, "BRUNO CLIENTE"}})
            Cliente(codigo, QLatin1String(nome));
        Vendedor(1, QStringLiteral("VENDEDORA"));
        // March: two regular sales (one late), a cancelled one, the branch's,
        // and April's; February: one sale and no purchase.
        Nota({.Id = 1, .Valor = 70, .Data = "2026-03-02 09:00:00", .Vendedor = 1, .Cliente = 100});
        Item({.Id = 1, .Nota = 1, .Produto = "P1", .Qtde = 2, .Preco = 10, .Liquido = 20});
        Item({.Id = 2, .Nota = 1, .Produto = "P2", .Qtde = 1, .Preco = 50, .Liquido = 50});
        Nota({.Id = 2, .Valor = 43, .Data = "2026-03-31 23:59:00", .Vendedor = 1, .Status = "T", .Cliente = 101});
        Item({.Id = 3, .Nota = 2, .Produto = "P1", .Qtde = 3, .Preco = 12, .Liquido = 36});
        Item({.Id = 4, .Nota = 2, .Produto = "P3", .Qtde = 1, .Preco = 7, .Liquido = 7});
        Nota({.Id = 3, .Valor = 1000, .Data = "2026-03-05 09:00:00", .Status = "C", .Cliente = 100});
        Item({.Id = 5, .Nota = 3, .Produto = "P1", .Qtde = 100, .Preco = 10, .Liquido = 1000});
        Nota({.Id = 4, .Valor = 50, .Data = "2026-03-05 09:00:00", .Empresa = "2", .Cliente = 100});
        Item({.Id = 6, .Nota = 4, .Produto = "P1", .Qtde = 5, .Preco = 10, .Liquido = 50, .Empresa = "2"});
        Nota({.Id = 5, .Valor = 10, .Data = "2026-04-01 00:00:00", .Cliente = 100});
        Item({.Id = 7, .Nota = 5, .Produto = "P1", .Qtde = 1, .Preco = 10, .Liquido = 10});
        Nota({.Id = 6, .Valor = 100, .Data = "2026-02-10 10:00:00", .Cliente = 101});
        // Returns: February's sale returned in March, a purchase return in March.
        Nota({.Id = 7, .Valor = 10, .Data = "2026-03-05 10:00:00", .Tipo = 3});
        Nota({.Id = 8, .Valor = 20, .Data = "2026-03-06 10:00:00", .Tipo = 4});
        // March's purchase from supplier 10: 2 boxes of 12 at 120,00 (CST 000,
        // ICMS 43,20) and 5 units under CST 060 with ICMS-ST, freight and an
        // extra cost; the branch's purchase.
        Nota({.Id = 9, .Valor = 306, .Data = "2026-03-03 09:00:00", .Tipo = 2});
        Nota({.Id = 10, .Valor = 99, .Data = "2026-03-03 09:00:00", .Empresa = "2", .Tipo = 2});
        Executar(QStringLiteral("update notas set dentsaid = dvenda, especie = 'N', serie = '1'"));
        Executar(QStringLiteral("update notas set tipo = 'E' where id in (7, 9, 10)"));
        Executar(QStringLiteral("update notas set acodfornecedor = 10 where id in (9, 10)"));
        Executar(QStringLiteral("update notas set especie = 'C' where id = 2"));
        Executar(QStringLiteral("update notas set especie = null where id = 1"));
        const char* const compra =
            "insert into notas_items (id, nota_id, acodempresa, acodproduto, aunidade, nunid_trans, cst, nqtde, npreco, "
            "vr_liq, vr_icms, vr_icms_st, vr_frete, vr_frete_ct, vr_custo_adic, nvaloripi, vr_despesas, nvalordesc, "
            "astatus) values ";
        Executar(QLatin1String(compra) +
                 QStringLiteral("(20, 9, '1', 'P1', 'CX', 12, '000', 2, 120, 240, 43.2, 0, 0, 0, 0, 0, 0, 0, 'E')"));
        Executar(QLatin1String(compra) +
                 QStringLiteral("(21, 9, '1', 'P3', 'UN', 1, '060', 5, 10, 50, 9, 5, 6, 2, 3, 0, 0, 0, 'E')"));
        Executar(QLatin1String(compra) +
                 QStringLiteral("(22, 10, '2', 'P1', 'UN', 1, '000', 9, 11, 99, 0, 0, 0, 0, 0, 0, 0, 0, 'E')"));
        Executar(QStringLiteral("update notas_items set nunid_trans = 1 where nunid_trans is null"));
    }
    static TDateTime Mar1() { return EncodeDate(2026, 3, 1); }
    static TDateTime Mar31() { return EncodeDate(2026, 3, 31); }
    // A plain sum over the regular sale lines of company 1 in March.
    QString Vendido(const QString& Mais) {
        return FormatCurr(
            QStringLiteral("###,###,##0.00"),
            Currency(Consultar(QStringLiteral("select cast(coalesce(sum(i.vr_liq), 0) as double precision) from "
                                              "notas_items i join notas n on (n.id = i.nota_id) join produtos p on "
                                              "(p.acodproduto = i.acodproduto and p.acodempresa = n.acodempresa) "
                                              "where n.acodempresa = '1' and n.tipo_nota_id = 1 and n.astatus in "
                                              "('E','T') and i.astatus = 'E' and n.dvenda between '2026-03-01' and "
                                              "'2026-03-31 23:59:59.999' ") +
                               Mais)
                         .value(0)
                         .value(0)
                         .toDouble()));
    }
    QString Sumario(const QString& Nome, const std::function<void()>& Abrir) {
        const TPrevisto p = Previsto(Nome, Abrir);
        return Bandas(p.Preparado, QStringLiteral("qrbSummary")).value(0);
    }
};

// By supplier and by manufacturer: totals and filters against plain sums,
// the products without a supplier in a group of their own.
TEST_F(TComprasVendasTest, SalesBySupplierAndManufacturerMatchPlainSums) {
    using uRelComprasVendas::TFiltrosParticipante;
    const struct {
        const char* Nome;
        bool Fabricante;
        TFiltrosParticipante Filtros;
        const char* Onde;
        QStringList Grupos;
    } casos[] = {
        {"fornecedor", false, {}, "", {"(N/A)|(SEM FORNECEDOR CADASTRADO)", "00010|ACME FORNECEDORA"}},
        {"fornecedor_10", false, {.Participante = 10}, "and p.icodforn = 10", {"00010|ACME FORNECEDORA"}},
        {"fabricante_produto", true, {.Produto = QStringLiteral("P1"), .Participante = 20, .Ordem = 0},
         "and p.fabricante_id = 20 and i.acodproduto = 'P1'", {"00020|FABRICA BRASIL"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        const TPrevisto p = Previsto(QStringLiteral("vendas_participante_") + QLatin1String(c.Nome), [&] {
            if (c.Fabricante)
                TqrVendasPorFabricante::Executar(Mar1(), Mar31(), c.Filtros);
            else
                TqrVendasPorFornecedor::Executar(Mar1(), Mar31(), c.Filtros);
        });
        EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrgParticipante")), c.Grupos);
        const QString total = QStringLiteral("TOTAL GERAL:|") + Vendido(QLatin1String(c.Onde));
        EXPECT_TRUE(Bandas(p.Preparado, QStringLiteral("qrbSummary")).value(0).endsWith(total))
            << Bandas(p.Preparado, QStringLiteral("qrbSummary")).value(0).toStdString() << '\n' << total.toStdString();
    }
    // Quantity order within the group: P1 (5 sold) before P3 (1).
    const TPrevisto q = Previsto(QStringLiteral("vendas_fornecedor_qtde"), [&] {
        TqrVendasPorFornecedor::Executar(Mar1(), Mar31(), {.Participante = 10, .Ordem = 0});
    });
    const QStringList linhas = Bandas(q.Preparado, QStringLiteral("qrbDetail"));
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("P1|"))) << linhas[0].toStdString();
    EXPECT_TRUE(q.Texto.contains(QStringLiteral("Filtros: Fornecedor: 00010-ACME FORNECEDORA"))) << q.Texto.toStdString();
    EXPECT_TRUE(q.Texto.contains(QStringLiteral("Ordenado por: Qtde (Decrescente)")));
}

// By customer: the synthetic line's figures; the analytic terms from the
// order's instalments, "A VISTA" without them.
TEST_F(TComprasVendasTest, SalesByCustomerSyntheticAndAnalytic) {
    Executar(QStringLiteral("insert into pedidos (id, numero, tipo, acodempresa, dataemissao) values "
                            "(50, 77, 'X', '1', '2026-03-31 08:00:00')"));
    Executar(QStringLiteral("insert into pedidos_cheques (id, pedido_id, data) values (1, 50, '2026-04-30')"));
    Executar(QStringLiteral("insert into pedidos_cheques (id, pedido_id, data) values (2, 50, '2026-05-30')"));
    Executar(QStringLiteral("update notas set pedido_id = 50 where id = 2"));
    const TPrevisto s = Previsto(QStringLiteral("vendas_cliente_sintetico"),
                                 [&] { TqrVendasPorClienteSintetico::Executar(Mar1(), Mar31(), {}); });
    EXPECT_EQ(Bandas(s.Preparado, QStringLiteral("qrbDetail")),
              (QStringList{"000100|ANA CLIENTE|1|70,00|70,00|70,00|70,00",
                           "000101|BRUNO CLIENTE|1|43,00|43,00|43,00|43,00"}));
    EXPECT_EQ(Sumario(QStringLiteral("vendas_cliente_101"),
                      [&] { TqrVendasPorClienteSintetico::Executar(Mar1(), Mar31(), 101); })
                  .section(u'|', 2, 3),
              QStringLiteral("Total Geral:|") + Soma(QStringLiteral("acodcliente = 101 and tipo_nota_id = 1 and "
                                                                    "astatus in ('E','T') and acodempresa = '1' and "
                                                                    "dvenda between '2026-03-01' and '2026-03-31 23:59:59'")));
    const TPrevisto a = Previsto(QStringLiteral("vendas_cliente_analitico"),
                                 [&] { TqrVendasPorClienteAnalitico::Executar(Mar1(), Mar31(), {}); });
    const QStringList linhas = Bandas(a.Preparado, QStringLiteral("qrbDetail"));
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_TRUE(linhas[0].endsWith(QStringLiteral("A VISTA|70,00"))) << linhas[0].toStdString();
    // An order kind without prefix prints its number in ten digits.
    EXPECT_TRUE(linhas[1].contains(QStringLiteral("|0000000077|"))) << linhas[1].toStdString();
    EXPECT_TRUE(linhas[1].endsWith(QStringLiteral("30/60|43,00"))) << linhas[1].toStdString();
    EXPECT_EQ(Bandas(a.Preparado, QStringLiteral("qrgClienteRodape")),
              (QStringList{"Total do Cliente:|70,00", "Total do Cliente:|43,00"}));
}

// Month by month: a return counts in its own month, a month without
// purchases reads "x/0", the kinds restrict sales and purchases.
TEST_F(TComprasVendasTest, SalesAgainstPurchasesByMonthAndKind) {
    const TDateTime fev = EncodeDate(2026, 2, 1);
    const struct {
        const char* Nome;
        QStringList Vendas, Compras;
        QStringList Linhas;
        const char* Totais;
    } casos[] = {
        // Note 1 has no kind written: a note all the same, so every kind
        // ticked counts what none ticked does, and the romaneios alone not it.
        {"todos", {"R", "N", "C"}, {"R", "N"},
         {"Fev/2026|100,00|0,00|100,00|0,00|0,00|0,00|x/0", "Mar/2026|113,00|10,00|103,00|306,00|20,00|286,00|0,4"},
         "TOTAIS|213,00|10,00|203,00|306,00|20,00|286,00|0,7"},
        {"nenhum", {}, {}, {"Fev/2026|100,00|0,00|100,00|0,00|0,00|0,00|x/0",
                            "Mar/2026|113,00|10,00|103,00|306,00|20,00|286,00|0,4"},
         "TOTAIS|213,00|10,00|203,00|306,00|20,00|286,00|0,7"},
        {"romaneios", {"R"}, {"R"}, {"Fev/2026|0,00|0,00|0,00|0,00|0,00|0,00|x/0",
                                     "Mar/2026|0,00|0,00|0,00|0,00|0,00|0,00|x/0"},
         "TOTAIS|0,00|0,00|0,00|0,00|0,00|0,00|x/0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        const TPrevisto p = Previsto(QStringLiteral("vendas_x_compras_") + QLatin1String(c.Nome), [&] {
            TqrResumoComparativoVendasCompras::Executar(fev, Mar31(), c.Vendas, c.Compras);
        });
        EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbDetail")), c.Linhas);
        EXPECT_TRUE(Bandas(p.Preparado, QStringLiteral("qrbSummary")).value(0).endsWith(QLatin1String(c.Totais)))
            << Bandas(p.Preparado, QStringLiteral("qrbSummary")).value(0).toStdString();
    }
}

// Per stock unit: boxes of 12 list 24 units at 10,00; CST 060 leaves the
// purchase ICMS out of the cost; the branch's purchase stays out.
TEST_F(TComprasVendasTest, PurchasesBySupplierInStockUnits) {
    const TPrevisto p = Previsto(QStringLiteral("compras_fornecedor"),
                                 [&] { TqrComprasPorFornecedor::Executar(Mar1(), Mar31(), {}); });
    const QStringList linhas = Bandas(p.Preparado, QStringLiteral("qrbDetail"));
    ASSERT_EQ(linhas.size(), 2) << linhas.join(u'\n').toStdString();
    // Quantity, unit price, discount, ICMS ... unit cost, net unit, total.
    EXPECT_TRUE(linhas[0].contains(QStringLiteral("|24|10,00|0,00|1,80|0,00|0,00|0,00|0,00|0,00|8,20|10,00|196,80")))
        << linhas[0].toStdString();
    EXPECT_TRUE(linhas[1].contains(QStringLiteral("|5|10,00|0,00|0,00|0,00|1,00|1,60|0,00|0,60|13,20|10,00|66,00")))
        << linhas[1].toStdString();
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrgFornecedor")), (QStringList{"000010|ACME FORNECEDORA|SP"}));
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbSummary")).value(0).section(u'|', 2, 3),
              QStringLiteral("TOTAL GERAL:|262,80"));
    EXPECT_EQ(Sumario(QStringLiteral("compras_fornecedor_p3"),
                      [&] { TqrComprasPorFornecedor::Executar(Mar1(), Mar31(), {.Produto = QStringLiteral("P3")}); })
                  .section(u'|', 2, 3),
              QStringLiteral("TOTAL GERAL:|66,00"));
}

// A supplier whose lines run over pages repeats its header marked
// " (cont.)"; the next supplier's header is plain.
TEST_F(TComprasVendasTest, ASupplierOverSeveralPagesIsMarkedContinued) {
    Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial, atipocadastro, auf) values "
                            "(30, 'ZULU DISTRIBUIDORA', 'F', 'RJ')"));
    Executar(QStringLiteral("update notas set acodfornecedor = 30 where id = 10"));
    Executar(QStringLiteral("update notas set acodempresa = '1' where id = 10"));
    Executar(QStringLiteral("update notas_items set acodempresa = '1' where nota_id = 10"));
    for (int i = 0; i < 90; ++i)
        Executar(QStringLiteral("insert into notas_items (id, nota_id, acodempresa, acodproduto, aunidade, nunid_trans, "
                                "cst, nqtde, npreco, vr_liq, astatus) values (:id, 9, '1', 'P2', 'UN', 1, '000', 1, 1, 1, "
                                "'E')"),
                 {{QStringLiteral("id"), 100 + i}});
    const TPrevisto p = Previsto(QStringLiteral("compras_fornecedor_paginas"),
                                 [&] { TqrComprasPorFornecedor::Executar(Mar1(), Mar31(), {}); });
    const QStringList grupos = Bandas(p.Preparado, QStringLiteral("qrgFornecedor"));
    ASSERT_GE(grupos.size(), 3) << grupos.join(u'\n').toStdString();
    EXPECT_EQ(grupos.first(), QStringLiteral("000010|ACME FORNECEDORA|SP"));
    for (qsizetype i = 1; i + 1 < grupos.size(); ++i)
        EXPECT_EQ(grupos[i], QStringLiteral("000010|ACME FORNECEDORA (cont.)|SP"));
    EXPECT_EQ(grupos.last(), QStringLiteral("000030|ZULU DISTRIBUIDORA|RJ"));
}

// "N days" reaches the end of the chosen day: a sale at 23:59:59 of the day
// N days ago is that day's; never-buyers only when asked; inactive
// customers, another company's and cancelled sales never count.
TEST_F(TComprasVendasTest, CustomersNotBuyingCountToTheEndOfTheDay) {
    // The program's today (the tests' clock), not the machine's.
    const QDate hoje = ToQDateTime(Date()).date();
    const auto cliente = [&](int Codigo, const char* Nome, const char* Empresa, const char* Inativo) {
        Executar(QStringLiteral("insert into cliente (acodcliente, anome, acodempresa, linativo) values (:c, :n, :e, :i)"),
                 {{QStringLiteral("c"), Codigo},
                  {QStringLiteral("n"), QLatin1String(Nome)},
                  {QStringLiteral("e"), QLatin1String(Empresa)},
                  {QStringLiteral("i"), QLatin1String(Inativo)}});
    };
    cliente(200, "ALFA", "1", "F");
    cliente(201, "BETA", "1", "F");
    cliente(202, "GAMA", "1", "F");
    cliente(203, "DELTA", "1", "T");
    cliente(204, "EPSILON", "2", "F");
    cliente(205, "ZETA", "1", "F");
    const auto venda = [&](int Id, int Cliente_, QDateTime Quando, const char* Status, const char* Empresa) {
        const QByteArray data = Quando.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1();
        Nota({.Id = Id, .Valor = 10, .Data = data.constData(), .Status = Status, .Empresa = Empresa, .Cliente = Cliente_});
    };
    venda(300, 200, QDateTime(hoje.addDays(-30), QTime(23, 59, 59)), "E", "1");
    venda(301, 200, QDateTime(hoje.addDays(-2), QTime(10, 0)), "C", "1");
    venda(302, 201, QDateTime(hoje.addDays(-29), QTime(0, 0)), "E", "1");
    venda(303, 203, QDateTime(hoje.addDays(-300), QTime(9, 0)), "E", "1");
    venda(304, 204, QDateTime(hoje.addDays(-300), QTime(9, 0)), "E", "2");
    venda(305, 205, QDateTime(hoje.addDays(-100), QTime(9, 0)), "C", "1");
    const struct {
        int Dias;
        bool Nunca;
        QStringList Listados;  // of 200 to 205, in the report's order
    } casos[] = {
        {30, true, {"00200-ALFA", "00202-GAMA", "00205-ZETA"}},
        {30, false, {"00200-ALFA"}},
        {31, false, {}},
        {29, false, {"00201-BETA", "00200-ALFA"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Dias);
        SCOPED_TRACE(c.Nunca);
        const TPrevisto p = Previsto(QStringLiteral("clientes_sem_compra"), [&] {
            TqrClienteNaoCompraNDias::Executar({.Dias = c.Dias, .Ordem = 2, .Sentido = 1, .IncluirNuncaComprou = c.Nunca});
        });
        QStringList listados;
        for (const QString& l : Bandas(p.Preparado, QStringLiteral("qrbDetail")))
            if (l.startsWith(QStringLiteral("002"))) listados << l.section(u'|', 0, 0);
        // Never-buyers come where the database sorts nulls: compared as a set.
        QStringList esperados = c.Listados;
        listados.sort();
        esperados.sort();
        EXPECT_EQ(listados, esperados);
    }
    const TPrevisto p = Previsto(QStringLiteral("clientes_sem_compra_30"), [&] {
        TqrClienteNaoCompraNDias::Executar({.Dias = 29, .Ordem = 2, .Sentido = 1, .IncluirNuncaComprou = false});
    });
    QStringList linhas = Bandas(p.Preparado, QStringLiteral("qrbDetail"));
    linhas = linhas.filter(QStringLiteral("00200-ALFA")) + linhas.filter(QStringLiteral("00201-BETA"));
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_TRUE(linhas[0].endsWith(hoje.addDays(-30).toString(QStringLiteral("dd/MM/yy")) + QStringLiteral("|30")))
        << linhas[0].toStdString();
    EXPECT_TRUE(linhas[1].endsWith(QStringLiteral("|29"))) << linhas[1].toStdString();
    // Most recent first.
    const QStringList todas = Bandas(p.Preparado, QStringLiteral("qrbDetail"));
    EXPECT_LT(todas.indexOf(todas.filter(QStringLiteral("00201-BETA")).value(0)),
              todas.indexOf(todas.filter(QStringLiteral("00200-ALFA")).value(0)));
}

// Bad input gives a Portuguese message and keeps what was typed.
TEST_F(TComprasVendasTest, DialogsRefuseBadInputAndKeepIt) {
    TFormPtr<TfrmDlgParamRelVendasPorCliente> c(TForm::Create<TfrmDlgParamRelVendasPorCliente>());
    c->fmePeriodo1->SetDataInicial(QVariant::fromValue(Mar31()));
    c->fmePeriodo1->SetDataFinal(QVariant::fromValue(Mar1()));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { c->btnOkClick(); },
        QString::fromUtf8("A data final não pode ser anterior à data inicial. Corrija o período e tente novamente")));
    c->fmePeriodo1->SetDataInicial(QVariant::fromValue(Mar1()));
    c->fmePeriodo1->SetDataFinal(QVariant::fromValue(Mar31()));
    c->Cliente.Codigo->SetText(QStringLiteral("999"));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { c->btnOkClick(); },
                                                           QString::fromUtf8("Cliente não cadastrado")));
    EXPECT_EQ(c->Cliente.Codigo->Text(), QStringLiteral("999"));
    c->Cliente.Codigo->SetText(QStringLiteral("100"));
    c->radAnalitico->setChecked(true);
    FotografarWidget(*c, QStringLiteral("dlg_vendas_por_cliente"));
    const QList<TPrevisto> p = Previstos(QStringLiteral("vendas_cliente_dialogo"), [&] { c->btnOkClick(); });
    ASSERT_EQ(p.size(), 1);
    EXPECT_TRUE(p[0].Texto.contains(QStringLiteral("Filtros: Cliente: 100"))) << p[0].Texto.toStdString();

    TFormPtr<TfrmDlgParamRelComprasPorFornecedor> f(TForm::Create<TfrmDlgParamRelComprasPorFornecedor>());
    f->fmePeriodo1->SetDataInicial(QVariant::fromValue(Mar1()));
    f->fmePeriodo1->SetDataFinal(QVariant::fromValue(Mar31()));
    f->Produto.Codigo->SetText(QStringLiteral("XYZ"));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { f->btnOkClick(); },
                                                           QString::fromUtf8("Produto não cadastrado")));
    EXPECT_EQ(f->Produto.Codigo->Text(), QStringLiteral("XYZ"));

    // The supplier and manufacturer filters take turns.
    TFormPtr<TfrmDlgParamRelVendasPorFornecedor> v(TForm::Create<TfrmDlgParamRelVendasPorFornecedor>());
    EXPECT_TRUE(v->Fornecedor.Codigo->isEnabled());
    EXPECT_FALSE(v->Fabricante.Codigo->isEnabled());
    v->radFabricante->setChecked(true);
    EXPECT_FALSE(v->Fornecedor.Codigo->isEnabled());
    EXPECT_TRUE(v->Fabricante.Codigo->isEnabled());
}

}  // namespace tst_repComprasVendas_impl
