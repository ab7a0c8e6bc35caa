#include "uAppCoreSistema.h"

#include "uAppCoreCurl.h"

#include <DateUtils.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cstring>
#include <memory>
#include <utility>

#include <curl/curl.h>

namespace uAppCoreSistema_impl {

QMutex& TravaAviso() {
    static QMutex trava;
    return trava;
}

TAvisoEmailEnviado& AvisoEmailEnviado() {
    static TAvisoEmailEnviado aviso;
    return aviso;
}

// Header values come from users and settings: a line break would let them add headers.
QString SemQuebras(QString Texto) {
    Texto.replace(QLatin1Char('\r'), QLatin1Char(' '));
    Texto.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return Texto;
}

bool SoAscii(const QString& Texto) {
    for (const QChar c : Texto)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) return false;
    return true;
}

// RFC 2047 encoded word for any header text that is not plain ASCII.
QByteArray CabecalhoTexto(const QString& Texto) {
    const QString limpo = SemQuebras(Texto);
    if (SoAscii(limpo)) return limpo.toLatin1();
    return "=?UTF-8?B?" + limpo.toUtf8().toBase64() + "?=";
}

QByteArray Base64EmLinhas(const QByteArray& Dados) {
    const QByteArray b64 = Dados.toBase64();
    QByteArray saida;
    saida.reserve(b64.size() + b64.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < b64.size(); i += 76) saida += b64.mid(i, 76) + "\r\n";
    return saida;
}

// "Nome <a@b>" or "a@b" gives "a@b".
QString EnderecoDe(const QString& Item) {
    const qsizetype abre = Item.lastIndexOf(QLatin1Char('<'));
    const qsizetype fecha = Item.lastIndexOf(QLatin1Char('>'));
    if (abre >= 0 && fecha > abre) return Item.mid(abre + 1, fecha - abre - 1).trimmed();
    return Item.trimmed();
}

QStringList ListaDestinatarios(const QString& Texto) {
    QStringList lista;
    for (const QString& item : SemQuebras(Texto).split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!item.trimmed().isEmpty()) lista << item.trimmed();
    return lista;
}

// Case-sensitive on purpose: "FOTO.JPG" gets the default type, as the mailings always did.
QByteArray TipoAnexo(const QString& Nome) {
    if (Nome.endsWith(QLatin1String(".jpg"))) return "image/jpeg";
    if (Nome.endsWith(QLatin1String(".pdf"))) return "application/pdf";
    if (Nome.endsWith(QLatin1String(".png"))) return "image/png";
    return "application/octet-stream";
}

// Only the last path element goes into the message, without quotes or controls.
QByteArray NomeAnexo(const QString& Arquivo) {
    QString nome = SemQuebras(QFileInfo(Arquivo).fileName());
    nome.remove(QLatin1Char('"'));
    nome.remove(QLatin1Char('\\'));
    return CabecalhoTexto(nome);
}

