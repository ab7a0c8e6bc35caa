#include "repDemonstEstoqueSetor.h"

#include <DB.h>
#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmPedidos.h>
#include <uUtilidadesImpressao.h>

namespace repDemonstEstoqueSetor_impl {

const char* const MascaraEstoque = "#,###,##0.###";

using namespace uDemonstrativosSetor;

// The caption "Estoque" over the four quantities from Left.
void TituloEstoque(TQRBand& Banda, qreal Left, qreal Largura) {
    TQRLabel* t = Banda.AddLabel(QStringLiteral("Estoque"), Left, 2, Largura);
    t->Font = FonteRelatorio(9, true);
    t->Alignment = Qt::AlignHCenter;
}

void LerPeriodo(const IPeriodoPtr& P, TDateTime& Ini, TDateTime& Fin) {
    Ini = P ? VarToDateTime(P->GetDataInicial()) : Date();
    Fin = P ? VarToDateTime(P->GetDataFinal()) : Date();
}

}  // namespace repDemonstEstoqueSetor_impl

using namespace repDemonstEstoqueSetor_impl;

TqrDemonstEstoquePorSetor::TqrDemonstEstoquePorSetor(bool AgruparPorClasse) : TqrListagemContinuada(true) {
    TituloEstoque(*qrbColumnHeader, 496, 326);
    CriarColunas({{"Código", "ACODPRODUTO", 0, 80},
                  {"Referência", "AREFERENCIA", 82, 110},
                  {"Descrição", "ADESCRICAO", 194, 300},
                  {"Inicial", "QTD_INI", 496, 80, MascaraEstoque, true},
                  {"Entradas", "QTD_ENT", 578, 80, MascaraEstoque, true},
                  {"Saídas", "QTD_SAI", 660, 80, MascaraEstoque, true},
                  {"Final", "QTD_FIN", 742, 80, MascaraEstoque, true},
                  {"Unid.", "AUNIDADE", 830, 40},
                  {"Localização", "ALOCALIZACAO", 872, 150}},
                 18);
    CriarGrupo(QStringLiteral("qrgSetor"), "NOME_SETOR",
               {{"", nullptr, 0, 600, nullptr, false, [this] { return NomeContinuado("NOME_SETOR"); }}}, QString(), {}, 0)
        ->FooterBand->Enabled = false;  // nothing sums up a group
    if (AgruparPorClasse)
        CriarGrupo(QStringLiteral("qrgClasse"), "DESC_CLASSE", {{"", "DESC_CLASSE", 16, 600}}, QString(), {}, 0)
        ->FooterBand->Enabled = false;  // nothing sums up a group
}

uRelVendas::TConsulta TqrDemonstEstoquePorSetor::Consulta() const { return EstoquePorSetor(DataIni, DataFin, Setor); }

void TqrDemonstEstoquePorSetor::Executar(IPeriodoPtr Periodo_, const QVariant& Parametros) {
    const TFiltrosSetor filtros = TFiltrosSetor::DeParametros(Parametros);
    TqrDemonstEstoquePorSetor rel(filtros.AgruparPorClasse);
    rel.SetTitulo(QStringLiteral("DEMONSTRATIVO DO ESTOQUE POR SETOR"));
    LerPeriodo(Periodo_, rel.DataIni, rel.DataFin);
    rel.Setor = filtros;
    ExibirRelatorio(rel);
}

// ---------------------------------------------------------------------------------------------------------------

