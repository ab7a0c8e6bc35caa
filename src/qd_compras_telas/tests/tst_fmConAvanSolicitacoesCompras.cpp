#include "../../qd_compras/tests/BancoCompras.h"

#include <DBGrids.h>
#include <DataSetModel.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <SysUtils.h>
#include <dmConAvanSolicitacoesComprasModel.h>
#include <dmImageLists.h>
#include <fmConAvanSolicitacoesCompras.h>
#include <fmMyInputBox.h>
#include <frPeriodo.h>
#include <uCompras.h>
#include <uFiltrosCompras.h>
#include <ztCtrls.h>
#include <ztDBCtrls.h>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tst_fmConAvanSolicitacoesCompras_impl {

using M = TConAvanSolicitacoesComprasModel;
using namespace uPaineisProduto;

// Requests 1 to 6 (codes equal to ids) of products 0010 and 0020:
// 1 open pending, 2 open approved, 3 in process approved (on purchase order
// 77), 4 cancelled, 5 finished, 6 refused; 2 is an emergency of user 2,
// created in November; 6 came from a service order.
class ConAvanSolicitacoesTest : public TBancoCompras {
protected:
    ConAvanSolicitacoesTest() {
        ImageLists = &Imagens;
        NovoUsuario(2, QStringLiteral("BETO ESTOQUE"));
        Executar(QStringLiteral("insert into classes (acodclasse, adescricao) values (12, 'FERRAGENS')"));
        Executar(QStringLiteral("insert into marcas (id, descricao) values (5, 'TRAMONTINA')"));
        Executar(QStringLiteral("update produtos set aclasse = 12, marca_id = 5, nprecocompra = 2.5 "
                                "where acodproduto = '0020'"));
        NovaSolicitacao(QStringLiteral("A"), QStringLiteral("P"));
        NovaSolicitacao(QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("0020"), 4,
                        {{QStringLiteral("tipo"), QStringLiteral("E")},
                         {QStringLiteral("usuario_id"), 2},
                         {QStringLiteral("observacoes"), QStringLiteral("URGENTE O'BRIEN")},
                         {QStringLiteral("dh_criacao"), QVariant::fromValue(EncodeDate(2026, 11, 20) + 0.5)}});
        NovaSolicitacao(QStringLiteral("P"), QStringLiteral("A"), QStringLiteral("0020"));
        NovaSolicitacao(QStringLiteral("C"), QStringLiteral("P"));
        NovaSolicitacao(QStringLiteral("F"), QStringLiteral("A"));
        NovaSolicitacao(QStringLiteral("C"), QStringLiteral("R"), QStringLiteral("0010"), 10,
                        {{QStringLiteral("origem"), QStringLiteral("R")}});
        NovoPedidoCompra(77, QStringLiteral("A"));
        Vincular(77, 3, QStringLiteral("0020"));
        for (const char* p : {"CON_SOLIC_COMP", "SOLIC_CPR_APROV", "SOLIC_CPR_RECUS", "SOLIC_CPR_CANCE",
                              "SOLIC_CPR_FINAL", "SOLIC_CPR_ESTOR"})
            Direito(QLatin1String(p), true);
    }
    ~ConAvanSolicitacoesTest() override {
        TfrmConAvanSolicitacoesCompras::Servicos() = {};
        ImageLists = nullptr;
    }
    void Direito(const QString& Programa, bool Tem) {
        const QString f = Tem ? QStringLiteral("T") : QStringLiteral("F");
        Executar(QStringLiteral("update or insert into tabperm (acodusuario, acodprograma, lacessar, lgravar, lexcluir, "
                                "lincluir, lconsultar, limprimir) values (1, :p, :f, :f, :f, :f, :f, :f) matching "
                                "(acodusuario, acodprograma)"),
                 {{QStringLiteral("p"), Programa}, {QStringLiteral("f"), f}});
        Logar(1);
    }
    QString Valor(const QString& Sql) {
        const auto linhas = Consultar(Sql);
        return linhas.isEmpty() ? QStringLiteral("<none>") : linhas[0][0].toString().trimmed();
    }
    static QString Codigos(TClientDataSet& Dados) {
        QStringList c;
        for (Dados.First(); !Dados.Eof(); Dados.Next()) c << Dados.FieldByName(QStringLiteral("codigo")).AsString();
        return c.join(u',');
    }
    // "status:aprov" of each request, committed.
    QString Situacoes() {
        QStringList s;
        for (const auto& l : Consultar(QStringLiteral("select status, status_aprov from solicitacoes_compras order by id")))
            s << l[0].toString().trimmed() + u':' + l[1].toString().trimmed();
        return s.join(u',');
    }
    QString Historico(int Id) {
        QStringList s;
        for (const auto& l : Consultar(QStringLiteral("select observacoes from solicitacoes_compras_hist "
                                                      "where solicitacao_compra_id = :i order by id"),
                                       {{QStringLiteral("i"), Id}}))
            s << l[0].toString();
        return s.join(u'|');
    }

