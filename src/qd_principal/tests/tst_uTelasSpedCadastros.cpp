// The SPED tax registries (ICMS rates, ANP codes, IBS/CBS situations and
// classifications) open from their actions on the demo
// database, load a demo row by its typed code, save a new one and a change,
// and refuse bad input with its message, keeping what was typed.
#include "EstacaoDemo.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmCadAliquotasIcms.h>
#include <fmCadCstIbsCbs.h>
#include <fmDlgPesquisaCodDesc.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_uTelasSpedCadastros_impl {

class TTelasSpedCadastrosTest : public TEstacaoDemo {
protected:
    TTelasSpedCadastrosTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TTelasSpedCadastrosTest() override {
        QList<QPointer<QWidget>> telas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName().startsWith(QLatin1String("frmCad"))) telas << w;
        for (const QPointer<QWidget>& w : telas) delete w.data();
        FDm.reset();
    }
    template <class T>
    T* Abrir(const char* Acao, const char* Nome) {
        EXPECT_TRUE(MainFormController->Acao(QLatin1String(Acao))->Execute());
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(Nome)) {
                auto* f = dynamic_cast<T*>(w);
                EXPECT_TRUE(QdTeste::Ativar(f));
                return f;
            }
        ADD_FAILURE() << Nome;
        return nullptr;
    }
    // Types Codigo into the code box and leaves it, as the user loads a row.
    static void Carregar(TfrmCad2Flds* f, const QString& Codigo) {
        f->edtCodigo->setFocus();
        f->edtCodigo->selectAll();
        QTest::keyClicks(f->edtCodigo, Codigo);
        QTest::keyClick(f->edtCodigo, Qt::Key_Tab);
    }
    static void Digitar(QLineEdit* Caixa, const QString& Texto) {
        Caixa->setFocus();
        Caixa->selectAll();
        QTest::keyClick(Caixa, Qt::Key_Delete);
        QTest::keyClicks(Caixa, Texto);
    }
    // Why saving was refused: the error it raised or the one box it showed;
    // empty when it saved without a word.
    QString Gravar(TfrmCad2Flds* f) {
        Caixas.Limpar();
        f->AtualizarAcoes();
        try {
            f->actDataSetPost->Execute();
        } catch (const Exception& e) {
            return e.Message();
        }
        return Caixas.Caixas().isEmpty() ? QString() : Caixas.Ultima().Texto;
    }
    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_uTelasSpedCadastros_impl

using namespace tst_uTelasSpedCadastros_impl;

TEST_F(TTelasSpedCadastrosTest, AliquotasDeICMSCarregamGravamERecusam) {
    auto* f = Abrir<TfrmCadAliquotasIcms>("actAbrirCadAliquotasIcms", "frmCadAliquotasIcms");
    ASSERT_NE(f, nullptr);
    Carregar(f, QStringLiteral("01"));
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(f->edtDescricao->text().toDouble(), 18.0) << f->edtDescricao->text().toStdString();

    // A code of one character and an empty rate are refused; the boxes keep what was typed.
    f->actDataSetInsert->Execute();
    EXPECT_TRUE(f->edtCodigo->isEnabled());
    EXPECT_TRUE(f->edtCodigo->Text().isEmpty());
    const struct {
        const char* Codigo;
        const char* Percentual;
        const char* Recusa;
    } casos[] = {{"7", "7", "Codigo inválido"}, {"07", "", "Aliquota inválida"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        Digitar(f->edtCodigo, QLatin1String(c.Codigo));
        Digitar(f->edtDescricao, QLatin1String(c.Percentual));
        EXPECT_EQ(Gravar(f), QString::fromUtf8(c.Recusa));
        EXPECT_EQ(f->edtCodigo->Text(), QLatin1String(c.Codigo));
        EXPECT_EQ(f->edtDescricao->text(), QLatin1String(c.Percentual));
    }
    Digitar(f->edtDescricao, QStringLiteral("7"));
    EXPECT_EQ(Gravar(f), QString());
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("07"));
    EXPECT_EQ(Linhas(QStringLiteral("select aliquota, percentual from aliquotas order by 1")),
              QStringLiteral("00:0;01:18;02:12;07:7"));
    f->AtualizarAcoes();
    FotografarWidget(*f, QStringLiteral("demo_cad_aliquotas_icms"));

    // A change rewrites the percentage of that code only.
    Carregar(f, QStringLiteral("02"));
    Digitar(f->edtDescricao, QStringLiteral("12,5"));
    EXPECT_EQ(Gravar(f), QString());
    EXPECT_EQ(Linhas(QStringLiteral("select percentual from aliquotas where aliquota = '02'")), QStringLiteral("12,5"));
}

