// A1 certificates (PFX files) of the two stores: 1 the user's folder, 2 the
// machine's folder. A certificate is found by its serial number; the PFX
// password is asked once per session through the installed prompt and kept
// in memory only.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

struct evp_pkey_st;
struct x509_st;

// Loads OpenSSL's default and legacy providers, once per process.
void IniciarOpenSslNfeCore();

// What a picker shows of one certificate.
struct TInfoCertificado {
    QString Serial;   // hex, upper case, no blanks
    QString Titular;  // subject's common name
    QDateTime ValidoAte;
    QString Arquivo;
    QString Emissor;  // issuer's common name
    QDateTime ValidoDe;
    // The holder's CNPJ (14 characters, letters upper case), empty for a
    // certificate of a person: the ICP-Brasil field of the subject's
    // alternative names, else what follows the last ":" of the common name.
    QString CNPJ;
    // The holder's CPF (11 digits), empty when none: the ICP-Brasil field of
    // a person's data in the alternative names (after the birth date), else
    // 11 digits after the last ":" of the common name.
    QString CPF;
};

// Refuses, with ENfeCoreException, a certificate outside its validity at the
// program's clock (Now): SEFAZ would refuse the signature or the connection,
// with a message that does not tell the user what to do.
void ConferirValidadeCertificado(const TInfoCertificado& Info);

// The folders of store 1 and store 2.
struct TPastasCertificados {
    QString Usuario;
    QString Maquina;
};
// Store 1 under the user's data folder, store 2 under /etc/quindora.
TPastasCertificados PastasCertificadosPadrao();
void DefinirPastasCertificados(const TPastasCertificados& Pastas);
TPastasCertificados PastasCertificados();

// Asks the user for the PFX password; false when cancelled. Serial is empty
// when no particular certificate is wanted (listing a store).
using TPedidoSenhaCertificado = std::function<bool(const QString& Serial, QString& Senha)>;
void DefinirPedidoSenhaCertificado(TPedidoSenhaCertificado Pedido);
// Drops the passwords and certificates held for this session.
void EsquecerSenhaCertificado();

// The serial text of a certificate number: hex, upper case, no blanks.
QString NormalizarSerial(const QString& Serial);

// One opened PFX: the private key and the signer's leaf certificate (the
// chain the file may carry is kept apart, for TLS only).
class TCertificadoA1 {
public:
    TCertificadoA1(evp_pkey_st* Chave, QByteArray CertificadoDer, QByteArray CadeiaPem, TInfoCertificado Info);
    ~TCertificadoA1();
    TCertificadoA1(const TCertificadoA1&) = delete;
    TCertificadoA1& operator=(const TCertificadoA1&) = delete;

    const TInfoCertificado& Info() const { return FInfo; }
    QByteArray CertificadoDer() const { return FCertificadoDer; }
    // Leaf first, then the chain, for a TLS client certificate blob.
    const QByteArray& CertificadoPem() const { return FCertificadoPem; }
    // Unencrypted PKCS#8 PEM, for a TLS key blob: keep it in memory only.
    QByteArray ChavePem() const;
    evp_pkey_st* Chave() const { return FChave; }  // owned
    // The leaf and the chain as TLS takes them (owned), read once with the file.
    x509_st* Folha() const { return FFolha; }
    const QList<x509_st*>& Cadeia() const { return FCadeia; }

private:
    evp_pkey_st* FChave;
    QByteArray FCertificadoDer;
    QByteArray FCertificadoPem;
    x509_st* FFolha = nullptr;
    QList<x509_st*> FCadeia;
    TInfoCertificado FInfo;
};
using TCertificadoA1Ptr = std::shared_ptr<const TCertificadoA1>;

// The certificate of that serial in that store (1 or 2), for signing or for
// TLS; raises ENfeCoreException when missing, unreadable, the password is
// refused or the certificate is outside its validity (ConferirValidadeCertificado).
TCertificadoA1Ptr ObterCertificado(const QString& Serial, int Local);
// The certificates of a store that open with the session's password.
QList<TInfoCertificado> ListarCertificados(int Local);
// One PFX file opened with that password, outside the stores and the session:
// no prompt, nothing kept. Raises ENfeCoreException when the file cannot be
// read, is no PKCS#12 file, refuses the password or holds a certificate
// outside its validity (ConferirValidadeCertificado); the messages leave the
// file to the caller to name.
TCertificadoA1Ptr AbrirCertificadoA1(const QString& Arquivo, const QString& Senha);

// Lets the user pick one certificate; false when cancelled.
using TEscolhaCertificado = std::function<bool(const QList<TInfoCertificado>& Certificados, QString& Serial)>;

class TCertificadosDigitais {
public:
    static void DefinirEscolha(TEscolhaCertificado Escolha);
    // Serial takes the picked certificate's number; false when cancelled.
    static bool Selecionar(QString& Serial, int Local);
};
