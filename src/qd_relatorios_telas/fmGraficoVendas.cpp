/*
 * Loads yearly sales rows into an in-memory dataset and shows them in a grid and four charts. The
 * constructor builds the dataset, then the widgets; data arrives only when CarregarDados runs,
 * from the button or Enter in the year field. It replaces the rows through Gravar, then redraws
 * the charts. Afterwards a move to another row fires AfterScroll, which redraws the three charts
 * of the current row, while the comparative chart changes only at a load. FOcupado silences
 * AfterScroll while code moves the cursor itself. Fields are found by names that Campo composes,
 * so dataset, columns, styles and charts depend on that naming.
 */
#include "fmGraficoVendas.h"

#include <Chart.h>
#include <CustomEdit.h>
#include <DBGrids.h>
#include <DateUtils.h>
#include <Guard.h>
#include <SysUtils.h>
#include <TeEngine.h>
#include <dmUsuarios.h>
#include <fmDlgStatus.h>
#include <mxDCDBGridExport.h>

#include <QActionGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QVBoxLayout>

#include <utility>

namespace fmGraficoVendas_impl {

// These suffixes must match the ones CriarTabela spells out, because the grid columns find their
// fields by the composed name.
const char* const PartesGraficoVendas[] = {"valor", "evolucao", "acumulado"};
const QColor VerdeDinheiroGraficoVendas(192, 220, 192);
const QColor AzulCeuGraficoVendas(166, 202, 240);
const QColor SelecaoGraficoVendas(240, 207, 174);
const QString FormatoValorGraficoVendas = QStringLiteral("##,###,##0.00");

// Windows colour values keep blue in the high byte and red in the low one.
QColor CorWindowsGraficoVendas(int Valor) { return QColor(Valor & 0xFF, (Valor >> 8) & 0xFF, (Valor >> 16) & 0xFF); }

QString RegistroMes(int M) { return TfrmGraficoVendas::Campo(QStringLiteral("m"), M, nullptr); }
QString RegistroTrimestre(int T) { return TfrmGraficoVendas::Campo(QStringLiteral("trim"), T, nullptr); }

// The composite fields in the table's order: three months, then their quarter.
QStringList RegistrosGraficoVendas() {
    // Gives 16 names: m_01, m_02, m_03, trim_01, m_04 and so on up to m_12, trim_04. Both the
    // field definitions and the grid columns follow this order.
    QStringList r;
    for (int m = 1; m <= 12; ++m) {
        r << RegistroMes(m);
        if (m % 3 == 0) r << RegistroTrimestre(m / 3);
    }
    return r;
}

QString RotuloRegistro(const QString& Registro) {
    // The number is what follows the underscore: "trim_02" gives 2 and the label "2º Trim", while
    // "m_02" gives the name of month 2.
    const int n = Registro.section(u'_', 1).toInt();
    return Registro.startsWith(QStringLiteral("trim")) ? QString::fromUtf8("%1º Trim").arg(n)
                                                       : uGraficoAnualVendas::NomeMes(n);
}

}  // namespace fmGraficoVendas_impl

using namespace fmGraficoVendas_impl;

QString TfrmGraficoVendas::Campo(const QString& Registro, int Numero, const char* Parte) {
    // The number is padded to two digits, so month 3 gives "m_03". A null Parte returns the record
    // name alone, which callers then extend with a part.
    const QString r = QStringLiteral("%1_%2").arg(Registro).arg(Numero, 2, 10, QLatin1Char('0'));
    return Parte ? r + u'.' + QLatin1String(Parte) : r;
}

TfrmGraficoVendas::TfrmGraficoVendas(QWidget* Owner) : TfrmCustomMDI(Owner) {
    setObjectName(QStringLiteral("frmGraficoVendas"));
    SetCaption(QStringLiteral("Grafico anual de vendas"));
    SetKeyPreview(true);
    // The dataset comes first because CriarComponentes ties the grid to DataSource1 and lists
    // columns by the field names made here.
    CriarTabela();
    CriarComponentes();
}

