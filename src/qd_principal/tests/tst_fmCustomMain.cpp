#include "../../qd_configuracoes_telas/tests/BancoCredenciais.h"

#include <dmMainFormController.h>
#include <fmCustomMain.h>
#include <fmMainVeltrano.h>
#include <uTelasRegistradas.h>

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <dm1_ger.h>
#include <dmConfigEmpresa.h>
#include <dmEmpresas.h>
#include <dmProdutos.h>
#include <dmUsuarios.h>
#include <fmDlgBRWizard.h>
#include <fmDlgLogoff.h>
#include <fmDlgLogon.h>
#include <fmDlgNotificacoes.h>
#include <uTasks.h>
#include <ztCtrls.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QAbstractButton>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QScopeGuard>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>

#include <gtest/gtest.h>

namespace tst_fmCustomMain_impl {

// An MDI child that may refuse to close.
class TfrmFilho : public TForm {
public:
    TfrmFilho() { SetFormStyle(fsMDIChild); }
    bool Recusar = false;

protected:
    void FormCloseQuery(bool& CanClose) override { CanClose = !Recusar; }
    void FormClose(TCloseAction& Action) override { Action = caFree; }
};

class TfrmCustomMainTest : public TBancoCredenciais {
protected:
    TfrmCustomMainTest() {
        MainFormController = &Hub;
        RegistrarTelas(Hub);  // the screens built so far, as the start-up registers them
    }
    ~TfrmCustomMainTest() override {
        Janela.reset();
        EmpresaAtual = nullptr;
        // A notification check still running holds the database copy open.
        GetBackgroundTaskRunner()->WaitAll();
        MainFormController = nullptr;
    }

    void Parametro(const QString& Coluna, const QVariant& Valor) {
        Executar(QStringLiteral("update tabparam set ") + Coluna + QStringLiteral(" = :v where acodempresa = '1'"),
                 {{QStringLiteral("v"), Valor}});
        FConfig->RecarregarParametros();
    }
    void Conceder(int Usuario, const QString& Chave) {
        Executar(QStringLiteral("update or insert into tabperm (acodusuario, acodprograma, lacessar) "
                                "values (:c, :k, 'T') matching (acodusuario, acodprograma)"),
                 {{QStringLiteral("c"), Usuario}, {QStringLiteral("k"), Chave}});
    }
    TfrmMainVeltrano& Abrir() {
        Janela.reset(TForm::Create<TfrmMainVeltrano>(Hub));
        return *Janela;
    }
    void Entrar(int Codigo) {
        Logar(Codigo);
        Janela->AtualizarUsuarioLogado();
    }
    // The process-wide company on row '1', with that corporate and short name.
    void Empresa(const QString& Razao, const QString& Sigla) {
        Executar(QStringLiteral("update cademp set arazaosocial = :r, sigla = :s where acodemp = '1'"),
                 {{QStringLiteral("r"), Razao}, {QStringLiteral("s"), Sigla}});
        FEmpresas = std::make_unique<TEmpresas>();
        FEmpresas->FindByKey(QStringLiteral("1"));
        EmpresaAtual = FEmpresas.get();
    }
    QMenuBar& Barra() { return *Janela->findChild<QMenuBar*>(QStringLiteral("MainMenu1")); }

    // The hub actions a user can give from the menu: entries shown (inside
    // shown submenus) and enabled.
    static void Coletar(const QList<QAction*>& Itens, QSet<QString>& Acoes) {
        for (QAction* a : Itens) {
            if (!a->isVisible()) continue;
            if (a->menu()) Coletar(a->menu()->actions(), Acoes);
            if (auto* i = qobject_cast<TItemAcao*>(a); i && i->isEnabled()) Acoes.insert(i->Acao().objectName());
        }
    }
    QSet<QString> AcoesNoMenu() {
        QSet<QString> r;
        Coletar(Barra().actions(), r);
        return r;
    }
    QSet<QString> LinksHabilitados() {
        QSet<QString> r;
        for (int i = 0; i < 4; ++i)
            for (auto* l : Janela->Cortina(i)->findChildren<TztHyperLabel*>())
                if (l->isEnabledTo(Janela->Cortina(i))) r.insert(l->objectName());
        return r;
    }
    // Tip Id of module Modulo; Lidos: users who already read it.
    void Dica(int Id, const char* Modulo, const QString& Texto, std::initializer_list<int> Lidos = {}) {
        Executar(QStringLiteral("insert into dicas (id, modulo, texto) values (:i, :m, :t)"),
                 {{QStringLiteral("i"), Id}, {QStringLiteral("m"), QString::fromLatin1(Modulo)},
                  {QStringLiteral("t"), Texto}});
        for (int u : Lidos)
            Executar(QStringLiteral("insert into dicas_usuarios (dica_id, usuario_id, lido) values (:i, :u, 'T')"),
                     {{QStringLiteral("i"), Id}, {QStringLiteral("u"), u}});
    }
    // The tips user Codigo has read, as other stations see them.
    QList<int> DicasLidas(int Codigo) {
        QList<int> r;
        for (const auto& linha :
             Consultar(QStringLiteral("select dica_id from dicas_usuarios where usuario_id = :u and lido = 'T' "
                                      "order by dica_id"),
                       {{QStringLiteral("u"), Codigo}}))
            r.append(linha[0].toInt());
        return r;
    }
    bool Visivel(const char* Nome) { return Janela->ItemMenu(QString::fromLatin1(Nome))->isVisible(); }

