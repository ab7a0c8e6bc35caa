// Unit repLucratividadeDocumentos: the profitability reports of the sale
// documents (analytic: every document with its lines; synthetic: one line
// per document) and of the orders of a period, grouped by day, with totals
// per document, day and period and the period split into goods and
// services. The statements and the sums are uLucratividadeDocumentos'.
#pragma once

#include <IBQuery.h>
#include <repGenHeader.h>
#include <uAppCoreValores.h>
#include <uLucratividadeDocumentos.h>

class TqrCustomLucratividade : public TqrGenHeader {
public:
    TDateTime DataIni, DataFin;

protected:
    enum class TLayout { VendasAnalitico, VendasSintetico, Pedidos };
    explicit TqrCustomLucratividade(TLayout Layout);

    struct TLinha {
        ::Currency Liquido, Custo, Despesas, Lucro;
        QString TipoProduto;
    };
    virtual uRelVendas::TConsulta ConsultaDocumentos() const = 0;
    virtual uRelVendas::TConsulta ConsultaItens() const = 0;
    virtual QString TextoFiltros() const = 0;
    // The current line of qryItens with its variable expenses and profit.
    virtual TLinha LerLinha() = 0;

    void qrGenericoBeforePrint(bool& PrintReport) override;
    QString Texto(TDataSet& Dados, const char* Campo) const;

    TIBQuery qryItens;
    uLucratividadeDocumentos::TSomas FSomas;
    TLinha FLinha;  // the line being printed

private:
    void CriarLinhaDocumento();
    void CriarItens();
    // The four sums and the margin of Nivel under the value columns.
    void CriarTotais(TQRBand& Banda, uLucratividadeDocumentos::TNivel Nivel, const QString& Rotulo, qreal Topo = 2);
    // Runs the document's lines and adds them up before it prints.
    void CarregarItens();
    static void Colorir(TQRBand& Banda, ::Currency Lucro);

    TLayout FLayout;
    TQRBand* FDocumento{};
    QString FChave;  // the document's key field and the lines' parameter
};

class TqrCustomLucratividadeVendas : public TqrCustomLucratividade {
public:
    uLucratividadeDocumentos::TFiltrosVendas Filtros;

protected:
    using TqrCustomLucratividade::TqrCustomLucratividade;
    uRelVendas::TConsulta ConsultaDocumentos() const override;
    uRelVendas::TConsulta ConsultaItens() const override;
    QString TextoFiltros() const override;
    TLinha LerLinha() override;
    template <class T>
    static void ExecutarRelatorio(const QString& Titulo, IPeriodoPtr Periodo, const QVariant& Parametros);
};

class TqrLucratividadeVendasAnalitico : public TqrCustomLucratividadeVendas {
public:
    TqrLucratividadeVendasAnalitico() : TqrCustomLucratividadeVendas(TLayout::VendasAnalitico) {}
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);
};

class TqrLucratividadeVendasSintetico : public TqrCustomLucratividadeVendas {
public:
    TqrLucratividadeVendasSintetico() : TqrCustomLucratividadeVendas(TLayout::VendasSintetico) {}
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);
};

// The orders' lines priced at the product's current cost, their variable
// expenses worked out from the product's price-calculation percentages.
class TqrLucratividadeDosPedidos : public TqrCustomLucratividade {
public:
    TqrLucratividadeDosPedidos();
    ~TqrLucratividadeDosPedidos() override;
    uLucratividadeDocumentos::TFiltrosPedidos Filtros;
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

protected:
    uRelVendas::TConsulta ConsultaDocumentos() const override;
    uRelVendas::TConsulta ConsultaItens() const override;
    QString TextoFiltros() const override;
    TLinha LerLinha() override;

private:
    struct TPrivado;
    std::unique_ptr<TPrivado> F;
};
