#include "repRelatoriosProducao.h"

#include "uTransacaoProducao.h"

#include <DateUtils.h>
#include <Math.h>
#include <SysUtils.h>
#include <uUtilidadesImpressao.h>

#include <functional>

namespace repRelatoriosProducao_impl {

QString MoedaRelatorio(Currency Valor) { return FormatCurr(QStringLiteral("#,##0.00"), Valor); }
QString QuantidadeRelatorio(double Valor) { return FormatFloat(QStringLiteral("#,##0.00"), Valor); }
QString DataRelatorio(TDateTime Valor) {
    return Valor.Value() == 0 ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), Valor);
}

struct TColunaRelatorio {
    const char* Titulo;
    qreal Left, Width;
    bool Direita;
    std::function<QString()> Valor;
};

TQRLabel* TextoRelatorio(TQRBand& Banda, const QString& Fixo, qreal Left, qreal Top, qreal Width, bool Negrito,
                bool Direita = false, std::function<QString()> Valor = {}) {
    TQRLabel* l = Banda.AddLabel(Fixo, Left, Top, Width);
    l->Font = FonteRelatorio(10, Negrito);
    if (Direita) l->Alignment = Qt::AlignRight;
    if (Valor) l->OnPrint = [Valor](TQRCustomLabel&, QString& V) { V = Valor(); };
    return l;
}

void ColunasRelatorio(TQRBand& Titulos, qreal TopTitulos, TQRBand& Detalhe, std::initializer_list<TColunaRelatorio> Lista) {
    for (const TColunaRelatorio& c : Lista) {
        TextoRelatorio(Titulos, QString::fromUtf8(c.Titulo), c.Left, TopTitulos, c.Width, true, c.Direita);
        if (c.Valor) TextoRelatorio(Detalhe, QString(), c.Left, 1, c.Width, false, c.Direita, c.Valor);
    }
}

}  // namespace repRelatoriosProducao_impl

using namespace repRelatoriosProducao_impl;

void TqrCustomRelatorioProducao::Posicoes(const QList<std::pair<int, int>>& Lista) {
    FLinhas.FieldDefs().Add(QStringLiteral("GRUPO"), ftInteger);
    FLinhas.FieldDefs().Add(QStringLiteral("LINHA"), ftInteger);
    FLinhas.CreateDataSet();
    for (const auto& [grupo, linha] : Lista) {
        FLinhas.Append();
        FLinhas.FieldByName(QStringLiteral("GRUPO")).SetAsInteger(grupo);
        FLinhas.FieldByName(QStringLiteral("LINHA")).SetAsInteger(linha);
        FLinhas.Post();
    }
    FLinhas.First();
    DataSet = &FLinhas;
}

int TqrCustomRelatorioProducao::Posicao(const char* Campo) const {
    return const_cast<TClientDataSet&>(FLinhas).FieldByName(QLatin1String(Campo)).AsInteger();
}

void TqrCustomRelatorioProducao::qrGenericoBeforePrint(bool& PrintReport) {
    TqrCustomListagem::qrGenericoBeforePrint(PrintReport);
    // The base stops a report whose own query did not open; these have none.
    PrintReport = true;
}

