#include "KitNFe.Classes.h"

#include <QdTesting.h>

#include <QString>

#include <cstring>
#include <functional>
#include <new>

namespace tst_KitNFe_Classes_impl {

// Counts live instances, so a test sees when a list frees its items.
class TSonda {
public:
    TSonda() { ++Vivas; }
    ~TSonda() { --Vivas; }
    TSonda(const TSonda&) = delete;
    TSonda& operator=(const TSonda&) = delete;

    static inline int Vivas = 0;
    int Valor = 0;
};

// A text with its own heap block: while a model field shares it, the copy the
// test keeps is not detached; once the model frees the field, it is again.
QString Marcador() { return QString::fromLatin1("marcador"); }

// Builds T over memory full of garbage, so a field the constructor forgets to
// set shows up instead of reading as a lucky zero.
template <class T>
class TSobreLixo {
public:
    TSobreLixo() {
        std::memset(FMemoria, 0xA5, sizeof(FMemoria));
        FObjeto = new (FMemoria) T;
    }
    ~TSobreLixo() { FObjeto->~T(); }
    T& operator*() { return *FObjeto; }
    T* operator->() { return FObjeto; }

private:
    alignas(T) unsigned char FMemoria[sizeof(T)];
    T* FObjeto;
};

}  // namespace tst_KitNFe_Classes_impl

using namespace tst_KitNFe_Classes_impl;

TEST(TKitObjectList, NewAppendsInOrderAndReturnsTheAppendedItem) {
    TKitObjectList<TSonda> lista;
    for (int i = 1; i <= 3; ++i) {
        TSonda& novo = lista.New();
        novo.Valor = i * 10;
        ASSERT_EQ(&lista.Items(lista.Count() - 1), &novo);
    }
    ASSERT_EQ(lista.Count(), 3);
    EXPECT_EQ(lista.Items(0).Valor, 10);
    EXPECT_EQ(lista[1].Valor, 20);
    EXPECT_EQ(lista.Items(2).Valor, 30);
}

// The emission keeps the reference New() returned while it adds more items.
TEST(TKitObjectList, ReferenceFromNewSurvivesLaterAdditions) {
    TKitObjectList<TDetCollectionItem> det;
    TDetCollectionItem& primeiro = det.New();
    primeiro.prod.xProd = QStringLiteral("PARAFUSO");
    for (int i = 0; i < 200; ++i) det.New();
    primeiro.prod.qCom = Currency(3);
    EXPECT_EQ(&det.Items(0), &primeiro);
    EXPECT_EQ(det.Items(0).prod.xProd, "PARAFUSO");
    EXPECT_EQ(det.Items(0).prod.qCom, Currency(3));
}

TEST(TKitObjectList, ClearAndDestructionFreeEveryItem) {
    ASSERT_EQ(TSonda::Vivas, 0);
    {
        TKitObjectList<TSonda> lista;
        lista.New();
        lista.New();
        ASSERT_EQ(TSonda::Vivas, 2);
        lista.Clear();
        EXPECT_EQ(TSonda::Vivas, 0);
        EXPECT_EQ(lista.Count(), 0);
        lista.New();
        lista.New();
        lista.New();
        ASSERT_EQ(TSonda::Vivas, 3);
    }
    EXPECT_EQ(TSonda::Vivas, 0);
}

TEST(TKitObjectList, IndexOutsideTheItemsRaisesListError) {
    TKitObjectList<TSonda> lista;
    lista.New();
    lista.New();
    const auto& constante = lista;
    for (int indice : {-1, 2, 3}) {
        SCOPED_TRACE(indice);
        const QString mensagem = QStringLiteral("List index out of bounds (%1)").arg(indice);
        EXPECT_TRUE(QdTeste::Lanca<EListError>([&] { lista.Items(indice); }, mensagem));
        EXPECT_TRUE(QdTeste::Lanca<EListError>([&] { constante[indice]; }, mensagem));
    }
    TKitObjectList<TSonda> vazia;
    EXPECT_TRUE(QdTeste::Lanca<EListError>([&] { vazia.Items(0); }, QStringLiteral("List index out of bounds (0)")));
}

