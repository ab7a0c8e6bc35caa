/*
 * Drives the receivable's dialog through settling, reversing, correcting and cancelling, and
 * checks both what the dialog shows and what reaches the tables. The fixture prepares the user,
 * the accounts and the late-payment rates; a test then inserts its title by SQL and runs its steps
 * while the dialog is open. Field changes go through the dialog's dataset so that its own
 * recalculations and questions run. Answers to message boxes and scripts for further dialogs must
 * be queued before the step that opens them. After the dialog closes, account history, titles,
 * invoices or ledger are read back by query.
 */
#include "BancoReceber.h"

#include <QdFotos.h>
#include <SysUtils.h>
#include <Variants.h>
#include <CustomEdit.h>
#include <QuickRpt.h>
#include <fmDlgAutenticacao.h>
#include <fmDlgPropRecebimento.h>
#include <uAppCore.h>
#include <ztButton.h>
#include <ztDBEdits.h>

#include <QComboBox>

#include <gtest/gtest.h>

namespace tst_fmDlgPropRecebimento_impl {

// A receivable of customer 7 (account 507) as the console finds it.
struct TTituloAberto {
    int Id;
    const char* Documento;
    Currency Valor = Currency(100);
    // Due after the day the tests count as today, so a title with the default date owes no
    // interest or fine. The tests that want both use 13/11/2026: 30 days late means a current day
    // of 13/12/2026.
    TDateTime Vencto = EncodeDate(2026, 12, 31);
    // A discount already on the title before the dialog opens; zero unless given.
    Currency Desconto;
};

// The account X that receives the money (900) and the customer's own account.
class TfrmDlgPropRecebimentoTest : public TBancoReceber {
protected:
    // Runs before each test, so all start with user 8 logged in, customer 7's account 507 and an
    // unblocked account 900 of company 1 with a zero balance.
    TfrmDlgPropRecebimentoTest() {
        // The correction asks the console's right to alter receivables.
        Conceder(8, QStringLiteral("ALTERAR_CR"));
        Logar(8);
        ContaDoCliente(7);
        Executar(QStringLiteral("insert into contas (id, nome, numero, saldo, tipo, bloqueada, acodempresa) values "
                                "(900, 'CAIXA GERAL', '900', 0, 'D', 'F', '1')"));
        // 2 % a month and a fine of 1 %: 30 days late on 100,00 owe 2,00 and 1,00.
        Ajustar(QStringLiteral("njurosmora"), 2);
        // The fine is charged once on the face value, while the interest above grows with the time
        // overdue.
        Ajustar(QStringLiteral("npercmulta"), 1);
    }
    // Writes an open title (status A) of company 1 straight into the table, with nominal and
    // original value equal and nothing paid. No line goes to the account history, so what
    // Historico returns later comes from the dialog alone.
    void Titulo(const TTituloAberto& T) {
        Executar(QStringLiteral("insert into contasreceber (id, documento, desdobramento, tipo_doc, cliente_id, "
                                "data_emissao, data_vencto, data_vencto_real, status, situacao, valor_nominal, "
                                "valor_original, valor_pago, juros, multa, desconto, vr_abatimento, acodempresa, "
                                "lenviarconta, categoria_id, conta_id) values (:id, :doc, 'A', 'D', 7, '2026-10-01', "
                                ":v, :v, 'A', 'E', :n, :n, 0, 0, 0, :d, 0, '1', 'T', 3, 507)"),
                 {{QStringLiteral("id"), T.Id},
                  {QStringLiteral("doc"), QString::fromLatin1(T.Documento)},
                  {QStringLiteral("v"), FormatDateTime(QStringLiteral("yyyy-mm-dd"), T.Vencto)},
                  {QStringLiteral("n"), T.Valor.ToDouble()},
                  {QStringLiteral("d"), T.Desconto.ToDouble()}});
        // The entry credited the customer's account with the title.
        Executar(QStringLiteral("update contas set saldo = saldo + :n where id = 507"),
                 {{QStringLiteral("n"), T.Valor.ToDouble()}});
    }
    // Opens the dialog on title Id, runs Passos on it while it is shown, and closes it.
    void NoDialogo(int Id, const std::function<void(TfrmDlgPropRecebimento&)>& Passos) {
        // The script has to be in place before the dialog is shown, because ExibirTitulo returns
        // only after the scripted steps have run and closed it.
        QdTeste::TModalRoteirizado modal;
        modal.Esperar([&](TForm& f) {
            // A cast to a reference throws std::bad_cast if some other form opens first, instead
            // of running the steps on the wrong dialog.
            Passos(dynamic_cast<TfrmDlgPropRecebimento&>(f));
            // Closing with mrCancel saves nothing by itself: steps that should reach the database
            // must press OK through Ok() first.
            return int(mrCancel);
        });
        TFormPtr<TfrmDlgPropRecebimento> dialogo(TForm::Create<TfrmDlgPropRecebimento>());
        // The title is set before it is shown, and both calls take the same id.
        dialogo->DefinirTitulo(Id, QStringLiteral("R"));
        dialogo->ExibirTitulo(Id);
    }
    // Writes through the dataset, as typing in the box would, so the dialog recalculates the
    // dependent amounts. The dataset must already be in edit state, through actBaixarExecute or an
    // explicit Edit().
    static void Campo(TfrmDlgPropRecebimento& D, const char* Nome, Currency Valor) {
        D.Dados().FieldByName(QLatin1String(Nome)).SetAsCurrency(Valor);
    }
    // Currency holds a fixed number of decimals, so the tests can compare amounts such as 31,25
    // for exact equality.
    static Currency Valor(TfrmDlgPropRecebimento& D, const char* Nome) {
        return D.Dados().FieldByName(QLatin1String(Nome)).AsCurrency();
    }
    // OK as the operator presses it: a refusal's silent abort ends there.
    static void Ok(TfrmDlgPropRecebimento& D) { D.findChild<TztButton*>(QStringLiteral("btnOk"))->click(); }
    // Selects the receiving account by its id. An id that is not in the list leaves the box
    // without a selection, which the test of the account list relies on.
    static void EscolherConta(TfrmDlgPropRecebimento& D, int Conta) {
        D.MostrarConta(Conta);
    }
};

}  // namespace tst_fmDlgPropRecebimento_impl

