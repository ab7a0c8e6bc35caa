// Unit fmDlgInventarioArquivo: inventories in and out of files.
// "Importação de inventário" creates inventories from a "*.qd" file (all of
// them or none) or, in the background, from a SPED fiscal file; "Exportar
// Inventário" writes one stored inventory as "*.qd", CSV or text.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class TSpeedButton;

class TfrmDlgImportarInventario : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgImportarInventario(QWidget* Owner = nullptr);
    static void Exibir();

    void spdFindArquivoQDClick();
    // Runs the import; the dialog stays open.
    void btnOkClick();
    // OK follows the existence of the named file.
    void HabilitarImportacao();
    void SetOcupado(bool Ocupado);

    QRadioButton* rbQuindora{};
    QRadioButton* rbSPED{};
    QLabel* lblNomeArquivoQD{};
    QLineEdit* edtNomeArquivo{};
    TSpeedButton* spdFindArquivoQD{};
    QLabel* lblAviso{};

private:
    void ImportarSped(const QString& Arquivo);
};

class TfrmDlgExportarInventario : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgExportarInventario(QWidget* Owner = nullptr);
    static void Exibir();

    void spdFindArquivoQDClick();
    // Writes the chosen inventory; the dialog stays open.
    void btnOkClick();

    QComboBox* dlcbInventario{};  // item data: the inventory's id
    QLineEdit* edtPasta{};
    TSpeedButton* spdFindArquivoQD{};
    QCheckBox* chkExportarItemsZerados{};
    QCheckBox* chkExportarProdutosInativos{};
    QListWidget* ckbTiposProduto{};  // item data: the type's code
    QComboBox* cboFormatoArquivo{};
};
