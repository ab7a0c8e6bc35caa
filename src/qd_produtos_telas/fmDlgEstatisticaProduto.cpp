/*
 * Shows one product's statistics in a modal window: general data and prices above, and pages for
 * purchases against sales, price history, consumption, stock, characteristics and the latest
 * notes. The constructor prepares the queries, builds the widgets and then applies the user's
 * rights; showing the window opens the product row and starts the loading. Slow figures come from
 * tasks given to Runner, whose handlers fill charts, edits and history grids, while the stock
 * queries open directly in the window. Areas waiting for a task are grey until its handler
 * restores them. One counter, Contador, is advanced by both paths and must agree with
 * FPassosEsperados for the progress bar to hide at the right moment. Closing waits for the tasks,
 * because their handlers point back to the dialog.
 */
#include "fmDlgEstatisticaProduto.h"

#include <uEstatisticasTasks.h>

#include <ActnList.h>
#include <Chart.h>
#include <CustomEdit.h>
#include <DBGrids.h>
#include <DateUtils.h>
#include <Guard.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QColor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fmDlgEstatisticaProduto_impl {

// With nobody logged in the answer is false, so whatever depends on a right is withheld rather
// than shown.
bool PodeAcessar(const char* Programa) {
    return UsuarioLogado && UsuarioLogado->Permissoes().PodeAcessar(QString::fromLatin1(Programa));
}

// Gives an empty code when there is no current company, so callers can pass the result on without
// testing EmpresaAtual themselves.
QString EmpresaCorrente() { return EmpresaAtual ? EmpresaAtual->GetCodigo().toString() : QString(); }

// Builds a read-only edit that follows a field of the source's current row. It fills itself when
// the data set opens, so no loading code touches it; edits from NovoValor, in contrast, have their
// text set by the completion handlers.
TDBEdit* NovoCampo(QWidget* Pai, TDataSource& Fonte, const char* Campo) {
    auto* e = new TDBEdit(Pai, QStringLiteral("edt_%1").arg(QString::fromLatin1(Campo)));
    e->SetDataSource(&Fonte);
    e->SetDataField(QString::fromLatin1(Campo));
    e->SetReadOnly(true);
    return e;
}

// For figures that come from a task and not from a data set: the edit has no source and stays
// blank until a handler calls SetText on it.
TztEdit* NovoValor(QWidget* Pai, const QString& Nome) {
    auto* e = new TztEdit(Pai, Nome);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    return e;
}

// One grid column. Campo is read as Latin-1 and Titulo as UTF-8, so accented letters belong in the
// title and field names must stay plain.
struct TColunaGrade {
    const char* Campo;
    const char* Titulo;
    int Largura;
};

// Columns appear in the order of the list and are bound by field name. The source may still be
// without an open data set at this point, as it is for the stock and history grids, which get
// their rows later.
TztDBGrid* NovaGrade(QWidget* Pai, const char* Nome, TDataSource& Fonte, std::initializer_list<TColunaGrade> Colunas) {
    auto* g = new TztDBGrid(Pai, QString::fromLatin1(Nome));
    g->SetReadOnly(true);
    // Whole rows are selected and the selection stays visible without focus; the user may resize
    // columns but not edit cells.
    g->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    g->SetDataSource(&Fonte);
    for (const TColunaGrade& c : Colunas)
        g->Columns().Add(QString::fromLatin1(c.Campo), QString::fromUtf8(c.Titulo)).SetWidth(c.Largura);
    return g;
}

// A bold label, used for the headings above the grids and also for the total figures below them,
// whose text is replaced after loading.
QLabel* Titulo(QWidget* Pai, const QString& Texto) {
    auto* l = new QLabel(Texto, Pai);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Sets how a field is displayed, without changing its value. A field the data set lacks is passed
// over silently, so one list of names can serve queries that differ. The data set must already
// have its fields, which is why the callers run this after opening it or after loading its data.
void Formato(TDataSet& D, const char* Campo, const char* Formato) {
    if (TField* f = D.FindField(QString::fromLatin1(Campo))) f->SetDisplayFormat(QString::fromLatin1(Formato));
}

// Groups thousands and shows up to three decimals, dropping trailing zeros: 1234.5 keeps one
// decimal, 12 shows none, and zero still prints as 0.
QString Quantidade(double Valor) { return FormatFloat(QStringLiteral("#,##0.###"), Valor); }

// Shared by the columns of the sector grid and the labels of its TOTAL line. Both must use the
// same widths, or the totals no longer stand under the columns they add up.
constexpr int LarguraSetor = 150, LarguraQtde = 90;

// The sum of Campo over the rows of D, its cursor left where it was.
double Somar(TDataSet& D, const char* Campo) {
    // An inactive data set sums to 0 instead of failing. Rows holding 10, 2.5 and 0 give 12.5.
    double soma = 0;
    if (!D.Active()) return soma;
    const TBookmark marca = D.GetBookmark();
    // The loop moves the real cursor, so the bound grid is held still meanwhile; otherwise it
    // would scroll through the rows. EnableControls must follow on the normal way out, after the
    // cursor is back in place.
    D.DisableControls();
    for (D.First(); !D.Eof(); D.Next()) soma += D.FieldByName(QString::fromLatin1(Campo)).AsFloat();
    // The mark is tested first because an empty data set has no row to return to.
    if (D.BookmarkValid(marca)) D.GotoBookmark(marca);
    D.EnableControls();
    return soma;
}

}  // namespace fmDlgEstatisticaProduto_impl

using namespace fmDlgEstatisticaProduto_impl;

// ---- TConsumoMensal --------------------------------------------------------------------------

TConsumoMensal TConsumoMensal::Ler(const QJsonObject& Resposta, int AnoCorrente) {
    // The reply is an object keyed by year, each year holding an array of objects with "mes_<n>"
    // members. The key sought is the year written as text, and a year that is absent reads as an
    // empty array, so its months are left untouched.
    TConsumoMensal c;
    const auto ler = [&](int Ano, std::array<double, 12>& Meses) {
        for (const QJsonValue& item : Resposta[QString::number(Ano)].toArray()) {
            const QJsonObject mes = item.toObject();
            // An item may carry one month or several, since its members are walked one by one. If
            // a month comes twice, the later item wins.
            for (auto i = mes.begin(); i != mes.end(); ++i) {
                // Cutting the first four characters turns "mes_3" into 3, stored at index 2, and
                // "mes_12" into 12, stored at index 11. Text that is no number converts to 0 and
                // fails the range test below, which also keeps the index inside the array.
                const int n = i.key().mid(4).toInt();  // "mes_<n>"
                if (n >= 1 && n <= 12) Meses[n - 1] = i.value().toDouble();
            }
        }
    };
    ler(AnoCorrente - 1, c.AnoPassado);
    ler(AnoCorrente, c.AnoCorrente);
    return c;
}

// Three-month moving average of consumption, each value covering the three months before the one
// it is drawn over. Fifteen months in a row, October of last year to December of this one, give 15
// - 3 + 1 = 13 averages.
std::array<double, 13> TConsumoMensal::MM3() const {
    // The last quarter of the previous year goes first, so that January, February and March also
    // have three earlier months to average.
    std::array<double, 15> a{AnoPassado[9], AnoPassado[10], AnoPassado[11]};
    std::copy(AnoCorrente.begin(), AnoCorrente.end(), a.begin() + 3);
    std::array<double, 13> mm3{};
    // With 3, 6 and 9 for last October to December and 12 for January, mm3[0] is (3 + 6 + 9) / 3 =
    // 6 and mm3[1] is (6 + 9 + 12) / 3 = 9. The last k is 12, which reads up to a[14], the end of
    // the array.
    for (size_t k = 0; k < mm3.size(); ++k) mm3[k] = (a[k] + a[k + 1] + a[k + 2]) / 3;
    return mm3;
}

// ---- TfrmDlgEstatisticaProduto ---------------------------------------------------------------

