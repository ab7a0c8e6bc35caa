#include "fmConTitulos.h"

#include "fmDlgPropTitulo.h"
#include "uEditsData.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Guard.h>
#include <SysUtils.h>
#include <dmCategorias.h>
#include <dmConfig.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <dmImageLists.h>
#include <uAlteracaoTitulos.h>
#include <uAppCore.h>
#include <uGradeConsulta.h>
#include <uQD_Proc.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDialogs.h>
#include <ztHyperText.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <utility>

namespace fmConTitulos_impl {

QCheckBox* Caixa(QWidget* Pai, const char* Nome, const QString& Texto, bool Marcada) {
    auto* c = new QCheckBox(Texto, Pai);
    c->setObjectName(QString::fromLatin1(Nome));
    c->setChecked(Marcada);
    return c;
}

QComboBox* Combo(QWidget* Pai, const char* Nome, const QStringList& Itens) {
    auto* c = new QComboBox(Pai);
    c->setObjectName(QString::fromLatin1(Nome));
    c->addItems(Itens);
    return c;
}

TztEdit* EditTotal(QWidget* Pai, const char* Nome) {
    auto* e = new TztEdit(Pai, QString::fromLatin1(Nome));
    e->SetEditStyle(esCurrency);
    e->SetDecimalPlaces(2);
    e->SetDisplaySymbol(false);
    e->SetAlignment(taRightJustify);
    e->SetReadOnly(true);
    e->setFixedWidth(95);
    return e;
}

QToolButton* Botao(QWidget* Pai, const char* Nome, int Imagem, const QString& Dica = {}) {
    auto* b = new QToolButton(Pai);
    b->setObjectName(QString::fromLatin1(Nome));
    QPixmap figura;
    CarregarImagemDaBarra(Imagem, figura);
    b->setIcon(QIcon(figura));
    b->setToolTip(Dica);
    return b;
}

// Calls Acao at each paint of the widget it watches, before the paint.
class TAoPintar : public QObject {
public:
    TAoPintar(QWidget* Alvo, std::function<void()> Acao) : QObject(Alvo), FAcao(std::move(Acao)) {
        Alvo->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* Evento) override {
        if (Evento->type() == QEvent::Paint) FAcao();
        return false;
    }

private:
    std::function<void()> FAcao;
};

// "T"/"F" of a tick and back.
QString Tique(bool Marcado) { return Marcado ? QStringLiteral("T") : QStringLiteral("F"); }
bool Marcado(const QVariant& Valor) { return Valor.toString() == QLatin1String("T"); }

}  // namespace fmConTitulos_impl

using namespace fmConTitulos_impl;

const QString TfrmConTitulos::CodigosStatus = QStringLiteral("ABC");
const QString TfrmConTitulos::CodigosSituacao = QStringLiteral("OEVPC12D34567");
const QString TfrmConTitulos::CodigosTipoData = QStringLiteral("VPE");
const QString TfrmConTitulos::CodigosTipoDoc = QStringLiteral("CDTBPEVLOF01234HNX");

TfrmConTitulos::TfrmConTitulos(QWidget* Owner) : TfrmToolBarForm(Owner) {
    setObjectName(QStringLiteral("frmConTitulos"));
    SetCaption(QString::fromUtf8("Consulta de Títulos"));
    CriarComponentes();
}

TfrmConTitulos::~TfrmConTitulos() {
    // FormDestroy: the profiles closed, the categories freed.
    qryPerfis.Close();
    dsPerfis.SetDataSet(nullptr);
    if (dlcbCategoria) dlcbCategoria->SetListSource(nullptr);
}

