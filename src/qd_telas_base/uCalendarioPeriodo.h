// Unit uCalendarioPeriodo: the period frame's month calendar for screens
// with date edits of their own: one day, or a range with Shift held.
#pragma once

#include <SysUtils.h>

// Shows the calendar modally; false when the user cancelled. A single day
// gives Inicio equal to Fim.
bool EscolherDatasNoCalendario(TDateTime& Inicio, TDateTime& Fim);
