/*
 * Runs the product search dialog: it builds a statement from the chosen field and text, shows the
 * result in the main grid and, after short delays, loads similar products and photos for the
 * current row. SemelhanteAtivo is the shared switch that says which of the two grids is active;
 * the getters, photos and product shortcuts find their product through it. Row changes start
 * timers whose handlers read the row current when they fire. ExecutarDialogo sets the options
 * before showing the dialog and, on OK, copies the chosen product into a bundle.
 */
#include "fmDlgPesquisaProduto.h"

#include "fmDlgConfiguracoesPesquisaProduto.h"
#include "fmDlgProductImageView.h"
#include "frProductThumbnailsView.h"

#include <ActnList.h>
#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmProdutos.h>
#include <dmUsuarios.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QToolTip>

namespace fmDlgPesquisaProduto_impl {

using namespace PesquisaProduto;

// The colours of the old screen.
const QColor AmareloClaro(0xFE, 0xFF, 0xD2);  // price older than the limit
const QColor AzulCeu(0xA6, 0xCA, 0xF0);       // imported product
const QColor AzulAtivo(0x00, 0x86, 0xC6);     // title of the active list
const QColor CinzaInativo(0xDD, 0xDD, 0xDD);  // the other list

// Shown by AjudaCores and read as UTF-8. It describes to the user the colours that EstiloPrincipal
// applies, so the two have to be changed together.
const char* const LegendaCores =
    "Legenda de cores: \r\nCor da letra vermelha indica estoque zerado.\r\nCor de fundo amarelo indica que o "
    "produto está com o preço desatualizado.\r\nCor de fundo azul claro indica que produto é importado\r\nCor da "
    "letra azul claro indica que produto está com o estoque zerado mas já foi comprado e está aguardando "
    "chegada\r\nCor da letra azul escura e negrito indica que os preços advém de uma tabela de preços promocionais";

// Raw material, semi-finished and finished products stand out for the
// personalisation that produces them.
bool Fabricado(const QString& Tipo) { return Tipo == u"P" || Tipo == u"S" || Tipo == u"A"; }

// The detail panel: column, caption, group (0 product, 1 prices, 2 IPI
// prices, 3 stock), row inside the group.
struct TDetalhe {
    const char* Campo;
    const char* Rotulo;  // UTF-8
    // Goes from 0 to 3 and indexes linhas and colunaGrupo in CriarDetalhes, so a new group needs
    // both arrays enlarged.
    int Grupo;
};
// The order of the entries decides the rows: CriarDetalhes gives each one the next free row of its
// group, so acodproduto gets row 0 of group 0 and adescricao row 1. The field names also become
// the keys of FDetalhes and FRotulos.
const TDetalhe Detalhes[] = {
    {"acodproduto", "Código:", 0},
    {"adescricao", "Descrição:", 0},
    {"acodbarras", "Código de Barras", 0},
    {"areferencia", "Referência:", 0},
    {"aunidade", "Un.", 0},
    {"alocalizacao", "Localização:", 0},
    {"nome_fabricante", "Fabricante:", 0},
    {"marca", "Marca:", 0},
    {"dultimacompra", "Ult. Compra", 0},
    {"dult_atlz_preco", "Ult. Atlz Preço", 0},
    {"nprecovendaliq", "Pr. Varejo AV", 1},
    {"nprecovenda", "Pr. Varejo AP", 1},
    {"npreco_a", "Pr. A", 1},
    {"npreco_b", "Pr. B", 1},
    {"nprecoatacado_av", "Pr. Atacado AV", 1},
    {"nprecoatacado_ap", "Pr. Atacado AP", 1},
    {"nipi_venda", "IPI %", 2},
    {"npreco_vv_ipi", "Pr. Vr AV + IPI", 2},
    {"npreco_vp_ipi", "Pr. Vr AP + IPI", 2},
    {"npreco_a_ipi", "Pr. A + IPI", 2},
    {"npreco_b_ipi", "Pr. B + IPI", 2},
    {"npreco_av_ipi", "Pr. At AV + IPI", 2},
    {"npreco_ap_ipi", "Pr. At AP + IPI", 2},
    {"nestoqatual", "Disp. Total", 3},
    {"nestoqatual_disp_vendas", "Disp Vda", 3},
    {"nestoqbloq", "Ag. Marc.", 3},
    {"qtde_ag_chegada", "Ag. Cheg.", 3},
};

// The columns that FormatarCampos shows with two decimals. A new price column has to be listed
// here to get that format.
const char* const Precos[] = {"nprecovendaliq", "nprecovenda",   "npreco_a",      "npreco_b",
                              "nprecoatacado_av", "nprecoatacado_ap", "npreco_vv_ipi", "npreco_vp_ipi",
                              "npreco_a_ipi",   "npreco_b_ipi",  "npreco_av_ipi", "npreco_ap_ipi"};

// The empty style sheet gives the header its normal look back. The background of the rows changes
// too: white for the active list, grey for the other.
void EstiloTitulo(TztDBGrid* Grade, bool Ativa) {
    Grade->horizontalHeader()->setStyleSheet(
        Ativa ? QStringLiteral("QHeaderView::section { background-color: %1; color: white; }").arg(AzulAtivo.name())
              : QString());
    QPalette cores = Grade->palette();
    cores.setColor(QPalette::Base, Ativa ? QColor(Qt::white) : CinzaInativo);
    Grade->setPalette(cores);
}

// Gives 0 while there is no Config, so callers can compare the result without testing the pointer.
int Personalizacao() { return Config ? Config->GetCodCliente() : 0; }

}  // namespace fmDlgPesquisaProduto_impl

using namespace fmDlgPesquisaProduto_impl;

// Hooks to other screens, empty until assigned from outside. An empty hook disables its action,
// and the execute handlers test it again because calling an empty std::function throws.
std::function<void(const QString&)> TfrmDlgPesquisaProduto::AbrirEstatisticas;
std::function<void(const QString&, const QString&)> TfrmDlgPesquisaProduto::ImprimirAuditoria;
std::function<void(const QString&)> TfrmDlgPesquisaProduto::ConsultarEstoqueLojas;

TfrmDlgPesquisaProduto::TfrmDlgPesquisaProduto(QWidget* Owner) : TfrmDlgPesquisa(Owner) { CriarComponentes(); }

// The timers stop first so that neither fires during teardown. A failure to save the columns is
// swallowed, because an exception leaving a destructor ends the program. The data handlers capture
// this, so they are cleared before the data sets go away and could still report a change.
TfrmDlgPesquisaProduto::~TfrmDlgPesquisaProduto() {
    tmrSemelhantes.stop();
    tmrFotos.stop();
    try {
        // The similar list has a layout file of its own beside the main one: "X.col" becomes
        // "XSemelhantes.col". FormCreate builds the same name to load it, so both places must
        // agree.
        grdSemelhantes->SaveColumnsToFile(ArquivoColunas().replace(QStringLiteral(".col"),
                                                                   QStringLiteral("Semelhantes.col")));
    } catch (...) {
    }
    grdSemelhantes->SetDataSource(nullptr);
    DataSource1.OnDataChange = nullptr;
    dsSemelhantes.OnDataChange = nullptr;
}

