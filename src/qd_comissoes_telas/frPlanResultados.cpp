#include "frPlanResultados.h"

#include <Chart.h>
#include <DBGrids.h>
#include <Dinheiro.h>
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

namespace frPlanResultados_impl {

const char* const RotulosMeses[] = {"jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez"};
const char* const CamposMes[] = {"planejado", "realizado", "percentual"};
const QColor VerdeDinheiro(192, 220, 192);
const QColor AzulCeu(166, 202, 240);

// The planned value counts as none within 0.0001 of zero: nothing divides by it.
double Percentual(Currency Realizado, Currency Planejado) {
    return SameValue(Planejado.ToDouble(), 0, 0.0001) ? 0 : Razao(Realizado, Planejado) * 100;
}

QString Mes(int M) { return TfmePlanResultados::Parte(QStringLiteral("m"), M, QString()); }

// The month's letter under the points of the lines ("J", "F", "M" …).
QString Inicial(int M) { return FormatSettings.ShortMonthNames[M - 1].left(1).toUpper(); }

}  // namespace frPlanResultados_impl

using namespace frPlanResultados_impl;

TfmePlanResultados::TfmePlanResultados(QWidget* Owner, const QString& Nome) : TFrame(Owner) {
    setObjectName(Nome.isEmpty() ? QStringLiteral("fmePlanResultados") : Nome);
    CriarTabela();
    CriarComponentes();
}

TfmePlanResultados::~TfmePlanResultados() {
    ClientDataSet1.OnCalcFields = nullptr;
    ClientDataSet1.AfterScroll = nullptr;
    DataSource1.SetDataSet(nullptr);
}

QString TfmePlanResultados::Parte(const QString& Registro, int Numero, const QString& Nome) {
    const QString registro = QStringLiteral("%1_%2").arg(Registro).arg(Numero, 2, 10, QLatin1Char('0'));
    return Nome.isEmpty() ? registro : registro + u'.' + Nome;
}

// A record field of the old table becomes its fields, each a column named
// "<record>.<field>", in the record's place: the months, a quarter after
// every third month, the year and the monthly average.
void TfmePlanResultados::CriarTabela() {
    TFieldDefs& defs = ClientDataSet1.FieldDefs();
    defs.Clear();
    defs.Add(QStringLiteral("ordem"), ftInteger);
    defs.Add(QStringLiteral("participante"), ftString, 50);
    for (int m = 1; m <= 12; ++m) {
        defs.Add(Parte(QStringLiteral("m"), m, QStringLiteral("planejado")), ftFloat);
        defs.Add(Parte(QStringLiteral("m"), m, QStringLiteral("realizado")), ftFloat);
    }
    defs.Add(QStringLiteral("total.perc_total"), ftFloat);
    for (int m = 1; m <= 12; ++m)
        ClientDataSet1.AddField(Parte(QStringLiteral("m"), m, QStringLiteral("percentual")), ftFloat, 0, fkCalculated);
    for (int t = 1; t <= 4; ++t)
        for (const char* p : CamposMes)
            ClientDataSet1.AddField(Parte(QStringLiteral("trim"), t, QLatin1String(p)), ftFloat, 0, fkCalculated);
    for (const char* p : CamposMes)
        ClientDataSet1.AddField(QStringLiteral("total.") + QLatin1String(p), ftFloat, 0, fkCalculated);
    ClientDataSet1.AddField(QStringLiteral("media"), ftFloat, 0, fkCalculated);
    ClientDataSet1.OnCalcFields = [this](TDataSet& D) { ClientDataSet1CalcFields(D); };
    ClientDataSet1.CreateDataSet();
    ClientDataSet1.SetIndexFieldNames(QStringLiteral("ordem"));

    const auto formatar = [this](const QString& Campo, const QString& Rotulo, const QString& Formato) {
        TField& f = ClientDataSet1.FieldByName(Campo);
        f.SetDisplayLabel(Rotulo);
        if (!Formato.isEmpty()) f.SetDisplayFormat(Formato);
    };
    const QString valor = QStringLiteral("##,###,##0.00"), perc = QStringLiteral("##,###,##0.00%");
    formatar(QStringLiteral("ordem"), QStringLiteral("#"), {});
    ClientDataSet1.FieldByName(QStringLiteral("ordem")).SetVisible(false);
    formatar(QStringLiteral("participante"), QString::fromUtf8("Mecânico"), {});
    const auto registro = [&](const QString& Nome, const QString& Rotulo) {
        formatar(Nome + QStringLiteral(".planejado"), Rotulo + QStringLiteral(" planejado"), valor);
        formatar(Nome + QStringLiteral(".realizado"), Rotulo + QStringLiteral(" realizado"), valor);
        formatar(Nome + QStringLiteral(".percentual"), Rotulo + QStringLiteral(" %"), perc);
    };
    for (int m = 1; m <= 12; ++m) registro(Mes(m), QLatin1String(RotulosMeses[m - 1]));
    for (int t = 1; t <= 4; ++t) registro(Parte(QStringLiteral("trim"), t, {}), QString::fromUtf8("%1º Trim").arg(t));
    registro(QStringLiteral("total"), QStringLiteral("Total"));
    formatar(QStringLiteral("total.perc_total"), QStringLiteral("% / Total"), perc);
    formatar(QStringLiteral("media"), QString::fromUtf8("Média"), valor);
    DataSource1.SetDataSet(&ClientDataSet1);
    ClientDataSet1.AfterScroll = [this](TDataSet&) { ClientDataSet1AfterScroll(); };
}

