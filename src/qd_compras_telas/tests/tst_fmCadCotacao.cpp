#include "../../qd_compras/tests/BancoCotacao.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <dmConAvanPedidosCompraModel.h>
#include <dmCotacao.h>
#include <dmImageLists.h>
#include <fmCadCotacao.h>
#include <fmConAvanPedidosCompra.h>
#include <QuickRpt.h>
#include <fmDlgEscolheFornecedorItensCotacao.h>
#include <fmDlgParamRelAnaliseCotacaoFornXItens.h>
#include <fmDlgSelecionarSolicitacoesCompras.h>
#include <fmLanPedidosCompra.h>
#include <dmPedidosCompra.h>
#include <ztDBCtrls.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QScopeGuard>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tst_fmCadCotacao_impl {

const char* const Aviso = "Atenção! Os preços da cotação foram alterados. Atualize para obter os dados mais recentes";

// Quotation 900 (id 9000) of company 1 in progress: item 0001 (10 UN) with
// ACME and BETA invited, item 0002 (4 UN) with ACME; the user (a supervisor)
// holds every right of the screen.
class TfrmCadCotacaoTest : public TBancoCotacao {
protected:
    TfrmCadCotacaoTest() : FPastaAnterior(QDir::currentPath()) {
        QDir::setCurrent(FPasta.Caminho());  // the station settings and grid layouts go there
        ImageLists = &Imagens;
        Executar(QStringLiteral("insert into cotacao (row_id, codigo, descricao, status, acodempresa, datahora, "
                                "data_termino, ganhadores_definidos) values (9000, 900, 'PARAFUSOS', 'E', '1', "
                                "'2026-12-01', '2026-12-20', 'F')"));
        Item(9001, 1, "0001", 10);
        Item(9002, 2, "0002", 4);
        Participante(9011, 9001, 1, 2.5);
        Participante(9012, 9001, 2, QVariant());
        Participante(9013, 9002, 1, 7);
        Executar(QStringLiteral("set generator gen_tbl_cotacao_id to 9100"));
        Executar(QStringLiteral("set generator gen_tbl_cotacao_itens_id to 9100"));
        Executar(QStringLiteral("set generator gen_tbl_cotacao_forn_id to 9100"));
        for (const char* p : {"COTACAO", "PRODUTOS", "FORNECEDORES", "LANPEDCOMPRA", "CON_PEDIDOS_CPR"})
            Executar(QStringLiteral("update or insert into tabperm (acodusuario, acodprograma, lacessar, lgravar, "
                                    "lexcluir, lincluir, lconsultar, limprimir) values (7, :p, 'T', 'T', 'T', 'T', "
                                    "'T', 'T') matching (acodusuario, acodprograma)"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
        Logar(7);
    }
    ~TfrmCadCotacaoTest() override {
        Tela.reset();
        ImageLists = nullptr;
        QDir::setCurrent(FPastaAnterior);
    }
    void Item(int Id, int Num, const char* Produto, double Qtde) {
        Executar(QStringLiteral("insert into cotacao_itens (row_id, cotacao_id, num_item, acodproduto, adescricao, "
                                "aunidade, qtde) values (:id, 9000, :n, :p, 'PRODUTO ' || :p, 'UN', :q)"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("n"), Num},
                  {QStringLiteral("p"), QString::fromLatin1(Produto)},
                  {QStringLiteral("q"), Qtde}});
    }
    void Participante(int Id, int Item, int Fornecedor, const QVariant& Preco) {
        Executar(QStringLiteral("insert into cotacao_forn (row_id, cotacao_item_id, cod_fornecedor, vr_unit, ganhador) "
                                "values (:id, :i, :f, :v, 'F')"),
                 {{QStringLiteral("id"), Id}, {QStringLiteral("i"), Item}, {QStringLiteral("f"), Fornecedor},
                  {QStringLiteral("v"), Preco}});
    }
    TfrmCadCotacao* Abrir() {
        Tela.reset(TForm::Create<TfrmCadCotacao>());
        Tela->show();
        return Tela.get();
    }

    TImageLists Imagens;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modais;
    std::unique_ptr<TfrmCadCotacao> Tela;

private:
    QdTeste::TPastaTemporaria FPasta;
    QString FPastaAnterior;
};

}  // namespace tst_fmCadCotacao_impl

