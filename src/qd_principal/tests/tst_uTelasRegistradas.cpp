#include <uTelasRegistradas.h>

#include "EstacaoDemo.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <QuickRpt.h>
#include <dm1_ger.h>
#include <dmConfig.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmCad2Flds.h>
#include <fmCadClientes.h>
#include <fmCadDesc_Padrao.h>
#include <fmCadLocalidades.h>
#include <dmClientesMD.h>
#include <repMalaDireta.h>
#include <ztDBEdits.h>

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QFile>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace tst_uTelasRegistradas_impl {

// The financial registries on the demo database, opened by the hub's
// actions as user 0 opens them.
class TTelasCadastrosTest : public TEstacaoDemo {
protected:
    TTelasCadastrosTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
        QRSetPreviewInterface([this](TQuickRep& Relatorio, bool) { Previstos << Relatorio.Prepare(); });
    }
    ~TTelasCadastrosTest() override {
        QRSetPreviewInterface(nullptr);
        for (const QPointer<TForm>& f : FAbertas) delete f.data();
        FDm.reset();
    }
    // The screen the action opened.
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
    static void SairDoCodigo(TfrmCad2Flds* f, const QString& Codigo) {
        f->edtCodigo->setFocus();
        f->edtCodigo->selectAll();
        QTest::keyClicks(f->edtCodigo, Codigo);
        QTest::keyClick(f->edtCodigo, Qt::Key_Tab);
    }
    static void Digitar(QLineEdit* Edit, const QString& Texto) {
        Edit->setFocus();
        Edit->selectAll();
        QTest::keyClicks(Edit, Texto);
    }

    std::unique_ptr<Tdm1> FDm;
    QList<TQRPreparedReport> Previstos;
    QList<QPointer<TForm>> FAbertas;
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_uTelasRegistradas_impl

using namespace tst_uTelasRegistradas_impl;

// Categories and banks: a demo row loads by its code, is changed and saved.
TEST_F(TTelasCadastrosTest, CodeRegistriesLoadAndSaveDemoRows) {
    const struct {
        const char* Acao;
        const char* Tela;
        const char* Codigo;
        const char* Carregado;
        const char* Tabela;
        const char* Chave;
    } casos[] = {
        {"actAbrirCadCategorias", "frmCadCategorias", "3", "ENERGIA ELÉTRICA", "categoria", "acodcategoria = 3"},
        {"actAbrirCadBancos", "frmCadBancos", "237", "BRADESCO", "bancos", "acodbanco = '237'"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Acao);
        auto* f = Abrir<TfrmCad2Flds>(c.Acao, c.Tela);
        ASSERT_TRUE(f);
        SairDoCodigo(f, QString::fromLatin1(c.Codigo));
        ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        EXPECT_EQ(f->edtDescricao->text(), QString::fromUtf8(c.Carregado));
        FotografarWidget(*f, QString::fromLatin1(c.Tela).mid(3) + QStringLiteral("_demo"));
        Digitar(f->edtDescricao, QStringLiteral("nome novo"));
        f->AtualizarAcoes();
        f->actDataSetPost->Execute();
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        EXPECT_EQ(Consultar(QStringLiteral("select adescricao from %1 where %2")
                                .arg(QString::fromLatin1(c.Tabela), QString::fromLatin1(c.Chave)))[0][0]
                      .toString(),
                  QStringLiteral("NOME NOVO"));
    }
}

// Municipalities, postal codes and districts: a demo row loads by its code,
// its name is changed and saved.
TEST_F(TTelasCadastrosTest, AddressRegistriesLoadAndSaveDemoRows) {
    const struct {
        const char* Acao;
        const char* Tela;
        const char* Codigo;
        const char* Carregado;
        const char* Consulta;
    } casos[] = {
        {"actAbrirCadCidades", "frmCadCidades", "3", "VALINHOS", "select cidade_descricao from cidade where id = 3"},
        {"actAbrirCadCEPs", "frmCadCEPs", "13015001", "BARÃO DE JAGUARA",
         "select alogradouro from ceps where acep = '13015001'"},
        {"actAbrirCadBairros", "frmCadBairros", "2", "CAMBUÍ", "select bairro_descricao from bairro where bairro_id = 2"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Acao);
        auto* f = Abrir<TfrmCad2Flds>(c.Acao, c.Tela);
        ASSERT_TRUE(f);
        SairDoCodigo(f, QString::fromLatin1(c.Codigo));
        ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        EXPECT_EQ(f->edtDescricao->text(), QString::fromUtf8(c.Carregado));
        FotografarWidget(*f, QString::fromLatin1(c.Tela).mid(3) + QStringLiteral("_demo"));
        Digitar(f->edtDescricao, QStringLiteral("nome novo"));
        f->AtualizarAcoes();
        f->actDataSetPost->Execute();
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        EXPECT_EQ(Consultar(QString::fromLatin1(c.Consulta))[0][0].toString(), QStringLiteral("NOME NOVO"));
    }
}

// Maria, a demo customer with two addresses in her list, an employer, a
// reference, an attachment and two payment forms: opened by her code from
// the hub's screen, her nickname changed and saved with every detail kept.
TEST_F(TTelasCadastrosTest, CustomerRegistryOpensADemoCustomerWithItsDetailsAndSaves) {
    auto* f = Abrir<TfrmCadClientes>("actAbrirCadClientes", "frmCadClientes");
    ASSERT_TRUE(f);
    f->edtCodigo->setFocus();
    QTest::keyClicks(f->edtCodigo, QStringLiteral("2"));
    QTest::keyClick(f->edtCodigo, Qt::Key_Tab);
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    TClientesMD& md = f->Clientes();
    EXPECT_EQ(md.GetNome(), QStringLiteral("MARIA APARECIDA DOS SANTOS"));
    EXPECT_EQ(md.Enderecos().RecordCount(), 2);
    EXPECT_EQ(md.Anexos().RecordCount(), 1);
    EXPECT_EQ(md.FormasPgto().RecordCount(), 2);
    EXPECT_EQ(md.Empregador().RecordCount(), 1);
    EXPECT_EQ(md.RefComerciais().RecordCount(), 1);
    for (int aba = 0; aba < f->PageControl1->count(); ++aba) {
        f->PageControl1->setCurrentIndex(aba);
        FotografarWidget(*f, QStringLiteral("CadClientes_demo_%1").arg(aba));
    }
    md.Edit();
    md.GetDataSet().FieldByName(QStringLiteral("aapelido")).SetAsString(QStringLiteral("MARIAZINHA"));
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Consultar(QStringLiteral("select aapelido from cliente where acodcliente = 2"))[0][0].toString(),
              QStringLiteral("MARIAZINHA"));
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from clientes_enderecos where cliente_id = 2"))[0][0].toInt(), 2);
}

