#include "fmCadSolicitacoesCompras.h"

#include "dmCotacao.h"
#include "dmSolicitacoesCompras.h"
#include "fmDlgPesquisaSolicitacoesCompras.h"
#include "uCompras.h"
#include "uCoresSolicitacoes.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <Guard.h>
#include <MessageHook.h>
#include <Servicos.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <fmDlgAutorizacao.h>
#include <fmDlgJpegPreview.h>
#include <fmDlgPesquisaProduto.h>
#include <uAppCore.h>
#include <uArquivosTemporarios.h>
#include <uQD_Proc.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace fmCadSolicitacoesCompras_impl {

using uCompras::Tx;

// The events the screen registers: code, combo entry, the right (none for
// the date changes), the empty-reason message (none: no question), the log
// texts, the check and the operation of the request object.
struct TEvento {
    const char* Entrada;
    const char* Direito;
    const char* MotivoVazio;
    const char* LogComDireito;
    const char* Pedido;
    const char* LogAutorizado;
    void (*Validar)(int, TDBContext);
    void (*Executar)(int, const QString&, TDBContext);
};
const TEvento TiposEvento[] = {
    {"000001 - Alterar data de necessidade", "", "", "", "", "", nullptr, nullptr},
    {"000002 - Alterar data limite", "", "", "", "", "", nullptr, nullptr},
    {"000003 - Rejeitar", "SOLIC_CPR_RECUS", "Informe o motivo da recusa e tente novamente",
     "Usuário %.3d-%s com permissão para recusar a solicitação de compra Nº = %.6d.",
     "Você não tem permissão para recusar uma solicitação de compra.\r\nPara continuar, digite as credenciais de quem "
     "tenha.",
     "Recusa da solicitação de compra Nº %.6d aprovada por %.3d-%s.", &TSolicitacoesCompras::ValidarRecusa,
     &TSolicitacoesCompras::Recusar},
    {"000004 - Cancelar", "SOLIC_CPR_CANCE", "Informe o motivo do cancelamento e tente novamente",
     "Usuário %.3d-%s com permissão para cancelar a solicitação de compra Nº = %.6d.",
     "Você não tem permissão para cancelar uma solicitação de compra.\r\nPara continuar, digite as credenciais de "
     "quem tenha.",
     "Cancelamento da solicitação de compra Nº %.6d aprovado por %.3d-%s.", &TSolicitacoesCompras::ValidarCancelamento,
     &TSolicitacoesCompras::Cancelar},
    {"000005 - Aprovar", "SOLIC_CPR_APROV", "",
     "Usuário %.3d-%s com permissão para aprovar a solicitação de compra Nº = %.6d.",
     "Você não tem permissão para aprovar uma solicitação de compra.\r\nPara continuar, digite as credenciais de quem "
     "tenha.",
     "Solicitação de compra Nº %.6d aprovada por %.3d-%s.", &TSolicitacoesCompras::ValidarAprovacao,
     &TSolicitacoesCompras::Aprovar},
    {"000006 - Finalizar", "SOLIC_CPR_FINAL", "",
     "Usuário %.3d-%s com permissão para finalizar a solicitação de compra Nº = %.6d.",
     "Você não tem permissão para finalizar uma solicitação de compra.\r\nPara continuar, digite as credenciais de "
     "quem tenha.",
     "Solicitação de compra Nº %.6d finalizada por %.3d-%s.", &TSolicitacoesCompras::ValidarFinalizacao,
     &TSolicitacoesCompras::Finalizar},
    {"000007 - Estornar", "SOLIC_CPR_ESTOR", "",
     "Usuário %.3d-%s com permissão para estornar a solicitação de compra Nº = %.6d.",
     "Você não tem permissão para estornar uma solicitação de compra.\r\nPara continuar, digite as credenciais de "
     "quem tenha.",
     "Solicitação de compra Nº %.6d estornada por %.3d-%s.", &TSolicitacoesCompras::ValidarEstorno,
     &TSolicitacoesCompras::Estornar},
};

const QColor Prata(192, 192, 192);

void Pintar(QWidget* W, const QColor& Fundo) {
    QPalette p = W->palette();
    p.setColor(QPalette::Base, Fundo);
    W->setPalette(p);
}

// Read-only with a silver background and no tab stop, or editable, white, with one.
void Editavel(QWidget* W, bool Sim) {
    if (auto* e = dynamic_cast<TDBEdit*>(W)) e->SetReadOnly(!Sim);
    if (auto* c = dynamic_cast<TDBComboBox*>(W)) c->SetReadOnly(!Sim);
    Pintar(W, Sim ? QColor(Qt::white) : Prata);
    W->setFocusPolicy(Sim ? Qt::StrongFocus : Qt::NoFocus);
}

TztDbValueCombobox* NovoValueCombo(QWidget* Pai, const char* Nome, TDataSource& Fonte, const char* Campo,
                                   std::initializer_list<std::pair<const char*, const char*>> Itens) {
    auto* c = new TztDbValueCombobox(Pai, QString::fromLatin1(Nome));
    QStringList itens, valores;
    for (const auto& [texto, valor] : Itens) {
        itens << Tx(texto);
        valores << QString::fromLatin1(valor);
    }
    c->addItems(itens);
    c->SetValues(valores);
    c->SetDataSource(&Fonte);
    c->SetDataField(QString::fromLatin1(Campo));
    return c;
}

TDBEdit* NovoDBEdit(QWidget* Pai, const char* Nome, TDataSource& Fonte, const char* Campo, bool SomenteLeitura = false) {
    auto* e = new TDBEdit(Pai, QString::fromLatin1(Nome));
    e->SetDataSource(&Fonte);
    e->SetDataField(QString::fromLatin1(Campo));
    if (SomenteLeitura) Editavel(e, false);
    return e;
}

