#include "uEmissaoEntradaDevolucao.h"

#include "uEmissaoEntrada.h"

#include <dmConfigEmpresa.h>
#include <uAppCore.h>

namespace DevolucaoVenda {

void ValidarCFOP(const QString& CFOP) {
    if (!EmissaoEntrada::EhCFOPDevolucaoVenda(CFOP))
        throw uAppCore::EValidationError(
            QString::fromUtf8("Informe um CFOP de devolução de venda e tente novamente."));
}

bool SomenteMovimentos() { return Config && Config->GetPermiteEmissaoRomaneio(); }

}  // namespace DevolucaoVenda
