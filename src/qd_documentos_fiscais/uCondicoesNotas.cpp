/*
 * Collects SQL conditions and their bound values side by side; each method returns the object, so
 * calls can be chained.
 */
#include "uCondicoesNotas.h"

TCondicoesNotas& TCondicoesNotas::Igual(const QString& Coluna, const QVariant& Valor) {
    Condicoes << Coluna + QStringLiteral(" = :") + Coluna;
    // Keyed by column, so a column holds one value: a second Igual on it replaces the first.
    Parametros.insert(Coluna, Valor);
    return *this;
}

TCondicoesNotas& TCondicoesNotas::IgualSeDado(const QString& Coluna, const QVariant& Valor) {
    return Valor.isNull() ? *this : Igual(Coluna, Valor);
}

TCondicoesNotas& TCondicoesNotas::IgualOuNenhum(const QString& Coluna, const QVariant& Valor) {
    if (!Valor.isNull()) return Igual(Coluna, Valor);
    Condicoes << Coluna + QStringLiteral(" IS NULL");
    return *this;
}

TCondicoesNotas& TCondicoesNotas::Condicao(const QString& Texto) {
    Condicoes << Texto;
    return *this;
}
