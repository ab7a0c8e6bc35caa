// The reader of a stored, signed CF-e into TCFe: the tree walked by element
// name, every value converted as the fiscal XML helpers convert it.
#include "uCFe.h"

#include <Classes.h>
#include <KitXmlBase.h>
#include <SysUtils.h>
#include <uAppCoreExcecoes.h>

#include <QFile>
#include <QRegularExpression>

#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <cmath>
#include <limits>

namespace uCFeLeitura_impl {

using namespace uCFe;

const QString MensagemInvalido =
    QStringLiteral("O XML informado não é um arquivo válido ou não contém uma assinatura válida");

bool NomeIgual(xmlNodePtr No, const char* Nome) {
    return No && No->type == XML_ELEMENT_NODE && xmlStrEqual(No->name, reinterpret_cast<const xmlChar*>(Nome));
}

// An element of the parsed document; a null one reads as absent.
class TNo {
public:
    TNo() = default;
    explicit TNo(xmlNodePtr No) : FNo(No) {}
    explicit operator bool() const { return FNo != nullptr; }

    TNo Filho(const char* Nome = nullptr) const {
        if (FNo)
            for (xmlNodePtr n = FNo->children; n; n = n->next)
                if (n->type == XML_ELEMENT_NODE && (!Nome || NomeIgual(n, Nome))) return TNo(n);
        return {};
    }
    TNo Proximo() const {
        if (FNo)
            for (xmlNodePtr n = FNo->next; n; n = n->next)
                if (n->type == XML_ELEMENT_NODE) return TNo(n);
        return {};
    }
    bool E(const char* Nome) const { return NomeIgual(FNo, Nome); }
    bool TemAtributo(const char* Nome) const {
        return FNo && xmlHasProp(FNo, reinterpret_cast<const xmlChar*>(Nome)) != nullptr;
    }
    QVariant Atributo(const char* Nome) const {
        if (!TemAtributo(Nome)) return {};
        xmlChar* v = xmlGetProp(FNo, reinterpret_cast<const xmlChar*>(Nome));
        const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(v));
        xmlFree(v);
        return texto;
    }
    // The element's text; a null QVariant when there is no element.
    QVariant Conteudo() const {
        if (!FNo) return {};
        xmlChar* v = xmlNodeGetContent(FNo);
        const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(v));
        xmlFree(v);
        return texto;
    }
    int Linha() const { return FNo ? int(xmlGetLineNo(FNo)) : 0; }

private:
    xmlNodePtr FNo = nullptr;
};

[[noreturn]] void Recusar(const TNo& No, const char* Campo, const QString& Motivo) {
    throw EConvertError(
        QStringLiteral("CF-e: linha %1, campo %2: %3").arg(No.Linha()).arg(QLatin1String(Campo), Motivo));
}

// Kind 0: entities decoded, trimmed; an absent element gives an empty text.
QString TextoDe(const TNo& Pai, const TNo& No, const char* Campo, const QVariant& Valor) {
    try {
        return DecodificarEntidadesXml(Valor);
    } catch (const EConvertError&) {
        Recusar(No ? No : Pai, Campo, QStringLiteral("referência hexadecimal inválida em '%1'").arg(Valor.toString()));
    }
}

QString Texto(const TNo& Pai, const char* Campo) {
    const TNo no = Pai.Filho(Campo);
    return TextoDe(Pai, no, Campo, no.Conteudo());
}

QString TextoAtributo(const TNo& No, const char* Atributo) { return TextoDe(No, No, Atributo, No.Atributo(Atributo)); }

// Kind 1: the digits alone; 0 without any.
int Inteiro(const TNo& Pai, const char* Campo) {
    const TNo no = Pai.Filho(Campo);
    const QString digitos = Digitos(TextoDe(Pai, no, Campo, no.Conteudo()));
    if (digitos.isEmpty()) return 0;
    bool ok = false;
    const qlonglong valor = digitos.toLongLong(&ok);
    if (!ok || valor > std::numeric_limits<int>::max())
        Recusar(no, Campo, QStringLiteral("número inteiro fora do limite '%1'").arg(digitos));
    return int(valor);
}

