// Unit fmCadUFs: the registry of the states: IBGE code, ICMS rates of sales
// and purchases, value-added margin, the company's substitute-taxpayer
// registration there and how the rate difference is computed.
#pragma once

#include "fmCadCodigoManual.h"

class QLabel;
class TDBCheckBox;
class TDBEdit;
class TRegioes;

class TfrmCadUFs : public TfrmCadCodigoDigitado {
    Q_OBJECT
public:
    explicit TfrmCadUFs(QWidget* Owner = nullptr);
    ~TfrmCadUFs() override;

    TDBEdit* edtCodUF{};
    TDBEdit* edtICMSVenda{};
    TDBEdit* edtICMSVendaNC{};
    TDBEdit* edtICMSVendaImp{};
    TDBEdit* edtICMSVendaImpNC{};
    TDBEdit* edtICMSLocal{};
    TDBEdit* edtICMSCompra{};
    TDBEdit* edtMVA{};
    TDBEdit* edtIEST{};
    TDBCheckBox* chkDifalPorDentro{};

    TRegioes* Regioes() const { return FRegioes; }

protected:
    void FormCreate() override;
    void Gravar() override;

private:
    void CriarComponentes();
    void IESTKeyPress(QChar& Key);
    TRegioes* FRegioes = nullptr;  // owned by the form
};
