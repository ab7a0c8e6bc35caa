#include "repResumoDespesas.h"

#include <QRCtrls.h>
#include <dmEmpresas.h>
#include <uUtilidadesImpressao.h>

TqrCustomResumoDespesas::TqrCustomResumoDespesas(const QString& Titulo, const QString& Nota, const QString& Juncao,
                                                 const QString& Chave)
    : FJuncao(Juncao), FChave(Chave) {
    SetTitulo(Titulo);
    SetNotaGrafico(Nota);
    qdbtDescricao->OnPrint = [](TQRCustomLabel&, QString& V) {
        if (V.trimmed().isEmpty()) V = QString::fromUtf8("*** Não informado ***");
    };
    // The income statement reads the ledger, not this register: the page
    // says which expenses it adds, beside the period.
    const qreal largura = Page.WidthPx();
    TQRLabel* legenda = QRBand1->ChildBand()->AddLabel(
        QString::fromUtf8("Despesas do cadastro de despesas, pela data do movimento"), largura / 2, 1, largura / 2);
    legenda->Font = FonteRelatorio(9);
    legenda->Alignment = Qt::AlignRight;
}

// Each company books its own expenses: the summary adds the current one's.
QString TqrCustomResumoDespesas::ObterSQLTotal() const {
    return QStringLiteral("select sum(d.valor) valor \r\nfrom despesas d\r\n") + FJuncao +
           QStringLiteral("\r\nwhere d.acodempresa = :empresa and d.dh_mov between :dt_ini and :dt_fin ");
}

QString TqrCustomResumoDespesas::ObterSQLDados() const {
    return QStringLiteral("select ") + FChave + QStringLiteral(", count(distinct d.id) quant, sum(d.valor) valor \r\n") +
           QStringLiteral("from despesas d\r\n") + FJuncao +
           QStringLiteral("\r\nwhere d.acodempresa = :empresa and d.dh_mov between :dt_ini and :dt_fin \r\ngroup by 1, "
                          "2 \r\norder by 4 desc");
}

void TqrCustomResumoDespesas::AtribuirParametros(TParams& Params) {
    Params.ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
}

void TqrCustomResumoDespesas::Executar(IPeriodoPtr Periodo, const QVariant&) {
    SetDataIni(Periodo ? Periodo->GetDataInicial() : QVariant());
    SetDataFin(Periodo ? Periodo->GetDataFinal() : QVariant());
    ExibirRelatorio(*this);
}

TqrResumoDespesasPorCategorias::TqrResumoDespesasPorCategorias()
    : TqrCustomResumoDespesas(
          QStringLiteral("RESUMO DE DESPESAS NO PERIODO POR CATEGORIAS"),
          QString::fromUtf8("# A coluna Quant refere-se à quantidade de despesas referentes a categoria"),
          QStringLiteral("left join categoria c on (d.categoria_id = c.acodcategoria)"),
          QStringLiteral("c.acodcategoria codigo, c.adescricao descricao")) {}

void TqrResumoDespesasPorCategorias::Imprimir(IPeriodoPtr Periodo, const QVariant& Filtros) {
    TqrResumoDespesasPorCategorias rel;
    rel.Executar(Periodo, Filtros);
}

TqrResumoDespesasPorCentrosCusto::TqrResumoDespesasPorCentrosCusto()
    : TqrCustomResumoDespesas(
          QStringLiteral("RESUMO DE DESPESAS NO PERIODO POR CENTROS DE CUSTO"),
          QString::fromUtf8("# A coluna Quant refere-se à quantidade de despesas referentes ao centro de custo"),
          QStringLiteral("left join centro_custos cc on (d.centro_custo_id = cc.id) "),
          QStringLiteral("cc.codigo, cc.descricao")) {}

void TqrResumoDespesasPorCentrosCusto::Imprimir(IPeriodoPtr Periodo, const QVariant& Filtros) {
    TqrResumoDespesasPorCentrosCusto rel;
    rel.Executar(Periodo, Filtros);
}
