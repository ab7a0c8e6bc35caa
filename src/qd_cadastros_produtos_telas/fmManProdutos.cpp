#include "fmManProdutos.h"

#include "uEnvioProdutosWmsTela.h"

#include "fmCadProdutos.h"
#include "fmDlgPesquisaANP.h"
#include "fmDlgPesquisaCST.h"
#include "fmDlgPesquisaCSTIPI.h"
#include "fmDlgPesquisaClasse.h"
#include "fmDlgPesquisaCodigoNCM.h"
#include "fmDlgPesquisaMarcas.h"
#include "fmDlgPesquisaUnidadesMedida.h"
#include "frFiltrosManProdutos.h"

#include <CustomEdit.h>
#include <DBClient.h>
#include <DBGrids.h>
#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <fmDlgAutorizacao.h>
#include <fmDlgEstatisticaProduto.h>
#include <fmDlgPesquisaForn.h>
#include <fmDlgStatus.h>
#include <mxDCDBGridExport.h>
#include <repAuditoria.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>
#include <uManProdutos.h>
#include <uQD_Proc.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fmManProdutos_impl {

const QColor CinzaSomenteLeitura = QColor::fromRgb(0xDF, 0xDF, 0xDF);  // the old grid's 14671839

// The grid's columns in order: field, header group (a band over the
// neighbouring columns of the group; empty: none), title (empty: the
// field's label), read-only, check box.
const struct {
    const char* Campo;
    const char* Grupo;
    const char* Titulo;
    bool SoLeitura;
    bool Marca;
} ColunasMan[] = {
    {"ID", "Identificação do Produto", "", true, false},
    {"ACODPRODUTO", "Identificação do Produto", "", true, false},
    {"ACODBARRAS", "Identificação do Produto", "", true, false},
    {"AREFERENCIA", "Identificação do Produto", "", true, false},
    {"ADESCRICAO", "Identificação do Produto", "", true, false},
    {"AUNIDADE", "Identificação do Produto", "", false, false},
    {"DESCR_UNIDADE", "Identificação do Produto", "", true, false},
    {"NQTDEATACADO", "Parâmetros para determinação de preços", "", false, false},
    {"NCOMISVEND", "Parâmetros para determinação de preços", "", false, false},
    {"NOUTROS", "Parâmetros para determinação de preços", "", false, false},
    {"ALOCALIZACAO", "", "", false, false},
    {"CEST", "Fiscal", "", false, false},
    {"NICMSVENDA", "Fiscal", "", false, false},
    {"NFATORREDUCAO", "Fiscal", "", false, false},
    {"ASITUACAOTRIB", "Fiscal", "", false, false},
    {"ALEGENDAALIQUOTA", "Fiscal", "", false, false},
    {"APOSICAOALIQUOTA", "Fiscal", "", false, false},
    {"CST_IPI", "Fiscal", "", false, false},
    {"NUM_FCI", "Fiscal", "", false, false},
    {"COD_CONTA_CTB", "Fiscal", "", false, false},
    {"NESTOQATUAL", "Estoque", "", true, false},
    {"NESTOQUEMIN", "Estoque", "", false, false},
    {"NESTOQUEMAX", "Estoque", "", false, false},
    {"NPONTORESSUP", "Estoque", "", false, false},
    {"CLASS_FISCAL", "NCM (Nomenclatura Comum do Mercosul)", "", false, false},
    {"DESCR_NCM", "NCM (Nomenclatura Comum do Mercosul)", "Descrição", true, false},
    {"COD_ANP", "ANP (Agência Nacional do Petróleo)", "", false, false},
    {"DESCR_ANP", "ANP (Agência Nacional do Petróleo)", "", true, false},
    {"ACLASSE", "Grupo", "", false, false},
    {"DESCR_CLASSE", "Grupo", "", true, false},
    {"ASUBCLASSE", "Sub-Grupo", "", false, false},
    {"DESCR_SUBCLASSE", "Sub-Grupo", "", true, false},
    {"ICODFORN", "Fornecedor", "", false, false},
    {"FORNECEDOR", "Fornecedor", "", true, false},
    {"FABRICANTE_ID", "Fabricante", "", false, false},
    {"FABRICANTE", "Fabricante", "", true, false},
    {"MARCA_ID", "Marca", "", false, false},
    {"DESCR_MARCA", "Marca", "", true, false},
    {"MARCA", "", "", false, false},
    {"LPESAVEL", "Marcação (Verdadeiro/Falso)", "", false, true},
    {"LINATIVO", "Marcação (Verdadeiro/Falso)", "", false, true},
    {"LBALANCO", "Marcação (Verdadeiro/Falso)", "", false, true},
    {"LSAINALISTADEPRECOS", "Marcação (Verdadeiro/Falso)", "", false, true},
    {"VENDA_FRAC", "Marcação (Verdadeiro/Falso)", "", false, true},
    {"AEMBALAGEM", "Marcação (Verdadeiro/Falso)", "", false, false},
    {"PRODUCT_ID", "Servidor WMS", "Product Id", true, false},
};

