#include <uAppCore.h>
#include <uImpressoraRaw.h>
#include <uPrintingDevice.h>

#include <Classes.h>
#include <QdTesting.h>

#include <QByteArray>
#include <QList>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace tst_uPrintingDevice_impl {

// Keeps the size of every write the base hands down.
class TDispositivoGravador : public TCustomPrintingDevice {
public:
    QList<qsizetype> Escritas;
    QByteArray Recebido;

protected:
    void DoOpen() override {}
    void DoWrite(const QByteArray& Text) override {
        Escritas.append(Text.size());
        Recebido += Text;
    }
    void DoClose() override {}
};

QByteArray TodosOsBytes() {
    QByteArray r;
    for (int i = 0; i < 256; ++i) r.append(char(i));
    return r;
}

// A pseudo-terminal pair standing in for a printer on a serial line: the
// device opens the slave by its path, the test reads the master.
class TTerminalFalso {
public:
    TTerminalFalso() {
        FMestre = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (FMestre >= 0 && ::grantpt(FMestre) == 0 && ::unlockpt(FMestre) == 0)
            FEscravo = QString::fromLocal8Bit(::ptsname(FMestre));
    }
    ~TTerminalFalso() {
        if (FMestre >= 0) ::close(FMestre);
    }
    TTerminalFalso(const TTerminalFalso&) = delete;
    TTerminalFalso& operator=(const TTerminalFalso&) = delete;

    bool Pronto() const { return !FEscravo.isEmpty(); }
    QString Porta() const { return FEscravo; }
    // The slave's settings, which the master reports.
    termios Configuracao() const {
        termios t{};
        ::tcgetattr(FMestre, &t);
        return t;
    }
    // Reads until Quantos bytes came or nothing more comes for 2 s.
    QByteArray Ler(qsizetype Quantos) const {
        QByteArray r;
        while (r.size() < Quantos) {
            pollfd p{FMestre, POLLIN, 0};
            if (::poll(&p, 1, 2000) != 1) break;
            char bloco[4096];
            const ssize_t n = ::read(FMestre, bloco, sizeof bloco);
            if (n <= 0) break;
            r.append(bloco, n);
        }
        return r;
    }

private:
    int FMestre = -1;
    QString FEscravo;
};

}  // namespace tst_uPrintingDevice_impl

using namespace tst_uPrintingDevice_impl;
using QdTeste::Lanca;

TEST(TCustomPrintingDevice, WriteStreamSendsThousandByteBlocksEndingWithShortOne) {
    struct {
        int Tamanho;
        QList<qsizetype> Escritas;
    } const casos[] = {
        {0, {0}},
        {999, {999}},
        {2500, {1000, 1000, 500}},
        {2000, {1000, 1000, 0}},  // an exact multiple ends with an empty write
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tamanho);
        QByteArray conteudo;
        for (int i = 0; i < c.Tamanho; ++i) conteudo.append(char(i * 7));
        TMemoryStream stream(conteudo);
        stream.Seek(0, soEnd);  // the device starts from the beginning whatever the position
        TDispositivoGravador dispositivo;
        dispositivo.Open();
        dispositivo.WriteStream(stream);
        EXPECT_EQ(dispositivo.Escritas, c.Escritas);
        EXPECT_EQ(dispositivo.Recebido, conteudo);
    }
}

TEST(TCustomPrintingDevice, OperationsCheckWhetherTheDeviceIsActive) {
    TDispositivoGravador dispositivo;
    TMemoryStream stream;
    const QString inativo = QStringLiteral("Device is not active");
    EXPECT_TRUE(Lanca<EOperacaoInvalida>([&] { dispositivo.Write("x"); }, inativo));
    EXPECT_TRUE(Lanca<EOperacaoInvalida>([&] { dispositivo.WriteStream(stream); }, inativo));
    EXPECT_TRUE(Lanca<EOperacaoInvalida>([&] { dispositivo.Close(); }, inativo));

    dispositivo.Open();
    EXPECT_TRUE(Lanca<EOperacaoInvalida>([&] { dispositivo.Open(); }, QStringLiteral("Device is already active")));
    dispositivo.Close();
    dispositivo.Open();  // a closed device opens again
    dispositivo.Write("x");
    EXPECT_EQ(dispositivo.Recebido, "x");
}

TEST(TFilePrintingDevice, TwoPrintsToOneFileAppend) {
    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("cupom.prn"));
    TFilePrintingDevice dispositivo(arquivo);
    dispositivo.Open();
    dispositivo.Write("primeiro\r\n");
    dispositivo.Close();
    dispositivo.Open();
    dispositivo.Write(QByteArray("\x1B@segundo\0", 10));
    dispositivo.Close();
    EXPECT_EQ(QdTeste::LerArquivo(arquivo), QByteArray("primeiro\r\n\x1B@segundo\0", 20));
}

TEST(TFilePrintingDevice, PathThatCannotBeCreatedFailsAtOpenAndStaysInactive) {
    QdTeste::TPastaTemporaria pasta;
    TFilePrintingDevice dispositivo(pasta.Arquivo(QStringLiteral("nao/existe/cupom.prn")));
    EXPECT_THROW(dispositivo.Open(), EFCreateError);
    EXPECT_FALSE(dispositivo.Active());
    EXPECT_THROW(dispositivo.Open(), EFCreateError);  // not "already active"
}

