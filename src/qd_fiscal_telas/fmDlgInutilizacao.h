// Unit fmDlgInutilizacao: the voiding of NF-e and NFC-e number ranges at
// SEFAZ, one request per block of at most 10 000 numbers. Each accepted block
// is recorded (nfe_inutilizadas and two audit lines) and committed at once in
// a transaction of its own, so a later failure loses none of the earlier
// ones; the listing shows the blocks already voided.
#pragma once

#include <fmDlgGeneric.h>

#include <functional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class TztButton;
class TztEdit;

class TfrmDlgInutilizacao : public TfrmDlgGeneric {
    Q_OBJECT
public:
    explicit TfrmDlgInutilizacao(QWidget* Owner = nullptr);
    static void Executar();

    // The pause after each block (milliseconds): a sleep that keeps the
    // window painted; tests put their own.
    static std::function<void(int Ms)> Pausa;

    void cboModeloChange();
    void btnSolicitarClick();
    void btnConsultarClick();
    void mmListagemChange();
    QString Modelo() const;  // "55" or "65"

    QComboBox* cboModelo{};
    TztEdit* edtAno{};
    TztEdit* edtSerie{};
    TztEdit* edtNumIni{};
    TztEdit* edtNumFin{};
    TztEdit* edtJustificativa{};
    QPlainTextEdit* mmListagem{};
    QLabel* lblQtdeCaracteres{};
    QRadioButton* rbInutilizadas{};
    TztButton* btnSolicitar{};
    TztButton* btnConsultar{};
    TztButton* btnFechar{};

protected:
    void FormCreate() override;
};
