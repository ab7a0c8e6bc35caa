// The inbound emission screens: where their goods enter stock, the
// commissions a return takes back, the CFOP lists, and the loading of a sold
// document for return with what is still returnable.
#include "EmissaoSaiTeste.h"
#include "SefazEmissaoTeste.h"

#include <dmNotas.h>
#include <QdFotos.h>
#include <fmCustomEmiNotaFiscalEnt.h>
#include <fmDlgCarregarDocFiscal.h>
#include <fmEmiNF1EntDevVenda.h>
#include <fmEmiNF1TransfEnt.h>
#include <fmEmiNFeEntOutras.h>
#include <fmEmiNFeEntDevVenda.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>
#include <uEmissaoEntrada.h>
#include <uEventos.h>
#include <uAppCoreImpressao.h>
#include <uImpressoraRaw.h>

#include <DBGrids.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>

namespace tst_fmCustomEmiNotaFiscalEnt_impl {

using namespace EmissaoEntrada;

// ---- the rules -------------------------------------------------------------------------------------------------
TEST(TEmissaoEntrada, WhereTheGoodsEnter) {
    // Two independent decisions are covered. The goods are blocked when the setting is on and the
    // type is 02 or 06, and the CFOP picks the sector. The last two rows have both the setting and
    // type 02, yet stay unblocked because their CFOP sends them to sectors 4 and 5 instead of the
    // sector passed in.
    const struct {
        bool Bloqueio;
        const char* Tipo;
        const char* CFOP;
        bool Bloqueada;
        int Setor;
    } casos[] = {
        {true, "02", "1102", true, 1},    // purchase under the setting
        {true, "06", "1152", true, 1},    // inbound transfer under the setting
        {false, "02", "1102", false, 1},  // setting off
        {true, "03", "1202", false, 1},   // a sales return is always available
        {true, "07", "1949", false, 1},   // other inbound too
        {true, "02", "1556", false, 4},   // use and consumption
        {true, "02", "2551", false, 5},   // fixed asset
    };
    for (const auto& c : casos) {
        // The trailing 1 is the sector the caller proposes. It comes back unchanged in the first
        // five rows and is replaced by 4 for 1556 and by 5 for 2551.
        const TEntradaItem e = DecidirEntrada(c.Bloqueio, QLatin1String(c.Tipo), QLatin1String(c.CFOP), 1);
        // The type and CFOP are streamed because an EXPECT failure does not stop the loop, and the
        // message must then tell which row failed.
        EXPECT_EQ(e.Bloqueada, c.Bloqueada) << c.Tipo << ' ' << c.CFOP;
        EXPECT_EQ(e.Setor, c.Setor) << c.Tipo << ' ' << c.CFOP;
    }
}

TEST(TEmissaoEntrada, TheCommissionOfTheReturnedQuantity) {
    // The commission is prorated by quantity: 50 × 3 / 10 = 15.
    EXPECT_EQ(ComissaoDevolvida(3, 10, Currency(50)), Currency(15));
    // 0,0005 × 3 / 10 = 0,00015, which a Currency of four decimals holds as 0,0002, that is 2
    // units of a ten-thousandth.
    EXPECT_EQ(ComissaoDevolvida(3, 10, Currency(0.0005)), Currency::FromUnits(2));  // below what is reversed
    // A sold quantity of zero must give zero, not a division by zero.
    EXPECT_EQ(ComissaoDevolvida(3, 0, Currency(50)), Currency(0));
    EXPECT_EQ(ComissaoDevolvida(0, 10, Currency(50)), Currency(0));
}

TEST(TEmissaoEntrada, TheReturnCFOPOfASoldDocument) {
    // The first digit drops by four (5 to 1, 6 to 2, 7 to 3), so the return stays in-state,
    // interstate or foreign as the sale was. The other digits become 202 whatever the sale's were,
    // as 7101 giving 3202 shows.
    EXPECT_EQ(CFOPDevolucaoVenda(QStringLiteral("5102")), QStringLiteral("1202"));
    EXPECT_EQ(CFOPDevolucaoVenda(QStringLiteral("6102")), QStringLiteral("2202"));
    EXPECT_EQ(CFOPDevolucaoVenda(QStringLiteral("7101")), QStringLiteral("3202"));
    // A blank or inbound CFOP has no return CFOP: refused, not guessed.
    for (const char* c : {"", "1102", "2202", "51"})
        EXPECT_THROW(CFOPDevolucaoVenda(QLatin1String(c)), uAppCore::EValidationError) << c;
}

TEST(TEmissaoEntrada, TheCFOPLists) {
    // The first digit may be 1, 2 or 3, and the list is wider than the 202 ending: 3553 is a
    // return of sale too.
    EXPECT_TRUE(EhCFOPDevolucaoVenda(QStringLiteral("1202")));
    EXPECT_TRUE(EhCFOPDevolucaoVenda(QStringLiteral("3553")));
    // The same ending with an outbound first digit is refused, so the whole code counts and not
    // its last three digits.
    EXPECT_FALSE(EhCFOPDevolucaoVenda(QStringLiteral("5202")));
    EXPECT_FALSE(EhCFOPDevolucaoVenda(QStringLiteral("120")));  // a part of a code is not a code
    EXPECT_TRUE(EhCFOPTransferenciaEntrada(QStringLiteral("2659")));
    // 5152 is the outbound side of a transfer, which an entry screen must not accept.
    EXPECT_FALSE(EhCFOPTransferenciaEntrada(QStringLiteral("5152")));
}

TEST(TEmissaoEntrada, TheQuantityStillReturnable) {
    // Sold 10, 4 and 3 back already: 3 left.
    EXPECT_TRUE(QuantidadeDevolvivel(3, 10, 7));
    // The comparison leaves a small tolerance over 10 - 7 = 3: an excess of 0,0009 passes and one
    // of 0,002 does not. Changing the tolerance also changes what the loading dialog accepts in
    // its quantity field.
    EXPECT_TRUE(QuantidadeDevolvivel(3.0009, 10, 7));
    EXPECT_FALSE(QuantidadeDevolvivel(3.002, 10, 7));
    // The message takes the sold and the returned quantities, in that order, and prints their
    // difference with two decimals and a decimal comma.
    EXPECT_EQ(MensagemQuantidadeInvalida(10, 7),
              QString::fromUtf8("Quantidade informada inválida, deve ser menor ou igual a quantidade disponível (3,00)."));
}

// ---- on the database ---------------------------------------------------------------------------------------------
class TfrmTesteEmiNotaEnt : public TValoresNotaTeste<TfrmCustomEmiNotaFiscalEnt> {
public:
    using TValoresNotaTeste::TValoresNotaTeste;
    using TfrmCustomEmiNotaFiscalEnt::BaixarEstoque;
    using TfrmCustomEmiNotaFiscalEnt::cdsDados;
    using TfrmCustomEmiNotaFiscalEnt::cdsItens;
    using TfrmCustomEmiNotaFiscalEnt::cdsNotasRef;
    using TfrmCustomEmiNotaFiscalEnt::EstornarComissoes;
    using TfrmCustomEmiNotaFiscalEnt::FSessao;
    using TfrmCustomEmiNotaFiscalEnt::InserirNota;

protected:
    // The list of note types is left unfiltered, so that one test form can take a purchase, a
    // return, a transfer or another inbound note (ids 20 to 23) by setting TIPO_NOTA_ID.
    QString ObterSQLTiposNota() override { return QStringLiteral("select * from tipos_nota order by atipo,id"); }
};

// Derives from a real screen just to publish protected members to the tests. It overrides nothing,
// so what runs is the screen's own behaviour, and the inherited constructors let TForm::Create
// build it like the screen itself.
template <class T>
class TAcesso : public T {
public:
    using T::T;
    using T::cdsItens;
    using T::cdsNotasRef;
    using T::FSessao;
    using T::ValidarCFOPItemUF;
};

// Shared ground of the database tests. The constructor seeds the rows they rely on, Ent() serves
// tests that call single steps of the base form, and Tela<T>() opens a concrete screen. The
// remaining helpers write sold and returned notes directly in SQL, so that a test can start from a
// known history without going through a sale.
class TEntradaTest : public TEmissaoSaiTeste {
protected:
    TEntradaTest() {
        // The second value is the type code the stock and price rules decide by: 02 purchase, 03
        // sales return, 06 inbound transfer, 07 other inbound. "Update or insert ... matching"
        // keeps the seeding from failing on a key that already exists.
        for (const char* t : {"(20, '02', 'COMPRA', '000', '000001')", "(21, '03', 'DEVOLUCAO DE VENDA', '000', '000001')",
                              "(22, '06', 'TRANSFERENCIA DE ENTRADA', '000', '000001')",
                              "(23, '07', 'OUTRAS ENTRADAS', '000', '000001')"})
            Executar(QStringLiteral("update or insert into tipos_nota (id, atipo, adescricao, cst_ibs_cbs, "
                                    "class_trib_ibs_cbs) values ") +
                     QLatin1String(t) + QStringLiteral(" matching (id)"));
        // The operations the tests type or that the loading derives: 1202 and 2202 are the return
        // CFOPs of an in-state and an interstate sale.
        for (const char* o : {"('1202', 'DEVOLUCAO DE VENDA')", "('2202', 'DEVOLUCAO DE VENDA')",
                              "('1102', 'COMPRA')", "('1152', 'TRANSFERENCIA')",
                              "('1949', 'OUTRA ENTRADA')"})
            Executar(QStringLiteral("update or insert into operacoes (acodnatope, adescnatope) values ") +
                     QLatin1String(o) + QStringLiteral(" matching (acodnatope)"));
        // The counterpart of the notes typed by hand. Tests refer to it by its code, 50.
        FornecedorSP(50, QStringLiteral("DISTRIBUIDORA BETA LTDA"), QStringLiteral("11444777000161"));
        // The product sold by the unit and bought by the box of 12.
        Executar(QStringLiteral("insert into produtos_unidades (id, acodproduto, unidade, fator_conv) values (901, "
                                "'0001', 'UN', 1)"));
        // With this factor a line of 2 boxes enters stock as 24 units.
        Executar(QStringLiteral("insert into produtos_unidades (id, acodproduto, unidade, fator_conv) values (902, "
                                "'0001', 'CX', 12)"));
        // Tax status 000 and a rate of 18 agree with the lines that NotaVendida and ItemEnt write
        // for this product.
        Executar(QStringLiteral("update produtos set asituacaotrib = '000', alegendaaliquota = 'T', aposicaoaliquota = '01', nicmsvenda = 18 where acodproduto = '0001'"));
        // The same NCM code that NotaVendida stores on its line.
        Executar(QStringLiteral("update or insert into tabela_ncm (codigo) values ('73181500') matching (codigo)"));
        // The customer of the sold documents, in another state.
        Executar(QStringLiteral("update cliente set acgc = '52998224725', atipo = 'F', auf = 'RJ' where acodcliente = 1"));
        // A sold note loaded into a return makes its customer a supplier: the operator may include suppliers.
        Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values ('FORNECEDORES', "
                                "'FORNECEDORES') matching (acodprograma)"));
        // The permission to include is the one the loading of a sold document needs when it turns
        // the customer into a supplier.
        Executar(QStringLiteral("update or insert into tabperm (acodusuario, acodprograma, lacessar, lincluir, lgravar, "
                                "lexcluir, lconsultar, limprimir) values (8, 'FORNECEDORES', 'T', 'T', 'T', 'T', 'T', "
                                "'T') matching (acodusuario, acodprograma)"));
        // Comes last, once the permission row of user 8 is in place.
        Logar(8);
    }
    // A test may already have deleted its form. The QPointers are then null and delete does
    // nothing. Objects released with deleteLater are destroyed by the posted-events call, here and
    // not later, because the base fixture's own destruction follows this body.
    ~TEntradaTest() override {
        delete FEnt;
        delete FTela;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A company supplier in São Paulo with a complete address.
    void FornecedorSP(int Codigo, const QString& Nome, const QString& CNPJ, const QVariantMap& Outros = {}) {
        // These are defaults for a supplier that can stand on an NF-e: a company with its full
        // address and municipality code. Outros can add to them or change them.
        QVariantMap campos{{QStringLiteral("acgc"), CNPJ},
                           {QStringLiteral("atipo"), QStringLiteral("J")},
                           {QStringLiteral("auf"), QStringLiteral("SP")},
                           {QStringLiteral("acidade"), QStringLiteral("SAO PAULO")},
                           {QStringLiteral("aendereco"), QStringLiteral("RUA DAS FLORES")},
                           {QStringLiteral("abairro"), QStringLiteral("CENTRO")},
                           {QStringLiteral("acep"), QStringLiteral("01010000")},
                           {QStringLiteral("cod_municipio"), QStringLiteral("3550308")},
                           {QStringLiteral("ind_ie"), QStringLiteral("1")}};
        // Inserting one map into another replaces the values of keys present in both, so an entry
        // of Outros wins over the default above. It must therefore come after the defaults are
        // filled.
        campos.insert(Outros);
        NovoFornecedor(Codigo, Nome, campos);
    }
    // Creates the form on first use and returns the same one afterwards, so a test can call Ent()
    // and ItemEnt() in turn and work on one note. To start a fresh note, delete FEnt first: the
    // QPointer becomes null and the next call builds a new form.
    TfrmTesteEmiNotaEnt& Ent() {
        if (!FEnt) {
            DescartarBackups();
            FEnt = TForm::Create<TfrmTesteEmiNotaEnt>();
            FEnt->Show();
        }
        return *FEnt;
    }
    // Unlike Ent(), every call builds a new screen, and FTela then points to that latest one. A
    // reference from an earlier call still refers to its own screen, so tests that loop delete
    // FTela before opening the next.
    template <class T>
    TAcesso<T>& Tela() {
        DescartarBackups();
        auto* tela = TForm::Create<TAcesso<T>>();
        FTela = tela;
        tela->Show();
        return *tela;
    }
    // A sold NF-e (id 900, number 000000321, CFOP Cfop) of customer 1 with
    // one line of 10 units of "0001" at 20,00 and a seller commission of 50,00.
    void NotaVendida(const QString& Cfop = QStringLiteral("6102"), const QString& Modelo = QStringLiteral("55")) {
        // Several columns are keys for the tests. The loading finds the person by acgc, which
        // equals customer 1's; the dialog's filter matches documento, serie and sestacao; seller
        // 40 is whose commission a return takes back; and cfop decides the return's CFOP. Modelo
        // 37 makes the note a coupon instead of an NF-e.
        Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, especie, modelo, serie, documento, dvenda, "
                                "sestacao, cfop, acodcliente, anomecliente, acgc, auf, acidade, aendereco, nnumero, "
                                "chave_acesso, num_ecf, acodvendedor, astatus, valor_contabil) values (900, '1', 'S', "
                                "'N', :m, '001', '000000321', current_timestamp, 1, :c, 1, 'CLIENTE UM', "
                                "'52998224725', 'RJ', 'RIO DE JANEIRO', 'AV ATLANTICA', '900', "
                                "'35250111222333000181550010000003211000003210', 3, 40, 'E', 200)"),
                 {{QStringLiteral("m"), Modelo}, {QStringLiteral("c"), Cfop}});
        // 10 × 20 = 200, the header's total. The line also has a broker's commission of 0,0005,
        // small enough that a partial return of it falls below what is reversed.
        Executar(QStringLiteral("insert into notas_items (nota_id, item_id, acodproduto, nqtde, npreco, nsubtotal, "
                                "nvalorliquido, astatus, aunidade, cst, npercicms, nvr_comissao_vend, "
                                "nvr_comissao_corr, cod_ncm) values (900, 1, '0001', 10, 20, 200, 200, 'E', 'UN', '000', "
                                "18, 50, 0.0005, '73181500')"));
    }
    // A stored return note (id Id) of Qtde units of "0001" referencing note 900.
    void Devolucao(int Id, double Qtde) {
        // The id also serves as the document number, so Id must differ between calls and from the
        // notes already stored.
        Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, modelo, documento, dvenda, astatus) values "
                                "(:i, '1', 'E', '55', :i, current_timestamp, 'E')"),
                 {{QStringLiteral("i"), Id}});
        // Product and item number equal those of the sold line in note 900, so that the returned
        // quantity can be set against it.
        Executar(QStringLiteral("insert into notas_items (nota_id, item_id, acodproduto, nqtde, npreco, astatus) "
                                "values (:i, 1, '0001', :q, 20, 'E')"),
                 {{QStringLiteral("i"), Id}, {QStringLiteral("q"), Qtde}});
        // This reference ties the return to the sale. With returns of 4 and 3 units stored this
        // way, the dialog shows 7 returned and 3 available.
        Executar(QStringLiteral("insert into notas_ref (nota_id, ref_id, tipo, nota_id_ref) values (:i, 1, 'NFE', 900)"),
                 {{QStringLiteral("i"), Id}});
    }
    // A line of Produto on the inbound test form.
    void ItemEnt(double Qtde, double Fator, const QString& CFOP, const QString& Produto = QStringLiteral("0001")) {
        // Fills the line field by field as the operator would, through the dataset, so the form's
        // own field events run. It works on whatever form Ent() currently holds and adds a further
        // line at each call.
        TDataSet& i = Ent().Itens();
        i.Append();
        auto s = [&](const char* Nome, const QVariant& V) { i.FieldByName(QLatin1String(Nome)).SetValue(V); };
        s("acodproduto", Produto);
        // A factor of 12 is taken as the box, and any other factor gets the unit UN.
        s("aunidade", Fator == 12 ? QStringLiteral("CX") : QStringLiteral("UN"));
        s("astatus", QStringLiteral("E"));
        s("acodempresa", QStringLiteral("1"));
        s("cfop", CFOP);
        s("cst", QStringLiteral("000"));
        s("cst_pis", QStringLiteral("99"));
        s("cst_cofins", QStringLiteral("99"));
        s("vr_base_pis", QVariant::fromValue(Currency(10)));
        s("vr_base_cofins", QVariant::fromValue(Currency(10)));
        s("nqtde", Qtde);
        s("npreco", QVariant::fromValue(Currency(5)));
        s("npercicms", 18);
        // The factor that converts the typed quantity into stock units: 2 boxes × 12 = 24, while a
        // factor of 1 leaves the quantity as typed.
        s("nunid_trans", Fator);
        i.Post();
    }
    // The return of 3 of note 900's 10 units typed and saved (seller 40,
    // whose account 640 holds 100,00), its commissions not yet reversed;
    // the sale is company Empresa's. The return note's id.
    int DevolucaoDeTresSalva(const QString& Empresa = QStringLiteral("1")) {
        // The seller's account must exist before its balance can be set, and the sale must exist
        // before its company is changed. Callers then compare the balance with the 100,00 set
        // here.
        VendedorComConta(40, 2);
        Executar(QStringLiteral("update contas set saldo = 100 where id = 640"));
        NotaVendida();
        // Just the sale changes company. With "2" the return belongs to another company than the
        // sale it references, the case in which no commission may be taken back.
        Executar(QStringLiteral("update notas set acodempresa = :e where id = 900"), {{QStringLiteral("e"), Empresa}});
        auto& f = Ent();
        TDataSet& d = f.Dados();
        d.FieldByName(QStringLiteral("ACODFORNECEDOR")).SetAsInteger(50);
        // Note type 21 is the sales return (code 03) seeded by the constructor.
        d.FieldByName(QStringLiteral("TIPO_NOTA_ID")).SetAsInteger(21);
        d.FieldByName(QStringLiteral("CFOP")).SetAsString(QStringLiteral("1202"));
        TDataSet& i = f.Itens();
        ItemEnt(3, 1, QStringLiteral("1202"));
        // Adds the sale's figures that normally come with a loaded document. The line was already
        // posted by ItemEnt, so it must be put back in edit state first.
        i.Edit();
        i.FieldByName(QStringLiteral("qtde_vendida")).SetAsFloat(10);
        i.FieldByName(QStringLiteral("nvr_comissao_vend")).SetAsCurrency(Currency(50));
        i.FieldByName(QStringLiteral("nvr_comissao_corr")).SetAsCurrency(Currency(0.0005));
        // Must equal the item number of the row inserted by SQL further down, so that the line on
        // the form and the stored one are the same item.
        i.FieldByName(QStringLiteral("item_id")).SetAsInteger(1);
        i.Post();
        // The calculated field is already right before the save: 50 × 3 / 10 = 15. Failing here
        // points at the calculation and not at the reversal tested later.
        EXPECT_EQ(i.FieldByName(QStringLiteral("vr_comis_vend_calc")).AsCurrency(), Currency(15));
        // Ties the return to sale 900, whose seller and company decide whether a commission is
        // taken back.
        f.cdsNotasRef.Append();
        f.cdsNotasRef.FieldByName(QStringLiteral("TIPO")).SetAsString(QStringLiteral("NFE"));
        f.cdsNotasRef.FieldByName(QStringLiteral("NOTA_ID_REF")).SetAsInteger(900);
        f.cdsNotasRef.Post();
        // Writes the note's header in the form's session and returns its new id, under which the
        // item is stored next.
        const int id = f.InserirNota(d);
        // The item as the save writes it, before the reversal rewrites its commissions.
        IConsultaPtr it = f.FSessao->NovaConsulta();
        // Runs through the form's own session, so the item joins the same open transaction as the
        // header. It holds the sale's full commissions, 50 and 0,0005, which lets a test tell a
        // rewritten value from one left alone.
        it->GetSQL().SetText(QStringLiteral("insert into notas_items (nota_id, item_id, acodproduto, nqtde, npreco, "
                                            "nvr_comissao_vend, nvr_comissao_corr, astatus) values (:n, :i, '0001', 3, 5, "
                                            "50, 0.0005, 'E')"));
        it->ParamByName(QStringLiteral("n")).SetAsInteger(id);
        it->ParamByName(QStringLiteral("i")).SetAsInteger(1);
        it->Execute();
        return id;
    }
    QString NaTransacao(IConnectionSession& Sessao, const QString& Sql) {
        IConsultaPtr q = Sessao.NovaConsulta();
        q->GetSQL().SetText(Sql);
        q->Open();
        return q->IsEmpty() ? QStringLiteral("<none>") : q->Fields()[0].AsString().trimmed();
    }
    // Turns the outcome of an action into text for one EXPECT_EQ: empty when nothing is thrown,
    // "<abort>" for a silent abort, otherwise the exception's message. EAbort is an Exception too,
    // so its handler has to stand first. Exceptions of other families pass through and fail the
    // test.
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

    // QPointers, because tests delete these forms halfway and both Ent() and the destructor rely
    // on finding null afterwards. FTela has the base type since Tela<T>() opens screens of
    // different classes.
    QPointer<TfrmTesteEmiNotaEnt> FEnt;
    QPointer<TForm> FTela;
};

