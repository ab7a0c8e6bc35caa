/*
 * Builds the bands of a plain listing and counts its rows as they print. Preparing the report
 * zeroes the counter, a detail band that is going to print raises it, and the summary label reads
 * it at the end, when it holds the final number.
 */
#include "repCustomListagem.h"

TqrCustomListagem::TqrCustomListagem() {
    const qreal largura = Page.WidthPx();
    qrbInfoComplementar = QRBand1->ChildBand();
    qrbInfoComplementar->Height = 17;
    qrbInfoComplementar->Enabled = false;
    qrbColumnHeader = AddBand(rbColumnHeader, 19, QStringLiteral("qrbColumnHeader"));
    qrbColumnHeader->Color = QColor(200, 200, 200);
    qrbDetail = AddBand(rbDetail, 17, QStringLiteral("qrbDetail"));
    qrbDetail->BeforePrint = [this](TQRBand& Banda, bool& Imprimir) { qrbDetailBeforePrint(Banda, Imprimir); };
    qrbSummary = AddBand(rbSummary, 20, QStringLiteral("qrbSummary"));
    qrbSummary->Color = QColor(210, 210, 210);
    qrlQtdeItens = qrbSummary->AddLabel(QString(), 0, 2);
    qrlQtdeItens->Font = FonteRelatorio(11, true);
    qrlQtdeItens->OnPrint = [this](TQRCustomLabel&, QString& Valor) {
        Valor = FExibirQtdeItens ? QStringLiteral("Qtde de itens listados: %1").arg(FContador) : QString();
    };
    qrlFim = qrbSummary->AddLabel(QStringLiteral("******* FIM *******"), 0, 2, largura);
    qrlFim->Font = FonteRelatorio(11, true);
    qrlFim->Alignment = Qt::AlignHCenter;
}

void TqrCustomListagem::qrGenericoBeforePrint(bool& PrintReport) {
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
    FContador = 0;
}

void TqrCustomListagem::qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) {
    if (!PrintBand) return;
    ++FContador;
    // The count is already raised here, so row 1 is grey, row 2 white, row 3 grey. With FZebrado
    // off the band keeps whatever colour it has.
    if (FZebrado) Sender.Color = FContador % 2 == 1 ? QColor(226, 226, 226) : QColor(Qt::white);
}
