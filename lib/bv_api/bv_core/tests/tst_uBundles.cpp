#include <uAppCore.h>

#include <Classes.h>
#include <Cp1252.h>
#include <EncdDecd.h>
#include <QdTesting.h>
#include <Variants.h>

#include <QDate>
#include <QDomDocument>
#include <QSize>

#include <functional>
#include <latch>
#include <thread>

namespace tst_uBundles_impl {

// The entries as SaveToStream writes them, one "|" per line end.
QString Entradas(const IBundle& B) {
    TMemoryStream Stream;
    B.SaveToStream(Stream);
    return Cp1252::Decode(Stream.Bytes()).replace(QStringLiteral("\r\n"), QStringLiteral("|"));
}

std::shared_ptr<TConfiguration> Config(const QStringList& Linhas = {}) {
    auto C = std::make_shared<TConfiguration>();
    for (const QString& Linha : Linhas)
        C->SetString(TztStringList::KeyOfLine(Linha), TztStringList::ValueOfLine(Linha));
    return C;
}

QString MensagemDe(const std::function<void()>& Acao) {
    try {
        Acao();
    } catch (const Exception& E) {
        return E.ClassName() + QStringLiteral(": ") + E.Message();
    }
    return QStringLiteral("(nothing raised)");
}

QByteArray Hex(const char* Texto) { return QByteArray::fromHex(Texto); }

// Stores bytes the way an older program version may have left them.
QVariant LerGravado(const QByteArray& Serializado, bool QuebrasDeLinha = false) {
    TBundle B;
    B.SetString(QStringLiteral("v"), QString::fromLatin1(EncodeBase64(Serializado, QuebrasDeLinha)));
    return B.GetVariant(QStringLiteral("v"));
}

}  // namespace tst_uBundles_impl

// ---- Entry store and SetParams -----------------------------------------------

