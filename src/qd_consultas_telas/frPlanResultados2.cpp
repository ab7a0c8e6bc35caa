/*
 * Keeps an in-memory table of one row per salesperson and shows it in a grid and in charts. A
 * month's plan, sales, quantity and daily averages are stored fields; its other parts, the
 * quarters and the year are calculated fields, refilled through LerLinha, Calcular and GravarLinha
 * on OnCalcFields. A load writes the goals and then adds the sales, and since the daily averages
 * are stored at that point, the calendar, today's date and the year must be set beforehand. Field
 * names made of group, dot and part tie it together: they also pick a column's hint, colour and
 * visibility.
 */
#include "frPlanResultados2.h"

#include "uPaginasGraficosMetas.h"

#include <Chart.h>
#include <DBGrids.h>
#include <Guard.h>
#include <Math.h>
#include <SysUtils.h>
#include <TeEngine.h>
#include <Variants.h>
#include <dmConsulta.h>
#include <mxDCDBGridExport.h>
#include <ztFunc.h>

#include <QActionGroup>
#include <QHBoxLayout>
#include <QMenu>
#include <QScopeGuard>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

namespace frPlanResultados2_impl {

using namespace uMetasVendedores;


// One part of a month, quarter or year. Nome is the half of the field name after the dot, so
// renaming one also means changing the places that compare with that text.
struct TSubCampo {
    const char* Nome;
    const char* Titulo;  // UTF-8
    // Display format handed to Rotular, empty for the count and the traffic light. Percentages are
    // held with 100 as the whole, the figure DBGrid1GetCellStyle compares with.
    const char* Formato;
};
// The order here is the order of the columns inside each group, as CriarGrade walks the table from
// top to bottom. A new entry becomes a calculated field of the month unless Armazenado accepts it,
// and gets a value only if GravarLinha writes it.
const TSubCampo SubCampos[] = {
    {"planejado", "Vr Planejado", "##,###,##0.00"},
    {"realizado", "Vr Realizado", "##,###,##0.00"},
    {"qtde", "Qtd Vendas", ""},
    {"percentual", "% Realizado", "##,###,##0.00%"},
    {"restante", "Vr Restante", "##,###,##0.00"},
    {"percentual_restante", "% Restante", "##,###,##0.00%"},
    {"valor_medio", "Ticket Médio", "##,###,##0.00"},
    {"media_diaria_planejada", "Vr Planejado/Dia", "##,###,##0.00"},
    {"media_diaria_realizada", "Vr Realizado/Dia", "##,###,##0.00"},
    {"media_diaria_realizar", "Vr Realizar/Dia", "##,###,##0.00"},
    {"semaforo", "Semáforo", ""},
};
// What a month stores; the rest of a month, and every part of a quarter and
// of the year, is derived.
bool Armazenado(const QString& SubCampo) {
    // The prefix takes in all three daily averages. They depend on today and on the days left,
    // which CalcularLinha is not given, so they are stored during the load instead of being
    // derived on each reading.
    return SubCampo == u"planejado" || SubCampo == u"realizado" || SubCampo == u"qtde" ||
           SubCampo.startsWith(u"media_diaria");
}

const QColor CorTrimestre(210, 230, 210), CorTotal(202, 238, 251);

// "J", "F", "M" … under the months.
QString Inicial(int M) { return FormatSettings.ShortMonthNames[M - 1].left(1).toUpper(); }

double Ler(TDataSet& D, const QString& Campo) { return D.FieldByName(Campo).AsFloat(); }
std::optional<double> LerOpcional(TDataSet& D, const QString& Campo) {
    TField& f = D.FieldByName(Campo);
    return f.IsNull() ? std::nullopt : std::optional<double>(f.AsFloat());
}
Currency LerDinheiro(TDataSet& D, const QString& Campo) { return D.FieldByName(Campo).AsCurrency(); }
// Keeps null apart from zero. A daily average that has no value comes back empty and Gravar clears
// the field for it again, so reading a row and rewriting it does not turn null into 0.
std::optional<Currency> LerDinheiroOpcional(TDataSet& D, const QString& Campo) {
    TField& f = D.FieldByName(Campo);
    return f.IsNull() ? std::nullopt : std::optional<Currency>(f.AsCurrency());
}
void Gravar(TDataSet& D, const QString& Campo, const std::optional<Currency>& V) {
    TField& f = D.FieldByName(Campo);
    if (V)
        f.SetAsCurrency(*V);
    else
        f.Clear();
}

}  // namespace frPlanResultados2_impl

