#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdServidorSmtp.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <dmImageLists.h>
#include <fmDlgEnviarEmailSimplificado.h>
#include <uPedidoEmailUtils.h>
#include <ztButton.h>
#include <ztFunc.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmDlgEnviarEmailSimplificado_impl {

TSMTPData Conta(quint16 Porta) {
    TSMTPData d;
    d.Host = QStringLiteral("127.0.0.1");
    d.Porta = Porta;
    d.EmailRemetente = QStringLiteral("compras@loja.com.br");
    d.Usuario = QStringLiteral("loja");
    d.Senha = QStringLiteral("s3nh@");
    d.RequerAutenticacao = true;
    return d;
}

// The purchase-order body for ACME LTDA and the order 123, from the built-in page.
QString CorpoPedido123() {
    auto b = std::make_shared<TBundle>();
    b->SetString(QStringLiteral("Pedido.DescrTipo"), QString());
    b->SetString(QStringLiteral("Pedido.DescrComplTipo"), QStringLiteral("Pedido de Compra"));
    b->SetInteger(QStringLiteral("Pedido.Numero"), 123);
    b->SetString(QStringLiteral("Pedido.NomeCliente"), QStringLiteral("ACME LTDA"));
    b->SetString(QStringLiteral("Empresa.Fantasia"), QStringLiteral("LOJA UM"));
    return TGeradorEmailFactory::CriarGerador(QStringLiteral("C"), b)->GerarCorpo();
}

class TfrmDlgEnviarEmailSimplificadoTest : public testing::Test {
protected:
    TfrmDlgEnviarEmailSimplificadoTest() {
        ImageLists = &Imagens;
        DefinirPastaDoPrograma(Pasta.Caminho());  // no template file there: the built-in page
        Anexo = Pasta.Arquivo(QStringLiteral("PDC_123.pdf"));
        QdTeste::GravarArquivo(Anexo, "%PDF-1.4 pedido 123");
    }
    ~TfrmDlgEnviarEmailSimplificadoTest() override {
        DefinirPastaDoPrograma(QString());
        ImageLists = nullptr;
    }
    TFormPtr<TfrmDlgEnviarEmailSimplificado> Dialogo(quint16 Porta, const QString& Destinatario) {
        return TFormPtr<TfrmDlgEnviarEmailSimplificado>(TForm::Create<TfrmDlgEnviarEmailSimplificado>(
            nullptr, Conta(Porta), QStringLiteral("LOJA UM - Pedido de Compra"), Anexo, Destinatario,
            CorpoPedido123()));
    }

    TImageLists Imagens;
    QdTeste::TPastaTemporaria Pasta;
    QString Anexo;
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_fmDlgEnviarEmailSimplificado_impl

using namespace tst_fmDlgEnviarEmailSimplificado_impl;

TEST_F(TfrmDlgEnviarEmailSimplificadoTest, SendsTheOrderPdfWithTheDefaultBodyThroughSmtp) {
    QdTeste::TServidorSmtp servidor;
    auto dialogo = Dialogo(servidor.Porta(), QStringLiteral("vendas@acme.com.br"));
    for (const char* oculto : {"edtAssunto", "memMensagem", "lblAssunto", "lblMensagem"})
        EXPECT_FALSE(dialogo->findChild<QWidget*>(QLatin1String(oculto))->isVisibleTo(dialogo.get())) << oculto;
    EXPECT_EQ(dialogo->findChild<TztEdit*>(QStringLiteral("edtAnexo"))->text(), Anexo);
    FotografarWidget(*dialogo, QStringLiteral("fmDlgEnviarEmailSimplificado"));

    dialogo->findChild<TztButton*>(QStringLiteral("btnOk"))->Click();

    EXPECT_EQ(dialogo->ModalResult(), mrOk);
    const QdTeste::TConversaSmtp conversa = servidor.Conversa();
    EXPECT_EQ(conversa.RcptTo, QList<QByteArray>{"<vendas@acme.com.br>"});
    const QdTeste::TSecaoMime mensagem = QdTeste::LerSecaoMime(conversa.Dados);
    EXPECT_EQ(mensagem.Cabecalhos.value("subject"), QByteArray("LOJA UM - Pedido de Compra"));
    const QList<QdTeste::TSecaoMime> secoes = QdTeste::SecoesMime(mensagem);
    ASSERT_EQ(secoes.size(), 2);
    const QString corpo = QString::fromUtf8(secoes[0].Decodificado());
    EXPECT_TRUE(secoes[0].Cabecalhos.value("content-type").startsWith("text/html"));
    EXPECT_TRUE(corpo.contains(QStringLiteral("Prezado, ACME LTDA.")));
    EXPECT_TRUE(corpo.contains(QStringLiteral("Pedido de Compra Nº 0000000123.")));
    EXPECT_EQ(secoes[1].NomeArquivo(), QStringLiteral("PDC_123.pdf"));
    EXPECT_EQ(secoes[1].Decodificado(), QByteArray("%PDF-1.4 pedido 123"));
}

TEST_F(TfrmDlgEnviarEmailSimplificadoTest, InvalidRecipientKeepsTheDialogOpenAndSendsNothing) {
    auto dialogo = Dialogo(1, QStringLiteral("vendas@acme.com.br"));
    TztEdit* destinatario = dialogo->findChild<TztEdit*>(QStringLiteral("edtDestinatario"));
    destinatario->clear();
    QTest::keyClicks(destinatario, QStringLiteral("acme"));
    dialogo->findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
    EXPECT_NE(dialogo->ModalResult(), mrOk);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Informe um email válido e tente novamente"));
}
