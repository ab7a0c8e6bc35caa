#include "fmCadCotacao.h"

#include "dmCotacao.h"
#include "fmConAvanPedidosCompra.h"
#include "fmDlgEscolheFornecedorItensCotacao.h"
#include "fmDlgParamRelAnaliseCotacaoFornXItens.h"
#include "fmDlgPesquisaCotacao.h"
#include "fmDlgSelecionarSolicitacoesCompras.h"
#include "fmLanPedidosCompra.h"
#include "repCotacaoRelatorios.h"
#include "uCompras.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <DateUtils.h>
#include <EncdDecd.h>
#include <Guard.h>
#include <IBEvents.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <fmCadFornecedores.h>
#include <fmCadProdutos.h>
#include <fmDlgEstatisticaProduto.h>
#include <fmDlgPesquisaForn.h>
#include <fmDlgPesquisaProduto.h>
#include <fmDlgStatus.h>
#include <uAppCore.h>
#include <uAppCoreSistema.h>
#include <uVarConst.h>
#include <ztDBCtrls.h>
#include <ztDBUtils.h>
#include <ztDBEdits.h>
#include <mxDCDBGridExport.h>

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmCadCotacao_impl {

using uCompras::Tx;

const char* const Titulo = "Lançamento de Cotação";
const char* const ChaveFiltro = "cotacao.campo_filtro_itens";
const char* const AvisoPrecos =
    "Atenção! Os preços da cotação foram alterados. Atualize para obter os dados mais recentes";
const char* const EventoPrecos = "ITEM_PRICE_CHANGED";

// Filter field: the column, whether it matches anywhere, the longest text and digits only.
struct TCampoFiltro {
    const char* Campo;
    bool EmQualquerParte;
    int Tamanho;
    bool SoDigitos;
};
const TCampoFiltro CamposFiltro[] = {{"acodproduto", true, 14, false},
                                     {"adescricao", true, 55, false},
                                     {"acodbarras", false, 14, true},
                                     {"areferencia", false, 100, false},
                                     {"desc_marca", false, 60, false}};

const QColor CorSomenteLeitura(192, 192, 192);

bool TemDireito(bool (TPermissoes::*Teste)(const QString&) const, const char* Programa) {
    return UsuarioLogado && (UsuarioLogado->Permissoes().*Teste)(QLatin1String(Programa));
}

QString TextoJson(const QJsonObject& O, const char* Chave) { return O.value(QLatin1String(Chave)).toString(); }

// A value the selection dialog sent keeping its null (Base64 of its serialised form).
QVariant ValorSerializado(const QJsonObject& O, const char* Chave) {
    const QString texto = TextoJson(O, Chave);
    if (texto.isEmpty()) return {};
    const QVariant v = TVarSerialization::Deserialize(DecodeBase64(texto.toLatin1()));
    return v.toString().isEmpty() ? QVariant() : v;
}

TztDBGrid* NovaGrade(QWidget* Pai, const char* Nome, TDataSource& Fonte) {
    auto* g = new TztDBGrid(Pai, QString::fromLatin1(Nome));
    g->SetDataSource(&Fonte);
    return g;
}

// A quotation's prices through the export dialog (HTML, Excel, Word, text, ...).
void ExportarPrecos(int CotacaoId, bool SomenteGanhadores) {
    const std::unique_ptr<TClientDataSet> dados = TCotacao::PrecosParaExportar(CotacaoId, SomenteGanhadores);
    TDataSource fonte;
    fonte.SetDataSet(dados.get());
    TDBGrid grade;
    grade.SetDataSource(&fonte);
    TmxDCDBGridExport exportar;
    exportar.SetDBGrid(&grade);
    exportar.Messages.Caption = QStringLiteral("Exportar");
    exportar.Messages.Processando = QStringLiteral("Processando...");
    exportar.Execute();
}

}  // namespace fmCadCotacao_impl

using namespace fmCadCotacao_impl;

