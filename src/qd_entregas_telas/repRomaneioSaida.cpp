#include "repRomaneioSaida.h"

#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <dmConfig.h>

namespace repRomaneioSaida_impl {

QString Campo(TDataSet& D, const char* Nome) { return D.FieldByName(QString::fromLatin1(Nome)).AsString().trimmed(); }
double Numero(TDataSet& D, const char* Nome) { return D.FieldByName(QString::fromLatin1(Nome)).AsFloat(); }

}  // namespace repRomaneioSaida_impl

namespace rrs = repRomaneioSaida_impl;

TqrRomaneioSaida::TqrRomaneioSaida() {
    Page.PaperSize = qrpLetter;
    Page.TopMargin = Page.BottomMargin = 5;
    Page.LeftMargin = Page.RightMargin = 10;
    SetTitulo(QStringLiteral("Romaneio de Mercadorias -> Saindo"));
    AjustarLargura();
    UsarTransacaoRO(qryItens);
    const qreal largura = Page.WidthPx();
    // The customer is joined in the company's registry; notes and products are
    // read in the note's company.
    qryDados.SQL().SetText(QStringLiteral(
        "select distinct documento, c.acodcliente, c.anome, aobservacao, cfop, valor_contabil, nvalordesc from notas n "
        "inner join cliente c on (n.acodcliente = c.acodcliente) where id = :id"));
    qryItens.SQL().SetText(QStringLiteral(
        "select p.acodproduto, p.adescricao, p.areferencia, nqtde, npreco, npercdesc, npercipi from notas_items i "
        "inner join notas n on (n.id = i.nota_id) inner join produtos p on (i.acodproduto = p.acodproduto and "
        "p.acodempresa = n.acodempresa) where nota_id = :id order by p.acodproduto"));

    const QFont normal = FonteRelatorio(11), negrito = FonteRelatorio(11, true);
    TQRBand& nota = *AddBand(rbDetail, 84, QStringLiteral("qrbNota"));
    const auto par = [&](const char* Rotulo, qreal Left, qreal Top, std::function<QString()> Valor, qreal Width) {
        const QString r = QString::fromUtf8(Rotulo);
        nota.AddLabel(r, Left, Top)->Font = negrito;
        const qreal w = QRMeasureText(negrito, r + u' ').width();
        nota.AddExpr([Valor] { return QVariant(Valor()); }, Left + w, Top, Width - w)->Font = normal;
    };
    TDataSet& d = qryDados;
    par("Nº  Romaneio:", 0, 0, [&d] { return FormatFloat(QStringLiteral("00000"), rrs::Numero(d, "DOCUMENTO")); }, 220);
    par("Cliente:", 220, 0, [&d] {
        return FormatFloat(QStringLiteral("00000"), rrs::Numero(d, "ACODCLIENTE")) + u' ' + rrs::Campo(d, "ANOME");
    }, 380);
    par("CFOP:", 600, 0, [&d] { return FormatFloat(QStringLiteral("00000"), rrs::Numero(d, "CFOP")); }, largura - 600);
    par("Observação:", 0, 18, [&d] { return rrs::Campo(d, "AOBSERVACAO"); }, largura);
    nota.AddShape(qrsHorLine, 0, 40, largura, 1);
    const struct {
        const char* Titulo;
        qreal Left, Width;
    } colunas[] = {{"CÓDIGO", 0, 100},      {"DESCRIÇÃO", 102, 250}, {"QTDE", 354, 60},      {"VR. UNIT.", 416, 80},
                   {"DESC.(%)", 498, 60},   {"IPI (%)", 560, 60},    {"SUB TOTAL", 622, 90}};
    for (const auto& c : colunas) {
        TQRLabel* t = nota.AddLabel(QString::fromUtf8(c.Titulo), c.Left, 50, c.Width);
        t->Font = negrito;
        if (c.Left > 300) t->Alignment = Qt::AlignRight;
    }

    TQRSubDetail* itens = AddSubDetail(QStringLiteral("qrsItens"), qryItens);
    itens->Height = 16;
    const bool porReferencia = Config && Config->GetReferenciaOuCodigo();
    TQRDBText* codigo = itens->AddDBText(qryItens, QLatin1String(porReferencia ? "AREFERENCIA" : "ACODPRODUTO"), 0, 0, 100);
    codigo->Font = normal;
    itens->AddDBText(qryItens, QStringLiteral("ADESCRICAO"), 102, 0, 250)->Font = normal;
    TDataSet& i = qryItens;
    const auto numero = [&](std::function<QString()> Valor, qreal Left, qreal Width) {
        TQRExpr* e = itens->AddExpr([Valor] { return QVariant(Valor()); }, Left, 0, Width);
        e->Font = normal;
        e->Alignment = Qt::AlignRight;
    };
    const QString moeda = QStringLiteral("###,##0.00"), perc = QStringLiteral("##0.00");
    numero([&i, perc] { return FormatFloat(perc, rrs::Numero(i, "NQTDE")); }, 354, 60);
    numero([&i, moeda] { return FormatFloat(moeda, rrs::Numero(i, "NPRECO")); }, 416, 80);
    numero([&i, perc] { return FormatFloat(perc, rrs::Numero(i, "NPERCDESC")); }, 498, 60);
    numero([&i, perc] { return FormatFloat(perc, rrs::Numero(i, "NPERCIPI")); }, 560, 60);
    numero([&i, moeda] {
        const double bruto = rrs::Numero(i, "NQTDE") * rrs::Numero(i, "NPRECO");
        return FormatFloat(moeda, bruto - bruto * rrs::Numero(i, "NPERCDESC") / 100 + bruto * rrs::Numero(i, "NPERCIPI") / 100);
    }, 622, 90);
    itens->BeforePrint = [this](TQRBand&, bool&) {
        ++FItens;
        FQtde += rrs::Numero(qryItens, "NQTDE");
    };

    TQRBand& resumo = *AddBand(rbSummary, 44, QStringLiteral("qrbResumo"));
    resumo.AddShape(qrsHorLine, 0, 2, largura, 1);
    const auto total = [&](const char* Rotulo, qreal Left, std::function<QString()> Valor) {
        const QString r = QString::fromUtf8(Rotulo);
        resumo.AddLabel(r, Left, 8)->Font = negrito;
        const qreal w = QRMeasureText(negrito, r + u' ').width();
        resumo.AddExpr([Valor] { return QVariant(Valor()); }, Left + w, 8, 170 - w)->Font = normal;
    };
    total("Qtde Itens:", 0, [this] { return QString::asprintf("%d", FItens); });
    total("Qtde Produtos:", 170, [this] { return FormatFloat(QStringLiteral("##0.##"), FQtde); });
    total("Valor Desconto:", 360, [&d, moeda] { return FormatFloat(moeda, rrs::Numero(d, "NVALORDESC")); });
    total("Valor Total:", 560, [&d, moeda] { return FormatFloat(moeda, rrs::Numero(d, "VALOR_CONTABIL")); });
}

void TqrRomaneioSaida::SetNotaID(int Valor) {
    qryDados.Close();
    qryItens.Close();
    qryDados.ParamByName(QStringLiteral("id")).SetAsInteger(Valor);
    qryItens.ParamByName(QStringLiteral("id")).SetAsInteger(Valor);
}

void TqrRomaneioSaida::qrGenericoBeforePrint(bool& PrintReport) {
    FItens = 0;
    FQtde = 0;
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}
