#include "repDemonstFiscalEstoque.h"

#include "uListagensEstoque.h"

#include <Math.h>
#include <QRCtrls.h>
#include <dmEmpresas.h>
#include <uRelatoriosProdutos.h>

#include <cmath>

namespace ule = uListagensEstoque;

namespace repDemonstFiscalEstoque_impl {

QString QuantDemonstrativo(double Valor) { return FormatFloat(QStringLiteral("#,##0.###"), Valor); }

}  // namespace repDemonstFiscalEstoque_impl

using namespace repDemonstFiscalEstoque_impl;

TqrDemonstFiscalEstoque::TqrDemonstFiscalEstoque() {
    Page.Orientation = poLandscape;
    AjustarLargura();
    qrlFim->Width = Page.WidthPx();
    SetTitulo(QStringLiteral("DEMONSTRATIVO FISCAL DO ESTOQUE"));
    // No period line: the statement covers every document.
    qrbInfoComplementar->Enabled = false;
    UsarTransacaoRO(qryDados);

    constexpr qreal fonte = 10;
    const auto campo = [this](const char* Nome) -> TField& { return qryDados.FieldByName(QLatin1String(Nome)); };
    const auto texto = [this](const char* Nome) { return ule::TextoDe(qryDados, Nome); };
    const auto quant = [campo](const char* Nome) { return [campo, Nome] { return QuantDemonstrativo(campo(Nome).AsFloat()); }; };
    const struct {
        ule::TColuna Coluna;
        std::function<QString()> Valor;
    } colunas[] = {
        {{"Código", 0, 76}, texto("ACODPRODUTO")},
        {{"Referência", 78, 110}, texto("AREFERENCIA")},
        {{"Descrição", 190, 330}, texto("ADESCRICAO")},
        {{"UN", 522, 28}, texto("AUNIDADE")},
        {{"Saldo Ini.", 552, 80, Qt::AlignRight}, quant("SALDO_INI")},
        {{"Entradas", 634, 80, Qt::AlignRight}, quant("ENTRADAS")},
        {{"Saídas", 716, 80, Qt::AlignRight}, quant("SAIDAS")},
        {{"Saldo Fin.", 798, 80, Qt::AlignRight}, quant("SALDO_FIN")},
        {{"Saldo Atu.", 880, 80, Qt::AlignRight}, quant("SALDO_ATU")},
        {{"Diferença", 962, 80, Qt::AlignRight},
         [campo] { return QuantDemonstrativo(campo("SALDO_ATU").AsFloat() - campo("SALDO_FIN").AsFloat()); }},
    };
    for (const auto& c : colunas) FTextos.push_back(ule::Coluna(*qrbColumnHeader, 2, *qrbDetail, c.Coluna, c.Valor, fonte));
}

void TqrDemonstFiscalEstoque::Preparar() {
    qryDados.Close();
    // The initialisation rows are summed per product (one per sector), so a
    // product initialised in two sectors is one row with its whole start; a
    // product never initialised starts at zero.
    qryDados.SQL().SetText(QStringList{
        QStringLiteral("/* TqrDemonstFiscalEstoque */"),
        QStringLiteral("with estoq_ini as ("),
        QStringLiteral("    select acodproduto, sum(nqtdemov) quant_ini"),
        QStringLiteral("    from movestoq"),
        QStringLiteral("    where atipomov = 'I' and acodempresa = :acodempresa"),
        QStringLiteral("    group by acodproduto"),
        QStringLiteral("),"),
        QStringLiteral("documentos as ("),
        QStringLiteral("    select ni.acodproduto,"),
        QStringLiteral("      sum(iif(n.tipo = 'E' and ni.astatus = 'E', ni.nqtde * coalesce(nullif(ni.nunid_trans, 0), "
                       "1), 0)) entradas,"),
        QStringLiteral("      sum(iif(n.tipo = 'S' and ni.astatus = 'E' and coalesce(ni.cfop, '') <> '5929', ni.nqtde, "
                       "0)) saidas"),
        QStringLiteral("    from notas n"),
        QStringLiteral("      inner join notas_items ni on (ni.nota_id = n.id)"),
        QStringLiteral("      inner join tipos_nota tn on (tn.id = n.tipo_nota_id)"),
        QStringLiteral("    where tn.atipo <> '09'"),
        QStringLiteral("      and n.astatus in ('E', 'T')"),
        QStringLiteral("      and n.acodempresa = :acodempresa"),
        QStringLiteral("    group by ni.acodproduto"),
        QStringLiteral(")"),
        QStringLiteral("select p.acodproduto, p.areferencia, p.adescricao, p.aunidade,"),
        QStringLiteral("  coalesce(p.nestoqatual, 0) + coalesce(p.nestoqreserv, 0) saldo_atu,"),
        QStringLiteral("  coalesce(ei.quant_ini, 0) saldo_ini, d.entradas, d.saidas,"),
        QStringLiteral("  coalesce(ei.quant_ini, 0) + d.entradas - d.saidas saldo_fin"),
        QStringLiteral("from documentos d"),
        QStringLiteral("  inner join produtos p on (p.acodproduto = d.acodproduto and p.acodempresa = :acodempresa)"),
        QStringLiteral("  left join estoq_ini ei on (ei.acodproduto = d.acodproduto)"),
        QStringLiteral("order by 1"),
    }.join(u'\n'));
    qryDados.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
}

void TqrDemonstFiscalEstoque::qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) {
    TqrCustomListagemPeriodo::qrbDetailBeforePrint(Sender, PrintBand);
    const double diferenca = qryDados.FieldByName(QStringLiteral("SALDO_FIN")).AsFloat() -
                             qryDados.FieldByName(QStringLiteral("SALDO_ATU")).AsFloat();
    const QColor cor = std::abs(diferenca) > 0.0001 ? QColor(Qt::red) : QColor(Qt::black);
    for (TQRLabel* t : FTextos) t->Color = cor;
}

void TqrDemonstFiscalEstoque::Imprimir(IPeriodoPtr, const QVariant&) {
    TqrDemonstFiscalEstoque relatorio;
    relatorio.Preparar();
    VisualizarNaImpressoraRelatorios(relatorio);
}
