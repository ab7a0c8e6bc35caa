// Unit dmProdutosFornecedor: what each supplier calls a product of ours
// (table produtos_fornecedor). The pre-entry of suppliers' notes remembers
// each item it matched, so that the supplier's next note finds the product
// by the supplier's code and tax number. The product, the supplier's code
// and the tax number together identify a row.
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TProdutosFornecedor : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TProdutosFornecedor(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TProdutosFornecedor() override;

    bool FindByKey(const QVariant& Id) override;
    bool FindAll(const QString& Ordem, int Opcao) override;  // Opcao is not used
    bool CheckExist(const QVariant& Id) override;
    // The rows of the supplier's code under the supplier's tax number; true
    // when one is there.
    bool Localizar(const QVariant& CodProdutoFornecedor, const QVariant& CNPJFornecedor);

    QString GetCodProduto();
    void SetCodProduto(const QString& Value);
    void SetCodProdutoFornecedor(const QString& Value);
    void SetCNPJFornecedor(const QString& Value);

protected:
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosUpdateRecord(TDataSet& DataSet, TUpdateKind UpdateKind, TIBUpdateAction& UpdateAction);
};