TqrProducaoPorProduto::TqrProducaoPorProduto(TProducaoPorProduto Dados, const QDate& Inicio, const QDate& Fim)
    : FDados(std::move(Dados)) {
    Page.Orientation = poLandscape;
    AjustarLargura();
    SetTitulo(QStringLiteral("RELATORIO DE PRODUÇÃO POR PRODUTO"));
    SetExibirQtdeItens(false);
    const qreal largura = Page.WidthPx();
    QList<std::pair<int, int>> posicoes;
    for (int g = 0; g < FDados.Produtos.size(); ++g)
        for (int o = 0; o < FDados.Produtos[g].Ordens.size(); ++o) posicoes.append({g, o});
    Posicoes(posicoes);

    qrbInfoComplementar->Enabled = true;
    TextoRelatorio(*qrbInfoComplementar,
          TqrGenHeader::TextoPeriodo(QVariant::fromValue(FromQDate(Inicio)), QVariant::fromValue(FromQDate(Fim))), 0,
          1, largura, true);
    qrbColumnHeader->Enabled = false;

    TQRGroup* grupo =
        AddGroup(QStringLiteral("qrgProduto"), [this] { return QVariant(Posicao("GRUPO")); }, nullptr);
    TQRBand* cab = grupo->Header;
    // A group's footer prints once the rows have moved on to the next
    // group: what it sums is the group its header began.
    cab->BeforePrint = [this](TQRBand&, bool&) { FGrupo = Posicao("GRUPO"); };
    cab->Height = 40;
    cab->Color = QColor(220, 220, 220);
    TextoRelatorio(*cab, QString(), 0, 2, largura, true, false, [this] {
        const TProducaoProduto& p = Produto();
        return QStringLiteral("Produto: %1   %2   %3").arg(p.CodProduto, p.Referencia, p.Descricao);
    });
    const auto un = [this] { return Produto().Unidade; };
    ColunasRelatorio(*cab, 21, *qrbDetail,
            {{"Nr OP", 0, 70, false, [this] { return Ordem().CodOrdem; }},
             {"Inicio Produção", 74, 110, false, [this] { return DataRelatorio(Ordem().Inicio); }},
             {"Final Produção", 188, 110, false, [this] { return DataRelatorio(Ordem().Fim); }},
             {"Qtde Produzir", 302, 80, true, [this] { return QuantidadeRelatorio(Ordem().QtdeProduzir); }},
             {"Un", 386, 26, false, un},
             {"Qtde Produzida", 414, 86, true, [this] { return QuantidadeRelatorio(Ordem().QtdeProduzida); }},
             {"Un", 504, 26, false, un},
             {"Qtde Perdida", 532, 80, true, [this] { return QuantidadeRelatorio(Ordem().QtdeNaoProduzida); }},
             {"Un", 616, 26, false, un},
             {"Lote", 646, 90, false, [this] { return Ordem().Lote; }},
             {"Custo Material Calculado*", 740, 170, true, [this] { return MoedaRelatorio(Ordem().Custo); }},
             {"Duração", 916, 90, true,
              [this] { return QStringLiteral("%1 dia(s)").arg(Ordem().DuracaoDias); }}});

    TQRBand* rodape = AddBand(rbGroupFooter, 36, QStringLiteral("qrbRodapeProduto"));
    grupo->FooterBand = rodape;
    TextoRelatorio(*rodape, QStringLiteral("Sub TOTAL:"), 188, 2, 110, true);
    TextoRelatorio(*rodape, QString(), 302, 2, 80, true, true, [this] { return QuantidadeRelatorio(Produto().QtdeProduzir); });
    TextoRelatorio(*rodape, QString(), 386, 2, 26, true, false, un);
    TextoRelatorio(*rodape, QString(), 414, 2, 86, true, true, [this] { return QuantidadeRelatorio(Produto().QtdeProduzida); });
    TextoRelatorio(*rodape, QString(), 504, 2, 26, true, false, un);
    TextoRelatorio(*rodape, QString(), 532, 2, 80, true, true, [this] { return QuantidadeRelatorio(Produto().QtdeNaoProduzida); });
    TextoRelatorio(*rodape, QString(), 616, 2, 26, true, false, un);
    TextoRelatorio(*rodape, QString(), 740, 2, 170, true, true, [this] { return MoedaRelatorio(Produto().Subtotal); });
    TextoRelatorio(*rodape, QStringLiteral("*Preço de aquisição do material"), 0, 18, 300, false);

    TextoRelatorio(*qrbSummary, QString(), 0, 2, 200, true, false,
          [this] { return QStringLiteral("QTDE OP: %1").arg(FDados.QtdeOrdens); });
    TextoRelatorio(*qrbSummary, QStringLiteral("TOTAL:"), 646, 2, 90, true);
    TextoRelatorio(*qrbSummary, QString(), 740, 2, 170, true, true, [this] { return MoedaRelatorio(FDados.Total); });
    qrlFim->Enabled = false;
}

const TProducaoProduto& TqrProducaoPorProduto::Produto() const { return FDados.Produtos.at(FGrupo); }

const TOrdemProduzida& TqrProducaoPorProduto::Ordem() const { return Produto().Ordens.at(Posicao("LINHA")); }

void TqrProducaoPorProduto::Visualizar(const QDate& Inicio, const QDate& Fim, const QString& CodProduto) {
    TqrProducaoPorProduto r(TRelatoriosProducao::ProducaoPorProduto(TDBContext::Compartilhado(), Inicio, Fim, CodProduto),
                            Inicio, Fim);
    ConfigurarImpressoraRelatorio(r, QString());
    r.PreviewModal();
}

void TqrPerdasMateriaPrima::Cabecalho(const QString& Titulo, const QString& Descricao, int Linhas) {
    SetTitulo(Titulo);
    SetExibirQtdeItens(false);
    SetZebrado(true);
    // The analytic report groups by material: a line's group is the first
    // line of its material.
    QList<std::pair<int, int>> posicoes;
    for (int i = 0; i < Linhas; ++i)
        posicoes.append({i > 0 && !FAnalitico.isEmpty() && FAnalitico[i].CodProduto == FAnalitico[i - 1].CodProduto
                             ? posicoes[i - 1].first
                             : i,
                         i});
    Posicoes(posicoes);
    qrbInfoComplementar->Enabled = true;
    qrbInfoComplementar->Height = 34;
    const qreal largura = Page.WidthPx();
    TextoRelatorio(*qrbInfoComplementar, Descricao, 0, 1, largura, true);
    TextoRelatorio(*qrbInfoComplementar, QStringLiteral("Valores em Reais (R$)"), 0, 17, largura, false);
}

int TqrPerdasMateriaPrima::Linha() const { return Posicao("LINHA"); }