TfrmDlgEstatisticaProduto::TfrmDlgEstatisticaProduto(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner), Runner(std::make_unique<TBackgroundTaskRunner>()) {
    // ConsultaFactory must be in place before the dialog is created. The four queries live as long
    // as the dialog; reloading closes and reopens them instead of making new ones.
    qryProduto = ConsultaFactory->NovaConsulta();
    qryEstoqueSetor = ConsultaFactory->NovaConsulta();
    qryReservas = ConsultaFactory->NovaConsulta();
    qryAguardandoChegada = ConsultaFactory->NovaConsulta();
    // Prices come from sp_get_precos_produto, called with the product's own code and company. It
    // is an inner join, so a product for which the procedure returns no row does not appear.
    // Class, subclass, supplier, maker and brand are left joins: a missing one blanks its text and
    // keeps the product. Each is joined into one text, class 7 becoming "007 - " plus its
    // description. The price with IPI is worked out here too: 100 with 5 percent gives 105.00.
    qryProduto->GetSQL().SetText(
        QStringList{
            QStringLiteral("select"),
            QStringLiteral(" p.id, p.acodproduto, p.adescricao, p.areferencia, p.acodbarras, p.aobservacao, "
                           "p.nprecocusto, p.nprecocompra,"),
            QStringLiteral(" p.nprecocontabil, pr.nprecovenda, pr.nprecovendaliq, pr.npreco_a, pr.npreco_b, "
                           "p.nestoqinicial, p.nestoquemin,"),
            QStringLiteral(" p.nestoquemax, p.npontoressup, p.dencerramento, p.aunidade, p.aobs_complementar, "
                           "pr.nprecoatacado_ap, pr.nprecoatacado_av,"),
            QStringLiteral(" lpad(p.aclasse, 3, '0')||' - '|| c.adescricao classe,"),
            QStringLiteral(" lpad(p.asubclasse, 3, '0')||' - '|| s.adescricao subclasse,"),
            QStringLiteral(" lpad(p.icodforn, 6, '0')||' - '|| fn.arazaosocial fornecedor,"),
            QStringLiteral(" lpad(p.fabricante_id, 6, '0')||' - '|| fb.arazaosocial fabricante,"),
            QStringLiteral(" lpad(p.marca_id, 5, '0')||' - '|| m.descricao marca, p.nprecousuario1, p.nprecousuario2,"),
            QStringLiteral(" p.alocalizacao, p.npeso_bruto, p.npeso_liq, p.asituacaotrib, p.cst_ipi, p.nicmsvenda, "
                           "p.nipi_venda,"),
            QStringLiteral(" cast(pr.nprecovenda * (1 + p.nipi_venda / 100) as numeric(15,2)) npreco_vp_ipi, "
                           "p.dult_atlz_preco"),
            QStringLiteral("from produtos p"),
            QStringLiteral(" inner join sp_get_precos_produto(p.acodproduto, p.acodempresa) pr on (1=1)"),
            QStringLiteral(" left join classes c on (p.aclasse = c.acodclasse)"),
            QStringLiteral(" left join subclasses s on (p.asubclasse = s.acodsubclasse)"),
            QStringLiteral(" left join fornecedor fn on (p.icodforn = fn.acodfornecedor)"),
            QStringLiteral(" left join fornecedor fb on (p.fabricante_id = fb.acodfornecedor)"),
            QStringLiteral(" left join marcas m on (p.marca_id = m.id)"),
            QStringLiteral("where p.acodproduto = :ident_produto and p.acodempresa = :acodempresa"),
        }
            .join(u'\n'));
    // Exibir sets CodProduto after construction, so the real code cannot be bound yet.
    // CarregarInformacoes closes this query and opens it again with the product wanted.
    qryProduto->ParamByName(QStringLiteral("ident_produto")).SetAsString(QString());
    qryProduto->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    qryProduto->Open();
    // Only the text is set here; AbrirEstoqueSetor binds product and company and opens it. Rows
    // are ordered by the type of the sector and then by its id, not by the name the grid shows.
    qryEstoqueSetor->GetSQL().SetText(
        QStringList{QStringLiteral("SELECT E.ID, S.NOME, E.NESTOQATUAL, E.NESTOQRESERV, E.ALOCALIZACAO, E.NESTOQBLOQ"),
                    QStringLiteral("FROM PRODUTOS_ESTOQUE E "), QStringLiteral("  INNER JOIN SETORES_EMP S"),
                    QStringLiteral("  ON (E.SETOR_ID = S.ID)"),
                    QStringLiteral("WHERE (E.ACODPRODUTO = :ACODPRODUTO) AND (E.ACODEMPRESA = :ACODEMPRESA)"),
                    QStringLiteral("ORDER BY S.tipo, s.id")}
            .join(u'\n'));
    // The sources get their data sets before the widgets are built, and the widgets then receive
    // the sources. The two histories are the exception in kind: they read client data sets that
    // the tasks fill, not queries.
    dsProduto.SetDataSet(qryProduto->GetDataSet());
    dsEstoqueSetor.SetDataSet(qryEstoqueSetor->GetDataSet());
    dsReservas.SetDataSet(qryReservas->GetDataSet());
    dsAguardandoChegada.SetDataSet(qryAguardandoChegada->GetDataSet());
    dsHistCompras.SetDataSet(&cdsHistCompras);
    dsHistVendas.SetDataSet(&cdsHistVendas);
    // Widgets before rights: AplicarDireitos works on edits, tabs and actions that
    // CriarComponentes has to create first.
    CriarComponentes();
    AplicarDireitos();
}

TfrmDlgEstatisticaProduto::~TfrmDlgEstatisticaProduto() {
    // Tasks still running report to a dialog that is going: wait for them
    // before anything they touch dies.
    Runner->TerminateAll();
    // Asking the tasks to end is not enough, as one may be in the middle of its work; the wait has
    // to finish before the members are destroyed. FormClose does the same, and this covers a
    // dialog destroyed without being closed.
    Runner->WaitAll();
    // The sources let go of their data sets first, so closing the product query below does not
    // reach the bound edits through them.
    for (TDataSource* d : {&dsProduto, &dsEstoqueSetor, &dsReservas, &dsAguardandoChegada, &dsHistCompras, &dsHistVendas})
        d->SetDataSet(nullptr);
    qryProduto->Close();
}

void TfrmDlgEstatisticaProduto::Exibir(const QString& CodProduto) {
    // TFormPtr holds the form for the length of this call, so the dialog ends here, after
    // ShowModal returns.
    TFormPtr<TfrmDlgEstatisticaProduto> f(TForm::Create<TfrmDlgEstatisticaProduto>());
    // Must come before ShowModal: FormShow loads at once and the tasks take the code from this
    // member.
    f->CodProduto = CodProduto;
    f->ShowModal();
}

// Builds the window from top to bottom: header, pages, progress line. The tab widget has to exist
// before CriarPaginas, which uses it as the parent of the pages and adds them to it.
void TfrmDlgEstatisticaProduto::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgEstatisticaProduto"));
    SetCaption(QStringLiteral("Estatísticas do Produto"));
    // Under the shops' 768 lines, with the title bar and the taskbar.
    SetClientSize(1000, 690);
    // The inherited help button serves as the refresh button here, with caption, hint and click
    // replaced.
    btnAjuda->SetCaption(QStringLiteral("&Atualizar"));
    btnAjuda->setToolTip(QStringLiteral("Clique aqui para atualizar as informações do produto"));
    Ligar(btnAjuda, &QPushButton::clicked, this, &TfrmDlgEstatisticaProduto::AtualizarInformacoes);
    auto* layout = new QVBoxLayout(Corpo());
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(CriarCabecalho());
    pgcEstatisticas = new QTabWidget(Corpo());
    pgcEstatisticas->setObjectName(QStringLiteral("pgcEstatisticas"));
    layout->addWidget(pgcEstatisticas, 1);
    auto* progresso = new QHBoxLayout;
    lblCarregando = new QLabel(Corpo());
    lblCarregando->setObjectName(QStringLiteral("lblCarregando"));
    pbCarregando = new QProgressBar(Corpo());
    pbCarregando->setObjectName(QStringLiteral("pbCarregando"));
    // With both history rights there are twelve steps, one more than this maximum.
    // AvancarProgresso limits the value to 11, and the twelfth step hides the bar anyway.
    pbCarregando->setRange(0, 11);
    pbCarregando->setTextVisible(false);
    progresso->addWidget(lblCarregando);
    progresso->addWidget(pbCarregando, 1);
    layout->addLayout(progresso);
    CriarPaginas();
}

