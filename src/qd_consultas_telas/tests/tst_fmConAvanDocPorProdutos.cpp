// The documents-by-product queries on the demo's 21/10/2026: each filter
// lists the document and product pairs a plain query selects; a product a
// document repeats is one row with the lines added up; a ticked filter left
// empty is told and keeps the last result; the choices kept per station; the
// grid sorted, exported and printed.
#include "BancoConsultas.h"

#include <fmConAvanDocPorProdutos.h>

#include <CustomEdit.h>
#include <DBGrids.h>
#include <DateUtils.h>
#include <Math.h>
#include <QdFotos.h>
#include <System.h>
#include <dmConAvanDocPorProdutosModel.h>
#include <frPeriodo.h>
#include <DBGrids.h>
#include <uFiltrosCompras.h>
#include <ztCtrls.h>
#include <ztDBCtrls.h>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QStandardPaths>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace tst_fmConAvanDocPorProdutos_impl {

using TT = TfrmConAvanDocPorProdutos;

// Fixture for the document-by-product screens. Its tests compare two texts of the same shape:
// Pares reads the rows a screen loaded, ParesPlanos asks the database directly, and both give
// sorted "note/product" pairs, so one string comparison covers missing, extra and repeated rows.
class ConAvanDocPorProdutosTest : public TBancoConsultas {
protected:
    // The caller owns the form, which closes when the pointer leaves its scope. It is shown
    // without a modal loop, so a test goes on to call the click handlers itself. Showing it also
    // matters to isVisible checks: in Qt the children of a hidden window all report false.
    template <class T>
    std::unique_ptr<T> Abrir() {
        std::unique_ptr<T> t(TForm::Create<T>());
        t->show();
        return t;
    }
    // "nota/produto" of each row, sorted.
    static QString Pares(TDataSet& D) {
        // Nothing removes duplicates here. If a product came back as two rows of one document, the
        // text would hold "32701/327001" twice and differ from the distinct list of ParesPlanos.
        QStringList s;
        for (D.First(); !D.Eof(); D.Next())
            s << D.FieldByName(QStringLiteral("NOTA_ID")).AsString() + u'/' +
                     D.FieldByName(QStringLiteral("COD_PROD")).AsString().trimmed();
        // Walking the rows leaves the cursor past the end; going back to the first lets callers
        // read fields of a real row right after the comparison.
        D.First();
        s.sort();
        return s.join(u',');
    }
    // Direcao is the note's tipo, 'S' going out or 'E' coming in, and the company is fixed at '1'.
    // Onde stands in parentheses, so an "or" inside it could not loosen the company and direction
    // conditions. The left joins keep lines whose product or order is unknown until Onde itself
    // asks something of prd or p.
    QString ParesPlanos(const QString& Direcao, const QString& Onde) {
        QStringList s;
        // Both texts go in through one arg call, which replaces the markers in a single pass; a
        // condition carrying its own percent sign, such as like 'ALICATE%', arrives unchanged.
        for (const auto& l : Consultar(QStringLiteral(
                 "select distinct n.id || '/' || trim(ni.acodproduto) from notas n "
                 "join notas_items ni on ni.nota_id = n.id join tipos_nota tn on tn.id = n.tipo_nota_id "
                 "left join produtos prd on prd.acodproduto = ni.acodproduto and prd.acodempresa = n.acodempresa "
                 "left join pedidos p on p.id = n.pedido_id "
                 "where n.acodempresa = '1' and n.tipo = '%1' and (%2)")
                                           .arg(Direcao, Onde)))
            s << l.value(0).toString();
        // Sorted as text, the same way Pares sorts, so neither the grid's order nor the database's
        // affects the comparison.
        s.sort();
        return s.join(u',');
    }
    // Lines the footer must still add: in each company a line of a product or a
    // CFOP no table knows and lines with money left null.
    void LinhasSemCadastro() {
        // Products belong to a company, and the joins match on both code and company. Company 2
        // therefore needs its own 327001, here with a cost of 12.00, or its lines would have no
        // cost to add up.
        Executar(QStringLiteral(
            "insert into PRODUTOS (ID, ACODEMPRESA, ACODPRODUTO, ADESCRICAO, TIPOPRODUTO, AUNIDADE, AREFERENCIA, "
            "ACODBARRAS, NPRECOVENDA, NPRECOCUSTO, ACLASSE, ASUBCLASSE, MARCA_ID, ICODFORN, FABRICANTE_ID, CLASS_FISCAL, "
            "LBALANCO, UPDATED, ALEGENDAALIQUOTA, APOSICAOALIQUOTA) values (32791, '2', '327001', 'CHAVE COMBINADA 13MM', "
            "'1', 'UN', 'CC-13', '7890003279011', 30.00, 12.00, 1, 101, 1, 1500, 1500, '82041100', 'F', 'F', 'F', '00')"));
        // The first marker serves twice: 32791 becomes the ID and, behind four zeros, the document
        // '000032791'. Issue and entry/exit dates are both noon of 21/10/2026, so the note falls
        // in the tests' period whichever date a screen filters by.
        const QString nota = QStringLiteral(
            "insert into NOTAS (ID, ACODEMPRESA, TIPO, TIPO_NOTA_ID, MODELO, ESPECIE, SERIE, DOCUMENTO, SESTACAO, ASTATUS, "
            "EMITIDA, FIN_NFE, DVENDA, DENTSAID, ACODCLIENTE, ACODFORNECEDOR, AUF, ACIDADE, CFOP, VALOR_CONTABIL, NTOTAL, "
            "NVALORDESC, NTOTDESCIT, AG_MARC_PRECO) values (%1, '2', '%2', %3, '55', 'N', '001', '0000%1', 1, 'E', 'T', "
            "'1', '2026-10-21 12:00:00', '2026-10-21 12:00:00', 32701, 1500, 'SP', 'CAMPINAS', '%4', 109.99, 109.99, "
            "null, null, 'F')");
        Executar(nota.arg(QStringLiteral("32791"), QStringLiteral("S"), QStringLiteral("1"), QStringLiteral("5.102")));
        Executar(nota.arg(QStringLiteral("32792"), QStringLiteral("E"), QStringLiteral("2"), QStringLiteral("1.102")));
        // The whole list of values replaces the single marker, so each text below must follow this
        // column order exactly, with null where money is left out.
        const QString linha = QStringLiteral(
            "insert into NOTAS_ITEMS (ID, NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, AUNIDADE, NUNID_TRANS, ASTATUS, CFOP, "
            "CST, NQTDE, NPRECO, NVALORDESC, NSUBTOTAL, NVALORLIQUIDO, VR_LIQ, VR_FRETE, VR_SEGURO, VR_DESPESAS, VR_PIS, "
            "VR_COFINS, DESCR_SERVICO) values (%1)");
        // The second value ties a line to its note. Four lines go to the two notes just inserted
        // for company 2; the last two join notes 32702 and 32705 of company 1. Codes 999999 and
        // 888888 have no product row inserted here, and the nulls are spread over discount,
        // freight, insurance, expenses, PIS and COFINS.
        for (const char* valores :
             {"3279101, 32791, 1, '2', '327001', 'UN', 1, 'E', '5.102', '000', 3, 30, 4.5, 90, 85.5, 85.5, 7.25, null, "
              "1.10, 1.4108, 6.498, 'CHAVE COMBINADA 13MM'",
              "3279102, 32791, 2, '2', '999999', 'UN', 1, 'E', '5.990', '090', 1, 19.99, null, 19.99, 19.99, 19.99, null, "
              "0.75, null, null, null, 'SERVICO AVULSO'",
              "3279201, 32792, 1, '2', '327001', 'CX', 10, 'E', '1.102', '000', 2, 120, null, 240, 240, 240, 12.34, null, "
              "null, null, null, 'CHAVE COMBINADA 13MM CX'",
              "3279202, 32792, 2, '2', '888888', 'UN', 1, 'E', '1.990', '090', 1, 15.5, 0.5, 15.5, 15, 15, null, null, "
              "2.2, null, null, 'PECA AVULSA'",
              "3270202, 32702, 2, '1', '327001', 'UN', 1, 'E', '5.990', '060', 1, 25, null, 25, 25, 25, 2.5, null, null, "
              "null, null, 'CHAVE COMBINADA 13MM'",
              "3270503, 32705, 3, '1', '888888', 'UN', 1, 'E', '1.990', '090', 2, 8.25, null, 16.5, 16.5, 16.5, null, "
              "0.35, null, null, null, 'PECA AVULSA'"})
            Executar(linha.arg(QLatin1String(valores)));
        // Checks the premise: were these CFOPs in operacoes, the lines would no longer stand for
        // an unknown CFOP. A fatal assertion leaves just this helper, not the calling test, and
        // being the last statement it skips nothing.
        ASSERT_TRUE(Consultar(QStringLiteral("select 1 from operacoes where acodnatope in ('5.990', '1.990')")).isEmpty());
    }
};

