#include "uPreLanNFeEnt.h"

#include <DB.h>
#include <KitXmlBase.h>
#include <NfeCoreException.h>
#include <NfeCoreXml.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmFornecedores.h>
#include <dmProdutosFornecedor.h>
#include <MessageHook.h>
#include <uAppCoreExcecoes.h>
#include <uAppCoreString.h>

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>

#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <cmath>
#include <memory>

namespace {

const QString TituloCarregar = QStringLiteral("Carregar XML");

// An element of the parsed file; a null one reads as absent. Finding a child
// never adds one, so a missing group reads as empty values and leaves the
// document as the supplier sent it.
class TNo {
public:
    TNo() = default;
    explicit TNo(xmlNodePtr No) : FNo(No) {}
    explicit operator bool() const { return FNo != nullptr; }

    TNo Filho(const char* Nome) const {
        if (FNo)
            for (xmlNodePtr n = FNo->children; n; n = n->next)
                if (n->type == XML_ELEMENT_NODE && (!Nome || xmlStrEqual(n->name, reinterpret_cast<const xmlChar*>(Nome))))
                    return TNo(n);
        return {};
    }
    TNo Primeiro() const { return Filho(nullptr); }
    TNo Proximo() const {
        if (FNo)
            for (xmlNodePtr n = FNo->next; n; n = n->next)
                if (n->type == XML_ELEMENT_NODE) return TNo(n);
        return {};
    }
    QString Nome() const { return FNo ? QString::fromUtf8(reinterpret_cast<const char*>(FNo->name)) : QString(); }
    QVariant Atributo(const char* Nome) const {
        if (!FNo || !xmlHasProp(FNo, reinterpret_cast<const xmlChar*>(Nome))) return {};
        xmlChar* v = xmlGetProp(FNo, reinterpret_cast<const xmlChar*>(Nome));
        const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(v));
        xmlFree(v);
        return texto;
    }
    // The element's text; Null when there is no element.
    QVariant Conteudo() const {
        if (!FNo) return {};
        xmlChar* v = xmlNodeGetContent(FNo);
        const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(v));
        xmlFree(v);
        return texto;
    }
    int Linha() const { return FNo ? int(xmlGetLineNo(FNo)) : 0; }
    xmlNodePtr No() const { return FNo; }

private:
    xmlNodePtr FNo = nullptr;
};

[[noreturn]] void Recusar(const TNo& No, const QString& Campo, const QString& Motivo) {
    throw uAppCore::EValidationError(QStringLiteral("NF-e do fornecedor: linha %1, campo %2: %3").arg(No.Linha()).arg(Campo, Motivo));
}

// Values past the money range cannot be kept in the note's columns.
constexpr double LimiteValor = 1e14;

// The raw text: "0" when absent, else the first "." as the decimal comma.
QString Bruto(const QVariant& Valor) {
    if (Valor.isNull()) return QStringLiteral("0");
    QString texto = Valor.toString().trimmed();
    const qsizetype ponto = texto.indexOf(u'.');
    if (ponto >= 0) texto[ponto] = u',';
    return texto;
}

double LerNumero(const TNo& Pai, const char* Campo) {
    const TNo no = Pai.Filho(Campo);
    const QString bruto = Bruto(no.Conteudo());
    double valor = 0;
    try {
        valor = MoedaToFloat(bruto);
    } catch (const EConvertError&) {
        Recusar(no ? no : Pai, QLatin1String(Campo), QStringLiteral("'%1' não é um número").arg(no.Conteudo().toString()));
    }
    if (!std::isfinite(valor) || std::fabs(valor) >= LimiteValor)
        Recusar(no ? no : Pai, QLatin1String(Campo), QStringLiteral("valor fora do limite"));
    return valor;
}

QString ComCasas(double Valor, int Casas) {
    // -0,00 would read as a different text from 0,00.
    if (Valor == 0) Valor = 0;
    return QString::number(Valor, 'f', Casas).replace(u'.', u',');
}

// A date "yyyy-mm-dd" as dd/mm/yyyy; Null when absent.
QVariant LerData(const TNo& Pai, const char* Campo) {
    const TNo no = Pai.Filho(Campo);
    if (!no) return {};
    const QString texto = no.Conteudo().toString().trimmed();
    const QDate data = QDate::fromString(texto.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!data.isValid()) Recusar(no, QLatin1String(Campo), QStringLiteral("data inválida '%1'").arg(texto));
    return data.toString(QStringLiteral("dd/MM/yyyy"));
}

