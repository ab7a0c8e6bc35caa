#include "repRomaneio.h"

#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>

namespace repRomaneio_impl {

double Numero(TDataSet& D, const char* Nome) { return D.FieldByName(QString::fromLatin1(Nome)).AsFloat(); }
Currency Dinheiro(TDataSet& D, const char* Nome) { return D.FieldByName(QString::fromLatin1(Nome)).AsCurrency(); }
QString Texto(TDataSet& D, const char* Nome) { return D.FieldByName(QString::fromLatin1(Nome)).AsString().trimmed(); }

const QColor Cinza(0xE2, 0xE2, 0xE2);

const QString SqlItens = QStringLiteral(
    "select p.acodproduto, p.adescricao, p.alocalizacao, p.nestoqatual, p.areferencia, p.nprecovenda, i.item_id, "
    "i.nqtde, i.npreco, i.npercdesc, i.npercipi, i.vr_liq, i.nvaloripi, i.nunid_trans, i.aunidade, "
    "p.aclasse ||'-'|| c.adescricao desc_classe from notas_items i inner join notas n on (n.id = i.nota_id) "
    "inner join produtos p on (i.acodproduto = p.acodproduto and p.acodempresa = n.acodempresa) "
    "left join classes c on (p.aclasse = c.acodclasse) where i.nota_id = :id and i.astatus = 'E' "
    "order by p.acodproduto");

template <class TRelatorio>
void Visualizar(int NotaID) {
    TRelatorio relatorio;
    relatorio.SetNotaID(NotaID);
    relatorio.PreviewModal();
}

}  // namespace repRomaneio_impl

namespace rr = repRomaneio_impl;


TqrRomaneio::TqrRomaneio() : TqrRomaneio(rr::SqlItens, &TqrRomaneio::ColunasPadrao) {}

TqrRomaneio::TqrRomaneio(const QString& SqlItens, const TColunas& Colunas, int TamanhoLinhas) {
    Page.PaperSize = qrpA4;
    Page.Orientation = poLandscape;
    Page.TopMargin = Page.BottomMargin = 5;
    Page.LeftMargin = Page.RightMargin = 7;
    SetTitulo(QStringLiteral("ROMANEIO DE ENTRADA DE MERCADORIAS"));
    AjustarLargura();
    UsarTransacaoRO(qryItens);
    qryDados.SQL().SetText(QStringLiteral(
        "select distinct n.id nota_id, n.documento, f.acodfornecedor, f.arazaosocial, n.aobservacao, "
        "n.cfop ||'-'|| o.adescnatope desc_cfop, n.valor_contabil, n.nvalordesc from notas n inner join fornecedor f "
        "on (n.acodfornecedor = f.acodfornecedor) inner join operacoes o on (n.cfop = o.acodnatope) where n.id = :id"));
    qryItens.SQL().SetText(SqlItens);
    const QFont normal = FonteRelatorio(10), negrito = FonteRelatorio(10, true);
    const qreal largura = Page.WidthPx();
    TQRBand& nota = *AddBand(rbDetail, 58, QStringLiteral("qrbNota"));
    TDataSet& d = qryDados;
    const auto par = [&](const char* Rotulo, qreal Left, qreal Top, std::function<QString()> Valor, qreal Width) {
        const QString r = QString::fromUtf8(Rotulo);
        nota.AddLabel(r, Left, Top)->Font = negrito;
        const qreal w = QRMeasureText(negrito, r + u' ').width();
        nota.AddExpr([Valor] { return QVariant(Valor()); }, Left + w, Top, Width - w)->Font = normal;
    };
    par("Nº Documento:", 0, 0, [&d] { return FormatFloat(QStringLiteral("00000"), rr::Numero(d, "DOCUMENTO")); }, 200);
    par("Fornecedor:", 200, 0, [&d] {
        return FormatFloat(QStringLiteral("00000"), rr::Numero(d, "ACODFORNECEDOR")) + u' ' + rr::Texto(d, "ARAZAOSOCIAL");
    }, 520);
    par("CFOP:", 720, 0, [&d] { return rr::Texto(d, "DESC_CFOP"); }, largura - 720);
    par("Observação:", 0, 16, [&d] { return rr::Texto(d, "AOBSERVACAO"); }, largura);
    nota.AddShape(qrsHorLine, 0, 34, largura, 1);

    TQRSubDetail* itens = AddSubDetail(QStringLiteral("qrsItens"), qryItens);
    itens->Height = 16;
    const QFont linha = FonteRelatorio(TamanhoLinhas), titulo = FonteRelatorio(TamanhoLinhas, true);
    for (const TColuna& c : Colunas(*this)) {
        TQRLabel* t = nota.AddLabel(c.Titulo, c.Left, 40, c.Width);
        t->Font = titulo;
        TQRExpr* v = itens->AddExpr([f = c.Valor] { return QVariant(f()); }, c.Left, 1, c.Width);
        v->Font = linha;
        if (c.Direita) t->Alignment = v->Alignment = Qt::AlignRight;
    }
    itens->BeforePrint = [this, itens](TQRBand&, bool&) {
        // White first, then light grey, row after row.
        itens->Color = FLinhas % 2 ? rr::Cinza : QColor(Qt::white);
        ++FLinhas;
        FVolumes += Numero("NQTDE");
        FTotal += Dinheiro("VR_LIQ") + Dinheiro("NVALORIPI");
        SomarLinha();
    };

    FResumo = AddBand(rbSummary, 44, QStringLiteral("qrbResumo"));
    FResumo->AddShape(qrsHorLine, 0, 2, largura, 1);
    AdicionarTotal(QStringLiteral("Qtde Itens   :"), 0, 8, [this] { return QString::number(FLinhas); });
    AdicionarTotal(QStringLiteral("Qtde Volumes :"), 0, 24, [this] { return FloatToStr(FVolumes); });
    AdicionarTotal(QStringLiteral("Vr Total dos Produtos:"), 500, 8,
                   [this] { return FormatCurr(QStringLiteral(",0.00"), FTotal); });
    AdicionarTotal(QStringLiteral("Valor Total da Nota:"), 500, 24, [&d] {
        return FormatCurr(QStringLiteral("###,##0.00"), rr::Dinheiro(d, "VALOR_CONTABIL"));
    });
}

