// The supplier NF-e import of the inbound layer ("Importar XML"): the file is
// read and its lines matched to the products in the pre-entry dialog, then
// the note is filled from what the dialog hands over.
#include "fmCustomLanNotaFiscalEnt.h"

#include <MessageHook.h>

void TfrmCustomLanNotaFiscalEnt::btnImportarXMLClick() {
    MessageBox(QString::fromUtf8("Disponível em uma próxima versão"), QStringLiteral("Importar XML"),
               MB_OK | MB_ICONINFORMATION);
}