TEST_F(TTelasCadastrosTest, DefaultDescriptionsOpenOnTheDemoTextsAndSave) {
    auto* f = Abrir<TfrmCadDesc_Padrao>("actAbrirCadDescricaoPadrao", "frmCadDesc_Padrao");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Tabela().RecordCount(), 11);  // the counter's five texts, the registry's four, the notes' two
    Digitar(f->edtDescricao, QStringLiteral("ajuste de inventario anual"));
    QTest::keyClick(f->edtDescricao, Qt::Key_Tab);
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from hist_padrao where descricao = :d"),
                        {{QStringLiteral("d"), QStringLiteral("AJUSTE DE INVENTARIO ANUAL")}})[0][0]
                  .toInt(),
              1);
}

// The listings run from their actions and list the demo rows.
TEST_F(TTelasCadastrosTest, ListingsPreviewTheDemoRows) {
    const struct {
        const char* Acao;
        const char* Texto;
    } casos[] = {{"actRelListagemCategorias", "VENDAS DE MERCADORIAS"}, {"actRelListagemBancos", "BRADESCO"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Acao);
        Previstos.clear();
        EXPECT_TRUE(MainFormController->Acao(QString::fromLatin1(c.Acao))->Execute());
        ASSERT_EQ(Previstos.size(), 1);
        EXPECT_TRUE(Previstos[0].DumpText().contains(QString::fromUtf8(c.Texto)));
        QdTeste::TPastaTemporaria pasta;
        const QString pdf = pasta.Arquivo(QStringLiteral("listagem.pdf"));
        Previstos[0].ExportToPdf(pdf);
        EXPECT_TRUE(QFile::exists(pdf));
    }
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
}

