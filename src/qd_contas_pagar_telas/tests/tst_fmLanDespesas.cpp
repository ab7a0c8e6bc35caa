// The expense screen and its search headless over the expense fixture:
// supplier 7, category 4, cost centre 3 and the paying account 20; user 7
// holds every right on LAN_DESPESAS.
#include "BancoDespesas.h"

#include <QdFotos.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <dmConfig.h>
#include <fmDlgPesquisaDespesas.h>
#include <fmLanDespesas.h>
#include <frLancarChequesCompleto.h>
#include <uQD_Proc.h>
#include <ztButton.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>

namespace {

// Fixture that keeps one expense screen at a time and drives it by direct calls instead of a
// running event loop. A test opens the screen with Abrir, fills it with Digitar and, for a
// scheduled expense, Agendar, then posts with Acionar and checks the last message box and the rows
// in the database.
class TLanDespesasTest : public TBancoDespesas {
protected:
    TLanDespesasTest() {
        // The program row and the rights row are stored before Logar, so that anything the login
        // reads about user 7 is already there.
        Executar(QStringLiteral("insert into cadprog (acodprograma, adescprograma) values ('LAN_DESPESAS', "
                                "'LAN_DESPESAS')"));
        Executar(QStringLiteral("insert into tabperm (acodusuario, acodprograma, lacessar, lincluir, lgravar, "
                                "lexcluir, lconsultar, limprimir) values (7, 'LAN_DESPESAS', 'T', 'T', 'T', 'T', "
                                "'T', 'T')"));
        Logar(7);
    }
    // The body runs while Caixas still exists, so a box raised during the screen's closing still
    // meets it. Objects handed to deleteLater are flushed here and do not live on into the next
    // test.
    ~TLanDespesasTest() override {
        delete FTela.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Closes the previous screen before creating the next, so a reference from an earlier call
    // dangles afterwards. The activation is checked with EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    TfrmLanDespesas& Abrir() {
        delete FTela.data();
        FTela = TForm::Create<TfrmLanDespesas>();
        FTela->show();
        EXPECT_TRUE(QdTeste::Ativar(FTela));
        return *FTela;
    }
    // The actions are refreshed first, as no idle processing does it between two steps of a test.
    // The result of Execute is dropped, so the caller's own expectations must show whether the
    // action ran.
    static void Acionar(TfrmToolBarForm& F, TAction* Acao) {
        F.AtualizarAcoes();
        Acao->Execute();
    }
    // A new expense of Valor typed on the screen: category 4, cost centre 3.
    void Digitar(TfrmLanDespesas& F, double Valor) {
        // The insert comes first because the dataset must be in insert state before its fields
        // accept values.
        Acionar(F, F.actDataSetInsert);
        TDataSet& d = F.Despesas()->GetDataSet();
        d.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("REVISAO DA EMPILHADEIRA"));
        d.FieldByName(QStringLiteral("VALOR")).SetAsFloat(Valor);
        F.Despesas()->SetCategoriaID(4);
        F.Despesas()->SetCodCentroCustos(3);
    }
    // "Agendar para" for supplier 7 with the frame's rows of the kind Tipo.
    void Agendar(TfrmLanDespesas& F, const QString& Tipo, const std::vector<std::pair<TDateTime, double>>& Parcelas) {
        F.Despesas()->SetFornecedorID(7);
        // Index 1 is the "Agendar para" entry. Tests that skip this helper leave the payment
        // choice as a new expense has it, which is payment at once.
        F.cboPagamento->setCurrentIndex(1);
        F.frmLancarCheques->cboTipoDoc->setCurrentIndex(TfrmLanDespesas::IndiceTipoDoc(Tipo));
        TClientDataSet& c = F.frmLancarCheques->cdsCheques;
        // Summed as Currency, so that the total carries no binary rounding from adding doubles.
        Currency total;
        for (const auto& [vencto, valor] : Parcelas) {
            c.Append();
            c.FieldByName(QStringLiteral("DataEmissao")).SetAsDateTime(Date());
            c.FieldByName(QStringLiteral("DataVencimento")).SetAsDateTime(vencto);
            c.FieldByName(QStringLiteral("Valor")).SetAsFloat(valor);
            c.Post();
            total = total + Currency(valor);
        }
        // The rows went straight into the dataset, so the frame is told their sum separately: 120
        // and 80 give 200.
        F.frmLancarCheques->SetValorParcelado(total);
    }
    QString Titulos() {
        // Columns are joined by colons and rows by semicolons, so one title reads
        // "A:X:20/12/2026:100".
        return Linhas(QStringLiteral("select desdobramento, tipo_doc, data_vencto, valor_nominal from contaspagar "
                                     "order by desdobramento"));
    }

