// Unit repContasRelatorios: the account reports the account manager launches
// through the report service for the node chosen on its tree or list:
// movements with the running balance ("MOVIMENTAÇÃO DE CONTAS (ANALÍTICO)"),
// the trial balance ("BALANCETE"), the balances of a group's tree ("SITUACAO
// DE CONTAS") and one account's cash flow by category ("FLUXO DE CAIXA POR
// CATEGORIA - CONTA " and its name).
#pragma once

#include <repCustomListagem.h>
#include <repGenHeader.h>

#include <Currency.h>

#include <memory>

class TContas;
struct TPedidoRelatorio;

class TqrMovContasAnalitico : public TqrGenHeader {
public:
    TqrMovContasAnalitico();
    ~TqrMovContasAnalitico() override;
    static void Visualizar(const TPedidoRelatorio& Pedido);

    int Conta = 0;
    TDateTime DataIni, DataFin;
    ::Currency SaldoCorrente;

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    std::unique_ptr<TContas> FContas;
};

// The same movements by financial category; the sums in each category's
// footer run over the whole report, as the account manager has always shown.
class TqrMovContasAnaliticoCategoria : public TqrGenHeader {
public:
    TqrMovContasAnaliticoCategoria();
    ~TqrMovContasAnaliticoCategoria() override;
    static void Visualizar(const TPedidoRelatorio& Pedido);

    int Conta = 0;
    TDateTime DataIni, DataFin;
    ::Currency SomaEntradas, SomaSaidas;

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    std::unique_ptr<TContas> FContas;
};

class TqrBalancete : public TqrCustomListagem {
public:
    TqrBalancete();
    static void Visualizar(const TPedidoRelatorio& Pedido);

    int Conta = 0;
    TDateTime DataIni, DataFin;

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;
};

class TqrSituacaoContas : public TqrGenHeader {
public:
    TqrSituacaoContas();
    ~TqrSituacaoContas() override;
    static void Visualizar(const TPedidoRelatorio& Pedido);

    QVariant Grupo;

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    std::unique_ptr<TContas> FContas;
};

class TqrFluxoCxCategoria : public TqrGenHeader {
public:
    TqrFluxoCxCategoria();
    static void Visualizar(const TPedidoRelatorio& Pedido);

    int Conta = 0;
    TDateTime DataIni, DataFin;

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;
};