TfrmGraficoVendas::~TfrmGraficoVendas() {
    // AfterScroll captures this form and draws on its charts, so the callbacks are dropped before
    // teardown starts. The dataset and the source are members and die before the QWidget base
    // deletes the child widgets.
    ClientDataSet1.OnCalcFields = nullptr;
    ClientDataSet1.AfterScroll = nullptr;
    DataSource1.SetDataSet(nullptr);
}

// Each composite field of the old table is three fields "<record>.<part>"
// in the record's place; the year's total is calculated.
void TfrmGraficoVendas::CriarTabela() {
    TFieldDefs& defs = ClientDataSet1.FieldDefs();
    defs.Clear();
    defs.Add(QStringLiteral("ano"), ftInteger);
    for (const QString& r : RegistrosGraficoVendas()) {
        defs.Add(r + QStringLiteral(".valor"), ftBCD, 2);
        defs.Add(r + QStringLiteral(".evolucao"), ftFloat);
        defs.Add(r + QStringLiteral(".acumulado"), ftBCD, 2);
    }
    ClientDataSet1.AddField(QStringLiteral("Total"), ftBCD, 2, fkCalculated);
    // The year's total is the sum of the four quarters' values alone; adding the months too would
    // count the sales twice. Quarters of 10, 20, 30 and 40 give 100.
    ClientDataSet1.OnCalcFields = [](TDataSet& D) {
        Currency total;
        for (int t = 1; t <= 4; ++t)
            total += D.FieldByName(RegistroTrimestre(t) + QStringLiteral(".valor")).AsCurrency();
        D.FieldByName(QStringLiteral("Total")).SetAsCurrency(total);
    };
    ClientDataSet1.CreateDataSet();
    // Labels and formats are set only now, since they belong to the fields of the created dataset
    // and not to the definitions above.
    ClientDataSet1.FieldByName(QStringLiteral("ano")).SetDisplayLabel(QStringLiteral("Ano"));
    for (const QString& r : RegistrosGraficoVendas()) {
        const QString rotulo = RotuloRegistro(r);
        TField& valor = ClientDataSet1.FieldByName(r + QStringLiteral(".valor"));
        valor.SetDisplayLabel(rotulo);
        valor.SetDisplayFormat(FormatoValorGraficoVendas);
        TField& evolucao = ClientDataSet1.FieldByName(r + QStringLiteral(".evolucao"));
        evolucao.SetDisplayLabel(rotulo + QString::fromUtf8(" evolução"));
        evolucao.SetDisplayFormat(QStringLiteral("##0.00%"));
        TField& acumulado = ClientDataSet1.FieldByName(r + QStringLiteral(".acumulado"));
        acumulado.SetDisplayLabel(rotulo + QStringLiteral(" acumulado"));
        acumulado.SetDisplayFormat(FormatoValorGraficoVendas);
    }
    ClientDataSet1.FieldByName(QStringLiteral("Total")).SetDisplayFormat(FormatoValorGraficoVendas);
    DataSource1.SetDataSet(&ClientDataSet1);
    // A load moves through several rows, so the flag keeps the charts from being redrawn for each
    // of them; CarregarDados redraws once at its end.
    ClientDataSet1.AfterScroll = [this](TDataSet&) {
        if (!FOcupado) AtualizarGraficos();
    };
}

