// The look-ups of groups, subgroups, units, brands, states and ANP codes:
// what each finds for a field and a text, and the bundle it hands back.
#include "BancoCadastrosAuxiliares.h"

#include <CustomEdit.h>
#include <fmDlgPesquisaANP.h>
#include <fmDlgPesquisaClasse.h>
#include <fmDlgPesquisaMarcas.h>
#include <fmDlgPesquisaUF.h>
#include <fmDlgPesquisaUnidadesMedida.h>
#include <ztDBCtrls.h>

#include <QComboBox>

#include <functional>

namespace tst_PesquisasCadastrosAuxiliares_impl {

using TPesquisar = std::function<bool(IBundlePtr&)>;

class TPesquisasAuxiliaresTest : public TBancoCadastrosAuxiliares {
protected:
    // The first column of every row listed for Texto in field Campo; with
    // Escolhido, Ok on the row whose first column is that, else Cancel.
    QStringList Listar(const TPesquisar& Pesquisar, int Campo, const char* Texto, IBundlePtr& Dados,
                       const QString& Escolhido = QString()) {
        QStringList listados;
        FModal.Esperar([&](TForm& Form) {
            auto& f = dynamic_cast<TfrmDlgPesquisa&>(Form);
            f.cboCampo->setCurrentIndex(Campo);
            emit f.cboCampo->activated(Campo);
            f.edtWhat->SetText(QString::fromUtf8(Texto));
            f.btnPesquisar->Click();
            for (f.Query1.First(); !f.Query1.Eof(); f.Query1.Next())
                listados << f.Query1.Fields()[0].AsString().trimmed();
            if (Escolhido.isEmpty()) return int(mrCancel);
            for (f.Query1.First(); !f.Query1.Eof(); f.Query1.Next())
                if (f.Query1.Fields()[0].AsString().trimmed() == Escolhido) break;
            f.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
            return int(f.ModalResult());
        });
        const bool ok = Pesquisar(Dados);
        EXPECT_EQ(ok, !Escolhido.isEmpty());
        return listados;
    }
};

}  // namespace tst_PesquisasCadastrosAuxiliares_impl

using namespace tst_PesquisasCadastrosAuxiliares_impl;

