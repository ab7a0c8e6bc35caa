// The outbound entry layers and their three screens: the receivables and the
// customer's credit, the stock leaving by layer, the customer's data, the
// checks (credit, seller, PIS and COFINS rates, the return note's own header
// check), the consumer note's situations by tax legend, and a note saved with
// its courier.
#include "LancamentoTeste.h"
#include "../../qd_pre_lancamento_telas/tests/CoberturaFaixas.h"

#include <fmLanNF1SaiVENDA.h>
#include <fmLanNFVCSai.h>
#include <fmLanNFeSaiDevCompra.h>

#include <uNFe_Util.h>

#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>

namespace tst_fmCustomLanNotaFiscalSai_impl {

// Seeds one customer, seller, courier, account and the note types in the database, then lets a
// test open one of the outbound screens and drive it through its datasets. The usual path is
// Abrir, CabecalhoSaida, ItemSaida and, where payment matters, Titulo; the test then calls a
// single check, a single step of GravacaoSaida() or the whole GravarLancamento. ErroDe turns the
// outcome into text, with "<nada>" standing for no error. The helpers share the screen held in
// FTela, so Abrir has to come before them.
class LanSaidaTeste : public TLancamentoTeste {
protected:
    LanSaidaTeste() {
        // Each outbound screen's save asks the option its menu opens it by.
        for (const char* p : {"NOTASSAIDA", "LAN_NF_CONSUM", "LAN_NF_DEV_CPA"}) Conceder(1, QLatin1String(p));
        // The login comes after the rights are granted; CadaTelaPedeAOpcaoDoSeuMenu keeps the same
        // order and logs in again whenever it rewrites them.
        Logar(1);
        // Two values here are counted on further down: the state SP reappears in the stored note,
        // and the CNPJ is the one the return note's access key must carry to be accepted.
        NovoCliente(40, QStringLiteral("COMERCIAL QUARENTA LTDA"),
                    {{QStringLiteral("atipo"), QStringLiteral("J")},
                     {QStringLiteral("acgc"), QStringLiteral("11222333000181")},
                     {QStringLiteral("acgf"), QStringLiteral("110042490114")},
                     {QStringLiteral("aendereco"), QStringLiteral("RUA DAS FLORES")},
                     {QStringLiteral("nnumero"), 100},
                     {QStringLiteral("abairro"), QStringLiteral("CENTRO")},
                     {QStringLiteral("acidade"), QStringLiteral("SAO PAULO")},
                     {QStringLiteral("auf"), QStringLiteral("SP")},
                     {QStringLiteral("acep"), QStringLiteral("01310100")}});
        NovoVendedor(5, "V");
        // Code 3 and this name are what the consumer note's test looks up through ACODENTREGADOR.
        Executar(QStringLiteral("insert into entregadores (acodentregador, anome, acodempresa) values (3, 'MOTOBOY "
                                "TRES', '1')"));
        Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (1, '01', 'VENDA')"));
        Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (4, '04', 'DEVOLUCAO DE COMPRA')"));
        // Type 4 is also given 5102 and 1202, which are not purchase return codes. Being listed
        // for the type therefore cannot be the reason they are refused: the return screen's header
        // check has to reject them by its own rules.
        for (auto [tipo, cfop] : {std::pair{1, "5102"}, {4, "5202"}, {4, "5102"}, {4, "1202"}})
            Executar(QStringLiteral("insert into tipos_nota_cfops (tipo_id, cfop) values (:t, :c)"),
                     {{QStringLiteral("t"), tipo}, {QStringLiteral("c"), QString::fromLatin1(cfop)}});
        Executar(QStringLiteral("insert into operacoes (acodnatope, adescnatope) values ('5102', 'VENDA DE "
                                "MERCADORIA')"));
        // The customer's account starts with no balance and may go negative, so credit does not
        // stand in the way of the other tests. The credit test changes this row case by case, and
        // SemContaDoClienteNadaEGravado deletes it.
        Executar(QStringLiteral("insert into contas (id, nome, numero, saldo, tipo, acodempresa, cliente_id, "
                                "permite_saldo_negat) values (40, 'CLIENTE 40', '40', 0, 'C', '1', 40, 'T')"));
        // Stock is not this layer's check.
        Parametro(QStringLiteral("lvendersemestoque = 'T'"));
    }
    // The screen is destroyed here, while the base fixture it was opened under still exists.
    ~LanSaidaTeste() override { FTela.reset(); }

