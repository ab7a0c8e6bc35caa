/*
 * Builds the totals, transport, billing and payment groups of an NF-e as XML elements, reading
 * everything from the model in FNFe and changing none of it. The Gerar methods create a TGrupo,
 * add its fields in order and return its element; GerarTotal, GerarTransp and GerarCobr assemble
 * their groups from the results of the others. Since a child lands where it is appended, the order
 * of the calls is the order in the document, which the NF-e schema fixes. A group with nothing to
 * report comes back as a default-constructed element, and a repeated group as a list with one
 * element per entry. Doubtful content raises an alert on the writer, but the field is still added.
 */
#include "KitNFe.XmlWriter.Comum.h"
#include "KitNFe.XmlWriter.h"

#include "KitDFeUtil.h"
#include "KitNFe.Classes.h"

#include <SysUtils.h>
#include <ztFunc.h>

#include <QVariant>

#include <initializer_list>

namespace KitNFe_XmlWriter_Totais_impl {

using namespace KitNFe_XmlWriter_Comum;

// The field names and descriptions are literals: hand them on without a copy.
QString Texto(QStringView Literal) { return QString::fromRawData(Literal.data(), Literal.size()); }

// Amounts go to the writer as they are, without a QVariant.
Currency Moeda(Currency Valor) { return Valor; }
// fromValue stores the date under its own metatype, so what reaches the QVariant form of Campo is
// still a TDateTime and not a bare number.
QVariant Data(TDateTime Valor) { return QVariant::fromValue(Valor); }

// Strictly above zero: zeros and negative amounts do not count, so {0, -5} gives false and {0,
// 0.01} gives true. The group methods use this to decide whether a group is written at all.
bool AlgumPositivo(std::initializer_list<Currency> Valores) {
    for (Currency v : Valores)
        if (v > Currency(0)) return true;
    return false;
}

// The text counterpart of AlgumPositivo. Texts are trimmed for the test only, so a field holding
// just spaces does not bring a group into being.
bool AlgumPreenchido(std::initializer_list<QString> Textos) {
    for (const QString& t : Textos)
        if (!Trim(t).isEmpty()) return true;
    return false;
}

// One group element and the fields added to it, in the order they are added.
class TGrupo {
public:
    // Elemento is declared before FWriter and is therefore initialised first. That is why the
    // element is created through the parameter Writer: FWriter is not bound yet at that point.
    TGrupo(TNFeXmlWriter& Writer, QStringView Nome) : Elemento(Writer.CriarElemento(Nome)), FWriter(Writer) {}

    // Ocorrencias is the minimum number of occurrences: 1 for a required field, 0 for an optional
    // one. Min and Max bound the length of the content. This QVariant form takes what the two
    // overloads below do not, such as dates and integers.
    void Campo(TKitTipoCampo Tipo, QStringView ID, QStringView TAG, int Min, int Max, int Ocorrencias,
               const QVariant& Valor, QStringView Descricao) {
        Elemento.AppendChild(FWriter.AdicionarCampo(Tipo, ID, TAG, Min, Max, Ocorrencias, Valor, Descricao));
    }
    // Texts and amounts go to the writer's own forms: no QVariant per field.
    void Campo(TKitTipoCampo Tipo, QStringView ID, QStringView TAG, int Min, int Max, int Ocorrencias,
               const QString& Valor, QStringView Descricao) {
        Elemento.AppendChild(FWriter.AdicionarCampo(Tipo, ID, TAG, Min, Max, Ocorrencias, Valor, Descricao));
    }
    // The constraint admits exactly Currency. A plain Currency parameter could also attract
    // numbers through implicit conversion and compete with the QVariant form; with same_as, an int
    // or a double drops out of this overload and goes to the QVariant one.
    template <class T>
        requires std::same_as<T, Currency>
    void Campo(TKitTipoCampo Tipo, QStringView ID, QStringView TAG, int Min, int Max, int Ocorrencias, const T& Valor,
               QStringView Descricao) {
        Elemento.AppendChild(FWriter.AdicionarCampo(Tipo, ID, TAG, Min, Max, Ocorrencias, Valor, Descricao));
    }
    // For groups that may repeat: the elements are appended in list order, and an empty list adds
    // nothing.
    void Anexar(const TKitXmlElementos& Filhos) {
        for (const TKitXmlElement& f : Filhos) Elemento.AppendChild(f);
    }

