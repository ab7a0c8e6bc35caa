#include <QdFotos.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <fmDlgNFeException.h>
#include <uTelasNFe.h>
#include <ztButton.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmDlgNFeException_impl {

using QdTeste::TCaixasRoteirizadas;
using QdTeste::TModalRoteirizado;

const QString XmlRejeicao = QStringLiteral(
    R"(<?xml version="1.0" encoding="UTF-8"?><retEnviNFe versao="4.00" xmlns="http://www.portalfiscal.inf.br/nfe">)"
    R"(<tpAmb>2</tpAmb><cStat>539</cStat><xMotivo>Rejeição: Duplicidade &amp; diferença</xMotivo></retEnviNFe>)");

ENfeRejeitadaException Rejeicao() {
    TnfeRetornoEnvio retorno;
    retorno.tpAmb = 2;
    retorno.cStat = QStringLiteral("539");
    retorno.xMotivo = QStringLiteral("Rejeição: Duplicidade de NF-e, com diferença na Chave de Acesso");
    retorno.verAplic = QStringLiteral("SP_NFE_PL009_V4");
    return ENfeRejeitadaException(retorno, XmlRejeicao);
}

template <class T>
T* Filho(QWidget& Form, const char* Nome) {
    T* filho = Form.findChild<T*>(QLatin1String(Nome));
    EXPECT_TRUE(filho) << Nome;
    return filho;
}

// ExibirErroNFe through the installed screen; Roteiro looks at the live dialog.
void Exibir(const ENfeException& E, const TEnviarRelatorioNFe& Relatorio, std::function<void(TForm&)> Roteiro) {
    RegistrarTelasNFe();
    const auto remover = qScopeGuard([] { RemoverTelasNFe(); });
    TModalRoteirizado modal;
    modal.Esperar([&](TForm& Form) {
        Roteiro(Form);
        return int(mrCancel);
    });
    ExibirErroNFe(E, Relatorio, MessageBox);
    EXPECT_EQ(modal.Executados(), 1);
}

}  // namespace tst_fmDlgNFeException_impl

using namespace tst_fmDlgNFeException_impl;

// The message on its lines, the details hidden, and the XML indented for
// reading once they are opened.
TEST(TfrmDlgNFeException, ShowsTheMessageAndTheXmlOfTheException) {
    const ENfeRejeitadaException e = Rejeicao();
    Exibir(e, {}, [&](TForm& Form) {
        EXPECT_EQ(Form.Caption(), QStringLiteral("Erro"));
        EXPECT_EQ(Filho<QLabel>(Form, "lblMsgErro")->text(),
                  QStringLiteral("Erro: 539-Rejeição: Duplicidade de NF-e, com diferença na Chave de Acesso\n"
                                 "Ambiente: 2\nVersão Aplicativo: SP_NFE_PL009_V4"));
        auto* xml = Filho<QPlainTextEdit>(Form, "wbXml");
        EXPECT_EQ(xml->toPlainText(),
                  QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<retEnviNFe versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">\n"
                                 "  <tpAmb>2</tpAmb>\n"
                                 "  <cStat>539</cStat>\n"
                                 "  <xMotivo>Rejeição: Duplicidade &amp; diferença</xMotivo>\n"
                                 "</retEnviNFe>"));
        EXPECT_EQ(Form.width(), 675);
        EXPECT_EQ(Form.height(), xml->y() - 2);  // the XML below the client area
    });
}

// Prefixes and namespace declarations stay as SEFAZ wrote them.
TEST(TfrmDlgNFeException, IndentsTheXmlKeepingNamesAsWritten) {
    TFormPtr<TfrmDlgNFeException> dialogo(TForm::Create<TfrmDlgNFeException>());
    const ENfeException e(297, 2,
                          QStringLiteral(R"(<NFe xmlns="http://www.portalfiscal.inf.br/nfe"><infNFe Id="NFe35"/>)"
                                         R"(<ds:Signature xmlns:ds="http://www.w3.org/2000/09/xmldsig#" ds:Id="a">)"
                                         R"(<ds:SignatureValue>AbC=</ds:SignatureValue></ds:Signature></NFe>)"));
    dialogo->ExibirExcecao(e);
    EXPECT_EQ(dialogo->wbXml->toPlainText(),
              QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">\n"
                             "  <infNFe Id=\"NFe35\"/>\n"
                             "  <ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\" ds:Id=\"a\">\n"
                             "    <ds:SignatureValue>AbC=</ds:SignatureValue>\n"
                             "  </ds:Signature>\n"
                             "</NFe>"));
}

