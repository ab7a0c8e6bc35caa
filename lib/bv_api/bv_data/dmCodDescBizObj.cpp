#include "dmCodDescBizObj.h"

void TCodDescBizObj::GetCodigo(QVariant& Valor) { Valor = FieldByName(CampoCodigo).Value(); }

void TCodDescBizObj::SetDescricao(const QString& Texto) {
    FieldByName(QStringLiteral("ADESCRICAO")).SetAsString(Texto);
}

void TCodDescBizObj::GetDescricao(QString& Texto) { Texto = FieldByName(QStringLiteral("ADESCRICAO")).AsString(); }
