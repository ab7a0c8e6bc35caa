/*
 * Exercises the registries of fixed receipts and fixed payments, mostly through their common base
 * TfrmCadFixos, together with the printed listing of payments. A typical case creates a screen,
 * starts an insert, lets Preencher fill in a valid entry, spoils or changes one thing, posts, and
 * then compares the message box, the data set's state and the stored rows. SairDoCodigo stands for
 * leaving the code field, which is what loads an entry. Message boxes and modal dialogs are
 * scripted, so any answer has to be prepared before the step that opens them.
 */
#include "../../qd_telas_base/tests/BancoRelatorios.h"

#include <CustomEdit.h>
#include <MessageHook.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <StdCtrls.h>
#include <dmFixos.h>
#include <fmCadPgtosFixos.h>
#include <fmCadRecbtosFixos.h>
#include <repPgtosFixos.h>
#include <repRecbtosFixos.h>
#include <uAppCore.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmCadFixos_impl {

using QdTeste::TCaixa;

// The screen's protected steps, reached as the toolbar and the focus reach them.
struct TAcessoFixos : TfrmCadFixos {
    using TfrmCadFixos::edtCodigoExit;
};
// Calls the exit handler without moving the focus, so it works on a screen that was never
// activated. Taking the base class lets it serve both receipts and payments.
void SairDoCodigo(TfrmCadFixos& Tela) { (Tela.*&TAcessoFixos::edtCodigoExit)(); }

