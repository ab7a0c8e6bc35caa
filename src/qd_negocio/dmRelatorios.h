// Unit dmRelatorios: the launcher of the older printed reports. The screens
// that offer them (the account manager, the receipts console, the commission
// and note dialogs) call the one process-wide instance; each method checks
// its arguments, cuts the period to whole days (start of the first, the last
// instant of the last), picks the report class and its title, and hands the
// request to the report registered under that class. The reports live above
// this library: the program registers them at start-up.
#pragma once

#include <System.h>

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QMap>
#include <QVariantMap>

#include <functional>

// One report to create, fill, preview modally and free.
struct TPedidoRelatorio {
    QString Classe;
    QString Titulo;
    // Points the report at the station's report printer before the preview;
    // otherwise it keeps the printer its header chose.
    bool ImpressoraRelatorio = true;
    QVariantMap Parametros;  // the report's fields by name
};

// A receipts console's selection as a report can take it: a condition over
// the aliases cr (title), c (customer) and n (note) whose values are
// parameters, never text, and an order of plain columns.
struct TFiltroTitulos {
    QString Condicao;
    QList<QPair<QString, QVariant>> Parametros;
    QString Ordem;
};

class TRelatorios {
public:
    using TVisualizador = std::function<void(const TPedidoRelatorio& Pedido)>;

    TRelatorios() = default;
    TRelatorios(const TRelatorios&) = delete;
    TRelatorios& operator=(const TRelatorios&) = delete;

    // Set by the program at start-up, one per report class.
    void RegistrarRelatorio(const QString& Classe, TVisualizador Visualizador);
    bool RelatorioRegistrado(const QString& Classe) const { return FVisualizadores.contains(Classe); }

    // Tipo 0 analytic, other synthetic; Opcoes bits 1 sellers, 2 brokers, 4
    // current commission, 8 typist (with PercDigitador, a fraction). A company
    // of customer profile 1 gets its own commission layout whatever was chosen.
    void VisualizarComissoes(int Tipo, int Opcoes, TDateTime DataIni, TDateTime DataFin, double PercDigitador);
    // DataFin and Fornecedor Null: no upper bound, every supplier.
    void VisualizarContasPagasPorCategoria(const QVariant& Fornecedor, const QVariant& DataFin, TDateTime DataIni);
    // "Período de dd/mm/yyyy a dd/mm/yyyy"; a Null date reads "___/___/____".
    static QString TextoPeriodo(const QVariant& DataIni, const QVariant& DataFin);
    // The note listings of the period: CFOPs comma-separated (empty: all),
    // TiposDoc 1 notes, 2 receipts, 3 both; a participant of 0 means all.
    void VisualizarNotasEntrada(const QString& CFOPs, const QVariant& DataIni, const QVariant& DataFin, int TiposDoc,
                                int Fornecedor, bool PorDataEntrada, bool Sintetico);
    void VisualizarNotasSaida(const QString& CFOPs, const QVariant& DataIni, const QVariant& DataFin, int TiposDoc,
                              int Cliente, bool PorDataSaida);
    // Condicoes: the product query's conditions over p (products) and i
    // (items), or empty.
    void VisualizarEntradasPorProduto(const QStringList& Condicoes, const QVariant& DataIni, const QVariant& DataFin);
    // Conta: the account or group chosen on the tree; Null is refused.
    void VisualizarMovContas(const QVariant& Conta, TDateTime DataIni, TDateTime DataFin);
    void VisualizarMovContasPorCategoria(const QVariant& Conta, TDateTime DataIni, TDateTime DataFin);
    void VisualizarBalancete(const QVariant& Conta, TDateTime DataIni, TDateTime DataFin);
    void VisualizarSituacaoContas(const QVariant& Grupo);
    void VisualizarFluxoCaixaPorCategoria(int Conta, const QString& NomeConta, TDateTime DataIni, TDateTime DataFin);
    // The console's dates (Null when unchecked) and its selection.
    void VisualizarTitulosPorCliente(const QVariant& DataIni, const QVariant& DataFin, const TFiltroTitulos& Filtro);
    void VisualizarTitulosPorVendedor(const QVariant& DataIni, const QVariant& DataFin, const TFiltroTitulos& Filtro);

    // The instants a period's statements bind: the start of the first day
    // and 23:59:59.999 of the last.
    static TDateTime InicioDoDia(TDateTime Data);
    static TDateTime FimDoDia(TDateTime Data);

private:
    void Visualizar(const TPedidoRelatorio& Pedido) const;
    void VisualizarContas(const QString& Classe, const QString& Titulo, bool Impressora, const QVariant& Conta,
                          TDateTime DataIni, TDateTime DataFin);
    void VisualizarTitulos(const QString& Classe, const QString& Titulo, const QVariant& DataIni,
                           const QVariant& DataFin, const TFiltroTitulos& Filtro);

    QMap<QString, TVisualizador> FVisualizadores;
};

// The process-wide instance, owned by the start-up module (Tdm1).
extern TRelatorios* Relatorios;
