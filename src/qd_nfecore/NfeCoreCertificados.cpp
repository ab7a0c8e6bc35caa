#include "NfeCoreCertificados.h"

#include "NfeCoreException.h"

#include <DateUtils.h>
#include <SysUtils.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStandardPaths>

#include <mutex>
#include <optional>

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace NfeCoreCertificados_impl {

// Everything here runs on the UI thread (the prompt and the picker are
// dialogs), so the session needs no lock.
struct TSessao {
    std::optional<TPastasCertificados> Pastas;
    TPedidoSenhaCertificado Pedido;
    TEscolhaCertificado Escolha;
    std::optional<QString> Senha;
    QMap<QString, TCertificadoA1Ptr> Abertos;  // "<store>:<serial without leading zeros>"
};

TSessao& Sessao() {
    static TSessao sessao;
    return sessao;
}

QString ChaveSerial(int Local, const QString& Serial) {
    QString s = NormalizarSerial(Serial);
    while (s.size() > 1 && s.startsWith(QLatin1Char('0'))) s.remove(0, 1);
    return QString::number(Local) + QLatin1Char(':') + s;
}

void ApagarSenha(QString& Senha) {
    Senha.fill(QChar(0));
    Senha.clear();
}

QByteArray Pem(X509* Certificado) {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, Certificado);
    char* dados = nullptr;
    const long tamanho = BIO_get_mem_data(bio, &dados);
    QByteArray pem(dados, int(tamanho));
    BIO_free(bio);
    return pem;
}

QByteArray Der(X509* Certificado) {
    unsigned char* dados = nullptr;
    const int tamanho = i2d_X509(Certificado, &dados);
    if (tamanho <= 0) return {};
    QByteArray der(reinterpret_cast<const char*>(dados), tamanho);
    OPENSSL_free(dados);
    return der;
}

QDateTime Momento(const ASN1_TIME* Tempo) {
    struct tm t = {};
    if (ASN1_TIME_to_tm(Tempo, &t) != 1) return {};
    return QDateTime(QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday), QTime(t.tm_hour, t.tm_min, t.tm_sec), Qt::UTC);
}

// Letters and digits of a CNPJ, upper case; empty unless there are 14.
QString SoCNPJ(const QString& Texto) {
    QString cnpj;
    for (const QChar c : Texto)
        if (c.unicode() < 128 && c.isLetterOrNumber()) cnpj += c.toUpper();
    return cnpj.size() == 14 ? cnpj : QString();
}

// ICP-Brasil puts the company's CNPJ in the otherName 2.16.76.1.3.3 of the
// subject's alternative names; the common name "NAME:CNPJ" is the fallback
// for certificates that lack it.
QString CNPJDoCertificado(X509* Certificado, const QString& Titular) {
    QString cnpj;
    auto* nomes = static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(Certificado, NID_subject_alt_name, nullptr, nullptr));
    for (int i = 0; nomes && cnpj.isEmpty() && i < sk_GENERAL_NAME_num(nomes); ++i) {
        const GENERAL_NAME* nome = sk_GENERAL_NAME_value(nomes, i);
        if (nome->type != GEN_OTHERNAME) continue;
        char oid[64] = {};
        OBJ_obj2txt(oid, sizeof oid, nome->d.otherName->type_id, 1);
        const ASN1_TYPE* valor = nome->d.otherName->value;
        if (qstrcmp(oid, "2.16.76.1.3.3") != 0 || !valor) continue;
        switch (valor->type) {
            case V_ASN1_OCTET_STRING:
            case V_ASN1_UTF8STRING:
            case V_ASN1_PRINTABLESTRING:
            case V_ASN1_IA5STRING: {
                const ASN1_STRING* texto = valor->value.asn1_string;
                cnpj = SoCNPJ(QString::fromLatin1(reinterpret_cast<const char*>(ASN1_STRING_get0_data(texto)),
                                                  ASN1_STRING_length(texto)));
                break;
            }
            default:
                break;
        }
    }
    GENERAL_NAMES_free(nomes);
    if (cnpj.isEmpty() && Titular.contains(u':')) cnpj = SoCNPJ(Titular.mid(Titular.lastIndexOf(u':') + 1));
    return cnpj;
}

