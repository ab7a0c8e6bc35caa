#include "../../qd_compras/tests/BancoPedido123.h"

#include <DBGrids.h>
#include <Math.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dmConAvanPedidosCompraModel.h>
#include <dmConfig.h>
#include <dmImageLists.h>
#include <fmConAvanPedidosCompra.h>
#include <fmDlgPedidosCompraAcoes.h>
#include <fmLanPedidosCompra.h>
#include <uFiltrosCompras.h>
#include <ztDBCtrls.h>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace tst_fmConAvanPedidosCompra_impl {

// Order 123 (id 50, pending, supplier 1) of the print's fixture, and:
// 201 open, of quotation 900; 202 awaiting approval, supplier 2 by carrier 2;
// 203 settled and fully served; 204 cancelled; 205 open, of company 2.
class ConAvanPedidosCompraTest : public TBancoPedido123 {
protected:
    ConAvanPedidosCompraTest() {
        ImageLists = &Imagens;
        Executar(QStringLiteral("insert into cotacao (row_id, codigo, descricao, status, acodempresa, datahora, "
                                "data_termino) values (9000, 900, 'PARAFUSOS', 'F', '1', '2026-11-20', '2026-11-30')"));
        Pedido(61, 201, "A", "A", 1, "1", "2026-12-01", "1", 9000, 0);
        Pedido(62, 202, "G", "A", 2, "0", "2026-12-02", "1", 0, 2);
        Pedido(63, 203, "B", "T", 1, "9", "2026-12-03", "1", 0, 0);
        Pedido(64, 204, "C", "A", 2, "2", "2026-12-04", "1", 0, 0);
        Pedido(65, 205, "A", "A", 1, "1", "2026-12-05", "2", 0, 0);
        for (const char* p : {"CON_PEDIDOS_CPR", "LANPEDCOMPRA", "RECUS_PED_COMP", "ESTORN_PED_COMP", "FORNECEDORES"})
            Direito(QLatin1String(p), true);
        Logar(7);
    }
    ~ConAvanPedidosCompraTest() override {
        TfrmLanPedidosCompra::Servicos() = {};
        TfrmConAvanPedidosCompra::Servicos() = {};
        ImageLists = nullptr;
    }
    void Pedido(int Id, int Numero, const char* Status, const char* Atend, int Fornecedor, const char* Frete,
                const char* Emissao, const char* Empresa, int Cotacao, int Transportador) {
        Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, status_atend, acodfornecedor, "
                                "acodempresa, formapgto, tipo_frete, dataemissao, valorpedido, cotacao_id, transp_id) "
                                "values (:id, :n, 'C', :s, :a, :f, :e, '01', :fr, :d, 100, :c, :t)"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("n"), Numero},
                  {QStringLiteral("s"), QString::fromLatin1(Status)},
                  {QStringLiteral("a"), QString::fromLatin1(Atend)},
                  {QStringLiteral("f"), Fornecedor},
                  {QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("fr"), QString::fromLatin1(Frete)},
                  {QStringLiteral("d"), QString::fromLatin1(Emissao)},
                  {QStringLiteral("c"), Cotacao ? QVariant(Cotacao) : QVariant()},
                  {QStringLiteral("t"), Transportador ? QVariant(Transportador) : QVariant()}});
    }
    void Direito(const QString& Programa, bool Tem) {
        const QString f = Tem ? QStringLiteral("T") : QStringLiteral("F");
        Executar(QStringLiteral("update or insert into tabperm (acodusuario, acodprograma, lacessar, lgravar, lexcluir, "
                                "lincluir, lconsultar, limprimir) values (7, :p, :f, :f, :f, :f, :f, :f) matching "
                                "(acodusuario, acodprograma)"),
                 {{QStringLiteral("p"), Programa}, {QStringLiteral("f"), f}});
    }
    static QString Numeros(TClientDataSet& Dados) {
        QStringList n;
        for (Dados.First(); !Dados.Eof(); Dados.Next()) n << Dados.FieldByName(QStringLiteral("numero")).AsString();
        return n.join(u',');
    }
    QString Status(int Id) { return Valor(QStringLiteral("select status from pedidos where id = %1").arg(Id)).trimmed(); }

    TImageLists Imagens;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modais;
};

