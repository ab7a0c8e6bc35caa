// Unit dmRelatorios: the management reports' shared module. The start-up
// creates the process-wide instance; the reports built later hang their
// shared queries here.
#pragma once

class TRelatorios {
public:
    TRelatorios() = default;
    TRelatorios(const TRelatorios&) = delete;
    TRelatorios& operator=(const TRelatorios&) = delete;
};

// The process-wide instance, owned by the start-up module (Tdm1).
extern TRelatorios* Relatorios;