void TfrmConTitulos::CriarComponentes() {
    for (QAction* a : MainToolBar->actions()) {
        QWidget* w = MainToolBar->widgetForAction(a);
        if (w && (w == tbIncluir || w == tbSalvar || w == tbExcluir || w == tbCancelar)) a->setVisible(false);
    }
    // The print button follows the result (see SeguirResultado).
    actImprimir->OnUpdate = [](TAction&) {};
    actImprimir->SetEnabled(false);
    ztQuery1.setObjectName(QStringLiteral("ztQuery1"));
    // A search of every title shows its first rows at once; the rest are read
    // as the grid scrolls or as something needs them all.
    ztQuery1.SetPacketRecords(100);
    qryPerfis.setObjectName(QStringLiteral("qryPerfis"));
    if (Connection) {
        for (TIBQuery* q : {static_cast<TIBQuery*>(&ztQuery1), &qryPerfis}) {
            q->SetDatabase(&Connection->GetDatabase());
            q->SetTransaction(&Connection->GetTransaction());
        }
    }
    ztQuery1.AfterOpen = [this](TDataSet&) {
        ztQuery1AfterOpen();
        AgendarTotais();
    };
    dsResultados.OnStateChange = [this](auto*) { SeguirResultado(); };
    FTimerTotais.setSingleShot(true);
    FTimerTotais.setInterval(0);
    Ligar(&FTimerTotais, &QTimer::timeout, this, &TfrmConTitulos::CalcularTotais);
    ztQuery1.OnCalcFields = [this](TDataSet& D) { ztQuery1CalcFields(D); };
    qryPerfis.SQL().SetText(QStringLiteral("SELECT * FROM PERFIL_CON_CP_CR"));
    dsResultados.SetDataSet(&ztQuery1);
    dsPerfis.SetDataSet(&qryPerfis);

    auto* painel = new QWidget(this);
    painel->setObjectName(QStringLiteral("pnlConsulta"));
    auto* caixa = new QVBoxLayout(painel);
    caixa->setContentsMargins(4, 4, 4, 4);
    caixa->setSpacing(4);  // the receivables' filters fit 1366×768 under a title bar
    CriarFiltros(painel);
    caixa->addWidget(PageControl1);
    auto* linhaPesquisa = new QHBoxLayout;
    linhaDocumento = new QHBoxLayout;
    linhaDocumento->addWidget(chkDocumento);
    linhaDocumento->addWidget(edtDocAPesq, 1);
    linhaPesquisa->addLayout(linhaDocumento, 2);
    auto* lblPeriodo = new QLabel(QString::fromUtf8("Perí&odo:"), painel);
    lblPeriodo->setBuddy(cboPeriodo);
    linhaPesquisa->addWidget(lblPeriodo);
    linhaPesquisa->addWidget(cboPeriodo);
    auto* lblPerfil = new QLabel(QStringLiteral("Co&nsulta personalizada:"), painel);
    lblPerfil->setBuddy(dlcbPerfil);
    linhaPesquisa->addWidget(lblPerfil);
    linhaPesquisa->addWidget(dlcbPerfil, 1);
    linhaPesquisa->addWidget(btnSalvarPerfil);
    linhaPesquisa->addWidget(btnPesquisar);
    linhaPesquisa->addWidget(btnAtualizar);
    caixa->addLayout(linhaPesquisa);

    lblResultados = new QLabel(QStringLiteral("Resultados da pes&quisa:"), painel);
    lblResultados->setObjectName(QStringLiteral("lblResultados"));
    auto* linhaGrade = new QHBoxLayout;
    linhaGrade->addWidget(lblResultados);
    linhaGrade->addStretch();
    btnClip = new QToolButton(painel);
    btnClip->setObjectName(QStringLiteral("btnClip"));
    btnClip->setText(QStringLiteral("…"));
    btnClip->setToolTip(QString::fromUtf8("Opções da grade"));
    linhaGrade->addWidget(btnClip);
    caixa->addLayout(linhaGrade);
    dbgResultados = new TztDBGrid(painel, QStringLiteral("dbgResultados"));
    lblResultados->setBuddy(dbgResultados);
    dbgResultados->SetDataSource(&dsResultados);
    dbgResultados->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines | dgRowSelect |
                              dgAlwaysShowSelection | dgMultiSelect);
    dbgResultados->SetReadOnly(true);
    dbgResultados->setMinimumHeight(180);
    dbgResultados->OnTitleClick = [this](TColumn& Coluna) { dbgResultadosTitleClick(Coluna.FieldName()); };
    // The totals of a result still at the database wait for its first rows on screen.
    new TAoPintar(dbgResultados->viewport(), [this] {
        if (std::exchange(FTotaisPendentes, false)) FTimerTotais.start();
        if (std::exchange(FImpressaoPendente, false))
            QTimer::singleShot(0, this, [this] { actImprimir->SetEnabled(ztQuery1.Active()); });
    });
    caixa->addWidget(dbgResultados, 1);

    linhaLinks = new QHBoxLayout;
    hypAlterar = NovoLink("hypAlterar", QStringLiteral("Alterar"));
    hypCustodiar = NovoLink("hypCustodiar", QStringLiteral("Custodiar"));
    hypAdvogado = NovoLink("hypAdvogado", QStringLiteral("Enviar p/ advogado"));
    hypProtesto = NovoLink("hypProtesto", QStringLiteral("Enviar p/ protesto"));
    hypCancelar = NovoLink("hypCancelar", QStringLiteral("Cancelar (Ctrl-N)"));
    hypCancelar->hide();
    hypExcluir = NovoLink("hypExcluir", QStringLiteral("Excluir (DEL)"));
    hypGerarRemessa = NovoLink("hypGerarRemessa", QStringLiteral("Gerar Remessa"));
    linhaLinks->addStretch();
    caixa->addLayout(linhaLinks);
    CriarTotais(painel);
    AdicionarAoCorpo(painel);
    auto* corpo = static_cast<QBoxLayout*>(layout());
    corpo->setStretchFactor(painel, 1);
    CriarMenus();

    Ligar(hypAlterar, &TztHyperText::clicked, this, [this] { hypAlterarClick(); });
    Ligar(hypCustodiar, &TztHyperText::clicked, this, [this] {
        MudarSituacao(QStringLiteral("C"));
        MostrarInformacao(QStringLiteral("Custodiados com sucesso."));
    });
    Ligar(hypAdvogado, &TztHyperText::clicked, this, [this] {
        MudarSituacao(QStringLiteral("V"));
        MostrarInformacao(QStringLiteral("Enviados p/ Advogado com sucesso."));
    });
    Ligar(hypProtesto, &TztHyperText::clicked, this, [this] {
        MudarSituacao(QStringLiteral("P"));
        MostrarInformacao(QStringLiteral("Protestados com sucesso."));
    });
    Ligar(hypCancelar, &TztHyperText::clicked, this, [this] { hypCancelarClick(); });
    Ligar(hypExcluir, &TztHyperText::clicked, this, [this] { hypExcluirClick(); });
    Ligar(hypGerarRemessa, &TztHyperText::clicked, this, [this] { actGerarRemessa->Execute(); });
    Ligar(btnPesquisar, &QPushButton::clicked, this, [this] { btnPesquisarClick(); });
    Ligar(btnAtualizar, &QToolButton::clicked, this, &TfrmConTitulos::AtualizarConsulta);
    Ligar(btnSalvarPerfil, &QToolButton::clicked, this, &TfrmConTitulos::btnSalvarPerfilClick);
    Ligar(btnClip, &QToolButton::clicked, this,
          [this] { popGridClip->popup(btnClip->mapToGlobal(btnClip->rect().bottomLeft())); });

    mxDCDBGridExport1.setObjectName(QStringLiteral("mxDCDBGridExport1"));
    mxDCDBGridExport1.SetDBGrid(dbgResultados);
    mxDCDBGridExport1.ExportType = xtExcel;
    mxDCDBGridExport1.Options = xoClipboardMessage | xoFooterLine | xoHeaderLine | xoRowNumbers | xoShowExportDate |
                                xoShowHeader | xoShowProgress | xoUseAlignments;
    mxDCDBGridExport1.OnBeginExport = [this] {
        QCoreApplication::processEvents();
        ztQuery1.DisableControls();
    };
    mxDCDBGridExport1.OnEndExport = [this] {
        ztQuery1.EnableControls();
        QCoreApplication::processEvents();
    };
}

TztHyperText* TfrmConTitulos::NovoLink(const char* Nome, const QString& Texto) {
    auto* h = new TztHyperText(this, QString::fromLatin1(Nome));
    h->SetCaption(Texto);
    h->SetFontColor(QColor(Qt::blue));
    h->setMinimumSize(h->sizeHint());
    linhaLinks->addWidget(h);
    return h;
}

