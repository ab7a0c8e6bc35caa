#include "BancoNegocio.h"

#include <uComissoes.h>

#include <DateUtils.h>
#include <Math.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <uAppCore.h>
#include <uAppCoreValidadores.h>

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace tst_uComissoes_impl {

TEST(TValidador, ValidarNumeroFaturaComissoesChecksFormPeriodAndLetter) {
    struct {
        const char* Numero;
        bool Valido;
    } const casos[] = {
        {"012-000000/A", true},   {"012-202403/B", true},   {"012-202612/I", true},  {"012-200001/D", true},
        {"012-300012/C", true},   {"12-000000/A", false},   {"1000-202403/A", false},  // seller 1000: 13 characters
        {"012-202613/A", false},  {"012-202400/A", false},  {"012-199912/A", false}, {"012-300101/A", false},
        {"012-202403/E", false},  {"012-2024O3/A", false},  {"012_202403/A", false}, {"012-202403/a", false},
        {"", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TValidador::ValidarNumeroFaturaComissoes(QString::fromLatin1(c.Numero)), c.Valido) << c.Numero;
}

TEST(uComissoes, CodeBooksRoundTripAndRefuseUnknownCodes) {
    for (TOrigemComissao o : {ocVendedor, ocCorretor, ocGrupo, ocFaixaDesconto, ocProduto, ocAjuste, ocGlobal,
                              ocDevolucao})
        EXPECT_EQ(CodigoParaOrigemComissao(OrigemComissaoParaCodigo(o)), o);
    for (TTipoOperacaoComissao t : {toVenda, toEstorno, toAjuste})
        EXPECT_EQ(CodigoParaTipoOperacao(TipoOperacaoParaCodigo(t)), t);
    EXPECT_EQ(DescricaoOrigemComissao(QStringLiteral("04")), QStringLiteral("Faixa Desconto"));
    EXPECT_EQ(DescricaoTipoOperacao(QStringLiteral("02")), QStringLiteral("Estorno"));
    EXPECT_EQ(SiglaParaStatusFatura(QStringLiteral("F")), sfFechada);
    EXPECT_THROW(DescricaoOrigemComissao(QStringLiteral("09")), uAppCore::EValidationError);
    EXPECT_THROW(CodigoParaTipoOperacao(QStringLiteral("04")), uAppCore::EValidationError);
    EXPECT_THROW(SiglaParaStatusFatura(QStringLiteral("X")), uAppCore::EValidationError);
}

class TFaturaComissoesTest : public TBancoNegocio {
protected:
    void NovoVendedor(int Codigo, const char* Frequencia) {
        Executar(QStringLiteral("insert into vendedores (acodvendedor, anome, freq_pgto_fatura, acodempresa) values "
                                "(:c, 'VENDEDOR', :f, '1')"),
                 {{QStringLiteral("c"), Codigo}, {QStringLiteral("f"), QString::fromLatin1(Frequencia)}});
    }
    void NovaFatura(int Id, const char* Numero, const char* Status = "A", int Vendedor = 10) {
        Executar(QStringLiteral("insert into tbl_comissoes_fatura (id, numero, vendedor_id, status, acodempresa, "
                                "dt_ini) values (:i, :n, :v, :s, '1', '2026-11-01')"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("n"), QString::fromLatin1(Numero)},
                  {QStringLiteral("v"), Vendedor},
                  {QStringLiteral("s"), QString::fromLatin1(Status)}});
    }
    void NovoLancamento(int Fatura, int Titulo, double Valor = 5) {
        Executar(QStringLiteral("insert into tbl_comissoes_lanc (comissoes_fatura_id, contas_receber_id, valor, "
                                "origem, tipo_op) values (:f, :t, :v, '01', '01')"),
                 {{QStringLiteral("f"), Fatura}, {QStringLiteral("t"), Titulo}, {QStringLiteral("v"), Valor}});
    }
    QString FaturasDosTitulos() {
        return Consultar(QStringLiteral("select list(f.numero || ':' || l.contas_receber_id, ' ') from (select * "
                                        "from tbl_comissoes_lanc order by id) l join tbl_comissoes_fatura f on "
                                        "(f.id = l.comissoes_fatura_id)"))[0][0]
            .toString();
    }
    void Mover(int Titulo) {
        IConnectionSessionPtr sessao = NovaSessaoIniciada();
        TFaturaComissoes::CreatePorNumero(sessao, QStringLiteral("010-000000/A"), QStringLiteral("1"))->TransferirLancamentosTitulo(Titulo);
        sessao->Commit();
    }
    // Sale of 1 000,00 at 5 % on note 7 and order 8, a return of 200,00 on the
    // same note, an adjustment of -3,50: the callers' amounts as given.
    IFaturaComissoesPtr FaturaComLancamentos(IConnectionSessionPtr Sessao) {
        IFaturaComissoesPtr f = TFaturaComissoes::CreateAberta(Sessao, 12, QStringLiteral("1"));
        const TDateTime dh = EncodeDate(2026, 12, 10) + EncodeTime(9, 15, 30, 250).Value();
        f->LancarComissao(QStringLiteral("venda"), ocVendedor, dh, 7, 8, Currency(1000), 5, Currency(50), 3,
                          QStringLiteral("DAV 8"), QVariant());
        f->LancarDevolucao(QStringLiteral("000031"), 7, dh, Currency(200), Currency(5), Currency(10), QVariant(), 3,
                           QStringLiteral("Produto: 1-PARAFUSO, Qtde: 2.00"));
        f->LancarAjuste(QStringLiteral("ACERTO"), QVariant(), dh, QVariant(), Currency(-3.5), 3, QString());
        return f;
    }
};

// The settled title's launches leave the holding invoice for the seller's
// open one, created for this month when there is none.
TEST_F(TFaturaComissoesTest, ASettledTitlesLaunchesMoveToTheOpenInvoice) {
    NovaFatura(101, "010-000000/A");
    NovaFatura(102, "010-202610/A", "F");  // closed
    NovoLancamento(101, 5);
    NovoLancamento(101, 6);
    NovoLancamento(101, 5);
    Mover(5);
    EXPECT_EQ(FaturasDosTitulos(), QStringLiteral("010-202612/I:5 010-000000/A:6 010-202612/I:5"));
    Mover(6);
    EXPECT_EQ(FaturasDosTitulos(), QStringLiteral("010-202612/I:5 010-202612/I:6 010-202612/I:5"));
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from tbl_comissoes_fatura"))[0][0].toInt(), 3);

    IConnectionSessionPtr sessao = NovaSessaoIniciada();
    for (const char* numero : {"010-000001/A", "ABC", "1000-000000/A"}) {
        try {
            TFaturaComissoes::CreatePorNumero(sessao, QString::fromLatin1(numero), QStringLiteral("1"));
            ADD_FAILURE() << numero;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8("Número da fatura inválido: ") + QLatin1String(numero));
        }
    }
}

