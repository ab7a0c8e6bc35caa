#include "dmConAvanPedidosCompraModel.h"

#include "uCompras.h"
#include "uConsultasCompras.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <dmConsulta.h>
#include <Variants.h>
#include <dmConnection.h>
#include <uAppCore.h>

namespace dmConAvanPedidosCompraModel_impl {

using uCompras::Tx;

// A supplier's CPF (11 digits) or CNPJ (14) as the list shows it; any other
// length shows nothing.
QString DocumentoFormatado(const QString& Numero) {
    if (Numero.size() == 11)
        return QStringLiteral("%1.%2.%3-%4").arg(Numero.left(3), Numero.mid(3, 3), Numero.mid(6, 3), Numero.mid(9));
    if (Numero.size() == 14)
        return QStringLiteral("%1.%2.%3/%4-%5")
            .arg(Numero.left(2), Numero.mid(2, 3), Numero.mid(5, 3), Numero.mid(8, 4), Numero.mid(12));
    return {};
}

const char* const Campos =
    "p.id, p.numero, f.acodfornecedor, f.afone, coalesce(f.acgc, f.acpf) cpf_cnpj_forn, f.auf uf_forn, "
    "coalesce(f.afantasia, f.arazaosocial) nome_forn, g.descricao forma_pgto, p.acondicao_pgto prazo_pgto, "
    "p.status, p.dataemissao, p.tipo, p.data_entrega, "
    "datediff(day from p.dataemissao to p.data_entrega) prazo_entrega, p.peso_liq, p.peso_bruto, "
    "tp.afone fone_transp, p.transp_id cod_transp, tp.arazaosocial nome_transp, p.vr_frete, p.acontato, "
    "case p.status when 'A' then 'Aberto' when 'G' then 'Ag. Aprovação' when 'P' then 'Pendente' "
    "when 'B' then 'Baixado' when 'C' then 'Cancelado' end desc_status, "
    "p.status_atend, "
    "case p.status_atend when 'A' then 'Aberto' when 'P' then 'Parcialmente Atendido' "
    "when 'T' then 'Totalmente Atendido' end desc_status_atend, "
    "case p.tipo_frete when '0' then '0. Remetente (CIF)' when '1' then '1. Destinatário (FOB)' "
    "when '2' then '2. Terceiros' when '3' then '3. Transporte Próprio por conta do Remetente' "
    "when '4' then '4. Transporte Próprio por conta do Destinatário' when '9' then '9. Sem frete' end "
    "desc_tipo_frete, "
    "p.tipo_frete, p.valorpedido vr_pedido";

const char* const Tabelas =
    "pedidos p "
    "left join fornecedor f on (p.acodfornecedor = f.acodfornecedor) "
    "left join formas_pgto g on (p.formapgto = g.codigo) "
    "left join fornecedor tp on (p.transp_id = tp.acodfornecedor) "
    "left join cotacao c on (p.cotacao_id = c.row_id)";

}  // namespace dmConAvanPedidosCompraModel_impl

using namespace dmConAvanPedidosCompraModel_impl;

TConAvanPedidosCompraModel::TConAvanPedidosCompraModel(QObject* Owner) : QObject(Owner) {
    setObjectName(QStringLiteral("ConAvanPedidosCompraModel"));
    qryDados.setObjectName(QStringLiteral("qryDados"));
    if (Connection) {
        qryDados.SetDatabase(&Connection->GetDatabase());
        qryDados.SetTransaction(&Connection->GetTransaction());
    }
    qryDados.Campos = QString::fromUtf8(Campos);
    qryDados.Tabelas = QString::fromLatin1(Tabelas);
    qryDados.Ordem = QStringLiteral("p.numero");
    dspDados.setObjectName(QStringLiteral("dspDados"));
    dspDados.SetOptions(poIncFieldProps);
    cdsDados.setObjectName(QStringLiteral("cdsDados"));
    cdsDados.SetProvider(&dspDados);
    cdsDados.SetPacketRecords(100);
    cdsDados.SetReadOnly(true);
    cdsDados.AfterOpen = [this](TDataSet& D) { cdsDadosAfterOpen(D); };
    Limpar();
}

TConAvanPedidosCompraModel::~TConAvanPedidosCompraModel() { cdsDados.Close(); }

void TConAvanPedidosCompraModel::Limpar() {
    CodFornecedor = 0;
    CodTransportador = 0;
    Tipo.clear();
    TipoData = tdEmissao;
    Periodo.reset();
    NumPedido = 0;
    Status = StatusAtend = TipoFrete = QVariant();
}