// Lays out the fields of qryProduto. Columns 0 to 4 hold the general data and column 5 the price
// box, which spans the six rows.
QWidget* TfrmDlgEstatisticaProduto::CriarCabecalho() {
    auto* painel = new QGroupBox(QStringLiteral("Informações gerais"), Corpo());
    painel->setObjectName(QStringLiteral("grpInformacoesGerais"));
    auto* grade = new QGridLayout(painel);
    grade->setVerticalSpacing(1);
    // Linha is the row of the label, and the edit goes in the row below it. Entries therefore step
    // by two: "Grupo" has its label in row 2 and its edit in row 3, which leaves rows 4 and 5 to
    // the remarks.
    const struct {
        const char* Rotulo;
        const char* Campo;
        int Linha, Coluna, Colunas;
    } campos[] = {
        {"Codigo", "acodproduto", 0, 0, 1},  {"Referência", "areferencia", 0, 1, 1},
        {"Descrição", "adescricao", 0, 2, 3}, {"Grupo", "classe", 2, 0, 2},
        {"Subgrupo", "subclasse", 2, 2, 2},  {"Und", "aunidade", 2, 4, 1},
    };
    for (const auto& c : campos) {
        grade->addWidget(new QLabel(QString::fromUtf8(c.Rotulo), painel), c.Linha, c.Coluna, 1, c.Colunas);
        grade->addWidget(NovoCampo(painel, dsProduto, c.Campo), c.Linha + 1, c.Coluna, 1, c.Colunas);
    }
    // A text of several lines: an edit would only read "(memo)".
    auto* observacoes = new TDBMemo(painel, QStringLiteral("memObservacoes"));
    observacoes->SetDataSource(&dsProduto);
    observacoes->SetDataField(QStringLiteral("aobservacao"));
    observacoes->SetReadOnly(true);
    // Room for two lines of text plus a margin, measured from the font so that it follows the font
    // size; longer remarks scroll.
    observacoes->setFixedHeight(2 * observacoes->fontMetrics().lineSpacing() + 10);
    grade->addWidget(new QLabel(QStringLiteral("Observações"), painel), 4, 0, 1, 5);
    grade->addWidget(observacoes, 5, 0, 1, 5);
    auto* precos = new QGroupBox(QStringLiteral("PREÇOS"), painel);
    precos->setObjectName(QStringLiteral("grpPrecos"));
    auto* gradePrecos = new QGridLayout(precos);
    gradePrecos->setVerticalSpacing(1);
    // The order of this list decides the place of each price, four to a line.
    const struct {
        const char* Rotulo;
        const char* Campo;
    } colunas[] = {{"Varejo à Prazo", "nprecovenda"},     {"Varejo à Vista", "nprecovendaliq"},
                   {"Atacado à Prazo", "nprecoatacado_ap"}, {"Atacado à Vista", "nprecoatacado_av"},
                   {"Cliente A", "npreco_a"},              {"Cliente B", "npreco_b"},
                   {"Contábil", "nprecocontabil"},         {"Custo", "nprecocusto"}};
    int i = 0;
    for (const auto& c : colunas) {
        // Label and edit take two grid rows per line of prices. For i = 5, "Cliente B", i / 4 is 1
        // and i % 4 is 1: the label goes to row 2, column 1, and the edit to row 3 under it.
        gradePrecos->addWidget(new QLabel(QString::fromUtf8(c.Rotulo), precos), (i / 4) * 2, i % 4);
        TDBEdit* e = NovoCampo(precos, dsProduto, c.Campo);
        e->setAlignment(Qt::AlignRight);
        gradePrecos->addWidget(e, (i / 4) * 2 + 1, i % 4);
        // Cost and accounting price are kept in members because AplicarDireitos may have to blank
        // them. It uses both pointers without a test, so these two fields must remain in the list
        // above.
        if (QLatin1String(c.Campo) == QLatin1String("nprecocusto")) edtCusto = e;
        if (QLatin1String(c.Campo) == QLatin1String("nprecocontabil")) edtContabil = e;
        ++i;
    }
    grade->addWidget(precos, 0, 5, 6, 1);
    for (int c = 0; c < 5; ++c) grade->setColumnStretch(c, 1);
    grade->setColumnStretch(5, 3);
    return painel;
}

// Builds the first page: the twelve-month chart, and below it the latest movements and the two
// four-month averages. Nothing here reads data; the edits it stores in members are filled later,
// by separate tasks.
void TfrmDlgEstatisticaProduto::CriarPaginaComprasVendas() {
    tabComprasVendas = new QWidget(pgcEstatisticas);
    tabComprasVendas->setObjectName(QStringLiteral("tabComprasVendas"));
    auto* layout = new QVBoxLayout(tabComprasVendas);
    chtComprasVendas = new TChart(tabComprasVendas, QStringLiteral("chtComprasVendas"));
    TChartDescription& comprasVendas = chtComprasVendas->Description();
    comprasVendas.Title = QStringLiteral("Comparativo das Compras X Vendas (Últimos 12 Meses)");
    // The order counts: CarregarGraficoComprasVendas writes purchases to Series[0] and sales to
    // Series[1].
    comprasVendas.AddSeries(skBar, QStringLiteral("Compras"), QColor(0, 0, 160));
    comprasVendas.AddSeries(skBar, QStringLiteral("Vendas"), QColor(0, 128, 0));
    layout->addWidget(chtComprasVendas, 1);

    auto* baixo = new QHBoxLayout;
    auto* resumo = new QGroupBox(QStringLiteral("Resumo das últimas movimentações"), tabComprasVendas);
    auto* gradeResumo = new QGridLayout(resumo);
    gradeResumo->addWidget(new QLabel(QStringLiteral("Data"), resumo), 0, 1);
    gradeResumo->addWidget(new QLabel(QStringLiteral("Qtde"), resumo), 0, 2);
    // Data and Qtde are the addresses of the dialog's members, so the loop both creates the edits
    // and stores them where the completion handlers look for them. The two order rows are filled
    // by the last-order tasks, the two note rows by the history tasks.
    const struct {
        const char* Rotulo;
        const char* Nome;
        TztEdit** Data;
        TztEdit** Qtde;
    } linhas[] = {
        {"Pedido de Compra", "UltPedCompra", &edtDataUltPedCompra, &edtQtdeUltPedCompra},
        {"NF de Entrada", "UltNFEntrada", &edtDataUltNFEntrada, &edtQtdeUltNFEntrada},
        {"Pedido de Venda", "UltPedVenda", &edtDataUltPedVenda, &edtQtdeUltPedVenda},
        {"NF de Saída", "UltNFSaida", &edtDataUltNFSaida, &edtQtdeUltNFSaida},
    };
    // Row 0 holds the "Data" and "Qtde" headings. The row number moves on in the last addWidget of
    // each turn, after label and date have used it.
    int linha = 1;
    for (const auto& l : linhas) {
        *l.Data = NovoValor(resumo, QStringLiteral("edtData%1").arg(QString::fromLatin1(l.Nome)));
        *l.Qtde = NovoValor(resumo, QStringLiteral("edtQtde%1").arg(QString::fromLatin1(l.Nome)));
        (*l.Data)->setMinimumWidth(90);
        (*l.Qtde)->setMinimumWidth(60);
        gradeResumo->addWidget(new QLabel(QString::fromUtf8(l.Rotulo), resumo), linha, 0);
        gradeResumo->addWidget(*l.Data, linha, 1);
        gradeResumo->addWidget(*l.Qtde, linha++, 2);
    }
    resumo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    baixo->addWidget(resumo);
    // Builds one box of averages and hands its widgets back through the reference parameters; it
    // is called once for purchases and once for sales.
    const auto medias = [&](const QString& Titulo_, const char* Nome, std::array<QLabel*, 4>& Rotulos,
                            std::array<TztEdit*, 4>& Meses, TztEdit*& Media) {
        auto* grupo = new QGroupBox(Titulo_, tabComprasVendas);
        auto* g = new QGridLayout(grupo);
        for (int i = 0; i < 4; ++i) {
            // A provisional caption: CarregarMedia replaces it with the month and year when the
            // figures arrive.
            Rotulos[i] = new QLabel(QStringLiteral("Mês %1").arg(i + 1), grupo);
            Meses[i] = NovoValor(grupo, QStringLiteral("edtMes%1%2").arg(QString::fromLatin1(Nome)).arg(i + 1));
            g->addWidget(Rotulos[i], 0, i);
            g->addWidget(Meses[i], 1, i);
        }
        g->addWidget(new QLabel(QStringLiteral("Média: "), grupo), 2, 2, Qt::AlignRight);
        Media = NovoValor(grupo, QStringLiteral("edtMedia%1").arg(QString::fromLatin1(Nome)));
        g->addWidget(Media, 2, 3);
        grupo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        baixo->addWidget(grupo, 1);
    };
    medias(QStringLiteral("Media de Compras"), "Compras", lblMesCompra, edtMesCompra, edtMediaCompras);
    medias(QStringLiteral("Media de Vendas"), "Vendas", lblMesVenda, edtMesVenda, edtMediaVendas);
    layout->addLayout(baixo);
}

