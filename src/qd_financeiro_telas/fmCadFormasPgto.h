// Unit fmCadFormasPgto: the registry of the payment forms over TFormasPgto,
// which checks every row. What the screen adds: the new code, computed when
// the form is saved and never one a system form holds; a new form opened in
// the cash sessions already running; an inactive form taken off the
// customers that had it as their default; system forms never shown.
#pragma once

#include <fmCad2Flds.h>

class QLabel;
class QWidget;
class TDBCheckBox;
class TDBEdit;
class TFormasPgto;
class TztDbValueCombobox;

class TfrmCadFormasPgto : public TfrmCad2Flds {
    Q_OBJECT
public:
    explicit TfrmCadFormasPgto(QWidget* Owner = nullptr);
    ~TfrmCadFormasPgto() override;

    TztDbValueCombobox* dlcbTipoDoc{};
    TDBEdit* edtCodigoADM{};
    TSpeedButton* spdFindADM{};
    TDBEdit* edtDescricaoADM{};
    QLabel* lblBandeira{};
    TDBEdit* edtCodBandeira{};
    TSpeedButton* spdFindBandeira{};
    TDBEdit* edtDescricaoBandeira{};
    QWidget* pnlOutrasInfor{};
    TDBEdit* edtPrazoMedioMin{};
    TDBEdit* edtPrazoMedioMax{};
    TDBEdit* edtIOF{};
    TDBEdit* edtDescontoMax{};
    TztDbValueCombobox* dlcbCFe{};
    TztDbValueCombobox* dvcbFPNFCE{};
    TDBCheckBox* chkEquivDinheiro{};
    TDBCheckBox* chkInativo{};
    TDBCheckBox* chkPermiteTef{};
    TDBCheckBox* chkPermiteTroco{};
    TDBCheckBox* chkDepositoEmConta{};
    TDBCheckBox* chkRessarcivel{};
    TDBCheckBox* chkPodeEmitirRomaneio{};
    TDBCheckBox* chkAVista{};
    TDBCheckBox* chkPgtoFuturo{};
    TDBCheckBox* chkCartao{};
    TDBCheckBox* chkDebito{};
    TDBCheckBox* chkPix{};

    TFormasPgto* Formas() const { return FFormas; }
    // Leaving the administrator's code (also run by the tests).
    void edtCodigoADMExit();

protected:
    void FormCreate() override;
    void Incluir() override;
    void Gravar() override;
    void Excluir() override;
    void Pesquisar() override;
    void edtCodigoExit() override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void CriarComponentes();
    void PesquisarAdministradora();
    void PesquisarBandeira();
    TFormasPgto* FFormas = nullptr;  // owned by the form
};
