#include <IniFiles.h>

#include <QdTesting.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace tst_IniFiles_impl {

class TIniFileTest : public ::testing::Test {
protected:
    QdTeste::TPastaTemporaria Pasta;
    QString Caminho = Pasta.Arquivo(QStringLiteral("estacao.ini"));

    void Gravar(const QByteArray& Conteudo) { QdTeste::GravarArquivo(Caminho, Conteudo); }
    QByteArray Ler() const { return QdTeste::LerArquivo(Caminho); }
    static QStringList Itens(const TStrings& L) { return L.ToStringList(); }
};

}  // namespace tst_IniFiles_impl

using tst_IniFiles_impl::TIniFileTest;

TEST_F(TIniFileTest, SectionsAndIdentsIgnoreCase) {
    Gravar("[Banco]\r\nServidor=localhost\r\n");
    TIniFile ini(Caminho);
    EXPECT_EQ(ini.ReadString(QStringLiteral("BANCO"), QStringLiteral("servidor"), QString()),
              QStringLiteral("localhost"));
    ini.WriteString(QStringLiteral("banco"), QStringLiteral("SERVIDOR"), QStringLiteral("10.0.0.2"));
    EXPECT_EQ(Ler(), QByteArray("[Banco]\r\nServidor=10.0.0.2\r\n"));  // the file keeps its spelling
}

// The second write leaves a file of the same size and, as within one tick of
// the file system clock, the same mtime: a reader that trusts size and mtime
// would keep the stale value.
TEST_F(TIniFileTest, WriteThroughOneObjectIsSeenByAnother) {
    TIniFile a(Caminho), b(Caminho);
    a.WriteInteger(QStringLiteral("Caixa"), QStringLiteral("Numero"), 1);
    ASSERT_EQ(b.ReadInteger(QStringLiteral("caixa"), QStringLiteral("numero"), 0), 1);
    const QDateTime mtime = QFileInfo(Caminho).lastModified();
    a.WriteInteger(QStringLiteral("Caixa"), QStringLiteral("Numero"), 2);
    QFile arquivo(Caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadWrite | QIODevice::ExistingOnly));
    ASSERT_TRUE(arquivo.setFileTime(mtime, QFileDevice::FileModificationTime));
    arquivo.close();
    EXPECT_EQ(b.ReadInteger(QStringLiteral("caixa"), QStringLiteral("numero"), 0), 2);
    b.WriteString(QStringLiteral("Caixa"), QStringLiteral("Operador"), QStringLiteral("Ana"));
    a.WriteInteger(QStringLiteral("Caixa"), QStringLiteral("Numero"), 3);  // must not drop b's key
    EXPECT_EQ(a.ReadString(QStringLiteral("Caixa"), QStringLiteral("Operador"), QString()), QStringLiteral("Ana"));
}

// Within one reading the file is read once; another object's write is seen
// when it closes, and a write made within it keeps that other's keys.
TEST_F(TIniFileTest, OneReadingReadsTheFileOnceAndWritesStillMerge) {
    TIniFile a(Caminho), b(Caminho);
    b.WriteString(QStringLiteral("NFe"), QStringLiteral("Serie"), QStringLiteral("1"));
    {
        const TIniFile::TLeituraUnica leitura(a);
        const TIniFile::TLeituraUnica aninhada(a);
        EXPECT_EQ(a.ReadString(QStringLiteral("NFe"), QStringLiteral("Serie"), QString()), QStringLiteral("1"));
        b.WriteString(QStringLiteral("NFe"), QStringLiteral("Serie"), QStringLiteral("2"));
        EXPECT_EQ(a.ReadString(QStringLiteral("NFe"), QStringLiteral("Serie"), QString()), QStringLiteral("1"));
        b.WriteString(QStringLiteral("NFe"), QStringLiteral("Pasta"), QStringLiteral("/esquemas"));
        a.WriteString(QStringLiteral("NFe"), QStringLiteral("Certificado"), QStringLiteral("ABC"));
        EXPECT_EQ(a.ReadString(QStringLiteral("NFe"), QStringLiteral("Pasta"), QString()), QStringLiteral("/esquemas"));
        b.WriteString(QStringLiteral("NFe"), QStringLiteral("Serie"), QStringLiteral("3"));
    }
    EXPECT_EQ(a.ReadString(QStringLiteral("NFe"), QStringLiteral("Serie"), QString()), QStringLiteral("3"));
    EXPECT_EQ(b.ReadString(QStringLiteral("NFe"), QStringLiteral("Certificado"), QString()), QStringLiteral("ABC"));
}

