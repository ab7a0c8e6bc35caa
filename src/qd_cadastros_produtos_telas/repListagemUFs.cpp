#include "repListagemUFs.h"

#include "uRelatoriosProdutos.h"

#include <uUtilidadesImpressao.h>

#include <memory>

TqrListagemUFs::TqrListagemUFs() {
    SetTitulo(QStringLiteral("LISTAGEM DE UF's"));
    qryDados.SQL().SetText(
        QStringLiteral("/* Relatorio de UF's */ select auf codigo, anomeuf descricao, nicmsvenda, nicmscompra, mva "
                       "from regioes order by 1"));
    const TColunaRelatorio colunas[] = {{"% ICMS Vda", "NICMSVENDA", 360, 90, "##0.00", true},
                                        {"% ICMS Cpr", "NICMSCOMPRA", 460, 90, "##0.00", true},
                                        {"MVA", "MVA", 560, 90, "##0.00", true}};
    AdicionarColunas(qryDados, *qrbColumnHeader, 2, *qrbDetail, 11, colunas);
}

void TqrListagemUFs::Visualizar() {
    auto rel = std::make_unique<TqrListagemUFs>();
    VisualizarNaImpressoraRelatorios(*rel);
}
