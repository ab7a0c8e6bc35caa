#include "fmLanCFe.h"

#include "uLancamentoCFe.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <Servicos.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmUsuarios.h>
#include <fmDlgStatus.h>
#include <fmDlgPesquisaCFOP.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgPesquisaFormasPgto.h>
#include <fmDlgPesquisaForn.h>
#include <fmDlgPesquisaPedido.h>
#include <fmDlgPesquisaVendedor.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>
#include <uCamposEstoque.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmLanCFe_impl {

struct TRotulado {
    const char* Rotulo;
    const char* Campo;
    int Colunas = 1;  // how many columns of the panel the field takes
};

// Read-only fields of the receipt in a grid of label-over-value pairs.
QGroupBox* Painel(QWidget* Pai, const char* Titulo, TDataSource& Fonte, std::initializer_list<TRotulado> Campos,
                  int Colunas) {
    auto* g = new QGroupBox(QString::fromUtf8(Titulo), Pai);
    auto* l = new QGridLayout(g);
    int i = 0;
    for (const TRotulado& c : Campos) {
        if (i % Colunas + c.Colunas > Colunas) i += Colunas - i % Colunas;
        const int linha = i / Colunas * 2, coluna = i % Colunas;
        l->addWidget(new QLabel(QString::fromUtf8(c.Rotulo), g), linha, coluna, 1, c.Colunas);
        l->addWidget(uCamposEstoque::CampoDB(g, c.Campo, Fonte, c.Campo, true), linha + 1, coluna, 1, c.Colunas);
        i += c.Colunas;
    }
    for (int c = 0; c < Colunas; ++c) l->setColumnStretch(c, 1);
    return g;
}

TztDBGrid* Grade(QWidget* Pai, const char* Nome, TDataSource& Fonte,
                 std::initializer_list<std::pair<const char*, const char*>> Colunas) {
    auto* g = new TztDBGrid(Pai, QString::fromLatin1(Nome));
    g->SetDataSource(&Fonte);
    for (const auto& [campo, titulo] : Colunas) g->Columns().Add(QLatin1String(campo), QString::fromUtf8(titulo));
    return g;
}

QHBoxLayout* ComBotao(QWidget* Edit, QToolButton* Botao, QWidget* Depois = nullptr) {
    auto* l = new QHBoxLayout;
    l->addWidget(Edit);
    l->addWidget(Botao);
    if (Depois) l->addWidget(Depois, 1);
    return l;
}

}  // namespace fmLanCFe_impl

using namespace fmLanCFe_impl;

TfrmLanCFe::TfrmLanCFe(QWidget* Owner) : TfrmToolBarForm(Owner) {
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    sessao->StartTransaction();
    FLancamento = std::make_unique<TLancamentoCFe>(sessao);
    FLancamento->MostrarPagina = [this](const QString& Pagina) { MostrarPagina(Pagina); };
    FLancamento->OnPergunta = [](const QString& Texto, const QString& Titulo, int Flags) {
        return MessageBox(Texto, Titulo, Flags);
    };
    FLancamento->OnAguarde = [this](const QString& Texto) {
        FecharStatus(std::exchange(FAguarde, nullptr));
        if (!Texto.isEmpty()) FAguarde = MostrarStatus(Texto);
    };
    CriarComponentes();
}

TfrmLanCFe::~TfrmLanCFe() {
    FecharStatus(std::exchange(FAguarde, nullptr));
    DSDados.SetDataSet(nullptr);
    DSTiposNota.SetDataSet(nullptr);
    // Whatever a failed save left open goes with the screen.
    if (FLancamento && FLancamento->Sessao().GetTransaction().InTransaction()) FLancamento->Sessao().Rollback();
}