using namespace frPlanResultados2_impl;

// The order matters: CriarGrade looks the fields up to decide which columns exist, so the table
// comes first, and both the grid and the charts are placed in Splitter1, which has to be there
// before them.
TfmePlanResultados2::TfmePlanResultados2(QWidget* Owner, const QString& Nome) : TfmePlanResultadosBase(Owner, Nome) {
    CriarTabela();
    CriarDivisao();
    CriarGrade();
    CriarGraficos();
}

// Numero is padded to two digits and left out when it is 0: ("m", 3, "qtde") gives "m_03.qtde" and
// ("total", 0, "qtde") gives "total.qtde". The fixed width lets a prefix such as "m_03." pick out
// exactly one month.
QString TfmePlanResultados2::Campo(const char* Grupo, int Numero, const char* SubCampo) {
    const QString grupo = Numero > 0
                              ? QStringLiteral("%1_%2").arg(QLatin1String(Grupo)).arg(Numero, 2, 10, QLatin1Char('0'))
                              : QLatin1String(Grupo);
    return grupo + u'.' + QLatin1String(SubCampo);
}

void TfmePlanResultados2::CriarTabela() {
    TFieldDefs& defs = ClientDataSet1.FieldDefs();
    defs.Clear();
    defs.Add(QStringLiteral("ordem"), ftInteger);
    defs.Add(QStringLiteral("participante"), ftString, 50);
    // Six stored parts for each of 12 months make 72 fields, with qtde the only integer among
    // them. Whatever Armazenado refuses is added as a calculated field further down, so a month's
    // part is defined once, either here or there.
    for (int m = 1; m <= 12; ++m)
        for (const TSubCampo& p : SubCampos)
            if (Armazenado(QLatin1String(p.Nome)))
                defs.Add(Campo("m", m, p.Nome), QLatin1String(p.Nome) == u"qtde" ? ftInteger : ftFloat);
    // Stored although it belongs to the total group: it is not in SubCampos, LerLinha reads it
    // into PercTotal, and GravarLinha leaves it alone in both of its modes.
    defs.Add(QStringLiteral("total.perc_total"), ftFloat);
    // The traffic light is a one-character string, every other calculated field a float. All of
    // them have to be added before CreateDataSet, which builds the table from the definitions
    // present at that moment.
    const auto calculado = [this](const QString& Nome) {
        ClientDataSet1.AddField(Nome, Nome.endsWith(QStringLiteral("semaforo")) ? ftString : ftFloat,
                                Nome.endsWith(QStringLiteral("semaforo")) ? 1 : 0, fkCalculated);
    };
    for (int m = 1; m <= 12; ++m)
        for (const TSubCampo& p : SubCampos)
            if (!Armazenado(QLatin1String(p.Nome))) calculado(Campo("m", m, p.Nome));
    // Quarters and the year have no media_diaria_realizar, since the amount still needed per day
    // is only meaningful for the current month. The loops that label fields and add columns rely
    // on FindField returning null for it.
    for (int t = 1; t <= 4; ++t)
        for (const TSubCampo& p : SubCampos)
            if (QLatin1String(p.Nome) != u"media_diaria_realizar") calculado(Campo("trim", t, p.Nome));
    for (const TSubCampo& p : SubCampos)
        if (QLatin1String(p.Nome) != u"media_diaria_realizar") calculado(Campo("total", 0, p.Nome));
    calculado(QStringLiteral("media"));
    ClientDataSet1.OnCalcFields = [this](TDataSet& D) { ClientDataSet1CalcFields(D); };
    ClientDataSet1.CreateDataSet();
    ClientDataSet1.SetIndexFieldNames(QStringLiteral("ordem"));

    Rotular(QStringLiteral("ordem"), QStringLiteral("#"), "");
    ClientDataSet1.FieldByName(QStringLiteral("ordem")).SetVisible(false);
    Rotular(QStringLiteral("participante"), QStringLiteral("Vendedor"), "");
    // Walks the whole of SubCampos for every group and skips the names FindField does not know, so
    // one loop serves months, quarters and the year in spite of their different parts.
    const auto grupo = [&](const char* G, int N, const QString& Rotulo) {
        for (const TSubCampo& p : SubCampos)
            if (TField* f = ClientDataSet1.FindField(Campo(G, N, p.Nome))) {
                QString titulo = QString::fromUtf8(p.Titulo);
                // N is 0 only for the year, whose realized daily average carries a title of its
                // own.
                if (N == 0 && QLatin1String(p.Nome) == u"media_diaria_realizada")
                    titulo = QStringLiteral("Vr Realizada/Dia");
                Rotular(f->FieldName(), Rotulo + u' ' + titulo, p.Formato);
            }
    };
    for (int m = 1; m <= 12; ++m) grupo("m", m, TituloGrupoMeta("m", m));
    for (int t = 1; t <= 4; ++t) grupo("trim", t, TituloGrupoMeta("trim", t));
    grupo("total", 0, TituloGrupoMeta("total", 0));
    FecharTabela();
}

