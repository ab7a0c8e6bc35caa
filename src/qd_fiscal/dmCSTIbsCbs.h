// Unit dmCSTIbsCbs: the situation codes (CST) of the tax reform's IBS and CBS,
// three characters typed by the user, with a description and a purpose. They
// live in the table the note and NCM screens already list (tbl_cst_ibs_cbs),
// so a code kept here is offered there at once.
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TCSTIbsCbs : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TCSTIbsCbs(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TCSTIbsCbs() override;

    // By code; Null (or -1) opens an empty set for insertion.
    bool FindByKey(const QVariant& Key) override;
    bool FindAll(const QString& Ordem, int Opcao) override;
    bool CheckExist(const QVariant& Key) override;

protected:
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosBeforePost(TDataSet& DataSet);
};
