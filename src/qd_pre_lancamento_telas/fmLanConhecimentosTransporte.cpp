/*
 * Screen for entering, finding, changing and deleting a carrier's transport bill. Bound controls
 * edit the record of FConhecimento through DSDados, DSItens and DSContasPagar, while the header
 * (model, carrier code, document number) is plain input that the code copies to and from the
 * record by hand. In a new bill, leaving the header fields validates them and Gravar writes model
 * and number into the record; otherwise leaving the document number searches for the bill and
 * loads it. FormCreate must create FConhecimento before any handler runs, and Cancelar raises
 * FCancelando so that focus changes start no search.
 */
#include "fmLanConhecimentosTransporte.h"

#include "dmConhecimentosTransporte.h"
#include "fmDlgPesquisaConhecimentoTransp.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <Math.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmImageLists.h>
#include <fmDlgPesquisaCFOP.h>
#include <fmDlgPesquisaForn.h>
#include <uAppCore.h>
#include <uCamposEstoque.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmLanConhecimentosTransporte_impl {

// The position in this array is the item index of cboModelo. AjustarModelo, LimparCabecalho and
// edtChaveAcessoExit compare with or set index 5, which is "57", so inserting or reordering
// entries means changing those three as well.
const char* const ModelosChave[] = {"08", "8B", "09", "10", "11", "57"};
// Pairs of code and caption: the caption is shown and the code becomes the item's data, which
// SelecionarModeloNota searches and btnLancarClick reads. Order is free here because nothing
// addresses these items by position.
const char* const ModelosNotaEntrada[][2] = {{"00", "00 - Romaneio"},
                                      {"01", "01 - Nota Fiscal - Modelo 1"},
                                      {"02", "02 - Nota Fiscal ao Consumidor"},
                                      {"37", "37 - Cupom Fiscal"},
                                      {"55", "55 - Nota Fiscal Eletrônica"},
                                      {"59", "59 - Cupom Fiscal Eletrônico"},
                                      {"65", "65 - Nota Fiscal Consumidor Eletrônica"}};

// The literals carry accents, so they are decoded as UTF-8; reading them as Latin-1 would garble
// captions such as "Rodoviário".
QStringList Textos(std::initializer_list<const char*> Lista) {
    QStringList l;
    for (const char* t : Lista) l << QString::fromUtf8(t);
    return l;
}

// Builds a combo that shows the whole text but stores just its leading code in the field. Texts
// and values are matched by position, so both lists come from the same loop order.
TztDbValueCombobox* Lista(QWidget* Pai, const char* Nome, TDataSource& Fonte, const char* Campo,
                          std::initializer_list<const char*> Itens) {
    auto* c = new TztDbValueCombobox(Pai, QString::fromLatin1(Nome));
    c->SetStyle(csDropDownList);
    QStringList valores;
    const QStringList itens = Textos(Itens);
    // The code is what stands before the first space, colon or hyphen: "00 - Documento regular"
    // gives "00", "0- Emitente" gives "0" and "01: Rodoviário" gives "01". A new item must
    // therefore start with its code, followed by one of these three characters.
    for (const QString& t : itens) valores << t.section(QRegularExpression(QStringLiteral("[ :-]")), 0, 0);
    c->SetItems(itens);
    c->SetValues(valores);
    c->SetDataSource(&Fonte);
    c->SetDataField(QString::fromLatin1(Campo));
    return c;
}

// Drops punctuation and spaces, so "12.345-6" becomes "123456". Text without a digit gives an
// empty string, which the callers treat as nothing typed.
QString ApenasDigitos(const QString& Texto) {
    QString d;
    for (QChar c : Texto)
        if (c.isDigit()) d += c;
    return d;
}

QString EmBreve() { return QStringLiteral("Disponível em uma próxima versão."); }

}  // namespace fmLanConhecimentosTransporte_impl

using namespace fmLanConhecimentosTransporte_impl;

// One set of hooks shared by every instance of the form, created at the first call. A hook may be
// unset, so AbrirNotaClick and spdFindNotaClick test theirs before calling it.
TfrmLanConhecimentosTransporte::TServicos& TfrmLanConhecimentosTransporte::Servicos() {
    static TServicos s;
    return s;
}

TfrmLanConhecimentosTransporte::TfrmLanConhecimentosTransporte(QWidget* Owner) : TfrmCadDataSet(Owner) {
    CriarComponentes();
}

TfrmLanConhecimentosTransporte::~TfrmLanConhecimentosTransporte() {
    // The data sets belong to FConhecimento, which the form owns. The sources let go of them here,
    // while the destructor's body still runs and before members and base classes are torn down.
    DSItens.SetDataSet(nullptr);
    DSContasPagar.SetDataSet(nullptr);
    DSDados.SetDataSet(nullptr);
}

