#include "KitDFeConfiguracoes.h"

#include "KitDFe.h"
#include "KitDFeException.h"
#include "KitDFeUtil.h"
#include "KitXmlWriter.h"
#include "dfeConversao.h"

#include <Cp1252.h>
#include <EncdDecd.h>
#include <IniFiles.h>
#include <SysUtils.h>
#include <uAppCoreValidadores.h>
#include <ztFunc.h>

namespace KitDFeConfiguracoes_impl {

const QString SecaoDFe = QStringLiteral("DFe");
const QString SecaoProxy = QStringLiteral("Proxy");

// The repeating-key XOR the old program scrambled passwords with.
QByteArray XorChave(const QByteArray& Dados, const QByteArray& Chave) {
    if (Chave.isEmpty()) return Dados;
    QByteArray r = Dados;
    for (qsizetype i = 0; i < r.size(); ++i) r[i] = char(r[i] ^ Chave[i % Chave.size()]);
    return r;
}

// An old INI's password: Base64 of the text scrambled with Chave.
QString SenhaDoIni(const QString& Base64, const QString& Chave) {
    return Cp1252::Decode(XorChave(DecodeBase64(Base64.toLatin1()), Cp1252::Encode(Chave)));
}

bool SoAlfanumericos(QString& Texto) {
    QString r;
    for (QChar c : Texto)
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) r += c.toUpper();
    Texto = r;
    return !r.isEmpty();
}

// One folder level from data: no separators, no way up. Trimmed before the
// check, or " .." would pass it and become "..".
QString NivelSeguro(QString Nivel) {
    Nivel = Nivel.replace(u'/', u'_').replace(u'\\', u'_').trimmed();
    return Nivel == u".." || Nivel == u"." ? QString() : Nivel;
}

struct TCombinacaoSSL {
    TSSLLib Lib;
    TSSLCryptLib Crypt;
    TSSLHttpLib Http;
    TSSLXmlSignLib XmlSign;
};

constexpr TCombinacaoSSL CombinacoesSSL[] = {
    {libNone, cryNone, httpNone, xsNone},
    {libOpenSSL, cryOpenSSL, httpOpenSSL, xsLibXml2},
    {libCapicom, cryCapicom, httpWinINet, xsMsXmlCapicom},
    {libCapicomDelphiSoap, cryCapicom, httpIndy, xsMsXmlCapicom},
    {libWinCrypt, cryWinCrypt, httpWinHttp, xsLibXml2},
};

}  // namespace KitDFeConfiguracoes_impl

QString OrdenacaoPathNome(TTagOrdenacaoPath Item) {
    switch (Item) {
        case opNenhum:
            return QStringLiteral("(nenhum)");
        case opCNPJ:
            return QStringLiteral("CNPJ");
        case opModelo:
            return QStringLiteral("Modelo");
        case opData:
            return QStringLiteral("Data");
        case opLiteral:
            return QStringLiteral("Literal");
        case opIE:
            return QStringLiteral("IE");
    }
    return QString();
}

// ---- TGeralConf -------------------------------------------------------------------

TGeralConf::TGeralConf(TConfiguracoes* AOwner) : FOwner(AOwner) {}

void TGeralConf::Assign(const TGeralConf& Source) {
    SetSSLLib(Source.SSLLib());
    SetSSLCryptLib(Source.SSLCryptLib());
    SetSSLHttpLib(Source.SSLHttpLib());
    SetSSLXmlSignLib(Source.SSLXmlSignLib());
    FFormaEmissao = Source.FFormaEmissao;
    FSalvar = Source.FSalvar;
    FExibirErroSchema = Source.FExibirErroSchema;
    FFormatoAlerta = Source.FFormatoAlerta;
    FRetirarAcentos = Source.FRetirarAcentos;
    FRetirarEspacos = Source.FRetirarEspacos;
    FIdentarXML = Source.FIdentarXML;
    FValidarDigest = Source.FValidarDigest;
}

