#include <Classes.h>

#include <QdTesting.h>

#include <QFile>

namespace tst_Classes_impl {

TStringList Lista(const QStringList& Itens) { return TStringList(Itens); }

// Records the change events of a list as "<" (changing) and ">" (changed).
struct TEventos {
    QString Log;
    void Ligar(TStrings& L) {
        L.OnChanging = [this](TStrings&) { Log += u'<'; };
        L.OnChange = [this](TStrings&) { Log += u'>'; };
    }
};

}  // namespace tst_Classes_impl

using tst_Classes_impl::Lista;
using tst_Classes_impl::TEventos;

TEST(TStringList, CommaTextQuotesItemsWithBlanksQuotesOrCommas) {
    struct {
        QStringList Itens;
        const char* Texto;
    } const casos[] = {
        {{"a", "b"}, "a,b"},
        {{"a b", "c"}, "\"a b\",c"},
        {{"say \"hi\""}, "\"say \"\"hi\"\"\""},
        {{"x,y"}, "\"x,y\""},
        {{""}, "\"\""},  // a single empty item must not read back as no item
        {{"a", "", "b"}, "a,,b"},
        {{}, ""},
        {{"tab\there"}, "\"tab\there\""},
        {{"São Paulo", "RJ"}, "\"São Paulo\",RJ"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        EXPECT_EQ(Lista(c.Itens).CommaText(), QString::fromUtf8(c.Texto));
    }
}

TEST(TStringList, SetCommaTextFollowsDelphi7Rules) {
    struct {
        const char* Texto;
        QStringList Itens;
    } const casos[] = {
        {"a,b", {"a", "b"}},
        {"a b", {"a", "b"}},  // blanks delimit too
        {"\"a b\",c", {"a b", "c"}},
        {"a , b", {"a", "b"}},
        {"a,b,", {"a", "b", ""}},  // a trailing comma adds an empty item
        {",a", {"", "a"}},
        {"\"x\"\"y\"", {"x\"y"}},
        {"\"open", {"open"}},
        {"", {}},
        {"   ", {}},
        {"\"\"", {""}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        TStringList l;
        l.SetCommaText(QString::fromUtf8(c.Texto));
        EXPECT_EQ(l.ToStringList(), c.Itens);
    }
}

TEST(TStringList, DelimitedTextHonoursDelimiterQuoteCharAndStrictDelimiter) {
    TStringList l;
    l.Delimiter = u';';
    l.QuoteChar = u'\'';
    l.SetDelimitedText(QStringLiteral("a b;'c;d';e"));
    EXPECT_EQ(l.ToStringList(), QStringList({"a", "b", "c;d", "e"}));
    EXPECT_EQ(l.DelimitedText(), QStringLiteral("a;b;'c;d';e"));

    l.StrictDelimiter = true;
    l.SetDelimitedText(QStringLiteral(" a b ;'c;d';e"));
    EXPECT_EQ(l.ToStringList(), QStringList({" a b ", "c;d", "e"}));
    EXPECT_EQ(l.DelimitedText(), QStringLiteral(" a b ;'c;d';e"));
    EXPECT_EQ(l.CommaText(), QStringLiteral(" a b ,c;d,e"));  // comma and '"' whatever the settings
}

TEST(TStringList, ValuesSplitAtTheFirstSeparator) {
    TStringList l(QStringList{"url=http://x/?a=1&b=2", "Nome=Ana", "sem separador"});
    EXPECT_EQ(l.Values(QStringLiteral("URL")), QStringLiteral("http://x/?a=1&b=2"));
    EXPECT_EQ(l.Names(0), QStringLiteral("url"));
    EXPECT_EQ(l.ValueFromIndex(0), QStringLiteral("http://x/?a=1&b=2"));
    EXPECT_EQ(l.Names(2), QString());
    EXPECT_EQ(l.ValueFromIndex(2), QString());  // Delphi 7 returned "em separador" here
    EXPECT_EQ(l.Values(QStringLiteral("falta")), QString());
    EXPECT_EQ(l.IndexOfName(QStringLiteral("nome")), 1);

    l.SetValues(QStringLiteral("nome"), QStringLiteral("Bia=B"));
    l.SetValues(QStringLiteral("novo"), QStringLiteral("1"));
    l.SetValues(QStringLiteral("URL"), QString());  // empty value deletes the line
    EXPECT_EQ(l.ToStringList(), QStringList({"nome=Bia=B", "sem separador", "novo=1"}));
}

TEST(TStringList, SetValuesKeepsASortedListSorted) {
    TStringList l;
    l.SetSorted(true);
    l.Add(QStringLiteral("b=2"));
    l.Add(QStringLiteral("c=3"));
    l.SetValues(QStringLiteral("b"), QStringLiteral("9"));
    l.SetValues(QStringLiteral("a"), QStringLiteral("1"));
    EXPECT_EQ(l.ToStringList(), QStringList({"a=1", "b=9", "c=3"}));
}

TEST(TStringList, SortedListHonoursDuplicates) {
    TStringList l;
    l.SetSorted(true);
    EXPECT_EQ(l.Add(QStringLiteral("b")), 0);
    EXPECT_EQ(l.Add(QStringLiteral("a")), 0);
    EXPECT_EQ(l.Add(QStringLiteral("B")), 1);  // dupIgnore, and case-insensitive: the existing "b"
    EXPECT_EQ(l.ToStringList(), QStringList({"a", "b"}));

    l.Duplicates = dupError;
    EXPECT_TRUE(QdTeste::Lanca<EStringListError>([&] { l.Add(QStringLiteral("A")); },
                                                   QStringLiteral("String list does not allow duplicates")));
    EXPECT_EQ(l.Count(), 2);

    l.Duplicates = dupAccept;
    l.Add(QStringLiteral("A"));
    EXPECT_EQ(l.Count(), 3);
    EXPECT_TRUE(QdTeste::Lanca<EStringListError>([&] { l.Insert(0, QStringLiteral("z")); },
                                                   QStringLiteral("Operation not allowed on sorted list")));
    EXPECT_TRUE(QdTeste::Lanca<EStringListError>([&] { l.SetStrings(0, QStringLiteral("z")); },
                                                   QStringLiteral("Operation not allowed on sorted list")));
}

TEST(TStringList, AddObjectOnAnIgnoredDuplicateKeepsTheFirstObject) {
    TStringList l;
    l.SetSorted(true);
    l.AddObject(QStringLiteral("x"), 1);
    EXPECT_EQ(l.AddObject(QStringLiteral("X"), 2), 0);
    EXPECT_EQ(l.Objects(0), QVariant(1));
    EXPECT_EQ(l.IndexOfObject(1), 0);
}

TEST(TStringList, FindGivesTheInsertionPoint) {
    TStringList l(QStringList{"d", "b", "f"});
    l.SetSorted(true);
    int i = -1;
    EXPECT_TRUE(l.Find(QStringLiteral("D"), i));
    EXPECT_EQ(i, 1);
    EXPECT_FALSE(l.Find(QStringLiteral("c"), i));
    EXPECT_EQ(i, 1);
    EXPECT_FALSE(l.Find(QStringLiteral("z"), i));
    EXPECT_EQ(i, 3);
    EXPECT_EQ(l.IndexOf(QStringLiteral("F")), 2);
    EXPECT_EQ(l.IndexOf(QStringLiteral("c")), -1);
}

TEST(TStringList, SortUsesPortugueseCollation) {
    TStringList l(QStringList{"banana", "Zebra", "érica", "Ábaco", "abacate", "ema"});
    l.Sort();
    EXPECT_EQ(l.ToStringList(), QStringList({"abacate", "Ábaco", "banana", "ema", "érica", "Zebra"}));

    TStringList c(QStringList{"B", "b", "A", "a"});
    c.CaseSensitive = true;
    c.Sort();
    EXPECT_EQ(c.ToStringList(), QStringList({"a", "A", "b", "B"}));
    EXPECT_EQ(c.IndexOf(QStringLiteral("B")), 3);
}

TEST(TStringList, CustomSortComparesByIndexAndMovesObjects) {
    TStringList l;
    l.AddObject(QStringLiteral("ccc"), 3);
    l.AddObject(QStringLiteral("a"), 1);
    l.AddObject(QStringLiteral("bb"), 2);
    l.CustomSort([](const TStringList& L, int i, int j) { return int(L[i].size() - L[j].size()); });
    EXPECT_EQ(l.ToStringList(), QStringList({"a", "bb", "ccc"}));
    EXPECT_EQ(l.Objects(2), QVariant(3));
}

TEST(TStringList, SetTextSplitsOnAnyLineBreakAndTextEndsEachLine) {
    struct {
        const char* Texto;
        QStringList Itens;
    } const casos[] = {
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}}, {"a\r\n", {"a"}}, {"a\n\n", {"a", ""}}, {"", {}}, {"\r\n", {""}},
        {"a\r\r\nb", {"a", "", "b"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        TStringList l;
        l.SetText(QString::fromUtf8(c.Texto));
        EXPECT_EQ(l.ToStringList(), c.Itens);
    }
    EXPECT_EQ(Lista({"a", "b"}).Text(), QStringLiteral("a\r\nb\r\n"));
    EXPECT_EQ(Lista({}).Text(), QString());
}

TEST(TStringList, UpdatesReportOneChange) {
    TStringList l;
    TEventos ev;
    ev.Ligar(l);
    l.Add(QStringLiteral("a"));
    EXPECT_EQ(ev.Log, QStringLiteral("<>"));

    ev.Log.clear();
    l.BeginUpdate();
    l.Add(QStringLiteral("b"));
    l.BeginUpdate();
    l.Delete(0);
    l.EndUpdate();
    l.Add(QStringLiteral("c"));
    l.EndUpdate();
    EXPECT_EQ(ev.Log, QStringLiteral("<>"));

    ev.Log.clear();
    l.SetText(QStringLiteral("x\r\ny\r\n"));
    l.SetCommaText(QStringLiteral("p,q"));
    EXPECT_EQ(ev.Log, QStringLiteral("<><>"));

    ev.Log.clear();
    TStringList vazia;
    ev.Ligar(vazia);
    vazia.Clear();  // nothing to clear, nothing to report
    EXPECT_EQ(ev.Log, QString());
}

TEST(TStringList, UpdateEndsWhenTheChangeFails) {
    TStringList l;
    l.SetSorted(true);
    l.Duplicates = dupError;
    TEventos ev;
    ev.Ligar(l);
    EXPECT_THROW(l.SetText(QStringLiteral("a\r\na\r\n")), EStringListError);
    ev.Log.clear();
    l.Add(QStringLiteral("b"));
    EXPECT_EQ(ev.Log, QStringLiteral("<>"));
}

TEST(TStringList, IndexesOutOfRangeRaiseListError) {
    TStringList l(QStringList{"a"});
    EXPECT_TRUE(
        QdTeste::Lanca<EStringListError>([&] { l.Strings(5); }, QStringLiteral("List index out of bounds (5)")));
    EXPECT_TRUE(
        QdTeste::Lanca<EStringListError>([&] { l.Delete(-1); }, QStringLiteral("List index out of bounds (-1)")));
    EXPECT_TRUE(QdTeste::Lanca<EStringListError>([&] { l.Insert(2, QString()); },
                                                   QStringLiteral("List index out of bounds (2)")));
    EXPECT_NO_THROW(l.Insert(1, QStringLiteral("b")));
}

TEST(TStringList, MoveRefusesASortedListWithoutLosingTheItem) {
    TStringList l(QStringList{"a", "b", "c"});
    l.Move(0, 2);
    EXPECT_EQ(l.ToStringList(), QStringList({"b", "c", "a"}));
    l.SetSorted(true);
    EXPECT_THROW(l.Move(0, 2), EStringListError);
    EXPECT_EQ(l.ToStringList(), QStringList({"a", "b", "c"}));
}

TEST(TStringList, AssignAndAddStringsCopyItemsAndObjects) {
    TStringList origem;
    origem.AddObject(QStringLiteral("x"), 10);
    origem.Delimiter = u';';
    TStringList destino(QStringList{"velho"});
    destino.Assign(origem);
    EXPECT_EQ(destino.ToStringList(), QStringList({"x"}));
    EXPECT_EQ(destino.Objects(0), QVariant(10));
    EXPECT_EQ(destino.Delimiter, QChar(u';'));
    destino.AddStrings(destino);
    EXPECT_EQ(destino.ToStringList(), QStringList({"x", "x"}));
    EXPECT_TRUE(destino.Equals(Lista({"x", "x"})));
    EXPECT_FALSE(destino.Equals(Lista({"x", "X"})));
}

TEST(TStringList, FilesAreWindows1252WithCrLf) {
    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("lista.txt"));
    Lista({"Ação", "€5"}).SaveToFile(arquivo);
    EXPECT_EQ(QdTeste::LerArquivo(arquivo), QByteArray("A\xE7\xE3o\r\n\x80"
                                                       "5\r\n"));

    TStringList lida;
    lida.LoadFromFile(arquivo);
    EXPECT_EQ(lida.ToStringList(), QStringList({"Ação", "€5"}));
}

TEST(TStringList, LoadFromAMissingFileRaisesOpenError) {
    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("falta.txt"));
    TStringList l;
    try {
        l.LoadFromFile(arquivo);
        FAIL() << "nothing was raised";
    } catch (const EFOpenError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(arquivo)))
            << e.Message().toStdString();
    }
    EXPECT_THROW(l.SaveToFile(pasta.Arquivo(QStringLiteral("nao/existe.txt"))), EFCreateError);
}

