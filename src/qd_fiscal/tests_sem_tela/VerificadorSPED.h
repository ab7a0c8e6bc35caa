// The structural check of an EFD ICMS/IPI file, written from the layout of
// the Guia Prático (not from the generator): records in block order and under
// their parents, the number of fields of each record, the x990, 9900, 9990
// and 9999 counts, dates as ddmmyyyy and COD_VER by the period's first day.
// It answers with the faults it found, one text each; none means the file is
// sound as far as its structure goes.
#pragma once

#include <QDate>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

namespace VerificadorSPED {

// One row of the layout, against which Verificar checks each line. Datas counts from REG as Campos
// does, so a record of 15 fields has positions 0 to 14.
struct TRegistroLeiaute {
    const char* Pai;   // nullptr: the file or block opening is its parent by level
    int Campos;        // REG included, layout 020 (2026)
    QList<int> Datas;  // positions (REG = 0) of date fields
};

// The table is built on the first call and shared by reference afterwards. Verificar reports a
// record without a row here as unknown and leaves it out of the block and 9900 counts, so a new
// record needs its row first.
inline const QHash<QString, TRegistroLeiaute>& Leiaute() {
    static const QHash<QString, TRegistroLeiaute> l = {
        {"0000", {nullptr, 15, {3, 4}}}, {"0001", {"0000", 2, {}}},  {"0005", {"0001", 10, {}}},
        {"0100", {"0001", 14, {}}},      {"0150", {"0001", 13, {}}}, {"0190", {"0001", 3, {}}},
        {"0200", {"0001", 13, {}}},      {"0220", {"0200", 4, {}}},  {"0990", {"0000", 2, {}}},
        {"B001", {"0000", 2, {}}},       {"B990", {"0000", 2, {}}},  {"C001", {"0000", 2, {}}},
        {"C100", {"C001", 29, {9, 10}}}, {"C101", {"C100", 4, {}}}, {"C170", {"C100", 38, {}}},
        {"C190", {"C100", 12, {}}},      {"C300", {"C001", 11, {6}}}, {"C310", {"C300", 2, {}}},
        {"C320", {"C300", 9, {}}},       {"C321", {"C320", 10, {}}}, {"C350", {"C001", 12, {4}}},
        {"C370", {"C350", 7, {}}},       {"C390", {"C350", 9, {}}},  {"C400", {"C001", 5, {}}},
        {"C405", {"C400", 7, {1}}},      {"C420", {"C405", 5, {}}},  {"C425", {"C420", 7, {}}},
        {"C460", {"C405", 10, {4}}},     {"C470", {"C460", 11, {}}}, {"C490", {"C405", 8, {}}},
        {"C800", {"C001", 17, {4}}},     {"C850", {"C800", 8, {}}},  {"C860", {"C001", 6, {3}}},
        {"C890", {"C860", 8, {}}},       {"C990", {"0000", 2, {}}},  {"D001", {"0000", 2, {}}},
        {"D100", {"D001", 25, {10, 11}}}, {"D190", {"D100", 9, {}}}, {"D990", {"0000", 2, {}}},
        {"E001", {"0000", 2, {}}},       {"E100", {"E001", 3, {1, 2}}}, {"E110", {"E100", 15, {}}},
        {"E116", {"E110", 10, {3}}},     {"E990", {"0000", 2, {}}},  {"G001", {"0000", 2, {}}},
        {"G990", {"0000", 2, {}}},       {"H001", {"0000", 2, {}}},  {"H005", {"H001", 4, {1}}},
        {"H010", {"H005", 11, {}}},      {"H990", {"0000", 2, {}}},  {"K001", {"0000", 2, {}}},
        {"K990", {"0000", 2, {}}},       {"1001", {"0000", 2, {}}},  {"1010", {"1001", 14, {}}},
        {"1990", {"0000", 2, {}}},       {"9001", {"0000", 2, {}}},  {"9900", {"9001", 3, {}}},
        {"9990", {"0000", 2, {}}},       {"9999", {"0000", 2, {}}},
    };
    return l;
}

// The version is the year less 2006, padded to three digits: 2026 gives 20, so "020". A start
// before 2013 gives an empty text, as does an invalid date, whose year is 0; Verificar then skips
// the version check.
inline QString CodVerEsperado(QDate Inicio) {
    // Guia Prático, table 3.1.1: one layout a year since 2013 (007 for 2013).
    if (Inicio.year() >= 2013)
        return QString::number(Inicio.year() - 2006).rightJustified(3, QLatin1Char('0'));
    return {};
}

// What the validator of the Guia cross-checks: every item a record names is
// in 0200, every participant in 0150, every unit in 0190 (positions with REG = 0).
inline QStringList VerificarReferencias(const QStringList& Linhas) {
    struct TReferencia {
        const char* Registro;
        int Campo;
        const char* Cadastro;
    };
    static const TReferencia referencias[] = {
        {"C170", 2, "0200"}, {"C321", 1, "0200"}, {"C370", 2, "0200"}, {"C425", 1, "0200"}, {"C470", 1, "0200"},
        {"H010", 1, "0200"}, {"C100", 3, "0150"}, {"D100", 3, "0150"}, {"0200", 5, "0190"}, {"0220", 1, "0190"},
        {"C170", 5, "0190"}, {"C321", 3, "0190"}, {"C370", 4, "0190"}, {"C425", 3, "0190"}, {"C470", 4, "0190"},
        {"H010", 2, "0190"}};
    QHash<QString, QSet<QString>> cadastrados;
    // The registers are collected in a pass of their own, so a record may name a code wherever in
    // the file that code's line stands.
    for (const QString& l : Linhas)
        for (const char* cad : {"0200", "0150", "0190"})
            if (l.startsWith(QLatin1Char('|') + QLatin1String(cad) + QLatin1Char('|')))
                cadastrados[QLatin1String(cad)] << l.section(QLatin1Char('|'), 2, 2);
    QStringList faltas;
    for (int i = 0; i < Linhas.size(); ++i)
        for (const TReferencia& r : referencias) {
            if (!Linhas[i].startsWith(QLatin1Char('|') + QLatin1String(r.Registro) + QLatin1Char('|')))
                continue;
            // Campo counts from REG, but section() also counts the empty text before the first
            // bar, hence the + 1: C170 with Campo 2 reads section 3, which is "0001" in
            // "|C170|1|0001|".
            const QString valor = Linhas[i].section(QLatin1Char('|'), r.Campo + 1, r.Campo + 1);
            // An empty field names nothing and passes, as in a cancelled note without a
            // participant. A register with no lines gives an empty set, so each code pointing to
            // it is a fault.
            if (!valor.isEmpty() && !cadastrados.value(QLatin1String(r.Cadastro)).contains(valor))
                faltas << QStringLiteral("linha %1: %2 cita %3, que não está no %4")
                              .arg(i + 1)
                              .arg(QLatin1String(r.Registro), valor, QLatin1String(r.Cadastro));
        }
    return faltas;
}

// Walks the lines once, checking each by itself and against the blocks and parents before it, then
// compares the totals gathered on the way. Faults add up instead of ending the walk, so one bad
// line can bring several.
inline QStringList Verificar(const QStringList& Linhas) {
    QStringList faltas;
    // The index counts from 0 and the text from 1. The message goes in last, so a percent mark in
    // a quoted field is not taken for a placeholder.
    auto falta = [&](int i, const QString& t) { faltas << QStringLiteral("linha %1: %2").arg(i + 1).arg(t); };
    const QString ordemBlocos = QStringLiteral("0BCDEGHK19");
    QMap<QString, int> contagem;
    QHash<QChar, int> linhasBloco;
    QHash<QString, int> declarado9900;
    QStringList abertos;  // the chain of records the current line may hang under
    int blocoAtual = -1;
    QDate inicio;
    for (int i = 0; i < Linhas.size(); ++i) {
        const QString& l = Linhas[i];
        if (!l.startsWith(QLatin1Char('|')) || !l.endsWith(QLatin1Char('|')) || l.size() < 3) {
            falta(i, QStringLiteral("linha sem barras nas pontas"));
            continue;
        }
        // Without the outer bars c[0] is REG and empty fields keep their place: "|C001|0|" splits
        // into 2 fields, as the table counts them.
        const QStringList c = l.mid(1, l.size() - 2).split(QLatin1Char('|'));
        const QString reg = c[0];
        const auto it = Leiaute().constFind(reg);
        // Leaving here also protects the reg[0] reads below: "|||" gives an empty REG, which the
        // table does not hold.
        if (it == Leiaute().constEnd()) {
            falta(i, QStringLiteral("registro desconhecido %1").arg(reg));
            continue;
        }
        // A wrong count does not end the line's checks, so later reads test the position or use
        // value(), which gives an empty text past the end.
        if (c.size() != it->Campos)
            falta(i, QStringLiteral("%1 com %2 campos, o leiaute tem %3").arg(reg).arg(c.size()).arg(it->Campos));
        for (const QString& campo : c)
            if (campo != campo.trimmed())
                falta(i, QStringLiteral("%1 com brancos nas pontas de um campo").arg(reg));
        // An empty date passes, since a cancelled note leaves its dates blank.
        for (int p : it->Datas)
            if (p < c.size() && !c[p].isEmpty() && !QDate::fromString(c[p], QStringLiteral("ddMMyyyy")).isValid())
                falta(i, QStringLiteral("%1 com data inválida '%2'").arg(reg, c[p]));
        const int bloco = ordemBlocos.indexOf(reg[0]);
        if (i == 0 && reg != QLatin1String("0000"))
            falta(i, QStringLiteral("o arquivo não começa por 0000"));
        // Blocks may be absent but not go back: D (3) after E (4) is a fault. The position moves
        // back with it, so each step back is told once.
        if (bloco < blocoAtual)
            falta(i, QStringLiteral("bloco %1 fora de ordem").arg(reg[0]));
        blocoAtual = bloco;
        // Hierarchy: the parent must be the last record opened at its level.
        if (it->Pai) {
            const QString pai = QString::fromLatin1(it->Pai);
            // Cutting the chain at the parent closes what was open below it: with 0000, C001,
            // C100, C170 open, a C190 leaves 0000, C001, C100 and joins them. An E001 cuts back to
            // 0000, so a later C190 finds no C100.
            const int pos = abertos.lastIndexOf(pai);
            if (pos < 0)
                falta(i, QStringLiteral("%1 fora de %2").arg(reg, pai));
            else
                abertos = abertos.mid(0, pos + 1);
        }
        abertos << reg;
        ++contagem[reg];
        ++linhasBloco[reg[0]];
        if (reg == QLatin1String("0000")) {
            inicio = QDate::fromString(c.value(3), QStringLiteral("ddMMyyyy"));
            const QString esperado = CodVerEsperado(inicio);
            if (!esperado.isEmpty() && c.value(1) != esperado)
                falta(i, QStringLiteral("COD_VER %1, o período pede %2").arg(c.value(1), esperado));
        }
        // The closing line counts itself and was already added above: H001, H005, H010 and H990
        // make 4.
        if (reg.endsWith(QLatin1String("990")) && reg != QLatin1String("9990") &&
            c.value(1).toInt() != linhasBloco[reg[0]])
            falta(i, QStringLiteral("%1 conta %2, o bloco tem %3").arg(reg, c.value(1)).arg(linhasBloco[reg[0]]));
        if (reg == QLatin1String("9900"))
            declarado9900[c.value(1)] = c.value(2).toInt();
        // The 9999 line belongs to block 9 but comes later, hence the + 1: 9001, ten 9900 lines
        // and 9990 make 12, and 13 is expected.
        if (reg == QLatin1String("9990") && c.value(1).toInt() != linhasBloco[u'9'] + 1)
            falta(i, QStringLiteral("9990 conta %1, o bloco 9 tem %2").arg(c.value(1)).arg(linhasBloco[u'9'] + 1));
        if (reg == QLatin1String("9999")) {
            // Unlike the block counts, this one includes the lines skipped above as malformed or
            // unknown.
            if (c.value(1).toInt() != Linhas.size())
                falta(i, QStringLiteral("9999 conta %1, o arquivo tem %2").arg(c.value(1)).arg(Linhas.size()));
            if (i != Linhas.size() - 1)
                falta(i, QStringLiteral("9999 não é a última linha"));
        }
    }
    // This waits for the end of the walk because 9990 and 9999 come after the 9900 lines that
    // declare them. The 9900 lines are counted too, so they need a declaration of their own; -1
    // stands for a record without one.
    for (auto it = contagem.begin(); it != contagem.end(); ++it)
        if (declarado9900.value(it.key(), -1) != it.value())
            faltas << QStringLiteral("9900 de %1 diz %2, o arquivo tem %3")
                          .arg(it.key())
                          .arg(declarado9900.value(it.key(), -1))
                          .arg(it.value());
    // The other direction: a record declared in 9900, even with a count of 0, must occur in the
    // file.
    for (auto it = declarado9900.begin(); it != declarado9900.end(); ++it)
        if (!contagem.contains(it.key()))
            faltas << QStringLiteral("9900 de %1 sem linhas no arquivo").arg(it.key());
    // Only presence is tested here, not how often a record occurs.
    for (const QString& obrigatorio : {QStringLiteral("0000"), QStringLiteral("0001"), QStringLiteral("0005"),
                                       QStringLiteral("0100"), QStringLiteral("0990"), QStringLiteral("C001"),
                                       QStringLiteral("C990"), QStringLiteral("D001"), QStringLiteral("D990"),
                                       QStringLiteral("E001"), QStringLiteral("E100"), QStringLiteral("E110"),
                                       QStringLiteral("E990"), QStringLiteral("G001"), QStringLiteral("H001"),
                                       QStringLiteral("1001"), QStringLiteral("1010"), QStringLiteral("9001"),
                                       QStringLiteral("9990"), QStringLiteral("9999")})
        if (!contagem.contains(obrigatorio))
            faltas << QStringLiteral("falta o registro %1").arg(obrigatorio);
    faltas << VerificarReferencias(Linhas);
    return faltas;
}

}  // namespace VerificadorSPED
