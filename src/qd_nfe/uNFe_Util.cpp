#include "uNFe_Util.h"

#include <KitDFeUtil.h>
#include <KitException.h>
#include <KitXmlBase.h>

#include <DateUtils.h>
#include <Math.h>
#include <Variants.h>
#include <uAppCore.h>
#include <ztFunc.h>

#include <QCryptographicHash>

#include <utility>

#include <libxml/xmlerror.h>

namespace uNFe_Util_impl {

constexpr QStringView MsgChaveInvalida = u"Chave de acesso inválida";
constexpr QStringView NsNFe = u"http://www.portalfiscal.inf.br/nfe";
constexpr QStringView NsXmlDSig = u"http://www.w3.org/2000/09/xmldsig#";
// The CSC stands in the logged parameters as the settings dump masks secrets.
constexpr QStringView MascaraCSC = u"******";

bool EhLetraMaiuscula(QChar C) { return C >= u'A' && C <= u'Z'; }

QChar MaiusculaAscii(QChar C) { return C >= u'a' && C <= u'z' ? QChar(char16_t(C.unicode() - 32)) : C; }

// The CNPJ part of a key: letters (upper-cased) and digits, zeros in front
// up to 14 so that a CPF issuer's number takes the place as the layout asks.
QString CNPJDaChave(const QString& CNPJ) {
    QString Resultado;
    for (QChar C : CNPJ) {
        const QChar M = MaiusculaAscii(C);
        if (EhDigito(M) || EhLetraMaiuscula(M)) Resultado += M;
    }
    return Resultado.size() < 14 ? Resultado.rightJustified(14, u'0') : Resultado;
}

// Delphi's StrToDate and StrToDateTime under the formats "yyyy-m-d" and
// "h:n:s": numbers split by "-" (and ":" after one blank), nothing else.
TDateTime LerDataHoraXml(const QString& Texto, bool ComHora, const char* Mensagem) {
    const QString T = Trim(Texto);
    const QStringList Pedacos = T.split(u' ');
    const QStringList Data = Pedacos.value(0).split(u'-');
    const QStringList Hora = Pedacos.size() > 1 ? Pedacos[1].split(u':') : QStringList();
    const bool FormaValida = Data.size() == 3 && Pedacos.size() <= (ComHora ? 2 : 1) &&
                             (Pedacos.size() == 1 || Hora.size() == 2 || Hora.size() == 3);
    QList<int> Numeros;
    bool Ok = FormaValida;
    for (const QString& N : Data + Hora) {
        if (!Ok) break;
        bool Digitos = !N.isEmpty();
        for (QChar C : N) Digitos = Digitos && EhDigito(C);
        Ok = Digitos;
        Numeros << N.toInt();
    }
    TDateTime Dia, Horario;
    if (!Ok || !TryEncodeDate(Word(Numeros[0]), Word(Numeros[1]), Word(Numeros[2]), Dia) ||
        !TryEncodeTime(Word(Numeros.value(3)), Word(Numeros.value(4)), Word(Numeros.value(5)), 0, Horario))
        throw EConvertError(Format(QString::fromLatin1(Mensagem), {Texto}));
    return TDateTime(Dia.Value() + Horario.Value());
}

TKitXmlElement Filho(const TKitXmlElement& Pai, QStringView Ns, const QString& Nome) {
    for (TKitXmlElement E = Pai.FirstChild(); !E.IsNull(); E = E.NextSibling())
        if (E.LocalName() == Nome && E.NamespaceURI() == Ns) return E;
    return {};
}

TKitXmlElement FilhoObrigatorio(const TKitXmlElement& Pai, QStringView Ns, const QString& Nome) {
    TKitXmlElement E = Filho(Pai, Ns, Nome);
    if (E.IsNull()) throw EXMLDocError(Format(QStringLiteral("Node \"%s\" not found"), {Nome}));
    return E;
}

QString TextoDe(const TKitXmlElement& Pai, const QString& Nome) { return FilhoObrigatorio(Pai, NsNFe, Nome).Text(); }

QString TextoOpcional(const TKitXmlElement& Pai, const QString& Nome) { return Filho(Pai, NsNFe, Nome).Text(); }

QString DigestValue(const TKitXmlElement& Assinatura) {
    const TKitXmlElement SignedInfo = FilhoObrigatorio(Assinatura, NsXmlDSig, QStringLiteral("SignedInfo"));
    const TKitXmlElement Reference = FilhoObrigatorio(SignedInfo, NsXmlDSig, QStringLiteral("Reference"));
    return FilhoObrigatorio(Reference, NsXmlDSig, QStringLiteral("DigestValue")).Text();
}

// Numbers of the XML read and written with "." while the builder runs.
QString Valor2Casas(const QString& Texto) { return FormatFloat(QStringLiteral("0.00"), StrToFloat(Texto)); }

QString Sha1Hex(const QString& Texto) {
    return QString::fromLatin1(QCryptographicHash::hash(Texto.toUtf8(), QCryptographicHash::Sha1).toHex());
}

void ConferirUrlConsulta(const QString& UrlConsulta) {
    if (Trim(UrlConsulta).isEmpty())
        throw uAppCore::EValidationError(
            QStringLiteral("Erro: Não foi possivel gerar o QR Code. A URL de consulta publica da NFCe não foi "
                           "informada corretamente"));
}

// The parameters end with the CSC; the log gets them with the CSC masked.
void LogarQRCode(const QString& ParametrosSemCSC, const QString& Url) {
    ILoggerPtr Logger = GetLogger();
    Logger->DebugFmt(QStringLiteral("Lista de parametros QR-Code: %s"), {ParametrosSemCSC + MascaraCSC.toString()});
    Logger->DebugFmt(QStringLiteral("URL QR-Code: %s"), {Url});
}

QString ComSupl(QString Xml, const QString& Supl) {
    const QString Fim = QStringLiteral("</infNFe>");
    const qsizetype I = Xml.indexOf(Fim);
    if (I >= 0) Xml.replace(I, Fim.size(), Fim + Supl);
    return Xml;
}

// What LimparTextoXml writes for a character (ranges of codes), read as the
// old program read its Windows-1252 text: 0x2013 is the en dash (150).
struct TTrocaXml {
    char16_t De;
    char16_t Ate;
    const char16_t* Por;
};

const TTrocaXml* TrocaXml(QChar C) {
    static const TTrocaXml Trocas[] = {
        {9, 9, u"  "},
        {10, 10, u""},
        {13, 13, u""},
        {u'"', u'"', u"&quot;"},
        {u'#', u'#', u"."},
        {u'&', u'&', u"&amp;"},
        {u'\'', u'\'', u"&#39;"},
        {u'<', u'<', u"&lt;"},
        {u'>', u'>', u"&gt;"},
        {0x2013, 0x2013, u"-"},
        {0xAA, 0xAA, u"a"},
        {0xB0, 0xB0, u"o"},
        {0xBA, 0xBA, u"o"},
        {0xC0, 0xC3, u"A"},
        {0xC7, 0xC7, u"C"},
        {0xC9, 0xCA, u"E"},
        {0xCD, 0xCD, u"I"},
        {0xD3, 0xD5, u"O"},
        {0xDA, 0xDC, u"U"},
        {0xE0, 0xE3, u"a"},
        {0xE7, 0xE7, u"c"},
        {0xE9, 0xEA, u"e"},
        {0xED, 0xED, u"i"},
        {0xF3, 0xF5, u"o"},
        {0xFA, 0xFC, u"u"},
    };
    for (const TTrocaXml& T : Trocas)
        if (C.unicode() >= T.De && C.unicode() <= T.Ate) return &T;
    return nullptr;
}

// LimparTextoXml's cleaning; without Escapar the characters XML reserves stay
// themselves, for a document tree that escapes them.
QString Limpar(const QString& Texto, bool RemoverEspacosDuplos, bool Escapar) {
    QString Resultado;
    Resultado.reserve(Texto.size());
    for (QChar C : Texto) {
        const TTrocaXml* Troca = TrocaXml(C);
        if (Troca && !Escapar && Troca->Por[0] == u'&')
            Resultado += C;
        else if (Troca)
            Resultado += QStringView(Troca->Por);
        else
            Resultado += C;
    }
    Resultado = Trim(Resultado);
    if (RemoverEspacosDuplos)
        while (Resultado.contains(QStringLiteral("  "))) Resultado.replace(QStringLiteral("  "), QStringLiteral(" "));
    return Resultado;
}

class TSeparadorPonto {
public:
    TSeparadorPonto() : FAnterior(FormatSettings.DecimalSeparator) { FormatSettings.DecimalSeparator = u'.'; }
    ~TSeparadorPonto() { FormatSettings.DecimalSeparator = FAnterior; }
    TSeparadorPonto(const TSeparadorPonto&) = delete;
    TSeparadorPonto& operator=(const TSeparadorPonto&) = delete;

private:
    QChar FAnterior;
};

}  // namespace uNFe_Util_impl

