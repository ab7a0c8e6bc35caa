#include "KitNFe.h"

#include "KitDFeUtil.h"

#include <SysUtils.h>

#include <QCryptographicHash>

namespace KitNFe_impl {

QString VersaoComPonto(double Versao) { return QString::number(Versao, 'f', 2); }

// Two places, halves away from zero, from the fixed-point units (a double
// would turn 1,2350 into 1.23).
QString ValorComPonto(Currency Valor) {
    const qint64 unidades = Valor.Units();
    const qint64 centavos = (unidades + (unidades < 0 ? -50 : 50)) / 100;
    const qint64 absoluto = centavos < 0 ? -centavos : centavos;
    return (centavos < 0 ? QStringLiteral("-") : QString()) + QString::number(absoluto / 100) + u'.' +
           QStringLiteral("%1").arg(absoluto % 100, 2, 10, QLatin1Char('0'));
}

// Two upper-case hex digits per byte of the text.
QString Hexadecimal(const QString& Texto) { return QString::fromLatin1(Texto.toUtf8().toHex().toUpper()); }

QString Sha1Hex(const QString& Texto) {
    return QString::fromLatin1(QCryptographicHash::hash(Texto.toUtf8(), QCryptographicHash::Sha1).toHex().toUpper());
}

// São Paulo, Paraná and Mato Grosso do Sul read the hex texts in lower case.
bool HexMinusculo(int cUF) { return cUF == 35 || cUF == 41 || cUF == 50; }

QString SoAlfanumericos(const QString& Texto) {
    QString r;
    for (QChar c : Texto)
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) r += c.toUpper();
    return r;
}

QString ChaveDoId(const QString& Id) {
    QString id = Id.trimmed();
    if (id.startsWith(u"NFe", Qt::CaseInsensitive)) id = id.mid(3);
    return SoAlfanumericos(id);
}

QString IdentificacaoDestinatario(const TNFe& NFe) {
    const QString estrangeiro = NFe.dest.idEstrangeiro.trimmed();
    return !estrangeiro.isEmpty() ? estrangeiro : SoAlfanumericos(NFe.dest.CNPJCPF).trimmed();
}

bool ContingenciaOffLine(const QString& Chave) { return TipoEmissaoDaChave(Chave) == 9; }

}  // namespace KitNFe_impl

TKitNFe::TKitNFe() = default;

TKitNFe::~TKitNFe() = default;

TConfiguracoesNFe& TKitNFe::Configuracoes() const { return static_cast<TConfiguracoesNFe&>(TKitDFe::Configuracoes()); }

std::unique_ptr<TConfiguracoes> TKitNFe::CriarConfiguracoes() { return std::make_unique<TConfiguracoesNFe>(this); }

QString TKitNFe::NomeSchemaServico(const QString& Servico) const {
    bool ok = false;
    const TServicoNFe servico = StrToServico(ok, Servico);
    if (!ok) return QString();
    const TSchemaNFe schema = ServicoToSchema(servico);
    return schema == schErro ? QString() : SchemaNFeToStr(schema);
}

QString TKitNFe::NomeModeloDFe() const { return ModeloDFToNome(Configuracoes().Geral().ModeloDF()); }

QString TKitNFe::NameSpaceURI() const { return NamespaceNFe.toString(); }

void TKitNFe::EnviarEmail(const QString& Para, const QString& Assunto, const QString& Mensagem, const QStringList& CC,
                          const QStringList& Anexos, const QByteArray* StreamDocumento, const QString& NomeArquivo,
                          const QStringList& ReplyTo, const QStringList& CCO) {
    SetStatus(9);
    try {
        TKitDFe::EnviarEmail(Para, Assunto, Mensagem, CC, Anexos, StreamDocumento, NomeArquivo, ReplyTo, CCO);
    } catch (...) {
        SetStatus(0);
        throw;
    }
    SetStatus(0);
}

void TKitNFe::SetStatus(quint8 Value) {
    FStatus = Value;
    if (OnStatusChange) OnStatusChange(*this);
}