// Puts a screen back to one known state: a single day, no optional filter ticked, the default
// status and model marks. Cases share an open form, so without this call a filter from one case
// would narrow the next. Text typed in the edits is left alone; unticking the boxes is what takes
// those filters out.
void Neutra(TT& T) {
    T.fmePeriodo->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 10, 21)));
    T.fmePeriodo->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 10, 21)));
    // Index 0 filters by n.dvenda and index 1 by n.dentsaid, which is why the expected conditions
    // for exits and entries name different date columns.
    T.cboTipoData->setCurrentIndex(T.Saida() ? 0 : 1);
    for (QCheckBox* c : {T.chkProduto, T.chkClasse, T.chkSubclasse, T.chkMarca, T.chkFabricante, T.chkParticipante,
                         T.chkVendedor, T.chkCorretor, T.chkPedido, T.chkNumero, T.chkCFOP, T.chkSerie, T.chkNumSerieMFe,
                         T.chkTipoNota, T.chkEstacoes, T.chkRegiao, T.chkUF, T.chkMunicipio})
        c->setChecked(false);
    // Region and state exclude each other through their click handlers, so an earlier case may
    // have left one of them unavailable; both are enabled for the next.
    T.chkRegiao->setEnabled(true);
    T.chkUF->setEnabled(true);
    // The first two marks correspond to astatus 'E' and 'T'; the third, used alone in a later
    // case, is 'C'.
    for (int i = 0; i < T.ckbStatus->count(); ++i)
        T.ckbStatus->item(i)->setCheckState(i < 2 ? Qt::Checked : Qt::Unchecked);
    // Items 0, 3, 4 and 5 stay ticked, the pattern "100111", which the plain queries express as
    // models '00', '55', '59' and '65'.
    for (int i = 0; i < T.ckbModelo->count(); ++i)
        T.ckbModelo->item(i)->setCheckState(i == 0 || i >= 3 ? Qt::Checked : Qt::Unchecked);
    // Position 0 in the two comparison boxes means "equal to"; position 1, chosen by some cases,
    // turns the filter into "different from".
    T.cboTipoNumDoc->setCurrentIndex(0);
    T.cboComparadorTipoNota->setCurrentIndex(0);
    T.cboComparadorEstacoes->setCurrentIndex(0);
}

// Sets the box and the code without running the field's exit handler. That lets a test pass 0 and
// keep the filter ticked, the state the search has to refuse.
void Codigo(QCheckBox* Caixa, TztEdit* Edit, int Valor) {
    Caixa->setChecked(true);
    Edit->SetAsInteger(Valor);
}

// Writes the mark of each item, on or off, because Neutra does not touch the seller and broker
// lists and marks from an earlier choice would otherwise remain. Marcar receives both position and
// text, so a caller can choose by either.
void SoMarcado(QListWidget* Lista, const std::function<bool(int, const QString&)>& Marcar) {
    for (int i = 0; i < Lista->count(); ++i)
        Lista->item(i)->setCheckState(Marcar(i, Lista->item(i)->text()) ? Qt::Checked : Qt::Unchecked);
}

