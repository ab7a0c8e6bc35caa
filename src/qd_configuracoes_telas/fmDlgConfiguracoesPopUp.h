// Unit fmDlgConfiguracoesPopUp: the interval, colour and font of the pop-up
// notices, kept in section "PopUp" of the station file and, while the dialog
// works, in the display variables PopUp* of uVarConst.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <QColor>
#include <QFont>

class QComboBox;
class QLabel;
class TztButton;
class TztGradient;
class TztLabel;

class TfrmDlgConfiguracoesPopUp : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgConfiguracoesPopUp(QWidget* Owner = nullptr);

    void CarregarConfiguracao();
    // Writes the six keys; a font with two or more styles leaves
    // "Estilo_Fonte" as it was.
    void GravarConfiguracao();

    void cboIntervaloChange();
    void btnAlterarFonteClick();
    void btnCorPopupClick();
    void btnOkClick();
    void btnCancelaClick();
    void btnAjudaClick();

protected:
    void FormShow() override;
    // The font and colour choosers; false when cancelled. Tests replace them.
    virtual bool EscolherFonte(QFont& Fonte, QColor& Cor);
    virtual bool EscolherCor(QColor& Cor);

    QLabel* lblIntervalo{};
    QComboBox* cboIntervalo{};
    TztButton* btnAlterarFonte{};
    TztButton* btnCorPopup{};
    QWidget* Panel1{};
    TztGradient* ztGradient2{};
    TztGradient* ztGradient4{};
    TztGradient* ztGradient5{};
    TztGradient* ztGradient6{};
    TztLabel* TextLabel{};

private:
    void CriarComponentes();
    // C as the first colour of ztGradient5 and ztGradient4, the second of
    // ztGradient6 and ztGradient2.
    void PintarGradientes(const QColor& C);
};
