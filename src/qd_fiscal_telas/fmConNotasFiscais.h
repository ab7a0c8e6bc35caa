// Unit fmConNotasFiscais: "Consulta de Notas/Cupons Fiscais", the console of
// every fiscal document stored in notas (of the current company): the
// filters, the result with its totals, colours and sorting, and the actions
// on the document under the cursor or on the selected ones.
#pragma once

#include "uConsultaNotasFiscais.h"

#include <fmConGenerica.h>

class QAction;
class TAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QRadioButton;
class QToolButton;
class TColumn;
class TztEdit;

class TfrmConNotasFiscais : public TfrmConGenerica {
    Q_OBJECT
public:
    explicit TfrmConNotasFiscais(QWidget* Owner = nullptr);
    ~TfrmConNotasFiscais() override;

    // The filters as the boxes stand.
    TFiltrosConNotas Filtros() const;
    void btnPesquisarClick();
    void dbgResultadosTitleClick(const QString& Campo);
    void dbgResultadosDblClick();
    void cboPeriodoChange();
    void chkCodigoClick();
    void chkTipoClick();
    void cboTipoChange();
    void edtCodigoExit();
    void spdCodigoClick();
    void cboModeloChange();
    void cboCampoChange();
    void chkStatusClick();
    void ExportarClick();
    void mnuEmitirReciboClick();
    // The label dialog with a row per line of the current note.
    void mnuImprimirCodBarrasClick();
    // The column menu of the title row: one checkable item per grid column, in grid order; an item toggles
    // its column's visibility.
    QMenu* CriarMenuColunas();
    // The toolbar print: the visible columns of the whole result under a title the user gives.
    void ImprimirListagem();
    // The totals line: the sum of each summed column, by field name.
    QString TextoTotal(const QString& Campo) const;

    // The document actions; the base's AtualizarAcoes applies their enabling rules to the current row.
    void actConStatusNFeExecute();
    // The company's notes left waiting for SEFAZ's answer, settled by the situation of their keys.
    void actResolverAguardandoExecute();
    void actCancelarNFExecute();
    void actCartaCorrecaoExecute();
    void actEnviarEmailXMLDistrExecute();
    void actExportaDistrExecute();
    void actExportarXMLExecute();
    void actImprimirDANFEExecute();
    void actVisualizarDANFEExecute();
    void actMarcarPrecosExecute();
    void actEmitirDevolucaoExecute();
    void actEmitirNFVincCupomExecute();
    void actEnvNFeEmContingExecute();
    void mnuLanHistoricoNotaClick();
    void mnuVerHistoricoNotaClick();

    QCheckBox* chkDataIni{};
    TztEdit* edtDataIni{};
    QCheckBox* chkDataFin{};
    TztEdit* edtDataFin{};
    QComboBox* cboTipoData{};
    QComboBox* cboPeriodo{};
    QCheckBox* chkTipo{};
    QComboBox* cboTipo{};
    QCheckBox* chkCodigo{};
    TztEdit* edtCodigo{};
    QToolButton* spdCodigo{};
    TztEdit* edtRazaoSoc{};
    QCheckBox* chkDocumento{};
    TztEdit* edtDocumento{};
    QCheckBox* chkNumeroPedido{};
    TztEdit* edtNumeroPedido{};
    QCheckBox* chkCFOP{};
    TztEdit* edtCFOP{};
    QCheckBox* chkTipoNota{};
    QComboBox* dlcbTiposNota{};
    QCheckBox* chkEstacao{};
    QComboBox* dlcbEstacao{};
    QCheckBox* chkModelo{};
    QComboBox* cboModelo{};
    QCheckBox* chkStatus{};
    QRadioButton* rbStatus[7]{};  // "Normal" ... "Aguard. Retorno SEFAZ", as TFiltrosConNotas::TStatus
    QCheckBox* chkAgMarcPreco{};
    QComboBox* cboAgMarcPreco{};
    QComboBox* cboNumeroSerieMFe{};

    TztIBQuery qrySum;

    QMenu* popAcoes{};
    TAction* actConStatusNFe{};
    TAction* actResolverAguardando{};
    TAction* actCancelarNF{};
    TAction* actCartaCorrecao{};
    TAction* actEmitirDevolucao{};
    TAction* actEmitirNFVincCupom{};
    TAction* actEnviarEmailXMLDistr{};
    TAction* actExportaDistr{};
    TAction* actExportarXML{};
    TAction* actImprimirDANFE{};
    TAction* actVisualizarDANFE{};
    TAction* actEnvNFeEmConting{};
    TAction* mnuLanHistoricoNota{};
    TAction* mnuVerHistoricoNota{};
    TAction* actMarcarPrecos{};
    QAction* mnuAcessarCadastro{};
    QAction* mnuEmitirRecibo{};
    QAction* mnuImprimirCodBarras{};
    QMenu* mnuImprimirRomaneio{};

protected:
    void FormCreate() override;
    void FormClose(TCloseAction& Action) override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CriarComponentes();
    void CriarFiltros();
    void CriarAcoes();
    void MostrarRomaneiosDaDirecao();
    void cdsDadosAfterOpen();
    void AbrirTotais(const QString& Condicao, bool PedidoObrigatorio);
    void CorDaLinha(TCellStyle& Estilo);
    void edtProcuraKeyPress(QChar& Key);
    void edtCFOPKeyPress(QChar& Key);
    // The current row's column, trimmed ("" without a row).
    QString Linha(const char* Campo) const;
    bool HaLinha() const;
    void ImprimirDANFE(bool Visualizar);
    bool FDataPorPeriodo = false;  // a preset is changing the dates
    bool FCamposAtivos = false;
};

// "Acesso negado" unless the user may run (or print) Programa.
void ExigirDireitoConNotas(const char* Programa, bool Imprimir = false);
