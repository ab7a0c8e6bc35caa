// The inventory report and its dialog, over fixture rows, read back from the
// report's PDF.
#include "../../qd_cadastros_produtos_telas/tests/BancoCadastrosProdutos.h"

#include <QdFotos.h>
#include <fmDlgInventario.h>
#include <repInventario.h>

#include <QComboBox>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

class TRelInventarioTest : public TBancoCadastrosProdutos {
protected:
    TRelInventarioTest() {
        NovoFornecedor(50, QStringLiteral("FABRICA DE TINTAS SA"));
        const struct {
            const char* Codigo;
            const char* Descricao;
            int Fornecedor;
            double Venda;
        } produtos[] = {{"0001", "MARTELO UNHA", 0, 29.9}, {"0002", "CHAVE FENDA", 0, 9.99}, {"0003", "TINTA ACRILICA", 50, 100}};
        for (const auto& p : produtos)
            NovoProduto(QString::fromLatin1(p.Codigo), {{QStringLiteral("adescricao"), QLatin1String(p.Descricao)},
                                                        {QStringLiteral("aunidade"), QStringLiteral("UN")},
                                                        {QStringLiteral("nprecovenda"), p.Venda},
                                                        {QStringLiteral("icodforn"), p.Fornecedor}},
                        {1, 2});
        Executar(QStringLiteral("insert into inventarios (id, acodempresa, data) values (5, '1', '2026-11-30')"));
        const struct {
            const char* Codigo;
            double Quant, Venda;
        } itens[] = {{"0001", 2, 10}, {"0002", 0, 10}, {"0003", 1.5, 10}};
        for (const auto& i : itens)
            Executar(QStringLiteral("insert into inventarios_items (inventario_id, acodempresa, acodproduto, quant, "
                                    "preco_venda, preco_compra, preco_custo) values (5, '1', :p, :q, :v, 1, 1)"),
                     {{QStringLiteral("p"), QString::fromLatin1(i.Codigo)},
                      {QStringLiteral("q"), i.Quant},
                      {QStringLiteral("v"), i.Venda}});
    }
    static QString Compacto(const QString& Texto) {
        return QString(Texto).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    }
    QString Relatorio(int TipoPreco, bool DoInventario, int FornecedorId, int Id) {
        const QStringList textos = Previstos(
            [&] { TqrInventario::Imprimir(TipoPreco, false, DoInventario, FornecedorId, QVariant(), Id); });
        return textos.size() == 1 ? Compacto(textos[0]) : QStringLiteral("<%1 relatórios>").arg(textos.size());
    }
};

// A stored inventory prints its own prices and leaves out items without quantity.
TEST_F(TRelInventarioTest, InventarioGuardadoSemItensZerados) {
    const QString t = Relatorio(1, true, -1, 5);
    EXPECT_TRUE(t.contains(QStringLiteral("INVENTÁRIO DO ESTOQUE"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("0001 MARTELO UNHA"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("0003 TINTA ACRILICA"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("CHAVE FENDA"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Total do Inventário: 35,00"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("TRINTA E CINCO REAIS"))) << t.toStdString();
}

// The stock position of one sector: available plus reserved of that sector,
// at the product's current price; a supplier narrows it and names the title.
TEST_F(TRelInventarioTest, PosicaoDoEstoquePorSetorEFornecedor) {
    Executar(QStringLiteral("update produtos_estoque set nestoqatual = 3, nestoqreserv = 1 where setor_id = 2"));
    Executar(QStringLiteral("update produtos_estoque set nestoqatual = 7 where setor_id = 1"));
    Executar(QStringLiteral("update produtos_estoque set nestoqatual = 0 where setor_id = 2 and acodproduto = '0002'"));
    const QString t = Relatorio(1, false, -1, 2);
    EXPECT_TRUE(t.contains(QStringLiteral("0001 MARTELO UNHA 4 UN 29,90 119,60"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("CHAVE FENDA"))) << t.toStdString();
    const QString f = Relatorio(1, false, 50, -1);
    EXPECT_TRUE(f.contains(QStringLiteral("INVENTÁRIO DO ESTOQUE (FABRICA DE TINTAS SA)"))) << f.toStdString();
    EXPECT_FALSE(f.contains(QStringLiteral("MARTELO"))) << f.toStdString();
    // Both sectors of the one product: 7 in the store, 3 + 1 in the storeroom.
    EXPECT_TRUE(f.contains(QStringLiteral("Total do Inventário: 1.100,00"))) << f.toStdString();
}

TEST_F(TRelInventarioTest, DialogoListaSetoresEFornecedores) {
    TFormPtr<TfrmDlgInventario> dialogo(TForm::Create<TfrmDlgInventario>());
    dialogo->Carregar(true);
    QStringList setores;
    for (int i = 0; i < dialogo->cbxSetor->count(); ++i) setores << dialogo->cbxSetor->itemText(i);
    EXPECT_EQ(setores, QStringList({QString(), QStringLiteral("AVARIADOS"), QStringLiteral("DEPOSITO"),
                                    QStringLiteral("DISP VDA"), QStringLiteral("LOJA"), QStringLiteral("TRANSITO"),
                                    QStringLiteral("VITRINE")}));
    EXPECT_EQ(dialogo->TipoPreco(), 0);
    EXPECT_EQ(dialogo->SetorId(), -1);
    EXPECT_EQ(dialogo->FornecedorId(), -1);
    EXPECT_TRUE(dialogo->TipoProduto().isNull());
    dialogo->rbCusto->setChecked(true);
    dialogo->rbAlfabetica->setChecked(true);
    dialogo->cbxSetor->setCurrentText(QStringLiteral("DEPOSITO"));
    dialogo->cbxFabrica->setCurrentText(QStringLiteral("FABRICA DE TINTAS SA"));
    dialogo->cbxTipo->setCurrentIndex(5);
    EXPECT_EQ(dialogo->TipoPreco(), 2);
    EXPECT_EQ(dialogo->Ordem(), 1);
    EXPECT_EQ(dialogo->SetorId(), 2);
    EXPECT_EQ(dialogo->FornecedorId(), 50);
    EXPECT_EQ(dialogo->TipoProduto().toString(), QStringLiteral("5"));
    FotografarWidget(*dialogo, QStringLiteral("fmDlgInventario"));
}

}  // namespace
