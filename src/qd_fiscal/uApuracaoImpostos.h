// Unit uApuracaoImpostos: the ICMS and IPI registers of a period: the
// current company's entries (by entry date, every note of any kind) and
// exits (by issue date, models 01 to 77), but the cancelled and denied,
// summed by CFOP (written without its dot, registered or not) into the
// accounting value and the tax's fiscal columns, and the period's cancelled
// notes, listed as cancelled with zero values so the register shows them
// without summing them. The ICMS register also takes the documents the SPED
// file settles without note lines: the transport documents taken (CT-e) as
// entries, and the Z reductions of coupons saved without lines as exits.
#pragma once

#include <Currency.h>

#include <QString>
#include <QVariant>

class TIBQuery;

enum class TImpostoApuracao { ICMS, IPI };

// The region of a CFOP by its first digit: 1/5 in-state, 2/6 out-of-state,
// 3/7 foreign; any other (or none) belongs to no region.
enum class TRegiaoCFOP { Estado, ForaDoEstado, Exterior, Nenhuma };
TRegiaoCFOP RegiaoCFOP(const QString& CFOP);

// The five columns of a register line: Base + Isentas + Outras is Contabil.
struct TValoresApuracao {
    Currency Contabil, Base, Imposto, Isentas, Outras;
    TValoresApuracao& operator+=(const TValoresApuracao& V);
};

// The statement, one row per block (TIPO 'E' entries, 'S' exits) and CFOP
// with VR_CONTABIL, VR_BASE_IMPOSTO, VR_IMPOSTO, VR_ISENTAS, VR_OUTRAS, then
// one row per cancelled note (CANCELADA 1, DOCUMENTO "number/series", zero
// values) after its block's CFOPs; ordered by block. Parameters :empresa,
// :dt_ini and :dt_fin.
QString SqlApuracao(TImpostoApuracao Imposto);
// Sets Query to the register of the current company over the whole days
// DataIni to DataFin.
void PrepararApuracao(TIBQuery& Query, TImpostoApuracao Imposto, const QVariant& DataIni, const QVariant& DataFin);
