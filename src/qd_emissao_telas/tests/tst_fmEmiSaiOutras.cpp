// The outbound screens that are not sales: an order copied into the two
// special screens, the transfers' one DAT and transfer CFOPs, the DAT
// invoiced under its modify counter, a return to a supplier saved and
// written off in purchase units, the packing slip's sectors.
#include "EmissaoSaiTeste.h"
#include "SefazEmissaoTeste.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <dmSequencias.h>
#include <fmEmiNF1SaiDevCompra.h>
#include <fmEmiNF1SaiOutrasPedidoCopiado.h>
#include <fmEmiNFeSaiOutrasPedidoCopiado.h>
#include <fmEmiNFeTransfSai.h>
#include <fmEmiRomaneioTransfSaiOutrasMercadorias.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>
#include <uEmissaoSaidaOutras.h>
#include <uQD_Classes.h>
#include <uAppCoreImpressao.h>
#include <uImpressoraRaw.h>
#include <ztDBEdits.h>

#include <QScopeGuard>

namespace tst_fmEmiSaiOutras_impl {

// The screens' protected operations the tests reach.
template <class T>
class TAcesso : public T {
public:
    using T::T;
    using T::cdsDados;
    using T::cdsItens;
    using T::FSessao;
    using T::ValidarCFOPItemUF;
};

class TSaiOutrasTest : public TEmissaoSaiTeste {
protected:
    TSaiOutrasTest() {
        for (const char* t : {"(2, '08', 'OUTRAS SAIDAS', '000', '000001')",
                              "(3, '04', 'DEVOLUCAO DE COMPRA', '000', '000001')",
                              "(4, '05', 'TRANSFERENCIA', '000', '000001')"})
            Executar(QStringLiteral("update or insert into tipos_nota (id, atipo, adescricao, cst_ibs_cbs, "
                                    "class_trib_ibs_cbs) values ") +
                     QLatin1String(t) + QStringLiteral(" matching (id)"));
        for (const char* o : {"('5152', 'TRANSFERENCIA DE MERCADORIA')", "('6152', 'TRANSFERENCIA DE MERCADORIA')",
                              "('5202', 'DEVOLUCAO DE COMPRA')", "('5949', 'OUTRA SAIDA')"})
            Executar(QStringLiteral("update or insert into operacoes (acodnatope, adescnatope) values ") +
                     QLatin1String(o) + QStringLiteral(" matching (acodnatope)"));
        NovoProduto(QStringLiteral("0009"), {{QStringLiteral("adescricao"), QStringLiteral("INSTALACAO")},
                                             {QStringLiteral("tipoproduto"), QStringLiteral("2")},
                                             {QStringLiteral("aunidade"), QStringLiteral("UN")}});
        Executar(QStringLiteral("update produtos set tipoproduto = '1' where acodproduto = '0001'"));
        // The sector's stock initialised (else the first posting starts it at 0).
        EstoqueContadoHaUmMes();
    }
    ~TSaiOutrasTest() override {
        delete FTela;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <class T>
    TAcesso<T>& Tela() {
        DescartarBackups();
        auto* tela = TForm::Create<TAcesso<T>>();
        FTela = tela;
        tela->Show();
        return *tela;
    }
    void Pedido(int Id, const char* Tipo, const char* Status, const char* Faturado = "F", int Cliente = 1) {
        Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, acodempresa, cliente_id, lfaturado, "
                                "acodnatope, modify, observacao, vr_frete) values (:i, :i, :t, :s, '1', :c, :f, "
                                "'5102', 3, 'OBS DO PEDIDO', 12.5)"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("t"), QLatin1String(Tipo)},
                  {QStringLiteral("s"), QLatin1String(Status)},
                  {QStringLiteral("f"), QLatin1String(Faturado)},
                  {QStringLiteral("c"), Cliente}});
    }
    void Linha(int Pedido, int Item, const char* Produto, double Qtde, double Atendida, double Preco,
               double Desconto) {
        Executar(QStringLiteral("insert into itemspedido (id, pedido_id, item_id, produto_id, qtde, quant_atend, "
                                "valorunit, desconto, npercipi, status, acodempresa, descr_servico) values (:i, :p, "
                                ":t, :pr, :q, :a, :v, :d, 0, 'E', '1', 'LINHA')"),
                 {{QStringLiteral("i"), Pedido * 10 + Item},
                  {QStringLiteral("p"), Pedido},
                  {QStringLiteral("t"), Item},
                  {QStringLiteral("pr"), QLatin1String(Produto)},
                  {QStringLiteral("q"), Qtde},
                  {QStringLiteral("a"), Atendida},
                  {QStringLiteral("v"), Preco},
                  {QStringLiteral("d"), Desconto}});
    }
    // "product:quantity:price:discount" of every line.
    static QString Itens(TDataSet& I) {
        QStringList l;
        for (I.First(); !I.Eof(); I.Next())
            l << QStringLiteral("%1:%2:%3:%4")
                     .arg(I.FieldByName(QStringLiteral("acodproduto")).AsString(),
                          FloatToStr(I.FieldByName(QStringLiteral("nqtde")).AsFloat()),
                          CurrToStr(I.FieldByName(QStringLiteral("npreco")).AsCurrency()),
                          FloatToStr(I.FieldByName(QStringLiteral("npercdesc")).AsFloat()));
        return l.join(u';');
    }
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

    QPointer<TForm> FTela;
};