    // Public because callers append finished child groups to it directly and return it as the
    // result of their Gerar method.
    TKitXmlElement Elemento;

private:
    // Held by reference, so a TGrupo must not outlive its writer. The groups here are locals of
    // the writer's own methods or of helpers they call.
    TNFeXmlWriter& FWriter;
};

// Texto makes strings that point at the caller's characters without owning them. ID, TAG and
// Descricao must therefore be views of literals, which live as long as the program; a view of a
// temporary QString would dangle if an alert were kept.
void AlertarConteudoInvalido(TNFeXmlWriter& Writer, QStringView ID, QStringView TAG, QStringView Descricao) {
    Writer.RegistrarAlerta(Texto(ID), Texto(TAG), QStringLiteral("Conteúdo inválido"), Texto(Descricao));
}

// A state abbreviation or "EX"; an empty one is not checked.
void ConferirUF(TNFeXmlWriter& Writer, const QString& UF, QStringView ID) {
    const QString uf = Trim(UF);
    // Only reports. The field has its own call to Campo, so an unknown abbreviation gives an alert
    // and does not take the UF out of the group.
    if (!uf.isEmpty() && !ValidarSiglaUF(uf)) AlertarConteudoInvalido(Writer, ID, u"UF", u"Sigla da UF");
}

// One row of the table that drives GerarICMSTot. Adding a total means adding a row at its place in
// the layout; the loop needs no change.
struct TCampoICMSTot {
    QStringView ID;
    QStringView TAG;
    // A pointer to member: the row names which amount to read, and GerarICMSTot applies it to the
    // note at hand with tot.*c.Valor. The table can thus be constant and shared by all notes.
    // Members that hold quantities, such as qBCMono, must be Currency as well to fit here.
    Currency TICMSTot::*Valor;
    // Becomes the field's Ocorrencias: true gives 1, false gives 0.
    bool Obrigatorio;
    // The layout version from which the field exists; 0 marks a field that is not tied to a later
    // version.
    double DesdeVersao;
    QStringView Descricao;
};

// Every field decimal 2 with length 1-15, in the layout's order.
const TCampoICMSTot CamposICMSTot[] = {
    {u"W03", u"vBC", &TICMSTot::vBC, true, 0, u"Valor da BC do ICMS"},
    {u"W04", u"vICMS", &TICMSTot::vICMS, true, 0, u"Valor do ICMS"},
    {u"W04a", u"vICMSDeson", &TICMSTot::vICMSDeson, true, 3.10, u"Valor do ICMS Desoneração"},
    {u"W04c", u"vFCPUFDest", &TICMSTot::vFCPUFDest, false, 3.10, u"Valor do ICMS"},
    {u"W04e", u"vICMSUFDest", &TICMSTot::vICMSUFDest, false, 3.10, u"Valor do ICMS"},
    {u"W04g", u"vICMSUFRemet", &TICMSTot::vICMSUFRemet, false, 3.10, u"Valor do ICMS"},
    {u"W04h", u"vFCP", &TICMSTot::vFCP, true, 4.00, u"Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"},
    {u"W05", u"vBCST", &TICMSTot::vBCST, true, 0, u"Valor da BC do ICMS ST"},
    {u"W06", u"vST", &TICMSTot::vST, true, 0, u"Valor TOTAL Icms substituição Tributária"},
    {u"W06a", u"vFCPST", &TICMSTot::vFCPST, true, 4.00, u"Valor do FCP retido por Substituição Tributária"},
    {u"W06b", u"vFCPSTRet", &TICMSTot::vFCPSTRet, true, 4.00, u"Valor do FCP retido por Substituição Tributária"},
    {u"W06b1", u"qBCMono", &TICMSTot::qBCMono, false, 4.00, u"Quantidade tributada"},
    {u"W06c", u"vICMSMono", &TICMSTot::vICMSMono, false, 4.00, u"Valor do ICMS próprio"},
    {u"W06c1", u"qBCMonoReten", &TICMSTot::qBCMonoReten, false, 4.00, u"Quantidade tributada sujeita a retenção"},
    {u"W06d", u"vICMSMonoReten", &TICMSTot::vICMSMonoReten, false, 4.00, u"Valor do ICMS com retenção"},
    {u"W06d1", u"qBCMonoRet", &TICMSTot::qBCMonoRet, false, 4.00, u"Quantidade tributada retida anteriormente"},
    {u"W06e", u"vICMSMonoRet", &TICMSTot::vICMSMonoRet, false, 4.00, u"Valor do ICMS retido anteriormente"},
    {u"W07", u"vProd", &TICMSTot::vProd, true, 0, u"Valor Total Bruto dos Produtos ou Serviços"},
    {u"W08", u"vFrete", &TICMSTot::vFrete, true, 0, u"Valor Total do Frete"},
    {u"W09", u"vSeg", &TICMSTot::vSeg, true, 0, u"Valor Total do Seguro"},
    {u"W10", u"vDesc", &TICMSTot::vDesc, true, 0, u"Valor do desconto"},
    {u"W11", u"vII", &TICMSTot::vII, true, 0, u"Valor do Imposto de Importação"},
    {u"W12", u"vIPI", &TICMSTot::vIPI, true, 0, u"Valor do Imposto sobre Produtos Industrializados"},
    {u"W12a", u"vIPIDevol", &TICMSTot::vIPIDevol, true, 4.00, u"Valor do IPI Devolvido"},
    {u"W13", u"vPIS", &TICMSTot::vPIS, true, 0, u"Valor do PIS"},
    {u"W14", u"vCOFINS", &TICMSTot::vCOFINS, true, 0, u"Valor do COFINS"},
    {u"W15", u"vOutro", &TICMSTot::vOutro, true, 0, u"Outras Despesas Acessórias"},
    {u"W16", u"vNF", &TICMSTot::vNF, true, 0, u"Valor Total do DF-e"},
    {u"W16a", u"vTotTrib", &TICMSTot::vTotTrib, false, 0, u"Valor Aproximado Total de Tributos"},
};

// Shared by vServ in ISSQNtot and vServ in retTransp, which is why the text names both meanings.
constexpr QStringView DescricaoValorServico =
    u"Valor total dos Serviços sob não incidência ou não Tributados pelo ICMS  / Valor do Serviço";
constexpr QStringView DescricaoRNTC = u"Registro Nacional de Transportador de Carga (ANTT)";

// veicTransp and each reboque: the same three fields under their own IDs.
void PreencherVeiculo(TNFeXmlWriter& Writer, TGrupo& G, const TveicTransp& Veiculo, QStringView IDPlaca,
                      QStringView IDUF, QStringView IDRNTC) {
    // The plate is the one required field of the three. A vehicle known only by its RNTC still
    // gets its placa field, passed on empty with Ocorrencias 1.
    G.Campo(tcTexto, IDPlaca, u"placa", 6, 7, 1, Veiculo.placa, u"Placa do Veículo");
    G.Campo(tcTexto, IDUF, u"UF", 2, 2, 0, Veiculo.UF, u"Sigla da UF");
    // The alert carries the ID given by the caller, so it tells the towing vehicle (X20) from a
    // trailer (X24).
    ConferirUF(Writer, Veiculo.UF, IDUF);
    G.Campo(tcTexto, IDRNTC, u"RNTC", 1, 20, 0, Veiculo.RNTC, DescricaoRNTC);
}

// Called only when tpIntegra is set, because that field goes out as required while the rest of the
// card data is optional. The finished card is appended to the payment itself, so nothing is
// returned.
void PreencherCartao(TNFeXmlWriter& Writer, TGrupo& Pagamento, const TpagCollectionItem& P) {
    TGrupo card(Writer, u"card");
    card.Campo(tcTexto, u"YA04a", u"tpIntegra", 1, 1, 1, tpIntegraToStr(P.tpIntegra),
               u"Tipo de Integração para pagamento");
    card.Campo(tcTexto, u"YA05", u"CNPJ", 14, 14, 0, P.CNPJ, u"CNPJ(MF)");
    card.Campo(tcTexto, u"YA06", u"tBand", 2, 2, 0, tBandToStr(P.tBand), u"Bandeira da Operadora de Cartão");
    card.Campo(tcTexto, u"YA07", u"cAut", 1, 128, 0, P.cAut, u"Número da Autorização");
    card.Campo(tcTexto, u"YA07a", u"CNPJReceb", 14, 14, 0, P.CNPJReceb, u"CNPJ do beneficiário do pagamento");
    card.Campo(tcTexto, u"YA07b", u"idTermPag", 0, 40, 0, P.idTermPag, u"Identificador do terminal de pagamento");
    Pagamento.Elemento.AppendChild(card.Elemento);
}

// The children of one payment: a detPag from 4.00, a pag of its own below it.
void PreencherPagamento(TNFeXmlWriter& Writer, TGrupo& G, const TpagCollectionItem& P, bool V400) {
    // indPag belongs to the 4.00 layout only and comes before tPag there, so it cannot be moved to
    // the end with the other conditional parts.
    if (V400) G.Campo(tcTexto, u"YA01b", u"indPag", 1, 1, 0, indPagToStr(P.indPag), u"Indicador da forma de pagamento");
    G.Campo(tcTexto, u"YA02", u"tPag", 2, 2, 1, tPagToStr(P.tPag), u"Forma de Pagamento");
    G.Campo(tcTexto, u"YA02a", u"xPag", 2, 60, 0, P.xPag, u"Descrição da forma de Pagamento");
    G.Campo(tcDecimal2, u"YA03", u"vPag", 1, 15, 1, Moeda(P.vPag), u"Valor do Pagamento");
    G.Campo(tcData, u"YA03a", u"dPag", 10, 10, 0, Data(P.dPag), u"Data de pagamento do Documento de Arrecadação");
    // The two fields go together: as soon as one is filled in, both are written as required. With
    // UFPag "SP" and no CNPJPag, the CNPJ field is passed on empty with Ocorrencias 1; with
    // neither, both are left out.
    if (!P.CNPJPag.isEmpty() || !P.UFPag.isEmpty()) {
        G.Campo(tcTexto, u"YA03c", u"CNPJPag", 14, 14, 1, P.CNPJPag, u"CNPJ Transacional do Pagamento");
        G.Campo(tcTexto, u"YA03d", u"UFPag", 2, 2, 1, P.UFPag,
                u"UF do CNPJ do estabelecimento onde o pagamento foi processado/transacionado/recebido");
    }
    // tpIntegra alone decides on the card group. A payment with an authorisation number in cAut
    // but tpIntegra at Nenhum gets no card. This call stays last because the card follows the
    // payment's other fields.
    if (P.tpIntegra != TtpIntegra::Nenhum) PreencherCartao(Writer, G, P);
}

}  // namespace KitNFe_XmlWriter_Totais_impl

