// Unit fmDlgParamMigracaoDB: "Parâmetros de Migração do Banco de Dados":
// the older database to copy from, the login to open it with, what to bring
// (stock, fiscal documents, receivables, payables) and, during a run, its
// messages. The run goes on a worker thread; its messages reach the grid
// through this window's event queue, and "Cancela" stops it between rows.
#pragma once

#include <DB.h>
#include <DBClient.h>
#include <fmDlgOkCancelHelpApp.h>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QStatusBar;
class TConnection;
class TDBGrid;
class TDatabaseMigrator;
class TztEdit;

class TfrmDlgParamMigracaoDB : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamMigracaoDB(QWidget* Owner = nullptr);
    ~TfrmDlgParamMigracaoDB() override;

    static void Abrir();

    void btnOkClick();
    void btnCancelaClick();

    QLabel* lblLocalBanco{};
    QLineEdit* edtSourceDatabaseName{};
    QLineEdit* edtUsuario{};
    QLineEdit* edtSenha{};
    QLabel* lblDataInicialPedidos{};
    TztEdit* edtDataInicialPedidos{};
    QCheckBox* chkImportarEstoque{};
    QCheckBox* chkDocsFiscais{};
    QCheckBox* chkMigrarContasAReceber{};
    QCheckBox* chkMigrarContasAPagar{};
    QLabel* lblErros{};
    TDBGrid* DBGrid1{};
    QLabel* lblTempoGastoUltOp{};
    QStatusBar* StatusBar1{};
    TClientDataSet cdsInformacoes;
    TDataSource dsInformacoes;
    TDatabaseMigrator* Migrador{};

protected:
    void FormCreate() override;
    void closeEvent(QCloseEvent* Evento) override;

private:
    void MigradorMensagem(TDatabaseMigrator& Sender, const QString& Texto);
    void MigradorErro(TDatabaseMigrator& Sender, const QString& Texto);
    void Acrescentar(const QString& Texto);
    void MostrarMensagem(const QString& Texto, qint64 TempoPasso);
    void Executar();
    void Ocupado(bool Sim);
};