std::vector<TqrRomaneio::TColuna> TqrRomaneio::ColunasPadrao(TqrRomaneio& r) {
    return {
        {QStringLiteral("Id"), 0, 30, r.Num("ITEM_ID", "000"), false},
        {QStringLiteral("Código"), 32, 80, r.Txt("ACODPRODUTO"), false},
        {QStringLiteral("Referência"), 114, 90, r.Txt("AREFERENCIA"), false},
        {QStringLiteral("Descrição"), 206, 230, r.Txt("ADESCRICAO"), false},
        {QStringLiteral("Classe"), 438, 110, r.Txt("DESC_CLASSE"), false},
        {QStringLiteral("Localização"), 550, 90, r.Txt("ALOCALIZACAO"), false},
        {QStringLiteral("Estoque"), 642, 55, r.Num("NESTOQATUAL", "###,##0.##"), true},
        {QStringLiteral("Quant NF"), 699, 60, r.Num("NQTDE", "###,##0.##"), true},
        {QStringLiteral("UN"), 763, 28, r.Txt("AUNIDADE"), false},
        {QStringLiteral("Pr.Compra"), 793, 70, r.Num("NPRECO", "###,##0.00"), true},
        {QStringLiteral("%Desc"), 865, 45, r.Num("NPERCDESC", "##0.##"), true},
        {QStringLiteral("%IPI"), 912, 40, r.Num("NPERCIPI", "##0.#"), true},
        {QStringLiteral("Subtotal"), 954, 80, [&r] {
             return FormatCurr(QStringLiteral("###,##0.00"), r.Dinheiro("VR_LIQ") + r.Dinheiro("NVALORIPI"));
         }, true},
    };
}

void TqrRomaneio::AdicionarTotal(const QString& Rotulo, qreal Left, qreal Top, std::function<QString()> Valor) {
    const QFont normal = FonteRelatorio(10), negrito = FonteRelatorio(10, true);
    FResumo->AddLabel(Rotulo, Left, Top)->Font = negrito;
    const qreal w = QRMeasureText(negrito, Rotulo + u' ').width();
    FResumo->AddExpr([Valor] { return QVariant(Valor()); }, Left + w, Top, 240 - w)->Font = normal;
}

double TqrRomaneio::Numero(const char* Campo) { return rr::Numero(qryItens, Campo); }
Currency TqrRomaneio::Dinheiro(const char* Campo) { return rr::Dinheiro(qryItens, Campo); }
QString TqrRomaneio::Texto(const char* Campo) { return rr::Texto(qryItens, Campo); }

std::function<QString()> TqrRomaneio::Num(const char* Campo, const char* Mascara) {
    return [this, Campo, Mascara] { return FormatFloat(QLatin1String(Mascara), Numero(Campo)); };
}