TztDBGrid* NovaGrade(QWidget* Pai, const char* Nome, TDataSource& Fonte,
                     std::initializer_list<std::pair<const char*, const char*>> Colunas) {
    auto* g = new TztDBGrid(Pai, QString::fromLatin1(Nome));
    g->SetDataSource(&Fonte);
    g->SetReadOnly(true);
    g->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    for (const auto& [campo, titulo] : Colunas) g->Columns().Add(QString::fromLatin1(campo), Tx(titulo));
    // Data cells in the window-text colour, whatever the row.
    g->OnGetCellStyle = [g](int, TColumn&, TCellStyle& Estilo) {
        Estilo.Foreground = g->palette().color(QPalette::WindowText);
    };
    return g;
}

QLabel* Rotulo(QWidget* Pai, const char* Texto, QWidget* Parceiro) {
    auto* l = new QLabel(Tx(Texto), Pai);
    l->setBuddy(Parceiro);
    return l;
}

}  // namespace fmCadSolicitacoesCompras_impl

using namespace fmCadSolicitacoesCompras_impl;

TfrmCadSolicitacoesCompras::TServicos& TfrmCadSolicitacoesCompras::Servicos() {
    static TServicos servicos{&TfrmDlgJpegPreview::Executar, &TfrmDlgPesquisaProduto::Pesquisar};
    return servicos;
}

TfrmCadSolicitacoesCompras::TfrmCadSolicitacoesCompras(QWidget* Owner) : TfrmCadDataSet(Owner) {
    FSolicitacoes = new TSolicitacoesCompras(nullptr, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    CriarComponentes();
}

TfrmCadSolicitacoesCompras::~TfrmCadSolicitacoesCompras() {
    // The controls let go of the object's datasets before it goes.
    for (TDataSource* d : {&DSDados, &DSAnexos, &DSEventos, &DSHist, &DSUnidades}) d->SetDataSet(nullptr);
    delete FSolicitacoes;
}

void TfrmCadSolicitacoesCompras::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadSolicitacoesCompras"));
    SetCaption(Tx("Cadastro de Solicitações de Compras"));
    pnlTituloDaJanela->setText(Tx("Solicitações de Compras"));
    SetChavePrograma(QStringLiteral("SOLICIT_COMPRAS"));
    resize(920, 640);
    auto* corpo = new QWidget(this);
    auto* caixa = new QVBoxLayout(corpo);
    auto* cabecalho = new QGridLayout;
    edtCodigo = new TztEdit(corpo, QStringLiteral("edtCodigo"));
    edtCodigo->SetEditStyle(esInteger);
    edtCodigo->SetMaxLength(9);
    lblCodigo = Rotulo(corpo, "Código:", edtCodigo);
    spdFind = new TSpeedButton(corpo);
    spdFind->setObjectName(QStringLiteral("spdFind"));
    edtDescricao = NovoDBEdit(corpo, "edtDescricao", DSDados, "DESCRICAO");
    InstalarFiltro(edtDescricao, &TfrmToolBarForm::NomesMaiusculosKeyPress);
    edtDhCriacao = NovoDBEdit(corpo, "edtDhCriacao", DSDados, "DH_CRIACAO", true);
    edtDhNecessidade = NovoDBEdit(corpo, "edtDhNecessidade", DSDados, "DH_NECESSIDADE", true);
    edtDhLimite = NovoDBEdit(corpo, "edtDhLimite", DSDados, "DH_LIMITE", true);
    cboTipo = NovoValueCombo(corpo, "cboTipo", DSDados, "TIPO", {{"Rotineira", "R"}, {"Emergencial", "E"}, {"Nova", "N"}});
    cboStatus = NovoValueCombo(corpo, "cboStatus", DSDados, "STATUS",
                               {{"Aberta", "A"}, {"Em processo", "P"}, {"Cancelada", "C"}, {"Finalizada", "F"}});
    cboStatusAprov = NovoValueCombo(corpo, "cboStatusAprov", DSDados, "STATUS_APROV",
                                    {{"Pendente", "P"}, {"Aprovada", "A"}, {"Recusada", "R"}});
    for (QWidget* w : std::initializer_list<QWidget*>{cboTipo, cboStatus, cboStatusAprov}) Editavel(w, false);
    auto* codigo = new QHBoxLayout;
    codigo->addWidget(edtCodigo);
    codigo->addWidget(spdFind);
    cabecalho->addWidget(lblCodigo, 0, 0);
    cabecalho->addLayout(codigo, 1, 0);
    cabecalho->addWidget(Rotulo(corpo, "Descrição:", edtDescricao), 0, 1, 1, 3);
    cabecalho->addWidget(edtDescricao, 1, 1, 1, 3);
    const struct {
        QWidget* W;
        const char* Texto;
    } linha2[] = {{edtDhCriacao, "Data/Hora Criação"}, {edtDhNecessidade, "Data/Hora Necessidade"},
                  {edtDhLimite, "Data/Hora Limite"},   {cboTipo, "Tipo"},
                  {cboStatus, "Status"},               {cboStatusAprov, "Status de Aprovação"}};
    int coluna = 0;
    for (const auto& c : linha2) {
        cabecalho->addWidget(Rotulo(corpo, c.Texto, c.W), 2 + 2 * (coluna / 3), coluna % 3);
        cabecalho->addWidget(c.W, 3 + 2 * (coluna / 3), coluna % 3);
        ++coluna;
    }
    caixa->addLayout(cabecalho);
    PageControl1 = new QTabWidget(corpo);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    for (const char* nome : {"Geral", "Histórico", "Anexos", "Eventos"}) {
        auto* pagina = new QWidget(PageControl1);
        PageControl1->addTab(pagina, Tx(nome));
    }
    CriarPaginaGeral(PageControl1->widget(0));
    CriarPaginaHistorico(PageControl1->widget(1));
    CriarPaginaAnexos(PageControl1->widget(2));
    CriarPaginaEventos(PageControl1->widget(3));
    caixa->addWidget(PageControl1, 1);
    AdicionarAoCorpo(corpo);

    SetBotaoPesquisa(spdFind);
    Ligar(edtCodigo, &TztCustomEdit::Exit, this, [this] { CarregarPorCodigo(); });
    Ligar(spdFind, &QToolButton::clicked, this, [this] { PesquisarSolicitacao(); });
    Ligar(spdFindProduto, &QToolButton::clicked, this, [this] { PesquisarProduto(); });
    Ligar(cboTipo, &QComboBox::activated, this, [this] { AplicarRegrasTipo(); });
    Ligar(cboTipoEvento, &QComboBox::currentIndexChanged, this, [this] { AtualizarEntradasEvento(); });
    Ligar(btnRegistrarEvento, &QPushButton::clicked, this, [this] { RegistrarEvento(); });
    // The default button follows the box being typed in.
    Ligar(edtDescricaoAnexo, &TztCustomEdit::Enter, this, [this] { btnInserirAnexo->SetDefault(true); });
    Ligar(edtDescricaoAnexo, &TztCustomEdit::Exit, this, [this] { btnInserirAnexo->SetDefault(false); });
    Ligar(edtDescricaoEvento, &TztCustomEdit::Enter, this, [this] { btnRegistrarEvento->SetDefault(true); });
    Ligar(edtDescricaoEvento, &TztCustomEdit::Exit, this, [this] { btnRegistrarEvento->SetDefault(false); });
    Ligar(edtValorEvento, &TztCustomEdit::Enter, this, [this] {
        if (edtDescricaoEvento->isReadOnly()) btnRegistrarEvento->SetDefault(true);
    });
    Ligar(edtValorEvento, &TztCustomEdit::Exit, this, [this] { btnRegistrarEvento->SetDefault(false); });
}