// The order of the steps matters. AreaDetalhes must have its layout before CriarDetalhes adds a
// panel to it, and CriarAcoes uses fmeFotos and grdSemelhantes, which the two calls before it
// create.
void TfrmDlgPesquisaProduto::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgPesquisaProduto"));
    SetCaption(QStringLiteral("Pesquisa de Produtos"));
    // Inside 1366×768 under a task bar and the frame's title.
    SetClientSize(1000, 690);
    cboCampo->clear();
    // The index of the chosen item is compared directly with the cp constants, so the names must
    // come in the order of those constants.
    cboCampo->addItems(NomesCampos());
    DefinirColunas({
        {"acodproduto", "Código", 60},
        {"areferencia", "Referência", 90},
        {"adescricao", "Descrição", 260},
        {"nestoqatual_disp_vendas", "Estoq. Disp.", 80},
        {"nprecovenda", "Preço Venda", 80},
        {"nestoqbloq", "Ag. Marc. Prç.", 95},
        {"aunidade", "Un.", 35},
        {"acodbarras", "Cód. Barras", 100},
        {"marca_id", "Cód. Marca", 65},
        {"descr_marca", "Descrição Marca", 110},
        {"nome_fabricante", "Fabricante", 150},
        {"qtde_solicitada", "Qtde Solicitada", 80},
        {"desc_classe", "Grupo", 120},
        {"desc_subclasse", "Subgrupo", 120},
    });
    // The two columns adjusted below are found by name, so nprecovenda and qtde_solicitada must
    // stay in the list given to DefinirColunas.
    TColumns& colunas = DBGrid1->Columns();
    colunas[colunas.IndexOf(QStringLiteral("nprecovenda"))].SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    colunas[colunas.IndexOf(QStringLiteral("qtde_solicitada"))].SetVisible(false);
    DBGrid1->OnGetCellStyle = [this](int, TColumn& Column, TCellStyle& Estilo) { EstiloPrincipal(Column, Estilo); };
    DBGrid1->OnTitleClick = [this](TColumn& Column) { Guard([&] { DBGrid1TitleClick(Column); }); };
    DBGrid1->setToolTip(QStringLiteral("Tecle CTRL-F12 para Visualizar as Estatísticas do Produto"));

    auto* linha = new QHBoxLayout;
    edtAplicacao = new TztEdit(AreaDetalhes(), QStringLiteral("edtAplicacao"));
    edtAplicacao->SetMaxLength(100);
    lblAplicacao = new QLabel(QStringLiteral("&Aplicação / Observação (Alt + A):"), AreaDetalhes());
    lblAplicacao->setObjectName(QStringLiteral("lblAplicacao"));
    lblAplicacao->setBuddy(edtAplicacao);
    chkIncluirReferenciasAdicionais =
        new QCheckBox(QStringLiteral("Pesquisar também nas referências adicionais"), AreaDetalhes());
    chkIncluirReferenciasAdicionais->setObjectName(QStringLiteral("chkIncluirReferenciasAdicionais"));
    chkOcultarSemEstoque = new QCheckBox(QStringLiteral("Ocultar Produtos Sem &Estoque"), AreaDetalhes());
    chkOcultarSemEstoque->setObjectName(QStringLiteral("chkOcultarSemEstoque"));
    // Stays hidden unless ExecutarDialogo finds opOcultarSemEstoque in the caller's options.
    chkOcultarSemEstoque->hide();
    btnConfiguracao = new TztButton(AreaDetalhes(), QStringLiteral("btnConfiguracao"));
    btnConfiguracao->SetCaption(QStringLiteral("&Configuração"));
    btnConfiguracao->setToolTip(QStringLiteral("Configurações da pesquisa de produtos"));
    btnConfiguracao->setFixedSize(95, 25);
    linha->addWidget(lblAplicacao);
    linha->addWidget(edtAplicacao, 1);
    linha->addWidget(chkIncluirReferenciasAdicionais);
    linha->addWidget(chkOcultarSemEstoque);
    linha->addWidget(btnConfiguracao);

    auto* vertical = new QVBoxLayout(AreaDetalhes());
    vertical->setContentsMargins(0, 0, 0, 0);
    vertical->setSpacing(4);
    vertical->addLayout(linha);
    CriarDetalhes();
    CriarSemelhantes();
    CriarAcoes();

    Ligar(btnConfiguracao, &QPushButton::clicked, this, &TfrmDlgPesquisaProduto::btnConfiguracaoClick);
    Ligar(btnAjuda, &QPushButton::clicked, this, &TfrmDlgPesquisaProduto::AjudaCores);
    Ligar(edtAplicacao, &QLineEdit::textChanged, this, [this] {
        // Always upper case, like the search text; typing here searches.
        const QString maiusculo = edtAplicacao->text().toUpper();
        // setText fires textChanged again, but in that nested call the text already equals its
        // upper-case form, so the recursion stops there. The cursor is saved because setText moves
        // it to the end, which would disturb typing in the middle of the text.
        if (maiusculo != edtAplicacao->text()) {
            const int cursor = edtAplicacao->cursorPosition();
            edtAplicacao->setText(maiusculo);
            edtAplicacao->setCursorPosition(cursor);
        }
        btnOk->SetDefault(false);
        btnPesquisar->SetDefault(true);
    });
    // Typing a new search text starts over on the notes.
    Ligar(edtWhat, &QLineEdit::textEdited, this, [this] { edtAplicacao->clear(); });
    edtAplicacao->installEventFilter(this);

    // LinhaPrincipalMudou restarts this one-second wait at each row change, so scrolling quickly
    // past ten rows loads similar products once, for the row where the cursor rests. The photo
    // timer gets its interval in FormCreate.
    tmrSemelhantes.setInterval(1000);
    Ligar(&tmrSemelhantes, &QTimer::timeout, this, &TfrmDlgPesquisaProduto::tmrSemelhantesTimer);
    Ligar(&tmrFotos, &QTimer::timeout, this, &TfrmDlgPesquisaProduto::tmrFotosTimer);
    DataSource1.OnDataChange = [this](QObject*, TField* Campo) {
        // A null field means that the row or the whole data set changed. A change to a single
        // field calls for no new similar products or photos.
        if (!Campo) Guard([this] { LinhaPrincipalMudou(); });
    };
    dsSemelhantes.OnDataChange = [this](QObject*, TField* Campo) {
        // Scrolling the active similar list shows that product's photos.
        if (!Campo && SemelhanteAtivo) {
            fmeFotos->ClearThumbnails();
            // A running timer is not restarted, so the photos load one interval after the first
            // move, for the row that is current by then.
            if (!tmrFotos.isActive()) tmrFotos.start();
        }
    };
}

