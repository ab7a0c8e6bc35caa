// Unit fmWizardNotificacoes: the modeless assistant that configures one
// notification of the logged-on user (which check, when it fires, how the
// user is told) as a row of usuarios_cfg_notif, which the tasks manager
// schedules when it next starts.
#pragma once

#include "fmWizard.h"

#include <DB.h>
#include <DBClient.h>

#include <QString>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class TDBGrid;

class TfrmWizardNotificacoes : public TfrmWizard {
    Q_OBJECT
public:
    enum TDisparador { tdDiariamente, tdSemanalmente, tdUmaVez, tdAoEntrarNoSistema };

    explicit TfrmWizardNotificacoes(QWidget* Owner = nullptr);
    ~TfrmWizardNotificacoes() override;

    // The main window's way of opening it: a new application-owned wizard, shown modeless.
    static TfrmWizardNotificacoes* Exibir();

    void DestacarPasso(int Passo);
    void MudarPagina(bool Avancando, int PaginaAtual, int& NovaPagina);
    void AdicionarNotificacao(const QString& Codigo, const QString& Descricao);
    void ExibirPassoTipoDisparador(bool Exibir);
    void MontarConfiguracao(QString& Texto);
    void MontarResumo();
    void AoConcluir() override;
    void Concluir() override;  // the wizard stays open for the next notification

    // Handlers.
    void cboFiltroTipoNotifChange();
    void rgTipoDisparadorClick();
    void mnuMarcarTodosClick();
    void mnuDesmarcarTodosClick();
    void Inverter1Click();
    void mnuSelecionarSegSexClick();

    int TipoDisparador() const;
    void SetTipoDisparador(int Indice);  // the user's choice, with its click
    int PaginaAtual() const;

    TClientDataSet cdsNotificacoes{this};
    TDataSource dsNotificacoes{this};
    QComboBox* cboFiltroTipoNotif{};
    TDBGrid* grdNotificacoes{};
    QRadioButton* rgTipoDisparador[4]{};
    QStackedWidget* pgcDisparador{};
    QSpinBox* edtFrequenciaDiariamente{};
    QDateTimeEdit* edtDataHoraDiariamente{};
    QListWidget* ckbDiasSemana{};
    QDateTimeEdit* edtDataHoraSemanalmente{};
    QDateTimeEdit* edtDataHoraUmaVez{};
    QCheckBox* chkNotificarPorEmail{};
    QCheckBox* chkNotificarNoSistema{};
    QLineEdit* edtNotificacao{};
    QLineEdit* edtDisparador{};
    QLineEdit* edtAcao{};
    QLabel* lblPasso1Notificacao{};
    QLabel* lblPasso2Disparador{};
    QLabel* lblPasso3TipoDisparador{};
    QLabel* lblPasso4Acao{};
    QLabel* lblPasso5Concluir{};

protected:
    void FormCreate() override;

private:
    void CriarComponentes();
    void VoltarAoInicio();
    QLabel* Passo(int Indice) const;
    QString FFiltro;  // code prefix; empty: every row
};
