// Unit dmVendedores: the company's sellers and brokers, who earn commissions
// and may have a password. Every new seller gets a financial account of its
// own, in the account group "VENDEDORES" when that group exists.
#pragma once

#include <dmPessoas.h>

#include <QPointer>
#include <QString>
#include <QVariant>

class TContas;
class TIBTransaction;

class TVendedores : public TPessoas {
    Q_OBJECT
public:
    explicit TVendedores(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TVendedores() override;

    bool FindByKey(const QVariant& Key) override;
    // Opcoes: bit 1 sellers 'V', bit 2 brokers 'C', bit 4 active only; -1 everything.
    bool FindAll(const QString& Ordem, int Opcoes) override;
    bool CheckExist(const QVariant& Key) override;
    QVariant GetCodigo() override;
    QString GetNome() override;
    void SetCodigo(const QVariant& Value) override;
    void SetNome(const QString& Value) override;

    bool FindByCorretor(const QVariant& Corretor);
    // The current seller's account, owned by this object and dropped on every
    // scroll; null when conta_id names no account. With Transacao it works in
    // that transaction on the shared database, else on the shared connection.
#ifdef __clang__
// The seller's ledger account shares its name with the bank account of the
// person it inherits; both are called by that name, so the base's stays hidden.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif
    TContas* GetConta(TIBTransaction* Transacao = nullptr);
#ifdef __clang__
#pragma clang diagnostic pop
#endif
    static bool ObterNome(const QVariant& Codigo, QString& Nome);
    double GetComissao();
    QVariant GetContaID();
    void SetContaID(const QVariant& Value);
    QString GetSenha();
    void SetSenha(const QString& Value);
    QVariant GetCodFornecedor();
    QString GetFreqPgtoFatura();

protected:
    void DataModuleCreate();
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosNewRecord(TDataSet& DataSet);
    void qryDadosBeforePost(TDataSet& DataSet);
    void qryDadosAfterScroll(TDataSet& DataSet);

private:
    QPointer<TContas> FConta;  // a child of this object
};

// The process-wide sellers, owned by the start-up module (Tdm1).
extern TVendedores* Vendedores;
