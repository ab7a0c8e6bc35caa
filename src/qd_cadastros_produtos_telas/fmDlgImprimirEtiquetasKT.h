// Unit fmDlgImprimirEtiquetasKT: "Imprimir de Etiquetas", shelf labels of five
// text lines on the dot-matrix printer: the user lists products (by reference
// or code, as the company identifies them) with a number of labels each, and
// prints them. Opened from the product query, not modal, one window at a time.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <uEtiquetasPrateleira.h>

#include <QPointer>

class QTableWidget;
class TztEdit;

class TfrmDlgImprimirEtiquetasKT : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgImprimirEtiquetasKT(QWidget* Owner = nullptr);

    // Shows the window, created on the first call and kept while it lives.
    static TfrmDlgImprimirEtiquetasKT* Exibir();
    static QPointer<TfrmDlgImprimirEtiquetasKT> Instancia;

    // Leaving the key: an unknown product is told ("Produto não cadastrado!")
    // and the focus goes on to the quantity.
    void edtReferenciaExit();
    // Leaving the quantity: the list takes it (0 removes the row), both edits
    // are emptied and the key gets the focus.
    void edtQtdeExit();
    // F3: the product search fills the key.
    void PesquisarProduto();
    void btnImprimirClick();

    const TListaEtiquetasPrateleira& Lista() const { return FLista; }

    QTableWidget* dbgReferencias{};
    TztEdit* edtReferencia{};
    TztEdit* edtQtde{};

protected:
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void MostrarLista();
    TListaEtiquetasPrateleira FLista;
};