// A launch in a closed invoice was paid with it: the settlement leaves it
// there, and the database refuses to change or move it.
TEST_F(TFaturaComissoesTest, ALaunchOfAClosedInvoiceIsNeverMovedNorChanged) {
    NovaFatura(101, "010-000000/A");
    NovaFatura(102, "010-202610/A");
    NovoLancamento(102, 5);
    Executar(QStringLiteral("update tbl_comissoes_fatura set status = 'F' where id = 102"));
    NovoLancamento(101, 5);
    Mover(5);
    EXPECT_EQ(FaturasDosTitulos(), QStringLiteral("010-202610/A:5 010-202612/I:5"));
    EXPECT_ANY_THROW(Executar(QStringLiteral("update tbl_comissoes_lanc set valor = 1 where comissoes_fatura_id = 102")));
    EXPECT_ANY_THROW(
        Executar(QStringLiteral("update tbl_comissoes_lanc set comissoes_fatura_id = 101 where comissoes_fatura_id = 102")));
}

// Nothing is written into a closed invoice, by the rules nor behind their
// back; what is taken back of it later lands in the seller's open invoice.
TEST_F(TFaturaComissoesTest, AClosedInvoiceTakesNoNewLaunch) {
    NovoVendedor(10, "I");
    NovaFatura(101, "010-000000/A");
    NovaFatura(102, "010-202610/A");
    NovoLancamento(102, 5, 40);
    Executar(QStringLiteral("update tbl_comissoes_fatura set status = 'F' where id = 102"));
    EXPECT_ANY_THROW(NovoLancamento(102, 6));
    NovoLancamento(101, 6);
    EXPECT_ANY_THROW(
        Executar(QStringLiteral("update tbl_comissoes_lanc set comissoes_fatura_id = 102 where comissoes_fatura_id = 101")));

    IConnectionSessionPtr sessao = NovaSessaoIniciada();
    IFaturaComissoesPtr fechada = TFaturaComissoes::CreatePorId(sessao, 102);
    try {
        fechada->LancarAjuste(QStringLiteral("ACERTO"), QVariant(), Now(), QVariant(), Currency(5), 3, QString());
        ADD_FAILURE();
    } catch (const EOperacaoInvalida& e) {
        EXPECT_EQ(e.Message(),
                  QString::fromUtf8("A fatura de comissões Nº 010-202610/A está fechada e não recebe lançamentos"));
    }
    const int lancamento = fechada->ListarLancamentos().first()->GetId();
    fechada->EstornarLancamento(lancamento, 4);
    sessao->Commit();
    EXPECT_EQ(Consultar(QStringLiteral("select f.numero || ':' || cast(l.valor as integer) from tbl_comissoes_lanc l "
                                       "join tbl_comissoes_fatura f on (f.id = l.comissoes_fatura_id) where l.id_ref = :i"),
                        {{QStringLiteral("i"), lancamento}})[0][0]
                  .toString(),
              QStringLiteral("010-202612/I:-40"));
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from tbl_comissoes_lanc where comissoes_fatura_id = 102"))[0][0]
                  .toInt(),
              1);
}

