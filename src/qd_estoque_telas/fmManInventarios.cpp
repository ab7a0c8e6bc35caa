#include "fmManInventarios.h"

#include "dmInventario.h"
#include "fmDlgGerarInventarioProjetado.h"
#include "fmDlgInventario.h"
#include "fmDlgPesquisaInventarios.h"
#include "repInventario.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <Math.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <fmCadProdutos.h>
#include <fmDlgStatus.h>
#include <mxDCDBGridExport.h>
#include <uAberturasProdutos.h>
#include <uAppCorePermissoes.h>
#include <uAppCore.h>
#include <uGravacaoNaSessao.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmManInventarios_impl {

enum TTipoCampo { tcTexto, tcNumero, tcTipo };

struct TCampoFiltro {
    const char* Texto;
    const char* Coluna;
    TTipoCampo Tipo;
    int Tamanho;  // 0: free
};

const TCampoFiltro Campos[] = {
    {"Código ", "acodproduto", tcTexto, 0},          {"Referência", "areferencia", tcTexto, 100},
    {"Código de Barras", "acodbarras", tcTexto, 14}, {"Descrição", "adescricao", tcTexto, 45},
    {"Quantidade", "quant", tcNumero, 0},            {"Preço de Compra", "preco_compra", tcNumero, 0},
    {"Preço de Custo", "preco_custo", tcNumero, 0},  {"Preço de Venda", "preco_venda", tcNumero, 0},
    {"Preço Contábil", "preco_contabil", tcNumero, 0}, {"Tipo de Produto", "tipoproduto", tcTipo, 0},
};
constexpr int CampoDescricao = 3;

const char* const TiposProduto[] = {"1", "2", "3", "4", "5", "6", "7", "8", "S", "A", "P"};

QString Dinheiro(::Currency Valor) { return FormatCurr(QStringLiteral("###,###,##0.00"), Valor); }

}  // namespace fmManInventarios_impl

using namespace fmManInventarios_impl;

TfrmManInventarios::TfrmManInventarios(QWidget* Owner) : TfrmCad2Flds(Owner) { CriarComponentes(); }

TfrmManInventarios::~TfrmManInventarios() {
    DSItens.OnStateChange = nullptr;
    DSItens.SetDataSet(nullptr);
    DSDados.SetDataSet(nullptr);
    delete FInventario;
}

