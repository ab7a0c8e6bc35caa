// The product groups, subgroups, units, brands and states on the demo
// database: each registry opens from its hub action, loads a demo row and
// saves a change; the two listings preview the demo's rows.
#include <uTelasRegistradas.h>

#include "EstacaoDemo.h"

#include <Forms.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QuickRpt.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmCad2Flds.h>
#include <ztDBEdits.h>

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasCadProdAux_impl {

class TTelasCadProdAuxTest : public TEstacaoDemo {
protected:
    TTelasCadProdAuxTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
        QRSetPreviewInterface([this](TQuickRep& Relatorio, bool) { Previstos << Relatorio.Prepare(); });
    }
    ~TTelasCadProdAuxTest() override {
        QRSetPreviewInterface(nullptr);
        for (const QPointer<TForm>& f : FAbertas) delete f.data();
        FDm.reset();
    }
    TfrmCad2Flds* Abrir(const char* Acao, const char* Nome) {
        EXPECT_TRUE(MainFormController->Acao(QString::fromLatin1(Acao))->Execute());
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(Nome))
                if (auto* f = dynamic_cast<TfrmCad2Flds*>(w)) {
                    FAbertas << f;
                    f->show();
                    EXPECT_TRUE(QdTeste::Ativar(f));
                    return f;
                }
        ADD_FAILURE() << Nome << " not opened by " << Acao;
        return nullptr;
    }
    static void Digitar(QLineEdit* Edit, const QString& Texto, bool Sair) {
        Edit->setFocus();
        Edit->selectAll();
        QTest::keyClick(Edit, Qt::Key_Delete);
        QTest::keyClicks(Edit, Texto);
        if (Sair) QTest::keyClick(Edit, Qt::Key_Tab);
    }

    std::unique_ptr<Tdm1> FDm;
    QList<TQRPreparedReport> Previstos;
    QList<QPointer<TForm>> FAbertas;
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_uTelasRegistradasCadProdAux_impl

using namespace tst_uTelasRegistradasCadProdAux_impl;

TEST_F(TTelasCadProdAuxTest, RegistriesLoadAndSaveDemoRows) {
    const struct {
        const char* Acao;
        const char* Tela;
        const char* Codigo;
        const char* Mostrado;  // the code box after loading
        const char* Carregado;  // UTF-8
        const char* Consulta;   // the saved description
        const char* Sucesso;    // the box a save shows, if any
    } casos[] = {
        {"actAbrirCadClasses", "frmCadClasses", "7", "007", "JARDINAGEM",
         "select adescricao from classes where acodclasse = 7", ""},
        {"actAbrirCadSubClasses", "frmCadSubClasses", "302", "302", "PREGOS",
         "select adescricao from subclasses where acodsubclasse = 302", ""},
        {"actAbrirCadUnidadesMedida", "frmCadUnidadesMedida", "KG", "KG", "QUILOGRAMA",
         "select descricao from unidades_medida where unidade = 'KG'", ""},
        {"actAbrirCadMarcas", "frmCadMarcas", "3", "3", "HIDROMAX", "select descricao from marcas where id = 3",
         "Registro Gravado com Sucesso!"},
        {"actAbrirCadUFs", "frmCadUFs", "SP", "SP", "SÃO PAULO", "select anomeuf from regioes where auf = 'SP'", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Acao);
        TfrmCad2Flds* f = Abrir(c.Acao, c.Tela);
        ASSERT_TRUE(f);
        Digitar(f->edtCodigo, QString::fromLatin1(c.Codigo), true);
        ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        EXPECT_EQ(f->edtCodigo->text(), QLatin1String(c.Mostrado));
        EXPECT_EQ(f->edtDescricao->text(), QString::fromUtf8(c.Carregado));
        FotografarWidget(*f, QString::fromLatin1(c.Tela).mid(3) + QStringLiteral("_demo"));
        Digitar(f->edtDescricao, QStringLiteral("nome novo"), false);
        f->AtualizarAcoes();
        f->actDataSetPost->Execute();
        if (*c.Sucesso) {
            ASSERT_EQ(Caixas.Caixas().size(), 1);
            EXPECT_EQ(Caixas.Ultima().Texto, QLatin1String(c.Sucesso));
            Caixas.Limpar();
        }
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        EXPECT_EQ(Consultar(QString::fromLatin1(c.Consulta))[0][0].toString(), QStringLiteral("NOME NOVO"));
    }
}

TEST_F(TTelasCadProdAuxTest, ListingsPreviewTheDemoRows) {
    const struct {
        const char* Acao;
        const char* Texto;  // UTF-8
    } casos[] = {{"actRelListagemSubclassesProdutos", "LISTAGEM DOS SUBGRUPOS DE PRODUTO"},
                 {"actRelListagemUFs", "LISTAGEM DE UF's"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Acao);
        Previstos.clear();
        EXPECT_TRUE(MainFormController->Acao(QString::fromLatin1(c.Acao))->Execute());
        ASSERT_EQ(Previstos.size(), 1);
        const QString texto = Previstos[0].DumpText();
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c.Texto))) << texto.toStdString();
        if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
            Previstos[0].ExportToPng(fotos + QStringLiteral("/%1_demo.png").arg(QLatin1String(c.Acao)), 0, 96);
    }
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
}
