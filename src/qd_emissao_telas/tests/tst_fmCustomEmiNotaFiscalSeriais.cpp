// The production serials of a sale note for customer profile 4: the tab,
// the list made from the items, the field checks, the check before the save,
// the serial search and the serials marked as used by the saved note.
#include "TelaValidacaoTeste.h"

#include <DBGrids.h>
#include <QdFotos.h>
#include <fmDlgPesquisa.h>
#include <fmDlgPesquisaSeriaisProducao.h>
#include <uQD_Classes.h>
#include <ztButton.h>
#include <CustomEdit.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

namespace tst_fmCustomEmiNotaFiscalSeriais_impl {

class TSeriaisTest : public TTelaValidacaoTeste {
protected:
    TSeriaisTest() {
        Parametro(QStringLiteral("cod_cliente = 4"));
        Executar(QStringLiteral("update produtos set lpossui_serial_producao = 'T', areferencia = 'MOT-1' "
                                "where acodproduto = '0001'"));
        Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto, adescricao, aunidade, "
                                "lpossui_serial_producao, nprecovenda) values ('1', '0002', 'BOMBA', 'UN', 'T', 10)"));
        Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto, adescricao, aunidade, "
                                "lpossui_serial_producao, nprecovenda) values ('1', '0003', 'CABO', 'UN', 'F', 10)"));
        Executar(QStringLiteral("insert into produtos_lotes (id, acodproduto, lote) values (1, '0001', 'L-A')"));
        Executar(QStringLiteral("insert into produtos_lotes (id, acodproduto, lote) values (2, '0002', 'L-B')"));
        const char* const seriais[] = {"(1, 1, 'S-1', 'F')", "(2, 1, 'S-2', 'F')", "(3, 1, 'S-3', 'F')",
                                       "(4, 1, 'S-USADO', 'T')", "(5, 2, 'B-1', 'F')"};
        for (const char* s : seriais)
            Executar(QStringLiteral("insert into produtos_lotes_seriais (id, lote_id, serial, utilizado) values ") +
                     QLatin1String(s));
    }
    TClientDataSet& Seriais() { return Tela().cdsSeriaisProducao; }
    // The serials typed into the list, in its order.
    void Digitar(const QStringList& Lista) {
        Seriais().First();
        for (const QString& s : Lista) {
            Seriais().Edit();
            Seriais().FieldByName(QStringLiteral("SERIAL")).SetAsString(s);
            Seriais().Post();
            Seriais().Next();
        }
    }
    // The check's lines, or empty when it passed.
    QStringList Verificar() {
        try {
            Tela().ValidarSeriaisProducao();
        } catch (const uQD_Classes::EValidationError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8("Existe(m) produto(s) com seriais inválido(s). Veja a aba validações"));
            EXPECT_EQ(Tela().PageControl1->currentWidget(), Tela().tsValidacoes);
            return Tela().memValidacoes->toPlainText().split(u'\n');
        }
        return {};
    }
};

// Profile 4 with a sale note type shows the tab; another profile hides it.
TEST_F(TSeriaisTest, TheTabShowsForProfileFourOnASale) {
    for (int perfil : {4, 0}) {
        SCOPED_TRACE(perfil);
        Parametro(QStringLiteral("cod_cliente = %1").arg(perfil));
        delete FForm;
        EXPECT_EQ(Tela().PageControl1->isTabVisible(Tela().PageControl1->indexOf(Tela().tsSeriais)), perfil == 4);
    }
}

// The button: one empty serial per whole unit of every item whose product
// has serials, in the items' order; the rest bring none.
TEST_F(TSeriaisTest, TheButtonListsOneSerialPerUnit) {
    Cabecalho();
    Item(2.5, Currency(10));
    EscreverItem(1, Currency(5));
    Tela().Itens().FieldByName(QStringLiteral("acodproduto")).SetAsString(QStringLiteral("0003"));
    Tela().Itens().Post();
    Tela().btnPesquisarSeriais->click();
    QStringList linhas;
    for (Seriais().First(); !Seriais().Eof(); Seriais().Next())
        linhas << Seriais().FieldByName(QStringLiteral("ACODPRODUTO")).AsString() + u'/' +
                      Seriais().FieldByName(QStringLiteral("AREFERENCIA")).AsString() + u'/' +
                      Seriais().FieldByName(QStringLiteral("SERIAL")).AsString();
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("0001/MOT-1/"), QStringLiteral("0001/MOT-1/")}));
    Tela().CancelarAlteracoes();
    EXPECT_EQ(Seriais().RecordCount(), 0);
}

