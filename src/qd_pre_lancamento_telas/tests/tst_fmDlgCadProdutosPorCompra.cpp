#include "../../qd_pre_lancamento/tests/CadProdutosPorCompraTeste.h"

#include <DBGrids.h>
#include <fmDlgCadProdutosPorCompra.h>
#include <fmDlgCadUnidadeAuto.h>
#include <fmDlgPreLanNFeEnt.h>

#include <QdFotos.h>
#include <QdTelas.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QCheckBox>
#include <QTest>
#include <QTabWidget>

namespace {

TEST_F(TCadProdutosPorCompraTest, Fotografia) {
    Linha(QStringLiteral("P-100"), QStringLiteral("5001"), QStringLiteral("PARAFUSO SEXTAVADO 8MM"));
    Linha(QStringLiteral("P-200"), QStringLiteral("5002"), QStringLiteral("PORCA 8MM"), QStringLiteral("060"));
    Cadastro.FixarBase();
    TfrmDlgCadProdutosPorCompra dialogo(Cadastro);
    dialogo.show();
    EXPECT_EQ(dialogo.pgcPrincipal->tabText(0), u"Itens");
    EXPECT_FALSE(dialogo.chkAvisarCodBarrasInvalido->isEnabled());
    dialogo.chkProibirCodBarrasInvalido->setChecked(false);
    EXPECT_TRUE(dialogo.chkAvisarCodBarrasInvalido->isEnabled());
    // The description is typed in upper case.
    Cadastro.cdsItens.First();
    dialogo.edtDescricao->setFocus();
    dialogo.edtDescricao->selectAll();
    QTest::keyClicks(dialogo.edtDescricao, QStringLiteral("parafuso fenda"));
    EXPECT_EQ(dialogo.edtDescricao->text(), u"PARAFUSO FENDA");
    // The columns under their groups; the sale rate parts the two fiscal bands.
    QStringList faixas;
    for (const TDBGrid::TTrechoFaixa& t : dialogo.dbgItens->TrechosFaixas())
        if (!t.Titulo.isEmpty()) faixas << t.Titulo;
    EXPECT_EQ(faixas.join(u'|'), QString::fromUtf8("Identificação do produto|Grupo|Sub-Grupo|Fornecedor|Fabricante|"
                                                   "Marca|Informações fiscais|Informações fiscais"));
    FotografarWidget(dialogo, QStringLiteral("fmDlgCadProdutosPorCompra"));
    // A search needs the query right of what it searches.
    EXPECT_EQ(Erro([&] { dialogo.PesquisarColuna(QStringLiteral("ACLASSE")); }), u"Acesso negado");
    dialogo.pgcPrincipal->setCurrentIndex(1);
    FotografarWidget(dialogo, QStringLiteral("fmDlgCadProdutosPorCompra_preferencias"));
}

// With the screens' registrations the pre-entry shows their dialogs: the
// products' registration, saved from its "&Gravar", then the units'
// registration, whose cancel refuses the confirmation.
TEST_F(TCadProdutosPorCompraTest, DialogosPadraoDoPreLancamento) {
    TNFe nota;
    nota.Dets = {Det(1, QStringLiteral("P-100"), QStringLiteral("PARAFUSO 8MM"), QStringLiteral("1"), QStringLiteral("1"),
                     QStringLiteral("<ICMS60><orig>0</orig><CST>60</CST></ICMS60>"))};
    Carregar(nota);
    LigarCadastrosPreLancamento(*PreLan);
    QdTeste::TModalRoteirizado modais;
    modais.Esperar([](TForm& Form) {
        auto& dialogo = dynamic_cast<TfrmDlgCadProdutosPorCompra&>(Form);
        TDataSet& itens = *dialogo.DSItens.DataSet();
        itens.Edit();
        itens.FieldByName(QStringLiteral("COD_PRODUTO_QD")).SetAsString(QStringLiteral("6300"));
        itens.Post();
        dialogo.btnOkClick();
        return int(dialogo.ModalResult());
    });
    QString unidades;
    modais.Esperar([&unidades](TForm& Form) {
        auto& dialogo = dynamic_cast<TfrmDlgCadUnidadeAuto&>(Form);
        unidades = Coluna(dialogo.cdsUnidades, "ACODPRODUTO") + u'|' + Coluna(dialogo.cdsUnidades, "AUNIDADE_XML");
        return int(mrCancel);
    });
    Respostas = {IDYES};  // the pre-entry's question
    int pedido = 0;
    EXPECT_EQ(Erro([&] { PreLan->ValidarConfirmacao(pedido); }),
              u"Nem todos os itens foram associados a um produto interno");
    EXPECT_EQ(Itens("ACODPRODUTO"), u"6300");
    EXPECT_EQ(Erro([&] { PreLan->ValidarConfirmacao(pedido); }),
              u"Verifique as unidades de conversão e seus respectivos fatores e tente novamente.");
    EXPECT_EQ(unidades, u"6300|UN");
    EXPECT_EQ(modais.Executados(), 2);
}

}  // namespace
