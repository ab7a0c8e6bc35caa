#include "repComprasVendas.h"

#include "uCamposRelatorios.h"

#include <DB.h>
#include <DateUtils.h>
#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <uAppCoreValores.h>
#include <uUtilidadesImpressao.h>

namespace repComprasVendas_impl {

const char* const MascaraMoeda = "###,###,##0.00";

QString ComZeros(const QString& Texto, int Tamanho) {
    return Texto.trimmed().rightJustified(Tamanho, QLatin1Char('0'));
}

template <class R, class Ajuste>
void ExibirListagem(const QString& Titulo, TDateTime DataIni, TDateTime DataFin, Ajuste&& Ajustar) {
    R rel;
    rel.SetTitulo(Titulo);
    rel.DataIni = DataIni;
    rel.DataFin = DataFin;
    Ajustar(rel);
    ExibirRelatorio(rel);
}

// The period line, then Resto as it reads when the line prints.
void LinhaPeriodoCom(TqrCustomListagemPeriodo& R, TQRLabel& Periodo, std::function<QString()> Resto) {
    Periodo.OnPrint = [&R, &Periodo, Resto = std::move(Resto)](TQRCustomLabel&, QString& Valor) {
        Valor = Format(Periodo.Caption, {TextoDataCurta(R.DataInicial), TextoDataCurta(R.DataFinal)}) + Resto();
    };
}

}  // namespace repComprasVendas_impl

using namespace repComprasVendas_impl;

void TqrListagemContinuada::qrGenericoBeforePrint(bool& PrintReport) {
    FUltimoNome.clear();
    TqrListagemVendas::qrGenericoBeforePrint(PrintReport);
}

QString TqrListagemContinuada::NomeContinuado(const char* Campo) {
    return Continuado(Texto(Campo).trimmed(), FUltimoNome);
}

QString TqrListagemContinuada::Continuado(const QString& Texto, QString& Ultimo) {
    const bool repetido = Texto == Ultimo;
    Ultimo = Texto;
    return repetido ? Texto + QStringLiteral(" (cont.)") : Texto;
}

// ---------------------------------------------------------------------------------------------------------------

TqrVendasParticipante::TqrVendasParticipante(bool Fabricante)
    : TqrListagemContinuada(true), FFabricante(Fabricante) {
    // The group's title heads the column header's first line, the columns the second.
    qrbColumnHeader->AddLabel(QLatin1String(Fabricante ? "Fabricante" : "Fornecedor"), 0, 2, 200)->Font =
        FonteRelatorio(9, true);
    CriarColunas({{"Código", "ACODPRODUTO", 20, 70},
                  {"Referência", "AREFERENCIA", 92, 100},
                  {"Descrição", "ADESCRICAO", 194, 330},
                  {"Marca", "MARCA", 526, 150},
                  {"UN", "AUNIDADE", 678, 36},
                  {"Quant", "TOTAL_ITEMS", 716, 80, "###,##0.###", true},
                  {"Vr. Vendas", "TOTAL_VENDAS", 798, 120, MascaraMoeda, true}},
                 18);
    const std::initializer_list<TSomaListagem> somas = {{"TOTAL_VENDAS", 778, 140}};
    CriarGrupo(QStringLiteral("qrgParticipante"), "COD_PARTICIPANTE",
               {{"", nullptr, 0, 60, nullptr, false,
                 [this] {
                     const int codigo = qryDados.FieldByName(QStringLiteral("COD_PARTICIPANTE")).AsInteger();
                     return codigo == 0 ? QStringLiteral("(N/A)") : QStringLiteral("%1").arg(codigo, 5, 10, QLatin1Char('0'));
                 }},
                {"", nullptr, 64, 600, nullptr, false, [this] { return NomeContinuado("PARTICIPANTE"); }}},
               Fabricante ? QStringLiteral("TOTAL DO FABRICANTE:") : QStringLiteral("TOTAL DO FORNECEDOR:"), somas, 560);
    CriarTotais(QStringLiteral("TOTAL GERAL:"), somas, 560);
    qrbInfoComplementar->Height = 56;
    TQRLabel* ordem = qrbInfoComplementar->AddLabel(QString(), 0, 20, 400);
    ordem->OnPrint = [this](TQRCustomLabel&, QString& V) {
        V = Participante.Ordem == 1 ? QStringLiteral("Ordenado por: Valor (Decrescente)")
                                    : QStringLiteral("Ordenado por: Qtde (Decrescente)");
    };
    TQRLabel* filtros = qrbInfoComplementar->AddLabel(QString(), 0, 36, Page.WidthPx());
    filtros->OnPrint = [this](TQRCustomLabel&, QString& V) { V = TextoFiltros(); };
    for (TQRLabel* l : {ordem, filtros}) l->Font = FonteRelatorio(9, false);
}

