#include "fmConAvanDocPorProdutos.h"

#include <dmCFOPs.h>
#include <fmCadProdutos.h>
#include <fmDlgEstatisticaProduto.h>
#include <fmDlgPesquisaCFOP.h>
#include <fmDlgPesquisaCidades.h>
#include <fmDlgPesquisaClasse.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgPesquisaForn.h>
#include <fmDlgPesquisaMarcas.h>
#include <fmDlgPesquisaPedidoCompra.h>
#include <fmDlgPesquisaPedidoVenda.h>
#include <repAuditoria.h>
#include <uCompras.h>
#include <uTelasCompras.h>
#include "uTelasConsultas.h"
#include <uVisNotasFormsFactory.h>

#include <CustomEdit.h>
#include <DBGrids.h>
#include <DateUtils.h>
#include <Guard.h>
#include <Math.h>
#include <System.h>
#include <dmConfig.h>
#include <dmConsulta.h>
#include <dmNotasItensDI.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <uUFsComNome.h>
#include <uVarConst.h>
#include <ztCtrls.h>
#include <ztDBCtrls.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <vector>

namespace fmConAvanDocPorProdutos_impl {

using uCompras::Tx;
using Model = TConAvanDocPorPodutosModel;

enum TGrupo {
    grNenhum, grProduto, grVenda, grCFOP, grEstoque, grMarca, grGrupo, grSubGrupo, grFornecedor, grFabricante,
    grDocumento, grParticipante, grVendedor, grCorretor, grPedido
};

struct TColunaDoc {
    const char* Campo;
    const char* Titulo;
    TGrupo Grupo;
    bool Saida = true, Entrada = true;
    const char* TituloEntrada = nullptr;
};

const TColunaDoc ColunasDoc[] = {
    {"COD_PROD", "Código", grProduto},
    {"REFERENCIA_PROD", "Referência", grProduto},
    {"COD_BARRAS_PROD", "Cód. Barras", grProduto},
    {"DESCR_PROD", "Descrição", grProduto},
    {"UNIDADE_PROD", "Und", grVenda},
    {"QTDE_PROD", "Qtde", grVenda},
    {"PR_UNIT_PROD", "Vr. Unitário", grVenda},
    {"VR_BRUTO_PROD", "Vr. Bruto", grVenda},
    {"PERC_DESC_PROD", "% Desc.", grVenda},
    {"VR_DESC_PROD", "Vr. Desc.", grVenda},
    {"VR_LIQ_PROD", "Vr. Liq.", grVenda},
    {"VR_CUSTO_UNIT_PROD", "Vr. Custo Unit.", grVenda},
    {"VR_CUSTO_PROD", "Vr. Custo", grVenda},
    {"PERC_LUCRO_PROD", "% Lucro", grVenda, true, false},
    {"CST_PROD", "CST", grVenda},
    {"NCM_PROD", "NCM", grVenda},
    {"PERC_IPI_PROD", "% IPI", grVenda},
    {"VR_IPI_PROD", "Vr. IPI", grVenda},
    {"CST_PIS_PROD", "CST Pis", grVenda},
    {"VR_PIS_PROD", "Vr Pis", grVenda},
    {"CST_COFINS_PROD", "CST Cofins", grVenda},
    {"VR_COFINS_PROD", "Vr. Cofins", grVenda},
    {"VR_FRET_PROD", "Vr. Frete ", grVenda},
    {"VR_SEGURO_PROD", "Vr. Seguro ", grVenda},
    {"VR_DESPESAS_PROD", "Vr. Despesas", grVenda},
    {"COD_CEST_PROD", "CEST", grVenda},
    {"NUM_FCI_PROD", "No. FCI", grVenda},
    {"COD_CFOP_PROD", "Cód. CFOP", grCFOP},
    {"DESCR_CFOP_PROD", "CFOP", grCFOP},
    {"ESTOQUE_MIN_PROD", "Est. Mín", grEstoque},
    {"ESTOQUE_ATUAL_PROD", "Est. Atual", grEstoque},
    {"ESTOQUE_MAX_PROD", "Est. Máx", grEstoque},
    {"COD_MARCA_PROD", "Cód. Marca", grMarca},
    {"DESCR_MARCA_PROD", "Marca", grMarca, true, true, "Nome Marca"},
    {"COD_CLASSE_PROD", "Cód. Grupo", grGrupo},
    {"DESCR_CLASSE_PROD", "Grupo", grGrupo, true, true, "Nome Grupo"},
    {"COD_SUBCLASSE_PROD", "Cód. SubGrupo", grSubGrupo, true, true, "Cód. Subgrupo"},
    {"DESCR_SUB_CLASSE_PROD", "Sub-Grupo", grSubGrupo, true, true, "Nome Subgrupo"},
    {"COD_FORN_PROD", "Cód. Forn.", grFornecedor},
    {"NOME_FORN_PROD", "Fornecedor", grFornecedor, true, true, "Nome Último Fornecedor"},
    {"COD_FABR_PROD", "Cód. Fabr.", grFabricante},
    {"NOME_FABR_PROD", "Fabricante", grFabricante, true, true, "Nome Fabricante"},
    {"NOTA_ID", "#", grDocumento},
    {"DOCUMENTO", "Nº NF", grDocumento},
    {"SERIE", "Série", grDocumento},
    {"ESPECIE", "Espécie", grDocumento},
    {"DESC_MODELO", "Modelo", grDocumento},
    {"DVENDA", "Dt. Emissão", grDocumento},
    {"DENTSAID", "Dt. Ent/Sai", grDocumento},
    {"DESC_STATUS", "Status", grDocumento},
    {"DESC_TIPO", "Tipo de Nota", grDocumento},
    {"CHAVE_ACESSO", "Chave Acesso", grDocumento},
    {"COD_CLIENTE", "Cód. Part.", grParticipante, true, false},
    {"NOME_CLIENTE", "Participante", grParticipante, true, false},
    {"COD_PARTICIPANTE", "Cód. Emitente", grParticipante, false, true},
    {"NOME_PARTICIPANTE", "Nome Emitente", grParticipante, false, true},
    {"ACGC", "Cpf/Cnpj", grParticipante},
    {"AUF", "UF", grParticipante},
    {"ACIDADE", "Município", grParticipante},
    {"COD_VENDEDOR", "Cód. Vend.", grVendedor, true, false},
    {"NOME_VENDEDOR", "Vendedor", grVendedor, true, false},
    {"COD_CORRETOR", "Cód. Corr.", grCorretor, true, false},
    {"NOME_CORRETOR", "Corretor", grCorretor, true, false},
    {"VALOR_CONTABIL", "Valor Contábil", grNenhum},
    {"COD_CFOP_DOC", "CFOP", grNenhum},
    {"ESTACAO", "Estação", grNenhum, true, false},
    {"DESC_TIPO_PED", "Tipo Ped.", grPedido},
    {"NUM_PED", "Nº Pedido", grPedido},
    {"FINALIDADE", "Finalidade", grNenhum, true, false},
    {"FINALIDADE_CUPOM", "Finalidade Cupom", grNenhum, true, false},
    {"NUM_SERIE_MFE", "Nº Série MF-e", grNenhum, true, false},
    {"DESCR_IND_PRES", "Ind. Presença", grNenhum, true, false},
};

const char* const TitulosGrupos[] = {"",         "Identificação do Produto", "Dados da Venda/Saída",
                                     "CFOP",     "Estoque",                  "Marca",
                                     "Grupo",    "Sub-Grupo",                "Fornecedor",
                                     "Fabricante", "Identificação do Documento", "Participante",
                                     "Vendedor", "Corretor",                 "Pedido/OS/DAT"};

const char* const ColunasOcultas[] = {"PERC_IPI_PROD", "VR_IPI_PROD",    "CST_PIS_PROD",  "VR_PIS_PROD",
                                      "CST_COFINS_PROD", "VR_COFINS_PROD", "COD_CEST_PROD", "NUM_FCI_PROD"};
const char* const ColunasSomadas[] = {"VR_BRUTO_PROD", "VR_DESC_PROD", "VR_LIQ_PROD",    "VR_CUSTO_PROD",
                                      "VR_PIS_PROD",   "VR_COFINS_PROD", "VR_FRET_PROD", "VR_SEGURO_PROD",
                                      "VR_DESPESAS_PROD"};

// The order kinds of the going-out screen and their type letters.
const char* const TiposPedido[] = {"V", "P", "S", "T"};

// A code's name from its table, with whether it was found.
std::pair<bool, QString> ProcurarDoc(const char* Sql, const QVariant& Codigo) {
    IConsultaPtr q = uCompras::Consulta(TDBContext(), QLatin1String(Sql), {{"codigo", Codigo}});
    q->Open();
    if (q->IsEmpty()) return {false, {}};
    return {true, q->Fields()[0].AsString()};
}

QListWidget* ListaMarcavelDoc(QWidget* Pai, const char* Nome, const QStringList& Itens, int Altura) {
    auto* l = new QListWidget(Pai);
    l->setObjectName(QLatin1String(Nome));
    for (const QString& s : Itens) {
        auto* item = new QListWidgetItem(s, l);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    l->setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto acao = [l](const QString& Texto, std::function<Qt::CheckState(Qt::CheckState)> Novo) {
        auto* a = new QAction(Texto, l);
        Ligar(a, &QAction::triggered, l, [l, Novo] {
            for (int i = 0; i < l->count(); ++i) l->item(i)->setCheckState(Novo(l->item(i)->checkState()));
        });
        l->addAction(a);
    };
    acao(QStringLiteral("MarcarDoc Todos"), [](Qt::CheckState) { return Qt::Checked; });
    acao(QStringLiteral("Desmarcar Todos"), [](Qt::CheckState) { return Qt::Unchecked; });
    acao(QStringLiteral("Inverter Seleção"), [](Qt::CheckState s) { return s == Qt::Checked ? Qt::Unchecked : Qt::Checked; });
    l->setFixedHeight(Altura);
    return l;
}

QString MarcasDoc(const QListWidget& L) {
    QString s;
    for (int i = 0; i < L.count(); ++i) s += L.item(i)->checkState() == Qt::Checked ? u'1' : u'0';
    return s;
}

void MarcarDoc(QListWidget& L, const QString& Texto) {
    for (int i = 0; i < L.count(); ++i)
        L.item(i)->setCheckState(i < Texto.size() && Texto[i] == u'1' ? Qt::Checked : Qt::Unchecked);
}

QComboBox* ComboDoc(QWidget* Pai, const char* Nome, const QStringList& Itens) {
    auto* c = new QComboBox(Pai);
    c->setObjectName(QLatin1String(Nome));
    c->addItems(Itens);
    return c;
}

}  // namespace fmConAvanDocPorProdutos_impl

using namespace fmConAvanDocPorProdutos_impl;

TfrmConAvanDocPorProdutos::TfrmConAvanDocPorProdutos(std::unique_ptr<TConAvanDocPorPodutosModel> Modelo, QWidget* Owner)
    : TfrmCustomConAvan(Owner), FModel(std::move(Modelo)) {
    SetClientSize(1000, 640);
    CriarFiltros();
    CriarResultados();
    CriarAcoes();
}

TfrmConAvanDocPorProdutos::~TfrmConAvanDocPorProdutos() {
    Guard([this] { FormDestroy(); });
    DSDados.SetDataSet(nullptr);
}

QString TfrmConAvanDocPorProdutos::Secao() const {
    return Saida() ? QStringLiteral("ConAvanDocSaidaPorProdutos.") : QStringLiteral("ConAvanDocEntradaPorProdutos.");
}

void TfrmConAvanDocPorProdutos::CriarFiltros() {
    QWidget* pai = pnlFiltros;
    const bool saida = Saida();
    auto* raiz = new QHBoxLayout(pai);
    raiz->setContentsMargins(0, 4, 0, 0);
    auto* esquerda = new QVBoxLayout;
    auto* grade = new QGridLayout;
    grade->setVerticalSpacing(3);
    esquerda->addLayout(grade);
    esquerda->addStretch();
    raiz->addLayout(esquerda, 1);
    TLinhasFiltro linhas(pai, grade);
    const auto caixa = [&linhas](const char* Nome, const char* Texto) { return linhas.Caixa(Nome, Texto); };
    const auto adicionar = [&linhas](QWidget* Rotulo, std::initializer_list<QWidget*> Widgets, int Estica = -1) {
        linhas.Linha(Rotulo, Widgets, Estica);
    };
    const auto titulo = [&](const char* Texto) {
        linhas.Inteira(new QLabel(QStringLiteral("<b>%1</b>").arg(Tx(Texto)), pai));
    };

    fmePeriodo = new TfmePeriodo(pai);
    fmePeriodo->setObjectName(QStringLiteral("fmePeriodo"));
    cboTipoData = ComboDoc(pai, "cboTipoData", {Tx("Data de Emissão"), Tx("Data de Entrada/Saída")});
    adicionar(new QLabel(Tx("Período"), pai), {fmePeriodo, new QLabel(QStringLiteral("Tipo de Data"), pai), cboTipoData});

    titulo("Produto");
    chkProduto = caixa("chkProduto", "Produto");
    cboFiltrosProduto = ComboDoc(pai, "cboFiltrosProduto",
                              {Tx("Código"), Tx("Descrição"), Tx("Código de Barras"), Tx("Referência"),
                               Tx("NCM (Classificação Fiscal)")});
    edtProcura = new TztEdit(pai, QStringLiteral("edtProcura"));
    Ligar(edtProcura, &QLineEdit::textEdited, this, [this](const QString& T) {
        const int cursor = edtProcura->cursorPosition();
        edtProcura->setText(T.toUpper());
        edtProcura->setCursorPosition(cursor);
    });
    edtProcura->setMinimumWidth(280);
    adicionar(chkProduto, {cboFiltrosProduto, edtProcura});
    const auto codigo = [&](QCheckBox*& C, TztEdit*& Cod, QToolButton*& Botao, TztEdit*& Nome, const char* NomeC,
                            const char* Texto, const char* NomeCod, int Digitos, const char* NomeBotao,
                            const char* NomeNome) {
        C = caixa(NomeC, Texto);
        Cod = CaixaCodigo(pai, NomeCod, Digitos);
        Botao = BotaoPesquisa(pai, NomeBotao);
        Nome = CaixaNome(pai, NomeNome);
        adicionar(C, {Cod, Botao, Nome}, 2);
    };
    codigo(chkClasse, edtCodClasse, spdFindClasses, edtDescrClasse, "chkClasse", "Grupo", "edtCodClasse", 3,
           "spdFindClasses", "edtDescrClasse");
    codigo(chkSubclasse, edtCodSubclasse, spdFindSubClasses, edtDescrSubClasse, "chkSubclasse", "Subgrupo",
           "edtCodSubclasse", 3, "spdFindSubClasses", "edtDescrSubClasse");
    codigo(chkMarca, edtCodMarca, spdFindMarca, edtDescrMarca, "chkMarca", "Marca", "edtCodMarca", 5, "spdFindMarca",
           "edtDescrMarca");
    codigo(chkFabricante, edtCodFabricante, spdFindFabricante, edtNomeFabricante, "chkFabricante", "Fabricante",
           "edtCodFabricante", 6, "spdFindFabricante", "edtNomeFabricante");

    titulo("Documento Fiscal");
    codigo(chkParticipante, edtCodParticipante, spdFindParticipante, edtNomeParticipante, "chkParticipante",
           saida ? "Participante" : "Emitente", "edtCodParticipante", 6, "spdFindParticipante", "edtNomeParticipante");
    chkPedido = caixa("chkPedido", saida ? "Nº Pedido/OS/DAT" : "Nº Pedido");
    cboTipoPedido = ComboDoc(pai, "cboTipoPedido", {QStringLiteral("DAV"), Tx("Pré-Venda"), Tx("Ordem de Serviço"),
                                                 QStringLiteral("DAT")});
    cboTipoPedido->setVisible(saida);
    edtNumPedido = CaixaCodigo(pai, "edtNumPedido", 9);
    spdFindPedido = BotaoPesquisa(pai, "spdFindPedido");
    adicionar(chkPedido, {cboTipoPedido, edtNumPedido, spdFindPedido});
    chkNumero = caixa("chkNumero", "Número");
    cboTipoNumDoc = ComboDoc(pai, "cboTipoNumDoc", {QStringLiteral("Documento"), QStringLiteral("Lote"),
                                                 QStringLiteral("Chave de Acesso"), QStringLiteral("Protocolo"),
                                                 QStringLiteral("Recibo"), QStringLiteral("Protocolo Canc.")});
    edtNumDoc = CaixaCodigo(pai, "edtNumDoc", 15);
    adicionar(chkNumero, {cboTipoNumDoc, edtNumDoc});
    chkCFOP = caixa("chkCFOP", "CFOP");
    edtCFOP = new TztEdit(pai, QStringLiteral("edtCFOP"));
    edtCFOP->SetMaxLength(5);
    edtCFOP->setFixedWidth(60);
    spdFindCFOP = BotaoPesquisa(pai, "spdFindCFOP");
    edtDesc_CFOP = CaixaNome(pai, "edtDesc_CFOP");
    adicionar(chkCFOP, {edtCFOP, spdFindCFOP, edtDesc_CFOP}, 2);
    chkSerie = caixa("chkSerie", "Série");
    edtSerie = new TztEdit(pai, QStringLiteral("edtSerie"));
    edtSerie->SetMaxLength(3);
    edtSerie->setFixedWidth(50);
    chkNumSerieMFe = caixa("chkNumSerieMFe", "Nº Série MF-e");
    cboNumeroSerieMFe = ComboDoc(pai, "cboNumeroSerieMFe", {});
    cboNumeroSerieMFe->setEditable(true);
    cboNumeroSerieMFe->setMinimumWidth(130);
    adicionar(chkSerie, {edtSerie, chkNumSerieMFe, cboNumeroSerieMFe});
    const QStringList comparadores{Tx("Igual à"), QStringLiteral("Diferente de")};
    chkTipoNota = caixa("chkTipoNota", "Tipo de Doc.");
    cboComparadorTipoNota = ComboDoc(pai, "cboComparadorTipoNota", comparadores);
    cboTipoNota = ComboDoc(pai, "cboTipoNota", Model::TiposNota(Model().Direcao()));
    adicionar(chkTipoNota, {cboComparadorTipoNota, cboTipoNota});
    chkEstacoes = caixa("chkEstacoes", "Estação");
    cboComparadorEstacoes = ComboDoc(pai, "cboComparadorEstacoes", comparadores);
    dlcbEstacoes = ComboDoc(pai, "dlcbEstacoes", {});
    dlcbEstacoes->setMinimumWidth(220);
    adicionar(chkEstacoes, {cboComparadorEstacoes, dlcbEstacoes});
    for (QWidget* w : {static_cast<QWidget*>(chkEstacoes), static_cast<QWidget*>(cboComparadorEstacoes),
                       static_cast<QWidget*>(dlcbEstacoes)})
        w->setVisible(saida);
    chkRegiao = caixa("chkRegiao", "Região");
    cboRegiao = ComboDoc(pai, "cboRegiao", {QStringLiteral("Norte"), QStringLiteral("Nordeste"), QStringLiteral("Sul"),
                                         QStringLiteral("Sudeste"), QStringLiteral("Centro-Oeste")});
    cboRegiao->setCurrentIndex(1);
    chkUF = caixa("chkUF", "UF");
    cboUF = ComboDoc(pai, "cboUF", UFsComNome());
    adicionar(chkRegiao, {cboRegiao, chkUF, cboUF});
    chkMunicipio = caixa("chkMunicipio", "Município");
    edtDescrCidade = new TztEdit(pai, QStringLiteral("edtDescrCidade"));
    edtDescrCidade->setMinimumWidth(280);
    spdFindCidade = BotaoPesquisa(pai, "spdFindCidade");
    adicionar(chkMunicipio, {edtDescrCidade, spdFindCidade});
    cboOrdem = ComboDoc(pai, "cboOrdem", {Tx("Data Emissão"), Tx("Data Ent/Saída"), Tx("Nº NF")});
    adicionar(new QLabel(QStringLiteral("Ordem"), pai), {cboOrdem});
    grade->setColumnStretch(1, 1);

    // The lists beside the filters.
    auto* direita = new QVBoxLayout;
    raiz->addLayout(direita);
    const auto grupo = [&](const char* Titulo, QWidget* Lista, QCheckBox* Caixa = nullptr) {
        auto* g = new QGroupBox(Tx(Titulo), pai);
        auto* l = new QVBoxLayout(g);
        l->setContentsMargins(4, 4, 4, 4);
        if (Caixa) l->addWidget(Caixa);
        l->addWidget(Lista);
        g->setFixedWidth(300);
        g->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
        direita->addWidget(g);
    };
    QStringList status;
    for (int i = 0; i < TStatusDocFiscal::Count(); ++i) status << TStatusDocFiscal::Descricao(i);
    ckbStatus = ListaMarcavelDoc(pai, "ckbStatus", status, 150);
    ckbModelo = ListaMarcavelDoc(pai, "ckbModelo", Model::Modelos(), 100);
    grupo("STATUS", ckbStatus);
    grupo("MODELO", ckbModelo);
    chkVendedor = caixa("chkVendedor", "Vendedor");
    ckbVendedores = ListaMarcavelDoc(pai, "ckbVendedores", {}, 70);
    chkCorretor = caixa("chkCorretor", "Corretor");
    ckbCorretores = ListaMarcavelDoc(pai, "ckbCorretores", {}, 70);
    if (saida) {
        grupo("VENDEDORES", ckbVendedores, chkVendedor);
        grupo("CORRETORES", ckbCorretores, chkCorretor);
    } else {
        for (QWidget* w : {static_cast<QWidget*>(chkVendedor), static_cast<QWidget*>(ckbVendedores),
                           static_cast<QWidget*>(chkCorretor), static_cast<QWidget*>(ckbCorretores)})
            w->hide();
    }
    direita->addStretch();

    Ligar(edtCodParticipante, &TztCustomEdit::Exit, this, &TfrmConAvanDocPorProdutos::edtCodParticipanteExit);
    Ligar(edtCodClasse, &TztCustomEdit::Exit, this, &TfrmConAvanDocPorProdutos::edtCodClasseExit);
    Ligar(edtCodSubclasse, &TztCustomEdit::Exit, this, &TfrmConAvanDocPorProdutos::edtCodSubclasseExit);
    Ligar(edtCodMarca, &TztCustomEdit::Exit, this, &TfrmConAvanDocPorProdutos::edtCodMarcaExit);
    Ligar(edtCodFabricante, &TztCustomEdit::Exit, this, &TfrmConAvanDocPorProdutos::edtCodFabricanteExit);
    Ligar(edtCFOP, &TztCustomEdit::Exit, this, &TfrmConAvanDocPorProdutos::edtCFOPExit);
    Ligar(chkRegiao, &QCheckBox::clicked, this, [this] { chkRegiaoClick(); });
    Ligar(chkUF, &QCheckBox::clicked, this, [this] { chkUFClick(); });
    Ligar(cboTipoNumDoc, &QComboBox::currentIndexChanged, this, [this] { cboTipoNumDocChange(); });
    Ligar(spdFindParticipante, &QToolButton::clicked, this, [this] { Guard([this] { PesquisarParticipante(); }); });
    Ligar(spdFindPedido, &QToolButton::clicked, this, [this] { Guard([this] { PesquisarPedido(); }); });
    int qual = 0;
    for (QToolButton* b : {spdFindClasses, spdFindSubClasses, spdFindMarca, spdFindFabricante, spdFindCFOP, spdFindCidade})
        Ligar(b, &QToolButton::clicked, this, [this, q = qual++] { Guard([this, q] { PesquisarCodigo(q); }); });
}

void TfrmConAvanDocPorProdutos::CriarResultados() {
    const bool saida = Saida();
    TColumns& colunas = dbgResultados->Columns();
    colunas.Clear();
    std::vector<QString> grupos(std::size(TitulosGrupos));
    for (size_t g = 1; g < grupos.size(); ++g) grupos[g] = Tx(TitulosGrupos[g]);
    if (!saida) {
        grupos[grFornecedor] = Tx("Fornecedor da últ. compra");
        grupos[grParticipante] = QStringLiteral("Emitente");
    }
    for (const TColunaDoc& c : ColunasDoc) {
        if (saida ? !c.Saida : !c.Entrada) continue;
        colunas.Add(QLatin1String(c.Campo), Tx(!saida && c.TituloEntrada ? c.TituloEntrada : c.Titulo))
            .SetFaixa(grupos[c.Grupo]);
    }
    for (const char* c : ColunasOcultas) colunas[colunas.IndexOf(QLatin1String(c))].SetVisible(false);
    // Long texts get a width of their own: the field's would be thousands of characters.
    for (int i = 0; i < colunas.Count(); ++i) {
        const QString campo = colunas[i].FieldName();
        int largura = 90;
        if (campo == QLatin1String("DESCR_PROD")) largura = 280;
        else if (campo == QLatin1String("CHAVE_ACESSO")) largura = 300;
        else if (campo.startsWith(QLatin1String("NOME_")) || campo.startsWith(QLatin1String("DESCR_")) ||
                 campo.startsWith(QLatin1String("DESC_")) || campo == QLatin1String("ACIDADE") ||
                 campo == QLatin1String("ESTACAO") || campo.startsWith(QLatin1String("FINALIDADE")))
            largura = 170;
        colunas[i].SetWidth(largura);
    }
    colunas[colunas.IndexOf(QStringLiteral("COD_PROD"))].SetRodapeTexto(QStringLiteral("Qtde:"));
    colunas[colunas.IndexOf(QStringLiteral("REFERENCIA_PROD"))].SetRodapeContagem();
    for (const char* c : ColunasSomadas) colunas[colunas.IndexOf(QLatin1String(c))].SetRodapeSoma(QStringLiteral("%2n"));
    dbgResultados->SetTitleLines(2);
    // The document's columns keep their grey wherever the user moves them.
    QSet<QString> cinzas;
    for (int i = colunas.IndexOf(QStringLiteral("NOTA_ID")); i >= 0 && i < colunas.Count(); ++i)
        cinzas.insert(colunas[i].FieldName());
    dbgResultados->OnGetCellStyle = [this, cinzas](int, TColumn& Coluna, TCellStyle& Estilo) {
        if (cinzas.contains(Coluna.FieldName())) Estilo.Background = QColor(223, 223, 223);
        if (Coluna.FieldName() == QLatin1String("PERC_LUCRO_PROD")) {
            TField* f = Model().GetDados().FindField(QStringLiteral("PERC_LUCRO_PROD"));
            if (f && !f->IsNull() && f->AsFloat() < -0.0001) Estilo.Foreground = Qt::red;
        }
    };
}

void TfrmConAvanDocPorProdutos::CriarAcoes() {
    const auto nova = [this](const char* Nome, const char* Texto, std::function<void()> Executar) {
        auto* a = new TAction(&ActionList1, QLatin1String(Nome));
        a->SetCaption(Tx(Texto));
        a->OnUpdate = [this](TAction& A) { A.SetEnabled(TemLinhas()); };
        a->OnExecute = [this, Executar](TAction&) {
            if (TemLinhas()) Executar();
        };
        return a;
    };
    const auto produto = [this] { return Model().GetDados().FieldByName(QStringLiteral("COD_PROD")).AsString(); };
    actAbrirCadProduto = nova("actAbrirCadProduto", "Abrir Cadastro do Produto", [produto] {
        ExigirDireitoCompras("PRODUTOS");
        TfrmCadProdutos::Exibir(produto());
    });
    actVisualizarDocFiscal = nova("actVisualizarDocFiscal", "Visualizar Documento", [this] {
        TVisNotasFormsFactory::AbrirNota(Model().GetDados().FieldByName(QStringLiteral("NOTA_ID")).AsInteger());
    });
    actAbrirRelAuditoria = nova("actAbrirRelAuditoria", "Abrir Relatório de Auditoria", [produto] {
        ExigirDireitoCompras("RAUDITORIA");
        TqrAuditoria::ImprimirDesdeImplantacao(produto(), uCompras::CodigoEmpresa());
    });
    actExibirEstatisticasProduto = nova("actExibirEstatisticasProduto", "Exibir Estatísticas do Produto",
                                        [produto] { TfrmDlgEstatisticaProduto::Exibir(produto()); });
    QAction* antes = popGrid->actions().value(0);
    popGrid->insertAction(antes, actAbrirCadProduto);
    popGrid->insertAction(antes, actVisualizarDocFiscal);
    popGrid->insertSeparator(antes);
    popGrid->insertAction(antes, actAbrirRelAuditoria);
    popGrid->insertAction(antes, actExibirEstatisticasProduto);
    popGrid->insertSeparator(antes);
}

void TfrmConAvanDocPorProdutos::FormCreate() {
    TfrmCustomConAvan::FormCreate();
    DSDados.SetDataSet(&Model().GetDados());
    edtProcura->SetText(QString());
    cboFiltrosProduto->setCurrentIndex(Model::cpDescricao);
    PageControl1->setCurrentWidget(tbsFiltros);
    cboTipoData->setCurrentIndex(Saida() ? Model::tdEmissao : Model::tdEntradaSaida);
    fmePeriodo->SetDataInicial(QVariant::fromValue(Date()));
    fmePeriodo->SetDataFinal(QVariant::fromValue(Date()));
    TLocalConfig& cfg = GetLocalConfig();
    const QString s = Secao();
    MarcarDoc(*ckbStatus, cfg.LerString(s + QStringLiteral("CheckListStatus"), QStringLiteral("110000")));
    MarcarDoc(*ckbModelo, cfg.LerString(s + QStringLiteral("CheckListModelo"), QStringLiteral("100111")));
    cboComparadorTipoNota->setCurrentIndex(qBound(0, cfg.LerInteger(s + QStringLiteral("ComboBoxComparaTipoDoc"), 0), 1));
    cboTipoNota->setCurrentIndex(qBound(0, cfg.LerInteger(s + QStringLiteral("ComboBoxTipoDoc"), 0), 2));
    chkTipoNota->setChecked(cfg.LerBool(s + QStringLiteral("CheckBoxTipoDoc"), false));
    for (TztEdit* e : {edtCodClasse, edtCodSubclasse, edtCodMarca, edtCodFabricante, edtCodParticipante, edtNumPedido,
                       edtNumDoc})
        e->SetAsInteger(0);
    cboTipoNumDocChange();
    if (ConsultaFactory) {
        IConsultaPtr q = ConsultaFactory->NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("select id, nome_desc from estacoes order by id"));
        q->Open();
        for (; !q->Eof(); q->Next())
            dlcbEstacoes->addItem(QStringLiteral("%1 - %2").arg(q->Fields()[0].AsInteger(), 3, 10, QLatin1Char('0'))
                                      .arg(q->Fields()[1].AsString()),
                                  q->Fields()[0].AsInteger());
        dlcbEstacoes->setCurrentIndex(-1);
        if (Saida()) {
            CarregarPessoas(*ckbVendedores, "V");
            CarregarPessoas(*ckbCorretores, "C");
        }
        SelecionarUF(UFEmpresaAtual());
    }
    MostrarTotais();
}