// Box factor 12 × 2 boxes: 24 units, into blocked stock for a purchase
// under the setting, into available stock for a sales return.
TEST_F(TEntradaTest, TheStockEntryOfAPurchaseAndOfAReturn) {
    // The purchase's cost update logs the product change under the station.
    TSysEventLogger::IdEstacao = [] { return 1; };
    TSysEventLogger::CodigoUsuarioLogado = [] { return 8; };
    // The hooks are static and would outlive the test. The guard clears them on every way out,
    // including the early return of a failed ASSERT.
    auto restaurar = qScopeGuard([] {
        TSysEventLogger::IdEstacao = nullptr;
        TSysEventLogger::CodigoUsuarioLogado = nullptr;
    });
    Parametro(QStringLiteral("bloq_estoq_marc_prc = 'T'"));
    // Sector 1 starts with 1000 units available. The purchase leaves those alone and blocks 2 × 12
    // = 24, while the return adds its 24 to the available ones, 1024.
    const struct {
        int TipoNotaId;
        const char* CFOP;
        const char* Esperado;  // available|blocked of sector 1
    } casos[] = {{20, "1102", "1000|24"}, {21, "1202", "1024|0"}};
    for (const auto& c : casos) {
        // Stock is written in the form's transaction and not committed here, so dropping the form
        // drops the entry with it. That is why the second case expects 0 blocked and not the first
        // one's 24.
        delete FEnt;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto& f = Ent();
        // Both expected values assume the blocking setting is in force on the form, so the test
        // stops here if it is not.
        ASSERT_TRUE(f.BloqueiaEstoque());
        TDataSet& d = f.Dados();
        d.FieldByName(QStringLiteral("ACODFORNECEDOR")).SetAsInteger(50);
        d.FieldByName(QStringLiteral("TIPO_NOTA_ID")).SetAsInteger(c.TipoNotaId);
        // The type code is written explicitly to agree with the note type chosen above, since this
        // code separates a purchase from a return in the stock rule.
        d.FieldByName(QStringLiteral("ATIPO")).SetAsString(c.TipoNotaId == 20 ? QStringLiteral("02") : QStringLiteral("03"));
        d.FieldByName(QStringLiteral("SETOR_ID")).SetAsInteger(1);
        d.FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(QStringLiteral("000000777"));
        ItemEnt(2, 12, QLatin1String(c.CFOP));
        f.BaixarEstoque(1, false);
        // Read through the form's session because the entry is still uncommitted. The coalesce
        // makes a null blocked quantity read as 0, since one null operand would turn the whole
        // concatenated text null.
        EXPECT_EQ(NaTransacao(*f.FSessao, QStringLiteral("select cast(nestoqatual as integer) || '|' || "
                                                         "cast(coalesce(nestoqbloq, 0) as integer) from "
                                                         "produtos_estoque where acodproduto = '0001' and setor_id = 1")),
                  QLatin1String(c.Esperado))
            << c.CFOP;
    }
}

