// Unit dmVeiculos_Tipos: the vehicle types (table veiculos_tipos).
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TVeiculos_Tipos : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TVeiculos_Tipos(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TVeiculos_Tipos() override;

    bool FindByKey(const QVariant& Key) override;
    bool FindAll(const QString& Ordem, int Opcoes) override;
    bool CheckExist(const QVariant& Key) override;

    int GetId();
    QString GetDescricao();
    void SetFabricanteId(const QVariant& Valor);

private:
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosBeforePost(TDataSet& DataSet);
};