    // Turns null when the screen is deleted, whoever deletes it, so the deletes in Abrir and in
    // the destructor cannot hit the same screen twice.
    QPointer<TfrmLanDespesas> FTela;
    // Ultima gives only the latest box, so a text must be checked before the next action raises
    // another.
    QdTeste::TCaixasRoteirizadas Caixas;
};

// "Pix" is stored as X in the instalments and their titles, lettered A to C
// in due-date order whatever order they were typed in.
TEST_F(TLanDespesasTest, AgendadaGravaTitulosPixEmOrdemDeVencimento) {
    TfrmLanDespesas& f = Abrir();
    Digitar(f, 300);
    // Typed as February, December, January; the titles must come out as A for 20/12/2026, B for
    // 10/01/2027 and C for 10/02/2027.
    Agendar(f, QStringLiteral("X"),
            {{Dia(2027, 2, 10), 100}, {Dia(2026, 12, 20), 100}, {Dia(2027, 1, 10), 100}});
    EXPECT_EQ(f.frmLancarCheques->GetValorTotal(), Currency(300));
    f.AtualizarAcoes();
    FotografarWidget(f, QStringLiteral("fmLanDespesas_agendar"));
    Acionar(f, f.actDataSetPost);
    EXPECT_EQ(Caixas.Ultima(), (QdTeste::TCaixa{QStringLiteral("Registro salvo com sucesso"),
                                                QString::fromUtf8("Lançamento de despesas"),
                                                MB_OK | MB_ICONINFORMATION}));
    // A saved expense shows its number padded to ten digits.
    EXPECT_EQ(f.edtNumero->Text(), QStringLiteral("0000000042"));
    EXPECT_EQ(Titulos(), QStringLiteral("A:X:20/12/2026:100;B:X:10/01/2027:100;C:X:10/02/2027:100"));
    // Read in id order, the letters still rise, so the instalments are also inserted by due date
    // and not in the order typed.
    EXPECT_EQ(Linhas(QStringLiteral("select desdobramento, tipo_doc from despesas_cheques order by id")),
              QStringLiteral("A:X;B:X;C:X"));
    // No account has paid yet, so a scheduled expense keeps conta_id empty.
    EXPECT_EQ(Valor(QStringLiteral("select conta_id from despesas")), QString());
}

// The instalments must add up to the expense within a thousandth of a real.
TEST_F(TLanDespesasTest, TotalParceladoDiferenteDoValorRecusado) {
    // The first case misses by 0,01 and is refused; the second misses by exactly 0,001, the edge
    // of the tolerance, and is saved.
    const struct {
        double Valor;
        double Parcela;
        const char* Mensagem;
    } casos[] = {
        {100.00, 99.99, "O total parcelado não corresponde ao valor da despesa. Verifique e tente novamente"},
        {100.001, 100.00, "Registro salvo com sucesso"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Valor);
        // A fresh screen for each case, so the entry refused in the first does not linger into the
        // second.
        TfrmLanDespesas& f = Abrir();
        Digitar(f, c.Valor);
        Agendar(f, QStringLiteral("B"), {{Dia(2027, 1, 10), c.Parcela}});
        Acionar(f, f.actDataSetPost);
        EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8(c.Mensagem));
    }
    // A single row proves that the refused expense left nothing behind, and that the third decimal
    // of the accepted one survives.
    EXPECT_EQ(Linhas(QStringLiteral("select valor from despesas")), QStringLiteral("100,001"));
}

