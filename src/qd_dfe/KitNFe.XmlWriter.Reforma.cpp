#include "KitNFe.XmlWriter.h"

#include "KitDFeUtil.h"
#include "KitNFe.Classes.h"

#include <SysUtils.h>

namespace KitNFe_XmlWriter_Reforma_impl {

constexpr int Obrigatorio = 1;
constexpr int Opcional = 0;

QString Texto(const char* Utf8) { return QString::fromUtf8(Utf8); }

// Both codes set: the first member of each book has the empty code.
bool CompraGovernamental(const TgCompraGov& G) {
    return G.tpEnteGov != TtpEnteGov::Nenhum && G.tpOperGov != TtpOperGov::Nenhum;
}

// YYYY-MM of the competence date. An unset date is an empty value, so the
// required field alerts instead of claiming December 1899.
QString AnoMes(TDateTime Data) {
    if (Data.Value() == 0) return QString();
    Word ano, mes, dia;
    DecodeDate(Data, ano, mes, dia);
    return QString::asprintf("%04d-%02d", int(ano), int(mes));
}

// The names of gIBSUF, gIBSMun and gCBS of an item, which share one shape.
struct TNomesTributo {
    const char* Grupo;
    const char* IDAliquota;
    const char* TagAliquota;
    const char* DescAliquota;
    const char* IDValor;
    const char* TagValor;
    const char* DescValor;
};

constexpr TNomesTributo NomesIBSUF{"gIBSUF",
                                   "UB18",
                                   "pIBSUF",
                                   "Alíquota do IBS de competência das UF",
                                   "UB35",
                                   "vIBSUF",
                                   "Valor do IBS de competência da UF"};
constexpr TNomesTributo NomesIBSMun{"gIBSMun",
                                    "UB18",
                                    "pIBSMun",
                                    "Alíquota do IBS de competência do Município",
                                    "UB35",
                                    "vIBSMun",
                                    "Valor do IBS de competência do Município"};
constexpr TNomesTributo NomesCBS{"gCBS", "UB61", "pCBS", "Alíquota da CBS", "UB83", "vCBS", "Valor da CBS"};

// The subgroups of the tax-reform groups. Only the entries other groups call
// are operations of the writer's class; these stay in this file.
class TGruposReforma {
public:
    explicit TGruposReforma(TNFeXmlWriter& Writer)
        : W(Writer), CompraGov(CompraGovernamental(Writer.NFe().ide.gCompraGov)) {}

    TKitXmlElement GerarGIBSCBS(const TgIBSCBS& G);
    TKitXmlElement GerarGIBSUF(const TgIBSUF& G) {
        return GerarGTributo(NomesIBSUF, G.pIBSUF, G.gDif, G.gDevTrib, G.gRed, G.vIBSUF);
    }
    TKitXmlElement GerarGIBSMun(const TgIBSMun& G) {
        return GerarGTributo(NomesIBSMun, G.pIBSMun, G.gDif, G.gDevTrib, G.gRed, G.vIBSMun);
    }
    TKitXmlElement GerarGCBS(const TgCBS& G) {
        return GerarGTributo(NomesCBS, G.pCBS, G.gDif, G.gDevTrib, G.gRed, G.vCBS);
    }
    TKitXmlElement GerarGDif(const TgDif& G);
    TKitXmlElement GerarGDevTrib(const TgDevTrib& G);
    TKitXmlElement GerarGRed(const TgRed& G);
    TKitXmlElement GerarGTribRegular(const TgTribRegular& G);
    TKitXmlElement GerarGTribCompraGov(const TgTribCompraGov& G);
    TKitXmlElement GerarGIBSCBSMono(const TgIBSCBSMono& G);
    TKitXmlElement GerarGMonoPadrao(const TgMonoPadrao& G);
    TKitXmlElement GerarGMonoReten(const TgMonoReten& G);
    TKitXmlElement GerarGMonoRet(const TgMonoRet& G);
    TKitXmlElement GerarGMonoDif(const TgMonoDif& G);
    TKitXmlElement GerarGTransfCred(const TgTransfCred& G);
    TKitXmlElement GerarGAjusteCompet(const TgAjusteCompet& G);
    // The item's group and the totals' group have the same fields.
    TKitXmlElement GerarGEstornoCred(const TgEstornoCred& G);
    TKitXmlElement GerarGCredPresOper(const TgCredPresOper& G);
    TKitXmlElement GerarGCredPres(const TgIBSCBSCredPres& G, const char* Nome);
    TKitXmlElement GerarGCredPresIBSZFM(const TCredPresIBSZFM& G);
    TKitXmlElement GerarGIBSTot(const TgIBSTot& G);
    TKitXmlElement GerarGIBSUFTot(const TgIBSUFTot& G);
    TKitXmlElement GerarGIBSMunTot(const TgIBSMunTot& G);
    TKitXmlElement GerarGCBSTot(const TgCBSTot& G);
    TKitXmlElement GerarGMonoTot(const TgMono& G);

