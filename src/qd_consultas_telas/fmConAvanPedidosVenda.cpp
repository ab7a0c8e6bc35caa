#include "fmConAvanPedidosVenda.h"

#include "fmDlgAcompPedidos.h"

#include <dmConAvanPedidosVendaModel.h>
#include <fmCadFornecedores.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgPesquisaEntregadores.h>
#include <uCompras.h>
#include <uFiltrosCompras.h>
#include <uTelasCompras.h>
#include "uTelasConsultas.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <Guard.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <fmDlgPesquisaForn.h>
#include <fmDlgPesquisaVendedor.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <ztDBCtrls.h>
#include <ztCtrls.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmConAvanPedidosVenda_impl {

using uCompras::Tx;

const char* const SecaoPedidosVenda = "ConAvanPedidosVenda.";

// Most orders are typed without freight, presence or delivery data: the last
// item of those lists keeps or leaves out the orders that say nothing there.
const TItemMarcavel ItensTipoFrete[] = {{"Remente", "0"},         {"Destinatário", "1"},      {"Terceiros", "2"},
                                        {"Remente Próprio", "3"}, {"Destinat. Próprio", "4"}, {"Sem Frete", "9"},
                                        {"Não informado", ""}};
const TItemMarcavel ItensIndPres[] = {{"Não se aplica", "0"},    {"Presencial", "1"},   {"Pela Internet", "2"},
                                      {"Tele Atendimento", "3"}, {"Em Domicílio", "4"}, {"Fora do Estabel.", "5"},
                                      {"Outros", "9"},           {"Não informado", ""}};
const TItemMarcavel ItensTipoEntrega[] = {{"Balcão", "B"},
                                          {"Retirada Post.", "R"},
                                          {"Transportadora", "T"},
                                          {"Entrega Própria", "E"},
                                          {"Não informado", ""}};
const TItemMarcavel ItensIntermediador[] = {
    {"Sem Intermediador", "0"}, {"Site/Marketplace", "1"}, {"Não informado", ""}};

// The order types of each entry of cboTipoPedido.
const QStringList TiposPedidoVenda[] = {{"P", "V"}, {"P"}, {"V"}, {"T"}, {"O"}};

// Searches of the filter codes ask the query right, refused as a validation.
void ExigirConsulta(const char* Chave) {
    if (!TemDireitoCompras(QLatin1String(Chave), true)) throw uAppCore::EValidationError(QStringLiteral("Acesso negado"));
}


}  // namespace fmConAvanPedidosVenda_impl

using namespace fmConAvanPedidosVenda_impl;

TfrmConAvanPedidosVenda::TfrmConAvanPedidosVenda(QWidget* Owner) : TfrmCustomConAvanPedidosClientes(Owner) {
    Apresentar("frmConAvanPedidosVenda", "Consulta Avançada de Pedidos de Venda");
    FModel = new TConAvanPedidosVendaModel(this);
    Montar(FModel);
}

TfrmConAvanPedidosVenda::~TfrmConAvanPedidosVenda() { Encerrar(); }

