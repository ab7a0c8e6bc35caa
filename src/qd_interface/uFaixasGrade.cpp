#include "uFaixasGrade.h"

#include <DBGrids.h>
#include <Guard.h>

#include <QBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace uFaixasGrade_impl {

// A cell as wide as its columns whose text stays in the part in view, so a
// band scrolled halfway out still reads.
class TRotuloFaixa : public QLabel {
public:
    using QLabel::QLabel;
    QRect Visivel;  // in the label's own coordinates

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Nothing over the grid's vertical scroll bar; a cut band stays open.
        if (!Visivel.isEmpty()) p.setClipRect(Visivel);
        drawFrame(&p);
        QRect area = Visivel.isEmpty() ? contentsRect() : contentsRect().intersected(Visivel);
        if (alignment() & Qt::AlignRight) area.setRight(area.right() - indent());
        style()->drawItemText(&p, area, int(alignment()), palette(), isEnabled(), text(), foregroundRole());
    }
};

}  // namespace uFaixasGrade_impl

using namespace uFaixasGrade_impl;

TFaixasGrade::TFaixasGrade(QWidget* Pai, TDBGrid& Grade, std::vector<TFaixaGrade> Faixas, Qt::Alignment Alinhamento)
    : QWidget(Pai), FGrade(Grade), FFaixas(std::move(Faixas)), FRotulos(FFaixas.size()), FAlinhamento(Alinhamento) {
    // As tall as a framed line of text, also while the footer is still empty.
    QLabel amostra(QStringLiteral("0"));
    amostra.setFrameShape(QFrame::StyledPanel);
    setFixedHeight(FFaixas.empty() ? 0 : amostra.sizeHint().height() + 2);
    QHeaderView* cab = Grade.horizontalHeader();
    // The grid sets every column's width after each open of its dataset: the
    // bands follow once it is done, not once per column.
    const auto ajustar = [this] {
        if (!FGrade.LayingOut()) Ajustar();
    };
    Ligar(&Grade, &TDBGrid::LayoutApplied, this, [this] { Ajustar(); });
    Ligar(cab, &QHeaderView::sectionResized, this, ajustar);
    Ligar(cab, &QHeaderView::sectionCountChanged, this, ajustar);
    Ligar(cab, &QHeaderView::geometriesChanged, this, ajustar);
    // Hiding, showing or moving a column rebuilds the grid's columns.
    Ligar(Grade.model(), &QAbstractItemModel::modelReset, this, ajustar);
    Ligar(Grade.horizontalScrollBar(), &QScrollBar::valueChanged, this, ajustar);
    Ajustar();
}

