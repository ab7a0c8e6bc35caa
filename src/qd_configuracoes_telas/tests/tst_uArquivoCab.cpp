#include <uArquivoCab.h>

#include <QdTesting.h>
#include <System.h>

#include <QFile>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tst_uArquivoCab_impl {

// The permission bits of the file as the system has them.
mode_t Modo(const QString& Caminho) {
    struct stat s {};
    EXPECT_EQ(stat(QFile::encodeName(Caminho).constData(), &s), 0) << Caminho.toStdString();
    return s.st_mode & 07777;
}

}  // namespace tst_uArquivoCab_impl

using namespace tst_uArquivoCab_impl;

// A backup holds the whole database and the settings: only its owner reads
// it, whatever the umask, and a cabinet replacing a readable one is no
// more readable than a new one.
TEST(TArquivoCab, TheCabinetIsTheOwnersAlone) {
    const mode_t umaskAnterior = umask(022);
    const auto restaurar = qScopeGuard([&] { umask(umaskAnterior); });
    QdTeste::TPastaTemporaria pasta;
    const QString banco = pasta.Arquivo(QStringLiteral("QUINDORA.gbk"));
    QdTeste::GravarArquivo(banco, QByteArray(5000, 'b'));
    const QString nova = pasta.Arquivo(QStringLiteral("Backup_nova.cab"));
    const QString antiga = pasta.Arquivo(QStringLiteral("Backup_antiga.cab"));
    QdTeste::GravarArquivo(antiga, "velha");
    ASSERT_EQ(Modo(antiga), mode_t(0644));
    for (const QString& caminho : {nova, antiga}) {
        SCOPED_TRACE(caminho.toStdString());
        TArquivoCab cab;
        cab.Abrir(caminho);
        cab.Adicionar(banco, QStringLiteral("QUINDORA.gbk"));
        cab.Fechar();
        EXPECT_EQ(Modo(caminho), mode_t(0600));
        EXPECT_EQ(TArquivoCab::Listar(caminho), QStringList{QStringLiteral("QUINDORA.gbk")});
    }
}
