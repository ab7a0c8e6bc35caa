/*
 * Drives the receivable-invoice screens, their search dialogs and their reports against a test
 * database, and checks that what is shown agrees with what is stored. The fixture seeds a user, a
 * supervisor and a cash account, and puts a scripted answer in place of the instalment dialog. A
 * test inserts its notes and titles, opens a screen, picks the customer and period, and calls the
 * screen's own handlers. Answers to message boxes and modal forms are queued before the call that
 * opens them, because the call does not return until they are answered. Results are then read from
 * the widgets, from the invoice object and by SQL.
 */
#include "BancoFaturas.h"

#include <CustomEdit.h>
#include <MessageHook.h>
#include <QdFotos.h>
#include <QdTesting.h>
#include <SenhaForm.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaFaturas.h>
#include <fmDlgPesquisaNF_FaturasCli.h>
#include <fmDlgParamRelFaturas.h>
#include <repListagemFaturas.h>
#include <ztDBEdits.h>
#include <QAction>
#include <QMenu>
#include <fmLanFaturasReceber.h>
#include <fmLanFaturasReceberServicos.h>
#include <frPeriodo.h>
#include <repFaturas.h>
#include <uEventos.h>
#include <ztButton.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QRadioButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QRegularExpression>
#include <QPushButton>

#include <algorithm>

#include <gtest/gtest.h>

namespace tst_fmLanFaturasReceber_impl {

// Shared ground for the screen tests: at most one open screen, the scripted instalment dialog and
// the footer checks. Several hooks it sets are static and outlive a test, so whatever the
// constructor installs has to be undone in the destructor.
class TfrmLanFaturasReceberTest : public TBancoFaturas {
protected:
    TfrmLanFaturasReceberTest() {
        // Station 1 and user 8 stand for the logged-in session. The permission rows below are for
        // the same user 8, so the two numbers have to change together.
        TSysEventLogger::IdEstacao = [] { return 1; };
        TSysEventLogger::CodigoUsuarioLogado = [] { return 8; };
        // Set before SetSenha runs below. The setting is static, and the destructor puts it back
        // to 0.
        TCustomUsuarios::DefinirIteracoesHash(1);
        Executar(QStringLiteral("insert into cadprog (acodprograma, adescprograma) values ('LAN_FATURASRECE', "
                                "'LAN_FATURASRECE')"));
        Executar(QStringLiteral("insert into tabperm (acodusuario, acodprograma) values (8, 'LAN_FATURASRECE')"));
        Direitos("TTTTTT", 8);
        // SUPER (9), a supervisor whose password is s9.
        NovoUsuario(9, QStringLiteral("SUPER"));
        IConnectionSessionPtr sessao = Connection->NovaSessao();
        sessao->StartTransaction();
        {
            // The user object works on the session's context, so the inner block ends its life
            // before the session commits.
            TUsuarios usuario(nullptr, sessao->Contexto());
            usuario.SetCarregarPermissoes(false);
            EXPECT_TRUE(usuario.FindByKey(9));
            usuario.Edit();
            usuario.SetSenha(QStringLiteral("s9"));
            usuario.GetDataSet().Post();
            usuario.ApplyUpdates();
        }
        sessao->Commit();
        Executar(QStringLiteral("update usuarios set lsupervisor = 'T' where acodusuario = 9"));
        // Account 900 belongs to company 1 and has type 'D'. The account list test relies on both
        // values to find it as the one account offered.
        Executar(QStringLiteral("insert into contas (id, nome, numero, saldo, tipo, bloqueada, acodempresa) values "
                                "(900, 'CAIXA GERAL', '900', 0, 'D', 'F', '1')"));
        // Stands in for the instalment dialog: it notes the value asked for, hands back the
        // prepared lines and reports acceptance. With no lines prepared it returns false, as a
        // dialog given up would. The lambda captures this fixture, so it must not stay installed
        // after the fixture is gone.
        TfrmLanFaturasReceber::DialogoParcelas() = [this](const TPedidoParcelas& P, std::vector<TContaItemGen>& Linhas,
                                                          TRespostaParcelas&) {
            Pedidos << P.Valor;
            Linhas = ProximasLinhas;
            return !ProximasLinhas.empty();
        };
    }
    ~TfrmLanFaturasReceberTest() override {
        // The screen goes first, while the hooks and the logger's functions that it may still call
        // are in place.
        FTela.reset();
        TfrmLanFaturasReceber::DialogoParcelas() = nullptr;
        TCustomUsuarios::DefinirIteracoesHash(0);
        // The logger is released before its two functions are set to null.
        LiberarSysEventLogger();
        TSysEventLogger::IdEstacao = nullptr;
        TSysEventLogger::CodigoUsuarioLogado = nullptr;
    }
    template <class T>
    T& Abrir() {
        // The new form is created before reset deletes the previous one, so for a moment both
        // exist. The reference returned is good until the next call or the end of the test.
        FTela.reset(TForm::Create<T>());
        FTela->show();
        return static_cast<T&>(*FTela);
    }
    // Customer 7 typed and December searched on both pages.
    void Cliente(TfrmLanFaturasReceber& T) {
        // Text set by code moves no focus, so the exit handler that looks the customer up is
        // called by hand.
        T.edtCodParticipante->SetText(QStringLiteral("7"));
        T.edtCodParticipanteExit();
        // Both periods are set because notes and titles are searched on separate pages, each with
        // its own dates.
        for (TfmePeriodo* p : {T.fmePeriodo1, T.fmprd2}) {
            p->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 1)));
            p->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 31)));
        }
    }
    // The password prompt answered by SUPER.
    void Supervisor() {
        // This queues the answer and returns at once, so call it before the action that asks for
        // the password. The script returns the form's own ModalResult after the click, which
        // leaves the verdict on the password to the form.
        Modal.Esperar([](TForm& F) {
            auto& s = static_cast<TfrmSenha&>(F);
            s.cboUsuarios->setCurrentText(QStringLiteral("SUPER"));
            s.edtSenha->setText(QStringLiteral("s9"));
            s.btnOk->click();
            return int(F.ModalResult());
        });
    }
    QString Texto(TztCustomEdit* E) { return E->Text(); }
    static TColumn& Coluna(TDBGrid& G, const char* Campo) {
        // A missing column is recorded as a failure and index 0 is used instead of -1, so the test
        // goes on without reading outside the columns.
        TColumns& c = G.Columns();
        const int i = c.IndexOf(QLatin1String(Campo));
        EXPECT_GE(i, 0) << Campo;
        return c[std::max(i, 0)];
    }
    // The footer is read in two ways: this one gives the text as painted, the next one the typed
    // value. A formatting error and a wrong sum therefore fail separately.
    static QString Rodape(TDBGrid& G, const char* Campo) { return G.TextoRodape(Coluna(G, Campo)).trimmed(); }
    static Currency Soma(TDBGrid& G, const char* Campo) { return G.ValorRodape(Coluna(G, Campo)).value<Currency>(); }
    // The sum and the count of a query's rows, worked out by the database.
    std::pair<Currency, int> Somado(const QString& Soma, const QString& De) {
        // The sum comes back as whole cents, so no floating-point value enters the comparison:
        // 1000.05 arrives as 100005. Coalesce turns the null sum of an empty set into 0. Both
        // texts go in through one arg call, so a percent sign inside one of them is not taken for
        // a placeholder.
        const auto l = Consultar(
            QStringLiteral("select cast(coalesce(sum(%1), 0) * 100 as bigint), count(*) %2").arg(Soma, De));
        // Cents become Currency units through Scale / 100. This is an integer division, so it is
        // exact as long as Scale is a multiple of 100.
        return {Currency::FromUnits(l[0][0].toLongLong() * (Currency::Scale / 100)), l[0][1].toInt()};
    }
    // The footer of a grid: "Qtde Reg.:" first, the count in the second
    // column, and under Campo the sum (shown as the values are).
    void ConferirRodape(TDBGrid& G, const char* Campo, const std::pair<Currency, int>& Esperado) {
        // Many checks go through this helper, so the trace adds the grid and the column to a
        // failure that would otherwise show just these lines.
        SCOPED_TRACE(G.objectName().toStdString() + " " + Campo);
        EXPECT_EQ(G.TextoRodape(G.Columns()[0]).trimmed(), QStringLiteral("Qtde Reg.:"));
        // The count sits in the second column whatever column is being summed, so Campo should not
        // name one of the first two.
        EXPECT_EQ(G.TextoRodape(G.Columns()[1]).trimmed(), QString::number(Esperado.second));
        EXPECT_EQ(Soma(G, Campo), Esperado.first);
        EXPECT_EQ(Rodape(G, Campo), FormatCurr(QStringLiteral("###,###,##0.00"), Esperado.first));
        EXPECT_EQ(G.AlinhamentoRodape(Coluna(G, Campo)), Qt::AlignRight);
    }

    // Owns the open screen; Abrir hands out references into it.
    std::unique_ptr<TForm> FTela;
    // What the instalment dialog will answer. The lines are copied, not used up, so a second call
    // gets the same ones unless the test replaces them.
    std::vector<TContaItemGen> ProximasLinhas;
    // The values the instalment dialog was asked to split, in call order, including calls that
    // were answered with no lines.
    QList<Currency> Pedidos;
    // Holds the scripts for modal forms and counts those that ran. Tests compare the count to
    // prove that a form did open, since checks inside a script that never runs cannot fail.
    QdTeste::TModalRoteirizado Modal;
};

}  // namespace tst_fmLanFaturasReceber_impl

