// The two outbound RMA notes on the emission fixture (company "1" in SP,
// customer 1, product "0001"): the RMA typed under "No. RMA" fills the note
// only in the form's status and operation, the note moves stock in sector 9
// and steps the RMA in its own transaction; an emission that fails leaves
// the RMA, the stock and the note as they were.
#include "EmissaoSaiTeste.h"

#include <QdFotos.h>
#include <SysUtils.h>
#include <fmEmiNFeSaiEntregaClienteRMA.h>
#include <fmEmiNFeSaiRemessaPraConserto.h>
#include <uAppCore.h>

#include <QLabel>

namespace tst_fmNotasRMASaida_impl {

// The form with the test's fixed numbering; the NF-e itself is not sent:
// its emission succeeds, or fails when Falhar says so. Nothing is printed.
template <class T>
class TTelaRMA : public TValoresNotaTeste<T> {
public:
    using TValoresNotaTeste<T>::TValoresNotaTeste;
    using T::cdsDados;
    using T::cdsItens;
    using T::DSSetores;
    // Read at the moment of emission, so a test can make one save fail and the next succeed on the
    // same open form, without loading the RMA again.
    bool Falhar = false;

protected:
    // Stands in for the sending step. The exception leaves through actEmitirExecute, and Erro
    // hands its text back, which is how a test tells this failure from a validation that aborts.
    void EmitirDocumento(int) override {
        if (Falhar) throw Exception(QStringLiteral("SEFAZ fora do ar"));
    }
    void DoProcessoConcluido(int) override {}
};

// Seeds one sale and four RMAs, then lets a test drive a real form through its dataset fields.
// Results are read back with SQL through Valor rather than from the form, so they show what was
// actually stored.
class NotasRMASaidaTeste : public TEmissaoSaiTeste {
protected:
    // Rows that others refer to go in first: the sale before its item, and both before the RMAs,
    // which point to note 900. The statements with "matching" give the same row whether or not the
    // base fixture already created it.
    NotasRMASaidaTeste() {
        Executar(QStringLiteral("update or insert into tipos_nota (id, atipo, adescricao, cst_ibs_cbs, "
                                "class_trib_ibs_cbs) values (2, '08', 'OUTRAS SAIDAS', '000', '000001') matching (id)"));
        // 5915 is the operation the repair note accepts and 5949 the one the delivery note
        // accepts. 5102 is there as a registered operation that the repair note must refuse.
        for (const char* o : {"('5915', 'REMESSA PARA CONSERTO')", "('5949', 'OUTRA SAIDA')", "('5102', 'VENDA')"})
            Executar(QStringLiteral("update or insert into operacoes (acodnatope, adescnatope) values ") +
                     QLatin1String(o) + QStringLiteral(" matching (acodnatope)"));
        Executar(QStringLiteral("update or insert into setores_emp (id, nome, acodempresa) values (9, 'ASSISTENCIA "
                                "TECNICA', '1') matching (id, acodempresa)"));
        // No company in the condition, so the row of "0001" in any company present at this point
        // gets the same tax data.
        Executar(QStringLiteral("update produtos set asituacaotrib = '000', nicmsvenda = 18 where acodproduto = "
                                "'0001'"));
        // Five units in the repair sector, counted last month.
        Executar(QStringLiteral("update or insert into produtos_estoque (acodempresa, acodproduto, setor_id, "
                                "nestoqatual) values ('1', '0001', 9, 5) matching (acodempresa, acodproduto, "
                                "setor_id)"));
        // The movement carries the same 5 as the balance above, so the stock and its history agree
        // before a note takes a unit out.
        Executar(QStringLiteral("insert into movestoq (acodempresa, acodproduto, atipomov, setor_id, dimplantacao, "
                                "nqtdemov, estoqueatual, data_hora) values ('1', '0001', 'I', 9, current_date - 30, "
                                "5, 5, current_timestamp - 30)"));
        // The sale the RMAs come from: two at R$ 80,00.
        Executar(QStringLiteral("insert into notas (id, acodempresa, documento, acodcliente, modelo, tipo) values "
                                "(900, '1', 55, 1, '55', 'S')"));
        // The price of a loaded note line comes from here. The sale has two units but an RMA
        // covers one, so the tests expect "0001:1:80" and not a quantity of 2.
        Executar(QStringLiteral("insert into notas_items (id, nota_id, acodproduto, nqtde, npreco, npercdesc, "
                                "npercipi) values (9001, 900, '0001', 2, 80, 0, 0)"));
        // One RMA for each situation: 11 waits to be sent to the manufacturer (status 2), 12 waits
        // for its return (3), 13 waits for delivery to the customer (8). 14 could be sent, but
        // belongs to company "2".
        RMA(1, 11, "2");
        RMA(2, 12, "3");
        RMA(3, 13, "8");
        RMA(4, 14, "2", "2");
    }
    // The form goes before the base fixture is torn down, because this destructor runs first.
    // Deletions that Qt has only queued are then carried out here, while what the widgets use
    // still exists.
    ~NotasRMASaidaTeste() override {
        delete FTela;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Id and Numero differ on purpose (1 and 11, 3 and 13), so a check on RMA_ID can't pass by
    // finding the typed number. Customer, product and sale are the same for the four RMAs.
    void RMA(int Id, int Numero, const char* Status, const char* Empresa = "1") {
        Executar(QStringLiteral("insert into rma (id, numero, acodempresa, status, finalidade, acodproduto, "
                                "cliente_id, nota_venda_id, dh_abertura, descricao) values (:i, :n, :e, :s, '1', "
                                "'0001', 1, 900, '2026-12-01 09:00', 'NAO LIGA DEPOIS DE UMA SEMANA')"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("n"), Numero},
                  {QStringLiteral("e"), QLatin1String(Empresa)},
                  {QStringLiteral("s"), QLatin1String(Status)}});
    }
    // The manufacturer of "0001" registered as customer 1 too (same CNPJ or CPF).
    void FabricanteEhCliente() {
        // The tax numbers are copied from customer 1 instead of typed, so the two registrations
        // match whatever the base fixture holds. The codes stay different, 50 against 1, which
        // shows that the form links them by document and not by code.
        Executar(QStringLiteral("insert into fornecedor (acodfornecedor, acodempresa, arazaosocial, acgc, acpf, "
                                "atipocadastro) select 50, '1', 'FABRICANTE SA', acgc, acpf, 'F' from cliente where "
                                "acodcliente = 1"));
        // Limited to company "1": the first test gives the branch's "0001" another manufacturer,
        // which this must not overwrite.
        Executar(QStringLiteral("update produtos set fabricante_id = 50 where acodproduto = '0001' and acodempresa = '1'"));
    }
    // Replaces the form of an earlier call, so a reference obtained before is dead after the next
    // one. FTela keeps ownership; the caller must not delete the form.
    template <class T>
    TTelaRMA<T>& Tela() {
        DescartarBackups();
        delete FTela;
        auto* t = TForm::Create<TTelaRMA<T>>();
        FTela = t;
        t->Show();
        return *t;
    }
    // Turns the three outcomes into comparable text: empty when nothing was thrown, "<abort>" for
    // a silent abort whose reason was shown in a box, and otherwise the message. EAbort has to be
    // caught first, since it is itself an Exception and the second handler would take it.
    static QString Erro(const std::function<void()>& Acao) {
        try {
            Acao();
        } catch (const EAbort&) {
            return QStringLiteral("<abort>");
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }
    // The loaded item completed as the note's lines need for an NF-e.
    static void CompletarItem(TDataSet& Itens, const QString& CFOP) {
        // Edits the first line only, which is enough because an RMA loads a single one. It must
        // run after the RMA is loaded, as there is no line to edit before that.
        Itens.First();
        Itens.Edit();
        auto s = [&](const char* Nome, const QVariant& V) { Itens.FieldByName(QLatin1String(Nome)).SetValue(V); };
        s("cfop", CFOP);
        s("cst", QStringLiteral("000"));
        s("cst_pis", QStringLiteral("01"));
        s("cst_cofins", QStringLiteral("01"));
        s("cod_ncm", QStringLiteral("73181500"));
        s("npercicms", 18);
        s("perc_pis", 1.65);
        s("perc_cofins", 7.6);
        Itens.Post();
    }
    // "product:quantity:price" of every line.
    static QString Itens(TDataSet& I) {
        // Walks the dataset and leaves its cursor at the end, so a caller that needs a current
        // line has to position it again. One unit of "0001" at 80 gives "0001:1:80"; an empty
        // dataset gives an empty text.
        QStringList l;
        for (I.First(); !I.Eof(); I.Next())
            l << QStringLiteral("%1:%2:%3").arg(I.FieldByName(QStringLiteral("acodproduto")).AsString(),
                                                FloatToStr(I.FieldByName(QStringLiteral("nqtde")).AsFloat()),
                                                CurrToStr(I.FieldByName(QStringLiteral("npreco")).AsCurrency()));
        return l.join(u';');
    }
    // The cast drops the decimals of the stored quantity, so the balance compares as plain "5" or
    // "4".
    QString Estoque9() {
        return Valor(QStringLiteral("select cast(nestoqatual as integer) from produtos_estoque where acodproduto = "
                                    "'0001' and setor_id = 9 and acodempresa = '1'"));
    }

    // Becomes null by itself if the form is destroyed elsewhere, so the delete in Tela and in the
    // destructor can't free it twice.
    QPointer<TForm> FTela;
};

// A single form goes through the refusals, a successful load and a refused save, in that order. No
// note is stored, so the fixture's RMAs keep their status throughout.
TEST_F(NotasRMASaidaTeste, RemessaCarregaSoNoStatusEOperacaoDaForma) {
    auto& t = Tela<TfrmEmiNFeSaiRemessaPraConserto>();
    EXPECT_EQ(t.Caption(), QString::fromUtf8("Emissão de NF-e de Saída - Remessa para Conserto via RMA"));
    QStringList setores;
    TDataSet& lista = *t.DSSetores.DataSet();
    for (lista.First(); !lista.Eof(); lista.Next()) setores << lista.FieldByName(QStringLiteral("id")).AsString();
    EXPECT_EQ(setores.join(u','), QStringLiteral("9"));
    EXPECT_EQ(t.Dados().FieldByName(QStringLiteral("SETOR_ID")).AsInteger(), 9);
    EXPECT_EQ(t.Dados().FieldByName(QStringLiteral("FIN_NFE")).AsString(), QStringLiteral("2"));
    // A line typed before an RMA is refused.
    EXPECT_EQ(Erro([&] { t.Itens().Append(); }), QStringLiteral("Informe um RMA válido e tente novamente"));
    // Drops the insert if the refused Append left one open; in browse state Cancel does nothing.
    t.Itens().Cancel();

    // Assigning NUMERO is what loads the RMA, so the tests wrap that assignment in Erro. CFOP must
    // already be set by then, because the load checks it.
    TField& numero = t.Dados().FieldByName(QStringLiteral("NUMERO"));
    TField& cfop = t.Dados().FieldByName(QStringLiteral("CFOP"));
    QdTeste::TCaixasRoteirizadas caixas;
    // Refusals come in two forms: a box followed by an abort, where Caixa holds the box's text, or
    // an exception with its own message, where Caixa is empty. RMA 14 answers like the unknown 99,
    // so another company's RMA isn't revealed as existing.
    const struct {
        const char* Cfop;
        int Numero;
        const char* Erro;
        const char* Caixa;
    } casos[] = {
        {"5102", 11, "<abort>", "Informe um desses CFOPs: 5915, 6915 antes de carregar o RMA"},
        {"", 11, "<abort>", "Operação inválida. Por favor, informe a natureza da operação e tente novamente"},
        {"5915", 12, "RMA aguardando retorno do fabricante", ""},
        {"5915", 13, "RMA aguardando entrega ao cliente", ""},
        {"5915", 14, "Erro: RMA sem código de cliente", ""},  // another company's
        {"5915", 99, "Erro: RMA sem código de cliente", ""},
        // No customer registration with the manufacturer's CNPJ: a recipient must be chosen first.
        {"5915", 11, "<abort>", "Informe o destinatário antes de carregar o RMA"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.Cfop)).arg(c.Numero).toStdString());
        // Counting from here proves that this case opened exactly one box; Ultima alone could
        // still show the text of the case before.
        const int antes = caixas.Caixas().size();
        cfop.SetAsString(QLatin1String(c.Cfop));
        EXPECT_EQ(Erro([&] { numero.SetAsInteger(c.Numero); }), QString::fromUtf8(c.Erro));
        if (*c.Caixa) {
            ASSERT_EQ(caixas.Caixas().size(), antes + 1);
            EXPECT_EQ(caixas.Ultima().Texto, QString::fromUtf8(c.Caixa));
        }
        // A refusal must not leave a half-loaded RMA: neither its id nor an item may remain when
        // the next number is typed.
        EXPECT_TRUE(t.Dados().FieldByName(QStringLiteral("RMA_ID")).IsNull());
        EXPECT_EQ(t.Itens().RecordCount(), 0);
        numero.Clear();
    }

