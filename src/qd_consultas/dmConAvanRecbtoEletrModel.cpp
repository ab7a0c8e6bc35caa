#include "dmConAvanRecbtoEletrModel.h"

#include "uConsultasPedidos.h"

#include <Math.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uConsultasCompras.h>
#include <uVarConst.h>

namespace dmConAvanRecbtoEletrModel_impl {

QString ModelosVenda() {
    // The sale's model code from the code book, with the short name the grid shows.
    const struct {
        QString Codigo;
        const char* Texto;
    } modelos[] = {{TModelosDocFiscal::Romaneio(), "ROM"},
                   {TModelosDocFiscal::NFModelo1(), "NF1"},
                   {TModelosDocFiscal::NFe(), "NF-e"},
                   {TModelosDocFiscal::CFe(), "CF-e"},
                   {TModelosDocFiscal::NFCe(), "NFC-e"}};
    QString s = QStringLiteral("case n.modelo");
    for (const auto& m : modelos)
        s += QStringLiteral(" when '%1' then '%1. %2'").arg(m.Codigo, QLatin1String(m.Texto));
    return s + QStringLiteral(" end descr_modelo_venda");
}

QString CamposRecbto() {
    return QStringLiteral(
               "r.id, r.dh_transacao, "
               "case p.tipo when 'V' then 'DAV' when 'P' then 'Pré-Venda' when 'R' then 'OS (Service)' "
               "when 'S' then 'OS (Pedido)' end descr_tipo_pedido, "
               "p.numero num_pedido, r.pedido_id, r.nota_id, ") +
           ModelosVenda() +
           QStringLiteral(
               ", n.documento num_venda, n.chave_acesso, lpad(pos.id, 3, '0') cod_pos, pos.nome nome_pos, "
               "pos.serial serial_pos, r.cliente_id cod_cliente, c.anome nome_cliente, adm.acodcliente cod_adm, "
               "adm.anome nome_adm, r.num_aut, r.nsu, "
               "case r.tipo when 'CC' then 'Cartão de Crédito' when 'CD' then 'Cartão de Débito' "
               "when 'BB' then 'Boleto Bancário' when 'DB' then 'Depósito Bancário' when 'TB' then 'Transferência' "
               "when 'PX' then 'Pix' end tipo_operacao, "
               "case r.tipo_parcelamento when 'L' then 'Loja' when 'A' then 'Administradora' end tipo_parcelamento, "
               "r.num_parcelas, "
               "case r.status when 'P' then 'Pendente' when 'A' then 'Aprovado' when 'C' then 'Cancelado' end status, "
               "b.codigo cod_bandeira, b.descricao bandeira, b.codigo_bandeira cod_bandeira_sefaz, r.vr_venda, "
               "r.perc_taxa_adm tx_adm, r.perc_taxa_antecip tx_antecip, "
               "cast(r.vr_venda * r.perc_taxa_adm * 0.01 as numeric(15, 2)) vr_tx_adm, "
               "cast(r.vr_venda * r.perc_taxa_antecip * 0.01 as numeric(15, 2)) vr_tx_antecip, r.vr_liq, "
               "cast(r.vr_liq / (case when r.num_parcelas = 0 then 1 else r.num_parcelas end) as money) vr_parcela, "
               "coalesce(cr.vr_recebido, 0) vr_recebido, r.vr_liq - coalesce(cr.vr_recebido, 0) vr_em_aberto");
}

// The amount received per receipt, summed once per receipt. The terminal is
// the one of the note's payment row with the receipt's NSU, else its first
// with a terminal: joining every payment row listed a receipt once per row
// and summed its money as often.
const char* const TabelasRecbto =
    "recbto_eletr r "
    "left join pedidos p on (r.pedido_id = p.id) "
    "left join notas n on (r.nota_id = n.id) "
    "left join cliente adm on (r.adm_id = adm.acodcliente) "
    "left join cliente c on (r.cliente_id = c.acodcliente) "
    "left join cartoes_bandeiras b on (r.bandeira_id = b.id) "
    "left join pos pos on (pos.id = (select first 1 np.pos_id from notas_pgtos np "
    "where np.nota_id = r.nota_id and np.pos_id is not null "
    "order by case when np.nsu = r.nsu then 0 else 1 end, np.id)) "
    "left join (select cr.recbto_eletr_id, sum(cr.valor_pago) vr_recebido from contasreceber cr "
    "where cr.status = 'B' and cr.recbto_eletr_id is not null group by 1) cr on (r.id = cr.recbto_eletr_id)";

}  // namespace dmConAvanRecbtoEletrModel_impl

using namespace dmConAvanRecbtoEletrModel_impl;

TConAvanRecbtoEletrModel::TConAvanRecbtoEletrModel(QObject* Owner) : QObject(Owner) {
    setObjectName(QStringLiteral("ConAvanRecbtoEletrModel"));
    uConsultasPedidos::PrepararResultado(qryDados, dspDados, cdsDados);
    qryDados.Campos = CamposRecbto();
    qryDados.Tabelas = QLatin1String(TabelasRecbto);
    qryDados.Ordem = QStringLiteral("r.dh_transacao, r.id");
    cdsDados.AfterOpen = [this](TDataSet& D) { cdsDadosAfterOpen(D); };
}

TConAvanRecbtoEletrModel::~TConAvanRecbtoEletrModel() {
    cdsDados.AfterOpen = nullptr;
    cdsDados.Close();
}

