// The bands over and the footers under a bare grid of six columns: which
// columns each stands over, read off the laid-out window.
#include "CoberturaFaixas.h"

#include <DBGrids.h>

#include <QHeaderView>
#include <QVBoxLayout>

#include <functional>

#include <gtest/gtest.h>


// A band leaves a hidden column out and keeps the others; a column moved
// away takes its group with it into a band of its own; the footer cells keep
// to their fields.
TEST(FaixasERodapeDaGradeTest, LabelsFollowHiddenAndMovedColumns) {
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
             C.Insert(3, QStringLiteral("F")).SetFaixa(QStringLiteral("Resto"));
             C[3].SetWidth(60);
         },
         "Três: A,B,C | Resto: F | Resto: E", "1: B | 2: E"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        QWidget janela;
        auto* grade = new TDBGrid(&janela);
        for (const char* f : {"A", "B", "C", "D", "E", "F"}) grade->Columns().Add(QLatin1String(f)).SetWidth(60);
        for (int i : {0, 1, 2}) grade->Columns()[i].SetFaixa(QStringLiteral("Três"));
        for (int i : {4, 5}) grade->Columns()[i].SetFaixa(QStringLiteral("Resto"));
        grade->Columns()[1].SetRodapeTexto(QStringLiteral("1"));
        grade->Columns()[4].SetRodapeTexto(QStringLiteral("2"));
        auto* vertical = new QVBoxLayout(&janela);
        vertical->addWidget(grade);
        janela.resize(500, 200);
        janela.show();
        c.Mudar(grade->Columns());
        EXPECT_EQ(Cobertura(janela, *grade), QString::fromUtf8(c.Faixas));
        EXPECT_EQ(CoberturaRodape(janela, *grade), QString::fromUtf8(c.Rodape));
    }
}

// Every column's width set again at once, as after each open of the
// dataset, and then a user's drag: the bands follow both.
TEST(FaixasERodapeDaGradeTest, BandsFollowTheGridsLayoutOnceNotPerColumn) {
    QWidget janela;
    auto* grade = new TDBGrid(&janela);
    for (const char* f : {"A", "B", "C", "D", "E", "F"}) grade->Columns().Add(QLatin1String(f)).SetWidth(60);
    for (int i : {0, 1, 2}) grade->Columns()[i].SetFaixa(QStringLiteral("Três"));
    for (int i : {4, 5}) grade->Columns()[i].SetFaixa(QStringLiteral("Resto"));
    auto* vertical = new QVBoxLayout(&janela);
    vertical->addWidget(grade);
    janela.resize(700, 200);
    janela.show();
    {
        const TColumnsUpdate umaVez(grade->Columns());
        for (int i = 0; i < grade->Columns().Count(); ++i) grade->Columns()[i].SetWidth(80);
    }
    EXPECT_EQ(Cobertura(janela, *grade), QStringLiteral("Três: A,B,C | Resto: E,F"));
    grade->horizontalHeader()->resizeSection(0, 120);  // the user's drag follows at once
    EXPECT_EQ(Cobertura(janela, *grade), QStringLiteral("Três: A,B,C | Resto: E,F"));
    const auto trechos = grade->TrechosFaixas();
    ASSERT_FALSE(trechos.empty());
    EXPECT_EQ(trechos.front().Titulo, QStringLiteral("Três"));
    EXPECT_EQ(trechos.front().Retangulo.width(), 120 + 80 + 80);
}
