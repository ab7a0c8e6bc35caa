// Unit dmConAvanVendasPorHoraModel: the sales per hour of a period: for each
// hour of the day with a sale, the documents issued and their value on each
// weekday, their average over the six business days of a week and their
// total; and a weekday's hours as the chart draws them. Only sale documents
// (note type "01") of a regular status of the company at work count; every
// filter value is bound. Free of widgets.
#pragma once

#include <Currency.h>
#include <DBClient.h>
#include <Provider.h>
#include <uAppCoreValores.h>
#include <ztIBQuery.h>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

class TConAvanVendasPorHoraModel : public QObject {
    Q_OBJECT
public:
    explicit TConAvanVendasPorHoraModel(QObject* Owner = nullptr);
    ~TConAvanVendasPorHoraModel() override;

    // What "Média" divides by, whatever the period.
    static constexpr int DiasUteis = 6;
    // The weekday suffixes of the columns, Sunday (0) first.
    static const QStringList Sufixos;

    IPeriodoPtr Periodo;
    int ClienteID = 0;  // 0: no filter
    // Lists of codes or letters; Null: no filter, an empty list lists nothing.
    QVariant Vendedores, Corretores, Entregadores, Fretes, IndPres, TiposEntrega, TiposPedido;

    void LimparFiltros();
    // An open period end raises "Informe um período válido e tente novamente".
    bool Pesquisar();
    TClientDataSet& GetDados() { return cdsDados; }
    QString SQL() { return qryDados.SQL().Text(); }

    struct TBarra {
        QString Hora;  // "08"
        Currency Valor;
        double Qtde = 0;
    };
    // The weekday's bars (Sufixo "SEG", …) over every hour from the first to
    // the last one with sales, the hours without a row at zero; read from a
    // second cursor, the grid's row stays.
    std::vector<TBarra> BarrasDoDia(const QString& Sufixo);

    static QString ObterNomeCliente(int Codigo);

    TztIBQuery qryDados;
    TDataSetProvider dspDados{qryDados};
    TClientDataSet cdsDados;

private:
    void MontarSQL();
    void cdsDadosAfterOpen(TDataSet& DataSet);
};
