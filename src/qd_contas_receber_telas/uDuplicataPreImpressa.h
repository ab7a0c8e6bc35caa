// Unit uDuplicataPreImpressa: duplicates printed as raw text at fixed lines
// and columns onto the pre-printed duplicate forms in the boleto printer.
// The positions come from the row of table BANCOS of each title's bank; the
// company's personalisation code picks the layout (24 and 31 have their own).
#pragma once

#include "uDocumentosReceber.h"

#include <dmConsulta.h>

#include <memory>

class IDuplicataPreImpressa {
public:
    virtual ~IDuplicataPreImpressa() = default;
    // Every title of the current company that the console's last search
    // selects, on the main address or the second one.
    virtual void Imprimir(const TCriteriosTitulos& Pesquisa, bool EnderecoPrincipal) = 0;
};
using IDuplicataPreImpressaPtr = std::shared_ptr<IDuplicataPreImpressa>;

class TDuplicataPreImpressa : public IDuplicataPreImpressa {
public:
    void Imprimir(const TCriteriosTitulos& Pesquisa, bool EnderecoPrincipal) override;

    // The layout of a personalisation code: 24 OMQ, 31 Corventa, any other
    // the default.
    static IDuplicataPreImpressaPtr Criar(int CodCliente);

    // The current print position: each step sets it and prints there.
    int Linha = 0;
    int Coluna = 0;

protected:
    virtual void ImprimirDuplicatas(IConsulta& Titulos, bool EnderecoPrincipal) = 0;
    // Reset, draft, 1/6-inch lines, a page of 36 lines, no skip over the perforation.
    virtual void PrepararImpressora();
    // Whether the layout places its fields at the bank row's positions.
    virtual bool UsaPosicoesDoBanco() const { return true; }

    // Texto at (L, C), which becomes the position.
    void ImprimirEm(int L, int C, const QString& Texto);
    // The amount in words: four lines of 60 characters, filled with "*".
    void ImprimirValorExtenso(int L, int C, Currency Valor);
    // "code-name" and the address lines under it, the first line at (L, C).
    void ImprimirSacado(IConsulta& T, bool EnderecoPrincipal, bool TerceiraComUF);
    // ACGC + 29 blanks + ACGF for a company; ACPF for a person.
    static QString LinhaDocumentos(IConsulta& T);
};

class TDuplicataPreImpressaPadrao : public TDuplicataPreImpressa {
protected:
    void ImprimirDuplicatas(IConsulta& Titulos, bool EnderecoPrincipal) override;
};

class TDuplicataPreImpressaOMQ : public TDuplicataPreImpressa {
protected:
    void ImprimirDuplicatas(IConsulta& Titulos, bool EnderecoPrincipal) override;
};

class TDuplicataPreImpressaCorventa : public TDuplicataPreImpressa {
protected:
    void ImprimirDuplicatas(IConsulta& Titulos, bool EnderecoPrincipal) override;
    // The same set-up with a page of 33 lines.
    void PrepararImpressora() override;
    bool UsaPosicoesDoBanco() const override { return false; }
};
