// Unit dmMarcas: the product brands (table marcas) with their manufacturer
// and the suppliers that sell each (marcas_fornecedores), edited together in
// cdsDados with the supplier rows nested, and written in one apply.
#pragma once

#include <DBClient.h>
#include <IBQuery.h>
#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TMarcas : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TMarcas(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TMarcas() override;

    TDataSet& GetDataSet() override;  // cdsDados
    // Null opens no row, ready for insertion.
    bool FindByKey(const QVariant& Id) override;
    bool FindAll(const QString& Ordem, int Opcao) override;  // Opcao is not used
    bool CheckExist(const QVariant& Id) override;

    int GetId();
    QString GetDescricao();
    // Descricao is cleared first; false when no brand has the code.
    static bool ObterDescricao(int Codigo, QString& Descricao);

    // The supplier rows of the current brand (valid while cdsDados is open).
    TClientDataSet& Fornecedores() { return *cdsFornecedores; }

    // The brand's changes and those of its suppliers, written in the object's
    // transaction (not committed). False when the database refused rows: each
    // refusal was told through OnPergunta and its change undone.
    bool Aplicar();

protected:
    TDataSource DSMarcas;
    TIBQuery qryFornecedores;
    TClientDataSet cdsDados;
    TClientDataSet* cdsFornecedores = nullptr;  // owned by cdsDados

    void cdsDadosAfterOpen(TDataSet& DataSet);
    void cdsDadosBeforeInsert(TDataSet& DataSet);
    void cdsDadosBeforeDelete(TDataSet& DataSet);
    void cdsDadosAfterCancel(TDataSet& DataSet);
    void cdsFornecedoresBeforePost(TDataSet& DataSet);
    void dspDadosBeforeUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS,
                                    TUpdateKind UpdateKind, bool& Applied) override;

private:
    // The supplier's name, or the message when no supplier has the code.
    QVariant NomeFornecedor(const TField& Codigo, const char* Mensagem);
    void ValidarDescricoes();
    void LimparDados();
    QVariant FIdNovo;  // of the brand being inserted, for its new supplier rows
};
