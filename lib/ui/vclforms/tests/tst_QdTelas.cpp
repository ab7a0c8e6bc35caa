// The screen-test doubles themselves: a script that lets a wrong box or an
// unexpected dialog pass would hide faults in every screen test.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QdTelas.h>
#include <QdTesting.h>

#include "Forms.h"

namespace tst_QdTelas_impl {

void PerguntaSemResposta() {
    QdTeste::TCaixasRoteirizadas caixas;
    MessageBox(QStringLiteral("Excluir o registro?"), QStringLiteral("Confirmação"), MB_YESNO | MB_ICONQUESTION);
}

void RespostaQueNaoEBotao() {
    QdTeste::TCaixasRoteirizadas caixas;
    caixas.Responder(IDOK);
    MessageBox(QStringLiteral("Excluir o registro?"), QStringLiteral("Confirmação"), MB_YESNO | MB_ICONQUESTION);
}

void RespostaNaoUsada() {
    QdTeste::TCaixasRoteirizadas caixas;
    caixas.Responder(IDYES);
}

void ModalInesperado() {
    QdTeste::TModalRoteirizado modal;
    TFormPtr<TForm> f(TForm::Create<TForm>());
    f->ShowModal();
}

TEST(TCaixasRoteirizadas, AnswersQuestionsInOrderAndRecordsEveryBox) {
    const TMessageBoxHook antes = SetMessageBoxHook(nullptr);
    {
        QdTeste::TCaixasRoteirizadas caixas;
        caixas.Responder(IDNO).Responder(IDCANCEL);
        EXPECT_EQ(MessageBox(QStringLiteral("Gravado."), QStringLiteral("Aviso"), MB_OK), IDOK);
        EXPECT_EQ(MessageBox(QStringLiteral("Excluir?"), QStringLiteral("Confirmação"), MB_YESNO), IDNO);
        EXPECT_EQ(MessageBox(QStringLiteral("Salvar?"), QStringLiteral("Confirmação"), MB_YESNOCANCEL), IDCANCEL);
        EXPECT_EQ(caixas.Caixas().size(), 3);
        EXPECT_EQ(caixas.Ultima(),
                  (QdTeste::TCaixa{QStringLiteral("Salvar?"), QStringLiteral("Confirmação"), MB_YESNOCANCEL}));
    }
    EXPECT_FALSE(SetMessageBoxHook(antes)) << "the previous hook comes back";
}

TEST(TCaixasRoteirizadas, FailsTheTestOnAnUnscriptedOrWrongAnswer) {
    EXPECT_NONFATAL_FAILURE(PerguntaSemResposta(), "unexpected question");
    EXPECT_NONFATAL_FAILURE(RespostaQueNaoEBotao(), "is not a button of");
    EXPECT_NONFATAL_FAILURE(RespostaNaoUsada(), "never used");
}

TEST(TModalRoteirizado, FailsTheTestOnAnUnexpectedModalForm) {
    EXPECT_NONFATAL_FAILURE(ModalInesperado(), "unexpected modal form");
}

}  // namespace tst_QdTelas_impl