// Kinds 5 to 7: "." as decimal separator; 0 when the text is not a number.
double NumeroReal(const TNo& Pai, const char* Campo) {
    const TNo no = Pai.Filho(Campo);
    bool ok = false;
    const double valor = TextoDe(Pai, no, Campo, no.Conteudo()).toDouble(&ok);
    return ok && std::isfinite(valor) ? valor : 0;
}

Currency Decimal(const TNo& Pai, const char* Campo) {
    const double valor = NumeroReal(Pai, Campo);
    // Past the money range a value cannot be kept: refuse it rather than keep another.
    if (std::fabs(valor) >= 9.0e14) Recusar(Pai.Filho(Campo), Campo, QStringLiteral("valor fora do limite"));
    return Currency(valor);
}

using TCamposDecimais = std::initializer_list<std::pair<const char*, Currency*>>;

// Reads the field only when the element exists.
void DecimalSePresente(const TNo& Pai, const char* Campo, Currency& Destino) {
    if (Pai.Filho(Campo)) Destino = Decimal(Pai, Campo);
}
void DecimaisSePresentes(const TNo& Pai, TCamposDecimais Campos) {
    for (const auto& [campo, destino] : Campos) DecimalSePresente(Pai, campo, *destino);
}
// Reads every field, an absent element giving 0.
void Decimais(const TNo& Pai, TCamposDecimais Campos) {
    for (const auto& [campo, destino] : Campos) *destino = Decimal(Pai, campo);
}

TDateTime DataOuHora(const TNo& Pai, const char* Campo, bool Data) {
    const TNo no = Pai.Filho(Campo);
    const QString texto = TextoDe(Pai, no, Campo, no.Conteudo());
    static const QRegularExpression seisOuOito(QStringLiteral("^\\d{6}(\\d{2})?$"));
    TDateTime valor;
    const bool forma = seisOuOito.match(texto).hasMatch() && texto.size() == (Data ? 8 : 6);
    const bool ok = forma && (Data ? TryEncodeDate(Word(texto.left(4).toInt()), Word(texto.mid(4, 2).toInt()),
                                                   Word(texto.mid(6, 2).toInt()), valor)
                                   : TryEncodeTime(Word(texto.left(2).toInt()), Word(texto.mid(2, 2).toInt()),
                                                   Word(texto.mid(4, 2).toInt()), 0, valor));
    if (!ok)
        Recusar(no ? no : Pai, Campo,
                (Data ? QStringLiteral("data inválida '%1' (esperado aaaammdd)")
                      : QStringLiteral("hora inválida '%1' (esperado hhmmss)"))
                    .arg(texto));
    return valor;
}

template <class TValor>
TValor Codigo(const QString& Texto, TValor (*Conversao)(bool&, const QString&)) {
    bool ok = false;  // an unknown code reads as the book's fallback value, without an error
    return Conversao(ok, Texto);
}

void LerIde(const TNo& ide, Tide& Ide) {
    Ide.cUF = Inteiro(ide, "cUF");
    Ide.cNF = Inteiro(ide, "cNF");
    Ide.mod = Inteiro(ide, "mod");
    Ide.nserieSAT = Inteiro(ide, "nserieSAT");
    Ide.nCFe = Inteiro(ide, "nCFe");
    Ide.SetDataEmissao(DataOuHora(ide, "dEmi", true));
    Ide.SetHoraEmissao(DataOuHora(ide, "hEmi", false));
    Ide.cDV = Inteiro(ide, "cDV");
    Ide.tpAmb = Codigo(DecodificarEntidadesXml(Texto(ide, "tpAmb")), TextoParaTipoAmbiente);
    Ide.CNPJ = Texto(ide, "CNPJ");
    Ide.signAC = Texto(ide, "signAC");
    Ide.assinaturaQRCODE = Texto(ide, "assinaturaQRCODE");
    Ide.numeroCaixa = Inteiro(ide, "numeroCaixa");
}

