#include "uImportadorXMLNFeImp.h"

#include <DB.h>
#include <KitException.h>
#include <KitXmlBase.h>
#include <SysUtils.h>
#include <uAppCore.h>

#include <QDate>

#include <cmath>

namespace uImportadorXMLNFeImp_impl {

// Reads the tags of one det, naming it in every refusal.
class TLeitorItem {
public:
    TLeitorItem(TDataSet& Destino, const QString& Item) : FDestino(Destino), FItem(Item) {}

    void Texto(const char* Campo, TKitXmlElement Pai, const char* Tag) {
        const TKitXmlElement e = Pai.FirstChild(QLatin1String(Tag));
        TField& f = FDestino.FieldByName(QLatin1String(Campo));
        if (e.IsNull())
            f.Clear();
        else
            f.SetAsString(e.Text());
    }

    // A missing tag counts as 0; the value keeps Casas decimals.
    void Numero(const char* Campo, TKitXmlElement Pai, const char* Tag, int Casas = 2) {
        const TKitXmlElement e = Pai.FirstChild(QLatin1String(Tag));
        double valor = 0;
        if (!e.IsNull()) {
            bool ok = false;
            valor = e.Text().trimmed().toDouble(&ok);
            if (!ok || !std::isfinite(valor)) Recusar(Tag, e.Text());
        }
        const double escala = std::pow(10.0, Casas);
        valor = std::round(valor * escala) / escala;
        TField& f = FDestino.FieldByName(QLatin1String(Campo));
        if (f.DataType() == ftBCD || f.DataType() == ftCurrency) {
            if (std::fabs(valor) >= 9.2e14) Recusar(Tag, e.Text());
            f.SetAsCurrency(Currency(valor));
        } else {
            f.SetAsFloat(valor);
        }
    }

    void Inteiro(const char* Campo, TKitXmlElement Pai, const char* Tag) {
        const TKitXmlElement e = Pai.FirstChild(QLatin1String(Tag));
        bool ok = false;
        const int valor = e.Text().trimmed().toInt(&ok);
        if (!ok) Recusar(Tag, e.Text());
        FDestino.FieldByName(QLatin1String(Campo)).SetAsInteger(valor);
    }

    void Data(const char* Campo, TKitXmlElement Pai, const char* Tag) {
        const TKitXmlElement e = Pai.FirstChild(QLatin1String(Tag));
        const QDate data = QDate::fromString(e.Text().trimmed(), QStringLiteral("yyyy-MM-dd"));
        if (!data.isValid()) Recusar(Tag, e.Text());
        FDestino.FieldByName(QLatin1String(Campo)).SetAsDateTime(EncodeDate(data.year(), data.month(), data.day()));
    }