// A date-time with its zone dropped, as dd/mm/yyyy hh:nn:ss (the date alone at
// midnight); Null when absent.
QVariant LerDataHora(const TNo& Pai, const char* Campo) {
    const TNo no = Pai.Filho(Campo);
    if (!no) return {};
    QString texto = no.Conteudo().toString().trimmed();
    const qsizetype t = texto.indexOf(u'T');
    if (t >= 0) texto[t] = u' ';
    const QDateTime dh = QDateTime::fromString(texto.left(19), QStringLiteral("yyyy-M-d H:m:s"));
    if (!dh.isValid()) Recusar(no, QLatin1String(Campo), QStringLiteral("data e hora inválidas '%1'").arg(texto));
    if (dh.time() == QTime(0, 0)) return dh.date().toString(QStringLiteral("dd/MM/yyyy"));
    return dh.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

enum class TFormato { Texto, Bruto, Dinheiro, Preco, Quantidade };

// Field X of Pai into Destino (name Prefixo + X) in the format's text.
void Ler(TDataSet& Destino, const QString& Prefixo, const TNo& Pai, const char* Campo, TFormato Formato) {
    TField& f = Destino.FieldByName(Prefixo + QLatin1String(Campo));
    const auto gravar = [&f](const QVariant& Valor) {
        if (Valor.isNull())
            f.Clear();
        else
            f.SetAsString(Valor.toString().left(f.Size()));
    };
    switch (Formato) {
        case TFormato::Texto:
            gravar(Pai.Filho(Campo).Conteudo());
            break;
        case TFormato::Bruto: {
            const TNo no = Pai.Filho(Campo);
            LerNumero(Pai, Campo);  // refused when it is no number
            gravar(Bruto(no.Conteudo()));
            break;
        }
        case TFormato::Dinheiro:
            gravar(ComCasas(LerNumero(Pai, Campo), 2));
            break;
        case TFormato::Preco:
            gravar(ComCasas(LerNumero(Pai, Campo), 10));
            break;
        case TFormato::Quantidade:
            gravar(ComCasas(LerNumero(Pai, Campo), 4));
            break;
    }
}

void LerVarios(TDataSet& Destino, const QString& Prefixo, const TNo& Pai, std::initializer_list<const char*> Campos,
               TFormato Formato) {
    for (const char* campo : Campos) Ler(Destino, Prefixo, Pai, campo, Formato);
}

// The ICMS groups: codes read as text, the others as money; the second list
// only for layout 4.00.
struct TGrupoICMS {
    const char* Nome;
    std::vector<const char*> Campos, Campos400;
};

bool EhCodigoICMS(const char* Campo) {
    static const QSet<QString> codigos = {QStringLiteral("orig"), QStringLiteral("CST"), QStringLiteral("modBC"),
                                          QStringLiteral("modBCST"), QStringLiteral("motDesICMS"),
                                          QStringLiteral("CSOSN")};
    return codigos.contains(QLatin1String(Campo));
}

const std::vector<TGrupoICMS>& GruposICMS() {
    static const std::vector<TGrupoICMS> grupos = {
        {"ICMS00", {"orig", "CST", "modBC", "vBC", "pICMS", "vICMS"}, {"pFCP", "vFCP"}},
        {"ICMS10",
         {"orig", "CST", "modBC", "vBC", "pICMS", "vICMS", "modBCST", "pMVAST", "pRedBCST", "vBCST", "pICMSST",
          "vICMSST"},
         {"vBCFCP", "pFCP", "vFCP", "vBCFCPST", "pFCPST", "vFCPST"}},
        {"ICMS20", {"orig", "CST", "modBC", "pRedBC", "vBC", "pICMS", "vICMS"}, {"vBCFCP", "pFCP", "vFCP"}},
        {"ICMS30",
         {"orig", "CST", "modBCST", "pMVAST", "pRedBCST", "vBCST", "pICMSST", "vICMSST"},
         {"vBCFCPST", "pFCPST", "vFCPST"}},
        {"ICMS40", {"orig", "CST", "vICMS", "motDesICMS"}, {}},
        {"ICMS51", {"orig", "CST", "modBC", "pRedBC", "vBC", "pICMS", "vICMS"}, {"vBCFCP", "pFCP", "vFCP"}},
        {"ICMS60", {"orig", "CST", "vBCSTRet", "vICMSSTRet"}, {"pST", "vBCFCPSTRet", "pFCPSTRet", "vFCPSTRet"}},
        {"ICMS70",
         {"orig", "CST", "modBC", "pRedBC", "vBC", "pICMS", "vICMS", "modBCST", "pMVAST", "pRedBCST", "vBCST",
          "pICMSST", "vICMSST"},
         {"vBCFCP", "pFCP", "vFCP", "vBCFCPST", "pFCPST", "vFCPST"}},
        {"ICMS90",
         {"orig", "CST", "modBC", "vBC", "pRedBC", "pICMS", "vICMS", "modBCST", "pMVAST", "pRedBCST", "vBCST",
          "pICMSST", "vICMSST"},
         {"vBCFCP", "pFCP", "vFCP", "vBCFCPST", "pFCPST", "vFCPST"}},
        {"ICMSSN101", {"orig", "CSOSN", "pCredSN", "vCredICMSSN"}, {}},
        {"ICMSSN102", {"orig", "CSOSN"}, {}},
        {"ICMSSN103", {"orig", "CSOSN"}, {}},
        {"ICMSSN201",
         {"orig", "CSOSN", "modBCST", "pMVAST", "pRedBCST", "vBCST", "pICMSST", "vICMSST", "pCredSN", "vCredICMSSN"},
         {"vBCFCPST", "pFCPST", "vFCPST"}},
        {"ICMSSN202",
         {"orig", "CSOSN", "pMVAST", "pRedBCST", "vBCST", "pICMSST", "vICMSST"},
         {"vBCFCPST", "pFCPST", "vFCPST"}},
        {"ICMSSN500",
         {"orig", "CSOSN", "vBCSTRet", "vICMSSTRet"},
         {"vBCFCPSTRet", "pST", "pFCPSTRet", "vFCPSTRet"}},
        {"ICMSSN900",
         {"orig", "CSOSN", "modBC", "pRedBC", "vBC", "pICMS", "vICMS", "modBCST", "pMVAST", "pRedBCST", "vBCST",
          "pICMSST", "vICMSST", "vBCSTRet", "vICMSSTRet", "pCredSN", "vCredICMSSN"},
         {"vBCFCPST", "pFCPST", "vFCPST"}},
    };
    return grupos;
}

const QStringList& CamposComecamZero(bool Itens) {
    static const QStringList dados = {
        QStringLiteral("vBC"),    QStringLiteral("vICMS"),  QStringLiteral("vBCST"),   QStringLiteral("vST"),
        QStringLiteral("vProd"),  QStringLiteral("vFrete"), QStringLiteral("vSeg"),    QStringLiteral("vDesc"),
        QStringLiteral("vII"),    QStringLiteral("vIPI"),   QStringLiteral("vPIS"),    QStringLiteral("vCOFINS"),
        QStringLiteral("vOutro"), QStringLiteral("vNF"),    QStringLiteral("vFCP"),    QStringLiteral("vFCPST"),
        QStringLiteral("vFCPSTRet")};
    static const QStringList itens = QStringLiteral(
        "qCom vUnCom vProd qTrib vUnTrib vFrete vSeg vDesc vOutro icms_vBC icms_pICMS icms_vICMS icms_pMVAST "
        "icms_pRedBCST icms_vBCST icms_pICMSST icms_vICMSST icms_pCredSN icms_vCredICMSSN icms_vBCFCP icms_pFCP "
        "icms_vFCP icms_vBCFCPST icms_pFCPST icms_vFCPST icms_pST icms_vBCFCPSTRet icms_pFCPSTRet icms_vFCPSTRet "
        "ipi_vBC ipi_pIPI ipi_qUnid ipi_vUnid ipi_vIPI pis_vBC pis_pPIS pis_vPIS cofins_vBC cofins_pCOFINS "
        "cofins_vCOFINS").split(u' ');
    return Itens ? itens : dados;
}

void ComecarComZero(TDataSet& Conjunto, bool Itens) {
    for (const QString& campo : CamposComecamZero(Itens)) Conjunto.FieldByName(campo).SetAsString(QStringLiteral("0,00"));
}

struct TDocumentoLibxml {
    xmlDocPtr Doc = nullptr;
    ~TDocumentoLibxml() {
        if (Doc) xmlFreeDoc(Doc);
    }
};

QString NomeAmbiente(const QString& TpAmb) {
    if (TpAmb == QLatin1String("1")) return QStringLiteral("1 (produção)");
    if (TpAmb == QLatin1String("2")) return QStringLiteral("2 (homologação)");
    return QStringLiteral("'%1'").arg(TpAmb.left(20));
}

// The protocol travels unsigned beside the signed note: anyone can edit it.
// Only SEFAZ's authorisation of this very note, in the note's environment,
// lets it in, and the note is known by the key it was signed under.
QString ChaveAutorizada(const TNo& Inf, const TNo& Ide, const TNo& InfProt) {
    const QString id = Inf.Atributo("Id").toString().trimmed();
    const QString chave = id.startsWith(QLatin1String("NFe")) ? id.mid(3) : QString();
    static const QRegularExpression chaveValida(QStringLiteral("^[0-9]{44}$"));
    if (!chaveValida.match(chave).hasMatch())
        Recusar(Inf, QStringLiteral("Id"), QStringLiteral("a nota não traz uma chave de acesso válida ('%1')").arg(id.left(60)));
    const auto texto = [](const TNo& Pai, const char* Campo) { return Pai.Filho(Campo).Conteudo().toString().trimmed(); };
    const auto no = [&InfProt](const char* Campo) {
        const TNo n = InfProt.Filho(Campo);
        return n ? n : InfProt;
    };
    const QString situacao = texto(InfProt, "cStat");
    if (situacao != QLatin1String("100") && situacao != QLatin1String("150"))
        Recusar(no("cStat"), QStringLiteral("cStat"),
                QStringLiteral("o protocolo não autoriza o uso da nota: situação '%1' (%2); só é aceita a nota "
                               "autorizada (100 ou 150)")
                    .arg(situacao.left(10), texto(InfProt, "xMotivo").left(120)));
    const QString chaveProtocolo = texto(InfProt, "chNFe");
    if (chaveProtocolo != chave)
        Recusar(no("chNFe"), QStringLiteral("chNFe"),
                QStringLiteral("o protocolo é da chave '%1', mas a nota assinada é da chave %2")
                    .arg(chaveProtocolo.left(60), chave));
    const QString ambienteProtocolo = texto(InfProt, "tpAmb"), ambienteNota = texto(Ide, "tpAmb");
    if (ambienteProtocolo != ambienteNota)
        Recusar(no("tpAmb"), QStringLiteral("tpAmb"),
                QStringLiteral("o protocolo é do ambiente %1, mas a nota é do ambiente %2")
                    .arg(NomeAmbiente(ambienteProtocolo), NomeAmbiente(ambienteNota)));
    return chave;
}

void DefinirCampos(TClientDataSet& Conjunto, const std::vector<TCampoPreLan>& Campos) {
    Conjunto.FieldDefs().Clear();
    for (const TCampoPreLan& campo : Campos)
        Conjunto.FieldDefs().Add(QLatin1String(campo.Nome), ftString, campo.Tamanho);
}

}  // namespace

