#include "SysInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSysInfo>

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace SysInfo_impl {

QString LerTexto(const QString& Arquivo) {
    QFile f(Arquivo);
    // /proc files report size 0: read until the end instead.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromLocal8Bit(f.readAll());
}

struct TUname {
    QString Sistema, Release;
};

TUname Uname() {
    utsname u{};
    if (uname(&u) != 0) return {};
    return {QString::fromLocal8Bit(u.sysname), QString::fromLocal8Bit(u.release)};
}

}  // namespace SysInfo_impl

using namespace SysInfo_impl;

namespace SysInfo {

TStatusMemoria LerStatusMemoria(const QString& MemInfo) {
    std::uint64_t total = 0, livre = 0, swapTotal = 0, swapLivre = 0, limite = 0, comprometido = 0;
    static const QRegularExpression linha(QStringLiteral("^(\\w+):\\s+(\\d+)"), QRegularExpression::MultilineOption);
    for (auto it = linha.globalMatch(MemInfo); it.hasNext();) {
        const auto m = it.next();
        const std::uint64_t bytes = m.captured(2).toULongLong() * 1024;
        const QString nome = m.captured(1);
        if (nome == QLatin1String("MemTotal")) total = bytes;
        else if (nome == QLatin1String("MemAvailable")) livre = bytes;
        else if (nome == QLatin1String("SwapTotal")) swapTotal = bytes;
        else if (nome == QLatin1String("SwapFree")) swapLivre = bytes;
        else if (nome == QLatin1String("CommitLimit")) limite = bytes;
        else if (nome == QLatin1String("Committed_AS")) comprometido = bytes;
    }
    TStatusMemoria s;
    s.FisicaTotal = total;
    s.FisicaLivre = livre;
    s.Carga = total > 0 && livre <= total ? int((total - livre) * 100 / total) : 0;
    s.PaginacaoTotal = swapTotal;
    s.PaginacaoLivre = swapLivre;
    // What the kernel will still promise: the closest to Windows' virtual figures.
    s.VirtualTotal = limite;
    s.VirtualLivre = limite > comprometido ? limite - comprometido : 0;
    return s;
}

TStatusMemoria StatusMemoria() { return LerStatusMemoria(LerTexto(QStringLiteral("/proc/meminfo"))); }
std::uint64_t MemoriaFisicaTotal() { return StatusMemoria().FisicaTotal; }
std::uint64_t MemoriaFisicaLivre() { return StatusMemoria().FisicaLivre; }

void LerVersao(const QString& Release, int& Maior, int& Menor, int& Build, QString& Texto) {
    static const QRegularExpression numeros(QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?"));
    const auto m = numeros.match(Release);
    Maior = m.captured(1).toInt();
    Menor = m.captured(2).toInt();
    Build = m.captured(3).toInt();
    Texto = m.hasMatch() ? QStringLiteral("OS Versão %1.%2 build No %3").arg(Maior).arg(Menor).arg(Build) : QString();
}

void VersaoSO(int& Maior, int& Menor, int& Build, QString& Texto) {
    LerVersao(Uname().Release, Maior, Menor, Build, Texto);
}

void DescricaoVersaoSO(QString& Texto) {
    int maior, menor, build;
    VersaoSO(maior, menor, build, Texto);
}

void PlataformaSO(QString& Texto) {
    const QString sistema = Uname().Sistema;
    Texto = sistema.isEmpty() ? QStringLiteral("Plataforma Desconhecida") : sistema;
}

void DiretorioAtual(QString& Texto) { Texto = QDir::toNativeSeparators(QDir::currentPath()); }

void ListarProcessos(TProcArray& Lista) {
    static const QRegularExpression numero(QStringLiteral("^\\d+$"));
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : pids) {
        if (!numero.match(pid).hasMatch()) continue;
        const QFileInfo pasta(QStringLiteral("/proc/") + pid);
        // Ended since the listing: skipped, like a process that cannot be opened.
        if (!pasta.exists()) continue;
        const QString exe = QFileInfo(pasta.filePath() + QStringLiteral("/exe")).symLinkTarget();
        Lista << (exe.isEmpty() ? QStringLiteral("Desconhecido") : exe);
    }
}

double VelocidadeCPU() {
    static const QRegularExpression mhz(QStringLiteral("^cpu MHz\\s*:\\s*([\\d.]+)"), QRegularExpression::MultilineOption);
    const auto m = mhz.match(LerTexto(QStringLiteral("/proc/cpuinfo")));
    if (m.hasMatch()) return m.captured(1).toDouble();
    // Without "cpu MHz" (ARM and others): the frequency the cpufreq driver gives, in kHz.
    const QString khz = LerTexto(QStringLiteral("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq")).trimmed();
    return khz.toDouble() / 1000;
}

void IdiomaSistema(QString& Texto) {
    const QLocale l = QLocale::system();
    Texto = l.nativeLanguageName();
    // The "C" locale has no native name: its English one still says what it is.
    if (Texto.isEmpty()) Texto = QLocale::languageToString(l.language());
    if (!l.nativeTerritoryName().isEmpty()) Texto += QStringLiteral(" (%1)").arg(l.nativeTerritoryName());
}

void NomeComputador(QString& Texto) { Texto = QSysInfo::machineHostName(); }

void NomeUsuarioSO(QString& Texto) {
    const passwd* p = getpwuid(geteuid());
    Texto = p && p->pw_name ? QString::fromLocal8Bit(p->pw_name) : qEnvironmentVariable("USER");
}

void VersaoWindows(QString& Texto) {
    int maior, menor, build;
    QString texto;
    VersaoSO(maior, menor, build, texto);
    if (texto.isEmpty()) return;
    Texto = QStringLiteral("%1.%2 (%3.%4)").arg(maior).arg(menor).arg(build).arg(QSysInfo::prettyProductName());
}

QString DiretorioSistemaRaiz() { return QDir::rootPath(); }

QString DiretorioBibliotecas() {
    const QString pasta = QStringLiteral("/usr/lib");
    return QFileInfo(pasta).isDir() ? pasta : QString();
}

}  // namespace SysInfo