// Builds the stock page in four parts: the product's stock limits and reservations above, stock by
// sector and goods on order below. The limits come from qryProduto; the three grids follow their
// own queries, reopened by AtualizarInformacoes.
void TfrmDlgEstatisticaProduto::CriarPaginaEstoque() {
    tabEstoque = new QWidget(pgcEstatisticas);
    tabEstoque->setObjectName(QStringLiteral("tabEstoque"));
    auto* grade = new QGridLayout(tabEstoque);
    auto* info = new QGroupBox(QStringLiteral("Informações do Estoque"), tabEstoque);
    auto* gradeInfo = new QGridLayout(info);
    const struct {
        const char* Rotulo;
        const char* Campo;
    } estoque[] = {{"Estoque Mínimo", "nestoquemin"},
                   {"Estoque Máximo", "nestoquemax"},
                   {"Estoque Inicial", "nestoqinicial"},
                   {"Ponto de Ressup.", "npontoressup"}};
    int linha = 0;
    for (const auto& e : estoque) {
        gradeInfo->addWidget(new QLabel(QString::fromUtf8(e.Rotulo), info), linha, 0);
        TDBEdit* campo = NovoCampo(info, dsProduto, e.Campo);
        campo->setAlignment(Qt::AlignRight);
        gradeInfo->addWidget(campo, linha, 1);
        // The unit is repeated beside each quantity, and the row number moves on here, once the
        // three cells of the line are placed.
        gradeInfo->addWidget(NovoCampo(info, dsProduto, "aunidade"), linha++, 2);
    }
    gradeInfo->setColumnStretch(1, 2);
    gradeInfo->setColumnStretch(2, 1);
    grade->addWidget(info, 0, 0);

    auto* reservas = new QVBoxLayout;
    reservas->addWidget(Titulo(tabEstoque, QStringLiteral("Lista de Reservas ")));
    grdReservas = NovaGrade(tabEstoque, "grdReservas", dsReservas,
                            {{"NUMERO", "Pedido", 110},
                             {"DATAEMISSAO", "Data Emissão", 90},
                             {"VENDEDOR_ID", "Cód. Vend.", 70},
                             {"NOME_VENDEDOR", "Nome", 170},
                             {"QUANT", "Quant", 70}});
    reservas->addWidget(grdReservas);
    grade->addLayout(reservas, 0, 1);

    auto* setores = new QVBoxLayout;
    setores->addWidget(Titulo(tabEstoque, QStringLiteral("Estoque por Setor")));
    // The widths come from the shared constants because the labels of the TOTAL line below are
    // fixed to them. A column added here needs a label of the same width there.
    grdEstoqueSetor = NovaGrade(tabEstoque, "grdEstoqueSetor", dsEstoqueSetor,
                                {{"NOME", "Estoque", LarguraSetor},
                                 {"NESTOQATUAL", "Disponível", LarguraQtde},
                                 {"NESTOQRESERV", "Reservado", LarguraQtde},
                                 {"NESTOQBLOQ", "Ag. Marc. Preço", LarguraQtde}});
    setores->addWidget(grdEstoqueSetor);
    // The grid's footer: the totals under their columns.
    auto* totais = new QHBoxLayout;
    totais->setContentsMargins(2, 0, 0, 0);
    totais->setSpacing(0);
    QLabel* total = Titulo(tabEstoque, QStringLiteral("TOTAL"));
    total->setFixedWidth(LarguraSetor);
    totais->addWidget(total);
    // The pairs follow the order of the grid's quantity columns. They hold the addresses of
    // members, so the labels made here are the ones AbrirEstoqueSetor writes the sums to.
    for (auto [rotulo, nome] : {std::pair{&lblTotalDisponivel, "lblTotalDisponivel"},
                                std::pair{&lblTotalReservado, "lblTotalReservado"},
                                std::pair{&lblTotalBloqueado, "lblTotalBloqueado"}}) {
        *rotulo = Titulo(tabEstoque, QStringLiteral("0"));
        (*rotulo)->setObjectName(QString::fromLatin1(nome));
        (*rotulo)->setAlignment(Qt::AlignRight);
        (*rotulo)->setFixedWidth(LarguraQtde);
        totais->addWidget(*rotulo);
    }
    totais->addStretch();
    setores->addLayout(totais);
    grade->addLayout(setores, 1, 0);

    auto* aguardando = new QVBoxLayout;
    aguardando->addWidget(Titulo(tabEstoque, QStringLiteral("Estoque Aguardando Chegada")));
    grdAguardandoChegada = NovaGrade(tabEstoque, "grdAguardandoChegada", dsAguardandoChegada,
                                     {{"NUM_PED", "No. Pedido", 95},
                                      {"DATAEMISSAO", "Data", 80},
                                      {"COD_FORN", "Fornecedor - Código", 60},
                                      {"NOME_FORN", "Fornecedor - Nome", 170},
                                      {"QTDE", "Qtde", 60},
                                      {"PRAZO_ENTREGA", "Prazo de Entrega - Dias", 60},
                                      {"DATA_ENTREGA", "Prazo de Entrega - Data Prevista", 90},
                                      {"COD_TRANSP", "Transportador - Código", 60},
                                      {"NOME_TRANSP", "Transportador - Nome", 170},
                                      {"DESCR_TIPO_FRETE", "Tipo de Frete", 180}});
    aguardando->addWidget(grdAguardandoChegada);
    auto* totalAguardando = new QHBoxLayout;
    totalAguardando->addWidget(Titulo(tabEstoque, QStringLiteral("TOTAL")));
    // Filled by AbrirAguardandoChegada with the sum of QTDE over the listed orders.
    lblTotalAguardando = Titulo(tabEstoque, QStringLiteral("0"));
    lblTotalAguardando->setObjectName(QStringLiteral("lblTotalAguardando"));
    totalAguardando->addWidget(lblTotalAguardando);
    totalAguardando->addStretch();
    aguardando->addLayout(totalAguardando);
    grade->addLayout(aguardando, 1, 1);
    grade->setColumnStretch(1, 2);
}

