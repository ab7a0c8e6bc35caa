#include <CustomEdit.h>
#include <Forms.h>
#include <QdTelas.h>
#include <QTest>
#include <fmDlgCadCliCheque.h>
#include <ztButton.h>

#include <gtest/gtest.h>

namespace tst_fmDlgCadCliCheque_impl {

using QdTeste::TCaixa;

// Types the two boxes and presses OK, as the operator does.
int Digitar(TForm& Form, const QString& Nome, const QString& Fone) {
    auto& d = dynamic_cast<TfrmDlgCadCliCheque&>(Form);
    d.edtNome->SetText(QString());
    QTest::keyClicks(d.edtNome, Nome);
    d.edtFone->SetText(Fone);
    d.findChild<TztButton*>(QStringLiteral("btnOk"))->click();
    return d.ModalResult() == mrOk ? mrOk : mrCancel;
}

}  // namespace tst_fmDlgCadCliCheque_impl

using namespace tst_fmDlgCadCliCheque_impl;

// The name is typed in upper case; name and telephone come back trimmed; a
// blank name is refused with the warning and the dialog stays open, while an
// empty telephone is accepted.
TEST(TfrmDlgCadCliCheque, CadastrarReturnsTrimmedNameAndPhoneAndRefusesABlankName) {
    const struct {
        const char* Nome;
        const char* Fone;
        bool Aceito;
        const char* NomeDevolvido;
        const char* FoneDevolvido;
    } casos[] = {
        {"  jose da Silva ", " 3232-1010 ", true, "JOSE DA SILVA", "3232-1010"},
        {"ANA", "", true, "ANA", ""},
        {"   ", "3232-1010", false, "antes", "antes"},
        {"", "", false, "antes", "antes"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        QdTeste::TCaixasRoteirizadas caixas;
        QdTeste::TModalRoteirizado modal;
        modal.Esperar([&](TForm& f) { return Digitar(f, QString::fromUtf8(c.Nome), QString::fromUtf8(c.Fone)); });
        QString nome = QStringLiteral("antes"), fone = QStringLiteral("antes");
        EXPECT_EQ(TfrmDlgCadCliCheque::Cadastrar(nome, fone), c.Aceito);
        EXPECT_EQ(nome, QString::fromUtf8(c.NomeDevolvido));
        EXPECT_EQ(fone, QString::fromUtf8(c.FoneDevolvido));
        if (c.Aceito) {
            EXPECT_TRUE(caixas.Caixas().isEmpty());
        }
        else
            EXPECT_EQ(caixas.Ultima(), (TCaixa{QStringLiteral("Digite o nome, por favor"), QStringLiteral("Aviso"),
                                               caixas.Ultima().Flags}));
    }
}

// Cancel leaves the caller's name and telephone as they were.
TEST(TfrmDlgCadCliCheque, CancelLeavesTheCallersValues) {
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& f) {
        auto& d = dynamic_cast<TfrmDlgCadCliCheque&>(f);
        d.edtNome->SetText(QStringLiteral("PEDRO"));
        return int(mrCancel);
    });
    QString nome = QStringLiteral("MARIA"), fone = QStringLiteral("1234");
    EXPECT_FALSE(TfrmDlgCadCliCheque::Cadastrar(nome, fone));
    EXPECT_EQ(nome, QStringLiteral("MARIA"));
    EXPECT_EQ(fone, QStringLiteral("1234"));
}