    TKitXmlElement Grupo(const char* Nome) { return W.CriarElemento(QLatin1StringView(Nome)); }
    void Campo(TKitXmlElement Pai, TKitTipoCampo Tipo, const char* ID, const char* TAG, int Min, int Max,
               int Ocorrencias, const QVariant& Valor, const char* Descricao) {
        Pai.AppendChild(W.AdicionarCampo(Tipo, QLatin1StringView(ID), QLatin1StringView(TAG), Min, Max, Ocorrencias,
                                         Valor, QUtf8StringView(Descricao)));
    }
    // Texts and codes go to the base's text form, without a QVariant.
    void Campo(TKitXmlElement Pai, TKitTipoCampo Tipo, const char* ID, const char* TAG, int Min, int Max,
               int Ocorrencias, const QString& Valor, const char* Descricao) {
        Pai.AppendChild(W.AdicionarCampo(Tipo, QLatin1StringView(ID), QLatin1StringView(TAG), Min, Max, Ocorrencias,
                                         Valor, QUtf8StringView(Descricao)));
    }
    // The common shapes: values decimal 2 of 1 to 15 digits, rates decimal 4
    // of 1 to 7 digits, both required.
    void Valor(TKitXmlElement Pai, const char* ID, const char* TAG, Currency V, const char* Descricao) {
        Campo(Pai, tcDecimal2, ID, TAG, 1, 15, Obrigatorio, QVariant::fromValue(V), Descricao);
    }
    void Aliquota(TKitXmlElement Pai, const char* ID, const char* TAG, double V, const char* Descricao) {
        Campo(Pai, tcDecimal4, ID, TAG, 1, 7, Obrigatorio, V, Descricao);
    }
    void Quantidade(TKitXmlElement Pai, const char* ID, const char* TAG, double V, const char* Descricao) {
        Campo(Pai, tcDecimal4, ID, TAG, 1, 15, Opcional, V, Descricao);
    }

private:
    TKitXmlElement GerarGTributo(const TNomesTributo& N, double AliquotaGrupo, const TgDif& Dif,
                                 const TgDevTrib& DevTrib, const TgRed& Red, Currency ValorGrupo);

