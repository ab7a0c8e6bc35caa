#include <CustomEdit.h>

#include <QdTelas.h>
#include <QdTesting.h>

#include <Guard.h>
#include <SysUtils.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>
#include <string>

namespace {

// QTest::keyClicks knows ASCII only; the accented letters go with their Latin-1 key code.
void Digitar(QWidget* W, const QString& Texto) {
    for (QChar c : Texto) {
        if (c.unicode() < 128)
            QTest::keyClick(W, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, W, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}

// A window with the edit under test and a second edit to move the focus to.
class EdicaoTipada : public ::testing::Test {
protected:
    void SetUp() override {
        janela = std::make_unique<QWidget>();
        janela->resize(300, 120);
        edit = new TztEdit(janela.get(), QStringLiteral("edtValor"));
        edit->setGeometry(10, 10, 120, 22);
        outro = new TztEdit(janela.get(), QStringLiteral("edtOutro"));
        outro->setGeometry(10, 50, 120, 22);
        ASSERT_TRUE(QdTeste::Ativar(janela.get()));
    }
    void Entrar() {
        edit->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(edit->hasFocus());
    }
    void Sair() { outro->setFocus(Qt::TabFocusReason); }
    // Focused with Texto typed in already, the caret at its end.
    void Digitado(const QString& Texto) {
        Entrar();
        edit->setText(Texto);
        edit->setCursorPosition(int(Texto.size()));
    }

    std::unique_ptr<QWidget> janela;
    TztEdit* edit{};
    TztEdit* outro{};
};

TEST_F(EdicaoTipada, DisplayFormWhenUnfocusedEditingFormWhenFocused) {
    struct Caso {
        TEditType Estilo;
        int Casas;
        bool Simbolo;
        const char* Texto;
        const char* Exibido;
        const char* Editado;
        double Valor;
    };
    const Caso casos[] = {
        {esCurrency, 2, true, "1234,5", "R$ 1.234,50", "1234,50", 1234.5},
        {esCurrency, 2, false, "1234,5", "1.234,50", "1234,50", 1234.5},
        {esPercentage, 2, true, "12,5", "12,50%", "12,50", 0.125},
        {esPercentage, 1, false, "7", "7,0", "7,0", 0.07},
        {esInteger, 6, true, "42", "000042", "42", 42},
        {esInteger, 0, true, "-3", "-3", "-3", -3},
        {esFloat, 2, true, "3,5", "3,5", "3,5", 3.5},
        {esFloat, 2, true, "3,456", "3,46", "3,46", 3.46},
        {esGeneral, 2, true, "abc", "abc", "abc", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Texto);
        Sair();
        edit->SetEditStyle(c.Estilo);
        edit->SetDecimalPlaces(c.Casas);
        edit->SetDisplaySymbol(c.Simbolo);
        edit->setText(QString::fromUtf8(c.Texto));
        edit->UpdateDisplay();
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.Exibido));
        Entrar();
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.Editado));
        EXPECT_EQ(edit->selectedText(), edit->text());  // auto-select
        EXPECT_DOUBLE_EQ(edit->AsFloat(), c.Valor);
        Sair();
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.Exibido));
    }
}

TEST(TztCustomEdit, TextToFloatNeverRaises) {
    struct Caso {
        TEditType Estilo;
        const char* Texto;
        double Valor;
    };
    const Caso casos[] = {
        {esFloat, "1,5,7", 1.5},
        {esInteger, "12,7", 12},
        {esFloat, "", 0},
        {esFloat, "-", 0},
        {esFloat, "(15)", -15},
        {esFloat, "15-", -15},
        {esFloat, "(15", 15},
        {esCurrency, "R$ 1.234,50", 1234.5},
        {esFloat, "abc", 0},
        {esFloat, ",", 0},
        {esPercentage, "12,5%", 12.5},
    };
    TztEdit edit;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Texto);
        edit.SetEditStyle(c.Estilo);
        EXPECT_DOUBLE_EQ(edit.TextToFloat(QString::fromUtf8(c.Texto)), c.Valor);
    }
}

