// The document the writers build and the readers walk. Its text must be the
// one libxml2 writes for the same tree: stored notes, digests and the
// authorities' parsers see no difference whichever wrote it.
#include <KitException.h>
#include <KitXmlBase.h>

#include <QdTesting.h>

#include <QString>

#include <functional>

#include <libxml/parser.h>
#include <libxml/tree.h>

namespace {

// The text libxml2 writes of its own tree, which goes with it.
QByteArray Escrito(xmlDoc* Doc) {
    // A missing document gives a marker that matches no expected XML, so a failed conversion shows
    // as a failed comparison instead of a crash.
    if (!Doc) return QByteArray("(no document)");
    xmlChar* texto = nullptr;
    int tamanho = 0;
    // libxml2 allocates the buffer and reports its length. The bytes are copied by that length
    // before xmlFree releases them.
    xmlDocDumpMemoryEnc(Doc, &texto, &tamanho, "UTF-8");
    QByteArray r(reinterpret_cast<const char*>(texto), tamanho);
    xmlFree(texto);
    // The tree is freed here, so a caller passes it in once and must not touch the pointer
    // afterwards. That is why DocumentoLibxml2() can be handed over directly, without a variable
    // to clean up.
    xmlFreeDoc(Doc);
    return r;
}

// libxml2 reading a text and writing it again, as UTF-8 with the declaration.
QByteArray ComoLibxml2Escreve(const QByteArray& Xml) {
    // Without options to drop blanks or merge CDATA, libxml2 keeps both as they were read, so the
    // text written again can be compared byte for byte. XML_PARSE_NONET keeps the parser off the
    // network.
    xmlDoc* doc = xmlReadMemory(Xml.constData(), int(Xml.size()), nullptr, nullptr, XML_PARSE_NONET);
    return doc ? Escrito(doc) : QByteArray("(libxml2 cannot read it)");
}

// Adds the declaration line and the final newline that libxml2 puts around a whole document, so
// the cases spell out only the root element.
QByteArray ComDeclaracao(const char* Corpo) {
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + Corpo + '\n';
}

// The handle returned refers to the node already in the tree: text or children added through it
// later appear in the document. Nome is read as Latin-1, so only ASCII names come out as typed.
TKitXmlElement Filho(TKitXmlDocument& Doc, TKitXmlElement Pai, const char* Nome) {
    TKitXmlElement e = Doc.CreateElement(QLatin1StringView(Nome));
    Pai.AppendChild(e);
    return e;
}

}  // namespace