// The SQL counterpart of what Neutra leaves on the exit screen. Cases narrow it by appending "and
// ..." or swap a piece with replace. A replace whose piece is not found changes nothing, so the
// fragments quoted in the cases must match this text character for character.
const char* const Padrao =
    "n.dvenda between '2026-10-21 00:00' and '2026-10-21 23:59:59' and n.astatus in ('E', 'T') "
    "and n.modelo in ('00', '55', '59', '65') and tn.atipo in ('01', '05', '08')";

// Each choice lists exactly the document/product pairs a plain query selects.
TEST_F(ConAvanDocPorProdutosTest, FiltrosDeSaidaListamOQueAConsultaSimplesSeleciona) {
    // One form serves the whole table of cases, which also exercises a search following another
    // search with different filters.
    auto tela = Abrir<TfrmConAvanDocSaidaPorProdutos>();
    const QString padrao = QLatin1String(Padrao);
    const struct {
        const char* Nome;
        std::function<void(TT&)> Filtro;
        QString Onde;
    } casos[] = {
        {"defaults", [](TT&) {}, padrao},
        {"no status ticked: every status",
         [](TT& T) { SoMarcado(T.ckbStatus, [](int, const QString&) { return false; }); },
         QString(padrao).replace(QStringLiteral("n.astatus in ('E', 'T')"), QStringLiteral("1 = 1"))},
        {"cancelled only", [](TT& T) { SoMarcado(T.ckbStatus, [](int i, const QString&) { return i == 2; }); },
         QString(padrao).replace(QStringLiteral("n.astatus in ('E', 'T')"), QStringLiteral("n.astatus = 'C'"))},
        {"NFC-e only", [](TT& T) { SoMarcado(T.ckbModelo, [](int i, const QString&) { return i == 5; }); },
         padrao + QStringLiteral(" and n.modelo = '65'")},
        {"entry/exit date", [](TT& T) { T.cboTipoData->setCurrentIndex(1); },
         QString(padrao).replace(QStringLiteral("n.dvenda"), QStringLiteral("n.dentsaid"))},
        {"description begins with", [](TT& T) {
             T.chkProduto->setChecked(true);
             // Position 1 searches the start of the description, hence the like 'ALICATE%' in the
             // plain query; position 0, in the next case, asks for the exact code.
             T.cboFiltrosProduto->setCurrentIndex(1);
             T.edtProcura->SetText(QStringLiteral("ALICATE"));
         },
         padrao + QStringLiteral(" and prd.adescricao like 'ALICATE%'")},
        {"code", [](TT& T) {
             T.chkProduto->setChecked(true);
             T.cboFiltrosProduto->setCurrentIndex(0);
             T.edtProcura->SetText(QStringLiteral("327001"));
         },
         padrao + QStringLiteral(" and prd.acodproduto = '327001'")},
        {"group", [](TT& T) { Codigo(T.chkClasse, T.edtCodClasse, 1); }, padrao + QStringLiteral(" and prd.aclasse = 1")},
        {"subgroup", [](TT& T) { Codigo(T.chkSubclasse, T.edtCodSubclasse, 102); },
         padrao + QStringLiteral(" and prd.asubclasse = 102")},
        {"brand", [](TT& T) { Codigo(T.chkMarca, T.edtCodMarca, 1); }, padrao + QStringLiteral(" and prd.marca_id = 1")},
        {"manufacturer", [](TT& T) { Codigo(T.chkFabricante, T.edtCodFabricante, 1502); },
         padrao + QStringLiteral(" and prd.fabricante_id = 1502")},
        {"participant", [](TT& T) { Codigo(T.chkParticipante, T.edtCodParticipante, 32702); },
         padrao + QStringLiteral(" and n.acodcliente = 32702")},
        {"seller", [](TT& T) {
             T.chkVendedor->setChecked(true);
             // The list shows the code padded to three digits while the column holds 5. Including
             // " -" in the prefix keeps a longer code that begins with the same digits from being
             // ticked too.
             SoMarcado(T.ckbVendedores, [](int, const QString& S) { return S.startsWith(QLatin1String("005 -")); });
         },
         padrao + QStringLiteral(" and n.acodvendedor = 5")},
        {"broker", [](TT& T) {
             T.chkCorretor->setChecked(true);
             SoMarcado(T.ckbCorretores, [](int, const QString& S) { return S.startsWith(QLatin1String("1502 -")); });
         },
         padrao + QStringLiteral(" and n.acodcorretor = 1502")},
        {"DAV", [](TT& T) { Codigo(T.chkPedido, T.edtNumPedido, 32701); },
         padrao + QStringLiteral(" and p.tipo = 'V' and p.numero = 32701")},
        {"document number in six or nine digits", [](TT& T) {
             T.chkNumero->setChecked(true);
             // The plain query compares with an unquoted 32704, so by value: '032704' and
             // '000032704' would both count as that document.
             T.edtNumDoc->SetText(QStringLiteral("32704"));
         },
         padrao + QStringLiteral(" and n.documento = 32704")},
        {"access key", [](TT& T) {
             T.chkNumero->setChecked(true);
             T.cboTipoNumDoc->setCurrentIndex(2);
             // The key has 44 digits, far beyond a 64-bit integer, so it is handed over and
             // compared as text, unlike the document number above.
             T.edtNumDoc->SetText(QStringLiteral("35261011222333000181550010000327011327011009"));
         },
         padrao + QStringLiteral(" and n.chave_acesso = '35261011222333000181550010000327011327011009'")},
        {"line CFOP", [](TT& T) {
             T.chkCFOP->setChecked(true);
             T.edtCFOP->SetText(QStringLiteral("5.102"));
         },
         padrao + QStringLiteral(" and ni.cfop = '5.102'")},
        {"series", [](TT& T) {
             T.chkSerie->setChecked(true);
             T.edtSerie->SetText(QStringLiteral("002"));
         },
         padrao + QStringLiteral(" and n.serie = '002'")},
        {"MF-e serial", [](TT& T) {
             T.chkNumSerieMFe->setChecked(true);
             // Typed into the editable box rather than picked from its list; the expected
             // condition takes it as the beginning of the serial.
             T.cboNumeroSerieMFe->setEditText(QStringLiteral("9000327"));
         },
         padrao + QStringLiteral(" and n.numero_serie_ecf like '9000327%'")},
        {"other exits", [](TT& T) {
             T.chkTipoNota->setChecked(true);
             T.cboTipoNota->setCurrentIndex(2);
         },
         QString(padrao).replace(QStringLiteral("tn.atipo in ('01', '05', '08')"), QStringLiteral("tn.atipo = '08'"))},
        {"every type but sales", [](TT& T) {
             T.chkTipoNota->setChecked(true);
             // With "different from" the expected condition replaces the whole list of types, not
             // just one of them: an exit of a type outside '01', '05' and '08' belongs to the
             // result as well.
             T.cboComparadorTipoNota->setCurrentIndex(1);
             T.cboTipoNota->setCurrentIndex(0);
         },
         QString(padrao).replace(QStringLiteral("tn.atipo in ('01', '05', '08')"), QStringLiteral("tn.atipo <> '01'"))},
        {"station", [](TT& T) {
             T.chkEstacoes->setChecked(true);
             // Looks the station up by its stored number, since its position in the list depends
             // on the data. An absent station would give -1, which means nothing chosen.
             T.dlcbEstacoes->setCurrentIndex(T.dlcbEstacoes->findData(2));
         },
         padrao + QStringLiteral(" and n.sestacao = 2")},
        {"not the station", [](TT& T) {
             T.chkEstacoes->setChecked(true);
             T.cboComparadorEstacoes->setCurrentIndex(1);
             T.dlcbEstacoes->setCurrentIndex(T.dlcbEstacoes->findData(2));
         },
         padrao + QStringLiteral(" and n.sestacao <> 2")},
        {"south-east", [](TT& T) {
             T.chkRegiao->setChecked(true);
             // In Qt, setChecked does not emit clicked, so the handler that a user's click would
             // run is called by hand.
             T.chkRegiaoClick();
             T.cboRegiao->setCurrentIndex(3);
         },
         padrao + QStringLiteral(" and n.auf in ('ES', 'MG', 'RJ', 'SP')")},
        {"state", [](TT& T) {
             T.chkUF->setChecked(true);
             T.chkUFClick();
             T.SelecionarUF(QStringLiteral("RJ"));
         },
         padrao + QStringLiteral(" and n.auf = 'RJ'")},
        {"city with a quote", [](TT& T) {
             T.chkMunicipio->setChecked(true);
             // The apostrophe is typed once here and doubled in the plain query's literal; a
             // search that did not escape or bind it would break the statement or find nothing.
             T.edtDescrCidade->SetText(QStringLiteral("SANTA BARBARA D'O"));
         },
         padrao + QStringLiteral(" and n.acidade like 'SANTA BARBARA D''O%'")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Neutra(*tela);
        c.Filtro(*tela);
        tela->btnPesquisarClick();
        const QString esperado = ParesPlanos(QStringLiteral("S"), c.Onde);
        // Two empty lists would be equal and prove nothing, so each choice must select at least
        // one pair.
        EXPECT_FALSE(esperado.isEmpty()) << "the demo holds rows for each choice";
        EXPECT_EQ(Pares(tela->Model().GetDados()), esperado);
        EXPECT_EQ(tela->PageControl1->currentWidget(), tela->tbsResultados);
    }
    // Another company's documents never show.
    DefinirEmpresa("2");
    // The form stays open across the change of company, so the search has to use the company in
    // force when it runs. The last case left rows in the result, and an empty text here shows that
    // a search finding nothing clears them.
    Neutra(*tela);
    tela->btnPesquisarClick();
    EXPECT_EQ(Pares(tela->Model().GetDados()), QString());
}

// The sale NF-e repeats the wrench on two lines of 10: one row of 20 with the
// two lines' values; the margin over today's cost; the footer adds the rows.
TEST_F(ConAvanDocPorProdutosTest, ProdutoRepetidoNoDocumentoEUmaLinhaComASoma) {
    auto tela = Abrir<TfrmConAvanDocSaidaPorProdutos>();
    Neutra(*tela);
    Codigo(tela->chkParticipante, tela->edtCodParticipante, 32701);
    tela->btnPesquisarClick();
    TClientDataSet& d = tela->Model().GetDados();
    // Fatal on purpose: the rows located below and the footer's totals make sense just for these
    // two pairs.
    ASSERT_EQ(Pares(d), QStringLiteral("32701/327001,32701/327002"));
    // Figures by hand: 327001 sells 20 x 25,00 = 500,00 against a cost of 200,00, and (500 - 200)
    // / 200 gives 150,00%. 327002 sells for 60,00 what costs 70,00, and (60 - 70) / 70 gives
    // -14,29%. The margin is thus measured over cost, not over price.
    const struct {
        const char* Produto;
        double Qtde;
        const char* Unitario;
        const char* Bruto;
        const char* Lucro;
        const char* Custo;
    } linhas[] = {{"327001", 20, "25,00", "500,00", "150,00", "200,00"},
                  {"327002", 1, "60,00", "60,00", "-14,29", "70,00"}};
    for (const auto& l : linhas) {
        SCOPED_TRACE(l.Produto);
        // Locate moves the cursor, and the field reads that follow take their values from the row
        // it found.
        ASSERT_TRUE(d.Locate(QStringLiteral("COD_PROD"), QLatin1String(l.Produto), {}));
        EXPECT_DOUBLE_EQ(d.FieldByName(QStringLiteral("QTDE_PROD")).AsFloat(), l.Qtde);
        EXPECT_EQ(d.FieldByName(QStringLiteral("PR_UNIT_PROD")).DisplayText(), QLatin1String(l.Unitario));
        EXPECT_EQ(d.FieldByName(QStringLiteral("VR_BRUTO_PROD")).DisplayText(), QLatin1String(l.Bruto));
        EXPECT_EQ(d.FieldByName(QStringLiteral("PERC_LUCRO_PROD")).DisplayText(), QLatin1String(l.Lucro));
        EXPECT_EQ(d.FieldByName(QStringLiteral("VR_CUSTO_PROD")).DisplayText(), QLatin1String(l.Custo));
    }
    // The cursor is still on the last product located. Both rows belong to the same document, so
    // either would show these document columns.
    EXPECT_EQ(d.FieldByName(QStringLiteral("ACGC")).DisplayText(), QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("DESC_MODELO")).AsString().trimmed(), QString::fromUtf8("55. NF Eletrônica"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("DESC_TIPO_PED")).AsString(), QStringLiteral("DAV"));
    TDBGrid& grade = *tela->dbgResultados;
    // Finds the column by field name, so the checks do not depend on where it stands in the grid.
    const auto rodape = [&](const char* Campo) {
        return grade.TextoRodape(grade.Columns()[grade.Columns().IndexOf(QLatin1String(Campo))]);
    };
    // The footer under the reference holds the number of rows, not a sum; the money columns add up
    // as 500,00 + 60,00 and 200,00 + 70,00.
    EXPECT_EQ(rodape("REFERENCIA_PROD"), QStringLiteral("2"));
    EXPECT_EQ(rodape("VR_BRUTO_PROD"), QStringLiteral("560,00"));
    EXPECT_EQ(rodape("VR_CUSTO_PROD"), QStringLiteral("270,00"));
}

