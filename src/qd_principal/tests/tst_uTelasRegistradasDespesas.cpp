#include <uTelasRegistradas.h>

#include "EstacaoDemo.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <dm1_ger.h>
#include <dmCentroCustos.h>
#include <dmCustomMetas.h>
#include <dmDespesas.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmCadCentroCustos.h>
#include <fmCustomCadMetas.h>
#include <fmLanDespesas.h>
#include <frLancarChequesCompleto.h>
#include <ztDBEdits.h>

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasDespesas_impl {

// The expense screens on the demo database, opened by the hub's actions as
// user 0 opens them.
class TTelasDespesasTest : public TEstacaoDemo {
protected:
    TTelasDespesasTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TTelasDespesasTest() override {
        for (const QPointer<TForm>& f : FAbertas) delete f.data();
        FDm.reset();
    }
    template <class T>
    T* Abrir(const char* Acao, const char* Nome) {
        EXPECT_TRUE(MainFormController->Acao(QString::fromLatin1(Acao))->Execute());
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(Nome))
                if (auto* f = dynamic_cast<T*>(w)) {
                    FAbertas << f;
                    f->show();
                    EXPECT_TRUE(QdTeste::Ativar(f));
                    return f;
                }
        ADD_FAILURE() << Nome << " not opened by " << Acao;
        return nullptr;
    }
    static void Salvar(TfrmToolBarForm& F) {
        F.AtualizarAcoes();
        F.actDataSetPost->Execute();
    }
    QString Valor(const QString& Sql) {
        const auto linhas = Consultar(Sql);
        return linhas.isEmpty() ? QStringLiteral("<none>") : linhas[0][0].toString();
    }

    std::unique_ptr<Tdm1> FDm;
    QList<QPointer<TForm>> FAbertas;
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_uTelasRegistradasDespesas_impl

using namespace tst_uTelasRegistradasDespesas_impl;

// A demo expense loads by its number with its instalments; its description
// is changed and saved; a new one paid from the first paying account too.
TEST_F(TTelasDespesasTest, ExpensesLoadAndSaveDemoRows) {
    auto* f = Abrir<TfrmLanDespesas>("actAbrirLanDespesas2", "frmLanDespesas");
    ASSERT_TRUE(f);
    const QString numero = Valor(QStringLiteral("select min(numero) from despesas where fornecedor_id = 1451"));
    f->edtNumero->setFocus();
    f->edtNumero->SetText(numero);
    f->edtNumeroExit();
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(f->cboPagamento->currentText(), QStringLiteral("Agendar para"));
    EXPECT_EQ(f->frmLancarCheques->cdsCheques.RecordCount(), 2);
    FotografarWidget(*f, QStringLiteral("LanDespesas_demo"));
    TDataSet& d = f->Despesas()->GetDataSet();
    d.Edit();
    d.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("REVISAO DA EMPILHADEIRA"));
    Salvar(*f);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Registro salvo com sucesso"));
    EXPECT_EQ(Valor(QStringLiteral("select descricao from despesas where numero = ") + numero),
              QStringLiteral("REVISAO DA EMPILHADEIRA"));

    f->AtualizarAcoes();
    f->actDataSetInsert->Execute();
    d.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("CAFE E AGUA DA LOJA"));
    d.FieldByName(QStringLiteral("VALOR")).SetAsFloat(45.9);
    f->Despesas()->SetCategoriaID(2);
    f->Despesas()->SetCodCentroCustos(2);
    f->dlcbContas->setCurrentIndex(0);
    Salvar(*f);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Registro salvo com sucesso"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from despesas where descricao = 'CAFE E AGUA DA LOJA' and "
                                   "conta_id is not null")),
              QStringLiteral("1"));
}

// The cost-centre registry and both budget screens load a demo row and save it.
TEST_F(TTelasDespesasTest, CostCentresAndBudgetsLoadAndSaveDemoRows) {
    auto* cc = Abrir<TfrmCadCentroCustos>("actAbrirCadCentroCustos", "frmCadCentroCustos");
    ASSERT_TRUE(cc);
    cc->edtCodigo->setFocus();
    cc->edtCodigo->SetText(QStringLiteral("2"));
    QTest::keyClick(cc->edtCodigo, Qt::Key_Tab);
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(cc->edtDescricao->text(), QStringLiteral("LOJA"));
    FotografarWidget(*cc, QStringLiteral("CadCentroCustos_demo"));
    cc->CentroCustos()->Edit();
    cc->CentroCustos()->FieldByName(QStringLiteral("DESCRICAO_CURTA")).SetAsString(QStringLiteral("LOJA"));
    Salvar(*cc);
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Valor(QStringLiteral("select descricao_curta from centro_custos where codigo = 2")),
              QStringLiteral("LOJA"));

    const struct {
        const char* Acao;
        const char* Tela;
        const char* Codigo;
        const char* Tabela;
    } metas[] = {{"actAbrirCadMetasCentroCustos", "frmCadMetasCentroCustos", "1", "metas_centro_custos"},
                 {"actAbrirCadMetasCategoria", "frmCadMetasCategoria", "2", "metas_categoria"}};
    for (const auto& m : metas) {
        SCOPED_TRACE(m.Acao);
        Caixas.Limpar();
        auto* f = Abrir<TfrmCustomCadMetas>(m.Acao, m.Tela);
        ASSERT_TRUE(f);
        f->edtAno->SetText(QStringLiteral("2026"));
        f->edtCodigo->setFocus();
        f->edtCodigo->SetText(QString::fromLatin1(m.Codigo));
        f->edtCodigoExit();
        ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        ASSERT_FALSE(f->Metas()->IsEmpty());
        FotografarWidget(*f, QString::fromLatin1(m.Tela).mid(3) + QStringLiteral("_demo"));
        f->Metas()->Edit();
        f->Metas()->FieldByName(QStringLiteral("MES_12")).SetAsFloat(9999);
        Salvar(*f);
        EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Registro Gravado com Sucesso!"));
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from %1 where ano = 2026 and mes_12 = 9999")
                            .arg(QString::fromLatin1(m.Tabela))),
                  QStringLiteral("1"));
    }
}
