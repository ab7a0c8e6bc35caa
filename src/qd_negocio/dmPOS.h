// Unit dmPOS: the card terminals (table POS) a card payment was taken on,
// each with its name and serial number, the card administrator it belongs
// to (nome_adm, read only) and whether it is out of use.
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TPOS : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TPOS(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TPOS() override;

    // By id; a Null key opens no row.
    bool FindByKey(const QVariant& Key) override;
    // Every terminal by name; both arguments are ignored.
    bool FindAll(const QString& Ordem, int Opcao) override;
    bool CheckExist(const QVariant& Key) override;

    int GetId();
    QString GetNome();
    QString GetSerial();

    // The name of the current company's administrator Codigo; EValidationError
    // "O código informado não pertence a uma administradora de cartão" for any
    // other customer, or another company's.
    static QString NomeAdministradora(int Codigo);
    // EValidationError "Nome inválido" / "Serial inválido" for a blank one.
    static void Validar(const QString& Nome, const QString& Serial);

protected:
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosNewRecord(TDataSet& DataSet);
    void qryDadosBeforePost(TDataSet& DataSet);
};