    // T must derive from TfrmCustomLanNotaFiscalSai, since FTela owns it under that type. The
    // reference returned keeps the concrete type, which gives a test access to members such as
    // ValidarVendedor or ValidarCredito.
    template <class T>
    T& Abrir() {
        // The old screen goes before the new one is built. With reset(t) alone, both would exist
        // for a moment, because the new one would be created first.
        FTela.reset();
        auto* t = TForm::Create<T>();
        FTela.reset(t);
        t->Show();
        return *t;
    }
    // Valid only after Abrir; before it FTela is null. The reference dies with the next Abrir.
    TfrmCustomLanNotaFiscalSai& Tela() { return *FTela; }
    // A header field of the current screen, by column name. Writing through it goes to the dataset
    // and not through an edit box.
    TField& H(const char* Campo) { return FTela->Dados().FieldByName(QLatin1String(Campo)); }
    // Customer 40, CFOP 5102, issued and left on 10/12/2026, number Numero.
    void CabecalhoSaida(const QString& Numero = QStringLiteral("000123"), const QString& CFOP = QStringLiteral("5102")) {
        // The header must be filled before the items: the sale screen refuses a product while no
        // customer is chosen, as VendaPedeClienteAntesDoProduto shows.
        H("ACODCLIENTE").SetAsInteger(40);
        H("CFOP").SetAsString(CFOP);
        H("DVENDA").SetAsDateTime(TDateTime(EncodeDate(2026, 12, 10)));
        H("DENTSAID").SetAsDateTime(TDateTime(EncodeDate(2026, 12, 10)));
        // The number is typed into the edit as text, so its leading zeros survive; the return
        // note's header check counts those digits.
        FTela->edtNumNota->setText(Numero);
    }
    // An item of Qtde of "0010" at 10,00, CFOP 5102, CST 000 at 18 %, PIS and COFINS 01 with their rates.
    void ItemSaida(double Qtde, double Fator = 1, const QString& CSTPIS = QStringLiteral("01"), double PercPIS = 1.65) {
        TDataSet& i = FTela->Itens();
        i.Append();
        auto s = [&](const char* Campo, const QVariant& V) { i.FieldByName(QLatin1String(Campo)).SetValue(V); };
        // The product goes in before the tax fields, because choosing it can fill some of them: on
        // the consumer note it brings cst and npercicms from the product's record. The fixed
        // values written afterwards then prevail.
        s("acodproduto", QStringLiteral("0010"));
        s("descr_servico", QStringLiteral("PRODUTO 0010"));
        s("aunidade", QStringLiteral("UN"));
        s("cfop", QStringLiteral("5102"));
        s("cst", QStringLiteral("000"));
        s("cst_a_nf", QStringLiteral("0"));
        s("cst_b_nf", QStringLiteral("00"));
        s("npercicms", 18.0);
        s("cst_pis", CSTPIS);
        s("cst_cofins", QStringLiteral("01"));
        s("cod_ncm", QStringLiteral("73181500"));
        s("perc_pis", PercPIS);
        s("perc_cofins", 7.6);
        s("nqtde", Qtde);
        s("npreco", QVariant::fromValue(Currency(10)));
        // Units per package. Only the return screen multiplies the stock movement by it.
        s("nunid_trans", Fator);
        i.Post();
    }
    // Adds one instalment, due 31 days after the issue date. The document number is fixed at
    // 000123, the default of CabecalhoSaida; Desdobramento tells the instalments of one note
    // apart.
    void Titulo(const char* Desdobramento, double Valor) {
        TDataSet& t = FTela->Titulos();
        t.Append();
        t.FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(QStringLiteral("000123"));
        t.FieldByName(QStringLiteral("DESDOBRAMENTO")).SetAsString(QLatin1String(Desdobramento));
        t.FieldByName(QStringLiteral("DATA_EMISSAO")).SetAsDateTime(TDateTime(EncodeDate(2026, 12, 10)));
        t.FieldByName(QStringLiteral("DATA_VENCTO")).SetAsDateTime(TDateTime(EncodeDate(2027, 1, 10)));
        t.FieldByName(QStringLiteral("VALOR_NOMINAL")).SetValue(QVariant::fromValue(Currency(Valor)));
        t.Post();
    }
    // What the form writes in its transaction, then rolled back.
    QString NaTela(const std::function<void()>& Acao, const QString& Sql) {
        // A transaction the screen already has open is used as it is; one is started only when
        // there is none.
        if (!Tela().Sessao().GetTransaction().InTransaction()) Tela().Sessao().StartTransaction();
        Acao();
        // The query comes from the screen's own session, so it sees the rows Acao wrote although
        // they are not committed.
        IConsultaPtr q = Tela().Sessao().NovaConsulta();
        q->GetSQL().SetText(Sql);
        q->Open();
        QStringList linhas;
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList c;
            // Columns are trimmed and joined by ":" and rows by ";", so two rows of two columns
            // read "a:b;c:d". No rows give an empty string.
            for (int k = 0; k < q->Fields().Count(); ++k) c << q->Fields()[k].AsString().trimmed();
            linhas << c.join(u':');
        }
        // Undoing the writes lets the next case of a loop use the same note id, 900, without
        // finding the rows of the previous one.
        Tela().Sessao().Rollback();
        return linhas.join(u';');
    }