// The subgroups are appended without a test, so an omitted one, such as ISSQNtot on a note without
// services, arrives here as a default-constructed element. The total element itself is always
// created.
TKitXmlElement TNFeXmlWriter::GerarTotal() {
    namespace impl = KitNFe_XmlWriter_Totais_impl;
    impl::TGrupo g(*this, u"total");
    g.Elemento.AppendChild(GerarICMSTot());
    g.Elemento.AppendChild(GerarISSQNtot());
    g.Elemento.AppendChild(GerarRetTrib());
    g.Elemento.AppendChild(GerarISTot());
    g.Elemento.AppendChild(GerarIBSCBSTot());
    g.Campo(tcDecimal2, u"W60", u"vNFTot", 1, 15, 0, QVariant::fromValue(FNFe.total.vNFTot),
            u"Valor Total da NF considerando os impostos por fora IBS, CBS e IS");
    return g.Elemento;
}

// The writer does not add the totals up: the values are those the model holds.
TKitXmlElement TNFeXmlWriter::GerarICMSTot() {
    namespace impl = KitNFe_XmlWriter_Totais_impl;
    const double versao = FNFe.infNFe.versao;
    const TICMSTot& tot = FNFe.total.ICMSTot;
    impl::TGrupo g(*this, u"ICMSTot");
    // Walks the table once, skipping rows newer than the note's layout. For a 3.10 note vICMSDeson
    // (from 3.10) is added and vFCP (from 4.00) is not. There is no test for emptiness: a note
    // whose totals are all zero still gets ICMSTot, with its required fields passed as zero.
    for (const impl::TCampoICMSTot& c : impl::CamposICMSTot)
        if (impl::DesdeVersao(versao, c.DesdeVersao))
            g.Campo(tcDecimal2, c.ID, c.TAG, 1, 15, c.Obrigatorio ? 1 : 0, impl::Moeda(tot.*c.Valor), c.Descricao);
    return g.Elemento;
}

