// Unit dmRMAMotivos: the reasons an RMA names (table rma_motivos), a small
// registry of code and description per company; the look-ups by code reach
// every company's reasons, as the RMAs of both companies name them.
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TRMAMotivos : public TDataSetBizObj {
    Q_OBJECT
public:
    // The shortest description taken, for reasons and RMAs alike.
    static constexpr int TamanhoMinimoDescricao = 10;

    explicit TRMAMotivos(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TRMAMotivos() override;

    // By visible code; Null (or a text that is no number) opens no row.
    bool FindByKey(const QVariant& Codigo) override;
    bool FindAll(const QString& Ordem, int Opcoes) override;
    bool CheckExist(const QVariant& Codigo) override;

    int GetId();
    int GetCodigo();
    QString GetDescricao();

protected:
    void qryDadosNewRecord(TDataSet& DataSet);
    void qryDadosBeforePost(TDataSet& DataSet);
};