void TGeralConf::GravarIni(TMemIniFile& AIni) const {
    using namespace KitDFeConfiguracoes_impl;
    AIni.WriteInteger(SecaoDFe, QStringLiteral("SSLCryptLib"), FSSLCryptLib);
    AIni.WriteInteger(SecaoDFe, QStringLiteral("SSLHttpLib"), FSSLHttpLib);
    AIni.WriteInteger(SecaoDFe, QStringLiteral("SSLXmlSignLib"), FSSLXmlSignLib);
    const QString s = FOwner ? FOwner->SessaoIni() : QString();
    if (s.isEmpty()) return;
    AIni.WriteInteger(s, QStringLiteral("FormaEmissao"), FFormaEmissao);
    AIni.WriteBool(s, QStringLiteral("SalvarGer"), FSalvar);
    AIni.WriteBool(s, QStringLiteral("ExibirErroSchema"), FExibirErroSchema);
    AIni.WriteString(s, QStringLiteral("FormatoAlerta"), FFormatoAlerta);
    AIni.WriteBool(s, QStringLiteral("RetirarAcentos"), FRetirarAcentos);
    AIni.WriteBool(s, QStringLiteral("RetirarEspacos"), FRetirarEspacos);
    AIni.WriteBool(s, QStringLiteral("IdentarXML"), FIdentarXML);
    AIni.WriteBool(s, QStringLiteral("ValidarDigest"), FValidarDigest);
}

void TGeralConf::LerIni(const TMemIniFile& AIni) {
    using namespace KitDFeConfiguracoes_impl;
    SetSSLCryptLib(TSSLCryptLib(AIni.ReadInteger(SecaoDFe, QStringLiteral("SSLCryptLib"), FSSLCryptLib)));
    SetSSLHttpLib(TSSLHttpLib(AIni.ReadInteger(SecaoDFe, QStringLiteral("SSLHttpLib"), FSSLHttpLib)));
    SetSSLXmlSignLib(TSSLXmlSignLib(AIni.ReadInteger(SecaoDFe, QStringLiteral("SSLXmlSignLib"), FSSLXmlSignLib)));
    const QString s = FOwner ? FOwner->SessaoIni() : QString();
    if (s.isEmpty()) return;
    FFormaEmissao = TKitTipoEmissao(AIni.ReadInteger(s, QStringLiteral("FormaEmissao"), FFormaEmissao));
    FSalvar = AIni.ReadBool(s, QStringLiteral("SalvarGer"), FSalvar);
    FExibirErroSchema = AIni.ReadBool(s, QStringLiteral("ExibirErroSchema"), FExibirErroSchema);
    FFormatoAlerta = AIni.ReadString(s, QStringLiteral("FormatoAlerta"), FFormatoAlerta);
    FRetirarAcentos = AIni.ReadBool(s, QStringLiteral("RetirarAcentos"), FRetirarAcentos);
    FRetirarEspacos = AIni.ReadBool(s, QStringLiteral("RetirarEspacos"), FRetirarEspacos);
    FIdentarXML = AIni.ReadBool(s, QStringLiteral("IdentarXML"), FIdentarXML);
    FValidarDigest = AIni.ReadBool(s, QStringLiteral("ValidarDigest"), FValidarDigest);
}

void TGeralConf::SetSSLLib(TSSLLib Value) {
    for (const auto& c : KitDFeConfiguracoes_impl::CombinacoesSSL) {
        if (c.Lib != Value) continue;
        FSSLCryptLib = c.Crypt;
        FSSLHttpLib = c.Http;
        FSSLXmlSignLib = c.XmlSign;
    }
    FSSLLib = Value;
    if (TDFeSSL* ssl = FOwner ? FOwner->SSL() : nullptr) {
        ssl->SSLCryptLib = FSSLCryptLib;
        ssl->SSLHttpLib = FSSLHttpLib;
        ssl->SSLXmlSignLib = FSSLXmlSignLib;
    }
}

void TGeralConf::SetSSLCryptLib(TSSLCryptLib Value) {
    FSSLCryptLib = Value;
    if (TDFeSSL* ssl = FOwner ? FOwner->SSL() : nullptr) ssl->SSLCryptLib = Value;
    AjustarSSLLib();
}

void TGeralConf::SetSSLHttpLib(TSSLHttpLib Value) {
    FSSLHttpLib = Value;
    if (TDFeSSL* ssl = FOwner ? FOwner->SSL() : nullptr) ssl->SSLHttpLib = Value;
    AjustarSSLLib();
}

void TGeralConf::SetSSLXmlSignLib(TSSLXmlSignLib Value) {
    FSSLXmlSignLib = Value;
    if (TDFeSSL* ssl = FOwner ? FOwner->SSL() : nullptr) ssl->SSLXmlSignLib = Value;
    AjustarSSLLib();
}

void TGeralConf::AjustarSSLLib() {
    FSSLLib = libCustom;
    for (const auto& c : KitDFeConfiguracoes_impl::CombinacoesSSL)
        if (c.Crypt == FSSLCryptLib && c.Http == FSSLHttpLib && c.XmlSign == FSSLXmlSignLib) FSSLLib = c.Lib;
}