TEST(TMemoryStream, ReadWriteSeekAndShortReads) {
    TMemoryStream m;
    m.WriteBuffer("abcdef", 6);
    EXPECT_EQ(m.Position(), 6);
    m.SetPosition(8);
    m.WriteBuffer("Z", 1);  // writing past the end fills the gap with zeros
    EXPECT_EQ(m.Bytes(), QByteArray("abcdef\0\0Z", 9));
    m.Seek(-3, soEnd);
    char buf[4] = {};
    EXPECT_EQ(m.Read(buf, 4), 3);
    EXPECT_TRUE(QdTeste::Lanca<EReadError>([&] { m.ReadBuffer(buf, 1); }, QStringLiteral("Stream read error")));
    m.SetPosition(2);
    EXPECT_EQ(m.ReadAll(), QByteArray("cdef\0\0Z", 7));
    m.SetSize(3);
    EXPECT_EQ(m.Position(), 3);
    EXPECT_EQ(m.Size(), 3);
}

TEST(TMemoryStream, CopyFromZeroCopiesTheWholeSource) {
    TMemoryStream origem(QByteArray("0123456789"));
    origem.SetPosition(7);
    TMemoryStream destino;
    EXPECT_EQ(destino.CopyFrom(origem, 0), 10);
    EXPECT_EQ(destino.Bytes(), QByteArray("0123456789"));
    origem.SetPosition(2);
    TMemoryStream parte;
    parte.CopyFrom(origem, 3);
    EXPECT_EQ(parte.Bytes(), QByteArray("234"));
    EXPECT_THROW(parte.CopyFrom(origem, 50), EReadError);
}

