// The writers of layouts 0.07, 0.08 and 0.09: the sale data handed to the
// SAT, or the whole document. Numbers are written with "." by formatting of
// their own, so the process's Brazilian number format is never switched.
#include "uCFe.h"

#include <Classes.h>
#include <KitXmlWriter.h>
#include <SysUtils.h>
#include <uAppCore.h>

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

namespace uCFe {

struct TLayoutCFe {
    QString Versao;
    bool NCMSempre;  // else only when not blank
    bool ComCEST;
    std::vector<TCSTICMSCFe> ICMS00;
    std::vector<TCSTICMSCFe> ICMS40;
    bool ConfereEsquema;  // against "cfe0006ac.xsd" of PastaSchemas
};

}  // namespace uCFe

namespace uCFeEscrita_impl {

using namespace uCFe;

const TLayoutCFe Layout0007{
    QStringLiteral("0.07"), true, false, {cstICMS00, cstICMS20, cstICMS90}, {cstICMS40, cstICMS41, cstICMS60}, true};
const TLayoutCFe Layout0008{
    QStringLiteral("0.08"), true, true, {cstICMS00, cstICMS20, cstICMS90}, {cstICMS40, cstICMS41, cstICMS60}, false};
const TLayoutCFe Layout0009{QStringLiteral("0.09"),
                            false,
                            true,
                            {cstICMS00, cstICMS01, cstICMS12, cstICMS13, cstICMS14, cstICMS20, cstICMS21, cstICMS72,
                             cstICMS73, cstICMS74, cstICMS90},
                            {cstICMS30, cstICMS40, cstICMS41, cstICMS60},
                            false};

constexpr int MaximoItens = 500;

QString Escapar(const QString& Texto) {
    QString s = Texto;
    return s.replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"))
        .replace(u'"', QStringLiteral("&quot;"))
        .replace(u'\'', QStringLiteral("&#39;"));
}

// One element of the document being written: its text is escaped when set,
// its attributes go as given (the model stores them sanitised).
class TElemento {
public:
    explicit TElemento(QString Nome) : FNome(std::move(Nome)) {}

    TElemento& Grupo(const QString& Nome) { return *FFilhos.emplace_back(std::make_unique<TElemento>(Nome)); }
    TElemento& Campo(const QString& Nome, const QString& Texto) {
        TElemento& e = Grupo(Nome);
        e.FTexto = Escapar(Texto);
        return e;
    }
    void Atributo(const QString& Nome, const QString& Valor) { FAtributos.append({Nome, Valor}); }

    // An element with neither text nor children is written as "<x/>".
    void Escrever(QString& Saida) const {
        Saida += u'<' + FNome;
        for (const auto& [nome, valor] : FAtributos) Saida += u' ' + nome + QStringLiteral("=\"") + valor + u'"';
        if (FTexto.isEmpty() && FFilhos.empty()) {
            Saida += QStringLiteral("/>");
            return;
        }
        Saida += u'>' + FTexto;
        for (const auto& f : FFilhos) f->Escrever(Saida);
        Saida += QStringLiteral("</") + FNome + u'>';
    }

private:
    QString FNome;
    QString FTexto;
    QList<std::pair<QString, QString>> FAtributos;
    std::vector<std::unique_ptr<TElemento>> FFilhos;
};

// "#0.00" and its kin: at least one integer digit, Casas decimals, ".".
QString Numero(const QVariant& Valor, TKitTipoCampo Tipo) {
    TKitValorCampo campo;
    campo.Formatar(Tipo, 0, Valor, u'.', false);
    return campo.ComoTexto();
}
QString N2(Currency Valor) { return Numero(QVariant::fromValue(Valor), tcDecimal2); }
QString N4(Currency Valor) { return Numero(QVariant::fromValue(Valor), tcDecimal4); }
QString Zeros(int Valor, int Digitos) { return QStringLiteral("%1").arg(Valor, Digitos, 10, QLatin1Char('0')); }

bool Positivo(Currency Valor) { return Valor > Currency(); }
bool AlgumPositivo(std::initializer_list<Currency> Valores) {
    return std::any_of(Valores.begin(), Valores.end(), Positivo);
}
bool Preenchido(const QString& Texto) { return !Texto.trimmed().isEmpty(); }

class TEscritor {
public:
    TEscritor(const TCFe& CFe, const TLayoutCFe& Layout, bool DadosVenda) : C(CFe), L(Layout), Completo(!DadosVenda) {}

