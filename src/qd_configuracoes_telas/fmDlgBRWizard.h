// Unit fmDlgBRWizard: the backup assistant. On the database server it backs
// the database up through the service manager and packs the backup together
// with the program's files into one cabinet in the station's backup folder;
// on any other station it packs only the program's files.
#pragma once

#include "fmWizard.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QTabWidget;
class QRadioButton;

class TfrmDlgBRWizard : public TfrmWizard {
    Q_OBJECT
public:
    enum TPagina { pgTipo, pgCompactacao, pgCaminhos, pgProcesso, pgConcluido };

    explicit TfrmDlgBRWizard(QWidget* Owner = nullptr);

    // Shows the wizard modally; true when a backup ran to its end.
    static bool Executar();

    bool BackupConcluido() const { return FBackupConcluido; }
    // The station is the database server: "servername" empty or "localhost".
    bool EhServidor() const { return FEhServidor; }
    QTabWidget* Paginas() const { return PageControl1; }

    void Avancar() override;
    void Cancelar() override;
    void AoConcluir() override;
    bool EhUltimaPagina() const override;
    // Packs the cabinet; raises on any failure (the cabinet written so far stays).
    void ExecutarBackup();

    QLabel* lblTitulo{};
    QLabel* lblExplicacao{};
    QRadioButton* rbCompleto{};
    QRadioButton* rbBancoDados{};
    QRadioButton* rbArquivosSistema{};
    QRadioButton* rbSuper{};
    QRadioButton* rbNormal{};
    QLineEdit* edtServidor{};
    QLineEdit* edtBancoDados{};
    QLineEdit* edtArquivos{};
    QProgressBar* pbProgresso{};
    QListWidget* lstStatus{};
    QCheckBox* chkMostrarArquivos{};

protected:
    void FormCloseQuery(bool& CanClose) override;

private:
    void CriarComponentes();
    void CopiarBanco(class TArquivoCab& Cab, const QString& Gbk);
    // Gbk, when the backup folder is the program's, stays out of the list.
    void CopiarArquivos(TArquivoCab& Cab, const QString& Gbk);
    void Registrar(const QString& Linha);
    // Asks once whether an unfinished backup may be abandoned.
    bool PodeFechar();

    bool FBackupConcluido = false;
    bool FEhServidor = true;
    bool FSairSemPerguntar = false;
    QString FServidor;
    QString FPastaBackup;
    QList<QWidget*> FDescricoesTipo;
};
