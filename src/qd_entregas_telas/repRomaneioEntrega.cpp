#include "repRomaneioEntrega.h"

#include <DB.h>
#include <QRCtrls.h>
#include <dmOrdens_Entrega.h>
#include <uUtilidadesImpressao.h>

TqrRomaneioEntrega::TqrRomaneioEntrega(TOrdens_Entrega& Ordem) {
    ReportTitle = Ordem.TituloRomaneio();
    Page.PaperSize = qrpA4;
    Page.Orientation = poPortrait;
    Page.LeftMargin = Page.RightMargin = 15;
    Page.TopMargin = Page.BottomMargin = 10;
    auto& defs = cdsLinhas.FieldDefs();
    defs.Add(QStringLiteral("PAGINA"), ftInteger);
    defs.Add(QStringLiteral("LINHA"), ftString, 140);
    cdsLinhas.CreateDataSet();
    int pagina = 0;
    for (const QStringList& linhas : Ordem.RomaneioPaginas()) {
        ++pagina;
        for (const QString& l : linhas) {
            cdsLinhas.Append();
            cdsLinhas.FieldByName(QStringLiteral("PAGINA")).SetAsInteger(pagina);
            cdsLinhas.FieldByName(QStringLiteral("LINHA")).SetAsString(l);
            cdsLinhas.Post();
        }
    }
    cdsLinhas.First();
    DataSet = &cdsLinhas;
    PrintIfEmpty = false;
    TQRBand* linha = AddBand(rbDetail, 13, QStringLiteral("qrbLinha"));
    TQRDBText* texto = linha->AddDBText(cdsLinhas, QStringLiteral("LINHA"), 0, 0, Page.WidthPx());
    QFont fonte(QStringLiteral("Courier New"), 9);
    fonte.setStyleHint(QFont::Monospace);
    fonte.setFixedPitch(true);
    texto->Font = fonte;
    // Each page of the slip on a sheet of its own, as the printer feeds them.
    linha->BeforePrint = [this](TQRBand& Banda, bool&) {
        const int p = cdsLinhas.FieldByName(QStringLiteral("PAGINA")).AsInteger();
        Banda.ForceNewPage = FPaginaAnterior != 0 && p != FPaginaAnterior;
        FPaginaAnterior = p;
    };
}

void TqrRomaneioEntrega::Visualizar(TOrdens_Entrega& Ordem) {
    TqrRomaneioEntrega r(Ordem);
    ExibirRelatorio(r);
}
