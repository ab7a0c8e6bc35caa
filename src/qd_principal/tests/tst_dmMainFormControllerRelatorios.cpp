#include <dmMainFormController.h>

#include <QdFotos.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <Variants.h>
#include <fmDlgParamRelPeriodo.h>
#include <uAppCorePermissoes.h>
#include <uVarConst.h>
#include <ztButton.h>

#include <QComboBox>
#include <QStringList>
#include <QVariantList>

#include <gtest/gtest.h>

namespace tst_dmMainFormControllerRelatorios_impl {

using QdTeste::TModalRoteirizado;

// A report dialog of a later package as far as the hub sees it: a period
// dialog whose Ok hands over the parameter array its descendant fills.
class TfrmDlgParamRelTeste : public TfrmDlgParamRelPeriodo {
public:
    using TfrmDlgParamRelPeriodo::TfrmDlgParamRelPeriodo;
    QVariantList Parametros;

protected:
    void ObterParametros(QVariant& Valor) override { Valor = Parametros; }
};

QString Instante(const QVariant& V) {
    return V.isNull() ? QStringLiteral("Null")
                      : FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss.zzz"), VarToDateTime(V));
}

// One report run as the hub handed it over.
struct TExecucao {
    QString Classe;
    QString Periodo;  // "start - end", or "" without a period
    QVariant Parametros;
};

// Chooses a ready-made period in the dialog and presses Ok once, as the user
// does; the dialog stays open after Ok, so Cancela closes it.
void EscolherMesAnterior(TForm& Dialogo) {
    Dialogo.findChild<QComboBox*>(QStringLiteral("cboPeriodo"))->setCurrentIndex(5);  // "Mês Anterior"
}
int Confirmar(TForm& Dialogo) {
    Dialogo.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
    return mrCancel;
}
int EscolherMesAnteriorEConfirmar(TForm& Dialogo) {
    EscolherMesAnterior(Dialogo);
    return Confirmar(Dialogo);
}

const QString NovembroInteiro = QStringLiteral("01/11/2026 00:00:00.000 - 30/11/2026 23:59:59.999");

class TRelatoriosHubTest : public ::testing::Test {
protected:
    TRelatoriosHubTest() {
        Hub.LerNovidade = [](const QString&) { return false; };
        // User 0's rights: every key of the catalogue with every bit.
        auto Catalogo = CriarCatalogoPermissoes();
        for (int i = 0; i < Catalogo->Count(); ++i) {
            IPermissaoPtr p = Catalogo->GetItem(i)->Clone();
            p->SetDireitos(2147483647);
            Permissoes.Add(p);
        }
        Aplicar(0);
    }
    void Aplicar(int CodCliente) {
        Ctx.Permissoes = &Permissoes;
        Ctx.CodUsuario = 0;
        Ctx.CodCliente = CodCliente;
        Hub.AplicarPermissoes(Ctx);
    }
    // Registers a report that records each run.
    void Registrar(const QString& Classe) {
        Hub.RegistrarRelatorio(Classe, [this, Classe](IPeriodoPtr Periodo, const QVariant& Parametros) {
            Execucoes.append({Classe,
                              Periodo ? Instante(Periodo->GetDataInicial()) + QStringLiteral(" - ") +
                                            Instante(Periodo->GetDataFinal())
                                      : QString(),
                              Parametros});
        });
    }
    // Registers a test dialog under Classe that fills Parametros.
    void RegistrarDialogo(const QString& Classe, const QVariantList& Parametros = {}) {
        Hub.RegistrarDialogoRelatorio(Classe, [this, Parametros](const QVariant& Argumento) {
            Argumentos.append(Argumento);
            auto* d = TForm::Create<TfrmDlgParamRelTeste>();
            d->Parametros = Parametros;
            return d;
        });
    }
    // Runs the action's handler, also of an entry this customer does not see
    // (a hidden action cannot run). The gating is applied again first, as the
    // program's reports are registered before the logon applies it.
    bool Executar(const QString& Acao) {
        Hub.AplicarPermissoes(Ctx);
        TAction* a = Hub.Acao(Acao);
        EXPECT_NE(a, nullptr) << Acao.toStdString();
        if (!a) return false;
        a->SetVisible(true);
        return a->Execute();
    }
    QStringList Classes() const {
        QStringList r;
        for (const TExecucao& e : Execucoes) r << e.Classe;
        return r;
    }

