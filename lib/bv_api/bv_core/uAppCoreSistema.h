// Operating-system services shared by many screens: sending an e-mail
// through the company's SMTP account, the connectivity test, running an
// outside program and waiting for it, and file sizes and versions.
#pragma once

#include <SysUtils.h>
#include <System.h>

#include <QString>
#include <QStringList>

#include <functional>

// Settings of one sending, filled from an e-mail account of the company.
struct TSMTPData {
    QString Host;
    int Porta = 0;  // 465 means TLS from the first byte
    QString EmailRemetente;
    QString NomeRemetente;
    QString Usuario;
    QString Senha;
    bool UsarTLS = false;
    QString Reservado;
    bool RequerAutenticacao = false;
    // Milliseconds for the whole sending, attachments included; 0 or less
    // stands for this default.
    int TimeOut = 300000;
};

// An SMTP dialogue that failed: connection, refused login, refused address.
// Codigo is libcurl's result code; the message never carries the password.
class ESMTPError : public Exception {
public:
    ESMTPError() = default;
    ESMTPError(const QString& Msg, int ACodigo) : Exception(Msg), Codigo(ACodigo) {}
    QString ClassName() const override { return QStringLiteral("ESMTPError"); }
    int Codigo = 0;
};

// Shows "Email enviado com sucesso"; the forms layer registers the real box.
using TAvisoEmailEnviado = std::function<void(const QString& Mensagem, const QString& Titulo)>;
void DefinirAvisoEmailEnviado(TAvisoEmailEnviado Aviso);

// Anexos may be null. Without TLS the password and message travel in clear
// only to a loopback host ("localhost", 127.x.x.x, ::1); any other host must
// take STARTTLS, with or without a login, or the sending fails (ESMTPError).
void EnviarEmail(TSMTPData Dados, const QString& Destinatarios, const QString& Assunto, bool MostrarConfirmacao,
                 const QStringList* Anexos, const QString& CorpoHtml);

bool ConectadoInternet();

// The command line is split into program and arguments (quotes group words);
// no shell runs it. EstadoJanela is accepted for callers and has no effect here.
int ExecutarEAguardar(const QString& LinhaComando, int EstadoJanela);

// The version a file carries, packed as the Windows version resource packs it:
// MS = major << 16 | minor, LS = release << 16 | build. The running program
// carries the build's version, and a shared object the version of its real
// file name ("libx.so.6.1.1.6", links followed); any other file, or a
// missing one, gives 0 in both halves.
void GetFileVersionMSLS(const QString& NomeArquivo, quint32& MS, quint32& LS);
void GetFileVersion(const QString& NomeArquivo, quint16& Major, quint16& Minor, quint16& Release, quint16& Build);
QString GetFileVersionFmt(const QString& NomeArquivo, const QString& Formato);
QString GetFileVersionString(const QString& NomeArquivo);
// The flags of the file's version information: only the running program has
// one. PreRelease is the build's QD_PRE_RELEASE option, Debug a build without
// NDEBUG; this build system marks no special or private builds. False, with
// every flag false, for any other file.
bool GetFileVersionFlags(const QString& NomeArquivo, bool& SpecialBuild, bool& PrivateBuild, bool& Debug,
                         bool& PreRelease);

// Size of the first entry matching the name (wildcards * and ? allowed in the
// file name); -1 when nothing matches.
qint64 TamanhoArquivo(const QString& NomeArquivo);
