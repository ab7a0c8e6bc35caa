// Unit dmANP: the ANP codes of fuels and lubricants (table anp), which a note
// item names in cod_anp and describes in desc_anp. Rows are keyed by ID and
// found by their ANP code.
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TANP : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TANP(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TANP() override;

    // By ANP code; a Null key opens no row. A code that is not a number
    // (the column is an integer) finds nothing.
    bool FindByKey(const QVariant& Codigo) override;
    // Every row in the order list Ordem; true when there is one.
    bool FindAll(const QString& Ordem, int Opcoes) override;
    bool CheckExist(const QVariant& Codigo) override;
    QString GetDescricao();

private:
    // The code as the column takes it; Null for anything but digits.
    static QVariant CodigoNumerico(const QVariant& Codigo);
};
