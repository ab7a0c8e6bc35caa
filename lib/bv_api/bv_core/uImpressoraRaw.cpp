#include "uImpressoraRaw.h"

#include <QFile>

#include <cups/cups.h>

#include <utility>

namespace uImpressoraRaw_impl {

std::unique_ptr<TImpressoraRaw> Instancia;

[[noreturn]] void FalhaImpressao(const QString& PrinterName, const QString& Motivo) {
    throw EPrinter(QStringLiteral("Falha ao imprimir em \"%1\": %2").arg(PrinterName, Motivo));
}

// A connection of our own when a server is named; CUPS_HTTP_DEFAULT (null)
// otherwise, which CUPS opens and keeps per thread.
class TConexaoCups {
public:
    explicit TConexaoCups(const QString& Server) {
        if (Server.isEmpty()) return;
        FExplicita = true;
        QString host = Server;
        int porta = ippPort();
        const int doisPontos = Server.lastIndexOf(u':');
        if (doisPontos > 0) {
            bool ok = false;
            const int p = Server.mid(doisPontos + 1).toInt(&ok);
            if (ok) {
                host = Server.left(doisPontos);
                porta = p;
            }
        }
        FHttp = httpConnect2(host.toUtf8().constData(), porta, nullptr, AF_UNSPEC, cupsEncryption(), 1, 10000, nullptr);
    }
    ~TConexaoCups() {
        if (FHttp) httpClose(FHttp);
    }
    TConexaoCups(const TConexaoCups&) = delete;
    TConexaoCups& operator=(const TConexaoCups&) = delete;

    // False when a named server could not be reached.
    bool Disponivel() const { return !FExplicita || FHttp; }
    http_t* Http() const { return FHttp; }

private:
    bool FExplicita = false;
    http_t* FHttp = nullptr;
};

class TDestinosCups {
public:
    explicit TDestinosCups(const TConexaoCups& Conexao) {
        if (Conexao.Disponivel()) FQuantos = cupsGetDests2(Conexao.Http(), &FDestinos);
    }
    ~TDestinosCups() { cupsFreeDests(FQuantos, FDestinos); }
    TDestinosCups(const TDestinosCups&) = delete;
    TDestinosCups& operator=(const TDestinosCups&) = delete;

    int Quantos() const { return FQuantos; }
    const cups_dest_t& operator[](int i) const { return FDestinos[i]; }

private:
    int FQuantos = 0;
    cups_dest_t* FDestinos = nullptr;
};

QString UltimoErroCups() { return QString::fromUtf8(cupsLastErrorString()); }

// Create-Job straight to the queue; cupsCreateJob would first look the
// destination up, which a plain IPP print server may not answer. 0 on failure.
int CriarTrabalho(http_t* Http, const QByteArray& Fila, const QByteArray& Titulo) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     Fila.constData());
    ipp_t* pedido = ippNewRequest(IPP_OP_CREATE_JOB);
    ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, Titulo.constData());
    const QByteArray recurso = "/printers/" + Fila;
    ipp_t* resposta = cupsDoRequest(Http, pedido, recurso.constData());  // frees pedido
    int job = 0;
    if (resposta && ippGetStatusCode(resposta) <= IPP_STATUS_OK_CONFLICTING) {
        if (ipp_attribute_t* id = ippFindAttribute(resposta, "job-id", IPP_TAG_INTEGER)) job = ippGetInteger(id, 0);
    }
    ippDelete(resposta);
    return job;
}

}  // namespace uImpressoraRaw_impl

using uImpressoraRaw_impl::FalhaImpressao;

// ---- TCupsRawPrinter

TCupsRawPrinter::TCupsRawPrinter(const QString& Server) : FServer(Server) {}

QStringList TCupsRawPrinter::Printers() const {
    const uImpressoraRaw_impl::TConexaoCups conexao(FServer);
    const uImpressoraRaw_impl::TDestinosCups destinos(conexao);
    QStringList nomes;
    for (int i = 0; i < destinos.Quantos(); ++i)
        if (!destinos[i].instance) nomes << QString::fromUtf8(destinos[i].name);
    return nomes;
}

QString TCupsRawPrinter::DefaultPrinter() const {
    const uImpressoraRaw_impl::TConexaoCups conexao(FServer);
    const uImpressoraRaw_impl::TDestinosCups destinos(conexao);
    for (int i = 0; i < destinos.Quantos(); ++i)
        if (destinos[i].is_default) return QString::fromUtf8(destinos[i].name);
    return {};
}

