/*
 * Lays out a stock report once in the constructor and leaves the choice of data to Preparar.
 * Control runs from Executar, which unpacks a parameter list, to Imprimir, which creates a report,
 * prepares it and previews it. Preparar writes one of two statements, over a stored inventory or
 * over current stock, and both return the column names the layout is bound to. It also swaps the
 * code and reference columns through the two lists of controls the constructor filled. Preparar
 * has to run before the preview, because the constructor gives the query no text.
 */
#include "repInventario.h"

#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfigEmpresa.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uRelatoriosProdutos.h>
#include <uSQLNegocio.h>
#include <uVarConst.h>
#include <ztFunc.h>

namespace repInventario_impl {

constexpr qreal Fonte = 11;

// One entry serves both the heading and the detail field of a column, so the two share place,
// width and alignment. A null Mascara leaves the value unmasked.
struct TColuna {
    const char* Titulo;
    const char* Campo;
    qreal Left, Width;
    const char* Mascara;
    Qt::Alignment Alinhamento;
};

// Campo has to name a column returned by both statements in Preparar. The last column ends at 690
// + 28 = 718, the length of the rule drawn under the headings.
const TColuna Colunas[] = {
    {"Código", "ACODPRODUTO", 0, 66, nullptr, Qt::AlignLeft},
    {"Descrição", "ADESCRICAO", 164, 214, nullptr, Qt::AlignLeft},
    {"Referência", "AREFERENCIA", 68, 94, nullptr, Qt::AlignLeft},
    {"Marca", "MARCA", 380, 70, nullptr, Qt::AlignLeft},
    {"Quant", "QUANT", 452, 50, "#0.###", Qt::AlignRight},
    {"UN", "AUNIDADE", 504, 26, nullptr, Qt::AlignHCenter},
    {"Vr. Unit", "NPRECO", 532, 72, "##,###,##0.00", Qt::AlignRight},
    {"Subtotal", "SUBTOTAL", 606, 80, "##,###,##0.00", Qt::AlignRight},
    {"Tipo", "TIPOPRODUTO", 690, 28, nullptr, Qt::AlignHCenter},
};

// Values of TipoPreco other than 1 and 2 fall to the purchase price. The two tables name their
// prices differently: type 2 gives i.preco_custo with the inventory alias and p.nprecocusto with
// the product alias. The result is pasted into the statement as text, which is why it is put
// together from fixed names.
QString Preco(const QString& Alias, int TipoPreco, bool DoInventario) {
    if (DoInventario)
        return Alias + (TipoPreco == 1 ? QStringLiteral("preco_venda")
                                       : (TipoPreco == 2 ? QStringLiteral("preco_custo") : QStringLiteral("preco_compra")));
    return Alias + (TipoPreco == 1 ? QStringLiteral("nprecovenda")
                                   : (TipoPreco == 2 ? QStringLiteral("nprecocusto") : QStringLiteral("nprecocompra")));
}

}  // namespace repInventario_impl

using namespace repInventario_impl;

