#include "dmPOS.h"

#include <Variants.h>

TPOS::TPOS(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.SQL().SetText(QStringLiteral("select p.* from pos p"));
    qryDados.Campos = QStringLiteral("p.*");
    qryDados.Tabelas = QStringLiteral("pos p");
}

bool TPOS::FindByKey(const QVariant& Key) {
    if (VarIsNull(Key)) return AbrirComCondicoes({QStringLiteral("p.id is null")});
    return AbrirComCondicoes({QStringLiteral("p.id = :id")}, {{QStringLiteral("id"), VarToInt(Key)}});
}

bool TPOS::FindAll(const QString& Ordem, int Opcao) {
    Q_UNUSED(Ordem);
    Q_UNUSED(Opcao);
    qryDados.Ordem = QStringLiteral("p.nome");
    return AbrirComCondicoes({});
}

bool TPOS::CheckExist(const QVariant& Key) {
    return !VarIsNull(Key) && ExisteChave(QStringLiteral("pos"), QStringLiteral("id"), VarToInt(Key));
}

int TPOS::GetId() { return FieldByName(QStringLiteral("id")).AsInteger(); }

QString TPOS::GetNome() { return FieldByName(QStringLiteral("nome")).AsString(); }

QString TPOS::GetSerial() { return FieldByName(QStringLiteral("serial")).AsString(); }
