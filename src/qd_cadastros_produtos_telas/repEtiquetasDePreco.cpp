#include "repEtiquetasDePreco.h"

#include "uCodBarrasEtiqueta.h"

#include <Math.h>
#include <dmEmpresas.h>
#include <dmProdutos.h>

namespace repEtiquetasDePreco_impl {

QFont Arial(qreal Pontos, bool Negrito = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(Pontos);
    f.setBold(Negrito);
    return f;
}

const char* const TextoTroca = "Troca válida c/ esta etiq. até ____/____/____";

// Millimetres: the row, the columns' left edges and the side margins of each model.
struct TGrade {
    qreal AlturaLinha;
    QList<qreal> Colunas;
    qreal Margem;
};

TGrade GradeDe(int Modelo) {
    switch (Modelo) {
        case 1: return {63.8, {1.3, 47.0, 93.4, 138.9}, 16.6};
        case 3: return {20.9, {1.1, 44.5, 85.7, 127.0, 167.2}, 7};
        default: return {25.1, {1.1, 70.9, 140.8}, 5};
    }
}

}  // namespace repEtiquetasDePreco_impl

using namespace repEtiquetasDePreco_impl;

TqrEtiquetasDePrecoLinha::TqrEtiquetasDePrecoLinha(TModelo Modelo) : FModelo(Modelo) { Criar(); }

void TqrEtiquetasDePrecoLinha::Criar() {
    ReportTitle = QStringLiteral("Etiquetas de Preço");
    const TGrade grade = GradeDe(FModelo);
    Page.LeftMargin = Page.RightMargin = grade.Margem;
    // One record drives the strings band, whose items are the sheet's rows.
    qryDados.SQL().SetText(QStringLiteral("select 1 as etiquetas from rdb$database"));
    QRStringsBand1 = AddStringsBand(QStringLiteral("QRStringsBand1"), MmToPx(grade.AlturaLinha));
    QRStringsBand1->BeforePrint = [this](TQRBand&, bool&) { LinhaBeforePrint(); };
    TQRBand& b = *QRStringsBand1;
    const auto mm = [](qreal V) { return MmToPx(V); };
    auto texto = [&](QList<TQRCustomLabel*>& Lista, qreal X, qreal Y, qreal Largura, const QFont& Fonte,
                     Qt::Alignment Alinhamento = Qt::AlignLeft) {
        TQRLabel* l = b.AddLabel(QString(), mm(X), mm(Y), mm(Largura));
        l->Font = Fonte;
        l->Alignment = Alinhamento;
        Lista << l;
        return l;
    };
    auto memo = [&](qreal X, qreal Y, qreal Largura, qreal Altura, const QFont& Fonte) {
        TQRMemo* m = b.AddMemo({}, mm(X), mm(Y), mm(Largura), mm(Altura));
        m->Font = Fonte;
        m->WordWrap = true;
        qrlDescricao << m;
    };
    auto barras = [&](qreal X, qreal Y, qreal Largura, qreal Altura) {
        imgBarras << b.AddImage(QImage(), mm(X), mm(Y), mm(Largura), mm(Altura));
    };
    auto captionPreco = [&](qreal X, qreal Y, const QFont& Fonte) {
        TQRLabel* l = b.AddLabel(QStringLiteral("Preço:"), mm(X), mm(Y));
        l->Font = Fonte;
        qrlCaptionPreco << l;
    };
    for (const qreal x : grade.Colunas) switch (FModelo) {
            case Normal:
                memo(x, 0.5, 65, 4.5, Arial(8));
                barras(x, 5.2, 55.3, 10.8);
                texto(qrlNumero, x, 17, 28, Arial(8));
                captionPreco(x + 30, 17, Arial(8, true));
                texto(qrlPreco, x + 40, 17, 25, Arial(10, true), Qt::AlignRight);
                break;
            case Simples:
                memo(x, 0.5, 65, 14, Arial(16));
                captionPreco(x, 16, Arial(16, true));
                texto(qrlPreco, x + 22, 16, 43, Arial(16, true), Qt::AlignRight);
                break;
            case Pequena:
                memo(x, 0.5, 38, 5.5, Arial(7));
                barras(x, 6, 34.1, 10.8);
                texto(qrlNumero, x, 17.3, 20, Arial(7));
                texto(qrlPreco, x + 20, 17.3, 18, Arial(7, true), Qt::AlignRight);
                break;
            case Tag:
                // The upper half stays with the shop: the exchange note; the lower half carries the price.
                texto(qrlEmpresa, x, 1, 44, Arial(8, true));
                texto(qrlTroca, x, 5, 44, Arial(6));
                texto(qrlEntrada, x, 9, 44, Arial(7));
                memo(x, 12.5, 44, 6.5, Arial(7));
                barras(x, 19.5, 44, 10);
                barras(x, 34, 44, 10);
                texto(qrlEntrada, x, 45, 44, Arial(7));
                memo(x, 48.5, 44, 6.5, Arial(7));
                texto(qrlPreco, x, 56, 44, Arial(12, true), Qt::AlignRight);
                break;
        }
}