// MARIA's title due yesterday is one day late, the older one thirty, her
// order's instalment twenty-five; the title due today is not listed.
TEST_F(TTelasCadastrosTest, TheCollectionLetterOfTheDemoCustomer) {
    TqrMalaDireta mala;
    mala.QRStringsBand1->Items = QStringList{QStringLiteral("2")};
    const TQRPreparedReport r = mala.Prepare();
    QStringList textos;
    for (const TQRPreparedPage& p : r.Pages)
        for (const TQRBandInstance& b : p.Bands)
            if (b.Name == QLatin1String("QRStringsBand1"))
                for (const TQRPrimitive& i : b.Items)
                    if (i.Kind == TQRPrimitiveKind::Text) textos << i.Text;
    const QString carta = textos.join(u'|');
    EXPECT_TRUE(carta.contains(QStringLiteral("Dias Atraso|25|30|1|"))) << carta.toStdString();
    EXPECT_TRUE(carta.contains(QStringLiteral("Nome|MARIA APARECIDA DOS SANTOS|")));
    EXPECT_FALSE(carta.contains(QStringLiteral("000102")));
    QdTeste::TPastaTemporaria pasta;
    r.ExportToPdf(pasta.Arquivo(QStringLiteral("cartas.pdf")));
    EXPECT_TRUE(QFile::exists(pasta.Arquivo(QStringLiteral("cartas.pdf"))));
    if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
        r.ExportToPng(fotos + QStringLiteral("/mala_direta_demo.png"), 0, 96);
}

// The demo products' stored photos, extracted by brand through the hub's
// "Envio de Imagens em Lote".
TEST_F(TTelasCadastrosTest, TheBulkImageToolOpensAndExtractsTheDemoPhotos) {
    QdTeste::TPastaTemporaria pasta;
    const QByteArray configAnterior = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", pasta.Arquivo(QStringLiteral("config")).toLocal8Bit());
    const QString destino = pasta.Arquivo(QStringLiteral("fotos"));
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([&](TForm& F) {
        EXPECT_EQ(F.objectName(), QStringLiteral("frmDlgUploadImagesFromPath"));
        auto* operacao = F.findChild<QComboBox*>(QStringLiteral("cboTipoOperacao"));
        auto* pastaBanco = F.findChild<TztEdit*>(QStringLiteral("edtPastaDownloadBanco"));
        auto* processar = F.findChild<QPushButton*>(QStringLiteral("btnProcessar"));
        if (!operacao || !pastaBanco || !processar) {
            ADD_FAILURE() << "controls of the dialog not found";
            return int(mrCancel);
        }
        operacao->setCurrentIndex(0);
        pastaBanco->SetText(destino);
        Caixas.Responder(IDYES).Responder(IDYES);  // confirmed, one folder per brand
        processar->click();
        return int(mrCancel);
    });
    EXPECT_TRUE(MainFormController->Acao(QStringLiteral("actUploadImagesFromPath"))->Execute());
    EXPECT_EQ(modal.Executados(), 1);
    EXPECT_TRUE(QFileInfo::exists(destino + QStringLiteral("/00009-FREIOS/PS-14.PNG")));
    EXPECT_TRUE(QFileInfo::exists(destino + QStringLiteral("/00012-TINTAS E VERNIZES/TA-18.PNG")));
    qputenv("XDG_CONFIG_HOME", configAnterior);
}