// The months with a quarter after every third, then the year; each group's
// parts side by side. Only the current month shows what is still needed per day.
void TfmePlanResultados2::CriarGrade() {
    DBGrid1 = new TDBGrid(Splitter1, QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(&DataSource1);
    DBGrid1->SetReadOnly(true);
    TColumns& colunas = DBGrid1->Columns();
    colunas.Clear();
    colunas.Add(QStringLiteral("participante"), QStringLiteral("Vendedor")).SetWidth(180);
    // Adds a column for each part the table really has, so a field left out in CriarTabela needs
    // no second exception here.
    const auto partes = [&](const char* G, int N) {
        for (const TSubCampo& p : SubCampos)
            if (TField* f = ClientDataSet1.FindField(Campo(G, N, p.Nome)))
                colunas.Add(f->FieldName(), QString()).SetWidth(QLatin1String(p.Nome) == u"semaforo" ? 60 : 95);
    };
    for (int m = 1; m <= 12; ++m) {
        partes("m", m);
        // A quarter follows its last month: after m = 6 comes group trim_02, as 6 / 3 = 2.
        if (m % 3 == 0) partes("trim", m / 3);
    }
    partes("total", 0);
    AgruparColunasMetas(*DBGrid1);
    DestacarSelecaoMetas(*DBGrid1);
    DBGrid1->OnGetCellStyle = [this](int, TColumn& C, TCellStyle& S) { DBGrid1GetCellStyle(C, S); };
    // The traffic light as a sign: "?" no goal, "!" not reached, a star reached.
    QStringList semaforos;
    for (int m = 1; m <= 12; ++m) semaforos << Campo("m", m, "semaforo");
    for (int t = 1; t <= 4; ++t) semaforos << Campo("trim", t, "semaforo");
    semaforos << Campo("total", 0, "semaforo");
    for (const QString& s : semaforos)
        ClientDataSet1.FieldByName(s).OnGetText = [](TField& F, QString& Texto, bool) {
            // Only the displayed text changes. AsString still gives the bare digit, which is what
            // DBGrid1GetCellStyle compares when it colours the sign; a null or unknown value shows
            // nothing.
            const QString v = F.AsString();
            Texto = v == u"0"   ? QStringLiteral("?")
                    : v == u"1" ? QStringLiteral("!")
                    : v == u"2" ? QString::fromUtf8("★")
                                : QString();
        };

    PopupMenu1 = new QMenu(this);
    QMenu* visualizar = PopupMenu1->addMenu(QStringLiteral("Visualizar"));
    // A QActionGroup is exclusive by default, so ticking one of the two entries unticks the other.
    auto* opcoes = new QActionGroup(this);
    mnuSumario = visualizar->addAction(QString::fromUtf8("Sumário"));
    mnuDetalhes = visualizar->addAction(QStringLiteral("Detalhes"));
    for (QAction* a : {mnuSumario, mnuDetalhes}) {
        a->setCheckable(true);
        opcoes->addAction(a);
    }
    // Ticked without calling SetSumario, because setChecked does not emit triggered. That is also
    // why SetSumario can tick the entry itself without being called again.
    mnuDetalhes->setChecked(true);
    mnuExportar = PopupMenu1->addAction(QStringLiteral("Exportar..."));
    Ligar(mnuSumario, &QAction::triggered, this, [this] { SetSumario(true); });
    Ligar(mnuDetalhes, &QAction::triggered, this, [this] { SetSumario(false); });
    Ligar(mnuExportar, &QAction::triggered, this, &TfmePlanResultados2::Exportar);
    // Without this policy Qt does not emit customContextMenuRequested and the menu would not open.
    // The point arrives in viewport coordinates, hence the mapping to the screen before popup.
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    Ligar(DBGrid1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& P) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(P)); });
}

