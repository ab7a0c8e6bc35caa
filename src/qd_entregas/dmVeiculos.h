// Unit dmVeiculos: the vehicles of the delivery orders (table veiculos): an
// owner (a customer), a type, a fuel and the load in kilograms.
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TVeiculos : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TVeiculos(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TVeiculos() override;

    // The vehicle of id Key (of any company: the fleet is shared); Null opens no row.
    bool FindByKey(const QVariant& Key) override;
    bool FindAll(const QString& Ordem, int Opcoes) override;  // every vehicle
    bool CheckExist(const QVariant& Key) override;

    int GetId();
    QString GetPlaca();
    QString GetDescrVeiculo();
    QString GetModelo();

    // "AAA9999" or "AAA9A99" (the Mercosul plate); the empty text passes.
    static bool PlacaValida(const QString& Placa);
    // "9999" or "9999/9999"; the empty text passes.
    static bool AnoValido(const QString& Ano);
    // "Álcool", "Gasolina", ... as the search shows the fuel code; empty for none.
    static QString NomeCombustivel(const QString& Codigo);

private:
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosNewRecord(TDataSet& DataSet);
    void qryDadosBeforePost(TDataSet& DataSet);
};
