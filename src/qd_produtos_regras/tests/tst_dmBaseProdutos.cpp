/*
 * Drives TBaseProdutos against a database: look-ups, code numbering, validation on posting, price
 * rounding and stock postings. The tests put rows in place directly with NovoProduto and Executar,
 * which bypass the object's checks, then act through the object. What the object wrote is read
 * back with NaSessao, inside its own transaction, because it may not be committed yet. Tests that
 * run several cases over the same rows roll the session back between them, and SCOPED_TRACE names
 * the failing case.
 */
#include "BancoProdutos.h"

#include <dmEmpresas.h>
#include <uAppCore.h>

#include <DBClient.h>
#include <Provider.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

#include <functional>

namespace tst_dmBaseProdutos_impl {

using uAppCore::EValidationError;

class TBaseProdutosTest : public TBancoProdutos {
protected:
    // A new row with the given fields set, posted through the object.
    void Inserir(const std::function<void(TBaseProdutos&)>& Preencher) {
        // A Null key opens the dataset without rows, ready for the insertion.
        Produtos->FindByKey(QVariant());
        Produtos->Append();
        Produtos->SetDescricao(QStringLiteral("NOVO"));
        // Runs after the default description, so a filler may replace it. An exception from Post
        // passes to the caller with the row still in insertion, and the caller has to cancel it or
        // correct it.
        Preencher(*Produtos);
        Produtos->Post();
    }
};

}  // namespace tst_dmBaseProdutos_impl

using namespace tst_dmBaseProdutos_impl;

