#include "repNFEntPorProduto.h"

#include "uConsultaProdutos.h"
#include "uRelatoriosProdutos.h"

#include <Dinheiro.h>
#include <Math.h>
#include <QRCtrls.h>
#include <Variants.h>
#include <dmEmpresas.h>
#include <dmRelatorios.h>

namespace repNFEntPorProduto_impl {

QString TextoData(const QVariant& Data) {
    return VarIsNull(Data) ? QString() : FormatDateTime(QStringLiteral("dd/mm/yy"), Data.value<TDateTime>());
}

}  // namespace repNFEntPorProduto_impl

using namespace repNFEntPorProduto_impl;

TqrNFEntPorProduto::TqrNFEntPorProduto() {
    SetTitulo(QStringLiteral("RESUMO DAS ENTRADAS P/ PRODUTO"));
    PrintIfEmpty = true;  // a period without purchases still says so on paper
    qrbColumnHeader = AddBand(rbColumnHeader, 38, QStringLiteral("qrbColumnHeader"));
    qrlPeriodo = qrbColumnHeader->AddLabel(QString(), 0, 1, 400);
    qrlPeriodo->Font = FonteRelatorio(11, true);
    qrbDetail = AddBand(rbDetail, 16, QStringLiteral("qrbDetail"));
    qrbSummary = AddBand(rbSummary, 24, QStringLiteral("qrbSummary"));
    const TColunaRelatorio colunas[] = {{"CODIGO", "ACODPRODUTO", 0, 90},
                                        {"DESCRICAO", "ADESCRICAO", 94, 270},
                                        {"UND", "AUNIDADE", 368, 36},
                                        {"QTDE", "QUANT", 408, 80, "###,##0.00", true},
                                        {"CUSTO MED", "PRECO", 492, 90, "###,##0.00", true}};
    AdicionarColunas(qryDados, *qrbColumnHeader, 20, *qrbDetail, 10, colunas);
    qrbColumnHeader->AddLabel(QStringLiteral("TOTAL"), 586, 20, 110)->Font = FonteRelatorio(10, true);
    TQRLabel* total = qrbDetail->AddLabel(QString(), 586, 1, 110);
    total->Font = FonteRelatorio(10);
    total->Alignment = Qt::AlignRight;
    total->OnPrint = [this](TQRCustomLabel&, QString& V) { V = TextoValor(TotalLinha()); };
    qrbDetail->AfterPrint = [this](TQRBand&, bool Impressa) {
        if (Impressa) FGeral = FGeral + TotalLinha();
    };
    qrbSummary->AddLabel(QStringLiteral("TOTAL GERAL:"), 476, 4, 110)->Font = FonteRelatorio(10, true);
    TQRLabel* geral = qrbSummary->AddLabel(QString(), 586, 4, 110);
    geral->Font = FonteRelatorio(10, true);
    geral->Alignment = Qt::AlignRight;
    geral->OnPrint = [this](TQRCustomLabel&, QString& V) { V = TextoValor(FGeral); };
}

// The product's current cost times the quantity entered, cut once at the cents.
Currency TqrNFEntPorProduto::TotalLinha() {
    return AplicarTaxa(qryDados.FieldByName(QStringLiteral("PRECO")).AsCurrency(),
                       qryDados.FieldByName(QStringLiteral("QUANT")).AsFloat(), TRegraDinheiro::MeioAcima);
}

void TqrNFEntPorProduto::qrGenericoBeforePrint(bool& PrintReport) {
    FGeral = Currency();
    qryDados.Close();
    qryDados.Campos = QStringLiteral(
        "i.acodproduto, p.adescricao, p.aunidade, p.nprecocusto as preco, sum(i.nqtde) as quant");
    // The product query's joins too, so each of its conditions finds its alias.
    const QString juncoes = QLatin1String(TabelasContagemConProdutos).mid(QStringLiteral("produtos p ").size());
    // The current company's purchases of its own products: each company
    // registers a code of its own and buys it on its own notes.
    qryDados.Tabelas = QStringLiteral("notas_items i inner join notas n on (i.nota_id = n.id) inner join produtos p "
                                      "on (i.acodproduto = p.acodproduto and p.acodempresa = n.acodempresa) ") +
                       juncoes;
    qryDados.Condicoes.Clear();
    qryDados.Condicoes.Add(QStringLiteral("n.acodempresa = :empresa"));
    // What entered: regular notes of any kind (most carry none) and their
    // kept lines, never a cancelled one; a note without its CFOP goes by the
    // direction it was entered with.
    qryDados.Condicoes.Add(QStringLiteral("n.astatus in ('E','T')"));
    qryDados.Condicoes.Add(QStringLiteral("i.astatus = 'E'"));
    qryDados.Condicoes.Add(QStringLiteral("(n.cfop < '400' or n.cfop is null and n.tipo = 'E')"));
    if (!VarIsNull(DataIni)) qryDados.Condicoes.Add(QStringLiteral("n.dvenda >= :dt_ini"));
    if (!VarIsNull(DataFin)) qryDados.Condicoes.Add(QStringLiteral("n.dvenda <= :dt_fin"));
    qryDados.Agrupamento = QStringLiteral("i.acodproduto, p.adescricao, p.aunidade, p.nprecocusto");
    qryDados.Ordem = QStringLiteral("i.acodproduto");
    AplicarCriterios(qryDados, Criterios);
    qryDados.ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    if (!VarIsNull(DataIni))
        qryDados.ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(StartOfTheDay(DataIni.value<TDateTime>()));
    if (!VarIsNull(DataFin))
        qryDados.ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(EndOfTheDay(DataFin.value<TDateTime>()));
    qrlPeriodo->Caption = QStringLiteral("Período de %1 a %2").arg(TextoData(DataIni), TextoData(DataFin));
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

void TqrNFEntPorProduto::Visualizar(const TCondicoesNotas& Criterios, const QVariant& Inicio, const QVariant& Fim) {
    TqrNFEntPorProduto relatorio;
    relatorio.Criterios = Criterios;
    relatorio.DataIni = Inicio;
    relatorio.DataFin = Fim;
    VisualizarNaImpressoraRelatorios(relatorio);
}

void TqrNFEntPorProduto::VisualizarPedido(const TPedidoRelatorio& Pedido) {
    TCondicoesNotas criterios;
    for (const QString& c : Pedido.Parametros.value(QStringLiteral("Condicoes")).toStringList()) criterios.Condicao(c);
    Visualizar(criterios, Pedido.Parametros.value(QStringLiteral("DataIni")),
               Pedido.Parametros.value(QStringLiteral("DataFin")));
}
