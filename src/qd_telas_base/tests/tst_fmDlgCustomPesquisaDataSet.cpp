/*
 * Tests a data-set search dialog against the colours table of the test database, through a small
 * descendant that builds the query from the typed text. The fixture adds two rows and owns the
 * dialog; a test asks Novo for it, works its controls, and checks rows, sort marker, status panels
 * or modal result. The rows are read through the client data set cdsDados, where title clicks
 * reorder them without a new query. The last search and the column layout outlive a dialog, so the
 * tests on them destroy it before creating the next.
 */
#include "PesquisaTelas.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <QdTelas.h>
#include <fmDlgCustomPesquisaDataSet.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tst_fmDlgCustomPesquisaDataSet_impl {

// The colours by description; the typed text goes in as a parameter.
class TfrmDlgPesquisaCores : public TfrmDlgCustomPesquisaDataSet {
public:
    TfrmDlgPesquisaCores() {
        setObjectName(QStringLiteral("frmDlgPesquisaCores"));
        dbgDados->Columns().Add(QStringLiteral("CODIGO"), QStringLiteral("Código"));
        dbgDados->Columns().Add(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"));
        // Counts the openings of the query, so a test can tell an ordering done in memory, where
        // the count stands still, from one that queries again.
        qryDados.AfterOpen = [this](TDataSet&) { ++Consultas; };
    }
    int Consultas = 0;
    using TfrmDlgCustomPesquisaDataSet::btnOk;

protected:
    // One dialog can search several times, so the conditions and parameters of the previous search
    // are cleared first; otherwise they would pile up. An empty text adds neither and lists the
    // whole table.
    void MontarSQL() override {
        qryDados.Campos = QStringLiteral("acodigo as codigo, adescricao as descricao");
        qryDados.Tabelas = QStringLiteral("cores");
        qryDados.Condicoes.Clear();
        cdsDados.Params().Clear();
        if (!edtWhat->Text().isEmpty()) {
            // The name after the colon must match the parameter created below. The text is bound
            // as typed, so a % in it still works as a wildcard.
            qryDados.Condicoes.Add(QStringLiteral("adescricao like :texto"));
            cdsDados.Params().CreateParam(ftString, QStringLiteral("texto")).SetAsString(edtWhat->Text());
        }
        OrdemAtual = QStringLiteral("acodigo");
    }
};

class DlgCustomPesquisaDataSet : public TBancoPesquisa {
protected:
    DlgCustomPesquisaDataSet() {
        Executar(QStringLiteral("insert into cores values (3, 'amarelo')"));
        Executar(QStringLiteral("insert into cores values (4, 'Branco')"));
    }
    ~DlgCustomPesquisaDataSet() override { Dlg.reset(); }
    // The new dialog is built before reset destroys the old one. A test that needs what the old
    // one writes on destruction must therefore call Dlg.reset() itself before calling this.
    TfrmDlgPesquisaCores* Novo() {
        Dlg.reset(TForm::Create<TfrmDlgPesquisaCores>());
        return Dlg.get();
    }
    // Walks the client data set in its current order and leaves the cursor at the end, not on the
    // row it started from.
    QStringList Descricoes() {
        QStringList r;
        TClientDataSet& cds = Dlg->cdsDados;
        for (cds.First(); !cds.Eof(); cds.Next()) r << cds.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        return r;
    }
    void ClicarTitulo(int Coluna) { TBancoPesquisa::ClicarTitulo(Dlg->dbgDados, Coluna); }

    std::unique_ptr<TfrmDlgPesquisaCores> Dlg;
};

}  // namespace tst_fmDlgCustomPesquisaDataSet_impl

using namespace tst_fmDlgCustomPesquisaDataSet_impl;

TEST_F(DlgCustomPesquisaDataSet, TitleClicksOrderInMemoryAscendingDescendingAscending) {
    auto* d = Novo();
    d->show();
    d->btnPesquisarClick();
    // Before any click the rows come by code: 1 AZUL, 2 VERDE, then 3 and 4 from the fixture.
    ASSERT_EQ(Descricoes(), (QStringList{"AZUL", "VERDE", "amarelo", "Branco"}));
    TColumn& descricao = d->dbgDados->Columns()[1];
    struct {
        QStringList Ordem;
        TSortMarker Marca;
    } cliques[] = {
        {{"amarelo", "AZUL", "Branco", "VERDE"}, smUp},
        {{"VERDE", "Branco", "AZUL", "amarelo"}, smDown},
        {{"amarelo", "AZUL", "Branco", "VERDE"}, smUp},
    };
    for (const auto& c : cliques) {
        SCOPED_TRACE(c.Ordem.join(u',').toStdString());
        ClicarTitulo(1);
        EXPECT_EQ(Descricoes(), c.Ordem);
        EXPECT_EQ(d->dbgDados->SortMarker(descricao), c.Marca);
        EXPECT_EQ(d->TextoStatus(2), QStringLiteral("Ordernado por: Descrição"));
    }
    ClicarTitulo(0);
    EXPECT_EQ(d->cdsDados.IndexName(), QStringLiteral("idx_CODIGO")) << "another column starts ascending";
    EXPECT_EQ(d->dbgDados->SortMarker(descricao), smNone);
    EXPECT_EQ(d->Consultas, 1) << "ordering never went back to the database";
}

