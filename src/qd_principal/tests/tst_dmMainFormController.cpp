#include <dmMainFormController.h>

#include "EstacaoDemo.h"

#include <QdFixtureBanco.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <dm1_ger.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmUsuarios.h>
#include <fmDlgEnviarEmail.h>
#include <uTelasRegistradas.h>
#include <uAppCorePermissoes.h>
#include <uQD_Proc.h>
#include <uVarConst.h>
#include <ztFunc.h>

#include <QScopeGuard>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

namespace tst_dmMainFormController_impl {

using QdTeste::TCaixasRoteirizadas;

const QSet<QString> SempreHabilitadas = {
    "actConfigImpressoras",       "actAbrirCalculadora",   "actAbrirCriarBackup",          "actAbrirConteudo",
    "actAbrirAjudaProcurar",      "actAbrirAjudaComoUsar", "actAbrirInformacoesSistema",   "actAbrirAjudaSobre",
    "actAbrirAjudaTutorial",      "actFazerMigracaoBD",    "actAbrirEnvioEmail",           "actAbrirNotificacoes",
    "actAbrirConfigNotificacoes", "actAbrirImportadorNCM", "actSincronizarTabelasEstoque", "actAbrirInfoPedidoOS",
    "actUploadImagesFromPath",
};

const QSet<QString> NuncaHabilitadas = {
    "actRelVendasPorVendedorProduto",
    "actRelContasPagarXPagasFornecedor",
    "actAbrirCadCuponsDesconto",
    "actRelPrevisaoConsumo",
    "actRelComisVarejoAtacado",
    "actPopupProdutosComPrecosDesatualizados",
    "actAbrirOPConHistogramaProducao",
    "actAbrirOPConIndicadoresProducao",
    "actAbrirOPLotes",
    "actAbrirOPMovimento",
    "actRelOPPeriodo",
    "actVisualizarMenuProducao",
    "actConMovimentacoesContabeis",
    "actAbrirConfigOperacoesContabeis",
    "actAbrirRelIndicadoresFinanceiros",
    "actAbrirConAvanCheques",
    "actRelFichaKardex",
    "actGerarRemessaCobranca",
    "actRelDespesasXMetasCategoriasAcumuladoAnalitico",
    "actAbrirImportadorCEST",
};

const QSet<QString> SoUsuario0 = {
    "actSincronizarTabelasEstoque", "actUploadImagesFromPath",     "actFazerMigracaoBD",
    "actAbrirCadSetores",           "actAbrirLanSolicitacaoTroca", "actRelListagemSolicitacaoTroca",
};

// The actions without a handler of the old program; the manual history
// entry of a production order got its dialog.
const QSet<QString> SemManipulador = {
    "actAbrirLanNotasEnt",      "actAbrirLanNotasSai",
    "actAbrirCalculadora",      "actAbrirAjudaTutorial",
    "actAbrirLanNFConsumidor",  "actRelComisVarejoAtacado",
    "actAbrirOPConHistogramaProducao", "actAbrirOPConIndicadoresProducao",
    "actAbrirOPMovimento",
    "actVisualizarMenuProducao", "actAbrirRelHistRequisicaoProducao",
    "actGerarRemessaCobranca",
};

// Those and the fourteen whose handler does nothing: no screen will ever
// make them do something.
QSet<QString> NadaFazem(const TMainFormController& Hub) {
    QSet<QString> r;
    for (TAction* a : Hub.ActionList1.Actions()) {
        const TAbertura Abertura = Hub.Definicao(a->objectName())->Abertura;
        if (Abertura == TAbertura::Vazio || Abertura == TAbertura::SemManipulador) r.insert(a->objectName());
    }
    return r;
}

// As if every screen were built: only the rights and settings decide.
void AbrirTudo(TMainFormController& Hub) {
    for (TAction* a : Hub.ActionList1.Actions()) Hub.RegistrarAbertura(a->objectName(), [](TAction&) {});
}

QSet<QString> Habilitadas(const TMainFormController& Hub) {
    QSet<QString> r;
    for (TAction* a : Hub.ActionList1.Actions())
        if (a->Enabled()) r.insert(a->objectName());
    return r;
}

struct TDireito {
    const char* Chave;
    int Bits;
};

class TMainFormControllerTest : public ::testing::Test {
protected:
    TMainFormControllerTest() {
        Hub.LerNovidade = [this](const QString& Chave) { return Lidas.contains(Chave); };
        Hub.GravarNovidade = [this](const QString& Chave) { Gravadas.append(Chave); };
    }