QString TKitNFe::ArquivoSchemaEvento(TSchemaNFe Schema, double Versao) const {
    if (Versao == 0) return QString();
    QString nome = SchemaEventoToStr(Schema);
    if (Schema == schEnvEPEC) nome += NomeModeloDFe();
    return IncludeTrailingPathDelimiter(Configuracoes().Arquivos().PathSchemas()) + nome + SeparadorVersao() +
           KitNFe_impl::VersaoComPonto(Versao) + QStringLiteral(".xsd");
}

QString TKitNFe::VersaoServico(TServicoNFe Servico) {
    const TConfiguracoesNFe& conf = Configuracoes();
    const double versao =
        LerVersaoDeParams(NomeModeloDFe(), conf.WebServices().UF(), conf.WebServices().Ambiente() == taHomologacao,
                          ServicoToStr(Servico), VersaoDFToNumero(conf.Geral().VersaoDF()));
    return KitNFe_impl::VersaoComPonto(versao);
}

void TKitNFe::ObterServico(TServicoNFe Servico, double& Versao, QString& URL, QString& ServicoWS, QString& SoapAction) {
    const TConfiguracoesNFe& conf = Configuracoes();
    QString secao;
    switch (conf.Geral().FormaEmissao()) {
        case teSVCAN:
            secao = QStringLiteral("SVC-AN");
            break;
        case teSVCRS:
            secao = QStringLiteral("SVC-RS");
            break;
        default:
            secao = conf.WebServices().UF();
    }
    Versao = VersaoDFToNumero(conf.Geral().VersaoDF());
    LerServicoDeParams(NomeModeloDFe(), secao, conf.WebServices().Ambiente() == taHomologacao, ServicoToStr(Servico),
                       Versao, URL, ServicoWS, SoapAction);
}

bool TKitNFe::UsaServicoAutorizacao(TdfeVersaoDF Versao, TdfeModeloDF Modelo, int cUF) {
    if (Modelo == moNFCe && Versao == ve310) return cUF != 13;
    return Versao >= ve310;
}

bool TKitNFe::CStatConfirmado(int cStat) { return cStat == 100 || cStat == 150; }

bool TKitNFe::CStatProcessado(int cStat) { return cStat == 100 || cStat == 150; }

bool TKitNFe::CStatCancelado(int cStat) { return cStat == 101 || cStat == 135 || cStat == 151 || cStat == 155; }

int TKitNFe::VersaoQRCodeEfetiva(double VersaoLayout) const {
    if (VersaoLayout < 4.00) return 0;
    const int versao = int(VersaoQrCodeToNumero(Configuracoes().Geral().VersaoQRCode()));
    return versao == 0 ? 1 : versao;
}

QString TKitNFe::ObterUrlConsultaNFCe(int cUF, TKitTipoAmbiente tpAmb, double Versao) {
    return LerURLDeParams(QStringLiteral("NFCe"), cUFToSigla(cUF), tpAmb == taHomologacao,
                          QStringLiteral("URL-ConsultaNFCe"), VersaoQRCodeEfetiva(Versao));
}

QString TKitNFe::MontarQRCode(const TNFe& NFe) {
    const int versao = VersaoQRCodeEfetiva(NFe.infNFe.versao);
    const int builder = versao == 2 || versao == 3 ? versao : 1;
    if (builder != 3) CSCObrigatorio();  // refused before anything is looked up
    const QString url = LerURLDeParams(QStringLiteral("NFCe"), cUFToSigla(NFe.ide.cUF), NFe.ide.tpAmb == taHomologacao,
                                       QStringLiteral("URL-QRCode"), builder);
    switch (builder) {
        case 2:
            return MontarQRCodeV2(NFe, url);
        case 3:
            return MontarQRCodeV3(NFe, url);
        default:
            return MontarQRCodeV1(NFe, url);
    }
}

// The old component hashed a CSC made up from the key and the CSC id when none
// was configured; SEFAZ refuses such a code, so the note is refused here.
QString TKitNFe::CSCObrigatorio() const {
    const QString csc = Configuracoes().Geral().CSC();
    if (csc.isEmpty())
        throw EKitNFeException(
            QStringLiteral("CSC não informado: configure o CSC e o Id do CSC da NFC-e para gerar o QR-Code."));
    return csc;
}

