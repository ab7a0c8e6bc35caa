// Unit uPacoteRelatorios: the report package ("reports.cab") sent to the
// maker's support: a Microsoft cabinet, MS-Zip compressed.
#pragma once

#include <QString>
#include <QStringList>

// Writes Destino (replacing it) with every file of Arquivos, in that order,
// each under its bare file name: no folder of this machine goes into the
// package. Raises EInOutError naming the file that failed.
void GravarPacoteRelatorios(const QString& Destino, const QStringList& Arquivos);