using namespace tst_fmDlgPropRecebimento_impl;

// Settling proposes face value + interest + fine - discount - abatement;
// a changed discount moves the paid value, and a paid value below the total
// is a partial payment only when the operator says so: "No" turns the
// difference into discount.
TEST_F(TfrmDlgPropRecebimentoTest, SettlingProposesTheTotalAndTreatsALowerPaymentAsAsked) {
    Titulo({.Id = 1001, .Documento = "T1", .Vencto = EncodeDate(2026, 11, 13), .Desconto = Currency(0.5)});
    // The total before discount is 100 + 2 + 1 = 103. Paying 90 with "No" makes the discount 103 -
    // 90 = 13, which absorbs the 0,50 already there; with "Yes" the discount stays at 0,50 and the
    // rest remains owed.
    const struct {
        int Resposta;
        Currency Desconto;
        Currency Pago;
    } casos[] = {
        {IDNO, Currency(13), Currency(90)},
        {IDYES, Currency(0.5), Currency(90)},
    };
    // Both cases reopen the same title. This works because neither presses OK, so the first leaves
    // the stored title as it was.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Resposta);
        NoDialogo(1001, [&](TfrmDlgPropRecebimento& d) {
            d.actBaixarExecute();
            EXPECT_EQ(Valor(d, "JUROS"), Currency(2));
            EXPECT_EQ(Valor(d, "MULTA"), Currency(1));
            // 100 + 2 + 1 - 0,50 = 102,50: the discount stored on the title counts in the
            // proposal.
            EXPECT_EQ(Valor(d, "VALOR_PAGO"), Currency(102.5));
            // The payment date proposed is today as a whole day, without a time of day.
            EXPECT_EQ(d.Dados().FieldByName(QStringLiteral("DATA_PGTO")).AsDateTime().Value(), Date().Value());
            FotografarWidget(d, QStringLiteral("propriedades_recebimento_baixa"));
            // 103 - 5 = 98. The discount is then put back to 0,50 so that the lower payment is
            // measured against 102,50 again.
            Campo(d, "DESCONTO", Currency(5));
            EXPECT_EQ(Valor(d, "VALOR_PAGO"), Currency(98));
            Campo(d, "DESCONTO", Currency(0.5));
            // Queued before the assignment, because setting VALOR_PAGO below the total is itself
            // what raises the question.
            Caixas.Responder(c.Resposta);
            Campo(d, "VALOR_PAGO", Currency(90));
            EXPECT_EQ(Valor(d, "DESCONTO"), c.Desconto);
            EXPECT_EQ(Valor(d, "VALOR_PAGO"), c.Pago);
            EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Pagamento Parcial?"));
        });
    }
}

