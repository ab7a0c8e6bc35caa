// The fixture of the tests of the pages "Geral", "Preferências",
// "Customização" and "Reforma Tributária": the settings dialog on the test
// database, company settings written straight into TABPARAM, and the
// controls read and set as text so one table row covers a setting from the
// stored value to the control and back.
#pragma once

#include "BancoDlgConfiguracoes.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <QdTelas.h>
#include <StdCtrls.h>
#include <fmDlgConfiguracoes.h>
#include <ztCheckBox.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest/QTest>

#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

class TPaginasDialogoTest : public TBancoDlgConfiguracoes {
protected:
    // Values the other pages' checks accept, so a save gets to these pages.
    TPaginasDialogoTest() {
        GravarColuna(QStringLiteral("dias_validade_cotacao"), 10);
        GetLocalConfig().SetPastaBackup(QStringLiteral("/backup"));
    }
    // Column = Valor on the company row, then Config reads it again.
    void GravarColuna(const QString& Coluna, const QVariant& Valor) {
        Executar(QStringLiteral("update tabparam set %1 = :v").arg(Coluna), {{QStringLiteral("v"), Valor}});
        Config->RecarregarParametros();
    }
    QString LerColuna(const QString& Coluna) {
        return Consultar(QStringLiteral("select %1 from tabparam where acodempresa = '1'").arg(Coluna))[0][0]
            .toString();
    }
    TfrmDlgConfiguracoes& Abrir() {
        FDialogo.reset(TForm::Create<TfrmDlgConfiguracoes>());
        return *FDialogo;
    }
    template <class T = QWidget>
    T* Controle(const char* Nome) {
        auto* w = FDialogo->findChild<T*>(QString::fromLatin1(Nome));
        EXPECT_NE(w, nullptr) << Nome;
        return w;
    }
    // "T"/"F" for a check box, the item index for a list, the text otherwise.
    static QString Valor(QWidget* W) {
        if (auto* c = qobject_cast<QCheckBox*>(W)) return c->isChecked() ? QStringLiteral("T") : QStringLiteral("F");
        if (auto* l = qobject_cast<QComboBox*>(W)) return QString::number(l->currentIndex());
        if (auto* e = qobject_cast<QLineEdit*>(W)) return e->text();
        return QStringLiteral("<?>");
    }
    static void Definir(QWidget* W, const QString& V) {
        if (auto* c = qobject_cast<QCheckBox*>(W))
            c->setChecked(V == u"T");
        else if (auto* l = qobject_cast<QComboBox*>(W))
            l->setCurrentIndex(V.toInt());
        else if (auto* e = qobject_cast<QLineEdit*>(W))
            e->setText(V);
    }

    // A company setting from the row to its control and back.
    struct TCasoColuna {
        const char* Coluna;
        const char* Controle;
        const char* Guardado;   // put into the column before the dialog opens
        const char* Mostrado;   // what the control shows then
        const char* Escolhido;  // what the user puts in
        const char* Gravado;    // what the column holds after OK
    };
    template <size_t N>
    void VerificarIdaEVolta(const TCasoColuna (&Casos)[N]) {
        for (const auto& c : Casos) GravarColuna(QString::fromLatin1(c.Coluna), QString::fromUtf8(c.Guardado));
        Abrir();
        for (const auto& c : Casos) {
            SCOPED_TRACE(c.Controle);
            QWidget* w = Controle(c.Controle);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(Valor(w), QString::fromUtf8(c.Mostrado));
            Definir(w, QString::fromUtf8(c.Escolhido));
        }
        FDialogo->GravarConfiguracoes();
        for (const auto& c : Casos) {
            SCOPED_TRACE(c.Coluna);
            EXPECT_EQ(LerColuna(QString::fromLatin1(c.Coluna)), QString::fromUtf8(c.Gravado));
        }
    }

    // Each edit, left with each value, takes it or keeps the focus with the
    // 0 to 100 message. The dialog must be shown on the edits' page.
    void VerificarPercentuais(std::initializer_list<const char*> Nomes) {
        QdTeste::TCaixasRoteirizadas caixas;
        ASSERT_TRUE(QdTeste::Ativar(FDialogo.get()));
        struct {
            const char* Texto;
            bool Aceito;
        } const valores[] = {{"0", true}, {"100", true}, {"100,01", false}, {"250", false}};
        for (const char* nome : Nomes) {
            auto* edit = Controle<TztCustomEdit>(nome);
            ASSERT_NE(edit, nullptr);
            for (const auto& v : valores) {
                SCOPED_TRACE(std::string(nome) + " " + v.Texto);
                caixas.Limpar();
                edit->setFocus(Qt::TabFocusReason);
                ASSERT_TRUE(edit->hasFocus());
                edit->setText(QString::fromLatin1(v.Texto));
                QTest::keyClick(edit, Qt::Key_Tab);
                if (v.Aceito) {
                    EXPECT_TRUE(caixas.Caixas().isEmpty());
                    EXPECT_NE(QApplication::focusWidget(), edit);
                    continue;
                }
                ASSERT_EQ(caixas.Caixas().size(), 1);
                EXPECT_EQ(caixas.Ultima().Texto,
                          QStringLiteral("Valor inválido. Deve ser informado um valor entre 0 e 100."));
                EXPECT_EQ(QApplication::focusWidget(), edit);
                edit->setText(QStringLiteral("0"));
                QTest::keyClick(edit, Qt::Key_Tab);
            }
        }
    }

    // With QD_FOTOS naming a folder, a picture of the dialog on Pagina.
    void Fotografar(QWidget* Pagina, const QString& Nome) {
        const QByteArray pasta = qgetenv("QD_FOTOS");
        if (pasta.isEmpty()) return;
        FDialogo->show();  // shows the pages of the caller's set; then this one too
        FDialogo->pgcConfiguracoes->setTabVisible(FDialogo->pgcConfiguracoes->indexOf(Pagina), true);
        FDialogo->pgcConfiguracoes->setCurrentWidget(Pagina);
        QCoreApplication::processEvents();
        const QDir destino(QString::fromLocal8Bit(pasta));
        FDialogo->grab().save(destino.filePath(Nome + QStringLiteral(".png")));
        // Long pages once more, scrolled to their end.
        if (auto* rolagem = Pagina->findChild<QScrollArea*>(); rolagem && rolagem->verticalScrollBar()->maximum() > 0) {
            rolagem->verticalScrollBar()->setValue(rolagem->verticalScrollBar()->maximum());
            QCoreApplication::processEvents();
            FDialogo->grab().save(destino.filePath(Nome + QStringLiteral("_fim.png")));
        }
    }

    TFormPtr<TfrmDlgConfiguracoes> FDialogo;
};