    void Escrever(TElemento& Raiz) {
        TElemento& inf = Raiz.Grupo(QStringLiteral("infCFe"));
        if (Completo) {
            inf.Atributo(QStringLiteral("Id"), QStringLiteral("CFe") + C.infCFe.Id);
            inf.Atributo(QStringLiteral("versao"), C.infCFe.versao);
        }
        inf.Atributo(QStringLiteral("versaoDadosEnt"), L.Versao);
        if (Completo) inf.Atributo(QStringLiteral("versaoSB"), C.infCFe.versaoSB);
        Ide(inf.Grupo(QStringLiteral("ide")));
        Emit(inf.Grupo(QStringLiteral("emit")));
        Dest(inf.Grupo(QStringLiteral("dest")));
        if (!C.entrega.Vazio()) Entrega(inf.Grupo(QStringLiteral("entrega")));
        for (int i = 0; i < C.det.Count(); ++i) Item(inf.Grupo(QStringLiteral("det")), i);
        Total(inf.Grupo(QStringLiteral("total")));
        Pgto(inf.Grupo(QStringLiteral("pgto")));
        if (Preenchido(C.infAdic.infCpl()) || C.infAdic.obsFisco.Count() > 0)
            InfAdic(inf.Grupo(QStringLiteral("infAdic")));
    }

private:
    void Ide(TElemento& e) {
        const Tide& ide = C.ide;
        if (Completo) {
            e.Campo(QStringLiteral("cUF"), QString::number(ide.cUF));
            e.Campo(QStringLiteral("cNF"), Zeros(ide.cNF, 6));
            e.Campo(QStringLiteral("mod"), Zeros(ide.mod, 2));
            e.Campo(QStringLiteral("nserieSAT"), Zeros(ide.nserieSAT, 9));
            e.Campo(QStringLiteral("nCFe"), Zeros(ide.nCFe, 6));
            e.Campo(QStringLiteral("dEmi"), FormatDateTime(QStringLiteral("yyyymmdd"), ide.GetDataEmissao()));
            e.Campo(QStringLiteral("hEmi"), FormatDateTime(QStringLiteral("hhnnss"), ide.GetHoraEmissao()));
            e.Campo(QStringLiteral("cDV"), QString::number(ide.cDV));
            e.Campo(QStringLiteral("tpAmb"), QString::number(TipoAmbienteParaCodigo(ide.tpAmb)));
        }
        e.Campo(QStringLiteral("CNPJ"), ide.CNPJ);
        e.Campo(QStringLiteral("signAC"), ide.signAC);
        if (Completo) e.Campo(QStringLiteral("assinaturaQRCODE"), ide.assinaturaQRCODE);
        e.Campo(QStringLiteral("numeroCaixa"), Zeros(ide.numeroCaixa, 3));
    }

