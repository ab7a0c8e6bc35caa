#include "KitDFe.Conversao.h"
#include "KitNFe.Conversao.h"
#include "dfeConversao.h"
#include "dfeConversaoNFe.h"

#include <QdTesting.h>

#include <functional>

namespace tst_dfeConversao_impl {

// Texts of the book that belong to more than one pair (ignoring case).
template <class E>
bool TextoRepetido(TLivro<E> Livro, const char* Texto) {
    int vezes = 0;
    for (const auto& par : Livro)
        if (QString::fromLatin1(par.Texto).compare(QLatin1StringView(Texto), Qt::CaseInsensitive) == 0) ++vezes;
    return vezes > 1;
}

template <class E>
bool MembroRepetido(TLivro<E> Livro, E Membro) {
    int vezes = 0;
    for (const auto& par : Livro)
        if (par.Membro == Membro) ++vezes;
    return vezes > 1;
}

template <class E>
bool ParDoLivro(TLivro<E> Livro, E Membro, const QString& Texto) {
    for (const auto& par : Livro)
        if (par.Membro == Membro && Texto == QLatin1StringView(par.Texto)) return true;
    return false;
}

// Most books list their members in ordinal order, so a member declared out of
// place in its enumeration shows up as a gap; the no-value member 255 is apart.
enum TOrdem { Sequencial, ForaDeOrdem };

template <class E>
void ConfereSequencia(TLivro<E> Livro) {
    int ordinal = 0;
    for (const auto& par : Livro) {
        if (int(par.Membro) == 255) continue;
        EXPECT_EQ(int(par.Membro), ordinal++) << "at the pair of \"" << par.Texto << '"';
    }
}

// Lenient book: every pair's text reads back as a member whose own text is one
// of its pairs, and, where text and member are each in one pair only, the
// round trip member -> text -> member is exact. Lower-case texts read the same.
template <class E>
std::function<void()> Leniente(TLivro<E> Livro, QString (*ParaTexto)(E), E (*ParaMembro)(bool&, const QString&),
                               TOrdem Ordem = Sequencial) {
    return [=] {
        if (Ordem == Sequencial) ConfereSequencia(Livro);
        for (const auto& par : Livro) {
            SCOPED_TRACE(par.Texto);
            const QString texto = QString::fromLatin1(par.Texto);
            bool ok = false;
            const E lido = ParaMembro(ok, texto);
            EXPECT_TRUE(ok);
            bool okMinusculo = false;
            EXPECT_EQ(int(ParaMembro(okMinusculo, texto.toLower())), int(lido));
            EXPECT_TRUE(okMinusculo);
            if (!TextoRepetido(Livro, par.Texto)) {
                EXPECT_EQ(int(lido), int(par.Membro));
            }
            if (ParaTexto == nullptr) continue;
            EXPECT_TRUE(ParDoLivro(Livro, lido, ParaTexto(lido))) << ParaTexto(lido).toStdString();
            if (!MembroRepetido(Livro, par.Membro)) {
                EXPECT_EQ(ParaTexto(par.Membro), texto);
            }
        }
    };
}

// Strict book: one pair per member, in ordinal order; both directions exact.
template <class E>
std::function<void()> Estrito(TLivro<E> Livro, QString (*ParaTexto)(E), E (*ParaMembro)(const QString&)) {
    return [=] {
        int ordinal = 0;
        for (const auto& par : Livro) {
            SCOPED_TRACE(par.Texto);
            EXPECT_EQ(int(par.Membro), ordinal++);
            if (ParaTexto) {
                EXPECT_EQ(ParaTexto(par.Membro), QString::fromLatin1(par.Texto));
            }
            EXPECT_EQ(int(ParaMembro(QString::fromLatin1(par.Texto))), int(par.Membro));
        }
    };
}

// Member-to-text only: every member of the book gives the text of its pair.
template <class E>
std::function<void()> SoTexto(TLivro<E> Livro, QString (*ParaTexto)(E), TOrdem Ordem = Sequencial) {
    return [=] {
        if (Ordem == Sequencial) ConfereSequencia(Livro);
        for (const auto& par : Livro) {
            SCOPED_TRACE(par.Texto);
            EXPECT_EQ(ParaTexto(par.Membro), QString::fromLatin1(par.Texto));
        }
    };
}

struct CasoLivro {
    const char* Nome;
    std::function<void()> Verificar;
};

}  // namespace tst_dfeConversao_impl

