// The electronic receipts query on the demo's 21/10/2026: each filter lists
// the receipts a plain query selects (an authorisation with a quote too); the
// money of a receipt with one of its titles settled; the footer totals; a
// ticked filter left empty is told; the workbook and the listing.
#include "BancoConsultas.h"

#include <fmConAvanRecbtoEletr.h>

#include <CustomEdit.h>
#include <DBGrids.h>
#include <DateUtils.h>
#include <Math.h>
#include <QdFotos.h>
#include <System.h>
#include <dmConAvanRecbtoEletrModel.h>
#include <frPeriodo.h>
#include <DBGrids.h>
#include <uFiltrosCompras.h>
#include <ztCtrls.h>
#include <ztDBCtrls.h>

#include <QCheckBox>
#include <QComboBox>
#include <QStandardPaths>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace tst_fmConAvanRecbtoEletr_impl {

using TF = TfmeFiltrosRecbtoEletr;

// Every test opens its own form through Abrir and checks it against the demo database, mostly by
// comparing the grid's dataset with a query written out in the test.
class ConAvanRecbtoEletrTest : public TBancoConsultas {
protected:
    // The unique_ptr owns the form, so references a test takes from it (the filters frame, the
    // dataset, the columns) are good only while that pointer lives. The form is shown before it is
    // returned, so a test sets its filters on a screen that is already open.
    std::unique_ptr<TfrmConAvanRecebEletr> Abrir() {
        std::unique_ptr<TfrmConAvanRecebEletr> t(TForm::Create<TfrmConAvanRecebEletr>());
        t->show();
        return t;
    }
};

// Puts the filters in a known state: one single day, the first search field, no search text and no
// box ticked. The values behind the boxes are not reset, so a case that ticks a box must also set
// the value that goes with it.
void Neutra(TF& F) {
    F.fmePeriodo->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 10, 21)));
    F.fmePeriodo->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 10, 21)));
    // Index 0 searches by authorisation number and index 1 by NSU, as the first cases of the
    // filters test show.
    F.cboCampo->setCurrentIndex(0);
    F.edtProcura->SetText(QString());
    for (QCheckBox* c : {F.chkAdministradora, F.chkBandeira, F.chkChaveAcesso, F.chkPedido, F.chkRomaneio,
                         F.chkTipoOperacao, F.chkStatus, F.chkTipoParcelamento, F.chkNumParcelas})
        c->setChecked(false);
}