void TfrmConAvanPedidosVenda::CriarFiltros() {
    QWidget* pai = pnlFiltrosPedidos;
    IniciarFiltros();
    FiltrosPorCodigo({
        FiltroCliente(),
        {chkTransportador, edtCodTransportador, spdFindTransportador, edtNomeTransportador, "Transportador",
         "Transportador", 6, [this] { edtCodTransportadorExit(); }, [this] { spdFindTransportadorClick(); }},
        {chkVendedor, edtCodVendedor, spdFindVendedor, edtNomeVendedor, "Vendedor", "Vendedor", 6,
         [this] { edtCodVendedorExit(); }, [this] { spdFindVendedorClick(); }},
        {chkCorretor, edtCodCorretor, spdFindCorretor, edtNomeCorretor, "Corretor", "Corretor", 6,
         [this] { edtCodCorretorExit(); }, [this] { spdFindCorretorClick(); }},
        {chkEntregador, edtCodEntregador, spdFindEntregador, edtNomeEntregador, "Entregador", "Entregador", 3,
         [this] { edtCodEntregadorExit(); }, [this] { spdFindEntregadorClick(); }},
    });
    cboTipoPedido = NovaListaEscolhas(pai, "cboTipoPedido",
                                      {Tx("Pré Venda + DAV"), Tx("Pré Venda"), QStringLiteral("DAV"),
                                       QStringLiteral("DAT"), Tx("Orçamento")});
    LinhaEscolhas("Tipo de pedido", cboTipoPedido);

    auto* listas = new QHBoxLayout;
    const auto lista = [&](QCheckBox* Caixa, const char* Nome, const TItemMarcavel* Itens, int Quantos) {
        return ColunaFiltro(*listas, Caixa, Nome, Itens, Quantos);
    };
    ColunaStatus(*listas);
    chkTipoFrete = CaixaFiltro("chkTipoFrete", "Tipo de Frete");
    ckbTipoFrete = lista(chkTipoFrete, "ckbTipoFrete", ItensTipoFrete, int(std::size(ItensTipoFrete)));
    chkIndPres = CaixaFiltro("chkIndPres", "Indicador de Presença");
    ckbIndPres = lista(chkIndPres, "ckbIndPres", ItensIndPres, int(std::size(ItensIndPres)));
    chkTipoEntrega = CaixaFiltro("chkTipoEntrega", "Tipo de Entrega");
    ckbTipoEntrega = lista(chkTipoEntrega, "ckbTipoEntrega", ItensTipoEntrega, int(std::size(ItensTipoEntrega)));
    chkIntermediador = CaixaFiltro("chkIntermediador", "Intermediador");
    ckbIntermediador =
        lista(chkIntermediador, "ckbIntermediador", ItensIntermediador, int(std::size(ItensIntermediador)));
    FecharFiltros(listas);
}