TEST_F(TPesquisasAuxiliaresTest, EachSearchFindsByItsFields) {
    constexpr int Codigo = TfrmDlgPesquisaCodDesc::CampoPorCodigo;
    constexpr int Descricao = TfrmDlgPesquisaCodDesc::CampoPorDescricao;
    const TPesquisar classe = &TfrmDlgPesquisaClasse::Pesquisar, subclasse = &TfrmDlgPesquisaSubClasse::Pesquisar,
                     unidade = &TfrmDlgPesquisaUnidadesMedida::Pesquisar, uf = &TfrmDlgPesquisaUF::Pesquisar,
                     anp = &TfrmDlgPesquisaANP::Pesquisar, marca = &TfrmDlgPesquisaMarcas::Pesquisar;
    const struct {
        const char* Nome;
        TPesquisar Pesquisar;
        int Campo;
        const char* Texto;  // UTF-8
        QStringList Listados;
    } casos[] = {
        // Descriptions: a prefix, accents and case aside, in description order.
        {"group", classe, Descricao, "ferr", {"2", "1"}},
        {"group", classe, Descricao, "", {"2", "1", "7"}},
        {"group", classe, Codigo, "7", {"7"}},
        // Ten digits are past any integer code: nothing, not a conversion error.
        {"group", classe, Codigo, "9999999999", {}},
        {"subgroup", subclasse, Codigo, "302", {"302"}},
        {"subgroup", subclasse, Descricao, "p", {"301", "302"}},
        // A unit code is matched whole, whatever the case typed.
        {"unit", unidade, Codigo, "UN", {"UN"}},
        {"unit", unidade, Codigo, "un", {"UN"}},
        {"unit", unidade, Descricao, "unidade", {"UN", "UND"}},
        {"state", uf, Codigo, "SP", {"SP"}},
        {"state", uf, Descricao, "parana", {"PR"}},
        // ANP rows are listed by id, their first column.
        {"ANP", anp, Codigo, "320102001", {"10"}},
        {"ANP", anp, Descricao, "g", {"10", "11"}},
        // Past the 100th character of a long description.
        {"ANP", anp, Descricao, "%SAE 20W50%", {"12"}},
        {"brand", marca, Codigo, "3", {"3"}},
        {"brand", marca, Descricao, "acop", {"3"}},
        {"brand", marca, TfrmDlgPesquisaMarcas::CampoPorFabricante, "metal", {"1"}},
        // Two suppliers of FORTEX match: the brand is listed once.
        {"brand", marca, TfrmDlgPesquisaMarcas::CampoPorFornecedor, "distribuidora", {"1", "2"}},
        {"brand", marca, TfrmDlgPesquisaMarcas::CampoPorFornecedor, "distribuidora n", {"1"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Nome << " field " << c.Campo << " text " << c.Texto);
        IBundlePtr dados;
        EXPECT_EQ(Listar(c.Pesquisar, c.Campo, c.Texto, dados), c.Listados);
        ASSERT_TRUE(dados);
        EXPECT_EQ(dados->Count(), 0);
    }
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
}

TEST_F(TPesquisasAuxiliaresTest, OkHandsBackTheChosenRow) {
    const struct {
        const char* Nome;
        TPesquisar Pesquisar;
        const char* Escolhido;
        QVariantMap Esperado;
    } casos[] = {
        {"group", &TfrmDlgPesquisaClasse::Pesquisar, "7",
         {{"codigo", 7}, {"nome", "JARDINAGEM"}, {"descricao", "JARDINAGEM"}}},
        {"subgroup", &TfrmDlgPesquisaSubClasse::Pesquisar, "303",
         {{"codigo", 303}, {"nome", "BUCHAS"}, {"descricao", "BUCHAS"}}},
        {"unit", &TfrmDlgPesquisaUnidadesMedida::Pesquisar, "KG", {{"unidade", "KG"}, {"descricao", "QUILOGRAMA"}}},
        {"state", &TfrmDlgPesquisaUF::Pesquisar, "SC",
         {{"codigo", "SC"}, {"nome", "SANTA CATARINA"}, {"descricao", "SANTA CATARINA"}}},
        {"ANP", &TfrmDlgPesquisaANP::Pesquisar, "11",
         {{"id", 11}, {"codigo", "210203001"}, {"descricao", "GLP"}}},
        {"brand", &TfrmDlgPesquisaMarcas::Pesquisar, "2", {{"id", 2}, {"codigo", 2}, {"descricao", "HIDROMAX"}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        IBundlePtr dados;
        Listar(c.Pesquisar, TfrmDlgPesquisaCodDesc::CampoPorDescricao, "", dados, QString::fromLatin1(c.Escolhido));
        ASSERT_TRUE(dados);
        EXPECT_EQ(dados->Count(), c.Esperado.size());
        for (auto it = c.Esperado.cbegin(); it != c.Esperado.cend(); ++it)
            EXPECT_EQ(dados->GetString(it.key()), it.value().toString()) << it.key().toStdString();
    }
}

TEST_F(TPesquisasAuxiliaresTest, TheCodeFieldLimitsWhatIsTyped) {
    const struct {
        const char* Nome;
        TPesquisar Pesquisar;
        int Codigo, Descricao;
    } casos[] = {
        {"group", &TfrmDlgPesquisaClasse::Pesquisar, 10, 100},
        {"ANP", &TfrmDlgPesquisaANP::Pesquisar, 9, 100},
        {"brand", &TfrmDlgPesquisaMarcas::Pesquisar, 10, 60},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        int codigo = 0, descricao = 0;
        FModal.Esperar([&](TForm& Form) {
            auto& f = dynamic_cast<TfrmDlgPesquisa&>(Form);
            descricao = f.edtWhat->maxLength();
            f.cboCampo->setCurrentIndex(TfrmDlgPesquisaCodDesc::CampoPorCodigo);
            emit f.cboCampo->activated(TfrmDlgPesquisaCodDesc::CampoPorCodigo);
            codigo = f.edtWhat->maxLength();
            return int(mrCancel);
        });
        IBundlePtr dados;
        EXPECT_FALSE(c.Pesquisar(dados));
        EXPECT_EQ(codigo, c.Codigo);
        EXPECT_EQ(descricao, c.Descricao);
    }
}
