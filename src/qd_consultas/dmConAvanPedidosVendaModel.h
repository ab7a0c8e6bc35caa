// Unit dmConAvanPedidosVendaModel: the sales-order advanced query: the filter
// values the screen hands over, the statement over the company's orders with
// their customer, payment, salespeople and deliveries (every value bound), the
// result and the names of the filter codes. Free of widgets, so its conditions
// run headless.
#pragma once

#include <DBClient.h>
#include <Provider.h>
#include <uAppCoreValores.h>
#include <ztIBQuery.h>

#include <QObject>
#include <QString>
#include <QVariant>

class TConAvanPedidosVendaModel : public QObject {
    Q_OBJECT
public:
    // Date kinds.
    enum { tdEmissao = 0, tdConclusao = 1 };

    explicit TConAvanPedidosVendaModel(QObject* Owner = nullptr);
    ~TConAvanPedidosVendaModel() override;

    IPeriodoPtr Periodo;  // none: no period
    int TipoData = tdEmissao;
    // Codes; 0 or less: no filter.
    int ClienteID = 0, TranspID = 0, VendedorID = 0, CorretorID = 0, Numero = 0, EntregadorID = 0;
    // The codes ticked in each list; Null: no filter, an empty list: nothing;
    // the code "" keeps the orders where the column was left empty.
    QVariant Tipos, Status, TiposFrete, IndPres, IndIntermed, TiposEntrega;
    // Invoiced goods and invoiced services: "T" is invoiced, anything else
    // (also nothing) is not.
    int Faturado = 0;  // uConsultasPedidos::TFaturado
    int FaturadoServicos = 0;

    // Every filter back to no filter.
    void LimparFiltros();
    // Builds and runs the statement; true with at least one row. An open end
    // of the period raises "Informe um período válido e tente novamente".
    bool Pesquisar();
    TClientDataSet& GetDados() { return cdsDados; }
    // The statement of the last search; its values are cdsDados' parameters.
    QString SQL() { return qryDados.SQL().Text(); }

    // "" for a code of 0 or less, the name, or "(NÃO CADASTRADO)".
    static QString ObterNomeCliente(int Codigo);
    static QString ObterNomeTransportador(int Codigo);
    static QString ObterNomeVendedor(int Codigo);
    static QString ObterNomeCorretor(int Codigo) { return ObterNomeVendedor(Codigo); }
    static QString ObterNomeEntregador(int Codigo);

    TztIBQuery qryDados;
    TDataSetProvider dspDados{qryDados};
    TClientDataSet cdsDados;

private:
    void MontarCondicoes();
    void cdsDadosAfterOpen(TDataSet& DataSet);
};
