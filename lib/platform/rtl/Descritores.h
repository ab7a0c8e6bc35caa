// Unit Descritores: what a program started from this one inherits.
#pragma once

// Marks every descriptor of the process from 3 up close-on-exec. A program
// started from here (the PDF viewer through xdg-open, the mail client) would
// otherwise keep the database connection's socket and the files the client
// libraries opened without the flag, and hold them after this one ends.
// Called after each attachment and before each child is started; cheap (the
// process holds some tens of descriptors).
void FecharDescritoresAoExecutar();