bool HostLocal(const QString& Host) {
    const QString h = Host.trimmed();
    if (h.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    if (h == QLatin1String("::1") || h == QLatin1String("[::1]")) return true;
    const QStringList octetos = h.split(QLatin1Char('.'));
    if (octetos.size() != 4 || octetos[0] != QLatin1String("127")) return false;
    for (const QString& o : octetos) {
        bool ok = false;
        const int n = o.toInt(&ok);
        if (!ok || n < 0 || n > 255) return false;
    }
    return true;
}

QByteArray DataRfc5322(const QDateTime& Momento) {
    const int minutos = Momento.offsetFromUtc() / 60;
    const int absoluto = minutos < 0 ? -minutos : minutos;
    const QString fuso = QStringLiteral("%1%2%3")
                             .arg(minutos < 0 ? u'-' : u'+')
                             .arg(absoluto / 60, 2, 10, QLatin1Char('0'))
                             .arg(absoluto % 60, 2, 10, QLatin1Char('0'));
    return (QLocale::c().toString(Momento, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss ")) + fuso).toLatin1();
}

QByteArray MontarMensagem(const TSMTPData& Dados, const QStringList& Destinatarios, const QString& Assunto,
                          const QStringList& Anexos, const QString& CorpoHtml) {
    const QByteArray limite = "=_QdParte_" + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + "_";
    QByteArray m;
    const QByteArray nome = CabecalhoTexto(Dados.NomeRemetente);
    const QByteArray de = SemQuebras(Dados.EmailRemetente.trimmed()).toUtf8();
    m += "From: " + (nome.isEmpty() ? de : nome + " <" + de + ">") + "\r\n";
    m += "To: " + CabecalhoTexto(Destinatarios.join(QLatin1String(", "))) + "\r\n";
    m += "Subject: " + CabecalhoTexto(Assunto) + "\r\n";
    m += "Date: " + DataRfc5322(ToQDateTime(Now())) + "\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: multipart/mixed; charset=\"utf-8\"; boundary=\"" + limite + "\"\r\n\r\n";
    m += "--" + limite + "\r\n";
    m += "Content-Type: text/html; charset=\"utf-8\"\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    m += Base64EmLinhas(CorpoHtml.toUtf8());
    for (qsizetype i = 0; i < Anexos.size(); ++i) {
        QFile arquivo(Anexos[i]);
        if (!arquivo.open(QIODevice::ReadOnly))
            throw EInOutError(
                QStringLiteral("EnviarEmail: cannot read attachment %1: %2").arg(Anexos[i], arquivo.errorString()));
        const QByteArray nomeArq = NomeAnexo(Anexos[i]);
        m += "--" + limite + "\r\n";
        m += "Content-Type: " + TipoAnexo(Anexos[i]) + "; name=\"" + nomeArq + "\"\r\n";
        m += "Content-Transfer-Encoding: base64\r\n";
        m += "Content-Disposition: attachment; filename=\"" + nomeArq + "\"\r\n";
        m += "Content-ID: <AnexoNro" + QByteArray::number(i) + ">\r\n\r\n";
        m += Base64EmLinhas(arquivo.readAll());
    }
    m += "--" + limite + "--\r\n";
    return m;
}

struct TLeitura {
    QByteArray Dados;
    qsizetype Posicao = 0;
};

size_t LerMensagem(char* Destino, size_t Tamanho, size_t Quantidade, void* Origem) {
    auto* leitura = static_cast<TLeitura*>(Origem);
    const size_t resta = size_t(leitura->Dados.size() - leitura->Posicao);
    const size_t n = std::min(resta, Tamanho * Quantidade);
    std::memcpy(Destino, leitura->Dados.constData() + leitura->Posicao, n);
    leitura->Posicao += qsizetype(n);
    return n;
}

using TCurl = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using TLista = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

void Enviar(const TSMTPData& Dados, const QStringList& Destinatarios, TLeitura& Leitura) {
    IniciarCurl();
    const TCurl curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) throw ESMTPError(QStringLiteral("EnviarEmail: curl_easy_init failed"), CURLE_FAILED_INIT);
    CURL* c = curl.get();

    const bool local = HostLocal(Dados.Host);
    const bool smtps = Dados.UsarTLS && Dados.Porta == 465;
    QString host = Dados.Host.trimmed();
    if (host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('['))) host = u'[' + host + u']';
    const QByteArray url = (smtps ? "smtps://" : "smtp://") + host.toUtf8() + ":" + QByteArray::number(Dados.Porta);
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // Neither a password nor a message in clear over a network: a server
    // elsewhere that offers no STARTTLS gets nothing.
    if (Dados.UsarTLS || !local) curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, 10000L);
    // A server that stops answering fails the sending instead of blocking
    // forever; one that answers a byte at a time meets the total time-out.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(Dados.TimeOut > 0 ? Dados.TimeOut : TSMTPData().TimeOut));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);

    const QByteArray usuario = Dados.Usuario.toUtf8();
    const QByteArray senha = Dados.Senha.toUtf8();
    if (Dados.RequerAutenticacao) {
        curl_easy_setopt(c, CURLOPT_USERNAME, usuario.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, senha.constData());
    }

    const QByteArray de = "<" + SemQuebras(Dados.EmailRemetente.trimmed()).toUtf8() + ">";
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, de.constData());
    curl_slist* rcpt = nullptr;
    for (const QString& d : Destinatarios)
        rcpt = curl_slist_append(rcpt, ("<" + EnderecoDe(d).toUtf8() + ">").constData());
    const TLista liberar(rcpt, &curl_slist_free_all);
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, &LerMensagem);
    curl_easy_setopt(c, CURLOPT_READDATA, &Leitura);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(Leitura.Dados.size()));

    char erro[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erro);
    const CURLcode rc = curl_easy_perform(c);
    if (rc != CURLE_OK) {
        QString motivo = QString::fromUtf8(erro[0] ? erro : curl_easy_strerror(rc));
        if (!Dados.Senha.isEmpty()) motivo.replace(Dados.Senha, QStringLiteral("***"));
        throw ESMTPError(motivo, int(rc));
    }
}

}  // namespace uAppCoreSistema_impl

