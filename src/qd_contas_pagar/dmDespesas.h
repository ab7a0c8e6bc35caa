// Unit dmDespesas: the company's expenses. One expense is its row with its
// payment rows and instalments nested in its packet; one apply stores them
// with their effects in the object's transaction: the account an expense
// paid at once debits, the payable title of every instalment and the credit
// on the payee's account, the audit lines of deletions. The caller commits
// or rolls back.
#pragma once

#include <dmDocumentoBizObj.h>

#include <Currency.h>

#include <QString>
#include <QVariant>

class TDespesas : public TDocumentoBizObj {
    Q_OBJECT
public:
    explicit TDespesas(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TDespesas() override;

    // By the visible number of the current company's expense; Null opens empty.
    bool FindByKey(const QVariant& Key) override;
    bool FindAll(const QString& Ordem, int Opcoes) override;
    bool CheckExist(const QVariant& Key) override;

    int GetCategoriaID();
    int GetCentroCustoID();
    int GetMes();
    int GetAno();
    Currency GetValor();
    QVariant GetContaID();
    QVariant GetFornecedorID();
    void SetCategoriaID(int Valor);
    void SetCodCentroCustos(int Codigo);  // the visible code; resolves centro_custo_id
    void SetMes(int Valor);
    void SetAno(int Valor);
    void SetContaID(const QVariant& Valor);
    void SetFornecedorID(const QVariant& Valor);

    // The competence month; the record is put in edit mode by the caller
    // (AnoSeguinte does it itself). A month or year not above zero becomes
    // the current month and year.
    void AnoSeguinte();
    void AnoAnterior();
    void MesSeguinte();
    void MesAnterior();

    // Raises when a payable of that supplier already carries the document
    // and suffix; in the object's transaction, so the instalments stored
    // earlier in the same apply count too.
    void VerificarDocumentoCP(const QVariant& FornecedorID, const QString& Documento, const QString& Desdobramento);

    // The payment rows and instalments go first, so their effects are
    // undone before the expense's own.
    void Delete() override;
    // ESecurityError naming the option, before anything is written, without
    // the right of "LAN_DESPESAS".
    int ApplyUpdates() override;

    TClientDataSet& GetPgtos() { return *cdsPgtos; }
    TClientDataSet& GetCheques() { return *cdsCheques; }
    // The highest id among the rows of DataSet plus one; 1 when empty.
    static int ProximoIdLocal(TClientDataSet& DataSet);

    static void ValidarMes(TField& Sender);
    static void ValidarAno(TField& Sender);

protected:
    TIBQuery& qryPgtos;
    TIBQuery& qryCheques;
    TClientDataSet* cdsPgtos = nullptr;    // owned by cdsDados
    TClientDataSet* cdsCheques = nullptr;  // owned by cdsDados

    void cdsDadosAfterOpen(TDataSet& DataSet);
    void cdsDadosNewRecord(TDataSet& DataSet);
    void cdsDadosBeforePost(TDataSet& DataSet);
    void cdsChequesBeforePost(TDataSet& DataSet);

private:
    void LigarDetalhe(const QString& Nome, TClientDataSet& Detalhe) override;
    void BuscarCategoria();
    void BuscarFornecedor();
    void BuscarCodCentroCustos();
    void BuscarCentroCusto();
    void BuscarPagamento(TDataSet& Pgtos);
    void DefinirCompetencia(TDateTime Mes);
    void AplicarCabecalho(TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind) override;
    void AplicarDetalhe(const QString& Nome, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind) override;
    void AplicarPagamento(TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind);
    void AplicarParcela(TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind);
    void IncluirParcela(TDeltaDataSet& DeltaDS, TDeltaDataSet& Despesa);
    void ExcluirParcela(TDeltaDataSet& DeltaDS);
};