void TfrmConTitulos::CriarFiltros(QWidget* Painel) {
    PageControl1 = new QTabWidget(Painel);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setDocumentMode(true);
    tbsSimples = new QWidget;
    tbsSimples->setObjectName(QStringLiteral("tbsSimples"));
    tbsAvancada = new QWidget;
    tbsAvancada->setObjectName(QStringLiteral("tbsAvancada"));
    PageControl1->addTab(tbsSimples, QStringLiteral("Si&mples"));
    PageControl1->addTab(tbsAvancada, QString::fromUtf8("A&vançada"));
    auto* simples = new QHBoxLayout(tbsSimples);
    chkLikeSimples = Caixa(tbsSimples, "chkLikeSimples", QStringLiteral("Listar Semelhantes"), true);
    simples->addWidget(chkLikeSimples);
    simples->addStretch();

    QWidget* a = tbsAvancada;
    gradeAvancada = new QGridLayout(a);
    gradeAvancada->setContentsMargins(4, 2, 4, 2);
    gradeAvancada->setVerticalSpacing(2);
    chkDataIni = Caixa(a, "chkDataIni", QStringLiteral("Data &Inicial"), true);
    edtDataIni = NovoEditData(a, QStringLiteral("edtDataIni"));
    udDataIni = NovoUpDownData(a, QStringLiteral("udDataIni"), edtDataIni);
    edtDiasIni = new TztEdit(a, QStringLiteral("edtDiasIni"));
    cboTipoData = Combo(a, "cboTipoData", {QStringLiteral("Data Vencimento"), QStringLiteral("Data Pagamento")});
    chkDataFin = Caixa(a, "chkDataFin", QStringLiteral("Data &Final"), true);
    edtDataFin = NovoEditData(a, QStringLiteral("edtDataFin"));
    udDataFin = NovoUpDownData(a, QStringLiteral("udDataFin"), edtDataFin);
    edtDiasFin = new TztEdit(a, QStringLiteral("edtDiasFin"));
    for (TztEdit* e : {edtDiasIni, edtDiasFin}) {
        e->SetEditStyle(esInteger);
        e->SetMaxLength(5);
        e->setFixedWidth(45);
        e->setToolTip(QStringLiteral("Dias a partir de hoje"));
    }
    chkCliente = Caixa(a, "chkCliente", QStringLiteral("&Cliente/Fornecedor"), false);
    edtClienteID = new TztEdit(a, QStringLiteral("edtClienteID"));
    edtClienteID->SetEditStyle(esInteger);
    edtClienteID->setFixedWidth(70);
    edtNomeCliente = new TztEdit(a, QStringLiteral("edtNomeCliente"));
    edtNomeCliente->SetReadOnly(true);
    spdFindCliente = Botao(a, "spdFindCliente", 24);
    chkStatus = Caixa(a, "chkStatus", QStringLiteral("&Status"), true);
    cboStatus = Combo(a, "cboStatus", {QStringLiteral("Aberto"), QStringLiteral("Baixado"), QStringLiteral("Cancelado")});
    chkSituacao = Caixa(a, "chkSituacao", QString::fromUtf8("Sit&uação"), false);
    cboSituacoes = Combo(a, "cboSituacoes", {});
    chkTipoDoc = Caixa(a, "chkTipoDoc", QStringLiteral("Tipo de &Documento:"), false);
    cboTipoDoc = Combo(a, "cboTipoDoc",
                       {QStringLiteral("Cheque"), QString::fromUtf8("Título"), QString::fromUtf8("Cartão"),
                        QStringLiteral("Boleto"), QString::fromUtf8("Depósito"), QStringLiteral("Carteira"),
                        QString::fromUtf8("Convênio"), QStringLiteral("Vale"), QStringLiteral("Outro"),
                        QStringLiteral("A Faturar"), QStringLiteral("Fatura"), QStringLiteral("DARF"),
                        QStringLiteral("DAE"), QStringLiteral("DAS"), QStringLiteral("DAM"),
                        QStringLiteral("Contra Cheque"), QString::fromUtf8("Carnê"), QStringLiteral("Pix")});
    edtChequeNo = new TztEdit(a, QStringLiteral("edtChequeNo"));
    edtChequeNo->setFixedWidth(90);
    chkCategoria = Caixa(a, "chkCategoria", QStringLiteral("Cate&goria"), false);
    dlcbCategoria = new TDBLookupComboBox(a, QStringLiteral("dlcbCategoria"));
    dlcbCategoria->SetKeyField(QStringLiteral("ACODCATEGORIA"));
    dlcbCategoria->SetListField(QStringLiteral("ADESCRICAO"));
    chkLike = Caixa(a, "chkLike", QStringLiteral("Listar Semelhantes"), true);

    auto Linha = [](std::initializer_list<QWidget*> Ws) {
        auto* h = new QHBoxLayout;
        h->setSpacing(3);
        for (QWidget* w : Ws) h->addWidget(w);
        h->addStretch();
        return h;
    };
    gradeAvancada->addWidget(chkDataIni, 0, 0);
    gradeAvancada->addLayout(Linha({edtDataIni, udDataIni, edtDiasIni, cboTipoData}), 0, 1);
    gradeAvancada->addWidget(chkDataFin, 1, 0);
    gradeAvancada->addLayout(Linha({edtDataFin, udDataFin, edtDiasFin}), 1, 1);
    gradeAvancada->addWidget(chkCliente, 0, 2);
    auto* linhaCliente = Linha({edtClienteID, edtNomeCliente, spdFindCliente});
    linhaCliente->setStretchFactor(edtNomeCliente, 1);
    gradeAvancada->addLayout(linhaCliente, 0, 3);
    gradeAvancada->addWidget(chkStatus, 2, 0);
    gradeAvancada->addLayout(Linha({cboStatus}), 2, 1);
    gradeAvancada->addWidget(chkSituacao, 3, 0);
    gradeAvancada->addLayout(Linha({cboSituacoes}), 3, 1);
    gradeAvancada->addWidget(chkTipoDoc, 2, 2);
    gradeAvancada->addLayout(Linha({cboTipoDoc, edtChequeNo}), 2, 3);
    gradeAvancada->addWidget(chkCategoria, 3, 2);
    gradeAvancada->addLayout(Linha({dlcbCategoria}), 3, 3);
    gradeAvancada->addWidget(chkLike, 4, 0);
    gradeAvancada->setColumnStretch(3, 1);
    dlcbCategoria->setMinimumWidth(220);
    edtNomeCliente->setMinimumWidth(220);

    chkDocumento = Caixa(Painel, "chkDocumento", QStringLiteral("Documento"), true);
    edtDocAPesq = new TztEdit(Painel, QStringLiteral("edtDocAPesq"));
    cboPeriodo = Combo(Painel, "cboPeriodo",
                       {QStringLiteral("Hoje"), QString::fromUtf8("Este Mês"), QString::fromUtf8("Próximo Mês"),
                        QString::fromUtf8("Próximos 15 dias"), QString::fromUtf8("Desde o início do mês até agora"),
                        QString::fromUtf8("Mês Anterior"), QString::fromUtf8("De agora até o final do mês"),
                        QStringLiteral("Ultimos 15 dias"), QString::fromUtf8("Desde o início do ano até agora"),
                        QString::fromUtf8("De agora até o final do ano")});
    dlcbPerfil = Combo(Painel, "dlcbPerfil", {});
    dlcbPerfil->setMinimumWidth(160);
    btnSalvarPerfil = Botao(Painel, "btnSalvarPerfil", 8, QStringLiteral("Salvar perfil de consulta"));
    btnPesquisar = new TztButton(Painel, QStringLiteral("btnPesquisar"));
    btnPesquisar->SetCaption(QStringLiteral("&Pesquisar"));
    btnPesquisar->SetDefault(true);
    btnAtualizar = Botao(Painel, "btnAtualizar", 29, QStringLiteral("Atualizar"));

    // Each box shows or hides its editors.
    for (QCheckBox* c : {chkDataIni, chkDataFin, chkCliente, chkSituacao, chkTipoDoc})
        Ligar(c, &QCheckBox::toggled, this, [this] { MostrarEditores(); });
    Ligar(chkStatus, &QCheckBox::toggled, this, [this] { chkStatusClick(); });
    Ligar(chkCategoria, &QCheckBox::toggled, this, [this] { chkCategoriaClick(); });
    Ligar(cboTipoDoc, &QComboBox::currentIndexChanged, this, [this] { cboTipoDocChange(); });
    Ligar(cboStatus, &QComboBox::currentIndexChanged, this, [this] { cboStatusChange(); });
    Ligar(cboPeriodo, &QComboBox::currentIndexChanged, this, &TfrmConTitulos::cboPeriodoChange);
    Ligar(dlcbPerfil, &QComboBox::activated, this, &TfrmConTitulos::dlcbPerfilCloseUp);
    for (auto [dias, data] : {std::pair{edtDiasIni, edtDataIni}, std::pair{edtDiasFin, edtDataFin}}) {
        Ligar(dias, &QLineEdit::textChanged, this, [dias = dias, data = data] {
            if (!dias->IsEmpty()) data->SetAsDateTime(IncDay(Date(), int(dias->AsInteger())));
        });
    }
    // Entering the document edit makes "Pesquisar" the default button again.
    Ligar(edtDocAPesq, &TztCustomEdit::Enter, this, [this] { btnPesquisar->SetDefault(true); });
}

