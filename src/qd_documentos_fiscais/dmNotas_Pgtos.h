// Unit dmNotas_Pgtos: the payments of a fiscal document by payment form
// (table notas_pgtos), with their card and electronic-funds data. Payment form
// "80" is the change given back. Each posted payment is written at once, with
// its record digest, in the object's transaction; the caller commits.
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

// The payment form of the change given back.
inline constexpr char PgtoTroco[] = "80";

class TNotas_Pgtos : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TNotas_Pgtos(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TNotas_Pgtos() override;

    // Not provided (raises EOperacaoInvalida): Append and Insert need the
    // object opened by one of its look-ups first.
    bool FindByKey(const QVariant& Key) override;
    bool FindAll(const QString& Ordem, int Opcao) override;  // unsupported: false
    bool CheckExist(const QVariant& Key) override;           // unsupported: false
    // The payments of NotaID ordered by form; a non-Null PgtoID only that
    // form; without IncluirTroco never the change row.
    bool FindByNota(int NotaID, const QVariant& PgtoID, bool IncluirTroco);
    bool FindByNotaVariant(const QVariant& NotaID, bool IncluirTroco);  // Null opens none

    // The record digest of the notas_pgtos row DataSet stands on (or is writing).
    static QString CalcularHash(TDataSet& DataSet);
    QString GerarHash();

    void SetNotaID(int Value);
    QString GetPgtoID();
    void SetPgtoID(const QString& Value);
    Currency GetValor();
    void SetValor(Currency Value);
    void SetNSU(const QString& Value);
    QString GetNumAut();
    void SetNumAut(const QString& Value);
    QString GetRedeAdq();
    void SetRedeAdq(const QString& Value);
    QString GetNomeCartao();
    void SetNSUVFPE(const QString& Value);
    void SetQtdParc(int Value);
    void SetPOSID(int Value);

protected:
    void qryDadosAfterOpen(TDataSet& DataSet);
    void ExigirNotaDaEmpresa(TDataSet& DataSet, TUpdateKind UpdateKind);
    void qryDadosUpdateRecord(TDataSet& DataSet, TUpdateKind UpdateKind, TIBUpdateAction& UpdateAction);
};