// Builds the panel from the Detalhes table. The edits are bound to DataSource1, so they follow the
// main grid even while the similar list is the active one.
void TfrmDlgPesquisaProduto::CriarDetalhes() {
    auto* painel = new QWidget(AreaDetalhes());
    painel->setObjectName(QStringLiteral("pnlDetalhes"));
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setHorizontalSpacing(6);
    grade->setVerticalSpacing(2);
    // The next free row of each group. Group g has its labels in column 2g and its edits in column
    // 2g + 1, so group 2 uses columns 4 and 5.
    int linhas[4] = {0, 0, 0, 0};
    const int colunaGrupo[4] = {0, 2, 4, 6};
    auto* estoque = new QLabel(QStringLiteral("ESTOQUE"), painel);
    estoque->setObjectName(QStringLiteral("lblEstoque"));
    QFont negrito = estoque->font();
    negrito.setBold(true);
    estoque->setFont(negrito);
    // The heading takes row 0 of the stock group. Its four details then fall in rows 1 to 4, the
    // notes label in row 5 and the memo in rows 6 and 7.
    grade->addWidget(estoque, linhas[3]++, colunaGrupo[3], 1, 2);
    for (const TDetalhe& d : Detalhes) {
        const QString campo = QString::fromLatin1(d.Campo);
        auto* edit = new TDBEdit(painel, QStringLiteral("edt_") + campo);
        edit->SetReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        edit->SetDataSource(&DataSource1);
        edit->SetDataField(campo);
        // A long text shows from its start.
        Ligar(edit, &QLineEdit::textChanged, edit, [edit] { edit->setCursorPosition(0); });
        auto* rotulo = new QLabel(QString::fromUtf8(d.Rotulo), painel);
        rotulo->setObjectName(QStringLiteral("lbl_") + campo);
        rotulo->setBuddy(edit);
        if (d.Grupo > 0) edit->setAlignment(Qt::AlignRight);
        const int linha = linhas[d.Grupo]++;
        grade->addWidget(rotulo, linha, colunaGrupo[d.Grupo]);
        grade->addWidget(edit, linha, colunaGrupo[d.Grupo] + 1);
        // Indexed by field name so that AjustarExibicaoEstoque and AjustarExibicaoPrecos can show
        // or hide an edit together with its label.
        FDetalhes.insert(campo, edit);
        FRotulos.insert(campo, rotulo);
    }
    auto* memo = new TDBMemo(painel, QStringLiteral("mmoObservacao"));
    memo->SetReadOnly(true);
    memo->setFocusPolicy(Qt::NoFocus);
    memo->SetDataSource(&DataSource1);
    memo->SetDataField(QStringLiteral("aobservacao"));
    memo->setFixedHeight(48);
    auto* rotuloMemo = new QLabel(QStringLiteral("Aplicação / Observações gerais:"), painel);
    rotuloMemo->setObjectName(QStringLiteral("lblObservacao"));
    grade->addWidget(rotuloMemo, linhas[3]++, colunaGrupo[3], 1, 2);
    grade->addWidget(memo, linhas[3]++, colunaGrupo[3], 2, 2);
    grade->setColumnStretch(1, 3);
    grade->setColumnStretch(3, 1);
    grade->setColumnStretch(5, 1);
    grade->setColumnStretch(7, 2);

    pnlFotos = new QFrame(painel);
    pnlFotos->setObjectName(QStringLiteral("pnlFotos"));
    pnlFotos->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlFotos->setToolTip(QStringLiteral("Fotos do produto"));
    auto* fotos = new QVBoxLayout(pnlFotos);
    fotos->setContentsMargins(1, 1, 1, 1);
    fmeFotos = new TfmeProductThumbnailsView(pnlFotos);
    fmeFotos->setObjectName(QStringLiteral("fmeFotos"));
    fmeFotos->OnThumbnailClick = [this](int Indice) { ExibirFotos(Indice); };
    fotos->addWidget(fmeFotos, 0, Qt::AlignCenter);
    // The thumbnails are never cut: the price columns give way instead.
    pnlFotos->setMinimumSize(fmeFotos->sizeHint() + QSize(4, 4));
    // Column 8 is the first one free after the four groups of two columns. The 11 rows span the
    // tallest group, which has 10.
    grade->addWidget(pnlFotos, 0, 8, 11, 1);
    // The cast relies on the vertical layout that CriarComponentes gave to AreaDetalhes.
    static_cast<QVBoxLayout*>(AreaDetalhes()->layout())->addWidget(painel);
}

void TfrmDlgPesquisaProduto::CriarSemelhantes() {
    const struct {
        const char* Nome;
        TFieldType Tipo;
        int Tamanho;
    } campos[] = {
        {"pai", ftString, 14},          {"filho", ftString, 14},        {"filho_matriz", ftString, 14},
        {"areferencia", ftString, 32},  {"adescricao", ftString, 45},   {"nprecovenda", ftFloat, 0},
        {"nipi_venda", ftFloat, 0},     {"vr_ipi", ftFloat, 0},         {"nprecovenda_ipi", ftFloat, 0},
        {"nestoqatual", ftFloat, 0},    {"fabricante", ftString, 45},   {"unidade", ftString, 6},
        {"marca", ftString, 60},        {"qtde_solicitada", ftFloat, 0}, {"acodbarras", ftString, 14},
        {"aobservacao", ftMemo, 0},     {"tipoproduto", ftString, 1},   {"alocalizacao", ftString, 20},
        {"e_tabela", ftString, 1},      {"product_id", ftString, 36},   {"media", ftFloat, 0},
        {"qtde_ag_chegada", ftFloat, 0}, {"dias_limite_venda_prod_desat", ftInteger, 0},
    };
    for (const auto& c : campos) cdsSemelhantes.FieldDefs().Add(QString::fromLatin1(c.Nome), c.Tipo, c.Tamanho);
    // Turns the definitions into fields and opens the set empty in memory. The display formats
    // further down need those fields; the rows come later, from tmrSemelhantesTimer.
    cdsSemelhantes.CreateDataSet();
    // The same field is given as the key and as the descending field, so the products with the
    // most stock come first.
    cdsSemelhantes.AddIndex(QStringLiteral("IdxEstoqDesc"), QStringLiteral("nestoqatual"), {},
                            QStringLiteral("nestoqatual"));
    cdsSemelhantes.SetIndexName(QStringLiteral("IdxEstoqDesc"));
    for (const char* c : {"nprecovenda", "vr_ipi", "nprecovenda_ipi"})
        if (TField* f = cdsSemelhantes.FindField(QString::fromLatin1(c))) f->SetDisplayFormat(QStringLiteral(",0.00"));
    dsSemelhantes.SetDataSet(&cdsSemelhantes);
    dsSemelhantes.SetAutoEdit(false);

    auto* rotulo = new QLabel(QStringLiteral("Produtos semelhantes (Alt+S muda de grade):"), Corpo());
    rotulo->setObjectName(QStringLiteral("lblSemelhantes"));
    grdSemelhantes = new TztDBGrid(Corpo(), QStringLiteral("grdSemelhantes"));
    grdSemelhantes->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines | dgAlwaysShowSelection);
    grdSemelhantes->SetReadOnly(true);
    grdSemelhantes->SetDataSource(&dsSemelhantes);
    grdSemelhantes->setFont(DBGrid1->font());
    grdSemelhantes->setFixedHeight(120);
    TColumns& colunas = grdSemelhantes->Columns();
    colunas.Clear();
    const TColunaGrade colunasSemelhantes[] = {
        {"filho", "Código", 60},          {"areferencia", "Referência", 90},  {"adescricao", "Descrição", 240},
        {"nestoqatual", "Estoq. Disp.", 80}, {"media", "Méd 4m", 60},      {"qtde_ag_chegada", "Ag. Cheg", 60},
        {"unidade", "UN", 35},            {"nprecovenda", "Preço Venda", 80}, {"nipi_venda", "%IPI", 45},
        {"vr_ipi", "Vr. IPI", 60},        {"nprecovenda_ipi", "Pr Vda + IPI", 80}, {"marca", "Marca", 100},
        {"fabricante", "Fabricante", 150}, {"alocalizacao", "Localização", 90},
        {"qtde_solicitada", "Qtde Solicitada", 80},
    };
    for (const TColunaGrade& c : colunasSemelhantes)
        colunas.Add(QString::fromLatin1(c.Campo), QString::fromUtf8(c.Titulo)).SetWidth(c.Largura);
    grdSemelhantes->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) { EstiloSemelhante(Estilo); };
    grdSemelhantes->installEventFilter(this);
    // The main grid is watched too, so eventFilter can keep SemelhanteAtivo in step as the focus
    // moves between the grids.
    DBGrid1->installEventFilter(this);
    // Accepts the dialog as OK does. ExecutarDialogo then takes the product from this list,
    // because its focus has made it the active one.
    Ligar(grdSemelhantes, &QAbstractItemView::doubleClicked, this, [this] {
        if (!cdsSemelhantes.IsEmpty()) SetModalResult(mrOk);
    });

    auto* corpo = static_cast<QVBoxLayout*>(Corpo()->layout());
    corpo->addWidget(rotulo);
    corpo->addWidget(grdSemelhantes);
    lblInfoAtalho = new QLabel(QStringLiteral("Tecle CTRL-F12 para Visualizar as Estatísticas do Produto"), Corpo());
    lblInfoAtalho->setObjectName(QStringLiteral("lblInfoAtalho"));
    corpo->addWidget(lblInfoAtalho);
}