void TfrmConAvanPedidosVenda::CriarAcoes() {
    const auto nova = [this](const char* Nome, const char* Texto) {
        auto* a = new TAction(&ActionList1, QLatin1String(Nome));
        a->SetCaption(Tx(Texto));
        return a;
    };
    CriarAcoesPedido("Informações detalhadas", "Lancar Histórico");
    actAbrirCadTransportador = nova("actAbrirCadTransportador", "Cadastro do Transportador");
    actIniciarSeparacao = nova("actIniciarSeparacao", "Iniciar Separação");
    actFinalizarSeparacao = nova("actFinalizarSeparacao", "Finalizar Separação");
    actIniciarConferencia = nova("actIniciarConferencia", "Iniciar Conferência");
    actFinalizarConferencia = nova("actFinalizarConferencia", "Finalizar Conferência");

    const QList<TAction*> acompanhamento{actIniciarSeparacao, actFinalizarSeparacao, actIniciarConferencia,
                                         actFinalizarConferencia};
    for (TAction* a : acompanhamento) a->OnUpdate = [this](TAction& A) { A.SetEnabled(TemLinhas()); };
    actAbrirCadTransportador->OnUpdate = ComCodigo("cod_transp");
    actAbrirCadTransportador->OnExecute = [this](TAction&) {
        ExigirDireitoCompras("FORNECEDORES");
        TfrmCadFornecedores::Exibir(InteiroAtual("cod_transp"));
    };
    const std::pair<TAction*, int> etapas[] = {{actIniciarSeparacao, TfrmDlgAcompPedidos::etIniciarSeparacao},
                                               {actFinalizarSeparacao, TfrmDlgAcompPedidos::etFinalizarSeparacao},
                                               {actIniciarConferencia, TfrmDlgAcompPedidos::etIniciarConferencia},
                                               {actFinalizarConferencia, TfrmDlgAcompPedidos::etFinalizarConferencia}};
    for (const auto& [acao, etapa] : etapas)
        acao->OnExecute = [etapa = etapa](TAction&) { TfrmDlgAcompPedidos::Executar(etapa, -1); };
    sepAcompanhamento = MontarMenuDaGrade({actAbrirCadTransportador}, {acompanhamento}).value(0);

    DefinirColunas(*dbgResultados, {{"ID", "#", 82},
                                    {"NUMERO", "Número", 91},
                                    {"DESC_TIPO_PEDIDO", "Tipo", 61},
                                    {"DATAEMISSAO", "Data Emissão", 79},
                                    {"DATACONCLUSAO", "Data Conclusão", 85},
                                    {"VR_PEDIDO", "Vr Pedido", 78},
                                    {"DESC_STATUS", "Status", 123},
                                    {"DESC_FATURADO", "Faturado", 64},
                                    {"DESC_FATURADO_SERVICOS", "Fat. Serv.", 64},
                                    {"CLIENTE_ID", "Cód", 48},
                                    {"NOME_CLI", "Nome", 206},
                                    {"CEP_CLI", "Cep", 80},
                                    {"ENDERECO_CLI", "Endereço", 300},
                                    {"NUMERO_CLI", "Número", 51},
                                    {"BAIRRO_CLI", "Bairro", 120},
                                    {"CIDADE_CLI", "Cidade", 120},
                                    {"UF_CLI", "UF", 25},
                                    {"CPF_CNPJ_CLI", "CPF/CNPJ", 110},
                                    {"FORMA_PGTO", "Forma Pgto", 121},
                                    {"PRAZO_PGTO", "Prazo", 155},
                                    {"VENDEDOR_ID", "Cód", 48},
                                    {"NOME_VEND", "Nome", 206},
                                    {"CORRETOR_ID", "Cód", 48},
                                    {"NOME_CORR", "Nome", 206},
                                    {"DESC_IND_PRESS", "Ind. Presença", 200},
                                    {"COD_TRANSP", "Cód", 48},
                                    {"NOME_TRANSP", "Transportadora", 193},
                                    {"DESC_TIPO_FRETE", "Tipo Frete", 135},
                                    {"DESC_TIPO_ENTREGA", "Tipo Entrega", 130},
                                    {"VR_FRETE", "Vr Frete", 72},
                                    {"NUMERO_ENTREGA", "Número", 64},
                                    {"COD_ENTREGADOR", "Cód. Entregador", 55},
                                    {"NOME_ENTREGADOR", "Nome Entregador", 122},
                                    {"DESCR_STATUS_ENTREGA", "Status", 97},
                                    {"DH_CRIACAO_ENTREGA", "Data da Criação", 110},
                                    {"DH_SAIDA_ENTREGA", "Data da Saída", 110},
                                    {"DH_CONCLUSAO_ENTREGA", "Data da Conclusão", 110},
                                    {"TEMPO_DECOR_ENT", "Tempo Decorrido", 89},
                                    {"CAIXA_ID_ENTREGA", "Caixa", 33},
                                    {"ORVANTI_TRANSACAO_ID", "Transação Id", 88},
                                    {"ORVANTI_TRANSACAO_CANC_ID", "Cancelamento Id", 91}});
    TColumns& colunas = dbgResultados->Columns();
    AgruparColunas(colunas, QStringLiteral("Pedido"),
                   {"NUMERO", "DESC_TIPO_PEDIDO", "DATAEMISSAO", "DATACONCLUSAO", "VR_PEDIDO", "DESC_STATUS",
                    "DESC_FATURADO", "DESC_FATURADO_SERVICOS"});
    AgruparColunas(colunas, QStringLiteral("Cliente"),
                   {"CLIENTE_ID", "NOME_CLI", "CEP_CLI", "ENDERECO_CLI", "NUMERO_CLI", "BAIRRO_CLI", "CIDADE_CLI",
                    "UF_CLI", "CPF_CNPJ_CLI"});
    AgruparColunas(colunas, QStringLiteral("Pagamento"), {"FORMA_PGTO", "PRAZO_PGTO"});
    AgruparColunas(colunas, QStringLiteral("Vendedor"), {"VENDEDOR_ID", "NOME_VEND"});
    AgruparColunas(colunas, QStringLiteral("Corretor"), {"CORRETOR_ID", "NOME_CORR"});
    AgruparColunas(colunas, QStringLiteral("Entrega"),
                   {"DESC_IND_PRESS", "COD_TRANSP", "NOME_TRANSP", "DESC_TIPO_FRETE", "DESC_TIPO_ENTREGA", "VR_FRETE",
                    "NUMERO_ENTREGA", "COD_ENTREGADOR", "NOME_ENTREGADOR", "DESCR_STATUS_ENTREGA",
                    "DH_CRIACAO_ENTREGA", "DH_SAIDA_ENTREGA", "DH_CONCLUSAO_ENTREGA", "TEMPO_DECOR_ENT",
                    "CAIXA_ID_ENTREGA"});
    AgruparColunas(colunas, QStringLiteral("Orvanti"), {"ORVANTI_TRANSACAO_ID", "ORVANTI_TRANSACAO_CANC_ID"});
    // The order's value and freight summed over the orders shown: an order
    // is listed once per delivery and counts once.
    for (const char* campo : {"VR_PEDIDO", "VR_FRETE"})
        colunas[colunas.IndexOf(QLatin1String(campo))].SetRodapeSoma(QStringLiteral("%12n"), QStringLiteral("ID"));
    colunas[colunas.IndexOf(QStringLiteral("VR_PEDIDO"))].Title().SetAlignment(Qt::AlignRight);
    colunas[colunas.IndexOf(QStringLiteral("TEMPO_DECOR_ENT"))].SetAlignment(Qt::AlignRight);
}