TqrGiroECoberturaEstoque::TqrGiroECoberturaEstoque() : TqrListagemVendas(true) {
    TituloEstoque(*qrbColumnHeader, 416, 286);
    const auto campo = [this](const char* Nome) { return qryDados.FieldByName(QLatin1String(Nome)).AsFloat(); };
    CriarColunas({{"Código", "ACODPRODUTO", 0, 70},
                  {"Referência", "AREFERENCIA", 72, 90},
                  {"Descrição", "ADESCRICAO", 164, 250},
                  {"Inicial", "QTD_INI", 416, 70, MascaraEstoque, true},
                  {"Entradas", "QTD_ENT", 488, 70, MascaraEstoque, true},
                  {"Saídas", "QTD_SAI", 560, 70, MascaraEstoque, true},
                  {"Final", "QTD_FIN", 632, 70, MascaraEstoque, true},
                  {"UN", "AUNIDADE", 706, 30},
                  {"Médio", "QTD_MED", 738, 70, MascaraEstoque, true},
                  {"Giro", nullptr, 810, 60, nullptr, true,
                   [campo] { return TextoGiro(campo("QTD_SAI"), campo("QTD_MED")); }},
                  {"PMR*", nullptr, 872, 60, nullptr, true,
                   [this, campo] { return TextoCobertura(campo("QTD_SAI"), campo("QTD_MED"), DataIni, DataFin); }}},
                 18);
    CriarGrupo(QStringLiteral("qrgClasse"), "DESC_CLASSE",
               {{"Grupo", nullptr, 0, 600, nullptr, false, [this] { return QStringLiteral("Grupo: ") + Texto("DESC_CLASSE").trimmed(); }}},
               QString(), {}, 0)
        ->FooterBand->Enabled = false;  // nothing sums up a group
    CriarGrupo(QStringLiteral("qrgSubClasse"), "DESC_SUBCLASSE",
               {{"Subgrupo", nullptr, 16, 600, nullptr, false,
                 [this] { return QStringLiteral("Subgrupo: ") + Texto("DESC_SUBCLASSE").trimmed(); }}},
               QString(), {}, 0)
        ->FooterBand->Enabled = false;  // nothing sums up a group
}

uRelVendas::TConsulta TqrGiroECoberturaEstoque::Consulta() const { return GiroECobertura(DataIni, DataFin); }

void TqrGiroECoberturaEstoque::Executar(IPeriodoPtr Periodo_, const QVariant&) {
    TqrGiroECoberturaEstoque rel;
    rel.SetTitulo(QStringLiteral("GIRO E COBERTURA DO ESTOQUE"));
    LerPeriodo(Periodo_, rel.DataIni, rel.DataFin);
    ExibirRelatorio(rel);
}

// ---------------------------------------------------------------------------------------------------------------

TqrListagemDiferencasEstoque::TqrListagemDiferencasEstoque() : TqrListagemVendas(false) {
    qrbInfoComplementar->Enabled = false;  // the stock is replayed to now: no period
    TQRLabel* estoque = qrbColumnHeader->AddLabel(QStringLiteral("Estoque"), 466, 2, 162);
    estoque->Font = FonteRelatorio(9, true);
    estoque->Alignment = Qt::AlignHCenter;
    CriarColunas({{"Código", "ACODPRODUTO", 0, 70},
                  {"Referência", "AREFERENCIA", 72, 90},
                  {"Descrição", "ADESCRICAO", 164, 260},
                  {"Unid.", "AUNIDADE", 426, 38},
                  {"Esperado", "QTD_ESPERADA", 466, 80, MascaraEstoque, true},
                  {"Atual", "QTD_ATUAL", 548, 80, MascaraEstoque, true}},
                 18);
    CriarGrupo(QStringLiteral("qrgSetor"), "NOME_SETOR", {{"", "NOME_SETOR", 0, 600}}, QString(), {}, 0)
        ->FooterBand->Enabled = false;  // nothing sums up a group
}

uRelVendas::TConsulta TqrListagemDiferencasEstoque::Consulta() const { return DiferencasEstoque(Setor); }

void TqrListagemDiferencasEstoque::Executar(IPeriodoPtr, const QVariant& Parametros) {
    TqrListagemDiferencasEstoque rel;
    rel.SetTitulo(QString::fromUtf8("LISTAGEM DAS DIFERENÇAS DE ESTOQUE"));
    rel.Setor = TFiltrosSetor::DeParametros(Parametros);
    ExibirRelatorio(rel);
}

// ---------------------------------------------------------------------------------------------------------------