TEST_F(TBaseProdutosTest, LooksUpTheCompanysProductsByCodeBarcodeAndReference) {
    // One product answers to all three look-ups with different texts, while 0009 exists only in
    // company 2 and must stay invisible to the look-up by code.
    NovoProduto(QStringLiteral("0007"), {{QStringLiteral("acodbarras"), QStringLiteral("7891000315507")},
                                         {QStringLiteral("areferencia"), QStringLiteral("REF-1")}});
    NovoProduto(QStringLiteral("0009"), {{QStringLiteral("acodempresa"), QStringLiteral("2")}});
    const struct {
        const char* Caso;
        std::function<bool(TBaseProdutos&)> Busca;
        const char* Esperado;  // nullptr: nothing found
    } casos[] = {
        {"code", [](TBaseProdutos& p) { return p.FindByKey(QStringLiteral("0007")); }, "0007"},
        {"code typed with blanks", [](TBaseProdutos& p) { return p.FindByKey(QStringLiteral(" 0007 ")); }, "0007"},
        {"another company's code", [](TBaseProdutos& p) { return p.FindByKey(QStringLiteral("0009")); }, nullptr},
        {"unknown code", [](TBaseProdutos& p) { return p.LocalizarPorCodigo(QStringLiteral("0008")); }, nullptr},
        {"injected code", [](TBaseProdutos& p) { return p.LocalizarPorCodigo(QStringLiteral("x' or '1'='1")); }, nullptr},
        {"barcode", [](TBaseProdutos& p) { return p.LocalizarPorCodBarras(QStringLiteral("7891000315507 ")); }, "0007"},
        {"reference", [](TBaseProdutos& p) { return p.LocalizarPorReferencia(QStringLiteral("REF-1")); }, "0007"},
        // Not trimmed (Firebird itself ignores trailing blanks in comparisons).
        {"reference with a leading blank",
         [](TBaseProdutos& p) { return p.LocalizarPorReferencia(QStringLiteral(" REF-1")); }, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(c.Busca(*Produtos), c.Esperado != nullptr);
        // The current row is compared only after a hit, since a miss leaves no product to compare.
        if (c.Esperado) { EXPECT_EQ(Produtos->GetCodProduto(), QString::fromLatin1(c.Esperado)); }
    }
    // FindByKey refused this very code above; the existence test does not look at the company.
    EXPECT_TRUE(Produtos->CheckExist(QStringLiteral("0009")));  // any company
    EXPECT_FALSE(Produtos->CheckExist(QStringLiteral("0008")));
}

// Both companies hold code 0005 with opposite flags: each read and write by
// code keeps to the current company's product.
TEST_F(TBaseProdutosTest, ReadsAndWritesByCodeKeepToTheCurrentCompany) {
    NovoProduto(QStringLiteral("0005"), {{QStringLiteral("lpossui_serial_producao"), QStringLiteral("F")},
                                         {QStringLiteral("lcontrolar_validade_lote"), QStringLiteral("F")}});
    NovoProduto(QStringLiteral("0005"), {{QStringLiteral("acodempresa"), QStringLiteral("2")},
                                         {QStringLiteral("adescricao"), QStringLiteral("OUTRO PRODUTO")},
                                         {QStringLiteral("lpossui_serial_producao"), QStringLiteral("T")},
                                         {QStringLiteral("lcontrolar_validade_lote"), QStringLiteral("T")}});
    EXPECT_FALSE(TBaseProdutos::PossuiSerialProducao(QStringLiteral("0005"), nullptr));
    EXPECT_FALSE(TBaseProdutos::ControlaValidadeLote(QStringLiteral("0005")));

    // The other company's note waits for its price marking, not this one's.
    Executar(QStringLiteral("insert into notas (id, acodempresa, ag_marc_precos) values (1, '2', 'T')"));
    // The item carries code 0005, which both companies use, so only the company on the note can
    // tell whose product is waiting.
    Executar(QStringLiteral("insert into notas_items (id, nota_id, acodproduto) values (1, 1, '0005')"));
    EXPECT_FALSE(TBaseProdutos::AguardandoMarcacaoPreco(QStringLiteral("0005")));

    TBaseProdutos lista(nullptr, Sessao->Contexto(), false, 0);
    ASSERT_TRUE(lista.FindAll(QStringLiteral("p.acodproduto"), -1));
    // The list holds the current company's products, and the count of 1 shows that the update did
    // not reach the other 0005 through the shared code.
    ASSERT_EQ(TBaseProdutos::DefinirInativo(lista.GetDataSet(), true), 1);
    Produtos->AtualizarDataUltimaVenda(QStringLiteral("0005"), EncodeDate(2026, 3, 4));
    TBaseProdutos::AtualizarTodosMD5(Sessao->Contexto());
    // Both rows are read as company:last sale:inactive. Company 2 must still show no sale date,
    // written as "-", and F, although the date and the flag were set by a code it also holds.
    EXPECT_EQ(NaSessao(QStringLiteral("select list(trim(acodempresa) || ':' || coalesce(dultimavenda, '-') || ':' || "
                                      "linativo, ';') from "
                                      "(select * from produtos where acodproduto = '0005' order by acodempresa)")),
              QStringLiteral("1:2026-03-04:T;2:-:F"));
    // Each row's fingerprint is of its own columns.
    EXPECT_EQ(NaSessao(QStringLiteral("select count(distinct md5) from produtos where acodproduto = '0005'")),
              QStringLiteral("2"));
}

TEST_F(TBaseProdutosTest, TheStockDialogsLookUpFollowsTheStationAndCompanySettings) {
    // The text 0012 is the barcode of 0007 and also the code of another product, so the product
    // found reveals which column was searched.
    NovoProduto(QStringLiteral("0007"), {{QStringLiteral("acodbarras"), QStringLiteral("0012")},
                                         {QStringLiteral("areferencia"), QStringLiteral("ABC")}});
    NovoProduto(QStringLiteral("0012"), {{QStringLiteral("acodbarras"), QStringLiteral("7890000000012")}});
    const struct {
        // With barcodes on, "2001200012345" yields "0012" from its characters 2 to 5, which is the
        // barcode of 0007. With both settings off the same "0012" is a code and finds product
        // 0012. A plain code such as 0007 finds nothing while barcodes or references are in use.
        bool CodBarras, Referencia;
        const char* Texto;
        const char* Esperado;
    } casos[] = {
        {true, false, "2001200012345", "0007"},  // scale barcode: its characters 2 to 5
        {true, false, "7890000000012", "0012"},
        {true, false, "0007", nullptr},
        {false, true, "ABC", "0007"},
        {false, true, "0007", nullptr},
        {false, false, "0012", "0012"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        // Both settings are written for each case, as they would otherwise carry over from the
        // case before.
        GetLocalConfig().SetUsarCodBarras(c.CodBarras);
        Parametro(QStringLiteral("lreferenciaoucodigo = :r"), {{QStringLiteral("r"), c.Referencia ? "T" : "F"}});
        EXPECT_EQ(Produtos->LocalizarProduto(QString::fromLatin1(c.Texto)), c.Esperado != nullptr);
        if (c.Esperado) { EXPECT_EQ(Produtos->GetCodProduto(), QString::fromLatin1(c.Esperado)); }
    }
}

TEST_F(TBaseProdutosTest, CheckDigitIsModuloElevenWithWeightsFromTheRight) {
    // Worked by hand: "123" 3·2 + 2·3 + 1·4 = 16, 16 mod 11 = 5.
    const struct {
        const char* Codigo;
        const char* Digito;
    } casos[] = {{"123", "5"}, {"1", "2"}, {"10", "3"}, {"12", "7"}, {"99", "1"}, {"19", "0"}, {"5", "0"}};
    // The digit is the remainder itself, and a remainder of 10 is written as 0: "19" gives 9·2 +
    // 1·3 = 21, 21 mod 11 = 10, so "0"; "5" gives 5·2 = 10 and also "0". "99" gives 18 + 27 = 45
    // and a remainder of 1.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        EXPECT_EQ(TBaseProdutos::CalcularDigitoVerificador(QString::fromLatin1(c.Codigo)), QString::fromLatin1(c.Digito));
    }
}

TEST_F(TBaseProdutosTest, ANewProductGetsItsDefaultsCodeBarcodeAndDigest) {
    // The filler sets nothing, so apart from the description the values read below come from the
    // object or the table.
    Inserir([](TBaseProdutos&) {});
    EXPECT_EQ(Produtos->GetCodProduto(), QStringLiteral("0001"));
    // The blank after the company is the padding of its column. The barcode repeats the generated
    // code, and the last number is the length of the digest.
    const QString linha = NaSessao(QStringLiteral(
        "select acodempresa || '|' || acodproduto || '|' || acodbarras || '|' || aunidade || '|' || alegendaaliquota "
        "|| '|' || aposicaoaliquota || '|' || tipoproduto || '|' || lsainalistadeprecos || '|' || lbalanco || '|' || "
        "cast(nfatorreducao as integer) || '|' || char_length(md5) from produtos"));
    EXPECT_EQ(linha, QStringLiteral("1 |0001|0001|UN|F|00|1|T|F|1|32"));
    // The stored digest equals one calculated from the row after posting, so the defaults and the
    // generated code were already in place when it was taken.
    EXPECT_EQ(NaSessao(QStringLiteral("select md5 from produtos")), Produtos->CalcularMD5());
}

TEST_F(TBaseProdutosTest, CodesFollowTheLargestCodeThroughTheCompanysCounter) {
    // Nothing yet: 0001. After "0099" typed by hand: 0100. The counter then
    // keeps going even when the largest code goes away.
    Inserir([](TBaseProdutos&) {});
    EXPECT_EQ(Produtos->GetCodProduto(), QStringLiteral("0001"));
    // Written directly, so the company's counter still stands at 1; the next code has to come from
    // the largest code in the table, 99 + 1.
    NovoProduto(QStringLiteral("0099"));
    Inserir([](TBaseProdutos&) {});
    EXPECT_EQ(Produtos->GetCodProduto(), QStringLiteral("0100"));
    // The object's 0100 must be committed before the direct delete can reach it, and the object
    // needs a new transaction to go on writing.
    Sessao->Commit();
    Executar(QStringLiteral("delete from produtos where acodproduto in ('0099', '0100')"));
    Sessao->StartTransaction();
    Inserir([](TBaseProdutos&) {});
    // Only 0001 is left in the table, yet the counter stood at 100, so the code is 0101 and the
    // number of a deleted product is not handed out again.
    EXPECT_EQ(Produtos->GetCodProduto(), QStringLiteral("0101"));
    EXPECT_EQ(NaSessao(QStringLiteral("select ult_produto from ultimos_numeros where acodempresa = '1'")),
              QStringLiteral("101"));
}

TEST_F(TBaseProdutosTest, CheckDigitCodesComeFromTheGenerator) {
    // From generator value 123 the check digit is 5, giving 1235, padded to 001235 for six digits
    // and left as it is for zero. The increment is added after the digit: 1235 + 5 = 1240, whereas
    // adding it first would give 128 and the code 1284.
    const struct {
        int Digitos, Incremento;
        const char* Esperado;
    } casos[] = {{6, 0, "001235"}, {6, 5, "001240"}, {0, 0, "1235"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Esperado);
        // Each insertion moves the generator on, so it goes back to 122 to make 123 the next value
        // in each case.
        Executar(QStringLiteral("set generator produtos_cod_idgen to 122"));
        Parametro(QStringLiteral("ldigito_verificador = 'T', qtdedigcodproduto = :d, inc_dv_prod = :i"),
                  {{QStringLiteral("d"), c.Digitos}, {QStringLiteral("i"), c.Incremento}});
        Inserir([](TBaseProdutos&) {});
        EXPECT_EQ(Produtos->GetCodProduto(), QString::fromLatin1(c.Esperado));
        EXPECT_EQ(Produtos->GetCodBarras(), QString::fromLatin1(c.Esperado));
    }
    Parametro(QStringLiteral("ldigito_verificador = 'F', qtdedigcodproduto = 4"));
    QString codigo;
    Executar(QStringLiteral("set generator produtos_cod_idgen to 41"));
    // Without a check digit this call still takes its number from the generator: 41 moves to 42
    // and is padded to four digits. The products inserted above, with codes up to 1240, do not
    // influence it.
    Produtos->GerarProximoCodigo(false, codigo);
    EXPECT_EQ(codigo, QStringLiteral("0042"));
}

TEST_F(TBaseProdutosTest, FiscalValidationRefusesEachInconsistency) {
    Executar(QStringLiteral("insert into tabela_ncm (codigo) values ('84713012')"));
    // 847 is in the table on purpose: it passes the look-up, so the refusal expected for it can
    // come only from the format check.
    Executar(QStringLiteral("insert into tabela_ncm (codigo) values ('847')"));
    NovoProduto(QStringLiteral("0050"), {{QStringLiteral("acodbarras"), QStringLiteral("7891000315507")}});
    // The same barcode may exist in another company, so the row of company 2 must not stop a
    // product of company 1.
    NovoProduto(QStringLiteral("0051"), {{QStringLiteral("acodbarras"), QStringLiteral("7891000315514")},
                                         {QStringLiteral("acodempresa"), QStringLiteral("2")}});
    // The places are the product code, the situation code and its name, then the taxation letter
    // and its name.
    const QString cst = QStringLiteral(
        "O CST do produto '%1' não está compatível com o tipo de tributação escolhido.Verifique no cadastro de "
        "produtos, na aba Parâmetros tributários e de Custo. O CST está %2(%3) e o tipo de tributação %4(%5)");
    const QString aliquota = QStringLiteral(
        "A alíquota ICMS venda do produto '%1' está incompatível com o tipo de tributação %2(%3). Verifique no "
        "cadastro de produtos, na aba Parâmetros tributários e de Custo.");
    // The returned filler keeps copies of its arguments, because it runs later, when the case is
    // posted.
    const auto fiscal = [](const char* Legenda, const char* Posicao, const char* CST, double ICMS) {
        return [=](TBaseProdutos& p) {
            // The code is set by hand because the messages quote it, and a generated one would
            // make the expected text depend on earlier cases.
            p.SetCodProduto(QStringLiteral("0001"));
            p.SetLegendaAliquota(QString::fromLatin1(Legenda));
            p.FieldByName(QStringLiteral("APOSICAOALIQUOTA")).SetAsString(QString::fromLatin1(Posicao));
            // The situation has three characters and the check works on the last two: 040 is
            // reported as 40, and 020 is accepted for a taxed product.
            p.SetSituacaoTrib(QString::fromLatin1(CST));
            p.SetICMSVenda(ICMS);
        };
    };
    const auto campo = [](const char* Nome, const char* Valor) {
        return [=](TBaseProdutos& p) {
            p.SetCodProduto(QStringLiteral("0001"));
            p.FieldByName(QLatin1String(Nome)).SetAsString(QString::fromUtf8(Valor));
        };
    };
    const struct {
        const char* Caso;
        std::function<void(TBaseProdutos&)> Preencher;
        QString Mensagem;  // empty: saved
    } casos[] = {
        {"exempt without a rate", fiscal("I", "00", "", 0), {}},
        {"exempt with a rate", fiscal("I", "00", "", 12), aliquota.arg("0001", "I", "Isento")},
        {"taxed at the default position", fiscal("T", "00", "", 18), aliquota.arg("0001", "T", "Tributado")},
        {"taxed with situation 40", fiscal("T", "01", "040", 18),
         cst.arg("0001", "40", "Isenta", "T", "Tributado")},
        {"taxed with situation 20", fiscal("T", "01", "020", 18), {}},
        {"taxed with a one-character situation", fiscal("T", "01", "00", 18), {}},
        {"substitution with 60", fiscal("F", "00", "060", 0), {}},
        {"substitution with 10", fiscal("F", "00", "010", 0),
         cst.arg("0001", "10", "Tributado e com cobrança do ICMS por substituição tributária", "F",
                 "Substituição tributária")},
        {"NCM not in the table", campo("CLASS_FISCAL", "84713099"),
         QStringLiteral("Erro: O NCM digitado não está cadastrado ou não existe")},
        {"NCM known but malformed", campo("CLASS_FISCAL", "847"),
         QStringLiteral("Código do NCM inválido.\r\nFormatos válidos: 99, 99999999 ou 99999999-9 para importados")},
        {"NCM known", campo("CLASS_FISCAL", "84713012"), {}},
        {"CEST of six digits", campo("CEST", "123456"),
         QStringLiteral("Código Especificador da Substituição Tributária (CEST) inválido, o tamanho deve ser 7 dígitos")},
        {"CEST with a dash", campo("CEST", "12345-7"),
         QStringLiteral("Código Especificador da Substituição Tributária (CEST) inválido, só serão permitidos números")},
        {"another product's barcode", campo("ACODBARRAS", "7891000315507"),
         QStringLiteral("Já existe um produto cadastrado com esse mesmo código de barras.")},
        {"the other company's product's barcode", campo("ACODBARRAS", "7891000315514"), {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const QString erro = Erro<EValidationError>([&] { Inserir(c.Preencher); });
        EXPECT_EQ(erro, c.Mensagem.isEmpty() ? QStringLiteral("<nada>") : c.Mensagem);
        // A refused post must leave the row in insertion with what was typed, so the test confirms
        // that state before cancelling it.
        if (!c.Mensagem.isEmpty()) {
            EXPECT_EQ(Produtos->GetDataSet().State(), dsInsert);  // left for the user to correct
            Produtos->Cancel();
        }
        // Takes back what an accepted case saved. The fillers all use code 0001, so a row left
        // behind would meet the next case.
        Sessao->Rollback();
        Sessao->StartTransaction();
    }
}

TEST_F(TBaseProdutosTest, TheNormalRegimeAndTheCompanysMandatoryFieldsAreEnforced) {
    Executar(QStringLiteral("insert into cademp (acodemp, arazaosocial, crt) values ('1', 'EMPRESA', '3')"));
    // The global EmpresaAtual will point at this local object, so the company is read first and
    // the pointer is set only once it was found.
    TEmpresas empresas;
    ASSERT_TRUE(empresas.FindByKey(QStringLiteral("1")));
    EmpresaAtual = &empresas;
    const QString ncm = QStringLiteral(
        "Atenção, para empresas do regime de tributação NORMAL, é necessário informar o código NCM, pois essa "
        "informação e necessária para gerar o SPED.");
    // The company's regime is enough to refuse a product without an NCM, even though no company
    // setting asks for the code yet.
    EXPECT_EQ(Erro<EValidationError>([&] { Inserir([](TBaseProdutos&) {}); }), ncm);
    Produtos->Cancel();
    // Lifting the NCM rule lets the post go on to the next requirement; with both in force the NCM
    // message would come first, as above.
    Parametro(QStringLiteral("pode_cad_prod_sem_ncm = 'T', app_config = 'produtos.marca_requerida=True'"));
    EXPECT_EQ(Erro<EValidationError>([&] { Inserir([](TBaseProdutos&) {}); }),
              QStringLiteral("O preenchimento da marca é obrigatório"));
    // The refused row is still in insertion, so filling in the brand and posting again completes
    // that same row.
    Produtos->SetMarcaId(3);
    Produtos->Post();
    // Must be cleared before the local company object goes out of scope, or the global would point
    // at a destroyed object.
    EmpresaAtual = nullptr;
    EXPECT_EQ(NaSessao(QStringLiteral("select marca_id from produtos")), QStringLiteral("3"));
}

TEST_F(TBaseProdutosTest, ABarcodeSavedAgainUnchangedIsNotCheckedForDuplicates) {
    // Two products sharing a barcode can be set up only by writing them directly, since the object
    // refuses a duplicate when the barcode is new.
    NovoProduto(QStringLiteral("0001"), {{QStringLiteral("acodbarras"), QStringLiteral("789")}});
    NovoProduto(QStringLiteral("0002"), {{QStringLiteral("acodbarras"), QStringLiteral("789")}});
    ASSERT_TRUE(Produtos->FindByKey(QStringLiteral("0002")));
    Produtos->Edit();
    // Only the description changes. The barcode keeps its old value, so the existing duplicate
    // must not stop the user from saving something else.
    Produtos->SetDescricao(QStringLiteral("OUTRA"));
    EXPECT_NO_THROW(Produtos->Post());
    EXPECT_EQ(NaSessao(QStringLiteral("select adescricao from produtos where acodproduto = '0002'")),
              QStringLiteral("OUTRA"));
}

TEST_F(TBaseProdutosTest, FieldValidatorsRefuseMalformedCodesAndFactors) {
    NovoProduto(QStringLiteral("0001"));
    ASSERT_TRUE(Produtos->FindByKey(QStringLiteral("0001")));
    Produtos->Edit();
    const QString cstIcms = QStringLiteral("Código CST ICMS inválido");
    const QString cstIpi = QStringLiteral("Código CST IPI inválido");
    const QString fator = QStringLiteral("Fator de redução inválido. Deve ser maior que 0(zero) e menor ou igual a 1(um)");
    // The situation fails on either part, the first digit (940) or the last two (099). The
    // factor's limits have a small tolerance: 1.0005 still counts as 1 and 0.0005 counts as zero,
    // while 1.01 is too large.
    const struct {
        const char* Campo;
        QVariant Valor;
        QString Mensagem;
    } casos[] = {
        {"ASITUACAOTRIB", QStringLiteral("040"), {}}, {"ASITUACAOTRIB", QStringLiteral("940"), cstIcms},
        {"ASITUACAOTRIB", QStringLiteral("099"), cstIcms}, {"ASITUACAOTRIB", QString(), {}},
        {"CST_IPI", QStringLiteral("50"), {}},         {"CST_IPI", QStringLiteral("49"), cstIpi},
        {"NFATORREDUCAO", 1.0005, {}},                  {"NFATORREDUCAO", 0.0005, fator},
        {"NFATORREDUCAO_COMPRA", 1.01, fator},          {"NFATORREDUCAO_COMPRA", 0.5, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Campo) + "=" + c.Valor.toString().toStdString());
        // The validators answer on assignment, without a post, so the exception must come from
        // SetValue itself.
        EXPECT_EQ(Erro<EValidationError>([&] { Produtos->FieldByName(QLatin1String(c.Campo)).SetValue(c.Valor); }),
                  c.Mensagem.isEmpty() ? QStringLiteral("<nada>") : c.Mensagem);
    }
}

TEST_F(TBaseProdutosTest, PriceChangesAreAnnouncedAndSalePricesRoundHalfToEven) {
    NovoProduto(QStringLiteral("0001"));
    ASSERT_TRUE(Produtos->FindByKey(QStringLiteral("0001")));
    int avisos = 0;
    Produtos->OnPrecoAlterado = [&](QObject*) { ++avisos; };
    Produtos->Edit();
    // Both prices are exact halves in binary, so they really test the tie: 10.125 goes down to
    // 10.12, because 2 is even, and 10.375 goes up to 10.38. Rounding half up would give 10.13 for
    // the first.
    Produtos->SetPrecoVenda(Currency(10.125));
    // One assignment gives one announcement, although the value stored differs from the value
    // assigned.
    EXPECT_EQ(avisos, 1);
    EXPECT_DOUBLE_EQ(Produtos->GetPrecoVenda().ToDouble(), 10.12);
    Produtos->SetPrecoA(Currency(10.375));
    EXPECT_DOUBLE_EQ(Produtos->GetPrecoA().ToDouble(), 10.38);
    Produtos->SetReferencia(QStringLiteral("X"));
    EXPECT_EQ(avisos, 2);  // the reference announces nothing
}

TEST_F(TBaseProdutosTest, DeletingAndRetypingAreRefusedOnceTheProductIsUsed) {
    NovoProduto(QStringLiteral("0001"));
    NovoProduto(QStringLiteral("0002"));
    // Product 0001 is used by a fiscal document and 0002 by an order; either kind of use is enough
    // to limit a change of type.
    Executar(QStringLiteral("insert into notas_items (id, nota_id, acodproduto) values (1, 1, '0001')"));
    Executar(QStringLiteral("insert into itemspedido (id, pedido_id, produto_id, qtde, status) values (1, 1, '0002', 1, 'C')"));
    ASSERT_TRUE(Produtos->FindByKey(QStringLiteral("0001")));
    EXPECT_EQ(Erro<EOperacaoInvalida>([&] { Produtos->Delete(); }),
              QStringLiteral("Não é possível excluir um produto com movimentação fiscal"));
    Produtos->CancelarAtualizacoes();

    const QString tipo = QStringLiteral(
        "Não é possível mudar o tipo do produto se o mesmo tiver vinculado a pedidos, serviços e/ou documentos fiscais");
    // Both products start as type 1. Once used they may still move to 7 or 8 but not to 2, so the
    // check looks at the target type as well as at the use.
    const struct {
        const char* Produto;
        const char* Tipo;
        bool Aceito;
    } casos[] = {{"0001", "7", true}, {"0001", "2", false}, {"0002", "2", false}, {"0002", "8", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Produto) + " -> " + c.Tipo);
        ASSERT_TRUE(Produtos->FindByKey(QString::fromLatin1(c.Produto)));
        Produtos->Edit();
        Produtos->SetTipoProduto(QString::fromLatin1(c.Tipo));
        // Only the post is expected to refuse. The assignment before it stands outside the check,
        // so an exception there would fail the test.
        EXPECT_EQ(Erro<EValidationError>([&] { Produtos->Post(); }), c.Aceito ? QStringLiteral("<nada>") : tipo);
        // Puts the type back to 1, so that the next case on the same product starts from the same
        // state.
        Sessao->Rollback();
        Sessao->StartTransaction();
    }
    NovoProduto(QStringLiteral("0003"));
    // The same change from 1 to 2 that was refused for the two products above.
    ASSERT_TRUE(Produtos->FindByKey(QStringLiteral("0003")));
    Produtos->Edit();
    Produtos->SetTipoProduto(QStringLiteral("2"));
    EXPECT_NO_THROW(Produtos->Post());  // never used: any type
}

// ---- Stock through the product -------------------------------------------------

TEST_F(TBaseProdutosTest, WriteOffsAreSignedAndCheckedAgainstTheSector) {
    NovoProduto(QStringLiteral("0001"));
    const QString falta = QStringLiteral(
        "Não há estoque suficiente do produto 0001 no setor 1. Verifique o estoque do produto e dos insumos.");
    // Each case starts with 2 in stock, and a negative quantity takes out. Taking 3 is refused and
    // leaves 2, or reaches -1 with the check off; adding 5 gives 7; taking exactly 2 is allowed
    // and leaves 0.
    const struct {
        bool Verificar;
        double Quant;
        bool Recusado;
        double Saldo;
    } casos[] = {{true, -3, true, 2}, {false, -3, false, -1}, {true, 5, false, 7}, {true, -2, false, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Quant);
        // The previous case's uncommitted posting must be gone before the stock is set directly,
        // since an open change to those rows would conflict with it. The new transaction then
        // starts from the fresh balance.
        Sessao->Rollback();
        DefinirEstoque(QStringLiteral("0001"), 1, 2);
        Sessao->StartTransaction();
        ASSERT_TRUE(Produtos->FindByKey(QStringLiteral("0001")));
        Produtos->SetVerificarEstoque(c.Verificar);
        EXPECT_EQ(Erro<Exception>([&] { Produtos->BaixaEstoque(c.Quant); }), c.Recusado ? falta : QStringLiteral("<nada>"));
        EXPECT_DOUBLE_EQ(Produtos->GetEstoqueSetor(1, teDisponivel), c.Saldo);
        // The product's own total must follow the sector, also when the write-off was refused and
        // neither may have moved.
        EXPECT_EQ(NaSessao(QStringLiteral("select cast(nestoqatual as integer) from produtos")), QString::number(c.Saldo));
    }
}

TEST_F(TBaseProdutosTest, StockOperationsCheckTheProductBeforeAnyPosting) {
    // Product 0001 is under count and 0002 is a service, the two states in which a posting is
    // refused or does nothing.
    NovoProduto(QStringLiteral("0001"), {{QStringLiteral("lbalanco"), QStringLiteral("T")}});
    NovoProduto(QStringLiteral("0002"), {{QStringLiteral("tipoproduto"), QStringLiteral("2")}});
    DefinirEstoque(QStringLiteral("0002"), 1, 4);
    // No product has been looked up yet, so the object has no row to post on and must say so.
    EXPECT_TRUE(QdTeste::Lanca<Exception>([&] { Produtos->BaixaEstoque(-1); },
                                          QStringLiteral("Não é possível executar operação: Produto não encontrado")));
    ASSERT_TRUE(Produtos->FindByKey(QStringLiteral("0001")));
    // The quantity is checked before the count mark, as this product is under count and still gets
    // the zero message. A quantity as small as 0.000001 already counts as zero.
    EXPECT_TRUE(QdTeste::Lanca<EAssertionFailed>([&] { Produtos->BaixaEstoque(0.000001); },
                                                 QStringLiteral("BaixaEstoque: Quantidade não pode ser zero")));
    EXPECT_TRUE(QdTeste::Lanca<EAssertionFailed>([&] { Produtos->RecupReserv(0); },
                                                 QStringLiteral("RecupReserv: Quantidade não pode ser zero")));
    // With a usable quantity the checks get as far as the count mark, which blocks reservations as
    // well as write-offs.
    EXPECT_TRUE(QdTeste::Lanca<Exception>([&] { Produtos->BaixaEstoque(-1); }, QStringLiteral("Produto em balanço")));
    EXPECT_TRUE(QdTeste::Lanca<Exception>([&] { Produtos->Reservar(1); }, QStringLiteral("Produto em balanço")));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { Produtos->SetSetor(QVariant()); },
                                                           QStringLiteral("Setor inválido")));
    // Unlike Null, -1 is accepted and leaves the choice of sector to the strategy.
    Produtos->SetSetor(-1);
    EXPECT_EQ(Produtos->GetSetor().toInt(), 1);  // the standard strategy's default

    // A service has no stock: nothing moves and the getters answer 0.
    ASSERT_TRUE(Produtos->FindByKey(QStringLiteral("0002")));
    Produtos->BaixaEstoque(-3);
    Produtos->MovimentarComCliente({}, {}, Now(), -3, QStringLiteral("X"));
    EXPECT_DOUBLE_EQ(Produtos->GetEstoqueSetor(1, teDisponivel), 0);
    // A service counts as initialised although it has no initial movement, so callers that ask
    // first are not held up by it.
    EXPECT_TRUE(Produtos->EstoqueInicializado());
    // The row was given a balance of 4, so the 0 from the getter above is a rule for services and
    // not what the table holds.
    EXPECT_EQ(NaSessao(QStringLiteral("select cast(nestoqatual as integer) from produtos where acodproduto = '0002'")),
              QStringLiteral("4"));
    EXPECT_EQ(NaSessao(QStringLiteral("select count(*) from movestoq")), QStringLiteral("0"));
}

