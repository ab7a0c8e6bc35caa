#include "repResumoDespesas.h"

#include <QRCtrls.h>
#include <uUtilidadesImpressao.h>

TqrCustomResumoDespesas::TqrCustomResumoDespesas(const QString& Titulo, const QString& Nota) {
    SetTitulo(Titulo);
    SetNotaGrafico(Nota);
    qdbtDescricao->OnPrint = [](TQRCustomLabel&, QString& V) {
        if (V.trimmed().isEmpty()) V = QString::fromUtf8("*** Não informado ***");
    };
}

void TqrCustomResumoDespesas::Executar(IPeriodoPtr Periodo, const QVariant&) {
    SetDataIni(Periodo ? Periodo->GetDataInicial() : QVariant());
    SetDataFin(Periodo ? Periodo->GetDataFinal() : QVariant());
    ExibirRelatorio(*this);
}

TqrResumoDespesasPorCategorias::TqrResumoDespesasPorCategorias()
    : TqrCustomResumoDespesas(
          QStringLiteral("RESUMO DE DESPESAS NO PERIODO POR CATEGORIAS"),
          QString::fromUtf8("# A coluna Quant refere-se à quantidade de despesas referentes a categoria")) {}

QString TqrResumoDespesasPorCategorias::ObterSQLTotal() const {
    return QStringLiteral("select sum(d.valor) valor\r\n"
                          "from despesas d\r\n"
                          "left join categoria c on (d.categoria_id = c.acodcategoria)\r\n"
                          "where d.dh_mov between :dt_ini and :dt_fin");
}

QString TqrResumoDespesasPorCategorias::ObterSQLDados() const {
    return QStringLiteral("select c.acodcategoria codigo, c.adescricao descricao, count(distinct d.id) quant, "
                          "sum(d.valor) valor\r\n"
                          "from despesas d\r\n"
                          "left join categoria c on (d.categoria_id = c.acodcategoria)\r\n"
                          "where d.dh_mov between :dt_ini and :dt_fin\r\n"
                          "group by 1, 2\r\n"
                          "order by 4 desc");
}

void TqrResumoDespesasPorCategorias::Imprimir(IPeriodoPtr Periodo, const QVariant& Filtros) {
    TqrResumoDespesasPorCategorias rel;
    rel.Executar(Periodo, Filtros);
}

TqrResumoDespesasPorCentrosCusto::TqrResumoDespesasPorCentrosCusto()
    : TqrCustomResumoDespesas(
          QStringLiteral("RESUMO DE DESPESAS NO PERIODO POR CENTROS DE CUSTO"),
          QString::fromUtf8("# A coluna Quant refere-se à quantidade de despesas referentes ao centro de custo")) {}

QString TqrResumoDespesasPorCentrosCusto::ObterSQLTotal() const {
    return QStringLiteral("select sum(d.valor) valor \r\n"
                          "from despesas d\r\n"
                          "left join centro_custos cc on (d.centro_custo_id = cc.id) \r\n"
                          "where d.dh_mov between :dt_ini and :dt_fin ");
}

QString TqrResumoDespesasPorCentrosCusto::ObterSQLDados() const {
    return QStringLiteral("select cc.codigo, cc.descricao, count(distinct d.id) quant, sum(d.valor) valor \r\n"
                          "from despesas d\r\n"
                          "left join centro_custos cc on (d.centro_custo_id = cc.id) \r\n"
                          "where d.dh_mov between :dt_ini and :dt_fin \r\n"
                          "group by 1, 2 \r\n"
                          "order by 4 desc");
}

void TqrResumoDespesasPorCentrosCusto::Imprimir(IPeriodoPtr Periodo, const QVariant& Filtros) {
    TqrResumoDespesasPorCentrosCusto rel;
    rel.Executar(Periodo, Filtros);
}
