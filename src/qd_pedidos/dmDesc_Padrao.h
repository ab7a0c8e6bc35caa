// Unit dmDesc_Padrao: the standard texts (table hist_padrao) kept per
// category: "NF" observations of fiscal notes, "CP" of expenses, "CT"
// descriptions of account movements.
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TDesc_Padrao : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TDesc_Padrao(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());

    void LocalizarPorCategoria(const QString& Categoria);
    QString GetDescricao();
    bool FindByKey(const QVariant& Id) override;
    bool FindAll(const QString& Ordem, int Opcao) override;
    bool CheckExist(const QVariant& Id) override;
};
