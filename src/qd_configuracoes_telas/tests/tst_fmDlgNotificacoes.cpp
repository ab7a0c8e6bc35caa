#include "../../qd_telas_base/tests/BancoTelas.h"
#include "AcoesUsuario.h"

#include <DBGrids.h>
#include <QdTelas.h>
#include <fmDlgNotificacoes.h>
#include <uTypes.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace tst_fmDlgNotificacoes_impl {

class TfrmDlgNotificacoesTest : public TBancoTelas {
protected:
    TfrmDlgNotificacoesTest() {
        NovoUsuario(1, QStringLiteral("ANA"));
        NovoUsuario(2, QStringLiteral("BETO"));
        Logar(1);
        // Ids fixed so the date order is known: the trigger stamps the time.
        Notificar(1, 1, "NTF_PRD_001", "Produtos com preço desatualizado", "Há 3 produtos sem reajuste", "F");
        Notificar(2, 1, "NTF_FIN_001", "Títulos a pagar hoje", "Conta de luz vence hoje", "T");
        Notificar(3, 1, "NTF_PRD_002", "Produtos parados no estoque", "Item parado: PARAFUSO sextavado", "F");
        Notificar(4, 2, "NTF_PRD_001", "De outro usuário", "não aparece", "F");
        Executar(
            QStringLiteral("insert into usuarios_cfg_notif (usuario_id, nome_notif, configuracoes) "
                           "values (1, 'NTF_PRD_001', 'Plano=1 2 3 * * * *')"));
    }
    ~TfrmDlgNotificacoesTest() override { delete Form; }

    void Notificar(int Id, int Usuario, const char* Nome, const char* Assunto, const char* Conteudo, const char* Lido) {
        Executar(QStringLiteral("insert into usuarios_notificacoes (id, usuario_id, nome_notif, assunto, conteudo, "
                                "lido) values (:i, :u, :n, :a, :c, :l)"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("u"), Usuario},
                  {QStringLiteral("n"), QString::fromUtf8(Nome)},
                  {QStringLiteral("a"), QString::fromUtf8(Assunto)},
                  {QStringLiteral("c"), QString::fromUtf8(Conteudo)},
                  {QStringLiteral("l"), QString::fromLatin1(Lido)}});
        Executar(QStringLiteral("update usuarios_notificacoes set dh_evento = :d where id = :i"),
                 {{QStringLiteral("d"), QDateTime(QDate(2026, 3, Id), QTime(9, 0))}, {QStringLiteral("i"), Id}});
    }
    TfrmDlgNotificacoes& Abrir() {
        Form = TForm::Create<TfrmDlgNotificacoes>();
        Form->Show();
        return *Form;
    }
    // The subjects the grid shows, in its order.
    QStringList Assuntos() {
        QStringList r;
        TClientDataSet& d = Form->cdsNotificacoes;
        const TBookmark atual = d.GetBookmark();
        for (d.First(); !d.Eof(); d.Next()) r << d.FieldByName(QStringLiteral("ASSUNTO")).AsString();
        if (d.BookmarkValid(atual)) d.GotoBookmark(atual);
        return r;
    }
    QString Lido(int Id) {
        return Consultar(QStringLiteral("select lido from usuarios_notificacoes where id = :i"),
                         {{QStringLiteral("i"), Id}})[0][0]
            .toString();
    }
    TColumn& ColunaAssunto() {
        TColumns& c = Form->dbgNotificacoes->Columns();
        return c[c.IndexOf(QStringLiteral("ASSUNTO"))];
    }
    void IrPara(int Id) { ASSERT_TRUE(Form->cdsNotificacoes.Locate(QStringLiteral("ID"), Id)); }

    QPointer<TfrmDlgNotificacoes> Form;
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_fmDlgNotificacoes_impl

using namespace tst_fmDlgNotificacoes_impl;

