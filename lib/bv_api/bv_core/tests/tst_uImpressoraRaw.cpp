#include <uImpressoraRaw.h>

#include <QdTesting.h>

#include <QByteArray>
#include <QDir>
#include <QList>

#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tst_uImpressoraRaw_impl {

const QString SemDocumento = QStringLiteral("Printer is not currently printing");

QStringList Impressoras() { return {QStringLiteral("Laser"), QStringLiteral("Matricial"), QStringLiteral("Termica")}; }

// A print server on the loopback that speaks just enough IPP for one job:
// it answers Create-Job with job 42 and keeps what Send-Document carried.
// Every wait is bounded, so a client that never comes ends the test.
class TServidorIpp {
public:
    struct TPedido {
        int Operacao = 0;
        QByteArray Formato;     // document-format
        QByteArray Impressora;  // printer-uri
        QByteArray Documento;   // the bytes after the attributes
    };

    // StatusCriar: the IPP status Create-Job answers with (0 successful-ok).
    explicit TServidorIpp(quint16 StatusCriar = 0) : FStatusCriar(StatusCriar) {
        FEscuta = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in endereco{};
        endereco.sin_family = AF_INET;
        endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(FEscuta, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco);
        ::listen(FEscuta, 4);
        socklen_t tamanho = sizeof endereco;
        ::getsockname(FEscuta, reinterpret_cast<sockaddr*>(&endereco), &tamanho);
        FPorta = ntohs(endereco.sin_port);
        FThread = std::thread([this] { Atender(); });
    }
    ~TServidorIpp() {
        Encerrar();
        ::close(FEscuta);
    }

    QString Endereco() const { return QStringLiteral("127.0.0.1:%1").arg(FPorta); }
    // Complete once the destructor has run or Encerrar returned.
    const QList<TPedido>& Pedidos() const { return FPedidos; }
    void Encerrar() {
        if (FThread.joinable()) FThread.join();
    }

private:
    static bool Esperar(int Socket) {
        pollfd p{Socket, POLLIN, 0};
        return ::poll(&p, 1, 10000) == 1;
    }

    // Reads until Fim is in FBuffer; false when the peer went away.
    bool LerAte(int Socket, const QByteArray& Fim) {
        while (!FBuffer.contains(Fim)) {
            char bloco[4096];
            if (!Esperar(Socket)) return false;
            const ssize_t n = ::recv(Socket, bloco, sizeof bloco, 0);
            if (n <= 0) return false;
            FBuffer.append(bloco, n);
        }
        return true;
    }

    bool LerBytes(int Socket, qsizetype Quantos) {
        while (FBuffer.size() < Quantos) {
            char bloco[4096];
            if (!Esperar(Socket)) return false;
            const ssize_t n = ::recv(Socket, bloco, sizeof bloco, 0);
            if (n <= 0) return false;
            FBuffer.append(bloco, n);
        }
        return true;
    }

    QByteArray Tirar(qsizetype Quantos) {
        const QByteArray parte = FBuffer.left(Quantos);
        FBuffer.remove(0, Quantos);
        return parte;
    }

    // One HTTP request's body, plain or chunked; null when the peer left.
    bool LerPedido(int Socket, QByteArray& Corpo) {
        if (!LerAte(Socket, "\r\n\r\n")) return false;
        const QByteArray cabecalho = Tirar(FBuffer.indexOf("\r\n\r\n") + 4).toLower();
        if (cabecalho.contains("expect: 100-continue")) ::send(Socket, "HTTP/1.1 100 Continue\r\n\r\n", 25, 0);
        Corpo.clear();
        if (cabecalho.contains("transfer-encoding: chunked")) {
            for (;;) {
                if (!LerAte(Socket, "\r\n")) return false;
                const qsizetype tamanho = Tirar(FBuffer.indexOf("\r\n") + 2).trimmed().toLongLong(nullptr, 16);
                if (!LerBytes(Socket, tamanho + 2)) return false;
                Corpo += Tirar(tamanho);
                Tirar(2);
                if (tamanho == 0) return true;
            }
        }
        const qsizetype inicio = cabecalho.indexOf("content-length:");
        const qsizetype tamanho =
            inicio < 0
                ? 0
                : cabecalho.mid(inicio + 15, cabecalho.indexOf('\r', inicio) - inicio - 15).trimmed().toLongLong();
        if (!LerBytes(Socket, tamanho)) return false;
        Corpo = Tirar(tamanho);
        return true;
    }

