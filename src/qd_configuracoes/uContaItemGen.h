// One instalment of a payable or receivable that a note-entry screen
// generates before the note is saved; screens keep them in an owning list and
// give each row of the instalment dialog a copy.
#pragma once

#include <System.h>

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
    double Valor = 0;
};
