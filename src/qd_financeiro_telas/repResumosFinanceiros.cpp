#include "repResumosFinanceiros.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <TeEngine.h>

namespace repResumosFinanceiros_impl {

QVariant Data(TDateTime D) { return QVariant(FormatDateTime(QStringLiteral("dd/mm/yyyy"), D)); }

// A figure the band works out when it prints, in the frame's format, red
// below zero.
TQRLabel* Total(TQRBand* Banda, qreal Left, qreal Width, std::function<Currency()> Valor) {
    TQRLabel* l = Banda->AddLabel(QString(), Left, 3, Width);
    l->Font = FonteDemonstrativo(8, true);
    l->Alignment = Qt::AlignRight;
    l->OnPrint = [Valor = std::move(Valor)](TQRCustomLabel& Rotulo, QString& Texto) {
        const Currency v = Valor();
        Rotulo.Color = v < Currency() ? QColor(Qt::red) : QColor(Qt::black);
        Texto = FormatarValorDemonstrativo(v);
    };
    return l;
}

TQRLabel* Rotulo(TQRBand* Banda, const QString& Texto, qreal Left, qreal Width,
                 Qt::Alignment Alinhamento = Qt::AlignLeft, qreal Top = 3) {
    TQRLabel* l = Banda->AddLabel(Texto, Left, Top, Width);
    l->Font = FonteDemonstrativo(8, true);
    l->Alignment = Alinhamento;
    return l;
}

}  // namespace repResumosFinanceiros_impl

using namespace repResumosFinanceiros_impl;

TqrPlanoContas::TqrPlanoContas(bool VisualizarSaldo) {
    const qreal l = Largura();
    Coluna(QStringLiteral("Código"), 4, 110, Qt::AlignLeft, [](const TLinhaPlanoContas& L) { return QVariant(L.Codigo); });
    Coluna(QStringLiteral("Descrição"), 118, l - 118 - 250, Qt::AlignLeft,
           [](const TLinhaPlanoContas& L) { return QVariant(L.Nome); });
    Coluna(QStringLiteral("Natureza"), l - 246, 60, Qt::AlignHCenter,
           [](const TLinhaPlanoContas& L) { return QVariant(L.Tipo); });
    Coluna(QStringLiteral("Classif."), l - 184, 60, Qt::AlignHCenter,
           [](const TLinhaPlanoContas& L) { return QVariant(L.Classificacao); });
    if (VisualizarSaldo)
        ColunaValor(QStringLiteral("Saldo Atual"), l - 120, 116, [](const TLinhaPlanoContas& L) { return L.SaldoAtual; });
}

TqrResumoFinanceiroDiario::TqrResumoFinanceiroDiario() {
    const qreal l = Largura();
    qrbTitulosColunas->Enabled = false;  // each day carries its own headings
    const qreal valor = 100;
    const qreal nome = l - 3 * (valor + 4) - 8 - 104;
    TQRBand* rodape = AddBand(rbGroupFooter, 22, QStringLiteral("qrbTotaisDia"));
    TQRGroup* dia = AddGroup(QStringLiteral("qrgDataMov"), [this] { return QVariant(Atual().DataMov.Value()); }, rodape);
    TQRBand* cabecalho = dia->Header;
    cabecalho->Height = 40;
    TQRExpr* data = cabecalho->AddExpr(TQRExpression([this] { return Data(Atual().DataMov); }), 4, 2, 200);
    data->Font = FonteDemonstrativo(9, true);
    cabecalho->BeforePrint = [this](TQRBand&, bool&) { FInicioGrupo = size_t(LinhaAtual()); };
    const struct {
        const char* Titulo;
        qreal Left, Width;
        Qt::Alignment Alinhamento;
    } titulos[] = {{"Conta", 4, 100, Qt::AlignLeft},
                   {"Descrição", 108, nome, Qt::AlignLeft},
                   {"Entradas", l - 3 * (valor + 4), valor, Qt::AlignRight},
                   {"Saidas", l - 2 * (valor + 4), valor, Qt::AlignRight},
                   {"Total", l - (valor + 4), valor, Qt::AlignRight}};
    for (const auto& t : titulos) Rotulo(cabecalho, QString::fromUtf8(t.Titulo), t.Left, t.Width, t.Alinhamento, 22);
    cabecalho->AddShape(qrsHorLine, 0, 38, l, 1);
    Coluna(QString(), 4, 100, Qt::AlignLeft, [](const TLinhaResumoDiario& L) { return QVariant(L.CodConta); });
    Coluna(QString(), 108, nome, Qt::AlignLeft, [](const TLinhaResumoDiario& L) { return QVariant(L.NomeConta); });
    const struct {
        qreal Left;
        Currency TLinhaResumoDiario::*Campo;
    } valores[] = {{l - 3 * (valor + 4), &TLinhaResumoDiario::VrTotalEntradas},
                   {l - 2 * (valor + 4), &TLinhaResumoDiario::VrTotalSaidas},
                   {l - (valor + 4), &TLinhaResumoDiario::VrTotal}};
    rodape->AddShape(qrsHorLine, l - 3 * (valor + 4), 1, 3 * (valor + 4), 1);
    Rotulo(rodape, QStringLiteral("Totais:"), l - 3 * (valor + 4) - 84, 80, Qt::AlignRight);
    for (const auto& v : valores) {
        const auto campo = v.Campo;
        ColunaValor(QString(), v.Left, valor, [campo](const TLinhaResumoDiario& L) { return L.*campo; });
        // The footer prints once the next day's first row is current: the
        // day that ended is the one whose header printed last.
        Total(rodape, v.Left, valor, [this, campo] {
            Currency soma;
            const auto& linhas = Linhas();
            for (size_t i = FInicioGrupo; i < linhas.size() && linhas[i].DataMov == linhas[FInicioGrupo].DataMov; ++i)
                soma += linhas[i].*campo;
            return soma;
        });
    }
}

