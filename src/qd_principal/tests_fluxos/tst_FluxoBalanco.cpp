// The year-end stock count of one product, as the stock keeper runs it: the
// product marked "Em Balanço" in its registry, the counted quantity typed on
// "Lançamento de Balanço", and "Encerramento do Balanço" confirmed, which sets
// the sector's stock to the count and takes the product out of the count.
#include "FluxoPrograma.h"

#include <dmCadProdutos.h>
#include <fmCadProdutos.h>
#include <fmDlgMovEstoq.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QComboBox>

namespace tst_FluxoBalanco_impl {

class TFluxoBalanco : public TFluxoPrograma {
protected:
    TFluxoBalanco() : TFluxoPrograma("balanco") {}
    // The product's stock and count in the sector, and whether it is in the count.
    QString Estoque(int Setor) {
        return Linhas(QStringLiteral("select cast(e.nestoqatual as integer) || '|' || cast(e.quant_cont as integer) || "
                                     "'|' || p.lbalanco from produtos_estoque e join produtos p on (p.acodproduto = "
                                     "e.acodproduto and p.acodempresa = e.acodempresa) where e.acodempresa = '1' and "
                                     "e.acodproduto = '100007' and e.setor_id = :s"),
                      {{QStringLiteral("s"), Setor}});
    }
};

}  // namespace tst_FluxoBalanco_impl

using namespace tst_FluxoBalanco_impl;

TEST_F(TFluxoBalanco, ACountedQuantityBecomesTheStockWhenTheCountCloses) {
    ASSERT_TRUE(Entrar(QStringLiteral("0"), QStringLiteral("admin")));
    const QString antes = Estoque(1001);
    ASSERT_FALSE(antes.isEmpty());

    // The product into the count, from its registry.
    auto* produto = Abrir<TfrmCadProdutos>("actAbrirCadProdutos");
    ASSERT_TRUE(produto);
    Digitar(produto->edtCodigo, QStringLiteral("100007"));
    Sair(produto->edtCodigo);
    auto* balanco = Campo<QCheckBox>(produto, "chkBalanco");
    ASSERT_TRUE(balanco);
    QTest::mouseClick(balanco, Qt::LeftButton);
    EXPECT_TRUE(balanco->isChecked());
    Passo(QStringLiteral("produto_em_balanco"));
    Clicar(produto->tbSalvar);
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    ASSERT_TRUE(Estoque(1001).endsWith(QStringLiteral("|T")));

    // Seven counted in the store's sector.
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([&](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgLanBalanco&>(F);
        EXPECT_EQ(d.cbxSetor->currentData().toInt(), 1001);
        // The demo station reads barcodes in this field.
        Digitar(d.edtCodigo, QStringLiteral("7891151000079"));
        Sair(d.edtCodigo);
        EXPECT_EQ(d.edtDescricao->Text(), QString::fromUtf8("CHAVE INGLESA 10\""));
        Digitar(d.edtQuantidade, QStringLiteral("7"));
        Passo(QStringLiteral("contagem"), F);
        QTest::mouseClick(d.btnLancar, Qt::LeftButton);
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirLanBalanco"))->Execute());
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Estoque(1001).section(u'|', 1), QStringLiteral("7|T"));

    Caixas.Responder(IDYES);
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actEncerrarBalanco"))->Execute());
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Operação concluída com sucesso"));
    EXPECT_EQ(Estoque(1001).section(u'|', 0, 0), QStringLiteral("7"));
    EXPECT_TRUE(Estoque(1001).endsWith(QStringLiteral("|F")));
    Passo(QStringLiteral("encerrado"));
}