    TImageLists Imagens;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modais;
};

// The screen with every usual filter off, searched.
class ConAvanSolicitacoesTela : public ConAvanSolicitacoesTest {
protected:
    ConAvanSolicitacoesTela() {
        Tela.reset(TForm::Create<TfrmConAvanSolicitacoesCompras>());
        for (QCheckBox* c : {Tela->chkDhCriacao, Tela->chkDhNecessidade, Tela->chkDhLimite, Tela->chkTipo,
                             Tela->chkStatus, Tela->chkStatusAprov, Tela->chkOrigem})
            c->setChecked(false);
        Tela->btnPesquisarClick();
    }
    ~ConAvanSolicitacoesTela() override { Tela.reset(); }
    TClientDataSet& Dados() { return Tela->Model().GetDados(); }
    void Selecionar(std::initializer_list<int> Codigos) {
        for (int c : Codigos) {
            ASSERT_TRUE(Dados().Locate(QStringLiteral("codigo"), c));
            Tela->dbgResultados->SelectedRows().SetCurrentRowSelected(true);
        }
    }
    void Motivo(const char* Texto) {
        Modais.Esperar([Texto](TForm& F) {
            static_cast<TfrmMyInputBox&>(F).edtTexto->SetText(QString::fromUtf8(Texto));
            return int(mrOk);
        });
    }
    std::unique_ptr<TfrmConAvanSolicitacoesCompras> Tela;
};

}  // namespace tst_fmConAvanSolicitacoesCompras_impl

using namespace tst_fmConAvanSolicitacoesCompras_impl;

TEST_F(ConAvanSolicitacoesTest, FiltersSelectTheRequests) {
    struct TCaso {
        const char* Nome;
        std::function<void(M&)> Filtro;
        const char* Codigos;
    } const casos[] = {
        {"no filter", [](M&) {}, "1,2,3,4,5,6"},
        {"code", [](M& m) { m.CampoBusca = M::cbCodigo; m.TextoBusca = QStringLiteral(" 3 "); }, "3"},
        {"product code starts with", [](M& m) { m.CampoBusca = M::cbCodigoProduto; m.TextoBusca = QStringLiteral("002"); },
         "2,3"},
        {"a pattern of the user's", [](M& m) { m.CampoBusca = M::cbDescricao; m.TextoBusca = QStringLiteral("%020"); },
         "2,3"},
        {"notes, lower case and a quote",
         [](M& m) { m.CampoBusca = M::cbObservacoes; m.TextoBusca = QStringLiteral("urgente o'b"); }, "2"},
        {"status", [](M& m) { m.Status = QStringList{"A", "P"}; }, "1,2,3"},
        {"approval", [](M& m) { m.StatusAprov = QStringList{"R"}; }, "6"},
        {"type and origin", [](M& m) { m.Tipo = QStringList{"R"}; m.Origem = QStringList{"R"}; }, "6"},
        {"a ticked list with nothing", [](M& m) { m.Status = QStringList{}; }, ""},
        {"creation period", [](M& m) { m.DhCriacao = std::make_shared<TPeriodo>(QDate(2026, 11, 20), QDate(2026, 11, 20)); },
         "2"},
        {"user", [](M& m) { m.UsuarioId = 2; }, "2"},
        {"purchase order equal", [](M& m) { m.FiltrarPedidoCompra = true; m.NumPedidoCompra = 77; }, "3"},
        {"purchase order different",
         [](M& m) { m.FiltrarPedidoCompra = true; m.ComparadorPedidoCompra = M::cmpDiferente; m.NumPedidoCompra = 78; }, "3"},
        {"purchase order empty", [](M& m) { m.FiltrarPedidoCompra = true; m.ComparadorPedidoCompra = M::cmpVazio; },
         "1,2,4,5,6"},
        {"service order not empty",
         [](M& m) { m.FiltrarOrigemPedido = true; m.ComparadorOrigem = M::cmpNaoVazio; }, ""},
        {"group", [](M& m) { m.GrupoId = 12; }, "2,3"},
        {"brand", [](M& m) { m.MarcaId = 5; m.Status = QStringList{"P"}; }, "3"},
    };
    M m;
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        m.Limpar();
        c.Filtro(m);
        m.Pesquisar();
        EXPECT_EQ(Codigos(m.GetDados()), QLatin1String(c.Codigos));
        // Typed values travel bound, never in the statement.
        EXPECT_FALSE(m.SQL().contains(QStringLiteral("O'B"), Qt::CaseInsensitive));
    }
    m.Limpar();
    m.Pesquisar();
    ASSERT_TRUE(m.GetDados().Locate(QStringLiteral("codigo"), 3));
    EXPECT_EQ(m.GetDados().FieldByName(QStringLiteral("num_pedido_compra")).DisplayText(), QStringLiteral("000077"));
    EXPECT_EQ(m.GetDados().FieldByName(QStringLiteral("desc_status")).AsString(), QStringLiteral("Em processo"));
    EXPECT_EQ(m.GetDados().FieldByName(QStringLiteral("descr_grupo")).AsString(), QStringLiteral("FERRAGENS"));
    EXPECT_EQ(m.GetDados().FieldByName(QStringLiteral("vr_estimado_cpr")).DisplayText(), QStringLiteral("25,00"));
}

