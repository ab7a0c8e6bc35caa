#include "LogMemoriaNFe.h"

#include <uAppCore.h>
#include <uUniDANFE.h>

#include <QdTesting.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <fcntl.h>
#include <unistd.h>

namespace tst_uUniDANFE_impl {

// Stands in for the DANFE program: records its arguments one a line and a
// copy of each file it is handed (with the EPEC file found beside the note's).
const char* const ProgramaFalso = R"sh(#!/bin/sh
pasta=$(dirname "$0")
: > "$pasta/args.txt"
for arg in "$@"; do
  printf '%s\n' "$arg" >> "$pasta/args.txt"
  case "$arg" in
    a=*|n=*|au=*) cp "${arg#*=}" "$pasta/copia-${arg%%=*}.xml" ;;
  esac
  case "$arg" in
    a=*) for f in "$(dirname "${arg#a=}")"/*-ret-DPEC.xml; do [ -f "$f" ] && cp "$f" "$pasta/copia-dpec.xml"; done ;;
  esac
done
)sh";

}  // namespace tst_uUniDANFE_impl

class UniDANFETest : public ::testing::Test {
protected:
    UniDANFETest() {
        // The calls' private folders are made under TMPDIR: here, so what they leave behind shows.
        FTmpAnterior = qgetenv("TMPDIR");
        qputenv("TMPDIR", Temporaria.Caminho().toLocal8Bit());
        const QString programa = Programa.Arquivo(NomeProgramaDANFE());
        QdTeste::GravarArquivo(programa, tst_uUniDANFE_impl::ProgramaFalso);
        QFile::setPermissions(programa, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ~UniDANFETest() override { qputenv("TMPDIR", FTmpAnterior); }

    QStringList Argumentos() const {
        return QString::fromUtf8(QdTeste::LerArquivo(Programa.Arquivo(QStringLiteral("args.txt"))))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QString Copia(const QString& Nome) const {
        return QString::fromUtf8(QdTeste::LerArquivo(Programa.Arquivo(QStringLiteral("copia-%1.xml").arg(Nome))));
    }
    QStringList Sobras() const {
        return QDir(Temporaria.Caminho()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    // Token Nome's value in the arguments ("a=/tmp/x.xml" -> "/tmp/x.xml").
    QString Valor(const QString& Nome) const {
        for (const QString& a : Argumentos())
            if (a.startsWith(Nome + QLatin1Char('='))) return a.mid(Nome.size() + 1);
        return {};
    }

    static inline const QString Chave = QStringLiteral("35261211222333000181550010000001231876543206");
    QdTeste::TPastaTemporaria Programa;
    QdTeste::TPastaTemporaria Temporaria;

private:
    QByteArray FTmpAnterior;
};

TEST_F(UniDANFETest, DANFEArgumentsFollowTheOptions) {
    struct {
        const char* Caso;
        quint8 Visualizar;
        const char* Impressora;
        const char* Email;
        bool Iex;
        QStringList Resto;  // after a= and p=
    } const casos[] = {
        {"preview wins over the printer", 1, "HP LaserJet 1020", "", true, {"v=1", "iex=0"}},
        {"printer name in one argument", 0, "HP LaserJet 1020", "", false, {"i=HP LaserJet 1020", "iex=123"}},
        {"print without printer name", 0, "", "", true, {"iex=0"}},
        {"e-mail", 0, "selecionar", "nfe@cli.com.br", false, {"i=selecionar", "e=nfe@cli.com.br", "iex=123"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        ImprimirDANFEUniDANFE(Programa.Caminho(), QStringLiteral("<nfeProc>ção</nfeProc>"), {}, {}, Chave, 2,
                              c.Visualizar, QString::fromUtf8(c.Impressora), QString::fromUtf8(c.Email), c.Iex);
        const QStringList args = Argumentos();
        ASSERT_EQ(args.size(), 2 + c.Resto.size()) << args.join(u'|').toStdString();
        EXPECT_EQ(QFileInfo(Valor(QStringLiteral("a"))).fileName(), Chave + QStringLiteral("-nfe.xml"));
        EXPECT_EQ(args[1], QStringLiteral("p=2"));
        EXPECT_EQ(args.mid(2), c.Resto);
        EXPECT_EQ(Copia(QStringLiteral("a")), QStringLiteral("<nfeProc>ção</nfeProc>"));
        EXPECT_TRUE(Sobras().isEmpty()) << Sobras().join(u' ').toStdString();
    }
}

// The DANFE program gets none of this process's descriptors: a file opened
// without close-on-exec (as the database client opens its event file) stays
// here.
TEST_F(UniDANFETest, TheProgramInheritsNoDescriptorOfThisProcess) {
    QdTeste::GravarArquivo(Programa.Arquivo(NomeProgramaDANFE()),
                           "#!/bin/sh\nls /proc/$$/fd > \"$(dirname \"$0\")/fds.txt\"\n");
    const int aberto = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(aberto, 0);
    // A number the shell does not take for itself.
    constexpr int Alto = 77;
    ASSERT_EQ(::dup2(aberto, Alto), Alto);
    ::close(aberto);
    const auto fechar = qScopeGuard([] { ::close(Alto); });
    ASSERT_FALSE(::fcntl(Alto, F_GETFD) & FD_CLOEXEC);
    ImprimirDANFEUniDANFE(Programa.Caminho(), QStringLiteral("<nfeProc/>"), {}, {}, Chave, 1, 1, {}, {}, true);
    const QStringList herdados = QString::fromLatin1(QdTeste::LerArquivo(Programa.Arquivo(QStringLiteral("fds.txt"))))
                                     .split(u'\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(herdados.contains(QStringLiteral("0"))) << herdados.join(u' ').toStdString();
    EXPECT_FALSE(herdados.contains(QString::number(Alto))) << herdados.join(u' ').toStdString();
}

TEST_F(UniDANFETest, AuxiliaryAndEPECFilesGoBesideTheNoteAndAreRemoved) {
    ImprimirDANFEUniDANFE(Programa.Caminho(), QStringLiteral("<nfeProc/>"), QStringLiteral("<aux/>"),
                          QStringLiteral("<retEvento/>"), Chave, 1, 1, {}, {}, true);
    const QStringList args = Argumentos();
    EXPECT_EQ(args.mid(1), (QStringList{"p=1", "v=1", "au=" + Valor("au"), "iex=0"}));
    EXPECT_EQ(QFileInfo(Valor(QStringLiteral("au"))).fileName(), Chave + QStringLiteral("-nfedanfe.xml"));
    EXPECT_EQ(QFileInfo(Valor(QStringLiteral("au"))).path(), QFileInfo(Valor(QStringLiteral("a"))).path());
    EXPECT_EQ(Copia(QStringLiteral("au")), QStringLiteral("<aux/>"));
    EXPECT_EQ(Copia(QStringLiteral("dpec")), QStringLiteral("<retEvento/>"));
    // Owner-only while the program reads it; gone afterwards.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(Valor(QStringLiteral("a"))).path()));
    EXPECT_TRUE(Sobras().isEmpty()) << Sobras().join(u' ').toStdString();
}

TEST_F(UniDANFETest, CorrectionLetterHandsTheEventAndTheNote) {
    struct {
        quint8 Visualizar;
        const char* Impressora;
        const char* Ultimo;
    } const casos[] = {
        {1, "HP", "v=1"}, {0, "HP", "i=HP"}, {0, "", "i="},  // the empty printer is still passed
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Ultimo);
        ImprimirCCeUniDANFE(Programa.Caminho(), QStringLiteral("<nfeProc/>"), QStringLiteral("<procEventoNFe/>"), Chave,
                            3, c.Visualizar, QString::fromUtf8(c.Impressora));
        const QStringList args = Argumentos();
        ASSERT_EQ(args.size(), 4);
        EXPECT_EQ(QFileInfo(Valor(QStringLiteral("a"))).fileName(), Chave + QStringLiteral("-evento.xml"));
        EXPECT_EQ(QFileInfo(Valor(QStringLiteral("n"))).fileName(), Chave + QStringLiteral("-nfe.xml"));
        EXPECT_EQ(args[2], QStringLiteral("p=3"));
        EXPECT_EQ(args[3], QString::fromUtf8(c.Ultimo));
        EXPECT_EQ(Copia(QStringLiteral("a")), QStringLiteral("<procEventoNFe/>"));
        EXPECT_EQ(Copia(QStringLiteral("n")), QStringLiteral("<nfeProc/>"));
        EXPECT_TRUE(Sobras().isEmpty());
    }
}

// A long folder name reaches the program whole (the Windows runner cut command lines at 260).
TEST_F(UniDANFETest, LongFolderNamesAreNotCut) {
    const QString funda = Programa.Arquivo(QString(120, QLatin1Char('p')) + QLatin1Char('/') + QString(120, 'q'));
    ASSERT_TRUE(QDir().mkpath(funda));
    const QString programa = funda + QLatin1Char('/') + NomeProgramaDANFE();
    ASSERT_TRUE(QFile::copy(Programa.Arquivo(NomeProgramaDANFE()), programa));
    ImprimirDANFEUniDANFE(funda, QStringLiteral("<nfeProc/>"), {}, {}, Chave, 1, 1, {}, {}, true);
    ASSERT_GT(programa.size(), 260);
    const QStringList args = QString::fromUtf8(QdTeste::LerArquivo(funda + QStringLiteral("/args.txt")))
                                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(args.mid(1), (QStringList{"p=1", "v=1", "iex=0"}));
}

TEST_F(UniDANFETest, ArgumentErrorsComeBeforeAnyFile) {
    using QdTeste::Lanca;
    const QString pasta = Programa.Caminho();
    const QString semPrograma = Temporaria.Arquivo(QStringLiteral("vazia"));
    ASSERT_TRUE(QDir().mkpath(semPrograma));
    const QString xml = QStringLiteral("<nfeProc/>");
    const QString pastaInvalida = QStringLiteral("A pasta do aplicativo UniDANFE não está definida ou é inválida");
    const QString naoEncontrado = QStringLiteral("Aplicativo para impressão do DANFE não encontrado");
    auto danfe = [&](const QString& Pasta, const QString& Xml, const QString& Chave) {
        return [=] { ImprimirDANFEUniDANFE(Pasta, Xml, {}, {}, Chave, 1, 1, {}, {}, true); };
    };
    auto cce = [&](const QString& Pasta, const QString& Nfe, const QString& Evento, const QString& Chave) {
        return [=] { ImprimirCCeUniDANFE(Pasta, Nfe, Evento, Chave, 1, 1, {}); };
    };
    EXPECT_TRUE(Lanca<EArgumentoInvalido>(danfe({}, xml, Chave), pastaInvalida));
    EXPECT_TRUE(Lanca<EArgumentoInvalido>(danfe(pasta + QStringLiteral("/nao-existe"), xml, Chave), pastaInvalida));
    EXPECT_TRUE(Lanca<EArgumentoInvalido>(danfe(pasta, QStringLiteral("  "), Chave),
                                          QStringLiteral("O Xml não pode estar vazio")));
    EXPECT_TRUE(Lanca<EArgumentoInvalido>(danfe(pasta, xml, QStringLiteral(" ")),
                                          QStringLiteral("A chave de acesso não pode estar vazia")));
    EXPECT_TRUE(Lanca<Exception>(danfe(semPrograma, xml, Chave), naoEncontrado));
    EXPECT_TRUE(Lanca<EArgumentoInvalido>(danfe(pasta, xml, QStringLiteral("../../x")),
                                          QStringLiteral("A chave de acesso é inválida: ../../x")));
    EXPECT_TRUE(Lanca<EArgumentoInvalido>(cce(pasta + QStringLiteral("/nao-existe"), xml, xml, Chave), pastaInvalida));
    EXPECT_TRUE(
        Lanca<EArgumentoInvalido>(cce(pasta, {}, xml, Chave), QStringLiteral("O Xml da NF-e não pode estar vazio")));
    EXPECT_TRUE(
        Lanca<EArgumentoInvalido>(cce(pasta, xml, {}, Chave), QStringLiteral("O Xml da CC-e não pode estar vazio")));
    EXPECT_TRUE(Lanca<EArgumentoInvalido>(cce(pasta, xml, xml, {}),
                                          QStringLiteral("A chave de acesso da NF-e não pode estar vazia")));
    EXPECT_TRUE(Lanca<Exception>(cce(semPrograma, xml, xml, Chave), naoEncontrado));
    EXPECT_FALSE(QFileInfo::exists(Programa.Arquivo(QStringLiteral("args.txt"))));
    EXPECT_EQ(Sobras(), QStringList{QStringLiteral("vazia")});
}

// The program's failures are not reported; its files go all the same.
TEST_F(UniDANFETest, ProgramThatCannotStartIsNotReportedAndLeavesNothing) {
    QFile::setPermissions(Programa.Arquivo(NomeProgramaDANFE()), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_NO_THROW(ImprimirDANFEUniDANFE(Programa.Caminho(), QStringLiteral("<nfeProc/>"), QStringLiteral("<aux/>"),
                                          QStringLiteral("<ret/>"), Chave, 1, 1, {}, {}, true));
    EXPECT_NO_THROW(ImprimirCCeUniDANFE(Programa.Caminho(), QStringLiteral("<nfeProc/>"), QStringLiteral("<ev/>"),
                                        Chave, 1, 0, {}));
    EXPECT_TRUE(Sobras().isEmpty()) << Sobras().join(u' ').toStdString();
}

// The log shows the command as the Windows program gets it: paths quoted, the printer not.
TEST_F(UniDANFETest, CommandLineIsLoggedWithItsQuotes) {
    QdTeste::TPastaTemporaria pastaLog;
    TLogMemoriaNFe log(pastaLog.Caminho());
    const QString programa = Programa.Arquivo(NomeProgramaDANFE());
    ImprimirDANFEUniDANFE(Programa.Caminho(), QStringLiteral("<nfeProc/>"), QStringLiteral("<aux/>"), {}, Chave, 1, 0,
                          QStringLiteral("HP LaserJet"), QStringLiteral("a@b.com"), false);
    const QString danfe = QStringLiteral(R"(DEBUG Comando para impressão do DANFE: "%1" a="%2" p=1 i=HP LaserJet )"
                                         R"(au="%3" e="a@b.com" iex=123)")
                              .arg(programa, Valor(QStringLiteral("a")), Valor(QStringLiteral("au")));
    ImprimirCCeUniDANFE(Programa.Caminho(), QStringLiteral("<nfeProc/>"), QStringLiteral("<ev/>"), Chave, 2, 1, {});
    const QString cce = QStringLiteral(R"(DEBUG Comando para impressão do DANFE: "%1" a="%2" n="%3" p=2 v=1)")
                            .arg(programa, Valor(QStringLiteral("a")), Valor(QStringLiteral("n")));
    EXPECT_EQ(log.Linhas(), (QStringList{danfe, cce}));
}
