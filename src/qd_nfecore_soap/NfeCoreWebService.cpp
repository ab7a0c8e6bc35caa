#include "NfeCoreWebService.h"

#include "NfeCoreCertificados.h"
#include "NfeCoreException.h"
#include "NfeCoreSoap.h"

#include <CargaC.h>
#include <KitDFe.h>
#include <KitDFeException.h>
#include <SysUtils.h>
#include <uAppCoreCurl.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QUrl>

#include <mutex>

#include <curl/curl.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <sys/stat.h>

namespace NfeCoreWebService_impl {

constexpr char NomeTabela[] = "nfe_webservices";

// One SEFAZ service: its key in the endpoint table, its WSDL namespace and
// operation (SOAP 1.2 action), and whether it wants the nfeCabecMsg header.
struct TServicoSefaz {
    const char* Chave;
    const char* Namespace;
    const char* Operacao;
    bool Cabecalho;
};

#define QD_WSDL "http://www.portalfiscal.inf.br/nfe/wsdl/"
const TServicoSefaz StatusServico{"NfeStatusServico", QD_WSDL "NFeStatusServico4", "nfeStatusServicoNF", false};
const TServicoSefaz Autorizacao{"NfeAutorizacao", QD_WSDL "NFeAutorizacao4", "nfeAutorizacaoLote", false};
const TServicoSefaz RetAutorizacao{"NfeRetAutorizacao", QD_WSDL "NFeRetAutorizacao4", "nfeRetAutorizacaoLote", false};
const TServicoSefaz ConsultaProtocolo{"NfeConsultaProtocolo", QD_WSDL "NFeConsultaProtocolo4", "nfeConsultaNF", false};
const TServicoSefaz Inutilizacao{"NfeInutilizacao", QD_WSDL "NFeInutilizacao4", "nfeInutilizacaoNF", false};
const TServicoSefaz ConsultaCadastro{"NfeConsultaCadastro", QD_WSDL "CadConsultaCadastro4", "consultaCadastro", false};
const TServicoSefaz RecepcaoEvento{"RecepcaoEvento", QD_WSDL "NFeRecepcaoEvento4", "nfeRecepcaoEvento", false};
// The download service is of the generation before 4.00: cUF and versaoDados
// travel in the SOAP header.
const TServicoSefaz DistribuicaoDownload{"NfeDownloadNF", QD_WSDL "NfeDownloadNF", "nfeDownloadNF", true};
const TServicoSefaz ConsultaGTIN{"ConsultaGTIN", QD_WSDL "ccgConsGtin", "ccgConsGTIN", false};
#undef QD_WSDL

// SEFAZ answers one note or one query: far below this. A peer that sends
// more is not SEFAZ, and must not fill the memory.
constexpr qsizetype TamanhoMaximoResposta = 1024 * 1024;

QString MensagemCurl(CURLcode Codigo, const char* Detalhe, const QString& Url) {
    const QString host = QUrl(Url).host();
    const QString motivo = QString::fromUtf8(Detalhe && *Detalhe ? Detalhe : curl_easy_strerror(Codigo));
    switch (Codigo) {
        case CURLE_OPERATION_TIMEDOUT:
            return QStringLiteral(
                       "Tempo esgotado aguardando a resposta do web service da SEFAZ (%1). "
                       "Verifique a conexão com a internet e tente novamente.")
                .arg(host);
        case CURLE_WRITE_ERROR:
            return QStringLiteral(
                       "A resposta do web service da SEFAZ (%1) passou de %2 MiB e foi recusada. "
                       "Tente novamente mais tarde.")
                .arg(host)
                .arg(TamanhoMaximoResposta / (1024 * 1024));
        case CURLE_PEER_FAILED_VERIFICATION:
            return QStringLiteral(
                       "O certificado do servidor da SEFAZ (%1) não foi reconhecido: %2. Verifique o "
                       "arquivo de autoridades certificadoras (CA) configurado.")
                .arg(host, motivo);
        default:
            return QStringLiteral("Falha na comunicação com o web service da SEFAZ (%1): %2").arg(host, motivo);
    }
}

QByteArray LerBundleCA(const QString& Arquivo) {
    if (Arquivo.isEmpty()) return {};
    QFile f(Arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw ENfeCoreException(QStringLiteral("Não foi possível ler o arquivo de autoridades certificadoras \"%1\". "
                                               "Verifique a configuração do arquivo de certificados raiz (CA).")
                                    .arg(Arquivo));
    return f.readAll();
}

// The trusted roots: the system store libcurl would load, plus the configured
// bundle. Reading the system store costs more CPU than the whole exchange, so
// a store is built once and shared by the calls until the system file changes
// (size, time or inode: it is replaced, not rewritten) or the bundle's text
// does (it is read at each call, as before, and is small), when the next call
// builds it again.
struct TLojaCA {
    X509_STORE* Loja = nullptr;
    bool BundleVazio = false;  // the bundle holds no certificate: refused as libcurl refused it
    ~TLojaCA() { X509_STORE_free(Loja); }
};
using TLojaCAPtr = std::shared_ptr<const TLojaCA>;

QByteArray MarcaArquivo(const QByteArray& Caminho) {
    struct stat st {};
    if (Caminho.isEmpty() || ::stat(Caminho.constData(), &st) != 0) return Caminho + "|-";
    return Caminho + '|' + QByteArray::number(qint64(st.st_size)) + '|' + QByteArray::number(qint64(st.st_ino)) + '|' +
           QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.' + QByteArray::number(qint64(st.st_mtim.tv_nsec));
}

void AcrescentarBundle(X509_STORE* Loja, const QByteArray& Pem, bool& Vazio) {
    BIO* bio = BIO_new_mem_buf(Pem.constData(), int(Pem.size()));
    STACK_OF(X509_INFO)* itens = bio ? PEM_X509_INFO_read_bio(bio, nullptr, nullptr, nullptr) : nullptr;
    BIO_free(bio);
    int acrescentados = 0;
    for (int i = 0; itens && i < sk_X509_INFO_num(itens); ++i) {
        X509_INFO* item = sk_X509_INFO_value(itens, i);
        if (item->x509 && X509_STORE_add_cert(Loja, item->x509) == 1) ++acrescentados;
    }
    sk_X509_INFO_pop_free(itens, X509_INFO_free);
    Vazio = acrescentados == 0;
}

// SistemaArquivo and SistemaPasta are libcurl's built-in defaults; an unreadable
// system file raises what libcurl reported for it.
TLojaCAPtr LojaCA(const QByteArray& SistemaArquivo, const QByteArray& SistemaPasta, const QString& ArquivoCA,
                  const QString& Url) {
    static std::mutex trava;
    static QHash<QString, std::pair<QByteArray, TLojaCAPtr>> lojas;  // by bundle path: what it was built from, store
    const QByteArray bundle = LerBundleCA(ArquivoCA);
    const QByteArray marca = MarcaArquivo(SistemaArquivo) + '\n' + bundle;
    const std::lock_guard<std::mutex> guarda(trava);
    if (auto it = lojas.constFind(ArquivoCA); it != lojas.cend() && it->first == marca) return it->second;
    auto loja = std::make_shared<TLojaCA>();
    loja->Loja = X509_STORE_new();
    if (!loja->Loja) throw ENfeCoreException(QStringLiteral("Falha ao iniciar a comunicação com a SEFAZ."));
    if (!SistemaArquivo.isEmpty() && X509_STORE_load_file(loja->Loja, SistemaArquivo.constData()) != 1)
        throw ENfeCoreException(MensagemCurl(CURLE_SSL_CACERT_BADFILE,
                                             ("error setting certificate file: " + SistemaArquivo).constData(), Url));
    if (!SistemaPasta.isEmpty()) X509_STORE_load_path(loja->Loja, SistemaPasta.constData());
    // The flags libcurl gives the store it builds itself.
    X509_STORE_set_flags(loja->Loja, X509_V_FLAG_TRUSTED_FIRST | X509_V_FLAG_PARTIAL_CHAIN);
    if (!bundle.isEmpty()) AcrescentarBundle(loja->Loja, bundle, loja->BundleVazio);
    lojas.insert(ArquivoCA, {marca, loja});
    return loja;
}

// What the TLS context of a call gets besides libcurl's own settings.
struct TContextoTls {
    const TLojaCA* Loja = nullptr;
    const TCertificadoA1* Certificado = nullptr;  // null: a PEM pair given to libcurl, or none
    // libssl's functions are loaded on their first call, here, inside
    // libcurl: a failure to load them waits here for the caller, as no
    // exception may cross libcurl's frames.
    QString ErroCarga;
};

CURLcode PrepararContextoTls(CURL*, void* Contexto, void* Dados) {
    auto* d = static_cast<TContextoTls*>(Dados);
    if (d->Loja->BundleVazio) return CURLE_SSL_CACERT_BADFILE;
    auto* ctx = static_cast<SSL_CTX*>(Contexto);
    try {
        SSL_CTX_set1_cert_store(ctx, d->Loja->Loja);
        if (const TCertificadoA1* c = d->Certificado) {
            if (!c->Folha() || SSL_CTX_use_certificate(ctx, c->Folha()) != 1 ||
                SSL_CTX_use_PrivateKey(ctx, c->Chave()) != 1 || SSL_CTX_check_private_key(ctx) != 1)
                return CURLE_SSL_CERTPROBLEM;
            for (X509* x : c->Cadeia())
                if (SSL_CTX_add1_chain_cert(ctx, x) != 1) return CURLE_SSL_CERTPROBLEM;
        }
    } catch (const ECargaBiblioteca& e) {
        d->ErroCarga = e.Message();
        return CURLE_SSL_CERTPROBLEM;
    }
    return CURLE_OK;
}

using TCurl = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using TLista = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// A blob libcurl reads in place: the key never gets a second copy.
curl_blob Blob(const QByteArray& Dados) {
    return curl_blob{const_cast<char*>(Dados.constData()), size_t(Dados.size()), CURL_BLOB_NOCOPY};
}

class TNfeWebService : public INfeWebService, public INfeWebServiceNacional {
public:
    TNfeWebService(QString Modelo, QString Autorizador, int Ambiente, QString CodigoUF, QString NumeroSerie, int Local,
                   TObterCertificadoCliente ObterCertificado, TConfiguracaoWebService Configuracao)
        : FModelo(std::move(Modelo)),
          FAutorizador(std::move(Autorizador)),
          FAmbiente(Ambiente),
          FCodigoUF(std::move(CodigoUF)),
          FNumeroSerie(std::move(NumeroSerie)),
          FLocal(Local),
          FObterCertificado(std::move(ObterCertificado)),
          FConfiguracao(std::move(Configuracao)) {}

    void StatusServico(const QString& Versao, const QString& Xml, QString& Resposta) override {
        Chamar(NfeCoreWebService_impl::StatusServico, Versao, Xml, Resposta);
    }
    void Autorizacao(const QString& Versao, const QString& Xml, QString& Resposta) override {
        Chamar(NfeCoreWebService_impl::Autorizacao, Versao, Xml, Resposta);
    }
    void RetAutorizacao(const QString& Versao, const QString& Xml, QString& Resposta) override {
        Chamar(NfeCoreWebService_impl::RetAutorizacao, Versao, Xml, Resposta);
    }
    void ConsultaProtocolo(const QString& Versao, const QString& Xml, QString& Resposta) override {
        Chamar(NfeCoreWebService_impl::ConsultaProtocolo, Versao, Xml, Resposta);
    }
    void Inutilizacao(const QString& Versao, const QString& Xml, QString& Resposta) override {
        Chamar(NfeCoreWebService_impl::Inutilizacao, Versao, Xml, Resposta);
    }
    void ConsultaCadastro(const QString& Versao, const QString& Xml, QString& Resposta) override {
        Chamar(NfeCoreWebService_impl::ConsultaCadastro, Versao, Xml, Resposta);
    }
    void RecepcaoEvento(const QString& Versao, const QString& Xml, QString& Resposta) override {
        Chamar(NfeCoreWebService_impl::RecepcaoEvento, Versao, Xml, Resposta);
    }
    void RecepcaoEventoEPEC(const QString& Versao, const QString& Xml, QString& Resposta) override {
        Chamar(NfeCoreWebService_impl::RecepcaoEvento, Versao, Xml, Resposta);
    }
    void DistribuicaoDownload(const QString& Versao, const QString& Xml, QString& Resposta) override {
        Chamar(NfeCoreWebService_impl::DistribuicaoDownload, Versao, Xml, Resposta);
    }
    void ConsultaGTIN(const QString& Versao, const QString& Xml, QString& Resposta) override {
        Chamar(NfeCoreWebService_impl::ConsultaGTIN, Versao, Xml, Resposta);
    }

private:
    void Chamar(const TServicoSefaz& Servico, const QString& Versao, const QString& Xml, QString& Resposta) {
        const QString ns = QString::fromLatin1(Servico.Namespace);
        const QString url = EnderecoServico(TabelaEnderecos(FConfiguracao), FModelo, FAutorizador, FAmbiente,
                                            QString::fromLatin1(Servico.Chave), Versao);
        const QString cabecalho =
            Servico.Cabecalho ? QStringLiteral("<cUF>%1</cUF><versaoDados>%2</versaoDados>").arg(FCodigoUF, Versao)
                              : QString();
        const QByteArray tipo =
            "application/soap+xml; charset=utf-8; action=\"" + ns.toLatin1() + '/' + QByteArray(Servico.Operacao) + '"';
        const TRespostaHttp resposta = EnviarHttps(url, tipo, MontarEnvelopeSoap(ns, Xml, cabecalho).toUtf8(),
                                                   FObterCertificado(FNumeroSerie, FLocal), FConfiguracao);
        Resposta = ExtrairRespostaSoap(resposta.Status, resposta.Corpo);
    }

    QString FModelo;
    QString FAutorizador;
    int FAmbiente;
    QString FCodigoUF;
    QString FNumeroSerie;
    int FLocal;
    TObterCertificadoCliente FObterCertificado;
    TConfiguracaoWebService FConfiguracao;
};

}  // namespace NfeCoreWebService_impl

TRespostaHttp EnviarHttps(const QString& Url, const QByteArray& ContentType, const QByteArray& Corpo,
                          const TCertificadoCliente& Certificado, const TConfiguracaoWebService& Configuracao) {
    using namespace NfeCoreWebService_impl;
    IniciarCurl();
    const TCurl curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) throw ENfeCoreException(QStringLiteral("Falha ao iniciar a comunicação com a SEFAZ."));
    CURL* c = curl.get();
    const char* sistemaArquivo = nullptr;
    const char* sistemaPasta = nullptr;
    curl_easy_getinfo(c, CURLINFO_CAINFO, &sistemaArquivo);
    curl_easy_getinfo(c, CURLINFO_CAPATH, &sistemaPasta);
    const TLojaCAPtr loja = LojaCA(sistemaArquivo, sistemaPasta, Configuracao.ArquivoCA, Url);
    const QByteArray url = Url.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, Corpo.constData());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(Corpo.size()));
    curl_slist* cabecalhos = curl_slist_append(nullptr, ("Content-Type: " + ContentType).constData());
    cabecalhos = curl_slist_append(cabecalhos, "Expect:");
    const TLista liberar(cabecalhos, &curl_slist_free_all);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabecalhos);
    curl_easy_setopt(c, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_CAINFO, nullptr);
    curl_easy_setopt(c, CURLOPT_CAPATH, nullptr);
    TContextoTls contexto{loja.get(), Certificado.A1.get(), {}};
    curl_easy_setopt(c, CURLOPT_SSL_CTX_FUNCTION, &PrepararContextoTls);
    curl_easy_setopt(c, CURLOPT_SSL_CTX_DATA, &contexto);
    curl_blob cert = Blob(Certificado.CadeiaPem);
    curl_blob chave = Blob(Certificado.ChavePem);
    if (!Certificado.CadeiaPem.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_SSLCERT_BLOB, &cert);
        curl_easy_setopt(c, CURLOPT_SSLCERTTYPE, "PEM");
        curl_easy_setopt(c, CURLOPT_SSLKEY_BLOB, &chave);
        curl_easy_setopt(c, CURLOPT_SSLKEYTYPE, "PEM");
    }
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(Configuracao.TempoConexaoMs));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(Configuracao.TempoTotalMs));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    TRespostaHttp resposta;
    TDestinoCurl destino{&resposta.Corpo, TamanhoMaximoResposta};
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &ReceberCorpoCurl);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &destino);
    char erro[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erro);
    const CURLcode rc = curl_easy_perform(c);
    if (!contexto.ErroCarga.isEmpty()) throw ENfeCoreException(contexto.ErroCarga);
    if (rc != CURLE_OK) throw ENfeCoreException(MensagemCurl(rc, erro, Url));
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &resposta.Status);
    return resposta;
}

