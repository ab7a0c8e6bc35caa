// Sellers, users, stations and fiscal printers; accountants, accounts,
// payment terms and payment profiles.
#include "uDatabaseMigration.h"
#include "uMigracaoComum.h"

using namespace Migracao;

void TDatabaseMigrator::RegistrarPassosUsuarios() {}
