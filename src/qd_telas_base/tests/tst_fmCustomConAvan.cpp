/*
 * Runs an advanced query screen from its filters to its results and on to the printed listing,
 * checking tabs, sorting, the column chooser and what reaches the paper. The screen's Pesquisar
 * builds its SQL from three switches that make the search fail, return no rows or give one NULL
 * rate. Tests set the switches, search, adjust the grid's columns and only then create the
 * listing, which takes its columns, groups and footers from the grid. Printed output is checked as
 * positioned texts from Prepare and, where the reader's view matters, as lines of text taken from
 * an exported PDF.
 */
#include "BancoRelatorios.h"

#include <DBGrids.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <QuickRpt.h>
#include <fmCustomConAvan.h>
#include <repListagemConAvan.h>
#include <CustomEdit.h>
#include <Math.h>
#include <fmDlgMarcarCampos.h>
#include <ztCtrls.h>
#include <ztDBCtrls.h>

#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace tst_fmCustomConAvan_impl {

// The colours as an advanced query: code, description, a rate and a date.
class TfrmConCores : public TfrmCustomConAvan {
public:
    TfrmConCores() {
        setObjectName(QStringLiteral("frmConCores"));
        lblNomeConsulta->setText(QStringLiteral("Consulta Avançada de Cores"));
        auto* filtros = new QVBoxLayout(pnlFiltros);
        filtros->addWidget(new QLabel(QStringLiteral("Todas as cores"), pnlFiltros));
        filtros->addStretch();
        TColumns& c = dbgResultados->Columns();
        // The order of these four columns matters to the tests: item 1 of the chooser is the
        // description and header section 2 is the rate.
        c.Add(QStringLiteral("ACODIGO"), QStringLiteral("Código")).SetWidth(60);
        c.Add(QStringLiteral("ADESCRICAO"), QStringLiteral("Descrição")).SetWidth(200);
        c.Add(QStringLiteral("TAXA"), QStringLiteral("Taxa")).SetWidth(80);
        c.Add(QStringLiteral("DATA"), QStringLiteral("Data")).SetWidth(90);
    }
    QString Falha;  // raised by the search when set
    bool Vazio = false;
    bool TaxaNula = false;  // the green's rate is NULL
    // Throws before touching the dataset, so a failed search leaves any earlier result as it was.
    void Pesquisar() override {
        if (!Falha.isEmpty()) throw Exception(Falha);
        // The rate is the code times 1.5, giving 1.5, 3 and 4.5 for codes 1 to 3. With TaxaNula,
        // nullif turns code 2 into NULL and the product is NULL for that row alone. With Vazio, no
        // code is below zero, so the dataset opens with its fields but without rows.
        qryDados.SQL().SetText(
            QStringLiteral("select acodigo, adescricao, ") +
            (TaxaNula ? QStringLiteral("nullif(acodigo, 2) * 1.5e0") : QStringLiteral("acodigo * 1.5e0")) +
            QStringLiteral(" as taxa, cast('2026-12-13' as date) as data from cores") +
            (Vazio ? QStringLiteral(" where acodigo < 0") : QString()));
        // Closed first so that Open runs the new text instead of keeping the rows of the search
        // before.
        cdsDados.Close();
        cdsDados.Open();
    }
};

class ConAvanTest : public TBancoRelatorios {
protected:
    ConAvanTest() {
        // Lower case on purpose for the sorting test: by character code it would come after AZUL
        // and VERDE, while an order that ignores case puts it first.
        Executar(QStringLiteral("insert into cores values (3, 'amarelo')"));
        Tela.reset(TForm::Create<TfrmConCores>());
    }
    // Destroys the screen while Caixas and the base fixture are still alive. Left to member order,
    // Caixas would go first, since it is declared after Tela.
    ~ConAvanTest() override { Tela.reset(); }

