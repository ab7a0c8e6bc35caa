// Fiscal notes with their lines, payments, cheques and authorised XML, and
// their links to orders and receipts.
#include "uDatabaseMigration.h"
#include "uMigracaoComum.h"

using namespace Migracao;

void TDatabaseMigrator::RegistrarPassosNotas() {}
