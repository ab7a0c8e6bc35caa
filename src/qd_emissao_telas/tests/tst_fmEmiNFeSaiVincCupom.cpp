// The note linked to a consumer receipt: the receipt found by number,
// station and device, copied into the note (lines, discount, shipping,
// fiscal remark, reference) with CFOP 5929 or 6929; cancelled, unknown and
// already-noted receipts refused with nothing loaded; lines kept to the
// receipt's; and the save, end to end against the fake SEFAZ, authorises
// the NF-e, moves no stock and writes the note on the receipt's title.
#include "EmissaoSaiTeste.h"
#include "SefazEmissaoTeste.h"

#include <DBGrids.h>
#include <QdFotos.h>
#include <fmDlgSelecionaCF.h>
#include <fmEmiNFeSaiVincCupom.h>

#include <QComboBox>
#include <QLabel>
#include <ztDBEdits.h>
#include <QLineEdit>

namespace tst_fmEmiNFeSaiVincCupom_impl {

// The using lines republish two inherited controls as public so that the tests can drive them from
// outside. A using declaration changes access only, so both must already be reachable from a
// derived class.
class TfrmVincCupomTeste : public TfrmEmiNFeSaiVincCupom {
public:
    using TfrmEmiNFeSaiVincCupom::TfrmEmiNFeSaiVincCupom;
    using TfrmEmiNFeSaiVincCupom::cboTipoPedido;
    using TfrmEmiNFeSaiVincCupom::edtNumPed;
};

// Receipts of station 1: CF-e 201 of 50,00 (two lines of "0001", the second
// discounted) with its title, NFC-e 301 of series 2, CF-e 202 cancelled,
// CF-e 203 cancelled late, CF-e 204 already noted, and coupons 401 twice on
// ECF 1.
using TExecutar = std::function<void(const QString& Sql, const fb::ParamValues& Params)>;

// Takes the statement runner as a parameter because two fixtures share this data and each passes
// its own Executar. Order matters within it: the note type comes before its CFOPs, and the
// receipts come before the updates, title and note that refer to them by id.
void CriarCupons(const TExecutar& Executar) {
    Executar(QStringLiteral("update or insert into tipos_nota (id, atipo, adescricao, cst_ibs_cbs, class_trib_ibs_cbs) values "
                              "(90, '09', 'SIMPLES FATURAMENTO', '000', '000001') matching (id)"), {});
    // Ties both CFOPs to note type 90. The line test relies on this list: 6929 is accepted on a
    // line, while 5102, absent here, is refused.
    for (const char* c : {"5929", "6929"}) {
        Executar(QStringLiteral("insert into tipos_nota_cfops (tipo_id, cfop) values (90, '%1')").arg(QLatin1String(c)), {});
        Executar(QStringLiteral("update or insert into operacoes (acodnatope, adescnatope) values ('%1', "
                                  "'DOCUMENTO FISCAL RELATIVO A OPERACAO REGISTRADA EM ECF') matching (acodnatope)")
                       .arg(QLatin1String(c)), {});
    }
    Executar(QStringLiteral("update or insert into estacoes (id, acodempresa, computer_name, data_abert_cx) values (1, '1', "
                              "'CAIXA01', current_timestamp) matching (id)"), {});
    // One active and one inactive device, so a device list holding a single entry proves that the
    // inactive one was filtered out.
    Executar(QStringLiteral("insert into mfe (id, num_serie, inativo) values (1, '900004019', 'F')"), {});
    Executar(QStringLiteral("insert into mfe (id, num_serie, inativo) values (2, '800000001', 'T')"), {});
    // The baseline product: situation 060 with legend F. The test that shows the taxes expects 060
    // on both lines, and the rule test overwrites these columns for its own cases.
    Executar(QStringLiteral("update produtos set asituacaotrib = '060', alegendaaliquota = 'F' where acodproduto = '0001'"), {});
    // Ids 801 to 807 are what the tests check in CUPOM_ID, while Documento is the number typed on
    // screen. Number 401 appears twice with different dates and totals, which forces the choice
    // dialog and lets a test tell which of the two was taken.
    const struct {
        int Id, Documento;
        const char *Modelo, *Serie, *Status, *Dvenda;
        double Total;
    } cupons[] = {
        {801, 201, "59", nullptr, "E", "2026-12-12 10:15", 50},
        {802, 301, "65", "002", "E", "2026-12-13 11:00", 20},
        {803, 202, "59", nullptr, "C", "2026-12-12 10:40", 10},
        {804, 203, "59", nullptr, "M", "2026-12-12 10:45", 10},
        {805, 204, "59", nullptr, "E", "2026-12-12 10:50", 10},
        {806, 401, "37", nullptr, "E", "2025-03-02 09:00", 10},
        {807, 401, "37", nullptr, "E", "2026-12-11 16:30", 20},
    };
    // Columns that don't apply to a model stay null: the series is filled for the 65 alone, the
    // ECF number for the 37s and the device serial for the 59s. The access key is a fixed 31-digit
    // prefix plus the id padded to 13 digits, 44 in all, so receipt 801 ends in 0000000000801.
    for (const auto& c : cupons) {
        Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, especie, modelo, documento, serie, sestacao, "
                                  "num_ecf, numero_serie_ecf, astatus, dvenda, auf, ntotal, valor_contabil, chave_acesso) "
                                  "values (:id, '1', 'S', 'C', :modelo, :documento, :serie, 1, :num_ecf, :mfe, :astatus, "
                                  ":dvenda, 'SP', :total, :total, :chave)"),
                   {{QStringLiteral("id"), c.Id},
                    {QStringLiteral("modelo"), QLatin1String(c.Modelo)},
                    {QStringLiteral("documento"), c.Documento},
                    {QStringLiteral("serie"), c.Serie ? QVariant(QLatin1String(c.Serie)) : QVariant()},
                    {QStringLiteral("num_ecf"), QLatin1String(c.Modelo) == QLatin1String("37") ? QVariant(1) : QVariant()},
                    {QStringLiteral("mfe"), QLatin1String(c.Modelo) == QLatin1String("59") ? QVariant(QStringLiteral("900004019")) : QVariant()},
                    {QStringLiteral("astatus"), QLatin1String(c.Status)},
                    {QStringLiteral("dvenda"), QLatin1String(c.Dvenda)},
                    {QStringLiteral("total"), c.Total},
                    {QStringLiteral("chave"), QStringLiteral("3526121122233300018159900004019%1").arg(c.Id, 13, 10, QLatin1Char('0'))}});
        // Receipt 801 gets 20 here because its second line brings the other 30, adding up to its
        // total of 50. The other receipts have one line worth their whole total.
        const double preco = c.Id == 801 ? 20 : c.Total;
        Executar(QStringLiteral("insert into notas_items (nota_id, item_id, acodproduto, nqtde, npreco, nsubtotal, "
                                  "vr_liq, cst, astatus) values (:id, 1, '0001', 1, :preco, :preco, :preco, '060', 'E')"),
                   {{QStringLiteral("id"), c.Id}, {QStringLiteral("preco"), preco}});
    }
    // The second line of 201: 3 at 12,00 less 6,00.
    Executar(QStringLiteral("insert into notas_items (nota_id, item_id, acodproduto, nqtde, npreco, nsubtotal, vr_liq, "
                              "cst, astatus) values (801, 2, '0001', 3, 12, 36, 30, '060', 'E')"), {});
    // Gives 801 a remark of its own, so the copy test can see that the note keeps this text and
    // appends its own sentence after it.
    Executar(QStringLiteral("update notas set obs_fisco = 'TRIBUTOS: R$ 5,00' where id = 801"), {});
    // The title hangs on the receipt through venda_id = 801. Its observacao starts non-empty so
    // that the end-to-end test can prove the note's number is appended and does not replace the
    // text.
    Executar(QStringLiteral("insert into contasreceber (id, documento, tipo_doc, cliente_id, data_emissao, data_vencto, "
                              "status, valor_nominal, acodempresa, venda_id, observacao) values (8010, 'CF201', 'O', 1, "
                              "current_timestamp, current_timestamp + 30, 'A', 50, '1', 801, 'CARTAO 30 DIAS')"), {});
    // This note is what makes receipt 805 (number 204) already noted: the link is cupom_id. Its
    // number 77, customer, date and value of 10 reappear in the refusal message, so changing them
    // here changes the text expected there.
    Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, especie, modelo, documento, astatus, dvenda, "
                              "acodcliente, anomecliente, valor_contabil, cupom_id) values (810, '1', 'S', 'N', '55', 77, "
                              "'E', '2026-12-14 09:00', 1, 'MARIA DA SILVA', 10, 805)"), {});
}

