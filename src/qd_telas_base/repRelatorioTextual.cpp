/*
 * Loads the named file and hands its lines to the band that prints them.
 */
#include "repRelatorioTextual.h"

#include <Classes.h>

void TqrRelatorioTextual::GerarLinhas() {
    TStringList linhas;
    linhas.LoadFromFile(FNomeArquivo);
    qrsStringsBand->Items = linhas.ToStringList();
}