    TMainFormController Hub;
    TPermissoes Permissoes;
    TContextoAcesso Ctx;
    QList<TExecucao> Execucoes;
    QVariantList Argumentos;
};

}  // namespace tst_dmMainFormControllerRelatorios_impl

using namespace tst_dmMainFormControllerRelatorios_impl;

// The period dialog is the hub's own: registering the report is all a
// report package does, and the row's action then opens the dialog, whose Ok
// runs the report with the period chosen.
TEST_F(TRelatoriosHubTest, APeriodDialogRowRunsItsRegisteredReportWithTheChosenPeriod) {
    const QString Acao = QStringLiteral("actRelResumoComprasPorUF");
    {
        // Until its report is registered the entry is disabled and runs nothing.
        TModalRoteirizado Modais;  // fails the test if a dialog opens
        EXPECT_FALSE(Executar(Acao));
        EXPECT_FALSE(Hub.Acao(Acao)->Enabled());
        EXPECT_TRUE(Hub.RodaRelatorio(Acao));
        EXPECT_FALSE(Hub.RelatorioPronto(Acao)) << "its report is not built";
    }

    Registrar(QStringLiteral("TqrResumoComprasPorUF"));
    EXPECT_TRUE(Hub.RelatorioRegistrado(QStringLiteral("TqrResumoComprasPorUF")));
    EXPECT_TRUE(Hub.RelatorioPronto(Acao));
    TModalRoteirizado Modais;
    QString Titulo;
    Modais.Esperar([&](TForm& Dialogo) {
        Titulo = Dialogo.Caption();
        EscolherMesAnterior(Dialogo);
        FotografarWidget(Dialogo, QStringLiteral("hubRelatorioPeriodo"));
        return Confirmar(Dialogo);
    });
    EXPECT_TRUE(Executar(Acao));
    EXPECT_EQ(Titulo, QStringLiteral("Escolha o período para o relatório"));
    ASSERT_EQ(Execucoes.size(), 1);
    EXPECT_EQ(Execucoes[0].Classe, QStringLiteral("TqrResumoComprasPorUF"));
    EXPECT_EQ(Execucoes[0].Periodo, NovembroInteiro);
    EXPECT_TRUE(Execucoes[0].Parametros.isNull()) << "the period dialog adds no parameters";
}

// Every report dialog row says what its Ok runs; registering every report
// and dialog named makes every report action ready, and the period rows
// need only their report.
TEST_F(TRelatoriosHubTest, EveryReportDialogRowNamesItsReportOrExecutor) {
    const QStringList Executores = {
        "ExecutarRelPedidosEmitidos",
        "ExecutarRelPedidosFaturados",
        "ExecutarRelVendasPorVendedor",
        "ExecutarRelDevolucoesPorVendedor",
        "ExecutarRelEntregas",
        "ExecutarRelLucratividadeVendas",
        "ExecutarRelSolicitacaoTroca",
        "ExecutarRelDespesasPorCentrosCusto",
        "ExecutarRelDespesasPorCategorias",
        "ExecutarRelEntregasPorPedidos",
    };
    int ComDialogo = 0, ComPeriodo = 0;
    QSet<QString> ExecutoresUsados;
    for (const TDefAcao& Def : AcoesRelatorios()) {
        if (Def.Abertura != TAbertura::DialogoRelatorio) continue;
        SCOPED_TRACE(Def.Nome);
        ++ComDialogo;
        const QString Relatorio = QString::fromUtf8(Def.Relatorio);
        EXPECT_TRUE(Relatorio.startsWith(QStringLiteral("Tqr")) || Executores.contains(Relatorio)) << Def.Relatorio;
        if (Executores.contains(Relatorio)) ExecutoresUsados.insert(Relatorio);
        if (QLatin1String(Def.Tela) != QLatin1String("TfrmDlgParamRelPeriodo")) continue;
        ++ComPeriodo;
        EXPECT_FALSE(Hub.RelatorioPronto(QString::fromUtf8(Def.Nome)));
        Registrar(Relatorio);
        EXPECT_TRUE(Hub.RelatorioPronto(QString::fromUtf8(Def.Nome)));
    }
    EXPECT_EQ(ComDialogo, 70);
    EXPECT_EQ(ComPeriodo, 34);
    EXPECT_EQ(ExecutoresUsados.size(), Executores.size());

    // A row's report alone does not open a dialog no package has registered.
    EXPECT_FALSE(Hub.RelatorioPronto(QStringLiteral("actRelResumoVendasPorUF")));
    Registrar(QStringLiteral("TqrResumoVendasPorUF"));
    EXPECT_FALSE(Hub.RelatorioPronto(QStringLiteral("actRelResumoVendasPorUF")));
    RegistrarDialogo(QStringLiteral("TfrmDlgParamRelResumoVendas"));
    EXPECT_TRUE(Hub.RelatorioPronto(QStringLiteral("actRelResumoVendasPorUF")));

    // Only report actions are the report handling's: a listing run without a
    // dialog, a registry and a plain dialog are not.
    for (const char* n : {"actRelListagemBancos", "actAbrirCadClientes", "actRelInadimplencia"}) {
        EXPECT_FALSE(Hub.RodaRelatorio(QString::fromUtf8(n))) << n;
        EXPECT_FALSE(Hub.RelatorioPronto(QString::fromUtf8(n))) << n;
    }
    for (const char* n : {"actRelHistoricoPedido", "actAbrirInfoPedidoOS", "actRelHistoricoRequisicoes",
                          "actRelFluxoCaixa", "actAbrirRelFluxoCaixa", "actRelPosicaoAtualDoEstoque",
                          "actRelComissaoDosVendedoresNoPeriodo", "actRelListagemEntregas"})
        EXPECT_TRUE(Hub.RodaRelatorio(QString::fromUtf8(n))) << n;
}