QString TqrVendasParticipante::TextoFiltros() {
    // The names come from the row at hand: the filters restrict the rows to them.
    QStringList partes;
    if (!Participante.Produto.isNull())
        partes << QStringLiteral("Produto: %1-%2").arg(Participante.Produto.toString(), Texto("ADESCRICAO").trimmed());
    if (!Participante.Participante.isNull())
        partes << QStringLiteral("%1: %2-%3")
                      .arg(FFabricante ? QStringLiteral("Fabricante") : QStringLiteral("Fornecedor"))
                      .arg(Participante.Participante.toInt(), 5, 10, QLatin1Char('0'))
                      .arg(Texto("PARTICIPANTE").trimmed());
    return partes.isEmpty() ? QString() : QStringLiteral("Filtros: ") + partes.join(QStringLiteral(" / "));
}

uRelVendas::TConsulta TqrVendasParticipante::Consulta() const {
    return uRelComprasVendas::VendasPorFornecedor(DataIni, DataFin, Participante, FFabricante);
}

void TqrVendasPorFornecedor::Executar(TDateTime DataIni, TDateTime DataFin,
                                      const uRelComprasVendas::TFiltrosParticipante& Filtros) {
    ExibirListagem<TqrVendasPorFornecedor>(QStringLiteral("VENDAS POR FORNECEDOR"), DataIni, DataFin,
                                   [&](TqrVendasPorFornecedor& r) { r.Participante = Filtros; });
}

void TqrVendasPorFabricante::Executar(TDateTime DataIni, TDateTime DataFin,
                                      const uRelComprasVendas::TFiltrosParticipante& Filtros) {
    ExibirListagem<TqrVendasPorFabricante>(QStringLiteral("VENDAS POR FABRICANTE"), DataIni, DataFin,
                                   [&](TqrVendasPorFabricante& r) { r.Participante = Filtros; });
}

// ---------------------------------------------------------------------------------------------------------------

TqrVendasPorClienteSintetico::TqrVendasPorClienteSintetico() : TqrListagemVendas(false) {
    SetZebrado(true);
    CriarColunas({{"Código", nullptr, 0, 50, nullptr, false, [this] { return ComZeros(Texto("ACODCLIENTE"), 6); }},
                  {"Nome do Cliente", "ANOMECLIENTE", 52, 250},
                  {"Qtde", "QTDE", 304, 40, "0", true},
                  {"Menor", "MENOR", 346, 84, "###,##0.00", true},
                  {"Maior", "MAIOR", 432, 84, "###,##0.00", true},
                  {"Média", "MEDIA", 518, 84, "###,##0.00", true},
                  {"Valor Total", "VR_TOTAL", 604, 100, "###,##0.00", true}});
    CriarTotais(QStringLiteral("Total Geral:"), {{"VR_TOTAL", 584, 120}}, 400);
    LinhaPeriodoCom(*this, *qrlPeriodo, [this] {
        return Cliente.isNull() ? QString() : QStringLiteral("; Cliente: ") + Cliente.toString();
    });
}

uRelVendas::TConsulta TqrVendasPorClienteSintetico::Consulta() const {
    return uRelComprasVendas::VendasPorClienteSintetico(DataIni, DataFin, Cliente);
}

void TqrVendasPorClienteSintetico::Executar(TDateTime DataIni, TDateTime DataFin, const QVariant& Cliente) {
    ExibirListagem<TqrVendasPorClienteSintetico>(QString::fromUtf8("VENDAS POR CLIENTE (SINTÉTICO)"), DataIni, DataFin,
                                         [&](TqrVendasPorClienteSintetico& r) { r.Cliente = Cliente; });
}

