/*
 * Shows a year's goals against sales, one row per person, in a grid and four charts, using the
 * field names of TfmePlanResultados2::Campo. Only plan, sales and quantity of each month are
 * stored; on OnCalcFields a row goes through LerLinha and Calcular and its derived parts are
 * written back. A missing goal stays null from the field through the optional to the cell, apart
 * from a goal of zero. Both loads find the row by descricao, sales adding to it and goals
 * replacing; the total is taken from the loaded rows and so comes after them, with FinalizarCarga
 * last.
 */
#include "frPlanResultados3.h"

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
#include <ztFunc.h>

#include <QHBoxLayout>
#include <QScopeGuard>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

namespace frPlanResultados3_impl {

using namespace uMetasVendedores;

// The parts of every group; a month stores the first three.
const char* const PartesBasicas[][3] = {{"planejado", "Vr Planejado", "##,###,##0.00"},
                                 {"realizado", "Vr Realizado", "##,###,##0.00"},
                                 {"qtde", "Qtd Vendas", ""},
                                 {"percentual", "% Realizado", "##,###,##0.00%"},
                                 {"restante", "Vr Restante", "##,###,##0.00"},
                                 {"percentual_restante", "% Restante", "##,###,##0.00%"},
                                 {"valor_medio", "Ticket Médio", "##,###,##0.00"}};
const QColor VerdeBasico(192, 220, 192), AzulBasico(166, 202, 240), TealBasico(0, 128, 128);

// Forwards to the other frame, so a change in its naming scheme changes the field names of this
// table too.
QString Campo(const char* G, int N, const char* P) { return TfmePlanResultados2::Campo(G, N, P); }

// Two overloads, for plain numbers and for money, chosen by the type of the optional. An empty one
// clears the field, and GetCellStyle then leaves the cell uncoloured.
void GravarBasico(TDataSet& D, const QString& Nome, const std::optional<double>& V) {
    TField& f = D.FieldByName(Nome);
    if (V)
        f.SetAsFloat(*V);
    else
        f.Clear();
}
void GravarBasico(TDataSet& D, const QString& Nome, const std::optional<Currency>& V) {
    TField& f = D.FieldByName(Nome);
    if (V)
        f.SetAsCurrency(*V);
    else
        f.Clear();
}

// M runs from 1 to 12, while the list of names starts at 0.
QString InicialBasica(int M) { return FormatSettings.ShortMonthNames[M - 1].left(1).toUpper(); }

}  // namespace frPlanResultados3_impl

using namespace frPlanResultados3_impl;

// The table is finished before the grid is bound to it and columns are added under its field
// names.
TfmePlanResultados3::TfmePlanResultados3(QWidget* Owner, const QString& Nome) : TfmePlanResultadosBase(Owner, Nome) {
    CriarTabela();
    CriarComponentes();
}

void TfmePlanResultados3::CriarTabela() {
    TFieldDefs& defs = ClientDataSet1.FieldDefs();
    defs.Clear();
    defs.Add(QStringLiteral("ordem"), ftInteger);
    defs.Add(QStringLiteral("participante"), ftString, 50);
    for (int m = 1; m <= 12; ++m) {
        defs.Add(Campo("m", m, "planejado"), ftFloat);
        defs.Add(Campo("m", m, "realizado"), ftFloat);
        defs.Add(Campo("m", m, "qtde"), ftInteger);
    }
    defs.Add(QStringLiteral("total.perc_total"), ftFloat);
    // Entries 3 to 6 of PartesBasicas are the derived parts; 0 to 2 were defined above as stored
    // fields. Reordering that table would make a stored part calculated as well, so its first
    // three lines have to stay in front.
    for (int m = 1; m <= 12; ++m)
        for (int p = 3; p < 7; ++p) ClientDataSet1.AddField(Campo("m", m, PartesBasicas[p][0]), ftFloat, 0, fkCalculated);
    // The fifth turn stands for the year. Here all seven parts are calculated, as quarters and the
    // year store nothing but total.perc_total.
    for (int t = 1; t <= 5; ++t)
        for (const auto& p : PartesBasicas)
            ClientDataSet1.AddField(t <= 4 ? Campo("trim", t, p[0]) : Campo("total", 0, p[0]), ftFloat, 0, fkCalculated);
    ClientDataSet1.AddField(QStringLiteral("media"), ftFloat, 0, fkCalculated);
    ClientDataSet1.OnCalcFields = [this](TDataSet& D) { ClientDataSet1CalcFields(D); };
    // Comes after every definition and after OnCalcFields is set, so the table starts out with its
    // calculated fields and their handler.
    ClientDataSet1.CreateDataSet();
    ClientDataSet1.SetIndexFieldNames(QStringLiteral("ordem"));
    ClientDataSet1.FieldByName(QStringLiteral("ordem")).SetVisible(false);
    Rotular(QStringLiteral("participante"), QString::fromUtf8("Mecânico"), "");
    // One counter over all groups: 1 to 12 are the months, 13 to 16 the quarters and 17 the year.
    // So g = 14 gives "trim_02", from 14 - 12.
    for (int g = 1; g <= 17; ++g) {
        const QString rotulo = g <= 12   ? TituloGrupoMeta("m", g)
                               : g <= 16 ? TituloGrupoMeta("trim", g - 12)
                                         : TituloGrupoMeta("total", 0);
        for (const auto& p : PartesBasicas) {
            const QString nome = g <= 12 ? Campo("m", g, p[0]) : g <= 16 ? Campo("trim", g - 12, p[0]) : Campo("total", 0, p[0]);
            Rotular(nome, rotulo + u' ' + QString::fromUtf8(p[1]), p[2]);
        }
    }
    FecharTabela();
}