void TfrmGraficoVendas::CriarComponentes() {
    SetClientSize(1180, 660);
    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(0, 0, 0, 0);
    pnlTitulo = new QLabel(QStringLiteral("Graficos Gerenciais de Venda"), this);
    pnlTitulo->setObjectName(QStringLiteral("pnlTitulo"));
    pnlTitulo->setStyleSheet(QStringLiteral("font-size: 14pt; font-weight: bold; padding: 6px"));
    principal->addWidget(pnlTitulo);

    tbsGrafico = new QWidget(this);
    tbsGrafico->setObjectName(QStringLiteral("tbsGrafico"));
    principal->addWidget(tbsGrafico, 1);
    auto* pagina = new QVBoxLayout(tbsGrafico);
    auto* topo = new QHBoxLayout;
    pagina->addLayout(topo);
    edtAno = new TztEdit(tbsGrafico, QStringLiteral("edtAno"));
    edtAno->SetEditStyle(esInteger);
    edtAno->SetMaxLength(4);
    edtAno->setFixedWidth(60);
    auto* rotuloAno = new QLabel(QStringLiteral("Ano:"), tbsGrafico);
    rotuloAno->setBuddy(edtAno);
    btnAtualizar = new QPushButton(QStringLiteral("Atualizar"), tbsGrafico);
    btnAtualizar->setObjectName(QStringLiteral("btnAtualizar"));
    topo->addWidget(rotuloAno);
    topo->addWidget(edtAno);
    topo->addWidget(btnAtualizar);
    topo->addStretch();

    auto* divisor = new QSplitter(Qt::Vertical, tbsGrafico);
    divisor->setObjectName(QStringLiteral("Splitter1"));
    pagina->addWidget(divisor, 1);
    auto* resultado = new QWidget(divisor);
    auto* lr = new QVBoxLayout(resultado);
    lr->setContentsMargins(0, 0, 0, 0);
    lblResultado = new QLabel(QStringLiteral("Resultado:"), resultado);
    lr->addWidget(lblResultado);
    DBGrid1 = new TDBGrid(resultado, QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(&DataSource1);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    DBGrid1->SetTitleLines(2);
    lr->addWidget(DBGrid1);
    TColumns& colunas = DBGrid1->Columns();
    colunas.Clear();
    colunas.Add(QStringLiteral("ano"), QStringLiteral("Ano"));
    // 16 records of three parts make 48 columns, 50 with the year and the total. SetSumario later
    // hides some of them but removes none.
    for (const QString& r : RegistrosGraficoVendas())
        for (const char* p : PartesGraficoVendas) colunas.Add(r + u'.' + QLatin1String(p), QString());
    colunas.Add(QStringLiteral("Total"), QStringLiteral("Total"));
    // Room for "9.999.999,99" in every money column, the year narrow.
    for (int i = 0; i < colunas.Count(); ++i) colunas[i].SetWidth(i == 0 ? 48 : 84);
    // The three years and the titles' two lines without a scroll bar.
    DBGrid1->setMinimumHeight(112);
    DBGrid1->setMaximumHeight(120);
    // The selected year in the old grid's colours, its text as any other row's.
    QPalette cores = DBGrid1->palette();
    cores.setColor(QPalette::Highlight, SelecaoGraficoVendas);
    cores.setColor(QPalette::HighlightedText, cores.color(QPalette::Text));
    DBGrid1->setPalette(cores);
    DBGrid1->OnGetCellStyle = [this](int Row, TColumn& C, TCellStyle& S) { DBGrid1GetCellStyle(Row, C, S); };

    PopupMenu1 = new QMenu(this);
    QMenu* visualizar = PopupMenu1->addMenu(QStringLiteral("Visualizar"));
    // An action group is exclusive by default, so checking one view unchecks the other.
    auto* grupo = new QActionGroup(this);
    mnuVisualizarSumario = visualizar->addAction(QString::fromUtf8("Sumário"));
    mnuVisualizarDetalhes = visualizar->addAction(QStringLiteral("Detalhes"));
    for (QAction* a : {mnuVisualizarSumario, mnuVisualizarDetalhes}) {
        a->setCheckable(true);
        grupo->addAction(a);
    }
    mnuExportar = PopupMenu1->addAction(QStringLiteral("Exportar..."));
    Ligar(mnuVisualizarSumario, &QAction::triggered, this, [this] { SetSumario(true); });
    Ligar(mnuVisualizarDetalhes, &QAction::triggered, this, [this] { SetSumario(false); });
    Ligar(mnuExportar, &QAction::triggered, this, &TfrmGraficoVendas::Exportar);
    // With this policy Qt emits customContextMenuRequested instead of handling the menu itself,
    // and the connection below opens PopupMenu1.
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    Ligar(DBGrid1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& P) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(P)); });

    auto* graficos = new QWidget(divisor);
    auto* lg = new QGridLayout(graficos);
    lg->setContentsMargins(0, 0, 0, 0);
    // Creates a chart, stores it in the member passed by reference and sets its title, legend and
    // axis format. The chart is refreshed at once, so it shows empty before the first load.
    const auto grafico = [&](TChart*& G, const char* Nome, const char* Titulo, TChartSeriesKind Tipo, const QColor& Cor,
                             bool Legenda) {
        G = new TChart(graficos, QLatin1String(Nome));
        TChartDescription& d = G->Description();
        d.Title = QString::fromUtf8(Titulo);
        d.LegendVisible = Legenda;
        d.LegendAlignment = Qt::AlignBottom;
        d.LeftAxis.ValueFormat = QStringLiteral("#,##0.00#");
        // skPie only marks a chart that starts without a series; the comparative chart later
        // receives skLine series. The others get exactly one, which AtualizarGraficos reaches as
        // Series(0).
        if (Tipo != skPie) d.AddSeries(Tipo, d.Title, Cor).ValueFormat = QStringLiteral("#,##0.00#");
        G->setMinimumHeight(Legenda ? 220 : 200);
        G->Refresh();
    };
    // 11067647 is 0xA8E0FF, which the conversion turns into red 255, green 224, blue 168.
    grafico(chtEvolucao, "chtEvolucao", "Evolução das Vendas no Período", skBar, CorWindowsGraficoVendas(11067647),
            false);
    grafico(chtAcumulado, "chtAcumulado", "Acumulado", skLine, Qt::red, false);
    grafico(chtTrimestre, "chtTrimestre", "Evolução por Trimestre", skBar, CorWindowsGraficoVendas(13959381), false);
    // The comparative chart's series are made per row at each load.
    grafico(chtComparativo, "chtComparativo", "Gráfico Comparativo com os dois anos anteriores", skPie, {}, true);
    lg->addWidget(chtEvolucao, 0, 0);
    lg->addWidget(chtAcumulado, 0, 1);
    lg->addWidget(chtTrimestre, 0, 2);
    lg->addWidget(chtComparativo, 1, 0, 1, 3);
    // When the window grows, the extra height goes to the charts and the grid pane keeps its size.
    divisor->setStretchFactor(0, 0);
    divisor->setStretchFactor(1, 1);
    divisor->setSizes({120, 480});

    Ligar(btnAtualizar, &QPushButton::clicked, this, &TfrmGraficoVendas::CarregarDados);
}