// Fixture for the tests that need no SEFAZ. The receipts are stored in the constructor, but the
// screen is created on the first call to Tela(), so a test can still change parameters or rows
// before the screen exists.
class TVincCupomTest : public TEmissaoSaiTeste {
protected:
    TVincCupomTest() {
        CriarCupons([this](const QString& Sql, const fb::ParamValues& P) { Executar(Sql, P); });
        Parametro(QStringLiteral("dest_imp_nf_vinc = 'F', ambiente = 2"));
    }
    // The screen is destroyed here, before the base fixture's own destructor runs. A test that
    // never called Tela() leaves the pointer null, and deleting null does nothing.
    ~TVincCupomTest() override { delete FTela; }
    // Creates and shows the screen once, then returns the same one, so state left by one load is
    // still there for the next within a test. Showing it matters because isVisible() is false for
    // a child of a hidden window.
    TfrmVincCupomTeste& Tela() {
        if (!FTela) {
            FTela = TForm::Create<TfrmVincCupomTeste>();
            FTela->Show();
        }
        return *FTela;
    }
    // Kind 0 CF-e, 1 NFC-e, 2 CF; "Abrir" with the number, station 1 and series.
    void Abrir(int Tipo, int Numero, const QString& Serie = QString()) {
        TfrmVincCupomTeste& t = Tela();
        // The kind goes first because changing it rewrites the number box: going from CF-e to
        // NFC-e turns 000000 into 000000000. A number typed earlier would be at risk.
        t.cboTipoPedido->setCurrentIndex(Tipo);
        t.edtNumCupom->setText(QString::number(Numero));
        // The station is chosen again on each call, since a successful load clears the selection
        // to -1. findText also returns -1 when station 1 isn't listed, which would leave no
        // station selected.
        t.cboNumCaixa->setCurrentIndex(t.cboNumCaixa->findText(QStringLiteral("1")));
        if (!Serie.isEmpty()) t.edtNumSerieNF->setText(Serie);
        t.btnCarregarCupomClick();
    }
    QString Cabecalho(const char* Campo) { return Tela().Dados().FieldByName(QLatin1String(Campo)).AsString(); }
    // Joins one column over the note's lines, so receipt 201 gives 1|3 for nqtde. It rewinds
    // first, as an earlier call leaves the cursor past the last line; for the same reason tests
    // call First() before they edit or delete.
    QString Linhas(const char* Campo) {
        QStringList l;
        TDataSet& i = Tela().Itens();
        for (i.First(); !i.Eof(); i.Next()) l << i.FieldByName(QLatin1String(Campo)).AsString();
        return l.join(QLatin1Char('|'));
    }
    // A QPointer turns null by itself if the form is destroyed elsewhere, so the destructor can't
    // delete it twice.
    QPointer<TfrmVincCupomTeste> FTela;
};

}  // namespace tst_fmEmiNFeSaiVincCupom_impl