// The open part of each line, a product's lines summed with the last
// line's price and discount; the order's header copied, the order id kept
// and nothing written to the order.
TEST_F(TSaiOutrasTest, ASpecialScreenCopiesAnOrderIntoTheNote) {
    Pedido(700, "V", "B");
    Linha(700, 1, "0001", 10, 4, 19.99, 5);
    Linha(700, 2, "0001", 3, 0, 21, 2);
    Linha(700, 3, "0009", 1, 0, 80, 10);
    auto& tela = Tela<TfrmEmiNFeSaiOutrasEspecial>();
    TDataSet& d = tela.Dados();
    d.FieldByName(QStringLiteral("CFOP")).SetAsString(QStringLiteral("5949"));
    d.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(700);
    EXPECT_EQ(Itens(tela.Itens()), QStringLiteral("0001:9:21:2;0009:1:80:10"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("PEDIDO_ID")).AsInteger(), 700);
    EXPECT_TRUE(d.FieldByName(QStringLiteral("NUMERO")).IsNull());
    EXPECT_EQ(d.FieldByName(QStringLiteral("ACODCLIENTE")).AsInteger(), 1);
    EXPECT_EQ(d.FieldByName(QStringLiteral("AOBSERVACAO")).AsString(), QStringLiteral("OBS DO PEDIDO"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("VALOR_FRETE")).AsCurrency(), Currency(12.5));
    EXPECT_EQ(Valor(QStringLiteral("select status || lfaturado || modify from pedidos where id = 700")),
              QStringLiteral("BF3"));
    FotografarWidget(tela, QStringLiteral("fmEmiNFeSaiOutrasEspecial_pedido"));
}

// What the special screens refuse, by the order's state; a note's customer
// stays when another customer's order is copied.
TEST_F(TSaiOutrasTest, ASpecialScreenRefusesOrdersThatCannotBeCopied) {
    Pedido(701, "V", "A");
    Pedido(702, "V", "B", "T");
    Pedido(703, "V", "C");
    Pedido(704, "S", "B");
    Pedido(705, "V", "X", "F", 2);
    NovoCliente(2, QStringLiteral("OUTRO CLIENTE"), {{QStringLiteral("auf"), QStringLiteral("SP")}});
    Linha(705, 1, "0001", 2, 0, 10, 0);
    auto& tela = Tela<TfrmEmiNF1SaiOutrasEspecial>();
    TDataSet& d = tela.Dados();
    d.FieldByName(QStringLiteral("CFOP")).SetAsString(QStringLiteral("5949"));
    const struct {
        int Numero;
        const char* Erro;
    } casos[] = {
        {701, "Pedido em aberto"},
        {702, "Pedido já foi faturado"},
        {703, "Pedido cancelado"},
        // A service order's number typed while the box shows sale orders.
        {704, "Erro: Pedido sem código de cliente"},
        {999, "Erro: Pedido sem código de cliente"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Numero);
        EXPECT_TRUE(QdTeste::Lanca<uQD_Classes::EValidationError>(
            [&] { d.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(c.Numero); }, QString::fromUtf8(c.Erro)));
        EXPECT_TRUE(d.FieldByName(QStringLiteral("PEDIDO_ID")).IsNull());
        EXPECT_EQ(tela.Itens().RecordCount(), 0);
    }
    d.FieldByName(QStringLiteral("ACODCLIENTE")).SetAsInteger(1);
    d.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(705);
    EXPECT_EQ(d.FieldByName(QStringLiteral("ACODCLIENTE")).AsInteger(), 1);
    EXPECT_EQ(Itens(tela.Itens()), QStringLiteral("0001:2:10:0"));
}

