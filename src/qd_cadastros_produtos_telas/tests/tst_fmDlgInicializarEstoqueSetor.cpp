#include "BancoCadastrosProdutos.h"

#include <fmDlgInicializarEstoqueSetor.h>

#include <CustomEdit.h>
#include <DBGrids.h>
#include <QdFotos.h>
#include <uAberturasProdutos.h>
#include <uAppCore.h>
#include <ztButton.h>

#include <QRadioButton>

#include <gtest/gtest.h>

namespace tst_fmDlgInicializarEstoqueSetor_impl {

class TfrmDlgInicializarEstoqueSetorTest : public TBancoCadastrosProdutos {
protected:
    TfrmDlgInicializarEstoqueSetorTest() {
        Parametro(QStringLiteral("permite_emissao_romaneio = 'T'"));
        NovoProduto(QStringLiteral("0001"), {{QStringLiteral("acodbarras"), QStringLiteral("7891000100103")}},
                    {1, 2, 1000, 1001, 1002});
    }
    ~TfrmDlgInicializarEstoqueSetorTest() override { TAberturasProdutos::AuditoriaDesdeImplantacao = nullptr; }

    TFormPtr<TfrmDlgInicializarEstoqueSetor> Abrir(const QString& Produto) {
        TFormPtr<TfrmDlgInicializarEstoqueSetor> f(TForm::Create<TfrmDlgInicializarEstoqueSetor>());
        f->edtIdentProduto->SetText(Produto);
        f->IdentificarProduto();
        return f;
    }
    // A sector initialised earlier: its journal mark and quantity.
    void JaInicializado(int Setor, double Quantidade) {
        Executar(QStringLiteral("insert into movestoq (dimplantacao, acodempresa, acodproduto, nqtdemov, atipomov, "
                                "setor_id) values ('2026-01-10', '1', '0001', :q, 'I', :s)"),
                 {{QStringLiteral("q"), Quantidade}, {QStringLiteral("s"), Setor}});
        Executar(QStringLiteral("update produtos_estoque set nestoqinicial = :q, nestoqatual = :q where acodproduto = "
                                "'0001' and setor_id = :s"),
                 {{QStringLiteral("q"), Quantidade}, {QStringLiteral("s"), Setor}});
    }
    static QString Setores(TDataSet& Visao) {
        QStringList ids;
        for (Visao.First(); !Visao.Eof(); Visao.Next()) ids << Visao.FieldByName(QStringLiteral("ID")).AsString();
        return ids.join(u',');
    }
    static void Digitar(TDataSet& Visao, int Setor, double Quantidade) {
        ASSERT_TRUE(Visao.Locate(QStringLiteral("ID"), Setor));
        Visao.Edit();
        Visao.FieldByName(QStringLiteral("QTDE_INI")).SetAsFloat(Quantidade);
        Visao.Post();
    }
    // The initial-stock journal of the product: "sector:quantity" in sector order.
    QString Inicializacoes(const QString& Produto = QStringLiteral("0001")) {
        return Linhas(QStringLiteral("select setor_id, cast(nqtdemov as integer) from movestoq where acodproduto = "
                                     ":p and atipomov = 'I' order by setor_id"),
                      {{QStringLiteral("p"), Produto}});
    }
};

}  // namespace tst_fmDlgInicializarEstoqueSetor_impl

using namespace tst_fmDlgInicializarEstoqueSetor_impl;

// Goods below sector 1000, other goods above it; 1000 itself in neither.
// Every sector of the company shows, also the shop window (7) where the
// product has no stock row yet.
TEST_F(TfrmDlgInicializarEstoqueSetorTest, SplitsTheSectorsInTwoGroupsLeavingSector1000Out) {
    auto f = Abrir(QStringLiteral("0001"));
    EXPECT_EQ(f->edtDescricao->text(), QStringLiteral("PRODUTO 0001"));
    EXPECT_EQ(Setores(f->cdsEstoque), QStringLiteral("1,2,7"));
    EXPECT_EQ(Setores(f->cdsEstoqueOutras), QStringLiteral("1001,1002"));
    EXPECT_TRUE(Botao(*f, "btnOk")->isEnabled());
    EXPECT_TRUE(f->dbgEstoque->isEnabled());
    EXPECT_FALSE(f->dbgEstoqueOutras->isEnabled());
    f->rbSetorOutrasMercadorias->setChecked(true);
    EXPECT_FALSE(f->dbgEstoque->isEnabled());
    EXPECT_TRUE(f->dbgEstoqueOutras->isEnabled());
    FotografarWidget(*f, QStringLiteral("fmDlgInicializarEstoqueSetor"));
}