TfrmCadCotacao::TfrmCadCotacao(QWidget* Owner) : TfrmCadDataSet(Owner), mxExportar(this, QStringLiteral("mxExportar")) {
    FCotacao = new TCotacao(nullptr, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    CriarComponentes();
    CriarAcoes();
}

TfrmCadCotacao::~TfrmCadCotacao() {
    Guard([this] { GetLocalConfig().GravarInteger(QLatin1String(ChaveFiltro), cboFiltroItens->currentIndex()); });
    FEventos.reset();
    mxExportar.SetDBGrid(nullptr);
    for (TDataSource* d : {&DSDados, &DSItens, &DSFornecedores}) d->SetDataSet(nullptr);
    delete FCotacao;
}

void TfrmCadCotacao::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadCotacao"));
    SetCaption(Tx(Titulo));
    pnlTituloDaJanela->setText(Tx("Cadastro de Cotação"));
    SetChavePrograma(QStringLiteral("COTACAO"));
    resize(1100, 700);
    auto* corpo = new QWidget(this);
    auto* caixa = new QVBoxLayout(corpo);

    // Header.
    auto* cabecalho = new QGridLayout;
    edtCodigo = new TztEdit(corpo, QStringLiteral("edtCodigo"));
    edtCodigo->SetEditStyle(esInteger);
    edtCodigo->SetMaxLength(6);
    edtCodigo->SetAlignment(taRightJustify);
    edtCodigo->setFixedWidth(80);
    spdFind = new TSpeedButton(corpo);
    spdFind->setObjectName(QStringLiteral("spdFind"));
    const auto dbEdit = [&](const char* Nome, const char* Campo, bool SoLeitura) {
        auto* e = new TDBEdit(corpo, QLatin1String(Nome));
        e->SetDataSource(&DSDados);
        e->SetDataField(QLatin1String(Campo));
        if (SoLeitura) {
            e->SetReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
            e->SetColor(CorSomenteLeitura);
        }
        return e;
    };
    edtDescricao = dbEdit("edtDescricao", "DESCRICAO", false);
    InstalarFiltro(edtDescricao, &TfrmToolBarForm::NomesMaiusculosKeyPress);
    edtDataHora = dbEdit("edtDataHora", "DATAHORA", true);
    edtDataTermino = dbEdit("edtDataTermino", "DATA_TERMINO", false);
    edtDataTermino->setToolTip(Tx("Data de expiração/validade da cotação "));
    const auto valores = [&](const char* Nome, const char* Campo,
                             std::initializer_list<std::pair<const char*, const char*>> Itens) {
        auto* c = new TztDbValueCombobox(corpo, QLatin1String(Nome));
        QStringList textos, letras;
        for (const auto& [texto, letra] : Itens) {
            textos << Tx(texto);
            letras << QLatin1String(letra);
        }
        c->addItems(textos);
        c->SetValues(letras);
        c->SetDataSource(&DSDados);
        c->SetDataField(QLatin1String(Campo));
        c->SetReadOnly(true);
        c->setFocusPolicy(Qt::NoFocus);
        return c;
    };
    cboStatus = valores("cboStatus", "STATUS", {{"Aberto", "A"}, {"Em Cotação", "E"}, {"Finalizado", "F"}, {"Cancelado", "C"}});
    cboGanhadores = valores("cboGanhadores", "GANHADORES_DEFINIDOS", {{"Sim", "T"}, {"Não", "F"}});
    lblAviso = new QLabel(corpo);
    lblAviso->setObjectName(QStringLiteral("lblAviso"));
    lblAviso->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0); font-weight: bold;"));
    const auto rotulo = [&](const char* Texto, QWidget* Parceiro) {
        auto* l = new QLabel(Tx(Texto), corpo);
        l->setBuddy(Parceiro);
        return l;
    };
    lblCodigo = rotulo("Código", edtCodigo);
    auto* codigo = new QHBoxLayout;
    codigo->addWidget(edtCodigo);
    codigo->addWidget(spdFind);
    cabecalho->addWidget(lblCodigo, 0, 0);
    cabecalho->addLayout(codigo, 1, 0);
    cabecalho->addWidget(rotulo("Descrição", edtDescricao), 0, 1);
    cabecalho->addWidget(edtDescricao, 1, 1);
    cabecalho->addWidget(rotulo("Data início", edtDataHora), 0, 2);
    cabecalho->addWidget(edtDataHora, 1, 2);
    cabecalho->addWidget(rotulo("Data término", edtDataTermino), 0, 3);
    cabecalho->addWidget(edtDataTermino, 1, 3);
    cabecalho->addWidget(rotulo("Status", cboStatus), 0, 4);
    cabecalho->addWidget(cboStatus, 1, 4);
    cabecalho->addWidget(rotulo("Ganhadores Definidos", cboGanhadores), 0, 5);
    cabecalho->addWidget(cboGanhadores, 1, 5);
    cabecalho->setColumnStretch(1, 1);
    caixa->addLayout(cabecalho);
    caixa->addWidget(lblAviso);

    // Page "Cotação": the items above, the current item's participants below.
    pgcCotacao = new QTabWidget(corpo);
    pgcCotacao->setObjectName(QStringLiteral("pgcCotacao"));
    auto* pagina = new QWidget(pgcCotacao);
    pgcCotacao->addTab(pagina, Tx("Cotação"));
    auto* divisor = new QSplitter(Qt::Vertical, pagina);
    auto* layoutPagina = new QVBoxLayout(pagina);
    layoutPagina->addWidget(divisor);

    auto* painelItens = new QWidget(divisor);
    auto* vItens = new QVBoxLayout(painelItens);
    vItens->setContentsMargins(0, 0, 0, 0);
    auto* filtro = new QHBoxLayout;
    cboFiltroItens = new QComboBox(painelItens);
    cboFiltroItens->setObjectName(QStringLiteral("cboFiltroItens"));
    cboFiltroItens->addItems({Tx("F5. Código"), Tx("F6. Descrição"), Tx("F7. Cód. Barras"), Tx("F8. Referência"),
                              Tx("F9. Marca")});
    edtFiltroItens = new TztEdit(painelItens, QStringLiteral("edtFiltroItens"));
    btnLimparFiltro = new QToolButton(painelItens);
    btnLimparFiltro->setObjectName(QStringLiteral("btnLimparFiltro"));
    btnLimparFiltro->setText(Tx("<-- Limpar"));
    lblQtdeItens = new QLabel(painelItens);
    lblQtdeItens->setObjectName(QStringLiteral("lblQtdeItens"));
    auto* legendaItens = new QLabel(Tx("Itens que já foram comprados e o estoque atual é maior que o mínimo"), painelItens);
    legendaItens->setStyleSheet(QStringLiteral("color: red;"));
    auto* lblFiltro = new QLabel(Tx("Filtrar por"), painelItens);
    lblFiltro->setBuddy(cboFiltroItens);
    filtro->addWidget(lblFiltro);
    filtro->addWidget(cboFiltroItens);
    filtro->addWidget(edtFiltroItens, 1);
    filtro->addWidget(btnLimparFiltro);
    filtro->addWidget(lblQtdeItens);
    filtro->addWidget(legendaItens);
    vItens->addLayout(filtro);
    dbgItens = NovaGrade(painelItens, "dbgItens", DSItens);
    dbgItens->SetOptions(dbgItens->Options() | dgMultiSelect);
    vItens->addWidget(dbgItens, 1);

    auto* painelForn = new QGroupBox(Tx("Participantes"), divisor);
    auto* vForn = new QVBoxLayout(painelForn);
    dbgFornecedores = NovaGrade(painelForn, "dbgFornecedores", DSFornecedores);
    vForn->addWidget(dbgFornecedores, 1);
    auto* rodapeForn = new QHBoxLayout;
    lblQtdeFornecedores = new QLabel(painelForn);
    lblQtdeFornecedores->setObjectName(QStringLiteral("lblQtdeFornecedores"));
    auto* legendaForn = new QLabel(Tx("Fornecedores sem informação de e-mail, usuário e/ou senha"), painelForn);
    legendaForn->setStyleSheet(QStringLiteral("color: red;"));
    rodapeForn->addWidget(lblQtdeFornecedores);
    rodapeForn->addStretch(1);
    rodapeForn->addWidget(legendaForn);
    vForn->addLayout(rodapeForn);
    divisor->setStretchFactor(0, 3);
    divisor->setStretchFactor(1, 2);
    caixa->addWidget(pgcCotacao, 1);
    AdicionarAoCorpo(corpo);

    const struct {
        const char* Campo;
        const char* Titulo;
        int Largura;
        bool SoLeitura;
    } itens[] = {{"ROW_ID", "#", 50, true},
                 {"COTACAO_ID", "Cotação Id", 70, true},
                 {"NUM_ITEM", "No. Item", 55, true},
                 {"ACODPRODUTO", "Código", 90, false},
                 {"AREFERENCIA", "Referência", 110, false},
                 {"ACODBARRAS", "Cód. Barras", 110, false},
                 {"ADESCRICAO", "Descrição", 260, true},
                 {"AUNIDADE", "Unid.", 45, false},
                 {"DESC_MARCA", "Marca", 100, false},
                 {"NESTOQUEMIN", "Mínimo", 60, true},
                 {"NESTOQUEMAX", "Máximo", 60, true},
                 {"NESTOQATUAL", "Atual", 60, true},
                 {"NESTOQATUAL_DISP_VENDAS", "Disp. Venda", 75, true},
                 {"QTDE", "Qtde", 70, false},
                 {"COD_ULT_FORN", "Cód. Forn.", 70, true},
                 {"NOME_ULT_FORN", "Nome Forn.", 160, true},
                 {"DATA_ULT_COMPRA", "Data", 80, true},
                 {"PRECO_ULT_COMPRA", "Valor", 80, true},
                 {"SOLICITADOR", "Solicitador", 120, false},
                 {"AOBSERVACAO", "Observação", 200, false}};
    for (const auto& c : itens) {
        TColumn& coluna = dbgItens->Columns().Add(QLatin1String(c.Campo), Tx(c.Titulo));
        coluna.SetWidth(c.Largura);
        coluna.SetReadOnly(c.SoLeitura);
    }
    const struct {
        const char* Campo;
        const char* Titulo;
        int Largura;
    } fornecedores[] = {{"GANHADOR", "...", 28},          {"COD_FORNECEDOR", "Código", 70},
                        {"ARAZAOSOCIAL", "Razão Social", 260}, {"AFANTASIA", "Nome Fantasia", 160},
                        {"VR_UNIT", "Vr. Unitário", 90},    {"QTDE_DISPONIVEL", "Qtde Disponível", 100},
                        {"OBSERVACAO", "Observação", 240}};
    for (const auto& c : fornecedores) dbgFornecedores->Columns().Add(QLatin1String(c.Campo), Tx(c.Titulo)).SetWidth(c.Largura);
    for (const char* c : {"GANHADOR", "ARAZAOSOCIAL", "AFANTASIA"})
        for (int i = 0; i < dbgFornecedores->Columns().Count(); ++i)
            if (dbgFornecedores->Columns()[i].FieldName() == QLatin1String(c)) dbgFornecedores->Columns()[i].SetReadOnly(true);
    AgruparColunas(dbgItens->Columns(), Tx("Identificadores Internos"), {"ROW_ID", "COTACAO_ID", "NUM_ITEM"});
    AgruparColunas(dbgItens->Columns(), Tx("Identificação do Produto"),
                   {"ACODPRODUTO", "AREFERENCIA", "ACODBARRAS", "ADESCRICAO", "AUNIDADE", "DESC_MARCA"});
    AgruparColunas(dbgItens->Columns(), Tx("Informações do Estoque"),
                   {"NESTOQUEMIN", "NESTOQUEMAX", "NESTOQATUAL", "NESTOQATUAL_DISP_VENDAS"});
    AgruparColunas(dbgItens->Columns(), Tx("Última compra"),
                   {"COD_ULT_FORN", "NOME_ULT_FORN", "DATA_ULT_COMPRA", "PRECO_ULT_COMPRA"});
    AgruparColunas(dbgFornecedores->Columns(), Tx("Informações do Fornecedor"),
                   {"COD_FORNECEDOR", "ARAZAOSOCIAL", "AFANTASIA"});
    AgruparColunas(dbgFornecedores->Columns(), Tx("Preços e quantidades do item"),
                   {"VR_UNIT", "QTDE_DISPONIVEL", "OBSERVACAO"});

    Ligar(edtCodigo, &TztCustomEdit::Exit, this, [this] { CarregarPorCodigo(); });
    Ligar(spdFind, &QToolButton::clicked, this, [this] { PesquisarCotacao(); });
    Ligar(edtFiltroItens, &QLineEdit::textChanged, this, [this] { FiltrarItens(); });
    Ligar(btnLimparFiltro, &QToolButton::clicked, this, [this] { edtFiltroItens->SetText(QString()); });
    Ligar(cboFiltroItens, &QComboBox::activated, this, [this](int Indice) { SetCampoFiltro(Indice); });
}

