#include "repListagemCentrosCusto.h"

#include <repListagemCategorias.h>
#include <uUtilidadesImpressao.h>

#include <memory>

TqrListagemCentrosCusto::TqrListagemCentrosCusto() {
    SetTitulo(QStringLiteral("Listagem de Centros de Custo"));
    qryDados.SQL().SetText(QStringLiteral("select codigo, descricao, descricao_curta\n"
                                          "from centro_custos\n"
                                          "order by codigo"));
    qrbColumnHeader->AddLabel(QString::fromUtf8("Descrição abreviada"), 360, 2, 300)->Font = FonteRelatorio(11, true);
    qrbDetail->AddDBText(qryDados, QStringLiteral("DESCRICAO_CURTA"), 360, 1, 300)->Font = FonteRelatorio(11);
    qdbtCodigo->Mask = QStringLiteral("00000");
}

void TqrListagemCentrosCusto::Visualizar() {
    auto rel = std::make_unique<TqrListagemCentrosCusto>();
    VisualizarListagemCadastro(*rel);
}
