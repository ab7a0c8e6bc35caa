/*
 * Builds the per-item XML groups for IPI, II, PIS, COFINS, their ST forms, ISSQN, ICMSUFDest,
 * impostoDevol, obsItem and gCred. Each generator reads one item plus the document's version or
 * model and the writer's FormatoPercentual, then appends fields in output order. Several hand back
 * a null element when there is nothing to write, and the caller has to expect that. PIS and COFINS
 * pass through one helper class driven by name tables, while the other groups spell out their
 * fields directly. Doubtful content is registered as an alert and building carries on. The model
 * is only read, except that GerarIPI may fill in an empty cEnq.
 */
#include "KitNFe.XmlWriter.Comum.h"
#include "KitNFe.XmlWriter.h"

#include "KitDFeUtil.h"
#include "KitNFe.Classes.h"

#include <Currency.h>
#include <SysUtils.h>

namespace KitNFe_XmlWriter_Tributos_impl {

using namespace KitNFe_XmlWriter_Comum;

// Amounts go to the writer as they are, without a QVariant.
const Currency& Valor(const Currency& Quantia) { return Quantia; }

// Percentages are 1-7 with four places from layout 3.10 on, 1-5 with two before.
int TamanhoPercentual(TKitTipoCampo Formato) { return Formato == tcDecimal2 ? 5 : 7; }

// Decides between the IPITrib group (true) and IPINT (false). GerarIPI also uses it to drop the
// whole group when the options do not ask for untaxed IPI.
bool IPITributado(TCSTIPI CST) {
    return CST == TCSTIPI::c00 || CST == TCSTIPI::c49 || CST == TCSTIPI::c50 || CST == TCSTIPI::c99;
}

// PIS and COFINS (and their ST groups) share one scheme; only tag names, IDs
// and descriptions differ. The names are literals in tables built at compile
// time: every item writes four of these groups.
struct TNomesContribuicao {
    // These are views that own nothing, so they must point at text that outlives the table, as
    // literals do. They become QString only when an alert is registered.
    QStringView Grupo;
    QStringView IDvBC, DescvBC;
    QStringView TagAliquota, IDAliquota, DescAliquota;
    QStringView TagValor, IDValor, DescValor;
    // The quantity form needs only IDs and descriptions here. Its tags qBCProd and vAliqProd, like
    // vBC in the rate form, are the same in all four groups and are written out in TContribuicao.
    QStringView IDqBCProd, DescqBCProd, IDvAliqProd, DescvAliqProd;
    QStringView IDAlerta, DescAlerta, MsgAlerta;
};

// The callers fill this by position and all five fields are Currency, so a swapped pair would
// still compile and put amounts under the wrong tags. The order is base, rate, tax value,
// quantity, value per unit.
struct TValoresContribuicao {
    Currency vBC, Aliquota, Valor, qBCProd, vAliqProd;
};

// The CST subgroups of PIS and COFINS.
struct TSubgruposContribuicao {
    // One IDCST serves all four subgroups, because the CST field keeps its ID whichever subgroup
    // is chosen. The ST groups have neither subgroups nor a CST field, so GerarST does not take
    // this table.
    QStringView Aliq, Qtde, NT, Outr, IDCST;
};

// The closing indicator of PISST and COFINSST; Texto is empty when unset.
struct TIndicadorSoma {
    QStringView TAG, ID, Descricao;
    // An owned QString, unlike the views above, because the text is produced for each item at run
    // time instead of being a literal.
    QString Texto;
};

// Shared by the PIS and PISST tables. It has to stay constexpr because those tables are themselves
// constant expressions.
constexpr QStringView MsgAlertaPIS =
    u"As TAG <vBC> e <pPIS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>";
constexpr QStringView MsgAlertaCOFINS =
    u"As TAG <vBC> e <pCOFINS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>";

// The number of a CST code: two digits read in place (every PIS and COFINS
// group asks), anything else as QString::toInt reads it.
int NumeroCST(const QString& CST) {
    // Accepts ASCII digits only, since the arithmetic below subtracts '0' and would go wrong with
    // digits of other scripts.
    const auto digito = [](QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; };
    // The size test comes first and guards the two index reads. "49" gives 4 * 10 + 9 = 49 and
    // "07" gives 7.
    if (CST.size() == 2 && digito(CST[0]) && digito(CST[1]))
        return (CST[0].unicode() - '0') * 10 + (CST[1].unicode() - '0');
    // QString::toInt yields 0 for text it cannot read, an empty one included. In Gerar a 0 matches
    // none of the numbered cases and lands in the Outr subgroup.
    return CST.toInt();
}

QString DescCST() { return QStringLiteral("Código da situação tributária "); }

// Writes one contribution group from a name table and a set of values. Gerar serves PIS and
// COFINS, choosing a subgroup by CST; GerarST serves the ST groups, choosing by which amounts are
// filled. Both share the same two field sequences, by rate (vBC and percentage) and by quantity
// (qBCProd and vAliqProd), each closed by the tax value.
class TContribuicao {
public:
    // Only references are kept, so the name table and the values must outlive the object. The
    // callers use it as a temporary inside a single return statement, with both still in scope.
    TContribuicao(TNFeXmlWriter& Writer, const TNomesContribuicao& Nomes, const TValoresContribuicao& Valores)
        : W(Writer), N(Nomes), V(Valores) {}

