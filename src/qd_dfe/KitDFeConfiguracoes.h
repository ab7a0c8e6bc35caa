// The configuration tree of every fiscal-document component: general options
// of document generation, web services, certificate, files and folders, and
// the technical responsible's code, each group copied, saved to and read from
// an INI.
//
// Groups are created on first use through the virtual factories, so a
// descendant (the NF-e configuration) gets its own group classes without
// two-phase construction; a descendant's constructor may already use them.
//
// Secrets are never written to the INI form: the passwords (certificate and
// proxy), the certificate's PFX data (its private key), the CSRT and the
// NFC-e's CSC come from the settings at run time. An old INI that still holds
// them loads them (passwords as the Base64 of the repeating-key XOR the old
// program wrote).
#pragma once

#include "KitDFe.Conversao.h"

#include <Classes.h>

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TKitDFe;
class TMemIniFile;
class TConfiguracoes;
enum class TtpEvento : quint8;

// clang-format off
enum TSSLLib : quint8 { libNone, libOpenSSL, libCapicom, libCapicomDelphiSoap, libWinCrypt, libCustom };
enum TSSLCryptLib : quint8 { cryNone, cryOpenSSL, cryCapicom, cryWinCrypt };
enum TSSLHttpLib : quint8 { httpNone, httpWinINet, httpWinHttp, httpOpenSSL, httpIndy };
enum TSSLXmlSignLib : quint8 { xsNone, xsXmlSec, xsMsXml, xsMsXmlCapicom, xsLibXml2 };
enum TSSLType : quint8 { LT_all, LT_SSLv2, LT_SSLv3, LT_TLSv1, LT_TLSv1_1, LT_TLSv1_2, LT_TLSv1_3, LT_SSHv2 };
enum TTagOrdenacaoPath : quint8 { opNenhum, opCNPJ, opModelo, opData, opLiteral, opIE };
enum TTimeZoneModoDeteccao : quint8 { tzSistema, tzPCN, tzManual };
// clang-format on

// "(nenhum)", "CNPJ", "Modelo", "Data", "Literal", "IE".
QString OrdenacaoPathNome(TTagOrdenacaoPath Item);

// What the configuration hands to the certificate and transport object.
// Signing and transmission happen elsewhere; this holder only keeps the
// options for them. Lives in memory only (the password included).
struct TDFeSSL {
    TSSLCryptLib SSLCryptLib = cryNone;
    TSSLHttpLib SSLHttpLib = httpNone;
    TSSLXmlSignLib SSLXmlSignLib = xsNone;
    QString URLPFX;
    QString ArquivoPFX;
    QByteArray DadosPFX;
    QString NumeroSerie;
    QString Senha;
    bool VerificarValidade = true;
    QString ProxyHost, ProxyPort, ProxyUser, ProxyPass;
    int TimeOut = 5000;
    bool TimeOutPorThread = false;
    TSSLType SSLType = LT_TLSv1_2;
    QString NameSpaceURI;
    QString CertCNPJ;  // the loaded certificate's CNPJ, set by whoever loads it
    QString CertCPF;   // a person's certificate's CPF, the same way
    // Signs the first element Elemento of the XML text with the loaded
    // certificate and returns the signed text; set by whoever loads it.
    std::function<QString(const QString& Xml, const QString& Elemento)> Assinar;
};

class TGeralConf {
public:
    explicit TGeralConf(TConfiguracoes* AOwner);
    virtual ~TGeralConf() = default;
    virtual void Assign(const TGeralConf& Source);
    virtual void GravarIni(TMemIniFile& AIni) const;
    virtual void LerIni(const TMemIniFile& AIni);

