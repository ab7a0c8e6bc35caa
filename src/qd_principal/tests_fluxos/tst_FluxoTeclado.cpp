// The day's dialogs by the keyboard alone, on the shipped settings (the demo
// company moves to the next field on Enter): Enter after the last field
// presses the default button, Esc the cancel.
#include "FluxoPrograma.h"

#include <fmDlgPesquisaProduto.h>
#include <fmDlgSenhaCertificado.h>

#include <QApplication>
#include <QTest>

namespace tst_FluxoTeclado_impl {

class TFluxoTecladoTest : public TFluxoPrograma {
public:
    TFluxoTecladoTest() : TFluxoPrograma("teclado") {}

    // Each text typed where the focus is, then the key; what the dialog ended with.
    static int PorTeclas(TForm& F, const QStringList& Textos, Qt::Key Fim) {
        for (const QString& t : Textos) {
            QTest::keyClicks(QApplication::focusWidget(), t);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        if (Fim != Qt::Key_Return || Textos.isEmpty()) QTest::keyClick(QApplication::focusWidget(), Fim);
        return F.ModalResult();
    }
};

// The logon: code, Enter, password, Enter lets the user in; Esc leaves.
TEST_F(TFluxoTecladoTest, TheLogonAnswersEnterAndEsc) {
    for (const Qt::Key fim : {Qt::Key_Return, Qt::Key_Escape}) {
        int resultado = mrNone;
        QdTeste::TModalRoteirizado modal;
        modal.Esperar([&](TForm& F) {
            resultado = PorTeclas(F, fim == Qt::Key_Return ? QStringList{QStringLiteral("0"), QStringLiteral("admin")}
                                                           : QStringList{QStringLiteral("0")},
                                  fim);
            return resultado == mrNone ? int(mrAbort) : resultado;
        });
        const bool entrou = FDm->ExibirLogon();
        EXPECT_EQ(resultado, fim == Qt::Key_Return ? mrOk : mrCancel);
        EXPECT_EQ(entrou, fim == Qt::Key_Return);
    }
}

// The certificate's password, asked before a note is signed.
TEST_F(TFluxoTecladoTest, TheCertificatesPasswordAnswersEnterAndEsc) {
    for (const Qt::Key fim : {Qt::Key_Return, Qt::Key_Escape}) {
        QdTeste::TModalRoteirizado modal;
        int resultado = mrNone;
        modal.Esperar([&](TForm& F) {
            resultado = fim == Qt::Key_Return ? PorTeclas(F, {QStringLiteral("senha-do-teste")}, fim)
                                              : PorTeclas(F, {}, fim);
            return resultado == mrNone ? int(mrAbort) : resultado;
        });
        QString senha;
        const bool confirmou = TfrmDlgSenhaCertificado::Pedir(QStringLiteral("5EFA2F"), senha);
        EXPECT_EQ(resultado, fim == Qt::Key_Return ? mrOk : mrCancel);
        EXPECT_EQ(confirmou, fim == Qt::Key_Return);
        EXPECT_EQ(senha, fim == Qt::Key_Return ? QStringLiteral("senha-do-teste") : QString());
    }
}

// The product search: the text and Enter search, Enter again takes the row
// found; Esc gives up.
TEST_F(TFluxoTecladoTest, TheProductSearchAnswersEnterAndEsc) {
    ASSERT_TRUE(Entrar(QStringLiteral("0"), QStringLiteral("admin")));
    for (const Qt::Key fim : {Qt::Key_Return, Qt::Key_Escape}) {
        QdTeste::TModalRoteirizado modal;
        int resultado = mrNone;
        modal.Esperar([&](TForm& F) {
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("CHAVE DE FENDA 1/8"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::keyClick(QApplication::focusWidget(), fim);
            resultado = F.ModalResult();
            return resultado == mrNone ? int(mrAbort) : resultado;
        });
        IBundlePtr dados;
        const bool escolheu = TfrmDlgPesquisaProduto::Pesquisar(dados, 0);
        EXPECT_EQ(resultado, fim == Qt::Key_Return ? mrOk : mrCancel);
        EXPECT_EQ(escolheu, fim == Qt::Key_Return);
        if (fim == Qt::Key_Return && escolheu) {
            EXPECT_EQ(dados->GetString(QStringLiteral("codigo")), QStringLiteral("100001"));
        }
    }
}

}  // namespace tst_FluxoTeclado_impl
