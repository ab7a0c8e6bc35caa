// Unit fmConOrdemEntrega: "Consulta de Ordem de Entrega": the company's
// delivery orders by text, date, driver, vehicle and status; a double click
// opens the order on the entry screen it was launched on.
#pragma once

#include <fmConGenerica.h>

#include <QDate>

class QCheckBox;
class QComboBox;
class QDateEdit;
class TSpeedButton;
class TOrdens_Entrega;

class TfrmConOrdemEntrega : public TfrmConGenerica {
    Q_OBJECT
public:
    explicit TfrmConOrdemEntrega(QWidget* Owner = nullptr);
    ~TfrmConOrdemEntrega() override;

    QCheckBox* chkData{};
    QComboBox* cboData{};
    QComboBox* cboDataOp{};
    QDateEdit* edtDataIni{};
    QDateEdit* edtDataFin{};
    QCheckBox* chkMotorista{};
    TztEdit* edtMotorista{};
    TztEdit* edtNomeMotorista{};
    TSpeedButton* spdMotorista{};
    QCheckBox* chkVeiculo{};
    TztEdit* edtVeiculo{};
    TztEdit* edtDescVeiculo{};
    TSpeedButton* spdVeiculo{};
    QCheckBox* chkStatus[4]{};

    TOrdens_Entrega* Ordem() const { return FOrdem; }
    void Pesquisar();
    void MotoristaSaiu();
    void VeiculoSaiu();
    void TituloClicado(const QString& Campo);
    // The driver or vehicle search; the chosen code into its box, as typed.
    void PesquisarMotorista();
    void PesquisarVeiculo();
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    // The order of the current row on its entry screen; the screen opened.
    TForm* AbrirOrdem();

protected:
    void FormCreate() override;

private:
    void CriarComponentes();
    void AtualizarDatas();
    TOrdens_Entrega* FOrdem = nullptr;  // owned by the form
};