using namespace tst_fmCadCotacao_impl;

// The screen opens on the quotation in progress with its items and the
// current item's participants.
TEST_F(TfrmCadCotacaoTest, OpensOnTheQuotationInProgress) {
    Abrir();
    EXPECT_EQ(Tela->edtCodigo->Text(), QStringLiteral("000900"));
    EXPECT_EQ(Tela->cboStatus->currentText(), QStringLiteral("Em Cotação"));
    EXPECT_EQ(Tela->cboGanhadores->currentText(), QStringLiteral("Não"));
    EXPECT_EQ(Tela->Cotacao().Itens().RecordCount(), 2);
    ASSERT_TRUE(Tela->Cotacao().Itens().Locate(QStringLiteral("acodproduto"), QStringLiteral("0001")));
    EXPECT_EQ(Tela->Cotacao().Fornecedores().RecordCount(), 2);
    EXPECT_TRUE(Tela->lblAviso->text().isEmpty());
    Tela->AtualizarAcoes();
    EXPECT_TRUE(Tela->actFinalizarCotacao->isEnabled());
    EXPECT_FALSE(Tela->actIniciarCotacao->isEnabled());
    EXPECT_FALSE(Tela->actCriarPedidosDeCompra->isEnabled());
    // Both grids group their columns as the quotation's sheet does.
    const auto faixas = [](const TDBGrid& Grade) {
        QStringList r;
        for (const TDBGrid::TTrechoFaixa& t : Grade.TrechosFaixas())
            if (!t.Titulo.isEmpty()) r << t.Titulo;
        return r.join(u'|');
    };
    EXPECT_EQ(faixas(*Tela->dbgItens),
              QString::fromUtf8("Identificadores Internos|Identificação do Produto|Informações do Estoque|Última compra"));
    EXPECT_EQ(faixas(*Tela->dbgFornecedores),
              QString::fromUtf8("Informações do Fornecedor|Preços e quantidades do item"));
    FotografarWidget(*Tela, QStringLiteral("fmCadCotacao"));
    EXPECT_TRUE(Tela->dbgItens->Columns()[7].PickList().contains(QStringLiteral("CX")));

    // A code no quotation has keeps the focus with its notice.
    Tela->edtCodigo->SetAsInteger(901);
    Tela->CarregarPorCodigo();
    EXPECT_EQ(Caixas.Ultima(), (QdTeste::TCaixa{QStringLiteral("Registro não encontrado"), QStringLiteral("Aviso"),
                                                MB_OK | MB_ICONINFORMATION}));
}

