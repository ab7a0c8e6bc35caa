// The EFD ICMS/IPI export dialog's own checks: what it refuses before any
// run, "Msg.log" with nothing to show, and the EFD-Contribuições box that
// follows the CF-e box.
#include "../../qd_interface/tests/BancoTelas.h"

#include <fmDlgGerarSPED_SINTEGRA.h>

#include <CustomEdit.h>
#include <Forms.h>
#include <IniFiles.h>
#include <MessageHook.h>
#include <QdFotos.h>
#include <ztButton.h>
#include <ztCheckBox.h>

#include <QComboBox>
#include <QDir>

#include <gtest/gtest.h>

namespace tst_fmDlgGerarSPED_SINTEGRA_impl {

class TfrmDlgGerarSPED_SINTEGRATest : public TBancoTelas {
protected:
    TfrmDlgGerarSPED_SINTEGRATest() {
        Executar(QStringLiteral("insert into cademp (acodemp, arazaosocial, perfil_sped) values ('1', 'LOJA', 'A')"));
        FForm.reset(TForm::Create<TfrmDlgGerarSPED_SINTEGRA>());
        FForm->show();
    }
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TPastaTemporaria Pasta;
    std::unique_ptr<TfrmDlgGerarSPED_SINTEGRA> FForm;
};

TEST_F(TfrmDlgGerarSPED_SINTEGRATest, RecusasAntesDeGerar) {
    auto& f = *FForm;
    FotografarWidget(f, QStringLiteral("exportador_sped"));
    const struct {
        QString Pasta;
        bool Inventario;
        const char* Mensagem;
    } casos[] = {
        {QString(), false, "A pasta para geração do arquivo deve ser informada"},
        {Pasta.Arquivo(QStringLiteral("nao_existe")), false, "A pasta para geração do arquivo não existe"},
        {Pasta.Caminho(), true, "Informe o inventário que deverá ser exportado"},
        {Pasta.Caminho(), false,
         "O código da receita não foi informado corretamente no cadastro da empresa. Verifique e tente novamente"},
    };
    for (const auto& c : casos) {
        f.edtPasta->SetText(c.Pasta);
        f.chkInventario->setChecked(c.Inventario);
        f.btnOkClick();
        EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Erro"));
    }
    EXPECT_TRUE(QDir(Pasta.Caminho()).entryList(QDir::Files).isEmpty());
    f.btnAjudaClick();
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Não há informações à exibir no momento"));
}

TEST_F(TfrmDlgGerarSPED_SINTEGRATest, CaixaEFDSegueACaixaDeCFeEPastaFicaNaEstacao) {
    auto& f = *FForm;
    EXPECT_FALSE(f.chkEFD->isEnabled());
    f.chkCuponsFiscalEletronicos->click();
    EXPECT_TRUE(f.chkEFD->isEnabled());
    f.chkEFD->setChecked(true);
    f.chkCuponsFiscalEletronicos->click();
    EXPECT_FALSE(f.chkEFD->isEnabled());
    EXPECT_FALSE(f.chkEFD->isChecked());
    f.edtPasta->SetText(Pasta.Caminho());
    FForm.reset();
    TIniFile ini(ArquivoConfig);
    EXPECT_EQ(ini.ReadString(QStringLiteral("ExportacaoSPED"), QStringLiteral("Pasta"), {}), Pasta.Caminho());
}

}  // namespace tst_fmDlgGerarSPED_SINTEGRA_impl