void TfmePlanResultados::CriarComponentes() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Splitter1 = new QSplitter(Qt::Vertical, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    layout->addWidget(Splitter1);

    DBGrid1 = new TDBGrid(Splitter1, QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(&DataSource1);
    DBGrid1->SetReadOnly(true);
    // The grid's columns in the table's order of the old record fields:
    // each month, a quarter after every third, then the year and the average.
    TColumns& colunas = DBGrid1->Columns();
    colunas.Clear();
    colunas.Add(QStringLiteral("participante"), QString::fromUtf8("Mecânico"));
    const auto partes = [&](const QString& Registro) {
        for (const char* p : CamposMes) colunas.Add(Registro + u'.' + QLatin1String(p), QString());
    };
    for (int m = 1; m <= 12; ++m) {
        partes(Mes(m));
        if (m % 3 == 0) partes(Parte(QStringLiteral("trim"), m / 3, {}));
    }
    partes(QStringLiteral("total"));
    colunas.Add(QStringLiteral("total.perc_total"), QString());
    colunas.Add(QStringLiteral("media"), QString());
    DBGrid1->OnGetCellStyle = [this](int, TColumn& C, TCellStyle& S) { DBGrid1GetCellStyle(C, S); };

    PopupMenu1 = new QMenu(this);
    QMenu* visualizar = PopupMenu1->addMenu(QStringLiteral("Visualizar"));
    auto* grupo = new QActionGroup(this);
    mnuSumario = visualizar->addAction(QString::fromUtf8("Sumário"));
    mnuDetalhes = visualizar->addAction(QStringLiteral("Detalhes"));
    for (QAction* a : {mnuSumario, mnuDetalhes}) {
        a->setCheckable(true);
        grupo->addAction(a);
    }
    mnuDetalhes->setChecked(true);
    mnuExportar = PopupMenu1->addAction(QStringLiteral("Exportar..."));
    Ligar(mnuSumario, &QAction::triggered, this, [this] { SetSumario(true); });
    Ligar(mnuDetalhes, &QAction::triggered, this, [this] { SetSumario(false); });
    Ligar(mnuExportar, &QAction::triggered, this, &TfmePlanResultados::Exportar);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    Ligar(DBGrid1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& P) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(P)); });

    PageControl1 = new QTabWidget(Splitter1);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    chrDesempenhoEquipe = new TChart(nullptr, QStringLiteral("chrDesempenhoEquipe"));
    PageControl1->addTab(chrDesempenhoEquipe, QStringLiteral("Desempenho"));
    auto* evolucao = new QWidget;
    auto* linha = new QHBoxLayout(evolucao);
    linha->setContentsMargins(0, 0, 0, 0);
    chrEvolucaoNoAno = new TChart(evolucao, QStringLiteral("chrEvolucaoNoAno"));
    chrAcumulado = new TChart(evolucao, QStringLiteral("chrAcumulado"));
    chrEvolucaoPorTrim = new TChart(evolucao, QStringLiteral("chrEvolucaoPorTrim"));
    // A third of the width each, the quarters' chart a little narrower.
    linha->addWidget(chrEvolucaoNoAno, 7);
    linha->addWidget(chrAcumulado, 7);
    linha->addWidget(chrEvolucaoPorTrim, 5);
    PageControl1->addTab(evolucao, QString::fromUtf8("Evolução"));
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 1);

    const auto titular = [](TChart* C, const QString& Titulo) {
        C->Description().Title = Titulo;
        C->Description().LeftAxis.Title = QStringLiteral("Volume em R$");
        C->Description().LegendAlignment = Qt::AlignBottom;
    };
    chrDesempenhoEquipe->Description().Title = QStringLiteral("Desempenho da Equipe");
    chrDesempenhoEquipe->Description().AddSeries(skPie, QStringLiteral("Desempenho"));
    titular(chrEvolucaoNoAno, QString::fromUtf8("Evolução das Vendas no Ano"));
    titular(chrAcumulado, QStringLiteral("Acumulado"));
    titular(chrEvolucaoPorTrim, QString::fromUtf8("Evolução por Trimestre"));
    chrEvolucaoPorTrim->Description().AddSeries(skBar, QStringLiteral("Volume"));
}

