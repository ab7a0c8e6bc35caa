#include "repListagemCategorias.h"

#include <Forms.h>
#include <uUtilidadesImpressao.h>

#include <memory>

TqrListagemCategorias::TqrListagemCategorias() {
    SetTitulo(QStringLiteral("LISTAGEM DE CATEGORIAS DE PGTO/RECBTO"));
    qryDados.SQL().SetText(
        QStringLiteral("select acodcategoria codigo, adescricao descricao, descricao_curta\n"
                       "from categoria\n"
                       "order by acodcategoria"));
    qrbColumnHeader->AddLabel(QStringLiteral("Descrição abreviada"), 360, 2, 300)->Font = FonteRelatorio(11, true);
    qrbDetail->AddDBText(qryDados, QStringLiteral("DESCRICAO_CURTA"), 360, 1, 300)->Font = FonteRelatorio(11);
}

void TqrListagemCategorias::Visualizar() {
    auto rel = std::make_unique<TqrListagemCategorias>();
    VisualizarListagemCadastro(*rel);
}

void VisualizarListagemCadastro(TQuickRep& Relatorio) {
    ConfigurarImpressoraRelatorio(Relatorio, QString());
    Relatorio.PreviewModal();
    if (Application) Application->ProcessMessages();
}
