// Unit fmDlgPropItemNota: "Propriedades do Item", how the cost of one stored
// note item is built (dmPropItemNotaModel), in read-only boxes: the product,
// the quantity in the note's and the product's units, and each cost element
// with its total and its value per single unit, down to the operation value.
#pragma once

#include "dmPropItemNotaModel.h"

#include <DB.h>
#include <fmDlgOkCancelHelpApp.h>

#include <QString>

class QGridLayout;
class QScrollArea;
class TDBEdit;

class TfrmDlgPropItemNota : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgPropItemNota(QWidget* Owner = nullptr);
    ~TfrmDlgPropItemNota() override;

    // Opens the dialog modally on the item; an unknown id shows it empty.
    static void Exibir(int ItemId);

    TPropItemNotaModel& Model() { return FModel; }
    // The box of a column of the model (nullptr when it has none).
    TDBEdit* Caixa(const QString& Coluna) const;

    QScrollArea* sbDados{};
    TDataSource DSDados;

private:
    TDBEdit* NovaCaixa(QGridLayout* Grade, const char* Coluna, int Linha, int Coluna0, int Largura = 1);

    TPropItemNotaModel FModel;
};
