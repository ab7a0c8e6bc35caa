#include "../../qd_telas_base/tests/BancoTelas.h"
#include "AcoesUsuario.h"

#include <QdTelas.h>
#include <fmWizardNotificacoes.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <functional>

namespace tst_fmWizardNotificacoes_impl {

class TfrmWizardNotificacoesTest : public TBancoTelas {
protected:
    TfrmWizardNotificacoesTest() {
        NovoUsuario(1, QStringLiteral("ANA"));
        Logar(1);
        Form = TForm::Create<TfrmWizardNotificacoes>();
        Form->Show();
    }
    ~TfrmWizardNotificacoesTest() override { delete Form; }

    void Avancar() { Form->findChild<TztButton*>(QStringLiteral("btnAvancar"))->Click(); }
    void Voltar() { Form->findChild<TztButton*>(QStringLiteral("btnVoltar"))->Click(); }
    void Dias(std::initializer_list<int> Marcados) {
        for (int i = 0; i < 7; ++i) Form->ckbDiasSemana->item(i)->setCheckState(Qt::Unchecked);
        for (int i : Marcados) Form->ckbDiasSemana->item(i)->setCheckState(Qt::Checked);
    }
    void Escolher(const QString& Codigo) {
        ASSERT_TRUE(Form->cdsNotificacoes.Locate(QStringLiteral("Codigo"), Codigo));
    }
    QString Valor(const QString& Texto, const char* Chave) {
        TConfiguration c;
        c.SetParams(Texto);
        return c.GetString(QString::fromLatin1(Chave));
    }
    QStringList Codigos() {
        QStringList r;
        for (Form->cdsNotificacoes.First(); !Form->cdsNotificacoes.Eof(); Form->cdsNotificacoes.Next())
            r << Form->cdsNotificacoes.FieldByName(QStringLiteral("Codigo")).AsString();
        return r;
    }