// One form serves all the cases, so this also shows that a search carries nothing over from the
// one before.
TEST_F(ConAvanRecbtoEletrTest, FiltrosListamOsRecebimentosDaConsultaSimples) {
    auto tela = Abrir();
    TF& f = *tela->Filtros();
    // Filtro changes the form after Neutra has run, and Onde is the SQL condition that must select
    // the same receipts. For the authorisation, d'a is typed and 'D''A%' expected: upper case, the
    // quote doubled and a wildcard added at the end.
    const struct {
        const char* Nome;
        std::function<void(TF&)> Filtro;
        const char* Onde;
    } casos[] = {
        {"the day", [](TF&) {}, "1 = 1"},
        {"authorisation with a quote", [](TF& F) { F.edtProcura->SetText(QStringLiteral("d'a")); },
         "r.num_aut like 'D''A%'"},
        {"NSU as typed with a wildcard", [](TF& F) {
             // The per cent sign typed by the user acts as a wildcard at the start, so the case
             // finds every NSU of the day that ends in 7022.
             F.cboCampo->setCurrentIndex(1);
             F.edtProcura->SetText(QStringLiteral("%7022"));
         },
         "r.nsu like '%7022'"},
        {"administrator", [](TF& F) {
             F.chkAdministradora->setChecked(true);
             F.edtCodAdm->SetAsInteger(15600);
         },
         "r.adm_id = 15600"},
        {"brand", [](TF& F) {
             F.chkBandeira->setChecked(true);
             // What is typed is the brand's code, 2, while the receipt holds the brand's id,
             // 15601. The two numbers differ, so a filter that compared the code with bandeira_id
             // would fail here.
             F.edtCodBandeira->SetAsInteger(2);
         },
         "r.bandeira_id = 15601"},
        {"access key", [](TF& F) {
             F.chkChaveAcesso->setChecked(true);
             // The receipt is reached through its note: the key is typed, and the condition names
             // the note's id.
             F.edtChaveAcesso->SetText(QStringLiteral("35261011222333000181550010000327011327011009"));
         },
         "r.nota_id = 32701"},
        {"DAV", [](TF& F) {
             F.chkPedido->setChecked(true);
             F.cboTipoPedido->setCurrentIndex(0);
             // Number and id differ here as well: order number 32705 has id 32706, and the receipt
             // points to the id.
             F.edtNumPedido->SetAsInteger(32705);
         },
         "r.pedido_id = 32706"},
        {"Pix", [](TF& F) {
             F.chkTipoOperacao->setChecked(true);
             // The combo's position stands for a stored code: 5 is 'PX' here and 0 is 'CC' in the
             // next case. Reordering the items in the form would break these cases.
             F.cboTipoOperacao->setCurrentIndex(5);
         },
         "r.tipo = 'PX'"},
        {"credit card", [](TF& F) {
             F.chkTipoOperacao->setChecked(true);
             F.cboTipoOperacao->setCurrentIndex(0);
         },
         "r.tipo = 'CC'"},
        {"pending", [](TF& F) {
             F.chkStatus->setChecked(true);
             F.cboStatus->setCurrentIndex(0);
         },
         "r.status = 'P'"},
        {"by the administrator", [](TF& F) {
             F.chkTipoParcelamento->setChecked(true);
             F.cboTipoParcelamento->setCurrentIndex(1);
         },
         "r.tipo_parcelamento = 'A'"},
        {"no instalments", [](TF& F) {
             F.chkNumParcelas->setChecked(true);
             // Zero is a real value for this filter and selects receipts without instalments,
             // unlike the administrator and order numbers, where zero counts as left empty and is
             // refused.
             F.edtNumParcelas->SetAsInteger(0);
         },
         "r.num_parcelas = 0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        // Without this reset a case would add its condition to those of the cases before it.
        Neutra(f);
        c.Filtro(f);
        tela->btnPesquisarClick();
        // The condition goes in through a single arg call, so the per cent sign in '%7022' stays
        // as it is; a further arg call would take %70 for a place marker. The lists are compared
        // as ordered text, so the order by must match the order in which the screen lists its
        // rows.
        const QString esperado = Plano(
            QStringLiteral("select r.id from recbto_eletr r "
                           "where r.dh_transacao between '2026-10-21 00:00' and '2026-10-21 23:59:59' and %1 "
                           "order by r.dh_transacao, r.id")
                .arg(QLatin1String(c.Onde)));
        // Two empty lists would be equal, so a case whose condition selects no row has to fail
        // here.
        EXPECT_FALSE(esperado.isEmpty());
        EXPECT_EQ(Coluna(tela->Model().GetDataSet(), "ID"), esperado);
        EXPECT_EQ(tela->PageControl1->currentWidget(), tela->tbsResultados);
    }
}

// The card sale of three instalments with one title settled, the Pix of none;
// the footer totals; the workbook and the listing.
TEST_F(ConAvanRecbtoEletrTest, ValoresDoRecebimentoETotais) {
    auto tela = Abrir();
    Neutra(*tela->Filtros());
    // The photograph of the filters is taken before the search, because the search moves the form
    // to the results page.
    FotografarWidget(*tela, QStringLiteral("fmConAvanRecbtoEletr_filtros"));
    tela->btnPesquisarClick();
    // A reference to the model's own dataset, so reading it again after the title click shows the
    // new order of the rows.
    TClientDataSet& d = tela->Model().GetDataSet();
    // Receipt 32701 worked through: 3,00% of a sale of 560,00 is 16,80 and the advance costs 5,60,
    // which leaves 537,60 net. Three instalments make 179,20 each; one is settled, so 358,40 stays
    // open. The Pix has no instalments, so its whole 60,00 is the instalment value, and all of it
    // is open.
    const struct {
        int Id;
        const char* Campo;
        const char* Texto;
    } celulas[] = {
        {32701, "TIPO_OPERACAO", "Cartão de Crédito"}, {32701, "DESCR_TIPO_PEDIDO", "DAV"},
        {32701, "NUM_PEDIDO", "00000032701"},         {32701, "DESCR_MODELO_VENDA", "55. NF-e"},
        {32701, "NOME_POS", "BALCÃO"},                {32701, "SERIAL_POS", "PAX-A910-0042"},
        {32701, "BANDEIRA", "VISA"},                  {32701, "TX_ADM", "3,00%"},
        {32701, "VR_TX_ADM", "16,80"},                {32701, "VR_TX_ANTECIP", "5,60"},
        {32701, "VR_PARCELA", "179,20"},              {32701, "VR_RECEBIDO", "179,20"},
        {32701, "VR_EM_ABERTO", "358,40"},            {32702, "TIPO_OPERACAO", "Pix"},
        {32702, "VR_PARCELA", "60,00"},               {32702, "VR_RECEBIDO", "0,00"},
        {32702, "VR_EM_ABERTO", "60,00"},             {32703, "STATUS", "Pendente"},
    };
    for (const auto& c : celulas) {
        // Locate moves the dataset to the receipt. The test stops if it is not found, as the field
        // read next would belong to another row.
        ASSERT_TRUE(d.Locate(QStringLiteral("ID"), c.Id, {})) << c.Id;
        EXPECT_EQ(d.FieldByName(QLatin1String(c.Campo)).DisplayText().trimmed(), QString::fromUtf8(c.Texto))
            << c.Id << " " << c.Campo;
    }
    const TConAvanRecbtoEletrModel& m = tela->Model();
    // The sales are 560,00, 60,00 and 80,00. Net is 537,60 + 60,00 + 78,80 = 676,40, and taking
    // off the 179,20 received leaves 497,20 open.
    EXPECT_EQ(m.GetTotalVenda(), QStringLiteral("700,00"));
    EXPECT_EQ(m.GetTotalLiquido(), QStringLiteral("676,40"));
    EXPECT_EQ(m.GetTotalRecebido(), QStringLiteral("179,20"));
    EXPECT_EQ(m.GetTotalEmAberto(), QStringLiteral("497,20"));
    TColumns& cols = tela->dbgResultados->Columns();
    // The same open total must also stand in the grid's footer, which is asked for separately from
    // the model's totals.
    EXPECT_EQ(tela->dbgResultados->TextoRodape(cols[cols.IndexOf(QStringLiteral("VR_EM_ABERTO"))]), QStringLiteral("497,20"));
    TColumns& ordem = tela->dbgResultados->Columns();
    // The handler is called as a click on the title would call it. Ascending by net value the rows
    // are 60,00, 78,80 and 537,60, an order that differs from that of the ids.
    tela->dbgResultadosTitleClick(ordem[ordem.IndexOf(QStringLiteral("VR_LIQ"))]);
    EXPECT_EQ(Coluna(d, "ID"), QStringLiteral("32702,32703,32701")) << "by net value";
    FotografarWidget(*tela, QStringLiteral("fmConAvanRecbtoEletr_resultados"));
    // An xlsx workbook is a zip archive, so its cells are checked only where unzip is installed.
    // The rest of the test runs either way.
    if (!QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty()) {
        const QList<QStringList> linhas = Exportar(*tela, QStringLiteral("recebimentos.xlsx"));
        QStringList linha;
        // The row is found by a cell that is exactly AUT327. If there is none, linha stays empty
        // and the check below fails.
        for (const QStringList& l : linhas)
            if (l.contains(QStringLiteral("AUT327"))) linha = l;
        EXPECT_TRUE(linha.contains(QStringLiteral("358,40"))) << linha.join(u'|').toStdString();
    }
    TColumns& colunas = tela->dbgResultados->Columns();
    const QStringList mostradas{"NUM_AUT", "TIPO_OPERACAO", "VR_LIQ"};
    // The listing prints the columns the grid shows, so hiding the others decides what goes on
    // paper.
    for (int i = 0; i < colunas.Count(); ++i) colunas[i].SetVisible(mostradas.contains(colunas[i].FieldName()));
    std::unique_ptr<TQuickRep> listagem = tela->CriarListagem(QStringLiteral("RECEBIMENTOS DE 21/10"));
    const QString texto = TextoDoPdf(*listagem, QStringLiteral("listagem_recebimentos"));
    // These texts cover the title given by the caller, an authorisation with a quote, accented
    // letters and the net value of receipt 32701.
    for (const char* t : {"RECEBIMENTOS DE 21/10", "D'A327", "Cartão de Débito", "537,60"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();

    // With no rows the footers read "0,00".
    tela->Filtros()->edtProcura->SetText(QStringLiteral("NADA"));
    // No authorisation of the day starts with NADA, so the search gives no rows. VR_VENDA was
    // hidden for the listing above, but its column is still in the list and its footer can still
    // be read.
    tela->btnPesquisarClick();
    EXPECT_EQ(tela->dbgResultados->TextoRodape(cols[cols.IndexOf(QStringLiteral("VR_VENDA"))]), QStringLiteral("0,00"));
}

// A receipt is one row whatever the payment rows of its note, and the other
// company's receipts are neither listed nor summed, whether their company
// comes from the note or from the receipt itself.
TEST_F(ConAvanRecbtoEletrTest, UmaLinhaPorRecebimentoESoDaEmpresa) {
    // The id is used as the document number too, and the company is the caller's choice. The notes
    // are dated 22/10, away from the demo's receipts of the 21st.
    const auto nota = [this](int Id, const char* Empresa) {
        Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, modelo, serie, documento, astatus, dvenda, "
                                "valor_contabil) values (:id, :e, 'S', '65', '002', :id, 'E', '2026-10-22 10:00', 60)"),
                 {{QStringLiteral("id"), Id}, {QStringLiteral("e"), QLatin1String(Empresa)}});
    };
    nota(36001, "1");
    nota(36002, "2");
    // Paid in two parts on two terminals; the receipt is the second part's.
    Executar(QStringLiteral("insert into notas_pgtos (id, nota_id, pgto_id, valor, nsu, pos_id) values "
                            "(36001, 36001, '03', 20, '000360010', 15600)"));
    // This terminal exists just for this test, so its name in the grid can come only from the
    // second payment.
    Executar(QStringLiteral("insert into pos (id, nome) values (36002, 'CAIXA 2')"));
    Executar(QStringLiteral("insert into notas_pgtos (id, nota_id, pgto_id, valor, nsu, pos_id) values "
                            "(36002, 36001, '04', 40, '000360011', 36002)"));
    // The three receipts share the NSU of the note's second payment, 000360011, and have no fees,
    // since one value serves as both sale and net. QVariant() leaves the note or the company null.
    const auto recebimento = [this](int Id, const QVariant& Nota, const QVariant& Empresa, double Valor) {
        Executar(QStringLiteral("insert into recbto_eletr (id, dh_transacao, nsu, tipo, tipo_parcelamento, "
                                "num_parcelas, status, vr_venda, vr_liq, nota_id, acodempresa) values (:id, "
                                "'2026-10-22 10:05', '000360011', 'CD', 'L', 1, 'A', :v, :v, :n, :e)"),
                 {{QStringLiteral("id"), Id}, {QStringLiteral("v"), Valor}, {QStringLiteral("n"), Nota},
                  {QStringLiteral("e"), Empresa}});
    };
    // The first receipt gets company 1 from its note, the second gets company 2 from its note, and
    // the third has no note and carries company 2 itself. Only the first may be listed.
    recebimento(36001, 36001, QVariant(), 60);
    recebimento(36002, 36002, QVariant(), 10);
    recebimento(36003, QVariant(), QStringLiteral("2"), 10);
    auto tela = Abrir();
    Neutra(*tela->Filtros());
    // The period is moved after Neutra, which would set it back to the 21st.
    tela->Filtros()->fmePeriodo->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 10, 22)));
    tela->Filtros()->fmePeriodo->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 10, 22)));
    tela->btnPesquisarClick();
    TClientDataSet& d = tela->Model().GetDataSet();
    EXPECT_EQ(Coluna(d, "ID"), QStringLiteral("36001"));
    // Of the note's two payments, the one with the receipt's NSU decides the terminal. A match on
    // the note alone would give two rows, or possibly the other terminal.
    EXPECT_EQ(Coluna(d, "NOME_POS"), QStringLiteral("CAIXA 2"));
    // Counting the receipt once per payment would give 120,00, and letting in the other company's
    // two receipts would give 80,00. Nothing has been settled, so the open total is 60,00 as well.
    EXPECT_EQ(tela->Model().GetTotalVenda(), QStringLiteral("60,00"));
    EXPECT_EQ(tela->Model().GetTotalEmAberto(), QStringLiteral("60,00"));
}

