// Unit uCondicoesNotas: the condition lists of the documents' look-ups, each
// value a bound parameter named after its column.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

struct TCondicoesNotas {
    QStringList Condicoes;
    QVariantMap Parametros;

    // "<Coluna> = :<Coluna>".
    TCondicoesNotas& Igual(const QString& Coluna, const QVariant& Valor);
    // As Igual, but nothing for a Null value (the look-up is not narrowed).
    TCondicoesNotas& IgualSeDado(const QString& Coluna, const QVariant& Valor);
    // As Igual, or "<Coluna> IS NULL" for a Null value, which no row matches
    // and leaves the dataset open and empty.
    TCondicoesNotas& IgualOuNenhum(const QString& Coluna, const QVariant& Valor);
    TCondicoesNotas& Condicao(const QString& Texto);
};