// The screen with the usual filters off, the period too.
class ConAvanPedidosCompraTela : public ConAvanPedidosCompraTest {
protected:
    ConAvanPedidosCompraTela() {
        Tela.reset(TForm::Create<TfrmConAvanPedidosCompra>());
        for (QCheckBox* c : {Tela->chkPeriodo, Tela->chkStatus, Tela->chkStatusAtend, Tela->chkTipoFrete})
            c->setChecked(false);
    }
    ~ConAvanPedidosCompraTela() override { Tela.reset(); }
    void Selecionar(std::initializer_list<int> Numeros) {
        TClientDataSet& d = Tela->Model().GetDados();
        for (int n : Numeros) {
            ASSERT_TRUE(d.Locate(QStringLiteral("numero"), n));
            Tela->dbgResultados->SelectedRows().SetCurrentRowSelected(true);
        }
    }
    void Motivo(const char* Texto) {
        Modais.Esperar([Texto](TForm& F) {
            static_cast<TfrmDlgPedidosCompraAcoes&>(F).mmoMotivo->setPlainText(QString::fromLatin1(Texto));
            return int(mrOk);
        });
    }
    // The audit lines of the system log, in the order written.
    QString Log() {
        QStringList linhas;
        for (const auto& l : Consultar(QStringLiteral("select observacoes from log_sys"))) linhas << l[0].toString();
        return linhas.join(u'|');
    }
    std::unique_ptr<TfrmConAvanPedidosCompra> Tela;
};

}  // namespace tst_fmConAvanPedidosCompra_impl

using namespace tst_fmConAvanPedidosCompra_impl;

TEST_F(ConAvanPedidosCompraTest, FiltersSelectTheOrdersOfTheCompany) {
    using M = TConAvanPedidosCompraModel;
    struct TCaso {
        const char* Nome;
        std::function<void(M&)> Filtro;
        const char* Numeros;
    };
    const auto lista = [](QStringList L) { return QVariant(L); };
    const TCaso casos[] = {
        {"nothing", [](M&) {}, "123,201,202,203,204"},
        {"status", [&](M& m) { m.Status = lista({"A", "G"}); }, "201,202"},
        {"fulfilment", [&](M& m) { m.StatusAtend = lista({"T"}); }, "203"},
        {"freight", [&](M& m) { m.TipoFrete = lista({"0", "9"}); }, "202,203"},
        {"no status ticked", [&](M& m) { m.Status = lista({}); }, ""},
        {"supplier", [](M& m) { m.CodFornecedor = 2; }, "202,204"},
        {"carrier", [](M& m) { m.CodTransportador = 2; }, "202"},
        {"order equal", [](M& m) { m.FiltrarPorPedido = true, m.NumPedido = 202; }, "202"},
        {"order different",
         [](M& m) { m.FiltrarPorPedido = true, m.ComparadorPedido = M::cmpDiferente, m.NumPedido = 202; },
         "123,201,203,204"},
        {"order empty, number ignored",
         [](M& m) { m.FiltrarPorPedido = true, m.ComparadorPedido = M::cmpVazio; }, ""},
        {"quotation equal", [](M& m) { m.FiltrarPorCotacao = true, m.NumCotacao = 900; }, "201"},
        {"quotation not empty",
         [](M& m) { m.FiltrarPorCotacao = true, m.ComparadorCotacao = M::cmpNaoVazio; }, "201"},
        {"a day, to its last second",
         [](M& m) {
             m.FiltrarPorPeriodo = true;
             m.Periodo = std::make_shared<TPeriodo>(QVariant::fromValue(EncodeDate(2026, 12, 10)),
                                                    QVariant::fromValue(EncodeDate(2026, 12, 10)));
         },
         "123"},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        M m;
        m.FiltrarPorCotacao = false;
        m.Tipo = QStringLiteral("C");
        c.Filtro(m);
        EXPECT_EQ(m.Pesquisar(), *c.Numeros != 0);
        EXPECT_EQ(Numeros(m.GetDados()), QLatin1String(c.Numeros));
    }
}

TEST_F(ConAvanPedidosCompraTest, ANumberFilterWithoutANumberIsRefused) {
    TConAvanPedidosCompraModel m;
    m.FiltrarPorPedido = true;
    EXPECT_EQ(Erro([&] { m.Pesquisar(); }), QStringLiteral("Informe um número de pedido de compra válido e tente novamente"));
    m.FiltrarPorPedido = false;
    m.FiltrarPorCotacao = true;
    m.ComparadorCotacao = TConAvanPedidosCompraModel::cmpDiferente;
    EXPECT_EQ(Erro([&] { m.Pesquisar(); }), QStringLiteral("Informe um número de cotação válido e tente novamente"));
    // Limpar leaves the quotation filter as it was.
    m.Limpar();
    EXPECT_TRUE(m.FiltrarPorCotacao);
    EXPECT_EQ(m.ComparadorCotacao, TConAvanPedidosCompraModel::cmpDiferente);
}