    void Emit(TElemento& e) {
        const TEmit& emitente = C.Emit;
        e.Campo(QStringLiteral("CNPJ"), Digitos(emitente.CNPJ));
        if (Completo) {
            e.Campo(QStringLiteral("xNome"), emitente.xNome());
            if (Preenchido(emitente.xFant())) e.Campo(QStringLiteral("xFant"), emitente.xFant());
            const TenderEmit& end = emitente.enderEmit;
            TElemento& ender = e.Grupo(QStringLiteral("enderEmit"));
            ender.Campo(QStringLiteral("xLgr"), end.xLgr());
            if (end.nro != u"0") ender.Campo(QStringLiteral("nro"), end.nro);
            if (Preenchido(end.xCpl())) ender.Campo(QStringLiteral("xCpl"), end.xCpl());
            ender.Campo(QStringLiteral("xBairro"), end.xBairro());
            ender.Campo(QStringLiteral("xMun"), end.xMun());
            ender.Campo(QStringLiteral("CEP"), Zeros(end.CEP, 8));
        }
        e.Campo(QStringLiteral("IE"), emitente.IE);
        const bool comIM = Preenchido(emitente.IM);
        if (comIM) e.Campo(QStringLiteral("IM"), emitente.IM);
        if (Completo)
            e.Campo(QStringLiteral("cRegTrib"), QString::number(RegimeTributarioParaCodigo(emitente.cRegTrib)));
        if (comIM && emitente.cRegTribISSQN != riNenhum)
            e.Campo(QStringLiteral("cRegTribISSQN"), QString::number(RegimeISSQNParaCodigo(emitente.cRegTribISSQN)));
        e.Campo(QStringLiteral("indRatISSQN"), RateioISSQNParaTexto(emitente.indRatISSQN));
    }

    void Dest(TElemento& e) {
        const TDest& dest = C.dest;
        if (Preenchido(dest.CNPJ)) {
            const QString digitos = Digitos(dest.CNPJ);
            e.Campo(digitos.size() < 12 ? QStringLiteral("CPF") : QStringLiteral("CNPJ"), digitos);
        }
        if (Preenchido(dest.xNome())) e.Campo(QStringLiteral("xNome"), dest.xNome());
    }

    void Entrega(TElemento& e) {
        const TEntrega& ent = C.entrega;
        e.Campo(QStringLiteral("xLgr"), ent.xLgr());
        e.Campo(QStringLiteral("nro"), ent.nro);
        if (Preenchido(ent.xCpl())) e.Campo(QStringLiteral("xCpl"), ent.xCpl());
        e.Campo(QStringLiteral("xBairro"), ent.xBairro());
        e.Campo(QStringLiteral("xMun"), ent.xMun());
        e.Campo(QStringLiteral("UF"), ent.UF);
    }

    void Item(TElemento& e, int Indice) {
        const TDetCollectionItem& item = C.det.Items(Indice);
        e.Atributo(QStringLiteral("nItem"), QString::number(Indice + 1));
        Prod(e.Grupo(QStringLiteral("prod")), item.prod);
        Imposto(e.Grupo(QStringLiteral("imposto")), item.imposto);
        if (Preenchido(item.infAdProd)) e.Campo(QStringLiteral("infAdProd"), item.infAdProd);
    }

    void Prod(TElemento& e, const TProd& p) {
        e.Campo(QStringLiteral("cProd"), p.cProd);
        if (Preenchido(p.cEAN)) e.Campo(QStringLiteral("cEAN"), p.cEAN);
        e.Campo(QStringLiteral("xProd"), p.xProd());
        if (L.NCMSempre || Preenchido(p.NCM)) e.Campo(QStringLiteral("NCM"), p.NCM);
        if (L.ComCEST && Preenchido(p.CEST)) e.Campo(QStringLiteral("CEST"), p.CEST);
        e.Campo(QStringLiteral("CFOP"), p.CFOP);
        e.Campo(QStringLiteral("uCom"), p.uCom());
        e.Campo(QStringLiteral("qCom"), N4(p.qCom));
        e.Campo(QStringLiteral("vUnCom"), Numero(p.vUnCom, p.indRegra == rcTruncamento ? tcDecimal2 : tcDecimal3));
        if (Completo) e.Campo(QStringLiteral("vProd"), N2(p.vProd));
        e.Campo(QStringLiteral("indRegra"), RegraCalculoParaTexto(p.indRegra));
        if (NaoZero(p.vDesc)) e.Campo(QStringLiteral("vDesc"), N2(p.vDesc));
        if (NaoZero(p.vOutro)) e.Campo(QStringLiteral("vOutro"), N2(p.vOutro));
        if (Completo) {
            e.Campo(QStringLiteral("vItem"), N2(p.vItem));
            if (NaoZero(p.vRatDesc)) e.Campo(QStringLiteral("vRatDesc"), N2(p.vRatDesc));
            if (NaoZero(p.vRatAcr)) e.Campo(QStringLiteral("vRatAcr"), N2(p.vRatAcr));
        }
        for (int i = 0; i < p.obsFiscoDet.Count(); ++i) {
            const TobsFiscoDetCollectionItem& obs = p.obsFiscoDet.Items(i);
            TElemento& o = e.Grupo(QStringLiteral("obsFiscoDet"));
            o.Atributo(QStringLiteral("xCampoDet"), obs.xCampoDet());
            o.Campo(QStringLiteral("xTextoDet"), obs.xTextoDet());
        }
    }

