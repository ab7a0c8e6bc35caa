// The promotional price tables on the demo database: the screen opens from
// its action for the customer that has it, loads the running promotion,
// saves a change, and the sale sees the promotional prices of its own
// company only.
#include "HubDemo.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <QdFotos.h>
#include <dmConfigEmpresa.h>
#include <dmTabelaPrecos.h>
#include <fmCadTabelaPrecos.h>
#include <ztDBEdits.h>

#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_uTelasPromocoes_impl {

class TPromocoesHubTest : public THubDemo {
protected:
    TPromocoesHubTest() {
        // The demo's periods follow the day its database was built.
        HojeNoDiaDoBanco();
        // The action is offered to customer 30 only.
        Config->SetCodCliente(30);
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TPromocoesHubTest() override { QdTeste::Relogio().Definir(QdTeste::InstanteFixo()); }
    std::unique_ptr<TfrmCadTabelaPrecos> Abrir() {
        EXPECT_TRUE(MainFormController->TemAbridor(QStringLiteral("actAbrirCadTabelaPrecos")));
        EXPECT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirCadTabelaPrecos"))->Execute());
        std::unique_ptr<TfrmCadTabelaPrecos> tela(Aberta<TfrmCadTabelaPrecos>("frmCadTabelaPrecos"));
        if (tela) {
            tela->show();
            QdTeste::Ativar(tela.get());
        }
        return tela;
    }
    void Codigo(TfrmCadTabelaPrecos& Tela, const QString& Texto) {
        Tela.edtCodigo->setFocus();
        Tela.edtCodigo->selectAll();
        QTest::keyClicks(Tela.edtCodigo, Texto);
        QTest::keyClick(Tela.edtCodigo, Qt::Key_Tab);
    }
    QString Precos(const char* Produto, const char* Empresa) {
        // At the program's now: the procedure's default is the server's clock.
        return Linhas(QStringLiteral("select cast(nprecovendaliq as numeric(15, 2)), cast(nprecovenda as numeric(15, "
                                     "2)), e_tabela from sp_get_precos_produto(:p, :e, :m)"),
                      {{QStringLiteral("p"), QLatin1String(Produto)},
                       {QStringLiteral("e"), QLatin1String(Empresa)},
                       {QStringLiteral("m"), ToQDateTime(Now())}});
    }
};

}  // namespace tst_uTelasPromocoes_impl

using namespace tst_uTelasPromocoes_impl;

// The running promotion opens by its code with its three items; the other
// company's table is not found here; a discount typed on an item is saved.
TEST_F(TPromocoesHubTest, ThePromotionalTablesOpenLoadAndSave) {
    auto tela = Abrir();
    ASSERT_NE(tela, nullptr);
    Codigo(*tela, QStringLiteral("1"));
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(tela->edtDescricao->text(), QStringLiteral("PROMOÇÃO DE FERRAMENTAS"));
    EXPECT_EQ(tela->edtStatusVigencia->text(), QStringLiteral("Vigente"));
    TClientDataSet& itens = tela->TabelaPrecos()->Itens();
    QStringList linhas;
    for (itens.First(); !itens.Eof(); itens.Next())
        linhas << itens.FieldByName(QStringLiteral("acodproduto")).AsString() + u'/' +
                      itens.FieldByName(QStringLiteral("nprecovendaliq_base")).DisplayText() + u'/' +
                      itens.FieldByName(QStringLiteral("nprecovendaliq")).DisplayText();
    linhas.sort();
    EXPECT_EQ(linhas, (QStringList{"100003/11,11/10,00", "100005/9,97/8,98", "100010/36,00/30,60"}));
    tela->PageControl1->setCurrentWidget(tela->tbsItens);
    FotografarWidget(*tela, QStringLiteral("demo_tabela_precos_promocional"));

    // The sale reads the promotion of its own company.
    EXPECT_EQ(Precos("100003", "1"), QStringLiteral("10:10,53:T"));
    EXPECT_EQ(Precos("900001", "1"), QStringLiteral("0:0,35:F"));
    EXPECT_EQ(Precos("900001", "2"), QStringLiteral("0:0,36:T"));

    ASSERT_TRUE(itens.Locate(QStringLiteral("acodproduto"), QStringLiteral("100005")));
    itens.Edit();
    itens.FieldByName(QStringLiteral("perc_desc_preco_a")).SetAsFloat(20);
    itens.Post();
    tela->AtualizarAcoes();
    tela->actDataSetPost->Execute();
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(tela->edtCodigo->Text(), QStringLiteral("000001"));
    EXPECT_EQ(Linhas(QStringLiteral("select cast(npreco_a as numeric(15, 2)) from tabela_precos_it where tabela_id = 1 "
                                    "and acodproduto = '100005'")),
              QStringLiteral("7,72"));

    Codigo(*tela, QStringLiteral("3"));
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Registro não encontrado"));
}