// Builds the widgets first and connects the events last. The order matters: adding the first item
// to an empty combo already changes its index, and AjustarModelo would then touch cboTipo and
// edtChaveAcesso before PaginaGeral has created them.
void TfrmLanConhecimentosTransporte::CriarComponentes() {
    setObjectName(QStringLiteral("frmLanConhecimentosTransporte"));
    SetCaption(QStringLiteral("Lançamento de Conhecimento de Transporte"));
    resize(900, 640);
    SetChavePrograma(QStringLiteral("LAN_CONHE_TRANS"));
    tbLocalizar->hide();

    auto* corpo = new QWidget(this);
    corpo->setObjectName(QStringLiteral("pnlCorpo"));
    auto* chave = new QGroupBox(corpo);
    auto* g = new QGridLayout(chave);
    cboModelo = new QComboBox(chave);
    cboModelo->setObjectName(QStringLiteral("cboModelo"));
    for (const char* m : ModelosChave)
        cboModelo->addItem(QLatin1String(m) + QStringLiteral(" - ") +
                           TConhecimentosTransporte::DescricaoModelo(QLatin1String(m)));
    edtCodTransp1 = new TztEdit(chave, QStringLiteral("edtCodTransp1"));
    edtCodTransp1->SetOptions(foNumeric);
    edtCodTransp1->SetMaxLength(5);
    edtCodTransp1->setMaximumWidth(70);
    spdFindTransp1 = uCamposEstoque::BotaoPesquisa(chave, "spdFindTransp1", "Clique aqui para pesquisar os Fornecedores.");
    edtNomeTransp1 = uCamposEstoque::SoLeitura(chave, "edtNomeTransp1");
    edtDocumento = new TztEdit(chave, QStringLiteral("edtDocumento"));
    edtDocumento->SetOptions(foNumeric);
    edtDocumento->setToolTip(QStringLiteral("Número do documento "));
    spdFind = uCamposEstoque::BotaoPesquisa(chave, "spdFind", "Clique aqui para pesquisar os Conhecimentos de Transporte.");
    // The buddy makes the letter after "&" work: Alt+M, for instance, moves the focus to
    // cboModelo, since a label cannot take it itself.
    const auto rotulo = [](QWidget* Pai, const char* Texto, QWidget* Companheiro) {
        auto* l = new QLabel(QString::fromUtf8(Texto), Pai);
        l->setBuddy(Companheiro);
        return l;
    };
    const auto comBotao = [](QWidget* Edit, QToolButton* Botao) {
        auto* l = new QHBoxLayout;
        l->addWidget(Edit);
        l->addWidget(Botao);
        return l;
    };
    g->addWidget(rotulo(chave, "&Modelo", cboModelo), 0, 0);
    g->addWidget(rotulo(chave, "Cód. &Transp", edtCodTransp1), 0, 1);
    g->addWidget(rotulo(chave, "Razão Social:", edtNomeTransp1), 0, 3);
    g->addWidget(rotulo(chave, "&No. Documento", edtDocumento), 0, 4);
    g->addWidget(cboModelo, 1, 0);
    g->addLayout(comBotao(edtCodTransp1, spdFindTransp1), 1, 1);
    g->addWidget(edtNomeTransp1, 1, 2, 1, 2);
    g->addLayout(comBotao(edtDocumento, spdFind), 1, 4);
    g->setColumnStretch(3, 1);

    PageControl1 = new QTabWidget(corpo);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Geral has to stay the first tab, as FormCreate and the exit of edtVrTotal go to it by index
    // 0. The page functions also fill member pointers that the connections below use, such as
    // edtVrTotal and btnLancar.
    PageControl1->addTab(PaginaGeral(), QStringLiteral("Geral"));
    PageControl1->addTab(PaginaNotas(), QStringLiteral("Notas Fiscais"));
    PageControl1->addTab(PaginaContasPagar(), QStringLiteral("Contas à Pagar"));
    PageControl1->addTab(PaginaFechamento(), QStringLiteral("Fechamento"));

    auto* v = new QVBoxLayout(corpo);
    v->addWidget(chave);
    v->addWidget(PageControl1, 1);
    AdicionarAoCorpo(corpo);

    // The bill's texts are kept in upper case, as the fiscal books print them.
    for (const char* nome : {"edtSerie", "edtSubSerie", "edtCST", "edtChaveAcesso", "mmoObservacoes", "VEICULO_MARCA",
                             "VEICULO_PLACA", "VEICULO_LOCAL", "VEICULO_UF", "RESPONSAVEL_SEGURO",
                             "NUMERO_APOLICE_SEGURO", "NUMERO_AVERBACAO_SEGURO", "NATUREZA_CARGA"})
        if (QWidget* w = findChild<QWidget*>(QLatin1String(nome)))
            InstalarFiltro(w, &TfrmToolBarForm::ObservacaoKeyPress);

    // Runs the header from model to carrier to document number and then into the pages, passing
    // over the search buttons and the carrier's name.
    setTabOrder(cboModelo, edtCodTransp1);
    setTabOrder(edtCodTransp1, edtDocumento);
    setTabOrder(edtDocumento, PageControl1);

    Ligar(edtCodTransp1, &TztCustomEdit::Exit, this, &TfrmLanConhecimentosTransporte::edtCodTransp1Exit);
    Ligar(edtDocumento, &TztCustomEdit::Exit, this, &TfrmLanConhecimentosTransporte::edtDocumentoExit);
    Ligar(edtChaveAcesso, &TztCustomEdit::Exit, this, &TfrmLanConhecimentosTransporte::edtChaveAcessoExit);
    Ligar(edtCodFornNota, &TztCustomEdit::Exit, this, &TfrmLanConhecimentosTransporte::edtCodFornNotaExit);
    // The total is the last field of the last page. Leaving it brings the user back to the first
    // page, at the carrier's code; the page is switched first because a widget on a hidden tab
    // cannot show the focus.
    Ligar(edtVrTotal, &TztCustomEdit::Exit, this, [this] {
        PageControl1->setCurrentIndex(0);
        edtCodTransp2->setFocus();
    });
    // The signal comes just when the index really changes. Code that sets the index and needs the
    // limits adjusted in any case calls AjustarModelo itself.
    Ligar(cboModelo, &QComboBox::currentIndexChanged, this, &TfrmLanConhecimentosTransporte::AjustarModelo);
    Ligar(cboModeloNota, &QComboBox::currentIndexChanged, this, [this] {
        AjustarModelo();
        AjustarFormatoNota();
    });
    Ligar(btnLancar, &QPushButton::clicked, this, &TfrmLanConhecimentosTransporte::btnLancarClick);
    // While the note number has the focus, Enter links the note.
    Ligar(edtNumNota, &TztCustomEdit::Enter, this, [this] { btnLancar->SetDefault(true); });
    // Takes the default role back, so that Enter in any other field does not link a note by
    // accident. FormKeyDown relies on this pair of handlers when it tests btnLancar->Default().
    Ligar(edtNumNota, &TztCustomEdit::Exit, this, [this] { btnLancar->SetDefault(false); });
    Ligar(btnCalcular, &QPushButton::clicked, this, &TfrmLanConhecimentosTransporte::btnCalcularClick);
    Ligar(spdFind, &QToolButton::clicked, this, &TfrmLanConhecimentosTransporte::spdFindClick);
    Ligar(spdFindTransp1, &QToolButton::clicked, this, &TfrmLanConhecimentosTransporte::spdFindTransp1Click);
    Ligar(spdFindTransp2, &QToolButton::clicked, this, &TfrmLanConhecimentosTransporte::spdFindTransp2Click);
    Ligar(spdFindCFOP, &QToolButton::clicked, this, &TfrmLanConhecimentosTransporte::spdFindCFOPClick);
    Ligar(spdFindNota, &QToolButton::clicked, this, &TfrmLanConhecimentosTransporte::spdFindNotaClick);
    Ligar(spdFindFornNota, &QToolButton::clicked, this, &TfrmLanConhecimentosTransporte::spdFindFornNotaClick);
    Ligar(dbgItens, &QAbstractItemView::doubleClicked, this, &TfrmLanConhecimentosTransporte::AbrirNotaClick);
}