// ICP-Brasil's otherName 2.16.76.1.3.1 holds a person's birth date
// (ddmmaaaa) and then the CPF; the common name "NAME:CPF" is the fallback.
QString CPFDoCertificado(X509* Certificado, const QString& Titular) {
    const auto soCPF = [](const QString& Texto) {
        for (const QChar c : Texto)
            if (!c.isDigit() || c.unicode() >= 128) return QString();
        return Texto.size() == 11 ? Texto : QString();
    };
    QString cpf;
    auto* nomes = static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(Certificado, NID_subject_alt_name, nullptr, nullptr));
    for (int i = 0; nomes && cpf.isEmpty() && i < sk_GENERAL_NAME_num(nomes); ++i) {
        const GENERAL_NAME* nome = sk_GENERAL_NAME_value(nomes, i);
        if (nome->type != GEN_OTHERNAME) continue;
        char oid[64] = {};
        OBJ_obj2txt(oid, sizeof oid, nome->d.otherName->type_id, 1);
        const ASN1_TYPE* valor = nome->d.otherName->value;
        if (qstrcmp(oid, "2.16.76.1.3.1") != 0 || !valor) continue;
        switch (valor->type) {
            case V_ASN1_OCTET_STRING:
            case V_ASN1_UTF8STRING:
            case V_ASN1_PRINTABLESTRING:
            case V_ASN1_IA5STRING: {
                const ASN1_STRING* texto = valor->value.asn1_string;
                cpf = soCPF(QString::fromLatin1(reinterpret_cast<const char*>(ASN1_STRING_get0_data(texto)),
                                                ASN1_STRING_length(texto))
                                .mid(8, 11));
                break;
            }
            default:
                break;
        }
    }
    GENERAL_NAMES_free(nomes);
    if (cpf.isEmpty() && Titular.contains(u':')) cpf = soCPF(Titular.mid(Titular.lastIndexOf(u':') + 1).trimmed());
    return cpf;
}

TInfoCertificado Informacoes(X509* Certificado, const QString& Arquivo) {
    TInfoCertificado info;
    info.Arquivo = Arquivo;
    if (BIGNUM* bn = ASN1_INTEGER_to_BN(X509_get0_serialNumber(Certificado), nullptr)) {
        char* hex = BN_bn2hex(bn);
        info.Serial = NormalizarSerial(QString::fromLatin1(hex));
        OPENSSL_free(hex);
        BN_free(bn);
    }
    char nome[256] = {};
    if (X509_NAME_get_text_by_NID(X509_get_subject_name(Certificado), NID_commonName, nome, sizeof nome) > 0)
        info.Titular = QString::fromUtf8(nome);
    char emissor[256] = {};
    if (X509_NAME_get_text_by_NID(X509_get_issuer_name(Certificado), NID_commonName, emissor, sizeof emissor) > 0)
        info.Emissor = QString::fromUtf8(emissor);
    info.ValidoDe = Momento(X509_get0_notBefore(Certificado));
    info.ValidoAte = Momento(X509_get0_notAfter(Certificado));
    info.CNPJ = CNPJDoCertificado(Certificado, info.Titular);
    if (info.CNPJ.isEmpty()) info.CPF = CPFDoCertificado(Certificado, info.Titular);
    return info;
}

enum TAbertura { abAberto, abSenhaRecusada, abIlegivel };

