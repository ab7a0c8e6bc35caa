#include "repCotacaoRelatorios.h"

#include "uCompras.h"

#include <DB.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <uAppCore.h>
#include <uUtilidadesImpressao.h>

namespace repCotacaoRelatorios_impl {

using uCompras::Tx;

const char* const OrdemProdutoCampo[] = {"acodproduto", "areferencia", "acodbarras", "adescricao", "vr_unit"};
const char* const OrdemAmbos[2][5] = {
    {", Ordenado por: Código Fornecedor, Código do Produto", ", Ordenado por: Código Fornecedor, Referência do Produto",
     ", Ordenado por: Código Fornecedor, Código de barras", ", Ordenado por: Código Fornecedor, Descrição",
     ", Ordenado por: Código Fornecedor, Valor"},
    {", Ordenado por: Razão Social, Código do Produto", ", Ordenado por: Razão Social, Referência do Produto",
     ", Ordenado por: Razão Social, Código de barras", ", Ordenado por: Razão Social, Descrição",
     ", Ordenado por: Razão Social, Valor"}};
const char* const OrdemSoProduto[] = {", Ordenado por: Código do Produto", ", Ordenado pela: Referência do Produto",
                                      ", Ordenado pelo: Código de barras", ", Ordenado pela: Descrição",
                                      ", Ordenado pelo: Valor"};

const char* const MascaraValor = "##,##0.00";

// The offer's value: quantity available × unit price, at two places.
::Currency SubTotal(TDataSet& D) {
    return uCompras::ValoresItem(D.FieldByName(QStringLiteral("qtde_disponivel")).AsFloat(),
                                 D.FieldByName(QStringLiteral("vr_unit")).AsCurrency(), 0, 0)
        .SubTotal;
}

}  // namespace repCotacaoRelatorios_impl

using namespace repCotacaoRelatorios_impl;

TqrAnaliseCotacaoFornXItens::TqrAnaliseCotacaoFornXItens(int Codigo, int OrdemFornecedor, int OrdemProduto)
    : FOrdemFornecedor(OrdemFornecedor), FOrdemProduto(OrdemProduto) {
    if (OrdemFornecedor < 0 || OrdemFornecedor > 1) throw EVariantError(Tx("A ordem do fornecedor informada é inválida"));
    if (OrdemProduto < 0 || OrdemProduto > 4) throw EVariantError(Tx("A ordem do produto informada é inválida"));
    Page.Orientation = poLandscape;
    AjustarLargura();
    SetTitulo(Tx("ANÁLISE DOS FORNECEDORES GANHADORES DA COTAÇÃO"));
    qryDados.SQL().SetText(
        QStringLiteral("select c.codigo, c.descricao, cf.cod_fornecedor, f.arazaosocial, f.afantasia, "
                       "ci.row_id, ci.cotacao_id, ci.num_item, ci.acodproduto, ci.acodbarras, ci.areferencia, "
                       "ci.adescricao, ci.qtde, cf.vr_unit, cf.qtde_disponivel, ci.aunidade "
                       "from cotacao c "
                       "inner join cotacao_itens ci on (c.row_id = ci.cotacao_id) "
                       "left join cotacao_forn cf on (ci.row_id = cf.cotacao_item_id) "
                       "left join fornecedor f on (cf.cod_fornecedor = f.acodfornecedor) "
                       "where cf.ganhador = 'T' and c.codigo = :codigo and c.acodempresa = :empresa "
                       "order by ") +
        (OrdemFornecedor == 0 ? QStringLiteral("cod_fornecedor, ") : QStringLiteral("arazaosocial, cod_fornecedor, ")) +
        QLatin1String(OrdemProdutoCampo[OrdemProduto]));
    qryDados.ParamByName(QStringLiteral("codigo")).SetAsInteger(Codigo);
    qryDados.ParamByName(QStringLiteral("empresa")).SetAsString(uCompras::CodigoEmpresa());
    Montar();
}