void TfrmManInventarios::CriarComponentes() {
    setObjectName(QStringLiteral("frmManInventarios"));
    SetCaption(QStringLiteral("Manutenção de Inventários"));
    SetClientSize(980, 600);
    edtCodigo->SetOptions(foNumeric);
    edtCodigo->setFixedWidth(70);
    edtCodigo->setMaxLength(6);
    edtDescricao->SetDataField(QStringLiteral("DESCRICAO"));
    edtDescricao->SetMaxLength(40);

    auto* painel = new QWidget(this);
    auto* vertical = new QVBoxLayout(painel);
    vertical->setContentsMargins(16, 0, 16, 8);
    auto* cabecalho = new QGridLayout();
    lblData = new QLabel(QStringLiteral("&Data:"), painel);
    edtData = new TDBEdit(painel, QStringLiteral("edtData"));
    edtData->SetDataSource(&DSDados);
    edtData->SetDataField(QStringLiteral("DATA"));
    edtData->setFixedWidth(150);
    lblData->setBuddy(edtData);
    lblObservacoes = new QLabel(QStringLiteral("&Observações:"), painel);
    mmoObservacoes = new TDBMemo(painel, QStringLiteral("mmoObservacoes"));
    mmoObservacoes->SetDataSource(&DSDados);
    mmoObservacoes->SetDataField(QStringLiteral("OBSERVACOES"));
    mmoObservacoes->setFixedHeight(44);
    mmoObservacoes->setTabChangesFocus(true);
    lblObservacoes->setBuddy(mmoObservacoes);
    cabecalho->addWidget(lblData, 0, 0);
    cabecalho->addWidget(lblObservacoes, 0, 1);
    cabecalho->addWidget(edtData, 1, 0, Qt::AlignTop);
    cabecalho->addWidget(mmoObservacoes, 1, 1);
    cabecalho->setColumnStretch(1, 1);
    vertical->addLayout(cabecalho);

    // The search panel over the items.
    auto* pesquisa = new QHBoxLayout();
    auto* lblCampo = new QLabel(QStringLiteral("Campo (F2)"), painel);
    cbxCampo = new QComboBox(painel);
    cbxCampo->setObjectName(QStringLiteral("cbxCampo"));
    for (const TCampoFiltro& c : Campos) cbxCampo->addItem(QString::fromUtf8(c.Texto));
    lblCampo->setBuddy(cbxCampo);
    auto* lblComparador = new QLabel(QStringLiteral("Comparador"), painel);
    cbxComparador = new QComboBox(painel);
    cbxComparador->setObjectName(QStringLiteral("cbxComparador"));
    lblComparador->setBuddy(cbxComparador);
    auto* lblConteudo = new QLabel(QStringLiteral("Conteúdo à pesquisar"), painel);
    edtConteudo = new QLineEdit(painel);
    edtConteudo->setObjectName(QStringLiteral("edtConteudo"));
    cbxTipo = new QComboBox(painel);
    cbxTipo->setObjectName(QStringLiteral("cbxTipo"));
    for (const char* t : TiposProduto) cbxTipo->addItem(TInventario::DescricaoTipoProduto(QString::fromLatin1(t)));
    lblConteudo->setBuddy(edtConteudo);
    btnFiltro = new QPushButton(QStringLiteral("&Ligar Filtro (F4)"), painel);
    btnFiltro->setObjectName(QStringLiteral("btnFiltro"));
    btnExcluirItens = new QToolButton(painel);
    btnExcluirItens->setObjectName(QStringLiteral("btnExcluirItens"));
    btnExcluirItens->setText(QStringLiteral("Excluir itens"));
    btnExcluirItens->setPopupMode(QToolButton::InstantPopup);
    btnExcluirItens->setMinimumWidth(120);
    auto* menu = new QMenu(btnExcluirItens);
    const struct {
        const char* Texto;
        void (TInventario::*Acao)();
    } exclusoes[] = {{"Excluir todos com quantidade menor ou igual à 0(zero)", &TInventario::ExcluirQuantMenorOuIgualAZero},
                     {"Excluir serviços", &TInventario::ExcluirServicos},
                     {"Excluir consumo", &TInventario::ExcluirConsumo},
                     {"Excluir imobilizados", &TInventario::ExcluirImobilizados}};
    for (const auto& e : exclusoes) {
        QAction* acao = menu->addAction(QString::fromUtf8(e.Texto));
        Ligar(acao, &QAction::triggered, this, [this, f = e.Acao] {
            if (!FInventario->Itens().IsEmpty()) (FInventario->*f)();
        });
    }
    btnExcluirItens->setMenu(menu);
    for (QWidget* w : std::initializer_list<QWidget*>{lblCampo, cbxCampo, lblComparador, cbxComparador, lblConteudo})
        pesquisa->addWidget(w);
    pesquisa->addWidget(edtConteudo, 1);
    pesquisa->addWidget(cbxTipo, 1);
    pesquisa->addWidget(btnFiltro);
    pesquisa->addStretch();
    pesquisa->addWidget(btnExcluirItens);
    vertical->addLayout(pesquisa);

    lblItens = new QLabel(QStringLiteral("Itens:"), painel);
    dbgItens = new TztDBGrid(painel, QStringLiteral("dbgItens"));
    dbgItens->SetOptions(dgEditing | dgTitles | dgColumnResize | dgColLines | dgRowLines | dgMultiSelect);
    dbgItens->SetDataSource(&DSItens);
    lblItens->setBuddy(dbgItens);
    lblStatus = new QLabel(painel);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    vertical->addWidget(lblItens);
    vertical->addWidget(dbgItens, 1);
    vertical->addWidget(lblStatus);
    AdicionarAoCorpo(painel);

    DSItens.OnStateChange = [this](QObject*) { Guard([this] { DSDadosStateChange(); }); };
    Ligar(cbxCampo, &QComboBox::currentIndexChanged, this, [this] { CampoAlterado(); });
    Ligar(cbxComparador, &QComboBox::currentIndexChanged, this, [this] { DesligarFiltro(); });
    Ligar(edtConteudo, &QLineEdit::textChanged, this, [this] {
        const QString maiusculo = edtConteudo->text().toUpper();
        if (maiusculo != edtConteudo->text()) edtConteudo->setText(maiusculo);
        btnFiltro->setEnabled(!maiusculo.trimmed().isEmpty());
        if (FFiltroLigado) AplicarFiltro();
    });
    Ligar(cbxTipo, &QComboBox::currentIndexChanged, this, [this] {
        if (FFiltroLigado) AplicarFiltro();
    });
    Ligar(btnFiltro, &QPushButton::clicked, this, [this] { AlternarFiltro(); });
    dbgItens->OnTitleClick = [this](TColumn& Coluna) { OrdenarPor(Coluna.FieldName(), Coluna.Title().Caption()); };
    actImprimir->OnExecute = [this](TAction&) { Imprimir(); };
    CriarAcoesItens();
    for (QAction* a : {actSelecionarTodos, actExcluirSelecionados, actDesfazerSelecionados, actDesfazerTudo})
        menu->addAction(a);
}