    // Returns the group with exactly one subgroup inside, or a null element if the group is left
    // out. The CST is always the first field of the subgroup.
    TKitXmlElement Gerar(int Modelo, const QString& CST, const TSubgruposContribuicao& S) const {
        const int cst = NumeroCST(CST);
        // Tests for exact zero, so a negative amount counts as filled. GerarST differs here: it
        // treats negatives like zero.
        const bool zerado = V.vBC == 0 && V.Aliquota == 0 && V.Valor == 0 && V.qBCProd == 0 && V.vAliqProd == 0;
        const bool naoTributado = cst >= 4 && cst <= 9;
        // Model 55 always gets the group. Other models lose it when every amount is zero, unless
        // the CST is 04 to 09, 49 or 99. With model 65 and zero amounts, CST 01 gives a null
        // element while CST 07 still writes its NT subgroup.
        if (Modelo != 55 && zerado && !naoTributado && cst != 49 && cst != 99) return {};

        TKitXmlElement e = W.CriarElemento(N.Grupo);
        TKitXmlElement g;
        if (cst == 1 || cst == 2) {
            g = W.CriarElemento(S.Aliq);
            CampoCST(g, S.IDCST, CST);
            FormaAliquota(g);
        } else if (cst == 3) {
            g = W.CriarElemento(S.Qtde);
            CampoCST(g, S.IDCST, CST);
            FormaQuantidade(g);
        } else if (naoTributado) {
            g = W.CriarElemento(S.NT);
            CampoCST(g, S.IDCST, CST);
        } else {
            // Takes every CST outside 1 to 9, for example 49 or 99, and also text that read as 0.
            // This is the one branch where the amounts, not the CST, pick the form, so it is the
            // one that checks for both forms being filled.
            g = W.CriarElemento(S.Outr);
            AlertarFormas(S.Outr);
            CampoCST(g, S.IDCST, CST);
            // Quantity wins if both forms are filled. With all amounts zero the rate form is
            // written, so CST 99 without values still gives vBC, the percentage and the tax value.
            if (SomaQuantidade() > 0)
                FormaQuantidade(g);
            else
                FormaAliquota(g);
        }
        e.AppendChild(g);
        return e;
    }

    // There is no CST to go by, so the filled amounts choose the form and the fields sit directly
    // in the group, without a subgroup. The version matters only for the closing indicator.
    TKitXmlElement GerarST(double Versao, const TIndicadorSoma& I) const {
        if (V.vBC <= 0 && V.Aliquota <= 0 && V.qBCProd <= 0 && V.vAliqProd <= 0 && V.Valor <= 0) return {};
        AlertarFormas(N.Grupo);
        // Both start out null and stay so unless their form is filled; the return below relies on
        // that to tell which one exists.
        TKitXmlElement aliquota, quantidade;
        if (SomaAliquota() > 0) {
            aliquota = W.CriarElemento(N.Grupo);
            FormaAliquota(aliquota);
            Indicador(aliquota, Versao, I);
        }
        if (SomaQuantidade() > 0) {
            quantidade = W.CriarElemento(N.Grupo);
            FormaQuantidade(quantidade);
            Indicador(quantidade, Versao, I);
        }
        // If both forms were built the quantity one is returned and the rate one is dropped, the
        // same precedence as in Gerar. AlertarFormas has already registered the conflict by then.
        return quantidade.IsNull() ? aliquota : quantidade;
    }

private:
    // The two sums only answer whether a form is filled and are never written. Either part is
    // enough: a base of 100 with a rate of 0 gives 100, which is above zero.
    Currency SomaAliquota() const { return V.vBC + V.Aliquota; }
    Currency SomaQuantidade() const { return V.qBCProd + V.vAliqProd; }

    // TAG names the element the alert is about: the Outr subgroup when called from Gerar, the
    // group itself when called from GerarST. It only registers the conflict; the callers go on and
    // write one form.
    void AlertarFormas(QStringView TAG) const {
        if (SomaAliquota() > 0 && SomaQuantidade() > 0)
            W.RegistrarAlerta(N.IDAlerta.toString(), TAG.toString(), N.MsgAlerta.toString(), N.DescAlerta.toString());
    }

    // The element arrives by value, here and in the methods below, yet the caller sees the
    // appended child. The code depends on copies of TKitXmlElement referring to the same node.
    void CampoCST(TKitXmlElement g, QStringView IDCST, const QString& CST) const {
        g.AppendChild(W.AdicionarCampo(tcTexto, IDCST, QStringLiteral("CST"), 2, 2, 1, CST, DescCST()));
    }

    // Order of output is base, percentage, tax value. Format and maximum size of the percentage
    // both come from the writer's FormatoPercentual, so they have to change together.
    void FormaAliquota(TKitXmlElement g) const {
        g.AppendChild(W.AdicionarCampo(tcDecimal2, N.IDvBC, QStringLiteral("vBC"), 1, 15, 1, Valor(V.vBC), N.DescvBC));
        g.AppendChild(W.AdicionarCampo(W.FormatoPercentual, N.IDAliquota, N.TagAliquota, 1,
                                       TamanhoPercentual(W.FormatoPercentual), 1, Valor(V.Aliquota), N.DescAliquota));
        ValorDoTributo(g);
    }

    // Order of output is quantity, value per unit, tax value. Both leading fields have four
    // decimal places, whatever FormatoPercentual says.
    void FormaQuantidade(TKitXmlElement g) const {
        g.AppendChild(W.AdicionarCampo(tcDecimal4, N.IDqBCProd, QStringLiteral("qBCProd"), 1, 16, 1, Valor(V.qBCProd),
                                       N.DescqBCProd));
        g.AppendChild(W.AdicionarCampo(tcDecimal4, N.IDvAliqProd, QStringLiteral("vAliqProd"), 1, 15, 1,
                                       Valor(V.vAliqProd), N.DescvAliqProd));
        ValorDoTributo(g);
    }

