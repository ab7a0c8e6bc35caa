// Procedures shared by the screens of every subsystem; for now the loader of
// the station settings file and where it says the databases are.
#pragma once

#include <QString>

// Set once by CarregarConfiguracaoLocal.
extern QString ArquivoConfig;  // full path of qd_config.ini
extern QString CaminhoBanco;   // path of the database on its server
// Server name and ":", or empty for the embedded engine on a local path, so
// ServidorBanco + CaminhoBanco is always the database name to open.
extern QString ServidorBanco;
extern QString CaminhoBancoCEP;
extern QString ServidorBancoCEP;

// The folder of the program's file, with a trailing delimiter. Tests point it
// elsewhere with DefinirPastaDoPrograma; an empty text restores the real one.
QString PastaDoPrograma();
void DefinirPastaDoPrograma(const QString& Pasta);

// Fills the strings above from section "Data Location", writing back the keys
// that are missing. Raises Exception when the file does not exist; otherwise
// returns true.
bool CarregarConfiguracaoLocal();