    void Dar(std::initializer_list<TDireito> Direitos) {
        for (const TDireito& d : Direitos)
            Permissoes.Add(std::make_shared<TPermissao>(QString::fromUtf8(d.Chave), d.Bits, QString()));
    }
    // Every key of the permission catalogue with every bit, as user 0 gets it.
    void DarTudo() {
        auto Catalogo = CriarCatalogoPermissoes();
        for (int i = 0; i < Catalogo->Count(); ++i) {
            IPermissaoPtr p = Catalogo->GetItem(i)->Clone();
            p->SetDireitos(2147483647);
            Permissoes.Add(p);
        }
    }
    void Aplicar(int CodUsuario = 5) {
        Ctx.Permissoes = &Permissoes;
        Ctx.CodUsuario = CodUsuario;
        Hub.AplicarPermissoes(Ctx);
    }
    QSet<QString> Habilitadas() const { return tst_dmMainFormController_impl::Habilitadas(Hub); }
    QSet<QString> Visiveis() const {
        QSet<QString> r;
        for (TAction* a : Hub.ActionList1.Actions())
            if (a->Visible()) r.insert(a->objectName());
        return r;
    }
    QSet<QString> Todas() const {
        QSet<QString> r;
        for (TAction* a : Hub.ActionList1.Actions()) r.insert(a->objectName());
        return r;
    }
    void AbrirTudo() { tst_dmMainFormController_impl::AbrirTudo(Hub); }
    TAction& A(const char* Nome) {
        TAction* a = Hub.Acao(QString::fromUtf8(Nome));
        EXPECT_NE(a, nullptr) << Nome;
        return *a;
    }

