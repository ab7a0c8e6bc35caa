// Unit dmNCM: the NCM table (tabela_ncm) with the tax defaults each code gives
// its products, and the tax-reform (IBS/CBS) classifications it points at
// (class_trib_ibs_cbs).
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QStringList>
#include <QVariant>

class TNCM : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TNCM(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TNCM() override;

    // The code compared as text; -1 (or Null) opens an empty set for insertion.
    bool FindByKey(const QVariant& Key) override;
    // Every code in the order list Ordem (empty: none); Opcao is not used.
    bool FindAll(const QString& Ordem, int Opcao) override;
    bool CheckExist(const QVariant& Key) override;

    QString GetCodigo();
    QString GetCEST();  // empty when the column is Null
    QString GetCodigoCSTPisEntrada();
    QString GetCodigoCSTCofinsEntrada();

    // Gives product CodProduto the current row's code, in the object's
    // transaction (the caller commits). A product with another code keeps it
    // unless the question is answered yes (nobody asked: kept); a product not
    // found is left alone.
    void LigarProduto(const QString& CodProduto);

    // The states whose FCP rate has a column of its own, PERC_FCP_<state>.
    static const QStringList& UFsFCP();
    // The outbound PIS/COFINS situations that ask for a nature of revenue.
    static bool CSTExigeNaturezaReceita(const QString& CST);

protected:
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosNewRecord(TDataSet& DataSet);
    void qryDadosBeforePost(TDataSet& DataSet);
};

class TClassTribIbsCbs : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TClassTribIbsCbs(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TClassTribIbsCbs() override;

    bool FindByKey(const QVariant& Key) override;
    bool FindAll(const QString& Ordem, int Opcao) override;
    bool CheckExist(const QVariant& Key) override;

    QString GetDescricao();

    // The document-model indicators, in table order.
    static const QStringList& Indicadores();

protected:
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosNewRecord(TDataSet& DataSet);
    void qryDadosBeforePost(TDataSet& DataSet);
};
