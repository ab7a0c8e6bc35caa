#include "fmConVolVendasVendedores.h"

#include "frPlanResultados2.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Guard.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConsulta.h>
#include <fmDlgStatus.h>
#include <uAppCore.h>
#include <ztCtrls.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScopeGuard>
#include <QSpinBox>
#include <QSplitter>

namespace fmConVolVendasVendedores_impl {

const char* const NomesPesos[] = {"Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sab"};
const char* const RotulosPesos[] = {"Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sáb"};

QString ChavePeso(int Dia) { return QStringLiteral("ConVolVendasVendedores.Peso") + QLatin1String(NomesPesos[Dia]); }

}  // namespace fmConVolVendasVendedores_impl

using namespace fmConVolVendasVendedores_impl;

TfrmConVolVendasVendedores::TfrmConVolVendasVendedores(QWidget* Owner)
    : TfrmCustomConVolVendas(Owner, QStringLiteral("Volume das Vendas por Vendedores X Metas")) {
    setObjectName(QStringLiteral("frmConVolVendasVendedores"));
    auto* pesos = new QGroupBox(this);
    pesos->setObjectName(QStringLiteral("grpPesos"));
    auto* grade = new QGridLayout(pesos);
    grade->addWidget(new QLabel(QStringLiteral("Peso/Dia"), pesos), 1, 0);
    const QString dica = QString::fromUtf8("Informe o valor corresponde ao valor equivalente ao dia comercial. ");
    for (int d = 0; d < 7; ++d) {
        grade->addWidget(new QLabel(QString::fromUtf8(RotulosPesos[d]), pesos), 0, d + 1, Qt::AlignCenter);
        TztEdit* e = new TztEdit(pesos, QStringLiteral("edtPeso") + QLatin1String(NomesPesos[d]));
        e->setAlignment(Qt::AlignRight);
        e->setFixedWidth(44);
        e->setToolTip(d == 0 ? dica + QString::fromUtf8("\nValores: [0] Inativo, [0,5] Meio dia, [1] Dia inteiro\n\nObs.: "
                                                        "Para considerar os feriados é preciso que estejam previamente "
                                                        "cadastrados no cadastro de feriados")
                             : dica);
        edtPesos[d] = e;
        grade->addWidget(e, 1, d + 1);
        Ligar(e, &TztCustomEdit::Exit, this, [this, e] { edtPesoExit(e); });
    }
    FColunaDireita->insertWidget(0, pesos);
    fmePlanResultados = new TfmePlanResultados2(this, QStringLiteral("fmePlanResultados"));
    FCorpo->addWidget(fmePlanResultados);
}

// The layout and the weights are kept however the screen goes.
TfrmConVolVendasVendedores::~TfrmConVolVendasVendedores() {
    Guard([this] {
        GravarAjustesTela();
        GravarPesos();
    });
}

QSplitter* TfrmConVolVendasVendedores::DivisorResultados() const { return fmePlanResultados->Splitter1; }

void TfrmConVolVendasVendedores::FormCreate() {
    TfrmCustomConVolVendas::FormCreate();
    CarregarPesos();
    // The calendar is the current year's, whatever year is asked later;
    // changed weights count from the next opening.
    const QDate hoje = ToQDate(Date());
    const uMetasVendedores::TPesos pesos = LerPesos();
    const uMetasVendedores::TFeriados feriados = uMetasVendedores::CarregarFeriados(hoje.year());
    const uMetasVendedores::TDiasMes dias =
        uMetasVendedores::CalcularDiasUteisPorMes(hoje.year(), pesos, feriados, hoje);
    fmePlanResultados->SetDiasUteis(dias);
    fmePlanResultados->SetDiasRestantes(dias[size_t(hoje.month() - 1)] -
                                        uMetasVendedores::CalcularDiasUteisDecorridos(pesos, feriados, hoje));
    fmePlanResultados->SetHoje(hoje);
    LerAjustesTela();
}

IConsultaPtr TfrmConVolVendasVendedores::ConsultarVendas() {
    return uMetasVendedores::ConsultarVendas(edtAno->value(), VendedoresMarcados(), true);
}

IConsultaPtr TfrmConVolVendasVendedores::ConsultarMetas() {
    return uMetasVendedores::ConsultarMetas(edtAno->value(), VendedoresMarcados());
}

uMetasVendedores::TPesos TfrmConVolVendasVendedores::LerPesos() const {
    uMetasVendedores::TPesos pesos{};
    for (int d = 0; d < 7; ++d) pesos[size_t(d)] = edtPesos[d]->TextToFloat(edtPesos[d]->Text());
    return pesos;
}

void TfrmConVolVendasVendedores::CarregarPesos() {
    for (int d = 0; d < 7; ++d)
        edtPesos[d]->SetText(FormatFloat(QStringLiteral("0.0"), GetLocalConfig().LerFloat(ChavePeso(d), 1)));
}

void TfrmConVolVendasVendedores::GravarPesos() {
    const uMetasVendedores::TPesos pesos = LerPesos();
    for (int d = 0; d < 7; ++d) GetLocalConfig().GravarFloat(ChavePeso(d), pesos[size_t(d)]);
}

void TfrmConVolVendasVendedores::edtPesoExit(TztEdit* Edit) {
    const double peso = Edit->TextToFloat(Edit->Text());
    if (peso < 0 || peso > 1)
        throw uAppCore::EValidationError(QString::fromUtf8(
            "Informe um valor entre [0 e 1].\n[0] Empresa fechada\n[0,5] Meio dia\n[1] Dia Normal (Inteiro)"));
}

void TfrmConVolVendasVendedores::ExibirTrimestre(int Trimestre, bool Visivel) {
    fmePlanResultados->ExibirTrimestre(Trimestre, Visivel);
}

void TfrmConVolVendasVendedores::btnConsultarClick() {
    TfrmDlgStatus* status = MostrarStatus(QStringLiteral("Coletando dados... isso pode levar alguns minutos"));
    const auto fechar = qScopeGuard([status] { FecharStatus(status); });
    // Both statements open before the frame is touched: a refusal or an
    // error here leaves the last result on screen.
    IConsultaPtr vendas = ConsultarVendas();
    IConsultaPtr metas = ConsultarMetas();
    TfmePlanResultados2& f = *fmePlanResultados;
    f.IniciarCarga();
    const auto fim = qScopeGuard([&f] { f.FinalizarCarga(); });
    f.SetAno(edtAno->value());
    f.Limpar();
    f.CarregarMetas(*metas);
    f.CarregarVendas(*vendas);
    f.AdicionarTotal();
}
