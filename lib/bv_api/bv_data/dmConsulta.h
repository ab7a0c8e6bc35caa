// Unit dmConsulta: the query facade every ad hoc statement goes through. An
// opened result is fully fetched into a client dataset that can be navigated,
// edited and written back through the provider.
#pragma once

#include "dmConnection.h"
#include "uConjuntoDados.h"

#include <DB.h>
#include <DBClient.h>
#include <IBQuery.h>
#include <Provider.h>
#include <uAppCoreSQL.h>

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

// The rows of a statement, with the client dataset they were fetched into
// and the statement object.
class IConsulta : public IConjuntoDados {
public:
    virtual TDataSet* GetDataSet() = 0;
    virtual ISQLObjPtr GetSQLObj() = 0;
};

// Owned (a parent) or counted (made by a factory through make_shared): the
// creator decides.
class TConsulta : public QObject, public IConsulta {
    Q_OBJECT
public:
    // Bound to Ctx (by default the process-wide connection and its default
    // transaction): CreateComTransacao by construction.
    explicit TConsulta(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TConsulta() override;

    bool Eof() override { return cdsDados.Eof(); }
    bool Bof() override { return cdsDados.Bof(); }
    TStrings& GetSQL() override { return SQL; }
    void SetSQL(const TStrings& Strings) override;
    TFields& Fields() override { return cdsDados.Fields(); }
    TParams& Params() override { return cdsDados.Params(); }
    TDataSet* GetDataSet() override { return &cdsDados; }
    bool IsEmpty() override { return cdsDados.IsEmpty(); }
    QVariant GetFieldValue(const QString& Name) override { return cdsDados.FieldByName(Name).Value(); }
    void SetFieldValue(const QString& Name, const QVariant& Value) override {
        cdsDados.FieldByName(Name).SetValue(Value);
    }
    int RowsAffected() override { return FRowsAffected; }
    QVariant GetData() override { return cdsDados.Data(); }
    void Refresh() override { cdsDados.Refresh(); }
    void Close() override { cdsDados.Close(); }
    void Execute() override { cdsDados.Execute(); }
    void First() override { cdsDados.First(); }
    void Last() override { cdsDados.Last(); }
    void Next() override { cdsDados.Next(); }
    void Open() override { cdsDados.Open(); }
    void Prior() override { cdsDados.Prior(); }
    void Edit() override { cdsDados.Edit(); }
    void Insert() override { cdsDados.Insert(); }
    void Delete() override { cdsDados.Delete(); }
    void Cancel() override { cdsDados.Cancel(); }
    void Post() override { cdsDados.Post(); }
    int ApplyUpdates() override { return cdsDados.ApplyUpdates(0); }
    void DisableControls() override { cdsDados.DisableControls(); }
    void EnableControls() override { cdsDados.EnableControls(); }
    TField& FieldByName(const QString& Name) override { return cdsDados.FieldByName(Name); }
    TField* FindField(const QString& Name) override { return cdsDados.FindField(Name); }
    TParam& ParamByName(const QString& Name) override { return cdsDados.ParamByName(Name); }
    ISQLObjPtr GetSQLObj() override { return SQLObj; }

protected:
    // Declared in lifetime order.
    TIBQuery qryDados;
    TDataSetProvider dspDados{qryDados};
    TClientDataSet cdsDados;
    TStringList SQL;
    ISQLObjPtr SQLObj;

private:
    void SQLChanged();
    void SQLObjChanged(ISQLObj& Sender);
    void dspDadosAfterExecute(QObject* Sender, QVariant& OwnerData);
    void cdsDadosAfterExecute(QObject* Sender, QVariant& OwnerData);
    int FRowsAffected = 0;
};

class IConsultaFactory {
public:
    virtual ~IConsultaFactory() = default;
    virtual IConsultaPtr NovaConsulta() = 0;
    virtual IConsultaPtr CriarConsulta() = 0;
};
using IConsultaFactoryPtr = std::shared_ptr<IConsultaFactory>;

class IConsultaFactoryIBX : public IConsultaFactory {
public:
    virtual IConsultaPtr NovaConsultaNaTransacao(TIBDatabase& Database, TIBTransaction& Transaction) = 0;
};

class TConsultaFactory : public IConsultaFactoryIBX {
public:
    IConsultaPtr NovaConsulta() override;
    IConsultaPtr CriarConsulta() override { return NovaConsulta(); }
    IConsultaPtr NovaConsultaNaTransacao(TIBDatabase& Database, TIBTransaction& Transaction) override;
};

// The process-wide factory, set by RegistrarServicosDados (null before).
extern IConsultaFactoryPtr ConsultaFactory;
// A statement in Ctx's transaction; on the shared connection when Ctx names
// none (or the factory cannot take a transaction).
IConsultaPtr NovaConsultaNoContexto(TDBContext Ctx);
void RegistrarServicosDados();
void LiberarServicosDados();
