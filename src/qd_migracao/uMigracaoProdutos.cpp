// Products; the suppliers' codes of products and the budget models.
#include "uDatabaseMigration.h"
#include "uMigracaoComum.h"

using namespace Migracao;

void TDatabaseMigrator::RegistrarPassosProdutos() {}