// Each executor reads its element of the dialog's array and picks the
// report; the report gets the period and the whole array unchanged.
TEST_F(TRelatoriosHubTest, ExecutorsPickTheirReportByTheDialogsParameter) {
    struct Caso {
        const char* Acao;
        const char* Dialogo;
        QVariantList Parametros;
        const char* Esperado;
    };
    const Caso Casos[] = {
        {"actRelListagemPedidosEmitidosPeriodo",
         "TfrmDlgParamRelPedidosPeriodo",
         {0, 0, 0, 0, 0, 0},
         "TqrListagemPedidosEmitidosPeriodoSintetico"},
        {"actRelListagemPedidosEmitidosPeriodo",
         "TfrmDlgParamRelPedidosPeriodo",
         {0, 0, 0, 0, 0, 1},
         "TqrListagemPedidosEmitidosPeriodo"},
        {"actRelListagemPedidosFaturadosPeriodo",
         "TfrmDlgParamRelPedidosPeriodo",
         {1, 1, 1, 1, 1, 0},
         "TqrListagemPedidosFaturadosPeriodoSintetico"},
        {"actRelListagemPedidosFaturadosPeriodo",
         "TfrmDlgParamRelPedidosPeriodo",
         {0, 0, 0, 0, 0, 2},
         "TqrListagemPedidosFaturadosPeriodo"},
        {"actRelVendasPorVendedor", "TfrmDlgParamRelVendasPorVendedor", {0, 1}, "TqrVendasPorVendedorAnalitico"},
        {"actRelVendasPorVendedor", "TfrmDlgParamRelVendasPorVendedor", {1, 0}, "TqrVendasPorVendedorSintetico"},
        {"actRelVendasPorVendedor", "TfrmDlgParamRelVendasPorVendedor", {1, 2}, "TqrVendasPorVendedorSintetico"},
        {"actRelDevolucoesPorVendedor",
         "TfrmDlgParamRelDevolucoesPorVendedorPeriodo",
         {1},
         "TqrDevolucoesPorVendedorAnalitico"},
        {"actRelDevolucoesPorVendedor",
         "TfrmDlgParamRelDevolucoesPorVendedorPeriodo",
         {0},
         "TqrDevolucoesPorVendedorSintetico"},
        {"actRelListagemEntregas", "TfrmDlgParamRelEntregas", {0}, "TqrListagemEntregasPorData"},
        {"actRelListagemEntregas", "TfrmDlgParamRelEntregas", {1}, "TqrListagemEntregasPorEntregador"},
        {"actRelLucratividadeVendas", "TfrmDlgParamRelLucratividadeVendas", {1}, "TqrLucratividadeVendasAnalitico"},
        {"actRelLucratividadeVendas", "TfrmDlgParamRelLucratividadeVendas", {0}, "TqrLucratividadeVendasSintetico"},
        {"actRelListagemSolicitacaoTroca", "TfrmDlgParamRelSolicitacaoTroca", {7}, "TqrListagemSolicitacaoTroca"},
        {"actRelDespesasPorCentrosCustoAnalitico",
         "TfrmDlgParamRelDespesas",
         {3},
         "TqrDespesasPorCentrosCustosAnalitico"},
        {"actRelDespesasPorCategoriasAnalitico", "TfrmDlgParamRelDespesas", {4}, "TqrDespesasPorCategoriasAnalitico"},
        {"actRelEntregasPorPedidos", "TfrmDlgParamRelEntregasPorPedidos", {}, "TqrEntregasPorPedidos"},
    };
    for (const Caso& c : Casos) Registrar(QString::fromUtf8(c.Esperado));
    for (const Caso& c : Casos) {
        SCOPED_TRACE(std::string(c.Acao) + " " + c.Esperado);
        Execucoes.clear();
        RegistrarDialogo(QString::fromUtf8(c.Dialogo), c.Parametros);
        ASSERT_TRUE(Hub.RelatorioPronto(QString::fromUtf8(c.Acao)));
        TModalRoteirizado Modais;
        Modais.Esperar(&EscolherMesAnteriorEConfirmar);
        EXPECT_TRUE(Executar(QString::fromUtf8(c.Acao)));
        ASSERT_EQ(Execucoes.size(), 1);
        EXPECT_EQ(Execucoes[0].Classe, QString::fromUtf8(c.Esperado));
        EXPECT_EQ(Execucoes[0].Periodo, NovembroInteiro);
        EXPECT_EQ(Execucoes[0].Parametros, QVariant(c.Parametros));
    }
}

