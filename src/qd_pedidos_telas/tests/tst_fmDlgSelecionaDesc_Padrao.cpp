/*
 * Tests the dialog for picking standard texts of a category, and a confirmation dialog for a
 * postal code that can switch off its own warning. The pick tests queue a handler, mostly through
 * Escolher, and then call AcrescentarTextos, which extends a text in place, or Selecionar, which
 * fills a bundle. Both keep the order in which the rows were picked. The postal code test shares
 * only the database and the scripted modal with the others and checks the stored flag as well.
 */
#include "BancoBalcao.h"

#include <QdFotos.h>
#include <dmDesc_Padrao.h>
#include <fmDlgSelecionaDesc_Padrao.h>
#include <fmDlgValidacaoCEP.h>
#include <ztDBCtrls.h>

#include <QCheckBox>

namespace tst_fmDlgSelecionaDesc_Padrao_impl {

class TfrmDlgSelecionaDesc_PadraoTest : public TBancoBalcao {
protected:
    // Four texts belong to NF and one to CP, so a list that ignored the category would show. CT
    // has none and serves as the empty category.
    TfrmDlgSelecionaDesc_PadraoTest() {
        const char* const textos[][2] = {
            {"NF", "A"}, {"NF", "B"}, {"NF", "C"}, {"CP", "DESPESA"}, {"NF", "MERCADORIA SEM GARANTIA"},
        };
        for (const auto& t : textos)
            Executar(QStringLiteral("insert into hist_padrao (categoria, descricao, acodempresa) values (:c, :d, '1')"),
                     {{QStringLiteral("c"), QString::fromLatin1(t[0])}, {QStringLiteral("d"), QString::fromLatin1(t[1])}});
    }
    // Selects the rows whose texts are listed, in that order, then OK.
    void Escolher(QStringList Textos, const QString& Foto = QString()) {
        FModal.Esperar([=](TForm& Form) {
            auto& f = dynamic_cast<TfrmDlgSelecionaDesc_Padrao&>(Form);
            TDataSet& ds = f.Desc_Padrao->GetDataSet();
            for (const QString& texto : Textos) {
                // Selecting acts on the current row, so the cursor must reach the text first. If
                // Locate fails, another row would be marked, and the expectation reports that.
                EXPECT_TRUE(ds.Locate(QStringLiteral("DESCRICAO"), texto)) << texto.toStdString();
                f.grdDescricoes->SelectedRows().SetCurrentRowSelected(true);
            }
            if (!Foto.isEmpty()) FotografarWidget(f, Foto);
            f.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
            return int(f.ModalResult());
        });
    }
};

// The pieces of the text at CR LF, the empty ones dropped, then the picked
// texts: every line ended by CR LF.
TEST_F(TfrmDlgSelecionaDesc_PadraoTest, AcrescentarTextosAppendsThePickedTextsAsLines) {
    // In the first case "A\r\n\r\nB" splits into A, an empty piece and B; the empty one goes, C is
    // added, and the three lines each get their CR LF. The second picks C before A and must keep
    // that order, although A was stored first.
    const struct {
        const char* Nome;
        QString Texto;
        QStringList Escolhidos;
        QString Resultado;
    } casos[] = {
        {"A, an empty line and B, picking C", QStringLiteral("A\r\n\r\nB"), {QStringLiteral("C")},
         QStringLiteral("A\r\nB\r\nC\r\n")},
        {"an empty text, two in the order picked", QString(), {QStringLiteral("C"), QStringLiteral("A")},
         QStringLiteral("C\r\nA\r\n")},
        {"a duplicate is kept", QStringLiteral("A\r\n"), {QStringLiteral("A")}, QStringLiteral("A\r\nA\r\n")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Escolher(c.Escolhidos);
        // A copy, because AcrescentarTextos changes the text it is given and the case table is
        // constant.
        QString texto = c.Texto;
        ASSERT_TRUE(TfrmDlgSelecionaDesc_Padrao::AcrescentarTextos(QStringLiteral("NF"), texto));
        EXPECT_EQ(texto, c.Resultado);
    }
    // On Cancel the text is left exactly as it was; it does not even gain the closing CR LF that a
    // confirmed call would add.
    FModal.Esperar([](TForm&) { return int(mrCancel); });
    QString texto = QStringLiteral("A");
    EXPECT_FALSE(TfrmDlgSelecionaDesc_Padrao::AcrescentarTextos(QStringLiteral("NF"), texto));
    EXPECT_EQ(texto, QStringLiteral("A"));
}

TEST_F(TfrmDlgSelecionaDesc_PadraoTest, SelecionarNumbersThePickedTextsAndShowsOnlyTheCategory) {
    QStringList listados;
    FModal.Esperar([&](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgSelecionaDesc_Padrao&>(Form);
        TDataSet& ds = f.Desc_Padrao->GetDataSet();
        for (ds.First(); !ds.Eof(); ds.Next()) listados << ds.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        return int(mrCancel);
    });
    IBundlePtr dados;
    EXPECT_FALSE(TfrmDlgSelecionaDesc_Padrao::Selecionar(QStringLiteral("CP"), dados));
    EXPECT_EQ(listados, QStringList{QStringLiteral("DESPESA")});

    // The picks are neither in alphabetical nor in stored order, so the keys obs_000 to obs_002
    // must follow the order of picking, counting from zero.
    Escolher({QStringLiteral("B"), QStringLiteral("MERCADORIA SEM GARANTIA"), QStringLiteral("A")},
             QStringLiteral("descricao_padrao"));
    ASSERT_TRUE(TfrmDlgSelecionaDesc_Padrao::Selecionar(QStringLiteral("NF"), dados));
    EXPECT_EQ(dados->GetInteger(QStringLiteral("qtde")), 3);
    EXPECT_EQ(dados->GetString(QStringLiteral("obs_000")), QStringLiteral("B"));
    EXPECT_EQ(dados->GetString(QStringLiteral("obs_001")), QStringLiteral("MERCADORIA SEM GARANTIA"));
    EXPECT_EQ(dados->GetString(QStringLiteral("obs_002")), QStringLiteral("A"));
}

// Over an empty category a double click does nothing, and OK gives one empty text.
TEST_F(TfrmDlgSelecionaDesc_PadraoTest, AnEmptyCategoryYieldsOneEmptyText) {
    FModal.Esperar([](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgSelecionaDesc_Padrao&>(Form);
        // An invalid index is what a double click gives when no row is under it; the dialog must
        // stay open, with its result still mrNone.
        emit f.grdDescricoes->doubleClicked(QModelIndex());
        EXPECT_EQ(f.ModalResult(), mrNone);
        f.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(f.ModalResult());
    });
    QString texto = QStringLiteral("X");
    ASSERT_TRUE(TfrmDlgSelecionaDesc_Padrao::AcrescentarTextos(QStringLiteral("CT"), texto));
    // X gets its CR LF and the one empty text adds another. Empty pieces are dropped only from the
    // text passed in, not from what the dialog returns.
    EXPECT_EQ(texto, QStringLiteral("X\r\n\r\n"));
}

TEST_F(TfrmDlgSelecionaDesc_PadraoTest, ValidacaoCEPMarksThePostalCodeOnlyWhenTickedAndConfirmed) {
    Executar(QStringLiteral("insert into ceps (acep, auf, aviso_desativado) values ('13015001', 'SP', 'F')"));
    // The cases share one postal code row that is not reset between them, so the case that stores
    // T has to come last.
    const struct {
        const char* Nome;
        int Resultado;
        bool Marcar;
        bool Confirmado;
        const char* Aviso;
    } casos[] = {
        {"cancelled with the box ticked", mrCancel, true, false, "F"},
        {"OK without the box", mrOk, false, true, "F"},
        {"OK with the box", mrOk, true, true, "T"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        FModal.Esperar([&](TForm& Form) {
            auto& f = dynamic_cast<TfrmDlgValidacaoCEP&>(Form);
            EXPECT_EQ(f.lblCEP->text(), QStringLiteral("13015001"));
            EXPECT_EQ(f.lblUF->text(), QStringLiteral("SP"));
            // Tested before the handler sets it: the box starts unticked whenever the dialog
            // opens.
            EXPECT_FALSE(f.chkNaoAvisar->isChecked());
            f.chkNaoAvisar->setChecked(c.Marcar);
            FotografarWidget(f, QStringLiteral("validacao_cep"));
            return c.Resultado;
        });
        // Starts as the opposite of the box, so the check below proves that Confirmar wrote it.
        bool naoAvisar = !c.Marcar;
        EXPECT_EQ(TfrmDlgValidacaoCEP::Confirmar(QStringLiteral("13015001"), QStringLiteral("SP"), naoAvisar),
                  c.Confirmado);
        // The out parameter follows the box even after a cancel, where it is true while the table
        // keeps F. A caller has to look at the return value before relying on it.
        EXPECT_EQ(naoAvisar, c.Marcar);
        EXPECT_EQ(Consultar(QStringLiteral("select aviso_desativado from ceps where acep = '13015001'"))[0][0].toString(),
                  QString::fromLatin1(c.Aviso));
    }
}

}  // namespace tst_fmDlgSelecionaDesc_Padrao_impl
