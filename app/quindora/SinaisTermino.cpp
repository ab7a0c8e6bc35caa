#include "SinaisTermino.h"

#include <fbapi.h>

#include <QEvent>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace SinaisTermino_impl {

std::atomic<bool> Pedido{false};
int Canal[2] = {-1, -1};  // a byte per request wakes the main loop

// Async-signal-safe: an atomic store and a write.
void Pedir(int) {
    const int erro = errno;
    Pedido.store(true);
    const char byte = 1;
    [[maybe_unused]] const ssize_t escrito = ::write(Canal[1], &byte, 1);
    errno = erro;
}

class TAvisoTermino : public QSocketNotifier {
public:
    TAvisoTermino(std::function<void()> Acao, QObject* Dono)
        : QSocketNotifier(Canal[0], QSocketNotifier::Read, Dono), FAcao(std::move(Acao)) {}

protected:
    bool event(QEvent* E) override {
        if (E->type() != QEvent::SockAct) return QSocketNotifier::event(E);
        char bytes[16];
        while (::read(Canal[0], bytes, sizeof bytes) > 0) {
        }
        FAcao();
        return true;
    }

private:
    std::function<void()> FAcao;
};

}  // namespace SinaisTermino_impl

void InstalarSinaisTermino() {
    using namespace SinaisTermino_impl;
    if (::pipe2(Canal, O_CLOEXEC | O_NONBLOCK) != 0) Canal[0] = Canal[1] = -1;
    struct sigaction acao = {};
    acao.sa_handler = &Pedir;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &acao, nullptr);
    ::sigaction(SIGTERM, &acao, nullptr);
    // Firebird's client, once attached, would otherwise close every
    // attachment on these signals and leave the program running on them.
    fb::SetSignalHandler([] { Pedir(0); });
}

bool TerminoPedido() { return SinaisTermino_impl::Pedido.load(); }

void AoPedirTermino(QObject* Contexto, std::function<void()> Acao) {
    // The pipe already holds a byte for a signal that came before: the
    // watcher then fires at the loop's first turn.
    new SinaisTermino_impl::TAvisoTermino(std::move(Acao), Contexto);
}