// GERENTE (8) may do everything on both registries; a customer, a supplier,
// a bank and an agent to point at.
class TfrmCadFixosTest : public TBancoRelatorios {
protected:
    TfrmCadFixosTest() {
        for (const char* p : {"RECBTOSFIXOS", "PAGAMENTOSFIXOS"})
            Executar(QStringLiteral("insert into cadprog (acodprograma, adescprograma) values (:p, :p)"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
        NovoUsuario(8, QStringLiteral("GERENTE"));
        Direitos("TTTTTT", 8);
        Executar(QStringLiteral("insert into cliente (acodcliente, anome) values (10, 'MARIA DA SILVA')"));
        Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial) values (20, 'LUZ E FORÇA SA')"));
        Executar(QStringLiteral("insert into bancos (acodbanco, adescricao) values ('237', 'BRADESCO')"));
        Executar(QStringLiteral("insert into bancos (acodbanco, adescricao) values ('001', 'BANCO DO BRASIL')"));
        // The agent's bank, 001, differs from the 237 that Preencher enters, so the boleto test
        // can tell which of the two was saved.
        Executar(QStringLiteral("insert into agentes_cobranca (id, nome, cod_banco) values (1, 'BB COBRANÇA', '001')"));
    }
    // Fills the new entry as a user would type it.
    static void Preencher(TfrmCadFixos& Tela, const QString& Participante, int Codigo) {
        // The data set must already be inserting or editing, so callers execute actDataSetInsert
        // first. The participant's field is a parameter because receipts use CLIENTE_ID and
        // payments FORNECEDOR_ID.
        TDataSet& ds = *Tela.DSDados.DataSet();
        // Written in lower case so that the saved text, ALUGUEL DA SALA, shows the conversion to
        // upper case.
        ds.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("aluguel da sala"));
        ds.FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(QStringLiteral("ALUGUEL"));
        // This and the other values satisfy every check made before a save, so a test that spoils
        // one field knows which check refused it.
        ds.FieldByName(QStringLiteral("DIA_VENCTO")).SetAsInteger(10);
        ds.FieldByName(QStringLiteral("VALOR")).SetAsCurrency(Currency(1500));
        ds.FieldByName(QStringLiteral("ACODBANCO")).SetAsString(QStringLiteral("237"));
        ds.FieldByName(Participante).SetAsInteger(Codigo);
    }
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_fmCadFixos_impl

using namespace tst_fmCadFixos_impl;

// A new entry of each kind is saved, shows its code, and loads again from it
// with its descriptions.
TEST_F(TfrmCadFixosTest, ANewEntryIsSavedAndLoadsByItsCode) {
    // Each case brings its own factory, so the same steps run on both screens through the base
    // class. The table and the participant's column are named in the case as well.
    const struct {
        const char* Tabela;
        const char* Participante;
        int Codigo;
        const char* Nome;
        std::function<TfrmCadFixos*()> Criar;
    } casos[] = {
        {"recbtos_fixos", "CLIENTE_ID", 10, "MARIA DA SILVA", [] { return TForm::Create<TfrmCadRecbtosFixos>(); }},
        {"pgtos_fixos", "FORNECEDOR_ID", 20, "LUZ E FORÇA SA", [] { return TForm::Create<TfrmCadPgtosFixos>(); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tabela);
        Caixas.Limpar();
        // The pointer owns the screen, which is destroyed at the end of each pass, before the next
        // kind is created.
        std::unique_ptr<TfrmCadFixos> tela(c.Criar());
        tela->actDataSetInsert->Execute();
        // A new entry has no number before it is saved, so the field shows a placeholder and
        // cannot be typed in.
        EXPECT_EQ(tela->edtCodigo->Text(), QStringLiteral("(Auto)"));
        EXPECT_FALSE(tela->edtCodigo->isEnabled());
        Preencher(*tela, QString::fromLatin1(c.Participante), c.Codigo);
        // Both names are looked up as the codes are set, before anything is saved.
        EXPECT_EQ(tela->edtNomeForn->Text(), QString::fromUtf8(c.Nome));
        EXPECT_EQ(tela->edtNomeBanco->Text(), QStringLiteral("BRADESCO"));
        FotografarWidget(*tela, QString::fromLatin1(c.Tabela));
        tela->actDataSetPost->Execute();
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << qPrintable(Caixas.Ultima().Texto);
        // Column and table names cannot be bound as parameters, so they are put into the text;
        // both come from the cases above.
        const auto linhas = Consultar(QStringLiteral("select id, descricao, %1 from %2")
                                          .arg(QString::fromLatin1(c.Participante), QString::fromLatin1(c.Tabela)));
        ASSERT_EQ(linhas.size(), 1);
        EXPECT_EQ(linhas[0][1].toString(), QStringLiteral("ALUGUEL DA SALA"));
        EXPECT_EQ(linhas[0][2].toInt(), c.Codigo);
        // The placeholder must have given way to the id that was stored.
        EXPECT_EQ(tela->edtCodigo->Text(), linhas[0][0].toString());
        EXPECT_EQ(tela->edtTotal->Text(), QStringLiteral("1.500,00"));

        tela->edtCodigo->SetText(QStringLiteral("999"));
        // The unknown code shows its box and then raises EAbort, which stops the handler. A direct
        // call has to expect the exception.
        EXPECT_THROW(SairDoCodigo(*tela), EAbort);
        EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Registro não encontrado"));
        tela->edtCodigo->SetText(linhas[0][0].toString());
        SairDoCodigo(*tela);
        // The name is back after the failed look-up, so a wrong code does not keep the next one
        // from loading.
        EXPECT_EQ(tela->edtNomeForn->Text(), QString::fromUtf8(c.Nome));
    }
}

// Each check before a save warns in Portuguese and keeps what was typed.
TEST_F(TfrmCadFixosTest, ASaveRefusedByACheckKeepsTheRecord) {
    // Each case spoils one field of a valid entry. A description that is null and a document of
    // one blank both count as empty, 32 and 0 lie just outside the days of a month, and a value of
    // zero is already refused.
    const struct {
        const char* Campo;
        QVariant Valor;
        const char* Aviso;
    } casos[] = {
        {"ACODBANCO", QStringLiteral("999"), "Banco não cadastrado"},
        {"DESCRICAO", QString(), "Atenção! Não são aceitos registros com a descrição em branco"},
        {"DOCUMENTO", QStringLiteral(" "), "Atenção! Não são aceitos registros com número de documento em branco"},
        {"DIA_VENCTO", 32, "Dia do vencimento inválido"},
        {"DIA_VENCTO", 0, "Dia do vencimento inválido"},
        {"VALOR", 0, "Valor inválido: deve ser maior que zero"},
    };
    std::unique_ptr<TfrmCadFixos> tela(TForm::Create<TfrmCadRecbtosFixos>());
    tela->actDataSetInsert->Execute();
    Preencher(*tela, QStringLiteral("CLIENTE_ID"), 10);
    TDataSet& ds = *tela->DSDados.DataSet();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Campo);
        TField& campo = ds.FieldByName(QString::fromLatin1(c.Campo));
        // Kept so that the field can be put back after the case; otherwise the next one would have
        // two errors and could be refused for the wrong reason.
        const QVariant anterior = campo.Value();
        // Only the validation error is swallowed. Any other exception still fails the test.
        try {
            campo.SetValue(c.Valor);
        } catch (const uAppCore::EValidationError&) {
            // an unknown bank is told as it is typed; it stays, and the save checks it again
        }
        // Cleared after the assignment, so the box compared below can only come from the save.
        Caixas.Limpar();
        tela->actDataSetPost->Execute();
        // Compares text, title and buttons with icon in one go, so a correct text in the wrong
        // kind of box fails too.
        EXPECT_EQ(Caixas.Ultima(),
                  (TCaixa{QString::fromUtf8(c.Aviso), QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING}));
        EXPECT_EQ(ds.State(), dsInsert);
        campo.SetValue(anterior);
    }
    // Six refusals on the same record must leave the table empty.
    EXPECT_TRUE(Consultar(QStringLiteral("select id from recbtos_fixos")).isEmpty());
}