using namespace tst_fmLanFaturasReceber_impl;

// A new invoice of customer 7: notes and a title included from the searches
// (a note twice is refused, "all" skips it), stored with its number, then
// instalments generated and the invoice finalised by a supervisor.
TEST_F(TfrmLanFaturasReceberTest, AGoodsInvoiceIsEnteredStoredAndFinalised) {
    // The amounts follow through the whole test: notes of 600 + 400 = 1,000, less the title of
    // 300, leave 700 to pay.
    Nota(1, 600);
    Nota(2, 400);
    Titulo(70, 300);
    auto& tela = Abrir<TfrmLanFaturasReceber>();
    Cliente(tela);
    EXPECT_EQ(Texto(tela.edtNomeParticipante), QStringLiteral("MARIA APARECIDA DOS SANTOS LTDA"));
    tela.PesquisarNotas();
    tela.LancarNotaSelecionada();
    // Nothing is stored yet, so the second search finds note 1 again. Including it is what brings
    // up the refusal.
    tela.PesquisarNotas();
    tela.LancarNotaSelecionada();
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Esse documento já foi lançado"));
    // Note 1 is passed over and note 2 goes in, which is why the invoice holds two notes and not
    // three.
    tela.LancarTodasNotas();
    tela.btnPesquisarContasClick();
    tela.LancarContaSelecionada();
    EXPECT_EQ(tela.Fatura().Notas.size(), 2u);
    EXPECT_EQ(Texto(tela.edtVrContabil), QStringLiteral("1.000,00"));
    EXPECT_EQ(Texto(tela.edtSaldoCliente), QStringLiteral("300,00"));
    EXPECT_EQ(Texto(tela.edtRestoAPagar), QStringLiteral("700,00"));
    FotografarWidget(tela, QStringLiteral("lancamento_faturas_receber"));

    Caixas.Limpar();
    // The No answers the print question that follows a save. It is queued first because Execute
    // blocks on the box.
    Caixas.Responder(IDNO);
    // The actions are refreshed after the edits and before Execute. A true result says that the
    // action ran, not that a row was written: a save refused by a message box returns true as
    // well.
    tela.AtualizarAcoes();
    ASSERT_TRUE(tela.actDataSetPost->Execute());
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Deseja imprimir a Fatura?"));
    const int id = int(VarToInt(tela.Fatura().Id()));
    EXPECT_EQ(Texto(tela.edtNumeroFatura), TFaturaReceber::NumeroFatura(id));
    // Three items: the two notes and the title share one table.
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from faturas_items where fatura_id = :f"),
                        {{QStringLiteral("f"), id}})[0][0].toInt(),
              3);
    EXPECT_TRUE(tela.gpbPrestacaoContas->isEnabled());
    EXPECT_TRUE(tela.btnGerarDuplicatas->isEnabled());

    // One instalment covers the whole remainder of 700, so the rest to pay drops to zero.
    ProximasLinhas = {Linha("D", EncodeDate(2027, 1, 14), 700)};
    tela.actGerarDuplicatasExecute();
    EXPECT_EQ(Pedidos, QList<Currency>{Currency(700)});
    EXPECT_EQ(Texto(tela.edtRestoAPagar), QStringLiteral("0,00"));
    Caixas.Responder(IDNO);
    tela.AtualizarAcoes();
    ASSERT_TRUE(tela.actDataSetPost->Execute());
    // Once the instalments are stored, finalising is open and generating them again is closed.
    EXPECT_TRUE(tela.btnFinalizar->isEnabled());
    EXPECT_FALSE(tela.btnGerarDuplicatas->isEnabled());

    // Two answers are prepared for one click: the supervisor's password and a No for the message
    // box.
    Supervisor();
    Caixas.Responder(IDNO);
    tela.btnFinalizarClick();
    EXPECT_EQ(Modal.Executados(), 1);
    EXPECT_EQ(tela.lblAssinatura->text(), QStringLiteral("Finalizado por: SUPER"));
    EXPECT_FALSE(tela.gpbPrestacaoContas->isEnabled());
    // Status and signature are joined for a single comparison: 'F' followed by 'SUPER'.
    const auto linha = Consultar(QStringLiteral("select status, anomeusuario_assinatura from faturas where id = :f"),
                                 {{QStringLiteral("f"), id}});
    EXPECT_EQ(VarToStr(linha[0][0]) + VarToStr(linha[0][1]), QStringLiteral("FSUPER"));
    FotografarWidget(tela, QStringLiteral("lancamento_faturas_receber_finalizada"));
}

