// Unit fmCadCartoesBandeiras: the registry of the card brands: a code the
// company's counter gives, the name, the SEFAZ brand code, whether in use
// and, with the Equals integration on, the brand's id there.
#pragma once

#include <fmCad2Flds.h>

class QLabel;
class TCartoesBandeiras;
class TDBEdit;
class TztDbValueCombobox;

class TfrmCadCartoesBandeiras : public TfrmCad2Flds {
    Q_OBJECT
public:
    explicit TfrmCadCartoesBandeiras(QWidget* Owner = nullptr);
    ~TfrmCadCartoesBandeiras() override;

    TztDbValueCombobox* cboBandeira{};
    TztDbValueCombobox* cboHabilitado{};
    TDBEdit* edtIdEquals{};
    QLabel* lblIdEquals{};

    TCartoesBandeiras* Bandeiras() const { return FBandeiras; }

protected:
    void FormCreate() override;
    void Gravar() override;
    void Cancelar() override;
    void Pesquisar() override;
    void edtCodigoExit() override;
    void DSDadosStateChange() override;

private:
    void CriarComponentes();
    void ExigirConsulta() const;
    TCartoesBandeiras* FBandeiras = nullptr;  // owned by the form
};
