#include "BancoReceber.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <SysUtils.h>
#include <Variants.h>
#include <IBQuery.h>
#include <QuickRpt.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <dmRelatorios.h>
#include <dmSequencias.h>
#include <fmConRecebimentos.h>
#include <fmDlgGerarRemessaCobranca.h>
#include <fmDlgMudaCateg.h>
#include <fmDlgParaBaixaAutom.h>
#include <uBaixaTodosRecebimentos.h>
#include <uAppCore.h>
#include <uGradeConsulta.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_fmConRecebimentos_impl {

// A receivable as the tests need it; the clock stands at 13/12/2026.
struct TTitulo {
    int Id;
    const char* Documento;
    const char* Status = "A";
    const char* Vencto = "2026-12-31";
    double Nominal = 100;
    int Cliente = 7;
    const char* Empresa = "1";
    QVariant VendaId = {};
    const char* TipoDoc = "D";
    const char* Pgto = nullptr;
    double Desconto = 0, Abatimento = 0, Multa = 0;
    QVariant ParentId = {};
};

// The console on the fixture: customer 7 with account 507, the company's
// account 900 (the settlement account), 4,6 % interest a month.
class TfrmConRecebimentosTest : public TBancoReceber {
protected:
    TfrmConRecebimentosTest() {
        for (const char* p : {"CONRECEBIMENTOS", "CR_TODOS_CLI", "CON_CR_BAIXADOS", "ALTERAR_CR", "EXPRECEBIMENTOS"}) {
            Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values (:p, :p) "
                                    "matching (acodprograma)"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
            Executar(QStringLiteral("update or insert into tabperm (acodusuario, acodprograma) values (8, :p) "
                                    "matching (acodusuario, acodprograma)"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
        }
        Direitos("TTTTTT", 8);
        ContaDoCliente(7);
        Executar(QStringLiteral("insert into contas (id, nome, numero, saldo, tipo, bloqueada, acodempresa) values "
                                "(900, 'CAIXA GERAL', '900', 0, 'D', 'F', '1')"));
        Ajustar(QStringLiteral("njurosmora"), 4.6);
        Ajustar(QStringLiteral("bx_conta_id"), 900);
        // New titles (a remainder) take ids above the tests' own.
        Executar(QStringLiteral("alter sequence CR_IDGEN restart with 1000"));
    }
    void Titulo(const TTitulo& T) {
        Executar(QStringLiteral("insert into contasreceber (id, documento, desdobramento, tipo_doc, cliente_id, "
                                "data_emissao, data_vencto, data_vencto_real, data_pgto, status, situacao, "
                                "valor_nominal, valor_original, valor_pago, juros, multa, desconto, vr_abatimento, "
                                "acodempresa, lenviarconta, categoria_id, venda_id, parent_id) values (:id, :doc, 'A', "
                                ":tipo, :cli, '2026-10-01', :v, :v, :pg, :st, 'E', :n, :n, 0, 0, :m, :d, :a, :e, "
                                "'T', 3, :venda, :pai)"),
                 {{QStringLiteral("id"), T.Id},
                  {QStringLiteral("doc"), QString::fromLatin1(T.Documento)},
                  {QStringLiteral("tipo"), QString::fromLatin1(T.TipoDoc)},
                  {QStringLiteral("cli"), T.Cliente},
                  {QStringLiteral("v"), QString::fromLatin1(T.Vencto)},
                  {QStringLiteral("pg"), T.Pgto ? QVariant(QString::fromLatin1(T.Pgto)) : QVariant()},
                  {QStringLiteral("st"), QString::fromLatin1(T.Status)},
                  {QStringLiteral("n"), T.Nominal},
                  {QStringLiteral("m"), T.Multa},
                  {QStringLiteral("d"), T.Desconto},
                  {QStringLiteral("a"), T.Abatimento},
                  {QStringLiteral("e"), QString::fromLatin1(T.Empresa)},
                  {QStringLiteral("venda"), T.VendaId},
                  {QStringLiteral("pai"), T.ParentId}});
        // The entry credited the customer's account with an open title.
        if (QLatin1String(T.Status) == QLatin1String("A"))
            Executar(QStringLiteral("update contas set saldo = saldo + :n where cliente_id = :c"),
                     {{QStringLiteral("n"), T.Nominal}, {QStringLiteral("c"), T.Cliente}});
    }
    void Nota(int Id, const char* Documento, QVariant CupomId = {}) {
        Executar(QStringLiteral("insert into notas (id, documento, acodempresa, cupom_id) values (:id, :d, '1', :c)"),
                 {{QStringLiteral("id"), Id}, {QStringLiteral("d"), QString::fromLatin1(Documento)},
                  {QStringLiteral("c"), CupomId}});
    }
    // The console as its action opens it, with every filter box unticked.
    TfrmConRecebimentos* Console() {
        auto* t = Abrir<TfrmConRecebimentos>();
        for (QCheckBox* c : {t->chkDataIni, t->chkDataFin, t->chkStatus, t->chkCliente, t->chkDocumento})
            c->setChecked(false);
        return t;
    }
    // The documents of the result, in its order, as "doc/status".
    static QString Linhas(TfrmConRecebimentos& T) {
        QStringList l;
        TDataSet& d = T.ztQuery1;
        for (d.First(); !d.Eof(); d.Next())
            l << d.FieldByName(QStringLiteral("DOCUMENTO")).AsString();
        return l.join(QLatin1Char(','));
    }
    QString Coluna(const QString& Sql) {
        QStringList l;
        for (const auto& r : Consultar(Sql)) l << VarToStr(r[0]);
        return l.join(QLatin1Char(','));
    }
};

}  // namespace tst_fmConRecebimentos_impl

using namespace tst_fmConRecebimentos_impl;

// The document filter, the note-number kinds and the status filter as a
// table; every search is of the current company and binds what was typed.
TEST_F(TfrmConRecebimentosTest, FiltersSelectTheCompanysTitles) {
    Nota(501, "000000012");
    Nota(502, "000012");
    Nota(503, "12");
    Nota(504, "120");
    Nota(505, "000000077", 503);  // linked to the note "12"
    Titulo({1, "N9", "A", "2026-12-31", 100, 7, "1", 501});
    Titulo({2, "N6", "A", "2026-12-31", 100, 7, "1", 502});
    Titulo({3, "N2", "B", "2026-12-31", 100, 7, "1", 503, "D", "2026-12-01"});
    Titulo({4, "N120", "A", "2026-12-31", 100, 7, "1", 504});
    Titulo({5, "O'BRIEN", "C"});
    Titulo({6, "OUTRA", "A", "2026-12-31", 100, 7, "2"});  // another company's
    struct {
        const char* Caso;
        int Tipo;          // document kind; -1 none
        const char* Texto;
        bool Semelhantes;
        int Status;        // -1 unticked
        const char* Esperado;
    } const casos[] = {
        {"no filter", -1, "", true, -1, "N120,N2,N6,N9,O'BRIEN"},
        {"DF Origem 12", TfrmConRecebimentos::tdDFOrigem, "12", true, -1, "N2,N6,N9"},
        {"DF Vinculado 77", TfrmConRecebimentos::tdDFVinculado, "77", true, -1, "N2"},
        {"exact empty document", TfrmConRecebimentos::tdDocumento, "", false, -1, ""},
        {"similar empty document", TfrmConRecebimentos::tdDocumento, "", true, -1, "N120,N2,N6,N9,O'BRIEN"},
        {"a quote typed", TfrmConRecebimentos::tdDocumento, "O'BRIEN", false, -1, "O'BRIEN"},
        {"similar N1", TfrmConRecebimentos::tdDocumento, "N1", true, -1, "N120"},
        {"open", -1, "", true, 0, "N120,N6,N9"},
        {"open and settled", -1, "", true, 3, "N120,N2,N6,N9"},
        {"cancelled", -1, "", true, 2, "O'BRIEN"},
    };
    TfrmConRecebimentos* t = Console();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        t->chkDocumento->setChecked(c.Tipo >= 0);
        t->cboTipoDocumento->setCurrentIndex(c.Tipo);
        t->edtDocAPesq->SetText(QString::fromLatin1(c.Texto));
        t->chkLike->setChecked(c.Semelhantes);
        t->chkStatus->setChecked(c.Status >= 0);
        if (c.Status >= 0) t->cboStatus->setCurrentIndex(c.Status);
        t->btnPesquisarClick();
        EXPECT_EQ(Linhas(*t), QString::fromLatin1(c.Esperado));
    }
}