// Each grid counts its rows and sums their values under its columns: the
// searches, the included notes and titles and the instalments, each against
// the database's own sum of the same rows (another company's note and a
// note of another customer stay out). No label under the grids is left.
TEST_F(TfrmLanFaturasReceberTest, TheGridsCountAndSumUnderTheirColumns) {
    // Notes 1 and 2 add up to 600.10 + 399.95 = 1,000.05. Note 3 is of customer 8 and note 4 is
    // moved to company 2, so their values would show up in a footer that filtered badly.
    Nota(1, 600.10);
    Nota(2, 399.95);
    Nota(3, 300, 0, "N", 8);
    Nota(4, 777.77);
    Executar(QStringLiteral("update notas set acodempresa = '2' where id = 4"));
    Titulo(70, 300.05);
    Titulo(71, 125.30);
    auto& tela = Abrir<TfrmLanFaturasReceber>();
    EXPECT_TRUE(tela.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^lblRodape"))).isEmpty());
    // Before any search the footer already has to read zero and a count of 0, not blank.
    ConferirRodape(*tela.dbgPesquisaNF, "VALOR_CONTABIL", {Currency(), 0});
    Cliente(tela);
    // The expected rows are chosen by a condition written here, independent of the screen's query.
    // The text ends inside the where clause so that a further "and" can be appended.
    const QString notasLivres = QStringLiteral(
        "from notas where acodempresa = '1' and acodcliente = 7 and tipo = 'S' and astatus in ('E', 'T') and "
        "not exists (select 1 from faturas_items i where i.nota_id = notas.id)");
    const auto notas = Somado(QStringLiteral("valor_contabil"), notasLivres);
    // Guards the comparisons that follow: if the condition matched no row, an empty grid would
    // agree with it and prove nothing.
    ASSERT_EQ(notas.second, 2);
    tela.PesquisarNotas();
    ConferirRodape(*tela.dbgPesquisaNF, "VALOR_CONTABIL", notas);
    // An included note leaves the search grid, so the expected footer there is note 2 alone:
    // 399.95 and a count of 1.
    tela.LancarNotaSelecionada();
    ConferirRodape(*tela.dbgPesquisaNF, "VALOR_CONTABIL",
                   Somado(QStringLiteral("valor_contabil"), notasLivres + QStringLiteral(" and id <> 1")));
    tela.LancarTodasNotas();
    ConferirRodape(*tela.dbgPesquisaNF, "VALOR_CONTABIL", {Currency(), 0});
    // The blank row where a number is typed counts as no note.
    ConferirRodape(*tela.dbgFaturas_Items, "VALOR_CONTABIL", notas);
    tela.btnPesquisarContasClick();
    // This sum, 300.05 + 125.30 = 425.35, is taken before instalments are generated. They are
    // stored in the same table and could be counted as titles of the customer afterwards.
    const auto titulos = Somado(QStringLiteral("valor_nominal"),
                                QStringLiteral("from contasreceber where acodempresa = '1' and cliente_id = 7"));
    ConferirRodape(*tela.dbgPesquisaContas, "VALOR_NOMINAL", titulos);
    tela.LancarTodasContas();
    ConferirRodape(*tela.dbgContas_Items, "VALOR_NOMINAL", titulos);

    Caixas.Responder(IDNO);
    tela.AtualizarAcoes();
    ASSERT_TRUE(tela.actDataSetPost->Execute());
    const int id = int(VarToInt(tela.Fatura().Id()));
    // The two lines share out what is left: 1,000.05 - 425.35 = 574.70, which is 300.33 + 274.37.
    ProximasLinhas = {Linha("D", EncodeDate(2027, 1, 14), 300.33), Linha("D", EncodeDate(2027, 2, 14), 274.37)};
    tela.actGerarDuplicatasExecute();
    Caixas.Responder(IDNO);
    tela.AtualizarAcoes();
    ASSERT_TRUE(tela.actDataSetPost->Execute());
    // Selecting by fatura_id picks the instalments alone; the count of 2 confirms that titles 70
    // and 71 are not among them.
    const auto parcelas = Somado(QStringLiteral("valor_nominal"),
                                 QStringLiteral("from contasreceber where fatura_id = %1").arg(id));
    ASSERT_EQ(parcelas.second, 2);
    ConferirRodape(*tela.dbgContas_Receber, "VALOR_NOMINAL", parcelas);
    // The same footer is checked again after the save, now against the stored items. Type 'N'
    // keeps the title items out of the join.
    ConferirRodape(*tela.dbgFaturas_Items, "VALOR_CONTABIL",
                   Somado(QStringLiteral("n.valor_contabil - n.vr_iss"),
                          QStringLiteral("from notas n join faturas_items i on (i.nota_id = n.id) "
                                         "where i.fatura_id = %1 and i.tipo = 'N'")
                              .arg(id)));
    tela.resize(1366, 768);
    FotografarWidget(tela, QStringLiteral("lancamento_faturas_receber_rodapes"));
}

// The parts and services invoice sums the parts and the services apart, under
// the included notes and under the search (with the notes' values too).
TEST_F(TfrmLanFaturasReceberTest, TheServiceInvoiceSumsPartsAndServicesApart) {
    // Parts are 500.25 + 80.10 = 580.35. The service note counts net of its ISS, 1,000.40 - 50.15
    // = 950.25. Note 4 goes to company 2 and must not be counted.
    Nota(1, 500.25, 0, "N");
    Nota(2, 1000.40, 50.15, "S");
    Nota(3, 80.10, 0, "N");
    Nota(4, 999.99, 0, "S");
    Executar(QStringLiteral("update notas set acodempresa = '2' where id = 4"));
    auto& tela = Abrir<TfrmLanFaturasReceberServicos>();
    Cliente(tela);
    tela.PesquisarNotas();
    const QString livres = QStringLiteral(
        "from notas where acodempresa = '1' and acodcliente = 7 and tipo = 'S' and astatus in ('E', 'T') ");
    const auto pecas = Somado(QStringLiteral("valor_contabil"), livres + QStringLiteral("and especie = 'N'"));
    const auto servicos =
        Somado(QStringLiteral("valor_contabil - vr_iss"), livres + QStringLiteral("and especie = 'S'"));
    // The value column takes the ISS off parts but keeps services gross: 580.35 + 1,000.40 =
    // 1,580.75. It therefore exceeds parts plus services, 1,530.60, by the ISS of 50.15.
    const auto contabil = Somado(
        QStringLiteral("case especie when 'N' then valor_contabil - vr_iss else valor_contabil end"), livres);
    ASSERT_EQ(contabil.second, 3);
    TDBGrid& busca = *tela.dbgPesquisaNF;
    // The footer counts the grid's rows, not the notes of one kind. The pairs hence combine each
    // kind's sum with the overall count of 3, although there are two parts notes and one service
    // note.
    ConferirRodape(busca, "VALOR_PECAS", {pecas.first, contabil.second});
    ConferirRodape(busca, "VALOR_SERVICOS", {servicos.first, contabil.second});
    ConferirRodape(busca, "VALOR_CONTABIL", contabil);
    tela.LancarTodasNotas();
    TDBGrid& notas = *tela.dbgFaturas_Items;
    ConferirRodape(notas, "VALOR_PECAS", {pecas.first, contabil.second});
    ConferirRodape(notas, "VALOR_SERVICOS", {servicos.first, contabil.second});
    // The ISS column has no sum of its own.
    EXPECT_TRUE(Rodape(notas, "VR_ISS").isEmpty());
    tela.resize(1366, 768);
    FotografarWidget(tela, QStringLiteral("lancamento_faturas_receber_servicos_rodapes"));
}

// Finalising needs the supervisor: a cancelled prompt changes nothing.
TEST_F(TfrmLanFaturasReceberTest, FinalisingWithoutTheSupervisorChangesNothing) {
    // Note and title cancel out at 500, so nothing is left to pay and the invoice can go to the
    // finalising step without instalments.
    Nota(1, 500);
    Titulo(70, 500);
    auto& tela = Abrir<TfrmLanFaturasReceber>();
    Cliente(tela);
    tela.PesquisarNotas();
    tela.LancarTodasNotas();
    tela.btnPesquisarContasClick();
    tela.LancarTodasContas();
    Caixas.Responder(IDNO);
    tela.AtualizarAcoes();
    ASSERT_TRUE(tela.actDataSetPost->Execute());
    // The script closes the password prompt as cancelled, and the click is then expected to end in
    // an exception rather than a message box.
    Modal.Esperar([](TForm&) { return int(mrCancel); });
    EXPECT_THROW(tela.btnFinalizarClick(), Exception);
    // No where clause is needed: the invoice just saved is the one row of the table.
    EXPECT_EQ(Consultar(QStringLiteral("select status from faturas"))[0][0].toString(), QStringLiteral("A"));
    EXPECT_TRUE(Historico(607).isEmpty());
}

// Refusals before a write: no notes, an entry the invoice does not need.
TEST_F(TfrmLanFaturasReceberTest, BadInputIsRefusedAndLosesNothing) {
    Nota(1, 100);
    auto& tela = Abrir<TfrmLanFaturasReceber>();
    Cliente(tela);
    // Qt does not emit textEdited for text set by code, so the signal is raised by hand to make
    // the screen see a user's edit. The invoice then has a change to save but no notes.
    tela.edtOBSERVACAO->SetText(QStringLiteral("teste"));
    tela.edtOBSERVACAO->textEdited(QStringLiteral("teste"));
    tela.AtualizarAcoes();
    // Execute still returns true here. The refusal shows in the box and in the empty table.
    ASSERT_TRUE(tela.actDataSetPost->Execute());
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Não é possível gravar se não tiver notas fiscais lançadas!"));
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from faturas"))[0][0].toInt(), 0);
    tela.PesquisarNotas();
    tela.LancarTodasNotas();
    // An entry of 150 exceeds the single note of 100. After the refusal the invoice's entry is
    // back at zero and the note is still there.
    tela.edtVrEntrada->SetAsFloat(150);
    tela.edtVrEntradaExit();
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Valor inválido!"));
    EXPECT_EQ(tela.Fatura().VrEntrada, Currency());
    EXPECT_EQ(tela.Fatura().Notas.size(), 1u);
    // The two answers serve the two deletions in turn: No keeps the note, Yes removes it.
    Caixas.Responder(IDNO).Responder(IDYES);
    tela.ExcluirNotaSelecionada();
    EXPECT_EQ(tela.Fatura().Notas.size(), 1u);
    tela.ExcluirNotaSelecionada();
    EXPECT_TRUE(tela.Fatura().Notas.empty());
    tela.edtNumeroFatura->SetText(QStringLiteral("999"));
    tela.edtNumeroFaturaExit();
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Fatura não cadastrada!"));
}

// The printed invoice: title, value in words, the instalments two to a line.
TEST_F(TfrmLanFaturasReceberTest, ThePrintedInvoiceCarriesTheValueInWords) {
    Nota(1, 1234.56);
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    // The invoice is built through the object itself, in its own session, and reaches the screen
    // only by being stored and looked up.
    TFaturaReceber f(*sessao, false);
    f.ClienteId = 7;
    for (const auto& n : f.PesquisarNotas(EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 31))) f.IncluirNota(n);
    f.Gravar();
    // The three values add up to the note: 400 + 400 + 434.56 = 1,234.56. The kinds "D" and "B"
    // print as Duplicata and Boleto.
    f.GerarParcelas({Linha("D", EncodeDate(2027, 1, 14), 400), Linha("B", EncodeDate(2027, 2, 14), 400),
                     Linha("D", EncodeDate(2027, 3, 14), 434.56)},
                    {.AgenteCobranca = 1});
    f.Gravar();
    // Committed before the screen opens, so that its look-up by number can see the invoice.
    sessao->Commit();
    auto& tela = Abrir<TfrmLanFaturasReceber>();
    // The bare id is typed, without the leading zeros of the stored number, and the look-up must
    // still find the invoice.
    tela.edtNumeroFatura->SetText(QString::number(VarToInt(f.Id())));
    tela.edtNumeroFaturaExit();
    std::unique_ptr<TqrFaturas> relatorio = tela.PrepararRelatorio();
    QdTeste::TPastaTemporaria pasta;
    const QString pdf = pasta.Arquivo(QStringLiteral("fatura.pdf"));
    relatorio->ExportToPdf(pdf);
    // Runs of spaces and line breaks collapse to one space, so the expected texts do not depend on
    // column gaps or on where a line ends.
    const QString t = QdTeste::TextoDoPdf(pdf).simplified();
    EXPECT_TRUE(t.contains(QStringLiteral("FATURA ABERTA"))) << qPrintable(t);
    EXPECT_TRUE(t.contains(QString::fromUtf8("HUM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS")))
        << qPrintable(t);
    EXPECT_TRUE(t.contains(QStringLiteral("R$ 1.234,56"))) << qPrintable(t);
    // The printed document number is F and the id padded to six digits: id 1 gives F000001, and
    // its instalments add /A, /B and /C.
    const QString doc = QStringLiteral("F%1").arg(int(VarToInt(f.Id())), 6, 10, QLatin1Char('0'));
    // Three instalments: two on the first line, one on the second.
    EXPECT_TRUE(t.contains(doc + QStringLiteral("/A 14/01/2027 Duplicata R$ 400,00 ") + doc +
                           QStringLiteral("/B 14/02/2027 Boleto R$ 400,00 ") + doc +
                           QStringLiteral("/C 14/03/2027 Duplicata R$ 434,56 DISCRIMINA")))
        << qPrintable(t);
}