    // Owner of the screen under test, null until the first Abrir. Whichever of the three screens
    // is open, the helpers reach it through this common base.
    std::unique_ptr<TfrmCustomLanNotaFiscalSai> FTela;
};

}  // namespace tst_fmCustomLanNotaFiscalSai_impl

using namespace tst_fmCustomLanNotaFiscalSai_impl;

// The same item, 2 packages with a factor of 12, leaves stock in two ways: the purchase return
// takes out 2 x 12 = 24 units, while the sale takes out 2 and ignores the factor.
TEST_F(LanSaidaTeste, EstoqueSaiComFatorNaSaidaESemFatorNaVenda) {
    // The station ties the movement to sector 1, the first value of the expected rows.
    Executar(QStringLiteral("insert into estacoes (id, acodempresa, setor_id) values (1, '1', 1)"));
    const struct {
        const char* Tela;
        const char* Movimento;
    } casos[] = {{"devolucao", "1:-24:NF No: 123"}, {"venda", "1:-2:NF No: 123"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tela);
        if (QByteArray(c.Tela) == "venda")
            Abrir<TfrmLanNF1SaiVenda>();
        else
            Abrir<TfrmLanNFeSaiDevCompra>();
        CabecalhoSaida();
        // Only the stock step runs here, not the whole save, so the test itself puts the number
        // that the movement's remark quotes into DOCUMENTO.
        H("DOCUMENTO").SetAsInteger(123);
        ItemSaida(2, 12);
        EXPECT_EQ(NaTela([&] { Tela().GravacaoSaida().DoBaixarEstoque(900); },
                         QStringLiteral("select setor_id, nqtdemov, aobservacao from movestoq where anumnota = '900'")),
                  QLatin1String(c.Movimento));
    }
}

