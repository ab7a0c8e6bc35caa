#include "CargaC.h"

#include <dlfcn.h>

namespace {

QString UltimoErroDl() {
    const char* e = dlerror();
    return e ? QString::fromLocal8Bit(e) : QString();
}

}  // namespace

void* TBibliotecaC::Abrir(const char* Nome) {
    void* h = FHandle.load(std::memory_order_acquire);
    if (h)
        return h;
    std::lock_guard<std::mutex> trava(FTrava);
    h = FHandle.load(std::memory_order_relaxed);
    if (!h) {
        h = dlopen(FSoname, RTLD_NOW | RTLD_LOCAL);
        if (!h)
            throw ECargaBiblioteca(
                QStringLiteral("Não foi possível carregar a biblioteca %1, necessária para a função %2: %3. "
                               "Verifique se ela está instalada neste computador.")
                    .arg(QString::fromLatin1(FSoname), QString::fromLatin1(Nome), UltimoErroDl()));
        FHandle.store(h, std::memory_order_release);
    }
    return h;
}

void* TBibliotecaC::Funcao(const char* Nome) {
    void* h = Abrir(Nome);
    dlerror();
    void* f = dlsym(h, Nome);
    if (!f)
        throw ECargaBiblioteca(
            QStringLiteral("A biblioteca %1 instalada neste computador não tem a função %2 (%3); "
                           "instale a versão que acompanha o programa.")
                .arg(QString::fromLatin1(FSoname), QString::fromLatin1(Nome), UltimoErroDl()));
    return f;
}