void TfrmDlgPesquisaProduto::CriarAcoes() {
    ActionList1 = new TActionList(this);
    // Creates an action and adds it to the form, since a Qt shortcut needs its action to belong to
    // a widget. An empty Tecla gives no shortcut, and a null Executar leaves OnExecute for the
    // caller to fill, as the two photo actions do.
    const auto nova = [this](const char* Nome, const QString& Titulo, const QKeySequence& Tecla,
                             void (TfrmDlgPesquisaProduto::*Executar)()) {
        auto* acao = new TAction(ActionList1, QString::fromLatin1(Nome));
        acao->SetCaption(Titulo);
        if (!Tecla.isEmpty()) acao->SetShortCut(Tecla);
        if (Executar) acao->OnExecute = [this, Executar](TAction&) { (this->*Executar)(); };
        addAction(acao);
        return acao;
    };
    actMudarGrid = nova("actMudarGrid", QStringLiteral("Mudar de Grid"), QKeySequence(Qt::ALT | Qt::Key_S),
                        &TfrmDlgPesquisaProduto::actMudarGridExecute);
    actAuditoria = nova("actAuditoria", QStringLiteral("Auditoria"), QKeySequence(Qt::CTRL | Qt::Key_F11),
                        &TfrmDlgPesquisaProduto::actAuditoriaExecute);
    // setShortcuts replaces the whole list, so Ctrl+F11 is repeated beside the second combination.
    actAuditoria->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_F11), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A)});
    actEstoqueLojas = nova("actEstoqueLojas", QStringLiteral("Consultar estoque das lojas"),
                           QKeySequence(Qt::ALT | Qt::Key_E), &TfrmDlgPesquisaProduto::actEstoqueLojasExecute);
    actEstatisticas = nova("actEstatisticas", QStringLiteral("Estatísticas do Produto"),
                           QKeySequence(Qt::CTRL | Qt::Key_F12), &TfrmDlgPesquisaProduto::actEstatisticasExecute);
    actVisualizarFotos = nova("actVisualizarFotos", QStringLiteral("Visualizar Fotos"),
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), nullptr);
    actVisualizarFotos->OnExecute = [this](TAction&) { ExibirFotos(1); };
    actLimparCacheFotos = nova("actLimparCacheFotos", QStringLiteral("Limpar cache"), QKeySequence(),
                               &TfrmDlgPesquisaProduto::actLimparCacheFotosExecute);
    actLimparCacheFotos->SetHint(QStringLiteral(
        "Use essa opção para o cache de fotos locais e carregar as fotos atualizadas do servidor"));
    fmeFotos->setContextMenuPolicy(Qt::ActionsContextMenu);
    fmeFotos->addAction(actLimparCacheFotos);
    actAtualizarFotos = nova("actAtualizarFotos", QStringLiteral("Atualizar Fotos"), QKeySequence(Qt::Key_F10),
                             nullptr);
    // Starts the timer instead of loading at once, so a load already pending is merged with this
    // one.
    actAtualizarFotos->OnExecute = [this](TAction&) {
        if (TemProdutoAtual()) tmrFotos.start();
    };
    actApenasComEstoque = nova("actApenasComEstoque", QStringLiteral("Exibir apenas produtos com estoque"),
                               QKeySequence(), &TfrmDlgPesquisaProduto::actApenasComEstoqueExecute);
    actApenasComEstoque->setCheckable(true);

    // An action whose screen is not there says so instead of doing nothing.
    const auto disponivel = [](TAction& Acao, bool Ha) {
        // Besides setting the hint, the result goes into SetEnabled, so an action with an empty
        // hook is also greyed.
        if (!Ha) Acao.SetHint(QStringLiteral("Disponível em uma próxima versão"));
        return Ha;
    };
    actAuditoria->OnUpdate = [this, disponivel](TAction& A) {
        A.SetEnabled(disponivel(A, bool(ImprimirAuditoria)) && Query1.Active() && !Query1.IsEmpty());
    };
    actEstoqueLojas->OnUpdate = [this, disponivel](TAction& A) {
        A.SetEnabled(disponivel(A, bool(ConsultarEstoqueLojas)) && Query1.Active() && !Query1.IsEmpty());
    };
    // Needs the hook but no search result; without a product, actEstatisticasExecute asks the user
    // to choose one.
    actEstatisticas->OnUpdate = [disponivel](TAction& A) { A.SetEnabled(disponivel(A, bool(AbrirEstatisticas))); };
    actVisualizarFotos->OnUpdate = [this](TAction& A) { A.SetEnabled(TemProdutoAtual()); };
    actAtualizarFotos->OnUpdate = [this](TAction& A) { A.SetEnabled(TemProdutoAtual()); };

    // Both grids offer the same actions in their context menus. The handlers that need a product
    // find it through SemelhanteAtivo, not through the grid that was clicked.
    for (QWidget* grade : {static_cast<QWidget*>(DBGrid1), static_cast<QWidget*>(grdSemelhantes)}) {
        grade->setContextMenuPolicy(Qt::ActionsContextMenu);
        for (TAction* a : {actMudarGrid, actAuditoria, actEstoqueLojas, actEstatisticas, actVisualizarFotos,
                           actAtualizarFotos, actApenasComEstoque})
            grade->addAction(a);
    }
}

// ---- Creation and show ----------------------------------------------------------------------------------------

void TfrmDlgPesquisaProduto::FormCreate() {
    TfrmDlgPesquisa::FormCreate();
    try {
        grdSemelhantes->LoadColumnsFromFile(ArquivoColunas().replace(QStringLiteral(".col"),
                                                                     QStringLiteral("Semelhantes.col")));
    } catch (...) {
        // A layout that can't be read leaves the columns as built.
    }
    AjustarExibicaoPrecos();
    SemelhanteAtivo = false;
    // The setting is in milliseconds, 500 when absent and never below 200: a value of 50 gives
    // 200, while 800 stays 800. The floor keeps a pause between moving to a row and asking for its
    // photos.
    tmrFotos.setInterval(
        std::max(GetLocalConfig().LerInteger(QStringLiteral("Miscelaneas.TempoCarregamentoFotosPesquisaProdutos"), 500),
                 200));
    chkIncluirReferenciasAdicionais->setChecked(
        GetLocalConfig().LerBool(QStringLiteral("Miscelaneas.PesquisarRefAdicDefault"), false));
    // The titles have to match SemelhanteAtivo, set to false above: the main list starts as the
    // active one.
    EstiloTitulo(DBGrid1, true);
    EstiloTitulo(grdSemelhantes, false);
}

void TfrmDlgPesquisaProduto::FormShow() {
    TfrmDlgPesquisa::FormShow();
    // ExecutarDialogo assigns Opcoes before ShowModal, so the caller's options are known by now.
    AjustarExibicaoEstoque(Opcoes);
    const QString dica = QStringLiteral(
        "Campo de Pesquisa. Use as teclas:\n"
        "<F2> - Código do produto\n"
        "<F3> - Descrição do produto\n"
        "<F4> - Código de Barras (GTIN)\n"
        "<F5> - Referência do fabricante\n"
        "<F6> - Aplicação / Observação\n"
        "<F7> - Código da marca\n"
        "<F8> - Descrição da marca\n"
        "<F9> - Fabricante");
    cboCampo->setToolTip(dica);
    if (cboCampo->isVisible()) QToolTip::showText(cboCampo->mapToGlobal(QPoint(2, 2)), dica, cboCampo);
    // Applies the length and character limits of the field that the dialog opens on.
    CampoAlterado();
}

// Acts on two of the four stock details; nestoqbloq and qtde_ag_chegada are left as they are. The
// names must exist in Detalhes, because value() returns a null pointer for an unknown key and the
// result is used without a test.
void TfrmDlgPesquisaProduto::AjustarExibicaoEstoque(int Opcoes_) {
    for (const char* c : {"nestoqatual", "nestoqatual_disp_vendas"}) {
        const QString campo = QString::fromLatin1(c);
        FDetalhes.value(campo)->setVisible(Opcoes_ & opExibirEstoque);
        FRotulos.value(campo)->setVisible(Opcoes_ & opExibirEstoque);
    }
}

