// Unit fmDlgParamRelInventarioQuantitativo: the choices of the "Listagem do
// Inventário Quantitativo"; each Ok previews the listing and the dialog
// stays open.
#pragma once

#include "repListagemInventarioQuantitativo.h"

#include <fmDlgOkCancelHelpApp.h>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

class TfrmDlgParamRelInventarioQuantitativo : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelInventarioQuantitativo(QWidget* Owner = nullptr);

    static void Executar();
    // What the ticks and texts ask of the listing.
    TqrListagemInventarioQuantitativo::TParametros Parametros() const;

    QList<QRadioButton*> rgOrdem;  // "Código", "Descrição", "Referencia", "Localização"
    QListWidget* clbTipo{};
    QCheckBox* chkAFaturar{};
    QCheckBox* chkInativos{};
    QCheckBox* chkLocal{};
    QLineEdit* edtLocal{};
    QCheckBox* chkDescricao{};
    QLineEdit* edtDescricao{};
    QCheckBox* chkApenasEstoque{};
    QCheckBox* chkApenasReservas{};
    QCheckBox* chkDetalhesReservas{};
    QCheckBox* chkAgrupar{};
    QListWidget* clbGrupos{};

protected:
    void btnOkClick();

private:
    void CriarComponentes();
};
