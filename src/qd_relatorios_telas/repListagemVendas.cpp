#include "repListagemVendas.h"

#include "uCamposRelatorios.h"

#include <DB.h>
#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <dmConfigEmpresa.h>
#include <uUtilidadesImpressao.h>

namespace repListagemVendas_impl {

const char* const MascaraValor = "##,###,##0.00";

template <class R>
void Exibir(const QString& Titulo, TDateTime DataIni, TDateTime DataFin, const uRelVendas::TFiltrosVendas& Filtros) {
    R rel;
    rel.SetTitulo(Titulo);
    rel.DataIni = DataIni;
    rel.DataFin = DataFin;
    rel.Filtros = Filtros;
    ExibirRelatorio(rel);
}

}  // namespace repListagemVendas_impl

using namespace repListagemVendas_impl;

TqrListagemVendas::TqrListagemVendas(bool Paisagem) {
    if (Paisagem) {
        Page.Orientation = poLandscape;
        AjustarLargura();
        qrlPeriodo->Width = qrlFim->Width = Page.WidthPx();
    }
    UsarTransacaoRO(qryDados);
    qrlPeriodo->Caption = QString::fromUtf8("Período de %s a %s");
}

void TqrListagemVendas::qrGenericoBeforePrint(bool& PrintReport) {
    const uRelVendas::TConsulta c = Consulta();
    qryDados.Close();
    qryDados.SQL().SetText(c.SQL);
    for (auto it = c.Parametros.cbegin(); it != c.Parametros.cend(); ++it)
        qryDados.ParamByName(it.key()).SetValue(*it);
    DataInicial = QVariant::fromValue(DataIni);
    DataFinal = QVariant::fromValue(DataFin);
    TqrCustomListagemPeriodo::qrGenericoBeforePrint(PrintReport);
}

QString TqrListagemVendas::Texto(const char* Campo) {
    return qryDados.FieldByName(QLatin1String(Campo)).AsString();
}

void TqrListagemVendas::Textos(TQRBand& Banda, std::initializer_list<TColunaListagem> Colunas, qreal Topo,
                               bool Negrito) {
    for (const TColunaListagem& c : Colunas) {
        TQRCustomLabel* v;
        if (c.Campo)
            v = Banda.AddDBText(qryDados, QLatin1String(c.Campo), c.Left, Topo, c.Width);
        else
            v = Banda.AddExpr(TQRExpression([f = c.Texto] { return QVariant(f()); }), c.Left, Topo, c.Width);
        v->Font = FonteRelatorio(9, Negrito);
        if (c.Mascara) v->Mask = QLatin1String(c.Mascara);
        if (c.Direita) v->Alignment = Qt::AlignRight;
        if (&Banda == qrbDetail) FTextosDetalhe.push_back(v);
    }
}

void TqrListagemVendas::CriarColunas(std::initializer_list<TColunaListagem> Colunas, qreal Topo) {
    qrbColumnHeader->Height = Topo + 17;
    for (const TColunaListagem& c : Colunas) {
        TQRLabel* t = qrbColumnHeader->AddLabel(QString::fromUtf8(c.Titulo), c.Left, Topo, c.Width);
        t->Font = FonteRelatorio(9, true);
        if (c.Direita) t->Alignment = Qt::AlignRight;
    }
    Textos(*qrbDetail, Colunas, 1, false);
}

TQRLabel* TqrListagemVendas::Somas(TQRBand& Banda, const QString& Rotulo, std::initializer_list<TSomaListagem> Somas,
                                   qreal LeftRotulo, qreal Topo, bool Zerar) {
    TQRLabel* r = Banda.AddLabel(Rotulo, LeftRotulo, Topo, 180);
    r->Font = FonteRelatorio(9, true);
    for (const TSomaListagem& s : Somas) {
        TQRExpr* e = SomaColuna(Banda, qryDados, s.Campo, s.Left, Topo, s.Width, QLatin1String(MascaraValor), Zerar);
        e->Font = FonteRelatorio(9, true);
    }
    return r;
}

TQRGroup* TqrListagemVendas::CriarGrupo(const QString& Nome, const char* Campo,
                                        std::initializer_list<TColunaListagem> Cabecalho, const QString& Rotulo,
                                        std::initializer_list<TSomaListagem> Somas, qreal LeftRotulo,
                                        std::function<QString()> Texto) {
    TQRBand* rodape = AddBand(rbGroupFooter, 20, Nome + QStringLiteral("Rodape"));
    TQRLabel* r = this->Somas(*rodape, Rotulo, Somas, LeftRotulo, 2, true);
    if (Texto) r->OnPrint = [Texto = std::move(Texto)](TQRCustomLabel&, QString& V) { V = Texto(); };
    TQRGroup* g = AddGroup(Nome, [this, Campo] { return qryDados.FieldByName(QLatin1String(Campo)).Value(); }, rodape);
    g->Header->Height = 18;
    g->ReprintOnNewPage = true;
    Textos(*g->Header, Cabecalho, 2, true);
    return g;
}

