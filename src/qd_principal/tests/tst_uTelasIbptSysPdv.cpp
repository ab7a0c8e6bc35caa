// The IBPT table import and the SysPDV export from the hub on the demo
// database: each action opens its dialog, which does its work there.
#include "EstacaoDemo.h"

#include <DateUtils.h>
#include <MessageHook.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmDlgImportadorIBPTax.h>
#include <fmDlgParamExportacaoSysPDV.h>

#include <QCheckBox>
#include <QDate>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace tst_uTelasIbptSysPdv_impl {

class TTelasIbptSysPdvTest : public TEstacaoDemo {
protected:
    TTelasIbptSysPdvTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TTelasIbptSysPdvTest() override { FDm.reset(); }
    bool Executar(const char* Acao) { return MainFormController->Acao(QString::fromLatin1(Acao))->Execute(); }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modais;
    QdTeste::TPastaTemporaria Saida;
};

// A table in force this year becomes the demo company's.
TEST_F(TTelasIbptSysPdvTest, IbptTableIsImportedFromTheHub) {
    const int ano = ToQDate(Date()).year();
    const QString arquivo = Saida.Arquivo(QStringLiteral("ibpt.csv"));
    QdTeste::GravarArquivo(arquivo,
                           "codigo;ex;tipo;descricao;nacionalfederal;importadosfederal;estadual;municipal;"
                           "vigenciainicio;vigenciafim;chave;versao;fonte\r\n"
                           "01012100;;0;Cavalos;4.20;6.10;18.00;0;01/01/" +
                               QByteArray::number(ano) + ";31/12/" + QByteArray::number(ano) + ";HUB1;26.1.A;IBPT\r\n");
    Modais.Esperar([&](TForm& F) {
        auto& f = dynamic_cast<TfrmDlgImportadorIBPTax&>(F);
        f.edtNomeArquivoSC->setText(arquivo);
        FotografarWidget(f, QStringLiteral("importador_ibptax_hub"));
        f.btnOkClick();
        return int(mrCancel);
    });
    ASSERT_TRUE(Executar("actAbrirImportadorIBPTax"));
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Importação concluída com sucesso"));
    EXPECT_EQ(Linhas(QStringLiteral("select t.chave from tabparam p join tabela_ibptax t on t.id = p.tabela_ibpt_id "
                                    "where p.acodempresa = '1'")),
              QStringLiteral("HUB1"));
}

TEST_F(TTelasIbptSysPdvTest, SysPdvTablesAreExportedFromTheHub) {
    Modais.Esperar([&](TForm& F) {
        auto& f = dynamic_cast<TfrmDlgParamExportacaoSysPDV&>(F);
        f.edtPastaDestino->setText(Saida.Caminho());
        f.chkExportarProdutos->setChecked(true);
        f.chkExportarClasses->setChecked(true);
        FotografarWidget(f, QStringLiteral("exportador_syspdv_hub"));
        f.btnOkClick();
        return int(mrCancel);
    });
    ASSERT_TRUE(Executar("actAbrirExportadorSysPDV"));
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
    EXPECT_FALSE(QdTeste::LerArquivo(Saida.Arquivo(QStringLiteral("sysppro.txt"))).isEmpty());
    EXPECT_FALSE(QdTeste::LerArquivo(Saida.Arquivo(QStringLiteral("syspsec.txt"))).isEmpty());
}

}  // namespace tst_uTelasIbptSysPdv_impl