    TSSLLib SSLLib() const { return FSSLLib; }
    void SetSSLLib(TSSLLib Value);
    TSSLCryptLib SSLCryptLib() const { return FSSLCryptLib; }
    void SetSSLCryptLib(TSSLCryptLib Value);
    TSSLHttpLib SSLHttpLib() const { return FSSLHttpLib; }
    void SetSSLHttpLib(TSSLHttpLib Value);
    TSSLXmlSignLib SSLXmlSignLib() const { return FSSLXmlSignLib; }
    void SetSSLXmlSignLib(TSSLXmlSignLib Value);
    TKitTipoEmissao FormaEmissao() const { return FFormaEmissao; }
    void SetFormaEmissao(TKitTipoEmissao Value) { FFormaEmissao = Value; }
    int FormaEmissaoCodigo() const;
    bool Salvar() const { return FSalvar; }
    void SetSalvar(bool Value) { FSalvar = Value; }
    bool ExibirErroSchema() const { return FExibirErroSchema; }
    void SetExibirErroSchema(bool Value) { FExibirErroSchema = Value; }
    // The default text when the stored one is empty or has no placeholder.
    QString FormatoAlerta() const;
    void SetFormatoAlerta(const QString& Value) { FFormatoAlerta = Value; }
    bool RetirarAcentos() const { return FRetirarAcentos; }
    void SetRetirarAcentos(bool Value) { FRetirarAcentos = Value; }
    bool RetirarEspacos() const { return FRetirarEspacos; }
    void SetRetirarEspacos(bool Value) { FRetirarEspacos = Value; }
    bool IdentarXML() const { return FIdentarXML; }
    void SetIdentarXML(bool Value) { FIdentarXML = Value; }
    bool ValidarDigest() const { return FValidarDigest; }
    void SetValidarDigest(bool Value) { FValidarDigest = Value; }

protected:
    TConfiguracoes* FOwner;  // not owned; owns this group

private:
    void AjustarSSLLib();

    TSSLLib FSSLLib = libNone;
    TSSLCryptLib FSSLCryptLib = cryNone;
    TSSLHttpLib FSSLHttpLib = httpNone;
    TSSLXmlSignLib FSSLXmlSignLib = xsNone;
    TKitTipoEmissao FFormaEmissao = teNormal;
    bool FSalvar = true;
    bool FExibirErroSchema = true;
    QString FFormatoAlerta;
    bool FRetirarAcentos = true;
    bool FRetirarEspacos = true;
    bool FIdentarXML = false;
    bool FValidarDigest = true;
};

struct TTimeZoneConf {
    TTimeZoneModoDeteccao ModoDeteccao = tzSistema;
    QString TimeZoneStr;
};

class TWebServicesConf {
public:
    explicit TWebServicesConf(TConfiguracoes* AOwner);
    virtual ~TWebServicesConf() = default;
    virtual void Assign(const TWebServicesConf& Source);
    virtual void GravarIni(TMemIniFile& AIni) const;
    virtual void LerIni(const TMemIniFile& AIni);

    bool Visualizar() const { return FVisualizar; }
    void SetVisualizar(bool Value) { FVisualizar = Value; }
    QString UF() const { return FUF; }
    void SetUF(const QString& Value);  // anything but the 27 state siglas is ignored
    int UFCodigo() const { return FUFCodigo; }
    TKitTipoAmbiente Ambiente() const { return FAmbiente; }
    void SetAmbiente(TKitTipoAmbiente Value) { FAmbiente = Value; }
    int AmbienteCodigo() const;
    QString ProxyHost() const { return FProxyHost; }
    void SetProxyHost(const QString& Value);
    QString ProxyPort() const { return FProxyPort; }
    void SetProxyPort(const QString& Value);
    QString ProxyUser() const { return FProxyUser; }
    void SetProxyUser(const QString& Value);
    QString ProxyPass() const { return FProxyPass; }
    void SetProxyPass(const QString& Value);
    Cardinal AguardarConsultaRet() const { return FAguardarConsultaRet; }
    void SetAguardarConsultaRet(Cardinal Value) { FAguardarConsultaRet = Value; }
    int Tentativas() const { return FTentativas; }
    void SetTentativas(int Value) { FTentativas = Value <= 0 ? 5 : Value; }
    Cardinal IntervaloTentativas() const { return FIntervaloTentativas; }
    void SetIntervaloTentativas(Cardinal Value) { FIntervaloTentativas = Value < 1000 ? 1000 : Value; }
    bool AjustaAguardaConsultaRet() const { return FAjustaAguardaConsultaRet; }
    void SetAjustaAguardaConsultaRet(bool Value) { FAjustaAguardaConsultaRet = Value; }
    bool Salvar() const { return FSalvar; }
    void SetSalvar(bool Value) { FSalvar = Value; }
    // The address table (INI text). When empty it is read from the file
    // IniServicos if that exists; the built-in table is empty.
    TStrings& Params();
    int TimeOut() const { return FTimeOut; }
    void SetTimeOut(int Value);
    bool TimeOutPorThread() const { return FTimeOutPorThread; }
    void SetTimeOutPorThread(bool Value);
    QString QuebradeLinha() const { return FQuebradeLinha; }
    void SetQuebradeLinha(const QString& Value) { FQuebradeLinha = Value; }
    TTimeZoneConf& TimeZoneConf() { return FTimeZoneConf; }
    const TTimeZoneConf& TimeZoneConf() const { return FTimeZoneConf; }
    TSSLType SSLType() const { return FSSLType; }
    void SetSSLType(TSSLType Value);
    QString NomeRecursoServicos() const { return FNomeRecursoServicos; }
    void SetNomeRecursoServicos(const QString& Value) { FNomeRecursoServicos = Value; }

protected:
    TConfiguracoes* FOwner;  // not owned; owns this group

private:
    bool FVisualizar = false;
    QString FUF = QStringLiteral("SP");
    int FUFCodigo = 35;
    TKitTipoAmbiente FAmbiente = taHomologacao;
    QString FProxyHost, FProxyPort, FProxyUser, FProxyPass;
    Cardinal FAguardarConsultaRet = 0;
    int FTentativas = 5;
    Cardinal FIntervaloTentativas = 1000;
    bool FAjustaAguardaConsultaRet = false;
    bool FSalvar = false;
    TStringList FParams;
    int FTimeOut = 5000;
    bool FTimeOutPorThread = false;
    QString FQuebradeLinha = QStringLiteral("|");
    TTimeZoneConf FTimeZoneConf;
    TSSLType FSSLType = LT_TLSv1_2;
    QString FNomeRecursoServicos = QStringLiteral("KitServicos");
};

