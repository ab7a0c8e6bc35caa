// Unit dmProdutosUnidades: the other units a product is bought or sold in
// (table produtos_unidades), each with the number of base units it holds.
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TProdutosUnidades : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TProdutosUnidades(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TProdutosUnidades() override;

    bool FindByKey(const QVariant& Key) override;
    bool FindAll(const QString& Ordem, int Opcao) override;  // Opcao is not used
    bool CheckExist(const QVariant& Key) override;
    // The units of Produto; a Null Unidade lists them all, any other value
    // (the empty text too) only the rows of that unit.
    bool Localizar(const QVariant& Produto, const QVariant& Unidade);
    // Moves to the open list's row of Unidade, ignoring case.
    bool LocalizarUnidade(const QVariant& Unidade);

    double GetFatorConv();
    QString GetUnidade();
    void SetCodProduto(const QString& Value);
    void SetFatorConv(double Value);
    void SetUnidade(const QString& Value);

protected:
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosUpdateRecord(TDataSet& DataSet, TUpdateKind UpdateKind, TIBUpdateAction& UpdateAction);
};