    TMainFormController Hub;
    TPermissoes Permissoes;
    TContextoAcesso Ctx;
    QStringList Lidas, Gravadas;
};

TEST_F(TMainFormControllerTest, EveryTableActionExistsOnceWithItsCategoryCaptionAndShortcut) {
    const auto& Acoes = Hub.ActionList1.Actions();
    EXPECT_EQ(Acoes.size(), 480);
    EXPECT_EQ(Todas().size(), 480) << "names must be unique";

    QHash<QString, int> PorCategoria;
    for (TAction* a : Acoes) ++PorCategoria[a->Category()];
    const QHash<QString, int> Esperado = {
        {"Cadastros", 62},   {"Menu Arquivo", 3}, {"Ajuda", 6},
        {"Compras", 1},      {"Estoque", 1},      {"", 3},
        {"Lancamentos", 40}, {"Faturamento", 37}, {"Manutenções", 22},
        {"Consultas", 33},   {"Ferramentas", 33}, {"Produção", 32},
        {"Financeiro", 30},  {"Relatorios", 177},
    };
    EXPECT_EQ(PorCategoria, Esperado);

    struct {
        const char* Acao;
        const char* Caption;
    } const Casos[] = {
        {"actAbrirCadNCM", "Cadastro da Tabela &NCM"},
        {"actAbrirCadUsuarios", "Cadastro de &Usuários, senhas e acessos"},
        {"actAbrirAjudaProcurar", "&Procurar Ajuda Sobre..."},
        {"actAlterarNumeracaoRomaneio", "Alterar Numeração - Romaneio "},  // the blank belongs to it
        {"actEmiNFeSaiOutrasEsp", "Emissão de Notas de Saída  (Outras)  - Especial"},
        {"actAbrirLanNFConsumidor", "actAbrirLanNFConsumidor"},
        {"actContas", ""},
        {"actAbrirConClientes", "Consulta de Clientes"},
        {"actAbrirMovOPPausarProducao", "Pausar"},
        {"actLancamentosContabeis", "Movimentação de Recursos"},
        {"actRelListagemBancos", "Listagem de Bancos"},
        {"actRelEtiquetasPreco", "Etiquetas de preços (Modelo: Cêra, confecção e etc)"},
    };
    for (const auto& c : Casos) {
        SCOPED_TRACE(c.Acao);
        EXPECT_EQ(A(c.Acao).Caption(), QString::fromUtf8(c.Caption));
    }
    EXPECT_EQ(A("actRelProdutosSemSaida").Caption(), QString::fromUtf8("Produtos Sem Saída a Mais de \"N\" Dias"));

    const struct {
        const char* Acao;
        const char* Tecla;
    } Atalhos[] = {
        {"actAbrirConfiguracoesSistema", "F10"},       {"actPesqRef", "Ctrl+F3"},
        {"actAbrirConReferencia", "Ctrl+F3"},          {"actAbrirOPLancamento", "Ctrl+F5"},
        {"actAbrirMovOPIniciarProducao", "Ctrl+F6"},   {"actAbrirMovOPPausarProducao", "Ctrl+F7"},
        {"actAbrirOPApontamento", "Ctrl+F8"},          {"actAbrirMovOPFinalizarProducao", "Ctrl+F9"},
        {"actAbrirMovOPCancelarProducao", "Ctrl+F12"},
    };
    int ComAtalho = 0;
    for (TAction* a : Acoes) ComAtalho += a->shortcut().isEmpty() ? 0 : 1;
    EXPECT_EQ(ComAtalho, 9);
    for (const auto& c : Atalhos) EXPECT_EQ(A(c.Acao).shortcut(), QKeySequence(c.Tecla)) << c.Acao;
}

// The screens built in the libraries below open from their actions once the
// start-up has registered them; the others still do nothing.
TEST_F(TMainFormControllerTest, RegisteredScreensOpenFromTheirActions) {
    RegistrarTelas(Hub);
    DarTudo();
    Aplicar(0);
    QdTeste::TModalRoteirizado Modais;
    QStringList Abertas;
    Modais.Esperar([&](TForm& F) {
        Abertas << F.objectName();
        return int(mrOk);
    });
    EXPECT_TRUE(A("actAbrirAjudaSobre").Execute());
    EXPECT_EQ(Abertas, QStringList{"frmDlgSobreSistema"});
    A("actAbrirCadNCM").Execute();  // its registry is not built yet
    EXPECT_EQ(Modais.Executados(), 1);
    // The receipt reads its default text from the station file.
    QdTeste::TPastaTemporaria estacao;
    ArquivoConfig = estacao.Arquivo(QStringLiteral("qd_config.ini"));
    const auto semEstacao = qScopeGuard([] {
        LiberarLocalConfig();
        ArquivoConfig = QString();
    });
    for (const char* acao : {"actImpressaoRecibo", "actAbrirInfoPedidoOS"}) {
        Modais.Esperar([&](TForm& F) {
            Abertas << F.objectName() + u':' + F.Caption();
            return int(mrCancel);
        });
        EXPECT_TRUE(A(acao).Execute()) << acao;
    }
    EXPECT_EQ(Abertas, QStringList({"frmDlgSobreSistema", QString::fromUtf8("frmDlgEmissaoRecibos:Emissão de Recibos"),
                                    QString::fromUtf8("frmDlgGetNumPedido:Informações do Pedido/OS")}));
}

TEST_F(TMainFormControllerTest, NothingCanRunBeforeTheFirstLogon) {
    EXPECT_TRUE(Habilitadas().isEmpty());
    bool Aberta = false;
    Hub.RegistrarAbertura("TfrmDlgConfigImpressoras", [&](TAction&) { Aberta = true; });
    EXPECT_FALSE(A("actConfigImpressoras").Execute());
    EXPECT_FALSE(Aberta);
}

// Each case: the rights given, then exactly what is enabled beyond the
// always-enabled actions. A hidden action cannot run (Qt disables it), so the
// user-0 entries are off for anybody else.
TEST_F(TMainFormControllerTest, RightsEnableExactlyTheirActions) {
    struct Caso {
        const char* Nome;
        std::initializer_list<TDireito> Direitos;
        bool Industria;
        bool ServidorFotos;
        QSet<QString> Extras;
    };
    const int Acesso = TPermissao::BitAcessar(), Imprimir = TPermissao::BitImprimir(),
              Consultar = TPermissao::BitConsultar();
    const Caso Casos[] = {
        {"no rights", {}, true, false, {}},
        {"a key shared by a screen and its query",
         {{"CLIENTES", Acesso}},
         false,
         false,
         {"actAbrirCadClientes", "actAbrirConClientes"}},
        {"one right opens the model-1 and the NF-e screen",
         {{"EMI_NF_VENDA", Acesso}},
         false,
         false,
         {"actEmiNF1Venda", "actEmiNFeVenda"}},
        {"access enables the screen, not the listing", {{"BANCOS", Acesso}}, false, false, {"actAbrirCadBancos"}},
        {"print enables the listing, not the screen", {{"BANCOS", Imprimir}}, false, false, {"actRelListagemBancos"}},
        {"a query key wants the query bit", {{"COTACAO", Acesso}}, false, false, {}},
        {"the query bit", {{"COTACAO", Consultar}}, false, false, {"actAbrirCadCotacao"}},
        {"keys compare case-sensitively", {{"clientes", Acesso}}, false, false, {}},
        {"the trailing blank of PAUSAR_OP counts", {{"PAUSAR_OP", Acesso}}, false, false, {}},
        {"PAUSAR_OP with its blank", {{"PAUSAR_OP ", Acesso}}, false, false, {"actAbrirMovOPPausarProducao"}},
        {"bits other than access do not enable a screen", {{"CLIENTES", 31}}, false, false, {}},
        {"import note without industry", {{"EMI_NF_ENT_IMP", Acesso}}, false, false, {}},
        {"import note for an industry", {{"EMI_NF_ENT_IMP", Acesso}}, true, false, {"actEmiNFeEntImportacao"}},
        {"image editor with the shared photo server", {{"PROD_IMG_EDIT", Acesso}}, false, true, {}},
        {"image editor without it", {{"PROD_IMG_EDIT", Acesso}}, false, false, {"actAbrirProductImageEditor"}},
    };
    AbrirTudo();
    for (const Caso& c : Casos) {
        SCOPED_TRACE(c.Nome);
        Permissoes.Clear();
        Dar(c.Direitos);
        Ctx.EquiparadaIndustria = c.Industria;
        Ctx.UsaServidorFotosCompart = c.ServidorFotos;
        Aplicar();
        EXPECT_EQ(Habilitadas(), (SempreHabilitadas - SoUsuario0 - SemManipulador) + c.Extras);
    }
}

TEST_F(TMainFormControllerTest, User0HoldsEveryRightAndSeesTheUser0Entries) {
    AbrirTudo();
    DarTudo();
    Ctx.EquiparadaIndustria = true;
    Aplicar(0);
    // Of what this customer sees, only the never-enabled entries and those
    // that do nothing stay off.
    EXPECT_EQ(Habilitadas(), Visiveis() - NuncaHabilitadas - NadaFazem(Hub));
    EXPECT_TRUE(Habilitadas().contains(SoUsuario0));
    // Also for the entries this customer does not see, every key is one of the catalogue.
    for (TAction* a : Hub.ActionList1.Actions()) {
        const QString Chave = QString::fromUtf8(Hub.Definicao(a->objectName())->Chave);
        if (!Chave.isEmpty()) {
            EXPECT_TRUE(Permissoes.PodeAcessar(Chave)) << a->objectName().toStdString();
        }
    }

    // The same rights for another user: those entries are hidden.
    Aplicar(7);
    EXPECT_EQ(Visiveis() & SoUsuario0, QSet<QString>());
    EXPECT_TRUE(Habilitadas().contains(QStringLiteral("actAbrirCadClientes")));
    // A later logon with fewer rights takes them away again.
    Permissoes.Clear();
    Aplicar(7);
    EXPECT_EQ(Habilitadas(), SempreHabilitadas - SoUsuario0 - SemManipulador);
}

TEST_F(TMainFormControllerTest, VisibilityFollowsCustomerSettingsAndEnvironmentNeverRights) {
    struct Caso {
        const char* Nome;
        int CodCliente;
        bool Romaneio, ManutEstoque;
        const char* Ambiente;
        QStringList Visiveis, Ocultas;
    };
    const Caso Casos[] = {
        {"standard customer",
         0,
         false,
         false,
         "",
         {"actRelComissaoDosVendedoresNoPeriodoFP", "actAbrirCadClientes"},
         {"actAbrirRelDRE", "actAbrirCadCuponsDesconto", "actAbrirCadTabelaPrecos", "actAbrirMovEstoque",
          "actAbrirLanNFeEntCompraOutrasMercadorias", "actAbrirLanNF1EntCompraOutrasMercadorias",
          "actEmiRomaneioTransfSaiOutrasMercadorias", "actAbrirConAvanVendas", "actRelContasReceberCobranca",
          "actAbrirRelRazao"}},
        {"customer 4", 4, false, false, "", {"actAbrirRelDRE"}, {"actRelComissaoDosVendedoresNoPeriodoFP"}},
        {"customer 26", 26, false, false, "", {"actAbrirCadCuponsDesconto"}, {"actAbrirCadTabelaPrecos"}},
        {"customer 30", 30, false, false, "", {"actAbrirCadTabelaPrecos", "actAbrirFerramentaCalculoEstoqueMin"}, {}},
        {"customer 39", 39, false, false, "", {"actAbrirFerramentaCalculoEstoqueMin"}, {"actAbrirCadTabelaPrecos"}},
        {"romaneio setting",
         0,
         true,
         false,
         "",
         {"actAbrirLanNFeEntCompraOutrasMercadorias", "actAbrirLanNF1EntCompraOutrasMercadorias",
          "actEmiRomaneioTransfSaiOutrasMercadorias"},
         {"actAbrirMovEstoque"}},
        {"stock maintenance setting", 0, false, true, "", {"actAbrirMovEstoque"}, {}},
        {"development", 0, false, false, "development", {"actAbrirConAvanVendas"}, {}},
        {"development compares exactly", 0, false, false, "Development", {}, {"actAbrirConAvanVendas"}},
    };
    for (const Caso& c : Casos) {
        SCOPED_TRACE(c.Nome);
        Ctx.CodCliente = c.CodCliente;
        Ctx.PermiteEmissaoRomaneio = c.Romaneio;
        Ctx.PermManutEstoq = c.ManutEstoque;
        Ctx.Ambiente = QString::fromUtf8(c.Ambiente);
        Aplicar();  // no rights at all: rights never hide
        for (const QString& n : c.Visiveis) EXPECT_TRUE(Hub.Acao(n)->Visible()) << n.toStdString();
        for (const QString& n : c.Ocultas) EXPECT_FALSE(Hub.Acao(n)->Visible()) << n.toStdString();
    }
    EXPECT_FALSE(A("actAbrirCadCuponsDesconto").Enabled());
}

// The nine listings test the print right again when run: a right withdrawn
// since the last gating is refused with "Acesso negado" and nothing opens.
TEST_F(TMainFormControllerTest, GuardedListingsRefuseWithoutThePrintRight) {
    const struct {
        const char* Acao;
        const char* Chave;
    } Casos[] = {
        {"actRelListagemBancos", "BANCOS"},
        {"actRelListagemCategorias", "CATEGORIAS"},
        {"actRelListagemCFOPs", "CFOS"},
        {"actRelListagemClassesProdutos", "CLASSES"},
        {"actRelListagemEstacoes", "ESTACOES"},
        {"actRelListagemNCM", "TABELA_NCM"},
        {"actRelListagemSubclassesProdutos", "SUBCLASSES"},
        {"actRelListagemUFs", "REGIOES"},
        {"actRelListagemUsuarios", "USUARIOS"},
    };
    for (const auto& c : Casos) {
        SCOPED_TRACE(c.Acao);
        const QString Nome = QString::fromUtf8(c.Acao);
        int Abertas = 0;
        Hub.RegistrarAbertura(Nome, [&](TAction&) { ++Abertas; });
        Permissoes.Clear();
        Dar({{c.Chave, TPermissao::BitImprimir()}});
        Aplicar();
        ASSERT_TRUE(A(c.Acao).Enabled());
        TCaixasRoteirizadas Caixas;
        EXPECT_TRUE(A(c.Acao).Execute());
        EXPECT_EQ(Abertas, 1);
        EXPECT_TRUE(Caixas.Caixas().isEmpty());

        // Access and every other bit do not stand in for print.
        Permissoes.Clear();
        Dar({{c.Chave, 63 & ~TPermissao::BitImprimir()}});
        EXPECT_TRUE(A(c.Acao).Execute());
        EXPECT_EQ(Abertas, 1);
        ASSERT_EQ(Caixas.Caixas().size(), 1);
        EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Acesso negado"));
    }
}

// An entry whose screen is not built yet is disabled and says why, whatever
// the rights; once its screen registers, the rights decide again.
TEST_F(TMainFormControllerTest, AnActionWithoutItsScreenIsDisabledAndSaysWhy) {
    const QString Proxima = QString::fromUtf8("Disponível em uma próxima versão");
    DarTudo();
    Aplicar(0);
    TCaixasRoteirizadas Caixas;
    for (const char* n : {"actAbrirCadClientes", "actAbrirConAvanRecbtosEletr", "actAbrirConteudo",
                          "actAbrirAjudaTutorial", "actAbrirCalculadora", "actRelResumoComprasPorUF"}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(A(n).Enabled());
        EXPECT_EQ(A(n).Hint(), Proxima);
        A(n).trigger();
    }
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
    // The new-entry mark stays until the screen really opened.
    EXPECT_TRUE(A("actAbrirConAvanRecbtosEletr").Checked());
    EXPECT_TRUE(Gravadas.isEmpty());
    // The hub's own operations have theirs from the start.
    EXPECT_TRUE(A("actEncerrarBalanco").Enabled());
    EXPECT_EQ(A("actEncerrarBalanco").Hint(), QStringLiteral("Abre o encerramento do Balanço"));

    int Abertas = 0;
    Hub.RegistrarAbertura("TfrmCadClientes", [&](TAction&) { ++Abertas; });
    // Registered under its action's name, an empty handler still does nothing.
    Hub.RegistrarAbertura("actAbrirCalculadora", [&](TAction&) { ++Abertas; });
    Permissoes.Clear();
    Aplicar(5);
    EXPECT_FALSE(A("actAbrirCadClientes").Enabled()) << "no right";
    EXPECT_EQ(A("actAbrirCadClientes").Hint(), QStringLiteral("Abre o cadastro de Clientes"));
    Dar({{"CLIENTES", TPermissao::BitAcessar()}});
    Aplicar(5);
    EXPECT_TRUE(A("actAbrirCadClientes").Execute());
    EXPECT_EQ(Abertas, 1);
    EXPECT_FALSE(A("actAbrirCalculadora").Enabled());
    EXPECT_FALSE(Hub.TemAbridor(QStringLiteral("actAbrirCalculadora")));
}

// The entries still waiting for their screens: the list shrinks as the
// screens land (regenerate with QD_UPDATE_GOLDEN=1 and review the diff).
TEST_F(TMainFormControllerTest, ActionsWithoutAnOpenerAreTheListedOnes) {
    RegistrarTelas(Hub);
    const QStringList Sem = Hub.AcoesSemAbridor();
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("AcoesSemAbridor.txt"), (Sem.join(u'\n') + u'\n').toUtf8()));
    // What does nothing by design is in the list for good.
    EXPECT_EQ(NadaFazem(Hub).size(), 26);
    EXPECT_TRUE(QSet<QString>(Sem.begin(), Sem.end()).contains(NadaFazem(Hub)));
    EXPECT_TRUE(SemManipulador.size() == 12 && NadaFazem(Hub).contains(SemManipulador));
}

