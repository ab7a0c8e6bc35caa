// Unit uPesquisaComum: the rules the search dialogs share whether their rows
// come from a query (TfrmDlgPesquisa) or are held in memory
// (TfrmDlgCustomPesquisaDataSet): the field keys, which button is the
// default, the keys passed between the search text and the grid, the status
// panels, the remembered search and the grid's layout file. Each dialog holds
// one and points it at its own controls.
#pragma once

#include <Forms.h>

#include <QList>
#include <QString>

#include <functional>

class QComboBox;
class QEvent;
class QKeyEvent;
class QLabel;
class QObject;
class QStatusBar;
class QWidget;
class TztButton;
class TztDBGrid;
class TztEdit;

class TPesquisaComum {
public:
    // "Pesquisas." and the form's name from its fourth character.
    static QString ChaveUltimaPesquisa(const QObject& Form);
    // The form's name without its first six characters, ".col", in the current folder.
    static QString ArquivoColunas(const QObject& Form);

    // Takes the controls and the steps, puts three status panels (130, 120
    // and the rest) at the foot of Dialogo and has Dialogo watch the text's
    // and the grid's events (its eventFilter calls FiltrarEvento).
    QStatusBar* Montar(QWidget* Dialogo, QComboBox* Campo, TztEdit* Texto, TztButton* Pesquisar, TztButton* Ok,
                       TztDBGrid* Grade, std::function<void()> CampoAlterado, std::function<bool()> TemLinhas);
    const QList<QLabel*>& Paineis() const { return FPaineis; }
    // One more panel after the others (a dialog with a status of its own).
    QLabel* AdicionarPainel(int Largura);
    // Into panel Indice, or every panel for -1; painted at once.
    void SetTextoStatus(int Indice, const QString& Texto);
    QString TextoStatus(int Indice) const;
    void MostrarAguarde();
    void MostrarQuantidade(const QString& Quantidade);

    // FormCreate: the layout file when there is one; no status texts.
    void AoCriar(const QObject& Form);
    // FormShow, after the last search is back: the field keys' hint, the
    // text focused and selected.
    void AoMostrar();

    // F2 to F8 with no modifier pick the field at positions 0 to 6; true when taken.
    bool TeclaDeCampo(Word Key, TShiftState Shift);

    void TextoAlterado();
    void TextoEntrou();
    void GradeEntrou();
    void GradeSaiu();
    void AposPesquisar();
    // Ok and the grid's double click: only with rows.
    bool PodeConfirmar() const { return FTemLinhas && FTemLinhas(); }

    // Up, Down, Page Up and Page Down in the text go on to the grid.
    bool LevarTeclaAGrade(int Tecla, Qt::KeyboardModifiers Modificadores);
    // A printable character typed in the grid starts a new search text.
    bool DigitarNoTexto(const QKeyEvent& Tecla);
    // The text's and the grid's keys and the grid's focus; true when taken.
    bool FiltrarEvento(QObject* Objeto, QEvent* Evento);

    void CarregarUltimaPesquisa(const QString& Chave);
    void SalvarUltimaPesquisa(const QString& Chave) const;

private:
    // The dialog's controls and steps; the dialog owns them and outlives this.
    QComboBox* FCampo{};
    TztEdit* FTexto{};
    TztButton* FPesquisar{};
    TztButton* FOk{};
    TztDBGrid* FGrade{};
    std::function<void()> FCampoAlterado;  // virtual in the dialog
    std::function<bool()> FTemLinhas;
    QStatusBar* FBarra{};
    QList<QLabel*> FPaineis;
};
