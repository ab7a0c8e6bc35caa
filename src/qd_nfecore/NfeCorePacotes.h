// Which package of the official NF-e schemas a document is validated
// against: the program ships more than one in its schema folder.
#pragma once

#include <QDate>
#include <QString>

// SEFAZ took the package with the tax-reform groups (PL_010) in production on
// this day; a note dated before it was written for PL_009.
QDate InicioPacotePL010();

// The folder of the package that validates a document dated Emissao, given
// the station's schema folder. The program ships the package in force since
// InicioPacotePL010 in the subfolder "PL_010_V…" and the older one in the
// folder itself; a folder holding a single package, flat, serves every date.
// An invalid date reads as today.
QString PastaDoPacoteNFe(const QString& Pasta, const QDate& Emissao);