TEST_F(TIniFileTest, WritesKeepCommentsAndOrder) {
    Gravar(
        "; estacao 3\r\n"
        "[Geral]\r\n"
        "Empresa=1\r\n"
        "; fim do geral\r\n"
        "\r\n"
        "[Impressora]\r\n"
        "Porta=LPT1\r\n");
    TIniFile ini(Caminho);
    ini.WriteString(QStringLiteral("geral"), QStringLiteral("Filial"), QStringLiteral("2"));
    ini.WriteString(QStringLiteral("Balanca"), QStringLiteral("Porta"), QStringLiteral("COM1"));
    ini.WriteString(QStringLiteral("Impressora"), QStringLiteral("Porta"), QStringLiteral("LPT2"));
    EXPECT_EQ(Ler(), QByteArray("; estacao 3\r\n"
                                "[Geral]\r\n"
                                "Empresa=1\r\n"
                                "Filial=2\r\n"  // after the last key of its section
                                "; fim do geral\r\n"
                                "\r\n"
                                "[Impressora]\r\n"
                                "Porta=LPT2\r\n"
                                "[Balanca]\r\n"  // a new section goes at the end
                                "Porta=COM1\r\n"));
}

TEST_F(TIniFileTest, DiskBytesAreWindows1252WithCrLf) {
    TIniFile ini(Caminho);
    ini.WriteString(QStringLiteral("Empresa"), QStringLiteral("Nome"), QStringLiteral("Café €"));
    EXPECT_EQ(Ler(), QByteArray("[Empresa]\r\nNome=Caf\xE9 \x80\r\n"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Empresa"), QStringLiteral("Nome"), QString()), QStringLiteral("Café €"));
}

// A file as Windows writes it: only the changed line may differ afterwards.
TEST_F(TIniFileTest, WindowsFileIsWrittenBackUnchangedButTheChangedLine) {
    const QByteArray original(
        "; Configura\xE7\xE3o da esta\xE7\xE3o\r\n"
        "[GERAL]\r\n"
        "Empresa=Padaria S\xE3o Jo\xE3o \x96 Centro\r\n"
        "  Tema = Cl\xE1ssico  \r\n"
        "\r\n"
        "[Banco de Dados]\r\n"
        "Servidor = 10.0.0.1 \r\n"
        "Caminho=\"C:\\Dados\\QD.FDB\"\r\n"
        "Lixo sem igual\r\n"
        "[Vazia]\r\n");
    Gravar(original);
    TIniFile ini(Caminho);
    EXPECT_EQ(ini.ReadString(QStringLiteral("geral"), QStringLiteral("empresa"), QString()),
              QStringLiteral("Padaria São João – Centro"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Geral"), QStringLiteral("Tema"), QString()), QStringLiteral("Clássico"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("banco de dados"), QStringLiteral("Servidor"), QString()),
              QStringLiteral("10.0.0.1"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Banco de Dados"), QStringLiteral("Caminho"), QString()),
              QStringLiteral("C:\\Dados\\QD.FDB"));

    ini.WriteString(QStringLiteral("Banco de Dados"), QStringLiteral("servidor"), QStringLiteral("srv"));
    QByteArray esperado = original;
    esperado.replace("Servidor = 10.0.0.1 \r\n", "Servidor=srv\r\n");
    EXPECT_EQ(Ler(), esperado);
}

TEST_F(TIniFileTest, ReadValuesAsDelphiConvertsThem) {
    Gravar(
        "[N]\r\nHex=0x1F\r\nNeg=0xFFFFFFFF\r\nRuim=0xZZ\r\nTexto=abc\r\nUm=1\r\nZero=0\r\nMenos=-1\r\n"
        "Verdade=True\r\nReal=1,5\r\nVazio=\r\nData=13/12/2026 10:30:00\r\n");
    TIniFile ini(Caminho);
    const QString n = QStringLiteral("N");
    struct {
        const char* Ident;
        int Inteiro;
        bool Logico;
    } const casos[] = {
        {"Hex", 31, true},   {"Neg", -1, true},   {"Ruim", 7, false},    {"Texto", 7, false}, {"Um", 1, true},
        {"Zero", 0, false},  {"Menos", -1, true}, {"Verdade", 7, false},  // "True" is no integer: Default
        {"Falta", 7, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Ident);
        EXPECT_EQ(ini.ReadInteger(n, QString::fromUtf8(c.Ident), 7), c.Inteiro);
        EXPECT_EQ(ini.ReadBool(n, QString::fromUtf8(c.Ident), false), c.Logico);
    }
    EXPECT_EQ(ini.ReadFloat(n, QStringLiteral("Real"), 0), 1.5);
    EXPECT_EQ(ini.ReadFloat(n, QStringLiteral("Texto"), 2.5), 2.5);
    EXPECT_EQ(ini.ReadString(n, QStringLiteral("Vazio"), QStringLiteral("def")), QString());  // present but empty
    EXPECT_EQ(ini.ReadDateTime(n, QStringLiteral("Data"), 0.0),
              EncodeDate(2026, 12, 13) + EncodeTime(10, 30, 0, 0).Value());
    EXPECT_EQ(ini.ReadDateTime(n, QStringLiteral("Texto"), 5.0), TDateTime(5.0));
}

TEST_F(TIniFileTest, WriteTypedValuesAsDelphiText) {
    TIniFile ini(Caminho);
    ini.WriteBool(QStringLiteral("S"), QStringLiteral("B"), true);
    ini.WriteFloat(QStringLiteral("S"), QStringLiteral("F"), 1.5);
    ini.WriteInteger(QStringLiteral("S"), QStringLiteral("I"), -12);
    ini.WriteDateTime(QStringLiteral("S"), QStringLiteral("D"), EncodeDate(2026, 12, 13));
    EXPECT_EQ(Ler(), QByteArray("[S]\r\nB=1\r\nF=1,5\r\nI=-12\r\nD=13/12/2026\r\n"));
}

TEST_F(TIniFileTest, SectionListingAndRemoval) {
    Gravar("[A]\r\nx=1\r\n; nota\r\ny= 2 \r\n\r\n[Vazia]\r\n[B]\r\nz=3\r\n");
    TIniFile ini(Caminho);
    TStringList l;
    ini.ReadSections(l);
    EXPECT_EQ(l.ToStringList(), QStringList({"A", "Vazia", "B"}));
    ini.ReadSection(QStringLiteral("a"), l);
    EXPECT_EQ(l.ToStringList(), QStringList({"x", "y"}));
    ini.ReadSectionValues(QStringLiteral("A"), l);
    EXPECT_EQ(l.ToStringList(), QStringList({"x=1", "y=2"}));
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("b")));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("Vazia")));  // Delphi: a section without keys
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("A"), QStringLiteral("Y")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("A"), QStringLiteral("z")));

    ini.DeleteKey(QStringLiteral("a"), QStringLiteral("X"));
    ini.EraseSection(QStringLiteral("b"));
    EXPECT_EQ(Ler(), QByteArray("[A]\r\n; nota\r\ny= 2 \r\n\r\n[Vazia]\r\n"));
    ini.EraseSection(QStringLiteral("a"));
    EXPECT_EQ(Ler(), QByteArray("[Vazia]\r\n"));
}

