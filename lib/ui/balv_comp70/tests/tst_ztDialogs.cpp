#include <ztDialogs.h>

#include <CustomEdit.h>
#include <Currency.h>
#include <Forms.h>
#include <MessageHook.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <StdCtrls.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <functional>

using QdTeste::TCaixa;
using QdTeste::TCaixasRoteirizadas;
using QdTeste::TModalRoteirizado;

namespace tst_ztDialogs_impl {

// Clicks the named button of a modal form and answers with what it set.
int Clicar(TForm& Form, const char* Botao) {
    auto* botao = Form.findChild<TButton*>(QString::fromLatin1(Botao));
    EXPECT_NE(botao, nullptr) << Botao;
    if (botao) botao->Click();
    return Form.ModalResult();
}

}  // namespace tst_ztDialogs_impl

using namespace tst_ztDialogs_impl;

TEST(ztDialogs, MessageBoxesShowTheirCaptionIconAndButtons) {
    struct {
        const char* Caso;
        std::function<void()> Mostrar;
        TCaixa Caixa;
    } const casos[] = {
        {"error", [] { MostrarErro(QStringLiteral("Falhou.")); },
         {QStringLiteral("Falhou."), QStringLiteral("Erro"), MB_OK | MB_ICONERROR}},
        {"warning", [] { MostrarAviso(QStringLiteral("Cuidado.")); },
         {QStringLiteral("Cuidado."), QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING}},
        {"information", [] { MostrarInformacao(QStringLiteral("Pronto.")); },
         {QStringLiteral("Pronto."), QStringLiteral("Informação"), MB_OK | MB_ICONINFORMATION}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TCaixasRoteirizadas caixas;
        c.Mostrar();
        EXPECT_EQ(caixas.Caixas(), QList<TCaixa>{c.Caixa});
    }
}

TEST(ztDialogs, ConfirmarAsksYesOrNoAndIsTrueOnlyForYes) {
    struct {
        int Resposta;
        bool Esperado;
    } const casos[] = {{IDYES, true}, {IDNO, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Resposta);
        TCaixasRoteirizadas caixas;
        caixas.Responder(c.Resposta);
        EXPECT_EQ(Confirmar(QStringLiteral("Excluir o registro?"), QStringLiteral("Exclusão")), c.Esperado);
        EXPECT_EQ(caixas.Ultima(),
                  (TCaixa{QStringLiteral("Excluir o registro?"), QStringLiteral("Exclusão"), MB_YESNO | MB_ICONQUESTION}));
    }
}

TEST(PedirInteiro, OkStoresTheTypedIntegerAndCancelKeepsTheValue) {
    struct {
        const char* Botao;
        bool Resultado;
        int Valor;
    } const casos[] = {{"btnOk", true, 42}, {"btnCancel", false, 7}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Botao);
        TModalRoteirizado modal;
        QString mostrado;
        modal.Esperar([&](TForm& Form) {
            EXPECT_EQ(Form.Caption(), QStringLiteral("Quantidade"));
            EXPECT_EQ(Form.findChild<TButton*>(QStringLiteral("btnCancel"))->Caption(), QStringLiteral("Cancelar"));
            auto* edit = Form.findChild<TztEdit*>(QStringLiteral("edtValor"));
            mostrado = edit->Text();
            edit->SetText(QStringLiteral("42"));
            return Clicar(Form, c.Botao);
        });
        int valor = 7;
        EXPECT_EQ(PedirInteiro(QStringLiteral("Quantidade"), QStringLiteral("Volumes:"), valor), c.Resultado);
        EXPECT_EQ(valor, c.Valor);
        EXPECT_EQ(mostrado, QStringLiteral("7"));
    }
}

TEST(PedirValor, ShowsTheValueWithoutTrailingZerosAndReadsTheTypedDecimal) {
    TModalRoteirizado modal;
    QString mostrado;
    modal.Esperar([&](TForm& Form) {
        auto* edit = Form.findChild<TztEdit*>(QStringLiteral("edtValor"));
        mostrado = edit->Text();
        edit->SetText(QStringLiteral("7,25"));
        return Clicar(Form, "btnOk");
    });
    double valor = 3.5;
    EXPECT_TRUE(PedirValor(QStringLiteral("Desconto"), QStringLiteral("Percentual:"), valor, 2));
    EXPECT_EQ(mostrado, QStringLiteral("3,5"));
    EXPECT_DOUBLE_EQ(valor, 7.25);
}

TEST(PedirValor, AnAmountIsReadAsTheDecimalTyped) {
    // Beyond 2^53 units a double no longer holds every centavo.
    struct {
        const char* Botao;
        bool Resultado;
        qint64 Unidades;
    } const casos[] = {{"btnOk", true, 98765432109876500}, {"btnCancel", false, 125000}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Botao);
        TModalRoteirizado modal;
        QString mostrado;
        modal.Esperar([&](TForm& Form) {
            auto* edit = Form.findChild<TztEdit*>(QStringLiteral("edtValor"));
            mostrado = edit->Text();
            edit->SetText(QStringLiteral("9876543210987,65"));
            return Clicar(Form, c.Botao);
        });
        Currency valor = Currency::FromUnits(125000);
        EXPECT_EQ(PedirValor(QStringLiteral("Agregado"), QStringLiteral("Valor (R$):"), valor, 2), c.Resultado);
        EXPECT_EQ(mostrado, QStringLiteral("12,5"));
        EXPECT_EQ(valor.Units(), c.Unidades);
    }
}

