// The order summaries, the sales by station and the points of sale's
// reports opened from their hub actions on the demo database: each figure
// printed is the one a plain query written here gives for company '1'; the
// current status of the points of sale reads two databases of their own
// through a Firebird server and meets a third that is missing.
#include "RelatoriosDemo.h"

#include <CustomEdit.h>
#include <MessageHook.h>
#include <QdTelas.h>
#include <dmConfig.h>
#include <fmDlgParamRelPedidos_Status.h>
#include <fmDlgParamRelPedidosPeriodo.h>
#include <fmDlgParamRelVendasNoPeriodoPorEstacao.h>
#include <fmDlgParamRelVendasNoPeriodoPorFP.h>
#include <repResumoPedidos3.h>
#include <uVarConst.h>

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

namespace tst_uTelasRelatoriosPedidosPdv_impl {

class TRelatoriosPedidosPdvTest : public TRelatoriosDemoTest {};

// The orders of company 1 issued in the period of the types the summary lists.
const QString PedidosStatus = QStringLiteral(
    "select cast(coalesce(sum(p.valorpedido), 0) as double precision) from pedidos p where p.acodempresa = '1' "
    "and p.tipo in ('V','P','S') and p.dataemissao between :i and :f and p.status ");

// The served lines of the non-cancelled DAVs and pre-sales of company 1.
const QString LinhasPedidos = QStringLiteral(
    "select cast(coalesce(sum(%1), 0) as double precision) from itemspedido i join pedidos p on (p.id = i.pedido_id) "
    "where p.acodempresa = '1' and p.status <> 'C' and p.tipo in ('V','P') and i.status = 'E' "
    "and p.dataemissao between :i and :f and exists (select 1 from produtos pr where pr.acodproduto = i.produto_id "
    "and pr.acodempresa = p.acodempresa)");

// The regular sale notes of company 1, those without type going out too.
const QString NotasVenda = QStringLiteral(
    "select cast(coalesce(sum(%1), 0) as double precision) from notas n left join tipos_nota t on (t.id = "
    "n.tipo_nota_id) where n.acodempresa = '1' and (t.atipo = '01' or t.id is null and n.tipo = 'S' and replace(n.cfop, '.', '') in ('5101','5102','5405','6102','6108')) and n.astatus "
    "in ('E','T') and n.dvenda between :i and :f");

}  // namespace tst_uTelasRelatoriosPedidosPdv_impl

using namespace tst_uTelasRelatoriosPedidosPdv_impl;

