#include "../../qd_telas_base/tests/BancoTelas.h"
#include "AcoesUsuario.h"

#include <fmDlgLogoff.h>

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

class TfrmDlgLogoffTest : public TBancoTelas {
protected:
    TfrmDlgLogoffTest() {
        NovoUsuario(7, QStringLiteral("MARIA"));
        Logar(7);
    }
    TFormPtr<TfrmDlgLogoff> Criar(const char* FazerBackup) {
        QdTeste::GravarArquivo(ArquivoConfig, QByteArray("[Estacao]\r\nID=1\r\n[Data Location]\r\nfazer_bck_aosair=") +
                                                  FazerBackup + "\r\n");
        LiberarLocalConfig();
        return TFormPtr<TfrmDlgLogoff>(TForm::Create<TfrmDlgLogoff>());
    }
};

TEST_F(TfrmDlgLogoffTest, TheStationSettingPreselectsTheChoiceAndTheDescriptionFollowsIt) {
    struct {
        const char* FazerBackup;
        int Esperado;
    } const casos[] = {{"1", 1}, {"0", 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.FazerBackup);
        auto f = Criar(c.FazerBackup);
        EXPECT_EQ(f->Opcao(), c.Esperado);
        ASSERT_EQ(f->cboOpcoes->count(), 3);
        EXPECT_EQ(f->cboOpcoes->itemText(2), "Fazer logoff de MARIA");
    }
    auto f = Criar("0");
    const char* const descricoes[] = {
        "Finaliza o sistema sem realizar o BACKUP de segurança.",
        "Finaliza o sistema, mas antes solicita ao usuário a realização do BACKUP de segurança.",
        "Finaliza o logoff do usuário atual sem sair do sistema.",
    };
    for (int i : {2, 1, 0}) {
        AcoesUsuario::Escolher(f->cboOpcoes, i);
        EXPECT_EQ(f->lblDescricao->text(), QString::fromUtf8(descricoes[i]));
    }
    f->Show();
    AcoesUsuario::Escolher(f->cboOpcoes, 2);
    AcoesUsuario::Foto(f.get(), QStringLiteral("fmDlgLogoff"));
}

}  // namespace