TEST_F(TMainFormControllerTest, OpenersAreFoundByScreenClassAndAnActionsOwnWins) {
    Dar({{"EMI_NF_TRSF_ENT", TPermissao::BitAcessar()}, {"EMI_NF_OUTR_ENT", TPermissao::BitAcessar()}});
    QStringList Abertas;
    Hub.RegistrarAbertura("TfrmEmiNFeEntOutras", [&](TAction& a) { Abertas << a.objectName(); });
    Aplicar();
    A("actEmiNFeTransfEnt").Execute();
    A("actEmiNFeEntOutras").Execute();
    EXPECT_EQ(Abertas, QStringList({"actEmiNFeTransfEnt", "actEmiNFeEntOutras"}));

    Hub.RegistrarAbertura("actEmiNFeTransfEnt", [&](TAction&) { Abertas << "own"; });
    A("actEmiNFeTransfEnt").Execute();
    EXPECT_EQ(Abertas.last(), "own");

    // A report dialog serves many reports: only the action's own opener runs it.
    Dar({{"RES_COMP_P_UF", TPermissao::BitAcessar()}});
    Hub.RegistrarAbertura("TfrmDlgParamRelPeriodo", [&](TAction& a) { Abertas << a.objectName(); });
    Aplicar();
    A("actRelResumoComprasPorUF").Execute();
    EXPECT_EQ(Abertas.size(), 3);
    Hub.RegistrarAbertura("actRelResumoComprasPorUF", [&](TAction& a) { Abertas << a.objectName(); });
    Aplicar();
    A("actRelResumoComprasPorUF").Execute();
    EXPECT_EQ(Abertas.last(), "actRelResumoComprasPorUF");
}

