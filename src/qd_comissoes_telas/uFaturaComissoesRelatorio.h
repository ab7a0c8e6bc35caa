// Unit uFaturaComissoesRelatorio: what the two commission invoice reports
// print alike: the invoice period, the order kind, and the statement of the
// seller's instalment commissions by due month (customer profile 40 only).
#pragma once

#include <QString>
#include <QVariant>

class TDataSet;
class TQRBand;
class TqrGenHeader;

// "%s a %s" in the short date format; "..." as the end of an open-ended one.
QString TextoPeriodoFatura(const QVariant& DtIni, const QVariant& DtFin);
// "V" DAV, "P" PV, "S" DAV-OS, "O" DAV-ORC; any other letter as it is.
QString SiglaTipoPedidoFatura(const QString& Tipo);

// The invoice's heading in Banda (the page header's child, on every page):
// seller and number, and with Completo the period and the status, read from
// Dados' cod_vend, nome_vend, numero_fatura, dt_ini, dt_fin and status.
void CabecalhoFatura(TQRBand& Banda, TDataSet& Dados, bool Completo);

// A child band of the report's summary, "Demonstrativo das comissões
// parceladas", for the seller of the report's first row: the current month
// and the next two, the later months together and the total. The invoice
// report counts the window to the last day of the month after next; the
// instalment report (DiaSeguinte) also the first day of the fourth month.
// Switched off for every customer profile but 40.
void AdicionarDemonstrativoParcelas(TqrGenHeader& Relatorio, TQRBand& Sumario, bool DiaSeguinte);
