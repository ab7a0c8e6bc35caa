// Unit dmPaises: the countries (table paises) addresses name by their BACEN
// code ("1058" Brasil).
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TPaises : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TPaises(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TPaises() override;

    // A Null key opens no row.
    bool FindByKey(const QVariant& Key) override;
    // Every country in the order list Ordem (empty: by name); Opcoes is not used.
    bool FindAll(const QString& Ordem, int Opcoes) override;
    bool CheckExist(const QVariant& Key) override;

    // Nome is cleared first; false for an unknown code.
    static bool ObterNome(const QString& Codigo, QString& Nome);
    // A country of this name.
    static bool ExisteNome(const QString& Nome);

protected:
    void qryDadosAfterOpen(TDataSet& DataSet);
};
