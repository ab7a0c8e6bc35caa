// Unit dmPropRecbtoEletrModel: one electronic receipt (table RECBTO_ELETR)
// with the names of its customer, card administrator, brand and terminal, its
// fees and the value of one instalment, read-only on the shared connection.
#pragma once

#include <DBClient.h>
#include <IBQuery.h>
#include <Provider.h>

#include <QObject>

class TPropRecbtoEletrModel : public QObject {
    Q_OBJECT
public:
    explicit TPropRecbtoEletrModel(QObject* Owner = nullptr);
    ~TPropRecbtoEletrModel() override;

    // The receipt Id (no row when there is none).
    void Abrir(int Id);
    TClientDataSet& GetDados() { return cdsDados; }

    TIBQuery qryDados;
    TDataSetProvider dspDados{qryDados};
    TClientDataSet cdsDados;

private:
    void cdsDadosAfterOpen(TDataSet& DataSet);
};