TEST_F(TRelatoriosPedidosPdvTest, EachReportPrintsThePlainQueryTotals) {
    const auto status = [](int Indice) {
        return [Indice](TForm& f) { dynamic_cast<TfrmDlgParamRelPedidos_Status&>(f).radStatus[Indice]->setChecked(true); };
    };
    const TCasoHub casos[] = {
        // "Aberto " is every step of an order in progress, "A" itself not among them.
        {"actRelPedidosPorStatus", "pedidos_status_aberto", status(0), false,
         {{QStringLiteral("TOTAL:\\s+%1"), PedidosStatus + QStringLiteral("= 'S'")},
          {QStringLiteral("TOTAL:\\s+%1"), PedidosStatus + QStringLiteral("= 'U'")}},
         "RESUMO DE PEDIDOS POR STATUS"},
        {"actRelPedidosPorStatus", "pedidos_status_cancelado", status(2), false,
         {{QStringLiteral("TOTAL:\\s+%1"), PedidosStatus + QStringLiteral("= 'C'")}}, "Cancelado"},
        {"actRelPedidosPorStatus", "pedidos_status_unificacao", status(3), false,
         {{QStringLiteral("TOTAL:\\s+%1"), PedidosStatus + QStringLiteral("= 'U'")}}, "CLIENTE UNIFICACAO"},
        // 10 % on the line and 10 % on the order: 19 % in all.
        {"actRelPedidosPorProduto", "pedidos_por_produto", {}, false,
         {{QStringLiteral("TOTAL GERAL\\s+%1"), LinhasPedidos.arg(QStringLiteral("i.valorunit * i.qtde"))},
          {QStringLiteral("TOTAL GERAL\\s+[\\d.,]+\\s+%1"),
           LinhasPedidos.arg(QStringLiteral("i.valorunit * i.qtde * (1 - coalesce(i.desconto, 0) / 100e0) * "
                                            "(1 - coalesce(p.percentualdesconto, 0) / 100e0)"))}},
         "19,00%"},
        {"actRelVendasNoPeriodoPorEstacao", "vendas_por_estacao", {}, false,
         {{QStringLiteral("TOTAL GERAL:\\s+%1"), NotasVenda.arg(QStringLiteral("n.valor_contabil"))}},
         "Resumo das Vendas por Vendedores"},
        {"actRelVendasNoPeriodoPorEstacao", "vendas_por_estacao_sintetico",
         [](TForm& f) { dynamic_cast<TfrmDlgParamRelVendasNoPeriodoPorEstacao&>(f).radSintetico->setChecked(true); },
         false,
         {{QStringLiteral("\\s%1(\\s|$)"), NotasVenda.arg(QStringLiteral("n.valor_contabil"))},
          {QStringLiteral("\\s%1(\\s|$)"),
           NotasVenda.arg(QStringLiteral("coalesce(n.nvalordesc, 0) + coalesce(n.ntotdescit, 0)"))}},
         "Resumo das Vendas por Esta"},
        // One station chosen: its notes alone, the filter noted in the header.
        {"actRelVendasNoPeriodoPorEstacao", "vendas_por_estacao_3",
         [](TForm& f) {
             auto& d = dynamic_cast<TfrmDlgParamRelVendasNoPeriodoPorEstacao&>(f);
             d.radSintetico->setChecked(true);
             d.dlcbEstacao->setCurrentIndex(d.dlcbEstacao->findData(3));
         },
         false,
         {{QStringLiteral("\\s%1(\\s|$)"), NotasVenda.arg(QStringLiteral("n.valor_contabil")) +
                                                   QStringLiteral(" and n.sestacao = 3")}},
         "Obs.: Dados parciais"},
        // Form 80 never counts, as in the sales by payment form.
        {"actRelVendasNoPeriodoPorFP", "vendas_no_periodo_por_fp", {}, false,
         {{QStringLiteral("TOTAL GERAL:\\s+%1"),
           QStringLiteral("select cast(coalesce(sum(pg.valor), 0) as double precision) from notas_pgtos pg join notas n "
                          "on (n.id = pg.nota_id) join tipos_nota t on (t.id = n.tipo_nota_id) where n.acodempresa = '1' "
                          "and t.atipo = '01' and n.astatus in ('E','T') and pg.pgto_id <> '80' "
                          "and n.dvenda between :i and :f")}},
         "VENDAS POR FORMA DE PGTO (ANAL"},
        // Closings and forms the registry lacks are left out; exits subtract.
        {"actRelMovimentacaoPdvs", "movimentacao_pdvs", {}, false,
         {{QStringLiteral("\\n\\s*Total:\\s+%1"),
           QStringLiteral("select cast(coalesce(sum(iif(m.operacao = 'E', m.nvalorrecebido, -m.nvalorrecebido)), 0) "
                          "as double precision) from movcaixa m where m.acodempresa = '1' and m.cod_op <> '98' "
                          "and m.datacaixa between :i and :f and exists (select 1 from formas_pgto fp "
                          "where fp.codigo = m.pagamento) and exists (select 1 from estacoes e where e.id = m.cxid)")}},
         "00 - ABERTURA/SUPRIMENTO"},
    };
    for (const TCasoHub& c : casos) Conferir(c);
}

