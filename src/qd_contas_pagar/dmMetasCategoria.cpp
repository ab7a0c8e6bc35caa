#include "dmMetasCategoria.h"

TMetasCategoria::TMetasCategoria(QObject* Owner, TDBContext Ctx)
    : TCustomMetas(Owner, Ctx, QStringLiteral("metas_categoria"), QStringLiteral("categoria_id"), QStringLiteral("mc.*"),
                   QStringLiteral("metas_categoria mc inner join categoria c on (mc.categoria_id = c.acodcategoria)")) {}

bool TMetasCategoria::ExisteMeta(int Ano, int CategoriaID) {
    return Existe(QStringLiteral("select count(*) from metas_categoria mc where mc.ano = :ano and "
                                 "mc.categoria_id = :codigo and mc.acodempresa = :acodempresa"),
                  Ano, CategoriaID);
}

bool TMetasCategoria::FindByAnoCategoria(int Ano, int CategoriaID) {
    return FindByAnoChave(Ano, QStringLiteral("mc.categoria_id = :codigo"), CategoriaID);
}

void TMetasCategoria::SetCategoriaID(int CategoriaID) {
    qryDados.FieldByName(QStringLiteral("CATEGORIA_ID")).SetAsInteger(CategoriaID);
}
