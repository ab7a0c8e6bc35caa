#include "dmConAvanServicosModel.h"

#include "uConsultasPedidos.h"

#include <uCompras.h>
#include <uConsultasCompras.h>

#include <utility>

namespace dmConAvanServicosModel_impl {

using uCompras::Tx;
using namespace uConsultasPedidos;

QString Campos() {
    return QStringList{
        QStringLiteral("p.id, p.numero, p.placa, p.cliente_id, c.afone, coalesce(c.acgc, c.acpf) cpf_cnpj_cli, "
                       "c.acep cep_cli, c.aendereco endereco_cli, c.acidade cidade_cli, c.abairro bairro_cli, "
                       "c.nnumero numero_cli, c.auf uf_cli, coalesce(c.aapelido, c.anome) nome_cli, fp.descricao "
                       "forma_pgto, p.status, p.dataemissao, p.dataconclusao, p.data_aceite, p.data_entrega, "
                       "datediff(day from p.dataemissao to p.data_entrega) prazo_entrega"),
        Tx("case when p.lfaturado = 'T' then 'Sim' else 'Não' end desc_faturado"),
        QStringLiteral("p.tipo, p.acondicao_pgto prazo_pgto"),
        Tx("case when p.lfaturado_servicos = 'T' then 'Sim' else 'Não' end desc_faturado_servicos"),
        QStringLiteral("p.acontato, p.vendedor_id cod_recepcionista, v.anome nome_recepcionista, p.mecanico_id "
                       "cod_tecnico, m.anome nome_tecnico, vc.modelo modelo_veic, vc.ano ano_veic, vc.descr_veiculo "
                       "descricao_veic, vc.cor cor_veic"),
        Caso("vc.tipo_combustivel",
             {{"A", "Álcool"}, {"G", "Gasolina"}, {"D", "Diesel"}, {"N", "GNV"}, {"T", "TotalFlex"}, {"O", "Outro"}},
             "descr_tipo_combustivel", "Não Informado"),
        QStringLiteral("vt.adescricao descr_tipo_veic"),
        Caso("p.status",
             {{"A", "Aberto"}, {"B", "Baixado"}, {"P", "Pendente"}, {"C", "Cancelado"}, {"X", "Baixando no Cx."}},
             "desc_status"),
        Caso("p.tipo", {{"R", "Ordem de Serviço"}, {"X", "Orçamento"}}, "desc_tipo"),
        QStringLiteral("p.tipo_frete, p.valorpedido vr_pedido, p.situacao || '-' || s.descricao descr_situacao")}
        .join(QStringLiteral(", "));
}

const char* const Tabelas =
    "pedidos p "
    "left join cliente c on (p.cliente_id = c.acodcliente) "
    "left join formas_pgto fp on (p.formapgto = fp.codigo) "
    "left join vendedores v on (p.vendedor_id = v.acodvendedor) "
    "left join mecanicos m on (p.mecanico_id = m.acodmecanico) "
    "left join veiculos vc on (p.placa = vc.placa) "
    "left join veiculos_tipos vt on (vc.tipo_id = vt.id) "
    "left join situacoes s on (p.situacao = s.id)";

const char* const ColunasData[] = {"p.dataemissao", "p.data_entrega", "p.dataconclusao", "p.data_aceite"};

}  // namespace dmConAvanServicosModel_impl

using namespace dmConAvanServicosModel_impl;

TConAvanServicosModel::TConAvanServicosModel(QObject* Owner)
    : TConAvanPedidosModel(Owner, QStringLiteral("ConAvanServicosModel"), dmConAvanServicosModel_impl::Campos(),
                           dmConAvanServicosModel_impl::Tabelas) {}

void TConAvanServicosModel::LimparFiltros() {
    TConAvanPedidosModel::LimparFiltros();
    RecepcionistaID = TecnicoID = 0;
    Situacao = Placa = QVariant();
}

QString TConAvanServicosModel::ColunaData() const { return QLatin1String(ColunasData[qBound(0, TipoData, 3)]); }

void TConAvanServicosModel::MontarCondicoes() {
    TParams& p = Parametros();
    AdicionarCondicao(CondicaoLetras(p, Tipos, QStringLiteral("p.tipo"), QStringLiteral("tipo")));
    CondicoesCodigos({{ClienteID, "p.cliente_id"}, {TecnicoID, "p.mecanico_id"}, {RecepcionistaID, "p.vendedor_id"}});
    if (!Situacao.isNull()) {
        AdicionarCondicao(QStringLiteral("p.situacao = :situacao"));
        p.CreateParam(ftInteger, QStringLiteral("situacao")).SetAsInteger(Situacao.toInt());
    }
    if (Numero > 0) {
        AdicionarCondicao(QStringLiteral("p.numero = :numero"));
        p.CreateParam(ftInteger, QStringLiteral("numero")).SetAsInteger(Numero);
    }
    if (!Placa.isNull()) {
        AdicionarCondicao(QStringLiteral("p.placa = :placa"));
        p.CreateParam(ftString, QStringLiteral("placa")).SetAsString(Placa.toString());
    }
    AdicionarCondicao(CondicaoLetras(p, Status, QStringLiteral("p.status"), QStringLiteral("status")));
    CondicoesFaturado();
}

void TConAvanServicosModel::FormatarResultado(TDataSet& D) {
    FormatarCampos(D, {{"id", "00000000000"},
                       {"numero", "00000000000"},
                       {"cliente_id", "000000"},
                       {"cod_recepcionista", "000000"},
                       {"cod_tecnico", "000000"},
                       {"vr_pedido", ",0.00"},
                       {"dataemissao", "dd/mm/yyyy"},
                       {"data_entrega", "dd/mm/yyyy"},
                       {"dataconclusao", "dd/mm/yyyy"},
                       {"data_aceite", "dd/mm/yyyy"}});
    FormatarDocumentoCliente(D);
}

QString TConAvanServicosModel::ObterNomeRecepcionista(int Codigo) {
    return NomeDoCodigo("select anome from vendedores where acodvendedor = :codigo", "anome", Codigo);
}

QString TConAvanServicosModel::ObterNomeTecnico(int Codigo) {
    return NomeDoCodigo("select anome from mecanicos where acodmecanico = :codigo", "anome", Codigo);
}

QString TConAvanServicosModel::ObterDescricaoSituacao(int Codigo) {
    return NomeDoCodigo("select descricao from situacoes where id = :codigo", "descricao", Codigo);
}
