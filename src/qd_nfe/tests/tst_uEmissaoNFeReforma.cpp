// The consumption-tax reform on a normal-regime issuer's 2026 note: the
// item's total as the technical note's validation rule adds it up, on random
// lines, in documents that follow the official schema package; and a line
// without its IBS/CBS codes stopped before the note is signed.
#include "ControladorTeste.h"
#include "EmissaoNFeTeste.h"

#include <KitNFe.XmlWriter.h>
#include <uAppCore.h>

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <random>
#include <vector>

namespace tst_uEmissaoNFeReforma_impl {

QString DocumentoComAssinaturaFicticia(TNFe& NFe) {
    NFe.infNFe.versao = 4.00;
    NFe.Signature.DigestValue = QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAA=");
    NFe.Signature.SignatureValue = QString(344, u'A');
    NFe.Signature.X509Certificate = QStringLiteral("MIIB") + QString(120, u'A');
    TNFeXmlWriter writer(NFe);
    writer.Opcoes().ModoTagAssinatura = 0;
    writer.GerarDocumentoXml();
    return QString::fromUtf8(writer.Documento().Xml());
}

// Each det of the document as "parent/tag" → the value in centavos, read
// from the text alone; the ICMS group's own name (ICMS00, ICMS10, …) reads
// as "ICMS", and the total's vNFTot comes under the key "-".
struct TItensLidos {
    std::vector<QHash<QString, qint64>> Itens;
    qint64 vNFTot = -1;
};

qint64 Centavos(const QString& Texto) { return qRound64(Texto.toDouble() * 100); }

TItensLidos LerItens(const QString& Xml) {
    TItensLidos r;
    QXmlStreamReader x(Xml);
    QStringList pilha;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            QString nome = x.name().toString();
            if (pilha.size() >= 2 && pilha.last() == QLatin1String("ICMS") &&
                pilha[pilha.size() - 2] == QLatin1String("imposto"))
                nome = QStringLiteral("ICMS");
            if (nome == QLatin1String("det")) r.Itens.emplace_back();
            pilha << nome;
        } else if (x.isCharacters() && !x.isWhitespace() && pilha.size() >= 2) {
            const QString chave = pilha[pilha.size() - 2] + u'/' + pilha.last();
            if (chave == QLatin1String("total/vNFTot"))
                r.vNFTot = Centavos(x.text().toString());
            else if (pilha.contains(QLatin1String("det")) && !r.Itens.empty())
                r.Itens.back()[chave] = Centavos(x.text().toString());
        } else if (x.isEndElement()) {
            pilha.removeLast();
        }
    }
    EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
    return r;
}

// NT 2025.002-RTC, rule VB01-10: vItem = vProd − vDesc − vICMSDeson (when
// indDeduzDeson = 1) + vICMSST + vFCPST + vICMSMonoReten + vFrete + vSeg +
// vOutro + vII + vIPI + vIPIDevol + vPISST + vCOFINSST (each ST contribution
// when it adds to the note); IBS, CBS and IS only from 2027.
qint64 VItemPelaRegra(const QHash<QString, qint64>& D) {
    qint64 v = D.value(QStringLiteral("prod/vProd")) - D.value(QStringLiteral("prod/vDesc")) +
               D.value(QStringLiteral("ICMS/vICMSST")) + D.value(QStringLiteral("ICMS/vFCPST")) +
               D.value(QStringLiteral("ICMS/vICMSMonoReten")) + D.value(QStringLiteral("prod/vFrete")) +
               D.value(QStringLiteral("prod/vSeg")) + D.value(QStringLiteral("prod/vOutro")) +
               D.value(QStringLiteral("II/vII")) + D.value(QStringLiteral("IPITrib/vIPI")) +
               D.value(QStringLiteral("IPI/vIPIDevol"));
    if (D.value(QStringLiteral("ICMS/indDeduzDeson")) == 100) v -= D.value(QStringLiteral("ICMS/vICMSDeson"));
    if (D.value(QStringLiteral("PISST/indSomaPISST")) == 100) v += D.value(QStringLiteral("PISST/vPIS"));
    if (D.value(QStringLiteral("COFINSST/indSomaCOFINSST")) == 100) v += D.value(QStringLiteral("COFINSST/vCOFINS"));
    return v;
}

}  // namespace tst_uEmissaoNFeReforma_impl