    // Finds the column by field name, so it works wherever the column now stands. Campo must name
    // a column of the grid, because the index found is used directly. The reference is to the
    // grid's own column, so setters called on it change the screen.
    TColumn& Coluna(const char* Campo) {
        TColumns& c = Tela->dbgResultados->Columns();
        return c[c.IndexOf(QLatin1String(Campo))];
    }
    // Reads the rows in the dataset's current order and leaves the cursor at the end; a caller
    // that needs a certain row must move to it again.
    QStringList Descricoes() {
        QStringList d;
        for (Tela->cdsDados.First(); !Tela->cdsDados.Eof(); Tela->cdsDados.Next())
            d << Tela->cdsDados.FieldByName(QStringLiteral("ADESCRICAO")).AsString();
        return d;
    }
    std::unique_ptr<TfrmConCores> Tela;
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_fmCustomConAvan_impl

using namespace tst_fmCustomConAvan_impl;

TEST_F(ConAvanTest, SearchShowsResultsAndAFailedOneStaysOnFilters) {
    EXPECT_EQ(Tela->PageControl1->currentWidget(), Tela->tbsFiltros);
    // The exception must come out of the click handler itself, and the change to the results tab
    // must not have happened by then.
    Tela->Falha = QStringLiteral("Informe um grupo válido e tente novamente");
    EXPECT_THROW(Tela->btnPesquisarClick(), Exception);
    EXPECT_EQ(Tela->PageControl1->currentWidget(), Tela->tbsFiltros);
    Tela->Falha.clear();
    ASSERT_TRUE(Tela->actClicarPesquisar->Execute());  // Ctrl+Enter on Filtros
    EXPECT_EQ(Tela->PageControl1->currentWidget(), Tela->tbsResultados);
    EXPECT_EQ(Tela->edtQtdRegistros->text(), QStringLiteral("3"));
    FotografarWidget(*Tela, QStringLiteral("fmCustomConAvan_resultados"));
    // Ctrl+Enter on Resultados searches nothing.
    Tela->Falha = QStringLiteral("não pesquisa");
    // Falha works as a tripwire here: had the action called Pesquisar, it would have thrown and
    // failed this check.
    EXPECT_NO_THROW(Tela->actClicarPesquisar->Execute());
    Tela->btnVoltarClick();
    EXPECT_EQ(Tela->PageControl1->currentWidget(), Tela->tbsFiltros);
}

TEST_F(ConAvanTest, TitleClicksToggleTheOrderAndTheMarkers) {
    TDBGrid& grade = *Tela->dbgResultados;
    // An empty result is not sorted.
    Tela->Vazio = true;
    Tela->btnPesquisarClick();
    // Without rows the click must set neither an index nor a marker, so the clicks further down
    // start from an unsorted grid.
    Tela->dbgResultadosTitleClick(Coluna("ADESCRICAO"));
    EXPECT_EQ(Tela->cdsDados.IndexName(), QString());
    EXPECT_EQ(grade.SortMarker(Coluna("ADESCRICAO")), smNone);

    Tela->Vazio = false;
    Tela->btnPesquisarClick();
    // One title click with the state expected right after it: the index in use, the marker on the
    // clicked column and the descriptions in row order.
    struct TClique {
        const char* Campo;
        const char* Indice;
        TSortMarker Marca;
        const char* Ordem;
    };
    // These clicks form a sequence, not separate cases. Each click on the same title flips the
    // direction the one before left, and the last one moves to another column, which starts
    // ascending although the previous order was descending.
    const TClique cliques[] = {
        {"ADESCRICAO", "idx_ADESCRICAO", smUp, "amarelo,AZUL,VERDE"},
        {"ADESCRICAO", "idx_ADESCRICAO$Desc", smDown, "VERDE,AZUL,amarelo"},
        {"ADESCRICAO", "idx_ADESCRICAO", smUp, "amarelo,AZUL,VERDE"},
        {"ADESCRICAO", "idx_ADESCRICAO$Desc", smDown, "VERDE,AZUL,amarelo"},
        {"ACODIGO", "idx_ACODIGO", smUp, "AZUL,VERDE,amarelo"},
    };
    for (const TClique& c : cliques) {
        SCOPED_TRACE(c.Indice);
        Tela->dbgResultadosTitleClick(Coluna(c.Campo));
        EXPECT_EQ(Tela->cdsDados.IndexName(), QLatin1String(c.Indice));
        EXPECT_EQ(grade.SortMarker(Coluna(c.Campo)), c.Marca);
        EXPECT_EQ(Descricoes().join(u','), QLatin1String(c.Ordem));
    }
    // Only the last click went to ACODIGO, and ADESCRICAO was marked smDown just before it, so
    // smNone shows the old marker was removed.
    EXPECT_EQ(grade.SortMarker(Coluna("ADESCRICAO")), smNone) << "another column clears the first one's marker";
}

TEST_F(ConAvanTest, ColumnChooserAppliesTicksAndCancelChangesNothing) {
    Tela->btnPesquisarClick();
    QdTeste::TModalRoteirizado modal;
    QStringList vistos;
    // Captures vistos by reference: the list is filled while the dialog is open and compared after
    // EscolherCampos returns.
    modal.Esperar([&](TForm& F) {
        // Casting to a reference throws when some other dialog was opened, so the test cannot go
        // on with the wrong form.
        auto& d = dynamic_cast<TfrmDlgMarcarCampos&>(F);
        for (int i = 0; i < d.QtdCampos(); ++i) vistos << d.ListView1->topLevelItem(i)->text(0);
        d.ListView1->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        return int(mrCancel);
    });
    // The result tells a caller whether the choice was accepted: false on Cancel, with the
    // unticked column still visible, and true on OK.
    EXPECT_FALSE(Tela->EscolherCampos());
    EXPECT_EQ(vistos.join(u','), QStringLiteral("Código,Descrição,Taxa,Data"));
    EXPECT_TRUE(Coluna("ADESCRICAO").Visible());

    modal.Esperar([&](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgMarcarCampos&>(F);
        d.ListView1->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        return int(mrOk);
    });
    EXPECT_TRUE(Tela->EscolherCampos());
    EXPECT_FALSE(Coluna("ADESCRICAO").Visible());
    EXPECT_TRUE(Coluna("TAXA").Visible());
}

// The header's company texts start beside the logo, or at the band's left
// edge without one; the razão social and the CNPJ follow the settings.
TEST_F(ConAvanTest, ListingHeaderWithAndWithoutLogo) {
    Tela->btnPesquisarClick();
    // Esquerda is where the company text must start, 84 with a logo and 8 without, and Empresa is
    // the exact text expected for the settings of the case.
    struct TCaso {
        const char* Nome;
        bool Logo, CNPJ, Razao;
        qreal Esquerda;
        const char* Empresa;
    };
    const TCaso casos[] = {
        {"logo", true, false, false, 84, "LOJA EXEMPLO"},
        {"no logo", false, false, false, 8, "LOJA EXEMPLO"},
        {"corporate name and CNPJ", false, true, true, 8, "LOJA EXEMPLO COMERCIO LTDA - 11.222.333/0001-81"},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // A case without a logo writes NULL over the picture stored by the case before it, so the
        // cases do not leak into each other.
        Executar(QStringLiteral("update cademp set glogotipo = :l"),
                 {{QStringLiteral("l"), c.Logo ? QVariant(Logo()) : QVariant()}});
        AjustesRelatorio(false, c.CNPJ, c.Razao);
        // Comes after the row and the settings have been changed and before the listing is
        // created, so that the header is built from this case's values.
        AbrirEmpresa();
        std::unique_ptr<TQuickRep> listagem = Tela->CriarListagem(QStringLiteral("CORES DA LOJA"));
        EXPECT_DOUBLE_EQ(dynamic_cast<TqrListagemConAvan&>(*listagem).EsquerdaTextos(), c.Esquerda);
        const TQRPreparedReport r = listagem->Prepare();
        ASSERT_EQ(r.PageCount(), 1);
        const QStringList cabecalho = TextosDaBanda(r, QStringLiteral("qrbCabecalho"));
        EXPECT_TRUE(cabecalho.contains(QStringLiteral("CORES DA LOJA")));
        bool achou = false, temLogo = false;
        // Looks in the page's first band, where the header is expected. Any image there counts as
        // the logo, and the company text has to match as a whole, so in the last case the name and
        // the CNPJ must print as a single text.
        for (const TQRPrimitive& i : r.Pages[0].Bands[0].Items) {
            temLogo |= i.Kind == TQRPrimitiveKind::Image;
            if (i.Kind == TQRPrimitiveKind::Text && i.Text == QString::fromUtf8(c.Empresa)) {
                achou = true;
                EXPECT_DOUBLE_EQ(i.Rect.x(), c.Esquerda);
            }
        }
        // Needed because the position check sits inside the loop: if the text were absent, that
        // check would never run and nothing would fail.
        EXPECT_TRUE(achou) << cabecalho.join(u'|').toStdString();
        EXPECT_EQ(temLogo, c.Logo);
    }
}

// Visible columns only, with their titles; a float with thousands and two
// places, a date as dd/mm/yyyy.
TEST_F(ConAvanTest, ListingPrintsTheVisibleColumnsWithTheirFormats) {
    Tela->btnPesquisarClick();
    // Hidden before the listing is created, as the listing is made from the columns the grid
    // shows. Code 1 is therefore missing from the texts below, which run row by row with three
    // values each.
    Coluna("ACODIGO").SetVisible(false);
    std::unique_ptr<TQuickRep> listagem = Tela->CriarListagem(QStringLiteral("Listagem"));
    const TQRPreparedReport r = listagem->Prepare();
    EXPECT_EQ(TextosDaBanda(r, QStringLiteral("qrbTitulos")).join(u'|'), QStringLiteral("Descrição|Taxa|Data"));
    EXPECT_EQ(TextosDaBanda(r, QStringLiteral("qrbDetalhe")).join(u'|'),
              QStringLiteral("AZUL|1,50|13/12/2026|VERDE|3,00|13/12/2026|amarelo|4,50|13/12/2026"));
    const QStringList rodape = TextosDaBanda(r, QStringLiteral("qrbRodape"));
    EXPECT_TRUE(rodape.contains(QStringLiteral("Página: 1"))) << rodape.join(u'|').toStdString();
}

// The grid's column groups print over the titles of their shown columns and
// its footers in one line after the last row, each under its column: the
// sum is the database's over the same rows (a NULL rate adds nothing).
TEST_F(ConAvanTest, ListingPrintsTheGridsGroupsAndFooters) {
    // Neighbouring columns given the same name share one group caption. DATA gets neither group
    // nor footer, which the last case below depends on.
    Coluna("ACODIGO").SetFaixa(QStringLiteral("Cor"));
    Coluna("ADESCRICAO").SetFaixa(QStringLiteral("Cor"));
    Coluna("TAXA").SetFaixa(QStringLiteral("Valores"));
    Coluna("ACODIGO").SetRodapeTexto(QStringLiteral("Totais:"));
    Coluna("ADESCRICAO").SetRodapeContagem(QStringLiteral("Qtde Reg.: %d"));
    Coluna("TAXA").SetRodapeSoma(QStringLiteral("%.2n"));
    Tela->TaxaNula = true;
    Tela->btnPesquisarClick();
    // Computes the expected footer values in the database, apart from the code being tested. The
    // sum comes back as whole hundredths, so no floating point rounding enters: with code 2 giving
    // NULL, 1.5 + 4.5 = 6 arrives as 600. The count still includes the NULL row and gives 3.
    const auto linhas = Consultar(QStringLiteral(
        "select cast(coalesce(sum(nullif(acodigo, 2) * 1.5e0), 0) * 100 as bigint), count(*) from cores"));
    ASSERT_EQ(linhas.size(), 1);
    // Scale is the number of units in one whole, so a hundredth is Scale / 100 units and 600
    // hundredths become 6 before formatting.
    const QString soma = FormatCurr(QStringLiteral(",0.00"), Currency::FromUnits(linhas[0].value(0).toLongLong() *
                                                                                  (Currency::Scale / 100)));
    const QString qtde = QStringLiteral("Qtde Reg.: ") + QString::number(linhas[0].value(1).toInt());

    // Ocultas lists the fields hidden for the case. In Rodape, %1 stands for the count text and %2
    // for the sum; a footer whose column is hidden is simply left out.
    struct TCaso {
        const char* Nome;
        QStringList Ocultas;
        const char* Faixas;  // each with the titles it spans
        const char* Rodape;
    };
    const TCaso casos[] = {
        {"every column", {}, "Cor=Código+Descrição|Valores=Taxa", "Totais:|%1|%2"},
        {"the code hidden", {"ACODIGO"}, "Cor=Descrição|Valores=Taxa", "%1|%2"},
        {"the date alone", {"ACODIGO", "ADESCRICAO", "TAXA"}, "", ""},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // Sets the flag of all three columns on every pass, so a column hidden by one case comes
        // back in the next.
        for (const char* campo : {"ACODIGO", "ADESCRICAO", "TAXA"})
            Coluna(campo).SetVisible(!c.Ocultas.contains(QLatin1String(campo)));
        std::unique_ptr<TQuickRep> listagem = Tela->CriarListagem(QStringLiteral("CORES"));
        const TQRPreparedReport r = listagem->Prepare();
        ASSERT_EQ(r.PageCount(), 1);
        // The vectors hold pointers into r, which stays alive and unchanged until the end of the
        // pass.
        std::vector<const TQRPrimitive*> textos;
        qreal baseTitulos = 0, alturaTitulos = 0;
        std::vector<const TQRPrimitive*> totais, detalhe;
        for (const TQRBandInstance& b : r.Pages[0].Bands) {
            if (b.Name == QStringLiteral("qrbTitulos")) alturaTitulos = b.Height;
            for (const TQRPrimitive& i : b.Items) {
                if (i.Kind != TQRPrimitiveKind::Text) continue;
                if (b.Name == QStringLiteral("qrbTitulos")) textos.push_back(&i);
                if (b.Name == QStringLiteral("qrbTotais")) totais.push_back(&i);
                // Keeps the first four values, enough for the widest row. When fewer columns are
                // shown the surplus belongs to the next row, which does no harm because only as
                // many as there are footers get compared.
                if (b.Name == QStringLiteral("qrbDetalhe") && detalhe.size() < 4) detalhe.push_back(&i);
            }
        }
        // The titles are the lowest texts of the band; a group is any text above them.
        for (const TQRPrimitive* t : textos) baseTitulos = std::max(baseTitulos, t->Rect.top());
        QStringList faixas;
        for (const TQRPrimitive* f : textos) {
            if (f->Rect.top() >= baseTitulos) continue;
            // A title belongs to a group when it lies within the caption's left and right edges,
            // with half a unit of tolerance for rounding. The result reads like
            // "Cor=Código+Descrição", the form used in the cases.
            QStringList sob;
            for (const TQRPrimitive* t : textos)
                if (t->Rect.top() >= baseTitulos && t->Rect.left() >= f->Rect.left() - 0.5 &&
                    t->Rect.right() <= f->Rect.right() + 0.5)
                    sob << t->Text;
            faixas << f->Text + u'=' + sob.join(u'+');
            EXPECT_LT(f->Rect.bottom(), baseTitulos + 1) << "a group sits over the titles";
        }
        EXPECT_EQ(faixas.join(u'|'), QString::fromUtf8(c.Faixas));
        QStringList rodape;
        for (const TQRPrimitive* t : totais) rodape << t->Text;
        EXPECT_EQ(rodape.join(u'|'), QString::fromUtf8(c.Rodape).arg(qtde, soma));
        // Each footer under its column's values (the footed columns come first).
        ASSERT_GE(detalhe.size(), totais.size());
        // Pairs footers and values by position, so with every column shown "Totais:" must start
        // where "1" does, the count where "AZUL" does and the sum where "1,50" does.
        for (size_t i = 0; i < totais.size(); ++i)
            EXPECT_DOUBLE_EQ(totais[i]->Rect.left(), detalhe[i]->Rect.left()) << totais[i]->Text.toStdString();
        // Skips the PDF part as well, since the texts searched for there belong to columns this
        // case hides.
        if (totais.empty()) {
            // Nothing shown asks for a group or a footer: the titles' band as without them.
            EXPECT_EQ(dynamic_cast<TqrListagemConAvan&>(*listagem).qrbTotais, nullptr);
            ASSERT_EQ(textos.size(), 1u);
            EXPECT_EQ(textos[0]->Text, QStringLiteral("Data"));
            EXPECT_DOUBLE_EQ(alturaTitulos, 18);
            continue;
        }

        // What the reader of the paper sees: the groups' line over the
        // titles', the footer line after the last row.
        const QdTeste::TPastaTemporaria pasta;
        const QString pdf = pasta.Arquivo(QStringLiteral("cores.pdf"));
        listagem->ExportToPdf(pdf);
        const QStringList linhasPdf = QdTeste::TextoDoPdf(pdf).split(u'\n');
        // Gives the first line containing the text, or -1 when there is none.
        const auto linhaCom = [&](const QString& Texto) {
            for (int i = 0; i < linhasPdf.size(); ++i)
                if (linhasPdf[i].contains(Texto)) return i;
            return -1;
        };
        const int faixa = linhaCom(QStringLiteral("Valores")), titulos = linhaCom(QStringLiteral("Descrição")),
                  ultima = linhaCom(QStringLiteral("amarelo")), totalPdf = linhaCom(qtde);
        // Only the group line needs this check: the comparisons below chain upwards from it, so a
        // -1 for the titles, the last row or the footer fails one of them.
        ASSERT_GE(faixa, 0) << linhasPdf.join(u'\n').toStdString();
        EXPECT_TRUE(linhasPdf[faixa].contains(QStringLiteral("Cor")));
        EXPECT_LT(faixa, titulos);
        EXPECT_LT(titulos, ultima);
        EXPECT_GT(totalPdf, ultima) << linhasPdf.join(u'\n').toStdString();
        EXPECT_TRUE(linhasPdf.value(totalPdf).contains(soma));
    }
}

// The columns as the user left them on the screen: the rate dragged before
// the code, the description hidden. The paper has them so, each group over
// its columns and the sum under the rate (the database's, a NULL rate adding
// nothing); the hidden column's count goes with it.
TEST_F(ConAvanTest, ListingFollowsTheColumnsTheUserMovedAndHid) {
    Coluna("ACODIGO").SetFaixa(QStringLiteral("Cor"));
    Coluna("ADESCRICAO").SetFaixa(QStringLiteral("Cor"));
    Coluna("TAXA").SetFaixa(QStringLiteral("Valores"));
    Coluna("ADESCRICAO").SetRodapeContagem(QStringLiteral("Qtde Reg.: %d"));
    Coluna("TAXA").SetRodapeSoma(QStringLiteral("%.2n"));
    Tela->TaxaNula = true;
    Tela->btnPesquisarClick();
    // Moves TAXA from position 2 to the front, giving Taxa, Código, Descrição, Data. Done before
    // the description is hidden, while position 2 still counts every column and so means the rate.
    Tela->dbgResultados->horizontalHeader()->moveSection(2, 0);
    Coluna("ADESCRICAO").SetVisible(false);
    const auto linhas = Consultar(
        QStringLiteral("select cast(coalesce(sum(nullif(acodigo, 2) * 1.5e0), 0) * 100 as bigint) from cores"));
    ASSERT_EQ(linhas.size(), 1);
    const QString soma = FormatCurr(QStringLiteral(",0.00"), Currency::FromUnits(linhas[0].value(0).toLongLong() *
                                                                                  (Currency::Scale / 100)));

    std::unique_ptr<TQuickRep> listagem = Tela->CriarListagem(QStringLiteral("CORES"));
    const QdTeste::TPastaTemporaria pasta;
    const QString pdf = pasta.Arquivo(QStringLiteral("cores.pdf"));
    listagem->ExportToPdf(pdf);
    const QStringList linhasPdf = QdTeste::TextoDoPdf(pdf).split(u'\n');
    const auto linhaCom = [&](const QString& Texto) {
        for (int i = 0; i < linhasPdf.size(); ++i)
            if (linhasPdf[i].contains(Texto)) return i;
        return -1;
    };
    const QString todo = linhasPdf.join(u'\n');
    const int faixas = linhaCom(QStringLiteral("Valores")), titulos = linhaCom(QString::fromUtf8("Código")),
              total = linhaCom(soma);
    // Every row prints the same date, so the last line containing it is the last row. The
    // description cannot mark that row here because its column is hidden.
    int ultima = -1;  // the last row's line
    for (int i = 0; i < linhasPdf.size(); ++i)
        if (linhasPdf[i].contains(QStringLiteral("13/12/2026"))) ultima = i;
    ASSERT_GE(faixas, 0) << todo.toStdString();
    ASSERT_GE(titulos, 0) << todo.toStdString();
    const QString& t = linhasPdf[titulos];
    // Within one extracted line, the order of the texts stands for their order across the page.
    EXPECT_LT(t.indexOf(QStringLiteral("Taxa")), t.indexOf(QString::fromUtf8("Código"))) << t.toStdString();
    EXPECT_LT(t.indexOf(QString::fromUtf8("Código")), t.indexOf(QStringLiteral("Data"))) << t.toStdString();
    EXPECT_FALSE(todo.contains(QString::fromUtf8("Descrição"))) << todo.toStdString();
    EXPECT_FALSE(todo.contains(QStringLiteral("AZUL"))) << todo.toStdString();
    EXPECT_FALSE(todo.contains(QStringLiteral("Qtde Reg.:"))) << todo.toStdString();
    // The groups' line over the titles, each caption over its column.
    const QString& f = linhasPdf[faixas];
    EXPECT_EQ(faixas, titulos - 1);
    EXPECT_LT(f.indexOf(QStringLiteral("Valores")), f.indexOf(QStringLiteral("Cor"))) << f.toStdString();
    // Compares offsets from two different lines, so it needs the extracted text to keep the page's
    // horizontal spacing.
    EXPECT_LT(f.indexOf(QStringLiteral("Valores")), t.indexOf(QString::fromUtf8("Código")));
    // The rows: rate first (the first colour's), then its code.
    const QString primeira = linhasPdf.value(linhaCom(QStringLiteral("1,50"))).simplified();
    // simplified() reduces the gaps between columns to single spaces. If "1,50" was not found,
    // value(-1) gives an empty string and the check fails without reading outside the list.
    EXPECT_TRUE(primeira.startsWith(QStringLiteral("1,50 1 13/12/2026"))) << todo.toStdString();
    // The sum first on the line after the last row, under the rate.
    EXPECT_GT(total, ultima) << todo.toStdString();
    // Nothing may stand before the sum, since the rate is now the first column and the count went
    // away with the description.
    EXPECT_TRUE(linhasPdf.value(total).trimmed().startsWith(soma)) << todo.toStdString();
}

// A column whose field the rows lack keeps an empty slot under its title:
// the later titles stay over their values.
TEST_F(ConAvanTest, ListingKeepsAnEmptySlotForAColumnWithoutItsField) {
    // Pesquisar selects no SEM_CAMPO, so this second column has a title but no value in any row.
    Tela->dbgResultados->Columns().Insert(1, QStringLiteral("SEM_CAMPO"), QStringLiteral("Extra")).SetWidth(70);
    Tela->btnPesquisarClick();
    std::unique_ptr<TQuickRep> listagem = Tela->CriarListagem(QStringLiteral("CORES"));
    const TQRPreparedReport r = listagem->Prepare();
    ASSERT_EQ(r.PageCount(), 1);
    // Left edges keyed by the printed text. Titles are unique, but the date repeats in every row,
    // so only the first occurrence of a value is kept.
    QHash<QString, qreal> xTitulo, xValor;
    for (const TQRBandInstance& b : r.Pages[0].Bands)
        for (const TQRPrimitive& i : b.Items) {
            if (i.Kind != TQRPrimitiveKind::Text) continue;
            if (b.Name == QStringLiteral("qrbTitulos")) xTitulo[i.Text] = i.Rect.left();
            if (b.Name == QStringLiteral("qrbDetalhe") && !xValor.contains(i.Text)) xValor[i.Text] = i.Rect.left();
        }
    ASSERT_TRUE(xTitulo.contains(QStringLiteral("Extra")));
    const struct {
        const char* Titulo;
        const char* Valor;
    } pares[] = {{"Código", "1"}, {"Descrição", "AZUL"}, {"Taxa", "1,50"}, {"Data", "13/12/2026"}};
    // If the empty slot were dropped from the rows, AZUL would move left under Extra and every
    // value after it would be one column out.
    for (const auto& p : pares) {
        SCOPED_TRACE(p.Titulo);
        ASSERT_TRUE(xTitulo.contains(QString::fromUtf8(p.Titulo)));
        ASSERT_TRUE(xValor.contains(QLatin1String(p.Valor)));
        EXPECT_DOUBLE_EQ(xValor[QLatin1String(p.Valor)], xTitulo[QString::fromUtf8(p.Titulo)]);
    }
    // The title of the column without a field must take up room of its own ahead of Descrição.
    EXPECT_GT(xTitulo[QStringLiteral("Descrição")], xTitulo[QStringLiteral("Extra")]);
}

// A grid with neither groups nor footers prints neither.
TEST_F(ConAvanTest, ListingWithoutGroupsOrFootersPrintsTitlesAlone) {
    Tela->btnPesquisarClick();
    std::unique_ptr<TQuickRep> listagem = Tela->CriarListagem(QStringLiteral("CORES"));
    // Looked at before Prepare: the footer band must be absent from the listing as created, not
    // just empty once printed.
    EXPECT_EQ(dynamic_cast<TqrListagemConAvan&>(*listagem).qrbTotais, nullptr);
    const TQRPreparedReport r = listagem->Prepare();
    EXPECT_EQ(TextosDaBanda(r, QStringLiteral("qrbTitulos")).join(u'|'),
              QStringLiteral("Código|Descrição|Taxa|Data"));
}

TEST_F(ConAvanTest, PrintListingAsksTheTitleAndACancelPrintsNothing) {
    QList<TQRPreparedReport> previstos;
    // Replaces the preview with a function that prepares each report and keeps it, so a print
    // command can be counted and read without a window.
    QRSetPreviewInterface([&](TQuickRep& R, bool) { previstos << R.Prepare(); });
    // The preview function is shared by the whole program and refers to previstos. The guard
    // removes it even when an ASSERT leaves the test early, and, being declared later, it does so
    // before the list is destroyed.
    const auto restaurar = qScopeGuard([] { QRSetPreviewInterface(nullptr); });
    // Refreshes the enabled state by hand before each look at it; printing must be off until a
    // search has brought rows.
    Tela->ActionList1.UpdateActions();
    EXPECT_FALSE(Tela->actImprimirListagem->isEnabled()) << "nothing searched yet";
    Tela->btnPesquisarClick();
    Tela->ActionList1.UpdateActions();
    ASSERT_TRUE(Tela->actImprimirListagem->isEnabled());

    QdTeste::TModalRoteirizado modal;
    QString padrao;
    // Notes the title the dialog suggests, then cancels. findChild is called without a name and so
    // takes the first TztEdit it finds.
    modal.Esperar([&](TForm& F) {
        padrao = F.findChild<TztEdit*>()->Text();
        return int(mrCancel);
    });
    Tela->actImprimirListagem->Execute();
    EXPECT_EQ(padrao, QStringLiteral("Listagem"));
    // Execute has returned by now, so an empty list means that Cancel ended the command before any
    // preview.
    EXPECT_TRUE(previstos.isEmpty());

    modal.Esperar([&](TForm& F) {
        EXPECT_EQ(F.Caption(), QStringLiteral("Imprimir listagem"));
        F.findChild<TztEdit*>()->SetText(QStringLiteral("CORES"));
        return int(mrOk);
    });
    Tela->actImprimirListagem->Execute();
    // Exactly one report after both runs shows that only the accepted dialog printed, and makes
    // reading the first entry below valid.
    ASSERT_EQ(previstos.size(), 1);
    EXPECT_TRUE(TextosDaBanda(previstos[0], QStringLiteral("qrbCabecalho")).contains(QStringLiteral("CORES")));
}