// Opens one PFX; the leaf is the certificate of the private key, never one
// of the chain the file may also carry.
TAbertura AbrirPfx(const QString& Arquivo, const QString& Senha, TCertificadoA1Ptr& Certificado) {
    QFile f(Arquivo);
    if (!f.open(QIODevice::ReadOnly)) return abIlegivel;
    const QByteArray dados = f.readAll();
    BIO* bio = BIO_new_mem_buf(dados.constData(), int(dados.size()));
    PKCS12* p12 = d2i_PKCS12_bio(bio, nullptr);
    BIO_free(bio);
    if (!p12) return abIlegivel;
    QByteArray senha = Senha.toUtf8();
    // An empty password may have been stored as "no password" by the exporter.
    const char* tentativa = senha.constData();
    const bool comMac = PKCS12_mac_present(p12);
    if (comMac && !PKCS12_verify_mac(p12, tentativa, -1)) {
        tentativa = nullptr;
        if (!Senha.isEmpty() || !PKCS12_verify_mac(p12, nullptr, 0)) {
            PKCS12_free(p12);
            senha.fill('\0');
            return abSenhaRecusada;
        }
    }
    EVP_PKEY* chave = nullptr;
    X509* folha = nullptr;
    STACK_OF(X509)* cadeia = nullptr;
    const bool ok = PKCS12_parse(p12, tentativa, &chave, &folha, &cadeia) == 1;
    PKCS12_free(p12);
    senha.fill('\0');
    if (!ok || !chave || !folha) {
        EVP_PKEY_free(chave);
        X509_free(folha);
        sk_X509_pop_free(cadeia, X509_free);
        // With the MAC checked the password is right: the file itself (or a
        // cipher OpenSSL lacks) is at fault.
        return ok || comMac ? abIlegivel : abSenhaRecusada;
    }
    QByteArray cadeiaPem;
    for (int i = 0; i < sk_X509_num(cadeia); ++i) cadeiaPem += Pem(sk_X509_value(cadeia, i));
    Certificado = std::make_shared<TCertificadoA1>(chave, Der(folha), cadeiaPem, Informacoes(folha, Arquivo));
    X509_free(folha);
    sk_X509_pop_free(cadeia, X509_free);
    return abAberto;
}

QString PastaDoLocal(int Local) {
    const TPastasCertificados pastas = PastasCertificados();
    if (Local == 1) return pastas.Usuario;
    if (Local == 2) return pastas.Maquina;
    throw ENfeCoreException(
        QStringLiteral("Local do certificado digital inválido: %1. Use 1 (usuário) ou 2 (máquina).").arg(Local));
}

struct TLeituraPasta {
    QList<TCertificadoA1Ptr> Abertos;
    int Recusados = 0;
};

TLeituraPasta LerPasta(int Local, const QString& Pasta) {
    const QFileInfoList arquivos = QDir(Pasta).entryInfoList({QStringLiteral("*.pfx"), QStringLiteral("*.p12")},
                                                             QDir::Files | QDir::Readable, QDir::Name);
    if (arquivos.isEmpty())
        throw ENfeCoreException(QStringLiteral("Nenhum certificado digital (arquivo .pfx) encontrado na pasta %1.")
                                    .arg(QDir::toNativeSeparators(Pasta)));
    TSessao& s = Sessao();
    TLeituraPasta leitura;
    for (const QFileInfo& arquivo : arquivos) {
        TCertificadoA1Ptr certificado;
        switch (AbrirPfx(arquivo.absoluteFilePath(), s.Senha.value_or(QString()), certificado)) {
            case abAberto:
                s.Abertos.insert(ChaveSerial(Local, certificado->Info().Serial), certificado);
                leitura.Abertos << certificado;
                break;
            case abSenhaRecusada:
                ++leitura.Recusados;
                break;
            case abIlegivel:
                break;
        }
    }
    return leitura;
}

// Reads the store; when files refuse the session's password and Basta is not
// yet satisfied, asks the password once and reads again.
TLeituraPasta LerLocal(int Local, const QString& Serial, const std::function<bool(const TLeituraPasta&)>& Basta) {
    const QString pasta = PastaDoLocal(Local);
    TLeituraPasta leitura = LerPasta(Local, pasta);
    if (Basta(leitura) || leitura.Recusados == 0) return leitura;
    TSessao& s = Sessao();
    QString senha;
    if (!s.Pedido || !s.Pedido(Serial, senha))
        throw ENfeCoreException(QStringLiteral("Senha do certificado digital não informada."));
    s.Senha = senha;
    ApagarSenha(senha);
    leitura = LerPasta(Local, pasta);
    if (!Basta(leitura) && leitura.Recusados > 0) {
        EsquecerSenhaCertificado();
        throw ENfeCoreException(QStringLiteral("A senha informada não abre o certificado digital da pasta %1. "
                                               "Confira a senha e tente de novo.")
                                    .arg(QDir::toNativeSeparators(pasta)));
    }
    return leitura;
}

}  // namespace NfeCoreCertificados_impl