TEST_F(ConAvanSolicitacoesTest, OrderFiltersWithoutANumberOrOutsideTheListsAreRefused) {
    struct TCaso {
        std::function<void(M&)> Filtro;
        const char* Erro;
    } const casos[] = {
        {[](M& m) { m.FiltrarPedidoCompra = true; },
         "Erro: Informe um número de pedido de compra válido e tente novamente"},
        {[](M& m) { m.FiltrarOrigemPedido = true; m.ComparadorOrigem = M::cmpDiferente; },
         "Erro: Informe um número de pedido de origem (OS, DAV ou Pré-venda) válido e tente novamente"},
        {[](M& m) { m.FiltrarOrigemPedido = true; m.ComparadorOrigem = 9; },
         "Erro: O tipo de filtro para a ordem de serviço informado é inválido. Verifique e tente novamente"},
        {[](M& m) { m.FiltrarOrigemPedido = true; m.TipoDocOrigem = 3; },
         "Erro: O tipo de origem (OS, DAV ou Pré-venda) informado é inválido. Verifique e tente novamente"},
        {[](M& m) { m.FiltrarPedidoCompra = true; m.ComparadorPedidoCompra = -1; },
         "Erro: O tipo de filtro para o pedido de compra informado é inválido. Verifique e tente novamente"},
    };
    M m;
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Erro);
        m.Limpar();
        c.Filtro(m);
        EXPECT_EQ(Erro([&] { m.Pesquisar(); }), QString::fromUtf8(c.Erro));
    }
}

TEST_F(ConAvanSolicitacoesTest, AFirstStartTicksTheDefaultsAndATickedEmptyListIsRefused) {
    TFormPtr<TfrmConAvanSolicitacoesCompras> tela(TForm::Create<TfrmConAvanSolicitacoesCompras>());
    for (QCheckBox* c : {tela->chkDhCriacao, tela->chkDhNecessidade, tela->chkDhLimite, tela->chkTipo, tela->chkStatus,
                         tela->chkStatusAprov, tela->chkOrigem})
        EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
    EXPECT_EQ(MarcasComoTexto(*tela->clbStatus), QStringLiteral("1000"));
    EXPECT_EQ(MarcasComoTexto(*tela->clbStatusAprov), QStringLiteral("110"));
    EXPECT_FALSE(tela->dbgResultados->Columns()[tela->dbgResultados->Columns().IndexOf(QStringLiteral("ID"))].Visible());
    FotografarWidget(*tela, QStringLiteral("fmConAvanSolicitacoesCompras_filtros"));
    MarcarTodos(*tela->clbStatus, false);
    EXPECT_EQ(Erro([&] { tela->btnPesquisarClick(); }), QStringLiteral("Selecione pelo menos um STATUS e tente novamente"));
    EXPECT_FALSE(tela->Model().GetDados().Active());
}