void TfrmConTitulos::CriarTotais(QWidget* Painel) {
    auto* linha = new QHBoxLayout;
    auto Par = [&](QLabel*& Rotulo, const QString& Texto, TztEdit*& Edit, const char* Nome) {
        Rotulo = new QLabel(Texto, Painel);
        Edit = EditTotal(Painel, Nome);
        Rotulo->setBuddy(Edit);
        linha->addWidget(Rotulo);
        linha->addWidget(Edit);
    };
    auto Sinal = [&](const QString& Texto) {
        auto* s = new QLabel(Texto, Painel);
        s->setObjectName(QStringLiteral("lblSinal%1").arg(lblSinais.size() + 1));
        lblSinais << s;
        linha->addWidget(s);
    };
    Par(lblQtde, QStringLiteral("Qtde:"), edtQtde, "edtQtde");
    edtQtde->SetEditStyle(esInteger);
    edtQtde->setFixedWidth(55);
    Par(lblTotal, QStringLiteral("Total:"), edtTotal, "edtTotal");
    Sinal(QStringLiteral("+"));
    Par(lblJurosMulta, QStringLiteral("Total (Juros de Multa):"), edtJurosMulta, "edtJurosMulta");
    Sinal(QStringLiteral("-"));
    Par(lblDescAbat, QStringLiteral("Total (Desc/Abatim.):"), edtDescAbat, "edtDescAbat");
    Sinal(QStringLiteral("-"));
    Par(lblTotalPago, QStringLiteral("Total Pago:"), edtTotalPago, "edtTotalPago");
    Sinal(QStringLiteral("="));
    Par(lblEmAberto, QStringLiteral("Total Em Aberto (=):"), edtEmAberto, "edtEmAberto");
    linha->addStretch();
    static_cast<QVBoxLayout*>(Painel->layout())->addLayout(linha);
}

void TfrmConTitulos::CriarMenus() {
    popGridClip = new QMenu(this);
    popGridClip->setObjectName(QStringLiteral("popGridClip"));
    auto Item = [this](QMenu* Menu, const char* Nome, const QString& Texto, auto Acao) {
        QAction* a = Menu->addAction(Texto);
        a->setObjectName(QString::fromLatin1(Nome));
        Ligar(a, &QAction::triggered, this, Acao);
        return a;
    };
    mnuSelecionarTodos = Item(popGridClip, "mnuSelecionarTodos", QStringLiteral("Selecionar Todos"),
                              &TfrmConTitulos::mnuSelecionarTodosClick);
    mnuInverterSelecao = Item(popGridClip, "mnuInverterSelecao", QString::fromUtf8("Inverter seleção"),
                              &TfrmConTitulos::mnuInverterSelecaoClick);
    popGridClip->addSeparator();
    mnuMudarSituacao = popGridClip->addMenu(QString::fromUtf8("Mudar situação de todos os documentos para"));
    mnuMudarSituacao->setObjectName(QStringLiteral("mnuMudarSituacao"));
    mnuMudarCategoria = popGridClip->addMenu(QStringLiteral("Mudar categoria de todos os documentos para"));
    mnuMudarCategoria->setObjectName(QStringLiteral("mnuMudarCategoria"));
    QMenu* acao = popGridClip->addMenu(QString::fromUtf8("Ação"));
    acao->setObjectName(QStringLiteral("mnuAcao"));
    mnuExportar = Item(acao, "mnuExportar", QStringLiteral("Exportar..."), [this] { mnuExportarClick(); });
    QMenu* config = popGridClip->addMenu(QString::fromUtf8("Configurações"));
    config->setObjectName(QStringLiteral("mnuConfiguracoes"));
    QMenu* fonte = config->addMenu(QStringLiteral("Fonte"));
    fonte->setObjectName(QStringLiteral("mnuFonte"));
    AlterarFonte1 = Item(fonte, "AlterarFonte1", QStringLiteral("Alterar Fonte"), &TfrmConTitulos::AlterarFonte1Click);
    Restaurar1 = Item(fonte, "Restaurar1", QString::fromUtf8("Restaurar Padrões"), &TfrmConTitulos::Restaurar1Click);
    mnuEscolherCampos =
        Item(config, "mnuEscolherCampos", QStringLiteral("Escolher Campos"), &TfrmConTitulos::EscolherCampos);

    popResultados = new QMenu(this);
    popResultados->setObjectName(QStringLiteral("popResultados"));
    actAbrirNF = new TAction(&ActionList1, QStringLiteral("actAbrirNF"));
    actAbrirNF->SetCaption(QStringLiteral("Abrir NF"));
    actAbrirNF->SetShortCut(QKeySequence(QStringLiteral("Ctrl+N")));
    popResultados->addAction(actAbrirNF);
    actGerarRemessa = new TAction(&ActionList1, QStringLiteral("actGerarRemessa"));
    actGerarRemessa->SetCaption(QStringLiteral("Gerar Remessa"));
    actGerarRemessa->OnExecute = [this](TAction&) { actGerarRemessaExecute(); };
    dbgResultados->setContextMenuPolicy(Qt::CustomContextMenu);
    Ligar(dbgResultados, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& P) { popResultados->popup(dbgResultados->viewport()->mapToGlobal(P)); });
}