// A quotation without items is refused before anything is written; with an
// item and a supplier it is saved, numbered and found again by its code.
TEST_F(TfrmCadCotacaoTest, ANewQuotationNeedsItemsAndIsSavedWithThem) {
    Executar(QStringLiteral("update cotacao set status = 'F'"));  // none in progress: Incluir asks nothing
    Abrir();
    ASSERT_TRUE(Tela->actDataSetInsert->Execute());
    EXPECT_EQ(Tela->edtCodigo->Text(), QStringLiteral("(Auto)"));
    TDataSet& cabecalho = Tela->Cotacao().GetDataSet();
    cabecalho.FieldByName(QStringLiteral("descricao")).SetAsString(QStringLiteral("ARRUELAS"));
    ASSERT_TRUE(Tela->actDataSetPost->Execute());
    EXPECT_EQ(Caixas.Ultima(), (QdTeste::TCaixa{QStringLiteral("Não é possível gravar uma cotação sem itens"),
                                                QStringLiteral("Lançamento de Cotação"), MB_OK | MB_ICONINFORMATION}));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from cotacao")).toInt(), 1);
    EXPECT_EQ(cabecalho.State(), dsInsert);  // what was typed stays

    TClientDataSet& itens = Tela->Cotacao().Itens();
    itens.Append();
    itens.FieldByName(QStringLiteral("acodproduto")).SetAsString(QStringLiteral("0003"));
    itens.FieldByName(QStringLiteral("aunidade")).SetAsString(QStringLiteral("UN"));
    itens.FieldByName(QStringLiteral("qtde")).SetAsFloat(6);
    itens.Post();
    TClientDataSet& forn = Tela->Cotacao().Fornecedores();
    forn.Append();
    forn.FieldByName(QStringLiteral("cod_fornecedor")).SetAsInteger(2);
    forn.Post();
    ASSERT_TRUE(Tela->actDataSetPost->Execute());
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Registro Gravado com Sucesso!"));
    const int codigo = Valor(QStringLiteral("select codigo from cotacao where descricao = 'ARRUELAS'")).toInt();
    ASSERT_GT(codigo, 0);
    EXPECT_EQ(Tela->edtCodigo->Text(), QStringLiteral("%1").arg(codigo, 6, 10, QLatin1Char('0')));
    EXPECT_EQ(Linhas(QStringLiteral("select ci.acodproduto, cast(ci.qtde as integer), cf.cod_fornecedor from cotacao c "
                                    "join cotacao_itens ci on ci.cotacao_id = c.row_id join cotacao_forn cf on "
                                    "cf.cotacao_item_id = ci.row_id where c.codigo = %1")
                         .arg(codigo)),
              QStringLiteral("0003:6:2"));

    Tela->edtCodigo->SetAsInteger(900);
    Tela->CarregarPorCodigo();
    EXPECT_EQ(Tela->Cotacao().GetDescricao(), QStringLiteral("PARAFUSOS"));
    Tela->edtCodigo->SetAsInteger(codigo);
    Tela->CarregarPorCodigo();
    EXPECT_EQ(Tela->Cotacao().GetDescricao(), QStringLiteral("ARRUELAS"));
    EXPECT_EQ(Tela->Cotacao().Itens().RecordCount(), 1);
}

// The portal (another connection) changes an offer's price: the screen is
// told by the database event and shows the notice; loading a quotation
// clears it.
TEST_F(TfrmCadCotacaoTest, AnOfferChangedByAnotherConnectionShowsTheNotice) {
    Abrir();
    ASSERT_TRUE(Tela->EventoRegistrado());
    Oferta(9000, QStringLiteral("0002"), 1, 6.8, 4);
    ASSERT_TRUE(QdTeste::EsperarAte([&] { return !Tela->lblAviso->text().isEmpty(); }));
    EXPECT_EQ(Tela->lblAviso->text(), QString::fromUtf8(Aviso));
    FotografarWidget(*Tela, QStringLiteral("fmCadCotacao_aviso"));
    Tela->edtCodigo->SetAsInteger(900);
    Tela->CarregarPorCodigo();
    EXPECT_TRUE(Tela->lblAviso->text().isEmpty());
    ASSERT_TRUE(Tela->Cotacao().Itens().Locate(QStringLiteral("acodproduto"), QStringLiteral("0002")));
    EXPECT_EQ(Tela->Cotacao().Fornecedores().FieldByName(QStringLiteral("vr_unit")).AsFloat(), 6.8);
}

