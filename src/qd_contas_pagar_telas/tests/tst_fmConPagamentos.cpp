#include "BancoPagar.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <Variants.h>
#include <fmConPagamentos.h>
#include <fmDlgMudaCateg.h>
#include <fmDlgParaBaixaAutom.h>
#include <fmDlgPropPagamento.h>
#include <repGenHeader.h>
#include <uBaixaTodosPagamentos.h>
#include <uAppCore.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_fmConPagamentos_impl {

// A payable as the tests need it; the clock stands at 13/12/2026.
struct TTituloConsulta {
    int Id;
    const char* Documento;
    const char* Status = "A";
    const char* Vencto = "2026-12-20";
    double Nominal = 100;
    int Fornecedor = 42;
    const char* Empresa = "1";
    QVariant NotaId = {};
    const char* Prioridade = "2";
    const char* Pgto = nullptr;
    QVariant ParentId = {};
    const char* Observacao = "";
    const char* NossoNumero = nullptr;
    double Juros = 0, Multa = 0, Desconto = 0, Abatimento = 0, Pago = 0;
};

// The console on the payables' fixture: suppliers 42 (with the account
// F/0042) and 43 (ACOS BRASIL, without one); the paying account 900.
class TfrmConPagamentosTest : public TBancoPagar {
protected:
    TfrmConPagamentosTest() {
        for (const char* p : {"CONPAGAMENTOS", "CP_TODOS_FORN", "ALTERAR_CP", "EXPPAGAMENTOS"}) Direito(p);
        Fornecedor(43, "ACOS BRASIL SA");
        ContaDoFornecedor(42, Currency());
        Ajustar(QStringLiteral("bx_conta_id"), ContaPagadora);
    }
    void Titulo(const TTituloConsulta& T) {
        Executar(QStringLiteral(
                     "insert into contaspagar (id, documento, desdobramento, tipo_doc, fornecedor_id, data_emissao, "
                     "data_vencto, data_vencto_real, data_pgto, status, situacao, valor_nominal, valor_original, "
                     "valor_pago, juros, multa, desconto, vr_abatimento, acodempresa, lenviarconta, categoria_id, "
                     "nota_id, prioridade, parent_id, observacao, nosso_numero, lanc_autom) values (:id, :doc, 'A', "
                     "'D', :f, '2026-11-01', :v, :v, :pg, :st, 'E', :n, :n, :pago, :j, :m, :d, :a, :e, 'T', 3, "
                     ":nota, :pr, :pai, :obs, :nn, 'T')"),
                 {{QStringLiteral("id"), T.Id},
                  {QStringLiteral("doc"), QString::fromLatin1(T.Documento)},
                  {QStringLiteral("f"), T.Fornecedor},
                  {QStringLiteral("v"), QString::fromLatin1(T.Vencto)},
                  {QStringLiteral("pg"), T.Pgto ? QVariant(QString::fromLatin1(T.Pgto)) : QVariant()},
                  {QStringLiteral("st"), QString::fromLatin1(T.Status)},
                  {QStringLiteral("n"), T.Nominal},
                  {QStringLiteral("pago"), T.Pago},
                  {QStringLiteral("j"), T.Juros},
                  {QStringLiteral("m"), T.Multa},
                  {QStringLiteral("d"), T.Desconto},
                  {QStringLiteral("a"), T.Abatimento},
                  {QStringLiteral("e"), QString::fromLatin1(T.Empresa)},
                  {QStringLiteral("nota"), T.NotaId},
                  {QStringLiteral("pr"), QString::fromLatin1(T.Prioridade)},
                  {QStringLiteral("pai"), T.ParentId},
                  {QStringLiteral("obs"), QString::fromUtf8(T.Observacao)},
                  {QStringLiteral("nn"), T.NossoNumero ? QVariant(QString::fromLatin1(T.NossoNumero)) : QVariant()}});
    }
    void Nota(int Id, const char* Documento) {
        Executar(QStringLiteral("insert into notas (id, documento, acodempresa) values (:id, :d, '1')"),
                 {{QStringLiteral("id"), Id}, {QStringLiteral("d"), QString::fromLatin1(Documento)}});
    }
    // The console as its action opens it, with every filter box unticked.
    TfrmConPagamentos* Console() {
        auto* t = Abrir<TfrmConPagamentos>();
        for (QCheckBox* c : {t->chkDataIni, t->chkDataFin, t->chkStatus, t->chkCliente, t->chkDocumento})
            c->setChecked(false);
        return t;
    }
    // The documents of the result, in its order.
    static QString Linhas(TfrmConPagamentos& T) {
        QStringList l;
        TDataSet& d = T.ztQuery1;
        for (d.First(); !d.Eof(); d.Next()) l << d.FieldByName(QStringLiteral("DOCUMENTO")).AsString();
        return l.join(QLatin1Char(','));
    }
    QString Coluna(const QString& Sql) {
        QStringList l;
        for (const auto& r : Consultar(Sql)) l << VarToStr(r[0]);
        return l.join(QLatin1Char(','));
    }
};

}  // namespace tst_fmConPagamentos_impl