void TqrAnaliseCotacaoFornXItens::Montar() {
    const qreal largura = Page.WidthPx();
    TQRBand* filtros = QRBand1->ChildBand();
    filtros->Height = 17;
    TQRLabel* linha = filtros->AddLabel(QString(), 0, 1, largura);
    linha->Font = FonteRelatorio(10);
    linha->OnPrint = [this](TQRCustomLabel&, QString& V) { V = QStringLiteral("Filtros: ") + FFiltros; };

    TQRBand* titulos = AddBand(rbColumnHeader, 18, QStringLiteral("qrbColumnHeader"));
    titulos->Color = QColor(200, 200, 200);
    titulos->AddLabel(QStringLiteral("Fornecedor"), 0, 2, 300)->Font = FonteRelatorio(11, true);
    titulos->AddLabel(QStringLiteral("Produtos"), 320, 2, 300)->Font = FonteRelatorio(11, true);

    TQRBand* rodape = AddBand(rbGroupFooter, 18, QStringLiteral("qrbTotalFornecedor"));
    TQRGroup* grupo = AddGroup(QStringLiteral("qrgFornecedor"),
                               [this] { return qryDados.FieldByName(QStringLiteral("cod_fornecedor")).Value(); }, rodape);
    grupo->Header->Height = 36;
    const auto texto = [this](TQRBand& B, const char* Campo, qreal Left, qreal Top, qreal Width, const char* Mascara = nullptr,
                              bool Direita = false) {
        TQRDBText* t = B.AddDBText(qryDados, QLatin1String(Campo), Left, Top, Width);
        t->Font = FonteRelatorio(10);
        if (Mascara) t->Mask = QLatin1String(Mascara);
        if (Direita) t->Alignment = Qt::AlignRight;
        return t;
    };
    const auto rotulo = [](TQRBand& B, const char* Texto, qreal Left, qreal Top, qreal Width, bool Direita = false) {
        TQRLabel* l = B.AddLabel(Tx(Texto), Left, Top, Width);
        l->Font = FonteRelatorio(10, true);
        if (Direita) l->Alignment = Qt::AlignRight;
        return l;
    };
    rotulo(*grupo->Header, "Código:", 0, 1, 56);
    texto(*grupo->Header, "cod_fornecedor", 58, 1, 60, "000000");
    rotulo(*grupo->Header, "Razão Social:", 124, 1, 110);
    texto(*grupo->Header, "arazaosocial", 236, 1, 330);
    rotulo(*grupo->Header, "Nome Fantasia:", 572, 1, 120);
    texto(*grupo->Header, "afantasia", 694, 1, 260);
    struct TColuna {
        const char* Titulo;
        const char* Campo;
        qreal Left, Width;
        const char* Mascara;
        bool Direita;
    };
    const TColuna colunas[] = {{"Código", "acodproduto", 0, 70, nullptr, false},
                               {"Referência", "areferencia", 74, 100, nullptr, false},
                               {"Cód. Barras", "acodbarras", 178, 110, nullptr, false},
                               {"Descrição", "adescricao", 292, 300, nullptr, false},
                               {"Und", "aunidade", 596, 36, nullptr, false},
                               {"Qtd Sol.", "qtde", 636, 70, "#,##0.###", true},
                               {"Qtd Disp.", "qtde_disponivel", 710, 70, "#,##0.###", true},
                               {"Vr Unit.", "vr_unit", 784, 80, MascaraValor, true},
                               {"Vr Subtotal", "", 868, 90, nullptr, true}};
    TQRBand* detalhe = AddBand(rbDetail, 16, QStringLiteral("qrbDetail"));
    for (const TColuna& c : colunas) {
        rotulo(*grupo->Header, c.Titulo, c.Left, 19, c.Width, c.Direita);
        if (*c.Campo) texto(*detalhe, c.Campo, c.Left, 1, c.Width, c.Mascara, c.Direita);
    }
    TQRExpr* sub = detalhe->AddExpr(TQRExpression([this] { return QVariant::fromValue(SubTotal(qryDados)); }), 868, 1, 90);
    sub->Font = FonteRelatorio(10);
    sub->Mask = QStringLiteral("###,##0.00");
    sub->Alignment = Qt::AlignRight;
    detalhe->BeforePrint = [this](TQRBand&, bool&) {
        const ::Currency v = SubTotal(qryDados);
        FSubTotal = FSubTotal + v;
        FTotal = FTotal + v;
    };
    rotulo(*rodape, "Total do Produto:", 700, 2, 160, true);
    TQRLabel* subTotal = rotulo(*rodape, "", 868, 2, 90, true);
    rodape->BeforePrint = [this, subTotal](TQRBand&, bool&) {
        subTotal->Caption = FormatCurr(QLatin1String(MascaraValor), FSubTotal);
    };
    rodape->AfterPrint = [this](TQRBand&, bool) { FSubTotal = ::Currency(); };
    TQRBand* sumario = AddBand(rbSummary, 20, QStringLiteral("qrbSummary"));
    rotulo(*sumario, "Total Geral:", 700, 3, 160, true);
    TQRLabel* total = rotulo(*sumario, "", 868, 3, 90, true);
    sumario->BeforePrint = [this, total](TQRBand&, bool&) {
        total->Caption = FormatCurr(QLatin1String(MascaraValor), FTotal);
    };
    BeforePrint = [this](TQuickRep&, bool& Imprimir) {
        FSubTotal = FTotal = ::Currency();
        qrGenericoBeforePrint(Imprimir);
    };
}

