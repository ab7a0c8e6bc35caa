// A Bematech printer's answers (its library's text buffers): the last Z
// reduction (answer, first COO, last COO and ISS positions, one per line)
// and the payment means (the whole input) are read whole or refused with a
// Portuguese message naming the field.
#include "FuzzComum.h"

#include <Cp1252.h>
#include <uBematechEcfImpl.h>

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) {
    QdFuzz::Iniciar();
    const QString texto = Cp1252::Decode(QdFuzz::Bytes(Dados, Tamanho));
    const QStringList linhas = texto.split(u'\n');
    try {
        const IDadosUltimaRZPtr dados =
            LerDadosUltimaRZBematech(linhas.value(0), linhas.value(1), linhas.value(2), linhas.value(3));
        // Sixteen tax totalisers and the twelve others, whatever the answer.
        if (dados->GetTotalizadores()->GetCount() != 28) __builtin_trap();
        QString relatorio;
        dados->AsString(relatorio);
    } catch (const EConvertError& e) {
        if (!e.Message().startsWith(QString::fromUtf8("Resposta da ECF inválida em "))) __builtin_trap();
    }
    try {
        const IMeiosPgtoPtr meios = LerMeiosPgtoBematech(texto);
        if (meios->GetCount() != texto.count(u',') + 1) __builtin_trap();
    } catch (const EConvertError& e) {
        if (!e.Message().startsWith(QString::fromUtf8("Resposta da ECF inválida em "))) __builtin_trap();
    }
    return 0;
}