using namespace tst_fmEmiNFeSaiVincCupom_impl;

// Walks the kinds in combo order, 0 to 2, without loading a receipt. Each step checks which
// controls the kind shows and how the number box is reset.
TEST_F(TVincCupomTest, TheReceiptKindSetsUpTheNumberAndDeviceControls) {
    TfrmVincCupomTeste& t = Tela();
    EXPECT_EQ(t.cboTipoPedido->currentText(), QStringLiteral("CF-e"));
    // The empty number is six zeros for a CF-e and nine for an NFC-e, so the width of the box
    // follows the kind.
    EXPECT_EQ(t.edtNumCupom->text(), QStringLiteral("000000"));
    // Only the active device, and only stations that opened a cash session.
    EXPECT_EQ(t.cboNumeroSerieMFe->count(), 1);
    EXPECT_EQ(t.cboNumeroSerieMFe->currentText(), QStringLiteral("900004019"));
    EXPECT_EQ(t.cboNumCaixa->count(), 1);
    EXPECT_FALSE(t.edtNumPed->isVisible());
    t.cboTipoPedido->setCurrentIndex(1);
    EXPECT_EQ(t.edtNumCupom->text(), QStringLiteral("000000000"));
    EXPECT_TRUE(t.edtNumSerieNF->isVisible());
    EXPECT_FALSE(t.cboNumeroSerieMFe->isVisible());
    EXPECT_EQ(t.lblNumSerie->text(), QString::fromUtf8("Nº Série NFe"));
    t.cboTipoPedido->setCurrentIndex(2);
    EXPECT_FALSE(t.lblNumSerie->isVisible());
    EXPECT_FALSE(t.edtNumSerieNF->isVisible());
    // The CFOP is already set on the header before any receipt is loaded.
    EXPECT_EQ(Cabecalho("CFOP"), QStringLiteral("5929"));
}

