#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmDlgParamRelPlanoContas.h>
#include <fmDlgParamRelResumosFinanceiros.h>

void RegistrarTelasRelatoriosFinanceiros(TMainFormController& Hub) {
    const struct {
        const char* Classe;
        void (*Abrir)();
    } telas[] = {
        {"TfrmDlgParamRelPlanoContas", &TfrmDlgParamRelPlanoContas::Abrir},
        {"TfrmDlgParamRelResumoFinanceiroDiario", &TfrmDlgParamRelResumoFinanceiroDiario::Abrir},
        // The standard cash book; the hub picks the customer layout itself.
        {"TfrmDlgParamRelLivroCaixa", &TfrmDlgParamRelLivroCaixa::Abrir},
        {"TfrmDlgParamRelResumoDespesas", &TfrmDlgParamRelResumoDespesas::Abrir},
        {"TfrmDlgParamRelResumoReceitas", &TfrmDlgParamRelResumoReceitas::Abrir},
        {"TfrmDlgParamGrafReceitasDespesas", &TfrmDlgParamGrafReceitasDespesas::Abrir},
        {"TfrmDlgParamGrafPontoEquilibrioFinan", &TfrmDlgParamGrafPontoEquilibrioFinan::Abrir},
    };
    for (const auto& t : telas) {
        void (*abrir)() = t.Abrir;
        Hub.RegistrarAbertura(QString::fromLatin1(t.Classe), [abrir](TAction&) { abrir(); });
    }
}