void TfrmConAvanPedidosVenda::FormCreate() {
    TfrmCustomConAvanPedidosClientes::FormCreate();
    for (TztEdit* e : {edtCodCliente, edtCodTransportador, edtNumero, edtCodEntregador}) e->SetAsInteger(0);
    for (TztEdit* e : {edtNomeCliente, edtNomeTransportador, edtNomeEntregador}) e->SetText(QString());
    LerAjustes();
    const struct {
        QCheckBox* Caixa;
        QListWidget* Lista;
    } listas[] = {{chkStatus, ckbStatus},
                  {chkTipoFrete, ckbTipoFrete},
                  {chkIndPres, ckbIndPres},
                  {chkTipoEntrega, ckbTipoEntrega},
                  {chkIntermediador, ckbIntermediador}};
    for (const auto& l : listas) l.Lista->setEnabled(l.Caixa->isChecked());
    TColumns& colunas = dbgResultados->Columns();
    const bool orvanti = Config && Config->GetTemIntegracaoOrvanti();
    for (const char* c : {"ORVANTI_TRANSACAO_ID", "ORVANTI_TRANSACAO_CANC_ID"})
        colunas[colunas.IndexOf(QLatin1String(c))].SetVisible(orvanti);
    const bool acompanhamento = Config && Config->GetTemSeparacaoConferencia();
    for (QAction* a : {static_cast<QAction*>(actIniciarSeparacao), static_cast<QAction*>(actFinalizarSeparacao),
                       static_cast<QAction*>(actIniciarConferencia), static_cast<QAction*>(actFinalizarConferencia),
                       sepAcompanhamento})
        a->setVisible(acompanhamento);
}

void TfrmConAvanPedidosVenda::FormDestroy() { GravarAjustes(); }

namespace fmConAvanPedidosVenda_impl {

struct TAjusteLista {
    const char* Caixa;
    const char* Lista;
    const char* Padrao;
};
const TAjusteLista AjustesListas[] = {{"CheckBoxStatus", "CheckListStatus", "11110"},
                                      {"CheckBoxTipoFrete", "CheckListTipoFrete", "1111111"},
                                      {"CheckBoxIndPres", "CheckListIndPres", "11111111"},
                                      {"CheckBoxTipoEntrega", "CheckListTipoEntrega", "11111"},
                                      {"CheckBoxIntermediador", "CheckListIntermed", "111"}};

}  // namespace fmConAvanPedidosVenda_impl