// The first half checks that a refused search leaves the results and the page alone; the second
// checks what leaving a code field does to the name beside it and to its box.
TEST_F(ConAvanRecbtoEletrTest, FiltroMarcadoVazioEIndicadoENomesDosCodigos) {
    auto tela = Abrir();
    TF& f = *tela->Filtros();
    Neutra(f);
    tela->btnPesquisarClick();
    // The rows of a good search are kept here, as a refused one must not clear or replace them.
    const QString antes = Coluna(tela->Model().GetDataSet(), "ID");
    const struct {
        std::function<void(TF&)> Filtro;
        const char* Mensagem;
    } casos[] = {
        {[](TF& F) {
             F.chkAdministradora->setChecked(true);
             // A zero in a code field counts as empty: the box is ticked but there is nothing to
             // filter by.
             F.edtCodAdm->SetAsInteger(0);
         },
         "Informe uma administradora válida e tente novamente"},
        {[](TF& F) {
             F.chkChaveAcesso->setChecked(true);
             F.edtChaveAcesso->SetText(QString());
         },
         "Informe uma chave de acesso válida e tente novamente"},
        {[](TF& F) {
             F.chkPedido->setChecked(true);
             F.edtNumPedido->SetAsInteger(0);
         },
         "Informe um pedido válido e tente novamente"},
        {[](TF& F) { F.fmePeriodo->SetDataFinal(QVariant()); }, "Informe um período válido e tente novamente"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mensagem);
        Neutra(f);
        // The good search left the form on the results page, so the filters page is chosen again
        // before checking that a refusal stays on it.
        tela->PageControl1->setCurrentWidget(tela->tbsFiltros);
        c.Filtro(f);
        EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { tela->btnPesquisarClick(); }), QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(Coluna(tela->Model().GetDataSet(), "ID"), antes);
        EXPECT_EQ(tela->PageControl1->currentWidget(), tela->tbsFiltros);
    }
    // The table points into the open form and its lambdas hold f by reference, so it must not
    // outlive tela.
    const struct {
        TztEdit* Cod;
        const char* Texto;
        std::function<void()> Sair;
        QCheckBox* Caixa;
        TztEdit* Nome;
        const char* Esperado;
        bool Marcado;
    } codigos[] = {
        {f.edtCodAdm, "15600", [&] { f.edtCodAdmExit(); }, f.chkAdministradora, f.edtNomeAdm,
         "REDE CARTÕES DO BRASIL S.A.", true},
        {f.edtCodAdm, "2", [&] { f.edtCodAdmExit(); }, f.chkAdministradora, f.edtNomeAdm,
         "Administradora de cartão não encontrada", false},
        {f.edtCodAdm, "0", [&] { f.edtCodAdmExit(); }, f.chkAdministradora, f.edtNomeAdm, "", false},
        {f.edtCodBandeira, "2", [&] { f.edtCodBandeiraExit(); }, f.chkBandeira, f.edtDescrBandeira, "MASTERCARD", true},
        {f.edtCodBandeira, "77", [&] { f.edtCodBandeiraExit(); }, f.chkBandeira, f.edtDescrBandeira,
         "Bandeira não encontrada", false},
    };
    for (const auto& c : codigos) {
        // The box starts in the opposite state to the expected one, so a handler that left it
        // alone would fail. Code 15600, for instance, must tick a box that starts unticked.
        c.Caixa->setChecked(!c.Marcado);
        c.Cod->SetText(QLatin1String(c.Texto));
        // The exit handler is called directly, with no need to move the focus. A known code shows
        // its name and ticks the box, an unknown one shows a message in the name field and unticks
        // it, and zero blanks the name and unticks it.
        c.Sair();
        EXPECT_EQ(c.Nome->Text(), QString::fromUtf8(c.Esperado)) << c.Texto;
        EXPECT_EQ(c.Caixa->isChecked(), c.Marcado) << c.Texto;
    }
}