void LerEmit(const TNo& emitente, TEmit& Emit) {
    const QString cnpj = Texto(emitente, "CNPJ");
    const QString cpf = Texto(emitente, "CPF");
    if (cnpj.trimmed().size() == 14)
        Emit.CNPJ = cnpj;
    else if (cpf.trimmed().size() == 11)
        Emit.CNPJ = cpf;
    Emit.SetxNome(Texto(emitente, "xNome"));
    if (emitente.Filho("xFant")) Emit.SetxFant(Texto(emitente, "xFant"));
    Emit.IE = Texto(emitente, "IE");
    if (emitente.Filho("IM")) Emit.IM = Texto(emitente, "IM");
    // Every document read counts as regime normal, whatever cRegTrib says.
    Emit.cRegTrib = rtRegimeNormal;
    if (emitente.Filho("cRegTribISSQN"))
        Emit.cRegTribISSQN = Codigo(Texto(emitente, "cRegTribISSQN"), TextoParaRegimeISSQN);
    Emit.indRatISSQN = Codigo(Texto(emitente, "indRatISSQN"), TextoParaRateioISSQN);
    if (const TNo ender = emitente.Filho("enderEmit")) {
        TenderEmit& e = Emit.enderEmit;
        e.SetxLgr(Texto(ender, "xLgr"));
        e.nro = Texto(ender, "nro");
        if (ender.Filho("xCpl")) e.SetxCpl(Texto(ender, "xCpl"));
        e.SetxBairro(Texto(ender, "xBairro"));
        e.SetxMun(Texto(ender, "xMun"));
        e.CEP = Inteiro(ender, "CEP");
    }
}

void LerDest(const TNo& dest, TDest& Dest) {
    const QString cnpj = Texto(dest, "CNPJ");
    const QString cpf = Texto(dest, "CPF");
    if (cnpj.size() == 14)
        Dest.CNPJ = cnpj;
    else if (cpf.size() == 11)
        Dest.CNPJ = cpf;
    if (dest.Filho("xNome")) Dest.SetxNome(Texto(dest, "xNome"));
}

void LerEntrega(const TNo& entrega, TEntrega& Entrega) {
    Entrega.SetxLgr(Texto(entrega, "xLgr"));
    Entrega.nro = Texto(entrega, "nro");
    if (entrega.Filho("xCpl")) Entrega.SetxCpl(Texto(entrega, "xCpl"));
    Entrega.SetxBairro(Texto(entrega, "xBairro"));
    Entrega.SetxMun(Texto(entrega, "xMun"));
    Entrega.UF = Texto(entrega, "UF");
}

void LerProd(const TNo& prod, TProd& Prod) {
    Prod.cProd = Texto(prod, "cProd");
    if (prod.Filho("cEAN")) Prod.cEAN = Texto(prod, "cEAN");
    Prod.SetxProd(Texto(prod, "xProd"));
    if (prod.Filho("NCM")) Prod.NCM = Texto(prod, "NCM");
    if (prod.Filho("CEST")) Prod.CEST = Texto(prod, "CEST");
    Prod.CFOP = Texto(prod, "CFOP");
    Prod.SetuCom(Texto(prod, "uCom"));
    Prod.qCom = Decimal(prod, "qCom");
    Prod.vUnCom = NumeroReal(prod, "vUnCom");
    Prod.vProd = Decimal(prod, "vProd");
    Prod.indRegra = Codigo(Texto(prod, "indRegra"), TextoParaRegraCalculo);
    DecimalSePresente(prod, "vDesc", Prod.vDesc);
    DecimalSePresente(prod, "vOutro", Prod.vOutro);
    Prod.vItem = Decimal(prod, "vItem");
    DecimalSePresente(prod, "vRatDesc", Prod.vRatDesc);
    DecimalSePresente(prod, "vRatAcr", Prod.vRatAcr);
    for (TNo obs = prod.Filho(); obs; obs = obs.Proximo()) {
        if (!obs.E("obsFiscoDet")) continue;
        TobsFiscoDetCollectionItem& item = Prod.obsFiscoDet.Add();
        item.SetxCampoDet(TextoAtributo(obs, "xCampoDet"));
        item.SetxTextoDet(Texto(obs, "xTextoDet"));
    }
}