    void Imposto(TElemento& e, const TImposto& i) {
        if (Positivo(i.vItem12741)) e.Campo(QStringLiteral("vItem12741"), N2(i.vItem12741));
        ICMS(e, i.ICMS);
        PISouCOFINS(e.Grupo(QStringLiteral("PIS")), QStringLiteral("PIS"), QStringLiteral("pPIS"),
                    QStringLiteral("vPIS"), CSTPISParaTexto(i.PIS.CST), i.PIS.CST - cstPIS01,
                    {i.PIS.vBC, i.PIS.pPIS, i.PIS.vPIS, i.PIS.qBCProd, i.PIS.vAliqProd});
        const TPISST& pst = i.PISST;
        if (AlgumPositivo({pst.vBC, pst.pPIS, pst.qBCProd, pst.vAliqProd, pst.vPIS}))
            SubstituicaoTributaria(e.Grupo(QStringLiteral("PISST")), QStringLiteral("pPIS"), QStringLiteral("vPIS"),
                                   {pst.vBC, pst.pPIS, pst.vPIS, pst.qBCProd, pst.vAliqProd}, tcDecimal4);
        PISouCOFINS(e.Grupo(QStringLiteral("COFINS")), QStringLiteral("COFINS"), QStringLiteral("pCOFINS"),
                    QStringLiteral("vCOFINS"), CSTCOFINSParaTexto(i.COFINS.CST), i.COFINS.CST - cstCOFINS01,
                    {i.COFINS.vBC, i.COFINS.pCOFINS, i.COFINS.vCOFINS, i.COFINS.qBCProd, i.COFINS.vAliqProd});
        const TCOFINSST& cst = i.COFINSST;
        if (AlgumPositivo({cst.vBC, cst.pCOFINS, cst.qBCProd, cst.vAliqProd, cst.vCOFINS}))
            SubstituicaoTributaria(e.Grupo(QStringLiteral("COFINSST")), QStringLiteral("pCOFINS"),
                                   QStringLiteral("vCOFINS"),
                                   {cst.vBC, cst.pCOFINS, cst.vCOFINS, cst.qBCProd, cst.vAliqProd}, tcDecimal5);
        const TISSQN& iss = i.ISSQN;
        if (AlgumPositivo({iss.vDeducISSQN, iss.vBC, iss.vAliq, iss.vISSQN}))
            ISSQN(e.Grupo(QStringLiteral("ISSQN")), iss);
    }