using namespace tst_dfeConversao_impl;

TEST(dfeConversao, EveryCodeBookRoundTripsMemberTextMember) {
    const CasoLivro casos[] = {
        {"tpAmb", Leniente(LivroTKitTipoAmbiente, tpAmbToStr, StrTotpAmbOk)},
        {"tpAmb strict", Estrito(LivroTKitTipoAmbiente, tpAmbToStr, StrTotpAmb)},
        {"tpEmis", Leniente(LivroTKitTipoEmissao, tpEmisToStr, StrTotpEmis)},
        {"tpImp", Leniente(LivroTKitTipoImpressao, tpImpToStr, StrTotpImp)},
        {"procEmi", Leniente(LivroTprocEmi, procEmiToStr, StrToprocEmi)},
        {"tpNF", Leniente(LivroTtpNF, tpNFToStr, StrTotpNF)},
        {"finNFe", Leniente(LivroTfinNFe, finNFeToStr, StrTofinNFe)},
        {"tpNFDebito", Estrito(LivroTtpNFDebito, tpNFDebitoToStr, StrTotpNFDebito)},
        {"tpNFCredito", Estrito(LivroTtpNFCredito, tpNFCreditoToStr, StrTotpNFCredito)},
        {"idDest", Leniente(LivroTidDest, idDestToStr, StrToidDest)},
        {"indFinal", Leniente(LivroTindFinal, indFinalToStr, StrToindFinal)},
        {"indPres", Leniente(LivroTindPres, indPresToStr, StrToindPres)},
        {"indIntermed", Leniente(LivroTindIntermed, indIntermedToStr, StrToindIntermed)},
        {"modECF", Leniente(LivroTmodECF, modECFToStr, StrTomodECF)},
        {"CRT", Leniente(LivroTCRT, CRTToStr, StrToCRT, ForaDeOrdem)},
        {"indIEDest", Leniente(LivroTindIEDest, indIEDestToStr, StrToindIEDestOk)},
        {"indIEDest strict", Estrito(LivroTindIEDest, indIEDestToStr, StrToindIEDest)},
        {"indPag", Estrito(LivroTdfeIndicadorPagamento, indPagToStr, StrToindPag)},
        {"indPag search", SoTexto(LivroTdfeIndicadorPagamento, indPagToStrBusca)},
        {"tPag", Leniente(LivroTtPag, tPagToStr, StrTotPag)},
        {"tBand", Leniente(LivroTtBand, tBandToStr, StrTotBand)},
        {"tpIntegra", Leniente(LivroTtpIntegra, tpIntegraToStr, StrTotpIntegra)},
        {"modFrete", Leniente(LivroTmodFrete, modFreteToStr, StrTomodFrete)},
        {"mod", Leniente(LivroTdfeModeloDF, ModeloDFToStr, StrToModeloDF)},
        {"VersaoDF", SoTexto(LivroTdfeVersaoDF, VersaoDFToStr)},
        {"orig", Leniente(LivroTOrigemMercadoria, origToStr, StrToorigOk)},
        {"orig strict", Estrito(LivroTOrigemMercadoria, origToStr, StrToorig)},
        {"CSOSN", Leniente(LivroTCSOSNIcms, CSOSNToStr, StrToCSOSN)},
        {"CST ICMS by ordinal", SoTexto(LivroTCSTIcms, CSTICMSToStrIndice)},
        {"CST ICMS keys", Leniente<TCSTIcms>(LivroLeituraTCSTIcms, nullptr, StrToCSTICMS)},
        {"modBC", Leniente(LivroTmodBC, modBCToStr, StrTomodBC)},
        {"modBCST", Leniente(LivroTmodBCST, modBCSTToStr, StrTomodBCST)},
        {"motDesICMS", Leniente(LivroTmotDesICMS, motDesICMSToStr, StrTomotDesICMS)},
        {"motRedAdRem", Leniente(LivroTmotRedAdRem, motRedAdRemToStr, StrTomotRedAdRem)},
        {"CST PIS", Leniente(LivroTCSTPIS, CSTPISToStr, StrToCSTPISOk)},
        {"CST PIS strict", Estrito(LivroTCSTPIS, CSTPISToStr, StrToCSTPIS)},
        {"CST COFINS", Leniente(LivroTCSTCofins, CSTCOFINSToStr, StrToCSTCOFINSOk)},
        {"CST COFINS strict", Estrito(LivroTCSTCofins, CSTCOFINSToStr, StrToCSTCOFINS)},
        {"indSomaPISST", Leniente(LivroTindSomaPISST, indSomaPISSTToStr, StrToindSomaPISST)},
        {"indSomaCOFINSST", Leniente(LivroTindSomaCOFINSST, indSomaCOFINSSTToStr, StrToindSomaCOFINSST)},
        {"CST IPI", Leniente(LivroTCSTIPI, CSTIPIToStr, StrToCSTIPI)},
        {"cSitTrib", Leniente(LivroTcSitTrib, cSitTribToStr, StrTocSitTrib)},
        {"indISS", Leniente(LivroTindISS, indISSToStr, StrToindISS)},
        {"indIncentivo", Leniente(LivroTindIncentivo, indIncentivoToStr, StrToindIncentivo)},
        {"cRegTrib", Leniente(LivroTcRegTrib, cRegTribToStr, StrTocRegTrib, ForaDeOrdem)},
        {"indTot", Leniente(LivroTindTot, indTotToStr, StrToindTot, ForaDeOrdem)},
        {"indEscala", Leniente(LivroTindEscala, indEscalaToStr, StrToindEscala)},
        {"indSimNao", Leniente(LivroTindSimNao, indSimNaoToStr, StrToindSimNao)},
        {"tpViaTransp", Leniente(LivroTtpViaTransp, tpViaTranspToStr, StrTotpViaTransp)},
        {"tpIntermedio", Leniente(LivroTtpIntermedio, tpIntermedioToStr, StrTotpIntermedio)},
        {"tpOp", Leniente(LivroTtpOp, tpOpToStr, StrTotpOp)},
        {"condVeic", Leniente(LivroTcondVeic, condVeicToStr, StrTocondVeic)},
        {"tpArma", Leniente(LivroTtpArma, tpArmaToStr, StrTotpArma)},
        {"indImport", Leniente(LivroTindImport, indImportToStr, StrToindImport)},
        {"indProc", Leniente(LivroTindProc, indProcToStr, StrToindProc)},
        {"tpAto", Leniente(LivroTtpAto, tpAtoToStr, StrTotpAto)},
        {"tpGuia", Estrito(LivroTtpGuia, tpGuiaToStr, StrTotpGuia)},
        {"CSTIS", Estrito(LivroTCSTIS, CSTISToStr, StrToCSTIS)},
        {"tpCredPresIBSZFM", Estrito(LivroTTpCredPresIBSZFM, tpCredPresIBSZFMToStr, StrTotpCredPresIBSZFM)},
        {"tpEnteGov", Estrito(LivroTtpEnteGov, tpEnteGovToStr, StrTotpEnteGov)},
        {"tpOperGov", Estrito(LivroTtpOperGov, tpOperGovToStr, StrTotpOperGov)},
        {"CST IBSCBS", Estrito(LivroTCSTIBSCBS, CSTIBSCBSToStr, StrToCSTIBSCBS)},
        {"cCredPres", Estrito(LivroTcCredPres, cCredPresToStr, StrTocCredPres)},
        {"tpEvento names", SoTexto(LivroNomesTtpEvento, tpEventoToNome, ForaDeOrdem)},
        {"tpEvento NF-e", Leniente<TtpEvento>(LivroEventosNFe, nullptr, StrTotpEventoNFe, ForaDeOrdem)},
        {"tpEvento NF-e kit", Leniente<TtpEvento>(LivroEventosNFe, nullptr, ConverterTipoEvento, ForaDeOrdem)},
        {"event schema", SoTexto(LivroSchemaEvento, SchemaEventoToStr, ForaDeOrdem)},
        {"service", Leniente(LivroTServicoNFe, ServicoToStr, StrToServico)},
        {"tpAutor", Leniente(LivroTtpAutor, tpAutorToStr, StrTotpAutor)},
        {"indOp", Leniente(LivroTindOp, indOpToStr, StrToindOp)},
        {"tpAutorizacao", Leniente(LivroTtpAutorizacao, tpAutorizacaoToStr, StrTotpAutorizacao)},
        {"tpMotivo", Leniente(LivroTtpMotivo, tpMotivoToStr, StrTotpMotivo)},
        {"cSitNFe", Leniente<TcSitNFe>(LivroTcSitNFe, nullptr, StrTocSitNFe)},
        {"modal", Leniente<Tmodal>(LivroTmodal, nullptr, StrTomodal)},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        caso.Verificar();
    }
}

