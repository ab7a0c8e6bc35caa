#include "uAlterarNumeracao.h"

#include <SysUtils.h>
#include <dmConnection.h>
#include <dmSequencias.h>
#include <uAppCore.h>
#include <uQD_Proc.h>
#include <ztDialogs.h>

namespace AlterarNumeracao {

void NaSessao(const std::function<void(TSequencias& Numeros, IConnectionSession& Sessao)>& Passo) {
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    sessao->StartTransaction();
    try {
        TSequencias numeros(sessao->GetDatabase(), sessao->GetTransaction());
        Passo(numeros, *sessao);
        sessao->Commit();
    } catch (...) {
        sessao->Rollback();
        throw;
    }
}

bool ConferirNovoNumero(const QString& Contador, int Atual, int Novo, TIBTransaction& Tr) {
    if (Novo < 0)
        throw uAppCore::EValidationError(
            Format(QString::fromUtf8("Número inválido (%s): %d. Informe zero ou um número positivo."),
                   {Contador, Novo}));
    if (Novo >= Atual) return true;
    if (!Confirmar(Format(QString::fromUtf8("O número informado (%d) é menor que o último emitido (%d) em %s."
                                            "\rOs documentos seguintes receberão números já usados."
                                            "\rDeseja continuar mesmo assim?"),
                          {Novo, Atual, Contador}),
                   QString::fromUtf8("Número menor que o último emitido")))
        return false;
    GravarLogSistemaNaTransacao(
        Format(QString::fromUtf8("Numeração de %s recuada de %d para %d"), {Contador, Atual, Novo}), 2, Tr);
    return true;
}

}  // namespace AlterarNumeracao
