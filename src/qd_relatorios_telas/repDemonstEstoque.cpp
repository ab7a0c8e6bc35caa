#include "repDemonstEstoque.h"

#include <DB.h>
#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <uUtilidadesImpressao.h>
#include <ztFunc.h>

namespace repDemonstEstoque_impl {

const char* const MascaraQtdeDemonst = "#,###,##0.###";
const char* const MascaraValorDemonst = "###,##0.00";

using namespace uDemonstrativosEstoque;

// The four pairs' captions over their quantity and value columns.
void TitulosPares(TQRBand& Banda, std::initializer_list<std::pair<const char*, qreal>> Pares, qreal Largura) {
    for (const auto& [titulo, left] : Pares) {
        TQRLabel* t = Banda.AddLabel(QString::fromUtf8(titulo), left, 2, Largura);
        t->Font = FonteRelatorio(9, true);
        t->Alignment = Qt::AlignHCenter;
    }
}

}  // namespace repDemonstEstoque_impl

using namespace repDemonstEstoque_impl;

TqrDemonstrativoBase::TqrDemonstrativoBase() : TqrListagemVendas(true) {
    PrintIfEmpty = true;  // an empty period still prints its header
    qrlPeriodo->Caption = QStringLiteral("Período de %s a %s");
    qrlPeriodo->OnPrint = [this](TQRCustomLabel&, QString& Valor) {
        Valor = Format(qrlPeriodo->Caption, {TextoDataCurta(DataInicial), TextoDataCurta(DataFinal)}) + FTextoFiltros;
    };
}

template <class R>
void TqrDemonstrativoBase::Exibir(const QString& Titulo, const IPeriodoPtr& Periodo, const QVariant& Parametros,
                                  bool ComMargem) {
    R rel;
    rel.SetTitulo(Titulo);
    rel.DataIni = VarToDateTime(Periodo->GetDataInicial());
    rel.DataFin = VarToDateTime(Periodo->GetDataFinal());
    rel.Demonstrativo = TFiltrosDemonstrativo::DeParametros(Parametros);
    rel.FTextoFiltros = TextoFiltros(rel.Demonstrativo, ComMargem);
    ExibirRelatorio(rel);
}

std::function<QString()> TqrDemonstrativoBase::Celula(const char* Campo, const char* Mascara) {
    return [this, Campo, Mascara] {
        return TextoCelula(FormatFloat(QLatin1String(Mascara), qryDados.FieldByName(QLatin1String(Campo)).AsFloat()));
    };
}

void TqrDemonstrativoBase::GrupoClasse(const QString& Rotulo, std::initializer_list<TSomaListagem> Somas,
                                       qreal LeftRotulo) {
    TQRGroup* g = CriarGrupo(QStringLiteral("qrgClasse"), "ACLASSE",
               {{"", nullptr, 0, 500, nullptr, false,
                 [this] {
                     return FormatFloat(QStringLiteral("00000"), qryDados.FieldByName(QStringLiteral("ACLASSE")).AsFloat()) +
                            u'-' + Texto("DESC_CLASSE").trimmed();
                 }}},
               Rotulo, Somas, LeftRotulo);
    g->FooterBand->Enabled = Somas.size() > 0;  // the simplified statement has no totals
}

// ---------------------------------------------------------------------------------------------------------------

