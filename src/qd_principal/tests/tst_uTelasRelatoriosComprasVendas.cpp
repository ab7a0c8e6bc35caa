// The listings of sales by supplier, manufacturer and customer, sales against
// purchases, purchases by supplier and the customers not buying, opened from
// their hub actions on the demo database: each total printed is the one a
// plain query written here gives over company '1' in the period.
#include "RelatoriosDemo.h"

#include <fmDlgParamRelComprasVendas.h>

#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>

namespace tst_uTelasRelatoriosComprasVendas_impl {

class TRelatoriosComprasVendasDemoTest : public TRelatoriosDemoTest {};

}  // namespace tst_uTelasRelatoriosComprasVendas_impl

using namespace tst_uTelasRelatoriosComprasVendas_impl;

TEST_F(TRelatoriosComprasVendasDemoTest, EachListingPrintsThePlainQueryTotals) {
    // The regular sale lines of the regular sale notes, as sold with freight,
    // insurance, expenses, IPI and ICMS-ST.
    const QString itens = QStringLiteral(
        "select cast(coalesce(sum(coalesce(i.vr_liq, 0) + coalesce(i.vr_frete, 0) + coalesce(i.vr_seguro, 0) + "
        "coalesce(i.vr_despesas, 0) + coalesce(i.nvaloripi, 0) + coalesce(i.vr_icms_st, 0)), 0) as double precision) from notas_items i join notas n on (i.nota_id = n.id) join tipos_nota t on "
        "(t.id = n.tipo_nota_id) join produtos p on (p.acodproduto = i.acodproduto and p.acodempresa = n.acodempresa) "
        "where n.acodempresa = '1' and n.astatus in ('E','T') and i.astatus = 'E' and t.atipo = '01' "
        "and n.dvenda between :i and :f");
    const QString notas = QStringLiteral(
        "select cast(coalesce(sum(n.valor_contabil), 0) as double precision) from notas n join tipos_nota t on "
        "(t.id = n.tipo_nota_id) where n.acodempresa = '1' and n.astatus in ('E','T') and t.atipo = '%1' %2 "
        "and (case when n.tipo = 'S' then n.dvenda else n.dentsaid end) between :i and :f");
    // A note whose kind was never written is a note ("N").
    const QString especies = QStringLiteral("and coalesce(n.especie, 'N') in ('R','N','C')");
    // The whole cost of the regular purchase lines by entry date.
    const QString compras = QStringLiteral(
        "select cast(coalesce(sum(coalesce(i.vr_liq, 0) - iif(substring(i.cst from 2 for 2) in ('00','20'), "
        "coalesce(i.vr_icms, 0), 0) + coalesce(i.nvaloripi, 0) + coalesce(i.vr_icms_st, 0) + coalesce(i.vr_frete, 0) + "
        "coalesce(i.vr_frete_ct, 0) + coalesce(i.vr_despesas, 0) + coalesce(i.vr_custo_adic, 0)), 0) as double "
        "precision) from notas_items i join notas n on (i.nota_id = n.id) join tipos_nota t on (t.id = n.tipo_nota_id) "
        "join produtos p on (p.acodproduto = i.acodproduto and p.acodempresa = n.acodempresa) join fornecedor f on "
        "(f.acodfornecedor = n.acodfornecedor) where n.acodempresa = '1' and n.astatus in ('E','T') and t.atipo = '02' "
        "and i.astatus = 'E' and n.dentsaid between :i and :f");
    const QString numero = QStringLiteral("[\\d.,]+\\s+");
    const TCasoHub casos[] = {
        {"actRelVendasFornecedorFabricante", "vendas_por_fornecedor", {}, false,
         {{QStringLiteral("TOTAL GERAL:\\s+%1"), ComoVenda(itens)}}, "VENDAS POR FORNECEDOR"},
        {"actRelVendasFornecedorFabricante", "vendas_por_fabricante",
         [](TForm& f) { dynamic_cast<TfrmDlgParamRelVendasPorFornecedor&>(f).radFabricante->setChecked(true); }, false,
         {{QStringLiteral("TOTAL GERAL:\\s+%1"), ComoVenda(itens)}}, "VENDAS POR FABRICANTE"},
        {"actRelVendasPorCliente", "vendas_por_cliente", {}, false,
         {{QStringLiteral("Total Geral:\\s+%1"), ComoVenda(notas.arg(QStringLiteral("01"), QString()))}},
         "VENDAS POR CLIENTE (SINT"},
        {"actRelVendasPorCliente", "vendas_por_cliente_analitico",
         [](TForm& f) { dynamic_cast<TfrmDlgParamRelVendasPorCliente&>(f).radAnalitico->setChecked(true); }, false,
         {{QStringLiteral("Total Geral:\\s+%1"), ComoVenda(notas.arg(QStringLiteral("01"), QString()))}},
         "VENDAS POR CLIENTE (ANAL"},
        // Every kind checked: every note counts, one whose kind was never written too.
        {"actRelComparativoComprasXVendas", "vendas_x_compras", {}, false,
         {{QStringLiteral("TOTAIS\\s+%1"), ComoVenda(notas.arg(QStringLiteral("01"), especies))},
          {QStringLiteral("TOTAIS\\s+") + numero + QStringLiteral("%1"), notas.arg(QStringLiteral("03"), especies)},
          {QStringLiteral("TOTAIS\\s+") + numero.repeated(3) + QStringLiteral("%1"),
           notas.arg(QStringLiteral("02"), especies)},
          {QStringLiteral("TOTAIS\\s+") + numero.repeated(4) + QStringLiteral("%1"),
           notas.arg(QStringLiteral("04"), especies)}},
         "COMPARATIVO VENDAS x COMPRAS"},
        // None checked: every note counts.
        {"actRelComparativoComprasXVendas", "vendas_x_compras_todas",
         [](TForm& f) {
             for (QCheckBox* c : f.findChildren<QCheckBox*>()) c->setChecked(false);
         },
         false, {{QStringLiteral("TOTAIS\\s+%1"), ComoVenda(notas.arg(QStringLiteral("01"), QString()))}},
         "COMPARATIVO VENDAS x COMPRAS"},
        {"actRelComprasPorFornecedor", "compras_por_fornecedor", {}, false,
         {{QStringLiteral("TOTAL GERAL:\\s+%1"), compras}}, "COMPRAS POR FORNECEDOR"},
    };
    for (const TCasoHub& c : casos) Conferir(c);
}

