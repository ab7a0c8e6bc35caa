#include "uSerialPort.h"

#include <System.h>

#include <QRegularExpression>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace uSerialPort_impl {

QString Dispositivo(const QString& Port) {
    static const QRegularExpression com(QStringLiteral("^COM([1-9][0-9]*)$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const auto m = com.match(Port);
    return m.hasMatch() ? QStringLiteral("/dev/ttyS%1").arg(m.captured(1).toInt() - 1) : Port;
}

speed_t Velocidade(int Baud) {
    static constexpr std::pair<int, speed_t> velocidades[] = {
        {1200, B1200},   {2400, B2400},     {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},
        {57600, B57600}, {115200, B115200}, {230400, B230400}, {460800, B460800}, {921600, B921600},
    };
    for (const auto& [baud, velocidade] : velocidades)
        if (baud == Baud) return velocidade;
    return B0;
}

tcflag_t BitsDeDados(int DataBits) {
    switch (DataBits) {
        case 5:
            return CS5;
        case 6:
            return CS6;
        case 7:
            return CS7;
        case 8:
            return CS8;
        default:
            return 0;
    }
}

// The parity bits of c_cflag; mark and space are parity with CMSPAR, the
// bit then fixed at 1 (odd) or 0 (even).
bool Paridade(char Parity, tcflag_t& Bits) {
    switch (Parity) {
        case 'N':
            Bits = 0;
            return true;
        case 'E':
            Bits = PARENB;
            return true;
        case 'O':
            Bits = PARENB | PARODD;
            return true;
        case 'M':
            Bits = PARENB | CMSPAR | PARODD;
            return true;
        case 'S':
            Bits = PARENB | CMSPAR;
            return true;
        default:
            return false;
    }
}

int FilaDeSaida(int Handle) {
    int n = 0;
    return ::ioctl(Handle, TIOCOUTQ, &n) == 0 ? n : 0;
}

}  // namespace uSerialPort_impl

TSerialPort::~TSerialPort() { CloseSocket(); }

void TSerialPort::Falha(const QString& Operacao) const {
    throw EInOutError(
        QStringLiteral("Porta serial %1: %2 (%3)").arg(FPort, Operacao, QString::fromLocal8Bit(std::strerror(errno))));
}

void TSerialPort::Connect(const QString& Port) {
    CloseSocket();
    FPort = Port;
    const QByteArray caminho = uSerialPort_impl::Dispositivo(Port).toLocal8Bit();
    // Non-blocking, so neither the open (waiting for a carrier) nor a write
    // (waiting for the printer) can hold the caller past its time-out.
    FHandle = ::open(caminho.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (FHandle < 0) Falha(QStringLiteral("não foi possível abrir"));
}

void TSerialPort::Config(int Baud, int DataBits, char Parity, int StopBits, bool SoftFlow, bool HardFlow) {
    const speed_t velocidade = uSerialPort_impl::Velocidade(Baud);
    if (velocidade == B0)
        throw EInOutError(QStringLiteral("Porta serial %1: velocidade %2 não suportada").arg(FPort).arg(Baud));
    const tcflag_t tamanho = uSerialPort_impl::BitsDeDados(DataBits);
    if (!tamanho)
        throw EInOutError(QStringLiteral("Porta serial %1: %2 bits de dados não suportados").arg(FPort).arg(DataBits));
    tcflag_t paridade = 0;
    if (!uSerialPort_impl::Paridade(Parity, paridade))
        throw EInOutError(
            QStringLiteral("Porta serial %1: paridade %2 não suportada").arg(FPort, QChar::fromLatin1(Parity)));

    termios t{};
    if (::tcgetattr(FHandle, &t) != 0) Falha(QStringLiteral("não é uma porta serial"));
    ::cfmakeraw(&t);
    t.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    t.c_cflag |= tamanho | paridade | CLOCAL | CREAD;
    if (StopBits != 0) t.c_cflag |= CSTOPB;
    if (HardFlow) t.c_cflag |= CRTSCTS;
    t.c_iflag &= ~(IXON | IXOFF | IXANY);
    if (SoftFlow) t.c_iflag |= IXON | IXOFF;
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    ::cfsetispeed(&t, velocidade);
    ::cfsetospeed(&t, velocidade);
    if (::tcsetattr(FHandle, TCSANOW, &t) != 0) Falha(QStringLiteral("não foi possível configurar"));
}

qsizetype TSerialPort::SendBuffer(QByteArrayView Data, int TimeoutMs) {
    qsizetype enviados = 0;
    while (enviados < Data.size()) {
        pollfd p{FHandle, POLLOUT, 0};
        const int pronto = ::poll(&p, 1, TimeoutMs);
        if (pronto < 0 && errno == EINTR) continue;
        if (pronto < 0) Falha(QStringLiteral("erro aguardando a porta"));
        if (pronto == 0) break;
        const ssize_t n = ::write(FHandle, Data.data() + enviados, size_t(Data.size() - enviados));
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n < 0) Falha(QStringLiteral("erro de escrita"));
        enviados += n;
    }
    return enviados;
}

void TSerialPort::Flush(int TimeoutMs) {
    using namespace std::chrono;
    int restante = uSerialPort_impl::FilaDeSaida(FHandle);
    auto ultimoAvanco = steady_clock::now();
    while (restante > 0) {
        std::this_thread::sleep_for(milliseconds(10));
        const int agora = uSerialPort_impl::FilaDeSaida(FHandle);
        if (agora < restante) ultimoAvanco = steady_clock::now();
        restante = agora;
        if (restante > 0 && steady_clock::now() - ultimoAvanco > milliseconds(TimeoutMs)) {
            ::tcflush(FHandle, TCOFLUSH);
            return;
        }
    }
    // The queue is empty; what remains is the last character in the line
    // driver's hardware, which tcdrain waits for.
    ::tcdrain(FHandle);
}

void TSerialPort::CloseSocket() noexcept {
    if (FHandle < 0) return;
    ::close(FHandle);
    FHandle = -1;
}