TEST_F(TMainFormControllerTest, NewEntryMarksShowUntilOpenedOnThisStation) {
    Dar({{"CARTOES_BAND", TPermissao::BitAcessar()},
         {"CON_PEDIDOS_CPR", TPermissao::BitAcessar()},
         {"CON_DOC_ENT_PRD", TPermissao::BitAcessar()}});
    Lidas = {"novidades.CARTOES_ANTECIP"};
    Ctx.CodCliente = 30;  // shows the document queries
    for (const char* Tela : {"TfrmCadCartoesBandeiras", "TfrmConAvanPedidosCompra"})
        Hub.RegistrarAbertura(Tela, [](TAction&) {});
    Hub.RegistrarAbertura("actAbrirConAvanDocEntradaPorProdutos", [](TAction&) {});
    Aplicar();
    EXPECT_TRUE(A("actAbrirCadCartoesBandeiras").Checked());
    EXPECT_FALSE(A("actAbrirCadCartoesAntecipacao").Checked()) << "already opened here";
    EXPECT_FALSE(A("actAbrirConAvanPedidosCompra").Checked()) << "the gating never marks it";
    EXPECT_TRUE(A("actAbrirConAvanDocEntradaPorProdutos").Checked()) << "marked from creation";

    A("actAbrirCadCartoesBandeiras").trigger();
    A("actAbrirConAvanPedidosCompra").trigger();
    EXPECT_FALSE(A("actAbrirCadCartoesBandeiras").Checked());
    EXPECT_FALSE(A("actAbrirConAvanPedidosCompra").Checked()) << "a trigger must not toggle it back on";
    EXPECT_EQ(Gravadas, QStringList({"novidades.CARTOES_BAND", "novidades.CON_PEDIDOS_CPR"}));

    // Cleared without a setting: nothing written.
    A("actAbrirConAvanDocEntradaPorProdutos").Execute();
    EXPECT_FALSE(A("actAbrirConAvanDocEntradaPorProdutos").Checked());
    EXPECT_EQ(Gravadas.size(), 2);
}