void TfmePlanResultados2::CriarGraficos() {
    // The last figure of each entry is its share of the width, equal for the four charts. The
    // chart pointers are filled by this call, so nothing may use them earlier.
    PageControl1 = CriarPaginasGraficos(*Splitter1, chrDesempenhoEquipe,
                                        {{chrEvolucaoNoAno, "chrEvolucaoNoAno", "Evolução das Vendas no Ano", 1},
                                         {chrAcumulado, "chrAcumulado", "Acumulado", 1},
                                         {chrEvolucaoPorTrim, "chrEvolucaoPorTrim", "Evolução por Trimestre", 1},
                                         {chrPlanejadoXRealizado, "chrPlanejadoXRealizado", "Evolução Mensal", 1}});
    chrDesempenhoEquipe->Description().LegendVisible = false;
    // The team's series is created once, here. AtualizarGraficoEquipe reaches it as Series(0) and
    // empties only its points, so it must stay the first one of this chart.
    chrDesempenhoEquipe->Description().AddSeries(skBar, QStringLiteral("Desempenho"));
}

// Fills a TLinha from the stored fields alone, months and PercTotal; quarters, year and the other
// derived parts stay untouched until Calcular runs. Reading no calculated field is what allows its
// use inside OnCalcFields.
TLinha TfmePlanResultados2::LerLinha(TDataSet& D) {
    TLinha l;
    l.Participante = D.FieldByName(QStringLiteral("participante")).AsString();
    for (int m = 1; m <= 12; ++m) {
        TParte& p = l.Meses[size_t(m - 1)];
        p.Planejado = LerDinheiro(D, Campo("m", m, "planejado"));
        p.Realizado = LerDinheiro(D, Campo("m", m, "realizado"));
        p.Qtde = Ler(D, Campo("m", m, "qtde"));
        p.MediaDiariaPlanejada = LerDinheiroOpcional(D, Campo("m", m, "media_diaria_planejada"));
        p.MediaDiariaRealizada = LerDinheiroOpcional(D, Campo("m", m, "media_diaria_realizada"));
        p.MediaDiariaRealizar = LerDinheiroOpcional(D, Campo("m", m, "media_diaria_realizar"));
    }
    l.PercTotal = Ler(D, QStringLiteral("total.perc_total"));
    return l;
}

// Armazenados: the month's stored values (a load); otherwise the derived ones
// (the calculation of a row being read).
void TfmePlanResultados2::GravarLinha(TDataSet& D, const TLinha& L, bool Armazenados) {
    // Writes one group in one of two modes. A load needs the dataset already in edit or insert
    // state and posts afterwards itself; neither the participant nor ordem is written here.
    const auto parte = [&](const char* G, int N, const TParte& P) {
        // Only the month group starts with 'm'; the others are "trim" and "total". A new group
        // name beginning with that letter would be taken for a month.
        const bool mes = *G == 'm';
        if (Armazenados) {
            D.FieldByName(Campo(G, N, "planejado")).SetAsCurrency(P.Planejado);
            D.FieldByName(Campo(G, N, "realizado")).SetAsCurrency(P.Realizado);
            // The stored quantity is an integer field, so a fraction is cut off: 3.7 would be kept
            // as 3. Quarters and the year are float fields and take the value as it is.
            D.FieldByName(Campo(G, N, "qtde")).SetAsInteger(int(P.Qtde));
            Gravar(D, Campo(G, N, "media_diaria_planejada"), P.MediaDiariaPlanejada);
            Gravar(D, Campo(G, N, "media_diaria_realizada"), P.MediaDiariaRealizada);
            Gravar(D, Campo(G, N, "media_diaria_realizar"), P.MediaDiariaRealizar);
            return;
        }
        // For quarters and the year these sums are calculated fields and have to be filled here.
        // For a month they are stored data, the input of the calculation, and must not be written
        // while a row is being read.
        if (!mes) {
            D.FieldByName(Campo(G, N, "planejado")).SetAsCurrency(P.Planejado);
            D.FieldByName(Campo(G, N, "realizado")).SetAsCurrency(P.Realizado);
            D.FieldByName(Campo(G, N, "qtde")).SetAsFloat(P.Qtde);
            Gravar(D, Campo(G, N, "media_diaria_planejada"), P.MediaDiariaPlanejada);
            Gravar(D, Campo(G, N, "media_diaria_realizada"), P.MediaDiariaRealizada);
        }
        D.FieldByName(Campo(G, N, "percentual")).SetAsFloat(P.Percentual);
        D.FieldByName(Campo(G, N, "restante")).SetAsCurrency(P.Restante);
        D.FieldByName(Campo(G, N, "percentual_restante")).SetAsFloat(P.PercentualRestante);
        D.FieldByName(Campo(G, N, "valor_medio")).SetAsCurrency(P.ValorMedio);
        D.FieldByName(Campo(G, N, "semaforo")).SetAsString(P.Semaforo);
    };
    for (int m = 1; m <= 12; ++m) parte("m", m, L.Meses[size_t(m - 1)]);
    if (Armazenados) return;
    for (int t = 1; t <= 4; ++t) parte("trim", t, L.Trimestres[size_t(t - 1)]);
    parte("total", 0, L.Total);
    D.FieldByName(QStringLiteral("media")).SetAsCurrency(L.Media);
}