// Each case builds its content under a fresh root r, and the result is checked in three ways:
// against fixed text, after a round trip through libxml2, and as a libxml2 tree.
TEST(TKitXmlDocument, WritesTheTextLibxml2WritesForTheSameTree) {
    struct {
        const char* Nome;
        std::function<void(TKitXmlDocument&, TKitXmlElement)> Montar;
        const char* Esperado;
    } const casos[] = {
        {"reserved characters, CR, tab, LF and quotes in text",
         [](TKitXmlDocument& d, TKitXmlElement r) {
             // A raw CR would be turned into LF by any XML parser, so it must go out as &#13;,
             // while tab and LF can stay as they are. Escaping every > also keeps ]]> out of plain
             // text.
             Filho(d, r, "t").AddText(QStringLiteral("a<b>c&d\"e'f\tg\nh\ri ]]>"));
         },
         "<r><t>a&lt;b&gt;c&amp;d\"e'f\tg\nh&#13;i ]]&gt;</t></r>"},
        {"characters beyond ASCII as they are",
         [](TKitXmlDocument& d, TKitXmlElement r) { Filho(d, r, "t").AddText(QStringLiteral("ação € 😀")); },
         "<r><t>ação € 😀</t></r>"},
        {"characters XML cannot hold are dropped",
         [](TKitXmlDocument& d, TKitXmlElement r) {
             // 0x01 is a control character and 0xFFFE a noncharacter. 0xD800 is followed by d and
             // 0xDC00 by e, so each is half of a surrogate pair without its partner. The final 0
             // only ends the string for fromUtf16.
             const char16_t texto[] = {u'a', 0x01, u'b', 0xFFFE, u'c', 0xD800, u'd', 0xDC00, u'e', 0};
             Filho(d, r, "t").AddText(QString::fromUtf16(texto));
         },
         "<r><t>abcde</t></r>"},
        {"attribute values",
         [](TKitXmlDocument& d, TKitXmlElement r) {
             r.SetAttribute(QStringLiteral("a"), QStringLiteral("q\"'<>&\t\n\rç"));
             r.SetAttribute(QStringLiteral("b"), QStringLiteral("1"));
             r.SetAttribute(QStringLiteral("a"), QStringLiteral("troca\"do"));  // replaced in place
         },
         "<r a=\"troca&quot;do\" b=\"1\"/>"},
        {"CDATA, split around ]]> and empty",
         [](TKitXmlDocument& d, TKitXmlElement r) {
             // A CDATA section ends at the first ]]>, so the text is cut between ]] and >: the
             // first section holds x]] and the second >y<&. Read together they give the original
             // text.
             Filho(d, r, "c").AddCData(QStringLiteral("x]]>y<&"));
             // Even an empty CDATA makes a node, so v is written with both tags, unlike the
             // element given an empty text in the next case.
             Filho(d, r, "v").AddCData(QString());
         },
         "<r><c><![CDATA[x]]]]><![CDATA[>y<&]]></c><v><![CDATA[]]></v></r>"},
        {"empty and nested elements, text after an element",
         [](TKitXmlDocument& d, TKitXmlElement r) {
             TKitXmlElement a = Filho(d, r, "a");
             Filho(d, a, "b");
             a.AddText(std::string_view("fim"));
             Filho(d, r, "e").AddText(QString());  // no text node: still empty
         },
         "<r><a><b/>fim</a><e/></r>"},
        {"a text kept in its element, then a child, more text and CDATA after it",
         [](TKitXmlDocument& d, TKitXmlElement r) {
             TKitXmlElement a = Filho(d, r, "a");
             // This text starts out held by the element itself. When b arrives it must end up
             // before b, and its escapes, &#13; included, must be applied exactly once.
             a.AddText(QStringLiteral("1<2 & \r"));
             Filho(d, a, "b").AddText(std::string_view("x>y"));
             // With b already there, this text has to follow it and not join the first one.
             a.AddText(QStringLiteral("fim&"));
             a.AddCData(QStringLiteral("<c>"));
             TKitXmlElement t = Filho(d, r, "t");
             t.AddText(QStringLiteral("um<"));
             // Two texts in a row read as one. Each piece is escaped on its own, so um< and &dois
             // give um&lt;&amp;dois, with the &lt; of the first not escaped again.
             t.AddText(std::string_view("&dois"));
         },
         "<r><a>1&lt;2 &amp; &#13;<b>x&gt;y</b>fim&amp;<![CDATA[<c>]]></a><t>um&lt;&amp;dois</t></r>"},
        {"namespaces, default and prefixed",
         [](TKitXmlDocument& d, TKitXmlElement r) {
             TKitXmlElement nfe = d.CreateElement(u"NFe", u"http://www.portalfiscal.inf.br/nfe");
             r.AppendChild(nfe);
             TKitXmlElement s = d.CreateElement(u"Signature", u"http://www.w3.org/2000/09/xmldsig#", u"ds");
             // The namespace came with CreateElement, not as an attribute, yet its declaration is
             // written ahead of Id.
             s.SetAttribute(u"Id", u"s1");
             nfe.AppendChild(s);
         },
         "<r><NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><ds:Signature "
         "xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"s1\"/></NFe></r>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TKitXmlDocument doc;
        TKitXmlElement raiz = doc.CreateElement(u"r");
        doc.SetRoot(raiz);
        c.Montar(doc, raiz);
        const QByteArray xml = doc.Xml();
        EXPECT_EQ(xml, ComDeclaracao(c.Esperado));
        // Catches output that is well formed but does not survive reading: a CR left raw, for
        // instance, would come back as LF and differ here.
        EXPECT_EQ(xml, ComoLibxml2Escreve(xml));
        // Handed to libxml2 as a tree, the document is the one its text gives.
        EXPECT_EQ(Escrito(doc.DocumentoLibxml2()), xml);
    }
}

// How answers' protocols have always been stored: the namespace declared
// where it changes, blank texts between tags dropped, CDATA as text.
TEST(TKitXmlElement, XmlIsoladoDeclaresNamespacesWhereTheyChange) {
    struct {
        const char* Caso;
        const char* Resposta;
        const char* Esperado;
    } const casos[] = {
        {"indented answer, escapes",
         "<retEnviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><protNFe versao=\"4.00\">\n  "
         "<infProt Id=\"ID1\">\n    <cStat>100</cStat>\n    <xMotivo>Autorizado o uso da NF-e &amp; &lt;ok&gt; "
         "\"aspas\" São</xMotivo>\n  </infProt>\n</protNFe></retEnviNFe>",
         "<protNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><infProt Id=\"ID1\"><cStat>100</cStat>"
         "<xMotivo>Autorizado o uso da NF-e &amp; &lt;ok&gt; \"aspas\" São</xMotivo></infProt></protNFe>"},
        {"prefixed answer",
         "<ns2:retConsSitNFe xmlns:ns2=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><ns2:protNFe "
         "versao=\"4.00\"><ns2:infProt><ns2:cStat>100</ns2:cStat></ns2:infProt></ns2:protNFe></ns2:retConsSitNFe>",
         "<ns2:protNFe xmlns:ns2=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><ns2:infProt><ns2:cStat>100"
         "</ns2:cStat></ns2:infProt></ns2:protNFe>"},
        {"attributes, blanks only, CDATA, another namespace, none",
         "<r xmlns=\"http://www.portalfiscal.inf.br/nfe\"><protNFe a=\"x&amp;&quot;y&lt;\"><infProt/><vazio>   </vazio>"
         "<c><![CDATA[a<b]]></c><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo/></Signature>"
         "<d xmlns=\"\">t</d></protNFe></r>",
         "<protNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" a=\"x&amp;&quot;y&lt;\"><infProt/><vazio/><c>a&lt;b</c>"
         "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo/></Signature><d>t</d></protNFe>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TKitXmlDocument doc;
        ASSERT_TRUE(doc.LoadXml(QByteArray(c.Resposta)));
        // The root declares the namespace, but the element taken out is its first child. Its text
        // must therefore carry the declaration itself, with the prefix when there is one, and the
        // children in the same namespace must not repeat it.
        EXPECT_EQ(doc.Root().FirstChild().XmlIsolado(), QString::fromUtf8(c.Esperado));
    }
}

// A field's text is kept written in its element: every reader must still
// see the text itself, whatever was escaped, in the element and its copies.
TEST(TKitXmlElement, KeptTextReadsAsWhatWasAdded) {
    struct {
        const char* Caso;
        // Both the text put in and the text each reader must give back, unescaped.
        QString Texto;
        // This form differs from Xml(): CR stays raw instead of becoming &#13;, and a text of
        // blanks alone vanishes, although Text() still returns those blanks.
        const char* Isolado;  // XmlIsolado of <t>
    } const casos[] = {
        {"plain", QStringLiteral("CAIXA 10"), "<t>CAIXA 10</t>"},
        {"escaped characters", QStringLiteral("a<b>&c\r\nç"), "<t>a&lt;b&gt;&amp;c\r\nç</t>"},
        {"an entity's text is no entity", QStringLiteral("&amp;&#13;"), "<t>&amp;amp;&amp;#13;</t>"},
        {"blanks only", QStringLiteral(" \t "), "<t/>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TKitXmlDocument doc;
        TKitXmlElement r = doc.CreateElement(u"r");
        doc.SetRoot(r);
        TKitXmlElement t = Filho(doc, r, "t");
        t.AddText(c.Texto);
        EXPECT_EQ(t.Text(), c.Texto);
        // Text() also gathers what lies in descendants, so the parent gives the same text as t.
        EXPECT_EQ(r.Text(), c.Texto);
        EXPECT_EQ(t.XmlIsolado(), QString::fromUtf8(c.Isolado));
        TKitXmlDocument outro;
        TKitXmlElement copia = outro.CreateElement(u"c");
        outro.SetRoot(copia);
        // The element belongs to another document, so it is copied: t stays under r and can still
        // be changed below.
        copia.AppendChild(t);
        EXPECT_EQ(copia.FirstChild().Text(), c.Texto);
        // The libxml2 tree needs the text itself, not its escaped form. If the kept form were
        // handed over as it is, & would come out as &amp;amp;.
        EXPECT_EQ(Escrito(outro.DocumentoLibxml2()), outro.Xml());
        t.AppendChild(doc.CreateElement(u"depois"));  // the text moves to a node of its own, before the child
        EXPECT_EQ(t.Text(), c.Texto);
        // FirstChild walks elements only, so it passes over the text node that now stands before
        // depois.
        EXPECT_EQ(t.FirstChild().LocalName(), QStringLiteral("depois"));
    }
}

TEST(TKitXmlDocument, ElementTextWritesAttributesBeyondAsciiAsReferences) {
    // As libxml2 writes a single node: no encoding declared, so attribute
    // values stay ASCII; the text keeps its UTF-8.
    TKitXmlDocument doc;
    // The element is never made root or given a parent: Xml() works on a detached element too.
    TKitXmlElement e = doc.CreateElement(u"e");
    // The emoji takes two UTF-16 units, which must be joined into the single code point U+1F600.
    // Written unit by unit, they would give two references that XML forbids.
    e.SetAttribute(u"a", QStringLiteral("ç😀&"));
    e.AddText(QStringLiteral("ç"));
    EXPECT_EQ(e.Xml(), QByteArray("<e a=\"&#xE7;&#x1F600;&amp;\">ç</e>"));
    // A null element gives empty bytes.
    EXPECT_EQ(TKitXmlElement().Xml(), QByteArray());
}

TEST(TKitXmlDocument, AppendChildMovesCopiesAndRefusesLoops) {
    TKitXmlDocument doc;
    TKitXmlElement r = doc.CreateElement(u"r");
    doc.SetRoot(r);
    TKitXmlElement a = Filho(doc, r, "a");
    TKitXmlElement b = Filho(doc, r, "b");
    Filho(doc, a, "x");
    TKitXmlElement y = Filho(doc, a, "y");
    Filho(doc, a, "z");

    // Taking y out must link x and z to each other, and y must leave a before it joins b.
    b.AppendChild(y);  // from the middle of a's children
    EXPECT_EQ(doc.Xml(), ComDeclaracao("<r><a><x/><z/></a><b><y/></b></r>"));
    // Accepting this would make r its own descendant, and any walk down the tree would never end.
    // Appending an element to itself, as below, is the same loop in one step.
    y.AppendChild(r);  // r is y's ancestor: ignored
    a.AppendChild(a);
    EXPECT_EQ(doc.Xml(), ComDeclaracao("<r><a><x/><z/></a><b><y/></b></r>"));

    {
        TKitXmlDocument outro;
        TKitXmlElement g = outro.CreateElement(u"g");
        g.SetAttribute(u"n", u"1");
        g.AddText(QStringLiteral("texto"));
        outro.SetRoot(g);
        b.AppendChild(g);  // another document's element is copied
        // The source keeps its element, unlike a move within one document.
        EXPECT_EQ(outro.Xml(), ComDeclaracao("<g n=\"1\">texto</g>"));
    }
    // The copy outlives the document it came from.
    EXPECT_EQ(doc.Xml(), ComDeclaracao("<r><a><x/><z/></a><b><y/><g n=\"1\">texto</g></b></r>"));

    doc.SetRoot(b);  // a child becomes the root: detached from r
    EXPECT_EQ(doc.Xml(), ComDeclaracao("<b><y/><g n=\"1\">texto</g></b>"));
    // The handle r still works after losing its place as root, and b is no longer among its
    // children.
    EXPECT_TRUE(r.FirstChild(QStringLiteral("b")).IsNull());
}

TEST(TKitXmlDocument, LoadXmlKeepsNamesNamespacesAttributesAndText) {
    const QByteArray texto =
        "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
        "<NFe><infNFe Id=\"NFe1\"><ide><natOp>Venda &amp; troca &#231;</natOp></ide>"
        "<infAdic><infCpl>a<![CDATA[<b>]]>c</infCpl></infAdic></infNFe>"
        "<ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\"><ds:SignatureValue>AB==</ds:SignatureValue>"
        "</ds:Signature></NFe></nfeProc>";
    TKitXmlDocument doc;
    ASSERT_TRUE(doc.LoadXml(texto));
    // Both sides start from the same input, so this covers the declaration added, &#231; written
    // as ç and the CDATA section kept as one.
    EXPECT_EQ(doc.Xml(), ComoLibxml2Escreve(texto));

    const TKitXmlElement raiz = doc.Root();
    EXPECT_EQ(raiz.Name(), QStringLiteral("nfeProc"));
    EXPECT_EQ(raiz.Attribute(QStringLiteral("versao")), QStringLiteral("4.00"));
    EXPECT_EQ(raiz.Attribute(QStringLiteral("xmlns")), QString());  // a declaration, not an attribute
    const TKitXmlElement nfe = raiz.FirstChild();
    const TKitXmlElement inf = nfe.FirstChild(QStringLiteral("infNFe"));
    EXPECT_EQ(inf.Attribute(QStringLiteral("Id")), QStringLiteral("NFe1"));
    EXPECT_EQ(inf.FirstChild(QStringLiteral("ide")).FirstChild(QStringLiteral("natOp")).Text(),
              QStringLiteral("Venda & troca ç"));
    // The text sits one level down, in infCpl, as three nodes: a, the CDATA <b> and c. They are
    // joined in document order.
    EXPECT_EQ(inf.FirstChild(QStringLiteral("infAdic")).Text(), QStringLiteral("a<b>c"));
    // The search goes by local name: Signature finds the element written as ds:Signature.
    const TKitXmlElement assinatura = inf.NextSibling(QStringLiteral("Signature"));
    EXPECT_EQ(assinatura.Name(), QStringLiteral("ds:Signature"));
    EXPECT_EQ(assinatura.LocalName(), QStringLiteral("Signature"));
    EXPECT_EQ(assinatura.FirstChild(QStringLiteral("SignatureValue")).Text(), QStringLiteral("AB=="));
    EXPECT_TRUE(assinatura.NextSibling().IsNull());

    // Comments and processing instructions are not kept.
    ASSERT_TRUE(doc.LoadXml("<a><!-- nota --><?pi x?><b>1</b></a>"));
    EXPECT_EQ(doc.Xml(), ComDeclaracao("<a><b>1</b></a>"));
}

// Entities are declared only in a DTD: refusing every DOCTYPE leaves none to
// expand (the nested ones below grew a small text without bound) or to fetch.
TEST(TKitXmlDocument, LoadXmlRefusesAnyDoctypeAndKeepsTheDocumentEmpty) {
    QdTeste::TPastaTemporaria pasta;
    const QString segredo = pasta.Arquivo(QStringLiteral("segredo.txt"));
    // The file really exists, so an entity that was fetched would have content to bring in.
    QdTeste::GravarArquivo(segredo, "SEGREDO");
    const QString mensagem = QStringLiteral(
        "Documento XML recusado: ele traz uma declaração DOCTYPE, que documentos fiscais "
        "eletrônicos não usam. Confira a origem do arquivo.");
    struct {
        const char* Nome;
        QByteArray Texto;
    } const casos[] = {
        {"nested entities",
         "<!DOCTYPE r [<!ENTITY a \"ha\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
         "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]><r>&c;&c;</r>"},
        {"external entity", "<!DOCTYPE r [<!ENTITY x SYSTEM \"file://" + segredo.toUtf8() + "\">]><r>&x;</r>"},
        {"external DTD", "<?xml version=\"1.0\"?><!DOCTYPE NFe SYSTEM \"http://127.0.0.1:9/nfe.dtd\"><NFe/>"},
        {"bare DOCTYPE", "<!DOCTYPE r><r>1</r>"},
    };
    // In the first case b holds ten a, c holds ten b and r uses c twice: 200 times "ha", or 400
    // characters, from three short declarations. Each further level would multiply that by ten.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TKitXmlDocument doc;
        // Something is loaded first, so the null root checked below shows that the refusal emptied
        // the document, not that it had never been filled.
        ASSERT_TRUE(doc.LoadXml("<anterior/>"));
        EXPECT_TRUE(QdTeste::Lanca<EKitException>([&] { doc.LoadXml(c.Texto); }, mensagem));
        EXPECT_TRUE(doc.Root().IsNull());
    }
    // Without a DTD an entity reference is not even well-formed.
    TKitXmlDocument doc;
    // Text that is not well formed makes LoadXml return false, while a DOCTYPE makes it throw.
    // Callers have to handle both.
    EXPECT_FALSE(doc.LoadXml("<r>&x;</r>"));
}

TEST(TKitXmlDocument, TextsLongerThanABlockAndReuseAfterClear) {
    // One text larger than the arena's blocks, then many small nodes, three
    // times over the same memory.
    const QString longo(300000, u'x');
    QByteArray primeiro;
    TKitXmlDocument doc;
    for (int vez = 0; vez < 3; ++vez) {
        // Clear drops the whole tree, so the root and its children are created again in every
        // pass.
        doc.Clear();
        TKitXmlElement r = doc.CreateElement(u"r");
        doc.SetRoot(r);
        Filho(doc, r, "longo").AddText(longo);
        for (int i = 0; i < 5000; ++i) Filho(doc, r, "c").AddText(QString::number(i));
        const QByteArray xml = doc.Xml();
        if (vez == 0) primeiro = xml;
        // The first pass compares the text with itself. The next two would show anything left over
        // from, or overwritten in, the memory being reused.
        EXPECT_EQ(xml, primeiro);
    }
    EXPECT_TRUE(primeiro.contains("<longo>" + QByteArray(300000, 'x') + "</longo><c>0</c>"));
    // The last of the 5000 small elements is still in place, in order, after the long text.
    EXPECT_TRUE(primeiro.endsWith("<c>4999</c></r>\n"));
}
