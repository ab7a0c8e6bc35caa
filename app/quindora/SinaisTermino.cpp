#include "SinaisTermino.h"

#include <fbapi.h>

#include <QEvent>
#include <QSocketNotifier>

#include <atomic>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace SinaisTermino_impl {

std::atomic<bool> Pedido{false};
int Canal[2] = {-1, -1};  // a byte per request wakes the main loop

// On the database layer's signal thread: an atomic store and a write.
void Pedir() {
    Pedido.store(true);
    const char byte = 1;
    [[maybe_unused]] const ssize_t escrito = ::write(Canal[1], &byte, 1);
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
    // The database layer takes both signals (Firebird's client, once
    // attached, would otherwise close every attachment on them and leave the
    // program running) and hands each to Pedir.
    fb::SetSignalHandler(&Pedir);
}

bool TerminoPedido() { return SinaisTermino_impl::Pedido.load(); }

void AoPedirTermino(QObject* Contexto, std::function<void()> Acao) {
    // The pipe already holds a byte for a signal that came before: the
    // watcher then fires at the loop's first turn.
    new SinaisTermino_impl::TAvisoTermino(std::move(Acao), Contexto);
}