// Uses the calendar of the moment, so a change through SetDiasUteis reaches the derived parts at
// the next reading of a row, while the stored daily averages keep the days they were loaded with.
void TfmePlanResultados2::Calcular(TLinha& L) { CalcularLinha(L, FDiasUteis); }

// Runs whenever the dataset recalculates a row: stored fields in, derived fields out. It never
// posts and never moves the cursor, as either would disturb the reading in progress.
void TfmePlanResultados2::ClientDataSet1CalcFields(TDataSet& D) {
    TLinha l = LerLinha(D);
    Calcular(l);
    GravarLinha(D, l, false);
}

// Only stores the days; nothing is recalculated or redrawn by the call. Index 0 is January.
// CarregarVendas uses the values, so they have to be set before it.
void TfmePlanResultados2::SetDiasUteis(const TDiasMes& Dias) { FDiasUteis = Dias; }
void TfmePlanResultados2::SetDiasRestantes(double Dias) { FDiasRestantes = Dias; }

QString TfmePlanResultados2::DicaColuna(const QString& Campo) const {
    // Splits at the first dot. A name without one, such as "participante" or "media", matches no
    // group and returns an empty hint.
    const QString grupo = Campo.section(u'.', 0, 0), parte = Campo.section(u'.', 1);
    double dias = 0;
    if (grupo.startsWith(QStringLiteral("m_")))
        dias = FDiasUteis[size_t(qBound(1, grupo.mid(2).toInt(), 12) - 1)];
    else if (grupo.startsWith(QStringLiteral("trim_")))
        for (int m = 3 * grupo.mid(5).toInt() - 3; m < 3 * grupo.mid(5).toInt() && m >= 0 && m < 12; ++m)
            dias += FDiasUteis[size_t(m)];
    else if (grupo == u"total")
        for (double d : FDiasUteis) dias += d;
    else
        return {};
    // The amount still needed per day is divided by the days left, so its hint names those instead
    // of the period's. The format drops needless decimals: 21 stays "21", while 21.5 keeps its
    // half.
    const QString n = FormatFloat(QStringLiteral("0.##"), parte == u"media_diaria_realizar" ? FDiasRestantes : dias);
    if (parte == u"planejado") return QStringLiteral("Valor planejado para o período (Meta)");
    if (parte == u"qtde") return QStringLiteral("Qtde de vendas realizadas");
    if (parte == u"realizado") return QString::fromUtf8("Valor realizado até hoje");
    if (parte == u"percentual") return QStringLiteral("Porcentagem realizada sobre o valor planejado");
    if (parte == u"restante") return QString::fromUtf8("Valor restante à realizar");
    if (parte == u"percentual_restante") return QString::fromUtf8("Porcentagem restante à realizar");
    if (parte == u"valor_medio")
        return QString::fromUtf8("Valor médio diário ideal (planejado / Dias comerciais do período)");
    if (parte == u"media_diaria_planejada")
        return QString::fromUtf8("Média diária planejada (Valor da Meta / Dias comerciais do mês (%1))").arg(n);
    if (parte == u"media_diaria_realizada")
        return QString::fromUtf8("Média diária já realizada (Valor realizado / Dias comerciais do mês (%1))").arg(n);
    if (parte == u"media_diaria_realizar")
        return QString::fromUtf8(
                   "Média diária à realizar (Valor Planejado(Meta) - Valor Realizado) / Qtde de dias comerciais até o "
                   "fim do mês (%1)")
            .arg(n);
    if (parte == u"semaforo")
        return QString::fromUtf8(
            "Semáforo (Interrogação: Indefinido, Exclamação: Não atingiu a meta, Medalha: Atingiu a meta)");
    return {};
}

