// Our own state-registration (inscrição estadual) checker, standing where the
// old program loaded an outside library with the same entry point: the
// number's length, fixed prefixes and check digits, by each state's published
// rule.
#pragma once

#include <QString>

// Inscricao holds only digits, except that a rural producer of São Paulo
// comes as "P" and twelve digits. UF is the upper-case state abbreviation.
// 0 means valid; 1 means invalid, an unknown state included.
int ConsisteInscricaoEstadual(const QString& Inscricao, const QString& UF);