using namespace uAppCoreSistema_impl;

// ---- E-mail -------------------------------------------------------------------

void DefinirAvisoEmailEnviado(TAvisoEmailEnviado Aviso) {
    const QMutexLocker trava(&TravaAviso());
    AvisoEmailEnviado() = std::move(Aviso);
}

void EnviarEmail(TSMTPData Dados, const QString& Destinatarios, const QString& Assunto, bool MostrarConfirmacao,
                 const QStringList* Anexos, const QString& CorpoHtml) {
    if (Destinatarios.trimmed().isEmpty() || Dados.Host.trimmed().isEmpty()) return;
    // A relay on this machine needs no internet.
    if (!HostLocal(Dados.Host) && !ConectadoInternet()) throw Exception(QStringLiteral("Não conectado à internet"));
    QStringList anexos;
    if (Anexos && !Anexos->join(QString()).trimmed().isEmpty())
        for (const QString& a : *Anexos)
            if (!a.trimmed().isEmpty()) anexos << a;
    const QStringList lista = ListaDestinatarios(Destinatarios);
    TLeitura leitura;
    leitura.Dados = MontarMensagem(Dados, lista, Assunto, anexos, CorpoHtml);
    Enviar(Dados, lista, leitura);
    if (MostrarConfirmacao) {
        TAvisoEmailEnviado aviso;
        {
            const QMutexLocker trava(&TravaAviso());
            aviso = AvisoEmailEnviado();
        }
        if (aviso) aviso(QStringLiteral("Email enviado com sucesso"), QStringLiteral("Enviar email"));
    }
}

// A default route, IPv4 or IPv6, stands for the system's connected state.
bool ConectadoInternet() {
    QFile rotas(QStringLiteral("/proc/net/route"));
    if (rotas.open(QIODevice::ReadOnly | QIODevice::Text)) {
        rotas.readLine();
        while (!rotas.atEnd()) {
            const QList<QByteArray> campos = rotas.readLine().simplified().split(' ');
            if (campos.size() > 1 && campos[1] == "00000000") return true;
        }
    }
    QFile rotas6(QStringLiteral("/proc/net/ipv6_route"));
    if (rotas6.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!rotas6.atEnd()) {
            const QList<QByteArray> campos = rotas6.readLine().simplified().split(' ');
            if (campos.size() > 9 && campos[0] == QByteArray(32, '0') && campos[1] == "00" && campos[9] != "lo")
                return true;
        }
    }
    return false;
}

// ---- Outside programs -----------------------------------------------------------

int ExecutarEAguardar(const QString& LinhaComando, int EstadoJanela) {
    Q_UNUSED(EstadoJanela);
    QStringList partes = QProcess::splitCommand(LinhaComando.left(260));
    if (partes.isEmpty()) return 2;  // the system's "file not found"
    const QString programa = partes.takeFirst();
    QProcess processo;
    processo.setProcessChannelMode(QProcess::ForwardedChannels);
    processo.start(programa, partes);
    if (!processo.waitForStarted(-1)) {
        const bool existe = !QStandardPaths::findExecutable(programa).isEmpty() || QFileInfo::exists(programa);
        return existe ? 13 : 2;  // permission denied / file not found
    }
    processo.waitForFinished(-1);
    if (processo.exitStatus() == QProcess::CrashExit) return -1;
    return processo.exitCode();
}

// ---- Files --------------------------------------------------------------------------

