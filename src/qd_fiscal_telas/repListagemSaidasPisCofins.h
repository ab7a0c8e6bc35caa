// Unit repListagemSaidasPisCofins: the PIS and COFINS of the output
// documents of a period in three layouts: by document line under its day and
// document, by document under its day, and by day, series and model. Each
// prints the dialog's filters, the sums per group and the grand total; a line
// whose PIS and COFINS bases differ (or, by line, whose CSTs differ) prints
// in red. The statements are uListagensPisCofins'.
#pragma once

#include <repGenHeader.h>
#include <uAppCoreValores.h>
#include <uListagensPisCofins.h>

#include <Currency.h>

#include <functional>

#include <vector>

class TqrCustomListagemSaidasPisCofins : public TqrGenHeader {
public:
    QVariant DataIni, DataFin;  // TDateTime
    TFiltrosPisCofins Filtros;

    // The text of the filter line of the last run.
    QString LinhaFiltros() const { return FLinhaFiltros; }

protected:
    enum class TTipoColuna { Texto, Modelo, Data, Contabil, Valor, ValorTraco, Aliquota };
    struct TColuna {
        const char* Titulo;
        const char* Campo;
        qreal Left, Width;
        TTipoColuna Tipo = TTipoColuna::Texto;
        bool Soma = false;
    };
    struct TGrupo {
        const char* Nome;
        std::function<QVariant(TqrCustomListagemSaidasPisCofins&)> Chave;
        std::vector<TColuna> Cabecalho;  // the header's cells
        const char* Rodape;              // the footer's label; nullptr: no footer
    };

    // Titulos: the column header's lines, top to bottom.
    TqrCustomListagemSaidasPisCofins(TLayoutPisCofins Layout, const QString& Titulo, bool Paisagem,
                                     std::vector<std::vector<TColuna>> Titulos, std::vector<TGrupo> Grupos,
                                     std::vector<TColuna> Detalhe);
    void qrGenericoBeforePrint(bool& PrintReport) override;

    // Creates the report, gives it the period and the ten parameters,
    // previews it modally and frees it.
    template <class T>
    static void ExecutarRelatorio(IPeriodoPtr Periodo, const QVariant& Parametros);

public:
    QString Celula(const TColuna& C) const;

private:
    void LinhaSomas(TQRBand& Banda, const char* Rotulo, size_t Nivel);

    TLayoutPisCofins FLayout;
    std::vector<TColuna> FDetalhe;
    // One set of sums per group (innermost last) and the grand total.
    std::vector<std::vector<::Currency>> FSomas;
    QString FLinhaFiltros;
};

class TqrListagemSaidasPisCofinsAnalitico : public TqrCustomListagemSaidasPisCofins {
public:
    TqrListagemSaidasPisCofinsAnalitico();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);
};

class TqrListagemSaidasPisCofinsSintetico : public TqrCustomListagemSaidasPisCofins {
public:
    TqrListagemSaidasPisCofinsSintetico();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);
};

class TqrListagemSaidasPisCofinsSinteticoResumido : public TqrCustomListagemSaidasPisCofins {
public:
    TqrListagemSaidasPisCofinsSinteticoResumido();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);
};
