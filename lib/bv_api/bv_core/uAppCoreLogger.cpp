#include "uAppCoreLogger.h"

#include "uAppCore.h"

namespace uAppCoreLogger_impl {

std::atomic<quint64> UltimaVersao{0};

struct TCopiaDaLista {
    quint64 Versao = 0;
    QList<IAppenderPtr> Itens;
};
TCopiaDaLista& CopiaDaLista() {
    thread_local TCopiaDaLista copia;
    return copia;
}

}  // namespace uAppCoreLogger_impl

// Literals: every event names its level, and a literal costs neither an
// allocation nor a shared counter.
QString NomeNivelLog(int Nivel) {
    switch (Nivel) {
        case llOff:
            return QStringLiteral("OFF");
        case llFatal:
            return QStringLiteral("FATAL");
        case llError:
            return QStringLiteral("ERROR");
        case llWarn:
            return QStringLiteral("WARN");
        case llInfo:
            return QStringLiteral("INFO");
        case llDebug:
            return QStringLiteral("DEBUG");
        case llDebug2:
            return QStringLiteral("DEBUG2");
        case llAll:
            return QStringLiteral("ALL");
        default:
            return {};
    }
}

int NivelLogPorNome(const QString& Nome) {
    for (int nivel = llFatal; nivel <= llAll; ++nivel)
        if (SameText(Nome, NomeNivelLog(nivel))) return nivel;
    throw EArgumentoInvalido(QStringLiteral("LogLevel inválido"));
}

void TAppenderList::Add(IAppenderPtr Appender) {
    std::lock_guard trava(FLock);
    FItems.append(std::move(Appender));
    Mudou();
}

void TAppenderList::Remove(const IAppenderPtr& Appender) {
    std::lock_guard trava(FLock);
    FItems.removeOne(Appender);
    Mudou();
}

void TAppenderList::Clear() {
    std::lock_guard trava(FLock);
    FItems.clear();
    Mudou();
}

void TAppenderList::Mudou() { FVersao = ++uAppCoreLogger_impl::UltimaVersao; }

int TAppenderList::Count() const {
    std::lock_guard trava(FLock);
    return FItems.size();
}

IAppenderPtr TAppenderList::Items(int Index) const {
    std::lock_guard trava(FLock);
    return Index >= 0 && Index < FItems.size() ? FItems[Index] : IAppenderPtr();
}

void TAppenderList::LiberarCopiaDaThread() {
    auto& copia = uAppCoreLogger_impl::CopiaDaLista();
    if (copia.Versao == 0) return;
    copia.Itens.clear();
    copia.Versao = 0;
}

QList<IAppenderPtr> TAppenderList::Lista() const {
    auto& copia = uAppCoreLogger_impl::CopiaDaLista();
    const quint64 versao = FVersao.load(std::memory_order_acquire);
    if (copia.Versao != versao) {
        std::lock_guard trava(FLock);
        // A deep copy: sharing FItems' data would share its counter again.
        copia.Itens = QList<IAppenderPtr>(FItems.cbegin(), FItems.cend());
        copia.Versao = FVersao;
    }
    return copia.Itens;
}
