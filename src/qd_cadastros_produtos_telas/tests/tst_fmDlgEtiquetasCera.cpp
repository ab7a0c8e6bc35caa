// The wax-ribbon dialog's commands: the company, reference and description
// lines of the labels that have a reference, the barcode variants, skipped
// rows, unknown references refused before anything is sent, and "Limpar".
#include "BancoCadastrosProdutos.h"

#include <fmDlgEtiquetasCera.h>

#include <CustomEdit.h>
#include <QdFotos.h>

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace tst_fmDlgEtiquetasCera_impl {

class TEtiquetasCeraTest : public TBancoCadastrosProdutos {
protected:
    TEtiquetasCeraTest() {
        // The description is longer than a label line takes. The expected commands hold its first
        // 18 characters, "MARTELO UNHA 27MM " with the trailing space, while the 8 characters of
        // "PREGO 10" fit whole.
        NovoProduto(QStringLiteral("0001"), {{QStringLiteral("areferencia"), QStringLiteral("MT-27")},
                                             {QStringLiteral("adescricao"), QStringLiteral("MARTELO UNHA 27MM CABO")}});
        NovoProduto(QStringLiteral("0002"), {{QStringLiteral("areferencia"), QStringLiteral("PG-10")},
                                             {QStringLiteral("adescricao"), QStringLiteral("PREGO 10")}});
        // Records one list per call, so the size of Enviadas is the number of sends. The hook is
        // static and captures this, hence the reset in the destructor.
        TfrmDlgEtiquetasCera::EnviarPorta = [this](const QStringList& Linhas) { Enviadas << Linhas; };
    }
    ~TEtiquetasCeraTest() override { TfrmDlgEtiquetasCera::EnviarPorta = nullptr; }
    TFormPtr<TfrmDlgEtiquetasCera> Dialogo() {
        return TFormPtr<TfrmDlgEtiquetasCera>(TForm::Create<TfrmDlgEtiquetasCera>());
    }
    // Columns 1 to 3 take the references of the left, middle and right labels, and column 4 the
    // quantity for the row. The item must already exist.
    static void Celula(TfrmDlgEtiquetasCera& D, int R, int C, const char* Texto) {
        D.StringGrid1->item(R, C)->setText(QLatin1String(Texto));
    }

    QList<QStringList> Enviadas;
};

}  // namespace tst_fmDlgEtiquetasCera_impl

using namespace tst_fmDlgEtiquetasCera_impl;