// Leaving a code field looks it up: found ticks its filter and names it;
// unknown warns and unticks; a group or brand 0 clears; a user 0 changes nothing.
TEST_F(ConAvanSolicitacoesTest, LeavingACodeFieldTicksOrUnticksItsFilter) {
    TFormPtr<TfrmConAvanSolicitacoesCompras> tela(TForm::Create<TfrmConAvanSolicitacoesCompras>());
    using T = TfrmConAvanSolicitacoesCompras;
    struct TCaso {
        TztEdit* T::*Codigo;
        TztEdit* T::*Nome;
        QCheckBox* T::*Caixa;
        void (T::*Consultar)();
        int Valor;
        bool Marcado;
        const char* NomeVisto;
        const char* Aviso;  // "" for none
    } const casos[] = {
        {&T::edtCodGrupo, &T::edtNomeGrupo, &T::chkGrupo, &T::ConsultarGrupo, 12, true, "FERRAGENS", ""},
        {&T::edtCodGrupo, &T::edtNomeGrupo, &T::chkGrupo, &T::ConsultarGrupo, 99, false, "", "Grupo não cadastrado"},
        {&T::edtCodGrupo, &T::edtNomeGrupo, &T::chkGrupo, &T::ConsultarGrupo, 0, false, "", ""},
        {&T::edtCodMarca, &T::edtNomeMarca, &T::chkMarca, &T::ConsultarMarca, 5, true, "TRAMONTINA", ""},
        {&T::edtCodMarca, &T::edtNomeMarca, &T::chkMarca, &T::ConsultarMarca, 7, false, "", "Marca não cadastrada"},
        {&T::edtCodUsuario, &T::edtNomeUsuario, &T::chkUsuario, &T::ConsultarUsuario, 2, true, "BETO ESTOQUE", ""},
        {&T::edtCodUsuario, &T::edtNomeUsuario, &T::chkUsuario, &T::ConsultarUsuario, 0, true, "BETO ESTOQUE", ""},
        {&T::edtCodUsuario, &T::edtNomeUsuario, &T::chkUsuario, &T::ConsultarUsuario, 9, false, "",
         "Usuário não cadastrado"},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Valor);
        Caixas.Limpar();
        ((*tela).*c.Codigo)->SetAsInteger(c.Valor);
        ((*tela).*c.Consultar)();
        EXPECT_EQ(((*tela).*c.Caixa)->isChecked(), c.Marcado);
        EXPECT_EQ(((*tela).*c.Nome)->Text().trimmed(), QString::fromUtf8(c.NomeVisto));
        EXPECT_EQ(Caixas.Caixas().isEmpty() ? QString() : Caixas.Ultima().Texto, QString::fromUtf8(c.Aviso));
    }
}

TEST_F(ConAvanSolicitacoesTela, SavingAQuantityWritesOneHistoryLineAndAZeroKeepsEverythingPending) {
    ASSERT_TRUE(Dados().Locate(QStringLiteral("codigo"), 2));
    Dados().Edit();
    Dados().FieldByName(QStringLiteral("qtde")).SetAsFloat(8);
    Dados().Post();
    ASSERT_TRUE(Dados().Locate(QStringLiteral("codigo"), 1));
    Dados().Edit();
    Dados().FieldByName(QStringLiteral("qtde")).SetAsFloat(0);
    Dados().Post();
    Caixas.Responder(IDYES);
    Tela->Salvar();
    EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Erro aplicando alterações"));
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("A quantidade a ser comprada não pode ser zero. Código do Produto: 0010"));
    EXPECT_EQ(Valor(QStringLiteral("select cast(qtde as double precision) from solicitacoes_compras where id = 2")).toDouble(), 4.0);
    EXPECT_EQ(Dados().ChangeCount(), 2);

    ASSERT_TRUE(Dados().Locate(QStringLiteral("codigo"), 1));
    Dados().RevertRecord();
    Caixas.Responder(IDYES);
    Tela->Salvar();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("As alterações foram salvas com sucesso"));
    EXPECT_EQ(Valor(QStringLiteral("select cast(qtde as double precision) from solicitacoes_compras where id = 2")).toDouble(), 8.0);
    EXPECT_EQ(Historico(2), QStringLiteral("Quantidade alterada. Valor anterior: 4, atual: 8"));
    EXPECT_EQ(Dados().ChangeCount(), 0);
}

// The unit typed on one row goes to every row, pending until saved; with
// edits pending the screen asks before it closes, and a No keeps it open.
TEST_F(ConAvanSolicitacoesTela, CopyingAUnitToEveryRowIsPendingAndClosingAsksFirst) {
    ASSERT_TRUE(Dados().Locate(QStringLiteral("codigo"), 1));
    Dados().Edit();
    Dados().FieldByName(QStringLiteral("unidade_produto")).SetAsString(QStringLiteral("CX"));
    Dados().Post();
    TDataSetModel& grade = Tela->dbgResultados->Model();
    for (int c = 0; c < grade.columnCount(); ++c)
        if (grade.ColumnAt(c)->FieldName() == QLatin1String("UNIDADE_PRODUTO"))
            Tela->dbgResultados->setCurrentIndex(grade.index(grade.CurrentRow(), c));
    Tela->ActionList1.UpdateActions();
    ASSERT_TRUE(Tela->actCopiarPraTodos->isVisible());
    Tela->CopiarParaTodos();
    EXPECT_EQ(Dados().FieldByName(QStringLiteral("codigo")).AsInteger(), 1);  // the current row kept
    QStringList unidades;
    for (Dados().First(); !Dados().Eof(); Dados().Next())
        unidades << Dados().FieldByName(QStringLiteral("unidade_produto")).AsString();
    EXPECT_EQ(unidades.join(u','), QStringLiteral("CX,CX,CX,CX,CX,CX"));
    EXPECT_EQ(Dados().ChangeCount(), 6);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from solicitacoes_compras where unidade_produto = 'CX'")),
              QStringLiteral("0"));

    Tela->Show();
    Caixas.Responder(IDNO);
    Tela->Close();
    EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Fechar"));
    EXPECT_TRUE(Tela->isVisible());
    EXPECT_EQ(Dados().ChangeCount(), 6);
}

