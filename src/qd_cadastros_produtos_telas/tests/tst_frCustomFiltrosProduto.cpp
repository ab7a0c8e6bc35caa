// The product filter frame: the condition texts its choices render, what
// those texts find in the database, its show-and-hide rules and the look-ups
// of its code boxes.
#include "BancoCadastrosProdutos.h"

#include <frCustomFiltrosProduto.h>
#include <frFiltrosTabelaPrecos.h>

#include <CustomEdit.h>
#include <QdFotos.h>
#include <StdCtrls.h>
#include <uCriteriaImpl.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tst_frCustomFiltrosProduto_impl {

using F = TfmeCustomFiltrosProduto;

// The static helpers make choices on a frame by setting a widget and then, where the frame has a
// handler for it, calling that handler. Where turns the choices into condition text and
// Encontrados runs such text against the products table, so a filter can be checked both as SQL
// and by the rows it finds.
class TfmeCustomFiltrosProdutoTest : public TBancoCadastrosProdutos {
protected:
    // The start-up registers the criteria factories; here the fixture does.
    TfmeCustomFiltrosProdutoTest() { RegistrarClassesCriteria(); }
    // Undoes the registration made in the constructor, so each test starts and ends with the same
    // criteria state.
    ~TfmeCustomFiltrosProdutoTest() override { LiberarClassesCriteria(); }

    // Neither of the two defaults in the way of the case's own restriction.
    static void SemPadroes(F& f) {
        // Index 0 in both combos adds no condition, while index 1 is "Sim" and renders 'T'. A new
        // frame starts on the choice that renders 'F'.
        f.cboInativos->setCurrentIndex(0);
        f.cboEmBalanco->setCurrentIndex(0);
    }
    // Campo 0 searches p.acodproduto and 1 searches p.adescricao.
    static void Procurar(F& f, int Campo, const QString& Texto) {
        f.cboCampo->setCurrentIndex(Campo);
        f.edtProcura->SetText(Texto);
    }
    // The order matters. The kind comes first because cboEstoqueChange decides what the second
    // list offers, then the comparison, because "Entre" forces "Quantidade" and disables that
    // list. Segundo is applied only while the list is enabled. For example, type 3 with cmpMenor
    // and "Mínimo" gives p.nestoqatual < p.nestoquemin.
    static void Estoque(F& f, int Tipo, int Comparador, const QString& Segundo = QStringLiteral("Quantidade")) {
        f.chkEstoque->setChecked(true);
        f.chkEstoqueClick();
        f.cboEstoque->setCurrentIndex(Tipo);
        f.cboEstoqueChange();
        f.cboComparacao->setCurrentIndex(Comparador);
        f.cboComparacaoChange();
        if (f.cboEstoque2->isEnabled()) {
            f.cboEstoque2->setCurrentText(Segundo);
            f.cboEstoque2Change();
        }
    }
    // chkData is not touched here, because cboComparaDataChange checks it by itself. The default
    // Ate is an invalid date, which leaves the end date alone; only cmpEntre needs it.
    static void Data(F& f, int Tipo, int Comparador, QDate De, QDate Ate = {}) {
        f.cboComparaData->setCurrentIndex(Comparador);
        f.cboComparaDataChange();
        f.cboData->setCurrentIndex(Tipo);
        f.cboDataChange();
        f.dtpDataIni->setDate(De);
        if (Ate.isValid()) f.dtpDataFin->setDate(Ate);
    }
    // MontarCriterios extends the string it is given, so Inicial stands for a condition the caller
    // already had.
    static QString Where(F& f, const QString& Inicial = QString()) {
        QString where = Inicial;
        f.MontarCriterios(where);
        return where;
    }
    // The alias p must stay, as the conditions refer to it. Where must hold at least one
    // condition, since an empty one would leave "where order by". The ordering makes the joined
    // codes comparable with a fixed list such as "0001,0003".
    QString Encontrados(const QString& Where) {
        QStringList codigos;
        for (const fb::Row& r : Consultar(QStringLiteral("select p.acodproduto from produtos p where ") + Where +
                                          QStringLiteral(" order by 1")))
            codigos << VarToStr(r[0]).trimmed();
        return codigos.join(u',');
    }
};