using namespace uNFe_Util_impl;

// ---- Access key --------------------------------------------------------------

// Stricter than ValidarChaveDFe in form (exactly 44 characters, upper-case
// letters, a state that issues notes), laxer in content (the issuer's
// number and the month are not checked).
bool ValidarChaveAcesso(const QString& Chave) {
    int Digito = 0;
    return Chave.size() == 44 && Chave == Chave.toUpper() && CalcularDigitoChave(Chave.left(43), Digito) &&
           Chave[43] == QChar(u'0' + Digito) && !TUFs::SiglaPorCodigoIBGE(UFDaChave(Chave)).isEmpty();
}

QString MontarChaveAcesso(int cUF, const QString& CNPJ, int Modelo, TDateTime DataEmissao, int Serie, int Numero,
                          int TipoEmissao, int CodigoNumerico) {
    const QString Resultado =
        ComporChaveDFe(cUF, CNPJ, Serie, DataEmissao, Numero, TipoEmissao + 1, CodigoNumerico, Modelo);
    // A part wider than its room would shift the others: no key at all is better.
    if (!ValidarChaveAcesso(Resultado)) throw uAppCore::EValidationError(MsgChaveInvalida.toString());
    return Resultado;
}

int GerarCodigoNumerico(const QString& CNPJ, int Numero, int Serie) { return GerarCodigoAleatorio(Numero, 8); }