    QPointer<TfrmWizardNotificacoes> Form;
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_fmWizardNotificacoes_impl

using namespace tst_fmWizardNotificacoes_impl;

TEST_F(TfrmWizardNotificacoesTest, TheScheduleAndSummaryFollowTheChosenTrigger) {
    struct {
        const char* Nome;
        int Disparador;
        QDateTime Inicio;
        int Frequencia;
        std::initializer_list<int> Dias;
        bool Sistema, Email;
        const char* Plano;
        const char* Resumo;
        const char* Acao;
    } const casos[] = {
        {"weekly",
         1,
         QDateTime(QDate(2026, 5, 4), QTime(8, 30, 0)),
         1,
         {0, 2, 4},
         true,
         false,
         "0 30 8 * * 1,3,5 *",
         "Notificar semanalmente às 08:30:00, dias(Seg,Qua,Sex), repetir semanalmente",
         "Notificação no sistema."},
        {"daily",
         0,
         QDateTime(QDate(2026, 5, 4), QTime(7, 5, 9)),
         2,
         {},
         true,
         true,
         "9 5 7 */2 * * *",
         "Notificar diariamente às 07:05:09, repetir a cada 2 dia(s)",
         "Notificação no sistema e por e-mail."},
        {"once",
         2,
         QDateTime(QDate(2026, 12, 31), QTime(23, 59, 1)),
         1,
         {},
         false,
         true,
         "1 59 23 31 12 * 2026",
         "Notificar apenas uma vez às 23:59:01",
         "Notificação por e-mail."},
        {"logon",
         3,
         QDateTime(QDate(2026, 5, 4), QTime(8, 0)),
         1,
         {},
         true,
         false,
         "? ? ? ? * * ?",
         "Notificar ao entrar no sistema.",
         "Notificação no sistema."},
    };
    Escolher(QStringLiteral("NTF_FIN_001"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Form->SetTipoDisparador(c.Disparador);
        for (QDateTimeEdit* e : {Form->edtDataHoraDiariamente, Form->edtDataHoraSemanalmente, Form->edtDataHoraUmaVez})
            e->setDateTime(c.Inicio);
        Form->edtFrequenciaDiariamente->setValue(c.Frequencia);
        Dias(c.Dias);
        Form->chkNotificarNoSistema->setChecked(c.Sistema);
        Form->chkNotificarPorEmail->setChecked(c.Email);
        QString texto;
        Form->MontarConfiguracao(texto);
        EXPECT_EQ(Valor(texto, "Plano"), c.Plano);
        EXPECT_EQ(Valor(texto, "NomeNotificacao"), "NTF_FIN_001");
        EXPECT_EQ(Valor(texto, "Assunto"), "Títulos a pagar com vencimento para hoje");
        Form->MontarResumo();
        EXPECT_EQ(Form->edtDisparador->text(), c.Resumo);
        EXPECT_EQ(Form->edtAcao->text(), c.Acao);
        EXPECT_EQ(Form->edtNotificacao->text(), "Notificação: NTF_FIN_001 - Títulos a pagar com vencimento para hoje");
    }
}

TEST_F(TfrmWizardNotificacoesTest, LogonTriggerSkipsTheIntervalPageBothWaysAndMovesTheStepsUp) {
    const int acaoComPasso = Form->lblPasso4Acao->y();
    Avancar();
    ASSERT_EQ(Form->PaginaAtual(), 1);
    Form->SetTipoDisparador(3);
    EXPECT_TRUE(Form->lblPasso3TipoDisparador->isHidden());
    EXPECT_LT(Form->lblPasso4Acao->y(), acaoComPasso);
    EXPECT_EQ(Form->lblPasso5Concluir->y(), Form->lblPasso4Acao->y() + Form->lblPasso4Acao->height() + 2);
    Avancar();
    EXPECT_EQ(Form->PaginaAtual(), 3);
    Voltar();
    EXPECT_EQ(Form->PaginaAtual(), 1);

    Form->SetTipoDisparador(0);
    EXPECT_FALSE(Form->lblPasso3TipoDisparador->isHidden());
    EXPECT_EQ(Form->lblPasso4Acao->y(), acaoComPasso);
    EXPECT_EQ(Form->lblPasso3TipoDisparador->text(), "        Diariamente");
    Avancar();
    EXPECT_EQ(Form->PaginaAtual(), 2);
    EXPECT_EQ(Form->pgcDisparador->currentIndex(), 0);
}

TEST_F(TfrmWizardNotificacoesTest, WarningsKeepTheUserOnThePage) {
    Avancar();
    Form->SetTipoDisparador(1);
    Avancar();
    ASSERT_EQ(Form->PaginaAtual(), 2);
    Dias({});
    Avancar();
    EXPECT_EQ(Form->PaginaAtual(), 2);
    EXPECT_EQ(Caixas.Ultima().Texto, "Marque pelo um dia da semana e tente novamente");
    EXPECT_EQ(Caixas.Ultima().Titulo, "Aviso");
    Form->mnuSelecionarSegSexClick();
    Avancar();
    ASSERT_EQ(Form->PaginaAtual(), 3);
    Avancar();
    EXPECT_EQ(Form->PaginaAtual(), 3);
    EXPECT_EQ(Caixas.Ultima().Texto, "Marque pelo menos uma das opções e tente novamente");
}

TEST_F(TfrmWizardNotificacoesTest, WeekdayMenuAndFilterAct) {
    Form->mnuSelecionarSegSexClick();
    Form->Inverter1Click();
    QList<bool> marcados;
    for (int i = 0; i < 7; ++i) marcados << (Form->ckbDiasSemana->item(i)->checkState() == Qt::Checked);
    EXPECT_EQ(marcados, (QList<bool>{false, false, false, false, false, true, true}));

    struct {
        const char* Item;
        QStringList Codigos;
    } const casos[] = {
        {"Produtos", {"NTF_PRD_001", "NTF_PRD_002", "NTF_PRD_003"}},
        {"Pedidos", {}},
        {"Financeiro", {"NTF_FIN_001"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Item);
        AcoesUsuario::Escolher(Form->cboFiltroTipoNotif, QString::fromUtf8(c.Item));
        EXPECT_EQ(Codigos(), c.Codigos);
    }
    AcoesUsuario::Escolher(Form->cboFiltroTipoNotif, 0);
    EXPECT_EQ(Codigos().size(), 15);
}

TEST_F(TfrmWizardNotificacoesTest, FinishingStoresOneConfigurationPerCodeAndStartsOver) {
    const auto configurar = [&](int Disparador) {
        Escolher(QStringLiteral("NTF_PRD_002"));
        Avancar();
        Form->SetTipoDisparador(Disparador);
        Avancar();
        if (Form->PaginaAtual() == 2) Avancar();
        Form->chkNotificarNoSistema->setChecked(true);
        Avancar();
        ASSERT_EQ(Form->PaginaAtual(), 4);
        AcoesUsuario::Foto(Form, QStringLiteral("fmWizardNotificacoes"));
        Avancar();  // "Concluir"
    };
    configurar(0);
    EXPECT_EQ(Caixas.Ultima().Texto, "Notificação configurada com sucesso.");
    EXPECT_EQ(Caixas.Ultima().Titulo, "Notificações");
    EXPECT_TRUE(Form->isVisible()) << "stays open for the next notification";
    EXPECT_EQ(Form->PaginaAtual(), 0);
    configurar(3);
    const auto linhas =
        Consultar(QStringLiteral("select usuario_id, nome_notif, configuracoes from usuarios_cfg_notif"));
    ASSERT_EQ(linhas.size(), 1) << "configuring it again replaces it";
    EXPECT_EQ(linhas[0][0].toInt(), 1);
    EXPECT_EQ(linhas[0][1].toString(), "NTF_PRD_002");
    EXPECT_EQ(Valor(linhas[0][2].toString(), "NomeDisparador"), "AoEntrarNoSistema");
    EXPECT_EQ(Valor(linhas[0][2].toString(), "NotificarNoSistema").toLower(), "true");
}