void TfrmConAvanPedidosVenda::LerAjustes() {
    TLocalConfig& cfg = GetLocalConfig();
    const QString s = QLatin1String(SecaoPedidosVenda);
    QCheckBox* caixas[] = {chkStatus, chkTipoFrete, chkIndPres, chkTipoEntrega, chkIntermediador};
    QListWidget* listas[] = {ckbStatus, ckbTipoFrete, ckbIndPres, ckbTipoEntrega, ckbIntermediador};
    for (std::size_t i = 0; i < std::size(AjustesListas); ++i) {
        const TAjusteLista& a = AjustesListas[i];
        caixas[i]->setChecked(cfg.LerBool(s + QLatin1String(a.Caixa), true));
        // A station that kept its ticks before an item was added has never
        // chosen against it: the item starts ticked, filtering nothing.
        const QString marcas = cfg.LerString(s + QLatin1String(a.Lista), QLatin1String(a.Padrao));
        MarcarPeloTexto(*listas[i], marcas.leftJustified(listas[i]->count(), u'1'));
    }
    cboFaturado->setCurrentIndex(qBound(0, cfg.LerInteger(s + QStringLiteral("ComboBoxFaturado"), 0), 2));
    cboFaturadoServicos->setCurrentIndex(
        qBound(0, cfg.LerInteger(s + QStringLiteral("ComboBoxFaturadoServicos"), 0), 2));
}

void TfrmConAvanPedidosVenda::GravarAjustes() {
    TLocalConfig& cfg = GetLocalConfig();
    const QString s = QLatin1String(SecaoPedidosVenda);
    QCheckBox* caixas[] = {chkStatus, chkTipoFrete, chkIndPres, chkTipoEntrega, chkIntermediador};
    QListWidget* listas[] = {ckbStatus, ckbTipoFrete, ckbIndPres, ckbTipoEntrega, ckbIntermediador};
    for (std::size_t i = 0; i < std::size(AjustesListas); ++i) {
        cfg.GravarBool(s + QLatin1String(AjustesListas[i].Caixa), caixas[i]->isChecked());
        cfg.GravarString(s + QLatin1String(AjustesListas[i].Lista), MarcasComoTexto(*listas[i]));
    }
    cfg.GravarInteger(s + QStringLiteral("ComboBoxFaturado"), cboFaturado->currentIndex());
    cfg.GravarInteger(s + QStringLiteral("ComboBoxFaturadoServicos"), cboFaturadoServicos->currentIndex());
}

void TfrmConAvanPedidosVenda::TransferirFiltros() {
    TConAvanPedidosVendaModel& m = Model();
    m.TipoData = cboTipoData->currentIndex() == 1 ? TConAvanPedidosVendaModel::tdConclusao
                                                 : TConAvanPedidosVendaModel::tdEmissao;
    m.Periodo = fmePeriodo1->GetPeriodo();
    const struct {
        QCheckBox* Caixa;
        TztEdit* Edit;
        int& Codigo;
    } codigos[] = {{chkCliente, edtCodCliente, m.ClienteID},       {chkTransportador, edtCodTransportador, m.TranspID},
                   {chkVendedor, edtCodVendedor, m.VendedorID},    {chkCorretor, edtCodCorretor, m.CorretorID},
                   {chkNumero, edtNumero, m.Numero},               {chkEntregador, edtCodEntregador, m.EntregadorID}};
    for (const auto& c : codigos)
        if (c.Caixa->isChecked()) c.Codigo = int(c.Edit->AsInteger());
    m.Tipos = TiposPedidoVenda[qBound(0, cboTipoPedido->currentIndex(), int(std::size(TiposPedidoVenda)) - 1)];
    m.Faturado = cboFaturado->currentIndex();
    m.FaturadoServicos = cboFaturadoServicos->currentIndex();
    const struct {
        QCheckBox* Caixa;
        QListWidget* Lista;
        QVariant& Codigos;
    } listas[] = {{chkStatus, ckbStatus, m.Status},
                  {chkTipoFrete, ckbTipoFrete, m.TiposFrete},
                  {chkIndPres, ckbIndPres, m.IndPres},
                  {chkTipoEntrega, ckbTipoEntrega, m.TiposEntrega},
                  {chkIntermediador, ckbIntermediador, m.IndIntermed}};
    // A list ticked whole filters nothing, also the values it does not name.
    for (const auto& l : listas)
        if (l.Caixa->isChecked() && LetrasMarcadas(*l.Lista).size() < l.Lista->count())
            l.Codigos = LetrasMarcadas(*l.Lista);
}

