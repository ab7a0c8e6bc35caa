// Unit dmInstrucoesCobranca: the collection instructions (table
// INSTRUCOES_COBRANCA), the two-character codes one bank accepts in a
// remittance record, with their descriptions. A code is a bank's: the same
// code of another bank is another instruction, so a row is written and
// deleted by its bank and code together.
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TInstrucoesCobranca : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TInstrucoesCobranca(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TInstrucoesCobranca() override;

    // By code (any bank's, lowest bank first); Null opens no row. Each row
    // brings its bank's name (nome_banco), looked up again when the bank
    // changes.
    bool FindByKey(const QVariant& Key) override;
    // The code of one bank.
    bool FindByBancoCodigo(const QString& CodBanco, const QString& Codigo);
    bool FindAll(const QString& Ordem, int Opcao) override;
    bool CheckExist(const QVariant& Key) override;

    QString GetCodigo();
    QString GetDescricao();
    QString GetCodBanco();
    void SetCodBanco(const QString& Codigo);

    // The checks run before a row is posted, each raising
    // uTypes::EValidationError: a code of exactly two characters, a
    // description and a bank that are not blank.
    static void Validar(const QString& Codigo, const QString& Descricao, const QString& CodBanco);

private:
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosBeforePost(TDataSet& DataSet);
};