// Another station changed the quantity after the list was read: the save
// finds no row, and nothing of it is written.
TEST_F(ConAvanSolicitacoesTela, ARowChangedElsewhereStopsTheWholeSave) {
    for (int c : {1, 2}) {
        ASSERT_TRUE(Dados().Locate(QStringLiteral("codigo"), c));
        Dados().Edit();
        Dados().FieldByName(QStringLiteral("unidade_produto")).SetAsString(QStringLiteral("CX"));
        Dados().Post();
    }
    Executar(QStringLiteral("update solicitacoes_compras set qtde = 99 where id = 2"));
    Caixas.Responder(IDYES);
    Tela->Salvar();
    EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Erro aplicando alterações"));
    EXPECT_EQ(Valor(QStringLiteral("select unidade_produto from solicitacoes_compras where id = 1")).trimmed(),
              QStringLiteral("UN"));
    EXPECT_EQ(Historico(1), QString());
    EXPECT_EQ(Dados().ChangeCount(), 2);
}

TEST_F(ConAvanSolicitacoesTela, BulkActionsChangeOnlyTheRowsThatQualify) {
    using T = TfrmConAvanSolicitacoesCompras;
    struct TCaso {
        const char* Nome;
        T::TAcaoFluxo Acao;
        bool Todos;
        std::initializer_list<int> Selecionadas;
        const char* Motivo;  // nullptr: no reason box
        int Resposta;        // to the one question asked, 0: none
        const char* Mensagem;
        const char* Situacoes;
    } const casos[] = {
        {"approve the selection", T::afAprovar, false, {1, 2, 4}, nullptr, 0,
         "Operação finalizada com 1 item(ns) processado(s)", "A:A,A:A,P:A,C:P,F:A,C:R"},
        {"refuse without a selection finds nothing", T::afRecusar, false, {}, "SEM VERBA", 0,
         "Nenhuma solicitação de compra aberta encontrada para efetuar a recusa", "A:P,A:A,P:A,C:P,F:A,C:R"},
        {"cancel the current row", T::afCancelar, false, {}, "DESISTIU", 0,
         "Operação finalizada com 1 item(ns) processado(s)", "C:P,A:A,P:A,C:P,F:A,C:R"},
        {"reverse a cancelled one keeps its approval", T::afEstornar, false, {4, 6}, "ENGANO", 0,
         "Operação finalizada com 2 item(ns) processado(s)", "A:P,A:A,P:A,A:P,F:A,A:R"},
        {"finish all", T::afFinalizar, true, {}, nullptr, IDYES, "Operação finalizada com 2 item(ns) processado(s)",
         "A:P,F:A,F:A,C:P,F:A,C:R"},
        {"cancel all", T::afCancelar, true, {}, "FIM DO ANO", 0, "Operação finalizada com 2 item(ns) processado(s)",
         "C:P,C:P,P:A,C:P,F:A,C:R"},
        {"refuse all", T::afRecusar, true, {}, "FIM DO ANO", 0, "Operação finalizada com 2 item(ns) processado(s)",
         "C:R,C:R,P:A,C:P,F:A,C:R"},
    };
    // Request 3 off its order, so finishing it is allowed.
    Executar(QStringLiteral("delete from itemspedido_solicitacoes"));
    const QString inicio = Situacoes();
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Executar(QStringLiteral("delete from solicitacoes_compras_hist"));
        Executar(QStringLiteral("delete from solicitacoes_compras_eventos"));
        const QStringList s = inicio.split(u',');
        for (int i = 0; i < s.size(); ++i)
            Executar(QStringLiteral("update solicitacoes_compras set status = :s, status_aprov = :a where id = :i"),
                     {{QStringLiteral("s"), s[i].left(1)}, {QStringLiteral("a"), s[i].right(1)}, {QStringLiteral("i"), i + 1}});
        Tela->Model().Pesquisar();
        Tela->dbgResultados->SelectedRows().Clear();
        Selecionar(c.Selecionadas);
        if (c.Selecionadas.size() == 0) Dados().First();
        if (c.Motivo) Motivo(c.Motivo);
        if (c.Resposta) Caixas.Responder(c.Resposta);
        Caixas.Limpar();
        EXPECT_TRUE(Tela->ExecutarFluxo(c.Acao, c.Todos));
        EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(Situacoes(), QLatin1String(c.Situacoes));
    }
}

