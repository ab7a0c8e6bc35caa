// The stock of the migrated products, the counters of each company and the
// generators set above every migrated key.
#include "uDatabaseMigration.h"
#include "uMigracaoComum.h"

using namespace Migracao;

void TDatabaseMigrator::RegistrarPassosEstoque() {}