QString TabelaEnderecos(const TConfiguracaoWebService& Configuracao) {
    QString arquivo = Configuracao.ArquivoEnderecos;
    if (arquivo.isEmpty()) {
        // Without an application there is no program folder (and a relative
        // name would be read from wherever the process stands).
        const QString aoLado =
            QCoreApplication::instance()
                ? QDir(QCoreApplication::applicationDirPath())
                      .filePath(QLatin1String(NfeCoreWebService_impl::NomeTabela) + QStringLiteral(".ini"))
                : QString();
        arquivo = !aoLado.isEmpty() && QFile::exists(aoLado) ? aoLado : QStringLiteral(":/nfecore/nfe_webservices.ini");
    }
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw ENfeCoreException(
            QStringLiteral("Não foi possível ler a tabela de endereços dos web services \"%1\".").arg(arquivo));
    return QString::fromUtf8(f.readAll());
}

// The look-up and its redirections are the component base's; only its
// exception is turned into the library's.
QString EnderecoServico(const QString& Tabela, const QString& Modelo, const QString& Autorizador, int Ambiente,
                        const QString& Servico, const QString& Versao) {
    TKitDFe kit;
    kit.Configuracoes().WebServices().SetNomeRecursoServicos(QLatin1String(NfeCoreWebService_impl::NomeTabela));
    kit.Configuracoes().WebServices().Params().SetText(Tabela);
    double versao = kit.TextoParaVersao(Versao);
    QString url, wsdl, acao;
    try {
        kit.LerServicoDeParams(Modelo, Autorizador.trimmed().toUpper(), Ambiente != 1, Servico, versao, url, wsdl,
                               acao);
    } catch (const EKitDFeException& e) {
        throw ENfeCoreException(e.Message());
    }
    return url;
}