// An executor that may pick either of two reports waits for both.
TEST_F(TRelatoriosHubTest, AnExecutorIsReadyOnlyWithBothOfItsReports) {
    RegistrarDialogo(QStringLiteral("TfrmDlgParamRelEntregas"));
    Registrar(QStringLiteral("TqrListagemEntregasPorData"));
    EXPECT_FALSE(Hub.RelatorioPronto(QStringLiteral("actRelListagemEntregas")));
    TModalRoteirizado Modais;  // nothing opens
    EXPECT_FALSE(Executar(QStringLiteral("actRelListagemEntregas")));
    Registrar(QStringLiteral("TqrListagemEntregasPorEntregador"));
    EXPECT_TRUE(Hub.RelatorioPronto(QStringLiteral("actRelListagemEntregas")));
}

// The dialogs some actions create with an argument or a caption of theirs.
TEST_F(TRelatoriosHubTest, ActionsCreateTheirDialogWithTheirArgumentAndCaption) {
    struct Caso {
        const char* Acao;
        const char* Dialogo;
        const char* Relatorio;
        QVariant Argumento;
        const char* Caption;  // nullptr: the dialog's own
    };
    const Caso Casos[] = {
        {"actRelListagemPedidosFaturadosPeriodo", "TfrmDlgParamRelPedidosPeriodo", nullptr, 2, nullptr},
        {"actRelListagemPedidosEmitidosPeriodo", "TfrmDlgParamRelPedidosPeriodo", nullptr, QVariant(), nullptr},
        {"actRelDocFiscEntradaPorCSTCFOP", "TfrmDlgParamRelDocFiscPorCSTCFOP", "TqrDocFiscPorCSTCFOP", "E", nullptr},
        {"actRelDocFiscSaidaPorCSTCFOP", "TfrmDlgParamRelDocFiscPorCSTCFOP", "TqrDocFiscPorCSTCFOP", "S", nullptr},
        {"actRelDemonstrativoEstoquePorSetor", "TfrmDlgParamRelDemonstEstoquePorSetor", "TqrDemonstEstoquePorSetor", 0,
         "Desmonstrativo do estoque por setor"},
        {"actRelListagemDiferencasEstoque", "TfrmDlgParamRelDemonstEstoquePorSetor", "TqrListagemDiferencasEstoque", 1,
         "Listagem das diferenças de Estoque"},
        {"actRelAjustesEstoque", "TfrmDlgParamRelDemonstEstoquePorSetor", "TqrListagemAjustesEstoque", 2,
         "Levantamento dos Ajustes de Estoque"},
        {"actRelResumoAnaliticoVendas", "TfrmDlgParamRelApuracaoResultadoVendasPeriodo", "TqrResumoAnaliticoVendas",
         QVariant(), "Resumo Analítico de Vendas"},
        {"actRelApuracaoResultadoVendas", "TfrmDlgParamRelApuracaoResultadoVendasPeriodo", "TqrApuracaoResultadoVendas",
         QVariant(), nullptr},
        {"actRelDemonstrativoFiscalEstoque", "TfrmDlgParamRelPeriodo", "TqrDemonstFiscalEstoque", QVariant(),
         "Demonstrativo Fiscal do Estoque"},
        {"actRelDespesasPorCentrosCustoAnalitico", "TfrmDlgParamRelDespesas", nullptr, QVariant(),
         "Despesas por centros de custo (Analítico)"},
        {"actRelDespesasPorCategoriasAnalitico", "TfrmDlgParamRelDespesas", nullptr, QVariant(),
         "Despesas por categorias (Analítico)"},
    };
    for (const char* c : {"TqrListagemPedidosFaturadosPeriodo", "TqrListagemPedidosFaturadosPeriodoSintetico",
                          "TqrListagemPedidosEmitidosPeriodo", "TqrListagemPedidosEmitidosPeriodoSintetico",
                          "TqrDespesasPorCentrosCustosAnalitico", "TqrDespesasPorCategoriasAnalitico"})
        Registrar(QString::fromUtf8(c));
    for (const Caso& c : Casos) {
        SCOPED_TRACE(c.Acao);
        if (c.Relatorio) Registrar(QString::fromUtf8(c.Relatorio));
        if (QLatin1String(c.Dialogo) != QLatin1String("TfrmDlgParamRelPeriodo"))
            RegistrarDialogo(QString::fromUtf8(c.Dialogo));
        Argumentos.clear();
        TModalRoteirizado Modais;
        QString Titulo;
        Modais.Esperar([&](TForm& Dialogo) {
            Titulo = Dialogo.Caption();
            return int(mrCancel);
        });
        EXPECT_TRUE(Executar(QString::fromUtf8(c.Acao)));
        EXPECT_EQ(Titulo,
                  c.Caption ? QString::fromUtf8(c.Caption) : QStringLiteral("Escolha o período para o relatório"));
        if (QLatin1String(c.Dialogo) != QLatin1String("TfrmDlgParamRelPeriodo")) {
            EXPECT_EQ(Argumentos, QVariantList{c.Argumento});
        }
    }
}

