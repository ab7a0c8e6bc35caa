// The product object of the screens: the change audit, the rights that
// protect identity and type, and the RMA stock.
#include "BancoProdutos.h"

#include <dmProdutos.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uAppCorePermissoes.h>
#include <uEventos.h>

#include <SysUtils.h>

#include <gtest/gtest.h>

#include <functional>

namespace tst_dmProdutos_impl {

// Fixture with one TProdutos object on the session's context and one stored product, 0001. Tests
// change the product through Obj and read the history, the event log and the tables through the
// same session, so they see what the object wrote before it is committed.
class TProdutosTest : public TBancoProdutos {
protected:
    TProdutosTest() {
        // These hooks are static and hold for the whole program, so the destructor has to clear
        // them. They give the event log a fixed station and user without a real login.
        TSysEventLogger::IdEstacao = [] { return 3; };
        TSysEventLogger::CodigoUsuarioLogado = [] { return 5; };
        Executar(QStringLiteral("insert into classes (acodclasse, adescricao) values (3, 'FERRAGENS')"));
        Executar(QStringLiteral("insert into classes (acodclasse, adescricao) values (5, 'TINTAS')"));
        // The tests count on these values: price 10, class 3 and margin 0 are the old values in
        // the audit, and 3 is the opening RMA balance. The barcode is filled because saving a
        // product without one would fill it in and so change another field.
        NovoProduto(QStringLiteral("0001"), {{QStringLiteral("nprecovenda"), 10},
                                             {QStringLiteral("aclasse"), 3},
                                             {QStringLiteral("nlucro"), 0},
                                             {QStringLiteral("linativo"), QStringLiteral("F")},
                                             {QStringLiteral("nestoq_rma"), 3},
                                             {QStringLiteral("acodbarras"), QStringLiteral("0001")}});
        Obj = std::make_unique<TProdutos>(nullptr, Sessao->Contexto(), false, 2);
    }
    ~TProdutosTest() override {
        // The object goes first, while the session it works on, the logged user and the hooks
        // still exist. The session belongs to the base fixture, which is destroyed after this
        // destructor.
        Obj.reset();
        UsuarioLogado = nullptr;
        TSysEventLogger::IdEstacao = nullptr;
        TSysEventLogger::CodigoUsuarioLogado = nullptr;
    }
    // Runs one complete edit of product 0001, from loading to saving. A failed ASSERT leaves only
    // this helper, not the test that called it.
    void Editar(const std::function<void(TProdutos&)>& Alterar) {
        ASSERT_TRUE(Obj->FindByKey(QStringLiteral("0001")));
        Obj->Edit();
        Alterar(*Obj);
        Obj->Post();
    }
    QString Historico() {
        // One text per audited field, sorted by field name, so expected lists are written in
        // alphabetical order. coalesce is needed because joining a null observation would make the
        // whole text null in SQL.
        return NaLista(QStringLiteral("select campo || '|' || cast(vr_anterior as integer) || '|' || "
                                      "coalesce(aobservacao, '<null>') || '|' || tipo "
                                      "from produtos_historico order by campo"));
    }
    QString Eventos() {
        return NaLista(QStringLiteral("select observacoes from log_sys where tipo = '04' order by id"));
    }
    // Every row of the first column in the objects' transaction, joined by ";".
    QString NaLista(const QString& Sql) {
        // The query belongs to the objects' session, so it sees saved but uncommitted changes. No
        // rows give an empty string.
        IConsultaPtr q = Sessao->NovaConsulta();
        q->GetSQL().SetText(Sql);
        QStringList linhas;
        // trimmed removes the blanks that fixed-width columns are padded with.
        for (q->Open(); !q->Eof(); q->Next()) linhas << q->Fields()[0].AsString().trimmed();
        return linhas.join(u';');
    }
    // Gives the user the access bit for one right. It acts on the user object in memory and writes
    // nothing to the database.
    void Conceder(TUsuarios& Usuario, const char* Chave) {
        Usuario.Permissoes().Add(
            std::make_shared<TPermissao>(QString::fromLatin1(Chave), TPermissao::BitAcessar(), QStringLiteral("x")));
    }

    std::unique_ptr<TProdutos> Obj;
};

}  // namespace tst_dmProdutos_impl

using namespace tst_dmProdutos_impl;

