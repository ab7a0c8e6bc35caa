/*
 * Runs the supplier search dialog against five rows that the fixture inserts for each test. A
 * modal run is scripted: EscolherPorNome or FModal.Esperar queues a function first, and the static
 * search call made afterwards opens the dialog and lets that function drive it. Other tests create
 * the form directly and work its controls without a modal loop. Message boxes are captured in
 * Caixas, so a test can check the text of a warning or that none appeared.
 */
#include "BancoTelas.h"

#include <CustomEdit.h>
#include <QdTelas.h>
#include <fmDlgPesquisaForn.h>
#include <ztButton.h>
#include <ztDBCtrls.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// FPastaTrabalho is a member, so it exists before the constructor body makes it the current
// folder. The destructor body runs before members are destroyed, so the process has already moved
// back to FPastaAnterior when the temporary folder object goes away.
class DlgPesquisaForn : public TBancoTelas {
protected:
    DlgPesquisaForn() {
        FPastaAnterior = QDir::currentPath();
        QDir::setCurrent(FPastaTrabalho.Caminho());
        // code, company name, trade name, person kind, registry kind, CNPJ, CPF, state registration, inactive
        const char* const linhas[] = {
            "1, 'ALFA LTDA', 'ALFA', 'J', 'F', '12345678000199', null, '111', 'F'",
            "2, 'BETA FABRICA', 'BETA', 'J', 'B', '98765432000100', null, null, 'F'",
            "3, 'CARLOS REPRES', 'CARLOS', 'F', 'R', '', '12345678901', null, 'F'",
            "4, 'DELTA TRANSP', 'DELTA', 'J', 'T', '11111111000111', null, null, 'T'",
            "5, 'JOÃO D''ÁVILA', 'JOÃO', 'F', 'V', null, '99999999999', null, 'F'",
        };
        // Each text is pasted into the statement as raw SQL values, which is why the apostrophe of
        // D'ÁVILA is doubled in the row. The rows hold accents, hence the UTF-8 conversion.
        for (const char* l : linhas)
            Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial, afantasia, atipo, "
                                    "atipocadastro, acgc, acpf, acgf, linativo) values (%1)")
                         .arg(QString::fromUtf8(l)));
    }
    ~DlgPesquisaForn() override { QDir::setCurrent(FPastaAnterior); }

    // Picks the field, sets the text and clicks search, as a user would. A Campo of -1 leaves the
    // combo box with nothing selected.
    static void Pesquisar(TfrmDlgPesquisaForn& F, int Campo, const QString& Texto) {
        F.cboCampo->setCurrentIndex(Campo);
        F.edtWhat->SetText(Texto);
        F.btnPesquisar->Click();
    }
    // Lists the codes in the order the query gives them. A query that was never opened yields an
    // empty list; otherwise the cursor is put back on the first row, so the walk does not leave it
    // at the end.
    static QList<int> Codigos(TfrmDlgPesquisaForn& F) {
        QList<int> codigos;
        TztIBQuery& q = F.Query1;
        if (!q.Active()) return codigos;
        for (q.First(); !q.Eof(); q.Next()) codigos << q.FieldByName(QStringLiteral("ACODFORNECEDOR")).AsInteger();
        q.First();
        return codigos;
    }
    static TztButton* Ok(TForm& Form) { return Form.findChild<TztButton*>(QStringLiteral("btnOk")); }
    // Queues the modal script: a search by name with Texto, then Ok on the
    // row Codigo; the codes listed and those painted red go to the lists.
    void EscolherPorNome(const QString& Texto, int Codigo, QList<int>* Vistos = nullptr,
                         QList<int>* Vermelhos = nullptr) {
        // The function runs only when the dialog opens, after this method has returned. Texto and
        // Codigo are captured by value, but Vistos and Vermelhos are pointers, so the caller's
        // lists must live until the search call is over.
        FModal.Esperar([=](TForm& Form) {
            auto& f = dynamic_cast<TfrmDlgPesquisaForn&>(Form);
            Pesquisar(f, TfrmDlgPesquisaForn::CampoPorNome, Texto);
            if (Vistos) *Vistos = Codigos(f);
            if (Vermelhos) {
                // The colour is read from the grid's model: column 1 gives the foreground and
                // column 0 the code. A cell with no colour of its own gives an invalid QColor,
                // which does not equal red.
                const QAbstractItemModel* m = f.DBGrid1->model();
                for (int r = 0; r < m->rowCount(); ++r)
                    if (m->data(m->index(r, 1), Qt::ForegroundRole).value<QColor>() == QColor(Qt::red))
                        *Vermelhos << m->data(m->index(r, 0)).toInt();
            }
            // Moves the cursor to the wanted row, since Ok takes the current one. The result of
            // Locate is not checked, so a Codigo that is not listed goes unreported here.
            if (f.Query1.Active()) f.Query1.Locate(QStringLiteral("ACODFORNECEDOR"), Codigo);
            Ok(f)->Click();
            // Hands back the result that the Ok click left on the form, so the dialog itself
            // decides how the modal run ends.
            return int(f.ModalResult());
        });
    }

    QdTeste::TPastaTemporaria FPastaTrabalho;
    QString FPastaAnterior;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado FModal;
};

