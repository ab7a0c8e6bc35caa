// Unit fmDlgAlterarNumeracaoNFe: the dialogs that correct the last NF-e
// (model 55) and NFC-e (model 65) number of an environment and series. Each
// read and the write run in a session of their own that does not wait for
// a counter row another station holds.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

namespace AlterarNumeracao {
class TPassosNumero;
}
class QComboBox;
class QPushButton;
class TztEdit;

class TfrmDlgAlterarNumeracaoDFe : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    TztEdit* edtAmbienteAtual{};
    TztEdit* edtSerieAtual{};
    QComboBox* cboAmbiente{};
    TztEdit* edtSerie{};
    TztEdit* edtUltNum{};
    QPushButton* btnSubtrair{};
    QPushButton* btnAdicionar{};

    void CarregarDados();
    void CarregarUltimoNumero();
    void cboAmbienteChange();
    void edtSerieExit();
    void btnAdicionarClick();
    void btnSubtrairClick();
    void btnOkClick();

protected:
    // Sigla: "NFe" or "NFCe", the suffix of the controls' names.
    TfrmDlgAlterarNumeracaoDFe(QWidget* Owner, const QString& Sigla);
    void FormCreate() override;
    virtual QString Modelo() const = 0;
    virtual int SerieEmpresa() const = 0;
    virtual QString NomeDocumento() const = 0;  // "NF-e", "NFC-e"
    virtual QString TituloConfirmacao() const = 0;

private:
    int Ambiente() const;
    void MostrarNumero(int Numero);
    AlterarNumeracao::TPassosNumero* FPassos{};
};

class TfrmDlgAlterarNumeracaoNFe : public TfrmDlgAlterarNumeracaoDFe {
    Q_OBJECT
public:
    explicit TfrmDlgAlterarNumeracaoNFe(QWidget* Owner = nullptr);
    static void Abrir();

protected:
    QString Modelo() const override { return QStringLiteral("55"); }
    int SerieEmpresa() const override;
    QString NomeDocumento() const override { return QStringLiteral("NF-e"); }
    QString TituloConfirmacao() const override { return QString::fromUtf8("Atualizar números NFe"); }
};

class TfrmDlgAlterarNumeracaoNFCe : public TfrmDlgAlterarNumeracaoDFe {
    Q_OBJECT
public:
    explicit TfrmDlgAlterarNumeracaoNFCe(QWidget* Owner = nullptr);
    static void Abrir();

protected:
    QString Modelo() const override { return QStringLiteral("65"); }
    int SerieEmpresa() const override;
    QString NomeDocumento() const override { return QStringLiteral("NFC-e"); }
    QString TituloConfirmacao() const override { return QString::fromUtf8("Atualizar números NFC-e"); }
};