TKitXmlElement TNFeXmlWriter::GerarISSQNtot() {
    namespace impl = KitNFe_XmlWriter_Totais_impl;
    const TISSQNtot& iss = FNFe.total.ISSQNtot;
    // Only these five amounts bring the group into being. Deductions, discounts and vISSRet do not
    // count: with vISSRet at 10 and these five at zero, no ISSQNtot is written.
    if (!impl::AlgumPositivo({iss.vServ, iss.vBC, iss.vISS, iss.vPIS, iss.vCOFINS})) return {};
    impl::TGrupo g(*this, u"ISSQNtot");
    g.Campo(tcDecimal2, u"W18", u"vServ", 1, 15, 0, impl::Moeda(iss.vServ), impl::DescricaoValorServico);
    g.Campo(tcDecimal2, u"W19", u"vBC", 1, 15, 0, impl::Moeda(iss.vBC), u"Valor da Base de Cálculo do ISSQN");
    g.Campo(tcDecimal2, u"W20", u"vISS", 1, 15, 0, impl::Moeda(iss.vISS), u"Valor do Imposto sobre Serviço");
    g.Campo(tcDecimal2, u"W21", u"vPIS", 1, 15, 0, impl::Moeda(iss.vPIS), u"Valor do PIS");
    g.Campo(tcDecimal2, u"W22", u"vCOFINS", 1, 15, 0, impl::Moeda(iss.vCOFINS), u"Valor do COFINS");
    // Everything below this return exists from layout 3.10 on. Fields common to the older layouts
    // must stay above it, and newer ones below.
    if (!impl::DesdeVersao(FNFe.infNFe.versao, 3.10)) return g.Elemento;
    // The only required field of the group, so dCompet has to be filled in whenever a 3.10 or
    // later note carries service totals.
    g.Campo(tcData, u"W22a", u"dCompet", 10, 10, 1, impl::Data(iss.dCompet), u"Data da Prestação do Serviço");
    g.Campo(tcDecimal2, u"W22b", u"vDeducao", 1, 15, 0, impl::Moeda(iss.vDeducao), u"Valor da Dedução");
    g.Campo(tcDecimal2, u"W22c", u"vOutro", 1, 15, 0, impl::Moeda(iss.vOutro), u"Valor Outras Deduções");
    g.Campo(tcDecimal2, u"W22d", u"vDescIncond", 1, 15, 0, impl::Moeda(iss.vDescIncond),
            u"Valor Desconto Incondicionado");
    g.Campo(tcDecimal2, u"W22e", u"vDescCond", 1, 15, 0, impl::Moeda(iss.vDescCond), u"Valor Desconto Condicionado");
    g.Campo(tcDecimal2, u"W22f", u"vISSRet", 1, 15, 0, impl::Moeda(iss.vISSRet), u"Valor Retenção ISS");
    // c0 stands for no special regime chosen; the field is then skipped rather than written with a
    // code for it.
    if (iss.cRegTrib != TcRegTrib::c0)
        g.Campo(tcTexto, u"W22g", u"cRegTrib", 1, 1, 0, cRegTribToStr(iss.cRegTrib),
                u"Código do Regime Especial de Tributação");
    return g.Elemento;
}