// The seller's and the broker's launches of one title each go to their own
// open invoice when it is settled.
TEST_F(TFaturaComissoesTest, ASettledTitlePaysEachBeneficiaryHisOwnLaunch) {
    NovoVendedor(10, "I");
    NovoVendedor(20, "I");
    NovaFatura(101, "010-000000/A");
    NovaFatura(201, "020-000000/A", "A", 20);
    NovoLancamento(101, 5, 30);
    NovoLancamento(201, 5, 7);
    Mover(5);
    EXPECT_EQ(FaturasDosTitulos(), QStringLiteral("010-202612/I:5 020-202612/I:5"));
}

// The current invoice by the seller's frequency and today's day: its letter
// and its end; found again while it is current.
TEST_F(TFaturaComissoesTest, CreateAbertaNumbersThePeriodByFrequency) {
    struct {
        int Vendedor;
        const char* Frequencia;
        TDateTime Hoje;
        const char* Numero;
        QVariant Fim;
    } const casos[] = {
        {21, "Q", EncodeDate(2026, 3, 15), "021-202603/A", QVariant::fromValue(EncodeDate(2026, 3, 15))},
        {22, "Q", EncodeDate(2024, 2, 16), "022-202402/B", QVariant::fromValue(EncodeDate(2024, 2, 29))},
        {23, "M", EncodeDate(2026, 4, 1), "023-202604/A", QVariant::fromValue(EncodeDate(2026, 4, 30))},
        {24, "I", EncodeDate(2026, 4, 1), "024-202604/I", QVariant()},
        {25, nullptr, EncodeDate(2026, 5, 2), "025-202605/I", QVariant()},  // no seller row
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Numero);
        if (c.Frequencia) NovoVendedor(c.Vendedor, c.Frequencia);
        QdTeste::Relogio().Definir(c.Hoje + EncodeTime(10, 0, 0, 0).Value());
        IConnectionSessionPtr sessao = NovaSessaoIniciada();
        IFaturaComissoesPtr f = TFaturaComissoes::CreateAberta(sessao, c.Vendedor, QStringLiteral("1"));
        EXPECT_EQ(f->GetNumero(), QString::fromLatin1(c.Numero));
        EXPECT_EQ(f->GetDtFin(), c.Fim);
        sessao->Commit();
        // Later the same period (open-ended: any later day) the same invoice.
        QdTeste::Relogio().Definir(c.Fim.isNull() ? c.Hoje + 40 : c.Fim.value<TDateTime>());
        sessao = NovaSessaoIniciada();
        EXPECT_EQ(TFaturaComissoes::CreateAberta(sessao, c.Vendedor, QStringLiteral("1"))->GetId(), f->GetId());
        EXPECT_EQ(TFaturaComissoes::CreatePorId(sessao, f->GetId())->GetDtFin(), c.Fim);
    }
}

