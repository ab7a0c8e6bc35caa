#include "fmDlgParamRelLayoutsCliente.h"

#include "repLayoutsClienteFinanceiro.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <dmImageLists.h>
#include <frPeriodo.h>
#include <uAppCore.h>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

namespace fmDlgParamRelLayoutsCliente_impl {

// The period of a frame as typed, refused like the first one's.
TPeriodoDemonstrativo LerFrame(const TfmePeriodo& Frame) {
    auto texto = [&](const char* Nome) {
        const auto* e = Frame.findChild<TztEdit*>(QString::fromLatin1(Nome));
        return e ? e->text() : QString();
    };
    return TPeriodoDemonstrativo::Verificar(texto("edtDataIni"), texto("edtDataFin"));
}

QString Texto(const TPeriodoDemonstrativo& P) { return P.TextoInicio + QStringLiteral(" a ") + P.TextoFim; }

template <class R>
void Exibir(R& Relatorio, const QString& Titulo, const QString& Descricao) {
    Relatorio.Variaveis = TVariaveisDemonstrativo::Criar(Titulo, QString(), QString(),
                                                         TfrmDlgCustomParamDemonstrativo::VersaoPrograma());
    Relatorio.Variaveis.DescricaoRelatorio = Descricao;
    Relatorio.Empresa = TEmpresaDemonstrativo::Atual();
    Relatorio.Exibir();
}

void SemLancamentos() { throw uAppCore::EValidationError(QString::fromUtf8("Não há lançamentos nesse período")); }

TfmePeriodo* NovoPeriodo(QWidget* Pai, const QString& Nome, const TfmePeriodo& Modelo) {
    auto* f = new TfmePeriodo(Pai);
    f->setObjectName(Nome);
    f->SetDataInicial(Modelo.GetDataInicial());
    f->SetDataFinal(Modelo.GetDataFinal());
    return f;
}

}  // namespace fmDlgParamRelLayoutsCliente_impl

using namespace fmDlgParamRelLayoutsCliente_impl;

TfrmDlgParamRelDRETremol::TfrmDlgParamRelDRETremol(QWidget* Owner)
    : TfrmDlgCustomParamDemonstrativo(Owner, QStringLiteral("frmDlgParamRelDRETremol"),
                                      QString::fromUtf8("Relatório de DRE no Período")) {
    SetClientSize(470, 260);
    auto* grade = new QGridLayout;
    // The first frame leaves the body's own line for this grid.
    Corpo()->layout()->removeWidget(fmePeriodo1);
    fmePeriodo2 = NovoPeriodo(Corpo(), QStringLiteral("fmePeriodo2"), *fmePeriodo1);
    fmePeriodo3 = NovoPeriodo(Corpo(), QStringLiteral("fmePeriodo3"), *fmePeriodo1);
    spdCopiaPeriodo = new TSpeedButton(Corpo(), QStringLiteral("spdCopiaPeriodo"));
    spdCopiaPeriodo->setToolTip(QStringLiteral("Copia a data para os outros períodos"));
    QPixmap imagem;
    CarregarImagemDaBarra(1, imagem);
    spdCopiaPeriodo->setIcon(imagem);
    if (imagem.isNull()) spdCopiaPeriodo->setText(QStringLiteral("»"));  // no toolbar images loaded
    const struct {
        const char* Rotulo;
        TfmePeriodo* Frame;
    } linhas[] = {{"Período da DRE:", fmePeriodo1},
                  {"Período das Pendências:", fmePeriodo2},
                  {"Período das Inadimplências:", fmePeriodo3}};
    int i = 0;
    for (const auto& l : linhas) {
        grade->addWidget(new QLabel(QString::fromUtf8(l.Rotulo), Corpo()), i, 0);
        grade->addWidget(l.Frame, i, 1);
        ++i;
    }
    grade->addWidget(spdCopiaPeriodo, 0, 2);
    InserirLinha(grade);
    Ligar(spdCopiaPeriodo, &QToolButton::clicked, this, &TfrmDlgParamRelDRETremol::spdCopiaPeriodoClick);
}

void TfrmDlgParamRelDRETremol::spdCopiaPeriodoClick() {
    for (TfmePeriodo* f : {fmePeriodo2, fmePeriodo3}) {
        f->SetDataInicial(fmePeriodo1->GetDataInicial());
        f->SetDataFinal(fmePeriodo1->GetDataFinal());
    }
}