class TCertificadosConf {
public:
    explicit TCertificadosConf(TConfiguracoes* AOwner);
    virtual ~TCertificadosConf() = default;
    virtual void Assign(const TCertificadosConf& Source);
    virtual void GravarIni(TMemIniFile& AIni) const;
    virtual void LerIni(const TMemIniFile& AIni);

    QString URLPFX() const { return FURLPFX; }
    void SetURLPFX(const QString& Value);
    QString ArquivoPFX() const { return FArquivoPFX; }
    void SetArquivoPFX(const QString& Value);
    QByteArray DadosPFX() const { return FDadosPFX; }
    void SetDadosPFX(const QByteArray& Value);
    QString NumeroSerie() const { return FNumeroSerie; }
    void SetNumeroSerie(const QString& Value);  // blanks removed, upper case
    // Kept scrambled with a key taken from the clock at each change.
    QString Senha() const;
    void SetSenha(const QString& Value);
    bool VerificarValidade() const { return FVerificarValidade; }
    void SetVerificarValidade(bool Value);

protected:
    TConfiguracoes* FOwner;  // not owned; owns this group

private:
    void Repassar();

    QString FURLPFX, FArquivoPFX;
    QByteArray FDadosPFX;
    QString FNumeroSerie;
    QByteArray FSenha;
    QByteArray FChaveSenha;
    bool FVerificarValidade = true;
};

struct TDownloadConf {
    QString PathDownload;
    bool SepararPorNome = false;
};

class TArquivosConf {
public:
    explicit TArquivosConf(TConfiguracoes* AOwner);
    virtual ~TArquivosConf() = default;
    virtual void Assign(const TArquivosConf& Source);
    virtual void GravarIni(TMemIniFile& AIni) const;
    virtual void LerIni(const TMemIniFile& AIni);

    // Empty paths read as the program folder's "Docs", "Schemas" and
    // NomeRecursoServicos + ".ini" once the configuration has a component.
    QString PathSalvar() const;
    void SetPathSalvar(const QString& Value) { FPathSalvar = Value; }
    QString PathSchemas() const;
    void SetPathSchemas(const QString& Value) { FPathSchemas = Value; }
    QString IniServicos() const;
    void SetIniServicos(const QString& Value) { FIniServicos = Value; }
    bool Salvar() const { return FSalvar; }
    void SetSalvar(bool Value) { FSalvar = Value; }
    bool AdicionarLiteral() const { return FAdicionarLiteral; }
    void SetAdicionarLiteral(bool Value) { FAdicionarLiteral = Value; }
    bool SepararPorCNPJ() const { return FSepararPorCNPJ; }
    void SetSepararPorCNPJ(bool Value) { FSepararPorCNPJ = Value; }
    bool SepararPorIE() const { return FSepararPorIE; }
    void SetSepararPorIE(bool Value) { FSepararPorIE = Value; }
    bool SepararPorModelo() const { return FSepararPorModelo; }
    void SetSepararPorModelo(bool Value) { FSepararPorModelo = Value; }
    QList<TTagOrdenacaoPath>& OrdenacaoPath() { return FOrdenacaoPath; }
    const QList<TTagOrdenacaoPath>& OrdenacaoPath() const { return FOrdenacaoPath; }
    bool SepararPorAno() const { return FSepararPorAno; }
    void SetSepararPorAno(bool Value) { FSepararPorAno = Value; }
    bool SepararPorMes() const { return FSepararPorMes; }
    void SetSepararPorMes(bool Value);  // clearing it clears SepararPorDia
    bool SepararPorDia() const { return FSepararPorDia; }
    void SetSepararPorDia(bool Value);  // setting it sets SepararPorMes
    TDownloadConf& DownloadDFe() { return FDownloadDFe; }
    const TDownloadConf& DownloadDFe() const { return FDownloadDFe; }