// The texts as the rest of the program places them after WHERE: each row
// one filter, the two defaults switched off unless the row is about them.
TEST_F(TfmeCustomFiltrosProdutoTest, MontarCriteriosRendersEachFilter) {
    const QDate dia(2024, 3, 5);
    const struct {
        const char* Nome;
        std::function<void(F&)> Escolher;
        const char* Esperado;
    } casos[] = {
        {"defaults", [](F&) {}, "(p.linativo = 'F') and (p.lbalanco = 'F')"},
        {"description with the defaults", [](F& f) { Procurar(f, 1, QStringLiteral(" parafuso ")); },
         "(p.adescricao like 'PARAFUSO%') and (p.linativo = 'F') and (p.lbalanco = 'F')"},
        {"a quote is text, not SQL",
         [](F& f) {
             // The text is upper-cased, its quote doubled and a % added at the end, so the whole
             // input stays inside one SQL literal and its "or" is merely searched for.
             SemPadroes(f);
             Procurar(f, 1, QStringLiteral("lixa d'agua') or (1=1"));
         },
         "(p.adescricao like 'LIXA D''AGUA'') OR (1=1%')"},
        {"a typed % is the whole pattern",
         [](F& f) {
             // Because the text already has a %, none is added: 12%9 stays 12%9, where a plain
             // text would get one at its end.
             SemPadroes(f);
             Procurar(f, 0, QStringLiteral("12%9"));
         },
         "(p.acodproduto like '12%9')"},
        {"inactive and in count both Sim",
         [](F& f) {
             f.cboInativos->setCurrentIndex(1);
             f.cboEmBalanco->setCurrentIndex(1);
         },
         "(p.linativo = 'T') and (p.lbalanco = 'T')"},
        {"current stock below the minimum, column to column",
         [](F& f) {
             // The second operand is a column, so no quantity box takes part in the text.
             SemPadroes(f);
             Estoque(f, 3, F::cmpMenor, QStringLiteral("Mínimo"));
         },
         "(p.nestoqatual < p.nestoquemin)"},
        {"stock between two quantities",
         [](F& f) {
             SemPadroes(f);
             // Type 0 is the minimum stock. Both quantity boxes are read for the range, and 10.5
             // is written with a dot as SQL needs, whatever separator the screen shows.
             Estoque(f, 0, F::cmpEntre);
             f.edtEstoque1->SetAsFloat(2);
             f.edtEstoque2->SetAsFloat(10.5);
         },
         "(p.nestoquemin between 2 and 10.5)"},
        {"date = is the whole day",
         [dia](F& f) {
             // The column holds a time as well, so equality with a bare date would match midnight
             // alone; the day is written as a range up to 23:59:59.
             SemPadroes(f);
             Data(f, 0, F::cmpIgual, dia);
         },
         "(p.dultimacompra between '2024-03-05 00:00:00' and '2024-03-05 23:59:59')"},
        {"date <> is outside the whole day",
         [dia](F& f) {
             // The same day range, negated as a whole.
             SemPadroes(f);
             Data(f, 3, F::cmpDiferente, dia);
         },
         "not (p.dcadastro between '2024-03-05 00:00:00' and '2024-03-05 23:59:59')"},
        {"date > compares with the day's start",
         [dia](F& f) {
             // The limit is midnight at the start of the day, so a moment later on 5 March itself
             // also passes.
             SemPadroes(f);
             Data(f, 4, F::cmpMaior, dia);
         },
         "(p.dult_atlz_preco > '2024-03-05 00:00:00')"},
        {"date between runs to the end of the last day",
         [dia](F& f) {
             // Each end gets its own time: the first day from 00:00:00, the last one through
             // 23:59:59.
             SemPadroes(f);
             Data(f, 1, F::cmpEntre, dia, QDate(2024, 3, 9));
         },
         "(p.dultimavenda between '2024-03-05 00:00:00' and '2024-03-09 23:59:59')"},
        {"user price 1 has no alias",
         [](F& f) {
             SemPadroes(f);
             f.chkPreco->setChecked(true);
             f.chkPrecoClick();
             f.cboPreco->setCurrentText(QStringLiteral("Usuário 1"));
             f.cboComparaPreco->setCurrentIndex(F::cmpMaiorIgual);
             f.cboComparaPrecoChange();
             f.edtPreco1->SetAsFloat(12.5);
         },
         "(nprecousuario1 >= 12.5)"},
        {"type different from the one chosen",
         [](F& f) {
             SemPadroes(f);
             // The text names '1' although entry 10 was chosen, because cboComparaTipoChange moves
             // the choice to "1 - Mercadoria". A type meant to last has to be set after the
             // comparison.
             f.cboTipoProduto->setCurrentIndex(10);
             f.cboComparaTipo->setCurrentIndex(1);
             f.cboComparaTipoChange();
         },
         "(p.tipoproduto <> '1')"},
        {"semi-finished type",
         [](F& f) {
             SemPadroes(f);
             f.cboTipoProduto->setCurrentText(QStringLiteral("S - Semi-acabado"));
         },
         "(p.tipoproduto = 'S')"},
        {"codes in the order of the filter, brand after location",
         [](F& f) {
             // The boxes are filled in a different order from the one expected, which shows that
             // the text follows the frame's own order: class, maker, location, brand.
             SemPadroes(f);
             f.chkMarca->setChecked(true);
             // Codes are padded with zeros to the width of their column: 12 becomes '00012' here
             // and class 5 becomes '005'.
             f.edtCodMarca->SetAsInteger(12);
             f.chkLocalizacao->setChecked(true);
             f.edtLocalizacao->SetText(QStringLiteral("a1"));
             f.chkClasse->setChecked(true);
             f.edtClasse->SetAsInteger(5);
             f.chkFabricante->setChecked(true);
             // A checked box with an empty code still filters, with the code taken as '0'.
             f.edtFabricante->clear();
         },
         "(p.aclasse = '005') and (p.fabricante_id = '0') and (upper(p.alocalizacao) like 'A1%') and "
         "(p.marca_id = '00012')"},
        {"observation contains the text as typed",
         [](F& f) {
             SemPadroes(f);
             f.chkObservacao->setChecked(true);
             // Unlike the description, this text keeps its case and gets a % on both sides, so it
             // matches anywhere in the observation.
             f.edtObservacao->SetText(QStringLiteral("Freio"));
         },
         "(coalesce(trim((cast(p.aobservacao as varchar(16000) character set ISO8859_1) collate PT_BR)), '') like "
         "'%Freio%')"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        // A new frame for each case, so that no choice carries over from the one before.
        F f;
        c.Escolher(f);
        EXPECT_EQ(Where(f), QString::fromUtf8(c.Esperado));
    }
}

TEST_F(TfmeCustomFiltrosProdutoTest, NothingChosenLeavesWhereAsPassed) {
    F f;
    SemPadroes(f);
    // Blanks alone count as no search, so neither a condition nor a stray "and" is added to what
    // was passed.
    f.edtProcura->SetText(QStringLiteral("   "));
    EXPECT_EQ(Where(f, QStringLiteral("as passed")), QStringLiteral("as passed"));
}

TEST_F(TfmeCustomFiltrosProdutoTest, HookAndEventAddAfterTheFramesOwn) {
    // The derived frame puts its margin condition after the base frame's filters, and the event's
    // condition comes last. The expected text fixes that order.
    TfmeFiltrosTabelaPrecos f;
    SemPadroes(f);
    f.cboMargem->setCurrentText(QStringLiteral("Margem Atacado"));
    f.cboComparaMargem->setCurrentIndex(F::cmpEntre);
    // Choosing a comparison checks chkMargem, which this case does not do itself.
    f.cboComparaMargemChange();
    f.edtMargem1->SetAsFloat(10);
    f.edtMargem2->SetAsFloat(20);
    f.cboTipoProduto->setCurrentIndex(1);
    f.OnAdicionarCriterios = [](F*, ICriteria& Criteria) {
        Criteria.Add(Restricoes->IsNotNull(QStringLiteral("p.acodbarras")));
    };
    EXPECT_TRUE(f.chkMargem->isChecked());
    // The frame is not shown here, so isVisible would be false for every child; isVisibleTo tells
    // whether the widget itself was hidden.
    EXPECT_FALSE(f.chkObservacao->isVisibleTo(&f));
    EXPECT_EQ(Where(f),
              QStringLiteral("(p.tipoproduto = '1') and (nlucro2 between 10 and 20) and (p.acodbarras is not null)"));
}

// The texts are run as the screens run them: the quote finds its product,
// "=" takes every moment of the day, "<>" none of them, ">" the later hours.
TEST_F(TfmeCustomFiltrosProdutoTest, ConditionsSelectTheRightProducts) {
    const auto Quando = [](int Dia, int Hora, int Minuto) {
        return QDateTime(QDate(2024, 3, Dia), QTime(Hora, Minuto));
    };
    // The dates sit on the edges of 5 March: 0001 at its first minute, 0002 at its last, 0003 at
    // midnight of the 6th and 0004 one minute before the 5th begins.
    NovoProduto(QStringLiteral("0001"), {{QStringLiteral("adescricao"), QStringLiteral("LIXA D'AGUA 220")},
                                         {QStringLiteral("dultimacompra"), Quando(5, 0, 0)}});
    NovoProduto(QStringLiteral("0002"), {{QStringLiteral("adescricao"), QStringLiteral("LIXA SECA")},
                                         {QStringLiteral("dultimacompra"), Quando(5, 23, 59)}});
    // This product is inactive as well, so with the defaults on it drops out of the result even
    // when its description matches.
    NovoProduto(QStringLiteral("0003"), {{QStringLiteral("adescricao"), QStringLiteral("LIXA D'AGUA 100")},
                                         {QStringLiteral("dultimacompra"), Quando(6, 0, 0)},
                                         {QStringLiteral("linativo"), QStringLiteral("T")}});
    // The one product given stock figures: 2 in stock against a minimum of 5 puts it below the
    // minimum.
    NovoProduto(QStringLiteral("0004"), {{QStringLiteral("adescricao"), QStringLiteral("ESTOPA")},
                                         {QStringLiteral("dultimacompra"), Quando(4, 23, 59)},
                                         {QStringLiteral("nestoqatual"), 2},
                                         {QStringLiteral("nestoquemin"), 5}});
    const struct {
        const char* Nome;
        std::function<void(F&)> Escolher;
        const char* Esperado;
    } casos[] = {
        {"quote with the defaults", [](F& f) { Procurar(f, 1, QStringLiteral("lixa d'agua")); }, "0001"},
        {"quote without the inactive filter",
         [](F& f) {
             SemPadroes(f);
             Procurar(f, 1, QStringLiteral("lixa d'agua"));
         },
         "0001,0003"},
        {"=", [](F& f) { Data(f, 0, F::cmpIgual, QDate(2024, 3, 5)); }, "0001,0002"},
        {"<>",
         [](F& f) {
             // The defaults must be off, or the inactive 0003 would be missing from the result.
             SemPadroes(f);
             Data(f, 0, F::cmpDiferente, QDate(2024, 3, 5));
         },
         "0003,0004"},
        {">",
         [](F& f) {
             // The comparison is strict against 2024-03-05 00:00:00: 0001 lies exactly on it and
             // is left out, while 0002, later the same day, is found.
             SemPadroes(f);
             Data(f, 0, F::cmpMaior, QDate(2024, 3, 5));
         },
         "0002,0003"},
        {"stock below minimum", [](F& f) { Estoque(f, 3, F::cmpMenor, QStringLiteral("Mínimo")); }, "0004"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        F f;
        c.Escolher(f);
        EXPECT_EQ(Encontrados(Where(f)), QString::fromLatin1(c.Esperado));
    }
}

TEST_F(TfmeCustomFiltrosProdutoTest, StockRowShowsWhatTheComparisonNeeds) {
    F f;
    // isVisible is true only once the parent is on screen, so the frame is shown before anything
    // is checked.
    f.show();
    EXPECT_FALSE(f.cboEstoque->isVisible());
    f.chkEstoque->setChecked(true);
    f.chkEstoqueClick();
    EXPECT_TRUE(f.cboEstoque2->isVisible());
    EXPECT_TRUE(f.edtEstoque1->isVisible());
    EXPECT_FALSE(f.edtEstoque2->isVisible());
    // The second operand never offers the first one's own kind.
    f.cboEstoque->setCurrentText(QStringLiteral("Atual"));
    f.cboEstoqueChange();
    QStringList opcoes;
    for (int i = 0; i < f.cboEstoque2->count(); ++i) opcoes << f.cboEstoque2->itemText(i);
    EXPECT_EQ(opcoes.join(u','), QStringLiteral("Quantidade,Mínimo,Máximo,Ponto Ressup."));
    // Comparing with another stock column leaves no quantity to type, so the quantity box goes
    // away.
    f.cboEstoque2->setCurrentText(QStringLiteral("Máximo"));
    f.cboEstoque2Change();
    EXPECT_FALSE(f.edtEstoque1->isVisible());
    // "Entre" forces a quantity range and locks the second operand.
    f.cboComparacao->setCurrentIndex(F::cmpEntre);
    f.cboComparacaoChange();
    EXPECT_EQ(f.cboEstoque2->currentText(), QStringLiteral("Quantidade"));
    EXPECT_FALSE(f.cboEstoque2->isEnabled());
    EXPECT_TRUE(f.lblE->isVisible());
    EXPECT_TRUE(f.edtEstoque2->isVisible());
    // Unchecking the box hides the whole row, including the quantity box that "Entre" had just
    // brought back.
    f.chkEstoque->setChecked(false);
    f.chkEstoqueClick();
    EXPECT_FALSE(f.edtEstoque1->isVisible());
    EXPECT_FALSE(f.cboComparacao->isVisible());
}

TEST_F(TfmeCustomFiltrosProdutoTest, PriceDateAndTypeRules) {
    F f;
    f.show();
    f.cboComparaPreco->setCurrentIndex(F::cmpEntre);
    // Choosing a comparison checks the price box by itself, and "Entre" brings up the second
    // value.
    f.cboComparaPrecoChange();
    EXPECT_TRUE(f.chkPreco->isChecked());
    EXPECT_TRUE(f.edtPreco2->isVisible());
    f.chkPreco->setChecked(false);
    f.chkPrecoClick();
    EXPECT_FALSE(f.edtPreco1->isVisible());
    EXPECT_FALSE(f.edtPreco2->isVisible());
    f.cboComparaData->setCurrentIndex(F::cmpMaior);
    f.cboComparaDataChange();
    EXPECT_TRUE(f.chkData->isChecked());
    EXPECT_TRUE(f.dtpDataIni->isVisible());
    EXPECT_FALSE(f.dtpDataFin->isVisible());
    // The chosen type does not survive the change of comparison: it falls back to "1 -
    // Mercadoria".
    f.cboTipoProduto->setCurrentText(QStringLiteral("A - Acabado"));
    f.cboComparaTipo->setCurrentIndex(1);
    f.cboComparaTipoChange();
    EXPECT_EQ(f.cboTipoProduto->currentText(), QStringLiteral("1 - Mercadoria"));
    // Going back to the first entry of the type list also returns the comparison to "Igual à...".
    f.cboTipoProduto->setCurrentIndex(0);
    f.cboTipoProdutoChange();
    EXPECT_EQ(f.cboComparaTipo->currentText(), QStringLiteral("Igual à..."));
}

TEST_F(TfmeCustomFiltrosProdutoTest, LeavingACodeBoxNamesTheCodeOrSaysItIsMissing) {
    // Only class 5 and supplier 300 are inserted, so class 99, maker 301 and brand 7 are the
    // missing codes.
    Executar(QStringLiteral("insert into classes (acodclasse, adescricao) values (5, 'FERRAMENTAS')"));
    NovoFornecedor(300, QStringLiteral("TRAMONTINA"));
    const struct {
        const char* Nome;
        // Pointers to members let one table name the widgets of a frame that does not exist yet;
        // each case applies them to its own new frame.
        TztEdit* F::*Codigo;
        TztEdit* F::*Descricao;
        QCheckBox* F::*Caixa;
        qint64 Valor;
        bool Marcada;
        const char* Texto;
    } casos[] = {
        {"group found", &F::edtClasse, &F::edtNomeClasse, &F::chkClasse, 5, true, "FERRAMENTAS"},
        {"group missing", &F::edtClasse, &F::edtNomeClasse, &F::chkClasse, 99, false, "Grupo não cadastrado"},
        {"code 0 clears the name", &F::edtSubclasse, &F::edtNomeSubClasse, &F::chkSubclasse, 0, false, ""},
        {"maker found", &F::edtFabricante, &F::edtNomeFabr, &F::chkFabricante, 300, true, "TRAMONTINA"},
        {"maker missing", &F::edtFabricante, &F::edtNomeFabr, &F::chkFabricante, 301, false,
         "Fabricante não cadastrado"},
        {"brand missing", &F::edtCodMarca, &F::edtDescricaoMarca, &F::chkMarca, 7, false, "Marca não cadastrada"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        // The check box starts in the opposite of the expected state and the name starts as
        // "stale", so a handler that did nothing would fail both checks. Code 0 must clear the
        // name and the box without any "not registered" text.
        F f;
        (f.*c.Caixa)->setChecked(!c.Marcada);
        (f.*c.Descricao)->SetText(QStringLiteral("stale"));
        (f.*c.Codigo)->SetAsInteger(c.Valor);
        // The exit handlers are called directly, and the code box named in the case decides which
        // one runs.
        if (c.Codigo == &F::edtClasse) f.edtClasseExit();
        if (c.Codigo == &F::edtSubclasse) f.edtSubclasseExit();
        if (c.Codigo == &F::edtFabricante) f.edtFabricanteExit();
        if (c.Codigo == &F::edtCodMarca) f.edtCodMarcaExit();
        EXPECT_EQ((f.*c.Caixa)->isChecked(), c.Marcada);
        EXPECT_EQ((f.*c.Descricao)->Text(), QString::fromUtf8(c.Texto));
    }
}

TEST_F(TfmeCustomFiltrosProdutoTest, FindButtonWithoutTheQueryRightIsRefused) {
    F f;
    // The box shows the code padded to three digits, which is why 003 is expected below: the
    // refused click changes neither the code nor the check box.
    f.edtClasse->SetAsInteger(3);
    // A direct call lets the exception reach the test. Through the key press further down, the
    // same refusal arrives as a message box instead.
    try {
        f.spdFindClassesClick();
        FAIL() << "no error";
    } catch (const ESecurityError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Acesso negado"));
    }
    EXPECT_EQ(f.edtClasse->Text(), QStringLiteral("003"));
    EXPECT_FALSE(f.chkClasse->isChecked());
    // F3 in the code box is the same click, refused the same way.
    f.show();
    QTest::keyClick(f.edtCodMarca, Qt::Key_F3);
    // Checked first because Ultima needs at least one box to return.
    ASSERT_FALSE(Caixas.Caixas().isEmpty());
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Acesso negado"));
}

// A person looks at both frames as the screens hold them.
TEST_F(TfmeCustomFiltrosProdutoTest, PicturesOfBothFrames) {
    QWidget hospedeiro;
    auto* layout = new QVBoxLayout(&hospedeiro);
    // The host widget becomes the parent and deletes the frame, so there is no delete here.
    auto* f = new F(&hospedeiro);
    layout->addWidget(f);
    Procurar(*f, 1, QStringLiteral("PARAFUSO"));
    // "Entre" shows the second quantity box too, so the picture has the stock row at its widest.
    Estoque(*f, 3, F::cmpEntre);
    f->chkPreco->setChecked(true);
    f->chkPrecoClick();
    f->chkData->setChecked(true);
    f->chkDataClick();
    FotografarWidget(hospedeiro, QStringLiteral("frCustomFiltrosProduto"));
    QWidget outro;
    auto* l2 = new QVBoxLayout(&outro);
    auto* t = new TfmeFiltrosTabelaPrecos(&outro);
    l2->addWidget(t);
    t->cboComparaMargem->setCurrentIndex(F::cmpEntre);
    t->cboComparaMargemChange();
    FotografarWidget(outro, QStringLiteral("frFiltrosTabelaPrecos"));
    // Asked relative to the frame, so the answer does not depend on the host being on screen.
    EXPECT_TRUE(t->edtMargem2->isVisibleTo(t));
}

}  // namespace tst_frCustomFiltrosProduto_impl