TEST(TNFe, NewDocumentHoldsTheListedDefaults) {
    TNFe nfe;
    TpagCollectionItem& pag = nfe.pag.New();
    struct {
        const char* Campo;
        QString Atual;
        const char* Esperado;
    } const casos[] = {
        {"infNFe.versao", QString::number(nfe.infNFe.versao), "0"},
        {"emit.enderEmit.xPais", nfe.Emit.enderEmit.xPais, "BRASIL"},
        {"emit.enderEmit.cPais", QString::number(nfe.Emit.enderEmit.cPais), "1058"},
        {"dest.enderDest.xPais", nfe.dest.enderDest.xPais, "BRASIL"},
        {"dest.enderDest.cPais", QString::number(nfe.dest.enderDest.cPais), "1058"},
        {"retirada.xPais", nfe.retirada.xPais, ""},
        {"retirada.cPais", QString::number(nfe.retirada.cPais), "0"},
        {"entrega.cPais", QString::number(nfe.entrega.cPais), "0"},
        {"emit.enderEmit.nro", nfe.Emit.enderEmit.nro, ""},
        {"pag.vTroco", QString::number(nfe.pag.vTroco.Units()), "0"},
        {"pag.vPag", QString::number(pag.vPag.Units()), "0"},
        {"procNFe.nProt", nfe.procNFe.nProt, ""},  // a filled one would wrap the document in nfeProc
        {"Signature.DigestValue", nfe.Signature.DigestValue, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Campo);
        EXPECT_EQ(c.Atual, QString::fromUtf8(c.Esperado));
    }
}