// The rows the console used to give with a distinct over its joined rows: customer 7 holds a second account
// like the first and a third of another motive, note 503 has two linked notes of one number and one of
// another. For each filter the rows and the count are the distinct statement's, the joins left whole.
TEST_F(TfrmConRecebimentosTest, RowsAndTotalsEqualTheDistinctStatementOverEveryJoinedRow) {
    Executar(QStringLiteral("insert into contas (id, nome, cliente_id, bloqueada, acodempresa) "
                            "select 601, 'SEGUNDA', cliente_id, bloqueada, acodempresa from contas where id = 507"));
    Executar(QStringLiteral("insert into contas (id, nome, cliente_id, bloqueada, motivo, acodempresa) "
                            "values (602, 'TERCEIRA', 7, 'T', 'INADIMPLENTE', '1')"));
    Nota(501, "000000012");
    Nota(503, "12");
    Nota(505, "000000077", 503);
    Nota(506, "000000077", 503);
    Nota(507, "000000078", 503);
    Titulo({1, "N9", "A", "2026-12-31", 100, 7, "1", 501});
    Titulo({3, "N2", "B", "2026-12-31", 100, 7, "1", 503, "D", "2026-12-01"});
    Titulo({5, "O'BRIEN", "C"});
    Titulo({6, "OUTRA", "A", "2026-12-31", 100, 7, "2"});
    const struct {
        const char* Caso;
        int Tipo;
        const char* Texto;
        int Linhas;
    } casos[] = {
        // N9 and O'BRIEN once per kind of account, N2 also once per linked number.
        {"no filter", -1, "", 8},
        {"DF Origem 12", TfrmConRecebimentos::tdDFOrigem, "12", 6},
        {"DF Vinculado 77", TfrmConRecebimentos::tdDFVinculado, "77", 2},
        {"similar N", TfrmConRecebimentos::tdDocumento, "N", 6},
    };
    const auto linhas = [](TDataSet& D) {
        QStringList l;
        for (D.First(); !D.Eof(); D.Next())
            l << QStringList{D.FieldByName(QStringLiteral("DOCUMENTO")).AsString(),
                             D.FieldByName(QStringLiteral("MOTIVO")).AsString(),
                             D.FieldByName(QStringLiteral("NUM_DOC_VINC")).AsString()}
                     .join(u'/');
        return l;
    };
    TfrmConRecebimentos* t = Console();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        t->chkDocumento->setChecked(c.Tipo >= 0);
        t->cboTipoDocumento->setCurrentIndex(c.Tipo);
        t->edtDocAPesq->SetText(QString::fromLatin1(c.Texto));
        t->chkLike->setChecked(true);
        t->btnPesquisarClick();
        QString sql = t->ztQuery1.SQL().Text();
        sql.replace(QRegularExpression(QStringLiteral("\\s*and not exists \\(select 1 from \\w+ \\w+ where [^()]*\\)")),
                    QString());
        sql.replace(QStringLiteral("SELECT ALL"), QStringLiteral("SELECT DISTINCT"));
        ASSERT_FALSE(sql.contains(QStringLiteral("not exists"))) << sql.toStdString();
        TIBQuery antiga;
        antiga.SetDatabase(&Connection->GetDatabase());
        antiga.SetTransaction(&Connection->GetTransaction());
        antiga.SQL().SetText(sql);
        antiga.Params().AssignValues(t->ztQuery1.Params());
        antiga.Open();
        QStringList esperadas = linhas(antiga), obtidas = linhas(t->ztQuery1);
        EXPECT_EQ(obtidas.size(), c.Linhas);
        EXPECT_EQ(t->edtQtde->AsInteger(), esperadas.size());
        esperadas.sort();
        obtidas.sort();
        EXPECT_EQ(obtidas, esperadas);
    }
}

// With the agreement setting on, an agreement customer lists its members' titles.
// Before the first search the grid shows the captions the search gives its
// columns, never the fields' names; its dates carry the year whole.
TEST_F(TfrmConRecebimentosTest, TheGridShowsItsCaptionsBeforeTheFirstSearchAndWholeYears) {
    Titulo({1, "BOL-1"});
    TfrmConRecebimentos* t = Console();
    const auto titulos = [g = t->dbgResultados] {
        QStringList l;
        for (int i = 0; i < g->model()->columnCount(); ++i) l << g->model()->headerData(i, Qt::Horizontal).toString();
        return l;
    };
    const QStringList antes = titulos();
    EXPECT_TRUE(antes.contains(QString::fromUtf8("Emissão"))) << antes.join(u'|').toStdString();
    t->btnPesquisarClick();
    EXPECT_EQ(antes, titulos());
    ASSERT_TRUE(t->ztQuery1.Locate(QStringLiteral("DOCUMENTO"), QStringLiteral("BOL-1")));
    EXPECT_EQ(t->ztQuery1.FieldByName(QStringLiteral("DATA_VENCTO")).DisplayText(), QStringLiteral("31/12/2026"));
    EXPECT_EQ(t->ztQuery1.FieldByName(QStringLiteral("DATA_EMISSAO")).DisplayText(), QStringLiteral("01/10/2026"));
}

