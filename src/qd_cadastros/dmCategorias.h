// Unit dmCategorias: the financial categories that classify receivable and
// payable titles, expenses and fixed entries for the financial reports and
// the income statement (table categoria).
#pragma once

#include <dmCodDescBizObj.h>

#include <QString>
#include <QVariant>

class TCategorias : public TCodDescBizObj {
    Q_OBJECT
public:
    explicit TCategorias(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TCategorias() override;

    // Any company's category; a Null or empty key opens no row, ready for insertion.
    bool FindByKey(const QVariant& Key) override;
    // The current company's categories in the order list Filtro; Opcao is not used.
    bool FindAll(const QString& Filtro, int Opcao) override;
    bool CheckExist(const QVariant& Key) override;  // any company

    // Descricao is cleared first; false when no category has the code.
    static bool ObterDescricao(int Codigo, QString& Descricao);

    int GetContaID();
    void SetContaID(int Valor);

protected:
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosNewRecord(TDataSet& DataSet);
    void qryDadosBeforePost(TDataSet& DataSet);
};
