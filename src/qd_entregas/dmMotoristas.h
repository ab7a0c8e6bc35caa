// Unit dmMotoristas: the drivers of the delivery orders (table motoristas);
// a driver's number (codigo) always equals its id.
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TMotoristas : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TMotoristas(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TMotoristas() override;

    // The current company's driver of number Key; Null (or a key that is no
    // number) opens no row, ready for insertion.
    bool FindByKey(const QVariant& Key) override;
    [[noreturn]] bool FindAll(const QString& Ordem, int Opcoes) override;
    [[noreturn]] bool CheckExist(const QVariant& Key) override;

    int GetCodigo();
    QString GetNome();
    void SetEndereco(const QString& Value);
    void SetBairro(const QString& Value);
    void SetCidade(const QString& Value);
    void SetUF(const QString& Value);
    void SetCEP(const QString& Value);
    void SetCodMunicipio(const QString& Value);

private:
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosNewRecord(TDataSet& DataSet);
    void qryDadosBeforePost(TDataSet& DataSet);
};