// A purchase's lines in the note's order, their stock rows written product
// by product, each product with its own line's quantity and cost update.
TEST_F(TEntradaTest, TheStockEntryWritesTheStockRowsInProductOrder) {
    TSysEventLogger::IdEstacao = [] { return 1; };
    TSysEventLogger::CodigoUsuarioLogado = [] { return 8; };
    // Clears the static hooks on leaving, as in the test above.
    auto restaurar = qScopeGuard([] {
        TSysEventLogger::IdEstacao = nullptr;
        TSysEventLogger::CodigoUsuarioLogado = nullptr;
    });
    // A second product whose code sorts before 0001 but which is typed after it, so that note
    // order and product order differ.
    OutroProduto(QStringLiteral("0000"));
    Executar(QStringLiteral("insert into produtos_unidades (id, acodproduto, unidade, fator_conv) values (903, "
                            "'0000', 'UN', 1)"));
    // Recording starts after the products are set up and before the entry, so that the list read
    // at the end holds the entry's writes.
    RastrearEstoque();
    auto& f = Ent();
    TDataSet& d = f.Dados();
    d.FieldByName(QStringLiteral("ACODFORNECEDOR")).SetAsInteger(50);
    d.FieldByName(QStringLiteral("TIPO_NOTA_ID")).SetAsInteger(20);
    d.FieldByName(QStringLiteral("ATIPO")).SetAsString(QStringLiteral("02"));
    d.FieldByName(QStringLiteral("SETOR_ID")).SetAsInteger(1);
    d.FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(QStringLiteral("000000777"));
    // The two lines have different quantities, 2 for 0001 and 3 for 0000. Should the sorting
    // separate a product from its own line, the final stocks would come out swapped.
    ItemEnt(2, 1, QStringLiteral("1102"));
    ItemEnt(3, 1, QStringLiteral("1102"), QStringLiteral("0000"));
    f.BaixarEstoque(1, false);
    // Rows written in one fixed order let two simultaneous entries lock the same products in the
    // same sequence, instead of each waiting for the other.
    EXPECT_EQ(ProdutosEscritos(), QStringLiteral("0000 0001"));
    // Both products start at 1000, so 1000 + 3 and 1000 + 2 are expected. The blocking setting is
    // not turned on in this test, hence a purchase raises the available stock.
    EXPECT_EQ(NaTransacao(*f.FSessao, QStringLiteral("select list(q, ' ') from (select acodproduto || ':' || "
                                                     "cast(nestoqatual as integer) q from produtos_estoque where "
                                                     "setor_id = 1 and acodproduto in ('0000', '0001') order by 1)")),
              QStringLiteral("0000:1003 0001:1002"));
}