TEST(TBundle, SetParamsReadsItemsQuotesAndControlCharacters) {
    using tst_uBundles_impl::Entradas;
    struct {
        const char* Nome;
        QString Texto;
        QString Esperado;
    } const casos[] = {
        {"TwoItems", QStringLiteral("a=1;b=2"), QStringLiteral("a=1|b=2|")},
        {"BlanksStayInValue", QStringLiteral(" a = 1 "), QStringLiteral("a= 1 |")},
        {"SemicolonEndsUnquotedValue", QStringLiteral("x=a;b"), QStringLiteral("x=a|")},
        {"ControlCharactersSeparate", QStringLiteral("\r\n a=1;\t\tb=2\r\nc=3\r\n"), QStringLiteral("a=1|b=2|c=3|")},
        {"QuotedItemKeepsSemicolon", QStringLiteral("\"a=1;2\";b=3"), QStringLiteral("a=1;2|b=3|")},
        {"DoubledQuoteIsOneQuote", QStringLiteral("\"a=diz \"\"oi\"\"\""), QStringLiteral("a=diz \"oi\"|")},
        {"QuoteInsideValueIsPlain", QStringLiteral("a=\"x;y\""), QStringLiteral("a=\"x|")},
        {"UnterminatedQuoteRunsToTheEnd", QStringLiteral("\"a=1;2"), QStringLiteral("a=1;2|")},
        {"EmptyKeysAndItemsSkipped", QStringLiteral("=5;;semchave;c=3;"), QStringLiteral("c=3|")},
        {"ValueKeepsLaterEquals", QStringLiteral("url=a=b"), QStringLiteral("url=a=b|")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TBundle B;
        B.SetParams(c.Texto);
        EXPECT_EQ(Entradas(B), c.Esperado);
    }
}

TEST(TBundle, SetParamsOverwritesKeysInPlaceAndIgnoresBlankText) {
    TBundle B;
    B.SetParams(QStringLiteral("A=0;z=9"));
    B.SetParams(QStringLiteral("  \t "));
    ASSERT_EQ(tst_uBundles_impl::Entradas(B), QStringLiteral("A=0|z=9|"));
    B.SetParams(QStringLiteral("a=1;novo=2"));
    EXPECT_EQ(tst_uBundles_impl::Entradas(B), QStringLiteral("a=1|z=9|novo=2|"));
}

TEST(TBundle, SetStringMatchesKeysWithoutCaseAndKeepsFirstPosition) {
    TBundle B;
    B.SetString(QStringLiteral("level"), QStringLiteral("ERROR"));
    B.SetString(QStringLiteral("Ação"), QStringLiteral("1"));
    B.SetString(QStringLiteral("Level"), QStringLiteral("INFO"));
    B.SetString(QStringLiteral("AÇÃO"), QStringLiteral("2"));
    EXPECT_EQ(tst_uBundles_impl::Entradas(B), QStringLiteral("Level=INFO|AÇÃO=2|"));
    EXPECT_EQ(B.Count(), 2);
    EXPECT_TRUE(B.Contains(QStringLiteral("LEVEL")));
}

TEST(TBundle, LinesWithBlanksAroundKeyAreFoundByTrimmedKey) {
    TBundle B;
    TStringStream Stream(QStringLiteral("  chave  =  valor  \r\nsem igual\r\n"));
    B.LoadFromStream(Stream);
    EXPECT_EQ(B.KeyAt(0), QStringLiteral("chave"));
    EXPECT_EQ(B.KeyAt(1), QString());
    EXPECT_EQ(B.GetString(QStringLiteral("chave")), QStringLiteral("valor"));
    EXPECT_THROW(B.KeyAt(2), EStringListError);
    EXPECT_THROW(B.KeyAt(-1), EStringListError);
}

TEST(TBundle, GetStringDefGivesDefaultOnlyWhenKeyIsAbsent) {
    TBundle B;
    B.SetString(QStringLiteral("vazio"), QString());
    EXPECT_EQ(B.GetStringDef(QStringLiteral("vazio"), QStringLiteral("d")), QString());
    EXPECT_EQ(B.GetStringDef(QStringLiteral("ausente"), QStringLiteral(" d ")), QStringLiteral(" d "));
    EXPECT_EQ(B.ReadString(QStringLiteral("ausente"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(B.GetString(QStringLiteral("ausente")), QString());
}

TEST(TBundle, TypedSettersStoreDelphiTexts) {
    TBundle B;
    B.SetFloat(QStringLiteral("f"), 1.5);
    B.SetInteger(QStringLiteral("i"), -42);
    B.SetBoolean(QStringLiteral("t"), true);
    B.SetBoolean(QStringLiteral("n"), false);
    EXPECT_EQ(tst_uBundles_impl::Entradas(B), QStringLiteral("f=1,5|i=-42|t=True|n=False|"));
}

TEST(TBundle, TypedGettersConvertOrRaiseConvertError) {
    TBundle B;
    B.SetParams(QStringLiteral("ponto=1.5;virgula= 1,5 ;int= 12 ;txt=abc;sim=tRUE;nao=false;zero=0;dois=2;vazio="));
    EXPECT_DOUBLE_EQ(B.GetFloat(QStringLiteral("virgula")), 1.5);
    EXPECT_THROW(B.GetFloat(QStringLiteral("ponto")), EConvertError);
    EXPECT_DOUBLE_EQ(B.GetFloatDef(QStringLiteral("ponto"), 7.0), 7.0);
    EXPECT_DOUBLE_EQ(B.ReadFloat(QStringLiteral("ausente"), 8.0), 8.0);
    EXPECT_EQ(B.GetInteger(QStringLiteral("int")), 12);
    EXPECT_THROW(B.GetInteger(QStringLiteral("txt")), EConvertError);
    EXPECT_THROW(B.GetInteger(QStringLiteral("ausente")), EConvertError);
    EXPECT_EQ(B.GetIntegerDef(QStringLiteral("txt"), 5), 5);
    EXPECT_EQ(B.GetIntegerDef(QStringLiteral("vazio"), 6), 6);
    EXPECT_EQ(B.ReadInteger(QStringLiteral("int"), 5), 12);
    EXPECT_TRUE(B.GetBoolean(QStringLiteral("sim")));
    EXPECT_FALSE(B.GetBoolean(QStringLiteral("nao")));
    EXPECT_FALSE(B.GetBoolean(QStringLiteral("zero")));
    EXPECT_TRUE(B.GetBoolean(QStringLiteral("dois")));
    EXPECT_THROW(B.GetBoolean(QStringLiteral("txt")), EConvertError);
    EXPECT_THROW(B.GetBoolean(QStringLiteral("ausente")), EConvertError);
    EXPECT_TRUE(B.GetBooleanDef(QStringLiteral("txt"), true));
    EXPECT_FALSE(B.GetBooleanDef(QStringLiteral("ausente"), false));
}

TEST(TBundle, RemoveDeletesFirstMatchingLineAndClearEmpties) {
    TBundle B;
    TStringStream Stream(QStringLiteral("a=1\r\nA=2\r\nb=3\r\n"));
    B.LoadFromStream(Stream);
    B.Remove(QStringLiteral("a"));
    B.Remove(QStringLiteral("ausente"));
    EXPECT_EQ(tst_uBundles_impl::Entradas(B), QStringLiteral("A=2|b=3|"));
    B.Clear();
    EXPECT_EQ(B.Count(), 0);
}

// ---- Text, files and streams ------------------------------------------------

// Values holding ";" used to be cut when a bundle passed through Merge or
// SetParams(GetText()); now both keep them.
TEST(TBundle, ValuesWithSemicolonsSurviveMergeAndGetText) {
    auto Origem = tst_uBundles_impl::Config();
    const QString Valores[] = {
        QStringLiteral("a;b;c"),  QStringLiteral("\"entre aspas\""), QStringLiteral("tab\taqui"),
        QStringLiteral("x\"y;z"), QStringLiteral(";"),               QStringLiteral("linha1\r\nlinha2"),
    };
    for (int i = 0; i < int(std::size(Valores)); ++i)
        Origem->SetString(QStringLiteral("k%1").arg(i), Valores[i]);
    Origem->SetString(QStringLiteral("\"aspas"), QStringLiteral("chave com aspas"));

    TBundle PorMerge, PorTexto;
    PorMerge.SetString(QStringLiteral("fica"), QStringLiteral("1"));
    PorMerge.Merge(*Origem);
    PorTexto.SetParams(Origem->GetText());
    for (int i = 0; i < int(std::size(Valores)); ++i) {
        SCOPED_TRACE(Valores[i].toStdString());
        const QString Chave = QStringLiteral("k%1").arg(i);
        EXPECT_EQ(PorMerge.GetStringDef(Chave, QStringLiteral("?")), Trim(Valores[i]));
        EXPECT_EQ(PorTexto.GetStringDef(Chave, QStringLiteral("?")), Trim(Valores[i]));
    }
    EXPECT_EQ(PorTexto.GetString(QStringLiteral("\"aspas")), QStringLiteral("chave com aspas"));
    EXPECT_EQ(PorMerge.GetString(QStringLiteral("fica")), QStringLiteral("1"));
    EXPECT_EQ(PorTexto.Count(), Origem->Count());
}

TEST(TBundle, GetTextEndsEveryLineAndQuotesOnlyWhatSetParamsWouldSplit) {
    TBundle B;
    B.SetParams(QStringLiteral("a=1;\"b=x;y\";c=diz \"\"oi\"\""));
    EXPECT_EQ(B.GetText(), QStringLiteral("a=1\r\n\"b=x;y\"\r\nc=diz \"\"oi\"\"\r\n"));
    EXPECT_EQ(TBundle().GetText(), QString());
}

TEST(TBundle, FilesAreCp1252LinesEndedByCrLf) {
    QdTeste::TPastaTemporaria Pasta;
    const QString Arquivo = Pasta.Arquivo(QStringLiteral("b.conf"));
    TBundle B;
    B.SetString(QStringLiteral("nome"), QStringLiteral("Ação €"));
    B.SetString(QStringLiteral("lista"), QStringLiteral("a;b"));
    B.SaveToFile(Arquivo);
    EXPECT_EQ(QdTeste::LerArquivo(Arquivo), QByteArray("nome=A\xe7\xe3o \x80\r\nlista=a;b\r\n"));

    QdTeste::GravarArquivo(Arquivo, QByteArray("x=1\ry=2\nz=\xe9\r\n"));
    B.LoadFromFile(Arquivo);
    EXPECT_EQ(tst_uBundles_impl::Entradas(B), QStringLiteral("x=1|y=2|z=é|"));

    EXPECT_THROW(B.LoadFromFile(Pasta.Arquivo(QStringLiteral("nao_existe.conf"))), EFOpenError);
    EXPECT_EQ(B.Count(), 3);
}

TEST(TBundle, StreamRoundTripKeepsEveryEntryAsStored) {
    TBundle Origem, Destino;
    Origem.SetParams(QStringLiteral("\"lista=a;b;c\";espaco= x ;=semchave"));
    Origem.SetVariant(QStringLiteral("v"), QVariant(QStringLiteral("texto longo ").repeated(20)));
    Destino.SetString(QStringLiteral("some"), QStringLiteral("1"));
    TMemoryStream Stream;
    Origem.SaveToStream(Stream);
    Stream.SetPosition(0);
    Destino.LoadFromStream(Stream);
    EXPECT_EQ(tst_uBundles_impl::Entradas(Destino), tst_uBundles_impl::Entradas(Origem));
    EXPECT_EQ(Destino.GetString(QStringLiteral("lista")), QStringLiteral("a;b;c"));
    EXPECT_EQ(Destino.GetVariant(QStringLiteral("v")), QVariant(QStringLiteral("texto longo ").repeated(20)));
    EXPECT_FALSE(Destino.Contains(QStringLiteral("some")));
}

// ---- Assign, Merge, Clone ---------------------------------------------------

TEST(TBundle, AssignReplacesMergeAddsOrOverwrites) {
    auto Origem = tst_uBundles_impl::Config({"B=novo", "c=3"});
    TBundle Atribuido, Mesclado;
    for (TBundle* B : {&Atribuido, &Mesclado})
        B->SetParams(QStringLiteral("a=1;b=2"));
    Atribuido.Assign(*Origem);
    Mesclado.Merge(*Origem);
    EXPECT_EQ(tst_uBundles_impl::Entradas(Atribuido), QStringLiteral("B=novo|c=3|"));
    EXPECT_EQ(tst_uBundles_impl::Entradas(Mesclado), QStringLiteral("a=1|B=novo|c=3|"));
}

TEST(TBundle, CloneIsAnIndependentPlainBundle) {
    auto Origem = tst_uBundles_impl::Config({"a=1", "lista=x;y"});
    IBundlePtr Copia = Origem->Clone();
    ASSERT_TRUE(Copia);
    EXPECT_EQ(std::dynamic_pointer_cast<IConfiguration>(Copia), nullptr);
    EXPECT_EQ(tst_uBundles_impl::Entradas(*Copia), QStringLiteral("a=1|lista=x;y|"));
    Copia->SetString(QStringLiteral("a"), QStringLiteral("2"));
    EXPECT_EQ(Origem->GetString(QStringLiteral("a")), QStringLiteral("1"));
}

// ---- XML --------------------------------------------------------------------

TEST(TBundle, SaveToXmlWritesOneLineDocumentNamedAfterTheClass) {
    auto C = tst_uBundles_impl::Config({"server.end_point=https://h/x?a=1&b=2", "vazio=", " multi = l1"});
    C->SetString(QStringLiteral("multi"), QStringLiteral("l1\r\nl2"));
    QDomDocument Doc;
    C->SaveToXml(Doc);
    // QDom always ends the XML declaration with a line feed; the rest is one line.
    EXPECT_EQ(Doc.toString(-1), QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                               "<TConfiguration><server.end_point>https://h/x?a=1&amp;b=2"
                                               "</server.end_point><vazio></vazio><multi>l1l2</multi>"
                                               "</TConfiguration>"));
    TBundle B;
    B.SetString(QStringLiteral("a"), QStringLiteral("1"));
    B.SaveToXml(Doc);
    EXPECT_EQ(Doc.documentElement().tagName(), QStringLiteral("TBundle"));
    EXPECT_EQ(Doc.documentElement().childNodes().count(), 1);
}

TEST(TBundle, SaveToXmlRejectsKeyThatIsNoElementName) {
    TBundle B;
    B.SetString(QStringLiteral("com espaco"), QStringLiteral("1"));
    QDomDocument Doc;
    Doc.setContent(QStringLiteral("<antes/>"));
    EXPECT_THROW(B.SaveToXml(Doc), EInvalidArgument);
    EXPECT_EQ(Doc.documentElement().tagName(), QStringLiteral("antes"));
}

TEST(TBundle, LoadFromXmlReplacesEntriesInDocumentOrder) {
    QDomDocument Doc;
    ASSERT_TRUE(Doc.setContent(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                                              "<TBundle><z>26</z><a> um; dois </a><vazio/></TBundle>")));
    TBundle B;
    B.SetString(QStringLiteral("velho"), QStringLiteral("x"));
    B.LoadFromXml(Doc);
    EXPECT_EQ(tst_uBundles_impl::Entradas(B), QStringLiteral("z=26|a= um; dois |vazio=|"));

    TBundle Volta;
    QDomDocument Gravado;
    B.SaveToXml(Gravado);
    Volta.LoadFromXml(Gravado);
    EXPECT_EQ(tst_uBundles_impl::Entradas(Volta), tst_uBundles_impl::Entradas(B));
}

// ---- Concurrency ------------------------------------------------------------

TEST(TBundle, TwoThreadsWritingOneBundleLoseNoEntry) {
    constexpr int Total = 1000;
    TBundle B;
    std::latch Largada(2);
    auto Escrever = [&](const QString& Prefixo) {
        Largada.arrive_and_wait();
        for (int i = 0; i < Total; ++i) {
            B.SetString(Prefixo + QString::number(i), QString::number(i));
            if (i % 100 == 0)
                B.SetParams(Prefixo + QStringLiteral("p%1=%1").arg(i));
        }
    };
    std::thread T1(Escrever, QStringLiteral("um."));
    std::thread T2(Escrever, QStringLiteral("dois."));
    T1.join();
    T2.join();
    EXPECT_EQ(B.Count(), 2 * (Total + Total / 100));
    EXPECT_EQ(B.GetString(QStringLiteral("um.999")), QStringLiteral("999"));
    EXPECT_EQ(B.GetString(QStringLiteral("dois.p900")), QStringLiteral("900"));
}

// Merge releases the source before locking the target, so crossed merges
// from two threads must not wait on each other forever.
TEST(TBundle, CrossedMergesFromTwoThreadsFinish) {
    TBundle A, B;
    A.SetString(QStringLiteral("a"), QStringLiteral("1"));
    B.SetString(QStringLiteral("b"), QStringLiteral("2"));
    std::thread T1([&] {
        for (int i = 0; i < 300; ++i)
            A.Merge(B);
    });
    std::thread T2([&] {
        for (int i = 0; i < 300; ++i)
            B.Merge(A);
    });
    T1.join();
    T2.join();
    EXPECT_EQ(A.Count(), 2);
    EXPECT_EQ(B.Count(), 2);
}

// ---- Subsets ----------------------------------------------------------------

TEST(TSubsetConfiguration, CountIsCaseSensitiveKeyAtIsNot) {
    auto Pai = tst_uBundles_impl::Config({"appender.FileAppender.FileName=q.log"});
    auto Sub = Pai->Subset(QStringLiteral("appender"));
    EXPECT_EQ(Sub->Count(), 1);
    EXPECT_EQ(Sub->KeyAt(0), QStringLiteral("FileAppender.FileName"));
    EXPECT_EQ(Sub->KeyAt(1), QString());

    auto Maiusculo = tst_uBundles_impl::Config({"Appender.FileAppender.FileName=q.log"});
    auto Sub2 = Maiusculo->Subset(QStringLiteral("appender"));
    EXPECT_EQ(Sub2->Count(), 0);
    EXPECT_EQ(Sub2->KeyAt(0), QStringLiteral("FileAppender.FileName"));
    EXPECT_EQ(Sub2->GetString(QStringLiteral("FileAppender.FileName")), QStringLiteral("q.log"));
}

TEST(TSubsetConfiguration, ForwardsToParentUnderFullKey) {
    auto Pai = tst_uBundles_impl::Config({"server=raiz", "server.port=8080", "serverx.port=1", "outra=x"});
    auto Sub = Pai->Subset(QStringLiteral("server"));
    EXPECT_EQ(Sub->GetInteger(QStringLiteral("port")), 8080);
    EXPECT_EQ(Sub->GetIntegerDef(QStringLiteral("ausente"), 3), 3);
    EXPECT_EQ(Sub->GetString(QString()), QStringLiteral("raiz"));
    EXPECT_TRUE(Sub->Contains(QStringLiteral("PORT")));
    EXPECT_EQ(Sub->Count(), 1);
    Sub->SetBoolean(QStringLiteral("ssl.enabled"), true);
    Sub->SetFloat(QStringLiteral("taxa"), 0.25);
    EXPECT_EQ(Pai->GetString(QStringLiteral("server.ssl.enabled")), QStringLiteral("True"));
    EXPECT_EQ(Pai->GetString(QStringLiteral("server.taxa")), QStringLiteral("0,25"));
    Sub->Remove(QStringLiteral("port"));
    EXPECT_FALSE(Pai->Contains(QStringLiteral("server.port")));
    EXPECT_THROW(Sub->GetFloat(QStringLiteral("ausente")), EConvertError);
}

TEST(TSubsetConfiguration, NestedSubsetsJoinPrefixes) {
    auto Raiz = tst_uBundles_impl::Config();
    auto B = Raiz->Subset(QStringLiteral("a"))->Subset(QStringLiteral("b"));
    B->SetString(QStringLiteral("c"), QStringLiteral("1"));
    EXPECT_EQ(tst_uBundles_impl::Entradas(*Raiz), QStringLiteral("a.b.c=1|"));
    EXPECT_EQ(B->KeyAt(0), QStringLiteral("c"));
}

TEST(TSubsetConfiguration, GetChildKeyRejectsKeyOutsideTheSubset) {
    TSubsetConfiguration Sub(tst_uBundles_impl::Config(), QStringLiteral("appender"));
    EXPECT_EQ(Sub.GetChildKey(QStringLiteral("APPENDER.x.y")), QStringLiteral("x.y"));
    EXPECT_EQ(Sub.GetChildKey(QStringLiteral("appender")), QString());
    EXPECT_EQ(Sub.GetParentKey(QString()), QStringLiteral("appender"));
    EXPECT_EQ(tst_uBundles_impl::MensagemDe([&] { Sub.GetChildKey(QStringLiteral("logger.level")); }),
              QStringLiteral("EArgumentoInvalido: The parent key \"logger.level\" is not in the subset"));
}

TEST(TSubsetConfiguration, ClearRemovesOnlyExactCasePrefixedKeys) {
    auto Pai = tst_uBundles_impl::Config({"x.a=1", "outra=2", "x.b=3", "X.c=4", "x=5", "xy.d=6"});
    auto Sub = Pai->Subset(QStringLiteral("x"));
    Sub->SetVariant(QStringLiteral("v"), 7);
    Sub->Clear();
    EXPECT_EQ(tst_uBundles_impl::Entradas(*Pai), QStringLiteral("outra=2|X.c=4|x=5|xy.d=6|"));
    EXPECT_EQ(Sub->GetVariant(QStringLiteral("v")), QVariant());
}

TEST(TSubsetConfiguration, StreamsAndTextUseSubKeys) {
    auto Pai = tst_uBundles_impl::Config({"db.host=h", "db.lista=a;b", "outra=1"});
    auto Sub = Pai->Subset(QStringLiteral("db"));
    EXPECT_EQ(tst_uBundles_impl::Entradas(*Sub), QStringLiteral("host=h|lista=a;b|"));
    EXPECT_EQ(Sub->GetText(), QStringLiteral("host=h\r\n\"lista=a;b\"\r\n"));

    // A load sets keys in the parent and leaves its others; a blank line adds nothing.
    TStringStream Stream(QStringLiteral("host = novo\r\n\r\nport=1\r\n"));
    Sub->LoadFromStream(Stream);
    EXPECT_EQ(tst_uBundles_impl::Entradas(*Pai), QStringLiteral("db.host= novo|db.lista=a;b|outra=1|db.port=1|"));

    IBundlePtr Copia = Sub->Clone();
    EXPECT_EQ(tst_uBundles_impl::Entradas(*Copia), QStringLiteral("host=novo|lista=a;b|port=1|"));
}

TEST(TSubsetConfiguration, SetParamsAndMergeLandInParent) {
    auto Pai = tst_uBundles_impl::Config({"outra=1"});
    auto Sub = Pai->Subset(QStringLiteral("p"));
    Sub->SetParams(QStringLiteral("a=1;\"b=x;y\""));
    Sub->Merge(*tst_uBundles_impl::Config({"c=3;4"}));
    EXPECT_EQ(tst_uBundles_impl::Entradas(*Pai), QStringLiteral("outra=1|p.a=1|p.b=x;y|p.c=3;4|"));
}

TEST(TSubsetConfiguration, VariantsStayInTheSubsetsOwnStore) {
    auto Pai = tst_uBundles_impl::Config();
    auto Sub = Pai->Subset(QStringLiteral("s"));
    Sub->SetVariant(QStringLiteral("v"), 42);
    EXPECT_EQ(Pai->Count(), 0);
    EXPECT_EQ(Sub->GetVariant(QStringLiteral("v")), QVariant(42));
    Sub->Remove(QStringLiteral("v"));
    EXPECT_EQ(Sub->GetVariant(QStringLiteral("v")), QVariant());
}

// ---- Variants ---------------------------------------------------------------

// Expected bytes written by hand from the record layout: 16-bit code, value.
TEST(TVarSerialization, ScalarsHaveTheirCodeAndRoundTrip) {
    struct {
        const char* Nome;
        QVariant Valor;
        const char* Bytes;
    } const casos[] = {
        {"Smallint", QVariant::fromValue(qint16(-2)), "0200feff"},
        {"Integer", QVariant(1), "030001000000"},
        {"Single", QVariant::fromValue(1.5f), "04000000c03f"},
        {"Double", QVariant(1.5), "0500000000000000f83f"},
        {"Currency", QVariant::fromValue(Currency::FromUnits(125000)), "060048e8010000000000"},
        {"Date", QVariant::fromValue(TDateTime(2.5)), "07000000000000000440"},
        {"BooleanTrue", QVariant(true), "0b00ff"},
        {"BooleanFalse", QVariant(false), "0b0000"},
        {"ShortInt", QVariant::fromValue(qint8(-1)), "1000ff"},
        {"Byte", QVariant::fromValue(quint8(200)), "1100c8"},
        {"Word", QVariant::fromValue(quint16(65535)), "1200ffff"},
        {"LongWord", QVariant::fromValue(quint32(4000000000u)), "130000286bee"},
        {"Int64", QVariant::fromValue(qint64(-2)), "1400feffffffffffffff"},
        {"AnsiString", QVariant(QStringLiteral("é€")), "000102000000e980"},
        {"EmptyString", QVariant(QString()), "000100000000"},
        {"Null", QVariant(), ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(TVarSerialization::Serialize(c.Valor).toHex(), QByteArray(c.Bytes));
        TBundle B;
        B.SetVariant(QStringLiteral("v"), c.Valor);
        const QVariant Lido = B.GetVariant(QStringLiteral("v"));
        EXPECT_EQ(Lido.metaType(), c.Valor.metaType());
        EXPECT_EQ(Lido, c.Valor);
    }
}

// Payloads without a code of their own go as the run-time library maps them.
TEST(TVarSerialization, OtherPayloadsUseTheVariantTypeMapping) {
    EXPECT_EQ(TVarSerialization::Serialize(QDate(1900, 1, 1)).toHex(), QByteArray("07000000000000000040"));
    EXPECT_EQ(TVarSerialization::Serialize(QVariant::fromValue(quint64(5))).toHex(), QByteArray("14000500000000000000"));
}

TEST(TVarSerialization, NullIsStoredEmptyAndAbsentKeyReadsNull) {
    TBundle B;
    B.SetVariant(QStringLiteral("n"), QVariant());
    EXPECT_TRUE(B.Contains(QStringLiteral("n")));
    EXPECT_EQ(tst_uBundles_impl::Entradas(B), QStringLiteral("n=|"));
    EXPECT_TRUE(VarIsNull(B.GetVariant(QStringLiteral("n"))));
    EXPECT_TRUE(VarIsNull(B.GetVariant(QStringLiteral("ausente"))));
}

TEST(TVarSerialization, VariantArraysNestAndRoundTrip) {
    const QVariant Lista = VarArrayOf({7, true});
    EXPECT_EQ(TVarSerialization::Serialize(Lista).toHex(), QByteArray("0c20020000000300070000000b00ff"));

    const QVariant Aninhada = VarArrayOf({1, QStringLiteral("dois"), 2.5, VarArrayOf({3, QVariant::fromValue(qint64(4))}),
                                          VarArrayOf({})});
    TBundle B;
    B.SetVariant(QStringLiteral("a"), Aninhada);
    const QVariant Lido = B.GetVariant(QStringLiteral("a"));
    ASSERT_EQ(Lido.metaType().id(), QMetaType::QVariantList);
    EXPECT_EQ(Lido, Aninhada);
    EXPECT_EQ(Lido.toList()[3].toList()[1].metaType().id(), QMetaType::LongLong);
}

// Older data: packed integer arrays come back with bounds from 0.
TEST(TVarSerialization, PackedArraysOfOlderDataAreRead) {
    const QVariant Lido = tst_uBundles_impl::LerGravado(tst_uBundles_impl::Hex("0320" "03000000" "0a000000" "14000000"
                                                                               "1e000000"));
    EXPECT_EQ(Lido, VarArrayOf({10, 20, 30}));
    const QVariant Bytes = tst_uBundles_impl::LerGravado(tst_uBundles_impl::Hex("1120" "02000000" "01ff"));
    EXPECT_EQ(Bytes, VarArrayOf({QVariant::fromValue(quint8(1)), QVariant::fromValue(quint8(255))}));
}

// String arrays used to lose their texts (written as a bare count).
TEST(TVarSerialization, StringArraysKeepTheirTexts) {
    const QStringList Textos{QStringLiteral("um"), QString(), QStringLiteral("três")};
    EXPECT_EQ(TVarSerialization::Serialize(Textos).toHex(),
              QByteArray("0820" "03000000" "02000000756d" "00000000" "040000007472ea73"));
    TBundle B;
    B.SetVariant(QStringLiteral("s"), Textos);
    EXPECT_EQ(B.GetVariant(QStringLiteral("s")), QVariant(Textos));
    const QVariant Ansi = tst_uBundles_impl::LerGravado(tst_uBundles_impl::Hex("0021" "01000000" "0100000041"));
    EXPECT_EQ(Ansi, QVariant(QStringList{QStringLiteral("A")}));
}

// Values of 57 bytes or more used to be broken over lines by the Base64 and
// came back corrupted after a save and load.
TEST(TVarSerialization, LongValuesStayOnOneLineAndOldBrokenFormIsRead) {
    const QVariant Longo(QStringLiteral("0123456789").repeated(30));
    TBundle B;
    B.SetVariant(QStringLiteral("longo"), Longo);
    const QString Armazenado = B.GetString(QStringLiteral("longo"));
    EXPECT_GT(Armazenado.size(), 300);
    EXPECT_FALSE(Armazenado.contains(u'\r') || Armazenado.contains(u'\n'));

    QdTeste::TPastaTemporaria Pasta;
    B.SaveToFile(Pasta.Arquivo(QStringLiteral("v.conf")));
    TBundle Lido;
    Lido.LoadFromFile(Pasta.Arquivo(QStringLiteral("v.conf")));
    EXPECT_EQ(Lido.GetVariant(QStringLiteral("longo")), Longo);
    TBundle PorTexto;
    PorTexto.SetParams(B.GetText());
    EXPECT_EQ(PorTexto.GetVariant(QStringLiteral("longo")), Longo);

    EXPECT_EQ(tst_uBundles_impl::LerGravado(TVarSerialization::Serialize(Longo), true), Longo);
}

TEST(TVarSerialization, ErrorsNameTheProblemAndLeaveTheEntry) {
    using tst_uBundles_impl::MensagemDe;
    TBundle B;
    B.SetString(QStringLiteral("v"), QStringLiteral("antes"));
    EXPECT_EQ(MensagemDe([&] { B.SetVariant(QStringLiteral("v"), Unassigned()); }),
              QStringLiteral("Exception: Variant não atribuída. Impossível serializar"));
    const QVariant Invalidos[] = {QVariant(QVariantMap{}), QVariant::fromValue(QSize(1, 2)), VarArrayOf({1, QVariant()}),
                                  VarArrayOf({Unassigned()})};
    for (const QVariant& V : Invalidos) {
        SCOPED_TRACE(V.metaType().name());
        EXPECT_EQ(MensagemDe([&] { B.SetVariant(QStringLiteral("v"), V); }),
                  QStringLiteral("Exception: Invalid streamed variant type"));
    }
    EXPECT_EQ(B.GetString(QStringLiteral("v")), QStringLiteral("antes"));

    for (const char* Hex : {"0d00", "0100", "0c00", "0f20" "01000000" "00"}) {
        SCOPED_TRACE(Hex);
        EXPECT_EQ(MensagemDe([&] { tst_uBundles_impl::LerGravado(tst_uBundles_impl::Hex(Hex)); }),
                  QStringLiteral("Exception: Invalid streamed variant type"));
    }
}

TEST(TVarSerialization, TruncatedTextRaisesStreamReadError) {
    for (const char* Hex : {"05", "0500000000", "00010500000041", "0c20" "02000000" "030001000000", "0820ffffffff"}) {
        SCOPED_TRACE(Hex);
        EXPECT_THROW(TVarSerialization::Deserialize(tst_uBundles_impl::Hex(Hex)), EReadError);
    }
}

namespace tst_uBundles_impl {

// Variant arrays nested Niveis deep around the integer 5, as written.
QByteArray Aninhado(int Niveis) {
    return Hex("0c20" "01000000").repeated(Niveis) + Hex("0300" "05000000");
}

QVariant AninhadoEmMemoria(int Niveis) {
    QVariant V(5);
    for (int i = 0; i < Niveis; ++i) V = QVariantList{V};
    return V;
}

}  // namespace tst_uBundles_impl

// A bundle value or a criteria file is outside text: a text of nothing but
// array headers used to recurse until the stack ran out.
TEST(TVarSerialization, DeeplyNestedOrHugeTextRaisesReadError) {
    using namespace tst_uBundles_impl;
    ASSERT_EQ(TVarSerialization::Deserialize(Aninhado(32)), AninhadoEmMemoria(32));
    struct {
        const char* Caso;
        QByteArray Texto;
        const char* Mensagem;
    } const casos[] = {
        {"one level too deep", Aninhado(33), "EReadError: Streamed variant nests arrays deeper than 32 levels"},
        {"1.2 MB of array headers", Aninhado(200000),
         "EReadError: Streamed variant nests arrays deeper than 32 levels"},
        {"a text over 4 MiB",
         Hex("0001" "fbff3f00") + QByteArray(4 * 1024 * 1024 + 1 - 6, 'a'),
         "EReadError: Streamed variant of 4194305 bytes is larger than the limit of 4194304 bytes"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(MensagemDe([&] { TVarSerialization::Deserialize(c.Texto); }), QString::fromUtf8(c.Mensagem));
    }
}

// What could not be read back is not written either.
TEST(TVarSerialization, SerializeRefusesWhatDeserializeWouldRefuse) {
    using namespace tst_uBundles_impl;
    EXPECT_EQ(TVarSerialization::Serialize(AninhadoEmMemoria(32)), Aninhado(32));
    EXPECT_EQ(MensagemDe([] { TVarSerialization::Serialize(AninhadoEmMemoria(33)); }),
              QStringLiteral("EWriteError: Streamed variant nests arrays deeper than 32 levels"));
    EXPECT_EQ(MensagemDe([] { TVarSerialization::Serialize(QVariantList{QStringList{QString(4 * 1024 * 1024, u'a')}}); }),
              QStringLiteral("EWriteError: Streamed variant of 4194320 bytes is larger than the limit of 4194304 bytes"));
}

// An error code has no variant payload of its own here: it reads as its number.
TEST(TVarSerialization, ErrorCodeReadsAsInteger) {
    EXPECT_EQ(tst_uBundles_impl::LerGravado(tst_uBundles_impl::Hex("0a00" "05000000")), QVariant(5));
}