TEST_F(TfrmConRecebimentosTest, AnAgreementCustomerListsItsMembersTitles) {
    Executar(QStringLiteral("insert into cliente (acodcliente, anome, acodempresa, tipo_cadastro) values "
                            "(40, 'CONVENIO SAUDE', '1', 'C')"));
    Executar(QStringLiteral("insert into cliente (acodcliente, anome, acodempresa, tipo_cadastro, parent_id) values "
                            "(41, 'ASSOCIADO', '1', 'N', 40)"));
    Ajustar(QStringLiteral("con_recebimentos_convenio"), QStringLiteral("T"));
    Titulo({1, "DO-CONVENIO", "A", "2026-12-31", 100, 40});
    Titulo({2, "DO-ASSOCIADO", "A", "2026-12-31", 100, 41});
    TfrmConRecebimentos* t = Console();
    t->chkCliente->setChecked(true);
    t->edtClienteID->SetText(QStringLiteral("40"));
    t->btnPesquisarClick();
    EXPECT_EQ(Linhas(*t), QStringLiteral("DO-ASSOCIADO"));
}

// Days late of settled titles, the open amount of an overdue one, and the
// colours of the rows.
TEST_F(TfrmConRecebimentosTest, CalculatedColumnsAndRowColours) {
    Titulo({1, "ANTECIPADO", "B", "2026-12-10", 100, 7, "1", {}, "D", "2026-12-07"});
    Titulo({2, "ATRASADO", "B", "2026-11-20", 100, 7, "1", {}, "D", "2026-11-25"});
    Titulo({3, "HOJE", "A", "2026-12-13"});
    Titulo({4, "ONTEM", "A", "2026-12-12"});
    Titulo({5, "PARCIAL", "A", "2026-12-31", 50, 7, "1", {}, "D", nullptr, 0, 0, 0, 3});
    Executar(QStringLiteral("update contasreceber set data_vencto = '2026-11-18' where id = 2"));
    TfrmConRecebimentos* t = Console();
    t->btnPesquisarClick();
    TDataSet& d = t->ztQuery1;
    auto Dias = [&](const char* Doc) {
        d.Locate(QStringLiteral("DOCUMENTO"), QString::fromLatin1(Doc));
        return d.FieldByName(QStringLiteral("DiasAtraso")).AsInteger();
    };
    EXPECT_EQ(Dias("ANTECIPADO"), 3);
    EXPECT_EQ(Dias("ATRASADO"), 7);  // from the nominal due date 18/11
    EXPECT_EQ(Dias("ONTEM"), 1);
    auto Estilo = [&](const char* Doc) {
        d.Locate(QStringLiteral("DOCUMENTO"), QString::fromLatin1(Doc));
        TCellStyle e;
        t->dbgResultados->OnGetCellStyle(0, t->dbgResultados->Columns()[0], e);
        return e;
    };
    EXPECT_EQ(Estilo("HOJE").Foreground, QColor(Qt::blue));
    EXPECT_EQ(Estilo("ONTEM").Foreground, QColor(Qt::red));
    EXPECT_EQ(Estilo("PARCIAL").Background, QColor(255, 128, 128));
    EXPECT_EQ(t->edtQtde->AsInteger(), 5);
}

// A search larger than a packet: the grid holds the first rows while the
// rest wait at the database, and the count and the totals line (asked of the
// database) are those of every row of the company: the stored columns as a
// plain sum gives them, the calculated ones as the walk over every row adds
// them up, ties of half a cent included (225,00 a day late at 4,6 %: 0,34;
// the fine of 1,80 at 2,5 %: 0,04).
TEST_F(TfrmConRecebimentosTest, TheFirstRowsShowBeforeTheLastIsReadAndTheTotalsAreEveryRows) {
    Ajustar(QStringLiteral("npercmulta"), 2.5);
    LoteDeTitulos("contasreceber", "cliente_id", 7);
    Titulo({1, "EMPATE-JUROS", "A", "2026-12-12", 225});
    Titulo({2, "EMPATE-MULTA", "A", "2026-12-12", 1.80});
    TfrmConRecebimentos* t = Console();
    PesquisarAlemDeUmPacote(*t, "contasreceber", false);

    TDataSet& d = t->ztQuery1;
    auto Valor = [](TztEdit* Edit) { return QString::number(Edit->AsFloat(), 'f', 2); };
    int linhas = 0;
    Currency juros, multa, aberto;
    for (d.First(); !d.Eof(); d.Next()) {
        ++linhas;
        juros += d.FieldByName(QStringLiteral("Vr_Juros")).AsCurrency();
        multa += d.FieldByName(QStringLiteral("Vr_Multa")).AsCurrency();
        aberto += d.FieldByName(QStringLiteral("Vr_EmAberto")).AsCurrency();
    }
    EXPECT_FALSE(d.MoreRows());
    EXPECT_EQ(t->edtQtde->AsInteger(), linhas);
    EXPECT_EQ(Valor(t->edtJurosMulta), QString::number((juros + multa).ToDouble(), 'f', 2));
    EXPECT_EQ(Valor(t->edtEmAberto), QString::number(aberto.ToDouble(), 'f', 2));
    ASSERT_TRUE(d.Locate(QStringLiteral("DOCUMENTO"), QStringLiteral("EMPATE-JUROS")));
    EXPECT_EQ(d.FieldByName(QStringLiteral("Vr_Juros")).AsCurrency(), Currency(0.34));
    ASSERT_TRUE(d.Locate(QStringLiteral("DOCUMENTO"), QStringLiteral("EMPATE-MULTA")));
    EXPECT_EQ(d.FieldByName(QStringLiteral("Vr_Multa")).AsCurrency(), Currency(0.04));
}