const char* const Banner =
    "Aqui todas as alterações podem ser facilmente realizadas sem afetar diretamente o banco de dados, tornando "
    "possível a efetivação somente ao final de todas as alterações, clicando no botão [SALVAR]\n";

void ExigirConsultaMan(const char* Direito) {
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeConsultar(QLatin1String(Direito)))
        throw ESecurityError(QStringLiteral("Acesso negado"));
}

}  // namespace fmManProdutos_impl

using namespace fmManProdutos_impl;

TfrmManProdutos::TfrmManProdutos(QWidget* Owner) : TfrmCustomMDI(Owner), FDados(std::make_unique<TManProdutos>()) {
    setObjectName(QStringLiteral("frmManProdutos"));
    SetCaption(QStringLiteral("Manutenção de produtos"));
    SetClientSize(1280, 640);
    SetKeyPreview(true);
    DSDados.SetDataSet(&FDados->cdsDados);
    CriarAcoes();
    CriarTela();
    ConfigurarColunas();
    PageControl1->setCurrentWidget(tbsFiltros);
}

TfrmManProdutos::~TfrmManProdutos() {
    FDados->OnProgresso = nullptr;
    FDados->OnFimProgresso = nullptr;
    DSDados.OnDataChange = nullptr;
    if (dbgResultados) dbgResultados->SetDataSource(nullptr);
    DSDados.SetDataSet(nullptr);
}

TClientDataSet& TfrmManProdutos::cdsDados() { return FDados->cdsDados; }

