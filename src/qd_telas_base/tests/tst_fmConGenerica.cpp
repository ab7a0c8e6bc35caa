/*
 * Drives a small query screen over the cores table through its own handlers and then checks the
 * grid, the dataset and the stored font settings. The fixture inserts a third colour, creates the
 * screen, sets an order and runs the query, so a test starts from an open result of three rows
 * under two columns. Modal dialogs are answered by a function queued on Modal before the call that
 * opens them, while message boxes and opened files go to scripted objects made inside the tests
 * that need them. Stored settings are read back from the local configuration, not from the screen.
 */
#include "BancoTelas.h"

#include <DBGrids.h>
#include <QdTelas.h>
#include <fmConGenerica.h>
#include <fmDlgMarcarCampos.h>
#include <ztDBCtrls.h>

#include <QApplication>
#include <QCoreApplication>
#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QSize>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace tst_fmConGenerica_impl {

// A query screen over the colours; the font chooser answers with Escolhida.
class TfrmConCores : public TfrmConGenerica {
public:
    TfrmConCores() {
        // The aliases must match the field names of the columns added below, as the grid finds its
        // values by CODIGO and DESCRICAO. OrdemAtual, in contrast, is given the table's own column
        // name.
        qry_Pesquisa.Campos = QStringLiteral("acodigo as codigo, adescricao as descricao");
        qry_Pesquisa.Tabelas = QStringLiteral("cores");
        dbgResultados->Columns().Add(QStringLiteral("CODIGO"), QStringLiteral("Código"));
        dbgResultados->Columns().Add(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"));
    }
    // While empty, EscolherFonte returns false and leaves Fonte untouched, like a chooser closed
    // with Cancel.
    std::optional<QFont> Escolhida;

protected:
    bool EscolherFonte(QFont& Fonte) override {
        if (!Escolhida) return false;
        Fonte = *Escolhida;
        return true;
    }
};

class ConGenerica : public TBancoTelas {
protected:
    ConGenerica() {
        // Inserted before the query runs, so the open result holds it. The row has the highest
        // code but the first description, which lets a test tell description order from code
        // order.
        Executar(QStringLiteral("insert into cores values (3, 'AMARELO')"));
        Form.reset(TForm::Create<TfrmConCores>());
        Form->OrdemAtual = QStringLiteral("adescricao");
        Form->ExecutarConsulta();
    }
    // One flag for each column in collection order, hidden ones included. The grid model's
    // columnCount, checked beside it, counts the shown columns alone.
    QList<bool> Visiveis() {
        QList<bool> r;
        TColumns& c = Form->dbgResultados->Columns();
        for (int i = 0; i < c.Count(); ++i) r << c[i].Visible();
        return r;
    }
    int Selecionadas() { return Form->dbgResultados->SelectedRows().Count(); }
    // An entry that was never written reads as "-", so a test can tell "nothing stored" from a
    // stored value.
    QString Gravado(const char* Entrada) {
        return GetLocalConfig().LerString(QStringLiteral("GridFontStyle.") + QLatin1String(Entrada), QStringLiteral("-"));
    }

    QdTeste::TModalRoteirizado Modal;
    // Declared after Modal and therefore destroyed before it, so the dialog script outlives the
    // screen.
    std::unique_ptr<TfrmConCores> Form;
};

}  // namespace tst_fmConGenerica_impl

using namespace tst_fmConGenerica_impl;

// The screen takes the size it is given, and never less than its controls need.
TEST_F(ConGenerica, TakesTheSizeGivenAndNeverLessThanItsControlsNeed) {
    Form->show();
    QCoreApplication::processEvents();
    Form->resize(1200, 700);
    EXPECT_EQ(Form->size(), QSize(1200, 700));
    Form->resize(300, 200);
    const QSize pede = Form->minimumSizeHint();
    EXPECT_GE(Form->width(), pede.width());
    EXPECT_GE(Form->height(), pede.height());
    // Proves that 300 was really too narrow; otherwise the width check above could pass without
    // the minimum having any effect.
    EXPECT_GT(pede.width(), 300);
}

TEST_F(ConGenerica, ReopensTheResultInTheGivenOrder) {
    ASSERT_EQ(Form->cdsDados.RecordCount(), 3);
    EXPECT_EQ(Form->cdsDados.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("AMARELO"));
    Form->OrdemAtual = QStringLiteral("adescricao desc");
    Form->ExecutarConsulta();
    EXPECT_EQ(Form->cdsDados.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("VERDE"));
    // Running the query again must leave the dataset's controls enabled, or the grid would stop
    // following it.
    EXPECT_FALSE(Form->cdsDados.ControlsDisabled());
}