TqrVendasPorClienteAnalitico::TqrVendasPorClienteAnalitico() : TqrListagemVendas(true) {
    qrbColumnHeader->AddLabel(QStringLiteral("Cliente"), 0, 2, 200)->Font = FonteRelatorio(9, true);
    CriarColunas({{"Data", "DVENDA", 20, 64, "dd/mm/yyyy"},
                  {"Documento", "DOCUMENTO", 86, 70},
                  {"Série", nullptr, 158, 50, nullptr, false,
                   [this] { return Texto("SERIE").trimmed() + u' ' + uRelVendas::TextoModelo(Texto("MODELO").trimmed()); }},
                  {"DAV/PV", nullptr, 210, 120, nullptr, false,
                   [this] {
                       return uRelVendas::TextoPedido(Texto("TIPO_PED").trimmed(),
                                                      qryDados.FieldByName(QStringLiteral("NUMERO")).Value());
                   }},
                  {"Vendedor", nullptr, 332, 200, nullptr, false,
                   [this] {
                       if (qryDados.FieldByName(QStringLiteral("COD_VEND")).IsNull()) return QString();
                       return ComZeros(Texto("COD_VEND"), 3) + u' ' + Texto("NOME_VEND").trimmed();
                   }},
                  {"Forma Pgto", "FORMA_PGTO", 534, 170},
                  {"Prazo", "PRAZO", 706, 110},
                  {"Vr Total", "VR_VENDA", 818, 100, "##,###,##0.00", true}},
                 18);
    const std::initializer_list<TSomaListagem> somas = {{"VR_VENDA", 798, 120}};
    CriarGrupo(QStringLiteral("qrgCliente"), "ACODCLIENTE",
               {{"", nullptr, 0, 60, nullptr, false, [this] { return ComZeros(Texto("ACODCLIENTE"), 6); }},
                {"", "ANOMECLIENTE", 64, 500}},
               QStringLiteral("Total do Cliente:"), somas, 600);
    CriarTotais(QStringLiteral("Total Geral:"), somas, 600);
    LinhaPeriodoCom(*this, *qrlPeriodo, [this] {
        return Cliente.isNull() ? QString() : QStringLiteral("; Filtros: Cliente: ") + Cliente.toString();
    });
}

uRelVendas::TConsulta TqrVendasPorClienteAnalitico::Consulta() const {
    return uRelComprasVendas::VendasPorClienteAnalitico(DataIni, DataFin, Cliente);
}

void TqrVendasPorClienteAnalitico::Executar(TDateTime DataIni, TDateTime DataFin, const QVariant& Cliente) {
    ExibirListagem<TqrVendasPorClienteAnalitico>(QString::fromUtf8("VENDAS POR CLIENTE (ANALÍTICO)"), DataIni, DataFin,
                                         [&](TqrVendasPorClienteAnalitico& r) { r.Cliente = Cliente; });
}

// ---------------------------------------------------------------------------------------------------------------

TqrResumoComparativoVendasCompras::TqrResumoComparativoVendasCompras() : TqrListagemVendas(true) {
    for (const auto& [titulo, left] : {std::pair{"Vendas", 120}, std::pair{"Compras", 480}}) {
        TQRLabel* t = qrbColumnHeader->AddLabel(QLatin1String(titulo), left, 2, 356);
        t->Font = FonteRelatorio(9, true);
        t->Alignment = Qt::AlignHCenter;
    }
    CriarColunas({{"Mes/Ano", nullptr, 0, 110, nullptr, false,
                   [this] {
                       const int mes = qryDados.FieldByName(QStringLiteral("MES_VENDA")).AsInteger();
                       QString nome = mes >= 1 && mes <= 12 ? FormatSettings.ShortMonthNames[mes - 1] : QString();
                       if (!nome.isEmpty()) nome[0] = nome[0].toUpper();
                       return nome + u'/' + Texto("ANO_VENDA");
                   }},
                  {"Vendas", "VR_VENDAS", 120, 116, "##,###,##0.00", true},
                  {"Devoluções", "VR_DEV_VENDAS", 240, 116, "##,###,##0.00", true},
                  {"Total", "VR_TOTAL_VENDAS", 360, 116, "##,###,##0.00", true},
                  {"Compras", "VR_COMPRAS", 480, 116, "##,###,##0.00", true},
                  {"Devoluções", "VR_DEV_COMPRAS", 600, 116, "##,###,##0.00", true},
                  {"Total", "VR_TOTAL_COMPRAS", 720, 116, "##,###,##0.00", true},
                  {"Vendas/Compras", nullptr, 840, 110, nullptr, true,
                   [this] {
                       return uRelComprasVendas::TextoRazao(
                           qryDados.FieldByName(QStringLiteral("VR_TOTAL_VENDAS")).AsCurrency(),
                           qryDados.FieldByName(QStringLiteral("VR_TOTAL_COMPRAS")).AsCurrency());
                   }}},
                 18);
    CriarTotais(QStringLiteral("TOTAIS"),
                {{"VR_VENDAS", 120, 116},
                 {"VR_DEV_VENDAS", 240, 116},
                 {"VR_TOTAL_VENDAS", 360, 116},
                 {"VR_COMPRAS", 480, 116},
                 {"VR_DEV_COMPRAS", 600, 116},
                 {"VR_TOTAL_COMPRAS", 720, 116}},
                0);
    TQRExpr* razao = qrbSummary->AddExpr(
        TQRExpression([this] { return QVariant(uRelComprasVendas::TextoRazao(FSomaTotalVendas, FSomaTotalCompras)); }),
        840, 2, 110);
    razao->Font = FonteRelatorio(9, true);
    razao->Alignment = Qt::AlignRight;
}