const std::vector<TCampoPreLan>& TPreLanNFeEnt::CamposDados() {
    static const std::vector<TCampoPreLan> campos = {
        {"cUF", 2},           {"cNF", 9},           {"natOp", 31},        {"indPag", 1},
        {"mod", 2},           {"serie", 3},         {"nNF", 9},           {"dEmi", 10},
        {"dSaiEnt", 10},      {"hSaiEnt", 8},       {"tpNF", 1},          {"cMunFG", 7},
        {"tpImp", 1},         {"tpEmis", 1},        {"cDV", 1},           {"tpAmb", 1},
        {"finNFe", 1},        {"procEmi", 1},       {"verProc", 5},       {"dhCont", 20},
        {"xJust", 256},       {"emit_CNPJ", 14},    {"emit_CPF", 11},     {"emit_xNome", 60},
        {"emit_xFant", 60},   {"emit_IE", 14},      {"emit_IEST", 14},    {"emit_IM", 15},
        {"emit_CNAE", 7},     {"emit_CRT", 1},      {"enderEmit_xLgr", 255}, {"enderEmit_nro", 60},
        {"enderEmit_xCpl", 22}, {"enderEmit_xBairro", 60}, {"enderEmit_cMun", 7}, {"enderEmit_xMun", 19},
        {"enderEmit_UF", 2},  {"enderEmit_CEP", 8}, {"enderEmit_cPais", 4}, {"enderEmit_xPais", 6},
        {"enderEmit_fone", 10}, {"dest_CNPJ", 14},  {"dest_CPF", 11},     {"dest_xNome", 60},
        {"dest_IE", 14},      {"dest_ISUF", 9},     {"dest_email", 38},   {"enderDest_xLgr", 255},
        {"enderDest_nro", 3}, {"enderDest_xCpl", 22}, {"enderDest_xBairro", 60}, {"enderDest_cMun", 7},
        {"enderDest_xMun", 19}, {"enderDest_UF", 2}, {"enderDest_CEP", 8}, {"enderDest_cPais", 4},
        {"enderDest_xPais", 6}, {"enderDest_fone", 10}, {"vBC", 31},      {"vICMS", 31},
        {"vBCST", 31},        {"vST", 31},          {"vProd", 31},        {"vFrete", 31},
        {"vSeg", 31},         {"vDesc", 31},        {"vII", 31},          {"vIPI", 31},
        {"vPIS", 31},         {"vCOFINS", 31},      {"vOutro", 31},       {"vFCP", 20},
        {"vFCPST", 20},       {"vFCPSTRet", 20},    {"vIPIDevol", 20},    {"vNF", 31},
        {"modFrete", 31},     {"transporta_CNPJ", 31}, {"transporta_xNome", 60}, {"transporta_IE", 14},
        {"transporta_xEnder", 60}, {"transporta_xMun", 31}, {"transporta_UF", 31}, {"qVol", 31},
        {"esp", 31},          {"marca", 60},        {"nVol", 60},         {"pesoL", 31},
        {"pesoB", 31},        {"infCpl", 5000},     {"infProt_tpAmb", 1}, {"infProt_verAplic", 4},
        {"infProt_chNFe", 44}, {"infProt_dhRecbto", 31}, {"infProt_nProt", 17}, {"infProt_digVal", 28},
        {"infProt_cStat", 4}, {"infProt_xMotivo", 255}, {"chNFe", 44},
    };
    return campos;
}

