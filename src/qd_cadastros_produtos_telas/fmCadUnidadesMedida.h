// Unit fmCadUnidadesMedida: the registry of the units of measure: the unit
// code, its description and whether fractions of it may be sold.
#pragma once

#include "fmCadCodigoManual.h"

class QLabel;
class TUnidadesMedida;
class TztDbValueCombobox;

class TfrmCadUnidadesMedida : public TfrmCadCodigoDigitado {
    Q_OBJECT
public:
    explicit TfrmCadUnidadesMedida(QWidget* Owner = nullptr);
    ~TfrmCadUnidadesMedida() override;

    QLabel* lblVendaFracionada{};
    TztDbValueCombobox* cboVendaFracionada{};

    TUnidadesMedida* Unidades() const { return FUnidades; }

protected:
    void FormCreate() override;
    void Gravar() override;

private:
    void CriarComponentes();
    TUnidadesMedida* FUnidades = nullptr;  // owned by the form
};
