#include "repListagemCentrosCustosXMetas.h"

#include <memory>

TqrListagemCentrosCustosXMetas::TqrListagemCentrosCustosXMetas()
    : TqrCustomListagemMetas(
          QStringLiteral("LISTAGEM DE CENTROS DE CUSTO X METAS"),
          QStringLiteral("/* TqrListagemCentrosCustosXMetas */\n"
                         "select distinct cc.codigo, cc.descricao, mc.ano,\n"
                         "  case when mc.id is null then 'Sem Meta' else 'Com Meta' end situacao,\n"
                         "  mc.mes_01, mc.mes_02, mc.mes_03, mc.mes_04, mc.mes_05, mc.mes_06,\n"
                         "  mc.mes_07, mc.mes_08, mc.mes_09, mc.mes_10, mc.mes_11, mc.mes_12,\n"
                         "  (mc.mes_01 + mc.mes_02 + mc.mes_03 + mc.mes_04 + mc.mes_05 + mc.mes_06 +\n"
                         "   mc.mes_07 + mc.mes_08 + mc.mes_09 + mc.mes_10 + mc.mes_11 + mc.mes_12) vr_total\n"
                         "from centro_custos cc\n"
                         "left join metas_centro_custos mc on (cc.id = mc.centro_custo_id)\n"
                         "order by cc.descricao, mc.ano")) {}

void TqrListagemCentrosCustosXMetas::Visualizar() {
    auto rel = std::make_unique<TqrListagemCentrosCustosXMetas>();
    VisualizarListagemMetas(*rel);
}