void TfrmConAvanPedidosVenda::ConferirEscolhas() {
    // Every list needs a tick, used or not, as the screen always asked.
    const std::pair<QListWidget*, const char*> listas[] = {
        {ckbStatus, "Selecione pelo menos um STATUS e tente novamente"},
        {ckbTipoFrete, "Selecione pelo menos um TIPO DE FRETE e tente novamente"},
        {ckbIndPres, "Selecione pelo menos um INDICADOR DE PRESENÇA e tente novamente"},
        {ckbTipoEntrega, "Selecione pelo menos um TIPO DE ENTREGA e tente novamente"},
        {ckbIntermediador, "Selecione pelo menos um TIPO DE INTERMEDIADOR e tente novamente"}};
    for (const auto& [lista, erro] : listas)
        if (LetrasMarcadas(*lista).isEmpty()) throw uAppCore::EValidationError(Tx(erro));
}

void TfrmConAvanPedidosVenda::edtCodTransportadorExit() {
    edtNomeTransportador->SetText(
        TConAvanPedidosVendaModel::ObterNomeTransportador(int(edtCodTransportador->AsInteger())));
}

void TfrmConAvanPedidosVenda::edtCodVendedorExit() {
    edtNomeVendedor->SetText(TConAvanPedidosVendaModel::ObterNomeVendedor(int(edtCodVendedor->AsInteger())));
}

void TfrmConAvanPedidosVenda::edtCodCorretorExit() {
    edtNomeCorretor->SetText(TConAvanPedidosVendaModel::ObterNomeCorretor(int(edtCodCorretor->AsInteger())));
}

void TfrmConAvanPedidosVenda::edtCodEntregadorExit() {
    edtNomeEntregador->SetText(TConAvanPedidosVendaModel::ObterNomeEntregador(int(edtCodEntregador->AsInteger())));
}

namespace fmConAvanPedidosVenda_impl {

void Preencher(const IBundlePtr& Dados, TztEdit* Codigo, TztEdit* Nome) {
    Codigo->SetAsInteger(Dados->GetInteger(QStringLiteral("codigo")));
    Nome->SetText(Dados->GetString(QStringLiteral("nome")));
}

}  // namespace fmConAvanPedidosVenda_impl

void TfrmConAvanPedidosVenda::spdFindClienteClick() {
    ExigirConsulta("CLIENTES");
    IBundlePtr dados;
    if (TfrmDlgPesquisaCliente::Pesquisar(dados) && dados) Preencher(dados, edtCodCliente, edtNomeCliente);
}

void TfrmConAvanPedidosVenda::spdFindTransportadorClick() {
    ExigirConsulta("FORNECEDORES");
    IBundlePtr dados;
    if (TfrmDlgPesquisaForn::PesquisarComFiltro(dados, QStringLiteral("ExibirTransportadores=True;"), false) && dados)
        Preencher(dados, edtCodTransportador, edtNomeTransportador);
}

void TfrmConAvanPedidosVenda::spdFindVendedorClick() {
    ExigirConsulta("VENDEDORES");
    IBundlePtr dados;
    if (TfrmDlgPesquisaVendedor::Pesquisar(dados, TfrmDlgPesquisaVendedor::fvVendedores) && dados)
        Preencher(dados, edtCodVendedor, edtNomeVendedor);
}

void TfrmConAvanPedidosVenda::spdFindCorretorClick() {
    ExigirConsulta("VENDEDORES");
    IBundlePtr dados;
    if (TfrmDlgPesquisaVendedor::Pesquisar(dados, TfrmDlgPesquisaVendedor::fvCorretores) && dados)
        Preencher(dados, edtCodCorretor, edtNomeCorretor);
}

void TfrmConAvanPedidosVenda::spdFindEntregadorClick() {
    ExigirConsulta("ENTREGADORES");
    IBundlePtr dados;
    if (TfrmDlgPesquisaEntregadores::Pesquisar(dados, true) && dados)
        Preencher(dados, edtCodEntregador, edtNomeEntregador);
}