QWidget* TfrmLanConhecimentosTransporte::PaginaGeral() {
    auto* p = new QWidget;
    auto* transp = new QGroupBox(QStringLiteral("TRANSPORTADORA"), p);
    auto* t = new QGridLayout(transp);
    edtCodTransp2 = uCamposEstoque::CampoDB(transp, "edtCodTransp2", DSDados, "TRANSPORTADORA_ID", false);
    edtCodTransp2->setToolTip(QStringLiteral("Codigo da transportadora"));
    edtCodTransp2->setMaximumWidth(70);
    spdFindTransp2 = uCamposEstoque::BotaoPesquisa(transp, "spdFindTransp2", "Clique aqui para pesquisar os Fornecedores.");
    auto* codigo = new QHBoxLayout;
    codigo->addWidget(edtCodTransp2);
    codigo->addWidget(spdFindTransp2);
    t->addWidget(new QLabel(QStringLiteral("Código:"), transp), 0, 0);
    t->addLayout(codigo, 0, 1);
    // Grid position of each field: the label goes to Coluna and the edit to the column after it,
    // spanning Largura columns. Razão Social, with column 2 and width 3, has its label in column 2
    // and its edit over columns 3 to 5.
    const struct {
        const char* Rotulo;
        const char* Campo;
        int Linha, Coluna, Largura;
    } dados[] = {{"Razão Social:", "ARAZAOSOCIAL", 0, 2, 3}, {"Fantasia:", "AFANTASIA", 1, 0, 1},
                 {"CPF/CNPJ:", "ACGC", 1, 2, 1},             {"RG/IE:", "ACGF", 1, 4, 1},
                 {"Endereço:", "AENDERECO", 2, 0, 3},        {"Nº:", "NNUMERO", 2, 4, 1},
                 {"Bairro:", "ABAIRRO", 3, 0, 1},            {"Cidade:", "ACIDADE", 3, 2, 1},
                 {"UF:", "AUF", 3, 4, 1},                    {"CEP:", "ACEP", 4, 0, 1},
                 {"Cód Municipio:", "COD_MUNICIPIO", 4, 2, 1}, {"Fone:", "AFONE", 4, 4, 1}};
    for (const auto& d : dados) {
        // The field name also serves as the widget's name, so one table entry describes both.
        TDBEdit* e = uCamposEstoque::CampoDB(transp, d.Campo, DSDados, d.Campo, true);
        t->addWidget(new QLabel(QString::fromUtf8(d.Rotulo), transp), d.Linha, d.Coluna);
        t->addWidget(e, d.Linha, d.Coluna + 1, 1, d.Largura);
    }
    auto* obs = new TDBMemo(transp, QStringLiteral("mmoObservacoes"));
    obs->SetDataSource(&DSDados);
    obs->SetDataField(QStringLiteral("OBSERVACOES"));
    obs->setMaximumHeight(50);
    t->addWidget(new QLabel(QStringLiteral("Observação:"), transp), 5, 0);
    t->addWidget(obs, 5, 1, 1, 5);
    t->setColumnStretch(3, 1);

    auto* geral = new QGroupBox(QStringLiteral("GERAL"), p);
    auto* g = new QGridLayout(geral);
    cboSituacao = Lista(geral, "cboSituacao", DSDados, "SITUACAO",
                        {"00 - Documento regular", "01 - Escrituração extemporânea de documento regular",
                         "02 - Documento cancelado", "03 - Escrituração extemporânea de documento cancelado",
                         "04 - NF-e ou CT-e - denegado", "05 - NF-e ou CT-e - Numeração inutilizada",
                         "06 - Documento Fiscal Complementar",
                         "07 - Escrituração extemporânea de documento complementar",
                         "08 - Documento Fiscal emitido com base em Regime Especial ou Norma Específica"});
    cboTipo = Lista(geral, "cboTipo", DSDados, "TIPO",
                    {"0 - Normal", "1 - Complemento de Valores", "2 - Anulação de Valores", "3 - Substituto"});
    cboFrete = Lista(geral, "cboFrete", DSDados, "FRETE",
                     {"0- Emitente", "1- Destinatário/remetente", "2- Terceiros", "9- Sem cobrança de frete"});
    cboTipoServico = Lista(geral, "cboTipoServico", DSDados, "TIPO_SERVICO",
                           {"0 - Normal", "1 - Subcontratação", "2 - Redespacho", "3 - Redespacho Intermediário"});
    cboModal = Lista(geral, "cboModal", DSDados, "MODAL",
                     {"01: Rodoviário", "02: Aéreo", "03: Aquaviário", "04: Ferroviário", "05: Dutoviário",
                      "06: Multimodal"});
    edtChaveAcesso = uCamposEstoque::CampoDB(geral, "edtChaveAcesso", DSDados, "CHAVE_ACESSO", false);
    edtCFOP = uCamposEstoque::CampoDB(geral, "edtCFOP", DSDados, "CFOP", false);
    edtCFOP->setMaximumWidth(70);
    spdFindCFOP = uCamposEstoque::BotaoPesquisa(geral, "spdFindCFOP", "Clique aqui para pesquisar os CFOPs.");
    auto* cfop = new QHBoxLayout;
    cfop->addWidget(edtCFOP);
    cfop->addWidget(spdFindCFOP);
    cfop->addWidget(uCamposEstoque::CampoDB(geral, "edtDescCFOP", DSDados, "DESC_CFOP", true), 1);
    // Places a label at column C and its control from C + 1 over Largura columns. With C = 0 and
    // width 3 the control covers columns 1 to 3, so the next pair on that row starts at 4.
    const auto linha = [g, geral](int L, int C, const char* Rotulo, QWidget* W, int Largura = 1) {
        auto* l = new QLabel(QString::fromUtf8(Rotulo), geral);
        l->setBuddy(W);
        g->addWidget(l, L, C);
        g->addWidget(W, L, C + 1, 1, Largura);
    };
    linha(0, 0, "Situação", cboSituacao, 3);
    linha(0, 4, "Série", uCamposEstoque::CampoDB(geral, "edtSerie", DSDados, "SERIE", false));
    linha(0, 6, "Sub Série", uCamposEstoque::CampoDB(geral, "edtSubSerie", DSDados, "SUB_SERIE", false));
    linha(1, 0, "Chave de Acesso:", edtChaveAcesso, 3);
    linha(1, 4, "Tipo de CT-e", cboTipo, 3);
    linha(2, 0, "Frete: Por conta do...", cboFrete, 3);
    linha(2, 4, "Tipo de Serviço", cboTipoServico, 3);
    linha(3, 0, "Modalidade:", cboModal, 3);
    TDBEdit* prestacao = uCamposEstoque::CampoDB(geral, "edtDtPrestServico", DSDados, "DT_PREST_SERVICO", false);
    TDBEdit* emissao = uCamposEstoque::CampoDB(geral, "edtDtEmissao", DSDados, "DT_EMISSAO", false);
    for (TDBEdit* e : {prestacao, emissao}) e->setMinimumWidth(130);
    linha(3, 4, "Data Prest. Serviço", prestacao);
    linha(3, 6, "Data Emissão", emissao);
    g->addWidget(new QLabel(QStringLiteral("CFOP"), geral), 4, 0);
    g->addLayout(cfop, 4, 1, 1, 5);
    linha(4, 6, "CST", uCamposEstoque::CampoDB(geral, "edtCST", DSDados, "CST", false));

    auto* v = new QVBoxLayout(p);
    v->addWidget(transp);
    v->addWidget(geral);
    v->addStretch(1);
    return p;
}

