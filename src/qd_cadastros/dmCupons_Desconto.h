// Unit dmCupons_Desconto: discount coupons granted to customers (table
// cupons_desconto), worth a percentage or an amount until their due date.
// This program issues and maintains them; nothing here redeems one.
#pragma once

#include <dmDataSetBizObj.h>

#include <Currency.h>
#include <SysUtils.h>

#include <QString>
#include <QVariant>

class TCupons_Desconto : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TCupons_Desconto(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TCupons_Desconto() override;

    // By the coupon's code; a key that names none opens no row.
    bool FindByKey(const QVariant& Key) override;
    bool FindAll(const QString& Ordem, int Opcao) override;  // Opcao unused
    bool CheckExist(const QVariant& Key) override;

    int GetCodCliente();
    ::Currency GetVrPedido();
    TDateTime GetDataVencto();
    void SetCodigo(const QString& Codigo);

    // A new coupon's code: 32 hexadecimal digits from its customer, order
    // value, the moment and due date, and a random part, so that it can be
    // neither worked out from the coupon's data nor repeated.
    QString GerarCodigo();

protected:
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosNewRecord(TDataSet& DataSet);
    void qryDadosBeforePost(TDataSet& DataSet);
    void qryDadosVR_CUPOMValidate(TField& Sender);
};
