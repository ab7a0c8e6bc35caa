// Unit uTituloBancario: the one rule that turns a stored receivable of kind B
// into the bank's title, for the slip the payer holds and for the remittance
// the bank registers alike, so the bank charges what the paper says.
#pragma once

#include <dmConnection.h>

class TAgentesCobranca;
class TDataSet;
class TKitTitulo;

class TTituloBancario {
public:
    // Fills T (created in a component whose bank is Agente's) from the
    // current row of Receber (a CONTASRECEBER row with every column) through
    // Agente (positioned) and the company's settings:
    // - dates, document, the agent's species and wallet, the own number cut
    //   to the agent's length, the payer from the customer, the agent's
    //   payment place, messages and instruction codes;
    // - the value as of today: face value + interest + fine of the days late
    //   - discount - abatement - what was paid. The receivable's discount is
    //   granted whatever the day of payment, so it is taken off the value and
    //   no bank discount (one until a date) is sent; nor is the abatement,
    //   already off the value;
    // - the interest a day from the company's monthly rate on the face value
    //   less the abatement, from the due date, or from today when the value
    //   already holds the interest up to today;
    // - the company's fine percentage from the day after the due date; none
    //   when the value already holds a fine (a late title's, or the one the
    //   title keeps);
    // - protest after the agent's days (calendar or business) when it prints
    //   the protest.
    // EValidationError for an agent without the own number's length,
    // ERecNotFoundError for a missing customer.
    static void Preencher(TKitTitulo& T, TDataSet& Receber, TAgentesCobranca& Agente, TDBContext Ctx);
};
