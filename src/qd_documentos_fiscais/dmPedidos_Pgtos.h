// Unit dmPedidos_Pgtos: the payments of a sales order by payment form (table
// pedidos_pgtos), with their card and electronic-payment data. Each change is
// written at once with its record digest, in the object's transaction; the
// caller commits.
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TPedidos_Pgtos : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TPedidos_Pgtos(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TPedidos_Pgtos() override;

    // Not provided (EOperacaoInvalida): open the payments through a look-up.
    bool FindByKey(const QVariant& Key) override;
    bool CheckExist(const QVariant& Key) override;  // any company
    // The current company's payments; both arguments are ignored.
    bool FindAll(const QString& Ordem, int Opcao) override;

    // A Null PgtoID opens every payment of the order.
    bool FindByPedido(int PedidoID, const QVariant& PgtoID);

    QString GetPgtoID();
    Currency GetValor();
    QVariant GetCreditoLancID();

    // The record digest of the pedidos_pgtos row DataSet stands on (or is writing).
    static QString CalcularHash(TDataSet& DataSet);
    QString CalcularMD5();

protected:
    void qryDadosAfterOpen(TDataSet& DataSet);
    void ExigirPedidoDaEmpresa(TDataSet& DataSet, TUpdateKind UpdateKind);
    void qryDadosUpdateRecord(TDataSet& DataSet, TUpdateKind UpdateKind, TIBUpdateAction& UpdateAction);
};
