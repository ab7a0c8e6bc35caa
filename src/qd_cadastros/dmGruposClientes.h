// Unit dmGruposClientes: the customer groups (table grupos_clientes) a
// customer may belong to (cliente.grupo_id), kept per company.
#pragma once

#include <dmCodDescBizObj.h>

#include <QString>
#include <QVariant>

class TGruposClientes : public TCodDescBizObj {
    Q_OBJECT
public:
    explicit TGruposClientes(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TGruposClientes() override;

    // A group of the current company; a Null key opens no row, ready for insertion.
    bool FindByKey(const QVariant& Key) override;
    // The current company's groups in the order list Ordem; Opcao is not used.
    bool FindAll(const QString& Ordem, int Opcao) override;
    bool CheckExist(const QVariant& Key) override;  // any company
    void SetDescricao(const QString& Texto) override;
    void GetDescricao(QString& Texto) override;

    // Descricao is cleared first; false when no group has the code.
    static bool ObterDescricao(int Codigo, QString& Descricao);
    // EValidationError when customers still belong to the group.
    static void ValidarExclusao(int Codigo);

protected:
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosNewRecord(TDataSet& DataSet);
    void qryDadosBeforePost(TDataSet& DataSet);
};