void TfrmCadSolicitacoesCompras::CriarPaginaGeral(QWidget* Pagina) {
    auto* g = new QGridLayout(Pagina);
    cboOrigem = NovoValueCombo(Pagina, "cboOrigem", DSDados, "ORIGEM",
                               {{"Livre", "L"}, {"Ordem de Serviço", "R"}, {"Pedido (DAV)", "P"}, {"Pedido (Pré-Venda)", "V"}});
    Editavel(cboOrigem, false);
    g->addWidget(Rotulo(Pagina, "Origem", cboOrigem), 0, 0);
    g->addWidget(cboOrigem, 1, 0);
    auto* produto = new QGroupBox(Tx("Informações do Produto"), Pagina);
    auto* p = new QGridLayout(produto);
    edtCodigoProduto = NovoDBEdit(produto, "edtCodigoProduto", DSDados, "CODIGO_PRODUTO");
    spdFindProduto = new TSpeedButton(produto);
    spdFindProduto->setObjectName(QStringLiteral("spdFindProduto"));
    edtReferenciaProduto = NovoDBEdit(produto, "edtReferenciaProduto", DSDados, "REFERENCIA_PRODUTO");
    edtCodBarrasProduto = NovoDBEdit(produto, "edtCodBarrasProduto", DSDados, "COD_BARRAS_PRODUTO");
    edtDescricaoProduto = NovoDBEdit(produto, "edtDescricaoProduto", DSDados, "DESCRICAO_PRODUTO");
    for (TDBEdit* e : {edtCodigoProduto, edtReferenciaProduto, edtCodBarrasProduto, edtDescricaoProduto})
        InstalarFiltro(e, &TfrmToolBarForm::NomesMaiusculosKeyPress);
    cboUnidade = new TDBLookupComboBox(produto, QStringLiteral("cboUnidade"));
    cboUnidade->SetDataSource(&DSDados);
    cboUnidade->SetDataField(QStringLiteral("UNIDADE_PRODUTO"));
    cboUnidade->SetListSource(&DSUnidades);
    cboUnidade->SetKeyField(QStringLiteral("UNIDADE"));
    cboUnidade->SetListField(QStringLiteral("UNIDADE"));
    mmoDetalhes = new TDBMemo(produto, QStringLiteral("mmoDetalhes"));
    mmoDetalhes->SetDataSource(&DSDados);
    mmoDetalhes->SetDataField(QStringLiteral("DETALHES_PRODUTO"));
    // Two lines each, so the general page fits the shops' 768 lines.
    mmoDetalhes->setMaximumHeight(44);
    edtQtde = NovoDBEdit(produto, "edtQtde", DSDados, "QTDE");
    edtGrupo = NovoDBEdit(produto, "edtGrupo", DSDados, "GRUPO_ID", true);
    edtDescrGrupo = NovoDBEdit(produto, "edtDescrGrupo", DSDados, "DESCR_GRUPO", true);
    edtMarca = NovoDBEdit(produto, "edtMarca", DSDados, "MARCA_ID", true);
    edtDescrMarca = NovoDBEdit(produto, "edtDescrMarca", DSDados, "DESCR_MARCA", true);
    auto* codigo = new QHBoxLayout;
    codigo->addWidget(edtCodigoProduto);
    codigo->addWidget(spdFindProduto);
    p->addWidget(Rotulo(produto, "Código", edtCodigoProduto), 0, 0);
    p->addLayout(codigo, 1, 0);
    p->addWidget(Rotulo(produto, "Referência", edtReferenciaProduto), 0, 1);
    p->addWidget(edtReferenciaProduto, 1, 1);
    p->addWidget(Rotulo(produto, "Código de Barras", edtCodBarrasProduto), 0, 2);
    p->addWidget(edtCodBarrasProduto, 1, 2);
    p->addWidget(Rotulo(produto, "Unidade", cboUnidade), 0, 3);
    p->addWidget(cboUnidade, 1, 3);
    p->addWidget(Rotulo(produto, "Qtde", edtQtde), 0, 4);
    p->addWidget(edtQtde, 1, 4);
    p->addWidget(Rotulo(produto, "Descrição", edtDescricaoProduto), 2, 0, 1, 5);
    p->addWidget(edtDescricaoProduto, 3, 0, 1, 5);
    p->addWidget(Rotulo(produto, "Detalhes", mmoDetalhes), 4, 0, 1, 5);
    p->addWidget(mmoDetalhes, 5, 0, 1, 5);
    p->addWidget(Rotulo(produto, "Grupo", edtGrupo), 6, 0);
    p->addWidget(edtGrupo, 7, 0);
    p->addWidget(edtDescrGrupo, 7, 1, 1, 2);
    p->addWidget(Rotulo(produto, "Marca", edtMarca), 6, 3);
    p->addWidget(edtMarca, 7, 3);
    p->addWidget(edtDescrMarca, 7, 4);
    g->addWidget(produto, 2, 0, 1, 2);
    auto* origem = new QGroupBox(QStringLiteral("Origem"), Pagina);
    auto* o = new QVBoxLayout(origem);
    edtNumPedOs = NovoDBEdit(origem, "edtNumPedOs", DSDados, "NUM_PED_OS", true);
    o->addWidget(Rotulo(origem, "Número", edtNumPedOs));
    o->addWidget(edtNumPedOs);
    auto* destino = new QGroupBox(QStringLiteral("Destino"), Pagina);
    auto* d = new QVBoxLayout(destino);
    edtNumPedidoCompra = NovoDBEdit(destino, "edtNumPedidoCompra", DSDados, "NUM_PEDIDO_COMPRA", true);
    d->addWidget(Rotulo(destino, "Pedido de Compra", edtNumPedidoCompra));
    d->addWidget(edtNumPedidoCompra);
    g->addWidget(origem, 3, 0);
    g->addWidget(destino, 3, 1);
    mmoObservacoes = new TDBMemo(Pagina, QStringLiteral("mmoObservacoes"));
    mmoObservacoes->SetDataSource(&DSDados);
    mmoObservacoes->SetDataField(QStringLiteral("OBSERVACOES"));
    mmoObservacoes->setMinimumHeight(44);
    g->addWidget(Rotulo(Pagina, "Observações Gerais", mmoObservacoes), 4, 0, 1, 2);
    g->addWidget(mmoObservacoes, 5, 0, 1, 2);
    g->setRowStretch(5, 1);
}