// The customers not buying from the menu, N counted so that the day of the
// demo's lapsed customer's last sale (30 days before the demo was made, at
// 23:59:59) is the last day reached: that customer is listed, the one whose
// sale came the next day at 00:00, the inactive one and the branch's are
// not; the count is the plain query's.
TEST_F(TRelatoriosComprasVendasDemoTest, CustomersNotBuyingFromTheMenu) {
    const QDate ultima = QDate::fromString(
        Consultar(QStringLiteral("select cast(cast(dvenda as date) as varchar(10)) from notas where id = 284901"))
            .value(0)
            .value(0)
            .toString(),
        Qt::ISODate);
    ASSERT_TRUE(ultima.isValid());
    const int dias = int(ultima.daysTo(ToQDateTime(Date()).date()));
    if (dias < 0) GTEST_SKIP() << "the demo was made after the tests' clock";
    FNome = QStringLiteral("clientes_nao_compram");
    FModal.Esperar([&](TForm& f) {
        auto* edtDias = f.findChild<QSpinBox*>(QStringLiteral("edtDias"));
        EXPECT_EQ(edtDias->value(), 30);
        edtDias->setValue(dias);
        FotografarWidget(f, QStringLiteral("hub_clientes_nao_compram"));
        f.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actRelClientesNaoCompramNDias"))->Execute());
    ASSERT_EQ(Textos.size(), 1);
    const QString& texto = Textos[0];
    const QList<fb::Row> r = Consultar(
        QStringLiteral("select count(*) from cliente c where c.acodempresa = '1' and c.linativo = 'F' and not exists "
                       "(select 1 from notas n join tipos_nota t on (t.id = n.tipo_nota_id) where n.acodcliente = "
                       "c.acodcliente and n.acodempresa = '1' and n.tipo = 'S' and t.atipo = '01' and n.astatus in "
                       "('E','T') and n.dvenda >= :d)"),
        {{QStringLiteral("d"), QDateTime(ultima.addDays(1), QTime(0, 0))}});
    EXPECT_TRUE(texto.contains(QStringLiteral("Qtde de itens listados: %1").arg(r.value(0).value(0).toInt())))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("%1 DIA(S)").arg(dias)));
    EXPECT_TRUE(texto.contains(QStringLiteral("28401-RODRIGO ALVES SUMIDO"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("28403-TEREZA NUNCA COMPROU")));
    for (const char* fora : {"SILVIA RECENTE", "ULISSES INATIVO", "VALDIR DA FILIAL"})
        EXPECT_FALSE(texto.contains(QLatin1String(fora))) << fora;
}
