#include "repEvolucaoReceitaLiqVendas.h"

#include <DateUtils.h>
#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <TeEngine.h>
#include <Variants.h>
#include <dmEmpresas.h>

#include <QStringList>

#include <memory>

namespace repEvolucaoReceitaLiqVendas_impl {

QString Mes(int M) { return QStringLiteral("%1").arg(M, 2, 10, QLatin1Char('0')); }

// ",0.0", with "-" where that prints a zero.
QString Milhares(Currency Valor) {
    const QString texto = FormatCurr(QStringLiteral(",0.0"), Valor);
    return texto == QStringLiteral("0,0") || texto == QStringLiteral("-0,0") ? QStringLiteral("-") : texto;
}

Currency MesDe(const TDataSet& D, const char* Prefixo, int M) {
    return D.FieldByName(QLatin1String(Prefixo) + Mes(M)).AsCurrency();
}

constexpr qreal LarguraAno = 50;
constexpr qreal LarguraMes = 58;
constexpr qreal LarguraTotal = 70;

}  // namespace repEvolucaoReceitaLiqVendas_impl

using namespace repEvolucaoReceitaLiqVendas_impl;

TqrEvolucaoReceitaLiqVendas::TqrEvolucaoReceitaLiqVendas() {
    Page.Orientation = poLandscape;
    AjustarLargura();
    SetTitulo(QString::fromUtf8("EVOLUÇÃO DA RECEITA LÍQUIDA DE VENDAS"));
    CriarComponentes();
}

void TqrEvolucaoReceitaLiqVendas::CriarComponentes() {
    const qreal largura = Page.WidthPx();
    TQRBand* periodo = QRBand1->ChildBand();
    periodo->Height = 34;
    TQRLabel* linhaPeriodo = periodo->AddLabel(QString(), 0, 1, largura);
    linhaPeriodo->Font = FonteRelatorio(10);
    linhaPeriodo->OnPrint = [this](TQRCustomLabel&, QString& V) { V = TextoPeriodo(FDataIni, FDataFin); };
    periodo->AddLabel(QStringLiteral("(Valores expressos em milhares de reais)"), 0, 17, largura)->Font =
        FonteRelatorio(10);

    qrbColumnHeader = AddBand(rbColumnHeader, 18, QStringLiteral("qrbColumnHeader"));
    qrbDetail = AddBand(rbDetail, 16, QStringLiteral("qrbDetail"));
    const auto coluna = [this](const QString& Titulo, qreal Left, qreal Width) {
        TQRLabel* t = qrbColumnHeader->AddLabel(Titulo, Left, 2, Width);
        t->Font = FonteRelatorio(9, true);
        t->Alignment = Qt::AlignRight;
    };
    coluna(QStringLiteral("Ano"), 0, LarguraAno);
    TQRDBText* ano = qrbDetail->AddDBText(qryDados, QStringLiteral("ANO_VENDA"), 0, 1, LarguraAno);
    ano->Font = FonteRelatorio(9, true);
    ano->Alignment = Qt::AlignRight;
    qreal left = LarguraAno + 4;
    for (int m = 1; m <= 12; ++m, left += LarguraMes) {
        const QString nome = FormatSettings.ShortMonthNames[m - 1].left(3).toLower();
        coluna(nome.left(1).toUpper() + nome.mid(1), left, LarguraMes - 2);
        TQRDBText* v = qrbDetail->AddDBText(qryDados, QStringLiteral("MES_") + Mes(m), left, 1, LarguraMes - 2);
        v->Font = FonteRelatorio(9);
        v->Alignment = Qt::AlignRight;
        v->OnPrint = [this, m](TQRCustomLabel&, QString& V) { V = Milhares(MesDe(qryDados, "MES_", m)); };
    }
    coluna(QStringLiteral("Total"), left, LarguraTotal);
    TQRLabel* total = qrbDetail->AddLabel(QString(), left, 1, LarguraTotal);
    total->Font = FonteRelatorio(9, true);
    total->Alignment = Qt::AlignRight;
    total->OnPrint = [this](TQRCustomLabel&, QString& V) {
        Currency soma;
        for (int m = 1; m <= 12; ++m) soma = soma + MesDe(qryDados, "MES_", m);
        V = Milhares(soma);
    };
    left += LarguraTotal + 4;
    coluna(QStringLiteral("Acumulado"), left, LarguraTotal + 10);
    TQRLabel* acumulado = qrbDetail->AddLabel(QString(), left, 1, LarguraTotal + 10);
    acumulado->Font = FonteRelatorio(9, true);
    acumulado->Alignment = Qt::AlignRight;
    acumulado->OnPrint = [this](TQRCustomLabel&, QString& V) {
        V = FormatCurr(QStringLiteral(",0.0"), FAcumulado.value(qryDados.FieldByName(QStringLiteral("ANO_VENDA")).AsInteger()));
    };

    qrbSummary = AddBand(rbSummary, 330, QStringLiteral("qrbSummary"));
    TChartDescription receita;
    receita.Title = QString::fromUtf8("Receita Líquida de Vendas");
    receita.LegendAlignment = Qt::AlignBottom;
    receita.AddSeries(skBar, QStringLiteral("Volume"), QColor(0x8A, 0xC5, 0xFF));
    TChartDescription evolucao;
    evolucao.Title = QString::fromUtf8("Evolução");
    evolucao.LegendAlignment = Qt::AlignBottom;
    evolucao.AddSeries(skLine, QStringLiteral("Volume"), QColor(0xFF, 0x80, 0x80)).PointsVisible = true;
    evolucao.AddSeries(skLine, QStringLiteral("Meta"), QColor(0x00, 0x80, 0x00)).PointsVisible = true;
    // Month and year under every point ("dez/25"): upright, they fit.
    receita.BottomAxis.LabelsAngle = evolucao.BottomAxis.LabelsAngle = -90;
    chtReceita = qrbSummary->AddChart(receita, 0, 10, largura / 2 - 4, 310);
    chtEvolucao = qrbSummary->AddChart(evolucao, largura / 2 + 4, 10, largura / 2 - 4, 310);
}