    TMainFormController Hub;
    std::unique_ptr<TEmpresas> FEmpresas;
    QdTeste::TModalRoteirizado Modais;
    TFormPtr<TfrmMainVeltrano> Janela;
};

TEST_F(TfrmCustomMainTest, MenuBarHasTheTopMenusInOrderAndBuildsWithoutErrors) {
    Abrir();
    QStringList titulos;
    for (QAction* a : Barra().actions()) titulos << a->text();
    EXPECT_EQ(titulos, (QStringList{"Arquivo", "Cadastros", "Consultas/Gráficos", "Compras", "Estoque", "Financeiro",
                                    "Fiscal", "Logística", "Produção", "SAC", "Vendas", "Relatórios", "Ferramentas",
                                    "Janelas", "Ajuda", "Sair"}));
    // A name missing from the hub would have stopped the creation with an error box.
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
    EXPECT_EQ(Janela->findChild<QToolBar*>(QStringLiteral("tlbMainToolbar"))->findChildren<TItemAcao*>().size(), 17);
}

// The hub's gating shows in the frame: a user without rights can give from
// the menus exactly the always-enabled commands, nothing from the toolbar or
// the side menus.
TEST_F(TfrmCustomMainTest, UserWithoutRightsSeesOnlyTheAlwaysEnabledCommands) {
    Abrir();
    Operador(5, QStringLiteral("ANA"), QStringLiteral("ana5"));
    Entrar(5);
    // The help is not built yet; the order information and the NCM importer
    // are free for everybody.
    EXPECT_EQ(AcoesNoMenu(),
              (QSet<QString>{"actConfigImpressoras", "actAbrirNotificacoes", "actAbrirConfigNotificacoes",
                             "actAbrirCriarBackup", "actAbrirEnvioEmail", "actAbrirInformacoesSistema",
                             "actAbrirImportadorNCM", "actAbrirAjudaSobre", "actAbrirInfoPedidoOS"}));
    for (auto* b : Janela->findChild<QToolBar*>(QStringLiteral("tlbMainToolbar"))->findChildren<TItemAcao*>())
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(LinksHabilitados().isEmpty());
}

// The side buttons of a command the user has no right to say so, as the
// program says it elsewhere; with the right they open the screen.
TEST_F(TfrmCustomMainTest, SideButtonsWithoutTheRightSayAccessDenied) {
    Abrir();
    Operador(5, QStringLiteral("ANA"), QStringLiteral("ana5"));
    Operador(6, QStringLiteral("BIA"), QStringLiteral("bia6"));
    const struct {
        const char* Botao;
        const char* Acao;
        const char* Tela;
    } botoes[] = {{"btnMenuConfiguracoes", "actAbrirConfiguracoesSistema", "TfrmDlgConfiguracoes"},
                  {"btnMenuContas", "actContas", "TfrmManContas"}};
    QStringList abertas;
    for (const auto& b : botoes) {
        Conceder(6, QString::fromLatin1(Hub.Definicao(QString::fromLatin1(b.Acao))->Chave));
        Hub.RegistrarAbertura(QString::fromLatin1(b.Tela), [&abertas, b](TAction&) { abertas << b.Tela; });
    }
    for (const int usuario : {5, 6}) {
        Entrar(usuario);
        for (const auto& b : botoes) {
            SCOPED_TRACE(std::string(b.Botao) + " / " + std::to_string(usuario));
            Caixas.Limpar();
            abertas.clear();
            QTest::mouseClick(Janela->findChild<QAbstractButton*>(QString::fromLatin1(b.Botao)), Qt::LeftButton);
            if (usuario == 5) {
                ASSERT_EQ(Caixas.Caixas().size(), 1);
                EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Acesso negado"));
                EXPECT_TRUE(abertas.isEmpty());
            } else {
                EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
                EXPECT_EQ(abertas, QStringList{QString::fromLatin1(b.Tela)});
            }
        }
    }
}

// One right enables the command everywhere it appears at once.
TEST_F(TfrmCustomMainTest, ARightEnablesTheMenuEntryToolbarButtonAndSideMenuLink) {
    Abrir();
    Operador(5, QStringLiteral("ANA"), QStringLiteral("ana5"));
    Conceder(5, QString::fromLatin1(Hub.Definicao(QStringLiteral("actAbrirCadClientes"))->Chave));
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadClientes"), [](TAction&) {});
    Entrar(5);
    EXPECT_TRUE(AcoesNoMenu().contains(QStringLiteral("actAbrirCadClientes")));
    EXPECT_TRUE(Janela->ItemMenu(QStringLiteral("tbCadClientes"))->isEnabled());
    EXPECT_TRUE(LinksHabilitados().contains(QStringLiteral("actAbrirCadClientes")));
    EXPECT_FALSE(Janela->ItemMenu(QStringLiteral("tbCadFornecedores"))->isEnabled());
}

// An entry that would do nothing is shown disabled and says why, even to
// a user who holds its right: the help, a screen not built yet, and the
// captions without a command.
TEST_F(TfrmCustomMainTest, EntriesThatWouldDoNothingAreDisabledWithTheirReason) {
    Operador(5, QStringLiteral("ANA"), QStringLiteral("ana5"));
    for (const char* k : {"USUARIOS", "REL_HT_RQ_PROD"}) Conceder(5, QString::fromLatin1(k));
    Abrir();
    Entrar(5);
    const QString Proxima = QString::fromUtf8("Disponível em uma próxima versão");
    QStringList Desligadas;
    for (const char* n :
         {"actAbrirConteudo", "actAbrirAjudaProcurar", "actAbrirAjudaComoUsar", "actAbrirRelHistRequisicaoProducao"}) {
        for (auto* i : Janela->findChildren<TItemAcao*>())
            if (i->Acao().objectName() == QLatin1String(n) && !i->isEnabled() && i->toolTip() == Proxima)
                Desligadas << QString::fromLatin1(n);
    }
    EXPECT_EQ(Desligadas, (QStringList{"actAbrirConteudo", "actAbrirAjudaProcurar", "actAbrirAjudaComoUsar",
                                       "actAbrirRelHistRequisicaoProducao"}));
    QStringList SemComando;
    for (QMenu* m : Barra().findChildren<QMenu*>())
        for (QAction* a : m->actions())
            if (!a->menu() && !a->isSeparator() && !qobject_cast<TItemAcao*>(a) && a->objectName().isEmpty() &&
                a->isVisible()) {
                EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
                EXPECT_EQ(a->toolTip(), Proxima);
                SemComando << a->text();
            }
    SemComando.sort();
    EXPECT_EQ(SemComando, (QStringList{"Baixar arquivo de Movimentação...", "Enviar arquivo de movimentação..."}));
    // What is built stays as the rights say.
    EXPECT_TRUE(Hub.Acao(QStringLiteral("actAbrirEnvioEmail"))->isEnabled());
    EXPECT_TRUE(Hub.Acao(QStringLiteral("actAbrirCadUsuarios"))->isEnabled());
}

TEST_F(TfrmCustomMainTest, ConfigurarMenusShowsEntriesByCustomerSettingsAndUser) {
    Operador(5, QStringLiteral("ANA"), QStringLiteral("ana5"));
    Operador(6, QStringLiteral("BIA"), QStringLiteral("bia6"));
    Conceder(6, QStringLiteral("MENU_PRODUCAO"));
    struct {
        const char* Caso;
        int CodCliente;
        int Usuario;
        bool EmiteNFe;
        bool Faturamento;  // tem_faturamento_no_quindora
        bool Comissoes;    // usar_fatura_comissoes
        bool NFe, NFeHabilitado, Producao, ComissoesVisivel, Financeiro4;
    } const casos[] = {
        {"standard", 0, 5, true, false, false, false, true, false, false, false},
        {"invoicing here", 0, 5, true, true, true, true, true, false, true, false},
        {"user 0, no NF-e", 0, 0, false, false, false, true, false, false, false, false},
        {"customer 4 without the production right", 4, 5, true, false, false, true, true, false, false, true},
        {"customer 4 with the production right", 4, 6, true, false, false, true, true, true, false, true},
        {"customer 11", 11, 5, false, false, false, true, false, false, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Parametro(QStringLiteral("cod_cliente"), c.CodCliente);
        Parametro(QStringLiteral("emite_nfe"), c.EmiteNFe ? QStringLiteral("T") : QStringLiteral("F"));
        Parametro(QStringLiteral("tem_faturamento_no_quindora"),
                  c.Faturamento ? QStringLiteral("T") : QStringLiteral("F"));
        Parametro(QStringLiteral("usar_fatura_comissoes"), c.Comissoes ? QStringLiteral("T") : QStringLiteral("F"));
        Abrir();
        Entrar(c.Usuario);
        Janela->ConfigurarMenus();
        EXPECT_EQ(Visivel("mnuNFe"), c.NFe);
        EXPECT_EQ(Visivel("mnuEmiNotasFiscais"), c.NFe);
        // A hidden entry is never enabled: only the shown one says whether NF-e is issued.
        if (c.NFe) { EXPECT_EQ(Janela->ItemMenu(QStringLiteral("mnuNFe"))->isEnabled(), c.NFeHabilitado); }
        EXPECT_EQ(Visivel("mnuProducao"), c.Producao);
        EXPECT_EQ(Visivel("mnuRelProducao"), c.Producao);
        EXPECT_EQ(Visivel("mnuComissoes"), c.ComissoesVisivel);
        EXPECT_EQ(Visivel("mnuManutencoesFinanceiro"), c.Financeiro4);
        // Hidden here whatever the action's own state (user 0 holds every right).
        EXPECT_FALSE(Visivel("mnuPrevisaoConsumoPorPeriodo"));
    }
}

// Each showing offers the settlement of overdue titles when the company asks
// for it, and only then.
TEST_F(TfrmCustomMainTest, ShowingOffersTheAutomaticSettlementOnlyWhenTheCompanyAsksForIt) {
    Executar(QStringLiteral("delete from contasreceber"));
    Executar(QStringLiteral("insert into contas (id, nome, tipo, acodempresa) values (9900, 'BAIXAS', 'C', '1')"));
    Executar(
        QStringLiteral("insert into contasreceber (id, documento, desdobramento, tipo_doc, data_vencto, status, "
                       "valor_nominal, acodempresa) values (1, '10', '1', 'D', '2000-01-01', 'A', 10, '1')"));
    Parametro(QStringLiteral("bx_conta_id"), 9900);
    const QString pergunta =
        QString::fromUtf8("Há titulos a receber para baixar hoje. Deseja baixá-los automaticamente?");
    for (bool ligada : {false, true}) {
        SCOPED_TRACE(ligada);
        Parametro(QStringLiteral("lbaixaauto"), ligada ? QStringLiteral("T") : QStringLiteral("F"));
        Abrir();
        Entrar(0);
        Caixas.Limpar();
        if (ligada) Caixas.Responder(IDNO);
        Janela->Show();
        EXPECT_EQ(Caixas.Ultima().Texto == pergunta, ligada);
        // The hub's outdated-price warning runs while the frame is shown.
        EXPECT_TRUE(Hub.tmrProdutosDesatualizados.isActive());
    }
}

// Each showing runs the stock and replication checks in the background; a
// check that found something says so in a desktop alert, one that found
// nothing stays silent.
TEST_F(TfrmCustomMainTest, ShowingRunsTheDatabaseChecksAndAlertsWhatTheyFound) {
    Executar(QStringLiteral("insert into usuarios_notificacoes (id, usuario_id, nome_notif, lido) "
                            "values (9001, 0, 'NTF_RPL_002', 'F')"));
    Abrir();
    Entrar(0);
    const auto Alertas = [] {
        QStringList r;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("AlertaTarefa") && w->isVisible())
                r << w->findChild<QLabel*>(QStringLiteral("lblCabecalho"))->text() + u'|' +
                         w->findChild<QLabel*>(QStringLiteral("lblMensagem"))->text();
        return r;
    };
    Janela->Show();
    GetBackgroundTaskRunner()->WaitAll();
    const QStringList Vistos = Alertas();
    EXPECT_EQ(Vistos, QStringList{QString::fromUtf8("Replicação de dados|Existe(m) 1 Notificação(ões) não lida(s) "
                                                    "sobre erro(s) ao tentar replicar os dados")});
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("AlertaTarefa")) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(TfrmCustomMainTest, SideMenuKeysToggleOneCurtainAtATime) {
    Abrir();
    ASSERT_TRUE(QdTeste::Ativar(Janela.get()));
    TfmeCortina* estoque = Janela->Cortina(0);
    TfmeCortina* vendas = Janela->Cortina(1);
    EXPECT_EQ(estoque->objectName(), QStringLiteral("fmeMenuEstoque"));
    EXPECT_FALSE(estoque->isVisible());
    QTest::keyClick(Janela.get(), Qt::Key_F5);
    EXPECT_TRUE(estoque->isVisible());
    QTest::keyClick(Janela.get(), Qt::Key_F5);
    EXPECT_FALSE(estoque->isVisible());
    QTest::keyClick(Janela.get(), Qt::Key_F5);
    QTest::keyClick(Janela.get(), Qt::Key_F6);
    EXPECT_FALSE(estoque->isVisible());
    EXPECT_TRUE(vendas->isVisible());

    // Opening a screen (the active child changes) hides the open curtain.
    auto* filho = TForm::Create<TfrmFilho>();
    filho->Show();
    EXPECT_FALSE(vendas->isVisible());
}

TEST_F(TfrmCustomMainTest, StockMovementLinkOnlyWhenTheCompanyAllowsManualStockChanges) {
    Logar(0);
    Hub.AplicarPermissoes(*UsuarioLogado);
    for (bool permite : {false, true}) {
        SCOPED_TRACE(permite);
        Parametro(QStringLiteral("perm_manut_estoq"), permite ? QStringLiteral("T") : QStringLiteral("F"));
        Hub.AplicarPermissoes(*UsuarioLogado);
        Abrir();
        EXPECT_EQ(Janela->Cortina(0)->findChild<TztHyperLabel*>(QStringLiteral("actAbrirMovEstoque")) != nullptr,
                  permite);
    }
}

// The tallest page sets the height of the whole curtain.
TEST_F(TfrmCustomMainTest, CurtainTakesTheHeightOfItsTallestPage) {
    Abrir();
    TfmeCortina* c = Janela->Cortina(0);
    ASSERT_EQ(c->AlturasPaginas.size(), 2);
    EXPECT_NE(c->AlturasPaginas[0], c->AlturasPaginas[1]);
    EXPECT_EQ(c->height(), std::max(c->AlturasPaginas[0], c->AlturasPaginas[1]));
    EXPECT_EQ(c->PageControl->currentIndex(), 0);
}

TEST_F(TfrmCustomMainTest, CompanyPanelAddsTheShortNameOnlyWhenThereIsOne) {
    struct {
        const char* Sigla;
        const char* Painel;
        bool Caixa;
    } const casos[] = {
        {"mtz", "COMERCIAL ALFA LTDA (mtz)", true},
        {"   ", "COMERCIAL ALFA LTDA", false},
        {"", "COMERCIAL ALFA LTDA", false},
    };
    Abrir();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Sigla);
        Empresa(QStringLiteral("COMERCIAL ALFA LTDA"), QString::fromLatin1(c.Sigla));
        Janela->AtualizarPaineis();
        EXPECT_EQ(Janela->Painel(2)->text(), QString::fromLatin1(c.Painel));
        auto* sigla = Janela->findChild<QLabel*>(QStringLiteral("pnlSiglaEmpresa"));
        EXPECT_EQ(sigla->isVisibleTo(Janela.get()), c.Caixa);
        if (c.Caixa) { EXPECT_EQ(sigla->text(), QStringLiteral("MTZ")); }
    }
}

