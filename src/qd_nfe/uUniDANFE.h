// The DANFE and the printed correction letter handed to the outside DANFE
// program of the station's settings: the XML through temporary files, the
// options as argument tokens, waiting until the program ends.
#pragma once

#include <QString>

// The program looked for in the station's DANFE folder: UniDANFE on Windows,
// our own qd-danfe (same tokens) elsewhere.
QString NomeProgramaDANFE();

// Visualizar: 1 preview, 0 print (on Impressora when given). The program's
// exit code is not read; the temporary files are gone when this returns.
void ImprimirDANFEUniDANFE(const QString& Pasta, const QString& Xml, const QString& XmlAuxiliar,
                           const QString& XmlRetornoDPEC, const QString& ChaveAcesso, int Copias, quint8 Visualizar,
                           const QString& Impressora, const QString& Email, bool Iex);
void ImprimirCCeUniDANFE(const QString& Pasta, const QString& XmlNFe, const QString& XmlEvento,
                         const QString& ChaveAcesso, int Copias, quint8 Visualizar, const QString& Impressora);
