// Unit dmProdClasses: the product groups (table CLASSES) with the
// commissions and discount limits of their products, and the subgroups
// (table SUBCLASSES). A group or subgroup posted without a code takes the
// next value of its generator.
#pragma once

#include <dmCodDescBizObj.h>

#include <QString>
#include <QVariant>

class TProdClasses : public TCodDescBizObj {
    Q_OBJECT
public:
    explicit TProdClasses(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TProdClasses() override;

    // A Null or empty code opens no row, ready for insertion.
    bool FindByKey(const QVariant& Codigo) override;
    // Every row in the order list Ordem; Opcao is not used.
    bool FindAll(const QString& Ordem, int Opcao) override;
    bool CheckExist(const QVariant& Codigo) override;

    // Descricao is cleared first; false when no group has the code.
    static bool ObterDescricao(int Codigo, QString& Descricao);

protected:
    // The table, its key column and the generator of new keys.
    struct TTabela {
        const char* Nome;
        const char* Chave;
        const char* Gerador;
    };
    TProdClasses(const TTabela& Tabela, QObject* Owner, TDBContext Ctx);

    virtual void qryDadosAfterOpen(TDataSet& DataSet);
    virtual void qryDadosNewRecord(TDataSet& DataSet);
    void qryDadosBeforePost(TDataSet& DataSet);

private:
    TTabela FTabela;
};

class TProdSubClasses : public TProdClasses {
    Q_OBJECT
public:
    explicit TProdSubClasses(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());

    // Descricao is cleared first; false when no subgroup has the code.
    static bool ObterDescricao(int Codigo, QString& Descricao);

protected:
    void qryDadosAfterOpen(TDataSet& DataSet) override;
    void qryDadosNewRecord(TDataSet& DataSet) override;
};