void TfrmGraficoVendas::FormCreate() {
    TfrmCustomMDI::FormCreate();
    // Opens with the current year and the summary view but reads no sales yet. SetSumario needs
    // the menu actions and columns, which the constructor has already made.
    edtAno->SetAsInteger(YearOf(Date()));
    SetSumario(true);
}

void TfrmGraficoVendas::FormShow() {
    TfrmCustomMDI::FormShow();
    AplicarAcesso();
}

void TfrmGraficoVendas::FormActivate() {
    TfrmCustomMDI::FormActivate();
    // Access is worked out again at activation as well as at show, so a change of the logged user
    // takes effect when the window is next activated.
    AplicarAcesso();
}

// The sales of the company are for supervisors: anyone else sees an empty screen.
void TfrmGraficoVendas::AplicarAcesso() { tbsGrafico->setVisible(UsuarioLogado && UsuarioLogado->GetSupervisor()); }

void TfrmGraficoVendas::FormKeyDown(Word& Key, TShiftState Shift) {
    // Enter counts as the Atualizar button only while the year field is active. The key is zeroed
    // and the base handler skipped, so it has no second effect; elsewhere it goes to the base.
    if (Key == VK_RETURN && ActiveControl() == edtAno) {
        Key = 0;
        CarregarDados();
        return;
    }
    TfrmCustomMDI::FormKeyDown(Key, Shift);
}

