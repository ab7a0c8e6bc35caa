#include "dmPropRecbtoEletrModel.h"

#include <dmConnection.h>

TPropRecbtoEletrModel::TPropRecbtoEletrModel(QObject* Owner) : QObject(Owner) {
    setObjectName(QStringLiteral("PropRecbtoEletrModel"));
    const TDBContext ctx = TDBContext::Compartilhado();
    qryDados.SetDatabase(ctx.Database);
    qryDados.SetTransaction(ctx.Transaction);
    qryDados.SQL().SetText(QString::fromUtf8(
        "select r.dh_transacao, adm.anome nome_adm, c.anome nome_cliente, r.num_aut, r.nsu, case r.tipo when 'CC' then "
        "'Cartão de Crédito' when 'CD' then 'Cartão de Débito' when 'BB' then 'Boleto Bancário' when 'DB' then "
        "'Depósito Bancário' when 'TB' then 'Transferência' when 'PX' then 'Pix' end tipo, case r.tipo_parcelamento "
        "when 'L' then 'Loja' when 'A' then 'Administradora' end tipo_parcelamento, r.num_parcelas, case r.status when "
        "'P' then 'Pendente' when 'A' then 'Aprovado' when 'C' then 'Cancelado' end status, b.descricao bandeira, "
        "(iif(pos.id < 1000, lpad(pos.id, 3, '0'), cast(pos.id as varchar(11))) ||' - '|| "
        "pos.nome ||' ('||pos.serial||')') pos, r.vr_venda, r.perc_taxa_adm tx_adm, "
        "r.perc_taxa_antecip tx_antecip, (r.vr_venda * r.perc_taxa_adm * 0.01) vr_tx_adm, (r.vr_venda * "
        "r.perc_taxa_antecip * 0.01) vr_tx_antecip, r.vr_liq, cast(r.vr_liq / (case when r.num_parcelas = 0 then 1 "
        "else r.num_parcelas end) as money) vr_parcela, r.caixa_id, r.sessao_id from recbto_eletr r left join cliente "
        "adm on (r.adm_id = adm.acodcliente) left join cliente c on (r.cliente_id = c.acodcliente) left join "
        "cartoes_bandeiras b on (r.bandeira_id = b.id) left join pos pos on (adm.acodcliente = pos.adm_cartao_id) "
        "where r.id = :id order by pos.id"));
    cdsDados.SetProvider(&dspDados);
    cdsDados.Params().CreateParam(ftInteger, QStringLiteral("id"));
    cdsDados.AfterOpen = [this](TDataSet& D) { cdsDadosAfterOpen(D); };
}

TPropRecbtoEletrModel::~TPropRecbtoEletrModel() { cdsDados.AfterOpen = nullptr; }

void TPropRecbtoEletrModel::Abrir(int Id) {
    cdsDados.Close();
    cdsDados.ParamByName(QStringLiteral("id")).SetAsInteger(Id);
    cdsDados.Open();
    // The formats are the fields' once open: the controls show the row again with them.
    cdsDados.DisableControls();
    cdsDados.EnableControls();
}

void TPropRecbtoEletrModel::cdsDadosAfterOpen(TDataSet& D) {
    for (const char* c : {"VR_VENDA", "VR_TX_ADM", "VR_TX_ANTECIP", "VR_LIQ", "VR_PARCELA"})
        D.FieldByName(QLatin1String(c)).SetDisplayFormat(QStringLiteral(",0.00"));
    for (const char* c : {"TX_ADM", "TX_ANTECIP"}) D.FieldByName(QLatin1String(c)).SetDisplayFormat(QStringLiteral(",0.00%"));
    D.FieldByName(QStringLiteral("CAIXA_ID")).SetDisplayFormat(QStringLiteral("000"));
    D.FieldByName(QStringLiteral("SESSAO_ID")).SetDisplayFormat(QStringLiteral("000000"));
    for (const char* c : {"VR_VENDA", "VR_TX_ADM", "VR_TX_ANTECIP", "VR_LIQ", "VR_PARCELA", "TX_ADM", "TX_ANTECIP",
                          "CAIXA_ID", "SESSAO_ID", "NUM_PARCELAS"})
        D.FieldByName(QLatin1String(c)).SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}
