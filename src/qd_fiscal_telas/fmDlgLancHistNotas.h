// Unit fmDlgLancHistNotas: "Lançamento de histórico da nota": a remark added
// to the history of one fiscal document, found by direction, model, series
// and number, and the history report of that document. The dialog stays
// open for further remarks.
#pragma once

#include <fmDlgOkCancelHelp.h>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class TztButton;
class TztEdit;

class TfrmDlgLancHistNotas : public TfrmDlgOkCancelHelp {
    Q_OBJECT
public:
    explicit TfrmDlgLancHistNotas(QWidget* Owner = nullptr);

    // Tipo "E" selects "Entrada", anything else "Saída"; with Carregar the
    // document is loaded before the dialog shows.
    static void Executar(const QString& Tipo, const QString& Documento, bool Carregar, const QString& Modelo,
                         const QString& Serie);
    // "00", "01", "02", "37", "55", "59", "65" with their number and series
    // formats; any other code raises EValidationError "Erro: Modelo não implementado.".
    void SelecionarModelo(const QString& Modelo);
    // "Documento não encontrado." clears the fields and disables "Ver Histórico".
    void CarregarDocumento();

    QString Tipo() const;
    QString Modelo() const;

    void btnLancarClick();
    void btnVerHistoricoClick();
    void cboModeloChange();
    void cboTipoChange();
    void edtDocumentoExit();

    QComboBox* cboTipo{};
    QComboBox* cboModelo{};
    TztEdit* edtSerie{};
    TztEdit* edtDocumento{};
    TztButton* btnAbrir{};
    QLabel* lblParticipante{};
    TztEdit* edtParticipante{};
    TztEdit* edtData{};
    TztEdit* edtEndereco{};
    TztEdit* edtBairro{};
    TztEdit* edtCidade{};
    TztEdit* edtUF{};
    TztEdit* edtCEP{};
    QPlainTextEdit* memObservacoes{};
    TztButton* btnVerHistorico{};

protected:
    bool eventFilter(QObject* Alvo, QEvent* Evento) override;

private:
    void CriarComponentes();
    void LimparParticipante();
    int FDigitosNumero = 9;
};