QWidget* TfrmLanConhecimentosTransporte::PaginaNotas() {
    auto* p = new QWidget;
    auto* merc = new QGroupBox(p);
    auto* m = new QGridLayout(merc);
    const struct {
        const char* Rotulo;
        const char* Campo;
    } campos[] = {{"Peso:", "PESO_MERCADORIA"},         {"Peso Aferido:", "PESO_AFERIDO_MERCADORIA"},
                  {"M3:", "CUBAGEM_MERCADORIA"},        {"Volumes:", "QUANT_VOLUMES_MERCADORIA"},
                  {"Vr. Mercadoria:", "VR_MERCADORIA"}, {"Data Agend.:", "DT_AGENDAMENTO"}};
    // Running grid column. Label and edit share a column, so c advances once per field, and once
    // more for the button after VR_MERCADORIA: that field stands in column 4, btnCalcular in 5 and
    // DT_AGENDAMENTO in 6.
    int c = 0;
    for (const auto& d : campos) {
        m->addWidget(new QLabel(QString::fromUtf8(d.Rotulo), merc), 0, c);
        m->addWidget(uCamposEstoque::CampoDB(merc, d.Campo, DSDados, d.Campo, false), 1, c++);
        if (QLatin1String(d.Campo) == QLatin1String("VR_MERCADORIA")) {
            btnCalcular = new TztButton(merc);
            btnCalcular->setObjectName(QStringLiteral("btnCalcular"));
            btnCalcular->SetCaption(QStringLiteral("Calcular"));
            m->addWidget(btnCalcular, 1, c++);
        }
    }

    auto* nota = new QGroupBox(p);
    auto* n = new QGridLayout(nota);
    // These note inputs are not bound to any record. They hold one note's key until btnLancarClick
    // passes it to LancarNota, and LimparNota then resets them for the next one.
    edtCodFornNota = new TztEdit(nota, QStringLiteral("edtCodFornNota"));
    edtCodFornNota->SetOptions(foNumeric);
    edtCodFornNota->SetMaxLength(5);
    edtCodFornNota->setMaximumWidth(70);
    spdFindFornNota = uCamposEstoque::BotaoPesquisa(nota, "spdFindFornNota", "Clique aqui para pesquisar os Fornecedores.");
    edtNomeFornNota = uCamposEstoque::SoLeitura(nota, "edtNomeFornNota");
    edtNumNota = new TztEdit(nota, QStringLiteral("edtNumNota"));
    edtNumNota->SetOptions(foNumeric);
    spdFindNota = uCamposEstoque::BotaoPesquisa(nota, "spdFindNota", "Clique aqui para pesquisar as Notas Fiscais de Entrada.");
    cboModeloNota = new QComboBox(nota);
    cboModeloNota->setObjectName(QStringLiteral("cboModeloNota"));
    // The two-character code travels as item data, which lets the caption change without touching
    // the comparisons with "55", "65" or "37".
    for (const auto& mn : ModelosNotaEntrada) cboModeloNota->addItem(QString::fromUtf8(mn[1]), QLatin1String(mn[0]));
    edtSerieNota = new TztEdit(nota, QStringLiteral("edtSerieNota"));
    edtSerieNota->setMaximumWidth(50);
    btnLancar = new TztButton(nota);
    btnLancar->setObjectName(QStringLiteral("btnLancar"));
    btnLancar->SetCaption(QStringLiteral("Lançar"));
    const auto rot = [nota](const char* T, QWidget* W) {
        auto* l = new QLabel(QString::fromUtf8(T), nota);
        l->setBuddy(W);
        return l;
    };
    n->addWidget(rot("&Fornecedor", edtCodFornNota), 0, 0);
    n->addWidget(rot("Nota No.:", edtNumNota), 0, 3);
    n->addWidget(rot("Modelo:", cboModeloNota), 0, 4);
    n->addWidget(rot("Série:", edtSerieNota), 0, 5);
    auto* forn = new QHBoxLayout;
    forn->addWidget(edtCodFornNota);
    forn->addWidget(spdFindFornNota);
    n->addLayout(forn, 1, 0);
    n->addWidget(edtNomeFornNota, 1, 1, 1, 2);
    auto* num = new QHBoxLayout;
    num->addWidget(edtNumNota);
    num->addWidget(spdFindNota);
    n->addLayout(num, 1, 3);
    n->addWidget(cboModeloNota, 1, 4);
    n->addWidget(edtSerieNota, 1, 5);
    n->addWidget(btnLancar, 1, 6);
    n->setColumnStretch(2, 1);

    dbgItens = new TztDBGrid(p, QStringLiteral("dbgItens"));
    dbgItens->SetDataSource(&DSItens);
    // No editing option is given: the grid lists the notes already linked, selecting whole rows,
    // and notes are added through the inputs above it.
    dbgItens->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines | dgRowSelect);
    dbgItens->setToolTip(QStringLiteral("Informe as Notas Fiscais que pertecem ao conhecimento de transporte. Obs.: "
                                        "A Nota Fiscal precisa ter sido cadastrada antes."));
    const struct {
        const char* Campo;
        const char* Titulo;
        int Largura;
    } colunas[] = {{"DOCUMENTO", "No. Nota Fiscal", 100}, {"SERIE", "Série", 50},
                   {"DESC_MODELO", "Modelo", 170},        {"ACODFORNECEDOR", "Cód. Forn.", 70},
                   {"ANOMECLIENTE", "Nome Fornecedor", 220}, {"DVENDA", "Data", 110},
                   {"VALOR_CONTABIL", "Vr. Contábil", 100}};
    for (const auto& col : colunas) {
        TColumn& coluna = dbgItens->Columns().Add(QString::fromLatin1(col.Campo), QString::fromUtf8(col.Titulo));
        coluna.SetWidth(col.Largura);
        coluna.SetReadOnly(true);
    }
    // The menu is built at each request, so Abrir is enabled according to the notes linked at that
    // moment. FConhecimento does not exist yet when this page is built; the lambda reads it later,
    // when the user asks for the menu.
    dbgItens->setContextMenuPolicy(Qt::CustomContextMenu);
    Ligar(dbgItens, &QWidget::customContextMenuRequested, this, [this](const QPoint& Pos) {
        QMenu menu(dbgItens);
        QAction* abrir = menu.addAction(QStringLiteral("Abrir"));
        menu.setDefaultAction(abrir);
        abrir->setEnabled(!FConhecimento->GetItens().IsEmpty());
        // The position arrives in viewport coordinates, hence the mapping through the viewport
        // rather than the grid. exec gives null when the menu is dismissed, which never equals
        // abrir, so nothing opens then.
        if (menu.exec(dbgItens->viewport()->mapToGlobal(Pos)) == abrir) AbrirNotaClick();
    });

    auto* v = new QVBoxLayout(p);
    v->addWidget(merc);
    v->addWidget(nota);
    v->addWidget(dbgItens, 1);
    return p;
}

QWidget* TfrmLanConhecimentosTransporte::PaginaContasPagar() {
    auto* p = new QWidget;
    auto* v = new QVBoxLayout(p);
    v->addWidget(new QLabel(QStringLiteral("Contas à pagar"), p));
    dbgContasPagar = new TztDBGrid(p, QStringLiteral("dbgContasPagar"));
    dbgContasPagar->SetDataSource(&DSContasPagar);
    // Unlike the notes grid, this one has dgEditing, so the titles can be changed in place. Such
    // changes reach the total through DSContasPagar.OnDataChange.
    dbgContasPagar->SetOptions(dgEditing | dgTitles | dgColumnResize | dgColLines | dgRowLines);
    const struct {
        const char* Campo;
        const char* Titulo;
        int Largura;
    } colunas[] = {{"DOCUMENTO", "Documento", 100},    {"DESDOBRAMENTO", "Desd.", 45},
                   {"BANCO", "Banco", 50},             {"AGENCIA", "Agência", 60},
                   {"CONTA_NO", "No. Conta", 80},      {"CHEQUE_NO", "No. Cheque", 80},
                   {"DATA_EMISSAO", "Data Emissão", 90}, {"DATA_VENCTO", "Data Vencto", 90},
                   {"VALOR_NOMINAL", "Vr. Nominal", 90}, {"OBSERVACAO", "Observação", 160},
                   {"PRIORIDADE", "Prioridade", 70},   {"SITUACAO", "Situação", 70},
                   {"CATEGORIA_ID", "Categoria", 70},  {"TIPO_DOC", "Tipo Documento", 90}};
    for (const auto& col : colunas) {
        TColumn& coluna =
            dbgContasPagar->Columns().Add(QString::fromLatin1(col.Campo), QString::fromUtf8(col.Titulo));
        coluna.SetWidth(col.Largura);
    }
    // The lists are attached by column position, counted from 0 in the table above: 10 is
    // PRIORIDADE and 13 is TIPO_DOC. Inserting or moving a column before them requires new numbers
    // here.
    dbgContasPagar->Columns()[10].SetPickList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    dbgContasPagar->Columns()[13].SetPickList(
        {QStringLiteral("B"), QStringLiteral("D"), QStringLiteral("C"), QStringLiteral("P"), QStringLiteral("X")});
    v->addWidget(dbgContasPagar, 1);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    rodape->addWidget(new QLabel(QStringLiteral("Total:"), p));
    lblTotalTitulos = new QLabel(p);
    lblTotalTitulos->setObjectName(QStringLiteral("lblTotalTitulos"));
    lblTotalTitulos->setMinimumWidth(100);
    lblTotalTitulos->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rodape->addWidget(lblTotalTitulos);
    v->addLayout(rodape);
    return p;
}

