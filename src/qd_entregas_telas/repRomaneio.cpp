#include "repRomaneio.h"

#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>

namespace repRomaneio_impl {

double Numero(TDataSet& D, const char* Nome) { return D.FieldByName(QString::fromLatin1(Nome)).AsFloat(); }
QString Texto(TDataSet& D, const char* Nome) { return D.FieldByName(QString::fromLatin1(Nome)).AsString().trimmed(); }

const QColor Cinza(0xE2, 0xE2, 0xE2);

}  // namespace repRomaneio_impl

namespace rr = repRomaneio_impl;

TqrRomaneio::TqrRomaneio() {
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
    qryItens.SQL().SetText(QStringLiteral(
        "select p.acodproduto, p.adescricao, p.alocalizacao, p.nestoqatual, p.areferencia, p.nprecovenda, i.item_id, "
        "i.nqtde, i.npreco, i.npercdesc, i.npercipi, i.vr_liq, i.nvaloripi, i.nunid_trans, i.aunidade, "
        "p.aclasse ||'-'|| c.adescricao desc_classe from notas_items i inner join notas n on (n.id = i.nota_id) "
        "inner join produtos p on (i.acodproduto = p.acodproduto and p.acodempresa = n.acodempresa) "
        "left join classes c on (p.aclasse = c.acodclasse) where i.nota_id = :id and i.astatus = 'E' "
        "order by p.acodproduto"));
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

    struct TColuna {
        const char* Titulo;
        qreal Left, Width;
        std::function<QString()> Valor;
        bool Direita;
    };
    TDataSet& i = qryItens;
    const auto num = [&i](const char* Campo, const char* Mascara) {
        return [&i, Campo, Mascara] { return FormatFloat(QLatin1String(Mascara), rr::Numero(i, Campo)); };
    };
    const auto txt = [&i](const char* Campo) { return [&i, Campo] { return rr::Texto(i, Campo); }; };
    const TColuna colunas[] = {
        {"Id", 0, 30, num("ITEM_ID", "000"), false},
        {"Código", 32, 80, txt("ACODPRODUTO"), false},
        {"Referência", 114, 90, txt("AREFERENCIA"), false},
        {"Descrição", 206, 230, txt("ADESCRICAO"), false},
        {"Classe", 438, 110, txt("DESC_CLASSE"), false},
        {"Localização", 550, 90, txt("ALOCALIZACAO"), false},
        {"Estoque", 642, 55, num("NESTOQATUAL", "###,##0.##"), true},
        {"Quant NF", 699, 60, num("NQTDE", "###,##0.##"), true},
        {"UN", 763, 28, txt("AUNIDADE"), false},
        {"Pr.Compra", 793, 70, num("NPRECO", "###,##0.00"), true},
        {"%Desc", 865, 45, num("NPERCDESC", "##0.##"), true},
        {"%IPI", 912, 40, num("NPERCIPI", "##0.#"), true},
        {"Subtotal", 954, 80, [&i] { return FormatFloat(QStringLiteral("###,##0.00"), rr::Numero(i, "VR_LIQ") + rr::Numero(i, "NVALORIPI")); }, true},
    };
    TQRSubDetail* itens = AddSubDetail(QStringLiteral("qrsItens"), qryItens);
    itens->Height = 16;
    for (const TColuna& c : colunas) {
        TQRLabel* t = nota.AddLabel(QString::fromUtf8(c.Titulo), c.Left, 40, c.Width);
        t->Font = negrito;
        TQRExpr* v = itens->AddExpr([f = c.Valor] { return QVariant(f()); }, c.Left, 1, c.Width);
        v->Font = normal;
        if (c.Direita) t->Alignment = v->Alignment = Qt::AlignRight;
    }
    itens->BeforePrint = [this, itens](TQRBand&, bool&) {
        // White first, then light grey, row after row.
        itens->Color = FLinhas % 2 ? rr::Cinza : QColor(Qt::white);
        ++FLinhas;
        FVolumes += rr::Numero(qryItens, "NQTDE");
        FTotal += rr::Numero(qryItens, "VR_LIQ") + rr::Numero(qryItens, "NVALORIPI");
    };

    TQRBand& resumo = *AddBand(rbSummary, 44, QStringLiteral("qrbResumo"));
    resumo.AddShape(qrsHorLine, 0, 2, largura, 1);
    const auto total = [&](const char* Rotulo, qreal Left, qreal Top, std::function<QString()> Valor) {
        const QString r = QString::fromUtf8(Rotulo);
        resumo.AddLabel(r, Left, Top)->Font = negrito;
        const qreal w = QRMeasureText(negrito, r + u' ').width();
        resumo.AddExpr([Valor] { return QVariant(Valor()); }, Left + w, Top, 240 - w)->Font = normal;
    };
    total("Qtde Itens   :", 0, 8, [this] { return QString::number(FLinhas); });
    total("Qtde Volumes :", 0, 24, [this] { return FloatToStr(FVolumes); });
    total("Vr Total dos Produtos:", 500, 8, [this] { return FormatFloat(QStringLiteral(",0.00"), FTotal); });
    total("Valor Total da Nota:", 500, 24, [&d] { return FormatFloat(QStringLiteral("###,##0.00"), rr::Numero(d, "VALOR_CONTABIL")); });
}

void TqrRomaneio::SetNotaID(int Valor) {
    qryDados.Close();
    qryItens.Close();
    qryDados.ParamByName(QStringLiteral("id")).SetAsInteger(Valor);
    qryItens.ParamByName(QStringLiteral("id")).SetAsInteger(Valor);
}

void TqrRomaneio::qrGenericoBeforePrint(bool& PrintReport) {
    FLinhas = 0;
    FVolumes = FTotal = 0;
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

void TqrRomaneio::Visualizar(int NotaID) {
    TqrRomaneio relatorio;
    relatorio.SetNotaID(NotaID);
    relatorio.PreviewModal();
}
