#include "NfeCorePacotes.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace NfeCorePacotes_impl {

// The subfolders of Pasta whose name begins with Prefixo ("PL_010"), the
// newest release last.
QStringList Pacotes(const QString& Pasta, const QString& Prefixo) {
    QStringList nomes;
    for (const QString& n : QDir(Pasta).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (n.startsWith(Prefixo, Qt::CaseInsensitive) && QFileInfo::exists(QDir(Pasta).filePath(n + QStringLiteral("/nfe_v4.00.xsd"))))
            nomes << n;
    return nomes;
}

}  // namespace NfeCorePacotes_impl

namespace pac = NfeCorePacotes_impl;

QDate InicioPacotePL010() { return QDate(2025, 10, 6); }

QString PastaDoPacoteNFe(const QString& Pasta, const QDate& Emissao) {
    const QDate data = Emissao.isValid() ? Emissao : QDate::currentDate();
    const QStringList pacotes = pac::Pacotes(Pasta, data >= InicioPacotePL010() ? QStringLiteral("PL_010")
                                                                                 : QStringLiteral("PL_009"));
    return pacotes.isEmpty() ? Pasta : QDir(Pasta).filePath(pacotes.last());
}