// Starts a row for every record without the search by name that CarregarVendas makes, so the query
// has to bring each salesperson once and has to be loaded before the sales.
void TfmePlanResultados2::CarregarMetas(IConsulta& Consulta) {
    for (Consulta.First(); !Consulta.Eof(); Consulta.Next()) {
        TLinha l;
        for (int m = 1; m <= 12; ++m)
            l.Meses[size_t(m - 1)].Planejado =
                Consulta.FieldByName(QStringLiteral("m_%1").arg(m, 2, 10, QLatin1Char('0'))).AsCurrency();
        FLinhas.Novo(VarToStr(Consulta.GetFieldValue(QStringLiteral("descricao"))));
        // Writes the daily averages as a fresh TLinha holds them. Only CarregarVendas works them
        // out, so a goal without any sales record keeps these values.
        GravarLinha(ClientDataSet1, l, true);
        ClientDataSet1.Post();
    }
}

// A salesperson without a goal row gets one of his own, planned at zero; the
// month's daily values follow the merged sales.
void TfmePlanResultados2::CarregarVendas(IConsulta& Consulta) {
    for (Consulta.First(); !Consulta.Eof(); Consulta.Next()) {
        const QString descricao = VarToStr(Consulta.GetFieldValue(QStringLiteral("descricao")));
        TLinha l;
        // For a row that already exists the stored values are read first, because GravarLinha
        // rewrites all of them; without this the goals would be overwritten by the blank TLinha.
        if (EditarOuNovo(descricao)) l = LerLinha(ClientDataSet1);
        for (int m = 1; m <= 12; ++m) {
            TParte& p = l.Meses[size_t(m - 1)];
            const QString mes = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
            // Added, not assigned: two records with the same descricao, 100 and 50 in a month, end
            // as 150 in one row.
            p.Realizado += Consulta.FieldByName(QStringLiteral("m_") + mes).AsCurrency();
            p.Qtde += Consulta.FieldByName(QStringLiteral("qtd_") + mes).AsFloat();
            // Has to follow both sums, as the averages are taken from the merged amounts. It runs
            // for all twelve months, also those in which the record brought nothing.
            DefinirMediasDiarias(p, FAno, m, FDiasUteis[size_t(m - 1)], FDiasRestantes, FHoje);
        }
        GravarLinha(ClientDataSet1, l, true);
        ClientDataSet1.Post();
    }
}

// The first function appends the total to the rows in memory, the second writes that line's stored
// months; its quarters and year then come from OnCalcFields like those of any other row. The
// namespace is spelled out because the plain name would find this method.
void TfmePlanResultados2::AdicionarTotal() {
    AdicionarTotalDe([this](std::vector<TLinha>& Linhas) { uMetasVendedores::AdicionarTotal(Linhas, FDiasUteis); },
                     [this](const TLinha& Total) { GravarLinha(ClientDataSet1, Total, true); });
}

void TfmePlanResultados2::FinalizarCarga() {
    FLinhas.FinalizarCarga();
    // Only today's month shows what is still needed per day.
    TColumns& colunas = DBGrid1->Columns();
    // With the trailing dot, month 5 gives "m_05.". Before SetHoje the month is 0 and "m_00."
    // matches no column, so all the columns of the amount still needed are hidden.
    const QString atual = QStringLiteral("m_%1.").arg(FMesAtual, 2, 10, QLatin1Char('0'));
    for (int i = 0; i < colunas.Count(); ++i)
        if (colunas[i].FieldName().contains(QStringLiteral("media_diaria_realizar")))
            colunas[i].SetVisible(colunas[i].FieldName().startsWith(atual));
    // Comes last, when rows and total are in place and the load has been closed.
    AtualizarGraficos();
}