TEST_F(TBaseProdutosTest, GivingBackAReservationTakesItsQuantityWhateverTheSign) {
    NovoProduto(QStringLiteral("0001"));
    DefinirEstoque(QStringLiteral("0001"), 1, 10);
    Executar(QStringLiteral("insert into pedidos (id, numero, acodempresa, estacao_id, status) values (5, 5, '1', 3, 'A')"));
    ASSERT_TRUE(Produtos->FindByKey(QStringLiteral("0001")));
    // The reservation is recorded under an order, so the order has to be named before reserving.
    Produtos->SetPedidoId(5);
    // The sign does not matter here either: -8 reserves 8.
    Produtos->Reservar(-8);
    EXPECT_DOUBLE_EQ(Produtos->GetEstoqueReservadoNoSetor(1), 8);
    // Both calls give back 4, so 8 - 4 - 4 leaves 0. Were the sign respected, they would cancel
    // out and 8 would stay reserved.
    Produtos->RecupReserv(4);
    Produtos->RecupReserv(-4);
    EXPECT_DOUBLE_EQ(Produtos->GetEstoqueReservadoNoSetor(1), 0);
    EXPECT_DOUBLE_EQ(Produtos->GetEstoqueSetor(1, teDisponivel), 10);
    // The order's reservation row remains, with its quantity brought down to zero.
    EXPECT_EQ(NaSessao(QStringLiteral("select cast(quant as integer) from estoq_reserv where pedido_id = 5")),
              QStringLiteral("0"));
}