// The lenient rules on books whose pairs share a member or a text.
TEST(dfeConversao, LenientBooksKeepTheLastMatchAndDefaultToTheFirstPair) {
    bool ok = true;
    EXPECT_EQ(CRTToStr(TCRT::c3), "3");  // "" and "3" both give c3
    EXPECT_EQ(StrToCRT(ok, ""), TCRT::c3);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToCRT(ok, "5"), TCRT::c3);  // first pair is "" -> c3
    EXPECT_FALSE(ok);
    EXPECT_EQ(StrToServico(ok, "RecepcaoEvento"), TServicoNFe::RecepcaoEvento3);
    EXPECT_TRUE(ok);
    EXPECT_EQ(ServicoToStr(TServicoNFe::RecepcaoEvento1), "RecepcaoEvento");
    EXPECT_EQ(ServicoToStr(TServicoNFe::URLQRCode), "");  // member without a pair
    EXPECT_EQ(StrToServico(ok, "NfeInexistente"), TServicoNFe::NfeRecepcao);
    EXPECT_FALSE(ok);
}

TEST(dfeConversao, LenientReadingIgnoresCaseButNotBlanks) {
    struct {
        const char* Texto;
        TmodECF Membro;
        bool Ok;
    } const casos[] = {
        {"2b", TmodECF::c2B, true},      {"2C", TmodECF::c2C, true},
        {"", TmodECF::Nenhum, true},      // the empty text matches only the empty pair
        {" 2B", TmodECF::Nenhum, false},  // unlisted: first pair, Ok false
        {"2E", TmodECF::Nenhum, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        bool ok = !c.Ok;
        EXPECT_EQ(int(StrTomodECF(ok, c.Texto)), int(c.Membro));
        EXPECT_EQ(ok, c.Ok);
    }
}

TEST(dfeConversao, UnlistedTextGivesEachBooksDefaultMemberWithOkFalse) {
    bool ok = true;
    EXPECT_EQ(StrTotpAmbOk(ok, "3"), taProducao);
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_EQ(StrTocRegTrib(ok, "7"), TcRegTrib::c0);
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_EQ(StrToindTot(ok, "2"), TindTot::c0);
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_EQ(StrToCSTPISOk(ok, "00"), TCSTPIS::c01);
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_EQ(StrTotBand(ok, "28"), TtBand::c01);
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_EQ(StrTotpEmis(ok, "0"), teNormal);
    EXPECT_FALSE(ok);
}

TEST(dfeConversao, NoValueMembers255ConvertToAndFromTheEmptyText) {
    bool ok = false;
    EXPECT_EQ(tBandToStr(TtBand::Nenhum), "");
    EXPECT_EQ(StrTotBand(ok, ""), TtBand::Nenhum);
    EXPECT_TRUE(ok);
    EXPECT_EQ(int(TtBand::Nenhum), 255);
    EXPECT_EQ(modBCSTToStr(TmodBCST::Nenhum), "");
    ok = false;
    EXPECT_EQ(int(StrTomodBCST(ok, "")), 255);
    EXPECT_TRUE(ok);
    EXPECT_EQ(motDesICMSToStr(TmotDesICMS::Nenhum), "");
    EXPECT_EQ(int(TmotDesICMS::Nenhum), 255);
}

TEST(dfeConversao, EventCodesAndNamesFollowTheOrdinal) {
    struct {
        int Ordinal;
        const char* Codigo;
        const char* Nome;
    } const casos[] = {
        {0, "-99999", "NaoMapeado"},
        {7, "110112", "Encerramento"},
        {53, "110112", "CancelamentoPorSubstituicao"},
        {57, "110115", ""},  // the second member of a shared code has no name
        {64, "110130", "ComprEntregaNFe"},
        {74, "110192", ""},
        {92, "212120", "ManifPedTransfCredCBSSucessao"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Ordinal);
        EXPECT_EQ(tpEventoToStr(TtpEvento(c.Ordinal)), c.Codigo);
        EXPECT_EQ(tpEventoToNome(TtpEvento(c.Ordinal)), c.Nome);
    }
    EXPECT_EQ(CodigosTtpEvento.size(), std::size_t(TtpEvento::ManifPedTransfCredCBSSucessao) + 1);
}

namespace tst_dfeConversao_impl {

TtpEvento ConversorSempreCCe(bool& Ok, const QString&) {
    Ok = true;
    return TtpEvento::CCe;
}

TtpEvento ConversorSempreCancelamento(bool& Ok, const QString&) {
    Ok = true;
    return TtpEvento::Cancelamento;
}

// The registry is process-wide: each test starts and ends with it empty.
class RegistroTpEventoTest : public testing::Test {
protected:
    RegistroTpEventoTest() { LiberarStrTotpEventoDFe(); }
    ~RegistroTpEventoTest() override { LiberarStrTotpEventoDFe(); }
};

}  // namespace tst_dfeConversao_impl

TEST_F(RegistroTpEventoTest, FamilyWithoutConverterGivesNaoMapeadoAndLeavesOk) {
    bool ok = true;
    EXPECT_EQ(StrTotpEventoDFe(ok, "110110", "NFe"), TtpEvento::NaoMapeado);
    EXPECT_TRUE(ok);
    ok = false;
    StrTotpEventoDFe(ok, "110110", "NFe");
    EXPECT_FALSE(ok);
}

TEST_F(RegistroTpEventoTest, FirstRegistrationOfAFamilyStaysWhateverTheCase) {
    RegistrarStrTotpEventoDFe(ConversorSempreCCe, "cte");
    RegistrarStrTotpEventoDFe(ConversorSempreCancelamento, "CTe");
    bool ok = false;
    EXPECT_EQ(StrTotpEventoDFe(ok, "110111", "CTE"), TtpEvento::CCe);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrTotpEventoDFe(ok, "110111", "MDFe"), TtpEvento::NaoMapeado);
}

