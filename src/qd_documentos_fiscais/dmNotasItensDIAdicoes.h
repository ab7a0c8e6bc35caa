// Unit dmNotasItensDIAdicoes: the additions of one import declaration of a
// note line (table notas_items_di_adicoes), read by the NF-e emission. The
// screens that record imported goods insert the rows with their own statements.
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TNotas_Itens_DI_Adicoes : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TNotas_Itens_DI_Adicoes(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TNotas_Itens_DI_Adicoes() override;

    bool FindByKey(const QVariant& Key) override;            // not provided: raises EOperacaoInvalida
    bool FindAll(const QString& Ordem, int Opcao) override;  // unsupported: false
    bool CheckExist(const QVariant& Key) override;           // unsupported: false
    // The additions of declaration DIID; a non-Null ID only that one.
    bool FindByDI(const QVariant& DIID, const QVariant& ID);

    int GetNumero();
    int GetNumSeq();
    QString GetCodFabrEstrang();
    Currency GetVrDesconto();
    QString GetNumDrawback();

protected:
    void qryDadosNewRecord(TDataSet& DataSet);
};
