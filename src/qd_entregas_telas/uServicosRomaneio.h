// Unit uServicosRomaneio: what the packing slips of the notes ask of a person
// (the printer question, a supervisor's release), answered by the screens;
// set at start-up.
#pragma once

void RegistrarServicosRomaneio();
void RemoverServicosRomaneio();