// Numbered suffixes when the station says so; letters stop at Z.
TEST_F(TLanDespesasTest, DesdobramentoNumericoOuAteZ) {
    QdTeste::GravarArquivo(ArquivoConfig, "[Miscelaneas]\r\nDesdobramentoNumerico=1\r\n");
    // Must follow the writing of the file, so that the configuration is read again from the new
    // contents.
    LiberarLocalConfig();
    TfrmLanDespesas& f = Abrir();
    Digitar(f, 300);
    Agendar(f, QStringLiteral("B"), {{Dia(2027, 1, 10), 100}, {Dia(2027, 2, 10), 100}, {Dia(2027, 3, 10), 100}});
    Acionar(f, f.actDataSetPost);
    EXPECT_EQ(Linhas(QStringLiteral("select desdobramento from contaspagar order by data_vencto")),
              QStringLiteral("1;2;3"));

    // An empty file brings the letters back. The screen opened under the numeric setting stays in
    // use, so the setting has to be looked up again after opening.
    QdTeste::GravarArquivo(ArquivoConfig, "");
    LiberarLocalConfig();
    Digitar(f, 27);
    std::vector<std::pair<TDateTime, double>> parcelas;
    // 27 instalments of 1 add up to the 27 typed above, so the sum is accepted and only the limit
    // of 26 letters can refuse them.
    for (int i = 1; i <= 27; ++i) parcelas.push_back({Dia(2027, 1, i), 1});
    Agendar(f, QStringLiteral("B"), parcelas);
    Acionar(f, f.actDataSetPost);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Com o desdobramento em letras são permitidas no máximo 26 "
                                                    "parcelas. Verifique e tente novamente"));
    // The one row is the numbered expense saved earlier.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from despesas")), QStringLiteral("1"));
}

// Up and Down in the competence edits move the month or the year; December
// goes on to January of the next year.
TEST_F(TLanDespesasTest, SetasMovemACompetencia) {
    TfrmLanDespesas& f = Abrir();
    Digitar(f, 10);
    // The cases build on one another, starting from 12/2026: up to 1/2027, back to 12/2026, then
    // the year alone goes down to 2025 and up again with the month untouched.
    const struct {
        TDBEdit* Edit;
        Qt::Key Tecla;
        const char* Competencia;
    } casos[] = {{f.edtMesCompetencia, Qt::Key_Up, "1/2027"},
                 {f.edtMesCompetencia, Qt::Key_Down, "12/2026"},
                 {f.edtAnoCompetencia, Qt::Key_Down, "12/2025"},
                 {f.edtAnoCompetencia, Qt::Key_Up, "12/2026"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Competencia);
        c.Edit->setFocus();
        QTest::keyClick(c.Edit, c.Tecla);
        EXPECT_EQ(QStringLiteral("%1/%2").arg(f.Despesas()->GetMes()).arg(f.Despesas()->GetAno()),
                  QLatin1String(c.Competencia));
    }
}

// Paid at once needs the account; the chosen one pays.
TEST_F(TLanDespesasTest, PagarHojeExigeAContaEDebitaEla) {
    TfrmLanDespesas& f = Abrir();
    Digitar(f, 150);
    // Posted with no account chosen. The refusal leaves the entry open, so the second post below
    // saves the same typed values.
    Acionar(f, f.actDataSetPost);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Informe a conta a ser debitada e tente novamente"));
    // Stops the test here if the list is empty, since index 0 is chosen next.
    ASSERT_EQ(f.dlcbContas->count(), 1);
    f.dlcbContas->setCurrentIndex(0);
    f.AtualizarAcoes();
    FotografarWidget(f, QStringLiteral("fmLanDespesas_pagar_hoje"));
    Acionar(f, f.actDataSetPost);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Registro salvo com sucesso"));
    // The payment appears in the history of account 20 as a debit of 150 that names the expense by
    // its padded number.
    EXPECT_EQ(Historico(20), QString::fromUtf8("D:-150:DESP Nº 0000000042"));
}

