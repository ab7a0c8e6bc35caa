#include "dmContasPagar.h"

TContasPagar* ContasPagar = nullptr;

TContasPagar::TContasPagar(QObject* Owner, TDBContext Ctx) : TBaseTitulos(Owner, Ctx) {
    DefinirTabela(QStringLiteral("CONTASPAGAR"), {QStringLiteral("NOTA_ID"), QStringLiteral("FORNECEDOR_ID"),
                                                  QStringLiteral("PRIORIDADE"), QStringLiteral("FIXO_ID")});
}

bool TContasPagar::FindByKey(const QVariant& Key) { return AbrirPorChave(QStringLiteral("ID"), Key); }

bool TContasPagar::FindAll(const QString& Ordem, int Opcao) {
    Q_UNUSED(Opcao);
    return AbrirTodos(Ordem);
}

bool TContasPagar::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("CONTASPAGAR"), QStringLiteral("ID"), Key);
}

void TContasPagar::SetFornecedorId(int Value) { FieldByName(QStringLiteral("FORNECEDOR_ID")).SetAsInteger(Value); }
void TContasPagar::SetNotaId(const QVariant& Value) { FieldByName(QStringLiteral("NOTA_ID")).SetValue(Value); }
void TContasPagar::SetPrioridade(const QVariant& Value) { FieldByName(QStringLiteral("PRIORIDADE")).SetValue(Value); }
