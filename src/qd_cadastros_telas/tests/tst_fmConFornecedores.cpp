/*
 * Drives the supplier search screen against a seeded test database and checks what its searches,
 * filters, detail queries and printed listing give. The fixture seeds four suppliers with their
 * groups, then Buscar sets the field and text, clicks search and reads the codes back from
 * cdsDados. Message boxes are scripted through Caixas, so a refused statement shows up as a
 * recorded box rather than a halted test. Modal dialogs are answered by a script registered before
 * the action that opens them. The form's service hooks are shared state, set and cleared by the
 * fixture around each test.
 */
#include "BancoFornecedores.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <fmConFornecedores.h>
#include <ztButton.h>
#include <ztDBCtrls.h>

#include <QRPreview.h>
#include <QdTelas.h>
#include <QuickRpt.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QScopeGuard>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tst_fmConFornecedores_impl {

// Supplier 10 is the one with group lines, three of them, so a search that finds it lists its code
// three times. The expected strings such as "10,10,10,12" rest on that; another line for 10 would
// change most of them.
class TfrmConFornecedoresTest : public TBancoFornecedores {
protected:
    TfrmConFornecedoresTest() {
        Fornecedor(10, "ALFA FERRAGENS", "F", "F", "11222333000181");
        Fornecedor(11, "BETA TINTAS", "B");
        Fornecedor(12, "ALFA TRANSPORTES", "T", "T");
        Fornecedor(13, "O'NEIL IMPORTS", "F");
        for (const char* sql : {"insert into classes (acodclasse, adescricao) values (1, 'FERRAMENTAS')",
                                "insert into classes (acodclasse, adescricao) values (2, 'TINTAS')",
                                "insert into subclasses (acodsubclasse, adescricao) values (5, 'CHAVES')",
                                "insert into fornecedores_classes (id, fornecedor_id, classe_id, subclasse_id) "
                                "values (1, 10, 1, 5)",
                                "insert into fornecedores_classes (id, fornecedor_id, classe_id) values (2, 10, 2)",
                                "insert into fornecedores_classes (id, fornecedor_id, classe_id) values (3, 10, 1)",
                                "insert into fornecedores_contatos (id, fornecedor_id, nome, cargo) "
                                "values (1, 10, 'ZECA', 'VENDAS')"})
            Executar(QString::fromLatin1(sql));
        // The hooks are emptied first so that nothing set earlier remains, then the one these
        // tests need is filled. It knows group 1 alone: any other code clears the description and
        // returns false, which is how 77 becomes an unknown group.
        TfrmConFornecedores::Servicos() = {};
        TfrmConFornecedores::Servicos().DescricaoClasse = [](int Codigo, QString& Descricao) {
            Descricao = Codigo == 1 ? QStringLiteral("FERRAMENTAS") : QString();
            return Codigo == 1;
        };
    }
    // The hooks outlive the fixture, so they are emptied here to keep this lambda from serving
    // later tests.
    ~TfrmConFornecedoresTest() override { TfrmConFornecedores::Servicos() = {}; }

    // Answers the "Escolher Campos" dialog, which would otherwise wait for a user.
    QdTeste::TModalRoteirizado Modal;

    // The codes listed after a search by Campo for Texto.
    QStringList Buscar(TfrmConFornecedores* f, int Campo, const QString& Texto) {
        // The field is chosen before the click because the search reads the form's current state.
        // Filters are left as the caller set them, so one form can be searched repeatedly with
        // different ones.
        f->cboCampo->setCurrentIndex(Campo);
        f->edtProcura->SetText(Texto);
        // Boxes of earlier searches are dropped here, so a check of Caixas after the call speaks
        // of this search alone.
        Caixas.Limpar();
        f->btnPesquisarClick();
        QStringList codigos;
        // The walk leaves the dataset at its end; a test that goes on to read the current party's
        // details calls First() beforehand.
        for (f->cdsDados.First(); !f->cdsDados.Eof(); f->cdsDados.Next())
            codigos << f->cdsDados.FieldByName(QStringLiteral("ACODFORNECEDOR")).AsString();
        return codigos;
    }
};

}  // namespace tst_fmConFornecedores_impl

