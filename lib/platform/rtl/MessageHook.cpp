#include "MessageHook.h"

#include <utility>

namespace MessageHook_impl {
TMessageBoxHook& Hook() {
    static TMessageBoxHook hook;
    return hook;
}
}  // namespace MessageHook_impl

int MessageBox(const QString& Texto, const QString& Titulo, int Flags) {
    const TMessageBoxHook& hook = MessageHook_impl::Hook();
    return hook ? hook(TextoAoUsuario(Texto), Titulo, Flags) : RespostaSemEscolha(Flags);
}

QString TextoAoUsuario(const QString& Texto) {
    // vcldb's SRecordChanged, which ends up in every refusal a save of the
    // row may show: alone, or after what the caller says of the row.
    static const struct {
        const char* Plataforma;
        const char* Usuario;
    } traducoes[] = {
        {"Record not found or changed by another user",
         "Registro alterado por outro usuário; recarregue e tente de novo."},
    };
    QString texto = Texto;
    for (const auto& t : traducoes) texto.replace(QLatin1String(t.Plataforma), QString::fromUtf8(t.Usuario));
    return texto;
}

int RespostaSemEscolha(int Flags) {
    switch (Flags & 0x000F) {
        case MB_OKCANCEL:
        case MB_YESNOCANCEL:
            return IDCANCEL;
        case MB_YESNO:
            return IDNO;
        default:
            return IDOK;
    }
}

TMessageBoxHook SetMessageBoxHook(TMessageBoxHook Hook) {
    return std::exchange(MessageHook_impl::Hook(), std::move(Hook));
}