    [[noreturn]] void Recusar(const char* Tag, const QString& Valor) const {
        throw uAppCore::EValidationError(Format(QString::fromUtf8("Item %s do XML: o valor da tag %s é inválido "
                                                                  "(\"%s\")."),
                                                {FItem, QString::fromLatin1(Tag), Valor.left(100)}));
    }

private:
    TDataSet& FDestino;
    QString FItem;
};

struct TGrupoICMS {
    const char* Nome;
    const char* Tags;     // read always
    const char* TagsFCP;  // read with version "4.00"
};

const TGrupoICMS GruposICMS[] = {
    {"ICMS00", "vBC pICMS vICMS", "pFCP vFCP"},
    {"ICMS10", "vBC pICMS vICMS pMVAST vBCST pICMSST vICMSST", "vBCFCP pFCP vFCP vBCFCPST pFCPST vFCPST"},
    {"ICMS70", "vBC pICMS vICMS pMVAST vBCST pICMSST vICMSST", "vBCFCP pFCP vFCP vBCFCPST pFCPST vFCPST"},
    {"ICMS90", "vBC pICMS vICMS pMVAST vBCST pICMSST vICMSST", "vBCFCP pFCP vFCP vBCFCPST pFCPST vFCPST"},
    {"ICMS20", "vBC pICMS vICMS", "vBCFCP pFCP vFCP"},
    {"ICMS51", "vBC pICMS vICMS", "vBCFCP pFCP vFCP"},
    {"ICMS30", "pMVAST vBCST pICMSST vICMSST", "vBCFCPST pFCPST vFCPST"},
    {"ICMS40", "vICMS", ""},
    {"ICMS60", "vBCSTRet vICMSSTRet", "vBCFCPSTRet pFCPSTRet vFCPSTRet"},
};

const char* CampoDaTagICMS(const QString& Tag) {
    static const std::pair<const char*, const char*> mapa[] = {
        {"vBC", "vr_base_icms"},          {"pICMS", "npercicms"},
        {"vICMS", "vr_icms"},             {"pMVAST", "mva"},
        {"vBCST", "vr_base_icms_st"},     {"pICMSST", "perc_icms_st"},
        {"vICMSST", "vr_icms_st"},        {"vBCFCP", "vr_base_fcp"},
        {"pFCP", "perc_fcp"},             {"vFCP", "vr_fcp"},
        {"vBCFCPST", "vr_base_fcp_st"},   {"pFCPST", "perc_fcp_st"},
        {"vFCPST", "vr_fcp_st"},          {"vBCSTRet", "vr_base_icms_st_ret"},
        {"vICMSSTRet", "vr_icms_st_ret"}, {"vBCFCPSTRet", "vr_base_fcp_st_ret"},
        {"pFCPSTRet", "perc_fcp_st_ret"}, {"vFCPSTRet", "vr_fcp_st_ret"},
    };
    for (const auto& [tag, campo] : mapa)
        if (Tag == QLatin1String(tag)) return campo;
    return nullptr;
}

void LerICMS(TLeitorItem& L, TDataSet& Itens, TKitXmlElement Imposto, bool Versao4) {
    const TKitXmlElement grupo = Imposto.FirstChild(QStringLiteral("ICMS")).FirstChild();
    if (grupo.IsNull()) return;
    const QString nome = grupo.LocalName();
    for (const TGrupoICMS& g : GruposICMS) {
        if (nome != QLatin1String(g.Nome)) continue;
        Itens.FieldByName(QStringLiteral("cst"))
            .SetAsString(grupo.FirstChild(QStringLiteral("orig")).Text() +
                         grupo.FirstChild(QStringLiteral("CST")).Text());
        if (nome == QStringLiteral("ICMS00")) Itens.FieldByName(QStringLiteral("nfator_red")).SetAsFloat(1);
        QStringList tags = QString::fromLatin1(g.Tags).split(u' ', Qt::SkipEmptyParts);
        if (Versao4) tags += QString::fromLatin1(g.TagsFCP).split(u' ', Qt::SkipEmptyParts);
        for (const QString& t : tags) {
            const QByteArray tag = t.toLatin1();
            L.Numero(CampoDaTagICMS(t), grupo, tag.constData());
        }
        return;
    }
}

void LerPISouCOFINS(TLeitorItem& L, TKitXmlElement Imposto, const char* Grupo, const char* Prefixo) {
    const TKitXmlElement tributo = Imposto.FirstChild(QLatin1String(Grupo));
    TKitXmlElement g = tributo.FirstChild(QLatin1String(Grupo) + QStringLiteral("Aliq"));
    if (g.IsNull()) g = tributo.FirstChild(QLatin1String(Grupo) + QStringLiteral("Outr"));
    if (g.IsNull()) return;
    const QByteArray cst = "cst_" + QByteArray(Prefixo).toLower();
    const QByteArray base = "vr_base_" + QByteArray(Prefixo).toLower();
    const QByteArray perc = "perc_" + QByteArray(Prefixo).toLower();
    const QByteArray valor = "vr_" + QByteArray(Prefixo).toLower();
    L.Texto(cst.constData(), g, "CST");
    L.Numero(base.constData(), g, "vBC");
    L.Numero(perc.constData(), g, ("p" + QByteArray(Prefixo)).constData());
    L.Numero(valor.constData(), g, ("v" + QByteArray(Prefixo)).constData());
}

}  // namespace uImportadorXMLNFeImp_impl

TImportadorXMLNFeImp::TImportadorXMLNFeImp(TDataSet& Itens, TDataSet& DIs, TDataSet& Adicoes)
    : FItens(Itens), FDIs(DIs), FAdicoes(Adicoes) {}

