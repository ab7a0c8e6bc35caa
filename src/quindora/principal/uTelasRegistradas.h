// Unit uTelasRegistradas: the screens of the lower libraries that the hub's
// actions open. The hub names each screen by its class; a screen not built
// yet has no opener here, and its action does nothing.
#pragma once

class TMainFormController;

void RegistrarTelas(TMainFormController& Hub);
