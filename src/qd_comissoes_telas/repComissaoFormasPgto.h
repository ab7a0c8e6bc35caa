// Unit repComissaoFormasPgto: "COMISSÃO DOS VENDEDORES / CORRETORES POR
// FORMA DE PGTO": analytic (document by document, payment by payment, each
// valued with its band) and synthetic (per person and payment form, with
// the chart of sales against commissions); and the customer layout's
// "RELATÓRIO DE COMISSÕES" per seller and product group.
#pragma once

#include <repListagemVendas.h>
#include <uAppCoreValores.h>
#include <uComissaoFormasPgto.h>

#include <IBQuery.h>
#include <TeEngine.h>

#include <memory>

class TQRChart;
class TQRMemo;

// The dialog's array: [0] the checked sellers' items ("001 - NICK"), [1]
// the brokers', [2] 0 analytic, 1 synthetic.
uComissaoFormasPgto::TParticipantes LerParticipantes(const QVariant& Parametros);

class TqrComissaoPorFormasPgto : public TqrListagemVendas {
public:
    TqrComissaoPorFormasPgto();
    ~TqrComissaoPorFormasPgto() override;
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

    uComissaoFormasPgto::TParticipantes Participantes;

protected:
    uRelVendas::TConsulta Consulta() const override;
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    std::unique_ptr<uComissaoFormasPgto::TFaixas> FFaixas;
    double FPercentual = 0;
    ::Currency FComissao, FPgtoPessoa, FComissaoPessoa, FPgtoGeral, FComissaoGeral;
};

class TqrComissaoPorFormasPgtoSintetico : public TqrListagemVendas {
public:
    TqrComissaoPorFormasPgtoSintetico();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

    uComissaoFormasPgto::TParticipantes Participantes;
    QStringList ItensVendedores, ItensCorretores;  // "001 - NICK"
    const TChartDescription& Grafico() const;

protected:
    uRelVendas::TConsulta Consulta() const override;
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    TIBQuery qrySumComissao;
    TQRChart* FGrafico{};
    TQRMemo* FParticipantes{};
};

// The customer layout's commission per seller and product group.
class TqrComissoesTremol : public TqrListagemVendas {
public:
    TqrComissoesTremol();
    // Parametros are not used.
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

protected:
    uRelVendas::TConsulta Consulta() const override;
};
