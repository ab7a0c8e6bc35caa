// Unit dmDocumentoEntregas: the documents of the deliveries (routes, delivery
// orders) raise a refused row to the screen after the apply instead of
// showing it from the rules: the screen shows the message, and every pending
// row stays to be saved again.
#pragma once

#include <dmDocumentoBizObj.h>

#include <QString>

class TDocumentoEntregas : public TDocumentoBizObj {
    Q_OBJECT
public:
    // The document applied in the object's transaction; a refused row raises
    // EValidationError with MensagemDaRecusa of the first refusal.
    int ApplyUpdates() override;

protected:
    TDocumentoEntregas(QObject* Owner, TDBContext Ctx, const QString& Tabela, TUpdateMode Modo,
                       const QStringList& Chaves, const QStringList& SoLeitura = {});

    // What the user reads for the database's refusal; by default the refusal.
    virtual QString MensagemDaRecusa(const QString& Recusa) const { return Recusa; }

private:
    QString FRecusa;  // the first refused row's message, while an apply runs
};
