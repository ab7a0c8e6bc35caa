#include "dmFormasPgto.h"

TFormasPgto* FormasPgto = nullptr;

TFormasPgto::TFormasPgto(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.SQL().SetText(QStringLiteral("select * from formas_pgto"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("FORMAS_PGTO");
}

bool TFormasPgto::FindByKey(const QVariant& Key) { return AbrirPorChave(QStringLiteral("ID"), Key); }

bool TFormasPgto::FindAll(const QString& Ordem, int Opcao) {
    Q_UNUSED(Opcao);
    return AbrirTodos(Ordem);
}

bool TFormasPgto::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("FORMAS_PGTO"), QStringLiteral("ID"), Key);
}