const std::vector<TCampoPreLan>& TPreLanNFeEnt::CamposItens() {
    static const std::vector<TCampoPreLan> campos = {
        {"nItem", 31},          {"ACODPRODUTO", 14},     {"AREFERENCIA", 100},    {"ACODBARRAS", 14},
        {"ADESCRICAO", 45},     {"cProd", 31},           {"xProd", 120},          {"cEAN", 60},
        {"NCM", 31},            {"CEST", 7},             {"CFOP", 31},            {"uCom", 6},
        {"qCom", 31},           {"vUnCom", 31},          {"vProd", 31},           {"cEANTrib", 60},
        {"uTrib", 6},           {"qTrib", 31},           {"vUnTrib", 31},         {"vFrete", 15},
        {"vSeg", 15},           {"vDesc", 15},           {"vOutro", 15},          {"indTot", 31},
        {"nFCI", 36},           {"icms_orig", 31},       {"icms_CST", 31},        {"icms_modBC", 31},
        {"icms_vBC", 31},       {"icms_pICMS", 31},      {"icms_vICMS", 31},      {"icms_modBCST", 31},
        {"icms_pMVAST", 31},    {"icms_pRedBCST", 31},   {"icms_vBCST", 31},      {"icms_pICMSST", 31},
        {"icms_vICMSST", 31},   {"icms_pRedBC", 5},      {"icms_motDesICMS", 1},  {"icms_vBCSTRet", 31},
        {"icms_vICMSSTRet", 31}, {"icms_pCredSN", 31},   {"icms_vCredICMSSN", 31}, {"icms_vBCFCP", 31},
        {"icms_CSOSN", 3},      {"ipi_clEnq", 5},        {"ipi_CNPJProd", 14},    {"ipi_cSelo", 60},
        {"ipi_qSelo", 12},      {"ipi_cEnq", 3},         {"ipi_CST", 2},          {"ipi_vBC", 15},
        {"ipi_pIPI", 5},        {"ipi_qUnid", 16},       {"ipi_vUnid", 15},       {"ipi_vIPI", 15},
        {"pis_CST", 31},        {"pis_vBC", 31},         {"pis_pPIS", 31},        {"pis_vPIS", 31},
        {"cofins_CST", 31},     {"cofins_vBC", 31},      {"cofins_pCOFINS", 31},  {"cofins_vCOFINS", 31},
        {"icms_pFCP", 31},      {"icms_vFCP", 31},       {"icms_vBCFCPST", 31},   {"icms_pFCPST", 31},
        {"icms_vFCPST", 31},    {"icms_pFCPSTRet", 31},  {"icms_vBCFCPSTRet", 31}, {"icms_vFCPSTRet", 31},
        {"icms_pST", 31},       {"Ordem", 4},            {"TIPOPRODUTO", 2},
    };
    return campos;
}

