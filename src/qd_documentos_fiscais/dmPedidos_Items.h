// Unit dmPedidos_Items: the lines of a sales order (table itemspedido) with
// the product's barcode. Each change is written at once with its record
// digest, in the object's transaction; the caller commits.
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

#include <memory>

class IConnectionSession;
class TBaseProdutos;
class TDataSet;

class TPedidos_Items : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TPedidos_Items(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TPedidos_Items() override;

    // Not provided (EOperacaoInvalida): open the lines through a look-up.
    bool FindByKey(const QVariant& Key) override;
    bool CheckExist(const QVariant& Key) override;
    // The current company's lines; both arguments are ignored.
    bool FindAll(const QString& Ordem, int Opcao) override;

    // Adds each row's "nqtde" to what order PedidoId has served of its product
    // "acodproduto", in Sessao's transaction.
    static void Atender(IConnectionSession& Sessao, int PedidoId, TDataSet& Itens);

    // A Null ItemID opens every line of the order.
    virtual bool FindByPedidoItem(int PedidoID, const QVariant& ItemID);
    // Leaves the lines dataset where it was.
    virtual bool ExisteItem(int PedidoID, int ItemID);

    // The product of the current line, created on the lines' transaction at
    // the first call; from then on it follows the current line.
    TBaseProdutos& GetProduto();

    QString GetProdutoID();
    QString GetStatus();
    QString GetNumPedCpr();
    int GetItemID();
    int GetNumItPedCpr();
    double GetQtde();
    double GetQuantAtend();
    void SetQuantAtend(double Value);  // the caller posts
    Currency GetValorUnit();
    double GetDesconto();
    double GetPercIPI();
    QVariant GetMecanicoID();

    // The record digest of the itemspedido row DataSet stands on (or is writing).
    static QString CalcularHash(TDataSet& DataSet);
    QString CalcularMD5();

protected:
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosAfterScroll(TDataSet& DataSet);
    void qryDadosUpdateRecord(TDataSet& DataSet, TUpdateKind UpdateKind, TIBUpdateAction& UpdateAction);

private:
    std::unique_ptr<TBaseProdutos> FProduto;
};