    // The branch's product of the same code, made by another maker that is
    // also a customer, proposes nothing for this company's RMA.
    Executar(QStringLiteral("insert into cliente (acodcliente, acodempresa, anome, atipo, acgc) values (60, '2', "
                            "'OUTRO FABRICANTE', 'J', '11444777000161')"));
    // Shares its CNPJ with customer 60, the same link FabricanteEhCliente makes for company "1". A
    // search for the maker by product code alone would therefore find a recipient here and propose
    // customer 60.
    Executar(QStringLiteral("insert into fornecedor (acodfornecedor, acodempresa, arazaosocial, acgc, atipocadastro) "
                            "values (60, '2', 'OUTRO FABRICANTE', '11444777000161', 'F')"));
    Executar(QStringLiteral("update or insert into produtos (acodempresa, acodproduto, adescricao, fabricante_id) "
                            "values ('2', '0001', 'PRODUTO DA FILIAL', 60) matching (acodempresa, acodproduto)"));
    Executar(QStringLiteral("update produtos set fabricante_id = 60 where acodempresa = '2' and acodproduto = '0001'"));
    cfop.SetAsString(QStringLiteral("5915"));
    EXPECT_EQ(Erro([&] { numero.SetAsInteger(11); }), QStringLiteral("<abort>"));
    EXPECT_EQ(caixas.Ultima().Texto, QString::fromUtf8("Informe o destinatário antes de carregar o RMA"));
    EXPECT_TRUE(t.Dados().FieldByName(QStringLiteral("ACODCLIENTE")).IsNull());
    numero.Clear();

