// Unit dmCustomMetas: what the two budget families share, the monthly
// spending targets of a year per cost centre (dmMetasCentroCustos) and per
// financial category (dmMetasCategoria): one row per key and year, twelve
// months, the quarter and year totals computed on every row. A post or a
// delete is written at once in the object's transaction; the caller commits.
// A goal may keep its months in more than one family (a mechanic's products
// and services): MES_01_PRODUTOS … with VR_PRODUTOS_TRIMESTRE_1 … and
// VR_PRODUTOS_ANUAL; the unnamed family is MES_01 … VR_TRIMESTRE_1 … VR_ANUAL.
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QStringList>
#include <QVariant>

class TCustomMetas : public TDataSetBizObj {
    Q_OBJECT
public:
    ~TCustomMetas() override;

    bool FindByKey(const QVariant& Key) override;  // by id; Null opens empty
    bool FindAll(const QString& Ordem, int Opcoes) override;
    bool CheckExist(const QVariant& Key) override;
    void SetAno(int Ano);

    // The columns of a family ("" or "PRODUTOS"): month 1..12, quarter 1..4, year.
    static QString CampoMes(int Mes, const QString& Familia = {});
    static QString CampoTrimestre(int Trimestre, const QString& Familia = {});
    static QString CampoAnual(const QString& Familia = {});

protected:
    // Tabela is the budget table, Chave its key column (centro_custo_id or
    // categoria_id); Campos and Tabelas the select list and FROM of qryDados.
    TCustomMetas(QObject* Owner, TDBContext Ctx, const QString& Tabela, const QString& Chave, const QString& Campos,
                 const QString& Tabelas, const QStringList& Familias = {QString()});
    // Reopens on the current company's row of Ano whose CondicaoCodigo
    // (":codigo") holds Codigo.
    bool FindByAnoChave(int Ano, const QString& CondicaoCodigo, int Codigo);
    // True when the count Sql gives for :ano, :codigo and the current
    // company's :acodempresa is above zero, on the shared connection.
    static bool Existe(const QString& Sql, int Ano, int Codigo);
    // For goals whose key is the current company's own (a seller's or a
    // mechanic's code): every row of the company, the row of Ano and Codigo
    // in it, and whether Tabela holds one (on the shared connection).
    bool AbrirDaEmpresa();
    bool FindByAnoChaveNaEmpresa(int Ano, int Codigo);
    static bool ExisteNaEmpresa(const QString& Tabela, const QString& Chave, int Ano, int Codigo);

    virtual void qryDadosAfterOpen(TDataSet& DataSet);

private:
    void qryDadosNewRecord(TDataSet& DataSet);
    void qryDadosBeforePost(TDataSet& DataSet);
    void qryDadosCalcFields(TDataSet& DataSet);
    QString FTabela;
    QString FChave;
    QStringList FFamilias;
};
