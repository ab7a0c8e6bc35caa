#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmEmiNF1SaiDevCompra.h>
#include <fmEmiNF1SaiOutras.h>
#include <fmEmiNF1SaiOutrasPedidoCopiado.h>
#include <fmEmiNF1TransfSai.h>
#include <fmEmiNFeSaiDevCompra.h>
#include <fmEmiNFeSaiOutras.h>
#include <fmEmiNFeSaiOutrasPedidoCopiado.h>
#include <fmEmiNFeTransfSai.h>
#include <fmEmiRomaneioTransfSaiOutrasMercadorias.h>

namespace uTelasEmissaoSaidaOutras_impl {
template <class T>
void Registrar(TMainFormController& Hub, const char* Classe) {
    Hub.RegistrarAbertura(QLatin1String(Classe), [](TAction&) { TForm::Create<T>()->Show(); });
}
}  // namespace uTelasEmissaoSaidaOutras_impl

void RegistrarTelasEmissaoSaidaOutras(TMainFormController& Hub) {
    using namespace uTelasEmissaoSaidaOutras_impl;
    Registrar<TfrmEmiNF1SaiOutras>(Hub, "TfrmEmiNF1SaiOutras");
    Registrar<TfrmEmiNF1SaiOutrasEspecial>(Hub, "TfrmEmiNF1SaiOutrasEspecial");
    Registrar<TfrmEmiNF1SaiDevCompra>(Hub, "TfrmEmiNF1SaiDevCompra");
    Registrar<TfrmEmiNF1TransfSai>(Hub, "TfrmEmiNF1TransfSai");
    Registrar<TfrmEmiRomaneioTransfSaiOutrasMercadorias>(Hub, "TfrmEmiRomaneioTransfSaiOutrasMercadorias");
    Registrar<TfrmEmiNFeSaiOutras>(Hub, "TfrmEmiNFeSaiOutras");
    Registrar<TfrmEmiNFeSaiOutrasEspecial>(Hub, "TfrmEmiNFeSaiOutrasEspecial");
    Registrar<TfrmEmiNFeSaiDevCompra>(Hub, "TfrmEmiNFeSaiDevCompra");
    Registrar<TfrmEmiNFeTransfSai>(Hub, "TfrmEmiNFeTransfSai");
}
