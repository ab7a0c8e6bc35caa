// The price marking's item list on the demo purchases: what is listed and
// how it is numbered, the cost base, the margin and typed-price rules, the
// save in one transaction and the recovery file.
#include "MarcacaoPrecoTeste.h"

#include <uItensMarcacaoPreco.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace tst_uItensMarcacaoPreco_impl {

class ItensMarcacao : public TMarcacaoPrecoTeste {
protected:
    TItensMarcacaoPreco Lista;
    TClientDataSet& I() { return Lista.Itens(); }
    double V(const char* Campo) { return I().FieldByName(QString::fromLatin1(Campo)).AsFloat(); }
    void Definir(const char* Campo, double Valor) {
        if (I().State() != dsEdit) I().Edit();
        I().FieldByName(QString::fromLatin1(Campo)).SetAsFloat(Valor);
        I().Post();
    }
    void Ir(const char* Codigo) { ASSERT_TRUE(I().Locate(QStringLiteral("ACODPRODUTO"), QString::fromLatin1(Codigo))); }
    void TearDown() override {
        for (int nota : {17701, 17702}) QFile::remove(TItensMarcacaoPreco::ArquivoRecuperacao(nota));
    }
};

// Use-and-consumption and fixed-asset items are counted in N but not listed;
// a zero quantity is neither counted nor listed, only named.
TEST_F(ItensMarcacao, ListaNumeradaSemImobilizadoNemQuantidadeZero) {
    Lista.CarregarItens(17701);
    ASSERT_EQ(I().RecordCount(), 2);
    QStringList ordens;
    for (I().First(); !I().Eof(); I().Next()) ordens << I().FieldByName(QStringLiteral("ORDEM")).AsString();
    EXPECT_EQ(ordens, (QStringList{QStringLiteral("1/3"), QStringLiteral("2/3")}));
    const QString aviso = TItensMarcacaoPreco::ItensNaoCarregados(17701);
    EXPECT_TRUE(aviso.startsWith(QString::fromUtf8("Os seguintes itens não serão carregados")));
    EXPECT_TRUE(aviso.contains(QStringLiteral("917702-FECHO CHATO 4\" ZINCADO: [Qtde: 0, Unid Trans: 1]")))
        << aviso.toStdString();
    EXPECT_TRUE(TItensMarcacaoPreco::ItensNaoCarregados(17702).isEmpty());
    // Neither the user nor a paste adds or removes rows (a silent abort).
    EXPECT_THROW(I().Append(), EAbort);
    EXPECT_THROW(I().Delete(), EAbort);
    EXPECT_EQ(I().RecordCount(), 2);
}

// The price base is the greater of the stored base and this purchase; the
// base edit is blue above the purchase price and plain at it.
TEST_F(ItensMarcacao, BaseArmazenadaOuPrecoDeCompra) {
    struct TCaso {
        const char* Codigo;
        double Compra, Base;
        TCorPreco Cor;
    };
    const TCaso casos[] = {{"917701", 10, 12, TCorPreco::Azul}, {"917702", 10, 10, TCorPreco::Normal}};
    Lista.CarregarItens(17701);
    for (const TCaso& c : casos) {
        Ir(c.Codigo);
        EXPECT_NEAR(V("NPRECOCOMPRA"), c.Compra, 1e-9) << c.Codigo;
        EXPECT_NEAR(V("BASE_CALCULO_PRECO"), c.Base, 1e-9) << c.Codigo;
        EXPECT_EQ(Lista.CorBase(), c.Cor) << c.Codigo;
    }
    // National goods: the ICMS credited (12 % of 10,00 at the base 12,00).
    Ir("917701");
    EXPECT_NEAR(V("PERC_ICMS_COMPRA"), 12, 1e-9);
    EXPECT_NEAR(V("NPRECOSUGERIDO"), 12 - 1.44, 1e-9);
    EXPECT_NEAR(V("NPRECOCUSTO"), 8.8, 1e-9);
    // The base back to the purchase price recomputes the cost base.
    Lista.BasePeloPrecoCompra();
    EXPECT_NEAR(V("BASE_CALCULO_PRECO"), 10, 1e-9);
    EXPECT_NEAR(V("NPRECOSUGERIDO"), 8.8, 1e-9);
    EXPECT_EQ(Lista.CorBase(), TCorPreco::Normal);
}

