// Unit uParcelasNotaEntrada: the split of an entry note into instalments
// (GerarParcelas): the instalment dialog filled from the calculated note and
// from the instalments the form keeps, which OK replaces. The titles
// themselves are written from the titles grid by the save; the kept
// instalments are what the save compares with the accounting value.
#pragma once

#include <uContaItemGen.h>

#include <QList>
#include <QString>

#include <functional>

class TDataSet;
class TItensNotaEntrada;
class TfrmDlgNFCPCR;

namespace ParcelasNotaEntrada {

// The dialog as the note leaves it: issue date, note value and its parts, the
// document "N" + Numero, the kind text (Tipo: "CR" on the exit layer, empty
// otherwise) and one row per kept instalment (its dates and value only).
void Preencher(TfrmDlgNFCPCR& Dialogo, TDataSet& Dados, const QList<TContaItemGen>& Mantidas, const QString& Numero,
               const QString& Tipo);

// The titles button: a note not calculated is refused ("A nota ainda não foi
// calculada..."), then ValidarCredito (the form's), then the dialog; OK
// replaces Mantidas by copies of its rows and answers true; Cancel changes
// nothing.
bool Gerar(TItensNotaEntrada& Nota, QList<TContaItemGen>& Mantidas, const QString& Numero, const QString& Tipo,
           const std::function<void()>& ValidarCredito);

}  // namespace ParcelasNotaEntrada
