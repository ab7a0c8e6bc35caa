#include <gtest/gtest.h>

#include <QdTelas.h>
#include <QdTesting.h>

#include "DBCtrls.h"
#include "Guard.h"

#include <DBClient.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace tst_DBCtrls_impl {

// The plainest data-aware control: a line edit wired to the link the way the
// screens' edits are.
class TEditDeTeste : public QLineEdit {
public:
    explicit TEditDeTeste(QWidget* Parent) : QLineEdit(Parent) {
        Link.Show = [this](TField*) {
            if (text() != Link.FieldText()) setText(Link.FieldText());
        };
        Link.Write = [this](TField& Field) { Field.SetText(text()); };
        Link.SetControlReadOnly = [this](bool Valor) { setReadOnly(Valor); };
        Link.SelectAll = [this] { selectAll(); };
        QObject::connect(this, &QLineEdit::textEdited, this, [this] { Link.Modified(); });
    }
    TDBControlLink Link{this};
};

class TDBControlLinkTest : public ::testing::Test {
protected:
    TDBControlLinkTest() {
        Clientes.FieldDefs().Add(QStringLiteral("CODIGO"), ftInteger);
        Clientes.FieldDefs().Add(QStringLiteral("NOME"), ftString, 30);
        Clientes.FieldDefs().Add(QStringLiteral("LIMITE"), ftBCD, 2);
        Clientes.CreateDataSet();
        Limite().SetDisplayFormat(QStringLiteral("R$ ,0.00"));
        Limite().SetEditFormat(QStringLiteral("0.00"));
        Clientes.Append();
        Clientes.FieldByName(QStringLiteral("CODIGO")).SetAsInteger(1);
        Nome().SetAsString(QStringLiteral("ANA"));
        Limite().SetAsString(QStringLiteral("1234,5"));
        Clientes.Post();
        Fonte.SetDataSet(&Clientes);

        auto* layout = new QVBoxLayout(&Janela);
        edtNome = new TEditDeTeste(&Janela);
        edtLimite = new TEditDeTeste(&Janela);
        layout->addWidget(edtNome);
        layout->addWidget(edtLimite);
        edtNome->Link.SetDataSource(&Fonte);
        edtNome->Link.SetDataField(QStringLiteral("NOME"));
        edtLimite->Link.SetDataSource(&Fonte);
        edtLimite->Link.SetDataField(QStringLiteral("LIMITE"));
    }
    TField& Nome() { return Clientes.FieldByName(QStringLiteral("NOME")); }
    TField& Limite() { return Clientes.FieldByName(QStringLiteral("LIMITE")); }
    void Focar(QWidget* W) {
        ASSERT_TRUE(QdTeste::Ativar(&Janela));
        W->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), W);
    }
    void Digitar(QWidget* W, const QString& Texto) {
        for (QChar c : Texto) {
            QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(W, &tecla);
        }
    }

    TClientDataSet Clientes;
    TDataSource Fonte;
    QdTeste::TCaixasRoteirizadas Caixas;
    QWidget Janela;
    TEditDeTeste* edtNome{};
    TEditDeTeste* edtLimite{};
};

TEST_F(TDBControlLinkTest, ShowsDisplayTextUnfocusedAndTextFocused) {
    EXPECT_EQ(edtLimite->text(), QStringLiteral("R$ 1.234,50"));
    Focar(edtLimite);
    EXPECT_EQ(edtLimite->text(), QStringLiteral("1234,50"));
    QTest::keyClick(edtLimite, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(edtLimite->text(), QStringLiteral("R$ 1.234,50"));
}

TEST_F(TDBControlLinkTest, TypingEditsTheDataSetAndPostSeesTheTextWhileFocused) {
    Focar(edtNome);
    edtNome->selectAll();
    QTest::keyClicks(edtNome, "MARIA");
    EXPECT_EQ(Clientes.State(), dsEdit);
    EXPECT_EQ(Nome().AsString(), QStringLiteral("ANA"));  // not written until asked

    Clientes.Post();
    EXPECT_EQ(Clientes.State(), dsBrowse);
    EXPECT_EQ(Nome().AsString(), QStringLiteral("MARIA"));
    EXPECT_EQ(QApplication::focusWidget(), edtNome);
}

TEST_F(TDBControlLinkTest, LeavingWritesTheField) {
    Focar(edtLimite);
    edtLimite->selectAll();
    QTest::keyClicks(edtLimite, "99,9");
    QTest::keyClick(edtLimite, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Limite().AsString(), QStringLiteral("99,9"));
    EXPECT_EQ(edtLimite->text(), QStringLiteral("R$ 99,90"));
    EXPECT_EQ(Clientes.State(), dsEdit);
}

TEST_F(TDBControlLinkTest, EscRevertsWhatWasTyped) {
    Focar(edtNome);
    QTest::keyClicks(edtNome, "XYZ");
    QTest::keyClick(edtNome, Qt::Key_Escape);
    EXPECT_EQ(edtNome->text(), QStringLiteral("ANA"));
    EXPECT_FALSE(edtNome->Link.IsModified());
    Clientes.Post();
    EXPECT_EQ(Nome().AsString(), QStringLiteral("ANA"));
}

TEST_F(TDBControlLinkTest, FailedWriteIsShownAndKeepsTheFocus) {
    Nome().OnValidate = [](TField& F) {
        if (F.AsString().contains(u'#')) throw Exception(QStringLiteral("Nome inválido"));
    };
    Focar(edtNome);
    QTest::keyClicks(edtNome, "#");
    QTest::keyClick(edtNome, Qt::Key_Tab);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Nome inválido"));
    EXPECT_EQ(QApplication::focusWidget(), edtNome);
    EXPECT_EQ(edtNome->text(), QStringLiteral("ANA#"));
    EXPECT_EQ(Nome().AsString(), QStringLiteral("ANA"));

    // Post meets the same text, and the same refusal.
    EXPECT_THROW(Clientes.Post(), Exception);
    QTest::keyClick(edtNome, Qt::Key_Backspace);
    QTest::keyClick(edtNome, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), edtLimite);
    EXPECT_EQ(Caixas.Caixas().size(), 1);
}

