// Unit dmEntregadores: the registry of delivery persons (table entregadores).
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TEntregadores : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TEntregadores(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TEntregadores() override;

    // A Null or empty key opens no row, ready for insertion.
    bool FindByKey(const QVariant& Key) override;
    // The current company's rows in the order list Ordem; Opcoes is not used.
    bool FindAll(const QString& Ordem, int Opcoes) override;
    bool CheckExist(const QVariant& Key) override;

    int GetCodigo();
    QString GetNome();
    QString GetCEP();
    void SetEndereco(const QString& Value);
    void SetBairro(const QString& Value);
    void SetCidade(const QString& Value);
    void SetUF(const QString& Value);
    void SetCEP(const QString& Value);
    void SetCodMunicipio(const QString& Value);

    // Both outputs cleared first; false when no delivery person has Codigo.
    static bool ObterNomeApelido(int Codigo, QString& Nome, QString& Apelido);

protected:
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosNewRecord(TDataSet& DataSet);
    void qryDadosBeforePost(TDataSet& DataSet);
};