// The actions over the items, in the grid's menu (the first is its default
// entry) and the bulk deletions' button; the computed inventory in the
// insert button's drop-down.
void TfrmManInventarios::CriarAcoesItens() {
    const auto nova = [this](TAction*& Acao, const char* Nome, const QString& Legenda, const QKeySequence& Tecla,
                             std::function<void()> Executar) {
        Acao = new TAction(&ActionList1, QLatin1String(Nome));
        Acao->SetCaption(Legenda);
        if (!Tecla.isEmpty()) Acao->SetShortCut(Tecla);
        Acao->OnExecute = [Executar = std::move(Executar)](TAction&) { Executar(); };
    };
    nova(actGerarCalculado, "actGerarCalculado", QStringLiteral("Gerar Inventário calculado"), {},
         [this] { GerarCalculado(); });
    nova(actAbrirCadastro, "actAbrirCadastro", QStringLiteral("Abrir Cadastro"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), [this] { AbrirCadastro(); });
    nova(actAuditoria, "actAuditoria", QStringLiteral("Auditoria"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A),
         [this] { Auditoria(); });
    nova(actSelecionarTodos, "actSelecionarTodos", QStringLiteral("Selecionar Todos"),
         QKeySequence(Qt::CTRL | Qt::Key_T), [this] { dbgItens->selectAll(); });
    nova(actExcluirSelecionados, "actExcluirSelecionados", QStringLiteral("Excluir selecionados"), {},
         [this] { ExcluirSelecionados(); });
    nova(actDesfazerTudo, "actDesfazerTudo", QStringLiteral("Desfazer todas as alterações"),
         QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z), [this] {
             FInventario->Itens().CancelUpdates();
             FInventario->AtualizarTotais();
         });
    nova(actDesfazerSelecionados, "actDesfazerSelecionados", QStringLiteral("Desfazer alterações nos selecionados"), {},
         [this] { DesfazerSelecionados(); });
    nova(actExportar, "actExportar", QStringLiteral("Exportar"), {}, [this] {
        TmxDCDBGridExport exportador;
        exportador.SetDBGrid(dbgItens);
        exportador.Messages.Caption = QStringLiteral("Exportar Inventario");
        exportador.Execute();
    });
    const QList<TAction*> itens = {actAbrirCadastro,       actAuditoria,           actSelecionarTodos,
                                   actExcluirSelecionados, actDesfazerSelecionados, actDesfazerTudo,
                                   actExportar};
    for (TAction* a : itens)
        a->OnUpdate = [this](TAction& Sender) {
            Sender.SetEnabled(FInventario && FInventario->Itens().Active() && !FInventario->Itens().IsEmpty());
        };
    popItens = new QMenu(dbgItens);
    popItens->setObjectName(QStringLiteral("popItens"));
    for (TAction* a : itens) popItens->addAction(a);
    QFont negrito = popItens->font();
    negrito.setBold(true);
    actAbrirCadastro->setFont(negrito);
    dbgItens->setContextMenuPolicy(Qt::CustomContextMenu);
    Ligar(dbgItens, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& Ponto) { popItens->popup(dbgItens->viewport()->mapToGlobal(Ponto)); });
    auto* incluir = new QMenu(tbIncluir);
    incluir->addAction(actGerarCalculado);
    tbIncluir->setMenu(incluir);
    tbIncluir->setPopupMode(QToolButton::MenuButtonPopup);
}

