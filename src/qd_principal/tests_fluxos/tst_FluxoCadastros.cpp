// The registries as a new shop fills them: a customer typed from an empty
// form, his address filled from the postal code, a save refused for a CPF
// another customer holds that keeps every field as typed, then saved; a
// product from an empty form, each refusal naming the field to fill, to saved.
#include "FluxoPrograma.h"

#include <dmClientesMD.h>
#include <dmProdutos.h>
#include <fmCadClientes.h>
#include <dmCadProdutos.h>
#include <fmCadProdutos.h>
#include <frEndereco.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>

#include <QTabWidget>
#include <QToolButton>

namespace tst_FluxoCadastros_impl {

class TFluxoCliente : public TFluxoPrograma {
protected:
    TFluxoCliente() : TFluxoPrograma("cliente") {}
};

class TFluxoProduto : public TFluxoPrograma {
protected:
    explicit TFluxoProduto(const char* Historia = "produto") : TFluxoPrograma(Historia) {}
    // Gravar clicked: the refusal it shows and the control it leaves the
    // focus on (after the box, as the user sees it).
    QString Gravar(TfrmCadProdutos* F) {
        Caixas.Limpar();
        Clicar(F->tbSalvar);
        return Caixas.Caixas().isEmpty() ? QString() : Caixas.Ultima().Texto;
    }
};

class TFluxoCodigoProduto : public TFluxoProduto {
protected:
    TFluxoCodigoProduto() : TFluxoProduto("codigo_produto") {}
};

}  // namespace tst_FluxoCadastros_impl

using namespace tst_FluxoCadastros_impl;

TEST_F(TFluxoCliente, ANewCustomerTakesHisAddressFromThePostalCodeAndARefusedSaveKeepsTheForm) {
    ASSERT_TRUE(Entrar(QStringLiteral("0"), QStringLiteral("admin")));
    auto* f = Abrir<TfrmCadClientes>("actAbrirCadClientes");
    ASSERT_TRUE(f);
    Passo(QStringLiteral("cadastro"));
    Clicar(f->tbIncluir);
    ASSERT_EQ(f->Clientes().GetDataSet().State(), dsInsert);
    Passo(QStringLiteral("novo"));

    Digitar(f->edtNome, QStringLiteral("JOSE PEREIRA DA COSTA"));
    Sair(f->edtNome);
    // Maria's CPF, by mistake.
    Digitar(f->edtCPF, QStringLiteral("52998224725"));
    Sair(f->edtCPF);
    TfmeEndereco* endereco = f->fmeEndereco1;
    Aba(f->PageControl1, endereco);
    Digitar(endereco->edtCEP, QStringLiteral("13015001"));
    Sair(endereco->edtCEP);
    EXPECT_EQ(endereco->edtEndereco->text(), QString::fromUtf8("RUA BARÃO DE JAGUARA"));
    EXPECT_EQ(endereco->edtBairro->text(), QStringLiteral("CENTRO"));
    Digitar(endereco->edtNumero, QStringLiteral("120"));
    Sair(endereco->edtNumero);
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    Passo(QStringLiteral("digitado"));
    const auto digitado = [&] {
        QStringList v;
        for (QLineEdit* e : {static_cast<QLineEdit*>(f->edtNome), static_cast<QLineEdit*>(f->edtCPF),
                             static_cast<QLineEdit*>(endereco->edtCEP), static_cast<QLineEdit*>(endereco->edtEndereco),
                             static_cast<QLineEdit*>(endereco->edtNumero), static_cast<QLineEdit*>(endereco->edtBairro)})
            v << e->text();
        return v.join(u'|');
    };
    const QString antes = digitado();

    Clicar(f->tbSalvar);
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Já existe um registro cadastrado com o mesmo CPF"));
    EXPECT_EQ(digitado(), antes);
    EXPECT_TRUE(EmEdicao(f->Clientes().GetDataSet()));
    // The CPF's tab in front, the focus in it.
    EXPECT_EQ(QApplication::focusWidget(), f->edtCPF)
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    EXPECT_TRUE(f->edtCPF->isVisible());
    Passo(QStringLiteral("recusado"));

    Caixas.Limpar();
    Digitar(f->edtCPF, QStringLiteral("11144477735"));
    Sair(f->edtCPF);
    Clicar(f->tbSalvar);
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    Passo(QStringLiteral("gravado"));
    EXPECT_EQ(Linhas(QStringLiteral("select trim(anome), acpf, acep, trim(aendereco), nnumero, trim(acidade) from "
                                    "cliente where acpf = '11144477735' and acodempresa = '1'")),
              QString::fromUtf8("JOSE PEREIRA DA COSTA:11144477735:13015001:RUA BARÃO DE JAGUARA:120:CAMPINAS"));
}