    // The missing link is now in place for company "1", so the number that has just been refused
    // loads under the same operation.
    FabricanteEhCliente();
    cfop.SetAsString(QStringLiteral("5915"));
    numero.SetAsInteger(11);
    TDataSet& d = t.Dados();
    EXPECT_EQ(d.FieldByName(QStringLiteral("RMA_ID")).AsInteger(), 1);
    // The typed number is cleared once loaded; from then on RMA_ID alone ties the note to its RMA.
    EXPECT_TRUE(numero.IsNull());
    EXPECT_EQ(d.FieldByName(QStringLiteral("ACODCLIENTE")).AsInteger(), 1);
    EXPECT_EQ(d.FieldByName(QStringLiteral("AOBSERVACAO")).AsString(), QStringLiteral("NAO LIGA DEPOIS DE UMA SEMANA"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("FRETE")).AsString(), QStringLiteral("9"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("VOLUMES")).AsInteger(), 1);
    EXPECT_EQ(Itens(t.Itens()), QStringLiteral("0001:1:80"));
    FotografarWidget(t, QStringLiteral("fmEmiNFeSaiRemessaPraConserto"));

    // Saving under another operation is refused and names the allowed ones.
    cfop.SetAsString(QStringLiteral("5102"));
    // The load accepted 5915, but the operation can still be changed afterwards, so saving has to
    // check it again. The zero count below confirms that the abort came before any note was
    // stored; the fixture's sale has no CFOP and doesn't count.
    EXPECT_EQ(Erro([&] { t.actEmitirExecute(); }), QStringLiteral("<abort>"));
    EXPECT_EQ(caixas.Ultima().Texto,
              QString::fromUtf8("CFOP inválido. Só serão permitidos os CFOPs de remessa 5915 ou 6915"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas where cfop = '5102'")), QStringLiteral("0"));
}

// The fault this mends: the RMA moved before its note was safely stored. An
// emission that fails undoes the note, its stock and the RMA's step
// together; the same note saved again moves the RMA once.
TEST_F(NotasRMASaidaTeste, RemessaQueFalhaNaoMoveORMAEDepoisMove) {
    // Needed before the number is typed: without the matching customer the load would stop and ask
    // for a recipient.
    FabricanteEhCliente();
    auto& t = Tela<TfrmEmiNFeSaiRemessaPraConserto>();
    t.Dados().FieldByName(QStringLiteral("CFOP")).SetAsString(QStringLiteral("5915"));
    t.Dados().FieldByName(QStringLiteral("TIPO_NOTA_ID")).SetAsInteger(2);
    t.Dados().FieldByName(QStringLiteral("NUMERO")).SetAsInteger(11);
    CompletarItem(t.Itens(), QStringLiteral("5915"));
    // The taxes' estimate shown: no question of the consumer-sale law.
    t.Dados().FieldByName(QStringLiteral("DESTACAR_TRIB_IBPT")).SetAsString(QStringLiteral("T"));
    QdTeste::TCaixasRoteirizadas caixas;

    t.Falhar = true;
    EXPECT_EQ(Erro([&] { t.actEmitirExecute(); }), QStringLiteral("SEFAZ fora do ar"));
    // The coalesce matters because joining text with null gives null in SQL. "2:0" reads as still
    // waiting to be sent, with no note attached.
    EXPECT_EQ(Valor(QStringLiteral("select status || ':' || coalesce(nota_remessa_id, 0) from rma where id = 1")),
              QStringLiteral("2:0"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from rma_hist where rma_id = 1")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas where cfop = '5915'")), QStringLiteral("0"));
    EXPECT_EQ(Estoque9(), QStringLiteral("5"));

    t.Falhar = false;
    // Nothing is typed or loaded again: the failed save must have left the form's data fit to be
    // saved as it stands.
    EXPECT_EQ(Erro([&] { t.actEmitirExecute(); }), QString());
    const QString nota = Valor(QStringLiteral("select id from notas where cfop = '5915'"));
    // Stops the test here if no note exists, since the id is pasted into the SQL that follows.
    ASSERT_FALSE(nota.isEmpty());
    EXPECT_EQ(Valor(QStringLiteral("select status || ':' || nota_remessa_id from rma where id = 1")),
              QStringLiteral("3:") + nota);
    // Exactly one history row: a leftover from the failed attempt would make it two.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from rma_hist where rma_id = 1 and status = '3'")),
              QStringLiteral("1"));
    // The note names its RMA as the RMA names the note.
    EXPECT_EQ(Valor(QStringLiteral("select setor_id || ':' || cfop || ':' || coalesce(rma_id, 0) from notas where "
                                   "id = ") + nota),
              QStringLiteral("9:5915:1"));
    // 5 less the one unit of the note. A result of 3 would mean that the failed attempt had also
    // taken one out.
    EXPECT_EQ(Estoque9(), QStringLiteral("4"));
}