TEST_F(TfrmDlgNotificacoesTest, FilterOrderAndSearchShowOnlyTheUsersMatchingNotifications) {
    struct {
        int Exibicao;
        int Ordem;
        const char* Pesquisa;
        QStringList Esperado;
    } const casos[] = {
        {0, 2, "", {"Produtos parados no estoque", "Títulos a pagar hoje", "Produtos com preço desatualizado"}},
        {0, 0, "", {"Produtos com preço desatualizado", "Títulos a pagar hoje", "Produtos parados no estoque"}},
        {0, 1, "", {"Produtos com preço desatualizado", "Produtos parados no estoque", "Títulos a pagar hoje"}},
        {0, 3, "", {"Títulos a pagar hoje", "Produtos parados no estoque", "Produtos com preço desatualizado"}},
        {1, 2, "", {"Títulos a pagar hoje"}},
        {2, 0, "", {"Produtos com preço desatualizado", "Produtos parados no estoque"}},
        // Subject or content, in any letter case.
        {0, 0, "pArAfUsO", {"Produtos parados no estoque"}},
        {0, 0, "títulos", {"Títulos a pagar hoje"}},
        {0, 0, "produtos", {"Produtos com preço desatualizado", "Produtos parados no estoque"}},
        {0, 0, "   ", {"Produtos com preço desatualizado", "Títulos a pagar hoje", "Produtos parados no estoque"}},
        {2, 0, "luz", {}},
    };
    Abrir();
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2/%3").arg(c.Exibicao).arg(c.Ordem).arg(c.Pesquisa).toStdString());
        AcoesUsuario::Escolher(Form->cboExibicao, c.Exibicao);
        AcoesUsuario::Escolher(Form->cboOrdem, c.Ordem);
        AcoesUsuario::Digitar(Form->edtPesquisar, QString::fromUtf8(c.Pesquisa));
        EXPECT_EQ(Assuntos(), c.Esperado);
        // The footer under "Assunto" counts the rows the filter and the search let through.
        const QString pesquisa = QString::fromUtf8(c.Pesquisa);
        QString sql = QStringLiteral("select count(*) from usuarios_notificacoes where usuario_id = 1");
        if (c.Exibicao > 0) sql += c.Exibicao == 1 ? QStringLiteral(" and lido = 'T'") : QStringLiteral(" and lido = 'F'");
        if (!pesquisa.trimmed().isEmpty()) sql += QStringLiteral(" and (upper(assunto) like :p or upper(conteudo) like :p)");
        const int esperados =
            Consultar(sql, {{QStringLiteral("p"), u'%' + pesquisa.toUpper() + u'%'}})[0][0].toInt();
        EXPECT_EQ(Form->dbgNotificacoes->TextoRodape(ColunaAssunto()), QStringLiteral("Qtde: %1").arg(esperados));
        AcoesUsuario::Digitar(Form->edtPesquisar, QString());
    }
    AcoesUsuario::Escolher(Form->cboExibicao, 0);
    EXPECT_EQ(Form->lblQtdeNotificacoes->text(), "3");
}

TEST_F(TfrmDlgNotificacoesTest, ANotificationInsertedByAnotherAttachmentReloadsTheInbox) {
    Abrir();
    ASSERT_EQ(Assuntos().size(), 3);
    Notificar(5, 1, "NTF_FIN_001", "Novo título vencendo", "Boleto 123", "F");
    ASSERT_TRUE(QdTeste::EsperarAte([&] { return Assuntos().size() == 4; }));
    EXPECT_EQ(Assuntos().first(), "Novo título vencendo");
    EXPECT_EQ(Form->lblQtdeNotificacoes->text(), "4");
    AcoesUsuario::Foto(Form, QStringLiteral("fmDlgNotificacoes"));
}