void LerICMS(const TNo& icms, TICMS& ICMS) {
    const TNo grupo = icms.Filho();
    if (!grupo) return;
    const bool comCST = grupo.E("ICMS00") || grupo.E("ICMS40");
    const bool comCSOSN = grupo.E("ICMSSN102") || grupo.E("ICMSSN900");
    if (!comCST && !comCSOSN) return;
    ICMS.Orig = Codigo(Texto(grupo, "Orig"), TextoParaOrigem);
    if (comCST) ICMS.CST = Codigo(Texto(grupo, "CST"), TextoParaCSTICMS);
    if (comCSOSN) ICMS.CSOSN = Codigo(Texto(grupo, "CSOSN"), TextoParaCSOSN);
    if (grupo.E("ICMS00") || grupo.E("ICMSSN900")) {
        ICMS.pICMS = Decimal(grupo, "pICMS");
        ICMS.vICMS = Decimal(grupo, "vICMS");
    }
}

// The first of the subgroups present, in the order given.
TNo Subgrupo(const TNo& Grupo, std::initializer_list<const char*> Nomes) {
    for (const char* nome : Nomes)
        if (const TNo no = Grupo.Filho(nome)) return no;
    return {};
}

void LerImposto(const TNo& imposto, TImposto& Imposto) {
    Imposto.vItem12741 = Decimal(imposto, "vItem12741");
    if (const TNo icms = imposto.Filho("ICMS")) LerICMS(icms, Imposto.ICMS);
    if (const TNo pis = imposto.Filho("PIS")) {
        const TNo g = Subgrupo(pis, {"PISAliq", "PISQtde", "PISNT", "PISSN", "PISOutr"});
        TPIS& p = Imposto.PIS;
        p.CST = Codigo(Texto(g, "CST"), TextoParaCSTPIS);
        DecimaisSePresentes(g, {{"vBC", &p.vBC},
                                {"pPIS", &p.pPIS},
                                {"vPIS", &p.vPIS},
                                {"qBCProd", &p.qBCProd},
                                {"vAliqProd", &p.vAliqProd}});
    }
    if (const TNo g = imposto.Filho("PISST")) {
        TPISST& p = Imposto.PISST;
        DecimaisSePresentes(g, {{"vBC", &p.vBC},
                                {"pPIS", &p.pPIS},
                                {"qBCProd", &p.qBCProd},
                                {"vAliqProd", &p.vAliqProd},
                                {"vPIS", &p.vPIS}});
    }
    if (const TNo cofins = imposto.Filho("COFINS")) {
        const TNo g = Subgrupo(cofins, {"COFINSAliq", "COFINSQtde", "COFINSNT", "COFINSSN", "COFINSOutr"});
        TCOFINS& c = Imposto.COFINS;
        if (g.Filho("CST")) c.CST = Codigo(Texto(g, "CST"), TextoParaCSTCOFINS);
        DecimaisSePresentes(g, {{"vBC", &c.vBC},
                                {"pCOFINS", &c.pCOFINS},
                                {"qBCProd", &c.qBCProd},
                                {"vAliqProd", &c.vAliqProd},
                                {"vCOFINS", &c.vCOFINS}});
    }
    if (const TNo g = imposto.Filho("COFINSST")) {
        TCOFINSST& c = Imposto.COFINSST;
        DecimaisSePresentes(g, {{"vBC", &c.vBC},
                                {"pCOFINS", &c.pCOFINS},
                                {"qBCProd", &c.qBCProd},
                                {"vAliqProd", &c.vAliqProd},
                                {"vCOFINS", &c.vCOFINS}});
    }
    if (const TNo g = imposto.Filho("ISSQN")) {
        TISSQN& i = Imposto.ISSQN;
        DecimaisSePresentes(
            g, {{"vDeducISSQN", &i.vDeducISSQN}, {"vBC", &i.vBC}, {"vAliq", &i.vAliq}, {"vISSQN", &i.vISSQN}});
        if (g.Filho("cMunFG")) i.cMunFG = Inteiro(g, "cMunFG");
        if (g.Filho("cListServ")) i.cListServ = Inteiro(g, "cListServ");
        if (g.Filho("cServTribMun")) i.cServTribMun = Texto(g, "cServTribMun");
        if (g.Filho("cNatOp")) i.cNatOp = Inteiro(g, "cNatOp");
        if (g.Filho("indIncFisc"))
            i.indIncFisc = Codigo(QString::number(Inteiro(g, "indIncFisc")), TextoParaIncentivoFiscal);
    }
}

