// A Daruma printer's answers (its library's text buffers): the last Z
// reduction (the answer, then the answer of information "21" on the next
// line) is read whole or refused with a Portuguese message naming the field.
#include "FuzzComum.h"

#include <Cp1252.h>
#include <uDarumaEcfImpl.h>

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) {
    QdFuzz::Iniciar();
    const QStringList linhas = Cp1252::Decode(QdFuzz::Bytes(Dados, Tamanho)).split(u'\n');
    try {
        const IDadosUltimaRZPtr dados = LerDadosUltimaRZDaruma(linhas.value(0), linhas.value(1));
        // The eighteen fixed totalisers and at most sixteen rates.
        const int totalizadores = dados->GetTotalizadores()->GetCount();
        if (totalizadores < 18 || totalizadores > 34) __builtin_trap();
        QString relatorio;
        dados->AsString(relatorio);
    } catch (const EConvertError& e) {
        if (!e.Message().startsWith(QString::fromUtf8("Resposta da ECF inválida em "))) __builtin_trap();
    }
    return 0;
}