// Creates the pages first and adds them to the tab widget at the end, so the order of the tabs is
// set by the calls to pagina and not by the order of construction.
void TfrmDlgEstatisticaProduto::CriarPaginas() {
    CriarPaginaComprasVendas();

    tabHistPrecos = new QWidget(pgcEstatisticas);
    tabHistPrecos->setObjectName(QStringLiteral("tabHistPrecos"));
    chtHistPrecos = new TChart(tabHistPrecos, QStringLiteral("chtHistPrecos"));
    TChartDescription& precos = chtHistPrecos->Description();
    precos.Title = QStringLiteral("Histórico de alteração de preços");
    precos.LeftAxis.ValueFormat = QStringLiteral("#,##0.00");
    precos.BottomAxis.LabelsAngle = -45;
    // Series[0] is the purchase price and Series[1] the sale price; CarregarGraficoHistPrecos
    // relies on these positions.
    precos.AddSeries(skLine, QStringLiteral("Preço Compra"), QColor(0, 0, 160)).PointsVisible = true;
    precos.AddSeries(skLine, QStringLiteral("Preço Venda"), QColor(0, 128, 0)).PointsVisible = true;
    (new QVBoxLayout(tabHistPrecos))->addWidget(chtHistPrecos);

    tabConsumo = new QWidget(pgcEstatisticas);
    tabConsumo->setObjectName(QStringLiteral("tabConsumo"));
    chtConsumo = new TChart(tabConsumo, QStringLiteral("chtConsumo"));
    TChartDescription& consumo = chtConsumo->Description();
    consumo.Title = QStringLiteral("Evolução do Consumo");
    consumo.LeftAxis.ValueFormat = QStringLiteral("###0.###");
    // The three series are addressed by position in CarregarGraficoMovEstoque: 0 for last year, 1
    // for the current year and 2 for the moving average.
    consumo.AddSeries(skBar, QStringLiteral("Ano passado"), QColor(160, 160, 160)).ValueFormat =
        QStringLiteral("###0.###");
    consumo.AddSeries(skBar, QStringLiteral("Ano corrente"), QColor(0, 0, 160)).ValueFormat =
        QStringLiteral("###0.###");
    consumo.AddSeries(skLine, QStringLiteral("Media de Consumo (MM3)"), QColor(Qt::red)).PointsVisible = true;
    (new QVBoxLayout(tabConsumo))->addWidget(chtConsumo);

    CriarPaginaEstoque();

    tabCaracteristicas = new QWidget(pgcEstatisticas);
    tabCaracteristicas->setObjectName(QStringLiteral("tabCaracteristicas"));
    auto* memo = new TDBMemo(tabCaracteristicas, QStringLiteral("memCaracteristicas"));
    memo->SetDataSource(&dsProduto);
    memo->SetDataField(QStringLiteral("aobs_complementar"));
    memo->SetReadOnly(true);
    (new QVBoxLayout(tabCaracteristicas))->addWidget(memo);

    tabUltimasComprasVendas = new QWidget(pgcEstatisticas);
    tabUltimasComprasVendas->setObjectName(QStringLiteral("tabUltimasComprasVendas"));
    auto* historicos = new QVBoxLayout(tabUltimasComprasVendas);
    historicos->addWidget(Titulo(tabUltimasComprasVendas, QStringLiteral("Histórico de Compras")));
    // The fields of both history grids must be present in the data the tasks return, since nothing
    // in the dialog computes them.
    grdHistCompras = NovaGrade(tabUltimasComprasVendas, "grdHistCompras", dsHistCompras,
                               {{"dentsaid", "Data", 90},
                                {"documento", "NF", 80},
                                {"arazaosocial", "Fornecedor", 300},
                                {"nqtde", "Qtde", 80},
                                {"npreco", "Pr. Unit", 90},
                                {"vr_unit_ipi_frt", "+IPI+Frete", 90},
                                {"nprecocusto", "Pr. Custo", 90}});
    historicos->addWidget(grdHistCompras);
    historicos->addWidget(Titulo(tabUltimasComprasVendas, QStringLiteral("Histórico de Vendas")));
    grdHistVendas = NovaGrade(tabUltimasComprasVendas, "grdHistVendas", dsHistVendas,
                              {{"dvenda", "Data", 90},
                               {"documento", "NF/CF", 80},
                               {"anome", "Cliente", 300},
                               {"nqtde", "Qtde", 80},
                               {"npreco", "Pr. Unit", 90}});
    historicos->addWidget(grdHistVendas);

    ActionList1 = new TActionList(this);
    // Ties a page to its tab and its function key. The action is returned and kept in a member
    // because a page hidden for lack of rights needs its key switched off as well.
    const auto pagina = [this](QWidget* Tab, const QString& Titulo_, const char* Acao, Qt::Key Tecla) {
        pgcEstatisticas->addTab(Tab, Titulo_);
        auto* acao = new TAction(ActionList1, QString::fromLatin1(Acao));
        acao->SetShortCut(QKeySequence(Tecla));
        // The action holds the page itself and not its index, so moving the tabs around does not
        // send a key to the wrong page.
        acao->OnExecute = [this, Tab](TAction&) { pgcEstatisticas->setCurrentWidget(Tab); };
        return acao;
    };
    actComprasVendas =
        pagina(tabComprasVendas, QStringLiteral("F2 - Compras X Vendas"), "actComprasVendas", Qt::Key_F2);
    actHistPrecos = pagina(tabHistPrecos, QStringLiteral("F3 - Histórico de Preços"), "actHistPrecos", Qt::Key_F3);
    actConsumo = pagina(tabConsumo, QStringLiteral("F4 - Consumo"), "actConsumo", Qt::Key_F4);
    actEstoque = pagina(tabEstoque, QStringLiteral("F5 - Estoque"), "actEstoque", Qt::Key_F5);
    actCaracteristicas =
        pagina(tabCaracteristicas, QStringLiteral("F6 - Características"), "actCaracteristicas", Qt::Key_F6);
    actUltimasComprasVendas = pagina(tabUltimasComprasVendas, QStringLiteral("F7 - Ultimas Compras/Vendas"),
                                     "actUltimasComprasVendas", Qt::Key_F7);
}

// Applies the user's rights once, when the dialog is built, and fixes how many progress steps to
// expect. A right changed while the dialog is open has no effect on it.
void TfrmDlgEstatisticaProduto::AplicarDireitos() {
    if (!PodeAcessar("PRODUTOS")) {
        // An edit with no data field shows nothing, so cost and accounting price stay blank while
        // their labels remain.
        edtCusto->SetDataField(QString());
        edtContabil->SetDataField(QString());
    }
    // Also read by IniciarTarefas, which does not start a history task the user has no right to,
    // so those rows are not requested at all.
    FHistCompras = PodeAcessar("VER_HIST_CP_PRD");
    FHistVendas = PodeAcessar("VER_HIST_VD_PRD");
    // The tab is hidden, not removed, so indexOf still finds the page when FormShow asks whether
    // it is visible. The action is disabled along with it because its key selects the page without
    // going through the tab.
    const auto esconder = [this](QWidget* Tab, TAction* Acao) {
        pgcEstatisticas->setTabVisible(pgcEstatisticas->indexOf(Tab), false);
        pgcEstatisticas->setTabEnabled(pgcEstatisticas->indexOf(Tab), false);
        Acao->SetEnabled(false);
    };
    // The page goes when both rights are missing. With just one it stays, and the grid of the
    // other history remains empty.
    if (!FHistCompras && !FHistVendas) esconder(tabUltimasComprasVendas, actUltimasComprasVendas);
    if (!PodeAcessar("VER_HIST_PR_PRD")) esconder(tabHistPrecos, actHistPrecos);
    if (!PodeAcessar("VER_CONSUMO_PRD")) esconder(tabConsumo, actConsumo);
    if (!PodeAcessar("VER_CV_PRD")) esconder(tabComprasVendas, actComprasVendas);
    // Three steps are counted by AtualizarInformacoes itself and seven by the tasks started
    // whatever the rights; each history allowed adds one, giving 10 to 12. Hidden pages do not
    // lower the number, as their tasks still run. A task added to or taken from IniciarTarefas
    // must be counted here, or the progress bar hides too early or not at all.
    FPassosEsperados = 3 + 7 + int(FHistCompras) + int(FHistVendas);
}