using namespace tst_fmConPagamentos_impl;

// Every filter as a table: only the current company's titles, what was
// typed bound (a quote finds its document), a settlement on the last day of
// the period counted.
TEST_F(TfrmConPagamentosTest, FiltersSelectTheCompanysTitles) {
    Nota(501, "000123");
    Nota(502, "000999");
    Titulo({1, "NF123", "A", "2026-12-05", 100, 42, "1", 501, "1"});
    Titulo({2, "NF124", "B", "2026-12-10", 100, 42, "1", 502, "2", "2026-12-31"});
    Titulo({3, "O'BRIEN", "C", "2026-12-20", 100, 43, "1", {}, "3", nullptr, {}, "FRETE DE REPOSICAO"});
    Titulo({4, "BOL-9", "A", "2027-01-10", 100, 43, "1", {}, "1", nullptr, {}, "", "00042"});
    Titulo({5, "NF123", "A", "2026-12-05", 100, 42, "2"});  // another company's
    struct {
        const char* Caso;
        std::function<void(TfrmConPagamentos&)> Filtro;
        const char* Esperado;
    } const casos[] = {
        {"no filter", [](TfrmConPagamentos&) {}, "BOL-9,NF123,NF124,O'BRIEN"},
        {"exact document with a quote",
         [](TfrmConPagamentos& T) {
             T.chkDocumento->setChecked(true);
             T.chkLike->setChecked(false);
             T.edtDocAPesq->SetText(QStringLiteral("O'BRIEN"));
         },
         "O'BRIEN"},
        {"exact empty document",
         [](TfrmConPagamentos& T) {
             T.chkDocumento->setChecked(true);
             T.chkLike->setChecked(false);
         },
         ""},
        {"similar document NF12",
         [](TfrmConPagamentos& T) {
             T.chkDocumento->setChecked(true);
             T.edtDocAPesq->SetText(QStringLiteral("NF12"));
         },
         "NF123,NF124"},
        {"note number kind",
         [](TfrmConPagamentos& T) {
             T.chkDocumento->setChecked(true);
             T.cboTipoDocumento->setCurrentIndex(TfrmConPagamentos::tdNota);
             T.edtDocAPesq->SetText(QStringLiteral("000999"));
         },
         "NF124"},
        {"note number kind, letters typed",
         [](TfrmConPagamentos& T) {
             T.chkDocumento->setChecked(true);
             T.cboTipoDocumento->setCurrentIndex(TfrmConPagamentos::tdNota);
             T.chkLike->setChecked(false);
             T.edtDocAPesq->SetText(QStringLiteral("ABC"));
         },
         "BOL-9,O'BRIEN"},
        {"own number kind",
         [](TfrmConPagamentos& T) {
             T.chkDocumento->setChecked(true);
             T.cboTipoDocumento->setCurrentIndex(TfrmConPagamentos::tdNossoNumero);
             T.chkLike->setChecked(false);
             T.edtDocAPesq->SetText(QStringLiteral("00042"));
         },
         "BOL-9"},
        {"remarks kind",
         [](TfrmConPagamentos& T) {
             T.chkDocumento->setChecked(true);
             T.cboTipoDocumento->setCurrentIndex(TfrmConPagamentos::tdObservacao);
             T.edtDocAPesq->SetText(QStringLiteral("FRETE"));
         },
         "O'BRIEN"},
        {"supplier 43",
         [](TfrmConPagamentos& T) {
             T.chkCliente->setChecked(true);
             T.edtClienteID->SetText(QStringLiteral("43"));
         },
         "BOL-9,O'BRIEN"},
        {"open", [](TfrmConPagamentos& T) { T.chkStatus->setChecked(true); }, "BOL-9,NF123"},
        {"open and settled",
         [](TfrmConPagamentos& T) {
             T.chkStatus->setChecked(true);
             T.cboStatus->setCurrentIndex(3);
         },
         "BOL-9,NF123,NF124"},
        {"cancelled",
         [](TfrmConPagamentos& T) {
             T.chkStatus->setChecked(true);
             T.cboStatus->setCurrentIndex(2);
         },
         "O'BRIEN"},
        {"high priority",
         [](TfrmConPagamentos& T) {
             T.chkPrioridade->setChecked(true);
             T.cboPrioridade->setCurrentIndex(0);
         },
         "BOL-9,NF123"},
        {"note number filter",
         [](TfrmConPagamentos& T) {
             T.chkNotaFiscal->setChecked(true);
             T.edtNotaFiscal->SetText(QStringLiteral("0001"));
         },
         "NF123"},
        {"due in December",
         [](TfrmConPagamentos& T) {
             T.chkDataIni->setChecked(true);
             T.chkDataFin->setChecked(true);
             T.edtDataIni->SetAsDateTime(EncodeDate(2026, 12, 1));
             T.edtDataFin->SetAsDateTime(EncodeDate(2026, 12, 20));
         },
         "NF123,NF124,O'BRIEN"},
        {"paid up to 31/12",
         [](TfrmConPagamentos& T) {
             T.chkDataIni->setChecked(true);
             T.chkDataFin->setChecked(true);
             T.cboTipoData->setCurrentIndex(1);
             T.edtDataIni->SetAsDateTime(EncodeDate(2026, 12, 31));
             T.edtDataFin->SetAsDateTime(EncodeDate(2026, 12, 31));
         },
         "NF124"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TfrmConPagamentos* t = Console();
        c.Filtro(*t);
        t->btnPesquisarClick();
        EXPECT_EQ(Linhas(*t), QString::fromLatin1(c.Esperado));
    }
}

// A search larger than a packet: the grid holds the first rows while the
// rest wait at the database; the count and the totals line are every row's
// of the company (the stored columns as a plain sum gives them, the open
// amount as the walk over every row adds it up); a refresh finds the row
// again past the first packet, and a sort by a column title reads the
// database's order anew, the totals unchanged.
TEST_F(TfrmConPagamentosTest, TheFirstRowsShowBeforeTheLastIsReadAndTheTotalsAreEveryRows) {
    LoteDeTitulos("contaspagar", "fornecedor_id", 42);
    TfrmConPagamentos* t = Console();
    PesquisarAlemDeUmPacote(*t, "contaspagar", true);
    TDataSet& d = t->ztQuery1;
    EXPECT_EQ(d.FieldByName(QStringLiteral("DOCUMENTO")).AsString(), QStringLiteral("LOTE100"));
    auto Valor = [](TztEdit* Edit) { return QString::number(Edit->AsFloat(), 'f', 2); };
    const QString qtde = QString::number(t->edtQtde->AsInteger());
    const QString aberto = Valor(t->edtEmAberto);

    ASSERT_TRUE(d.Locate(QStringLiteral("DOCUMENTO"), QStringLiteral("LOTE250")));
    t->AtualizarConsulta();
    EXPECT_EQ(d.FieldByName(QStringLiteral("DOCUMENTO")).AsString(), QStringLiteral("LOTE250"));

    int linhas = 0;
    Currency soma;
    for (d.First(); !d.Eof(); d.Next()) {
        ++linhas;
        soma += d.FieldByName(QStringLiteral("Vr_EmAberto")).AsCurrency();
    }
    EXPECT_EQ(QString::number(linhas), qtde);
    EXPECT_EQ(aberto, QString::number(soma.ToDouble(), 'f', 2));

    t->dbgResultadosTitleClick(QStringLiteral("DOCUMENTO"));
    t->dbgResultadosTitleClick(QStringLiteral("DOCUMENTO"));
    EXPECT_TRUE(d.MoreRows());
    EXPECT_EQ(d.FieldByName(QStringLiteral("DOCUMENTO")).AsString(), QStringLiteral("LOTE259"));
    EsperarTotais(*t);
    EXPECT_EQ(QString::number(t->edtQtde->AsInteger()), qtde);
    EXPECT_EQ(Valor(t->edtEmAberto), aberto);
}

// The calculated columns by status, the priority names, the row colours
// and the totals line.
TEST_F(TfrmConPagamentosTest, CalculatedColumnsColoursAndTotals) {
    Titulo({1, "ATRASADO", "A", "2026-12-03", 100, 42, "1", {}, "1", nullptr, {}, "", nullptr, 2, 1, 0.5, 0.5});
    Titulo({2, "HOJE", "A", "2026-12-13", 200, 42, "1", {}, "2"});
    Titulo({3, "PAGO-TARDE", "B", "2026-12-01", 300, 42, "1", {}, "3", "2026-12-04", {}, "", nullptr, 3, 0, 0, 0, 303});
    Titulo({4, "RESTO", "A", "2026-12-31", 50, 42, "1", {}, "2", nullptr, 3});
    Titulo({5, "PAGO-CEDO", "B", "2026-12-10", 10, 42, "1", {}, "2", "2026-12-08", {}, "", nullptr, 0, 0, 0, 0, 10});
    TfrmConPagamentos* t = Console();
    t->btnPesquisarClick();
    TDataSet& d = t->ztQuery1;
    struct {
        const char* Documento;
        const char* Dias;
        double EmAberto;
        const char* Prioridade;
        QColor Fonte;
    } const casos[] = {
        {"ATRASADO", "10", 102, "Alta", Qt::red},   {"HOJE", "", 200, "Média", Qt::blue},
        {"PAGO-TARDE", "3", 0, "Baixa", Qt::black}, {"RESTO", "", 50, "Média", Qt::darkGreen},
        {"PAGO-CEDO", "", 0, "Média", Qt::black},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Documento);
        ASSERT_TRUE(d.Locate(QStringLiteral("DOCUMENTO"), QString::fromLatin1(c.Documento)));
        EXPECT_EQ(d.FieldByName(QStringLiteral("DiasAtraso")).AsString(), QString::fromLatin1(c.Dias));
        EXPECT_EQ(d.FieldByName(QStringLiteral("Vr_EmAberto")).AsCurrency(), Currency(c.EmAberto));
        EXPECT_EQ(d.FieldByName(QStringLiteral("APRIORIDADE")).AsString(), QString::fromUtf8(c.Prioridade));
        TCellStyle e;
        t->dbgResultados->OnGetCellStyle(0, t->dbgResultados->Columns()[0], e);
        EXPECT_EQ(e.Foreground, c.Fonte);
        EXPECT_EQ(e.Background == QColor(255, 128, 128), QLatin1String(c.Documento) == QLatin1String("RESTO"));
    }
    // Dates as Brazilians write them, the year whole.
    ASSERT_TRUE(d.Locate(QStringLiteral("DOCUMENTO"), QStringLiteral("PAGO-TARDE")));
    EXPECT_EQ(d.FieldByName(QStringLiteral("DATA_VENCTO")).DisplayText(), QStringLiteral("01/12/2026"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("DATA_PGTO")).DisplayText(), QStringLiteral("04/12/2026"));
    EXPECT_EQ(t->edtQtde->AsInteger(), 5);
    EXPECT_EQ(Currency(t->edtEmAberto->AsFloat()), Currency(352));
    EXPECT_EQ(Currency(t->edtTotalPago->AsFloat()), Currency(313));
    t->resize(1250, 680);
    FotografarWidget(*t, QStringLiteral("consulta_pagamentos"));
}