TEST_F(EdicaoTipada, KeyFilterByStyle) {
    struct Caso {
        TEditType Estilo;
        int Casas;
        TFilterEditOptions Opcoes;
        const char* Aceitos;
        const char* Antes;
        const char* Teclas;
        const char* Depois;
    };
    const TFilterEditOptions todas = foAlpha | foNumeric | foChar;
    const Caso casos[] = {
        {esInteger, 0, todas, "", "", "12a,3", "123"},
        {esFloat, 2, todas, "", "", "12,345", "12,34"},  // a third decimal is refused
        {esFloat, 2, todas, "", "", "1.5", "1,5"},       // the thousands key is a comma
        {esFloat, 2, todas, "", "12,34", ",9", "12,9"},  // a second comma selects the decimals
        {esFloat, 2, todas, "", "12,34", ".", "12,34"},
        {esCurrency, 2, todas, "", "", "R$5x(", "R5("},
        {esPercentage, 2, todas, "", "", "12,5%a", "12,5%"},
        {esDateTime, 0, todas, "", "", "15/12a 10:30", "15/12/10:30"},  // the month's separator, as a mask
        {esBarCode, 0, todas, "", "", "789-12a,", "789-12"},
        {esGeneral, 0, foNumeric, "", "", "ab12!", "12"},
        {esGeneral, 0, foAlpha, "-", "", "ab-1 ç!", "ab- ç"},
        {esGeneral, 0, foChar | foNumeric, "", "", "a1! ", "1!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Teclas);
        Sair();
        edit->setText({});
        edit->SetEditStyle(c.Estilo);
        edit->SetDecimalPlaces(c.Casas);
        edit->SetOptions(c.Opcoes);
        edit->SetAcceptChars(QString::fromUtf8(c.Aceitos));
        Digitado(QString::fromUtf8(c.Antes));
        Digitar(edit, QString::fromUtf8(c.Teclas));
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.Depois));
    }
}

TEST_F(EdicaoTipada, BackspaceIsAlwaysAccepted) {
    edit->SetEditStyle(esFloat);
    edit->SetDecimalPlaces(2);
    Digitado(QStringLiteral("12,34"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
}

// A widget that counts the Enter keys its children leave to it (the dialog's).
class Receptor : public QWidget {
public:
    int Teclas = 0;

protected:
    void keyPressEvent(QKeyEvent* Evento) override {
        if (Evento->key() == Qt::Key_Return) ++Teclas;
        Evento->accept();
    }
};

TEST(TztCustomEdit, EnterKeepsItsDialogMeaningExceptForBarCodes) {
    struct Caso {
        TEditType Estilo;
        Qt::KeyboardModifiers Modificadores;
        int RetornosDoEdit;  // returnPressed: the edit itself took the Enter
        int TeclasDoPai;     // the Enter went on to the dialog
    };
    const Caso casos[] = {
        {esGeneral, Qt::NoModifier, 0, 1},      {esInteger, Qt::NoModifier, 0, 1},
        {esDateTime, Qt::NoModifier, 0, 1},     {esBarCode, Qt::NoModifier, 1, 1},
        {esGeneral, Qt::ControlModifier, 0, 0}, {esBarCode, Qt::ControlModifier, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "style " << c.Estilo << " modifiers " << int(c.Modificadores));
        Receptor pai;
        auto* edit = new TztEdit(&pai, QStringLiteral("edtCodigo"));
        edit->SetEditStyle(c.Estilo);
        edit->setText(QStringLiteral("123"));
        QSignalSpy retornos(edit, &QLineEdit::returnPressed);
        QTest::keyClick(edit, Qt::Key_Return, c.Modificadores);
        EXPECT_EQ(retornos.count(), c.RetornosDoEdit);
        EXPECT_EQ(pai.Teclas, c.TeclasDoPai);
        EXPECT_EQ(edit->text(), QStringLiteral("123"));
    }
}

TEST_F(EdicaoTipada, BareDayIsCompletedWithTheCurrentMonthOnExit) {
    // The pinned clock is in December 2026.
    struct Caso {
        const char* Digitado;
        const char* Exibido;
    };
    const Caso casos[] = {
        {"15", "15/12/2026"}, {"7", "07/12/2026"}, {"3/2", "03/02/2026"}, {"", ""}, {"99/99", "99/99"}};
    edit->SetEditStyle(esDateTime);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Digitado);
        Digitado(QString::fromUtf8(c.Digitado));
        Sair();
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.Exibido));
    }
}