// Runs with the taxes hidden, as the fixture sets dest_imp_nf_vinc to F. The next test loads the
// same receipt with T, and the pair shows what the parameter changes.
TEST_F(TVincCupomTest, ACFeIsCopiedIntoTheNoteWithItsDiscountRemarkAndReference) {
    Abrir(0, 201);
    EXPECT_EQ(Cabecalho("CUPOM_ID"), QStringLiteral("801"));
    EXPECT_EQ(Linhas("nqtde"), QStringLiteral("1|3"));
    EXPECT_EQ(Tela().Itens().RecordCount(), 2);
    // The discount is the subtotal less the net value: 20 - 20 = 0 on the first line, 3 x 12 - 30
    // = 6 on the second.
    EXPECT_EQ(Linhas("vr_desc"), QStringLiteral("0|6"));
    // The receipt paid the ICMS under substitution; the note shows none.
    EXPECT_EQ(Linhas("cst"), QStringLiteral("090|090"));
    EXPECT_EQ(Linhas("cst_pis"), QStringLiteral("99|99"));
    EXPECT_EQ(Linhas("vr_icms"), QStringLiteral("0|0"));
    EXPECT_EQ(Linhas("cfop"), QStringLiteral("5929|5929"));
    // The receipt's lines have no description of their own: the product's.
    EXPECT_EQ(Linhas("descr_servico"), QStringLiteral("PARAFUSO|PARAFUSO"));
    // The total is net of the discount: 20 + 30 = 50.
    EXPECT_EQ(Cabecalho("VALOR_CONTABIL"), QStringLiteral("50"));
    EXPECT_EQ(Cabecalho("FRETE"), QStringLiteral("9"));
    EXPECT_EQ(Cabecalho("IND_PRES"), QStringLiteral("1"));
    EXPECT_EQ(Cabecalho("AUF"), QStringLiteral("SP"));
    // The receipt's own remark comes first, then a line break, then a sentence built from the
    // kind, number, station and sale date of the receipt.
    EXPECT_EQ(Cabecalho("OBS_FISCO"),
              QString::fromUtf8("TRIBUTOS: R$ 5,00\r\nImposto desta nota foi recolhido através do CF-e No. 201 CX No. "
                                "1, de 12/12/2026."));
    TDataSet& ref = Tela().NotasRef();
    // An ASSERT, because the field reads below make sense only with a reference row present.
    ASSERT_EQ(ref.RecordCount(), 1);
    EXPECT_EQ(ref.FieldByName(QStringLiteral("TIPO")).AsString(), QStringLiteral("NFE"));
    EXPECT_EQ(ref.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(),
              QStringLiteral("35261211222333000181599000040190000000000801"));
    // The number and the station are cleared for the next one.
    EXPECT_EQ(Tela().edtNumCupom->text(), QStringLiteral("000000"));
    EXPECT_EQ(Tela().cboNumCaixa->currentIndex(), -1);
    FotografarWidget(Tela(), QStringLiteral("fmEmiNFeSaiVincCupom_cfe"));
    // The second picture needs the lines tab in front, or it would show the header page again.
    Tela().PageControl1->setCurrentWidget(Tela().tsItens);
    FotografarWidget(Tela(), QStringLiteral("fmEmiNFeSaiVincCupom_itens"));
}

TEST_F(TVincCupomTest, WithTaxesShownTheLinesKeepTheReceiptsSituation) {
    // Set before Abrir, whose first call creates the screen, so the screen starts out with the new
    // value.
    Parametro(QStringLiteral("dest_imp_nf_vinc = 'T'"));
    Abrir(0, 201);
    EXPECT_EQ(Linhas("cst"), QStringLiteral("060|060"));
}

