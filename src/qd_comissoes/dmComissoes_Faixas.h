// Unit dmComissoes_Faixas: the commission bands of sellers ('V') or brokers
// ('C'): the percentage earned for a payment form and a discount range. The
// term range is kept but takes no part in the match.
#pragma once

#include <DBClient.h>
#include <dmConnection.h>

#include <QObject>
#include <QString>

class TComissoes_Faixas : public QObject {
    Q_OBJECT
public:
    explicit TComissoes_Faixas(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());

    // The bands of TipoParticipante in discount order (then term); true when
    // there is one. A band without term reads term 0.
    bool Carregar(const QString& TipoParticipante);
    double GetDescIni();
    double GetDescFin();
    double GetPercComissao();
    QString GetFormaPgto();
    // The first band of FormaPgto whose discount range holds Desconto (both
    // ends included, within 0,0001); 0 when none does. The band found stays
    // current.
    double PercentualPorFaixa(const QString& FormaPgto, double Desconto);

    static double PercentualVendedor(const QString& FormaPgto, double Desconto);
    static double PercentualCorretor(const QString& FormaPgto, double Desconto);

    TClientDataSet cdsDados;

private:
    static double Percentual(const QString& Tipo, const QString& FormaPgto, double Desconto);
    TDBContext FCtx;
};
