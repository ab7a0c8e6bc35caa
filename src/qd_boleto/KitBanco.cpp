#include "KitBanco.h"

#include "KitBoleto.h"
#include "KitBoletoException.h"

#include <SysUtils.h>

#include <array>

namespace {

std::array<TKitBanco::TCriarLayout, cobBancoCECRED + 1>& Registro() {
    static std::array<TKitBanco::TCriarLayout, cobBancoCECRED + 1> registro{};
    return registro;
}

} // namespace

void TKitBanco::RegistrarLayout(TKitTipoCobranca Tipo, TCriarLayout Criar) {
    Registro().at(size_t(Tipo)) = Criar;
}

TKitBanco::TKitBanco(TKitBoleto* AOwner) : FKitBoleto(AOwner) {
    if (!AOwner)
        throw EKitBoleto(QStringLiteral("Aowner deve ser do tipo TKitBoleto"));
    FBancoClass = std::make_unique<TKitBancoClass>(this);
}

TKitBanco::~TKitBanco() = default;

void TKitBanco::SetTipoCobranca(TKitTipoCobranca Value) {
    if (Value == FTipoCobranca)
        return;
    // A type read from a settings column may be any number: only the table's own are looked up.
    const bool conhecido = Value > cobNenhum && Value <= cobBancoCECRED;
    TCriarLayout criar = conhecido ? Registro()[size_t(Value)] : nullptr;
    if (Value != cobNenhum && !criar)
        throw Exception(QStringLiteral("TKitBanco: no bank layout registered for collection type %1").arg(int(Value)));
    // Built before the old one goes, so a failing constructor leaves the
    // selector with a usable layout.
    std::unique_ptr<TKitBancoClass> novo = criar ? criar(this) : std::make_unique<TKitBancoClass>(this);
    // Only the old bank's own default gives way to the new bank's.
    if (FLocalPagamento == FBancoClass->GetLocalPagamento())
        FLocalPagamento.clear();
    FBancoClass = std::move(novo);
    FTipoCobranca = Value;
    if (FKitBoleto->OnQuandoAlterarBanco)
        FKitBoleto->OnQuandoAlterarBanco(this);
}

QString TKitBanco::LocalPagamento() {
    if (FLocalPagamento.isEmpty())
        FLocalPagamento = FBancoClass->GetLocalPagamento();
    return FLocalPagamento;
}

void TKitBanco::SetLocalPagamento(const QString& Value) {
    FLocalPagamento = TrimRight(Value);
}
