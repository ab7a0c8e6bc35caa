#include "dmNCM.h"

#include <Variants.h>

TNCM::TNCM(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.SQL().SetText(QStringLiteral("select * from tabela_ncm"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("tabela_ncm");
}

bool TNCM::FindByKey(const QVariant& Key) {
    return AbrirPorChave(QStringLiteral("codigo"), VarIsNull(Key) ? QVariant() : QVariant(VarToStr(Key)));
}

bool TNCM::FindAll(const QString& Ordem, int Opcoes) {
    Q_UNUSED(Ordem);
    Q_UNUSED(Opcoes);
    return AbrirTodos(QString());
}

bool TNCM::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("tabela_ncm"), QStringLiteral("codigo"), VarToStr(Key));
}

QString TNCM::GetCEST() { return FieldByName(QStringLiteral("cest")).AsString(); }