    TNFeXmlWriter& W;
    const bool CompraGov;
};

TKitXmlElement TGruposReforma::GerarGIBSCBS(const TgIBSCBS& G) {
    TKitXmlElement e = Grupo("gIBSCBS");
    Valor(e, "UB16", "vBC", G.vBC, "Valor da Base de Cálculo do IBS e da CBS");
    e.AppendChild(GerarGIBSUF(G.gIBSUF));
    e.AppendChild(GerarGIBSMun(G.gIBSMun));
    Valor(e, "UB35", "vIBS", G.vIBS, "Valor da IBS");
    e.AppendChild(GerarGCBS(G.gCBS));
    if (G.gTribRegular.CSTReg != TCSTIBSCBS::Nenhum) e.AppendChild(GerarGTribRegular(G.gTribRegular));
    if (CompraGov) e.AppendChild(GerarGTribCompraGov(G.gTribCompraGov));
    return e;
}

// A government purchase writes gRed even with zero rates: the purchase
// itself is the reduction the authority checks.
TKitXmlElement TGruposReforma::GerarGTributo(const TNomesTributo& N, double AliquotaGrupo, const TgDif& Dif,
                                             const TgDevTrib& DevTrib, const TgRed& Red, Currency ValorGrupo) {
    TKitXmlElement e = Grupo(N.Grupo);
    Aliquota(e, N.IDAliquota, N.TagAliquota, AliquotaGrupo, N.DescAliquota);
    if (Dif.pDif > 0) e.AppendChild(GerarGDif(Dif));
    if (DevTrib.vDevTrib > 0) e.AppendChild(GerarGDevTrib(DevTrib));
    if (Red.pRedAliq > 0 || Red.pAliqEfet > 0 || CompraGov) e.AppendChild(GerarGRed(Red));
    Valor(e, N.IDValor, N.TagValor, ValorGrupo, N.DescValor);
    return e;
}

TKitXmlElement TGruposReforma::GerarGDif(const TgDif& G) {
    TKitXmlElement e = Grupo("gDif");
    Aliquota(e, "UB22", "pDif", G.pDif, "Percentual do diferimento");
    Valor(e, "UB23", "vDif", G.vDif, "Valor do Diferimento");
    return e;
}

TKitXmlElement TGruposReforma::GerarGDevTrib(const TgDevTrib& G) {
    TKitXmlElement e = Grupo("gDevTrib");
    Valor(e, "UB25", "vDevTrib", G.vDevTrib, "Valor do tributo devolvido");
    return e;
}

TKitXmlElement TGruposReforma::GerarGRed(const TgRed& G) {
    TKitXmlElement e = Grupo("gRed");
    Aliquota(e, "UB27", "pRedAliq", G.pRedAliq, "Percentual da redução de alíquota");
    Aliquota(e, "UB28", "pAliqEfet", G.pAliqEfet,
             "Aliquota Efetiva do IBS de competência das UF que será aplicada a Base de Cálculo");
    return e;
}

TKitXmlElement TGruposReforma::GerarGTribRegular(const TgTribRegular& G) {
    TKitXmlElement e = Grupo("gTribRegular");
    Campo(e, tcTexto, "#56", "CSTReg", 3, 3, Obrigatorio, CSTIBSCBSToStr(G.CSTReg), "Código da situação tributária ");
    Campo(e, tcTexto, "#57", "cClassTribReg", 6, 6, Obrigatorio, G.cClassTribReg,
          "Código de Classificação Tributária do IBS e CBS");
    Aliquota(e, "#58", "pAliqEfetRegIBSUF", G.pAliqEfetRegIBSUF, "Valor da alíquota");
    Valor(e, "#59", "vTribRegIBSUF", G.vTribRegIBSUF, "Valor do Tributo");
    Aliquota(e, "#60", "pAliqEfetRegIBSMun", G.pAliqEfetRegIBSMun, "Valor da alíquota");
    Valor(e, "#61", "vTribRegIBSMun", G.vTribRegIBSMun, "Valor do Tributo");
    Aliquota(e, "#62", "pAliqEfetRegCBS", G.pAliqEfetRegCBS, "Valor da alíquota");
    Valor(e, "#63", "vTribRegCBS", G.vTribRegCBS, "Valor do Tributo");
    return e;
}

TKitXmlElement TGruposReforma::GerarGTribCompraGov(const TgTribCompraGov& G) {
    TKitXmlElement e = Grupo("gTribCompraGov");
    Aliquota(e, "#1", "pAliqIBSUF", G.pAliqIBSUF, "Aliquota do IBS UF");
    Valor(e, "#1", "vTribIBSUF", G.vTribIBSUF, "Valor da Tributação do IBS UF");
    Aliquota(e, "#1", "pAliqIBSMun", G.pAliqIBSMun, "Aliquota do IBS Municipal");
    Valor(e, "#1", "vTribIBSMun", G.vTribIBSMun, "Valor da Tributação do IBS Municipal");
    Aliquota(e, "#1", "pAliqCBS", G.pAliqCBS, "Aliquota do CBS");
    Valor(e, "#1", "vTribCBS", G.vTribCBS, "Valor da Tributação do CBS");
    return e;
}

TKitXmlElement TGruposReforma::GerarGIBSCBSMono(const TgIBSCBSMono& G) {
    TKitXmlElement e = Grupo("gIBSCBSMono");
    const TgMonoPadrao& padrao = G.gMonoPadrao;
    if (padrao.adRemIBS > 0 || padrao.adRemCBS > 0 || padrao.vIBSMono > 0 || padrao.vCBSMono > 0)
        e.AppendChild(GerarGMonoPadrao(padrao));
    const TgMonoReten& reten = G.gMonoReten;
    if (reten.adRemIBSReten > 0 || reten.vIBSMonoReten > 0 || reten.adRemCBSReten > 0 || reten.vCBSMonoReten > 0)
        e.AppendChild(GerarGMonoReten(reten));
    const TgMonoRet& ret = G.gMonoRet;
    if (ret.adRemIBSRet > 0 || ret.vIBSMonoRet > 0 || ret.adRemCBSRet > 0 || ret.vCBSMonoRet > 0)
        e.AppendChild(GerarGMonoRet(ret));
    const TgMonoDif& dif = G.gMonoDif;
    if (dif.pDifIBS > 0 || dif.vIBSMonoDif > 0 || dif.pDifCBS > 0 || dif.vCBSMonoDif > 0)
        e.AppendChild(GerarGMonoDif(dif));
    Valor(e, "UB104", "vTotIBSMonoItem", G.vTotIBSMonoItem, "Total de IBS Monofásico.");
    Valor(e, "UB105", "vTotCBSMonoItem", G.vTotCBSMonoItem, "Total da CBS Monofásica");
    return e;
}

TKitXmlElement TGruposReforma::GerarGMonoPadrao(const TgMonoPadrao& G) {
    TKitXmlElement e = Grupo("gMonoPadrao");
    Quantidade(e, "UB85", "qBCMono", G.qBCMono, "Quantidade tributada");
    Aliquota(e, "UB86", "adRemIBS", G.adRemIBS, "Alíquota ad rem do IBS");
    Aliquota(e, "UB87", "adRemCBS", G.adRemCBS, "Alíqutoa ad rem da CBS");
    Valor(e, "UB88", "vIBSMono", G.vIBSMono, "Valor do IBS monofásico");
    Valor(e, "UB89", "vCBSMono", G.vCBSMono, "Valor da CBS monofásica");
    return e;
}

TKitXmlElement TGruposReforma::GerarGMonoReten(const TgMonoReten& G) {
    TKitXmlElement e = Grupo("gMonoReten");
    Quantidade(e, "UB91", "qBCMonoReten", G.qBCMonoReten, "Quantidade tributada sujeita a retenção");
    Aliquota(e, "UB92", "adRemIBSReten", G.adRemIBSReten, "Alíquota ad rem do imposto sujeito a retenção");
    Valor(e, "UB93", "vIBSMonoReten", G.vIBSMonoReten, "Valor do IBS monofásico sujeito a retenção");
    Aliquota(e, "UB92", "adRemCBSReten", G.adRemCBSReten, "Alíquota ad rem do imposto sujeito a retenção");
    Valor(e, "UB93", "vCBSMonoReten", G.vCBSMonoReten, "Valor da CBS monofásica sujeita a retenção");
    return e;
}

TKitXmlElement TGruposReforma::GerarGMonoRet(const TgMonoRet& G) {
    TKitXmlElement e = Grupo("gMonoRet");
    Quantidade(e, "UB91", "qBCMonoRet", G.qBCMonoRet, "Quantidade tributada retida anteriormente");
    Aliquota(e, "UB92", "adRemIBSRet", G.adRemIBSRet, "Alíquota ad rem do imposto retido anteriormente");
    Valor(e, "UB93", "vIBSMonoRet", G.vIBSMonoRet, "Valor do IBS monofásico retido anteriormente");
    Aliquota(e, "UB92", "adRemCBSRet", G.adRemCBSRet, "Alíquota ad rem do imposto retido anteriormente");
    Valor(e, "UB93", "vCBSMonoRet", G.vCBSMonoRet, "Valor da CBS monofásica retida anteriormente");
    return e;
}

TKitXmlElement TGruposReforma::GerarGMonoDif(const TgMonoDif& G) {
    TKitXmlElement e = Grupo("gMonoDif");
    Aliquota(e, "UB100", "pDifIBS", G.pDifIBS, "Percentual do diferimento do imposto monofásico");
    Valor(e, "UB101", "vIBSMonoDif", G.vIBSMonoDif, "Valor do IBS mono diferido.");
    Aliquota(e, "UB102", "pDifCBS", G.pDifCBS, "Percentual do diferimento do imposto monofásico");
    Valor(e, "UB103", "vCBSMonoDif", G.vCBSMonoDif, "Valor do CBS Mono diferido.");
    return e;
}

TKitXmlElement TGruposReforma::GerarGTransfCred(const TgTransfCred& G) {
    TKitXmlElement e = Grupo("gTransfCred");
    Valor(e, "UB85", "vIBS", G.vIBS, "Valor da IBS");
    Valor(e, "UB86", "vCBS", G.vCBS, "Valor da CBS");
    return e;
}

TKitXmlElement TGruposReforma::GerarGAjusteCompet(const TgAjusteCompet& G) {
    TKitXmlElement e = Grupo("gAjusteCompet");
    Campo(e, tcTexto, "UB112", "competApur", 7, 7, Obrigatorio, AnoMes(G.competApur), "");
    Valor(e, "UB113", "vIBS", G.vIBS, "Valor da IBS");
    Valor(e, "UB114", "vCBS", G.vCBS, "Valor da CBS");
    return e;
}

TKitXmlElement TGruposReforma::GerarGEstornoCred(const TgEstornoCred& G) {
    TKitXmlElement e = Grupo("gEstornoCred");
    Valor(e, "#1", "vIBSEstCred", G.vIBSEstCred, "Valor do IBS a ser estornado");
    Valor(e, "#1", "vCBSEstCred", G.vCBSEstCred, "Valor do CBS a ser estornado");
    return e;
}

TKitXmlElement TGruposReforma::GerarGCredPresOper(const TgCredPresOper& G) {
    TKitXmlElement e = Grupo("gCredPresOper");
    Valor(e, "#1", "vBCCredPres", G.vBCCredPres, "Valor da Base de Cálculo do Crédito Presumido da Operação ");
    Campo(e, tcTexto, "#1", "cCredPres", 2, 2, Obrigatorio, cCredPresToStr(G.cCredPres),
          "Código de Classificação do Crédito Presumido");
    if (G.gIBSCredPres.pCredPres > 0) e.AppendChild(GerarGCredPres(G.gIBSCredPres, "gIBSCredPres"));
    if (G.gCBSCredPres.pCredPres > 0) e.AppendChild(GerarGCredPres(G.gCBSCredPres, "gCBSCredPres"));
    return e;
}

// The layout takes one of the two values: a suspended credit replaces the
// plain one.
TKitXmlElement TGruposReforma::GerarGCredPres(const TgIBSCBSCredPres& G, const char* Nome) {
    TKitXmlElement e = Grupo(Nome);
    Aliquota(e, "UB57", "pCredPres", G.pCredPres, "Percentual do Crédito Presumido");
    if (G.vCredPresCondSus > 0)
        Valor(e, "UB59", "vCredPresCondSus", G.vCredPresCondSus, "Valor do Crédito Presumido em condição suspensiva.");
    else
        Valor(e, "UB58", "vCredPres", G.vCredPres, "Valor do Crédito Presumido");
    return e;
}

TKitXmlElement TGruposReforma::GerarGCredPresIBSZFM(const TCredPresIBSZFM& G) {
    TKitXmlElement e = Grupo("gCredPresIBSZFM");
    Campo(e, tcTexto, "UB132", "competApur", 7, 7, Obrigatorio, AnoMes(G.competApur), "");
    Campo(e, tcTexto, "UB133", "tpCredPresIBSZFM", 1, 15, Obrigatorio, tpCredPresIBSZFMToStr(G.tpCredPresIBSZFM),
          "Classificação de acordo com o art. 450, § 1º, da LC 214/25 para o cálculo do crédito presumido na ZFM");
    Valor(e, "UB134", "vCredPresIBSZFM", G.vCredPresIBSZFM,
          "Valor do crédito presumido calculado sobre o saldo devedor apurado");
    return e;
}

TKitXmlElement TGruposReforma::GerarGIBSTot(const TgIBSTot& G) {
    TKitXmlElement e = Grupo("gIBS");
    e.AppendChild(GerarGIBSUFTot(G.gIBSUF));
    e.AppendChild(GerarGIBSMunTot(G.gIBSMun));
    Valor(e, "W48", "vIBS", G.vIBS, "Valor da IBS");
    Valor(e, "W48", "vCredPres", G.vCredPres, "Valor do Crédito Presumido");
    Valor(e, "W49", "vCredPresCondSus", G.vCredPresCondSus, "Valor do Crédito Presumido em condição suspensiva.");
    return e;
}

TKitXmlElement TGruposReforma::GerarGIBSUFTot(const TgIBSUFTot& G) {
    TKitXmlElement e = Grupo("gIBSUF");
    Valor(e, "W38", "vDif", G.vDif, "Valor do Diferimento");
    Valor(e, "W39", "vDevTrib", G.vDevTrib, "Valor do tributo devolvido");
    Valor(e, "W41", "vIBSUF", G.vIBSUF, "Valor do IBS de competência da UF");
    return e;
}

TKitXmlElement TGruposReforma::GerarGIBSMunTot(const TgIBSMunTot& G) {
    TKitXmlElement e = Grupo("gIBSMun");
    Valor(e, "W43", "vDif", G.vDif, "Valor do Diferimento");
    Valor(e, "W44", "vDevTrib", G.vDevTrib, "Valor do tributo devolvido");
    Valor(e, "W46", "vIBSMun", G.vIBSMun, "Valor do IBS de competência do Município");
    return e;
}

TKitXmlElement TGruposReforma::GerarGCBSTot(const TgCBSTot& G) {
    TKitXmlElement e = Grupo("gCBS");
    Valor(e, "W53", "vDif", G.vDif, "Valor do Diferimento");
    Valor(e, "W54", "vDevTrib", G.vDevTrib, "Valor do tributo devolvido");
    Valor(e, "W56", "vCBS", G.vCBS, "Valor da CBS");
    Valor(e, "W56a", "vCredPres", G.vCredPres, "Valor total do crédito presumido");
    Valor(e, "W56b", "vCredPresCondSus", G.vCredPresCondSus, "Valor do Crédito Presumido em condição suspensiva.");
    return e;
}

TKitXmlElement TGruposReforma::GerarGMonoTot(const TgMono& G) {
    TKitXmlElement e = Grupo("gMono");
    Valor(e, "W58", "vIBSMono", G.vIBSMono, "Valor do IBS monofásico");
    Valor(e, "W59", "vCBSMono", G.vCBSMono, "Valor da CBS monofásica");
    Valor(e, "W58", "vIBSMonoReten", G.vIBSMonoReten, "Valor do IBS monofásico sujeito a retenção");
    Valor(e, "W59", "vCBSMonoReten", G.vCBSMonoReten, "Valor total da CBS monofásica sujeita a retenção");
    Valor(e, "W58", "vIBSMonoRet", G.vIBSMonoRet, "Valor do IBS monofásico retido anteriormente");
    Valor(e, "W59", "vCBSMonoRet", G.vCBSMonoRet, "Valor da CBS monofásica retida anteriormente");
    return e;
}

// Which group the CST carries; transfers, adjustments and some CSTs exist
// only in the NF-e (model 55).
enum TGrupoCST { gcNenhum, gcIBSCBS, gcMono, gcTransfCred, gcAjusteCompet };

TGrupoCST GrupoDoCST(TCSTIBSCBS CST, int Modelo) {
    const bool nfe = Modelo == 55;
    switch (CST) {
        case TCSTIBSCBS::c000:
        case TCSTIBSCBS::c200:
        case TCSTIBSCBS::c220:
        case TCSTIBSCBS::c510:
            return gcIBSCBS;
        case TCSTIBSCBS::c515:
        case TCSTIBSCBS::c550:
        case TCSTIBSCBS::c830:
            return nfe ? gcIBSCBS : gcNenhum;
        case TCSTIBSCBS::c620:
            return gcMono;
        case TCSTIBSCBS::c800:
            return nfe ? gcTransfCred : gcNenhum;
        case TCSTIBSCBS::c811:
            return nfe ? gcAjusteCompet : gcNenhum;
        default:
            return gcNenhum;
    }
}

}  // namespace KitNFe_XmlWriter_Reforma_impl