// A title click sorts by the column's own expression (the supplier's name,
// the open amount); a second click reverses it.
TEST_F(TfrmConPagamentosTest, TitleClicksSortByTheColumnsExpression) {
    Titulo({1, "A", "A", "2026-12-20", 300, 43});
    Titulo({2, "B", "A", "2026-12-20", 100, 42});
    Titulo({3, "C", "B", "2026-12-20", 200, 43, "1", {}, "2", "2026-12-01"});
    TfrmConPagamentos* t = Console();
    t->btnPesquisarClick();
    t->dbgResultadosTitleClick(QStringLiteral("NOME"));
    EXPECT_EQ(t->GetOrdem(), QStringLiteral("f.arazaosocial"));
    EXPECT_TRUE(Linhas(*t).endsWith(QStringLiteral(",B"))) << "ACOS BRASIL before METALURGICA";
    t->dbgResultadosTitleClick(QStringLiteral("Vr_EmAberto"));
    EXPECT_EQ(Linhas(*t), QStringLiteral("C,B,A"));
    t->dbgResultadosTitleClick(QStringLiteral("Vr_EmAberto"));
    EXPECT_EQ(Linhas(*t), QStringLiteral("A,B,C"));
}

// The situation of every title of the search, the category and the
// priority of the marked rows: another company's title is never reached.
TEST_F(TfrmConPagamentosTest, BulkChangesReachTheSearchOrTheMarkedRows) {
    Executar(
        QStringLiteral("insert into categoria (acodcategoria, adescricao, acodempresa) values (4, 'FRETES', '1')"));
    Titulo({1, "A"});
    Titulo({2, "B"});
    Titulo({3, "C", "B", "2026-12-20", 100, 42, "1", {}, "2", "2026-12-01"});
    Titulo({4, "A", "A", "2026-12-20", 100, 42, "2"});
    TfrmConPagamentos* t = Console();
    t->chkStatus->setChecked(true);
    t->btnPesquisarClick();
    t->mnuOkClick(3);  // "Protesto"
    EXPECT_EQ(Coluna(QStringLiteral("select situacao from contaspagar order by id")), QStringLiteral("P,P,E,E"));

    t->chkStatus->setChecked(false);
    t->btnPesquisarClick();
    t->ztQuery1.Locate(QStringLiteral("DOCUMENTO"), QStringLiteral("C"));
    t->dbgResultados->SelectedRows().SetCurrentRowSelected(true);
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgMudaCategoria&>(F);
        d.dlcbCategorias->setCurrentIndex(d.dlcbCategorias->findText(QStringLiteral("FRETES")));
        return int(mrOk);
    });
    t->Categorias2Click();
    t->MudarPrioridade(1);
    EXPECT_EQ(Coluna(QStringLiteral("select categoria_id || prioridade from contaspagar order by id")),
              QStringLiteral("32,32,41,32"));
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Operação realizada com Sucesso!"));

    // An empty result changes nothing.
    t->chkDocumento->setChecked(true);
    t->edtDocAPesq->SetText(QStringLiteral("NENHUM"));
    t->btnPesquisarClick();
    t->mnuOkClick(0);
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Nenhum item foi encontrado para executar esta operação!"));
    EXPECT_EQ(Coluna(QStringLiteral("select situacao from contaspagar order by id")), QStringLiteral("P,P,E,E"));
}