TEST_F(TfrmDlgNotificacoesTest, MarkingAsReadWritesOnlyUnreadRowsAndKeepsReadOnesUntouched) {
    Abrir();
    AcoesUsuario::Escolher(Form->cboExibicao, 2);  // "Não lidas"
    Form->actSelecionarTodas->Execute();
    ASSERT_EQ(Form->dbgNotificacoes->SelectedRows().Count(), 2);
    EXPECT_EQ(Form->lblQtdeNotificacoesSelecionadas->text(), "2 Notificações Selecionadas");
    Form->AtualizarAcoes();
    ASSERT_TRUE(Form->actMarcarTodasComoLida->Enabled());
    Form->actMarcarTodasComoLida->Execute();
    EXPECT_EQ(Lido(1), "T");
    EXPECT_EQ(Lido(3), "T");
    EXPECT_EQ(Lido(4), "F") << "another user's notification";
    EXPECT_TRUE(Assuntos().isEmpty()) << "the unread list was reloaded";

    // "Marcar como lida" on a read row changes nothing, whatever the filter.
    AcoesUsuario::Escolher(Form->cboExibicao, 0);
    Executar(QStringLiteral("update usuarios_notificacoes set lido = 'F' where id = 3"));
    Form->Atualizar();
    IrPara(2);
    Form->MarcarComoLida();
    EXPECT_EQ(Form->cdsNotificacoes.ChangeCount(), 0);
    IrPara(3);
    Form->MarcarComoLida();
    EXPECT_EQ(Lido(3), "T");
}

TEST_F(TfrmDlgNotificacoesTest, DeletingRemovesTheRowFromTheDatabaseAndTheCount) {
    Abrir();
    IrPara(2);
    Form->actExcluirNotificacao->Execute();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_TRUE(Consultar(QStringLiteral("select 1 from usuarios_notificacoes where id = 2")).isEmpty());
    EXPECT_EQ(Form->lblQtdeNotificacoes->text(), "2");
}

TEST_F(TfrmDlgNotificacoesTest, DeactivatingDeletesOnlyTheUsersConfigurationAndRefusesWhenThereIsNone) {
    Executar(
        QStringLiteral("insert into usuarios_cfg_notif (usuario_id, nome_notif, configuracoes) "
                       "values (2, 'NTF_PRD_001', 'Plano=1 2 3 * * * *')"));
    Abrir();
    const auto configuracoes = [&] {
        return Consultar(QStringLiteral("select usuario_id, nome_notif from usuarios_cfg_notif order by 1")).size();
    };
    IrPara(3);  // NTF_PRD_002: never configured
    EXPECT_TRUE(QdTeste::Lanca<uTypes::ERecNotFoundError>(
        [&] { Form->DesativarNotificacao(); },
        QStringLiteral("Não há nenhuma configuração de aviso para esta notificação.")));
    EXPECT_EQ(configuracoes(), 2);

    IrPara(1);
    Form->DesativarNotificacao();
    EXPECT_EQ(Caixas.Ultima().Texto, "Notificação desativada com sucesso.");
    EXPECT_EQ(Caixas.Ultima().Titulo, "Desativar notificação");
    EXPECT_EQ(Consultar(QStringLiteral("select usuario_id from usuarios_cfg_notif"))[0][0].toInt(), 2)
        << "the other user's configuration stays";
    EXPECT_EQ(Assuntos().size(), 3) << "the notifications themselves stay";
}

TEST_F(TfrmDlgNotificacoesTest, FilterAndOrderSurviveTheProgramThroughTheStationFile) {
    Abrir();
    EXPECT_EQ(Form->cboOrdem->currentIndex(), 2) << "newest first by default";
    EXPECT_EQ(Form->cboExibicao->currentIndex(), 0);
    AcoesUsuario::Escolher(Form->cboOrdem, 3);
    AcoesUsuario::Escolher(Form->cboExibicao, 2);
    Form->close();
    EXPECT_TRUE(Form) << "closing only hides the inbox";
    delete Form;
    LiberarLocalConfig();

    Abrir();
    EXPECT_EQ(Form->cboOrdem->currentIndex(), 3);
    EXPECT_EQ(Form->cboExibicao->currentIndex(), 2);
    EXPECT_EQ(Assuntos(), (QStringList{"Produtos parados no estoque", "Produtos com preço desatualizado"}));
}
