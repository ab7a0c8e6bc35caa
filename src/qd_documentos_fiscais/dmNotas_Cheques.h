// Unit dmNotas_Cheques: the cheques received with a fiscal document (table
// notas_cheques), read by the header object and the receipt screens.
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TNotas_Cheques : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TNotas_Cheques(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TNotas_Cheques() override;

    bool FindByKey(const QVariant& Key) override;            // not provided: raises EOperacaoInvalida
    bool FindAll(const QString& Ordem, int Opcao) override;  // unsupported: false
    bool CheckExist(const QVariant& Key) override;           // unsupported: false
    // The cheques of NotaID; a non-Null ID only that one.
    bool FindByNotaCheque(int NotaID, const QVariant& ID);
    bool FindByNota(const QVariant& NotaID);  // Null opens none

    TDateTime GetDataVencimento();
    Currency GetValorNominal();
};