// The report of this inventory, through the report's dialog without the sector.
void TfrmManInventarios::Imprimir() {
    if (!FInventario->Itens().Active() || FInventario->Itens().IsEmpty()) {
        MostrarAviso(QStringLiteral("Não há itens a imprimir"));
        return;
    }
    int tipoPreco = 0, fornecedor = -1, setor = -1, ordem = 0;
    QVariant tipo;
    if (!TfrmDlgInventario::Executar(false, tipoPreco, fornecedor, tipo, setor, ordem)) return;
    TqrInventario::Imprimir(tipoPreco, ordem == 1, true, fornecedor, tipo,
                            FInventario->FieldByName(QStringLiteral("ID")).AsInteger());
}

// The object works in the form's session; it is bound before the base's creation opens the screen.
void TfrmManInventarios::FormCreate() {
    FInventario = new TInventario(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FInventario);
    SetPesquisa(&TfrmDlgPesquisaInventarios::Pesquisar);
    FInventario->OnTotaisAlterados = [this](const QString& Qtde, ::Currency Compra, ::Currency Custo,
                                            ::Currency Venda, ::Currency Contabil) {
        // The inventory's totals under their columns: the count under the code.
        const QString textos[][2] = {{QStringLiteral("ACODPRODUTO"), Qtde},
                                     {QStringLiteral("ST_PRECO_COMPRA"), Dinheiro(Compra)},
                                     {QStringLiteral("ST_PRECO_CUSTO"), Dinheiro(Custo)},
                                     {QStringLiteral("ST_PRECO_VENDA"), Dinheiro(Venda)},
                                     {QStringLiteral("ST_PRECO_CONTABIL"), Dinheiro(Contabil)}};
        TColumns& colunas = dbgItens->Columns();
        for (const auto& t : textos)
            if (const int i = colunas.IndexOf(t[0]); i >= 0) colunas[i].SetRodapeTexto(t[1]);
    };
    FInventario->OnInicioProcesso = [this](TInventario&) {
        Screen->SetCursor(crHourGlass);
        FStatus = MostrarStatus(QString());
    };
    FInventario->OnMensagem = [this](TInventario&, const QString& Mensagem) {
        if (FStatus) FStatus->SetMensagem(Mensagem);
    };
    FInventario->OnFimProcesso = [this](TInventario&) {
        Screen->SetCursor(crDefault);
        FecharStatus(FStatus);
        FStatus = nullptr;
    };
    FInventario->FindByKey(-1);
    DSDados.SetDataSet(&FInventario->GetDataSet());
    DSItens.SetDataSet(&FInventario->Itens());
    MontarColunas();
    cbxCampo->setCurrentIndex(CampoDescricao);
    CampoAlterado();
    TfrmCad2Flds::FormCreate();
}