// A stored scheduled expense loads with its instalments, read only; a new
// description is saved and the titles stay as they were. A number that is
// not there warns and keeps the focus.
TEST_F(TLanDespesasTest, CarregarAgendadaEAlterarDescricao) {
    TfrmLanDespesas& f = Abrir();
    Digitar(f, 200);
    Agendar(f, QStringLiteral("B"), {{Dia(2027, 1, 10), 120}, {Dia(2027, 2, 10), 80}});
    Acionar(f, f.actDataSetPost);
    ASSERT_EQ(Caixas.Ultima().Texto, QStringLiteral("Registro salvo com sucesso"));
    // The ids and the time stamps are part of the snapshot, so titles deleted and written again
    // with equal values would still show as changed.
    const QString antes = Linhas(QStringLiteral("select id, documento, desdobramento, valor_nominal, data_vencto, "
                                                "data_hora_atual from contaspagar order by id"));

    f.edtNumero->setFocus();
    f.edtNumero->SetText(QStringLiteral("42"));
    // Setting the text does not load anything; the exit handler does the look-up, and "42" finds
    // the expense stored as 0000000042.
    f.edtNumeroExit();
    EXPECT_EQ(f.cboPagamento->currentText(), QStringLiteral("Agendar para"));
    EXPECT_EQ(f.frmLancarCheques->cdsCheques.RecordCount(), 2);
    EXPECT_EQ(f.frmLancarCheques->GetValorParcelado(), Currency(200));
    EXPECT_FALSE(f.edtValor->isEnabled());
    EXPECT_FALSE(f.frmLancarCheques->isEnabled());
    EXPECT_TRUE(f.edtDescricao->isEnabled());
    FotografarWidget(f, QStringLiteral("fmLanDespesas_carregada"));
    TDataSet& d = f.Despesas()->GetDataSet();
    // The loaded record is only being browsed, so it is put into edit state before the description
    // can change.
    d.Edit();
    d.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("REVISAO GERAL DA EMPILHADEIRA"));
    Acionar(f, f.actDataSetPost);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Registro salvo com sucesso"));
    EXPECT_EQ(Valor(QStringLiteral("select descricao from despesas")), QStringLiteral("REVISAO GERAL DA EMPILHADEIRA"));
    EXPECT_EQ(Linhas(QStringLiteral("select id, documento, desdobramento, valor_nominal, data_vencto, "
                                    "data_hora_atual from contaspagar order by id")),
              antes);

    f.edtNumero->setFocus();
    f.edtNumero->SetText(QStringLiteral("43"));
    f.edtNumeroExit();
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Registro não encontrado"));
    // The focus was set on the number before the look-up, so this shows that the failed search did
    // not move it.
    EXPECT_EQ(f.ActiveControl(), f.edtNumero);
}

// "Centro de Custos" with "adm" finds the cost centres starting with ADM,
// Adm or adm, of the current company only.
TEST_F(TLanDespesasTest, PesquisaPorCentroDeCustosIgnoraCaixa) {
    Executar(QStringLiteral("insert into centro_custos (id, codigo, descricao, acodempresa) values "
                            "(11, 4, 'Adm. da filial', '1')"));
    Executar(QStringLiteral("insert into centro_custos (id, codigo, descricao, acodempresa) values "
                            "(12, 5, 'LOJA', '1')"));
    // Expenses 1 and 2 are the expected finds. Expense 3 falls out by its centre LOJA, and 4
    // shares centre 10 with the first but belongs to company 2.
    const struct {
        int Numero, Centro;
        const char* Empresa;
    } despesas[] = {{1, 10, "1"}, {2, 11, "1"}, {3, 12, "1"}, {4, 10, "2"}};
    for (const auto& d : despesas)
        Executar(QStringLiteral("insert into despesas (id, numero, descricao, valor, dh_mov, centro_custo_id, "
                                "acodempresa) values (:n, :n, 'DESPESA DE TESTE', 10, '2026-12-01', :c, :e)"),
                 {{QStringLiteral("n"), d.Numero}, {QStringLiteral("c"), d.Centro},
                  {QStringLiteral("e"), QString::fromLatin1(d.Empresa)}});
    TFormPtr<TfrmDlgPesquisaDespesas> dialogo(TForm::Create<TfrmDlgPesquisaDespesas>());
    dialogo->show();
    dialogo->cboCampo->setCurrentIndex(TfrmDlgPesquisaDespesas::CampoPorCentroCustos);
    dialogo->edtWhat->SetText(QStringLiteral("adm"));
    dialogo->btnPesquisar->click();
    QStringList numeros;
    for (dialogo->Query1.First(); !dialogo->Query1.Eof(); dialogo->Query1.Next())
        numeros << dialogo->Query1.FieldByName(QStringLiteral("NUMERO")).DisplayText();
    // Makes the check independent of the order the search returns. With ten padded digits, text
    // order equals numeric order.
    numeros.sort();
    EXPECT_EQ(numeros, (QStringList{QStringLiteral("0000000001"), QStringLiteral("0000000002")}));
    FotografarWidget(*dialogo, QStringLiteral("fmDlgPesquisaDespesas"));
}

}  // namespace