// Whatever SEFAZ or a proxy answered is shown, even when it is no XML.
TEST(TfrmDlgNFeException, ShowsTextThatIsNotXmlAsItCame) {
    const struct {
        const char* Caso;
        QString Xml;
    } casos[] = {
        {"an HTML error page", QStringLiteral("<html><body><h1>502 Bad Gateway</h1><br></body></html>")},
        {"a cut answer", QStringLiteral("<retConsSitNFe><cStat>10")},
        {"plain text", QStringLiteral("Connection reset by peer")},
        {"nothing", QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Exibir(ENfeException(999, 1, c.Xml), {},
               [&](TForm& Form) { EXPECT_EQ(Filho<QPlainTextEdit>(Form, "wbXml")->toPlainText(), c.Xml); });
    }
}

TEST(TfrmDlgNFeException, DetailsOpenToTheFullHeightAndCloseBackTwice) {
    TFormPtr<TfrmDlgNFeException> dialogo(TForm::Create<TfrmDlgNFeException>());
    const ENfeRejeitadaException e = Rejeicao();
    dialogo->ExibirExcecao(e);
    dialogo->show();
    const int fechado = dialogo->height();
    ASSERT_EQ(fechado, dialogo->wbXml->y() - 2);
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        dialogo->btnExibirDetalhes->Click();
        EXPECT_EQ(dialogo->btnExibirDetalhes->Caption(), QStringLiteral("&Ocultar Detalhes"));
        EXPECT_EQ(dialogo->height(), 379);
        EXPECT_EQ(dialogo->height(), dialogo->wbXml->geometry().bottom() + 1 + 8);
        dialogo->btnExibirDetalhes->Click();
        EXPECT_EQ(dialogo->btnExibirDetalhes->Caption(), QStringLiteral("E&xibir Detalhes"));
        EXPECT_EQ(dialogo->height(), fechado);
    }
}

// The report button is there only with a callback; it hands over the very
// exception shown, and a failing report is shown, never raised.
TEST(TfrmDlgNFeException, ReportButtonCallsTheCallbackWithTheException) {
    const ENfeRejeitadaException e = Rejeicao();
    Exibir(e, {}, [](TForm& Form) { EXPECT_FALSE(Filho<TztButton>(Form, "btnEnviarRelatorio")->isVisible()); });

    const ENfeException* recebida = nullptr;
    Exibir(
        e, [&](const ENfeException& E) { recebida = &E; },
        [](TForm& Form) {
            auto* botao = Filho<TztButton>(Form, "btnEnviarRelatorio");
            EXPECT_TRUE(botao->isVisible());
            EXPECT_EQ(botao->Caption(), QStringLiteral("Enviar Relatório"));
            botao->Click();
        });
    EXPECT_EQ(recebida, &e);

    TCaixasRoteirizadas caixas;
    Exibir(
        e, [](const ENfeException&) { throw Exception(QStringLiteral("Servidor de e-mail fora do ar.")); },
        [](TForm& Form) { Filho<TztButton>(Form, "btnEnviarRelatorio")->Click(); });
    ASSERT_EQ(caixas.Caixas().size(), 1);
    EXPECT_EQ(caixas.Ultima().Texto, QStringLiteral("Servidor de e-mail fora do ar."));
}

TEST(TfrmDlgNFeException, FecharAndEscapeCloseTheDialog) {
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Esc" : "Fechar");
        TFormPtr<TfrmDlgNFeException> dialogo(TForm::Create<TfrmDlgNFeException>());
        ASSERT_TRUE(QdTeste::Ativar(dialogo.get()));
        if (escape)
            QTest::keyClick(dialogo->focusWidget(), Qt::Key_Escape);
        else
            dialogo->btnFechar->Click();
        EXPECT_FALSE(dialogo->isVisible());
    }
}

TEST(TfrmDlgNFeException, Pictures) {
    if (qgetenv("QD_FOTOS").isEmpty()) GTEST_SKIP() << "QD_FOTOS not set";
    const ENfeRejeitadaException e = Rejeicao();
    Exibir(
        e, [](const ENfeException&) {},
        [&](TForm& Form) {
            FotografarWidget(Form, QStringLiteral("fmDlgNFeException"));
            Filho<TztButton>(Form, "btnExibirDetalhes")->Click();
            FotografarWidget(Form, QStringLiteral("fmDlgNFeException-detalhes"));
        });
}
