// Unit fmDlgHistoricoTitulo: the history of a title as a fixed-width text
// table: the title paid in part and every remainder that continued it, each
// with its interest, fine, amount to receive, received and still open (an
// open title's as of today), and the totals. Both the receivables and the
// payables properties dialogs show it; "Imprimir" sends the text to the text
// printer.
#pragma once

#include <fmDlgOkCancelHelp.h>

#include <QStringList>

class IConsulta;
class QPlainTextEdit;

class TfrmDlgHistoricoTitulo : public TfrmDlgOkCancelHelp {
    Q_OBJECT
public:
    explicit TfrmDlgHistoricoTitulo(QWidget* Owner = nullptr);

    // Historico: the chain's rows, each with titular_id, nome, tipo_doc,
    // documento and desdobramento (read from the first) and status,
    // data_pgto, data_vencto, data_vencto_real, valor_nominal,
    // vr_abatimento, juros, multa, desconto, valor_pago and observacao.
    static void Mostrar(IConsulta& Historico);
    // The 111-column lines of the table.
    static QStringList MontarTexto(IConsulta& Historico);

    void btnImprimirClick();

    QPlainTextEdit* memHistorico{};

private:
    void CriarComponentes();
};