TEST_F(TProdutosTest, EachChangedFieldOfAnExistingProductIsAuditedWhenTheCompanyAsks) {
    // Switches on the rows in produtos_historico; the event log is written with or without it, as
    // the next test shows.
    Parametro(QStringLiteral("auditar_alt_precos_produto = 'T'"));
    Editar([](TProdutos& p) {
        p.SetPrecoVenda(12);
        p.SetClasse(5);
        p.SetLucro(30);
        p.FieldByName(QStringLiteral("LINATIVO")).SetAsString(QStringLiteral("T"));
        p.FieldByName(QStringLiteral("NESTOQUEMIN")).SetAsFloat(4);
    });
    // For the price, the old value goes into vr_anterior and the observation stays null. The other
    // four fields carry 0 there and put the old and new values into the observation, with class
    // names and Sim/Não in place of the raw codes.
    EXPECT_EQ(Historico(),
              QStringLiteral("ACLASSE|0|Valor anterior: 00003-FERRAGENS, atual: 000005-TINTAS|2;"
                             "LINATIVO|0|Valor anterior: Não, atual: Sim|2;"
                             "NESTOQUEMIN|0|Valor anterior: 0, atual: 4|2;"
                             "NLUCRO|0|Valor anterior: 0, atual: 30|2;"
                             "NPRECOVENDA|10|<null>|2"));
    const QString eventos = Eventos();
    // "p/ mais" because 12 is above the old 10. The text is checked only up to "De: ", so the
    // formatting of the amounts is left open.
    EXPECT_TRUE(eventos.contains(QStringLiteral("Preço Venda alterado p/ mais: Produto: 0001-PRODUTO 0001    De: ")))
        << qPrintable(eventos);
    EXPECT_TRUE(eventos.contains(
        QStringLiteral("Cód Grupo alterado: Produto: 0001-PRODUTO 0001 de (3-FERRAGENS) para (5-TINTAS)")))
        << qPrintable(eventos);
    EXPECT_TRUE(eventos.contains(QStringLiteral("Inativo alterado: Produto: 0001-PRODUTO 0001 (Foi Marcado)")));
    EXPECT_EQ(NaLista(QStringLiteral("select nprecovenda from produtos where acodproduto = '0001'")),
              QStringLiteral("12"));
}

TEST_F(TProdutosTest, WithoutTheSettingOnlyTheEventLineIsWritten) {
    Parametro(QStringLiteral("auditar_alt_precos_produto = 'F'"));
    Editar([](TProdutos& p) { p.SetPrecoVenda(12); });
    EXPECT_EQ(Historico(), QString());
    EXPECT_TRUE(Eventos().contains(QStringLiteral("Preço Venda alterado p/ mais")));
}

// Three changes that must leave no trace: a price set to 0, an edit that is cancelled, and the
// first save of a new product. Both logs are read once at the end, which is enough because their
// rows would add up.
TEST_F(TProdutosTest, ClearedPricesNewProductsAndCancelledEditsAreNotAudited) {
    Parametro(QStringLiteral("auditar_alt_precos_produto = 'T'"));
    Editar([](TProdutos& p) { p.SetPrecoVenda(0); });
    ASSERT_TRUE(Obj->FindByKey(QStringLiteral("0001")));
    Obj->Edit();
    Obj->SetPrecoVenda(50);
    Obj->Cancel();
    // A null key leaves the object without a current product, so that Append starts from an empty
    // one.
    Obj->FindByKey(QVariant());
    Obj->Append();
    Obj->SetDescricao(QStringLiteral("NOVO"));
    Obj->SetPrecoVenda(99);
    Obj->Post();
    EXPECT_EQ(Historico(), QString());
    EXPECT_EQ(Eventos(), QString());
}