void TfmePlanResultados3::CriarComponentes() {
    CriarDivisao();
    dbgResultados = new TDBGrid(Splitter1, QStringLiteral("dbgResultados"));
    dbgResultados->SetDataSource(&DataSource1);
    dbgResultados->SetReadOnly(true);
    TColumns& colunas = dbgResultados->Columns();
    colunas.Clear();
    colunas.Add(QStringLiteral("participante"), QString()).SetWidth(180);
    const auto grupo = [&](const char* G, int N) {
        for (const auto& p : PartesBasicas) colunas.Add(Campo(G, N, p[0]), QString()).SetWidth(95);
    };
    for (int m = 1; m <= 12; ++m) {
        grupo("m", m);
        // The quarter stands right after its last month, so m = 9 is followed by trim_03.
        if (m % 3 == 0) grupo("trim", m / 3);
    }
    grupo("total", 0);
    colunas.Add(QStringLiteral("total.perc_total"), QString()).SetWidth(80);
    colunas.Add(QStringLiteral("media"), QString()).SetWidth(95);
    AgruparColunasMetas(*dbgResultados);
    DestacarSelecaoMetas(*dbgResultados);
    dbgResultados->OnGetCellStyle = [this](int, TColumn& C, TCellStyle& S) { GetCellStyle(C, S); };

    // A third each, the quarters' chart a little narrower.
    PageControl1 = CriarPaginasGraficos(*Splitter1, chrDesempenhoEquipe,
                                        {{chrEvolucaoNoAno, "chrEvolucaoNoAno", "Evolução das Vendas no Ano", 7},
                                         {chrEvolucaoPorTrim, "chrEvolucaoPorTrim", "Evolução por Trimestre", 5},
                                         {chrAcumulado, "chrAcumulado", "Acumulado", 7}});
    // The only series of this chart, created once; AtualizarGraficoEquipe takes it as Series(0)
    // and renews its slices.
    chrDesempenhoEquipe->Description().AddSeries(skPie, QStringLiteral("Desempenho"));
}

TLinhaBasica TfmePlanResultados3::LerLinha(TDataSet& D) {
    TLinhaBasica l;
    l.Participante = D.FieldByName(QStringLiteral("participante")).AsString();
    for (int m = 1; m <= 12; ++m) {
        TParteBasica& p = l.Meses[size_t(m - 1)];
        TField& planejado = D.FieldByName(Campo("m", m, "planejado"));
        // A null goal leaves the optional empty, which CalcularLinhaBasica can tell from a goal of
        // 0. Sales and quantity have no such distinction.
        if (!planejado.IsNull()) p.Planejado = planejado.AsCurrency();
        p.Realizado = D.FieldByName(Campo("m", m, "realizado")).AsCurrency();
        p.Qtde = D.FieldByName(Campo("m", m, "qtde")).AsFloat();
    }
    l.PercTotal = D.FieldByName(QStringLiteral("total.perc_total")).AsFloat();
    return l;
}

void TfmePlanResultados3::Calcular(TLinhaBasica& L) { CalcularLinhaBasica(L); }