TEST(PedirValor, FormGrowsByTheLabelSoTheButtonsKeepTheirPlace) {
    TModalRoteirizado modal;
    modal.Esperar([](TForm& Form) {
        auto* rotulo = Form.findChild<QLabel*>(QStringLiteral("lblRotulo"));
        auto* edit = Form.findChild<TztEdit*>(QStringLiteral("edtValor"));
        auto* ok = Form.findChild<TButton*>(QStringLiteral("btnOk"));
        const int largura = rotulo->width();
        EXPECT_EQ(edit->x(), 8 + largura + 8);
        EXPECT_EQ(ok->x(), 108 + largura);
        EXPECT_EQ(Form.width(), 189 + largura);
        EXPECT_TRUE(ok->Default());
        return int(mrCancel);
    });
    double valor = 0;
    EXPECT_FALSE(PedirValor(QStringLiteral("Desconto"), QStringLiteral("Um rótulo bem comprido:"), valor, 2));
}

class TztPasswordDialogTest : public ::testing::Test {
protected:
    TztPasswordDialog Dialogo;
    TModalRoteirizado Modal;
    QStringList Validacoes;  // "user|password" of each OnValidate call
    void Validar(const QString& SenhaCerta) {
        Dialogo.OnValidate = [this, SenhaCerta](QObject* Sender, const QString& Nome, const QString& Senha,
                                                bool& isValid, QString&) {
            EXPECT_EQ(Sender, &Dialogo);
            EXPECT_FALSE(isValid);
            Validacoes << Nome + u'|' + Senha;
            isValid = Senha == SenhaCerta;
        };
    }
    static void Digitar(TForm& Form, const QString& Senha) {
        Form.findChild<QLineEdit*>(QStringLiteral("edtSenha"))->setText(Senha);
    }
};

TEST_F(TztPasswordDialogTest, RejectedPasswordKeepsTheFormOpenUntilOnValidateAccepts) {
    Dialogo.SetUsuarios({QStringLiteral("ANA"), QStringLiteral("BRUNO")});
    Validar(QStringLiteral("certa"));
    Modal.Esperar([](TForm& Form) {
        EXPECT_EQ(Form.Caption(), QStringLiteral("Solicitação de Senha"));
        auto* lista = Form.findChild<QComboBox*>(QStringLiteral("cboUsuarios"));
        EXPECT_EQ(lista->currentText(), QStringLiteral("ANA"));
        lista->setCurrentIndex(1);
        Digitar(Form, QStringLiteral("errada"));
        EXPECT_EQ(Clicar(Form, "btnOk"), mrNone);
        Digitar(Form, QStringLiteral("certa"));
        return Clicar(Form, "btnOk");
    });
    QString nome;
    EXPECT_TRUE(Dialogo.Executar(nome));
    EXPECT_EQ(nome, QStringLiteral("BRUNO"));
    EXPECT_EQ(Validacoes, (QStringList{QStringLiteral("BRUNO|errada"), QStringLiteral("BRUNO|certa")}));
}

TEST_F(TztPasswordDialogTest, CancelGivesFalseAndStillTheChosenName) {
    Dialogo.SetUsuarios({QStringLiteral("ANA")});
    Validar(QStringLiteral("certa"));
    Modal.Esperar([](TForm& Form) { return Clicar(Form, "btnCancela"); });
    QString nome;
    EXPECT_FALSE(Dialogo.Executar(nome));
    EXPECT_EQ(nome, QStringLiteral("ANA"));
    EXPECT_TRUE(Validacoes.isEmpty());
}

TEST_F(TztPasswordDialogTest, WithoutHandlerOkDoesNothing) {
    Dialogo.SetUsuarios({QStringLiteral("ANA")});
    Modal.Esperar([](TForm& Form) {
        EXPECT_EQ(Clicar(Form, "btnOk"), mrNone);
        return int(mrCancel);
    });
    QString nome;
    EXPECT_FALSE(Dialogo.Executar(nome));
}

TEST_F(TztPasswordDialogTest, EmptyUserListStillReachesTheHandler) {
    Validar(QStringLiteral("certa"));
    Modal.Esperar([](TForm& Form) {
        EXPECT_EQ(Form.findChild<QComboBox*>(QStringLiteral("cboUsuarios"))->count(), 0);
        Digitar(Form, QStringLiteral("certa"));
        return Clicar(Form, "btnOk");
    });
    QString nome = QStringLiteral("antes");
    EXPECT_TRUE(Dialogo.Executar(nome));
    EXPECT_EQ(nome, QString());
    EXPECT_EQ(Validacoes, QStringList{QStringLiteral("|certa")});
}

TEST(TztAboutDialog, TakesTheExecutablesVersionAtCreation) {
    TztAboutDialog sobre;
    ASSERT_NE(TApplication::Instancia(), nullptr);
    ASSERT_FALSE(TApplication::Instancia()->Version().isEmpty());
    EXPECT_EQ(sobre.Version(), TApplication::Instancia()->Version());
}