const TChartDescription& TqrEvolucaoReceitaLiqVendas::GraficoReceita() const { return chtReceita->Chart; }
const TChartDescription& TqrEvolucaoReceitaLiqVendas::GraficoEvolucao() const { return chtEvolucao->Chart; }

void TqrEvolucaoReceitaLiqVendas::DefinirParametros(const IPeriodo& Periodo, const QVariant& Vendedor) {
    FDataIni = Periodo.GetDataInicial();
    FDataFin = Periodo.GetDataFinal();
    FVendedor = VarIsNull(Vendedor) || !Vendedor.isValid() ? QVariant() : QVariant(Vendedor.toInt());
}

// The company's own goals and notes only; months and years come from the
// sale's date. A note without IPI or ICMS ST counts with zero for them.
// Each month is summed in reais and then divided: an exact division of
// every note by 1000 would cut each one to the scale of its column.
void TqrEvolucaoReceitaLiqVendas::MontarSQL() {
    const bool vendedor = !VarIsNull(FVendedor);
    QStringList s{QStringLiteral("select ano ano_venda,")};
    for (int m = 1; m <= 12; ++m) s << QStringLiteral("  sum(meta_mes_%1) meta_mes_%1,").arg(Mes(m));
    for (int m = 1; m <= 12; ++m) s << QStringLiteral("  sum(mes_%1) mes_%1%2").arg(Mes(m), m < 12 ? u"," : u"");
    s << QStringLiteral("from") << QStringLiteral("(") << QStringLiteral("    select ano,");
    for (int m = 1; m <= 12; ++m)
        s << QStringLiteral("      sum(coalesce(mt.mes_%1, 0))/1000.0000 meta_mes_%1,").arg(Mes(m));
    for (int m = 1; m <= 12; ++m) s << QStringLiteral("      0.0 mes_%1%2").arg(Mes(m), m < 12 ? u"," : u"");
    s << QStringLiteral("    from metas_venda mt")
      << QStringLiteral(
             "    where ano between extract(year from cast(:dt_ini as date)) and extract(year from cast(:dt_fin "
             "as date))")
      << QStringLiteral("      and mt.acodempresa = :acodempresa");
    if (vendedor) s << QStringLiteral("      and mt.acodvendedor = :acodvendedor");
    s << QStringLiteral("    group by 1") << QStringLiteral("    union all")
      << QStringLiteral("    select extract(year from n.dvenda) ano_venda, 0,0,0,0,0,0,0,0,0,0,0,0,");
    for (int m = 1; m <= 12; ++m)
        s << QStringLiteral(
                 "      sum(case when extract(month from n.dvenda) = %1 then n.valor_contabil - "
                 "coalesce(n.valor_ipi, 0) - coalesce(n.vr_icms_subst, 0) else 0 end)/1000.0000 mes_%2%3")
                 .arg(m)
                 .arg(Mes(m), m < 12 ? u"," : u"");
    s << QStringLiteral("    from notas n")
      << QStringLiteral("      inner join tipos_nota tn on (n.tipo_nota_id = tn.id)")
      << QStringLiteral("    where n.dvenda between :dt_ini and :dt_fin")
      << QStringLiteral("      and n.astatus in ('E','T')") << QStringLiteral("      and n.acodempresa = :acodempresa");
    if (vendedor) s << QStringLiteral("      and n.acodvendedor = :acodvendedor");
    s << QStringLiteral("      and tn.atipo = '01'") << QStringLiteral("    group by 1") << QStringLiteral(")")
      << QStringLiteral("group by 1") << QStringLiteral("order by 1");
    qryDados.Close();
    qryDados.SQL().SetText(s.join(u'\n'));
    qryDados.ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(StartOfTheDay(VarToDateTime(FDataIni)));
    qryDados.ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(EndOfTheDay(VarToDateTime(FDataFin)));
    qryDados.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    if (vendedor) qryDados.ParamByName(QStringLiteral("acodvendedor")).SetAsInteger(FVendedor.toInt());
}

