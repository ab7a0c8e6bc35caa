// The products sold per customer, the reservations per order and the
// delivery reports opened from their hub actions on the demo database: each
// previews its PDF, and its total or its count of lines is the one a plain
// query written here gives over the demo's rows of company '1'.
#include "RelatoriosDemo.h"

#include <CustomEdit.h>
#include <dmConfigEmpresa.h>
#include <fmDlgParamRelEntregas.h>
#include <fmDlgParamRelVendasProdutosPorCliente.h>

#include <QComboBox>

namespace tst_uTelasReservasEntregas_impl {

class TReservasEntregasDemoTest : public TRelatoriosDemoTest {
protected:
    int Contar(const QString& Sql) {
        const QList<fb::Row> r =
            Sql.contains(QLatin1String(":i"))
                ? Consultar(Sql, {{QStringLiteral("i"), QDateTime(Inicio, QTime(0, 0))},
                                  {QStringLiteral("f"), QDateTime(Fim, QTime(23, 59, 59, 999))}})
                : Consultar(Sql);
        return r.value(0).value(0).toInt();
    }
    // The action's report printed Linha with the count Sql gives, never 0.
    void ConferirContagem(const QString& Linha, const QString& Sql) {
        ASSERT_EQ(Textos.size(), 1);
        const int n = Contar(Sql);
        EXPECT_GT(n, 0) << Sql.toStdString();
        EXPECT_TRUE(Textos[0].contains(Linha.arg(n))) << Linha.arg(n).toStdString() << '\n' << Textos[0].toStdString();
    }
};

// A note going out without type is a sale too.
const char* const VendasDemo =
    "select cast(coalesce(sum(ni.vr_liq), 0) as double precision) from notas_items ni "
    "join notas n on (ni.nota_id = n.id) left join tipos_nota t on (t.id = n.tipo_nota_id) "
    "join produtos p on (p.acodproduto = ni.acodproduto and p.acodempresa = n.acodempresa) "
    "where n.acodempresa = '1' and (t.atipo = '01' or t.id is null and n.tipo = 'S' and replace(n.cfop, '.', '') in ('5101','5102','5405','6102','6108')) and n.astatus in ('E','T') "
    "and n.dvenda between :i and :f";

}  // namespace tst_uTelasReservasEntregas_impl

using namespace tst_uTelasReservasEntregas_impl;

// Every line of the valid sale documents, cancelled lines too; one customer
// alone totals what the same query gives for it.
TEST_F(TReservasEntregasDemoTest, ProductsPerCustomerPrintThePlainQueryTotals) {
    const TCasoHub casos[] = {
        {"actRelVendasProdutosPorCliente", "vendas_produtos_por_cliente", {}, false,
         {{QStringLiteral("Total Geral:\\s+%1\\s"), QString::fromLatin1(VendasDemo)}}, "VENDAS DE PRODUTOS POR CLIENTE"},
        {"actRelVendasProdutosPorCliente", "vendas_produtos_cliente_2",
         [](TForm& f) {
             dynamic_cast<TfrmDlgParamRelVendasProdutosPorCliente&>(f).edtCodigoCliente->SetText(QStringLiteral("2"));
         },
         false,
         {{QStringLiteral("Total Geral:\\s+%1\\s"), QString::fromLatin1(VendasDemo) + QStringLiteral(" and n.acodcliente = 2")},
          {QStringLiteral("Total do Cliente:\\s+%1\\s"),
           QString::fromLatin1(VendasDemo) + QStringLiteral(" and n.acodcliente = 2")}},
         "Filtros: Cliente: 2"},
    };
    for (const TCasoHub& c : casos) Conferir(c);
}

// The deliveries of the period with a deliverer and a document of the
// company, by day and by deliverer; the deliveries of the company's orders.
TEST_F(TReservasEntregasDemoTest, DeliveryReportsListThePlainQueryCounts) {
    const QString entregas = QStringLiteral(
        "select count(*) from entregas e join entregadores t on (t.acodentregador = e.entregador_id) "
        "join notas n on (n.id = e.nota_id) where n.acodempresa = '1' and e.dh_criacao between :i and :f");
    Textos.clear();
    Rodar("actRelListagemEntregas", QStringLiteral("listagem_entregas_por_data"), {}, false);
    ConferirContagem(QStringLiteral("Qtde de itens listados: %1"), entregas);
    EXPECT_TRUE(Textos.value(0).contains(QStringLiteral("LISTAGEM DAS ENTREGAS POR DATA")));
    // The CF-e's series is its equipment's serial number.
    EXPECT_TRUE(Textos.value(0).contains(QStringLiteral("900004019"))) << Textos.value(0).toStdString();

    Textos.clear();
    Rodar("actRelListagemEntregas", QStringLiteral("listagem_entregas_por_entregador"),
          [](TForm& f) { dynamic_cast<TfrmDlgParamRelEntregas&>(f).cboAgrupamento->setCurrentIndex(1); }, false);
    ConferirContagem(QStringLiteral("Qtde de itens listados: %1"), entregas);
    EXPECT_TRUE(Textos.value(0).contains(QStringLiteral("LISTAGEM DAS ENTREGAS POR ENTREGADOR")));

    // The program keeps this action out of its menus: shown, it runs as any other.
    TAction* porPedidos = MainFormController->Acao(QStringLiteral("actRelEntregasPorPedidos"));
    porPedidos->SetVisible(true);
    porPedidos->SetEnabled(true);
    Textos.clear();
    Rodar("actRelEntregasPorPedidos", QStringLiteral("entregas_por_pedidos"), {}, false);
    ConferirContagem(QStringLiteral("Qtde Entregas Total: %1"),
                     QStringLiteral("select count(*) from entregas e join pedidos p on (p.id = e.pedido_id) "
                                    "where p.acodempresa = '1' and e.dh_criacao between :i and :f"));
}

// Every pending, not invoiced order's items of goods, one line per order
// and product, against what is reserved for them.
TEST_F(TReservasEntregasDemoTest, ReservationsListEveryPendingItemOfGoods) {
    Textos.clear();
    FNome = QStringLiteral("reservas_por_pedido");
    FModal.Esperar([&](TForm& f) {
        FotografarWidget(f, QStringLiteral("hub_reservas_por_pedido"));
        f.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actRelReservasPorPedido"))->Execute());
    const QString status = Config->GetReservarPedidoNoSalvar() ? QStringLiteral("'A','P','S','O','F','R','U','B'")
                                                               : QStringLiteral("'P','S','O','F','R','U','B'");
    ConferirContagem(QStringLiteral("Qtde de itens listados: %1"),
                     QStringLiteral("select count(*) from (select pe.id, p.acodproduto, i.aunidade from pedidos pe "
                                    "join itemspedido i on (pe.id = i.pedido_id) join vendedores v on (v.acodvendedor "
                                    "= pe.vendedor_id) join produtos p on (p.acodproduto = i.produto_id and "
                                    "p.acodempresa = pe.acodempresa) where pe.acodempresa = '1' and pe.tipo in "
                                    "('V','P','S','R') and i.status <> 'C' and p.tipoproduto not in ('2','3') and "
                                    "pe.lfaturado = 'F' and pe.status in (%1) "
                                    "group by 1, 2, 3)")
                         .arg(status));
    EXPECT_TRUE(Textos.value(0).contains(QString::fromUtf8("RELAÇÃO DE RESERVAS POR PEDIDO DE VENDA")));
}
