#include "KitNFe.XmlWriter.Comum.h"
#include "KitNFe.XmlWriter.h"

#include "KitNFe.Classes.h"

#include <Currency.h>
#include <System.h>

#include <QVarLengthArray>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string_view>

namespace KitNFe_XmlWriter_ICMS_impl {

using namespace KitNFe_XmlWriter_Comum;

// tiPadrao in an adjustment keeps the dictionary's kind.
enum TTipoICMS : quint8 { tiPadrao, tiTexto, tiDecimal2, tiDecimal4, tiPercentual };

struct TTagICMS {
    std::u16string_view Tag, ID;
    TTipoICMS Tipo;
    int Min, Max;  // a percentage takes its size from FormatoPercentual
    std::u16string_view Descricao;
};

// clang-format off
constexpr TTagICMS DicionarioICMS[] = {
    {u"orig", u"N11", tiTexto, 1, 1, u"Origem da mercadoria"},
    {u"CST", u"N12", tiTexto, 2, 2, u"Código da situação tributária "},
    {u"CSOSN", u"N12a", tiTexto, 3, 3, u"Código de Situação da Operação – Simples Nacional"},
    {u"modBC", u"N13", tiTexto, 1, 1, u"Modalidade de determinação da BC do ICMS"},
    {u"pRedBC", u"N14", tiPercentual, 1, 0, u"Percentual da Redução de BC"},
    {u"cBenefRBC", u"N14a", tiTexto, 8, 10, u"Código de Benefício Fiscal na UF aplicado ao item quando houver RBC."},
    {u"vBC", u"N15", tiDecimal2, 1, 15, u"Valor da BC do ICMS"},
    {u"pICMS", u"N16", tiPercentual, 1, 0, u"Alíquota do imposto"},
    {u"vICMSOp", u"N16a", tiDecimal2, 1, 15, u"Valor do ICMS"},
    {u"pDif", u"N16b", tiPercentual, 1, 0, u"Percentual do diferimento"},
    {u"vICMSDif", u"N16c", tiDecimal2, 1, 15, u"Valor do ICMS"},
    {u"vICMS", u"N17", tiDecimal2, 1, 15, u"Valor do ICMS"},
    {u"vBCFCP", u"N17a", tiDecimal2, 1, 15, u"Valor da Base de Cálculo do FCP"},
    {u"pFCP", u"N17b", tiPercentual, 1, 0, u"Percentual do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"},
    {u"vFCP", u"N17c", tiDecimal2, 1, 15, u"Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"},
    {u"pFCPDif", u"N17d", tiPercentual, 1, 0,
     u"Percentual do diferimento do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"},
    {u"vFCPDif", u"N17e", tiDecimal2, 1, 15,
     u"Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP) diferido"},
    {u"vFCPEfet", u"N17f", tiDecimal2, 1, 15,
     u"Valor efetivo do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"},
    {u"modBCST", u"N18", tiTexto, 1, 1, u"Modalidade de determinação da BC do ICMS ST"},
    {u"pMVAST", u"N19", tiPercentual, 1, 0, u"Percentual da margem de valor Adicionado do ICMS ST"},
    {u"pRedBCST", u"N20", tiPercentual, 1, 0, u"Percentual da Redução de BC do ICMS ST"},
    {u"vBCST", u"N21", tiDecimal2, 1, 15, u"Valor da BC do ICMS ST"},
    {u"pICMSST", u"N22", tiPercentual, 1, 0, u"Alíquota do imposto do ICMS ST"},
    {u"vICMSST", u"N23", tiDecimal2, 1, 15, u"Valor do ICMS Substituição Tributaria"},
    {u"vBCFCPST", u"N23a", tiDecimal2, 1, 15, u"Valor da Base de Cálculo do FCP por Substituição Tributária"},
    {u"pFCPST", u"N23b", tiPercentual, 1, 0, u"Percentual do FCP retido por Substituição Tributária"},
    {u"vFCPST", u"N23d", tiDecimal2, 1, 15, u"Valor do FCP retido por Substituição Tributária"},
    {u"UFST", u"N24", tiTexto, 2, 2, u"UF para qual é devido o ICMS ST"},
    {u"pBCOp", u"N25", tiPercentual, 1, 0, u"Percentual da BC operação própria"},
    {u"vBCSTRet", u"N26", tiDecimal2, 1, 15, u"Valor da BC do ICMS ST Retido"},
    {u"pST", u"N26.1", tiPercentual, 1, 0, u"Alíquota suportada pelo Consumidor Final"},
    {u"vICMSSubstituto", u"N26b", tiDecimal2, 1, 15, u"Valor do ICMS Substituto"},
    {u"vICMSSTRet", u"N27", tiDecimal2, 1, 15, u"Valor do ICMS Substituição Tributaria Retido"},
    {u"vICMSDeson", u"N27a", tiDecimal2, 1, 15, u"Valor do ICMS Desoneração"},
    {u"vBCFCPSTRet", u"N27a", tiDecimal2, 1, 15, u"Valor da Base de Cálculo do FCP por Substituição Tributária"},
    {u"pFCPSTRet", u"N27b", tiPercentual, 1, 0,
     u"Percentual do FCP retido anteriormente por Substituição Tributária"},
    {u"vFCPSTRet", u"N27d", tiDecimal2, 1, 15, u"Valor do FCP retido por Substituição Tributária"},
    {u"motDesICMS", u"N28", tiTexto, 1, 2, u"Motivo da desoneração do ICMS"},
    {u"indDeduzDeson", u"N28b", tiTexto, 1, 1, u""},
    {u"pCredSN", u"N29", tiPercentual, 1, 0, u"Alíquota aplicável de cálculo do crédito (Simples Nacional)."},
    {u"vCredICMSSN", u"N30", tiDecimal2, 1, 15,
     u"Valor crédito do ICMS que pode ser aproveitado nos termos do art. 23 da LC 123 (Simples Nacional)"},
    {u"vBCSTDest", u"N31", tiDecimal2, 1, 15, u"BC do ICMS ST da UF de destino"},
    {u"vICMSSTDest", u"N32", tiDecimal2, 1, 15, u"BC do ICMS ST da UF de destino"},
    {u"vICMSSTDeson", u"N33a", tiDecimal2, 1, 15, u"Valor do ICMS- ST desonerado"},
    {u"motDesICMSST", u"N33b", tiTexto, 1, 2, u"Motivo da desoneração do ICMS- ST"},
    {u"pRedBCEfet", u"N34", tiPercentual, 1, 0, u"Percentual de redução da base de cálculo efetiva"},
    {u"vBCEfet", u"N35", tiDecimal2, 1, 15, u"Valor da base de cálculo efetiva"},
    {u"pICMSEfet", u"N36", tiPercentual, 1, 0, u"Alíquota do ICMS efetiva"},
    {u"vICMSEfet", u"N37", tiDecimal2, 1, 15, u"Valor do ICMS efetivo"},
    {u"qBCMono", u"N15", tiDecimal4, 1, 15, u"Quantidade tributada"},
    {u"adRemICMS", u"N15", tiDecimal4, 1, 5, u"Alíquota ad rem do imposto"},
    {u"vICMSMono", u"N17", tiDecimal2, 1, 15, u"Valor do ICMS próprio"},
    {u"qBCMonoReten", u"N15", tiDecimal4, 1, 15, u"Quantidade tributada sujeita a retenção"},
    {u"adRemICMSReten", u"N15", tiDecimal4, 1, 5, u"Alíquota ad rem do imposto com retenção "},
    {u"vICMSMonoReten", u"N17", tiDecimal2, 1, 15, u"Valor do ICMS com retenção"},
    {u"pRedAdRem", u"N15", tiDecimal2, 1, 5, u"Percentual de redução do valor da alíquota adrem do ICMS"},
    {u"motRedAdRem", u"N33b", tiTexto, 1, 1, u"Motivo da redução do adrem"},
    {u"vICMSMonoOp", u"N15", tiDecimal2, 1, 15, u"Valor do ICMS da operação"},
    {u"vICMSMonoDif", u"N43", tiDecimal2, 1, 15, u"Valor do ICMS diferido"},
    {u"qBCMonoRet", u"N15", tiDecimal4, 1, 15, u"Quantidade tributada retida anteriormente"},
    {u"adRemICMSRet", u"N15", tiDecimal4, 1, 5, u"Alíquota ad rem do imposto retido anteriormente"},
    {u"vICMSMonoRet", u"N17", tiDecimal2, 1, 15, u"Valor do ICMS retido anteriormente"},
};

// A group's own ID, kind, maximum or description of one tag; an empty text,
// tiPadrao or 0 keeps the dictionary's.
struct TAjusteICMS {
    std::u16string_view Tag, ID, Descricao;
    TTipoICMS Tipo;
    int Max;
};

constexpr TAjusteICMS AjustesICMS10[] = {{u"pRedBC", u"", u"", tiDecimal2, 5}};
constexpr TAjusteICMS AjustesICMS90[] = {{u"pMVAST", u"", u"", tiDecimal2, 5}};
constexpr TAjusteICMS AjustesICMS40[] = {
    {u"vICMSDeson", u"N13a", u"", tiPadrao, 0},
    {u"motDesICMS", u"N13b", u"", tiPadrao, 0},
    {u"indDeduzDeson", u"N13c", u"", tiPadrao, 0},
};
constexpr TAjusteICMS AjustesICMS40Antigo[] = {{u"motDesICMS", u"", u"", tiPadrao, 1}};
constexpr TAjusteICMS AjustesICMS70[] = {
    {u"vBCFCP", u"N23a", u"", tiPadrao, 0},
    {u"pFCP", u"N23b", u"", tiPadrao, 0},
    {u"vFCP", u"N23d", u"", tiPadrao, 0},
};
constexpr TAjusteICMS AjustesICMS60[] = {{u"vBCFCPSTRet", u"N23a", u"", tiPadrao, 0}};
constexpr TAjusteICMS AjustesICMSST[] = {
    {u"pST", u"N26a", u"", tiPadrao, 0},
    {u"vFCPSTRet", u"N27c", u"Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)", tiPadrao, 0},
    {u"vBCSTRet", u"", u"BC do ICMS ST retido", tiPadrao, 0},
    {u"vBCFCPSTRet", u"", u"Valor da Base de Cálculo do FCP", tiPadrao, 0},
    {u"pFCPSTRet", u"", u"Percentual do ICMS relativo ao Fundo de Combate à Pobreza (FCP)", tiPadrao, 0},
};
constexpr TAjusteICMS AjustesICMS53[] = {
    {u"pDif", u"N15", u"", tiDecimal4, 5},
    {u"vICMSMono", u"N39", u"", tiPadrao, 0},
};
// clang-format on

// The dictionary's texts are static: hand them to the writer without copying.
QStringView Literal(std::u16string_view Texto) { return QStringView(Texto.data(), qsizetype(Texto.size())); }

struct TContextoICMS {
    TNFeXmlWriter& W;
    const TICMS& I;
    TKitXmlElement Grupo;
    double Versao;
    std::span<const TAjusteICMS> Ajustes;
};

// A tag of the dictionary, looked up where the call is compiled: every item
// writes several, and a tag missing from the dictionary does not build.
struct TTagDoDicionario {
    consteval TTagDoDicionario(const char16_t* Tag) : D(nullptr) {
        const std::u16string_view tag(Tag);
        for (const TTagICMS& t : DicionarioICMS)
            if (!D && t.Tag == tag) D = &t;
        if (!D) throw "ICMS writer: tag missing from the dictionary";
    }
    const TTagICMS* D;
};

// TValor: QVariant, or QString for a text (no QVariant around it).
template <class TValor>
void CampoICMS(TContextoICMS& C, TTagDoDicionario Tag, const TValor& Valor, bool Obrigatorio) {
    const TTagICMS* d = Tag.D;
    std::u16string_view id = d->ID, descricao = d->Descricao;
    TTipoICMS tipo = d->Tipo;
    int max = d->Max;
    for (const TAjusteICMS& a : C.Ajustes) {
        if (a.Tag != d->Tag) continue;
        if (!a.ID.empty()) id = a.ID;
        if (!a.Descricao.empty()) descricao = a.Descricao;
        if (a.Tipo != tiPadrao) tipo = a.Tipo;
        if (a.Max != 0) max = a.Max;
    }
    TKitTipoCampo campo = tcTexto;
    switch (tipo) {
        case tiDecimal2:
            campo = tcDecimal2;
            break;
        case tiDecimal4:
            campo = tcDecimal4;
            break;
        case tiPercentual:
            campo = C.W.FormatoPercentual;
            max = campo == tcDecimal2 ? 5 : 7;
            break;
        default:
            break;
    }
    C.Grupo.AppendChild(C.W.AdicionarCampo(campo, Literal(id), Literal(d->Tag), d->Min, max, Obrigatorio ? 1 : 0, Valor,
                                           Literal(descricao)));
}

void CampoICMS(TContextoICMS& C, TTagDoDicionario Tag, Currency Valor, bool Obrigatorio = true) {
    CampoICMS<Currency>(C, Tag, Valor, Obrigatorio);
}

void CampoICMS(TContextoICMS& C, TTagDoDicionario Tag, const QString& Valor, bool Obrigatorio = true) {
    CampoICMS<QString>(C, Tag, Valor, Obrigatorio);
}

// Strictly greater than zero: a negative value counts as absent.
bool AlgumPositivo(std::initializer_list<Currency> Valores) {
    for (Currency v : Valores)
        if (v.Units() > 0) return true;
    return false;
}

bool DePartilha(TCSTIcms CST) { return CST == TCSTIcms::c10part || CST == TCSTIcms::c90part; }

bool CondicaoPART(const TContextoICMS& C) {
    return !C.I.UFST.trimmed().isEmpty() || C.I.pBCOp.Units() != 0 || DePartilha(C.I.CST);
}

// ---- Blocks

void BlocoFCP(TContextoICMS& C, bool Opcionais = false) {
    const TICMS& I = C.I;
    if (!DesdeVersao(C.Versao, 4.00) || !AlgumPositivo({I.vBCFCP, I.pFCP, I.vFCP})) return;
    CampoICMS(C, u"vBCFCP", I.vBCFCP, !Opcionais);
    CampoICMS(C, u"pFCP", I.pFCP, !Opcionais);
    CampoICMS(C, u"vFCP", I.vFCP, !Opcionais);
}

void BlocoFCPST(TContextoICMS& C, bool Opcionais = false) {
    const TICMS& I = C.I;
    if (!DesdeVersao(C.Versao, 4.00) || !AlgumPositivo({I.vBCFCPST, I.pFCPST, I.vFCPST})) return;
    CampoICMS(C, u"vBCFCPST", I.vBCFCPST, !Opcionais);
    CampoICMS(C, u"pFCPST", I.pFCPST, !Opcionais);
    CampoICMS(C, u"vFCPST", I.vFCPST, !Opcionais);
}

void BlocoST(TContextoICMS& C) {
    const TICMS& I = C.I;
    CampoICMS(C, u"modBCST", modBCSTToStr(I.modBCST));
    CampoICMS(C, u"pMVAST", I.pMVAST, false);
    CampoICMS(C, u"pRedBCST", I.pRedBCST, false);
    CampoICMS(C, u"vBCST", I.vBCST);
    CampoICMS(C, u"pICMSST", I.pICMSST);
    CampoICMS(C, u"vICMSST", I.vICMSST);
}

void BlocoDESON(TContextoICMS& C) {
    const TICMS& I = C.I;
    if (!DesdeVersao(C.Versao, 3.10) || !AlgumPositivo({I.vICMSDeson})) return;
    CampoICMS(C, u"vICMSDeson", I.vICMSDeson);
    CampoICMS(C, u"motDesICMS", motDesICMSToStr(I.motDesICMS));
    if (DesdeVersao(C.Versao, 4.00)) CampoICMS(C, u"indDeduzDeson", indSimNaoToStr(I.indDeduzDeson), false);
}

void BlocoSTDESON(TContextoICMS& C) {
    const TICMS& I = C.I;
    if (!DesdeVersao(C.Versao, 4.00) || !AlgumPositivo({I.vICMSSTDeson})) return;
    CampoICMS(C, u"vICMSSTDeson", I.vICMSSTDeson);
    CampoICMS(C, u"motDesICMSST", motDesICMSToStr(I.motDesICMSST));
}

void BlocoPART(TContextoICMS& C) {
    if (!CondicaoPART(C)) return;
    CampoICMS(C, u"pBCOp", C.I.pBCOp);
    CampoICMS(C, u"UFST", C.I.UFST);
}

void BlocoRET(TContextoICMS& C) {
    const TICMS& I = C.I;
    const bool exige938 = C.W.ExigeTagsRejeicao938();
    if (!AlgumPositivo({I.vBCSTRet, I.pST, I.vICMSSubstituto, I.vICMSSTRet}) && !exige938) return;
    CampoICMS(C, u"vBCSTRet", I.vBCSTRet);
    if (DesdeVersao(C.Versao, 4.00)) {
        CampoICMS(C, u"pST", I.pST);
        CampoICMS(C, u"vICMSSubstituto", I.vICMSSubstituto, exige938);
    }
    CampoICMS(C, u"vICMSSTRet", I.vICMSSTRet);
}

void BlocoFCPRET(TContextoICMS& C, bool Opcionais = false) {
    const TICMS& I = C.I;
    if (!AlgumPositivo({I.vBCFCPSTRet, I.pFCPSTRet, I.vFCPSTRet})) return;
    CampoICMS(C, u"vBCFCPSTRet", I.vBCFCPSTRet, !Opcionais);
    CampoICMS(C, u"pFCPSTRet", I.pFCPSTRet, !Opcionais);
    CampoICMS(C, u"vFCPSTRet", I.vFCPSTRet, !Opcionais);
}

void BlocoEFET(TContextoICMS& C) {
    const TICMS& I = C.I;
    if (!AlgumPositivo({I.pRedBCEfet, I.vBCEfet, I.pICMSEfet, I.vICMSEfet}) && !C.W.ExigeTagsRejeicao906()) return;
    CampoICMS(C, u"pRedBCEfet", I.pRedBCEfet);
    CampoICMS(C, u"vBCEfet", I.vBCEfet);
    CampoICMS(C, u"pICMSEfet", I.pICMSEfet);
    CampoICMS(C, u"vICMSEfet", I.vICMSEfet);
}

void BlocoCRED(TContextoICMS& C) {
    CampoICMS(C, u"pCredSN", C.I.pCredSN);
    CampoICMS(C, u"vCredICMSSN", C.I.vCredICMSSN);
}

// modBC, vBC, pRedBC?, pICMS, vICMS when vBC or vICMS is positive (ICMS90,
// the partition 90 and ICMSSN900).
void OperacaoPropriaCondicional(TContextoICMS& C) {
    const TICMS& I = C.I;
    if (!AlgumPositivo({I.vBC, I.vICMS})) return;
    CampoICMS(C, u"modBC", modBCToStr(I.modBC));
    CampoICMS(C, u"vBC", I.vBC);
    CampoICMS(C, u"pRedBC", I.pRedBC, false);
    CampoICMS(C, u"pICMS", I.pICMS);
    CampoICMS(C, u"vICMS", I.vICMS);
}

// ---- Subgroups of the CST, after orig and CST

void ConteudoICMS00(TContextoICMS& C) {
    const TICMS& I = C.I;
    CampoICMS(C, u"modBC", modBCToStr(I.modBC));
    CampoICMS(C, u"vBC", I.vBC);
    CampoICMS(C, u"pICMS", I.pICMS);
    CampoICMS(C, u"vICMS", I.vICMS);
    if (DesdeVersao(C.Versao, 4.00) && AlgumPositivo({I.pFCP, I.vFCP})) {
        CampoICMS(C, u"pFCP", I.pFCP);
        CampoICMS(C, u"vFCP", I.vFCP);
    }
}

// ICMS10 and the partition 10.
void ConteudoICMS10(TContextoICMS& C) {
    const TICMS& I = C.I;
    C.Ajustes = AjustesICMS10;
    CampoICMS(C, u"modBC", modBCToStr(I.modBC));
    CampoICMS(C, u"vBC", I.vBC);
    if (CondicaoPART(C)) CampoICMS(C, u"pRedBC", I.pRedBC, false);
    CampoICMS(C, u"pICMS", I.pICMS);
    CampoICMS(C, u"vICMS", I.vICMS);
    BlocoFCP(C);
    BlocoST(C);
    BlocoFCPST(C);
    BlocoPART(C);
    BlocoSTDESON(C);
}

void ConteudoICMS20(TContextoICMS& C) {
    const TICMS& I = C.I;
    CampoICMS(C, u"modBC", modBCToStr(I.modBC));
    CampoICMS(C, u"pRedBC", I.pRedBC);
    CampoICMS(C, u"vBC", I.vBC);
    CampoICMS(C, u"pICMS", I.pICMS);
    CampoICMS(C, u"vICMS", I.vICMS);
    BlocoFCP(C);
    BlocoDESON(C);
}

void ConteudoICMS30(TContextoICMS& C) {
    BlocoST(C);
    BlocoFCPST(C);
    BlocoDESON(C);
}

void ConteudoICMS40(TContextoICMS& C) {
    if (DesdeVersao(C.Versao, 3.10)) {
        C.Ajustes = AjustesICMS40;
        BlocoDESON(C);
        return;
    }
    C.Ajustes = AjustesICMS40Antigo;
    CampoICMS(C, u"vICMS", C.I.vICMS, false);
    if (AlgumPositivo({C.I.vICMS})) CampoICMS(C, u"motDesICMS", motDesICMSToStr(C.I.motDesICMS), false);
}

void ConteudoICMS51(TContextoICMS& C) {
    const TICMS& I = C.I;
    // These two states require the whole operation even when it is zero.
    const bool obrigatorio = C.W.NFe().ide.cUF == 33 || C.W.NFe().ide.cUF == 41;
    if (I.modBC != TmodBC::Nenhum) CampoICMS(C, u"modBC", modBCToStr(I.modBC), obrigatorio);
    CampoICMS(C, u"pRedBC", I.pRedBC, obrigatorio);
    CampoICMS(C, u"cBenefRBC", I.cBenefRBC, false);
    CampoICMS(C, u"vBC", I.vBC, obrigatorio);
    CampoICMS(C, u"pICMS", I.pICMS, obrigatorio);
    CampoICMS(C, u"vICMSOp", I.vICMSOp, obrigatorio);
    CampoICMS(C, u"pDif", I.pDif, obrigatorio);
    CampoICMS(C, u"vICMSDif", I.vICMSDif, obrigatorio);
    CampoICMS(C, u"vICMS", I.vICMS, obrigatorio);
    BlocoFCP(C);
    if (DesdeVersao(C.Versao, 4.00) && AlgumPositivo({I.pFCPDif, I.vFCPDif, I.vFCPEfet})) {
        CampoICMS(C, u"pFCPDif", I.pFCPDif);
        CampoICMS(C, u"vFCPDif", I.vFCPDif);
        CampoICMS(C, u"vFCPEfet", I.vFCPEfet, false);
    }
}

void ConteudoICMS60(TContextoICMS& C) {
    if (!DesdeVersao(C.Versao, 2.00)) {
        CampoICMS(C, u"vBCST", C.I.vBCST);
        CampoICMS(C, u"vICMSST", C.I.vICMSST);
        return;
    }
    C.Ajustes = AjustesICMS60;
    BlocoRET(C);
    if (!DesdeVersao(C.Versao, 4.00)) return;
    BlocoFCPRET(C);
    BlocoEFET(C);
}

void ConteudoICMS70(TContextoICMS& C) {
    const TICMS& I = C.I;
    C.Ajustes = AjustesICMS70;
    CampoICMS(C, u"modBC", modBCToStr(I.modBC));
    CampoICMS(C, u"pRedBC", I.pRedBC);
    CampoICMS(C, u"vBC", I.vBC);
    CampoICMS(C, u"pICMS", I.pICMS);
    CampoICMS(C, u"vICMS", I.vICMS);
    BlocoFCP(C);
    BlocoST(C);
    BlocoFCPST(C);
    BlocoDESON(C);
    BlocoSTDESON(C);
}

void ConteudoICMS90(TContextoICMS& C) {
    const TICMS& I = C.I;
    C.Ajustes = AjustesICMS90;
    OperacaoPropriaCondicional(C);
    BlocoFCP(C, true);
    if (AlgumPositivo({I.vBCST, I.vICMSST, I.pICMSST})) BlocoST(C);
    BlocoFCPST(C, true);
    BlocoDESON(C);
    BlocoPART(C);
    BlocoSTDESON(C);
}

void ConteudoICMSPart90(TContextoICMS& C) {
    const TICMS& I = C.I;
    C.Ajustes = AjustesICMS90;
    OperacaoPropriaCondicional(C);
    if (AlgumPositivo({I.vBCST, I.vICMSST, I.pICMSST})) BlocoST(C);
    CampoICMS(C, u"pBCOp", I.pBCOp);
    CampoICMS(C, u"UFST", I.UFST);
}

// The ST repass (41 and 60 of the repass kind).
void ConteudoICMSST(TContextoICMS& C) {
    const TICMS& I = C.I;
    C.Ajustes = AjustesICMSST;
    const bool exige938 = C.W.ExigeTagsRejeicao938();
    CampoICMS(C, u"vBCSTRet", I.vBCSTRet);
    if (DesdeVersao(C.Versao, 4.00)) {
        CampoICMS(C, u"pST", I.pST, exige938);
        CampoICMS(C, u"vICMSSubstituto", I.vICMSSubstituto, exige938);
    }
    CampoICMS(C, u"vICMSSTRet", I.vICMSSTRet);
    BlocoFCPRET(C, true);
    CampoICMS(C, u"vBCSTDest", I.vBCSTDest);
    CampoICMS(C, u"vICMSSTDest", I.vICMSSTDest);
    BlocoEFET(C);
}

void ConteudoICMS02(TContextoICMS& C) {
    CampoICMS(C, u"qBCMono", C.I.qBCMono);
    CampoICMS(C, u"adRemICMS", C.I.adRemICMS);
    CampoICMS(C, u"vICMSMono", C.I.vICMSMono);
}

void ConteudoICMS15(TContextoICMS& C) {
    const TICMS& I = C.I;
    ConteudoICMS02(C);
    CampoICMS(C, u"qBCMonoReten", I.qBCMonoReten);
    CampoICMS(C, u"adRemICMSReten", I.adRemICMSReten);
    CampoICMS(C, u"vICMSMonoReten", I.vICMSMonoReten);
    if (I.qBCMono.Units() == 0) return;
    CampoICMS(C, u"pRedAdRem", I.pRedAdRem);
    CampoICMS(C, u"motRedAdRem", motRedAdRemToStr(I.motRedAdRem));
}

void ConteudoICMS53(TContextoICMS& C) {
    const TICMS& I = C.I;
    C.Ajustes = AjustesICMS53;
    CampoICMS(C, u"qBCMono", I.qBCMono);
    CampoICMS(C, u"adRemICMS", I.adRemICMS, false);
    CampoICMS(C, u"vICMSMonoOp", I.vICMSMonoOp, false);
    CampoICMS(C, u"pDif", I.pDif, false);
    CampoICMS(C, u"vICMSMonoDif", I.vICMSMonoDif, false);
    CampoICMS(C, u"vICMSMono", I.vICMSMono, false);
}

void ConteudoICMS61(TContextoICMS& C) {
    CampoICMS(C, u"qBCMonoRet", C.I.qBCMonoRet);
    CampoICMS(C, u"adRemICMSRet", C.I.adRemICMSRet);
    CampoICMS(C, u"vICMSMonoRet", C.I.vICMSMonoRet);
}

void ConteudoCST(TContextoICMS& C) {
    using enum TCSTIcms;
    switch (C.I.CST) {
        case c00:
            return ConteudoICMS00(C);
        case c10:
        case c10part:
            return ConteudoICMS10(C);
        case c20:
            return ConteudoICMS20(C);
        case c30:
            return ConteudoICMS30(C);
        case c40:
        case c41:
        case c50:
            return ConteudoICMS40(C);
        case c51:
            return ConteudoICMS51(C);
        case c60:
            return ConteudoICMS60(C);
        case c70:
            return ConteudoICMS70(C);
        case c90:
            return ConteudoICMS90(C);
        case c90part:
            return ConteudoICMSPart90(C);
        case c41rep:
        case c60rep:
            return ConteudoICMSST(C);
        case c02:
            return ConteudoICMS02(C);
        case c15:
            return ConteudoICMS15(C);
        case c53:
            return ConteudoICMS53(C);
        case c61:
            return ConteudoICMS61(C);
        default:
            return;  // 80, 81 and the groups without suffix hold orig and CST only
    }
}

// ---- Subgroups of the CSOSN, after orig and CSOSN

void ConteudoICMSSN900(TContextoICMS& C) {
    const TICMS& I = C.I;
    OperacaoPropriaCondicional(C);
    if (AlgumPositivo({I.vBCST, I.vICMSST})) BlocoST(C);
    BlocoFCPST(C);
    if (AlgumPositivo({I.pCredSN})) BlocoCRED(C);
}

void ConteudoCSOSN(TContextoICMS& C) {
    using enum TCSOSNIcms;
    switch (C.I.CSOSN) {
        case c101:
            return BlocoCRED(C);
        case c201:
            BlocoST(C);
            BlocoFCPST(C);
            return BlocoCRED(C);
        case c202:
        case c203:
            BlocoST(C);
            return BlocoFCPST(C);
        case c500:
            BlocoRET(C);
            if (!DesdeVersao(C.Versao, 4.00)) return;
            BlocoFCPRET(C);
            return BlocoEFET(C);
        case c900:
            return ConteudoICMSSN900(C);
        default:
            return;  // 102, 103, 300, 400 and the empty CSOSN hold orig and CSOSN only
    }
}

bool Monofasico(TCSTIcms CST) {
    using enum TCSTIcms;
    return CST == c02 || CST == c15 || CST == c53 || CST == c61;
}

bool RegimeSimples(TCRT CRT) { return CRT == TCRT::c1 || CRT == TCRT::c4; }

bool ForcarGeracao(TForcarGeracaoTag Forcar, TKitTipoAmbiente tpAmb) {
    switch (Forcar) {
        case fgtSempre:
            return true;
        case fgtSomenteProducao:
            return tpAmb == taProducao;
        case fgtSomenteHomologacao:
            return tpAmb == taHomologacao;
        default:
            return false;
    }
}

}  // namespace KitNFe_XmlWriter_ICMS_impl

