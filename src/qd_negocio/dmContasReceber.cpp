#include "dmContasReceber.h"

TContasReceber* ContasReceber = nullptr;

TContasReceber::TContasReceber(QObject* Owner, TDBContext Ctx) : TBaseTitulos(Owner, Ctx) {
    DefinirTabela(QStringLiteral("CONTASRECEBER"),
                  {QStringLiteral("CLIENTE_ID"), QStringLiteral("VENDA_ID"), QStringLiteral("EMIT_CHQ_ID"),
                   QStringLiteral("AGENTE_COBRANCA_ID"), QStringLiteral("NOSSO_NUMERO"), QStringLiteral("FIXO_ID")});
}

bool TContasReceber::FindByKey(const QVariant& Key) { return AbrirPorChave(QStringLiteral("ID"), Key); }

bool TContasReceber::FindAll(const QString& Ordem, int Opcao) {
    Q_UNUSED(Opcao);
    return AbrirTodos(Ordem);
}

bool TContasReceber::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("CONTASRECEBER"), QStringLiteral("ID"), Key);
}

void TContasReceber::SetClienteId(int Value) { FieldByName(QStringLiteral("CLIENTE_ID")).SetAsInteger(Value); }
void TContasReceber::SetEmitChqId(const QVariant& Value) { FieldByName(QStringLiteral("EMIT_CHQ_ID")).SetValue(Value); }
void TContasReceber::SetVendaId(const QVariant& Value) { FieldByName(QStringLiteral("VENDA_ID")).SetValue(Value); }
void TContasReceber::SetAgenteCobrancaID(int Value) {
    FieldByName(QStringLiteral("AGENTE_COBRANCA_ID")).SetAsInteger(Value);
}
void TContasReceber::SetNossoNumero(int Value) { FieldByName(QStringLiteral("NOSSO_NUMERO")).SetAsInteger(Value); }
int TContasReceber::GetNossoNumero() { return FieldByName(QStringLiteral("NOSSO_NUMERO")).AsInteger(); }
