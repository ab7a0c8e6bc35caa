#include "AcoesUsuario.h"

#include <CustomEdit.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <StdCtrls.h>
#include <dmImageLists.h>
#include <fmDlgEnviarEmail.h>
#include <fmDlgStatus.h>
#include <ztButton.h>

#include <QApplication>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <optional>

namespace tst_fmDlgEnviarEmail_impl {

using namespace AcoesUsuario;

// One sending as the dialog asked for it.
struct TEnvio {
    QString Senha;
    QString Destinatario;
    QString Assunto;
    QStringList Anexos;
    QString Corpo;
    bool StatusAberto = false;
    TCursor Cursor = crDefault;
};

// The dialog with the sender replaced: it records each sending and raises
// Erro when one is set.
class TfrmDlgEnviarEmailTeste : public TfrmDlgEnviarEmail {
public:
    using TfrmDlgEnviarEmail::TfrmDlgEnviarEmail;
    QList<TEnvio> Envios;
    std::optional<ESMTPError> Erro;

protected:
    void Enviar(const TSMTPData& Smtp, const QString& Destinatario, const QString& Assunto, const QStringList& Anexos,
                const QString& CorpoHtml) override {
        bool status = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TfrmDlgStatus*>(w) && w->isVisible()) status = true;
        Envios << TEnvio{Smtp.Senha, Destinatario, Assunto, Anexos, CorpoHtml, status, Screen->Cursor()};
        if (Erro) throw *Erro;
    }
};

TSMTPData Conta() {
    TSMTPData d;
    d.Host = QStringLiteral("smtp.loja.com.br");
    d.Porta = 587;
    d.EmailRemetente = QStringLiteral("vendas@loja.com.br");
    d.Usuario = QStringLiteral("vendas@loja.com.br");
    d.Senha = QStringLiteral("Segr3do!");
    d.UsarTLS = true;
    d.RequerAutenticacao = true;
    return d;
}

class TfrmDlgEnviarEmailTest : public testing::Test {
protected:
    TfrmDlgEnviarEmailTest() {
        ImageLists = &Imagens;
        Anexo = Pasta.Arquivo(QStringLiteral("pedido 15.pdf"));
        QdTeste::GravarArquivo(Anexo, "%PDF-1.4");
        Dialogo.reset(TForm::Create<TfrmDlgEnviarEmailTeste>(nullptr, Conta(), QStringLiteral("cliente@exemplo.com.br"),
                                                             QStringLiteral("Pedido 15"),
                                                             QStringLiteral("<p>Segue o pedido.</p>")));
    }
    template <class T = TztEdit>
    T* Controle(const char* Nome) {
        return Dialogo->findChild<T*>(QLatin1String(Nome));
    }
    void Ok() { Controle<TztButton>("btnOk")->Click(); }

    ~TfrmDlgEnviarEmailTest() override { ImageLists = nullptr; }

    TImageLists Imagens;  // the view button's glyph
    QdTeste::TPastaTemporaria Pasta;
    QString Anexo;
    QdTeste::TCaixasRoteirizadas Caixas;
    TFormPtr<TfrmDlgEnviarEmailTeste> Dialogo;
};

}  // namespace tst_fmDlgEnviarEmail_impl

using namespace tst_fmDlgEnviarEmail_impl;

TEST_F(TfrmDlgEnviarEmailTest, SendsTheTextsAndTheAttachmentUnderTheStatusDialogAndClosesWithOk) {
    EXPECT_EQ(Controle("edtDestinatario")->text(), QStringLiteral("cliente@exemplo.com.br"));
    EXPECT_EQ(Controle("edtAnexo")->text(), QString());
    EXPECT_TRUE(Controle("edtAnexo")->isReadOnly());
    EXPECT_FALSE(Controle("edtAnexo")->focusPolicy() & Qt::TabFocus);
    struct {
        QString Anexo;
        QStringList Anexos;
    } const casos[] = {
        {QString(), {}},  // no attachment: the message goes alone
        {Anexo, {Anexo}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Anexo.toStdString());
        Dialogo->Envios.clear();
        Dialogo->SetModalResult(mrNone);
        Controle("edtAnexo")->setText(c.Anexo);

        Ok();

        ASSERT_EQ(Dialogo->Envios.size(), 1);
        const TEnvio& e = Dialogo->Envios[0];
        EXPECT_EQ(e.Senha, Conta().Senha);
        EXPECT_EQ(e.Destinatario, QStringLiteral("cliente@exemplo.com.br"));
        EXPECT_EQ(e.Assunto, QStringLiteral("Pedido 15"));
        EXPECT_EQ(e.Anexos, c.Anexos);
        EXPECT_EQ(e.Corpo, QStringLiteral("<p>Segue o pedido.</p>"));
        EXPECT_TRUE(e.StatusAberto);
        EXPECT_EQ(e.Cursor, crHourGlass);
        EXPECT_EQ(Screen->Cursor(), crDefault);
        EXPECT_EQ(Dialogo->ModalResult(), mrOk);
    }
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
}

