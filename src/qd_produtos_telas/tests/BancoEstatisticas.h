// The product figures' data on the reports' fixture: one company with its
// logo as EmpresaAtual, for the screens and reports that show the figures.
#pragma once

#include "../../qd_telas_base/tests/BancoRelatorios.h"
#include "../../qd_produtos/tests/DadosEstatisticas.h"

using TBancoEstatisticas = TDadosEstatisticas<TBancoRelatorios>;