TEST_F(TEntradaTest, AnInactiveProductIsRefusedAtTheStockEntry) {
    // Done in the database before the form is opened, so the entry meets a product that is already
    // inactive.
    Executar(QStringLiteral("update produtos set linativo = 'T' where acodproduto = '0001'"));
    auto& f = Ent();
    f.Dados().FieldByName(QStringLiteral("ACODFORNECEDOR")).SetAsInteger(50);
    f.Dados().FieldByName(QStringLiteral("ATIPO")).SetAsString(QStringLiteral("07"));
    ItemEnt(1, 1, QStringLiteral("1949"));
    // The refusal arrives as an exception from the stock entry itself, with the product's code in
    // the message. The note is of type 07, so the check is not tied to purchases.
    EXPECT_EQ(Erro([&] { f.BaixarEstoque(1, false); }),
              QString::fromUtf8("Atenção! O produto \"0001\" está inativo. Não é possível dar entrada em um produto "
                                "enquanto estiver nesta condição"));
}

// Returning 3 of 10: the seller's 50,00 gives back 15,00 from his account
// (the debit tied to the return's note, undone with it should SEFAZ not
// authorise it) and the new note's items and header carry it; the broker's
// 0,0005 gives back nothing.
TEST_F(TEntradaTest, AReturnTakesTheCommissionBackFromTheSeller) {
    // The helper stops just before the reversal: the account still holds 100,00 and the stored
    // item still has the sale's full commissions.
    const int id = DevolucaoDeTresSalva();
    auto& f = Ent();
    f.EstornarComissoes(id);
    // Fills the note's id into a query holding the %1 placeholder. The balance query below has no
    // placeholder and calls NaTransacao directly.
    auto t = [&](const QString& Sql) { return NaTransacao(*f.FSessao, Sql.arg(id)); };
    // The seller's 50 becomes the 15 that was taken back. The broker's share would be about
    // 0,0002, too small to reverse, so the item keeps 0,0005 as stored.
    EXPECT_EQ(t(QStringLiteral("select cast(nvr_comissao_vend as numeric(9,2)) || '|' || nvr_comissao_corr from "
                               "notas_items where nota_id = %1")),
              QStringLiteral("15.00|0.0005"));
    // The text is "15" here and "15.00" above because a number read as a field loses its trailing
    // zeros, while one concatenated in SQL is turned into text by the database and keeps its
    // scale.
    EXPECT_EQ(t(QStringLiteral("select cast(nvalorcomissao as numeric(9,2)) from notas where id = %1")),
              QStringLiteral("15"));
    EXPECT_EQ(NaTransacao(*f.FSessao, QStringLiteral("select cast(saldo as numeric(9,2)) from contas where id = 640")),
              QStringLiteral("85"));
    // One movement and no more, negative and tied to the return note's id. It explains the whole
    // change of the balance, 100 - 15 = 85.
    EXPECT_EQ(t(QStringLiteral("select count(*) || '|' || cast(sum(valor) as numeric(9,2)) from historicocontas where "
                               "conta_id = 640 and nota_id = %1")),
              QStringLiteral("1|-15.00"));
}

// The sale returned is another company's: its seller's account and the
// return's commissions stay as they were.
TEST_F(TEntradaTest, AReturnOfAnotherCompanysSaleTakesNoCommissionBack) {
    // The same return as in the test above, except that the sale is stored under company 2.
    const int id = DevolucaoDeTresSalva(QStringLiteral("2"));
    auto& f = Ent();
    f.EstornarComissoes(id);
    EXPECT_EQ(NaTransacao(*f.FSessao, QStringLiteral("select cast(saldo as numeric(9,2)) from contas where id = 640")),
              QStringLiteral("100"));
    // Counts the account's whole history, with no filter by note, so a debit tied to the wrong
    // note would show up as well.
    EXPECT_EQ(NaTransacao(*f.FSessao, QStringLiteral("select count(*) from historicocontas where conta_id = 640")),
              QStringLiteral("0"));
    // The coalesce lets an unset commission and a zero one both count as "nothing taken back".
    EXPECT_EQ(NaTransacao(*f.FSessao, QStringLiteral("select coalesce(nvalorcomissao, 0) from notas where id = %1")
                                          .arg(id)),
              QStringLiteral("0"));
}

// Sold 10, 4 and 3 back on two notes: 3 left, ticked; 3,0009 taken, 3,002
// refused with the quantity available.
TEST_F(TEntradaTest, TheDialogShowsWhatIsStillReturnable) {
    NotaVendida();
    // Two separate returns, so the dialog has to add them up: 4 + 3 = 7 of the 10 sold.
    Devolucao(901, 4);
    Devolucao(902, 3);
    TFormPtr<TfrmDlgCarregarDocFiscal> dlg(TForm::Create<TfrmDlgCarregarDocFiscal>());
    ASSERT_TRUE(dlg->AbrirPorId(900));
    TDataSet& l = dlg->Linhas();
    // Looks the field up at each call, so it reads the dialog's current line even after an edit or
    // a cancel.
    auto f = [&](const char* Nome) -> TField& { return l.FieldByName(QLatin1String(Nome)); };
    EXPECT_EQ(f("qtde_devolvida").AsFloat(), 7);
    EXPECT_EQ(f("qtde_disponivel").AsFloat(), 3);
    // A line with something left to return arrives already ticked.
    EXPECT_EQ(f("selecionado").AsString(), QStringLiteral("T"));
    // The commission follows the quantity available, not the quantity sold: 50 × 3 / 10 = 15.
    EXPECT_EQ(f("vr_comis_vend_calc").AsCurrency(), Currency(15));
    l.Edit();
    f("qtde_disponivel").SetAsFloat(3.0009);
    // The check runs when the field is set, without waiting for the post, so the operator is
    // stopped at the cell he typed in.
    EXPECT_EQ(Erro([&] { f("qtde_disponivel").SetAsFloat(3.002); }),
              QString::fromUtf8("Quantidade informada inválida, deve ser menor ou igual a quantidade disponível (3,00)."));
    // Drops the accepted 3,0009 too, so the line is back at 3 and still ticked for the
    // confirmation that follows.
    l.Cancel();
    // Must pass silently, since a line is ticked. An exception here would fail the test.
    dlg->ValidarOk();
    // The filter finds the same note by its number, series and station.
    dlg->edtNumDocumento->setText(QStringLiteral("321"));
    dlg->edtNumSerieNF->setText(QStringLiteral("001"));
    dlg->cboNumCaixa->setCurrentText(QStringLiteral("1"));
    // The number is typed without its leading zeros and still finds the stored 000000321.
    EXPECT_TRUE(dlg->AbrirDocumento());
    dlg->edtNumSerieNF->setText(QStringLiteral("2"));
    // Same number and station but another series: nothing is found, and the confirmation below
    // finds no ticked line left from the earlier search.
    EXPECT_FALSE(dlg->AbrirDocumento());
    EXPECT_EQ(Erro([&] { dlg->ValidarOk(); }), QStringLiteral("Selecione pelo menos 1(um) item e tente novamente."));
}

