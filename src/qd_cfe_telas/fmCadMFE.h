// Unit fmCadMFE: the registry of the MF-e devices of the points of sale:
// nine-digit serial numbers, and the devices no longer in use marked inactive.
#pragma once

#include <fmCad2Flds.h>

class TDBCheckBox;
class TMFE;

class TfrmCadMFE : public TfrmCad2Flds {
    Q_OBJECT
public:
    explicit TfrmCadMFE(QWidget* Owner = nullptr);
    ~TfrmCadMFE() override;

    // The registry as an MDI child of the application.
    static void Exibir();

    TDBCheckBox* chkInativo{};

    TMFE* MFE() const { return FMFE; }

protected:
    void FormCreate() override;

    void Gravar() override;
    void Cancelar() override;
    void Pesquisar() override;
    void edtCodigoExit() override;
    void DSDadosStateChange() override;

private:
    void CriarComponentes();
    // The query right, unless a new device is being typed.
    void ExigirConsulta() const;
    TMFE* FMFE = nullptr;  // owned by the form
};