TKitXmlElement TNFeXmlWriter::GerarRetTrib() {
    namespace impl = KitNFe_XmlWriter_Totais_impl;
    const TretTrib& ret = FNFe.total.retTrib;
    // All seven amounts of the group are tested, so a single one above zero is enough. The others
    // are then passed on as optional fields with their zeros.
    if (!impl::AlgumPositivo(
            {ret.vRetPIS, ret.vRetCOFINS, ret.vRetCSLL, ret.vBCIRRF, ret.vIRRF, ret.vBCRetPrev, ret.vRetPrev}))
        return {};
    impl::TGrupo g(*this, u"retTrib");
    g.Campo(tcDecimal2, u"W24", u"vRetPIS", 1, 15, 0, impl::Moeda(ret.vRetPIS), u"Valor Retido do PIS");
    g.Campo(tcDecimal2, u"W25", u"vRetCOFINS", 1, 15, 0, impl::Moeda(ret.vRetCOFINS), u"Valor Retido do COFINS");
    g.Campo(tcDecimal2, u"W26", u"vRetCSLL", 1, 15, 0, impl::Moeda(ret.vRetCSLL),
            u"Valor Retido da CONTRIBUIÇÃO SOCIAL SOBRE O LUCRO LÍQUIDO");
    g.Campo(tcDecimal2, u"W27", u"vBCIRRF", 1, 15, 0, impl::Moeda(ret.vBCIRRF), u"Base de Cálculo do IRRF");
    g.Campo(tcDecimal2, u"W28", u"vIRRF", 1, 15, 0, impl::Moeda(ret.vIRRF),
            u"Valor do Imposto de Renda Retido na Fonte");
    g.Campo(tcDecimal2, u"W29", u"vBCRetPrev", 1, 15, 0, impl::Moeda(ret.vBCRetPrev),
            u"Base de Cálculo da Retenção da Previdência Social");
    g.Campo(tcDecimal2, u"W30", u"vRetPrev", 1, 15, 0, impl::Moeda(ret.vRetPrev),
            u"Valor da Retenção da Previdência Social");
    return g.Elemento;
}

// Unlike its subgroups, transp is always written, since modFrete is required even when nothing is
// transported. The carrier, the retention and the vehicle come at most once and are appended as
// single elements; trailers and volumes are lists and go through Anexar.
TKitXmlElement TNFeXmlWriter::GerarTransp() {
    namespace impl = KitNFe_XmlWriter_Totais_impl;
    const TTransp& transp = FNFe.transp;
    impl::TGrupo g(*this, u"transp");
    g.Campo(tcTexto, u"X02", u"modFrete", 1, 1, 1, modFreteToStr(transp.modFrete), u"Modalidade do Frete");
    g.Elemento.AppendChild(GerarTransporta());
    g.Elemento.AppendChild(GerarRetTransp());
    g.Elemento.AppendChild(GerarVeicTransp());
    g.Anexar(GerarReboque());
    g.Campo(tcTexto, u"X25a", u"vagao", 1, 20, 0, transp.vagao, u"Identificação do vagão");
    g.Campo(tcTexto, u"X25b", u"balsa", 1, 20, 0, transp.balsa, u"Identificação da balsa");
    g.Anexar(GerarVol());
    return g.Elemento;
}

