#include "dmDocumentoEntregas.h"

#include <uAppCore.h>

TDocumentoEntregas::TDocumentoEntregas(QObject* Owner, TDBContext Ctx, const QString& Tabela, TUpdateMode Modo,
                                       const QStringList& Chaves, const QStringList& SoLeitura)
    : TDocumentoBizObj(Owner, Ctx, Tabela, Modo, Chaves, SoLeitura) {
    cdsDados.OnReconcileError = [this](TClientDataSet&, EReconcileError& E, TUpdateKind, TReconcileAction& Action) {
        if (FRecusa.isEmpty()) FRecusa = E.Message();
        Action = raAbort;
    };
}

int TDocumentoEntregas::ApplyUpdates() {
    FRecusa.clear();
    if (AplicarDocumento() == 0) return 0;
    throw uAppCore::EValidationError(MensagemDaRecusa(FRecusa));
}
