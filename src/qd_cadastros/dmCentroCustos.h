// Unit dmCentroCustos: the cost centres expenses and payments are grouped by,
// numbered per company. Rows are edited through cdsDados and written by the
// provider in the object's transaction; the caller commits.
#pragma once

#include <DBClient.h>
#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TCentroCustos : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TCentroCustos(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TCentroCustos() override;

    TDataSet& GetDataSet() override;  // cdsDados
    // By the visible code, of any company; a Null key opens no row.
    bool FindByKey(const QVariant& Key) override;
    // Every company's cost centres in the order list Filtro; Opcao is not used.
    bool FindAll(const QString& Filtro, int Opcao) override;
    bool CheckExist(const QVariant& Key) override;
    QString GetDescricao();

protected:
    void qryDadosAfterOpen(TDataSet& DataSet);
    void cdsDadosNewRecord(TDataSet& DataSet);
    void cdsDadosBeforePost(TDataSet& DataSet);
    void dspDadosBeforeUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind,
                                    bool& Applied) override;

    TClientDataSet cdsDados;
};