// Boleto: the agent, not the bank, says where the title is collected; a
// boleto without an agent is refused, with one it takes the agent's bank.
TEST_F(TfrmCadFixosTest, ABoletoEntryNeedsAnAgentAndTakesItsBank) {
    std::unique_ptr<TfrmCadRecbtosFixos> tela(TForm::Create<TfrmCadRecbtosFixos>());
    tela->actDataSetInsert->Execute();
    Preencher(*tela, QStringLiteral("CLIENTE_ID"), 10);
    TDataSet& ds = *tela->DSDados.DataSet();
    // Going to Cheque and back shows that the controls are switched both ways, and it leaves the
    // screen on Boleto for the save below. The agent and the bank are opposites: one is enabled
    // exactly when the other is not.
    const struct {
        const char* Tipo;
        bool Boleto;
    } casos[] = {{"Boleto", true}, {"Cheque", false}, {"Boleto", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tipo);
        tela->cboTipoDoc->setCurrentText(QString::fromUtf8(c.Tipo));
        EXPECT_EQ(tela->dlcbAgentesCobranca->isEnabled(), c.Boleto);
        EXPECT_EQ(tela->lblAgenteCobranca->isEnabled(), c.Boleto);
        EXPECT_EQ(tela->dbeBanco->isEnabled(), !c.Boleto);
        EXPECT_EQ(tela->spdFindBanco->isEnabled(), !c.Boleto);
    }
    // The loop only worked on the box; the type that the save checks is set in the field here.
    ds.FieldByName(QStringLiteral("TIPO_DOC")).SetAsString(QStringLiteral("B"));
    FotografarWidget(*tela, QStringLiteral("recbtos_fixos_boleto"));
    EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { tela->actDataSetPost->Execute(); }),
              QString::fromUtf8("Informe um agente de cobraça válido e tente novamente"));
    EXPECT_EQ(ds.State(), dsInsert);
    // The refused record is still open, so giving it an agent is enough to save it.
    ds.FieldByName(QStringLiteral("AGENTE_COBRANCA_ID")).SetAsInteger(1);
    tela->actDataSetPost->Execute();
    const auto linhas = Consultar(QStringLiteral("select acodbanco, agente_cobranca_id, tipo_doc from recbtos_fixos"));
    ASSERT_EQ(linhas.size(), 1);
    // The 237 entered by Preencher was replaced by the bank of agent 1.
    EXPECT_EQ(linhas[0][0].toString(), QStringLiteral("001"));
    EXPECT_EQ(linhas[0][1].toInt(), 1);
}