// Two-per-line lists: pairs, a blank right group for an odd count, and one
// blank line for none.
TEST(TqrFaturas, ListsPrintTwoRowsToALine) {
    // An empty list still gives one line, an empty one, rather than no lines.
    EXPECT_EQ(TqrFaturas::DuasPorLinha({}, 5), QStringList{QString()});
    // With a width of 3, "b" starts at the sixth character. The odd last item stands alone with no
    // padding after it.
    EXPECT_EQ(TqrFaturas::DuasPorLinha({"a", "b", "c"}, 3), (QStringList{"a    b", "c"}));
}

// Goods and services billed apart: the kinds' totals, the ISS taken off, an entry above
// its kind refused, instalments per kind, and a save that finalises.
TEST_F(TfrmLanFaturasReceberTest, AServiceInvoiceIsFinalisedWhenSavedWithItsInstalments) {
    // Parts are worth 500 and services 1,000 - 50 of ISS = 950, so 1,450 is left to pay.
    Nota(1, 500, 0, "N");
    Nota(2, 1000, 50, "S");
    auto& tela = Abrir<TfrmLanFaturasReceberServicos>();
    Cliente(tela);
    tela.PesquisarNotas();
    tela.LancarTodasNotas();
    EXPECT_EQ(Texto(tela.edtVrPecas), QStringLiteral("500,00"));
    EXPECT_EQ(Texto(tela.edtVrServicos), QStringLiteral("950,00"));
    EXPECT_EQ(tela.CalcularResto(), Currency(1450));
    // 600 is less than the whole invoice but more than its parts, so this fails only if the entry
    // is held against its own kind.
    tela.edtVrEntradaPecas->SetAsFloat(600);
    EXPECT_THROW(tela.edtVrEntradaPecasExit(), uAppCore::EValidationError);
    EXPECT_EQ(tela.Fatura().VrEntrada, Currency());
    // Two answers are queued for this save, one more than the goods screen's saves are given.
    Caixas.Responder(IDNO).Responder(IDNO);
    tela.AtualizarAcoes();
    ASSERT_TRUE(tela.actDataSetPost->Execute());
    ASSERT_FALSE(tela.Fatura().EhNova());

    // The later due date comes first on purpose. The stored rows below show letter A on 20/12/2026
    // and B on 10/01/2027, so letters follow the due date and not the order of entry.
    ProximasLinhas = {Linha("D", EncodeDate(2027, 1, 10), 250), Linha("D", EncodeDate(2026, 12, 20), 250)};
    tela.GerarDuplicatasDaEspecie(QStringLiteral("N"));
    // The lines are still prepared, so the dialog would accept them. The refusal comes before it
    // is asked, as Pedidos shows further down with just 500 and 950.
    EXPECT_THROW(tela.GerarDuplicatasDaEspecie(QStringLiteral("N")), uAppCore::EValidationError);
    ProximasLinhas = {Linha("D", EncodeDate(2026, 12, 30), 950)};
    tela.GerarDuplicatasDaEspecie(QStringLiteral("S"));
    EXPECT_EQ(Pedidos, (QList<Currency>{Currency(500), Currency(950)}));
    FotografarWidget(tela, QStringLiteral("lancamento_faturas_receber_servicos"));
    // Here the save itself asks for the supervisor, since both kinds now have their instalments;
    // no finalise button is pressed.
    Supervisor();
    Caixas.Responder(IDNO);
    tela.AtualizarAcoes();
    ASSERT_TRUE(tela.actDataSetPost->Execute());
    const int id = int(VarToInt(tela.Fatura().Id()));
    const QString doc = QStringLiteral("F%1").arg(id, 6, 10, QLatin1Char('0'));
    // The second date is the due date moved off a weekend: 20/12/2026 and 10/01/2027 are Sundays
    // and become the Mondays 21/12 and 11/01, while Wednesday 30/12 stays.
    EXPECT_EQ(Parcelas(id),
              (QStringList{doc + "N|A|20/12/2026|21/12/2026|250,00|N", doc + "N|B|10/01/2027|11/01/2027|250,00|N",
                           doc + "S|A|30/12/2026|30/12/2026|950,00|S"}));
    EXPECT_EQ(Consultar(QStringLiteral("select status from faturas where id = :f"), {{QStringLiteral("f"), id}})[0][0]
                  .toString(),
              QStringLiteral("F"));
    // The balance takes in both kinds: 250 + 250 + 950 = 1,450.
    EXPECT_EQ(Saldo(507), Currency(1450));
}