// The operator, the company and the version show whole at the widths of a
// laptop's and an office screen, also with long names; the panels do not
// overlap and the last one reaches the right edge. (The offscreen screen is
// 800 pixels wide: the bar itself takes each width.)
TEST_F(TfrmCustomMainTest, StatusPanelsFitTheirTextsAtCommonScreenWidths) {
    Operador(5, QStringLiteral("ADMINISTRADOR DO SISTEMA"), QStringLiteral("ana5"));
    Abrir();
    Entrar(5);
    Janela->Show();
    QCoreApplication::processEvents();
    Janela->Painel(2)->setText(QStringLiteral("DISTRIBUIDORA DE ALIMENTOS ALFA LTDA (MATRIZ)"));
    QWidget* barra = Janela->Painel(0)->parentWidget();
    for (const int largura : {1366, 1600, 1920}) {
        SCOPED_TRACE(largura);
        barra->resize(largura, barra->height());
        int direita = 0;
        for (const int i : {1, 2, 4, 5}) {
            QLabel* painel = Janela->Painel(i);
            SCOPED_TRACE(painel->text().toStdString());
            EXPECT_GE(painel->contentsRect().width(), painel->fontMetrics().horizontalAdvance(painel->text()));
            EXPECT_GE(painel->x(), direita);
            direita = painel->geometry().right();
        }
        const QLabel* ultimo = Janela->Painel(6);
        EXPECT_EQ(ultimo->x() + ultimo->width() + 2, largura);
    }
}