// Profile 16 asks for a reduction: goods for resale take it on the price
// and lose the discount; a service keeps its price and loses its discount.
TEST_F(TSaiOutrasTest, TheReductionOfProfile16LowersTheGoodsPrices) {
    Parametro(QStringLiteral("cod_cliente = 16"));
    Pedido(700, "V", "B");
    Linha(700, 1, "0001", 1, 0, 19.99, 5);
    Linha(700, 2, "0009", 1, 0, 80, 10);
    QdTeste::TModalRoteirizado modais;
    modais.Esperar([](TForm& Form) {
        Form.findChild<TztEdit*>(QStringLiteral("edtValor"))->SetText(QStringLiteral("10,00"));
        return int(mrOk);
    });
    auto& tela = Tela<TfrmEmiNFeSaiOutrasEspecial>();
    tela.Dados().FieldByName(QStringLiteral("CFOP")).SetAsString(QStringLiteral("5949"));
    tela.Dados().FieldByName(QStringLiteral("NUMERO")).SetAsInteger(700);
    EXPECT_EQ(modais.Executados(), 1);
    EXPECT_EQ(Itens(tela.Itens()), QStringLiteral("0001:1:17,99:0;0009:1:80:0"));
    Parametro(QStringLiteral("cod_cliente = 0"));
}

// One DAT a transfer note, outbound transfer CFOPs only.
TEST_F(TSaiOutrasTest, ATransferTakesOneDATAndTransferCFOPsOnly) {
    Pedido(710, "T", "P");
    Linha(710, 1, "0001", 5, 0, 10, 0);
    Pedido(711, "T", "P");
    Linha(711, 1, "0001", 1, 0, 10, 0);
    auto& tela = Tela<TfrmEmiNFeTransfSai>();
    TDataSet& d = tela.Dados();
    d.FieldByName(QStringLiteral("CFOP")).SetAsString(QStringLiteral("5152"));
    d.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(710);
    ASSERT_EQ(d.FieldByName(QStringLiteral("PEDIDO_ID")).AsInteger(), 710);
    EXPECT_EQ(Itens(tela.Itens()), QStringLiteral("0001:5:10:0"));
    EXPECT_EQ(Erro([&] { d.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(711); }),
              QString::fromUtf8("Não é possível carregar mais de um DAT."));
    EXPECT_EQ(d.FieldByName(QStringLiteral("PEDIDO_ID")).AsInteger(), 710);

    const struct {
        const char* CFOP;
        const char* Erro;
    } casos[] = {{"5102", "Informe um CFOP de transferência de saída e tente novamente."},
                 {"5949", "Informe um CFOP de transferência de saída e tente novamente."},
                 {"5152", ""},
                 {"6152", ""}};
    QdTeste::TCaixasRoteirizadas caixas;
    caixas.Responder(IDYES);  // 6152 in the company's own state: go on
    for (const auto& c : casos) {
        SCOPED_TRACE(c.CFOP);
        EXPECT_EQ(Erro([&] { tela.ValidarCFOPItemUF(QLatin1String(c.CFOP)); }), QString::fromUtf8(c.Erro));
    }
}

// The model-1 transfer says "pedido"; the DAT stays on the note.
TEST_F(TSaiOutrasTest, TheModel1TransferRefusesASecondOrder) {
    Pedido(710, "T", "P");
    Linha(710, 1, "0001", 5, 0, 10, 0);
    auto& tela = Tela<TfrmEmiNF1TransfSai>();
    TDataSet& d = tela.Dados();
    d.FieldByName(QStringLiteral("CFOP")).SetAsString(QStringLiteral("5152"));
    d.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(710);
    EXPECT_EQ(Erro([&] { d.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(710); }),
              QString::fromUtf8("Não é possível carregar mais de um pedido."));
}