// The purchase NF-e by entry date; its purchase order's number finds it, the
// sales order of that number is no purchase order; its issuer.
TEST_F(ConAvanDocPorProdutosTest, EntradasPorFornecedorEPedidoDeCompra) {
    auto tela = Abrir<TfrmConAvanDocEntradaPorProdutos>();
    // Differs from the exit defaults in the date column and in the document types, the two things
    // that follow from the direction.
    const QString padrao = QStringLiteral(
        "n.dentsaid between '2026-10-21 00:00' and '2026-10-21 23:59:59' and n.astatus in ('E', 'T') "
        "and n.modelo in ('00', '55', '59', '65') and tn.atipo in ('02', '06', '07')");
    const struct {
        const char* Nome;
        std::function<void(TT&)> Filtro;
        QString Onde;
    } casos[] = {
        {"defaults", [](TT&) {}, padrao},
        {"issuer", [](TT& T) { Codigo(T.chkParticipante, T.edtCodParticipante, 1500); },
         padrao + QStringLiteral(" and n.acodfornecedor = 1500")},
        {"purchase order", [](TT& T) { Codigo(T.chkPedido, T.edtNumPedido, 32705); },
         padrao + QStringLiteral(" and p.tipo = 'C' and p.numero = 32705")},
        {"purchases", [](TT& T) {
             T.chkTipoNota->setChecked(true);
             // The type list depends on the screen: the first entry means '02' here and '01' on
             // the exit screen.
             T.cboTipoNota->setCurrentIndex(0);
         },
         QString(padrao).replace(QStringLiteral("tn.atipo in ('02', '06', '07')"), QStringLiteral("tn.atipo = '02'"))},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Neutra(*tela);
        c.Filtro(*tela);
        tela->btnPesquisarClick();
        const QString esperado = ParesPlanos(QStringLiteral("E"), c.Onde);
        EXPECT_FALSE(esperado.isEmpty());
        EXPECT_EQ(Pares(tela->Model().GetDados()), esperado);
    }
    TClientDataSet& d = tela->Model().GetDados();
    // FindField answers null for an absent field where FieldByName would raise an error. The
    // margin belongs to exits, so the entry result does not carry the field at all.
    EXPECT_EQ(d.FindField(QStringLiteral("PERC_LUCRO_PROD")), nullptr);
    // Read from the first row of the last case's result, where Pares left the cursor; the display
    // format pads 1500 to six digits.
    EXPECT_EQ(d.FieldByName(QStringLiteral("COD_PARTICIPANTE")).DisplayText(), QStringLiteral("001500"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("DESC_TIPO_PED")).AsString(), QStringLiteral("CPR"));
    EXPECT_FALSE(tela->chkVendedor->isVisible());
    // The searches left the results page in front, so the filters page is brought forward before
    // its picture is taken.
    tela->PageControl1->setCurrentWidget(tela->tbsFiltros);
    FotografarWidget(*tela, QStringLiteral("fmConAvanDocEntradaPorProdutos_filtros"));
}