// The check happens when the field is set, not at Post. The identity right covers description and
// barcode, another right covers the type, and neither stands in for the other. User 0 needs no
// right.
TEST_F(TProdutosTest, IdentityAndTypeNeedTheirRights) {
    NovoUsuario(5, QStringLiteral("ANA"));
    NovoUsuario(0, QStringLiteral("ADMIN"));
    const QString semIdentidade = QStringLiteral(
        "Acesso negado.\r\nPara alterar esse campo você precisa da permissão de alteração da identidade do "
        "produto.\r\nAo fechar esta janela, pressione <ESC> para continuar");
    const QString semTipo = QStringLiteral("Acesso negado.\r\nA alteração deste campo poderia trazer problemas ao "
                                           "estoque.\r\nAo fechar esta janela, pressione <ESC> para continuar");
    const struct {
        const char* Caso;
        int Usuario;
        const char* Direito;  // nullptr: none
        const char* Campo;
        QString Esperado;  // empty: accepted
    } casos[] = {
        {"description without the right", 5, nullptr, "ADESCRICAO", semIdentidade},
        {"barcode without the right", 5, "ALT_TP_PROD", "ACODBARRAS", semIdentidade},
        {"description with the right", 5, "ALTER_IDENT_PRD", "ADESCRICAO", {}},
        {"type without the right", 5, "ALTER_IDENT_PRD", "TIPOPRODUTO", semTipo},
        {"type with the right", 5, "ALT_TP_PROD", "TIPOPRODUTO", {}},
        {"type by user 0", 0, nullptr, "TIPOPRODUTO", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        // Logging in again must give a user without the rights granted in earlier rows: the second
        // row gives user 5 ALT_TP_PROD, and the fourth expects the type to be refused to the same
        // user.
        TUsuarios& usuario = Logar(c.Usuario);
        if (c.Direito) Conceder(usuario, c.Direito);
        ASSERT_TRUE(Obj->FindByKey(QStringLiteral("0001")));
        Obj->Edit();
        TField& campo = Obj->FieldByName(QString::fromLatin1(c.Campo));
        const QString antes = campo.AsString();
        const QString erro = Erro<ESecurityError>([&] { campo.SetAsString(QStringLiteral("7")); });
        // Erro returns "<nada>" when nothing was thrown, so an accepted change is compared with
        // that text.
        EXPECT_EQ(erro, c.Esperado.isEmpty() ? QStringLiteral("<nada>") : c.Esperado);
        // A refusal must also leave the old value in the field, or a later Post would save the
        // change that was denied.
        if (!c.Esperado.isEmpty()) { EXPECT_EQ(campo.AsString(), antes); }
        // Nothing is saved, so the next row starts from the same stored product.
        Obj->Cancel();
    }
    // A new product takes any identity without rights.
    Logar(5);
    Obj->FindByKey(QVariant());
    Obj->Append();
    EXPECT_NO_THROW(Obj->SetDescricao(QStringLiteral("NOVO")));
    EXPECT_NO_THROW(Obj->SetTipoProduto(QStringLiteral("4")));
    Obj->Cancel();
}

// A product without a barcode gets its code as one on the next save, also
// by a user without the identity right who changed only the price; a
// barcode of his own is still refused him.
TEST_F(TProdutosTest, AnEmptyBarcodeTakesTheCodeWithoutTheIdentityRight) {
    // Two products are needed because the first has a barcode after its save, and the second check
    // wants one whose barcode is still empty.
    NovoProduto(QStringLiteral("0002"), {{QStringLiteral("acodbarras"), QString()}});
    NovoProduto(QStringLiteral("0003"), {{QStringLiteral("acodbarras"), QString()}});
    NovoUsuario(5, QStringLiteral("ANA"));
    Logar(5);
    ASSERT_TRUE(Obj->FindByKey(QStringLiteral("0002")));
    Obj->Edit();
    Obj->SetPrecoVenda(12);
    // The object fills in the barcode itself during Post, a field this user may not change. The
    // save must not run into the right that protects it.
    EXPECT_EQ(Erro<ESecurityError>([&] { Obj->Post(); }), QStringLiteral("<nada>"));
    EXPECT_EQ(Obj->GetCodBarras().trimmed(), QStringLiteral("0002"));
    ASSERT_TRUE(Obj->FindByKey(QStringLiteral("0003")));
    Obj->Edit();
    // Only the object's own filling is exempt. The same field set from outside is refused, even
    // though it is empty.
    EXPECT_NE(Erro<ESecurityError>([&] {
                  Obj->FieldByName(QStringLiteral("ACODBARRAS")).SetAsString(QStringLiteral("7891000100103"));
              }),
              QStringLiteral("<nada>"));
    Obj->Cancel();
}

// MovimentarEstoqueRMA adds or, with a negative quantity, takes back units; BaixarEstoqueRMA
// settles units already held. Neither may bring the balance below zero, and a refused call must
// leave it as it was.
TEST_F(TProdutosTest, RMAStockMovesOnlyWithinWhatItHolds) {
    ASSERT_TRUE(Obj->FindByKey(QStringLiteral("0001")));
    const QString reservar = QStringLiteral("Não foi possível reservar a quantidade solicitada do produto 0001 porque "
                                            "não há quantidade suficiente no estoque ou o registro não foi encontrado");
    const QString baixar = QStringLiteral("Não foi possível baixar reservas na quantidade solicitada do produto 0001 "
                                          "porque não há quantidade suficiente no estoque rma ou o registro não foi "
                                          "encontrado");
    // The rows share one balance and depend on their order: 3, refused at 3, then 3 + 5 = 8, 8 - 8
    // = 0, refused at 0, and 0 + 2 - 2 = 0.
    const struct {
        const char* Caso;
        std::function<void(TProdutos&)> Acao;
        QString Erro;
        double Saldo;
    } casos[] = {
        {"take more than held", [](TProdutos& p) { p.MovimentarEstoqueRMA(QStringLiteral("0001"), -5); }, reservar, 3},
        {"put in", [](TProdutos& p) { p.MovimentarEstoqueRMA(QStringLiteral("0001"), 5); }, {}, 8},
        {"take out", [](TProdutos& p) { p.MovimentarEstoqueRMA(QStringLiteral("0001"), -8); }, {}, 0},
        {"settle more than held", [](TProdutos& p) { p.BaixarEstoqueRMA(QStringLiteral("0001"), 1); }, baixar, 0},
        {"settle", [](TProdutos& p) {
             // The balance is 0 after the rows above, so units have to be put in before any can be
             // settled.
             p.MovimentarEstoqueRMA(QStringLiteral("0001"), 2);
             p.BaixarEstoqueRMA(QStringLiteral("0001"), 2);
         }, {}, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(Erro<Exception>([&] { c.Acao(*Obj); }), c.Erro.isEmpty() ? QStringLiteral("<nada>") : c.Erro);
        // Read from the loaded object and not from the table, so the object has to follow the
        // movements without being loaded again.
        EXPECT_NEAR(Obj->GetEstoqueRMA(), c.Saldo, 1e-9);
    }
    // The stock of a product with RMA units cannot be initialised.
    Obj->MovimentarEstoqueRMA(QStringLiteral("0001"), 1);
    // The unit put in just above makes the balance 1, since the last row of the table left it at
    // 0. That single unit is enough for the refusal.
    EXPECT_EQ(Erro<EOperacaoInvalida>([&] { Obj->ValidarInicializacaoEstoque(); }),
              QStringLiteral("Não é possível inicializar o estoque de um produto que tenha produtos no RMA.\rReveja a "
                             "situacao do RMA e tente novamente"));
}

// Checks two relatives of TProdutos: TProdutosUnid, which keeps the product's units loaded beside
// it, and TProdutosExP, which books stock differently.
TEST_F(TProdutosTest, VariantsKeepTheUnitsOpenAndChooseTheirStockStrategy) {
    Executar(QStringLiteral("insert into produtos_unidades (acodproduto, unidade, fator_conv) values ('0001', 'CX', 12)"));
    NovoProduto(QStringLiteral("0002"));
    TProdutosUnid unid(nullptr, Sessao->Contexto(), false, 0);
    ASSERT_TRUE(unid.FindByKey(QStringLiteral("0001")));
    EXPECT_EQ(unid.Unidades().RecordCount(), 1);
    EXPECT_NEAR(unid.Unidades().GetFatorConv(), 12, 1e-9);
    ASSERT_TRUE(unid.FindByKey(QStringLiteral("0002")));
    // Product 0002 has no units. The count of 0 shows that the list follows the product and does
    // not keep the "CX" row of 0001.
    EXPECT_EQ(unid.Unidades().RecordCount(), 0);

    // Movements only: the sector moves, the product's total does not.
    DefinirEstoque(QStringLiteral("0001"), 1, 10);
    TProdutosExP movimentos(nullptr, Sessao->Contexto(), false, 0);
    ASSERT_TRUE(movimentos.FindByKey(QStringLiteral("0001")));
    // The quantity is signed, and -2 takes stock out: sector 1 goes from 10 to 8, while the total
    // in produtos stays at 10.
    movimentos.BaixaEstoque(-2);
    EXPECT_EQ(NaLista(QStringLiteral("select nestoqatual from produtos_estoque where acodproduto = '0001' and setor_id = 1")),
              QStringLiteral("8"));
    EXPECT_EQ(NaLista(QStringLiteral("select nestoqatual from produtos where acodproduto = '0001'")), QStringLiteral("10"));
}