TqrDemonstEstoq::TqrDemonstEstoq() {
    TitulosPares(*qrbColumnHeader,
                 {{"Saldo Anterior (A)", 470}, {"Entrada (B)", 610}, {"Saída (C)", 750}, {"Saldo Final (A+B-C)", 890}},
                 140);
    CriarColunas({{"Código", "ACODPRODUTO", 0, 60},
                  {"Referência", "AREFERENCIA", 62, 80},
                  {"Descrição", "ADESCRICAO", 144, 200},
                  {"Marca", "MARCA", 346, 90},
                  {"UN", "AUNIDADE", 438, 30},
                  {"Quant", nullptr, 470, 64, nullptr, true, Celula("A_QUANT", MascaraQtdeDemonst)},
                  {"Valor", nullptr, 536, 72, nullptr, true, Celula("A_VALOR", MascaraValorDemonst)},
                  {"Quant", nullptr, 610, 64, nullptr, true, Celula("B_QUANT", MascaraQtdeDemonst)},
                  {"Valor", nullptr, 676, 72, nullptr, true, Celula("B_VALOR", MascaraValorDemonst)},
                  {"Quant", nullptr, 750, 64, nullptr, true, Celula("C_QUANT", MascaraQtdeDemonst)},
                  {"Valor", nullptr, 816, 72, nullptr, true, Celula("C_VALOR", MascaraValorDemonst)},
                  {"Quant", nullptr, 890, 64, nullptr, true, Celula("T_QUANT", MascaraQtdeDemonst)},
                  {"Valor", nullptr, 956, 72, nullptr, true, Celula("T_VALOR", MascaraValorDemonst)}},
                 18);
    const std::initializer_list<TSomaListagem> somas = {
        {"A_VALOR", 516, 92}, {"B_VALOR", 656, 92}, {"C_VALOR", 796, 92}, {"T_VALOR", 936, 92}};
    GrupoClasse(QStringLiteral("Total da Classe:"), somas, 300);
    CriarTotais(QStringLiteral("Total:"), somas, 300);
}

uRelVendas::TConsulta TqrDemonstEstoq::Consulta() const {
    return DemonstrativoCustos(DataIni, DataFin, Demonstrativo);
}

void TqrDemonstEstoq::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    Exibir<TqrDemonstEstoq>(QStringLiteral("DEMONSTRATIVO DO ESTOQUE - CUSTOS"), Periodo, Parametros, false);
}

// ---------------------------------------------------------------------------------------------------------------

TqrDemonstEstoqVendas::TqrDemonstEstoqVendas() {
    UsarTransacaoRO(qrySoma);
    const char* const qtde = "###,###,##0.###";
    TitulosPares(*qrbColumnHeader,
                 {{"Saldo Anter.(A)", 330}, {"Entrada (B)", 456}, {"Saída (C)", 582}, {"Saldo Fin(A+B-C)", 708}}, 124);
    TQRLabel* estatisticas = qrbColumnHeader->AddLabel(QString::fromUtf8("Estatísticas s/ saídas"), 892, 2, 134);
    estatisticas->Font = FonteRelatorio(9, true);
    estatisticas->Alignment = Qt::AlignHCenter;
    CriarColunas({{"Código", "ACODPRODUTO", 0, 56},
                  {"Referência", "AREFERENCIA", 58, 70},
                  {"Descrição", "ADESCRICAO", 130, 170},
                  {"UN", "AUNIDADE", 302, 26},
                  {"Quant", nullptr, 330, 58, nullptr, true, Celula("A_QUANT", qtde)},
                  {"Valor", nullptr, 390, 64, nullptr, true, Celula("A_VALOR", MascaraValorDemonst)},
                  {"Quant", nullptr, 456, 58, nullptr, true, Celula("B_QUANT", qtde)},
                  {"Valor", nullptr, 516, 64, nullptr, true, Celula("B_VALOR", MascaraValorDemonst)},
                  {"Quant", nullptr, 582, 58, nullptr, true, Celula("C_QUANT", qtde)},
                  {"Valor", nullptr, 642, 64, nullptr, true, Celula("CVALOR", MascaraValorDemonst)},
                  {"Quant", nullptr, 708, 58, nullptr, true, Celula("T_QUANT", qtde)},
                  {"Valor", nullptr, 768, 64, nullptr, true, Celula("TVALOR", MascaraValorDemonst)},
                  {"%LUCR", nullptr, 834, 56, nullptr, true,
                   [this] {
                       return TextoCelula(FormatFloat(QStringLiteral("###0.##"),
                                                      qryDados.FieldByName(QStringLiteral("NLUCRO")).AsFloat())) +
                              u'%';
                   }},
                  {"% TOT VR", nullptr, 892, 66, nullptr, true,
                   [this] {
                       return TextoParticipacao(qryDados.FieldByName(QStringLiteral("CVALOR")).AsCurrency(), FVendaTotal);
                   }},
                  {"% TOT QT", nullptr, 960, 66, nullptr, true,
                   [this] {
                       return TextoParticipacao(qryDados.FieldByName(QStringLiteral("C_QUANT")).AsFloat(), FQtdeTotal);
                   }}},
                 18);
    const std::initializer_list<TSomaListagem> somas = {
        {"A_VALOR", 370, 84}, {"B_VALOR", 496, 84}, {"CVALOR", 622, 84}, {"TVALOR", 748, 84}};
    GrupoClasse(QStringLiteral("Total da Classe:"), somas, 150);
    CriarTotais(QStringLiteral("TOTAL:"), somas, 150);
}