    // Closes both forms with the same tag and ID, so the tax value looks the same whichever form
    // was chosen.
    void ValorDoTributo(TKitXmlElement g) const {
        g.AppendChild(W.AdicionarCampo(tcDecimal2, N.IDValor, N.TagValor, 1, 15, 1, Valor(V.Valor), N.DescValor));
    }

    // Has to be called after the form's fields, since the indicator is the last child of the ST
    // group. Layouts before 4.00 do not get it, nor do items with an empty text.
    void Indicador(TKitXmlElement g, double Versao, const TIndicadorSoma& I) const {
        if (DesdeVersao(Versao, 4.00) && !I.Texto.isEmpty())
            g.AppendChild(W.AdicionarCampo(tcTexto, I.ID, I.TAG, 1, 1, 1, I.Texto, I.Descricao));
    }

    // References to objects owned by the caller; W also receives the alerts and creates the
    // elements.
    TNFeXmlWriter& W;
    const TNomesContribuicao& N;
    const TValoresContribuicao& V;
};

// The number the service-list check takes: from 3.10 "14.01" gives 1401;
// before it the code is the number itself. Not numeric: 0.
int CodigoListaServicos(const QString& cListServ, double Versao) {
    // Skips the character at index 2, so the code must have two digits, a separator and two
    // digits. "01.05" becomes "0105" and then 105, whereas "1401" without the dot would become
    // "141".
    const QString codigo = DesdeVersao(Versao, 3.10) ? cListServ.mid(0, 2) + cListServ.mid(3, 2) : cListServ;
    return StrToIntDef(codigo, 0);
}

// obsCont and obsFisco differ only in tag and IDs.
TKitXmlElement ObservacaoItem(TNFeXmlWriter& W, const QString& TAG, const QString& IDxCampo, const QString& IDxTexto,
                              const TobsItem& Obs) {
    // The element is always built and returned, even if xCampo is empty or too long; those cases
    // only add an alert. Whether the observation is wanted at all is decided in GerarObsItem.
    TKitXmlElement e = W.CriarElemento(TAG);
    // The attribute keeps the model's text: the base would trim it.
    e.SetAttribute(QStringLiteral("xCampo"), Obs.xCampo);
    const QString descCampo = QStringLiteral("Identificação do Campo");
    // Trimmed for the length checks only. A name of 20 characters with spaces around it raises no
    // alert, and one made only of spaces counts as empty, though the attribute keeps the spaces in
    // both cases.
    const QString xCampo = Obs.xCampo.trimmed();
    if (xCampo.size() > 20)
        W.RegistrarAlerta(IDxCampo, QStringLiteral("xCampo"), QStringLiteral("Tamanho maior que o máximo permitido"),
                          descCampo);
    else if (xCampo.isEmpty())
        W.RegistrarAlerta(IDxCampo, QStringLiteral("xCampo"), QStringLiteral("Nenhum valor informado"), descCampo);
    e.AppendChild(W.AdicionarCampo(tcTexto, IDxTexto, QStringLiteral("xTexto"), 1, 60, 1, Obs.xTexto,
                                   QStringLiteral("Conteúdo do Campo")));
    return e;
}

}  // namespace KitNFe_XmlWriter_Tributos_impl