TEST_F(ConGenerica, TheColumnPickerHidesAndShowsGridColumns) {
    // Queued first because EscolherCampos blocks in the dialog: the function runs while it is
    // open, and its return value becomes the modal result.
    Modal.Esperar([](TForm& F) {
        auto* lista = F.findChild<QTreeWidget*>(QStringLiteral("ListView1"));
        EXPECT_EQ(lista->topLevelItemCount(), 2);
        EXPECT_EQ(lista->topLevelItem(1)->text(0), QStringLiteral("Descrição"));
        EXPECT_EQ(lista->topLevelItem(0)->checkState(0), Qt::Checked);
        lista->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        return int(mrOk);
    });
    Form->EscolherCampos();
    EXPECT_EQ(Visiveis(), (QList<bool>{false, true}));
    EXPECT_EQ(Form->dbgResultados->model()->columnCount(), 1);

    // Starts from the first column hidden and unticks the second too. Had Cancel been applied, the
    // flags would read false, false instead of false, true.
    Modal.Esperar([](TForm& F) {
        auto* lista = F.findChild<QTreeWidget*>(QStringLiteral("ListView1"));
        EXPECT_EQ(lista->topLevelItem(0)->checkState(0), Qt::Unchecked) << "shows what the grid shows";
        lista->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        return int(mrCancel);
    });
    Form->EscolherCampos();
    EXPECT_EQ(Visiveis(), (QList<bool>{false, true})) << "Cancel changes nothing";

    Modal.Esperar([](TForm& F) {
        QTest::mouseClick(F.findChild<QCheckBox*>(QStringLiteral("chkMarcarTodos")), Qt::LeftButton);
        return int(mrOk);
    });
    Form->EscolherCampos();
    EXPECT_EQ(Visiveis(), (QList<bool>{true, true}));
    EXPECT_EQ(Form->dbgResultados->model()->columnCount(), 2);
}

TEST_F(ConGenerica, SelectAllAndInvertingTwiceRestoresTheSelection) {
    // Exactly one of the three rows is selected to begin with, so inverting gives 2, inverting
    // again gives 1, and selecting all gives 3.
    Form->cdsDados.First();
    Form->dbgResultados->SelectedRows().SetCurrentRowSelected(true);
    Form->mnuInverterSelecaoClick();
    EXPECT_EQ(Selecionadas(), 2);
    Form->mnuInverterSelecaoClick();
    EXPECT_EQ(Selecionadas(), 1);
    Form->mnuSelecionarTodosClick();
    EXPECT_EQ(Selecionadas(), 3);
    EXPECT_FALSE(Form->cdsDados.ControlsDisabled());
}

TEST_F(ConGenerica, TheChosenFontIsStoredAndAMixOfStylesKeepsTheStoredStyle) {
    QFont negrito(QStringLiteral("Verdana"), 10);
    negrito.setBold(true);
    Form->Escolhida = negrito;
    Form->AlterarFonte1Click();
    EXPECT_EQ(Gravado("TamFonte"), QStringLiteral("10"));
    EXPECT_EQ(Gravado("NomeFonte"), QStringLiteral("Verdana"));
    EXPECT_EQ(Gravado("EstiloFonte"), QStringLiteral("0"));
    EXPECT_EQ(Form->dbgResultados->font().family(), QStringLiteral("Verdana"));

    // Relies on the style stored by the first choice. Size 20 is cut to 14 and the family is
    // taken, but the style entry keeps the "0" that bold left there.
    QFont misto(QStringLiteral("Arial"), 20);
    misto.setBold(true);
    misto.setItalic(true);
    Form->Escolhida = misto;
    Form->AlterarFonte1Click();
    EXPECT_EQ(Gravado("TamFonte"), QStringLiteral("14")) << "the chooser offers 6 to 14";
    EXPECT_EQ(Gravado("NomeFonte"), QStringLiteral("Arial"));
    EXPECT_EQ(Gravado("EstiloFonte"), QStringLiteral("0")) << "bold italic has no code";
}

TEST_F(ConGenerica, RestoringTheDefaultsAsksFirst) {
    QdTeste::TCaixasRoteirizadas caixas;
    // Changes the style in memory without storing it, so the "-" read after answering No shows
    // that the refusal wrote nothing.
    GridFontStyle().Nome = QStringLiteral("Arial");
    caixas.Responder(IDNO);
    Form->Restaurar1Click();
    EXPECT_EQ(caixas.Ultima().Texto, QStringLiteral("Restaurar Padrões"));
    EXPECT_EQ(caixas.Ultima().Titulo, QStringLiteral("Estilo"));
    EXPECT_EQ(Gravado("NomeFonte"), QStringLiteral("-"));

    caixas.Responder(IDYES);
    Form->Restaurar1Click();
    EXPECT_EQ(Gravado("NomeFonte"), QStringLiteral("Tahoma"));
    EXPECT_EQ(Gravado("TamFonte"), QStringLiteral("8"));
    EXPECT_EQ(Gravado("CorFonte"), QStringLiteral("0"));
    EXPECT_EQ(Gravado("EstiloFonte"), QStringLiteral("4"));
}