TqrListagemAjustesEstoque::TqrListagemAjustesEstoque() : TqrListagemVendas(true) {
    const auto identidade = [this](const char* Campo) {
        return [this, Campo] { return FRepetido ? QString() : Texto(Campo); };
    };
    const auto quantidade = [this](const char* Campo) {
        return [this, Campo] {
            const TField& f = qryDados.FieldByName(QLatin1String(Campo));
            return f.IsNull() ? QString() : FormatFloat(QLatin1String(MascaraEstoque), f.AsFloat());
        };
    };
    const auto valor = [this](const char* Campo) {
        return [this, Campo] {
            const QString t = FormatFloat(QStringLiteral(",0.00"), qryDados.FieldByName(QLatin1String(Campo)).AsFloat());
            return t == QLatin1String("0,00") ? QString() : t;
        };
    };
    for (const auto& [titulo, left] : {std::pair{"Entradas", 620}, std::pair{"Saídas", 820}}) {
        TQRLabel* t = qrbColumnHeader->AddLabel(QString::fromUtf8(titulo), left, 2, 196);
        t->Font = FonteRelatorio(9, true);
        t->Alignment = Qt::AlignHCenter;
    }
    CriarColunas({{"Código", nullptr, 0, 80, nullptr, false, identidade("ACODPRODUTO")},
                  {"Referência", nullptr, 82, 100, nullptr, false, identidade("AREFERENCIA")},
                  {"Descrição", nullptr, 184, 250, nullptr, false, identidade("ADESCRICAO")},
                  {"Data", "DIMPLANTACAO", 436, 60, "dd/mm/yy"},
                  {"Un", nullptr, 498, 30, nullptr, false, identidade("AUNIDADE")},
                  {"Vr Unit.", "PRECO_CUSTO", 530, 86, ",0.0000", true},
                  {"Quant", nullptr, 620, 80, nullptr, true, quantidade("QTD_ENT")},
                  {"Vr Total", nullptr, 702, 114, nullptr, true, valor("VR_ENT")},
                  {"Quant", nullptr, 820, 80, nullptr, true, quantidade("QTD_SAI")},
                  {"Vr Total", nullptr, 902, 114, nullptr, true, valor("VR_SAI")}},
                 18);
    CriarTotais(QStringLiteral("Totais"), {{"VR_ENT", 702, 114}, {"VR_SAI", 902, 114}}, 436);
}

void TqrListagemAjustesEstoque::qrGenericoBeforePrint(bool& PrintReport) {
    FUltimoProduto.clear();
    TqrListagemVendas::qrGenericoBeforePrint(PrintReport);
}

void TqrListagemAjustesEstoque::qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) {
    TqrListagemVendas::qrbDetailBeforePrint(Sender, PrintBand);
    const QString produto = Texto("ACODPRODUTO");
    FRepetido = produto == FUltimoProduto;
    FUltimoProduto = produto;
}

uRelVendas::TConsulta TqrListagemAjustesEstoque::Consulta() const { return AjustesEstoque(DataIni, DataFin, Setor); }

void TqrListagemAjustesEstoque::Executar(IPeriodoPtr Periodo_, const QVariant& Parametros) {
    TqrListagemAjustesEstoque rel;
    rel.SetTitulo(QStringLiteral("LEVANTAMENTO DOS AJUSTES DE ESTOQUE"));
    LerPeriodo(Periodo_, rel.DataIni, rel.DataFin);
    rel.Setor = TFiltrosSetor::DeParametros(Parametros);
    ExibirRelatorio(rel);
}

// ---------------------------------------------------------------------------------------------------------------

TqrEstoqueParadoReservas::TqrEstoqueParadoReservas() : TqrListagemVendas(true) {
    CriarColunas({{"Tipo", nullptr, 0, 70, nullptr, false, [this] { return TBasePedidos::SiglaTipoPedido(Texto("TIPO").trimmed()); }},
                  {"Número", "NUMERO", 72, 100, "00000000000"},
                  {"Status", nullptr, 174, 70, nullptr, false,
                   [this] { return TBasePedidos::DescricaoStatusCurta(Texto("STATUS").trimmed()); }},
                  {"Código", "CODIGO", 246, 80},
                  {"Referência", "REFERENCIA", 328, 100},
                  {"Descrição", "DESCRICAO", 430, 260},
                  {"Quant", "QUANT", 692, 70, MascaraEstoque, true},
                  {"UN", "AUNIDADE", 766, 30},
                  {"Vr. Unit.", "VR_UNIT", 798, 100, ",0.00", true},
                  {"Total", "VR_TOTAL", 900, 120, ",0.00", true}},
                 18);
    CriarTotais(QStringLiteral("Total Geral:"), {{"VR_TOTAL", 880, 140}}, 600);
}

uRelVendas::TConsulta TqrEstoqueParadoReservas::Consulta() const { return EstoqueParadoReservas(DataIni, DataFin); }

void TqrEstoqueParadoReservas::Executar(IPeriodoPtr Periodo_, const QVariant&) {
    TqrEstoqueParadoReservas rel;
    rel.SetTitulo(QString::fromUtf8("LEVANTAMENTO DO ESTOQUE PARADO EM RESERVAS NO PERÍODO"));
    LerPeriodo(Periodo_, rel.DataIni, rel.DataFin);
    ExibirRelatorio(rel);
}