TEST_F(ConAvanPedidosCompraTest, DocumentNumbersAndNamesAsShown) {
    struct TCaso {
        const char* Documento;
        const char* Texto;
    };
    const TCaso casos[] = {{"11222333000181", "11.222.333/0001-81"}, {"12345678909", "123.456.789-09"}, {"123456789012", ""}};
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Documento);
        Executar(QStringLiteral("update fornecedor set acgc = :d, acpf = null where acodfornecedor = 1"),
                 {{QStringLiteral("d"), QString::fromLatin1(c.Documento)}});
        TConAvanPedidosCompraModel m;
        m.FiltrarPorPedido = true;
        m.NumPedido = 201;
        ASSERT_TRUE(m.Pesquisar());
        EXPECT_EQ(m.GetDados().FieldByName(QStringLiteral("cpf_cnpj_forn")).DisplayText(), QLatin1String(c.Texto));
    }
    EXPECT_EQ(TConAvanPedidosCompraModel::NomeFornecedor(0), QString());
    EXPECT_EQ(TConAvanPedidosCompraModel::NomeFornecedor(2), QStringLiteral("BETA DISTRIBUIDORA"));
    EXPECT_EQ(TConAvanPedidosCompraModel::NomeTransportador(99), QStringLiteral("(NÃO CADASTRADO)"));
}

TEST_F(ConAvanPedidosCompraTela, ATickedListWithoutItemsIsRefusedBeforeAnyQuery) {
    Tela->chkStatusAtend->setChecked(true);
    MarcarTodos(*Tela->clbStatusAtend, false);
    EXPECT_EQ(Erro([&] { Tela->btnPesquisarClick(); }),
              QStringLiteral("Selecione pelo menos um STATUS DE ATENDIMENTO e tente novamente"));
    EXPECT_FALSE(Tela->Model().GetDados().Active());
    EXPECT_EQ(Tela->PageControl1->currentWidget(), Tela->tbsFiltros);

    Tela->chkStatusAtend->setChecked(false);
    Tela->chkStatus->setChecked(true);
    MarcarPeloTexto(*Tela->clbStatus, QStringLiteral("11000"));
    Tela->btnPesquisarClick();
    EXPECT_EQ(Numeros(Tela->Model().GetDados()), QStringLiteral("201,202"));
    EXPECT_EQ(Tela->PageControl1->currentWidget(), Tela->tbsResultados);
    FotografarWidget(*Tela, QStringLiteral("fmConAvanPedidosCompra_resultados"));
}

// The columns under the console's groups; under the value and the freight
// the sums of the orders shown, those of a plain query over the same orders.
TEST_F(ConAvanPedidosCompraTela, GroupsOverTheColumnsAndSumsUnderThem) {
    Tela->btnPesquisarClick();
    TDBGrid& grade = *Tela->dbgResultados;
    QStringList faixas;
    for (const TDBGrid::TTrechoFaixa& t : grade.TrechosFaixas()) faixas << t.Titulo;
    const bool id = grade.Columns()[grade.Columns().IndexOf(QStringLiteral("ID"))].Visible();
    EXPECT_EQ(faixas.join(u'|'), QString(id ? QStringLiteral("|") : QString()) +
                                     QStringLiteral("Pedido|||Fornecedor|Pagamento|Entrega"));
    const QString numeros = Numeros(Tela->Model().GetDados());
    ASSERT_FALSE(numeros.isEmpty());
    const auto somas = Consultar(QStringLiteral("select cast(coalesce(sum(valorpedido), 0) * 100 as bigint), "
                                                "cast(coalesce(sum(vr_frete), 0) * 100 as bigint) from pedidos "
                                                "where acodempresa = '1' and tipo = 'C' and numero in (%1)")
                                     .arg(numeros))
                           .value(0);
    const char* const campos[] = {"VR_PEDIDO", "VR_FRETE"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(campos[i]);
        const Currency esperado = Currency::FromUnits(somas.value(i).toLongLong() * (Currency::Scale / 100));
        TColumn& c = grade.Columns()[grade.Columns().IndexOf(QLatin1String(campos[i]))];
        EXPECT_EQ(grade.ValorRodape(c).value<Currency>(), esperado);
        EXPECT_EQ(grade.TextoRodape(c).trimmed(), FormatCurr(QStringLiteral(",0.00"), esperado));
    }
    FotografarWidget(*Tela, QStringLiteral("fmConAvanPedidosCompra_grupos"));
}

TEST_F(ConAvanPedidosCompraTest, ListChoicesAreKeptPerStation) {
    {
        TFormPtr<TfrmConAvanPedidosCompra> tela(TForm::Create<TfrmConAvanPedidosCompra>());
        EXPECT_EQ(MarcasComoTexto(*tela->clbStatus), QStringLiteral("11110"));
        EXPECT_EQ(MarcasComoTexto(*tela->clbStatusAtend), QStringLiteral("100"));
        EXPECT_EQ(MarcasComoTexto(*tela->clbTipoFrete), QStringLiteral("1111"));
        MarcarPeloTexto(*tela->clbStatus, QStringLiteral("00101"));
        tela->chkTipoFrete->setChecked(false);
        FotografarWidget(*tela, QStringLiteral("fmConAvanPedidosCompra_filtros"));
    }
    EXPECT_EQ(GetLocalConfig().LerString(QStringLiteral("ConAvanPedidosCompra.CheckListStatus"), {}),
              QStringLiteral("00101"));
    TFormPtr<TfrmConAvanPedidosCompra> tela(TForm::Create<TfrmConAvanPedidosCompra>());
    EXPECT_EQ(MarcasComoTexto(*tela->clbStatus), QStringLiteral("00101"));
    EXPECT_FALSE(tela->chkTipoFrete->isChecked());
}

