// Unit dmConAvanPedidosModel: what the sales-order and the service-order
// advanced queries share: the statement over the company's orders (pedidos)
// and its result, the period, customer, type, status and invoicing filters,
// the search and the customer's name. Each query adds its columns, joins and
// filters. Free of widgets.
#pragma once

#include <DBClient.h>
#include <Provider.h>
#include <uAppCoreValores.h>
#include <ztIBQuery.h>

#include <QObject>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <utility>

class TConAvanPedidosModel : public QObject {
    Q_OBJECT
public:
    ~TConAvanPedidosModel() override;

    IPeriodoPtr Periodo;  // none: no period
    int TipoData = 0;     // each query's date kinds, 0 the emission
    int ClienteID = 0, Numero = 0;  // 0 or less: no filter
    QVariant Tipos, Status;         // the codes ticked; Null: no filter
    // Invoiced goods and invoiced services: "T" is invoiced, anything else
    // (also nothing) is not.
    int Faturado = 0;  // uConsultasPedidos::TFaturado
    int FaturadoServicos = 0;

    // Every filter back to no filter.
    virtual void LimparFiltros();
    // Builds and runs the statement; true with at least one row. An open end
    // of the period raises "Informe um período válido e tente novamente".
    bool Pesquisar();
    TClientDataSet& GetDados() { return cdsDados; }
    // The statement of the last search; its values are cdsDados' parameters.
    QString SQL() { return qryDados.SQL().Text(); }

    // "" for a code of 0 or less, the name, or "(NÃO CADASTRADO)".
    static QString ObterNomeCliente(int Codigo);

    TztIBQuery qryDados;
    TDataSetProvider dspDados{qryDados};
    TClientDataSet cdsDados;

protected:
    TConAvanPedidosModel(QObject* Owner, const QString& Nome, const QString& Campos, const char* Tabelas);

    // The query's conditions after the company's, the period's and the
    // types' (AdicionarCondicao, Parametros).
    virtual void MontarCondicoes() = 0;
    // The column the period filters, of TipoData.
    virtual QString ColunaData() const = 0;
    // The result's display masks, with the customer's document shown as CPF
    // or CNPJ.
    virtual void FormatarResultado(TDataSet& Dados) = 0;
    void FormatarDocumentoCliente(TDataSet& Dados);

    // An empty condition is none.
    void AdicionarCondicao(const QString& Condicao);
    TParams& Parametros() { return cdsDados.Params(); }
    // Each code above 0 filters its column, bound as codigo1, codigo2, … by
    // its place in the list (a code of 0 keeps its number).
    void CondicoesCodigos(std::initializer_list<std::pair<int, const char*>> Codigos);
    // Faturado on p.lfaturado, then FaturadoServicos on p.lfaturado_servicos.
    void CondicoesFaturado();
};
