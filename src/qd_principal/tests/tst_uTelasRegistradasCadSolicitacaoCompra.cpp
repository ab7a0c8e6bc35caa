#include "../../qd_configuracoes_telas/tests/BancoCredenciais.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dmMainFormController.h>
#include <dmSolicitacoesCompras.h>
#include <fmCadSolicitacoesCompras.h>
#include <uTelasRegistradas.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QApplication>
#include <QFileInfo>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasCadSolicitacaoCompra_impl {

// The hub with the screens registered as the start-up does, on the demo
// database, and GERENTE (90) holding every right on the request registry.
class TTelasCadSolicitacaoCompraTest : public TBancoCredenciais {
protected:
    TTelasCadSolicitacaoCompraTest() {
        Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values (:p, :p) "
                                "matching (acodprograma)"),
                 {{QStringLiteral("p"), QStringLiteral("SOLICIT_COMPRAS")}});
        NovoUsuario(90, QStringLiteral("GERENTE"));
        RegistrarTelas(Hub);
        Hub.AplicarPermissoes(Direitos("TTTTTT", 90));
    }
    TMainFormController Hub;
};

}  // namespace tst_uTelasRegistradasCadSolicitacaoCompra_impl

using namespace tst_uTelasRegistradasCadSolicitacaoCompra_impl;

// The request registry opens from its action, loads the demo's approved
// emergency request with its history and attachments, opens the price list
// from the private folder, refuses the program, and saves a change.
TEST_F(TTelasCadSolicitacaoCompraTest, TheRequestRegistryLoadsOpensAttachmentsAndSavesTheDemoRequest) {
    ASSERT_TRUE(Hub.TemAbridor(QStringLiteral("actAbrirCadSolicitacoesCompras")));
    ASSERT_TRUE(Hub.Acao(QStringLiteral("actAbrirCadSolicitacoesCompras"))->Execute());
    std::unique_ptr<TfrmCadSolicitacoesCompras> tela;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmCadSolicitacoesCompras"))
            tela.reset(dynamic_cast<TfrmCadSolicitacoesCompras*>(w));
    ASSERT_NE(tela, nullptr);
    ASSERT_TRUE(QdTeste::Ativar(tela.get()));
    tela->edtCodigo->setFocus();
    tela->edtCodigo->SetText(QStringLiteral("1491"));
    tela->edtDescricao->setFocus();
    EXPECT_EQ(tela->edtDescricao->text(), QStringLiteral("CHAVES PARA A BANCADA NOVA"));
    EXPECT_EQ(tela->cboStatus->palette().color(QPalette::Base), QColor(70, 162, 230));
    EXPECT_EQ(tela->Solicitacoes().Anexos().RecordCount(), 2);
    EXPECT_EQ(tela->Solicitacoes().Hist().RecordCount(), 2);
    tela->resize(940, 660);
    tela->AtualizarAcoes();
    const char* const paginas[] = {"geral", "historico", "anexos", "eventos"};
    for (int i = 0; i < 4; ++i) {
        tela->PageControl1->setCurrentIndex(i);
        FotografarWidget(*tela, QStringLiteral("demo_solicitacao_compra_%1").arg(QLatin1String(paginas[i])));
    }

    QdTeste::TShellRoteirizado shell;
    QdTeste::TCaixasRoteirizadas caixas;
    TClientDataSet& anexos = tela->Solicitacoes().Anexos();
    ASSERT_TRUE(anexos.Locate(QStringLiteral("NOME_ARQUIVO"), QStringLiteral("lista_precos.txt"), {}));
    const QString aberto = tela->AbrirAnexo();
    EXPECT_EQ(shell.Abertos, QStringList{aberto});
    EXPECT_EQ(QdTeste::LerArquivo(aberto), QByteArray("CHAVE DE FENDA 3/16\" X 5\"  - R$ 14,90\r\n"));
    ASSERT_TRUE(anexos.Locate(QStringLiteral("NOME_ARQUIVO"), QStringLiteral("foto_bancada.exe"), {}));
    tela->actAbrirAnexo->Execute();
    EXPECT_TRUE(caixas.Ultima().Texto.contains(QStringLiteral("foto_bancada.exe"))) << qPrintable(caixas.Ultima().Texto);
    EXPECT_EQ(shell.Abertos.size(), 1);

    TDataSet& ds = tela->Solicitacoes().GetDataSet();
    ds.Edit();
    ds.FieldByName(QStringLiteral("OBSERVACOES")).SetAsString(QStringLiteral("ENTREGAR NO DEPOSITO 2"));
    tela->actDataSetPost->Execute();
    EXPECT_EQ(caixas.Ultima().Texto, QStringLiteral("Registro Gravado com Sucesso!"));
    EXPECT_EQ(Consultar(QStringLiteral("select observacoes from solicitacoes_compras where codigo = 1491"))[0][0]
                  .toString(),
              QStringLiteral("ENTREGAR NO DEPOSITO 2"));

    // The demo's new item not yet registered shows as one: its description
    // open, its code locked, its unit among every unit of measure.
    tela->edtCodigo->setFocus();
    tela->edtCodigo->SetText(QStringLiteral("1497"));
    tela->edtDescricao->setFocus();
    EXPECT_EQ(tela->edtDescricao->text(), QStringLiteral("ESCADA DE ALUMINIO 7 DEGRAUS"));
    EXPECT_TRUE(tela->edtCodigoProduto->isReadOnly());
    EXPECT_FALSE(tela->edtDescricaoProduto->isReadOnly());
    EXPECT_EQ(tela->cboUnidade->currentText(), QStringLiteral("UN"));
    tela->PageControl1->setCurrentIndex(0);
    FotografarWidget(*tela, QStringLiteral("demo_solicitacao_compra_item_novo"));
}