void TCupsRawPrinter::SendJob(const QString& PrinterName, const QString& Title, const QByteArray& Data) {
    const uImpressoraRaw_impl::TConexaoCups conexao(FServer);
    if (!conexao.Disponivel())
        FalhaImpressao(PrinterName, QStringLiteral("servidor de impressão %1 inacessível").arg(FServer));
    http_t* http = conexao.Http();
    const QByteArray nome = PrinterName.toUtf8();
    const QByteArray titulo = Title.toUtf8();
    const int job = uImpressoraRaw_impl::CriarTrabalho(http, nome, titulo);
    if (job == 0) FalhaImpressao(PrinterName, uImpressoraRaw_impl::UltimoErroCups());
    // Once the job exists, a failure must not leave it held on the queue.
    const auto cancelar = [&](const QString& Motivo) {
        cupsCancelJob2(http, nome.constData(), job, 0);
        FalhaImpressao(PrinterName, Motivo);
    };
    if (cupsStartDocument(http, nome.constData(), job, titulo.constData(), CUPS_FORMAT_RAW, 1) != HTTP_STATUS_CONTINUE)
        cancelar(uImpressoraRaw_impl::UltimoErroCups());
    if (!Data.isEmpty() && cupsWriteRequestData(http, Data.constData(), size_t(Data.size())) != HTTP_STATUS_CONTINUE)
        cancelar(uImpressoraRaw_impl::UltimoErroCups());
    if (cupsFinishDocument(http, nome.constData()) > IPP_STATUS_OK_CONFLICTING)
        cancelar(uImpressoraRaw_impl::UltimoErroCups());
}

// ---- TFileRawPrinter

TFileRawPrinter::TFileRawPrinter(const QStringList& Paths) : FPaths(Paths) {}

QString TFileRawPrinter::DefaultPrinter() const { return FPaths.isEmpty() ? QString() : FPaths.first(); }

void TFileRawPrinter::SendJob(const QString& PrinterName, const QString& Title, const QByteArray& Data) {
    if (!FPaths.contains(PrinterName)) FalhaImpressao(PrinterName, QStringLiteral("impressora desconhecida"));
    QFile destino(PrinterName);
    // Append: a device ignores it, a file keeps the jobs before this one.
    if (!destino.open(QIODevice::WriteOnly | QIODevice::Append)) FalhaImpressao(PrinterName, destino.errorString());
    if (destino.write(Data) != Data.size() || !destino.flush()) FalhaImpressao(PrinterName, destino.errorString());
}

// ---- TCaptureRawPrinter

TCaptureRawPrinter::TCaptureRawPrinter(const QStringList& PrinterNames, const QString& DefaultName)
    : FPrinters(PrinterNames), FDefault(DefaultName) {}

void TCaptureRawPrinter::SendJob(const QString& PrinterName, const QString& Title, const QByteArray& Data) {
    if (!FFailure.isEmpty()) FalhaImpressao(PrinterName, FFailure);
    FJobs.append({PrinterName, Title, Data});
}

// ---- TImpressoraRaw

TImpressoraRaw::TImpressoraRaw(IRawPrinterPtr Backend) : FBackend(std::move(Backend)) {}

void TImpressoraRaw::SetBackend(IRawPrinterPtr Backend) {
    Abort();
    FBackend = std::move(Backend);
    FSelected.clear();
}

QStringList TImpressoraRaw::Printers() const { return FBackend->Printers(); }

int TImpressoraRaw::PrinterIndex() const {
    if (FSelected.isEmpty()) return -1;
    return int(Printers().indexOf(FSelected));
}

void TImpressoraRaw::SetPrinterIndex(int Index) {
    const QStringList lista = Printers();
    if (Index < -1 || Index >= lista.size()) throw EPrinter(QStringLiteral("Printer index out of range"));
    FSelected = Index == -1 ? QString() : lista[Index];
}

QString TImpressoraRaw::PrinterName() const { return FSelected.isEmpty() ? FBackend->DefaultPrinter() : FSelected; }

void TImpressoraRaw::BeginDoc() {
    if (FPrinting) throw EPrinter(QStringLiteral("Printing in progress"));
    const QString nome = PrinterName();
    if (nome.isEmpty()) throw EPrinter(QStringLiteral("There is no default printer currently selected"));
    FJobPrinter = nome;
    FDocument.clear();
    FLinhaCabeca = 0;
    FColunaCabeca = 0;
    FPrinting = true;
}

void TImpressoraRaw::EndDoc() {
    if (!FPrinting) throw EPrinter(QStringLiteral("Printer is not currently printing"));
    const QByteArray documento = std::exchange(FDocument, {});
    FPrinting = false;
    FBackend->SendJob(FJobPrinter, FTitle, documento);
}

void TImpressoraRaw::Abort() {
    FDocument.clear();
    FPrinting = false;
}

void TImpressoraRaw::PassThrough(const QByteArray& Data) {
    if (!FPrinting) throw EPrinter(QStringLiteral("Printer is not currently printing"));
    FDocument += Data;
}

TImpressoraRaw& Printer() {
    auto& instancia = uImpressoraRaw_impl::Instancia;
    if (!instancia) instancia = std::make_unique<TImpressoraRaw>(std::make_shared<TCupsRawPrinter>());
    return *instancia;
}

// ---- TCapturaImpressao

TCapturaImpressao::TCapturaImpressao(const QStringList& PrinterNames, const QString& DefaultName)
    : FCaptura(std::make_shared<TCaptureRawPrinter>(PrinterNames, DefaultName)), FAnterior(Printer().Backend()) {
    Printer().SetBackend(FCaptura);
}

TCapturaImpressao::~TCapturaImpressao() { Printer().SetBackend(FAnterior); }
