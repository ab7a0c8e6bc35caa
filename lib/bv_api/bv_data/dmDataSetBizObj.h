// Unit dmDataSetBizObj: the business object over one main dataset. With cached
// updates every post and delete is written at once, inside the object's
// transaction; the caller commits or rolls back.
#pragma once

#include "dmBizObj.h"
#include "uConjuntoDados.h"
#include "uCriteriaImpl.h"

#include <DB.h>
#include <IBDatabase.h>
#include <IBQuery.h>
#include <IBUpdateSQL.h>
#include <Provider.h>
#include <ztIBQuery.h>

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>

class IBizObjEdicao {
public:
    virtual ~IBizObjEdicao() = default;
    virtual void Edit() = 0;
    virtual void Post() = 0;
};

// A business object seen as a query: the rows of IConjuntoDados, plus row
// counting and navigation tests.
class IBizObjDados : public IConjuntoDados {
public:
    // Named apart from TDataSetBizObj::GetDataSet, which returns the working
    // dataset; here the base answers no dataset (nullptr).
    virtual TDataSet* GetDataSetDados() = 0;
    virtual int RecordCount() = 0;
    virtual bool NaoEof() = 0;
    virtual bool NaoBof() = 0;
    virtual IBizObjEdicao& ComoEdicao() = 0;
};
using IBizObjDadosPtr = std::shared_ptr<IBizObjDados>;

// Owned (a parent, or a member) or counted (made with make_shared and handed
// out as IBizObjDadosPtr, freed with its last reference): the creator decides,
// never both. Code that only uses the object takes IBizObjDados&.
class TDataSetBizObj : public TBizObj, public IBizObjEdicao, public IBizObjDados {
    Q_OBJECT
public:
    explicit TDataSetBizObj(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TDataSetBizObj() override;

    // qryDados here; descendants that edit through cdsDados return it.
    virtual TDataSet& GetDataSet();
    // A Null key opens the dataset with no row, ready for insertion.
    virtual bool FindByKey(const QVariant& Key) = 0;
    // Opcoes selects the descendant's filters by bit; -1 means no filter.
    virtual bool FindAll(const QString& Ordem, int Opcoes) = 0;
    virtual bool CheckExist(const QVariant& Key) = 0;
    void First() override;
    void Prior() override;
    void Next() override;
    void Last() override;

    void Append();  // a closed object is opened empty through FindByKey(Null) first
    void Insert() override;
    void Edit() override;
    void Delete() override;
    void Cancel() override;
    void Refresh() override;
    void Open() override;
    void Close() override;
    // Posts a pending edit, then applies pending cached updates; a non-zero
    // error count aborts silently (EAbort), a refused row raises its error.
    void Post() override;
    bool UsaCachedUpdates();
    bool TemAlteracoesPendentes();
    int ApplyUpdates() override;
    void CancelarAtualizacoes();
    TParam& ParamByName(const QString& Name) override;
    QVariant GetData() override;  // the provider's packet, for a form's own client dataset

    bool IsEmpty() override;
    bool Bof() override;
    bool Eof() override;
    bool NaoEof() override { return !Eof(); }
    bool NaoBof() override { return !Bof(); }
    int RecordCount() override;
    TField& FieldByName(const QString& Name) override;
    TField* FindField(const QString& Name) override;
    TFields& Fields() override;
    QVariant GetFieldValue(const QString& Name) override;
    void SetFieldValue(const QString& Name, const QVariant& Value) override;
    void EnableControls() override;
    void DisableControls() override;
    TParams& Params() override { return qryDados.Params(); }
    TStrings& GetSQL() override { return qryDados.SQL(); }
    void SetSQL(const TStrings& Value) override { qryDados.SQL().Assign(Value); }
    int RowsAffected() override { return qryDados.RowsAffected(); }
    [[noreturn]] void Execute() override;  // EOperacaoInvalida: not supported
    TDataSet* GetDataSetDados() override { return nullptr; }

    ICriteriaPtr GetCriteria() { return Criteria; }
    bool PesquisarPorCriterios();
    int CarregarTodos();
    IBizObjEdicao& ComoEdicao() override { return *this; }

protected:
    // For descendants' look-ups: the key travels as a parameter, never in the text.
    // Close, one condition "<CampoChave> = :key" (a Null key: "<CampoChave> is null",
    // no row), MontarSQL, open; true when a row is there.
    bool AbrirPorChave(const QString& CampoChave, const QVariant& Key);
    // AbrirConsultaComCondicoes (ztDBUtils.h) on qryDados and the working dataset.
    bool AbrirComCondicoes(const QStringList& Condicoes, const QVariantMap& Parametros = {});
    // Every row, no condition, in the order list Ordem (empty: none).
    bool AbrirTodos(const QString& Ordem);
    // Count of Tabela's rows whose CampoChave equals Key, in the object's transaction.
    bool ExisteChave(const QString& Tabela, const QString& CampoChave, const QVariant& Key);
    // A statement in the object's transaction; on the shared connection when
    // the query factory cannot bind one to it.
    IConsultaPtr NovaConsultaNoContexto();
    // Money columns of the current row, read and written as Currency (Null reads
    // as 0) so that no amount passes through a double on its way.
    ::Currency Dinheiro(const char* Coluna);
    void DefinirDinheiro(const char* Coluna, ::Currency Valor);

    // The module's components, in lifetime order.
    TIBTransaction trsConsulta;
    TztIBQuery qryDados;
    TIBUpdateSQL IBUpdateSQL1;
    TIBQuery qryFind;
    TDataSetProvider dspDados{qryDados};

    // Bound in the constructor through lambdas, so descendants' overrides run;
    // an override calls the base first.
    virtual void qryDadosAfterPost(TDataSet& DataSet);
    virtual void qryDadosAfterDelete(TDataSet& DataSet);
    virtual void qryDadosAfterCancel(TDataSet& DataSet);
    virtual void qryDadosUpdateError(TDataSet& DataSet, EDatabaseError& E, TUpdateKind UpdateKind,
                                     TIBUpdateAction& UpdateAction);
    virtual void dspDadosBeforeUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS,
                                            TUpdateKind UpdateKind, bool& Applied);
    virtual void dspDadosBeforeApplyUpdates(QObject* Sender, QVariant& OwnerData);
    virtual void dspDadosAfterApplyUpdates(QObject* Sender, QVariant& OwnerData);

private:
    // Null when the criteria classes are not registered.
    ICriteriaPtr Criteria = CriteriaFactory ? CriteriaFactory->NovaCriteria() : ICriteriaPtr();
};
