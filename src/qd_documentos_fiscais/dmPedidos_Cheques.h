// Unit dmPedidos_Cheques: the cheques a sales order was paid with (table
// pedidos_cheques). Each change is written at once, in the object's
// transaction; the caller commits.
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TPedidos_Cheques : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TPedidos_Cheques(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TPedidos_Cheques() override;

    // Not provided (EOperacaoInvalida): open the cheques through a look-up.
    bool FindByKey(const QVariant& Key) override;
    bool CheckExist(const QVariant& Key) override;
    // The current company's cheques; both arguments are ignored.
    bool FindAll(const QString& Ordem, int Opcao) override;

    // A Null ID opens every cheque of the order.
    virtual bool FindByPedido(int PedidoID, const QVariant& ID);
    // Leaves the cheques dataset where it was.
    virtual bool ExisteCheque(int ID);

protected:
    void qryDadosAfterOpen(TDataSet& DataSet);
};
