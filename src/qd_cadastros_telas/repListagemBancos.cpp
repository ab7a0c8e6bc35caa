#include "repListagemBancos.h"

#include "repListagemCategorias.h"

#include <memory>

TqrListagemBancos::TqrListagemBancos() {
    SetTitulo(QStringLiteral("LISTAGEM DE BANCOS"));
    qryDados.SQL().SetText(
        QStringLiteral("select acodbanco codigo, adescricao descricao\n"
                       "from bancos\n"
                       "order by acodbanco"));
}

void TqrListagemBancos::Visualizar() {
    auto rel = std::make_unique<TqrListagemBancos>();
    VisualizarListagemCadastro(*rel);
}