// A ticked filter left empty is told; the search stops on the Filtros page
// and the last result and what was typed stay.
TEST_F(ConAvanDocPorProdutosTest, FiltroMarcadoVazioEIndicadoENadaSePerde) {
    auto tela = Abrir<TfrmConAvanDocSaidaPorProdutos>();
    Neutra(*tela);
    tela->btnPesquisarClick();
    // Reference for the whole test: after each refused search the result must still read exactly
    // like this.
    const QString antes = Pares(tela->Model().GetDados());
    ASSERT_FALSE(antes.isEmpty());
    const struct {
        std::function<void(TT&)> Filtro;
        const char* Mensagem;
    } casos[] = {
        {[](TT& T) {
             T.chkProduto->setChecked(true);
             // Blanks alone count as nothing typed.
             T.edtProcura->SetText(QStringLiteral("  "));
         },
         "Informe algum dado para consultar pelo produto e tente novamente"},
        {[](TT& T) { Codigo(T.chkClasse, T.edtCodClasse, 0); }, "Informe um grupo válido e tente novamente"},
        {[](TT& T) { Codigo(T.chkMarca, T.edtCodMarca, 0); }, "Informe uma marca válida e tente novamente"},
        {[](TT& T) { Codigo(T.chkParticipante, T.edtCodParticipante, 0); },
         "Informe um participante válido e tente novamente"},
        {[](TT& T) {
             T.chkVendedor->setChecked(true);
             // No seller ticked is refused, whereas no status ticked means every status, as the
             // exit filters' test shows.
             SoMarcado(T.ckbVendedores, [](int, const QString&) { return false; });
         },
         "Selecione pelo menos um vendedor e tente novamente"},
        {[](TT& T) { Codigo(T.chkPedido, T.edtNumPedido, 0); }, "Informe um Pedido/OS/DAT válido e tente novamente"},
        {[](TT& T) {
             T.chkNumero->setChecked(true);
             T.cboTipoNumDoc->setCurrentIndex(1);
             T.edtNumDoc->SetText(QStringLiteral("0"));
         },
         "Informe um número do documento válido e tente novamente"},
        {[](TT& T) {
             T.chkEstacoes->setChecked(true);
             T.dlcbEstacoes->setCurrentIndex(-1);
         },
         "Informe uma estação válida e tente novamente"},
        {[](TT& T) {
             T.chkMunicipio->setChecked(true);
             T.edtDescrCidade->SetText(QString());
         },
         "Informe um Município válido e tente novamente"},
        {[](TT& T) { T.fmePeriodo->SetDataFinal(QVariant()); }, "Informe um período válido e tente novamente"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mensagem);
        Neutra(*tela);
        // Starting on the filters page makes the check below meaningful: the first search ended on
        // the results page, and a refused one must not go there.
        tela->PageControl1->setCurrentWidget(tela->tbsFiltros);
        c.Filtro(*tela);
        // Recusa runs the click with the message boxes scripted and hands back the text shown,
        // which must match in full, accents included.
        EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { tela->btnPesquisarClick(); }), QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(tela->PageControl1->currentWidget(), tela->tbsFiltros);
        EXPECT_EQ(Pares(tela->Model().GetDados()), antes);
    }
    // Leaving a code: the name or the "não cadastrado" text, the filter ticked as found.
    const struct {
        // Expected outcome of leaving a code field: a known code brings the name and ticks the
        // filter, an unknown one brings the "não cadastrada" text and unticks it, and 0 clears the
        // name and unticks it.
        TztEdit* Cod;
        int Valor;
        std::function<void()> Sair;
        QCheckBox* Caixa;
        TztEdit* Nome;
        const char* Texto;
        bool Marcado;
    } codigos[] = {
        {tela->edtCodMarca, 2, [&] { tela->edtCodMarcaExit(); }, tela->chkMarca, tela->edtDescrMarca, "AÇOPLUS", true},
        {tela->edtCodMarca, 999, [&] { tela->edtCodMarcaExit(); }, tela->chkMarca, tela->edtDescrMarca,
         "Marca não cadastrada", false},
        {tela->edtCodClasse, 0, [&] { tela->edtCodClasseExit(); }, tela->chkClasse, tela->edtDescrClasse, "", false},
        {tela->edtCodParticipante, 32701, [&] { tela->edtCodParticipanteExit(); }, tela->chkParticipante,
         tela->edtNomeParticipante, "PRADO & D'ANGELO FERRAGENS LTDA", true},
    };
    for (const auto& c : codigos) {
        // The box starts at the opposite of the expected state, so the check passes just when the
        // exit handler itself changes it.
        c.Caixa->setChecked(!c.Marcado);
        c.Cod->SetAsInteger(c.Valor);
        c.Sair();
        EXPECT_EQ(c.Nome->Text(), QString::fromUtf8(c.Texto)) << c.Valor;
        EXPECT_EQ(c.Caixa->isChecked(), c.Marcado) << c.Valor;
    }
}

