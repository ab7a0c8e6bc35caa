#include <SysInfo.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

// The memory figures come from the kB lines of /proc/meminfo; the load is the
// share of physical memory not available, and a missing line reads as 0.
TEST(SysInfoTest, MemoryStatusParsesMeminfo) {
    struct TCaso {
        const char* Texto;
        int Carga;
        std::uint64_t Total, Livre, SwapTotal, SwapLivre, VirtualTotal, VirtualLivre;
    } casos[] = {
        {"MemTotal:       16000 kB\nMemFree:   1000 kB\nMemAvailable:    4000 kB\nSwapTotal:  2048 kB\n"
         "SwapFree:  1024 kB\nCommitLimit:  10000 kB\nCommitted_AS:  2500 kB\n",
         75, 16000 * 1024ULL, 4000 * 1024ULL, 2048 * 1024ULL, 1024 * 1024ULL, 10000 * 1024ULL, 7500 * 1024ULL},
        // More promised than the limit: nothing left, never a wrapped huge value.
        {"MemTotal: 100 kB\nMemAvailable: 100 kB\nCommitLimit: 10 kB\nCommitted_AS: 20 kB\n", 0, 100 * 1024ULL,
         100 * 1024ULL, 0, 0, 10 * 1024ULL, 0},
        {"", 0, 0, 0, 0, 0, 0, 0},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Texto);
        const TStatusMemoria s = SysInfo::LerStatusMemoria(QString::fromLatin1(c.Texto));
        EXPECT_EQ(s.Carga, c.Carga);
        EXPECT_EQ(s.FisicaTotal, c.Total);
        EXPECT_EQ(s.FisicaLivre, c.Livre);
        EXPECT_EQ(s.PaginacaoTotal, c.SwapTotal);
        EXPECT_EQ(s.PaginacaoLivre, c.SwapLivre);
        EXPECT_EQ(s.VirtualTotal, c.VirtualTotal);
        EXPECT_EQ(s.VirtualLivre, c.VirtualLivre);
    }
}

TEST(SysInfoTest, KernelReleaseGivesVersionAndText) {
    struct TCaso {
        const char* Release;
        int Maior, Menor, Build;
        const char* Texto;
    } casos[] = {
        {"6.1.0-18-amd64", 6, 1, 0, "OS Versão 6.1 build No 0"},
        {"5.15.133.1-microsoft-standard-WSL2", 5, 15, 133, "OS Versão 5.15 build No 133"},
        {"4.19", 4, 19, 0, "OS Versão 4.19 build No 0"},
        {"desconhecida", 0, 0, 0, ""},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Release);
        int maior = -1, menor = -1, build = -1;
        QString texto = QStringLiteral("lixo");
        SysInfo::LerVersao(QString::fromLatin1(c.Release), maior, menor, build, texto);
        EXPECT_EQ(maior, c.Maior);
        EXPECT_EQ(menor, c.Menor);
        EXPECT_EQ(build, c.Build);
        EXPECT_EQ(texto, QString::fromUtf8(c.Texto));
    }
}

// On this machine every query answers: the values are there and in the
// expected shape.
TEST(SysInfoTest, LiveQueriesAnswer) {
    EXPECT_GT(SysInfo::MemoriaFisicaTotal(), 0u);
    EXPECT_LE(SysInfo::MemoriaFisicaLivre(), SysInfo::MemoriaFisicaTotal());
    QString texto;
    SysInfo::PlataformaSO(texto);
    EXPECT_EQ(texto, QStringLiteral("Linux"));
    texto.clear();
    SysInfo::NomeUsuarioSO(texto);
    EXPECT_FALSE(texto.isEmpty());
    texto.clear();
    SysInfo::DescricaoVersaoSO(texto);
    EXPECT_TRUE(texto.startsWith(QStringLiteral("OS Versão "))) << texto.toStdString();
    texto.clear();
    SysInfo::VersaoWindows(texto);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+ \\(\\d+\\..+\\)$")).match(texto).hasMatch())
        << texto.toStdString();
    texto.clear();
    SysInfo::DiretorioAtual(texto);
    EXPECT_TRUE(QFileInfo(texto).isDir());
    texto.clear();
    SysInfo::NomeComputador(texto);
    EXPECT_FALSE(texto.isEmpty());
    texto.clear();
    SysInfo::IdiomaSistema(texto);
    EXPECT_FALSE(texto.isEmpty());
    EXPECT_GE(SysInfo::VelocidadeCPU(), 0.0);
}

// Every process is listed, this one with its own executable.
TEST(SysInfoTest, ProcessListHoldsThisProgram) {
    TProcArray lista{QStringLiteral("anterior")};
    SysInfo::ListarProcessos(lista);
    ASSERT_GT(lista.size(), 2);
    EXPECT_EQ(lista.first(), QStringLiteral("anterior"));
    EXPECT_TRUE(lista.contains(QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath()));
    EXPECT_FALSE(lista.contains(QString()));
}