TEST(TStringStream, HoldsWindows1252Bytes) {
    TStringStream s(QStringLiteral("Preço €"));
    EXPECT_EQ(s.Bytes(), QByteArray("Pre\xE7o \x80"));
    EXPECT_EQ(s.DataString(), QStringLiteral("Preço €"));
    TStringList l;
    l.LoadFromStream(s);
    EXPECT_EQ(l.ToStringList(), QStringList({"Preço €"}));
}

TEST(TFileStream, OpenWriteKeepsTheContentsAndCreateTruncates) {
    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("dados.bin"));
    QdTeste::GravarArquivo(arquivo, "0123456789");
    {
        TFileStream f(arquivo, fmOpenWrite);
        EXPECT_EQ(f.Size(), 10);
        f.Seek(2, soBeginning);
        f.WriteBuffer("ab", 2);
    }
    EXPECT_EQ(QdTeste::LerArquivo(arquivo), QByteArray("01ab456789"));
    {
        TFileStream f(arquivo, fmCreate);
        f.WriteBuffer("x", 1);
    }
    EXPECT_EQ(QdTeste::LerArquivo(arquivo), QByteArray("x"));
    EXPECT_THROW(TFileStream(pasta.Arquivo(QStringLiteral("falta.bin")), fmOpenReadWrite), EFOpenError);
    EXPECT_FALSE(QFile::exists(pasta.Arquivo(QStringLiteral("falta.bin"))));
}