// A seller who sells in two companies has this month's invoice in each,
// under the same number; each company finds its own by that number.
TEST_F(TFaturaComissoesTest, EachCompanyHasItsOwnInvoiceOfTheSameNumber) {
    NovoVendedor(21, "M");
    QdTeste::Relogio().Definir(EncodeDate(2026, 3, 10) + EncodeTime(10, 0, 0, 0).Value());
    IConnectionSessionPtr sessao = NovaSessaoIniciada();
    // Each opened by a station of its company.
    DefinirEmpresa("1");
    const IFaturaComissoesPtr um = TFaturaComissoes::CreateAberta(sessao, 21, QStringLiteral("1"));
    DefinirEmpresa("2");
    const IFaturaComissoesPtr dois = TFaturaComissoes::CreateAberta(sessao, 21, QStringLiteral("2"));
    sessao->Commit();
    EXPECT_EQ(um->GetNumero(), QStringLiteral("021-202603/A"));
    EXPECT_EQ(dois->GetNumero(), um->GetNumero());
    EXPECT_NE(dois->GetId(), um->GetId());
    sessao = NovaSessaoIniciada();
    for (const auto& [empresa, fatura] : {std::pair{"1", um}, std::pair{"2", dois}})
        EXPECT_EQ(TFaturaComissoes::CreatePorNumero(sessao, um->GetNumero(), QLatin1String(empresa))->GetId(),
                  fatura->GetId())
            << empresa;
    // Within one company the number stays unique.
    EXPECT_ANY_THROW(Executar(QStringLiteral("insert into tbl_comissoes_fatura (id, numero, vendedor_id, status, "
                                             "acodempresa) values (999, '021-202603/A', 21, 'A', '2')")));
}

// The amounts stored as the callers give them; the listing composes the
// observation of sales and reversals and keeps an adjustment's.
TEST_F(TFaturaComissoesTest, LaunchesKeepTheCallersAmounts) {
    IConnectionSessionPtr sessao = NovaSessaoIniciada();
    IFaturaComissoesPtr f = FaturaComLancamentos(sessao);
    QStringList linhas;
    for (const ILancamentoComissaoPtr& l : f->ListarLancamentos())
        linhas << QStringLiteral("%1|%2|%3|%4|%5")
                      .arg(TipoOperacaoParaCodigo(l->GetTipoOp()), OrigemComissaoParaCodigo(l->GetOrigem()),
                           FormatFloat(QStringLiteral("0.00"), l->GetValor().ToDouble()), l->GetObservacao(),
                           l->GetPedidoId().isNull() ? QStringLiteral("-") : l->GetPedidoId().toString());
    EXPECT_EQ(linhas, (QStringList{QString::fromUtf8("01|01|50,00|Comissão sobre a venda|8"),
                                   QString::fromUtf8("02|08|-10,00|Devolucao: Comissão sobre a venda|-"),
                                   QStringLiteral("03|07|-3,50|ACERTO|-")}));
    sessao->Commit();
    EXPECT_EQ(Consultar(QStringLiteral("select observacao from tbl_comissoes_lanc where tipo_op = '02'"))[0][0],
              QVariant(QStringLiteral("DEVL 000031")));
}

TEST_F(TFaturaComissoesTest, ReversalsAreWrittenOnceAndNeverReversed) {
    IConnectionSessionPtr sessao = NovaSessaoIniciada();
    IFaturaComissoesPtr f = FaturaComLancamentos(sessao);
    const int venda = f->ListarLancamentos().first()->GetId();
    f->EstornarPorPedido(8, 4);
    f->EstornarPorPedido(8, 4);  // already reversed: nothing
    f->EstornarPorNota(7, 4);
    const ILancamentosComissao l = f->ListarLancamentos();
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l.last()->GetValor(), Currency(-50));
    EXPECT_EQ(l.last()->GetIdRef(), QVariant(venda));
    for (const auto& [id, mensagem] :
         {std::pair{venda, "O lançamento já foi estornado"}, std::pair{l.last()->GetId(), "Lançamento não estornável"},
          std::pair{99999, "Lançamento não encontrado. Id: 99999"}}) {
        try {
            f->EstornarLancamento(id, 4);
            ADD_FAILURE() << mensagem;
        } catch (const EOperacaoInvalida& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(mensagem));
        }
    }
}

