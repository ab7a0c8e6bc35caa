// The 27 federative units as the filter boxes list them ("SP - São Paulo"),
// in the order of their abbreviations' table.
#pragma once

#include <QStringList>

inline const QStringList& UFsComNome() {
    static const QStringList Lista{
        QStringLiteral("AC - Acre"),           QString::fromUtf8("AL - Alagoas"),
        QString::fromUtf8("AP - Amapá"),       QStringLiteral("AM - Amazonas"),
        QStringLiteral("BA - Bahia"),          QString::fromUtf8("CE - Ceará"),
        QStringLiteral("DF - Distrito Federal"), QString::fromUtf8("ES - Espírito Santo"),
        QString::fromUtf8("GO - Goiás"),       QString::fromUtf8("MA - Maranhão"),
        QStringLiteral("MT - Mato Grosso"),    QStringLiteral("MS - Mato Grosso do Sul"),
        QStringLiteral("MG - Minas Gerais"),   QString::fromUtf8("PA - Pará"),
        QString::fromUtf8("PB - Paraíba"),     QString::fromUtf8("PR - Paraná"),
        QStringLiteral("PE - Pernambuco"),     QString::fromUtf8("PI - Piauí"),
        QStringLiteral("RJ - Rio de Janeiro"), QStringLiteral("RN - Rio Grande do Norte"),
        QStringLiteral("RS - Rio Grande do Sul"), QString::fromUtf8("RO - Rondônia"),
        QStringLiteral("RR - Roraima"),        QStringLiteral("SC - Santa Catarina"),
        QString::fromUtf8("SP - São Paulo"),   QStringLiteral("SE - Sergipe"),
        QStringLiteral("TO - Tocantins")};
    return Lista;
}