// The DAT invoiced under the counter it was read with: marked invoiced and
// settled, its line served by the note's quantity, a history line.
TEST_F(TSaiOutrasTest, TheDATIsInvoicedUnderItsModifyCounter) {
    Pedido(710, "T", "P");
    Linha(710, 1, "0001", 5, 1, 10, 0);
    TClientDataSet dados, itens;
    dados.FieldDefs().Add(QStringLiteral("PEDIDO_ID"), ftInteger);
    dados.CreateDataSet();
    dados.Append();
    dados.FieldByName(QStringLiteral("PEDIDO_ID")).SetAsInteger(710);
    dados.Post();
    itens.FieldDefs().Add(QStringLiteral("acodproduto"), ftString, 14);
    itens.FieldDefs().Add(QStringLiteral("nqtde"), ftFloat);
    itens.CreateDataSet();
    itens.Append();
    itens.FieldByName(QStringLiteral("acodproduto")).SetAsString(QStringLiteral("0001"));
    itens.FieldByName(QStringLiteral("nqtde")).SetAsFloat(4);
    itens.Post();

    Executar(QStringLiteral("update pedidos set modify = modify + 1 where id = 710"));
    IConnectionSessionPtr nota = Connection->NovaSessao();
    nota->StartTransaction();
    FaturarPedidoTransferencia(*nota, dados, itens, QStringLiteral("PEDIDO (DAT) FATURADO E BAIXADO"));
    nota->Commit();
    EXPECT_EQ(Valor(QStringLiteral("select lfaturado || status || modify from pedidos where id = 710")),
              QStringLiteral("TB5"));
    EXPECT_EQ(Valor(QStringLiteral("select quant_atend from itemspedido where pedido_id = 710")), QStringLiteral("5"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from pedidos_hist where pedido_id = 710 and observacoes = "
                                   "'PEDIDO (DAT) FATURADO E BAIXADO'")),
              QStringLiteral("1"));

    // An order gone since the note was loaded.
    dados.Edit();
    dados.FieldByName(QStringLiteral("PEDIDO_ID")).SetAsInteger(799);
    dados.Post();
    IConnectionSessionPtr outra = Connection->NovaSessao();
    outra->StartTransaction();
    EXPECT_EQ(Erro([&] { FaturarPedidoTransferencia(*outra, dados, itens, QStringLiteral("X")); }),
              QString::fromUtf8("Não foi possível localizar o pedido."));
    outra->Rollback();
}

// The special screens total the note again as soon as a freight, insurance,
// other expenses or discount above zero is typed in the header.
TEST_F(TSaiOutrasTest, TheSpecialScreensTotalAgainWhenAHeaderValueIsTyped) {
    const struct {
        const char* Campo;
        double Valor;
        double Total;
    } casos[] = {{"VALOR_FRETE", 10, 110}, {"VALOR_SEGURO", 5, 105}, {"OUTRAS_DESPESAS", 2.5, 102.5},
                 {"NVALORDESC", 20, 80}};
    for (int modelo = 0; modelo < 2; ++modelo)
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.Campo) + (modelo ? " NF-e" : " NF1"));
            TfrmCustomEmiNotaFiscal& t = modelo ? static_cast<TfrmCustomEmiNotaFiscal&>(Tela<TfrmEmiNFeSaiOutrasEspecial>())
                                                : Tela<TfrmEmiNF1SaiOutrasEspecial>();
            TDataSet* dados = &t.Dados();
            dados->FieldByName(QStringLiteral("ACODCLIENTE")).SetAsInteger(1);
            ItemNaNota(t.Itens(), 10, Currency(10), QStringLiteral("5949"));
            ASSERT_EQ(dados->FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency(), Currency(100));
            if (dados->State() != dsEdit && dados->State() != dsInsert) dados->Edit();
            dados->FieldByName(QLatin1String(c.Campo)).SetAsFloat(c.Valor);
            EXPECT_DOUBLE_EQ(dados->FieldByName(QStringLiteral("VALOR_CONTABIL")).AsFloat(), c.Total);
            delete FTela;
        }
}

