// Unit fmConAvanNotas: "Consulta Avançada de Notas", the shared layer of the
// inbound and outbound advanced note queries (TfrmConAvanNotasEnt and
// TfrmConAvanNotasSai below): the common filters, the result over notas with
// its totals and status colours, and the actions on the chosen row. The
// conditions themselves are built by TConAvanNotasModel.
#pragma once

#include "dmConAvanNotasModel.h"

#include <fmCustomConAvan.h>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QListWidget;
class QMenu;
class QToolButton;
class TfmePeriodo;
class TztEdit;

class TfrmConAvanNotas : public TfrmCustomConAvan {
    Q_OBJECT
public:
    ~TfrmConAvanNotas() override;

    void Pesquisar() override;
    // The model counts the result with its totals.
    int QtdRegistros(TDataSet&) override { return Model().Totais().Quantidade; }
    // The footer's totals with the count, once the grid shows the first rows.
    void MostrarContagem() override;
    // The screen's own filters into the model, after the common ones.
    virtual void AdicionarCriterios(TConAvanNotasModel& Model) { (void)Model; }
    virtual void PesquisarParticipante() = 0;
    virtual void PesquisarCFOP() = 0;
    // Leaving the participant code: the name, "Participante não cadastrado" when unknown.
    virtual void ConsultarParticipante() = 0;
    // Leaving the CFOP: its description, "CFOP não cadastrado" when unknown.
    void ConsultarCFOP();
    TConAvanNotasModel& Model() { return *FModel; }

    TfmePeriodo* fmePeriodo{};
    QComboBox* cboTipoData{};
    QCheckBox* chkParticipante{};
    TztEdit* edtCodParticipante{};
    QToolButton* spdFindParticipante{};
    TztEdit* edtNomeParticipante{};
    QCheckBox* chkSerie{};
    TztEdit* edtSerie{};
    QCheckBox* chkCFOP{};
    TztEdit* edtCFOP{};
    QToolButton* spdFindCFOP{};
    TztEdit* edtDesc_CFOP{};
    QCheckBox* chkNum_Lote{};
    TztEdit* edtNum_Lote{};
    QCheckBox* chkNumero{};
    TztEdit* edtNumero{};
    QCheckBox* chkNumPedido{};
    TztEdit* edtNumPedido{};
    QCheckBox* chkChaveAcesso{};
    TztEdit* edtChave_Acesso{};
    QCheckBox* chkNumProtocolo{};
    TztEdit* edtNum_Protocolo{};
    QCheckBox* chkNum_Recibo{};
    TztEdit* edtNum_Recibo{};
    QCheckBox* chkNum_Proto_Canc{};
    TztEdit* edtNum_Proto_Canc{};
    QCheckBox* chkTipoNota{};
    QComboBox* cboTipoNota{};
    QComboBox* cboComparadorTipoNota{};
    QCheckBox* chkObservacoes{};
    TztEdit* edtObservacoes{};
    QCheckBox* chkEstacoes{};
    QComboBox* dlcbEstacoes{};
    QComboBox* cboComparadorEstacoes{};
    QCheckBox* chkJustifCanc{};
    TztEdit* edtJustifCanc{};
    QComboBox* cboOrdem{};
    QListWidget* ckbStatus{};
    QListWidget* ckbModelo{};

    // The row actions in the grid menu's order; the two submenus are actions with a menu.
    TAction* actAbrirCadastro{};
    TAction* actImprimirRomaneio{};
    TAction* actImprimirDANFE{};
    TAction* actVisualizarDANFE{};
    TAction* actConsultarStatus{};
    TAction* actCancelarNFe{};
    TAction* actExportarXml{};
    TAction* actExportarXmlNFe{};
    TAction* actExportarXmlCanc{};
    TAction* actBackupXml{};
    TAction* actEmitirDevolucao{};
    TAction* actLancarHistorico{};
    TAction* actHistoricoDocumento{};
    TAction* actCartaCorrecao{};

    void FormKeyDown(Word& Key, TShiftState Shift) override;

protected:
    TfrmConAvanNotas(TConAvanNotasModel::TDirecao Direcao, QWidget* Owner);
    void FormCreate() override;
    // A row for the screen's own filters.
    void AdicionarLinha(QWidget* Rotulo, std::initializer_list<QWidget*> Widgets);
    virtual void CancelarNFe();
    // "NF-e..." of "Exportar Xml para Distribuição": the row's procNFe where the save dialog says.
    virtual void ExportarXmlNFe();
    // A row action, enabled while the result has rows and Habilitada says so, shown while it has rows and
    // Visivel says so (always when Visivel is empty); in Menu, or in the grid's menu before the base's entries.
    TAction* NovaAcao(const char* Nome, const QString& Texto, std::function<bool()> Habilitada,
                      std::function<void()> Executar, std::function<bool()> Visivel = {}, QMenu* Menu = nullptr);
    bool TemLinhas();
    QString Linha(const char* Campo);
    QGridLayout* FGrade{};
    int FLinhas = 0;

private:
    void CriarFiltros();
    void CriarResultados();
    void CriarAcoes();
    void MostrarTotais();
    void ImprimirDANFE(bool Visualizar);
    void ExportarXmlCancelamento();
    // Every NF-e of the result, with its cancellation when cancelled, into one folder.
    void FazerBackupXml();
    std::unique_ptr<TConAvanNotasModel> FModel;
};

class TfrmConAvanNotasEnt : public TfrmConAvanNotas {
    Q_OBJECT
public:
    explicit TfrmConAvanNotasEnt(QWidget* Owner = nullptr);
    void AdicionarCriterios(TConAvanNotasModel& Model) override;
    void PesquisarParticipante() override;
    void PesquisarCFOP() override;
    void ConsultarParticipante() override;
    QCheckBox* chkAgMarcPreco{};
    TAction* actMarcarPrecos{};
};

class TfrmConAvanNotasSai : public TfrmConAvanNotas {
    Q_OBJECT
public:
    explicit TfrmConAvanNotasSai(QWidget* Owner = nullptr);
    void AdicionarCriterios(TConAvanNotasModel& Model) override;
    void PesquisarParticipante() override;
    void PesquisarCFOP() override;
    void ConsultarParticipante() override;
    QCheckBox* chkUF{};
    QComboBox* cboUF{};
    TztEdit* edtDescCidade{};
    QCheckBox* chkNumSerieMFe{};
    QComboBox* cboNumeroSerieMFe{};
    QCheckBox* chkTipoPedido{};
    QComboBox* cboTipoPedido{};
    TAction* actEnviarEmail{};

protected:
    void FormCreate() override;
    void CancelarNFe() override;
    // The row's file first, then the selected notes into a folder.
    void ExportarXmlNFe() override;
};
