#include "repVendasPorVendedor.h"

#include <DB.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <uUtilidadesImpressao.h>

TqrCustomVendasPorVendedor::TqrCustomVendasPorVendedor(bool Paisagem) : TqrListagemVendas(Paisagem) {
    qrbInfoComplementar->Height = 36;
    qrlFiltros = qrbInfoComplementar->AddLabel(QStringLiteral("Filtros:"), 0, 18, Page.WidthPx());
    qrlFiltros->Font = FonteRelatorio(9);
}

void TqrCustomVendasPorVendedor::qrGenericoBeforePrint(bool& PrintReport) {
    // Every filter the dialog took, the ones left open too: a reader must
    // tell an unfiltered list from a filtered one.
    const QString vendedores = uVendasPorVendedor::DescreverVendedores(FiltrosVendedor);
    qrlFiltros->Caption = QStringLiteral("Filtros: Vendedor(es): ") +
                          (vendedores.isEmpty() ? QStringLiteral("Todos") : vendedores) +
                          (FiltrosVendedor.IncluirImpostos ? QString::fromUtf8("; IPI e ICMS ST incluídos")
                                                           : QString::fromUtf8("; IPI e ICMS ST não incluídos"));
    TqrListagemVendas::qrGenericoBeforePrint(PrintReport);
}

template <class R>
void TqrCustomVendasPorVendedor::Exibir(const IPeriodoPtr& Periodo, const QVariant& Parametros) {
    R rel;
    rel.Periodo = Periodo;
    rel.FiltrosVendedor = uVendasPorVendedor::LerFiltros(Parametros);
    rel.DataIni = VarToDateTime(Periodo->GetDataInicial());
    rel.DataFin = VarToDateTime(Periodo->GetDataFinal());
    ExibirRelatorio(rel);
}

namespace repVendasPorVendedor_impl {
const char* const MascaraValor = "##,###,##0.00";

// The group's seller; the documents that name none are said so.
QString Vendedor(const QString& Codigo, const QString& Nome) {
    if (Codigo.trimmed().isEmpty()) return QStringLiteral("(sem vendedor)");
    return Codigo.trimmed().rightJustified(3, u'0') + u' ' + Nome.trimmed();
}
}  // namespace repVendasPorVendedor_impl

using namespace repVendasPorVendedor_impl;

TqrVendasPorVendedorAnalitico::TqrVendasPorVendedorAnalitico() : TqrCustomVendasPorVendedor(true) {
    SetTitulo(QString::fromUtf8("VENDAS POR VENDEDOR (ANALÍTICO)"));
    TQRLabel* vendedor = qrbColumnHeader->AddLabel(QStringLiteral("Vendedor"), 0, 2, 200);
    vendedor->Font = FonteRelatorio(9, true);
    CriarColunas({{"Data", "DVENDA", 10, 70, "dd/mm/yyyy"},
                  {"DAV/PV", nullptr, 82, 130, nullptr, false,
                   [this] { return uRelVendas::TextoPedido(Texto("TIPO_PED").trimmed(), qryDados.FieldByName(QStringLiteral("NUMERO")).Value()); }},
                  {"Cliente", nullptr, 214, 250, nullptr, false,
                   [this] {
                       const TField& c = qryDados.FieldByName(QStringLiteral("ACODCLIENTE"));
                       return (c.IsNull() ? QString() : Format(QStringLiteral("%.6d "), {c.AsInteger()})) +
                              Texto("ANOMECLIENTE").trimmed();
                   }},
                  {"Documento", nullptr, 466, 110, nullptr, false,
                   [this] { return uRelVendas::TextoModelo(Texto("MODELO").trimmed()) + u' ' + Texto("DOCUMENTO").trimmed(); }},
                  {"Série", "SERIE", 578, 36},
                  {"Forma Pgto", "FORMA_PGTO", 616, 150},
                  {"Prazo", "PRAZO", 768, 150},
                  {"Vr Total", "VR_VENDA", 920, 100, MascaraValor, true}},
                 18);
    CriarGrupo(QStringLiteral("qrgVendedor"), "COD_VEND",
               {{"", nullptr, 0, 400, nullptr, false,
                 [this] {
                     return repVendasPorVendedor_impl::Vendedor(Texto("COD_VEND"), Texto("NOME_VEND"));
                 }}},
               QStringLiteral("Total do Vendedor:"), {{"VR_VENDA", 900, 120}}, 700);
    CriarTotais(QStringLiteral("Total Geral:"), {{"VR_VENDA", 900, 120}}, 700);
}

uRelVendas::TConsulta TqrVendasPorVendedorAnalitico::Consulta() const { return uVendasPorVendedor::Analitico(DataIni, DataFin, FiltrosVendedor); }

void TqrVendasPorVendedorAnalitico::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    Exibir<TqrVendasPorVendedorAnalitico>(Periodo, Parametros);
}

TqrVendasPorVendedorSintetico::TqrVendasPorVendedorSintetico() : TqrCustomVendasPorVendedor(false) {
    SetTitulo(QString::fromUtf8("VENDAS POR VENDEDOR (SINTÉTICO)"));
    qrlPeriodo->OnPrint = [this](TQRCustomLabel&, QString& Valor) { Valor = Periodo ? Periodo->AsString() : QString(); };
    TQRLabel* vendedor = qrbColumnHeader->AddLabel(QStringLiteral("Vendedor"), 0, 2, 200);
    vendedor->Font = FonteRelatorio(9, true);
    CriarColunas({{"Data", "DVENDA", 10, 80, "dd/mm/yyyy"},
                  {"Maior", "MAIOR", 120, 100, "###,##0.00", true},
                  {"Menor", "MENOR", 230, 100, "###,##0.00", true},
                  {"Média", "MEDIA", 340, 100, "###,##0.00", true},
                  {"Qtde", "QTDE_REG", 450, 60, "0", true},
                  {"Valor", "VALOR_TOTAL", 520, 150, "###,###,##0.00", true}},
                 18);
    CriarGrupo(QStringLiteral("qrgVendedor"), "ACODVENDEDOR",
               {{"", nullptr, 0, 400, nullptr, false,
                 [this] {
                     return repVendasPorVendedor_impl::Vendedor(Texto("ACODVENDEDOR"), Texto("ANOME"));
                 }}},
               QStringLiteral("Total do Vendedor:"), {{"VALOR_TOTAL", 520, 150}}, 300);
    CriarTotais(QStringLiteral("Total Geral:"), {{"VALOR_TOTAL", 520, 150}}, 300);
}

uRelVendas::TConsulta TqrVendasPorVendedorSintetico::Consulta() const { return uVendasPorVendedor::Sintetico(DataIni, DataFin, FiltrosVendedor); }

void TqrVendasPorVendedorSintetico::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    Exibir<TqrVendasPorVendedorSintetico>(Periodo, Parametros);
}
