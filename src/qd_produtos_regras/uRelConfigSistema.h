// The plain-text dump of the company and station settings that support asks
// for: "rel_config_sistema.txt" in the program's folder.
#pragma once

#include <QString>

class TRelConfigSistema {
public:
    // Writes the file (overwriting it) and returns its full name in Arquivo.
    // Passwords are written masked: the file is sent to support and printed.
    static void GerarRelatorioConfiguracao(QString& Arquivo);
};