// The number prompts' Ok hands what was typed to the history report or the
// order information; the prompt stays open for another number.
TEST_F(TRelatoriosHubTest, NumberPromptsRunTheHistoriesAndTheOrderInformation) {
    struct Pergunta {
        int Tipos;
        QString Caption;
    };
    QList<Pergunta> Perguntas;
    Hub.DlgGetNumPedido = [&](int Tipos, const QString& Caption, const TMainFormController::TConfirmarPedido& Ok) {
        Perguntas.append({Tipos, Caption});
        Ok(1234, QStringLiteral("V"));
        Ok(56, QStringLiteral("R"));
    };
    Hub.DlgGetNumRequisicao = [&](const QString& Caption, const std::function<void(int)>& Ok) {
        Perguntas.append({0, Caption});
        Ok(77);
    };
    QStringList Informacoes;
    Hub.DlgInfoPedidoOS = [&](int Numero, const QString& Tipo) { Informacoes << QString::number(Numero) + Tipo; };

    // The reports are not built: the history actions do nothing, the information opens.
    for (const char* n : {"actRelHistoricoPedido", "actRelHistoricoRequisicoes"}) {
        EXPECT_FALSE(Hub.RelatorioPronto(QString::fromUtf8(n))) << n;
        EXPECT_FALSE(Executar(QString::fromUtf8(n)));
    }
    EXPECT_TRUE(Perguntas.isEmpty());
    EXPECT_TRUE(Hub.RelatorioPronto(QStringLiteral("actAbrirInfoPedidoOS")));
    EXPECT_TRUE(Executar(QStringLiteral("actAbrirInfoPedidoOS")));
    EXPECT_EQ(Informacoes, QStringList({"1234V", "56R"}));

    Registrar(QStringLiteral("TqrPedidosHist"));
    Registrar(QStringLiteral("TqrRequisicoesHist"));
    EXPECT_TRUE(Executar(QStringLiteral("actRelHistoricoPedido")));
    EXPECT_TRUE(Executar(QStringLiteral("actRelHistoricoRequisicoes")));
    ASSERT_EQ(Perguntas.size(), 3);
    EXPECT_EQ(Perguntas[0].Tipos, 211);
    EXPECT_EQ(Perguntas[0].Caption, QStringLiteral("Informações do Pedido/OS"));
    EXPECT_EQ(Perguntas[1].Tipos, 211);
    EXPECT_EQ(Perguntas[1].Caption, QStringLiteral("Histórico do Pedido"));
    EXPECT_EQ(Perguntas[2].Caption, QStringLiteral("Histórico da Requisicao"));
    ASSERT_EQ(Execucoes.size(), 3);
    EXPECT_EQ(Classes(), QStringList({"TqrPedidosHist", "TqrPedidosHist", "TqrRequisicoesHist"}));
    EXPECT_EQ(Execucoes[0].Parametros, QVariant(QVariantList{1234, QStringLiteral("V")}));
    EXPECT_EQ(Execucoes[1].Parametros, QVariant(QVariantList{56, QStringLiteral("R")}));
    EXPECT_EQ(Execucoes[2].Parametros, QVariant(QVariantList{77}));
    EXPECT_EQ(Execucoes[0].Periodo, QString());
}

