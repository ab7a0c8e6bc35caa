#include "../../qd_telas_base/tests/BancoTelas.h"
#include "AcoesUsuario.h"

#include <DateUtils.h>
#include <QdTelas.h>
#include <fbapi.h>
#include <fmDlgBRWizard.h>
#include <uArquivoCab.h>
#include <uQD_Proc.h>
#include <ztFunc.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

class TfrmDlgBRWizardTest : public TBancoTelas {
protected:
    TfrmDlgBRWizardTest() {
        NovoUsuario(7, QStringLiteral("MARIA"));
        Logar(7);
        Executar(QStringLiteral("insert into cores values (3, 'AÇAFRÃO')"));
        QdTeste::Relogio().Definir(EncodeDateTime(2026, 2, 1, 9, 5, 30, 0));
        ::CaminhoBanco = CaminhoBanco();
        DefinirPastaDoPrograma(FPrograma.Caminho());
        QdTeste::GravarArquivo(FPrograma.Arquivo(QStringLiteral("quindora")), "programa");
        QdTeste::GravarArquivo(FPrograma.Arquivo(QStringLiteral("qd_config.ini")), "[Estacao]\r\n");
        Estacao(QString(), FBackup.Caminho());
    }
    ~TfrmDlgBRWizardTest() override {
        DefinirPastaDoPrograma(QString());
        ::CaminhoBanco = QString();
    }
    void Estacao(const QString& Servidor, const QString& PastaBackup) {
        QdTeste::GravarArquivo(ArquivoConfig, ("[Estacao]\r\nID=1\r\n[Data Location]\r\nservername=" + Servidor +
                                               "\r\nquindora_bck=" + PastaBackup +
                                               "\r\ndb_user=QUINDORA\r\ndb_password=\r\n")
                                                  .toUtf8());
        LiberarLocalConfig();
    }
    static TFormPtr<TfrmDlgBRWizard> Criar() {
        return TFormPtr<TfrmDlgBRWizard>(TForm::Create<TfrmDlgBRWizard>());
    }
    // From the first page to the process page, where the backup runs.
    static void AteOProcesso(TfrmDlgBRWizard& F) {
        for (int i = 0; i < 3; ++i) F.Avancar();
    }
    QString Cabine() const { return FBackup.Arquivo(QStringLiteral("Backup_01022026_0905.cab")); }
    QStringList LogSistema() {
        QStringList r;
        for (const fb::Row& l : Consultar(QStringLiteral("select tipo, observacoes from log_sys order by id")))
            r << l[0].toString() + u'|' + l[1].toString();
        return r;
    }
    QStringList Cores(const QString& Banco) {
        fb::ConnectParams p = Parametros();
        p.database = Banco;
        auto att = fb::Attachment::Open(p);
        auto tra = att->Start();
        auto cursor = att->Prepare(*tra, "select acodigo, adescricao from cores order by acodigo")->Open(*tra);
        QStringList r;
        for (fb::Row l; cursor->Fetch(l);) r << l[0].toString() + u'=' + l[1].toString();
        return r;
    }

    QdTeste::TPastaTemporaria FPrograma;
    QdTeste::TPastaTemporaria FBackup;
    QdTeste::TCaixasRoteirizadas Caixas;
};

