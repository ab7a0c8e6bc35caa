#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmEmiNFeSaiLicitacao.h>
#include <fmEmiNFeSaiSimplesEmissao.h>
#include <fmEmiNFeSaiVincCupom.h>

// The sale notes that move no stock: tenders, future delivery, simple
// emission and the note linked to a consumer receipt.
void RegistrarTelasEmissaoSaidaSimples(TMainFormController& Hub) {
    const struct {
        const char* Tela;
        void (*Abrir)();
    } telas[] = {
        {"TfrmEmiNF1SaiLicitacao", [] { TForm::Create<TfrmEmiNF1SaiLicitacao>()->Show(); }},
        {"TfrmEmiNFeSaiLicitacao", [] { TForm::Create<TfrmEmiNFeSaiLicitacao>()->Show(); }},
        {"TfrmEmiNFeSaiEntregaFutura", [] { TForm::Create<TfrmEmiNFeSaiEntregaFutura>()->Show(); }},
        {"TfrmEmiNFeSaiSimplesEmissao", [] { TForm::Create<TfrmEmiNFeSaiSimplesEmissao>()->Show(); }},
        {"TfrmEmiNFeSaiVincCupom", [] { TForm::Create<TfrmEmiNFeSaiVincCupom>()->Show(); }},
        {"TfrmEmiNF1SaiVincCupom", [] { TForm::Create<TfrmEmiNF1SaiVincCupom>()->Show(); }},
    };
    for (const auto& t : telas)
        Hub.RegistrarAbertura(QString::fromUtf8(t.Tela), [abrir = t.Abrir](TAction&) { abrir(); });
}
