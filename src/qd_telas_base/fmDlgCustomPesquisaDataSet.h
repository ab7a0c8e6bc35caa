// Unit fmDlgCustomPesquisaDataSet: the search dialog whose rows are loaded
// into memory (a provider feeds a client dataset), so a click on a title
// orders the rows through client-dataset indexes without a new query. It keeps
// the conventions of the query-based search dialogs: F2–F8 pick the field,
// the last search is remembered per dialog, Ok needs rows.
#pragma once

#include "fmDlgOkCancelHelpApp.h"
#include "uPesquisaComum.h"

#include <DBClient.h>
#include <Provider.h>
#include <dmConnection.h>
#include <ztIBQuery.h>

class QCheckBox;
class QComboBox;
class QLabel;
class QStatusBar;
class TColumn;
class TDBEdit;
class TztDBGrid;
class TztEdit;

class TfrmDlgCustomPesquisaDataSet : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgCustomPesquisaDataSet(QWidget* Owner = nullptr);
    ~TfrmDlgCustomPesquisaDataSet() override;

    QLabel* Label1{};
    QComboBox* cboCampo{};
    QLabel* Label2{};
    TztEdit* edtWhat{};
    TztButton* btnPesquisar{};
    QCheckBox* chkContarRegistros{};
    TDBEdit* edtCodigo{};
    TDBEdit* edtDescricao{};
    TztDBGrid* dbgDados{};
    QStatusBar* StatusBar1{};

    // The dialog's own read-only snapshot; declared before the query using it.
    IConnectionSessionPtr FSessao;
    TztIBQuery qryDados;
    TDataSetProvider dspDados{qryDados};
    TClientDataSet cdsDados;
    TDataSource DSDados;

    // The ORDER BY of the search; descendants usually set it in MontarSQL.
    QString OrdemAtual;

    // Panel Indice (every panel for -1), repainted at once.
    void SetTextoStatus(int Indice, const QString& Texto);
    QString TextoStatus(int Indice) const;
    // "Pesquisas.<the form's name from its fourth character>".
    QString ChaveUltimaPesquisa() const;
    // The grid's layout file: the form's name without its first six characters, ".col".
    QString ArquivoColunas() const;
    void OrdenarPorColuna(TColumn& Column);

    void FormKeyDown(Word& Key, TShiftState Shift) override;
    void cboCampoChange();
    void edtWhatChange();
    void edtWhatEnter();
    void btnPesquisarClick();
    void btnOkClick();
    void cdsDadosBeforeOpen();
    void dbgDadosDblClick();
    void dbgDadosEnter();
    void dbgDadosExit();
    void dbgDadosTitleClick(TColumn& Column);
    // For descendants whose grid is named dbgResultados.
    void dbgResultadosDblClick() { dbgDadosDblClick(); }
    void dbgResultadosEnter() { dbgDadosEnter(); }
    void dbgResultadosExit() { dbgDadosExit(); }
    void dbgResultadosTitleClick(TColumn& Column) { OrdenarPorColuna(Column); }

protected:
    // A descendant shows its message and aborts silently to refuse the search.
    virtual void ValidarPesquisa() {}
    // Descendants set the search text's length, characters and style for the field.
    virtual void CampoAlterado() {}
    virtual void AposPesquisar();
    virtual void ExecutarPesquisa();
    virtual void CarregarUltimaPesquisa();
    virtual void SalvarUltimaPesquisa();
    // Descendants fill qryDados's parts (the typed text as a bound parameter).
    virtual void MontarSQL() {}

    void FormCreate() override;
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void CriarComponentes();
    bool TemLinhas() const { return cdsDados.Active() && !cdsDados.IsEmpty(); }
    TPesquisaComum FComum;
};