void DefinirFonteAleatoria(TFonteAleatoria Fonte) { DefinirFonteAleatoriaDFe(std::move(Fonte)); }

QString TChaveAcesso::GetCNPJ() const { return Copy(FChave, 7, 14); }

QString TChaveAcesso::GetModelo() const { return Copy(FChave, 21, 2); }

QString TChaveAcesso::GetSerie() const { return EhCFe() ? Copy(FChave, 23, 9) : Copy(FChave, 23, 3); }

QString TChaveAcesso::GetNumero() const { return EhCFe() ? Copy(FChave, 32, 6) : Copy(FChave, 26, 9); }

bool TChaveAcesso::Validar() const {
    if (!ValidarChaveAcesso(FChave)) throw uAppCore::EValidationError(MsgChaveInvalida.toString());
    return true;
}

void TChaveAcesso::ValidarCNPJ(const QString& CNPJ) const {
    const int Serie = StrToIntDef(Copy(FChave, 23, 3), -1);
    if (Serie >= 890 && Serie <= 899) return;
    if (Trim(CNPJ).isEmpty() || CNPJDaChave(CNPJ) != GetCNPJ())
        throw uAppCore::EValidationError(QStringLiteral("CNPJ da chave de acesso difere do informado"));
}

void TChaveAcesso::ValidarDataEmissao(TDateTime Data) const {
    if (Copy(FChave, 3, 4) != FormatDateTime(QStringLiteral("yymm"), Data))
        throw uAppCore::EValidationError(
            QStringLiteral("Data de emissão informada não corresponde à da chave de acesso"));
}

void TChaveAcesso::ValidarModelo(const QString& Modelo) const {
    if (Trim(Modelo).isEmpty() || Modelo != GetModelo())
        throw uAppCore::EValidationError(
            QStringLiteral("Modelo da NF-e informado está diferente do constante na chave de acesso"));
}

