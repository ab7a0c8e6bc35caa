// Unit fmDlgConfigImpressoras: the station's printers, one printed document
// (purpose) at a time; each change goes to the station file at once.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <QString>

class QComboBox;
class QLabel;
class TfmeConfigImpressora;

class TfrmDlgConfigImpressoras : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgConfigImpressoras(QWidget* Owner = nullptr);
    // Shows the dialog modally and frees it.
    static void Executar();

    void cboFinalidadeChange();
    void ImpressoraAlterada(TfmeConfigImpressora* Sender);
    void btnOkClick();

    // True while a purpose is loaded into the frame.
    bool Carregando = false;

protected:
    void FormCreate() override;

    QLabel* lblFinalidade{};
    QComboBox* cboFinalidade{};
    QLabel* lblImpressora{};
    TfmeConfigImpressora* fmeImpressora{};
    QLabel* lblAviso{};

private:
    void CriarComponentes();
    void ConfigurarFrame();
    void CarregarConfiguracao();
    void SalvarConfiguracao();
    // The frame's value that the shown purpose may not store, as the user
    // should read it; empty when everything may be written.
    QString ErroDeValidacao() const;
};