// What the summaries must leave out: quotations, another company's orders,
// lines taken off an order, and the branch's cash movement.
TEST_F(TRelatoriosPedidosPdvTest, SummariesLeaveOutWhatIsNotTheirs) {
    QdTeste::TCaixasRoteirizadas caixas;
    Rodar("actRelPedidosPorStatus", QStringLiteral("pedidos_status_todos"),
          [](TForm& f) { dynamic_cast<TfrmDlgParamRelPedidos_Status&>(f).radStatus[4]->setChecked(true); }, false);
    Rodar("actRelPedidosPorProduto", QStringLiteral("pedidos_por_produto_todos"), {}, false);
    Rodar("actRelMovimentacaoPdvs", QStringLiteral("movimentacao_pdvs_todos"), {}, false);
    for (const QdTeste::TCaixa& c : caixas.Caixas()) ADD_FAILURE() << c.Texto.toStdString();
    ASSERT_EQ(Textos.size(), 3);
    for (const char* fora : {"CLIENTE ORCAMENTO", "FILIAL AG. PAGAMENTO"})
        EXPECT_FALSE(Textos[0].contains(QLatin1String(fora))) << fora;
    EXPECT_TRUE(Textos[0].contains(QStringLiteral("CLIENTE CANCELADO")));
    // The status headings read as the user reads them.
    for (const char* status : {"Ag. Separação", "Ag. Unificação", "Cancelado"})
        EXPECT_TRUE(Textos[0].contains(QString::fromUtf8(status))) << status;
    EXPECT_FALSE(Textos[1].contains(QStringLiteral("490,00")));  // the line taken off order 28502
    EXPECT_FALSE(Textos[1].contains(QStringLiteral("CLIENTE CANCELADO")));
    EXPECT_FALSE(Textos[2].contains(QStringLiteral("5.000,00")));
    EXPECT_FALSE(Textos[2].contains(QStringLiteral("999,00")));
}