TEST_F(TfrmDlgEnviarEmailTest, InvalidRecipientOrMissingAttachmentIsRefusedBeforeSending) {
    const QString invalido = QStringLiteral("Informe um email válido e tente novamente");
    struct {
        const char* Destinatario;
        QString Anexo;
        QString Mensagem;
    } const casos[] = {
        {"", {}, invalido},
        {"cliente@", {}, invalido},
        // The whole text is one address: a list is refused.
        {"a@exemplo.com.br;b@exemplo.com.br", {}, invalido},
        {"cliente@exemplo.com.br", QStringLiteral("/nao/existe/pedido.pdf"),
         QStringLiteral("O arquivo de anexo não existe ou é inválido. Verifique e tente novamente")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Destinatario);
        Caixas.Limpar();
        Controle("edtDestinatario")->setText(QString::fromLatin1(c.Destinatario));
        Controle("edtAnexo")->setText(c.Anexo);

        Ok();

        EXPECT_EQ(Caixas.Ultima().Texto, c.Mensagem);
        EXPECT_TRUE(Dialogo->Envios.isEmpty());
        EXPECT_EQ(Dialogo->ModalResult(), mrNone);
    }
}

TEST_F(TfrmDlgEnviarEmailTest, AFailedSendingShowsTheErrorWithoutThePasswordAndKeepsTheDialogOpen) {
    Dialogo->Erro = ESMTPError(QStringLiteral("Login denied for vendas@loja.com.br with password Segr3do!"), 67);

    Ok();

    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Login denied for vendas@loja.com.br with password ******"));
    EXPECT_EQ(Dialogo->ModalResult(), mrNone);
    EXPECT_EQ(Screen->Cursor(), crDefault);
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(qobject_cast<TfrmDlgStatus*>(w) && w->isVisible());

    Controle<TztButton>("btnCancela")->Click();
    EXPECT_EQ(Dialogo->ModalResult(), mrCancel);
    EXPECT_EQ(Dialogo->Envios.size(), 1);
}

TEST_F(TfrmDlgEnviarEmailTest, TheChosenFileBecomesTheAttachmentAndOpensWithItsProgram) {
    TArquivosRoteirizados arquivos;
    TShellRegistrado shell;
    auto* selecionar = Controle<TSpeedButton>("spdSelecionarArquivo");
    auto* visualizar = Controle<TSpeedButton>("spdVisualizarArquivo");

    visualizar->Click();
    EXPECT_EQ(Caixas.Ultima().Texto,
              QStringLiteral("Impossível realizar operação. Informe um arquivo válido e tente novamente"));
    EXPECT_TRUE(shell.Abertos.isEmpty());

    arquivos.Escolhido = Anexo;
    selecionar->Click();
    arquivos.Escolhido.clear();  // the user gives up the next time
    selecionar->Click();
    EXPECT_EQ(Controle("edtAnexo")->text(), Anexo);
    EXPECT_EQ(arquivos.Filtros, QStringList({QString(), QString()}));

    Caixas.Limpar();
    visualizar->Click();
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
    EXPECT_EQ(shell.Abertos, QStringList{Anexo});
    Foto(Dialogo.get(), QStringLiteral("fmDlgEnviarEmail"));
}

TEST(TfrmDlgEnviarEmail, ExibirOpensAnEmptyDialogForTheAccount) {
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& F) {
        EXPECT_EQ(F.Caption(), QStringLiteral("Enviar Email"));
        for (const char* nome : {"edtDestinatario", "edtAssunto", "edtAnexo"})
            EXPECT_EQ(F.findChild<TztEdit*>(QLatin1String(nome))->text(), QString()) << nome;
        EXPECT_EQ(F.findChild<QPlainTextEdit*>(QStringLiteral("memMensagem"))->toPlainText(), QString());
        EXPECT_EQ(F.findChild<TztButton*>(QStringLiteral("btnOk"))->Caption(), QStringLiteral("OK"));
        return int(mrCancel);
    });
    TfrmDlgEnviarEmail::Exibir(Conta());
    EXPECT_EQ(modal.Executados(), 1);
}