// A payment without its supplier warns and stays in edit, nothing written;
// with one it is saved with its priority.
TEST_F(TfrmCadFixosTest, APaymentWithoutSupplierWarnsAndKeepsEditing) {
    std::unique_ptr<TfrmCadPgtosFixos> tela(TForm::Create<TfrmCadPgtosFixos>());
    tela->actDataSetInsert->Execute();
    Preencher(*tela, QStringLiteral("FORNECEDOR_ID"), 20);
    TDataSet& ds = *tela->DSDados.DataSet();
    // A new payment already has a priority, although Preencher sets none.
    EXPECT_EQ(tela->dvcbPrioridade->currentText(), QString::fromUtf8("Média"));
    // Removes the supplier from an otherwise valid payment, so the warning can only be about that.
    ds.FieldByName(QStringLiteral("FORNECEDOR_ID")).Clear();
    tela->actDataSetPost->Execute();
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Atenção! Não são aceitos registros sem o fornecedor"));
    EXPECT_EQ(ds.State(), dsInsert);
    EXPECT_TRUE(Consultar(QStringLiteral("select id from pgtos_fixos")).isEmpty());
    ds.FieldByName(QStringLiteral("FORNECEDOR_ID")).SetAsInteger(20);
    // The box and the field are both set to the same priority: "Alta" is stored as "1".
    tela->dvcbPrioridade->setCurrentText(QStringLiteral("Alta"));
    ds.FieldByName(QStringLiteral("PRIORIDADE")).SetAsString(QStringLiteral("1"));
    tela->actDataSetPost->Execute();
    // value(0) gives an empty value when there is no row, so a payment that was not saved fails
    // the comparison instead of reading past the end.
    EXPECT_EQ(Consultar(QStringLiteral("select prioridade from pgtos_fixos")).value(0).value(0).toString(),
              QStringLiteral("1"));
}

// The payments of a day print by priority then document, each priority as
// its letter; each day closes with its total and the listing with all.
TEST_F(TfrmCadFixosTest, ThePaymentsListingPrintsPriorityLettersByDay) {
    // The ids follow neither day nor priority, so a listing in id order would fail. AGUA and GAS
    // share priority 1 on day 10 and are ordered by document; LUZ has priority 3 and comes after
    // them.
    const struct {
        int Id, Dia;
        const char* Documento;
        const char* Prioridade;
        double Valor;
    } fixos[] = {
        {1, 10, "LUZ", "3", 100}, {2, 10, "AGUA", "1", 50.5}, {3, 5, "DAS", "2", 1000}, {4, 10, "GAS", "1", 20}};
    // The document is bound to the description too, which is why it appears twice in each printed
    // line.
    for (const auto& f : fixos)
        Executar(QStringLiteral("insert into pgtos_fixos (id, acodempresa, descricao, documento, fornecedor_id, "
                                "valor, dia_vencto, prioridade, inativo) values (:i, '1', :d, :d, 20, :v, :dia, :p, "
                                "'F')"),
                 {{QStringLiteral("i"), f.Id},
                  {QStringLiteral("d"), QString::fromLatin1(f.Documento)},
                  {QStringLiteral("v"), f.Valor},
                  {QStringLiteral("dia"), f.Dia},
                  {QStringLiteral("p"), QString::fromLatin1(f.Prioridade)}});
    TqrPgtosFixos rel;
    rel.SetVersaoSistema(QString::fromLatin1(VersaoRelatorios));
    const TQRPreparedReport r = rel.Prepare();
    // Six texts are expected for each payment, the fifth of them empty and the last its priority
    // letter: 1 prints as A, 2 as M and 3 as B. Day 5 comes first, with DAS alone.
    EXPECT_EQ(TextosDaBanda(r, QStringLiteral("qrbDetail")), (QStringList{QStringLiteral("DAS"),
                                                                          QStringLiteral("DAS"),
                                                                          QString::fromUtf8("LUZ E FORÇA SA"),
                                                                          QStringLiteral("1.000,00"),
                                                                          QString(),
                                                                          QStringLiteral("M"),
                                                                          QStringLiteral("AGUA"),
                                                                          QStringLiteral("AGUA"),
                                                                          QString::fromUtf8("LUZ E FORÇA SA"),
                                                                          QStringLiteral("50,50"),
                                                                          QString(),
                                                                          QStringLiteral("A"),
                                                                          QStringLiteral("GAS"),
                                                                          QStringLiteral("GAS"),
                                                                          QString::fromUtf8("LUZ E FORÇA SA"),
                                                                          QStringLiteral("20,00"),
                                                                          QString(),
                                                                          QStringLiteral("A"),
                                                                          QStringLiteral("LUZ"),
                                                                          QStringLiteral("LUZ"),
                                                                          QString::fromUtf8("LUZ E FORÇA SA"),
                                                                          QStringLiteral("100,00"),
                                                                          QString(),
                                                                          QStringLiteral("B")}));
    // Day 5 has only the 1.000,00 of DAS; day 10 adds 50,50, 20,00 and 100,00 to 170,50. The grand
    // total below is the sum of the two, 1.170,50.
    EXPECT_EQ(TextosDaBanda(r, QStringLiteral("qrbRodapeDia")),
              (QStringList{QStringLiteral("Total:"), QStringLiteral("1.000,00"), QStringLiteral("Total:"),
                           QStringLiteral("170,50")}));
    EXPECT_EQ(TextosDaBanda(r, QStringLiteral("qrbSummary")),
              (QStringList{QStringLiteral("Total Geral:"), QStringLiteral("1.170,50")}));
    // A picture is written only when QD_FOTOS is set, and no check depends on it.
    if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
        r.ExportToPng(fotos + QStringLiteral("/listagem_pgtos_fixos.png"), 0, 96);
}