// A participant's changed offer is a pending change: it can be saved, and
// Cancelar drops it with the items' changes.
TEST_F(TfrmCadCotacaoTest, AChangedOfferIsPendingUntilSavedOrCancelled) {
    Abrir();
    TClientDataSet& forn = Tela->Cotacao().Fornecedores();
    ASSERT_TRUE(Tela->Cotacao().Itens().Locate(QStringLiteral("acodproduto"), QStringLiteral("0002")));
    forn.Edit();
    forn.FieldByName(QStringLiteral("vr_unit")).SetAsFloat(6.5);
    forn.Post();
    Tela->AtualizarAcoes();
    EXPECT_TRUE(Tela->actDataSetPost->isEnabled());
    EXPECT_TRUE(Tela->actDataSetCancel->isEnabled());
    ASSERT_TRUE(Tela->actDataSetCancel->Execute());
    Tela->AtualizarAcoes();
    EXPECT_FALSE(Tela->actDataSetPost->isEnabled());
    ASSERT_TRUE(Tela->Cotacao().Itens().Locate(QStringLiteral("acodproduto"), QStringLiteral("0002")));
    EXPECT_EQ(forn.FieldByName(QStringLiteral("vr_unit")).AsFloat(), 7.0);
    EXPECT_EQ(Tela->edtCodigo->Text(), QStringLiteral("000900"));
}

// The workflow from the screen: start is refused while in progress, finish
// asks first; a finished quotation cannot be saved and gets its winners.
TEST_F(TfrmCadCotacaoTest, FinishingAndWinnersFromTheScreen) {
    Abrir();
    EXPECT_EQ(Erro([&] { Tela->IniciarCotacao(); }), QStringLiteral("<nada>"));  // "E" may start again: nothing changes
    Caixas.Responder(IDNO);
    Tela->FinalizarCotacao();
    EXPECT_EQ(Valor(QStringLiteral("select status from cotacao where row_id = 9000")).trimmed(), QStringLiteral("E"));
    Caixas.Responder(IDYES);
    Tela->FinalizarCotacao();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Cotação finalizada com sucesso"));
    EXPECT_EQ(Valor(QStringLiteral("select status from cotacao where row_id = 9000")).trimmed(), QStringLiteral("F"));
    EXPECT_EQ(Tela->cboStatus->currentText(), QStringLiteral("Finalizado"));

    Tela->Cotacao().GetDataSet().Edit();
    Tela->Cotacao().GetDataSet().FieldByName(QStringLiteral("descricao")).SetAsString(QStringLiteral("OUTRA"));
    ASSERT_TRUE(Tela->actDataSetPost->Execute());
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Operação inválida. Não é possivel alterar uma cotação que não "
                                                    "esteja em aberto ou em cotação"));
    Tela->actDataSetCancel->Execute();

    EXPECT_EQ(Erro([&] { Tela->CriarPedidosDeCompra(); }), QStringLiteral("Os ganhadores ainda não foram definidos"));
    Tela->DefinirGanhadorPeloMenorPreco();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Operação realizada com sucesso"));
    EXPECT_EQ(Linhas(QStringLiteral("select row_id from cotacao_forn where ganhador = 'T' order by row_id")),
              QStringLiteral("9011;9013"));
    EXPECT_EQ(Tela->cboGanhadores->currentText(), QStringLiteral("Sim"));
}

// The items filter: code and description anywhere, barcode digits only and at
// the start; a quote typed is a character like any other.
TEST_F(TfrmCadCotacaoTest, TheItemsFilterMatchesByItsField) {
    Abrir();
    struct {
        int Campo;
        const char* Texto;
        int Itens;
    } const casos[] = {{0, "002", 1}, {1, "produto", 2}, {1, "0001", 1}, {1, "'", 0}, {0, "", 2}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        Tela->SetCampoFiltro(c.Campo);
        Tela->edtFiltroItens->SetText(QString::fromLatin1(c.Texto));
        EXPECT_EQ(Tela->Cotacao().Itens().RecordCount(), c.Itens);
    }
    Tela->SetCampoFiltro(2);
    EXPECT_EQ(Tela->edtFiltroItens->maxLength(), 14);
}