// Returns a null element for models other than 55, for an untaxed CST when the options leave
// untaxed IPI out, and for an item whose IPI was never filled. Otherwise the common fields come
// first, followed by either IPINT or IPITrib.
TKitXmlElement TNFeXmlWriter::GerarIPI(const TDetCollectionItem& Item) {
    namespace impl = KitNFe_XmlWriter_Tributos_impl;
    using impl::Valor;
    const TIPI& ipi = Item.imposto.IPI;
    const double versao = FNFe.infNFe.versao;
    if (FNFe.ide.mod != 55) return {};
    const bool tributado = impl::IPITributado(ipi.CST);
    if (!Opcoes().GerarIPINaoTributado && !tributado) return {};
    // An item with no cEnq, CST 00 and zero amounts is taken as having no IPI. The CST alone
    // decides nothing: the same empty amounts with CST 50 still write the group.
    if (ipi.cEnq.isEmpty() && ipi.CST == TCSTIPI::c00 && ipi.vBC == 0 && ipi.qUnid == 0 && ipi.vUnid == 0 &&
        ipi.pIPI == 0 && ipi.vIPI == 0)
        return {};

    TKitXmlElement e = CriarElemento(QStringLiteral("IPI"));
    if (!impl::DesdeVersao(versao, 4.00))
        e.AppendChild(AdicionarCampo(tcTexto, QStringLiteral("O02"), QStringLiteral("clEnq"), 1, 5, 0, ipi.clEnq,
                                     QStringLiteral("Classe de enquadramento do IPI para Cigarros e Bebidas")));
    e.AppendChild(AdicionarCampo(tcTexto, QStringLiteral("O03"), QStringLiteral("CNPJProd"), 14, 14, 0, ipi.CNPJProd,
                                 QStringLiteral("CNPJ do produtor da mercadoria, quando diferente do emitente")));
    e.AppendChild(AdicionarCampo(tcTexto, QStringLiteral("O04"), QStringLiteral("cSelo"), 1, 60, 0, ipi.cSelo,
                                 QStringLiteral("Código do selo")));
    e.AppendChild(AdicionarCampo(tcInteiro, QStringLiteral("O05"), QStringLiteral("qSelo"), 1, 12, 0, ipi.qSelo,
                                 QStringLiteral("Quantidade de selo de controle")));
    // Works on a copy because Item is const. The default has to be set before the field is
    // written.
    QString cEnq = ipi.cEnq;
    if (cEnq.isEmpty()) {
        cEnq = QStringLiteral("999");
        // Stores the default in the document too, so the model agrees with the XML. The lookup may
        // find no matching item, hence the pointer test; the XML gets 999 either way.
        if (TDetCollectionItem* doModelo = impl::ItemDoModelo(FNFe, Item)) doModelo->imposto.IPI.cEnq = cEnq;
    }
    e.AppendChild(AdicionarCampo(tcTexto, QStringLiteral("O06"), QStringLiteral("cEnq"), 3, 3, 1, cEnq,
                                 QStringLiteral("Código de Enquadramento Legal do IPI")));

    // Shared by IPINT and IPITrib, and called before any other field so that CST is the first
    // child of both.
    const auto cst = [&](TKitXmlElement g) {
        g.AppendChild(AdicionarCampo(tcTexto, QStringLiteral("O09"), QStringLiteral("CST"), 2, 2, 1,
                                     CSTIPIToStr(ipi.CST), impl::DescCST()));
    };
    // IPINT holds nothing but the CST, so the amounts are not looked at on this path.
    if (!tributado) {
        TKitXmlElement nt = CriarElemento(QStringLiteral("IPINT"));
        cst(nt);
        e.AppendChild(nt);
        return e;
    }

    // Either part filled selects the quantity form: qUnid 10 with vUnid 0 gives 10 and writes
    // qUnid and vUnid in place of vBC and pIPI. If the rate form is filled as well, an alert is
    // registered and quantity still wins.
    const bool porQuantidade = ipi.qUnid + ipi.vUnid > 0;
    if (ipi.vBC + ipi.pIPI > 0 && porQuantidade)
        RegistrarAlerta(QStringLiteral("O07"), QStringLiteral("IPITrib"),
                        QStringLiteral("As TAG <vBC> e <pIPI> não podem ser informadas em conjunto com as TAG "
                                       "<qUnid> e <vUnid>"),
                        QStringLiteral("IPI Tributável"));
    TKitXmlElement trib = CriarElemento(QStringLiteral("IPITrib"));
    cst(trib);
    if (porQuantidade) {
        trib.AppendChild(AdicionarCampo(tcDecimal4, QStringLiteral("O11"), QStringLiteral("qUnid"), 1, 16, 1,
                                        Valor(ipi.qUnid),
                                        QStringLiteral("Quantidade total na unidade padrão para tributação (somente "
                                                       "para os produtos tributados por unidade)")));
        trib.AppendChild(AdicionarCampo(tcDecimal4, QStringLiteral("O12"), QStringLiteral("vUnid"), 1, 15, 1,
                                        Valor(ipi.vUnid), QStringLiteral("Valor por Unidade Tributável")));
    } else {
        trib.AppendChild(AdicionarCampo(tcDecimal2, QStringLiteral("O10"), QStringLiteral("vBC"), 1, 15, 1,
                                        Valor(ipi.vBC), QStringLiteral("Valor da BC do ICMS")));
        trib.AppendChild(AdicionarCampo(FormatoPercentual, QStringLiteral("O13"), QStringLiteral("pIPI"), 1,
                                        impl::TamanhoPercentual(FormatoPercentual), 1, Valor(ipi.pIPI),
                                        QStringLiteral("Alíquota do IPI")));
    }
    // Written after either form, so vIPI always closes IPITrib.
    trib.AppendChild(AdicionarCampo(tcDecimal2, QStringLiteral("O14"), QStringLiteral("vIPI"), 1, 15, 1,
                                    Valor(ipi.vIPI),
                                    QStringLiteral("Valor do Imposto sobre Produtos Industrializados")));
    e.AppendChild(trib);
    return e;
}

// Import tax. The four fields are written together, zeros included, once the group is needed at
// all.
TKitXmlElement TNFeXmlWriter::GerarII(const TDetCollectionItem& Item) {
    using KitNFe_XmlWriter_Tributos_impl::Valor;
    const TII& ii = Item.imposto.II;
    // A CFOP starting with 3, such as 3102, marks goods entering from abroad and forces the group
    // even with all amounts at zero. For other CFOPs at least one amount must be positive.
    if (ii.vBC <= 0 && ii.vDespAdu <= 0 && ii.vII <= 0 && ii.vIOF <= 0 && !Item.prod.CFOP.startsWith(u'3')) return {};
    TKitXmlElement e = CriarElemento(QStringLiteral("II"));
    e.AppendChild(AdicionarCampo(tcDecimal2, QStringLiteral("P02"), QStringLiteral("vBC"), 1, 15, 1, Valor(ii.vBC),
                                 QStringLiteral("Valor da BC do ICMS")));
    e.AppendChild(AdicionarCampo(tcDecimal2, QStringLiteral("P03"), QStringLiteral("vDespAdu"), 1, 15, 1,
                                 Valor(ii.vDespAdu), QStringLiteral("Valor das despesas aduaneiras")));
    e.AppendChild(AdicionarCampo(tcDecimal2, QStringLiteral("P04"), QStringLiteral("vII"), 1, 15, 1, Valor(ii.vII),
                                 QStringLiteral("Valor do Imposto de Importação")));
    e.AppendChild(AdicionarCampo(tcDecimal2, QStringLiteral("P04"), QStringLiteral("vIOF"), 1, 15, 1, Valor(ii.vIOF),
                                 QStringLiteral("Valor do Imposto sobre operações Financeiras")));
    return e;
}

