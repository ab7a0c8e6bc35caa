// Unit uRelPedidosPdv: the statements of the order summaries (by status, by
// product), of the sales of a period by station and of the cash movements of
// the points of sale, each of the current company with every filter bound as
// a parameter; and the reading of each point of sale's own database for its
// current status.
#pragma once

#include "uRelVendas.h"

#include <QDate>
#include <QStringList>

#include <functional>
#include <vector>

namespace uRelPedidosPdv {

// Orders by status: Status 0 open (awaiting any step, "A" itself not among
// them), 1 settled, 2 cancelled, 3 awaiting unification, 4 all; Ordem 0
// number, 1 customer name, 2 issue date, always after the status.
uRelVendas::TConsulta PedidosPorStatus(TDateTime DataIni, TDateTime DataFin, int Status, int Ordem);
QString TextoOrdemPedidosStatus(int Ordem);

struct TFiltrosPedidosProduto {
    int Cliente = 0, Vendedor = 0, Classe = 0;  // 0: all
    QString Produto;                            // code; empty or not a positive number: all
};
// Orders by product: the served lines of the non-cancelled DAVs and
// pre-sales issued in the period, product by product (description, then
// code), then Ordem 0 number, 1 customer name, 2 issue date, 3 quantity.
uRelVendas::TConsulta PedidosPorProduto(TDateTime DataIni, TDateTime DataFin, const TFiltrosPedidosProduto& Filtros,
                                        int Ordem);
QString TextoOrdemPedidosProduto(int Ordem);
// The combined discount as printed: "-" when nil, else "19,00%".
QString TextoDesconto(double Percentual);

// The cash movements of the points of sale by station and payment form
// (openings and supplies under form "00", closings left out), net of exits.
uRelVendas::TConsulta MovimentosPdvs(TDateTime DataIni, TDateTime DataFin, const QVariant& Estacao);

// Sales by station.
struct TFiltrosVendasEstacao {
    int Cliente = 0;           // 0: all
    QVariant Estacao;          // station id; Null: all
    QString Vendedores;        // "Todos", "Nenhum" or three-digit codes joined by ","
};
// Ordem: 0 order number, 1 document, 2 customer, 3 seller, 4 net value;
// anything else raises EValidationError.
uRelVendas::TConsulta VendasPorEstacaoAnalitico(TDateTime DataIni, TDateTime DataFin,
                                                const TFiltrosVendasEstacao& Filtros, int Ordem);
uRelVendas::TConsulta VendasPorEstacaoSintetico(TDateTime DataIni, TDateTime DataFin,
                                                const TFiltrosVendasEstacao& Filtros);
// The charts' sums: per seller (AAPELIDO) and per station (NOME_DESC), SUM_VR_LIQUIDO.
uRelVendas::TConsulta ResumoVendedores(TDateTime DataIni, TDateTime DataFin, const TFiltrosVendasEstacao& Filtros);
uRelVendas::TConsulta ResumoEstacoes(TDateTime DataIni, TDateTime DataFin, const TFiltrosVendasEstacao& Filtros);
QString TextoOrdemVendasEstacao(int Ordem);
// Whether a seller filter applies at all.
bool FiltraVendedores(const QString& Vendedores);
// The seller text of the checked codes out of Total items.
QString TextoVendedores(const QStringList& Marcados, int Total);

// The active sellers of kind "V" by code: code and nickname.
std::vector<std::pair<int, QString>> VendedoresAtivos();

// The current status of the points of sale.
struct TFormaPdv {
    QString Forma;
    ::Currency Valor;
};
struct TStatusPdv {
    int Estacao = 0;
    QString Pdv;
    ::Currency SaldoInicial;
    QVariant UltLeitura;  // the last reading date, from the shared database
    int QtdLidos = 0;
    // Read from the shared database: the session's state ("ABERTO desde
    // ...", "FECHADO em ...", "SEM MOVIMENTO"); empty from the station's own.
    QString Situacao;
    std::vector<TFormaPdv> Formas;
};
// Reads every cash-desk station of the company. A station registered with a
// database of its own ("computer:path", or the path alone without a
// computer) is read there, with the login of the station settings'
// "StatusPDV" section; one without keeps its register in the shared
// database, which holds its sessions as the register sent them: the open
// one, else the last. A database that cannot be opened asks Continuar with
// the message naming the station and the cause: true leaves that station
// out, false ends the reading and Cancelado says so (nothing is printed).
class TLeituraPdvs {
public:
    std::function<bool(const QString& Mensagem)> Continuar;
    std::vector<TStatusPdv> Ler();
    bool Cancelado() const { return FCancelado; }

private:
    // The register's session in the shared database into S.
    static void LerDoBancoCompartilhado(TStatusPdv& S, const QString& Empresa);
    bool FCancelado = false;
};

}  // namespace uRelPedidosPdv
