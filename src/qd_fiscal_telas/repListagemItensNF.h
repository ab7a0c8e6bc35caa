// Unit repListagemItensNF: the output or input notes of a period, each with
// its lines and the totals of its regular lines ("TOTAIS DOS ITENS", printed
// also when none of its lines qualifies); a cancelled line prints in red and
// counts in no total. The statements are uListagemItensNF'.
#pragma once

#include <repGenHeader.h>
#include <uAppCoreValores.h>
#include <uListagemItensNF.h>

#include <Currency.h>
#include <IBQuery.h>

#include <array>

class TqrCustomListagemItensNF : public TqrGenHeader {
public:
    TFiltrosItensNF Filtros;

    // The participant's name for the filter line ("?" when unknown).
    virtual QString NomeParticipante(const QVariant& Codigo) const;
    QString LinhaFiltros() const;

    TIBQuery qryItens;

protected:
    TqrCustomListagemItensNF(TDirecaoItensNF Direcao, const QString& Titulo);
    void qrGenericoBeforePrint(bool& PrintReport) override;

    template <class T>
    static void ExecutarRelatorio(IPeriodoPtr Periodo, const QVariant& Parametros);

private:
    QString Linha(const char* Campo) const;

    TDirecaoItensNF FDirecao;
    // Line value, ICMS base, ICMS, ICMS ST, freight, IPI and line total of
    // the current note's regular lines.
    std::array<::Currency, 7> FSomas{};
};

class TqrListagemItensNFSai : public TqrCustomListagemItensNF {
public:
    TqrListagemItensNFSai();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);
};

class TqrListagemItensNFEnt : public TqrCustomListagemItensNF {
public:
    TqrListagemItensNFEnt();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);
};
