/*
 * Tests a period frame made of two date edits, a list of ready-made periods, month buttons and a
 * calendar dialog, and then the calendar widget on its own. The fixture finds the frame's parts by
 * object name and compares both dates as one string. The expected dates count from a test clock
 * that stands at 13/12/2026 until Hoje moves it. The start and end dates and the list selection
 * influence one another, so many tests set the dates first, act, and then check both the dates and
 * the selection.
 */
#include <frPeriodo.h>

#include <CustomEdit.h>
#include <DateUtils.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <ztButton.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QSignalBlocker>
#include <QTest>

namespace tst_frPeriodo_impl {

// A frame with its parts reachable by name, the dates as "dd/mm/yyyy-dd/mm/yyyy".
class TfmePeriodoTest : public ::testing::Test {
protected:
    TfmePeriodo Frame;
    QComboBox* Lista() { return Frame.findChild<QComboBox*>(QStringLiteral("cboPeriodo")); }
    TztEdit* Edit(const char* Nome) { return Frame.findChild<TztEdit*>(QString::fromLatin1(Nome)); }
    TSpeedButton* Botao(const char* Nome) { return Frame.findChild<TSpeedButton*>(QString::fromLatin1(Nome)); }
    static QString Data(const QVariant& V) {
        // An empty date is spelled "Null", so that a cleared edit shows up in the compared string
        // and cannot pass for a date.
        return VarIsClear(V) ? QStringLiteral("Null") : FormatDateTime(QStringLiteral("dd/mm/yyyy"), VarToDateTime(V));
    }
    QString Datas() { return Data(Frame.GetDataInicial()) + u'-' + Data(Frame.GetDataFinal()); }
    // The fraction is the time of day: 0.4375 of 24 hours is 10:30, so the frame must cope with a
    // clock that is not at midnight. The frame already exists when this runs, so its starting
    // dates are not affected, only periods chosen later.
    void Hoje(Word Ano, Word Mes, Word Dia) { QdTeste::Relogio().Definir(EncodeDate(Ano, Mes, Dia) + 0.4375); }
    void Datas(Word A1, Word M1, Word D1, Word A2, Word M2, Word D2) {
        Frame.SetDataInicial(QVariant::fromValue(EncodeDate(A1, M1, D1)));
        Frame.SetDataFinal(QVariant::fromValue(EncodeDate(A2, M2, D2)));
    }
};

}  // namespace tst_frPeriodo_impl

using namespace tst_frPeriodo_impl;

TEST_F(TfmePeriodoTest, StartsWithTodayInBothDatesAndNothingChosen) {
    // Expected without a call to Hoje, so this is the test clock's own date as read when the frame
    // was built.
    EXPECT_EQ(Datas(), QStringLiteral("13/12/2026-13/12/2026"));
    EXPECT_EQ(Lista()->currentIndex(), -1);
    EXPECT_EQ(Lista()->count(), 10);
}

TEST_F(TfmePeriodoTest, ReadyMadePeriodsCountFromToday) {
    // In list order, index 0 to 9. The 15-day periods count from the 13th: 15 days on is 28/12,
    // and 15 days back is 28/11, as 13 days reach 30/11 and two more reach the 28th.
    const char* const esperados[] = {
        "13/12/2026-13/12/2026",  // Hoje
        "01/12/2026-31/12/2026",  // Este Mês
        "01/01/2027-31/01/2027",  // Próximo Mês
        "13/12/2026-28/12/2026",  // Próximos 15 dias
        "01/12/2026-13/12/2026",  // Desde o início do mês até agora
        "01/11/2026-30/11/2026",  // Mês Anterior
        "13/12/2026-31/12/2026",  // De agora até o final do mês
        "28/11/2026-13/12/2026",  // Ultimos 15 dias
        "01/01/2026-13/12/2026",  // Desde o início do ano até agora
        "13/12/2026-31/12/2026",  // De agora até o final do ano
    };
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(Lista()->itemText(i).toStdString());
        // Puts both dates far from any expected result, so an item that writes just one of them is
        // noticed.
        Datas(2020, 5, 5, 2020, 5, 6);
        Lista()->setCurrentIndex(i);
        EXPECT_EQ(Datas(), QString::fromLatin1(esperados[i]));
        EXPECT_EQ(Lista()->currentIndex(), i) << "choosing an item keeps it selected";
    }
}