void TfrmCadSolicitacoesCompras::CriarPaginaHistorico(QWidget* Pagina) {
    auto* g = new QGridLayout(Pagina);
    const struct {
        const char* Nome;
        const char* Campo;
        const char* Rotulo;
    } caixas[] = {{"edtHistDhCriacao", "DH_CRIACAO", "Data/Hora Criação"},
                  {"edtHistStatus", "DESC_STATUS", "Status"},
                  {"edtHistUsuario", "USUARIO_ID", "Usuário"},
                  {"edtHistNomeUsuario", "NOME_USUARIO", ""}};
    int coluna = 0;
    for (const auto& c : caixas) {
        TDBEdit* e = NovoDBEdit(Pagina, c.Nome, DSDados, c.Campo, true);
        g->addWidget(Rotulo(Pagina, c.Rotulo, e), 0, coluna);
        g->addWidget(e, 1, coluna++);
    }
    grdHist = NovaGrade(Pagina, "grdHist", DSHist,
                        {{"DH_CRIACAO", "Data/Hora Criação"},
                         {"OBSERVACOES", "Observações"},
                         {"DESC_STATUS", "Status"},
                         {"USUARIO_ID", "Código"},
                         {"NOME_USUARIO", "Nome"}});
    AgruparColunas(grdHist->Columns(), Tx("Usuário"), {"USUARIO_ID", "NOME_USUARIO"});
    g->addWidget(grdHist, 2, 0, 1, 4);
    mmoHist = new TDBMemo(Pagina, QStringLiteral("mmoHist"));
    mmoHist->SetDataSource(&DSHist);
    mmoHist->SetDataField(QStringLiteral("OBSERVACOES"));
    mmoHist->SetReadOnly(true);
    mmoHist->setMaximumHeight(80);
    g->addWidget(mmoHist, 3, 0, 1, 4);
    g->setRowStretch(2, 1);
}

void TfrmCadSolicitacoesCompras::CriarPaginaAnexos(QWidget* Pagina) {
    auto* g = new QGridLayout(Pagina);
    edtDescricaoAnexo = new TztEdit(Pagina, QStringLiteral("edtDescricaoAnexo"));
    edtAnexo = new TztEdit(Pagina, QStringLiteral("edtAnexo"));
    edtAnexo->SetReadOnly(true);
    Pintar(edtAnexo, Prata);
    spdAnexo = new TSpeedButton(Pagina);
    spdAnexo->setObjectName(QStringLiteral("spdAnexo"));
    spdAnexo->SetCaption(QStringLiteral("..."));
    btnInserirAnexo = new TztButton(Pagina, QStringLiteral("btnInserirAnexo"));
    g->addWidget(Rotulo(Pagina, "Assunto / Descrição", edtDescricaoAnexo), 0, 0);
    g->addWidget(edtDescricaoAnexo, 1, 0);
    g->addWidget(Rotulo(Pagina, "Anexo", edtAnexo), 0, 1);
    g->addWidget(edtAnexo, 1, 1);
    g->addWidget(spdAnexo, 1, 2);
    g->addWidget(btnInserirAnexo, 1, 3);
    grdAnexos = NovaGrade(Pagina, "grdAnexos", DSAnexos,
                          {{"DH_CRIACAO", "Data/Hora Criação"},
                           {"DESCRICAO", "Descrição"},
                           {"NOME_ARQUIVO", "Nome do arquivo"},
                           {"USUARIO_ID", "Código"},
                           {"NOME_USUARIO", "Nome"}});
    AgruparColunas(grdAnexos->Columns(), Tx("Usuário"), {"USUARIO_ID", "NOME_USUARIO"});
    g->addWidget(grdAnexos, 2, 0, 1, 4);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(1, 1);
    const auto acao = [this](TAction*& Acao, const char* Nome, const char* Titulo, std::function<void()> Executar) {
        Acao = new TAction(&ActionList1, QString::fromLatin1(Nome));
        Acao->SetCaption(Tx(Titulo));
        Acao->OnExecute = [Executar](TAction&) { Executar(); };
    };
    acao(actInserirAnexo, "actInserirAnexo", "&Inserir", [this] { InserirAnexo(); });
    acao(actAbrirAnexo, "actAbrirAnexo", "Abrir", [this] { AbrirAnexo(); });
    acao(actExcluirAnexo, "actExcluirAnexo", "Excluir", [this] { ExcluirAnexo(); });
    btnInserirAnexo->SetCaption(actInserirAnexo->Caption());
    Ligar(btnInserirAnexo, &QPushButton::clicked, this, [this] { actInserirAnexo->Execute(); });
    for (TAction* a : {actAbrirAnexo, actExcluirAnexo}) {
        a->OnUpdate = [this](TAction& A) {
            A.SetEnabled(FSolicitacoes && FSolicitacoes->Anexos().Active() && !FSolicitacoes->Anexos().IsEmpty());
        };
        grdAnexos->addAction(a);
    }
    grdAnexos->setContextMenuPolicy(Qt::ActionsContextMenu);
    Ligar(grdAnexos, &QAbstractItemView::doubleClicked, this, [this] { actAbrirAnexo->Execute(); });
    Ligar(spdAnexo, &QToolButton::clicked, this, [this] {
        const QString arquivo = ::TServicos::Arquivos().AbrirArquivo(
            QStringLiteral("Anexo"), QString(),
            Tx("Todos os arquivos suportados (*.jpg *.jpeg *.doc *.docx *.xls *.xlsx *.csv *.txt *.xml *.pdf);;"
               "Imagem JPEG (*.jpg *.jpeg);;Documentos do Word (*.doc *.docx);;Documento do Excel (*.xls *.xlsx "
               "*.csv);;Arquivo Texto (*.txt);;Arquivo XML (*.xml);;Portable Document File (*.pdf)"));
        if (!arquivo.isEmpty() && QFileInfo(arquivo).isFile()) edtAnexo->SetText(arquivo);
    });
}