// Status, model and document-type choices come back on the next opening;
// region and state exclude each other; the grid sorts, exports and prints.
TEST_F(ConAvanDocPorProdutosTest, EscolhasGuardadasGradeOrdenadaExportadaEListada) {
    {
        // The block's end destroys this form before the second one opens. The choices made in its
        // last lines must be kept by then, as the new form is checked against them.
        auto tela = Abrir<TfrmConAvanDocSaidaPorProdutos>();
        // One digit per item, '1' for ticked. These opening marks are the same ones Neutra
        // restores.
        EXPECT_EQ(MarcasComoTexto(*tela->ckbStatus), QStringLiteral("11000000000"));
        EXPECT_EQ(MarcasComoTexto(*tela->ckbModelo), QStringLiteral("100111"));
        EXPECT_FALSE(tela->chkTipoNota->isChecked());
        tela->SelecionarUF(QStringLiteral("RJ"));
        // An unknown state code must leave the earlier selection in place, so the box still shows
        // RJ.
        tela->SelecionarUF(QStringLiteral("XX"));
        EXPECT_EQ(tela->cboUF->currentText(), QStringLiteral("RJ - Rio de Janeiro"));
        tela->chkUF->setChecked(true);
        tela->chkUFClick();
        tela->chkRegiao->setChecked(true);
        tela->chkRegiaoClick();
        EXPECT_FALSE(tela->chkUF->isChecked());

        Neutra(*tela);
        tela->btnPesquisarClick();
        TColumns& colunas = tela->dbgResultados->Columns();
        EXPECT_FALSE(colunas[colunas.IndexOf(QStringLiteral("VR_PIS_PROD"))].Visible());
        EXPECT_EQ(colunas[colunas.IndexOf(QStringLiteral("VR_FRET_PROD"))].Title().Caption(), QStringLiteral("Vr. Frete "));
        // A click on a title sorts by that column, ascending here. Equal quantities side by side
        // still pass is_sorted.
        tela->dbgResultadosTitleClick(colunas[colunas.IndexOf(QStringLiteral("QTDE_PROD"))]);
        TClientDataSet& d = tela->Model().GetDados();
        QList<double> qtdes;
        for (d.First(); !d.Eof(); d.Next()) qtdes << d.FieldByName(QStringLiteral("QTDE_PROD")).AsFloat();
        EXPECT_TRUE(std::is_sorted(qtdes.begin(), qtdes.end()));
        FotografarWidget(*tela, QStringLiteral("fmConAvanDocSaidaPorProdutos_resultados"));
        tela->PageControl1->setCurrentWidget(tela->tbsFiltros);
        FotografarWidget(*tela, QStringLiteral("fmConAvanDocSaidaPorProdutos_filtros"));

        // Where unzip is not installed the workbook check is left out and the rest of the test
        // goes on.
        if (!QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty()) {
            const QList<QStringList> celulas = Exportar(*tela, QStringLiteral("saidas_produtos.xlsx"));
            QStringList linha;
            // The description alone could match the same product in another document; the quantity
            // 20, two lines of 10, points to the summed row.
            for (const QStringList& l : celulas)
                if (l.contains(QStringLiteral("CHAVE COMBINADA 13MM")) && l.contains(QStringLiteral("20"))) linha = l;
            EXPECT_FALSE(linha.isEmpty()) << "the summed wrench row";
            // The footer line closes the sheet, under its columns as the grid shows it.
            ASSERT_FALSE(celulas.isEmpty());
            TDBGrid& grade = *tela->dbgResultados;
            const QStringList rodape = celulas.last();
            EXPECT_TRUE(rodape.contains(QStringLiteral("Qtde:"))) << rodape.join(u'|').toStdString();
            EXPECT_TRUE(rodape.contains(grade.TextoRodape(colunas[colunas.IndexOf(QStringLiteral("VR_BRUTO_PROD"))]).trimmed()))
                << rodape.join(u'|').toStdString();
        }
        const QStringList mostradas{"COD_PROD", "DESCR_PROD", "QTDE_PROD", "DOCUMENTO"};
        // Hiding columns changes the grid itself, so it comes after the export and footer checks,
        // which need the full set. The listing is then made with these four.
        for (int i = 0; i < colunas.Count(); ++i) colunas[i].SetVisible(mostradas.contains(colunas[i].FieldName()));
        std::unique_ptr<TQuickRep> listagem = tela->CriarListagem(QStringLiteral("SAÍDAS DE 21/10"));
        const QString texto = TextoDoPdf(*listagem, QStringLiteral("listagem_saidas"));
        for (const char* t : {"SAÍDAS DE 21/10", "CHAVE COMBINADA 13MM", "ALICATE UNIVERSAL 8 POL", "32701"})
            EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();

        tela->chkTipoNota->setChecked(true);
        tela->cboTipoNota->setCurrentIndex(2);
        // Shorter than the list on purpose: the items beyond the third end up unticked, which the
        // next opening shows as "10100000000".
        MarcarPeloTexto(*tela->ckbStatus, QStringLiteral("101"));
    }
    auto tela = Abrir<TfrmConAvanDocSaidaPorProdutos>();
    EXPECT_TRUE(tela->chkTipoNota->isChecked());
    EXPECT_EQ(tela->cboTipoNota->currentText(), QString::fromUtf8("Outras saídas"));
    EXPECT_EQ(MarcasComoTexto(*tela->ckbStatus), QStringLiteral("10100000000"));
    auto entrada = Abrir<TfrmConAvanDocEntradaPorProdutos>();
    EXPECT_FALSE(entrada->chkTipoNota->isChecked()) << "each screen keeps its own choices";
}