TEST_F(ConAvanSolicitacoesTela, OneSelectedRowInTheWrongStateStopsBeforeAnyQuestion) {
    Direito(QStringLiteral("SOLIC_CPR_FINAL"), false);
    const QString antes = Situacoes();
    struct {
        TfrmConAvanSolicitacoesCompras::TAcaoFluxo Acao;
        int Codigo;
        const char* Erro;
    } const casos[] = {
        {TfrmConAvanSolicitacoesCompras::afAprovar, 3,
         "Não é possível aprovar uma solicitação de compra que não esteja em aberto"},
        {TfrmConAvanSolicitacoesCompras::afFinalizar, 1,
         "Não é possível finalizar uma solicitação de compra que não esteja aprovada"},
        {TfrmConAvanSolicitacoesCompras::afFinalizar, 4,
         "Não é possível finalizar uma solicitação de compra que não esteja em aberto ou em processo"},
        {TfrmConAvanSolicitacoesCompras::afEstornar, 1,
         "Não é possível estornar uma solicitação de compra que não esteja cancelada ou em processo"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Erro);
        Tela->dbgResultados->SelectedRows().Clear();
        Selecionar({c.Codigo});
        Caixas.Limpar();
        EXPECT_EQ(Erro([&] { Tela->ExecutarFluxo(c.Acao, false); }), QString::fromUtf8(c.Erro));
        EXPECT_TRUE(Caixas.Caixas().isEmpty());
    }
    EXPECT_EQ(Situacoes(), antes);
}

// Without the right: No stops silently; a supervisor's grant is audited in
// the action's own transaction, which a refused reason takes back along.
TEST_F(ConAvanSolicitacoesTela, AMissingRightAsksForASupervisorAndAuditsTheGrant) {
    Direito(QStringLiteral("SOLIC_CPR_APROV"), false);
    int pedidos = 0;
    TfrmConAvanSolicitacoesCompras::Servicos().Autorizar = [&](const QString& Permissao, int& Usuario, QString& Nome) {
        ++pedidos;
        EXPECT_EQ(Permissao, QStringLiteral("SOLIC_CPR_APROV"));
        Usuario = 5;
        Nome = QStringLiteral("SUPERVISOR");
        return true;
    };
    Dados().First();
    Caixas.Responder(IDNO);
    EXPECT_FALSE(Tela->ExecutarFluxo(TfrmConAvanSolicitacoesCompras::afAprovar, false));
    EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Acesso Negado"));
    EXPECT_EQ(pedidos, 0);

    Caixas.Responder(IDYES).Responder(IDNO);  // asked for a supervisor, then "todos?" answered No
    EXPECT_FALSE(Tela->ExecutarFluxo(TfrmConAvanSolicitacoesCompras::afAprovar, true));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from log_sys")).toInt(), 0);

    Caixas.Responder(IDYES).Responder(IDYES);
    EXPECT_TRUE(Tela->ExecutarFluxo(TfrmConAvanSolicitacoesCompras::afAprovar, true));
    EXPECT_EQ(Valor(QStringLiteral("select observacoes from log_sys")),
              QStringLiteral("Autorizado aprovação em lote das solicitações de compras por 005-SUPERVISOR"));
    EXPECT_EQ(Valor(QStringLiteral("select status_aprov from solicitacoes_compras where id = 1")).trimmed(),
              QStringLiteral("A"));
    EXPECT_TRUE(Historico(1).endsWith(QStringLiteral("Aprovação em lote via manutenção"))) << Historico(1).toStdString();
}

// A request changed by another station after the list was read makes the
// business object refuse it: the rows changed before it go back too.
TEST_F(ConAvanSolicitacoesTela, AFailingRowTakesTheWholeActionBack) {
    Selecionar({1, 2});
    Executar(QStringLiteral("update solicitacoes_compras set status = 'F' where id = 2"));
    Motivo("SEM VERBA");
    EXPECT_NE(Erro([&] { Tela->ExecutarFluxo(TfrmConAvanSolicitacoesCompras::afCancelar, false); }), QStringLiteral("<nada>"));
    EXPECT_EQ(Valor(QStringLiteral("select status from solicitacoes_compras where id = 1")).trimmed(), QStringLiteral("A"));
    EXPECT_EQ(Historico(1), QString());
}

// "Interromper" answered Yes after the first row: the row already changed
// goes back with the rest, and no message follows.
TEST_F(ConAvanSolicitacoesTela, InterruptingAnActionLeavesNoRowChanged) {
    const QString antes = Situacoes();
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = w->findChild<QAbstractButton*>(QStringLiteral("btnCancelar")); b && w->isVisible()) b->click();
    });
    Caixas.Responder(IDYES).Responder(IDYES);  // "Aprovar todas…?", then "cancelar o processo?"
    EXPECT_FALSE(Tela->ExecutarFluxo(TfrmConAvanSolicitacoesCompras::afAprovar, true));
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Tem certeza que deseja cancelar o processo?"));
    EXPECT_EQ(Situacoes(), antes);
    EXPECT_TRUE(Tela->isEnabled());
}