// Each refusal of an empty product names the field as the screen labels it,
// brings its tab to the front and leaves the focus there; filled, the
// product is saved.
TEST_F(TFluxoProduto, ANewProductIsSavedFieldByFieldAsTheRefusalsAsk) {
    ASSERT_TRUE(Entrar(QStringLiteral("0"), QStringLiteral("admin")));
    auto* f = Abrir<TfrmCadProdutos>("actAbrirCadProdutos");
    ASSERT_TRUE(f);
    Clicar(f->tbIncluir);
    Passo(QStringLiteral("novo"));

    EXPECT_EQ(Gravar(f), QString::fromUtf8("Informe a \"Descrição\" do produto."));
    EXPECT_EQ(QApplication::focusWidget(), f->edtDescricao);
    Passo(QStringLiteral("sem_descricao"));
    Digitar(f->edtDescricao, QStringLiteral("MARTELO UNHA 27MM"));
    Sair(f->edtDescricao);

    // The sale price, on its tab (a new product starts at zero).
    Aba(f->PageControl1, f->edtPrecos[1]);
    Digitar(f->edtPrecos[1], QStringLiteral("39,90"));
    Sair(f->edtPrecos[1]);
    Passo(QStringLiteral("preco"));

    EXPECT_EQ(Gravar(f), QString::fromUtf8("Informe ao menos uma unidade em \"Unidades de transformação\", na aba "
                                           "\"Unidades\"."));
    EXPECT_EQ(f->PageControl1->currentWidget(), f->tsUnidades);
    Passo(QStringLiteral("sem_unidade"));
    // Down on the empty list opens its first row; F3 on its unit column
    // searches the units, answered "UN".
    EXPECT_EQ(QApplication::focusWidget(), f->dbgProdutosUnidades);
    QTest::keyClick(f->dbgProdutosUnidades, Qt::Key_Down);
    ASSERT_EQ(f->Dados().cdsProdutosUnidades.State(), dsInsert);
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([&](TForm& D) {
        auto* o = D.findChild<QLineEdit*>(QStringLiteral("edtWhat"));
        if (!o) return int(mrCancel);
        Digitar(o, QStringLiteral("UN"));
        QTest::mouseClick(D.findChild<QWidget*>(QStringLiteral("btnPesquisar")), Qt::LeftButton);
        Passo(QStringLiteral("unidades"), D);
        QTest::mouseClick(D.findChild<QWidget*>(QStringLiteral("btnOk")), Qt::LeftButton);
        return int(D.ModalResult());
    });
    QTest::keyClick(f->dbgProdutosUnidades, Qt::Key_F3);
    EXPECT_EQ(f->Dados().cdsProdutosUnidades.FieldByName(QStringLiteral("UNIDADE")).AsString(), QStringLiteral("UN"));
    // Its conversion factor typed in the third column.
    TztDBGrid* unidades = f->dbgProdutosUnidades;
    const QModelIndex fator = unidades->model()->index(0, 2);
    Ocioso();
    QTest::mouseClick(unidades->viewport(), Qt::LeftButton, {}, unidades->visualRect(fator).center());
    QTest::keyClicks(unidades, QStringLiteral("1"));  // opens the cell's editor with the key
    ASSERT_TRUE(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(f->Dados().cdsProdutosUnidades.FieldByName(QStringLiteral("FATOR_CONV")).AsFloat(), 1);
    Passo(QStringLiteral("com_unidade"));

    EXPECT_EQ(Gravar(f), QString());
    Passo(QStringLiteral("gravado"));
    EXPECT_EQ(Linhas(QStringLiteral("select p.adescricao, p.nprecovenda, (select list(u.unidade) from produtos_unidades u "
                                    "where u.acodproduto = p.acodproduto) from produtos "
                                    "p where p.adescricao = 'MARTELO UNHA 27MM'")),
              QStringLiteral("MARTELO UNHA 27MM:39,9:UN"));
}

// With the focus in the code, as the screen opens: a code the system never
// gave is refused and stays typed; Incluir starts a product the system
// numbers, with no box; closing with the typing pending asks, and kept it
// keeps every field; cancelled, the screen closes without a word.
TEST_F(TFluxoCodigoProduto, TheCodeFieldNeverBlocksIncluirOrFechar) {
    ASSERT_TRUE(Entrar(QStringLiteral("0"), QStringLiteral("admin")));
    auto* f = Abrir<TfrmCadProdutos>("actAbrirCadProdutos");
    ASSERT_TRUE(f);
    Ocioso();
    ASSERT_EQ(QApplication::focusWidget(), f->edtCodigo);
    QMdiSubWindow* janela = Janela->MDIClient()->activeSubWindow();
    ASSERT_TRUE(janela && janela->widget() == f);

    QTest::keyClicks(f->edtCodigo, QStringLiteral("917705"));
    Sair(f->edtCodigo);
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Produto não encontrado. Para cadastrar um produto novo, clique "
                                                       "em Incluir (F9): o código é dado pelo sistema."));
    EXPECT_EQ(f->edtCodigo->text(), QStringLiteral("917705"));
    Passo(QStringLiteral("codigo_recusado"));

    Caixas.Limpar();
    Clicar(f->tbIncluir);
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(f->Produtos().GetDataSet().State(), dsInsert);
    EXPECT_EQ(f->edtCodigo->text(), QStringLiteral("(Auto)"));
    Digitar(f->edtDescricao, QStringLiteral("TRENA 5M EMBORRACHADA"));
    Passo(QStringLiteral("incluindo"));

    // Fechar while typing: the question, answered Cancelar, keeps it all.
    Caixas.Responder(IDCANCEL);
    Clicar(f->findChild<QWidget*>(QStringLiteral("tbFechar")));
    EXPECT_EQ(Caixas.Caixas().size(), 1);
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Há dados ainda não gravados. Quer gravá-los agora?"));
    ASSERT_TRUE(Janela->MDIClient()->subWindowList().contains(janela));
    EXPECT_EQ(f->edtDescricao->text(), QStringLiteral("TRENA 5M EMBORRACHADA"));
    EXPECT_EQ(f->Produtos().GetDataSet().State(), dsInsert);

    // The typing given up, the screen closes at once, the window's X as Fechar.
    Caixas.Limpar();
    Clicar(f->tbCancelar);
    EXPECT_NE(f->edtCodigo->text(), QStringLiteral("(Auto)"));
    Passo(QStringLiteral("cancelado"));
    QTest::mouseClick(f->edtCodigo, Qt::LeftButton);
    ASSERT_TRUE(janela->close());
    QCoreApplication::processEvents();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_FALSE(Janela->MDIClient()->subWindowList().contains(janela));
    Passo(QStringLiteral("fechado"));
}