void TfrmCadSolicitacoesCompras::CriarPaginaEventos(QWidget* Pagina) {
    auto* g = new QGridLayout(Pagina);
    cboTipoEvento = new QComboBox(Pagina);
    cboTipoEvento->setObjectName(QStringLiteral("cboTipoEvento"));
    for (const TEvento& e : TiposEvento) cboTipoEvento->addItem(Tx(e.Entrada));
    edtValorEvento = new TztEdit(Pagina, QStringLiteral("edtValorEvento"));
    edtDescricaoEvento = new TztEdit(Pagina, QStringLiteral("edtDescricaoEvento"));
    InstalarFiltro(edtDescricaoEvento, &TfrmToolBarForm::NomesMaiusculosKeyPress);
    lblValorEvento = Rotulo(Pagina, "Valor", edtValorEvento);
    lblDescricaoEvento = Rotulo(Pagina, "Descrição", edtDescricaoEvento);
    btnRegistrarEvento = new TztButton(Pagina, QStringLiteral("btnRegistrarEvento"));
    btnRegistrarEvento->SetCaption(QStringLiteral("Registrar Evento"));
    g->addWidget(Rotulo(Pagina, "Tipo", cboTipoEvento), 0, 0);
    g->addWidget(cboTipoEvento, 1, 0);
    g->addWidget(lblValorEvento, 0, 1);
    g->addWidget(edtValorEvento, 1, 1);
    g->addWidget(lblDescricaoEvento, 0, 2);
    g->addWidget(edtDescricaoEvento, 1, 2);
    g->addWidget(btnRegistrarEvento, 1, 3);
    g->setColumnStretch(2, 1);
    grdEventos = NovaGrade(Pagina, "grdEventos", DSEventos,
                           {{"SEQUENCIAL", "#"},
                            {"DH_CRIACAO", "Data/Hora Criação"},
                            {"DESCRICAO", "Descrição"},
                            {"DESC_STATUS", "Status"},
                            {"DESC_STATUS_APROV", "Status de Aprovação"},
                            {"DESC_TIPO", "Tipo"}});
    g->addWidget(grdEventos, 2, 0, 1, 4);
}

void TfrmCadSolicitacoesCompras::FormCreate() {
    SetBizObj(FSolicitacoes);
    FSolicitacoes->FindByCodigo(-1);
    DSDados.SetDataSet(&FSolicitacoes->GetDataSet());
    DSAnexos.SetDataSet(&FSolicitacoes->Anexos());
    DSEventos.SetDataSet(&FSolicitacoes->Eventos());
    DSHist.SetDataSet(&FSolicitacoes->Hist());
    DSUnidades.SetDataSet(&FSolicitacoes->ProdutosUnidades());
    TfrmCadDataSet::FormCreate();
    QPixmap glifo;
    CarregarImagemDaBarra(24, glifo);
    spdFind->SetGlyph(glifo);
    spdFindProduto->SetGlyph(glifo);
    PageControl1->setCurrentIndex(0);
    edtValorEvento->SetText(QString());
    edtDescricaoEvento->SetText(QString());
    cboTipoEvento->setCurrentIndex(0);
    AtualizarEntradasEvento();
}

void TfrmCadSolicitacoesCompras::FormShow() {
    TfrmCadDataSet::FormShow();
    if (edtCodigo->isEnabled()) edtCodigo->setFocus();
}

void TfrmCadSolicitacoesCompras::FormKeyDown(Word& Key, TShiftState Shift) {
    // The base's Ctrl+S, Ctrl+G and F9 stay out of the grids.
    QWidget* foco = focusWidget();
    for (QWidget* grade : std::initializer_list<QWidget*>{grdHist, grdAnexos, grdEventos})
        if (foco == grade) return;
    if (Key == VK_F3 && Shift == 0) {
        if (foco == edtCodigo) {
            Key = 0;
            PesquisarSolicitacao();
            return;
        }
        if (foco == edtCodigoProduto) {
            Key = 0;
            PesquisarProduto();
            return;
        }
    }
    TfrmCadDataSet::FormKeyDown(Key, Shift);
}

