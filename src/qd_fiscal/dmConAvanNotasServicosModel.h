// Unit dmConAvanNotasServicosModel: the advanced query of service invoices,
// provided (over the customers) or taken (over the suppliers): the filter
// values, the statement built from them (every typed value bound), the
// result and its totals. Free of widgets, so its conditions run headless.
#pragma once

#include <Currency.h>
#include <DBClient.h>
#include <Provider.h>
#include <uAppCoreValores.h>
#include <ztIBQuery.h>

#include <QObject>
#include <QString>
#include <QVariant>

class TConAvanNotasServicosModel : public QObject {
    Q_OBJECT
public:
    enum TTipo { tnPrestados, tnTomados };
    // The column of the search text ("Tipo de campo...").
    enum { cpNenhum = -1, cpObservacoes, cpCodAtividade, cpDescricao };

    explicit TConAvanNotasServicosModel(TTipo Tipo, QObject* Owner = nullptr);
    ~TConAvanNotasServicosModel() override;

    IPeriodoPtr Periodo;
    bool FiltrarPorPeriodo = false;
    QVariant Participante;  // Null: every participant
    QString Documento;      // blank: every number; digits are compared as stored, eight wide
    QVariant Bairro, Cidade, UF;  // Null: no filter
    int CampoProcura = cpNenhum;
    QString Procura;

    // Builds and runs the statement and then the totals; true with a row.
    bool Pesquisar();
    TClientDataSet& GetDados() { return cdsDados; }
    TTipo Tipo() const { return FTipo; }
    // The statement of the last search.
    QString SQL() { return qryDados.SQL().Text(); }

    // The totals of the last search.
    int Quantidade = 0;
    Currency SomaTotal, SomaBaseISS, SomaISS;

    TztIBQuery qryDados;
    TDataSetProvider dspDados{qryDados};
    TClientDataSet cdsDados;

private:
    void MontarCondicoes();
    void Totalizar();
    void cdsDadosAfterOpen(TDataSet& DataSet);
    TTipo FTipo;
    QVariantMap FValores;
};
