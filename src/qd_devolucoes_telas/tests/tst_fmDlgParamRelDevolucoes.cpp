// The report dialogs of returns, RMA and credit as the user meets them: a
// code typed and left shows its name, an unknown one is told and the focus
// goes back; F3 in the code or its button opens the code's own search, and
// the row chosen there fills code and name.
#include "BancoDevolucoesTelas.h"

#include <CustomEdit.h>
#include <StdCtrls.h>
#include <dmConfig.h>
#include <fmDlgParamRelCreditos.h>
#include <fmDlgParamRelDevolucoes.h>
#include <fmDlgPesquisa.h>
#include <fmDlgPesquisaCliente.h>
#include <uCampoPesquisa.h>
#include <uAppCore.h>
#include <ztButton.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmDlgParamRelDevolucoes_impl {

class DialogosRelatoriosTeste : public TBancoDevolucoesTelas {
protected:
    DialogosRelatoriosTeste() {
        Conceder(8, QStringLiteral("FORNECEDORES"));
        Logar(8);
        // The customer search lists plain customers that are active.
        Executar(QStringLiteral("update cliente set tipo_cadastro = 'N', linativo = 'F'"));
        Executar(QStringLiteral("insert into motivos_devolucoes (id, acodempresa, codigo, descricao) values (1, '1', "
                                "'01', 'PRODUTO COM DEFEITO')"));
        // The branch's reason of the same code is not the head office's.
        Executar(QStringLiteral("insert into motivos_devolucoes (id, acodempresa, codigo, descricao) values (2, '2', "
                                "'09', 'MOTIVO DA FILIAL')"));
        Executar(QStringLiteral("insert into rma_motivos (id, acodempresa, codigo, descricao) values (1, '1', 7, "
                                "'GARANTIA')"));
        Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial) values (77, 'FERRAMENTAS TUPA "
                                "LTDA')"));
        Executar(QStringLiteral("update produtos set areferencia = 'FUR-10' where acodproduto = '0010'"));
        Executar(QStringLiteral("insert into vendedores (acodvendedor, acodempresa, anome) values (5, '1', 'CARLOS DO BALCAO')"));
    }
    // Types Texto into the field and leaves it with Tab, as the user does.
    void Digitar(TztEdit* Campo, const QString& Texto) {
        QdTeste::Ativar(Campo->window());
        Campo->setFocus();
        Campo->selectAll();
        if (Texto.isEmpty()) QTest::keyClick(Campo, Qt::Key_Delete);
        QTest::keyClicks(Campo, Texto);
        QTest::keyClick(Campo, Qt::Key_Tab);
    }
};

// Any search dialog, closed with Cancel; Aberta takes its class.
QdTeste::TModalRoteirizado::TRoteiro Cancelar(QString& Aberta) {
    return [&Aberta](TForm& F) {
        Aberta = QString::fromLatin1(F.metaObject()->className());
        return int(mrCancel);
    };
}

// The customer search answering with customer Codigo, found by its code.
QdTeste::TModalRoteirizado::TRoteiro EscolherCliente(int Codigo) {
    return [Codigo](TForm& F) {
        auto* p = dynamic_cast<TfrmDlgPesquisaCliente*>(&F);
        if (!p) return int(mrCancel);
        p->cboCampo->setCurrentIndex(TfrmDlgPesquisaCliente::CampoPorCodigo);
        p->edtWhat->SetText(QString::number(Codigo).rightJustified(3, u'0'));
        p->btnPesquisar->Click();
        if (!p->Query1.Active() || !p->Query1.Locate(QStringLiteral("ACODCLIENTE"), Codigo)) {
            ADD_FAILURE() << "customer " << Codigo << " not listed";
            return int(mrCancel);
        }
        p->findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(p->ModalResult());
    };
}

}  // namespace tst_fmDlgParamRelDevolucoes_impl

using namespace tst_fmDlgParamRelDevolucoes_impl;

