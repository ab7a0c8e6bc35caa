#include <CustomEdit.h>
#include <ztButton.h>

#include <QdTelas.h>
#include <QdTesting.h>

#include <Forms.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

class FormBotoes : public TForm {
public:
    FormBotoes() : TForm(nullptr) {
        auto* layout = new QVBoxLayout(this);
        edtCodigo = new TztEdit(this, QStringLiteral("edtCodigo"));
        btnOk = new TztButton(this, QStringLiteral("btnOk"));
        btnOk->SetCaption(QStringLiteral("&OK"));
        btnOk->SetModalResult(mrOk);
        btnOk->SetDefault(true);
        btnCancela = new TztButton(this, QStringLiteral("btnCancela"));
        btnCancela->SetCaption(QStringLiteral("Cancelar"));
        btnCancela->SetCancel(true);
        layout->addWidget(edtCodigo);
        layout->addWidget(btnOk);
        layout->addWidget(btnCancela);
    }
    TztEdit* edtCodigo;
    TztButton* btnOk;
    TztButton* btnCancela;
};

class BotaoNoForm : public ::testing::Test {
protected:
    void SetUp() override {
        form.reset(TForm::Create<FormBotoes>());
        ASSERT_TRUE(QdTeste::Ativar(form.get()));
        form->edtCodigo->setFocus();
    }
    TFormPtr<FormBotoes> form;
};

TEST_F(BotaoNoForm, ClickGivesTheFormItsModalResult) {
    QSignalSpy cliques(form->btnOk, &QAbstractButton::clicked);
    QTest::mouseClick(form->btnOk, Qt::LeftButton);
    EXPECT_EQ(cliques.count(), 1);
    EXPECT_EQ(form->ModalResult(), mrOk);
}

TEST_F(BotaoNoForm, NoClickWhileAControlRefusesToGiveUpTheFocus) {
    QdTeste::TCaixasRoteirizadas caixas;
    Ligar(form->edtCodigo, &TztEdit::Exit, form.get(),
          [] { throw Exception(QStringLiteral("Registro não encontrado")); });
    QSignalSpy cliques(form->btnOk, &QAbstractButton::clicked);
    QTest::mouseClick(form->btnOk, Qt::LeftButton);
    EXPECT_EQ(cliques.count(), 0);
    EXPECT_EQ(form->ModalResult(), mrNone);
    EXPECT_EQ(QApplication::focusWidget(), form->edtCodigo);
    EXPECT_EQ(caixas.Ultima().Texto, QStringLiteral("Registro não encontrado"));
}

TEST_F(BotaoNoForm, DialogKeysReachTheDefaultAndCancelButtons) {
    struct Caso {
        Qt::Key Tecla;
        Qt::KeyboardModifiers Modificadores;
        int CliquesOk, CliquesCancela;
    };
    const Caso casos[] = {
        {Qt::Key_Return, Qt::NoModifier, 1, 0},    {Qt::Key_Escape, Qt::NoModifier, 0, 1},
        {Qt::Key_Escape, Qt::ShiftModifier, 0, 0}, {Qt::Key_Escape, Qt::ControlModifier, 0, 0},
        {Qt::Key_O, Qt::AltModifier, 1, 0},  // the accelerator of "&OK"
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << c.Tecla << " " << int(c.Modificadores));
        QSignalSpy ok(form->btnOk, &QAbstractButton::clicked);
        QSignalSpy cancela(form->btnCancela, &QAbstractButton::clicked);
        form->edtCodigo->setFocus();
        QTest::keyClick(form->edtCodigo, c.Tecla, c.Modificadores);
        EXPECT_EQ(ok.count(), c.CliquesOk);
        EXPECT_EQ(cancela.count(), c.CliquesCancela);
    }
}

TEST(TztButton, FrameShowsTheDefaultButton) {
    struct Caso {
        bool Default;
        bool Habilitado;
        QColor Moldura;
        QColor Face;  // just inside the frame, left of the caption
    };
    const Caso casos[] = {
        {true, true, QColor(255, 60, 0), QColor(253, 253, 253)},
        {false, true, QColor(0, 60, 116), QColor(253, 253, 253)},
        {false, false, QColor(196, 195, 191), QColor(241, 241, 237)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "default " << c.Default << " enabled " << c.Habilitado);
        TztButton botao(nullptr, QStringLiteral("btnOk"));
        ASSERT_EQ(botao.size(), QSize(75, 25));
        botao.SetCaption(QStringLiteral("OK"));
        botao.SetDefault(c.Default);
        botao.setEnabled(c.Habilitado);
        const QImage img = botao.grab().toImage();
        EXPECT_EQ(img.pixelColor(37, 1), c.Moldura);
        EXPECT_EQ(img.pixelColor(6, 5), c.Face);
    }
}

}  // namespace
