#include "NfeCorePacotes.h"

#include <DateUtils.h>
#include <SysUtils.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <mutex>

#include <sys/stat.h>

namespace NfeCorePacotes_impl {

// Identity, last change and links of a folder; empty when it is not there.
// A subfolder made or removed changes the links even within one tick of the
// file clock, which may keep the time.
QByteArray Marca(const QString& Caminho) {
    struct stat st {};
    if (Caminho.isEmpty() || ::stat(QFile::encodeName(Caminho).constData(), &st) != 0) return {};
    return QByteArray::number(qint64(st.st_ino)) + '|' + QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.' +
           QByteArray::number(qint64(st.st_mtim.tv_nsec)) + '|' + QByteArray::number(qint64(st.st_nlink));
}

// The subfolders of Pasta whose name begins with Prefixo ("PL_010"), sorted.
QStringList Candidatos(const QString& Pasta, const QString& Prefixo) {
    QStringList nomes;
    for (const QString& n : QDir(Pasta).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (n.startsWith(Prefixo, Qt::CaseInsensitive)) nomes << n;
    return nomes;
}

// Candidatos of Pasta, listed again only when Pasta changed: every note's
// validation asks, and the schema folder holds some two hundred files.
QStringList CandidatosGuardados(const QString& Pasta, const QString& Prefixo) {
    static std::mutex trava;
    struct TLista {
        QByteArray MarcaPasta;
        QStringList Nomes;
    };
    static QHash<QString, TLista> listas;  // by folder and prefix
    const QString chave = Pasta + QLatin1Char('\n') + Prefixo;
    const QByteArray marca = Marca(Pasta.isEmpty() ? QStringLiteral(".") : Pasta);  // QDir("") is "."
    {
        const std::lock_guard<std::mutex> guarda(trava);
        const auto it = listas.constFind(chave);
        if (it != listas.cend() && !marca.isEmpty() && it->MarcaPasta == marca) return it->Nomes;
    }
    const QStringList nomes = Candidatos(Pasta, Prefixo);
    const std::lock_guard<std::mutex> guarda(trava);
    if (!marca.isEmpty()) listas.insert(chave, {marca, nomes});
    return nomes;
}

// The packages among them, the newest release last: a subfolder without the
// note's schema is none (checked each time: a file put in a subfolder
// leaves the folder as it was).
QStringList Pacotes(const QString& Pasta, const QString& Prefixo) {
    QStringList nomes;
    for (const QString& n : CandidatosGuardados(Pasta, Prefixo))
        if (QFileInfo::exists(QDir(Pasta).filePath(n + QStringLiteral("/nfe_v4.00.xsd")))) nomes << n;
    return nomes;
}

}  // namespace NfeCorePacotes_impl

namespace pac = NfeCorePacotes_impl;

QDate InicioPacotePL010() { return QDate(2025, 10, 6); }

QString PastaDoPacoteNFe(const QString& Pasta, const QDate& Emissao) {
    const QDate data = Emissao.isValid() ? Emissao : ToQDate(Date());
    const QStringList pacotes = pac::Pacotes(Pasta, data >= InicioPacotePL010() ? QStringLiteral("PL_010")
                                                                                 : QStringLiteral("PL_009"));
    return pacotes.isEmpty() ? Pasta : QDir(Pasta).filePath(pacotes.last());
}