TKitXmlElement TNFeXmlWriter::GerarGCompraGov() {
    namespace impl = KitNFe_XmlWriter_Reforma_impl;
    const TgCompraGov& g = FNFe.ide.gCompraGov;
    if (!impl::CompraGovernamental(g)) return {};
    impl::TGruposReforma grupos(*this);
    TKitXmlElement e = grupos.Grupo("gCompraGov");
    grupos.Campo(e, tcTexto, "B32", "tpEnteGov", 1, 1, impl::Obrigatorio, tpEnteGovToStr(g.tpEnteGov),
                 "Tipo de Ente governamental");
    grupos.Aliquota(e, "B33", "pRedutor", g.pRedutor, "Percentual de redução de aliquota em compra governamental");
    grupos.Campo(e, tcTexto, "B34", "tpOperGov", 1, 1, impl::Obrigatorio, tpOperGovToStr(g.tpOperGov),
                 "Tipo de Operação com o ente governamental");
    return e;
}

// Keys are written as given (trimmed): the authority checks them, this group
// does not.
TKitXmlElement TNFeXmlWriter::GerarGPagAntecipado() {
    const TgPagAntecipadoCollection& lista = FNFe.ide.gPagAntecipado;
    const QString descricao = QStringLiteral("Chave de acesso das NF-e referenciadas");
    AlertarOcorrencias(QStringLiteral("BB02"), QStringLiteral("refNFe"), lista.Count(), 99, descricao);
    if (lista.Count() == 0) return {};
    TKitXmlElement e = CriarElemento(QStringLiteral("gPagAntecipado"));
    for (int i = 0; i < lista.Count(); ++i)
        e.AppendChild(AdicionarCampo(tcTexto, QStringLiteral("BB02"), QStringLiteral("refNFe"), 44, 44, 1,
                                     lista[i].refNFe, descricao));
    return e;
}