int TGeralConf::FormaEmissaoCodigo() const { return tpEmisToStr(FFormaEmissao).toInt(); }

QString TGeralConf::FormatoAlerta() const {
    static const char16_t* const marcas[] = {u"%TAGNIVEL%", u"%TAG%", u"%ID%", u"%MSG%", u"%DESCRICAO%"};
    for (const char16_t* m : marcas)
        if (FFormatoAlerta.contains(QStringView(m))) return FFormatoAlerta;
    return FormatoAlertaPadrao.toString();
}

// ---- TWebServicesConf -------------------------------------------------------------------

TWebServicesConf::TWebServicesConf(TConfiguracoes* AOwner) : FOwner(AOwner) {}

void TWebServicesConf::Assign(const TWebServicesConf& Source) {
    FVisualizar = Source.FVisualizar;
    SetUF(Source.FUF);
    FAmbiente = Source.FAmbiente;
    SetProxyHost(Source.FProxyHost);
    SetProxyPort(Source.FProxyPort);
    SetProxyUser(Source.FProxyUser);
    SetProxyPass(Source.FProxyPass);
    FAguardarConsultaRet = Source.FAguardarConsultaRet;
    SetTentativas(Source.FTentativas);
    SetIntervaloTentativas(Source.FIntervaloTentativas);
    FAjustaAguardaConsultaRet = Source.FAjustaAguardaConsultaRet;
    FSalvar = Source.FSalvar;
    FParams.Assign(Source.FParams);
    SetTimeOut(Source.FTimeOut);
    SetTimeOutPorThread(Source.FTimeOutPorThread);
    FQuebradeLinha = Source.FQuebradeLinha;
    FTimeZoneConf = Source.FTimeZoneConf;
    SetSSLType(Source.FSSLType);
    FNomeRecursoServicos = Source.FNomeRecursoServicos;
}

// The proxy password is not written: it comes from the settings at run time.
void TWebServicesConf::GravarIni(TMemIniFile& AIni) const {
    using namespace KitDFeConfiguracoes_impl;
    AIni.WriteString(SecaoDFe, QStringLiteral("UF"), FUF);
    AIni.WriteInteger(SecaoDFe, QStringLiteral("TimeZone.Modo"), FTimeZoneConf.ModoDeteccao);
    AIni.WriteString(SecaoDFe, QStringLiteral("TimeZone.Str"), FTimeZoneConf.TimeZoneStr);
    AIni.WriteString(SecaoProxy, QStringLiteral("Servidor"), FProxyHost);
    AIni.WriteString(SecaoProxy, QStringLiteral("Porta"), FProxyPort);
    AIni.WriteString(SecaoProxy, QStringLiteral("Usuario"), FProxyUser);
    const QString s = FOwner ? FOwner->SessaoIni() : QString();
    if (s.isEmpty()) return;
    AIni.WriteInteger(s, QStringLiteral("Ambiente"), FAmbiente);
    AIni.WriteBool(s, QStringLiteral("SalvarWS"), FSalvar);
    AIni.WriteInteger(s, QStringLiteral("Timeout"), FTimeOut);
    AIni.WriteBool(s, QStringLiteral("TimeoutPorThread"), FTimeOutPorThread);
    AIni.WriteBool(s, QStringLiteral("Visualizar"), FVisualizar);
    AIni.WriteBool(s, QStringLiteral("AjustaAguardaConsultaRet"), FAjustaAguardaConsultaRet);
    AIni.WriteInteger(s, QStringLiteral("AguardarConsultaRet"), int(FAguardarConsultaRet));
    AIni.WriteInteger(s, QStringLiteral("IntervaloTentativas"), int(FIntervaloTentativas));
    AIni.WriteInteger(s, QStringLiteral("Tentativas"), FTentativas);
    AIni.WriteInteger(s, QStringLiteral("SSLType"), FSSLType);
    AIni.WriteString(s, QStringLiteral("QuebradeLinha"), FQuebradeLinha);
}