// Returns a default-constructed element when all six texts are blank. Otherwise each field is
// optional, so a carrier known only by name gives a transporta with little more than xNome.
TKitXmlElement TNFeXmlWriter::GerarTransporta() {
    namespace impl = KitNFe_XmlWriter_Totais_impl;
    const TTransporta& t = FNFe.transp.transporta;
    if (!impl::AlgumPreenchido({t.CNPJCPF, t.xNome, t.IE, t.xEnder, t.xMun, t.UF})) return {};
    impl::TGrupo g(*this, u"transporta");
    // A blank document number is not handed on, because the helper has to choose between the CNPJ
    // tag (X04) and the CPF tag (X05) from the number itself.
    if (!Trim(t.CNPJCPF).isEmpty())
        g.Elemento.AppendChild(AdicionarCNPJCPF(QStringLiteral("X04"), QStringLiteral("X05"), true, true, t.CNPJCPF));
    g.Campo(tcTexto, u"X06", u"xNome", 1, 60, 0, t.xNome, u"Razão social ou Nome");
    const QString ie = Trim(t.IE);
    // The exemption word must survive as text, while any other content is reduced to its digits:
    // "123.456-78" becomes "12345678". The comparison is case-sensitive after trimming, so "
    // ISENTO " matches but "isento" takes the other branch and leaves no digits.
    if (ie == u"ISENTO") {
        g.Campo(tcTexto, u"X07", u"IE", 2, 14, 0, ie, u"Inscrição Estadual");
    } else {
        const QString digitos = SomenteNumeros(ie);
        g.Campo(tcTexto, u"X07", u"IE", 2, 14, 0, digitos, u"Inscrição Estadual");
        // A registration without a single digit is checked too: it is no registration.
        if (Opcoes().ConferirInscricaoEstadual && !ie.isEmpty() && !ValidarIEDFe(digitos, Trim(t.UF)))
            impl::AlertarConteudoInvalido(*this, u"X07", u"IE", u"Inscrição Estadual");
    }
    g.Campo(tcTexto, u"X08", u"xEnder", 1, 60, 0, t.xEnder, u"Endereço Completo");
    g.Campo(tcTexto, u"X09", u"xMun", 1, 60, 0, t.xMun, u"Nome do município");
    // The UF is both written and checked only when it holds more than spaces. It also selects the
    // state rules for the registration check above, where a blank UF is passed on as an empty
    // text.
    if (!Trim(t.UF).isEmpty()) {
        g.Campo(tcTexto, u"X10", u"UF", 1, 2, 0, t.UF, u"Sigla da UF");
        impl::ConferirUF(*this, t.UF, u"X10");
    }
    return g.Elemento;
}

TKitXmlElement TNFeXmlWriter::GerarRetTransp() {
    namespace impl = KitNFe_XmlWriter_Totais_impl;
    const TretTransp& ret = FNFe.transp.retTransp;
    // Three kinds of evidence are tried: an amount above zero, a CFOP that is not blank, or a
    // municipality code above zero. Any one of them is enough to write the group.
    if (!impl::AlgumPositivo({ret.vServ, ret.vBCRet, ret.pICMSRet, ret.vICMSRet}) && Trim(ret.CFOP).isEmpty() &&
        ret.cMunFG <= 0)
        return {};
    impl::TGrupo g(*this, u"retTransp");
    // From here on all six fields are required. A retention known only by its CFOP is therefore
    // written with its amounts at zero and the municipality code as "0".
    g.Campo(tcDecimal2, u"X12", u"vServ", 1, 15, 1, impl::Moeda(ret.vServ), impl::DescricaoValorServico);
    g.Campo(tcDecimal2, u"X13", u"vBCRet", 1, 15, 1, impl::Moeda(ret.vBCRet), u"BC da Retenção do ICMS");
    g.Campo(tcDecimal2, u"X14", u"pICMSRet", 1, 5, 1, impl::Moeda(ret.pICMSRet), u"Alíquota da Retenção");
    g.Campo(tcDecimal2, u"X15", u"vICMSRet", 1, 15, 1, impl::Moeda(ret.vICMSRet), u"Valor do ICMS Retido");
    // Punctuation is removed before the length of 4 applies: "5.351" goes out as "5351".
    g.Campo(tcDigitos, u"X16", u"CFOP", 4, 4, 1, SomenteNumeros(ret.CFOP), u"CFOP");
    g.Campo(tcTexto, u"X17", u"cMunFG", 7, 7, 1, QString::number(ret.cMunFG), u"Código do Município FG");
    // Checks the number itself, not the text just written. The alert is raised only for a
    // retention that is written, since the early return comes first.
    if (!ValidarCodigoMunicipio(ret.cMunFG))
        impl::AlertarConteudoInvalido(*this, u"X17", u"cMunFG", u"Código do Município FG");
    return g.Elemento;
}

