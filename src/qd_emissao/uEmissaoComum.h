// Unit uEmissaoComum: the two small steps every emission layer takes on its
// own rows: whether a value read from a row says nothing, and a statement
// of the layer's session ready for its text.
#pragma once

#include <dmConnection.h>
#include <dmConsulta.h>

#include <QString>
#include <QVariant>

// Null, invalid or only blanks.
inline bool VazioVariante(const QVariant& V) { return V.isNull() || !V.isValid() || V.toString().trimmed().isEmpty(); }

inline IConsultaPtr ComandoNaSessao(IConnectionSession& Sessao, const QString& Sql) {
    IConsultaPtr q = Sessao.NovaConsulta();
    q->GetSQL().SetText(Sql);
    return q;
}