QString TKitNFe::MontarQRCodeV1(const TNFe& NFe, const QString& URL) {
    namespace impl = KitNFe_impl;
    const QString csc = CSCObrigatorio();
    const bool minusculo = impl::HexMinusculo(NFe.ide.cUF);
    const auto hex = [minusculo](const QString& Texto) {
        const QString h = impl::Hexadecimal(Texto);
        return minusculo ? h.toLower() : h;
    };
    TNFeXmlWriter escritor(const_cast<TNFe&>(NFe));  // only for the offset of the issuer's state
    escritor.TimeZoneConf.ModoDeteccao = tzPCN;
    QString texto = QStringLiteral("chNFe=") + impl::ChaveDoId(NFe.infNFe.Id) + QStringLiteral("&nVersao=100&tpAmb=") +
                    tpAmbToStr(NFe.ide.tpAmb);
    const QString dest = impl::IdentificacaoDestinatario(NFe);
    if (!dest.isEmpty()) texto += QStringLiteral("&cDest=") + dest;
    texto += QStringLiteral("&dhEmi=") + hex(escritor.DataHoraComFuso(NFe.ide.dhEmi)) + QStringLiteral("&vNF=") +
             impl::ValorComPonto(NFe.total.ICMSTot.vNF) + QStringLiteral("&vICMS=") +
             impl::ValorComPonto(NFe.total.ICMSTot.vICMS) + QStringLiteral("&digVal=") +
             hex(NFe.Signature.DigestValue) + QStringLiteral("&cIdToken=");
    const QString idCSC =
        QStringLiteral("%1").arg(StrToIntDef(Configuracoes().Geral().IdCSC(), 0), 6, 10, QLatin1Char('0'));
    return URL + (URL.contains(u'?') ? u'&' : u'?') + texto + idCSC + QStringLiteral("&cHashQRCode=") +
           impl::Sha1Hex(texto + idCSC + csc);
}

QString TKitNFe::MontarQRCodeV2(const TNFe& NFe, const QString& URL) {
    namespace impl = KitNFe_impl;
    const QString csc = CSCObrigatorio();
    const QString chave = impl::ChaveDoId(NFe.infNFe.Id);
    QString texto = chave + QStringLiteral("|2|") + tpAmbToStr(NFe.ide.tpAmb) + u'|';
    if (impl::ContingenciaOffLine(chave)) {
        QString digest = impl::Hexadecimal(NFe.Signature.DigestValue);
        if (impl::HexMinusculo(NFe.ide.cUF)) digest = digest.toLower();
        texto += FormatDateTime(QStringLiteral("dd"), NFe.ide.dhEmi) + u'|' +
                 impl::ValorComPonto(NFe.total.ICMSTot.vNF) + u'|' + digest + u'|';
    }
    const QString idCSC = QString::number(StrToIntDef(Configuracoes().Geral().IdCSC(), 0));
    return URL + (URL.contains(u"?p=") ? QString() : QStringLiteral("?p=")) + texto + idCSC + u'|' +
           impl::Sha1Hex(texto + idCSC + csc);
}

QString TKitNFe::MontarQRCodeV3(const TNFe& NFe, const QString& URL) {
    namespace impl = KitNFe_impl;
    const QString chave = impl::ChaveDoId(NFe.infNFe.Id);
    QString texto = chave + QStringLiteral("|3|") + tpAmbToStr(NFe.ide.tpAmb);
    if (impl::ContingenciaOffLine(chave)) {
        const QString dest = impl::IdentificacaoDestinatario(NFe);
        QString tipo;
        if (!NFe.dest.idEstrangeiro.trimmed().isEmpty())
            tipo = QStringLiteral("3");
        else if (dest.size() == 14)
            tipo = QStringLiteral("1");
        else if (dest.size() == 11)
            tipo = QStringLiteral("2");
        texto += u'|' + FormatDateTime(QStringLiteral("dd"), NFe.ide.dhEmi) + u'|' +
                 impl::ValorComPonto(NFe.total.ICMSTot.vNF) + u'|' + tipo + u'|' + dest;
        if (!AssinarComCertificado)
            throw EKitDFeExceptionNoPrivateKey(QStringLiteral(
                "Certificado digital não carregado: impossível assinar o QR-Code da NFC-e em contingência."));
        texto += u'|' + QString::fromLatin1(AssinarComCertificado(texto.toUtf8()).toBase64());
    }
    return URL + (URL.contains(u"?p=") ? QString() : QStringLiteral("?p=")) + texto;
}