// F3 runs the search of the focused field.
TEST_F(TfrmCadFixosTest, F3SearchesTheFocusedField) {
    std::unique_ptr<TfrmCadRecbtosFixos> tela(TForm::Create<TfrmCadRecbtosFixos>());
    // A widget gets the keyboard focus only in an active window, so without this the steps below
    // would prove nothing and the test stops here.
    ASSERT_TRUE(QdTeste::Ativar(tela.get()));
    // On the receipts screen dbeFornecedor_ID holds the customer, so its search is the one for
    // customers.
    const struct {
        QWidget* Campo;
        const char* Titulo;
    } casos[] = {
        {tela->edtCodigo, "Pesquisa Recebimentos Fixos"},       {tela->dbeCategoria_ID, "Pesquisa de Categorias"},
        {tela->dbeFornecedor_ID, "Pesquisa de Clientes"},       {tela->dbeBanco, "Pesquisa de Bancos"},
        {tela->edtCentroCusto, "Pesquisa de centro de custos"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Titulo);
        // A new script for each field, so a handler that was never used cannot answer for the next
        // one. It must be ready before the key press, which returns only after the dialog has
        // closed.
        QdTeste::TModalRoteirizado Modais;
        QString titulo;
        Modais.Esperar([&](TForm& F) {
            // The title is all that is needed to tell the searches apart; cancelling then leaves
            // the entry as it was. If no dialog opens, the title stays empty and the comparison
            // fails.
            titulo = F.windowTitle();
            return int(mrCancel);
        });
        c.Campo->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(c.Campo, Qt::Key_F3);
        EXPECT_EQ(titulo, QString::fromUtf8(c.Titulo));
    }
}

// Loading an entry by its code needs the query right; a new entry's code is
// no look-up and needs none. While an entry is typed its code is locked.
TEST_F(TfrmCadFixosTest, LoadingByCodeNeedsTheQueryRight) {
    // Stored by SQL with a fixed id, so the code to load is known beforehand.
    Executar(QStringLiteral("insert into pgtos_fixos (id, acodempresa, descricao, documento, fornecedor_id, valor, "
                            "dia_vencto, prioridade, inativo) values (5, '1', 'LUZ', 'LUZ', 20, 80, 10, '2', 'F')"));
    std::unique_ptr<TfrmCadPgtosFixos> tela(TForm::Create<TfrmCadPgtosFixos>());
    TDataSet& ds = *tela->DSDados.DataSet();
    tela->edtCodigo->SetText(QStringLiteral("5"));
    SairDoCodigo(*tela);
    // The supplier's name shows that the entry was loaded while the query right was still there.
    EXPECT_EQ(tela->edtNomeForn->Text(), QString::fromUtf8("LUZ E FORÇA SA"));
    ds.Edit();
    ds.FieldByName(QStringLiteral("VALOR")).SetAsCurrency(Currency(90));
    EXPECT_FALSE(tela->edtCodigo->isEnabled()) << "the code stays while the entry is being changed";
    // Cancelling the change releases the code field again.
    tela->actDataSetCancel->Execute();
    EXPECT_TRUE(tela->edtCodigo->isEnabled());

    // Five rights stay on and the fifth is taken away. The user logs in again before the second
    // screen is created, so that screen works under the reduced rights.
    GravarDireitos(8, "TTTTFT");
    Logar(8);
    std::unique_ptr<TfrmCadPgtosFixos> semConsulta(TForm::Create<TfrmCadPgtosFixos>());
    semConsulta->edtCodigo->SetText(QStringLiteral("5"));
    EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { SairDoCodigo(*semConsulta); }), QStringLiteral("Acesso negado"));
    // The refusal comes before any data is shown: the supplier's name stays empty.
    EXPECT_TRUE(semConsulta->edtNomeForn->Text().isEmpty());
    semConsulta->actDataSetInsert->Execute();
    // The box of the refusal above must not be counted against the new entry.
    Caixas.Limpar();
    SairDoCodigo(*semConsulta);
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << qPrintable(Caixas.Ultima().Texto);
}

