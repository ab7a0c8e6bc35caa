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
    return hook ? hook(Texto, Titulo, Flags) : RespostaSemEscolha(Flags);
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