// Typing in the items grid: a reference in upper case within its character
// set; a letter in the code dropped (the company's codes are numbers of 4 digits).
TEST_F(TfrmCadCotacaoTest, TypingInTheItemsGridFollowsTheProductRules) {
    Abrir();
    ASSERT_TRUE(QdTeste::Ativar(Tela.get()));
    Tela->dbgItens->setFocus();
    struct {
        const char* Coluna;
        char Tecla;
        QChar Fica;
    } const casos[] = {{"AREFERENCIA", 'a', u'A'}, {"AREFERENCIA", '#', QChar()}, {"AUNIDADE", 'c', u'C'},
                       {"ACODPRODUTO", 'x', QChar()},  {"ACODPRODUTO", '7', u'7'}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Coluna) + c.Tecla);
        int visivel = 0;
        for (int i = 0; i < Tela->dbgItens->Columns().Count(); ++i) {
            const TColumn& coluna = Tela->dbgItens->Columns()[i];
            if (coluna.FieldName() == QLatin1String(c.Coluna)) break;
            if (coluna.Visible()) ++visivel;
        }
        Tela->dbgItens->setCurrentIndex(Tela->dbgItens->model()->index(0, visivel));
        ASSERT_EQ(Tela->dbgItens->SelectedField()->FieldName(), QLatin1String(c.Coluna));
        QChar tecla = QLatin1Char(c.Tecla);
        Tela->FormKeyPress(tecla);
        EXPECT_EQ(tecla, c.Fica);
    }
}

// Requests picked in the selection dialog (it offers none of a product the
// quotation holds): two requests of one product make one item of their summed
// quantity, and the product's supplier joins it once; nothing is saved until
// Gravar.
TEST_F(TfrmCadCotacaoTest, RequestsAddTheirQuantityAndSuppliersOnce) {
    Parametro(QStringLiteral("tipo_inc_forn_auto_cotacao = 2"));
    const int sc1 = NovaSolicitacao(QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("0003"), 2);
    const int sc3 = NovaSolicitacao(QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("0003"), 1.5);
    Executar(QStringLiteral("insert into produtos_fornecedores (id, acodempresa, acodproduto, acodfornecedor) values "
                            "(1, '1', '0003', 1)"));
    Abrir();
    Modais.Esperar([&](TForm& F) {
        auto& dlg = dynamic_cast<TfrmDlgSelecionarSolicitacoesCompras&>(F);
        TClientDataSet& d = dlg.cdsSolicitacoes;
        for (d.First(); !d.Eof(); d.Next()) {
            if (!QList<int>{sc1, sc3}.contains(d.FieldByName(QStringLiteral("CODIGO_SC")).AsInteger())) continue;
            d.Edit();
            d.FieldByName(QStringLiteral("SELECIONADO")).SetAsString(QStringLiteral("T"));
            d.Post();
        }
        dlg.btnOkClick();
        return int(F.ModalResult());
    });
    ASSERT_TRUE(Tela->actAdicionarSolicitacoesCompras->Execute());
    EXPECT_TRUE(Caixas.Ultima().Texto.startsWith(QStringLiteral("Operação realizada com sucesso. Tempo decorrido:")))
        << Caixas.Ultima().Texto.toStdString();
    EXPECT_FALSE(Tela->Cotacao().IncluindoSolicitacoes);
    TClientDataSet& itens = Tela->Cotacao().Itens();
    TClientDataSet& forn = Tela->Cotacao().Fornecedores();
    struct {
        const char* Produto;
        double Qtde;
        const char* Participantes;
    } const esperados[] = {{"0001", 10, "1,2"}, {"0002", 4, "1"}, {"0003", 3.5, "1"}};
    EXPECT_EQ(itens.RecordCount(), 3);
    for (const auto& e : esperados) {
        SCOPED_TRACE(e.Produto);
        ASSERT_TRUE(itens.Locate(QStringLiteral("acodproduto"), QLatin1String(e.Produto)));
        EXPECT_EQ(itens.FieldByName(QStringLiteral("qtde")).AsFloat(), e.Qtde);
        QStringList codigos;
        for (forn.First(); !forn.Eof(); forn.Next()) codigos << forn.FieldByName(QStringLiteral("cod_fornecedor")).AsString();
        codigos.sort();
        EXPECT_EQ(codigos.join(u','), QLatin1String(e.Participantes));
    }
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from cotacao_itens where cotacao_id = 9000")).toInt(), 2);
}

