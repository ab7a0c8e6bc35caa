#include "dmConAvanPedidosVendaModel.h"

#include "uConsultasPedidos.h"

#include <uCompras.h>
#include <uConsultasCompras.h>

#include <dmConnection.h>
#include <dmConsulta.h>

#include <utility>

namespace dmConAvanPedidosVendaModel_impl {

using uCompras::Tx;
using namespace uConsultasPedidos;

QString Campos() {
    return QStringList{
        QStringLiteral("p.id, p.numero, p.cliente_id, c.afone, coalesce(c.acgc, c.acpf) cpf_cnpj_cli, c.acep cep_cli, "
                       "c.aendereco endereco_cli, c.acidade cidade_cli, c.abairro bairro_cli, c.nnumero numero_cli, "
                       "c.auf uf_cli, coalesce(c.aapelido, c.anome) nome_cli, p.tipo, fp.descricao forma_pgto, "
                       "p.lfaturado, p.lfaturado_servicos"),
        Tx("case when p.lfaturado = 'T' then 'Sim' else 'Não' end desc_faturado"),
        Tx("case when p.lfaturado_servicos = 'T' then 'Sim' else 'Não' end desc_faturado_servicos"),
        QStringLiteral(
            "p.acondicao_pgto prazo_pgto, p.status, p.dataemissao, p.dataconclusao, p.data_entrega, "
            "datediff(day from p.dataemissao to p.data_entrega) prazo_entrega, p.peso_liq, p.peso_bruto, "
            "tp.afone fone_transp, p.transp_id cod_transp, tp.arazaosocial nome_transp, p.vr_frete, p.acontato, "
            "p.vendedor_id, v.anome nome_vend, p.corretor_id, co.anome nome_corr"),
        Caso("p.status",
             {{"A", "Aberto"}, {"B", "Baixado"}, {"P", "Pendente"}, {"C", "Cancelado"}, {"I", "Ag. Análise"},
              {"S", "Ag. Separação"}, {"O", "Em Separação"}, {"F", "Ag. Conferência"}, {"R", "Em Conferencia"},
              {"E", "Ag. Envio Transp"}, {"T", "Enviado Transp"}, {"U", "Ag. Unificação"}, {"X", "Baixando no Cx."}},
             "desc_status"),
        Caso("p.tipo_frete",
             {{"0", "Emitente"}, {"1", "Destinatário"}, {"2", "Terceiros"}, {"3", "Remetente (Transp. Próprio)"},
              {"4", "Destinatário (Transp. Próprio)"}, {"9", "Sem frete"}},
             "desc_tipo_frete"),
        Caso("p.ind_pres",
             {{"0", "Não se aplica"}, {"1", "Presencial"}, {"2", "Pela Internet"}, {"3", "Teleatendimento"},
              {"4", "Em domicílio"}, {"5", "Fora do Estabelecimento"}, {"9", "Outros"}},
             "desc_ind_press"),
        Caso("p.tipo_entrega",
             {{"B", "Balcão"}, {"R", "Retirada Posterior"}, {"T", "Transportadora"}, {"E", "Entrega Própria"}},
             "desc_tipo_entrega"),
        QStringLiteral(
            "e.numero numero_entrega, e.dh_criacao dh_criacao_entrega, e.dh_saida dh_saida_entrega, "
            "e.dh_conclusao dh_conclusao_entrega, e.caixa_id caixa_id_entrega, "
            "datediff(minute from e.dh_criacao to e.dh_conclusao) minutos_ent, "
            "lpad(floor(datediff(second from e.dh_saida to e.dh_conclusao) / 3600), 2, '0') || ':' || "
            "lpad(mod(floor(datediff(second from e.dh_saida to e.dh_conclusao) / 60), 60), 2, '0') || ':' || "
            "lpad(mod(datediff(second from e.dh_saida to e.dh_conclusao), 60), 2, '0') as tempo_decor_ent, "
            "e.orvanti_transacao_id, e.orvanti_transacao_canc_id"),
        Caso("e.status",
             {{"A", "Aberta"}, {"F", "Finalizada"}, {"C", "Cancelada"}, {"D", "Ag. Devolução"}, {"E", "Em andamento"}},
             "descr_status_entrega"),
        QStringLiteral("g.acodentregador cod_entregador, g.aapelido nome_entregador"),
        Caso("p.ind_intermed", {{"0", "Sem intermediador"}, {"1", "Site/Marketplace"}}, "desc_intermed"),
        Caso("p.tipo", {{"P", "Pré-Venda"}, {"V", "DAV"}, {"T", "DAT"}, {"O", "Orçamento"}}, "desc_tipo_pedido"),
        QStringLiteral("p.tipo_frete, p.valorpedido vr_pedido")}
        .join(QStringLiteral(", "));
}

const char* const Tabelas =
    "pedidos p "
    "left join cliente c on (p.cliente_id = c.acodcliente) "
    "left join formas_pgto fp on (p.formapgto = fp.codigo) "
    "left join fornecedor tp on (p.transp_id = tp.acodfornecedor) "
    "left join vendedores v on (p.vendedor_id = v.acodvendedor) "
    "left join vendedores co on (p.corretor_id = co.acodvendedor) "
    "left join entregas e on (p.id = e.pedido_id) "
    "left join entregadores g on (e.entregador_id = g.acodentregador)";

}  // namespace dmConAvanPedidosVendaModel_impl