TqrInventario::TqrInventario() {
    SetTitulo(QStringLiteral("INVENTÁRIO DO ESTOQUE"));
    UsarTransacaoRO(qryDados);
    qrbCabecalho = AddBand(rbColumnHeader, 20, QStringLiteral("qrbCabecalho"));
    qrbDetalhe = AddBand(rbDetail, 16, QStringLiteral("qrbDetalhe"));
    qrbRodapeTipo = AddBand(rbGroupFooter, 22, QStringLiteral("qrbRodapeTipo"));
    qrbResumo = AddBand(rbSummary, 44, QStringLiteral("qrbResumo"));
    // No break: the header prints once before the rows, the footer once after.
    qrgTipo = AddGroup(QStringLiteral("qrgTipo"), [] { return QVariant(0); }, qrbRodapeTipo);
    qrgTipo->Header->Height = 18;
    TQRExpr* tipo = qrgTipo->Header->AddExpr(
        [this] {
            const QString codigo = qryDados.FieldByName(QStringLiteral("TIPOPRODUTO")).AsString().trimmed();
            // A code that has no description prints as itself instead of ending the report with an
            // exception.
            try {
                return QVariant(TTiposProduto::DescricaoDoCodigo(codigo));
            } catch (const uAppCore::EValidationError&) {
                return QVariant(codigo);
            }
        },
        0, 2, 400);
    tipo->Font = FonteRelatorio(Fonte, true);

    for (const TColuna& c : Colunas) {
        TQRLabel* titulo = qrbCabecalho->AddLabel(QString::fromUtf8(c.Titulo), c.Left, 2, c.Width);
        titulo->Font = FonteRelatorio(Fonte, true);
        titulo->Alignment = c.Alinhamento;
        TQRDBText* campo = qrbDetalhe->AddDBText(qryDados, QString::fromLatin1(c.Campo), c.Left, 1, c.Width);
        campo->Font = FonteRelatorio(Fonte);
        campo->Alignment = c.Alinhamento;
        if (c.Mascara) campo->Mask = QString::fromLatin1(c.Mascara);
        // Only the description is set to wrap and grow, so a text wider than its 214 units
        // continues on further lines.
        if (QByteArray(c.Campo) == "ADESCRICAO") {
            campo->WordWrap = true;
            campo->AutoStretch = true;
        }
        // Heading and field are remembered together, since Preparar has to move both to keep them
        // aligned.
        if (QByteArray(c.Campo) == "ACODPRODUTO") FCodigos << titulo << campo;
        if (QByteArray(c.Campo) == "AREFERENCIA") FReferencias << titulo << campo;
    }
    qrbCabecalho->AddShape(qrsHorLine, 0, 18, 718, 1);

    // Builds the same total line on either band. The sum ends at 596 + 90 = 686, the right edge of
    // the Subtotal column (606 + 80), so the figures line up. Zerar tells whether the sum starts
    // again after it prints.
    auto total = [](TQRBand& Banda, const QString& Rotulo, TDataSet& Dados, bool Zerar) {
        Banda.AddShape(qrsHorLine, 452, 1, 266, 1);
        Banda.AddLabel(Rotulo, 300, 4, 230)->Font = FonteRelatorio(Fonte, true);
        TQRExpr* soma = Banda.AddExpr(TQRAggregate::Sum(Dados, QStringLiteral("SUBTOTAL")), 596, 4, 90);
        soma->Font = FonteRelatorio(Fonte, true);
        soma->Alignment = Qt::AlignRight;
        soma->Mask = QStringLiteral("##,###,##0.00");
        soma->ResetAfterPrint = Zerar;
        return soma;
    };
    total(*qrbRodapeTipo, QStringLiteral("Total do Tipo:"), qryDados, true);
    // This sum is not reset on printing, because the expression for the amount in words reads its
    // value again.
    TQRExpr* geral = total(*qrbResumo, QStringLiteral("Total do Inventário:"), qryDados, false);
    qrbResumo->AddLabel(QStringLiteral("Valor por Extenso:"), 0, 24, 150)->Font = FonteRelatorio(Fonte, true);
    TQRExpr* extenso = qrbResumo->AddExpr(
        [geral] {
            // The subtotals carry four decimals, so the sum is rounded to cents before it is
            // spelled out: 1234.5678 becomes 1234.57, in line with the two decimals of the printed
            // total.
            const double valor = RoundTo(VarToFloat(geral->Expression.Value()), -2);
            // A negative total leaves the words empty.
            return QVariant(valor < 0 ? QString() : TString::ValorPorExtenso(MoedasPadrao(), valor));
        },
        150, 24, 568);
    extenso->Font = FonteRelatorio(Fonte);
    extenso->WordWrap = true;
    extenso->AutoStretch = true;
}

