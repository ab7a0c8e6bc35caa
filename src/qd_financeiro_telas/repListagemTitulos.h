// Unit repListagemTitulos: the six listings of receivable and payable titles
// of the current company, in landscape: the open titles due in a period
// (analytic, with the dialog's filters, by due date and optionally by
// category), the open titles due in a period by category, and the titles
// launched in a period (coloured by status). A receivable's interest, fine
// and open value are worked out row by row as the receivables console does.
#pragma once

#include <repGenHeader.h>
#include <uAppCoreValores.h>
#include <uListagemTitulos.h>

#include <vector>

class TQRBand;

// What the three families share: the period and filter lines under the
// header, the columns, the query of the rules and the totals.
class TqrBaseListagemTitulos : public TqrGenHeader {
public:
    TqrBaseListagemTitulos(TLadoTitulos Lado, const QString& Titulo);

    // The period's two days; the caption of qrlPeriodo follows them.
    void DefinirPeriodo(IPeriodoPtr Periodo);
    TDateTime DataIni() const { return FDataIni; }
    TDateTime DataFin() const { return FDataFin; }
    // The preview, or the PDF file Pdf when given.
    void Mostrar(const QString& Pdf = {});

protected:
    enum class TTipoColuna { Texto, Data, DataCurta, Valor, Documento, Pessoa, Categoria, TipoDoc, Status };
    struct TColuna {
        const char* Titulo;
        const char* Campo;
        qreal Esquerda, Largura;  // fractions of the page's width
        TTipoColuna Tipo;
    };

    // The statement of the listing, built when the report is about to print.
    virtual TConsultaTitulos Consulta() const = 0;
    void qrGenericoBeforePrint(bool& PrintReport) override;

    // The column header band and the detail band of Colunas.
    void CriarColunas(const std::vector<TColuna>& Colunas);
    // A footer (group or summary) with Rotulo before the first money
    // column and the sum of each money column; a group's starts again.
    TQRBand* Rodape(TQRBandType Tipo, const QString& Nome, const std::function<QString()>& Rotulo);
    // A group header that prints Campo in bold (a date as dd/mm/yyyy, a
    // missing category as "SEM CATEGORIA"), and its group.
    void Grupo(const QString& Nome, const char* Campo, TQRBand* Rodape);
    const std::vector<TQRCustomLabel*>& Celulas() const { return FCelulas; }
    QString TextoData(const char* Campo, const QString& Formato);

    TLadoTitulos FLado;
    QString FFiltros;  // the filter line, empty when none
    TQRBand* qrbDetail{};
    TQRLabel* qrlPeriodo{};
    TQRLabel* qrmFiltros{};

private:
    TDateTime FDataIni, FDataFin;
    std::vector<TColuna> FColunas;
    std::vector<TQRCustomLabel*> FCelulas;
};

// Open titles due in the period with the analytic dialogs' filters.
class TqrCustomListagemTitulos : public TqrBaseListagemTitulos {
public:
    TqrCustomListagemTitulos(TLadoTitulos Lado, const QString& Titulo, const QVariant& Parametros);

protected:
    TConsultaTitulos Consulta() const override;

private:
    TFiltrosTitulos FFiltrosTitulos;
};

class TqrContasAReceberAnalitico : public TqrCustomListagemTitulos {
public:
    explicit TqrContasAReceberAnalitico(const QVariant& Parametros);
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);
};

class TqrContasAPagarAnalitico : public TqrCustomListagemTitulos {
public:
    explicit TqrContasAPagarAnalitico(const QVariant& Parametros);
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);
};

// Open titles due in the period by category; Parametros is [category or Null].
class TqrCustomListagemTitulosPorCategoria : public TqrBaseListagemTitulos {
public:
    TqrCustomListagemTitulosPorCategoria(TLadoTitulos Lado, const QString& Titulo, const QVariant& Parametros);

protected:
    TConsultaTitulos Consulta() const override;

private:
    QVariant FCategoria;
};

class TqrContasAReceberPorCategoriaAnalitico : public TqrCustomListagemTitulosPorCategoria {
public:
    explicit TqrContasAReceberPorCategoriaAnalitico(const QVariant& Parametros);
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);
};

class TqrContasAPagarPorCategoriaAnalitico : public TqrCustomListagemTitulosPorCategoria {
public:
    explicit TqrContasAPagarPorCategoriaAnalitico(const QVariant& Parametros);
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);
};

// Every title launched in the period, red when cancelled, green when settled.
class TqrCustomListagemTitulosLanc : public TqrBaseListagemTitulos {
public:
    TqrCustomListagemTitulosLanc(TLadoTitulos Lado, const QString& Titulo);

protected:
    TConsultaTitulos Consulta() const override;
};

class TqrContasAReceberLancEfetuados : public TqrCustomListagemTitulosLanc {
public:
    TqrContasAReceberLancEfetuados();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);
};

class TqrContasAPagarLancEfetuados : public TqrCustomListagemTitulosLanc {
public:
    TqrContasAPagarLancEfetuados();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);
};