QWidget* TfrmLanConhecimentosTransporte::PaginaFechamento() {
    auto* p = new QWidget;
    struct TCampo {
        const char* Rotulo;
        const char* Campo;
    };
    // Lays out one titled box with Colunas pairs of label and edit per row, in the order given. It
    // is shared by the three groups of this page.
    const auto grupo = [this, p](const char* Titulo, std::initializer_list<TCampo> Campos, int Colunas) {
        auto* box = new QGroupBox(QString::fromUtf8(Titulo), p);
        auto* g = new QGridLayout(box);
        int i = 0;
        for (const TCampo& c : Campos) {
            // The field name doubles as the widget's name. CriarComponentes looks up
            // VEICULO_PLACA, NATUREZA_CARGA and others by it to install the upper-case filter, and
            // silently passes over a name it does not find.
            TDBEdit* e = uCamposEstoque::CampoDB(box, c.Campo, DSDados, c.Campo, false);
            // Keeps the total's edit, because CriarComponentes connects its exit to the return to
            // the first page. Without a VR_TOTAL entry in a group the pointer would not be set.
            if (QLatin1String(c.Campo) == QLatin1String("VR_TOTAL")) edtVrTotal = e;
            auto* l = new QLabel(QString::fromUtf8(c.Rotulo), box);
            l->setBuddy(e);
            // A pair takes two grid columns, hence the factor 2. In the freight group, with 4
            // pairs per row, Vr. Adm has i = 5: row 5 / 4 = 1, label in column (5 % 4) * 2 = 2,
            // edit in column 3.
            g->addWidget(l, i / Colunas, (i % Colunas) * 2);
            g->addWidget(e, i / Colunas, (i % Colunas) * 2 + 1);
            ++i;
        }
        return box;
    };
    auto* v = new QVBoxLayout(p);
    auto* h = new QHBoxLayout;
    h->addWidget(grupo("VEÍCULO", {{"Marca:", "VEICULO_MARCA"}, {"Placa:", "VEICULO_PLACA"},
                                  {"Local:", "VEICULO_LOCAL"}, {"UF:", "VEICULO_UF"}}, 2));
    h->addWidget(grupo("SEGURO", {{"Responsável:", "RESPONSAVEL_SEGURO"}, {"Nº Apólice:", "NUMERO_APOLICE_SEGURO"},
                                 {"Nº Averbação:", "NUMERO_AVERBACAO_SEGURO"}, {"Natureza Carga:", "NATUREZA_CARGA"}},
                       2));
    v->addLayout(h);
    v->addWidget(grupo("COMPOSIÇÃO DO FRETE",
                       {{"Peso:", "PESO_FRETE"},           {"Vr. Frete:", "VR_FRETE"},
                        {"Vr. Pedágio:", "VR_PEDAGIO"},    {"Vr. Gris:", "VR_GRIS"},
                        {"Vr. Despacho:", "VR_DESPACHO"},  {"Vr. Adm:", "VR_ADM"},
                        {"Vr. Tas:", "VR_TAS"},            {"Vr. Dce:", "VR_DCE"},
                        {"Vr. Outros:", "VR_OUTROS"},      {"Vr. SubTotal:", "VR_SUBTOTAL"},
                        {"Vr. Base Calc.:", "VR_BASE_CALCULO"}, {"Aliquota ICMS:", "ALIQUOTA_ICMS"},
                        {"Vr. ICMS:", "VR_ICMS"},          {"Vr. Total:", "VR_TOTAL"}},
                       4));
    v->addStretch(1);
    return p;
}

void TfrmLanConhecimentosTransporte::FormCreate() {
    // Uses the session's database context when the form has a session and the shared one
    // otherwise. The temporary objects that look for duplicates choose theirs the same way, so
    // they query through the same context as the bill.
    FConhecimento = new TConhecimentosTransporte(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FConhecimento);
    // Key -1 stands for no bill: it leaves the form without a loaded record, and Excluir and
    // Cancelar use the same call to go back to that state. It comes before the sources are
    // attached and before the inherited FormCreate.
    FConhecimento->FindByKey(-1);
    DSDados.SetDataSet(&FConhecimento->GetDataSet());
    DSItens.SetDataSet(&FConhecimento->GetItens());
    DSContasPagar.SetDataSet(&FConhecimento->GetContasPagar());
    TfrmCadDataSet::FormCreate();
    PageControl1->setCurrentIndex(0);
    QPixmap imagem;
    CarregarImagemDaBarra(24, imagem);
    for (QToolButton* b : {spdFind, spdFindTransp1, spdFindTransp2, spdFindCFOP, spdFindNota, spdFindFornNota})
        b->setIcon(imagem);
    // Refreshes the total whenever the titles' source reports a change, whether from a typed
    // value, another row or another bill being loaded. The first value is set by the direct call
    // below.
    DSContasPagar.OnDataChange = [this](QObject*, TField*) { AtualizarTotal(); };
    LimparCabecalho();
    AtualizarTotal();
    cboModelo->setFocus();
}

// The header is not bound to the record, so a new record would not empty it; it is cleared here on
// entering dsInsert. Changing to edit leaves the header alone, as it then identifies the loaded
// bill. The test for FConhecimento covers state changes before FormCreate has created it.
void TfrmLanConhecimentosTransporte::DSDadosStateChange() {
    TfrmCadDataSet::DSDadosStateChange();
    if (FConhecimento && FConhecimento->GetDataSet().State() == dsInsert) LimparCabecalho();
}

void TfrmLanConhecimentosTransporte::AtualizarTotal() {
    // Does nothing until both the label and the object exist. The mask keeps two decimals and
    // groups thousands, so 1234.5 is shown with both decimals and a separator after the 1, and
    // zero still shows its decimals.
    if (lblTotalTitulos && FConhecimento)
        lblTotalTitulos->setText(FormatCurr(QStringLiteral("###,##0.00"), FConhecimento->TotalTitulos()));
}

// Turns the combo's index into the model code, such as 5 into "57". No selection gives index -1
// and ends in the same error as an index past the end.
QString TfrmLanConhecimentosTransporte::ObterModelo(int Indice) {
    if (Indice < 0 || Indice >= int(std::size(ModelosChave)))
        throw uAppCore::EValidationError(QStringLiteral("Modelo não implementado: ObterModelo"));
    return QString::fromLatin1(ModelosChave[Indice]);
}

// Inverse of ObterModelo: selects the item for a model code, ignoring blanks around it, as in "57
// ". An unknown code raises an error and leaves the selection as it was.
void TfrmLanConhecimentosTransporte::CarregarModelo(const QString& Modelo) {
    for (int i = 0; i < int(std::size(ModelosChave)); ++i)
        if (Modelo.trimmed() == QLatin1String(ModelosChave[i])) {
            cboModelo->setCurrentIndex(i);
            // Called directly because setCurrentIndex sends no signal when the item was already
            // selected.
            AjustarModelo();
            return;
        }
    throw uAppCore::EValidationError(QStringLiteral("Modelo não implementado: CarregarModelo"));
}

// Model 57 numbers have up to 9 digits and those of the other models up to 6, the same sizes
// FormatarDocumento pads to. The CT-e type and the access key can be filled in for model 57 alone.
void TfrmLanConhecimentosTransporte::AjustarModelo() {
    const bool cte = cboModelo->currentIndex() == 5;
    cboTipo->setEnabled(cte);
    edtChaveAcesso->setEnabled(cte);
    edtDocumento->SetMaxLength(cte ? 9 : 6);
    edtDocumento->setMaximumWidth(cte ? 100 : 80);
}

// Gives the number in the form used for searching and storing: digits padded with zeros on the
// left to 9 places for model 57 and 6 for the others. "123" becomes "000000123" or "000123".
// Longer numbers are not cut, and blank or zero gives an empty string, which Gravar rejects.
QString TfrmLanConhecimentosTransporte::FormatarDocumento(const QString& Modelo, const QString& Numero) {
    const QString digitos = ApenasDigitos(Numero);
    if (digitos.isEmpty() || digitos.toLongLong() == 0) return QString();
    const int tamanho = Modelo == u"57" ? 9 : 6;
    return digitos.length() >= tamanho ? digitos : digitos.rightJustified(tamanho, u'0');
}

// Puts the header back to its starting state: model 57, no carrier and document "0", which the
// exit handler and FormatarDocumento read as not informed. It does not touch the record itself.
void TfrmLanConhecimentosTransporte::LimparCabecalho() {
    cboModelo->setCurrentIndex(5);
    AjustarModelo();
    edtCodTransp1->SetText(QString());
    edtNomeTransp1->SetText(QString());
    edtDocumento->SetText(QStringLiteral("0"));
    LimparNota();
}