// Cash flow: the dialog's type picks the report, which gets the period and
// the initial balance; the planning entry does the same except for customer 4.
TEST_F(TRelatoriosHubTest, CashFlowPicksItsReportByTheChosenType) {
    int Tipo = 0;
    bool Confirma = true;
    Hub.DlgParamRelFluxoCaixa = [&](TMainFormController::TParamFluxoCaixa& Escolha) {
        Escolha.Periodo = std::make_shared<TPeriodo>(QVariant::fromValue(EncodeDate(2026, 11, 1)),
                                                     QVariant::fromValue(EncodeDate(2026, 11, 30) + 0.5));
        Escolha.Tipo = Tipo;
        Escolha.SaldoInicial = Currency(1234.56);
        return Confirma;
    };
    Registrar(QStringLiteral("TqrFluxoCxSintetico"));
    EXPECT_FALSE(Hub.RelatorioPronto(QStringLiteral("actRelFluxoCaixa"))) << "the analytic report is missing";
    Registrar(QStringLiteral("TqrFluxoCxAnalitico"));
    ASSERT_TRUE(Hub.RelatorioPronto(QStringLiteral("actRelFluxoCaixa")));

    EXPECT_TRUE(Executar(QStringLiteral("actRelFluxoCaixa")));
    Tipo = 1;
    EXPECT_TRUE(Executar(QStringLiteral("actRelFluxoCaixa")));
    EXPECT_TRUE(Executar(QStringLiteral("actAbrirRelFluxoCaixa")));
    Confirma = false;
    EXPECT_TRUE(Executar(QStringLiteral("actRelFluxoCaixa")));
    EXPECT_EQ(Classes(), QStringList({"TqrFluxoCxAnalitico", "TqrFluxoCxSintetico", "TqrFluxoCxSintetico"}));
    EXPECT_EQ(Execucoes[0].Periodo, QStringLiteral("01/11/2026 00:00:00.000 - 30/11/2026 12:00:00.000"));
    EXPECT_EQ(Execucoes[0].Parametros.value<Currency>(), Currency(1234.56));

    // Customer 4 plans with a dialog of its own.
    Aplicar(4);
    EXPECT_FALSE(Hub.RelatorioPronto(QStringLiteral("actAbrirRelFluxoCaixa")));
    int Tremol = 0;
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelFluxoCaixaTremol"), [&](TAction&) { ++Tremol; });
    EXPECT_TRUE(Hub.RelatorioPronto(QStringLiteral("actAbrirRelFluxoCaixa")));
    Confirma = true;
    EXPECT_TRUE(Executar(QStringLiteral("actAbrirRelFluxoCaixa")));
    EXPECT_EQ(Tremol, 1);
    EXPECT_EQ(Execucoes.size(), 3);
}

