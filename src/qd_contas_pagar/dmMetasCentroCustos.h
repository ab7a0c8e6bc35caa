// Unit dmMetasCentroCustos: the monthly budgets of a year per cost centre,
// typed by the cost centre's visible code.
#pragma once

#include "dmCustomMetas.h"

class TMetasCentroCustos : public TCustomMetas {
    Q_OBJECT
public:
    explicit TMetasCentroCustos(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());

    // Whether the cost centre of that visible code has a budget in Ano.
    static bool ExisteMeta(int Ano, int Codigo);
    bool FindByAnoCodigo(int Ano, int Codigo);
    // The visible code of the working row; resolves centro_custo_id.
    void SetCodCentroCusto(int Codigo);

protected:
    void qryDadosAfterOpen(TDataSet& DataSet) override;

private:
    void BuscarCentroCusto(TField& Codigo);
};
