// Unit uWmsUtils: the WMS server's instants. It sends UTC text
// "yyyy-mm-ddThh:nn:ss" followed by anything; it takes local time
// "yyyy-mm-dd hh:nn:ss".
#pragma once

#include <System.h>

#include <QString>
#include <QTimeZone>

// Reads the first 19 characters by position; a shorter text or one whose
// digits do not make a date raises EConvertError naming Campo.
TDateTime WmsStrToDateTime(const QString& Texto, const QString& Campo = QStringLiteral("data"));
QString WmsDateTimeToStr(TDateTime Valor);
// The UTC instant in the station's zone (Zona stands for the station's in tests).
TDateTime UtcToLocal(TDateTime Utc, const QTimeZone& Zona = QTimeZone::systemTimeZone());
