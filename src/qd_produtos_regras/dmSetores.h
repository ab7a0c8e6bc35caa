// Unit dmSetores: the stock sectors of the current company (table
// setores_emp); stock is kept per product and sector.
#pragma once

#include <dmCodDescBizObj.h>

#include <QString>
#include <QVariant>

class TSetores : public TCodDescBizObj {
    Q_OBJECT
public:
    explicit TSetores(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TSetores() override;

    // A sector of the current company only; a Null key opens no row, ready
    // for insertion.
    bool FindByKey(const QVariant& Key) override;
    bool FindAll(const QString& Ordem, int Opcao) override;  // the current company's; Opcao unused
    bool CheckExist(const QVariant& Key) override;
    void SetDescricao(const QString& Texto) override;
    void GetDescricao(QString& Texto) override;

protected:
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosNewRecord(TDataSet& DataSet);
    void qryDadosBeforePost(TDataSet& DataSet);
};