// Closing sums the launches (50 - 10 - 3,50 = 36,50) and dates an
// open-ended invoice; one without launches stays open.
TEST_F(TFaturaComissoesTest, FecharTotalsTheLaunches) {
    IConnectionSessionPtr sessao = NovaSessaoIniciada();
    IFaturaComissoesPtr f = FaturaComLancamentos(sessao);
    f->Fechar();
    EXPECT_EQ(f->GetValor(), Currency(36.5));
    IFaturaComissoesPtr vazia = TFaturaComissoes::CreateAberta(sessao, 13, QStringLiteral("1"));
    vazia->Fechar();
    sessao->Commit();
    const auto linhas = Consultar(QStringLiteral("select status, valor, dt_fin from tbl_comissoes_fatura order by id"));
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0][0], QVariant(QStringLiteral("F")));
    EXPECT_EQ(linhas[1][0], QVariant(QStringLiteral("A")));
    EXPECT_FALSE(linhas[1][2].isNull());
}

// Every member of the JSON reads back into the launch it was written from.
TEST_F(TFaturaComissoesTest, ToJSONReadsBackEqual) {
    IConnectionSessionPtr sessao = NovaSessaoIniciada();
    IFaturaComissoesPtr f = FaturaComLancamentos(sessao);
    const QJsonObject o = QJsonDocument::fromJson(QJsonDocument(f->ToJSON()).toJson()).object();
    EXPECT_EQ(o[QStringLiteral("cod_vendedor")].toInt(), 12);
    EXPECT_EQ(o[QStringLiteral("cod_empresa")].toString(), QStringLiteral("1"));
    EXPECT_EQ(o[QStringLiteral("status")].toString(), QStringLiteral("A"));
    const QJsonArray a = o[QStringLiteral("lancamentos")].toArray();
    const ILancamentosComissao lista = f->ListarLancamentos();
    ASSERT_EQ(a.size(), lista.size());
    const auto inteiro = [](const QJsonValue& v) { return v.isNull() ? QVariant() : QVariant(v.toInt()); };
    for (int i = 0; i < a.size(); ++i) {
        const QJsonObject j = a[i].toObject();
        const ILancamentoComissao& l = *lista[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(j[QStringLiteral("id")].toInt(), l.GetId());
        EXPECT_EQ(j[QStringLiteral("dh_lanc")].toString(), QStringLiteral("2026-12-10T09:15:30,250Z"));
        EXPECT_EQ(CodigoParaTipoOperacao(j[QStringLiteral("tipo_op")].toString()), l.GetTipoOp());
        EXPECT_EQ(CodigoParaOrigemComissao(j[QStringLiteral("origem")].toString()), l.GetOrigem());
        EXPECT_EQ(inteiro(j[QStringLiteral("nota_id")]), l.GetNotaId());
        EXPECT_EQ(inteiro(j[QStringLiteral("pedido_id")]), l.GetPedidoId());
        EXPECT_EQ(Currency(j[QStringLiteral("base_calculo")].toDouble()), l.GetBaseCalculo());
        EXPECT_EQ(j[QStringLiteral("percentual")].toDouble(), l.GetPercentual());
        EXPECT_EQ(Currency(j[QStringLiteral("valor")].toDouble()), l.GetValor());
        EXPECT_EQ(j[QStringLiteral("info_ad")].toString(), l.GetInfoAd());
        EXPECT_EQ(j[QStringLiteral("observacao")].toString(), l.GetObservacao());
        EXPECT_EQ(j[QStringLiteral("cod_usuario")].toInt(), l.GetUsuario());
        EXPECT_EQ(inteiro(j[QStringLiteral("id_ref")]), l.GetIdRef());
    }
    EXPECT_FALSE(TFaturaComissoes::CreateAberta(sessao, 14, QStringLiteral("1"))->ToJSON().contains(
        QStringLiteral("lancamentos")));
}

class TComissoesControllerTest : public TFaturaComissoesTest {
protected:
    TComissoesControllerTest() {
        NovoUsuario(3, QStringLiteral("FINANCEIRO"));
        Conceder(3, QStringLiteral("FECH_FAT_COMISS"));
        Logar(3);
    }
    // Seller 12 without supplier nor account, an invoice of three launches
    // (50 - 10 - 3,50 = 36,50), open-ended.
    int FaturaDeTresLancamentos() {
        Executar(QStringLiteral("insert into vendedores (acodvendedor, anome, aapelido, acpf, acgf, freq_pgto_fatura, "
                                "acodempresa) values (12, 'ANA VENDEDORA', 'ANA', '11144477735', ' ', 'I', '1')"));
        IConnectionSessionPtr sessao = NovaSessaoIniciada();
        const int id = FaturaComLancamentos(sessao)->GetId();
        sessao->Commit();
        return id;
    }
    QString Fatura(int Id) {
        const auto l = Consultar(QStringLiteral("select status || '|' || valor || '|' || coalesce(contas_pagar_id, 0) "
                                                "from tbl_comissoes_fatura where id = :i"),
                                 {{QStringLiteral("i"), Id}});
        return l[0][0].toString();
    }
};

// The invoice is closed, the seller becomes a supplier with an account
// credited with the total, and one payable to him falls due on the day chosen.
TEST_F(TComissoesControllerTest, FecharFaturaCreditsTheSellerAndMakesOnePayable) {
    const int id = FaturaDeTresLancamentos();
    const TDateTime vencimento = EncodeDate(2026, 12, 20);
    ASSERT_TRUE(TComissoesController::FecharFatura(id, 270, vencimento));
    const auto pagar = Consultar(QStringLiteral(
        "select p.documento, p.desdobramento, p.tipo_doc, cast(p.data_vencto as date), "
        "cast(p.valor_nominal as double precision), p.categoria_id, "
        "p.status, f.atipocadastro, f.acpf, f.ind_ie, p.id from contaspagar p join fornecedor f on "
        "(f.acodfornecedor = p.fornecedor_id)"));
    ASSERT_EQ(pagar.size(), 1);
    EXPECT_EQ(pagar[0][0], QVariant(QStringLiteral("012-202612")));
    EXPECT_EQ(pagar[0][1], QVariant(QStringLiteral("I")));
    EXPECT_EQ(pagar[0][2], QVariant(QStringLiteral("O")));
    EXPECT_EQ(pagar[0][3].value<TDateTime>(), vencimento);
    EXPECT_DOUBLE_EQ(pagar[0][4].toDouble(), 36.5);
    EXPECT_EQ(pagar[0][5].toInt(), 270);
    EXPECT_EQ(pagar[0][6], QVariant(QStringLiteral("A")));
    EXPECT_EQ(pagar[0][7], QVariant(QStringLiteral("V")));
    EXPECT_EQ(pagar[0][8], QVariant(QStringLiteral("11144477735")));
    EXPECT_EQ(pagar[0][9], QVariant(QStringLiteral("9")));
    EXPECT_EQ(Fatura(id), QStringLiteral("F|36.50|") + pagar[0][10].toString());
    const auto conta = Consultar(QStringLiteral(
        "select c.nome, cast(c.saldo as double precision), h.descricao from vendedores v join contas c on (c.id = v.conta_id) "
        "join historicocontas h on (h.conta_id = c.id)"));
    ASSERT_EQ(conta.size(), 1);
    EXPECT_EQ(conta[0][0], QVariant(QStringLiteral("ANA VENDEDORA")));
    EXPECT_DOUBLE_EQ(conta[0][1].toDouble(), 36.5);
    EXPECT_EQ(conta[0][2], QVariant(QString::fromUtf8("COMISSOES FATURA Nº 012-202612/I")));
    // The seller now names the supplier made for him.
    EXPECT_EQ(Consultar(QStringLiteral("select acodfornecedor from vendedores where acodvendedor = 12"))[0][0].toInt(),
              Consultar(QStringLiteral("select fornecedor_id from contaspagar"))[0][0].toInt());
    // Closed once: a second closing finds no open invoice.
    try {
        TComissoesController::FecharFatura(id, 270, vencimento);
        ADD_FAILURE();
    } catch (const uAppCore::ERecNotFoundError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Fatura de comissões não localizada"));
    }
    // The next invoice of the same seller pays the same supplier.
    NovaFatura(900, "012-202701/I", "A", 12);
    NovoLancamento(900, 1, 20);
    ASSERT_TRUE(TComissoesController::FecharFatura(900, 270, vencimento));
    EXPECT_EQ(Consultar(QStringLiteral("select count(*), count(distinct p.fornecedor_id) from contaspagar p"))[0],
              (QVariantList{2, 1}));
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from fornecedor where atipocadastro = 'V'"))[0][0].toInt(), 1);
}

TEST_F(TComissoesControllerTest, FecharFaturaWithoutCategoryChangesNothing) {
    const int id = FaturaDeTresLancamentos();
    try {
        TComissoesController::FecharFatura(id, QVariant(), EncodeDate(2026, 12, 20));
        ADD_FAILURE();
    } catch (const uAppCore::ERecNotFoundError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Informe uma categoria válida e tente novamente"));
    }
    EXPECT_EQ(Fatura(id), QStringLiteral("A|0.00|0"));
}

// The id of another company's invoice (a stale list, a second station) is
// not found: its seller's account, its payables and the invoice stay as they
// were.
TEST_F(TComissoesControllerTest, FecharFaturaOfAnotherCompanyFindsNoInvoice) {
    const int id = FaturaDeTresLancamentos();
    Executar(QStringLiteral("update tbl_comissoes_fatura set acodempresa = '2' where id = :i"),
             {{QStringLiteral("i"), id}});
    try {
        TComissoesController::FecharFatura(id, 270, EncodeDate(2026, 12, 20));
        ADD_FAILURE();
    } catch (const uAppCore::ERecNotFoundError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Fatura de comissões não localizada"));
    }
    EXPECT_EQ(Fatura(id), QStringLiteral("A|0.00|0"));
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from contaspagar"))[0][0].toInt(), 0);
    EXPECT_TRUE(Consultar(QStringLiteral("select conta_id from vendedores where acodvendedor = 12"))[0][0].isNull());
}

// The payable is refused (its document is taken for that supplier): nothing
// of the closing stays, the invoice is still open and no account was made.
TEST_F(TComissoesControllerTest, AFailedPayableLeavesTheInvoiceOpen) {
    const int id = FaturaDeTresLancamentos();
    Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial, acodempresa) values (77, 'ANA', '1')"));
    Executar(QStringLiteral("update vendedores set acodfornecedor = 77 where acodvendedor = 12"));
    Executar(QStringLiteral("insert into contaspagar (id, documento, desdobramento, fornecedor_id, status, acodempresa, "
                            "lanc_autom) values (5, '012-202612', 'I', 77, 'A', '1', 'F')"));
    const auto contas = [this] { return Consultar(QStringLiteral("select count(*) from contas"))[0][0].toInt(); };
    const int antes = contas();
    EXPECT_ANY_THROW(TComissoesController::FecharFatura(id, 270, EncodeDate(2026, 12, 20)));
    EXPECT_EQ(Fatura(id), QStringLiteral("A|0.00|0"));
    EXPECT_EQ(contas(), antes);
    EXPECT_TRUE(Consultar(QStringLiteral("select conta_id from vendedores where acodvendedor = 12"))[0][0].isNull());
}