void TConAvanRecbtoEletrModel::Consultar(const TFiltrosRecbtoEletr& F) {
    qryDados.Condicoes.Clear();
    TParams& p = cdsDados.Params();
    p.Clear();
    const auto texto = [&](const QString& Condicao, const char* Nome, const QString& Valor) {
        p.CreateParam(ftString, QLatin1String(Nome)).SetAsString(Valor);
        qryDados.Condicoes.Add(Condicao.arg(u':' + QLatin1String(Nome)));
    };
    const auto inteiro = [&](const QString& Condicao, const char* Nome, qint64 Valor) {
        p.CreateParam(ftLargeint, QLatin1String(Nome)).SetValue(Valor);
        qryDados.Condicoes.Add(Condicao.arg(u':' + QLatin1String(Nome)));
    };
    if (!F.Periodo) throw uAppCore::EValidationError(QStringLiteral("Informe um período válido e tente novamente"));
    // A receipt belongs to its note's company, else its order's, else the one it was taken in.
    texto(QStringLiteral("coalesce(n.acodempresa, p.acodempresa, r.acodempresa) = %1"), "empresa",
          CodigoEmpresaAtual());
    qryDados.Condicoes.Add(CondicaoPeriodo(p, *F.Periodo, QStringLiteral("r.dh_transacao"), QStringLiteral("periodo")));
    const QString procura = F.Procura.trimmed().toUpper();
    if (!procura.isEmpty())
        texto(F.Campo == TFiltrosRecbtoEletr::cpNSU ? QStringLiteral("r.nsu like cast(%1 as varchar(100))")
                                                    : QStringLiteral("r.num_aut like cast(%1 as varchar(100))"),
              "procura", procura.contains(u'%') ? procura : procura + u'%');
    if (F.Administradora > 0) inteiro(QStringLiteral("adm.acodcliente = %1"), "administradora", F.Administradora);
    if (F.Bandeira > 0) inteiro(QStringLiteral("b.codigo = %1"), "bandeira", F.Bandeira);
    if (!F.ChaveAcesso.isEmpty()) texto(QStringLiteral("n.chave_acesso = %1"), "chave_acesso", F.ChaveAcesso);
    if (F.NumPedido > 0) {
        texto(QStringLiteral("p.tipo = %1"), "tipo_pedido", F.TipoPedido);
        inteiro(QStringLiteral("p.numero = %1"), "num_pedido", F.NumPedido);
    }
    if (!F.NumRomaneio.isEmpty()) {
        texto(QStringLiteral("n.modelo = %1"), "modelo_romaneio", TModelosDocFiscal::Romaneio());
        texto(QStringLiteral("n.documento = %1"), "num_romaneio", F.NumRomaneio);
    }
    // Whole codes: compared as they are (a "like" on a one- or two-character column
    // cannot take the code and its wildcard).
    if (!F.TipoOperacao.isEmpty()) texto(QStringLiteral("r.tipo = %1"), "tipo_operacao", F.TipoOperacao);
    if (!F.Status.isEmpty()) texto(QStringLiteral("r.status = %1"), "status", F.Status);
    if (!F.TipoParcelamento.isEmpty())
        texto(QStringLiteral("r.tipo_parcelamento = %1"), "tipo_parcelamento", F.TipoParcelamento);
    if (!F.NumParcelas.isNull()) inteiro(QStringLiteral("r.num_parcelas = %1"), "num_parcelas", F.NumParcelas.toLongLong());
    qryDados.MontarSQL();
    cdsDados.Close();
    cdsDados.Open();
    FVenda = FTaxaAdm = FTaxaAntecip = FLiquido = FParcelas = FRecebido = FEmAberto = Currency();
    cdsDados.DisableControls();
    for (cdsDados.First(); !cdsDados.Eof(); cdsDados.Next()) {
        const auto valor = [this](const char* Campo) { return cdsDados.FieldByName(QLatin1String(Campo)).AsCurrency(); };
        FVenda += valor("vr_venda");
        FTaxaAdm += valor("vr_tx_adm");
        FTaxaAntecip += valor("vr_tx_antecip");
        FLiquido += valor("vr_liq");
        FParcelas += valor("vr_parcela");
        FRecebido += valor("vr_recebido");
        FEmAberto += valor("vr_em_aberto");
    }
    cdsDados.First();
    cdsDados.EnableControls();
}

QString TConAvanRecbtoEletrModel::Texto(const Currency& Valor) const {
    return cdsDados.Active() ? FormatCurr(QStringLiteral("###,###,##0.00"), Valor) : QStringLiteral("0,00");
}

void TConAvanRecbtoEletrModel::cdsDadosAfterOpen(TDataSet& D) {
    FormatarCampos(D, {{"num_pedido", "00000000000"},
                       {"cod_cliente", "000000"},
                       {"cod_adm", "000000"},
                       {"cod_bandeira", "00"},
                       {"vr_venda", ",0.00"},
                       {"tx_adm", ",0.00%"},
                       {"tx_antecip", ",0.00%"},
                       {"vr_tx_adm", ",0.00"},
                       {"vr_tx_antecip", ",0.00"},
                       {"vr_liq", ",0.00"},
                       {"vr_parcela", ",0.00"},
                       {"vr_recebido", ",0.00"},
                       {"vr_em_aberto", ",0.00"},
                       {"dh_transacao", "dd/mm/yyyy hh:nn:ss"}});
}