// With batches controlled, the batch and its two dates stand under one
// "Validade" band, over exactly those three columns; without, neither the
// columns nor the band show.
TEST_F(LanSaidaTeste, LoteEDatasSobAFaixaValidade) {
    for (const bool lote : {true, false}) {
        SCOPED_TRACE(lote);
        // The parameter is changed and reloaded before the screen is opened, and the screen is
        // opened anew in both rounds, so each one is built under its own setting.
        Executar(QStringLiteral("update tabparam set controla_lote = '%1'").arg(lote ? QStringLiteral("T") : QStringLiteral("F")));
        Config->RecarregarParametros();
        Abrir<TfrmLanNF1SaiVenda>();
        TDBGrid& grade = *Tela().dbgItens;
        // The group at the grid's end, scrolled into view.
        const int ultima = grade.model()->columnCount() - 1;
        grade.scrollTo(grade.model()->index(0, ultima));
        grade.horizontalScrollBar()->setValue(grade.horizontalScrollBar()->maximum());
        EXPECT_EQ(Cobertura(Tela(), grade),
                  lote ? QStringLiteral("Validade: lote,data_fabricacao,data_vencimento") : QString());
    }
}

// Each screen's save asks the option its menu opens it by, not a sibling's:
// a user holding only one of them saves on that screen alone.
TEST_F(LanSaidaTeste, CadaTelaPedeAOpcaoDoSeuMenu) {
    // This list and telas run in parallel: position k holds a screen and the option its save must
    // ask for.
    const char* opcoes[] = {"NOTASSAIDA", "LAN_NF_CONSUM", "LAN_NF_DEV_CPA"};
    const std::function<void()> telas[] = {[&] { Abrir<TfrmLanNF1SaiVenda>(); }, [&] { Abrir<TfrmLanNFVCSai>(); },
                                           [&] { Abrir<TfrmLanNFeSaiDevCompra>(); }};
    for (const char* concedida : opcoes) {
        SCOPED_TRACE(concedida);
        // All three options are rewritten in each round, so the one granted in the round before is
        // withdrawn. Of the nine pairs of option and screen, only the three matching ones may
        // pass.
        for (const char* o : opcoes) GravarDireitos(1, o == concedida ? "TTTTTT" : "FFFFFF", QLatin1String(o));
        Logar(1);
        for (size_t k = 0; k < std::size(telas); ++k) {
            SCOPED_TRACE(opcoes[k]);
            telas[k]();
            const QString erro = ErroDe([&] { Tela().GravacaoSaida().ExigirDireito(); });
            // Comparing the pointers is enough, because concedida is taken from this same array.
            if (opcoes[k] == concedida)
                EXPECT_EQ(erro, QStringLiteral("<nada>"));
            else
                EXPECT_TRUE(erro.startsWith(QStringLiteral("Acesso negado. Por favor, solicite acesso"))) << erro.toStdString();
        }
    }
}

