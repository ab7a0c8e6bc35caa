// Units of this library are added as its subsystem is built.
