// Unit fmDlgPesquisaCST_PIS_COFINS: the chooser of the PIS or COFINS tax
// situation, listed from table cst_pis_cofins.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <QString>

class QLabel;
class QListWidget;

class TfrmDlgPesquisaCST_PIS_COFINS : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaCST_PIS_COFINS(QWidget* Owner = nullptr);

    // On OK with a line chosen, CST is its two characters. Cancel, or OK on
    // an empty table (nothing to choose), returns false and leaves CST alone.
    static bool Selecionar(QString& CST);

    QString CSTEscolhido() const;

    QLabel* lblCST{};
    QListWidget* lstCST{};
};
