/*
 * Exercises the registration of products from purchase items: the tax legend, the checks before a
 * save, the products and supplier links it creates, undoing, and the hand-over from the pre-entry.
 * Linha adds a row with supplier code, own code, description and CST, and Alterar changes a field
 * of the current row. Gravar then either raises a validation error, whose text is compared, or
 * writes to the tables, which are read back by SQL. Questions are answered from RespostasCadastro
 * and recorded in PerguntasCadastro.
 */
#include "CadProdutosPorCompraTeste.h"

#include <Math.h>

namespace {

// The last two digits of the CST decide the legend: 60 and 90 give F, 41 and 51 give N, 00 gives T
// and 40 gives I. A CST of one character gives an empty legend. No save takes place, so legend and
// supplier name are there as soon as the row is filled.
TEST_F(TCadProdutosPorCompraTest, LegendaPeloCSTENomeDoFornecedor) {
    struct {
        const char* CST;
        const char* Legenda;
    } const casos[] = {{"060", "F"}, {"041", "N"}, {"090", "F"}, {"051", "N"}, {"000", "T"}, {"040", "I"}, {"1", ""}};
    for (const auto& c : casos) {
        Linha(QStringLiteral("X"), QStringLiteral("1"), QStringLiteral("X"), QString::fromLatin1(c.CST));
        EXPECT_EQ(Cadastro.cdsItens.FieldByName(QStringLiteral("ALEGENDAALIQUOTA")).AsString(), QLatin1String(c.Legenda))
            << c.CST;
    }
    EXPECT_EQ(Cadastro.cdsItens.FieldByName(QStringLiteral("NOME_FORN")).AsString(), u"DISTRIBUIDORA SETE");
    // An unknown group warns and clears the code.
    Cadastro.cdsItens.Edit();
    Cadastro.cdsItens.FieldByName(QStringLiteral("ACLASSE")).SetAsInteger(99);
    EXPECT_TRUE(Cadastro.cdsItens.FieldByName(QStringLiteral("ACLASSE")).IsNull());
    // value(0) yields an empty string when nothing was asked, so a missing warning fails the
    // comparison instead of reading past the list.
    EXPECT_EQ(PerguntasCadastro.value(0), u"Grupo de produto: Grupo de produto não cadastrado!");
}

// Each refusal of the validation, first row at fault named; nothing saved.
TEST_F(TCadProdutosPorCompraTest, ValidacaoRecusaAntesDeGravar) {
    const QString produto = QStringLiteral("\r\nProduto: P-1-PARAFUSO");
    // One field of a valid row is spoiled per case. A factor of 0,0005 is above zero and still
    // refused, just as 1,0005 counts as 1 in GravarRegistraProdutosEVinculos. The unknown CST has
    // its own ending, without the description, so it does not use the shared suffix.
    struct {
        const char* Caso;
        const char* Campo;
        QVariant Valor;
        QString Mensagem;
    } const casos[] = {
        {"sem código", "COD_PRODUTO_QD", QString(), QStringLiteral("Informe um código para o produto e tente novamente.") + produto},
        {"código existente", "COD_PRODUTO_QD", QStringLiteral("0010"),
         QStringLiteral("Já existe um produto cadastrado com este código: 0010. Verifique e tente novamente.") + produto},
        {"sem unidade", "AUNIDADE", QStringLiteral(" "), QStringLiteral("A unidade do produto deve ser informada.") + produto},
        {"EAN inválido", "ACODBARRAS", QStringLiteral("7891234567890"), QStringLiteral("EAN (Código de barras) inválido.") + produto},
        {"FCI inválido", "NUM_FCI", QStringLiteral("123"),
         QStringLiteral("O número FCI (Ficha de Conteúdo de Importação) informado é inválido. Verifique se o FCI está "
                        "sendo informado corretamente e tente novamente") + produto},
        {"fator 0,0005", "NFATORREDUCAO", 0.0005,
         QStringLiteral("Fator de redução inválido. Deve ser maior que 0(zero) e menor ou igual a 1(um).") + produto},
        {"CST curto", "ASITUACAOTRIB", QStringLiteral("1"), QStringLiteral("CST (Código da situação tributária) inválido.") + produto},
        {"CST desconhecido", "ASITUACAOTRIB", QStringLiteral("099"), QStringLiteral("CST (099) inválido\r\n Produto: P-1")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        // The previous case's bad row has to go first, because the validation names the first row
        // at fault.
        Cadastro.cdsItens.EmptyDataSet();
        Linha(QStringLiteral("P-1"), QStringLiteral("5001"));
        Alterar(c.Campo, c.Valor);
        EXPECT_EQ(Erro([&] { Cadastro.Gravar(); }), c.Mensagem);
    }
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from produtos where acodproduto = '5001'")), u"0");
    Cadastro.cdsItens.EmptyDataSet();
    EXPECT_EQ(Erro([&] { Cadastro.Gravar(); }), u"Erro: Não existem registros para realizar esta operação");
}

// One own code on two rows makes one product and one link; an invalid
// barcode accepted after the question is left out of the product; a factor of
// 1,0005 passes as one.
TEST_F(TCadProdutosPorCompraTest, GravarRegistraProdutosEVinculos) {
    Linha(QStringLiteral("P-1"), QStringLiteral("5001"), QStringLiteral("PARAFUSO"));
    // The check digit is wrong: the first twelve digits weigh 36 + 3 x 33 = 135, which calls for a
    // 5 where the code ends in 0.
    Alterar("ACODBARRAS", QStringLiteral("7891234567890"));
    Alterar("NFATORREDUCAO", 1.0005);
    Linha(QStringLiteral("P-2"), QStringLiteral("5001"), QStringLiteral("PORCA"));
    Linha(QStringLiteral("P-3"), QStringLiteral("5003"), QStringLiteral("ARRUELA"), QStringLiteral("041"));
    // With this off, an invalid barcode becomes a question instead of a refusal. One answer is
    // enough, as P-1 alone was given a bad barcode.
    Cadastro.ProibirCodBarrasInvalido = false;
    RespostasCadastro = {IDYES};
    ASSERT_TRUE(Cadastro.Gravar());
    EXPECT_EQ(PerguntasCadastro.value(0), u"EAN (Código de barras): EAN (Código de barras) inválido.\r\nProduto: P-1-PARAFUSO"
                                  u"\r\nDeseja continuar mesmo assim?");
    const QList<fb::Row> produtos = Consultar(QStringLiteral(
        "select acodproduto, adescricao, coalesce(acodbarras, ''), alegendaaliquota from produtos where acodproduto "
        "starting with '500' order by 1"));
    // Three rows make two products, because P-1 and P-2 share the code 5001. The first row
    // supplies the description, so PARAFUSO stays and PORCA is not used.
    ASSERT_EQ(produtos.size(), 2);
    EXPECT_EQ(produtos[0][1].toString().trimmed(), u"PARAFUSO");
    // Without a valid EAN the product object gives it its own code as barcode.
    EXPECT_EQ(produtos[0][2].toString().trimmed(), u"5001");
    EXPECT_EQ(produtos[0][3].toString().trimmed(), u"F");
    EXPECT_EQ(produtos[1][3].toString().trimmed(), u"N");
    // P-2 gets no link of its own: the repeated own code is linked once, to the supplier code of
    // the row that came first.
    EXPECT_EQ(Valor(QStringLiteral("select list(acodproduto_fornecedor || '=' || acodproduto, ';') from (select * from "
                                   "produtos_fornecedor where cnpj_fornecedor = '11222333000181' order by 1)")),
              u"P-1=5001;P-3=5003");
}

// A taxed row (CST "000") takes the rate position whose percentage is its
// sale ICMS; a rate with no position is refused before anything is written.
TEST_F(TCadProdutosPorCompraTest, TributadoRecebeAPosicaoDaAliquota) {
    // Update or insert fixes the three positions whatever the table already holds, so the cases
    // below do not depend on its initial percentages.
    for (const char* a : {"update or insert into aliquotas (aliquota, percentual) values ('00', 0) matching (aliquota)",
                          "update or insert into aliquotas (aliquota, percentual) values ('01', 18) matching (aliquota)",
                          "update or insert into aliquotas (aliquota, percentual) values ('02', 12) matching (aliquota)"})
        Executar(QString::fromLatin1(a));
    // The rate of 0 is refused although position 00 has exactly that percentage: a taxed product
    // may not take the zero position. 7 is refused because no position set up above has it.
    struct {
        double ICMS;
        const char* Posicao;  // empty: refused
    } const casos[] = {{18, "01"}, {12, "02"}, {7, ""}, {0, ""}};
    // Each case gets a new own code, 6001 to 6004. A reused one would be refused as an existing
    // product after the first successful save.
    int codigo = 6000;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ICMS);
        Cadastro.cdsItens.EmptyDataSet();
        const QString proprio = QString::number(++codigo);
        Linha(QStringLiteral("T-1"), proprio, QStringLiteral("TRIBUTADO"), QStringLiteral("000"));
        Alterar("NICMSVENDA", c.ICMS);
        const QString posicao = QString::fromLatin1(c.Posicao);
        if (posicao.isEmpty()) {
            EXPECT_EQ(Erro([&] { Cadastro.Gravar(); }),
                      QStringLiteral("Não existe alíquota de ICMS cadastrada com o percentual de %1% para o produto "
                                     "tributado. Corrija o % Icms Venda ou cadastre a alíquota e tente novamente."
                                     "\r\nProduto: T-1-TRIBUTADO")
                          .arg(FormatFloat(QStringLiteral("##0.00"), c.ICMS)));
            // The refusal must come before the product is written, so its code may not be found
            // afterwards.
            EXPECT_EQ(Valor(QStringLiteral("select count(*) from produtos where acodproduto = :c"),
                            {{QStringLiteral("c"), proprio}}),
                      u"0");
            continue;
        }
        ASSERT_TRUE(Cadastro.Gravar());
        EXPECT_EQ(Valor(QStringLiteral("select alegendaaliquota || ':' || aposicaoaliquota from produtos where "
                                       "acodproduto = :c"),
                        {{QStringLiteral("c"), proprio}}),
                  QStringLiteral("T:") + posicao);
    }
}