// Rebuilding an order's reservations without checks once left every later
// write-off of the object unchecked.
TEST_F(TBaseProdutosTest, RebuildingReservationsWithoutChecksLeavesTheCheckOnAfterwards) {
    NovoProduto(QStringLiteral("0001"));
    DefinirEstoque(QStringLiteral("0001"), 1, 2);
    Executar(QStringLiteral("insert into pedidos (id, numero, acodempresa, estacao_id, status, lfaturado) "
                            "values (7, 7, '1', 3, 'A', 'F')"));
    Executar(QStringLiteral("insert into itemspedido (id, pedido_id, produto_id, qtde, status) values (1, 7, '0001', 5, 'E')"));
    ASSERT_TRUE(Produtos->FindByKey(QStringLiteral("0001")));
    // The check has to be on at the start, or finding it on afterwards would prove nothing.
    ASSERT_TRUE(Produtos->GetVerificarEstoque());
    Produtos->RefazerReservasDoPedido(7, true, true);  // 5 reserved of 2: unchecked on purpose
    EXPECT_DOUBLE_EQ(Produtos->GetEstoqueReservadoNoSetor(1), 5);
    EXPECT_TRUE(Produtos->GetVerificarEstoque());
    Produtos->SetSetor(1);
    EXPECT_THROW(Produtos->BaixaEstoque(-1), Exception);  // -3 available: checked again

    // Also when the rebuild fails half-way.
    Sessao->Commit();
    // Without a stock row the rebuild has nothing to reserve from and raises after it has begun,
    // so the setting must be restored on that path too.
    Executar(QStringLiteral("delete from produtos_estoque"));
    Sessao->StartTransaction();
    EXPECT_THROW(Produtos->RefazerReservasDoPedido(7, true, true), EEstoqueError);
    EXPECT_TRUE(Produtos->GetVerificarEstoque());
}