TEST_F(DlgCustomPesquisaDataSet, WithNoRowsOkDoubleClickAndTitlesDoNothing) {
    auto* d = Novo();
    d->show();
    d->edtWhat->SetText(QStringLiteral("D'ÁGUA%"));  // a quote in the text is only data
    d->btnPesquisarClick();
    ASSERT_TRUE(d->cdsDados.Active());
    EXPECT_TRUE(d->cdsDados.IsEmpty());
    EXPECT_FALSE(d->btnOk->Default());
    d->btnOk->Click();
    EXPECT_EQ(d->ModalResult(), mrNone);
    d->dbgDadosDblClick();
    EXPECT_EQ(d->ModalResult(), mrNone);
    // The data set is open but empty here, so a title click must set neither an index nor the
    // status text.
    ClicarTitulo(1);
    EXPECT_EQ(d->cdsDados.IndexName(), QString());
    EXPECT_EQ(d->TextoStatus(2), QString());

    // The match respects case: "A%" finds AZUL but not "amarelo".
    d->edtWhat->SetText(QStringLiteral("A%"));
    d->btnPesquisarClick();
    EXPECT_EQ(Descricoes(), QStringList{"AZUL"});
    EXPECT_TRUE(d->btnOk->Default());
    d->btnOk->Click();
    EXPECT_EQ(d->ModalResult(), mrOk);
}

TEST_F(DlgCustomPesquisaDataSet, FunctionKeysPickFieldsThatExistAndTheCountShows) {
    auto* d = Novo();
    ASSERT_TRUE(QdTeste::Ativar(d));
    d->edtWhat->setFocus();
    ConferirTeclasDeCampo(d->cboCampo, d->btnPesquisar);
    EXPECT_TRUE(d->cboCampo->toolTip().endsWith(QStringLiteral("\r\n<F2> - Código\r\n<F3> - Descrição")));

    QTest::keyClicks(d->edtWhat, QStringLiteral("v%"));
    EXPECT_EQ(d->edtWhat->Text(), QStringLiteral("V%")) << "forced to upper case";
    d->chkContarRegistros->setChecked(true);
    d->btnPesquisarClick();
    EXPECT_EQ(d->TextoStatus(1), QStringLiteral("Qtd registros: 1"));
}

TEST_F(DlgCustomPesquisaDataSet, TheLastSearchRoundTripsThroughTheStationFileWithALongText) {
    // Each Ç is one byte in the stored code page. The record takes 9 + 6 + 60 + 2 = 77 bytes, or
    // 104 Base64 characters, more than the 76 at which MIME encoders break lines; hence the check
    // for a line break below.
    const QString texto = QString(60, u'Ç');
    {
        auto* d = Novo();
        d->show();
        d->cboCampo->setCurrentIndex(0);
        d->edtWhat->SetText(texto);
        d->Close();  // cancelling still stores it
    }
    Dlg.reset();
    // The key is the dialog's object name without its "frm" prefix.
    const QString chave = QStringLiteral("Pesquisas.DlgPesquisaCores");
    const QString guardado = GetLocalConfig().LerString(chave, {});
    EXPECT_FALSE(guardado.contains(u'\n')) << "one line in the station file";
    EXPECT_EQ(QByteArray::fromBase64(guardado.toLatin1()), "campo=0\r\nvalor=" + QByteArray(60, '\xC7') + "\r\n")
        << "the old program's code page";
    LiberarLocalConfig();  // read back from the file

    auto* d = Novo();
    d->show();
    EXPECT_EQ(d->cboCampo->currentIndex(), 0);
    EXPECT_EQ(d->edtWhat->Text(), texto);
}

TEST_F(DlgCustomPesquisaDataSet, FirstUseSelectsTheSecondFieldAndBadValuesAreIgnored) {
    auto* d = Novo();
    d->show();
    EXPECT_EQ(d->cboCampo->currentIndex(), 1);
    EXPECT_EQ(d->edtWhat->Text(), QString());
    Dlg.reset();

    // The list has two fields, so the valid indexes are 0 and 1 and the stored 7 lies outside.
    GetLocalConfig().GravarString(QStringLiteral("Pesquisas.DlgPesquisaCores"),
                                  QString::fromLatin1(QByteArray("campo=7\r\n").toBase64()));
    d = Novo();
    d->show();
    EXPECT_EQ(d->cboCampo->currentIndex(), -1) << "a stored index beyond the list selects nothing";
}

TEST_F(DlgCustomPesquisaDataSet, ArrowsGoToTheGridAndTypingInTheGridGoesBackToTheText) {
    auto* d = Novo();
    ASSERT_TRUE(QdTeste::Ativar(d));
    d->btnPesquisarClick();
    d->edtWhat->setFocus();
    // The search leaves the first row current; one Down both moves the focus and advances to row
    // 2.
    QTest::keyClick(d->edtWhat, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), d->dbgDados);
    EXPECT_EQ(d->cdsDados.RecNo(), 2) << "the key reached the grid";
    EXPECT_TRUE(d->btnOk->Default());
    ConferirDigitacaoNaGrade(d->edtWhat, d->dbgDados, d->btnPesquisar);
}

TEST_F(DlgCustomPesquisaDataSet, TheGridLayoutFileKeepsHiddenColumns) {
    auto* d = Novo();
    d->dbgDados->Columns()[0].SetVisible(false);
    // Destruction writes the layout file. It has to happen before Novo, or the new dialog would be
    // created before the hidden column was saved.
    Dlg.reset();
    ASSERT_TRUE(QFile::exists(ArquivoLayoutColunas(QStringLiteral("PesquisaCores.col"))));
    d = Novo();
    EXPECT_FALSE(d->dbgDados->Columns()[0].Visible());
    EXPECT_TRUE(d->dbgDados->Columns()[1].Visible());
}
