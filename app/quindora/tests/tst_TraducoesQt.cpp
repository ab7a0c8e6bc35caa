#include "../TraducoesQt.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QScopeGuard>
#include <QTranslator>

namespace tst_TraducoesQt_impl {

TEST(InstalarTraducoesQt, QtsOwnButtonsAndDialogsSpeakPortuguese) {
    const QString catalogo = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_pt_BR.qm");
    if (!QFileInfo::exists(catalogo)) GTEST_SKIP() << "qt6-translations-l10n is not installed";
    QTranslator* traducao = InstalarTraducoesQt(*QCoreApplication::instance());
    ASSERT_NE(traducao, nullptr);
    const auto remover = qScopeGuard([traducao] {
        QCoreApplication::removeTranslator(traducao);
        delete traducao;
    });
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Procurar em:"));
}

}  // namespace tst_TraducoesQt_impl