void TfrmManProdutos::CriarAcoes() {
    const auto acao = [&](TAction*& A, const char* Nome, const char* Texto, std::function<void()> Executar) {
        A = new TAction(&alAcoes, QLatin1String(Nome));
        A->SetCaption(QString::fromUtf8(Texto));
        A->OnExecute = [Executar = std::move(Executar)](TAction&) { Executar(); };
        addAction(A);
    };
    acao(actSalvar, "actSalvar", "&Salvar", [this] {
        if (MessageBox(QStringLiteral("As alterações feitas serão salvas. Confirma?"),
                       QStringLiteral("Manutenção de preços"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
            return;
        if (Gravar())
            MessageBox(QStringLiteral("As alterações foram salvas com sucesso"), QStringLiteral("Manutenção de preços"),
                       MB_OK | MB_ICONINFORMATION);
    });
    actSalvar->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_S));
    actSalvar->SetHint(QStringLiteral(
        "Clique aqui no botão [SALVAR] para efetivar as alterações realizadas no banco de dados."));
    acao(actAbrirCadProduto, "actAbrirCadProduto", "Abrir cadastro do produto", [this] {
        TfrmCadProdutos::Exibir(cdsDados().FieldByName(QStringLiteral("ACODPRODUTO")).AsString());
    });
    actAbrirCadProduto->OnUpdate = [this](TAction& A) { A.SetEnabled(TemLinhas()); };
    acao(actEstatisticas, "actEstatisticas", "Estatisticas do Produto", [this] {
        TfrmDlgEstatisticaProduto::Exibir(cdsDados().FieldByName(QStringLiteral("ACODPRODUTO")).AsString());
    });
    actEstatisticas->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_F12));
    actEstatisticas->OnUpdate = [this](TAction& A) { A.SetEnabled(TemLinhas()); };
    acao(actAuditoria, "actAuditoria", "Auditoria", [this] {
        if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("RAUDITORIA")))
            throw ESecurityError(QStringLiteral("Acesso negado"));
        TqrAuditoria::ImprimirDesdeImplantacao(cdsDados().FieldByName(QStringLiteral("ACODPRODUTO")).AsString(),
                                               CodigoEmpresaAtual());
    });
    actAuditoria->SetShortCut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    actAuditoria->OnUpdate = [this](TAction& A) { A.SetEnabled(TemLinhas()); };
    acao(actCopiarParaTodos, "actCopiarParaTodos", "Copiar valor para todos os registros", [this] { CopiarParaTodos(); });
    actCopiarParaTodos->OnUpdate = [this](TAction& A) {
        const TColumn* c = dbgResultados ? dbgResultados->SelectedField() : nullptr;
        A.SetVisible(TemLinhas() && c && !c->ReadOnly());
    };
    acao(actDesfazerTudo, "actDesfazerTudo", "Desfazer todas as alterações", [this] { FDados->DesfazerTudo(); });
    actDesfazerTudo->SetShortCut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z));
    actDesfazerTudo->OnUpdate = [this](TAction& A) { A.SetEnabled(FDados->AlteracoesPendentes()); };
    acao(actDesfazerSelecionados, "actDesfazerSelecionados", "Desfazer alterações dos registros selecionados", [this] {
        QList<TBookmark> linhas;
        for (int i = 0; i < dbgResultados->SelectedRows().Count(); ++i) linhas << dbgResultados->SelectedRows()[i];
        TCursorGuard ampulheta;
        FDados->DesfazerLinhas(linhas);
    });
    actDesfazerSelecionados->OnUpdate = [this](TAction& A) {
        A.SetEnabled(dbgResultados && dbgResultados->SelectedRows().Count() > 0);
    };
    acao(actExportar, "actExportar", "Exportar...", [this] { Exportar(); });
    actExportar->OnUpdate = [this](TAction& A) { A.SetVisible(TemLinhas()); };
    const struct {
        TAction** Acao;
        const char *Nome, *Texto, *Campo;
        bool Marcar, SempreHabilitada;
    } marcas[] = {
        {&actMarcarTodosBalanco, "actMarcarTodosBalanco", "Marcar todos como [Em balaço]", "lbalanco", true, false},
        {&actDesmarcarTodosBalanco, "actDesmarcarTodosBalanco", "Desmarcar todos como [Em balaço]", "lbalanco", false,
         false},
        {&actMarcarTodosInativo, "actMarcarTodosInativo", "Marcar todos como [Inativo]", "linativo", true, false},
        {&actDesmarcarTodosInativo, "actDesmarcarTodosInativo", "Desmarcar todos como [Inativo]", "linativo", false,
         false},
        {&actMarcarComoPesavel, "actMarcarComoPesavel", "Marcar todos como [É pesável]", "lpesavel", true, false},
        {&actDesmarcarTodosPesavel, "actDesmarcarTodosPesavel", "Desmarcar todos como [É pesável]", "lpesavel", false,
         false},
        {&actMarcarTodosVendaFrac, "actMarcarTodosVendaFrac", "Marcar todos como [Venda fracionada]", "venda_frac",
         true, true},
        {&actDesmarcarTodosVendaFrac, "actDesmarcarTodosVendaFrac", "Desmarcar todos como [Venda fracionada]",
         "venda_frac", false, true},
    };
    for (const auto& m : marcas) {
        const char* campo = m.Campo;
        const bool marcar = m.Marcar;
        acao(*m.Acao, m.Nome, m.Texto, [this, campo, marcar] { MarcarTodos(campo, marcar); });
        if (!m.SempreHabilitada) (*m.Acao)->OnUpdate = [this](TAction& A) { A.SetEnabled(TemLinhas()); };
    }
    acao(actEnviarParaServidorWms, "actEnviarParaServidorWms", "Enviar para servidor WMS", [this] {
        if (OnEnviarParaServidorWms) OnEnviarParaServidorWms(cdsDados(), this);
    });
    // Only the user that holds every right, and only with the integration on.
    actEnviarParaServidorWms->OnUpdate = [](TAction& A) { A.SetVisible(EnvioParaServidorWmsVisivel()); };
}