// The third period is checked like the others, so a date that is none gets
// the frame's message rather than a conversion error.
void TfrmDlgParamRelDRETremol::Gerar(const TPeriodoDemonstrativo& Periodo) {
    const TPeriodoDemonstrativo pendencias = LerFrame(*fmePeriodo2);
    const TPeriodoDemonstrativo inadimplencias = LerFrame(*fmePeriodo3);
    const TDemonstrativoLayout dados =
        TDemonstrativoLayout::DRE(Periodo.Inicio, Periodo.Fim, pendencias.Inicio, pendencias.Fim, Texto(pendencias),
                                  inadimplencias.Inicio, inadimplencias.Fim);
    TqrDemonstrativoLayout r(dados, false);
    Exibir(r, QString::fromUtf8("DEMONSTRAÇÃO DO RESULTADO DO EXERCÍCIO (DRE)"),
           QString::fromUtf8("Período da DRE: ") + Texto(Periodo) + QString::fromUtf8(" - Período das Pendências: ") +
               Texto(pendencias));
}

TfrmDlgParamRelFluxoCaixaTremol::TfrmDlgParamRelFluxoCaixaTremol(QWidget* Owner)
    : TfrmDlgCustomParamDemonstrativo(Owner, QStringLiteral("frmDlgParamRelFluxoCaixaTremol"),
                                      QString::fromUtf8("Relatório de Fluxo de Caixa")) {}

void TfrmDlgParamRelFluxoCaixaTremol::Gerar(const TPeriodoDemonstrativo& Periodo) {
    TqrDemonstrativoLayout r(TDemonstrativoLayout::FluxoCaixa(Periodo.Inicio, Periodo.Fim), true);
    Exibir(r, QStringLiteral("FLUXO DE CAIXA"), QString::fromUtf8("Período da DRE: ") + Texto(Periodo));
}

TfrmDlgParamRelLivroCaixaTremol::TfrmDlgParamRelLivroCaixaTremol(QWidget* Owner)
    : TfrmDlgCustomParamDemonstrativo(Owner, QStringLiteral("frmDlgParamRelLivroCaixaTremol"),
                                      QString::fromUtf8("Relatório da Movimentação do Caixa no Período")) {
    SetClientSize(400, 200);
    cboTipoPagamento = new QComboBox(Corpo());
    cboTipoPagamento->setObjectName(QStringLiteral("cboTipoPagamento"));
    cboTipoPagamento->addItems({QStringLiteral("Todos"), QStringLiteral("Dinheiro"), QString::fromUtf8("Cheque À Vista"),
                                QString::fromUtf8("Cheque Pré")});
    cboTipoPagamento->setCurrentIndex(0);
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Tipo de Pagamento:"), Corpo()));
    linha->addWidget(cboTipoPagamento);
    linha->addStretch();
    InserirLinha(linha);
}

void TfrmDlgParamRelLivroCaixaTremol::Gerar(const TPeriodoDemonstrativo& Periodo) {
    const int meio = cboTipoPagamento->currentIndex() - 1;  // "Todos" first
    const TLivroCaixaLayout dados =
        TLivroCaixaLayout::Ler(Periodo.Inicio, Periodo.Fim, meio < 0 ? TLivroCaixaLayout::Todos : meio);
    if (dados.Linhas.empty()) SemLancamentos();
    TqrLivroCaixaLayout r(dados);
    Exibir(r, QString::fromUtf8("MOVIMENTAÇÃO DO CAIXA"), QString::fromUtf8("Período de ") + Texto(Periodo));
}

TfrmDlgParamRelFaturamentoAnaliticoTremol::TfrmDlgParamRelFaturamentoAnaliticoTremol(QWidget* Owner)
    : TfrmDlgCustomParamDemonstrativo(Owner, QStringLiteral("frmDlgParamRelFaturamentoAnaliticoTremol"),
                                      QString::fromUtf8("Relatório de Faturamento no Período")) {}

void TfrmDlgParamRelFaturamentoAnaliticoTremol::Gerar(const TPeriodoDemonstrativo& Periodo) {
    const TFaturamentoLayout dados = TFaturamentoLayout::Ler(Periodo.Inicio, Periodo.Fim);
    if (dados.Linhas.empty()) SemLancamentos();
    TqrFaturamentoLayout r(dados);
    Exibir(r, QStringLiteral("FATURAMENTO"), QString::fromUtf8("Período de ") + Texto(Periodo));
}