    void ICMS(TElemento& e, const TICMS& icms) {
        auto grupo = [&](const char* Nome) -> TElemento& {
            TElemento& g = e.Grupo(QStringLiteral("ICMS")).Grupo(QLatin1String(Nome));
            g.Campo(QStringLiteral("Orig"), OrigemParaTexto(icms.Orig));
            return g;
        };
        auto aliquota = [&](TElemento& g) {
            g.Campo(QStringLiteral("pICMS"), N2(icms.pICMS));
            if (Completo) g.Campo(QStringLiteral("vICMS"), N2(icms.vICMS));
        };
        auto em = [](TCSTICMSCFe CST, const std::vector<TCSTICMSCFe>& Conjunto) {
            return std::find(Conjunto.begin(), Conjunto.end(), CST) != Conjunto.end();
        };
        if (C.Emit.cRegTrib == rtRegimeNormal) {
            if (em(icms.CST, L.ICMS00)) {
                TElemento& g = grupo("ICMS00");
                g.Campo(QStringLiteral("CST"), CSTICMSParaTexto(icms.CST));
                aliquota(g);
            } else if (em(icms.CST, L.ICMS40)) {
                grupo("ICMS40").Campo(QStringLiteral("CST"), CSTICMSParaTexto(icms.CST));
            }
            return;
        }
        switch (icms.CSOSN) {
            case csosn102:
            case csosn300:
            case csosn400:
            case csosn500:
                grupo("ICMSSN102").Campo(QStringLiteral("CSOSN"), CSOSNParaTexto(icms.CSOSN));
                break;
            case csosn900: {
                TElemento& g = grupo("ICMSSN900");
                g.Campo(QStringLiteral("CSOSN"), CSOSNParaTexto(icms.CSOSN));
                aliquota(g);
                break;
            }
            default:
                break;
        }
    }

    struct TValoresPISCOFINS {
        Currency vBC, Aliquota, Valor, qBCProd, vAliqProd;
    };

    // PIS and COFINS share their rules; Posicao is the CST's place in the
    // shared book ("01" is 0, "49" is 9, "50" and later from 10).
    void PISouCOFINS(TElemento& e, const QString& Tributo, const QString& TagAliquota, const QString& TagValor,
                     const QString& CST, int Posicao, const TValoresPISCOFINS& v) {
        auto sub = [&](const char* Sufixo) -> TElemento& {
            TElemento& g = e.Grupo(Tributo + QLatin1String(Sufixo));
            g.Campo(QStringLiteral("CST"), CST);
            return g;
        };
        if (C.Emit.cRegTrib == rtSimplesNacional) {
            sub("SN");
            return;
        }
        if (CST == u"01" || CST == u"02" || CST == u"05") {
            TElemento& g = sub("Aliq");
            g.Campo(QStringLiteral("vBC"), N2(v.vBC));
            g.Campo(TagAliquota, N4(v.Aliquota));
            if (Completo) g.Campo(TagValor, N2(v.Valor));
        } else if (CST == u"03") {
            TElemento& g = sub("Qtde");
            g.Campo(QStringLiteral("qBCProd"), N2(v.qBCProd));
            g.Campo(QStringLiteral("vAliqProd"), N2(v.vAliqProd));
            if (Completo) g.Campo(TagValor, N2(v.Valor));
        } else if (CST == u"49") {
            sub("SN");
        } else if (Posicao < 9) {
            sub("NT");
        } else {
            SubstituicaoTributaria(sub("Outr"), TagAliquota, TagValor, v, tcDecimal4);
        }
    }

    // The "Outr" subgroups and the ST groups: by quantity when there is one,
    // else by base and rate, the stored percentage written as a fraction.
    void SubstituicaoTributaria(TElemento& g, const QString& TagAliquota, const QString& TagValor,
                                const TValoresPISCOFINS& v, TKitTipoCampo TipoAliquota) {
        if (Positivo(v.qBCProd + v.vAliqProd)) {
            g.Campo(QStringLiteral("qBCProd"), N2(v.qBCProd));
            g.Campo(QStringLiteral("vAliqProd"), N2(v.vAliqProd));
        } else {
            g.Campo(QStringLiteral("vBC"), N2(v.vBC));
            g.Campo(TagAliquota, Numero(v.Aliquota.ToDouble() / 100, TipoAliquota));
        }
        if (Completo) g.Campo(TagValor, N2(v.Valor));
    }

    void ISSQN(TElemento& g, const TISSQN& i) {
        g.Campo(QStringLiteral("vDeducISSQN"), N4(i.vDeducISSQN));
        if (Completo) g.Campo(QStringLiteral("vBC"), N4(i.vBC));
        g.Campo(QStringLiteral("vAliq"), N4(i.vAliq));
        if (Completo) g.Campo(QStringLiteral("vISSQN"), N4(i.vISSQN));
        g.Campo(QStringLiteral("cMunFG"), QString::number(i.cMunFG));
        g.Campo(QStringLiteral("cListServ"), QString::number(i.cListServ));
        g.Campo(QStringLiteral("cServTribMun"), i.cServTribMun);
        g.Campo(QStringLiteral("cNatOp"), QString::number(i.cNatOp));
        g.Campo(QStringLiteral("indIncFisc"), IncentivoFiscalParaTexto(i.indIncFisc));
    }

