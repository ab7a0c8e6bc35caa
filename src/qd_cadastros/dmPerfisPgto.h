// Unit dmPerfisPgto: the payment profiles, each a numbered, named list of
// payment conditions (a payment form and a term). The items travel nested
// in the profile's packet, so one apply writes the profile and its items in
// the object's transaction; the caller commits.
#pragma once

#include <DBClient.h>
#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TPerfisPgto : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TPerfisPgto(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TPerfisPgto() override;

    TDataSet& GetDataSet() override;  // cdsDados
    // By id (a profile's code equals its id); Null opens no row, ready for insertion.
    bool FindByKey(const QVariant& Key) override;
    // Every profile in the order list Filtro; Opcao is not used.
    bool FindAll(const QString& Filtro, int Opcao) override;
    bool CheckExist(const QVariant& Key) override;

    // The conditions of the current profile, nested in cdsDados. Their
    // FORMA_PGTO_ID and PRAZO_ID show and take the description of the form
    // and of the term.
    TClientDataSet& Items() { return *cdsItems; }
    // The descriptions the item columns offer, in the order of their lists.
    QStringList DescricoesFormas();
    QStringList DescricoesPrazos();

protected:
    // The module's components after the inherited ones, in lifetime order.
    TDataSource DSMD;
    TIBQuery qryItems;
    TIBQuery qryFormasPgto;
    TIBQuery qryPrazos;
    TClientDataSet cdsDados;
    TClientDataSet* cdsItems = nullptr;  // owned by cdsDados, bound to its field "qryItems"

    void qryDadosAfterOpen(TDataSet& DataSet);
    void cdsDadosAfterOpen(TDataSet& DataSet);
    void cdsItemsAfterOpen(TDataSet& DataSet);
    // An item changed or deleted puts its profile in edit, so the profile's
    // apply carries the change.
    void cdsItemsBeforeChange(TDataSet& DataSet);
    void dspDadosBeforeUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind,
                                    bool& Applied) override;
    // The items of profile Id, in the provider's transaction, before the
    // profile itself goes.
    void ExcluirItens(const QVariant& Id);

private:
    // Key column of the list and the description column; the typed
    // description of an unknown entry is refused.
    void LigarDescricao(TField& Campo, TIBQuery& Lista, const QString& Chave, const QString& Descricao);
};
