// The service invoices provided to customers: the object's checks and
// duplicate rule, and the screen typing, locating, saving and deleting them
// on the fixture's customers (a person, and a company registered with a CPF
// only); user 1 holds the rights on the invoices and on the customers.
#include "../../qd_compras/tests/BancoCompras.h"

#include <dmNotasServicos.h>
#include <fmLanNotasServicosPrestados.h>

#include <CustomEdit.h>
#include <Forms.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <Variants.h>
#include <uAppCoreExcecoes.h>
#include <uQD_Classes.h>
#include <ztDBEdits.h>
#include <dmImageLists.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTabWidget>

namespace tst_fmLanNotasServicosPrestados_impl {

// Serves tests of two kinds: those on a TNotasServicosPrestados of their own, and those on the
// screen, which Tela() creates at its first call. Rights, logon and image lists are ready before
// either starts.
class TNotasServicosTest : public TBancoCompras {
protected:
    TNotasServicosTest() {
        for (const char* p : {"LAN_NFS_PREST", "CLIENTES"}) {
            // Updates the row if the program is already registered, so the fixture does not depend
            // on what the database holds.
            Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values (:p, :p) "
                                    "matching (acodprograma)"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
            Executar(QStringLiteral("update or insert into tabperm (acodusuario, acodprograma, lacessar, lincluir, "
                                    "lgravar, lexcluir, lconsultar, limprimir) values (1, :p, 'T', 'T', 'T', 'T', "
                                    "'T', 'T') matching (acodusuario, acodprograma)"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
        }
        Logar(1);  // the rights are read at the logon
        FImagens = std::make_unique<TImageLists>();
        ImageLists = FImagens.get();
        NovoCliente(20, QStringLiteral("MARIA DA SILVA"),
                    {{QStringLiteral("atipo"), QStringLiteral("F")}, {QStringLiteral("acpf"), QStringLiteral("52998224725")},
                     {QStringLiteral("aendereco"), QStringLiteral("RUA AURORA")}, {QStringLiteral("nnumero"), 12},
                     {QStringLiteral("acidade"), QStringLiteral("SAO PAULO")}, {QStringLiteral("auf"), QStringLiteral("SP")}});
        // The acgc is a blank and not a null, so the screen has to treat a blank as no CNPJ before
        // it falls back to the CPF.
        NovoCliente(21, QStringLiteral("OFICINA DO JOSE LTDA"),
                    {{QStringLiteral("atipo"), QStringLiteral("J")}, {QStringLiteral("acgc"), QStringLiteral(" ")},
                     {QStringLiteral("acpf"), QStringLiteral("11144477735")}});
    }
    ~TNotasServicosTest() override {
        // The screen is deleted while ImageLists still points to live images; the pointer is
        // cleared after the pending deletions have run.
        delete FTela.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ImageLists = nullptr;
    }

    // An invoice that passes every check, typed into Notas.
    static void Preencher(TNotasServicos& Notas, int Cliente, const char* Documento) {
        // The dataset must be open already, which is why the callers run FindByKey(-1) first. The
        // record is left unposted for the caller to spoil, post or cancel. DT_EMISSAO is not set
        // here, yet the posts pass the date check, so a new record brings its own date. The
        // amounts agree: 5% of 200 is 10.
        Notas.Append();
        TDataSet& d = Notas.GetDataSet();
        d.FieldByName(QStringLiteral("PARTICIPANTE_ID")).SetAsInteger(Cliente);
        d.FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(QLatin1String(Documento));
        d.FieldByName(QStringLiteral("COD_ATIV_SERV")).SetAsString(QStringLiteral("14.01"));
        d.FieldByName(QStringLiteral("ALIQ_ISS")).SetAsCurrency(Currency(5));
        d.FieldByName(QStringLiteral("VR_BASE_ISS")).SetAsCurrency(Currency(200));
        d.FieldByName(QStringLiteral("VR_ISS")).SetAsCurrency(Currency(10));
        d.FieldByName(QStringLiteral("VR_TOTAL")).SetAsCurrency(Currency(200));
    }
    // A stored invoice.
    void Gravada(int Cliente, const char* Documento) {
        TNotasServicosPrestados notas(nullptr, Ctx);
        notas.FindByKey(-1);
        Preencher(notas, Cliente, Documento);
        notas.Post();
        // Committed, so that the row is also there for a screen reading in another transaction.
        Sessao->Commit();
    }
    // The message of the Exception raised, or an empty string when there was none, so a missing
    // refusal fails the comparison. Exceptions of other types pass through to the test runner.
    static QString Erro(const std::function<void()>& Acao) {
        try {
            Acao();
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }
    QString Valor(const QString& Sql) {
        const QList<fb::Row> linhas = Consultar(Sql);
        return linhas.isEmpty() ? QStringLiteral("<none>") : linhas[0].value(0).toString();
    }
    TfrmLanNotasServicosPrestados& Tela() {
        if (!FTela) {
            FTela = TForm::Create<TfrmLanNotasServicosPrestados>();
            FTela->Show();
        }
        return *FTela;
    }
    // The number typed and left, as the user does.
    void Numero(const char* Texto) {
        // The exit handler is called by hand after the text is set. It is the step that pads the
        // number, so "123" becomes "00000123", and that looks for the invoice.
        Tela().edtDocumento->SetText(QLatin1String(Texto));
        Tela().edtDocumentoExit();
    }

    std::unique_ptr<TImageLists> FImagens;
    // Turns null if the screen is destroyed elsewhere, so the destructor cannot delete it twice
    // and Tela() would create a new one.
    QPointer<TfrmLanNotasServicosPrestados> FTela;
    // Answers the message boxes in place of a user and keeps the last one shown. An answer is
    // given before the action that opens its box.
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_fmLanNotasServicosPrestados_impl

using namespace tst_fmLanNotasServicosPrestados_impl;

// Every field is checked before the duplicate rule, so nothing is saved
// without a date, an activity or values.
TEST_F(TNotasServicosTest, AnInvoiceWithoutItsFieldsIsRefused) {
    const QVariant nulo;
    // Each row spoils one field of a good invoice, so the message can come from that field alone.
    // Blanks count as missing, a rate of 100.01 or -1 is out of range, and a base of 0.0005 is
    // refused although it is above zero.
    const struct {
        const char* Campo;
        QVariant Valor;
        const char* Mensagem;
    } casos[] = {
        {"DOCUMENTO", QStringLiteral(" "), "Informe o número do doumento e tente novamente."},
        {"PARTICIPANTE_ID", nulo, "Informe o participante e tente novamente."},
        {"DT_EMISSAO", nulo, "Informe a data da emissão da nota e tente novamente."},
        {"COD_ATIV_SERV", QStringLiteral("  "), "Informe o código de atividade do serviço e tente novamente"},
        {"ALIQ_ISS", 100.01, "Erro: Valor do campo Alíquota ISS inválido"},
        {"ALIQ_ISS", -1, "Erro: Valor do campo Alíquota ISS inválido"},
        {"VR_TOTAL", 0, "Erro: Valor do campo Vr. Total inválido"},
        {"VR_BASE_ISS", 0.0005, "Erro: Valor do campo Vr. Base ISS inválido"},
        {"VR_ISS", nulo, "Erro: Valor do campo Vr. ISS inválido"},
    };
    TNotasServicosPrestados notas(nullptr, Ctx);
    notas.FindByKey(-1);
    for (const auto& c : casos) {
        Preencher(notas, 20, "00000123");
        notas.GetDataSet().FieldByName(QLatin1String(c.Campo)).SetValue(c.Valor);
        EXPECT_EQ(Erro([&] { notas.Post(); }), QString::fromUtf8(c.Mensagem)) << c.Campo;
        // Drops the refused record, so that the next Append starts from a new one.
        notas.Cancel();
    }
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas_serv_prest")), QStringLiteral("0"));
}

// One number per customer: the same number for another customer passes, and
// a stored invoice can still be changed.
TEST_F(TNotasServicosTest, TheSameNumberForTheSameCustomerIsRefused) {
    EXPECT_EQ(TNotasServicos::FormatarDocumento(123), QStringLiteral("00000123"));
    TNotasServicosPrestados notas(nullptr, Ctx);
    notas.FindByKey(-1);
    Preencher(notas, 20, "00000123");
    notas.Post();
    // The key is filled in by the time Post returns.
    EXPECT_FALSE(VarIsNull(notas.GetDataSet().FieldByName(QStringLiteral("ID")).Value()));
    // The first invoice is not committed yet; the rule finds it because both posts go through the
    // same object.
    Preencher(notas, 20, "00000123");
    EXPECT_EQ(Erro([&] { notas.Post(); }),
              QString::fromUtf8("Já existe um documento cadastrado com esse número para esse participante."));
    notas.Cancel();
    Preencher(notas, 21, "00000123");
    notas.Post();
    Sessao->Commit();

    ASSERT_TRUE(notas.Localizar(QStringLiteral("00000123"), 20));
    // Asks about customer 21 while the invoice of customer 20 is loaded; the name checked next
    // shows that the question did not move the dataset.
    EXPECT_TRUE(notas.ExisteDocumento(QStringLiteral("00000123"), 21));
    EXPECT_EQ(notas.GetDataSet().FieldByName(QStringLiteral("NOME_PARTICIPANTE")).AsString(), QStringLiteral("MARIA DA SILVA"));
    // The duplicate rule must not count the record being changed against itself, or no stored
    // invoice could be saved again.
    notas.Edit();
    notas.GetDataSet().FieldByName(QStringLiteral("OBSERVACOES")).SetAsString(QStringLiteral("CONFERIDA"));
    notas.Post();
    Sessao->Commit();
    // Both invoices in one string, ordered by customer in the inner select; the "-" stands for the
    // null remark of the invoice that was not edited.
    EXPECT_EQ(Valor(QStringLiteral("select list(participante_id || ':' || documento || ':' || coalesce(observacoes, "
                                   "'-'), ' ') from (select * from notas_serv_prest order by participante_id)")),
              QStringLiteral("20:00000123:CONFERIDA 21:00000123:-"));
}

// Typed on the screen: the customer's data follow its code (a company
// without a CNPJ shows its CPF), the number 123 becomes "00000123", and the
// save commits it; the same number again for that customer is refused.
TEST_F(TNotasServicosTest, TheScreenTypesAndSavesAnInvoice) {
    auto& t = Tela();
    ASSERT_TRUE(t.actDataSetInsert->Execute());
    TDataSet& d = t.NotasPrestados().GetDataSet();
    // Setting the code is enough to fill the name and document boxes checked next.
    d.FieldByName(QStringLiteral("PARTICIPANTE_ID")).SetAsInteger(21);
    EXPECT_EQ(t.edtNomeParticipante->Text(), QStringLiteral("OFICINA DO JOSE LTDA"));
    EXPECT_EQ(t.edtCpfCnpj->Text(), QStringLiteral("11144477735"));
    Numero("123");
    EXPECT_EQ(d.FieldByName(QStringLiteral("DOCUMENTO")).AsString(), QStringLiteral("00000123"));
    d.FieldByName(QStringLiteral("DT_EMISSAO")).SetAsDateTime(EncodeDate(2026, 12, 10));
    d.FieldByName(QStringLiteral("COD_ATIV_SERV")).SetAsString(QStringLiteral("14.01"));
    d.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QString::fromUtf8("REVISÃO DO SISTEMA DE FREIOS"));
    d.FieldByName(QStringLiteral("VR_BASE_ISS")).SetAsCurrency(Currency(1250));
    d.FieldByName(QStringLiteral("ALIQ_ISS")).SetAsCurrency(Currency(5));
    // 5% of 1250, stored as 62.50 in the row read back below.
    d.FieldByName(QStringLiteral("VR_ISS")).SetAsCurrency(Currency(62.5));
    d.FieldByName(QStringLiteral("VR_TOTAL")).SetAsCurrency(Currency(1250));
    t.AtualizarAcoes();
    t.PageControl1->setCurrentWidget(t.tsServicos);
    EXPECT_EQ(t.edtVrTotal->Text(), QStringLiteral("1.250,00"));
    FotografarWidget(t, QStringLiteral("fmLanNotasServicosPrestados_servicos"));
    t.PageControl1->setCurrentWidget(t.tsDados);
    EXPECT_EQ(t.edtDtEmissao->Text(), QStringLiteral("10/12/2026"));
    FotografarWidget(t, QStringLiteral("fmLanNotasServicosPrestados_dados"));
    ASSERT_TRUE(t.actDataSetPost->Execute());
    // The final 1 is the company, which this test never sets: the save supplies it.
    EXPECT_EQ(Valor(QStringLiteral("select documento || '|' || participante_id || '|' || cod_ativ_serv || '|' || "
                                   "vr_iss || '|' || acodempresa from notas_serv_prest")),
              QStringLiteral("00000123|21|14.01|62.50|1"));

    ASSERT_TRUE(t.actDataSetInsert->Execute());
    d.FieldByName(QStringLiteral("PARTICIPANTE_ID")).SetAsInteger(21);
    // The duplicate is caught on leaving the box, long before a save, and the number is cleared so
    // that it cannot be posted.
    Numero("123");
    EXPECT_EQ(Caixas.Ultima().Texto,
              QString::fromUtf8("Já existe um documento cadastrado com esse número para esse participante."));
    EXPECT_TRUE(d.FieldByName(QStringLiteral("DOCUMENTO")).IsNull());
    // Set without the exit handler, so the refusal of number 0 has to come from the save itself.
    t.edtDocumento->SetText(QStringLiteral("0"));
    t.actDataSetPost->Execute();
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Número do documento inválido"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas_serv_prest")), QStringLiteral("1"));
}

// Browsing: a number the customer has not is offered for insertion (No
// goes back to the participant); a stored one is loaded and deleted only
// after a Yes.
TEST_F(TNotasServicosTest, ANumberIsLocatedOfferedOrDeleted) {
    Gravada(20, "00000077");
    auto& t = Tela();
    TDataSet& d = t.NotasPrestados().GetDataSet();
    // Loads an invoice of customer 20 first, so that the number typed next is looked up for that
    // customer.
    ASSERT_TRUE(t.NotasPrestados().Localizar(QStringLiteral("00000077"), 20));
    // Given beforehand because the question opens inside the exit handler that Numero calls.
    Caixas.Responder(IDNO);
    Numero("78");
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Registro não encontrado, deseja lançá-lo agora?"));
    EXPECT_TRUE(d.IsEmpty());

    // The No above left the dataset empty, so the customer has to be brought back before another
    // number is typed.
    ASSERT_TRUE(t.NotasPrestados().Localizar(QStringLiteral("00000077"), 20));
    // This number exists, so it is loaded without a question and no answer is prepared.
    Numero("77");
    EXPECT_EQ(d.FieldByName(QStringLiteral("VR_TOTAL")).AsCurrency(), Currency(200));
    Caixas.Responder(IDNO);
    t.actDataSetDelete->Execute();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Quer realmente excluir o registro?"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas_serv_prest")), QStringLiteral("1"));
    // The same deletion again: the No kept the row, the Yes removes it.
    Caixas.Responder(IDYES);
    t.actDataSetDelete->Execute();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas_serv_prest")), QStringLiteral("0"));
    // With no invoice loaded the box shows the number zero in its eight digits.
    EXPECT_EQ(t.edtDocumento->Text(), QStringLiteral("00000000"));
}

// The query screen's way in: an invoice that is not there is reported.
TEST_F(TNotasServicosTest, ExibirOpensTheInvoiceOrSaysItIsMissing) {
    Gravada(20, "00000077");
    // This screen is not the one FTela holds, so the fixture's destructor does not free it and the
    // test deletes it below.
    QPointer<TfrmLanNotasServicosPrestados> tela = TfrmLanNotasServicosPrestados::Exibir(QStringLiteral("00000077"), 20);
    ASSERT_TRUE(tela);
    EXPECT_EQ(tela->NotasPrestados().GetDataSet().FieldByName(QStringLiteral("DOCUMENTO")).AsString(),
              QStringLiteral("00000077"));
    delete tela.data();
    // The missing invoice is reported by an exception, not by a null pointer, so the caller gets
    // the reason as its message.
    EXPECT_EQ(Erro([] { TfrmLanNotasServicosPrestados::Exibir(QStringLiteral("00000078"), 20); }),
              QString::fromUtf8("Não foi possível carregar o registro, o registro não foi localizado"));
}
