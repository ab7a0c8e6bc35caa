#include "repDemonstrativoFinanceiro.h"

#include <uUtilidadesImpressao.h>

#include <QImage>

namespace repDemonstrativoFinanceiro_impl {

const QString CampoLinha = QStringLiteral("LINHA");

}  // namespace repDemonstrativoFinanceiro_impl

using namespace repDemonstrativoFinanceiro_impl;

QFont FonteDemonstrativo(qreal Pontos, bool Negrito) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(Pontos);
    f.setBold(Negrito);
    return f;
}

const QColor TqrCustomDemonstrativoFinanceiro::CorSombra = QColor(0xEB, 0xEB, 0xEB);

TqrCustomDemonstrativoFinanceiro::TqrCustomDemonstrativoFinanceiro(TQROrientation Orientacao) {
    Page.PaperSize = qrpA4;
    Page.Orientation = Orientacao;
    Page.LeftMargin = Page.RightMargin = Page.TopMargin = Page.BottomMargin = 10;
    cdsLinhas.FieldDefs().Add(CampoLinha, ftInteger);
    cdsLinhas.CreateDataSet();
    DataSet = &cdsLinhas;
    CriarComponentes();
    BeforePrint = [this](TQuickRep&, bool&) { qrCabecalhoBeforePrint(); };
}

QColor TqrCustomDemonstrativoFinanceiro::CorDaLinha(int Linha) { return Linha % 2 == 1 ? CorSombra : QColor(Qt::white); }

void TqrCustomDemonstrativoFinanceiro::CriarComponentes() {
    const qreal largura = Largura();
    qrbCabecalho = AddBand(rbPageHeader, 122, QStringLiteral("qrbCabecalho"));
    TQRShape* moldura = qrbCabecalho->AddShape(qrsRectangle, 0, 0, largura, 116);
    moldura->Pen = QPen(Qt::black, 1);
    qriLogotipo = qrbCabecalho->AddImage(QImage(), 4, 4, 72, 60);
    auto rotulo = [this](qreal Left, qreal Top, qreal Width, QFont F) {
        TQRLabel* l = qrbCabecalho->AddLabel(QString(), Left, Top, Width);
        l->Font = F;
        return l;
    };
    qrlEmpresa = rotulo(84, 4, largura - 300, FonteDemonstrativo(11, true));
    qrlEndereco = rotulo(84, 24, largura - 300, FonteDemonstrativo(8));
    qrlFone = rotulo(84, 40, largura - 300, FonteDemonstrativo(8));
    TQRSysData* agora = qrbCabecalho->AddSysData(qrsDateTime, largura - 210, 6, 204, QStringLiteral("Data/Hora: "));
    agora->Font = FonteDemonstrativo(8);
    agora->Alignment = Qt::AlignRight;
    qrlDescricao = rotulo(84, 58, largura - 92, FonteDemonstrativo(9));
    qrlTitulo = rotulo(4, 78, largura - 8, FonteDemonstrativo(12, true));
    qrlTitulo->Alignment = Qt::AlignHCenter;
    qrlObsValores = rotulo(largura - 210, 98, 204, FonteDemonstrativo(7));
    qrlObsValores->Alignment = Qt::AlignRight;

    qrbTitulosColunas = AddBand(rbColumnHeader, 20, QStringLiteral("qrbTitulosColunas"));
    qrbTitulosColunas->AddShape(qrsHorLine, 0, 18, largura, 1);

    qrbDetalhe = AddBand(rbDetail, 17, QStringLiteral("qrbDetalhe"));
    qrbDetalhe->BeforePrint = [this](TQRBand& Banda, bool& Imprimir) {
        Banda.Color = CorDaLinha(LinhaAtual() + 1);
        qrbDetalheBeforePrint(Imprimir);
    };

    qrbRodape = AddBand(rbPageFooter, 36, QStringLiteral("qrbRodape"));
    qrbRodape->AddShape(qrsHorLine, 0, 1, largura, 1);
    qrsPagina = qrbRodape->AddSysData(qrsPageNumberOfCount, 0, 6, largura, QStringLiteral("Página %1 de %2"));
    qrsPagina->Font = FonteDemonstrativo(8);
    qrsPagina->Alignment = Qt::AlignHCenter;
    qrlVersao = qrbRodape->AddLabel(QString(), 0, 6, 260);
    qrlVersao->Font = FonteDemonstrativo(7);
    qrlCopyright = qrbRodape->AddLabel(QString(), 0, 20, 360);
    qrlCopyright->Font = FonteDemonstrativo(7);
}

void TqrCustomDemonstrativoFinanceiro::qrCabecalhoBeforePrint() {
    ReportTitle = Variaveis.TituloRelatorio;
    qrlTitulo->Caption = Variaveis.TituloRelatorio;
    qrlDescricao->Caption = Variaveis.DescricaoRelatorio;
    qrlObsValores->Caption = Variaveis.ObsValoresReais;
    qrlVersao->Caption = Variaveis.QuindoraVersao;
    qrlCopyright->Caption = Variaveis.BalvenforgeCopyright;
    qrlEmpresa->Caption = Empresa.RazaoSocial;
    qrlEndereco->Caption = Empresa.Endereco;
    qrlFone->Caption = Empresa.Fone.isEmpty() ? QString() : QStringLiteral("Fone: ") + Empresa.Fone;
    qriLogotipo->Picture = Empresa.Logotipo.isEmpty() ? QImage() : QImage::fromData(Empresa.Logotipo);
    qriLogotipo->Stretch = true;
    qriLogotipo->Enabled = !qriLogotipo->Picture.isNull();
    // Without a logo the company's texts take its place.
    const qreal esquerda = qriLogotipo->Enabled ? 84 : 6;
    for (TQRLabel* l : {qrlEmpresa, qrlEndereco, qrlFone, qrlDescricao}) l->Left = esquerda;
}

void TqrCustomDemonstrativoFinanceiro::DefinirQuantidadeLinhas(int Quantidade) {
    cdsLinhas.EmptyDataSet();
    for (int i = 0; i < Quantidade; ++i) {
        cdsLinhas.Append();
        cdsLinhas.FieldByName(CampoLinha).SetAsInteger(i);
        cdsLinhas.Post();
    }
    cdsLinhas.First();
}

int TqrCustomDemonstrativoFinanceiro::LinhaAtual() const {
    return cdsLinhas.IsEmpty() ? 0 : cdsLinhas.FieldByName(CampoLinha).AsInteger();
}

TQRExpr* TqrCustomDemonstrativoFinanceiro::AdicionarColuna(const QString& Titulo, qreal Left, qreal Width,
                                                            Qt::Alignment Alinhamento, std::function<QVariant()> Valor) {
    if (!Titulo.isEmpty()) {
        TQRLabel* t = qrbTitulosColunas->AddLabel(Titulo, Left, 2, Width);
        t->Font = FonteDemonstrativo(8, true);
        t->Alignment = Alinhamento;
    }
    TQRExpr* e = qrbDetalhe->AddExpr(TQRExpression(std::move(Valor)), Left, 1, Width);
    e->Font = FonteDemonstrativo(8);
    e->Alignment = Alinhamento;
    return e;
}

void TqrCustomDemonstrativoFinanceiro::Exibir() {
    ConfigurarImpressoraRelatorio(*this, QString());
    Page.TopMargin = Page.BottomMargin = 10;
    PreviewModal();
}
