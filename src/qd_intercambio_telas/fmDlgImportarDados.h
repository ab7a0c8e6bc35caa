// Unit fmDlgImportarDados: "Importação de Dados": checks a "*.qd" file and,
// when it is clean, writes the insert statements of its header records to
// "quindora.sql" beside it and shows them; when not, shows its error file.
// The file can also be opened in the import-file viewer.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class QLabel;
class QLineEdit;
class QTabWidget;
class TSpeedButton;
class TztButton;

class TfrmDlgImportarDados : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgImportarDados(QWidget* Owner = nullptr);

    // Shows the dialog modally and frees it.
    static void Exibir();

    // "...": the file chooser, from the program's folder.
    void spdFindArquivoQDClick();
    void btnVerArquivoClick();
    // Runs the check and the script; the dialog stays open.
    void btnOkClick();
    // btnVerArquivo follows the existence of the named file.
    void HabilitarVisualizacao();
    // Where the script of Arquivo goes: "quindora.sql" in its folder.
    static QString ArquivoScript(const QString& Arquivo);

    QTabWidget* pgcImportacao{};
    QLabel* lblNomeArquivoQD{};
    QLineEdit* edtNomeArquivo{};
    TSpeedButton* spdFindArquivoQD{};
    TztButton* btnVerArquivo{};
};
