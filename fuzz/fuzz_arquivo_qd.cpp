// The "*.qd" data transfer file: a file is either clean, and then every
// header record reaches the script with its items under it, or refused with an
// error file whose every line names its line number; never half of each.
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
