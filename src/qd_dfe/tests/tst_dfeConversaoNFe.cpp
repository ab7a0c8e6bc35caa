#include "dfeConversaoNFe.h"

#include <QdTesting.h>

#include <QDomDocument>
#include <QDomElement>
#include <QRegularExpression>
#include <QSet>

TEST(dfeConversaoNFe, PaymentCodesOutOfNumericOrder) {
    bool ok = false;
    EXPECT_EQ(int(StrTotPag(ok, "91")), 21);
    EXPECT_TRUE(ok);
    EXPECT_EQ(tPagToStr(TtPag(15)), "90");
    EXPECT_EQ(tPagToStr(TtPag(18)), "20");
    EXPECT_EQ(StrToindPag("2"), TdfeIndicadorPagamento::c2);
    EXPECT_EQ(indPagToStr(TdfeIndicadorPagamento::Nenhum), "");
}

// The writing list gives layout codes, the reading list the members' own keys.
TEST(dfeConversaoNFe, CSTICMSWritesLayoutCodesAndReadsMemberKeys) {
    struct {
        int Ordinal;
        const char* Escrito;
        const char* Chave;
    } const casos[] = {
        {0, "", ""},          {1, "00", "00"},      {14, "90", "90"},    {15, "90", "91"},    {16, "SN", "SN"},
        {17, "10", "10part"}, {18, "90", "90part"}, {19, "41", "41rep"}, {20, "60", "60rep"}, {24, "61", "61"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Ordinal);
        EXPECT_EQ(CSTICMSToStr(TCSTIcms(c.Ordinal)), c.Escrito);
        bool ok = false;
        EXPECT_EQ(int(StrToCSTICMS(ok, c.Chave)), c.Ordinal);
        EXPECT_TRUE(ok);
    }
    bool ok = false;
    EXPECT_EQ(StrToCSTICMS(ok, "90"), TCSTIcms::c90);  // a written "90" reads as member 14
    EXPECT_EQ(StrToCSTICMS(ok, "10PART"), TCSTIcms::c10part);
    EXPECT_EQ(CSTICMSToStr(TCSTIcms::c01), "");  // members past 24 have no code here
    ok = true;
    EXPECT_EQ(StrToCSTICMS(ok, "01"), TCSTIcms::Nenhum);
    EXPECT_FALSE(ok);
}

TEST(dfeConversaoNFe, LenientTaxBooksEdgeCases) {
    bool ok = false;
    EXPECT_EQ(StrTocSitTrib(ok, "n"), TcSitTrib::cN);
    EXPECT_TRUE(ok);
    EXPECT_EQ(int(StrTocRegTrib(ok, "0")), 6);
    EXPECT_TRUE(ok);
    EXPECT_EQ(indTotToStr(TindTot(0)), "1");
    EXPECT_EQ(StrToindTot(ok, "2"), TindTot(1));
    EXPECT_FALSE(ok);
    EXPECT_EQ(tpOpToStr(TtpOp(3)), "0");
    EXPECT_EQ(CSTIPIToStr(TCSTIPI(4)), "01");
    ok = true;
    EXPECT_EQ(StrToCSTIPI(ok, "98"), TCSTIPI::c00);  // unlisted: first pair "00"
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_EQ(StrTotpViaTransp(ok, "14"), TtpViaTransp::c1);
    EXPECT_FALSE(ok);
    EXPECT_EQ(tpViaTranspToStr(TtpViaTransp(12)), "13");
}

TEST(dfeConversaoNFe, indProcToDescricaoNamesTheProcessOrigin) {
    const char* const descricoes[] = {"SEFAZ",       "JUSTIÇA FEDERAL", "JUSTIÇA ESTADUAL",
                                      "SECEX / RFB", "CONFAZ",          "OUTROS"};
    for (int ordinal = 0; ordinal < int(std::size(descricoes)); ++ordinal) {
        SCOPED_TRACE(ordinal);
        EXPECT_EQ(indProcToDescricao(TindProc(ordinal)), QString::fromUtf8(descricoes[ordinal]));
    }
}

