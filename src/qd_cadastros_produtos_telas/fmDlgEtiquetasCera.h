// Unit fmDlgEtiquetasCera: "Imprime Etiquetas de Código de Barras (Cêra)",
// barcode labels three across on a PPLB printer on the parallel port: the
// references of the three labels of each row and how many times the row
// prints. The commands sent are shown in the memo.
#pragma once

#include <fmDlgGeneric.h>

#include <functional>
#include <memory>

class QComboBox;
class QPlainTextEdit;
class QTableWidget;
class TProdutos;
class TztButton;
class TztEdit;

class TfrmDlgEtiquetasCera : public TfrmDlgGeneric {
    Q_OBJECT
public:
    explicit TfrmDlgEtiquetasCera(QWidget* Owner = nullptr);
    ~TfrmDlgEtiquetasCera() override;

    // An independent window that frees itself when closed.
    static TfrmDlgEtiquetasCera* Abrir();
    // The port's writer: each line as it goes, CR LF after it; a test keeps them.
    static std::function<void(const QStringList& Linhas)> EnviarPorta;

    enum { ColLinha = 0, ColEtiq1 = 1, ColEtiq3 = 3, ColQtde = 4, Linhas = 10 };

    // References checked (unknown ones marked "* E R R O *", nothing sent),
    // then the commands built into the memo and sent to "LPT1".
    void btnImprimirClick();
    // References and quantities emptied.
    void btnLimparClick();

    QTableWidget* StringGrid1{};
    TztEdit* edtFantasia{};
    QComboBox* cboTipoBarra{};
    QComboBox* cboTamDescricao{};
    QComboBox* cboTamBarra{};
    QPlainTextEdit* Memo1{};
    TztButton* btnImprimir{};
    TztButton* btnLimpar{};
    TztButton* btnFechar{};

private:
    std::unique_ptr<TProdutos> FProdutos;
};