const std::vector<TCampoPreLan>& TPreLanNFeEnt::CamposDuplicatas() {
    static const std::vector<TCampoPreLan> campos = {{"nFat", 60}, {"nDup", 60}, {"dVenc", 10}, {"vDup", 31}};
    return campos;
}

TPreLanNFeEnt::TPreLanNFeEnt(QObject* Owner, TDBContext Ctx) : QObject(Owner), Ctx(Ctx) {
    CriarConjuntos();
    LigarEventos();
}

TPreLanNFeEnt::~TPreLanNFeEnt() = default;

void TPreLanNFeEnt::CriarConjuntos() {
    DefinirCampos(cdsDados, CamposDados());
    cdsDados.CreateDataSet();
    DefinirCampos(cdsItens, CamposItens());
    // DESCR_TIPOPRODUTO is computed from TIPOPRODUTO.
    cdsItens.AddField(QStringLiteral("DESCR_TIPOPRODUTO"), ftString, 40, fkCalculated);
    cdsItens.CreateDataSet();
    DefinirCampos(cdsDuplicatas, CamposDuplicatas());
    cdsDuplicatas.CreateDataSet();
}

void TPreLanNFeEnt::VerificarArquivoNFe(const QByteArray& Xml, const QString& PastaSchemas) {
    TArquivoXml arquivo;
    try {
        arquivo.Carregar(QString::fromUtf8(Xml));
        arquivo.DefinirVersaoLayout(5);
        arquivo.DefinirPastaSchemas(PastaSchemas);
        QString erro;
        if (!arquivo.Validar(erro))
            throw uAppCore::EValidationError(QStringLiteral("O XML da NF-e não confere com o esquema oficial:\n") + erro);
    } catch (const ENfeCoreException& e) {
        throw uAppCore::EValidationError(e.Message());
    }
    if (!arquivo.Verificar())
        throw uAppCore::EValidationError(QStringLiteral("A assinatura digital da NF-e (infNFe) não confere. O arquivo pode ter "
                                              "sido alterado depois de assinado."));
}

void TPreLanNFeEnt::CarregarXML(const QString& NomeArquivo) {
    QFile arquivo(NomeArquivo);
    if (!QFileInfo(NomeArquivo).isFile() || !arquivo.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("O arquivo não foi localizado."));
    CarregarTextoXML(arquivo.readAll());
}

void TPreLanNFeEnt::VerificarECarregarXML(const QString& NomeArquivo) {
    QFile arquivo(NomeArquivo);
    if (!QFileInfo(NomeArquivo).isFile() || !arquivo.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("O arquivo não foi localizado."));
    const QByteArray xml = arquivo.readAll();
    VerificarArquivoNFe(xml, GetLocalConfig().GetPastaSchemasNFe());
    CarregarTextoXML(xml);
}

void TPreLanNFeEnt::CarregarTextoXML(const QByteArray& Xml) {
    TAcessoBanco banco;
    banco.CNPJEmpresa = [this] { return CNPJEmpresaAtual(); };
    banco.ProdutoDoVinculo = [this](const QString& CodFornecedor) {
        TProdutosFornecedor vinculos(nullptr, Ctx);
        return vinculos.Localizar(CodFornecedor, GetDocumentoEmitente()) ? vinculos.GetCodProduto() : QString();
    };
    banco.VerificarEmitente = [this] { VerificarEmitente(); };
    LerTextoXML(Xml, banco);
}

