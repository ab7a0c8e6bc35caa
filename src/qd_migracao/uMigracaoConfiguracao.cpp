// The system configuration; CFOP operations and note types; the fiscal
// printers' Z reductions.
#include "uDatabaseMigration.h"
#include "uMigracaoComum.h"

using namespace Migracao;

void TDatabaseMigrator::RegistrarPassosConfiguracao() {}