// The print button follows the result: enabled once the first search is on
// screen, left alone by the searches after it (disabling and enabling it
// again made the window lay its toolbar out before the rows were painted),
// disabled when the result closes.
TEST_F(TfrmConRecebimentosTest, ThePrintButtonFollowsTheResultNotEachSearch) {
    Titulo({1, "A"});
    TfrmConRecebimentos* t = Console();
    const auto esperar = [t] {
        for (int i = 0; i < 50 && !t->actImprimir->Enabled(); ++i) QCoreApplication::processEvents();
    };
    EXPECT_FALSE(t->actImprimir->Enabled());
    t->btnPesquisarClick();
    esperar();
    EXPECT_TRUE(t->actImprimir->Enabled());

    QSignalSpy mudancas(t->actImprimir, &QAction::enabledChanged);
    t->btnPesquisarClick();
    esperar();
    EXPECT_EQ(mudancas.count(), 0);
    EXPECT_TRUE(t->actImprimir->Enabled());

    t->ztQuery1.Close();
    EXPECT_FALSE(t->actImprimir->Enabled());
}

// Sorting by the open amount (no database column) sorts the rows here; a
// second click reverses it, and the totals stay.
TEST_F(TfrmConRecebimentosTest, SortingByAComputedColumnSortsInMemory) {
    Titulo({1, "A", "A", "2026-12-31", 300});
    Titulo({2, "B", "A", "2026-12-31", 100});
    Titulo({3, "C", "A", "2026-12-31", 200});
    TfrmConRecebimentos* t = Console();
    t->btnPesquisarClick();
    t->dbgResultadosTitleClick(QStringLiteral("Vr_EmAberto"));
    EXPECT_EQ(Linhas(*t), QStringLiteral("B,C,A"));
    t->dbgResultadosTitleClick(QStringLiteral("Vr_EmAberto"));
    EXPECT_EQ(Linhas(*t), QStringLiteral("A,C,B"));
    // A database column goes back to the database's order.
    t->dbgResultadosTitleClick(QStringLiteral("DOCUMENTO"));
    EXPECT_EQ(Linhas(*t), QStringLiteral("A,B,C"));
    t->dbgResultadosTitleClick(QStringLiteral("DOCUMENTO"));
    EXPECT_EQ(Linhas(*t), QStringLiteral("C,B,A"));
}

// The situation of every title of the search: only the filter's titles of
// the company change; a search without a filter asks first, with the count.
TEST_F(TfrmConRecebimentosTest, BulkSituationReachesOnlyTheSearchsTitles) {
    Titulo({1, "ABERTO"});
    Titulo({2, "BAIXADO", "B", "2026-12-31", 100, 7, "1", {}, "D", "2026-12-01"});
    Titulo({3, "OUTRA", "A", "2026-12-31", 100, 7, "2"});
    TfrmConRecebimentos* t = Console();
    t->chkStatus->setChecked(true);
    t->cboStatus->setCurrentIndex(0);
    t->btnPesquisarClick();
    t->mnuOkClick(3);  // "Protesto"
    EXPECT_EQ(Coluna(QStringLiteral("select situacao from contasreceber order by id")), QStringLiteral("P,E,E"));

    t->chkStatus->setChecked(false);
    t->btnPesquisarClick();
    Caixas.Limpar();
    Caixas.Responder(IDNO);
    t->mnuOkClick(2);
    ASSERT_FALSE(Caixas.Caixas().isEmpty());
    EXPECT_TRUE(Caixas.Caixas().front().Texto.contains(QStringLiteral("todos os 2 títulos"))) << qPrintable(Caixas.Caixas().front().Texto);
    EXPECT_EQ(Coluna(QStringLiteral("select situacao from contasreceber order by id")), QStringLiteral("P,E,E"));
}

// Settling all: nominal 100,00, discount 5,00, rebate 2,00, interest 1,50,
// fine 2,00 and 10 % more discount pay 86,50; the accounts move as the
// settlement says.
TEST_F(TfrmConRecebimentosTest, SettleAllPaysWithInterestFineAndDiscounts) {
    Ajustar(QStringLiteral("cod_cliente"), 12);  // the discount percentage instead of the total
    Titulo({1, "DUP-1", "A", "2026-12-03", 100, 7, "1", {}, "D", nullptr, 5, 2, 2});
    TfrmConRecebimentos* t = Console();
    t->btnPesquisarClick();
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgParamBaixaAutomatica&>(F);
        EXPECT_EQ(d.Conta().toInt(), 900);
        EXPECT_FALSE(d.edtValorTotal->isVisibleTo(&d));
        d.edtDesconto->SetAsFloat(10);
        return int(mrOk);
    });
    t->BaixarTodos1Click();
    const auto titulo = Consultar(QStringLiteral("select status, cast(valor_pago as varchar(20)), "
                                                 "cast(desconto as varchar(20)), conta_id from contasreceber"));
    ASSERT_EQ(titulo.size(), 1);
    EXPECT_EQ(VarToStr(titulo[0][0]) + "|" + VarToStr(titulo[0][1]) + "|" + VarToStr(titulo[0][2]) + "|" +
                  VarToStr(titulo[0][3]),
              QStringLiteral("B|86.50|15.00|900"));
    EXPECT_EQ(Historico(507), QStringList{QStringLiteral("D|-100,00|RC DOC DUP-1 ")});
    EXPECT_EQ(Historico(900), (QStringList{QStringLiteral("R|100,00|RC DUP-1 "), QString::fromUtf8("R|3,50|JRS/MLT DOC NºDUP-1"),
                                           QString::fromUtf8("D|-5,00|DESC DOC NºDUP-1"),
                                           QString::fromUtf8("D|-10,00|DESC ADIC DOC NºDUP-1"),
                                           QString::fromUtf8("D|-2,00|ABAT DOC NºDUP-1")}));
    EXPECT_EQ(Saldo(900), Currency(86.5));
}

