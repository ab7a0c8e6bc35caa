#include "uWmsUtils.h"

#include <DateUtils.h>
#include <SysUtils.h>

#include <QDateTime>

TDateTime WmsStrToDateTime(const QString& Texto, const QString& Campo) {
    const auto falhar = [&] {
        return EConvertError(
            QStringLiteral("O servidor WMS enviou uma data inválida no campo \"%1\": \"%2\"").arg(Campo, Texto));
    };
    if (Texto.size() < 19) throw falhar();
    const auto numero = [&](int Inicio, int Tamanho) {
        bool ok = false;
        const int n = Texto.mid(Inicio, Tamanho).toInt(&ok);
        if (!ok) throw falhar();
        return Word(n);
    };
    TDateTime data = 0;
    if (!TryEncodeDate(numero(0, 4), numero(5, 2), numero(8, 2), data)) throw falhar();
    const Word h = numero(11, 2), m = numero(14, 2), s = numero(17, 2);
    if (h > 23 || m > 59 || s > 59) throw falhar();
    return data + (h * 3600 + m * 60 + s) / 86400.0;
}

QString WmsDateTimeToStr(TDateTime Valor) {
    return ToQDateTime(Valor).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

TDateTime UtcToLocal(TDateTime Utc, const QTimeZone& Zona) {
    QDateTime utc = ToQDateTime(Utc);
    utc.setTimeZone(QTimeZone::utc());
    QDateTime local = utc.toTimeZone(Zona);
    return FromQDateTime(QDateTime(local.date(), local.time()));
}
