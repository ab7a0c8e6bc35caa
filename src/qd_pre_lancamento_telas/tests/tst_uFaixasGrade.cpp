// The strips over and under a grid, on a bare grid of six columns: which
// columns each label stands over, read off the laid-out window.
#include "CoberturaFaixas.h"

#include <DBGrids.h>

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include <functional>

#include <gtest/gtest.h>


// A band by position counts the hidden columns of the grid's list, so hiding
// one leaves the others under their band; a band by field follows a column
// moved away with a label of its own; the footer's cells keep to their fields.
TEST(TFaixasGradeTest, LabelsFollowHiddenAndMovedColumns) {
    const struct {
        const char* Caso;
        std::function<void(TColumns&)> Mudar;
        const char* Faixas;
        const char* Rodape;
    } casos[] = {
        {"as built", [](TColumns&) {}, "Três: A,B,C | Resto: E,F", "1: B | 2: E"},
        {"B hidden", [](TColumns& C) { C[1].SetVisible(false); }, "Três: A,C | Resto: E,F", "2: E"},
        {"F moved before D",
         [](TColumns& C) {
             C.Delete(5);
             C.Insert(3, QStringLiteral("F"));
         },
         "Três: A,B,C | Resto: F | Resto: E", "1: B | 2: E"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        QWidget janela;
        auto* grade = new TDBGrid(&janela);
        for (const char* f : {"A", "B", "C", "D", "E", "F"}) grade->Columns().Add(QLatin1String(f)).SetWidth(60);
        TFaixasGrade* faixas =
            CriarFaixasGrade(&janela, *grade, {{QStringLiteral("Três"), 0, 3}, {QStringLiteral("Resto"), {"E", "F"}}});
        TFaixasGrade* rodape = CriarRodapeGrade(&janela, *grade, {QStringLiteral("B"), QStringLiteral("E")});
        auto* vertical = new QVBoxLayout(&janela);
        vertical->setSpacing(0);
        vertical->addWidget(faixas);
        vertical->addWidget(grade);
        vertical->addWidget(rodape);
        janela.resize(500, 200);
        janela.show();
        rodape->SetTexto(rodape->IndexOf(QStringLiteral("B")), QStringLiteral("1"));
        rodape->SetTexto(rodape->IndexOf(QStringLiteral("E")), QStringLiteral("2"));
        c.Mudar(grade->Columns());
        EXPECT_EQ(Cobertura(janela, *grade, *faixas), QString::fromUtf8(c.Faixas));
        EXPECT_EQ(Cobertura(janela, *grade, *rodape), QString::fromUtf8(c.Rodape));
    }
}

// Counts the moves and resizes of the labels a band strip holds.
class TMudancasDosRotulos : public QObject {
public:
    explicit TMudancasDosRotulos(QWidget& Faixas) {
        for (QLabel* l : Faixas.findChildren<QLabel*>()) l->installEventFilter(this);
    }
    int Mudancas = 0;

    bool eventFilter(QObject*, QEvent* E) override {
        if (E->type() == QEvent::Move || E->type() == QEvent::Resize) ++Mudancas;
        return false;
    }
};

// The grid sets every column's width again after each open of its dataset:
// the bands are laid out once it is done, where they followed every column
// on its own (each label moved once per column before it).
TEST(TFaixasGradeTest, BandsFollowTheGridsLayoutOnceNotPerColumn) {
    QWidget janela;
    auto* grade = new TDBGrid(&janela);
    for (const char* f : {"A", "B", "C", "D", "E", "F"}) grade->Columns().Add(QLatin1String(f)).SetWidth(60);
    TFaixasGrade* faixas =
        CriarFaixasGrade(&janela, *grade, {{QStringLiteral("Três"), 0, 3}, {QStringLiteral("Resto"), {"E", "F"}}});
    auto* vertical = new QVBoxLayout(&janela);
    vertical->addWidget(faixas);
    vertical->addWidget(grade);
    janela.resize(700, 200);
    janela.show();
    const TMudancasDosRotulos mudancas(*faixas);
    {
        const TColumnsUpdate umaVez(grade->Columns());
        for (int i = 0; i < grade->Columns().Count(); ++i) grade->Columns()[i].SetWidth(80);
    }
    EXPECT_EQ(Cobertura(janela, *grade, *faixas), QStringLiteral("Três: A,B,C | Resto: E,F"));
    EXPECT_LE(mudancas.Mudancas, 4) << "at most a move and a resize for each of the two labels";
    grade->horizontalHeader()->resizeSection(0, 120);  // the user's drag follows at once
    EXPECT_EQ(Cobertura(janela, *grade, *faixas), QStringLiteral("Três: A,B,C | Resto: E,F"));
    const QLabel* tres = nullptr;
    for (QLabel* l : faixas->findChildren<QLabel*>())
        if (l->isVisible() && l->text() == QStringLiteral("Três")) tres = l;
    ASSERT_NE(tres, nullptr);
    EXPECT_EQ(tres->width(), 120 + 80 + 80);
}