// The field checks: a product of the company that has serials; a serial
// typed twice is refused at the second.
TEST_F(TSeriaisTest, TheListRefusesUnknownProductsAndRepeatedSerials) {
    Cabecalho();
    Item(3, Currency(10));
    Tela().MontarSeriaisProducao();
    const struct {
        const char* Campo;
        const char* Valor;
        const char* Mensagem;
    } casos[] = {
        {"ACODPRODUTO", "9999", "Produto (9999) não encontrado "},
        {"ACODPRODUTO", "0003", "Produto (0003) não cadastrado como possuidor de serial"},
        {"SERIAL", "S-1", "Serial (S-1) repetido"},
    };
    Digitar({QStringLiteral("S-1")});
    Seriais().Last();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Campo);
        Seriais().Edit();
        EXPECT_TRUE(QdTeste::Lanca<uQD_Classes::EValidationError>(
            [&] { Seriais().FieldByName(QLatin1String(c.Campo)).SetAsString(QLatin1String(c.Valor)); },
            QString::fromUtf8(c.Mensagem)));
        Seriais().Cancel();
    }
    // The row's own serial typed again is no repetition.
    Seriais().First();
    Seriais().Edit();
    Seriais().FieldByName(QStringLiteral("SERIAL")).SetAsString(QStringLiteral("S-1"));
    Seriais().Post();
}