void TfmePlanResultados::ClientDataSet1CalcFields(TDataSet& D) {
    const auto v = [&D](const QString& Campo) { return D.FieldByName(Campo).AsCurrency(); };
    const auto definir = [&D](const QString& Campo, double Valor) { D.FieldByName(Campo).SetAsFloat(Valor); };
    const auto dinheiro = [&D](const QString& Campo, Currency Valor) { D.FieldByName(Campo).SetAsCurrency(Valor); };
    Currency anoPlanejado, anoRealizado;
    for (int t = 1; t <= 4; ++t) {
        Currency planejado, realizado;
        for (int m = 3 * t - 2; m <= 3 * t; ++m) {
            const Currency p = v(Mes(m) + QStringLiteral(".planejado")), r = v(Mes(m) + QStringLiteral(".realizado"));
            definir(Mes(m) + QStringLiteral(".percentual"), Percentual(r, p));
            planejado += p;
            realizado += r;
        }
        const QString trim = Parte(QStringLiteral("trim"), t, {});
        dinheiro(trim + QStringLiteral(".planejado"), planejado);
        dinheiro(trim + QStringLiteral(".realizado"), realizado);
        definir(trim + QStringLiteral(".percentual"), Percentual(realizado, planejado));
        anoPlanejado += planejado;
        anoRealizado += realizado;
    }
    dinheiro(QStringLiteral("total.planejado"), anoPlanejado);
    dinheiro(QStringLiteral("total.realizado"), anoRealizado);
    definir(QStringLiteral("total.percentual"), Percentual(anoRealizado, anoPlanejado));
    dinheiro(QStringLiteral("media"), DividirPorTaxa(anoRealizado, 12, TRegraDinheiro::ABNT));
}

double TfmePlanResultados::Valor(const QString& Campo) { return ClientDataSet1.FieldByName(Campo).AsFloat(); }