using namespace NfeCoreCertificados_impl;

void IniciarOpenSslNfeCore() {
    static std::once_flag feito;
    std::call_once(feito, [] {
        // Loading one provider by hand stops OpenSSL from loading the default
        // one by itself, so both are loaded. PFX files exported by Windows
        // use RC2/3DES, found only in the legacy provider.
        OSSL_PROVIDER_load(nullptr, "default");
        OSSL_PROVIDER_load(nullptr, "legacy");
    });
}

TPastasCertificados PastasCertificadosPadrao() {
    return {QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                QStringLiteral("/Balvenforge/Quindora/certificados"),
            QStringLiteral("/etc/quindora/certificados")};
}

void DefinirPastasCertificados(const TPastasCertificados& Pastas) {
    Sessao().Pastas = Pastas;
    Sessao().Abertos.clear();
}

TPastasCertificados PastasCertificados() { return Sessao().Pastas.value_or(PastasCertificadosPadrao()); }

void DefinirPedidoSenhaCertificado(TPedidoSenhaCertificado Pedido) { Sessao().Pedido = std::move(Pedido); }

void EsquecerSenhaCertificado() {
    TSessao& s = Sessao();
    if (s.Senha) ApagarSenha(*s.Senha);
    s.Senha.reset();
    s.Abertos.clear();
}

QString NormalizarSerial(const QString& Serial) {
    QString s;
    for (const QChar c : Serial)
        if (c.isLetterOrNumber()) s += c.toUpper();
    return s;
}

namespace NfeCoreCertificados_impl {

X509* DoDer(const QByteArray& Der) {
    const auto* dados = reinterpret_cast<const unsigned char*>(Der.constData());
    return d2i_X509(nullptr, &dados, Der.size());
}

QList<X509*> DoPem(const QByteArray& Pem) {
    QList<X509*> lista;
    BIO* bio = BIO_new_mem_buf(Pem.constData(), int(Pem.size()));
    while (bio)
        if (X509* x = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr))
            lista << x;
        else
            break;
    ERR_clear_error();  // the end of the text reads as an error
    BIO_free(bio);
    return lista;
}

}  // namespace NfeCoreCertificados_impl

// The certificates are public and never change: their text and the objects
// TLS takes are made once, when the file is opened, not at every connection.
TCertificadoA1::TCertificadoA1(evp_pkey_st* Chave, QByteArray CertificadoDer, QByteArray CadeiaPem,
                               TInfoCertificado Info)
    : FChave(Chave),
      FCertificadoDer(std::move(CertificadoDer)),
      FFolha(NfeCoreCertificados_impl::DoDer(FCertificadoDer)),
      FCadeia(NfeCoreCertificados_impl::DoPem(CadeiaPem)),
      FInfo(std::move(Info)) {
    // Leaf first, then the chain the file carried.
    FCertificadoPem = (FFolha ? NfeCoreCertificados_impl::Pem(FFolha) : QByteArray()) + CadeiaPem;
}

TCertificadoA1::~TCertificadoA1() {
    EVP_PKEY_free(FChave);
    X509_free(FFolha);
    for (X509* x : FCadeia) X509_free(x);
}

QByteArray TCertificadoA1::ChavePem() const {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, FChave, nullptr, nullptr, 0, nullptr, nullptr);
    char* dados = nullptr;
    const long tamanho = BIO_get_mem_data(bio, &dados);
    QByteArray pem(dados, int(tamanho));
    OPENSSL_cleanse(dados, size_t(tamanho));
    BIO_free(bio);
    return pem;
}