// The list offers the company's open invoices with launches whose period
// ended or that have none; the holding invoice is offered like any other.
TEST_F(TComissoesControllerTest, FaturasAFecharListsEndedAndOpenEndedInvoices) {
    FaturaDeTresLancamentos();  // open-ended
    Executar(QStringLiteral("insert into tbl_comissoes_fatura (id, numero, vendedor_id, status, acodempresa, dt_ini, "
                            "dt_fin) values (301, '012-202611/B', 12, 'A', '1', '2026-11-16', '2026-11-30')"));
    Executar(QStringLiteral("insert into tbl_comissoes_fatura (id, numero, vendedor_id, status, acodempresa, dt_ini, "
                            "dt_fin) values (302, '012-202612/A', 12, 'A', '1', '2026-12-01', '2026-12-15')"));
    Executar(QStringLiteral("insert into tbl_comissoes_fatura (id, numero, vendedor_id, status, acodempresa, dt_ini, "
                            "dt_fin) values (303, '012-202610/A', 12, 'A', '1', '2026-10-01', '2026-10-31')"));
    Executar(QStringLiteral("insert into tbl_comissoes_fatura (id, numero, vendedor_id, status, acodempresa, dt_ini, "
                            "dt_fin) values (304, '012-202611/C', 12, 'A', '2', '2026-11-01', '2026-11-30')"));
    NovoLancamento(301, 1, 4);
    NovoLancamento(302, 2, 6);  // not ended on 13/12
    NovoLancamento(304, 3, 9);  // another company's
    QStringList linhas;
    for (const TFaturaAFechar& f : TComissoesController::FaturasAFechar())
        linhas << QStringLiteral("%1|%2|%3").arg(f.Numero, f.Nome, FormatFloat(QStringLiteral("0.00"), f.Valor.ToDouble()));
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("012-202611/B|ANA VENDEDORA|4,00"),
                                   QStringLiteral("012-202612/I|ANA VENDEDORA|36,50")}));
}

}  // namespace tst_uComissoes_impl