void TfrmLanCFe::CriarComponentes() {
    setObjectName(QStringLiteral("frmLanCFe"));
    SetCaption(QStringLiteral("Lançamento de CF-e (Cupom Fiscal Eletrônico)"));
    resize(1000, 700);
    SetChavePrograma(QStringLiteral("LAN_CFE"));
    // A receipt comes only from its file and is never deleted here: the toolbar keeps save and cancel.
    for (QAction* a : MainToolBar->actions())
        if (QWidget* b = MainToolBar->widgetForAction(a);
            b == tbIncluir || b == tbExcluir || b == tbLocalizar || b == tbImprimir || b == tbVoltar || b == tbAvancar ||
            b == ToolButton1 || b == ToolButton2)
            a->setVisible(false);
    DSDados.SetDataSet(&FLancamento->cdsDados);

    auto* corpo = new QWidget(this);
    corpo->setObjectName(QStringLiteral("pnlCorpo"));
    auto* v = new QVBoxLayout(corpo);
    v->addWidget(PainelCabecalho());

    pgcGeral = new QTabWidget(corpo);
    pgcGeral->setObjectName(QStringLiteral("pgcGeral"));
    tbsItens = PaginaItens();
    tbsPagtos = PaginaPagamentos();
    tbsObservacoes = new QWidget;
    tbsObservacoes->setObjectName(QStringLiteral("tbsObservacoes"));
    mmoObservacoes = new TDBMemo(tbsObservacoes, QStringLiteral("mmoObservacoes"));
    mmoObservacoes->SetDataSource(&FLancamento->DSDados);
    mmoObservacoes->SetDataField(QStringLiteral("AOBSERVACOES"));
    (new QVBoxLayout(tbsObservacoes))->addWidget(mmoObservacoes);
    tbsInconsistencias = PaginaInconsistencias();
    tbsDadosComplementares = PaginaDadosComplementares();
    pgcGeral->addTab(tbsItens, QStringLiteral("Itens"));
    pgcGeral->addTab(tbsPagtos, QStringLiteral("Formas de Pagamentos"));
    pgcGeral->addTab(tbsObservacoes, QStringLiteral("Observações"));
    pgcGeral->addTab(tbsInconsistencias, QStringLiteral("Inconsistências"));
    pgcGeral->addTab(tbsDadosComplementares, QStringLiteral("Dados Complementares"));
    v->addWidget(pgcGeral, 1);
    AdicionarAoCorpo(corpo);

    Ligar(spdFindArquivoXML, &QToolButton::clicked, this, &TfrmLanCFe::spdFindArquivoXMLClick);
    Ligar(spdFindCliente, &QToolButton::clicked, this, &TfrmLanCFe::spdFindClienteClick);
    Ligar(spdFindVendedor, &QToolButton::clicked, this, &TfrmLanCFe::spdFindVendedorClick);
    Ligar(spdFindCorretor, &QToolButton::clicked, this, &TfrmLanCFe::spdFindCorretorClick);
    Ligar(spdFindTransportador, &QToolButton::clicked, this, &TfrmLanCFe::spdFindTransportadorClick);
    Ligar(spdFindPedido, &QToolButton::clicked, this, &TfrmLanCFe::spdFindPedidoClick);
    Ligar(spdFindCFOP, &QToolButton::clicked, this, &TfrmLanCFe::spdFindCFOPClick);
    Ligar(cboTipoPedido, &QComboBox::currentTextChanged, this,
          [this](const QString& Tipo) { FLancamento->SetTipoPedido(Tipo); });
}