// Appends one year as one row. A failure between Append and Post leaves the dataset in insert
// state, which the guard in CarregarDados cancels.
void TfrmGraficoVendas::Gravar(const uGraficoAnualVendas::TLinhaAno& Linha) {
    ClientDataSet1.Append();
    ClientDataSet1.FieldByName(QStringLiteral("ano")).SetAsInteger(Linha.Ano);
    const auto parte = [this](const QString& Registro, const uGraficoAnualVendas::TParte& P) {
        ClientDataSet1.FieldByName(Registro + QStringLiteral(".valor")).SetAsCurrency(P.Valor);
        // An absent growth figure leaves the field null instead of 0, so "no figure" stays
        // distinct from "no change"; DBGrid1GetCellStyle tests for that null.
        if (P.Evolucao) ClientDataSet1.FieldByName(Registro + QStringLiteral(".evolucao")).SetAsFloat(*P.Evolucao);
        ClientDataSet1.FieldByName(Registro + QStringLiteral(".acumulado")).SetAsCurrency(P.Acumulado);
    };
    // Months and quarters count from 1 but the arrays from 0: month 12 is read from Meses[11] and
    // written to "m_12".
    for (int m = 1; m <= 12; ++m) parte(RegistroMes(m), Linha.Meses[size_t(m - 1)]);
    for (int t = 1; t <= 4; ++t) parte(RegistroTrimestre(t), Linha.Trimestres[size_t(t - 1)]);
    ClientDataSet1.Post();
}

void TfrmGraficoVendas::CarregarDados() {
    // A blank or non-numeric year falls back to the current one; the field's own text is left as
    // it is.
    const int ano = StrToIntDef(edtAno->Text().trimmed(), YearOf(Date()));
    TfrmDlgStatus* status =
        MostrarStatus(QStringLiteral("Aguarde, enquanto o sistema faz a coleta dos dados..."), false, 100);
    FOcupado = true;
    ClientDataSet1.DisableControls();
    // Runs on success and on an exception alike. The half-filled row is cancelled before the
    // controls are enabled, so the grid never displays it, and the status window is closed last.
    const auto fim = qScopeGuard([this, status] {
        if (ClientDataSet1.State() == dsInsert) ClientDataSet1.Cancel();
        ClientDataSet1.EnableControls();
        FOcupado = false;
        FecharStatus(status);
    });
    // Read before the grid is emptied: a refused year or a failed statement
    // keeps the last load on screen.
    const QList<uGraficoAnualVendas::TLinhaAno> linhas =
        uGraficoAnualVendas::MontarLinhas(uGraficoAnualVendas::LerVendas(ano));
    ClientDataSet1.EmptyDataSet();
    for (const uGraficoAnualVendas::TLinhaAno& l : linhas) Gravar(l);
    // Puts the cursor on the first loaded row, whose figures the charts will show. FOcupado is
    // still set, so this move draws nothing.
    ClientDataSet1.First();
    // Must be cleared before the next call, because AtualizarGraficos returns at once while it is
    // set; the guard would clear it too late.
    FOcupado = false;
    AtualizarGraficos();
    MontarGraficoComparativo();
}

void TfrmGraficoVendas::AtualizarGraficos() {
    if (FOcupado) return;
    // Without a current row the three series are still cleared and refreshed, so the charts go
    // blank instead of keeping old figures.
    const bool linha = ClientDataSet1.Active() && !ClientDataSet1.IsEmpty();
    const auto valor = [this](const QString& Registro, const char* Parte) {
        return ClientDataSet1.FieldByName(Registro + u'.' + QLatin1String(Parte)).AsCurrency();
    };
    TChartSeries& meses = chtEvolucao->Series(0);
    TChartSeries& acumulado = chtAcumulado->Series(0);
    TChartSeries& trimestres = chtTrimestre->Series(0);
    meses.Clear();
    acumulado.Clear();
    trimestres.Clear();
    if (linha) {
        for (int m = 1; m <= 12; ++m) {
            meses.Add(valor(RegistroMes(m), "valor"), uGraficoAnualVendas::LetraMes(m));
            // The running total, as the chart's title says.
            acumulado.Add(valor(RegistroMes(m), "acumulado"), uGraficoAnualVendas::LetraMes(m));
        }
        for (int t = 1; t <= 4; ++t)
            trimestres.Add(valor(RegistroTrimestre(t), "valor"), QString::fromUtf8("%1º").arg(t));
    }
    for (TChart* g : {chtEvolucao, chtAcumulado, chtTrimestre}) g->Refresh();
}

