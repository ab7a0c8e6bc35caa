#include "dmConsultaBizObj.h"

TConsultaBizObj::TConsultaBizObj(QObject* Owner, TDBContext Ctx) : TConsulta(Owner, Ctx) {
    setObjectName(QStringLiteral("TConsultaBizObj"));
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    dspDados.OnUpdateData = [this](QObject* S, TDeltaDataSet& D) { dspDadosUpdateData(S, D); };
}

TConsultaBizObj::~TConsultaBizObj() {
    qryDados.AfterOpen = nullptr;
    dspDados.OnUpdateData = nullptr;
}

void TConsultaBizObj::qryDadosAfterOpen(TDataSet& DataSet) {
    // A new row is posted before its id is assigned.
    if (TField* Id = DataSet.FindField(QStringLiteral("id"))) Id->SetRequired(false);
}

void TConsultaBizObj::dspDadosUpdateData(QObject*, TDeltaDataSet& DataSet) {
    if (TField* Id = DataSet.FindField(QStringLiteral("id"))) Id->SetProviderFlags(pfInUpdate | pfInWhere | pfInKey);
}
