#include "repResumoAnaliticoVendas.h"

#include "uCamposRelatorios.h"

#include <QRCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmVendedores.h>
#include <uEmpresaAtual.h>
#include <uResumoAnaliticoVendas.h>
#include <uUtilidadesImpressao.h>

TqrResumoAnaliticoVendas::TqrResumoAnaliticoVendas() {
    SetTitulo(QString::fromUtf8("RESUMO ANALÍTICO DE VENDAS NO PERÍODO"));
    qrlPeriodo->Caption = QString::fromUtf8("Período de %s a %s");
    qrbInfoComplementar->Enabled = true;
    qrbInfoComplementar->Height = 34;
    qrlFiltros = qrbInfoComplementar->AddLabel(QString(), 0, 18, Page.WidthPx());
    qrlFiltros->Font = FonteRelatorio(10);
    qrlFiltros->OnPrint = [this](TQRCustomLabel&, QString& Valor) { Valor = TextoFiltros(); };
}

QString TqrResumoAnaliticoVendas::TextoFiltros() const {
    QString t = QStringLiteral("Filtros: ");
    if (FiltroVendedor.isNull()) return t;
    QString nome;
    TVendedores::ObterNome(FiltroVendedor, nome);
    return t + QStringLiteral("Vendedor: ") + Format(QStringLiteral("%.3d"), {FiltroVendedor.toInt()}) + u'-' +
           nome.trimmed();
}

void TqrResumoAnaliticoVendas::GerarLinhas() {
    const IPeriodoPtr p = Periodo();
    if (!p) return;
    qrsStringsBand->Items = uResumoAnaliticoVendas::Linhas(
        uResumoAnaliticoVendas::Apurar(VarToDateTime(p->GetDataInicial()), VarToDateTime(p->GetDataFinal()),
                                       FiltroVendedor, DadosEmpresaAtual().UF));
}

void TqrResumoAnaliticoVendas::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    TDateTime ini, fin;
    PeriodoInformado(Periodo, ini, fin);
    TqrResumoAnaliticoVendas rel;
    rel.SetPeriodo(std::move(Periodo));
    const QVariant vendedor = Parametros.toList().value(0);
    rel.FiltroVendedor = vendedor.isNull() || vendedor.toString().trimmed().isEmpty() ? QVariant() : vendedor;
    ExibirRelatorio(rel);
}
