#include "uTaxasCartao.h"

#include <DB.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <uAppCoreExcecoes.h>

#include <algorithm>

TTaxaCartao ObterTaxaCartao(IConnectionSession& Sessao, int AdmId, int BandeiraId, int Parcelas, TDateTime Data) {
    const auto recusar = [](const QString& Mensagem) { throw uAppCore::EValidationError(Mensagem); };
    IConsultaPtr q = Sessao.NovaConsulta();
    q->GetSQL().SetText(QStringLiteral(
        "select c.anome, c.qtde_dias_ger_cr_adm, c.tipo_parcelamento, b.descricao bandeira, cp.dt_ini, "
        "(select tx.taxa from cartoes_parcelas_tx tx where tx.cartoes_parcelas_id = cp.id and tx.num_parcelas = :num) "
        "taxa from cliente c cross join cartoes_bandeiras b "
        "left join cartoes_parcelas cp on (cp.adm_id = c.acodcliente and cp.bandeira_id = b.id) "
        "where c.acodcliente = :adm and c.tipo_cadastro = 'A' and b.id = :band"));
    q->ParamByName(QStringLiteral("adm")).SetAsInteger(AdmId);
    q->ParamByName(QStringLiteral("band")).SetAsInteger(BandeiraId);
    q->ParamByName(QStringLiteral("num")).SetAsInteger(Parcelas);
    q->Open();
    if (q->IsEmpty())
        recusar(QStringLiteral("Administradora %1 ou bandeira %2 de cartão não cadastrada").arg(AdmId).arg(BandeiraId));
    const QString quem = QStringLiteral("administradora %1, bandeira %2")
                             .arg(q->FieldByName(QStringLiteral("anome")).AsString().trimmed(),
                                  q->FieldByName(QStringLiteral("bandeira")).AsString().trimmed());
    const QString parcelas =
        Parcelas == 0 ? QString::fromUtf8("débito") : QStringLiteral("%1 parcela(s)").arg(Parcelas);
    if (q->FieldByName(QStringLiteral("dt_ini")).IsNull())
        recusar(QStringLiteral("Não há tabela de taxas de parcelamento para a %1").arg(quem));
    const TDateTime inicio = q->FieldByName(QStringLiteral("dt_ini")).AsDateTime();
    if (int(Data.Value()) < int(inicio.Value()))
        recusar(QStringLiteral("A tabela de taxas de parcelamento da %1 vale a partir de %2")
                    .arg(quem, FormatDateTime(QStringLiteral("dd/mm/yyyy"), inicio)));
    if (q->FieldByName(QStringLiteral("taxa")).IsNull())
        recusar(QStringLiteral("A tabela de taxas de parcelamento da %1 não tem taxa para %2").arg(quem, parcelas));
    TTaxaCartao r;
    r.Taxa = q->FieldByName(QStringLiteral("taxa")).AsFloat();
    int dias = q->FieldByName(QStringLiteral("qtde_dias_ger_cr_adm")).AsInteger();
    if (dias <= 0) dias = 30;
    const bool mesmoDia = q->FieldByName(QStringLiteral("tipo_parcelamento")).AsString() == u"D";
    for (int i = 0; i < std::max(Parcelas, 1); ++i) r.Dias << (mesmoDia ? dias : dias + 30 * i);
    return r;
}