    static TPedido Interpretar(const QByteArray& Ipp) {
        TPedido pedido;
        pedido.Operacao = (uchar(Ipp[2]) << 8) | uchar(Ipp[3]);
        qsizetype i = 8;
        QByteArray nome;
        while (i < Ipp.size()) {
            const uchar tag = uchar(Ipp[i++]);
            if (tag == 0x03) break;
            if (tag < 0x10) continue;
            const int tamanhoNome = (uchar(Ipp[i]) << 8) | uchar(Ipp[i + 1]);
            if (tamanhoNome > 0) nome = Ipp.mid(i + 2, tamanhoNome);
            i += 2 + tamanhoNome;
            const int tamanhoValor = (uchar(Ipp[i]) << 8) | uchar(Ipp[i + 1]);
            const QByteArray valor = Ipp.mid(i + 2, tamanhoValor);
            i += 2 + tamanhoValor;
            if (nome == "document-format") pedido.Formato = valor;
            if (nome == "printer-uri") pedido.Impressora = valor;
        }
        pedido.Documento = Ipp.mid(i);
        return pedido;
    }

    // Success for every operation but a refused Create-Job; job 42 otherwise.
    QByteArray Resposta(const QByteArray& Pedido, const TPedido& Lido) const {
        const quint16 status = Lido.Operacao == 0x0005 ? FStatusCriar : 0;
        QByteArray ipp("\x02\x00", 2);
        ipp += char(status >> 8);
        ipp += char(status);
        ipp += Pedido.mid(4, 4);  // request-id
        const auto atributo = [&](char Tag, const QByteArray& Nome, const QByteArray& Valor) {
            ipp += Tag;
            ipp += char(Nome.size() >> 8);
            ipp += char(Nome.size());
            ipp += Nome;
            ipp += char(Valor.size() >> 8);
            ipp += char(Valor.size());
            ipp += Valor;
        };
        ipp += '\x01';
        atributo('\x47', "attributes-charset", "utf-8");
        atributo('\x48', "attributes-natural-language", "en");
        if (Lido.Operacao == 0x0005 && status == 0) {
            ipp += '\x02';
            atributo('\x21', "job-id", QByteArray("\x00\x00\x00\x2a", 4));
        }
        ipp += '\x03';
        return "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " + QByteArray::number(ipp.size()) +
               "\r\n\r\n" + ipp;
    }

    void Atender() {
        if (!Esperar(FEscuta)) return;
        const int conexao = ::accept(FEscuta, nullptr, nullptr);
        QByteArray corpo;
        while (LerPedido(conexao, corpo)) {
            const TPedido pedido = Interpretar(corpo);
            FPedidos.append(pedido);
            const QByteArray resposta = Resposta(corpo, pedido);
            ::send(conexao, resposta.constData(), size_t(resposta.size()), 0);
            if (pedido.Operacao == 0x0006) break;  // Send-Document: the job is complete
        }
        ::close(conexao);
    }

    quint16 FStatusCriar = 0;
    int FEscuta = -1;
    int FPorta = 0;
    QByteArray FBuffer;
    QList<TPedido> FPedidos;
    std::thread FThread;
};

}  // namespace tst_uImpressoraRaw_impl

using tst_uImpressoraRaw_impl::Impressoras;
using tst_uImpressoraRaw_impl::SemDocumento;

