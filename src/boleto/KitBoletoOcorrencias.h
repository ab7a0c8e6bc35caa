// The description of every occurrence type, as the bank layouts and the
// return screens show it.
#pragma once

#include "KitBoletoTipos.h"

#include <QString>

namespace KitBoletoOcorrencias {

inline constexpr int Quantidade = int(TKitTipoOcorrencia::RetornoAlteracaoQuantidadeParcela) + 1;

QString Descricao(TKitTipoOcorrencia Tipo);   // empty outside the catalogue

} // namespace KitBoletoOcorrencias