void TfrmDlgEstatisticaProduto::FormShow() {
    TfrmDlgOkCancelHelpApp::FormShow();
    // The stock page is the fallback because AplicarDireitos does not hide it under any right.
    if (pgcEstatisticas->isTabVisible(pgcEstatisticas->indexOf(tabComprasVendas)))
        pgcEstatisticas->setCurrentWidget(tabComprasVendas);
    else
        pgcEstatisticas->setCurrentWidget(tabEstoque);
    CarregarInformacoes();
}

void TfrmDlgEstatisticaProduto::FormClose(TCloseAction& Action) {
    TfrmDlgOkCancelHelpApp::FormClose(Action);
    // Closing waits for the running tasks, so it may take as long as the slowest of them needs to
    // stop. Without the wait a handler could write to widgets of a form already being taken down.
    Runner->TerminateAll();
    Runner->WaitAll();
}

// CarregarInformacoes asks here for the code, while the tasks and the stock queries read
// CodProduto directly. The two must name the same product, or the header and the pages would
// disagree.
QString TfrmDlgEstatisticaProduto::GetCodigoProduto() { return CodProduto; }

// Switches areas between waiting, grey with a wait cursor, and ready, white with the usual one.
// IndicarCarregamento turns them grey, and the handler that fills an area turns it white again.
// The pointers are used untested, so the widgets must have been created.
void TfrmDlgEstatisticaProduto::Marcar(std::initializer_list<QWidget*> Areas, bool Carregando) {
    for (QWidget* w : Areas) {
        // A chart paints its own background from its description, so the palette alone would not
        // change it. The Refresh also draws the values a handler has just added, which is why
        // handlers call Marcar after filling the series.
        if (auto* grafico = qobject_cast<TChart*>(w)) {
            grafico->Description().BackColor = Carregando ? QColor(Qt::lightGray) : QColor(Qt::white);
            grafico->Refresh();
        }
        QPalette paleta = w->palette();
        // Edits take their background from Base and other widgets from Window; setting both lets
        // one routine serve the two kinds.
        paleta.setColor(QPalette::Base, Carregando ? QColor(Qt::lightGray) : QColor(Qt::white));
        paleta.setColor(QPalette::Window, Carregando ? QColor(Qt::lightGray) : QColor(Qt::white));
        w->setAutoFillBackground(true);
        w->setPalette(paleta);
        if (Carregando)
            w->setCursor(Qt::WaitCursor);
        else
            w->unsetCursor();
    }
}

// Greys exactly the areas that handlers restore. An area added here needs a handler that calls
// Marcar with false for it, or it stays grey. The averages themselves are not greyed, just the
// months beside them.
void TfrmDlgEstatisticaProduto::IndicarCarregamento() {
    Marcar({edtDataUltPedCompra, edtQtdeUltPedCompra, edtDataUltNFEntrada, edtQtdeUltNFEntrada, edtDataUltPedVenda,
            edtQtdeUltPedVenda, edtDataUltNFSaida, edtQtdeUltNFSaida},
           true);
    for (int i = 0; i < 4; ++i) Marcar({edtMesCompra[i], edtMesVenda[i]}, true);
    Marcar({chtComprasVendas, chtHistPrecos, chtConsumo}, true);
}

void TfrmDlgEstatisticaProduto::LimparInformacoes() {
    // Counting starts again before the first AvancarProgresso of the load; steps left from an
    // earlier one would hide the bar too soon.
    Contador = 0;
    lblCarregando->clear();
    IndicarCarregamento();
    // Closed so that CarregarInformacoes can bind new parameters and open it on the other product.
    qryProduto->Close();
}

// The full load, run when the window is shown: reset, product row, then everything else. The
// product has to be open before AtualizarInformacoes, which sets display formats on its fields.
void TfrmDlgEstatisticaProduto::CarregarInformacoes() {
    LimparInformacoes();
    qryProduto->ParamByName(QStringLiteral("ident_produto")).SetAsString(GetCodigoProduto());
    // The branch's product of the same code is another product.
    qryProduto->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    qryProduto->Open();
    AtualizarInformacoes();
}

// Called once for each finished step, by the loading routine and by the completion handlers alike.
// With no history right 10 steps are expected: after the ninth the bar still shows, and the tenth
// hides it together with its label.
void TfrmDlgEstatisticaProduto::AvancarProgresso() {
    ++Contador;
    pbCarregando->setValue(std::min(Contador, pbCarregando->maximum()));
    // Hidden once every started task reported (the old gauge counted to 11
    // whatever the rights, so without a history right it never hid).
    const bool carregando = Contador >= 0 && Contador < FPassosEsperados;
    pbCarregando->setVisible(carregando);
    lblCarregando->setVisible(carregando);
    lblCarregando->setText(carregando ? QStringLiteral("Carregando informações...") : QString());
}

// Reloads what surrounds the product row: formats, tasks and stock queries. Both the first load
// and the refresh button come here. The three calls to AvancarProgresso are the 3 counted in
// FPassosEsperados, so adding or removing one means changing that sum.
void TfrmDlgEstatisticaProduto::AtualizarInformacoes() {
    AvancarProgresso();
    TDataSet& produto = *qryProduto->GetDataSet();
    // The edits show the new formats when the controls wake up again.
    produto.DisableControls();
    for (const char* campo : {"nprecocusto", "nprecocontabil", "nprecocompra", "nprecovenda", "nprecovendaliq",
                              "nprecoatacado_av", "nprecoatacado_ap", "npreco_a", "npreco_b"})
        Formato(produto, campo, ",0.00");
    produto.EnableControls();
    // Started before the stock queries so that the tasks are already under way while those open
    // here. If starting them fails, the exception leaves this method and the stock queries are not
    // opened.
    IniciarTarefas();
    AbrirEstoqueSetor();
    AvancarProgresso();
    AbrirReservas();
    AbrirAguardandoChegada();
    AvancarProgresso();
}

void TfrmDlgEstatisticaProduto::IniciarTarefas() {
    // Repeated here, although LimparInformacoes has just done it on a first load, because the
    // refresh button reaches this point without passing through there.
    IndicarCarregamento();
    const QString empresa = EmpresaCorrente();
    using TCarregar = void (TfrmDlgEstatisticaProduto::*)(TCustomTask&);
    QList<TCustomTask*> tarefas;
    // Pairs a task with the member function that receives its result. The lambda keeps a plain
    // pointer to the dialog, which is the reason for waiting on the tasks before the dialog closes
    // or dies.
    const auto nova = [&](TCustomTask* Tarefa, TCarregar Carregar) {
        Tarefa->SetOnDone(this, [this, Carregar](TCustomTask& T) { (this->*Carregar)(T); });
        tarefas << Tarefa;
    };
    nova(new TCarregarMediaVendasTask(empresa, CodProduto), &TfrmDlgEstatisticaProduto::CarregarMediaVendas);
    nova(new TCarregarDadosUltPedCompraTask(empresa, CodProduto), &TfrmDlgEstatisticaProduto::CarregarUltPedCompra);
    nova(new TCarregarDadosUltPedVendaTask(empresa, CodProduto), &TfrmDlgEstatisticaProduto::CarregarUltPedVenda);
    nova(new TCarregarGraficoMovEstoqueTask(empresa, CodProduto),
         &TfrmDlgEstatisticaProduto::CarregarGraficoMovEstoque);
    nova(new TCarregarGraficoComprasVendasTask(empresa, CodProduto),
         &TfrmDlgEstatisticaProduto::CarregarGraficoComprasVendas);
    nova(new TCarregarGraficoHistPrecosTask(empresa, CodProduto),
         &TfrmDlgEstatisticaProduto::CarregarGraficoHistPrecos);
    nova(new TCarregarMediaComprasTask(empresa, CodProduto), &TfrmDlgEstatisticaProduto::CarregarMediaCompras);
    // These two conditions must match the history terms in FPassosEsperados: a task skipped here
    // will report no step.
    if (FHistVendas)
        nova(new TCarregarHistVendasTask(empresa, CodProduto), &TfrmDlgEstatisticaProduto::CarregarHistVendas);
    if (FHistCompras)
        nova(new TCarregarHistComprasTask(empresa, CodProduto), &TfrmDlgEstatisticaProduto::CarregarHistCompras);
    try {
        // The tasks are handed over together, after the whole list is built. From here Runner
        // looks after those it has started, and the handler below may delete just the ones still
        // in the tsNova state.
        Runner->RunAll(tarefas, true);
    } catch (...) {
        // A refusal leaves the tasks not yet started with us.
        for (TCustomTask* t : tarefas)
            if (t->State() == tsNova) delete t;
        throw;
    }
}