using namespace dmConAvanPedidosVendaModel_impl;

TConAvanPedidosVendaModel::TConAvanPedidosVendaModel(QObject* Owner)
    : TConAvanPedidosModel(Owner, QStringLiteral("ConAvanPedidosVendaModel"), dmConAvanPedidosVendaModel_impl::Campos(),
                           dmConAvanPedidosVendaModel_impl::Tabelas) {}

void TConAvanPedidosVendaModel::LimparFiltros() {
    TConAvanPedidosModel::LimparFiltros();
    TranspID = VendedorID = CorretorID = EntregadorID = 0;
    TiposFrete = IndPres = IndIntermed = TiposEntrega = QVariant();
}

QString TConAvanPedidosVendaModel::ColunaData() const {
    return TipoData == tdConclusao ? QStringLiteral("p.dataconclusao") : QStringLiteral("p.dataemissao");
}

void TConAvanPedidosVendaModel::MontarCondicoes() {
    TParams& p = Parametros();
    AdicionarCondicao(CondicaoValores(p, Tipos, QStringLiteral("p.tipo"), QStringLiteral("tipo")));
    CondicoesCodigos({{ClienteID, "p.cliente_id"}, {TranspID, "p.transp_id"}, {VendedorID, "p.vendedor_id"},
                      {CorretorID, "p.corretor_id"}, {EntregadorID, "e.entregador_id"}, {Numero, "p.numero"}});
    AdicionarCondicao(CondicaoValores(p, Status, QStringLiteral("p.status"), QStringLiteral("status")));
    CondicoesFaturado();
    AdicionarCondicao(CondicaoValores(p, TiposFrete, QStringLiteral("p.tipo_frete"), QStringLiteral("frete")));
    AdicionarCondicao(CondicaoValores(p, IndPres, QStringLiteral("p.ind_pres"), QStringLiteral("pres")));
    AdicionarCondicao(CondicaoValores(p, TiposEntrega, QStringLiteral("p.tipo_entrega"), QStringLiteral("entrega")));
    AdicionarCondicao(CondicaoValores(p, IndIntermed, QStringLiteral("p.ind_intermed"), QStringLiteral("intermed")));
}

void TConAvanPedidosVendaModel::FormatarResultado(TDataSet& D) {
    FormatarCampos(D, {{"id", "00000000000"},
                       {"numero", "00000000000"},
                       {"cod_transp", "000000"},
                       {"cliente_id", "000000"},
                       {"vendedor_id", "000000"},
                       {"corretor_id", "000000"},
                       {"vr_pedido", ",0.00"},
                       {"vr_frete", ",0.00"},
                       {"dataemissao", "dd/mm/yyyy"},
                       {"data_entrega", "dd/mm/yyyy"},
                       {"dataconclusao", "dd/mm/yyyy"},
                       {"numero_entrega", "000000000"},
                       {"cod_entregador", "000"},
                       {"caixa_id_entrega", "000"},
                       {"dh_criacao_entrega", "dd/mm/yyyy hh:nn:ss"},
                       {"dh_saida_entrega", "dd/mm/yyyy hh:nn:ss"},
                       {"dh_conclusao_entrega", "dd/mm/yyyy hh:nn:ss"}});
    FormatarDocumentoCliente(D);
}

QString TConAvanPedidosVendaModel::ObterNomeTransportador(int Codigo) {
    return NomeDoCodigo("select arazaosocial from fornecedor where acodfornecedor = :codigo", "arazaosocial", Codigo);
}

QString TConAvanPedidosVendaModel::ObterNomeVendedor(int Codigo) {
    return NomeDoCodigo("select anome from vendedores where acodvendedor = :codigo", "anome", Codigo);
}

QString TConAvanPedidosVendaModel::ObterNomeEntregador(int Codigo) {
    return NomeDoCodigo("select anome from entregadores where acodentregador = :codigo", "anome", Codigo);
}