TKitXmlElement TNFeXmlWriter::GerarIS(const TDetCollectionItem& Item) {
    namespace impl = KitNFe_XmlWriter_Reforma_impl;
    const TgIS& g = Item.imposto.IS;
    impl::TGruposReforma grupos(*this);
    TKitXmlElement e = grupos.Grupo("IS");
    grupos.Campo(e, tcTexto, "UB03", "CSTIS", 3, 3, impl::Obrigatorio, CSTISToStr(g.CSTIS),
                 "Código da situação tributária ");
    grupos.Campo(e, tcTexto, "UB04", "cClassTribIS", 6, 6, impl::Obrigatorio, g.cClassTribIS,
                 "Código de Classificação Tributária do Imposto Seletivo");
    // A specific rate alone does not open the values part.
    const bool unidade = !Trim(g.uTrib).isEmpty() || g.qTrib > 0;
    if (!(unidade || g.vBCIS > 0 || g.pIS > 0 || g.vIS > 0)) return e;
    grupos.Valor(e, "UB06", "vBCIS", g.vBCIS, "Valor da Base de Cálculo do Imposto Seletivo");
    grupos.Campo(e, tcDecimal2, "UB07", "pIS", 1, 5, impl::Obrigatorio, g.pIS, "Alíquota do Imposto Seletivo");
    grupos.Campo(e, tcDecimal2, "UB08", "pISEspec", 1, 5, impl::Opcional, g.pISEspec,
                 "Alíquota específica por unidade de medida apropriada");
    if (unidade) {
        grupos.Campo(e, tcTexto, "UB09", "uTrib", 1, 6, impl::Obrigatorio, g.uTrib, "Unidade Tributável");
        grupos.Quantidade(e, "UB10", "qTrib", g.qTrib, "Quantidade Tributável");
    }
    grupos.Valor(e, "UB11", "vIS", g.vIS, "Valor do Imposto Seletivo");
    return e;
}

