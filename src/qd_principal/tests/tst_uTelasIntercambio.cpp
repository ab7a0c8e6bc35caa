// The AC Fiscal export from the hub on the demo database: its action opens
// the dialog, which exports the demo month's outbound notes.
#include "EstacaoDemo.h"

#include <CustomEdit.h>
#include <MessageHook.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <SysUtils.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmDlgExportadorACFiscal.h>
#include <frPeriodo.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace tst_uTelasIntercambio_impl {

class TTelasIntercambioTest : public TEstacaoDemo {
protected:
    TTelasIntercambioTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TTelasIntercambioTest() override { FDm.reset(); }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modais;
    QdTeste::TPastaTemporaria Saida;
    QString Mensagens;
};

TEST_F(TTelasIntercambioTest, TheActionOpensTheExportOfTheDemoMonth) {
    Modais.Esperar([&](TForm& F) {
        auto& f = dynamic_cast<TfrmDlgExportadorACFiscal&>(F);
        f.edtDiretorioSaida->SetText(Saida.Caminho());
        f.edtEmpresa->SetText(QStringLiteral("LOJA"));
        f.edtComentario->SetText(QStringLiteral("Dezembro"));
        f.edtEstabelecimento->SetText(QStringLiteral("1"));
        if (!f.chkNotas->isChecked()) f.chkNotas->click();
        f.rbSaida->setChecked(true);
        f.edtGrupo->SetText(QStringLiteral("001"));
        f.edtGeneroProdutos->SetText(QStringLiteral("00"));
        f.fmePeriodo->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 1)));
        f.fmePeriodo->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 31)));
        Caixas.Responder(IDNO);
        f.btnExportar->Click();
        Mensagens = f.mmoInfo->toPlainText();
        FotografarWidget(f, QStringLiteral("exportador_ac_fiscal_hub"));
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirExportadorFortesACFiscal"))->Execute());
    EXPECT_EQ(Modais.Executados(), 1);
    const QByteArray bytes = QdTeste::LerArquivo(Saida.Arquivo(QStringLiteral("QuindoraToFortes.fs")));
    ASSERT_FALSE(bytes.isEmpty());
    const QList<QByteArray> linhas = bytes.split('\n');
    EXPECT_TRUE(linhas.first().startsWith("CAB|111|"));
    EXPECT_TRUE(bytes.contains("\r\nNFM|0001|S|NF1|"));
    EXPECT_EQ(linhas.last(), "TRA|" + QByteArray::number(linhas.size()));
    // The demo's products carry their units and its notes their data: a clean
    // run lists no error (and shows no count at all when it has nothing to say).
    EXPECT_FALSE(Mensagens.contains(QStringLiteral("Erro"))) << Mensagens.toStdString();
}

}  // namespace tst_uTelasIntercambio_impl