void TConAvanPedidosCompraModel::MontarCondicoes() {
    qryDados.Condicoes.Clear();
    TParams& p = cdsDados.Params();
    p.Clear();
    // Orders of the company at work: the others' are no business of this station.
    qryDados.Condicoes.Add(QStringLiteral("p.acodempresa = :empresa"));
    p.CreateParam(ftString, QStringLiteral("empresa")).SetAsString(uCompras::CodigoEmpresa());
    if (FiltrarPorPeriodo && Periodo) {
        const QString coluna = TipoData == tdEntrega ? QStringLiteral("p.data_entrega") : QStringLiteral("p.dataemissao");
        qryDados.Condicoes.Add(CondicaoPeriodo(p, *Periodo, coluna, QStringLiteral("data")));
    }
    if (!Tipo.isEmpty()) {
        qryDados.Condicoes.Add(QStringLiteral("p.tipo = :tipo"));
        p.CreateParam(ftString, QStringLiteral("tipo")).SetAsString(Tipo);
    }
    if (CodFornecedor > 0) {
        qryDados.Condicoes.Add(QStringLiteral("p.acodfornecedor = :fornecedor"));
        p.CreateParam(ftInteger, QStringLiteral("fornecedor")).SetAsInteger(CodFornecedor);
    }
    if (CodTransportador > 0) {
        qryDados.Condicoes.Add(QStringLiteral("p.transp_id = :transportador"));
        p.CreateParam(ftInteger, QStringLiteral("transportador")).SetAsInteger(CodTransportador);
    }
    if (FiltrarPorPedido)
        qryDados.Condicoes.Add(CondicaoNumero(p, QStringLiteral("p.numero"), ComparadorPedido, NumPedido,
                                              QStringLiteral("numero"),
                                              Tx("Informe um número de pedido de compra válido e tente novamente"),
                                              Tx("Comparador inválido")));
    if (FiltrarPorCotacao)
        qryDados.Condicoes.Add(CondicaoNumero(p, QStringLiteral("c.codigo"), ComparadorCotacao, NumCotacao,
                                              QStringLiteral("cotacao"),
                                              Tx("Informe um número de cotação válido e tente novamente"),
                                              Tx("Comparador inválido")));
    const struct {
        const QVariant& Lista;
        const char* Coluna;
        const char* Prefixo;
    } listas[] = {{Status, "p.status", "status"},
                  {StatusAtend, "p.status_atend", "status_atend"},
                  {TipoFrete, "p.tipo_frete", "tipo_frete"}};
    for (const auto& l : listas) {
        const QString condicao = CondicaoLetras(p, l.Lista, QLatin1String(l.Coluna), QLatin1String(l.Prefixo));
        if (!condicao.isEmpty()) qryDados.Condicoes.Add(condicao);
    }
}

bool TConAvanPedidosCompraModel::Pesquisar() {
    MontarCondicoes();
    qryDados.MontarSQL();
    cdsDados.Close();
    cdsDados.Open();
    return !cdsDados.IsEmpty();
}

void TConAvanPedidosCompraModel::cdsDadosAfterOpen(TDataSet& D) {
    FormatarCampos(D, {{"id", "00000000000"},
                       {"numero", "00000000000"},
                       {"cod_transp", "000000"},
                       {"acodfornecedor", "000000"},
                       {"vr_pedido", ",0.00"},
                       {"vr_frete", ",0.00"},
                       {"dataemissao", "dd/mm/yyyy"},
                       {"data_entrega", "dd/mm/yyyy"}});
    D.FieldByName(QStringLiteral("cpf_cnpj_forn")).OnGetText = [](TField& Campo, QString& Texto, bool) {
        Texto = DocumentoFormatado(Campo.AsString().trimmed());
    };
}

QString TConAvanPedidosCompraModel::NomeFornecedor(int Codigo) {
    if (Codigo <= 0) return {};
    IConsultaPtr q = uCompras::Consulta(TDBContext(), QStringLiteral("select arazaosocial from fornecedor "
                                                                     "where acodfornecedor = :codigo"),
                                        {{"codigo", Codigo}});
    q->Open();
    return q->IsEmpty() ? Tx("(NÃO CADASTRADO)") : q->FieldByName(QStringLiteral("arazaosocial")).AsString();
}