// As the quotation screen opens it: every usual filter off, the quotation's orders.
TEST_F(ConAvanPedidosCompraTest, OpenedOnAQuotationListsItsOrdersOnly) {
    auto filtros = std::make_shared<TBundle>();
    filtros->SetInteger(QStringLiteral("num_cotacao"), 900);
    filtros->SetBoolean(QStringLiteral("chk_cotacao"), true);
    std::unique_ptr<TfrmConAvanPedidosCompra> tela(TfrmConAvanPedidosCompra::Abrir(filtros));
    EXPECT_FALSE(tela->chkStatus->isChecked());
    EXPECT_FALSE(tela->chkPeriodo->isChecked());
    EXPECT_EQ(Numeros(tela->Model().GetDados()), QStringLiteral("201"));

    Direito(QStringLiteral("CON_PEDIDOS_CPR"), false);
    Logar(7);
    EXPECT_EQ(Erro([] { TfrmConAvanPedidosCompra::Abrir(); }), QStringLiteral("Acesso negado"));
}

TEST_F(ConAvanPedidosCompraTela, RefusingSelectedRowsSkipsThoseThatDoNotQualify) {
    Tela->btnPesquisarClick();
    // One settled row alone is refused before any question.
    Selecionar({203});
    EXPECT_EQ(Erro([&] { Tela->Recusar(); }),
              QStringLiteral("Não é possível recusar um pedido de compra que não esteja [Em aberto, Ag. Aprovação ou "
                             "Pendente]"));
    EXPECT_EQ(Modais.Executados(), 0);

    // Among several, the settled row is passed over and not counted.
    Selecionar({201, 202, 203});
    Motivo("PRECO ACIMA DO COMBINADO");
    Tela->Recusar();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Operação finalizada com 2 pedido(s) processado(s)"));
    EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Recusar pedido de compra"));
    EXPECT_EQ(Status(61), QStringLiteral("C"));
    EXPECT_EQ(Status(62), QStringLiteral("C"));
    EXPECT_EQ(Status(63), QStringLiteral("B"));
    EXPECT_TRUE(Log().contains(QStringLiteral("PEDIDO DE COMPRA RECUSADO, No.: 00000000201, Fornecedor: 000001-ACME, "
                                              "Valor: 100,00 por 007-MARIA.")))
        << Log().toStdString();
    EXPECT_EQ(Tela->dbgResultados->SelectedRows().Count(), 0);
}

TEST_F(ConAvanPedidosCompraTela, AShortReasonFailsTheFirstOrderAndNothingIsProcessed) {
    Tela->btnPesquisarClick();
    Selecionar({201, 202});
    Motivo("CURTO");
    EXPECT_FALSE(Erro([&] { Tela->Recusar(); }).isEmpty());
    EXPECT_EQ(Status(61), QStringLiteral("A"));
    EXPECT_EQ(Status(62), QStringLiteral("G"));
}

TEST_F(ConAvanPedidosCompraTela, WithoutTheRightTheSupervisorActsAndIsNamedInTheLog) {
    Direito(QStringLiteral("ESTORN_PED_COMP"), false);
    Logar(7);
    QString permissao;
    TfrmLanPedidosCompra::Servicos().Autorizar = [&](const QString& P, const QString&, int& Usuario, QString& Nome) {
        permissao = P;
        Usuario = 9;
        Nome = QStringLiteral("SUPERVISOR");
        return true;
    };
    Tela->btnPesquisarClick();
    Selecionar({204});
    Motivo("PEDIDO REFEITO COM O FORNECEDOR");
    Tela->Estornar();
    EXPECT_EQ(permissao, QStringLiteral("ESTORN_PED_COMP"));
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Operação finalizada com 1 pedido(s) processado(s)"));
    EXPECT_TRUE(Log().contains(QStringLiteral("PEDIDO DE COMPRA ESTORNADO, No.: 00000000204, Fornecedor: 000002-BETA, "
                                              "Valor: 100,00 por 009-SUPERVISOR.")))
        << Log().toStdString();

    TfrmLanPedidosCompra::Servicos().Autorizar = [](const QString&, const QString&, int&, QString&) { return false; };
    EXPECT_EQ(Erro([&] { Tela->Estornar(); }), QStringLiteral("Estorno de pedido de compra não autorizado"));
}