// Settle-all pays every open title of the search at its face value from the
// chosen account and debits each supplier's account; a supplier without an
// account undoes every title and movement.
TEST_F(TfrmConPagamentosTest, SettleAllPaysTheOpenTitlesOrNothing) {
    Titulo({1, "DUP-1", "A", "2026-12-20", 100, 42, "1", {}, "2", nullptr, {}, "", nullptr, 5});
    Titulo({2, "DUP-2", "A", "2026-12-21", 250, 42});
    Titulo({3, "DUP-3", "B", "2026-12-01", 80, 42, "1", {}, "2", "2026-12-01", {}, "", nullptr, 0, 0, 0, 0, 80});
    Executar(QStringLiteral("update contas set saldo = 350 where id = 542"));
    TfrmConPagamentos* t = Console();
    t->btnPesquisarClick();
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgParamBaixaAutomatica&>(F);
        EXPECT_EQ(d.Conta().toInt(), 900);
        d.edtObservacoes->SetText(QStringLiteral("LOTE 7"));
        d.cboSituacoes->setCurrentIndex(1);
        return int(mrOk);
    });
    t->BaixarTodos1Click();
    EXPECT_EQ(Coluna(QStringLiteral(
                  "select status || '|' || valor_pago || '|' || coalesce(conta_id, '') || '|' || situacao || "
                  "'|' || cast(data_pgto as varchar(10)) from contaspagar order by id")),
              QStringLiteral("B|100.00|900|E|2026-12-13,B|250.00|900|E|2026-12-13,B|80.00||E|2026-12-01"));
    EXPECT_EQ(Historico(542), (QStringList{QStringLiteral("D|-100,00|PG DOC DUP-1 LOTE 7"),
                                           QStringLiteral("D|-250,00|PG DOC DUP-2 LOTE 7")}));
    EXPECT_EQ(Saldo(542), Currency());
    EXPECT_EQ(Saldo(ContaPagadora), Currency(650));
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Operação de baixa realizada com sucesso"));

    Titulo({4, "DUP-4", "A", "2026-12-20", 100, 42});
    Titulo({5, "DUP-5", "A", "2026-12-20", 100, 43});  // 43 has no account
    t->chkStatus->setChecked(true);
    t->btnPesquisarClick();
    modal.Esperar([](TForm&) { return int(mrOk); });
    EXPECT_THROW(t->BaixarTodos1Click(), Exception);
    EXPECT_EQ(Coluna(QStringLiteral("select status from contaspagar where id > 3 order by id")), QStringLiteral("A,A"));
    EXPECT_EQ(Historico(542).size(), 2);
    EXPECT_EQ(Saldo(ContaPagadora), Currency(650));
}