TEST_F(TBaseProdutosTest, InitialStockGoesToTheSectorOfTheTypeAfterTheRowIsSaved) {
    // The product has stock rows in sectors 1 and 6, so the quantity could land in either; for
    // type P it must go to 6.
    NovoProduto(QStringLiteral("0001"), {{QStringLiteral("tipoproduto"), QStringLiteral("P")}}, {1, 6});
    ASSERT_TRUE(Produtos->FindByKey(QStringLiteral("0001")));
    Produtos->InicializarEstoque(EncodeDate(2026, 3, 10), 12);
    EXPECT_EQ(Produtos->GetSetor().toInt(), 1);  // left as it was
    EXPECT_DOUBLE_EQ(Produtos->GetEstoqueSetor(6, teDisponivel), 12);
    EXPECT_DOUBLE_EQ(Produtos->GetEstoqueSetor(1, teDisponivel), 0);
    // A single movement is expected, of type I, in sector 6 and for the whole quantity.
    EXPECT_EQ(NaSessao(QStringLiteral("select setor_id || ':' || atipomov || ':' || cast(nqtdemov as integer) from movestoq")),
              QStringLiteral("6:I:12"));
    // NovoProduto writes no digest, so its presence shows that the initialisation also brought the
    // product row up to date.
    EXPECT_EQ(NaSessao(QStringLiteral("select char_length(md5) from produtos")), QStringLiteral("32"));
}

