// What the tests of the two search dialog bases share: the screens' database
// run in a temporary current folder (the grid's layout file goes there), a
// click on a grid title, and the key rules both bases keep.
#pragma once

#include "BancoTelas.h"

#include <CustomEdit.h>
#include <ztButton.h>
#include <ztDBCtrls.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QTest>

#include <gtest/gtest.h>

class TBancoPesquisa : public TBancoTelas {
protected:
    TBancoPesquisa() : FPastaAnterior(QDir::currentPath()) { QDir::setCurrent(FPastaCorrente.Caminho()); }
    ~TBancoPesquisa() override { QDir::setCurrent(FPastaAnterior); }

    static void ClicarTitulo(TztDBGrid* Grade, int Coluna) {
        QHeaderView* cabecalho = Grade->horizontalHeader();
        const QPoint ponto(cabecalho->sectionViewportPosition(Coluna) + 5, cabecalho->height() / 2);
        QTest::mouseClick(cabecalho->viewport(), Qt::LeftButton, {}, ponto);
    }

    // F2 to F8 with no modifier pick the field at that position when the
    // list (of two fields) has one, and make Pesquisar the default button.
    static void ConferirTeclasDeCampo(QComboBox* Campo, TztButton* Pesquisar) {
        ASSERT_EQ(Campo->count(), 2);
        const struct {
            Qt::Key Tecla;
            Qt::KeyboardModifiers Modificadores;
            int Antes, Depois;
        } casos[] = {
            {Qt::Key_F2, Qt::NoModifier, 1, 0},
            {Qt::Key_F3, Qt::NoModifier, 0, 1},
            {Qt::Key_F4, Qt::NoModifier, 0, 0},  // nothing at position 2
            {Qt::Key_F8, Qt::NoModifier, 1, 1},
            {Qt::Key_F2, Qt::ShiftModifier, 1, 1},  // no field key
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(testing::Message() << "key " << c.Tecla << ", modifiers " << c.Modificadores.toInt());
            Campo->setCurrentIndex(c.Antes);
            Pesquisar->SetDefault(false);
            QTest::keyClick(QApplication::focusWidget(), c.Tecla, c.Modificadores);
            EXPECT_EQ(Campo->currentIndex(), c.Depois);
            EXPECT_EQ(Pesquisar->Default(), c.Antes != c.Depois);
        }
    }

    // A printable character typed in the grid starts a new search text (in
    // upper case, the caret at its end, Pesquisar the default); Delete and
    // Ctrl or Alt keys leave the text and the focus alone.
    static void ConferirDigitacaoNaGrade(TztEdit* Texto, QWidget* Grade, TztButton* Pesquisar) {
        const struct {
            const char* Nome;
            Qt::Key Tecla;
            Qt::KeyboardModifiers Modificadores;
            QString Enviado;  // the key's text, as X11 gives it
            QString Texto;    // empty: the key stays in the grid
        } casos[] = {
            {"a letter", Qt::Key_V, Qt::NoModifier, QStringLiteral("v"), QStringLiteral("V")},
            {"a digit", Qt::Key_7, Qt::NoModifier, QStringLiteral("7"), QStringLiteral("7")},
            {"Delete", Qt::Key_Delete, Qt::NoModifier, QString(QChar(127)), QString()},
            {"Alt and a letter", Qt::Key_X, Qt::AltModifier, QStringLiteral("x"), QString()},
            {"Ctrl and a letter", Qt::Key_X, Qt::ControlModifier, QStringLiteral("x"), QString()},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.Nome);
            Texto->SetText(QStringLiteral("AZ"));
            Grade->setFocus();
            Pesquisar->SetDefault(false);
            QTest::sendKeyEvent(QTest::Click, Grade, c.Tecla, c.Enviado, c.Modificadores);
            if (c.Texto.isEmpty()) {
                EXPECT_EQ(QApplication::focusWidget(), Grade);
                EXPECT_EQ(Texto->Text(), "AZ");
                continue;
            }
            EXPECT_EQ(QApplication::focusWidget(), Texto);
            EXPECT_EQ(Texto->Text(), c.Texto);
            EXPECT_EQ(Texto->cursorPosition(), 1);
            EXPECT_TRUE(Pesquisar->Default());
        }
    }

    QdTeste::TPastaTemporaria FPastaCorrente;
    QString FPastaAnterior;
};