// A date is typed over as a masked field takes it: wherever the caret is
// put with the mouse, the digits replace the date's, past its separators.
TEST_F(EdicaoTipada, ADateIsTypedOverAsInAMaskedField) {
    struct Caso {
        const char* Antes;
        int Cursor;  // -1: all selected
        const char* Teclas;
        const char* Depois;
    };
    const Caso casos[] = {
        {"18/12/2026", 0, "01112026", "01/11/2026"},  {"18/12/2026", 0, "01/11/2026", "01/11/2026"},
        {"18/12/2026", 3, "05", "18/05/2026"},        {"18/12/2026", 2, "05", "18/05/2026"},
        {"18/12/2026", -1, "01112026", "01/11/2026"}, {"", 0, "01112026", "01/11/2026"},
        {"18/12/2026", 6, "2027", "18/12/2027"},
    };
    edit->SetEditStyle(esDateTime);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.Antes) + " @" + std::to_string(c.Cursor) + " " + c.Teclas);
        Digitado(QString::fromUtf8(c.Antes));
        if (c.Cursor < 0)
            edit->selectAll();
        else
            edit->setCursorPosition(c.Cursor);
        Digitar(edit, QString::fromUtf8(c.Teclas));
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.Depois));
        Sair();
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.Depois));
    }
}

// What no date reads as reaches the user in Portuguese with the field's label.
TEST_F(EdicaoTipada, ATextThatIsNoDateIsRefusedNamingTheLabelledField) {
    auto* rotulo = new QLabel(QStringLiteral("Data de &Pagamento:"), janela.get());
    rotulo->setBuddy(edit);
    edit->SetEditStyle(esDateTime);
    for (const char* texto : {"0111202618/12/2026", "01112026/12", "31/02/2026"}) {
        SCOPED_TRACE(texto);
        edit->setText(QString::fromLatin1(texto));
        EXPECT_TRUE(QdTeste::Lanca<EConvertError>(
            [&] { (void)edit->AsDateTime(); },
            QString::fromUtf8("\"%1\" não é uma data válida para o campo \"Data de Pagamento\"")
                .arg(QLatin1String(texto))));
    }
}

TEST_F(EdicaoTipada, EmptyNumberStaysEmptyOnExit) {
    edit->SetEditStyle(esCurrency);
    Entrar();
    edit->clear();
    Sair();
    EXPECT_EQ(edit->text(), QString());
}

TEST_F(EdicaoTipada, ProperCaseOnExitWhenAsked) {
    edit->SetOptions(foAlpha | foNumeric | foChar | foCaptalizeFirst);
    Digitado(QStringLiteral("maria das dores"));
    Sair();
    EXPECT_EQ(edit->text(), QStringLiteral("Maria Das Dores"));
}

TEST_F(EdicaoTipada, InvalidDateInTheExitHandlerShowsDataInvalidaAndKeepsTheFocus) {
    QdTeste::TCaixasRoteirizadas caixas;
    edit->SetEditStyle(esDateTime);
    int saidas = 0;
    Ligar(edit, &TztEdit::Exit, janela.get(), [&] {
        ++saidas;
        (void)edit->AsDateTime();
    });
    Digitado(QStringLiteral("31/02/2026"));
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(saidas, 1);
    EXPECT_EQ(caixas.Caixas(), (QList<QdTeste::TCaixa>{{"Data inválida", "Erro", MB_OK | MB_ICONERROR}}));
    EXPECT_EQ(QApplication::focusWidget(), edit);

    // Fixed, the exit goes through.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("28/02/2026"));
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(saidas, 2);
    EXPECT_EQ(QApplication::focusWidget(), outro);
    EXPECT_EQ(caixas.Caixas().size(), 1);
}

