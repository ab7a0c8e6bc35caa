// Unit dmNotasItensDI: the import declarations (DI) of a note line (table
// notas_items_di), read by the NF-e emission line by line; each declaration
// object owns the reader of its additions, which it never positions itself.
#pragma once

#include "dmNotasItensDIAdicoes.h"

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

#include <memory>

class TNotas_Itens_DI : public TDataSetBizObj {
    Q_OBJECT
public:
    // Adicoes is opened empty on the same context.
    explicit TNotas_Itens_DI(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TNotas_Itens_DI() override;

    bool FindByKey(const QVariant& Key) override;            // not provided: raises EOperacaoInvalida
    bool FindAll(const QString& Ordem, int Opcao) override;  // unsupported: false
    bool CheckExist(const QVariant& Key) override;           // unsupported: false
    // The declarations of document NotaID; a non-Null NotaItemID or ID narrows
    // them to that line or that declaration.
    bool FindByNotaItem(const QVariant& NotaID, const QVariant& NotaItemID, const QVariant& ID);

    int GetID();
    QString GetDocumento();
    TDateTime GetDataRegistro();
    QString GetLocalDesembaraco();
    QString GetUFDesembaraco();
    TDateTime GetDataDesembaraco();
    QString GetCodigoExportador();
    QString GetCNPJ();
    int GetFormaImportacao();
    QString GetUFTerceiro();
    int GetViaTransporte();
    Currency GetVrAFRMM();

    TNotas_Itens_DI_Adicoes& Adicoes() { return *FAdicoes; }

protected:
    void qryDadosNewRecord(TDataSet& DataSet);

private:
    std::unique_ptr<TNotas_Itens_DI_Adicoes> FAdicoes;
};

// The state of the company in use: EmpresaAtual's row, or, while there is
// none (tests, workers), the copy of FonteEmpresaAtual.
QString UFEmpresaAtual();