void TfrmLanConhecimentosTransporte::LimparNota() {
    edtCodFornNota->SetText(QStringLiteral("0"));
    edtNomeFornNota->SetText(QString());
    // The model comes before the series and the number, so the length limits of model 55 are
    // already in force when those are written. Coming from model 37, the series limit would
    // otherwise still be 0.
    SelecionarModeloNota(QStringLiteral("55"));
    edtSerieNota->SetText(QStringLiteral("1"));
    edtNumNota->SetText(QStringLiteral("0"));
    // The field is visible just while the Notas Fiscais tab is open. LimparCabecalho also passes
    // through here, and without this test it would try to pull the focus to a page the user is not
    // looking at.
    if (edtCodFornNota->isVisible()) edtCodFornNota->setFocus();
}

// Selects the note's model by its code, not by its caption. findData gives -1 for a code outside
// ModelosNotaEntrada, which becomes an error instead of an empty selection.
void TfrmLanConhecimentosTransporte::SelecionarModeloNota(const QString& Modelo) {
    const int i = cboModeloNota->findData(Modelo.trimmed());
    if (i < 0) throw uAppCore::EValidationError(QStringLiteral("Erro: Modelo não implementado."));
    cboModeloNota->setCurrentIndex(i);
    // Needed even with the connected signal, since selecting the current model again emits nothing
    // and the limits must still be applied.
    AjustarFormatoNota();
}

// Fits number and series to the note's model: 9 and 3 characters for 55 and 65, 6 and 1 for the
// rest. Model 37 takes no series, so whatever was typed there is erased; callers should expect to
// lose it.
void TfrmLanConhecimentosTransporte::AjustarFormatoNota() {
    const QString m = cboModeloNota->currentData().toString();
    if (m == u"55" || m == u"65") {
        edtNumNota->SetMaxLength(9);
        edtSerieNota->SetMaxLength(3);
    } else if (m == u"37") {
        edtNumNota->SetMaxLength(6);
        edtSerieNota->SetMaxLength(0);
        edtSerieNota->SetText(QString());
    } else {
        edtNumNota->SetMaxLength(6);
        edtSerieNota->SetMaxLength(1);
    }
}

namespace {

// Looks up a supplier's name by code. An empty result means that the code does not exist or that
// its name is blank, and the callers treat both as not registered.
QString NomeFornecedor(int Codigo, bool SoTransportador) {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select arazaosocial from fornecedor where acodfornecedor = :c") +
                        (SoTransportador ? QStringLiteral(" and atipocadastro = 'T'") : QString()));
    q->ParamByName(QStringLiteral("c")).SetAsInteger(Codigo);
    q->Open();
    return q->IsEmpty() ? QString() : q->Fields()[0].AsString().trimmed();
}

}  // namespace

// Shows the carrier's name for the typed code; text that is no number converts to 0 and clears the
// name. In a new bill a valid code also goes into the record. In the other case the code is just
// part of the search key, so a loaded bill does not change carrier here.
void TfrmLanConhecimentosTransporte::edtCodTransp1Exit() {
    const int codigo = edtCodTransp1->Text().trimmed().toInt();
    const QString nome = codigo > 0 ? NomeFornecedor(codigo, false) : QString();
    edtNomeTransp1->SetText(nome);
    if (nome.isEmpty() || !FConhecimento->NovoConhecimento()) return;
    FConhecimento->SetTransportadoraID(codigo);
}