TKitXmlElement TNFeXmlWriter::GerarICMS(const TDetCollectionItem& Item) {
    namespace impl = KitNFe_XmlWriter_ICMS_impl;
    const TICMS& icms = Item.imposto.ICMS;
    TKitXmlElement elemento = CriarElemento(QStringLiteral("ICMS"));
    const bool porCSOSN = !impl::Monofasico(icms.CST) && impl::RegimeSimples(FNFe.Emit.CRT);
    // The group's name put together in place: every item has one.
    const QStringView prefixo = porCSOSN ? QStringView(u"ICMSSN") : QStringView(u"ICMS");
    const QString sufixo = porCSOSN ? CSOSNGrupoToStr(icms.CSOSN) : SufixoGrupoICMS(icms.CST);
    QVarLengthArray<QChar, 32> nome;
    nome.append(prefixo.data(), prefixo.size());
    nome.append(sufixo.constData(), sufixo.size());
    impl::TContextoICMS c{*this, icms, CriarElemento(QStringView(nome.data(), nome.size())), FNFe.infNFe.versao, {}};
    // The Simples groups 102 and 900 may leave the origin out.
    const bool origOpcional = porCSOSN && (icms.CSOSN == TCSOSNIcms::c102 || icms.CSOSN == TCSOSNIcms::c103 ||
                                           icms.CSOSN == TCSOSNIcms::c300 || icms.CSOSN == TCSOSNIcms::c400 ||
                                           icms.CSOSN == TCSOSNIcms::c900);
    impl::CampoICMS(c, u"orig", origToStr(icms.orig), !origOpcional);
    if (porCSOSN) {
        impl::CampoICMS(c, u"CSOSN", CSOSNToStr(icms.CSOSN));
        impl::ConteudoCSOSN(c);
    } else {
        impl::CampoICMS(c, u"CST", CSTICMSToStrIndice(icms.CST));
        impl::ConteudoCST(c);
    }
    elemento.AppendChild(c.Grupo);
    return elemento;
}

