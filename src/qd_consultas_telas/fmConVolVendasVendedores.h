// Unit fmConVolVendasVendedores: "Volume das Vendas por Vendedores": each
// chosen salesperson's monthly sales of a year against the sales goals, with
// the weekday weights that give the business days of each month and from
// them the daily averages planned, achieved and still needed this month.
// The weights are kept per station, the quarters shown, the chart panel's
// height and the window state per user.
#pragma once

#include <fmToolBarForm.h>
#include <uMetasVendedores.h>

#include <QString>
#include <QStringList>

#include <memory>

class IConsulta;
class QCheckBox;
class QListWidget;
class QMenu;
class QPushButton;
class QSpinBox;
class TfmePlanResultados2;
class TztEdit;

class TfrmConVolVendasVendedores : public TfrmCustomMDI {
    Q_OBJECT
public:
    explicit TfrmConVolVendasVendedores(QWidget* Owner = nullptr);
    ~TfrmConVolVendasVendedores() override;

    // "Software/Balvenforge/Quindora/ConVolVendasVendedores/AjustesTela".
    static QString ChaveAjustes();

    void CarregarVendedores();
    // The codes of the checked salespeople, in list order.
    QStringList VendedoresMarcados() const;
    std::shared_ptr<IConsulta> ConsultarVendas();
    std::shared_ptr<IConsulta> ConsultarMetas();
    uMetasVendedores::TPesos LerPesos() const;
    void CarregarPesos();
    void GravarPesos();
    void LerAjustesTela();
    void GravarAjustesTela();
    void ExibirTrimestre(int Trimestre, bool Visivel);
    // A weight outside 0 … 1 is told and the focus stays on it.
    void edtPesoExit(TztEdit* Edit);
    // Nobody checked is told before anything changes; the status window
    // closes and the frame's load ends in every case.
    void btnConsultarClick();

    QSpinBox* edtAno{};
    QListWidget* ckbVendedores{};
    QMenu* popVendedores{};
    QCheckBox* chkTrimestre[4]{};
    QPushButton* btnConsultar{};
    TztEdit* edtPesos[7]{};  // edtPesoDom … edtPesoSab
    TfmePlanResultados2* fmePlanResultados{};

protected:
    void FormCreate() override;

private:
    void CriarComponentes();
};