// The movements of a full, a partial and a discounted payment on the
// customer's account (507) and on the account that receives them (900).
TEST_F(TfrmDlgPropRecebimentoTest, ASettlementMovesBothAccountsAndLeavesTheRemainder) {
    // In the partial case the 60 paid cover interest and fine first: 60 - 3 = 57 go against the
    // face value and 100 - 57 = 43 become a new title with parent 1002. With a discount of 5 the
    // customer's account is still cleared of the full 100, while account 900 takes 100 and gives
    // back 5, a net 95.
    const struct {
        TTituloAberto Titulo;
        Currency Desconto;
        Currency Pago;  // zero: the proposed value
        QStringList Cliente, Caixa;
        const char* Restante;
    } casos[] = {
        {{.Id = 1001, .Documento = "T1"}, Currency(), Currency(), {"D|-100,00|RC DOC T1"}, {"R|100,00|RC T1"}, ""},
        {{.Id = 1002, .Documento = "T2", .Vencto = EncodeDate(2026, 11, 13)},
         Currency(),
         Currency(60),
         {"D|-57,00|RC PCL DOC T2"},
         {"R|57,00|RC PCL T2", "R|3,00|JRS/MLT DOC NºT2"},
         "43.00|1002|T"},
        {{.Id = 1003, .Documento = "T3"}, Currency(5), Currency(), {"D|-100,00|RC DOC T3"},
         {"R|100,00|RC T3", "D|-5,00|DESC DOC NºT3"}, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Titulo.Documento);
        // The cases share one database and both accounts, so the history is emptied to leave only
        // the lines of the case at hand.
        Executar(QStringLiteral("delete from historicocontas"));
        Titulo(c.Titulo);
        NoDialogo(c.Titulo.Id, [&](TfrmDlgPropRecebimento& d) {
            d.actBaixarExecute();
            EscolherConta(d, 900);
            // Zero stands for "keep what the dialog proposes", so the field is not touched and no
            // recalculation is provoked.
            if (c.Desconto > Currency()) Campo(d, "DESCONTO", c.Desconto);
            if (c.Pago > Currency()) {
                Caixas.Responder(IDYES);
                Campo(d, "VALOR_PAGO", c.Pago);
            }
            Ok(d);
            // Browse state shows that the OK was accepted and posted; a refused OK leaves the
            // dataset in dsEdit.
            EXPECT_EQ(d.Dados().State(), dsBrowse);
        });
        EXPECT_EQ(Historico(507), c.Cliente);
        EXPECT_EQ(Historico(900), c.Caixa);
        const auto restante = Consultar(QStringLiteral("select cast(valor_nominal as varchar(20)), parent_id, lanc_autom "
                                                       "from contasreceber where parent_id = :p"),
                                        {{QStringLiteral("p"), c.Titulo.Id}});
        // Without a remainder the result is empty and matches the empty text of the case; the
        // condition also keeps restante[0] from being read when there is no row.
        EXPECT_EQ(restante.isEmpty() ? QString()
                                     : QStringLiteral("%1|%2|%3").arg(VarToStr(restante[0][0]), VarToStr(restante[0][1]),
                                                                      VarToStr(restante[0][2])),
                  QString::fromLatin1(c.Restante));
        // The original is settled (B) even after a partial payment, since the unpaid part lives on
        // in the new title.
        EXPECT_EQ(VarToStr(Consultar(QStringLiteral("select status from contasreceber where id = :id"),
                                     {{QStringLiteral("id"), c.Titulo.Id}})[0][0]),
                  QStringLiteral("B"));
    }
}