// FabricanteEhCliente is not called here: the recipient comes from the RMA itself, so the
// manufacturer's registration plays no part.
TEST_F(NotasRMASaidaTeste, EntregaSoDeRMAAguardandoOClienteEConclui) {
    auto& t = Tela<TfrmEmiNFeSaiEntregaClienteRMA>();
    TField& numero = t.Dados().FieldByName(QStringLiteral("NUMERO"));
    TField& cfop = t.Dados().FieldByName(QStringLiteral("CFOP"));
    QdTeste::TCaixasRoteirizadas caixas;
    // 5915 is right for the repair note and wrong here. RMA 13 is otherwise ready for delivery, so
    // the operation is the one thing that can refuse it.
    cfop.SetAsString(QStringLiteral("5915"));
    EXPECT_EQ(Erro([&] { numero.SetAsInteger(13); }), QStringLiteral("<abort>"));
    EXPECT_EQ(caixas.Ultima().Texto,
              QString::fromUtf8("Informe um dos CFOPs de saída (5949 ou 6949) antes de carregar o RMA"));
    cfop.SetAsString(QStringLiteral("5949"));
    // With the operation accepted, the status decides: 11 and 12 are at earlier steps, and the
    // message names the step each one waits for.
    for (int n : {11, 12})
        EXPECT_EQ(Erro([&] { numero.SetAsInteger(n); }),
                  n == 11 ? QStringLiteral("RMA aguardando envio ao fabricante")
                          : QStringLiteral("RMA aguardando retorno do fabricante"));
    numero.SetAsInteger(13);
    // The RMA's own customer receives it.
    EXPECT_EQ(t.Dados().FieldByName(QStringLiteral("ACODCLIENTE")).AsInteger(), 1);
    EXPECT_EQ(Itens(t.Itens()), QStringLiteral("0001:1:80"));
    t.Dados().FieldByName(QStringLiteral("TIPO_NOTA_ID")).SetAsInteger(2);
    CompletarItem(t.Itens(), QStringLiteral("5949"));
    t.Dados().FieldByName(QStringLiteral("DESTACAR_TRIB_IBPT")).SetAsString(QStringLiteral("T"));
    EXPECT_EQ(Erro([&] { t.actEmitirExecute(); }), QString());
    const QString nota = Valor(QStringLiteral("select id from notas where cfop = '5949'"));
    ASSERT_FALSE(nota.isEmpty());
    // Delivery takes the RMA from status 8 to 9, records the outgoing note and closes it. The iif
    // turns the closing time, which changes with each run, into a fixed word.
    EXPECT_EQ(Valor(QStringLiteral("select status || ':' || nota_saida_id || ':' || iif(dh_conclusao is null, 'aberto', "
                                   "'concluido') from rma where id = 3")),
              QStringLiteral("9:") + nota + QStringLiteral(":concluido"));
    // 3 is the RMA's id, not the 13 typed in the form.
    EXPECT_EQ(Valor(QStringLiteral("select coalesce(rma_id, 0) from notas where id = ") + nota), QStringLiteral("3"));
    EXPECT_EQ(Estoque9(), QStringLiteral("4"));
}

}  // namespace tst_fmNotasRMASaida_impl