void TfrmCadSolicitacoesCompras::DatasETipoEditaveis(bool Editaveis) {
    for (QWidget* w : std::initializer_list<QWidget*>{edtDhNecessidade, edtDhLimite, cboTipo}) Editavel(w, Editaveis);
}

void TfrmCadSolicitacoesCompras::LiberarCodigo(const QString& Texto) {
    edtCodigo->setEnabled(true);
    spdFind->setEnabled(true);
    edtCodigo->SetText(Texto);
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadSolicitacoesCompras::Incluir() {
    TfrmCadDataSet::Incluir();
    PageControl1->setCurrentIndex(0);
    cboTipo->setCurrentIndex(0);
    FSolicitacoes->GetDataSet().FieldByName(QStringLiteral("TIPO")).SetAsString(QStringLiteral("R"));
    for (TztEdit* e : {edtValorEvento, edtDescricaoEvento, edtDescricaoAnexo, edtAnexo}) e->SetText(QString());
    DatasETipoEditaveis(true);
    AplicarRegrasTipo();
    edtCodigo->setEnabled(false);
    spdFind->setEnabled(false);
    edtCodigo->SetText(QStringLiteral("(Auto)"));
    edtDescricao->setFocus(Qt::OtherFocusReason);
}

void TfrmCadSolicitacoesCompras::AplicarRegrasTipo() {
    TDataSet& ds = FSolicitacoes->GetDataSet();
    if (ds.State() != dsEdit && ds.State() != dsInsert) ds.Edit();
    const QString tipo = cboTipo->currentIndex() >= 0 ? cboTipo->Values().value(cboTipo->currentIndex()) : QString();
    if (!tipo.isEmpty() && ds.FieldByName(QStringLiteral("TIPO")).AsString() != tipo)
        ds.FieldByName(QStringLiteral("TIPO")).SetAsString(tipo);
    ds.FieldByName(QStringLiteral("CODIGO_PRODUTO")).Clear();
    MostrarCamposDoTipo(tipo);
    if (tipo == u'N') {
        ds.FieldByName(QStringLiteral("UNIDADE_PRODUTO")).SetAsString(QStringLiteral("UN"));
        if (cboUnidade->currentText().isEmpty())
            ds.FieldByName(QStringLiteral("UNIDADE_PRODUTO")).SetAsString(QStringLiteral("UND"));
    }
}

// Only the boxes follow the type here: a request being shown keeps its
// product, its unit and its browse state.
void TfrmCadSolicitacoesCompras::MostrarCamposDoTipo(const QString& Tipo) {
    const bool nova = Tipo.trimmed() == u'N';
    Editavel(edtCodigoProduto, !nova);
    for (TDBEdit* e : {edtReferenciaProduto, edtCodBarrasProduto, edtDescricaoProduto}) Editavel(e, nova);
    for (QWidget* w : std::initializer_list<QWidget*>{edtGrupo, edtDescrGrupo, edtMarca, edtDescrMarca})
        w->setVisible(!nova);
}

// Whatever brought a request to the screen (its code, a search, an event,
// a delete, a cancelled insert), the boxes show that request.
void TfrmCadSolicitacoesCompras::MostrarSolicitacao() {
    TDataSet& ds = FSolicitacoes->GetDataSet();
    MostrarCamposDoTipo(ds.Active() && !ds.IsEmpty() ? FSolicitacoes->GetTipo() : QString());
    PintarStatus();
    AtualizarEntradasEvento();
}

void TfrmCadSolicitacoesCompras::CarregarPorCodigo() {
    TDataSet& ds = FSolicitacoes->GetDataSet();
    if (ds.State() == dsInsert || !edtCodigo->isEnabled()) return;
    const bool achou = FSolicitacoes->FindByCodigo(edtCodigo->Text().trimmed());
    MostrarSolicitacao();
    if (achou) return;
    MessageBox(Tx("Registro não encontrado"), QStringLiteral("Aviso"), MB_OK | MB_ICONINFORMATION);
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadSolicitacoesCompras::PesquisarSolicitacao() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaSolicitacoesCompras::Pesquisar(dados, 3)) return;
    edtCodigo->SetText(QString::number(dados->GetInteger(QStringLiteral("codigo"))));
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadSolicitacoesCompras::PesquisarProduto() {
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeConsultar(QStringLiteral("PRODUTOS")))
        throw ESecurityError(QStringLiteral("Acesso negado"));
    IBundlePtr dados;
    if (!Servicos().PesquisarProduto || !Servicos().PesquisarProduto(dados, 10)) return;
    TDataSet& ds = FSolicitacoes->GetDataSet();
    if (ds.State() != dsEdit && ds.State() != dsInsert) ds.Edit();
    ds.FieldByName(QStringLiteral("CODIGO_PRODUTO")).SetAsString(dados->GetString(QStringLiteral("codigo")));
}

void TfrmCadSolicitacoesCompras::Gravar() {
    TDataSet& ds = FSolicitacoes->GetDataSet();
    if (ds.State() == dsEdit && !(UsuarioLogado && UsuarioLogado->Permissoes().PodeAlterar(ChavePrograma())))
        throw Exception(QStringLiteral("Acesso negado"));
    try {
        focusNextChild();  // what is being typed reaches its field
        FSolicitacoes->Validar();
        FSolicitacoes->Post();
        if (FSessao) FSessao->CommitRetaining();
        LiberarCodigo(QString::number(FSolicitacoes->GetCodigo()));
        DatasETipoEditaveis(false);
        MessageBox(QStringLiteral("Registro Gravado com Sucesso!"), Caption(), MB_OK | MB_ICONINFORMATION);
        EnviarParaCotacaoEAprovar();
        if (FSessao) FSessao->CommitRetaining();
    } catch (...) {
        if (FSessao) FSessao->RollbackRetaining();
        throw;
    }
}

