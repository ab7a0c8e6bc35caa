// One instalment of a payable or receivable that a note-entry screen or an
// invoice generates before the note is saved; screens keep them in an owning
// list and give each row of the instalment dialog a copy.
#pragma once

#include <Currency.h>
#include <System.h>

#include <QList>
#include <QString>
#include <QVariant>

class TContaItemGen {
public:
    // Copies every field from Source.
    void Assign(const TContaItemGen& Source);

    QString TipoDoc;        // document-type code (NomeTipoDocumento); the instalment dialog fills "D"
    QVariant CodCategoria;  // key of the financial category; Null when none
    QVariant CodBanco;      // key of the bank; Null when none
    TDateTime DataEmissao;
    TDateTime DataVencimento;
    Currency Valor;
    QVariant CodAgente;     // collection agent of a boleto; Null when none
};

// Total split over Parcelas instalments: each but the last gets the total
// divided by their number with the cents cut off (not rounded), the last the
// rest, so that the shares always add up to Total. Empty for no instalments.
QList<Currency> RepartirParcelas(Currency Total, int Parcelas);