TEST(dfeConversaoNFe, SchemaNamesOfMessagesAndEvents) {
    EXPECT_EQ(SchemaNFeToStr(schNfe), "Nfe");
    EXPECT_EQ(SchemaNFeToStr(schconsStatServ), "consStatServ");
    EXPECT_EQ(SchemaNFeToStr(schManifPedTransfCredCBSSucessao), "ManifPedTransfCredCBSSucessao");
    EXPECT_EQ(SchemaEventoToStr(schEnvCCe), "e110110");
    EXPECT_EQ(SchemaEventoToStr(schCancSubst), "e110112");
    EXPECT_EQ(SchemaEventoToStr(schNfe), "");
    EXPECT_EQ(SchemaEventoToStr(schCancGenerico), "");
}

TEST(dfeConversaoNFe, ServicoToSchemaMapsEveryService) {
    const TSchemaNFe esperados[] = {
        schNfe,        schconsReciNFe, schcancNFe,    schInutNFe,     schconsSitNFe,  schconsStatServ, schconsCad,
        schenvEvento,  schenvEvento,   schenvEvento,  schconsNFeDest, schdownloadNFe, schNfe,          schretEnviNFe,
        schadmCscNFCe, schdistDFeInt,  scheventoEPEC, schErro,        schErro,        schErro,
    };
    for (int ordinal = 0; ordinal < int(std::size(esperados)); ++ordinal) {
        SCOPED_TRACE(ordinal);
        EXPECT_EQ(ServicoToSchema(TServicoNFe(ordinal)), esperados[ordinal]);
    }
}

namespace tst_dfeConversaoNFe_impl {

const QString XS = QStringLiteral("http://www.w3.org/2001/XMLSchema");

// The official layout 4.00 schemas (package PL_010 v1.30), read for the
// enumerations and patterns of the coded tags.
class EsquemasNFe {
public:
    EsquemasNFe() {
        const QString pasta = QdTeste::PastaEsquemas() + QStringLiteral("/PL_010_V1.30/");
        for (const char* nome : {"leiauteNFe_v4.00.xsd", "tiposBasico_v4.00.xsd", "DFeTiposBasicos_v1.00.xsd"}) {
            QDomDocument doc;
            QString erro;
            Carregou = doc.setContent(QdTeste::LerArquivo(pasta + QLatin1String(nome)), true, &erro) && Carregou;
            const QDomNodeList tipos = doc.elementsByTagNameNS(XS, QStringLiteral("simpleType"));
            for (int i = 0; i < tipos.size(); ++i) {
                const QDomElement tipo = tipos.at(i).toElement();
                if (tipo.hasAttribute(QStringLiteral("name"))) FTiposSimples.insert(tipo.attribute("name"), tipo);
            }
            FDocs.append(doc);
        }
    }

    bool Carregou = true;

    // Union of the facets of every element named Tag whose nearest named
    // ancestor (element or complex type) starts with Grupo.
    QSet<QString> Facetas(const QString& Tag, const QString& Grupo, const QString& Faceta) const {
        QSet<QString> valores;
        for (auto doc : FDocs) {  // QDomDocument is a shared handle; its look-ups are not const
            const QDomNodeList elementos = doc.elementsByTagNameNS(XS, QStringLiteral("element"));
            for (int i = 0; i < elementos.size(); ++i) {
                const QDomElement e = elementos.at(i).toElement();
                if (e.attribute("name") != Tag || !AncestralNomeado(e).startsWith(Grupo)) continue;
                QDomElement tipo = e.firstChildElement(QStringLiteral("simpleType"));
                if (tipo.isNull()) tipo = FTiposSimples.value(e.attribute("type"));
                const QDomNodeList facetas = tipo.elementsByTagNameNS(XS, Faceta);
                for (int j = 0; j < facetas.size(); ++j) valores.insert(facetas.at(j).toElement().attribute("value"));
            }
        }
        return valores;
    }

private:
    static QString AncestralNomeado(const QDomElement& E) {
        for (QDomNode n = E.parentNode(); !n.isNull(); n = n.parentNode()) {
            const QDomElement a = n.toElement();
            if ((a.localName() == "element" || a.localName() == "complexType") && a.hasAttribute("name"))
                return a.attribute("name");
        }
        return {};
    }

