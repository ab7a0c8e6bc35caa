#include "../../qd_telas_base/tests/PesquisaTelas.h"

#include <QdTelas.h>
#include <fmDlgPesquisaCFOP.h>
#include <fmDlgPesquisaCST.h>
#include <fmDlgPesquisaCSTIPI.h>
#include <fmDlgPesquisaCST_PIS_COFINS.h>
#include <fmDlgPesquisaCodigoNCM.h>

#include <QFocusEvent>
#include <QListWidget>

#include <functional>

namespace tst_fmDlgPesquisasTributarias_impl {

class TPesquisasTributariasTest : public TBancoPesquisa {
protected:
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado FModal;

    // The chooser's lists put on the given rows, then OK (or Cancel).
    void Escolher(std::vector<std::pair<const char*, int>> Linhas, bool Ok = true) {
        FModal.Esperar([Linhas, Ok](TForm& Form) {
            for (const auto& [lista, linha] : Linhas)
                Form.findChild<QListWidget*>(QLatin1String(lista))->setCurrentRow(linha);
            return int(Ok ? mrOk : mrCancel);
        });
    }

    // The search runs with Texto on field Campo; the codes it listed.
    QStringList Listar(int Campo, const char* Texto, bool Ok = false) {
        QStringList listados;
        FModal.Esperar([&listados, Campo, Texto, Ok](TForm& Form) {
            auto& f = dynamic_cast<TfrmDlgPesquisa&>(Form);
            f.cboCampo->setCurrentIndex(Campo);
            f.edtWhat->SetText(QString::fromUtf8(Texto));
            f.btnPesquisar->Click();
            for (f.Query1.First(); !f.Query1.Eof(); f.Query1.Next()) listados << f.Query1.Fields()[0].AsString();
            if (Ok) f.Query1.First();
            return int(Ok ? mrOk : mrCancel);
        });
        return listados;
    }
};

QString Bundle(const IBundlePtr& Dados) {
    QStringList partes;
    for (int i = 0; i < Dados->Count(); ++i) partes << Dados->KeyAt(i) + u'=' + Dados->GetString(Dados->KeyAt(i));
    return partes.join(u'|');
}

}  // namespace tst_fmDlgPesquisasTributarias_impl

using namespace tst_fmDlgPesquisasTributarias_impl;