    // The folder for a document (created when missing), with a final
    // delimiter. Data 0 means now; an empty Modelo the component's model name.
    QString GetPath(const QString& Pasta, const QString& Literal, const QString& CNPJ = QString(),
                    const QString& IE = QString(), TDateTime Data = 0, const QString& Modelo = QString()) const;
    QString GetPathDownload(const QString& xNome = QString(), const QString& CNPJ = QString(),
                            const QString& IE = QString(), TDateTime Data = 0) const;
    QString GetPathEvento(TtpEvento tipoEvento, const QString& CNPJ = QString(), const QString& IE = QString(),
                          TDateTime Data = 0) const;

protected:
    TConfiguracoes* FOwner;  // not owned; owns this group

private:
    QString PadraoDoPrograma(const QString& Nome) const;

    QString FPathSalvar, FPathSchemas, FIniServicos;
    bool FSalvar = true;
    bool FAdicionarLiteral = false;
    bool FSepararPorCNPJ = false;
    bool FSepararPorIE = false;
    bool FSepararPorModelo = false;
    QList<TTagOrdenacaoPath> FOrdenacaoPath;
    bool FSepararPorAno = false;
    bool FSepararPorMes = false;
    bool FSepararPorDia = false;
    TDownloadConf FDownloadDFe;
};

class TRespTecConf {
public:
    explicit TRespTecConf(TConfiguracoes* AOwner);
    virtual ~TRespTecConf() = default;
    virtual void Assign(const TRespTecConf& Source);
    virtual void GravarIni(TMemIniFile& AIni) const;
    virtual void LerIni(const TMemIniFile& AIni);

    int IdCSRT() const { return FIdCSRT; }
    void SetIdCSRT(int Value) { FIdCSRT = Value; }
    QString CSRT() const { return FCSRT; }
    void SetCSRT(const QString& Value) { FCSRT = Value; }

protected:
    TConfiguracoes* FOwner;  // not owned; owns this group

private:
    int FIdCSRT = 0;
    QString FCSRT;
};

class TConfiguracoes {
public:
    explicit TConfiguracoes(TKitDFe* AOwner = nullptr);
    virtual ~TConfiguracoes();
    TConfiguracoes(const TConfiguracoes&) = delete;
    TConfiguracoes& operator=(const TConfiguracoes&) = delete;

    TKitDFe* Owner() const { return FOwner; }
    TGeralConf& Geral() const;
    TWebServicesConf& WebServices() const;
    TCertificadosConf& Certificados() const;
    TArquivosConf& Arquivos() const;
    TRespTecConf& RespTec() const;
    QString SessaoIni() const { return FSessaoIni; }
    void SetSessaoIni(const QString& Value) { FSessaoIni = Value; }
    QString ChaveCriptIni() const { return FChaveCriptIni; }
    void SetChaveCriptIni(const QString& Value) { FChaveCriptIni = Value; }

    virtual void Copiar(const TConfiguracoes& Origem);
    virtual void GravarIni(TMemIniFile& AIni) const;
    virtual void LerIni(const TMemIniFile& AIni);

    // The component's certificate and transport holder; nullptr without one.
    TDFeSSL* SSL() const;

protected:
    virtual std::unique_ptr<TGeralConf> CriarGeral();
    virtual std::unique_ptr<TWebServicesConf> CriarWebServices();
    virtual std::unique_ptr<TCertificadosConf> CriarCertificados();
    virtual std::unique_ptr<TArquivosConf> CriarArquivos();
    virtual std::unique_ptr<TRespTecConf> CriarRespTec();

private:
    TKitDFe* FOwner;  // not owned; owns this configuration
    mutable std::unique_ptr<TGeralConf> FGeral;
    mutable std::unique_ptr<TWebServicesConf> FWebServices;
    mutable std::unique_ptr<TCertificadosConf> FCertificados;
    mutable std::unique_ptr<TArquivosConf> FArquivos;
    mutable std::unique_ptr<TRespTecConf> FRespTec;
    QString FSessaoIni;
    QString FChaveCriptIni;
};
