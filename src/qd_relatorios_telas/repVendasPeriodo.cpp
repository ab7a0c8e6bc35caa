#include "repVendasPeriodo.h"

#include "uCamposRelatorios.h"

#include <DB.h>
#include <Dinheiro.h>
#include <DateUtils.h>
#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <uEmpresaAtual.h>
#include <uUtilidadesImpressao.h>
#include <uRelVendas.h>
#include <uVarConst.h>
#include <Variants.h>
#include <dmRelatorios.h>

#include <cmath>

namespace repVendasPeriodo_impl {

// The sales with their seller, type, order and station, as both layouts read them.
constexpr const char* OrigemVendasPeriodo =
    "notas n left join vendedores v on (n.acodvendedor = v.acodvendedor) left join tipos_nota t on "
    "(n.tipo_nota_id = t.id) left join pedidos p on (p.id = n.pedido_id) left join estacoes e on (n.sestacao = "
    "e.id)";

const QString MascaraVendasPeriodo = QStringLiteral("###,##0.00");
const QString MascaraTotalVendasPeriodo = QStringLiteral("###,###,##0.00");

}  // namespace repVendasPeriodo_impl

using namespace repVendasPeriodo_impl;

TqrVendasPeriodo::TqrVendasPeriodo() {
    Page.Orientation = poLandscape;
    AjustarLargura();
    UsarTransacaoRO(qryDados);
    CriarComponentes();
}

void TqrVendasPeriodo::CriarComponentes() {
    const qreal largura = Page.WidthPx();
    LinhaPeriodo(*QRBand1->ChildBand(), largura, [this] {
        return Format(QString::fromUtf8("Período de %s a %s"),
                      {TextoDataCurta(QVariant::fromValue(DataIni)), TextoDataCurta(QVariant::fromValue(DataFin))});
    });

    struct TColuna {
        const char* Titulo;
        const char* Campo;
        qreal Left, Width;
        bool Direita;
    };
    const TColuna colunas[] = {{"Documento", "DOCUMENTO", 0, 70, false},   {"Nome Cliente", "ANOMECLIENTE", 74, 236, false},
                               {"Data Venda", "DVENDA", 314, 76, false},    {"ST.", "ASTATUS", 394, 26, false},
                               {"Vr. Líquido", "VALOR_CONTABIL", 424, 96, true}, {"DAV/PV", "NUMERO", 532, 86, false},
                               {"Cidade", "ACIDADE", 620, 150, false},      {"UF", "AUF", 774, 26, false},
                               {"Série", "SERIE", 804, 40, false},          {"Mod.", "MODELO", 848, 34, false},
                               {"ECF", "NUM_ECF", 886, 34, false}};
    TQRBand* titulos = AddBand(rbColumnHeader, 18, QStringLiteral("qrbColumnHeader"));
    titulos->Color = QColor(0xC0, 0xC0, 0xC0);
    TQRBand* detalhe = qrbDetail = AddBand(rbDetail, 16, QStringLiteral("qrbDetail"));
    QList<TQRCustomLabel*> textos;
    for (const TColuna& c : colunas) {
        TQRLabel* t = titulos->AddLabel(QString::fromUtf8(c.Titulo), c.Left, 2, c.Width);
        t->Font = FonteRelatorio(10, true);
        TQRDBText* v = detalhe->AddDBText(qryDados, QLatin1String(c.Campo), c.Left, 1, c.Width);
        v->Font = FonteRelatorio(10);
        if (c.Direita) {
            t->Alignment = v->Alignment = Qt::AlignRight;
            v->Mask = MascaraVendasPeriodo;
        }
        if (QLatin1String(c.Campo) == QLatin1String("DVENDA")) v->Mask = QStringLiteral("dd/mm/yyyy");
        if (QLatin1String(c.Campo) == QLatin1String("NUMERO"))
            v->OnPrint = [this](TQRCustomLabel&, QString& V) {
                const TField& f = qryDados.FieldByName(QStringLiteral("NUMERO"));
                V = f.IsNull() ? QString() : Format(QStringLiteral("%.10d"), {f.AsInteger()});
            };
        textos << v;
    }
    qrlAgrupamento = titulos->AddLabel(QStringLiteral("Vendedor"), 924, 2, largura - 924);
    qrlAgrupamento->Font = FonteRelatorio(10, true);
    // The column under the ordering caption shows what the lines are ordered by.
    TQRExpr* grupo =
        detalhe->AddExpr(TQRExpression([this]() -> QVariant { return TextoAgrupamento(); }), 924, 1, largura - 924);
    grupo->Font = FonteRelatorio(10);
    textos << grupo;

    detalhe->BeforePrint = [this, textos](TQRBand&, bool&) {
        const ::Currency valor = qryDados.FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency();
        const bool cancelada = Cancelada();
        if (cancelada) {
            TotalCancelado += valor;
        } else {
            TotalFrete += qryDados.FieldByName(QStringLiteral("VALOR_FRETE")).AsCurrency();
            TotalAcrescimos += qryDados.FieldByName(QStringLiteral("OUTRAS_DESPESAS")).AsCurrency();
            TotalDescontos += qryDados.FieldByName(QStringLiteral("NVALORDESC")).AsCurrency();
        }
        Total += valor;
        ++Quantidade;
        for (TQRCustomLabel* t : textos) t->Color = cancelada ? QColor(Qt::red) : QColor(Qt::black);
    };

    TQRBand* sumario = AddBand(rbSummary, 170, QStringLiteral("qrbSummary"));
    const struct {
        const char* Rotulo;
        std::function<QString()> Valor;
    } linhas[] = {
        {"QTDE TOTAL VENDAS:", [this] { return QString::number(Quantidade); }},
        {"TOTAL GERAL:", [this] { return FormatCurr(MascaraTotalVendasPeriodo, Total); }},
        {"CANCELAMENTOS(-):", [this] { return FormatCurr(MascaraTotalVendasPeriodo, TotalCancelado); }},
        {"** LÍQUIDO(=):", [this] { return FormatCurr(MascaraTotalVendasPeriodo, Total - TotalCancelado); }},
        {"TOTAL FRETE(-):", [this] { return FormatCurr(MascaraTotalVendasPeriodo, TotalFrete); }},
        {"TOTAL ACRESCIMOS(-):", [this] { return FormatCurr(MascaraTotalVendasPeriodo, TotalAcrescimos); }},
        {"TOTAL DESCONTOS(+):", [this] { return FormatCurr(MascaraTotalVendasPeriodo, TotalDescontos); }},
        {"TOTAL BRUTO(=):",
         [this] {
             return FormatCurr(MascaraTotalVendasPeriodo, Total - TotalCancelado - TotalAcrescimos + TotalDescontos - TotalFrete);
         }},
    };
    qreal topo = 4;
    for (const auto& l : linhas) {
        TQRLabel* r = sumario->AddLabel(QString::fromUtf8(l.Rotulo), 230, topo, 190);
        r->Font = FonteRelatorio(10, true);
        r->Alignment = Qt::AlignRight;
        TQRExpr* v = sumario->AddExpr(TQRExpression([f = l.Valor] { return QVariant(f()); }), 424, topo, 96);
        v->Font = FonteRelatorio(10, true);
        v->Alignment = Qt::AlignRight;
        topo += 17;
    }
    sumario->AddLabel(QString::fromUtf8("** O valor líquido é o valor realmente vendido"), 530, 55, 400)->Font =
        FonteRelatorio(9);
}

