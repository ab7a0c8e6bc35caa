// Unit uTemaSistema: the company's visual theme, read before the start-up
// module opens the shared connection.
#pragma once

#include <functional>

class Exception;

// Kept by the program's entry: 1 selects the edition's visual theme, any
// other value the plain look.
extern int TemaSistemaAtual;

class TTemaSistema {
public:
    // tema_sistema of the settings row, through a short attachment of its own
    // on ServidorBanco + CaminhoBanco with the station's database login; a
    // Null column or no row reads 0. With several companies the current
    // company's row is read, else the lowest ACODEMPRESA's. A failure to
    // connect propagates; any later failure is rolled back, logged, handed
    // to OnErro and answered with 0.
    int LerTema();

    // The program's entry shows the error in the exception box and asks the
    // application to terminate.
    std::function<void(const Exception& E)> OnErro;
};