using tst_uEmissaoNFeReforma_impl::DocumentoComAssinaturaFicticia;
using tst_uEmissaoNFeReforma_impl::LerItens;
using tst_uEmissaoNFeReforma_impl::TItensLidos;
using tst_uEmissaoNFeReforma_impl::VItemPelaRegra;

class TEmissaoNFeReformaTest : public TEmissaoNFeTeste {
protected:
    TEmissaoNFeReformaTest() {
        Parametro(QStringLiteral("app_config = 'fiscal.enviar_tags_reforma_tributaria=True'"));
        Executar(QStringLiteral("update cademp set equiparada_industria = 'T' where acodemp = '1'"));
        Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (7, '01', 'VENDA BALCAO')"));
        NovoMeio(QStringLiteral("05"), QStringLiteral("CREDIARIO"), QStringLiteral("05"), 0);
    }
    // An empty note 7 with its payment; the lines are each test's.
    void NotaVazia() {
        Executar(QStringLiteral("delete from notas_pgtos"));
        Executar(QStringLiteral("delete from notas_items"));
        Executar(QStringLiteral("delete from notas"));
        NovaNota({{QStringLiteral("tipo_nota_id"), 7}});
        NovoPgto(1, QStringLiteral("05"), 100);
    }
};

// Random lines of every kind the item's total adds: ST with FCP-ST (10, 70),
// a reduced base (20), IPI, freight, insurance, expenses and discounts, at
// random centavos. Each document follows the reform's schema package, each
// item's vItem is the rule's sum of the item's own fields as the document
// shows them (the line's PIS and COFINS left out), and vNFTot is their sum.
// The items' totals used to add the line's PIS and COFINS and leave the ST
// and the FCP-ST out.
TEST_F(TEmissaoNFeReformaTest, TheItemsTotalFollowsTheRuleOnRandomLines) {
    std::mt19937 gerador(20261213);
    const auto centavos = [&](int Ate) { return std::uniform_int_distribution<int>(0, Ate)(gerador) / 100.0; };
    const char* const situacoes[] = {"000", "010", "020", "070"};
    for (int nota = 0; nota < 25; ++nota) {
        SCOPED_TRACE(nota);
        NotaVazia();
        const int linhas = std::uniform_int_distribution<int>(1, 4)(gerador);
        for (int l = 1; l <= linhas; ++l) {
            const QString cst = QLatin1String(situacoes[std::uniform_int_distribution<int>(0, 3)(gerador)]);
            const bool st = cst == QLatin1String("010") || cst == QLatin1String("070");
            const double subtotal = 1 + centavos(500000), desconto = centavos(int(subtotal * 10));
            const double liquido = subtotal - desconto;
            const double ipi = centavos(5000), icms = centavos(9000);
            NovoItem(l, {{QStringLiteral("cst"), cst},
                         {QStringLiteral("nqtde"), 1},
                         {QStringLiteral("npreco"), subtotal},
                         {QStringLiteral("nsubtotal"), subtotal},
                         {QStringLiteral("nvalordesc"), desconto},
                         {QStringLiteral("nvalorliquido"), liquido},
                         {QStringLiteral("vr_frete"), centavos(3000)},
                         {QStringLiteral("vr_seguro"), centavos(2000)},
                         {QStringLiteral("vr_despesas"), centavos(1500)},
                         {QStringLiteral("nfator_red"), cst == QLatin1String("000") ? 1 : 0.6},
                         {QStringLiteral("vr_base_icms"), liquido},
                         {QStringLiteral("vr_icms"), icms},
                         {QStringLiteral("cst_ipi"), QStringLiteral("50")},
                         {QStringLiteral("vr_base_ipi"), liquido},
                         {QStringLiteral("npercipi"), 5},
                         {QStringLiteral("nvaloripi"), ipi},
                         {QStringLiteral("mva"), st ? 40 : 0},
                         {QStringLiteral("vr_base_icms_st"), st ? liquido * 1.4 : 0},
                         {QStringLiteral("perc_icms_st"), st ? 18 : 0},
                         {QStringLiteral("vr_icms_st"), st ? centavos(8000) : 0},
                         {QStringLiteral("vr_base_fcp_st"), st ? liquido * 1.4 : 0},
                         {QStringLiteral("perc_fcp_st"), st ? 2 : 0},
                         {QStringLiteral("vr_fcp_st"), st ? centavos(900) : 0},
                         {QStringLiteral("vr_pis"), centavos(900)},
                         {QStringLiteral("vr_cofins"), centavos(4000)},
                         {QStringLiteral("cst_ibs_cbs"), QStringLiteral("000")},
                         {QStringLiteral("class_trib_ibs_cbs"), QStringLiteral("000001")},
                         {QStringLiteral("vr_base_ibs_cbs"), liquido},
                         {QStringLiteral("perc_ibs_uf"), 0.1},
                         {QStringLiteral("vr_ibs_uf"), centavos(500)},
                         {QStringLiteral("perc_cbs"), 0.9},
                         {QStringLiteral("vr_cbs"), centavos(4500)}});
        }
        auto e = Emitir();
        const QString xml = DocumentoComAssinaturaFicticia(e->NFe);
        EXPECT_TRUE(SegueEsquemaDe(xml, QStringLiteral("PL_010_V1.30/nfe_v4.00.xsd")));
        const TItensLidos lidos = LerItens(xml);
        ASSERT_EQ(int(lidos.Itens.size()), linhas);
        qint64 soma = 0;
        for (const auto& d : lidos.Itens) {
            ASSERT_TRUE(d.contains(QStringLiteral("det/vItem")));
            EXPECT_EQ(d.value(QStringLiteral("det/vItem")), VItemPelaRegra(d));
            soma += d.value(QStringLiteral("det/vItem"));
        }
        EXPECT_EQ(lidos.vNFTot, soma);
    }
}