// A partial payment of 300,00 on 500,00 settles every open title in full and
// leaves one remainder of 200,00 credited to the customer; a second partial
// payment in the same minute gets a document of its own.
TEST_F(TfrmConRecebimentosTest, PartialPaymentLeavesOneRemainderTitle) {
    Titulo({1, "DUP-1", "A", "2026-12-31", 200});
    Titulo({2, "DUP-2", "A", "2026-12-31", 300});
    Titulo({3, "DUP-3", "C", "2026-12-31", 50});
    TfrmConRecebimentos* t = Console();
    t->chkCliente->setChecked(true);
    t->edtClienteID->SetText(QStringLiteral("7"));
    auto Pagar = [&] {
        t->btnPesquisarClick();
        QdTeste::TModalRoteirizado modal;
        modal.Esperar([](TForm& F) {
            auto& d = dynamic_cast<TfrmDlgParamBaixaAutomatica&>(F);
            EXPECT_EQ(d.ValorTotal(), Currency(500));
            d.edtValorPago->SetAsFloat(300);
            d.edtValorPagoExit();
            EXPECT_EQ(d.lblMensagem->text(), QStringLiteral("Pagamento Parcial"));
            EXPECT_EQ(d.Restante(), Currency(200));
            return int(mrOk);
        });
        t->BaixarTodos1Click();
    };
    Pagar();
    const auto restante = Consultar(QStringLiteral("select documento, desdobramento, cast(valor_nominal as "
                                                   "varchar(20)), cast(valor_original as varchar(20)), aobs_adicional "
                                                   "from contasreceber where id > 3"));
    ASSERT_EQ(restante.size(), 1);
    EXPECT_EQ(VarToStr(restante[0][0]), QStringLiteral("PP1312261030"));
    EXPECT_EQ(VarToStr(restante[0][1]) + VarToStr(restante[0][2]) + "|" + VarToStr(restante[0][3]),
              QStringLiteral("A200.00|500.00"));
    // The list names every title of the search, the cancelled one too.
    EXPECT_TRUE(VarToStr(restante[0][4]).startsWith(
        QStringLiteral("Pagamento parcial referente ao(s) titulos:  DUP-1/A, DUP-2/A, DUP-3/A, ")));
    EXPECT_EQ(Coluna(QStringLiteral("select status from contasreceber where id <= 3 order by id")),
              QStringLiteral("B,B,C"));
    EXPECT_EQ(Historico(507).last(), QStringLiteral("R|200,00|Restante de PGTO Parcial PP1312261030/A"));

    // The remainder is now the open title of the search: paid in part again within the minute.
    Executar(QStringLiteral("update contasreceber set valor_nominal = 500 where documento = 'PP1312261030'"));
    Executar(QStringLiteral("update contas set saldo = saldo + 300 where id = 507"));
    Pagar();
    EXPECT_EQ(Coluna(QStringLiteral("select documento from contasreceber where id > 3 order by id")),
              QStringLiteral("PP1312261030,PP1312261030-2"));
}

// A blocked company account refuses the credit: nothing of the settlement stays.
TEST_F(TfrmConRecebimentosTest, ABlockedAccountRollsTheWholeSettlementBack) {
    Titulo({1, "DUP-1"});
    Titulo({2, "DUP-2"});
    Executar(QStringLiteral("update contas set bloqueada = 'T' where id = 900"));
    TfrmConRecebimentos* t = Console();
    t->btnPesquisarClick();
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm&) { return int(mrOk); });
    EXPECT_THROW(t->BaixarTodos1Click(), Exception);
    EXPECT_EQ(Coluna(QStringLiteral("select status from contasreceber order by id")), QStringLiteral("A,A"));
    EXPECT_TRUE(Historico(507).isEmpty());
    EXPECT_TRUE(Consultar(QStringLiteral("select 1 from log_sys")).isEmpty());
}

// The category of every title of the search, and of the marked rows only.
TEST_F(TfrmConRecebimentosTest, CategoryChangesReachTheSearchOrTheMarkedRows) {
    Executar(QStringLiteral("insert into categoria (acodcategoria, adescricao, acodempresa) values (4, 'SERVICOS', '1')"));
    Titulo({1, "A"});
    Titulo({2, "B"});
    Titulo({3, "C", "B", "2026-12-31", 100, 7, "1", {}, "D", "2026-12-01"});
    TfrmConRecebimentos* t = Console();
    t->chkStatus->setChecked(true);
    t->btnPesquisarClick();
    QdTeste::TModalRoteirizado modal;
    auto Escolher = [](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgMudaCategoria&>(F);
        d.dlcbCategorias->setCurrentIndex(d.dlcbCategorias->findText(QStringLiteral("SERVICOS")));
        return int(mrOk);
    };
    modal.Esperar(Escolher);
    t->Categorias1Click();
    EXPECT_EQ(Coluna(QStringLiteral("select categoria_id from contasreceber order by id")), QStringLiteral("4,4,3"));

    Executar(QStringLiteral("update contasreceber set categoria_id = 3"));
    t->chkStatus->setChecked(false);
    t->btnPesquisarClick();
    t->ztQuery1.Locate(QStringLiteral("DOCUMENTO"), QStringLiteral("C"));
    t->dbgResultados->SelectedRows().SetCurrentRowSelected(true);
    modal.Esperar(Escolher);
    t->Categorias2Click();
    EXPECT_EQ(Coluna(QStringLiteral("select categoria_id from contasreceber order by id")), QStringLiteral("3,3,4"));

    // OK with no category chosen changes nothing and says so, for the search and the marked rows.
    for (auto acao : {&TfrmConRecebimentos::Categorias1Click, &TfrmConRecebimentos::Categorias2Click}) {
        modal.Esperar([](TForm& F) {
            dynamic_cast<TfrmDlgMudaCategoria&>(F).dlcbCategorias->setCurrentIndex(-1);
            return int(mrOk);
        });
        (t->*acao)();
        EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Nenhuma categoria foi escolhida; nenhum título foi alterado."));
        EXPECT_EQ(Coluna(QStringLiteral("select categoria_id from contasreceber order by id")), QStringLiteral("3,3,4"));
    }
}

// A user without the rights names one customer and sees only open titles.
TEST_F(TfrmConRecebimentosTest, RightsFixTheCustomerAndStatusFilters) {
    GravarDireitos(8, "FFFFFF", QStringLiteral("CR_TODOS_CLI"));
    GravarDireitos(8, "FFFFFF", QStringLiteral("CON_CR_BAIXADOS"));
    Logar(8);
    auto* t = Abrir<TfrmConRecebimentos>();
    EXPECT_TRUE(t->chkCliente->isChecked());
    EXPECT_FALSE(t->chkCliente->isEnabled());
    EXPECT_TRUE(t->chkStatus->isChecked());
    EXPECT_FALSE(t->cboStatus->isEnabled());
    EXPECT_EQ(t->cboStatus->currentIndex(), 0);
    GravarDireitos(8, "FFFFFF", QStringLiteral("EXPRECEBIMENTOS"));
    Logar(8);
    EXPECT_THROW(t->mnuExportarClick(), ESecurityError);
}