// A settlement with a remainder can't be reversed until the remainder is
// gone; then the reversal takes the payment back from the receiving account,
// gives the face value back to the customer and zeroes interest and fine.
TEST_F(TfrmDlgPropRecebimentoTest, AReversalWaitsForTheRemainderToGo) {
    // Face value 100 plus 3 of interest and fine; paying 60 leaves a remainder of 43 under parent
    // 1002, which is what blocks the reversal.
    Titulo({.Id = 1002, .Documento = "T2", .Vencto = EncodeDate(2026, 11, 13)});
    NoDialogo(1002, [&](TfrmDlgPropRecebimento& d) {
        d.actBaixarExecute();
        EscolherConta(d, 900);
        Caixas.Responder(IDYES);
        Campo(d, "VALOR_PAGO", Currency(60));
        Ok(d);
    });
    // The same steps run twice, first refused and then accepted, so the only difference between
    // the runs is the remainder deleted in between.
    auto estornar = [&] {
        NoDialogo(1002, [&](TfrmDlgPropRecebimento& d) {
            // Drops the boxes of earlier steps so that Ultima() speaks of this attempt, and comes
            // before Responder so that the fresh answer is kept.
            Caixas.Limpar();
            Caixas.Responder(IDYES);
            d.actExtornarExecute();
            Ok(d);
        });
    };
    estornar();
    EXPECT_EQ(Caixas.Ultima().Texto,
              QString::fromUtf8("Não é possível estornar um título que tenha sido baixado parcialmente. Exclua o título "
                                "gerado e tente novamente"));
    EXPECT_EQ(VarToStr(Consultar(QStringLiteral("select status from contasreceber where id = 1002"))[0][0]),
              QStringLiteral("B"));
    Executar(QStringLiteral("delete from contasreceber where parent_id = 1002"));
    // Removes the lines of the partial payment, so the next two checks see the reversal's
    // movements alone.
    Executar(QStringLiteral("delete from historicocontas"));
    estornar();
    // Account 900 returns the whole 60 in one line, although it came in as 57 and 3. The customer
    // gets back the full face value of 100, not just the 57 the payment took.
    EXPECT_EQ(Historico(900), QStringList{"D|-60,00|ESTRN DOC No: T2"});
    EXPECT_EQ(Historico(507), QStringList{"R|100,00|ESTRN DOC No: T2"});
    // Joined into one text: status A again, previous status B, and interest, fine and discount
    // adding up to zero.
    const auto t = Consultar(QStringLiteral("select status, status_ant, cast(juros + multa + desconto as varchar(20)) "
                                            "from contasreceber where id = 1002"));
    EXPECT_EQ(VarToStr(t[0][0]) + VarToStr(t[0][1]) + u'|' + VarToStr(t[0][2]), QStringLiteral("AB|0.00"));
}