// Cancel-all (personalisation 12) on a marked open and a marked settled
// title: the open one cancelled with one audit line, the settled one kept.
TEST_F(TfrmConPagamentosTest, CancelAllCancelsTheMarkedOpenTitles) {
    Ajustar(QStringLiteral("cod_cliente"), 12);
    Titulo({1, "ABERTO", "A", "2026-12-20", 1234.5});
    Titulo({2, "PAGO", "B", "2026-12-20", 100, 42, "1", {}, "2", "2026-12-01"});
    TfrmConPagamentos* t = Console();
    EXPECT_TRUE(t->CancelarTodos1->isVisible());
    t->btnPesquisarClick();
    t->mnuSelecionarTodosClick();
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgParamBaixaAutomatica&>(F);
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Cancelamento de Títulos"));
        EXPECT_FALSE(d.cboSituacoes->isVisibleTo(&d));
        d.edtObservacoes->SetText(QStringLiteral("EM DUPLICIDADE"));
        return int(mrOk);
    });
    Caixas.Responder(IDYES);
    t->CancelarTodos1Click();
    EXPECT_EQ(Coluna(QStringLiteral("select status || '|' || coalesce(observacao, '') from contaspagar order by id")),
              QStringLiteral("C|EM DUPLICIDADE,B|"));
    EXPECT_EQ(Auditoria(), QStringList{QString::fromUtf8("06|Titulo(CP) Cancelado - Opc.: Canc. Todos: Nº DOC: ABERTO "
                                                         "Valor R$: 1.234,50 Forn.: METALURGICA SOUZA LTDA")});
}

