#include "fmConVolVendasVendedores2.h"

#include "frPlanResultados3.h"

#include <uMetasVendedores.h>

#include <Guard.h>
#include <dmConsulta.h>
#include <fmDlgStatus.h>

#include <QBoxLayout>
#include <QScopeGuard>
#include <QSpinBox>

TfrmConVolVendasVendedores2::TfrmConVolVendasVendedores2(QWidget* Owner)
    : TfrmCustomConVolVendas(Owner, QStringLiteral("Consulta do Volume de Vendas por Vendedor")) {
    setObjectName(QStringLiteral("frmConVolVendasVendedores2"));
    fmePlanResultados = new TfmePlanResultados3(this, QStringLiteral("fmePlanResultados"));
    fmePlanResultados->ClientDataSet1.FieldByName(QStringLiteral("participante")).SetDisplayLabel(QStringLiteral("Vendedor"));
    FCorpo->addWidget(fmePlanResultados);
}

// The layout is kept however the screen goes.
TfrmConVolVendasVendedores2::~TfrmConVolVendasVendedores2() {
    Guard([this] { GravarAjustesTela(); });
}

QSplitter* TfrmConVolVendasVendedores2::DivisorResultados() const { return fmePlanResultados->Splitter1; }

void TfrmConVolVendasVendedores2::FormCreate() {
    TfrmCustomConVolVendas::FormCreate();
    LerAjustesTela();
}

std::shared_ptr<IConsulta> TfrmConVolVendasVendedores2::ConsultarVendas() {
    return uMetasVendedores::ConsultarVendas(edtAno->value(), VendedoresMarcados(), false);
}

std::shared_ptr<IConsulta> TfrmConVolVendasVendedores2::ConsultarMetas() {
    return uMetasVendedores::ConsultarMetas(edtAno->value(), VendedoresMarcados());
}

void TfrmConVolVendasVendedores2::ExibirTrimestre(int Trimestre, bool Visivel) {
    fmePlanResultados->ExibirTrimestre(Trimestre, Visivel);
}

void TfrmConVolVendasVendedores2::btnConsultarClick() {
    TfrmDlgStatus* status = MostrarStatus(QStringLiteral("Coletando dados... isso pode levar alguns minutos"));
    const auto fechar = qScopeGuard([status] { FecharStatus(status); });
    std::shared_ptr<IConsulta> vendas = ConsultarVendas();
    std::shared_ptr<IConsulta> metas = ConsultarMetas();
    TfmePlanResultados3& f = *fmePlanResultados;
    f.IniciarCarga();
    const auto fim = qScopeGuard([&f] { f.FinalizarCarga(); });
    f.Limpar();
    f.CarregarVendas(*vendas);
    f.CarregarMetas(*metas);
    f.AdicionarTotal();
}