double TfmePlanResultados::GetPercentual(int Mes) {
    return Valor(Parte(QStringLiteral("m"), Mes, QStringLiteral("percentual")));
}
Currency TfmePlanResultados::GetPlanejado(int Mes) {
    return ClientDataSet1.FieldByName(Parte(QStringLiteral("m"), Mes, QStringLiteral("planejado"))).AsCurrency();
}
Currency TfmePlanResultados::GetRealizado(int Mes) {
    return ClientDataSet1.FieldByName(Parte(QStringLiteral("m"), Mes, QStringLiteral("realizado"))).AsCurrency();
}

void TfmePlanResultados::SetPercentual(int Mes, double Valor) {
    ClientDataSet1.FieldByName(Parte(QStringLiteral("m"), Mes, QStringLiteral("percentual"))).SetAsFloat(Valor);
}
void TfmePlanResultados::SetPlanejado(int Mes, Currency Valor) {
    ClientDataSet1.FieldByName(Parte(QStringLiteral("m"), Mes, QStringLiteral("planejado"))).SetAsCurrency(Valor);
}
void TfmePlanResultados::SetRealizado(int Mes, Currency Valor) {
    ClientDataSet1.FieldByName(Parte(QStringLiteral("m"), Mes, QStringLiteral("realizado"))).SetAsCurrency(Valor);
}
void TfmePlanResultados::SetParticipante(const QString& Nome) {
    ClientDataSet1.FieldByName(QStringLiteral("participante")).SetAsString(Nome);
}

void TfmePlanResultados::NovaLinha() {
    ClientDataSet1.Append();
    ClientDataSet1.FieldByName(QStringLiteral("ordem")).SetAsInteger(FContador++);
}

void TfmePlanResultados::Gravar() { ClientDataSet1.Post(); }

void TfmePlanResultados::Limpar() {
    ClientDataSet1.EmptyDataSet();
    FContador = 1;
}

bool TfmePlanResultados::Localizar(const QString& Participante) {
    return ClientDataSet1.Locate(QStringLiteral("participante"), Participante, loCaseInsensitive);
}

void TfmePlanResultados::Editar() { ClientDataSet1.Edit(); }

void TfmePlanResultados::IniciarAtualizacao() {
    FAtualizando = true;
    ClientDataSet1.DisableControls();
}

void TfmePlanResultados::FinalizarAtualizacao() {
    ClientDataSet1.EnableControls();
    FAtualizando = false;
    AtualizarGraficos();
}

void TfmePlanResultados::AtualizarGraficos() {
    AtualizarGraficoEvolucao();
    AtualizarGraficoAcumulado();
    AtualizarGraficoTrimestres();
    AtualizarGraficoDesempenho();
}

void TfmePlanResultados::CarregarPlanejado(IConsulta& Consulta) {
    for (; !Consulta.Eof(); Consulta.Next()) {
        NovaLinha();
        SetParticipante(VarToStr(Consulta.GetFieldValue(QStringLiteral("descricao"))));
        for (int m = 1; m <= 12; ++m) {
            SetRealizado(m, 0);
            SetPlanejado(m, Consulta.FieldByName(Mes(m)).AsCurrency());
        }
        Gravar();
    }
}

// A participant the plan lacks gets a row of its own, planned at zero.
void TfmePlanResultados::CarregarRealizado(IConsulta& Consulta) {
    for (; !Consulta.Eof(); Consulta.Next()) {
        const QString participante = VarToStr(Consulta.GetFieldValue(QStringLiteral("descricao")));
        const bool achou = Localizar(participante);
        if (achou) {
            Editar();
        } else {
            NovaLinha();
            SetParticipante(participante);
        }
        for (int m = 1; m <= 12; ++m) {
            const Currency vendido = Consulta.FieldByName(Mes(m)).AsCurrency();
            SetRealizado(m, (achou ? GetRealizado(m) : Currency()) + vendido);
            if (!achou) SetPlanejado(m, 0);
        }
        Gravar();
    }
}