// The rights: without CP_TODOS_FORN one supplier at a time; correcting and
// exporting refused without theirs.
TEST_F(TfrmConPagamentosTest, RightsFixTheSupplierAndGuardTheActions) {
    Titulo({1, "A"});
    for (const char* p : {"CP_TODOS_FORN", "ALTERAR_CP", "EXPPAGAMENTOS"})
        GravarDireitos(8, "FFFFFF", QString::fromLatin1(p));
    Logar(8);
    auto* t = Abrir<TfrmConPagamentos>();
    EXPECT_TRUE(t->chkCliente->isChecked());
    EXPECT_FALSE(t->chkCliente->isEnabled());
    t->edtClienteID->SetText(QStringLiteral("42"));
    t->edtClienteIDExit();
    EXPECT_EQ(t->edtNomeCliente->Text(), QStringLiteral("METALURGICA SOUZA LTDA"));
    for (QCheckBox* c : {t->chkDataIni, t->chkDataFin, t->chkStatus}) c->setChecked(false);
    t->btnPesquisarClick();
    EXPECT_EQ(Linhas(*t), QStringLiteral("A"));
    EXPECT_THROW(t->hypAlterarClick(), ESecurityError);
    EXPECT_THROW(t->mnuExportarClick(), ESecurityError);
}

