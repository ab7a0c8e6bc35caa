#include "uServicosRomaneio.h"

#include <MessageHook.h>
#include <fmDlgAutorizacao.h>
#include <uNotasRomaneios.h>

void RegistrarServicosRomaneio() {
    TServicosRomaneio& s = ServicosRomaneio();
    s.Perguntar = &MessageBox;
    s.AutorizarSupervisor = &AutorizarSupervisor;
}

void RemoverServicosRomaneio() { ServicosRomaneio() = TServicosRomaneio(); }
