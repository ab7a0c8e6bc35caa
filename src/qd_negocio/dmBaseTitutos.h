// Unit dmBaseTitutos: what receivable and payable titles share: typed access
// to the common columns, the defaults of a new title and the look-up of a
// title by document and instalment suffix within the current company.
#pragma once

#include <dmDataSetBizObj.h>

#include <Currency.h>
#include <System.h>

#include <QString>
#include <QStringList>
#include <QVariant>

// Abstract: the receivable and payable objects choose the table, add their
// own columns and provide FindByKey, FindAll and CheckExist. The setters
// expect the dataset in insert or edit state; posting is the caller's.
class TBaseTitulos : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TBaseTitulos(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TBaseTitulos() override;

    // Chave: the document number, then the instalment suffix. Only the
    // current company's titles; the first match becomes the current row.
    bool FindByDocumento(const QStringList& Chave);

    int GetID();
    QString GetDocumento();
    void SetDocumento(const QString& Value);
    QString GetDesdobramento();
    void SetDesdobramento(const QString& Value);
    QString GetTipoDoc();
    void SetTipoDoc(const QString& Value);
    void SetBanco(const QVariant& Value);
    void SetAgencia(const QVariant& Value);
    void SetContaNo(const QVariant& Value);
    void SetChequeNo(const QVariant& Value);
    TDateTime GetDataEmissao();  // 0 when not set
    void SetDataEmissao(TDateTime Value);
    TDateTime GetDataVencto();  // 0 when not set
    void SetDataVencto(TDateTime Value);
    void SetDataVenctoReal(TDateTime Value);
    void SetDataPgto(const QVariant& Value);  // Null while unpaid
    void SetStatus(const QString& Value);
    void SetSituacao(const QString& Value);
    Currency GetValorNominal();
    void SetValorNominal(Currency Value);
    void SetValorOriginal(Currency Value);
    Currency GetValorPago();
    void SetValorPago(Currency Value);
    void SetJuros(Currency Value);
    void SetMulta(Currency Value);
    Currency GetDesconto();
    void SetDesconto(Currency Value);
    Currency GetVrAbatimento();
    void SetVrAbatimento(Currency Value);
    QVariant GetObservacao();
    void SetObservacao(const QVariant& Value);
    QVariant GetObsAdicional();
    void SetObsAdicional(const QVariant& Value);
    void SetCategoriaID(const QVariant& Value);
    void SetContaID(const QVariant& Value);
    void SetParentID(const QVariant& Value);
    void SetPedidoID(const QVariant& Value);
    void SetCodEmpresa(const QString& Value);
    void SetEnviarConta(bool Value);
    void SetDataHoraAtual(TDateTime Value);
    void SetLancAutom(const QString& Value);
    void SetContaCredID(const QVariant& Value);
    void SetContaDebID(const QVariant& Value);

protected:
    // The descendant's table ("CONTASRECEBER" or "CONTASPAGAR"): select list
    // "*", the find query by ID, and an update object over the common
    // columns plus ColunasProprias, keyed by ID.
    void DefinirTabela(const QString& Tabela, const QStringList& ColunasProprias = {});
    void qryDadosNewRecord(TDataSet& DataSet);

private:
    TField& Campo(const char* Nome);
};