// Each chooser returns the leading characters of its chosen lines; Cancel
// leaves the caller's code as it was.
TEST_F(TPesquisasTributariasTest, ChoosersReturnTheCodeOfTheChosenLines) {
    Executar(QString::fromUtf8("insert into cst_pis_cofins (codigo, descricao) values ('01', 'Operação Tributável')"));
    Executar(QString::fromUtf8("insert into cst_pis_cofins (codigo, descricao) values ('99', 'Outras Operações')"));
    using TEscolha = std::vector<std::pair<const char*, int>>;
    const struct {
        const char* Nome;
        std::function<bool(QString&)> Selecionar;
        TEscolha Linhas;
        bool Ok;
        const char* Esperado;
    } casos[] = {
        {"ICMS untouched", &TfrmDlgPesquisaCST::Selecionar, {}, true, "000"},
        {"ICMS imported, tax substitution", &TfrmDlgPesquisaCST::Selecionar, {{"lstCSTA", 1}, {"lstCSTB", 8}}, true,
         "160"},
        {"ICMS last lines", &TfrmDlgPesquisaCST::Selecionar, {{"lstCSTA", 8}, {"lstCSTB", 10}}, true, "890"},
        {"ICMS cancelled", &TfrmDlgPesquisaCST::Selecionar, {{"lstCSTA", 1}}, false, "xyz"},
        {"IPI full list", &TfrmDlgPesquisaCSTIPI::Selecionar, {}, true, "00"},
        {"IPI full list, last", &TfrmDlgPesquisaCSTIPI::Selecionar, {{"lstCST", 13}}, true, "99"},
        {"IPI exits", [](QString& C) { return TfrmDlgPesquisaCSTIPI::SelecionarPorTipo(C, 1); }, {}, true, "50"},
        {"IPI entries, last", [](QString& C) { return TfrmDlgPesquisaCSTIPI::SelecionarPorTipo(C, 0); },
         {{"lstCST", 6}}, true, "49"},
        {"PIS/COFINS", &TfrmDlgPesquisaCST_PIS_COFINS::Selecionar, {{"lstCST", 1}}, true, "99"},
        {"PIS/COFINS cancelled", &TfrmDlgPesquisaCST_PIS_COFINS::Selecionar, {}, false, "xyz"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Escolher(c.Linhas, c.Ok);
        QString cst = QStringLiteral("xyz");
        EXPECT_EQ(c.Selecionar(cst), c.Ok);
        EXPECT_EQ(cst, QLatin1String(c.Esperado));
    }
    EXPECT_EQ(FModal.Executados(), int(std::size(casos)));
}

// The PIS/COFINS lines come from the table, the code cut or padded to two
// characters; an empty table offers nothing, and OK then returns nothing.
TEST_F(TPesquisasTributariasTest, PisCofinsLinesComeFromTheTableAndAnEmptyOneGivesNothing) {
    Escolher({});
    QString cst = QStringLiteral("xyz");
    EXPECT_FALSE(TfrmDlgPesquisaCST_PIS_COFINS::Selecionar(cst));
    EXPECT_EQ(cst, QStringLiteral("xyz"));

    Executar(QString::fromUtf8("insert into cst_pis_cofins (codigo, descricao) values ('7', 'Sete')"));
    Executar(QString::fromUtf8("insert into cst_pis_cofins (codigo, descricao) values ('50', 'Com Crédito')"));
    TFormPtr<TfrmDlgPesquisaCST_PIS_COFINS> dialogo(TForm::Create<TfrmDlgPesquisaCST_PIS_COFINS>());
    QStringList linhas;
    for (int i = 0; i < dialogo->lstCST->count(); ++i) linhas << dialogo->lstCST->item(i)->text();
    EXPECT_EQ(linhas, QStringList({QString::fromUtf8("50-Com Crédito"), QStringLiteral("7 -Sete")}));
    EXPECT_EQ(dialogo->lstCST->currentRow(), 0);
}

// Enter in a list accepts the chosen line; elsewhere it keeps its meaning.
// The ICMS chooser starts with OK as the default and then follows its
// situation list.
TEST_F(TPesquisasTributariasTest, OkIsTheDefaultButtonWhileTheListHasTheFocus) {
    auto foco = [](QWidget* Lista, QEvent::Type Tipo) {
        QFocusEvent evento(Tipo);
        QApplication::sendEvent(Lista, &evento);
    };
    TFormPtr<TfrmDlgPesquisaCSTIPI> ipi(TForm::Create<TfrmDlgPesquisaCSTIPI>());
    TztButton* okIpi = ipi->findChild<TztButton*>(QStringLiteral("btnOk"));
    EXPECT_FALSE(okIpi->Default());
    foco(ipi->lstCST, QEvent::FocusIn);
    EXPECT_TRUE(okIpi->Default());
    foco(ipi->lstCST, QEvent::FocusOut);
    EXPECT_FALSE(okIpi->Default());

    TFormPtr<TfrmDlgPesquisaCST> icms(TForm::Create<TfrmDlgPesquisaCST>());
    TztButton* okIcms = icms->findChild<TztButton*>(QStringLiteral("btnOk"));
    EXPECT_TRUE(okIcms->Default());
    foco(icms->lstCSTB, QEvent::FocusOut);
    EXPECT_FALSE(okIcms->Default());
    foco(icms->lstCSTB, QEvent::FocusIn);
    EXPECT_TRUE(okIcms->Default());
}

class TPesquisaCFOPTest : public TPesquisasTributariasTest {
protected:
    TPesquisaCFOPTest() {
        for (const char* l : {"('1.102', 'COMPRA PARA COMERCIALIZACAO', 'Compras de mercadorias')",
                              "('3.101', 'COMPRA PARA INDUSTRIALIZACAO', NULL)",
                              "('5.102', 'VENDA DE MERCADORIA', 'Vendas de mercadorias')",
                              "('5.405', 'VENDA COM ST', NULL)", "('7.101', 'VENDA DE PRODUCAO', NULL)"})
            Executar(QStringLiteral("insert into operacoes (acodnatope, adescnatope, aplicacao) values ") +
                     QLatin1String(l));
    }
};

// Bit 0 of Tipos lists the entries (codes below "500"), bit 1 the exits;
// both or neither list every code. The code is typed and compared without its
// dot, so "5.102" is an exit.
TEST_F(TPesquisaCFOPTest, TheDirectionAndTheTypedTextFilterTheCodes) {
    const struct {
        int Tipos;
        int Campo;
        const char* Texto;
        QStringList Listados;
    } casos[] = {
        {1, TfrmDlgPesquisaCFOP::CampoPorCodigo, "5", {}},
        {2, TfrmDlgPesquisaCFOP::CampoPorCodigo, "5", {"5.102", "5.405"}},
        {-1, TfrmDlgPesquisaCFOP::CampoPorCodigo, "", {"1.102", "3.101", "5.102", "5.405", "7.101"}},
        {0, TfrmDlgPesquisaCFOP::CampoPorCodigo, "", {"1.102", "3.101", "5.102", "5.405", "7.101"}},
        {1, TfrmDlgPesquisaCFOP::CampoPorCodigo, "", {"1.102", "3.101"}},
        {2, TfrmDlgPesquisaCFOP::CampoPorCodigo, "", {"5.102", "5.405", "7.101"}},
        {-1, TfrmDlgPesquisaCFOP::CampoPorCodigo, "5102", {"5.102"}},
        {-1, TfrmDlgPesquisaCFOP::CampoPorDescricao, "VENDA", {"5.405", "5.102", "7.101"}},
        {1, TfrmDlgPesquisaCFOP::CampoPorDescricao, "%MERC%", {"1.102"}},
        {-1, TfrmDlgPesquisaCFOP::CampoPorDescricao, "%MERC", {}},  // a "%" typed: used as typed
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Tipos << " " << c.Texto);
        QStringList listados;
        FModal.Esperar([&](TForm& Form) {
            auto& f = dynamic_cast<TfrmDlgPesquisaCFOP&>(Form);
            f.cboCampo->setCurrentIndex(c.Campo);
            f.edtWhat->SetText(QLatin1String(c.Texto));
            f.btnPesquisar->Click();
            for (f.Query1.First(); !f.Query1.Eof(); f.Query1.Next())
                listados << f.Query1.FieldByName(QStringLiteral("ACODNATOPE")).AsString();
            return int(mrCancel);
        });
        IBundlePtr dados;
        EXPECT_FALSE(TfrmDlgPesquisaCFOP::PesquisarPorTipo(dados, c.Tipos));
        EXPECT_EQ(listados, c.Listados);
    }
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
}