QWidget* TfrmLanCFe::PainelCabecalho() {
    TDataSource& fonte = FLancamento->DSDados;
    auto* p = new QWidget;
    auto* l = new QVBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    auto* arquivo = new QHBoxLayout;
    edtArquivoXML = new TztEdit(p, QStringLiteral("edtArquivoXML"));
    edtArquivoXML->SetReadOnly(true);
    spdFindArquivoXML = new QToolButton(p);
    spdFindArquivoXML->setObjectName(QStringLiteral("spdFindArquivoXML"));
    spdFindArquivoXML->setText(QStringLiteral("..."));
    spdFindArquivoXML->setToolTip(QStringLiteral("Selecione o arquivo XML do CF-e"));
    auto* rotulo = new QLabel(QStringLiteral("Arquivo XML:"), p);
    rotulo->setBuddy(edtArquivoXML);
    arquivo->addWidget(rotulo);
    arquivo->addWidget(edtArquivoXML, 1);
    arquivo->addWidget(spdFindArquivoXML);
    l->addLayout(arquivo);

    l->addWidget(Painel(p, "Informações Gerais", fonte,
                        {{"Número", "DOCUMENTO"},
                         {"Nº Série SAT/MF-e", "NUM_SERIE_MFE"},
                         {"Data/Hora", "DVENDA"},
                         {"Qtde. Itens", "QTDE_ITEMS"},
                         {"Vr. Produtos", "VR_PROD"},
                         {"Vr. Desconto", "VR_DESC"},
                         {"Vr. ICMS", "VR_ICMS"},
                         {"Vr. PIS", "VR_PIS"},
                         {"Vr. COFINS", "VR_COFINS"},
                         {"Vr. PIS ST", "VR_PISST"},
                         {"Vr. COFINS ST", "VR_COFINSST"},
                         {"Vr. Outros", "VR_OUTRO"},
                         {"Vr. Total", "VR_TOTAL"}},
                        7));
    auto* pessoas = new QHBoxLayout;
    pessoas->addWidget(Painel(p, "Informações do Emitente", fonte,
                              {{"Razão Social", "Emit_ARAZAOSOCIAL", 2},
                               {"CNPJ", "Emit_CNPJ"},
                               {"Endereço", "Emit_AENDERECO", 2},
                               {"IE", "Emit_IE"},
                               {"Cidade", "Emit_ACIDADE", 2},
                               {"UF", "Emit_AUF"}},
                              3),
                       1);
    auto* dest = new QGroupBox(QStringLiteral("Informações do Destinatário"), p);
    auto* g = new QGridLayout(dest);
    edtCodCliente = uCamposEstoque::CampoDB(dest, "edtCodCliente", fonte, "Dest_ACODCLIENTE", false);
    edtCodCliente->setMaximumWidth(80);
    spdFindCliente = uCamposEstoque::BotaoPesquisa(dest, "spdFindCliente", "Clique aqui para pesquisar os Clientes.");
    g->addWidget(new QLabel(QStringLiteral("Cliente"), dest), 0, 0);
    g->addLayout(ComBotao(edtCodCliente, spdFindCliente), 1, 0);
    g->addWidget(new QLabel(QStringLiteral("CPF/CNPJ"), dest), 0, 1);
    g->addWidget(uCamposEstoque::CampoDB(dest, "Dest_CPF_CNPJ", fonte, "Dest_CPF_CNPJ", true), 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Nome"), dest), 2, 0, 1, 2);
    g->addWidget(uCamposEstoque::CampoDB(dest, "Dest_ARAZAOSOCIAL", fonte, "Dest_ARAZAOSOCIAL", true), 3, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Endereço"), dest), 4, 0, 1, 2);
    g->addWidget(uCamposEstoque::CampoDB(dest, "Dest_AENDERECO", fonte, "Dest_AENDERECO", true), 5, 0, 1, 2);
    pessoas->addWidget(dest, 1);
    l->addLayout(pessoas);
    return p;
}

QWidget* TfrmLanCFe::PaginaItens() {
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tbsItens"));
    dbgItens = Grade(p, "dbgItens", FLancamento->DSItens,
                     {{"ITEM_ID", "Item"},
                      {"ACODPRODUTO", "Código"},
                      {"ACODBARRAS", "Cód. Barras"},
                      {"ADESCRICAO", "Descrição"},
                      {"CFOP", "CFOP"},
                      {"COD_NCM", "NCM"},
                      {"AUNIDADE", "Un."},
                      {"NQTDE", "Qtde."},
                      {"NPRECO", "Preço"},
                      {"VR_DESC", "Desconto"},
                      {"SUBTOTAL", "Subtotal"},
                      {"CST", "CST"},
                      {"PERC_ICMS", "% ICMS"},
                      {"VR_ICMS", "Vr. ICMS"},
                      {"CST_PIS", "CST PIS"},
                      {"VR_PIS", "Vr. PIS"},
                      {"CST_COFINS", "CST COFINS"},
                      {"VR_COFINS", "Vr. COFINS"}});
    dbgItens->SetReadOnly(true);
    (new QVBoxLayout(p))->addWidget(dbgItens);
    return p;
}

QWidget* TfrmLanCFe::PaginaPagamentos() {
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tbsPagtos"));
    // The receipt's payment first, then the program's form the user links to it.
    dbgPagamentos = Grade(p, "dbgPagamentos", FLancamento->DSPgtos,
                          {{"CODIGO", "Código"},
                           {"DESCRICAO", "Descrição"},
                           {"VALOR", "Valor"},
                           {"CODIGO_QD", "Código"},
                           {"DESCRICAO_QD", "Descrição"},
                           {"QTD_PARC", "Parcelas"},
                           {"NSU", "NSU"},
                           {"NUM_AUT", "Nº Autorização"},
                           {"REDE_ADQ", "Rede Adquirente"},
                           {"NSU_VFPE", "NSU VFP-e"},
                           {"POS_ID", "POS"},
                           {"POS_NOME", "Nome do POS"},
                           {"AGENTE_COBRANCA_ID", "Agente Cobr."},
                           {"AGENTE_COBRANCA_NOME", "Nome do Agente"}});
    // The receipt's own columns are read-only and drawn apart from the ones the user fills.
    for (const char* c : {"DESCRICAO_QD", "POS_NOME", "AGENTE_COBRANCA_NOME", "CODIGO", "DESCRICAO", "VALOR"})
        dbgPagamentos->Columns()[dbgPagamentos->Columns().IndexOf(QLatin1String(c))].SetReadOnly(true);
    dbgPagamentos->OnGetCellStyle = [](int, TColumn& Coluna, TCellStyle& Estilo) {
        if (Coluna.ReadOnly()) Estilo.Background = QColor(0xF0, 0xF0, 0xF0);
    };
    auto* l = new QVBoxLayout(p);
    l->setSpacing(0);
    for (int i = 0; i < dbgPagamentos->Columns().Count() && i < 14; ++i)
        dbgPagamentos->Columns()[i].SetFaixa(i < 3 ? QStringLiteral("Forma de pagamento (CF-e)")
                                                   : QStringLiteral("Forma de pagamento (Quindora)"));
    l->addWidget(dbgPagamentos);
    const int larguras[] = {50, 150, 80, 50, 150, 60, 100, 100, 100, 100, 50, 120, 80, 120};
    for (int i = 0; i < int(std::size(larguras)); ++i) dbgPagamentos->Columns()[i].SetWidth(larguras[i]);
    return p;
}

QWidget* TfrmLanCFe::PaginaInconsistencias() {
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tbsInconsistencias"));
    dbgInconsistencias = Grade(p, "dbgInconsistencias", FLancamento->DSInconsistencias,
                               {{"descr_tipo", "Tipo"}, {"descricao", "Descrição"}});
    dbgInconsistencias->SetReadOnly(true);
    dbgInconsistencias->Columns()[0].SetWidth(90);
    dbgInconsistencias->Columns()[1].SetWidth(760);
    dbgInconsistencias->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        const bool erro = FLancamento->cdsInconsistencias.FieldByName(QStringLiteral("tipo")).AsString() == u"E";
        Estilo.Foreground = erro ? QColor(Qt::red) : QColor(Qt::black);
    };
    (new QVBoxLayout(p))->addWidget(dbgInconsistencias);
    return p;
}

QWidget* TfrmLanCFe::PaginaDadosComplementares() {
    TDataSource& fonte = FLancamento->DSDados;
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tbsDadosComplementares"));
    auto* g = new QGridLayout(p);
    const auto rotulo = [p](const char* Texto, QWidget* Companheiro) {
        auto* l = new QLabel(QString::fromUtf8(Texto), p);
        l->setBuddy(Companheiro);
        return l;
    };
    const auto nome = [p, &fonte](const char* Campo) { return uCamposEstoque::CampoDB(p, Campo, fonte, Campo, true); };
    const auto codigo = [p, &fonte](const char* Nome, const char* Campo) {
        TDBEdit* e = uCamposEstoque::CampoDB(p, Nome, fonte, Campo, false);
        e->setMaximumWidth(90);
        return e;
    };

    dlcbTipo = new TDBLookupComboBox(p, QStringLiteral("dlcbTipo"));
    dlcbTipo->SetDataSource(&fonte);
    dlcbTipo->SetDataField(QStringLiteral("TIPO_NOTA_ID"));
    dlcbTipo->SetListSource(&DSTiposNota);
    dlcbTipo->SetKeyField(QStringLiteral("ID"));
    dlcbTipo->SetListField(QStringLiteral("ADESCRICAO"));
    g->addWidget(rotulo("&Tipo de Nota", dlcbTipo), 0, 0);
    g->addWidget(dlcbTipo, 0, 1, 1, 3);

    edtCFOP = codigo("edtCFOP", "CFOP");
    spdFindCFOP = uCamposEstoque::BotaoPesquisa(p, "spdFindCFOP", "Clique aqui para pesquisar os CFOPs.");
    g->addWidget(rotulo("CF&OP", edtCFOP), 1, 0);
    g->addLayout(ComBotao(edtCFOP, spdFindCFOP, nome("DESCR_CFOP")), 1, 1, 1, 3);

    cboTipoPedido = new QComboBox(p);
    cboTipoPedido->setObjectName(QStringLiteral("cboTipoPedido"));
    cboTipoPedido->addItems({TLancamentoCFe::TipoPreVenda, TLancamentoCFe::TipoDAV});
    cboTipoPedido->setCurrentText(TLancamentoCFe::TipoDAV);
    edtNumPed = codigo("edtNumPed", "NUM_PEDIDO");
    spdFindPedido = uCamposEstoque::BotaoPesquisa(p, "spdFindPedido", "Clique aqui para pesquisar os Pedidos.");
    auto* pedido = new QHBoxLayout;
    pedido->addWidget(cboTipoPedido);
    pedido->addWidget(edtNumPed);
    pedido->addWidget(spdFindPedido);
    pedido->addStretch(1);
    g->addWidget(rotulo("&Pedido", cboTipoPedido), 2, 0);
    g->addLayout(pedido, 2, 1, 1, 3);

    const auto pessoa = [&](int Linha, const char* Texto, TDBEdit*& Edit, QToolButton*& Botao, const char* NomeEdit,
                            const char* Campo, const char* NomeBotao, const char* Dica, const char* CampoNome,
                            const char* CampoComissao) {
        Edit = codigo(NomeEdit, Campo);
        Botao = uCamposEstoque::BotaoPesquisa(p, NomeBotao, Dica);
        g->addWidget(rotulo(Texto, Edit), Linha, 0);
        g->addLayout(ComBotao(Edit, Botao, nome(CampoNome)), Linha, 1, 1, 2);
        if (CampoComissao) {
            TDBEdit* comissao = uCamposEstoque::CampoDB(p, CampoComissao, fonte, CampoComissao, false);
            comissao->setMaximumWidth(110);
            auto* l = new QHBoxLayout;
            l->addWidget(rotulo("Vr. Comissão", comissao));
            l->addWidget(comissao);
            g->addLayout(l, Linha, 3);
        }
    };
    pessoa(3, "&Vendedor", edtCodVendedor, spdFindVendedor, "edtCodVendedor", "COD_VENDEDOR", "spdFindVendedor",
           "Clique aqui para pesquisar os Vendedores.", "NOME_VENDEDOR", "VR_COMISSAO_VEND");
    pessoa(4, "Co&rretor", edtCodCorretor, spdFindCorretor, "edtCodCorretor", "COD_CORRETOR", "spdFindCorretor",
           "Clique aqui para pesquisar os Corretores.", "NOME_CORRETOR", "VR_COMISSAO_CORR");
    pessoa(5, "Tr&ansportador", edtCodTransportador, spdFindTransportador, "edtCodTransportador",
           "TRANSPORTADOR_ID", "spdFindTransportador", "Clique aqui para pesquisar os Transportadores.",
           "NOME_TRANSPORTADOR", nullptr);

    dlcbFrete = new TztDbValueCombobox(p, QStringLiteral("dlcbFrete"));
    dlcbFrete->SetStyle(csDropDownList);
    dlcbFrete->SetItems({QStringLiteral("0 - Remetente (CIF)"), QStringLiteral("1 - Destinatário (FOB)"),
                         QStringLiteral("2 - Terceiros"), QStringLiteral("3 - Próprio por conta do remetente"),
                         QStringLiteral("4 - Próprio por conta do destinatário"), QStringLiteral("9 - Sem Frete")});
    dlcbFrete->SetValues({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                          QStringLiteral("4"), QStringLiteral("9")});
    dlcbFrete->SetDataSource(&fonte);
    dlcbFrete->SetDataField(QStringLiteral("FRETE"));
    g->addWidget(rotulo("&Frete", dlcbFrete), 6, 0);
    g->addWidget(dlcbFrete, 6, 1);
    auto* carga = new QHBoxLayout;
    for (const auto& [texto, campo] : {std::pair{"Vr. Frete", "VR_FRETE"},
                                       {"Peso Bruto", "PESO_BRUTO"},
                                       {"Peso Líquido", "PESO_LIQ"},
                                       {"Volumes", "VOLUMES"},
                                       {"Espécie", "VOLUMES_ESP"}}) {
        TDBEdit* e = uCamposEstoque::CampoDB(p, campo, fonte, campo, false);
        e->setMaximumWidth(110);
        carga->addWidget(rotulo(texto, e));
        carga->addWidget(e);
    }
    carga->addStretch(1);
    g->addLayout(carga, 7, 0, 1, 4);
    g->setColumnStretch(2, 1);
    g->setRowStretch(8, 1);
    return p;
}

void TfrmLanCFe::FormCreate() {
    TfrmToolBarForm::FormCreate();
    FTiposNota = FLancamento->Sessao().NovaConsulta();
    FTiposNota->GetSQL().SetText(QStringLiteral(
        "select id, atipo, adescricao from tipos_nota where atipo in ('01', '04', '05', '08') order by atipo, id"));
    FTiposNota->Open();
    DSTiposNota.SetDataSet(FTiposNota->GetDataSet());
    MostrarPagina(TLancamentoCFe::PaginaItens);
}

void TfrmLanCFe::MostrarPagina(const QString& Pagina) {
    if (QWidget* w = pgcGeral->findChild<QWidget*>(Pagina)) pgcGeral->setCurrentWidget(w);
}

void TfrmLanCFe::spdFindArquivoXMLClick() {
    const QString arquivo =
        TServicos::Arquivos().AbrirArquivo(QStringLiteral("Arquivo XML"), QString(), QStringLiteral("Arquivo XML (*.xml)"));
    if (arquivo.isEmpty()) return;
    CarregarXML(arquivo);
}

void TfrmLanCFe::CarregarXML(const QString& Arquivo) {
    edtArquivoXML->SetText(Arquivo);
    FLancamento->CarregarXML(Arquivo);
}

void TfrmLanCFe::Incluir() {}

void TfrmLanCFe::Excluir() {}

void TfrmLanCFe::Gravar() {
    ExigirDireitoDoPrograma(&TPermissoes::PodeIncluir);
    if (FLancamento->Gravar()) edtArquivoXML->SetText(QString());
}

void TfrmLanCFe::Cancelar() {
    TfrmToolBarForm::Cancelar();
    FLancamento->LimparTela();
    edtArquivoXML->SetText(QString());
}

void TfrmLanCFe::EscreverCodigo(const char* Campo, const QVariant& Codigo) {
    TClientDataSet& d = FLancamento->cdsDados;
    if (d.IsEmpty()) return;
    if (d.State() != dsEdit && d.State() != dsInsert) d.Edit();
    d.FieldByName(QLatin1String(Campo)).SetValue(Codigo);
}

void TfrmLanCFe::spdFindClienteClick() {
    if (FLancamento->cdsDados.State() != dsInsert &&
        (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeConsultar(QStringLiteral("CLIENTES"))))
        throw ESecurityError(QStringLiteral("Acesso negado"));
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::PesquisarComFiltro(dados, Format(QStringLiteral("%s=True"), {QStringLiteral("ExibirClientes")}),
                                                    false) ||
        !dados)
        return;
    EscreverCodigo("Dest_ACODCLIENTE", dados->GetInteger(QStringLiteral("codigo")));
}