void TImportadorXMLNFeImp::Importar(const QByteArray& Xml) {
    using namespace uImportadorXMLNFeImp_impl;
    TKitXmlDocument documento;
    try {
        if (!documento.LoadXml(Xml))
            throw uAppCore::EValidationError(
                QString::fromUtf8("O arquivo informado não é um XML válido. Verifique o arquivo e tente novamente."));
    } catch (const EKitException& e) {
        throw uAppCore::EValidationError(e.Message());
    }
    const TKitXmlElement raiz = documento.Root();
    TKitXmlElement infNFe = raiz.FirstChild().FirstChild(QStringLiteral("infNFe"));
    if (infNFe.IsNull()) infNFe = raiz.FirstChild(QStringLiteral("infNFe"));
    if (infNFe.IsNull())
        throw uAppCore::EValidationError(
            QString::fromUtf8("O arquivo informado não contém uma NF-e (grupo infNFe não encontrado)."));
    const bool versao4 = infNFe.Attribute(QStringLiteral("versao")) == QStringLiteral("4.00");

    for (TKitXmlElement det = infNFe.FirstChild(QStringLiteral("det")); !det.IsNull();
         det = det.NextSibling(QStringLiteral("det"))) {
        const QString numeroItem = det.Attribute(QStringLiteral("nItem"));
        const TKitXmlElement prod = det.FirstChild(QStringLiteral("prod"));
        const TKitXmlElement imposto = det.FirstChild(QStringLiteral("imposto"));
        TLeitorItem item(FItens, numeroItem);
        FItens.Append();
        bool ok = false;
        const int nItem = numeroItem.trimmed().toInt(&ok);
        if (!ok) item.Recusar("nItem", numeroItem);
        FItens.FieldByName(QStringLiteral("item_id")).SetAsInteger(nItem);
        item.Texto("acodproduto", prod, "cProd");
        item.Texto("cod_ncm", prod, "NCM");
        item.Texto("cfop", prod, "CFOP");
        item.Texto("aunidade", prod, "uCom");
        item.Numero("nqtde", prod, "qCom", 4);
        item.Numero("npreco", prod, "vUnCom", 10);
        item.Numero("vr_frete", prod, "vFrete");
        item.Numero("vr_seguro", prod, "vSeg");
        item.Numero("nvalordesc", prod, "vDesc");
        item.Numero("vr_despesas", prod, "vOutro");
        item.Texto("num_fci", prod, "nFCI");

        LerICMS(item, FItens, imposto, versao4);
        // An absent group reads as empty: numbers 0, the code cleared.
        const TKitXmlElement ipi = imposto.FirstChild(QStringLiteral("IPI")).FirstChild(QStringLiteral("IPITrib"));
        item.Texto("cst_ipi", ipi, "CST");
        item.Numero("vr_base_ipi", ipi, "vBC");
        item.Numero("npercipi", ipi, "pIPI");
        item.Numero("nvaloripi", ipi, "vIPI");
        const TKitXmlElement ii = imposto.FirstChild(QStringLiteral("II"));
        item.Numero("vr_base_ii", ii, "vBC");
        item.Numero("vr_desp_adu", ii, "vDespAdu");
        item.Numero("vr_ii", ii, "vII");
        item.Numero("vr_iof", ii, "vIOF");
        LerPISouCOFINS(item, imposto, "PIS", "PIS");
        LerPISouCOFINS(item, imposto, "COFINS", "COFINS");

        const TKitXmlElement di = prod.FirstChild(QStringLiteral("DI"));
        if (di.IsNull()) continue;
        TLeitorItem declaracao(FDIs, numeroItem);
        FDIs.Append();
        declaracao.Texto("DOCUMENTO", di, "nDI");
        declaracao.Data("DATA_REGISTRO", di, "dDI");
        declaracao.Texto("LOCAL_DESEMBARACO", di, "xLocDesemb");
        declaracao.Texto("UF_DESEMBARACO", di, "UFDesemb");
        declaracao.Data("DATA_DESEMBARACO", di, "dDesemb");
        declaracao.Texto("CODIGO_EXPORTADOR", di, "cExportador");
        declaracao.Inteiro("VIA_TRANSPORTE", di, "tpViaTransp");
        declaracao.Numero("VR_AFRMM", di, "vAFRMM");
        declaracao.Inteiro("FORMA_IMPORTACAO", di, "tpIntermedio");
        declaracao.Texto("CNPJ", di, "CNPJ");
        FDIs.Post();
        const TKitXmlElement adi = di.FirstChild(QStringLiteral("adi"));
        if (adi.IsNull()) continue;
        TLeitorItem adicao(FAdicoes, numeroItem);
        FAdicoes.Append();
        adicao.Inteiro("NUMERO", adi, "nAdicao");
        adicao.Inteiro("NUM_SEQ", adi, "nSeqAdic");
        adicao.Texto("COD_FABR_ESTRANG", adi, "cFabricante");
        FAdicoes.Post();
    }
}