void LerItens(const TNo& infCFe, TDetCollection& Det) {
    Det.Clear();
    // Every element from the first det on that carries nItem is an item;
    // total, pgto and infAdic come after the items and carry none.
    for (TNo no = infCFe.Filho("det"); no; no = no.Proximo()) {
        if (!no.TemAtributo("nItem")) continue;
        TDetCollectionItem& item = Det.Add();
        item.nItem = Digitos(TextoAtributo(no, "nItem")).left(9).toInt();
        if (no.Filho("infAdProd")) item.infAdProd = Texto(no, "infAdProd");
        LerProd(no.Filho("prod"), item.prod);
        if (const TNo imposto = no.Filho("imposto")) LerImposto(imposto, item.imposto);
    }
}

void LerTotal(const TNo& total, TTotal& Total) {
    DecimaisSePresentes(total, {{"vCFe", &Total.vCFe}, {"vCFeLei12741", &Total.vCFeLei12741}});
    if (const TNo g = total.Filho("ICMSTot")) {
        TICMSTot& t = Total.ICMSTot;
        Decimais(g, {{"vICMS", &t.vICMS},
                     {"vProd", &t.vProd},
                     {"vDesc", &t.vDesc},
                     {"vPIS", &t.vPIS},
                     {"vCOFINS", &t.vCOFINS},
                     {"vPISST", &t.vPISST},
                     {"vCOFINSST", &t.vCOFINSST},
                     {"vOutro", &t.vOutro}});
    }
    if (const TNo g = total.Filho("ISSQNtot")) {
        TISSQNtot& t = Total.ISSQNtot;
        Decimais(g, {{"vBC", &t.vBC},
                     {"vISS", &t.vISS},
                     {"vPIS", &t.vPIS},
                     {"vCOFINS", &t.vCOFINS},
                     {"vPISST", &t.vPISST},
                     {"vCOFINSST", &t.vCOFINSST}});
    }
    if (const TNo g = total.Filho("DescAcrEntr"))
        DecimaisSePresentes(
            g, {{"vDescSubtot", &Total.DescAcrEntr.vDescSubtot}, {"vAcresSubtot", &Total.DescAcrEntr.vAcresSubtot}});
}

void LerPgto(const TNo& pgto, TMPCollection& Pgto) {
    for (TNo mp = pgto.Filho(); mp; mp = mp.Proximo()) {
        if (!mp.E("MP")) continue;
        TMPCollectionItem& item = Pgto.Add();
        item.cMP = Codigo(Texto(mp, "cMP"), TextoParaMeioPagamento);
        item.vMP = Decimal(mp, "vMP");
        // Read as an integer: "005" becomes "5".
        if (mp.Filho("cAdmC")) item.cAdmC = QString::number(Inteiro(mp, "cAdmC"));
    }
    Pgto.vTroco = Decimal(pgto, "vTroco");
}

void LerInfAdic(const TNo& infAdic, TInfAdic& InfAdic) {
    QString infCpl = Texto(infAdic, "infCpl");
    InfAdic.SetinfCpl(SanitizarTextoXml(infCpl.replace(QStringLiteral("\r\n"), QStringLiteral(";"))));
    for (TNo obs = infAdic.Filho(); obs; obs = obs.Proximo()) {
        if (!obs.E("obsFisco")) continue;
        TobsFiscoCollectionItem& item = InfAdic.obsFisco.Add();
        item.SetxCampo(TextoAtributo(obs, "xCampo"));
        item.SetxTexto(Texto(obs, "xTexto"));
    }
}

void LerSignature(const TNo& Assinatura, uCFe::TSignature& Signature) {
    const TNo reference = Assinatura.Filho("SignedInfo").Filho("Reference");
    const TNo x509 = Assinatura.Filho("KeyInfo").Filho("X509Data");
    Signature.URI = DecodificarEntidadesXml(reference.Atributo("URI"));
    Signature.DigestValue = Texto(reference, "DigestValue");
    Signature.SignatureValue = DecodificarEntidadesXml(Texto(Assinatura, "SignatureValue"));
    Signature.X509Certificate = DecodificarEntidadesXml(Texto(x509, "X509Certificate"));
}