// The income statement and the cash book open customer 4's own dialog for
// customer 4 and the standard one for every other; either is ready only
// once its dialog is registered.
TEST_F(TRelatoriosHubTest, StatementsOpenTheDialogOfTheCustomersLayout) {
    QStringList Abertas;
    const char* const Telas[] = {"TfrmDlgParamRelDRETremol", "TfrmDlgParamRelDRE", "TfrmDlgParamRelLivroCaixaTremol",
                                 "TfrmDlgParamRelLivroCaixa"};
    const struct {
        const char* Acao;
        int Cliente;
        const char* Tela;
    } casos[] = {
        {"actAbrirRelDRE", 4, "TfrmDlgParamRelDRETremol"},
        {"actAbrirRelDRE", 0, "TfrmDlgParamRelDRE"},
        {"actAbrirRelDRE", 5, "TfrmDlgParamRelDRE"},
        {"actAbrirRelLivroCaixa", 4, "TfrmDlgParamRelLivroCaixaTremol"},
        {"actAbrirRelLivroCaixa", 0, "TfrmDlgParamRelLivroCaixa"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Acao) + " " + std::to_string(c.Cliente));
        Aplicar(c.Cliente);
        EXPECT_FALSE(Hub.RelatorioPronto(QString::fromLatin1(c.Acao)));
    }
    for (const char* t : Telas)
        Hub.RegistrarAbertura(QString::fromLatin1(t), [&Abertas, t](TAction&) { Abertas << QString::fromLatin1(t); });
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Acao) + " " + std::to_string(c.Cliente));
        Abertas.clear();
        Aplicar(c.Cliente);
        EXPECT_TRUE(Hub.RelatorioPronto(QString::fromLatin1(c.Acao)));
        EXPECT_TRUE(Executar(QString::fromLatin1(c.Acao)));
        EXPECT_EQ(Abertas, QStringList{QString::fromLatin1(c.Tela)});
    }
}

TEST_F(TRelatoriosHubTest, StockPositionAsksWithTheSectorAndPrintsTheStockNotAnInventory) {
    QList<bool> ComSetor;
    Hub.DlgInventario = [&](bool ExibirSetor, TMainFormController::TParamInventario& Escolha) {
        ComSetor << ExibirSetor;
        Escolha.TipoPreco = 2;
        Escolha.Ordem = ComSetor.size() == 1 ? 1 : 0;
        Escolha.FornecedorId = 15;
        Escolha.TipoProduto = QStringLiteral("0");
        Escolha.SetorId = -1;
        return true;
    };
    Registrar(QStringLiteral("TqrInventario"));
    EXPECT_TRUE(Executar(QStringLiteral("actRelPosicaoAtualDoEstoque")));
    EXPECT_TRUE(Executar(QStringLiteral("actRelPosicaoAtualDoEstoque")));
    EXPECT_EQ(ComSetor, QList<bool>({true, true}));
    ASSERT_EQ(Execucoes.size(), 2);
    EXPECT_EQ(Execucoes[0].Parametros, QVariant(QVariantList{2, true, false, 15, QStringLiteral("0"), -1}));
    EXPECT_EQ(Execucoes[1].Parametros, QVariant(QVariantList{2, false, false, 15, QStringLiteral("0"), -1}));
}

// Customer 4 runs its commission report through the period dialog; any
// other customer opens the general commission dialog.
TEST_F(TRelatoriosHubTest, CommissionsFollowTheCustomer) {
    const QString Acao = QStringLiteral("actRelComissaoDosVendedoresNoPeriodo");
    int Geral = 0;
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelComissoes"), [&](TAction&) { ++Geral; });
    Registrar(QStringLiteral("TqrComissoesTremol"));
    Aplicar(4);
    TModalRoteirizado Modais;
    Modais.Esperar(&EscolherMesAnteriorEConfirmar);
    EXPECT_TRUE(Executar(Acao));
    EXPECT_EQ(Classes(), QStringList{"TqrComissoesTremol"});
    EXPECT_EQ(Execucoes[0].Periodo, NovembroInteiro);
    EXPECT_EQ(Geral, 0);

    Aplicar(0);
    EXPECT_TRUE(Executar(Acao));
    EXPECT_EQ(Geral, 1);
    EXPECT_EQ(Execucoes.size(), 1);
}
