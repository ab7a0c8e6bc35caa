/*
 * Prints a list of marked-up text lines, one band per line. Preparing the report empties the list
 * and has the descendant fill it; then, for each band, the marks of the line at FLinha set colour,
 * weight, size and height before printing, the expression prints the text without marks, and
 * FLinha moves on afterwards. The list itself keeps the marks, since the styling step reads them
 * from there.
 */
#include "repCustomRelatorioTextual.h"

#include <SysUtils.h>

#include <QRegularExpression>

namespace repCustomRelatorioTextual_impl {

const QRegularExpression& MarcaCor() {
    // Group 1 takes the number with its optional "$", which CorDaLinha needs to choose the base.
    // The static object is built once and shared by the colour lookup and the mark removal.
    static const QRegularExpression r(QStringLiteral("<c=(\\$?[a-fA-F0-9]+)>"));
    return r;
}

// Band heights by font size, as the design pairs them; 0: keep the height.
int AlturaTitulo(int TamanhoLinha) {
    switch (TamanhoLinha) {
        case 7:
            return 13;
        case 8:
        case 9:
            return 14;
        case 10:
        case 11:
            return 16;
        case 12:
            return 18;
        default:
            return 0;
    }
}

int AlturaLinha(int TamanhoTitulo) {
    switch (TamanhoTitulo) {
        case 8:
        case 9:
            return 16;
        case 10:
        case 11:
            return 18;
        case 12:
            return 20;
        default:
            return 0;
    }
}

}  // namespace repCustomRelatorioTextual_impl

TqrCustomRelatorioTextual::TqrCustomRelatorioTextual() {
    const qreal largura = Page.WidthPx();
    qryDados.SQL().SetText(QStringLiteral("select acodempresa from tabparam"));
    qrbInfoComplementar = QRBand1->ChildBand();
    qrbInfoComplementar->Height = 17;
    qrbInfoComplementar->Enabled = false;
    qrlPeriodo = qrbInfoComplementar->AddLabel(QStringLiteral("Período de %s a %s"), 0, 1, largura);
    qrlPeriodo->Font = FonteRelatorio(11, true);
    qrlPeriodo->Alignment = Qt::AlignHCenter;
    qrlPeriodo->OnPrint = [this](TQRCustomLabel&, QString& Valor) {
        // Without a period both dates go in as null variants, so the label can print before
        // SetPeriodo was ever called.
        Valor = Format(qrlPeriodo->Caption, {TextoDataCurta(FPeriodo ? FPeriodo->GetDataInicial() : QVariant()),
                                             TextoDataCurta(FPeriodo ? FPeriodo->GetDataFinal() : QVariant())});
    };
    qrsStringsBand = AddStringsBand(QStringLiteral("qrsStringsBand"), 18);
    qrxString = qrsStringsBand->AddExpr([this] { return QVariant(qrsStringsBand->Item()); }, 0, 1, largura);
    qrxString->Font = QFont(QStringLiteral("Courier New"), FTamanhoFonte);
    qrxString->OnPrint = [](TQRCustomLabel&, QString& Valor) { Valor = TextoSemMarcas(Valor); };
    qrsStringsBand->BeforePrint = [this](TQRBand& Banda, bool&) { qrsStringsBandBeforePrint(Banda); };
    // FLinha has to advance after the band, not before: qrsStringsBandBeforePrint uses it as the
    // index of the line about to print.
    qrsStringsBand->AfterPrint = [this](TQRBand&, bool) { ++FLinha; };
    qrbSummary = AddBand(rbSummary, 20, QStringLiteral("qrbSummary"));
    qrbSummary->Color = QColor(210, 210, 210);
    qrlFim = qrbSummary->AddLabel(QStringLiteral("******* FIM *******"), 0, 2, largura);
    qrlFim->Font = FonteRelatorio(11, true);
    qrlFim->Alignment = Qt::AlignHCenter;
}

QColor TqrCustomRelatorioTextual::CorDaLinha(const QString& Linha) {
    const QRegularExpressionMatch m = repCustomRelatorioTextual_impl::MarcaCor().match(Linha);
    if (!m.hasMatch()) return Qt::black;
    QString valor = m.captured(1);
    bool ok = false;
    // "<c=$0000FF>" and "<c=255>" both give 255, whose low byte is red, so the line prints red. A
    // number too large for 32 bits fails the conversion and falls back to black.
    const uint bgr = valor.startsWith(QLatin1Char('$')) ? valor.mid(1).toUInt(&ok, 16) : valor.toUInt(&ok, 10);
    if (!ok) return Qt::black;
    // A Delphi colour: blue, green and red bytes from the top.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QString TqrCustomRelatorioTextual::TextoSemMarcas(const QString& Linha) {
    QString s = Linha;
    s.remove(QStringLiteral("<h1>")).remove(QStringLiteral("<h>")).remove(QStringLiteral("<b>"));
    return s.remove(repCustomRelatorioTextual_impl::MarcaCor());
}

void TqrCustomRelatorioTextual::qrGenericoBeforePrint(bool& PrintReport) {
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
    // Index and list restart together, so preparing the report again neither repeats old lines nor
    // starts in the middle. GerarLinhas comes last because it fills the list just emptied.
    FLinha = 0;
    qrsStringsBand->Items.clear();
    GerarLinhas();
}

void TqrCustomRelatorioTextual::qrsStringsBandBeforePrint(TQRBand& Sender) {
    using namespace repCustomRelatorioTextual_impl;
    // value() gives an empty string for an index outside the list, which then styles as an
    // ordinary black line on white.
    const QString linha = qrsStringsBand->Items.value(FLinha);
    qrxString->Color = CorDaLinha(linha);
    Sender.Color = linha.contains(QStringLiteral("<h>")) ? QColor(192, 192, 192) : QColor(Qt::white);
    // One text object and one font serve every line, so each property is set in both directions;
    // otherwise bold or the title size would carry over to the next line.
    qrxString->Font.setBold(linha.contains(QStringLiteral("<b>")));
    int altura = 0;
    if (linha.contains(QStringLiteral("<h1>"))) {
        qrxString->Font.setPointSize(FTamanhoFonteTitulo);
        altura = AlturaTitulo(FTamanhoFonte);
    } else {
        qrxString->Font.setPointSize(FTamanhoFonte);
        altura = AlturaLinha(FTamanhoFonteTitulo);
    }
    if (altura > 0) Sender.Height = altura;
}