TEST_F(TfmePeriodoTest, MonthPeriodsClampToTheMonthsLength) {
    struct {
        Word Ano, Mes, Dia;
        int Indice;
        const char* Esperado;
    } const casos[] = {
        {2027, 3, 31, 5, "01/02/2027-28/02/2027"},  // Mês Anterior on 31 March
        {2028, 3, 31, 5, "01/02/2028-29/02/2028"},  // leap year
        {2027, 1, 31, 2, "01/02/2027-28/02/2027"},  // Próximo Mês on 31 January
        {2026, 12, 31, 2, "01/01/2027-31/01/2027"},  // across the year
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Esperado);
        Hoje(c.Ano, c.Mes, c.Dia);
        // The first two cases choose the same index, and a combo box signals nothing when the
        // index does not change, so the selection is cleared in between.
        Lista()->setCurrentIndex(-1);
        Lista()->setCurrentIndex(c.Indice);
        EXPECT_EQ(Datas(), QString::fromLatin1(c.Esperado));
    }
}

TEST_F(TfmePeriodoTest, MonthButtonsMoveToTheWholeMonthBeforeOrAfterTheStart) {
    struct {
        const char* Botao;
        const char* Esperado;
    } const casos[] = {{"btnMesAnterior", "01/12/2026-31/12/2026"}, {"btnProxMes", "01/02/2027-28/02/2027"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Botao);
        // The month is counted from the start date alone: from 31/01/2027 the buttons give
        // December 2026 and February 2027, and the end in March plays no part.
        Datas(2027, 1, 31, 2027, 3, 10);
        {
            // With signals blocked, selecting the item does not make the frame rewrite the dates.
            // The block ends with this scope, so the click below works with signals on again.
            const QSignalBlocker semDatas(Lista());   // a selection to see cleared, the dates kept
            Lista()->setCurrentIndex(1);
        }
        Botao(c.Botao)->Click();
        EXPECT_EQ(Datas(), QString::fromLatin1(c.Esperado));
        EXPECT_EQ(Lista()->currentIndex(), -1);
    }
}

TEST_F(TfmePeriodoTest, TypingClearsTheChosenPeriodAndEveryChangeNotifies) {
    int avisos = 0;
    Frame.AoAlterar = [&](TfmePeriodo* Sender) {
        EXPECT_EQ(Sender, &Frame);
        ++avisos;
    };
    Lista()->setCurrentIndex(1);
    // Choosing "Este Mês" writes two dates and so notifies twice; the single keystroke further
    // down adds the third.
    EXPECT_EQ(avisos, 2) << "the frame's own writes notify too";
    ASSERT_EQ(Lista()->currentIndex(), 1);

    QTest::keyClick(Edit("edtDataIni"), Qt::Key_Backspace);

    EXPECT_EQ(Lista()->currentIndex(), -1);
    EXPECT_EQ(avisos, 3);
}

TEST_F(TfmePeriodoTest, KeysMoveTheDateOfTheirEditOnly) {
    struct {
        const char* Edit;
        Qt::Key Tecla;
        const char* Esperado;
    } const casos[] = {
        {"edtDataIni", Qt::Key_PageUp, "11/12/2026-20/12/2026"},
        {"edtDataIni", Qt::Key_PageDown, "21/11/2026-20/12/2026"},
        {"edtDataIni", Qt::Key_Up, "02/12/2026-20/12/2026"},
        {"edtDataIni", Qt::Key_Down, "30/11/2026-20/12/2026"},
        {"edtDataFin", Qt::Key_PageUp, "01/12/2026-30/12/2026"},
        {"edtDataFin", Qt::Key_Down, "01/12/2026-19/12/2026"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Esperado);
        Datas(2026, 12, 1, 2026, 12, 20);
        QTest::keyClick(Edit(c.Edit), c.Tecla);
        EXPECT_EQ(Datas(), QString::fromLatin1(c.Esperado));
    }
}