void TfmePlanResultados2::AtualizarGraficosDaLinha() {
    // A closed or empty table gives no row to read. The charts are then left with series but no
    // points and still refreshed, so the previous row's drawing does not linger.
    const bool vazio = !ClientDataSet1.Active() || ClientDataSet1.IsEmpty();
    const TLinha l = vazio ? TLinha{} : LinhaAtual();
    TChartDescription& ano = chrEvolucaoNoAno->Description();
    // The row's charts drop their series and build them anew on each call, which resets names and
    // colours as well as points.
    ano.Series.clear();
    TChartSeries& volume = ano.AddSeries(skLine, QStringLiteral("Volume Vendas"), QColor(0, 0, 255));
    TChartSeries& mm3 = ano.AddSeries(skLine, QStringLiteral("MM3"), QColor(0, 160, 0));
    TChartSeries& meta = ano.AddSeries(skLine, QStringLiteral("Meta"), QColor(230, 180, 0));
    TChartDescription& acumulado = chrAcumulado->Description();
    acumulado.Series.clear();
    TChartSeries& realizadoAcum = acumulado.AddSeries(skBar, QStringLiteral("Realizado"), QColor(0, 0, 255));
    TChartSeries& planejadoAcum = acumulado.AddSeries(skLine, QStringLiteral("Planejado"), QColor(230, 180, 0));
    TChartDescription& trim = chrEvolucaoPorTrim->Description();
    trim.Series.clear();
    TChartSeries& realizadoTrim = trim.AddSeries(skBar, QStringLiteral("Realizado"), QColor(0, 0, 255));
    TChartSeries& planejadoTrim = trim.AddSeries(skLine, QStringLiteral("Planejado"), QColor(230, 180, 0));
    TChartDescription& diario = chrPlanejadoXRealizado->Description();
    diario.Series.clear();
    TChartSeries& realizadoDia = diario.AddSeries(skBar, QStringLiteral("Realizado"), QColor(0, 0, 255));
    TChartSeries& planejadoDia = diario.AddSeries(skLine, QStringLiteral("Planejado"), QColor(230, 180, 0));
    for (TChartSeries* s : {&volume, &mm3, &meta, &planejadoAcum, &planejadoTrim, &planejadoDia})
        s->PointsVisible = true;
    if (!vazio) {
        // The charts draw in doubles; the sums stay money until then.
        Currency somaR, somaP;
        // Every series gets one entry per month, so they line up under the same initials. With
        // sales of 100, 200 and 300 the moving mean is entered as 0 for January and February and
        // as (100 + 200 + 300) / 3 = 200 for March.
        for (int m = 1; m <= 12; ++m) {
            const TParte& p = l.Meses[size_t(m - 1)];
            volume.Add(p.Realizado.ToDouble(), Inicial(m));
            // The moving mean of three months has no point before March.
            if (m >= 3)
                mm3.Add((l.Meses[size_t(m - 3)].Realizado + l.Meses[size_t(m - 2)].Realizado + p.Realizado).ToDouble() / 3,
                        Inicial(m));
            else
                mm3.Add(0.0, Inicial(m));
            meta.Add(p.Planejado.ToDouble(), Inicial(m));
            somaR += p.Realizado;
            somaP += p.Planejado;
            realizadoAcum.Add(somaR.ToDouble(), Inicial(m));
            planejadoAcum.Add(somaP.ToDouble(), Inicial(m));
            // A daily average that is null is drawn as zero, which keeps the twelve positions
            // filled.
            realizadoDia.Add(p.MediaDiariaRealizada.value_or(Currency()).ToDouble(), Inicial(m));
            planejadoDia.Add(p.MediaDiariaPlanejada.value_or(Currency()).ToDouble(), Inicial(m));
        }
        // Relies on a row that has been through Calcular, since LerLinha fills only the months.
        for (int t = 1; t <= 4; ++t) {
            realizadoTrim.Add(l.Trimestres[size_t(t - 1)].Realizado.ToDouble(), QString::fromUtf8("%1º Tri").arg(t));
            planejadoTrim.Add(l.Trimestres[size_t(t - 1)].Planejado.ToDouble(), QString::fromUtf8("%1º Tri").arg(t));
        }
    }
    for (TChart* c : {chrEvolucaoNoAno, chrAcumulado, chrEvolucaoPorTrim, chrPlanejadoXRealizado}) c->Refresh();
}

// One bar per salesperson short of the whole team (the TOTAL row drops out).
void TfmePlanResultados2::AtualizarGraficoEquipe() {
    TChartSeries& equipe = chrDesempenhoEquipe->Series(0);
    equipe.Clear();
    // The colours are reused in turn: the ninth salesperson has i = 8 and 8 % 8 = 0, so the bar is
    // blue again.
    static const QColor cores[] = {QColor(0, 0, 255),   QColor(255, 128, 0), QColor(0, 160, 0),   QColor(200, 0, 0),
                                   QColor(128, 0, 128), QColor(0, 160, 160), QColor(160, 120, 0), QColor(90, 90, 90)};
    int i = 0;
    FLinhas.ParaCadaParticipacao(
        [&](double Parte, const QString& Participante) { equipe.Add(Parte, Participante, cores[i++ % std::size(cores)]); });
    chrDesempenhoEquipe->Refresh();
}