TEST_F(TBaseProdutosTest, MovementsBeforeTheLastInitialisationAreRefusedWhereChecked) {
    NovoProduto(QStringLiteral("0001"));
    DefinirEstoque(QStringLiteral("0001"), 1, 10);
    // The initialisation happened at 15:00, which matters below: a movement dated the same day
    // carries midnight and must still be accepted.
    Executar(QStringLiteral("insert into movestoq (dimplantacao, acodempresa, acodproduto, nqtdemov, atipomov, setor_id) "
                            "values ('2026-03-10 15:00', '1', '0001', 10, 'I', 1)"));
    // The other company's later initialisation of its own product 0001.
    Executar(QStringLiteral("insert into movestoq (dimplantacao, acodempresa, acodproduto, nqtdemov, atipomov, setor_id) "
                            "values ('2026-03-20 15:00', '2', '0001', 10, 'I', 1)"));
    ASSERT_TRUE(Produtos->FindByKey(QStringLiteral("0001")));
    const TDateTime antes = EncodeDate(2026, 3, 9);
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { Produtos->MovimentarComFornecedor(QStringLiteral("123"), 4, antes, 2, {}, QStringLiteral("NF")); },
        QStringLiteral("Não foi possível movimentar o estoque,\r\nA data de inicialização (10/03/2026) de estoque do "
                       "produto (Código: 0001) é posterior à data da movimentação (09/03/2026)")));
    // Only the dates are compared, so midnight of 10 March is not earlier than the initialisation
    // at 15:00. Passing also shows that company 2's initialisation of 20 March is ignored.
    Produtos->MovimentarComFornecedor(QStringLiteral("123"), 4, EncodeDate(2026, 3, 10), 2, {}, QStringLiteral("NF"));
    Produtos->MovimentarComCliente(QStringLiteral("124"), 3, antes, -1, QStringLiteral("NF"));  // not checked
    // 10 + 2 from the supplier - 1 to the customer = 11; the refused movement left nothing behind.
    EXPECT_DOUBLE_EQ(Produtos->GetEstoqueSetor(1, teDisponivel), 11);
}