QString ServidorContingencia(const QString& Tabela, const QString& UF, int Ambiente) {
    TKitDFe kit;
    kit.Configuracoes().WebServices().Params().SetText(Tabela);
    kit.LerParamsIni();
    const QString secao = QStringLiteral("NFe_") + UF.trimmed().toUpper() + (Ambiente == 1 ? QStringLiteral("_P") : QStringLiteral("_H"));
    return kit.IniParams().ReadString(secao, QStringLiteral("SVC"), QString()).trimmed().toUpper();
}

TCertificadoCliente CertificadoClienteDosRepositorios(const QString& NumeroSerie, int Local) {
    return {{}, {}, ObterCertificado(NumeroSerie, Local)};
}

TNfeWebServiceFactory::TNfeWebServiceFactory(TObterCertificadoCliente ObterCertificado,
                                             TConfiguracaoWebService Configuracao)
    : FObterCertificado(std::move(ObterCertificado)), FConfiguracao(std::move(Configuracao)) {}

INfeWebServicePtr TNfeWebServiceFactory::CriarServicoNFe(int Layout, int Ambiente, const QString& Autorizador,
                                                         const QString& CodigoUF, const QString& NumeroSerie,
                                                         int Local) {
    return std::make_shared<NfeCoreWebService_impl::TNfeWebService>(
        QStringLiteral("NFe"), Autorizador, Ambiente, CodigoUF, NumeroSerie, Local, FObterCertificado, FConfiguracao);
}

INfeWebServicePtr TNfeWebServiceFactory::CriarServicoNFCe(int Layout, int Ambiente, const QString& Autorizador,
                                                          const QString& CodigoUF, const QString& NumeroSerie,
                                                          int Local) {
    return std::make_shared<NfeCoreWebService_impl::TNfeWebService>(
        QStringLiteral("NFCe"), Autorizador, Ambiente, CodigoUF, NumeroSerie, Local, FObterCertificado, FConfiguracao);
}

INfeWebServiceNacionalPtr TNfeWebServiceFactory::CriarServicoNacional(int Layout, int Ambiente, const QString& CodigoUF,
                                                                      const QString& NumeroSerie, int Local) {
    return std::make_shared<NfeCoreWebService_impl::TNfeWebService>(QStringLiteral("NFe"), QStringLiteral("AN"),
                                                                    Ambiente, CodigoUF, NumeroSerie, Local,
                                                                    FObterCertificado, FConfiguracao);
}
