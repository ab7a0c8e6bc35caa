#include "fmConCapacidadesProducao.h"

#include <Chart.h>
#include <CustomEdit.h>
#include <ztDialogs.h>

#include <QGridLayout>
#include <QLayoutItem>
#include <QPlainTextEdit>
#include <QTabWidget>

TfrmConCapacidadesProducao::TfrmConCapacidadesProducao(QWidget* Owner)
    : TfrmCustomConProducao(Owner, QStringLiteral("frmConCapacidadesProducao"),
                            QStringLiteral("Capacidades de produção")) {
    SetCaption(QStringLiteral("Consultar Capacidades de produção"));
    // Capacity is per unit of time, not per quantity: no quantity to compose.
    if (QLayoutItem* rotulo = FFiltros->itemAtPosition(1, 0); rotulo && rotulo->widget()) rotulo->widget()->hide();
    edtQtdeComp->hide();
    tsResumo = NovaAbaResumo(mmoResumo, chtCapacidades, "chtCapacidades", QStringLiteral("Capacidades de Produção"));
    pgcPaginas->setCurrentWidget(tsFiltros);
}

void TfrmConCapacidadesProducao::LinhaNaoEncontrada() {
    TfrmCustomConProducao::LinhaNaoEncontrada();
    edtCodProduto->setFocus();
}

void TfrmConCapacidadesProducao::btnPesquisarClick() {
    mmoResumo->clear();
    chtCapacidades->Clear();
    FResultado = TConsultaCapacidadesProducao::Consultar(TDBContext::Compartilhado(), int(edtLinha->AsInteger()),
                                                         edtDescricaoProd->Text(), edtDescricaoLinha->Text());
    mmoResumo->setPlainText(FResultado.Resumo().join(u'\n'));
    MontarGraficoCapacidades(FResultado.Barras());
    pgcPaginas->setCurrentWidget(tsResumo);
}

void TfrmConCapacidadesProducao::MontarGraficoCapacidades(const QList<TBarraCapacidade>& Barras) {
    TChartDescription d;
    d.Title = QStringLiteral("Capacidades de Produção");
    d.LeftAxis.Title = QStringLiteral("UN / Mes útil");
    d.LeftAxis.ValueFormat = QStringLiteral("#,##0.00");
    TChartSeries& s = d.AddSeries(skBar, QStringLiteral("Capacidades de Produção"));
    // Effective, available, installed and idle, each in its own colour.
    const QColor cores[] = {Qt::yellow, Qt::green, Qt::blue, Qt::red};
    for (int i = 0; i < Barras.size(); ++i) s.Add(Barras[i].Valor, Barras[i].Rotulo, cores[i % 4]);
    chtCapacidades->SetDescription(d);
    chtCapacidades->Refresh();
}