// The check before the save: each case's lines, all listed before one error.
TEST_F(TSeriaisTest, TheCheckListsEveryProblemBeforeRefusing) {
    const struct {
        const char* Nome;
        double Qtde;
        int Linhas;  // serial rows left of the list made for Qtde
        QStringList Seriais;
        QStringList Problemas;
    } casos[] = {
        {"three units, two serials", 3, 2, {QStringLiteral("S-1"), QStringLiteral("S-2")},
         {QString::fromUtf8("Está faltando lançar 1 serial para o produto 0001")}},
        {"four units, one serial", 4, 1, {QStringLiteral("S-1")},
         {QString::fromUtf8("Está faltando lançar 3 seriais para o produto 0001")}},
        {"a blank serial", 2, 2, {QStringLiteral("S-1")},
         {QString::fromUtf8("Erro: Está faltando lançar o serial para o produto 0001")}},
        {"a used serial and one of another product", 2, 2, {QStringLiteral("S-USADO"), QStringLiteral("B-1")},
         {QString::fromUtf8("Erro: Produto/Serial já utilizado: 0001-S-USADO"),
          QString::fromUtf8("Erro: O Serial do produto 0001 não existe: B-1")}},
        {"every serial typed", 2, 2, {QStringLiteral("S-1"), QStringLiteral("S-3")}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Tela().CancelarAlteracoes();
        Cabecalho();
        Item(c.Qtde, Currency(10));
        Tela().MontarSeriaisProducao();
        while (Seriais().RecordCount() > c.Linhas) {
            Seriais().Last();
            Seriais().Delete();
        }
        Digitar(c.Seriais);
        EXPECT_EQ(Verificar(), c.Problemas);
    }
}

// Items and rows out of step: no serial for an item, rows left after the
// item went, more rows than units.
TEST_F(TSeriaisTest, ItemsAndSerialRowsOutOfStepAreListed) {
    Cabecalho();
    Item(1, Currency(10));
    EXPECT_EQ(Verificar(), QStringList{QString::fromUtf8("O serial do produto 0001 não foi lançado.")});

    Tela().MontarSeriaisProducao();
    Digitar({QStringLiteral("S-1")});
    Tela().Itens().First();
    Tela().Itens().Delete();
    EXPECT_EQ(Verificar(),
              QStringList{QString::fromUtf8("Existe 1 serial lançado do produto 0001 sem estar lançado nos ítens")});

    Item(2, Currency(10));
    Tela().MontarSeriaisProducao();
    Digitar({QStringLiteral("S-1"), QStringLiteral("S-2")});
    Tela().Itens().First();
    Tela().Itens().Edit();
    Tela().Itens().FieldByName(QStringLiteral("nqtde")).SetAsFloat(1);
    Tela().Itens().Post();
    EXPECT_EQ(Verificar(), QStringList{QString::fromUtf8("Existe 1 serial lançado a mais do produto 0001")});
}

// F3 in the serial grid: the free serials of the row's product; the chosen
// one goes into the row.
TEST_F(TSeriaisTest, F3SearchesTheFreeSerialsOfTheRowsProduct) {
    Cabecalho();
    Item(1, Currency(10));
    Tela().MontarSeriaisProducao();
    QdTeste::TModalRoteirizado modal;
    QStringList listados;
    modal.Esperar([&](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgPesquisaSeriaisProducao&>(Form);
        EXPECT_EQ(f.Caption(), QStringLiteral("Pesquisa Seriais Producao"));
        f.edtWhat->SetText({});
        f.btnPesquisar->Click();
        for (f.Query1.First(); !f.Query1.Eof(); f.Query1.Next()) listados << f.Query1.FieldByName(QStringLiteral("serial")).AsString();
        EXPECT_TRUE(f.Query1.Locate(QStringLiteral("serial"), QStringLiteral("S-2")));
        FotografarWidget(f, QStringLiteral("pesquisa_seriais_producao"));
        f.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(f.ModalResult());
    });
    ASSERT_TRUE(QdTeste::Ativar(&Tela()));
    Tela().PageControl1->setCurrentWidget(Tela().tsSeriais);
    Tela().dbgSeriais->setFocus();
    QTest::keyClick(Tela().dbgSeriais, Qt::Key_F3);
    EXPECT_EQ(modal.Executados(), 1);
    EXPECT_EQ(listados, (QStringList{QStringLiteral("S-1"), QStringLiteral("S-2"), QStringLiteral("S-3")}));
    EXPECT_EQ(Seriais().FieldByName(QStringLiteral("SERIAL")).AsString(), QStringLiteral("S-2"));
    Tela().resize(900, 500);
    QCoreApplication::processEvents();
    FotografarWidget(Tela(), QStringLiteral("emissao_seriais"));
}

// The serial grid adds and deletes no row by keys.
TEST_F(TSeriaisTest, TheSerialGridNeitherAddsNorDeletesRows) {
    Cabecalho();
    Item(2, Currency(10));
    Tela().MontarSeriaisProducao();
    ASSERT_TRUE(QdTeste::Ativar(&Tela()));
    Tela().PageControl1->setCurrentWidget(Tela().tsSeriais);
    TDBGrid& grade = *Tela().dbgSeriais;
    grade.setFocus();
    Seriais().Last();
    for (auto [tecla, mod] : {std::pair{Qt::Key_Down, Qt::NoModifier}, {Qt::Key_Tab, Qt::NoModifier},
                              {Qt::Key_Insert, Qt::NoModifier}, {Qt::Key_Delete, Qt::ControlModifier}})
        QTest::keyClick(&grade, tecla, mod);
    EXPECT_EQ(Seriais().RecordCount(), 2);
    EXPECT_EQ(Seriais().RecNo(), 2);
}

// The saved note marks its serials used, with its id (the same number in
// another product's batch stays free); a refused one marks nothing and
// writes no note.
TEST_F(TSeriaisTest, TheSavedNoteMarksItsSerialsUsed) {
    Executar(QStringLiteral("insert into produtos_lotes_seriais (id, lote_id, serial, utilizado) values (6, 2, 'S-1', 'F')"));
    Tela().Emitir = false;
    ProximoNumero(1600);
    Cabecalho();
    Item(3, Currency(10));
    Pagamento(QStringLiteral("00"), Currency(30));
    Tela().MontarSeriaisProducao();
    Digitar({QStringLiteral("S-1"), QStringLiteral("S-2")});
    QdTeste::TCaixasRoteirizadas caixas;
    EXPECT_TRUE(QdTeste::Lanca<uQD_Classes::EValidationError>([&] { Tela().actEmitirExecute(); },
                                                              QString::fromUtf8("Existe(m) produto(s) com seriais inválido(s). Veja a aba validações")));
    EXPECT_EQ(Committed(QStringLiteral("select count(*) from notas where documento = '000001600'")), QStringLiteral("0"));
    EXPECT_EQ(Committed(QStringLiteral("select count(*) from produtos_lotes_seriais where utilizado = 'T'")),
              QStringLiteral("1"));

    Seriais().Last();
    Seriais().Edit();
    Seriais().FieldByName(QStringLiteral("SERIAL")).SetAsString(QStringLiteral("S-3"));
    Seriais().Post();
    Tela().actEmitirExecute();
    const QString id = Committed(QStringLiteral("select id from notas where documento = '000001600'"));
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(Committed(QStringLiteral("select list(serial || ':' || nota_id, ',') from (select serial, nota_id from "
                                       "produtos_lotes_seriais where utilizado = 'T' and serial <> 'S-USADO' "
                                       "order by serial)")),
              QStringLiteral("S-1:%1,S-2:%1,S-3:%1").arg(id));
    EXPECT_EQ(Committed(QStringLiteral("select utilizado from produtos_lotes_seriais where id = 6")), QStringLiteral("F"));
    EXPECT_EQ(Seriais().RecordCount(), 0);
}

}  // namespace tst_fmCustomEmiNotaFiscalSeriais_impl