void TWebServicesConf::LerIni(const TMemIniFile& AIni) {
    using namespace KitDFeConfiguracoes_impl;
    SetUF(AIni.ReadString(SecaoDFe, QStringLiteral("UF"), FUF));
    FTimeZoneConf.ModoDeteccao =
        TTimeZoneModoDeteccao(AIni.ReadInteger(SecaoDFe, QStringLiteral("TimeZone.Modo"), FTimeZoneConf.ModoDeteccao));
    FTimeZoneConf.TimeZoneStr = AIni.ReadString(SecaoDFe, QStringLiteral("TimeZone.Str"), FTimeZoneConf.TimeZoneStr);
    SetProxyHost(AIni.ReadString(SecaoProxy, QStringLiteral("Servidor"), FProxyHost));
    SetProxyPort(AIni.ReadString(SecaoProxy, QStringLiteral("Porta"), FProxyPort));
    SetProxyUser(AIni.ReadString(SecaoProxy, QStringLiteral("Usuario"), FProxyUser));
    if (AIni.ValueExists(SecaoProxy, QStringLiteral("Senha"))) {
        const QString chave = FOwner && !FOwner->ChaveCriptIni().isEmpty() ? FOwner->ChaveCriptIni() : FProxyHost;
        SetProxyPass(SenhaDoIni(AIni.ReadString(SecaoProxy, QStringLiteral("Senha"), QString()), chave));
    }
    const QString s = FOwner ? FOwner->SessaoIni() : QString();
    if (s.isEmpty()) return;
    FAmbiente = TKitTipoAmbiente(AIni.ReadInteger(s, QStringLiteral("Ambiente"), FAmbiente));
    FSalvar = AIni.ReadBool(s, QStringLiteral("SalvarWS"), FSalvar);
    SetTimeOut(AIni.ReadInteger(s, QStringLiteral("Timeout"), FTimeOut));
    SetTimeOutPorThread(AIni.ReadBool(s, QStringLiteral("TimeoutPorThread"), FTimeOutPorThread));
    FVisualizar = AIni.ReadBool(s, QStringLiteral("Visualizar"), FVisualizar);
    FAjustaAguardaConsultaRet = AIni.ReadBool(s, QStringLiteral("AjustaAguardaConsultaRet"), FAjustaAguardaConsultaRet);
    FAguardarConsultaRet =
        Cardinal(AIni.ReadInteger(s, QStringLiteral("AguardarConsultaRet"), int(FAguardarConsultaRet)));
    SetIntervaloTentativas(
        Cardinal(AIni.ReadInteger(s, QStringLiteral("IntervaloTentativas"), int(FIntervaloTentativas))));
    SetTentativas(AIni.ReadInteger(s, QStringLiteral("Tentativas"), FTentativas));
    SetSSLType(TSSLType(AIni.ReadInteger(s, QStringLiteral("SSLType"), FSSLType)));
    FQuebradeLinha = AIni.ReadString(s, QStringLiteral("QuebradeLinha"), FQuebradeLinha);
}

void TWebServicesConf::SetUF(const QString& Value) {
    const int codigo = TUFs::CodigoIBGE(Value);
    if (codigo <= 0 || codigo == 99) return;  // "EX" is not a state
    FUF = Value;
    FUFCodigo = codigo;
}

int TWebServicesConf::AmbienteCodigo() const { return tpAmbToStr(FAmbiente).toInt(); }

void TWebServicesConf::SetProxyHost(const QString& Value) {
    FProxyHost = Value;
    if (TDFeSSL* ssl = FOwner ? FOwner->SSL() : nullptr) ssl->ProxyHost = Value;
}

void TWebServicesConf::SetProxyPort(const QString& Value) {
    FProxyPort = Value;
    if (TDFeSSL* ssl = FOwner ? FOwner->SSL() : nullptr) ssl->ProxyPort = Value;
}

void TWebServicesConf::SetProxyUser(const QString& Value) {
    FProxyUser = Value;
    if (TDFeSSL* ssl = FOwner ? FOwner->SSL() : nullptr) ssl->ProxyUser = Value;
}

void TWebServicesConf::SetProxyPass(const QString& Value) {
    FProxyPass = Value;
    if (TDFeSSL* ssl = FOwner ? FOwner->SSL() : nullptr) ssl->ProxyPass = Value;
}

TStrings& TWebServicesConf::Params() {
    if (FParams.Count() == 0 && FOwner) {
        const QString arquivo = FOwner->Arquivos().IniServicos();
        if (!arquivo.isEmpty() && FileExists(arquivo)) FParams.LoadFromFile(arquivo);
    }
    return FParams;
}

void TWebServicesConf::SetTimeOut(int Value) {
    FTimeOut = Value;
    if (TDFeSSL* ssl = FOwner ? FOwner->SSL() : nullptr) ssl->TimeOut = Value;
}

void TWebServicesConf::SetTimeOutPorThread(bool Value) {
    FTimeOutPorThread = Value;
    if (TDFeSSL* ssl = FOwner ? FOwner->SSL() : nullptr) ssl->TimeOutPorThread = Value;
}

void TWebServicesConf::SetSSLType(TSSLType Value) {
    FSSLType = Value;
    if (TDFeSSL* ssl = FOwner ? FOwner->SSL() : nullptr) ssl->SSLType = Value;
}