TEST(TImpressoraRaw, DocumentGoesAsOneJobToTheSelectedPrinter) {
    TCapturaImpressao impressao(Impressoras(), QStringLiteral("Laser"));
    TImpressoraRaw& impressora = Printer();
    ASSERT_EQ(impressora.PrinterIndex(), -1);
    impressora.SetPrinterIndex(1);
    impressora.SetTitle(QStringLiteral("nota.txt"));
    impressora.BeginDoc();
    impressora.PassThrough("\x1b@");
    impressora.PassThrough(QByteArray("A\0B", 3));
    impressora.PassThrough("\r\n\f");
    EXPECT_TRUE(impressao.Jobs().isEmpty());
    impressora.EndDoc();

    ASSERT_EQ(impressao.Jobs().size(), 1);
    EXPECT_EQ(impressao.Jobs()[0].PrinterName, "Matricial");
    EXPECT_EQ(impressao.Jobs()[0].Title, "nota.txt");
    EXPECT_EQ(impressao.Jobs()[0].Data, QByteArray("\x1b@A\0B\r\n\f", 8));
    EXPECT_FALSE(impressora.Printing());
    EXPECT_EQ(impressora.PrinterIndex(), 1);
}

TEST(TImpressoraRaw, IndexMinusOneIsTheDefaultPrinter) {
    TCapturaImpressao impressao(Impressoras(), QStringLiteral("Termica"));
    Printer().SetPrinterIndex(0);
    Printer().SetPrinterIndex(-1);
    EXPECT_EQ(Printer().PrinterName(), "Termica");
    Printer().BeginDoc();
    Printer().EndDoc();
    ASSERT_EQ(impressao.Jobs().size(), 1);
    EXPECT_EQ(impressao.Jobs()[0].PrinterName, "Termica");
}

TEST(TImpressoraRaw, MisuseRaisesEPrinter) {
    TCapturaImpressao impressao(Impressoras(), QString());
    TImpressoraRaw& impressora = Printer();
    EXPECT_TRUE(
        QdTeste::Lanca<EPrinter>([&] { impressora.SetPrinterIndex(3); }, QStringLiteral("Printer index out of range")));
    EXPECT_TRUE(QdTeste::Lanca<EPrinter>([&] { impressora.SetPrinterIndex(-2); },
                                         QStringLiteral("Printer index out of range")));
    EXPECT_TRUE(QdTeste::Lanca<EPrinter>([&] { impressora.BeginDoc(); },
                                         QStringLiteral("There is no default printer currently selected")));
    EXPECT_TRUE(QdTeste::Lanca<EPrinter>([&] { impressora.EndDoc(); }, SemDocumento));
    EXPECT_TRUE(QdTeste::Lanca<EPrinter>([&] { impressora.PassThrough("x"); }, SemDocumento));
    impressora.SetPrinterIndex(2);
    impressora.BeginDoc();
    EXPECT_TRUE(QdTeste::Lanca<EPrinter>([&] { impressora.BeginDoc(); }, QStringLiteral("Printing in progress")));
    impressora.EndDoc();
    EXPECT_EQ(impressao.Jobs().size(), 1);
}

TEST(TImpressoraRaw, AbortDropsTheDocument) {
    TCapturaImpressao impressao;
    Printer().BeginDoc();
    Printer().PassThrough("descartado");
    Printer().Abort();
    EXPECT_FALSE(Printer().Printing());
    Printer().BeginDoc();
    Printer().PassThrough("impresso");
    Printer().EndDoc();
    ASSERT_EQ(impressao.Jobs().size(), 1);
    EXPECT_EQ(impressao.Jobs()[0].Data, "impresso");
}

TEST(TImpressoraRaw, RefusedJobReachesTheCallerAndClosesTheDocument) {
    TCapturaImpressao impressao;
    impressao.Captura().SetFailure(QStringLiteral("sem papel"));
    Printer().BeginDoc();
    Printer().PassThrough("x");
    EXPECT_TRUE(QdTeste::Lanca<EPrinter>([] { Printer().EndDoc(); },
                                         QStringLiteral("Falha ao imprimir em \"Captura\": sem papel")));
    EXPECT_FALSE(Printer().Printing());
    EXPECT_TRUE(impressao.Jobs().isEmpty());
}

TEST(TImpressoraRaw, CaptureGuardPutsThePreviousBackendBack) {
    const IRawPrinterPtr antes = Printer().Backend();
    {
        TCapturaImpressao impressao;
        EXPECT_NE(Printer().Backend(), antes);
        Printer().BeginDoc();
    }
    EXPECT_EQ(Printer().Backend(), antes);
    EXPECT_FALSE(Printer().Printing());
}