TEST_F(DlgPesquisaForn, OptionsSayWhichKindsAndWhetherInactiveRowsAreListed) {
    // Row 4 is the only inactive one, so it shows up just where ExibirInativos=True is given, and
    // then in red. With PartirDoPadrao the filter is laid over the default options:
    // ExibirInativos=True alone lists 1 to 5. Without it only the named options count, so
    // fabricantes plus transportadores gives rows 2 and 4.
    const struct {
        const char* Nome;
        QString Filtro;
        bool PartirDoPadrao;
        QList<int> Codigos;
        QList<int> Vermelhos;
    } casos[] = {
        {"suppliers only, active only", QStringLiteral("ExibirFornecedores=True"), false, {1}, {}},
        {"every kind and the inactive ones in red", QStringLiteral("ExibirInativos=True"), true, {1, 2, 3, 4, 5}, {4}},
        {"no kind option set: every kind, active only", QString(), false, {1, 2, 3, 5}, {}},
        {"two kinds",
         QStringLiteral("ExibirFabricantes=True;ExibirTransportadores=True;ExibirInativos=True"),
         false,
         {2, 4},
         {4}},
        {"the defaults hide the inactive", QStringLiteral("ExibirInativos=False"), true, {1, 2, 3, 5}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        QList<int> vistos, vermelhos;
        // An empty text matches every name, so the options alone decide the list. Code 1 is
        // missing from the two-kinds case; that is harmless here because only the lists are
        // compared, not the returned bundle.
        EscolherPorNome(QString(), 1, &vistos, &vermelhos);
        IBundlePtr dados;
        TfrmDlgPesquisaForn::PesquisarComFiltro(dados, c.Filtro, c.PartirDoPadrao);
        EXPECT_EQ(vistos, c.Codigos);
        EXPECT_EQ(vermelhos, c.Vermelhos);
    }
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
}

TEST_F(DlgPesquisaForn, OkReturnsTheChosenRowAndCancelAnEmptyBundle) {
    // The prefix contains an apostrophe and accents, so the search has to carry both through to
    // the database to find row 5.
    EscolherPorNome(QStringLiteral("JOÃO D'Á"), 5);
    IBundlePtr dados;
    EXPECT_TRUE(TfrmDlgPesquisaForn::Pesquisar(dados));
    ASSERT_TRUE(dados);
    EXPECT_EQ(dados->GetInteger(QStringLiteral("codigo")), 5);
    EXPECT_EQ(dados->GetString(QStringLiteral("nome")), "JOÃO D'ÁVILA");
    EXPECT_EQ(dados->GetString(QStringLiteral("tipo")), "F");
    // One key carries either document: row 5 has only a CPF and row 1 only a CNPJ, and both come
    // back as cpf_cnpj.
    EXPECT_EQ(dados->GetString(QStringLiteral("cpf_cnpj")), "99999999999");

    EscolherPorNome(QStringLiteral("ALFA"), 1);
    EXPECT_TRUE(TfrmDlgPesquisaForn::Pesquisar(dados));
    EXPECT_EQ(dados->GetString(QStringLiteral("cpf_cnpj")), "12345678000199");
    EXPECT_EQ(dados->GetString(QStringLiteral("ie")), "111");

    // Ok with no rows found does nothing; the dialog is then cancelled.
    QList<int> vistos;
    FModal.Esperar([&](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgPesquisaForn&>(Form);
        Pesquisar(f, TfrmDlgPesquisaForn::CampoPorNome, QStringLiteral("ZZZ"));
        Ok(f)->Click();
        // mrNone means the click did not end the dialog, so the function has to return mrCancel
        // itself.
        EXPECT_EQ(f.ModalResult(), mrNone);
        return int(mrCancel);
    });
    EXPECT_FALSE(TfrmDlgPesquisaForn::Pesquisar(dados));
    // dados still held the ALFA row before this call. Cancelling must leave a bundle that is not
    // null but has no entries, so callers can read it without a null check.
    ASSERT_TRUE(dados);
    EXPECT_EQ(dados->Count(), 0);
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
}

TEST_F(DlgPesquisaForn, EachFieldSearchesItsColumns) {
    TFormPtr<TfrmDlgPesquisaForn> f(TForm::Create<TfrmDlgPesquisaForn>());
    // Without this option row 4 would be hidden and the code and document cases that expect it
    // would fail.
    f->Opcoes->SetBoolean(QStringLiteral("ExibirInativos"), true);
    // Document searches look at CNPJ and CPF together: 123 begins the CNPJ of row 1 and the CPF of
    // row 3. Text without a wildcard matches from the start, while %901 matches only an ending, as
    // in 12345678901.
    const struct {
        const char* Nome;
        int Campo;
        QString Texto;
        QList<int> Codigos;
    } casos[] = {
        {"code", 0, QStringLiteral("4"), {4}},
        {"name prefix", 1, QStringLiteral("BE"), {2}},
        {"name with quote and accents", 1, QStringLiteral("JOÃO D'ÁV"), {5}},
        {"trade name", 2, QStringLiteral("CAR"), {3}},
        {"a document's beginning, either column", 3, QStringLiteral("123"), {1, 3}},
        {"anywhere in a document", 3, QStringLiteral("%000%"), {1, 2, 4}},
        {"a wildcard is kept as typed: the end", 3, QStringLiteral("%901"), {3}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Pesquisar(*f, c.Campo, c.Texto);
        QList<int> codigos = Codigos(*f);
        // Sorted because the order of the result is not what this test checks.
        std::sort(codigos.begin(), codigos.end());
        EXPECT_EQ(codigos, c.Codigos);
    }
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
}

TEST_F(DlgPesquisaForn, TheCodeFieldWantsDigitsAndAText) {
    TFormPtr<TfrmDlgPesquisaForn> f(TForm::Create<TfrmDlgPesquisaForn>());
    // Key clicks go to the application's focus widget, which exists only while the form is active,
    // so the test stops here if activation fails.
    ASSERT_TRUE(QdTeste::Ativar(f.get()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    ASSERT_EQ(f->cboCampo->currentIndex(), TfrmDlgPesquisaForn::CampoPorCodigo);
    f->edtWhat->SetText(QString());
    f->edtWhat->setFocus();
    // The letter is dropped as it is typed and the digits on both sides stay, giving 12.
    QTest::keyClicks(f->edtWhat, QStringLiteral("1A2"));
    EXPECT_EQ(f->edtWhat->Text(), "12");

    // Blanks count as no text: the dialog warns and never opens the query.
    f->edtWhat->SetText(QStringLiteral("  "));
    f->btnPesquisar->Click();
    // The flags are copied from the captured box itself, so the comparison really covers only the
    // text and the title.
    EXPECT_EQ(Caixas.Ultima(), (QdTeste::TCaixa{QStringLiteral("Digite o código a pesquisar"), QStringLiteral("Aviso"),
                                                Caixas.Ultima().Flags}));
    EXPECT_FALSE(f->Query1.Active());

    // Other fields take any character.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    f->edtWhat->SetText(QString());
    f->edtWhat->setFocus();
    QTest::keyClicks(f->edtWhat, QStringLiteral("a1"));
    // Away from the code field the letter is accepted, and it arrives in upper case.
    EXPECT_EQ(f->edtWhat->Text(), "A1");
}

TEST_F(DlgPesquisaForn, AFieldTheDialogDoesNotKnowIsReported) {
    TFormPtr<TfrmDlgPesquisaForn> f(TForm::Create<TfrmDlgPesquisaForn>());
    // With no field selected the dialog must show a message and leave the query closed rather than
    // search by some default.
    Pesquisar(*f, -1, QString());
    EXPECT_EQ(Caixas.Ultima().Texto, "Campo de Pesquisa não implementado");
    EXPECT_FALSE(f->Query1.Active());
}

}  // namespace