void TPreLanNFeEnt::LerTextoXML(const QByteArray& Xml, const TAcessoBanco& Banco) {
    TDocumentoLibxml documento;
    bool comDoctype = false;
    documento.Doc = LerXmlSemDoctype(Xml, nullptr, comDoctype);
    if (comDoctype) throw uAppCore::EValidationError(MensagemXmlComDoctype());
    const QString naoNFe =
        QStringLiteral("O arquivo informado não é um documento xml válido de uma Nota Fiscal Eletrônica");
    if (!documento.Doc) {
        const xmlError* e = xmlGetLastError();
        throw uAppCore::EValidationError(QStringLiteral("%1 (linha %2: %3)")
                                   .arg(naoNFe)
                                   .arg(e ? e->line : 0)
                                   .arg(e && e->message ? QString::fromUtf8(e->message).trimmed() : QString()));
    }
    const TNo raiz(xmlDocGetRootElement(documento.Doc));
    if (raiz.Nome() != QLatin1String("nfeProc")) throw uAppCore::EValidationError(naoNFe);

    // Every group the note cannot do without is looked for before anything
    // is replaced, so a file cut short leaves the previous reading whole.
    const TNo nota = raiz.Primeiro();
    const TNo inf = nota.Filho("infNFe");
    const auto exigir = [](const TNo& No, const char* Grupo) {
        if (!No) throw uAppCore::EValidationError(QStringLiteral("O XML não contém o grupo %1").arg(QLatin1String(Grupo)));
        return No;
    };
    exigir(inf, "infNFe");
    const TNo ide = exigir(inf.Filho("ide"), "ide");
    const TNo emitente = exigir(inf.Filho("emit"), "emit");
    const TNo dest = exigir(inf.Filho("dest"), "dest");
    const TNo primeiroDet = exigir(inf.Filho("det"), "det");
    const TNo prot = exigir(raiz.Filho("protNFe"), "protNFe");
    const TNo infProt = exigir(prot.Filho("infProt"), "infProt");
    const QString chave = ChaveAutorizada(inf, ide, infProt);

    FLido = false;
    for (TClientDataSet* c : {&cdsDados, &cdsItens, &cdsDuplicatas}) {
        c->CheckBrowseMode();
        c->EmptyDataSet();
    }
    FVersao = inf.Atributo("versao").toString();
    const bool v400 = FVersao == QLatin1String("4.00");
    const QString sem;

    cdsDados.Append();
    ComecarComZero(cdsDados, false);
    LerVarios(cdsDados, sem, ide,
              {"cUF", "natOp", "indPag", "mod", "nNF", "tpNF", "cMunFG", "tpImp", "tpEmis", "cDV", "tpAmb", "finNFe",
               "procEmi", "verProc", "xJust"},
              TFormato::Texto);
    cdsDados.FieldByName(QStringLiteral("cNF")).SetValue(cdsDados.FieldByName(QStringLiteral("nNF")).Value());
    if (const TNo serie = ide.Filho("serie")) {
        bool ok = false;
        const int numero = serie.Conteudo().toString().trimmed().toInt(&ok);
        if (!ok || numero < 0) Recusar(serie, QStringLiteral("serie"), QStringLiteral("série inválida"));
        cdsDados.FieldByName(QStringLiteral("serie")).SetAsString(QStringLiteral("%1").arg(numero, 3, 10, QChar(u'0')));
    }
    const QVariant emissao = ide.Filho("dEmi") ? LerData(ide, "dEmi") : LerDataHora(ide, "dhEmi");
    if (!emissao.isNull()) cdsDados.FieldByName(QStringLiteral("dEmi")).SetAsString(emissao.toString().left(10));
    if (ide.Filho("dhCont"))
        cdsDados.FieldByName(QStringLiteral("dhCont")).SetAsString(LerDataHora(ide, "dhCont").toString());

    const QString endereco[] = {QStringLiteral("xLgr"),  QStringLiteral("nro"),  QStringLiteral("xCpl"),
                                QStringLiteral("xBairro"), QStringLiteral("cMun"), QStringLiteral("xMun"),
                                QStringLiteral("UF"),    QStringLiteral("CEP"),  QStringLiteral("cPais"),
                                QStringLiteral("xPais"), QStringLiteral("fone")};
    const auto lerEndereco = [&](const TNo& Pai, const QString& Prefixo) {
        for (const QString& campo : endereco) {
            const QByteArray nome = campo.toLatin1();
            Ler(cdsDados, Prefixo, Pai, nome.constData(), TFormato::Texto);
        }
    };
    LerVarios(cdsDados, QStringLiteral("emit_"), emitente,
              {"CNPJ", "CPF", "xNome", "xFant", "IE", "IEST", "IM", "CNAE", "CRT"}, TFormato::Texto);
    lerEndereco(emitente.Filho("enderEmit"), QStringLiteral("enderEmit_"));

    LerVarios(cdsDados, QStringLiteral("dest_"), dest, {"CNPJ", "CPF", "xNome", "IE", "ISUF", "email"},
              TFormato::Texto);
    const QString cnpjEmpresa = Banco.CNPJEmpresa ? Banco.CNPJEmpresa() : QString();
    if (cdsDados.FieldByName(QStringLiteral("dest_CNPJ")).AsString().trimmed() != cnpjEmpresa)
        Perguntar(OnPergunta,
                  QStringLiteral("Atenção! O CNPJ do destinatário na NFe não corresponde ao CNPJ do cadastro da "
                                 "empresa, provavelmente a nota não foi destinada e esta empresa."),
                  TituloCarregar, MB_OK | MB_ICONWARNING);
    lerEndereco(dest.Filho("enderDest"), QStringLiteral("enderDest_"));

    const TNo totais = inf.Filho("total").Filho("ICMSTot");
    LerVarios(cdsDados, sem, totais,
              {"vBC", "vICMS", "vBCST", "vST", "vProd", "vFrete", "vSeg", "vDesc", "vII", "vIPI", "vPIS", "vCOFINS",
               "vOutro", "vNF"},
              TFormato::Dinheiro);
    if (v400) LerVarios(cdsDados, sem, totais, {"vFCP", "vFCPST", "vFCPSTRet"}, TFormato::Dinheiro);

    const TNo transp = inf.Filho("transp");
    Ler(cdsDados, sem, transp, "modFrete", TFormato::Texto);
    LerVarios(cdsDados, QStringLiteral("transporta_"), transp.Filho("transporta"),
              {"CNPJ", "xNome", "IE", "xEnder", "xMun", "UF"}, TFormato::Texto);
    const TNo vol = transp.Filho("vol");
    Ler(cdsDados, sem, vol, "qVol", TFormato::Bruto);
    LerVarios(cdsDados, sem, vol, {"esp", "marca"}, TFormato::Texto);
    // nVol numbers the volumes and may hold any text; nobody reads it as a number.
    Ler(cdsDados, sem, vol, "nVol", TFormato::Texto);
    LerVarios(cdsDados, sem, vol, {"pesoL", "pesoB"}, TFormato::Dinheiro);
    Ler(cdsDados, sem, inf.Filho("infAdic"), "infCpl", TFormato::Texto);

    LerVarios(cdsDados, QStringLiteral("infProt_"), infProt,
              {"tpAmb", "verAplic", "chNFe", "nProt", "digVal", "cStat", "xMotivo"}, TFormato::Texto);
    const QVariant recebimento = LerDataHora(infProt, "dhRecbto");
    if (!recebimento.isNull()) cdsDados.FieldByName(QStringLiteral("infProt_dhRecbto")).SetAsString(recebimento.toString());
    cdsDados.FieldByName(QStringLiteral("chNFe")).SetAsString(chave);
    cdsDados.Post();

    LerItens(primeiroDet.No(), v400, Banco);
    cdsItens.First();
    if (Banco.VerificarEmitente) Banco.VerificarEmitente();
    FLido = true;

    const TNo cobr = inf.Filho("cobr");
    const QVariant nFat = cobr.Filho("fat").Filho("nFat").Conteudo();
    for (TNo dup = cobr.Filho("dup"); dup; dup = dup.Proximo()) {
        if (!dup.Filho("nDup")) continue;
        cdsDuplicatas.Append();
        cdsDuplicatas.FieldByName(QStringLiteral("nFat")).SetAsString(nFat.toString().left(60));
        Ler(cdsDuplicatas, sem, dup, "nDup", TFormato::Texto);
        const QVariant vencimento = LerData(dup, "dVenc");
        if (!vencimento.isNull()) cdsDuplicatas.FieldByName(QStringLiteral("dVenc")).SetAsString(vencimento.toString());
        Ler(cdsDuplicatas, sem, dup, "vDup", TFormato::Dinheiro);
        cdsDuplicatas.Post();
    }
    cdsDuplicatas.First();
}