// Every code field of the returns, RMA and exchange dialogs: its name when
// typed, its warning when it names nothing, and its own search by F3 and by
// its button.
TEST_F(DialogosRelatoriosTeste, EachCodeShowsItsNameAndOpensItsSearch) {
    TFormPtr<TfrmDlgParamRelDevolucoesNoPeriodo> periodo(TForm::Create<TfrmDlgParamRelDevolucoesNoPeriodo>());
    TFormPtr<TfrmDlgParamRelDevolucoesNoPeriodoPorProduto> produto(
        TForm::Create<TfrmDlgParamRelDevolucoesNoPeriodoPorProduto>());
    TFormPtr<TfrmDlgParamRelAcompProdutoEmRMA> rma(TForm::Create<TfrmDlgParamRelAcompProdutoEmRMA>());
    TFormPtr<TfrmDlgParamRelSolicitacaoTroca> troca(TForm::Create<TfrmDlgParamRelSolicitacaoTroca>());
    TFormPtr<TfrmDlgParamRelDevolucoesPorVendedorPeriodo> vendedor(
        TForm::Create<TfrmDlgParamRelDevolucoesPorVendedorPeriodo>());
    struct TCaso {
        TForm* Dialogo;
        TCampoPesquisa* Campo;
        const char* Digitado;
        const char* Codigo;  // as the field shows it after leaving
        const char* Nome;    // empty: the field names nothing
        const char* Aviso;   // of a code that names nothing
        const char* Pesquisa;
    };
    const TCaso casos[] = {
        {periodo.get(), periodo->Cliente, "10", "000010", "MARIA DA SILVA", "Cliente não cadastrado",
         "TfrmDlgPesquisaCliente"},
        {periodo.get(), periodo->Motivo, "01", "01", "PRODUTO COM DEFEITO", "Motivo não cadastrado",
         "TfrmDlgPesquisaMotivosDevolucoes"},
        {periodo.get(), periodo->RMA, "12", "000000012", "", "", "TfrmDlgPesquisaRMA"},
        {periodo.get(), periodo->Devolucao, "5", "000000005", "", "", "TfrmDlgPesquisaDevolucoes"},
        {produto.get(), produto->Cliente, "11", "000011", "FERRAGENS JOSE LTDA", "Cliente não cadastrado",
         "TfrmDlgPesquisaCliente"},
        {produto.get(), produto->Motivo, "01", "01", "PRODUTO COM DEFEITO", "Motivo não cadastrado",
         "TfrmDlgPesquisaMotivosDevolucoes"},
        {produto.get(), produto->Produto, "0020", "0020", "FURADEIRA 0020", "Produto não cadastrado",
         "TfrmDlgPesquisaProduto"},
        {rma.get(), rma->Cliente, "10", "000010", "MARIA DA SILVA", "Cliente não cadastrado",
         "TfrmDlgPesquisaCliente"},
        {rma.get(), rma->Fornecedor, "77", "000077", "FERRAMENTAS TUPA LTDA", "Fornecedor não cadastrado",
         "TfrmDlgPesquisaForn"},
        {rma.get(), rma->Motivo, "7", "00007", "GARANTIA", "Motivo não cadastrado!", "TfrmDlgPesquisaRmaMotivos"},
        {rma.get(), rma->Produto, "0010", "0010", "FURADEIRA 0010", "Produto não cadastrado",
         "TfrmDlgPesquisaProduto"},
        {troca.get(), troca->Cliente, "10", "000010", "MARIA DA SILVA", "Cliente não cadastrado",
         "TfrmDlgPesquisaCliente"},
        {troca.get(), troca->Numero, "3", "000003", "", "", "TfrmDlgPesquisaSolicitacoesTroca"},
        // An unknown seller only clears the name.
        {vendedor.get(), vendedor->Vendedor, "5", "005", "CARLOS DO BALCAO", "", "TfrmDlgPesquisaVendedor"},
    };
    for (const TCaso& c : casos) {
        QdTeste::TModalRoteirizado modal;
        SCOPED_TRACE(c.Dialogo->objectName().toStdString() + " " + c.Campo->edtCodigo->objectName().toStdString());
        ASSERT_NE(c.Campo, nullptr);
        c.Dialogo->show();
        Caixas.Limpar();
        Digitar(c.Campo->edtCodigo, QString::fromLatin1(c.Digitado));
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        EXPECT_EQ(c.Campo->edtCodigo->Text(), QString::fromLatin1(c.Codigo));
        EXPECT_EQ(c.Campo->edtNome->isVisibleTo(c.Dialogo), *c.Nome != '\0');
        EXPECT_EQ(c.Campo->edtNome->Text(), QString::fromUtf8(c.Nome));
        if (*c.Nome) {
            // Another company's reason or a code nobody has: told, the name
            // cleared and the focus back for the correction.
            Digitar(c.Campo->edtCodigo, QStringLiteral("09"));
            EXPECT_TRUE(c.Campo->edtNome->Text().isEmpty());
            if (*c.Aviso) {
                ASSERT_FALSE(Caixas.Caixas().isEmpty());
                EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8(c.Aviso));
                EXPECT_TRUE(c.Campo->edtCodigo->hasFocus());
            } else {
                EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
            }
            // Emptied, the field filters nothing and lets the focus go.
            Caixas.Limpar();
            Digitar(c.Campo->edtCodigo, QString());
            EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
            EXPECT_FALSE(c.Campo->edtCodigo->hasFocus());
        }
        QString aberta;
        modal.Esperar(Cancelar(aberta));
        c.Campo->edtCodigo->setFocus();
        QTest::keyClick(c.Campo->edtCodigo, Qt::Key_F3);
        EXPECT_EQ(aberta, QString::fromLatin1(c.Pesquisa));
        aberta.clear();
        modal.Esperar(Cancelar(aberta));
        QTest::mouseClick(c.Campo->spdPesquisar, Qt::LeftButton);
        EXPECT_EQ(aberta, QString::fromLatin1(c.Pesquisa));
        // Shift+F3 is not the search.
        QTest::keyClick(c.Campo->edtCodigo, Qt::Key_F3, Qt::ShiftModifier);
        EXPECT_EQ(modal.Executados(), 2);
        c.Dialogo->hide();
    }
    // Each dialog with its codes typed, as the user sees their names.
    for (const TCaso& c : casos) {
        if (!*c.Nome) continue;
        c.Dialogo->show();
        Digitar(c.Campo->edtCodigo, QString::fromLatin1(c.Digitado));
    }
    for (TForm* d : std::initializer_list<TForm*>{periodo.get(), produto.get(), rma.get(), troca.get(), vendedor.get()}) {
        d->show();
        FotografarWidget(*d, d->objectName() + QStringLiteral("_nomes"));
    }
    rma->chkFornecedor->click();
    rma->chkMotivo->click();
    EXPECT_EQ(rma->Filtros().Fornecedor, 77);
    EXPECT_EQ(rma->Filtros().Motivo, 7);
}