void TfrmManProdutos::CriarTela() {
    auto* corpo = new QVBoxLayout(this);
    corpo->setContentsMargins(6, 6, 6, 6);
    corpo->setSpacing(4);
    auto* pnlTitulo = new QWidget(this);
    pnlTitulo->setObjectName(QStringLiteral("pnlTitulo"));
    auto* titulo = new QHBoxLayout(pnlTitulo);
    titulo->setContentsMargins(4, 2, 4, 2);
    lblTitulo = new QLabel(QStringLiteral("Manutenção de produtos"), pnlTitulo);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont fonte = lblTitulo->font();
    fonte.setPointSize(fonte.pointSize() + 4);
    fonte.setBold(true);
    lblTitulo->setFont(fonte);
    titulo->addWidget(lblTitulo);
    titulo->addStretch();
    corpo->addWidget(pnlTitulo);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    tbsFiltros = new QWidget(PageControl1);
    tbsFiltros->setObjectName(QStringLiteral("tbsFiltros"));
    auto* filtros = new QVBoxLayout(tbsFiltros);
    fmeFiltros = new TfmeFiltrosManProdutos(tbsFiltros);
    fmeFiltros->setObjectName(QStringLiteral("fmeFiltros"));
    filtros->addWidget(fmeFiltros);
    filtros->addStretch();
    auto* pesquisar = new QHBoxLayout;
    btnPesquisar = new QPushButton(QStringLiteral("&Pesquisar"), tbsFiltros);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    pesquisar->addStretch();
    pesquisar->addWidget(btnPesquisar);
    filtros->addLayout(pesquisar);
    PageControl1->addTab(tbsFiltros, QStringLiteral("Filtros"));

    tbsResultados = new QWidget(PageControl1);
    tbsResultados->setObjectName(QStringLiteral("tbsResultados"));
    auto* resultados = new QVBoxLayout(tbsResultados);
    auto* banner = new QLabel(QString::fromUtf8(Banner).trimmed(), tbsResultados);
    banner->setObjectName(QStringLiteral("pnlAviso"));
    banner->setWordWrap(true);
    banner->setStyleSheet(QStringLiteral("background-color: #FFFFE1; padding: 4px;"));
    resultados->addWidget(banner);
    dbgResultados = new TDBGrid(tbsResultados, QStringLiteral("dbgResultados"));
    dbgResultados->SetOptions(dgEditing | dgTitles | dgColumnResize | dgColLines | dgRowLines | dgMultiSelect |
                              dgAlwaysShowSelection);
    dbgResultados->SetTitleLines(2);
    dbgResultados->SetDataSource(&DSDados);
    dbgResultados->installEventFilter(this);
    resultados->addWidget(dbgResultados, 1);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(QStringLiteral("Qtde de Registros:"), tbsResultados));
    edtQtdeReg = new TztEdit(tbsResultados, QStringLiteral("edtQtdeReg"));
    edtQtdeReg->SetReadOnly(true);
    edtQtdeReg->setFixedWidth(80);
    edtQtdeReg->SetAlignment(taRightJustify);
    rodape->addWidget(edtQtdeReg);
    rodape->addSpacing(16);
    rodape->addWidget(new QLabel(QStringLiteral("Personalização:"), tbsResultados));
    cboPersonalizacao = new QComboBox(tbsResultados);
    cboPersonalizacao->setObjectName(QStringLiteral("cboPersonalizacao"));
    cboPersonalizacao->addItems(TManProdutos::Visoes());
    cboPersonalizacao->setMinimumWidth(420);
    cboPersonalizacao->setMaximumWidth(560);
    rodape->addWidget(cboPersonalizacao, 1);
    rodape->addStretch();
    btnVoltar = new QPushButton(QStringLiteral("&Voltar"), tbsResultados);
    btnVoltar->setObjectName(QStringLiteral("btnVoltar"));
    rodape->addWidget(btnVoltar);
    resultados->addLayout(rodape);
    PageControl1->addTab(tbsResultados, QStringLiteral("Resultados"));
    corpo->addWidget(PageControl1, 1);

    auto* pnlBottom = new QHBoxLayout;
    memInfo = new QPlainTextEdit(this);
    memInfo->setObjectName(QStringLiteral("memInfo"));
    memInfo->setReadOnly(true);
    memInfo->setFixedHeight(44);
    memInfo->setFocusPolicy(Qt::NoFocus);
    btnSalvar = new QPushButton(actSalvar->Caption(), this);
    btnSalvar->setObjectName(QStringLiteral("btnSalvar"));
    btnSalvar->setToolTip(actSalvar->Hint());
    btnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    pnlBottom->addWidget(memInfo, 1);
    pnlBottom->addWidget(btnSalvar);
    pnlBottom->addWidget(btnFechar);
    corpo->addLayout(pnlBottom);

    pmResultados = new QMenu(this);
    pmResultados->setObjectName(QStringLiteral("pmResultados"));
    pmResultados->addAction(actAbrirCadProduto);
    pmResultados->setDefaultAction(actAbrirCadProduto);
    pmResultados->addAction(actEstatisticas);
    pmResultados->addAction(actAuditoria);
    pmResultados->addSeparator();
    pmResultados->addAction(actCopiarParaTodos);
    pmResultados->addSeparator();
    pmResultados->addAction(actDesfazerTudo);
    pmResultados->addAction(actDesfazerSelecionados);
    pmResultados->addSeparator();
    pmResultados->addAction(actExportar);
    QMenu* rapido = pmResultados->addMenu(QStringLiteral("Acesso rápido..."));
    rapido->setObjectName(QStringLiteral("mnuAcessoRapido"));
    const TAction* marcas[] = {actMarcarTodosBalanco,    actDesmarcarTodosBalanco,  actMarcarTodosInativo,
                               actDesmarcarTodosInativo, actMarcarComoPesavel,      actDesmarcarTodosPesavel,
                               actMarcarTodosVendaFrac,  actDesmarcarTodosVendaFrac};
    for (int i = 0; i < 8; ++i) {
        rapido->addAction(const_cast<TAction*>(marcas[i]));
        if (i % 2 == 1 && i < 7) rapido->addSeparator();
    }
    pmResultados->addSeparator();
    pmResultados->addAction(actEnviarParaServidorWms);
    dbgResultados->setContextMenuPolicy(Qt::CustomContextMenu);
    Ligar(dbgResultados, &QWidget::customContextMenuRequested, this, [this](const QPoint& Ponto) {
        alAcoes.UpdateActions();
        pmResultados->popup(dbgResultados->viewport()->mapToGlobal(Ponto));
    });
    Ligar(dbgResultados, &QAbstractItemView::doubleClicked, this, [this] { actAbrirCadProduto->Execute(); });
    dbgResultados->OnTitleClick = [this](TColumn& Coluna) {
        Guard([&] { dbgResultadosTitleClick(Coluna.FieldName()); });
    };
    // Read-only columns grey; rows with changes not yet saved in bold.
    dbgResultados->OnGetCellStyle = [this](int, TColumn& Coluna, TCellStyle& Estilo) {
        if (Coluna.ReadOnly()) Estilo.Background = CinzaSomenteLeitura;
        if (cdsDados().UpdateStatus() != usUnmodified) Estilo.Bold = true;
    };
    DSDados.OnDataChange = [this](QObject*, TField*) {
        const TAggregate* qtde = cdsDados().Aggregates().Find(QStringLiteral("QtdeReg"));
        edtQtdeReg->SetText(qtde && cdsDados().Active() ? VarToStr(qtde->Value()) : QString());
    };
    for (TAction* a : alAcoes.Actions())
        Ligar(a, &QAction::hovered, this, [this, a] { memInfo->setPlainText(a->Hint()); });

    Ligar(btnPesquisar, &QPushButton::clicked, this, [this] { Guard([this] { btnPesquisarClick(); }); });
    Ligar(btnVoltar, &QPushButton::clicked, this, [this] { btnVoltarClick(); });
    Ligar(btnSalvar, &QPushButton::clicked, this, [this] { actSalvar->Execute(); });
    Ligar(btnFechar, &QPushButton::clicked, this, [this] { Close(); });
    Ligar(cboPersonalizacao, &QComboBox::currentIndexChanged, this, [this] { cboPersonalizacaoChange(); });
}

