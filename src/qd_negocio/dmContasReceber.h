// Unit dmContasReceber: the receivable titles (table CONTASRECEBER) on the
// title base, with the customer and the sale a title comes from.
#pragma once

#include "dmBaseTitutos.h"

class TContasReceber : public TBaseTitulos {
    Q_OBJECT
public:
    explicit TContasReceber(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());

    // By ID; -1 or Null opens no row.
    bool FindByKey(const QVariant& Key) override;
    // Every title in the order list Ordem (empty: none); Opcao is ignored.
    bool FindAll(const QString& Ordem, int Opcao) override;
    bool CheckExist(const QVariant& Key) override;

    // Cancels the open titles (status A) of order PedidoId in Ctx's
    // transaction: an audit line each and, when the company controls customer
    // credit, the debit of the customer's account by the title's nominal
    // value; then status C. A settled title (B) refuses the whole, naming the
    // settled titles, before anything changes: its payment is reversed first.
    static void CancelarTitulosDoPedido(int PedidoId, TDBContext Ctx);
    void SetClienteId(int Value);
    void SetEmitChqId(const QVariant& Value);  // Null allowed
    void SetVendaId(const QVariant& Value);    // Null allowed
    void SetAgenteCobrancaID(int Value);
    void SetNossoNumero(int Value);
    int GetNossoNumero();  // 0 when none
};

// The process-wide receivables, owned by the start-up module (Tdm1).
extern TContasReceber* ContasReceber;