// The customer chosen in the search fills code and name; the reference a
// product is known by becomes its code, which the report filters on.
TEST_F(DialogosRelatoriosTeste, TheSearchFillsTheFieldAndAReferenceBecomesTheCode) {
    TFormPtr<TfrmDlgParamRelDevolucoesNoPeriodoPorProduto> d(
        TForm::Create<TfrmDlgParamRelDevolucoesNoPeriodoPorProduto>());
    d->show();
    QdTeste::TModalRoteirizado modal;
    modal.Esperar(EscolherCliente(11));
    QdTeste::Ativar(d.get());
    d->edtCodCliente->setFocus();
    QTest::keyClick(d->edtCodCliente, Qt::Key_F3);
    ASSERT_EQ(modal.Executados(), 1);
    EXPECT_EQ(d->edtCodCliente->Text(), QStringLiteral("000011"));
    EXPECT_EQ(d->Cliente->edtNome->Text(), QStringLiteral("FERRAGENS JOSE LTDA"));
    // The company knows its products by their references.
    Executar(QStringLiteral("update or insert into tabparam (acodempresa, lreferenciaoucodigo) values ('1', 'T') "
                            "matching (acodempresa)"));
    Config->RecarregarParametros();
    Digitar(d->edtCodProduto, QStringLiteral("fur-10"));
    EXPECT_EQ(d->edtCodProduto->Text(), QStringLiteral("0010"));
    EXPECT_EQ(d->Produto->edtNome->Text(), QStringLiteral("FURADEIRA 0010"));
    EXPECT_EQ(d->Filtros().Produto, QStringLiteral("0010"));
    EXPECT_EQ(d->Filtros().Cliente, 11);
    FotografarWidget(*d, QStringLiteral("fmDlgParamRelDevolucoesNoPeriodoPorProduto_nomes"));
}