// The invoice search: a number's prefix or a pattern as typed, open
// invoices first, both statuses at once when asked.
TEST_F(TfrmLanFaturasReceberTest, TheInvoiceSearchFiltersByNumberAndStatus) {
    // Two numbers share the prefix 0001 but differ in status, which lets one search text test both
    // filters.
    for (const char* linha : {"1, '000100', 'A'", "2, '000112', 'F'", "3, '000200', 'A'"})
        Executar(QStringLiteral("insert into faturas (id, documento, status, cliente_id, tipofatura, data_emissao) "
                                "values (%1, 7, 'R', '2026-12-01')")
                     .arg(QLatin1String(linha)));
    QStringList achados;
    // Runs one search and adds the numbers found to achados as a single comma-separated entry, so
    // the order of the rows is checked too.
    const auto pesquisar = [&achados](TfrmDlgPesquisaFaturas& D, const char* Texto) {
        D.edtWhat->SetText(QLatin1String(Texto));
        D.btnPesquisar->click();
        QStringList docs;
        for (D.Query1.First(); !D.Query1.Eof(); D.Query1.Next())
            docs << D.Query1.FieldByName(QStringLiteral("DOCUMENTO")).AsString();
        achados << docs.join(QLatin1Char(','));
    };
    Modal.Esperar([&](TForm& F) {
        auto& d = static_cast<TfrmDlgPesquisaFaturas&>(F);
        // The first search runs with the dialog's initial status choice and finds the open invoice
        // alone. The same text after rbAmbos finds both.
        d.cboCampo->setCurrentIndex(TfrmDlgPesquisaFaturas::CampoDocumento);
        pesquisar(d, "0001");
        d.rbAmbos->click();
        pesquisar(d, "0001");
        // With a percent sign the text is used as a pattern, so "%12" matches at the end of the
        // number. This last search leaves one row, the one that OK hands back.
        pesquisar(d, "%12");
        return int(mrOk);
    });
    IBundlePtr dados;
    ASSERT_TRUE(TfrmDlgPesquisaFaturas::Pesquisar(dados));
    EXPECT_EQ(achados, (QStringList{"000100", "000100,000112", "000112"}));
    EXPECT_EQ(dados->GetString(QStringLiteral("documento")), QStringLiteral("000112"));
}