// Limited to the current company, unlike the reservations and the goods on order, which filter by
// product alone. Sectors of 10 and 2.5 available give a total of 12.5.
void TfrmDlgEstatisticaProduto::AbrirEstoqueSetor() {
    qryEstoqueSetor->Close();
    qryEstoqueSetor->ParamByName(QStringLiteral("ACODEMPRESA")).SetAsString(EmpresaCorrente());
    qryEstoqueSetor->ParamByName(QStringLiteral("ACODPRODUTO")).SetAsString(CodProduto);
    qryEstoqueSetor->Open();
    TDataSet& d = *qryEstoqueSetor->GetDataSet();
    // Each total is a separate pass over the rows; Somar puts the cursor back, so the grid stays
    // on the same row throughout.
    lblTotalDisponivel->setText(Quantidade(Somar(d, "NESTOQATUAL")));
    lblTotalReservado->setText(Quantidade(Somar(d, "NESTOQRESERV")));
    lblTotalBloqueado->setText(Quantidade(Somar(d, "NESTOQBLOQ")));
}

void TfrmDlgEstatisticaProduto::AbrirReservas() {
    // The number shown joins a prefix for the order type to the number padded to 11 digits: type
    // 'V' with number 123 gives DAV00000000123. Types 'O' and 'X' share one prefix, and a type
    // outside the list gives an empty number. Orders and sellers are left joins, so a reservation
    // whose order is not found is still listed, with those columns blank.
    qryReservas->Close();
    // The product is joined in the reservation's own company: one row per
    // reservation, however many companies register the product.
    qryReservas->GetSQL().SetText(QStringList{
        QStringLiteral("select "),
        QStringLiteral(" case pe.tipo"),
        QStringLiteral("  when 'P' then 'PV' || lpad(pe.numero, 11, '0') "),
        QStringLiteral("  when 'V' then 'DAV' || lpad(pe.numero, 11, '0')"),
        QStringLiteral("  when 'T' then 'DAT' || lpad(pe.numero, 11, '0')"),
        QStringLiteral("  when 'C' then 'C' || lpad(pe.numero, 11, '0')"),
        QStringLiteral("  when 'S' then 'OSP' || lpad(pe.numero, 11, '0')"),
        QStringLiteral("  when 'O' then 'OCP' || lpad(pe.numero, 11, '0')"),
        QStringLiteral("  when 'R' then 'OSS' || lpad(pe.numero, 11, '0')"),
        QStringLiteral("  when 'X' then 'OCP' || lpad(pe.numero, 11, '0')"),
        QStringLiteral("  end numero, "),
        QStringLiteral("p.acodproduto, p.adescricao, e.quant, pe.dataemissao, pe.vendedor_id,"),
        QStringLiteral("v.anome nome_vendedor, pe.cliente_id, pe.nomecliente "),
        QStringLiteral("from estoq_reserv e "),
        QStringLiteral("  inner join produtos p on (e.acodproduto = p.acodproduto and e.acodempresa = p.acodempresa) "),
        QStringLiteral("  left join pedidos pe on (e.pedido_id = pe.id) "),
        QStringLiteral("  left join vendedores v on (pe.vendedor_id = v.acodvendedor) "),
        QStringLiteral("where e.acodproduto = :acodproduto "),
        QStringLiteral("order by pe.numero, p.adescricao "),
    }
                                      .join(u'\n'));
    qryReservas->ParamByName(QStringLiteral("acodproduto")).SetAsString(CodProduto);
    qryReservas->Open();
    TDataSet& d = *qryReservas->GetDataSet();
    // Formats belong to the fields of the open data set, so they are set again after each opening.
    // A seller with id 7 shows as 007.
    Formato(d, "QUANT", "#########0.###");
    Formato(d, "DATAEMISSAO", "dd/mm/yyyy");
    Formato(d, "VENDEDOR_ID", "000");
    Formato(d, "CLIENTE_ID", "00000");
}

// Lists purchase orders, type 'C' with status 'P', that have items of this product in status 'E'.
// The supplier is an inner join, so an order without one drops out; the carrier is a left join and
// may be blank. The delivery term is the days between issue and expected delivery, so ten days
// apart shows 10.
void TfrmDlgEstatisticaProduto::AbrirAguardandoChegada() {
    qryAguardandoChegada->Close();
    QStringList sql{
        QStringLiteral("select"),
        QStringLiteral(" p.id id_ped, p.numero num_ped, ip.produto_id acodproduto, p.acodfornecedor cod_forn,"),
        QStringLiteral(" f.arazaosocial nome_forn, p.dataemissao, p.data_entrega, datediff(day from p.dataemissao to "
                       "p.data_entrega) prazo_entrega,"),
        QStringLiteral(" p.transp_id cod_transp, t.arazaosocial nome_transp,"),
        QStringLiteral(" case p.tipo_frete "),
    };
    // Becomes the branches of the case expression begun above. A code outside the table gives a
    // blank description. The texts are placed directly between quotes in the SQL, so an apostrophe
    // in one of them would end the literal early.
    const std::pair<const char*, const char*> fretes[] = {{"0", "0. Remetente (CIF)"},
                                                          {"1", "1. Destinatário (FOB)"},
                                                          {"2", "2. Terceiros"},
                                                          {"3", "3. Transporte Próprio por conta do Remetente"},
                                                          {"4", "4. Transporte Próprio por conta do Destinatário"},
                                                          {"9", "9. Sem frete"}};
    for (const auto& [codigo, descricao] : fretes)
        sql << QStringLiteral("   when '") + QString::fromLatin1(codigo) + QStringLiteral("' then '") +
                   QString::fromUtf8(descricao) + QStringLiteral("' ");
    // Quantity is multiplied by the units per package and summed per order: item lines of 5 times
    // 12 and 2 times 1 give 62. The group by names the eleven columns before the sum by position,
    // so a column added before it must extend that list.
    sql << QStringLiteral(" end descr_tipo_frete, ") << QStringLiteral(" sum(ip.qtde * ip.nunid_trans) qtde")
        << QStringLiteral("from") << QStringLiteral(" pedidos p")
        << QStringLiteral(" inner join itemspedido ip on (p.id = ip.pedido_id and ip.status = 'E')")
        << QStringLiteral(" inner join fornecedor f on (p.acodfornecedor = f.acodfornecedor)")
        << QStringLiteral(" left join fornecedor t on (p.transp_id = t.acodfornecedor)") << QStringLiteral("where")
        << QStringLiteral(" (p.tipo = 'C') and") << QStringLiteral(" (p.status = 'P') and")
        << QStringLiteral(" (ip.produto_id = :acodproduto)")
        << QStringLiteral("group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11");
    qryAguardandoChegada->GetSQL().SetText(sql.join(u'\n'));
    qryAguardandoChegada->ParamByName(QStringLiteral("acodproduto")).SetAsString(CodProduto);
    qryAguardandoChegada->Open();
    TDataSet& d = *qryAguardandoChegada->GetDataSet();
    Formato(d, "num_ped", "00000000000");
    Formato(d, "cod_forn", "000000");
    Formato(d, "cod_transp", "000000");
    Formato(d, "data_entrega", "dd/mm/yyyy");
    lblTotalAguardando->setText(Quantidade(Somar(d, "QTDE")));
}

