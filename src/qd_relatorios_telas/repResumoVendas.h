// Unit repResumoVendas: the sales summaries of a period, one class per
// dimension (manufacturer, product group, subgroup, city, seller, region,
// fiscal-document model, state, form of payment, brand), on
// the summary base with the seller and broker filters. Their statements are
// the rules library's (uResumoVendas); each class's Imprimir is the executor
// the hub hands to the "Resumo de Vendas" dialog.
#pragma once

#include <repCustomResumo.h>
#include <uResumoVendas.h>

class TqrResumoVendas : public TqrCustomResumoVendas {
public:
    explicit TqrResumoVendas(uResumoVendas::TDimensao Dimensao);

    QString ObterSQLTotal() const override;
    QString ObterSQLDados() const override;
    // Filtros: [seller code, broker code], each as typed or Null.
    void Executar(IPeriodoPtr Periodo, const QVariant& Filtros) override;

    // Creates a summary of class T, fills it from the period and the filters,
    // points it at the station's report printer, previews it modally and
    // frees it whatever happens.
    template <class T>
    static void ExecutarResumo(IPeriodoPtr Periodo, const QVariant& Filtros) {
        T relatorio;
        relatorio.Executar(std::move(Periodo), Filtros);
    }

protected:
    void AtribuirParametros(TParams& Params) override;
    // The filters of the run as the statements take them.
    virtual uResumoVendas::TFiltros Filtros() const;

private:
    uResumoVendas::TDimensao FDimensao;
};

class TqrResumoVendasPorFabricante : public TqrResumoVendas {
public:
    TqrResumoVendasPorFabricante() : TqrResumoVendas(uResumoVendas::TDimensao::Fabricante) {}
    static void Imprimir(IPeriodoPtr Periodo, const QVariant& Filtros) {
        ExecutarResumo<TqrResumoVendasPorFabricante>(std::move(Periodo), Filtros);
    }
};

class TqrResumoVendasPorClasse : public TqrResumoVendas {
public:
    TqrResumoVendasPorClasse() : TqrResumoVendas(uResumoVendas::TDimensao::Classe) {}
    static void Imprimir(IPeriodoPtr Periodo, const QVariant& Filtros) {
        ExecutarResumo<TqrResumoVendasPorClasse>(std::move(Periodo), Filtros);
    }
};

class TqrResumoVendasPorSubclasse : public TqrResumoVendas {
public:
    TqrResumoVendasPorSubclasse() : TqrResumoVendas(uResumoVendas::TDimensao::Subclasse) {}
    static void Imprimir(IPeriodoPtr Periodo, const QVariant& Filtros) {
        ExecutarResumo<TqrResumoVendasPorSubclasse>(std::move(Periodo), Filtros);
    }
};

class TqrResumoVendasPorMunicipio : public TqrResumoVendas {
public:
    TqrResumoVendasPorMunicipio() : TqrResumoVendas(uResumoVendas::TDimensao::Municipio) {}
    static void Imprimir(IPeriodoPtr Periodo, const QVariant& Filtros) {
        ExecutarResumo<TqrResumoVendasPorMunicipio>(std::move(Periodo), Filtros);
    }
};

// Adds the average value per sale ("Valor Médio") and the averages line.
class TqrResumoVendasPorVendedor : public TqrResumoVendas {
public:
    TqrResumoVendasPorVendedor();
    static void Imprimir(IPeriodoPtr Periodo, const QVariant& Filtros) {
        ExecutarResumo<TqrResumoVendasPorVendedor>(std::move(Periodo), Filtros);
    }
    // valor / quant, ",0.00"; "(ERRO)" when quant is zero.
    static QString ValorMedio(::Currency Valor, double Quant);
};

class TqrResumoVendasPorRegiao : public TqrResumoVendas {
public:
    TqrResumoVendasPorRegiao() : TqrResumoVendas(uResumoVendas::TDimensao::Regiao) {}
    static void Imprimir(IPeriodoPtr Periodo, const QVariant& Filtros) {
        ExecutarResumo<TqrResumoVendasPorRegiao>(std::move(Periodo), Filtros);
    }
};

// The summaries that only name their dimension.
template <uResumoVendas::TDimensao D>
class TqrResumoVendasPor : public TqrResumoVendas {
public:
    TqrResumoVendasPor() : TqrResumoVendas(D) {}
    static void Imprimir(IPeriodoPtr Periodo, const QVariant& Filtros) {
        ExecutarResumo<TqrResumoVendasPor>(std::move(Periodo), Filtros);
    }
};

using TqrResumoVendasPorModeloDocFiscal = TqrResumoVendasPor<uResumoVendas::TDimensao::Modelo>;
using TqrResumoVendasPorUF = TqrResumoVendasPor<uResumoVendas::TDimensao::UF>;
using TqrResumoVendasPorFormaPgto = TqrResumoVendasPor<uResumoVendas::TDimensao::FormaPgto>;
using TqrResumoVendasPorMarca = TqrResumoVendasPor<uResumoVendas::TDimensao::Marca>;

// By product, with the product's reference beside its code, restricted
// further to a product group, subgroup, manufacturer, brand and type.
class TqrResumoVendasPorProduto : public TqrResumoVendas {
public:
    TqrResumoVendasPorProduto();
    // Filtros: [seller, broker, group, subgroup, manufacturer, brand, type],
    // codes as typed or Null, the type 0 all, 1 goods, 2 services.
    void Executar(IPeriodoPtr Periodo, const QVariant& Filtros) override;
    static void Imprimir(IPeriodoPtr Periodo, const QVariant& Filtros) {
        ExecutarResumo<TqrResumoVendasPorProduto>(std::move(Periodo), Filtros);
    }
    // After the seller and broker: each product filter whose code the
    // registry has, then the type when one is chosen.
    QStringList DescreverFiltros() const override;

protected:
    uResumoVendas::TFiltros Filtros() const override;

private:
    QVariant FGrupo, FSubgrupo, FFabricante, FMarca;
    int FTipoProduto = 0;
};