    using TValoresNomeados = std::initializer_list<std::pair<const char*, Currency>>;

    // The group with every value "#0.00", written only when one is above 0.
    static void GrupoDeValores(TElemento& e, const char* Nome, TValoresNomeados Valores) {
        if (std::none_of(Valores.begin(), Valores.end(), [](const auto& v) { return Positivo(v.second); })) return;
        TElemento& g = e.Grupo(QLatin1String(Nome));
        for (const auto& [nome, valor] : Valores) g.Campo(QLatin1String(nome), N2(valor));
    }

    void Total(TElemento& e) {
        const TTotal& t = C.total;
        if (Completo) {
            const TICMSTot& i = t.ICMSTot;
            GrupoDeValores(e, "ICMSTot",
                           {{"vICMS", i.vICMS},
                            {"vProd", i.vProd},
                            {"vDesc", i.vDesc},
                            {"vPIS", i.vPIS},
                            {"vCOFINS", i.vCOFINS},
                            {"vPISST", i.vPISST},
                            {"vCOFINSST", i.vCOFINSST},
                            {"vOutro", i.vOutro}});
            e.Campo(QStringLiteral("vCFe"), N2(t.vCFe));
            const TISSQNtot& s = t.ISSQNtot;
            GrupoDeValores(e, "ISSQNtot",
                           {{"vBC", s.vBC},
                            {"vISS", s.vISS},
                            {"vPIS", s.vPIS},
                            {"vCOFINS", s.vCOFINS},
                            {"vPISST", s.vPISST},
                            {"vCOFINSST", s.vCOFINSST}});
        }
        const TDescAcrEntr& d = t.DescAcrEntr;
        if (AlgumPositivo({d.vDescSubtot, d.vAcresSubtot})) {
            TElemento& g = e.Grupo(QStringLiteral("DescAcrEntr"));
            if (Positivo(d.vDescSubtot)) g.Campo(QStringLiteral("vDescSubtot"), N2(d.vDescSubtot));
            if (Positivo(d.vAcresSubtot)) g.Campo(QStringLiteral("vAcresSubtot"), N2(d.vAcresSubtot));
        }
        if (Positivo(t.vCFeLei12741)) e.Campo(QStringLiteral("vCFeLei12741"), N2(t.vCFeLei12741));
    }

    void Pgto(TElemento& e) {
        for (int i = 0; i < C.pgto.Count(); ++i) {
            const TMPCollectionItem& mp = C.pgto.Items(i);
            TElemento& g = e.Grupo(QStringLiteral("MP"));
            const QString codigo = MeioPagamentoParaTexto(mp.cMP);
            g.Campo(QStringLiteral("cMP"), codigo);
            g.Campo(QStringLiteral("vMP"), N2(mp.vMP));
            // Only card payments name their administrator.
            if (QStringLiteral("03,04").contains(codigo)) g.Campo(QStringLiteral("cAdmC"), mp.cAdmC);
        }
        if (Completo) e.Campo(QStringLiteral("vTroco"), N2(C.pgto.vTroco));
    }

    void InfAdic(TElemento& e) {
        e.Campo(QStringLiteral("infCpl"), C.infAdic.infCpl());
        if (!Completo) return;
        for (int i = 0; i < C.infAdic.obsFisco.Count(); ++i) {
            const TobsFiscoCollectionItem& obs = C.infAdic.obsFisco.Items(i);
            TElemento& o = e.Grupo(QStringLiteral("obsFisco"));
            o.Atributo(QStringLiteral("xCampo"), obs.xCampo().trimmed());
            o.Campo(QStringLiteral("xTexto"), obs.xTexto());
        }
    }