TEST_F(RegistroTpEventoTest, StartUpCallsMakeNFeCodesConvertThroughTheNFeBook) {
    RegistrarConversaoTipoEventoNFe();
    RegistrarConverterTipoEvento();
    bool ok = false;
    // In the NF-e family "110112" is the cancellation by substitution, not member 7.
    EXPECT_EQ(StrTotpEventoDFe(ok, "110112", "nfe"), TtpEvento::CancelamentoPorSubstituicao);
    EXPECT_TRUE(ok);
    EXPECT_EQ(tpEventoToStr(TtpEvento::CancelamentoPorSubstituicao), "110112");
    EXPECT_EQ(StrTotpEventoDFe(ok, "110110", "NFE"), TtpEvento::CCe);
    EXPECT_EQ(StrTotpEventoDFe(ok, "999999", "NFe"), TtpEvento::NaoMapeado);
    EXPECT_FALSE(ok);
}

TEST(dfeConversao, StrToSchemaDFeReadsTheNameBeforeTheUnderscore) {
    struct {
        const char* Schema;
        TSchemaDFe Membro;
    } const casos[] = {
        {"procNFe_v4.00.xsd", schprocNFe},
        {"resEvento", schresEvento},  // no "_": the whole text
        {"resNFe_v1.01.xsd", schresNFe},
        {"schprocCTeOS_v4.00", schprocCTeOS},  // "sch" already there
        {"PROCEVENTOMDFE_v3.00.xsd", schprocEventoMDFe},
        {"procCTeSimp_v4.00.xsd", schprocCTeSimp},
        {"procGTVe_v4.00.xsd", schprocGTVe},
        {"procEventoBPe_v1.00.xsd", schprocEventoBPe},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Schema);
        EXPECT_EQ(StrToSchemaDFe(c.Schema), c.Membro);
    }
}

