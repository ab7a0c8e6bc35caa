/*
 * Tests the code-and-description search dialog on a colours table with three rows. The fixture
 * owns the form through a plain pointer, drives searches through the same controls a user would,
 * and reads the codes back in the query's order. The tests follow a search from the bound text to
 * the rows, the default button, the title ordering and the status panels. Others delete and
 * recreate the form to see what it stores: the last search in the station file, and the column
 * layout in a file of its own.
 */
#include "PesquisaTelas.h"

#include <CustomEdit.h>
#include <IniFiles.h>
#include <QdTelas.h>
#include <fmDlgPesquisaCodDesc.h>
#include <ztButton.h>
#include <ztDBCtrls.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The colours of the fixture as a code-and-description search.
class TfrmDlgPesquisaCores : public TfrmDlgPesquisaCodDesc {
public:
    TfrmDlgPesquisaCores() {
        // The object name decides where the dialog stores things: it gives the key
        // "Pesquisas.DlgPesquisaCores" and the layout file "PesquisaCores.col".
        setObjectName(QStringLiteral("frmDlgPesquisaCores"));
        DBGrid1->Columns()[0].SetFieldName(QStringLiteral("ACODIGO"));
    }
    using TfrmDlgPesquisa::btnOk;
    using TfrmDlgPesquisa::btnOkClick;

protected:
    // These three names go into the statement as they stand, in the column list, the FROM and the
    // ORDER BY, so they must be valid SQL names.
    QString CampoCodigo() const override { return QStringLiteral("acodigo"); }
    QString CampoDescricao() const override { return QStringLiteral("adescricao"); }
    QString NomeTabela() const override { return QStringLiteral("cores"); }
};

class DlgPesquisa : public TBancoPesquisa {
protected:
    DlgPesquisa() {
        // The doubled quote is SQL's escape for one, so the stored text is PAU D'ÁGUA. With AZUL
        // as 1 and VERDE as 2, the order by description is 1, 3, 2.
        Executar(QStringLiteral("insert into cores values (3, 'PAU D''ÁGUA')"));
        Form = NovoForm();
    }
    // Tests may delete the form themselves; they then set the pointer to null or to a new form, so
    // this delete does not meet a dead one.
    ~DlgPesquisa() override { delete Form; }
    static TfrmDlgPesquisaCores* NovoForm() { return TForm::Create<TfrmDlgPesquisaCores>(); }

    void Pesquisar(int Campo, const QString& Texto) {
        Form->cboCampo->setCurrentIndex(Campo);
        Form->edtWhat->SetText(Texto);
        Form->btnPesquisar->Click();
    }
    // Gives an empty list when the query is closed, just as for no rows. It returns to the first
    // row at the end, so a test can then read the chosen record or press a key from a known
    // position.
    QList<int> Codigos() {
        QList<int> codigos;
        TztIBQuery& q = Form->Query1;
        if (!q.Active()) return codigos;
        for (q.First(); !q.Eof(); q.Next()) codigos << q.FieldByName(QStringLiteral("ACODIGO")).AsInteger();
        q.First();
        return codigos;
    }
    void ClicarTitulo(int Coluna) { TBancoPesquisa::ClicarTitulo(Form->DBGrid1, Coluna); }

    QdTeste::TCaixasRoteirizadas Caixas;
    TfrmDlgPesquisaCores* Form = nullptr;
};

TEST_F(DlgPesquisa, TheTypedTextIsBoundAndTheStatementKeepsItsShape) {
    Pesquisar(TfrmDlgPesquisaCodDesc::CampoPorDescricao, QStringLiteral("AZ"));
    // The typed "AZ" does not appear in the statement, only the parameter. The cast and collation
    // belong to the expected text, and a change to either shows up here.
    EXPECT_EQ(Form->Query1.SQL().Text(),
              QStringLiteral("SELECT ALL acodigo, adescricao\r\n"
                             " FROM cores\r\n"
                             " WHERE (((cast(adescricao as varchar(100) character set ISO8859_1) collate PT_BR) "
                             "like :descricao))\r\n"
                             " ORDER BY adescricao\r\n"));
    EXPECT_EQ(Codigos(), QList<int>{1});
    EXPECT_EQ(Form->GetCodigo().toInt(), 1);
    EXPECT_EQ(Form->GetDescricao(), "AZUL");
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
}

