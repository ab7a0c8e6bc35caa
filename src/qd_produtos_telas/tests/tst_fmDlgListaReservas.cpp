#include "../../qd_produtos_regras/tests/BancoProdutos.h"

#include <fmDlgListaReservas.h>

#include <CustomEdit.h>
#include <DBGrids.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <uAberturasProdutos.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmDlgListaReservas_impl {

class TfrmDlgListaReservasTest : public TBancoProdutos {
protected:
    TfrmDlgListaReservasTest() {
        for (const auto& [id, nome] : {std::pair{1, "CAIXA 01"}, std::pair{2, "BALCAO 02"}})
            Executar(QStringLiteral("insert into estacoes (id, acodempresa, computer_name, nome_desc) values (:i, '1', "
                                    ":c, :n)"),
                     {{QStringLiteral("i"), id},
                      {QStringLiteral("c"), QStringLiteral("PC%1").arg(id)},
                      {QStringLiteral("n"), QString::fromLatin1(nome)}});
        NovoProduto(QStringLiteral("0001"));
        NovoProduto(QStringLiteral("0002"));
        Executar(QStringLiteral("insert into pedidos (id, numero, tipo, acodempresa) values (10, 1234, 'V', '1')"));
        // Station 1: two lines of order 1234; station 2: one reservation without an order.
        for (const auto& [produto, estacao, quant, pedido] :
             {std::tuple{"0001", 1, 2.5, 10}, std::tuple{"0002", 1, 1.0, 10}, std::tuple{"0001", 2, 4.0, 0}})
            Executar(QStringLiteral("insert into estoq_reserv (acodempresa, acodproduto, sestacao, quant, pedido_id) "
                                    "values ('1', :p, :e, :q, :o)"),
                     {{QStringLiteral("p"), QString::fromLatin1(produto)},
                      {QStringLiteral("e"), estacao},
                      {QStringLiteral("q"), quant},
                      {QStringLiteral("o"), pedido}});
    }
    ~TfrmDlgListaReservasTest() override { TAberturasProdutos::PesquisarProduto = nullptr; }

    TFormPtr<TfrmDlgListaReservas> Abrir() { return TFormPtr<TfrmDlgListaReservas>(TForm::Create<TfrmDlgListaReservas>()); }
    // The grid's rows as "Pedido|Código|Quant", as shown.
    static QString Linhas(TfrmDlgListaReservas& F) {
        QStringList linhas;
        TDataSet& d = F.cdsReservas;
        for (d.First(); !d.Eof(); d.Next())
            linhas << QStringLiteral("%1|%2|%3").arg(d.FieldByName(QStringLiteral("NUMERO")).DisplayText(),
                                                     d.FieldByName(QStringLiteral("ACODPRODUTO")).AsString().trimmed(),
                                                     d.FieldByName(QStringLiteral("QUANT")).DisplayText());
        return linhas.join(u';');
    }
};

}  // namespace tst_fmDlgListaReservas_impl

using namespace tst_fmDlgListaReservas_impl;

TEST_F(TfrmDlgListaReservasTest, ListsNothingUntilTheFirstSearch) {
    auto f = Abrir();
    EXPECT_TRUE(f->cdsReservas.IsEmpty());
    EXPECT_EQ(f->cboEstacao->count(), 2);
    EXPECT_EQ(f->cboEstacao->currentText(), QStringLiteral("BALCAO 02 (PC2)"));  // ordered by name
}

// A reservation made without an order shows an empty "Pedido".
TEST_F(TfrmDlgListaReservasTest, SearchesByStationOrByProduct) {
    const struct {
        int Tipo;
        const char* Estacao;
        const char* Codigo;
        const char* Linhas;
    } casos[] = {{0, "CAIXA 01 (PC1)", "", "001234|0001|2,5;001234|0002|1"},
                 {0, "BALCAO 02 (PC2)", "", "|0001|4"},
                 {1, "", "0001", "|0001|4;001234|0001|2,5"},
                 {1, "", "9999", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Linhas);
        auto f = Abrir();
        f->cboTipo->setCurrentIndex(c.Tipo);
        if (c.Tipo == 0) f->cboEstacao->setCurrentText(QLatin1String(c.Estacao));
        f->edtCodigo->SetText(QLatin1String(c.Codigo));
        f->chkContarRegistros->setChecked(true);
        f->btnPesquisar->click();
        EXPECT_EQ(Linhas(*f), QLatin1String(c.Linhas));
        EXPECT_EQ(f->edtQuantidade->text(), QString::number(f->cdsReservas.RecordCount()));
        EXPECT_EQ(f->cboEstacao->isVisibleTo(f.get()), c.Tipo == 0);
        EXPECT_EQ(f->edtCodigo->isVisibleTo(f.get()), c.Tipo == 1);
        if (c.Tipo == 0 && c.Linhas[0] == '0') FotografarWidget(*f, QStringLiteral("fmDlgListaReservas"));
    }
}

TEST_F(TfrmDlgListaReservasTest, LeavingTheCodeNamesTheProductOrSaysItIsUnknown) {
    auto f = Abrir();
    f->cboTipo->setCurrentIndex(1);
    f->show();
    ASSERT_TRUE(QdTeste::Ativar(f.get()));
    for (const auto& [codigo, descricao] : {std::pair{"0002", "PRODUTO 0002"}, std::pair{"9999", "(PRODUTO NÃO CADASTRADO)"}}) {
        f->edtCodigo->setFocus();
        f->edtCodigo->selectAll();
        QTest::keyClicks(f->edtCodigo, QLatin1String(codigo));
        QTest::keyClick(f->edtCodigo, Qt::Key_Tab);
        EXPECT_EQ(f->edtDescricao->text(), QString::fromUtf8(descricao));
    }
}

TEST_F(TfrmDlgListaReservasTest, F3InTheCodeOpensTheProductSearch) {
    int opcoes = -1;
    TAberturasProdutos::PesquisarProduto = [&](IBundlePtr& Dados, int Opcoes) {
        opcoes = Opcoes;
        Dados = std::make_shared<TBundle>();
        Dados->SetString(QStringLiteral("codigo"), QStringLiteral("0001"));
        Dados->SetString(QStringLiteral("descricao"), QStringLiteral("PRODUTO 0001"));
        return true;
    };
    auto f = Abrir();
    f->cboTipo->setCurrentIndex(1);
    f->show();
    ASSERT_TRUE(QdTeste::Ativar(f.get()));
    f->edtCodigo->setFocus();
    QTest::keyClick(f->edtCodigo, Qt::Key_F3);
    EXPECT_EQ(opcoes, 10);
    EXPECT_EQ(f->edtCodigo->text(), QStringLiteral("0001"));
    EXPECT_EQ(f->edtDescricao->text(), QStringLiteral("PRODUTO 0001"));
}
