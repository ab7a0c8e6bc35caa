#include "AcoesUsuario.h"

#include <CustomEdit.h>
#include <QdTelas.h>
#include <fmDlgAlterarSenha.h>

#include <gtest/gtest.h>

namespace tst_fmDlgAlterarSenha_impl {

const QString Anterior = QString::fromUtf8("Senha anterior não confere");
const QString NaoConfirmada = QString::fromUtf8(
    "A senha não foi confirmada exatamente. Por favor, assegure-se de que a nova senha e a confirmação são "
    "exatamente iguais");

TEST(TfrmDlgAlterarSenhaTest, OkChecksThePreviousPasswordThenTheConfirmation) {
    struct TCaso {
        bool Exigir;
        const char* Anterior;
        const char* Nova;
        const char* Confirmacao;
        QString Caixa;  // empty: the dialog closes with Ok
    } casos[] = {
        {true, "velha", "nova1", "nova1", {}},
        {true, "Velha", "nova1", "nova1", Anterior},
        {true, "", "nova1", "nova1", Anterior},
        {true, "Velha", "nova1", "nova2", Anterior},  // the previous one is checked first
        {true, "velha", "nova1", "Nova1", NaoConfirmada},
        {false, "qualquer", "nova1", "nova1", {}},  // not required: not checked
        {false, "", "nova1", "nova", NaoConfirmada},
        {false, "", "", "", QStringLiteral("Informe a nova senha.")},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(c.Exigir).arg(c.Anterior, c.Nova, c.Confirmacao).toStdString());
        QdTeste::TCaixasRoteirizadas caixas;
        int conferidas = 0;
        TFormPtr<TfrmDlgAlterarSenha> dialogo(
            TForm::Create<TfrmDlgAlterarSenha>(nullptr, c.Exigir, [&conferidas](const QString& S) {
                ++conferidas;
                return S == QStringLiteral("velha");
            }));
        auto campo = [&](const char* Nome) { return dialogo->findChild<TztEdit*>(QLatin1String(Nome)); };
        EXPECT_EQ(campo("edtSenhaAnterior")->isEnabled(), c.Exigir);
        campo("edtSenhaAnterior")->SetText(QLatin1String(c.Anterior));
        campo("edtNovaSenha")->SetText(QLatin1String(c.Nova));
        campo("edtConfirmeSenha")->SetText(QLatin1String(c.Confirmacao));
        dialogo->btnOkClick();
        if (c.Caixa.isEmpty()) {
            EXPECT_EQ(dialogo->ModalResult(), mrOk);
            EXPECT_TRUE(caixas.Caixas().isEmpty());
            EXPECT_EQ(dialogo->NovaSenha(), QLatin1String(c.Nova));
        } else {
            EXPECT_EQ(dialogo->ModalResult(), mrNone);
            EXPECT_EQ(caixas.Ultima(), (QdTeste::TCaixa{c.Caixa, QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING}));
        }
        if (!c.Exigir) {
            EXPECT_EQ(conferidas, 0);
        }
    }
}

TEST(TfrmDlgAlterarSenhaTest, SolicitarNovaSenhaGivesThePasswordOnlyOnOk) {
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& F) {
        for (const char* nome : {"edtNovaSenha", "edtConfirmeSenha"})
            F.findChild<TztEdit*>(QLatin1String(nome))->SetText(QStringLiteral("nova1"));
        AcoesUsuario::Foto(&F, QStringLiteral("fmDlgAlterarSenha"));
        static_cast<TfrmDlgAlterarSenha&>(F).btnOkClick();
        return int(F.ModalResult());
    });
    modal.Esperar([](TForm& F) {
        F.findChild<TztEdit*>(QStringLiteral("edtNovaSenha"))->SetText(QStringLiteral("outra"));
        return int(mrCancel);
    });
    QString nova = QStringLiteral("intocada");
    EXPECT_TRUE(TfrmDlgAlterarSenha::SolicitarNovaSenha(false, {}, nova));
    EXPECT_EQ(nova, QStringLiteral("nova1"));
    nova = QStringLiteral("intocada");
    EXPECT_FALSE(TfrmDlgAlterarSenha::SolicitarNovaSenha(false, {}, nova));
    EXPECT_EQ(nova, QStringLiteral("intocada"));
}

}  // namespace tst_fmDlgAlterarSenha_impl
