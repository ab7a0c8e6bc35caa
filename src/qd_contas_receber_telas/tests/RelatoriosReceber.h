// The receivables reports' tests: the reports' fixture and their prepared
// bands below the page header as text.
#pragma once

#include "../../qd_interface/tests/BancoRelatorios.h"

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
