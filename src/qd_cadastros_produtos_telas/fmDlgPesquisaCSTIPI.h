// Unit fmDlgPesquisaCSTIPI: the chooser of the IPI tax situation, over the
// full list or only the entry or exit situations.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <QString>

class QLabel;
class QListWidget;

class TfrmDlgPesquisaCSTIPI : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaCSTIPI(QWidget* Owner = nullptr);

    // On OK, CST is the chosen situation's two digits; on Cancel it is left
    // as it was.
    static bool Selecionar(QString& CST);
    // The same over the entry situations (Tipo 0) or the exit ones (Tipo 1).
    static bool SelecionarPorTipo(QString& CST, quint8 Tipo);

    void ListarPorTipo(quint8 Tipo);
    QString CSTEscolhido() const;

    QLabel* lblCST{};
    QListWidget* lstCST{};
};