struct TDocumentoLibxml {
    xmlDocPtr Doc = nullptr;
    ~TDocumentoLibxml() {
        if (Doc) xmlFreeDoc(Doc);
    }
};

}  // namespace uCFeLeitura_impl

namespace uCFe {

using namespace uCFeLeitura_impl;

bool TCFe::LerXml(TStream& Stream) {
    TDocumentoLibxml documento;
    bool comDoctype = false;
    documento.Doc = LerXmlSemDoctype(Stream.ReadAll(), nullptr, comDoctype);
    if (comDoctype) throw EArgumentoInvalido(MensagemXmlComDoctype());
    if (!documento.Doc) {
        const xmlError* e = xmlGetLastError();
        throw EArgumentoInvalido(QStringLiteral("XML do CF-e mal formado (linha %1): %2")
                                     .arg(e ? e->line : 0)
                                     .arg(e && e->message ? QString::fromUtf8(e->message).trimmed() : QString()));
    }
    const TNo raiz(xmlDocGetRootElement(documento.Doc));
    const TNo assinatura = raiz.Filho("Signature");
    if (!assinatura || Texto(assinatura, "SignatureValue").isEmpty()) throw EArgumentoInvalido(MensagemInvalido);
    const TNo inf = raiz.Filho("infCFe");
    if (!inf) throw EArgumentoInvalido(MensagemInvalido);

    infCFe.versaoSB = TextoAtributo(inf, "versaoSB");
    infCFe.versaoDadosEnt = TextoAtributo(inf, "versaoDadosEnt");
    infCFe.versao = TextoAtributo(inf, "versao");
    infCFe.Id = TextoAtributo(inf, "Id").toUpper().remove(QStringLiteral("CFE"));

    if (const TNo no = inf.Filho("ide")) LerIde(no, ide);
    // Without an issuer the document is no CF-e the receipt can show.
    const TNo emitente = inf.Filho("emit");
    if (!emitente) throw EArgumentoInvalido(MensagemInvalido);
    LerEmit(emitente, Emit);
    if (const TNo no = inf.Filho("dest")) LerDest(no, dest);
    if (const TNo no = inf.Filho("entrega")) LerEntrega(no, entrega);
    LerItens(inf, det);
    if (const TNo no = inf.Filho("total")) LerTotal(no, total);
    if (const TNo no = inf.Filho("pgto")) LerPgto(no, pgto);
    if (const TNo no = inf.Filho("infAdic")) LerInfAdic(no, infAdic);
    LerSignature(assinatura, Signature);
    return true;
}

QString NormalizarVersaoLayout(const QString& Versao) {
    for (const char* curta : {"0.07", "0.08", "0.09"})
        if (Versao == QLatin1String(curta)) return u'0' + Versao;
    return Versao;
}

QString LerVersaoLayout(const QByteArray& Xml) {
    const QString invalido =
        QStringLiteral("O arquivo informado não é um documento xml válido de uma Cupom Fiscal Eletrônico");
    TDocumentoLibxml documento;
    bool comDoctype = false;
    documento.Doc = LerXmlSemDoctype(Xml, nullptr, comDoctype);
    if (!documento.Doc) throw uAppCore::EValidationError(invalido);
    const TNo raiz(xmlDocGetRootElement(documento.Doc));
    if (!raiz.E("CFe")) throw uAppCore::EValidationError(invalido);
    return NormalizarVersaoLayout(TextoAtributo(raiz.Filho("infCFe"), "versao"));
}

bool TCFe::LerArquivo(const QString& Arquivo) {
    if (!FileExists(Arquivo))
        throw EArgumentoInvalido(QStringLiteral("O arquivo XML informado não foi encontrado: %1").arg(Arquivo));
    TFileStream arquivo(Arquivo, fmOpenRead);
    return LerXml(arquivo);
}

}  // namespace uCFe
