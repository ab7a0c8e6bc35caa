// Unit dmPOS: the card terminals (table POS) a card payment was taken on,
// each with its name and serial number.
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TPOS : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TPOS(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());

    // By id; a Null key opens no row.
    bool FindByKey(const QVariant& Key) override;
    // Every terminal by name; both arguments are ignored.
    bool FindAll(const QString& Ordem, int Opcao) override;
    bool CheckExist(const QVariant& Key) override;

    int GetId();
    QString GetNome();
    QString GetSerial();
};