// Correcting the face value from 100,00 to 120,00 credits the customer 20,00
// and writes the history line; a settled title can't be corrected.
TEST_F(TfrmDlgPropRecebimentoTest, ACorrectionOfTheValueMovesTheCustomersAccount) {
    Titulo({.Id = 1001, .Documento = "T1"});
    NoDialogo(1001, [&](TfrmDlgPropRecebimento& d) {
        // A correction does not go through actBaixarExecute, so the dataset is put into edit state
        // by hand.
        d.Dados().Edit();
        Campo(d, "VALOR_NOMINAL", Currency(120));
        Ok(d);
        EXPECT_EQ(d.Dados().State(), dsBrowse);
    });
    EXPECT_EQ(Historico(507), QStringList{QString::fromUtf8("R|20,00|CORR VALOR DOC NºT1")});
    const auto log = Consultar(QStringLiteral("select observacoes, tipo from log_sys"));
    // Stops the test here if the log does not hold exactly one line, because log[0] is read next.
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(VarToStr(log[0][0]).startsWith(QString::fromUtf8("Título CR Alterado (Vr. Nominal) No. Doc: T1/A")))
        << qPrintable(VarToStr(log[0][0]));
    EXPECT_TRUE(VarToStr(log[0][0]).endsWith(QStringLiteral("de (100,00) para (120,00)")));
    EXPECT_EQ(VarToStr(log[0][1]), QStringLiteral("04"));

    // The status is set directly in the table, so no settlement movement is written and the
    // history must still hold just the line of the first correction at the end.
    Executar(QStringLiteral("update contasreceber set status = 'B' where id = 1001"));
    NoDialogo(1001, [&](TfrmDlgPropRecebimento& d) {
        d.Dados().Edit();
        Campo(d, "VALOR_NOMINAL", Currency(150));
        Ok(d);
        // The refusal keeps the dataset in edit state with nothing posted.
        EXPECT_EQ(d.Dados().State(), dsEdit);
    });
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Não é possível alterar um título já baixado"));
    EXPECT_EQ(Historico(507).size(), 1);
}

// The settlement moves the title's commission launches out of the seller's
// holding invoice into the open one, in the settlement's own commit.
TEST_F(TfrmDlgPropRecebimentoTest, ASettlementMovesTheTitlesCommissions) {
    Titulo({.Id = 1001, .Documento = "T1"});
    // Invoice 101 holds launches of two titles. The one of 1002 is the control: it must stay
    // behind when 1001 is settled.
    Executar(QStringLiteral("insert into tbl_comissoes_fatura (id, numero, vendedor_id, status, acodempresa, dt_ini) "
                            "values (101, '010-000000/A', 10, 'A', '1', '2026-11-01')"));
    Executar(QStringLiteral("insert into tbl_comissoes_lanc (comissoes_fatura_id, contas_receber_id, valor) values "
                            "(101, 1001, 5)"));
    Executar(QStringLiteral("insert into tbl_comissoes_lanc (comissoes_fatura_id, contas_receber_id, valor) values "
                            "(101, 1002, 7)"));
    NoDialogo(1001, [&](TfrmDlgPropRecebimento& d) {
        d.actBaixarExecute();
        EscolherConta(d, 900);
        Ok(d);
        EXPECT_EQ(d.Dados().State(), dsBrowse);
    });
    // The derived table is sorted by title so that the joined text names 1001 before 1002. One
    // string thus shows both the launch that moved and the one that stayed.
    const auto faturas = Consultar(QStringLiteral("select list(f.numero || ':' || l.contas_receber_id, ' ') from (select "
                                                  "* from tbl_comissoes_lanc order by contas_receber_id) l join "
                                                  "tbl_comissoes_fatura f on (f.id = l.comissoes_fatura_id)"));
    EXPECT_EQ(VarToStr(faturas[0][0]), QStringLiteral("010-202612/I:1001 010-000000/A:1002"));
}