// A reversed period is refused with the dialog still open and its choices kept.
TEST_F(TRelatoriosPedidosPdvTest, AReversedPeriodIsRefusedAndTheDialogKeepsItsChoices) {
    QdTeste::TCaixasRoteirizadas caixas;
    FModal.Esperar([&](TForm& f) {
        auto& d = dynamic_cast<TfrmDlgParamRelPedidos_Status&>(f);
        d.fmePeriodo1->SetDataInicial(QVariant::fromValue(TDateTime(EncodeDate(2026, 12, 10))));
        d.fmePeriodo1->SetDataFinal(QVariant::fromValue(TDateTime(EncodeDate(2026, 12, 1))));
        d.radStatus[2]->setChecked(true);
        d.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(d.radStatus[2]->isChecked());
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actRelPedidosPorStatus"))->Execute());
    ASSERT_FALSE(caixas.Caixas().isEmpty());
    EXPECT_TRUE(caixas.Ultima().Texto.contains(QString::fromUtf8("data final não pode ser anterior"))) <<
        caixas.Ultima().Texto.toStdString();
    EXPECT_TRUE(Textos.isEmpty());
}

// An unknown customer is refused where it was typed; no lines: no preview.
TEST_F(TRelatoriosPedidosPdvTest, OrdersByProductRefusesAnUnknownCustomerAndSaysWhenThereIsNothing) {
    QdTeste::TCaixasRoteirizadas caixas;
    FModal.Esperar([&](TForm& f) {
        auto& d = dynamic_cast<TfrmResumoPedidos3&>(f);
        d.edtCliente->SetText(QStringLiteral("999999"));
        d.edtCliente->setFocus();
        d.edtVendedor->setFocus();
        EXPECT_EQ(caixas.Ultima(), (QdTeste::TCaixa{QString::fromUtf8("Cliente não cadastrado"),
                                                    QStringLiteral("Pesquisa de cliente"), MB_OK | MB_ICONWARNING}));
        EXPECT_EQ(d.edtCliente->Text(), QStringLiteral("0"));
        EXPECT_EQ(d.edtNomeCliente->Text(), QStringLiteral("(TODOS)"));
        d.fmePeriodo1->SetDataInicial(QVariant::fromValue(TDateTime(EncodeDate(1999, 1, 1))));
        d.fmePeriodo1->SetDataFinal(QVariant::fromValue(TDateTime(EncodeDate(1999, 1, 2))));
        d.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        EXPECT_EQ(caixas.Ultima().Texto, QString::fromUtf8("Não há resultados a serem exibidos."));
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actRelPedidosPorProduto"))->Execute());
    EXPECT_TRUE(Textos.isEmpty());
}

// No seller checked: refused, nothing printed; a station chosen is cleared by Delete.
TEST_F(TRelatoriosPedidosPdvTest, SalesByStationWantsASellerAndDeleteClearsTheStation) {
    QdTeste::TCaixasRoteirizadas caixas;
    FModal.Esperar([&](TForm& f) {
        auto& d = dynamic_cast<TfrmDlgParamRelVendasNoPeriodoPorEstacao&>(f);
        EXPECT_EQ(d.TextoVendedores(), QStringLiteral("Todos"));
        d.MarcarVendedores(1);
        EXPECT_EQ(d.TextoVendedores(), QStringLiteral("Nenhum"));
        d.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        EXPECT_EQ(caixas.Ultima().Texto, QString::fromUtf8("Selecione ao menos um vendedor para exibir o relatório."));
        // A code of four digits is the seller's whole code.
        QListWidgetItem* rafa = d.clbVendedores->findItems(QStringLiteral("1503 - RAFA"), Qt::MatchExactly).value(0);
        EXPECT_NE(rafa, nullptr);
        if (!rafa) return int(mrCancel);
        rafa->setCheckState(Qt::Checked);
        EXPECT_EQ(d.TextoVendedores(), QStringLiteral("1503"));
        d.MarcarVendedores(2);
        EXPECT_NE(rafa->checkState(), Qt::Checked);
        EXPECT_EQ(d.clbVendedores->item(0)->checkState(), Qt::Checked);
        d.dlcbEstacao->setCurrentIndex(0);
        d.edtCodCliente->setFocus();
        QTest::keyClick(&d, Qt::Key_Delete);
        EXPECT_EQ(d.dlcbEstacao->currentIndex(), -1);
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actRelVendasNoPeriodoPorEstacao"))->Execute());
    EXPECT_TRUE(Textos.isEmpty());
}

// ---------------------------------------------------------------------------------------------------------------

namespace tst_uTelasRelatoriosPedidosPdv_impl {

// Stations 1 and 2 on databases of their own behind a Firebird server,
// station 3 on a path that does not exist; the points of sale's login in the
// station settings.
class TStatusPdvsTest : public TRelatoriosPedidosPdvTest {
protected:
    TStatusPdvsTest() {
        const auto pdv = [this](int Estacao, double Saldo, std::initializer_list<std::pair<const char*, double>> Formas) {
            const fb::ConnectParams p = Servidor.NovoBanco(QStringLiteral("pdv%1.fdb").arg(Estacao));
            const int barra = p.database.indexOf(u':');
            Executar(QStringLiteral("update estacoes set computer_name = :c, full_path = :p where id = :id"),
                     {{QStringLiteral("c"), p.database.left(barra)},
                      {QStringLiteral("p"), p.database.mid(barra + 1)},
                      {QStringLiteral("id"), Estacao}});
            // As the financial settings page keeps them: the password ciphered.
            GetLocalConfig().SetUsuarioPdvs(p.user);
            GetLocalConfig().SetSenhaPdvs(p.password);
            auto banco = fb::Attachment::Open(p);
            auto tr = banco->Start();
            banco->Prepare(*tr, QStringLiteral("insert into caixa (pk_id, id, acodempresa, status, saldo_inicial) "
                                               "values (1, 1, '1', 1, :s)"))
                ->Execute(*tr, {{QStringLiteral("s"), Saldo}});
            int codigo = 1;
            for (const auto& [forma, valor] : Formas)
                banco->Prepare(*tr, QStringLiteral("insert into formpgto (caixa_id, pagamento, descricao, valor_em_cx) "
                                                   "values (:e, :c, :d, :v)"))
                    ->Execute(*tr, {{QStringLiteral("e"), Estacao},
                                    {QStringLiteral("c"), QStringLiteral("%1").arg(codigo++, 2, 10, QLatin1Char('0'))},
                                    {QStringLiteral("d"), QLatin1String(forma)},
                                    {QStringLiteral("v"), valor}});
            tr->Commit();
        };
        pdv(1, 150, {{"DINHEIRO", 1234.50}, {"CARTAO DE CREDITO", 800}});
        pdv(2, 80, {{"DINHEIRO", 65.40}});
        Executar(QStringLiteral("update estacoes set computer_name = null, full_path = :p where id = 3"),
                 {{QStringLiteral("p"), Pasta.Arquivo(QStringLiteral("nao_existe.fdb"))}});
        Executar(QStringLiteral("update estacoes set tipo = 'T' where id not in (1, 2, 3)"));
        QRSetPreviewInterface([this](TQuickRep& R, bool) {
            const TQRPreparedReport p = R.Prepare();
            Paginas = p.PageCount();
            if (Paginas == 0) return;
            const QString pdf = Pasta.Arquivo(QStringLiteral("status.pdf"));
            p.ExportToPdf(pdf);
            if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
                p.ExportToPng(QDir(fotos).filePath(QStringLiteral("status_pdvs_%1.png")
                                                       .arg(QLatin1String(::testing::UnitTest::GetInstance()
                                                                              ->current_test_info()
                                                                              ->name()))),
                              0, 96);
            Textos << QdTeste::TextoDoPdf(pdf);
        });
    }
    QdTeste::TServidorFirebird Servidor;
    int Paginas = -1;
};

}  // namespace tst_uTelasRelatoriosPedidosPdv_impl

TEST_F(TStatusPdvsTest, AnUnreachablePointOfSaleAsksAndYesPrintsTheOthersNoNothing) {
    const struct {
        int Resposta;
        bool Imprime;
    } casos[] = {{IDYES, true}, {IDNO, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Resposta);
        Textos.clear();
        QdTeste::TCaixasRoteirizadas caixas;
        caixas.Responder(c.Resposta);
        ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actRelStatusAtualPdvs"))->Execute());
        ASSERT_EQ(caixas.Caixas().size(), 1);
        // The question names the station, its database and the cause.
        const QString& pergunta = caixas.Caixas()[0].Texto;
        EXPECT_TRUE(pergunta.startsWith(QStringLiteral("Ocorreu um erro lendo o caixa CAIXA 03 (banco %1): ")
                                            .arg(Pasta.Arquivo(QStringLiteral("nao_existe.fdb")))))
            << pergunta.toStdString();
        EXPECT_TRUE(pergunta.endsWith(QStringLiteral(". Deseja continuar?"))) << pergunta.toStdString();
        EXPECT_EQ(caixas.Caixas()[0].Titulo, QStringLiteral("Leitura"));
        if (!c.Imprime) {
            EXPECT_EQ(Paginas, 0);
            EXPECT_TRUE(Textos.isEmpty());
            continue;
        }
        ASSERT_EQ(Textos.size(), 1);
        const QString& t = Textos[0];
        for (const char* linha : {"STATUS ATUAL DOS PDV'S", "CAIXA 01", "Saldo de Abertura: 150,00", "CARTAO DE CREDITO",
                                  "BALC", "Saldo de Abertura: 80,00"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(linha))) << linha << '\n' << t.toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral("CAIXA 03")));
        EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("TOTAL:\\s+2\\.034,50")))) << t.toStdString();
        EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("TOTAL:\\s+65,40")))) << t.toStdString();
        EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("TOTAL GERAL:\\s+2\\.099,90")))) << t.toStdString();
    }
}

