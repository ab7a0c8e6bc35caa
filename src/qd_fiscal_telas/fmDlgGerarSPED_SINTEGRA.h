// Unit fmDlgGerarSPED_SINTEGRA: "Exportador de SPED, Sintegra e Inventário":
// the period, the folder and the kinds of documents of one EFD ICMS/IPI file
// of the current company. OK runs the generator and stays open for another
// run; the texts of the last run are kept for "Msg.log" and written beside
// the file as "sped.qdlog", a failure's message included.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <QElapsedTimer>
#include <QStringList>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class TfmePeriodo;
class TztButton;
class TztCheckBox;
class TztEdit;

class TfrmDlgGerarSPED_SINTEGRA : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgGerarSPED_SINTEGRA(QWidget* Owner = nullptr);
    ~TfrmDlgGerarSPED_SINTEGRA() override;
    static void Abrir();
    // Shows the run's log ("sped.qdlog"); unset, the desktop opens it. The hub
    // sets the import-file viewer, which lives in a library above this one.
    static inline std::function<void(const QString& Arquivo)> VisualizarLog;

    void btnOkClick();
    void btnAjudaClick();
    void btnPastaClick();
    void chkCuponsFiscalEletronicosClick();
    void RegistrarMensagem(const QString& Mensagem);
    // A step of the run: always logged, shown at most every tenth of a
    // second. A whole database tells tens of thousands of steps, and
    // repainting each one on a display costs more than the run itself.
    void Progresso(const QString& Mensagem);
    const QStringList& Log() const { return FLog; }
    // The file of the last run that ended well.
    QString UltimoArquivo() const { return FUltimoArquivo; }

    TfmePeriodo* fmePeriodo1{};
    TztEdit* edtPasta{};
    TztEdit* edtCredorAnterior{};
    TztButton* btnPasta{};
    QRadioButton* rbTodas{};
    QRadioButton* rbEntrada{};
    QRadioButton* rbSaida{};
    TztCheckBox* chkGIAF1{};
    TztCheckBox* chkGIAF3{};
    TztCheckBox* chkGIAF4{};
    TztCheckBox* chkInfoConsolidadaSaldo{};
    TztCheckBox* chkCupons{};
    TztCheckBox* chkCuponsFiscalEletronicos{};
    TztCheckBox* chkEFD{};
    TztCheckBox* chkExportarNFE{};
    TztCheckBox* chkConhecimentos{};
    TztCheckBox* chkInventario{};
    QComboBox* dlcbInventario{};
    QComboBox* cboMotivo{};
    QLabel* StatusBar1{};

private:
    QStringList FLog;
    QString FUltimoArquivo;
    QElapsedTimer FUltimaTela;
};