TEST_F(TTelasSpedCadastrosTest, ANPCarregaGravaERecusa) {
    auto* f = Abrir<TfrmCadANP>("actAbrirCadANP", "frmCadANP");
    ASSERT_NE(f, nullptr);
    Carregar(f, QStringLiteral("320102001"));
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(f->edtDescricao->text(), QStringLiteral("GASOLINA C COMUM"));

    f->actDataSetInsert->Execute();
    Digitar(f->edtCodigo, QStringLiteral("   "));
    Digitar(f->edtDescricao, QStringLiteral("ÓLEO LUBRIFICANTE"));
    EXPECT_EQ(Gravar(f), QStringLiteral("Codigo inválido"));
    EXPECT_EQ(f->edtDescricao->text(), QString::fromUtf8("ÓLEO LUBRIFICANTE"));
    Digitar(f->edtCodigo, QStringLiteral("540101002"));
    Digitar(f->edtDescricao, QString());
    EXPECT_EQ(Gravar(f), QString::fromUtf8("Descrição inválida"));
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("540101002"));
    Digitar(f->edtDescricao, QString::fromUtf8("ÓLEO LUBRIFICANTE"));
    EXPECT_EQ(Gravar(f), QString());
    EXPECT_EQ(Linhas(QStringLiteral("select id, descricao from anp where codigo = 540101002")),
              QString::fromUtf8("505:ÓLEO LUBRIFICANTE"));
    f->AtualizarAcoes();
    FotografarWidget(*f, QStringLiteral("demo_cad_anp"));

    Carregar(f, QStringLiteral("999999999"));
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Registro não encontrado"));
    Caixas.Limpar();
    try {
        f->actImprimir->OnExecute(*f->actImprimir);
        ADD_FAILURE() << "print ran";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Função não implementada"));
    }
}

// The CST registry: a demo code loads with its purpose; a new code needs
// three characters and a description, takes digits only, and its purpose is
// kept in upper case.
TEST_F(TTelasSpedCadastrosTest, CSTIbsCbsCarregaGravaERecusa) {
    auto* f = Abrir<TfrmCadCstIbsCbs>("actAbrirCadCstIbsCbs", "frmCadCstIbsCbs");
    ASSERT_NE(f, nullptr);
    Carregar(f, QStringLiteral("200"));
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(f->edtDescricao->text(), QString::fromUtf8("Alíquota reduzida"));
    EXPECT_EQ(f->edtFinalidade->text(), QString::fromUtf8("OPERAÇÕES COM REDUÇÃO DE ALÍQUOTA PREVISTA EM LEI"));

    f->actDataSetInsert->Execute();
    f->edtCodigo->setFocus();
    QTest::keyClicks(f->edtCodigo, QStringLiteral("4a1"));
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("41"));
    Digitar(f->edtDescricao, QStringLiteral("Imunidade"));
    EXPECT_EQ(Gravar(f), QString::fromUtf8("O código da CST IBS/CBS deve ter 3 caracteres."));
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("41"));
    EXPECT_EQ(f->edtDescricao->text(), QStringLiteral("IMUNIDADE"));
    Digitar(f->edtCodigo, QStringLiteral("410"));
    Digitar(f->edtDescricao, QString());
    EXPECT_EQ(Gravar(f), QString::fromUtf8("A descrição da CST IBS/CBS não foi informada. Verifique e tente novamente"));
    Digitar(f->edtDescricao, QStringLiteral("Imunidade"));
    Digitar(f->edtFinalidade, QStringLiteral("imunidade e nao incidencia"));
    EXPECT_EQ(Gravar(f), QString());
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("410"));
    EXPECT_EQ(Linhas(QStringLiteral("select descricao, finalidade from tbl_cst_ibs_cbs where codigo = '410'")),
              QStringLiteral("IMUNIDADE:IMUNIDADE E NAO INCIDENCIA"));
    f->AtualizarAcoes();
    FotografarWidget(*f, QStringLiteral("demo_cad_cst_ibs_cbs"));
}