    QList<QDomDocument> FDocs;
    QHash<QString, QDomElement> FTiposSimples;
};

template <class E>
QSet<QString> TextosDoLivro(TLivro<E> Livro) {
    QSet<QString> textos;
    for (const auto& par : Livro)
        if (*par.Texto) textos.insert(QString::fromLatin1(par.Texto));
    return textos;
}

enum TRelacao { Iguais, EsquemaNoLivro, LivroNoEsquema };

struct CasoEsquema {
    const char* Tag;
    const char* Grupo;
    QSet<QString> Textos;
    TRelacao Relacao;
};

}  // namespace tst_dfeConversaoNFe_impl

// The books hold the layout's codes as this system knows them: a book may keep
// a code the schema dropped (tpEmis "8", orig "9"), or miss one it added later
// (procEmi "4"), but no code may be mistyped.
TEST(dfeConversaoNFe, CodeBooksAgreeWithTheOfficialSchemaEnumerations) {
    using namespace tst_dfeConversaoNFe_impl;
    const EsquemasNFe esquemas;
    ASSERT_TRUE(esquemas.Carregou);
    const CasoEsquema casos[] = {
        {"tpAmb", "ide", TextosDoLivro(LivroTKitTipoAmbiente), Iguais},
        {"tpImp", "ide", TextosDoLivro(LivroTKitTipoImpressao), Iguais},
        {"tpEmis", "ide", TextosDoLivro(LivroTKitTipoEmissao), EsquemaNoLivro},
        {"procEmi", "ide", TextosDoLivro(LivroTprocEmi), LivroNoEsquema},
        {"mod", "ide", TextosDoLivro(LivroTdfeModeloDF), Iguais},
        {"tpNF", "ide", TextosDoLivro(LivroTtpNF), Iguais},
        {"finNFe", "ide", TextosDoLivro(LivroTfinNFe), Iguais},
        {"tpNFDebito", "ide", TextosDoLivro(LivroTtpNFDebito), Iguais},
        {"tpNFCredito", "ide", TextosDoLivro(LivroTtpNFCredito), Iguais},
        {"idDest", "ide", TextosDoLivro(LivroTidDest), Iguais},
        {"indFinal", "ide", TextosDoLivro(LivroTindFinal), Iguais},
        {"indPres", "ide", TextosDoLivro(LivroTindPres), Iguais},
        {"indIntermed", "ide", TextosDoLivro(LivroTindIntermed), Iguais},
        {"mod", "refECF", TextosDoLivro(LivroTmodECF), Iguais},
        {"CRT", "emit", TextosDoLivro(LivroTCRT), Iguais},
        {"indIEDest", "dest", TextosDoLivro(LivroTindIEDest), Iguais},
        {"indPag", "detPag", TextosDoLivro(LivroTdfeIndicadorPagamento), EsquemaNoLivro},
        {"tpIntegra", "card", TextosDoLivro(LivroTtpIntegra), Iguais},
        {"modFrete", "transp", TextosDoLivro(LivroTmodFrete), Iguais},
        {"orig", "ICMS", TextosDoLivro(LivroTOrigemMercadoria), EsquemaNoLivro},
        {"CST", "ICMS", TextosDoLivro(LivroTCSTIcms.first(25)), EsquemaNoLivro},
        {"CSOSN", "ICMSSN", TextosDoLivro(LivroTCSOSNIcms), Iguais},
        {"modBC", "ICMS", TextosDoLivro(LivroTmodBC), Iguais},
        {"modBCST", "ICMS", TextosDoLivro(LivroTmodBCST), Iguais},
        {"motDesICMS", "ICMS", TextosDoLivro(LivroTmotDesICMS), EsquemaNoLivro},
        {"motRedAdRem", "ICMS", TextosDoLivro(LivroTmotRedAdRem), Iguais},
        {"CST", "PIS", TextosDoLivro(LivroTCSTPIS), Iguais},
        {"CST", "COFINS", TextosDoLivro(LivroTCSTCofins), Iguais},
        {"indSomaPISST", "PISST", TextosDoLivro(LivroTindSomaPISST), Iguais},
        {"indSomaCOFINSST", "COFINSST", TextosDoLivro(LivroTindSomaCOFINSST), Iguais},
        {"CST", "IPI", TextosDoLivro(LivroTCSTIPI), Iguais},
        {"indISS", "ISSQN", TextosDoLivro(LivroTindISS), Iguais},
        {"indIncentivo", "ISSQN", TextosDoLivro(LivroTindIncentivo), Iguais},
        {"cRegTrib", "ISSQNtot", TextosDoLivro(LivroTcRegTrib), EsquemaNoLivro},
        {"indTot", "prod", TextosDoLivro(LivroTindTot), Iguais},
        {"indEscala", "prod", TextosDoLivro(LivroTindEscala), Iguais},
        {"indBemMovelUsado", "prod", TextosDoLivro(LivroTindSimNao), EsquemaNoLivro},
        {"tpViaTransp", "DI", TextosDoLivro(LivroTtpViaTransp), Iguais},
        {"tpIntermedio", "DI", TextosDoLivro(LivroTtpIntermedio), Iguais},
        {"tpOp", "veicProd", TextosDoLivro(LivroTtpOp), Iguais},
        {"condVeic", "veicProd", TextosDoLivro(LivroTcondVeic), Iguais},
        {"tpArma", "arma", TextosDoLivro(LivroTtpArma), Iguais},
        {"indImport", "origComb", TextosDoLivro(LivroTindImport), Iguais},
        {"indProc", "procRef", TextosDoLivro(LivroTindProc), Iguais},
        {"tpAto", "procRef", TextosDoLivro(LivroTtpAto), Iguais},
        {"tpGuia", "guiaTransito", TextosDoLivro(LivroTtpGuia), Iguais},
        {"tpEnteGov", "TCompraGov", TextosDoLivro(LivroTtpEnteGov), Iguais},
        {"tpOperGov", "TCompraGov", TextosDoLivro(LivroTtpOperGov), Iguais},
        {"tpCredPresIBSZFM", "", TextosDoLivro(LivroTTpCredPresIBSZFM), Iguais},
        {"indDoacao", "TTribNFe", TextosDoLivro(LivroTindSimNao), EsquemaNoLivro},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Tag) + " in " + c.Grupo);
        const QSet<QString> esquema = esquemas.Facetas(c.Tag, c.Grupo, QStringLiteral("enumeration"));
        ASSERT_FALSE(esquema.isEmpty());
        const QStringList livro(c.Textos.begin(), c.Textos.end());
        if (c.Relacao != LivroNoEsquema) {
            for (const auto& valor : esquema)
                EXPECT_TRUE(c.Textos.contains(valor)) << "missing " << valor.toStdString();
        }
        if (c.Relacao != EsquemaNoLivro) {
            for (const auto& texto : livro)
                EXPECT_TRUE(esquema.contains(texto)) << "not in schema " << texto.toStdString();
        }
    }
}