// Supplies the PIS names and amounts and leaves the choice of subgroup to TContribuicao::Gerar,
// which needs the document model to decide whether an empty group may be left out.
TKitXmlElement TNFeXmlWriter::GerarPIS(const TDetCollectionItem& Item) {
    namespace impl = KitNFe_XmlWriter_Tributos_impl;
    const TPIS& pis = Item.imposto.PIS;
    // Built at compile time and shared by all calls. The designated initializers must follow the
    // declaration order of the struct, so a new field goes in the same place in both.
    static constexpr impl::TNomesContribuicao nomes{
        .Grupo = u"PIS",
        .IDvBC = u"Q07",
        .DescvBC = u"Valor da BC do ICMS",
        .TagAliquota = u"pPIS",
        .IDAliquota = u"Q08",
        .DescAliquota = u"Alíquota do PIS (em percentual)",
        .TagValor = u"vPIS",
        .IDValor = u"Q09",
        .DescValor = u"Valor do PIS",
        .IDqBCProd = u"Q10",
        .DescqBCProd = u"BC da CIDE",
        .IDvAliqProd = u"Q11",
        .DescvAliqProd = u"Valor da alíquota (em reais)",
        .IDAlerta = u"Q05",
        .DescAlerta = u"Grupo PIS outras operações",
        .MsgAlerta = impl::MsgAlertaPIS,
    };
    static constexpr impl::TSubgruposContribuicao subgrupos{
        .Aliq = u"PISAliq",
        .Qtde = u"PISQtde",
        .NT = u"PISNT",
        .Outr = u"PISOutr",
        .IDCST = u"Q06",
    };
    // Filled by position: the tax value vPIS comes third, after the rate and before the quantity
    // pair.
    const impl::TValoresContribuicao valores{pis.vBC, pis.pPIS, pis.vPIS, pis.qBCProd, pis.vAliqProd};
    return impl::TContribuicao(*this, nomes, valores).Gerar(FNFe.ide.mod, CSTPISToStr(pis.CST), subgrupos);
}

// Goes through GerarST, so there is no CST and the layout version is passed instead of the model.
// The result is null when no amount is positive.
TKitXmlElement TNFeXmlWriter::GerarPISST(const TDetCollectionItem& Item) {
    namespace impl = KitNFe_XmlWriter_Tributos_impl;
    const TPISST& st = Item.imposto.PISST;
    static constexpr impl::TNomesContribuicao nomes{
        .Grupo = u"PISST",
        .IDvBC = u"R02",
        .DescvBC = u"Valor da BC do ICMS",
        .TagAliquota = u"pPIS",
        .IDAliquota = u"R03",
        .DescAliquota = u"Alíquota do PIS (em percentual)",
        .TagValor = u"vPIS",
        .IDValor = u"R06",
        .DescValor = u"Valor do PIS",
        .IDqBCProd = u"R04",
        .DescqBCProd = u"BC da CIDE",
        .IDvAliqProd = u"R05",
        .DescvAliqProd = u"Valor da alíquota (em reais)",
        .IDAlerta = u"R01",
        .DescAlerta = u"Grupo PIS outras operações",
        .MsgAlerta = impl::MsgAlertaPIS,
    };
    // Cannot be static like the name table: Texto comes from this item, and a static would keep
    // the text of the first item written.
    const impl::TIndicadorSoma indicador{
        .TAG = u"indSomaPISST",
        .ID = u"R07",
        .Descricao = u"Indica se o valor do PIS ST compõe o valor total da NF-e",
        .Texto = indSomaPISSTToStr(st.indSomaPISST),
    };
    const impl::TValoresContribuicao valores{st.vBC, st.pPIS, st.vPIS, st.qBCProd, st.vAliqProd};
    return impl::TContribuicao(*this, nomes, valores).GerarST(FNFe.infNFe.versao, indicador);
}

// Same path as GerarPIS with the COFINS tags, IDs and CST text. The behaviour lives in
// TContribuicao::Gerar, so a change there affects both.
TKitXmlElement TNFeXmlWriter::GerarCOFINS(const TDetCollectionItem& Item) {
    namespace impl = KitNFe_XmlWriter_Tributos_impl;
    const TCOFINS& cofins = Item.imposto.COFINS;
    static constexpr impl::TNomesContribuicao nomes{
        .Grupo = u"COFINS",
        .IDvBC = u"S07",
        .DescvBC = u"Valor da BC do ICMS",
        .TagAliquota = u"pCOFINS",
        .IDAliquota = u"S08",
        .DescAliquota = u"Alíquota da COFINS (em percentual)",
        .TagValor = u"vCOFINS",
        .IDValor = u"S11",
        .DescValor = u"Valor do COFINS",
        .IDqBCProd = u"S09",
        .DescqBCProd = u"BC da CIDE",
        .IDvAliqProd = u"S10",
        .DescvAliqProd = u"Valor da alíquota (em reais)",
        .IDAlerta = u"S05",
        .DescAlerta = u"Grupo PIS outras operações",
        .MsgAlerta = impl::MsgAlertaCOFINS,
    };
    static constexpr impl::TSubgruposContribuicao subgrupos{
        .Aliq = u"COFINSAliq",
        .Qtde = u"COFINSQtde",
        .NT = u"COFINSNT",
        .Outr = u"COFINSOutr",
        .IDCST = u"S06",
    };
    const impl::TValoresContribuicao valores{cofins.vBC, cofins.pCOFINS, cofins.vCOFINS, cofins.qBCProd,
                                             cofins.vAliqProd};
    return impl::TContribuicao(*this, nomes, valores).Gerar(FNFe.ide.mod, CSTCOFINSToStr(cofins.CST), subgrupos);
}