void TChaveAcesso::ValidarNumero(const QString& Numero) const {
    if (Trim(Numero).isEmpty() || Numero != GetNumero())
        throw uAppCore::EValidationError(
            QStringLiteral("Número da NF-e informado está diferente do constante na chave de acesso"));
}

void TChaveAcesso::ValidarSerie(const QString& Serie) const {
    if (Trim(Serie).isEmpty() || Serie != GetSerie())
        throw uAppCore::EValidationError(
            QStringLiteral("Série da NF-e informada está diferente da constante na chave de acesso"));
}

bool TChaveAcesso::EhCFe() const { return GetModelo() == u"59"; }

// ---- State codes, text and layout versions -----------------------------------------

QString FiltrarCaracteres(const QString& S, QStringView Caracteres, bool Remover) {
    return TString::FilterChars(S, Caracteres, !Remover);
}

QString ObterCodigoUF(const QString& Sigla) {
    static const struct {
        const char16_t* Sigla;
        const char16_t* Codigo;
    } Codigos[] = {
        {u"AC", u"12"}, {u"AL", u"27"}, {u"AP", u"16"}, {u"AM", u"13"}, {u"BA", u"29"}, {u"CE", u"23"}, {u"DF", u"53"},
        {u"ES", u"32"}, {u"GO", u"52"}, {u"MA", u"21"}, {u"MT", u"51"}, {u"MS", u"50"}, {u"MG", u"31"}, {u"PA", u"15"},
        {u"PB", u"25"}, {u"PR", u"41"}, {u"PE", u"26"}, {u"PI", u"22"}, {u"RJ", u"33"}, {u"RN", u"24"}, {u"RS", u"43"},
        {u"RO", u"11"}, {u"RR", u"14"}, {u"SC", u"42"}, {u"SP", u"35"}, {u"SE", u"28"}, {u"TO", u"17"}, {u"VC", u"91"},
        {u"VN", u"91"}, {u"VR", u"43"}, {u"AN", u"91"}, {u"CN", u"91"},
    };
    for (const auto& C : Codigos)
        if (Sigla == QStringView(C.Sigla)) return QString::fromUtf16(C.Codigo);
    return {};
}

QString TextoParaHex(const QString& Texto) {
    QString Resultado;
    for (QChar C : Texto) Resultado += QString::number(C.unicode(), 16);
    return Resultado;
}

QString LimparTextoXml(const QString& Texto, bool RemoverEspacosDuplos) {
    return uNFe_Util_impl::Limpar(Texto, RemoverEspacosDuplos, true);
}

QString LimparTextoParaXml(const QString& Texto, bool RemoverEspacosDuplos) {
    return uNFe_Util_impl::Limpar(Texto, RemoverEspacosDuplos, false);
}

// ---- Dates and time zone ----------------------------------------------------------

TDateTime ConverterDataHoraXml(const QString& Texto) {
    const auto Parte = [&](int Inicio, int Tamanho) { return Word(StrToInt(Copy(Texto, Inicio, Tamanho))); };
    return EncodeDate(Parte(1, 4), Parte(6, 2), Parte(9, 2)) +
           EncodeTime(Parte(12, 2), Parte(15, 2), Parte(18, 2), 0).Value();
}

QVariant XmlDataParaVariant(const QVariant& Valor) {
    if (VarIsNull(Valor)) return Null();
    return QVariant::fromValue(LerDataHoraXml(VarToStr(Valor), false, "'%s' is not a valid date"));
}

QVariant XmlDataHoraParaVariant(const QVariant& Valor) {
    if (VarIsNull(Valor)) return Null();
    const QString Texto = Copy(VarToStr(Valor).replace(u'T', u' '), 1, 19);
    return QVariant::fromValue(LerDataHoraXml(Texto, true, "'%s' is not a valid date and time"));
}

void DefinirFusoHorario(const QByteArray& IanaId) { DefinirFusoHorarioDFe(IanaId); }