TEST_F(ConAvanSolicitacoesTela, AShortReasonAnsweredNoCancelsAndRefuseAllWantsAValidOne) {
    const QString antes = Situacoes();
    Dados().First();
    Motivo("ok");
    Caixas.Responder(IDNO);
    EXPECT_EQ(Erro([&] { Tela->ExecutarFluxo(TfrmConAvanSolicitacoesCompras::afCancelar, false); }),
              QStringLiteral("Operação cancelada pelo usuário"));
    EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Cancelar solicitação de compra"));
    Motivo(" x ");
    EXPECT_EQ(Erro([&] { Tela->ExecutarFluxo(TfrmConAvanSolicitacoesCompras::afRecusar, true); }),
              QStringLiteral("Informe um motivo válido e tente novamente"));
    EXPECT_EQ(Situacoes(), antes);
}

// ---- Look-ups --------------------------------------------------------------------------------------------

TEST_F(ConAvanSolicitacoesTela, ScrollingStartsNoLookUpAndRestingStartsOneOfEach) {
    Executar(QStringLiteral("insert into tbl_media_vendas_prod (acodempresa, acodproduto, m_01, m_02, m_03, m_04, media) "
                            "values ('1', '0020', 2, 3, 5, 6, 4)"));
    Executar(QStringLiteral("insert into tbl_media_vendas_prod (acodempresa, acodproduto, m_01, m_02, m_03, m_04, media) "
                            "values ('2', '0020', 9, 9, 9, 9, 9)"));
    Executar(QStringLiteral("insert into produtos_semelhantes (acodproduto, acodproduto_semelhante, tipo) "
                            "values ('0020', '0010', 'A')"));
    Executar(QStringLiteral("update produtos set lsainalistadeprecos = 'T' where acodproduto = '0010'"));
    static_cast<void>(QTest::qWaitFor([&] { return Tela->Paineis->SemelhantesIniciadas + Tela->Paineis->MediasIniciadas == 2; }, 3000));
    const int sem = Tela->Paineis->SemelhantesIniciadas, med = Tela->Paineis->MediasIniciadas;
    // Ten row changes with no pause between them.
    for (int i = 0; i < 10; ++i) {
        if (Dados().Eof()) Dados().First();
        else Dados().Next();
    }
    ASSERT_TRUE(Dados().Locate(QStringLiteral("codigo"), 2));
    EXPECT_EQ(Tela->Paineis->SemelhantesIniciadas, sem);
    EXPECT_EQ(Tela->Paineis->MediasIniciadas, med);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Tela->Paineis->SemelhantesIniciadas == sem + 1 && Tela->Paineis->MediasIniciadas == med + 1; },
                                3000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Tela->cdsMedias.IsEmpty(); }, 5000));
    TClientDataSet& m = Tela->cdsMedias;
    EXPECT_EQ(m.FieldByName(QStringLiteral("m_01")).AsFloat(), 2.0);
    EXPECT_EQ(m.FieldByName(QStringLiteral("media")).AsFloat(), 4.0);  // the current company's figures
    EXPECT_EQ(m.FieldByName(QStringLiteral("unidade")).AsString(), QStringLiteral("UN"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Tela->cdsSemelhantes.IsEmpty(); }, 5000));
    EXPECT_EQ(Tela->cdsSemelhantes.FieldByName(QStringLiteral("filho")).AsString(), QStringLiteral("0010"));
    // Under the similar products their count and the stock they hold, as
    // the company's sector has them.
    const auto soma = Consultar(QStringLiteral(
        "select count(*), cast(coalesce(sum(e.nestoqatual), 0) as double precision) from produtos_semelhantes s "
        "join produtos p on p.acodproduto = s.acodproduto_semelhante and p.acodempresa = '1' "
        "left join produtos_estoque e on e.acodproduto = p.acodproduto and e.acodempresa = p.acodempresa "
        "and e.setor_id = 1 where s.acodproduto = '0020'"));
    ASSERT_EQ(soma.size(), 1);
    TDBGrid& grade = *Tela->grdSemelhantes;
    const auto rodape = [&grade](const char* Campo) {
        return grade.TextoRodape(grade.Columns()[grade.Columns().IndexOf(QLatin1String(Campo))]).trimmed();
    };
    EXPECT_EQ(rodape("FILHO"), QStringLiteral("Qtde Reg.:"));
    EXPECT_EQ(rodape("AREFERENCIA"), QString::number(soma[0].value(0).toInt()));
    EXPECT_EQ(rodape("ADESCRICAO"), QStringLiteral("Estoque Total"));
    EXPECT_EQ(rodape("NESTOQATUAL"), Format(QStringLiteral("%.3g"), {soma[0].value(1).toDouble()}));
    EXPECT_DOUBLE_EQ(grade.ValorRodape(grade.Columns()[grade.Columns().IndexOf(QStringLiteral("NESTOQATUAL"))]).toDouble(),
                     soma[0].value(1).toDouble());
    QStringList faixas;
    for (const TDBGrid::TTrechoFaixa& t : Tela->dbgResultados->TrechosFaixas())
        if (!t.Titulo.isEmpty()) faixas << t.Titulo;
    EXPECT_EQ(faixas.join(u'|'), QString::fromUtf8("Informações do Produto|Informações do Estoque|Marca do Produto|"
                                                   "Grupo do Produto|Informações da Solicitação de Compra|"
                                                   "Vinculação com documentos|Usuário"));
    QTest::qWait(200);
    EXPECT_EQ(Tela->Paineis->SemelhantesIniciadas, sem + 1);
    EXPECT_EQ(Tela->Paineis->MediasIniciadas, med + 1);
    FotografarWidget(*Tela, QStringLiteral("fmConAvanSolicitacoesCompras_resultados"));
}

