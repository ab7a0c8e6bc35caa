// Unit frPeriodo: the date-range frame of report parameters, queries and
// statistics: two date edits, ready-made periods, month back and forth and a
// calendar picker.
#pragma once

#include <Forms.h>
#include <uAppCoreValores.h>

#include <QCalendarWidget>
#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>

class QComboBox;
class QLabel;
class TSpeedButton;
class TztEdit;

// A month calendar with a range selection of at most MaxSelectRange days:
// a click (or a key) picks one day, with Shift held it extends the range
// from the day picked before.
class TCalendarioPeriodo : public QCalendarWidget {
    Q_OBJECT
public:
    explicit TCalendarioPeriodo(QWidget* Parent = nullptr, const QString& Nome = {});
    QDate SelecaoInicio() const { return FInicio; }
    QDate SelecaoFim() const { return FFim; }
    // A range longer than MaxSelectRange days is cut at its end.
    void SetSelecao(const QDate& Inicio, const QDate& Fim);
    int MaxSelectRange() const { return FMaxSelectRange; }

private:
    void SelecaoAlterada();
    void Marcar(const QDate& De, const QDate& Ate);
    void Destacar(const QDate& Inicio, const QDate& Fim, bool Ligado);

    QDate FAncora;
    QDate FInicio;
    QDate FFim;
    int FMaxSelectRange = 365;
};

// The frame's reference counting is a component's: code that holds it as
// IPeriodo never frees it.
class TfmePeriodo : public TFrame, public IPeriodo {
    Q_OBJECT
public:
    using TAlterarEvent = std::function<void(TfmePeriodo* Sender)>;

    explicit TfmePeriodo(QWidget* Owner = nullptr);

    // Null for an empty edit; a date otherwise.
    QVariant GetDataInicial() const override;
    void SetDataInicial(const QVariant& Valor) override;
    QVariant GetDataFinal() const override;
    void SetDataFinal(const QVariant& Valor) override;
    // "Período de 01/12/2026 a 31/12/2026"; an empty edit shows "(?)", as TPeriodo does.
    QString AsString() const override;
    // A detached copy of the dates as shown.
    IPeriodoPtr GetPeriodo() const;

    // Called after every change of either date, also the frame's own.
    TAlterarEvent AoAlterar;

protected:
    QLabel* Label21{};
    QComboBox* cboPeriodo{};
    TztEdit* edtDataIni{};
    TSpeedButton* btnDlgGetData1{};
    TztEdit* edtDataFin{};
    TSpeedButton* btnDlgGetData2{};
    TSpeedButton* btnMesAnterior{};
    TSpeedButton* btnProxMes{};

    void cboPeriodoChange();
    void edtDataChange();
    void btnMesAnteriorClick();
    void btnProxMesClick();
    void btnDlgGetData1Click();
    void btnDlgGetData2Click();
    // Page Up/Down and the arrows move the date of the edit they are typed in.
    bool eventFilter(QObject* Alvo, QEvent* Evento) override;

private:
    void CriarComponentes();
    void MudarMes(int Meses);
    static void SetData(TztEdit* Edit, const QVariant& Valor);
    static QVariant GetData(const TztEdit* Edit);

    bool FSetting = false;  // the frame writes both dates: the list keeps its choice
};