// ---- TCertificadosConf ------------------------------------------------------------------

TCertificadosConf::TCertificadosConf(TConfiguracoes* AOwner) : FOwner(AOwner) {}

void TCertificadosConf::Assign(const TCertificadosConf& Source) {
    FURLPFX = Source.FURLPFX;
    FArquivoPFX = Source.FArquivoPFX;
    FDadosPFX = Source.FDadosPFX;
    FNumeroSerie = Source.FNumeroSerie;
    FVerificarValidade = Source.FVerificarValidade;
    SetSenha(Source.Senha());
}

// Neither the password nor the PFX data (the private key) is written: they
// come from the settings at run time.
void TCertificadosConf::GravarIni(TMemIniFile& AIni) const {
    const QString& s = KitDFeConfiguracoes_impl::SecaoDFe;
    AIni.WriteString(s, QStringLiteral("URLPFX"), FURLPFX);
    AIni.WriteString(s, QStringLiteral("ArquivoPFX"), FArquivoPFX);
    AIni.WriteString(s, QStringLiteral("NumeroSerie"), FNumeroSerie);
    AIni.WriteBool(s, QStringLiteral("VerificarValidade"), FVerificarValidade);
}

void TCertificadosConf::LerIni(const TMemIniFile& AIni) {
    const QString& s = KitDFeConfiguracoes_impl::SecaoDFe;
    FURLPFX = AIni.ReadString(s, QStringLiteral("URLPFX"), FURLPFX);
    FArquivoPFX = AIni.ReadString(s, QStringLiteral("ArquivoPFX"), FArquivoPFX);
    if (AIni.ValueExists(s, QStringLiteral("DadosPFX")))
        FDadosPFX = DecodeBase64(AIni.ReadString(s, QStringLiteral("DadosPFX"), QString()).toLatin1());
    if (AIni.ValueExists(s, QStringLiteral("Senha")))
        SetSenha(KitDFeConfiguracoes_impl::SenhaDoIni(AIni.ReadString(s, QStringLiteral("Senha"), QString()),
                                                      FOwner ? FOwner->ChaveCriptIni() : QString()));
    SetNumeroSerie(AIni.ReadString(s, QStringLiteral("NumeroSerie"), FNumeroSerie));
    SetVerificarValidade(AIni.ReadBool(s, QStringLiteral("VerificarValidade"), FVerificarValidade));
}

void TCertificadosConf::SetURLPFX(const QString& Value) {
    FURLPFX = Value;
    Repassar();
}

void TCertificadosConf::SetArquivoPFX(const QString& Value) {
    FArquivoPFX = Value;
    Repassar();
}

void TCertificadosConf::SetDadosPFX(const QByteArray& Value) {
    FDadosPFX = Value;
    Repassar();
}

void TCertificadosConf::SetNumeroSerie(const QString& Value) {
    QString n = Value;
    n.remove(u' ');
    FNumeroSerie = n.toUpper().trimmed();
    Repassar();
}

QString TCertificadosConf::Senha() const {
    return Cp1252::Decode(KitDFeConfiguracoes_impl::XorChave(FSenha, FChaveSenha));
}

void TCertificadosConf::SetSenha(const QString& Value) {
    FChaveSenha = FormatDateTime(QStringLiteral("hhnnsszzz"), Now()).toLatin1();
    FSenha = KitDFeConfiguracoes_impl::XorChave(Cp1252::Encode(Value), FChaveSenha);
    Repassar();
}

void TCertificadosConf::SetVerificarValidade(bool Value) {
    FVerificarValidade = Value;
    Repassar();
}

void TCertificadosConf::Repassar() {
    TDFeSSL* ssl = FOwner ? FOwner->SSL() : nullptr;
    if (!ssl) return;
    ssl->URLPFX = FURLPFX;
    ssl->ArquivoPFX = FArquivoPFX;
    ssl->DadosPFX = FDadosPFX;
    ssl->NumeroSerie = FNumeroSerie;
    ssl->Senha = Senha();
    ssl->VerificarValidade = FVerificarValidade;
}

// ---- TArquivosConf ----------------------------------------------------------------------

TArquivosConf::TArquivosConf(TConfiguracoes* AOwner) : FOwner(AOwner) {}