// Incluir while a quotation is in progress asks first; No changes nothing.
// Winners or orders are refused once an item of the quotation has an order line.
TEST_F(TfrmCadCotacaoTest, GuardsOfInsertWinnersAndOrders) {
    Abrir();
    Caixas.Responder(IDNO);
    ASSERT_TRUE(Tela->actDataSetInsert->Execute());
    EXPECT_EQ(Caixas.Ultima().Texto,
              QStringLiteral("Atenção, a Cotação No.: 000900 está em  andamento,\rdeseja incluir uma cotação nova mesmo assim?."));
    EXPECT_EQ(Tela->Cotacao().GetDataSet().State(), dsBrowse);
    EXPECT_EQ(Tela->edtCodigo->Text(), QStringLiteral("000900"));

    Executar(QStringLiteral("update cotacao set status = 'F', ganhadores_definidos = 'T' where row_id = 9000"));
    Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, status_atend, acodfornecedor, acodempresa, "
                            "formapgto, tipo_frete, dataemissao) values (70, 70, 'C', 'A', 'A', 1, '1', '01', '1', "
                            "'2026-12-10')"));
    Executar(QStringLiteral("insert into itemspedido (pedido_id, item_id, produto_id, qtde, valorunit, status, acodempresa, "
                            "cotacao_item_id) values (70, 1, '0001', 10, 2.5, 'E', '1', 9001)"));
    Tela->CarregarPorCodigo();
    EXPECT_EQ(Erro([&] { Tela->DefinirGanhadorPeloMenorPreco(); }),
              QStringLiteral("Operação inválida!\r\nOs pedidos de compra para os itens desta cotação já foram gerados"));
    EXPECT_EQ(Erro([&] { Tela->CriarPedidosDeCompra(); }),
              QStringLiteral("Os pedidos de compra para os itens desta cotação já foram gerados"));
}

// The winners of a finished quotation become one order per supplier; Yes
// opens the order query on this quotation's orders, and the quotation is
// read again (its winners show their orders).
TEST_F(TfrmCadCotacaoTest, OrdersOfTheWinnersAndTheirQuery) {
    Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao, linativo, flags) values (1, '00', "
                            "'A DEFINIR', 'F', 0)"));
    Executar(QStringLiteral("update cotacao set status = 'F' where row_id = 9000"));
    Abrir();
    Tela->edtCodigo->SetAsInteger(900);
    Tela->CarregarPorCodigo();
    Tela->DefinirGanhadorPeloMenorPreco();
    Caixas.Responder(IDYES);
    Tela->CriarPedidosDeCompra();
    EXPECT_TRUE(Caixas.Ultima().Texto.startsWith(QStringLiteral("Operação realizada com sucesso em ")))
        << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Linhas(QStringLiteral("select acodfornecedor, count(*) from pedidos where tipo = 'C' and cotacao_id = 9000 "
                                    "group by 1")),
              QStringLiteral("1:1"));
    std::unique_ptr<TfrmConAvanPedidosCompra> consulta;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* c = dynamic_cast<TfrmConAvanPedidosCompra*>(w)) consulta.reset(c);
    ASSERT_NE(consulta, nullptr);
    EXPECT_EQ(consulta->Model().GetDados().RecordCount(), 1);
    ASSERT_TRUE(Tela->Cotacao().Itens().Locate(QStringLiteral("acodproduto"), QStringLiteral("0002")));
    EXPECT_FALSE(Tela->Cotacao().Fornecedores().FieldByName(QStringLiteral("pedido_id")).IsNull());
    Tela->AtualizarAcoes();
    ASSERT_TRUE(Tela->actAbrirPedidoCompra->isEnabled());
    ASSERT_TRUE(Tela->actAbrirPedidoCompra->Execute());
    std::unique_ptr<TfrmLanPedidosCompra> pedido;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = dynamic_cast<TfrmLanPedidosCompra*>(w)) pedido.reset(p);
    ASSERT_NE(pedido, nullptr);
    EXPECT_EQ(pedido->Pedido().GetId(), Tela->Cotacao().Fornecedores().FieldByName(QStringLiteral("pedido_id")).AsInteger());
    EXPECT_EQ(pedido->Pedido().Itens().FieldByName(QStringLiteral("produto_id")).AsString().trimmed(), QStringLiteral("0002"));
    EXPECT_EQ(Erro([&] { Tela->CriarPedidosDeCompra(); }),
              QStringLiteral("Os pedidos de compra para os itens desta cotação já foram gerados"));
}

