#include "repListagensProdutos.h"

#include <DB.h>
#include <DateUtils.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <dmUsuarios.h>
#include <uRelComprasVendas.h>
#include <uUtilidadesImpressao.h>

namespace repListagensProdutos_impl {

// A product's five columns; the similar product's stand 512 further right.
const struct {
    const char* Titulo;
    const char* Pai;
    const char* Filho;
    qreal Left, Width;
} ColunasProduto[] = {
    {"Código", "ACODPRODUTO_PAI", "ACODPRODUTO_FILHO", 0, 60},
    {"Referência", "AREFERENCIA_PAI", "AREFERENCIA_FILHO", 62, 80},
    {"Descrição", "ADESCRICAO_PAI", "ADESCRICAO_FILHO", 144, 200},
    {"Marca", "MARCA_PAI", "MARCA_FILHO", 346, 70},
    {"Fabricante", "NOME_FABRICANTE_PAI", "NOME_FABRICANTE_FILHO", 418, 88},
};
constexpr qreal LeftSemelhante = 512;

}  // namespace repListagensProdutos_impl

using namespace repListagensProdutos_impl;

TqrProdutosSemelhantes::TqrProdutosSemelhantes() : TqrListagemVendas(true) {
    // The filter line in place of the period, the user on the right.
    qrlPeriodo->Width = 760;
    qrlPeriodo->Font = FonteRelatorio(9, false);
    qrlPeriodo->Alignment = Qt::AlignLeft;
    qrlPeriodo->OnPrint = [this](TQRCustomLabel&, QString& Valor) {
        Valor = uRelProdutos::TextoFiltrosSemelhantes(Semelhantes);
    };
    TQRLabel* usuario = qrbInfoComplementar->AddLabel(QString(), 770, 1, Page.WidthPx() - 770);
    usuario->Font = FonteRelatorio(9, false);
    usuario->Alignment = Qt::AlignRight;
    usuario->OnPrint = [](TQRCustomLabel&, QString& Valor) {
        Valor = QString::fromUtf8("Usuário: ") + (UsuarioLogado ? UsuarioLogado->GetNome().trimmed() : QString());
    };
    qrbColumnHeader->Height = 19;
    TQRGroup* grupo = CriarGrupo(QStringLiteral("qrgProduto"), "ACODPRODUTO_PAI", std::initializer_list<TColunaListagem>{},
                                 QString(), std::initializer_list<TSomaListagem>{}, 0);
    grupo->FooterBand->Enabled = false;  // nothing sums up a product
    for (const auto& c : ColunasProduto) {
        for (qreal deslocamento : {qreal(0), LeftSemelhante}) {
            TQRLabel* t = qrbColumnHeader->AddLabel(QString::fromUtf8(c.Titulo), c.Left + deslocamento, 2, c.Width);
            t->Font = FonteRelatorio(9, true);
        }
        grupo->Header->AddDBText(qryDados, QLatin1String(c.Pai), c.Left, 2, c.Width)->Font = FonteRelatorio(9, true);
        qrbDetail->AddDBText(qryDados, QLatin1String(c.Filho), c.Left + LeftSemelhante, 1, c.Width)->Font =
            FonteRelatorio(9, false);
    }
}

uRelVendas::TConsulta TqrProdutosSemelhantes::Consulta() const { return uRelProdutos::ProdutosSemelhantes(Semelhantes); }

void TqrProdutosSemelhantes::Visualizar(const QVariant& Parametros) {
    TqrProdutosSemelhantes rel;
    rel.SetTitulo(QStringLiteral("PRODUTOS SEMELHANTES"));
    rel.Semelhantes = uRelProdutos::TFiltrosSemelhantes::DeParametros(Parametros);
    ExibirRelatorio(rel);
}

// ---------------------------------------------------------------------------------------------------------------

TqrProdSemSaida::TqrProdSemSaida() : TqrListagemVendas(true), Hoje(Date()) {
    qrbInfoComplementar->Enabled = false;
    CriarColunas({{"Código", "ACODPRODUTO", 0, 70},
                  {"Referência", "AREFERENCIA", 72, 90},
                  {"Descrição", "ADESCRICAO", 164, 280},
                  {"Marca", "MARCA", 446, 100},
                  {"Ult. Venda", nullptr, 548, 70, nullptr, false,
                   [this] {
                       const TField& f = qryDados.FieldByName(QStringLiteral("DULTIMAVENDA"));
                       return f.IsNull() ? QStringLiteral("-") : FormatDateTime(QStringLiteral("dd/mm/yy"), f.AsDateTime());
                   }},
                  {"Dias", nullptr, 620, 50, nullptr, true,
                   [this] {
                       const TField& f = qryDados.FieldByName(QStringLiteral("DULTIMAVENDA"));
                       return f.IsNull() ? QStringLiteral("-") : uRelComprasVendas::TextoDiasSemCompra(Hoje, f.AsDateTime());
                   }},
                  {"Estoque", "NESTOQATUAL", 672, 80, "#,###,##0.###", true},
                  {"UND", "AUNIDADE", 762, 36},
                  {"Pr. Custo", "NPRECOCUSTO", 800, 100, "##,###,##0.00", true},
                  {"Vr. Total", "VR_TOTAL", 902, 116, "##,###,##0.00", true}});
    CriarTotais(QStringLiteral("Total:"), {{"VR_TOTAL", 878, 140}}, 760);
}

uRelVendas::TConsulta TqrProdSemSaida::Consulta() const { return uRelProdutos::ProdutosSemSaida(Hoje, SemSaida); }

void TqrProdSemSaida::Executar(const uRelProdutos::TFiltrosSemSaida& Filtros) {
    TqrProdSemSaida rel;
    rel.SetTitulo(QStringLiteral("PRODUTOS SEM SAIDA A MAIS DE %1 DIA(S)").arg(Filtros.Dias));
    rel.SemSaida = Filtros;
    ExibirRelatorio(rel);
}