TKitXmlElement TNFeXmlWriter::GerarVeicTransp() {
    namespace impl = KitNFe_XmlWriter_Totais_impl;
    const TveicTransp& veic = FNFe.transp.veicTransp;
    // The plate, the UF or the RNTC is enough. A default-constructed result keeps an empty
    // veicTransp out of transp.
    if (!impl::AlgumPreenchido({veic.placa, veic.UF, veic.RNTC})) return {};
    impl::TGrupo g(*this, u"veicTransp");
    impl::PreencherVeiculo(*this, g, veic, u"X19", u"X20", u"X21");
    return g.Elemento;
}

TKitXmlElementos TNFeXmlWriter::GerarReboque() {
    namespace impl = KitNFe_XmlWriter_Totais_impl;
    const TReboqueCollection& reboques = FNFe.transp.reboque;
    // The limit of 5 is only reported. The loop below does not stop there: with seven trailers,
    // seven elements are returned.
    AlertarOcorrencias(QStringLiteral("X22"), QStringLiteral("reboque"), reboques.Count(), 5,
                       QStringLiteral("Reboque"));
    TKitXmlElementos r;
    r.reserve(reboques.Count());
    // Every entry of the collection becomes an element, even one with all texts blank; there is no
    // test such as the one in GerarVeicTransp. Whoever fills the model must not leave unused
    // entries in it.
    for (int i = 0; i < reboques.Count(); ++i) {
        impl::TGrupo g(*this, u"reboque");
        impl::PreencherVeiculo(*this, g, reboques[i], u"X23", u"X24", u"X25");
        r.append(g.Elemento);
    }
    return r;
}

TKitXmlElementos TNFeXmlWriter::GerarVol() {
    namespace impl = KitNFe_XmlWriter_Totais_impl;
    const TVolCollection& volumes = FNFe.transp.vol;
    TKitXmlElementos r;
    r.reserve(volumes.Count());
    // The index is needed, not just the item: GerarLacres takes the position and looks the volume
    // up again in the model.
    for (int i = 0; i < volumes.Count(); ++i) {
        const TVolCollectionItem& vol = volumes[i];
        impl::TGrupo g(*this, u"vol");
        g.Campo(tcInteiro, u"X27", u"qVol", 1, 15, 1, vol.qVol, u"Quantidade de volumes transportados");
        g.Campo(tcTexto, u"X28", u"esp", 1, 60, 0, vol.esp, u"Espécie dos volumes transportados");
        g.Campo(tcTexto, u"X29", u"marca", 1, 60, 0, vol.marca, u"Marca dos volumes transportados");
        g.Campo(tcTexto, u"X30", u"nVol", 1, 60, 0, vol.nVol, u"Numeração dos volumes transportados");
        // Weights are written with three decimals, unlike the amounts around them, although they
        // too are held as Currency.
        g.Campo(tcDecimal3, u"X31", u"pesoL", 1, 15, 0, impl::Moeda(vol.pesoL), u"Peso Líquido (em kg)");
        g.Campo(tcDecimal3, u"X32", u"pesoB", 1, 15, 0, impl::Moeda(vol.pesoB), u"Peso Bruto (em kg)");
        // The seals are the last children of vol, so they must be attached after the weights and
        // before the element goes into the list.
        g.Anexar(GerarLacres(i));
        r.append(g.Elemento);
    }
    return r;
}

// Volume is a zero-based position in FNFe.transp.vol and must be below its Count; it is not
// checked here. A volume without seals gives an empty list.
TKitXmlElementos TNFeXmlWriter::GerarLacres(int Volume) {
    namespace impl = KitNFe_XmlWriter_Totais_impl;
    const TLacresCollection& lacres = FNFe.transp.vol[Volume].lacres;
    TKitXmlElementos r;
    r.reserve(lacres.Count());
    for (int i = 0; i < lacres.Count(); ++i) {
        impl::TGrupo g(*this, u"lacres");
        g.Campo(tcTexto, u"X34", u"nLacre", 1, 60, 1, lacres[i].nLacre, u"Número dos Lacres");
        r.append(g.Elemento);
    }
    return r;
}

TKitXmlElement TNFeXmlWriter::GerarCobr() {
    namespace impl = KitNFe_XmlWriter_Totais_impl;
    const TCobr& cobr = FNFe.cobr;
    // The first two conditions repeat the test in GerarFat, and the third adds the instalments.
    // Keep the two in step: if GerarFat came to accept more cases than this test, an invoice could
    // be dropped together with the whole cobr.
    if (Trim(cobr.fat.nFat).isEmpty() && !impl::AlgumPositivo({cobr.fat.vOrig, cobr.fat.vDesc, cobr.fat.vLiq}) &&
        cobr.dup.Count() == 0)
        return {};
    impl::TGrupo g(*this, u"cobr");
    // With instalments but no invoice data, GerarFat returns a default-constructed element and
    // cobr holds only the dup elements.
    g.Elemento.AppendChild(GerarFat());
    g.Anexar(GerarDup());
    return g.Elemento;
}