TEST_F(DlgPesquisa, SearchesFindTheRowsOfTheFieldAndText) {
    const struct {
        const char* Nome;
        int Campo;
        QString Texto;
        QList<int> Codigos;
    } casos[] = {
        {"empty text lists all, by description", 1, QString(), {1, 3, 2}},
        {"empty text by code", 0, QString(), {1, 2, 3}},
        {"prefix", 1, QStringLiteral("VER"), {2}},
        {"wildcard inside", 1, QStringLiteral("%ERD%"), {2}},
        {"code", 0, QStringLiteral("3"), {3}},
        {"quote and accents", 1, QStringLiteral("PAU D'ÁG"), {3}},
        {"a quote alone", 1, QStringLiteral("%'%"), {3}},
        {"injection attempt finds nothing", 1, QStringLiteral("X' OR '1'='1"), {}},
        {"lower case typed is searched in upper case", 1, QStringLiteral("azu"), {1}},
    };
    // The cases share one form, so each search must also replace the condition of the one before
    // it.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Pesquisar(c.Campo, c.Texto);
        EXPECT_EQ(Codigos(), c.Codigos);
    }
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
}

TEST_F(DlgPesquisa, AfterASearchOkIsTheDefaultButtonOnlyWhenRowsCame) {
    Pesquisar(1, QStringLiteral("AZ"));
    EXPECT_TRUE(Form->btnOk->isEnabled());
    EXPECT_TRUE(Form->btnOk->Default());
    EXPECT_FALSE(Form->btnPesquisar->Default());
    // The second search runs on the same form, so Ok has to lose both states that the first one
    // gave it.
    Pesquisar(1, QStringLiteral("ZZZ"));
    EXPECT_FALSE(Form->btnOk->isEnabled());
    EXPECT_FALSE(Form->btnOk->Default());
}

TEST_F(DlgPesquisa, OkEnterAndDoubleClickWithNoRowsLeaveTheDialogOpen) {
    ASSERT_TRUE(QdTeste::Ativar(Form));
    Pesquisar(1, QStringLiteral("ZZZ"));
    // The case meant here is a query that is open and empty, which differs from one that was not
    // yet searched.
    ASSERT_TRUE(Form->Query1.Active());
    Form->btnOkClick();
    EXPECT_EQ(Form->ModalResult(), mrNone);
    Form->edtWhat->setFocus();
    // The empty search took the default away from Ok. It is given back by hand so that Enter aims
    // at Ok rather than starting another search.
    Form->btnPesquisar->SetDefault(false);
    Form->btnOk->SetDefault(true);
    QTest::keyClick(Form->edtWhat, Qt::Key_Return);
    EXPECT_EQ(Form->ModalResult(), mrNone);
    // The index is invalid on purpose: the same signal leaves the dialog open without rows and
    // closes it with mrOk once a row exists, so the query decides and not the index.
    emit Form->DBGrid1->doubleClicked(QModelIndex());
    EXPECT_EQ(Form->ModalResult(), mrNone);

    Pesquisar(1, QStringLiteral("AZ"));
    emit Form->DBGrid1->doubleClicked(QModelIndex());
    EXPECT_EQ(Form->ModalResult(), mrOk);
}

TEST_F(DlgPesquisa, FunctionKeysPickTheFieldsTheListHas) {
    ASSERT_TRUE(QdTeste::Ativar(Form));
    Form->edtWhat->setFocus();
    ConferirTeclasDeCampo(Form->cboCampo, Form->btnPesquisar);
}

