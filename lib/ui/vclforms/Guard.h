// Qt Widgets is built without exception tables: an exception unwinding
// through a Qt frame skips its locals. Every entry from Qt into project code
// therefore goes through Guard, which hands what it catches to
// Application->HandleException (EAbort stays silent), and every signal
// connection of project code goes through Ligar, which guards the handler.
#pragma once

#include <QMetaObject>
#include <QObject>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace Guard_impl {
// Reports the exception being handled; called only inside a catch block.
void ReportarExcecaoAtual() noexcept;
}  // namespace Guard_impl

// Runs Acao; whatever it raises is shown and swallowed. Returns false when
// Acao raised (EAbort included), so a caller can keep the focus or refuse a value.
template <class F>
bool Guard(F&& Acao) noexcept {
    try {
        std::forward<F>(Acao)();
        return true;
    } catch (...) {
        Guard_impl::ReportarExcecaoAtual();
        return false;
    }
}

namespace Guard_impl {
// Outside the lambdas of Ligar: clang before 15 instantiates the discarded
// branch of an "if constexpr" nested in a lambda inside a generic lambda.
template <class R, class M, class... A>
void Chamar(R* Receptor, const M& Manipulador, A&&... Args) {
    if constexpr (std::is_member_function_pointer_v<M>) {
        if constexpr (std::is_invocable_v<M, R*, A...>)
            std::invoke(Manipulador, Receptor, std::forward<A>(Args)...);
        else
            std::invoke(Manipulador, Receptor);
    } else {
        if constexpr (std::is_invocable_v<M, A...>)
            std::invoke(Manipulador, std::forward<A>(Args)...);
        else
            std::invoke(Manipulador);
    }
}
}  // namespace Guard_impl

// Connects Sinal of Emissor to Manipulador (a member of Receptor, or any
// callable) through Guard. The handler may take the signal's arguments or none.
template <class S, class Sinal, class R, class M>
QMetaObject::Connection Ligar(S* Emissor, Sinal Sinal_, R* Receptor, M Manipulador) {
    return QObject::connect(Emissor, Sinal_, Receptor, [Receptor, Manipulador](auto&&... Args) {
        Guard([&] { Guard_impl::Chamar(Receptor, Manipulador, std::forward<decltype(Args)>(Args)...); });
    });
}
