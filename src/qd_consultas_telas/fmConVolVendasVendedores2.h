// Unit fmConVolVendasVendedores2: "Volume das Vendas por Vendedores" of the
// customers without the daily averages: each chosen salesperson's monthly
// sales of a year against the goals, today's notes included and
// salespeople without a goal row shown with empty goals.
#pragma once

#include "fmCustomConVolVendas.h"

#include <memory>

class IConsulta;
class TfmePlanResultados3;

class TfrmConVolVendasVendedores2 : public TfrmCustomConVolVendas {
    Q_OBJECT
public:
    explicit TfrmConVolVendasVendedores2(QWidget* Owner = nullptr);
    ~TfrmConVolVendasVendedores2() override;

    std::shared_ptr<IConsulta> ConsultarVendas();
    std::shared_ptr<IConsulta> ConsultarMetas();
    void ExibirTrimestre(int Trimestre, bool Visivel) override;
    // Sales, then goals; nobody checked is told before anything changes.
    void btnConsultarClick() override;

    TfmePlanResultados3* fmePlanResultados{};

protected:
    void FormCreate() override;
    QSplitter* DivisorResultados() const override;
};
