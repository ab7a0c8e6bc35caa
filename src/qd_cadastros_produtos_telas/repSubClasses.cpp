#include "repSubClasses.h"

#include "uRelatoriosProdutos.h"

#include <uUtilidadesImpressao.h>

#include <memory>

TqrSubClasses::TqrSubClasses() {
    SetTitulo(QStringLiteral("LISTAGEM DOS SUBGRUPOS DE PRODUTO"));
    qryDados.SQL().SetText(
        QStringLiteral("/* Relatorio de Subclasses */ select s.acodsubclasse codigo, s.adescricao descricao, "
                       "count(p.id) qtde\nfrom subclasses s\nleft join produtos p on (p.asubclasse = "
                       "s.acodsubclasse)\ngroup by s.acodsubclasse, s.adescricao\norder by s.adescricao"));
    qdbtCodigo->Mask = QStringLiteral("000");
    const TColunaRelatorio colunas[] = {{"Qtde Prod", "QTDE", 360, 80, nullptr, true}};
    AdicionarColunas(qryDados, *qrbColumnHeader, 2, *qrbDetail, 11, colunas);
}

void TqrSubClasses::Visualizar() {
    auto rel = std::make_unique<TqrSubClasses>();
    VisualizarNaImpressoraRelatorios(*rel);
}
