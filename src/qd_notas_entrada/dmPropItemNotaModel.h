// Unit dmPropItemNotaModel: how the cost of one stored note item is built:
// the goods value, every tax and expense added or credited, each also per
// single unit of the product, and the resulting operation value. The screens
// that list note items open its dialog (fmDlgPropItemNota) with the item's id.
#pragma once

#include <DBClient.h>
#include <IBQuery.h>
#include <Provider.h>

#include <QObject>
#include <QString>

class TPropItemNotaModel : public QObject {
    Q_OBJECT
public:
    explicit TPropItemNotaModel(QObject* Owner = nullptr);
    ~TPropItemNotaModel() override;

    // Reopens on the item; an id that matches no item gives no row.
    void Abrir(int ItemId);
    TClientDataSet& GetDados() { return cdsDados; }

    // The statement: one row for :id. A quantity of 0 gives no unit values
    // (null) rather than a division error.
    static QString MontarSQL();

    TIBQuery qryDados;
    TDataSetProvider dspDados{qryDados};
    TClientDataSet cdsDados;

private:
    void cdsDadosAfterOpen(TDataSet& D);
};