void TfrmManInventarios::MontarColunas() {
    TColumns& colunas = dbgItens->Columns();
    colunas.Clear();
    const struct {
        const char* Campo;
        const char* Faixa;
        const char* Titulo;
        int Largura;
        bool Editavel;
    } definicao[] = {{"ACODPRODUTO", "Identificação do Produto", "Código", 80, true},
                     {"AREFERENCIA", "Identificação do Produto", "Referência", 90, true},
                     {"ACODBARRAS", "Identificação do Produto", "Cód. Barras", 100, true},
                     {"ADESCRICAO", "Identificação do Produto", "Descrição", 260, false},
                     {"QUANT", "", "Qtde", 70, true},
                     {"PRECO_COMPRA", "Preço de Compra", "Vr. Unitário", 100, true},
                     {"ST_PRECO_COMPRA", "Preço de Compra", "Vr. Sub Total", 110, false},
                     {"PRECO_CUSTO", "Preço de Custo", "Vr. Unitário", 100, true},
                     {"ST_PRECO_CUSTO", "Preço de Custo", "Vr. Sub Total", 110, false},
                     {"PRECO_VENDA", "Preço de Venda", "Vr. Unitário", 100, true},
                     {"ST_PRECO_VENDA", "Preço de Venda", "Vr. Sub Total", 110, false},
                     {"PRECO_CONTABIL", "Preço Contábil", "Vr. Unitário", 100, true},
                     {"ST_PRECO_CONTABIL", "Preço Contábil", "Vr. Sub Total", 110, false},
                     {"DESCR_TIPOPRODUTO", "", "Tipo de produto", 200, false}};
    for (const auto& d : definicao) {
        TColumn& c = colunas.Add(QString::fromLatin1(d.Campo), QString::fromUtf8(d.Titulo));
        c.SetWidth(d.Largura);
        c.SetReadOnly(!d.Editavel);
        c.SetFaixa(QString::fromUtf8(d.Faixa));
    }
    colunas[colunas.IndexOf(QStringLiteral("ADESCRICAO"))].SetRodapeTexto(QStringLiteral("Totalizadores"));
    FInventario->AtualizarTotais();
}

void TfrmManInventarios::CampoAlterado() {
    const TCampoFiltro& c = Campos[qBound(0, cbxCampo->currentIndex(), int(std::size(Campos)) - 1)];
    const QSignalBlocker bloqueio(cbxComparador);
    cbxComparador->clear();
    QList<QPair<QString, QString>> operadores = {{QStringLiteral("Igual a"), QStringLiteral("=")},
                                                 {QStringLiteral("Diferente de"), QStringLiteral("<>")}};
    if (c.Tipo == tcTexto) operadores << qMakePair(QStringLiteral("Semelhante a"), QStringLiteral("like"));
    if (c.Tipo == tcNumero)
        operadores << qMakePair(QStringLiteral("Maior que"), QStringLiteral(">"))
                   << qMakePair(QStringLiteral("Menor que"), QStringLiteral("<"));
    for (const auto& [texto, operador] : operadores) cbxComparador->addItem(texto, operador);
    cbxComparador->setCurrentIndex(0);
    edtConteudo->setVisible(c.Tipo != tcTipo);
    cbxTipo->setVisible(c.Tipo == tcTipo);
    edtConteudo->setMaxLength(c.Tamanho > 0 ? c.Tamanho : 32767);
    edtConteudo->setAlignment(c.Tipo == tcNumero ? Qt::AlignRight : Qt::AlignLeft);
    btnFiltro->setEnabled(c.Tipo == tcTipo || !edtConteudo->text().trimmed().isEmpty());
    DesligarFiltro();
}

void TfrmManInventarios::DesligarFiltro() {
    if (!FFiltroLigado) return;
    FFiltroLigado = false;
    btnFiltro->setText(QStringLiteral("&Ligar Filtro (F4)"));
    FInventario->RemoverFiltro();
}

void TfrmManInventarios::AplicarFiltro() {
    const TCampoFiltro& c = Campos[cbxCampo->currentIndex()];
    const QString valor = c.Tipo == tcTipo ? QString::fromLatin1(TiposProduto[qMax(0, cbxTipo->currentIndex())])
                                           : edtConteudo->text();
    FInventario->Filtrar(QString::fromLatin1(c.Coluna), cbxComparador->currentData().toString(), valor);
}

