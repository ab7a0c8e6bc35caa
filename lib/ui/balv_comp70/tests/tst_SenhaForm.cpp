#include <SenhaForm.h>

#include <QdTelas.h>
#include <QdTesting.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

TEST(TfrmSenha, ReleasingEnterMovesToTheNextControl) {
    TFormPtr<TfrmSenha> form(TForm::Create<TfrmSenha>());
    ASSERT_TRUE(QdTeste::Ativar(form.get()));
    form->cboUsuarios->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), form->cboUsuarios);

    QTest::keyClick(form->cboUsuarios, Qt::Key_Return);

    EXPECT_EQ(QApplication::focusWidget(), form->edtSenha);
    EXPECT_EQ(form->edtSenha->maxLength(), 8);
    EXPECT_EQ(form->edtSenha->echoMode(), QLineEdit::Password);
}