void TqrDemonstEstoqVendas::qrGenericoBeforePrint(bool& PrintReport) {
    const uRelVendas::TConsulta c = TotaisSaidas(DataIni, DataFin);
    qrySoma.Close();
    qrySoma.SQL().SetText(c.SQL);
    for (auto it = c.Parametros.cbegin(); it != c.Parametros.cend(); ++it) qrySoma.ParamByName(it.key()).SetValue(*it);
    qrySoma.Open();
    FVendaTotal = qrySoma.FieldByName(QStringLiteral("VENDA_TOTAL")).AsCurrency();
    FQtdeTotal = qrySoma.FieldByName(QStringLiteral("QTDE_TOTAL")).AsFloat();
    qrySoma.Close();
    TqrDemonstrativoBase::qrGenericoBeforePrint(PrintReport);
}

uRelVendas::TConsulta TqrDemonstEstoqVendas::Consulta() const {
    return DemonstrativoVendas(DataIni, DataFin, Demonstrativo);
}

void TqrDemonstEstoqVendas::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    Exibir<TqrDemonstEstoqVendas>(QStringLiteral("DEMONSTRATIVO DO ESTOQUE - VENDAS"), Periodo, Parametros, false);
}

// ---------------------------------------------------------------------------------------------------------------

TqrDemonstVendasSimplificado::TqrDemonstVendasSimplificado() {
    const char* const qtde = "#,###,##0.###";
    const auto vendido = [this] { return qryDados.FieldByName(QStringLiteral("QTDE")).AsFloat(); };
    CriarColunas({{"Código", "ACODPRODUTO", 0, 60},
                  {"Referência", "AREFERENCIA", 62, 90},
                  {"Descrição", "ADESCRICAO", 154, 230},
                  {"Fabricante", "NOME_FABR", 386, 130},
                  {"Marca", "MARCA", 518, 100},
                  {"UND", "AUNIDADE", 620, 34},
                  {"Qtde.Vendida", "QTDE", 656, 86, qtde, true},
                  {"Qtde Atual", "NESTOQATUAL", 744, 86, qtde, true},
                  {"Vda Méd/Dia", nullptr, 832, 90, nullptr, true,
                   [this, vendido] { return FloatToStr(Arredondar(2, MediaDiaria(vendido(), FDias))); }},
                  {"Sug. Compra", nullptr, 924, 90, nullptr, true,
                   [this, vendido] {
                       const double s = SugestaoCompra(
                           vendido(), qryDados.FieldByName(QStringLiteral("NESTOQATUAL")).AsFloat(), int(Margem()), FDias);
                       return s == 0 ? QStringLiteral("-") : FloatToStr(Arredondar(2, s));
                   }}},
                 18);
    GrupoClasse(QString(), {}, 0);
}

double TqrDemonstVendasSimplificado::Margem() const {
    return Demonstrativo.Margem.isNull() ? 0 : Demonstrativo.Margem.toDouble();
}

void TqrDemonstVendasSimplificado::qrGenericoBeforePrint(bool& PrintReport) {
    FDias = DiasPeriodo(DataIni, DataFin);
    TqrDemonstrativoBase::qrGenericoBeforePrint(PrintReport);
}

uRelVendas::TConsulta TqrDemonstVendasSimplificado::Consulta() const {
    return VendasSimplificado(DataIni, DataFin, Demonstrativo);
}

void TqrDemonstVendasSimplificado::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    Exibir<TqrDemonstVendasSimplificado>(QStringLiteral("DEMONSTRATIVO DE VENDAS - SIMPLIFICADO"), Periodo, Parametros,
                                         true);
}