void TArquivosConf::Assign(const TArquivosConf& Source) {
    FPathSalvar = Source.FPathSalvar;
    FPathSchemas = Source.FPathSchemas;
    FIniServicos = Source.FIniServicos;
    FSalvar = Source.FSalvar;
    FAdicionarLiteral = Source.FAdicionarLiteral;
    FSepararPorCNPJ = Source.FSepararPorCNPJ;
    FSepararPorIE = Source.FSepararPorIE;
    FSepararPorModelo = Source.FSepararPorModelo;
    FOrdenacaoPath = Source.FOrdenacaoPath;
    FSepararPorAno = Source.FSepararPorAno;
    FSepararPorMes = Source.FSepararPorMes;
    FSepararPorDia = Source.FSepararPorDia;
    FDownloadDFe = Source.FDownloadDFe;
}

void TArquivosConf::GravarIni(TMemIniFile& AIni) const {
    const QString s = FOwner ? FOwner->SessaoIni() : QString();
    if (s.isEmpty()) return;
    AIni.WriteString(s, QStringLiteral("PathSalvar"), PathSalvar());
    AIni.WriteString(s, QStringLiteral("PathSchemas"), PathSchemas());
    AIni.WriteString(s, QStringLiteral("IniServicos"), IniServicos());
    AIni.WriteBool(s, QStringLiteral("SalvarArq"), FSalvar);
    AIni.WriteBool(s, QStringLiteral("AdicionarLiteral"), FAdicionarLiteral);
    AIni.WriteBool(s, QStringLiteral("SepararPorCNPJ"), FSepararPorCNPJ);
    AIni.WriteBool(s, QStringLiteral("SepararPorIE"), FSepararPorIE);
    AIni.WriteBool(s, QStringLiteral("SepararPorModelo"), FSepararPorModelo);
    AIni.WriteBool(s, QStringLiteral("SepararPorAno"), FSepararPorAno);
    AIni.WriteBool(s, QStringLiteral("SepararPorMes"), FSepararPorMes);
    AIni.WriteBool(s, QStringLiteral("SepararPorDia"), FSepararPorDia);
    AIni.WriteString(s, QStringLiteral("Download.PathDownload"), FDownloadDFe.PathDownload);
    AIni.WriteBool(s, QStringLiteral("Download.SepararPorNome"), FDownloadDFe.SepararPorNome);
}

void TArquivosConf::LerIni(const TMemIniFile& AIni) {
    const QString s = FOwner ? FOwner->SessaoIni() : QString();
    if (s.isEmpty()) return;
    FPathSalvar = AIni.ReadString(s, QStringLiteral("PathSalvar"), FPathSalvar);
    FPathSchemas = AIni.ReadString(s, QStringLiteral("PathSchemas"), FPathSchemas);
    FIniServicos = AIni.ReadString(s, QStringLiteral("IniServicos"), FIniServicos);
    FSalvar = AIni.ReadBool(s, QStringLiteral("SalvarArq"), FSalvar);
    FAdicionarLiteral = AIni.ReadBool(s, QStringLiteral("AdicionarLiteral"), FAdicionarLiteral);
    FSepararPorCNPJ = AIni.ReadBool(s, QStringLiteral("SepararPorCNPJ"), FSepararPorCNPJ);
    FSepararPorIE = AIni.ReadBool(s, QStringLiteral("SepararPorIE"), FSepararPorIE);
    FSepararPorModelo = AIni.ReadBool(s, QStringLiteral("SepararPorModelo"), FSepararPorModelo);
    FSepararPorAno = AIni.ReadBool(s, QStringLiteral("SepararPorAno"), FSepararPorAno);
    SetSepararPorMes(AIni.ReadBool(s, QStringLiteral("SepararPorMes"), FSepararPorMes));
    SetSepararPorDia(AIni.ReadBool(s, QStringLiteral("SepararPorDia"), FSepararPorDia));
    FDownloadDFe.PathDownload = AIni.ReadString(s, QStringLiteral("Download.PathDownload"), FDownloadDFe.PathDownload);
    FDownloadDFe.SepararPorNome =
        AIni.ReadBool(s, QStringLiteral("Download.SepararPorNome"), FDownloadDFe.SepararPorNome);
}

QString TArquivosConf::PadraoDoPrograma(const QString& Nome) const {
    return FOwner && FOwner->Owner() ? PastaDoPrograma() + Nome : QString();
}

QString TArquivosConf::PathSalvar() const {
    if (FPathSalvar.isEmpty()) {
        const QString padrao = PadraoDoPrograma(QStringLiteral("Docs"));
        const_cast<TArquivosConf*>(this)->FPathSalvar =
            padrao.isEmpty() ? padrao : IncludeTrailingPathDelimiter(padrao);
    }
    return FPathSalvar;
}

