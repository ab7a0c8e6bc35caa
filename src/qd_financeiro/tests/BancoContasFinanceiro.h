// The accounts' rules' fixture: the business objects' database with the
// accounts' helpers.
#pragma once

#include "../../qd_negocio/tests/BancoContas.h"
#include "../../qd_negocio/tests/BancoNegocio.h"

using TBancoContasFinanceiro = TContasFixture<TBancoNegocio>;
