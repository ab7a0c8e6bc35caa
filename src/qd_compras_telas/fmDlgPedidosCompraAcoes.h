// Unit fmDlgPedidosCompraAcoes: the reason an order action must give (refusal,
// reversal, unlinking or cancelling its requests), typed in a memo of at
// least ten characters; "Visualizar" shows the order's document first.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <QString>

class QLabel;
class QPlainTextEdit;

class TfrmDlgPedidosCompraAcoes : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    // The action codes the callers pass; any other value gets the neutral texts.
    enum { acRecusar = 0, acEstornar = 1, acDesvincular = 2, acCancelarSolicitacoes = 3 };

    TfrmDlgPedidosCompraAcoes(QWidget* Owner, int Acao);

    // On OK the memo's text goes into Motivo; otherwise Motivo is left as it
    // was. A PedidoId of 0 or less is refused before anything shows.
    static bool InformarMotivo(int PedidoId, int Acao, QString& Motivo);

    QLabel* lblMotivo{};
    QPlainTextEdit* mmoMotivo{};
    TztButton* btnVisualizar{};

    void btnOkClick();
    void btnVisualizarClick();

private:
    void CriarComponentes(int Acao);
    int FPedidoId = 0;
};
