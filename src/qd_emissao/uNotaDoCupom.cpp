#include "uNotaDoCupom.h"

#include <SysUtils.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <uEmpresaAtual.h>

namespace EmissaoCupom {

void AnotarNotaNosTitulos(IConnectionSession& Sessao, int CupomId, int Serie, const QString& Documento) {
    IConsultaPtr q = Sessao.NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("update contasreceber set observacao = coalesce(observacao, '') || :texto "
                                       "where venda_id = :venda_id and acodempresa = :acodempresa"));
    q->ParamByName(QStringLiteral("texto"))
        .SetAsString(QStringLiteral(" \r\n") + Format(QStringLiteral("NFE %.3d-%s"), {Serie, Documento}));
    q->ParamByName(QStringLiteral("venda_id")).SetAsInteger(CupomId);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
    q->Execute();
}

}  // namespace EmissaoCupom
