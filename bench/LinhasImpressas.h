// The rows a prepared report printed, for the benches that compare a report
// with the same rows drawn bare: each detail band's texts, empty ones left
// out, one line a band.
#pragma once

#include <QRPrntr.h>

#include <QByteArray>
#include <QStringList>

inline QByteArray LinhasImpressas(const TQRPreparedReport& Relatorio) {
    QByteArray texto;
    for (const TQRPreparedPage& pagina : Relatorio.Pages)
        for (const TQRBandInstance& b : pagina.Bands) {
            if (b.Name != QLatin1String("qrbDetail")) continue;
            QStringList textos;
            for (const TQRPrimitive& i : b.Items)
                if (i.Kind == TQRPrimitiveKind::Text && !i.Text.isEmpty()) textos << i.Text;
            texto += textos.join(u' ').toUtf8() + '\n';
        }
    return texto;
}
