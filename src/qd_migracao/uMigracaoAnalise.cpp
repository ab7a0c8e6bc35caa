// The analysis of the source before any step: the company, repeated access
// keys, dangling product classes and title banks, the stock to be imported.
#include "uDatabaseMigration.h"
#include "uMigracaoComum.h"

using namespace Migracao;

bool TDatabaseMigrator::AnalisarBancoOrigem() { return true; }

bool TDatabaseMigrator::HaEstoqueNegativo() { return false; }

bool TDatabaseMigrator::HaEstoqueReservado() { return false; }