// A number typed in the included notes: the company's issued note of that
// number joins the invoice whoever its customer; bad, cancelled, foreign and
// repeated numbers are refused; a typed row can be replaced and cleared.
TEST_F(TfrmLanFaturasReceberTest, ANoteNumberTypedInTheGridIsLookedUp) {
    // Notes 2, 3 and 4 each differ from note 1 in one respect: cancelled, customer 8, company 2.
    // There is no note 5.
    Nota(1, 600);
    Nota(2, 200, 0, "N", 7, "C");
    Nota(3, 300, 0, "N", 8);
    Nota(4, 400);
    Executar(QStringLiteral("update notas set acodempresa = '2' where id = 4"));
    Nota(6, 650);
    auto& tela = Abrir<TfrmLanFaturasReceber>();
    Cliente(tela);
    const QString naoCadastrada = QString::fromUtf8("Nota não cadastrada ou Nota Cancelada");
    const QString lancado = QString::fromUtf8("Esse documento já foi lançado");
    // The cases run in order on one invoice, each starting from the notes the one before left.
    // Linha is the id of the note held by the edited row, not a row index, and 0 is the blank row.
    const struct {
        int Linha;
        const char* Texto;
        QString Caixa;  // the box shown, if any
        std::vector<int> Notas;
    } casos[] = {
        {0, "1", {}, {1}},
        {0, "2", naoCadastrada, {1}},    // cancelled
        {0, "4", naoCadastrada, {1}},    // another company's
        {0, "99", naoCadastrada, {1}},   // missing
        {0, "000001", lancado, {1}},     // already in the invoice
        {0, "3", {}, {1, 3}},            // another customer's, included all the same
        {3, "6", {}, {1, 6}},            // the row of note 3 now holds note 6
        {1, "  ", {}, {6}},              // cleared
    };
    for (const auto& c : casos) {
        // Cleared for each case, so that an empty expected text really means that no box appeared.
        Caixas.Limpar();
        tela.DigitarDocumento(c.Linha, QLatin1String(c.Texto));
        EXPECT_EQ(Caixas.Ultima().Texto, c.Caixa) << c.Texto;
        std::vector<int> notas;
        for (const auto& n : tela.Fatura().Notas) notas.push_back(n.NotaId);
        EXPECT_EQ(notas, c.Notas) << c.Texto;
    }
    // The same refusal as in the table, repeated to check the title of the box.
    tela.DigitarDocumento(0, QStringLiteral("2"));
    EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Erro"));
    // The exception is caught by hand because its message is checked as well as its type. If
    // nothing is thrown, ADD_FAILURE reports it.
    try {
        tela.DigitarDocumento(0, QStringLiteral("12a"));
        ADD_FAILURE() << "a number with a letter was taken";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Número de documento inválido"));
    }
    EXPECT_EQ(tela.Fatura().Notas.size(), 1u);
    EXPECT_EQ(Texto(tela.edtVrContabil), QStringLiteral("650,00"));
    // The grid shows the note and the blank row where the next number goes.
    const QStringList linhas = tela.dbgFaturas_Items->Textos();
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("6|"))) << qPrintable(linhas[0]);
    // The blank row is four empty cells joined by bars.
    EXPECT_EQ(linhas[1], QStringLiteral("|||"));
}

// Typing on the grid's blank row and Enter reach the look-up.
TEST_F(TfrmLanFaturasReceberTest, TypingOnTheBlankRowIncludesTheNote) {
    Nota(5, 750);
    auto& tela = Abrir<TfrmLanFaturasReceber>();
    // Key events and focus need an active window, so the test stops here if the screen cannot be
    // activated.
    ASSERT_TRUE(QdTeste::Ativar(&tela));
    // Leaving the number box starts the new invoice; the customer comes after.
    tela.edtCodParticipante->setFocus();
    Cliente(tela);
    TGradeFatura* grade = tela.dbgFaturas_Items;
    grade->setFocus();
    // The blank row is the last one of the grid.
    grade->IrPara(grade->Linhas() - 1);
    // The key goes to the grid, which opens an editor and gives it the focus. The editor is then
    // found through the focus, and its text shows that the opening key was not lost.
    QTest::keyClicks(grade, QStringLiteral("5"));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(qobject_cast<QLineEdit*>(editor));
    EXPECT_EQ(qobject_cast<QLineEdit*>(editor)->text(), QStringLiteral("5"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor commits, then the screen takes the number once the editor has gone.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    // If the note did not go in, the text of the last message box is printed as the likely reason.
    ASSERT_EQ(tela.Fatura().Notas.size(), 1u) << qPrintable(Caixas.Ultima().Texto);
    EXPECT_EQ(tela.Fatura().Notas[0].NotaId, 5);
    EXPECT_TRUE(tela.Alterada());
}

// F3 on the included notes opens the customer's note search; the chosen note
// goes on the blank row, and one the invoice already holds is refused.
TEST_F(TfrmLanFaturasReceberTest, F3OnTheIncludedNotesOpensTheCustomersNoteSearch) {
    Nota(1, 600);
    Nota(2, 400);
    Nota(3, 300, 0, "N", 8);
    auto& tela = Abrir<TfrmLanFaturasReceber>();
    ASSERT_TRUE(QdTeste::Ativar(&tela));
    tela.edtCodParticipante->setFocus();
    Cliente(tela);
    // Queues one answer to the search dialog. The script runs after this call has returned, so its
    // arguments are captured by value; the list behind the pointer must still exist when F3 is
    // pressed.
    const auto escolher = [this](int Nota, QStringList* Listadas) {
        Modal.Esperar([Nota, Listadas](TForm& F) {
            auto& d = dynamic_cast<TfrmDlgPesquisaNF_FaturasCli&>(F);
            EXPECT_EQ(d.ClienteId, 7);
            d.btnPesquisar->click();
            for (d.Query1.First(); !d.Query1.Eof(); d.Query1.Next())
                if (Listadas) *Listadas << d.Query1.FieldByName(QStringLiteral("DOCUMENTO")).AsString();
            // The chosen note is the current row at the moment of OK, so the cursor is moved to it
            // after the loop has run to the end.
            EXPECT_TRUE(d.Query1.Locate(QStringLiteral("ID"), Nota, {}));
            return int(mrOk);
        });
    };
    // The modal search leaves the screen inactive: each F3 activates it again.
    const auto f3 = [&tela] {
        // A failed ASSERT leaves this lambda, not the whole test; the checks after each call would
        // then fail too.
        ASSERT_TRUE(QdTeste::Ativar(&tela));
        tela.dbgFaturas_Items->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), tela.dbgFaturas_Items);
        QTest::keyClick(tela.dbgFaturas_Items, Qt::Key_F3);
    };
    QStringList listadas;
    escolher(2, &listadas);
    f3();
    // Note 3 belongs to customer 8 and is not listed.
    EXPECT_EQ(listadas, (QStringList{"1", "2"}));
    // The invoice is not stored yet, so the search still offers note 2, and it is the screen that
    // turns it down.
    escolher(2, nullptr);
    f3();
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Esse documento já foi lançado"));
    EXPECT_EQ(Modal.Executados(), 2);
    ASSERT_EQ(tela.Fatura().Notas.size(), 1u);
    EXPECT_EQ(tela.Fatura().Notas[0].NotaId, 2);
}