// The packing slip's sectors: the company's from 1000 on, but 1002 and 1003.
TEST_F(TSaiOutrasTest, ThePackingSlipOffersTheSectorsFrom1000But1002And1003) {
    for (int s : {3, 999, 1000, 1001, 1002, 1003, 1004})
        Executar(QStringLiteral("update or insert into setores_emp (id, nome, acodempresa) values (:i, :n, '1') "
                                "matching (id, acodempresa)"),
                 {{QStringLiteral("i"), s}, {QStringLiteral("n"), QStringLiteral("SETOR %1").arg(s)}});
    auto& tela = Tela<TfrmEmiRomaneioTransfSaiOutrasMercadorias>();
    auto* setor = tela.template findChild<TDBLookupComboBox*>(QStringLiteral("dlcbSetor"));
    ASSERT_NE(setor, nullptr);
    QStringList nomes;
    for (int i = 0; i < setor->count(); ++i) nomes << setor->itemText(i);
    EXPECT_EQ(nomes.join(u','), QStringLiteral("SETOR 1000,SETOR 1001,SETOR 1004"));
    EXPECT_EQ(tela.Dados().FieldByName(QStringLiteral("SETOR_ID")).AsInteger(), 1001);
    EXPECT_EQ(tela.Dados().FieldByName(QStringLiteral("MODELO")).AsString(), QStringLiteral("00"));
}

}  // namespace tst_fmEmiSaiOutras_impl