// ---- Completion handlers ---------------------------------------------------------------------

void TfrmDlgEstatisticaProduto::CarregarHistorico(TCustomTask& Task, TClientDataSet& Historico, const char* Data,
                                                  std::initializer_list<const char*> Valores, TztEdit* EdtData,
                                                  TztEdit* EdtQtde) {
    // The fields arrive with the data, so the formats below can be set just after this call. Data
    // names the date column and serves both for its format and for reading the latest note.
    Historico.SetData(Task.Result());
    for (const char* campo : Valores) Formato(Historico, campo, "###,###,##0.00");
    Formato(Historico, Data, "dd/mm/yyyy");
    // With no note the fields stay empty.
    Historico.First();
    // The first row supplies the date and quantity of the latest note, so this summary depends on
    // the order in which the task returns the rows.
    if (!Historico.IsEmpty()) {
        EdtData->SetText(DateToStr(Historico.FieldByName(QString::fromLatin1(Data)).AsDateTime()));
        EdtQtde->SetText(Historico.FieldByName(QStringLiteral("nqtde")).AsString());
    }
    Marcar({EdtData, EdtQtde}, false);
    AvancarProgresso();
}

// One result feeds two places: the purchases grid and the "NF de Entrada" line on the first page.
void TfrmDlgEstatisticaProduto::CarregarHistCompras(TCustomTask& Task) {
    CarregarHistorico(Task, cdsHistCompras, "dentsaid", {"nqtde", "npreco", "vr_unit_ipi_frt", "nprecocusto"},
                      edtDataUltNFEntrada, edtQtdeUltNFEntrada);
}

void TfrmDlgEstatisticaProduto::CarregarHistVendas(TCustomTask& Task) {
    CarregarHistorico(Task, cdsHistVendas, "dvenda", {"nqtde", "npreco"}, edtDataUltNFSaida, edtQtdeUltNFSaida);
}

// Both values are read as text: toString gives an empty string for a JSON number, so the task has
// to send the date and the quantity as strings ready to show.
void TfrmDlgEstatisticaProduto::CarregarUltimoPedido(TCustomTask& Task, TztEdit* EdtData, TztEdit* EdtQtde) {
    const QJsonObject r = Task.ResultJson();
    EdtData->SetText(r[QStringLiteral("dataemissao")].toString());
    EdtQtde->SetText(r[QStringLiteral("sum_qtde")].toString());
    Marcar({EdtData, EdtQtde}, false);
    AvancarProgresso();
}

void TfrmDlgEstatisticaProduto::CarregarUltPedCompra(TCustomTask& Task) {
    CarregarUltimoPedido(Task, edtDataUltPedCompra, edtQtdeUltPedCompra);
}

void TfrmDlgEstatisticaProduto::CarregarUltPedVenda(TCustomTask& Task) {
    CarregarUltimoPedido(Task, edtDataUltPedVenda, edtQtdeUltPedVenda);
}

// Fills four months and their average. PrimeiroMes is the distance from the current month to the
// first one shown, negative for the past. The average is taken from the reply and not worked out
// from the four values.
void TfrmDlgEstatisticaProduto::CarregarMedia(TCustomTask& Task, std::array<QLabel*, 4>& Rotulos,
                                              std::array<TztEdit*, 4>& Meses, TztEdit* Media, int PrimeiroMes) {
    const QJsonObject r = Task.ResultJson();
    // The captions follow this station's date while the figures come from the task, so PrimeiroMes
    // has to match the months the task covers.
    const TDateTime hoje = Date();
    for (int i = 0; i < 4; ++i) {
        // The keys run from m_01 to m_04; one that is missing reads as 0 and is shown as such.
        Meses[size_t(i)]->SetText(FloatToStr(r[QStringLiteral("m_0%1").arg(i + 1)].toDouble()));
        // In June, -4 gives February to May and -3 gives March to June. IncMonth shortens the day
        // where the target month has fewer, so on the 31st no month is skipped.
        Rotulos[size_t(i)]->setText(FormatDateTime(QStringLiteral("mmm/yy"), IncMonth(hoje, PrimeiroMes + i)));
    }
    Media->SetText(FloatToStr(r[QStringLiteral("media")].toDouble()));
    // The same four edits that IndicarCarregamento greys; the average was not greyed and needs no
    // reset.
    Marcar({Meses[0], Meses[1], Meses[2], Meses[3]}, false);
    AvancarProgresso();
}

// Sales: the four months before this one; purchases: this one and the three before.
void TfrmDlgEstatisticaProduto::CarregarMediaVendas(TCustomTask& Task) {
    CarregarMedia(Task, lblMesVenda, edtMesVenda, edtMediaVendas, -4);
}

void TfrmDlgEstatisticaProduto::CarregarMediaCompras(TCustomTask& Task) {
    CarregarMedia(Task, lblMesCompra, edtMesCompra, edtMediaCompras, -3);
}

void TfrmDlgEstatisticaProduto::CarregarGraficoComprasVendas(TCustomTask& Task) {
    TChartDescription& d = chtComprasVendas->Description();
    // Removes the old points so that a refresh does not add a second set. The series themselves
    // stay, and are used by position below.
    d.ClearValues();
    for (const QJsonValue& item : Task.ResultJsonArray()) {
        const QJsonObject mes = item.toObject();
        // Both bars of a month get the same label, which keeps purchases and sales side by side
        // even when one of them is 0.
        const QString rotulo = mes[QStringLiteral("mes_ano")].toString();
        d.Series[0].Add(mes[QStringLiteral("qtde_compras")].toDouble(), rotulo);
        d.Series[1].Add(mes[QStringLiteral("qtde_vendas")].toDouble(), rotulo);
    }
    Marcar({chtComprasVendas}, false);
    AvancarProgresso();
}

void TfrmDlgEstatisticaProduto::CarregarGraficoHistPrecos(TCustomTask& Task) {
    TChartDescription& d = chtHistPrecos->Description();
    d.ClearValues();
    for (const QJsonValue& item : Task.ResultJsonArray()) {
        const QJsonObject preco = item.toObject();
        const QString data = preco[QStringLiteral("data")].toString();
        // Each price change adds a point to both lines under the same date. The index decides the
        // line, 1 for sale and 0 for purchase, not the order of the two calls.
        d.Series[1].Add(preco[QStringLiteral("nprecovenda")].toDouble(), data);
        d.Series[0].Add(preco[QStringLiteral("nprecocompra")].toDouble(), data);
    }
    Marcar({chtHistPrecos}, false);
    AvancarProgresso();
}

void TfrmDlgEstatisticaProduto::CarregarGraficoMovEstoque(TCustomTask& Task) {
    // The year comes from this station's clock, and Ler looks for that year and the one before in
    // the reply.
    const TConsumoMensal consumo = TConsumoMensal::Ler(Task.ResultJson(), YearOf(Date()));
    TChartDescription& d = chtConsumo->Description();
    d.ClearValues();
    for (int m = 0; m < 12; ++m) {
        // Months count from 0 here, in the arrays as in the names, so index 0 is January in both.
        // The two years share a label and stand as paired bars.
        d.Series[0].Add(consumo.AnoPassado[size_t(m)], FormatSettings.ShortMonthNames[m]);
        d.Series[1].Add(consumo.AnoCorrente[size_t(m)], FormatSettings.ShortMonthNames[m]);
    }
    // Point k stands over month k + 1; the last one, the mean of the year's
    // last quarter, over the next January.
    const std::array<double, 13> mm3 = consumo.MM3();
    // The line has 13 points against 12 pairs of bars. The remainder takes k = 12 back to name 0,
    // January, where the plain index would run past the twelve names.
    for (size_t k = 0; k < mm3.size(); ++k) d.Series[2].Add(mm3[k], FormatSettings.ShortMonthNames[k % 12]);
    Marcar({chtConsumo}, false);
    AvancarProgresso();
}