TEST_F(TfrmDlgInicializarEstoqueSetorTest, WithoutPackingSlipsOnlyGoodsSectorsShow) {
    Parametro(QStringLiteral("permite_emissao_romaneio = 'F'"));
    auto f = Abrir(QStringLiteral("0001"));
    f->show();
    EXPECT_FALSE(f->dbgEstoqueOutras->isVisible());
    EXPECT_FALSE(f->rbSetorOutrasMercadorias->isVisible());
    EXPECT_TRUE(f->dbgEstoque->isVisible());
}

// A quantity within 0,0001 of zero counts as zero; beyond it the typed value
// is refused and the old one stays.
TEST_F(TfrmDlgInicializarEstoqueSetorTest, RefusesNegativeQuantitiesBeyondTheTolerance) {
    const struct {
        double Quantidade;
        bool Aceita;
    } casos[] = {{-0.00005, true}, {-0.001, false}, {0, true}, {12.5, true}};
    auto f = Abrir(QStringLiteral("0001"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Quantidade);
        ASSERT_TRUE(f->cdsEstoque.Locate(QStringLiteral("ID"), 1));
        f->cdsEstoque.Edit();
        try {
            f->cdsEstoque.FieldByName(QStringLiteral("QTDE_INI")).SetAsFloat(c.Quantidade);
            EXPECT_TRUE(c.Aceita);
        } catch (const uAppCore::EValidationError& e) {
            EXPECT_FALSE(c.Aceita);
            EXPECT_EQ(e.Message(), QStringLiteral("Não são permitidos números negativos neste campo: (Nova Qtde)"));
        }
        f->cdsEstoque.Cancel();
    }
}

TEST_F(TfrmDlgInicializarEstoqueSetorTest, RefusesNewRowsAndChangesToAnInitialisedSector) {
    JaInicializado(2, 5);
    auto f = Abrir(QStringLiteral("0001"));
    ASSERT_TRUE(f->cdsEstoque.Locate(QStringLiteral("ID"), 2));
    EXPECT_EQ(f->cdsEstoque.FieldByName(QStringLiteral("QTDE_INI")).AsFloat(), 5.0);
    EXPECT_FALSE(f->cdsEstoque.FieldByName(QStringLiteral("DT_INI")).IsNull());
    f->cdsEstoque.Edit();
    f->cdsEstoque.FieldByName(QStringLiteral("QTDE_INI")).SetAsFloat(9);
    try {
        f->cdsEstoque.Post();
        ADD_FAILURE() << "the change was posted";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Não é permitido alterar o estoque inicial de um setor já inicializado"));
    }
    f->cdsEstoque.Cancel();
    const int linhas = f->cdsEstoque.RecordCount();
    try {
        f->cdsEstoque.Append();
    } catch (const EAbort&) {
    }
    EXPECT_EQ(f->cdsEstoque.RecordCount(), linhas);
}

// Only the chosen group's sectors without a date and with a quantity are
// posted; the other group's quantities are discarded.
TEST_F(TfrmDlgInicializarEstoqueSetorTest, OkInitialisesTheChosenGroupAndClearsTheDialog) {
    JaInicializado(2, 5);
    auto f = Abrir(QStringLiteral("0001"));
    Digitar(f->cdsEstoque, 1, 3);
    Digitar(f->cdsEstoqueOutras, 1001, 8);
    Caixas.Responder(IDYES);
    Botao(*f, "btnOk")->click();
    ASSERT_EQ(Caixas.Caixas().size(), 2);
    EXPECT_EQ(Caixas.Caixas()[0].Titulo, QStringLiteral("Inicialização do estoque por setor"));
    EXPECT_EQ(Caixas.Caixas()[0].Texto,
              QStringLiteral("Atenção! Qualquer alteração feita no grupo de setores Outras Mercadorias será "
                             "descartado. Confirma a inicialização do estoque por setor do produto 0001?"));
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Operação realizada com sucesso"));
    // With packing slips the stock keeps a fiscal twin of sector 1 (1001), which
    // follows sector 1's 3; the 8 typed for 1001 is not posted.
    EXPECT_EQ(Inicializacoes(), QStringLiteral("1:3;2:5;1001:3"));
    EXPECT_EQ(Valor(QStringLiteral("select cast(nestoqatual as integer) from produtos_estoque where acodproduto = "
                                   "'0001' and setor_id = 1")),
              QStringLiteral("3"));
    EXPECT_TRUE(f->edtIdentProduto->text().isEmpty());
    EXPECT_FALSE(f->cdsEstoque.Active());
    EXPECT_FALSE(Botao(*f, "btnOk")->isEnabled());
}

