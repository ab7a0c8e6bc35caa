// Unit fmConVolVendasVendedores: "Volume das Vendas por Vendedores": each
// chosen salesperson's monthly sales of a year against the sales goals, with
// the weekday weights that give the business days of each month and from
// them the daily averages planned, achieved and still needed this month.
// Only salespeople with a goal row for the year, and not today's notes. The
// weights are kept per station.
#pragma once

#include "fmCustomConVolVendas.h"

#include <uMetasVendedores.h>

#include <memory>

class IConsulta;
class TfmePlanResultados2;
class TztEdit;

class TfrmConVolVendasVendedores : public TfrmCustomConVolVendas {
    Q_OBJECT
public:
    explicit TfrmConVolVendasVendedores(QWidget* Owner = nullptr);
    ~TfrmConVolVendasVendedores() override;

    std::shared_ptr<IConsulta> ConsultarVendas();
    std::shared_ptr<IConsulta> ConsultarMetas();
    uMetasVendedores::TPesos LerPesos() const;
    void CarregarPesos();
    void GravarPesos();
    void ExibirTrimestre(int Trimestre, bool Visivel) override;
    // A weight outside 0 … 1 is told and the focus stays on it.
    void edtPesoExit(TztEdit* Edit);
    // Nobody checked is told before anything changes; the status window
    // closes and the frame's load ends in every case.
    void btnConsultarClick() override;

    TztEdit* edtPesos[7]{};  // edtPesoDom … edtPesoSab
    TfmePlanResultados2* fmePlanResultados{};

protected:
    void FormCreate() override;
    QSplitter* DivisorResultados() const override;
};