// Deleting asks first; a quotation in progress goes with its items and
// offers, a finished one is refused and stays whole.
TEST_F(TfrmCadCotacaoTest, DeletingAQuotationInProgressOnly) {
    struct {
        const char* Status;
        const char* Erro;
        int Restam;
    } const casos[] = {{"F", "Não é possível excluir uma cotação que não esteja em aberto", 1}, {"E", "<nada>", 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Status);
        Executar(QStringLiteral("update cotacao set status = :s where row_id = 9000"),
                 {{QStringLiteral("s"), QString::fromLatin1(c.Status)}});
        Abrir();
        Tela->edtCodigo->SetAsInteger(900);
        Tela->CarregarPorCodigo();
        Caixas.Responder(IDYES);
        EXPECT_EQ(Erro([&] { Tela->actDataSetDelete->OnExecute(*Tela->actDataSetDelete); }), QString::fromUtf8(c.Erro));
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from cotacao")).toInt(), c.Restam);
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from cotacao_forn")).toInt(), 3 * c.Restam);
    }
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Cotação excluída com sucesso"));
    EXPECT_TRUE(Tela->edtCodigo->Text().isEmpty());
}

// A winner chosen by hand is the only one of its item and is stored at once;
// the winner's row is drawn light green, a supplier without e-mail in red.
TEST_F(TfrmCadCotacaoTest, AWinnerByHandAndHowOffersAreDrawn) {
    Abrir();
    TClientDataSet& forn = Tela->Cotacao().Fornecedores();
    ASSERT_TRUE(Tela->Cotacao().Itens().Locate(QStringLiteral("acodproduto"), QStringLiteral("0001")));
    ASSERT_TRUE(forn.Locate(QStringLiteral("cod_fornecedor"), 2));
    Tela->AtualizarAcoes();
    ASSERT_TRUE(Tela->actDefinirFornecedorComoGanhador->Execute());
    EXPECT_EQ(Linhas(QStringLiteral("select row_id, ganhador from cotacao_forn order by row_id")),
              QStringLiteral("9011:F;9012:T;9013:F"));
    Executar(QStringLiteral("update fornecedor set aemail = null where acodfornecedor = 2"));
    Tela->CarregarPorCodigo();
    ASSERT_TRUE(Tela->Cotacao().Itens().Locate(QStringLiteral("acodproduto"), QStringLiteral("0001")));
    TColumn& coluna = Tela->dbgFornecedores->Columns()[1];
    struct {
        int Fornecedor;
        QColor Fundo, Letra;
    } const casos[] = {{2, QColor(182, 239, 171), Qt::red}, {1, QColor(), QColor()}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Fornecedor);
        ASSERT_TRUE(forn.Locate(QStringLiteral("cod_fornecedor"), c.Fornecedor));
        TCellStyle estilo;
        Tela->dbgFornecedores->OnGetCellStyle(0, coluna, estilo);
        EXPECT_EQ(estilo.Background, c.Fundo);
        EXPECT_EQ(estilo.Foreground, c.Letra);
    }
    FotografarWidget(*Tela, QStringLiteral("fmCadCotacao_ganhador"));
}