TEST_F(TEtiquetasCeraTest, CommandsOfTheLabelsWithAReference) {
    const struct {
        const char* Caso;
        // Index set in cboTipoBarra. With 3 the reference goes out as a plain A text line; 1 and 2
        // give a B line with type 3 or 2C, and the description moves down from 80 to 110.
        int TipoBarra;
        std::function<void(TfrmDlgEtiquetasCera&)> Preencher;
        QStringList Linhas;
    } casos[] = {
        {"defaults, left label", 3, [](TfrmDlgEtiquetasCera& D) { Celula(D, 0, 1, "MT-27"); },
         {"N", "Q200,16", "A60,0,0,3,1,1,N,\"FERRAGENS\"", "A40,30,0,3,1,1,N,\"MT-27\"",
          "A40,80,0,3,1,1,N,\"MARTELO UNHA 27MM \"", "q1000", "P1", "N"}},
        {"middle only, quantity 0 skipped, 3/9", 1,
         [](TfrmDlgEtiquetasCera& D) {
             Celula(D, 0, 1, "MT-27");
             // Quantity "0" drops the whole row, so no line for MT-27 is expected although its
             // reference is valid.
             Celula(D, 0, 4, "0");
             // Only the middle column is filled, so the company line starts at 310 and the other
             // two at 293, with nothing for the left and right labels.
             Celula(D, 2, 2, "PG-10");
             Celula(D, 2, 4, "4");
         },
         {"N", "Q200,16", "A310,0,0,3,1,1,N,\"FERRAGENS\"", "B293,30,0,3,2,5,50,B,\"PG-10\"",
          "A293,110,0,3,1,1,N,\"PREGO 10\"", "q1000", "P4", "N"}},
        {"three labels, 2/5 Mod 10", 2,
         [](TfrmDlgEtiquetasCera& D) {
             // A full row is grouped by kind, not by label: three company lines, three references,
             // then three descriptions, each group from left to right. The quantity is left
             // untouched and gives P1.
             Celula(D, 1, 1, "MT-27");
             Celula(D, 1, 2, "PG-10");
             Celula(D, 1, 3, "MT-27");
         },
         {"N", "Q200,16", "A60,0,0,3,1,1,N,\"FERRAGENS\"", "A310,0,0,3,1,1,N,\"FERRAGENS\"",
          "A570,0,0,3,1,1,N,\"FERRAGENS\"", "B40,30,0,2C,2,5,50,B,\"MT-27\"", "B293,30,0,2C,2,5,50,B,\"PG-10\"",
          "B553,30,0,2C,2,5,50,B,\"MT-27\"", "A40,110,0,3,1,1,N,\"MARTELO UNHA 27MM \"",
          "A293,110,0,3,1,1,N,\"PREGO 10\"", "A553,110,0,3,1,1,N,\"MARTELO UNHA 27MM \"", "q1000", "P1", "N"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Enviadas.clear();
        auto d = Dialogo();
        EXPECT_EQ(d->edtFantasia->Text(), QStringLiteral("FERRAGENS"));
        // Checked before the index is changed, while the new dialog still shows its initial
        // choice.
        EXPECT_EQ(d->cboTipoBarra->currentText(), QStringLiteral("Não Imprimir"));
        d->cboTipoBarra->setCurrentIndex(c.TipoBarra);
        c.Preencher(*d);
        d->btnImprimirClick();
        ASSERT_EQ(Enviadas.size(), 1);
        EXPECT_EQ(Enviadas[0], c.Linhas);
        // The memo shows the same lines that were sent, one per line of text.
        EXPECT_EQ(d->Memo1->toPlainText(), c.Linhas.join(u'\n'));
    }
}

// An unknown reference is marked and nothing is sent; the mark itself is refused again. After "Limpar" the
// quantities are empty and a printed row ends with a bare "P".
TEST_F(TEtiquetasCeraTest, UnknownReferencesAndClearing) {
    auto d = Dialogo();
    Celula(*d, 0, 1, "MT-27");
    // A bad reference in the third column of a later row is enough to hold back the valid one in
    // row 0.
    Celula(*d, 4, 3, "XX-99");
    d->btnImprimirClick();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Existem referencias inexistentes, confira!"));
    EXPECT_EQ(d->StringGrid1->item(4, 3)->text(), QStringLiteral("* E R R O *"));
    // No commands were built, so the memo still has this text instead of label lines.
    EXPECT_EQ(d->Memo1->toPlainText(), QStringLiteral("Impressão..."));
    // The mark is now the cell's text and is looked up like any other reference, so it fails
    // again.
    d->btnImprimirClick();
    EXPECT_TRUE(Enviadas.isEmpty());
    d->btnLimparClick();
    for (int r = 0; r < TfrmDlgEtiquetasCera::Linhas; ++r)
        for (int c = 1; c <= 4; ++c) EXPECT_TRUE(d->StringGrid1->item(r, c)->text().isEmpty());
    // The quantity cell stays empty after the clearing. Unlike "0", an empty quantity doesn't skip
    // the row: it prints, with nothing after the P.
    Celula(*d, 3, 1, "PG-10");
    d->btnImprimirClick();
    ASSERT_EQ(Enviadas.size(), 1);
    // Takes the last three lines, where the quantity command sits between the width and the
    // closing N.
    EXPECT_EQ(Enviadas[0].mid(Enviadas[0].size() - 3), (QStringList{"q1000", "P", "N"}));
    FotografarWidget(*d, QStringLiteral("fmDlgEtiquetasCera"));
}
