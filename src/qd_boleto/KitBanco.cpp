#include "KitBanco.h"

#include "KitBoleto.h"
#include "KitBoletoException.h"

#include <SysUtils.h>

#include <algorithm>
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

QString TKitBanco::MontarCodigoBarras(TKitTitulo& Titulo) {
    FBancoClass->ConferirTitulo(Titulo);
    const QString codigo = FBancoClass->MontarCodigoBarras(Titulo);
    // A reader takes 44 digits and nothing else: a longer, shorter or lettered
    // code is a slip nobody can pay, whatever field made it so.
    const auto intruso = std::ranges::find_if(codigo, [](QChar c) { return c < u'0' || c > u'9'; });
    if (intruso != codigo.end())
        throw EKitBoleto(QStringLiteral("O código de barras montado pelo %1, %2, tem o caractere \"%3\" na posição %4, "
                                        "onde só cabem algarismos. Confira o convênio, a carteira, o nosso número e "
                                        "a conta do cedente.")
                             .arg(FBancoClass->Nome, codigo)
                             .arg(*intruso)
                             .arg(intruso - codigo.begin() + 1));
    if (codigo.size() != 44)
        throw EKitBoleto(QStringLiteral("O código de barras montado pelo %1, %2, tem %3 dígitos, e não 44. Confira o "
                                        "convênio, a carteira, o nosso número e a conta do cedente.")
                             .arg(FBancoClass->Nome, codigo)
                             .arg(codigo.size()));
    return codigo;
}