int DiferencaFusoMinutos() { return FusoMinutosDoSistema(Now()); }

QString FusoHorarioTexto() { return TextoFuso(DiferencaFusoMinutos()); }

QString DataHoraAtualComFuso() { return FormatarDataHoraComFuso(Now()); }

QString FormatarDataHoraComFuso(TDateTime DataHora) {
    return FormatDateTime(QStringLiteral("yyyy-mm-dd'T'hh:nn:ss"), DataHora) +
           TextoFuso(FusoMinutosDoSistema(DataHora));
}

// ---- XML and NFC-e QR codes ------------------------------------------------------

std::unique_ptr<TKitXmlDocument> CarregarXml(const QString& Xml) {
    auto Documento = std::make_unique<TKitXmlDocument>();
    bool Lido = false;
    xmlResetLastError();
    try {
        // The text is already decoded, so a declaration naming another encoding is overridden.
        Lido = Documento->LoadXml(Xml.toUtf8(), "UTF-8");
    } catch (const EKitException& E) {
        throw EXMLDocError(E.Message());
    }
    if (!Lido) {
        const xmlError* Erro = xmlGetLastError();
        throw EXMLDocError(Format(
            QStringLiteral("Documento XML inválido na linha %d, coluna %d: %s"),
            {Erro ? Erro->line : 0, Erro ? Erro->int2 : 0,
             Erro && Erro->message ? QString::fromUtf8(Erro->message).trimmed() : QStringLiteral("texto vazio")}));
    }
    return Documento;
}

QString GerarQRCodeNFCeV1(const QString& Xml, int IdToken, const QString& UrlConsulta, const QString& CSC) {
    TSeparadorPonto Ponto;
    const auto Documento = CarregarXml(Xml);
    const TKitXmlElement Raiz = Documento->Root();
    const TKitXmlElement NFe =
        Raiz.LocalName() == u"enviNFe" ? FilhoObrigatorio(Raiz, NsNFe, QStringLiteral("NFe")) : Raiz;
    const TKitXmlElement InfNFe = FilhoObrigatorio(NFe, NsNFe, QStringLiteral("infNFe"));
    const TKitXmlElement Ide = FilhoObrigatorio(InfNFe, NsNFe, QStringLiteral("ide"));
    const TKitXmlElement Dest = Filho(InfNFe, NsNFe, QStringLiteral("dest"));
    const TKitXmlElement ICMSTot =
        FilhoObrigatorio(FilhoObrigatorio(InfNFe, NsNFe, QStringLiteral("total")), NsNFe, QStringLiteral("ICMSTot"));

    const QString chNFe = Copy(InfNFe.Attribute(QStringLiteral("Id")), 4, 44);
    const QString DocDest = Dest.IsNull() ? QString()
                                          : TextoOpcional(Dest, QStringLiteral("CNPJ")) +
                                                TextoOpcional(Dest, QStringLiteral("CPF")) +
                                                TextoOpcional(Dest, QStringLiteral("idEstrangeiro"));
    const QString dhEmi = TextoParaHex(TextoDe(Ide, QStringLiteral("dhEmi")));
    const QString vNF = Valor2Casas(TextoDe(ICMSTot, QStringLiteral("vNF")));
    const QString vICMS = Valor2Casas(TextoDe(ICMSTot, QStringLiteral("vICMS")));
    const QString digVal = TextoParaHex(DigestValue(FilhoObrigatorio(NFe, NsXmlDSig, QStringLiteral("Signature"))));
    const QString cIdToken = Format(QStringLiteral("%.6d"), {IdToken});
    ConferirUrlConsulta(UrlConsulta);

    QString tpAmb = TextoDe(Ide, QStringLiteral("tpAmb"));
    if (!DocDest.isEmpty()) tpAmb += QStringLiteral("&cDest=") + DocDest;
    const QString SemCSC =
        Format(QStringLiteral("chNFe=%s&nVersao=%s&tpAmb=%s&dhEmi=%s&vNF=%s&vICMS=%s&digVal=%s&cIdToken=%s"),
               {chNFe, QStringLiteral("100"), tpAmb, dhEmi, vNF, vICMS, digVal, cIdToken});
    const QString cHashQRCode = Sha1Hex(SemCSC + CSC);
    const QString Url = Format(
        QStringLiteral("%s?chNFe=%s&nVersao=%s&tpAmb=%s&dhEmi=%s&vNF=%s&vICMS=%s&digVal=%s&cIdToken=%s&cHashQRCode=%s"),
        {UrlConsulta, chNFe, QStringLiteral("100"), tpAmb, dhEmi, vNF, vICMS, digVal, cIdToken, cHashQRCode});
    LogarQRCode(SemCSC, Url);

    return ComSupl(Xml, QStringLiteral("<infNFeSupl><qrCode><![CDATA[") + Url +
                            QStringLiteral("]]></qrCode><urlChave>") + UrlConsulta +
                            QStringLiteral("</urlChave></infNFeSupl>"));
}