void TfrmCadCotacao::CriarAcoes() {
    const auto nova = [this](const char* Nome, const char* Legenda) {
        auto* a = new TAction(&ActionList1, QLatin1String(Nome));
        a->SetCaption(Tx(Legenda));
        return a;
    };
    actIniciarCotacao = nova("actIniciarCotacao", "Iniciar Cotação");
    actFinalizarCotacao = nova("actFinalizarCotacao", "Finalizar Cotação");
    actCancelarCotacao = nova("actCancelarCotacao", "Cancelar Cotação");
    actAdicionarSolicitacoesCompras = nova("actAdicionarSolicitacoesCompras", "Adicionar solicitações de compras");
    actIncluirItensAuto = nova("actIncluirItensAuto", "Incluir todos os itens abaixo do mínimo");
    actExcluirItensComEstoqueAcimaDoMinimo =
        nova("actExcluirItensComEstoqueAcimaDoMinimo", "Excluir itens com estoque atual maior que o mínimo");
    actAdicionarFornecedorTodosOsItens = nova("actAdicionarFornecedorTodosOsItens", "Adicionar Fornecedor em Todos os Itens");
    actDefinirGanhadorPeloMenorPreco = nova("actDefinirGanhadorPeloMenorPreco", "Definir ganhador pelo menor preço");
    actDefinirFornecedorComoGanhador = nova("actDefinirFornecedorComoGanhador", "Definir Como Ganhador");
    actCriarPedidosDeCompra = nova("actCriarPedidosDeCompra", "Criar pedidos de compra");
    actAbrirPedidoCompra = nova("actAbrirPedidoCompra", "Abrir Pedido de Compra");
    actAbrirCadProdutos = nova("actAbrirCadProdutos", "Abrir cadastro...");
    actAbrirCadFornecedores = nova("actAbrirCadFornecedores", "Abrir Cadastro");
    actEstatisticasDoProduto = nova("actEstatisticasDoProduto", "Estatisticas do Produto");
    actEstatisticasDoProduto->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_F12));
    actRelAnaliseFornXItens = nova("actRelAnaliseFornXItens", "Relatório de Análise (Fornecedor x Itens)");
    actRelItensNaoCotados = nova("actRelItensNaoCotados", "Relatório de itens não cotados");
    actExportar = nova("actExportar", "&Exportar...");
    actExportarPrecos = nova("actExportarPrecos", "Exportar Preços...");
    actExportarPrecosGanhadores = nova("actExportarPrecosGanhadores", "Exportar Preços Ganhadores...");
    actIrParaFiltroItens = nova("actIrParaFiltroItens", "Filtrar itens");
    actIrParaFiltroItens->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_F));
    const struct {
        const char* Nome;
        const char* Legenda;
    } cargas[] = {{"actCarregarUltimoFornecedor", "Último Fornecedor"},
                  {"actCarregarVinculadosAoProduto", "Vinculados ao Produto"},
                  {"actCarregarUltimoEVinculadosAoProduto", "Último Fornecedor + Vinculados ao Produto"},
                  {"actCarregarVinculadosAoGrupo", "Vinculados ao Grupo"},
                  {"actCarregarUltimoEVinculadosAoGrupo", "Último Fornecedor + Vinculados ao Grupo"},
                  {"actCarregarVinculadosAMarca", "Vinculados a Marca"},
                  {"actCarregarUltimoEVinculadosAMarca", "Último Fornecedor + Vinculados a Marca"}};
    for (const auto& c : cargas) actCarregarFornecedores << nova(c.Nome, c.Legenda);
    const char* const filtros[] = {"actFiltroItensCodigo", "actFiltroItensDescricao", "actFiltroItensCodBarras",
                                   "actFiltroItensReferencia", "actFiltroItensMarca"};
    for (int i = 0; i < 5; ++i) {
        TAction* a = nova(filtros[i], "");
        a->SetCaption(cboFiltroItens->itemText(i));
        a->SetShortCut(QKeySequence(Qt::Key_F5 + i));
        a->OnExecute = [this, i](TAction&) {
            SetCampoFiltro(i);
            if (edtFiltroItens->isEnabled()) edtFiltroItens->setFocus();
        };
        actFiltroItens << a;
    }

    // Enabling rules.
    const auto semPendencias = [this] { return Carregada() && !ExistemAlteracoes(); };
    const auto itensAbertos = [this] { return Cotacao().Itens().Active(); };
    const auto comItens = [this] { return Cotacao().Itens().Active() && !Cotacao().Itens().IsEmpty(); };
    const auto cabecalhoAberto = [this] { return Cotacao().GetDataSet().Active(); };
    actIniciarCotacao->OnUpdate = [=, this](TAction& a) { a.SetEnabled(semPendencias() && Status({"A"})); };
    actFinalizarCotacao->OnUpdate = [=, this](TAction& a) { a.SetEnabled(semPendencias() && Status({"E"})); };
    actCancelarCotacao->OnUpdate = [=, this](TAction& a) { a.SetEnabled(semPendencias() && !Status({"C"})); };
    actAdicionarSolicitacoesCompras->OnUpdate = [=](TAction& a) { a.SetEnabled(cabecalhoAberto()); };
    actExcluirItensComEstoqueAcimaDoMinimo->OnUpdate = [=](TAction& a) { a.SetEnabled(comItens()); };
    actDefinirGanhadorPeloMenorPreco->OnUpdate = [=, this](TAction& a) { a.SetEnabled(cabecalhoAberto() && Status({"F"})); };
    actDefinirFornecedorComoGanhador->OnUpdate = [=, this](TAction& a) {
        TClientDataSet& f = Cotacao().Fornecedores();
        a.SetEnabled(semPendencias() && f.Active() && !f.IsEmpty() &&
                     !f.FieldByName(QStringLiteral("cod_fornecedor")).IsNull());
    };
    actCriarPedidosDeCompra->OnUpdate = [=, this](TAction& a) { a.SetEnabled(semPendencias() && Status({"F"})); };
    actAbrirPedidoCompra->OnUpdate = [this](TAction& a) {
        TClientDataSet& f = Cotacao().Fornecedores();
        a.SetEnabled(Carregada() && f.Active() && !f.IsEmpty() && !f.FieldByName(QStringLiteral("pedido_id")).IsNull());
    };
    for (int i = 0; i < actCarregarFornecedores.size(); ++i) {
        actCarregarFornecedores[i]->OnUpdate = [this](TAction& a) {
            a.SetEnabled(Carregada() && Cotacao().Fornecedores().Active() && Status({"A", "E"}));
        };
        actCarregarFornecedores[i]->OnExecute = [this, i](TAction&) {
            Cotacao().CarregarFornecedores(
                Cotacao().Itens().FieldByName(QStringLiteral("acodproduto")).AsString().trimmed(), i + 1);
        };
    }
    actAbrirCadProdutos->OnUpdate = [=](TAction& a) { a.SetEnabled(comItens()); };
    actAbrirCadFornecedores->OnUpdate = [this](TAction& a) {
        a.SetEnabled(Cotacao().Fornecedores().Active() && !Cotacao().Fornecedores().IsEmpty());
    };
    actEstatisticasDoProduto->OnUpdate = [=](TAction& a) { a.SetEnabled(itensAbertos()); };
    actRelAnaliseFornXItens->OnUpdate = [this](TAction& a) { a.SetEnabled(Carregada()); };
    for (TAction* a : {actExportar, actExportarPrecos}) a->OnUpdate = [=](TAction& A) { A.SetEnabled(comItens()); };
    actExportarPrecosGanhadores->OnUpdate = [=, this](TAction& a) {
        a.SetEnabled(comItens() && Cotacao().GetGanhadoresDefinidos());
    };
    actImprimir->OnUpdate = [](TAction& a) { a.SetEnabled(true); };
    // The participants are a data set of their own: a changed offer is a
    // pending change of the quotation too, so it can be saved or dropped.
    const auto pendente = [this] {
        TClientDataSet& f = Cotacao().Fornecedores();
        return ExistemAlteracoes() || (f.Active() && (EmEdicao(f) || f.ChangeCount() > 0));
    };
    for (TAction* a : {actDataSetPost, actDataSetCancel}) a->OnUpdate = [=](TAction& A) { A.SetEnabled(pendente()); };

    // Executions.
    actIniciarCotacao->OnExecute = [this](TAction&) { IniciarCotacao(); };
    actFinalizarCotacao->OnExecute = [this](TAction&) { FinalizarCotacao(); };
    actCancelarCotacao->OnExecute = [this](TAction&) { CancelarCotacao(); };
    actAdicionarSolicitacoesCompras->OnExecute = [this](TAction&) { AdicionarSolicitacoes(); };
    actIncluirItensAuto->OnExecute = [this](TAction&) { Cotacao().IncluirItensAbaixoDoMinimo(false); };
    actExcluirItensComEstoqueAcimaDoMinimo->OnExecute = [this](TAction&) { Cotacao().ExcluirItensComEstoqueSuficiente(); };
    actAdicionarFornecedorTodosOsItens->OnExecute = [this](TAction&) { AdicionarFornecedorTodosOsItens(); };
    actDefinirGanhadorPeloMenorPreco->OnExecute = [this](TAction&) { DefinirGanhadorPeloMenorPreco(); };
    actDefinirFornecedorComoGanhador->OnExecute = [this](TAction&) { DefinirFornecedorComoGanhador(); };
    actCriarPedidosDeCompra->OnExecute = [this](TAction&) { CriarPedidosDeCompra(); };
    actAbrirPedidoCompra->OnExecute = [this](TAction&) { AbrirPedidoCompra(); };
    actAbrirCadProdutos->OnExecute = [this](TAction&) {
        TfrmCadProdutos::Exibir(Cotacao().Itens().FieldByName(QStringLiteral("acodproduto")).AsString().trimmed());
    };
    actAbrirCadFornecedores->OnExecute = [this](TAction&) {
        TfrmCadFornecedores::Exibir(Cotacao().Fornecedores().FieldByName(QStringLiteral("cod_fornecedor")).Value());
    };
    actEstatisticasDoProduto->OnExecute = [this](TAction&) {
        if (Cotacao().Itens().IsEmpty()) {
            MessageBox(Tx("Escolha um produto para ver as estatísticas"), Tx("Estatísticas do Produto"),
                       MB_OK | MB_ICONINFORMATION);
            return;
        }
        TfrmDlgEstatisticaProduto::Exibir(Cotacao().Itens().FieldByName(QStringLiteral("acodproduto")).AsString().trimmed());
    };
    actRelAnaliseFornXItens->OnExecute = [this](TAction&) {
        TfrmDlgParamRelAnaliseCotacaoFornXItens::Exibir(Cotacao().GetCodigo());
    };
    actRelItensNaoCotados->OnExecute = [this](TAction&) {
        const int codigo = int(edtCodigo->AsInteger());
        if (codigo != 0) TqrListagemItensNaoCotados::Imprimir(codigo);
    };
    actExportar->OnExecute = [this](TAction&) {
        mxExportar.FileName.clear();
        mxExportar.Execute();
    };
    actExportarPrecos->OnExecute = [this](TAction&) { ExportarPrecos(Cotacao().GetId(), false); };
    actExportarPrecosGanhadores->OnExecute = [this](TAction&) { ExportarPrecos(Cotacao().GetId(), true); };
    actIrParaFiltroItens->OnExecute = [this](TAction&) {
        if (edtFiltroItens->isEnabled() && edtFiltroItens->isVisible()) edtFiltroItens->setFocus();
    };
    actImprimir->OnExecute = [this](TAction&) { tbImprimir->showMenu(); };

    // Toolbar: "Imprimir" drops the two reports; "Processo" the workflow.
    pmImprimir = new QMenu(this);
    pmImprimir->addAction(actRelAnaliseFornXItens);
    pmImprimir->addAction(actRelItensNaoCotados);
    tbImprimir->setMenu(pmImprimir);
    tbImprimir->setPopupMode(QToolButton::InstantPopup);
    pmProcesso = new QMenu(this);
    for (TAction* a : {actIniciarCotacao, actFinalizarCotacao, actCancelarCotacao}) pmProcesso->addAction(a);
    pmProcesso->addSeparator();
    pmProcesso->addAction(actAdicionarSolicitacoesCompras);
    pmProcesso->addSeparator();
    pmProcesso->addAction(actCriarPedidosDeCompra);
    pmProcesso->addSeparator();
    QMenu* ganhador = pmProcesso->addMenu(Tx("Definir Ganhador"));
    ganhador->addAction(actDefinirGanhadorPeloMenorPreco);
    auto* tbProcesso = new QToolButton(this);
    tbProcesso->setObjectName(QStringLiteral("tbProcesso"));
    tbProcesso->setText(Tx("Processo"));
    tbProcesso->setMenu(pmProcesso);
    tbProcesso->setPopupMode(QToolButton::InstantPopup);
    MainToolBar->addSeparator();
    MainToolBar->addWidget(tbProcesso);

    // The grids' menus.
    dbgItens->setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto separador = [](QWidget* W) {
        auto* s = new QAction(W);
        s->setSeparator(true);
        W->addAction(s);
    };
    dbgItens->addAction(actAbrirCadProdutos);
    separador(dbgItens);
    for (TAction* a : {actIncluirItensAuto, actExcluirItensComEstoqueAcimaDoMinimo, actAdicionarSolicitacoesCompras,
                       actAdicionarFornecedorTodosOsItens})
        dbgItens->addAction(a);
    separador(dbgItens);
    dbgItens->addAction(actEstatisticasDoProduto);
    separador(dbgItens);
    for (TAction* a : {actExportar, actExportarPrecos, actExportarPrecosGanhadores}) dbgItens->addAction(a);
    dbgFornecedores->setContextMenuPolicy(Qt::ActionsContextMenu);
    dbgFornecedores->addAction(actAbrirCadFornecedores);
    dbgFornecedores->addAction(actDefinirFornecedorComoGanhador);
    separador(dbgFornecedores);
    dbgFornecedores->addAction(actAbrirPedidoCompra);
    auto* carregar = new QMenu(Tx("Carregar Fornecedores..."), this);
    for (TAction* a : actCarregarFornecedores) carregar->addAction(a);
    dbgFornecedores->addAction(carregar->menuAction());
    Ligar(dbgItens, &QAbstractItemView::doubleClicked, this, [this] { actAbrirCadProdutos->Execute(); });
    Ligar(dbgFornecedores, &QAbstractItemView::doubleClicked, this, [this] { actAbrirCadFornecedores->Execute(); });

    // Drawing.
    dbgItens->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        TClientDataSet& i = Cotacao().Itens();
        const double atual = i.FieldByName(QStringLiteral("nestoqatual")).AsFloat();
        const double minimo = i.FieldByName(QStringLiteral("nestoquemin")).AsFloat();
        if (atual > minimo - 0.001) Estilo.Foreground = Qt::red;
    };
    dbgFornecedores->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        TClientDataSet& f = Cotacao().Fornecedores();
        if (f.FieldByName(QStringLiteral("cpf_cnpj")).AsString().trimmed().isEmpty() ||
            f.FieldByName(QStringLiteral("aemail")).AsString().trimmed().isEmpty())
            Estilo.Foreground = Qt::red;
        if (f.FieldByName(QStringLiteral("ganhador")).AsString() == u"T") Estilo.Background = QColor(182, 239, 171);
    };
    dbgItens->OnTitleClick = [this](TColumn& Coluna) {
        const QString indice = Cotacao().OrdenarItens(Coluna.FieldName());
        dbgItens->ClearSortMarkers();
        dbgItens->SetSortMarker(Coluna, indice.endsWith(QLatin1String("$Desc")) ? smDown : smUp);
    };
    dbgFornecedores->OnTitleClick = [this](TColumn& Coluna) {
        const QString indice = Cotacao().OrdenarFornecedores(Coluna.FieldName());
        dbgFornecedores->ClearSortMarkers();
        dbgFornecedores->SetSortMarker(Coluna, indice.endsWith(QLatin1String("$Desc")) ? smDown : smUp);
    };
    DSItens.OnDataChange = [this](QObject*, TField*) {
        const TClientDataSet& i = Cotacao().Itens();
        lblQtdeItens->setText(Tx("Qtde: ") + QString::number(i.Active() ? i.RecordCount() : 0));
    };
    DSFornecedores.OnDataChange = [this](QObject*, TField*) {
        const TClientDataSet& f = Cotacao().Fornecedores();
        lblQtdeFornecedores->setText(Tx("Qtde: ") + QString::number(f.Active() ? f.RecordCount() : 0));
    };
}