void TfrmDlgPesquisaProduto::AjustarExibicaoPrecos() {
    // Changes each edit together with its label. As above, a name missing from Detalhes would give
    // a null pointer.
    const auto mostrar = [this](std::initializer_list<const char*> Campos, bool Visivel) {
        for (const char* c : Campos) {
            FDetalhes.value(QString::fromLatin1(c))->setVisible(Visivel);
            FRotulos.value(QString::fromLatin1(c))->setVisible(Visivel);
        }
    };
    const bool industria = EmpresaAtual && EmpresaAtual->GetEquiparadaIndustria();
    if (!industria)
        mostrar({"nipi_venda", "npreco_vv_ipi", "npreco_vp_ipi", "npreco_a_ipi", "npreco_b_ipi", "npreco_av_ipi",
                 "npreco_ap_ipi"},
                false);
    // Without a logged-in user the answer is false, so what depends on a right is hidden.
    const auto pode = [](const char* Programa) {
        return UsuarioLogado && UsuarioLogado->Permissoes().PodeAcessar(QString::fromLatin1(Programa));
    };
    // When the configuration does not show prices A and B, the right VER_PRC_AB_PSQ still shows
    // them to a user who has it. When the configuration shows them, the right is not consulted.
    // The wholesale prices below follow the same rule with their own right.
    if (Config && !Config->GetExibirPrecosAB())
        mostrar({"npreco_a", "npreco_b", "npreco_a_ipi", "npreco_b_ipi"}, pode("VER_PRC_AB_PSQ"));
    if (Config && !Config->GetExibirPrecosAtacado())
        mostrar({"nprecoatacado_av", "nprecoatacado_ap", "npreco_av_ipi", "npreco_ap_ipi"}, pode("VER_PRC_ATC_PSQ"));
}

TDBEdit* TfrmDlgPesquisaProduto::Detalhe(const QString& Campo) const { return FDetalhes.value(Campo); }

QLabel* TfrmDlgPesquisaProduto::RotuloDetalhe(const QString& Campo) const { return FRotulos.value(Campo); }

// ---- Fields and the last search -------------------------------------------------------------------------------

void TfrmDlgPesquisaProduto::CampoAlterado() {
    // Starts again from the widest rules, so that a restriction left by the previous field, such
    // as digits only, does not carry over. The cases below then narrow them.
    edtWhat->SetOptions(foAlpha | foNumeric | foChar);
    edtWhat->SetAcceptChars(QString());
    const int campo = cboCampo->currentIndex();
    switch (campo) {
        case cpCodigo: {
            edtWhat->SetMaxLength(14);
            // Digits only applies when the product code is the identifier in use and has a
            // configured length. Working by reference or by bar code, a length of 0 or a missing
            // Config leaves letters allowed.
            const bool soNumeros = Config && !Config->GetReferenciaOuCodigo() && !GetLocalConfig().GetUsarCodBarras() &&
                                   Config->GetQtdeDigCodProduto() > 0;
            if (soNumeros) edtWhat->SetOptions(foNumeric);
            break;
        }
        case cpDescricao: edtWhat->SetMaxLength(45); break;
        case cpCodBarras: edtWhat->SetMaxLength(14); break;
        case cpReferencia: edtWhat->SetMaxLength(100); break;
        case cpObservacao: edtWhat->SetMaxLength(10000); break;
        case cpCodMarca:
            edtWhat->SetMaxLength(6);
            edtWhat->SetOptions(foNumeric);
            break;
        case cpDescricaoMarca: edtWhat->SetMaxLength(60); break;
        case cpFabricante: edtWhat->SetMaxLength(55); break;
        default: edtWhat->SetMaxLength(30); break;
    }
    chkIncluirReferenciasAdicionais->setEnabled(campo == cpReferencia);
}

void TfrmDlgPesquisaProduto::CarregarUltimaPesquisa() {
    // The base runs first so that the station's fixed field overrides the one it restores. An
    // index past the end of the list is ignored and the restored field stays.
    TfrmDlgPesquisa::CarregarUltimaPesquisa();
    // The station may fix the field every search opens on; -1 keeps the last one.
    const int indice = GetLocalConfig().GetIndiceCampoPesquisaProduto();
    if (indice != -1 && indice < cboCampo->count()) cboCampo->setCurrentIndex(indice);
}

void TfrmDlgPesquisaProduto::FormKeyDown(Word& Key, TShiftState Shift) {
    // F9 picks the eighth field; the base takes F2 to F8.
    if (Key == VK_F9 && Shift == TShiftState()) {
        // CampoAlterado is called directly because the combo sends no change signal when this
        // field was already selected.
        cboCampo->setCurrentIndex(cpFabricante);
        CampoAlterado();
        btnPesquisar->SetDefault(true);
        Key = 0;
        return;
    }
    // Alt+A toggles: from the notes box it goes to the search text, and from anywhere else to the
    // notes box.
    if (Key == 'A' && Shift == ssAlt) {
        (edtAplicacao->hasFocus() ? static_cast<QWidget*>(edtWhat) : edtAplicacao)->setFocus();
        Key = 0;
        return;
    }
    TfrmDlgPesquisa::FormKeyDown(Key, Shift);
}

// Returning true stops Qt from delivering the event. What is not taken here goes on to the base
// filter.
bool TfrmDlgPesquisaProduto::eventFilter(QObject* Watched, QEvent* Event) {
    bool tomado = false;
    Guard([&] {
        if (Watched == edtAplicacao && Event->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(Event)->key();
            if (tecla == Qt::Key_Up || tecla == Qt::Key_Down || tecla == Qt::Key_PageUp || tecla == Qt::Key_PageDown) {
                // The focus moves first and the key follows, so one press of Down both leaves the
                // notes and moves in the grid. The copy carries no modifiers. sendEvent delivers
                // before returning, so the copy can live on the stack.
                DBGrid1->setFocus();
                QKeyEvent copia(QEvent::KeyPress, tecla, Qt::NoModifier);
                QApplication::sendEvent(DBGrid1, &copia);
                tomado = true;
            }
        } else if (Watched == edtAplicacao && Event->type() == QEvent::FocusIn) {
            // While the notes box has the focus Enter searches; the branch below gives Enter back
            // to OK on leaving.
            btnOk->SetDefault(false);
            btnPesquisar->SetDefault(true);
        } else if (Watched == edtAplicacao && Event->type() == QEvent::FocusOut) {
            btnPesquisar->SetDefault(false);
            btnOk->SetDefault(true);
        } else if ((Watched == DBGrid1 || Watched == grdSemelhantes) && Event->type() == QEvent::FocusIn) {
            // Focus decides the active list, whether it came by mouse, Tab or shortcut.
            AtivarLista(Watched == grdSemelhantes);
        }
        // A separate test and not another else, because the FocusIn of this grid was already taken
        // by the branch above and has to set the default button as well.
        if (Watched == grdSemelhantes) {
            if (Event->type() == QEvent::FocusIn) btnOk->SetDefault(true);
            if (Event->type() == QEvent::FocusOut) btnOk->SetDefault(false);
            if (Event->type() == QEvent::KeyPress) {
                auto* tecla = static_cast<QKeyEvent*>(Event);
                if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) &&
                    tecla->modifiers() == Qt::NoModifier) {
                    // Enter is consumed even when the list is empty, so in that case it does
                    // nothing.
                    if (!cdsSemelhantes.IsEmpty()) SetModalResult(mrOk);
                    tomado = true;
                } else if (!tecla->text().isEmpty() && tecla->text()[0].isPrint() &&
                           !(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                    // A printable key without Ctrl or Alt goes to the handler named for the main
                    // grid, whose result says whether the key was used. Shift is allowed, so
                    // capitals pass.
                    tomado = DBGrid1KeyPress(tecla->text()[0]);
                }
            }
        }
    });
    return tomado || TfrmDlgPesquisa::eventFilter(Watched, Event);
}

// ---- Searching ------------------------------------------------------------------------------------------------