// The classification registry: the demo's classification loads with its
// flags and rate kind; a new one needs six digits and starts with the
// defaults of a regular taxation for NF-e and NFC-e.
TEST_F(TTelasSpedCadastrosTest, ClassificacaoTributariaCarregaGravaERecusa) {
    auto* f = Abrir<TfrmCadClassTribIbsCbs>("actAbrirCadClassTribIbsCbs", "frmCadClassTribIbsCbs");
    ASSERT_NE(f, nullptr);
    Carregar(f, QStringLiteral("000001"));
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(f->edtDescricao->text(), QString::fromUtf8("Situações tributadas integralmente pelo IBS e CBS."));
    EXPECT_TRUE(f->chkTribRegular->isChecked());
    EXPECT_TRUE(f->chkNFCe->isChecked());
    EXPECT_EQ(f->cboTipoAliq->currentText(), QString::fromUtf8("01 - Padrão"));
    f->AtualizarAcoes();
    FotografarWidget(*f, QStringLiteral("demo_cad_class_trib_ibs_cbs"));

    f->actDataSetInsert->Execute();
    Digitar(f->edtCodigo, QStringLiteral("20000"));
    Digitar(f->edtDescricao, QStringLiteral("Reducao de 60%"));
    EXPECT_EQ(Gravar(f), QStringLiteral("O código da classificação tributária não foi informado corretamente.\r\n"
                                        "Informe um código com 6(seis) digitos e tente novamente"));
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("20000"));
    Digitar(f->edtCodigo, QStringLiteral("200003"));
    Digitar(f->edtPercRedIbs, QStringLiteral("60"));
    EXPECT_EQ(Gravar(f), QString());
    EXPECT_EQ(Linhas(QStringLiteral("select descricao, perc_red_ibs, ind_trib_regular, ind_nfe, ind_nfce, ind_cte "
                                    "from class_trib_ibs_cbs where codigo = '200003'")),
              QStringLiteral("REDUCAO DE 60%:60:T:T:T:F"));
}

// The searches the registries' F3 opens: the situations by the beginning of
// the description under PT_BR (case and accents aside), the rates by the
// beginning of the percentage; the chosen code fills the code box.
TEST_F(TTelasSpedCadastrosTest, PesquisasPelaDescricaoEPeloPercentual) {
    QdTeste::TModalRoteirizado modal;
    const auto pesquisar = [&](TfrmCad2Flds* f, int Campo, const QString& Texto, QStringList& Codigos) {
        modal.Esperar([&, Campo, Texto](TForm& F) {
            auto& d = dynamic_cast<TfrmDlgPesquisaCodDesc&>(F);
            d.cboCampo->setCurrentIndex(Campo);
            d.edtWhat->SetText(Texto);
            d.btnPesquisar->click();
            for (d.Query1.First(); !d.Query1.Eof(); d.Query1.Next()) Codigos << d.GetCodigo().toString();
            d.Query1.First();
            return int(mrOk);
        });
        f->edtCodigo->setFocus();
        QTest::keyClick(f->edtCodigo, Qt::Key_F3);
    };
    auto* c = Abrir<TfrmCadCstIbsCbs>("actAbrirCadCstIbsCbs", "frmCadCstIbsCbs");
    ASSERT_NE(c, nullptr);
    QStringList codigos;
    pesquisar(c, TfrmDlgPesquisaCodDesc::CampoPorDescricao, QStringLiteral("aliquota"), codigos);
    EXPECT_EQ(codigos, QStringList{QStringLiteral("200")});
    EXPECT_EQ(c->edtCodigo->Text(), QStringLiteral("200"));

    auto* a = Abrir<TfrmCadAliquotasIcms>("actAbrirCadAliquotasIcms", "frmCadAliquotasIcms");
    ASSERT_NE(a, nullptr);
    codigos.clear();
    pesquisar(a, TfrmDlgPesquisaCodDesc::CampoPorDescricao, QStringLiteral("1"), codigos);
    EXPECT_EQ(codigos, (QStringList{QStringLiteral("02"), QStringLiteral("01")}));
    EXPECT_EQ(a->edtCodigo->Text(), QStringLiteral("02"));
    EXPECT_EQ(modal.Executados(), 2);
}
