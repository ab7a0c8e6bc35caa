#include "repCanhotoRomaneioVantreck.h"

#include <QRCtrls.h>
#include <SysUtils.h>
#include <repGenHeader.h>


TqrCanhotoRomaneioVantreck::TqrCanhotoRomaneioVantreck() {
    Page.PaperSize = qrpA4;
    Page.Orientation = poPortrait;
    Page.LeftMargin = Page.TopMargin = Page.RightMargin = Page.BottomMargin = 10;
    PrintIfEmpty = true;
    const qreal largura = Page.WidthPx();
    TQRBand& b = *AddBand(rbTitle, 100, QStringLiteral("qrbCanhoto"));
    b.AddShape(qrsRectangle, 0, 0, largura, 96);
    b.AddShape(qrsHorLine, 0, 48, largura, 1);
    const qreal meio = largura * 0.55, data = largura * 0.78;
    b.AddShape(qrsVertLine, meio, 0, 1, 48);
    b.AddShape(qrsVertLine, data, 0, 1, 48);
    const auto rotulo = [&b](const char* Texto, qreal Left, qreal Top) {
        b.AddLabel(QString::fromUtf8(Texto), Left, Top)->Font = FonteRelatorio(9, true);
    };
    const auto valor = [&b](std::function<QString()> Valor, qreal Left, qreal Top, qreal Width) {
        b.AddExpr([Valor] { return QVariant(Valor()); }, Left, Top, Width)->Font = FonteRelatorio(12);
    };
    rotulo("Cliente", 6, 4);
    valor([this] { return Cliente; }, 6, 22, meio - 12);
    rotulo("N.º Romaneio", meio + 6, 4);
    valor([this] { return Romaneio; }, meio + 6, 22, data - meio - 12);
    rotulo("Data", data + 6, 4);
    valor([] { return FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), Now()); }, data + 6, 22, largura - data - 12);
    rotulo("Identificação e Assinatura", 6, 52);
}