TqrLivroCaixa::TqrLivroCaixa() : TqrDemonstrativoFinanceiro<TLinhaLivroCaixa>(poLandscape) {
    const qreal l = Largura();
    TQRBand* inicio = AddBand(rbTitle, 20, QStringLiteral("qrbSaldoAnterior"));
    Rotulo(inicio, QStringLiteral("Saldo Anterior:"), l - 300, 180, Qt::AlignRight);
    Total(inicio, l - 116, 112, [this] { return Linhas().empty() ? Currency() : Linhas().front().Saldo; });
    const qreal valor = 100;
    const qreal texto = l - 3 * (valor + 4) - 8 - 74 - 84;
    Coluna(QStringLiteral("Data"), 4, 70, Qt::AlignLeft, [](const TLinhaLivroCaixa& L) { return Data(L.DtOcorrencia); });
    Coluna(QStringLiteral("Conta"), 78, 80, Qt::AlignLeft, [](const TLinhaLivroCaixa& L) { return QVariant(L.CodigoContra); });
    Coluna(QStringLiteral("Nome Conta"), 162, texto * 0.45, Qt::AlignLeft,
           [](const TLinhaLivroCaixa& L) { return QVariant(L.NomeContra); });
    Coluna(QString::fromUtf8("Observação"), 166 + texto * 0.45, texto * 0.55 - 4, Qt::AlignLeft,
           [](const TLinhaLivroCaixa& L) { return QVariant(L.Descricao); });
    ColunaValor(QStringLiteral("Entradas"), l - 3 * (valor + 4), valor,
                [](const TLinhaLivroCaixa& L) { return L.ValorEntrada; });
    ColunaValor(QString::fromUtf8("Saídas"), l - 2 * (valor + 4), valor,
                [](const TLinhaLivroCaixa& L) { return L.ValorSaida; });
    qreSaldo = ColunaValor(QStringLiteral("Saldo Atual"), l - (valor + 4), valor,
                           [](const TLinhaLivroCaixa& L) { return L.ValorTotal; });
    TQRBand* fim = AddBand(rbSummary, 22, QStringLiteral("qrbTotais"));
    fim->AddShape(qrsHorLine, l - 3 * (valor + 4), 1, 3 * (valor + 4), 1);
    Rotulo(fim, QStringLiteral("Total:"), l - 3 * (valor + 4) - 84, 80, Qt::AlignRight);
    const auto soma = [this](Currency TLinhaLivroCaixa::*Campo) {
        Currency s;
        for (const TLinhaLivroCaixa& c : Linhas()) s += c.*Campo;
        return s;
    };
    Total(fim, l - 3 * (valor + 4), valor, [soma] { return soma(&TLinhaLivroCaixa::ValorEntrada); });
    Total(fim, l - 2 * (valor + 4), valor, [soma] { return soma(&TLinhaLivroCaixa::ValorSaida); });
    Total(fim, l - (valor + 4), valor, [this] { return Linhas().empty() ? Currency() : Linhas().back().ValorTotal; });
}

void TqrLivroCaixa::qrbDetalheBeforePrint(bool&) {
    qreSaldo->Color = Atual().ValorTotal < Currency() ? QColor(Qt::red) : QColor(Qt::black);
}