TEST(TFileRawPrinter, JobsFollowOneAnotherInTheFile) {
    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("lp0"));
    TFileRawPrinter impressora({arquivo});
    ASSERT_EQ(impressora.DefaultPrinter(), arquivo);
    impressora.SendJob(arquivo, QStringLiteral("um"), QByteArray("\x1b@primeiro\f", 11));
    impressora.SendJob(arquivo, QStringLiteral("dois"), "segundo\f");
    EXPECT_EQ(QdTeste::LerArquivo(arquivo), QByteArray("\x1b@primeiro\fsegundo\f"));
}

TEST(TFileRawPrinter, PathThatCantBeWrittenOrIsNotListedRaises) {
    QdTeste::TPastaTemporaria pasta;
    const QString semPasta = pasta.Arquivo(QStringLiteral("nao/existe/lp0"));
    TFileRawPrinter impressora({semPasta});
    try {
        impressora.SendJob(semPasta, QString(), "x");
        ADD_FAILURE() << "nothing was raised";
    } catch (const EPrinter& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Falha ao imprimir em \"%1\": ").arg(semPasta)))
            << e.Message().toStdString();
    }
    const QString outro = pasta.Arquivo(QStringLiteral("outro"));
    EXPECT_TRUE(
        QdTeste::Lanca<EPrinter>([&] { impressora.SendJob(outro, QString(), "x"); },
                                 QStringLiteral("Falha ao imprimir em \"%1\": impressora desconhecida").arg(outro)));
    EXPECT_FALSE(QFile::exists(outro));
}

// Nothing listens on port 1 of the loopback: the scheduler is unreachable.
TEST(TCupsRawPrinter, UnreachableSchedulerListsNothingAndRefusesJobs) {
    TCupsRawPrinter cups(QStringLiteral("127.0.0.1:1"));
    EXPECT_TRUE(cups.Printers().isEmpty());
    EXPECT_EQ(cups.DefaultPrinter(), QString());
    EXPECT_TRUE(QdTeste::Lanca<EPrinter>(
        [&] { cups.SendJob(QStringLiteral("Matricial"), QStringLiteral("t"), "x"); },
        QStringLiteral("Falha ao imprimir em \"Matricial\": servidor de impressão 127.0.0.1:1 inacessível")));
}

TEST(TCupsRawPrinter, JobIsCreatedAndSentInTheRawFormat) {
    tst_uImpressoraRaw_impl::TServidorIpp servidor;
    TCupsRawPrinter cups(servidor.Endereco());
    const QByteArray dados = QByteArray("\x1b@NOTA 000123\r\n\x0c", 17) + QByteArray(3000, '\xC7');
    cups.SendJob(QStringLiteral("Matricial"), QStringLiteral("nota.txt"), dados);
    servidor.Encerrar();

    const auto& pedidos = servidor.Pedidos();
    ASSERT_EQ(pedidos.size(), 2);
    const auto& criar = pedidos[0];
    const auto& enviar = pedidos[1];
    EXPECT_EQ(criar.Operacao, 0x0005);  // Create-Job
    EXPECT_TRUE(criar.Impressora.endsWith("/printers/Matricial")) << criar.Impressora.toStdString();
    EXPECT_EQ(enviar.Operacao, 0x0006);  // Send-Document
    EXPECT_EQ(enviar.Formato, "application/vnd.cups-raw");
    EXPECT_EQ(enviar.Documento, dados);
}

TEST(TCupsRawPrinter, JobRefusedByTheServerRaisesAndSendsNoDocument) {
    tst_uImpressoraRaw_impl::TServidorIpp servidor(0x0406);  // client-error-not-found
    TCupsRawPrinter cups(servidor.Endereco());
    try {
        cups.SendJob(QStringLiteral("Sumida"), QStringLiteral("t"), "x");
        ADD_FAILURE() << "nothing was raised";
    } catch (const EPrinter& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Falha ao imprimir em \"Sumida\": ")))
            << e.Message().toStdString();
    }
    servidor.Encerrar();
    ASSERT_EQ(servidor.Pedidos().size(), 1);
    EXPECT_EQ(servidor.Pedidos()[0].Operacao, 0x0005);
}
