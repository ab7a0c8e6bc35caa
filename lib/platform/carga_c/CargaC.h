// The C libraries the program needs only for some tasks (the network, the
// printers, the signature, the spreadsheets, the cabinets, the QR codes) are
// loaded the first time one of their functions is called, not before main: a
// program that links them all loads twice the shared libraries of one that
// links Qt and the database client alone, and the start pays for each.
//
// The stubs (Carga*.cpp) define, with the library's own name and the
// signature its header declares, each function our code calls; the caller
// keeps calling the library's API. A stub takes its function from a
// TBibliotecaC and calls it.
#pragma once

#include "System.h"

#include <atomic>
#include <mutex>

// The library or one of its functions is missing where it is first needed.
QD_DECLARE_EXCEPTION(ECargaBiblioteca, Exception)

// One shared library, opened by its exact soname on the first function asked
// of it (RTLD_NOW | RTLD_LOCAL: its symbols stay out of the program's global
// scope). Constant-initialised, so a stub works even from a static
// initialiser; every member is safe to call from any thread.
class TBibliotecaC {
public:
    constexpr explicit TBibliotecaC(const char* Soname) : FSoname(Soname) {}
    TBibliotecaC(const TBibliotecaC&) = delete;
    TBibliotecaC& operator=(const TBibliotecaC&) = delete;

    const char* Soname() const { return FSoname; }
    // The address of Nome, opening the library first if needed; raises
    // ECargaBiblioteca naming the library and Nome if either is missing.
    void* Funcao(const char* Nome);

private:
    void* Abrir(const char* Nome);

    const char* FSoname;
    std::mutex FTrava;
    std::atomic<void*> FHandle{nullptr};
};

// Nome from Bib, typed as F and kept in Cache after the first look-up (two
// threads racing there find the same address).
template <typename F>
F FuncaoC(TBibliotecaC& Bib, const char* Nome, std::atomic<void*>& Cache) {
    void* p = Cache.load(std::memory_order_acquire);
    if (!p) {
        p = Bib.Funcao(Nome);
        Cache.store(p, std::memory_order_release);
    }
    return reinterpret_cast<F>(p);
}

// The function Nome of Bib, typed by its own header's declaration, so a stub
// whose parameters slip from it fails to compile where it calls it. Each use
// keeps its own cache.
#define QD_FUNCAO_C(Bib, Nome)                                                        \
    ([&]() {                                                                          \
        static std::atomic<void*> qd_cache{nullptr};                                  \
        return FuncaoC<decltype(&Nome)>(Bib, #Nome, qd_cache);                        \
    }())