TEST_F(EdicaoTipada, OtherErrorOfTheExitHandlerIsShownAndKeepsTheFocus) {
    QdTeste::TCaixasRoteirizadas caixas;
    edit->SetEditStyle(esCurrency);
    Ligar(edit, &TztEdit::Exit, janela.get(), [] { throw Exception(QStringLiteral("Código inexistente")); });
    Digitado(QStringLiteral("1234,5"));
    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_EQ(caixas.Caixas().size(), 1);
    EXPECT_EQ(caixas.Ultima().Texto, QStringLiteral("Código inexistente"));
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(edit->text(), QStringLiteral("1234,50"));  // back in the editing form
}

TEST_F(EdicaoTipada, EnterAndExitRunOncePerVisit) {
    Sair();
    QSignalSpy entradas(edit, &TztEdit::Enter);
    QSignalSpy saidas(edit, &TztEdit::Exit);
    Entrar();
    // The window losing and regaining activation is no visit.
    QWidget outraJanela;
    ASSERT_TRUE(QdTeste::Ativar(&outraJanela));
    ASSERT_TRUE(QdTeste::Ativar(janela.get()));
    EXPECT_EQ(entradas.count(), 1);
    EXPECT_EQ(saidas.count(), 0);
    Sair();
    EXPECT_EQ(saidas.count(), 1);
}

// An amount typed into an edit reaches the rules to the last place: beyond
// fifteen digits a double would already have moved the cents.
TEST(TztCustomEdit, TypedAmountsReadAsCurrencyExactly) {
    struct Caso {
        TEditType Estilo;
        const char* Texto;
        qint64 Unidades;
    };
    const Caso casos[] = {
        {esCurrency, "1234,56", 12345600},
        {esCurrency, "R$ 1.234,56", 12345600},
        {esCurrency, "-0,01", -100},
        {esCurrency, "12345678901234,56", 123456789012345600},
        {esFloat, "3,4567", 34567},
        {esPercentage, "12,5", 1250},
        {esCurrency, "abc", 0},
        {esCurrency, "", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Texto);
        TztEdit edit;
        edit.SetEditStyle(c.Estilo);
        edit.SetDecimalPlaces(4);
        edit.setText(QString::fromUtf8(c.Texto));
        EXPECT_EQ(edit.AsCurrency().Units(), c.Unidades);
    }
}

TEST(TztCustomEdit, TypedValuesWriteTheirText) {
    TztEdit edit;
    edit.SetEditStyle(esCurrency);
    edit.SetAsFloat(1234.567);
    EXPECT_EQ(edit.text(), QStringLiteral("R$ 1.234,57"));
    EXPECT_DOUBLE_EQ(edit.AsFloat(), 1234.57);

    edit.SetEditStyle(esPercentage);
    edit.SetAsFloat(12.5);  // written as it is; reading divides by 100
    EXPECT_EQ(edit.text(), QStringLiteral("12,50%"));
    EXPECT_DOUBLE_EQ(edit.AsFloat(), 0.125);

    edit.SetEditStyle(esInteger);
    edit.SetDecimalPlaces(4);
    edit.SetAsInteger(7);
    EXPECT_EQ(edit.text(), QStringLiteral("0007"));
    EXPECT_EQ(edit.AsInteger(), 7);

    edit.SetEditStyle(esDateTime);
    edit.SetAsDateTime(EncodeDate(2026, 3, 5));
    EXPECT_EQ(edit.text(), QStringLiteral("05/03/2026"));
    EXPECT_EQ(edit.AsDateTime(), EncodeDate(2026, 3, 5));
    edit.setText(QStringLiteral("32/01/2026"));
    EXPECT_TRUE(QdTeste::Lanca<EConvertError>([&] { (void)edit.AsDateTime(); },
                                              QString::fromUtf8("\"32/01/2026\" não é uma data válida")));
    edit.setText(QStringLiteral("   "));
    EXPECT_TRUE(edit.IsEmpty());
}

