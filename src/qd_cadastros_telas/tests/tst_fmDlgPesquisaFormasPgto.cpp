#include "../../qd_telas_base/tests/PesquisaTelas.h"

#include <QdTelas.h>
#include <fmDlgPesquisaFormasPgto.h>

namespace tst_fmDlgPesquisaFormasPgto_impl {

class TPesquisaFormasPgtoTest : public TBancoPesquisa {
protected:
    TPesquisaFormasPgtoTest() {
        const struct {
            int Id;
            const char* Codigo;
            const char* Descricao;  // UTF-8
            int Flags;
        } formas[] = {
            {1, "01", "DINHEIRO", 4}, {2, "03", "CARTÃO DE CRÉDITO", 20},   {3, "04", "CARTAO DE DEBITO", 20},
            {4, "1", "UM DÍGITO", 0}, {5, "80", "CRÉDITO DE DEVOLUÇÃO", 2}, {6, "82", "CARTEIRA DO SISTEMA", 6}};
        for (const auto& f : formas)
            Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao, flags) values (:i, :c, :d, :f)"),
                     {{QStringLiteral("i"), f.Id},
                      {QStringLiteral("c"), QString::fromLatin1(f.Codigo)},
                      {QStringLiteral("d"), QString::fromUtf8(f.Descricao)},
                      {QStringLiteral("f"), f.Flags}});
        NovoUsuario(0, QStringLiteral("MESTRE"));
        NovoUsuario(7, QStringLiteral("CAIXA"));
    }

    // The codes the dialog lists for Texto typed in search field Campo, then
    // cancels.
    QStringList Listar(int Campo, const char* Texto) {
        QStringList listados;
        FModal.Esperar([&](TForm& Form) {
            auto& f = dynamic_cast<TfrmDlgPesquisa&>(Form);
            f.cboCampo->setCurrentIndex(Campo);
            f.edtWhat->SetText(QString::fromUtf8(Texto));
            f.btnPesquisar->Click();
            for (f.Query1.First(); !f.Query1.Eof(); f.Query1.Next()) listados << f.Query1.Fields()[0].AsString();
            return int(mrCancel);
        });
        IBundlePtr dados;
        EXPECT_FALSE(TfrmDlgPesquisaFormasPgto::Pesquisar(dados));
        EXPECT_EQ(dados->Count(), 0);
        return listados;
    }

    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado FModal;
};

}  // namespace tst_fmDlgPesquisaFormasPgto_impl

using namespace tst_fmDlgPesquisaFormasPgto_impl;

TEST_F(TPesquisaFormasPgtoTest, OnlyTheMasterUserSeesTheSystemForms) {
    constexpr int Codigo = TfrmDlgPesquisaCodDesc::CampoPorCodigo;
    constexpr int Descricao = TfrmDlgPesquisaCodDesc::CampoPorDescricao;
    const struct {
        int Usuario;
        int Campo;
        const char* Texto;
        QStringList Listados;
    } casos[] = {
        // An empty text lists every offered form by code.
        {0, Descricao, "", {"01", "03", "04", "1", "80", "82"}},
        {7, Descricao, "", {"01", "03", "04", "1"}},
        // The code is compared as text.
        {0, Codigo, "80", {"80"}},
        {7, Codigo, "80", {}},
        {7, Codigo, "1", {"1"}},
        {7, Codigo, "01", {"01"}},
        // A description prefix, case and accents aside (PT_BR collation).
        {7, Descricao, "cartao", {"04", "03"}},
        {0, Descricao, "cr", {"80"}},
        {7, Descricao, "cr", {}},
        {7, Descricao, "%DE%", {"04", "03"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "user " << c.Usuario << ", text " << c.Texto);
        Logar(c.Usuario);
        EXPECT_EQ(Listar(c.Campo, c.Texto), c.Listados);
    }
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
}

TEST_F(TPesquisaFormasPgtoTest, OkReturnsTheChosenCodeAsText) {
    Logar(7);
    QString titulo;
    int tamanhoCodigo = 0, tamanhoDescricao = 0;
    FModal.Esperar([&](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgPesquisa&>(Form);
        titulo = f.Caption();
        tamanhoDescricao = f.edtWhat->maxLength();
        f.cboCampo->setCurrentIndex(TfrmDlgPesquisaCodDesc::CampoPorCodigo);
        emit f.cboCampo->activated(TfrmDlgPesquisaCodDesc::CampoPorCodigo);
        tamanhoCodigo = f.edtWhat->maxLength();
        f.edtWhat->SetText(QStringLiteral("04"));
        f.btnPesquisar->Click();
        f.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(f.ModalResult());
    });
    IBundlePtr dados;
    ASSERT_TRUE(TfrmDlgPesquisaFormasPgto::Pesquisar(dados));
    EXPECT_EQ(titulo, QStringLiteral("Pesquisa de formas de pagamento"));
    EXPECT_EQ(tamanhoDescricao, 30);
    EXPECT_EQ(tamanhoCodigo, 2);
    EXPECT_EQ(dados->GetString(QStringLiteral("codigo")), QStringLiteral("04"));
    EXPECT_EQ(dados->GetString(QStringLiteral("descricao")), QStringLiteral("CARTAO DE DEBITO"));
}