namespace tst_fmCustomEmiNotaFiscalSeriais_impl {

// The search by serial (exact), product (upper-cased) or batch (starting
// with), free serials only, within the product the caller names.
TEST_F(TSeriaisTest, TheSerialSearchFindsFreeSerialsByField) {
    const struct {
        const char* Produto;  // given to Pesquisar
        int Campo;
        const char* Texto;
        const char* Seriais;
    } casos[] = {
        {"", TfrmDlgPesquisaSeriaisProducao::CampoSerial, "S-2", "S-2"},
        {"", TfrmDlgPesquisaSeriaisProducao::CampoSerial, "S-USADO", ""},
        {"", TfrmDlgPesquisaSeriaisProducao::CampoProduto, "0002", "B-1"},
        {"", TfrmDlgPesquisaSeriaisProducao::CampoLote, "L-", "S-1,S-2,S-3,B-1"},
        {"", TfrmDlgPesquisaSeriaisProducao::CampoLote, "L-B", "B-1"},
        {"0002", TfrmDlgPesquisaSeriaisProducao::CampoSerial, "S-1", ""},
        {"0002", TfrmDlgPesquisaSeriaisProducao::CampoLote, "", "B-1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Produto) + "/" + c.Texto);
        QdTeste::TModalRoteirizado modal;
        QStringList listados;
        modal.Esperar([&](TForm& Form) {
            auto& f = dynamic_cast<TfrmDlgPesquisaSeriaisProducao&>(Form);
            f.cboCampo->setCurrentIndex(c.Campo);
            f.edtWhat->SetText(QLatin1String(c.Texto));
            f.btnPesquisar->Click();
            for (f.Query1.First(); !f.Query1.Eof(); f.Query1.Next())
                listados << f.Query1.FieldByName(QStringLiteral("serial")).AsString();
            return int(mrCancel);
        });
        IBundlePtr dados;
        EXPECT_FALSE(TfrmDlgPesquisaSeriaisProducao::Pesquisar(QLatin1String(c.Produto), dados));
        listados.sort();
        QStringList esperados = QString::fromLatin1(c.Seriais).split(u',', Qt::SkipEmptyParts);
        esperados.sort();
        EXPECT_EQ(listados, esperados);
    }
}

}  // namespace tst_fmCustomEmiNotaFiscalSeriais_impl