// From 2026 a normal-regime note carries the IBS/CBS group on every item:
// a line its note type left without the codes stops the note, naming the
// type and the field, before it is signed.
TEST_F(TEmissaoNFeReformaTest, ALineWithoutItsCodesStopsTheNote) {
    const struct {
        const char* Nome;
        const char* CST;
        const char* Classificacao;
        const char* Falta;
    } casos[] = {
        {"no CST", "", "000001", "Falta CST do IBS/CBS no item 1"},
        {"no cClassTrib", "000", "", "Falta cClassTrib no item 1"},
        {"neither", "", "", "Falta CST do IBS/CBS e cClassTrib no item 1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        NotaVazia();
        NovoItem(1, {{QStringLiteral("cst_ibs_cbs"), QLatin1String(c.CST)},
                     {QStringLiteral("class_trib_ibs_cbs"), QLatin1String(c.Classificacao)}});
        try {
            Emitir();
            ADD_FAILURE() << "emitida";
        } catch (const uAppCore::EValidationError& E) {
            EXPECT_TRUE(E.Message().contains(QLatin1String(c.Falta))) << E.Message().toStdString();
            EXPECT_TRUE(E.Message().contains(QStringLiteral("tipo de nota 7 - VENDA BALCAO")))
                << E.Message().toStdString();
        }
    }
    // A Simples Nacional issuer owes the groups from 2027 only (ICMS exempt:
    // a situation both regimes know).
    Executar(QStringLiteral("update cademp set crt = '1' where acodemp = '1'"));
    NotaVazia();
    NovoItem(1, {{QStringLiteral("cst"), QStringLiteral("041")}});
    EXPECT_NO_THROW(Emitir());
}

// In production no station setting leaves the groups out of a normal-regime
// 2026 note; in homologation the setting still rules, for trials.
TEST_F(TEmissaoNFeReformaTest, InProductionTheGroupsGoWhateverTheSetting) {
    Parametro(QStringLiteral("app_config = 'fiscal.enviar_tags_reforma_tributaria=False'"));
    for (int ambiente : {1, 2}) {
        SCOPED_TRACE(ambiente);
        Parametro(QStringLiteral("ambiente = :a"), {{QStringLiteral("a"), ambiente}});
        NotaVazia();
        NovoItem(1, {{QStringLiteral("cst_ibs_cbs"), QStringLiteral("000")},
                     {QStringLiteral("class_trib_ibs_cbs"), QStringLiteral("000001")}});
        auto e = Emitir();
        EXPECT_EQ(e->NFe.det[0].imposto.IBSCBS.CST, ambiente == 1 ? TCSTIBSCBS::c000 : TCSTIBSCBS::Nenhum);
    }
}

// A shop that is not an industry passes its supplier's IPI on as an expense
// (vOutro): the item's total holds it once, and the note's vIPI (zero for
// such an issuer) is the sum of the items' vIPI. The taxed IPI group the line
// also carried counted it twice and drew rejection 538.
TEST_F(TEmissaoNFeReformaTest, ANonIndustryIssuerCountsTheIPIOnce) {
    Executar(QStringLiteral("update cademp set equiparada_industria = 'F' where acodemp = '1'"));
    NotaVazia();
    NovoItem(1, {{QStringLiteral("vr_despesas"), 2},
                 {QStringLiteral("cst_ipi"), QStringLiteral("50")},
                 {QStringLiteral("vr_base_ipi"), 100},
                 {QStringLiteral("npercipi"), 5},
                 {QStringLiteral("nvaloripi"), 5}});
    NovoItem(2, {{QStringLiteral("cst_ipi"), QStringLiteral("53")}});
    auto e = Emitir();
    const QString xml = DocumentoComAssinaturaFicticia(e->NFe);
    EXPECT_TRUE(SegueEsquemaDe(xml, QStringLiteral("PL_010_V1.30/nfe_v4.00.xsd")));
    const TItensLidos lidos = LerItens(xml);
    ASSERT_EQ(int(lidos.Itens.size()), 2);
    // 100,00 of goods + 2,00 of expenses + 5,00 of IPI, each once.
    EXPECT_EQ(lidos.Itens[0].value(QStringLiteral("det/vItem")), 10700);
    EXPECT_EQ(lidos.Itens[0].value(QStringLiteral("prod/vOutro")), 700);
    EXPECT_EQ(lidos.Itens[1].value(QStringLiteral("det/vItem")), 10000);
    qint64 ipiDosItens = 0;
    for (const auto& d : lidos.Itens) ipiDosItens += d.value(QStringLiteral("IPITrib/vIPI"));
    const QRegularExpression vIPI(QStringLiteral("<ICMSTot>.*<vIPI>([0-9.]+)</vIPI>"));
    const QRegularExpressionMatch total = vIPI.match(xml);
    ASSERT_TRUE(total.hasMatch());
    EXPECT_EQ(tst_uEmissaoNFeReforma_impl::Centavos(total.captured(1)), ipiDosItens);
    EXPECT_EQ(ipiDosItens, 0);
}

// Every regime on both sides of the dates the law fixes, in both
// environments, with the station setting on and off, a note of two lines
// whose second has or lacks its IBS/CBS codes. The group is owed from 2026
// by a normal-regime issuer (CRT 3) and from 2027 by the Simples Nacional and
// the MEI (CRT 1, 2, 4), LC 214/2025, art. 348. In production a note that
// owes it carries it whatever the setting and no other does; homologation
// follows the setting, a normal-regime issuer's also before 2026 (trials).
// Each note is either stopped before it is signed, naming item 2 and the
// codes it lacks, or follows the official schema with the group on each item
// exactly when it carries it; the Simples Nacional and the MEI show the
// CSOSN (ICMSSN102), the others the CST (ICMS00).
TEST_F(TEmissaoNFeReformaTest, EveryRegimeYearEnvironmentAndSettingCarriesTheGroupExactlyWhenOwed) {
    const QRegularExpression icmssn(QStringLiteral("<ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102>"));
    for (const char* crt : {"1", "2", "3", "4"})
        for (int ano : {2025, 2026, 2027})
            for (int ambiente : {1, 2})
                for (bool ligada : {true, false})
                    for (bool codigos : {true, false}) {
                        const QString caso = QStringLiteral("CRT %1, %2, %3, setting %4, line 2 %5")
                                                 .arg(QLatin1String(crt))
                                                 .arg(ano)
                                                 .arg(ambiente == 1 ? QStringLiteral("production")
                                                                    : QStringLiteral("homologation"))
                                                 .arg(ligada ? QStringLiteral("on") : QStringLiteral("off"))
                                                 .arg(codigos ? QStringLiteral("with codes")
                                                              : QStringLiteral("without codes"));
                        SCOPED_TRACE(caso.toStdString());
                        const bool normal = QLatin1String(crt) == QLatin1String("3");
                        const bool devido = ano >= (normal ? 2026 : 2027);
                        const bool leva = ambiente == 1 ? devido : ligada && (devido || normal);
                        Executar(QStringLiteral("update cademp set crt = :c where acodemp = '1'"),
                                 {{QStringLiteral("c"), QLatin1String(crt)}});
                        Parametro(QStringLiteral("ambiente = :a, app_config = :s"),
                                  {{QStringLiteral("a"), ambiente},
                                   {QStringLiteral("s"), ligada ? QStringLiteral("fiscal.enviar_tags_reforma_tributaria=True")
                                                                : QStringLiteral("fiscal.enviar_tags_reforma_tributaria=False")}});
                        Executar(QStringLiteral("delete from notas_pgtos"));
                        Executar(QStringLiteral("delete from notas_items"));
                        Executar(QStringLiteral("delete from notas"));
                        NovaNota({{QStringLiteral("tipo_nota_id"), 7},
                                  {QStringLiteral("dvenda"), QDateTime(QDate(ano, 1, 4), QTime(10, 30))}});
                        NovoPgto(1, QStringLiteral("05"), 200);
                        const QVariantMap reforma{{QStringLiteral("vr_base_ibs_cbs"), 100},
                                                  {QStringLiteral("perc_ibs_uf"), 0.1},
                                                  {QStringLiteral("vr_ibs_uf"), 0.1},
                                                  {QStringLiteral("perc_cbs"), 0.9},
                                                  {QStringLiteral("vr_cbs"), 0.9}};
                        NovoItem(1, reforma);
                        QVariantMap segunda = reforma;
                        if (!codigos) {
                            segunda.insert(QStringLiteral("cst_ibs_cbs"), QString());
                            segunda.insert(QStringLiteral("class_trib_ibs_cbs"), QString());
                        }
                        NovoItem(2, segunda);
                        if (leva && !codigos) {
                            try {
                                Emitir();
                                ADD_FAILURE() << "emitida";
                            } catch (const uAppCore::EValidationError& E) {
                                EXPECT_TRUE(E.Message().contains(
                                    QStringLiteral("Falta CST do IBS/CBS e cClassTrib no item 2 (produto 0001)")))
                                    << E.Message().toStdString();
                                EXPECT_TRUE(E.Message().contains(QStringLiteral("tipo de nota 7 - VENDA BALCAO")))
                                    << E.Message().toStdString();
                            }
                            continue;
                        }
                        auto e = Emitir();
                        const QString xml = DocumentoComAssinaturaFicticia(e->NFe);
                        EXPECT_TRUE(SegueEsquemaDe(xml, QStringLiteral("PL_010_V1.30/nfe_v4.00.xsd")));
                        EXPECT_EQ(xml.count(QStringLiteral("<IBSCBS>")), leva ? 2 : 0);
                        EXPECT_EQ(xml.contains(QStringLiteral("<IBSCBSTot>")), leva);
                        EXPECT_TRUE(xml.contains(QStringLiteral("<CRT>%1</CRT>").arg(QLatin1String(crt))));
                        const bool csosn = QLatin1String(crt) == QLatin1String("1") ||
                                           QLatin1String(crt) == QLatin1String("4");
                        EXPECT_EQ(int(xml.count(icmssn)), csosn ? 2 : 0);
                        EXPECT_EQ(xml.count(QStringLiteral("<ICMS00>")), csosn ? 0 : 2);
                    }
}
