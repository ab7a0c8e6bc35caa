#include "uFormularioNota.h"

#include <dmConnection.h>
#include <dmConsulta.h>

namespace FormularioNota {

void MarcarImpressa(IConnectionSession& Sessao, int NotaId, int FormIni, int FormFin) {
    IConsultaPtr nota = Sessao.NovaConsulta();
    nota->GetSQL().SetText(
        QStringLiteral("update notas set form_ini = :form_ini, form_fin = :form_fin, limpresso = 'T' where id = :id"));
    nota->ParamByName(QStringLiteral("form_ini")).SetAsInteger(FormIni);
    nota->ParamByName(QStringLiteral("form_fin")).SetAsInteger(FormFin);
    nota->ParamByName(QStringLiteral("id")).SetAsInteger(NotaId);
    nota->Execute();
}

void MarcarImpressaComSelo(IConnectionSession& Sessao, int NotaId, int FormIni, int FormFin, int SeloIni,
                           int SeloFin) {
    IConsultaPtr nota = Sessao.NovaConsulta();
    nota->GetSQL().SetText(
        QStringLiteral("update notas set form_ini = :form_ini, form_fin = :form_fin, selo     = :selo, selo_fin = "
                       ":selo_fin, limpresso = 'T' where id = :id"));
    nota->ParamByName(QStringLiteral("form_ini")).SetAsInteger(FormIni);
    nota->ParamByName(QStringLiteral("form_fin")).SetAsInteger(FormFin);
    nota->ParamByName(QStringLiteral("selo")).SetAsInteger(SeloIni);
    nota->ParamByName(QStringLiteral("selo_fin")).SetAsInteger(SeloFin);
    nota->ParamByName(QStringLiteral("id")).SetAsInteger(NotaId);
    nota->Execute();
}

}  // namespace FormularioNota