void TfrmConTitulos::FormCreate() {
    TfrmToolBarForm::FormCreate();
    if (auto* principal = dynamic_cast<QWidget*>(Application->MainForm())) {
        const QSize area = principal->contentsRect().size();
        resize(area.width() - 150, area.height() - 100);
    }
    CarregarFonteGrade();
    Categorias = std::make_unique<TCategorias>();
    TStringList situacoes;
    ListarNomesSituacaoCheque(situacoes);
    for (int i = 0; i < situacoes.Count(); ++i) cboSituacoes->addItem(situacoes[i]);
    PageControl1->setCurrentWidget(tbsAvancada);
    edtDataIni->SetAsDateTime(Date());
    edtDataFin->SetAsDateTime(Date());
    for (QComboBox* c : {cboSituacoes, cboStatus, cboTipoDoc, cboTipoData}) c->setCurrentIndex(0);
    cboTipoDocChange();
    cboPeriodo->setCurrentIndex(0);
    cboPeriodoChange();
    edtChequeNo->clear();
    edtDocAPesq->clear();
    edtNomeCliente->clear();
    ListarPerfis();
    dlcbPerfil->setCurrentIndex(-1);
    Categorias->FindAll(QStringLiteral("ADESCRICAO"), -1);
    FdsCategorias.SetDataSet(&Categorias->GetDataSet());
    dlcbCategoria->SetListSource(&FdsCategorias);
    MostrarEditores();
}

void TfrmConTitulos::FormClose(TCloseAction& Action) {
    TfrmToolBarForm::FormClose(Action);
    Action = caFree;
}

void TfrmConTitulos::MostrarEditores() {
    for (QWidget* w : {static_cast<QWidget*>(edtDataIni), udDataIni, static_cast<QWidget*>(edtDiasIni),
                       static_cast<QWidget*>(cboTipoData)})
        w->setVisible(chkDataIni->isChecked());
    for (QWidget* w : {static_cast<QWidget*>(edtDataFin), udDataFin, static_cast<QWidget*>(edtDiasFin)})
        w->setVisible(chkDataFin->isChecked());
    for (QWidget* w : {static_cast<QWidget*>(edtClienteID), static_cast<QWidget*>(edtNomeCliente),
                       static_cast<QWidget*>(spdFindCliente)})
        w->setVisible(chkCliente->isChecked());
    cboStatus->setVisible(chkStatus->isChecked());
    cboSituacoes->setVisible(chkSituacao->isChecked());
    dlcbCategoria->setVisible(chkCategoria->isChecked());
    cboTipoDoc->setVisible(chkTipoDoc->isChecked());
    edtChequeNo->setVisible(chkTipoDoc->isChecked() && cboTipoDoc->currentIndex() == 0);
}

void TfrmConTitulos::chkStatusClick() { MostrarEditores(); }
void TfrmConTitulos::chkCategoriaClick() { MostrarEditores(); }

void TfrmConTitulos::cboTipoDocChange() {
    edtChequeNo->clear();
    MostrarEditores();
}

void TfrmConTitulos::cboStatusChange() {
    // Settled titles are looked for by their payment date.
    cboTipoData->setCurrentIndex(cboStatus->currentIndex() == 1 ? 1 : 0);
}

void TfrmConTitulos::cboPeriodoChange() {
    TDateTime inicio, fim;
    if (!PeriodoPredefinido(cboPeriodo->currentIndex(), inicio, fim)) return;
    chkDataIni->setChecked(true);
    chkDataFin->setChecked(true);
    edtDataIni->SetAsDateTime(inicio);
    edtDataFin->SetAsDateTime(fim);
}

void TfrmConTitulos::btnPesquisarClick() {
    const TDateTime inicio = edtDataIni->AsDateTime();
    const TDateTime fim = edtDataFin->AsDateTime();
    if (chkDataIni->isChecked() && chkDataFin->isChecked() && fim.Value() < inicio.Value()) {
        MostrarAviso(QStringLiteral("A data inicial não pode ser maior do que a final!"));
        Abort();
    }
    // The edit being typed in commits its value.
    if (QWidget* foco = focusWidget()) {
        foco->clearFocus();
        foco->setFocus();
    }
    ztQuery1.Ordem = QStringLiteral("DOCUMENTO");
    const bool comTotal = PageControl1->currentWidget() == tbsAvancada && chkStatus->isChecked();
    lblTotal->setVisible(comTotal);
    edtTotal->setVisible(comTotal);
    for (QLabel* s : lblSinais) s->setVisible(comTotal);
}

void TfrmConTitulos::AlternarOrdem(const QString& Campo) {
    Ordem = Campo.compare(Ordem, Qt::CaseInsensitive) == 0 ? Campo + QStringLiteral(" desc") : Campo;
}

void TfrmConTitulos::dbgResultadosTitleClick(const QString&) {
    ztQuery1.DisableControls();
    auto reabilitar = qScopeGuard([this] { ztQuery1.EnableControls(); });
    ztQuery1.Ordem = Ordem;
    const TParams valores = ztQuery1.Params();
    ztQuery1.Close();
    ztQuery1.MontarSQL();
    ztQuery1.Params().AssignValues(valores);
    for (auto v = ParametrosOrdem.cbegin(); v != ParametrosOrdem.cend(); ++v)
        if (TParam* p = ztQuery1.Params().FindParam(v.key())) p->SetValue(v.value());
    ztQuery1.Open();
}