void ConferirValidadeCertificado(const TInfoCertificado& Info) {
    const QDateTime agora = ToQDateTime(Now());
    const auto data = [](const QDateTime& Momento) { return Momento.toLocalTime().toString(QStringLiteral("dd/MM/yyyy")); };
    if (Info.ValidoAte.isValid() && agora > Info.ValidoAte)
        throw ENfeCoreException(QStringLiteral("O certificado digital venceu em %1. Instale um certificado válido.")
                                    .arg(data(Info.ValidoAte)));
    if (Info.ValidoDe.isValid() && agora < Info.ValidoDe)
        throw ENfeCoreException(QStringLiteral("O certificado digital só vale a partir de %1. Confira a data e a hora "
                                               "deste computador ou instale um certificado válido.")
                                    .arg(data(Info.ValidoDe)));
}

TCertificadoA1Ptr ObterCertificado(const QString& Serial, int Local) {
    IniciarOpenSslNfeCore();
    if (NormalizarSerial(Serial).isEmpty())
        throw ENfeCoreException(QStringLiteral("Número de série do certificado digital não informado."));
    const QString chave = ChaveSerial(Local, Serial);
    // Checked at every use: the certificate stays open for the whole session.
    const auto valido = [](TCertificadoA1Ptr Certificado) {
        ConferirValidadeCertificado(Certificado->Info());
        return Certificado;
    };
    if (auto achado = Sessao().Abertos.value(chave)) return valido(achado);
    LerLocal(Local, NormalizarSerial(Serial), [&](const TLeituraPasta&) { return Sessao().Abertos.contains(chave); });
    if (auto achado = Sessao().Abertos.value(chave)) return valido(achado);
    throw ENfeCoreException(QStringLiteral("Certificado digital de número de série %1 não encontrado na pasta %2.")
                                .arg(NormalizarSerial(Serial), QDir::toNativeSeparators(PastaDoLocal(Local))));
}

QList<TInfoCertificado> ListarCertificados(int Local) {
    IniciarOpenSslNfeCore();
    const TLeituraPasta leitura = LerLocal(Local, QString(), [](const TLeituraPasta& l) { return l.Recusados == 0; });
    QList<TInfoCertificado> lista;
    for (const TCertificadoA1Ptr& c : leitura.Abertos) lista << c->Info();
    return lista;
}

TCertificadoA1Ptr AbrirCertificadoA1(const QString& Arquivo, const QString& Senha) {
    IniciarOpenSslNfeCore();
    if (!QFileInfo(Arquivo).isFile())
        throw ENfeCoreException(QStringLiteral("Arquivo do certificado digital não encontrado."));
    TCertificadoA1Ptr certificado;
    switch (AbrirPfx(Arquivo, Senha, certificado)) {
        case abAberto:
            break;
        case abSenhaRecusada:
            throw ENfeCoreException(QStringLiteral("A senha informada não abre o certificado digital. "
                                                   "Confira a senha e tente de novo."));
        case abIlegivel:
            throw ENfeCoreException(
                QStringLiteral("O arquivo não pôde ser lido como certificado digital A1 (PKCS#12, .pfx)."));
    }
    ConferirValidadeCertificado(certificado->Info());
    return certificado;
}

void TCertificadosDigitais::DefinirEscolha(TEscolhaCertificado Escolha) { Sessao().Escolha = std::move(Escolha); }

bool TCertificadosDigitais::Selecionar(QString& Serial, int Local) {
    const QList<TInfoCertificado> lista = ListarCertificados(Local);
    if (lista.isEmpty())
        throw ENfeCoreException(QStringLiteral("Nenhum certificado digital da pasta %1 pôde ser aberto.")
                                    .arg(QDir::toNativeSeparators(PastaDoLocal(Local))));
    if (!Sessao().Escolha)
        throw ENfeCoreException(QStringLiteral("A escolha de certificado digital não está disponível neste programa."));
    QString escolhido;
    if (!Sessao().Escolha(lista, escolhido)) return false;
    Serial = NormalizarSerial(escolhido);
    return true;
}