void TqrResumoComparativoVendasCompras::qrGenericoBeforePrint(bool& PrintReport) {
    FSomaTotalVendas = FSomaTotalCompras = Currency();
    TqrListagemVendas::qrGenericoBeforePrint(PrintReport);
}

void TqrResumoComparativoVendasCompras::qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) {
    TqrListagemVendas::qrbDetailBeforePrint(Sender, PrintBand);
    if (!PrintBand) return;
    FSomaTotalVendas += qryDados.FieldByName(QStringLiteral("VR_TOTAL_VENDAS")).AsCurrency();
    FSomaTotalCompras += qryDados.FieldByName(QStringLiteral("VR_TOTAL_COMPRAS")).AsCurrency();
}

uRelVendas::TConsulta TqrResumoComparativoVendasCompras::Consulta() const {
    return uRelComprasVendas::ComparativoVendasCompras(DataIni, DataFin, EspeciesVenda, EspeciesCompra);
}

void TqrResumoComparativoVendasCompras::Executar(TDateTime DataIni, TDateTime DataFin, const QStringList& EspeciesVenda,
                                                 const QStringList& EspeciesCompra) {
    ExibirListagem<TqrResumoComparativoVendasCompras>(QStringLiteral("COMPARATIVO VENDAS x COMPRAS"), DataIni, DataFin,
                                              [&](TqrResumoComparativoVendasCompras& r) {
                                                  r.EspeciesVenda = EspeciesVenda;
                                                  r.EspeciesCompra = EspeciesCompra;
                                              });
}

// ---------------------------------------------------------------------------------------------------------------

TqrComprasPorFornecedor::TqrComprasPorFornecedor() : TqrListagemContinuada(true) {
    const char* const m = "#,##0.00";
    CriarColunas({{"Documento", "DOCUMENTO", 0, 56},
                  {"Sér", "SERIE", 58, 26},
                  {"Data Entrada", "DENTSAID", 86, 70, "dd/mm/yy"},
                  {"UN", "AUNIDADE", 158, 28},
                  {"Quant", "NQTDE", 188, 50, "#,##0.###", true},
                  {"Vr. Unit.", "NPRECO", 240, 60, m, true},
                  {"Vr. Desc.", "NVALORDESC", 302, 58, m, true},
                  {"Vr. ICMS", "VR_ICMS_COMPRA", 362, 58, m, true},
                  {"Vr. IPI", "NVALORIPI", 422, 52, m, true},
                  {"Vr ICMS ST", "VR_ICMS_ST", 476, 70, m, true},
                  {"Vr. Frete", "VR_FRETE", 548, 58, m, true},
                  {"Outras Desp.", "VR_DESPESAS", 608, 76, m, true},
                  {"Custo Adic.", "VR_CUSTO_ADIC", 686, 70, m, true},
                  {"Custo Unitário", "CUSTO_UNIT", 758, 88, m, true},
                  {"Subtotal Unit", "VR_LIQ", 848, 80, m, true},
                  {"Custo Total", "CUSTO_TOTAL", 930, 110, MascaraMoeda, true}},
                 2);
    const std::initializer_list<TSomaListagem> somas = {{"CUSTO_TOTAL", 900, 140}};
    CriarGrupo(QStringLiteral("qrgFornecedor"), "ACODFORNECEDOR",
               {{"", nullptr, 0, 60, nullptr, false, [this] { return ComZeros(Texto("ACODFORNECEDOR"), 6); }},
                {"", nullptr, 64, 600, nullptr, false, [this] { return NomeContinuado("ARAZAOSOCIAL"); }},
                {"", "AUF", 668, 30}},
               QStringLiteral("SUB TOTAL DO FORNECEDOR:"), somas, 680);
    CriarGrupo(QStringLiteral("qrgProduto"), "ACODPRODUTO",
               {{"", "ACODPRODUTO", 16, 70}, {"", "AREFERENCIA", 88, 100}, {"", "ADESCRICAO", 190, 360},
                {"", "MARCA", 552, 200}},
               QStringLiteral("SUB TOTAL DO PRODUTO:"), somas, 680);
    CriarTotais(QStringLiteral("TOTAL GERAL:"), somas, 680);
    LinhaPeriodoCom(*this, *qrlPeriodo, [this] {
        QString t;
        if (!Compras.Produto.isNull()) t += QStringLiteral("; Produto: ") + Compras.Produto.toString();
        if (!Compras.Fornecedor.isNull()) t += QStringLiteral("; Fornecedor: ") + Compras.Fornecedor.toString();
        return t;
    });
}

