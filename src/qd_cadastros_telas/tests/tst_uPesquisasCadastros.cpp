/*
 * Drives the category, bank and cost centre search dialogs with a script and checks the rows they
 * list and the data they return. A test first hands FModal a handler, then calls the dialog's
 * Pesquisar, which fills a bundle and tells whether a row was chosen. The handler works the open
 * form as a user would, types, searches and reads Query1, and its return value is the dialog's
 * result. What it reads goes into local variables captured by reference, which are checked once
 * Pesquisar has returned.
 */
#include "../../qd_telas_base/tests/PesquisaTelas.h"

#include <QdTelas.h>
#include <fmDlgPesquisaBanco.h>
#include <fmDlgPesquisaCategoria.h>
#include <fmDlgPesquisaCentroCustos.h>

#include <functional>

namespace tst_uPesquisasCadastros_impl {

class TPesquisasCadastrosTest : public TBancoPesquisa {
protected:
    TPesquisasCadastrosTest() {
        // Categories and cost centres have one row in each company, and both cost centres carry
        // code 1, so only the description tells them apart.
        const char* const linhas[] = {
            "insert into categoria (acodcategoria, acodempresa, adescricao) values (1, '1', 'ALUGUEL')",
            "insert into categoria (acodcategoria, acodempresa, adescricao) values (2, '2', 'ALIMENTAÇÃO')",
            "insert into bancos (acodbanco, adescricao) values ('001', 'BANCO DO BRASIL')",
            "insert into bancos (acodbanco, adescricao) values ('104', 'CAIXA ECONÔMICA')",
            "insert into centro_custos (id, codigo, descricao, acodempresa) values (1, 1, 'LOJA', '1')",
            "insert into centro_custos (id, codigo, descricao, acodempresa) values (2, 1, 'LOGÍSTICA', '2')",
        };
        // Read as UTF-8 because some descriptions have accents.
        for (const char* l : linhas) Executar(QString::fromUtf8(l));
    }
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado FModal;
};

}  // namespace tst_uPesquisasCadastros_impl

using namespace tst_uPesquisasCadastros_impl;

// Each search lists every company's rows whose description begins with the
// text and returns the chosen one (the last listed) in its bundle.
TEST_F(TPesquisasCadastrosTest, SearchesListEveryCompanyAndReturnTheChosenRow) {
    // "al" finds ALIMENTAÇÃO (2) and then ALUGUEL (1), so the last row is ALUGUEL; the lower-case
    // text matches upper-case descriptions. For cost centres the codes are "1" twice, and the LOJA
    // in the bundle shows which row came back.
    const struct {
        const char* Nome;
        const char* Caption;
        const char* Texto;
        std::function<bool(IBundlePtr&)> Pesquisar;
        QStringList Listados;
        QString Bundle;
    } casos[] = {
        {"categories",
         "Pesquisa Categoria",
         "al",
         &TfrmDlgPesquisaCategoria::Pesquisar,
         {"2", "1"},
         "codigo=1|nome=ALUGUEL|descricao=ALUGUEL"},
        {"banks",
         "Pesquisa Banco",
         "ca",
         &TfrmDlgPesquisaBanco::Pesquisar,
         {"104"},
         QString::fromUtf8("codigo=104|nome=CAIXA ECONÔMICA|descricao=CAIXA ECONÔMICA")},
        {"cost centres",
         "Pesquisa de centro de custos",
         "lo",
         &TfrmDlgPesquisaCentroCustos::Pesquisar,
         {"1", "1"},
         "codigo=1|descricao=LOJA"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        QStringList listados;
        QString titulo;
        // Must be registered before Pesquisar is called, since the handler is what answers the
        // dialog.
        FModal.Esperar([&](TForm& Form) {
            // The cast to the common base lets one handler serve all three dialogs; another kind
            // of form would throw std::bad_cast.
            auto& f = dynamic_cast<TfrmDlgPesquisa&>(Form);
            titulo = f.Caption();
            f.edtWhat->SetText(QString::fromLatin1(c.Texto));
            f.btnPesquisar->Click();
            for (f.Query1.First(); !f.Query1.Eof(); f.Query1.Next()) listados << f.Query1.Fields()[0].AsString();
            // The loop leaves the query past its end; Last puts it back on a row, the one that OK
            // then returns.
            f.Query1.Last();
            f.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
            return int(f.ModalResult());
        });
        IBundlePtr dados;
        // An assertion that stops the test, because dados is dereferenced below and starts out
        // null.
        ASSERT_TRUE(c.Pesquisar(dados));
        EXPECT_EQ(titulo, QString::fromUtf8(c.Caption));
        EXPECT_EQ(listados, c.Listados);
        QStringList bundle;
        // Keys are joined in the bundle's own order, so the comparison also fixes which keys exist
        // and their sequence.
        for (int i = 0; i < dados->Count(); ++i) bundle << dados->KeyAt(i) + u'=' + dados->GetString(dados->KeyAt(i));
        EXPECT_EQ(bundle.join(u'|'), c.Bundle);
    }
    // No message box may have appeared in any of the searches; if one did, its text is printed.
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
}

// Bank codes are stored with three digits: the code typed as a number finds
// its bank.
TEST_F(TPesquisasCadastrosTest, ABankCodeTypedAsANumberFindsItsBank) {
    // "1" must find 001 but not 104, which also begins with 1: the code is matched whole after
    // padding. "5" has no bank and lists nothing.
    const struct {
        const char* Texto;
        QStringList Listados;
    } casos[] = {{"1", {"001"}}, {"001", {"001"}}, {"104", {"104"}}, {"5", {}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        QStringList listados;
        FModal.Esperar([&](TForm& Form) {
            auto& f = dynamic_cast<TfrmDlgPesquisa&>(Form);
            // Switches the search from description to code; it has to come before the click, which
            // runs the query.
            f.cboCampo->setCurrentIndex(TfrmDlgPesquisaCodDesc::CampoPorCodigo);
            f.edtWhat->SetText(QString::fromLatin1(c.Texto));
            f.btnPesquisar->Click();
            for (f.Query1.First(); !f.Query1.Eof(); f.Query1.Next()) listados << f.Query1.Fields()[0].AsString();
            // Only the listed rows matter here, so the dialog is cancelled and Pesquisar returns
            // false even when a bank was found.
            return int(mrCancel);
        });
        IBundlePtr dados;
        EXPECT_FALSE(TfrmDlgPesquisaBanco::Pesquisar(dados));
        EXPECT_EQ(listados, c.Listados);
    }
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
}