// Imported goods (origin 1): the purchase ICMS is added and the IPI is left
// out, in the landed cost and in the cost base.
TEST_F(ItensMarcacao, ImportadoSomaIcmsESemIpi) {
    Lista.CarregarItens(17702);
    ASSERT_EQ(I().RecordCount(), 1);
    EXPECT_TRUE(Lista.Importado());
    EXPECT_NEAR(V("NPRECOCUSTO"), 10.4, 1e-9);
    EXPECT_NEAR(V("NPRECOSUGERIDO"), 10.4, 1e-9);
    EXPECT_NEAR(Lista.ComponentesBase()[0], 0.5, 1e-9);  // the IPI is shown, not counted
}

// A margin proposes every price of its group from the cost base; a typed
// price gives its margin and becomes the two-decimal price of that margin.
TEST_F(ItensMarcacao, MargemEPrecoDigitado) {
    Lista.CarregarItens(17701);
    Ir("917702");
    const double custo = V("NPRECOSUGERIDO");
    ASSERT_GT(custo, 1);
    // Proposed at loading from the stored margins, as the baseline.
    EXPECT_GT(V("NPRECOVENDACALC"), custo);
    EXPECT_GE(V("NPRECOVENDACALC"), V("NPRECOVENDALIQCALC"));
    EXPECT_EQ(I().ChangeCount(), 0);

    const double antes = V("NPRECOVENDACALC");
    Definir("NLUCRO_VV", 50);
    EXPECT_GT(V("NPRECOVENDACALC"), antes);
    Definir("NPRECO_A_CALC", 25.555);
    const double precoA = V("NPRECO_A_CALC");
    EXPECT_NEAR(precoA, 25.555, 0.011);
    EXPECT_NEAR(precoA * 100, std::round(precoA * 100), 1e-6);
    EXPECT_NE(V("NLUCRO_A"), 35);
    // The margin found gives back the same price.
    const double margemA = V("NLUCRO_A");
    Definir("NLUCRO_A", 35);
    Definir("NLUCRO_A", margemA);
    EXPECT_NEAR(V("NPRECO_A_CALC"), precoA, 0.0001);

    // Undoing the row returns to the proposed prices.
    Lista.DesfazerLinha();
    EXPECT_NEAR(V("NPRECOVENDACALC"), antes, 1e-9);
    EXPECT_NEAR(V("NLUCRO_A"), 35, 1e-9);
}

// "Atualizar" takes the product's margins again and proposes its prices as
// the new baseline.
TEST_F(ItensMarcacao, AtualizarPeloProduto) {
    Lista.CarregarItens(17701);
    Ir("917702");
    const double antes = V("NPRECOVENDACALC");
    Executar(QStringLiteral("update produtos set nlucro = 50, ncomisvend = 2 where acodproduto = '917702'"));
    Lista.AtualizarDoProduto();
    EXPECT_NEAR(V("NLUCRO_VV"), 50, 1e-9);
    EXPECT_NEAR(V("PERC_COMISSAO"), 2, 1e-9);
    EXPECT_GT(V("NPRECOVENDACALC"), antes);
    EXPECT_EQ(I().ChangeCount(), 0);
}

// With a cost base of 0,01 or less a margin changes no price.
TEST_F(ItensMarcacao, CustoBaseMinimoNaoMudaPrecos) {
    Lista.CarregarItens(17701);
    Ir("917702");
    I().Edit();
    I().FieldByName(QStringLiteral("NPRECOSUGERIDO")).SetAsFloat(0.01);
    I().Post();
    const double preco = V("NPRECOVENDACALC");
    Definir("NLUCRO_VV", 80);
    EXPECT_NEAR(V("NPRECOVENDACALC"), preco, 1e-9);
}

// Lower new prices are raised to the current ones, and found before a save.
TEST_F(ItensMarcacao, PrecosMenoresQueOsAtuais) {
    Lista.CarregarItens(17701);
    Ir("917701");
    Definir("NLUCRO_VV", 1);
    ASSERT_LT(V("NPRECOVENDACALC"), V("NPRECOVENDA"));
    EXPECT_TRUE(Lista.ExistePrecoMenor());
    EXPECT_EQ(Lista.CoresPrecos()[1], TCorPreco::Dourado);
    Lista.AtualizarPrecosMenores();
    EXPECT_FALSE(Lista.ExistePrecoMenor());
    Ir("917701");
    EXPECT_NEAR(V("NPRECOVENDACALC"), 19.90, 0.0001);
}