void TPreLanNFeEnt::LerItens(_xmlNode* PrimeiroDet, bool V400, const TAcessoBanco& Banco) {
    Carregando = true;
    const auto fim = qScopeGuard([this] { Carregando = false; });
    const QString sem;
    for (TNo det(PrimeiroDet); det; det = det.Proximo()) {
        const TNo prod = det.Filho("prod");
        // An element that is no det has no prod/cProd and gives no row.
        if (!prod.Filho("cProd")) continue;
        cdsItens.Append();
        ComecarComZero(cdsItens, true);
        const QVariant nItem = det.Atributo("nItem");
        if (!nItem.isNull()) {
            bool ok = false;
            const int numero = nItem.toString().trimmed().toInt(&ok);
            if (!ok || numero < 0 || numero > 9999)
                Recusar(det, QStringLiteral("nItem"), QStringLiteral("número de item inválido '%1'").arg(nItem.toString()));
            cdsItens.FieldByName(QStringLiteral("nItem")).SetAsString(nItem.toString().trimmed());
            cdsItens.FieldByName(QStringLiteral("Ordem")).SetAsString(QStringLiteral("%1").arg(numero, 4, 10, QChar(u'0')));
        }
        LerVarios(cdsItens, sem, prod, {"cProd", "xProd", "cEAN", "NCM", "CEST", "CFOP", "uCom", "cEANTrib", "uTrib",
                                        "indTot", "nFCI"},
                  TFormato::Texto);
        LerVarios(cdsItens, sem, prod, {"qCom", "qTrib"}, TFormato::Quantidade);
        LerVarios(cdsItens, sem, prod, {"vUnCom", "vUnTrib"}, TFormato::Preco);
        LerVarios(cdsItens, sem, prod, {"vProd", "vFrete", "vSeg", "vDesc", "vOutro"}, TFormato::Dinheiro);

        const TNo imposto = det.Filho("imposto");
        if (const TNo grupo = imposto.Filho("ICMS").Primeiro()) {
            const QString nome = grupo.Nome();
            for (const TGrupoICMS& g : GruposICMS()) {
                if (nome != QLatin1String(g.Nome)) continue;
                const auto lerCampos = [&](const std::vector<const char*>& Campos) {
                    for (const char* campo : Campos)
                        Ler(cdsItens, QStringLiteral("icms_"), grupo, campo,
                            EhCodigoICMS(campo) ? TFormato::Texto : TFormato::Dinheiro);
                };
                lerCampos(g.Campos);
                if (V400) lerCampos(g.Campos400);
                break;
            }
        }
        const TNo ipi = imposto.Filho("IPI");
        LerVarios(cdsItens, QStringLiteral("ipi_"), ipi, {"clEnq", "CNPJProd", "cSelo", "qSelo", "cEnq"}, TFormato::Texto);
        const TNo ipiTrib = ipi.Filho("IPITrib");
        Ler(cdsItens, QStringLiteral("ipi_"), ipiTrib, "CST", TFormato::Texto);
        LerVarios(cdsItens, QStringLiteral("ipi_"), ipiTrib, {"vBC", "pIPI", "qUnid", "vUnid", "vIPI"}, TFormato::Dinheiro);
        const TNo pis = imposto.Filho("PIS").Filho("PISAliq");
        Ler(cdsItens, QStringLiteral("pis_"), pis, "CST", TFormato::Texto);
        LerVarios(cdsItens, QStringLiteral("pis_"), pis, {"vBC", "pPIS", "vPIS"}, TFormato::Dinheiro);
        const TNo cofins = imposto.Filho("COFINS").Filho("COFINSAliq");
        Ler(cdsItens, QStringLiteral("cofins_"), cofins, "CST", TFormato::Texto);
        LerVarios(cdsItens, QStringLiteral("cofins_"), cofins, {"vBC", "pCOFINS", "vCOFINS"}, TFormato::Dinheiro);

        if (Banco.ProdutoDoVinculo) {
            const QString produto = Banco.ProdutoDoVinculo(cdsItens.FieldByName(QStringLiteral("cProd")).AsString());
            if (!produto.isEmpty()) cdsItens.FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(produto);
        }
        cdsItens.Post();
    }
}