TKitXmlElement TNFeXmlWriter::GerarFat() {
    namespace impl = KitNFe_XmlWriter_Totais_impl;
    const TFat& fat = FNFe.cobr.fat;
    if (Trim(fat.nFat).isEmpty() && !impl::AlgumPositivo({fat.vOrig, fat.vDesc, fat.vLiq})) return {};
    // Both the option and a layout of 4.00 or later are needed to make the four fields required. A
    // 3.10 note keeps them optional even with the option on. At 4.00 with the option, a vDesc of
    // zero is passed as a required field instead of an optional one.
    const int ocorrencias = Opcoes().CamposFatObrigatorios && impl::DesdeVersao(FNFe.infNFe.versao, 4.00) ? 1 : 0;
    impl::TGrupo g(*this, u"fat");
    g.Campo(tcTexto, u"Y03", u"nFat", 1, 60, ocorrencias, fat.nFat, u"Número da fatura");
    g.Campo(tcDecimal2, u"Y04", u"vOrig", 1, 15, ocorrencias, impl::Moeda(fat.vOrig), u"Valor Original da Fatura");
    g.Campo(tcDecimal2, u"Y05", u"vDesc", 1, 15, ocorrencias, impl::Moeda(fat.vDesc), u"Valor do desconto");
    g.Campo(tcDecimal2, u"Y06", u"vLiq", 1, 15, ocorrencias, impl::Moeda(fat.vLiq), u"Valor Líquido da Fatura");
    return g.Elemento;
}

TKitXmlElementos TNFeXmlWriter::GerarDup() {
    namespace impl = KitNFe_XmlWriter_Totais_impl;
    const TDupCollection& dups = FNFe.cobr.dup;
    // Applies to the number and the due date, which become required from 4.00 on. The amount vDup
    // is required in each version and so has its own fixed 1.
    const int ocorrencias = impl::DesdeVersao(FNFe.infNFe.versao, 4.00) ? 1 : 0;
    TKitXmlElementos r;
    r.reserve(dups.Count());
    for (int i = 0; i < dups.Count(); ++i) {
        const TDupCollectionItem& dup = dups[i];
        impl::TGrupo g(*this, u"dup");
        g.Campo(tcTexto, u"Y08", u"nDup", 1, 60, ocorrencias, dup.nDup, u"Número da duplicata");
        g.Campo(tcData, u"Y09", u"dVenc", 10, 10, ocorrencias, impl::Data(dup.dVenc), u"Data de vencimento");
        g.Campo(tcDecimal2, u"Y10", u"vDup", 1, 15, 1, impl::Moeda(dup.vDup), u"Valor da duplicata");
        r.append(g.Elemento);
    }
    // Reports more than 120 instalments without cutting the list; r already holds them all.
    AlertarOcorrencias(QStringLiteral("Y07"), QStringLiteral("dup"), dups.Count(), 120,
                       QStringLiteral("Numero do item"));
    return r;
}

// The same payments take two shapes. With three payments, a 4.00 note returns one pag holding
// three detPag, while a 3.10 note returns three pag elements. With no payments, 4.00 still returns
// one pag, whereas the older layouts return an empty list.
TKitXmlElementos TNFeXmlWriter::GerarPag() {
    namespace impl = KitNFe_XmlWriter_Totais_impl;
    const TpagCollection& pagamentos = FNFe.pag;
    const bool v400 = impl::DesdeVersao(FNFe.infNFe.versao, 4.00);
    TKitXmlElementos r;
    if (v400) {
        impl::TGrupo pag(*this, u"pag");
        for (int i = 0; i < pagamentos.Count(); ++i) {
            impl::TGrupo detPag(*this, u"detPag");
            impl::PreencherPagamento(*this, detPag, pagamentos[i], true);
            pag.Elemento.AppendChild(detPag.Elemento);
        }
        // The change belongs to the whole set of payments, not to one of them, so it is read from
        // the collection and added once after the last detPag. The older layouts have no place for
        // it, and vTroco is not written there.
        pag.Campo(tcDecimal2, u"YA09", u"vTroco", 1, 15, 0, impl::Moeda(pagamentos.vTroco), u"Valor do Pagamento");
        r.append(pag.Elemento);
    } else {
        r.reserve(pagamentos.Count());
        for (int i = 0; i < pagamentos.Count(); ++i) {
            impl::TGrupo pag(*this, u"pag");
            impl::PreencherPagamento(*this, pag, pagamentos[i], false);
            r.append(pag.Elemento);
        }
    }
    // Counts the payments, not the elements in r: at 4.00 r holds a single pag however many detPag
    // are inside it.
    AlertarOcorrencias(QStringLiteral("YA01"), QStringLiteral("pag"), pagamentos.Count(), 100, QString());
    return r;
}
