#include "../../qd_negocio/tests/BancoNegocio.h"

#include <fmDlgAutenticacao.h>

#include <Forms.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <Passthru.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmEmpresas.h>
#include <uAppCoreImpressao.h>
#include <uCriptor.h>
#include <uImpressoraRaw.h>
#include <uQD_Proc.h>

#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmDlgAutenticacao_impl {

class TfrmDlgAutenticacaoTest : public TBancoNegocio {
protected:
    TfrmDlgAutenticacaoTest() {
        Executar(QStringLiteral("insert into cademp (acodemp, arazaosocial, anomefantasia) values ('1', "
                                "'LOJA CENTRO COMERCIO LTDA', 'LOJA CENTRO')"));
        Executar(QStringLiteral("update or insert into tabparam (acodempresa, cod_cliente) values ('1', 4) "
                                "matching (acodempresa)"));
        FEmpresas = std::make_unique<TEmpresas>();
        FEmpresas->FindByKey(QStringLiteral("1"));
        EmpresaAtual = FEmpresas.get();
        FConfig = std::make_unique<TConfig>();
        FConfig->RecarregarParametros();
        Config = FConfig.get();
        Criptor = &FCriptor;
        ArquivoConfig = FPasta.Arquivo(QStringLiteral("qd_config.ini"));
        QdTeste::GravarArquivo(ArquivoConfig, "[ImpressoraComandas]\r\nNome_Imp_Padrao=Balcao\r\n");
        TUtilitariosImpressao::SetListaImpressoras([] { return QStringList{QStringLiteral("Balcao")}; });
        QdTeste::Relogio().Definir(EncodeDate(2025, 3, 5) + EncodeTime(14, 30, 0, 0).Value());
        Dialogo = TForm::Create<TfrmDlgAutenticacao>(nullptr);
        Dialogo->Prefixo = QStringLiteral("QD");
        Dialogo->Documento = QStringLiteral("4711");
        Dialogo->Valor = Currency(1234.56);
    }
    ~TfrmDlgAutenticacaoTest() override {
        delete Dialogo;
        TUtilitariosImpressao::SetListaImpressoras({});
        LiberarLocalConfig();
        ArquivoConfig = QString();
        Criptor = nullptr;
        Config = nullptr;
        EmpresaAtual = nullptr;
    }

    QdTeste::TPastaTemporaria FPasta;
    std::unique_ptr<TEmpresas> FEmpresas;
    std::unique_ptr<TConfig> FConfig;
    TCriptor FCriptor;
    TfrmDlgAutenticacao* Dialogo = nullptr;
};

// Ctrl+A prints the line of the company, moment, document and amount, and
// under it the code that reads back to the document.
TEST_F(TfrmDlgAutenticacaoTest, CtrlAPrintsTheLineAndTheCodeOfTheDocument) {
    TCapturaImpressao impressao({QStringLiteral("Outra"), QStringLiteral("Balcao")}, QStringLiteral("Outra"));
    Word tecla = 'A';
    Dialogo->FormKeyDown(tecla, ssCtrl);
    ASSERT_EQ(impressao.Jobs().size(), 1);
    EXPECT_EQ(impressao.Jobs()[0].PrinterName, QStringLiteral("Balcao"));
    const QByteArray bytes = impressao.Jobs()[0].Data;
    const QByteArray inicio("\x1b\x40\x1b\x0fLOJA CENTRO-05/03/25 14:30-4711-R$ 1.234,56\r\n");
    ASSERT_TRUE(bytes.startsWith(inicio)) << bytes.toStdString();
    const QByteArray codigo = bytes.mid(inicio.size());
    ASSERT_EQ(codigo.size(), 33) << codigo.toStdString();
    EXPECT_TRUE(codigo.endsWith('\r'));
    EXPECT_EQ(FCriptor.Decifrar(QString::fromLatin1(codigo.left(32))), QStringLiteral("BV7-QD-4711-BV7"));
    EXPECT_TRUE(FCriptor.Chave().startsWith(u'4')) << "the personalisation number opens the key";
    EXPECT_EQ(tecla, 0) << "the key is taken";
    // The dialog stays open for another print, typed as the operator does.
    Dialogo->show();
    QTest::keyClick(Dialogo, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(impressao.Jobs().size(), 2);
    EXPECT_EQ(GetPassthruRow(), 0);
}

// An order-ticket printer that is not installed is asked about; giving up
// prints nothing and says nothing more.
TEST_F(TfrmDlgAutenticacaoTest, AnUnknownPrinterIsAskedAboutAndNothingPrints) {
    TUtilitariosImpressao::SetListaImpressoras([] { return QStringList{QStringLiteral("Outra")}; });
    TCapturaImpressao impressao({QStringLiteral("Outra")}, QStringLiteral("Outra"));
    QdTeste::TCaixasRoteirizadas caixas;
    caixas.Responder(IDNO);
    EXPECT_THROW(Dialogo->Imprimir(), EAbort);
    EXPECT_EQ(caixas.Ultima().Texto,
              QString::fromUtf8("Atenção! A impressora p/ impressão de comandas não está definida ou é inválida! "
                                "Tenta novamente?"));
    EXPECT_TRUE(impressao.Jobs().isEmpty());
}

TEST_F(TfrmDlgAutenticacaoTest, Picture) {
    Dialogo->show();
    EXPECT_FALSE(Dialogo->findChild<QWidget*>(QStringLiteral("btnCancela"))->isVisible());
    FotografarWidget(*Dialogo, QStringLiteral("fmDlgAutenticacao"));
}

}  // namespace tst_fmDlgAutenticacao_impl