TEST(dfeConversao, StrToSchemaDFeRaisesNamingThePrefixedPart) {
    EXPECT_TRUE(QdTeste::Lanca<Exception>([] { StrToSchemaDFe("consNFe_v4.00.xsd"); },
                                          "\"schconsNFe\" não é um valor TSchemaDFe válido."));
    // "Sch" is not "sch": the prefix test is exact.
    EXPECT_TRUE(QdTeste::Lanca<Exception>([] { StrToSchemaDFe("SchresNFe_v1.00"); },
                                          "\"schSchresNFe\" não é um valor TSchemaDFe válido."));
}

TEST(dfeConversao, cUFToSiglaCoversTheIbgeStates) {
    struct {
        int cUF;
        const char* Sigla;
    } const casos[] = {
        {11, "RO"}, {12, "AC"}, {17, "TO"}, {21, "MA"}, {29, "BA"}, {31, "MG"}, {33, "RJ"}, {35, "SP"}, {41, "PR"},
        {43, "RS"}, {50, "MS"}, {52, "GO"}, {53, "DF"}, {34, ""},   {99, ""},   {0, ""},    {91, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cUF);
        EXPECT_EQ(cUFToSigla(c.cUF), c.Sigla);
    }
}

TEST(dfeConversao, ModelAndVersionConversions) {
    EXPECT_EQ(ModeloDFToStr(moNFCe), "65");
    EXPECT_EQ(ModeloDFToNome(moNFCe), "NFCe");
    EXPECT_EQ(ModeloDFToNome(moNFe), "NFe");
    EXPECT_EQ(VersaoDFToStr(ve310), "3.10");
    EXPECT_EQ(VersaoDFToStr(TdfeVersaoDF(7)), "");
    EXPECT_DOUBLE_EQ(VersaoDFToNumero(ve310), 3.10);
    EXPECT_DOUBLE_EQ(VersaoDFToNumero(TdfeVersaoDF(7)), 0);
    EXPECT_DOUBLE_EQ(VersaoQrCodeToNumero(veqr200), 2);
    EXPECT_DOUBLE_EQ(VersaoQrCodeToNumero(TdfeVersaoQrCode(9)), 0);
}

TEST(dfeConversao, NumeroToVersaoDFPicksTheRangeOfTheNumber) {
    struct {
        double Numero;
        TdfeVersaoDF Versao;
        bool Ok;
    } const casos[] = {
        {1.0, ve200, true},  {2.99, ve200, true}, {3.0, ve300, true},
        {3.05, ve300, true}, {3.10, ve310, true}, {3.99, ve310, true},
        {4.0, ve400, true},  {4.01, ve400, true}, {std::nan(""), ve310, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Numero);
        bool ok = !c.Ok;
        EXPECT_EQ(NumeroToVersaoDF(ok, c.Numero), c.Versao);
        EXPECT_EQ(ok, c.Ok);
    }
}
