// Plugs the NF-e screens into the hooks the libraries below offer: the error
// dialog (ExibirErroNFe), the certificate picker and the PFX password prompt.
#pragma once

// Called once by the start-up, after the QApplication exists.
void RegistrarTelasNFe();
// Takes the screens out again (the start-up's undoing, and tests).
void RemoverTelasNFe();