void TfrmManProdutos::ConfigurarColunas() {
    TColumns& colunas = dbgResultados->Columns();
    colunas.Clear();
    const QFontMetrics medida(dbgResultados->font());
    for (const auto& c : ColunasMan) {
        TField* campo = cdsDados().FindField(QLatin1String(c.Campo));
        const QString rotulo = *c.Titulo ? QString::fromUtf8(c.Titulo) : campo ? campo->DisplayLabel() : QString();
        TColumn& coluna = colunas.Add(QLatin1String(c.Campo), rotulo);
        coluna.SetFaixa(QString::fromUtf8(c.Grupo));
        coluna.SetReadOnly(c.SoLeitura);
        int largura = 90;
        if (c.Marca) {
            coluna.SetValueChecked(QStringLiteral("T"));
            coluna.SetValueUnchecked(QStringLiteral("F"));
            largura = 60;
        } else if (campo && (campo->DataType() == ftString || campo->DataType() == ftFixedChar)) {
            largura = medida.horizontalAdvance(QLatin1Char('0')) * std::clamp(campo->Size(), 3, 24) + 12;
        }
        coluna.SetWidth(std::max(largura, medida.horizontalAdvance(rotulo) + 16));
    }
    colunas[colunas.IndexOf(QStringLiteral("ALEGENDAALIQUOTA"))].SetPickList(
        {QStringLiteral("T"), QStringLiteral("I"), QStringLiteral("F"), QStringLiteral("N"), QStringLiteral("S")});
    // The rate positions, as the registry of rates lists them.
    QStringList posicoes;
    IConsultaPtr q = NovaConsultaNoContexto(TDBContext{});
    q->GetSQL().SetText(QStringLiteral("select aliquota, percentual from aliquotas order by aliquota"));
    q->Open();
    for (; !q->Eof(); q->Next()) posicoes << q->Fields()[0].AsString().trimmed();
    colunas[colunas.IndexOf(QStringLiteral("APOSICAOALIQUOTA"))].SetPickList(posicoes);
    colunas[colunas.IndexOf(QStringLiteral("PRODUCT_ID"))].SetVisible(Config && Config->GetTemIntegracaoWMS());
}