// A double click opens the payment dialog on the row's title; "Alterar"
// opens it for correcting only; the result is read again after each.
TEST_F(TfrmConPagamentosTest, RowActionsOpenThePaymentDialog) {
    Titulo({1, "DUP-1"});
    Titulo({2, "DUP-2", "A", "2026-12-20", 250});
    TfrmConPagamentos* t = Console();
    t->btnPesquisarClick();
    t->ztQuery1.Locate(QStringLiteral("DOCUMENTO"), QStringLiteral("DUP-2"));
    QdTeste::TModalRoteirizado modal;
    QString documento;
    modal.Esperar([&](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgPropPagamento&>(F);
        documento = d.Dados().FieldByName(QStringLiteral("DOCUMENTO")).AsString();
        return int(mrCancel);
    });
    t->dbgResultadosDblClick();
    EXPECT_EQ(documento, QStringLiteral("DUP-2"));
    EXPECT_EQ(t->ztQuery1.FieldByName(QStringLiteral("DOCUMENTO")).AsString(), QStringLiteral("DUP-2"));
    modal.Esperar([&](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgPropPagamento&>(F);
        documento = d.Dados().FieldByName(QStringLiteral("DOCUMENTO")).AsString() + QStringLiteral(" alterar");
        return int(mrCancel);
    });
    t->hypAlterarClick();
    EXPECT_EQ(documento, QStringLiteral("DUP-2 alterar"));
    EXPECT_EQ(modal.Executados(), 2);
}

// A saved profile keeps whether the priority filter was ticked and brings it back.
TEST_F(TfrmConPagamentosTest, AProfileKeepsThePriorityFilter) {
    TfrmConPagamentos* t = Console();
    t->chkPrioridade->setChecked(true);
    t->chkStatus->setChecked(true);
    t->cboStatus->setCurrentIndex(1);
    t->GravarPerfil(QStringLiteral("PAGOS URGENTES"));
    EXPECT_EQ(Coluna(QStringLiteral("select con_prioridade || status || tipo_data from perfil_con_cp_cr")),
              QStringLiteral("TBP"));
    t->chkPrioridade->setChecked(false);
    t->cboStatus->setCurrentIndex(0);
    t->CarregarPerfil(Consultar(QStringLiteral("select id from perfil_con_cp_cr"))[0][0]);
    EXPECT_TRUE(t->chkPrioridade->isChecked());
    EXPECT_TRUE(t->cboPrioridade->isVisible());
    EXPECT_EQ(t->cboStatus->currentIndex(), 1);
}

// "Baixar TODOS" needs the settlement right and "Cancelar TODOS" the payables
// entry's alter right: the console refuses before any dialog, naming the
// option, and the rules refuse a caller that skips the console; nothing moves.
TEST_F(TfrmConPagamentosTest, BulkWritesNeedTheirRights) {
    Ajustar(QStringLiteral("cod_cliente"), 12);
    Titulo({1, "DUP-1"});
    Executar(QStringLiteral("update contas set saldo = 100 where id = 542"));
    TfrmConPagamentos* t = Console();
    t->btnPesquisarClick();
    t->mnuSelecionarTodosClick();
    const auto negado = [](const char* Opcao) {
        return QString::fromUtf8("Acesso negado. Por favor, solicite acesso à opção \"%1\" ao Administrador do sistema")
            .arg(QLatin1String(Opcao));
    };
    const auto mensagem = [](const std::function<void()>& Acao) {
        try {
            Acao();
        } catch (const ESecurityError& e) {
            return e.Message();
        }
        return QStringLiteral("<feito>");
    };
    GravarDireitos(8, "FFFFFF", QStringLiteral("BAIXAPAGAMENTOS"));
    GravarDireitos(8, "TTFTTT", QStringLiteral("CADPAGAMENTOS"));
    Logar(8);
    QdTeste::TModalRoteirizado modal;  // no dialog may open, and no question is asked
    EXPECT_EQ(mensagem([t] { t->BaixarTodos1Click(); }), negado("BAIXAPAGAMENTOS"));
    EXPECT_EQ(mensagem([t] { t->CancelarTodos1Click(); }), negado("CADPAGAMENTOS"));
    EXPECT_EQ(mensagem([t] {
                  TBaixaTodosPagamentos::Baixar(t->ztQuery1, {ContaPagadora, QString(), QString(), Date(), QStringLiteral("E")});
              }),
              negado("BAIXAPAGAMENTOS"));
    EXPECT_EQ(mensagem([] { TBaixaTodosPagamentos::Cancelar({1}, QString()); }), negado("CADPAGAMENTOS"));
    EXPECT_EQ(Coluna(QStringLiteral("select status from contaspagar")), QStringLiteral("A"));
    EXPECT_TRUE(Historico(542).isEmpty());
    EXPECT_EQ(Saldo(ContaPagadora), Currency(1000));
}
