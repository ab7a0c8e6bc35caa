// Unit dmUnidadesMedida: the units of measure (table unidades_medida) that
// products and their extra units name by code (UNIDADE); rows are keyed by
// ID, which a new unit takes from generator GEN_UNIDADES_MEDIDA_ID.
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TUnidadesMedida : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TUnidadesMedida(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TUnidadesMedida() override;

    // By unit code; a Null or empty code opens no row, ready for insertion.
    bool FindByKey(const QVariant& Unidade) override;
    // Every unit; neither argument is used.
    bool FindAll(const QString& Ordem, int Opcao) override;
    bool CheckExist(const QVariant& Unidade) override;

    void SetUnidade(const QString& Valor);
    void SetDescricao(const QString& Valor);

protected:
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosNewRecord(TDataSet& DataSet);
    void qryDadosBeforePost(TDataSet& DataSet);
};