int TFaixasGrade::IndexOf(const QString& Campo) const {
    const TColumns& colunas = FGrade.Columns();
    const int posicao = colunas.IndexOf(Campo);
    for (int i = 0; i < Count(); ++i) {
        const TFaixaGrade& f = FFaixas[size_t(i)];
        if (f.Campos.isEmpty() ? posicao >= f.Primeira && posicao < f.Primeira + f.Quantas
                               : f.Campos.contains(Campo, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

QString TFaixasGrade::Texto(int Faixa) const { return FFaixas.at(size_t(Faixa)).Titulo; }

void TFaixasGrade::SetTexto(int Faixa, const QString& Texto) {
    FFaixas.at(size_t(Faixa)).Titulo = Texto;
    for (QLabel* r : FRotulos[size_t(Faixa)]) r->setText(Texto);
}

std::vector<std::pair<int, QLabel*>> TFaixasGrade::Rotulos() const {
    std::vector<std::pair<int, QLabel*>> r;
    for (size_t i = 0; i < FRotulos.size(); ++i)
        for (QLabel* l : FRotulos[i])
            if (!l->isHidden()) r.emplace_back(int(i), l);
    std::sort(r.begin(), r.end(), [](const auto& A, const auto& B) { return A.second->x() < B.second->x(); });
    return r;
}

bool TFaixasGrade::Cobre(const TFaixaGrade& Faixa, const TColumn& Coluna, int Posicao) const {
    if (!Faixa.Campos.isEmpty()) return Faixa.Campos.contains(Coluna.FieldName(), Qt::CaseInsensitive);
    return Posicao >= Faixa.Primeira && Posicao < Faixa.Primeira + Faixa.Quantas;
}

QLabel* TFaixasGrade::Rotulo(int Faixa, size_t Trecho) {
    std::vector<QLabel*>& rotulos = FRotulos[size_t(Faixa)];
    while (rotulos.size() <= Trecho) {
        auto* r = new TRotuloFaixa(FFaixas[size_t(Faixa)].Titulo, this);
        r->setAlignment(FAlinhamento | Qt::AlignVCenter);
        r->setFrameShape(QFrame::StyledPanel);
        if (FAlinhamento & Qt::AlignRight) r->setIndent(4);
        rotulos.push_back(r);
    }
    return rotulos[Trecho];
}

void TFaixasGrade::Ajustar() {
    QHeaderView* cab = FGrade.horizontalHeader();
    // Positions relative to the strip, which starts where the grid does.
    const int recuo =
        FGrade.frameWidth() + (FGrade.verticalHeader()->isVisible() ? FGrade.verticalHeader()->width() : 0);
    // The grid shows only its visible columns: a band's positions count them all.
    const TColumns& colunas = FGrade.Columns();
    QHash<const TColumn*, int> posicoes;
    for (int i = 0; i < colunas.Count(); ++i) posicoes.insert(&colunas[i], i);
    std::vector<size_t> trechos(FFaixas.size(), 0);
    int atual = -1, inicio = 0, largura = 0;
    const int visivel = cab->width();
    const auto fechar = [&] {
        if (atual < 0) return;
        auto* r = static_cast<TRotuloFaixa*>(Rotulo(atual, trechos[size_t(atual)]++));
        r->setGeometry(recuo + inicio, 0, largura, height());
        r->Visivel = QRect(-inicio, 0, visivel, height());
        r->setVisible(true);
        r->update();
    };
    for (int v = 0; v < cab->count(); ++v) {
        const int secao = cab->logicalIndex(v);
        if (cab->isSectionHidden(secao)) continue;
        int faixa = -1;
        if (const TColumn* c = FGrade.ColumnOf(secao)) {
            const int posicao = colunas.Count() > 0 ? posicoes.value(c, -1) : secao;
            for (int i = 0; i < Count() && faixa < 0; ++i)
                if (Cobre(FFaixas[size_t(i)], *c, posicao)) faixa = i;
        }
        if (faixa != atual) {
            fechar();
            atual = faixa;
            inicio = cab->sectionViewportPosition(secao);
            largura = 0;
        }
        largura += cab->sectionSize(secao);
    }
    fechar();
    for (size_t i = 0; i < FRotulos.size(); ++i)
        for (size_t t = trechos[i]; t < FRotulos[i].size(); ++t) FRotulos[i][t]->setVisible(false);
}

void TFaixasGrade::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    Ajustar();
}

void TFaixasGrade::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    Ajustar();
}

TFaixasGrade* CriarFaixasGrade(QWidget* Pai, TDBGrid& Grade, const std::vector<TFaixaGrade>& Faixas) {
    auto* faixas = new TFaixasGrade(Pai, Grade, Faixas);
    faixas->setObjectName(QStringLiteral("pnlFaixas"));
    return faixas;
}

TFaixasGrade* CriarRodapeGrade(QWidget* Pai, TDBGrid& Grade, const QStringList& Campos) {
    std::vector<TFaixaGrade> celulas;
    for (const QString& c : Campos) celulas.emplace_back(QString(), QStringList{c});
    auto* rodape = new TFaixasGrade(Pai, Grade, std::move(celulas), Qt::AlignRight);
    rodape->setObjectName(QStringLiteral("pnlRodape"));
    return rodape;
}

namespace uFaixasGrade_pilha {
// Titles, grid and footer touch, so the strips read as the grid's own.
QVBoxLayout* Pilha(TDBGrid& Grade, QWidget* Faixas, QWidget* Rodape, QWidget* Dona = nullptr) {
    auto* pilha = new QVBoxLayout(Dona);
    pilha->setContentsMargins(0, 0, 0, 0);
    pilha->setSpacing(0);
    if (Faixas) pilha->addWidget(Faixas);
    pilha->addWidget(&Grade, 1);
    if (Rodape) pilha->addWidget(Rodape);
    return pilha;
}
}  // namespace uFaixasGrade_pilha

void EmpilharGrade(QWidget& Pagina, TDBGrid& Grade, QWidget* Faixas, QWidget* Rodape) {
    auto* resultados = qobject_cast<QBoxLayout*>(Pagina.layout());
    const int posicao = resultados->indexOf(&Grade);
    resultados->removeWidget(&Grade);
    resultados->insertLayout(posicao, uFaixasGrade_pilha::Pilha(Grade, Faixas, Rodape), 1);
}

QWidget* PilhaDaGrade(TDBGrid& Grade, QWidget* Faixas, QWidget* Rodape) {
    auto* caixa = new QWidget;
    caixa->setObjectName(Grade.objectName() + QStringLiteral("Pilha"));
    uFaixasGrade_pilha::Pilha(Grade, Faixas, Rodape, caixa);
    return caixa;
}

