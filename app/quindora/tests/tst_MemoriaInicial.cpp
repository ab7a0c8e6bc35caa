#include "../MemoriaInicial.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include <sys/resource.h>

namespace tst_MemoriaInicial_impl {

long Faltas() {
    rusage uso{};
    getrusage(RUSAGE_THREAD, &uso);
    return uso.ru_minflt;
}

// The start-up's kind of allocation: many small blocks, each written once.
long FaltasAoEscrever(std::size_t Total, std::vector<void*>& Blocos) {
    const long antes = Faltas();
    for (std::size_t n = 0; n < Total; n += 1024) {
        void* bloco = std::malloc(1000);
        std::memset(bloco, 1, 1000);
        Blocos.push_back(bloco);
    }
    return Faltas() - antes;
}

TEST(MemoriaInicial, LaterSmallBlocksFindTheirPagesAlreadyMapped) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "another allocator: the heap is not grown here";
#endif
    PrepararMemoria(4 << 20);
    std::vector<void*> blocos;
    blocos.reserve(4096);
    // Two megabytes of fresh heap are some 500 pages, each a fault when first
    // written; mapped ahead, next to none.
    EXPECT_LT(FaltasAoEscrever(2 << 20, blocos), 50);
    for (void* b : blocos) std::free(b);
}

// A splash picture's size, made and freed over and over: from the heap's
// mapped pages each time, not from a fresh mapping (some 150 faults each).
TEST(MemoriaInicial, BigBlocksAreTakenAgainFromTheHeap) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "another allocator: the heap is not grown here";
#endif
    PrepararMemoria(4 << 20);
    constexpr std::size_t Figura = 480 * 300 * 4;
    const long antes = Faltas();
    for (int i = 0; i < 8; ++i) {
        void* bloco = std::malloc(Figura);
        std::memset(bloco, i, Figura);
        std::free(bloco);
    }
    EXPECT_LT(Faltas() - antes, 50);
}

}  // namespace tst_MemoriaInicial_impl