// A saved profile comes back into the filter; without a date box its period is Null.
TEST_F(TfrmConRecebimentosTest, AProfileSavesAndLoadsTheFilter) {
    TfrmConRecebimentos* t = Console();
    t->chkTipoDoc->setChecked(true);
    t->cboTipoDoc->setCurrentIndex(3);  // Boleto
    t->chkSituacao->setChecked(true);
    t->cboSituacoes->setCurrentIndex(3);
    t->chkStatus->setChecked(true);
    t->cboStatus->setCurrentIndex(1);
    t->GravarPerfil(QStringLiteral("BOLETOS EM PROTESTO"));
    const auto linha = Consultar(QStringLiteral("select descricao, con_dataini, custom_periodo, tipo_doc, situacao, "
                                                "status, tipo_data from perfil_con_cp_cr"));
    ASSERT_EQ(linha.size(), 1);
    QStringList valores;
    for (const auto& v : linha[0]) valores << (v.isNull() ? QStringLiteral("<null>") : VarToStr(v));
    EXPECT_EQ(valores.join(QLatin1Char('|')), QStringLiteral("BOLETOS EM PROTESTO|F|<null>|B|P|B|P"));

    t->chkTipoDoc->setChecked(false);
    t->cboTipoDoc->setCurrentIndex(0);
    t->cboStatus->setCurrentIndex(0);
    t->CarregarPerfil(linha.isEmpty() ? QVariant() : Consultar(QStringLiteral("select id from perfil_con_cp_cr"))[0][0]);
    EXPECT_TRUE(t->chkTipoDoc->isChecked());
    EXPECT_EQ(t->cboTipoDoc->currentIndex(), 3);
    EXPECT_EQ(t->cboStatus->currentIndex(), 1);
    EXPECT_EQ(t->cboSituacoes->currentIndex(), 3);
}

// One grid font serves every console of the station: the font command's
// choice, held to sizes 6 to 14, is what a console opened later shows; a mix
// of styles keeps the stored style; restoring asks first. The row marks of
// the clip menu reach every row of the result.
TEST_F(TfrmConRecebimentosTest, TheGridFontIsTheStationsAndMarksReachEveryRow) {
    auto gravado = [](const char* Entrada) {
        return GetLocalConfig().LerString(QStringLiteral("GridFontStyle.") + QLatin1String(Entrada), QStringLiteral("-"));
    };
    TfrmConRecebimentos* t = Console();
    QFont negrito(QStringLiteral("Verdana"), 20);
    negrito.setBold(true);
    GradeConsulta::AdotarFonte(*t->dbgResultados, negrito);
    t->GravarFonteGrade();
    EXPECT_EQ(gravado("TamFonte"), QStringLiteral("14"));
    EXPECT_EQ(gravado("EstiloFonte"), QStringLiteral("0"));
    // A console opened again reads the station's font (opening it closes the first one: t follows).
    t = Console();
    const QFont aberto = t->dbgResultados->font();
    EXPECT_EQ(aberto.family(), QStringLiteral("Verdana"));
    EXPECT_EQ(aberto.pointSize(), 14);
    EXPECT_TRUE(aberto.bold());

    QFont misto(QStringLiteral("Arial"), 9);
    misto.setItalic(true);
    misto.setUnderline(true);
    GradeConsulta::AdotarFonte(*t->dbgResultados, misto);
    t->GravarFonteGrade();
    EXPECT_EQ(gravado("EstiloFonte"), QStringLiteral("0")) << "italic underlined has no code";
    EXPECT_TRUE(t->dbgResultados->font().bold());
    EXPECT_FALSE(t->dbgResultados->font().italic());

    Caixas.Responder(IDNO);
    t->Restaurar1Click();
    EXPECT_EQ(gravado("NomeFonte"), QStringLiteral("Arial"));
    Caixas.Responder(IDYES);
    t->Restaurar1Click();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Restaurar Padrões"));
    EXPECT_EQ(gravado("NomeFonte"), QStringLiteral("Tahoma"));
    EXPECT_EQ(gravado("TamFonte"), QStringLiteral("8"));
    EXPECT_EQ(gravado("EstiloFonte"), QStringLiteral("4"));
    EXPECT_EQ(t->dbgResultados->font().family(), QStringLiteral("Tahoma"));

    for (int id = 1; id <= 3; ++id) Titulo({id, id == 1 ? "A1" : id == 2 ? "A2" : "A3"});
    t->btnPesquisarClick();
    ASSERT_EQ(t->ztQuery1.RecordCount(), 3);
    t->ztQuery1.First();
    t->dbgResultados->SelectedRows().SetCurrentRowSelected(true);
    t->mnuInverterSelecaoClick();
    EXPECT_EQ(t->dbgResultados->SelectedRows().Count(), 2);
    t->mnuSelecionarTodosClick();
    EXPECT_EQ(t->dbgResultados->SelectedRows().Count(), 3);
    EXPECT_FALSE(t->ztQuery1.ControlsDisabled());
}

// The remittance needs the type Boleto or marked rows.
TEST_F(TfrmConRecebimentosTest, RemittanceAsksForBoletosOrMarkedRows) {
    TfrmConRecebimentos* t = Console();
    t->cboTipoDoc->setCurrentIndex(0);
    EXPECT_THROW(t->TfrmConTitulos::actGerarRemessaExecute(), uAppCore::EValidationError);
    t->cboTipoDoc->setCurrentIndex(3);
    EXPECT_NO_THROW(t->TfrmConTitulos::actGerarRemessaExecute());
}

// The settlement dialog: no account refuses OK; paid equal to the total hides the partial controls.
TEST_F(TfrmConRecebimentosTest, SettlementDialogRefusesWithoutAccount) {
    TFormPtr<TfrmDlgParamBaixaAutomatica> d(TForm::Create<TfrmDlgParamBaixaAutomatica>());
    d->SetConta(QVariant());
    EXPECT_THROW(d->btnOkClick(), uAppCore::EValidationError);
    d->edtValorTotal->SetAsFloat(100);
    d->edtValorPago->SetAsFloat(100);
    d->edtValorPagoExit();
    EXPECT_TRUE(d->lblMensagem->text().isEmpty());
    EXPECT_FALSE(d->edtRestante->isVisibleTo(d.get()));
    d->ExibirValores(false, true);
    d->edtValorPago->SetAsFloat(40);
    d->edtValorPagoExit();
    EXPECT_EQ(d->Restante(), Currency(60));
    FotografarWidget(*d, QStringLiteral("dlg_param_baixa_automatica"));
    d->edtValorPago->SetAsFloat(140);
    d->edtValorPagoExit();
    EXPECT_EQ(d->ValorPago(), Currency(100));
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Operação inválida!"));
}