TqrPerdasMateriaPrima::TqrPerdasMateriaPrima(QList<TPerdaMaterial> Linhas, const QString& Descricao)
    : FSintetico(std::move(Linhas)) {
    Cabecalho(QStringLiteral("PERDAS DE MATÉRIA-PRIMA DA PRODUÇÃO (SINTÉTICO)"), Descricao, int(FSintetico.size()));
    const auto m = [this]() -> const TPerdaMaterial& { return FSintetico.at(Linha()); };
    ColunasRelatorio(*qrbColumnHeader, 2, *qrbDetail,
            {{"Código", 0, 80, false, [m] { return m().CodProduto; }},
             {"Referência", 84, 110, false, [m] { return m().Referencia; }},
             {"Descrição", 198, 260, false, [m] { return m().Descricao; }},
             {"UND", 462, 40, false, [m] { return m().Unidade; }},
             {"Qtd Perda", 506, 90, true, [m] { return QuantidadeRelatorio(m().QtdePerdida); }},
             {"Valor Perda", 600, 110, true, [m] { return MoedaRelatorio(m().Valor); }}});
    Currency total;
    for (const TPerdaMaterial& l : FSintetico) total += l.Valor;
    TextoRelatorio(*qrbSummary, QStringLiteral("Total"), 462, 2, 80, true);
    TextoRelatorio(*qrbSummary, MoedaRelatorio(total), 600, 2, 110, true, true);
    qrlFim->Enabled = false;
}

TqrPerdasMateriaPrima::TqrPerdasMateriaPrima(QList<TPerdaOrdem> Linhas, const QString& Descricao)
    : FAnalitico(std::move(Linhas)) {
    Cabecalho(QStringLiteral("PERDAS DE MATÉRIA-PRIMA DA PRODUÇÃO (ANALITICO)"), Descricao, int(FAnalitico.size()));
    const auto m = [this]() -> const TPerdaOrdem& { return FAnalitico.at(Linha()); };
    qrbColumnHeader->Enabled = false;
    TQRGroup* grupo =
        AddGroup(QStringLiteral("qrgMaterial"), [this] { return QVariant(Posicao("GRUPO")); }, nullptr);
    TQRBand* cab = grupo->Header;
    cab->BeforePrint = [this](TQRBand&, bool&) { FGrupo = Posicao("GRUPO"); };
    cab->Height = 56;
    TextoRelatorio(*cab, QString(), 0, 2, 460, true, false,
          [m] { return QStringLiteral("Matéria-prima: %1 - %2").arg(m().CodProduto, m().Descricao); });
    TextoRelatorio(*cab, QString(), 470, 2, 240, true, false, [m] { return QStringLiteral("Referência: ") + m().Referencia; });
    TextoRelatorio(*cab, QStringLiteral("Ordem"), 0, 20, 80, true);
    ColunasRelatorio(*cab, 36, *qrbDetail,
            {{"Prod.", 0, 80, false, [m] { return m().CodOrdem; }},
             {"Cód. Prod.", 84, 70, false, [m] { return m().CodProdutoOrdem; }},
             {"Referência", 158, 90, false, [m] { return m().ReferenciaOrdem; }},
             {"Descrição", 252, 230, false, [m] { return m().DescricaoOrdem; }},
             {"Und", 486, 36, false, [m] { return m().UnidadeOrdem; }},
             {"Qtd Perda", 526, 80, true, [m] { return QuantidadeRelatorio(m().QtdePerdida); }},
             {"Valor Perda", 610, 100, true, [m] { return MoedaRelatorio(m().Valor); }}});
    TQRBand* rodape = AddBand(rbGroupFooter, 20, QStringLiteral("qrbRodapeMaterial"));
    grupo->FooterBand = rodape;
    const auto soma = [this](bool Valor) {
        const int primeira = FGrupo;
        double qtde = 0;
        Currency valor;
        for (int i = primeira; i < FAnalitico.size() && FAnalitico[i].CodProduto == FAnalitico[primeira].CodProduto;
             ++i) {
            qtde += FAnalitico[i].QtdePerdida;
            valor += FAnalitico[i].Valor;
        }
        return Valor ? MoedaRelatorio(valor) : QuantidadeRelatorio(qtde);
    };
    TextoRelatorio(*rodape, QStringLiteral("Total:"), 486, 2, 40, true);
    TextoRelatorio(*rodape, QString(), 526, 2, 80, true, true, [soma] { return soma(false); });
    TextoRelatorio(*rodape, QString(), 610, 2, 100, true, true, [soma] { return soma(true); });
    qrlFim->Enabled = false;
}

void TqrPerdasMateriaPrima::Visualizar(const QDate& Inicio, const QDate& Fim, TDataPerdas QualData, bool Analitico,
                                       const QString& CodMaterial) {
    const QString descricao = TRelatoriosProducao::DescricaoPerdas(Inicio, Fim, QualData);
    const TDBContext ctx = TDBContext::Compartilhado();
    std::unique_ptr<TqrPerdasMateriaPrima> r(
        Analitico ? new TqrPerdasMateriaPrima(TRelatoriosProducao::PerdasAnalitico(ctx, Inicio, Fim, QualData, CodMaterial),
                                              descricao)
                  : new TqrPerdasMateriaPrima(TRelatoriosProducao::PerdasSintetico(ctx, Inicio, Fim, QualData, CodMaterial),
                                              descricao));
    ConfigurarImpressoraRelatorio(*r, QString());
    r->PreviewModal();
}