// Can be called again on the same report: the statement, title and column positions are all set
// anew. The query is left closed, with its parameters bound.
void TqrInventario::Preparar(const TParametros& Parametros) {
    FParametros = Parametros;
    const bool inv = Parametros.DoInventario;
    // An inventory is valued at the prices stored in its own items, current stock at the prices of
    // the product registry.
    const QString preco = Preco(inv ? QStringLiteral("i.") : QStringLiteral("p."), Parametros.TipoPreco, inv);
    QStringList sql;
    if (inv) {
        // The empty sigla gives this statement the same columns as the stock one. Both places
        // marked %1 receive the price column. Since i.quant > 0 rejects the nulls of the left
        // join, an inventory without items returns no rows.
        sql << QStringLiteral("select cast('' as varchar(10)) as sigla, p.tipoproduto, i.acodproduto, p.adescricao, "
                              "p.areferencia, p.marca, cast(%1 as numeric(18,4)) as npreco, p.aunidade, i.quant, "
                              "cast(%1 * i.quant as numeric(18,4)) as subtotal")
                   .arg(preco)
            << QStringLiteral("from inventarios iv")
            << QStringLiteral("left join inventarios_items i on (i.inventario_id = iv.id)")
            << QStringLiteral("left join produtos p on (p.acodproduto = i.acodproduto and p.acodempresa = i.acodempresa)")
            << QStringLiteral("where i.quant > 0 and iv.id = :id and iv.acodempresa = :acodempresa");
    } else {
        // The current company's products: the header names one company, and
        // the same code in another company is another product.
        sql << QStringLiteral("select s.sigla, p.tipoproduto, p.acodproduto, p.adescricao, p.areferencia, p.marca, "
                              "cast(%1 as numeric(18,4)) as npreco, p.aunidade, "
                              "sum(e.nestoqatual + coalesce(e.nestoqreserv, 0)) as quant, "
                              "cast(%1 * sum(e.nestoqatual + coalesce(e.nestoqreserv, 0)) as numeric(18,4)) as subtotal")
                   .arg(preco)
            << QStringLiteral("from produtos p")
            << QStringLiteral("left join produtos_estoque e on (e.acodproduto = p.acodproduto and "
                              "e.acodempresa = p.acodempresa)")
            << QStringLiteral("left join setores_emp s on (s.id = e.setor_id)")
            << QStringLiteral("where e.nestoqatual > 0 and p.acodempresa = :acodempresa");
        // Without this condition the stock of every sector is listed, one row per product and
        // sector because s.sigla is part of the grouping. A sector holding 3 units plus 1 reserved
        // shows 4, and at a price of 2.50 a subtotal of 10.00.
        if (Parametros.Id != -1) sql << QStringLiteral("and e.setor_id = :id");
    }
    if (Parametros.FornecedorId != -1) sql << QStringLiteral("and p.icodforn = :icodforn");
    if (!Parametros.TipoProduto.isNull() && Parametros.TipoProduto.isValid())
        sql << QStringLiteral("and p.tipoproduto = :tipoproduto");
    // Only the stock statement sums, so only it needs grouping. The price has to be the same text
    // as in the select list, and the clause has to follow the last filter and precede the
    // ordering.
    if (!inv) sql << QStringLiteral("group by s.sigla, p.tipoproduto, p.acodproduto, p.adescricao, p.areferencia, "
                                    "p.marca, ") + preco + QStringLiteral(", p.aunidade");
    sql << (Parametros.Alfabetica ? QStringLiteral("order by p.adescricao") : QStringLiteral("order by p.acodproduto"));

    qryDados.Close();
    qryDados.SQL().SetText(sql.join(u'\n'));
    qryDados.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    // The parameters exist only once the text is set, and each optional one is bound under the
    // same condition that wrote it. An inventory statement contains :id in every case, even for
    // -1.
    if (inv || Parametros.Id != -1) qryDados.ParamByName(QStringLiteral("id")).SetAsInteger(Parametros.Id);
    if (Parametros.FornecedorId != -1) qryDados.ParamByName(QStringLiteral("icodforn")).SetAsInteger(Parametros.FornecedorId);
    if (!Parametros.TipoProduto.isNull() && Parametros.TipoProduto.isValid())
        qryDados.ParamByName(QStringLiteral("tipoproduto")).SetAsString(Parametros.TipoProduto.toString());

    QString titulo = QStringLiteral("INVENTÁRIO DO ESTOQUE");
    if (Parametros.FornecedorId != -1) {
        QString nome;
        // The supplier's name is added only when the lookup succeeds; otherwise the plain title
        // stays.
        if (LerPrimeiroTexto(QStringLiteral("select arazaosocial from fornecedor where acodfornecedor = :c"),
                             {{QStringLiteral("c"), Parametros.FornecedorId}}, nome))
            titulo += QStringLiteral(" (") + nome.trimmed() + u')';
    }
    SetTitulo(titulo);

    // A company that identifies products by reference reads it first.
    const bool referencia = Config && Config->GetReferenciaOuCodigo();
    // With the reference first, it takes 0 to 94 and the code 96 to 162, still clear of the
    // description at 164. Both cases assign every position, so an earlier swap does not linger.
    for (TQRPrintable* p : FCodigos) p->Left = referencia ? 96 : 0;
    for (TQRPrintable* p : FReferencias) p->Left = referencia ? 0 : 68;
}

void TqrInventario::Imprimir(int TipoPreco, bool Alfabetica, bool DoInventario, int FornecedorId,
                             const QVariant& TipoProduto, int Id) {
    TqrInventario relatorio;
    // The values are matched to the fields of TParametros by position, so a change of order there
    // has to be repeated here.
    relatorio.Preparar({TipoPreco, Alfabetica, DoInventario, FornecedorId, TipoProduto, Id});
    VisualizarNaImpressoraRelatorios(relatorio);
}

void TqrInventario::Executar(const QVariant& Parametros) {
    const QVariantList p = Parametros.toList();
    // A value that is not a list converts to an empty one and is refused here too. Elements after
    // the sixth are ignored.
    if (p.size() < 6) throw EArgumentoInvalido(QStringLiteral("TqrInventario: parâmetros incompletos"));
    // The product type is handed on unconverted so that a Null still means no filter. The supplier
    // and the last element need an explicit -1 for that, as an empty value converts to 0.
    Imprimir(p[0].toInt(), p[1].toBool(), p[2].toBool(), p[3].toInt(), p[4], p[5].toInt());
}
