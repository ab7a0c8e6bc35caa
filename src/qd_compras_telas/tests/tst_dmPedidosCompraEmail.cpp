/*
 * Checks how a purchase order is sent by e-mail, with a recording handler in place of the real
 * sender. Sending the order builds its PDF through the registered print screens, then hands the
 * server settings, subject, attachment, recipient and body to the handler, which stores them for
 * the tests to compare. The screens and the program folder must be set before an order is sent and
 * are undone afterwards. The tests cover the message itself, the choice of recipient and the
 * refusals.
 */
#include "../../qd_compras/tests/BancoPedido123.h"

#include <dmPedidosCompra.h>
#include <uTelasCompras.h>
#include <uAppCoreSistema.h>

#include <QFileInfo>

#include <gtest/gtest.h>

namespace tst_dmPedidosCompraEmail_impl {

// What the screen's sender received, the PDF's text read while it existed.
struct TEnvio {
    TSMTPData Smtp;
    QString Assunto, Anexo, Destinatario, Corpo, TextoPdf;
};

class TPedidosCompraEmailTest : public TBancoPedido123 {
protected:
    TPedidosCompraEmailTest() {
        RegistrarTelasCompras();  // the printed order makes the PDF
        DefinirPastaDoPrograma(Pasta.Caminho());  // no template file there: the built-in page
        Parametro(QStringLiteral("email_geral = 'compras@loja.com.br', smtpserver_geral = 'smtp.loja.com.br', "
                                 "smtpserverport_geral = 587"));
        Executar(QStringLiteral("update cademp set afone = '2730304040' where acodemp = '1'"));
        // Loads the order the tests send; its number, 123, appears in the file name and in the
        // body.
        Pedido.FindByKey(50);
        Pedido.OnEnviarEmail = [this](const TSMTPData& Smtp, const QString& Assunto, const QString& Anexo,
                                      const QString& Destinatario, const QString& Corpo) {
            // The PDF has to be read inside the handler, since it is deleted once sending ends.
            // Collapsing the white space lets a label and its value match even when the page
            // splits them.
            Envios.append({Smtp, Assunto, Anexo, Destinatario, Corpo, QdTeste::TextoDoPdf(Anexo).simplified()});
        };
    }
    ~TPedidosCompraEmailTest() override {
        RemoverTelasCompras();
        DefinirPastaDoPrograma(QString());
    }

    TPedidosCompra Pedido{nullptr, Ctx};
    QList<TEnvio> Envios;
};

}  // namespace tst_dmPedidosCompraEmail_impl

using namespace tst_dmPedidosCompraEmail_impl;

TEST_F(TPedidosCompraEmailTest, TheSenderGetsTheOrderPdfAndTheBodyOfTheOrder) {
    Pedido.EnviarPorEmail();

    // Stops here when nothing was sent, as the next line would read past the end of the list.
    ASSERT_EQ(Envios.size(), 1);
    const TEnvio& e = Envios[0];
    EXPECT_EQ(e.Smtp.EmailRemetente, QStringLiteral("compras@loja.com.br"));
    EXPECT_EQ(e.Smtp.Host, QStringLiteral("smtp.loja.com.br"));
    EXPECT_EQ(e.Assunto, QStringLiteral("LOJA UM - Pedido de Compra"));
    EXPECT_EQ(e.Destinatario, QStringLiteral("vendas@acme.com.br"));
    // The file name pads 123 to eleven digits, while the body pads it to ten.
    EXPECT_EQ(QFileInfo(e.Anexo).fileName(), QStringLiteral("PDC_00000000123.pdf"));
    EXPECT_TRUE(e.TextoPdf.contains(QStringLiteral("(=) Valor Total 28,35"))) << e.TextoPdf.toStdString();
    EXPECT_TRUE(e.Corpo.contains(QStringLiteral("Prezado, ACME LTDA.")));
    EXPECT_TRUE(e.Corpo.contains(QStringLiteral("Pedido de Compra Nº 0000000123.")));
    // The order's prices do not stay behind in the temporary folder.
    EXPECT_FALSE(QFileInfo::exists(e.Anexo));
    // The folder that held the attachment must go too, not just the file.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(e.Anexo).path()));
}

TEST_F(TPedidosCompraEmailTest, TheRecipientIsTheNfeAddressWhenTheSuppliersOwnIsNotValid) {
    struct {
        const char* Email;
        const char* EmailNfe;
        const char* Destinatario;
    } const casos[] = {{"vendas@acme.com.br", "nfe@acme.com.br", "vendas@acme.com.br"},
                       {"vendas acme", "nfe@acme.com.br", "nfe@acme.com.br"},
                       {"", "nfe@acme.com.br", "nfe@acme.com.br"}};
    for (const auto& c : casos) {
        Executar(QStringLiteral("update fornecedor set aemail = :e, email_nfe = :n where acodfornecedor = 1"),
                 {{QStringLiteral("e"), QString::fromLatin1(c.Email)}, {QStringLiteral("n"), QString::fromLatin1(c.EmailNfe)}});
        Envios.clear();
        // Loads the order again after the supplier's addresses were changed in the database.
        Pedido.FindByKey(50);
        Pedido.EnviarPorEmail();
        ASSERT_EQ(Envios.size(), 1) << c.Email;
        EXPECT_EQ(Envios[0].Destinatario, QLatin1String(c.Destinatario)) << c.Email;
    }
}

TEST_F(TPedidosCompraEmailTest, RefusalsComeBeforeAnythingIsMade) {
    Parametro(QStringLiteral("email_geral = null"));
    EXPECT_EQ(Erro([&] { Pedido.EnviarPorEmail(); }),
              QStringLiteral("Não foram encontradas as configurações para envio de E-Mail. Verifique em "
                             "Configurações/Email/Geral e tente novamente"));
    TPedidosCompra vazio(nullptr, Ctx);
    vazio.FindByKey(QVariant());
    // The e-mail settings are still missing here, so this message also shows that the order is
    // checked before them.
    for (const auto& acao : std::initializer_list<std::function<void()>>{[&] { vazio.Imprimir(); },
                                                                          [&] { vazio.EnviarPorEmail(); }})
        EXPECT_EQ(Erro(acao), QStringLiteral("Informe um pedido de compra válido e tente novamente"));
    EXPECT_TRUE(Envios.isEmpty());
}