std::function<QString()> TqrRomaneio::Txt(const char* Campo) {
    return [this, Campo] { return Texto(Campo); };
}

void TqrRomaneio::SetNotaID(int Valor) {
    qryDados.Close();
    qryItens.Close();
    qryDados.ParamByName(QStringLiteral("id")).SetAsInteger(Valor);
    qryItens.ParamByName(QStringLiteral("id")).SetAsInteger(Valor);
}

void TqrRomaneio::qrGenericoBeforePrint(bool& PrintReport) {
    FLinhas = 0;
    FVolumes = 0;
    FTotal = Currency();
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

void TqrRomaneio::Visualizar(int NotaID) { rr::Visualizar<TqrRomaneio>(NotaID); }

// Quantities and prices in the stock unit: the note's unit times its
// conversion (a line without a conversion counts one to one).
TqrRomaneioEntPelmadra::TqrRomaneioEntPelmadra()
    : TqrRomaneio(QStringLiteral(
          "select p.alocalizacao, p.acodproduto, p.adescricao, p.nestoqatual, p.areferencia, p.nprecovenda, p.marca, "
          "i.item_id, cast(i.nqtde * coalesce(nullif(i.nunid_trans, 0), 1) as double precision) nqtde, "
          "cast(i.npreco / coalesce(nullif(i.nunid_trans, 0), 1) as double precision) npreco, i.npercdesc, "
          "i.npercipi, i.vr_liq, i.nvaloripi, i.nunid_trans, p.aunidade, "
          "cast(i.nqtde * coalesce(nullif(i.nunid_trans, 0), 1) * p.npeso_liq as double precision) npeso_liq, "
          "cast(i.nqtde * coalesce(nullif(i.nunid_trans, 0), 1) * p.npeso_bruto as double precision) npeso_bruto, "
          "p.aclasse ||'-'|| c.adescricao desc_classe from notas_items i inner join notas n on (n.id = i.nota_id) "
          "inner join produtos p on (i.acodproduto = p.acodproduto and p.acodempresa = n.acodempresa) "
          "left join classes c on (p.aclasse = c.acodclasse) where i.nota_id = :id and i.astatus = 'E' "
          "order by p.alocalizacao, i.item_id"),
                  [](TqrRomaneio& r) {
                      const auto pesoBruto = [&r] {
                          // Weighed at the door and written by hand when the registry has none.
                          const QString peso = FormatFloat(QStringLiteral("##0.00"), r.Numero("NPESO_BRUTO"));
                          return peso == u"0,00" ? QStringLiteral("_________") : peso;
                      };
                      return std::vector<TColuna>{
                          {QStringLiteral("Local."), 0, 70, r.Txt("ALOCALIZACAO"), false},
                          {QStringLiteral("Id"), 72, 28, r.Num("ITEM_ID", "000"), false},
                          {QStringLiteral("Código"), 102, 70, r.Txt("ACODPRODUTO"), false},
                          {QStringLiteral("Referência"), 174, 80, r.Txt("AREFERENCIA"), false},
                          {QStringLiteral("Descrição"), 256, 200, r.Txt("ADESCRICAO"), false},
                          {QStringLiteral("Classe"), 458, 90, r.Txt("DESC_CLASSE"), false},
                          {QStringLiteral("Marca"), 550, 70, r.Txt("MARCA"), false},
                          {QStringLiteral("Peso Bt"), 622, 55, pesoBruto, true},
                          {QStringLiteral("Estoq."), 679, 46, r.Num("NESTOQATUAL", "###,##0.##"), true},
                          {QStringLiteral("Qtd NF"), 727, 50, r.Num("NQTDE", "###,##0.##"), true},
                          {QStringLiteral("UN"), 783, 26, r.Txt("AUNIDADE"), false},
                          {QStringLiteral("Pr.Compra"), 811, 62, r.Num("NPRECO", "###,##0.00"), true},
                          {QStringLiteral("%Desc"), 875, 40, r.Num("NPERCDESC", "##0.00"), true},
                          {QStringLiteral("%IPI"), 917, 38, r.Num("NPERCIPI", "##0.00"), true},
                          {QStringLiteral("Subtotal"), 957, 77, [&r] {
                               return FormatFloat(QStringLiteral("###,##0.00"),
                                                  r.Numero("VR_LIQ") + r.Numero("NVALORIPI"));
                           }, true},
                      };
                  }) {
    FResumo->Height = 76;
    AdicionarTotal(QStringLiteral("Peso Bruto Total:"), 0, 44,
                   [this] { return FormatFloat(QStringLiteral("###,##0.00"), FPesoBruto) + QStringLiteral(" KG"); });
    AdicionarTotal(QStringLiteral("Peso Liq. Total:"), 0, 60,
                   [this] { return FormatFloat(QStringLiteral("###,##0.00"), FPesoLiquido) + QStringLiteral(" KG"); });
}

void TqrRomaneioEntPelmadra::Visualizar(int NotaID) { rr::Visualizar<TqrRomaneioEntPelmadra>(NotaID); }

void TqrRomaneioEntPelmadra::qrGenericoBeforePrint(bool& PrintReport) {
    FPesoBruto = FPesoLiquido = 0;
    TqrRomaneio::qrGenericoBeforePrint(PrintReport);
}

void TqrRomaneioEntPelmadra::SomarLinha() {
    FPesoBruto += Numero("NPESO_BRUTO");
    FPesoLiquido += Numero("NPESO_LIQ");
}

TqrRomaneioPimbra::TqrRomaneioPimbra()
    : TqrRomaneio(QStringLiteral(
          "select p.acodproduto, p.adescricao, p.alocalizacao, p.nestoqatual, p.areferencia, p.nprecovenda, "
          "p.acodbarras, p.nprecocusto, i.item_id, i.nqtde, i.npreco, i.npercdesc, i.npercipi, i.vr_liq, "
          "i.nvaloripi, i.nunid_trans, i.aunidade, cast(i.vr_liq / nullif(i.nqtde * coalesce(nullif(i.nunid_trans, "
          "0), 1), 0) as double precision) pr_unit, p.aclasse ||'-'|| c.adescricao desc_classe from notas_items i "
          "inner join notas n on (n.id = i.nota_id) inner join produtos p on (i.acodproduto = p.acodproduto and "
          "p.acodempresa = n.acodempresa) left join classes c on (p.aclasse = c.acodclasse) "
          "where i.nota_id = :id and i.astatus = 'E' order by p.acodproduto"),
                  [](TqrRomaneio& r) {
                      return std::vector<TColuna>{
                          {QStringLiteral("Id"), 0, 22, r.Num("ITEM_ID", "000"), false},
                          {QStringLiteral("Código"), 24, 56, r.Txt("ACODPRODUTO"), false},
                          {QStringLiteral("Cód. Barras"), 82, 84, r.Txt("ACODBARRAS"), false},
                          {QStringLiteral("Descrição"), 168, 262, [&r] { return r.Texto("ADESCRICAO").left(43); }, false},
                          {QStringLiteral("Qt. Atual"), 432, 54, r.Num("NESTOQATUAL", "###,##0.##"), true},
                          {QStringLiteral("Qt. NF"), 488, 44, r.Num("NQTDE", "###,##0.##"), true},
                          {QStringLiteral("UN"), 538, 20, r.Txt("AUNIDADE"), false},
                          {QStringLiteral("Qt.Conv."), 558, 50, r.Num("NUNID_TRANS", "###,##0.##"), true},
                          {QStringLiteral("Pr Compra NF"), 612, 70, r.Num("NPRECO", "###,##0.00"), true},
                          {QStringLiteral("%Desc"), 686, 38, r.Num("NPERCDESC", "##0.##"), true},
                          {QStringLiteral("Subtotal"), 728, 60, [&r] {
                               return FormatFloat(QStringLiteral("###,##0.00"),
                                                  r.Numero("VR_LIQ") + r.Numero("NVALORIPI"));
                           }, true},
                          {QStringLiteral("Pr. Compra"), 792, 62, r.Num("PR_UNIT", "###,##0.00"), true},
                          {QStringLiteral("Pr Custo"), 858, 56, r.Num("NPRECOCUSTO", "###,##0.00"), true},
                          {QStringLiteral("Pr. Venda"), 918, 56, r.Num("NPRECOVENDA", "###,##0.00"), true},
                          {QStringLiteral("%Margem"), 978, 56, [&r] {
                               return Margem(r.Numero("NPRECOVENDA"), r.Numero("NPRECOCUSTO"));
                           }, true},
                      };
                  },
                  8) {}

void TqrRomaneioPimbra::Visualizar(int NotaID) { rr::Visualizar<TqrRomaneioPimbra>(NotaID); }

QString TqrRomaneioPimbra::Margem(double PrecoVenda, double PrecoCusto) {
    if (PrecoCusto <= 0.0001) return QStringLiteral("-----");
    return FormatFloat(QStringLiteral("##0.00"), (PrecoVenda / PrecoCusto - 1) * 100) + u'%';
}