TEST(TSerialPrintingDevice, PortReceivesEveryByteUnchanged) {
    TTerminalFalso terminal;
    ASSERT_TRUE(terminal.Pronto());
    // Line ends, NUL and the bytes above 127 are where a terminal left in
    // cooked mode would change the stream.
    const QByteArray dados = TodosOsBytes() + "\r\n\n" + TodosOsBytes();
    TSerialPrintingDevice dispositivo(terminal.Porta(), 9600, 8, 0, 0, 0);
    dispositivo.Open();
    dispositivo.Write(dados);
    EXPECT_EQ(terminal.Ler(dados.size()), dados);
    dispositivo.Close();
}

// A pseudo-terminal keeps what the device sets but for two bits: it always
// reports 8 data bits and parity generation off (PARENB), so the parity
// shows in the bits that pick odd and mark/space.
TEST(TSerialPrintingDevice, OpenConfiguresThePort) {
    struct {
        int Baud;
        Byte Parity;
        Byte StopBits;
        Byte FlowControl;
        speed_t Velocidade;
        tcflag_t Paridade;  // PARODD | CMSPAR
        bool DoisStopBits;
        bool Rtscts;
        bool Xonxoff;
    } const casos[] = {
        {9600, 0, 0, 0, B9600, 0, false, false, false},
        {19200, 1, 2, 1, B19200, 0, true, false, true},
        {115200, 2, 1, 2, B115200, PARODD, true, true, false},  // 1.5 goes as two
        {4800, 3, 0, 0, B4800, PARODD | CMSPAR, false, false, false},
        {1200, 4, 0, 0, B1200, CMSPAR, false, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Baud);
        TTerminalFalso terminal;
        ASSERT_TRUE(terminal.Pronto());
        TSerialPrintingDevice dispositivo(terminal.Porta(), c.Baud, 7, c.Parity, c.StopBits, c.FlowControl);
        dispositivo.Open();
        const termios t = terminal.Configuracao();
        EXPECT_EQ(cfgetospeed(&t), c.Velocidade);
        EXPECT_EQ(t.c_cflag & (PARODD | CMSPAR), c.Paridade);
        EXPECT_EQ(bool(t.c_cflag & CSTOPB), c.DoisStopBits);
        EXPECT_EQ(bool(t.c_cflag & CRTSCTS), c.Rtscts);
        EXPECT_EQ(bool(t.c_iflag & IXON), c.Xonxoff);
        EXPECT_FALSE(t.c_oflag & OPOST);  // no output processing: bytes go as they are
        dispositivo.Close();
    }
}

// A printer that stops taking bytes must not freeze the counter forever nor
// lose the rest of the receipt without a word.
TEST(TSerialPrintingDevice, PortThatStaysBusyTimesTheWriteOut) {
    TTerminalFalso terminal;  // its master never reads
    ASSERT_TRUE(terminal.Pronto());
    TSerialPrintingDevice dispositivo(terminal.Porta(), 9600, 8, 0, 0, 0);
    dispositivo.Open();
    EXPECT_TRUE(
        Lanca<EInOutError>([&] { dispositivo.Write(QByteArray(4 << 20, 'x')); },
                           QStringLiteral("Tempo esgotado enviando dados à impressora (%1)").arg(terminal.Porta())));
    dispositivo.Close();  // returns although the port still holds bytes
    EXPECT_FALSE(dispositivo.Active());
}

TEST(TSerialPrintingDevice, PortThatCannotBeUsedFailsAtOpenAndStaysInactive) {
    QdTeste::TPastaTemporaria pasta;
    const QString arquivoComum = pasta.Arquivo(QStringLiteral("nao_serial"));
    QdTeste::GravarArquivo(arquivoComum, "x");
    TTerminalFalso terminal;
    ASSERT_TRUE(terminal.Pronto());
    struct {
        QString Porta;
        int Baud;
        int DataBits;
        const char* Motivo;
    } const casos[] = {
        {pasta.Arquivo(QStringLiteral("ttyNada")), 9600, 8, "não foi possível abrir"},
        {arquivoComum, 9600, 8, "não é uma porta serial"},
        {terminal.Porta(), 12345, 8, "velocidade 12345 não suportada"},
        {terminal.Porta(), 9600, 9, "9 bits de dados não suportados"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Motivo);
        TSerialPrintingDevice dispositivo(c.Porta, c.Baud, c.DataBits, 0, 0, 0);
        try {
            dispositivo.Open();
            ADD_FAILURE() << "opened";
        } catch (const EInOutError& e) {
            EXPECT_TRUE(e.Message().contains(c.Porta)) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.Motivo))) << e.Message().toStdString();
        }
        EXPECT_FALSE(dispositivo.Active());
    }
}