TKitXmlElement TNFeXmlWriter::GerarIBSCBS(const TDetCollectionItem& Item) {
    namespace impl = KitNFe_XmlWriter_Reforma_impl;
    const TIBSCBS& g = Item.imposto.IBSCBS;
    if (g.CST == TCSTIBSCBS::Nenhum || Trim(g.cClassTrib).isEmpty()) return {};
    GerouIBSCBS = true;
    impl::TGruposReforma grupos(*this);
    TKitXmlElement e = grupos.Grupo("IBSCBS");
    grupos.Campo(e, tcTexto, "UB12", "CST", 3, 3, impl::Obrigatorio, CSTIBSCBSToStr(g.CST),
                 "Código da situação tributária ");
    grupos.Campo(e, tcTexto, "UB13", "cClassTrib", 6, 6, impl::Obrigatorio, g.cClassTrib,
                 "Código de Classificação Tributária do IBS e CBS");
    grupos.Campo(e, tcTexto, "#3", "indDoacao", 1, 1, impl::Opcional, indSimNaoToStr(g.indDoacao),
                 "Informar quando doação");
    switch (impl::GrupoDoCST(g.CST, FNFe.ide.mod)) {
        case impl::gcIBSCBS:
            e.AppendChild(grupos.GerarGIBSCBS(g.gIBSCBS));
            break;
        case impl::gcMono:
            e.AppendChild(grupos.GerarGIBSCBSMono(g.gIBSCBSMono));
            break;
        case impl::gcTransfCred:
            e.AppendChild(grupos.GerarGTransfCred(g.gTransfCred));
            break;
        case impl::gcAjusteCompet:
            e.AppendChild(grupos.GerarGAjusteCompet(g.gAjusteCompet));
            break;
        case impl::gcNenhum:
            break;
    }
    if (g.gEstornoCred.vIBSEstCred > 0 || g.gEstornoCred.vCBSEstCred > 0)
        e.AppendChild(grupos.GerarGEstornoCred(g.gEstornoCred));
    // The layout admits one presumed credit per item; the operation's wins.
    if (g.gCredPresOper.cCredPres != TcCredPres::Nenhum)
        e.AppendChild(grupos.GerarGCredPresOper(g.gCredPresOper));
    else if (g.gCredPresIBSZFM.tpCredPresIBSZFM != TTpCredPresIBSZFM::Nenhum)
        e.AppendChild(grupos.GerarGCredPresIBSZFM(g.gCredPresIBSZFM));
    return e;
}