TEST_F(TDBControlLinkTest, KeysAreRefusedWhileTheFieldCannotChange) {
    struct {
        const char* Caso;
        std::function<void()> Preparar;
        const char* Caixa;
    } const casos[] = {
        {"read-only field", [this] { Nome().SetReadOnly(true); }, ""},
        {"read-only dataset", [this] { Clientes.SetReadOnly(true); }, ""},
        {"read-only link", [this] { edtNome->Link.SetReadOnly(true); }, ""},
        {"AutoEdit off", [this] { Fonte.SetAutoEdit(false); }, ""},
        {"Edit raises",
         [this] { Clientes.BeforeEdit = [](TDataSet&) { throw Exception(QStringLiteral("Registro bloqueado")); }; },
         "Registro bloqueado"},
    };
    Focar(edtNome);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Nome().SetReadOnly(false);
        Clientes.SetReadOnly(false);
        edtNome->Link.SetReadOnly(false);
        Fonte.SetAutoEdit(true);
        Clientes.BeforeEdit = nullptr;
        Caixas.Limpar();
        c.Preparar();

        QTest::keyClicks(edtNome, "X");
        QTest::keyClick(edtNome, Qt::Key_Backspace);
        EXPECT_EQ(edtNome->text(), QStringLiteral("ANA"));
        EXPECT_EQ(Clientes.State(), dsBrowse);
        EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8(c.Caixa));
    }
}

TEST_F(TDBControlLinkTest, CharactersOutsideWindows1252AreRefused) {
    Focar(edtNome);
    edtNome->selectAll();
    Digitar(edtNome, QStringLiteral("é€→ç"));
    EXPECT_EQ(edtNome->text(), QStringLiteral("é€ç"));
}

TEST_F(TDBControlLinkTest, RequiredFieldLeftEmptyTakesTheFocusOnPost) {
    Nome().SetRequired(true);
    Focar(edtLimite);
    Clientes.Append();
    EXPECT_THROW(Clientes.Post(), EDatabaseError);
    EXPECT_EQ(QApplication::focusWidget(), edtNome);
}

TEST(TEditMask, FromDelphiSwapsTheDigitsAndKeepsTheFields) {
    struct {
        const char* Delphi;
        const char* Qt;
        bool SaveLiterals;
    } const casos[] = {
        {"000.000.000-00;0;_", "999.999.999-99;_", false},  // CPF, stored without the dots and dash
        {"!99/99/0000;1;_", "00/00/9999;_", true},
        {">LL-0000", ">AA-9999;_", true},               // no fields: literals stored, '_' blank
        {"(00) 0000-0000;0; ", "(99) 9999-9999; ", false},
        {"\\A0;0", "\\A9;_", false},                   // a Delphi literal that Qt reads as a mask character
        {"<>cc;1", "!xx;_", true},
        {"", "", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Delphi);
        const TEditMask m = TEditMask::FromDelphi(QString::fromLatin1(c.Delphi));
        EXPECT_EQ(m.InputMask(), QString::fromLatin1(c.Qt));
        EXPECT_EQ(m.SaveLiterals(), c.SaveLiterals);
    }
}

TEST(TEditMask, ValueDropsBlanksAndUnsavedLiterals) {
    struct {
        const char* Delphi;
        const char* Mostrado;
        const char* Valor;
    } const casos[] = {
        {"000.000.000-00;0;_", "123.456.789-01", "12345678901"},
        {"000.000.000-00;0;_", "123.45_.___-__", "12345"},
        {"00/00/0000;1;_", "13/12/2026", "13/12/2026"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mostrado);
        EXPECT_EQ(TEditMask::FromDelphi(QString::fromLatin1(c.Delphi)).Value(QString::fromLatin1(c.Mostrado)),
                  QString::fromLatin1(c.Valor));
    }
}

}  // namespace tst_DBCtrls_impl