QString TqrVendasPeriodo::CampoAgrupamento() const {
    const QString o = Ordem.toUpper();
    if (o == QLatin1String("SESTACAO")) return QStringLiteral("NOME_DESC");
    if (o == QLatin1String("DVENDA")) return QStringLiteral("DVENDA");
    return QStringLiteral("AAPELIDO");
}

void TqrVendasPeriodo::AtribuirPeriodo() {
    qryDados.ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(StartOfTheDay(DataIni));
    qryDados.ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(EndOfTheDay(DataFin));
    qryDados.ParamByName(QStringLiteral("empresa")).SetAsString(DadosEmpresaAtual().Codigo);
    if (!Estacao.isNull()) qryDados.ParamByName(QStringLiteral("estacao_id")).SetAsInteger(Estacao.toInt());
}

QString TqrVendasPeriodo::TextoAgrupamento() {
    const TField& f = qryDados.FieldByName(CampoAgrupamento());
    return f.DataType() == ftDateTime || f.DataType() == ftDate
               ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), f.AsDateTime())
               : f.AsString();
}

// A note cancelled after its period (status M) was sold and taken back as
// much as one cancelled in time: both are subtracted, neither is a sale.
bool TqrVendasPeriodo::Cancelada() {
    const QString s = qryDados.FieldByName(QStringLiteral("ASTATUS")).AsString();
    return s == TStatusDocFiscal::Cancelado() || s == TStatusDocFiscal::CanceladoExtemporaneo();
}

