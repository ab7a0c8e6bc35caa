// Unit dmItemsPedidoHist: the history of sales-order lines, read only; the
// sales-order object opens it on the order or line it shows.
#pragma once

#include "uSQLNegocio.h"

#include <IBQuery.h>
#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

// Shared with the order lines, addressed the same way. The look-up by order
// and, unless ItemID is Null, line: "<Prefixo>PEDIDO_ID = :PEDIDO_ID" and
// "<Prefixo>ITEM_ID = :ITEM_ID" with their parameters.
TCondicoesChave CondicoesPedidoItem(const QString& Prefixo, int PedidoID, const QVariant& ItemID);
// Whether Tabela (a name from code) holds line ItemID of order PedidoID,
// counted on Consulta, which is left open.
bool ContarPedidoItem(TIBQuery& Consulta, const QString& Tabela, int PedidoID, int ItemID);

class TItemsPedidoHist : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TItemsPedidoHist(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TItemsPedidoHist() override;

    // No single-key look-up or test: EOperacaoInvalida.
    bool FindByKey(const QVariant& Key) override;
    bool CheckExist(const QVariant& Key) override;
    // The current company's whole history; both arguments are ignored.
    bool FindAll(const QString& Filtro, int Opcao) override;

    // A Null ItemID opens the history of every line of the order.
    virtual bool FindByPedidoItem(int PedidoID, const QVariant& ItemID);
    // Counts on qryFind, which stays open; the main dataset is closed
    // afterwards whatever it held.
    virtual bool ExisteItem(int PedidoID, int ItemID);
};