void TfrmConTitulos::ztQuery1CalcFields(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("ASTATUS"))
        .SetAsString(NomeSituacaoTitulo(DataSet.FieldByName(QStringLiteral("STATUS")).AsString()));
}

void TfrmConTitulos::AtualizarConsulta() {
    if (!ztQuery1.Active() || ztQuery1.IsEmpty()) return;
    ztQuery1.DisableControls();
    auto reabilitar = qScopeGuard([this] { ztQuery1.EnableControls(); });
    // The row is found again by its key: a new fetch has new bookmarks.
    const QVariant id = ztQuery1.FieldByName(QStringLiteral("ID")).Value();
    ztQuery1.Close();
    ztQuery1.Open();
    ztQuery1.Locate(QStringLiteral("ID"), id);
}

void TfrmConTitulos::AgendarTotais() {
    if (!ztQuery1.MoreRows()) {
        CalcularTotais();
        return;
    }
    // A result still at the database is summed there once the grid has
    // painted its first rows; until then the line shows nothing rather than
    // the last search's figures.
    for (TztEdit* e : {edtQtde, edtTotal, edtJurosMulta, edtDescAbat, edtTotalPago, edtEmAberto}) e->clear();
    if (!dbgResultados->isVisible()) {
        CalcularTotais();
        return;
    }
    FTotaisPendentes = true;
    dbgResultados->viewport()->update();
}

// A search closes and opens the result with the controls silenced: the
// source hears of it only when the result was closed before or is closed
// after, so the button is not disabled and enabled again at every search.
// Enabling it changes its look, which makes the window lay its toolbar out
// again: that waits until the grid has painted the first rows, as the totals
// do.
void TfrmConTitulos::SeguirResultado() {
    if (!ztQuery1.Active()) {
        FImpressaoPendente = false;
        actImprimir->SetEnabled(false);
    } else if (!actImprimir->Enabled()) {
        if (dbgResultados->isVisible()) {
            FImpressaoPendente = true;
            dbgResultados->viewport()->update();
        } else {
            actImprimir->SetEnabled(true);
        }
    }
}

void TfrmConTitulos::CalcularTotais() {
    if (!ztQuery1.Active()) return;
    QVariantMap valores;
    const QString linhas =
        LinhasDosTotais(QStringLiteral("(\r\n") + ztQuery1.MontarSelect() + QStringLiteral("\r\n) r"), valores);
    TIBQuery totais;
    totais.SetDatabase(ztQuery1.Database());
    totais.SetTransaction(ztQuery1.Transaction());
    totais.SQL().SetText(QStringLiteral("select count(*), sum(t.valor_nominal), sum(t.vr_juros), sum(t.vr_multa), "
                                        "sum(t.desconto), sum(t.vr_abatimento), sum(t.valor_pago), sum(t.vr_emaberto) "
                                        "from (\r\n") +
                         linhas + QStringLiteral("\r\n) t"));
    totais.Params().AssignValues(ztQuery1.Params());
    for (auto v = valores.cbegin(); v != valores.cend(); ++v) totais.ParamByName(v.key()).SetValue(v.value());
    totais.Open();
    auto Soma = [&](int Coluna) { return totais.Fields()[Coluna].AsCurrency(); };
    edtQtde->SetAsInteger(totais.Fields()[0].AsInteger());
    edtTotal->SetAsFloat(Soma(1).ToDouble());
    edtJurosMulta->SetAsFloat((Soma(2) + Soma(3)).ToDouble());
    edtDescAbat->SetAsFloat((Soma(4) + Soma(5)).ToDouble());
    edtTotalPago->SetAsFloat(Soma(6).ToDouble());
    edtEmAberto->SetAsFloat(Soma(7).ToDouble());
}

bool TfrmConTitulos::ExecutarSobreResultado(const TAlteracaoCampo& Alteracao) {
    if (!ztQuery1.Active()) return false;
    // A search that named nothing of its own reaches every title of the company: asked first.
    if (!FFiltroInformado) {
        TIBQuery conta;
        conta.SetDatabase(&Connection->GetDatabase());
        conta.SetTransaction(&Connection->GetTransaction());
        conta.SQL().SetText(QStringLiteral("SELECT COUNT(*) FROM ") + Tabela + QStringLiteral("\r\n") +
                            TAlteracaoTitulos::OndeResultado(Tabela, ztQuery1));
        conta.Params().AssignValues(ztQuery1.Params());
        conta.Open();
        const int qtd = conta.Fields()[0].AsInteger();
        conta.Close();
        if (!Confirmar(Format(QString::fromUtf8("A pesquisa não tem nenhum filtro: a operação alcançará todos os %d "
                                                "títulos da empresa. Deseja continuar?"),
                              {qtd}),
                       QString::fromUtf8("Confirmação")))
            return false;
    }
    TAlteracaoTitulos::AlterarResultado(Tabela, ztQuery1, Alteracao);
    return true;
}

void TfrmConTitulos::MudarSituacao(const QString& Situacao) {
    if (!ztQuery1.Active()) return;
    if (!ExecutarSobreResultado({TCampoTitulos::Situacao, Situacao}))
        return;
    MostrarInformacao(QString::fromUtf8("Operação Concluida!"));
    AtualizarConsulta();
}

void TfrmConTitulos::AlterarStatus(QChar Status) {
    if (!ExecutarSobreResultado({TCampoTitulos::Status, QString(Status)}))
        return;
    AtualizarConsulta();
}

void TfrmConTitulos::btnSalvarPerfilClick() {
    QString descricao;
    if (!PedirTexto(QStringLiteral("Perfil de Consulta"), QStringLiteral("Descrição do Perfil:"), descricao)) return;
    GravarPerfil(descricao);
}