// Company 2 holds a product 0001 and a note of the same number, series,
// model and station (written before company 1's): the filter of either
// company loads its own note, and each of its lines once.
TEST_F(TEntradaTest, TheDialogLoadsTheCompanysOwnNote) {
    // The product code repeats across companies. A join of the note's lines by code alone would
    // return each line twice, which the record count below would reveal.
    NovoProduto(QStringLiteral("0001"), {{QStringLiteral("acodempresa"), QStringLiteral("2")}}, {});
    // Equal to note 900 in number, series, model and station, so the company is what tells the two
    // apart.
    Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, especie, modelo, serie, documento, dvenda, "
                            "sestacao, cfop, acodcliente, astatus, valor_contabil) values (800, '2', 'S', 'N', '55', "
                            "'001', '000000321', current_timestamp, 1, '6102', 1, 'E', 50)"));
    Executar(QStringLiteral("insert into notas_items (nota_id, item_id, acodproduto, nqtde, npreco, astatus) values "
                            "(800, 1, '0001', 5, 10, 'E')"));
    NotaVendida();
    // The sold quantities differ, 10 and 5, so that a right header with the other company's lines
    // would be noticed too.
    const struct {
        const char* Empresa;
        int Nota;
        double Qtde;
    } casos[] = {{"1", 900, 10}, {"2", 800, 5}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Empresa);
        // Switches the company before the dialog is created, so the dialog works under the new one
        // from the start.
        DefinirEmpresa(c.Empresa, QStringLiteral("SP"));
        TFormPtr<TfrmDlgCarregarDocFiscal> dlg(TForm::Create<TfrmDlgCarregarDocFiscal>());
        dlg->edtNumDocumento->setText(QStringLiteral("321"));
        dlg->edtNumSerieNF->setText(QStringLiteral("001"));
        dlg->cboNumCaixa->setCurrentText(QStringLiteral("1"));
        ASSERT_TRUE(dlg->AbrirDocumento());
        EXPECT_EQ(dlg->Documento().FieldByName(QStringLiteral("nota_id")).AsInteger(), c.Nota);
        TDataSet& l = dlg->Linhas();
        // An ASSERT, because the quantity below is read from the current record and means nothing
        // with no line loaded.
        ASSERT_EQ(l.RecordCount(), 1);
        EXPECT_EQ(l.FieldByName(QStringLiteral("qtde_vendida")).AsFloat(), c.Qtde);
    }
    // Puts company 1 back after the last round, which ran under company 2.
    DefinirEmpresa("1", QStringLiteral("SP"));
}

TEST_F(TEntradaTest, ACancelledOrExhaustedLineCannotBeTicked) {
    NotaVendida();
    // A second line with status C, cancelled, beside the good line of the same note.
    Executar(QStringLiteral("insert into notas_items (nota_id, item_id, acodproduto, nqtde, npreco, astatus) values "
                            "(900, 2, '0001', 1, 20, 'C')"));
    TFormPtr<TfrmDlgCarregarDocFiscal> dlg(TForm::Create<TfrmDlgCarregarDocFiscal>());
    ASSERT_TRUE(dlg->AbrirPorId(900));
    const QString recusa =
        QString::fromUtf8("Não é possível selecionar um item sem quantidade disponível ou cancelado.");
    // One line that cannot be returned is enough to refuse the whole command, with the same
    // message as ticking it by hand would deserve.
    EXPECT_EQ(Erro([&] { dlg->MarcarTodos(true); }), recusa);
    // Item 1 starts ticked and would be cleared, but inverting would also tick the cancelled item
    // 2, hence the same refusal.
    EXPECT_EQ(Erro([&] { dlg->InverterSelecao(); }), recusa);
}

// 5102 gives 1202; the customer becomes a supplier; the NF-e is referenced
// by its key; every ticked line comes with what is left and its commissions.
TEST_F(TEntradaTest, ASoldNFeLoadsIntoAReturnNote) {
    // The constructor places this customer in RJ. The in-state sale 5102 needs him in São Paulo,
    // and the note's own state is changed to match further down.
    Executar(QStringLiteral("update cliente set auf = 'SP' where acodcliente = 1"));
    NotaVendida(QStringLiteral("5102"));
    Executar(QStringLiteral("update notas set auf = 'SP' where id = 900"));
    // With 4 units already back, the loaded line must show 6 and not the 10 sold.
    Devolucao(901, 4);
    auto& tela = Tela<TfrmEmiNFeEntDevVenda>();
    TFormPtr<TfrmDlgCarregarDocFiscal> dlg(TForm::Create<TfrmDlgCarregarDocFiscal>());
    ASSERT_TRUE(dlg->AbrirPorId(900));
    // Takes the dialog's two datasets, header and lines, and fills the note's header, its
    // reference and its items. The checks that follow look at those three parts in turn.
    tela.CarregarDocumento(dlg->Documento(), dlg->Linhas());
    TDataSet& d = tela.Dados();
    EXPECT_EQ(d.FieldByName(QStringLiteral("CFOP")).AsString(), QStringLiteral("1202"));
    // Finality 4 is the NF-e's code for a return of goods.
    EXPECT_EQ(d.FieldByName(QStringLiteral("FIN_NFE")).AsString(), QStringLiteral("4"));
    EXPECT_FALSE(d.FieldByName(QStringLiteral("ACODFORNECEDOR")).IsNull());
    // Exactly one supplier has the customer's CPF: he was created by the loading, and not twice.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from fornecedor where acgc = '52998224725'")), QStringLiteral("1"));
    ASSERT_EQ(tela.cdsNotasRef.RecordCount(), 1);
    EXPECT_EQ(tela.cdsNotasRef.FieldByName(QStringLiteral("TIPO")).AsString(), QStringLiteral("NFE"));
    // An NF-e access key has 44 digits.
    EXPECT_EQ(tela.cdsNotasRef.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString().size(), 44);
    TDataSet& i = tela.Itens();
    ASSERT_EQ(i.RecordCount(), 1);
    // 10 sold less 4 returned gives 6, and the commission below follows it: 50 × 6 / 10 = 30.
    EXPECT_EQ(i.FieldByName(QStringLiteral("nqtde")).AsFloat(), 6);
    EXPECT_EQ(i.FieldByName(QStringLiteral("cfop")).AsString(), QStringLiteral("1202"));
    EXPECT_EQ(i.FieldByName(QStringLiteral("vr_comis_vend_calc")).AsCurrency(), Currency(30));
}

