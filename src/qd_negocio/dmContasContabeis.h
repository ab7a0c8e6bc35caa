// Unit dmContasContabeis: the company's chart of ledger accounts, a tree of
// dotted codes mapped, where they stand for one, to codes of the reference
// chart (CICC).
#pragma once

#include <System.h>
#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TContasContabeis : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TContasContabeis(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TContasContabeis() override;

    // The key is the account code.
    bool FindByKey(const QVariant& Key) override;
    bool FindByRowID(int RowID);
    // Every account; both arguments are ignored.
    bool FindAll(const QString& Ordem, int Opcao) override;
    // The key here is the row id.
    bool CheckExist(const QVariant& Key) override;
    QString GetCodigo();
    QString GetNome();
    QString GetCodigoCICC();
    int GetRowID();
    bool TemContasFilhas();
    bool TemLancamentos();

    // Look-ups of unknown codes answer empty text, -1, 0 or false.
    static QString ObterNome(const QString& Codigo);
    static int ObterRowID(const QString& Codigo);
    static QString ObterCodigo(int RowID);
    static QString ObterCodigoMae(const QString& Codigo);
    static QString ObterNomeMae(const QString& Codigo);
    static QString ObterDescricaoCICC(const QString& CodigoCICC);
    static QString ObterNomeCompletoPorID(int RowID);
    static QString ObterNomeCompleto(const QString& Codigo);
    static bool EhAnalitica(const QString& Codigo);
    static bool EhContaDescendente(const QString& CodigoAncestral, const QString& Codigo);
    static bool EhContaDisponivel(const QString& Codigo);
    static bool ContaTemLancamentos(const QString& Codigo);
    static Currency ObterSaldoPorID(int RowID, TDateTime Data);
    static Currency ObterSaldo(const QString& Codigo, TDateTime Data);
    static Currency ObterMovimentoPeriodo(const QString& Codigo, TDateTime DataIni, TDateTime DataFim);
    // "'1.1.01.001','1.1.01.002'", ready for an SQL in list; empty when none.
    static QString ObterCodigosFilhosCICC(const QString& CodigoCICC);
    // Through the process-wide cache; uAppCore::ERecNotFoundError when no account stands for the code.
    static int ObterIDPorCICC(const QString& CodigoCICC);
    static QString ObterCodigoPorCICC(const QString& CodigoCICC);
    static bool LocalizarContaPorCICC(const QString& CodigoCICC, int& RowID, QString& Codigo);

    // The row id of the ledger account of customer or supplier Numero, created
    // when missing, in the transaction given. Safe when two stations create
    // the same account at once: both get the one row.
    static int CriarContaPessoa(TIBDatabase& Database, TIBTransaction& Transaction, int Numero, const QString& CICCMae);
    static int CriarContaCliente(TIBDatabase& Database, TIBTransaction& Transaction, int Numero);
    static int CriarContaFornecedor(TIBDatabase& Database, TIBTransaction& Transaction, int Numero);
    // Gives every customer without a ledger account its account, in a session of its own.
    static void CriarContasClientes();

    // Reference codes of the parents of customers' and suppliers' accounts.
    static inline const QString CICCClientes = QStringLiteral("1.1.02");
    static inline const QString CICCFornecedores = QStringLiteral("2.1.01");

protected:
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosBeforeDelete(TDataSet& DataSet);
    void dspDadosBeforeUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind,
                                    bool& Applied) override;
    void dspDadosUpdateData(QObject* Sender, TDeltaDataSet& DataSet);
};
