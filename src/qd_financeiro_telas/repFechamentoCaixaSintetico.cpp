#include "repFechamentoCaixaSintetico.h"

#include <QuickRpt.h>
#include <dmCaixa.h>
#include <uAppCore.h>
#include <uFechamentoCaixa.h>
#include <uUtilidadesImpressao.h>

TqrFechamentoCaixaSintetico::TqrFechamentoCaixaSintetico() {
    SetTitulo(QString::fromUtf8("MOVIMENTACAO DO CAIXA (SINTÉTICO)"));
}

void TqrFechamentoCaixaSintetico::GerarLinhas() {
    qrsStringsBand->Items = TFechamentoCaixa::LinhasSintetico(TCaixa::GerarResumoSessao(Caixa, Sessao));
}

void TqrFechamentoCaixaSintetico::Visualizar(int Caixa, int Sessao) {
    // Checked first: a missing session shows its message, not an empty page.
    if (!TCaixa::ExisteSessao(Caixa, Sessao))
        throw uAppCore::EValidationError(QString::fromUtf8("Sessão não encontrada"));
    TqrFechamentoCaixaSintetico r;
    r.Caixa = Caixa;
    r.Sessao = Sessao;
    ExibirRelatorio(r);
}
