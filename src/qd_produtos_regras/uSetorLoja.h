// Unit uSetorLoja: which stock sector is a company's store. Each company has
// its own sectors (company 1 its 1, a branch its 21): the store is its lowest
// sector below 1000, and the store's fiscal twin is 1000 above it.
#pragma once

#include <dmConsulta.h>

#include <QString>

// Sector 1 when the company has none registered.
int SetorLojaEmpresa(TDBContext Ctx, const QString& Empresa);
// The fiscal twin where the shop issues packing lists, the store otherwise.
int SetorVendaEmpresa(TDBContext Ctx, const QString& Empresa, bool Romaneio);