// The chosen filter field is the station's: the next screen opens on it.
TEST_F(TfrmCadCotacaoTest, TheFilterFieldIsKeptForTheStation) {
    Abrir();
    EXPECT_EQ(Tela->cboFiltroItens->currentIndex(), 1);  // "F6. Descrição" the first time
    Tela->actFiltroItens[3]->Execute();
    Tela.reset();
    Abrir();
    EXPECT_EQ(Tela->cboFiltroItens->currentText(), QStringLiteral("F8. Referência"));
}

// The suppliers chosen in the chooser join every item they are not on yet
// (item 0001 already has ACME and BETA, 0002 ACME).
TEST_F(TfrmCadCotacaoTest, ChosenSuppliersJoinEveryItem) {
    NovoFornecedor(3, QStringLiteral("GAMA LTDA"),
                   {{QStringLiteral("acgc"), QStringLiteral("11444777000161")},
                    {QStringLiteral("aemail"), QStringLiteral("gama@gama.com.br")}});
    Abrir();
    Modais.Esperar([](TForm& F) {
        auto& dlg = dynamic_cast<TfrmDlgEscolheFornecedorItensCotacao&>(F);
        dlg.edtCodFornecedor->SetAsInteger(3);
        dlg.edtCodFornecedorExit();
        dlg.btnAdicionarClick();
        dlg.btnOkClick();
        return int(F.ModalResult());
    });
    ASSERT_TRUE(Tela->actAdicionarFornecedorTodosOsItens->Execute());
    TClientDataSet& forn = Tela->Cotacao().Fornecedores();
    for (const char* produto : {"0001", "0002"}) {
        SCOPED_TRACE(produto);
        ASSERT_TRUE(Tela->Cotacao().Itens().Locate(QStringLiteral("acodproduto"), QLatin1String(produto)));
        QStringList codigos;
        for (forn.First(); !forn.Eof(); forn.Next()) codigos << forn.FieldByName(QStringLiteral("cod_fornecedor")).AsString();
        codigos.sort();
        EXPECT_EQ(codigos.join(u','), QLatin1String(produto) == u"0001" ? QStringLiteral("1,2,3") : QStringLiteral("1,3"));
    }
}

// The print menu's two reports on the quotation shown: the analysis opens
// its dialog on the quotation's code, the listing previews its unpriced items.
TEST_F(TfrmCadCotacaoTest, ThePrintMenuReportsOnTheQuotationShown) {
    Executar(QStringLiteral("update cotacao_forn set vr_unit = 0 where row_id = 9013"));  // 0002 unpriced
    QStringList previstos;
    QRSetPreviewInterface([&](TQuickRep& R, bool) { previstos << R.Prepare().DumpText(); });
    const auto fim = qScopeGuard([] { QRSetPreviewInterface(nullptr); });
    Abrir();
    EXPECT_EQ(Tela->tbImprimir->menu(), Tela->pmImprimir);
    Modais.Esperar([](TForm& F) {
        EXPECT_EQ(dynamic_cast<TfrmDlgParamRelAnaliseCotacaoFornXItens&>(F).edtCodigo->Text(), QStringLiteral("000900"));
        return int(mrCancel);
    });
    ASSERT_TRUE(Tela->actRelAnaliseFornXItens->Execute());
    ASSERT_TRUE(Tela->actRelItensNaoCotados->Execute());
    ASSERT_EQ(previstos.size(), 1);
    EXPECT_TRUE(previstos[0].contains(QStringLiteral("No Cotacao: 000900"))) << previstos[0].toStdString();
    EXPECT_TRUE(previstos[0].contains(QStringLiteral("PRODUTO 0002"))) << previstos[0].toStdString();
    EXPECT_FALSE(previstos[0].contains(QStringLiteral("PRODUTO 0001"))) << "0001 has a price";
}