// Leaving the payment's Inativo box while it is being typed asks whether to
// save now: Yes saves, No keeps editing; a browsed entry asks nothing.
TEST_F(TfrmCadFixosTest, LeavingInativoAsksWhetherToSaveThePayment) {
    std::unique_ptr<TfrmCadPgtosFixos> tela(TForm::Create<TfrmCadPgtosFixos>());
    ASSERT_TRUE(QdTeste::Ativar(tela.get()));
    tela->actDataSetInsert->Execute();
    Preencher(*tela, QStringLiteral("FORNECEDOR_ID"), 20);
    TDataSet& ds = *tela->DSDados.DataSet();
    // The whole box is compared, so the title and the Yes/No buttons matter as much as the
    // question.
    const TCaixa pergunta{QStringLiteral("Deseja gravar agora?"), QStringLiteral("Pagamentos Fixos"),
                          MB_YESNO | MB_ICONQUESTION};
    // No has to come first: it leaves the entry in insert, so the second pass can ask again about
    // the same one. Yes saves it, and the data set goes back to browse with one row stored.
    const struct {
        int Resposta;
        TDataSetState Estado;
        int Linhas;
    } casos[] = {{IDNO, dsInsert, 0}, {IDYES, dsBrowse, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Resposta);
        Caixas.Limpar();
        // The answer is set before the focus moves, because the question opens during that move.
        Caixas.Responder(c.Resposta);
        tela->dckInativo->setFocus(Qt::OtherFocusReason);
        // Moving the focus away from the check box is what raises the question; the field it goes
        // to plays no other part.
        tela->dbeDescricao->setFocus(Qt::TabFocusReason);
        // Stops the test when nothing was asked, since first() on an empty list is not allowed.
        ASSERT_FALSE(Caixas.Caixas().isEmpty());
        EXPECT_EQ(Caixas.Caixas().first(), pergunta);
        EXPECT_EQ(ds.State(), c.Estado);
        EXPECT_EQ(Consultar(QStringLiteral("select id from pgtos_fixos")).size(), c.Linhas);
    }
    // The same move once more, now that the payment is saved and only being browsed.
    Caixas.Limpar();
    tela->dckInativo->setFocus(Qt::OtherFocusReason);
    tela->dbeDescricao->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << qPrintable(Caixas.Ultima().Texto);
}

// A typed thousands separator in the value is the decimal one.
TEST_F(TfrmCadFixosTest, TheValueTakesADotAsTheDecimalSeparator) {
    std::unique_ptr<TfrmCadRecbtosFixos> tela(TForm::Create<TfrmCadRecbtosFixos>());
    ASSERT_TRUE(QdTeste::Ativar(tela.get()));
    tela->actDataSetInsert->Execute();
    tela->dbeValor->setFocus(Qt::OtherFocusReason);
    // Typed key by key, because the dot is replaced as it is entered: 12.5 has to appear as 12,5
    // and not be read as 125.
    QTest::keyClicks(tela->dbeValor, QStringLiteral("12.5"));
    EXPECT_EQ(tela->dbeValor->text(), QStringLiteral("12,5"));
}