TEST_F(ConGenerica, AGridShowingTheDatasetsFieldsGetsColumnsToPickFrom) {
    // With no columns of its own the grid shows the dataset's two fields. The picker must still
    // list both, and unticking one must leave real columns behind, one of them hidden.
    Form->dbgResultados->Columns().Clear();
    Modal.Esperar([](TForm& F) {
        auto* lista = F.findChild<QTreeWidget*>(QStringLiteral("ListView1"));
        EXPECT_EQ(lista->topLevelItemCount(), 2);
        lista->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        return int(mrOk);
    });
    Form->EscolherCampos();
    EXPECT_EQ(Visiveis(), (QList<bool>{true, false}));
    EXPECT_EQ(Form->dbgResultados->model()->columnCount(), 1);
}

// "Ação > Exportar..." offers every format of the exporter and "Apenas Ver",
// which opens the result without asking a name.
TEST_F(ConGenerica, ExportOffersEveryFormatAndViewOnlyOpensTheResult) {
    QdTeste::TShellRoteirizado shell;
    // Pictures are composed only when this variable names a folder; the checks on the export are
    // the same either way.
    const QByteArray fotos = qgetenv("QD_FOTOS");
    Form->resize(760, 420);
    ASSERT_TRUE(QdTeste::Ativar(Form.get()));
    QImage foto;
    if (!fotos.isEmpty()) {
        // The menu as the clip button opens it, with "Ação" unfolded.
        foto = Form->grab().toImage();
        auto* acao = Form->popGridClip->findChild<QMenu*>(QStringLiteral("mnuAcao"));
        // One point serves twice: mapped to the screen it places the popup, and in form
        // coordinates it places the popup's picture inside foto.
        const QPoint canto = Form->dbgResultados->mapTo(Form.get(), QPoint(8, 24));
        Form->popGridClip->popup(Form->mapToGlobal(canto));
        Form->popGridClip->setActiveAction(acao->menuAction());
        acao->popup(Form->mapToGlobal(canto + QPoint(Form->popGridClip->width() - 4, 50)));
        QApplication::processEvents();
        // Lives only inside this block, since an image accepts one active painter at a time and
        // the dialog function below opens another on foto.
        QPainter p(&foto);
        p.drawImage(canto, Form->popGridClip->grab().toImage());
        p.drawImage(canto + QPoint(Form->popGridClip->width() - 4, 50), acao->grab().toImage());
        acao->hide();
        Form->popGridClip->hide();
    }
    int formatos = 0;
    Modal.Esperar([&](TForm& F) {
        auto* lista = F.findChild<QListWidget*>(QStringLiteral("lstFormatos"));
        formatos = lista->count();
        // If no format has this text, value(0) yields a null item and nothing is selected, instead
        // of reading past an empty list.
        lista->setCurrentItem(lista->findItems(QStringLiteral("Arquivos SYLK"), Qt::MatchExactly).value(0));
        F.findChild<QRadioButton*>(QStringLiteral("rbApenasVer"))->setChecked(true);
        if (!fotos.isEmpty()) {
            QPainter p(&foto);
            const QImage dialogo = F.grab().toImage();
            p.drawImage(foto.width() - dialogo.width() - 10, 10, dialogo);
            p.end();
            foto.save(QString::fromLocal8Bit(fotos) + QStringLiteral("/frmConGenerica-exportar.png"));
        }
        return int(mrOk);
    });
    Form->mnuExportar->trigger();
    EXPECT_EQ(formatos, 10);
    // Stops the test here when nothing was opened, because the lines below index the first entry.
    ASSERT_EQ(shell.Abertos.size(), 1);
    const QByteArray sylk = QdTeste::LerArquivo(shell.Abertos[0]);
    // A SYLK file begins with an ID record and writes a text cell's value as K followed by the
    // quoted text.
    EXPECT_TRUE(sylk.startsWith("ID;")) << sylk.toStdString();
    EXPECT_TRUE(sylk.contains("K\"AMARELO\"")) << sylk.toStdString();
    QFile::remove(shell.Abertos[0]);
}
