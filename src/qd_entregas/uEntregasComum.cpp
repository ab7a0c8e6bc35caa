#include "uEntregasComum.h"

#include <Variants.h>
#include <dmConsulta.h>

namespace uEntregasComum {

QVariant IdDaChave(const QVariant& Key) {
    bool ok = false;
    const int id = VarIsNull(Key) ? 0 : VarToStr(Key).trimmed().toInt(&ok);
    return ok ? QVariant(id) : QVariant();
}

bool Existe(const QString& Sql, const QVariant& Valor) {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(Sql);
    q->ParamByName(QStringLiteral("v")).SetAsInteger(Valor.toInt());
    q->Open();
    return q->Fields()[0].AsInteger() > 0;
}

bool Vazio(const TField& Campo) { return Campo.IsNull() || Campo.AsString().trimmed().isEmpty(); }

}  // namespace uEntregasComum