// Same path as GerarPISST: form chosen by the filled amounts, quantity before rate, indicator from
// 4.00 on.
TKitXmlElement TNFeXmlWriter::GerarCOFINSST(const TDetCollectionItem& Item) {
    namespace impl = KitNFe_XmlWriter_Tributos_impl;
    const TCOFINSST& st = Item.imposto.COFINSST;
    static constexpr impl::TNomesContribuicao nomes{
        .Grupo = u"COFINSST",
        .IDvBC = u"T02",
        .DescvBC = u"Valor da BC do ICMS",
        .TagAliquota = u"pCOFINS",
        .IDAliquota = u"T03",
        .DescAliquota = u"Alíquota da COFINS (em percentual)",
        .TagValor = u"vCOFINS",
        .IDValor = u"T06",
        .DescValor = u"Valor do COFINS",
        .IDqBCProd = u"T04",
        .DescqBCProd = u"BC da CIDE",
        .IDvAliqProd = u"T05",
        .DescvAliqProd = u"Valor da alíquota (em reais)",
        .IDAlerta = u"T01",
        .DescAlerta = u"Grupo de COFINS Substituição Tributária",
        .MsgAlerta = impl::MsgAlertaCOFINS,
    };
    const impl::TIndicadorSoma indicador{
        .TAG = u"indSomaCOFINSST",
        .ID = u"T07",
        .Descricao = u"Indica se o valor da COFINS ST compõe o valor total da NF-e",
        .Texto = indSomaCOFINSSTToStr(st.indSomaCOFINSST),
    };
    const impl::TValoresContribuicao valores{st.vBC, st.pCOFINS, st.vCOFINS, st.qBCProd, st.vAliqProd};
    return impl::TContribuicao(*this, nomes, valores).GerarST(FNFe.infNFe.versao, indicador);
}