// A coupon is referenced as "ECF" model "2D" and its 6102 gives 2202; a document with an inbound
// CFOP cannot be returned and leaves the note as it was.
TEST_F(TEntradaTest, ACouponIsReferencedAndAnInboundDocumentRefused) {
    // Model 37 is what makes the loading treat this sale as a coupon. The reference then records a
    // coupon number instead of relying on an access key.
    NotaVendida(QStringLiteral("6102"), QStringLiteral("37"));
    auto& tela = Tela<TfrmEmiNF1EntDevVenda>();
    TFormPtr<TfrmDlgCarregarDocFiscal> dlg(TForm::Create<TfrmDlgCarregarDocFiscal>());
    ASSERT_TRUE(dlg->AbrirPorId(900));
    tela.CarregarDocumento(dlg->Documento(), dlg->Linhas());
    EXPECT_EQ(tela.cdsNotasRef.FieldByName(QStringLiteral("TIPO")).AsString(), QStringLiteral("ECF"));
    EXPECT_EQ(tela.cdsNotasRef.FieldByName(QStringLiteral("MODELO")).AsString(), QStringLiteral("2D"));
    // The stored document 000000321 is read as a number, without its leading zeros.
    EXPECT_EQ(tela.cdsNotasRef.FieldByName(QStringLiteral("NUM_COO")).AsInteger(), 321);
    EXPECT_EQ(tela.Dados().FieldByName(QStringLiteral("CFOP")).AsString(), QStringLiteral("2202"));

    // Turns the same stored note into one with an inbound CFOP, for the second half of the test.
    Executar(QStringLiteral("update notas set cfop = '1102' where id = 900"));
    auto& outra = Tela<TfrmEmiNF1EntDevVenda>();
    // A supplier typed beforehand, to show below that the refusal leaves the operator's own data
    // in place.
    outra.Dados().FieldByName(QStringLiteral("ACODFORNECEDOR")).SetAsInteger(50);
    // Opened again because the dialog still held the note as read before its CFOP was changed.
    ASSERT_TRUE(dlg->AbrirPorId(900));
    EXPECT_TRUE(Erro([&] { outra.CarregarDocumento(dlg->Documento(), dlg->Linhas()); })
                    .contains(QString::fromUtf8("não é de saída")));
    // Neither a reference nor a new supplier: the CFOP is checked before anything is written to
    // the note.
    EXPECT_EQ(outra.cdsNotasRef.RecordCount(), 0);
    EXPECT_EQ(outra.Dados().FieldByName(QStringLiteral("ACODFORNECEDOR")).AsInteger(), 50);
}

// A document whose CPF/CNPJ is neither a supplier's nor a customer's is
// not loaded: the user is told, and nothing of it reaches the note.
TEST_F(TEntradaTest, ADocumentOfAnUnknownPersonIsNotLoaded) {
    NotaVendida(QStringLiteral("6102"));
    // Gives the note a CPF that neither customer 1 nor a supplier has, while its customer code
    // still says 1. The person is thus looked up by the document number and not by that code.
    Executar(QStringLiteral("update notas set acgc = '11144477735' where id = 900"));
    auto& tela = Tela<TfrmEmiNF1EntDevVenda>();
    TFormPtr<TfrmDlgCarregarDocFiscal> dlg(TForm::Create<TfrmDlgCarregarDocFiscal>());
    ASSERT_TRUE(dlg->AbrirPorId(900));
    // Must exist before the loading runs, since it is what answers and records the message boxes.
    QdTeste::TCaixasRoteirizadas caixas;
    // The user has already been told by the message box, so the loading stops with a silent abort
    // instead of a second message.
    EXPECT_EQ(Erro([&] { tela.CarregarDocumento(dlg->Documento(), dlg->Linhas()); }), QStringLiteral("<abort>"));
    EXPECT_EQ(caixas.Ultima().Texto, QStringLiteral("Cliente não localizado. CNPJ: 11144477735"));
    EXPECT_EQ(tela.cdsNotasRef.RecordCount(), 0);
    EXPECT_EQ(tela.Itens().RecordCount(), 0);
    // No supplier may be created for a person the system does not know.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from fornecedor where acgc = '11144477735'")), QStringLiteral("0"));
}

// The return screens take return CFOPs only, the transfer screen transfer
// CFOPs only; a return item needs both PIS and COFINS CSTs.
TEST_F(TEntradaTest, TheScreensCFOPsAndTheReturnItemCheck) {
    auto& dev = Tela<TfrmEmiNFeEntDevVenda>();
    // The supplier is set first because the CFOP check concerns his state. Supplier 50 is in São
    // Paulo, for which the in-state 1202 is right.
    dev.Dados().FieldByName(QStringLiteral("ACODFORNECEDOR")).SetAsInteger(50);
    // An empty text from Erro means the check raised nothing.
    EXPECT_EQ(Erro([&] { dev.ValidarCFOPItemUF(QStringLiteral("1202")); }), QString());
    EXPECT_EQ(Erro([&] { dev.ValidarCFOPItemUF(QStringLiteral("5202")); }),
              QString::fromUtf8("Informe um CFOP de devolução de venda e tente novamente."));
    TDataSet& i = dev.Itens();
    i.Append();
    // PIS is left empty while COFINS is filled, so the message must name PIS. A check satisfied by
    // one of the two would let the line through.
    i.FieldByName(QStringLiteral("cst_pis")).Clear();
    i.FieldByName(QStringLiteral("cst_cofins")).SetAsString(QStringLiteral("01"));
    EXPECT_EQ(Erro([&] { dev.ValidarCSTPISCOFINS(i); }),
              QString::fromUtf8("CST PIS inválido para emissão de nota fiscal eletrônica"));
    // Abandons the incomplete line, so it is not left pending while the next screen is opened.
    i.Cancel();
    auto& transf = Tela<TfrmEmiNF1TransfEnt>();
    transf.Dados().FieldByName(QStringLiteral("ACODFORNECEDOR")).SetAsInteger(50);
    // The CFOP the return screen just accepted is refused here: each screen checks against its own
    // list.
    EXPECT_EQ(Erro([&] { transf.ValidarCFOPItemUF(QStringLiteral("1202")); }),
              QString::fromUtf8("Informe um CFOP de transferência de entrada e tente novamente."));
    EXPECT_EQ(transf.Dados().FieldByName(QStringLiteral("MODELO")).AsString(), QStringLiteral("01"));
}

// The NF-e inbound screen shows, right after the description, the product's
// stock and registry CST as the code fills the line; neither is typed nor
// stored with the note.
TEST_F(TEntradaTest, TheOtherInboundGridShowsTheProductsStockAndRegistryCST) {
    // Values unlike the usual 1000 and 000, so the grid cannot show the right figures by
    // coincidence.
    Executar(QStringLiteral("update produtos set nestoqatual = 1234.5, asituacaotrib = '060' where acodproduto = '0001'"));
    auto& tela = Tela<TfrmEmiNFeEntOutras>();
    TColumns& colunas = tela.dbgItems->Columns();
    const int descricao = colunas.IndexOf(QStringLiteral("descr_servico"));
    // An index of -1 would make the positions computed from it below meaningless, hence an ASSERT.
    ASSERT_GE(descricao, 0);
    ASSERT_EQ(colunas.IndexOf(QStringLiteral("NESTOQATUAL")), descricao + 1);
    ASSERT_EQ(colunas.IndexOf(QStringLiteral("CST_CAD_PROD")), descricao + 2);
    EXPECT_EQ(colunas[descricao + 1].Title().Caption(), QStringLiteral("Estoque Atual"));
    EXPECT_TRUE(colunas[descricao + 1].ReadOnly() && colunas[descricao + 2].ReadOnly());
    EXPECT_EQ(colunas.IndexOf(QStringLiteral("aunidade")), descricao + 3) << "the later columns move right";

    tela.Dados().FieldByName(QStringLiteral("ACODFORNECEDOR")).SetAsInteger(50);
    TDataSet& i = tela.Itens();
    i.Append();
    // Setting the product code alone fills both fields, with no post needed, so the operator sees
    // them while still typing the line.
    i.FieldByName(QStringLiteral("acodproduto")).SetAsString(QStringLiteral("0001"));
    // Shown with three decimals in Brazilian format, the dot for thousands and the comma for
    // decimals.
    EXPECT_EQ(i.FieldByName(QStringLiteral("NESTOQATUAL")).DisplayText(), QStringLiteral("1.234,500"));
    EXPECT_EQ(i.FieldByName(QStringLiteral("CST_CAD_PROD")).AsString(), QStringLiteral("060"));
    // Brings the items page to the front, so the picture taken next shows the grid with its line
    // still being typed.
    tela.PageControl1->setCurrentWidget(tela.tsItens);
    FotografarWidget(tela, QStringLiteral("fmEmiNFeEntOutras_itens"));
    i.Cancel();
}