void TfrmDlgPesquisaProduto::MontarSQL() {
    TFiltro filtro;
    filtro.Campo = cboCampo->currentIndex();
    filtro.Texto = edtWhat->Text();
    filtro.Aplicacao = edtAplicacao->Text();
    filtro.Opcoes = Opcoes;
    // A hidden box does not count even if it is ticked, so the filter acts only where the caller
    // offered it.
    filtro.OcultarSemEstoque = chkOcultarSemEstoque->isVisible() && chkOcultarSemEstoque->isChecked();
    filtro.ReferenciasAdicionais = chkIncluirReferenciasAdicionais->isChecked();
    filtro.Personalizacao = Personalizacao();
    filtro.Romaneio = Config && Config->GetPermiteEmissaoRomaneio();
    // The command is kept in a member: ExecutarPesquisa takes the statement and parameters from
    // it, and CampoOrdenacao looks up column positions in it.
    FComando = Montar(filtro);
    for (auto it = FComando.Parametros.cbegin(); it != FComando.Parametros.cend(); ++it)
        DefinirParametro(it.key(), it.value());
}

void TfrmDlgPesquisaProduto::ExecutarPesquisa() {
    // Every search runs in a fresh transaction. The quantities still to arrive
    // are committed at once: the similar products are read in a session of
    // their own on this attachment, whose MERGE of the same rows would collide
    // with rows this transaction had not committed yet.
    Query1.Close();
    // Discards the transaction left open by the previous search, so the new one reads current
    // data.
    if (IBTransaction1.InTransaction()) IBTransaction1.Rollback();
    IBTransaction1.StartTransaction();
    try {
        AtualizarQuantidadesACaminho({IBTransaction1.DefaultDatabase(), &IBTransaction1});
        // Makes the updated quantities visible to other transactions and keeps this one open for
        // the query that follows.
        IBTransaction1.CommitRetaining();
        // An order chosen by clicking a title survives a new search. The first search sorts by
        // description.
        if (OrdemAtual.isEmpty()) OrdemAtual = QStringLiteral("p.adescricao");
        MontarSQL();
        Aplicar(FComando, OrdemAtual, Query1);
        // A parameter that the final statement does not contain is skipped.
        for (auto it = FComando.Parametros.cbegin(); it != FComando.Parametros.cend(); ++it)
            if (TParam* p = Query1.Params().FindParam(it.key())) p->SetValue(it.value());
        // The detail panel first shows the row with the formats on.
        Query1.DisableControls();
        // Turns the controls back on when the try block ends, also if Open or the formatting
        // throws, which is before the handler below closes the query.
        const auto mostrar = qScopeGuard([this] { Query1.EnableControls(); });
        Query1.Open();
        FormatarCampos();
    } catch (...) {
        // Leaves the query closed and no transaction open before passing the error on, so the next
        // search starts from a known state.
        Query1.Close();
        if (IBTransaction1.InTransaction()) IBTransaction1.Rollback();
        throw;
    }
}

// A column the result lacks is skipped.
void TfrmDlgPesquisaProduto::FormatarCampos() {
    const auto formatar = [this](const char* Campo, const QString& Formato) {
        if (TField* f = Query1.FindField(QString::fromLatin1(Campo))) f->SetDisplayFormat(Formato);
    };
    // The formats sit on the fields, so the grid and the detail panel share them. A price of
    // 1234.5 gets two decimals and a thousands separator, a stock of 3 shows no decimals, and
    // brand 42 shows as 000042.
    for (const char* c : Precos) formatar(c, QStringLiteral(",0.00"));
    formatar("nestoqatual", QStringLiteral(",0.####"));
    formatar("marca_id", QStringLiteral("000000"));
    for (const char* c : {"dultimacompra", "dult_atlz_preco"}) formatar(c, QStringLiteral("dd/mm/yyyy"));
}

// Clearing edtWhat from code does not fire textEdited, so the text in edtAplicacao is kept for the
// next scan.
void TfrmDlgPesquisaProduto::AposPesquisar() {
    TfrmDlgPesquisa::AposPesquisar();
    // Ready for the next scan.
    if (cboCampo->currentIndex() == cpCodBarras) edtWhat->clear();
    // Drops products that belong to the previous result. The timer started by LinhaPrincipalMudou
    // loads those of the new current row.
    cdsSemelhantes.EmptyDataSet();
}

// A positive position is used as a column number to sort by, so position 3 gives "3". Otherwise
// the column was not found in the command and its field name is used.
QString TfrmDlgPesquisaProduto::CampoOrdenacao(TColumn& Column) {
    const int posicao = PosicaoColuna(FComando, Column.FieldName());
    return posicao > 0 ? QString::number(posicao) : Column.FieldName();
}

void TfrmDlgPesquisaProduto::DBGrid1TitleClick(TColumn& Column) {
    if (!Query1.Active() || Query1.IsEmpty()) return;
    // Has to run before OrdemAtual is read: the " DESC" suffix tested below decides the direction
    // of the marker.
    AlternarOrdenacao(Column);
    const QString titulo = Column.Title().Caption().isEmpty() ? Column.FieldName() : Column.Title().Caption();
    const bool descendente = OrdemAtual.endsWith(QLatin1String(" DESC"), Qt::CaseInsensitive);
    // ExecutarPesquisa disables the controls as well. The calls nest, so the grid is redrawn once,
    // when this outer guard ends.
    Query1.DisableControls();
    const auto fim = qScopeGuard([this] { Query1.EnableControls(); });
    TCursorGuard ampulheta;
    // If the search throws, the status text and the sort marker keep their earlier state.
    ExecutarPesquisa();
    SetTextoStatus(2, QStringLiteral("Ordernado por: ") + titulo);
    DBGrid1->SetSortMarker(Column, descendente ? smDown : smUp);
}

void TfrmDlgPesquisaProduto::actApenasComEstoqueExecute() {
    actApenasComEstoque->SetChecked(actApenasComEstoque->Checked());
    // Filters the rows of the open result without a new statement. The small limit treats rounding
    // remains as no stock: 0.00005 is hidden and 0.5 stays.
    Query1.OnFilterRecord = [](TDataSet& D, bool& Aceitar) {
        Aceitar = D.FieldByName(QStringLiteral("nestoqatual")).AsFloat() > 0.0001;
    };
    if (Query1.Active()) Query1.SetFiltered(actApenasComEstoque->Checked());
}

// ---- The current product --------------------------------------------------------------------------------------

TField* TfrmDlgPesquisaProduto::CampoSelecionado(const QString& Principal, const QString& Semelhante) {
    // Chooses between the two lists for the getters. Two names are passed because the same value
    // can be named differently: the product code is acodproduto in the main result and filho in
    // the similar list. Null means a closed set or a missing column, which the getters turn into
    // an empty string or zero.
    if (SemelhanteAtivo) return cdsSemelhantes.Active() ? cdsSemelhantes.FindField(Semelhante) : nullptr;
    return Query1.Active() ? Query1.FindField(Principal) : nullptr;
}

QString TfrmDlgPesquisaProduto::GetCodigoSelecionado() {
    TField* f = CampoSelecionado(QStringLiteral("acodproduto"), QStringLiteral("filho"));
    return f ? f->AsString() : QString();
}
QString TfrmDlgPesquisaProduto::GetCodBarrasSelecionado() {
    TField* f = CampoSelecionado(QStringLiteral("acodbarras"), QStringLiteral("acodbarras"));
    return f ? f->AsString() : QString();
}
QString TfrmDlgPesquisaProduto::GetDescricaoSelecionada() {
    TField* f = CampoSelecionado(QStringLiteral("adescricao"), QStringLiteral("adescricao"));
    return f ? f->AsString() : QString();
}
QString TfrmDlgPesquisaProduto::GetReferenciaSelecionada() {
    TField* f = CampoSelecionado(QStringLiteral("areferencia"), QStringLiteral("areferencia"));
    return f ? f->AsString() : QString();
}
QString TfrmDlgPesquisaProduto::GetLocalizacaoSelecionada() {
    TField* f = CampoSelecionado(QStringLiteral("alocalizacao"), QStringLiteral("alocalizacao"));
    return f ? f->AsString() : QString();
}
double TfrmDlgPesquisaProduto::GetEstoqueSelecionado() {
    TField* f = CampoSelecionado(QStringLiteral("nestoqatual"), QStringLiteral("nestoqatual"));
    return f ? f->AsFloat() : 0;
}
Currency TfrmDlgPesquisaProduto::GetPrecoSelecionado() {
    TField* f = CampoSelecionado(QStringLiteral("nprecovenda"), QStringLiteral("nprecovenda"));
    return f ? f->AsCurrency() : Currency();
}

