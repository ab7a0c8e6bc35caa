#include <QdFotos.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <fmDlgSenhaCertificado.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmDlgSenhaCertificado_impl {

using QdTeste::TModalRoteirizado;

// Every line edit of every window still alive holding Texto.
int EditsCom(const QString& Texto) {
    int achados = 0;
    for (QWidget* janela : QApplication::topLevelWidgets())
        for (QLineEdit* edit : janela->findChildren<QLineEdit*>())
            if (edit->text().contains(Texto)) ++achados;
    return achados;
}

}  // namespace tst_fmDlgSenhaCertificado_impl

using namespace tst_fmDlgSenhaCertificado_impl;

TEST(TfrmDlgSenhaCertificado, PedirGivesTheTypedPasswordOrFalseOnCancel) {
    const struct {
        const char* Caso;
        const char* Digitada;
        Qt::Key Tecla;  // what ends the dialog
        bool Confirmou;
        const char* Senha;
    } casos[] = {
        {"Enter confirms", "s3gr3do pfx", Qt::Key_Return, true, "s3gr3do pfx"},
        {"an empty password is a password", "", Qt::Key_Return, true, ""},
        {"Esc cancels", "s3gr3do pfx", Qt::Key_Escape, false, "ANTERIOR"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TModalRoteirizado modal;
        QString mascarado;
        modal.Esperar([&](TForm& Form) {
            auto* edit = Form.findChild<QLineEdit*>(QStringLiteral("edtSenha"));
            EXPECT_EQ(Form.focusWidget(), edit);
            QTest::keyClicks(edit, QString::fromUtf8(c.Digitada));
            mascarado = edit->displayText();
            QTest::keyClick(edit, c.Tecla);
            return int(Form.ModalResult());
        });
        QString senha = QStringLiteral("ANTERIOR");
        EXPECT_EQ(TfrmDlgSenhaCertificado::Pedir(QStringLiteral("1A2B3C4D5E"), senha), c.Confirmou);
        EXPECT_EQ(senha, QString::fromUtf8(c.Senha));
        EXPECT_FALSE(mascarado.contains(QLatin1Char('s'))) << mascarado.toStdString();
        if (qstrlen(c.Digitada) > 0) {
            EXPECT_EQ(EditsCom(QString::fromUtf8(c.Digitada)), 0);
        }
    }
}

// The text says which certificate the password opens.
TEST(TfrmDlgSenhaCertificado, MessageNamesTheCertificateWanted) {
    const struct {
        const char* Serial;
        const char* Mensagem;
    } casos[] = {
        {"1A2B3C4D5E",
         "Digite a senha do certificado digital de número de série 1A2B3C4D5E (arquivo .pfx). Ela fica "
         "guardada só na memória, até o programa ser fechado."},
        {"",
         "Digite a senha dos certificados digitais (arquivos .pfx). Ela fica guardada só na memória, até o "
         "programa ser fechado."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Serial);
        TModalRoteirizado modal;
        modal.Esperar([&](TForm& Form) {
            EXPECT_EQ(Form.Caption(), QStringLiteral("Senha do certificado digital"));
            EXPECT_EQ(Form.findChild<QLabel*>(QStringLiteral("lblMensagem"))->text(), QString::fromUtf8(c.Mensagem));
            if (const QByteArray pasta = qgetenv("QD_FOTOS"); !pasta.isEmpty() && *c.Serial) {
                QTest::keyClicks(Form.findChild<QLineEdit*>(QStringLiteral("edtSenha")), QStringLiteral("segredo"));
                FotografarWidget(Form, QStringLiteral("fmDlgSenhaCertificado"));
            }
            return int(mrCancel);
        });
        QString senha;
        TfrmDlgSenhaCertificado::Pedir(QString::fromLatin1(c.Serial), senha);
    }
}