// The invoice listing from the print menu: the company's receivable invoices
// of the period by status, each with its notes, its total and the running
// total, the same on every run of the layout.
TEST_F(TfrmLanFaturasReceberTest, TheInvoiceListingTotalsEachInvoiceAndTheRunningSum) {
    Nota(1, 600);
    Nota(2, 400);
    Nota(3, 250);
    Nota(4, 999);
    // Invoices 1 and 2 belong in the listing, with 600 + 400 = 1,000 and 250. Invoice 3 is of
    // company 2 and invoice 4 has type 'P', so both must stay out.
    const char* faturas[] = {"1, '000001', 'A', null, '1', 'R'", "2, '000002', 'F', '2026-12-10', '1', 'R'",
                             "3, '000003', 'A', null, '2', 'R'", "4, '000004', 'A', null, '1', 'P'"};
    for (const char* f : faturas)
        Executar(QStringLiteral("insert into faturas (id, documento, status, data_final, acodempresa, tipofatura, "
                                "cliente_id, data_emissao, acodusuario) values (%1, 7, '2026-12-05', 8)")
                     .arg(QLatin1String(f)));
    for (const char* i : {"1, 1", "1, 2", "2, 3", "3, 4"})
        Executar(QStringLiteral("insert into faturas_items (fatura_id, nota_id, tipo, tipofatura) values (%1, 'N', "
                                "'R')")
                     .arg(QLatin1String(i)));
    // Lays the report out in memory and returns one string for each invoice footer, its texts
    // joined by bars. Nothing is printed or written to a file.
    const auto rodapes = [](TqrListagemFaturas& R) {
        QStringList linhas;
        const TQRPreparedReport p = R.Prepare();
        for (const TQRPreparedPage& pg : p.Pages)
            for (const TQRBandInstance& b : pg.Bands) {
                if (b.Name != QLatin1String("qrbRodapeFatura")) continue;
                QStringList textos;
                for (const TQRPrimitive& i : b.Items)
                    if (i.Kind == TQRPrimitiveKind::Text) textos << i.Text.trimmed();
                linhas << textos.join(u'|');
            }
        return linhas;
    };
    auto& tela = Abrir<TfrmLanFaturasReceber>();
    // A pointer to member names the radio button, because the dialog it belongs to does not exist
    // until the script runs.
    const struct {
        QRadioButton* TfrmDlgParamRelFaturas::*Status;
        const char* Cliente;
        QStringList Rodapes;
    } casos[] = {
        {&TfrmDlgParamRelFaturas::rbAmbos, "", {"TOTAL:|1.000,00|ACUMULADO:|1.000,00", "TOTAL:|250,00|ACUMULADO:|1.250,00"}},
        {&TfrmDlgParamRelFaturas::rbFinalizada, "7", {"TOTAL:|250,00|ACUMULADO:|250,00"}},
        {&TfrmDlgParamRelFaturas::rbAberta, "8", {}},
    };
    for (const auto& c : casos) {
        Modal.Esperar([&](TForm& F) {
            auto& d = dynamic_cast<TfrmDlgParamRelFaturas&>(F);
            EXPECT_EQ(d.Caption(), QStringLiteral("Listagem de Faturas"));
            (d.*c.Status)->setChecked(true);
            d.edtCodCliente->SetText(QLatin1String(c.Cliente));
            d.fmePeriodo1->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 1)));
            d.fmePeriodo1->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 31)));
            // The report is laid out twice from one object. A running total that was not reset
            // would start the second run of the first case at 2,250 instead of 1,000.
            std::unique_ptr<TqrListagemFaturas> r = d.PrepararRelatorio();
            EXPECT_EQ(rodapes(*r), c.Rodapes);
            EXPECT_EQ(rodapes(*r), c.Rodapes) << "a second run of the layout";
            // The dialog is left by cancelling, as the checks were done on the report prepared
            // inside the script.
            return int(mrCancel);
        });
        QAction* listagem = tela.pmImprimir->findChild<QAction*>(QStringLiteral("mnuImprimirListagem"));
        ASSERT_TRUE(listagem);
        EXPECT_EQ(listagem->text(), QStringLiteral("Imprimir Listagem"));
        listagem->trigger();
    }
    // The expectations sit in the scripts, so this count proves that the dialog opened for all
    // three cases.
    EXPECT_EQ(Modal.Executados(), 3);
}