// The settlement's account is told apart by its name, number and balance,
// as the list field names them, each as the company's accounts hold it.
TEST_F(TfrmConRecebimentosTest, SettlementDialogListsEachAccountsNameNumberAndBalance) {
    Executar(QStringLiteral("insert into contas (id, nome, numero, saldoinicial, saldo, tipo, bloqueada, acodempresa) "
                            "values (910, 'BANCO DO BRASIL', '12345-6', 0, 1234.5, 'D', 'F', '%1')")
                 .arg(CodigoEmpresaAtual()));
    TFormPtr<TfrmDlgParamBaixaAutomatica> d(TForm::Create<TfrmDlgParamBaixaAutomatica>());
    QStringList esperadas;
    for (const auto& r : Consultar(QStringLiteral("select nome, numero, saldo from contas where cliente_id is null and "
                                                  "tipo = 'D' and acodempresa = '%1' order by nome")
                                       .arg(CodigoEmpresaAtual()))) {
        QStringList partes;
        for (const QString& p : {VarToStr(r[0]).trimmed(), VarToStr(r[1]).trimmed(),
                                 FormatFloat(QStringLiteral("###,###,##0.00"), VarToFloat(r[2]))})
            if (!p.isEmpty()) partes << p;
        esperadas << partes.join(QStringLiteral(" - "));
    }
    ASSERT_FALSE(esperadas.isEmpty());
    QStringList vistas;
    for (int i = 0; i < d->dlcbContas->count(); ++i) vistas << d->dlcbContas->itemText(i);
    EXPECT_EQ(vistas, esperadas);
    d->SetConta(910);
    EXPECT_EQ(d->dlcbContas->currentText(), QStringLiteral("BANCO DO BRASIL - 12345-6 - 1.234,50"));
    FotografarWidget(*d, QStringLiteral("dlg_param_baixa_automatica_contas"));
}

// Three marked rows, one a cheque: asked first; on Yes the remittance
// dialog gets the two boletos, in the order they were marked.
TEST_F(TfrmConRecebimentosTest, RemittanceTakesTheMarkedBoletos) {
    Titulo({1, "BOL-1", "A", "2026-12-31", 100, 7, "1", {}, "B"});
    Titulo({2, "CHQ-1", "A", "2026-12-31", 100, 7, "1", {}, "C"});
    Titulo({3, "BOL-2", "A", "2026-12-31", 100, 7, "1", {}, "B"});
    Executar(QStringLiteral("update contasreceber set nosso_numero = 1800 + id"));
    TfrmConRecebimentos* t = Console();
    t->btnPesquisarClick();
    for (const char* doc : {"BOL-2", "CHQ-1", "BOL-1"}) {
        t->ztQuery1.Locate(QStringLiteral("DOCUMENTO"), QString::fromLatin1(doc));
        t->dbgResultados->SelectedRows().SetCurrentRowSelected(true);
    }
    QStringList documentos;
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([&](TForm& F) {
        for (const auto& titulo : dynamic_cast<TfrmDlgGerarRemessaCobranca&>(F).Titulos()) documentos << titulo.Documento;
        return int(mrCancel);
    });
    Caixas.Responder(IDYES);
    t->actGerarRemessaExecute();
    EXPECT_EQ(Caixas.Ultima().Titulo, QString::fromUtf8("Gerar remessa de cobrança"));
    EXPECT_EQ(documentos, (QStringList{QStringLiteral("BOL-2"), QStringLiteral("BOL-1")}));
}

// A boleto a remittance already carries shows its batch and date in the grid
// and is asked about before it goes into another: "Não" leaves it out, "Sim"
// takes it agreed (the dialog's "Gerar" does not ask again).
TEST_F(TfrmConRecebimentosTest, ATitleAlreadySentIsShownAndAskedAbout) {
    Titulo({1, "BOL-1", "A", "2026-12-31", 100, 7, "1", {}, "B"});
    Titulo({2, "BOL-2", "A", "2026-12-31", 100, 7, "1", {}, "B"});
    Executar(QStringLiteral("update contasreceber set nosso_numero = 1800 + id"));
    Executar(QStringLiteral("update contasreceber set arq_remessa = '/remessas/CBR0105.REM', lote_remessa = 5, "
                            "data_remessa = '2026-12-01 10:00' where id = 1"));
    TfrmConRecebimentos* t = Console();
    t->btnPesquisarClick();
    bool coluna = false;
    for (int i = 0; i < t->dbgResultados->Columns().Count(); ++i)
        coluna = coluna || t->dbgResultados->Columns()[i].FieldName() == QLatin1String("DATA_REMESSA");
    EXPECT_TRUE(coluna);
    ASSERT_TRUE(t->ztQuery1.Locate(QStringLiteral("DOCUMENTO"), QStringLiteral("BOL-1")));
    EXPECT_EQ(t->ztQuery1.FieldByName(QStringLiteral("LOTE_REMESSA")).AsInteger(), 5);
    EXPECT_EQ(t->ztQuery1.FieldByName(QStringLiteral("DATA_REMESSA")).DisplayText(), QStringLiteral("01/12/2026"));
    t->mnuSelecionarTodosClick();
    for (const int resposta : {IDNO, IDYES}) {
        QStringList titulos;
        QdTeste::TModalRoteirizado modal;
        modal.Esperar([&](TForm& F) {
            for (const auto& titulo : dynamic_cast<TfrmDlgGerarRemessaCobranca&>(F).Titulos())
                titulos << titulo.Documento + (titulo.Reenvio ? QStringLiteral("+") : QString());
            return int(mrCancel);
        });
        Caixas.Responder(resposta);
        t->actGerarRemessaExecute();
        EXPECT_EQ(Caixas.Ultima().Texto,
                  QString::fromUtf8("Estes títulos já foram enviados ao banco em outra remessa:\r\nBOL-1/A: lote 5 de "
                                    "01/12/2026 (CBR0105.REM)\r\nEnviá-los de novo registra-os outra vez no banco. "
                                    "Deseja incluí-los nesta remessa?"));
        EXPECT_EQ(titulos, resposta == IDNO ? QStringList{QStringLiteral("BOL-2")}
                                            : (QStringList{QStringLiteral("BOL-1+"), QStringLiteral("BOL-2")}));
    }
}