void TfrmManProdutos::FormShow() {
    TfrmCustomMDI::FormShow();
    fmeFiltros->edtProcura->setFocus();
}

void TfrmManProdutos::FormCloseQuery(bool& CanClose) {
    TfrmCustomMDI::FormCloseQuery(CanClose);
    if (!FDados->AlteracoesPendentes()) return;
    CanClose = MessageBox(QStringLiteral("Existem alterações que ainda não foram salvas. Se você fechar a tela as "
                                         "alterações serão perdidas. Confirma?"),
                          QStringLiteral("Fechar"), MB_YESNO | MB_ICONWARNING) == IDYES;
}

bool TfrmManProdutos::TemLinhas() const { return FDados->cdsDados.Active() && !FDados->cdsDados.IsEmpty(); }

QString TfrmManProdutos::CampoAtual() const {
    const TColumn* c = dbgResultados->SelectedField();
    return c ? c->FieldName().toLower() : QString();
}

// ---- Search and views ---------------------------------------------------------------------------------------------

void TfrmManProdutos::btnPesquisarClick() {
    // A new search would drop what was typed: the user says what becomes of it.
    if (FDados->AlteracoesPendentes()) {
        switch (MessageBox(QStringLiteral("Existem alterações que ainda não foram salvas.\r\nDeseja salvá-las antes "
                                          "da nova pesquisa?\r\n\r\nSim: salva as alterações e pesquisa.\r\nNão: "
                                          "descarta as alterações e pesquisa.\r\nCancelar: volta sem pesquisar."),
                           QStringLiteral("Pesquisar"), MB_YESNOCANCEL | MB_ICONWARNING)) {
            case IDYES:
                if (!Gravar()) return;
                break;
            case IDNO:
                FDados->DesfazerTudo();
                break;
            default:
                return;
        }
    }
    Pesquisar();
}

void TfrmManProdutos::Pesquisar() {
    PageControl1->setCurrentWidget(tbsResultados);
    {
        TCursorGuard ampulheta;
        QString where;
        fmeFiltros->MontarCriterios(where);
        dbgResultados->ClearSortMarkers();
        FDados->Pesquisar(where);
    }
    dbgResultados->setFocus();
}

void TfrmManProdutos::btnVoltarClick() { PageControl1->setCurrentWidget(tbsFiltros); }

void TfrmManProdutos::cboPersonalizacaoChange() {
    const int visao = cboPersonalizacao->currentIndex();
    TColumns& colunas = dbgResultados->Columns();
    for (int i = 0; i < colunas.Count(); ++i)
        colunas[i].SetVisible(TManProdutos::ColunaNaVisao(visao, colunas[i].FieldName()));
}