// Ordinal 0 means "no value" in some books and is a real code in others, so
// each default is checked both as the ordinal the model holds and as the text
// the writer will put in the XML (empty: the tag is left out).
TEST(TNFe, CodedFieldsStartAtTheirBooksListedMembers) {
    TNFe nfe;
    TDetCollectionItem& det = nfe.det.New();
    TpagCollectionItem& pag = nfe.pag.New();
    struct {
        const char* Campo;
        int Ordinal;
        QString Texto;
        int OrdinalEsperado;
        const char* TextoEsperado;
    } const casos[] = {
        {"emit.CRT", int(nfe.Emit.CRT), CRTToStr(nfe.Emit.CRT), 2, "3"},
        {"ide.indPag", int(nfe.ide.indPag), indPagToStr(nfe.ide.indPag), 0, "0"},
        {"ide.tpNF", int(nfe.ide.tpNF), tpNFToStr(nfe.ide.tpNF), 0, "0"},
        {"ide.tpAmb", int(nfe.ide.tpAmb), tpAmbToStr(nfe.ide.tpAmb), 0, "1"},
        {"prod.indEscala", int(det.prod.indEscala), indEscalaToStr(det.prod.indEscala), 2, ""},
        {"prod.indTot", int(det.prod.indTot), indTotToStr(det.prod.indTot), 0, "1"},
        {"prod.indBemMovelUsado", int(det.prod.indBemMovelUsado), indSimNaoToStr(det.prod.indBemMovelUsado), 0, ""},
        {"ICMS.indDeduzDeson", int(det.imposto.ICMS.indDeduzDeson), indSimNaoToStr(det.imposto.ICMS.indDeduzDeson), 0,
         ""},
        {"ICMS.modBCST", int(det.imposto.ICMS.modBCST), modBCSTToStr(det.imposto.ICMS.modBCST), 0, "0"},
        {"ICMS.motDesICMS", int(det.imposto.ICMS.motDesICMS), motDesICMSToStr(det.imposto.ICMS.motDesICMS), 0, "1"},
        {"IBSCBS.CST", int(det.imposto.IBSCBS.CST), CSTIBSCBSToStr(det.imposto.IBSCBS.CST), 0, ""},
        {"pag.tPag", int(pag.tPag), tPagToStr(pag.tPag), 0, "01"},
        {"pag.tBand", int(pag.tBand), tBandToStr(pag.tBand), 255, ""},
        {"pag.indPag", int(pag.indPag), indPagToStr(pag.indPag), 3, ""},
        {"pag.tpIntegra", int(pag.tpIntegra), tpIntegraToStr(pag.tpIntegra), 0, ""},
        {"guiaTransito.tpGuia", int(nfe.agropecuario.guiaTransito.tpGuia),
         tpGuiaToStr(nfe.agropecuario.guiaTransito.tpGuia), 0, ""},
        {"total.ISSQNtot.cRegTrib", int(nfe.total.ISSQNtot.cRegTrib), cRegTribToStr(nfe.total.ISSQNtot.cRegTrib), 0,
         "1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Campo);
        EXPECT_EQ(c.Ordinal, c.OrdinalEsperado);
        EXPECT_EQ(c.Texto, QString::fromLatin1(c.TextoEsperado));
    }
}

TEST(TNFe, NewDocumentHasEveryListEmpty) {
    const TNFe nfe;
    struct {
        const char* Lista;
        int Count;
    } const casos[] = {
        {"det", nfe.det.Count()},
        {"ide.NFref", nfe.ide.NFref.Count()},
        {"ide.gPagAntecipado", nfe.ide.gPagAntecipado.Count()},
        {"pag", nfe.pag.Count()},
        {"autXML", nfe.autXML.Count()},
        {"transp.vol", nfe.transp.vol.Count()},
        {"transp.reboque", nfe.transp.reboque.Count()},
        {"cobr.dup", nfe.cobr.dup.Count()},
        {"infAdic.obsCont", nfe.infAdic.obsCont.Count()},
        {"infAdic.obsFisco", nfe.infAdic.obsFisco.Count()},
        {"infAdic.procRef", nfe.infAdic.procRef.Count()},
        {"cana.forDia", nfe.cana.forDia.Count()},
        {"cana.deduc", nfe.cana.deduc.Count()},
        {"agropecuario.defensivo", nfe.agropecuario.defensivo.Count()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Lista);
        EXPECT_EQ(c.Count, 0);
    }
}

// Every integer and decimal field starts at zero even where the memory the
// document lands on was dirty (C++ does not zero it as Delphi's allocator did).
TEST(TNFe, NumericFieldsStartAtZeroOverDirtyMemory) {
    TSobreLixo<TNFe> nfe;
    TSobreLixo<TDetCollectionItem> det;
    const auto& ibscbs = det->imposto.IBSCBS;
    struct {
        const char* Campo;
        double Valor;
    } const casos[] = {
        {"ide.cUF", double(nfe->ide.cUF)},
        {"ide.cNF", double(nfe->ide.cNF)},
        {"ide.mod", double(nfe->ide.mod)},
        {"ide.serie", double(nfe->ide.serie)},
        {"ide.nNF", double(nfe->ide.nNF)},
        {"ide.cDV", double(nfe->ide.cDV)},
        {"ide.cMunFG", double(nfe->ide.cMunFG)},
        {"ide.cMunFGIBS", double(nfe->ide.cMunFGIBS)},
        {"ide.gCompraGov.pRedutor", nfe->ide.gCompraGov.pRedutor},
        {"emit.enderEmit.CEP", double(nfe->Emit.enderEmit.CEP)},
        {"emit.enderEmit.cMun", double(nfe->Emit.enderEmit.cMun)},
        {"retirada.CEP", double(nfe->retirada.CEP)},
        {"entrega.cMun", double(nfe->entrega.cMun)},
        {"total.vNFTot", nfe->total.vNFTot.ToDouble()},
        {"total.ISTot.vIS", nfe->total.ISTot.vIS.ToDouble()},
        {"total.IBSCBSTot.vBCIBSCBS", nfe->total.IBSCBSTot.vBCIBSCBS.ToDouble()},
        {"total.IBSCBSTot.gIBS.gIBSMun.vIBSMun", nfe->total.IBSCBSTot.gIBS.gIBSMun.vIBSMun.ToDouble()},
        {"total.IBSCBSTot.gMono.vCBSMonoRet", nfe->total.IBSCBSTot.gMono.vCBSMonoRet.ToDouble()},
        {"transp.retTransp.cMunFG", double(nfe->transp.retTransp.cMunFG)},
        {"cana.qTotGer", nfe->cana.qTotGer},
        {"infRespTec.idCSRT", double(nfe->infRespTec.idCSRT)},
        {"procNFe.cStat", double(nfe->procNFe.cStat)},
        {"prod.nItem", double(det->prod.nItem)},
        {"prod.vUnCom", det->prod.vUnCom},
        {"prod.vUnTrib", det->prod.vUnTrib},
        {"prod.veicProd.tpRest", double(det->prod.veicProd.tpRest)},
        {"prod.comb.encerrante.nTanque", double(det->prod.comb.encerrante.nTanque)},
        {"IPI.qSelo", double(det->imposto.IPI.qSelo)},
        {"ISSQN.cPais", double(det->imposto.ISSQN.cPais)},
        {"IS.vIS", det->imposto.IS.vIS.ToDouble()},
        {"gIBSCBS.gCBS.gRed.pAliqEfet", ibscbs.gIBSCBS.gCBS.gRed.pAliqEfet},
        {"gIBSCBS.gTribRegular.vTribRegCBS", ibscbs.gIBSCBS.gTribRegular.vTribRegCBS.ToDouble()},
        {"gIBSCBSMono.gMonoDif.vCBSMonoDif", ibscbs.gIBSCBSMono.gMonoDif.vCBSMonoDif.ToDouble()},
        {"gCredPresOper.gCBSCredPres.vCredPresCondSus", ibscbs.gCredPresOper.gCBSCredPres.vCredPresCondSus.ToDouble()},
        {"gCredPresIBSZFM.vCredPresIBSZFM", ibscbs.gCredPresIBSZFM.vCredPresIBSZFM.ToDouble()},
        {"DFeReferenciado.nItem", double(det->DFeReferenciado.nItem)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Campo);
        EXPECT_EQ(c.Valor, 0.0);
    }
    EXPECT_EQ(nfe->Emit.CRT, TCRT::c3);
    EXPECT_EQ(det->prod.indEscala, TindEscala::Nenhum);
    EXPECT_EQ(det->imposto.ICMS.orig, TOrigemMercadoria::c0);
    EXPECT_EQ(det->imposto.ICMS.vBC, Currency(0));
}

// Freeing the document, or clearing a list, frees the nested lists' items too,
// down to the innermost ones.
TEST(TNFe, FreeingOrClearingReleasesNestedItems) {
    struct {
        const char* Caminho;
        std::function<void(TNFe&, const QString&)> Preencher;
    } const casos[] = {
        {"det.prod.DI.adi", [](TNFe& n, const QString& m) { n.det.New().prod.DI.New().adi.New().cFabricante = m; }},
        {"det.prod.med", [](TNFe& n, const QString& m) { n.det.New().prod.med.New().nLote = m; }},
        {"det.imposto.IBSCBS", [](TNFe& n, const QString& m) { n.det.New().imposto.IBSCBS.cClassTrib = m; }},
        {"cobr.dup", [](TNFe& n, const QString& m) { n.cobr.dup.New().nDup = m; }},
        {"transp.vol.lacres", [](TNFe& n, const QString& m) { n.transp.vol.New().lacres.New().nLacre = m; }},
        {"infAdic.procRef", [](TNFe& n, const QString& m) { n.infAdic.procRef.New().nProc = m; }},
        {"ide.NFref.refNFP", [](TNFe& n, const QString& m) { n.ide.NFref.New().refNFP.IE = m; }},
        {"agropecuario.defensivo", [](TNFe& n, const QString& m) { n.agropecuario.defensivo.New().CPFRespTec = m; }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caminho);
        const QString marcador = Marcador();
        {
            TNFe nfe;
            c.Preencher(nfe, marcador);
            ASSERT_FALSE(marcador.isDetached());
        }
        EXPECT_TRUE(marcador.isDetached());

        TNFe nfe;
        c.Preencher(nfe, marcador);
        ASSERT_FALSE(marcador.isDetached());
        nfe.det.Clear();
        nfe.cobr.dup.Clear();
        nfe.transp.vol.Clear();
        nfe.infAdic.procRef.Clear();
        nfe.ide.NFref.Clear();
        nfe.agropecuario.defensivo.Clear();
        EXPECT_TRUE(marcador.isDetached());
    }
}