uRelVendas::TConsulta TqrComprasPorFornecedor::Consulta() const {
    return uRelComprasVendas::ComprasPorFornecedor(DataIni, DataFin, Compras);
}

void TqrComprasPorFornecedor::Executar(TDateTime DataIni, TDateTime DataFin,
                                       const uRelComprasVendas::TFiltrosCompras& Filtros) {
    ExibirListagem<TqrComprasPorFornecedor>(QStringLiteral("COMPRAS POR FORNECEDOR"), DataIni, DataFin,
                                    [&](TqrComprasPorFornecedor& r) { r.Compras = Filtros; });
}

// ---------------------------------------------------------------------------------------------------------------

TqrClienteNaoCompraNDias::TqrClienteNaoCompraNDias() : TqrListagemVendas(true), Hoje(Date()) {
    SetZebrado(true);
    qrbInfoComplementar->Enabled = false;
    CriarColunas({{"Cliente", nullptr, 0, 300, nullptr, false,
                   [this] {
                       return QStringLiteral("%1-%2")
                           .arg(qryDados.FieldByName(QStringLiteral("ACODCLIENTE")).AsInteger(), 5, 10, QLatin1Char('0'))
                           .arg(Texto("ANOME").trimmed());
                   }},
                  {"Fone", nullptr, 302, 100, nullptr, false, [this] { return Texto("AFONE").trimmed(); }},
                  {"Celular", nullptr, 404, 100, nullptr, false, [this] { return Texto("ACELULAR").trimmed(); }},
                  {"E-Mail", nullptr, 506, 200, nullptr, false, [this] { return Texto("AEMAIL").trimmed(); }},
                  {"UF", nullptr, 708, 26, nullptr, false, [this] { return Texto("AUF").trimmed(); }},
                  {"Vr. Ult Compra", nullptr, 736, 90, nullptr, true,
                   [this] {
                       return FormatCurr(QStringLiteral("###,###,##0.00"),
                                         qryDados.FieldByName(QStringLiteral("NVALORULTCOMPRA")).AsCurrency());
                   }},
                  {"Data Ult Compra", nullptr, 830, 86, nullptr, true,
                   [this] {
                       const TField& f = qryDados.FieldByName(QStringLiteral("DVENDA"));
                       return f.IsNull() ? QStringLiteral("-") : FormatDateTime(QStringLiteral("dd/mm/yy"), f.AsDateTime());
                   }},
                  {"Dias", nullptr, 920, 50, nullptr, true,
                   [this] {
                       const TField& f = qryDados.FieldByName(QStringLiteral("DVENDA"));
                       return f.IsNull() ? QStringLiteral("-")
                                         : uRelComprasVendas::TextoDiasSemCompra(Hoje, f.AsDateTime());
                   }}});
}

uRelVendas::TConsulta TqrClienteNaoCompraNDias::Consulta() const {
    return uRelComprasVendas::ClientesSemCompra(Hoje, Clientes);
}

void TqrClienteNaoCompraNDias::Executar(const uRelComprasVendas::TFiltrosClientesSemCompra& Filtros) {
    TqrClienteNaoCompraNDias rel;
    rel.SetTitulo(QString::fromUtf8("CLIENTES QUE NÃO COMPRAM A MAIS DE %1 DIA(S)").arg(Filtros.Dias));
    rel.Clientes = Filtros;
    ExibirRelatorio(rel);
}
