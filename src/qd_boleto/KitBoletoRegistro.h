// The one place the program registers every bank layout it ships, called
// once at start-up before any boleto component picks a collection type.
#pragma once

void RegistrarLayoutsBoleto();