void TfrmManProdutos::dbgResultadosTitleClick(const QString& Campo) {
    TClientDataSet& d = cdsDados();
    if (!d.Active()) return;
    if (EmEdicao(d)) d.Post();
    QString indice = QStringLiteral("idx_") + Campo;
    if (d.IndexName() == indice) indice += QStringLiteral("$Desc");
    const bool descendente = indice.endsWith(QStringLiteral("$Desc"));
    if (d.IndexDefs().IndexOf(indice) < 0)
        d.AddIndex(indice, Campo, descendente ? TIndexOptions(ixCaseInsensitive | ixDescending)
                                              : TIndexOptions(ixCaseInsensitive));
    d.SetIndexName(indice);
    dbgResultados->ClearSortMarkers();
    const int coluna = dbgResultados->Columns().IndexOf(Campo);
    if (coluna >= 0) dbgResultados->SetSortMarker(dbgResultados->Columns()[coluna], descendente ? smDown : smUp);
}

// ---- Grid commands ------------------------------------------------------------------------------------------------

bool TfrmManProdutos::Gravar() {
    try {
        TCursorGuard ampulheta;
        FDados->Salvar();
    } catch (const ESalvarManProdutos& e) {
        MessageBox(e.Message(), QStringLiteral("Erro aplicando alterações"), MB_OK | MB_ICONERROR);
        return false;
    }
    dbgResultados->viewport()->update();
    return true;
}

void TfrmManProdutos::EmLote(const std::function<void()>& Acao) {
    TfrmDlgStatus* status = nullptr;
    FDados->OnProgresso = [&](int Linha, int Total) {
        const QString texto = QStringLiteral("Processando... %1/%2").arg(Linha).arg(Total);
        if (!status)
            status = MostrarStatus(texto);
        else if (Linha % 50 == 0 || Linha == Total)
            status->SetMensagem(texto);
    };
    FDados->OnFimProgresso = [&] {
        FecharStatus(status);
        status = nullptr;
    };
    const auto fim = qScopeGuard([&] {
        FecharStatus(status);
        FDados->OnProgresso = nullptr;
        FDados->OnFimProgresso = nullptr;
    });
    TCursorGuard ampulheta;
    Acao();
}