TEST_F(DlgPesquisa, ClickingATitleOrdersAscendingThenDescending) {
    ASSERT_TRUE(QdTeste::Ativar(Form));
    ClicarTitulo(0);  // no rows yet: nothing happens
    EXPECT_FALSE(Form->Query1.Active());
    EXPECT_EQ(Form->TextoStatus(2), "");

    Pesquisar(1, QString());
    EXPECT_EQ(Codigos(), (QList<int>{1, 3, 2}));
    // The clicks build on each other. Repeating a column flips its direction, while moving to
    // another column starts ascending: after ACODIGO the first click on column 1 gives ADESCRICAO,
    // and the second adds DESC.
    const struct {
        int Coluna;
        QList<int> Codigos;
        QString Ordem;
    } cliques[] = {
        {0, {1, 2, 3}, QStringLiteral("ACODIGO")},         {0, {3, 2, 1}, QStringLiteral("ACODIGO DESC")},
        {0, {1, 2, 3}, QStringLiteral("ACODIGO")},         {1, {1, 3, 2}, QStringLiteral("ADESCRICAO")},
        {1, {2, 3, 1}, QStringLiteral("ADESCRICAO DESC")},
    };
    for (const auto& c : cliques) {
        SCOPED_TRACE(c.Ordem.toStdString());
        ClicarTitulo(c.Coluna);
        EXPECT_EQ(Codigos(), c.Codigos);
        EXPECT_EQ(Form->OrdemAtual, c.Ordem);
    }
    EXPECT_EQ(Form->TextoStatus(2), "Ordernado por: Descrição");

    // A search ordered by the description: its title's first click descends.
    Pesquisar(1, QString());
    // The new search starts again at 1, 3, 2, and since that is already ascending by description
    // the click reverses it to 2, 3, 1.
    ClicarTitulo(1);
    EXPECT_EQ(Codigos(), (QList<int>{2, 3, 1}));
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
}

TEST_F(DlgPesquisa, CountingShowsTheRowsFoundInTheSecondPanel) {
    Form->chkContarRegistros->setChecked(true);
    // AZUL and PAU D'ÁGUA contain an A and VERDE does not, hence 2.
    Pesquisar(1, QStringLiteral("%A%"));
    EXPECT_EQ(Form->TextoStatus(1), "Qtd registros: 2");
    EXPECT_EQ(Form->TextoStatus(0), "");
    // Closing the query must clear the count and disable Ok, or both would speak of rows that are
    // gone.
    Form->Query1.Close();
    EXPECT_EQ(Form->TextoStatus(1), "");
    EXPECT_FALSE(Form->btnOk->isEnabled());
}

TEST_F(DlgPesquisa, ArrowsInTheTextGoToTheGridAndCharactersInTheGridComeBack) {
    ASSERT_TRUE(QdTeste::Ativar(Form));
    Pesquisar(1, QString());
    Form->edtWhat->setFocus();
    QTest::keyClick(Form->edtWhat, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), Form->DBGrid1);
    // In description order the row after AZUL is PAU D'ÁGUA, so one Down leads to code 3, not 2.
    EXPECT_EQ(Form->Query1.FieldByName(QStringLiteral("ACODIGO")).AsInteger(), 3);
    EXPECT_TRUE(Form->btnOk->Default());

    ConferirDigitacaoNaGrade(Form->edtWhat, Form->DBGrid1, Form->btnPesquisar);
}