TEST_F(TBaseProdutosTest, BulkOperationsCommitInASessionOfTheirOwnOrNothing) {
    NovoProduto(QStringLiteral("0001"));
    NovoProduto(QStringLiteral("0002"));
    // The reservation sits on the last product of the list, so the marking fails after the first
    // two were dealt with and has to undo them.
    NovoProduto(QStringLiteral("0003"), {{QStringLiteral("nestoqreserv"), 2}});
    TBaseProdutos lista(nullptr, Sessao->Contexto(), false, 0);
    ASSERT_TRUE(lista.FindAll(QStringLiteral("p.acodproduto"), -1));
    EXPECT_EQ(TBaseProdutos::DefinirInativo(lista.GetDataSet(), true), 3);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from produtos where linativo = 'T'")), QStringLiteral("3"));

    // The third product has reservations: no product is marked.
    EXPECT_THROW(TBaseProdutos::MarcarTodosParaBalanco(lista.GetDataSet()), EOperacaoInvalida);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from produtos where lbalanco = 'T'")), QStringLiteral("0"));
    Executar(QStringLiteral("update produtos set nestoqreserv = 0"));
    // With the reservation gone the same list is marked in full, so the reservation alone was the
    // obstacle.
    EXPECT_EQ(TBaseProdutos::MarcarTodosParaBalanco(lista.GetDataSet()), 3);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from produtos where lbalanco = 'T'")), QStringLiteral("3"));

    // Only the sector row is changed, which leaves the product totals out of step until they are
    // rebuilt as 5 available and 1 reserved.
    Executar(QStringLiteral("update produtos_estoque set nestoqatual = 5, nestoqreserv = 1 where acodproduto = '0001'"));
    TBaseProdutos::SincronizarTabelasEstoque();
    EXPECT_EQ(Linhas(QStringLiteral("select acodproduto, cast(nestoqatual as integer), cast(nestoqreserv as integer) "
                                    "from produtos order by 1")),
              QStringLiteral("0001:5:1;0002:0:0;0003:0:0"));

    Executar(QStringLiteral("insert into notas (id, acodempresa, ag_marc_precos) values (1, '1', 'T')"));
    // The waiting note lists 0002 alone, so 0001 must not be reported as waiting although it
    // belongs to the same company.
    Executar(QStringLiteral("insert into notas_items (id, nota_id, acodproduto) values (1, 1, '0002')"));
    EXPECT_TRUE(TBaseProdutos::AguardandoMarcacaoPreco(QStringLiteral("0002")));
    EXPECT_FALSE(TBaseProdutos::AguardandoMarcacaoPreco(QStringLiteral("0001")));

    // This operation runs in the session it is given, so its result is read there.
    TBaseProdutos::AtualizarTodosMD5(Sessao->Contexto());
    EXPECT_EQ(NaSessao(QStringLiteral("select count(*) from produtos where char_length(md5) = 32")), QStringLiteral("3"));
}