QString TqrVendasPeriodo::CondicaoStatus() {
    return QStringLiteral("n.astatus in ('%1','%2','%3','%4')")
        .arg(TStatusDocFiscal::Regular(), TStatusDocFiscal::RegularExtemporaneo(), TStatusDocFiscal::Cancelado(),
             TStatusDocFiscal::CanceladoExtemporaneo());
}

void TqrVendasPeriodo::MontarConsulta() {
    qryDados.Close();
    qryDados.Campos = QStringLiteral(
        "n.sestacao, n.documento, n.serie, n.modelo, n.num_ecf, n.acodcliente, n.anomecliente, "
        "cast(n.dvenda as date) dvenda, n.astatus, n.acidade, n.auf, n.valor_contabil, n.valor_frete, "
        "n.outras_despesas, (n.nvalordesc + n.ntotdescit) nvalordesc, v.aapelido, p.numero, e.nome_desc, t.atipo, "
        "n.acodvendedor");
    qryDados.Tabelas = QLatin1String(OrigemVendasPeriodo);
    qryDados.Condicoes.Clear();
    qryDados.Condicoes.Add(QStringLiteral("n.dvenda between :dt_ini and :dt_fin"));
    qryDados.Condicoes.Add(CondicaoStatus());
    qryDados.Condicoes.Add(uRelVendas::CondicaoVenda(QStringLiteral("t")));
    qryDados.Condicoes.Add(QStringLiteral("n.acodempresa = :empresa"));
    if (!Estacao.isNull()) qryDados.Condicoes.Add(QStringLiteral("n.sestacao = :estacao_id"));
    if (!Vendedor.isNull()) qryDados.Condicoes.Add(QStringLiteral("n.acodvendedor = :acodvendedor"));
    // The order is one of the dialog's four columns; anything else keeps
    // the date order rather than reaching the statement.
    const QString o = Ordem.toUpper();
    if (o == QLatin1String("NUMERO"))
        qryDados.Ordem = QStringLiteral("p.NUMERO");
    else if (o == QLatin1String("SESTACAO") || o == QLatin1String("DVENDA") || o == QLatin1String("ACODVENDEDOR"))
        qryDados.Ordem = QStringLiteral("n.") + o + QStringLiteral(", dvenda, n.modelo, n.documento");
    else
        qryDados.Ordem = QStringLiteral("n.dvenda, n.id");
    qryDados.MontarSQL();
    AtribuirPeriodo();
    if (!Vendedor.isNull()) qryDados.ParamByName(QStringLiteral("acodvendedor")).SetAsInteger(Vendedor.toInt());
}

void TqrVendasPeriodo::qrGenericoBeforePrint(bool& PrintReport) {
    MontarConsulta();
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
    Total = TotalCancelado = TotalFrete = TotalAcrescimos = TotalDescontos = ::Currency();
    Quantidade = 0;
    const QString o = Ordem.toUpper();
    qrlAgrupamento->Caption = o == QLatin1String("SESTACAO") ? QStringLiteral("Estacao")
                              : o == QLatin1String("DVENDA") ? QStringLiteral("Data Venda")
                                                             : QStringLiteral("Vendedor");
}

void TqrVendasPeriodo::Executar(const QVariant& Estacao, const QVariant& Vendedor, TDateTime DataIni,
                                TDateTime DataFin, const QString& Ordem, bool SomenteValores) {
    TqrVendasPeriodo rel;
    rel.SetTitulo(QString::fromUtf8("VENDAS NO PERÍODO"));
    rel.Estacao = Estacao;
    rel.Vendedor = Vendedor;
    rel.DataIni = DataIni;
    rel.DataFin = DataFin;
    rel.Ordem = Ordem;
    rel.SomenteValores = SomenteValores;
    ExibirRelatorio(rel);
}