using namespace tst_fmConFornecedores_impl;

// Every text is a bound value: quotes, letters and wildcards in any field
// give rows or none, never a statement the database refuses.
TEST_F(TfrmConFornecedoresTest, EverySearchTextIsBoundAndGivesRowsOrNone) {
    // One form serves all the cases, so a search that broke the query would also spoil those after
    // it.
    auto* f = Abrir<TfrmConFornecedores>();
    // Codigos is the sorted, comma-joined result, empty when no row may match. "alfa" finds 10
    // through its three lines and 12 once, which also shows that lower-case text matches names
    // stored in capitals. The quoted "or" texts would list suppliers if they were pasted into the
    // statement instead of bound.
    const struct {
        int Campo;
        const char* Texto;
        const char* Codigos;
    } casos[] = {
        {TFiltroConFornecedores::PorCodigo, "12", "12"},
        {TFiltroConFornecedores::PorCodigo, "1a", ""},
        {TFiltroConFornecedores::PorCodigo, "1' or '1'='1", ""},
        {TFiltroConFornecedores::PorRazaoSocial, "o'neil", "13"},
        {TFiltroConFornecedores::PorRazaoSocial, "alfa", "10,10,10,12"},
        {TFiltroConFornecedores::PorRazaoSocial, "x' or 1=1 --", ""},
        {TFiltroConFornecedores::PorFantasia, "beta", "11"},
        {TFiltroConFornecedores::PorEndereco, "'", ""},
        {TFiltroConFornecedores::PorCNPJ, "11222333000181", "10,10,10"},
        {TFiltroConFornecedores::PorCNPJ, "ABC'123", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        QStringList codigos = Buscar(f, c.Campo, QString::fromUtf8(c.Texto));
        // Sorting makes the comparison independent of the grid's order; as the codes have two
        // digits each, text order equals numeric order.
        codigos.sort();
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        EXPECT_EQ(codigos.join(u','), QString::fromLatin1(c.Codigos));
    }
}

// A text as long as its column (read from the database) finds the party
// whose value it is; one character more finds nobody, without the
// database's refusal of a value longer than the column.
TEST_F(TfrmConFornecedoresTest, ATextLongerThanItsColumnFindsNobodyWithoutAnError) {
    auto* f = Abrir<TfrmConFornecedores>();
    const struct {
        int Campo;
        const char* Coluna;
    } casos[] = {
        {TFiltroConFornecedores::PorRazaoSocial, "ARAZAOSOCIAL"},
        {TFiltroConFornecedores::PorFantasia, "AFANTASIA"},
        {TFiltroConFornecedores::PorEndereco, "AENDERECO"},
        {TFiltroConFornecedores::PorCNPJ, "ACGC"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Coluna);
        // The width comes from Firebird's system tables, in characters rather than bytes, so the
        // test follows the schema if a column is resized. The [0][0] needs the column to exist in
        // FORNECEDOR.
        const int largura = Consultar(QStringLiteral("select f.rdb$character_length from rdb$relation_fields rf join "
                                                     "rdb$fields f on f.rdb$field_name = rf.rdb$field_source where "
                                                     "rf.rdb$relation_name = 'FORNECEDOR' and rf.rdb$field_name = :c"),
                                    {{QStringLiteral("c"), QLatin1String(c.Coluna)}})[0][0]
                                .toInt();
        // A text of exactly the column's width, the longest value the column can hold: a width of
        // 5 would give "77777".
        const QString cheio = QString(largura, u'7');
        // A column name can't be a bound parameter, so it is put into the statement from the fixed
        // table above; the value itself is bound.
        Executar(QStringLiteral("update fornecedor set %1 = :v where acodfornecedor = 11").arg(QLatin1String(c.Coluna)),
                 {{QStringLiteral("v"), cheio}});
        EXPECT_EQ(Buscar(f, c.Campo, cheio).join(u','), QStringLiteral("11"));
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        // The extra character makes the text one longer than any stored value can be. The result
        // must be an empty list with no box, not a truncated text that would still match supplier
        // 11.
        EXPECT_EQ(Buscar(f, c.Campo, cheio + u'7').join(u','), QString());
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        // Supplier 11 gets its column emptied again, so the next round can find it only through
        // the column under test.
        Executar(QStringLiteral("update fornecedor set %1 = null where acodfornecedor = 11").arg(QLatin1String(c.Coluna)));
    }
}

// A party is listed once per supplied-group line; the filters narrow it.
TEST_F(TfrmConFornecedoresTest, FiltersOfActivityKindGroupAndPerson) {
    auto* f = Abrir<TfrmConFornecedores>();
    // The filters are reset before Ajustar runs because the form is shared by the five searches
    // and a tick would carry over. The group code and the kind's index are not reset; clearing
    // their check boxes is enough to switch them off. The blank search text then leaves the
    // filters alone to decide.
    const auto buscar = [&](auto Ajustar) {
        f->cboInativos->setCurrentIndex(0);
        f->chkClasse->setChecked(false);
        f->chkTipoCadastro->setChecked(false);
        Ajustar();
        QStringList c = Buscar(f, TFiltroConFornecedores::PorRazaoSocial, QString());
        c.sort();
        return c.join(u',');
    };
    // Without filters there are six rows: three for supplier 10 and one each for 11, 12 and 13,
    // which have no group line and must still be listed.
    EXPECT_EQ(buscar([] {}), QStringLiteral("10,10,10,11,12,13"));
    EXPECT_EQ(buscar([&] { f->cboInativos->setCurrentIndex(2); }), QStringLiteral("12"));
    EXPECT_EQ(buscar([&] { f->cboInativos->setCurrentIndex(1); }), QStringLiteral("10,10,10,11,13"));
    EXPECT_EQ(buscar([&] {
                  f->chkTipoCadastro->setChecked(true);
                  f->cboTipoCadastro->setCurrentIndex(1);
              }),
              QStringLiteral("11"));
    // Two of supplier 10's three lines are of group 1, so the filter narrows the lines and not
    // just the suppliers: 10 comes twice, not three times.
    EXPECT_EQ(buscar([&] {
                  f->chkClasse->setChecked(true);
                  f->edtClasse->SetText(QStringLiteral("1"));
              }),
              QStringLiteral("10,10"));
}

// An unknown group still ticks its filter, so the search finds nothing.
TEST_F(TfrmConFornecedoresTest, AnUnknownGroupCodeIsNamedSoAndStillFilters) {
    auto* f = Abrir<TfrmConFornecedores>();
    // Marcado is the tick expected after leaving the field. Code 0 stands for no group: the name
    // stays empty and the filter off, unlike 77, which is unknown but still filters.
    const struct {
        const char* Codigo;
        const char* Nome;
        bool Marcado;
    } casos[] = {{"1", "FERRAMENTAS", true}, {"77", "Grupo não cadastrado", true}, {"0", "", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        // Cleared for each case, so a tick seen afterwards was set by edtClasseExit and not left
        // by the case before.
        f->chkClasse->setChecked(false);
        f->edtClasse->SetText(QString::fromLatin1(c.Codigo));
        f->edtClasseExit();
        EXPECT_EQ(f->edtNomeClasse->Text(), QString::fromUtf8(c.Nome));
        EXPECT_EQ(f->chkClasse->isChecked(), c.Marcado);
    }
    // The loop ended on code 0, which leaves the filter off, so 77 is entered again before
    // searching.
    f->edtClasse->SetText(QStringLiteral("77"));
    f->edtClasseExit();
    EXPECT_TRUE(Buscar(f, TFiltroConFornecedores::PorRazaoSocial, QString()).isEmpty());
}

TEST_F(TfrmConFornecedoresTest, TheCurrentPartyShowsItsGroupsSubgroupsAndContacts) {
    auto* f = Abrir<TfrmConFornecedores>();
    f->chkContarRegistros->setChecked(true);
    ASSERT_EQ(Buscar(f, TFiltroConFornecedores::PorCodigo, QStringLiteral("10")).size(), 3);
    // The count is of listed rows, not of suppliers: the single supplier 10 gives 3.
    EXPECT_EQ(f->qry_Count.FieldByName(QStringLiteral("QTD")).AsInteger(), 3);
    f->cdsDados.First();
    // Three lines but two distinct groups, since group 1 is repeated; the details show each group
    // once.
    EXPECT_EQ(f->qryClasses.RecordCount(), 2);
    f->qryClasses.First();
    EXPECT_EQ(f->qryClasses.FieldByName(QStringLiteral("ADESCRICAO")).AsString(), QStringLiteral("FERRAMENTAS"));
    EXPECT_EQ(f->qrySubClasses.RecordCount(), 1);
    EXPECT_EQ(f->qryContatos.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("ZECA"));
    // A title click orders by the column, a second one the other way.
    f->OrdemAtual.clear();
    // OrdemAtual carries the state between clicks. From empty, the first click on column 1 gives
    // "f.ARAZAOSOCIAL" and the second, finding that same order, appends " desc".
    for (const char* esperado : {"f.ARAZAOSOCIAL", "f.ARAZAOSOCIAL desc"}) {
        f->dbgResultadosTitleClick(f->dbgResultados->Columns()[1]);
        EXPECT_EQ(f->OrdemAtual, QString::fromLatin1(esperado));
    }
    // Searches again without a text so that the picture shows the whole list instead of supplier
    // 10 alone.
    Buscar(f, TFiltroConFornecedores::PorRazaoSocial, QString());
    f->resize(1000, 640);
    FotografarWidget(*f, QStringLiteral("fmConFornecedores"));
}

// What the result grid's first paint with rows found read already.
class TPrimeiraPintura : public QObject {
public:
    // Qt delivers an item view's paint events to its viewport, so the filter goes there and not on
    // the grid itself. The form is held by reference and must outlive this object.
    explicit TPrimeiraPintura(TfrmConFornecedores& F) : FForm(F) { F.dbgResultados->viewport()->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* E) override {
        // An event filter runs before the widget handles the event, so the queries are looked at
        // just before the rows are drawn. Paints without rows are ignored, and Pintou keeps later
        // paints, which come after the details are read, from overwriting the first reading.
        if (E->type() == QEvent::Paint && !Pintou && FForm.cdsDados.Active() && !FForm.cdsDados.IsEmpty()) {
            Pintou = true;
            DetalhesLidos = FForm.qryClasses.Active() || FForm.qrySubClasses.Active() || FForm.qryContatos.Active();
            Contado = FForm.qry_Count.Active();
        }
        // Returning false lets the event go on to the grid, which still paints itself.
        return false;
    }
    // The two readings start as true, the failing value, so a search that painted nothing can't
    // pass as one that painted early.
    bool Pintou = false, DetalhesLidos = true, Contado = true;

private:
    TfrmConFornecedores& FForm;
};

// "Pesquisar" paints the first rows before the current party's groups,
// subgroups and contacts are read and the matches counted; both follow
// within the same search.
TEST_F(TfrmConFornecedoresTest, TheFirstRowsArePaintedBeforeTheDetailsAndTheCount) {
    auto* f = Abrir<TfrmConFornecedores>();
    f->chkContarRegistros->setChecked(true);
    // Installed before the search, since the paint of interest happens inside btnPesquisarClick.
    TPrimeiraPintura pintura(*f);
    ASSERT_EQ(Buscar(f, TFiltroConFornecedores::PorCodigo, QStringLiteral("10")).size(), 3);
    EXPECT_TRUE(pintura.Pintou);
    EXPECT_FALSE(pintura.DetalhesLidos);
    EXPECT_FALSE(pintura.Contado);
    // By now the search has returned, and the count and the details must be there without any
    // further action.
    f->cdsDados.First();
    EXPECT_EQ(f->qry_Count.FieldByName(QStringLiteral("QTD")).AsInteger(), 3);
    EXPECT_EQ(f->qryClasses.RecordCount(), 2);
    EXPECT_EQ(f->qryContatos.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("ZECA"));
}

// The listing prints the print grid's columns: a column the saved layout hid
// on screen still prints; one unticked in "Escolher Campos" leaves both grids,
// and a cancelled choice changes neither.
TEST_F(TfrmConFornecedoresTest, TheListingPrintsWhatTheChosenFieldsLeave) {
    // The screen saves its layout on closing: none from before, none left behind.
    const QString layout = ArquivoLayoutColunas(QStringLiteral("ConFornecedores.col"));
    QFile::remove(layout);
    // The form is deleted before the file is removed, because closing it writes the layout again.
    // As a scope guard it also runs when an ASSERT leaves the test early.
    const auto semLayout = qScopeGuard([&] {
        delete FForm;
        QFile::remove(layout);
    });
    auto* f = Abrir<TfrmConFornecedores>();
    ASSERT_EQ(Buscar(f, TFiltroConFornecedores::PorCodigo, QStringLiteral("11")).size(), 1);
    QdTeste::TPastaTemporaria pasta;
    // Prints through a preview replacement that exports the report to PDF and returns its text.
    // Whitespace is collapsed so that line breaks in the PDF don't split a searched phrase. If no
    // preview is requested the result is an empty string, and the checks for present texts fail.
    const auto listagem = [&] {
        QStringList textos;
        QRSetPreviewInterface([&](TQuickRep& R, bool) {
            const QString pdf = pasta.Arquivo(QStringLiteral("listagem.pdf"));
            R.ExportToPdf(pdf);
            textos << QdTeste::TextoDoPdf(pdf).simplified();
        });
        f->actImprimirExecute();
        // The replacement holds references to locals of this lambda, so it must be withdrawn
        // before they go out of scope.
        QRSetPreviewInterface(nullptr);
        return textos.value(0);
    };
    TColumn& fantasia = f->dbgResultados->Columns()[2];
    // The columns are reached by position; this stops the test if the grid's order changes and
    // index 2 is no longer this field.
    ASSERT_EQ(fantasia.FieldName(), QStringLiteral("AFANTASIA"));
    fantasia.SetVisible(false);  // as a saved layout leaves it
    QString t = listagem();
    EXPECT_TRUE(t.contains(QStringLiteral("LISTAGEM DE FORNECEDORES"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Fantasia"))) << t.toStdString();

    // The script is registered before the menu is triggered, because the trigger doesn't return
    // until the dialog closes. Resultado becomes the dialog's result, so the same unticking is
    // tried with cancel and with OK.
    const auto escolher = [&](int Resultado) {
        Modal.Esperar([Resultado](TForm& F) {
            auto* lista = F.findChild<QTreeWidget*>(QStringLiteral("ListView1"));
            lista->topLevelItem(1)->setCheckState(0, Qt::Unchecked);  // "Razão Social"
            return Resultado;
        });
        f->mnuEscolherCampos->trigger();
    };
    escolher(mrCancel);
    EXPECT_TRUE(f->dbgResultados->Columns()[1].Visible());
    EXPECT_TRUE(listagem().contains(QStringLiteral("Razão Social")));
    escolher(mrOk);
    EXPECT_FALSE(f->dbgResultados->Columns()[1].Visible());
    t = listagem();
    EXPECT_FALSE(t.contains(QStringLiteral("Razão Social"))) << t.toStdString();
    // "Fantasia" was hidden on screen only and still printed before. The dialog opens with it
    // unticked, and OK applies that tick to the print grid as well.
    EXPECT_FALSE(t.contains(QStringLiteral("Fantasia"))) << "the dialog's ticks reach the print grid too";
    // A column that was left ticked still prints, so the two absences above don't come from an
    // empty listing.
    EXPECT_TRUE(t.contains(QStringLiteral("Fone"))) << t.toStdString();
}