TEST_F(TfrmCustomMainTest, ContingencyIndicatorBlinksTheModeAndStopsBackAtNormal) {
    Abrir();
    QLabel* painel = Janela->Painel(6);
    Parametro(QStringLiteral("modo_emissao_nfe"), 5);
    Janela->ConfigChanged();
    EXPECT_TRUE(Janela->findChild<QTimer*>(QStringLiteral("tmrContingencia"))->isActive());
    QStringList vistos;
    for (int i = 0; i < 3; ++i) {
        Janela->tmrContingenciaTimer();
        vistos << painel->text();
    }
    EXPECT_EQ(vistos, (QStringList{"NFe em modo SVC-AN", "", "NFe em modo SVC-AN"}));
    Parametro(QStringLiteral("modo_emissao_nfe"), 0);
    Janela->ConfigChanged();
    EXPECT_FALSE(Janela->findChild<QTimer*>(QStringLiteral("tmrContingencia"))->isActive());
    EXPECT_EQ(painel->text(), QString());
}

TEST_F(TfrmCustomMainTest, NotificationFlagFollowsTheCheckAndTheClickOnItsPanel) {
    Abrir();
    Operador(5, QStringLiteral("ANA"), QStringLiteral("ana5"));
    Entrar(5);
    struct TTarefa : TCustomTask {
        void Execute() override {}
    } tarefa;
    tarefa.SetResult(3);
    Janela->NotificacoesVerificadas(tarefa);
    EXPECT_TRUE(Janela->HaNotificacoes());
    tarefa.SetResult(0);
    Janela->NotificacoesVerificadas(tarefa);
    EXPECT_FALSE(Janela->HaNotificacoes());

    // Showing the window starts its own check in the background; its answer
    // must be in before the flag is set by hand, or it lands between the clicks.
    ASSERT_TRUE(QdTeste::Ativar(Janela.get()));
    GetBackgroundTaskRunner()->WaitAll();
    tarefa.SetResult(1);
    Janela->NotificacoesVerificadas(tarefa);
    QTest::mouseClick(Janela->Painel(3), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_TRUE(Janela->HaNotificacoes());  // only a plain left click opens the inbox
    QTest::mouseClick(Janela->Painel(3), Qt::LeftButton);
    EXPECT_FALSE(Janela->HaNotificacoes());
    ASSERT_NE(TfrmDlgNotificacoes::Instancia(), nullptr);
    EXPECT_TRUE(TfrmDlgNotificacoes::Instancia()->isVisible());
    TfrmDlgNotificacoes::Instancia()->close();
}

// The exit dialog decides: cancel keeps the window, leave closes it, leave
// after a backup runs the backup wizard; without a backup the program leaves
// only when the user says so, and that is recorded.
TEST_F(TfrmCustomMainTest, ExitDialogOptionsDecideWhetherTheWindowCloses) {
    struct {
        const char* Caso;
        int Resultado;
        int Opcao;
        int Resposta;  // to "leave without the backup?"; 0: not asked
        bool Fecha;
        int LinhasAuditoria;
        const char* Entrada;  // the "Sair" entry used; null: the window's own close
    } const casos[] = {
        {"cancelled", mrCancel, TfrmDlgLogoff::opSair, 0, false, 0, nullptr},
        {"leave", mrOk, TfrmDlgLogoff::opSair, 0, true, 0, nullptr},
        {"backup not made, leave anyway", mrOk, TfrmDlgLogoff::opBackupESair, IDYES, true, 1, nullptr},
        {"backup not made, stay", mrOk, TfrmDlgLogoff::opBackupESair, IDNO, false, 0, nullptr},
        {"Arquivo > Sair", mrOk, TfrmDlgLogoff::opSair, 0, true, 0, "mnuArquivoSair"},
        {"top-level Sair", mrOk, TfrmDlgLogoff::opSair, 0, true, 0, "Sair1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Executar(QStringLiteral("delete from log_sys"));
        Caixas.Limpar();
        if (c.Resposta) Caixas.Responder(c.Resposta);
        Abrir();
        Entrar(0);
        Janela->Show();
        Modais.Esperar([&](TForm& F) {
            auto& dialogo = dynamic_cast<TfrmDlgLogoff&>(F);
            dialogo.cboOpcoes->setCurrentIndex(c.Opcao);
            return c.Resultado;
        });
        const bool backup = c.Opcao == TfrmDlgLogoff::opBackupESair && c.Resultado == mrOk;
        if (backup)
            Modais.Esperar([](TForm& F) {
                EXPECT_NE(dynamic_cast<TfrmDlgBRWizard*>(&F), nullptr);
                return int(mrCancel);  // the user gives the backup up
            });
        const int antes = Modais.Executados();
        if (c.Entrada)
            Janela->ItemMenu(QString::fromLatin1(c.Entrada))->trigger();
        else
            Janela->Close();
        EXPECT_EQ(Modais.Executados(), antes + (backup ? 2 : 1));  // every way out asks the exit dialog
        if (c.Resposta) {
            EXPECT_EQ(Caixas.Caixas(),
                      QList<QdTeste::TCaixa>({{QString::fromUtf8("O backup não foi concluído. Deseja sair do sistema "
                                                                 "sem o backup?"),
                                               QStringLiteral("Sair do sistema"),
                                               MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2}}));
        }
        else
            EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        EXPECT_EQ(Janela->isVisible(), !c.Fecha);
        EXPECT_EQ(
            Consultar(QStringLiteral("select count(*) from log_sys where observacoes = :o"),
                      {{QStringLiteral("o"), QStringLiteral("O backup não foi concluido ao sair do sistema")}})[0][0]
                .toInt(),
            c.LinhasAuditoria);
    }
}

// Log-off from the exit dialog: the children close, another user logs on and
// the frame comes back with that user's name and rights, the products on the
// first stock sector and the company's state read again.
TEST_F(TfrmCustomMainTest, LogoffFromTheExitDialogLetsAnotherUserIn) {
    Operador(5, QStringLiteral("ANA"), QStringLiteral("ana5"));
    Operador(6, QStringLiteral("BIA"), QStringLiteral("bia6"));
    Conceder(6, QString::fromLatin1(Hub.Definicao(QStringLiteral("actAbrirCadClientes"))->Chave));
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadClientes"), [](TAction&) {});
    Empresa(QStringLiteral("LOJA"), QString());
    TProdutos produtos;
    Produtos = &produtos;
    const auto semProdutos = qScopeGuard([] {
        Produtos = nullptr;
        UFEmpresa.clear();
    });
    produtos.SetSetor(7);
    UFEmpresa = QStringLiteral("SP");
    Executar(QStringLiteral("update cademp set auf = 'PR' where acodemp = '1'"));
    Abrir();
    Entrar(5);
    Janela->Show();
    QPointer<TfrmFilho> filho = TForm::Create<TfrmFilho>();
    filho->Show();
    Modais.Esperar([](TForm& F) {
        dynamic_cast<TfrmDlgLogoff&>(F).cboOpcoes->setCurrentIndex(TfrmDlgLogoff::opLogoff);
        return int(mrOk);
    });
    Caixas.Responder(IDYES);
    Modais.Esperar([](TForm& F) {
        auto& logon = dynamic_cast<TfrmDlgLogon&>(F);
        logon.findChild<TztEdit*>(QStringLiteral("edtCodigo"))->SetText(QStringLiteral("6"));
        logon.edtCodigoExit();
        logon.edtSenhaEnter();
        logon.findChild<TztEdit*>(QStringLiteral("edtSenha"))->SetText(QStringLiteral("bia6"));
        logon.btnOkClick();
        return int(logon.ModalResult());
    });
    Janela->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Caixas.Caixas().value(0),
              (QdTeste::TCaixa{QStringLiteral("Efetuar logoff do Quindora"),
                               QStringLiteral("Quer realmente efetuar logoff?"), Caixas.Caixas().value(0).Flags}));
    EXPECT_TRUE(Janela->isVisible());
    EXPECT_TRUE(filho.isNull());
    EXPECT_EQ(Janela->Painel(1)->text(), QStringLiteral("Op.: BIA"));
    EXPECT_EQ(Janela->ItemMenu(QStringLiteral("mnuArquivoEfetuarLogoff"))->text(),
              QStringLiteral("Efetuar logoff de BIA..."));
    EXPECT_TRUE(Janela->ItemMenu(QStringLiteral("tbCadClientes"))->isEnabled());
    EXPECT_EQ(produtos.GetSetor(), QVariant(1));
    EXPECT_EQ(UFEmpresa, QStringLiteral("PR"));
}

// After a log-off this window hides and the logon, a form (forms never keep
// the program alive), is all there is: a box closing over it was the last
// window to Qt, whose automatic quit then cancelled the logon and ended the
// program. It takes the running event loop, as in the program.
TEST_F(TfrmCustomMainTest, AMistakeAtTheLogonAfterALogoffKeepsTheProgramRunning) {
    Operador(5, QStringLiteral("ANA"), QStringLiteral("ana5"));
    Abrir();
    Entrar(5);
    Janela->Show();
    // Boxes as the user meets them: windows of their own, closed by a button.
    const TMessageBoxHook roteiro = SetMessageBoxHook([](const QString& Texto, const QString& Titulo, int Flags) {
        QMessageBox caixa(QMessageBox::Warning, Titulo, Texto);
        QTimer::singleShot(0, &caixa, &QDialog::accept);
        caixa.exec();
        return (Flags & 0x000F) == MB_YESNO ? IDYES : IDOK;
    });
    const auto restaurar = qScopeGuard([roteiro] { SetMessageBoxHook(roteiro); });
    bool logonAberto = false;
    Modais.Esperar([&](TForm& F) {
        auto& logon = dynamic_cast<TfrmDlgLogon&>(F);
        logon.findChild<TztEdit*>(QStringLiteral("edtCodigo"))->SetText(QStringLiteral("5"));
        logon.edtCodigoExit();
        logon.edtSenhaEnter();
        logon.findChild<TztEdit*>(QStringLiteral("edtSenha"))->SetText(QStringLiteral("errada"));
        logon.btnOkClick();
        QCoreApplication::processEvents();  // a quit Qt posted meanwhile is handled here
        logonAberto = logon.isVisible() && logon.ModalResult() == mrNone;
        logon.findChild<TztEdit*>(QStringLiteral("edtSenha"))->SetText(QStringLiteral("ana5"));
        logon.btnOkClick();
        return int(logon.ModalResult());
    });
    QTimer::singleShot(0, Janela.get(), [this] {
        Janela->mnuArquivoEfetuarLogoffClick();
        QTimer::singleShot(0, [] { QCoreApplication::exit(7); });
    });
    EXPECT_EQ(QCoreApplication::exec(), 7) << "the program ended on its own";
    EXPECT_TRUE(logonAberto);
    EXPECT_TRUE(Janela->isVisible());
}

TEST_F(TfrmCustomMainTest, LogoffAnsweredNoKeepsTheUserAndTheWindows) {
    Operador(5, QStringLiteral("ANA"), QStringLiteral("ana5"));
    Abrir();
    Entrar(5);
    Janela->Show();
    QPointer<TfrmFilho> filho = TForm::Create<TfrmFilho>();
    filho->Show();
    Caixas.Responder(IDNO);
    Janela->mnuArquivoEfetuarLogoffClick();
    EXPECT_TRUE(Janela->isVisible());
    EXPECT_FALSE(filho.isNull());
    EXPECT_EQ(Janela->Painel(1)->text(), QStringLiteral("Op.: ANA"));
}

TEST_F(TfrmCustomMainTest, CloseAllAsksEveryChildAndKeepsTheOnesThatRefuse) {
    Abrir();
    Janela->Show();
    QPointer<TfrmFilho> recusa = TForm::Create<TfrmFilho>();
    recusa->Recusar = true;
    recusa->Show();
    QPointer<TfrmFilho> aceita = TForm::Create<TfrmFilho>();
    aceita->Show();
    Janela->mnuJanelasFecharTodasClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(recusa.isNull());
    EXPECT_TRUE(aceita.isNull());
    EXPECT_EQ(Janela->MDIClient()->subWindowList().size(), 1);
}

TEST_F(TfrmCustomMainTest, TipsAssistantShowsTheUnreadTipsAndMarksEachShownOneRead) {
    Operador(5, QStringLiteral("ANA"), QStringLiteral("ana5"));
    Operador(6, QStringLiteral("BIA"), QStringLiteral("bia6"));
    Dica(1, "00", QStringLiteral("Primeira"));
    Dica(2, "01", QString::fromUtf8("Relatório novo"));
    Dica(3, "00", QStringLiteral("Lida"), {5});
    Dica(4, "01", QStringLiteral("Lida por outro"), {6});
    Abrir();
    Entrar(5);
    Janela->Show();
    TAssistenteDicas* assistente = Janela->Assistant1();
    ASSERT_TRUE(assistente->isVisible());
    EXPECT_EQ(assistente->Quantidade(), 3);
    EXPECT_EQ(assistente->Texto(), QStringLiteral("1: Primeira"));
    EXPECT_EQ(DicasLidas(5), (QList<int>{1, 3}));
    assistente->Proxima();
    EXPECT_EQ(assistente->Texto(), QString::fromUtf8("2: Relatório novo"));
    EXPECT_EQ(DicasLidas(5), (QList<int>{1, 2, 3}));
    assistente->Anterior();
    EXPECT_EQ(assistente->Texto(), QStringLiteral("1: Primeira"));
    EXPECT_EQ(DicasLidas(6), (QList<int>{4}));

    // The next showing offers only what is still unread; then nothing.
    Janela->hide();
    Janela->Show();
    EXPECT_EQ(assistente->Quantidade(), 1);
    EXPECT_EQ(assistente->Texto(), QStringLiteral("4: Lida por outro"));
    Janela->hide();
    Janela->Show();
    EXPECT_EQ(assistente->Quantidade(), 0);
    EXPECT_FALSE(assistente->isVisible());
}

// The menu entry and the balloon's check box both write the station setting,
// and the next showing follows it.
TEST_F(TfrmCustomMainTest, ShowTipsAtStartFollowsTheMenuEntryAndTheCheckBox) {
    Operador(5, QStringLiteral("ANA"), QStringLiteral("ana5"));
    Dica(1, "00", QStringLiteral("Primeira"));
    Abrir();
    Entrar(5);
    QAction* menu = Janela->ItemMenu(QStringLiteral("mnuExibirDicasAoEntrar"));
    TAssistenteDicas* assistente = Janela->Assistant1();
    const QString chave = QStringLiteral("baloes.ExibirDicasAoEntrar");
    // Each showing closes the balloon first and adds a new tip: only a showing
    // that offers tips reads it.
    const auto mostrar = [&](int NovaDica) {
        assistente->hide();
        Dica(NovaDica, "00", QStringLiteral("Nova %1").arg(NovaDica));
        Janela->hide();
        Janela->Show();
    };
    Janela->Show();  // the setting is absent: tips are shown
    EXPECT_TRUE(menu->isChecked());
    EXPECT_TRUE(assistente->isVisible());

    menu->trigger();
    EXPECT_FALSE(GetLocalConfig().LerBool(chave, true));
    mostrar(2);
    EXPECT_FALSE(menu->isChecked());
    EXPECT_FALSE(assistente->isVisible());
    EXPECT_EQ(DicasLidas(5), QList<int>{1});

    menu->trigger();
    EXPECT_TRUE(GetLocalConfig().LerBool(chave, false));
    mostrar(3);
    EXPECT_TRUE(menu->isChecked());
    ASSERT_TRUE(assistente->isVisible());
    EXPECT_EQ(assistente->Texto(), QStringLiteral("2: Nova 2"));

    assistente->NaoMostrar()->setChecked(true);
    EXPECT_FALSE(GetLocalConfig().LerBool(chave, true));
    EXPECT_FALSE(menu->isChecked());
    mostrar(4);
    EXPECT_FALSE(assistente->isVisible());
    EXPECT_EQ(DicasLidas(5), (QList<int>{1, 2}));
}

// A main window whose executable reports the given version flags.
class TJanelaVersao : public TfrmMainVeltrano {
public:
    using TfrmMainVeltrano::TfrmMainVeltrano;
    bool Tem = false;
    bool Flags[4] = {};

protected:
    bool FlagsVersao(bool& SpecialBuild, bool& PrivateBuild, bool& Debug, bool& PreRelease) override {
        SpecialBuild = Flags[0];
        PrivateBuild = Flags[1];
        Debug = Flags[2];
        PreRelease = Flags[3];
        return Tem;
    }
};

TEST_F(TfrmCustomMainTest, TestVersionLabelShownOnlyForAPreReleaseBuild) {
    struct {
        const char* Caso;
        bool Tem;
        bool Flags[4];  // special, private, debug, pre-release
        bool Visivel;
    } const casos[] = {
        {"no version information", false, {false, false, false, false}, false},
        {"release", true, {false, false, false, false}, false},
        {"special, private and debug", true, {true, true, true, false}, false},
        {"pre-release", true, {false, false, false, true}, true},
        {"every flag", true, {true, true, true, true}, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        auto* janela = TForm::Create<TJanelaVersao>(Hub);
        Janela.reset(janela);
        janela->Tem = c.Tem;
        std::copy(std::begin(c.Flags), std::end(c.Flags), janela->Flags);
        janela->Show();
        auto* rotulo = janela->findChild<QLabel*>(QStringLiteral("lblTestVersion"));
        EXPECT_EQ(!rotulo->isHidden(), c.Visivel);
        // A later showing without the flag does not hide it again.
        std::fill(std::begin(janela->Flags), std::end(janela->Flags), false);
        janela->hide();
        janela->Show();
        EXPECT_EQ(!rotulo->isHidden(), c.Visivel);
    }
}

TEST(ExtrairIcone, LoadsTheFirstIconOfAnImageFileOnly) {
    QdTeste::TPastaTemporaria pasta;
    QImage imagem(48, 48, QImage::Format_ARGB32);
    imagem.fill(Qt::red);
    ASSERT_TRUE(imagem.save(pasta.Arquivo(QStringLiteral("um.ico")), "ICO"));
    ASSERT_TRUE(imagem.save(pasta.Arquivo(QStringLiteral("um.png")), "PNG"));
    QdTeste::GravarArquivo(pasta.Arquivo(QStringLiteral("texto.ico")), "isto nao e um icone");
    struct {
        const char* Arquivo;
        bool Carregou;
    } const casos[] = {
        {"um.ico", true}, {"um.png", true}, {"texto.ico", false}, {"nao_existe.ico", false}, {"", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Arquivo);
        const QString nome = *c.Arquivo ? pasta.Arquivo(QString::fromLatin1(c.Arquivo)) : QString();
        QIcon icone;
        EXPECT_EQ(ExtrairIcone(nome, 32, icone), c.Carregou);
        EXPECT_EQ(icone.isNull(), !c.Carregou);
        if (c.Carregou) {
            EXPECT_EQ(icone.pixmap(32, 32).toImage().pixelColor(16, 16), QColor(Qt::red));
        }
    }
}

// Pictures for review when QD_FOTOS names a folder: the frame of a user with
// some rights, and the same frame with the stock side menu open.
TEST_F(TfrmCustomMainTest, PicturesOfTheMainWindowAndASideMenu) {
    if (qEnvironmentVariableIsEmpty("QD_FOTOS")) GTEST_SKIP() << "QD_FOTOS not set";
    Operador(5, QStringLiteral("ANA"), QStringLiteral("ana5"));
    for (const char* acao : {"actAbrirCadClientes", "actAbrirCadProdutos", "actAbrirConProdutos",
                             "actAbrirLanContasReceber", "actAbrirConContasReceber", "actAbrirCadFornecedores",
                             "actRelVendasNoPeriodo", "actAbrirLanNFeEntCompra", "actAbrirConNotasFiscaisSai"})
        Conceder(5, QString::fromLatin1(Hub.Definicao(QString::fromLatin1(acao))->Chave));
    Parametro(QStringLiteral("modo_emissao_nfe"), 5);
    Empresa(QString::fromUtf8("MATERIAIS DE CONSTRUÇÃO ALFA LTDA"), QStringLiteral("Matriz"));
    Abrir();
    Entrar(5);
    Janela->Show();
    Janela->tmrContingenciaTimer();
    ASSERT_TRUE(QdTeste::Ativar(Janela.get()));
    // The picture's size, not the (maximised) offscreen screen's.
    Janela->showNormal();
    Janela->resize(1280, 720);
    QCoreApplication::processEvents();
    FotografarWidget(*Janela, QStringLiteral("principal"));
    QTest::keyClick(Janela.get(), Qt::Key_F5);
    FotografarWidget(*Janela, QStringLiteral("principal_cortina"));
    Janela->Cortina(0)->MostrarPagina(1);
    FotografarWidget(*Janela->Cortina(0), QStringLiteral("cortina_estoque_relatorios"));
}

// The "Ajuda" menu of user 0: what is built enabled, the rest greyed, with
// the hint a disabled entry shows under the mouse.
TEST_F(TfrmCustomMainTest, PictureOfAMenuWithEntriesNotBuiltYet) {
    const QString pasta = qEnvironmentVariable("QD_FOTOS");
    if (pasta.isEmpty()) GTEST_SKIP() << "QD_FOTOS not set";
    Abrir();
    Entrar(0);
    Janela->Show();
    ASSERT_TRUE(QdTeste::Ativar(Janela.get()));
    auto* menu = Barra().findChild<QMenu*>(QStringLiteral("mnuAjuda"));
    ASSERT_NE(menu, nullptr);
    menu->popup(QPoint(0, 0));
    QCoreApplication::processEvents();
    QAction* desligada = nullptr;
    for (QAction* a : menu->actions())
        if (auto* i = qobject_cast<TItemAcao*>(a); i && i->Acao().objectName() == QLatin1String("actAbrirConteudo"))
            desligada = a;
    ASSERT_NE(desligada, nullptr);
    ASSERT_FALSE(desligada->isEnabled());
    const QRect linha = menu->actionGeometry(desligada);
    QToolTip::showText(menu->mapToGlobal(linha.center()), desligada->toolTip(), menu);
    QCoreApplication::processEvents();
    const QPixmap imagemMenu = menu->grab();
    QPixmap dica;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) dica = w->grab();
    QPixmap foto(std::max(imagemMenu.width(), linha.center().x() + dica.width()),
                 std::max(imagemMenu.height(), linha.bottom() + dica.height() + 4));
    foto.fill(Qt::white);
    QPainter p(&foto);
    p.drawPixmap(0, 0, imagemMenu);
    p.drawPixmap(linha.center().x(), linha.bottom() + 4, dica);
    p.end();
    foto.save(pasta + QStringLiteral("/menu-proxima-versao.png"));
    QToolTip::hideText();
    menu->hide();
}

TEST_F(TfrmCustomMainTest, PictureOfTheTipsAssistant) {
    if (qEnvironmentVariableIsEmpty("QD_FOTOS")) GTEST_SKIP() << "QD_FOTOS not set";
    Operador(5, QStringLiteral("ANA"), QStringLiteral("ana5"));
    Dica(1, "00",
         QString::fromUtf8("Agora você pode consultar as notas fiscais emitidas pela tecla F6, no menu de vendas."));
    Dica(2, "01", QString::fromUtf8("O backup pode ser feito ao sair do sistema."));
    Abrir();
    Entrar(5);
    Janela->Show();
    ASSERT_TRUE(QdTeste::Ativar(Janela.get()));
    Janela->showNormal();
    Janela->resize(1280, 720);
    QCoreApplication::processEvents();
    FotografarWidget(*Janela, QStringLiteral("principal_dicas"));
}

}  // namespace tst_fmCustomMain_impl