TqrResumoContasRaiz::TqrResumoContasRaiz() {
    const qreal l = Largura();
    const qreal valor = 100, resto = l - 78 - valor - 12;
    Coluna(QStringLiteral("Data"), 4, 70, Qt::AlignLeft, [](const TLancamentoConta& L) { return Data(L.DtOcorrencia); });
    Coluna(QString::fromUtf8("Histórico"), 78, resto * 0.5, Qt::AlignLeft,
           [](const TLancamentoConta& L) { return QVariant(L.Descricao); });
    Coluna(QStringLiteral("Conta"), 82 + resto * 0.5, resto * 0.5 - 4, Qt::AlignLeft,
           [](const TLancamentoConta& L) { return QVariant(L.Codigo + QStringLiteral(" ") + L.Nome); });
    qreValor = ColunaValor(QStringLiteral("Valor"), l - valor - 4, valor, [](const TLancamentoConta& L) { return L.Valor; });
    TQRBand* fim = AddBand(rbSummary, 22, QStringLiteral("qrbTotais"));
    fim->AddShape(qrsHorLine, l - valor - 4, 1, valor + 4, 1);
    Rotulo(fim, QStringLiteral("Total:"), l - valor - 88, 80, Qt::AlignRight);
    Total(fim, l - valor - 4, valor, [this] {
        Currency s;
        for (const TLancamentoConta& c : Linhas()) s += c.Valor;
        return s;
    });
}

void TqrResumoContasRaiz::qrbDetalheBeforePrint(bool&) {
    qreValor->Color = Atual().Valor < Currency() ? QColor(Qt::red) : QColor(Qt::black);
}

TqrGraficoReceitasDespesas::TqrGraficoReceitasDespesas() : TqrDemonstrativoFinanceiro<TMesReceitaDespesa>(poLandscape) {
    const qreal l = Largura();
    Coluna(QString::fromUtf8("Mês"), 4, 120, Qt::AlignLeft, [](const TMesReceitaDespesa& M) { return QVariant(M.MesAno); });
    ColunaValor(QStringLiteral("Receitas"), 128, 130, [](const TMesReceitaDespesa& M) { return M.ValorReceita; });
    ColunaValor(QStringLiteral("Despesas"), 262, 130, [](const TMesReceitaDespesa& M) { return M.ValorDespesa; });
    TChartDescription g;
    g.LegendAlignment = Qt::AlignBottom;
    g.LeftAxis.ValueFormat = QStringLiteral("#,###,###,##0.00");
    g.AddSeries(skBar, QStringLiteral("Receitas"), QColor(0, 128, 0));
    g.AddSeries(skBar, QStringLiteral("Despesas"), QColor(Qt::red));
    TQRBand* fim = AddBand(rbSummary, 400, QStringLiteral("qrbGrafico"));
    qrcGrafico = fim->AddChart(g, 0, 8, l, 388);
}

void TqrGraficoReceitasDespesas::DefinirMeses(std::vector<TMesReceitaDespesa> Meses) {
    TChartDescription& g = qrcGrafico->Chart;
    g.ClearValues();
    for (const TMesReceitaDespesa& m : Meses) {
        g.Series[0].Add(m.ValorReceita, m.MesAno);
        g.Series[1].Add(m.ValorDespesa, m.MesAno);
    }
    DefinirLinhas(std::move(Meses));
}

const TChartDescription& TqrGraficoReceitasDespesas::Grafico() const { return qrcGrafico->Chart; }

TqrGraficoPontoEquilibrio::TqrGraficoPontoEquilibrio() {
    const qreal l = Largura();
    // The chart alone: the days are its axis.
    qrbTitulosColunas->Enabled = false;
    qrbDetalhe->Enabled = false;
    TChartDescription g;
    g.LegendAlignment = Qt::AlignBottom;
    const struct {
        const char* Titulo;
        QColor Cor;
    } series[] = {{"Despesa Fixa", QColor(Qt::red)}, {"Faturamento", QColor(0, 128, 0)},
                  {"Ponto de Equilibrio", QColor(Qt::blue)}};
    for (const auto& s : series) g.AddSeries(skLine, QString::fromUtf8(s.Titulo), s.Cor).PointsVisible = true;
    TQRBand* fim = AddBand(rbSummary, 640, QStringLiteral("qrbGrafico"));
    qrcGrafico = fim->AddChart(g, 0, 8, l, 628);
}

void TqrGraficoPontoEquilibrio::DefinirDias(std::vector<TDiaPontoEquilibrio> Dias) {
    TChartDescription& g = qrcGrafico->Chart;
    g.ClearValues();
    for (const TDiaPontoEquilibrio& d : Dias) {
        // A label a day does not fit under a portrait page's points; the
        // period heads the page.
        g.Series[0].Add(d.ValorDespesaFixa);
        g.Series[1].Add(d.ValorReceita);
        g.Series[2].Add(d.PontoEquilibrio);
    }
    DefinirLinhas(std::move(Dias));
}

const TChartDescription& TqrGraficoPontoEquilibrio::Grafico() const { return qrcGrafico->Chart; }
