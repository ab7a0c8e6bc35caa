#include "fmDlgParamRelResumosFinanceiros.h"

#include "repResumosFinanceiros.h"

#include <Guard.h>
#include <SysUtils.h>
#include <ztButton.h>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmDlgParamRelResumoFinanceiroDiario::TfrmDlgParamRelResumoFinanceiroDiario(QWidget* Owner)
    : TfrmDlgCustomParamDemonstrativo(Owner, QStringLiteral("frmDlgParamRelResumoFinanceiroDiario"),
                                      QString::fromUtf8("Relatório do Resumo Financeiro Diário")) {}

void TfrmDlgParamRelResumoFinanceiroDiario::Gerar(const TPeriodoDemonstrativo& Periodo) {
    TqrResumoFinanceiroDiario r;
    r.DefinirLinhas(TResumosFinanceiros::ResumoDiario(Periodo.Inicio, Periodo.Fim));
    ExibirDemonstrativo(r, QString::fromUtf8("RESUMO FINANCEIRO DIÁRIO"), Periodo);
}

TfrmDlgParamRelLivroCaixa::TfrmDlgParamRelLivroCaixa(QWidget* Owner)
    : TfrmDlgCustomParamDemonstrativo(Owner, QStringLiteral("frmDlgParamRelLivroCaixa"),
                                      QString::fromUtf8("Relatório da Movimentação do Caixa no Período")) {}

void TfrmDlgParamRelLivroCaixa::Gerar(const TPeriodoDemonstrativo& Periodo) {
    TqrLivroCaixa r;
    r.DefinirLinhas(TResumosFinanceiros::LivroCaixa(Periodo.Inicio, Periodo.Fim));
    ExibirDemonstrativo(r, QString::fromUtf8("MOVIMENTAÇÃO DO CAIXA"), Periodo);
}

TfrmDlgCustomParamRelResumoContas::TfrmDlgCustomParamRelResumoContas(QWidget* Owner, const QString& Nome,
                                                                     const TResumoContasTipo& Tipo)
    : TfrmDlgCustomParamDemonstrativo(Owner, Nome, QString::fromUtf8(Tipo.Caption)), FTipo(Tipo) {}

void TfrmDlgCustomParamRelResumoContas::Gerar(const TPeriodoDemonstrativo& Periodo) {
    TqrResumoContasRaiz r;
    r.DefinirLinhas(TResumosFinanceiros::ResumoContas(FTipo, Periodo.Inicio, Periodo.Fim));
    ExibirDemonstrativo(r, QString::fromUtf8(FTipo.Titulo), Periodo);
}

TfrmDlgParamRelResumoDespesas::TfrmDlgParamRelResumoDespesas(QWidget* Owner)
    : TfrmDlgCustomParamRelResumoContas(Owner, QStringLiteral("frmDlgParamRelResumoDespesas"),
                                        TResumoContasTipo::Despesas) {}

TfrmDlgParamRelResumoReceitas::TfrmDlgParamRelResumoReceitas(QWidget* Owner)
    : TfrmDlgCustomParamRelResumoContas(Owner, QStringLiteral("frmDlgParamRelResumoReceitas"),
                                        TResumoContasTipo::Receitas) {}

TfrmDlgParamGrafReceitasDespesas::TfrmDlgParamGrafReceitasDespesas(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgParamGrafReceitasDespesas"));
    SetCaption(QString::fromUtf8("Gráfico de Receitas X Despesas"));
    SetClientSize(320, 110);
    btnAjuda->hide();
    auto* layout = new QHBoxLayout(Corpo());
    layout->setContentsMargins(24, 16, 24, 8);
    layout->addWidget(new QLabel(QString::fromUtf8("Período:"), Corpo()));
    cboPeriodo = new QComboBox(Corpo());
    cboPeriodo->setObjectName(QStringLiteral("cboPeriodo"));
    cboPeriodo->addItems({QString::fromUtf8("Este Mês"), QString::fromUtf8("Últimos 3 meses"),
                          QString::fromUtf8("Últimos 6 meses")});
    cboPeriodo->setCurrentIndex(0);
    layout->addWidget(cboPeriodo, 1);
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgParamGrafReceitasDespesas::btnOkClick);
}

int TfrmDlgParamGrafReceitasDespesas::MesesAnteriores() const {
    static const int meses[] = {0, 2, 5};
    return meses[qBound(0, cboPeriodo->currentIndex(), 2)];
}

void TfrmDlgParamGrafReceitasDespesas::btnOkClick() {
    TqrGraficoReceitasDespesas r;
    r.DefinirMeses(TGraficosFinanceiros::ReceitasDespesas(MesesAnteriores(), Now()));
    // The chart tells no period line.
    r.Variaveis = TVariaveisDemonstrativo::Criar(QString::fromUtf8("GRÁFICO RECEITAS X DESPESAS"), QString(), QString(),
                                                 TfrmDlgCustomParamDemonstrativo::VersaoPrograma());
    r.Variaveis.DescricaoRelatorio.clear();
    r.Empresa = TEmpresaDemonstrativo::Atual();
    r.Exibir();
}

TfrmDlgParamGrafPontoEquilibrioFinan::TfrmDlgParamGrafPontoEquilibrioFinan(QWidget* Owner)
    : TfrmDlgCustomParamDemonstrativo(Owner, QStringLiteral("frmDlgParamGrafPontoEquilibrioFinan"),
                                      QString::fromUtf8("Gráfico de Ponto de Equilibrio Financeiro")) {}

void TfrmDlgParamGrafPontoEquilibrioFinan::Gerar(const TPeriodoDemonstrativo& Periodo) {
    TqrGraficoPontoEquilibrio r;
    r.DefinirDias(TGraficosFinanceiros::PontoEquilibrio(Periodo.Inicio, Periodo.Fim).Dias);
    ExibirDemonstrativo(r, QString::fromUtf8("GRÁFICO DE PONTO DE EQUILIBRIO FINANCEIRO"), Periodo);
}