TEST_F(TfrmDlgInicializarEstoqueSetorTest, DecliningTheQuestionInitialisesNothing) {
    auto f = Abrir(QStringLiteral("0001"));
    Digitar(f->cdsEstoque, 1, 3);
    Caixas.Responder(IDNO);
    Botao(*f, "btnOk")->click();
    EXPECT_EQ(Inicializacoes(), QString());
    EXPECT_TRUE(f->cdsEstoque.Active());
}

// A posting error on the second sector undoes the first one too.
TEST_F(TfrmDlgInicializarEstoqueSetorTest, APostingErrorRollsTheWholeRunBack) {
    Executar(QStringLiteral("create exception e_setor_travado 'setor travado'"));
    Executar(QStringLiteral("create trigger movestoq_teste for movestoq before insert as begin if (new.setor_id = "
                            "1002) then exception e_setor_travado; end"));
    auto f = Abrir(QStringLiteral("0001"));
    f->rbSetorOutrasMercadorias->setChecked(true);
    Digitar(f->cdsEstoqueOutras, 1001, 4);
    Digitar(f->cdsEstoqueOutras, 1002, 2);
    EXPECT_THROW(f->InicializarEstoque(), Exception);
    EXPECT_EQ(Inicializacoes(), QString());
    EXPECT_EQ(Valor(QStringLiteral("select cast(nestoqatual as integer) from produtos_estoque where acodproduto = "
                                   "'0001' and setor_id = 1001")),
              QStringLiteral("0"));
}

TEST_F(TfrmDlgInicializarEstoqueSetorTest, UnknownOrEmptyProductsLeaveOkDisabled) {
    const struct {
        const char* Produto;
        const char* Descricao;
    } casos[] = {{"9999", "(PRODUTO NÃO CADASTRADO)"}, {"", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Produto);
        auto f = Abrir(QString::fromLatin1(c.Produto));
        EXPECT_EQ(f->edtDescricao->text(), QString::fromUtf8(c.Descricao));
        EXPECT_FALSE(Botao(*f, "btnOk")->isEnabled());
    }
}

// A product registered on the screen has no stock row in any sector: its
// company's sectors are offered all the same, and its first quantity makes
// the row the sales then take from.
TEST_F(TfrmDlgInicializarEstoqueSetorTest, AProductWithoutStockRowsGetsItsFirstStock) {
    // Its barcode as the screen gives it, its code.
    NovoProduto(QStringLiteral("0002"), {{QStringLiteral("acodbarras"), QStringLiteral("0002")}}, {});
    auto f = Abrir(QStringLiteral("0002"));
    EXPECT_EQ(f->edtDescricao->text(), QStringLiteral("PRODUTO 0002"));
    EXPECT_EQ(Setores(f->cdsEstoque), QStringLiteral("1,2,7"));
    EXPECT_EQ(Setores(f->cdsEstoqueOutras), QStringLiteral("1001,1002"));
    ASSERT_TRUE(Botao(*f, "btnOk")->isEnabled());
    Digitar(f->cdsEstoque, 1, 10);
    Caixas.Responder(IDYES);
    Botao(*f, "btnOk")->click();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Operação realizada com sucesso"));
    EXPECT_EQ(Valor(QStringLiteral("select cast(nestoqatual as integer) || ':' || cast(nestoqinicial as integer) "
                                   "from produtos_estoque where acodproduto = '0002' and setor_id = 1")),
              QStringLiteral("10:10"));
    // Its fiscal twin, where the packing slips take it from, holds the same.
    EXPECT_EQ(Valor(QStringLiteral("select cast(nestoqatual as integer) from produtos_estoque where acodproduto = "
                                   "'0002' and setor_id = 1001")),
              QStringLiteral("10"));
    EXPECT_EQ(Inicializacoes(QStringLiteral("0002")), QStringLiteral("1:10;1001:10"));
}

TEST_F(TfrmDlgInicializarEstoqueSetorTest, AuditNeedsTheRightAndAProduct) {
    QStringList auditados;
    TAberturasProdutos::AuditoriaDesdeImplantacao = [&](const QString& Codigo) { auditados << Codigo; };
    auto f = Abrir(QStringLiteral("0001"));
    Botao(*f, "btnAjuda")->click();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Você não tem permissão de acesso a esta opção"));
    EXPECT_TRUE(auditados.isEmpty());

    Executar(QStringLiteral("update or insert into tabperm (acodusuario, acodprograma, lacessar) values (7, "
                            "'AUDITORIA_MOVIM', 'T') matching (acodusuario, acodprograma)"));
    Logar(7);
    Botao(*f, "btnAjuda")->click();
    EXPECT_EQ(auditados, QStringList{QStringLiteral("0001")});
}
