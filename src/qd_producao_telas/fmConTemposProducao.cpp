#include "fmConTemposProducao.h"

#include <Chart.h>
#include <CustomEdit.h>
#include <Math.h>
#include <ztDialogs.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmConTemposProducao::TfrmConTemposProducao(QWidget* Owner)
    : TfrmCustomConProducao(Owner, QStringLiteral("frmConTemposProducao"), QStringLiteral("Tempos de produção")) {
    SetCaption(QStringLiteral("Consultar Tempos de produção"));
    tsProcessos = NovaAbaProcessos(lblDetalhesProces, vstProcessos, edtQtdeProcessos, edtCustoProcessos);

    tsResumo = NovaAbaResumo(mmoResumo, chtTempos, "chtTempos", QStringLiteral("Tempos de Produção"));
    pgcPaginas->setCurrentWidget(tsFiltros);
}

void TfrmConTemposProducao::LinhaNaoEncontrada() {
    TfrmCustomConProducao::LinhaNaoEncontrada();
    edtQtdeComp->setFocus();
}

void TfrmConTemposProducao::btnPesquisarClick() {
    vstProcessos->clear();
    mmoResumo->clear();
    const int qtde = int(edtQtdeComp->AsInteger());
    const TTemposProducao r = TConsultaTemposProducao::Consultar(TDBContext::Compartilhado(), edtCodProduto->Text(),
                                                                 qtde, int(edtLinha->AsInteger()));
    FResultado = r;
    lblDetalhesProces->setText(QStringLiteral("Processos para %1 %2 do Produto: %3-%4 em LP: %5")
                                   .arg(qtde)
                                   .arg(r.Unidade, r.CodProduto, r.Descricao, r.DescLinha));
    MontarArvoreProcessos(*vstProcessos, r.Processos);
    edtQtdeProcessos->SetText(QString::number(r.QtdeProcessos));
    edtCustoProcessos->SetText(FormatCurr(QStringLiteral("#,##0.00"), r.CustoProcessos));
    mmoResumo->setPlainText(r.Resumo().join(u'\n'));
    MontarGraficoTempos(r.Medias);
    pgcPaginas->setCurrentWidget(tsResumo);
}

void TfrmConTemposProducao::MontarGraficoTempos(const QList<TTempoProcesso>& Medias) {
    TChartDescription d;
    d.Title = QStringLiteral("Tempos de Produção");
    TChartSeries& s = d.AddSeries(skPie, QStringLiteral("Tempos de Produção"));
    s.ValueFormat = QStringLiteral("#,##0.00");
    for (const TTempoProcesso& m : Medias) s.Add(m.Media, m.Descricao.left(10));
    chtTempos->SetDescription(d);
    chtTempos->Refresh();
}