TEST_F(TBaseProdutosTest, BalancesAndCountMarksAreGuardedByTheProduct) {
    // Each of the first two products has one obstacle to a count, reserved or blocked stock, so
    // each refusal can be told apart; the third has neither.
    NovoProduto(QStringLiteral("0001"), {{QStringLiteral("nestoqreserv"), 1}});
    NovoProduto(QStringLiteral("0002"), {{QStringLiteral("nestoqbloq"), 1}});
    NovoProduto(QStringLiteral("0003"));
    ASSERT_TRUE(Produtos->FindByKey(QStringLiteral("0001")));
    EXPECT_TRUE(QdTeste::Lanca<EOperacaoInvalida>(
        [&] { Produtos->MarcarParaBalanco(); },
        QStringLiteral("Não é possível marcar para balanço. O produto '0001' tem reservas de estoque. Cancele ou "
                       "Recupere as reservas e tente novamente")));
    ASSERT_TRUE(Produtos->FindByKey(QStringLiteral("0002")));
    EXPECT_TRUE(QdTeste::Lanca<EOperacaoInvalida>(
        [&] { Produtos->MarcarParaBalanco(); },
        QStringLiteral("Não é possível marcar para balanço. O produto '0002' tem produtos aguardando marcação de "
                       "preço. Conclua a marcação de preços e tente novamente")));

    ASSERT_TRUE(Produtos->FindByKey(QStringLiteral("0003")));
    // The opening balance can be altered only once there is one, so this fails until the sector is
    // initialised below.
    EXPECT_TRUE(QdTeste::Lanca<EOperacaoInvalida>([&] { Produtos->AlterarSaldoInicial(1, 5); },
                                                  QStringLiteral("O estoque do produto \"0003\" ainda não foi inicializado")));
    Produtos->InicializarEstoqueNoSetor(1, EncodeDate(2026, 3, 10), 4);
    // A counted quantity below zero is refused before the balance of 4 is touched.
    EXPECT_TRUE(QdTeste::Lanca<EArgumentoInvalido>(
        [&] { Produtos->AlterarEstoqueAtual(1, -1); },
        QStringLiteral("Não é possível alterar o saldo inicial do produto \"0003\". Quantidade contada inválida: -1,00")));
    // The new value replaces the opening balance instead of being added to it: 4 becomes 6, not
    // 10.
    Produtos->AlterarSaldoInicial(1, 6);
    EXPECT_DOUBLE_EQ(Produtos->GetEstoqueAtual(), 6);  // the row was read again
    Produtos->MarcarParaBalanco();
    EXPECT_EQ(NaSessao(QStringLiteral("select lbalanco from produtos where acodproduto = '0003'")), QStringLiteral("T"));
    // The mark takes effect on the object at once, without looking the product up again.
    EXPECT_TRUE(QdTeste::Lanca<Exception>([&] { Produtos->BaixaEstoque(-1); }, QStringLiteral("Produto em balanço")));
}