TEST_F(TIniFileTest, MissingFileReadsDefaultsAndFirstWriteCreatesIt) {
    TIniFile ini(Caminho);
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("padrão")),
              QStringLiteral("padrão"));
    ini.DeleteKey(QStringLiteral("S"), QStringLiteral("K"));
    ini.EraseSection(QStringLiteral("S"));
    EXPECT_FALSE(QFile::exists(Caminho));  // nothing to change, nothing written
    ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v"));
    EXPECT_EQ(Ler(), QByteArray("[S]\r\nK=v\r\n"));
}

// Station files hold the database login: a new one is the owner's alone,
// whatever the umask; a file someone set up keeps its permissions.
TEST_F(TIniFileTest, NewFileIsReadableByItsOwnerOnly) {
    const auto Outros = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    TIniFile(Caminho).WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v"));
    TMemIniFile mem(Pasta.Arquivo(QStringLiteral("mem.ini")));
    mem.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v"));
    mem.UpdateFile();
    for (const QString& arquivo : {Caminho, mem.FileName()}) {
        SCOPED_TRACE(arquivo.toStdString());
        const QFileInfo info(arquivo);
        ASSERT_TRUE(info.exists());
        EXPECT_EQ(info.permissions() & Outros, QFileDevice::Permissions());
        EXPECT_TRUE(info.permissions() & QFileDevice::WriteOwner);
    }

    const auto Compartilhado = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(Caminho, Compartilhado));
    TIniFile(Caminho).WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("w"));
    EXPECT_EQ(QFileInfo(Caminho).permissions() & (Outros | QFileDevice::ReadOwner | QFileDevice::WriteOwner),
              Compartilhado);
}

