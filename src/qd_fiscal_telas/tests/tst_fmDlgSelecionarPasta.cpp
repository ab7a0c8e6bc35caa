/*
 * Drives the folder picker over a temporary tree with scripted modal answers, walking down and
 * back up, and checks what OK and Cancel leave in the caller's variables.
 */
#include <fmDlgSelecionarPasta.h>

#include <Forms.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QdTesting.h>

#include <QCheckBox>
#include <QDir>
#include <QListWidget>

#include <gtest/gtest.h>

namespace tst_fmDlgSelecionarPasta_impl {

QStringList Itens(const QListWidget& Lista) {
    QStringList s;
    for (int i = 0; i < Lista.count(); ++i) s << Lista.item(i)->text();
    return s;
}

// Folders show in upper case and are entered by their real name; OK gives
// the folder reached and the Fortes switch.
TEST(TfrmDlgSelecionarPasta, FoldersAreWalkedByTheListAndOkReturnsTheFolderAndTheSwitch) {
    QdTeste::TPastaTemporaria pasta;
    QDir(pasta.Caminho()).mkpath(QStringLiteral("contador/dezembro"));
    QDir(pasta.Caminho()).mkpath(QStringLiteral("Backup"));
    QdTeste::TModalRoteirizado modais;
    // Queued before Selecionar, which returns only after the modal form is answered.
    modais.Esperar([&](TForm& F) {
        auto& f = dynamic_cast<TfrmDlgSelecionarPasta&>(F);
        EXPECT_EQ(Itens(*f.lstPastas), (QStringList{"..", "BACKUP", "CONTADOR"}));
        f.lstPastasDblClick(f.lstPastas->item(2));
        EXPECT_EQ(Itens(*f.lstPastas), (QStringList{"..", "DEZEMBRO"}));
        // Row 1 enters dezembro and row 0, "..", climbs back, so the folder reached is contador.
        f.lstPastasDblClick(f.lstPastas->item(1));
        f.lstPastasDblClick(f.lstPastas->item(0));
        EXPECT_EQ(f.Pasta(), pasta.Arquivo(QStringLiteral("contador")));
        f.chkExportarFortes->setChecked(true);
        FotografarWidget(f, QStringLiteral("selecionar_pasta"));
        return int(mrOk);
    });
    // The same variable takes the starting folder in and brings the chosen one out.
    QString escolhida = pasta.Caminho();
    bool fortes = false;
    ASSERT_TRUE(TfrmDlgSelecionarPasta::Selecionar(escolhida, fortes));
    EXPECT_EQ(escolhida, pasta.Arquivo(QStringLiteral("contador")));
    EXPECT_TRUE(fortes);

    modais.Esperar([](TForm&) { return int(mrCancel); });
    // Cancel returns false and leaves the folder chosen earlier untouched.
    EXPECT_FALSE(TfrmDlgSelecionarPasta::Selecionar(escolhida, fortes));
    EXPECT_EQ(escolhida, pasta.Arquivo(QStringLiteral("contador")));
}

}  // namespace tst_fmDlgSelecionarPasta_impl
