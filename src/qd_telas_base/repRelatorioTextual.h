// Unit repRelatorioTextual: prints a text file, one band per line, with the
// text reports' markup.
#pragma once

#include "repCustomRelatorioTextual.h"

class TqrRelatorioTextual : public TqrCustomRelatorioTextual {
public:
    void SetNomeArquivo(const QString& Arquivo) { FNomeArquivo = Arquivo; }

protected:
    // EFOpenError when the file can't be read.
    void GerarLinhas() override;

private:
    QString FNomeArquivo;
};
