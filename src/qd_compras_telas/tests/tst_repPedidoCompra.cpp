#include "../../qd_compras/tests/BancoPedido123.h"

#include <repPedidoCompra.h>

#include <QJsonObject>

#include <gtest/gtest.h>

namespace tst_repPedidoCompra_impl {

class TqrPedidoCompraTest : public TBancoPedido123 {
protected:
    QString Texto() {
        const QString pdf = Pasta.Arquivo(QStringLiteral("pedido.pdf"));
        TqrPedidoCompra::Imprimir(QJsonObject{{QStringLiteral("id"), 50}}, false, pdf, true);
        return QdTeste::TextoDoPdf(pdf).simplified();
    }
};

}  // namespace tst_repPedidoCompra_impl

using namespace tst_repPedidoCompra_impl;

TEST_F(TqrPedidoCompraTest, PdfCarriesLineTotalsSummaryAndConditions) {
    Parametro(QStringLiteral("cond_gerais_ped_compra = 'ENTREGAR NO HORARIO COMERCIAL'"));
    const QString texto = Texto();
    for (const char* esperado :
         {"Pedido de Compra", "00000000123", "10/12/2026 09:30", "Pendente", "Aberto", "000001 ACME LTDA",
          "RUA DAS FLORES, 45, CENTRO, VITORIA - ES, 29000000", "11.222.333/0001-81", "Vendedor(a) JOAO",
          "15/12/2026 (Em 5 Dias)", "0001 PRODUTO 0001", "3,00 CX 10,0000 10,00 5,00 27,00 28,35",
          "Referência: REF-9, Ref Forn: AC-77, GTIN: 7891234567895, Marca: TRAMONTINA", "Valor Bruto 30,00",
          "(-) Desconto 3,00", "(+) Valor IPI 1,50", "(=) Valor Total 28,35", "Condições Gerais",
          "ENTREGAR NO HORARIO COMERCIAL", "Forma Pgto: BOLETO 28 DIAS", "Condições ENTRADA + 28 DIAS"}) {
        SCOPED_TRACE(esperado);
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << texto.toStdString();
    }
    EXPECT_FALSE(texto.contains(QStringLiteral("Tipo Frete Emitente")));  // freight "3" prints no text
}

TEST_F(TqrPedidoCompraTest, NoGeneralConditionsPrintsNeitherTitleNorText) {
    Parametro(QStringLiteral("cond_gerais_ped_compra = null"));
    const QString texto = Texto();
    EXPECT_TRUE(texto.contains(QStringLiteral("Condições de Pagamento")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Condições Gerais")));
}

TEST(TqrPedidoCompra, AddressAndDocumentTexts) {
    EXPECT_EQ(TqrPedidoCompra::EnderecoFornecedor(QStringLiteral("RUA A"), 0, QStringLiteral(" "),
                                                  QStringLiteral("SERRA"), QString(), QStringLiteral("29160000")),
              QStringLiteral("RUA A, SERRA, 29160000"));
    EXPECT_EQ(TqrPedidoCompra::EnderecoFornecedor(QString(), 10, QStringLiteral("JARDIM"), QString(),
                                                  QStringLiteral("ES"), QString()),
              QStringLiteral("JARDIM"));
    struct {
        const char* Numero;
        const char* Texto;
    } const casos[] = {{"12345678909", "123.456.789-09"},
                       {"11222333000181", "11.222.333/0001-81"},
                       {"123456789", "123456789"}};
    for (const auto& c : casos)
        EXPECT_EQ(TqrPedidoCompra::FormatarDocumento(QLatin1String(c.Numero)), QLatin1String(c.Texto));
}