// The TOTAL row sums every row; each row's share of the year's sales then
// follows (the TOTAL row's own is 100 whenever there were sales).
void TfmePlanResultados::AdicionarTotal() {
    Currency planejado[12], realizado[12];
    for (ClientDataSet1.First(); !ClientDataSet1.Eof(); ClientDataSet1.Next())
        for (int m = 1; m <= 12; ++m) {
            planejado[m - 1] += GetPlanejado(m);
            realizado[m - 1] += GetRealizado(m);
        }
    NovaLinha();
    SetParticipante(QStringLiteral("TOTAL"));
    Currency geral;
    for (int m = 1; m <= 12; ++m) {
        SetPlanejado(m, planejado[m - 1]);
        SetRealizado(m, realizado[m - 1]);
        geral += realizado[m - 1];
    }
    Gravar();
    for (ClientDataSet1.First(); !ClientDataSet1.Eof(); ClientDataSet1.Next()) {
        ClientDataSet1.Edit();
        ClientDataSet1.FieldByName(QStringLiteral("total.perc_total"))
            .SetAsFloat(Percentual(ClientDataSet1.FieldByName(QStringLiteral("total.realizado")).AsCurrency(), geral));
        ClientDataSet1.Post();
    }
    ClientDataSet1.First();
}

void TfmePlanResultados::ClientDataSet1AfterScroll() {
    if (FAtualizando) return;
    AtualizarGraficoEvolucao();
    AtualizarGraficoAcumulado();
    AtualizarGraficoTrimestres();
}

void TfmePlanResultados::AtualizarGraficoEvolucao() {
    TChartDescription& d = chrEvolucaoNoAno->Description();
    d.Series.clear();
    TChartSeries& volume = d.AddSeries(skLine, QStringLiteral("Volume Vendas"), QColor(0, 0, 255));
    TChartSeries& mm3 = d.AddSeries(skLine, QStringLiteral("MM3"));
    TChartSeries& meta = d.AddSeries(skLine, QStringLiteral("Meta"), QColor(255, 255, 0));
    for (TChartSeries* s : {&volume, &mm3, &meta}) s->PointsVisible = true;
    if (!ClientDataSet1.IsEmpty())
        for (int m = 1; m <= 12; ++m) {
            volume.Add(GetRealizado(m).ToDouble(), Inicial(m));
            // The moving average of three months starts at March.
            if (m >= 3)
                mm3.Add((GetRealizado(m - 2) + GetRealizado(m - 1) + GetRealizado(m)).ToDouble() / 3);
            else
                mm3.Add(0.0);
            meta.Add(GetPlanejado(m).ToDouble());
        }
    if (!ClientDataSet1.IsEmpty()) mm3.Points[0].Label = mm3.Points[1].Label = QString();
    chrEvolucaoNoAno->Refresh();
}

void TfmePlanResultados::AtualizarGraficoAcumulado() {
    TChartDescription& d = chrAcumulado->Description();
    d.Series.clear();
    TChartSeries& volume = d.AddSeries(skLine, QStringLiteral("Volume"));
    TChartSeries& meta = d.AddSeries(skLine, QStringLiteral("Meta"), QColor(255, 255, 0));
    // The chart draws in doubles; the sums stay money until then.
    Currency realizado, planejado;
    if (!ClientDataSet1.IsEmpty())
        for (int m = 1; m <= 12; ++m) {
            realizado += GetRealizado(m);
            planejado += GetPlanejado(m);
            volume.Add(realizado.ToDouble(), Inicial(m));
            meta.Add(planejado.ToDouble());
        }
    chrAcumulado->Refresh();
}

void TfmePlanResultados::AtualizarGraficoTrimestres() {
    TChartSeries& volume = chrEvolucaoPorTrim->Series(0);
    volume.Clear();
    if (!ClientDataSet1.IsEmpty())
        for (int t = 1; t <= 4; ++t)
            volume.Add(Valor(Parte(QStringLiteral("trim"), t, QStringLiteral("realizado"))),
                       QString::fromUtf8("%1º Tri").arg(t));
    chrEvolucaoPorTrim->Refresh();
}