QString GerarQRCodeNFCeV2(const QString& Xml, int IdToken, const QString& UrlConsulta, const QString& UrlChave,
                          const QString& CSC, bool Online) {
    TSeparadorPonto Ponto;
    const auto Documento = CarregarXml(Xml);
    const TKitXmlElement Raiz = Documento->Root();
    const TKitXmlElement InfNFe = FilhoObrigatorio(Raiz, NsNFe, QStringLiteral("infNFe"));
    const TKitXmlElement Ide = FilhoObrigatorio(InfNFe, NsNFe, QStringLiteral("ide"));
    const TKitXmlElement ICMSTot =
        FilhoObrigatorio(FilhoObrigatorio(InfNFe, NsNFe, QStringLiteral("total")), NsNFe, QStringLiteral("ICMSTot"));

    const QString chNFe = Copy(InfNFe.Attribute(QStringLiteral("Id")), 4, 44);
    const QString Versao = QStringLiteral("2");
    const QString tpAmb = TextoDe(Ide, QStringLiteral("tpAmb"));
    const QString Dia =
        Format(QStringLiteral("%.2d"), {int(DayOf(ConverterDataHoraXml(TextoDe(Ide, QStringLiteral("dhEmi")))))});
    const QString vNF = Valor2Casas(TextoDe(ICMSTot, QStringLiteral("vNF")));
    const TKitXmlElement Assinatura = Filho(Raiz, NsXmlDSig, QStringLiteral("Signature"));
    if (Assinatura.IsNull())
        throw uAppCore::EValidationError(
            QStringLiteral("Não é possível gerar a URL do QR-Code. Xml não assinado digitalmente"));
    const QString digVal = TextoParaHex(DigestValue(Assinatura));
    const QString cIdToken = IntToStr(IdToken);
    ConferirUrlConsulta(UrlConsulta);

    const QString SemCSC =
        Online ? Format(QStringLiteral("%s|%s|%s|%s"), {chNFe, Versao, tpAmb, cIdToken})
               : Format(QStringLiteral("%s|%s|%s|%s|%s|%s|%s"), {chNFe, Versao, tpAmb, Dia, vNF, digVal, cIdToken});
    const QString Hash = Sha1Hex(SemCSC + CSC);
    const QString Url = Format(QStringLiteral("%s?p=%s|%s"), {UrlConsulta, SemCSC, Hash});
    LogarQRCode(SemCSC, Url);

    QString Resultado = Xml;
    const QString InicioSupl = QStringLiteral("<infNFeSupl>");
    const QString FimSupl = QStringLiteral("</infNFeSupl>");
    const qsizetype Inicio = Resultado.indexOf(InicioSupl);
    const qsizetype Fim = Inicio >= 0 ? Resultado.indexOf(FimSupl, Inicio) : -1;
    if (Fim >= 0) Resultado.remove(Inicio, Fim + FimSupl.size() - Inicio);
    return ComSupl(Resultado, QStringLiteral("<infNFeSupl><qrCode>") + Url + QStringLiteral("</qrCode><urlChave>") +
                                  UrlChave + QStringLiteral("</urlChave></infNFeSupl>"));
}