// With the taxes shown, a line takes its situation by the rate legend of the
// product's rule, the rule's own rate and no base reduction.
TEST_F(TVincCupomTest, TheProductsRuleGivesTheLinesSituationAndRate) {
    Parametro(QStringLiteral("dest_imp_nf_vinc = 'T'"));
    // Rate 01 is the one the product points at through aposicaoaliquota below. Its 12 differs from
    // the product's own 18, so the result shows which of the two was used.
    Executar(QStringLiteral("update or insert into aliquotas (aliquota, percentual) values ('01', 12) matching (aliquota)"));
    const struct {
        const char *Legenda, *Situacao, *CST;
        double Aliquota;
    } casos[] = {
        {"T", "200", "200", 12},  // taxed: the rule's 12 %, not the product's 18 %
        {"F", "000", "060", 0},
        {"I", "100", "140", 0},
        {"N", "000", "041", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Legenda);
        // The 18 % and the 0.5 reduction are decoys: if either reached the line, the checks for
        // the rule's rate and for a factor of 1 would fail.
        Executar(QStringLiteral("update produtos set alegendaaliquota = :l, asituacaotrib = :s, aposicaoaliquota = "
                                "'01', nicmsvenda = 18, nfatorreducao = 0.5 where acodproduto = '0001'"),
                 {{QStringLiteral("l"), QLatin1String(c.Legenda)}, {QStringLiteral("s"), QLatin1String(c.Situacao)}});
        Abrir(0, 201);
        TDataSet& i = Tela().Itens();
        i.First();
        EXPECT_EQ(i.FieldByName(QStringLiteral("cst")).AsString(), QLatin1String(c.CST));
        EXPECT_EQ(i.FieldByName(QStringLiteral("npercicms")).AsFloat(), c.Aliquota);
        EXPECT_EQ(i.FieldByName(QStringLiteral("nfator_red")).AsFloat(), 1);
        // Empties the note before the next case. A note takes a single receipt, so without this
        // the second Abrir would be refused.
        Tela().CancelarAlteracoes();
    }
}

TEST_F(TVincCupomTest, AnNFCeIsFoundByItsSeriesAndACouponByItsECF) {
    // This one names its customer: he becomes the note's recipient.
    Executar(QStringLiteral("update notas set acodcliente = 1 where id = 802"));
    // The series is typed as 2 while the receipt stores 002, so the search has to match the two
    // forms.
    Abrir(1, 301, QStringLiteral("2"));
    EXPECT_EQ(Cabecalho("CUPOM_ID"), QStringLiteral("802"));
    EXPECT_EQ(Cabecalho("ANOMECLIENTE"), QStringLiteral("MARIA DA SILVA"));
    EXPECT_TRUE(Cabecalho("OBS_FISCO").contains(QStringLiteral("NFC-e No. 301 CX No. 1")));
    // Discards the loaded NFC-e; otherwise the coupon below would be refused as a second receipt.
    Tela().CancelarAlteracoes();

    // Two coupons 401 on ECF 1: the choice lists both, most recent first.
    QdTeste::TModalRoteirizado modal;
    QStringList listados;
    // The answer is registered before Abrir because the dialog opens, and is answered, inside that
    // call. The script notes the ids in the order shown, then moves to the second row, so
    // accepting picks 806 and not the row a dialog would offer first.
    modal.Esperar([&](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgSelecionaCF&>(F);
        TDataSet* ds = d.dbgCupons->DataSource()->DataSet();
        for (ds->First(); !ds->Eof(); ds->Next()) listados << ds->FieldByName(QStringLiteral("id")).AsString();
        ds->First();
        ds->Next();
        return mrOk;
    });
    Abrir(2, 401);
    EXPECT_EQ(listados.join(QLatin1Char(',')), QStringLiteral("807,806"));
    EXPECT_EQ(Cabecalho("CUPOM_ID"), QStringLiteral("806"));
    TDataSet& ref = Tela().NotasRef();
    ASSERT_EQ(ref.RecordCount(), 1);
    // Type, model and coupon number are joined into one string: ECF, 2D and 401. A coupon is
    // referenced by these, where a CF-e is referenced by its access key.
    EXPECT_EQ(ref.FieldByName(QStringLiteral("TIPO")).AsString() + ref.FieldByName(QStringLiteral("MODELO")).AsString() +
                  ref.FieldByName(QStringLiteral("NUM_COO")).AsString(),
              QStringLiteral("ECF2D401"));
    // The 2025 date belongs to 806 alone, which confirms that the remark was built from the chosen
    // coupon and not from its namesake 807.
    EXPECT_TRUE(Cabecalho("OBS_FISCO").contains(QStringLiteral("CUPOM FISCAL No. 401 ECF No. 1, de 02/03/2025")));
}

// The receipt chosen among namesakes is checked for an earlier note too.
TEST_F(TVincCupomTest, AChosenCouponAlreadyNotedIsRefused) {
    // Links a note to 807 and leaves 806 free, so the refusal must depend on the row picked in the
    // dialog.
    Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, especie, modelo, documento, astatus, dvenda, "
                            "acodcliente, anomecliente, valor_contabil, cupom_id) values (811, '1', 'S', 'N', '55', 78, "
                            "'E', '2026-12-14 09:30', 1, 'MARIA DA SILVA', 10, 807)"));
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& F) {
        TDataSet* ds = dynamic_cast<TfrmDlgSelecionaCF&>(F).dbgCupons->DataSource()->DataSet();
        ds->First();  // the most recent, 807; the search found 806 first
        return mrOk;
    });
    // Number, customer, date and value all come from the earlier note: the message says 10,00, the
    // value of note 811, although coupon 807 itself totals 20.
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { Abrir(2, 401); }, QString::fromUtf8("Atenção: Já foi emitido uma NF para este CUPOM.\r\nDetalhes \r\nNo "
                                                  "NF.: 78\r\nCliente: 00001-MARIA DA SILVA \r\nData: 14/12/2026 "
                                                  "\r\nValor: 10,00")));
    EXPECT_EQ(Tela().Itens().RecordCount(), 0);
}