TEST_F(DlgPesquisa, TheLastSearchRoundTripsThroughTheStationFile) {
    EXPECT_EQ(Form->ChaveUltimaPesquisa(), "Pesquisas.DlgPesquisaCores");
    // The first part has 18 characters, which with the 42 X make 60; the assertion guards that sum
    // against an edit of the text.
    const QString sessenta = QStringLiteral("ÁGUA D'OURO % ÇÃO ") + QString(42, u'X');
    ASSERT_EQ(sessenta.size(), 60);
    const struct {
        const char* Nome;
        int Campo;
        QString Texto;
    } casos[] = {
        {"sixty characters, accents and a quote", 0, sessenta},
        {"empty text", 1, QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        ASSERT_TRUE(QdTeste::Ativar(Form));
        Form->cboCampo->setCurrentIndex(c.Campo);
        Form->edtWhat->SetText(c.Texto);
        Form->Close();  // as Cancel does: the search is stored all the same
        // Reads the file through an object of its own, so the check covers what Close wrote and
        // not what the form still holds.
        TIniFile ini(ArquivoConfig);
        const QString guardado = ini.ReadString(QStringLiteral("Pesquisas"), QStringLiteral("DlgPesquisaCores"), {});
        EXPECT_FALSE(guardado.isEmpty());
        EXPECT_FALSE(guardado.contains(u'\n'));
        delete Form;
        Form = NovoForm();
        ASSERT_TRUE(QdTeste::Ativar(Form));
        EXPECT_EQ(Form->cboCampo->currentIndex(), c.Campo);
        EXPECT_EQ(Form->edtWhat->Text(), c.Texto);
        // The restored text comes back selected, so the first character typed replaces it.
        EXPECT_EQ(Form->edtWhat->selectedText(), c.Texto);
    }
}

TEST_F(DlgPesquisa, AStoredSearchIsReadAsFarAsItMakesSense) {
    const struct {
        const char* Nome;
        QByteArray Guardado;
        int Campo;
        QString Texto;
    } casos[] = {
        {"first use: the second field, no text", QByteArray(), 1, QString()},
        {"a field the list lacks: none selected", "Y2FtcG89NQ0KdmFsb3I9QVpVTA0K", -1, QStringLiteral("AZUL")},
        {"no field entry: the second", "dmFsb3I9QVpVTA0K", 1, QStringLiteral("AZUL")},
        {"a field that is no number: the second", "Y2FtcG89WA0KdmFsb3I9QVpVTA0K", 1, QStringLiteral("AZUL")},
        {"no Base64 at all: as it was", "!!!", 1, QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        // The old form goes before the file is rewritten, so nothing it stores can overwrite the
        // prepared entry. The null keeps the fixture from deleting it twice if a case stops early.
        delete Form;
        Form = nullptr;
        QdTeste::GravarArquivo(ArquivoConfig,
                               "[Estacao]\r\nID=1\r\n[Pesquisas]\r\nDlgPesquisaCores=" + c.Guardado + "\r\n");
        // Drops the settings held in memory; without it the new form could see the earlier values
        // instead of the file just written.
        LiberarLocalConfig();
        Form = NovoForm();
        ASSERT_TRUE(QdTeste::Ativar(Form));
        EXPECT_EQ(Form->cboCampo->currentIndex(), c.Campo);
        EXPECT_EQ(Form->edtWhat->Text(), c.Texto);
    }
}

TEST_F(DlgPesquisa, TheGridLayoutIsSavedOnDestructionAndLoadedOnCreation) {
    EXPECT_EQ(Form->ArquivoColunas(), "PesquisaCores.col");
    // A width set by hand, so finding 211 again in the new form shows that it came from the saved
    // layout.
    Form->DBGrid1->Columns()[1].SetWidth(211);
    delete Form;
    Form = nullptr;
    // In the user's settings folder; nothing in the folder the program was started in.
    EXPECT_TRUE(QFile::exists(ArquivoLayoutColunas(QStringLiteral("PesquisaCores.col"))));
    EXPECT_TRUE(ArquivoLayoutColunas(QStringLiteral("PesquisaCores.col")).startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
    EXPECT_FALSE(QFile::exists(QDir(FPastaCorrente.Caminho()).filePath(QStringLiteral("PesquisaCores.col"))));
    Form = NovoForm();
    EXPECT_EQ(Form->DBGrid1->Columns()[1].Width(), 211);
}

}  // namespace
