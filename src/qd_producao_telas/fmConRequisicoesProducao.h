// Unit fmConRequisicoesProducao: "Consulta de Requisições Produção": the
// current company's production requisitions by number or remarks, status,
// attendant, requester and date, with the lines of the one selected; a
// requisition opens in the attendance screen, a line's product in the
// product registry.
#pragma once

#include <fmCustomConAvan.h>

class QCheckBox;
class QComboBox;
class QDateEdit;
class TConRequisicoesProducaoModel;
class TztEdit;

class TfrmConRequisicoesProducao : public TfrmCustomConAvan {
    Q_OBJECT
public:
    explicit TfrmConRequisicoesProducao(QWidget* Owner = nullptr);
    ~TfrmConRequisicoesProducao() override;

    TConRequisicoesProducaoModel& Model() { return *FModel; }

    void Pesquisar() override;
    // Refuses an end date before the start date, else searches.
    void btnPesquisarClick() override;
    // The user's name, or the box telling there is none (code back to 0, the
    // name cleared, the filter unticked).
    void edtCodAtendenteExit();
    void edtCodRequisitanteExit();
    void PesquisarUsuario(bool Atendente);
    // The requisition of the current row in the attendance screen.
    void AbrirRequisicao();
    // The current line's product in the product registry.
    void AbrirCadastro();

    QCheckBox* chkData{};
    QComboBox* cboData{};
    QComboBox* cboDataOp{};
    QDateEdit* edtDataIni{};
    QDateEdit* edtDataFin{};
    QCheckBox* chkStatus{};
    QComboBox* cboStatus{};
    QCheckBox* chkAtendente{};
    TztEdit* edtCodAtendente{};
    TztEdit* edtNomeAtendente{};
    QCheckBox* chkRequisitante{};
    TztEdit* edtCodRequisitante{};
    TztEdit* edtNomeRequisitante{};
    QComboBox* cboCampo{};
    TztEdit* edtProcura{};
    TztDBGrid* dbgItens{};
    TAction* actAbrirCadastro{};

protected:
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CriarFiltros();
    void CriarItens();
    void HabilitarDatas();
    void ConsultarUsuario(TztEdit* Codigo, TztEdit* Nome, QCheckBox* Caixa, bool Atendente);

    TConRequisicoesProducaoModel* FModel{};
    TDataSource DSItens;
};