TqrComissoes2::TqrComissoes2() {
    TQRBand* rodape = AddBand(rbGroupFooter, 54, QStringLiteral("qrbTotalVendedor"));
    AddGroup(QStringLiteral("qrgVendedor"), [this] { return qryDados.FieldByName(QStringLiteral("AAPELIDO")).Value(); },
             rodape)
        ->Header->Height = 0;
    const struct {
        const char* Rotulo;
        std::function<::Currency()> Valor;
    } linhas[] = {{"TOTAL COMISSÃO:", [this] { return TotalComissao; }},
                  {"(-) DEVOLUÇÕES/CANCELAMENTOS:", [this] { return ComissaoDevolucoes + ComissaoCanceladas; }},
                  {"COMISSÃO LÍQUIDA:", [this] { return TotalComissao - ComissaoDevolucoes - ComissaoCanceladas; }}};
    qreal topo = 2;
    for (const auto& l : linhas) {
        TQRLabel* r = rodape->AddLabel(QString::fromUtf8(l.Rotulo), 620, topo, 280);
        r->Font = FonteRelatorio(10, true);
        r->Alignment = Qt::AlignRight;
        TQRExpr* v = rodape->AddExpr(
            TQRExpression([f = l.Valor] { return QVariant(FormatCurr(QStringLiteral("#,###,##0.00"), f())); }), 904,
            topo, 110);
        v->Font = FonteRelatorio(10, true);
        v->Alignment = Qt::AlignRight;
        topo += 17;
    }
    // Each seller's commissions start from zero; the sales totals keep
    // running, so the summary still shows the whole period.
    rodape->AfterPrint = [this](TQRBand&, bool) {
        TotalComissao = ComissaoDevolucoes = ComissaoCanceladas = ::Currency();
    };
    auto anterior = qrbDetail->BeforePrint;
    qrbDetail->BeforePrint = [this, anterior](TQRBand& B, bool& Imprimir) {
        anterior(B, Imprimir);
        const ::Currency c = Comissao(qryDados.FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency(),
                                      qryDados.FieldByName(QStringLiteral("QTD")).AsInteger() > 0);
        TotalComissao += c;
        if (qryDados.FieldByName(QStringLiteral("ATIPO")).AsString() == QLatin1String("03"))
            ComissaoDevolucoes += c;
        else if (Cancelada())
            ComissaoCanceladas += c;
    };
}

::Currency TqrComissoes2::Comissao(::Currency Valor, bool APrazo) {
    // Rounded to the cent, as it prints and as the totals add it.
    return AplicarTaxa(Valor, APrazo ? 0.015 : 0.02, TRegraDinheiro::ABNT);
}

QString TqrComissoes2::TextoAgrupamento() {
    const bool prazo = qryDados.FieldByName(QStringLiteral("QTD")).AsInteger() > 0;
    return (prazo ? QStringLiteral("A PRAZO  ") : QStringLiteral("A VISTA  ")) +
           FormatCurr(QStringLiteral("#,###,##0.00"),
                      Comissao(qryDados.FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency(), prazo));
}

void TqrComissoes2::MontarConsulta() {
    qryDados.Close();
    qryDados.Campos = QStringLiteral(
        "n.*, v.aapelido, p.numero, e.nome_desc, t.atipo, (select count(*) from contasreceber cr where cr.venda_id = "
        "n.id and cr.data_vencto - cr.data_emissao > 16 and cr.parent_id is null) qtd");
    qryDados.Tabelas = QLatin1String(OrigemVendasPeriodo);
    qryDados.Condicoes.Clear();
    qryDados.Condicoes.Add(QStringLiteral("n.dvenda between :dt_ini and :dt_fin"));
    // The sales' status set: a note awaiting authorisation, denied or
    // cancelled at SEFAZ earns nothing; a cancelled one is listed and taken
    // back.
    qryDados.Condicoes.Add(CondicaoStatus());
    qryDados.Condicoes.Add(QStringLiteral("(%1 or t.atipo = '%2')")
                               .arg(uRelVendas::CondicaoVenda(QStringLiteral("t")), TTiposDocFiscal::DevolucaoVenda()));
    qryDados.Condicoes.Add(QStringLiteral("n.acodempresa = :empresa"));
    if (!Estacao.isNull()) qryDados.Condicoes.Add(QStringLiteral("n.sestacao = :estacao_id"));
    qryDados.Ordem = QStringLiteral("v.aapelido, n.dvenda, n.id");
    qryDados.MontarSQL();
    AtribuirPeriodo();
}

void TqrComissoes2::qrGenericoBeforePrint(bool& PrintReport) {
    TqrVendasPeriodo::qrGenericoBeforePrint(PrintReport);
    qrlAgrupamento->Caption = QString::fromUtf8("Tipo / Comissão");
    TotalComissao = ComissaoDevolucoes = ComissaoCanceladas = ::Currency();
}

void TqrComissoes2::Visualizar(const TPedidoRelatorio& Pedido) {
    TqrComissoes2 rel;
    rel.SetTitulo(Pedido.Titulo);
    rel.DataIni = VarToDateTime(Pedido.Parametros.value(QStringLiteral("DataIni")));
    rel.DataFin = VarToDateTime(Pedido.Parametros.value(QStringLiteral("DataFin")));
    rel.Estacao = Pedido.Parametros.value(QStringLiteral("Estacao"));
    ExibirRelatorio(rel);
}
