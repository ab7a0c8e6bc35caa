// The tender screens: several orders in one note, their discounts added and
// their lines whole; the orders neither invoiced nor kept on the note, no
// stock moved, no seller asked; the instalments typed on the frame stored as
// the note's own; an order not found refused with the tender's message; and
// the DAV search opening its second dialog even after a Cancel.
#include "EmissaoSaiTeste.h"

#include <QdFotos.h>
#include <fmEmiNFeSaiLicitacao.h>
#include <frLancarCheques.h>
#include <CustomEdit.h>
#include <DateUtils.h>
#include <StdCtrls.h>

#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

namespace tst_fmEmiNFeSaiLicitacao_impl {

// The NF-e tender screen with nothing sent.
class TfrmLicitacaoTeste : public TfrmEmiNFeSaiLicitacao {
public:
    using TfrmEmiNFeSaiLicitacao::TfrmEmiNFeSaiLicitacao;
    using TfrmEmiNFeSaiLicitacao::PesquisarPedidoDAV;

protected:
    // Naming the base class skips the tender screen's own override, so only the sale base's step
    // runs here and in DoProcessoConcluido.
    void ConcluirProcesso(int NotaId) override { TfrmCustomEmiNotaFiscalSaiVenda::ConcluirProcesso(NotaId); }
    void DoProcessoConcluido(int NotaId) override { TfrmCustomEmiNotaFiscalSaiVenda::DoProcessoConcluido(NotaId); }
};

// The constructor writes the type 90 and both orders before a screen exists. Tela() builds the
// form on first use, so a test may add rows of its own before its first call to Tela() or H().
class TLicitacaoTest : public TEmissaoSaiTeste {
protected:
    TLicitacaoTest() {
        // Matching on id makes this an update when type 90 is already there, so the insert cannot
        // fail on a duplicate key.
        Executar(QStringLiteral("update or insert into tipos_nota (id, atipo, adescricao, cst_ibs_cbs, "
                                "class_trib_ibs_cbs) values (90, '09', 'LICITACAO', '000', '000001') matching (id)"));
        Executar(QStringLiteral("insert into tipos_nota_cfops (tipo_id, cfop) values (90, '5102')"));
        Executar(QStringLiteral("insert into tabela_ibptax_items (id, tabela_id, codigo, tabela, aliq_nac_fed, "
                                "aliq_imp_fed, aliq_est, aliq_mun) values (1, 1, '73181500', '0', 10, 12, 18, 0)"));
        Parametro(QStringLiteral("registrar_comissoes = 'T'"));
        // Two DAVs of customer 1, no seller: 10 at 10,00 less 2,00 (3 already
        // delivered, and invoiced), and 5 at 10,00 less 3,00.
        Pedido(710, 10, 3, "T", 2);
        Pedido(711, 5, 0, "F", 3);
    }
    // Runs before the base fixture's destructor, so the form goes while the fixture is still
    // whole. If the form was destroyed earlier, the QPointer is null and the delete does nothing.
    ~TLicitacaoTest() override { delete FTela; }
    // Id serves as both key and order number, so typing 710 in NUMERO finds the row with id 710.
    // Each order gets a single line of product 0001 at 10,00, and Desconto goes on the order, not
    // on the line.
    void Pedido(int Id, double Qtde, double Atendida, const char* Faturado, double Desconto) {
        Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, acodempresa, cliente_id, lfaturado, "
                                "modify, tipo_frete, vr_frete, volume, nvalordesc, ind_pres, observacao) values (:id, "
                                ":id, 'V', 'B', '1', 1, :f, 0, '9', 0, 1, :d, '1', 'PREFEITURA')"),
                 {{QStringLiteral("id"), Id}, {QStringLiteral("f"), QLatin1String(Faturado)}, {QStringLiteral("d"), Desconto}});
        Executar(QStringLiteral("insert into itemspedido (pedido_id, item_id, produto_id, qtde, quant_atend, valorunit, "
                                "desconto, npercipi, status, acodempresa) values (:id, 1, '0001', :q, :a, 10, 0, 0, 'E', "
                                "'1')"),
                 {{QStringLiteral("id"), Id}, {QStringLiteral("q"), Qtde}, {QStringLiteral("a"), Atendida}});
    }
    TfrmLicitacaoTeste& Tela() {
        if (!FTela) {
            FTela = TForm::Create<TfrmLicitacaoTeste>();
            FTela->Show();
        }
        return *FTela;
    }
    TField& H(const char* Nome) { return Tela().Dados().FieldByName(QLatin1String(Nome)); }
    // Both orders typed into the note.
    void CarregarPedidos() {
        // Setting the field is what loads the order. The second number adds its lines to those of
        // the first instead of replacing them.
        H("NUMERO").SetAsInteger(710);
        H("NUMERO").SetAsInteger(711);
    }
    // Parcelas monthly instalments of the frame from 01/03/2027.
    void Parcelar(int Parcelas) {
        TfrmLancarCheques& f = *Tela().frmLancarCheques;
        f.DataTransacao = QVariant::fromValue(EncodeDate(2027, 3, 1));
        f.radAuto->setChecked(true);
        // setChecked does not emit clicked in Qt, so the handler is called by hand.
        f.radAutoClick();
        f.edtQtdeParcelas->setValue(Parcelas);
        // The step is 30 days, not a calendar month: from 01/03 the due dates are 31/03, 30/04 and
        // 30/05.
        f.edtDiasAuto->SetAsInteger(30);
        f.edtData->SetAsDateTime(EncodeDate(2027, 3, 1));
        f.btnAdicionarChqClick();
        f.btnGerarParcelasClick();
    }
    QPointer<TfrmLicitacaoTeste> FTela;
};

}  // namespace tst_fmEmiNFeSaiLicitacao_impl

