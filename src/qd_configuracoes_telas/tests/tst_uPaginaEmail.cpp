#include "BancoDlgConfiguracoes.h"

#include <fmDlgConfiguracoes.h>
#include <fmDlgEnviarEmail.h>
#include <uPaginaEmail.h>

#include <CustomEdit.h>
#include <QdTelas.h>
#include <uAppCoreSistema.h>
#include <ztButton.h>
#include <ztCheckBox.h>

#include <QComboBox>

#include <optional>

namespace tst_uPaginaEmail_impl {

class PaginaEmail : public TBancoDlgConfiguracoes {
protected:
    ~PaginaEmail() override { ExibirEnvioEmail = &TfrmDlgEnviarEmail::Exibir; }
};

const char* const Sufixos[] = {"_geral", "_nfe", "_boleto"};

}  // namespace tst_uPaginaEmail_impl

using namespace tst_uPaginaEmail_impl;

TEST_F(PaginaEmail, EachGroupShowsAndStoresItsOwnAccount) {
    Ajustar(
        QStringLiteral("email_nfe = 'nfe@loja.com.br', smtpserverport_nfe = 465, tipocriptografia_nfe = 1, "
                       "requer_autenticacao_nfe = 'T', senhaemail_nfe = 'x1'"));
    auto form = Criar();
    const TPaginaEmail::TGrupo& nfe = form->tbsEmail->Grupos[1];
    EXPECT_EQ(nfe.edtContaEmail->Text(), QStringLiteral("nfe@loja.com.br"));
    EXPECT_EQ(nfe.edtPortaSMTP->AsInteger(), 465);
    EXPECT_EQ(nfe.cboTipoCriptografia->currentText(), QStringLiteral("SSL"));
    EXPECT_TRUE(nfe.chkRequerAutenticacao->Checked());
    EXPECT_EQ(form->tbsEmail->Grupos[0].edtContaEmail->Text(), QString());

    for (int conta = 0; conta < 3; ++conta) {
        const TPaginaEmail::TGrupo& g = form->tbsEmail->Grupos[conta];
        const QString n = QString::number(conta);
        g.edtNomeAmigavel->SetText(QStringLiteral("LOJA ") + n);
        g.edtServidorSMTP->SetText(QStringLiteral("smtp") + n + QStringLiteral(".exemplo.com.br"));
        g.edtPortaSMTP->SetAsInteger(580 + conta);
        g.edtContaEmail->SetText(QStringLiteral("conta") + n + QStringLiteral("@exemplo.com.br"));
        g.edtUsuarioEmail->SetText(QStringLiteral("usuario") + n);
        g.edtSenhaEmail->SetText(QStringLiteral("senha") + n);
        g.cboTipoCriptografia->setCurrentIndex(2 - conta);
        g.chkRequerAutenticacao->SetChecked(conta != 1);
    }
    Ok(*form);
    EXPECT_EQ(form->ModalResult(), mrOk);
    for (int conta = 0; conta < 3; ++conta) {
        SCOPED_TRACE(Sufixos[conta]);
        const QString s = QString::fromLatin1(Sufixos[conta]);
        const QString n = QString::number(conta);
        EXPECT_EQ(Coluna(QStringLiteral("nome_amigavel_email") + s), QStringLiteral("LOJA ") + n);
        EXPECT_EQ(Coluna(QStringLiteral("smtpserver") + s),
                  QStringLiteral("smtp") + n + QStringLiteral(".exemplo.com.br"));
        EXPECT_EQ(Coluna(QStringLiteral("smtpserverport") + s).toInt(), 580 + conta);
        EXPECT_EQ(Coluna(QStringLiteral("email") + s), QStringLiteral("conta") + n + QStringLiteral("@exemplo.com.br"));
        EXPECT_EQ(Coluna(QStringLiteral("usuarioemail") + s), QStringLiteral("usuario") + n);
        EXPECT_EQ(Coluna(QStringLiteral("senhaemail") + s), QStringLiteral("senha") + n);
        EXPECT_EQ(Coluna(QStringLiteral("tipocriptografia") + s).toInt(), 2 - conta);
        EXPECT_EQ(Coluna(QStringLiteral("requer_autenticacao") + s), conta != 1 ? "T" : "F");
    }
}

TEST_F(PaginaEmail, PasswordsAreMaskedAndTheFriendlyNameHoldsThirtyCharacters) {
    auto form = Criar();
    for (const TPaginaEmail::TGrupo& g : form->tbsEmail->Grupos) {
        EXPECT_EQ(g.edtSenhaEmail->echoMode(), QLineEdit::Password);
        EXPECT_EQ(g.edtNomeAmigavel->MaxLength(), 30);
    }
}

// The test send takes the group's values as typed, before any save.
TEST_F(PaginaEmail, TheTestSendUsesTheTypedValuesAndStoresNothing) {
    std::optional<TSMTPData> enviado;
    ExibirEnvioEmail = [&](const TSMTPData& Dados) { enviado = Dados; };
    const QStringList linha = DumpTabParam();
    struct {
        int Criptografia;
        bool TLS;
    } const casos[] = {{0, false}, {1, true}, {2, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Criptografia);
        auto form = Criar();
        const TPaginaEmail::TGrupo& g = form->tbsEmail->Grupos[2];
        g.edtNomeAmigavel->SetText(QStringLiteral("COBRANCA"));
        g.edtServidorSMTP->SetText(QStringLiteral("smtp.exemplo.com.br"));
        g.edtPortaSMTP->SetText(QStringLiteral("587"));
        g.edtContaEmail->SetText(QStringLiteral("boletos@exemplo.com.br"));
        g.edtUsuarioEmail->SetText(QStringLiteral("boletos"));
        g.edtSenhaEmail->SetText(QStringLiteral("s3gr3d0"));
        g.cboTipoCriptografia->setCurrentIndex(c.Criptografia);
        g.chkRequerAutenticacao->SetChecked(true);
        enviado.reset();
        g.btnTestarEnvioEmail->Click();
        ASSERT_TRUE(enviado.has_value());
        EXPECT_EQ(enviado->NomeRemetente, QStringLiteral("COBRANCA"));
        EXPECT_EQ(enviado->Host, QStringLiteral("smtp.exemplo.com.br"));
        EXPECT_EQ(enviado->Porta, 587);
        EXPECT_EQ(enviado->EmailRemetente, QStringLiteral("boletos@exemplo.com.br"));
        EXPECT_EQ(enviado->Usuario, QStringLiteral("boletos"));
        EXPECT_EQ(enviado->Senha, QStringLiteral("s3gr3d0"));
        EXPECT_EQ(enviado->UsarTLS, c.TLS);
        EXPECT_TRUE(enviado->RequerAutenticacao);
        EXPECT_EQ(enviado->Reservado, QString());
    }
    EXPECT_EQ(DumpTabParam(), linha);
}

TEST_F(PaginaEmail, TheTestButtonOpensTheSendDialog) {
    QdTeste::TModalRoteirizado modal;
    QString aberto;
    modal.Esperar([&](TForm& Form) {
        aberto = QString::fromLatin1(Form.metaObject()->className());
        return static_cast<int>(mrCancel);
    });
    auto form = Criar();
    form->tbsEmail->Grupos[0].btnTestarEnvioEmail->Click();
    EXPECT_EQ(aberto, QStringLiteral("TfrmDlgEnviarEmail"));
}