// The layout version shapes this group: the fields up to cListServ are common, cSitTrib belongs to
// 2.00 up to but not including 3.00, and everything from vDeducao on starts at 3.10. The fields
// are appended in the order of the calls, so moving a call moves the tag in the XML.
TKitXmlElement TNFeXmlWriter::GerarISSQN(const TDetCollectionItem& Item) {
    namespace impl = KitNFe_XmlWriter_Tributos_impl;
    using impl::Valor;
    const TISSQN& iss = Item.imposto.ISSQN;
    const double versao = FNFe.infNFe.versao;
    // Any positive base, rate or tax value, a municipality code of 1 or more, or a service code is
    // enough to write the group.
    if (iss.vBC <= 0 && iss.vAliq <= 0 && iss.vISSQN <= 0 && iss.cMunFG < 1 && iss.cListServ.isEmpty()) return {};

    TKitXmlElement e = CriarElemento(QStringLiteral("ISSQN"));
    // Texts reach the base as QString (no QVariant around them), numbers as QVariant.
    const auto campo = [&](TKitTipoCampo Tipo, const QString& ID, const QString& TAG, int Min, int Max, int Ocorrencias,
                           const auto& Valor, const QString& Descricao) {
        e.AppendChild(AdicionarCampo(Tipo, ID, TAG, Min, Max, Ocorrencias, Valor, Descricao));
    };
    campo(tcDecimal2, QStringLiteral("U02"), QStringLiteral("vBC"), 1, 15, 1, Valor(iss.vBC),
          QStringLiteral("Valor da Base de Cálculo do ISSQN"));
    campo(FormatoPercentual, QStringLiteral("U03"), QStringLiteral("vAliq"), 1,
          impl::TamanhoPercentual(FormatoPercentual), 1, Valor(iss.vAliq), QStringLiteral("Alíquota"));
    campo(tcDecimal2, QStringLiteral("U04"), QStringLiteral("vISSQN"), 1, 15, 1, Valor(iss.vISSQN),
          QStringLiteral("Valor do Imposto sobre Serviço de Qualquer Natureza"));
    const QString descMunFG = QStringLiteral("Código do Município FG");
    campo(tcInteiro, QStringLiteral("U05"), QStringLiteral("cMunFG"), 7, 7, 1, iss.cMunFG, descMunFG);
    // Checked after the field is written, so an invalid code still appears in the XML next to its
    // alert.
    if (!ValidarCodigoMunicipio(iss.cMunFG))
        RegistrarAlerta(QStringLiteral("U05"), QStringLiteral("cMunFG"), QStringLiteral("Conteúdo inválido"),
                        descMunFG);

    const bool v310 = impl::DesdeVersao(versao, 3.10);
    const QString descListServ = QStringLiteral("Lista Prestação de Serviços");
    // From 3.10 the code includes its dot and has exactly five characters, as in "14.01". Before
    // that it is the bare number, three or four digits long, as in "702" or "1401".
    campo(tcTexto, QStringLiteral("U06"), QStringLiteral("cListServ"), v310 ? 5 : 3, v310 ? 5 : 4, 1, iss.cListServ,
          descListServ);
    // An empty code is left out of this check. Text that is not a number reaches the list check as
    // 0.
    if (Opcoes().ConferirListaServicos && !iss.cListServ.isEmpty() &&
        !ValidarItemListaServicos(impl::CodigoListaServicos(iss.cListServ, versao)))
        RegistrarAlerta(QStringLiteral("U06"), QStringLiteral("cListServ"), QStringLiteral("Conteúdo inválido"),
                        descListServ);

    // ID U07 is used here and again for vDeducao below. The version ranges do not overlap, so one
    // document never carries both.
    if (impl::DesdeVersao(versao, 2.00) && !impl::DesdeVersao(versao, 3.00))
        campo(tcTexto, QStringLiteral("U07"), QStringLiteral("cSitTrib"), 1, 1, 1, cSitTribToStr(iss.cSitTrib),
              QStringLiteral("Código de Tributação do ISSQN"));
    if (!v310) return e;

    campo(tcDecimal2, QStringLiteral("U07"), QStringLiteral("vDeducao"), 1, 15, 0, Valor(iss.vDeducao),
          QStringLiteral("Valor da Dedução"));
    campo(tcDecimal2, QStringLiteral("U08"), QStringLiteral("vOutro"), 1, 15, 0, Valor(iss.vOutro),
          QStringLiteral("Valor Outras Deduções"));
    campo(tcDecimal2, QStringLiteral("U09"), QStringLiteral("vDescIncond"), 1, 15, 0, Valor(iss.vDescIncond),
          QStringLiteral("Valor Desconto Incondicionado"));
    campo(tcDecimal2, QStringLiteral("U10"), QStringLiteral("vDescCond"), 1, 15, 0, Valor(iss.vDescCond),
          QStringLiteral("Valor Desconto Condicionado"));
    campo(tcDecimal2, QStringLiteral("U12"), QStringLiteral("vISSRet"), 1, 15, 0, Valor(iss.vISSRet),
          QStringLiteral("Valor Retenção ISS"));
    campo(tcTexto, QStringLiteral("U13"), QStringLiteral("indISS"), 1, 1, 1, indISSToStr(iss.indISS),
          QStringLiteral("Indicador da Exigibilidade do ISS"));
    campo(tcTexto, QStringLiteral("U14"), QStringLiteral("cServico"), 1, 20, 0, iss.cServico,
          QStringLiteral("Código do Serviço"));
    campo(tcInteiro, QStringLiteral("U15"), QStringLiteral("cMun"), 1, 7, 0, iss.cMun,
          QStringLiteral("Código IBGE do município"));
    campo(tcInteiro, QStringLiteral("U16"), QStringLiteral("cPais"), 1, 4, 0, iss.cPais,
          QStringLiteral("Código do País"));
    campo(tcTexto, QStringLiteral("U17"), QStringLiteral("nProcesso"), 1, 30, 0, iss.nProcesso,
          QStringLiteral("Número do Processo"));
    campo(tcTexto, QStringLiteral("U18"), QStringLiteral("indIncentivo"), 1, 1, 1, indIncentivoToStr(iss.indIncentivo),
          QStringLiteral("Indicador de Incentivo Fiscal"));
    return e;
}

// Makes no test for empty amounts: every call returns a filled group, zeros included, so whether
// the item needs it must be settled before calling.
TKitXmlElement TNFeXmlWriter::GerarICMSUFDest(const TDetCollectionItem& Item) {
    namespace impl = KitNFe_XmlWriter_Tributos_impl;
    using impl::Valor;
    const TICMSUFDest& uf = Item.imposto.ICMSUFDest;
    const int tamanhoPercentual = impl::TamanhoPercentual(FormatoPercentual);
    TKitXmlElement e = CriarElemento(QStringLiteral("ICMSUFDest"));
    // Fixes the minimum size and the occurrences at 1, which hold for every field of this group.
    // Only type, ID, tag, maximum size and amount vary.
    const auto campo = [&](TKitTipoCampo Tipo, const QString& ID, const QString& TAG, int Max, Currency Quantia,
                           const QString& Descricao) {
        e.AppendChild(AdicionarCampo(Tipo, ID, TAG, 1, Max, 1, Valor(Quantia), Descricao));
    };
    campo(tcDecimal2, QStringLiteral("NA03"), QStringLiteral("vBCUFDest"), 15, uf.vBCUFDest,
          QStringLiteral("Valor da BC do ICMS na UF do destinatário"));
    if (impl::DesdeVersao(FNFe.infNFe.versao, 4.00))
        campo(tcDecimal2, QStringLiteral("NA04"), QStringLiteral("vBCFCPUFDest"), 15, uf.vBCFCPUFDest,
              QStringLiteral("Valor da BC do ICMS na UF do destinatário"));
    campo(FormatoPercentual, QStringLiteral("NA05"), QStringLiteral("pFCPUFDest"), tamanhoPercentual, uf.pFCPUFDest,
          QStringLiteral("Alíquota do ICMS realtivo ao Fundo de Combate à Pobreza"));
    campo(FormatoPercentual, QStringLiteral("NA07"), QStringLiteral("pICMSUFDest"), tamanhoPercentual, uf.pICMSUFDest,
          QStringLiteral("Alíquota interna da UF do destinatário"));
    // Always two decimal places and at most five characters, such as 12.00, unlike the other
    // percentages here, which follow FormatoPercentual.
    campo(tcDecimal2, QStringLiteral("NA09"), QStringLiteral("pICMSInter"), 5, uf.pICMSInter,
          QStringLiteral("Alíquota interestadual das UF envolvidas"));
    campo(FormatoPercentual, QStringLiteral("NA11"), QStringLiteral("pICMSInterPart"), tamanhoPercentual,
          uf.pICMSInterPart, QStringLiteral("Percentual provisório de partilha entre os Estados"));
    campo(tcDecimal2, QStringLiteral("NA13"), QStringLiteral("vFCPUFDest"), 15, uf.vFCPUFDest,
          QStringLiteral("Valor do ICMS realtivo ao Fundo de Combate à Pobreza"));
    campo(tcDecimal2, QStringLiteral("NA15"), QStringLiteral("vICMSUFDest"), 15, uf.vICMSUFDest,
          QStringLiteral("Valor do ICMS de partilha para a UF do destinatário"));
    campo(tcDecimal2, QStringLiteral("NA17"), QStringLiteral("vICMSUFRemet"), 15, uf.vICMSUFRemet,
          QStringLiteral("Valor do ICMS de partilha para a UF do remetente"));
    return e;
}