    const TCFe& C;
    const TLayoutCFe& L;
    const bool Completo;
};

QString CaminhoNaPasta(const QString& Pasta, const QString& Nome) { return IncludeTrailingPathDelimiter(Pasta) + Nome; }

}  // namespace uCFeEscrita_impl

namespace uCFe {

using namespace uCFeEscrita_impl;

void TCFe::GerarXmlLayout(const TLayoutCFe& Layout, bool DadosVenda, QString& Xml) {
    TElemento raiz(QStringLiteral("CFe"));
    TEscritor(*this, Layout, DadosVenda).Escrever(raiz);
    if (det.Count() > MaximoItens)
        throw uAppCore::EValidationError(
            QStringLiteral("Número de itens (%1) superior ao máximo permitido (500)").arg(det.Count()));
    Xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    raiz.Escrever(Xml);

    const QString nome = FormatDateTime(QStringLiteral("yyyymmdd'T'hhnnsszzz"), Now()) + QStringLiteral("-cfe.xml");
    GravarArquivoXmlLayout(Layout, nome, Xml);
    if (!Layout.ConfereEsquema || PastaSchemas.isEmpty()) return;

    // With saving off there is no file in PastaXml: the text is checked from
    // a private copy instead of passing unchecked.
    QString arquivo = CaminhoNaPasta(PastaXml, nome);
    QTemporaryDir temporaria;
    if (!GravarXml) {
        arquivo = temporaria.filePath(nome);
        TFileStream copia(arquivo, fmCreate);
        const QByteArray bytes = Xml.toUtf8();
        copia.WriteBuffer(bytes.constData(), bytes.size());
    }
    const QStringList erros =
        ValidarXmlContraSchema(arquivo, CaminhoNaPasta(PastaSchemas, QStringLiteral("cfe0006ac.xsd")));
    if (!erros.isEmpty()) throw uAppCore::EValidationError(erros.join(QStringLiteral("\r\n")));
}

void TCFe::GravarArquivoXmlLayout(const TLayoutCFe& Layout, const QString& NomeArquivo, const QString& Xml) {
    if (Layout.ConfereEsquema)
        GetLogger()->DebugFmt(QStringLiteral("Chamada de funcao: GravarArquivoXml, Pasta: %s, Nome Arquivo; %s"),
                              {PastaXml, NomeArquivo});
    if (!GravarXml) return;
    if (PastaXml.trimmed().isEmpty() || !DirectoryExists(PastaXml))
        throw uAppCore::EValidationError(QStringLiteral(
            "O sistema ta configurado para gravar o XML do SAT, porém o diretório não foi informado ou não existe"));
    // UTF-8, as the declaration says: a name with an accent stays readable.
    TFileStream arquivo(CaminhoNaPasta(PastaXml, NomeArquivo), fmCreate);
    const QByteArray bytes = Xml.toUtf8();
    arquivo.WriteBuffer(bytes.constData(), bytes.size());
}

void TCFe0007::GerarXml(bool DadosVenda, QString& Xml) { GerarXmlLayout(Layout0007, DadosVenda, Xml); }
void TCFe0007::GravarArquivoXml(const QString& NomeArquivo, const QString& Xml) {
    GravarArquivoXmlLayout(Layout0007, NomeArquivo, Xml);
}
void TCFe0008::GerarXml(bool DadosVenda, QString& Xml) { GerarXmlLayout(Layout0008, DadosVenda, Xml); }
void TCFe0008::GravarArquivoXml(const QString& NomeArquivo, const QString& Xml) {
    GravarArquivoXmlLayout(Layout0008, NomeArquivo, Xml);
}
void TCFe0009::GerarXml(bool DadosVenda, QString& Xml) { GerarXmlLayout(Layout0009, DadosVenda, Xml); }
void TCFe0009::GravarArquivoXml(const QString& NomeArquivo, const QString& Xml) {
    GravarArquivoXmlLayout(Layout0009, NomeArquivo, Xml);
}

}  // namespace uCFe