// Undoing goes back to the state fixed by FixarBase, for chosen rows or for the whole list, and a
// copied value is undone like a typed one. The unit column shows each step: CX;CX after copying,
// CX;UN after undoing the second row, UN;UN after undoing the rest.
TEST_F(TCadProdutosPorCompraTest, DesfazerECopiarValores) {
    Linha(QStringLiteral("P-1"), QStringLiteral("5001"));
    Linha(QStringLiteral("P-2"), QStringLiteral("5002"));
    // The two added rows become the baseline here, so undoing everything right after keeps them
    // instead of treating them as additions to be taken back.
    Cadastro.FixarBase();
    Cadastro.DesfazerTodas();
    EXPECT_EQ(Coluna(Cadastro.cdsItens, "COD_PRODUTO_QD"), u"5001;5002");
    // The row copied from is the current one, so the cursor is placed on P-1 before its unit is
    // changed.
    Cadastro.cdsItens.First();
    Alterar("AUNIDADE", QStringLiteral("CX"));
    Cadastro.CopiarValorParaTodos(QStringLiteral("AUNIDADE"));
    EXPECT_EQ(Coluna(Cadastro.cdsItens, "AUNIDADE"), u"CX;CX");
    Cadastro.DesfazerSelecionados({2});
    EXPECT_EQ(Coluna(Cadastro.cdsItens, "AUNIDADE"), u"CX;UN");
    Cadastro.DesfazerTodas();
    EXPECT_EQ(Coluna(Cadastro.cdsItens, "AUNIDADE"), u"UN;UN");
}

