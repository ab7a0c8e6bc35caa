#include "repListagemCFOPs.h"

#include "repListagemCategorias.h"

#include <memory>

TqrListagemCFOPs::TqrListagemCFOPs() {
    SetTitulo(QStringLiteral("LISTAGEM DE CFOP's"));
    qryDados.SQL().SetText(
        QStringLiteral("/* Relatorio de CFOPs */\n"
                       "select acodnatope codigo, adescnatope descricao, aplicacao\n"
                       "from operacoes\n"
                       "order by 1"));
    qrbAplicacao = qrbDetail->ChildBand();
    qrbAplicacao->Height = 15;
    TQRDBText* aplicacao = qrbAplicacao->AddDBText(qryDados, QStringLiteral("APLICACAO"), 56, 0, Page.WidthPx() - 56);
    aplicacao->Font = FonteRelatorio(9);
    aplicacao->WordWrap = true;
    aplicacao->AutoStretch = true;
}

void TqrListagemCFOPs::Visualizar() {
    auto rel = std::make_unique<TqrListagemCFOPs>();
    VisualizarListagemCadastro(*rel);
}