void TfrmManInventarios::AlternarFiltro() {
    if (FFiltroLigado) {
        DesligarFiltro();
        return;
    }
    if (!FInventario->Itens().Active() || FInventario->Itens().IsEmpty())
        throw uAppCore::EValidationError(QStringLiteral("Não há dados listados para aplicação de filtro."));
    AplicarFiltro();
    FFiltroLigado = true;
    btnFiltro->setText(QStringLiteral("&Desligar Filtro (F4)"));
}

void TfrmManInventarios::OrdenarPor(const QString& Campo, const QString& Titulo) {
    TClientDataSet& itens = FInventario->Itens();
    if (!itens.Active() || itens.IsEmpty()) return;
    const QString base = QStringLiteral("idx") + Campo.toLower();
    const bool decrescente = FOrdem != base + QStringLiteral("desc");
    FOrdem = base + (decrescente ? QStringLiteral("desc") : QStringLiteral("asc"));
    itens.SetIndexName(FOrdem);
    lblStatus->setText(Format(QStringLiteral("Ordenado por: %s - %s"),
                              {Titulo, decrescente ? QStringLiteral("Decrescente") : QStringLiteral("Crescente")}));
}

void TfrmManInventarios::Incluir() {
    GerarEmSessao(QStringLiteral("Aguarde enquanto o sistema gera o inventário..."), [](TGeradorInventarios& Gerador) {
        return Gerador.GerarDoEstoque(Format(QStringLiteral("INVENT. EM %s"), {DateTimeToStr(Now())}).left(40), Now());
    });
}

void TfrmManInventarios::GerarEmSessao(const QString& Status,
                                       const std::function<int(TGeradorInventarios&)>& Gerar) {
    int id = 0;
    {
        TCursorGuard ampulheta;
        lblStatus->setText(Status);
        const auto limpar = qScopeGuard([this] { lblStatus->clear(); });
        IConnectionSessionPtr sessao = Connection->NovaSessao(QStringLiteral("read_committed\nrec_version\nnowait"));
        GravarEmTransacao(*sessao, [&] {
            TGeradorInventarios gerador(*sessao, CodigoEmpresaAtual());
            id = Gerar(gerador);
        });
    }
    edtCodigo->setEnabled(true);
    spdFind->setEnabled(true);
    edtCodigo->SetText(QString::number(id));
    FInventario->FindByKey(id);
    edtDescricao->setFocus(Qt::OtherFocusReason);
}

void TfrmManInventarios::GerarCalculado() {
    ExigirDireito(QStringLiteral("MANINVENTARIOS"), &TPermissoes::PodeAcessar);
    IBundlePtr parametros;
    if (!TfrmDlgGerarInventarioProjetado::Executar(parametros)) return;
    const uInventario::TParamProjecao p = uInventario::ValidarProjecao(*parametros);
    GerarEmSessao(QStringLiteral("Aguarde enquanto o sistema projeta o inventário..."),
                  [&p](TGeradorInventarios& Gerador) {
                      return Gerador.GerarProjetado(p.Descricao.left(40), p.InventarioBaseId, p.DataFinal);
                  });
}

QString TfrmManInventarios::ProdutoAtual() const {
    return FInventario->Itens().FieldByName(QStringLiteral("ACODPRODUTO")).AsString().trimmed();
}

void TfrmManInventarios::AbrirCadastro() {
    ExigirDireito(QStringLiteral("PRODUTOS"), &TPermissoes::PodeAcessar);
    TfrmCadProdutos::Exibir(ProdutoAtual());
}

void TfrmManInventarios::Auditoria() {
    ExigirDireito(QStringLiteral("RAUDITORIA"), &TPermissoes::PodeAcessar);
    if (TAberturasProdutos::AuditoriaDesdeImplantacao) TAberturasProdutos::AuditoriaDesdeImplantacao(ProdutoAtual());
}

