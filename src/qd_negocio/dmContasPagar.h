// Unit dmContasPagar: the payable titles (table CONTASPAGAR) on the title
// base, with the note a title comes from.
#pragma once

#include "dmBaseTitutos.h"

class TContasPagar : public TBaseTitulos {
    Q_OBJECT
public:
    explicit TContasPagar(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());

    // By ID; -1 or Null opens no row.
    bool FindByKey(const QVariant& Key) override;
    // Every title in the order list Ordem (empty: none); Opcao is ignored.
    bool FindAll(const QString& Ordem, int Opcao) override;
    bool CheckExist(const QVariant& Key) override;

    void SetFornecedorId(int Value);
    void SetNotaId(const QVariant& Value);      // Null allowed
    void SetPrioridade(const QVariant& Value);  // "1" high, "2", "3" low
};

// The process-wide payables, owned by the start-up module (Tdm1).
extern TContasPagar* ContasPagar;