void TfrmCadCotacao::FormCreate() {
    SetBizObj(FCotacao);
    FCotacao->Localizar(-1);
    DSDados.SetDataSet(&FCotacao->GetDataSet());
    DSItens.SetDataSet(&FCotacao->Itens());
    DSFornecedores.SetDataSet(&FCotacao->Fornecedores());
    TfrmCadDataSet::FormCreate();
    SetBotaoPesquisa(spdFind);
    QPixmap glifo;
    CarregarImagemDaBarra(24, glifo);
    spdFind->SetGlyph(glifo);
    // The winner's mark in place of its letter.
    FCotacao->Fornecedores().FieldByName(QStringLiteral("ganhador")).OnGetText = [](TField& F, QString& Texto, bool) {
        Texto = F.AsString() == u"T" ? QString(QChar(0x2605)) : QString();
    };
    mxExportar.SetDBGrid(dbgItens);
    mxExportar.ExportType = xtExcel;
    mxExportar.Messages.Caption = Tx("Exportar");
    AplicarRegrasColunas();
    edtFiltroItens->SetText(QString());
    SetCampoFiltro(GetLocalConfig().LerInteger(QLatin1String(ChaveFiltro), 1));
    lblAviso->clear();
    RegistrarEvento();
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TfrmCadCotacao::AplicarRegrasColunas() {
    const bool programador = UsuarioLogado && VarToInt(UsuarioLogado->GetCodigo()) == 0;
    const int cliente = Config ? Config->GetCodCliente() : 0;
    const bool soReferencia = Config && Config->GetReferenciaOuCodigo() && !Config->GetMostrarColCodProdutoEmiNotas();
    TColumns& itens = dbgItens->Columns();
    for (int i = 0; i < itens.Count(); ++i) {
        TColumn& c = itens[i];
        const QString campo = c.FieldName();
        if (campo == u"ROW_ID" || campo == u"COTACAO_ID") c.SetVisible(programador);
        if (campo == u"ACODPRODUTO" || campo == u"ACODBARRAS") c.SetVisible(!soReferencia);
        if (campo == u"AOBSERVACAO")
            c.Title().SetCaption(QList<int>{4, 12, 15, 16, 25, 32, 37}.contains(cliente) ? Tx("Aplicação") : Tx("Observação"));
    }
    // The unit is chosen from the units of measure.
    IConsultaPtr unidades = uCompras::Consulta(FSessao ? FSessao->Contexto() : TDBContext::Compartilhado(),
                                               QStringLiteral("select unidade from unidades_medida order by unidade"), {});
    unidades->Open();
    QStringList lista;
    for (unidades->First(); !unidades->Eof(); unidades->Next()) lista << unidades->Fields()[0].AsString().trimmed();
    for (int i = 0; i < itens.Count(); ++i)
        if (itens[i].FieldName() == u"AUNIDADE") itens[i].SetPickList(lista);
    // The offer's figures are the portal's unless the company lets buyers type them.
    const bool alterarPreco =
        ConfiguracaoAplicacao && ConfiguracaoAplicacao->GetBooleanDef(QStringLiteral("cotacao.permitir_alterar_preco"), false);
    TColumns& forn = dbgFornecedores->Columns();
    for (int i = 0; i < forn.Count(); ++i) {
        const QString campo = forn[i].FieldName();
        if (campo == u"VR_UNIT" || campo == u"QTDE_DISPONIVEL" || campo == u"OBSERVACAO") forn[i].SetReadOnly(!alterarPreco);
    }
}

void TfrmCadCotacao::RegistrarEvento() {
    const TDBContext ctx = TDBContext::Compartilhado();
    if (!ctx.Database) return;
    FEventos = std::make_unique<TIBEvents>();
    FEventos->SetDatabase(ctx.Database);
    FEventos->Events().Add(QLatin1String(EventoPrecos));
    FEventos->OnEventAlert = [this](const QString&, int, bool&) { PrecosAlterados(); };
    FEventos->RegisterEvents();
}

bool TfrmCadCotacao::EventoRegistrado() const { return FEventos && FEventos->Registered(); }

void TfrmCadCotacao::PrecosAlterados() { lblAviso->setText(Tx(AvisoPrecos)); }

void TfrmCadCotacao::FormShow() {
    TfrmCadDataSet::FormShow();
    const int emAndamento = Cotacao().CotacaoEmAndamento();
    if (emAndamento >= 1) {
        edtCodigo->SetAsInteger(emAndamento);
        CarregarPorCodigo();
        edtDescricao->setFocus(Qt::OtherFocusReason);
    } else if (edtCodigo->isEnabled()) {
        edtCodigo->setFocus(Qt::OtherFocusReason);
    }
}

bool TfrmCadCotacao::Carregada() const {
    TDataSet& d = FCotacao->GetDataSet();
    return d.Active() && !d.IsEmpty();
}

bool TfrmCadCotacao::Status(std::initializer_list<const char*> Letras) const {
    if (!Carregada()) return false;
    const QString status = FCotacao->GetStatus();
    for (const char* l : Letras)
        if (status == QLatin1String(l)) return true;
    return false;
}

void TfrmCadCotacao::Confirmar() {
    if (FSessao) FSessao->CommitRetaining();
}

void TfrmCadCotacao::Desfazer() {
    if (FSessao) FSessao->RollbackRetaining();
}

void TfrmCadCotacao::CarregarPorCodigo() {
    if (Cotacao().GetDataSet().State() == dsInsert || !edtCodigo->isEnabled()) return;
    const bool achou = Cotacao().Localizar(edtCodigo->Text().trimmed().isEmpty() ? QVariant() : QVariant(edtCodigo->AsInteger()));
    lblAviso->clear();
    if (achou) {
        edtCodigo->SetText(QStringLiteral("%1").arg(Cotacao().GetCodigo(), 6, 10, QLatin1Char('0')));
        return;
    }
    MessageBox(Tx("Registro não encontrado"), QStringLiteral("Aviso"), MB_OK | MB_ICONINFORMATION);
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadCotacao::PesquisarCotacao() {
    int codigo = 0;
    if (!TfrmDlgPesquisaCotacao::Pesquisar(codigo)) return;
    edtCodigo->SetAsInteger(codigo);
    edtCodigo->setFocus(Qt::OtherFocusReason);
    CarregarPorCodigo();
}

void TfrmCadCotacao::LiberarCodigo(const QString& Texto) {
    edtCodigo->setEnabled(true);
    spdFind->setEnabled(true);
    edtCodigo->SetText(Texto);
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadCotacao::SetCampoFiltro(int Campo) {
    if (Campo < 0 || Campo > 4) Campo = 1;
    cboFiltroItens->setCurrentIndex(Campo);
    edtFiltroItens->SetText(QString());
    edtFiltroItens->SetMaxLength(CamposFiltro[Campo].Tamanho);
    edtFiltroItens->SetEditStyle(CamposFiltro[Campo].SoDigitos ? esInteger : esGeneral);
    FiltrarItens();
}

void TfrmCadCotacao::FiltrarItens() {
    TClientDataSet& itens = Cotacao().Itens();
    const QString texto = edtFiltroItens->Text().trimmed().toUpper();
    if (texto.isEmpty()) {
        itens.SetFiltered(false);
        return;
    }
    const int campo = cboFiltroItens->currentIndex();
    if (campo < 0 || campo > 4) throw uAppCore::EValidationError(Tx("Campo de pesquisa inválido"));
    // The typed text is a value compared with the column, never a piece of an expression.
    const TCampoFiltro& f = CamposFiltro[campo];
    itens.OnFilterRecord = [f, texto](TDataSet& D, bool& Aceitar) {
        const QString valor = D.FieldByName(QLatin1String(f.Campo)).AsString().toUpper();
        Aceitar = f.EmQualquerParte ? valor.contains(texto) : valor.startsWith(texto);
    };
    itens.SetFiltered(false);
    itens.SetFiltered(true);
}

void TfrmCadCotacao::FormKeyDown(Word& Key, TShiftState Shift) {
    QWidget* foco = focusWidget();
    if (Key == VK_ESCAPE && (foco == edtFiltroItens || foco == cboFiltroItens)) {
        Key = 0;
        edtFiltroItens->SetText(QString());
        return;
    }
    if (Key == VK_F3 && Shift == 0) {
        if (foco == edtCodigo) {
            Key = 0;
            PesquisarCotacao();
            return;
        }
        if (foco == dbgItens) {
            const QString campo = dbgItens->SelectedField() ? dbgItens->SelectedField()->FieldName().toUpper() : QString();
            if (campo == u"ACODPRODUTO" || campo == u"AREFERENCIA" || campo == u"ACODBARRAS") {
                Key = 0;
                if (!TemDireito(&TPermissoes::PodeConsultar, "PRODUTOS")) throw Exception(QStringLiteral("Acesso negado"));
                IBundlePtr dados;
                if (!TfrmDlgPesquisaProduto::Pesquisar(dados, 10) || !dados) return;
                TClientDataSet& i = Cotacao().Itens();
                if (i.State() != dsEdit && i.State() != dsInsert) i.Edit();
                i.FieldByName(QStringLiteral("acodproduto")).SetAsString(dados->GetString(QStringLiteral("codigo")));
            }
            return;
        }
        if (foco == dbgFornecedores) {
            if (dbgFornecedores->SelectedField() &&
                dbgFornecedores->SelectedField()->FieldName().compare(QLatin1String("cod_fornecedor"), Qt::CaseInsensitive) == 0) {
                Key = 0;
                if (!TemDireito(&TPermissoes::PodeConsultar, "FORNECEDORES"))
                    throw Exception(QStringLiteral("Acesso negado"));
                IBundlePtr dados;
                if (!TfrmDlgPesquisaForn::Pesquisar(dados) || !dados) return;
                TClientDataSet& f = Cotacao().Fornecedores();
                if (f.State() != dsEdit && f.State() != dsInsert) f.Edit();
                f.FieldByName(QStringLiteral("cod_fornecedor")).SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
            }
            return;
        }
    }
    // The base's keys (save, Enter to the next box) stay out of the grids.
    if (foco == dbgItens || foco == dbgFornecedores) return;
    TfrmCadDataSet::FormKeyDown(Key, Shift);
}

// The items grid takes the lines' typing rules of the order entry form
// (units and barcodes in upper case, references in their character set, a
// numeric code of fixed length digits only).
void TfrmCadCotacao::FormKeyPress(QChar& Key) {
    if (focusWidget() == dbgItens)
        if (TColumn* coluna = dbgItens->SelectedField()) {
            const QString campo = coluna->FieldName().toLower();
            const QChar antes = Key;
            Key = TfrmLanPedidosCompra::FiltrarTeclaItem(campo == u"acodproduto" ? QStringLiteral("produto_id") : campo, Key,
                                                         Config ? Config->GetQtdeDigCodProduto() : 0);
            if (Key.isNull() && !antes.isNull()) QApplication::beep();
        }
    TfrmCadDataSet::FormKeyPress(Key);
}

// ---- Record actions.

void TfrmCadCotacao::Incluir() {
    const int emAndamento = Cotacao().CotacaoEmAndamento();
    if (emAndamento > 0 &&
        MessageBox(QStringLiteral("Atenção, a Cotação No.: %1 está em  andamento,\rdeseja incluir uma cotação nova mesmo "
                                  "assim?.")
                       .arg(emAndamento, 6, 10, QLatin1Char('0')),
                   QStringLiteral("Incluir"), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    TfrmCadDataSet::Incluir();
    lblAviso->clear();
    edtDescricao->setFocus(Qt::OtherFocusReason);
    edtCodigo->setEnabled(false);
    spdFind->setEnabled(false);
    edtCodigo->SetText(QStringLiteral("(Auto)"));
}

void TfrmCadCotacao::Gravar() {
    TDataSet& cabecalho = Cotacao().GetDataSet();
    const QString status = cabecalho.FieldByName(QStringLiteral("status")).AsString().trimmed();
    if (status != u"A" && status != u"E") {
        MessageBox(Tx("Operação inválida. Não é possivel alterar uma cotação que não esteja em aberto ou em cotação"),
                   Tx(Titulo), MB_OK | MB_ICONINFORMATION);
        return;
    }
    TClientDataSet& itens = Cotacao().Itens();
    if (itens.State() == dsInsert || itens.State() == dsEdit) itens.Post();
    if (itens.IsEmpty()) {
        MessageBox(Tx("Não é possível gravar uma cotação sem itens"), Tx(Titulo), MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (cabecalho.State() == dsEdit && !TemDireito(&TPermissoes::PodeAlterar, "COTACAO"))
        throw Exception(QStringLiteral("Acesso negado"));
    try {
        focusNextChild();  // what is being typed reaches its field
        // The header's apply carries the items and participants with it; a
        // refused row was shown by the object and leaves every change pending.
        if (Cotacao().ApplyUpdates() != 0) Abort();
        Confirmar();
    } catch (...) {
        Desfazer();
        throw;
    }
    LiberarCodigo(QStringLiteral("%1").arg(Cotacao().GetCodigo(), 6, 10, QLatin1Char('0')));
    lblAviso->clear();
    MessageBox(QStringLiteral("Registro Gravado com Sucesso!"), Caption(), MB_OK | MB_ICONINFORMATION);
}

void TfrmCadCotacao::Excluir() {
    ExigirDireitoDoPrograma(&TPermissoes::PodeExcluir);
    if (MessageBox(QStringLiteral("Quer realmente excluir o registro?"), Tx("Exclusão"), MB_YESNO | MB_ICONQUESTION) !=
        IDYES)
        return;
    Cotacao().GetDataSet().Delete();
    try {
        if (Cotacao().ApplyUpdates() != 0) Abort();
        LiberarCodigo(QString());
        Confirmar();
    } catch (...) {
        Desfazer();
        Cotacao().Localizar(-1);
        throw;
    }
    Cotacao().Localizar(-1);
    MessageBox(Tx("Cotação excluída com sucesso"), QStringLiteral("Excluir"), MB_OK | MB_ICONINFORMATION);
}

void TfrmCadCotacao::Cancelar() {
    // Every pending change goes, the items' and participants' too: the
    // quotation is read again as stored (a new one leaves an empty screen).
    const bool nova = Cotacao().GetDataSet().State() == dsInsert || !Carregada();
    const int id = nova ? 0 : Cotacao().GetId();
    for (TDataSet* d : std::initializer_list<TDataSet*>{&Cotacao().Fornecedores(), &Cotacao().Itens()})
        if (d->Active() && EmEdicao(*d)) d->Cancel();
    Cotacao().Cancel();
    if (nova)
        Cotacao().Localizar(-1);
    else
        Cotacao().FindByKey(id);
    edtCodigo->setEnabled(true);
    spdFind->setEnabled(true);
    edtCodigo->SetText(Carregada() ? QStringLiteral("%1").arg(Cotacao().GetCodigo(), 6, 10, QLatin1Char('0')) : QString());
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

// ---- Workflow.

void TfrmCadCotacao::IniciarCotacao() {
    if (!Carregada()) throw uAppCore::EValidationError(Tx("Informe uma cotação válida e tente novamente"));
    if (!Status({"A", "E"})) throw uAppCore::ERecNotFoundError(Tx("Cotação já foi finalizada ou cancelada"));
    try {
        Cotacao().AlterarStatus(QStringLiteral("E"));
        Confirmar();
    } catch (...) {
        Desfazer();
        throw;
    }
}

void TfrmCadCotacao::FinalizarCotacao() {
    if (!Carregada()) throw uAppCore::EValidationError(Tx("Não há uma cotação aberta, no momento"));
    if (MessageBox(Tx("Atenção!\r\nAs solicitações de compras vinculados aos itens que não foi informados preços pelos "
                      "fornecedores voltarão para aberto.\r\n\r\nConfirma a finalização da cotação?"),
                   Tx("Cotação"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    Cotacao().Finalizar();
    MessageBox(Tx("Cotação finalizada com sucesso"), QStringLiteral("Finalizar"), MB_OK | MB_ICONINFORMATION);
}

void TfrmCadCotacao::CancelarCotacao() {
    if (!Carregada()) throw uAppCore::EValidationError(Tx("Não há uma cotação aberta no momento"));
    if (MessageBox(Tx("Tem certeza que deseja cancelar a cotação? Esta operação não poderá ser desfeita."), Tx("Cotação"),
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    Cotacao().Cancelar();
    MessageBox(Tx("Cotação cancelada com sucesso"), Tx("Cotação"), MB_OK | MB_ICONINFORMATION);
}

void TfrmCadCotacao::AdicionarSolicitacoes() {
    Cotacao().IncluindoSolicitacoes = true;
    const auto fim = qScopeGuard([this] { Cotacao().IncluindoSolicitacoes = false; });
    FCancelarSolicitacoes = false;
    QElapsedTimer relogio;
    relogio.start();
    if (!Status({"A", "E"}))
        throw uAppCore::EValidationError(Tx("Não é possível executar operação. Informe uma solicitação de compra que esteja "
                                            "em aberto ou cotando no momento e tente novamente"));
    TDataSet& cabecalho = Cotacao().GetDataSet();
    QJsonObject parametros{{QStringLiteral("cotacao_id"), cabecalho.FieldByName(QStringLiteral("row_id")).AsInteger()},
                           {QStringLiteral("cotacao_codigo"), cabecalho.FieldByName(QStringLiteral("codigo")).AsInteger()},
                           {QStringLiteral("selecionar_todos"), false}};
    if (!TfrmDlgSelecionarSolicitacoesCompras::Selecionar(parametros)) return;
    const QJsonArray produtos = parametros.value(QStringLiteral("produtos")).toArray();
    if (produtos.isEmpty())
        MessageBox(Tx("Não foi selecionado nenhuma solicitação de compra"), Tx("Solicitações de compras"),
                   MB_OK | MB_ICONINFORMATION);

    TClientDataSet& itens = Cotacao().Itens();
    TClientDataSet& fornecedores = Cotacao().Fornecedores();
    {
        TCursorGuard ampulheta(crHourGlass);
        itens.DisableControls();
        fornecedores.DisableControls();
        TfrmDlgStatus* status =
            MostrarStatus(Tx("Aguarde enquanto realiza operação..."), false, 100, [this](QObject*) {
                if (MessageBox(Tx("Tem certeza que deseja interromper o processo?"), QStringLiteral("Adicionar itens"),
                               MB_YESNO | MB_ICONQUESTION) == IDYES)
                    FCancelarSolicitacoes = true;
            });
        Cotacao().SetCarregando(true);
        const auto limpar = qScopeGuard([&] {
            Cotacao().SetCarregando(false);
            itens.EnableControls();
            fornecedores.EnableControls();
            FecharStatus(status);
        });
        const QString indiceItens = itens.IndexFieldNames();
        itens.SetIndexFieldNames(QStringLiteral("acodproduto"));
        const auto indices = qScopeGuard([&] { itens.SetIndexFieldNames(indiceItens); });
        for (int n = 0; n < produtos.size() && !FCancelarSolicitacoes; ++n) {
            const QJsonObject p = produtos[n].toObject();
            const QString codigo = TextoJson(p, "codigo");
            if (itens.Locate(QStringLiteral("acodproduto"), codigo)) {
                itens.Edit();
                itens.FieldByName(QStringLiteral("qtde"))
                    .SetAsFloat(itens.FieldByName(QStringLiteral("qtde")).AsFloat() + p.value(QStringLiteral("qtde")).toDouble());
            } else {
                itens.Insert();
                itens.FieldByName(QStringLiteral("acodproduto")).SetAsString(codigo);
                itens.FieldByName(QStringLiteral("qtde")).SetAsFloat(p.value(QStringLiteral("qtde")).toDouble());
            }
            const auto definir = [&](const char* Campo, const QVariant& Valor) {
                itens.FieldByName(QLatin1String(Campo)).SetValue(Valor);
            };
            definir("icodforn", ValorSerializado(p, "icodforn"));
            for (const char* c : {"nestoqatual", "nestoquemin", "nestoquemax"}) definir(c, p.value(QLatin1String(c)).toDouble());
            for (const char* c : {"areferencia", "acodbarras", "adescricao", "desc_marca", "aunidade"})
                definir(c, TextoJson(p, c));
            definir("cod_ult_forn", ValorSerializado(p, "cod_ult_forn"));
            definir("nome_ult_forn", ValorSerializado(p, "nome_ult_forn"));
            const QDateTime ultima = QDateTime::fromString(TextoJson(p, "data_ult_compra"), Qt::ISODateWithMs);
            definir("data_ult_compra", ultima.isValid() ? QVariant::fromValue(DateOf(FromQDateTime(ultima))) : QVariant());
            itens.Post();
            const QJsonArray participantes = p.value(QStringLiteral("fornecedores")).toArray();
            for (const QJsonValue& v : participantes) {
                if (FCancelarSolicitacoes) break;
                const QJsonObject f = v.toObject();
                const int fornecedor = f.value(QStringLiteral("acodfornecedor")).toInt();
                if (fornecedores.Locate(QStringLiteral("cod_fornecedor"), fornecedor)) continue;
                fornecedores.Insert();
                fornecedores.FieldByName(QStringLiteral("cod_fornecedor")).SetAsInteger(fornecedor);
                for (const char* c : {"arazaosocial", "afantasia", "aemail", "afone", "cpf_cnpj"})
                    fornecedores.FieldByName(QLatin1String(c)).SetAsString(TextoJson(f, c));
                fornecedores.Post();
            }
            if (status) status->SetMensagem(Format(Tx("Aguarde enquanto realiza operação... %d/%d"), {n + 1, int(produtos.size())}));
        }
        if (itens.State() == dsEdit || itens.State() == dsInsert) itens.Post();
    }
    MessageBox(Format(Tx("Operação realizada com sucesso. Tempo decorrido: %.3g s"), {relogio.elapsed() / 1000.0}),
               Tx("Solicitações de compras"), MB_OK | MB_ICONINFORMATION);
}

void TfrmCadCotacao::AdicionarFornecedorTodosOsItens() {
    FCancelarFornecedores = false;
    QJsonObject escolhidos;
    if (!TfrmDlgEscolheFornecedorItensCotacao::Escolher(escolhidos)) return;
    const QJsonArray lista = escolhidos.value(QStringLiteral("data")).toArray();
    const QString texto = Tx("Vinculando os fornecedores... Aguarde, por favor");
    TfrmDlgStatus* status = MostrarStatus(texto, true, 100, [this](QObject*) {
        if (MessageBox(Tx("Tem certeza que deseja cancelar o processo?"), Tx("Vinculação de Fornecedores"),
                       MB_YESNO | MB_ICONQUESTION) == IDYES)
            FCancelarFornecedores = true;
    });
    const auto fechar = qScopeGuard([&] { FecharStatus(status); });
    for (int i = 0; i < lista.size(); ++i) {
        if (FCancelarFornecedores) {
            MessageBox(Tx("Processo cancelado pelo usuário"), Tx("Vinculação de fornecedores"), MB_OK | MB_ICONWARNING);
            return;
        }
        if (status) status->SetMensagem(texto + Format(Tx("\r\nProdutos processados: %d/%d"), {i, int(lista.size())}));
        Cotacao().AdicionarFornecedorEmTodosOsItens(lista[i].toObject().value(QStringLiteral("acodfornecedor")).toInt());
    }
}

int TfrmCadCotacao::ItensComPedido() {
    IConsultaPtr q = uCompras::Consulta(
        FSessao ? FSessao->Contexto() : TDBContext::Compartilhado(),
        QStringLiteral("with it_ped as (  select i.cotacao_item_id from itemspedido i where i.cotacao_item_id > 0)"
                       "select count(*) from cotacao_itens ci inner join it_ped ip on (ci.row_id = ip.cotacao_item_id) "
                       "where ci.cotacao_id = :cotacao_id"),
        {{"cotacao_id", Cotacao().GetId()}});
    q->Open();
    return q->Fields()[0].AsInteger();
}

void TfrmCadCotacao::DefinirGanhadorPeloMenorPreco() {
    if (!Status({"F"})) throw uAppCore::EValidationError(Tx("A cotação ainda não foi finalizada"));
    if (ItensComPedido() > 0)
        throw uAppCore::EValidationError(
            Tx("Operação inválida!\r\nOs pedidos de compra para os itens desta cotação já foram gerados"));
    if (Cotacao().GetGanhadoresDefinidos() &&
        MessageBox(Tx("Os ganhadores já foram definidos. Deseja repetir a operação"), Tx("Definir ganhador"),
                   MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
        MessageBox(Tx("Operação cancelada pelo usuário"), Tx("Definir ganhador"), MB_OK | MB_ICONINFORMATION);
        return;
    }
    {
        TCursorGuard ampulheta(crHourGlass);
        TfrmDlgStatus* status = MostrarStatus(Tx("Processando... Aguarde!"));
        const auto fechar = qScopeGuard([&] { FecharStatus(status); });
        TCotacao::DefinirGanhadoresPeloMenorPreco(Cotacao().GetId(), FSessao ? FSessao->Contexto() : TDBContext{});
        Cotacao().FindByKey(Cotacao().GetId());
    }
    MessageBox(Tx("Operação realizada com sucesso"), Tx("Definir ganhador"), MB_OK | MB_ICONINFORMATION);
}

void TfrmCadCotacao::DefinirFornecedorComoGanhador() {
    try {
        Cotacao().DefinirGanhador(Cotacao().Fornecedores().FieldByName(QStringLiteral("cod_fornecedor")).AsInteger());
        if (Cotacao().ApplyUpdates() != 0) Abort();
        Confirmar();
    } catch (...) {
        Desfazer();
        throw;
    }
}

void TfrmCadCotacao::CriarPedidosDeCompra() {
    if (!Status({"F"})) throw uAppCore::EValidationError(Tx("A cotação ainda não foi finalizada"));
    if (!Cotacao().GetGanhadoresDefinidos())
        throw uAppCore::EValidationError(Tx("Os ganhadores ainda não foram definidos"));
    if (ItensComPedido() > 0)
        throw uAppCore::EValidationError(Tx("Os pedidos de compra para os itens desta cotação já foram gerados"));
    const int codigo = Cotacao().GetCodigo();
    bool criados = false;
    QElapsedTimer relogio;
    {
        TCursorGuard ampulheta(crHourGlass);
        TfrmDlgStatus* status = MostrarStatus(Tx("Processando... Aguarde!"));
        const auto fechar = qScopeGuard([&] { FecharStatus(status); });
        relogio.start();
        criados = TCotacao::CriarPedidosDeCompra(Cotacao().GetId());
    }
    if (!criados) return;
    if (MessageBox(Format(Tx("Operação realizada com sucesso em %.3g seg.\r\nDeseja visualizar os pedidos gerados?."),
                          {relogio.elapsed() / 1000.0}),
                   Tx("Criar pedidos de compra"), MB_YESNO | MB_ICONQUESTION) == IDYES) {
        auto filtros = std::make_shared<TBundle>();
        filtros->SetBoolean(QStringLiteral("chk_cotacao"), true);
        filtros->SetInteger(QStringLiteral("comparador_cotacao"), 0);
        filtros->SetInteger(QStringLiteral("num_cotacao"), codigo);
        TfrmConAvanPedidosCompra::Abrir(filtros);
    }
    Cotacao().Localizar(codigo);
}

void TfrmCadCotacao::AbrirPedidoCompra() {
    if (!TemDireito(&TPermissoes::PodeAcessar, "LANPEDCOMPRA")) throw ESecurityError(QStringLiteral("Acesso negado"));
    TfrmLanPedidosCompra::Exibir(false, Cotacao().Fornecedores().FieldByName(QStringLiteral("pedido_id")).Value(),
                                 Cotacao().Itens().FieldByName(QStringLiteral("acodproduto")).AsString().trimmed());
}