// The grid's groups as the screen draws them, and, for each company, the six
// money footers under their columns equal to a plain sum over the company's
// receipts of the day (one with no money at all adds nothing).
TEST_F(ConAvanRecbtoEletrTest, GruposDaGradeERodapeDaEmpresa) {
    // These receipts have no note and no order, so their company is the one written on the receipt
    // itself.
    const auto recebimento = [this](int Id, const char* Empresa, const QVariant& Venda, double Adm, double Antecip,
                                    const QVariant& Liquido) {
        Executar(QStringLiteral("insert into recbto_eletr (id, dh_transacao, nsu, tipo, tipo_parcelamento, "
                                "num_parcelas, status, vr_venda, perc_taxa_adm, perc_taxa_antecip, vr_liq, acodempresa) "
                                "values (:id, '2026-10-23 09:30', :id, 'CC', 'L', 2, 'A', :v, :a, :t, :l, :e)"),
                 {{QStringLiteral("id"), Id}, {QStringLiteral("e"), QLatin1String(Empresa)},
                  {QStringLiteral("v"), Venda}, {QStringLiteral("a"), Adm}, {QStringLiteral("t"), Antecip},
                  {QStringLiteral("l"), Liquido}});
    };
    recebimento(36101, "1", 200, 2.5, 1.5, 192);
    // With sale and net null, the fees and the open amount are null too. The sums skip the row,
    // but it is still listed and counted.
    recebimento(36102, "1", QVariant(), 3, 0, QVariant());  // no money
    // The amounts are given as text, so they start as exact decimals and not as doubles: 2.5% of
    // 80.40 is 2.01, which leaves 78.39.
    recebimento(36103, "1", QStringLiteral("80.40"), 2.5, 0, QStringLiteral("78.39"));
    recebimento(36104, "2", 500, 2, 0, 490);
    // Money comes back as whole cents in a bigint, so no floating point enters the comparison:
    // 280.40 arrives as 28040. Settled titles are summed in a subquery, which keeps a receipt to
    // one row however many titles it has. Its company is the note's, else the order's, else its
    // own.
    const QString plano = QStringLiteral(
        "select count(*), cast(coalesce(sum(r.vr_venda), 0) * 100 as bigint), "
        "cast(coalesce(sum(r.vr_venda * r.perc_taxa_adm * 0.01), 0) * 100 as bigint), "
        "cast(coalesce(sum(r.vr_venda * r.perc_taxa_antecip * 0.01), 0) * 100 as bigint), "
        "cast(coalesce(sum(r.vr_liq), 0) * 100 as bigint), "
        "cast(coalesce(sum((select sum(cr.valor_pago) from contasreceber cr where cr.status = 'B' and "
        "cr.recbto_eletr_id = r.id)), 0) * 100 as bigint), "
        "cast(coalesce(sum(r.vr_liq - coalesce((select sum(cr.valor_pago) from contasreceber cr where "
        "cr.status = 'B' and cr.recbto_eletr_id = r.id), 0)), 0) * 100 as bigint) "
        "from recbto_eletr r left join notas n on (n.id = r.nota_id) left join pedidos p on (p.id = r.pedido_id) "
        "where r.dh_transacao >= '2026-10-23' and r.dh_transacao < '2026-10-24' "
        "and coalesce(n.acodempresa, p.acodempresa, r.acodempresa) = '%1'");
    // The order must match the sums in the query above, because the loop below pairs position i
    // with result column i + 1; column 0 is the count.
    const char* const somados[] = {"VR_VENDA", "VR_TX_ADM", "VR_TX_ANTECIP", "VR_LIQ", "VR_RECEBIDO", "VR_EM_ABERTO"};
    for (const char* empresa : {"1", "2"}) {
        SCOPED_TRACE(empresa);
        // The company is chosen before the form is opened, so the form works for that company from
        // the start.
        DefinirEmpresa(empresa);
        auto tela = Abrir();
        Neutra(*tela->Filtros());
        tela->Filtros()->fmePeriodo->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 10, 23)));
        tela->Filtros()->fmePeriodo->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 10, 23)));
        tela->btnPesquisarClick();
        TDBGrid& grade = *tela->dbgResultados;
        TColumns& cols = grade.Columns();
        if (QLatin1String(empresa) == QLatin1String("1")) {
            // Each shown column: its group (none for "-") and title, as the grid lists them.
            QStringList colunas;
            // This goes through the columns of the grid's model, the ones on display, and ColumnOf
            // gives the definition behind each position.
            for (int i = 0; i < grade.Model().columnCount(); ++i) {
                const TColumn& c = *grade.ColumnOf(i);
                colunas << (c.Faixa().isEmpty() ? QStringLiteral("-") : c.Faixa()) + u'/' + c.Title().Caption();
            }
            EXPECT_EQ(colunas.join(u'|'),
                      QString::fromUtf8(
                          "-/Data/Hora|Pedido/Serviço/Tipo|Pedido/Serviço/Número|Venda/Modelo|Venda/Número|"
                          "Venda/Chave de Acesso|Cliente/Código|Cliente/Nome|Administradora/Código|"
                          "Administradora/Nome|POS/Código|POS/Nome|POS/Serial|-/Tipo|-/Nº Aut|-/NSU|"
                          "Parcelamento/Tipo|Parcelamento/Qtde|Bandeira/Código|Bandeira/Descrição|"
                          "Bandeira/Cód. Sefaz|-/Vr Venda (A)|-/Tx Adm|-/Vr Tx Adm (B)|-/Tx Antecip|"
                          "-/Vr Tx Antecip (C)|-/Vr Liq (D)=(A)-(B)-(C)|-/Vr Parc|-/Vr Receb (E)|"
                          "-/Vr Em Aberto (F)=(D)-(E)"));
            // Stretches of columns without a group are left out, so the list holds the group
            // titles from left to right.
            QStringList faixas;
            for (const TDBGrid::TTrechoFaixa& t : grade.TrechosFaixas())
                if (!t.Titulo.isEmpty()) faixas << t.Titulo;
            EXPECT_EQ(faixas.join(u'|'),
                      QString::fromUtf8("Pedido/Serviço|Venda|Cliente|Administradora|POS|Parcelamento|Bandeira"));
        }
        const auto linhas = Consultar(plano.arg(QLatin1String(empresa)));
        // The query has no group by, so it gives one row even when no receipt matches. The check
        // on the count further down makes sure that the sums are not all trivially zero.
        ASSERT_EQ(linhas.size(), 1);
        EXPECT_EQ(linhas[0].value(0).toInt(), tela->Model().GetDataSet().RecordCount());
        ASSERT_GT(linhas[0].value(0).toInt(), 0);
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(somados[i]);
            // Scale / 100 is the number of Currency units in a cent, so the conversion stays in
            // integers: 28040 cents become 280,40. For company 1 the administrator's fees are 5,00
            // + 2,01 = 7,01.
            const Currency soma = Currency::FromUnits(linhas[0].value(i + 1).toLongLong() * (Currency::Scale / 100));
            const TColumn& c = cols[cols.IndexOf(QLatin1String(somados[i]))];
            EXPECT_EQ(grade.TextoRodape(c).trimmed(), FormatCurr(QStringLiteral(",0.00"), soma));
        }
        // Only the six money columns have a footer.
        for (int i = 0; i < cols.Count(); ++i)
            if (cols[i].Rodape().Tipo != trNenhum)
                EXPECT_TRUE(std::find(std::begin(somados), std::end(somados), cols[i].FieldName().toStdString()) !=
                            std::end(somados))
                    << cols[i].FieldName().toStdString();
    }
}

}  // namespace tst_fmConAvanRecbtoEletr_impl