TEST_F(TIniFileTest, LineBreakInAValueCannotAddLines) {
    TIniFile ini(Caminho);
    ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("a\r\n[Outra]\nX=1"));
    EXPECT_EQ(Ler(), QByteArray("[S]\r\nK=a [Outra] X=1\r\n"));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("Outra")));
}

TEST_F(TIniFileTest, WriteToAnUnreachableFolderRaises) {
    TIniFile ini(Pasta.Arquivo(QStringLiteral("falta/estacao.ini")));
    try {
        ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v"));
        FAIL() << "nothing was raised";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Unable to write to %1").arg(ini.FileName()));
    }
}

namespace tst_IniFiles_impl {

TStringList Linhas(const QString& Texto) {
    TStringList l;
    l.SetText(Texto);
    return l;
}

}  // namespace tst_IniFiles_impl

TEST(TMemIniFile, TextRoundTripKeepsCommentsAndPlacesNewKeys) {
    TMemIniFile ini;
    ini.SetStrings(tst_IniFiles_impl::Linhas(QStringLiteral("; tabela\r\n[NFe_SP_H]\r\nStatus_4.00=https://a\r\n"
                                                            "; fim\r\n[NFe_RS_H]\r\nUsar=NFe_SP_H\r\n")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("nfe_sp_h"), QStringLiteral("STATUS_4.00"), QString()),
              QStringLiteral("https://a"));
    ini.WriteString(QStringLiteral("NFe_SP_H"), QStringLiteral("Recepcao_4.00"), QStringLiteral("https://b"));
    ini.WriteInteger(QStringLiteral("Novo"), QStringLiteral("N"), 7);
    ini.DeleteKey(QStringLiteral("NFe_RS_H"), QStringLiteral("Usar"));
    TStringList saida;
    ini.GetStrings(saida);
    EXPECT_EQ(saida.Text(), QStringLiteral("; tabela\r\n[NFe_SP_H]\r\nStatus_4.00=https://a\r\n"
                                           "Recepcao_4.00=https://b\r\n; fim\r\n[NFe_RS_H]\r\n[Novo]\r\nN=7\r\n"));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("NFe_RS_H")));  // a header without keys
}

TEST(TMemIniFile, TypedReadsFollowTIniFile) {
    TMemIniFile ini;
    ini.SetStrings(tst_IniFiles_impl::Linhas(
        QStringLiteral("[S]\r\nHex=0x1F\r\nSim=1\r\nTexto=True\r\nValor=2,5\r\nVazio=\r\n")));
    const QString s = QStringLiteral("S");
    EXPECT_EQ(ini.ReadInteger(s, QStringLiteral("Hex"), 0), 31);
    EXPECT_TRUE(ini.ReadBool(s, QStringLiteral("Sim"), false));
    EXPECT_TRUE(ini.ReadBool(s, QStringLiteral("Texto"), true));   // not an integer: the default
    EXPECT_FALSE(ini.ReadBool(s, QStringLiteral("Texto"), false));
    EXPECT_DOUBLE_EQ(ini.ReadFloat(s, QStringLiteral("Valor"), 0), 2.5);
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("Falta"), QStringLiteral("padrão")), QStringLiteral("padrão"));
    EXPECT_TRUE(ini.ValueExists(s, QStringLiteral("Vazio")));
    TStringList valores;
    ini.ReadSectionValues(s, valores);
    EXPECT_EQ(valores.Count(), 5);
}

TEST_F(TIniFileTest, MemIniFileTouchesTheDiskOnlyOnUpdateFile) {
    Gravar("[Geral]\r\nNome=Caf\xe9\r\n");
    TMemIniFile ini(Caminho);
    ASSERT_EQ(ini.ReadString(QStringLiteral("geral"), QStringLiteral("nome"), QString()), QStringLiteral("Café"));
    ini.WriteString(QStringLiteral("Geral"), QStringLiteral("Moeda"), QStringLiteral("€"));
    EXPECT_EQ(Ler(), QByteArray("[Geral]\r\nNome=Caf\xe9\r\n"));
    ini.UpdateFile();
    EXPECT_EQ(Ler(), QByteArray("[Geral]\r\nNome=Caf\xe9\r\nMoeda=\x80\r\n"));
    EXPECT_EQ(TMemIniFile(Pasta.Arquivo(QStringLiteral("ausente.ini"))).SectionExists(QStringLiteral("Geral")),
              false);
}