TEST_F(TfrmDlgBRWizardTest, OnlyAnEmptyServerNameOrLocalhostMakesTheStationTheServer) {
    struct {
        const char* Servidor;
        bool EhServidor;
    } const casos[] = {{"", true}, {"localhost", true}, {"LOCALHOST", false}, {"192.168.0.10", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Servidor);
        Estacao(QString::fromLatin1(c.Servidor), FBackup.Caminho());
        auto f = Criar();
        f->Show();
        EXPECT_EQ(f->EhServidor(), c.EhServidor);
        EXPECT_EQ(f->rbCompleto->isVisible(), c.EhServidor);
        EXPECT_EQ(f->rbArquivosSistema->isChecked(), !c.EhServidor);
        EXPECT_EQ(f->rbCompleto->isChecked(), c.EhServidor);
        EXPECT_EQ(f->edtServidor->text(), QString::fromLatin1(c.Servidor));
        if (c.EhServidor && !*c.Servidor) {
            AcoesUsuario::Foto(f.get(), QStringLiteral("fmDlgBRWizard"));
            f->Avancar();
            f->Avancar();
            EXPECT_EQ(f->edtBancoDados->text(), CaminhoBanco());
            AcoesUsuario::Foto(f.get(), QStringLiteral("fmDlgBRWizard_caminhos"));
        }
        if (!c.EhServidor) {
            EXPECT_EQ(f->lblTitulo->text(),
                      "Bem Vindo ao assistente de Backup.\nBackup somente dos arquivos do sistema.");
            AcoesUsuario::Foto(f.get(), QStringLiteral("fmDlgBRWizard_estacao"));
        }
    }
}