void TfrmConTitulos::SalvarPerfilConsulta(QVariantMap& Perfil) {
    const bool comData = chkDataIni->isChecked() || chkDataFin->isChecked();
    auto Codigo = [](const QString& Codigos, int Posicao) {
        return Posicao >= 0 && Posicao < Codigos.size() ? QVariant(QString(Codigos[Posicao])) : QVariant();
    };
    Perfil[QStringLiteral("CON_DATAINI")] = Tique(chkDataIni->isChecked());
    Perfil[QStringLiteral("CON_DATAFIN")] = Tique(chkDataFin->isChecked());
    Perfil[QStringLiteral("CUSTOM_PERIODO")] =
        comData && cboPeriodo->currentIndex() >= 0 ? QVariant(cboPeriodo->currentIndex()) : QVariant();
    Perfil[QStringLiteral("CON_TIPO_DOC")] = Tique(chkTipoDoc->isChecked());
    Perfil[QStringLiteral("TIPO_DOC")] = Codigo(CodigosTipoDoc, cboTipoDoc->currentIndex());
    Perfil[QStringLiteral("CON_STATUS")] = Tique(chkStatus->isChecked());
    Perfil[QStringLiteral("STATUS")] = Codigo(CodigosStatus, cboStatus->currentIndex());
    Perfil[QStringLiteral("CON_SITUACAO")] = Tique(chkSituacao->isChecked());
    Perfil[QStringLiteral("CON_PRIORIDADE")] = Tique(false);
    Perfil[QStringLiteral("SITUACAO")] = Codigo(CodigosSituacao, cboSituacoes->currentIndex());
    Perfil[QStringLiteral("TIPO_DATA")] = Codigo(CodigosTipoData, cboTipoData->currentIndex());
}

void TfrmConTitulos::GravarPerfil(const QString& Descricao) {
    QVariantMap perfil;
    perfil[QStringLiteral("DESCRICAO")] = Descricao;
    perfil[QStringLiteral("PRIORIDADE")] = QVariant();
    SalvarPerfilConsulta(perfil);
    TAlteracaoTitulos::GravarPerfil(perfil);
    const QVariant atual = dlcbPerfil->currentData();
    ListarPerfis();
    dlcbPerfil->setCurrentIndex(dlcbPerfil->findData(atual));
}

void TfrmConTitulos::ListarPerfis() {
    const QSignalBlocker quieto(dlcbPerfil);
    qryPerfis.Close();
    qryPerfis.Open();
    dlcbPerfil->clear();
    for (qryPerfis.First(); !qryPerfis.Eof(); qryPerfis.Next())
        dlcbPerfil->addItem(qryPerfis.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                            qryPerfis.FieldByName(QStringLiteral("ID")).Value());
}

void TfrmConTitulos::dlcbPerfilCloseUp() {
    const QVariant chave = dlcbPerfil->currentData();
    if (chave == PerfilAnterior) return;
    if (!Confirmar(QStringLiteral("Deseja carregar perfil?"), QStringLiteral("Perfil de consulta"))) {
        dlcbPerfil->setCurrentIndex(dlcbPerfil->findData(PerfilAnterior));
        return;
    }
    PerfilAnterior = chave;
    CarregarPerfil(chave);
}

void TfrmConTitulos::CarregarPerfil(const QVariant& Id) {
    if (!qryPerfis.Locate(QStringLiteral("ID"), Id)) return;
    auto Campo = [this](const char* Nome) { return qryPerfis.FieldByName(QString::fromLatin1(Nome)).Value(); };
    // A code not found leaves its combo as it is.
    auto Selecionar = [](QComboBox* Combo, const QString& Codigos, const QVariant& Codigo) {
        const QString c = Codigo.toString();
        if (c.isEmpty()) return;
        if (const int pos = Codigos.indexOf(c.at(0)); pos >= 0) Combo->setCurrentIndex(pos);
    };
    edtChequeNo->clear();
    chkDataIni->setChecked(Marcado(Campo("CON_DATAINI")));
    chkDataFin->setChecked(Marcado(Campo("CON_DATAFIN")));
    const QVariant periodo = Campo("CUSTOM_PERIODO");
    if (periodo.isNull()) {
        const QSignalBlocker quieto(cboPeriodo);
        cboPeriodo->setCurrentIndex(-1);
    } else {
        cboPeriodo->setCurrentIndex(periodo.toInt());
        cboPeriodoChange();
    }
    chkTipoDoc->setChecked(Marcado(Campo("CON_TIPO_DOC")));
    Selecionar(cboTipoDoc, CodigosTipoDoc, Campo("TIPO_DOC"));
    chkStatus->setChecked(Marcado(Campo("CON_STATUS")));
    Selecionar(cboStatus, CodigosStatus, Campo("STATUS"));
    chkSituacao->setChecked(Marcado(Campo("CON_SITUACAO")));
    Selecionar(cboSituacoes, CodigosSituacao, Campo("SITUACAO"));
    Selecionar(cboTipoData, CodigosTipoData, Campo("TIPO_DATA"));
    MostrarEditores();
}

void TfrmConTitulos::mnuSelecionarTodosClick() {
    GradeConsulta::PercorrerSelecao(ztQuery1, *dbgResultados, [](bool) { return true; });
}

void TfrmConTitulos::mnuInverterSelecaoClick() {
    GradeConsulta::PercorrerSelecao(ztQuery1, *dbgResultados, [](bool Selecionada) { return !Selecionada; });
}

void TfrmConTitulos::mnuExportarClick() {
    mxDCDBGridExport1.FileName.clear();
    mxDCDBGridExport1.Execute();
}

void TfrmConTitulos::EscolherCampos() { GradeConsulta::EscolherCampos(*dbgResultados, ztQuery1); }

bool TfrmConTitulos::EscolherFonte(QFont& Fonte) { return GradeConsulta::EscolherFonte(this, Fonte); }

void TfrmConTitulos::AlterarFonte1Click() {
    QFont fonte = dbgResultados->font();
    if (!EscolherFonte(fonte)) return;
    GradeConsulta::AdotarFonte(*dbgResultados, fonte);
    GravarFonteGrade();
}

void TfrmConTitulos::Restaurar1Click() {
    if (GradeConsulta::RestaurarPadrao()) GravarFonteGrade();
}

void TfrmConTitulos::GravarFonteGrade() {
    GradeConsulta::GravarFonte();
    CarregarFonteGrade();
}

void TfrmConTitulos::CarregarFonteGrade() { GradeConsulta::CarregarFonte(*dbgResultados); }

void TfrmConTitulos::actGerarRemessaExecute() {
    if (cboTipoDoc->currentIndex() != 3 && dbgResultados->SelectedRows().Count() == 0)
        throw uAppCore::EValidationError(
            QStringLiteral("Atenção! Pra gerar a remessa vc precisa escolher o tipo de documento BOLETO, filtrar e "
                           "selecionar os titulos desejados pra remessa"));
}

