// The receivables reports' tests: the reports' fixture, their prepared
// bands below the page header as text, and the sums they print computed apart.
#pragma once

#include "../../qd_telas_base/tests/BancoRelatorios.h"

#include <IBQuery.h>
#include <Math.h>
#include <dmConnection.h>

#include <QStringList>

// The bands below the page header and the column titles, in order: "band: text|text".
inline QStringList Corpo(const TQRPreparedReport& R) {
    QStringList linhas;
    for (const TQRPreparedPage& p : R.Pages)
        for (const TQRBandInstance& b : p.Bands) {
            if (b.Name.startsWith(QLatin1String("QRBand")) || b.Name == QLatin1String("qrbColumnHeader")) continue;
            QStringList textos;
            for (const TQRPrimitive& i : b.Items)
                if (i.Kind == TQRPrimitiveKind::Text && !i.Text.trimmed().isEmpty()) textos << i.Text.trimmed();
            if (!textos.isEmpty()) linhas << b.Name + QStringLiteral(": ") + textos.join(u'|');
        }
    return linhas;
}

// The texts of R's detail lines cut by the width of their box.
inline QStringList Cortados(const TQRPreparedReport& R) {
    QStringList textos;
    for (const TQRPreparedPage& p : R.Pages)
        for (const TQRBandInstance& b : p.Bands)
            for (const TQRPrimitive& i : b.Items)
                if (b.Name == QLatin1String("qrbDetail"))
                    if (i.Kind == TQRPrimitiveKind::Text && !i.FitsWidth.value_or(true)) textos << i.Text.trimmed();
    return textos;
}

// A plain sum over company 1's titles, as the listings print money.
inline QString SomaDosTitulos(const char* Expressao) {
    TIBQuery q;
    q.SetDatabase(&Connection->Database1);
    q.SQL().SetText(QStringLiteral("select cast(sum(%1) as double precision) from contasreceber where acodempresa = '1'")
                        .arg(QLatin1String(Expressao)));
    q.Open();
    return FormatCurr(QStringLiteral("###,###,##0.00"), Currency(q.Fields()[0].AsFloat()));
}