void TqrListagemVendas::CriarTotais(const QString& Rotulo, std::initializer_list<TSomaListagem> Somas,
                                    qreal LeftRotulo) {
    // The totals print above the count of lines and the end mark.
    qrbSummary->Height = 40;
    qrlQtdeItens->Top = qrlFim->Top = 22;
    this->Somas(*qrbSummary, Rotulo, Somas, LeftRotulo, 2, false);
}

// ---------------------------------------------------------------------------------------------------------------

TqrVendasClasseProd::TqrVendasClasseProd() : TqrListagemVendas(true) {
    for (const auto& [titulo, left, largura] : {std::tuple{"Custo", 354, 124}, std::tuple{"Compra", 480, 172},
                                                 std::tuple{"Venda", 654, 176}}) {
        TQRLabel* t = qrbColumnHeader->AddLabel(QLatin1String(titulo), left, 2, largura);
        t->Font = FonteRelatorio(9, true);
        t->Alignment = Qt::AlignHCenter;
    }
    CriarColunas({{"Código", "ACODPRODUTO", 0, 50},
                  {"Referência", "AREFERENCIA", 52, 60},
                  {"Descrição", "ADESCRICAO", 114, 186},
                  {"Estoque", "NESTOQATUAL", 302, 50, "###,##0.00", true},
                  {"Pr. Unit", "NPRECOCUSTO", 354, 56, MascaraValor, true},
                  {"Valor", "VR_CUSTO", 412, 66, MascaraValor, true},
                  {"Qtde", "QT_COMPRA", 480, 44, "##0.###", true},
                  {"Pr. Unit", "PR_COMPRA", 526, 56, MascaraValor, true},
                  {"Valor", "VR_COMPRA", 584, 68, MascaraValor, true},
                  {"Qtde", "QT_VENDA", 654, 44, "#0.###", true},
                  {"Pr. Unit", "PR_VENDA", 700, 56, MascaraValor, true},
                  {"Valor", "VR_VENDA", 758, 72, MascaraValor, true},
                  {"Lucro Bruto %", nullptr, 834, 80, nullptr, true,
                   [this] {
                       return uRelVendas::TextoMargemBruta(
                           qryDados.FieldByName(QStringLiteral("VR_VENDA")).AsCurrency(),
                           qryDados.FieldByName(QStringLiteral("VR_CUSTO")).AsCurrency());
                   }}},
                 18);
    const std::initializer_list<TSomaListagem> somas = {{"VR_CUSTO", 400, 78}, {"VR_COMPRA", 572, 80},
                                                        {"VR_VENDA", 746, 84}};
    CriarGrupo(QStringLiteral("qrgClasse"), "ACODCLASSE",
               {{"", "ACODCLASSE", 0, 40, "000"}, {"", "CLASSE", 44, 300}}, QStringLiteral("Total Classe:"), somas, 200);
    CriarTotais(QStringLiteral("Total Geral:"), somas, 200);
}

uRelVendas::TConsulta TqrVendasClasseProd::Consulta() const {
    return uRelVendas::VendasClasseProduto(DataIni, DataFin, Filtros);
}

void TqrVendasClasseProd::Executar(TDateTime DataIni, TDateTime DataFin, const uRelVendas::TFiltrosVendas& Filtros) {
    Exibir<TqrVendasClasseProd>(QStringLiteral("RELATORIO DE VENDAS POR CLASSE/PRODUTO"), DataIni, DataFin, Filtros);
}

TqrVendasClasse::TqrVendasClasse() : TqrListagemVendas(false) {
    CriarColunas({{"COD. PROD", "ACODPRODUTO", 0, 66},
                  {"REF. PROD", "AREFERENCIA", 68, 66},
                  {"DESCRIÇÃO", "ADESCRICAO", 136, 206},
                  {"QUANT", "QUANT", 344, 50, "#0.###", true},
                  {"UN", "AUNIDADE", 398, 26},
                  {"VR UNIT", "NPRECO", 426, 70, MascaraValor, true},
                  {"VR PROD", "VALOR", 498, 82, MascaraValor, true},
                  {"VR COMIS", "VALOR_COMIS", 582, 92, MascaraValor, true}});
    const std::initializer_list<TSomaListagem> somas = {{"VALOR", 498, 82}, {"VALOR_COMIS", 582, 92}};
    CriarGrupo(QStringLiteral("qrgVendedor"), "ACODVENDEDOR", {{"", "ACODVENDEDOR", 0, 40, "000"}, {"", "ANOME", 44, 300}},
               QStringLiteral("TOTAL VENDEDOR:"), somas, 300);
    CriarGrupo(QStringLiteral("qrgClasse"), "ACODCLASSE",
               {{"", "ACODCLASSE", 16, 44, "0000"},
                {"", "CLASSE", 64, 260},
                {"", nullptr, 330, 250, nullptr, false,
                 [this] {
                     return QString::fromUtf8("Comissão: %1 (%)")
                         .arg(FormatFloat(QStringLiteral("0.00"),
                                          qryDados.FieldByName(QStringLiteral("PERC_COMISSAO")).AsFloat()));
                 }}},
               QStringLiteral("TOTAL:"), somas, 300);
    CriarTotais(QStringLiteral("TOTAL GERAL:"), somas, 300);
}

