#include "MemoriaInicial.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif
#endif

void PrepararMemoria(std::size_t Bytes) {
#if defined(__linux__) && defined(__GLIBC__)
    // From now on the heap grows Bytes beyond each request and keeps up to
    // twice that free at its top instead of giving it back.
    mallopt(M_TOP_PAD, int(Bytes));
    mallopt(M_TRIM_THRESHOLD, int(2 * Bytes));
    // Setting those stops glibc raising its mmap threshold as big blocks come
    // and go, which would leave every block of 128 KiB or more (an image, a
    // font cache) a mapping of its own: faults on each first touch, and on
    // each free a TLB flush that stops the engine's thread too. Blocks up to
    // Bytes come from the heap.
    mallopt(M_MMAP_THRESHOLD, int(Bytes));
    // Blocks below the mmap threshold come from the heap's top; the first one
    // that does not fit grows it, by Bytes more. Freed, they are the top again.
    char* const antes = static_cast<char*>(sbrk(0));
    std::vector<void*> blocos;
    constexpr std::size_t Bloco = 64 * 1024;
    while (static_cast<char*>(sbrk(0)) == antes && blocos.size() * Bloco < 2 * Bytes)
        blocos.push_back(std::malloc(Bloco));
    char* const depois = static_cast<char*>(sbrk(0));
    for (void* b : blocos) std::free(b);
    const std::uintptr_t pagina = std::uintptr_t(sysconf(_SC_PAGESIZE));
    char* const inicio =
        reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(antes) + pagina - 1) & ~(pagina - 1));
    // No heap that grows (another allocator): nothing to do.
    if (depois <= inicio) return;
    // Populating maps zeroed pages and changes no byte. A kernel before 5.14
    // refuses the advice: then the pages fault in later, as they always did.
    madvise(inicio, std::size_t(depois - inicio), MADV_POPULATE_WRITE);
#else
    (void)Bytes;
#endif
}
