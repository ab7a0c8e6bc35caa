#include "dmContasReceber.h"

TContasReceber* ContasReceber = nullptr;

TContasReceber::TContasReceber(QObject* Owner, TDBContext Ctx) : TBaseTitulos(Owner, Ctx) {
    DefinirTabela(QStringLiteral("CONTASRECEBER"), {QStringLiteral("CLIENTE_ID"), QStringLiteral("VENDA_ID")});
}

bool TContasReceber::FindByKey(const QVariant& Key) { return AbrirPorChave(QStringLiteral("ID"), Key); }

bool TContasReceber::FindAll(const QString& Ordem, int Opcao) {
    Q_UNUSED(Opcao);
    return AbrirTodos(Ordem);
}

bool TContasReceber::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("CONTASRECEBER"), QStringLiteral("ID"), Key);
}