QString TArquivosConf::PathSchemas() const {
    if (FPathSchemas.isEmpty()) {
        const QString padrao = PadraoDoPrograma(QStringLiteral("Schemas"));
        const_cast<TArquivosConf*>(this)->FPathSchemas =
            padrao.isEmpty() ? padrao : IncludeTrailingPathDelimiter(padrao);
    }
    return FPathSchemas;
}

QString TArquivosConf::IniServicos() const {
    if (FIniServicos.isEmpty() && FOwner)
        const_cast<TArquivosConf*>(this)->FIniServicos =
            PadraoDoPrograma(FOwner->WebServices().NomeRecursoServicos() + QStringLiteral(".ini"));
    return FIniServicos;
}

void TArquivosConf::SetSepararPorMes(bool Value) {
    FSepararPorMes = Value;
    if (!Value) FSepararPorDia = false;
}

void TArquivosConf::SetSepararPorDia(bool Value) {
    FSepararPorDia = Value;
    if (Value) FSepararPorMes = true;
}

QString TArquivosConf::GetPath(const QString& Pasta, const QString& Literal, const QString& CNPJ, const QString& IE,
                               TDateTime Data, const QString& Modelo) const {
    using namespace KitDFeConfiguracoes_impl;
    QString dir = Pasta.isEmpty() ? PathSalvar() : Pasta;
    QList<TTagOrdenacaoPath> ordem = FOrdenacaoPath;
    if (ordem.isEmpty()) {
        if (FSepararPorCNPJ) ordem << opCNPJ;
        if (FSepararPorIE) ordem << opIE;
        if (FSepararPorModelo) ordem << opModelo;
        if (FSepararPorAno || FSepararPorMes || FSepararPorDia) ordem << opData;
        if (FAdicionarLiteral) ordem << opLiteral;
    }
    const auto nivel = [&dir](const QString& Nome) {
        const QString n = NivelSeguro(Nome);
        if (!n.isEmpty()) dir = dir.isEmpty() ? n : IncludeTrailingPathDelimiter(dir) + n;
    };
    TKitDFe* componente = FOwner ? FOwner->Owner() : nullptr;
    for (TTagOrdenacaoPath item : ordem) {
        switch (item) {
            case opCNPJ: {
                QString numero = CNPJ;
                if (!SoAlfanumericos(numero) && componente) {
                    numero = componente->SSL().CertCNPJ;
                    SoAlfanumericos(numero);
                }
                nivel(numero);
                break;
            }
            case opModelo:
                nivel(!Modelo.isEmpty() ? Modelo : componente ? componente->NomeModeloDFe() : QString());
                break;
            case opData: {
                const TDateTime dia = Data.Value() == 0 ? Now() : Data;
                if (FSepararPorAno) nivel(FormatDateTime(QStringLiteral("yyyy"), dia));
                if (FSepararPorMes)
                    nivel(FormatDateTime(FSepararPorAno ? QStringLiteral("mm") : QStringLiteral("yyyymm"), dia));
                if (FSepararPorDia) nivel(FormatDateTime(QStringLiteral("dd"), dia));
                break;
            }
            case opLiteral:
                if (!ExcludeTrailingPathDelimiter(dir).endsWith(Literal)) nivel(Literal);
                break;
            case opIE: {
                QString digitos;
                for (QChar c : IE)
                    if (c.isDigit()) digitos += c;
                nivel(digitos);
                break;
            }
            case opNenhum:
                break;
        }
    }
    if (dir.isEmpty()) return dir;  // no folder at all: never the file system's root
    dir = IncludeTrailingPathDelimiter(dir);
    if (!DirectoryExists(dir)) ForceDirectories(dir);
    return dir;
}

QString TArquivosConf::GetPathDownload(const QString& xNome, const QString& CNPJ, const QString& IE,
                                       TDateTime Data) const {
    if (FDownloadDFe.PathDownload.isEmpty()) const_cast<TArquivosConf*>(this)->FDownloadDFe.PathDownload = PathSalvar();
    QString base = FDownloadDFe.PathDownload;
    const QString nome = KitDFeConfiguracoes_impl::NivelSeguro(xNome);
    if (FDownloadDFe.SepararPorNome && !nome.isEmpty()) base = IncludeTrailingPathDelimiter(base) + nome;
    return GetPath(base, QStringLiteral("Down"), CNPJ, IE, Data);
}