TKitXmlElement TNFeXmlWriter::GerarDFeReferenciado(const TDetCollectionItem& Item) {
    namespace impl = KitNFe_XmlWriter_Reforma_impl;
    const TDFeReferenciado& ref = Item.DFeReferenciado;
    const QString chave = Trim(ref.chaveAcesso);
    if (chave.isEmpty()) return {};
    impl::TGruposReforma grupos(*this);
    TKitXmlElement e = grupos.Grupo("DFeReferenciado");
    const char* descricao = "Chave de acesso do DF-e referenciado";
    grupos.Campo(e, tcTexto, "VB02", "chaveAcesso", 44, 44, impl::Obrigatorio, chave, descricao);
    if (!ValidarChaveDFe(chave))
        RegistrarAlerta(QStringLiteral("VB02"), QStringLiteral("chaveAcesso"), QStringLiteral("Conteúdo inválido"),
                        impl::Texto(descricao));
    grupos.Campo(e, tcInteiro, "VB03", "nItem", 1, 3, impl::Opcional, ref.nItem, "Numero do item");
    return e;
}

TKitXmlElement TNFeXmlWriter::GerarISTot() {
    namespace impl = KitNFe_XmlWriter_Reforma_impl;
    const TISTot& t = FNFe.total.ISTot;
    if (!(t.vIS > 0)) return {};
    impl::TGruposReforma grupos(*this);
    TKitXmlElement e = grupos.Grupo("ISTot");
    grupos.Valor(e, "W35", "vIS", t.vIS, "Valor Total do Imposto Seletivo");
    return e;
}