// The gating of a logged-on user of the demo database: the rights loaded
// from the user's rows and groups, user 0 holding the whole catalogue.
class THubNoBancoTest : public TEstacaoDemo {};

// Being a supervisor grants nothing in the menus: only rights rows do.
TEST_F(THubNoBancoTest, LoggedOnUsersGetTheirLoadedRights) {
    Executar(QStringLiteral(
        "insert into USUARIOS (ACODUSUARIO, ANOMEUSUARIO, TIPO, ACODEMPRESA, LSUPERVISOR, LSUPERVISORDECX, "
        "LVENDEDOR, INATIVO, PROTEGIDO, UPDATED) values (20, 'GERENTE', 'U', '1', 'T', 'T', 'F', 'F', 'F', 'T')"));
    Tdm1 dm;
    TMainFormController Hub;
    Hub.LerNovidade = [](const QString&) { return false; };
    AbrirTudo(Hub);
    const QSet<QString> Base = SempreHabilitadas - SoUsuario0 - SemManipulador;

    ASSERT_TRUE(UsuarioLogado->FindByKey(20));
    ASSERT_TRUE(UsuarioLogado->GetSupervisor());
    Hub.AplicarPermissoes(*UsuarioLogado);
    EXPECT_EQ(Habilitadas(Hub), Base) << "a supervisor without rights rows";

    Executar(
        QStringLiteral("insert into TABPERM (ACODUSUARIO, ACODPROGRAMA, LACESSAR, LIMPRIMIR) "
                       "values (20, 'BANCOS', 'F', 'T')"));
    ASSERT_TRUE(UsuarioLogado->FindByKey(20));
    Hub.AplicarPermissoes(*UsuarioLogado);
    EXPECT_EQ(Habilitadas(Hub), Base + QSet<QString>{"actRelListagemBancos"});
    TCaixasRoteirizadas Caixas;
    EXPECT_TRUE(Hub.Acao("actRelListagemBancos")->Execute());
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << "the print right lets the listing through";

    // MARIA's rights come from her group.
    ASSERT_TRUE(UsuarioLogado->FindByKey(11));
    Hub.AplicarPermissoes(*UsuarioLogado);
    const QSet<QString> Maria = Habilitadas(Hub);
    EXPECT_TRUE(Maria.contains(QStringLiteral("actAbrirCadClientes")));
    EXPECT_TRUE(Maria.contains(QStringLiteral("actAbrirCadProdutos")));
    EXPECT_FALSE(Maria.contains(QStringLiteral("actRelListagemBancos")));
    EXPECT_TRUE(Hub.Acao("actRelListagemBancos")->Visible());

    ASSERT_TRUE(UsuarioLogado->FindByKey(0));
    Hub.AplicarPermissoes(*UsuarioLogado);
    const QSet<QString> Admin = Habilitadas(Hub);
    EXPECT_TRUE(Admin.contains(SoUsuario0));
    EXPECT_TRUE(Admin.contains(QStringLiteral("actAbrirCadBancos")));
    EXPECT_TRUE(Admin.contains(QStringLiteral("actAbrirMovOPPausarProducao")));
}