namespace tst_fmEmiSaiOutras_impl {

// A model-1 return to a supplier saved from its screen: numbered, stored
// as a return without the header and line checks, written off in purchase
// units (2 boxes of 12), and printed on the station's form after the commit.
TEST_F(TSaiOutrasTest, AReturnToTheSupplierIsSavedWrittenOffInPurchaseUnitsAndPrinted) {
    QdTeste::GravarArquivo(ArquivoConfig, QByteArray("[Estacao]\r\nID=1\r\n[ImpressoraNotasFiscais]\r\n"
                                                     "Nome_Imp_Padrao=Captura\r\n"));
    LiberarLocalConfig();
    TUtilitariosImpressao::SetListaImpressoras([] { return QStringList{QStringLiteral("Captura")}; });
    auto restaurar = qScopeGuard([] { TUtilitariosImpressao::SetListaImpressoras({}); });
    TCapturaImpressao impressao;
    auto& tela = Tela<TfrmEmiNF1SaiDevCompra>();
    TDataSet& d = tela.Dados();
    d.FieldByName(QStringLiteral("ACODCLIENTE")).SetAsInteger(1);
    d.FieldByName(QStringLiteral("CFOP")).SetAsString(QStringLiteral("5202"));
    d.FieldByName(QStringLiteral("FRETE")).SetAsString(QStringLiteral("9"));
    TDataSet& i = tela.Itens();
    i.Append();
    auto s = [&](const char* Campo, const QVariant& V) { i.FieldByName(QLatin1String(Campo)).SetValue(V); };
    s("acodproduto", QStringLiteral("0001"));
    s("descr_servico", QStringLiteral("PARAFUSO M6 ZINCADO"));
    s("aunidade", QStringLiteral("CX"));
    s("nunid_trans", 12);
    s("astatus", QStringLiteral("E"));
    s("acodempresa", QStringLiteral("1"));
    s("cfop", QStringLiteral("5202"));
    s("cst", QStringLiteral("000"));
    s("cst_pis", QStringLiteral("01"));
    s("cst_cofins", QStringLiteral("01"));
    s("cod_ncm", QStringLiteral("73181500"));
    s("nqtde", 2);
    s("npreco", QVariant::fromValue(Currency(30)));
    i.Post();
    QdTeste::TCaixasRoteirizadas caixas;
    tela.actEmitirExecute();

    EXPECT_EQ(Valor(QStringLiteral("select modelo || '|' || documento || '|' || fin_nfe || '|' || tipo || '|' || "
                                   "limpresso from notas where modelo = '01'")),
              QStringLiteral("01|1|4|S|T"));
    EXPECT_EQ(Valor(QStringLiteral("select nestoqatual from produtos_estoque where acodproduto = '0001' and setor_id "
                                   "= 1")),
              QStringLiteral("976"));
    EXPECT_EQ(impressao.Jobs().size(), 1);
}

// The NF-e transfer end to end: the DAT loaded, the NF-e authorised inside
// the save, the DAT invoiced and settled, its reserved goods out of stock.
class TSaiOutrasNFeTest : public TSaiOutrasTest {
protected:
    void SetUp() override {
        Estacao.Ligar(Pasta.Arquivo(QStringLiteral("qd_config.ini")));
        Parametro(QStringLiteral("serie_nfe = 1, ambiente = 2"));
    }
    void TearDown() override {
        delete FTela;
        Estacao.Desligar();
    }
    SefazEmissaoTeste::TEstacao Estacao;
};

TEST_F(TSaiOutrasNFeTest, ATransferIsAuthorisedAndItsDATInvoiced) {
    // The company's own branch in Campinas, registered as a customer.
    NovaCidade(3509502, QStringLiteral("CAMPINAS"), QStringLiteral("3509502"), 35);
    NovoCliente(3, QStringLiteral("COMERCIO QUINDORA LTDA FILIAL"),
                {{QStringLiteral("atipo"), QStringLiteral("J")},
                 {QStringLiteral("acgc"), QStringLiteral("11222333000262")},
                 {QStringLiteral("acgf"), QStringLiteral("244541940118")},
                 {QStringLiteral("ind_ie"), QStringLiteral("1")},
                 {QStringLiteral("cod_pais"), QStringLiteral("1058")},
                 {QStringLiteral("aendereco"), QStringLiteral("AV JOSE DE SOUZA CAMPOS")},
                 {QStringLiteral("nnumero"), 455},
                 {QStringLiteral("abairro"), QStringLiteral("CAMBUI")},
                 {QStringLiteral("acidade"), QStringLiteral("CAMPINAS")},
                 {QStringLiteral("auf"), QStringLiteral("SP")},
                 {QStringLiteral("acep"), QStringLiteral("13025320")},
                 {QStringLiteral("cod_municipio"), QStringLiteral("3509502")},
                 {QStringLiteral("crt"), QStringLiteral("3")},
                 {QStringLiteral("tipo_cadastro"), QStringLiteral("N")}});
    Pedido(710, "T", "P", "F", 3);
    Linha(710, 1, "0001", 5, 0, 10, 0);
    Executar(QStringLiteral("update produtos set asituacaotrib = '000', nicmsvenda = 18 where acodproduto = '0001'"));
    // Its 5 units reserved when it was made.
    Executar(QStringLiteral("insert into estoq_reserv (acodempresa, acodproduto, quant, pedido_id) values ('1', "
                            "'0001', 5, 710)"));
    Executar(QStringLiteral("update produtos_estoque set nestoqreserv = 5 where acodproduto = '0001' and setor_id = 1"));
    Executar(QStringLiteral("update produtos set nestoqreserv = 5 where acodproduto = '0001'"));
    auto& tela = Tela<TfrmEmiNFeTransfSai>();
    TDataSet& d = tela.Dados();
    d.FieldByName(QStringLiteral("CFOP")).SetAsString(QStringLiteral("5152"));
    d.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(710);
    d.FieldByName(QStringLiteral("FRETE")).SetAsString(QStringLiteral("9"));
    ASSERT_EQ(tela.Itens().RecordCount(), 1);
    QdTeste::TCaixasRoteirizadas caixas;
    tela.actEmitirExecute();

    const QString id = Valor(QStringLiteral("select id from notas where pedido_id = 710"));
    ASSERT_FALSE(id.isEmpty()) << Estacao.Sefaz.Log().toStdString();
    const fb::ParamValues nota{{QStringLiteral("id"), id.toInt()}};
    EXPECT_EQ(Valor(QStringLiteral("select astatus || '|' || char_length(chave_acesso) || '|' || cfop from notas where "
                                   "id = :id"),
                    nota),
              QStringLiteral("E|44|5152"));
    EXPECT_EQ(Valor(QStringLiteral("select lfaturado || status || '|' || (select cast(quant_atend as integer) from "
                                   "itemspedido where pedido_id = 710) from pedidos where id = 710")),
              QStringLiteral("TB|5"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas_hist where nota_id = :id and observacoes = 'NOTA FISCAL "
                                   "EMITIDA VIA EMISSÃO DE NF DE TRANSFERÊNCIA DE SAÍDA'"),
                    nota),
              QStringLiteral("1"));
    // The DAT's reservation is what goes out.
    EXPECT_EQ(Valor(QStringLiteral("select cast(nestoqreserv as integer) || '|' || (select cast(quant as integer) from "
                                   "estoq_reserv where pedido_id = 710) from produtos_estoque where acodproduto = "
                                   "'0001' and setor_id = 1")),
              QStringLiteral("0|0"));
    EXPECT_EQ(caixas.Ultima().Texto, QString::fromUtf8("Operação executada com sucesso"));
}

}  // namespace tst_fmEmiSaiOutras_impl