// Without the login in the station settings no point of sale is opened:
// there is no login of the program's own to try.
TEST_F(TStatusPdvsTest, NoLoginInTheSettingsOpensNoPointOfSale) {
    GetLocalConfig().GravarString(QStringLiteral("StatusPDV.Usuario"), QString());
    GetLocalConfig().GravarString(QStringLiteral("StatusPDV.Senha"), QString());
    QdTeste::TCaixasRoteirizadas caixas;
    caixas.Responder(IDYES).Responder(IDYES).Responder(IDYES);
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actRelStatusAtualPdvs"))->Execute());
    EXPECT_EQ(caixas.Caixas().size(), 3);
    for (const auto& c : caixas.Caixas())
        EXPECT_TRUE(c.Texto.contains(
            QString::fromUtf8("o usuário do banco dos PDVs não está nas configurações da estação (StatusPDV.Usuario)")))
            << c.Texto.toStdString();
    ASSERT_EQ(Textos.size(), 1);
    EXPECT_FALSE(Textos[0].contains(QStringLiteral("CAIXA 01")));
    EXPECT_TRUE(Textos[0].contains(QRegularExpression(QStringLiteral("TOTAL GERAL:\\s+0,00"))));
}

// A password written into the station file by hand, in clear, is no
// password of this installation: the report says so, naming the field, and
// opens no point of sale with it.
TEST_F(TStatusPdvsTest, APasswordLeftInClearIsRefused) {
    const QString senha = GetLocalConfig().GetSenhaPdvs();
    ASSERT_FALSE(senha.isEmpty());
    GetLocalConfig().GravarString(QStringLiteral("StatusPDV.Senha"), senha);
    QdTeste::TCaixasRoteirizadas caixas;
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actRelStatusAtualPdvs"))->Execute());
    ASSERT_EQ(caixas.Caixas().size(), 1);
    EXPECT_TRUE(caixas.Caixas()[0].Texto.contains(QStringLiteral("\"Senha dos PDVs\""))) << caixas.Caixas()[0].Texto.toStdString();
    EXPECT_TRUE(Textos.isEmpty());
}