// From the pre-entry: the items without a product are handed over, and
// what was registered associates them.
TEST_F(TCadProdutosPorCompraTest, PreLancamentoCadastraEAssociaOsItens) {
    TNFe nota;
    nota.Dets = {Det(1, QStringLiteral("P-100"), QStringLiteral("PARAFUSO 8MM")),
                 Det(2, QStringLiteral("P-200"), QStringLiteral("PORCA 8MM"), QStringLiteral("1"), QStringLiteral("1"),
                     QStringLiteral("<ICMS60><orig>1</orig><CST>60</CST></ICMS60>"))};
    Carregar(nota);
    // The first item is given the existing product 0010 by hand, which leaves P-200 as the one
    // item to hand over.
    PreLan->cdsItens.First();
    PreLan->cdsItens.Edit();
    PreLan->cdsItens.FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(QStringLiteral("0010"));
    PreLan->cdsItens.Post();
    QString recebidas;
    // This callback plays the user's part: it records what was handed over before changing
    // anything, types an own code and saves. The result of Gravar goes back to CadastrarProdutos.
    PreLan->CadastrarProdutosPorCompra = [&](TCadProdutosPorCompra& C) {
        recebidas = Coluna(C.cdsItens, "COD_PRODUTO") + u'|' + Coluna(C.cdsItens, "ASITUACAOTRIB") + u'|' +
                    Coluna(C.cdsItens, "ALEGENDAALIQUOTA") + u'|' + Coluna(C.cdsItens, "CNPJ_FORN") + u'|' +
                    Coluna(C.cdsItens, "NOME_FORN");
        C.cdsItens.First();
        C.cdsItens.Edit();
        C.cdsItens.FieldByName(QStringLiteral("COD_PRODUTO_QD")).SetAsString(QStringLiteral("6200"));
        C.cdsItens.Post();
        return C.Gravar();
    };
    PreLan->CadastrarProdutos();
    // Origin 1 and CST 60 from the note are joined into 160, and the legend F follows from the
    // last two digits.
    EXPECT_EQ(recebidas, u"P-200|160|F|11222333000181|DISTRIBUIDORA SETE");
    EXPECT_EQ(Itens("ACODPRODUTO"), u"0010;6200");
    // The first item now shows the description of product 0010 and not the note's PARAFUSO 8MM.
    // The second keeps PORCA 8MM, which its new product was registered with.
    EXPECT_EQ(Itens("ADESCRICAO"), u"PRODUTO 0010;PORCA 8MM");

    // Products are tied to a registered supplier only.
    Executar(QStringLiteral("update fornecedor set acgc = null where acodfornecedor = 7"));
    // Supplier 7 still has its record; losing the tax number alone is enough to count as not
    // registered.
    EXPECT_EQ(Erro([&] { PreLan->CadastrarProdutos(); }), u"Fornecedor não cadastrado. Não é possível continuar.");
}

}  // namespace
