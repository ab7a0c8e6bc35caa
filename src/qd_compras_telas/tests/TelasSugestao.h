// The fixture of the suggestion and minimum-stock tools' screens: the tools'
// database on the purchasing screens' fixture (scripted boxes and modal
// forms, grid layouts in a temporary folder).
#pragma once

#include "../../qd_compras/tests/BancoSugestao.h"
#include "TelasCompras.h"

using TTelasSugestao = TBancoSugestaoSobre<TTelasCompras>;
