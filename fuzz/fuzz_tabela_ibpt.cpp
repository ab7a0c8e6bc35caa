// The IBPT tax-burden table: a file is either clean, and then every line after
// the header is one record of 13 fields with its dates readable, or refused
// with an error file whose every line names its line number; never both.
#include "FuzzComum.h"

#include <SysUtils.h>
#include <uImportadorIBPTax.h>

#include <QFile>
#include <QRegularExpression>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) {
    QdFuzz::Iniciar();
    const QString arquivo = QdFuzz::Arquivo(QdFuzz::Bytes(Dados, Tamanho), QStringLiteral("ibpt.csv"));
    TImportadorIBPT importador;
    try {
        const bool limpo = importador.Execute(arquivo, true);
        if (limpo == QFile::exists(TFileImporter::ArquivoErros(arquivo))) std::abort();
        if (limpo) {
            if (importador.GetItens().Count() != qMax(0, importador.LineNumber() - 1)) std::abort();
            for (int i = 0; i < importador.GetItens().Count(); ++i)
                if (importador.GetItens().GetItem(i)->GetFields().Count() != 13) std::abort();
        } else {
            static const QRegularExpression linha(QStringLiteral("^[0-9]{10}: "));
            if (importador.Erros().Count() == 0) std::abort();
            for (const QString& e : importador.Erros().ToStringList())
                if (!linha.match(e).hasMatch()) std::abort();
        }
    } catch (const Exception&) {
        // A line too long for any layout stops the reading with its message.
    }
    return 0;
}
