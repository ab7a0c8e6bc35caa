#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmEmiNFeSaiVenda.h>

void RegistrarTelasEmissaoSaida(TMainFormController& Hub) {
    const struct {
        const char* Tela;
        void (*Abrir)();
    } telas[] = {
        {"TfrmEmiNFeSaiVenda", [] { TForm::Create<TfrmEmiNFeSaiVenda>()->Show(); }},
        {"TfrmEmiNF1SaiVenda", [] { TForm::Create<TfrmEmiNF1SaiVenda>()->Show(); }},
        {"TfrmEmiNF1SaiEntregaFutura", [] { TForm::Create<TfrmEmiNF1SaiEntregaFutura>()->Show(); }},
    };
    for (const auto& t : telas)
        Hub.RegistrarAbertura(QString::fromUtf8(t.Tela), [abrir = t.Abrir](TAction&) { abrir(); });
}