// Tests for a row, which the getters do not: an open but empty list still has its fields, so a
// field found by CampoSelecionado does not prove there is a product.
bool TfrmDlgPesquisaProduto::TemProdutoAtual() {
    if (SemelhanteAtivo) return cdsSemelhantes.Active() && !cdsSemelhantes.IsEmpty();
    return Query1.Active() && !Query1.IsEmpty();
}

// ---- Similar products and photos ------------------------------------------------------------------------------

void TfrmDlgPesquisaProduto::LinhaPrincipalMudou() {
    tmrSemelhantes.stop();
    // Emptied at once, so products similar to the previous row are not shown during the wait.
    if (cdsSemelhantes.Active() && !cdsSemelhantes.IsEmpty()) cdsSemelhantes.EmptyDataSet();
    if (!Query1.Active() || Query1.IsEmpty()) return;
    tmrSemelhantes.start();
    fmeFotos->ClearThumbnails();
    // While the similar list is active the photos belong to its row, and the handler of
    // dsSemelhantes starts this timer instead.
    if (!SemelhanteAtivo && !tmrFotos.isActive()) tmrFotos.start();
}

void TfrmDlgPesquisaProduto::tmrSemelhantesTimer() {
    // Stopped first: a load that fails is reported once, not at every tick.
    tmrSemelhantes.stop();
    if (!Query1.Active() || Query1.IsEmpty()) return;
    const QString codigo = Query1.FieldByName(QStringLiteral("acodproduto")).AsString();
    // Works in a session of its own, so its commit does not touch the transaction in which the
    // main grid's query is open.
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    TProdutos produtos(nullptr, sessao->Contexto(), false, 0);
    IBundlePtr opcoes;
    // For PersonalizacaoSupervisorVeTudo the options stay null; for any other value the load
    // receives apenas_sai_lista_precos as true.
    if (Personalizacao() != PersonalizacaoSupervisorVeTudo) {
        opcoes = std::make_shared<TBundle>();
        opcoes->SetBoolean(QStringLiteral("apenas_sai_lista_precos"), true);
    }
    // The grid is redrawn once after loading instead of at each added row, and the guard turns it
    // back on if the load throws.
    cdsSemelhantes.DisableControls();
    const auto fim = qScopeGuard([this] { cdsSemelhantes.EnableControls(); });
    produtos.CarregarSemelhantes(cdsSemelhantes, codigo, sessao.get(), opcoes.get(), CodigoEmpresaAtual());
    sessao->Commit();
    // Set last, so a load that failed does not change the product recorded here.
    FCodigoLinha = codigo;
}

void TfrmDlgPesquisaProduto::tmrFotosTimer() {
    // QTimer repeats by default; stopping it makes each start load the photos once.
    tmrFotos.stop();
    if (!Config || !Config->GetUsaFotosServidorWMS()) return;
    fmeFotos->ClearThumbnails();
    TProductImageData dados;
    GetDadosImagemProduto(dados);
    // Without a current product the frame stays empty, as cleared above.
    if (dados.CodProduto.isEmpty()) return;
    fmeFotos->LoadThumbnails(dados, Config->GetTemIntegracaoWMS());
}

void TfrmDlgPesquisaProduto::actLimparCacheFotosExecute() {
    if (!Config || !Config->GetUsaFotosServidorWMS()) return;
    TProductImageData dados;
    GetDadosImagemProduto(dados);
    fmeFotos->RefreshThumbnails(dados, !Config->GetEndPointWMS().isEmpty());
}

void TfrmDlgPesquisaProduto::GetDadosImagemProduto(TProductImageData& Dados) {
    // Starts from an empty structure, so nothing of an earlier product remains. An empty
    // CodProduto tells tmrFotosTimer and ExibirFotos that there is no product.
    Dados = TProductImageData();
    Dados.CodIdentServidorFotos = Config ? Config->GetCodIdentServidorFotos() : 0;
    if (!TemProdutoAtual()) return;
    const auto texto = [this](const char* Principal, const char* Semelhante) {
        TField* f = CampoSelecionado(QString::fromLatin1(Principal), QString::fromLatin1(Semelhante));
        return f ? f->AsString() : QString();
    };
    Dados.CodProduto = GetCodigoSelecionado();
    Dados.Descricao = GetDescricaoSelecionada();
    Dados.Referencia = GetReferenciaSelecionada();
    Dados.CodBarras = GetCodBarrasSelecionado();
    if (TField* f = CampoSelecionado(QStringLiteral("nprecovenda"), QStringLiteral("nprecovenda")))
        Dados.PrecoVenda = f->AsCurrency();
    Dados.Observacao = texto("aobservacao", "aobservacao");
    Dados.ProductId = texto("product_id", "product_id");
}

void TfrmDlgPesquisaProduto::ExibirFotos(int Numero) {
    TProductImageData dados;
    GetDadosImagemProduto(dados);
    // Here the user asked for the photos, so a missing product raises an error, whereas the timer
    // just stops.
    if (dados.CodProduto.isEmpty())
        throw uAppCore::ERecNotFoundError(QStringLiteral("Informe um item válido e tente novamente"));
    TfrmDlgProductImageView visualizador(nullptr, Numero, false, dados);
    visualizador.Exibir();
}

// Changes the flag and both titles together, so the list highlighted on screen is the one the
// getters read.
void TfrmDlgPesquisaProduto::AtivarLista(bool Semelhantes) {
    SemelhanteAtivo = Semelhantes;
    EstiloTitulo(DBGrid1, !Semelhantes);
    EstiloTitulo(grdSemelhantes, Semelhantes);
}

void TfrmDlgPesquisaProduto::actMudarGridExecute() {
    // Moves only to a list that has rows; otherwise nothing changes. AtivarLista is called besides
    // setFocus because Qt delivers FocusIn only while the window is active.
    if (!SemelhanteAtivo && cdsSemelhantes.Active() && !cdsSemelhantes.IsEmpty()) {
        grdSemelhantes->setFocus();
        AtivarLista(true);
    } else if (SemelhanteAtivo && Query1.Active() && !Query1.IsEmpty()) {
        DBGrid1->setFocus();
        AtivarLista(false);
    } else {
        return;
    }
    // The photos shown still belong to the list just left, so they are reloaded for the row of the
    // new one.
    if (!tmrFotos.isActive()) tmrFotos.start();
}

// ---- Shortcuts ------------------------------------------------------------------------------------------------

void TfrmDlgPesquisaProduto::actAuditoriaExecute() {
    // Checked before the product, so a user without the right is refused whatever the list holds.
    // Having no logged-in user counts as refused.
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("RAUDITORIA")))
        throw ESecurityError(QStringLiteral("Acesso negado"));
    if (!TemProdutoAtual()) {
        MessageBox(QStringLiteral("Escolha um produto para ver a auditoria"), QStringLiteral("Auditoria do Produto"),
                   MB_ICONINFORMATION | MB_OK);
        return;
    }
    if (ImprimirAuditoria) ImprimirAuditoria(GetCodigoSelecionado(), CodigoEmpresaAtual());
}

void TfrmDlgPesquisaProduto::actEstoqueLojasExecute() {
    if (!TemProdutoAtual()) {
        MessageBox(QStringLiteral("Escolha um produto para consultar o estoque das lojas"),
                   QStringLiteral("Consulta de estoque"), MB_ICONINFORMATION | MB_OK);
        return;
    }
    if (ConsultarEstoqueLojas) ConsultarEstoqueLojas(GetCodigoSelecionado());
}

void TfrmDlgPesquisaProduto::actEstatisticasExecute() {
    if (!TemProdutoAtual()) {
        MessageBox(QStringLiteral("Escolha um produto para ver as estatísticas"),
                   QStringLiteral("Estatísticas do Produto"), MB_ICONINFORMATION | MB_OK);
        return;
    }
    if (AbrirEstatisticas) AbrirEstatisticas(GetCodigoSelecionado());
}