// Under the blocking setting only purchases and inbound transfers wait for
// their prices to be marked.
TEST_F(TEntradaTest, PurchasesAndTransfersWaitForPriceMarking) {
    Parametro(QStringLiteral("bloq_estoq_marc_prc = 'T'"));
    // The flag expected in the database after the marking, for the four type codes the constructor
    // seeds.
    const struct {
        const char* Tipo;
        const char* Marcada;
    } casos[] = {{"02", "T"}, {"06", "T"}, {"03", "F"}, {"07", "F"}};
    for (const auto& c : casos) {
        // A fresh form per type, so that no field of the previous note carries over.
        delete FEnt;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto& f = Ent();
        TDataSet& d = f.Dados();
        d.FieldByName(QStringLiteral("ACODFORNECEDOR")).SetAsInteger(50);
        d.FieldByName(QStringLiteral("ATIPO")).SetAsString(QLatin1String(c.Tipo));
        // Starts at "F", so a "T" read back can come from MarcarAguardandoPrecos and not from the
        // typed note.
        d.FieldByName(QStringLiteral("AG_MARC_PRECO")).SetAsString(QStringLiteral("F"));
        // The same CFOP for all four notes, which leaves the type code as the one thing that
        // differs.
        d.FieldByName(QStringLiteral("CFOP")).SetAsString(QStringLiteral("1949"));
        // The note has to be stored first, because the marking works on the row with this id. Both
        // happen in the form's session, where the result is also read.
        const int id = f.InserirNota(d);
        f.MarcarAguardandoPrecos(id);
        EXPECT_EQ(NaTransacao(*f.FSessao, QStringLiteral("select ag_marc_preco from notas where id = %1").arg(id)),
                  QLatin1String(c.Marcada))
            << c.Tipo;
    }
}

// A model-1 sales return typed on its screen: saved as model 01, series 1,
// finality 4, its goods back in available stock
// (only the movements with separate fiscal and physical stock), printed.
// The first note's form is compared byte for byte: its issue and entry
// dates and exit time are the save's moment, which the save and the print
// take from Now(), so the clock the test main pins keeps them stable.
TEST_F(TEntradaTest, AModel1SalesReturnIsSavedEnteredAndPrinted) {
    // Both figures start at 1000 and 2 units come back. Normally sector and product total rise
    // together to 1002. With the setting on, the sector's stock rises and the product's total
    // stays at 1000.
    const struct {
        bool Romaneio;
        const char* Estoque;  // sector 1 | the product's total, after the save
    } casos[] = {{false, "1002|1002"}, {true, "1002|1000"}};
    // Gives the product's total the same starting point as its sector, so the two can be compared
    // after the save.
    Executar(QStringLiteral("update produtos set nestoqatual = 1000 where acodproduto = '0001'"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Romaneio);
        Parametro(c.Romaneio ? QStringLiteral("permite_emissao_romaneio = 'T'")
                             : QStringLiteral("permite_emissao_romaneio = 'F'"));
        QdTeste::GravarArquivo(ArquivoConfig, QByteArray("[Estacao]\r\nID=1\r\n[ImpressoraNotasFiscais]\r\n"
                                                         "Nome_Imp_Padrao=Captura\r\n"));
        LiberarLocalConfig();
        // The printer named in the configuration must also be among the installed ones, so the
        // list is replaced by one holding that name.
        TUtilitariosImpressao::SetListaImpressoras([] { return QStringList{QStringLiteral("Captura")}; });
        // Clears the static printer list at the end of each round, even when an ASSERT leaves
        // early.
        auto restaurar = qScopeGuard([] { TUtilitariosImpressao::SetListaImpressoras({}); });
        // Captures the print jobs in memory. It has to exist before the note is issued.
        TCapturaImpressao impressao;
        auto& tela = Tela<TfrmEmiNF1EntDevVenda>();
        TDataSet& d = tela.Dados();
        d.FieldByName(QStringLiteral("ACODFORNECEDOR")).SetAsInteger(50);
        d.FieldByName(QStringLiteral("CFOP")).SetAsString(QStringLiteral("1202"));
        d.FieldByName(QStringLiteral("FRETE")).SetAsString(QStringLiteral("9"));
        TDataSet& i = tela.Itens();
        i.Append();
        // Short form for setting a field of the current line, used for the values an operator
        // would type.
        auto s = [&](const char* Campo, const QVariant& V) { i.FieldByName(QLatin1String(Campo)).SetValue(V); };
        s("acodproduto", QStringLiteral("0001"));
        s("aunidade", QStringLiteral("UN"));
        s("nunid_trans", 1);
        s("astatus", QStringLiteral("E"));
        s("acodempresa", QStringLiteral("1"));
        s("cfop", QStringLiteral("1202"));
        s("cst", QStringLiteral("000"));
        s("cst_pis", QStringLiteral("98"));
        s("cst_cofins", QStringLiteral("98"));
        s("nqtde", 2);
        s("npreco", QVariant::fromValue(Currency(30)));
        i.Post();
        QdTeste::TCaixasRoteirizadas caixas;
        // Runs the whole command as the button does: validation, save, stock entry and printing.
        // Its outcome is read from the message box, the database and the captured job.
        tela.actEmitirExecute();
        EXPECT_EQ(caixas.Ultima().Texto, QString::fromUtf8("Operação executada com sucesso"));
        // Model, series, finality and direction were not typed above: the screen supplies them.
        // The newest id is taken because the second round stores another such note.
        EXPECT_EQ(Valor(QStringLiteral("select first 1 modelo || '|' || serie || '|' || "
                                       "fin_nfe || '|' || tipo || '|' || acodfornecedor from notas where modelo = '01' "
                                       "order by id desc")),
                  QStringLiteral("01|1|4|E|50"));
        EXPECT_EQ(Valor(QStringLiteral("select cast(e.nestoqatual as integer) || '|' || cast(p.nestoqatual as integer) "
                                       "from produtos_estoque e join produtos p on p.acodproduto = e.acodproduto "
                                       "where e.acodproduto = '0001' and e.setor_id = 1")),
                  QLatin1String(c.Estoque));
        // An ASSERT, since the comparison below reads the first job and would be out of range
        // without one.
        ASSERT_EQ(impressao.Jobs().size(), 1);
        if (!c.Romaneio) {
            EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("ImpressaoNF1DevVenda.prn"), impressao.Jobs()[0].Data));
        }
        // Here the save is committed, so deleting the form does not undo the entry. Both stocks
        // are put back to 1000 by hand for the next round.
        Executar(QStringLiteral("update produtos_estoque set nestoqatual = 1000 where acodproduto = '0001'"));
        Executar(QStringLiteral("update produtos set nestoqatual = 1000 where acodproduto = '0001'"));
        delete FTela;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A sales return end to end: the NF-e sold to another state loaded, the
// CSTs completed, the NF-e authorised inside the save, the goods back in
// stock, the seller's commission taken back, and the document referenced so
// that loading it again shows the reduced quantity.
class TEntradaNFeTest : public TEntradaTest {
protected:
    // Runs after the fixture's constructor, so the seeded rows are already there when the station
    // is connected and the NF-e series and environment are set.
    void SetUp() override {
        Estacao.Ligar(Pasta.Arquivo(QStringLiteral("qd_config.ini")));
        Parametro(QStringLiteral("serie_nfe = 1, ambiente = 2"));
    }
    void TearDown() override {
        // The screen goes before the station it works with is disconnected. The base destructor
        // later finds FTela null and has nothing left to delete for it.
        delete FTela;
        Estacao.Desligar();
    }
    SefazEmissaoTeste::TEstacao Estacao;
};