void TfrmLanCFe::spdFindVendedorClick() {
    int codigo = 0;
    QString nome;
    if (TfrmDlgPesquisaVendedor::PesquisarCodigoNome(codigo, nome, 1)) EscreverCodigo("COD_VENDEDOR", codigo);
}

void TfrmLanCFe::spdFindCorretorClick() {
    int codigo = 0;
    QString nome;
    if (TfrmDlgPesquisaVendedor::PesquisarCodigoNome(codigo, nome, 2)) EscreverCodigo("COD_CORRETOR", codigo);
}

void TfrmLanCFe::spdFindTransportadorClick() {
    if (FLancamento->cdsDados.State() != dsInsert &&
        (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeConsultar(QStringLiteral("FORNECEDORES"))))
        throw ESecurityError(QStringLiteral("Acesso negado"));
    IBundlePtr dados;
    if (!TfrmDlgPesquisaForn::PesquisarComFiltro(
            dados, Format(QStringLiteral("%s=True;"), {QStringLiteral("ExibirTransportadores")}), false) ||
        !dados)
        return;
    EscreverCodigo("TRANSPORTADOR_ID", dados->GetInteger(QStringLiteral("codigo")));
}

void TfrmLanCFe::spdFindPedidoClick() {
    int numero = 0;
    const QString tipo = cboTipoPedido->currentText() == TLancamentoCFe::TipoPreVenda ? QStringLiteral("P")
                                                                                       : QStringLiteral("V");
    if (TfrmDlgPesquisaPedido::Pesquisar(tipo, numero, -1)) EscreverCodigo("NUM_PEDIDO", numero);
}

