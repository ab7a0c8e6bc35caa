// Unit dmContabilista: the accountants of each company (table contabilista).
// The SPED export opens code 1 of the current company through FindByKey and
// reads the row through the accessors. A post or a delete is applied at once
// in the object's transaction; the caller commits.
#pragma once

#include <DBClient.h>
#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TContabilista : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TContabilista(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TContabilista() override;

    TDataSet& GetDataSet() override;  // cdsDados
    // The accountant of the current company with that code; -1 or Null opens
    // no row, ready for insertion.
    bool FindByKey(const QVariant& Key) override;
    // Not supported: EQDApplicationError.
    bool FindAll(const QString& Ordem, int Opcoes) override;
    bool CheckExist(const QVariant& Key) override;

    int GetCodigo();
    QString GetNome();
    QString GetCPF();
    QString GetCNPJ();
    QString GetCRC();
    QString GetCEP();
    QString GetEndereco();
    int GetNumero();
    QString GetEnderecoCompl();
    QString GetBairro();
    QString GetFone();
    QString GetFax();
    QString GetEmail();
    QString GetCodMunicipio();
    void SetCEP(const QString& Value);
    void SetEndereco(const QString& Value);
    void SetBairro(const QString& Value);
    void SetCidade(const QString& Value);
    void SetUF(const QString& Value);
    void SetCodMunicipio(const QString& Value);

protected:
    TClientDataSet cdsDados;

    void cdsDadosAfterOpen(TDataSet& DataSet);
    void cdsDadosNewRecord(TDataSet& DataSet);
    void cdsDadosAfterPost(TDataSet& DataSet);
    void dspDadosBeforeUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind,
                                    bool& Applied) override;

private:
    QString Texto(const char* Coluna);
    void DefinirTexto(const char* Coluna, const QString& Valor);
};