namespace uAppCoreSistema_impl {
// Symbolic links and relative names of the running program count as it.
bool EhOPrograma(const QString& NomeArquivo) {
    if (NomeArquivo.isEmpty() || !QCoreApplication::instance()) return false;
    const QString programa = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    return !programa.isEmpty() && QFileInfo(NomeArquivo).canonicalFilePath() == programa;
}

// A shared object carries its version in its real file name, where a Windows
// library carries it in a resource: "libx.so" links to "libx.so.6.1.1.6".
bool VersaoDaBiblioteca(const QString& NomeArquivo, quint32& MS, quint32& LS) {
    const QString real = QFileInfo(QFileInfo(NomeArquivo).canonicalFilePath()).fileName();
    static const QRegularExpression versao(
        QStringLiteral("\\.so\\.(\\d{1,5})\\.(\\d{1,5})\\.(\\d{1,5})\\.(\\d{1,5})$"));
    const QRegularExpressionMatch m = versao.match(real);
    if (!m.hasMatch()) return false;
    quint32 partes[4];
    for (int i = 0; i < 4; ++i) {
        partes[i] = m.captured(i + 1).toUInt();
        if (partes[i] > 0xFFFF) return false;
    }
    MS = partes[0] << 16 | partes[1];
    LS = partes[2] << 16 | partes[3];
    return true;
}
}  // namespace uAppCoreSistema_impl

void GetFileVersionMSLS(const QString& NomeArquivo, quint32& MS, quint32& LS) {
    static_assert(QD_VER_MAJOR <= 0xFFFF && QD_VER_MINOR <= 0xFFFF && QD_VER_RELEASE <= 0xFFFF &&
                  QD_VER_BUILD <= 0xFFFF);
    MS = 0;
    LS = 0;
    if (!uAppCoreSistema_impl::EhOPrograma(NomeArquivo)) {
        uAppCoreSistema_impl::VersaoDaBiblioteca(NomeArquivo, MS, LS);
        return;
    }
    MS = quint32(QD_VER_MAJOR) << 16 | quint32(QD_VER_MINOR);
    LS = quint32(QD_VER_RELEASE) << 16 | quint32(QD_VER_BUILD);
}

void GetFileVersion(const QString& NomeArquivo, quint16& Major, quint16& Minor, quint16& Release, quint16& Build) {
    quint32 ms = 0;
    quint32 ls = 0;
    GetFileVersionMSLS(NomeArquivo, ms, ls);
    Major = quint16(ms >> 16);
    Minor = quint16(ms & 0xFFFF);
    Release = quint16(ls >> 16);
    Build = quint16(ls & 0xFFFF);
}

QString GetFileVersionFmt(const QString& NomeArquivo, const QString& Formato) {
    quint16 major = 0, minor = 0, release = 0, build = 0;
    GetFileVersion(NomeArquivo, major, minor, release, build);
    return Format(Formato, {int(major), int(minor), int(release), int(build)});
}

QString GetFileVersionString(const QString& NomeArquivo) {
    return GetFileVersionFmt(NomeArquivo, QStringLiteral("%d.%d.%d.%d"));
}

bool GetFileVersionFlags(const QString& NomeArquivo, bool& SpecialBuild, bool& PrivateBuild, bool& Debug,
                         bool& PreRelease) {
    SpecialBuild = PrivateBuild = Debug = PreRelease = false;
    if (!uAppCoreSistema_impl::EhOPrograma(NomeArquivo)) return false;
#ifndef NDEBUG
    Debug = true;
#endif
    PreRelease = QD_VER_PRERELEASE != 0;
    return true;
}

qint64 TamanhoArquivo(const QString& NomeArquivo) {
    if (NomeArquivo.isEmpty()) return -1;
    const QFileInfo info(NomeArquivo);
    const QString nome = info.fileName();
    if (!nome.contains(QLatin1Char('*')) && !nome.contains(QLatin1Char('?')))
        return info.exists() ? (info.isDir() ? 0 : info.size()) : -1;
    const QFileInfoList achados =
        QDir(info.path())
            .entryInfoList({nome}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    if (achados.isEmpty()) return -1;
    return achados.first().isDir() ? 0 : achados.first().size();
}
