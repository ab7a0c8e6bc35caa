#include "repDemonstEstoqueSetor.h"

#include <DB.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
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