// The branch numbers its receipts on its own station 1 too: its CF-e 201 and
// coupon 401 are neither found nor offered for this company's note.
TEST_F(TVincCupomTest, TheOtherCompanysReceiptsOfTheSameNumberAreNotOffered) {
    // Each string fills the first five columns: id, model, number, device serial and ECF number.
    // Number, device, ECF and station match this company's receipts, so acodempresa is what has to
    // keep them apart.
    for (const char* r : {"901, '59', 201, '900004019', null", "902, '37', 401, null, 1"})
        Executar(QStringLiteral("insert into notas (id, modelo, documento, numero_serie_ecf, num_ecf, acodempresa, tipo, "
                                "especie, sestacao, astatus, dvenda, auf, ntotal, valor_contabil) values (%1, '2', 'S', "
                                "'C', 1, 'E', '2026-12-12 12:00', 'SP', 99, 99)")
                     .arg(QLatin1String(r)));
    // Installed first: a choice offered for 201 would be an unexpected modal.
    QdTeste::TModalRoteirizado modal;
    Abrir(0, 201);
    EXPECT_EQ(Cabecalho("CUPOM_ID"), QStringLiteral("801"));
    Tela().CancelarAlteracoes();

    QStringList listados;
    modal.Esperar([&](TForm& F) {
        TDataSet* ds = dynamic_cast<TfrmDlgSelecionaCF&>(F).dbgCupons->DataSource()->DataSet();
        for (ds->First(); !ds->Eof(); ds->Next()) listados << ds->FieldByName(QStringLiteral("id")).AsString();
        // Takes the first row this time, 807, where the earlier test took the second.
        ds->First();
        return mrOk;
    });
    Abrir(2, 401);
    EXPECT_EQ(listados.join(QLatin1Char(',')), QStringLiteral("807,806"));
    EXPECT_EQ(Cabecalho("CUPOM_ID"), QStringLiteral("807"));
}

// The four refusals run on one screen with no cancelling in between, which works only because a
// refusal leaves no receipt in the note.
TEST_F(TVincCupomTest, RefusedReceiptsLeaveTheNoteEmpty) {
    const struct {
        int Numero;
        const char* Mensagem;
        bool Caixa;  // shown in an error box, else raised
    } casos[] = {
        {202, "Operação inválida: Cupom cancelado", true},
        {203, "Operação inválida: Cupom cancelado", true},
        {999, "Cupom não encontrado: 999 ECF No. 1", false},
        {204, "Atenção: Já foi emitido uma NF para este CUPOM.\r\nDetalhes \r\nNo NF.: 77\r\nCliente: 00001-MARIA DA "
              "SILVA \r\nData: 14/12/2026 \r\nValor: 10,00", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Numero);
        // Has to exist before Abrir so that the box is caught and not shown. A fresh one per case
        // keeps Ultima() from returning the previous case's text.
        QdTeste::TCaixasRoteirizadas caixas;
        QString erro;
        // The refusal can come out two ways. A case with an error box is read from the box and its
        // silent EAbort is ignored; the others carry their text in the exception. EAbort is caught
        // first because it is itself an Exception, and the general handler would otherwise take
        // it.
        try {
            Abrir(0, c.Numero);
        } catch (const EAbort&) {
        } catch (const Exception& e) {
            erro = e.Message();
        }
        EXPECT_EQ(c.Caixa ? caixas.Ultima().Texto : erro, QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(Tela().Itens().RecordCount(), 0);
        // Checks for null and not merely for empty text, as the note must hold no link to the
        // refused receipt.
        EXPECT_TRUE(Tela().Dados().FieldByName(QStringLiteral("CUPOM_ID")).IsNull());
        EXPECT_TRUE(Cabecalho("OBS_FISCO").isEmpty());
    }
    // A good load on the same screen shows that the refusals did no lasting harm. The second load
    // is then refused, even though it names the same receipt.
    Abrir(0, 201);
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { Abrir(0, 201); },
        QString::fromUtf8("Não é possível informar mais de um cupom para emissão da NF vinculada.")));
}

