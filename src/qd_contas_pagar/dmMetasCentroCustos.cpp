#include "dmMetasCentroCustos.h"

#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <uAppCore.h>

TMetasCentroCustos::TMetasCentroCustos(QObject* Owner, TDBContext Ctx)
    : TCustomMetas(Owner, Ctx, QStringLiteral("metas_centro_custos"), QStringLiteral("centro_custo_id"),
                   QStringLiteral("mc.*, cc.codigo cod_centro_custo, cc.descricao descr_centro_custos"),
                   QStringLiteral("metas_centro_custos mc inner join centro_custos cc on (mc.centro_custo_id = cc.id)")) {}

bool TMetasCentroCustos::ExisteMeta(int Ano, int Codigo) {
    return Existe(QStringLiteral("select count(*) from metas_centro_custos mc inner join centro_custos cc on "
                                 "(mc.centro_custo_id = cc.id) where mc.ano = :ano and cc.codigo = :codigo and "
                                 "mc.acodempresa = :acodempresa"),
                  Ano, Codigo);
}

bool TMetasCentroCustos::FindByAnoCodigo(int Ano, int Codigo) {
    return FindByAnoChave(Ano, QStringLiteral("cc.codigo = :codigo"), Codigo);
}

void TMetasCentroCustos::SetCodCentroCusto(int Codigo) {
    qryDados.FieldByName(QStringLiteral("COD_CENTRO_CUSTO")).SetAsInteger(Codigo);
}

void TMetasCentroCustos::qryDadosAfterOpen(TDataSet& DataSet) {
    TCustomMetas::qryDadosAfterOpen(DataSet);
    DataSet.FieldByName(QStringLiteral("COD_CENTRO_CUSTO")).OnChange = [this](TField& F) { BuscarCentroCusto(F); };
}

void TMetasCentroCustos::BuscarCentroCusto(TField& Codigo) {
    if (Codigo.IsNull()) {
        qryDados.FieldByName(QStringLiteral("DESCR_CENTRO_CUSTOS")).Clear();
        return;
    }
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select id from centro_custos where codigo = :codigo and acodempresa = "
                                       ":acodempresa"));
    q->ParamByName(QStringLiteral("codigo")).SetAsInteger(Codigo.AsInteger());
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    if (q->IsEmpty()) throw uAppCore::EValidationError(QString::fromUtf8("Centro de custos não cadastrado"));
    qryDados.FieldByName(QStringLiteral("CENTRO_CUSTO_ID")).SetAsInteger(q->Fields()[0].AsInteger());
}
