// A serial port through the terminal interface of POSIX (termios): the few
// calls a receipt printer needs, with no serial library under them.
#pragma once

#include <QByteArrayView>
#include <QString>

// Errors are EInOutError with the port's name and the system's reason.
class TSerialPort {
public:
    TSerialPort() = default;
    ~TSerialPort();
    TSerialPort(const TSerialPort&) = delete;
    TSerialPort& operator=(const TSerialPort&) = delete;

    // Port is a device path; "COMn" names /dev/ttyS(n-1), as the Windows
    // settings of a station call the first ports.
    void Connect(const QString& Port);
    bool Active() const { return FHandle >= 0; }
    // Raw bytes: no line-end translation, no echo. Parity is 'N', 'E', 'O',
    // 'M' or 'S'; StopBits the code 0 (one), 1 (one and a half, sent as two:
    // termios knows no half bit) or 2 (two).
    void Config(int Baud, int DataBits, char Parity, int StopBits, bool SoftFlow, bool HardFlow);
    // Writes as much of Data as the port takes, each wait for room bounded by
    // TimeoutMs; the count written, short when the port stayed busy.
    qsizetype SendBuffer(QByteArrayView Data, int TimeoutMs);
    // Waits while the port still sends what it was given; output that stops
    // moving for TimeoutMs (a printer holding the flow off) is discarded, so
    // closing never hangs.
    void Flush(int TimeoutMs);
    void CloseSocket() noexcept;

private:
    [[noreturn]] void Falha(const QString& Operacao) const;

    QString FPort;
    int FHandle = -1;
};
