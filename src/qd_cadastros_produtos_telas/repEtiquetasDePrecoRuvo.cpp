#include "repEtiquetasDePrecoRuvo.h"

#include "uCodBarrasEtiqueta.h"

#include <SysUtils.h>
#include <dmEmpresas.h>
#include <dmProdutos.h>
#include <Math.h>
#include <uSQLNegocio.h>

namespace repEtiquetasDePrecoRuvo_impl {

constexpr qreal AlturaLinha = 21.2;
// The Pimaco A4251 pitch, 38,2 mm labels 2,4 mm apart.
constexpr qreal Esquerdas[TqrEtiquetasDePrecoRuvo::Posicoes] = {0, 40.6, 81.2, 121.8, 162.4};
constexpr qreal LarguraEtiqueta = 35.5;
constexpr qreal TopoCodigoPreco = 15.9;

QFont Tahoma(qreal Pontos, bool Negrito = false) {
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(Pontos);
    f.setBold(Negrito);
    return f;
}

}  // namespace repEtiquetasDePrecoRuvo_impl

using namespace repEtiquetasDePrecoRuvo_impl;

TqrEtiquetasDePrecoRuvo::TqrEtiquetasDePrecoRuvo() : TqrEtiquetasDePrecoRuvo(TGeometria{2.9, 7.1, 3.2, 12.7}) {}

TqrEtiquetasDePrecoRuvo::TqrEtiquetasDePrecoRuvo(const TGeometria& Geometria) { Criar(Geometria); }

TqrEtiquetasDePrecoKTR::TqrEtiquetasDePrecoKTR() : TqrEtiquetasDePrecoRuvo(TGeometria{3.4, 5.8, 9.3, 6.6}) {}

void TqrEtiquetasDePrecoRuvo::Criar(const TGeometria& Geometria) {
    ReportTitle = QStringLiteral("Etiquetas de Preço");
    // The rows print once per item of the strings band, which runs after
    // each record of the report: one record drives them all.
    qryDados.SQL().SetText(QStringLiteral("select 1 as etiquetas from rdb$database"));
    BeforePrint = [this](TQuickRep&, bool&) {
        FProxima = 0;
        FTextos.clear();
    };
    QRStringsBand1 = AddStringsBand(QStringLiteral("QRStringsBand1"), MmToPx(AlturaLinha));
    QRStringsBand1->BeforePrint = [this](TQRBand&, bool&) { LinhaBeforePrint(); };
    TQRBand& b = *QRStringsBand1;
    for (int p = 0; p < Posicoes; ++p) {
        const qreal x = MmToPx(Esquerdas[p]), largura = MmToPx(LarguraEtiqueta);
        qrlEmpresa[p] = b.AddLabel(QString(), x, MmToPx(0.8), largura);
        qrlEmpresa[p]->Font = Tahoma(6);
        qrmDescricao[p] = b.AddMemo({}, x, MmToPx(Geometria.DescricaoTop), largura, MmToPx(Geometria.DescricaoAltura));
        qrmDescricao[p]->Font = Tahoma(5);
        qrmDescricao[p]->WordWrap = true;
        imgBarras[p] = b.AddImage(QImage(), x, MmToPx(Geometria.BarrasTop), largura, MmToPx(Geometria.BarrasAltura));
        qrlCodigo[p] = b.AddLabel(QString(), x, MmToPx(TopoCodigoPreco), 134);
        qrlCodigo[p]->Font = Tahoma(8, true);
        qrlPreco[p] = b.AddLabel(QString(), x + MmToPx(18.3), MmToPx(TopoCodigoPreco), MmToPx(17.2));
        qrlPreco[p]->Font = Tahoma(6, true);
        qrlPreco[p]->Alignment = Qt::AlignRight;
    }
}

void TqrEtiquetasDePrecoRuvo::SetImprimirCodBarras(bool Valor) {
    FImprimirCodBarras = Valor;
    for (TQRImage* i : imgBarras) i->Enabled = Valor;
}