QString TArquivosConf::GetPathEvento(TtpEvento tipoEvento, const QString& CNPJ, const QString& IE,
                                     TDateTime Data) const {
    if (FDownloadDFe.PathDownload.isEmpty()) const_cast<TArquivosConf*>(this)->FDownloadDFe.PathDownload = PathSalvar();
    QString dir = GetPath(FDownloadDFe.PathDownload, QStringLiteral("Evento"), CNPJ, IE, Data);
    if (FAdicionarLiteral) {
        const QString nivel = KitDFeConfiguracoes_impl::NivelSeguro(tpEventoToStr(tipoEvento));
        dir = IncludeTrailingPathDelimiter(dir + nivel);
        if (!DirectoryExists(dir)) ForceDirectories(dir);
    }
    return dir;
}

// ---- TRespTecConf -----------------------------------------------------------------------

TRespTecConf::TRespTecConf(TConfiguracoes* AOwner) : FOwner(AOwner) {}

void TRespTecConf::Assign(const TRespTecConf& Source) {
    FIdCSRT = Source.FIdCSRT;
    FCSRT = Source.FCSRT;
}

// The CSRT is a secret shared with SEFAZ: only its number is written.
void TRespTecConf::GravarIni(TMemIniFile& AIni) const {
    const QString s = FOwner ? FOwner->SessaoIni() : QString();
    if (s.isEmpty()) return;
    AIni.WriteInteger(s, QStringLiteral("IdCSRT"), FIdCSRT);
}

void TRespTecConf::LerIni(const TMemIniFile& AIni) {
    const QString s = FOwner ? FOwner->SessaoIni() : QString();
    if (s.isEmpty()) return;
    FIdCSRT = AIni.ReadInteger(s, QStringLiteral("IdCSRT"), FIdCSRT);
    FCSRT = AIni.ReadString(s, QStringLiteral("CSRT"), FCSRT);
}

// ---- TConfiguracoes ---------------------------------------------------------------------

TConfiguracoes::TConfiguracoes(TKitDFe* AOwner) : FOwner(AOwner) {}

TConfiguracoes::~TConfiguracoes() = default;

TGeralConf& TConfiguracoes::Geral() const {
    if (!FGeral) FGeral = const_cast<TConfiguracoes*>(this)->CriarGeral();
    return *FGeral;
}

TWebServicesConf& TConfiguracoes::WebServices() const {
    if (!FWebServices) FWebServices = const_cast<TConfiguracoes*>(this)->CriarWebServices();
    return *FWebServices;
}

TCertificadosConf& TConfiguracoes::Certificados() const {
    if (!FCertificados) FCertificados = const_cast<TConfiguracoes*>(this)->CriarCertificados();
    return *FCertificados;
}

TArquivosConf& TConfiguracoes::Arquivos() const {
    if (!FArquivos) FArquivos = const_cast<TConfiguracoes*>(this)->CriarArquivos();
    return *FArquivos;
}

TRespTecConf& TConfiguracoes::RespTec() const {
    if (!FRespTec) FRespTec = const_cast<TConfiguracoes*>(this)->CriarRespTec();
    return *FRespTec;
}

void TConfiguracoes::Copiar(const TConfiguracoes& Origem) {
    Geral().Assign(Origem.Geral());
    WebServices().Assign(Origem.WebServices());
    Certificados().Assign(Origem.Certificados());
    Arquivos().Assign(Origem.Arquivos());
    RespTec().Assign(Origem.RespTec());
}

void TConfiguracoes::GravarIni(TMemIniFile& AIni) const {
    Geral().GravarIni(AIni);
    WebServices().GravarIni(AIni);
    Certificados().GravarIni(AIni);
    Arquivos().GravarIni(AIni);
    RespTec().GravarIni(AIni);
}

void TConfiguracoes::LerIni(const TMemIniFile& AIni) {
    Geral().LerIni(AIni);
    WebServices().LerIni(AIni);
    Certificados().LerIni(AIni);
    Arquivos().LerIni(AIni);
    RespTec().LerIni(AIni);
}

TDFeSSL* TConfiguracoes::SSL() const { return FOwner ? &FOwner->SSL() : nullptr; }

std::unique_ptr<TGeralConf> TConfiguracoes::CriarGeral() { return std::make_unique<TGeralConf>(this); }

std::unique_ptr<TWebServicesConf> TConfiguracoes::CriarWebServices() {
    return std::make_unique<TWebServicesConf>(this);
}

std::unique_ptr<TCertificadosConf> TConfiguracoes::CriarCertificados() {
    return std::make_unique<TCertificadosConf>(this);
}

std::unique_ptr<TArquivosConf> TConfiguracoes::CriarArquivos() { return std::make_unique<TArquivosConf>(this); }

std::unique_ptr<TRespTecConf> TConfiguracoes::CriarRespTec() { return std::make_unique<TRespTecConf>(this); }