// The totals come from the model as they are; the writer does not sum items.
TKitXmlElement TNFeXmlWriter::GerarIBSCBSTot() {
    namespace impl = KitNFe_XmlWriter_Reforma_impl;
    if (!GerouIBSCBS) return {};
    const TIBSCBSTot& t = FNFe.total.IBSCBSTot;
    impl::TGruposReforma grupos(*this);
    TKitXmlElement e = grupos.Grupo("IBSCBSTot");
    grupos.Valor(e, "W35", "vBCIBSCBS", t.vBCIBSCBS, "Valor total da BC do IBS e da CBS");
    const TgIBSTot& ibs = t.gIBS;
    if (ibs.vIBS > 0 || ibs.gIBSUF.vDif > 0 || ibs.gIBSUF.vDevTrib > 0 || ibs.gIBSMun.vDif > 0 ||
        ibs.gIBSMun.vDevTrib > 0)
        e.AppendChild(grupos.GerarGIBSTot(ibs));
    const TgCBSTot& cbs = t.gCBS;
    if (cbs.vCBS > 0 || cbs.vDif > 0 || cbs.vDevTrib > 0) e.AppendChild(grupos.GerarGCBSTot(cbs));
    const TgMono& mono = t.gMono;
    if (mono.vIBSMono > 0 || mono.vCBSMono > 0 || mono.vIBSMonoReten > 0 || mono.vCBSMonoReten > 0 ||
        mono.vIBSMonoRet > 0 || mono.vCBSMonoRet > 0)
        e.AppendChild(grupos.GerarGMonoTot(mono));
    if (t.gEstornoCred.vIBSEstCred > 0 || t.gEstornoCred.vCBSEstCred > 0)
        e.AppendChild(grupos.GerarGEstornoCred(t.gEstornoCred));
    return e;
}