void TqrEtiquetasDePrecoRuvo::AdicionarEtiqueta(const QString& Codigo, Currency Preco) {
    FEtiquetas.append({Codigo.left(13), Preco});
}

QString TqrEtiquetasDePrecoRuvo::Complemento(TProdutos& Produto) {
    switch (ComplementoDescricao) {
        case 0: return Produto.GetObservacao();
        case 1: return Produto.GetLocalizacao();
        case 2: break;
        default: return {};
    }
    QString fantasia;
    LerPrimeiroTexto(QStringLiteral("select afantasia from fornecedor where acodfornecedor = :acodfornecedor"),
                     {{QStringLiteral("acodfornecedor"), Produto.GetCodFornecedor()}}, fantasia);
    return fantasia;
}

void TqrEtiquetasDePrecoRuvo::LinhaBeforePrint() {
    for (int p = 0; p < Posicoes; ++p) {
        qrlEmpresa[p]->Caption.clear();
        qrmDescricao[p]->Lines.clear();
        imgBarras[p]->Picture = QImage();
        qrlCodigo[p]->Caption.clear();
        qrlPreco[p]->Caption.clear();
    }
    for (int p = 0; p < Posicoes && FProxima < FEtiquetas.size(); ++p, ++FProxima) {
        const TEtiquetaFolha& e = FEtiquetas[FProxima];
        // A blank position finds nothing and keeps its place.
        if (e.Codigo == u"-") continue;
        const TTextosEtiqueta& t = TextosDoCodigo(e.Codigo, p);
        if (!t.Achou) continue;
        qrlEmpresa[p]->Caption = t.Empresa;
        qrmDescricao[p]->Lines << t.Descricao;
        qrlCodigo[p]->Caption = t.Codigo;
        if (FImprimirCodBarras) {
            imgBarras[p]->Picture = t.Barras;
            imgBarras[p]->Width = t.Barras.width();
        }
        if (ImprimirPreco) {
            qrlCodigo[p]->Width = 69;
            qrlCodigo[p]->Font.setPointSizeF(6);
            qrlPreco[p]->Caption = QStringLiteral("R$ ") + FormatCurr(QStringLiteral("##,###,##0.00"), e.Preco);
        } else {
            qrlCodigo[p]->Width = 134;
            qrlCodigo[p]->Font.setPointSizeF(8);
        }
    }
}

const TqrEtiquetasDePrecoRuvo::TTextosEtiqueta& TqrEtiquetasDePrecoRuvo::TextosDoCodigo(const QString& Codigo,
                                                                                         int Posicao) {
    if (const auto achado = FTextos.constFind(Codigo); achado != FTextos.cend()) return *achado;
    TTextosEtiqueta& t = FTextos[Codigo];
    TProdutos produto;
    t.Achou = TipoCodigo == 0   ? produto.LocalizarPorCodigo(Codigo)
              : TipoCodigo == 1 ? produto.LocalizarPorCodBarras(Codigo)
                                : produto.LocalizarPorReferencia(Codigo);
    if (!t.Achou) return t;
    if (EmpresaAtual)
        t.Empresa = (TipoNomeEmpresa == 0 ? EmpresaAtual->GetFantasia() : EmpresaAtual->GetNome()).trimmed();
    QString descricao;
    if (const QString referencia = produto.GetReferencia().trimmed(); !referencia.isEmpty())
        descricao = referencia + QStringLiteral(" - ");
    descricao += produto.GetDescricao();
    if (const QString complemento = Complemento(produto).trimmed(); !complemento.isEmpty())
        descricao += QStringLiteral(" - ") + complemento;
    t.Descricao = descricao.trimmed();
    t.Codigo = TipoCodigo != 0 ? produto.GetCodBarras() : produto.GetCodProduto();
    if (FImprimirCodBarras) t.Barras = ImagemCodBarras(Codigo, bcCode25Interleaved, int(imgBarras[Posicao]->Height));
    return t;
}