// With the station's authentication on, a settlement offers the
// authentication of the document and the amount paid; "Histórico" opens the
// printed history of the title.
TEST_F(TfrmDlgPropRecebimentoTest, AfterASettleTheAuthenticationAndTheHistory) {
    QdTeste::GravarArquivo(ArquivoConfig, "[Estacao]\r\nID=1\r\n[Miscelaneas]\r\nGerarAutenticacaoQuindora=1\r\n");
    LiberarLocalConfig();
    Titulo({.Id = 1001, .Documento = "T1"});
    // Declared outside the steps because the forms they are copied from are gone by the time they
    // are checked.
    QString documento, historico;
    Currency valor;
    NoDialogo(1001, [&](TfrmDlgPropRecebimento& d) {
        // A second script inside the first: the authentication opens from the OK while the title's
        // dialog is still shown, so it must be waiting before Ok(d).
        QdTeste::TModalRoteirizado autenticacao;
        autenticacao.Esperar([&](TForm& f) {
            auto& a = dynamic_cast<TfrmDlgAutenticacao&>(f);
            documento = a.Prefixo + u'|' + a.Documento;
            valor = a.Valor;
            return int(mrOk);
        });
        d.actBaixarExecute();
        EscolherConta(d, 900);
        Ok(d);
        EXPECT_EQ(autenticacao.Executados(), 1);
        // Takes the place of the preview window: it notes the report's title and then calls
        // AfterPreview, if set, to let the report finish.
        QRSetPreviewInterface([&](TQuickRep& Relatorio, bool) {
            historico = Relatorio.ReportTitle;
            if (Relatorio.AfterPreview) Relatorio.AfterPreview();
        });
        d.btnAjudaClick();
        // The hook is global and holds a reference to a local of this test, so it must be removed
        // before the test ends.
        QRSetPreviewInterface(nullptr);
    });
    EXPECT_EQ(documento, QStringLiteral("QD|T1"));
    EXPECT_EQ(valor, Currency(100));
    EXPECT_EQ(historico, QString::fromUtf8("HISTORICO DO TÍTULO"));
}

// F3 in the discount box turns a percentage of the face value into the
// amount; the complementary remark typed in its dialog is saved by the OK.
TEST_F(TfrmDlgPropRecebimentoTest, APercentageAndTheComplementaryRemark) {
    Titulo({.Id = 1001, .Documento = "T1", .Valor = Currency(250)});
    NoDialogo(1001, [&](TfrmDlgPropRecebimento& d) {
        d.actBaixarExecute();
        // The scripts are used in the order the dialogs open: first the percentage, then the
        // remark.
        QdTeste::TModalRoteirizado caixas;
        caixas.Esperar([](TForm& f) {
            EXPECT_EQ(f.Caption(), QStringLiteral("Desconto"));
            f.findChild<TztCustomEdit*>()->SetText(QStringLiteral("12,5"));
            return int(mrOk);
        });
        caixas.Esperar([](TForm& f) {
            EXPECT_EQ(f.Caption(), QString::fromUtf8("Observação Complementar"));
            f.findChild<TDBMemo*>()->setPlainText(QStringLiteral("ENTREGAR NO BALCAO"));
            return int(mrOk);
        });
        d.PedirPercentual(d.dbeDesconto);
        // 12,5 % of 250 is 31,25, and 250 - 31,25 = 218,75 is left to pay.
        EXPECT_EQ(Valor(d, "DESCONTO"), Currency(31.25));
        EXPECT_EQ(Valor(d, "VALOR_PAGO"), Currency(218.75));
        d.spdObsComplementarClick();
        EscolherConta(d, 900);
        Ok(d);
        EXPECT_EQ(d.Dados().State(), dsBrowse);
    });
    const auto t = Consultar(QStringLiteral("select cast(desconto as varchar(20)), aobs_adicional from contasreceber "
                                            "where id = 1001"));
    EXPECT_EQ(VarToStr(t[0][0]), QStringLiteral("31.25"));
    EXPECT_EQ(VarToStr(t[0][1]), QStringLiteral("ENTREGAR NO BALCAO"));
}

