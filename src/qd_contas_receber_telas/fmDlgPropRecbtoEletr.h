// Unit fmDlgPropRecbtoEletr: the read-only properties of the electronic
// receipt that paid a receivable title (card, boleto, deposit, transfer or
// Pix taken at the point of sale).
#pragma once

#include "dmPropRecbtoEletrModel.h"

#include <fmDlgOkCancelHelp.h>

#include <QList>

class TDBEdit;

class TfrmDlgPropRecbtoEletr : public TfrmDlgOkCancelHelp {
    Q_OBJECT
public:
    explicit TfrmDlgPropRecbtoEletr(QWidget* Owner = nullptr);
    ~TfrmDlgPropRecbtoEletr() override;

    // Shows receipt Id modally and frees the dialog.
    static void Executar(int Id);
    void Abrir(int Id);

    TPropRecbtoEletrModel Model;
    TDataSource dsDados;
    QList<TDBEdit*> Campos;  // in screen order

private:
    void CriarComponentes();
};