TEST_F(TfmePeriodoTest, CalendarPickerChangesWhatTheButtonAndTheSelectionCallFor) {
    struct {
        const char* Caso;
        const char* Botao;
        int Dias;  // selected days from 05/12/2026
        int Resultado;
        const char* Esperado;
    } const casos[] = {
        {"start, one day", "btnDlgGetData1", 1, mrOk, "05/12/2026-20/12/2026"},
        {"start, a range", "btnDlgGetData1", 3, mrOk, "05/12/2026-07/12/2026"},
        {"end, one day", "btnDlgGetData2", 1, mrOk, "01/12/2026-05/12/2026"},
        {"end, a range", "btnDlgGetData2", 3, mrOk, "05/12/2026-07/12/2026"},
        {"cancelled", "btnDlgGetData1", 3, mrCancel, "01/12/2026-20/12/2026"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Datas(2026, 12, 1, 2026, 12, 20);
        QdTeste::TModalRoteirizado modal;
        modal.Esperar([&](TForm& Form) {
            EXPECT_EQ(Form.Caption(), QStringLiteral("Escolha a data"));
            auto* calendario = Form.findChild<TCalendarioPeriodo*>(QStringLiteral("MonthCalendar1"));
            EXPECT_EQ(calendario->SelecaoInicio(), QDate(2026, 12, 13)) << "starts on today";
            // The first selected day counts too, so the end is day 4 plus Dias: 1 gives the 5th
            // and 3 gives the 7th.
            calendario->SetSelecao(QDate(2026, 12, 5), QDate(2026, 12, 4 + c.Dias));
            return c.Resultado;
        });
        Botao(c.Botao)->Click();
        EXPECT_EQ(Datas(), QString::fromLatin1(c.Esperado));
    }
}

TEST_F(TfmePeriodoTest, CalendarShiftExtendsTheRangeFromTheDayPickedBefore) {
    TCalendarioPeriodo calendario;
    calendario.SetSelecao(QDate(2026, 12, 13), QDate(2026, 12, 13));
    ASSERT_TRUE(QdTeste::Ativar(&calendario));
    // The day grid inside the calendar handles the keys, so it is the widget that needs the focus.
    QWidget* dias = calendario.findChild<QAbstractItemView*>();
    dias->setFocus();
    // Through the window, so the application sees Shift held as a user's key would.
    QTest::keyClick(calendario.windowHandle(), Qt::Key_Right, Qt::ShiftModifier);
    // The second step shows that the start is kept: from the 13th, two Shift+Right presses reach
    // the 15th with the 13th still the first day.
    QTest::keyClick(calendario.windowHandle(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(calendario.SelecaoInicio(), QDate(2026, 12, 13));
    EXPECT_EQ(calendario.SelecaoFim(), QDate(2026, 12, 15));

    // Without Shift the selection falls back to one day, one step after the last day reached: the
    // 16th.
    QTest::keyClick(calendario.windowHandle(), Qt::Key_Right);
    EXPECT_EQ(calendario.SelecaoInicio(), QDate(2026, 12, 16));
    EXPECT_EQ(calendario.SelecaoFim(), QDate(2026, 12, 16));
}

TEST_F(TfmePeriodoTest, CalendarSelectionIsAtMost365Days) {
    TCalendarioPeriodo calendario;
    // Eighteen months are asked for. The start is kept and the end cut, since 1 January to 31
    // December 2026 is 365 days counting both ends.
    calendario.SetSelecao(QDate(2026, 1, 1), QDate(2027, 6, 30));
    EXPECT_EQ(calendario.SelecaoInicio(), QDate(2026, 1, 1));
    EXPECT_EQ(calendario.SelecaoFim(), QDate(2026, 12, 31));
}

TEST_F(TfmePeriodoTest, AsStringAndGetPeriodoShowTheDatesAndAnEmptyEditAsOpen) {
    Datas(2027, 2, 1, 2027, 2, 28);
    EXPECT_EQ(Edit("edtDataIni")->Text(), QStringLiteral("01/02/2027"));
    EXPECT_EQ(Frame.AsString(), QStringLiteral("Período de 01/02/2027 a 28/02/2027"));
    IPeriodoPtr copia = Frame.GetPeriodo();

    // Clearing the start after GetPeriodo has returned shows that the copy keeps 01/02/2027 while
    // the frame goes on to Null.
    Frame.SetDataInicial(Null());

    EXPECT_EQ(Edit("edtDataIni")->Text(), QString());
    EXPECT_EQ(Datas(), QStringLiteral("Null-28/02/2027"));
    EXPECT_EQ(Frame.AsString(), QStringLiteral("Período de (?) a 28/02/2027"));
    EXPECT_EQ(Data(copia->GetDataInicial()), QStringLiteral("01/02/2027")) << "the copy is detached";
    EXPECT_TRUE(VarIsNull(Frame.GetPeriodo()->GetDataInicial()));
}