TEST_F(ConAvanSolicitacoesTela, ALateResultNeverPaintsAnotherRow) {
    const auto resultado = [](const char* Unidade) {
        TClientDataSet d;
        CriarCamposMedias(d);
        d.Append();
        d.FieldByName(QStringLiteral("media")).SetAsFloat(7);
        d.FieldByName(QStringLiteral("unidade")).SetAsString(QLatin1String(Unidade));
        d.Post();
        return d.Data();
    };
    ASSERT_TRUE(Dados().Locate(QStringLiteral("codigo"), 1));
    TConsultarMediaVendasTask daLinha1(QStringLiteral("1"), QStringLiteral("0010"), QStringLiteral("UN"));
    daLinha1.Linha = Tela->Paineis->LinhaAtual();
    daLinha1.Geracao = Tela->Paineis->Geracao();
    daLinha1.SetResult(resultado("L1"));
    ASSERT_TRUE(Dados().Locate(QStringLiteral("codigo"), 2));
    Tela->Paineis->MediasConcluida(daLinha1);
    EXPECT_TRUE(Tela->cdsMedias.IsEmpty());
    // Back on row 1: still an answer of the earlier visit.
    ASSERT_TRUE(Dados().Locate(QStringLiteral("codigo"), 1));
    Tela->Paineis->MediasConcluida(daLinha1);
    EXPECT_TRUE(Tela->cdsMedias.IsEmpty());
    // The answer of this visit is shown.
    daLinha1.Geracao = Tela->Paineis->Geracao();
    Tela->Paineis->MediasConcluida(daLinha1);
    ASSERT_FALSE(Tela->cdsMedias.IsEmpty());
    EXPECT_EQ(Tela->cdsMedias.FieldByName(QStringLiteral("unidade")).AsString(), QStringLiteral("L1"));
}

// A look-up still running when its screen closes delivers to nobody.
TEST_F(ConAvanSolicitacoesTela, ALookUpOfAClosedScreenIsDropped) {
    ASSERT_TRUE(Dados().Locate(QStringLiteral("codigo"), 2));
    static_cast<void>(QTest::qWaitFor([&] { return Tela->Paineis->MediasIniciadas > 0 && Tela->Paineis->SemelhantesIniciadas > 0; }, 3000));
    Tela.reset();
    GetBackgroundTaskRunner()->WaitAll();
    SUCCEED();
}

// Run on this thread: a product never sold gives one row of zeros with its
// unit; the other company's figures are not this one's.
TEST_F(ConAvanSolicitacoesTest, TheAverageLookUpReadsTheCompanysRowOrZeros) {
    Executar(QStringLiteral("insert into tbl_media_vendas_prod (acodempresa, acodproduto, m_01, m_02, m_03, m_04, media) "
                            "values ('2', '0010', 9, 9, 9, 9, 9)"));
    TConsultarMediaVendasTask t(QStringLiteral("1"), QStringLiteral("0010"), QStringLiteral("CX"));
    t.Execute();
    TClientDataSet d;
    d.SetData(t.Result());
    ASSERT_EQ(d.RecordCount(), 1);
    for (const char* c : {"m_01", "m_02", "m_03", "m_04", "media"})
        EXPECT_EQ(d.FieldByName(QLatin1String(c)).AsFloat(), 0.0) << c;
    EXPECT_EQ(d.FieldByName(QStringLiteral("unidade")).AsString(), QStringLiteral("CX"));
}
