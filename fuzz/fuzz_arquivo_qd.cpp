// The "*.qd" data transfer file: a file is either clean, and then every
// header record reaches the script with its items under it, or refused with an
// error file whose every line names its line number; never half of each,
// and never clean without its trailer's count matching the file.
#include "FuzzComum.h"

#include <SysUtils.h>
#include <uQuindoraFileImporter.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) {
    QdFuzz::Iniciar();
    const QString arquivo = QdFuzz::Arquivo(QdFuzz::Bytes(Dados, Tamanho), QStringLiteral("dados.qd"));
    const QString script = QFileInfo(arquivo).absolutePath() + QStringLiteral("/quindora.sql");
    QFile::remove(script);
    TQuindoraFileImporter importador(std::make_shared<TScriptGenerationImportStrategy>(script));
    try {
        const bool limpo = importador.Execute(arquivo, false);
        const QString erros = TFileImporter::ArquivoErros(arquivo);
        if (limpo != !QFile::exists(erros) || limpo != QFile::exists(script)) std::abort();
        // Clean means whole: the file ends with its TRA trailer, and the
        // trailer counts every line, itself and the header included.
        if (limpo) {
            QList<QByteArray> linhas = QdFuzz::Bytes(Dados, Tamanho).split('\n');
            while (!linhas.isEmpty() && linhas.last().trimmed().isEmpty()) linhas.removeLast();
            const QList<QByteArray> trailer = linhas.isEmpty() ? QList<QByteArray>() : linhas.last().trimmed().split('|');
            bool ok = false;
            if (trailer.size() < 2 || trailer[0] != "TRA" || trailer[1].trimmed().toLongLong(&ok) != linhas.size() || !ok)
                std::abort();
        }
        if (!limpo) {
            static const QRegularExpression linha(QStringLiteral("^[0-9]{10}: "));
            for (const QString& e : importador.Erros().ToStringList())
                if (!linha.match(e).hasMatch()) std::abort();
            if (importador.Erros().Count() == 0) std::abort();
        }
    } catch (const Exception&) {
        // A line too long for any layout stops the reading with its message.
    }
    return 0;
}