void TqrEtiquetasDePrecoLinha::OcultarPrecos() {
    for (TQRCustomLabel* l : qrlPreco) l->Enabled = false;
    for (TQRLabel* l : qrlCaptionPreco) l->Caption.clear();
}

void TqrEtiquetasDePrecoLinha::Limpar() {
    for (auto* lista : {&qrlDescricao, &qrlNumero, &qrlPreco, &qrlEntrada, &qrlEmpresa, &qrlTroca})
        for (TQRCustomLabel* l : *lista) {
            if (auto* m = dynamic_cast<TQRMemo*>(l))
                m->Lines.clear();
            else
                static_cast<TQRLabel*>(l)->Caption.clear();
        }
    for (TQRImage* i : imgBarras) {
        i->Picture = QImage();
    }
    for (TQRLabel* l : qrlCaptionPreco) l->Enabled = false;
}

QString TqrEtiquetasDePrecoLinha::ChaveDaEntrada(const QString& Entrada) const {
    if (FModelo != Normal || !Entrada.startsWith(u'@')) return Entrada;
    const qsizetype ponto = Entrada.indexOf(u';');
    return ponto < 0 ? QString() : Entrada.mid(ponto + 1);
}

void TqrEtiquetasDePrecoLinha::LinhaBeforePrint() {
    Limpar();
    const QString entrada = QRStringsBand1->Item();
    if (entrada.isEmpty()) return;
    const QString chave = ChaveDaEntrada(entrada);
    TProdutos produto;
    if (chave.isEmpty() || !produto.LocalizarPorCodBarras(chave)) return;
    const QString preco = FormatCurr(QStringLiteral("##,###,##0.00"), produto.GetPrecoVenda());
    const auto escrever = [](QList<TQRCustomLabel*>& Lista, const QString& Texto) {
        for (TQRCustomLabel* l : Lista) {
            if (auto* m = dynamic_cast<TQRMemo*>(l))
                m->Lines = QStringList{Texto};
            else
                static_cast<TQRLabel*>(l)->Caption = Texto;
        }
    };
    escrever(qrlDescricao, produto.GetDescricao());
    escrever(qrlPreco, preco);
    escrever(qrlNumero, produto.GetCodBarras());
    escrever(qrlEntrada, entrada);
    escrever(qrlEmpresa, EmpresaAtual ? EmpresaAtual->GetFantasia() : QString());
    escrever(qrlTroca, QString::fromUtf8(TextoTroca));
    for (TQRLabel* l : qrlCaptionPreco) l->Enabled = true;
    if (imgBarras.isEmpty()) return;
    const QImage imagem = ImagemCodBarras(entrada, bcCode39, int(imgBarras.first()->Height));
    for (TQRImage* i : imgBarras) {
        i->Picture = imagem;
        i->Width = imagem.width();
    }
}