// Always returns the group, even with zero amounts. The returned IPI value sits in an inner IPI
// element that has nothing to do with the one from GerarIPI.
TKitXmlElement TNFeXmlWriter::GerarImpostoDevol(const TDetCollectionItem& Item) {
    using KitNFe_XmlWriter_Tributos_impl::Valor;
    TKitXmlElement e = CriarElemento(QStringLiteral("impostoDevol"));
    e.AppendChild(AdicionarCampo(tcDecimal2, QStringLiteral("U51"), QStringLiteral("pDevol"), 1, 5, 1,
                                 Valor(Item.pDevol), QStringLiteral("Percentual da Mercadoria Devolvida")));
    TKitXmlElement ipi = CriarElemento(QStringLiteral("IPI"));
    ipi.AppendChild(AdicionarCampo(tcDecimal2, QStringLiteral("U61"), QStringLiteral("vIPIDevol"), 1, 15, 1,
                                   Valor(Item.vIPIDevol), QStringLiteral("Valor do IPI Devolvido")));
    e.AppendChild(ipi);
    return e;
}

// Only xTexto decides: an observation with a field name but no text is skipped. When both are
// present obsCont goes before obsFisco.
TKitXmlElement TNFeXmlWriter::GerarObsItem(const TDetCollectionItem& Item) {
    if (Item.obsCont.xTexto.isEmpty() && Item.obsFisco.xTexto.isEmpty()) return {};
    TKitXmlElement e = CriarElemento(QStringLiteral("obsItem"));
    if (!Item.obsCont.xTexto.isEmpty()) e.AppendChild(GerarObsContItem(Item));
    if (!Item.obsFisco.xTexto.isEmpty()) e.AppendChild(GerarObsFiscoItem(Item));
    return e;
}

// Does not test for an empty text; GerarObsItem does that before calling. The same holds for
// GerarObsFiscoItem.
TKitXmlElement TNFeXmlWriter::GerarObsContItem(const TDetCollectionItem& Item) {
    return KitNFe_XmlWriter_Tributos_impl::ObservacaoItem(*this, QStringLiteral("obsCont"), QStringLiteral("VA03"),
                                                          QStringLiteral("VA04"), Item.obsCont);
}

TKitXmlElement TNFeXmlWriter::GerarObsFiscoItem(const TDetCollectionItem& Item) {
    return KitNFe_XmlWriter_Tributos_impl::ObservacaoItem(*this, QStringLiteral("obsFisco"), QStringLiteral("VA06"),
                                                          QStringLiteral("VA07"), Item.obsFisco);
}

// Returns one gCred element per entry, in list order, and an empty list when the item has none.
// The elements have no common parent, so the caller appends each of them.
TKitXmlElementos TNFeXmlWriter::GerarGCred(const TDetCollectionItem& Item) {
    namespace impl = KitNFe_XmlWriter_Tributos_impl;
    const TCredPresumidoCollection& lista = Item.prod.gCred;
    TKitXmlElementos r;
    r.reserve(lista.Count());
    for (int i = 0; i < lista.Count(); ++i) {
        const TCredPresumidoCollectionItem& cred = lista[i];
        TKitXmlElement e = CriarElemento(QStringLiteral("gCred"));
        e.AppendChild(AdicionarCampo(
            tcTexto, QStringLiteral("I05h"), QStringLiteral("cCredPresumido"), 8, 10, 1, cred.cCredPresumido,
            QStringLiteral("Código de Benefício Fiscal de Crédito Presumido na UF aplicado ao item")));
        e.AppendChild(AdicionarCampo(FormatoPercentual, QStringLiteral("I05i"), QStringLiteral("pCredPresumido"), 1,
                                     impl::TamanhoPercentual(FormatoPercentual), 1, cred.pCredPresumido,
                                     QStringLiteral("Percentual do Crédito Presumido")));
        e.AppendChild(AdicionarCampo(tcDecimal2, QStringLiteral("I05j"), QStringLiteral("vCredPresumido"), 1, 15, 1,
                                     QVariant::fromValue(cred.vCredPresumido), QStringLiteral("Valor do Crédito Presumido")));
        r.append(e);
    }
    // Hands over the number of entries with 4 as the limit. Nothing is cut off: five entries still
    // give five elements in the result.
    AlertarOcorrencias(QStringLiteral("I05g"), QStringLiteral("gCred"), lista.Count(), 4,
                       QStringLiteral("Quantidade de Documento Fiscal"));
    return r;
}
