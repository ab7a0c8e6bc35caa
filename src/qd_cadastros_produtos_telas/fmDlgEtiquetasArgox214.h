// Unit fmDlgEtiquetasArgox214: "Imprime Etiquetas de Código de Barras (Argox
// OS 214 Plus)", up to ten product codes, each printed as its number of rows
// of three identical price labels on the station's barcode-label printer.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <uPrintingDevice.h>

#include <functional>

class QTableWidget;
class TztButton;

// The label dialogs' buttons: Ok becomes "Imprimir" (the dialog stays open
// and Imprimir runs), Cancela "Fechar", and a "Limpar" of Dialogo's goes
// right after Ok.
TztButton* BotoesImprimirLimparFechar(QWidget& Dialogo, TztButton& Ok, TztButton& Cancela,
                                      std::function<void()> Imprimir, std::function<void()> Limpar);

class TfrmDlgEtiquetasArgox214 : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgEtiquetasArgox214(QWidget* Owner = nullptr);

    static void Exibir();
    // The printer named in the station's settings; a test puts its own device in.
    static std::function<IPrintingDevicePtr(const QString& Impressora)> CriarDispositivo;

    enum { ColItem = 0, ColCodigo = 1, ColQtde = 2, Linhas = 10 };

    // Codes checked first (an unknown one marked "* E R R O *" and nothing
    // printed); then one job per row with a code and a quantity other than 0.
    void btnImprimirClick();
    // Codes and quantities emptied, then every quantity "1".
    void btnLimparClick();
    // F3 in the code column: the product search writes the chosen code.
    void PesquisarProduto();

    QTableWidget* sgdEtiquetas{};
    TztButton* btnLimpar{};

protected:
    void FormKeyDown(Word& Key, TShiftState Shift) override;
};