// The exchange listing offers its two report kinds, "Sintético" first;
// either prints the same listing.
TEST_F(DialogosRelatoriosTeste, TheExchangeListingOffersItsReportKind) {
    TFormPtr<TfrmDlgParamRelSolicitacaoTroca> d(TForm::Create<TfrmDlgParamRelSolicitacaoTroca>());
    d->show();
    ASSERT_NE(d->cboTipoRel, nullptr);
    QStringList tipos;
    for (int i = 0; i < d->cboTipoRel->count(); ++i) tipos << d->cboTipoRel->itemText(i);
    EXPECT_EQ(tipos, (QStringList{QStringLiteral("Sintético"), QStringLiteral("Analítico")}));
    EXPECT_EQ(d->cboTipoRel->currentIndex(), 0);
    // "&Número:" and "&Cliente:" are mnemonics of their fields, not raw text.
    QStringList rotulos;
    for (const QLabel* l : d->findChildren<QLabel*>())
        if (l->buddy() == d->edtNumero || l->buddy() == d->edtCliente) rotulos << l->text();
    rotulos.sort();
    EXPECT_EQ(rotulos, (QStringList{QStringLiteral("&Cliente:"), QStringLiteral("&Número:")}));
    FotografarWidget(*d, QStringLiteral("fmDlgParamRelSolicitacaoTroca"));
}

// The credit reports' CPF/CNPJ: left, it shows the customer or tells that
// none has it; F3 and the button search the customers, whose CPF/CNPJ fills
// it.
TEST_F(DialogosRelatoriosTeste, TheCreditReportsFindTheHolderAsTheNumberIsLeft) {
    TFormPtr<TfrmDlgParamRelCreditos> movimento(TForm::Create<TfrmDlgParamRelCreditos>());
    TFormPtr<TfrmDlgParamRelListagemCreditos> saldos(TForm::Create<TfrmDlgParamRelListagemCreditos>());
    for (TCampoCpfCnpj* t : {movimento->Titular.get(), saldos->Titular.get()}) {
        QWidget* dialogo = t->edtCpfCnpj->window();
        SCOPED_TRACE(dialogo->objectName().toStdString());
        dialogo->show();
        Caixas.Limpar();
        Digitar(t->edtCpfCnpj, QStringLiteral("52998224725"));
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        EXPECT_EQ(t->edtCodigo->Text(), QStringLiteral("000010"));
        EXPECT_EQ(t->edtNome->Text(), QStringLiteral("MARIA DA SILVA"));
        EXPECT_EQ(t->edtCpfCnpj->Text(), QStringLiteral("529.982.247-25"));
        // Back in the field the number is digits again, and only digits are typed.
        t->edtCpfCnpj->setFocus();
        EXPECT_EQ(t->edtCpfCnpj->Text(), QStringLiteral("52998224725"));
        QTest::keyClicks(t->edtCpfCnpj, QStringLiteral("a-/."));
        EXPECT_EQ(t->edtCpfCnpj->Text(), QStringLiteral("52998224725"));
        Digitar(t->edtCpfCnpj, QStringLiteral("11144477735"));
        ASSERT_FALSE(Caixas.Caixas().isEmpty());
        EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Cliente não cadastrado"));
        EXPECT_TRUE(t->edtNome->Text().isEmpty());
        EXPECT_TRUE(t->edtCpfCnpj->hasFocus());

        QdTeste::TModalRoteirizado modal;
        modal.Esperar(EscolherCliente(11));
        QString aberta;
        modal.Esperar(Cancelar(aberta));
        t->edtCpfCnpj->setFocus();
        QTest::keyClick(t->edtCpfCnpj, Qt::Key_F3);
        EXPECT_EQ(t->edtCodigo->Text(), QStringLiteral("000011"));
        EXPECT_EQ(t->edtNome->Text(), QStringLiteral("FERRAGENS JOSE LTDA"));
        EXPECT_EQ(t->Digitos(), QStringLiteral("11222333000181"));
        QTest::mouseClick(t->spdPesquisarCliente, Qt::LeftButton);
        EXPECT_EQ(aberta, QStringLiteral("TfrmDlgPesquisaCliente"));
        EXPECT_EQ(modal.Executados(), 2);
        FotografarWidget(*dialogo, dialogo->objectName() + QStringLiteral("_titular"));
        dialogo->hide();
    }
}