// The order listing's status pop-up marks the statuses it names and no other.
TEST_F(TRelatoriosPedidosPdvTest, TheOrderListingsStatusMenuMarksWhatItNames) {
    const struct {
        int Comando;
        const char* Marcados;  // codes, in the list's order
    } casos[] = {{1, "C"}, {2, "B"}, {3, ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Comando);
        FModal.Esperar([&](TForm& f) {
            auto& d = dynamic_cast<TfrmDlgParamRelPedidosPeriodo&>(f);
            EXPECT_EQ(d.popStatus->actions().size(), 5);
            d.MarcarStatus(4);
            d.MarcarStatus(c.Comando);
            QString marcados;
            for (int i = 0; i < d.ckbStatus->count(); ++i)
                if (d.ckbStatus->item(i)->checkState() == Qt::Checked) marcados += TStatusPedido::Codigo(i);
            EXPECT_EQ(marcados, QLatin1String(c.Marcados));
            return int(mrCancel);
        });
        ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actRelListagemPedidosEmitidosPeriodo"))->Execute());
    }
    // Pending: every status but settled and cancelled.
    FModal.Esperar([&](TForm& f) {
        auto& d = dynamic_cast<TfrmDlgParamRelPedidosPeriodo&>(f);
        d.MarcarStatus(0);
        for (int i = 0; i < d.ckbStatus->count(); ++i) {
            const QString codigo = TStatusPedido::Codigo(i);
            EXPECT_EQ(d.ckbStatus->item(i)->checkState() == Qt::Checked,
                      codigo != QLatin1String("B") && codigo != QLatin1String("C"))
                << codigo.toStdString();
        }
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actRelListagemPedidosEmitidosPeriodo"))->Execute());
}

// A register without a database of its own is read from the shared one: its
// open session before a later closed one, the opening balance it stored, a
// form the registry lost by its code; with no session, "SEM MOVIMENTO".
TEST_F(TStatusPdvsTest, ARegisterKeptInTheSharedDatabaseShowsItsOpenSession) {
    Executar(QStringLiteral("update estacoes set tipo = 'C', full_path = null where id = 11"));
    Executar(
        QStringLiteral("insert into caixa (pk_id, id, acodempresa, status, dh_abertura, saldo_inicial) "
                       "values (4000, 11, '1', 1, '2026-12-10 08:00', 50)"));
    Executar(
        QStringLiteral("insert into caixa (pk_id, id, acodempresa, status, dh_abertura, datahora_fechamento) "
                       "values (4001, 11, '1', 0, '2026-12-12 08:00', '2026-12-12 18:00')"));
    for (const char* fp : {"(11, 4000, '02', 20)", "(11, 4000, '77', 5)", "(11, 4001, '02', 999)"})
        Executar(QStringLiteral("insert into caixa_fp (caixa_id, sessao_id, pagamento, valor_em_cx) values %1")
                     .arg(QLatin1String(fp)));
    QdTeste::TCaixasRoteirizadas caixas;
    caixas.Responder(IDYES);  // station 3's database does not exist
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actRelStatusAtualPdvs"))->Execute());
    ASSERT_EQ(Textos.size(), 1);
    const QString t = Textos[0].simplified();
    for (const char* linha : {"CAIXA 11 ABERTO desde 10/12/2026 08:00", "Saldo de Abertura: 50,00", "CHEQUE 20,00",
                              "FORMA 77 5,00", "TOTAL: 25,00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(linha))) << linha << '\n' << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("999"))) << t.toStdString();
}