// Every participant short of the whole volume gets a slice of its share;
// slices below 8 per cent go together into "Outros".
void TfmePlanResultados::AtualizarGraficoDesempenho() {
    TChartSeries& pizza = chrDesempenhoEquipe->Series(0);
    pizza.Clear();
    double outros = 0;
    // Walking the rows must not redraw the row charts at every step.
    const bool atualizando = std::exchange(FAtualizando, true);
    const auto fim = qScopeGuard([this, atualizando] { FAtualizando = atualizando; });
    const TBookmark marca = ClientDataSet1.GetBookmark();
    for (ClientDataSet1.First(); !ClientDataSet1.Eof(); ClientDataSet1.Next()) {
        const double parte = Valor(QStringLiteral("total.perc_total"));
        if (!(parte < 100 && !SameValue(parte, 100, 0.0001))) continue;
        if (parte < 8)
            outros += parte;
        else
            pizza.Add(parte, ProperCase(ClientDataSet1.FieldByName(QStringLiteral("participante")).AsString()));
    }
    if (outros > 0) pizza.Add(outros, QStringLiteral("Outros"));
    if (ClientDataSet1.BookmarkValid(marca)) ClientDataSet1.GotoBookmark(marca);
    chrDesempenhoEquipe->Refresh();
}

void TfmePlanResultados::DBGrid1GetCellStyle(TColumn& Column, TCellStyle& Style) {
    const QString campo = Column.FieldName().toLower();
    if (campo.startsWith(QStringLiteral("trim_")))
        Style.Background = VerdeDinheiro;
    else if (campo.startsWith(QStringLiteral("total")) || campo == u"media")
        Style.Background = AzulCeu;
    if (ClientDataSet1.FieldByName(QStringLiteral("participante"))
            .AsString()
            .compare(QStringLiteral("TOTAL"), Qt::CaseInsensitive) == 0)
        Style.Bold = true;
    if (campo.endsWith(QStringLiteral("percentual")) && ClientDataSet1.FieldByName(Column.FieldName()).AsFloat() < 100)
        Style.Foreground = Qt::red;
}

void TfmePlanResultados::ExibirTrimestre(int Trimestre, bool Visivel) {
    QStringList nomes{Parte(QStringLiteral("trim"), Trimestre + 1, {})};
    for (int m = 3 * Trimestre + 1; m <= 3 * Trimestre + 3; ++m) nomes << Mes(m);
    TColumns& colunas = DBGrid1->Columns();
    for (int i = 0; i < colunas.Count(); ++i) {
        TColumn& c = colunas[i];
        const QString campo = c.FieldName().toLower();
        // By the record the column belongs to: "trim_04" holds the letters
        // of "m_04" but does not belong to April.
        if (nomes.contains(campo.section(u'.', 0, 0))) c.SetVisible(Visivel);
    }
}

void TfmePlanResultados::SetSumario(bool Sumario) {
    (Sumario ? mnuSumario : mnuDetalhes)->setChecked(true);
    TColumns& colunas = DBGrid1->Columns();
    for (int i = 0; i < colunas.Count(); ++i) {
        TColumn& c = colunas[i];
        const QString campo = c.FieldName().toLower();
        if (!campo.contains(u'.') || campo.startsWith(QStringLiteral("trim_"))) continue;
        if (campo.endsWith(QStringLiteral(".planejado")) || campo.endsWith(QStringLiteral(".percentual")))
            c.SetVisible(!Sumario);
    }
}

void TfmePlanResultados::Exportar() {
    TmxDCDBGridExport exportador;
    exportador.SetDBGrid(DBGrid1);
    exportador.Options = xoShowHeader | xoFooterLine | xoShowExportDate | xoUseAlignments;
    if (exportador.Select()) exportador.Execute();
}
