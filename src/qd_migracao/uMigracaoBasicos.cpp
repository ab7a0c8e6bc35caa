// Payment methods, states and units; companies, tax rates and product
// groupings.
#include "uDatabaseMigration.h"
#include "uMigracaoComum.h"

using namespace Migracao;

void TDatabaseMigrator::RegistrarPassosBasicos() {}
