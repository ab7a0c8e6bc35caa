#include "BancoDlgConfiguracoes.h"

#include <fmDlgConfiguracoes.h>
#include <uPaginaCompras.h>
#include <uPaginaFinanceiro.h>
#include <uPaginaGeral.h>

#include <CustomEdit.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <uVarConst.h>
#include <ztButton.h>
#include <ztCheckBox.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QScrollArea>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTabWidget>

namespace tst_fmDlgConfiguracoes_impl {

class DlgConfiguracoes : public TBancoDlgConfiguracoes {
protected:
    static QStringList AbasVisiveis(const TfrmDlgConfiguracoes& Form) {
        QStringList abas;
        for (int i = 0; i < Form.pgcConfiguracoes->count(); ++i)
            if (Form.pgcConfiguracoes->isTabVisible(i)) abas << Form.pgcConfiguracoes->tabText(i);
        return abas;
    }
};

}  // namespace tst_fmDlgConfiguracoes_impl

using namespace tst_fmDlgConfiguracoes_impl;

// The caller's page set, as start-up builds it for each kind of user.
TEST_F(DlgConfiguracoes, PagesShownFollowTheUsersPageSet) {
    struct {
        const char* Caso;
        bool Supervisor;
        bool CodigoZero;
        QStringList Abas;
    } const casos[] = {
        {"not a supervisor", false, false, {"Compras", "Preferências", "Reforma Tributária"}},
        {"supervisor",
         true,
         false,
         {"Compras", "Email", "Financeiro", "Faturamento", "Preferências", "Vendas", "Geral", "Reforma Tributária"}},
        {"user 0",
         true,
         true,
         {"Compras", "Email", "Financeiro", "Faturamento", "Preferências", "Customização", "Vendas", "Geral",
          "Reforma Tributária"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        auto abas = std::make_shared<TConfiguration>();
        abas->SetBoolean(QStringLiteral("ExibirAbaPreferencias"), true);
        for (const char* chave : {"ExibirAbaGeral", "ExibirAbaPreferencias", "ExibirAbaVendas", "ExibirAbaFaturamento",
                                  "ExibirAbaFinanceiro", "ExibirAbaEmail"})
            if (c.Supervisor) abas->SetBoolean(QString::fromLatin1(chave), true);
        abas->SetBoolean(QStringLiteral("ExibirAbaCustomizacao"), c.CodigoZero);
        QStringList vistas;
        QdTeste::TModalRoteirizado modal;
        modal.Esperar([&](TForm& Form) {
            vistas = AbasVisiveis(static_cast<TfrmDlgConfiguracoes&>(Form));
            return static_cast<int>(mrCancel);
        });
        TfrmDlgConfiguracoes::ExibirComAbas(abas);
        EXPECT_EQ(vistas, c.Abas);
    }
}

// Exibir shows what the logon left in OpcoesAbasConfiguracoes: the pages
// everybody sees as the set starts, every page once a supervisor logged on.
TEST_F(DlgConfiguracoes, ExibirUsesTheProcessWidePageSet) {
    ASSERT_NE(OpcoesAbasConfiguracoes, nullptr);
    auto Inicial = std::make_shared<TConfiguration>();
    Inicial->Assign(*OpcoesAbasConfiguracoes);
    const auto Restaurar = qScopeGuard([&] { OpcoesAbasConfiguracoes->Assign(*Inicial); });
    const auto Vistas = [&] {
        QStringList vistas;
        QdTeste::TModalRoteirizado modal;
        modal.Esperar([&](TForm& Form) {
            vistas = AbasVisiveis(static_cast<TfrmDlgConfiguracoes&>(Form));
            return static_cast<int>(mrCancel);
        });
        TfrmDlgConfiguracoes::Exibir();
        return vistas;
    };
    EXPECT_EQ(Vistas(), (QStringList{"Compras", "Preferências", "Reforma Tributária"}));

    for (const char* chave : {"ExibirAbaGeral", "ExibirAbaPreferencias", "ExibirAbaVendas", "ExibirAbaFaturamento",
                              "ExibirAbaFinanceiro", "ExibirAbaEmail", "ExibirAbaCustomizacao"})
        OpcoesAbasConfiguracoes->SetBoolean(QString::fromLatin1(chave), true);
    EXPECT_EQ(Vistas(), (QStringList{"Compras", "Email", "Financeiro", "Faturamento", "Preferências", "Customização",
                                     "Vendas", "Geral", "Reforma Tributária"}));
}

TEST_F(DlgConfiguracoes, TheHiddenCodeShowsCustomisation) {
    struct {
        const char* Caso;
        QString Teclas;
        bool Mostra;
    } const casos[] = {
        {"exact code", QStringLiteral("plumQX"), true},
        {"after other letters, Esc first", QStringLiteral("abc\x1bplumQX"), true},
        {"punctuation does not count", QStringLiteral("plu-m.QX"), true},
        {"a wrong letter in between", QStringLiteral("pluXmQX"), false},
        {"letter case matters", QStringLiteral("plumqx"), false},
        {"code after other letters without Esc", QStringLiteral("aplumQX"), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        auto form = Criar();
        form->show();
        for (QChar tecla : c.Teclas) form->FormKeyPress(tecla);
        EXPECT_EQ(AbasVisiveis(*form).contains(QStringLiteral("Customização")), c.Mostra);
    }
}

// What was stored comes back unchanged; settings never stored before may be
// written with the value the screen showed for them.
TEST_F(DlgConfiguracoes, OkWithoutChangesLeavesBothStoresAsTheyWere) {
    Ajustar(QStringLiteral(
        "perm_lan_nf_sem_ped_comp = 'T', cond_gerais_ped_compra = 'PAGAMENTO EM 30 DIAS', "
        "tipo_alerta_falta_estoque = 2, aprovar_solicit_compra_auto = 'T', tipo_inc_forn_auto_cotacao = 9, "
        "dias_validade_cotacao = 12, endereco_cotacao_web = 'https://cotacao.exemplo.com.br', "
        "senha_cotacao_web = 's3nh@', email_geral = 'loja@exemplo.com.br', smtpserverport_geral = 587, "
        "tipocriptografia_nfe = 2, senhaemail_boleto = 'x9', requer_autenticacao_boleto = 'T', "
        "controlar_credito = 'T', njurosmora = 2.75, npercmulta = 2, lbaixaauto = 'T', ndiasbxauto = 30, "
        "bx_conta_id = 8, bloquearcontaautondiasatraso = 'F', dias_atraso_contas = -3, atiposdoc = 'FB', "
        "asituacao2 = 'PROTESTO', cobranca_3 = 'ULTIMO AVISO', obs_default_duplicata = 'NAO ACEITAMOS CHEQUE', "
        "agente_cobranca_emissao_boleto = 4, id_categoria_comissoes = 5, categoria_id_compras = 99, "
        "cod_banco_padrao = '237'"));
    QdTeste::GravarArquivo(ArquivoConfig, DumpEstacao() + "[Miscelaneas]\r\nSituacaoPadrao=7\r\n");
    LiberarLocalConfig();
    const QStringList linha = DumpTabParam();
    const QList<QByteArray> estacao = DumpEstacao().split('\n');
    auto form = Criar();
    Clicar(*form, "btnOk");
    EXPECT_EQ(form->ModalResult(), mrOk);
    EXPECT_EQ(Caixas.Caixas(), QList<QdTeste::TCaixa>{});
    const QStringList depois = DumpTabParam();
    QStringList alteradas;
    for (const QString& coluna : linha)
        if (!coluna.endsWith(u'=') && !depois.contains(coluna)) alteradas << coluna;
    EXPECT_EQ(alteradas, QStringList{});
    const QByteArray estacaoDepois = DumpEstacao();
    QList<QByteArray> perdidas;
    for (const QByteArray& chave : estacao)
        if (!estacaoDepois.split('\n').contains(chave)) perdidas << chave;
    EXPECT_EQ(perdidas, QList<QByteArray>{});
}

TEST_F(DlgConfiguracoes, CancelWritesNothing) {
    const QStringList linha = DumpTabParam();
    const QByteArray estacao = DumpEstacao();
    auto form = Criar();
    form->tbsCompras->chkPermiteLancarNFEntSemPedCompra->SetChecked(true);
    form->tbsCompras->edtDiasValidadeCotacao->SetAsInteger(9);
    form->tbsFinanceiro->edtJurosMora->SetAsFloat(2.5);
    form->tbsFinanceiro->cboSituacoesBaixaTitulos->setCurrentIndex(2);
    form->tbsFinanceiro->edtArquivoBoletoFastResport->SetText(QStringLiteral("/outro/BoletoFR.fr3"));
    Clicar(*form, "btnCancela");
    EXPECT_EQ(form->ModalResult(), mrCancel);
    EXPECT_EQ(DumpTabParam(), linha);
    EXPECT_EQ(DumpEstacao(), estacao);
}

// The row and the station keys are stored together, and the purchase
// option's change is audited in the same transaction.
TEST_F(DlgConfiguracoes, OkStoresTheRowThenTheStationKeysAndAuditsThePurchaseOption) {
    NovoUsuario(3, QStringLiteral("ANA"));
    Logar(3);
    struct {
        const char* Caso;
        bool Antes;
        const char* Texto;
    } const casos[] = {
        {"ticked", false, "Configurações: Opcão \"Permite lançar NF de entrada sem pedido de compra\": FOI MARCADA"},
        {"unticked", true,
         "Configurações: Opcão \"Permite lançar NF de entrada sem pedido de compra\": FOI DESMARCADA"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Executar(QStringLiteral("delete from log_sys"));
        Ajustar(QStringLiteral("perm_lan_nf_sem_ped_comp = '") + (c.Antes ? u'T' : u'F') + u'\'');
        auto form = Criar();
        form->tbsCompras->chkPermiteLancarNFEntSemPedCompra->SetChecked(!c.Antes);
        form->tbsFinanceiro->cboSituacoesBaixaTitulos->setCurrentIndex(2);
        Clicar(*form, "btnOk");
        EXPECT_EQ(form->ModalResult(), mrOk);
        EXPECT_EQ(Coluna(QStringLiteral("perm_lan_nf_sem_ped_comp")), c.Antes ? "F" : "T");
        EXPECT_EQ(Config->GetPermLanNFSemPedComp(), !c.Antes);  // reloaded
        EXPECT_EQ(GetLocalConfig().GetSituacaoPadrao(), 2);
        const auto log = Consultar(QStringLiteral("select tipo, observacoes from log_sys"));
        ASSERT_EQ(log.size(), 1);
        EXPECT_EQ(log[0][0].toInt(), 2);
        EXPECT_EQ(log[0][1].toString(), QString::fromUtf8(c.Texto));
    }
}

// A refused or failed save leaves the dialog open with what was typed and
// neither store touched.
TEST_F(DlgConfiguracoes, AFailedSaveLeavesTheRowAndTheStationFileUnchanged) {
    NovoUsuario(3, QStringLiteral("ANA"));
    Logar(3);
    Executar(QStringLiteral("create exception e_teste 'write refused'"));
    struct {
        const char* Caso;
        bool GatilhoFalha;
        bool ArquivoBoletoInvalido;
        int Resposta;  // to the boleto file question; 0 none asked
    } const casos[] = {
        {"the database refuses the row", true, false, 0},
        {"\"Não\" to the boleto file question", false, true, IDNO},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        if (c.GatilhoFalha)
            Executar(
                QStringLiteral("create or alter trigger tabparam_falha for tabparam before update as "
                               "begin exception e_teste; end"));
        const QStringList linha = DumpTabParam();
        const QByteArray estacao = DumpEstacao();
        auto form = Criar();
        ComoSupervisor(*form);
        form->tbsCompras->chkPermiteLancarNFEntSemPedCompra->SetChecked(true);
        form->tbsCompras->edtDiasValidadeCotacao->SetAsInteger(9);
        form->tbsFinanceiro->cboSituacoesBaixaTitulos->setCurrentIndex(2);
        if (c.ArquivoBoletoInvalido)
            form->tbsFinanceiro->edtArquivoBoletoFastResport->SetText(
                QDir(QDir::tempPath()).filePath(QStringLiteral("nao-existe.fr3")));
        if (c.Resposta) Caixas.Responder(c.Resposta);
        Caixas.Limpar();
        Clicar(*form, "btnOk");
        EXPECT_EQ(form->ModalResult(), mrNone);
        EXPECT_EQ(Caixas.Caixas().size(), 1);
        EXPECT_EQ(DumpTabParam(), linha);
        EXPECT_EQ(DumpEstacao(), estacao);
        EXPECT_TRUE(Consultar(QStringLiteral("select id from log_sys")).isEmpty());
        EXPECT_TRUE(form->tbsCompras->chkPermiteLancarNFEntSemPedCompra->Checked());
        EXPECT_EQ(form->tbsCompras->edtDiasValidadeCotacao->AsInteger(), 9);
        if (c.GatilhoFalha) {
            EXPECT_TRUE(Caixas.Ultima().Texto.contains(QStringLiteral("write refused")))
                << Caixas.Ultima().Texto.toStdString();
            Executar(QStringLiteral("drop trigger tabparam_falha"));
        } else {
            EXPECT_EQ(form->pgcConfiguracoes->currentWidget(), form->tbsFinanceiro);
        }
    }
}

// A stored backup-on-exit without a folder: the user who sees the "Geral"
// page is sent there to correct it; one who doesn't could never save
// anything, though nothing was changed.
TEST_F(DlgConfiguracoes, OnlyAPageTheUserSeesCanRefuseTheSave) {
    QdTeste::GravarArquivo(ArquivoConfig, "[Estacao]\r\nID=1\r\n[Data Location]\r\nfazer_bck_aosair=1\r\n");
    LiberarLocalConfig();
    struct {
        const char* Caso;
        bool Supervisor;
    } const casos[] = {{"supervisor", true}, {"not a supervisor", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Caixas.Limpar();
        auto form = Criar();
        if (c.Supervisor)
            ComoSupervisor(*form);
        else
            form->FormShow();
        Clicar(*form, "btnOk");
        EXPECT_EQ(form->ModalResult(), c.Supervisor ? mrNone : mrOk);
        if (c.Supervisor) {
            EXPECT_EQ(Caixas.Ultima().Texto,
                      QStringLiteral("A opção \"Realizar backup ao sair do sistema\" requer um diretório válido. "
                                     "Verifique e tente novamente."));
            EXPECT_EQ(form->pgcConfiguracoes->currentWidget(), form->tbsGeral);
        } else {
            EXPECT_EQ(Caixas.Caixas(), QList<QdTeste::TCaixa>{});
        }
    }
}

// A check made while writing, on a page the user may not see, says which.
TEST_F(DlgConfiguracoes, ACheckOnAHiddenPageNamesIt) {
    auto form = Criar();
    form->FormShow();
    ASSERT_FALSE(form->pgcConfiguracoes->isTabVisible(form->pgcConfiguracoes->indexOf(form->tbsGeral)));
    EXPECT_EQ(form->tbsGeral->NaPagina(QStringLiteral("Valor inválido.")),
              QStringLiteral("Página \"Geral\": Valor inválido."));
    EXPECT_EQ(form->tbsCompras->NaPagina(QStringLiteral("Valor inválido.")), QStringLiteral("Valor inválido."));
}

// The right is tested again when the save writes: a user who lost it since
// (or reached the dialog another way) writes nothing.
TEST_F(DlgConfiguracoes, TheSaveTestsTheUsersRightAgain) {
    const QStringList linha = DumpTabParam();
    auto form = Criar();
    form->tbsCompras->edtDiasValidadeCotacao->SetAsInteger(9);
    NovoUsuario(4, QStringLiteral("BIA"));
    TBancoConfiguracoes::Logar(4);
    Clicar(*form, "btnOk");
    EXPECT_EQ(form->ModalResult(), mrNone);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Acesso negado"));
    EXPECT_EQ(DumpTabParam(), linha);
}

TEST_F(DlgConfiguracoes, TheVersionLabelAndTheHelpText) {
    auto form = Criar();
    EXPECT_EQ(form->lblVersaoBanco->text(), QStringLiteral("Versão do Banco de Dados 12.3"));
    EXPECT_EQ(form->pgcConfiguracoes->currentWidget(), form->tbsGeral);
    Clicar(*form, "btnAjuda");
    ASSERT_EQ(Caixas.Caixas().size(), 1);
    EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Configurações mais comuns"));
    const QStringList linhas = Caixas.Ultima().Texto.split(u'\n');
    EXPECT_EQ(linhas.count(QString(69, u'-')), 2);
    EXPECT_EQ(linhas.count(QStringLiteral("  Porta: 587")), 3);
}

// With QD_FOTOS naming a folder, a picture of the dialog on each of these pages.
TEST_F(DlgConfiguracoes, Fotos) {
    const QString pasta = QString::fromLocal8Bit(qgetenv("QD_FOTOS"));
    if (pasta.isEmpty()) GTEST_SKIP() << "QD_FOTOS not set";
    Ajustar(
        QStringLiteral("tem_cotacao_on_line = 'T', endereco_cotacao_web = 'https://cotacao.exemplo.com.br', "
                       "senha_cotacao_web = 'segredo', njurosmora = 2.5, npercmulta = 2, ndiasbxauto = 30, "
                       "bx_conta_id = 8, atiposdoc = 'DB', email_geral = 'loja@exemplo.com.br', "
                       "smtpserver_geral = 'smtp.exemplo.com.br', smtpserverport_geral = 587, "
                       "senhaemail_geral = 'segredo', tipocriptografia_geral = 2, dias_validade_cotacao = 7"));
    auto form = Criar();
    ComoSupervisor(*form);
    form->show();
    for (QWidget* pagina : {static_cast<QWidget*>(form->tbsCompras), static_cast<QWidget*>(form->tbsEmail),
                            static_cast<QWidget*>(form->tbsFinanceiro)}) {
        form->pgcConfiguracoes->setCurrentWidget(pagina);
        QApplication::processEvents();
        EXPECT_TRUE(form->grab().save(QDir(pasta).filePath(pagina->objectName() + QStringLiteral(".png"))));
        auto* rolagem = pagina->findChild<QScrollArea*>();
        if (!rolagem || rolagem->verticalScrollBar()->maximum() == 0) continue;
        rolagem->verticalScrollBar()->setValue(rolagem->verticalScrollBar()->maximum());
        QApplication::processEvents();
        EXPECT_TRUE(form->grab().save(QDir(pasta).filePath(pagina->objectName() + QStringLiteral("_fim.png"))));
    }
}