// Personalisation 23: a discount changed after the settle needs a
// supervisor; refused, the discount proposed comes back.
TEST_F(TfrmDlgPropRecebimentoTest, ASupervisorGuardsTheAmountsOfASettle) {
    // Set before the dialog is created, so that it opens under this personalisation.
    Ajustar(QStringLiteral("cod_cliente"), 23);
    Titulo({.Id = 1001, .Documento = "T1"});
    NoDialogo(1001, [&](TfrmDlgPropRecebimento& d) {
        d.actBaixarExecute();
        Campo(d, "DESCONTO", Currency(5));
        QdTeste::TModalRoteirizado senha;
        senha.Esperar([](TForm&) { return int(mrCancel); });
        // The exit handler is called directly, in place of moving the focus. The cancelled
        // password dialog turns into an ESecurityError, which also keeps the operator from going
        // on with the new amount.
        EXPECT_THROW(d.ValorDaBaixaExit(d.dbeDesconto), ESecurityError);
        EXPECT_EQ(senha.Executados(), 1);
        // Both amounts return to the proposal: the discount goes from 5 to 0 and the paid value
        // from 95 to 100.
        EXPECT_EQ(Valor(d, "DESCONTO"), Currency());
        EXPECT_EQ(Valor(d, "VALOR_PAGO"), Currency(100));
        d.ValorDaBaixaExit(d.dbeJuros);  // unchanged: nobody is asked
    });
}

// Personalisation 4: a settlement needs both ledger accounts and posts the
// amount paid from the origin to the destination.
TEST_F(TfrmDlgPropRecebimentoTest, PersonalisationFourPostsTheSettlementToTheLedger) {
    Ajustar(QStringLiteral("cod_cliente"), 4);
    // Account 1 is the heading and comes first because 2 names it as its parent. Accounts 2
    // (revenue) and 3 (cash) are the ones the settlement will use.
    for (const char* sql :
         {"insert into contas_contabeis (row_id, codigo, nome, tipo, classificacao, conta_mae_id, codigo_cicc) values "
          "(1, '4', 'RECEITAS', 'C', 'S', null, '4')",
          "insert into contas_contabeis (row_id, codigo, nome, tipo, classificacao, conta_mae_id, codigo_cicc) values "
          "(2, '4.1', 'VENDAS', 'C', 'A', 1, null)",
          "insert into contas_contabeis (row_id, codigo, nome, tipo, classificacao, conta_mae_id, codigo_cicc) values "
          "(3, '1.1.01.01', 'CAIXA', 'D', 'A', null, '1.1.01.01')"})
        Executar(QString::fromLatin1(sql));
    Titulo({.Id = 1001, .Documento = "T1"});
    NoDialogo(1001, [&](TfrmDlgPropRecebimento& d) {
        // isHidden looks at the box's own setting, so the check does not depend on whether its
        // parents are visible.
        EXPECT_FALSE(d.dlcbContasFinanceirasOrigem->isHidden());
        d.actBaixarExecute();
        EscolherConta(d, 900);
        Ok(d);
        // With both ledger accounts missing, the origin is the one reported.
        EXPECT_EQ(Caixas.Ultima().Texto,
                  QString::fromUtf8("Necessário informar a conta financeira origem para baixar o título"));
        EXPECT_EQ(d.Dados().State(), dsEdit);
        // The credit account is the origin and the debit account the destination. The dataset is
        // still in edit state after the refusal, so the same settlement is completed and confirmed
        // again.
        d.Dados().FieldByName(QStringLiteral("CONTA_CRED_ID")).SetAsInteger(2);
        d.Dados().FieldByName(QStringLiteral("CONTA_DEB_ID")).SetAsInteger(3);
        Ok(d);
        EXPECT_EQ(d.Dados().State(), dsBrowse);
    });
    const auto l = Consultar(QStringLiteral("select l.conta_deb_id, l.conta_cred_id, cast(l.valor as varchar(20)), "
                                            "t.descricao from contas_contabeis_lanc l join contas_contabeis_trans t on "
                                            "(t.row_id = l.transacao_id)"));
    // One row also proves that the refused OK posted nothing to the ledger.
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(QStringLiteral("%1|%2|%3|%4").arg(VarToStr(l[0][0]), VarToStr(l[0][1]), VarToStr(l[0][2]), VarToStr(l[0][3])),
              QStringLiteral("3|2|100.00|BAIXA TITULO T1 - "));
}