void TfrmManInventarios::ExcluirSelecionados() {
    TClientDataSet& itens = FInventario->Itens();
    TBookmarkList& selecionadas = dbgItens->SelectedRows();
    QList<TBookmark> marcas;
    for (int i = 0; i < selecionadas.Count(); ++i) marcas << selecionadas[i];
    bool interrompido = false;
    TfrmDlgStatus* status =
        MostrarStatus(QStringLiteral("Processando..."), true, int(marcas.size()), [&interrompido](QObject*) {
            interrompido = MessageBox(QStringLiteral("Tem certeza que deseja cancelar o processo?"),
                                      QStringLiteral("Sincronização de Produtos"),
                                      MB_YESNO | MB_ICONQUESTION) == IDYES;
        });
    const auto fechar = qScopeGuard([&] {
        FecharStatus(status);
        selecionadas.Clear();
        FInventario->AtualizarTotais();
    });
    int posicao = 0;
    for (TBookmark marca : marcas) {
        Application->ProcessMessages();
        if (interrompido) break;
        itens.GotoBookmark(marca);
        itens.Delete();
        status->SetPosicao(++posicao);
    }
}

void TfrmManInventarios::DesfazerSelecionados() {
    TClientDataSet& itens = FInventario->Itens();
    TBookmarkList& selecionadas = dbgItens->SelectedRows();
    QList<TBookmark> marcas;
    for (int i = 0; i < selecionadas.Count(); ++i) marcas << selecionadas[i];
    for (TBookmark marca : marcas) {
        itens.GotoBookmark(marca);
        itens.RevertRecord();
    }
    FInventario->AtualizarTotais();
}

void TfrmManInventarios::PesquisarProdutoDoItem() {
    ExigirDireito(QStringLiteral("PRODUTOS"), &TPermissoes::PodeConsultar);
    const std::shared_ptr<IBundle> produto = TAberturasProdutos::ProdutoPesquisado(0);
    if (!produto) return;
    TClientDataSet& itens = FInventario->Itens();
    if (!EmEdicao(itens)) itens.Edit();
    itens.FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(produto->GetString(QStringLiteral("codigo")));
}

void TfrmManInventarios::Gravar() {
    TClientDataSet& itens = FInventario->Itens();
    if (EmEdicao(itens)) itens.Post();
    TDataSet& cabecalho = FInventario->GetDataSet();
    if (EmEdicao(cabecalho)) cabecalho.Post();
    AplicarAlteracoes(cabecalho);
    edtCodigo->setEnabled(true);
    spdFind->setEnabled(true);
    edtCodigo->setFocus(Qt::OtherFocusReason);
    MessageBox(QStringLiteral("Operação realizada com sucesso."), QStringLiteral("Salvar inventário"),
               MB_OK | MB_ICONINFORMATION);
}

void TfrmManInventarios::edtCodigoExit() {
    if (edtCodigo->Text().trimmed().isEmpty()) return;
    TfrmCad2Flds::edtCodigoExit();
}

void TfrmManInventarios::FormKeyDown(Word& Key, TShiftState Shift) {
    QWidget* foco = QApplication::focusWidget();
    if (Key == VK_F3 && Shift == 0 && (foco == dbgItens || dbgItens->isAncestorOf(foco))) {
        const TColumn* coluna = dbgItens->SelectedField();
        static const QStringList identificacao = {QStringLiteral("ACODPRODUTO"), QStringLiteral("AREFERENCIA"),
                                                  QStringLiteral("ACODBARRAS")};
        if (coluna && identificacao.contains(coluna->FieldName()) && !FInventario->Itens().IsEmpty()) {
            Key = 0;
            PesquisarProdutoDoItem();
            return;
        }
    }
    if (Key == VK_F2 && Shift == 0) {
        cbxCampo->setFocus(Qt::ShortcutFocusReason);
        Key = 0;
        return;
    }
    if (Key == VK_F4 && Shift == 0 && ActiveControl() != edtCodigo) {
        QWidget* entrada = cbxTipo->isVisible() ? static_cast<QWidget*>(cbxTipo) : edtConteudo;
        if (QApplication::focusWidget() == entrada || QApplication::focusWidget() == btnFiltro)
            Guard([this] { AlternarFiltro(); });
        else
            entrada->setFocus(Qt::ShortcutFocusReason);
        Key = 0;
        return;
    }
    TfrmCad2Flds::FormKeyDown(Key, Shift);
}