void TfrmConTitulos::hypAlterarClick() {
    if (!ztQuery1.Active() || ztQuery1.IsEmpty()) {
        MostrarInformacao(QString::fromUtf8("Não há um título disponível na consulta para ser editado"));
        Abort();
    }
}

QVariant TfrmConTitulos::PeriodoInicio() const {
    return chkDataIni->isChecked() ? QVariant::fromValue(DateOf(edtDataIni->AsDateTime())) : QVariant();
}

QVariant TfrmConTitulos::PeriodoFim() const {
    return chkDataFin->isChecked() ? QVariant::fromValue(DateOf(edtDataFin->AsDateTime())) : QVariant();
}

QList<int> TfrmConTitulos::IdsMarcados() {
    QList<int> ids;
    if (!ztQuery1.Active()) return ids;
    TBookmarkList& selecao = dbgResultados->SelectedRows();
    for (int i = 0; i < selecao.Count(); ++i) {
        ztQuery1.GotoBookmark(selecao[i]);
        ids << ztQuery1.FieldByName(QStringLiteral("ID")).AsInteger();
    }
    return ids;
}

void TfrmConTitulos::AtualizarMarcados(const TAlteracaoCampo& Alteracao) {
    const QList<int> ids = IdsMarcados();
    TAlteracaoTitulos::AlterarMarcados(Tabela, ids, Alteracao);
    if (!ids.isEmpty()) AtualizarConsulta();
}

void TfrmConTitulos::EstiloPorVencimento(TCellStyle& Estilo, const QString& Campo) {
    const QString status = ztQuery1.FieldByName(QStringLiteral("STATUS")).AsString();
    if (status == QLatin1String("A")) {
        const TField& vencto = ztQuery1.FieldByName(Campo);
        if (!vencto.IsNull()) {
            const double dia = DateOf(vencto.AsDateTime()).Value(), hoje = Date().Value();
            Estilo.Foreground = dia < hoje ? QColor(Qt::red) : dia == hoje ? QColor(Qt::blue) : QColor(Qt::darkGreen);
        }
    } else if (status == QLatin1String("B")) {
        Estilo.Foreground = Qt::black;
    }
    if (!ztQuery1.FieldByName(QStringLiteral("PARENT_ID")).IsNull()) Estilo.Background = QColor(255, 128, 128);
}

void TfrmConTitulos::AbrirTituloDaLinha(const QString& Tipo) {
    if (!ztQuery1.Active() || ztQuery1.IsEmpty()) return;
    const int id = ztQuery1.FieldByName(QStringLiteral("ID")).AsInteger();
    {
        TFormPtr<TfrmDlgPropTitulo> dialogo(ClasseDlgPropriedades());
        dialogo->DefinirTitulo(id, Tipo);
        dialogo->ExibirTitulo(id);
    }
    AtualizarConsulta();
}

QHBoxLayout* TfrmConTitulos::NovaLegenda(std::initializer_list<std::pair<const char*, const char*>> Itens) {
    auto* legenda = new QHBoxLayout;
    legenda->setSpacing(12);
    legenda->addWidget(new QLabel(QStringLiteral("Legenda"), tbsAvancada));
    for (auto [texto, cor] : Itens) {
        auto* l = new QLabel(QString::fromUtf8(texto), tbsAvancada);
        l->setStyleSheet(QStringLiteral("color: %1; font-weight: bold").arg(QLatin1String(cor)));
        legenda->addWidget(l);
    }
    legenda->addStretch();
    return legenda;
}

void TfrmConTitulos::CondicoesAvancadas(const QString& Alias, const QString& ColunaData, QStringList& Condicoes,
                                        QVariantMap& Valores) const {
    auto Condicao = [&](const QString& Texto, const QString& Nome, const QVariant& Valor) {
        Condicoes << Alias + u'.' + Texto;
        Valores[Nome] = Valor;
    };
    if (chkTipoDoc->isChecked() && cboTipoDoc->currentIndex() >= 0) {
        Condicao(QStringLiteral("tipo_doc = :tipo_doc"), QStringLiteral("tipo_doc"),
                 QString(CodigosTipoDoc[cboTipoDoc->currentIndex()]));
        const QString cheque = edtChequeNo->Text();
        if (cboTipoDoc->currentIndex() == 0 && !cheque.isEmpty())
            Condicao(QStringLiteral("cheque_no like :cheque_no"), QStringLiteral("cheque_no"),
                     cheque.contains(u'%') ? cheque : cheque + u'%');
    }
    // The whole final day, to its last millisecond.
    if (chkDataIni->isChecked()) {
        Condicoes << ColunaData + QStringLiteral(" >= :dt_ini");
        Valores[QStringLiteral("dt_ini")] = QVariant::fromValue(DateOf(edtDataIni->AsDateTime()));
    }
    if (chkDataFin->isChecked()) {
        Condicoes << ColunaData + QStringLiteral(" <= :dt_fin");
        Valores[QStringLiteral("dt_fin")] =
            QVariant::fromValue(TDateTime(DateOf(edtDataFin->AsDateTime()).Value() + 86399999.0 / 86400000.0));
    }
    if (chkStatus->isChecked()) {
        if (cboStatus->currentIndex() == 3)
            Condicoes << Alias + QStringLiteral(".status in ('A', 'B')");
        else
            Condicao(QStringLiteral("status = :status"), QStringLiteral("status"),
                     QString(CodigosStatus[std::max(0, cboStatus->currentIndex())]));
    }
    if (chkSituacao->isChecked() && cboSituacoes->currentIndex() >= 0)
        Condicao(QStringLiteral("situacao = :situacao"), QStringLiteral("situacao"),
                 QString(CodigosSituacao[cboSituacoes->currentIndex()]));
    if (chkCategoria->isChecked() && dlcbCategoria->currentIndex() >= 0)
        Condicao(QStringLiteral("categoria_id = :categoria_id"), QStringLiteral("categoria_id"),
                 dlcbCategoria->KeyValue());
}

void TfrmConTitulos::AdicionarFiltro(QCheckBox* Caixa, std::initializer_list<QWidget*> Editores, int Linha, int Coluna) {
    auto* h = new QHBoxLayout;
    h->setSpacing(3);
    for (QWidget* w : Editores) h->addWidget(w);
    h->addStretch();
    gradeAvancada->addWidget(Caixa, Linha, Coluna);
    gradeAvancada->addLayout(h, Linha, Coluna + 1);
}