// The customer's note search: issued sale notes of the current company in no
// invoice, by number, day, value or CFOP, each typed value bound.
TEST_F(TfrmLanFaturasReceberTest, TheCustomersNoteSearchListsItsFreeNotes) {
    Nota(1, 600);
    Nota(2, 200, 0, "N", 7, "C");  // cancelled
    Nota(3, 300, 0, "N", 8);       // another customer's
    Nota(4, 400);                  // another company's
    Executar(QStringLiteral("update notas set acodempresa = '2' where id = 4"));
    Nota(5, 500);                  // in an invoice
    Executar(QStringLiteral("insert into faturas (id, documento, status, acodempresa, tipofatura, cliente_id, "
                            "data_emissao, acodusuario) values (1, '000001', 'A', '1', 'R', 7, '2026-12-05', 8)"));
    Executar(QStringLiteral("insert into faturas_items (fatura_id, nota_id, tipo, tipofatura) values (1, 5, 'N', 'R')"));
    Nota(6, 650, 0, "N", 7, "T");
    // The sale time of 15:30 makes the search by day prove that it covers the whole day and not
    // just midnight.
    Executar(QStringLiteral("update notas set cfop = '5102', dvenda = '2026-12-03 15:30', modelo = '65' where id = 6"));
    Executar(QStringLiteral("update notas set cfop = '5405' where id = 1"));
    TFormPtr<TfrmDlgPesquisaNF_FaturasCli> dialogo(TForm::Create<TfrmDlgPesquisaNF_FaturasCli>());
    // The customer is set before the dialog is shown; the script expects the name already filled
    // in.
    dialogo->ClienteId = 7;
    Modal.Esperar([this](TForm& F) {
        auto* d = &dynamic_cast<TfrmDlgPesquisaNF_FaturasCli&>(F);
        EXPECT_EQ(d->Caption(), QStringLiteral("Pesquisa de notas fiscais - Faturas"));
        EXPECT_EQ(d->findChild<TDBEdit*>(QStringLiteral("edtNomeCliente"))->Text(),
                  QStringLiteral("MARIA APARECIDA DOS SANTOS LTDA"));
        const struct {
            int Campo;
            const char* Texto;
            const char* Achados;
        } casos[] = {
            {TfrmDlgPesquisaNF_FaturasCli::CampoDocumento, "", "1,6"},
            {TfrmDlgPesquisaNF_FaturasCli::CampoDocumento, "6", "6"},
            {TfrmDlgPesquisaNF_FaturasCli::CampoDataVenda, "03/12/2026", "6"},
            {TfrmDlgPesquisaNF_FaturasCli::CampoValorContabil, "600", "1"},
            {TfrmDlgPesquisaNF_FaturasCli::CampoCFOP, "5102", "6"},
        };
        // Changing the index by code does not emit activated, which Qt keeps for a user's choice,
        // so the signal is raised by hand.
        const auto campo = [d](int Campo) {
            d->cboCampo->setCurrentIndex(Campo);
            emit d->cboCampo->activated(Campo);
        };
        for (const auto& c : casos) {
            campo(c.Campo);
            d->edtWhat->SetText(QLatin1String(c.Texto));
            d->btnPesquisar->click();
            // A search that was refused leaves the query closed. The case is reported with the
            // box's text and skipped, so the remaining cases still run.
            if (!d->Query1.Active()) {
                ADD_FAILURE() << c.Texto << ": " << qPrintable(Caixas.Ultima().Texto);
                continue;
            }
            QStringList achados;
            for (d->Query1.First(); !d->Query1.Eof(); d->Query1.Next())
                achados << d->Query1.FieldByName(QStringLiteral("DOCUMENTO")).AsString();
            EXPECT_EQ(achados.join(u','), QLatin1String(c.Achados)) << c.Texto;
        }
        // The empty search by number brings both free notes back, so that the detail fields can be
        // checked on note 6.
        campo(TfrmDlgPesquisaNF_FaturasCli::CampoDocumento);
        d->edtWhat->SetText(QString());
        d->btnPesquisar->click();
        EXPECT_TRUE(d->Query1.Locate(QStringLiteral("ID"), 6, {}));
        EXPECT_EQ(d->findChild<TDBEdit*>(QStringLiteral("edtModelo"))->Text().trimmed(),
                  QString::fromUtf8("Nota Fiscal ao Consumidor Eletrônica"));
        EXPECT_EQ(d->findChild<TDBEdit*>(QStringLiteral("edtValorContabil"))->Text(), QStringLiteral("650,00"));
        FotografarWidget(*d, QStringLiteral("pesquisa_nf_faturas_cliente"));
        // What a field cannot hold is refused before any search, in Portuguese.
        const struct {
            int Campo;
            const char* Texto;
        } recusas[] = {{TfrmDlgPesquisaNF_FaturasCli::CampoDataVenda, "31/02/2026"},
                       {TfrmDlgPesquisaNF_FaturasCli::CampoCFOP, "5102' or '1'='1"},
                       {TfrmDlgPesquisaNF_FaturasCli::CampoValorContabil, "1O0"}};
        // The refused values are a day that does not exist, a CFOP with quotes and an amount with
        // a letter O for a zero. The boxes are cleared for each, so the message read belongs to
        // that search.
        for (const auto& r : recusas) {
            campo(r.Campo);
            d->edtWhat->SetText(QLatin1String(r.Texto));
            Caixas.Limpar();
            d->btnPesquisar->click();
            EXPECT_TRUE(Caixas.Ultima().Texto.startsWith(QString::fromUtf8("Valor inválido para a pesquisa por ")))
                << r.Texto << ": " << qPrintable(Caixas.Ultima().Texto);
        }
        return int(mrCancel);
    });
    dialogo->ShowModal();
    EXPECT_EQ(Modal.Executados(), 1);
}

// The account that receives the instalments' money is one of the current
// company's deposit accounts: another company's cash, and a credit account,
// are not offered.
TEST_F(TfrmLanFaturasReceberTest, TheAccountListHoldsTheCompanysOwnDepositAccounts) {
    // Each extra account breaks one condition: 901 is of company 2 and 902 has type 'C'. Both are
    // inserted before the screen opens, so its list had the chance to show them.
    Executar(QStringLiteral("insert into contas (id, nome, numero, saldo, tipo, bloqueada, acodempresa) values "
                            "(901, 'CAIXA DA FILIAL', '901', 0, 'D', 'F', '2')"));
    Executar(QStringLiteral("insert into contas (id, nome, numero, saldo, tipo, bloqueada, acodempresa) values "
                            "(902, 'ADIANTAMENTOS', '902', 0, 'C', 'F', '1')"));
    auto& tela = Abrir<TfrmLanFaturasReceber>();
    QStringList contas;
    // An item's text holds more than the name, so it is cut at the first hyphen. The first item is
    // blank, which puts account 900 at index 1, with its id as the item's data.
    for (int i = 0; i < tela.dlcbContas->count(); ++i) contas << tela.dlcbContas->itemText(i).section(u'-', 0, 0).trimmed();
    EXPECT_EQ(contas, (QStringList{QString(), QStringLiteral("CAIXA GERAL")}));
    EXPECT_EQ(tela.dlcbContas->itemData(1).toInt(), 900);
}
