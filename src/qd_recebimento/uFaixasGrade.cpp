#include "uFaixasGrade.h"

#include <DBGrids.h>
#include <Guard.h>

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>

QWidget* CriarFaixasGrade(QWidget* Pai, TDBGrid& Grade, const std::vector<TFaixaGrade>& Faixas) {
    auto* faixas = new QWidget(Pai);
    faixas->setObjectName(QStringLiteral("pnlFaixas"));
    std::vector<QLabel*> rotulos;
    for (const TFaixaGrade& f : Faixas) {
        auto* r = new QLabel(f.Titulo, faixas);
        r->setAlignment(Qt::AlignCenter);
        r->setFrameShape(QFrame::StyledPanel);
        rotulos.push_back(r);
    }
    faixas->setFixedHeight(rotulos.empty() ? 0 : rotulos.front()->sizeHint().height() + 2);
    QHeaderView* cab = Grade.horizontalHeader();
    const auto ajustar = [&Grade, cab, faixas, rotulos, Faixas] {
        // Positions relative to the strip, which starts where the grid does.
        const int recuo =
            Grade.frameWidth() + (Grade.verticalHeader()->isVisible() ? Grade.verticalHeader()->width() : 0);
        for (size_t i = 0; i < rotulos.size(); ++i) {
            const TFaixaGrade& f = Faixas[i];
            int inicio = -1, largura = 0;
            for (int c = f.Primeira; c < f.Primeira + f.Quantas && c < cab->count(); ++c) {
                if (cab->isSectionHidden(c)) continue;
                if (inicio < 0) inicio = cab->sectionViewportPosition(c);
                largura += cab->sectionSize(c);
            }
            rotulos[i]->setVisible(inicio >= 0);
            if (inicio >= 0) rotulos[i]->setGeometry(recuo + inicio, 0, largura, faixas->height());
        }
    };
    Ligar(cab, &QHeaderView::sectionResized, faixas, ajustar);
    Ligar(cab, &QHeaderView::geometriesChanged, faixas, ajustar);
    Ligar(Grade.horizontalScrollBar(), &QScrollBar::valueChanged, faixas, ajustar);
    return faixas;
}