void TfmePlanResultados3::ClientDataSet1CalcFields(TDataSet& D) {
    TLinhaBasica l = LerLinha(D);
    Calcular(l);
    // Somas says whether the group's plan, sales and quantity are calculated too. For months they
    // are stored and are the input of this calculation, so writing them here would alter data
    // while it is read; for quarters and the year they are filled like the rest.
    const auto derivados = [&D](const char* G, int N, const TParteBasica& P, bool Somas) {
        if (Somas) {
            GravarBasico(D, Campo(G, N, "planejado"), P.Planejado);
            D.FieldByName(Campo(G, N, "realizado")).SetAsCurrency(P.Realizado);
            D.FieldByName(Campo(G, N, "qtde")).SetAsFloat(P.Qtde);
        }
        GravarBasico(D, Campo(G, N, "percentual"), P.Percentual);
        GravarBasico(D, Campo(G, N, "restante"), P.Restante);
        GravarBasico(D, Campo(G, N, "percentual_restante"), P.PercentualRestante);
        GravarBasico(D, Campo(G, N, "valor_medio"), P.ValorMedio);
    };
    for (int m = 1; m <= 12; ++m) derivados("m", m, l.Meses[size_t(m - 1)], false);
    for (int t = 1; t <= 4; ++t) derivados("trim", t, l.Trimestres[size_t(t - 1)], true);
    derivados("total", 0, l.Total, true);
    D.FieldByName(QStringLiteral("media")).SetAsCurrency(l.Media);
}

void TfmePlanResultados3::CarregarVendas(IConsulta& Consulta) {
    for (Consulta.First(); !Consulta.Eof(); Consulta.Next()) {
        const QString descricao = VarToStr(Consulta.GetFieldValue(QStringLiteral("descricao")));
        // The result is not needed, since the fields are changed in place: what this load does not
        // touch, such as the goals, stays in the row.
        EditarOuNovo(descricao);
        for (int m = 1; m <= 12; ++m) {
            const QString mes = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
            TField& realizado = ClientDataSet1.FieldByName(Campo("m", m, "realizado"));
            TField& qtde = ClientDataSet1.FieldByName(Campo("m", m, "qtde"));
            // Adds to what the field holds, a new row counting as zero. Two records of one person
            // with 3 and 2 sales in a month give 5. The goal field is not written, so somebody
            // without a goal keeps it null.
            realizado.SetAsFloat(realizado.AsFloat() + Consulta.FieldByName(QStringLiteral("m_") + mes).AsFloat());
            qtde.SetAsInteger(qtde.AsInteger() + Consulta.FieldByName(QStringLiteral("qtd_") + mes).AsInteger());
        }
        ClientDataSet1.Post();
    }
}

void TfmePlanResultados3::CarregarMetas(IConsulta& Consulta) {
    for (Consulta.First(); !Consulta.Eof(); Consulta.Next()) {
        const QString descricao = VarToStr(Consulta.GetFieldValue(QStringLiteral("descricao")));
        EditarOuNovo(descricao);
        // Assigned, not added, so a second record with the same descricao replaces the goals of
        // the first. Because sales live in other fields, goals may be loaded before or after them.
        for (int m = 1; m <= 12; ++m)
            ClientDataSet1.FieldByName(Campo("m", m, "planejado"))
                .SetAsFloat(Consulta.FieldByName(QStringLiteral("m_%1").arg(m, 2, 10, QLatin1Char('0'))).AsFloat());
        ClientDataSet1.Post();
    }
}

void TfmePlanResultados3::AdicionarTotal() {
    // The first function adds the total to the rows in memory, the second writes only its stored
    // months; quarters, year and percentages follow through OnCalcFields.
    AdicionarTotalDe([](std::vector<TLinhaBasica>& Linhas) { AdicionarTotalBasico(Linhas); },
                     [this](const TLinhaBasica& Total) {
                         for (int m = 1; m <= 12; ++m) {
                             const TParteBasica& p = Total.Meses[size_t(m - 1)];
                             // A month whose total has no goal is cleared rather than set to 0, as
                             // in the other rows.
                             GravarBasico(ClientDataSet1, Campo("m", m, "planejado"), p.Planejado);
                             ClientDataSet1.FieldByName(Campo("m", m, "realizado")).SetAsCurrency(p.Realizado);
                             ClientDataSet1.FieldByName(Campo("m", m, "qtde")).SetAsInteger(int(p.Qtde));
                         }
                     });
}

void TfmePlanResultados3::FinalizarCarga() {
    // The load is closed before the charts are drawn, so they show the complete set of rows.
    FLinhas.FinalizarCarga();
    AtualizarGraficos();
}

