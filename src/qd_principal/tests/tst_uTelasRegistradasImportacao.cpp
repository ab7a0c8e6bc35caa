// The import note opens from its action on the demo database and takes the
// demo's foreign supplier at the address an import needs.
#include "EstacaoDemo.h"

#include <QdFotos.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmEmiNFeEntImportacao.h>
#include <uEmissaoImportacao.h>

#include <QApplication>
#include <QFile>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasImportacao_impl {

class TTelasImportacaoTest : public TEstacaoDemo {
protected:
    TTelasImportacaoTest() {
        // The action is offered to companies treated as industries.
        Executar(QStringLiteral("update cademp set equiparada_industria = 'T' where acodemp = '1'"));
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TTelasImportacaoTest() override { FDm.reset(); }
    // The screen its hub action opened, owned by the caller; null when none.
    static TfrmEmiNFeEntImportacao* AbrirTela() {
        if (!MainFormController->Acao(QStringLiteral("actEmiNFeEntImportacao"))->Execute()) return nullptr;
        TfrmEmiNFeEntImportacao* tela = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = dynamic_cast<TfrmEmiNFeEntImportacao*>(w)) tela = t;
        return tela;
    }
    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_uTelasRegistradasImportacao_impl

using namespace tst_uTelasRegistradasImportacao_impl;

TEST_F(TTelasImportacaoTest, TheImportNoteOpensAndTakesTheDemoForeignSupplier) {
    TfrmEmiNFeEntImportacao* tela = AbrirTela();
    ASSERT_NE(tela, nullptr);
    std::unique_ptr<TfrmEmiNFeEntImportacao> dona(tela);
    EXPECT_EQ(tela->Caption(), QString::fromUtf8("Emissão de Notas Fiscais de Entrada - Importação"));
    TDataSet& d = tela->Dados();
    EXPECT_EQ(d.FieldByName(QStringLiteral("MODELO")).AsString(), QStringLiteral("55"));
    d.FieldByName(QStringLiteral("ACODFORNECEDOR")).SetAsInteger(1502);
    EXPECT_EQ(d.FieldByName(QStringLiteral("ACIDADE")).AsString().trimmed(), QStringLiteral("EXTERIOR"));
    QString campo;
    EXPECT_EQ(EmissaoImportacao::ProblemaParticipante(d, campo), QString());
    EXPECT_EQ(EmissaoImportacao::ProblemaEndereco(d), QString());
    FotografarWidget(*tela, QStringLiteral("fmEmiNFeEntImportacao_demo"));
}

// What a person tries on the demo: the demo's items file ("Carregar CSV")
// and its import NF-e ("Importar XML") load the two imported tools with their
// declarations into a note of the foreign supplier.
TEST_F(TTelasImportacaoTest, TheDemoItemsFileAndNFeLoadOnTheDemo) {
    const QString pasta = qEnvironmentVariable("QD_SOURCE_DIR") + QStringLiteral("/db/demo/importacao/");
    for (const bool xml : {false, true}) {
        TfrmEmiNFeEntImportacao* tela = AbrirTela();
        ASSERT_NE(tela, nullptr);
        std::unique_ptr<TfrmEmiNFeEntImportacao> dona(tela);
        TDataSet& d = tela->Dados();
        d.FieldByName(QStringLiteral("ACODFORNECEDOR")).SetAsInteger(1502);
        d.FieldByName(QStringLiteral("CFOP")).SetAsString(QStringLiteral("3102"));
        if (xml) {
            QFile f(pasta + QStringLiteral("nfe_importacao.xml"));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            tela->ImportarXML(f.readAll());
            if (tela->Itens().State() == dsInsert) tela->Itens().Post();
        } else {
            ASSERT_TRUE(tela->CarregarArquivoItens(pasta + QStringLiteral("itens_importacao.csv"), false));
        }
        TDataSet& i = tela->Itens();
        ASSERT_EQ(i.RecordCount(), 2) << xml;
        i.First();
        EXPECT_EQ(i.FieldByName(QStringLiteral("acodproduto")).AsString(), QStringLiteral("100901")) << xml;
        EXPECT_EQ(i.FieldByName(QStringLiteral("cst")).AsString(), QStringLiteral("100")) << xml;
        i.Last();
        EXPECT_EQ(i.FieldByName(QStringLiteral("acodproduto")).AsString(), QStringLiteral("100902")) << xml;
    }
}