// EstiloGrupos styles the cell by its group first; the rest only sets the text colour from the
// value. The field is looked up by the column's own name, while the comparisons use the lower-case
// copy.
void TfmePlanResultados2::DBGrid1GetCellStyle(TColumn& Column, TCellStyle& Style) {
    const QString campo = Column.FieldName().toLower();
    EstiloGrupos(campo, Style, CorTrimestre, CorTotal);
    if (!campo.contains(u'.')) return;
    TField& f = ClientDataSet1.FieldByName(Column.FieldName());
    const double v = f.AsFloat();
    if (campo.endsWith(QStringLiteral(".percentual"))) {
        // Within 0.001 of 100 counts as exactly on the goal, so rounding leaves it black; 99.5 is
        // red and 101 blue.
        Style.Foreground = v < 100 - 0.001 ? QColor(Qt::red) : v > 100 + 0.001 ? QColor(Qt::blue) : QColor(Qt::black);
    } else if (campo.endsWith(QStringLiteral("restante")) || campo.endsWith(QStringLiteral("media_diaria_realizar"))) {
        // Here the sign is read the other way round: an amount still missing is positive and red,
        // a surplus is negative and blue. The ending "restante" covers the value and its
        // percentage; null keeps the group's colour.
        if (!f.IsNull())
            Style.Foreground = v < -0.001 ? QColor(Qt::blue) : v > 0.001 ? QColor(Qt::red) : QColor(Qt::black);
    } else if (campo.endsWith(QStringLiteral("semaforo"))) {
        const QString s = f.AsString();
        Style.Foreground = s == u"1" ? QColor(200, 0, 0) : s == u"2" ? QColor(0, 110, 200) : QColor(Qt::darkGray);
        Style.Bold = true;
    }
}

void TfmePlanResultados2::ExibirTrimestre(int Trimestre, bool Visivel) {
    const QStringList grupos = TLinhasParticipantes::GruposDoTrimestre(Trimestre);
    TColumns& colunas = DBGrid1->Columns();
    const QString atual = QStringLiteral("m_%1.").arg(FMesAtual, 2, 10, QLatin1Char('0'));
    for (int i = 0; i < colunas.Count(); ++i) {
        TColumn& c = colunas[i];
        const QString campo = c.FieldName().toLower();
        // Columns of other groups keep their visibility, including the participant, whose name has
        // no dot.
        if (!grupos.contains(campo.section(u'.', 0, 0))) continue;
        // What is still needed per day shows only in today's month.
        const bool realizar = campo.endsWith(QStringLiteral("media_diaria_realizar"));
        // With May as the current month, showing the second quarter brings back this part for m_05
        // but not for m_04 or m_06. Hiding applies to all alike.
        c.SetVisible(Visivel && (!realizar || campo.startsWith(atual)));
    }
}

void TfmePlanResultados2::SetSumario(bool Sumario) {
    (Sumario ? mnuSumario : mnuDetalhes)->setChecked(true);
    TColumns& colunas = DBGrid1->Columns();
    const QString atual = QStringLiteral("m_%1.").arg(FMesAtual, 2, 10, QLatin1Char('0'));
    for (int i = 0; i < colunas.Count(); ++i) {
        TColumn& c = colunas[i];
        const QString campo = c.FieldName().toLower();
        // The participant and the quarters are outside the choice; ExibirTrimestre decides about
        // the quarters.
        if (!campo.contains(u'.') || campo.startsWith(QStringLiteral("trim_"))) continue;
        // Tested before the general case, which would otherwise show this part in all twelve
        // months when going back to the details. The ".realizado" columns are left as they are in
        // both modes.
        if (campo.endsWith(QStringLiteral("media_diaria_realizar")))
            c.SetVisible(!Sumario && campo.startsWith(atual));
        else if (!campo.endsWith(QStringLiteral(".realizado")))
            c.SetVisible(!Sumario);
    }
}

void TfmePlanResultados2::Exportar() {
    TmxDCDBGridExport exportador;
    exportador.SetDBGrid(DBGrid1);
    exportador.Options = xoShowHeader | xoFooterLine | xoShowExportDate | xoUseAlignments;
    // Nothing is written unless Select returns true.
    if (exportador.Select()) exportador.Execute();
}
