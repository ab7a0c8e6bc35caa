// Orders with their lines, cheques, payments, unifications and history;
// receivables and payables.
#include "uDatabaseMigration.h"
#include "uMigracaoComum.h"

using namespace Migracao;

void TDatabaseMigrator::RegistrarPassosPedidos() {}