// Has two roles. In a new bill it validates and pads the number; otherwise it searches for the
// bill by model, carrier and number and loads it into FConhecimento.
void TfrmLanConhecimentosTransporte::edtDocumentoExit() {
    // During the exit event this is already the widget receiving the focus. Going back to the
    // carrier or the model means the key is still being corrected, so neither validation nor
    // search starts. Abrir has to respect this condition too.
    QWidget* foco = QApplication::focusWidget();
    if (foco == edtCodTransp1 || foco == cboModelo) return;
    const QString modelo = ObterModelo(cboModelo->currentIndex());
    const QString texto = ApenasDigitos(edtDocumento->Text());
    if (FConhecimento->NovoConhecimento()) {
        if (texto.isEmpty() || texto.toLongLong() == 0)
            throw uAppCore::EValidationError(QStringLiteral("Erro: Número do documento não informado."));
        if (texto.length() > 6 && texto.length() < 9)
            throw uAppCore::EValidationError(QStringLiteral(
                "Erro: O formato do número do documento deve ter entre 6 e 9 caracteres, verifique o modelo "
                "selecionado e tente novamente."));
        const QString numero = FormatarDocumento(modelo, texto);
        edtDocumento->SetText(numero);
        // Model 57 is checked by its access key instead, in edtChaveAcessoExit and again in
        // Gravar. For the other models, model, carrier and number together must be unique.
        if (modelo != u"57") {
            // A second object does the search because FindByDocumento loads what it finds; running
            // it on FConhecimento would replace the bill being typed. It lives on the stack
            // without an owner and ends with the block.
            TConhecimentosTransporte outro(nullptr, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
            if (outro.FindByDocumento(modelo, edtCodTransp1->Text().trimmed().toInt(), numero))
                throw uAppCore::EValidationError(QStringLiteral(
                    "Erro: Já existe um conhecimento de transporte cadastrado com esse mesmo número para essa "
                    "transportadora."));
        }
        // A new bill must not go on to the search below, which would load another record over it.
        return;
    }
    // With a cancellation in progress or no number given there is nothing to look for, so leaving
    // the field stays silent instead of reporting a missing record.
    if (FCancelando || texto.isEmpty() || texto.toLongLong() == 0) return;
    const QString numero = FormatarDocumento(modelo, texto);
    edtDocumento->SetText(numero);
    // On success the bound controls show the bill with no further work here. On failure the user
    // is warned and returned to the number.
    if (!FConhecimento->FindByDocumento(modelo, edtCodTransp1->Text().trimmed().toInt(), numero)) {
        MessageBox(QStringLiteral("Registro não encontrado. Verifique se informou o modelo, código da "
                                  "transportadora e número do documento corretamente"),
                   QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING);
        edtDocumento->setFocus();
    }
}

// Applies to model 57 alone, and an empty key is accepted at this point. After making sure that no
// other bill has the key, it uses the key to find the carrier.
void TfrmLanConhecimentosTransporte::edtChaveAcessoExit() {
    if (cboModelo->currentIndex() != 5) return;
    const QString chave = FConhecimento->GetChaveAcesso();
    if (chave.isEmpty()) return;
    TConhecimentosTransporte outro(nullptr, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    // A loaded bill's own key is no repetition.
    if (outro.FindByChaveAcesso(chave) &&
        outro.GetDataSet().FieldByName(QStringLiteral("ID")).AsInteger() !=
            FConhecimento->GetDataSet().FieldByName(QStringLiteral("ID")).AsInteger())
        throw uAppCore::EValidationError(QStringLiteral(
            "Erro: Já existe um conhecimento de transporte cadastrado com essa mesma chave de acesso"));
    LocalizarTransportadoraPelaChave();
}

// Fills in the carrier from the issuer's CNPJ contained in the access key. When the key is too
// short to reach it, or no carrier matches, the record keeps the carrier it had.
void TfrmLanConhecimentosTransporte::LocalizarTransportadoraPelaChave() {
    // The key starts with 2 digits for the state and 4 for year and month, so the 14 digits of the
    // CNPJ begin at index 6. In a full key of 44 digits these are the 7th to the 20th.
    const QString cnpj = FConhecimento->GetChaveAcesso().mid(6, 14).trimmed();
    if (cnpj.isEmpty()) return;
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    // The register may hold the CNPJ plain or with punctuation, so both are compared:
    // 12.345.678/0001-95 matches 12345678000195. Just carriers of the current company count, and
    // with several matches the lowest code is taken.
    q->GetSQL().SetText(QStringLiteral(
        "select acodfornecedor from fornecedor where acodempresa = :e and atipocadastro = 'T' and "
        "(acgc = :cnpj or replace(replace(replace(acgc, '.', ''), '/', ''), '-', '') = :cnpj) order by acodfornecedor"));
    q->ParamByName(QStringLiteral("e")).SetAsString(CodigoEmpresaAtual());
    q->ParamByName(QStringLiteral("cnpj")).SetAsString(cnpj);
    q->Open();
    if (q->IsEmpty()) return;
    FConhecimento->SetTransportadoraID(q->Fields()[0].AsInteger());
}

// Unlike the carrier's exit, an unknown code is reset to "0" and a notice takes the place of the
// name, so edtNomeFornNota does not always contain a supplier's name.
void TfrmLanConhecimentosTransporte::edtCodFornNotaExit() {
    const int codigo = edtCodFornNota->Text().trimmed().toInt();
    const QString nome = codigo > 0 ? NomeFornecedor(codigo, false) : QString();
    if (nome.isEmpty()) {
        edtCodFornNota->SetText(QStringLiteral("0"));
        edtNomeFornNota->SetText(QStringLiteral("FORNECEDOR NÃO CADASTRADO"));
        return;
    }
    edtNomeFornNota->SetText(nome);
}

void TfrmLanConhecimentosTransporte::btnLancarClick() {
    const QString modelo = cboModeloNota->currentData().toString();
    QString numero = ApenasDigitos(edtNumNota->Text());
    // Electronic notes are looked up with 9 digits, so "1234" becomes "000001234". For the other
    // models the digits go on as typed, without padding.
    if (modelo == u"55" || modelo == u"65") numero = numero.rightJustified(9, u'0');
    TDataSet& d = FConhecimento->GetDataSet();
    // A new bill that has not been posted may still count as empty, so an empty set is refused
    // just when it is not being edited or inserted either.
    if (d.IsEmpty() && !EmEdicao(d))
        throw uAppCore::EValidationError(QStringLiteral("Erro: Não existe nenhum registro carregado no momento."));
    FConhecimento->LancarNota(numero, edtSerieNota->Text().trimmed(), edtCodFornNota->Text().trimmed().toInt(),
                              modelo);
    // Reached when LancarNota raised no error; otherwise the inputs keep their contents and the
    // user can correct them.
    LimparNota();
}

void TfrmLanConhecimentosTransporte::btnCalcularClick() {
    // Replaces whatever was typed as the merchandise value with the sum of the linked notes. It
    // runs on request, so linking another note later leaves the value unchanged until the button
    // is pressed again.
    FConhecimento->SetVrMercadoria(FConhecimento->TotalNotas());
}

// Serves both the double click and the Abrir item of the menu. The note is opened by a hook that
// receives its NOTA_ID; while no hook is registered the user gets a notice instead.
void TfrmLanConhecimentosTransporte::AbrirNotaClick() {
    TClientDataSet& itens = FConhecimento->GetItens();
    if (!itens.Active() || itens.IsEmpty())
        throw uAppCore::ERecNotFoundError(QStringLiteral("Erro: Não existe nenhum registro carregado no momento."));
    if (!Servicos().AbrirNota) {
        MostrarInformacao(EmBreve());
        return;
    }
    Servicos().AbrirNota(itens.FieldByName(QStringLiteral("NOTA_ID")).AsInteger());
}

void TfrmLanConhecimentosTransporte::spdFindClick() {
    // Finding a bill replaces the one in the form, so the search does not open while there are
    // unsaved changes or an edit in progress.
    if (FConhecimento->TemAlteracoesPendentes() || EmEdicao(FConhecimento->GetDataSet())) return;
    IBundlePtr dados;
    if (!TfrmDlgPesquisaConhecimentoTransp::Pesquisar(dados)) return;
    edtDocumento->SetText(dados->GetString(QStringLiteral("num_documento")));
    edtCodTransp1->SetText(QString::number(dados->GetInteger(QStringLiteral("transportadora_id"))));
    // CarregarModelo has to come before edtDocumentoExit, which takes the model from the combo
    // both for the padding and for the search.
    CarregarModelo(dados->GetString(QStringLiteral("modelo")));
    // The dialog gives just the key. The two exit handlers do the rest, as if the user had typed
    // it: the first shows the carrier's name and the second loads the bill.
    edtCodTransp1Exit();
    edtDocumentoExit();
}

void TfrmLanConhecimentosTransporte::spdFindTransp1Click() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaForn::PesquisarComFiltro(dados, QStringLiteral("ExibirTransportadores=True;"), false)) return;
    edtCodTransp1->SetText(QString::number(dados->GetInteger(QStringLiteral("codigo"))));
    // Setting the text from code does not leave the field, so the handler is called directly to
    // show the name and, in a new bill, to store the code.
    edtCodTransp1Exit();
}

void TfrmLanConhecimentosTransporte::spdFindTransp2Click() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaForn::PesquisarComFiltro(dados, QStringLiteral("ExibirTransportadores=True;"), false)) return;
    // This button belongs to the bound field of the Geral page, so the choice goes straight into
    // the record and not through the header.
    FConhecimento->SetTransportadoraID(dados->GetInteger(QStringLiteral("codigo")));
}

void TfrmLanConhecimentosTransporte::spdFindCFOPClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCFOP::Pesquisar(dados)) return;
    TDataSet& d = FConhecimento->GetDataSet();
    // The bill may be just displayed at this point, so it is put into edit before the field is
    // written. An insert or edit already under way is left as it is.
    if (!EmEdicao(d)) d.Edit();
    // Stored as the fiscal books write it, without the dot.
    d.FieldByName(QStringLiteral("CFOP")).SetAsString(dados->GetString(QStringLiteral("codigo")).remove(u'.'));
}

void TfrmLanConhecimentosTransporte::spdFindNotaClick() {
    if (!Servicos().PesquisarNotaEntrada) {
        MostrarInformacao(EmBreve());
        return;
    }
    IBundlePtr dados;
    if (!Servicos().PesquisarNotaEntrada(dados)) return;
    edtCodFornNota->SetText(QString::number(dados->GetInteger(QStringLiteral("acodfornecedor"))));
    edtCodFornNotaExit();
    edtSerieNota->SetText(dados->GetString(QStringLiteral("serie")));
    // Selected after the series on purpose or not, the order has an effect: for model 37 the
    // format adjustment erases the series filled in just before.
    SelecionarModeloNota(dados->GetString(QStringLiteral("modelo")));
    edtNumNota->SetText(dados->GetString(QStringLiteral("documento")));
}

void TfrmLanConhecimentosTransporte::spdFindFornNotaClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaForn::Pesquisar(dados)) return;
    // The focus moves first, so the exit handler of the field being left has finished before code
    // and name are written. The name comes from the dialog; leaving the field later looks it up
    // again.
    edtCodFornNota->setFocus();
    edtCodFornNota->SetText(QString::number(dados->GetInteger(QStringLiteral("codigo"))));
    edtNomeFornNota->SetText(dados->GetString(QStringLiteral("nome")));
}

// Starts a new bill. The right is checked before anything changes, so a refused user keeps the
// bill on the screen.
void TfrmLanConhecimentosTransporte::Incluir() {
    ExigirDireitoDoPrograma(&TPermissoes::PodeIncluir);
    FConhecimento->Append();
    LimparCabecalho();
    edtCodTransp1->SetText(QStringLiteral("0"));
    // Searching would load another bill over the new one. The button comes back in Gravar, Excluir
    // or Cancelar.
    spdFind->setEnabled(false);
    if (cboModelo->isVisible()) cboModelo->setFocus();
}

