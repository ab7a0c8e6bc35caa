// Unit fmCadCentroCustos: the registry of the cost centres expenses and
// budgets are grouped by: the visible code the company's sequence gives,
// the description and the short one the financial dashboard shows.
#pragma once

#include <fmCad2Flds.h>

class QLabel;
class TCentroCustos;
class TDBEdit;

class TfrmCadCentroCustos : public TfrmCad2Flds {
    Q_OBJECT
public:
    explicit TfrmCadCentroCustos(QWidget* Owner = nullptr);
    ~TfrmCadCentroCustos() override;

    QLabel* lblDescricaoCurta{};
    TDBEdit* edtDescricaoCurta{};

    TCentroCustos* CentroCustos() const { return FCentroCustos; }

protected:
    void FormCreate() override;
    void Gravar() override;
    void Cancelar() override;
    void Pesquisar() override;
    void edtCodigoExit() override;
    void actImprimirExecute();

private:
    void CriarComponentes();
    void ExigirConsulta() const;
    TCentroCustos* FCentroCustos = nullptr;  // owned by the form
};
