#include "repSubClasses.h"

#include "uRelatoriosProdutos.h"

#include <dmEmpresas.h>
#include <uUtilidadesImpressao.h>

#include <memory>

TqrSubClasses::TqrSubClasses() {
    SetTitulo(QStringLiteral("LISTAGEM DOS SUBGRUPOS DE PRODUTO"));
    // The subgroups are shared; the products counted are the current
    // company's, as each company keeps its own.
    qryDados.SQL().SetText(
        QStringLiteral("/* Relatorio de Subclasses */ select s.acodsubclasse codigo, s.adescricao descricao, "
                       "count(p.id) qtde\nfrom subclasses s\nleft join produtos p on (p.asubclasse = "
                       "s.acodsubclasse and p.acodempresa = :acodempresa)\ngroup by s.acodsubclasse, "
                       "s.adescricao\norder by s.adescricao"));
    qryDados.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    qdbtCodigo->Mask = QStringLiteral("000");
    const TColunaRelatorio colunas[] = {{"Qtde Prod", "QTDE", 360, 80, nullptr, true}};
    AdicionarColunas(qryDados, *qrbColumnHeader, 2, *qrbDetail, 11, colunas);
}

void TqrSubClasses::Visualizar() {
    auto rel = std::make_unique<TqrSubClasses>();
    VisualizarNaImpressoraRelatorios(*rel);
}