uRelVendas::TConsulta TqrVendasClasse::Consulta() const {
    return uRelVendas::VendasVendedorClasse(DataIni, DataFin, Filtros);
}

void TqrVendasClasse::Executar(TDateTime DataIni, TDateTime DataFin, const uRelVendas::TFiltrosVendas& Filtros) {
    Exibir<TqrVendasClasse>(QString::fromUtf8("VENDAS POR VENDEDOR (ANALÍTICO)"), DataIni, DataFin, Filtros);
}

TqrVendasPorProdutoAnalitico::TqrVendasPorProdutoAnalitico() : TqrListagemVendas(true) {
    CriarColunas({{"Numero", "DOCUMENTO", 0, 62},
                  {"Tp", nullptr, 64, 30, nullptr, false,
                   [this] { return uRelVendas::TextoModelo(Texto("MODELO").trimmed()); }},
                  {"Data Venda", "DVENDA", 96, 62, "dd/mm/yy"},
                  {"Cliente", "ANOMECLIENTE", 160, 200},
                  {"Vendedor", "AAPELIDO", 362, 90},
                  {"DAV/PV", nullptr, 454, 120, nullptr, false,
                   [this] {
                       return uRelVendas::TextoPedido(Texto("TIPO_PED").trimmed(),
                                                      qryDados.FieldByName(QStringLiteral("NUMERO")).Value());
                   }},
                  {"UN", "AUNIDADE", 576, 28},
                  {"Qtde", "NQTDE", 606, 56, "##0.##", true},
                  {"Vr. Unit.", "NPRECO", 664, 80, "###,##0.00", true},
                  {"Vr. Desc", nullptr, 746, 80, nullptr, true,
                   [this] {
                       return FormatCurr(QStringLiteral("###,##0.00"),
                                         qryDados.FieldByName(QStringLiteral("NSUBTOTAL")).AsCurrency() -
                                             qryDados.FieldByName(QStringLiteral("VR_LIQ")).AsCurrency());
                   }},
                  {"Vr. Liq", "VR_LIQ", 828, 90, "###,##0.00", true}});
    const std::initializer_list<TSomaListagem> somas = {{"VR_LIQ", 808, 110}};
    CriarGrupo(QStringLiteral("qrgProduto"), "ACODPRODUTO",
               {{"", "ACODPRODUTO", 0, 70}, {"", "AREFERENCIA", 72, 100}, {"", "ADESCRICAO", 174, 360},
                {"", "MARCA", 536, 200}},
               QStringLiteral("TOTAL DO PRODUTO:"), somas, 560);
    CriarTotais(QStringLiteral("TOTAL GERAL:"), somas, 560);
    // The period line names the product and the station listed.
    qrlPeriodo->OnPrint = [this](TQRCustomLabel&, QString& Valor) {
        Valor = Format(qrlPeriodo->Caption, {TextoDataCurta(DataInicial), TextoDataCurta(DataFinal)}) +
                (Filtros.Produto.isNull() ? QStringLiteral("; Produto: Todos")
                                          : QStringLiteral("; Produto: ") + Filtros.Produto.toString()) +
                (Filtros.Estacao.isNull() ? QStringLiteral("; Estacao: Todas")
                                          : QStringLiteral("; Estacao: ") + Filtros.Estacao.toString());
    };
}

uRelVendas::TConsulta TqrVendasPorProdutoAnalitico::Consulta() const {
    return uRelVendas::VendasPorProdutoAnalitico(DataIni, DataFin, Filtros, Config && Config->GetCodCliente() == 1);
}

void TqrVendasPorProdutoAnalitico::Executar(const QVariant& Estacao, const QVariant& Produto, TDateTime DataIni,
                                            TDateTime DataFin) {
    uRelVendas::TFiltrosVendas f;
    f.Estacao = Estacao;
    f.Produto = Produto;
    Exibir<TqrVendasPorProdutoAnalitico>(QString::fromUtf8("VENDAS POR PRODUTO (ANALÍTICO)"), DataIni, DataFin, f);
}
