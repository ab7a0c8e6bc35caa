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

TqrClasses::TqrClasses() {
    SetTitulo(QStringLiteral("LISTAGEM DOS GRUPOS DE PRODUTO"));
    // The groups are shared; the products counted are the current company's.
    qryDados.SQL().SetText(QStringLiteral(
        "/* Relatorio de Classes */\nselect c.acodclasse codigo, c.adescricao descricao, c.ncomissao_vend, "
        "c.ndesconto_max, c.ndesconto_max_ap, count(p.acodproduto) qtde\nfrom classes c\nleft join produtos p on "
        "(c.acodclasse = p.aclasse and p.acodempresa = :acodempresa)\ngroup by 1, 2, 3, 4, 5\norder by 2"));
    qryDados.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    qdbtCodigo->Mask = QStringLiteral("000");
    const TColunaRelatorio colunas[] = {{"Qtde Prod", "QTDE", 356, 70, nullptr, true},
                                        {"% Comis Vend", "NCOMISSAO_VEND", 430, 92, "#0.00%", true},
                                        {"% Dsc Max AV", "NDESCONTO_MAX", 526, 92, "#0.00%", true},
                                        {"% Dsc Max AP", "NDESCONTO_MAX_AP", 622, 92, "#0.00%", true}};
    AdicionarColunas(qryDados, *qrbColumnHeader, 2, *qrbDetail, 11, colunas);
}

void TqrClasses::Visualizar() {
    auto rel = std::make_unique<TqrClasses>();
    VisualizarNaImpressoraRelatorios(*rel);
}