void TfrmDlgPesquisaProduto::btnConfiguracaoClick() { TfrmDlgConfiguracoesPesquisaProduto::Exibir(); }

void TfrmDlgPesquisaProduto::AjudaCores() {
    MessageBox(QString::fromUtf8(LegendaCores), Caption(), MB_ICONINFORMATION | MB_OK);
}

// ---- Colours --------------------------------------------------------------------------------------------------

void TfrmDlgPesquisaProduto::EstiloPrincipal(TColumn& Column, TCellStyle& Estilo) {
    // The rules run from weak to strong, and a later assignment wins. The background goes from
    // yellow to sky blue, the text from red to blue to navy. A product with nothing to sell and 5
    // units on the way is blue, and with a promotional table it is navy and bold.
    const auto campo = [this](const char* Nome) -> const TField& {
        return Query1.FieldByName(QString::fromLatin1(Nome));
    };
    const TField& limite = campo("dias_limite_venda_prod_desat");
    const TField& atualizacao = campo("dult_atlz_preco");
    // Dates are counted in days and the cast drops the hours. With a limit of 30, an update 30.4
    // days ago gives 30 and turns yellow, while 29.9 days gives 29 and does not. A null limit or
    // date skips the rule.
    if (!limite.IsNull() && !atualizacao.IsNull() &&
        int(Now() - atualizacao.AsDateTime()) >= limite.AsInteger())
        Estilo.Background = AmareloClaro;
    if (campo("nestoqatual_disp_vendas").AsFloat() <= 0) Estilo.Foreground = Qt::red;
    const QString situacao = campo("asituacaotrib").AsString();
    // The first character of asituacaotrib decides. The column nestoqbloq is left out and keeps
    // the background it had.
    if (!situacao.isEmpty() && QStringLiteral("1238").contains(situacao[0]) &&
        Column.FieldName().compare(QLatin1String("nestoqbloq"), Qt::CaseInsensitive) != 0)
        Estilo.Background = AzulCeu;
    if (campo("qtde_ag_chegada").AsFloat() > 0.0001) Estilo.Foreground = Qt::blue;
    if (Personalizacao() == PersonalizacaoSupervisorVeTudo && Fabricado(campo("tipoproduto").AsString()))
        Estilo.Bold = true;
    if (campo("e_tabela").AsString() == u"T") {
        Estilo.Foreground = QColor(0x00, 0x00, 0x80);
        Estilo.Bold = true;
    }
}

void TfrmDlgPesquisaProduto::EstiloSemelhante(TCellStyle& Estilo) {
    const auto campo = [this](const char* Nome) -> const TField& {
        return cdsSemelhantes.FieldByName(QString::fromLatin1(Nome));
    };
    // Tests nestoqatual, where the main grid tests nestoqatual_disp_vendas, a field that the
    // similar list does not have. Stock on the way again wins over red.
    Estilo.Foreground = campo("nestoqatual").AsFloat() > 0 ? QColor(Qt::black) : QColor(Qt::red);
    if (campo("qtde_ag_chegada").AsFloat() > 0.0001) Estilo.Foreground = Qt::blue;
    if (Personalizacao() == PersonalizacaoSupervisorVeTudo && Fabricado(campo("tipoproduto").AsString()))
        Estilo.Bold = true;
}

// ---- Class functions ------------------------------------------------------------------------------------------

bool TfrmDlgPesquisaProduto::Pesquisar(IBundlePtr& Dados, int Opcoes) {
    return Executar<TfrmDlgPesquisaProduto>(Dados, Opcoes);
}

bool TfrmDlgPesquisaProduto::ExecutarDialogo(TfrmDlgPesquisaProduto& Dialogo, IBundlePtr& Dados, int Opcoes) {
    Dialogo.Opcoes = Opcoes;
    // Replaces the caller's options as a whole, so the opVenda test further down depends on
    // OpcoesSupervisor. The offer to hide products without stock still follows the caller's
    // Opcoes.
    if (UsuarioLogado && UsuarioLogado->GetSupervisor() && Personalizacao() == PersonalizacaoSupervisorVeTudo)
        Dialogo.Opcoes = OpcoesSupervisor;
    const QString chaveOcultar = QStringLiteral("Miscelaneas.OcultarEstoqueZero");
    const bool ocultar = Opcoes & opOcultarSemEstoque;
    Dialogo.chkOcultarSemEstoque->setVisible(ocultar);
    if (ocultar) Dialogo.chkOcultarSemEstoque->setChecked(GetLocalConfig().LerBool(chaveOcultar, false));
    const bool ok = Dialogo.ShowModal() == mrOk;
    if (ok) {
        // ident is the identifier the caller works with: the reference if so configured, else the
        // bar code if the station uses it, else the product code. It is read after the dialog
        // closes, so its data sets must still be open.
        QString ident = Dialogo.GetCodigoSelecionado();
        if (Config && Config->GetReferenciaOuCodigo())
            ident = Dialogo.GetReferenciaSelecionada();
        else if (GetLocalConfig().GetUsarCodBarras())
            ident = Dialogo.GetCodBarrasSelecionado();
        Dados->SetString(QStringLiteral("ident"), ident);
        Dados->SetString(QStringLiteral("codigo"), Dialogo.GetCodigoSelecionado());
        Dados->SetString(QStringLiteral("referencia"), Dialogo.GetReferenciaSelecionada());
        Dados->SetString(QStringLiteral("codigo_barras"), Dialogo.GetCodBarrasSelecionado());
        Dados->SetString(QStringLiteral("descricao"), Dialogo.GetDescricaoSelecionada());
        Dados->SetFloat(QStringLiteral("estoque"), Dialogo.GetEstoqueSelecionado());
        // The bundle has no money kind: the price goes as the number it shows.
        Dados->SetFloat(QStringLiteral("preco"), Dialogo.GetPrecoSelecionado().ToDouble());
        Dados->SetString(QStringLiteral("localizacao"), Dialogo.GetLocalizacaoSelecionada());
        // In a sale the product must have the identifier in use. With both settings on, the
        // reference and the bar code must both be filled, although ident carries the reference.
        // Blanks alone count as empty.
        if (Dialogo.Opcoes & opVenda) {
            if (Config && Config->GetReferenciaOuCodigo() && Dialogo.GetReferenciaSelecionada().trimmed().isEmpty())
                throw uAppCore::EValidationError(
                    QStringLiteral("Atenção! O produto selecionado foi cadastrado sem referência, portanto não é "
                                   "possível incluí-lo"));
            if (GetLocalConfig().GetUsarCodBarras() && Dialogo.GetCodBarrasSelecionado().trimmed().isEmpty())
                throw uAppCore::EValidationError(
                    QStringLiteral("Atenção! O produto selecionado foi cadastrado sem código de barras, portanto não "
                                   "é possível incluí-lo"));
        }
    }
    // Saved after OK and after cancel alike, but only when the box was offered, so other callers
    // do not overwrite the station's choice.
    if (ocultar) GetLocalConfig().GravarBool(chaveOcultar, Dialogo.chkOcultarSemEstoque->isChecked());
    return ok;
}

// The outputs are written only after a confirmed choice. On cancel the result is false and the
// caller's variables keep their values.
bool TfrmDlgPesquisaProduto::PesquisarCampos(QString& Codigo, QString& CodBarras, QString& Referencia,
                                             QString& Descricao, double& Estoque, double& Preco, int Opcoes) {
    IBundlePtr dados;
    if (!Pesquisar(dados, Opcoes)) return false;
    Codigo = dados->GetString(QStringLiteral("codigo"));
    CodBarras = dados->GetString(QStringLiteral("codigo_barras"));
    Referencia = dados->GetString(QStringLiteral("referencia"));
    Descricao = dados->GetString(QStringLiteral("descricao"));
    Estoque = dados->GetFloat(QStringLiteral("estoque"));
    Preco = dados->GetFloat(QStringLiteral("preco"));
    return true;
}