QString TNFeXmlWriter::SufixoGrupoICMS(TCSTIcms CST) const {
    using enum TCSTIcms;
    switch (CST) {
        case c40:
        case c41:
        case c50:
            return QStringLiteral("40");
        case c10part:
        case c90part:
            return QStringLiteral("Part");
        case c41rep:
            return QStringLiteral("ST");
        case c60rep:
            return KitNFe_XmlWriter_ICMS_impl::DesdeVersao(FNFe.infNFe.versao, 4.00) ? QStringLiteral("ST")
                                                                                     : QStringLiteral("60");
        case c00:
        case c10:
        case c20:
        case c30:
        case c51:
        case c60:
        case c70:
        case c80:
        case c81:
        case c90:
        case c02:
        case c15:
        case c53:
        case c61:
            return CSTICMSToStrIndice(CST);
        default:
            return {};
    }
}

bool TNFeXmlWriter::ExigeTagsRejeicao938() {
    return KitNFe_XmlWriter_ICMS_impl::ForcarGeracao(Opcoes().ForcarGerarTagRejeicao938, FNFe.ide.tpAmb);
}

bool TNFeXmlWriter::ExigeTagsRejeicao906() {
    return FNFe.ide.indFinal == TindFinal::c1 &&
           KitNFe_XmlWriter_ICMS_impl::ForcarGeracao(Opcoes().ForcarGerarTagRejeicao906, FNFe.ide.tpAmb);
}