void TfmePlanResultados3::AtualizarGraficosDaLinha() {
    // With no row to read, the series are created without points and the charts refreshed, which
    // wipes the previous person's figures.
    const bool vazio = !ClientDataSet1.Active() || ClientDataSet1.IsEmpty();
    const TLinhaBasica l = vazio ? TLinhaBasica{} : LinhaAtual();
    TChartDescription& ano = chrEvolucaoNoAno->Description();
    ano.Series.clear();
    TChartSeries& volume = ano.AddSeries(skBar, QStringLiteral("Volume Vendas"), QColor(0, 0, 255));
    TChartSeries& meta = ano.AddSeries(skBar, QStringLiteral("Meta"), QColor(230, 180, 0));
    TChartDescription& trim = chrEvolucaoPorTrim->Description();
    trim.Series.clear();
    TChartSeries& porTrim = trim.AddSeries(skBar, QStringLiteral("Volume"), QColor(0, 0, 255));
    TChartDescription& acumulado = chrAcumulado->Description();
    acumulado.Series.clear();
    TChartSeries& volumeAcum = acumulado.AddSeries(skLine, QStringLiteral("Volume"), QColor(0, 0, 255));
    TChartSeries& metaAcum = acumulado.AddSeries(skLine, QStringLiteral("Meta"), QColor(230, 180, 0));
    if (!vazio) {
        // The charts draw in doubles; the sums stay money until then.
        Currency r, p;
        for (int m = 1; m <= 12; ++m) {
            const TParteBasica& mes = l.Meses[size_t(m - 1)];
            volume.Add(mes.Realizado.ToDouble(), InicialBasica(m));
            // A missing goal is drawn as zero here, and in the running sum it adds nothing: no
            // goal in January and 500 in February give 0 and then 500.
            meta.Add(mes.Planejado.value_or(Currency()).ToDouble(), InicialBasica(m));
            r += mes.Realizado;
            p += mes.Planejado.value_or(Currency());
            volumeAcum.Add(r.ToDouble(), InicialBasica(m));
            metaAcum.Add(p.ToDouble(), InicialBasica(m));
        }
        // The quarters are filled by Calcular, not by LerLinha, so this depends on a calculated
        // row.
        for (int t = 1; t <= 4; ++t) porTrim.Add(l.Trimestres[size_t(t - 1)].Realizado.ToDouble(), QString::fromUtf8("%1º Tri").arg(t));
    }
    for (TChart* c : {chrEvolucaoNoAno, chrEvolucaoPorTrim, chrAcumulado}) c->Refresh();
}

// A slice per salesperson short of the whole team; those below 8 per cent go
// together into "Outros".
void TfmePlanResultados3::AtualizarGraficoEquipe() {
    TChartSeries& pizza = chrDesempenhoEquipe->Series(0);
    pizza.Clear();
    // Shares of 50, 30, 7 and 5 give two slices and one "Outros" of 12. A share of exactly 8 still
    // gets its own slice.
    double outros = 0;
    FLinhas.ParaCadaParticipacao([&](double Parte, const QString& Participante) {
        if (Parte < 8)
            outros += Parte;
        else
            pizza.Add(Parte, Participante);
    });
    // Added last, and only when something was gathered, so there is no empty slice with a label.
    if (outros > 0) pizza.Add(outros, QStringLiteral("Outros"));
    chrDesempenhoEquipe->Refresh();
}

void TfmePlanResultados3::GetCellStyle(TColumn& Column, TCellStyle& Style) {
    const QString campo = Column.FieldName().toLower();
    EstiloGrupos(campo, Style, VerdeBasico, AzulBasico, QStringLiteral("media"));
    if (!campo.contains(u'.')) return;
    TField& f = ClientDataSet1.FieldByName(Column.FieldName());
    // Without a goal there is nothing to judge, so the cell keeps the colours of its group.
    if (f.IsNull()) return;
    if (campo.endsWith(QStringLiteral(".percentual")))
        Style.Foreground = f.AsFloat() >= 100 ? TealBasico : QColor(Qt::red);
    else if (campo.endsWith(QStringLiteral("restante")))
        Style.Foreground = f.AsFloat() < 0.0001 ? TealBasico : QColor(Qt::red);
}

// Shows or hides every column whose group, the text before the dot, belongs to the quarter. The
// participant, the year and the mean have other names and are not affected.
void TfmePlanResultados3::ExibirTrimestre(int Trimestre, bool Visivel) {
    const QStringList grupos = TLinhasParticipantes::GruposDoTrimestre(Trimestre);
    TColumns& colunas = dbgResultados->Columns();
    for (int i = 0; i < colunas.Count(); ++i)
        if (grupos.contains(colunas[i].FieldName().toLower().section(u'.', 0, 0))) colunas[i].SetVisible(Visivel);
}
