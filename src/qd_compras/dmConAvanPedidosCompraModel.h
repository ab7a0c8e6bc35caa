// Unit dmConAvanPedidosCompraModel: the purchase-order advanced query: the
// filter values, the statement built from them (every value bound) and the
// result. Free of widgets, so its conditions run headless.
#pragma once

#include <DBClient.h>
#include <Provider.h>
#include <uAppCoreValores.h>
#include <ztIBQuery.h>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class TConAvanPedidosCompraModel : public QObject {
    Q_OBJECT
public:
    // Comparators of the number filters.
    enum { cmpIgual, cmpDiferente, cmpVazio, cmpNaoVazio };
    // Date kinds.
    enum { tdEmissao = 0, tdEntrega = 2 };

    explicit TConAvanPedidosCompraModel(QObject* Owner = nullptr);
    ~TConAvanPedidosCompraModel() override;

    IPeriodoPtr Periodo;
    bool FiltrarPorPeriodo = false;
    int TipoData = tdEmissao;
    QString Tipo;
    int CodFornecedor = 0;      // 0: every supplier
    int CodTransportador = 0;  // 0: every carrier
    bool FiltrarPorPedido = false;
    int ComparadorPedido = cmpIgual;
    int NumPedido = 0;
    bool FiltrarPorCotacao = false;
    int ComparadorCotacao = cmpIgual;
    int NumCotacao = 0;
    // The codes ticked in each list; Null: no filter.
    QVariant Status, StatusAtend, TipoFrete;

    // Codes, type, date kind, period, order number and the lists back to no
    // filter; the quotation filter and the switches stay.
    void Limpar();
    // Builds and runs the statement; true with at least one row.
    // EValidationError for a number filter that needs a number and has 0.
    bool Pesquisar();
    TClientDataSet& GetDados() { return cdsDados; }
    // The statement of the last search; its values are cdsDados' parameters.
    QString SQL() { return qryDados.SQL().Text(); }

    // "" for a code of 0 or less; the supplier's razão social; "(NÃO CADASTRADO)".
    static QString NomeFornecedor(int Codigo);
    static QString NomeTransportador(int Codigo) { return NomeFornecedor(Codigo); }

    TztIBQuery qryDados;
    TDataSetProvider dspDados{qryDados};
    TClientDataSet cdsDados;

private:
    void MontarCondicoes();
    void cdsDadosAfterOpen(TDataSet& DataSet);
};
