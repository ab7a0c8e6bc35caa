#include "repListagemCategoriasXMetas.h"

#include <memory>

TqrListagemCategoriasXMetas::TqrListagemCategoriasXMetas()
    : TqrCustomListagemMetas(
          QStringLiteral("LISTAGEM DE CATEGORIAS X METAS"),
          QStringLiteral("/* TqrListagemCategoriasXMetas */\n"
                         "select distinct c.acodcategoria codigo, c.adescricao descricao, mc.ano,\n"
                         "  case when mc.id is null then 'Sem Meta' else 'Com Meta' end situacao,\n"
                         "  mc.mes_01, mc.mes_02, mc.mes_03, mc.mes_04, mc.mes_05, mc.mes_06,\n"
                         "  mc.mes_07, mc.mes_08, mc.mes_09, mc.mes_10, mc.mes_11, mc.mes_12,\n"
                         "  (mc.mes_01 + mc.mes_02 + mc.mes_03 + mc.mes_04 + mc.mes_05 + mc.mes_06 +\n"
                         "   mc.mes_07 + mc.mes_08 + mc.mes_09 + mc.mes_10 + mc.mes_11 + mc.mes_12) vr_total\n"
                         "from categoria c\n"
                         "left join metas_categoria mc on (c.acodcategoria = mc.categoria_id)\n"
                         "order by c.adescricao, mc.ano")) {}

void TqrListagemCategoriasXMetas::Visualizar() {
    auto rel = std::make_unique<TqrListagemCategoriasXMetas>();
    VisualizarListagemMetas(*rel);
}