void TfrmLanCFe::spdFindCFOPClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCFOP::Pesquisar(dados) || !dados) return;
    // Kept as the receipt writes it, without the dot.
    EscreverCodigo("CFOP", dados->GetString(QStringLiteral("codigo")).remove(u'.'));
}

void TfrmLanCFe::PesquisarFormaPgto() {
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeConsultar(QStringLiteral("FORMAS_PGTO")))
        throw ESecurityError(QStringLiteral("Acesso negado"));
    IBundlePtr dados;
    if (!TfrmDlgPesquisaFormasPgto::Pesquisar(dados) || !dados) return;
    TClientDataSet& p = FLancamento->cdsPgtos;
    if (p.IsEmpty()) return;
    if (p.State() != dsEdit && p.State() != dsInsert) p.Edit();
    p.FieldByName(QStringLiteral("CODIGO_QD")).SetAsString(dados->GetString(QStringLiteral("codigo")));
}

void TfrmLanCFe::FormKeyDown(Word& Key, TShiftState Shift) {
    QWidget* foco = QApplication::focusWidget();
    const bool naGradePagamentos = foco && (foco == dbgPagamentos || dbgPagamentos->isAncestorOf(foco));
    if (Key == VK_F3 && Shift == TShiftState()) {
        const auto pesquisar = [&](QWidget* Controle, void (TfrmLanCFe::*Acao)()) {
            if (foco != Controle) return false;
            (this->*Acao)();
            Key = 0;
            return true;
        };
        if (naGradePagamentos) {
            if (TColumn* c = dbgPagamentos->SelectedField(); c && c->FieldName() == u"CODIGO_QD") PesquisarFormaPgto();
            Key = 0;
            return;
        }
        if (pesquisar(edtCFOP, &TfrmLanCFe::spdFindCFOPClick) || pesquisar(edtCodCliente, &TfrmLanCFe::spdFindClienteClick) ||
            pesquisar(edtNumPed, &TfrmLanCFe::spdFindPedidoClick) ||
            pesquisar(edtCodTransportador, &TfrmLanCFe::spdFindTransportadorClick) ||
            pesquisar(edtCodVendedor, &TfrmLanCFe::spdFindVendedorClick) ||
            pesquisar(edtCodCorretor, &TfrmLanCFe::spdFindCorretorClick))
            return;
    }
    // Enter and the other keys act on the payments grid itself.
    if (naGradePagamentos) return;
    TfrmToolBarForm::FormKeyDown(Key, Shift);
}

void TfrmLanCFe::FormKeyPress(QChar& Key) {
    QWidget* foco = QApplication::focusWidget();
    if (foco && (foco == dbgPagamentos || dbgPagamentos->isAncestorOf(foco))) return;
    TfrmToolBarForm::FormKeyPress(Key);
}
