// Unit fmDlgReimprimirNF1: finds a stored model-1 paper note by series,
// number and issue day and prints it again on the pre-printed form through
// the model-1 note printer of the emission; the dialog stays open for the
// next one.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class TNotas;
class TztButton;
class TztEdit;

class TfrmDlgReimprimirNF1 : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgReimprimirNF1(QWidget* Owner = nullptr);
    ~TfrmDlgReimprimirNF1() override;

    static void Executar();

    // uAppCore::ERecNotFoundError "Nota não encontrada" when the series,
    // number and day find no model-1 note; no note stays loaded then.
    void btnConsultarClick();
    // EOperacaoInvalida "Abra uma NF para ser reimpressa" without a note.
    void btnImprimirClick();

    TztEdit* edtSerie{};
    TztEdit* edtNumero{};
    TztEdit* edtDataEmissao{};
    TztEdit* edtCliente{};
    TztButton* btnConsultar{};
    TztButton* btnImprimir{};

protected:
    void FormCreate() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void CriarComponentes();
    bool NotaCarregada();

    TNotas* FNotas{};  // child of the dialog
};