TEST_F(TfrmDlgBRWizardTest, TheCabinetHoldsTheDatabaseFirstThenTheProgramFilesAsTheKindAsks) {
    const QString gbk = QStringLiteral("quindora_01022026_0905.gbk");
    struct {
        const char* Tipo;
        QStringList Nomes;
    } const casos[] = {
        {"rbCompleto", {gbk, QStringLiteral("qd_config.ini"), QStringLiteral("quindora")}},
        {"rbBancoDados", {gbk}},
        {"rbArquivosSistema", {QStringLiteral("qd_config.ini"), QStringLiteral("quindora")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tipo);
        QFile::remove(Cabine());
        auto f = Criar();
        f->findChild<QRadioButton*>(QString::fromLatin1(c.Tipo))->setChecked(true);
        f->Show();
        AteOProcesso(*f);
        EXPECT_TRUE(f->BackupConcluido());
        EXPECT_EQ(f->Paginas()->currentIndex(), TfrmDlgBRWizard::pgConcluido);
        EXPECT_EQ(TArquivoCab::Listar(Cabine()), c.Nomes);
        // The engine's file lived only while the cabinet was built.
        EXPECT_EQ(QDir(FBackup.Caminho()).entryList(QDir::Files), QStringList{Cabine().section(u'/', -1)});
        EXPECT_EQ(Caixas.Ultima(), (QdTeste::TCaixa{QStringLiteral("Backup realizado com sucesso"),
                                                     QStringLiteral("Backup do Sistema"), MB_ICONWARNING}));
        EXPECT_EQ(LogSistema().last(), "02|Backup realizado com sucesso.");
    }
}

TEST_F(TfrmDlgBRWizardTest, TheDatabaseInTheCabinetRestoresWithGbakToTheSameRows) {
    auto f = Criar();
    f->rbBancoDados->setChecked(true);
    f->Show();
    AteOProcesso(*f);
    AcoesUsuario::Foto(f.get(), QStringLiteral("fmDlgBRWizard_concluido"));
    f->Paginas()->setCurrentIndex(TfrmDlgBRWizard::pgProcesso);
    AcoesUsuario::Foto(f.get(), QStringLiteral("fmDlgBRWizard_processo"));
    EXPECT_FALSE(f->lstStatus->findItems(QStringLiteral("CORES"), Qt::MatchContains).isEmpty());
    EXPECT_EQ(f->lstStatus->item(f->lstStatus->count() - 1)->text(), "* Banco de dados compactado com sucesso! *");

    QdTeste::TPastaTemporaria extraido;
    TArquivoCab::Extrair(Cabine(), extraido.Caminho());
    const QString restaurado = extraido.Arquivo(QStringLiteral("restaurado.fdb"));
    QProcess gbak;
    gbak.start(QStringLiteral("gbak"), {QStringLiteral("-c"), QStringLiteral("-user"), QStringLiteral("QUINDORA"),
                                        extraido.Arquivo(QStringLiteral("quindora_01022026_0905.gbk")), restaurado});
    ASSERT_TRUE(gbak.waitForFinished(120000));
    ASSERT_EQ(gbak.exitCode(), 0) << gbak.readAllStandardError().toStdString();
    const QStringList originais = Cores(CaminhoBanco());
    EXPECT_TRUE(originais.contains(QStringLiteral("3=AÇAFRÃO")));
    EXPECT_EQ(Cores(restaurado), originais);
}

TEST_F(TfrmDlgBRWizardTest, AFailureTellsTheReasonLogsItAndClosesTheWizard) {
    const QString semPasta = QStringLiteral(
        "Diretório de armazenamento do arquivo de backup inválido!\nSelecione: (Configurações/Backup), defina o "
        "diretório e tente novamente.");
    const QString semArquivos = QStringLiteral("Pelo menos um arquivo/diretório deve ser selecionado");
    struct {
        const char* Caso;
        bool PastaExiste;
        bool BancoExiste;
        const char* Tipo;
        QString Motivo;  // start of the reason
        bool AvisoNaLista;
    } const casos[] = {
        {"backup folder missing", false, true, "rbCompleto", semPasta, false},
        {"no program files", true, true, "rbArquivosSistema", semArquivos, false},
        {"service fails", true, false, "rbCompleto", QStringLiteral("I/O error"), true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Caixas.Limpar();
        Estacao(QString(), c.PastaExiste ? FBackup.Caminho() : FBackup.Arquivo(QStringLiteral("nao_existe")));
        ::CaminhoBanco = c.BancoExiste ? CaminhoBanco() : FBackup.Arquivo(QStringLiteral("nao_existe.fdb"));
        auto f = Criar();
        f->findChild<QRadioButton*>(QString::fromLatin1(c.Tipo))->setChecked(true);
        if (QString::fromLatin1(c.Tipo) == "rbArquivosSistema") f->edtArquivos->setText(FBackup.Caminho());
        f->Show();
        AteOProcesso(*f);
        EXPECT_FALSE(f->BackupConcluido());
        EXPECT_FALSE(f->isVisible());  // closed without asking again
        ASSERT_EQ(Caixas.Caixas().size(), 1);
        const QString prefixo = QStringLiteral("O Backup não pode ser concluído. Motivo: ");
        EXPECT_TRUE(Caixas.Ultima().Texto.startsWith(prefixo + c.Motivo)) << Caixas.Ultima().Texto.toStdString();
        EXPECT_EQ(Caixas.Ultima().Titulo, "Backup do Sistema");
        EXPECT_EQ(LogSistema().last(), "02|" + Caixas.Ultima().Texto.left(200));
        EXPECT_EQ(f->lstStatus->item(f->lstStatus->count() - 1)->text().startsWith(
                      "Ocorreu o seguinte erro ao tentar compactar o banco de dados!: "),
                  c.AvisoNaLista);
        EXPECT_TRUE(QDir(FBackup.Caminho()).entryList({QStringLiteral("*.gbk")}, QDir::Files).isEmpty());
    }
}

TEST_F(TfrmDlgBRWizardTest, LeavingBeforeTheEndAsksAndFinishingShowsTheFolderWhenChecked) {
    auto f = Criar();
    f->Show();
    Caixas.Responder(IDNO);
    f->Cancelar();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(Caixas.Ultima().Texto, "Atenção, o backup não foi concluído! \ntem certeza que deseja cancelar o backup?");
    EXPECT_EQ(Caixas.Ultima().Flags, MB_ICONWARNING | MB_YESNO);
    Caixas.Responder(IDYES);
    f->Cancelar();
    EXPECT_EQ(f->ModalResult(), mrCancel);

    for (bool mostrar : {true, false}) {
        SCOPED_TRACE(mostrar);
        AcoesUsuario::TShellRegistrado shell;
        auto g = Criar();
        g->rbArquivosSistema->setChecked(true);
        g->Show();
        AteOProcesso(*g);
        g->chkMostrarArquivos->setChecked(mostrar);
        ASSERT_TRUE(g->EhUltimaPagina());
        g->btnAvancarClick();
        EXPECT_EQ(g->ModalResult(), mrOk);
        EXPECT_EQ(shell.Abertos, mostrar ? QStringList{FBackup.Caminho()} : QStringList{});
    }
}

}  // namespace
