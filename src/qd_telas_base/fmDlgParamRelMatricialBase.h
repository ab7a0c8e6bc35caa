// Unit fmDlgParamRelMatricialBase: the dialog of the text-mode (dot-matrix)
// reports: the page range and preview or print. The descendant produces the
// report; the dialog stays open after it ran.
#pragma once

#include "fmDlgOkCancelHelpApp.h"

#include <QByteArray>

class QGroupBox;
class QLabel;
class QRadioButton;
class TztEdit;

namespace fmDlgParamRelMatricialBase_impl {
class TUpDown;
}

class TfrmDlgParamRelMatricialBase : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelMatricialBase(QWidget* Owner = nullptr);

protected:
    // Builds the report and previews it, or prints it when Imprimir; the page
    // range is in edtPag_Ini and edtPag_Fin.
    virtual void GerarRelatorio(bool Imprimir) = 0;
    // What the descendants do with the text they made: "Não há dados a
    // imprimir" when it is empty, else a temporary file sent raw to the
    // report printer or shown in the viewer (right edge 137), then removed.
    void EmitirTexto(const QByteArray& Texto, bool Imprimir);
    void btnOkClick();
    void radIntervaloClick();

    QGroupBox* grpIntervalo{};
    QRadioButton* radTudo{};
    QRadioButton* radPaginas{};
    TztEdit* edtPag_Ini{};
    fmDlgParamRelMatricialBase_impl::TUpDown* udPag_Ini{};
    QLabel* lblA{};
    TztEdit* edtPag_Fin{};
    fmDlgParamRelMatricialBase_impl::TUpDown* udPag_Fin{};
    QGroupBox* grpDirecionamento{};
    QRadioButton* radVisualizar{};
    QRadioButton* radImprimir{};
};