TEST_F(TVincCupomTest, LinesStayTheReceiptsAndTakeOnlyTheReceiptCFOPs) {
    Abrir(0, 201);
    TDataSet& i = Tela().Itens();
    // User 8 adds or removes nothing by hand.
    EXPECT_THROW(i.Append(), EAbort);
    // The refused Append must not leave the dataset in insert state, or the steps that follow
    // would work on a half-made line.
    EXPECT_EQ(i.State(), dsBrowse);
    i.First();
    EXPECT_THROW(i.Delete(), EAbort);
    EXPECT_EQ(i.RecordCount(), 2);
    i.Edit();
    // The check fires when the field is assigned, not at Post, so the exception comes straight out
    // of SetAsString.
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { i.FieldByName(QStringLiteral("cfop")).SetAsString(QStringLiteral("5102")); },
        QString::fromUtf8("CFOP (5102) não permitido para o tipo de nota selecionado")));
    i.FieldByName(QStringLiteral("cfop")).SetAsString(QStringLiteral("6929"));
    // Drops the 6929 just tried on the line, so the header checks below start with no pending
    // edit.
    i.Cancel();

    // A customer of another state: 6929; back home: 5929.
    TDataSet& d = Tela().Dados();
    // Assigning the state is enough to switch the header's CFOP; no Post or reload is needed.
    // Going back to SP checks that the change works in both directions.
    d.FieldByName(QStringLiteral("AUF")).SetAsString(QStringLiteral("RJ"));
    EXPECT_EQ(Cabecalho("CFOP"), QStringLiteral("6929"));
    d.FieldByName(QStringLiteral("AUF")).SetAsString(QStringLiteral("SP"));
    EXPECT_EQ(Cabecalho("CFOP"), QStringLiteral("5929"));
}

// ---------------------------------------------------------------------------------------------------------------
class TVincCupomNFeTest : public TEmissaoSaiTeste {
protected:
    // The fake station is switched on before the data and the screen are made, with its
    // configuration file in the test's own folder.
    void SetUp() override {
        Estacao.Ligar(Pasta.Arquivo(QStringLiteral("qd_config.ini")));
        CriarCupons([this](const QString& Sql, const fb::ParamValues& P) { Executar(Sql, P); });
        Parametro(QStringLiteral("dest_imp_nf_vinc = 'F', serie_nfe = 1, ambiente = 2"));
    }
    // The reverse of SetUp: the screen goes first, while the station is still on. FTela is null if
    // the test failed before creating it, and the delete then does nothing.
    void TearDown() override {
        delete FTela;
        Estacao.Desligar();
    }
    SefazEmissaoTeste::TEstacao Estacao;
    QPointer<TfrmVincCupomTeste> FTela;
};