// "Baixar TODOS" needs the settlement right: the console refuses before the
// dialog, naming the option, and the rules refuse a batch that calls them
// directly; nothing is settled.
TEST_F(TfrmConRecebimentosTest, SettleAllNeedsTheSettlementRight) {
    Titulo({1, "DUP-1"});
    TfrmConRecebimentos* t = Console();
    t->btnPesquisarClick();
    GravarDireitos(8, "FFFFFF", QStringLiteral("BAIXARECEBIMENT"));
    Logar(8);
    const QString negado = QString::fromUtf8("Acesso negado. Por favor, solicite acesso à opção \"BAIXARECEBIMENT\" ao "
                                             "Administrador do sistema");
    QdTeste::TModalRoteirizado modal;  // no dialog may open
    try {
        t->BaixarTodos1Click();
        ADD_FAILURE() << "settled without the right";
    } catch (const ESecurityError& e) {
        EXPECT_EQ(e.Message(), negado);
    }
    TParamBaixaTodos p;
    p.Conta = 900;
    p.DataBaixa = Now();
    p.Situacao = QStringLiteral("O");
    p.Total = p.Pago = Currency(100);
    try {
        TBaixaTodosRecebimentos::Executar(t->ztQuery1, p, [](const QString&) {});
        ADD_FAILURE() << "the rules settled without the right";
    } catch (const ESecurityError& e) {
        EXPECT_EQ(e.Message(), negado);
    }
    EXPECT_EQ(Coluna(QStringLiteral("select status from contasreceber")), QStringLiteral("A"));
    EXPECT_TRUE(Historico(900).isEmpty());
}

// Every station's settlements credit the company's account 900: another
// station holding its row is waited for, and the settlement completes once
// that station commits; held past the wait, the user reads whose row it is
// in Portuguese and nothing of the settlement stays.
TEST_F(TfrmConRecebimentosTest, SettleAllWaitsForTheCompanyAccountAnotherStationHolds) {
    const int espera = EsperaRegistroOcupado;
    const auto restaurar = qScopeGuard([espera] { EsperaRegistroOcupado = espera; });
    Titulo({1, "DUP-1"});
    Titulo({2, "DUP-2"});
    TfrmConRecebimentos* t = Console();
    t->btnPesquisarClick();
    TParamBaixaTodos p;
    p.Conta = 900;
    p.DataBaixa = Now();
    p.Situacao = QStringLiteral("O");
    p.Total = p.Pago = Currency(200);
    const struct {
        const char* Nome;
        int Espera;
        int LiberaEm;  // -1: held until the settlement gives up
        const char* Erro;
        const char* Status;
        double Saldo;  // of account 900, with the other station's 1,00
    } casos[] = {
        {"held past the wait", 300, -1, "Outra estação está alterando o saldo da conta CAIXA GERAL. Tente novamente.",
         "A,A", 0},
        {"released within the wait", 5000, 300, "", "B,B", 201},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EsperaRegistroOcupado = c.Espera;
        QString erro;
        {
            QdTeste::TEstacaoOcupando outra(Parametros(), QStringLiteral("update contas set saldo = saldo + 1 where id = 900"));
            if (c.LiberaEm >= 0) outra.LiberarEm(c.LiberaEm);
            try {
                TBaixaTodosRecebimentos::Executar(t->ztQuery1, p, [](const QString&) {});
            } catch (const ERegistroOcupado& e) {
                erro = e.Message();
            }
        }
        EXPECT_EQ(erro, QString::fromUtf8(c.Erro));
        EXPECT_EQ(Coluna(QStringLiteral("select status from contasreceber order by id")), QString::fromLatin1(c.Status));
        EXPECT_EQ(Saldo(900), Currency(c.Saldo));
    }
    EXPECT_EQ(Historico(900), (QStringList{QStringLiteral("R|100,00|RC DUP-1 "), QStringLiteral("R|100,00|RC DUP-2 ")}));
}

// "Relatório de Contas a Receber" with "Mostrar Sub Total" goes to the report
// service's listing by customer, in name order, with the search as a
// condition whose typed values stay bound (a quote is a value); unticked it
// previews "CONTAS A RECEBER" of the search's open titles.
TEST_F(TfrmConRecebimentosTest, ThePrintWithSubtotalsGoesToTheReportServiceWithTheSearchBound) {
    Titulo({1, "O'BRIEN-1", "A"});
    Titulo({2, "O'BRIEN-2", "B", "2026-12-31", 100, 7, "1", {}, "D", "2026-12-01"});
    Titulo({3, "OUTRO", "A"});
    Titulo({4, "O'BRIEN-3", "A", "2026-12-31", 100, 7, "2"});
    TRelatorios servico;
    QList<TPedidoRelatorio> pedidos;
    servico.RegistrarRelatorio(QStringLiteral("TqrContasAReceberPorCliente"),
                               [&](const TPedidoRelatorio& P) { pedidos << P; });
    Relatorios = &servico;
    const auto restaura = qScopeGuard([] { Relatorios = nullptr; });
    TfrmConRecebimentos* t = Console();
    t->chkDocumento->setChecked(true);
    t->cboTipoDocumento->setCurrentIndex(TfrmConRecebimentos::tdDocumento);
    t->chkLike->setChecked(true);
    t->edtDocAPesq->SetText(QStringLiteral("O'BRIEN"));
    t->btnPesquisarClick();
    t->chkSubTotal->setChecked(true);
    t->relCRClick();
    ASSERT_EQ(pedidos.size(), 1);
    const TPedidoRelatorio& p = pedidos[0];
    EXPECT_EQ(p.Titulo, QStringLiteral("LISTAGEM DE TITULOS POR CLIENTE"));
    EXPECT_EQ(p.Parametros.value(QStringLiteral("Ordem")).toString(), QStringLiteral("NOME"));
    const QString filtro = p.Parametros.value(QStringLiteral("Filtro")).toString();
    EXPECT_FALSE(filtro.contains(QStringLiteral("BRIEN"))) << qPrintable(filtro);
    // The condition as the report appends it selects the company's titles the console lists.
    TIBQuery q;
    q.SetDatabase(&Connection->Database1);
    q.SQL().SetText(QStringLiteral("select cr.id from contasreceber cr where cr.acodempresa = '1' and (") + filtro +
                    QStringLiteral(") order by cr.id"));
    for (const QVariant& par : p.Parametros.value(QStringLiteral("ParametrosFiltro")).toList())
        q.ParamByName(par.toList().value(0).toString()).SetValue(par.toList().value(1));
    q.Open();
    QStringList ids;
    for (; !q.Eof(); q.Next()) ids << q.Fields()[0].AsString();
    EXPECT_EQ(ids.join(u','), QStringLiteral("1,2"));

    t->chkSubTotal->setChecked(false);
    QStringList listados;
    QRSetPreviewInterface([&](TQuickRep& R, bool) {
        const TQRPreparedReport r = R.Prepare();
        for (const TQRPreparedPage& pg : r.Pages)
            for (const TQRBandInstance& b : pg.Bands)
                if (b.Name == QLatin1String("qrbDetail")) listados << b.Items[0].Text;
    });
    t->relCRClick();
    QRSetPreviewInterface(nullptr);
    EXPECT_EQ(listados, QStringList{QStringLiteral("O'BRIEN-1/A")});
    EXPECT_EQ(pedidos.size(), 1);
}