TEST(TSpoolerPrintingDevice, PrintGoesAsOneRawJobNamedAfterTheTimeOfOpening) {
    TCapturaImpressao captura({QStringLiteral("Laser"), QStringLiteral("Termica")}, QStringLiteral("Laser"));
    TSpoolerPrintingDevice dispositivo(QStringLiteral("TERMICA"));  // found without case
    dispositivo.Open();
    dispositivo.Write("\x1B@linha 1\r\n");
    dispositivo.Write("linha 2\r\n");
    dispositivo.Close();
    ASSERT_EQ(captura.Jobs().size(), 1);
    EXPECT_EQ(captura.Jobs()[0].PrinterName, QStringLiteral("Termica"));
    EXPECT_EQ(captura.Jobs()[0].Title, QStringLiteral("doc20261213103000"));  // the pinned clock
    EXPECT_EQ(captura.Jobs()[0].Data, "\x1B@linha 1\r\nlinha 2\r\n");
}

TEST(TSpoolerPrintingDevice, EmptyOrUnknownPrinterIsRefused) {
    TCapturaImpressao captura({QStringLiteral("Termica")}, QStringLiteral("Termica"));
    for (const QString& nome : {QString(), QStringLiteral("Laser")}) {
        SCOPED_TRACE(nome.toStdString());
        TSpoolerPrintingDevice dispositivo(nome);
        EXPECT_TRUE(Lanca<EPrinter>([&] { dispositivo.Open(); }, QStringLiteral("Impressora inválida")));
        EXPECT_FALSE(dispositivo.Active());
    }
    EXPECT_TRUE(captura.Jobs().isEmpty());
}

TEST(TStreamPrintingDevice, WritesAfterWhatTheStreamHoldsAndLeavesItToTheCaller) {
    TMemoryStream stream(QByteArray("antes|"));
    stream.SetPosition(0);
    {
        TStreamPrintingDevice dispositivo(stream);
        dispositivo.Open();
        dispositivo.Write("um|");
        dispositivo.Write("dois");
        dispositivo.Close();
    }
    EXPECT_EQ(stream.Bytes(), "antes|um|dois");
}

TEST(CriarDispositivoImpressao, SettingsBundleChoosesTheDevice) {
    struct {
        const char* Parametros;  // the bundle's lines, "|" between them
        const char* Dispositivo;
    } const casos[] = {
        {"", "SERIAL COM1 9600 8 0 0 0"},
        {"device.type=serial|device.serial.port=/dev/ttyUSB0|device.serial.baud=19200|device.serial.databits=7|"
         "dispositivos.serial.parity=E|dispositivos.serial.stopbits=1.5",
         "SERIAL /dev/ttyUSB0 19200 7 1 1 0"},
        // The settings screen's port and speed keys do not carry parity.
        {"device.type=SERIAL|device.serial.parity=O", "SERIAL COM1 9600 8 0 0 0"},
        {"device.type=spooler|device.spooler.printer=Termica", "SPOOLER Termica"},
        {"device.type=Spooler", "SPOOLER "},
        {"device.type=FILE|device.file.filename=/tmp/cupom.prn", "FILE /tmp/cupom.prn"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Parametros);
        TConfiguration config;
        for (const QString& linha : QString::fromUtf8(c.Parametros).split(u'|', Qt::SkipEmptyParts))
            config.SetString(linha.section(u'=', 0, 0), linha.section(u'=', 1));
        const IPrintingDevicePtr dispositivo = CriarDispositivoImpressao(config);
        QString descricao;
        if (auto* s = dynamic_cast<TSerialPrintingDevice*>(dispositivo.get()))
            descricao = QStringLiteral("SERIAL %1 %2 %3 %4 %5 %6")
                            .arg(s->Port())
                            .arg(s->Baud())
                            .arg(s->DataBits())
                            .arg(int(s->Parity()))
                            .arg(int(s->StopBits()))
                            .arg(int(s->FlowControl()));
        else if (auto* p = dynamic_cast<TSpoolerPrintingDevice*>(dispositivo.get()))
            descricao = QStringLiteral("SPOOLER ") + p->PrinterName();
        else if (auto* f = dynamic_cast<TFilePrintingDevice*>(dispositivo.get()))
            descricao = QStringLiteral("FILE ") + f->FileName();
        EXPECT_EQ(descricao, QString::fromUtf8(c.Dispositivo));
    }
}

TEST(CriarDispositivoImpressao, UnknownTypeOrSerialCodeIsRefused) {
    struct {
        const char* Chave;
        const char* Valor;
        const char* Mensagem;
    } const casos[] = {
        {"device.type", "USB", "O tipo de comunicação não foi informado corretamente"},
        {"device.type", "", "O tipo de comunicação não foi informado corretamente"},
        {"dispositivos.serial.parity", "n", "Paridade inválida"},
        {"dispositivos.serial.stopbits", "3", "StopBit inválido"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Chave);
        TConfiguration config;
        config.SetString(QString::fromUtf8(c.Chave), QString::fromUtf8(c.Valor));
        EXPECT_TRUE(
            Lanca<EAplicacaoLocalError>([&] { CriarDispositivoImpressao(config); }, QString::fromUtf8(c.Mensagem)));
    }
}
