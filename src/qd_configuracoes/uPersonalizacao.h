// The names of the customer personalisations (cod_cliente): the settings
// page's title and the configuration dump's legend show the same names.
#pragma once

#include <QString>

// "Padrão" for 0, the customer's name for 1 to 41, empty for any other number.
QString NomePersonalizacao(int CodCliente);