// The groups over the titles as the grid shows them, the document's columns
// grey, a negative margin red; under the columns "Qtde:", the number of rows
// and the sums of a plain query over the same lines, in each company and
// direction, a line of an unknown product or CFOP and null money included.
TEST_F(ConAvanDocPorProdutosTest, GruposCoresERodapeConferemComAConsultaSimples) {
    // Inserted before any screen opens or plain query runs, so both sides of the comparison count
    // these lines.
    LinhasSemCadastro();
    // Pairs a footer column with the expression that must give its sum. Cost is today's product
    // cost times the quantity, so a line without a product row has a null cost and adds nothing.
    const char* const somadas[][2] = {
        {"VR_BRUTO_PROD", "ni.nsubtotal"},   {"VR_DESC_PROD", "ni.nvalordesc"},
        {"VR_LIQ_PROD", "ni.nvalorliquido"}, {"VR_CUSTO_PROD", "prd.nprecocusto * ni.nqtde"},
        {"VR_PIS_PROD", "ni.vr_pis"},        {"VR_COFINS_PROD", "ni.vr_cofins"},
        {"VR_FRET_PROD", "ni.vr_frete"},     {"VR_SEGURO_PROD", "ni.vr_seguro"},
        {"VR_DESPESAS_PROD", "ni.vr_despesas"}};
    QString somas;
    // Scaled by 10000 and cast to a whole number, the unit Currency stores, so the sums compare
    // exactly with no floating point between: 1.4108 travels as 14108. The coalesce turns a sum
    // over nothing but nulls into 0.
    for (const auto& s : somadas)
        somas += QStringLiteral(", cast(coalesce(sum(%1), 0) * 10000 as bigint)").arg(QLatin1String(s[1]));
    // Starts at "between" because the date column goes in front of it later, n.dvenda for exits or
    // n.dentsaid for entries.
    const QString doDia = QStringLiteral(
        " between '2026-10-21 00:00' and '2026-10-21 23:59:59' and n.astatus in ('E', 'T') "
        "and n.modelo in ('00', '55', '59', '65')");
    const struct {
        bool Saida;
        const char* Empresa;
    } casos[] = {{true, "1"}, {true, "2"}, {false, "1"}, {false, "2"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Saida ? "going out, company " : "coming in, company ") + c.Empresa);
        // Set before the screen is created, so the form opens and searches in the company under
        // test.
        DefinirEmpresa(c.Empresa);
        std::unique_ptr<TT> tela;
        if (c.Saida) tela = Abrir<TfrmConAvanDocSaidaPorProdutos>();
        else tela = Abrir<TfrmConAvanDocEntradaPorProdutos>();
        TDBGrid& grade = *tela->dbgResultados;
        TColumns& colunas = grade.Columns();
        const auto coluna = [&](const char* Campo) -> TColumn& { return colunas[colunas.IndexOf(QLatin1String(Campo))]; };
        EXPECT_EQ(grade.TextoRodape(coluna("VR_CUSTO_PROD")), QStringLiteral("0,00")) << "before the first search";
        Neutra(*tela);
        tela->btnPesquisarClick();

        // Stretches of columns without a group come back with an empty title; the runs of bars in
        // the expected text are those, and their number matters as much as the names.
        QStringList faixas;
        for (const TDBGrid::TTrechoFaixa& t : grade.TrechosFaixas()) faixas << t.Titulo;
        EXPECT_EQ(faixas.join(u'|'),
                  QString::fromUtf8(c.Saida ? "Identificação do Produto|Dados da Venda/Saída|CFOP|Estoque|Marca|Grupo|"
                                              "Sub-Grupo|Fornecedor|Fabricante|Identificação do Documento|"
                                              "Participante|Vendedor|Corretor||||Pedido/OS/DAT||||"
                                            : "Identificação do Produto|Dados da Venda/Saída|CFOP|Estoque|Marca|Grupo|"
                                              "Sub-Grupo|Fornecedor da últ. compra|Fabricante|"
                                              "Identificação do Documento|Emitente|||Pedido/OS/DAT"));

        const QString onde = QStringLiteral("n.acodempresa = '%1' and n.tipo = '%2' and %3%4 and tn.atipo in %5")
                                 .arg(QLatin1String(c.Empresa), c.Saida ? QStringLiteral("S") : QStringLiteral("E"),
                                      c.Saida ? QStringLiteral("n.dvenda") : QStringLiteral("n.dentsaid"), doDia,
                                      c.Saida ? QStringLiteral("('01', '05', '08')") : QStringLiteral("('02', '06', '07')"));
        // The count takes distinct document and product pairs, as the grid has one row for each,
        // while the sums run over all the lines. Going out, the two lines added to company 2
        // contribute 90 + 19.99 = 109.99 of gross value, 12.00 x 3 = 36.00 of cost and 1.10 + 0.75
        // = 1.85 of expenses.
        const auto plano = Consultar(QStringLiteral(
            "select count(distinct n.id || '/' || trim(ni.acodproduto))%1 from notas n "
            "join notas_items ni on ni.nota_id = n.id join tipos_nota tn on tn.id = n.tipo_nota_id "
            "left join produtos prd on prd.acodproduto = ni.acodproduto and prd.acodempresa = n.acodempresa "
            "where %2").arg(somas, onde));
        ASSERT_EQ(plano.size(), 1);
        const int linhas = plano[0].value(0).toInt();
        EXPECT_GE(linhas, 2) << "a known and an unknown product";
        EXPECT_EQ(tela->Model().GetDados().RecordCount(), linhas);
        EXPECT_EQ(grade.TextoRodape(coluna("COD_PROD")), QStringLiteral("Qtde:"));
        EXPECT_EQ(grade.TextoRodape(coluna("REFERENCIA_PROD")), QString::number(linhas));
        for (size_t i = 0; i < std::size(somadas); ++i) {
            SCOPED_TRACE(somadas[i][0]);
            // Column 0 is the row count, so the sum of entry i sits at i + 1; somadas and the
            // select list must keep the same order.
            const Currency soma = Currency::FromUnits(plano[0].value(int(i) + 1).toLongLong());
            TColumn& col = coluna(somadas[i][0]);
            // The value is compared exactly and the text apart from it, so a rounding slip is not
            // hidden by the two decimals displayed.
            EXPECT_EQ(grade.ValorRodape(col).value<Currency>(), soma);
            EXPECT_EQ(grade.TextoRodape(col).trimmed(), FormatCurr(QStringLiteral(",0.00"), soma));
            EXPECT_EQ(grade.AlinhamentoRodape(col) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        }
        // Guards against a footer and a query that agree just because both are zero.
        EXPECT_GT(grade.ValorRodape(coluna("VR_BRUTO_PROD")).value<Currency>(), Currency());

        // Grey from the document's number on, wherever the column stands.
        TDataSetModel& modelo = grade.Model();
        // Searches the model's own columns by field name, since their positions need not be those
        // of the grid's column list. A field not found leaves the default style.
        const auto celula = [&](int Linha, const char* Campo) {
            TCellText t;
            for (int v = 0; v < modelo.columnCount(); ++v)
                if (modelo.ColumnAt(v)->FieldName() == QLatin1String(Campo)) modelo.CellText(modelo.index(Linha, v), t);
            return t;
        };
        const QColor cinza(223, 223, 223);
        EXPECT_EQ(celula(0, "DOCUMENTO").Style.Background, cinza);
        EXPECT_EQ(celula(0, "VALOR_CONTABIL").Style.Background, cinza);
        EXPECT_NE(celula(0, "DESCR_PROD").Style.Background, cinza);
        // The margin exists on the exit screen alone, and company 1's sales provide both a loss
        // and a gain.
        if (c.Saida && QLatin1String(c.Empresa) == QLatin1String("1")) {
            TClientDataSet& d = tela->Model().GetDados();
            // -1 means no such row. The walk keeps the last row of each kind, and a margin of
            // exactly 0 counts with the positive ones, which must not be red.
            int negativa = -1, positiva = -1;
            for (int l = 0; l < d.GridRowCount(); ++l)
                d.ReadGridRow(l, [&] {
                    (d.FieldByName(QStringLiteral("PERC_LUCRO_PROD")).AsFloat() < 0 ? negativa : positiva) = l;
                });
            ASSERT_GE(negativa, 0) << "the pliers sold below today's cost";
            ASSERT_GE(positiva, 0);
            EXPECT_EQ(celula(negativa, "PERC_LUCRO_PROD").Style.Foreground, QColor(Qt::red));
            EXPECT_NE(celula(positiva, "PERC_LUCRO_PROD").Style.Foreground, QColor(Qt::red));
        }
    }
}

}  // namespace tst_fmConAvanDocPorProdutos_impl