void TfrmGraficoVendas::MontarGraficoComparativo() {
    TChartDescription& d = chtComparativo->Description();
    // The old series go first, even when the dataset is inactive; otherwise each load would add
    // its lines to the previous ones.
    d.Series.clear();
    if (ClientDataSet1.Active()) {
        // The loop walks the whole dataset, and each step would fire AfterScroll and redraw the
        // other charts. The earlier flag value is put back instead of a plain false, so a caller
        // that had already set it keeps it.
        const bool ocupado = std::exchange(FOcupado, true);
        const auto fim = qScopeGuard([this, ocupado] { FOcupado = ocupado; });
        const TBookmark marca = ClientDataSet1.GetBookmark();
        for (ClientDataSet1.First(); !ClientDataSet1.Eof(); ClientDataSet1.Next()) {
            TChartSeries& s =
                d.AddSeries(skLine, QString::number(ClientDataSet1.FieldByName(QStringLiteral("ano")).AsInteger()));
            s.PointsVisible = true;
            for (int m = 1; m <= 12; ++m)
                s.Add(ClientDataSet1.FieldByName(RegistroMes(m) + QStringLiteral(".valor")).AsCurrency(),
                      uGraficoAnualVendas::LetraMes(m));
        }
        // Returns to the row the user was on. This happens before the guard restores FOcupado, so
        // the jump back redraws nothing either.
        if (ClientDataSet1.BookmarkValid(marca)) ClientDataSet1.GotoBookmark(marca);
    }
    chtComparativo->Refresh();
}

// Also ticks the matching menu entry, for calls that don't come from the menu. setChecked does not
// emit triggered, so the menu handlers don't call this again.
void TfrmGraficoVendas::SetSumario(bool Sumario) {
    (Sumario ? mnuVisualizarSumario : mnuVisualizarDetalhes)->setChecked(true);
    TColumns& colunas = DBGrid1->Columns();
    for (int i = 0; i < colunas.Count(); ++i) {
        TColumn& c = colunas[i];
        const QString campo = c.FieldName().toLower();
        // Year, quarter and total columns are skipped and stay as they are. In the summary
        // "m_03.evolucao" is hidden, while "m_03.valor" and "trim_01.evolucao" remain.
        if (!campo.startsWith(QStringLiteral("m_"))) continue;
        if (!campo.endsWith(QStringLiteral(".valor"))) c.SetVisible(!Sumario);
    }
}

void TfrmGraficoVendas::DBGrid1GetCellStyle(int, TColumn& Column, TCellStyle& Style) {
    const QString campo = Column.FieldName().toLower();
    if (campo.startsWith(QStringLiteral("trim_")))
        Style.Background = VerdeDinheiroGraficoVendas;
    else if (campo == u"total")
        Style.Background = AzulCeuGraficoVendas;
    // Separate from the background choice, so both can apply: a quarter's growth of -3.5 is red on
    // the quarter's green. Null and zero keep the normal text colour.
    if (campo.endsWith(QStringLiteral(".evolucao"))) {
        TField& f = ClientDataSet1.FieldByName(Column.FieldName());
        if (!f.IsNull() && f.AsFloat() < 0) Style.Foreground = Qt::red;
    }
}

void TfrmGraficoVendas::Exportar() {
    TmxDCDBGridExport exportador;
    exportador.SetDBGrid(DBGrid1);
    exportador.Options = xoShowHeader | xoUseAlignments;
    // Nothing is exported unless Select returns true.
    if (exportador.Select()) exportador.Export();
}
