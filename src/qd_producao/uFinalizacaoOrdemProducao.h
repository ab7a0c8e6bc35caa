// Unit uFinalizacaoOrdemProducao: closing a production order. Each material
// of its requisition is settled: what the produced units consumed, and how
// the rest left in sector 10 splits into lost and returned to sector 6; the
// lot gets its manufacture and expiry dates and, for products that carry
// them, its serials; the order becomes FE+FI with its history row. All in
// the caller's transaction: a failure anywhere, the history row and the
// serials included, leaves nothing once the caller rolls back.
#pragma once

#include <System.h>
#include <dmConnection.h>

#include <QList>
#include <QString>
#include <QVariant>

struct TMaterialFinalizacao {
    QString CodProd;
    QString RefProd;
    QString DescProd;
    QString UndMedida;
    double QtdeSolicitada = 0;
    double QtdeAtendida = 0;
    double QtdeRestante = 0;  // still in sector 10 after the produced units took their share
    double QtdePerdida = 0;
    double QtdeAproveitada = 0;
};

class TFinalizacaoOrdemProducao {
public:
    // The order's materials with their rest: served − requested + requested
    // ÷ to produce × not produced (whole units), to 4 decimals.
    static QList<TMaterialFinalizacao> CarregarMateriais(TDBContext Ctx, const QString& CodOrdem);
    // Every check of the finish, each an EValidationError with its message.
    // Vencimento: the lot's expiry date, or invalid for none.
    static void Validar(TDBContext Ctx, const QString& CodOrdem, int SituacaoId, const QVariant& Vencimento,
                        const QList<TMaterialFinalizacao>& Materiais);
    static void Finalizar(TDBContext Ctx, const QString& CodOrdem, int SituacaoId, const QString& Observacao,
                          const QVariant& Vencimento, const QList<TMaterialFinalizacao>& Materiais);
};
