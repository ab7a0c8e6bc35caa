// Unit dmNotas_Ref: the documents a fiscal document refers to (table
// notas_ref): access keys of electronic documents, paper notes and
// fiscal-printer receipts. A row is identified by its document and its
// number there, and can be renumbered. Each posted row is written at once in
// the object's transaction; the caller commits.
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TNotas_Ref : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TNotas_Ref(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TNotas_Ref() override;

    // Not provided (raises EOperacaoInvalida): Append and Insert need the
    // object opened by one of its look-ups first.
    bool FindByKey(const QVariant& Key) override;
    bool FindAll(const QString& Ordem, int Opcao) override;  // unsupported: false
    bool CheckExist(const QVariant& Key) override;           // unsupported: false
    // The references of NotaID; a non-Null RefID only that one.
    bool FindByNotaRef(int NotaID, const QVariant& RefID);
    bool FindByNota(const QVariant& NotaID);  // Null opens none

    void SetNotaID(int Value);
    void SetRefID(int Value);
    QString GetTipo();
    void SetTipo(const QVariant& Value);
    QVariant GetChaveAcesso();
    void SetChaveAcesso(const QVariant& Value);
    void SetNotaIDRef(int Value);
    QVariant GetModelo();
    QVariant GetSerie();
    QVariant GetDocumento();
    QVariant GetAAMM();
    QVariant GetCNPJ();
    QVariant GetCPF();
    QVariant GetIE();
    QVariant GetUF();
    QVariant GetNumECF();
    QVariant GetNumCOO();

protected:
    void qryDadosAfterOpen(TDataSet& DataSet);
};