void TqrEvolucaoReceitaLiqVendas::AbrirDados() {
    MontarSQL();
    TqrGenHeader::AbrirDados();
    PreencherGraficos();
}

// The charts begin at the first month with sales of the first year printed
// (December when January to November sold nothing); the running sums carry
// over from year to year.
void TqrEvolucaoReceitaLiqVendas::PreencherGraficos() {
    TChartSeries& barras = chtReceita->Chart.Series[0];
    TChartSeries& volume = chtEvolucao->Chart.Series[0];
    TChartSeries& meta = chtEvolucao->Chart.Series[1];
    barras.Clear();
    volume.Clear();
    meta.Clear();
    FAcumulado.clear();
    if (!qryDados.Active()) return;
    Currency receita, metas, anual;
    bool primeiro = true;
    for (qryDados.First(); !qryDados.Eof(); qryDados.Next()) {
        const int ano = qryDados.FieldByName(QStringLiteral("ANO_VENDA")).AsInteger();
        int inicio = 1;
        if (primeiro) {
            inicio = 12;
            for (int m = 1; m <= 11; ++m)
                if (!SameValue(MesDe(qryDados, "MES_", m).ToDouble(), 0, 0.0001)) {
                    inicio = m;
                    break;
                }
            primeiro = false;
        }
        for (int m = 1; m <= 12; ++m) anual = anual + MesDe(qryDados, "MES_", m);
        FAcumulado.insert(ano, anual);
        const QString ano2 = QString::number(ano).mid(2, 2);
        for (int m = inicio; m <= 12; ++m) {
            const QString rotulo = FormatSettings.ShortMonthNames[m - 1] + u'/' + ano2;
            barras.Add(MesDe(qryDados, "MES_", m), rotulo);
            receita = receita + MesDe(qryDados, "MES_", m);
            metas = metas + MesDe(qryDados, "META_MES_", m);
            volume.Add(receita, rotulo);
            meta.Add(metas, rotulo);
        }
    }
    qryDados.First();
}

void TqrEvolucaoReceitaLiqVendas::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    auto rel = std::make_unique<TqrEvolucaoReceitaLiqVendas>();
    const QVariantList p = Parametros.toList();
    if (Periodo) rel->DefinirParametros(*Periodo, p.isEmpty() ? QVariant() : p[0]);
    rel->PreviewModal();
}
