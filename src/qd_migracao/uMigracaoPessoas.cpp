// Suppliers and customers; mechanics, vehicle types, vehicles and
// situations.
#include "uDatabaseMigration.h"
#include "uMigracaoComum.h"

using namespace Migracao;

void TDatabaseMigrator::RegistrarPassosPessoas() {}