// The account list offers the current company's deposit accounts only: the
// other company's cash, of the same kind, is neither listed nor shown.
TEST_F(TfrmDlgPropRecebimentoTest, TheAccountListHoldsOnlyTheCompanysOwnAccounts) {
    // Like account 900 in type and blocking, and different in company, so the company is what must
    // keep it out.
    Executar(QStringLiteral("insert into contas (id, nome, numero, saldo, tipo, bloqueada, acodempresa) values "
                            "(901, 'CAIXA DA FILIAL', '901', 0, 'D', 'F', '2')"));
    Titulo({.Id = 1001, .Documento = "T1"});
    NoDialogo(1001, [&](TfrmDlgPropRecebimento& d) {
        d.actBaixarExecute();
        QStringList contas;
        for (int i = 0; i < d.dlcbContas->count(); ++i) contas << d.dlcbContas->itemText(i);
        EXPECT_TRUE(contas.contains(QStringLiteral("CAIXA GERAL"))) << qPrintable(contas.join(u'|'));
        EXPECT_FALSE(contas.contains(QStringLiteral("CAIXA DA FILIAL"))) << qPrintable(contas.join(u'|'));
        EscolherConta(d, 901);
        // -1 is the combo box's index for no selection: asking for the account by id does not
        // bring it in either.
        EXPECT_EQ(d.dlcbContas->currentIndex(), -1);
    });
}

// The branch numbers its titles too: its title "T1" inside one of its
// invoices does not hold this company's "T1" back from being cancelled;
// an invoice of this company does.
TEST_F(TfrmDlgPropRecebimentoTest, OnlyTheCompanysOwnInvoiceHoldsACancellationBack) {
    // Title 2001 repeats document, suffix and customer of 1001; only the company tells them apart.
    Titulo({.Id = 1001, .Documento = "T1"});
    Executar(QStringLiteral("insert into contasreceber (id, documento, desdobramento, tipo_doc, cliente_id, data_emissao, "
                            "data_vencto, status, valor_nominal, acodempresa) values (2001, 'T1', 'A', 'D', 7, "
                            "'2026-10-01', '2026-12-31', 'A', 100, '2')"));
    Executar(QStringLiteral("insert into faturas (id, documento, tipofatura, cliente_id, acodempresa) values "
                            "(55, '55', 'R', 7, '2')"));
    Executar(QStringLiteral("insert into faturas_items (fatura_id, cr_id, tipo, tipofatura) values (55, 2001, 'C', 'R')"));
    // An empty text means the cancellation must go through (status C); otherwise it must be
    // refused with that text and the status stay A.
    const auto cancelar = [&](const QString& Esperado) {
        // A recorder for each call, so that a box from an earlier attempt can't be taken for this
        // one's.
        QdTeste::TCaixasRoteirizadas caixas;
        NoDialogo(1001, [&](TfrmDlgPropRecebimento& d) {
            // The status is checked in the dialog without pressing OK, so the stored title stays
            // open and the second call starts from A again.
            d.actCancelarExecute();
            EXPECT_EQ(d.Dados().FieldByName(QStringLiteral("STATUS")).AsString(),
                      Esperado.isEmpty() ? QStringLiteral("C") : QStringLiteral("A"));
        });
        EXPECT_EQ(caixas.Caixas().isEmpty() ? QString() : caixas.Ultima().Texto, Esperado);
    };
    cancelar(QString());
    Executar(QStringLiteral("update faturas set acodempresa = '1' where id = 55"));
    // The suffix becomes B because T1/A already exists in company 1. The invoice line still points
    // to 2001, so title 1001 is held back through the document number it shares, not through its
    // own id.
    Executar(QStringLiteral("update contasreceber set acodempresa = '1', desdobramento = 'B' where id = 2001"));
    cancelar(QString::fromUtf8("Não é possivel cancelar um título que esteja ligado a uma fatura.\r\nÉ necessário antes "
                               "excluir o título da fatura Nº 55."));
}