TEST_F(LanSaidaTeste, TitulosViramContasAReceberECreditoNaConta) {
    Abrir<TfrmLanNFVCSai>();
    // Each title becomes a receivable, while the account's history gets a single credit for their
    // sum: 100 + 50.50 gives one line of 150.50. A sum of 0.01 still creates its receivable but no
    // history line, and without titles nothing is written.
    const struct {
        const char* Caso;
        std::vector<double> Valores;
        const char* Escrito;  // receivables, then the account's history
    } casos[] = {
        {"sem titulos", {}, ""},
        {"dois titulos", {100, 50.5},
         "R D/A 40 100.00 Titulo referente a Nota Fiscal No.: 000123;R D/B 40 50.50 Titulo referente a Nota Fiscal "
         "No.: 000123;H R 150.50 CR DOC Nº N000123"},
        {"soma de um centavo", {0.01}, "R D/A 40 0.01 Titulo referente a Nota Fiscal No.: 000123"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        while (!Tela().Titulos().IsEmpty()) Tela().Titulos().Delete();
        CabecalhoSaida();
        // Two letters, so a case can hold at most two values.
        const char* letras[] = {"A", "B"};
        for (size_t k = 0; k < c.Valores.size(); ++k) Titulo(letras[k], c.Valores[k]);
        // The prefix R marks receivables and H the account's history, so one string checks both
        // tables. The casts to numeric(15,2) fix the decimals, turning 50.5 into "50.50".
        EXPECT_EQ(NaTela([&] { Tela().GravacaoSaida().GerarTitulos(Tela().Titulos(), 900); },
                         QStringLiteral(
                             "select * from (select 'R ' || tipo_doc || '/' || desdobramento || ' ' || cliente_id || ' ' "
                             "|| cast(valor_nominal as numeric(15,2)) || ' ' || observacao linha from contasreceber "
                             "where venda_id = 900 order by desdobramento) union all select 'H ' || operacao || ' ' || "
                             "cast(valor as numeric(15,2)) || ' ' || descricao from historicocontas where conta_id = 40")),
                  QString::fromUtf8(c.Escrito));
    }
}

// The missing account must stop the whole save, not just the titles: neither the note nor a
// receivable may remain.
TEST_F(LanSaidaTeste, SemContaDoClienteNadaEGravado) {
    Executar(QStringLiteral("delete from contas where id = 40"));
    Abrir<TfrmLanNFVCSai>();
    CabecalhoSaida();
    ItemSaida(2);
    // The title matches the item's total, 2 x 10 = 20, which leaves the account as the only thing
    // lacking.
    Titulo("A", 20);
    EXPECT_EQ(ErroDe([&] { Tela().GravarLancamento(); }),
              QString::fromUtf8("Conta do cliente não encontrada. Para criar a conta do cliente, utilize a opção de "
                                "aprovação de crédito, no cadastro do cliente."));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from contasreceber")), QStringLiteral("0"));
}

TEST_F(LanSaidaTeste, NotaAoConsumidorGravaSemVendedorEComEntregador) {
    Executar(QStringLiteral("insert into estacoes (id, acodempresa, setor_id) values (1, '1', 1)"));
    auto& t = Abrir<TfrmLanNFVCSai>();
    EXPECT_EQ(t.Caption(), QString::fromUtf8("Lançamento de Nota Fiscal de Venda ao Consumidor"));
    // The screen presets the series and locks it, so no test types one here; "D" is also what ends
    // up in the stored note.
    EXPECT_EQ(t.edtSerie->text(), QStringLiteral("D"));
    EXPECT_TRUE(t.edtSerie->isReadOnly());
    CabecalhoSaida();
    H("ACODENTREGADOR").SetAsInteger(3);
    // Setting the code alone brings the courier's name into the header.
    EXPECT_EQ(H("NOME_ENTREGADOR").AsString(), QStringLiteral("MOTOBOY TRES"));
    ItemSaida(2);
    Titulo("A", 20);
    // An assertion that ends the test, since the checks below read the rows this save must have
    // written.
    ASSERT_EQ(ErroDe([&] { t.GravarLancamento(); }), QStringLiteral("<nada>")) << Mensagens.join(u'\n').toStdString();
    // The typed "000123" is stored as document 123. No seller was given, and coalesce shows that
    // as 0; the consumer note is saved all the same.
    EXPECT_EQ(Linhas(QStringLiteral("select especie, modelo, serie, documento, tipo, auf, coalesce(acodvendedor, 0), "
                                    "acodentregador, emitida, is_venda, acodcliente from notas")),
              QStringLiteral("N:02:D:123:S:SP:0:3:T:T:40"));
    EXPECT_EQ(Valor(QStringLiteral("select observacoes from notas_hist")),
              QString::fromUtf8("NOTA FISCAL LANÇADA VIA LANÇAMENTO DE NF DE VENDA AO CONSUMIDOR"));
    EXPECT_EQ(Valor(QStringLiteral("select cast(sum(nqtdemov) as integer) from movestoq")), QStringLiteral("-2"));
    FotografarWidget(t, QStringLiteral("fmLanNFVCSai_gravada"));
    // A consumer who is not identified: no participant, address nor seller.
    t.edtNumNota->setText(QStringLiteral("000124"));
    // Only the number and the CFOP are entered again, on the same screen. The stored customer of 0
    // proves that customer 40 from the first note was not carried over.
    H("CFOP").SetAsString(QStringLiteral("5102"));
    // Unlike the sale screen, this one accepts a product with no customer chosen.
    ItemSaida(1);
    ASSERT_EQ(ErroDe([&] { t.GravarLancamento(); }), QStringLiteral("<nada>"));
    EXPECT_EQ(Valor(QStringLiteral("select coalesce(acodcliente, 0) || ':' || serie from notas where documento = '124'")),
              QStringLiteral("0:D"));
}

TEST_F(LanSaidaTeste, VendaModelo1ExigeVendedor) {
    auto& t = Abrir<TfrmLanNF1SaiVenda>();
    CabecalhoSaida();
    EXPECT_EQ(ErroDe([&] { t.ValidarVendedor(); }), QString::fromUtf8("Vendedor não informado. Informe corretamente"));
    // After the refusal the tsGeral page is the one in front.
    EXPECT_EQ(t.PageControl1->currentWidget(), t.tsGeral);
    H("ACODVENDEDOR").SetAsInteger(5);
    EXPECT_EQ(ErroDe([&] { t.ValidarVendedor(); }), QStringLiteral("<nada>"));
    EXPECT_EQ(H("NOME_VENDEDOR").AsString(), QStringLiteral("VENDEDOR"));
}

TEST_F(LanSaidaTeste, VendaPedeClienteAntesDoProduto) {
    auto& t = Abrir<TfrmLanNF1SaiVenda>();
    t.Itens().Append();
    EXPECT_EQ(ErroDe([&] { t.Itens().FieldByName(QStringLiteral("acodproduto")).SetAsString(QStringLiteral("0010")); }),
              QStringLiteral("Escolha primeiro o Cliente/Fornecedor!"));
    // The refused product leaves no half-filled item behind.
    EXPECT_TRUE(t.Itens().IsEmpty());
}

TEST_F(LanSaidaTeste, AliquotaDePISECOFINSConformeOCST) {
    Abrir<TfrmLanNFVCSai>();
    CabecalhoSaida();
    // A zero PIS rate is refused under CST 01 and also under an empty CST, which gets no
    // exemption; under 07 zero is accepted. ItemSaida keeps COFINS at 01 with 7.6 throughout, so
    // PIS alone decides the outcome.
    const struct {
        const char* CST;
        double Perc;
        const char* Erro;
    } casos[] = {
        {"01", 0, "Alíquota do PIS não informada. Verifique se o CST do PIS está sendo informado corretamente ou informe "
                  "a aliquota."},
        {"", 0, "Alíquota do PIS não informada. Verifique se o CST do PIS está sendo informado corretamente ou informe "
                "a aliquota."},
        {"07", 0, "<nada>"},
        {"01", 1.65, "<nada>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.CST);
        // An item refused in the previous round was never posted. Cancelling it lets the next
        // Append begin with a new row.
        Tela().Itens().Cancel();
        EXPECT_EQ(ErroDe([&] { ItemSaida(1, 1, QLatin1String(c.CST), c.Perc); }), QString::fromUtf8(c.Erro));
    }
}

TEST_F(LanSaidaTeste, DadosDoClienteConformeOTipo) {
    auto& t = Abrir<TfrmLanNFeSaiDevCompra>();
    NovoCliente(41, QStringLiteral("PESSOA SEM CPF"), {{QStringLiteral("atipo"), QStringLiteral("F")}});
    NovoCliente(42, QStringLiteral("EMPRESA SEM CNPJ"),
                {{QStringLiteral("atipo"), QStringLiteral("J")}, {QStringLiteral("acpf"), QStringLiteral("12345678909")},
                 {QStringLiteral("acgf"), QStringLiteral("ISENTO")}});
    // A person without a CPF gets empty documents. A company without a CNPJ shows its CPF in ACGC
    // instead. Customer 99 does not exist and comes last on purpose: the three fields, still
    // filled from 42, must be emptied.
    const struct {
        int Cliente;
        const char* Esperado;  // anomecliente:acgc:acgf
    } casos[] = {{41, "PESSOA SEM CPF::"}, {42, "EMPRESA SEM CNPJ:12345678909:ISENTO"}, {99, "::"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Cliente);
        t.AtualizarDadosParticipante(c.Cliente);
        EXPECT_EQ(H("ANOMECLIENTE").AsString() + u':' + H("ACGC").AsString() + u':' + H("ACGF").AsString(),
                  QLatin1String(c.Esperado));
    }
}

TEST_F(LanSaidaTeste, ConsumidorTiraOCSTDaLegenda) {
    const struct {
        const char* Legenda;
        const char* CST;
    } casos[] = {{"T", "000"}, {"F", "060"}, {"I", "040"}, {"N", "041"}, {"S", ""}};
    // The mapping is static and needs no screen. A legend outside the four known ones, such as S,
    // gives an empty CST rather than a default.
    for (const auto& c : casos) EXPECT_EQ(TfrmLanNFVCSai::CSTDaLegenda(QLatin1String(c.Legenda)), QLatin1String(c.CST));
    // Legend F must come out as 060, and the rate of 12 must still reach the item, although 060 is
    // not the taxed situation 000.
    Executar(QStringLiteral("update produtos set alegendaaliquota = 'F', nicmsvenda = 12 where acodproduto = '0010'"));
    auto& t = Abrir<TfrmLanNFVCSai>();
    CabecalhoSaida();
    t.Itens().Append();
    t.Itens().FieldByName(QStringLiteral("acodproduto")).SetAsString(QStringLiteral("0010"));
    EXPECT_EQ(t.Itens().FieldByName(QStringLiteral("cst")).AsString(), QStringLiteral("060"));
    EXPECT_EQ(t.Itens().FieldByName(QStringLiteral("npercicms")).AsFloat(), 12);
}

TEST_F(LanSaidaTeste, CreditoDoClienteConferidoAntesDasParcelas) {
    auto& t = Abrir<TfrmLanNF1SaiVenda>();
    CabecalhoSaida();
    // The total is set directly, without items, because the credit check compares this field with
    // what the account has left.
    H("VALOR_CONTABIL").SetValue(QVariant::fromValue(Currency(500)));
    // The updates add up, so the order of the cases matters. The blocked account still allows a
    // negative balance and is refused all the same, so blocking outweighs that permission. With a
    // limit of 600 and a balance of 200, 400 remains, less than the note's 500. With a balance of
    // 100, exactly 500 remains and the note passes: the limit may be used up entirely.
    const struct {
        const char* Caso;
        const char* Conta;  // the update of account 40
        const char* Erro;
    } casos[] = {
        {"livre", "permite_saldo_negat = 'T'", "<nada>"},
        {"bloqueada", "bloqueada = 'T', motivo = 'ATRASO'",
         "A lConta deste cliente de No. CLIENTE 40 está bloqueada. Motivo: 'ATRASO'. Regularize a situação do cliente."},
        {"sem numero", "bloqueada = 'F', numero = null", "Cliente ainda não tem lConta, aprove o crédito."},
        {"limite", "numero = '40', permite_saldo_negat = 'F', check_limite = 'T', limite = 600, saldo = 200",
         "O valor total da nota excede o saldo do cliente, que é de R$ 400,00. Verifique a lConta No. CLIENTE 40"},
        {"dentro do limite", "saldo = 100", "<nada>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        // The account changes while the screen stays open, so the check has to read it afresh at
        // every call.
        Executar(QStringLiteral("update contas set %1 where id = 40").arg(QLatin1String(c.Conta)));
        EXPECT_EQ(ErroDe([&] { t.ValidarCredito(); }), QString::fromUtf8(c.Erro));
    }
}

TEST_F(LanSaidaTeste, DevolucaoAoFornecedorConfereOCabecalhoComRegraPropria) {
    auto& t = Abrir<TfrmLanNFeSaiDevCompra>();
    EXPECT_EQ(t.Caption(), QString::fromUtf8("Lançamento de NFe de devolução de COMPRA"));
    const TDateTime emissao(EncodeDate(2026, 12, 10));
    // The key agrees with the correct case: model 55, series 1, number 123 and the CNPJ of
    // customer 40. The second key differs from it in the CNPJ alone.
    const QString chave = MontarChaveAcesso(35, QStringLiteral("11222333000181"), 55, emissao, 1, 123, 0, 12345678);
    const QString outra = MontarChaveAcesso(35, QStringLiteral("99888777000166"), 55, emissao, 1, 123, 0, 12345678);
    // Each refused model 55 case departs from the last one, "certa", in a single point, so its
    // message can come from that point only. Model 55 wants nine digits in the number and three in
    // the series; model 01 passes with "000123", series "1" and no key.
    const struct {
        const char* Caso;
        const char* Modelo;
        const char* Numero;
        const char* Serie;
        const char* CFOP;
        int HoraEmissao, HoraSaida;
        QString Chave;
        const char* Erro;
    } casos[] = {
        {"nf-e de 8 digitos", "55", "00000123", "001", "5202", 9, 9, chave,
         "Qtde de dígitos do número do documento incompatível com o modelo"},
        {"serie de 1 digito", "55", "000000123", "1", "5202", 9, 9, chave,
         "Qtde de dígitos da série do documento incompatível com o modelo"},
        {"cfop de entrada", "55", "000000123", "001", "1202", 9, 9, chave,
         "CFOP de entrada para nota de saída não é permitido"},
        {"cfop de venda", "55", "000000123", "001", "5102", 9, 9, chave,
         "Somente CFOP de devolução de compra/saída é permitido"},
        {"modelo 1 com 9 digitos", "01", "000000123", "001", "5202", 9, 9, QString(),
         "Qtde de dígitos do número do documento incompatível com o modelo"},
        {"modelo 1", "01", "000123", "1", "5202", 9, 9, QString(), "<nada>"},
        {"saida antes da emissao", "55", "000000123", "001", "5202", 15, 9, chave,
         "Data de emissão posterior à data de entrada/saída"},
        {"chave de outro cnpj", "55", "000000123", "001", "5202", 9, 9, outra,
         "O CNPJ do participante informado não corresponde ao CNPJ que consta na chave de acesso. Verifique e tente "
         "novamente"},
        {"certa", "55", "000000123", "001", "5202", 9, 9, chave, "<nada>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        CabecalhoSaida(QLatin1String(c.Numero), QLatin1String(c.CFOP));
        t.edtSerie->setText(QLatin1String(c.Serie));
        H("MODELO").SetAsString(QLatin1String(c.Modelo));
        // A TDateTime counts in days, so an hour is 1/24: 15 becomes 0.625 and 9 becomes 0.375.
        // Leaving at 9:00 a note issued at 15:00 the same day is refused, while equal times pass.
        // These lines must follow CabecalhoSaida, which sets both dates without a time.
        H("DVENDA").SetAsDateTime(TDateTime(EncodeDate(2026, 12, 10).Value() + c.HoraEmissao / 24.0));
        H("DENTSAID").SetAsDateTime(TDateTime(EncodeDate(2026, 12, 10).Value() + c.HoraSaida / 24.0));
        // The same screen serves all the cases, so the key of the previous one has to be removed
        // for the model 01 notes.
        if (c.Chave.isEmpty())
            H("CHAVE_ACESSO").Clear();
        else
            H("CHAVE_ACESSO").SetAsString(c.Chave);
        EXPECT_EQ(ErroDe([&] { t.ValidarCabecalho(); }), QString::fromUtf8(c.Erro));
    }
}
