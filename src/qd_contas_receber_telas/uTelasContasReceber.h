// Plugs the receivables screens into the hooks of the receivables rules: the
// supervisor's release and the credit-approval wizard of the credit check,
// and the layout and printers of the boletos.
#pragma once

// Called once by the start-up, after the QApplication exists.
void RegistrarTelasContasReceber();
// Takes the screens out again (the start-up's undoing, and tests).
void RemoverTelasContasReceber();
