// Unit dmMecanicos: the mechanics to whom service and parts sales are attributed.
#pragma once

#include <dmPessoas.h>

#include <QString>
#include <QVariant>

class TMecanicos : public TPessoas {
    Q_OBJECT
public:
    explicit TMecanicos(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TMecanicos() override;

    bool FindByKey(const QVariant& Key) override;
    // Opcoes: bit 1 kind 'M', bit 2 kind 'A'; -1 and 3 no kind filter.
    bool FindAll(const QString& Ordem, int Opcoes) override;
    bool CheckExist(const QVariant& Key) override;
    QVariant GetCodigo() override;
    QString GetNome() override;
    void SetCodigo(const QVariant& Value) override;
    void SetNome(const QString& Value) override;

protected:
    void DataModuleCreate();
    void qryDadosNewRecord(TDataSet& DataSet);
    void qryDadosBeforePost(TDataSet& DataSet);
};
