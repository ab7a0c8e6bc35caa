// Unit uLucratividadeDocumentos: what the profitability reports of sales
// (the regular sale documents of a period) and of orders (the orders issued
// in a period, before they are invoiced) read and add up: the statements of
// the documents and of their lines, bound to the current company and to
// the dialog's filters, and the sums of net value, cost, variable expenses
// and gross profit per document, day, period, goods and services.
//
// A line of zero quantity has no unit price and one of zero net value no
// margin: neither is ever divided, here or in the statements.
#pragma once

#include "uRelVendas.h"

#include <Currency.h>
#include <System.h>

#include <QString>
#include <QVariant>

#include <array>

namespace uLucratividadeDocumentos {

// The sales dialog's seven-element array: [0] 0 synthetic, 1 analytic;
// [1] customer; [2] document number as typed; [3] model code; [4] order id;
// [5] product code; [6] seller. Null elements restrict nothing.
struct TFiltrosVendas {
    QVariant Cliente, Vendedor, Documento, Modelo, Pedido, Produto;
};
TFiltrosVendas LerFiltrosVendas(const QVariant& Parametros);
bool Analitico(const QVariant& Parametros);

// The orders dialog's three-element array: [0] customer, [1] order id,
// [2] product code.
struct TFiltrosPedidos {
    QVariant Cliente, Pedido, Produto;
};
TFiltrosPedidos LerFiltrosPedidos(const QVariant& Parametros);

// The company's regular sale documents (models below "70") of the period,
// by day and number. The document number restricts only with a model.
uRelVendas::TConsulta DocumentosVenda(TDateTime DataIni, TDateTime DataFin, const TFiltrosVendas& Filtros);
// The regular lines of one document (parameter nota_id, left for the
// caller), with their cost, variable expenses and gross profit.
uRelVendas::TConsulta ItensVenda(const TFiltrosVendas& Filtros);

// The company's orders (DAV, pre-sale, service) issued in the period that
// are not cancelled.
uRelVendas::TConsulta Pedidos(TDateTime DataIni, TDateTime DataFin, const TFiltrosPedidos& Filtros);
// The regular lines of one order (parameter pedido_id): net value after the
// line's percentage discount, cost at the product's current cost price.
uRelVendas::TConsulta ItensPedido(const TFiltrosPedidos& Filtros);

// The percentages an order line's variable expenses are worked out from
// (the product's price-calculation parameters).
struct TPercentuaisDespesas {
    double Icms = 0, FatorReducaoIcms = 0;
    double Pis = 0, Cofins = 0, Irpj = 0, Csll = 0;
    double DespesasFixas = 0, Perdas = 0, Comissoes = 0;
};
// Each share of the net value rounded to cents; in the Simples Nacional
// (SimplesNacional) PIS, COFINS, IRPJ and CSLL are left out. A reduction
// factor within 0.0001 of 0 or 0.00001 of 1 leaves the ICMS rate whole.
::Currency DespesasVariaveis(::Currency Liquido, const TPercentuaisDespesas& P, bool SimplesNacional);

enum TMedida { mdLiquido, mdCusto, mdDespesas, mdLucro, mdQuantidadeMedidas };
enum TNivel { nvDocumento, nvDia, nvPeriodo, nvMercadorias, nvServicos, nvQuantidadeNiveis };

// Product types "2" and "3" are services; any other, an empty one too, goods.
bool EhServico(const QString& TipoProduto);

// The four measures on the five levels: a line adds to its document, its
// day and the period, and to goods or services by its product type.
class TSomas {
public:
    void Zerar() { FValores = {}; }
    void ZerarNivel(TNivel Nivel) { FValores[Nivel] = {}; }
    void Adicionar(::Currency Liquido, ::Currency Custo, ::Currency Despesas, ::Currency Lucro,
                   const QString& TipoProduto);
    ::Currency Valor(TNivel Nivel, TMedida Medida) const { return FValores[Nivel][Medida]; }
    // The level's gross profit over its net value (Percentual).
    QString Margem(TNivel Nivel, bool ComMilhar = false) const;

private:
    std::array<std::array<::Currency, mdQuantidadeMedidas>, nvQuantidadeNiveis> FValores{};
};

// Gross profit / net value × 100 as "0.0%" (ComMilhar: "###,###,##0.00%");
// "---" when the net value is within 0.0001 of zero.
QString Margem(::Currency Lucro, ::Currency Liquido, bool ComMilhar = false);
// The unit price of a line, "###,###,##0.00"; "-" when it has none (Null,
// from a line of zero quantity).
QString PrecoUnitario(const QVariant& Preco);

// The colour of a profit at a tolerance of 0.0001.
enum class TSinalLucro { Negativo, Zero, Positivo };
TSinalLucro SinalLucro(::Currency Lucro);

// "NF1", "NFC", "CF", "NFE", "CFE", "NFCE", "ROM"; "(?)" for another model.
QString SiglaModelo(const QString& Modelo);
// The order's short type label followed by its number in ten digits; empty
// without a number.
QString TextoPedido(const QString& Tipo, const QVariant& Numero);
// A tax number of 14 digits as a CNPJ, any other as a CPF.
QString TextoCpfCnpj(const QString& Numero);

// "Modelo: ...; Participante: ...; Documento: ...; No. Pedido: ..." as
// the sales reports print their filters, names read for the company.
QString TextoFiltrosVendas(const TFiltrosVendas& Filtros);
// The orders report's line: empty without filters, else "; Participante:
// ..." and "; No. Pedido: ...".
QString TextoFiltrosPedidos(const TFiltrosPedidos& Filtros);

// The current company's tax regime is the Simples Nacional (CRT "1").
bool SimplesNacional();

// The id of the company's order of this type and number; Null without one.
QVariant IdPedido(const QString& Tipo, int Numero);

}  // namespace uLucratividadeDocumentos