void TfrmManProdutos::CopiarParaTodos() {
    const QString campo = CampoAtual();
    if (campo.isEmpty() || !TemLinhas()) return;
    if (TManProdutos::CopiaPedeAtencao(campo)) {
        if (MessageBox(QStringLiteral("Este campo requer atenção especial para esta operação. Confirma que deseja "
                                      "copiar o valor pra todos os registro?"),
                       QStringLiteral("Copiar valor para todos os registros"),
                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
            return;
    } else if (campo == u"class_fiscal" &&
               !(UsuarioLogado && UsuarioLogado->Permissoes().PodeAlterar(QStringLiteral("PRODUTOS")))) {
        if (MessageBox(QStringLiteral("Você não tem permissão para alterar os dados do produto.\r\nDeseja solicitar "
                                      "acesso a algúem que tenha permissão?"),
                       QStringLiteral("Acesso Negado"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
            return;
        int usuario = 0;
        QString nome;
        if (!TfrmDlgAutorizacao::Autorizar(QStringLiteral("PRODUTOS"), usuario, QString(), nome)) return;
        GravarLogSistema(QStringLiteral("Autorizado alteração em lote dos produtos no campo NCM na consulta de "
                                        "produtos por %1-%2")
                             .arg(usuario, 3, 10, QLatin1Char('0'))
                             .arg(nome),
                         8, true);
    }
    EmLote([&] { FDados->CopiarParaTodos(campo); });
}

void TfrmManProdutos::MarcarTodos(const char* Campo, bool Marcar) {
    if (dbgResultados->Columns().IndexOf(QLatin1String(Campo).toString().toUpper()) < 0) return;
    EmLote([&] { FDados->MarcarTodos(QLatin1String(Campo), Marcar); });
}

void TfrmManProdutos::DesfazerLinhaAtual() {
    if (TemLinhas()) FDados->DesfazerAtual();
}

void TfrmManProdutos::Exportar() {
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("EXPPRODUTOS"))) {
        int usuario = 0;
        QString nome;
        if (!TfrmDlgAutorizacao::Autorizar(QStringLiteral("EXPPRODUTOS"), usuario,
                                           QStringLiteral("Você não tem permissão para exportar os produto.\r\nPara "
                                                          "continuar, solicite as credenciais de quem tenha"),
                                           nome)) {
            MostrarAviso(QStringLiteral("Acesso negado!"));
            return;
        }
        // The title panel's own caption, empty on this screen.
        GravarLogSistema(QStringLiteral("Autorizado exportação dos produtos por %1-%2 em %3")
                             .arg(usuario, 3, 10, QLatin1Char('0'))
                             .arg(nome, QString()),
                         8, true);
    }
    TmxDCDBGridExport exportador;
    exportador.SetDBGrid(dbgResultados);
    exportador.ExportType = xtExcel;
    exportador.Options = xoShowHeader | xoUseAlignments;
    exportador.Execute();
}

void TfrmManProdutos::PesquisarColuna() {
    const QString campo = CampoAtual();
    if (!TemLinhas()) return;
    QString valor;
    IBundlePtr dados;
    const auto pesquisar = [&](const char* Direito, const std::function<bool()>& Abrir, const char* Chave) {
        if (Direito) ExigirConsultaMan(Direito);
        if (!Abrir()) return false;
        if (Chave) valor = dados->GetString(QLatin1String(Chave));
        return true;
    };
    bool ok = false;
    if (campo == u"class_fiscal")
        ok = pesquisar("MAN_NCM", [&] { return TfrmDlgPesquisaCodigoNCM::Pesquisar(dados); }, "codigo");
    else if (campo == u"cod_anp")
        ok = pesquisar("ANP", [&] { return TfrmDlgPesquisaANP::Pesquisar(dados); }, "codigo");
    else if (campo == u"asituacaotrib")
        ok = pesquisar(nullptr, [&] { return TfrmDlgPesquisaCST::Selecionar(valor); }, nullptr);
    else if (campo == u"cst_ipi")
        ok = pesquisar(nullptr, [&] { return TfrmDlgPesquisaCSTIPI::Selecionar(valor); }, nullptr);
    else if (campo == u"icodforn" || campo == u"fabricante_id") {
        const QString opcao = campo == u"icodforn" ? QStringLiteral("ExibirFornecedores")
                                                    : QStringLiteral("ExibirFabricantes");
        ok = pesquisar(
            "FORNECEDORES",
            [&] { return TfrmDlgPesquisaForn::PesquisarComFiltro(dados, QStringLiteral("%1=True;").arg(opcao), true); },
            "codigo");
    } else if (campo == u"aclasse")
        ok = pesquisar("CLASSES", [&] { return TfrmDlgPesquisaClasse::Pesquisar(dados); }, "codigo");
    else if (campo == u"asubclasse")
        ok = pesquisar("SUBCLASSES", [&] { return TfrmDlgPesquisaSubClasse::Pesquisar(dados); }, "codigo");
    else if (campo == u"marca_id")
        ok = pesquisar("MARCAS", [&] { return TfrmDlgPesquisaMarcas::Pesquisar(dados); }, "codigo");
    else if (campo == u"aunidade")
        ok = pesquisar("UNIDADES_MEDIDA", [&] { return TfrmDlgPesquisaUnidadesMedida::Pesquisar(dados); }, "unidade");
    if (!ok) return;
    TClientDataSet& d = cdsDados();
    d.Edit();
    try {
        d.FieldByName(campo).SetText(valor);
        d.Post();
    } catch (...) {
        d.Cancel();
        throw;
    }
}

bool TfrmManProdutos::eventFilter(QObject* Alvo, QEvent* Evento) {
    if (Alvo == dbgResultados && Evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(Evento);
        const bool ctrl = tecla->modifiers().testFlag(Qt::ControlModifier);
        if (tecla->key() == Qt::Key_F3 && tecla->modifiers() == Qt::NoModifier) {
            Guard([this] { PesquisarColuna(); });
            return true;
        }
        if (ctrl && !tecla->modifiers().testFlag(Qt::AltModifier) &&
            (tecla->key() == Qt::Key_Z || tecla->key() == Qt::Key_F11)) {
            Guard([this] { DesfazerLinhaAtual(); });
            return true;
        }
    }
    return TfrmCustomMDI::eventFilter(Alvo, Evento);
}
