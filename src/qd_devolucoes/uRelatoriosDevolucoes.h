// Unit uRelatoriosDevolucoes: the statements of the returns reports and of
// the RMA follow-up, with their filters as parameters, for the current
// company. The reports print what these select; the tests compare them with
// plain queries.
#pragma once

#include <SysUtils.h>

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace uRelatoriosDevolucoes {

struct TConsulta {
    QString Sql;
    QVariantMap Parametros;
};

// The returned items of the period, one line each, by product and then by
// return. Filters: 0 = none; Produto empty = none.
struct TFiltrosPorProduto {
    TDateTime Inicio, Fim;  // whole days
    int Cliente = 0;
    QString Motivo;         // the reason's code as stored; empty = none
    QString Produto;
    int OrdemProduto = 3;   // 0 code, 1 reference, 2 barcode, 3 description
    bool ProdutoDecrescente = false;
    int OrdemDevolucao = 0; // 0 date, 1 customer code, 2 customer name, 3 reason code, 4 reason description
    bool DevolucaoDecrescente = false;
};
TConsulta DevolucoesPorProduto(const TFiltrosPorProduto& F);
QString TextoOrdenacao(const TFiltrosPorProduto& F);

// The returns of the period, each with its items, by day.
struct TFiltrosDevolucoes {
    TDateTime Inicio, Fim;
    int Cliente = 0;
    QString Motivo;        // the reason's code as stored; empty = none
    int Numero = 0;        // the return's number
    int Credito = 0;       // creditos_lanc.id
    int RMA = 0;           // the RMA's number
    int OrdemMotivo = 0;   // 0 code, 1 description
    int OrdemDevolucao = 0; // 0 number, 1 customer code, 2 customer name, 3 credit, 4 RMA, 5 value
    bool DataDecrescente = false, MotivoDecrescente = false, DevolucaoDecrescente = false;
};
TConsulta DevolucoesNoPeriodo(const TFiltrosDevolucoes& F);
QString TextoOrdenacao(const TFiltrosDevolucoes& F);

// The RMAs of the period by purpose, status and customer, each once, with
// the days it has been open (to its conclusion, or to now).
struct TFiltrosAcompanhamento {
    TDateTime Inicio, Fim;
    int TipoData = 0;            // 0 opening, 1 conclusion
    QString Finalidade;          // empty = all
    int Cliente = 0;
    int Fornecedor = 0;
    int Motivo = 0;              // the reason's code
    QString Produto;
    QStringList Status;          // empty = all
};
TConsulta AcompanhamentoRMA(const TFiltrosAcompanhamento& F);

// The exchange and return requests filed in the period, one line each.
struct TFiltrosSolicitacoes {
    TDateTime Inicio, Fim;
    int Numero = 0;
    int Cliente = 0;
    QString Tipo;          // "D", "T"; empty = both
    QString Motivo;        // one of the seven codes; empty = all
    QStringList Status;    // empty = all
};
TConsulta SolicitacoesTroca(const TFiltrosSolicitacoes& F);

// The status codes and names in the order the follow-up's dialog lists them.
QStringList CodigosStatus();

// What the dialogs show beside a typed code, of the current company: false
// when the code names nothing there.
bool DescricaoMotivo(const QString& Codigo, QString& Descricao);  // a return's reason
bool DescricaoMotivoRMA(int Codigo, QString& Descricao);            // an RMA's reason

}  // namespace uRelatoriosDevolucoes
