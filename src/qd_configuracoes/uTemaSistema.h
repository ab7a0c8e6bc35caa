// Unit uTemaSistema: the company's visual theme, read on the shared
// connection before the start-up module takes it over.
#pragma once

#include <functional>

class Exception;
class TConnection;

// Kept by the program's entry: 1 selects the edition's visual theme, any
// other value the plain look.
extern int TemaSistemaAtual;

class TTemaSistema {
public:
    // tema_sistema of the settings row, read in Conexao's shared (read-only)
    // transaction; a Null column or no row reads 0. With several companies
    // the current company's row is read, else the lowest ACODEMPRESA's. A
    // failed read is logged, handed to OnErro and answered with 0; the
    // connection stays usable.
    int LerTema(TConnection& Conexao);

    // The program's entry shows the error in the exception box and asks the
    // application to terminate.
    std::function<void(const Exception& E)> OnErro;
};