// "Enviar email..." opens the send dialog on the company's general account,
// not on the NF-e or boleto one.
TEST_F(THubNoBancoTest, EnviarEmailOpensTheDialogOnTheGeneralAccount) {
    Executar(QStringLiteral(
        "update tabparam set email_geral = 'loja@exemplo.com.br', smtpserver_geral = 'smtp.exemplo.com.br', "
        "smtpserverport_geral = 587, usuarioemail_geral = 'loja', senhaemail_geral = 'g3ral', "
        "requer_autenticacao_geral = 'T', tipocriptografia_geral = 1, nome_amigavel_email_geral = 'Loja', "
        "email_nfe = 'nfe@exemplo.com.br', smtpserver_nfe = 'smtp.nfe.exemplo.com.br'"));
    Tdm1 dm;
    ASSERT_TRUE(UsuarioLogado->FindByKey(12));  // a plain user: the entry is open to everybody
    MainFormController->LerNovidade = [](const QString&) { return false; };
    MainFormController->AplicarPermissoes(*UsuarioLogado);
    TSMTPData Conta;
    QdTeste::TModalRoteirizado Modal;
    Modal.Esperar([&](TForm& F) {
        EXPECT_EQ(F.Caption(), QStringLiteral("Enviar Email"));
        Conta = static_cast<TfrmDlgEnviarEmail&>(F).Smtp();
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao("actAbrirEnvioEmail")->Enabled());
    EXPECT_TRUE(MainFormController->Acao("actAbrirEnvioEmail")->Execute());
    EXPECT_EQ(Modal.Executados(), 1);
    EXPECT_EQ(Conta.Host, QStringLiteral("smtp.exemplo.com.br"));
    EXPECT_EQ(Conta.Porta, 587);
    EXPECT_EQ(Conta.EmailRemetente, QStringLiteral("loja@exemplo.com.br"));
    EXPECT_EQ(Conta.NomeRemetente, QStringLiteral("Loja"));
    EXPECT_EQ(Conta.Usuario, QStringLiteral("loja"));
    EXPECT_EQ(Conta.Senha, QStringLiteral("g3ral"));
    EXPECT_TRUE(Conta.UsarTLS);
    EXPECT_TRUE(Conta.RequerAutenticacao);
}

}  // namespace tst_dmMainFormController_impl