void TqrAnaliseCotacaoFornXItens::Preparar() {
    qryDados.Close();
    qryDados.Open();
    if (qryDados.IsEmpty()) throw uAppCore::EValidationError(Tx("Erro: Nenhum dado para exibir"));
    FFiltros = Format(Tx("Cotação: %.6d-%s"), {qryDados.FieldByName(QStringLiteral("codigo")).AsInteger(),
                                              qryDados.FieldByName(QStringLiteral("descricao")).AsString()}) +
               Tx(OrdemAmbos[FOrdemFornecedor][FOrdemProduto]) + Tx(OrdemSoProduto[FOrdemProduto]);
}

void TqrAnaliseCotacaoFornXItens::Visualizar(int Codigo, int OrdemFornecedor, int OrdemProduto) {
    TqrAnaliseCotacaoFornXItens rel(Codigo, OrdemFornecedor, OrdemProduto);
    rel.Preparar();
    ExibirRelatorio(rel);
}

TqrListagemItensNaoCotados::TqrListagemItensNaoCotados(int Codigo) {
    SetTitulo(Tx("Listagem de itens não cotados"));
    qryDados.SQL().SetText(QStringLiteral(
        "select qi.row_id, qi.num_item, qi.acodproduto, qi.adescricao, qi.areferencia, qi.qtde, qi.aunidade, "
        "count(*) qtd_total, count(nullif(qis.vr_unit, 0)) qtd_price "
        "from cotacao_itens qi "
        "inner join cotacao q on (qi.cotacao_id = q.row_id) "
        "left join cotacao_forn qis on (qi.row_id = qis.cotacao_item_id) "
        "where q.codigo = :num_cotacao and q.acodempresa = :empresa "
        "group by qi.row_id, qi.num_item, qi.acodproduto, qi.adescricao, qi.areferencia, qi.qtde, qi.aunidade "
        "having count(nullif(qis.vr_unit, 0)) = 0 "
        "order by qi.num_item"));
    qryDados.ParamByName(QStringLiteral("num_cotacao")).SetAsInteger(Codigo);
    qryDados.ParamByName(QStringLiteral("empresa")).SetAsString(uCompras::CodigoEmpresa());
    qrbInfoComplementar->Enabled = true;
    qrbInfoComplementar->AddLabel(QStringLiteral("No Cotacao: %1").arg(Codigo, 6, 10, QLatin1Char('0')), 0, 1)->Font =
        FonteRelatorio(11, true);
    const struct {
        const char* Titulo;
        const char* Campo;
        qreal Left, Width;
        bool Direita;
    } colunas[] = {{"#", "NUM_ITEM", 0, 30, true},          {"Código", "ACODPRODUTO", 36, 70, false},
                   {"Referência", "AREFERENCIA", 110, 120, false}, {"Descrição", "ADESCRICAO", 234, 330, false},
                   {"Quant", "QTDE", 568, 80, true},         {"Unid", "AUNIDADE", 652, 40, false}};
    for (const auto& c : colunas) {
        TQRLabel* t = qrbColumnHeader->AddLabel(Tx(c.Titulo), c.Left, 2, c.Width);
        t->Font = FonteRelatorio(11, true);
        TQRDBText* v = qrbDetail->AddDBText(qryDados, QLatin1String(c.Campo), c.Left, 1, c.Width);
        v->Font = FonteRelatorio(11);
        if (c.Direita) t->Alignment = v->Alignment = Qt::AlignRight;
    }
}

void TqrListagemItensNaoCotados::Imprimir(int Codigo) {
    TqrListagemItensNaoCotados rel(Codigo);
    ExibirRelatorio(rel);
}
