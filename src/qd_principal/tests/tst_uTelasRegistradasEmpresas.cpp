// The company, invoice-type and accountant registries of the hub on the demo
// database: each opens from its action, loads a demo row and saves a change.
#include "EstacaoDemo.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmContabilista.h>
#include <dmEmpresas.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmCadContabilista.h>
#include <fmCadEmpresas.h>
#include <fmCadTiposNota.h>
#include <frEndereco.h>
#include <ztDBEdits.h>

#include <QApplication>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasEmpresas_impl {

class TTelasEmpresasTest : public TEstacaoDemo {
protected:
    TTelasEmpresasTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TTelasEmpresasTest() override { FDm.reset(); }

    // The screen the action opened, owned by the test from here.
    template <class T>
    std::unique_ptr<T> Abrir(const char* Acao, const char* Nome) {
        EXPECT_TRUE(MainFormController->Acao(QLatin1String(Acao))->Execute());
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(Nome)) {
                std::unique_ptr<T> tela(dynamic_cast<T*>(w));
                tela->show();
                EXPECT_TRUE(QdTeste::Ativar(tela.get()));
                return tela;
            }
        ADD_FAILURE() << Nome << " did not open";
        return nullptr;
    }
    void Gravar(TfrmToolBarForm& Tela) {
        Tela.AtualizarAcoes();
        Tela.actDataSetPost->Execute();
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    }
    QVariant Valor(const QString& Sql) { return Consultar(Sql).value(0).value(0); }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_uTelasRegistradasEmpresas_impl

using namespace tst_uTelasRegistradasEmpresas_impl;

// The demo company opens with its two activities (the main one first) and a
// changed short name reaches the program's own company object at once.
TEST_F(TTelasEmpresasTest, TheCompanyRegistryOpensLoadsAndSavesTheDemoCompany) {
    auto tela = Abrir<TfrmCadEmpresas>("actAbrirCadEmpresas", "frmCadEmpresas");
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->edtCodigo->Text(), QStringLiteral("1"));
    EXPECT_EQ(tela->edtNome->text(), QString::fromUtf8("COMERCIAL DE FERRAGENS SÃO JOÃO LTDA"));
    TDataSet& cnae = tela->Empresas()->Cnae();
    ASSERT_EQ(cnae.RecordCount(), 2);
    cnae.First();
    EXPECT_EQ(cnae.FieldByName(QStringLiteral("codigo")).AsString(), QStringLiteral("4744001"));
    EXPECT_EQ(cnae.FieldByName(QStringLiteral("principal")).AsString(), QStringLiteral("T"));
    EXPECT_EQ(tela->lkCidade->currentText(), QStringLiteral("CAMPINAS"));
    for (const auto& [pagina, nome] : {std::pair{tela->tsEndereco, "endereco"}, std::pair{tela->tsContato, "contato"},
                                       std::pair{tela->tsFiscal, "fiscal"}}) {
        tela->pgcDados->setCurrentWidget(pagina);
        FotografarWidget(*tela, QStringLiteral("demo_fmCadEmpresas_") + QLatin1String(nome));
    }
    TDataSet& d = tela->Empresas()->GetDataSet();
    d.Edit();
    d.FieldByName(QStringLiteral("SIGLA")).SetAsString(QStringLiteral("SJ FERRAGENS"));
    // The demo's state registration passes the SP check digits: the save asks nothing.
    tela->AtualizarAcoes();
    tela->actDataSetPost->Execute();
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Valor(QStringLiteral("select sigla from cademp where acodemp = '1'")).toString(),
              QStringLiteral("SJ FERRAGENS"));
    ASSERT_NE(EmpresaAtual, nullptr);
    EXPECT_EQ(EmpresaAtual->GetSigla(), QStringLiteral("SJ FERRAGENS"));
}

// The demo's sales type opens with its CFOPs and its classification; a new
// description is saved and audited once.
TEST_F(TTelasEmpresasTest, TheInvoiceTypeRegistryOpensLoadsAndSavesADemoType) {
    auto tela = Abrir<TfrmCadTiposNota>("actAbrirCadTipoNotas", "frmCadTiposNota");
    ASSERT_NE(tela, nullptr);
    tela->edtCodigo->SetText(QStringLiteral("1"));
    emit tela->edtCodigo->Exit();
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(tela->edtDescricao->text(), QStringLiteral("VENDA DE MERCADORIAS"));
    EXPECT_EQ(tela->cdsCFOP->RecordCount(), 2);
    EXPECT_EQ(tela->edtDescrClassTribIbsCbs->text(),
              QString::fromUtf8("Situações tributadas integralmente pelo IBS e CBS."));
    for (const auto& [pagina, nome] : {std::pair{tela->tsGeral, "geral"}, std::pair{tela->tsReforma, "reforma"}}) {
        tela->pgcDados->setCurrentWidget(pagina);
        FotografarWidget(*tela, QStringLiteral("demo_fmCadTiposNota_") + QLatin1String(nome));
    }
    const int antes = Valor(QStringLiteral("select count(*) from log_sys")).toInt();
    tela->cdsDados.Edit();
    tela->cdsDados.FieldByName(QStringLiteral("ADESCRICAO")).SetAsString(QStringLiteral("VENDA AO CONSUMIDOR"));
    Gravar(*tela);
    EXPECT_EQ(Valor(QStringLiteral("select adescricao from tipos_nota where id = 1")).toString(),
              QStringLiteral("VENDA AO CONSUMIDOR"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from log_sys")).toInt(), antes + 1);
}

// The demo accountant opens by its code with the address of its postal code
// and a new mobile number is saved.
TEST_F(TTelasEmpresasTest, TheAccountantRegistryOpensLoadsAndSavesTheDemoAccountant) {
    auto tela = Abrir<TfrmCadContabilista>("actAbrirCadContabilista", "frmCadContabilista");
    ASSERT_NE(tela, nullptr);
    tela->edtCodigo->SetText(QStringLiteral("1600"));
    emit tela->edtCodigo->Exit();
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(tela->edtDescricao->text(), QStringLiteral("MARIA APARECIDA DOS SANTOS"));
    EXPECT_EQ(tela->fmeEndereco1->edtBairro->text(), QStringLiteral("CENTRO"));
    FotografarWidget(*tela, QStringLiteral("demo_fmCadContabilista"));
    TDataSet& d = tela->Contabilista()->GetDataSet();
    d.Edit();
    d.FieldByName(QStringLiteral("celular")).SetAsString(QStringLiteral("19988887777"));
    Gravar(*tela);
    EXPECT_EQ(Valor(QStringLiteral("select celular from contabilista where codigo = 1600")).toString(),
              QStringLiteral("19988887777"));
    EXPECT_EQ(tela->edtCodigo->Text(), QStringLiteral("1600"));
}