QString TPreLanNFeEnt::GetDocumentoEmitente() {
    for (const char* campo : {"emit_CNPJ", "emit_CPF"}) {
        const QString documento = cdsDados.FieldByName(QLatin1String(campo)).AsString().trimmed();
        if (!documento.isEmpty()) return documento;
    }
    throw uAppCore::EValidationError(
        QStringLiteral("O CPF/CNPJ do fornecedor não foi localizado. Verifique se o XML é valido e tente novamente"));
}

QString TPreLanNFeEnt::CNPJEmpresaAtual() {
    IConsultaPtr q = NovaConsultaNoContexto(Ctx);
    q->GetSQL().SetText(QStringLiteral("select acgc from cademp where acodemp = :acodemp"));
    q->ParamByName(QStringLiteral("acodemp")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    return q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("acgc")).AsString().trimmed();
}

// A firm not yet registered may be registered now; a person (CPF) must
// already be a supplier, since its registration needs more than the note tells.
void TPreLanNFeEnt::VerificarEmitente() {
    const QString cnpj = cdsDados.FieldByName(QStringLiteral("emit_CNPJ")).AsString().trimmed();
    TFornecedores fornecedores(nullptr, Ctx);
    if (!cnpj.isEmpty()) {
        if (!fornecedores.FindByCNPJ(cnpj) &&
            Perguntar(OnPergunta, QStringLiteral("Fornecedor não está cadastrado no sistema. Deseja cadastrá-lo agora?"),
                      QStringLiteral("Cadastrar Fornecedor"), MB_YESNO | MB_ICONINFORMATION) == IDYES)
            CadastrarFornecedor();
    } else if (!fornecedores.FindByCNPJCPF(cdsDados.FieldByName(QStringLiteral("emit_CPF")).AsString().trimmed())) {
        throw Exception(QStringLiteral("Não é possível continuar. O fornecedor não está cadastrado no sistema"));
    }
}