void TfrmCadSolicitacoesCompras::EnviarParaCotacaoEAprovar() {
    if (FSolicitacoes->GetTipo() == u'N' || !Config) return;
    try {
        const TDBContext ctx = FSessao ? FSessao->Contexto() : TDBContext::Compartilhado();
        const int id = FSolicitacoes->GetId();
        if (Config->GetEnviarSolicCmpAutoCotacao()) {
            TCotacao cotacao(nullptr, ctx);
            cotacao.IncluirItemSolicitacao(FSolicitacoes->GetCodigoProduto(), FSolicitacoes->GetNomeSolicitador(),
                                           FSolicitacoes->GetObservacoes(), FSolicitacoes->GetQtde(), false);
            TSolicitacoesCompras::GravarHistorico(id, Tx("Solicitação de compra enviada automaticamente para cotação"),
                                                  ctx, -1, FSolicitacoes->GetStatus());
        }
        if (Config->GetAprovarSolicitCompraAuto())
            TSolicitacoesCompras::Aprovar(id, Tx("Cadastro (Via configuração)"), ctx);
    } catch (const Exception& e) {
        throw ESolicitacaoParaCotacaoAutoError(
            Tx("Não foi possível adicionar a solicitação de compra a cotação automaticamente\r\nErro: ") + e.Message());
    }
}

void TfrmCadSolicitacoesCompras::Excluir() {
    ExigirDireitoDoPrograma(&TPermissoes::PodeExcluir);
    if (MessageBox(QStringLiteral("Quer realmente excluir o registro?"), Tx("Exclusão"), MB_YESNO | MB_ICONQUESTION) !=
        IDYES)
        return;
    try {
        FSolicitacoes->GetDataSet().Delete();
        FSolicitacoes->Post();
        LiberarCodigo(QString());
        if (FSessao) FSessao->CommitRetaining();
        FSolicitacoes->FindByCodigo(-1);
        MostrarSolicitacao();
    } catch (...) {
        if (FSessao) FSessao->RollbackRetaining();
        throw;
    }
    MessageBox(Tx("Solicitação de compra excluída com sucesso"), QStringLiteral("Excluir"), MB_OK | MB_ICONQUESTION);
}

void TfrmCadSolicitacoesCompras::Cancelar() {
    TfrmCadDataSet::Cancelar();
    DatasETipoEditaveis(false);
    MostrarCamposDoTipo(FSolicitacoes->GetDataSet().IsEmpty() ? QString() : FSolicitacoes->GetTipo());
    LiberarCodigo(edtCodigo->Text() == u"(Auto)" ? QString() : edtCodigo->Text());
}

void TfrmCadSolicitacoesCompras::AtualizarEntradasEvento() {
    const int indice = qMax(0, cboTipoEvento->currentIndex());
    lblDescricaoEvento->setText(Tx("Descrição"));
    lblValorEvento->setText(QStringLiteral("Valor"));
    for (TztEdit* e : {edtValorEvento, edtDescricaoEvento}) {
        e->SetReadOnly(false);
        Pintar(e, Qt::white);
        e->SetText(QString());
        e->SetEditStyle(esGeneral);
        e->SetAcceptChars(QString());
        e->SetMaxLength(0);
    }
    if (indice <= 1) {
        lblValorEvento->setText(QStringLiteral("Data/Hora"));
        edtValorEvento->SetEditStyle(esDateTime);
        edtValorEvento->SetAcceptChars(QStringLiteral("/:"));
        edtValorEvento->SetMaxLength(20);
        edtValorEvento->SetDateFormat(QStringLiteral("dd/MM/yyyy hh:nn:ss"));
        TDataSet& ds = FSolicitacoes->GetDataSet();
        if (ds.Active() && !ds.IsEmpty()) {
            const TField& data = ds.FieldByName(indice == 0 ? QStringLiteral("DH_NECESSIDADE") : QStringLiteral("DH_LIMITE"));
            if (!data.IsNull()) edtValorEvento->SetText(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), data.AsDateTime()));
        }
        edtDescricaoEvento->SetReadOnly(true);
        Pintar(edtDescricaoEvento, Prata);
        return;
    }
    lblDescricaoEvento->setText(QStringLiteral("Motivo"));
    edtValorEvento->SetReadOnly(true);
    Pintar(edtValorEvento, Prata);
}