TEST(TztCustomEdit, StyleChangeSetsAlignmentPlacesAndDateForm) {
    TztEdit edit;
    edit.SetEditStyle(esCurrency);
    EXPECT_EQ(edit.Alignment(), taRightJustify);
    EXPECT_EQ(edit.DecimalPlaces(), 2);
    EXPECT_TRUE(edit.alignment() & Qt::AlignRight);

    TztEdit data;
    data.setText(QStringLiteral("1/2/2026"));
    data.SetEditStyle(esDateTime);
    EXPECT_EQ(data.text(), QStringLiteral("01/02/2026"));
    EXPECT_EQ(data.Alignment(), taLeftJustify);

    TNumEdit numero;
    EXPECT_EQ(numero.EditStyle(), esFloat);
    EXPECT_EQ(numero.Decimals(), 2);
    EXPECT_EQ(numero.Alignment(), taRightJustify);
}

TEST(TztCustomEdit, EditsOfAGroupShareFontColourAndFrame) {
    QWidget pai;
    auto* a = new TztEdit(&pai, QStringLiteral("edtA"));
    auto* b = new TztEdit(&pai, QStringLiteral("edtB"));
    auto* outroGrupo = new TztEdit(&pai, QStringLiteral("edtC"));
    auto* semGrupo = new TztEdit(&pai, QStringLiteral("edtD"));
    a->SetGroupIndex(1);
    b->SetGroupIndex(1);
    outroGrupo->SetGroupIndex(2);

    QFont negrito = a->font();
    negrito.setBold(true);
    a->setFont(negrito);
    a->SetColor(QColor(255, 255, 200));
    a->SetCtl3D(false);
    EXPECT_TRUE(b->font().bold());
    EXPECT_EQ(b->Color(), QColor(255, 255, 200));
    EXPECT_FALSE(b->Ctl3D());
    for (TztEdit* alheio : {outroGrupo, semGrupo}) {
        SCOPED_TRACE(alheio->objectName().toStdString());
        EXPECT_FALSE(alheio->font().bold());
        EXPECT_NE(alheio->Color(), QColor(255, 255, 200));
        EXPECT_TRUE(alheio->Ctl3D());
    }

    // Joining a group hands the newcomer's look to the others at once.
    semGrupo->SetColor(QColor(200, 230, 255));
    semGrupo->SetGroupIndex(1);
    EXPECT_EQ(a->Color(), QColor(200, 230, 255));
    EXPECT_EQ(b->Color(), QColor(200, 230, 255));
    EXPECT_NE(outroGrupo->Color(), QColor(200, 230, 255));
}

TEST(TztCustomLabeledEdit, LabelFollowsTheEdit) {
    struct Caso {
        TLabelPosition Posicao;
        int X, Y;  // from the edit at (100, 50) 120 × 21, spacing 3, label W × H
    };
    QWidget pai;
    pai.resize(400, 200);
    auto* edit = new TztLabeledEdit(&pai, QStringLiteral("edtNome"));
    edit->EditLabel()->SetCaption(QStringLiteral("&Nome"));
    pai.show();  // a hidden widget's moves reach it only when shown
    edit->setGeometry(100, 50, 120, 21);
    const int W = edit->EditLabel()->width(), H = edit->EditLabel()->height();
    ASSERT_GT(W, 0);
    const Caso casos[] = {
        {lpAbove, 100, 50 - H - 3},
        {lpBelow, 100, 50 + 21 + 3},
        {lpLeft, 100 - W - 3, 50 + (21 - H) / 2},
        {lpRight, 100 + 120 + 3, 50 + (21 - H) / 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Posicao);
        edit->SetLabelPosition(c.Posicao);
        EXPECT_EQ(edit->EditLabel()->pos(), QPoint(c.X, c.Y));
    }
    edit->move(10, 60);
    EXPECT_EQ(edit->EditLabel()->pos(), QPoint(10 + 120 + 3, 60 + (21 - H) / 2));
    EXPECT_EQ(edit->EditLabel()->parentWidget(), &pai);
    EXPECT_EQ(edit->EditLabel()->buddy(), edit);

    edit->setEnabled(false);
    edit->hide();
    EXPECT_FALSE(edit->EditLabel()->isEnabled());
    EXPECT_FALSE(edit->EditLabel()->isVisible());
    edit->show();
    EXPECT_TRUE(edit->EditLabel()->isVisible());

    QPointer<QLabel> rotulo = edit->EditLabel();
    delete edit;
    EXPECT_TRUE(rotulo.isNull());
}

}  // namespace