void TfrmConAvanDocPorProdutos::FormDestroy() {
    TLocalConfig& cfg = GetLocalConfig();
    const QString s = Secao();
    cfg.GravarString(s + QStringLiteral("CheckListStatus"), MarcasDoc(*ckbStatus));
    cfg.GravarString(s + QStringLiteral("CheckListModelo"), MarcasDoc(*ckbModelo));
    cfg.GravarInteger(s + QStringLiteral("ComboBoxComparaTipoDoc"), cboComparadorTipoNota->currentIndex());
    cfg.GravarInteger(s + QStringLiteral("ComboBoxTipoDoc"), cboTipoNota->currentIndex());
    cfg.GravarBool(s + QStringLiteral("CheckBoxTipoDoc"), chkTipoNota->isChecked());
}

void TfrmConAvanDocPorProdutos::CarregarPessoas(QListWidget& Lista, const char* Tipo) {
    IConsultaPtr q = uCompras::Consulta(TDBContext(),
                                        QStringLiteral("select acodvendedor, aapelido from vendedores "
                                                       "where atipo_vendedor = :tipo order by acodvendedor"),
                                        {{"tipo", QLatin1String(Tipo)}});
    q->Open();
    for (; !q->Eof(); q->Next()) {
        // The code rides with the entry: codes above 999 need no cutting of its text.
        const int codigo = q->Fields()[0].AsInteger();
        auto* item = new QListWidgetItem(
            QStringLiteral("%1 - %2").arg(codigo, 3, 10, QLatin1Char('0')).arg(q->Fields()[1].AsString()), &Lista);
        item->setData(Qt::UserRole, codigo);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
}

void TfrmConAvanDocPorProdutos::SelecionarUF(const QString& UF) {
    const QStringList& ufs = UFsComNome();
    for (int i = 0; i < ufs.size(); ++i)
        if (!UF.isEmpty() && ufs[i].startsWith(UF.trimmed().toUpper() + QStringLiteral(" -"))) cboUF->setCurrentIndex(i);
}

void TfrmConAvanDocPorProdutos::cboTipoNumDocChange() {
    edtNumDoc->SetMaxLength(15);
    edtNumDoc->setFixedWidth(110);
    const char* dica = "";
    switch (cboTipoNumDoc->currentIndex()) {
        case Model::tnDocumento:
            edtNumDoc->SetMaxLength(9);
            dica = "Informe o número do documento para realizar a consulta";
            break;
        case Model::tnLote: dica = "Informe o número do lote para realizar a consulta"; break;
        case Model::tnChaveAcesso:
            edtNumDoc->SetMaxLength(44);
            edtNumDoc->setFixedWidth(333);
            dica = "Informe o número da chave de acesso para realizar a consulta";
            break;
        case Model::tnProtocolo:
        case Model::tnRecibo: dica = "Informe o número do protocolo para realizar a consulta"; break;
        case Model::tnProtocoloCanc: dica = "Informe o número do protocolo de cancelamento para realizar a consulta"; break;
        default: break;
    }
    edtNumDoc->setToolTip(Tx(dica));
}

void TfrmConAvanDocPorProdutos::MontarCriterios() {
    TConAvanDocPorPodutosModel& m = Model();
    const bool saida = Saida();
    const auto recusar = [](const char* Texto) { throw uAppCore::EValidationError(Tx(Texto)); };
    m.LimparFiltros();
    m.TipoData = cboTipoData->currentIndex() == 0 ? Model::tdEmissao : Model::tdEntradaSaida;
    m.Periodo = fmePeriodo->GetPeriodo();
    if (m.Periodo && (m.Periodo->GetDataInicial().isNull() || m.Periodo->GetDataFinal().isNull()))
        recusar("Informe um período válido e tente novamente");
    const QStringList codigosStatus = [] {
        QStringList c;
        for (int i = 0; i < TStatusDocFiscal::Count(); ++i) c << TStatusDocFiscal::Codigo(i);
        return c;
    }();
    for (int i = 0; i < ckbStatus->count(); ++i)
        if (ckbStatus->item(i)->checkState() == Qt::Checked) m.Status << codigosStatus.value(i);
    for (int i = 0; i < ckbModelo->count(); ++i)
        if (ckbModelo->item(i)->checkState() == Qt::Checked) m.ModelosDoc << Model::CodigosModelo().value(i);
    if (chkProduto->isChecked()) {
        const QString texto = edtProcura->Text().trimmed();
        if (texto.isEmpty()) recusar("Informe algum dado para consultar pelo produto e tente novamente");
        m.CampoProduto = cboFiltrosProduto->currentIndex();
        m.Produto = edtProcura->Text();
    }
    const struct {
        QCheckBox* Caixa;
        TztEdit* Edit;
        int& Destino;
        const char* Erro;
    } codigos[] = {
        {chkClasse, edtCodClasse, m.Classe, "Informe um grupo válido e tente novamente"},
        {chkSubclasse, edtCodSubclasse, m.Subclasse, "Informe um sub-grupo válido e tente novamente"},
        {chkMarca, edtCodMarca, m.Marca, "Informe uma marca válida e tente novamente"},
        {chkFabricante, edtCodFabricante, m.Fabricante, "Informe um fabricante válido e tente novamente"},
        {chkParticipante, edtCodParticipante, m.Participante, "Informe um participante válido e tente novamente"},
    };
    for (const auto& c : codigos) {
        if (!c.Caixa->isChecked()) continue;
        if (c.Edit->AsInteger() <= 0) recusar(c.Erro);
        c.Destino = int(c.Edit->AsInteger());
    }
    if (saida) {
        const auto pessoas = [&](QCheckBox* Caixa, QListWidget* Lista, QVariantList& Destino, const char* Erro) {
            if (!Caixa->isChecked()) return;
            for (int i = 0; i < Lista->count(); ++i)
                if (Lista->item(i)->checkState() == Qt::Checked) Destino << Lista->item(i)->data(Qt::UserRole);
            if (Destino.isEmpty()) recusar(Erro);
        };
        pessoas(chkVendedor, ckbVendedores, m.Vendedores, "Selecione pelo menos um vendedor e tente novamente");
        pessoas(chkCorretor, ckbCorretores, m.Corretores, "Selecione pelo menos um corretor e tente novamente");
    }
    if (chkPedido->isChecked()) {
        if (edtNumPedido->AsInteger() <= 0)
            recusar(saida ? "Informe um Pedido/OS/DAT válido e tente novamente" : "Informe um pedido válido e tente novamente");
        m.NumPedido = int(edtNumPedido->AsInteger());
        m.TipoPedido = saida ? QLatin1String(TiposPedido[qBound(0, cboTipoPedido->currentIndex(), 3)]) : QStringLiteral("C");
    }
    if (chkNumero->isChecked()) {
        QString digitos;
        for (QChar c : edtNumDoc->Text())
            if (c.isDigit()) digitos += c;
        const qint64 numero = digitos.left(18).toLongLong();
        if (numero <= 0) recusar("Informe um número do documento válido e tente novamente");
        m.TipoNumero = qBound(0, cboTipoNumDoc->currentIndex(), 5);
        // The access key is compared as its typed digits.
        m.Numero = m.TipoNumero == Model::tnChaveAcesso ? QVariant(digitos) : QVariant(numero);
    }
    if (chkCFOP->isChecked()) {
        if (edtCFOP->Text().trimmed().isEmpty() || edtCFOP->Text().trimmed() == QLatin1String("0"))
            recusar("Informe um CFOP válido e tente novamente");
        m.CFOP = edtCFOP->Text().trimmed();
    }
    if (chkSerie->isChecked()) {
        const QString serie = edtSerie->Text().trimmed();
        if (serie.isEmpty() || serie.count(u'0') == serie.size())
            recusar("Informe uma série de documento válida e tente novamente");
        m.Serie = serie;
    }
    if (chkNumSerieMFe->isChecked()) {
        const QString serie = cboNumeroSerieMFe->currentText().trimmed();
        if (serie.isEmpty()) recusar("Informe um número de série do MF-e válido e tente novamente");
        m.NumSerieMFe = serie;
    }
    if (chkTipoNota->isChecked()) {
        if (cboTipoNota->currentIndex() < 0) recusar("Tipo de documento não implementado");
        m.TipoNota = cboTipoNota->currentIndex();
        m.TipoNotaDiferente = cboComparadorTipoNota->currentIndex() == 1;
    }
    if (saida && chkEstacoes->isChecked()) {
        if (dlcbEstacoes->currentIndex() < 0) recusar("Informe uma estação válida e tente novamente");
        m.Estacao = dlcbEstacoes->currentData();
        m.EstacaoDiferente = cboComparadorEstacoes->currentIndex() == 1;
    }
    if (chkRegiao->isChecked()) {
        m.UFs = Model::UFsDaRegiao(cboRegiao->currentIndex());
        if (m.UFs.isEmpty()) recusar("Ocorreu um erro inesperado! Não foi possível obter as UFs da região selecionada.");
    } else if (chkUF->isChecked()) {
        if (cboUF->currentIndex() < 0) recusar("Informe uma UF válida e tente novamente");
        m.UFs = {cboUF->currentText().left(2)};
    }
    if (chkMunicipio->isChecked()) {
        const QString cidade = edtDescrCidade->Text().trimmed();
        if (cidade.isEmpty()) recusar("Informe um Município válido e tente novamente");
        m.Cidade = cidade;
    }
    m.Ordem = qBound(0, cboOrdem->currentIndex(), 2);
}

void TfrmConAvanDocPorProdutos::Pesquisar() {
    MontarCriterios();
    Model().Pesquisar();
    MostrarTotais();
}

void TfrmConAvanDocPorProdutos::MostrarTotais() { dbgResultados->RecalcularRodape(); }

void TfrmConAvanDocPorProdutos::edtCodParticipanteExit() {
    if (edtCodParticipante->Text().trimmed().isEmpty()) return;
    const qint64 codigo = edtCodParticipante->AsInteger();
    const auto [achou, nome] = ProcurarDoc(Saida() ? "select anome from cliente where acodcliente = :codigo"
                                                : "select arazaosocial from fornecedor where acodfornecedor = :codigo",
                                        codigo);
    chkParticipante->setChecked(achou);
    edtNomeParticipante->SetText(achou ? nome : codigo == 0 ? QString() : Tx("Participate não cadastrado"));
}

namespace fmConAvanDocPorProdutos_impl {

// Leaving a code: its name, the "não cadastrado" text, or nothing for 0; the filter follows what was found.
void SairCodigoDoc(TztEdit* Cod, QCheckBox* Caixa, TztEdit* Nome, const char* Sql, const char* Falta) {
    if (Cod->Text().trimmed().isEmpty()) return;
    const qint64 codigo = Cod->AsInteger();
    const auto [achou, texto] = ProcurarDoc(Sql, codigo);
    Caixa->setChecked(achou);
    Nome->SetText(achou ? texto : codigo == 0 ? QString() : Tx(Falta));
}

}  // namespace fmConAvanDocPorProdutos_impl

void TfrmConAvanDocPorProdutos::edtCodClasseExit() {
    SairCodigoDoc(edtCodClasse, chkClasse, edtDescrClasse, "select adescricao from classes where acodclasse = :codigo",
               "Grupo não cadastrado");
}

void TfrmConAvanDocPorProdutos::edtCodSubclasseExit() {
    SairCodigoDoc(edtCodSubclasse, chkSubclasse, edtDescrSubClasse,
               "select adescricao from subclasses where acodsubclasse = :codigo", "Subgrupo não cadastrada");
}

void TfrmConAvanDocPorProdutos::edtCodMarcaExit() {
    SairCodigoDoc(edtCodMarca, chkMarca, edtDescrMarca, "select descricao from marcas where id = :codigo",
               "Marca não cadastrada");
}

void TfrmConAvanDocPorProdutos::edtCodFabricanteExit() {
    SairCodigoDoc(edtCodFabricante, chkFabricante, edtNomeFabricante,
               "select arazaosocial from fornecedor where acodfornecedor = :codigo", "Fabricante não cadastrado");
}

void TfrmConAvanDocPorProdutos::edtCFOPExit() {
    const QString codigo = edtCFOP->Text().trimmed();
    if (codigo.isEmpty()) {
        edtDesc_CFOP->SetText(QString());
        return;
    }
    QString descricao;
    edtDesc_CFOP->SetText(TCFOPs::ObterDescricao(codigo, descricao) ? descricao : QStringLiteral("CFOP não cadastrado"));
}

void TfrmConAvanDocPorProdutos::chkRegiaoClick() {
    const bool regiao = chkRegiao->isChecked();
    if (regiao) chkUF->setChecked(false);
    chkUF->setEnabled(!regiao);
    cboUF->setEnabled(!regiao);
}

void TfrmConAvanDocPorProdutos::chkUFClick() {
    const bool uf = chkUF->isChecked();
    if (uf) chkRegiao->setChecked(false);
    chkRegiao->setEnabled(!uf);
    cboRegiao->setEnabled(!uf);
}

void TfrmConAvanDocPorProdutos::PesquisarParticipante() {
    IBundlePtr dados;
    if (Saida()) {
        ExigirDireitoCompras("CLIENTES", true);
        if (!TfrmDlgPesquisaCliente::Pesquisar(dados) || !dados) return;
    } else {
        ExigirDireitoCompras("FORNECEDORES", true);
        if (!TfrmDlgPesquisaForn::Pesquisar(dados) || !dados) return;
    }
    edtCodParticipante->SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
    edtNomeParticipante->SetText(dados->GetString(QStringLiteral("nome")));
}

void TfrmConAvanDocPorProdutos::PesquisarCodigo(int Qual) {
    IBundlePtr dados;
    const auto preencher = [&](TztEdit* Cod, TztEdit* Nome, const char* CampoNome) {
        if (Cod) Cod->SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
        Nome->SetText(dados->GetString(QLatin1String(CampoNome)));
    };
    switch (Qual) {
        case 0:
            ExigirDireitoCompras("CLASSES", true);
            if (TfrmDlgPesquisaClasse::Pesquisar(dados) && dados) preencher(edtCodClasse, edtDescrClasse, "nome");
            break;
        case 1:
            ExigirDireitoCompras("SUBCLASSES", true);
            if (TfrmDlgPesquisaSubClasse::Pesquisar(dados) && dados)
                preencher(edtCodSubclasse, edtDescrSubClasse, "nome");
            break;
        case 2:
            ExigirDireitoCompras("MARCAS", true);
            if (TfrmDlgPesquisaMarcas::Pesquisar(dados) && dados) preencher(edtCodMarca, edtDescrMarca, "descricao");
            break;
        case 3:
            ExigirDireitoCompras("FORNECEDORES", true);
            if (TfrmDlgPesquisaForn::PesquisarComFiltro(dados, QStringLiteral("ExibirFabricantes=True;"), true) && dados)
                preencher(edtCodFabricante, edtNomeFabricante, "nome");
            break;
        case 4:
            ExigirDireitoCompras("CFOS", true);
            if (TfrmDlgPesquisaCFOP::PesquisarPorTipo(dados, 2) && dados) {
                edtCFOP->SetText(dados->GetString(QStringLiteral("codigo")));
                edtDesc_CFOP->SetText(dados->GetString(QStringLiteral("descricao")));
            }
            break;
        case 5:
            ExigirDireitoCompras("CIDADES", true);
            if (TfrmDlgPesquisaCidades::Pesquisar(dados) && dados) preencher(nullptr, edtDescrCidade, "nome");
            break;
        default: break;
    }
}

void TfrmConAvanDocPorProdutos::PesquisarPedido() {
    int numero = 0;
    if (!Saida()) {
        if (TfrmDlgPesquisaPedidoCompra::Pesquisar(numero)) edtNumPedido->SetAsInteger(numero);
        return;
    }
    QString cliente, status;
    static const quint8 mascaras[] = {1, 2, 8, 32};
    if (TfrmDlgPesquisaPedidoVenda::Pesquisar(numero, cliente, status, mascaras[qBound(0, cboTipoPedido->currentIndex(), 3)],
                                              0, 95))
        edtNumPedido->SetAsInteger(numero);
}

void TfrmConAvanDocPorProdutos::FormKeyDown(Word& Key, TShiftState Shift) {
    TfrmCustomConAvan::FormKeyDown(Key, Shift);
    if (Key != VK_F3 || Shift != TShiftState()) return;
    QWidget* foco = focusWidget();
    const std::pair<QWidget*, QToolButton*> pares[] = {
        {edtCodParticipante, spdFindParticipante}, {edtCodMarca, spdFindMarca},   {edtCodFabricante, spdFindFabricante},
        {edtCodClasse, spdFindClasses},            {edtCodSubclasse, spdFindSubClasses}, {edtCFOP, spdFindCFOP},
        {edtDescrCidade, spdFindCidade},           {edtNumPedido, spdFindPedido}};
    for (const auto& [edit, botao] : pares)
        if (foco == edit) {
            Key = 0;
            botao->click();
            return;
        }
}

bool TfrmConAvanDocPorProdutos::TemLinhas() const {
    const TClientDataSet& d = FModel->cdsDados;
    return d.Active() && !d.IsEmpty();
}

TfrmConAvanDocSaidaPorProdutos::TfrmConAvanDocSaidaPorProdutos(QWidget* Owner)
    : TfrmConAvanDocPorProdutos(std::make_unique<TConAvanDocSaidaPorPodutosModel>(), Owner) {
    setObjectName(QStringLiteral("frmConAvanDocSaidaPorProdutos"));
    SetCaption(Tx("Consulta Avançada de Saídas por Produtos no Período"));
    lblNomeConsulta->setText(Tx("Consulta Avançada de Saídas por Produto no Período"));
}

TfrmConAvanDocEntradaPorProdutos::TfrmConAvanDocEntradaPorProdutos(QWidget* Owner)
    : TfrmConAvanDocPorProdutos(std::make_unique<TConAvanDocEntradaPorPodutosModel>(), Owner) {
    setObjectName(QStringLiteral("frmConAvanDocEntradaPorProdutos"));
    SetCaption(Tx("Consulta Avançada de Entradas por Produtos no Período"));
    lblNomeConsulta->setText(Tx("Consulta Avançada de Entradas por Produto no Período"));
    const QString dica = QStringLiteral("O emitente da nota fiscal de entrada. (Fornecedor)");
    for (QWidget* w : {static_cast<QWidget*>(chkParticipante), static_cast<QWidget*>(edtCodParticipante),
                       static_cast<QWidget*>(edtNomeParticipante)})
        w->setToolTip(dica);
}
