// Unit fmDlgSelecionarPasta: "Selecionar Pasta": the folder the XML files of
// the selected notes go to, chosen by drive and folder list, with the switch
// that writes a cancelled note as its stored answer for the Fortes package.
#pragma once

#include <fmDlgOkCancelHelp.h>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;

class TfrmDlgSelecionarPasta : public TfrmDlgOkCancelHelp {
    Q_OBJECT
public:
    explicit TfrmDlgSelecionarPasta(QWidget* Owner = nullptr);

    // Modal, starting on Pasta; true on OK with the folder and the switch.
    static bool Selecionar(QString& Pasta, bool& ExportarParaFortes);

    QString Pasta() const { return FPasta; }
    // Lists the sub-folders of Valor (names in upper case, ".." first when
    // it has a parent) and selects its drive.
    void SetPasta(const QString& Valor);
    void lstPastasDblClick(QListWidgetItem* Item);
    void cboDrivesChange(int Indice);

    QComboBox* cboDrives{};
    QLabel* lblPasta{};
    QListWidget* lstPastas{};
    QCheckBox* chkExportarFortes{};

private:
    QString FPasta;
};
