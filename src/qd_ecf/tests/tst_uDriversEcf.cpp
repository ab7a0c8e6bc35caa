#include <uDriversEcf.h>

#include <uECFFramework.h>

#include <QStringList>

#include <gtest/gtest.h>

TEST(RegistrarDriversEcf, RegistersEachDriverOnceInItsOrder) {
    const TEcfFramework& registro = GetEcfFramework();
    const qsizetype antes = registro.Classes().size();
    RegistrarDriversEcf();
    RegistrarDriversEcf();
    QStringList nomes;
    for (const TClasseEcf* classe : registro.Classes().mid(antes)) nomes << QString::fromLatin1(classe->Nome);
    EXPECT_EQ(nomes,
              (QStringList{QStringLiteral("TBematechEcf"), QStringLiteral("TDarumaEcf"), QStringLiteral("TElginEcf")}));
}