void TfrmCadSolicitacoesCompras::RegistrarEvento() {
    TDataSet& ds = FSolicitacoes->GetDataSet();
    if (ds.State() == dsEdit || ds.State() == dsInsert)
        throw uAppCore::EValidationError(
            Tx("Erro: Não é possível registrar eventos em uma solicitação em edição ou inclusão. Salve ou cancele e "
               "tente novamente"));
    if (!ds.Active() || ds.IsEmpty()) return;
    const int indice = cboTipoEvento->currentIndex();
    if (indice < 0 || indice >= int(std::size(TiposEvento))) return;
    const TEvento& evento = TiposEvento[indice];
    const int id = FSolicitacoes->GetId();
    const int codigo = FSolicitacoes->GetCodigo();
    const TDBContext ctx = FSessao ? FSessao->Contexto() : TDBContext::Compartilhado();
    try {
        if (indice <= 1) {
            TDateTime valor;
            if (!TryStrToDateTime(edtValorEvento->Text().trimmed(), valor))
                throw uAppCore::EValidationError(Tx("A data informada é inválida"));
            if (indice == 0)
                TSolicitacoesCompras::AlterarDataNecessidade(id, ctx, valor);
            else
                TSolicitacoesCompras::AlterarDataLimite(id, ctx, valor);
        } else {
            evento.Validar(id, ctx);
            QString motivo = edtDescricaoEvento->Text();
            if (*evento.MotivoVazio && motivo.trimmed().isEmpty()) {
                if (MessageBox(Tx("O motivo não foi informado corretamente. Deseja continuar mesmo assim?"),
                               QStringLiteral("Cancelar"), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
                    throw uAppCore::EValidationError(Tx(evento.MotivoVazio));
                motivo = Tx("Motivo não informado pelo usuário");
            }
            const QString direito = QString::fromLatin1(evento.Direito);
            if (UsuarioLogado && UsuarioLogado->Permissoes().PodeAcessar(direito)) {
                GravarLogSistemaNaTransacao(
                    Format(Tx(evento.LogComDireito), {UsuarioLogado->GetCodigo(), UsuarioLogado->GetNome(), codigo}),
                    8, *ctx.Transaction);
            } else {
                int usuario = 0;
                QString nome;
                if (!TfrmDlgAutorizacao::Autorizar(direito, usuario, Tx(evento.Pedido), nome))
                    throw uAppCore::EValidationError(QStringLiteral("Acesso negado"));
                GravarLogSistemaNaTransacao(Format(Tx(evento.LogAutorizado), {codigo, usuario, nome}), 8,
                                            *ctx.Transaction);
            }
            evento.Executar(id, motivo, ctx);
        }
        if (FSessao) FSessao->CommitRetaining();
    } catch (...) {
        if (FSessao) FSessao->RollbackRetaining();
        throw;
    }
    edtDescricaoEvento->SetText(QString());
    FSolicitacoes->FindByCodigo(codigo);
    MostrarSolicitacao();
}

void TfrmCadSolicitacoesCompras::InserirAnexo() {
    const QString arquivo = edtAnexo->Text();
    auto limpar = qScopeGuard([this] {
        edtDescricaoAnexo->SetText(QString());
        edtAnexo->SetText(QString());
    });
    if (arquivo.trimmed().isEmpty() || !QFileInfo(arquivo).isFile()) {
        limpar.dismiss();
        throw uAppCore::EValidationError(Tx("Informe um arquivo válido e tente novamente"));
    }
    QString gravado = arquivo;
    QTemporaryDir reduzida;
    const QString extensao = QFileInfo(arquivo).suffix();
    if (extensao == u"jpg" || extensao == u"jpeg") {
        int tamanho = 100, compressao = 60;
        if (!Servicos().PreverJpeg || !Servicos().PreverJpeg(arquivo, tamanho, compressao)) return;
        // The reduced copy keeps the chosen name: the attachment is named after it.
        gravado = reduzida.filePath(QFileInfo(arquivo).fileName());
        RecomprimirJpeg(arquivo, gravado, tamanho, compressao);
    }
    if (QFileInfo(gravado).size() > TSolicitacoesCompras::TamanhoMaximoAnexo) {
        limpar.dismiss();
        MessageBox(Format(Tx("O arquivo selecionado excede o limite de tamanho de %d MB"),
                          {int(TSolicitacoesCompras::TamanhoMaximoAnexo >> 20)}),
                   QStringLiteral("Anexar arquivos"), MB_OK | MB_ICONERROR);
        return;
    }
    TDataSet& ds = FSolicitacoes->GetDataSet();
    if (ds.State() == dsBrowse) ds.Edit();
    FSolicitacoes->AnexarArquivo(gravado, edtDescricaoAnexo->Text());
}

QString TfrmCadSolicitacoesCompras::AbrirAnexo() {
    TClientDataSet& anexos = FSolicitacoes->Anexos();
    if (!anexos.Active() || anexos.IsEmpty()) return {};
    const QString nome = anexos.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString();
    // Whatever was attached, only documents and images reach a desktop program.
    if (!TipoAbrivelNaArea(nome))
        throw uAppCore::EValidationError(
            Tx("O anexo \"%1\" não é um documento nem uma imagem e não será aberto").arg(NomeArquivoSeguro(nome)));
    const QString caminho = GravarArquivoTemporario(anexos.FieldByName(QStringLiteral("CONTEUDO")).AsBytes(), nome);
    ::TServicos::Shell().Abrir(caminho);
    return caminho;
}

void TfrmCadSolicitacoesCompras::ExcluirAnexo() {
    TClientDataSet& anexos = FSolicitacoes->Anexos();
    if (!anexos.Active() || anexos.IsEmpty()) return;
    if (MessageBox(Tx("Confirma a exclusão do anexo?"), QStringLiteral("Excluir Anexo"), MB_YESNO | MB_ICONQUESTION) !=
        IDYES)
        return;
    TDataSet& ds = FSolicitacoes->GetDataSet();
    if (ds.State() == dsBrowse) ds.Edit();
    anexos.Delete();
}

void TfrmCadSolicitacoesCompras::PintarStatus() {
    Pintar(cboStatusAprov, Prata);
    TDataSet& ds = FSolicitacoes->GetDataSet();
    const bool comLinha = ds.Active() && !ds.IsEmpty();
    const TCorSolicitacao cor = comLinha ? CorSolicitacao(ds.FieldByName(QStringLiteral("STATUS")).AsString(),
                                                          ds.FieldByName(QStringLiteral("STATUS_APROV")).AsString())
                                         : TCorSolicitacao{};
    QPalette p = cboStatus->palette();
    p.setColor(QPalette::Base, cor.Fundo.isValid() ? cor.Fundo : Prata);
    p.setColor(QPalette::Text, cor.NegritoBranco ? QColor(Qt::white) : palette().color(QPalette::WindowText));
    cboStatus->setPalette(p);
    QFont fonte = cboStatus->font();
    fonte.setBold(cor.NegritoBranco);
    cboStatus->setFont(fonte);
}

bool TfrmCadSolicitacoesCompras::AbrirSolicitacao(int Codigo) {
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeConsultar(QStringLiteral("SOLICIT_COMPRAS")))
        throw Exception(QStringLiteral("Acesso negado"));
    auto* tela = TForm::Create<TfrmCadSolicitacoesCompras>();
    tela->Show();
    if (!tela->FSolicitacoes->FindByCodigo(Codigo)) return false;
    tela->edtCodigo->SetText(QString::number(Codigo));
    tela->MostrarSolicitacao();
    tela->edtDescricao->setFocus();
    return true;
}
