/*
 * Gives a report its page defaults and makes qryDados its dataset; derived constructors run
 * afterwards, so they can replace any of these settings.
 */
#include "repGenerico.h"

#include <dmConnection.h>

TqrGenerico::TqrGenerico() {
    Page.PaperSize = qrpLetter;
    Page.Orientation = poPortrait;
    Page.LeftMargin = Page.TopMargin = Page.RightMargin = Page.BottomMargin = 12.7;
    Options.FirstPageHeader = true;
    Options.LastPageFooter = true;
    PrintIfEmpty = true;
    if (Connection) {
        qryDados.SetDatabase(&Connection->Database1);
        qryDados.SetTransaction(&Connection->IBTransaction1);
    }
    DataSet = &qryDados;
}
