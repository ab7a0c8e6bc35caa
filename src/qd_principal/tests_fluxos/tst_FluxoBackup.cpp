// The evening's backup, as the administrator takes it on the server station:
// "Criar Backup..." from the menu, the database alone, the assistant's pages
// through to the end; the cabinet it leaves restored with gbak on a copy that
// holds the day's rows.
#include "FluxoPrograma.h"

#include <fmDlgBRWizard.h>
#include <uArquivoCab.h>
#include <ztButton.h>

#include <QDir>
#include <QRadioButton>

namespace tst_FluxoBackup_impl {

class TFluxoBackup : public TFluxoPrograma {
protected:
    TFluxoBackup() : TFluxoPrograma("backup") {}
    QString Valor(const QString& Banco, const char* Sql) {
        fb::ConnectParams p = Parametros();
        p.database = Banco;
        auto att = fb::Attachment::Open(p);
        auto tra = att->Start();
        auto cursor = att->Prepare(*tra, Sql)->Open(*tra);
        fb::Row l;
        return cursor->Fetch(l) ? l[0].toString().trimmed() : QString();
    }
    QdTeste::TPastaTemporaria Backups;
};

}  // namespace tst_FluxoBackup_impl

using namespace tst_FluxoBackup_impl;

TEST_F(TFluxoBackup, TheAssistantsCabinetRestoresOnACopyWithTheDaysRows) {
    // The station's backup folder, as "Configurações/Backup" keeps it.
    GetLocalConfig().SetPastaBackup(Backups.Caminho());
    ASSERT_TRUE(Entrar(QStringLiteral("0"), QStringLiteral("admin")));
    // Today's change, which the backup must carry.
    Executar(QStringLiteral("update cliente set aapelido = 'BACKUP DE HOJE' where acodcliente = 2"));

    QdTeste::TModalRoteirizado modal;
    QdTeste::TShellRoteirizado desktop;
    modal.Esperar([&](TForm& F) {
        auto& w = dynamic_cast<TfrmDlgBRWizard&>(F);
        Passo(QStringLiteral("tipo"), w);
        w.rbBancoDados->click();
        for (int pagina = 0; pagina < 3 && !w.BackupConcluido(); ++pagina) {
            QTest::mouseClick(w.findChild<TztButton*>(QStringLiteral("btnAvancar")), Qt::LeftButton);
            Passo(QStringLiteral("pagina_%1").arg(w.Paginas()->currentIndex()), w);
        }
        // "Concluir", with "Mostrar Arquivos" checked: the folder opens.
        QTest::mouseClick(w.findChild<TztButton*>(QStringLiteral("btnAvancar")), Qt::LeftButton);
        return int(w.ModalResult());
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirCriarBackup"))->Execute());
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Backup realizado com sucesso"));
    EXPECT_EQ(desktop.Abertos.size(), 1);
    const QStringList cabines = QDir(Backups.Caminho()).entryList({QStringLiteral("*.cab")}, QDir::Files);
    ASSERT_EQ(cabines.size(), 1);

    QdTeste::TPastaTemporaria copia;
    TArquivoCab::Extrair(QDir(Backups.Caminho()).filePath(cabines[0]), copia.Caminho());
    const QStringList gbks = QDir(copia.Caminho()).entryList({QStringLiteral("*.gbk")}, QDir::Files);
    ASSERT_EQ(gbks.size(), 1);
    const QString restaurado = copia.Arquivo(QStringLiteral("copia.fdb"));
    QProcess gbak;
    gbak.start(QStringLiteral("gbak"), {QStringLiteral("-c"), QStringLiteral("-user"), Parametros().user,
                                        copia.Arquivo(gbks[0]), restaurado});
    ASSERT_TRUE(gbak.waitForFinished(120000));
    ASSERT_EQ(gbak.exitCode(), 0) << gbak.readAllStandardError().toStdString();
    EXPECT_EQ(Valor(restaurado, "select aapelido from cliente where acodcliente = 2"), QStringLiteral("BACKUP DE HOJE"));
    const char* contagem = "select count(*) || '/' || sum(valor_nominal) from contasreceber";
    EXPECT_EQ(Valor(restaurado, contagem), Valor(CaminhoBanco(), contagem));
}