// Saves in this order: right, number, repetition, freight confirmation, header into the record,
// post, apply and reload. Everything up to the confirmation can stop the save without having
// written to the record.
void TfrmLanConhecimentosTransporte::Gravar() {
    TDataSet& d = FConhecimento->GetDataSet();
    ExigirDireitoDeGravar();
    const QString modelo = ObterModelo(cboModelo->currentIndex());
    const QString numero = FormatarDocumento(modelo, edtDocumento->Text());
    if (numero.isEmpty()) throw uAppCore::EValidationError(QStringLiteral("Erro: Número do documento não informado."));
    const int atual = d.FieldByName(QStringLiteral("ID")).AsInteger();
    // The bill being saved is no repetition of itself.
    TConhecimentosTransporte outro(nullptr, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    // True when the search found a bill with another ID. A saved bill always finds itself by its
    // own key or number, and that must not prevent saving it again.
    const auto outroQueEste = [&outro, atual] {
        return !outro.IsEmpty() && outro.GetDataSet().FieldByName(QStringLiteral("ID")).AsInteger() != atual;
    };
    // Repeats the checks of the exit handlers, because model, carrier or key may have changed
    // since they ran. Here the carrier comes from the record, which is what will be stored, and
    // not from the header's code.
    if (modelo == u"57") {
        if (outro.FindByChaveAcesso(FConhecimento->GetChaveAcesso()) && outroQueEste())
            throw uAppCore::EValidationError(QStringLiteral(
                "Erro: Já existe um conhecimento de transporte cadastrado com essa mesma chave de acesso"));
    } else if (outro.FindByDocumento(modelo, FConhecimento->GetTransportadoraID(), numero) && outroQueEste()) {
        throw uAppCore::EValidationError(QStringLiteral(
            "Erro: Já existe um conhecimento de transporte cadastrado com esse mesmo número para essa "
            "transportadora."));
    }
    // Freight "1" is "Destinatário/remetente"; any other value brings up the question. No is the
    // default button, so a hasty Enter cancels the save and leaves the bill open as it was.
    if (FConhecimento->GetFrete() != u"1" &&
        MessageBox(QStringLiteral("Atenção! O tipo de frete escolhido não agrega o custo das mercadorias. Confirma?"),
                   QStringLiteral("Lançamento de Conhecimentos de Transporte"),
                   MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return;
    // The bill may have been posted or never changed, while the header values below can still
    // differ from it, so an edit is opened when none is active.
    if (!EmEdicao(d)) d.Edit();
    // Model and number are written when they differ from the record, so saving an unchanged bill
    // does not assign them again.
    if (FConhecimento->GetDocumento() != numero) FConhecimento->SetDocumento(numero);
    if (FConhecimento->GetModelo() != modelo) FConhecimento->SetModelo(modelo);
    d.Post();
    // When applying fails the method stops before the success message and the reload, which would
    // replace the data on the screen.
    if (!AplicarObjeto()) return;
    MostrarInformacao(QStringLiteral("Registro Gravado com Sucesso!"));
    // Read again after applying instead of using atual, which was taken before the save, since a
    // new bill's ID may not have been final then. The reload then shows the bill as stored.
    const int id = d.FieldByName(QStringLiteral("ID")).AsInteger();
    FConhecimento->FindByKey(id);
    edtDocumento->setEnabled(true);
    spdFind->setEnabled(true);
    edtDocumento->SetText(FConhecimento->GetDocumento());
    edtCodTransp1->SetText(VarToStr(FConhecimento->GetTransportadoraID()));
    edtCodTransp1Exit();
    edtDocumento->setFocus();
}

// After the confirmation the deletion is applied at once. If that fails the method returns early,
// leaving the header as it was and giving no success message.
void TfrmLanConhecimentosTransporte::Excluir() {
    ExigirDireitoDoPrograma(&TPermissoes::PodeExcluir);
    if (FConhecimento->GetDataSet().IsEmpty()) return;
    if (!Confirmar(QStringLiteral("Quer realmente excluir o registro?"), QStringLiteral("Excluir"))) return;
    FConhecimento->Delete();
    if (!AplicarObjeto()) return;
    edtDocumento->SetText(QString());
    edtDocumento->setEnabled(true);
    spdFind->setEnabled(true);
    // Leaves the form without a bill before the header is cleared, the same state in which it
    // opens.
    FConhecimento->FindByKey(-1);
    LimparCabecalho();
    MessageBox(QStringLiteral("Operação realizada com sucesso."), QStringLiteral("Excluir registro"),
               MB_OK | MB_ICONINFORMATION);
}

void TfrmLanConhecimentosTransporte::Cancelar() {
    // The flag stays up until the function ends, including the focus change in its last line, and
    // the scope guard lowers it even if a call below throws. A flag left up would block every
    // later search by number.
    FCancelando = true;
    const auto fim = qScopeGuard([this] { FCancelando = false; });
    // Open edits of the notes and titles are cancelled before the bill they belong to. Cancel
    // drops just the row being edited; changes already posted but not applied are dropped by
    // CancelarAtualizacoes below.
    for (TDataSet* d : {static_cast<TDataSet*>(&FConhecimento->GetItens()),
                        static_cast<TDataSet*>(&FConhecimento->GetContasPagar()), &FConhecimento->GetDataSet()})
        if (EmEdicao(*d)) d->Cancel();
    FConhecimento->CancelarAtualizacoes();
    FConhecimento->FindByKey(-1);
    edtDocumento->setEnabled(true);
    spdFind->setEnabled(true);
    LimparCabecalho();
    edtDocumento->setFocus();
}

// Opens the form on a given bill by filling in the header and running the same handlers as a user
// would. An unknown model raises an error when the form is already on the screen.
TfrmLanConhecimentosTransporte* TfrmLanConhecimentosTransporte::Abrir(const QString& Modelo, const QString& Documento,
                                                                      int TransportadoraID) {
    auto* f = TForm::Create<TfrmLanConhecimentosTransporte>();
    f->Show();
    f->CarregarModelo(Modelo);
    f->edtCodTransp1->SetText(QString::number(TransportadoraID));
    f->edtDocumento->SetText(Documento);
    f->edtCodTransp1Exit();
    f->AjustarModelo();
    // FormCreate leaves the focus on cboModelo, where edtDocumentoExit returns without searching.
    // Moving it to the number first is what lets the search below run.
    f->edtDocumento->setFocus();
    Guard([f] { f->edtDocumentoExit(); });
    f->edtCFOP->setFocus();
    return f;
}

void TfrmLanConhecimentosTransporte::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Shift == TShiftState() && Key == VK_F3) {
        QWidget* foco = QApplication::focusWidget();
        // The key is consumed before a search dialog opens. F3 goes no further even when the
        // focused field has no search of its own, because the return below applies to that case
        // too.
        Key = 0;
        if (foco == edtDocumento)
            Guard([this] { spdFindClick(); });
        else if (foco == edtCodTransp1)
            Guard([this] { spdFindTransp1Click(); });
        else if (foco == edtCodTransp2)
            Guard([this] { spdFindTransp2Click(); });
        else if (foco == edtNumNota)
            Guard([this] { spdFindNotaClick(); });
        else if (foco == edtCodFornNota)
            Guard([this] { spdFindFornNotaClick(); });
        else if (foco == edtCFOP)
            Guard([this] { spdFindCFOPClick(); });
        return;
    }
    // The default button takes Enter before the form turns it into Tab.
    if (Shift == TShiftState() && Key == VK_RETURN && btnLancar->Default() &&
        QApplication::focusWidget() == edtNumNota) {
        // Consumed here, so the inherited handler does not also move the focus after the note has
        // been linked.
        Key = 0;
        btnLancar->Click();
        return;
    }
    TfrmCadDataSet::FormKeyDown(Key, Shift);
}
