#include "../../qd_compras/tests/BancoPedido123.h"

#include <QuickRpt.h>
#include <repPedidosHist.h>

#include <gtest/gtest.h>

namespace tst_repPedidosHist_impl {

class TqrPedidosHistTest : public TBancoPedido123 {
protected:
    TqrPedidosHistTest() {
        // A sale order and another company's purchase order of the same number.
        Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, acodempresa) values (51, 123, 'V', "
                                "'A', '1')"));
        Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, acodempresa) values (52, 123, 'C', "
                                "'A', '2')"));
        const struct {
            int Id, Pedido;
            const char* Quando;
            const char* Texto;
            const char* Status;
        } linhas[] = {{3, 50, "2026-12-11 10:00", "PEDIDO DE COMPRA APROVADO", "P"},
                      {1, 50, "2026-12-10 09:30", "LANÇAMENTO DE PEDIDO INICIADO\r\nFORNECEDOR: 001-ACME LTDA", "A"},
                      {2, 51, "2026-12-10 09:31", "DA VENDA", "A"},
                      {4, 52, "2026-12-10 09:32", "DA OUTRA LOJA", "A"}};
        for (const auto& l : linhas)
            Executar(QStringLiteral("insert into pedidos_hist (row_id, pedido_id, data_hora, observacoes, status, "
                                    "usuario_id) values (:i, :p, :q, :t, :s, 1)"),
                     {{QStringLiteral("i"), l.Id},
                      {QStringLiteral("p"), l.Pedido},
                      {QStringLiteral("q"), QString::fromLatin1(l.Quando)},
                      {QStringLiteral("t"), QString::fromUtf8(l.Texto)},
                      {QStringLiteral("s"), QString::fromLatin1(l.Status)}});
    }
    ~TqrPedidosHistTest() override { QRSetPreviewInterface(nullptr); }
};

}  // namespace tst_repPedidosHist_impl

using namespace tst_repPedidosHist_impl;

TEST_F(TqrPedidosHistTest, TheHubsParametersListThatOrdersLinesOldestFirst) {
    TQRPreparedReport r;
    QString titulo;
    QRSetPreviewInterface([&](TQuickRep& Relatorio, bool) {
        titulo = dynamic_cast<TqrPedidosHist&>(Relatorio).Titulo();
        r = Relatorio.Prepare();
        Relatorio.AfterPreview();
    });
    TqrPedidosHist::Executar(QVariantList{123, QStringLiteral("C")});
    EXPECT_EQ(titulo, QStringLiteral("HISTÓRICO DO PEDIDO"));
    QStringList detalhe;
    for (const TQRPreparedPage& p : r.Pages)
        for (const TQRBandInstance& b : p.Bands)
            if (b.Name == QLatin1String("qrbDetail"))
                for (const TQRPrimitive& i : b.Items)
                    if (i.Kind == TQRPrimitiveKind::Text) detalhe << i.Text.trimmed();
    EXPECT_EQ(detalhe, (QStringList{QStringLiteral("ANA COMPRAS"), QStringLiteral("Em aberto"),
                                    QStringLiteral("10/12/2026 09:30:00"), QStringLiteral("LANÇAMENTO DE PEDIDO INICIADO"),
                                    QStringLiteral("FORNECEDOR: 001-ACME LTDA"), QStringLiteral("ANA COMPRAS"),
                                    QStringLiteral("Ag. Pagamento"), QStringLiteral("11/12/2026 10:00:00"),
                                    QStringLiteral("PEDIDO DE COMPRA APROVADO")}))
        << detalhe.join(u'|').toStdString();
    ASSERT_FALSE(r.Pages.empty());
    QStringList cabecalho;
    for (const TQRBandInstance& b : r.Pages.at(0).Bands)
        for (const TQRPrimitive& i : b.Items)
            if (i.Kind == TQRPrimitiveKind::Text && i.Text.contains(QStringLiteral("0000000123"))) cabecalho << i.Text;
    EXPECT_EQ(cabecalho.size(), 1);
    if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
        r.ExportToPng(fotos + QStringLiteral("/historico_pedido.png"), 0, 96);
}

// What a line's status reads: a quotation that reached payment is over.
TEST(TqrPedidosHistStatus, StatusTexts) {
    const struct {
        const char* Status;
        const char* Tipo;
        const char* Texto;
    } casos[] = {{"P", "O", "Finalizado"}, {"P", "V", "Ag. Pagamento"}, {"N", "S", "Concluído"}, {"Z", "V", ""}};
    for (const auto& c : casos)
        EXPECT_EQ(TqrPedidosHist::TextoStatus(QString::fromLatin1(c.Status), QString::fromLatin1(c.Tipo)),
                  QString::fromUtf8(c.Texto))
            << c.Status << c.Tipo;
}
