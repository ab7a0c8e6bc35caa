// The order summaries read as tables: one set of orders (an order type
// outside the sales ones, an order without seller or broker, a status
// outside the names, a cancelled order, another company's and a later one)
// and each grouping with the filters of its dialog.
#include "BancoRelatoriosVendas.h"

#include <QdFotos.h>
#include <fmDlgParamRelResumoPedidos.h>
#include <frPeriodo.h>
#include <repResumoPedidos.h>
#include <uVarConst.h>

#include <QComboBox>
#include <QListWidget>

#include <gtest/gtest.h>

namespace tst_repResumoPedidos_impl {

class TResumoPedidosTest : public TBancoRelatoriosVendas {
protected:
    TResumoPedidosTest() {
        Vendedor(1, QStringLiteral("ANA"));
        Vendedor(2, QStringLiteral("BETO"));
        Vendedor(5, QStringLiteral("CARLOS"));
        Vendedor(6, QStringLiteral("DORA"));
        const struct {
            int Id;
            const char* Tipo;
            const char* Status;
            const char* Faturado;
            double Valor;
            QVariant Vendedor, Corretor;
            const char* Empresa = "1";
            const char* Data = "2026-03-10 10:00:00";
        } pedidos[] = {
            {1, "V", "A", "F", 100, 1, 5},
            {2, "P", "B", "T", 200, 1, 6},
            {3, "S", "N", "T", 300, 2, 5},
            {4, "V", "C", "F", 400, 2, 5},
            {5, "O", "A", "F", 500, 1, 5},
            {6, "V", "A", "F", 50, {}, {}},
            {7, "V", "Y", "F", 80, 2, 6, "1", "2026-03-31 23:00:00"},
            {8, "V", "A", "F", 1000, 1, 5, "2"},
            {9, "V", "A", "F", 1000, 1, 5, "1", "2026-04-01 00:00:00"},
        };
        for (const auto& p : pedidos)
            Executar(QStringLiteral("insert into pedidos (id, acodempresa, dataemissao, tipo, status, lfaturado, "
                                    "valorpedido, vendedor_id, corretor_id) values (:id, :e, :d, :t, :s, :f, :v, :vd, "
                                    ":co)"),
                     {{QStringLiteral("id"), p.Id},
                      {QStringLiteral("e"), QString::fromLatin1(p.Empresa)},
                      {QStringLiteral("d"), QDateTime::fromString(QString::fromLatin1(p.Data),
                                                                  QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                      {QStringLiteral("t"), QString::fromLatin1(p.Tipo)},
                      {QStringLiteral("s"), QString::fromLatin1(p.Status)},
                      {QStringLiteral("f"), QString::fromLatin1(p.Faturado)},
                      {QStringLiteral("v"), p.Valor},
                      {QStringLiteral("vd"), p.Vendedor},
                      {QStringLiteral("co"), p.Corretor}});
    }
};

// Rows print code|description|quant|value|#|share; the share is of every
// order the filters keep, those without a seller or broker too.
TEST_F(TResumoPedidosTest, EachGroupingAndFilterAsATable) {
    using F = void (*)(IPeriodoPtr, const QVariant&);
    const QVariant nulo;
    const struct {
        const char* Caso;
        F Imprimir;
        QVariant Filtros;
        QStringList Linhas;
    } casos[] = {
        {"sellers leave out cancelled and other types", &TqrResumoPedidosPorVendedor::Imprimir,
         QVariantList{nulo, nulo, nulo}, {"2|BETO|2|380,00|1|52,1", "1|ANA|2|300,00|2|41,1"}},
        {"brokers leave out DAV-OS without a type", &TqrResumoPedidosPorCorretor::Imprimir,
         QVariantList{nulo, nulo, nulo}, {"6|DORA|2|280,00|1|65,1", "5|CARLOS|1|100,00|2|23,3"}},
        {"brokers of DAV-OS when chosen", &TqrResumoPedidosPorCorretor::Imprimir,
         QVariantList{QStringLiteral("S"), nulo, nulo}, {"5|CARLOS|1|300,00|1|100,0"}},
        {"only cancelled when checked alone", &TqrResumoPedidosPorVendedor::Imprimir,
         QVariantList{nulo, QVariantList{QStringLiteral("C")}, nulo}, {"2|BETO|1|400,00|1|100,0"}},
        {"invoiced", &TqrResumoPedidosPorVendedor::Imprimir, QVariantList{nulo, nulo, 2},
         {"2|BETO|1|300,00|1|60,0", "1|ANA|1|200,00|2|40,0"}},
        {"awaiting invoicing", &TqrResumoPedidosPorVendedor::Imprimir, QVariantList{nulo, nulo, 1},
         {"1|ANA|1|100,00|1|43,5", "2|BETO|1|80,00|2|34,8"}},
        {"statuses count cancelled, an unknown one unnamed", &TqrResumoPedidosPorStatus::Imprimir, QVariant(),
         {"C|Cancelado|1|400,00|1|35,4", QString::fromUtf8("N|Concluído|1|300,00|2|26,5"),
          "B|Baixado (pago)|1|200,00|3|17,7", "A|Em Aberto|2|150,00|4|13,3", "Y||1|80,00|5|7,1"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const TPrevisto p = Previsto(QStringLiteral("resumo_pedidos"),
                                     [&] { c.Imprimir(Periodo(2026, 3, 1, 3, 31), c.Filtros); });
        EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbDetail")), c.Linhas);
        EXPECT_TRUE(p.Texto.contains(QString::fromUtf8("# A coluna Quant refere-se à quantidade pedidos gerados")))
            << p.Texto.toStdString();
    }
}

// The dialog hands Nulls for what is not chosen, else the type's letter, the
// checked codes and the invoicing index.
TEST_F(TResumoPedidosTest, DialogHandsTheChosenFilters) {
    TFormPtr<TfrmDlgParamRelResumoPedidos> f(TForm::Create<TfrmDlgParamRelResumoPedidos>());
    QVariant recebidos;
    f->DefinirExecutor([&](IPeriodoPtr, const QVariant& P) { recebidos = P; });
    auto* periodo = f->findChild<TfmePeriodo*>(QStringLiteral("fmePeriodo1"));
    ASSERT_NE(periodo, nullptr);
    periodo->SetDataInicial(QVariant::fromValue(TDateTime(EncodeDate(2026, 3, 1))));
    periodo->SetDataFinal(QVariant::fromValue(TDateTime(EncodeDate(2026, 3, 31))));
    ASSERT_EQ(f->ckbStatus->count(), TStatusPedido::Count());
    f->Executar();
    EXPECT_EQ(recebidos, QVariant(QVariantList{QVariant(), QVariant(), QVariant()}));
    f->cbxTipo->setCurrentIndex(3);
    f->cbxStatusFat->setCurrentIndex(2);
    for (int i = 0; i < f->ckbStatus->count(); ++i)
        if (TStatusPedido::Codigo(i) == u"C" || TStatusPedido::Codigo(i) == u"N")
            f->ckbStatus->item(i)->setCheckState(Qt::Checked);
    f->Executar();
    const QVariantList p = recebidos.toList();
    ASSERT_EQ(p.size(), 3);
    EXPECT_EQ(p[0], QVariant(QStringLiteral("S")));
    QStringList status;
    for (const QVariant& s : p[1].toList()) status << s.toString();
    status.sort();
    EXPECT_EQ(status, (QStringList{"C", "N"}));
    EXPECT_EQ(p[2].toInt(), 2);
    FotografarWidget(*f, QStringLiteral("dlg_resumo_pedidos"));
}

}  // namespace tst_repResumoPedidos_impl