// The chosen row comes back with its code and description; the boxes below
// the grid show it with its application.
TEST_F(TPesquisaCFOPTest, TheChosenOperationComesBackInTheBundle) {
    QString aplicacao;
    FModal.Esperar([&](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgPesquisaCFOP&>(Form);
        f.cboCampo->setCurrentIndex(TfrmDlgPesquisaCFOP::CampoPorCodigo);
        f.edtWhat->SetText(QStringLiteral("51"));
        f.btnPesquisar->Click();
        aplicacao = f.memAplicacao->toPlainText();
        return int(mrOk);
    });
    IBundlePtr dados;
    ASSERT_TRUE(TfrmDlgPesquisaCFOP::Pesquisar(dados));
    EXPECT_EQ(Bundle(dados), QStringLiteral("codigo=5.102|nome=VENDA DE MERCADORIA|descricao=VENDA DE MERCADORIA"));
    EXPECT_EQ(aplicacao, QStringLiteral("Vendas de mercadorias"));
}

// Codes are searched as text prefixes; descriptions upper-cased, and a text
// holding "%" is used as typed.
TEST_F(TPesquisasTributariasTest, NcmSearchByCodeAndDescription) {
    for (const char* l : {"('84212100', 'APARELHOS PARA FILTRAR AGUA')", "('84212100-1', 'FILTROS IMPORTADOS')",
                          "('09011110', 'CAFÉ NÃO TORRADO')", "('09', 'Café, chá, mate')",
                          "('842199', '84X21 OUTROS')"})
        Executar(QStringLiteral("insert into tabela_ncm (codigo, descricao) values ") + QString::fromUtf8(l));
    const struct {
        int Campo;
        const char* Texto;
        QStringList Listados;
    } casos[] = {
        {TfrmDlgPesquisaCodDesc::CampoPorCodigo, "8421", {"84212100", "84212100-1", "842199"}},
        {TfrmDlgPesquisaCodDesc::CampoPorCodigo, "84212100-", {"84212100-1"}},
        {TfrmDlgPesquisaCodDesc::CampoPorCodigo, "", {"09", "09011110", "84212100", "84212100-1", "842199"}},
        {TfrmDlgPesquisaCodDesc::CampoPorDescricao, "café", {"09011110", "09"}},
        {TfrmDlgPesquisaCodDesc::CampoPorDescricao, "84%21", {}},
        {TfrmDlgPesquisaCodDesc::CampoPorDescricao, "84%21%", {"842199"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        const QStringList listados = Listar(c.Campo, c.Texto);
        IBundlePtr dados;
        EXPECT_FALSE(TfrmDlgPesquisaCodigoNCM::Pesquisar(dados));
        EXPECT_EQ(listados, c.Listados);
    }
    Listar(TfrmDlgPesquisaCodDesc::CampoPorCodigo, "84212100-1", true);
    IBundlePtr dados;
    ASSERT_TRUE(TfrmDlgPesquisaCodigoNCM::Pesquisar(dados));
    EXPECT_EQ(Bundle(dados), QStringLiteral("codigo=84212100-1|nome=FILTROS IMPORTADOS|descricao=FILTROS IMPORTADOS"));
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
}