TEST_F(TVincCupomNFeTest, TheNoteOfACFeIsAuthorisedMovesNoStockAndMarksTheReceiptsTitle) {
    FTela = TForm::Create<TfrmVincCupomTeste>();
    FTela->Show();
    TDataSet& d = FTela->Dados();
    d.FieldByName(QStringLiteral("ACODCLIENTE")).SetAsInteger(1);
    FTela->edtNumCupom->setText(QStringLiteral("201"));
    // Index 0 is station 1, the single entry in the list.
    FTela->cboNumCaixa->setCurrentIndex(0);
    FTela->btnCarregarCupomClick();
    ASSERT_EQ(FTela->Itens().RecordCount(), 2);
    // Counted before issuing and compared afterwards. The test doesn't assume an empty table, just
    // that issuing adds no row.
    const QString estoque = Valor(QStringLiteral("select count(*) from movestoq"));

    // Edited below the receipt's total: the question, and No keeps it unsaved.
    TDataSet& i = FTela->Itens();
    i.First();
    i.Edit();
    // Brings the total to 19,90 + 30,00 = 49,90 against the receipt's 50,00, enough to raise the
    // question about the difference.
    i.FieldByName(QStringLiteral("npreco")).SetAsCurrency(Currency(19.90));
    i.Post();
    {
        QdTeste::TCaixasRoteirizadas caixas;
        // The approximate-tax question of a simple-emission note, then the total's.
        caixas.Responder(IDYES).Responder(IDNO);
        EXPECT_THROW(FTela->actEmitirExecute(), EAbort);
        EXPECT_EQ(caixas.Ultima().Texto,
                  QString::fromUtf8("O valor total da nota viculada (R$ 49,90), é diferente do valor do cupom (R$ "
                                    "50,00).\r\nDeseja continuar mesmo assim?"));
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas where cupom_id = 801")), QStringLiteral("0"));
    }
    i.First();
    i.Edit();
    // Back to the receipt's price, so the totals agree again at 50,00 and the second attempt can
    // go through.
    i.FieldByName(QStringLiteral("npreco")).SetAsCurrency(Currency(20));
    i.Post();
    QdTeste::TCaixasRoteirizadas caixas;
    FTela->actEmitirExecute();

    const QString id = Valor(QStringLiteral("select id from notas where cupom_id = 801"));
    // Without an id the queries below would have nothing to look up, so the test stops here and
    // prints the fake SEFAZ's log to show how far the exchange got.
    ASSERT_FALSE(id.isEmpty()) << Estacao.Sefaz.Log().toStdString();
    const fb::ParamValues nota{{QStringLiteral("id"), id.toInt()}};
    // One string checks four things together: status E, a 44-digit access key, CFOP 5929 and a
    // total of 50.00.
    EXPECT_EQ(Valor(QStringLiteral("select astatus || '|' || char_length(chave_acesso) || '|' || cfop || '|' || "
                                   "valor_contabil from notas where id = :id"),
                    nota),
              QStringLiteral("E|44|5929|50.00"));
    EXPECT_EQ(Valor(QStringLiteral("select list(cst, ',') from notas_items where nota_id = :id"), nota),
              QStringLiteral("090,090"));
    EXPECT_EQ(Valor(QStringLiteral("select tipo || chave_acesso from notas_ref where nota_id = :id"), nota),
              QStringLiteral("NFE35261211222333000181599000040190000000000801"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from movestoq")), estoque);
    // The note is appended to the existing text as a space, a line break and NFE, with the series
    // padded to three digits and the number to nine.
    EXPECT_EQ(Valor(QStringLiteral("select observacao from contasreceber where id = 8010")),
              QStringLiteral("CARTAO 30 DIAS \r\nNFE 001-000000001"));
    // The note creates no title of its own: the debt stays on the receipt's title, which would
    // otherwise be charged twice.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from contasreceber where venda_id = :id"), nota), QStringLiteral("0"));
    ASSERT_TRUE(QFile::exists(Estacao.Pdf()));
    EXPECT_TRUE(Estacao.TextoPdf().contains(QStringLiteral("VALOR TOTAL: R$ 50,00")));
}

// The model-1 screen: its own number and history; a printing failure after
// the commit reaches the user as it is, the note stays issued.
TEST_F(TVincCupomTest, TheModel1NoteIsStoredAndAPrintingErrorReachesTheUser) {
    Parametro(QStringLiteral("aidf = 'AIDF-123'"));
    // Another screen class, so it is held here and not in the fixture, whose FTela stays null in
    // this test.
    std::unique_ptr<TfrmEmiNF1SaiVincCupom> t(TForm::Create<TfrmEmiNF1SaiVincCupom>());
    t->Show();
    t->Dados().FieldByName(QStringLiteral("ACODCLIENTE")).SetAsInteger(1);
    t->edtNumCupom->setText(QStringLiteral("201"));
    t->cboNumCaixa->setCurrentIndex(0);
    t->btnCarregarCupomClick();
    ASSERT_EQ(t->Itens().RecordCount(), 2);
    QdTeste::TCaixasRoteirizadas caixas;
    // The approximate-tax question of a simple-emission note; then no note
    // printer on this station, and No to trying again.
    caixas.Responder(IDYES).Responder(IDNO);
    // Accepts any exception type, since the point is that the printing error gets out of the call
    // at all. The queries below then show the note stored despite it.
    EXPECT_ANY_THROW(t->actEmitirExecute());
    EXPECT_EQ(Valor(QStringLiteral("select modelo || '|' || documento || '|' || aidf || '|' || astatus from notas where "
                                   "cupom_id = 801")),
              QStringLiteral("01|1|AIDF-123|E"));
    EXPECT_EQ(Valor(QStringLiteral("select h.observacoes from notas_hist h join notas n on (n.id = h.nota_id) where "
                                   "n.cupom_id = 801")),
              QString::fromUtf8("NOTA FISCAL EMITIDA VIA EMISSÃO DE NF VINCULADA AO CUPOM"));
    // Goes through the boxes shown to make sure that the error was not also wrapped in a generic
    // one.
    for (const auto& c : caixas.Caixas()) EXPECT_FALSE(c.Texto.startsWith(QStringLiteral("Ocorreu um erro")));
}
