#include "../../qd_nfe/tests/LogMemoriaNFe.h"

#include <CertificadosTeste.h>
#include <Forms.h>
#include <NfeCoreException.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <uTelasNFe.h>

#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tst_uTelasNFe_impl {

using namespace CertificadosTeste;
using QdTeste::TModalRoteirizado;

// The store of the test certificates with the screens as its prompt and picker.
class TTelasNFeTest : public TFixtureCertificados {
protected:
    void SetUp() override {
        TFixtureCertificados::SetUp();
        RegistrarTelasNFe();
    }
    void TearDown() override {
        RemoverTelasNFe();
        TFixtureCertificados::TearDown();
    }
};

}  // namespace tst_uTelasNFe_impl

using namespace tst_uTelasNFe_impl;

// The whole road of a choice: the password typed once in the prompt, the
// picker listing what it opened, the serial back, and the password in no
// log line.
TEST_F(TTelasNFeTest, SelecionarAsksThePasswordThenThePickedSerial) {
    QTemporaryDir pastaLog;
    TLogMemoriaNFe log(pastaLog.path());
    TModalRoteirizado modal;
    modal.Esperar([](TForm& Form) {
        QTest::keyClicks(Form.findChild<QLineEdit*>(QStringLiteral("edtSenha")), Senha);
        return int(mrOk);
    });
    QStringList linhas;
    modal.Esperar([&](TForm& Form) {
        auto* lista = Form.findChild<QTreeWidget*>(QStringLiteral("lvCertificados"));
        for (int i = 0; i < lista->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* linha = lista->topLevelItem(i);
            linhas << linha->text(0) + QLatin1Char('|') + linha->text(1) + QLatin1Char('|') + linha->text(2) +
                          QLatin1Char('|') + linha->text(4);
        }
        lista->setCurrentItem(lista->topLevelItem(1));
        return int(mrOk);
    });
    QString serial;
    ASSERT_TRUE(TCertificadosDigitais::Selecionar(serial, 1));
    EXPECT_EQ(serial, SerialLegado);
    EXPECT_EQ(linhas, QStringList({
                          QStringLiteral("COMERCIO QUINDORA LTDA|11.222.333/0001-81|1A2B3C4D5E|AC TESTE QUINDORA"),
                          QStringLiteral("COMERCIO QUINDORA LTDA|11.222.333/0001-81|0F0E0D0C0B|AC TESTE QUINDORA"),
                      }));
    EXPECT_EQ(modal.Executados(), 2);

    // The session keeps the password: the next certificate asks nothing.
    EXPECT_EQ(ObterCertificado(SerialCadeia, 1)->Info().Serial, SerialCadeia);
    for (const QString& linha : log.Linhas()) EXPECT_FALSE(linha.contains(Senha)) << linha.toStdString();
}

TEST_F(TTelasNFeTest, CancelledPromptStopsTheChoiceWithItsMessage) {
    TModalRoteirizado modal;
    modal.Esperar([](TForm&) { return int(mrCancel); });
    QString serial = QStringLiteral("ANTERIOR");
    EXPECT_TRUE(QdTeste::Lanca<ENfeCoreException>([&] { TCertificadosDigitais::Selecionar(serial, 1); },
                                                  QStringLiteral("Senha do certificado digital não informada.")));
    EXPECT_EQ(serial, QStringLiteral("ANTERIOR"));
}

TEST_F(TTelasNFeTest, RemoverTelasNFeGivesTheHooksBack) {
    RemoverTelasNFe();
    QString serial;
    // No prompt: the store cannot be opened, and no modal form was asked.
    EXPECT_THROW(TCertificadosDigitais::Selecionar(serial, 1), ENfeCoreException);
    RegistrarTelasNFe();
}