// The follow-up's filters are on while their boxes are ticked: a code left
// in an unticked field filters nothing, a ticked one must name something.
TEST_F(DialogosRelatoriosTeste, TheFollowUpFiltersOnlyWhatIsTicked) {
    Executar(QStringLiteral("insert into rma_motivos (id, acodempresa, codigo, descricao) values (2, '2', 8, "
                            "'DA FILIAL')"));
    TFormPtr<TfrmDlgParamRelAcompProdutoEmRMA> d(TForm::Create<TfrmDlgParamRelAcompProdutoEmRMA>());
    d->show();
    d->edtCodCliente->SetText(QStringLiteral("10"));
    d->edtCodFornecedor->SetText(QStringLiteral("77"));
    d->edtCodMotivo->SetText(QStringLiteral("7"));
    d->edtCodProduto->SetText(QStringLiteral("0010"));
    {
        const uRelatoriosDevolucoes::TFiltrosAcompanhamento f = d->Filtros();
        EXPECT_EQ(QStringLiteral("%1|%2|%3|%4|%5").arg(f.Finalidade).arg(f.Cliente).arg(f.Fornecedor).arg(f.Motivo).arg(f.Produto),
                  QStringLiteral("|0|0|0|"));
    }
    struct TCaso {
        QCheckBox* Caixa;
        TztEdit* Campo;
        const char* Invalido;
        const char* Mensagem;
    };
    const TCaso casos[] = {
        {d->chkCliente, d->edtCodCliente, "0", "Informe um cliente válido ou desmarque o seu filtro e tente novamente"},
        {d->chkFornecedor, d->edtCodFornecedor, "",
         "Informe um fornecedor válido ou desmarque o seu filtro e tente novamente"},
        // Another company's reason is none of this one's.
        {d->chkMotivo, d->edtCodMotivo, "8", "Informe um motivo válido ou desmarque o seu filtro e tente novamente"},
        {d->chkProduto, d->edtCodProduto, "9999", "Informe um produto válido ou desmarque o seu filtro e tente novamente"},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Caixa->objectName().toStdString());
        const QString valido = c.Campo->Text();
        c.Caixa->click();
        c.Campo->SetText(QString::fromLatin1(c.Invalido));
        try {
            (void)d->Filtros();
            ADD_FAILURE() << "accepted";
        } catch (const uAppCore::EValidationError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Mensagem));
        }
        c.Campo->SetText(valido);
    }
    d->chkFinalidade->click();
    d->cboFinalidade->setCurrentIndex(d->cboFinalidade->findText(QStringLiteral("Conserto")));
    const uRelatoriosDevolucoes::TFiltrosAcompanhamento f = d->Filtros();
    EXPECT_EQ(QStringLiteral("%1|%2|%3|%4|%5").arg(f.Finalidade).arg(f.Cliente).arg(f.Fornecedor).arg(f.Motivo).arg(f.Produto),
              QStringLiteral("2|10|77|7|0010"));
    FotografarWidget(*d, QStringLiteral("fmDlgParamRelAcompProdutoEmRMA_filtros"));
}

// The follow-up's searches are open to those who may query their registries.
TEST_F(DialogosRelatoriosTeste, TheFollowUpsSearchesAskTheRightToQuery) {
    GravarDireitos(8, "TTTTFT", QStringLiteral("CLIENTES"));
    Logar(8);
    TFormPtr<TfrmDlgParamRelAcompProdutoEmRMA> d(TForm::Create<TfrmDlgParamRelAcompProdutoEmRMA>());
    d->show();
    QdTeste::Ativar(d.get());
    Caixas.Limpar();
    QString aberta;
    QdTeste::TModalRoteirizado modal;
    modal.Esperar(Cancelar(aberta));
    d->edtCodCliente->setFocus();
    QTest::keyClick(d->edtCodCliente, Qt::Key_F3);
    EXPECT_TRUE(aberta.isEmpty()) << aberta.toStdString();
    ASSERT_FALSE(Caixas.Caixas().isEmpty());
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Acesso negado"));
    QTest::mouseClick(d->Produto->spdPesquisar, Qt::LeftButton);
    EXPECT_EQ(aberta, QStringLiteral("TfrmDlgPesquisaProduto"));
}