TEST_F(TEntradaNFeTest, ASalesReturnIsAuthorisedAndReducesWhatIsReturnable) {
    VendedorComConta(40, 2);
    Executar(QStringLiteral("update contas set saldo = 100 where id = 640"));
    // A final consumer in another state: the sale's 6102 comes back as 2202
    // and the line, loaded without a destination rate, owes no DIFAL.
    NovaCidade(3304557, QStringLiteral("RIO DE JANEIRO"), QStringLiteral("3304557"), 33);
    // The customer gets a complete address in the other state, because the loading makes him the
    // supplier whose data goes into the NF-e.
    Executar(QStringLiteral("update cliente set auf = 'RJ', acidade = 'RIO DE JANEIRO', cod_municipio = '3304557', "
                            "acep = '22021001', ind_ie = '9', cod_pais = '1058', atipo = 'F' where acodcliente = 1"));
    NotaVendida(QStringLiteral("6102"));
    // The note keeps its own copy of the address, so it is moved along with the customer.
    Executar(QStringLiteral("update notas set auf = 'RJ', acidade = 'RIO DE JANEIRO', cod_municipio = '3304557', acep = "
                            "'22021001', abairro = 'COPACABANA' where id = 900"));
    auto& tela = Tela<TfrmEmiNFeEntDevVenda>();
    TFormPtr<TfrmDlgCarregarDocFiscal> dlg(TForm::Create<TfrmDlgCarregarDocFiscal>());
    ASSERT_TRUE(dlg->AbrirPorId(900));
    dlg->Linhas().Edit();
    // The operator returns 4 of the 10 available. The figures checked at the end follow from this
    // 4.
    dlg->Linhas().FieldByName(QStringLiteral("qtde_disponivel")).SetAsFloat(4);
    dlg->Linhas().Post();
    tela.CarregarDocumento(dlg->Documento(), dlg->Linhas());
    TDataSet& d = tela.Dados();
    // The loading may leave the header already in edit state, and then it must not be put in edit
    // again.
    if (d.State() != dsEdit && d.State() != dsInsert) d.Edit();
    d.FieldByName(QStringLiteral("FRETE")).SetAsString(QStringLiteral("9"));
    d.FieldByName(QStringLiteral("IND_PRES")).SetAsString(QStringLiteral("1"));
    d.Post();
    TDataSet& i = tela.Itens();
    i.First();
    i.Edit();
    // The CSTs of PIS and COFINS are completed by hand, since a return item without them is
    // refused on emission.
    i.FieldByName(QStringLiteral("cst_pis")).SetAsString(QStringLiteral("98"));
    i.FieldByName(QStringLiteral("cst_cofins")).SetAsString(QStringLiteral("98"));
    i.Post();
    QdTeste::TCaixasRoteirizadas caixas;
    // On failure the screen's list of validations is added to the test's output, because the
    // exception alone may not say which rule refused the note. It is then rethrown, so the test
    // still fails with the original error.
    try {
        tela.actEmitirExecute();
    } catch (...) {
        ADD_FAILURE() << tela.memValidacoes->toPlainText().toStdString();
        throw;
    }

    // Note 900 is of type S, so the inbound type filters the sale out and leaves the return just
    // saved.
    const QString id = Valor(QStringLiteral("select id from notas where tipo = 'E' and modelo = '55' and fin_nfe = '4'"));
    // Valor gives this marker when no row is found. The log of the simulated SEFAZ is printed to
    // show what was exchanged.
    ASSERT_NE(id, QStringLiteral("<none>")) << Estacao.Sefaz.Log().toStdString();
    const fb::ParamValues nota{{QStringLiteral("id"), id.toInt()}};
    // Issued, with a 44-digit key, the interstate return CFOP, and the commission taken back: 50 ×
    // 4 / 10 = 20.
    EXPECT_EQ(Valor(QStringLiteral("select astatus || '|' || char_length(chave_acesso) || '|' || cfop || '|' || "
                                   "cast(nvalorcomissao as integer) from notas where id = :id"),
                    nota),
              QStringLiteral("E|44|2202|20"));
    EXPECT_EQ(Valor(QStringLiteral("select nota_id_ref from notas_ref where nota_id = :id"), nota), QStringLiteral("900"));
    // The 4 units joined the 1000 available.
    EXPECT_EQ(Valor(QStringLiteral("select cast(nestoqatual as integer) from produtos_estoque where acodproduto = "
                                   "'0001' and setor_id = 1")),
              QStringLiteral("1004"));
    // 100 - 20 = 80, the same amount the note's header shows.
    EXPECT_EQ(Valor(QStringLiteral("select cast(saldo as integer) from contas where id = 640")), QStringLiteral("80"));
    EXPECT_EQ(caixas.Ultima().Texto, QString::fromUtf8("Operação executada com sucesso"));
    // Loading the sale once more closes the circle: the saved reference counts as returned and 10
    // - 4 = 6 remain.
    ASSERT_TRUE(dlg->AbrirPorId(900));
    EXPECT_EQ(dlg->Linhas().FieldByName(QStringLiteral("qtde_disponivel")).AsFloat(), 6);
}

// The NF-e of other inbound operations and the inbound transfer from the
// company's own branch (the hub's NF-e inbound transfer opens this screen):
// typed, authorised inside the save with an XML the official schema takes,
// its goods in available stock.
TEST_F(TEntradaNFeTest, AnOtherInboundAndATransferNFeAreAuthorised) {
    // The branch shares the first eight digits of its CNPJ with the issuing company and differs
    // after them. The extra map adds its state registration to the default fields.
    FornecedorSP(51, QStringLiteral("COMERCIO QUINDORA LTDA FILIAL"), QStringLiteral("11222333000262"),
                 {{QStringLiteral("acgf"), QStringLiteral("244541940118")}});
    // The expected stocks accumulate, since each save is committed: 1000 + 5 = 1005 in the first
    // round and 1005 + 5 = 1010 in the second.
    const struct {
        const char* CFOP;
        int Fornecedor;
        const char* Estoque;  // sector 1 after the save
    } casos[] = {{"1949", 50, "1005"}, {"1152", 51, "1010"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.CFOP);
        // Removes the previous round's screen. In the first round FTela is null and this does
        // nothing.
        delete FTela;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto& tela = Tela<TfrmEmiNFeEntOutras>();
        TDataSet& d = tela.Dados();
        d.FieldByName(QStringLiteral("ACODFORNECEDOR")).SetAsInteger(c.Fornecedor);
        // Type 23 is "other inbound" (code 07) and serves both rounds. The transfer is thus told
        // by its CFOP and supplier, and its note is not held for price marking.
        d.FieldByName(QStringLiteral("TIPO_NOTA_ID")).SetAsInteger(23);
        d.FieldByName(QStringLiteral("CFOP")).SetAsString(QLatin1String(c.CFOP));
        d.FieldByName(QStringLiteral("FRETE")).SetAsString(QStringLiteral("9"));
        d.FieldByName(QStringLiteral("IND_PRES")).SetAsString(QStringLiteral("1"));
        TDataSet& i = tela.Itens();
        i.Append();
        auto s = [&](const char* Campo, const QVariant& V) { i.FieldByName(QLatin1String(Campo)).SetValue(V); };
        s("acodproduto", QStringLiteral("0001"));
        s("aunidade", QStringLiteral("UN"));
        s("nunid_trans", 1);
        s("astatus", QStringLiteral("E"));
        s("acodempresa", QStringLiteral("1"));
        s("cfop", QLatin1String(c.CFOP));
        s("cst", QStringLiteral("000"));
        s("cst_pis", QStringLiteral("99"));
        s("cst_cofins", QStringLiteral("99"));
        s("nqtde", 5);
        s("npreco", QVariant::fromValue(Currency(8)));
        // The bases equal the line's total, 5 × 8 = 40.
        s("vr_base_pis", QVariant::fromValue(Currency(40)));
        s("vr_base_cofins", QVariant::fromValue(Currency(40)));
        i.Post();
        QdTeste::TCaixasRoteirizadas caixas;
        // As in the return test, the screen's validations are printed before the error goes on.
        try {
            tela.actEmitirExecute();
        } catch (...) {
            ADD_FAILURE() << tela.memValidacoes->toPlainText().toStdString();
            throw;
        }
        // The CFOP differs between the rounds, so it is enough to pick out the note of this one.
        const fb::ParamValues cfop{{QStringLiteral("c"), QLatin1String(c.CFOP)}};
        // The last value, F, says the note does not wait for its prices to be marked, which agrees
        // with its goods entering available stock below.
        EXPECT_EQ(Valor(QStringLiteral("select astatus || '|' || char_length(chave_acesso) || '|' || tipo || '|' || "
                                       "acodfornecedor || '|' || ag_marc_preco from notas where modelo = '55' and "
                                       "cfop = :c"),
                        cfop),
                  QStringLiteral("E|44|E|%1|F").arg(c.Fornecedor))
            << Estacao.Sefaz.Log().toStdString();
        const QString xml = TNotas::LerXmlNFe(
            Valor(QStringLiteral("select id from notas where modelo = '55' and cfop = :c"), cfop).toInt());
        // Checked on the XML read back by the note's id, so what is validated is the stored
        // document and not a text still in memory.
        EXPECT_TRUE(SegueEsquemaDe(xml, QStringLiteral("nfe_v4.00.xsd")));
        EXPECT_TRUE(xml.contains(QStringLiteral("<CFOP>%1</CFOP>").arg(QLatin1String(c.CFOP))));
        // Exactly one history entry: the emission is recorded, and not repeated by a later step of
        // the save.
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas_hist h join notas n on n.id = h.nota_id where "
                                       "n.cfop = :c and h.observacoes = 'NOTA FISCAL EMITIDA VIA EMISSÃO DE NF DE "
                                       "ENTRADA'"),
                        cfop),
                  QStringLiteral("1"));
        EXPECT_EQ(Valor(QStringLiteral("select cast(nestoqatual as integer) from produtos_estoque where acodproduto = "
                                       "'0001' and setor_id = 1")),
                  QLatin1String(c.Estoque));
        EXPECT_EQ(caixas.Ultima().Texto, QString::fromUtf8("Operação executada com sucesso"));
    }
}

}  // namespace tst_fmCustomEmiNotaFiscalEnt_impl