// One transaction: the prices, margins and base, the blocked stock released,
// the note's flag; the cost only when asked.
TEST_F(ItensMarcacao, GravaTudoNaMesmaTransacao) {
    Lista.CarregarItens(17701);
    Ir("917702");
    Definir("NLUCRO_VV", 45);
    const double novo = V("NPRECOVENDACALC");
    const double custoAntes = ProdutoCampo("917702", "nprecocusto");
    Lista.Gravar(17701, 1, false);
    EXPECT_NEAR(ProdutoCampo("917702", "nprecovenda"), novo, 0.0001);
    EXPECT_NEAR(ProdutoCampo("917702", "nlucro"), 45, 0.0001);
    EXPECT_NEAR(ProdutoCampo("917702", "base_calculo_preco"), 10, 0.0001);
    EXPECT_NEAR(ProdutoCampo("917702", "nprecocusto"), custoAntes, 0.0001);
    EXPECT_NEAR(ProdutoCampo("917702", "nestoqbloq"), 0, 0.0001);
    EXPECT_NEAR(ProdutoCampo("917701", "nestoqbloq"), 0, 0.0001);
    EXPECT_NEAR(ProdutoCampo("917701", "nestoqatual"), 14, 0.0001);
    EXPECT_EQ(Valor(QStringLiteral("select ag_marc_precos from notas where id = 17701")).toString(), u"F");

    // The cost too when asked.
    Lista.CarregarItens(17702);
    Lista.Gravar(17702, 1, true);
    EXPECT_NEAR(ProdutoCampo("917704", "nprecocusto"), 10.4, 0.0001);
}

// A note marked meanwhile elsewhere: nothing of the save stays.
TEST_F(ItensMarcacao, NotaMarcadaPorOutroUsuarioDesfazTudo) {
    Lista.CarregarItens(17701);
    Ir("917702");
    Definir("NLUCRO_VV", 45);
    Executar(QStringLiteral("update notas set ag_marc_precos = 'F' where id = 17701"));
    try {
        Lista.Gravar(17701, 1, false);
        FAIL() << "gravou";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8("Não foi possível atualizar o status da NF.")))
            << e.Message().toStdString();
    }
    EXPECT_NEAR(ProdutoCampo("917702", "nprecovenda"), 9.90, 0.0001);
    EXPECT_NEAR(ProdutoCampo("917702", "nlucro"), 30, 0.0001);
    EXPECT_NEAR(ProdutoCampo("917702", "nestoqbloq"), 10, 0.0001);
}

// The recovery file: in the user's data folder, owner-only; it brings the
// edits back over the loaded list; one of another note is refused.
TEST_F(ItensMarcacao, ArquivoDeRecuperacao) {
    Lista.CarregarItens(17701);
    Ir("917702");
    Definir("NLUCRO_VV", 45);
    const double preco = V("NPRECOVENDACALC");
    Lista.SalvarBackup(17701);
    const QString arquivo = TItensMarcacaoPreco::ArquivoRecuperacao(17701);
    ASSERT_TRUE(QFile::exists(arquivo));
    EXPECT_FALSE(arquivo.startsWith(QCoreApplication::applicationDirPath()));
    EXPECT_EQ(QFileInfo(arquivo).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);

    Lista.CarregarItens(17701);
    Ir("917702");
    EXPECT_NEAR(V("NLUCRO_VV"), 30, 1e-9);
    ASSERT_TRUE(Lista.RecuperarBackup(17701));
    Ir("917702");
    EXPECT_NEAR(V("NLUCRO_VV"), 45, 1e-9);
    EXPECT_NEAR(V("NPRECOVENDACALC"), preco, 1e-9);
    // Still an edit since the baseline: undoing all returns to the proposal.
    Lista.DesfazerTudo();
    Ir("917702");
    EXPECT_NEAR(V("NLUCRO_VV"), 30, 1e-9);

    // The file of note 17701 under the name of 17702.
    QFile::remove(TItensMarcacaoPreco::ArquivoRecuperacao(17702));
    ASSERT_TRUE(QFile::copy(arquivo, TItensMarcacaoPreco::ArquivoRecuperacao(17702)));
    Lista.CarregarItens(17702);
    EXPECT_FALSE(Lista.RecuperarBackup(17702));
    EXPECT_EQ(I().RecordCount(), 1);
}

}  // namespace tst_uItensMarcacaoPreco_impl
