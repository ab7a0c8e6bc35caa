// The fixture of the price-marking screen: the demo purchases on the screens'
// fixture (station file, settings, image lists, scripted boxes).
#pragma once

#include "../../qd_telas_base/tests/BancoTelas.h"
#include "../../qd_pre_lancamento/tests/MarcacaoPrecoTeste.h"

using TTelasMarcacaoPreco = TMarcacaoPrecoSobre<TBancoTelas>;