using namespace tst_fmEmiNFeSaiLicitacao_impl;

TEST_F(TLicitacaoTest, TwoOrdersMakeOneNoteThatLeavesThemAndTheStockAlone) {
    CarregarPedidos();
    TDataSet& i = Tela().Itens();
    ASSERT_EQ(i.RecordCount(), 2);
    // Whole lines: what was delivered before does not count.
    i.First();
    // Order 710 has 3 of its 10 units delivered, yet the line carries 10 and not 7.
    EXPECT_EQ(i.FieldByName(QStringLiteral("nqtde")).AsFloat(), 10);
    // 2,00 from order 710 plus 3,00 from order 711.
    EXPECT_EQ(H("NVALORDESC").AsCurrency(), Currency(5));
    EXPECT_TRUE(H("PEDIDO_ID").IsNull());
    // 10 x 10,00 + 5 x 10,00 - 5,00 = 145,00.
    EXPECT_EQ(H("VALOR_CONTABIL").AsCurrency(), Currency(145));
    Parcelar(3);
    FotografarWidget(Tela(), QStringLiteral("fmEmiNFeSaiLicitacao"));
    Tela().PageControl1->setCurrentWidget(Tela().frmLancarCheques->parentWidget());
    FotografarWidget(Tela(), QStringLiteral("fmEmiNFeSaiLicitacao_cheques"));
    Tela().PageControl1->setCurrentWidget(Tela().tsGeral);
    // Counted before the emission and compared after it, so movements already in the database do
    // not matter.
    const QString estoque = Valor(QStringLiteral("select count(*) from movestoq"));
    QdTeste::TCaixasRoteirizadas caixas;
    Tela().actEmitirExecute();

    // The note has no PEDIDO_ID to be found by, so the newest one of type 90 is taken.
    const QString id = Valor(QStringLiteral("select max(id) from notas where tipo_nota_id = 90"));
    ASSERT_FALSE(id.isEmpty());
    const fb::ParamValues nota{{QStringLiteral("id"), id.toInt()}};
    // Without the coalesce a null pedido_id would turn the whole concatenation into null.
    EXPECT_EQ(Valor(QStringLiteral("select coalesce(pedido_id, 0) || '|' || valor_contabil from notas where id = :id"), nota),
              QStringLiteral("0|145.00"));
    // 145,00 in three parts gives 48,33 twice, and the last instalment takes the odd cent: 48,34.
    // The inner select fixes the order in which list joins them.
    EXPECT_EQ(Valor(QStringLiteral("select list(documento || desdobramento || '=' || valornominal || '@' || "
                                   "extract(day from datavencimento) || '/' || extract(month from datavencimento), ';') "
                                   "from (select * from notas_cheques where nota_id = :id order by datavencimento)"),
                    nota),
              QStringLiteral("L000000001A=48.3300@31/3;L000000001B=48.3300@30/4;L000000001C=48.3400@30/5"));
    // Both flags and both modify counters are still as Pedido inserted them.
    EXPECT_EQ(Valor(QStringLiteral("select list(lfaturado || cast(modify as integer), ',') from (select * from pedidos "
                                   "where id in (710, 711) order by id)")),
              QStringLiteral("T0,F0"));
    EXPECT_EQ(Valor(QStringLiteral("select list(cast(quant_atend as integer), ',') from (select * from itemspedido "
                                   "where pedido_id in (710, 711) order by pedido_id)")),
              QStringLiteral("3,0"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from movestoq")), estoque);
    // The instalments live in notas_cheques only; no receivable points to the note.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from contasreceber where venda_id = :id"), nota), QStringLiteral("0"));
}

TEST_F(TLicitacaoTest, InstalmentsThatDoNotAddUpAreAskedAboutAndLeftOutOnNo) {
    // Order 711 alone is worth 5 x 10,00 - 3,00 = 47,00, so two instalments are 23,50 each.
    H("NUMERO").SetAsInteger(711);
    Parcelar(2);
    TDataSet& c = Tela().frmLancarCheques->cdsCheques;
    c.First();
    c.Edit();
    c.FieldByName(QStringLiteral("Valor")).SetAsCurrency(Currency(10));
    c.Post();
    // The frame's total is set by hand to match the edited rows: 10,00 + 23,50 = 33,50, which
    // differs from the note's 47,00 and brings up the question.
    Tela().frmLancarCheques->SetValorParcelado(Currency(33.50));
    QdTeste::TCaixasRoteirizadas caixas;
    // The answer has to be queued before the emission opens the box.
    caixas.Responder(IDNO);
    Tela().actEmitirExecute();
    const QString id = Valor(QStringLiteral("select max(id) from notas where tipo_nota_id = 90"));
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(caixas.Caixas().value(0).Texto,
              QString::fromUtf8("O total parcelado não corresponde ao valor da nota, deseja continuar mesmo assim?"));
    // No does not stop the emission: the note is stored, as the id above shows, but without
    // instalments.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas_cheques where nota_id = :id"), {{QStringLiteral("id"), id.toInt()}}),
              QStringLiteral("0"));
}

TEST_F(TLicitacaoTest, AnUnknownOrderGetsTheTendersMessage) {
    // The fixture creates only 710 and 711. The exception leaves through the field assignment
    // itself, before any line is added.
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::ERecNotFoundError>(
        [&] { H("NUMERO").SetAsInteger(799); },
        QString::fromUtf8("O pedido selecionado encontra-se em uma das seguintes situações: \r\nNão está aguardando "
                          "faturamento; \r\nNão é um pedido de venda.")));
    EXPECT_EQ(Tela().Itens().RecordCount(), 0);
}

TEST_F(TLicitacaoTest, TheDAVSearchOpensItsSecondDialogAfterACancelInTheFirst) {
    QdTeste::TModalRoteirizado modal;
    // One Cancel for each dialog. Had the first Cancel ended the search, the count below would be
    // 1.
    for (int k = 0; k < 2; ++k) modal.Esperar([](TForm&) { return mrCancel; });
    Tela().PesquisarPedidoDAV();
    EXPECT_EQ(modal.Executados(), 2);
    EXPECT_EQ(Tela().Itens().RecordCount(), 0);
}
