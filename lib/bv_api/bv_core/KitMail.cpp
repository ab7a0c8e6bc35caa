#include "KitMail.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

void TKitMailSMTP::Clear() {
    FPara.clear();
    FCC.clear();
    FCCO.clear();
    FResponder.clear();
    FArquivos.clear();
    FDados.clear();
    FAssunto.clear();
    FCorpo.clear();
    FCorpoTexto.clear();
}

void TKitMailSMTP::SetBody(const QString& Corpo, const QString& CorpoTexto) {
    FCorpo = Corpo;
    FCorpoTexto = CorpoTexto;
}

void TKitMailSMTP::AddAttachment(const QByteArray& Dados, const QString& NomeArquivo) {
    FDados.emplace_back(NomeArquivo, Dados);
}

void TKitMailSMTP::Send() {
    const QString corpo = IsHTML && !FCorpo.isEmpty()
                              ? FCorpo
                              : QStringLiteral("<pre>") + FCorpoTexto.toHtmlEscaped() + QStringLiteral("</pre>");
    QStringList anexos = FArquivos;
    QTemporaryDir pasta;   // in-memory attachments become files for the sending only
    for (const auto& [nome, dados] : FDados) {
        if (!pasta.isValid())
            throw ESMTPError(QStringLiteral("TKitMailSMTP: no temporary folder for the attachments"), 0);
        // Only the bare name: the attachment stays inside the temporary folder.
        QString simples = nome.section(u'/', -1).section(u'\\', -1);
        if (simples.isEmpty() || simples == u"." || simples == u"..")
            simples = QStringLiteral("anexo");
        QFile f(pasta.filePath(simples));
        if (!f.open(QIODevice::WriteOnly) || f.write(dados) != dados.size())
            throw ESMTPError(QStringLiteral("TKitMailSMTP: cannot write attachment %1").arg(simples), 0);
        anexos << f.fileName();
    }
    const QStringList* lista = anexos.isEmpty() ? nullptr : &anexos;
    const QStringList visiveis = FPara + FCC;
    if (!visiveis.isEmpty())
        EnviarEmail(SMTP, visiveis.join(QStringLiteral(", ")), FAssunto, false, lista, corpo);
    for (const QString& oculto : FCCO)
        EnviarEmail(SMTP, oculto, FAssunto, false, lista, corpo);
}