// Tags the schema gives a pattern instead of a list: every code must fit it.
TEST(dfeConversaoNFe, CodeBooksFitTheOfficialSchemaPatterns) {
    using namespace tst_dfeConversaoNFe_impl;
    const EsquemasNFe esquemas;
    ASSERT_TRUE(esquemas.Carregou);
    const CasoEsquema casos[] = {
        {"tPag", "detPag", TextosDoLivro(LivroTtPag), Iguais},
        {"tBand", "card", TextosDoLivro(LivroTtBand), Iguais},
        {"CST", "TTribNFe", TextosDoLivro(LivroTCSTIBSCBS), Iguais},
        {"CSTReg", "TTribRegular", TextosDoLivro(LivroTCSTIBSCBS), Iguais},
        {"CSTIS", "TIS", TextosDoLivro(LivroTCSTIS), Iguais},
        {"cCredPres", "", TextosDoLivro(LivroTcCredPres), Iguais},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tag);
        const QSet<QString> padroes = esquemas.Facetas(c.Tag, c.Grupo, QStringLiteral("pattern"));
        ASSERT_FALSE(padroes.isEmpty());
        for (const auto& padrao : padroes) {
            const QRegularExpression re(QRegularExpression::anchoredPattern(padrao));
            ASSERT_TRUE(re.isValid()) << padrao.toStdString();
            for (const auto& texto : c.Textos) EXPECT_TRUE(re.match(texto).hasMatch()) << texto.toStdString();
        }
    }
}
