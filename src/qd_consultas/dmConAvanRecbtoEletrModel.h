// Unit dmConAvanRecbtoEletrModel: the advanced query of the electronic
// receipts (cards, bank slips, deposits, transfers and Pix): the order and
// sale document each pays, its administrator, terminal and brand, the fees,
// what its settled titles brought in and what is still open. The filters come
// as values and reach the statement bound as parameters; the totals of the
// money columns are the model's.
#pragma once

#include <Currency.h>
#include <DBClient.h>
#include <Provider.h>
#include <uAppCoreValores.h>
#include <ztIBQuery.h>

#include <QObject>
#include <QString>
#include <QVariant>

struct TFiltrosRecbtoEletr {
    enum TCampo { cpNumAut, cpNSU };
    IPeriodoPtr Periodo;
    int Campo = cpNumAut;
    QString Procura;              // empty: no filter; without "%" a prefix
    int Administradora = 0;       // 0: no filter
    int Bandeira = 0;             // the brand's codigo; 0: no filter
    QString ChaveAcesso;          // empty: no filter
    QString TipoPedido;           // "V", "P", "S", "R"; with NumPedido
    qint64 NumPedido = 0;         // 0: no filter
    QString NumRomaneio;          // empty: no filter
    QString TipoOperacao;         // "CC", "CD", "BB", "DB", "TB", "PX"; empty: no filter
    QString Status;               // "P", "A", "C"; empty: no filter
    QString TipoParcelamento;     // "L", "A"; empty: no filter
    QVariant NumParcelas;         // Null: no filter
};

class TConAvanRecbtoEletrModel : public QObject {
    Q_OBJECT
public:
    explicit TConAvanRecbtoEletrModel(QObject* Owner = nullptr);
    ~TConAvanRecbtoEletrModel() override;

    // Runs the query of the filters, then totals the result.
    void Consultar(const TFiltrosRecbtoEletr& Filtros);
    TClientDataSet& GetDataSet() { return cdsDados; }
    QString SQL() { return qryDados.SQL().Text(); }

    // The totals as the footers show them ("0,00" while closed).
    QString GetTotalVenda() const { return Texto(FVenda); }
    QString GetTotalTaxaAdm() const { return Texto(FTaxaAdm); }
    QString GetTotalTaxaAntecipacao() const { return Texto(FTaxaAntecip); }
    QString GetTotalLiquido() const { return Texto(FLiquido); }
    QString GetTotalRecebido() const { return Texto(FRecebido); }
    QString GetTotalEmAberto() const { return Texto(FEmAberto); }
    Currency TotalParcelas() const { return FParcelas; }

    TztIBQuery qryDados;
    TDataSetProvider dspDados{qryDados};
    TClientDataSet cdsDados;

private:
    QString Texto(const Currency& Valor) const;
    void cdsDadosAfterOpen(TDataSet& D);
    Currency FVenda, FTaxaAdm, FTaxaAntecip, FLiquido, FParcelas, FRecebido, FEmAberto;
};
