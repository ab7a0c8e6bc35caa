#include "BancoPedidos.h"

#include <DBClient.h>
#include <dmConsulta.h>
#include <dmPedidos_Items.h>
#include <uAppCore.h>

#include <SysUtils.h>
#include <dmSequencias.h>

#include <QScopeGuard>

#include <gtest/gtest.h>

#include <functional>

namespace tst_dmPedidos_impl {

class TPedidosTest : public TBancoPedidos {
protected:
    // The ids of the orders found, in id order, as "id:tipo,…".
    QString Encontrados(TPedidos& Pedidos) {
        QStringList ids;
        for (Pedidos.First(); !Pedidos.Eof(); Pedidos.Next())
            ids << QStringLiteral("%1:%2").arg(Pedidos.GetId()).arg(Pedidos.GetTipo());
        ids.sort();
        return ids.join(u',');
    }
    TDBContext Ctx() { return Sessao->Contexto(); }
};

}  // namespace tst_dmPedidos_impl

using namespace tst_dmPedidos_impl;

// Each company numbers its orders on its own: company 2's DAV 12 is not
// company 1's, and its DAV 15 is not found from company 1 at all.
TEST_F(TPedidosTest, LocalizarPorNumeroSearchesTheCompanysOrdersOfTheTypesOfTheSet) {
    NovoPedido(1, 12, "V", "A");
    NovoPedido(2, 12, "T", "A");
    NovoPedido(3, 12, "P", "A");
    NovoPedido(4, 13, "V", "A");
    NovoPedido(5, 12, "V", "A", {{QStringLiteral("acodempresa"), QStringLiteral("2")}});
    NovoPedido(6, 15, "V", "A", {{QStringLiteral("acodempresa"), QStringLiteral("2")}});
    struct {
        const char* Empresa;
        int Numero;
        quint8 Tipos;
        const char* Esperado;
    } const casos[] = {
        {"1", 12, 0, "1:V,2:T,3:P"},  // an empty set leaves the type open
        {"1", 12, TBasePedidos::tpDAV | TBasePedidos::tpDAT, "1:V,2:T"},
        {"1", 12, TBasePedidos::tpPreVenda, "3:P"},
        {"1", 12, TBasePedidos::tpCompra, ""},
        {"1", 13, TBasePedidos::tpDAV, "4:V"},
        {"1", 14, 0, ""},
        {"1", 15, TBasePedidos::tpDAV, ""},
        {"2", 12, 0, "5:V"},
        {"2", 15, TBasePedidos::tpDAV, "6:V"},
        {"2", 13, 0, ""},
    };
    TPedidos pedidos(nullptr, Ctx());
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1:%2/%3").arg(QLatin1String(c.Empresa)).arg(c.Numero).arg(c.Tipos).toStdString());
        EXPECT_EQ(pedidos.LocalizarPorNumero(QLatin1String(c.Empresa), c.Numero, c.Tipos), *c.Esperado != 0);
        EXPECT_EQ(Encontrados(pedidos), QLatin1String(c.Esperado));
    }
}

TEST_F(TPedidosTest, NomeClienteDoPedidoReadsOnlyTheGivenCompanysOrder) {
    NovoPedido(1, 12, "V", "A");
    NovoPedido(2, 15, "V", "A", {{QStringLiteral("acodempresa"), QStringLiteral("2")}});
    struct {
        const char* Empresa;
        const char* Tipo;
        int Numero;
        const char* Esperado;  // nullptr: not found
    } const casos[] = {
        {"1", "V", 12, "CLIENTE 12"},
        {"1", "P", 12, nullptr},
        {"1", "V", 15, nullptr},  // company 2's number
        {"2", "V", 15, "CLIENTE 15"},
        {"2", "V", 12, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1:%2%3").arg(QLatin1String(c.Empresa), QLatin1String(c.Tipo)).arg(c.Numero).toStdString());
        const auto nome = TBasePedidos::NomeClienteDoPedido(QLatin1String(c.Empresa), QLatin1String(c.Tipo), c.Numero, Ctx());
        ASSERT_EQ(nome.has_value(), c.Esperado != nullptr);
        if (nome) { EXPECT_EQ(*nome, QLatin1String(c.Esperado)); }
    }
}

TEST_F(TPedidosTest, TheChildrenFollowTheCurrentOrder) {
    NovoPedido(1, 12, "V", "A");
    NovoPedido(2, 13, "V", "A");
    NovoProduto(QStringLiteral("0001"));
    for (int item : {1, 2})
        NovaLinha(QStringLiteral("itemspedido"),
                  {{QStringLiteral("pedido_id"), 2},
                   {QStringLiteral("item_id"), item},
                   {QStringLiteral("produto_id"), QStringLiteral("0001")},
                   {QStringLiteral("qtde"), 1},
                   {QStringLiteral("status"), QStringLiteral("E")}},
                  {});
    TPedidos pedidos(nullptr, Ctx());
    ASSERT_TRUE(pedidos.LocalizarPorNumero(QStringLiteral("1"), 13, TBasePedidos::tpDAV));
    EXPECT_EQ(pedidos.Itens().RecordCount(), 2);
    ASSERT_TRUE(pedidos.FindByKey(1));
    EXPECT_TRUE(pedidos.Itens().IsEmpty());
    EXPECT_TRUE(TBasePedidos::PossuiItemEmitido(2, Ctx()));
    EXPECT_FALSE(TBasePedidos::PossuiItemEmitido(1, Ctx()));
    EXPECT_FALSE(TBasePedidos::PossuiItemEmitido(99, Ctx()));
}

// Each step moves only from its own status, writes its history line with the
// status it leaves and, refused, says which status the order lacked.
TEST_F(TPedidosTest, StatusStepsMoveOnlyFromTheirOwnStatus) {
    using Passo = std::function<void(int Numero)>;
    const auto ctx = Ctx();
    const Passo iniciarSep = [&](int n) { TBasePedidos::IniciarSeparacao(QStringLiteral("V"), n, 7, ctx); };
    const Passo finalizarSep = [&](int n) {
        TBasePedidos::FinalizarSeparacao(QStringLiteral("V"), n, 7, false, QString(), ctx);
    };
    const Passo finalizarSepProblema = [&](int n) {
        TBasePedidos::FinalizarSeparacao(QStringLiteral("V"), n, 7, true, QStringLiteral("FALTOU PECA"), ctx);
    };
    const Passo iniciarCnf = [&](int n) { TBasePedidos::IniciarConferencia(QStringLiteral("V"), n, 7, ctx); };
    const Passo finalizarCnf = [&](int n) {
        TBasePedidos::FinalizarConferencia(QStringLiteral("V"), n, 7, false, QString(), ctx);
    };
    const Passo finalizarCnfProblema = [&](int n) {
        TBasePedidos::FinalizarConferencia(QStringLiteral("V"), n, 7, true, QStringLiteral("AVARIA"), ctx);
    };
    const Passo entregar = [&](int n) {
        TBasePedidos::RegistrarEntrega(QStringLiteral("V"), n, 7, EncodeDate(2024, 2, 1), ctx);
    };
    struct {
        const char* Nome;
        const Passo& Executar;
        const char* De;
        const char* Para;       // the status after the step
        const char* Historico;  // the last history line, "" for none
        const char* Recusa;     // "" when the step passes
    } const casos[] = {
        {"S-O", iniciarSep, "S", "O", "SEPARAÇÃO DE PEÇAS INICIADA|O|7", ""},
        {"A-O", iniciarSep, "A", "A", "", "O Pedido/OS informado não está Aguardando Separação"},
        {"O-F", finalizarSep, "O", "F", "SEPARAÇÃO CONCLUÍDA|F|7", ""},
        {"O-H", finalizarSepProblema, "O", "H", "SEPARAÇÃO CONCLUÍDA COM PROBLEMA: FALTOU PECA|H|7", ""},
        {"S-F", finalizarSep, "S", "S", "", "O Pedido/OS informado não está Em Separação"},
        // The problem's line is written before the update: the caller's
        // rollback takes it back with the refusal.
        {"S-H", finalizarSepProblema, "S", "S", "SEPARAÇÃO CONCLUÍDA COM PROBLEMA: FALTOU PECA|H|7",
         "O Pedido/OS informado não está Em Separação"},
        {"F-R", iniciarCnf, "F", "R", "CONFERÊNCIA INICIADA|R|7", ""},
        {"O-R", iniciarCnf, "O", "O", "", "O Pedido/OS informado não está Faturado"},
        {"R-P", finalizarCnf, "R", "P", "CONFERÊNCIA CONCLUÍDA|P|7", ""},
        {"R-H", finalizarCnfProblema, "R", "H", "CONFERÊNCIA CONCLUÍDA COM PROBLEMA: AVARIA|H|7", ""},
        {"F-P", finalizarCnf, "F", "F", "", "O Pedido/OS informado não está Em Conferência"},
        {"T-N", entregar, "T", "N", "PROCESSO CONCLUÍDO|N|7", ""},
        {"R-N", entregar, "R", "R", "", "O Pedido/OS informado não está Aguardando Entrega"},
    };
    int id = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        ++id;
        NovoPedido(id, 100 + id, "V", c.De);
        // Company 2's order of the same number and status stays as it was.
        NovoPedido(100 + id, 100 + id, "V", c.De, {{QStringLiteral("acodempresa"), QStringLiteral("2")}});
        QString recusa;
        try {
            c.Executar(100 + id);
        } catch (const Exception& e) {
            recusa = e.Message();
        }
        EXPECT_EQ(recusa, QString::fromUtf8(c.Recusa));
        EXPECT_EQ(StatusNaSessao(id), QLatin1String(c.Para));
        EXPECT_EQ(UltimoHistorico(id), *c.Historico ? QString::fromUtf8(c.Historico) : QStringLiteral("<none>"));
        EXPECT_EQ(StatusNaSessao(100 + id), QLatin1String(c.De));
        EXPECT_EQ(UltimoHistorico(100 + id), QStringLiteral("<none>"));
    }
    ASSERT_EQ(StatusNaSessao(10), QStringLiteral("H"));
    EXPECT_EQ(NaSessao(QStringLiteral("select obs_ret from pedidos where id = 10")), QStringLiteral("AVARIA"));
    EXPECT_EQ(NaSessao(QStringLiteral("select cd_usu_sep from pedidos where id = 1")), QStringLiteral("7"));
}

TEST_F(TPedidosTest, StepsThroughTheObjectRefuseAMissingOrder) {
    EXPECT_EQ(Erro<uAppCore::ERecNotFoundError>(
                  [&] { TBasePedidos::RegistrarEntrega(QStringLiteral("V"), 1234, 7, EncodeDate(2024, 2, 1), Ctx()); }),
              QStringLiteral("Pedido/OS não cadastrado(a) (0000001234)"));
}

TEST_F(TPedidosTest, RegistrarHistoricoDropsOneTrailingLineBreak) {
    NovoPedido(1, 12, "V", "S");
    NovoPedido(2, 12, "P", "A");
    NovoPedido(3, 12, "P", "A", {{QStringLiteral("acodempresa"), QStringLiteral("2")}});
    struct {
        const char* Texto;
        const char* Status;
        const char* Linha;
    } const casos[] = {
        {"A\r\n\r\n", "", "A\r\n|S|7"},  // an empty status keeps the order's own
        {"A\r\n", "B", "A|B|7"},
        {"A\n", "", "A\n|S|7"},
        {"A", "", "A|S|7"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        TBasePedidos::RegistrarHistorico(true, QString(), 1, QLatin1String(c.Texto), QLatin1String(c.Status), -1,
                                         Ctx());
        EXPECT_EQ(UltimoHistorico(1), QLatin1String(c.Linha));
    }
    TBasePedidos::RegistrarHistorico(false, QStringLiteral("P"), 12, QStringLiteral("POR NUMERO"), QString(), 9, Ctx());
    EXPECT_EQ(UltimoHistorico(2), QStringLiteral("POR NUMERO|A|9"));
    EXPECT_EQ(UltimoHistorico(3), QStringLiteral("<none>"));  // company 2's order of that number
    EXPECT_EQ(Erro<uAppCore::ERecNotFoundError>([&] {
                  TBasePedidos::RegistrarHistorico(false, QStringLiteral("V"), 99, QStringLiteral("X"), QString(), -1,
                                                   Ctx());
              }),
              QStringLiteral("Pedido/OS não encontrado"));
    EXPECT_EQ(NaSessao(QStringLiteral("select count(*) from pedidos_hist where observacoes = 'X'")),
              QStringLiteral("0"));
}

// The digest is computed here from the canonical texts written out by hand:
// 18 digits for the number (× 10 000 for the amount), yyyymmddhhnnss for the date,
// and a "?" for each letter outside ASCII, as every program hashing these
// rows does.
TEST_F(TPedidosTest, EveryWriteStoresTheRecordDigest) {
    NovoPedido(1, 123, "V", "S",
               {{QStringLiteral("valorpedido"), 12345678901.23},
                {QStringLiteral("nomecliente"), QStringLiteral("JOÃO D'ÁVILA")}});
    TPedidos pedidos(nullptr, Ctx());
    ASSERT_TRUE(pedidos.FindByKey(1));
    pedidos.AlterarStatus(u'B');
    const QString esperado = Md5(QByteArray("QdSg5") + "000000000000000123" + "JO?O D'?VILA" + "20240105103000" + "V" +
                                 "B" + "F" + "F" + "000123456789012300");
    EXPECT_EQ(NaSessao(QStringLiteral("select md5 from pedidos where id = 1")), esperado);
    EXPECT_EQ(NaSessao(QStringLiteral("select modify from pedidos where id = 1")), QStringLiteral("1"));
    EXPECT_EQ(pedidos.GetHash(), esperado);
}

// Another station changed the order after this one read it: the write
// compares what it changes with what it read and matches no row.
TEST_F(TPedidosTest, AWriteOnAnOrderChangedMeanwhileIsRefused) {
    NovoPedido(1, 12, "V", "S");
    TPedidos aqui(nullptr, Ctx());
    ASSERT_TRUE(aqui.FindByKey(1));
    {
        IConnectionSessionPtr outra = NovaSessaoIniciada();
        TPedidos la(nullptr, outra->Contexto());
        ASSERT_TRUE(la.FindByKey(1));
        la.AlterarStatus(u'O');
        outra->Commit();
    }
    aqui.Edit();
    aqui.SetStatus(QStringLiteral("F"));
    EXPECT_ANY_THROW(aqui.Post());
    EXPECT_EQ(StatusNaSessao(1), QStringLiteral("O"));
    aqui.CancelarAtualizacoes();
    aqui.AlterarStatus(u'F');  // re-reads first, so it passes
    EXPECT_EQ(StatusNaSessao(1), QStringLiteral("F"));
    EXPECT_EQ(NaSessao(QStringLiteral("select modify from pedidos where id = 1")), QStringLiteral("2"));
}

TEST_F(TPedidosTest, ValidarFaturamentoAllowsOnlyTheInvoicingStatuses) {
    struct {
        const char* Faturado;
        const char* Status;
        const char* Recusa;
    } const casos[] = {
        {"F", "U", ""},
        {"F", "B", ""},
        {"F", "A", "Não é possível faturar este Pedido/OS. Pedido Em aberto"},
        {"F", "C", "Não é possível faturar este Pedido/OS. Pedido Cancelado"},
        {"F", "", "Não é possível faturar este Pedido/OS. Pedido "},
        {"T", "P", "O Pedido/OS já está faturado"},
    };
    int id = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(QLatin1String(c.Faturado), QLatin1String(c.Status)).toStdString());
        ++id;
        NovoPedido(id, id, "V", c.Status, {{QStringLiteral("lfaturado"), QLatin1String(c.Faturado)}});
        TPedidos pedido(nullptr, Ctx());
        ASSERT_TRUE(pedido.FindByKey(id));
        EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { pedido.ValidarFaturamento(); }),
                  *c.Recusa ? QString::fromUtf8(c.Recusa) : QStringLiteral("<nada>"));
    }
}

TEST_F(TPedidosTest, BaixarWritesOffWithTheLongTypeInItsHistory) {
    NovoPedido(1, 12, "P", "P");
    TPedidos pedido(nullptr, Ctx());
    ASSERT_TRUE(pedido.FindByKey(1));
    pedido.Baixar();
    EXPECT_EQ(StatusNaSessao(1), QStringLiteral("B"));
    EXPECT_EQ(UltimoHistorico(1), QStringLiteral("PRÉ-VENDA (PEDIDO) BAIXADO(A)|B|7"));
}

TEST_F(TPedidosTest, TypeAndStatusTextsFollowTheCodeBook) {
    struct {
        const char* Codigo;
        const char* Sigla;
        const char* Descricao;
    } const tipos[] = {{"V", "DAV", "DAV (Pedido)"},
                       {"C", "", "Pedido de Compra"},
                       {"X", "SERV-ORC", "Orçamento (Service)"},
                       {"Z", "", ""}};
    for (const auto& t : tipos) {
        SCOPED_TRACE(t.Codigo);
        EXPECT_EQ(TBasePedidos::SiglaTipoPedido(QLatin1String(t.Codigo)), QLatin1String(t.Sigla));
        EXPECT_EQ(TBasePedidos::DescricaoTipoPedido(QLatin1String(t.Codigo)), QString::fromUtf8(t.Descricao));
    }
    EXPECT_EQ(TBasePedidos::DescricaoStatusCurta(QStringLiteral("L")), QStringLiteral("Ag. canc,"));
    EXPECT_EQ(TBasePedidos::DescricaoStatus(QStringLiteral("Q")), QString());
    EXPECT_EQ(TBasePedidos::DescricaoStatusAbreviada(QStringLiteral("D")), QString());
    EXPECT_EQ(TBasePedidos::DescricaoStatus(QStringLiteral("D")), QStringLiteral("Aprovado"));
}

// ---- Cancellation

TEST_F(TPedidosTest, CancelarPedidoRefusesBeforeAnyChange) {
    struct {
        const char* Tipo;
        const char* Status;
        bool PermitirBaixado;
        const char* Recusa;
    } const casos[] = {
        {"V", "C", false, "Este(a) DAV (Pedido) já está cancelado(a)."},
        {"C", "A", false, "Cancelamento de Pedido de Compra não implementado"},
        {"C", "C", false, "Cancelamento de Pedido de Compra não implementado"},
        {"V", "B", false, "Não é possível Cancelar um(a) DAV (Pedido) já baixado(a)"},
    };
    int id = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(QLatin1String(c.Tipo), QLatin1String(c.Status)).toStdString());
        ++id;
        NovoPedido(id, id, c.Tipo, c.Status);
        NovoTitulo(id, id, "D1", "A", 50);
        EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { TBasePedidos::CancelarPedido(id, c.PermitirBaixado, QStringLiteral("ESTORN_PGTO_PED"), Ctx()); }),
                  QString::fromUtf8(c.Recusa));
        EXPECT_EQ(StatusNaSessao(id), QLatin1String(c.Status));
        EXPECT_EQ(
            NaSessao(QStringLiteral("select status from contasreceber where id = :i"), {{QStringLiteral("i"), id}}),
            QStringLiteral("A"));
        EXPECT_EQ(UltimoHistorico(id), QStringLiteral("<none>"));
    }
    // Missing, or another company's open order with an open title: neither is found.
    NovoPedido(98, 98, "V", "S", {{QStringLiteral("acodempresa"), QStringLiteral("2")}});
    NovoTitulo(98, 98, "D98", "A", 50, {{QStringLiteral("acodempresa"), QStringLiteral("2")}});
    for (const int alheio : {99, 98}) {
        SCOPED_TRACE(alheio);
        EXPECT_EQ(Erro<uAppCore::ERecNotFoundError>([&] { TBasePedidos::CancelarPedido(alheio, false, QStringLiteral("ESTORN_PGTO_PED"), Ctx()); }),
                  QStringLiteral(" não cadastrado(a)!"));
    }
    EXPECT_EQ(StatusNaSessao(98), QStringLiteral("S"));
    EXPECT_EQ(NaSessao(QStringLiteral("select status from contasreceber where id = 98")), QStringLiteral("A"));
}

TEST_F(TPedidosTest, CancelarPedidoCancelsItsOpenTitlesAndDropsItsPayments) {
    NovoPedido(1, 12, "V", "S", {{QStringLiteral("valorpedido"), 1234.5}});
    NovoTitulo(1, 1, "D1", "A", 50);
    NovoTitulo(2, 1, "D2", "A", 70);
    NovoTitulo(3, 2, "D3", "A", 10);  // another order's
    for (const char* forma : {"01", "03"})
        Executar(QStringLiteral(
                     "insert into pedidos_pgtos (pedido_id, pgto_id, valor, acodempresa) values (1, :p, 60, '1')"),
                 {{QStringLiteral("p"), QLatin1String(forma)}});
    TBasePedidos::CancelarPedido(1, false, QStringLiteral("ESTORN_PGTO_PED"), Ctx());
    EXPECT_EQ(StatusNaSessao(1), QStringLiteral("C"));
    EXPECT_EQ(NaSessao(QStringLiteral("select list(status, '') from (select status from contasreceber order by id)")),
              QStringLiteral("CCA"));
    EXPECT_EQ(NaSessao(QStringLiteral("select count(*) from pedidos_pgtos where pedido_id = 1")), QStringLiteral("0"));
    EXPECT_EQ(UltimoHistorico(1), QStringLiteral("DAV (PEDIDO) CANCELADO(A)|C|7"));
    EXPECT_EQ(NaSessao(QStringLiteral("select first 1 tipo || ' ' || observacoes from log_sys where observacoes "
                                      "starting with 'DAV' order by id desc")),
              QStringLiteral("06 DAV (Pedido) Cancelado: ID: 0000000001  /  Numero:DAV0000000012  /  Cliente: CLIENTE "
                             "12  /  Emissão: 05/01/2024  /  Valor: 1.234,50"));
    EXPECT_EQ(
        NaSessao(QStringLiteral("select count(*) from log_sys where observacoes starting with 'Titulo Cancelado'")),
        QStringLiteral("2"));
}

// The old program set C on every title of the order, so a title already paid
// was cancelled and the money received vanished from the receivables.
TEST_F(TPedidosTest, CancelarPedidoRefusesWhileATitleIsSettled) {
    NovoPedido(1, 12, "V", "S");
    NovoTitulo(1, 1, "D1", "A", 50);
    NovoTitulo(2, 1, "D2", "B", 70);
    const QString recusa = Erro<uAppCore::EValidationError>([&] { TBasePedidos::CancelarPedido(1, false, QStringLiteral("ESTORN_PGTO_PED"), Ctx()); });
    EXPECT_TRUE(recusa.contains(QStringLiteral("D2/1"))) << recusa.toStdString();
    EXPECT_FALSE(recusa.contains(QStringLiteral("D1/1"))) << recusa.toStdString();
    EXPECT_TRUE(recusa.contains(QStringLiteral("estorne o pagamento antes"))) << recusa.toStdString();
    EXPECT_EQ(StatusNaSessao(1), QStringLiteral("S"));
    EXPECT_EQ(NaSessao(QStringLiteral("select list(status, '') from (select status from contasreceber order by id)")),
              QStringLiteral("AB"));
}

TEST_F(TPedidosTest, RetornarEstoqueGivesBackTheLinesOnlyOfAnOrderAwaitingUnification) {
    Executar(QStringLiteral("insert into estacoes (id, acodempresa, setor_id) values (5, '1', 1)"));
    NovoProduto(QStringLiteral("0001"));
    struct {
        const char* Status;
        const char* Estoque;
        const char* Empresa = "1";
    } const casos[] = {{"F", "0"}, {"U", "5"}, {"U", "5", "2"}};  // another company's order gives nothing back here
    int id = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Status);
        ++id;
        NovoPedido(id, id, "V", c.Status,
                   {{QStringLiteral("estacao_id"), 5}, {QStringLiteral("acodempresa"), QLatin1String(c.Empresa)}});
        for (int item : {1, 2})
            NovaLinha(QStringLiteral("itemspedido"),
                      {{QStringLiteral("pedido_id"), id},
                       {QStringLiteral("item_id"), item},
                       {QStringLiteral("produto_id"), QStringLiteral("0001")},
                       {QStringLiteral("qtde"), item == 1 ? 3 : 2},
                       {QStringLiteral("status"), QStringLiteral("E")}},
                      {});
        TBasePedidos::RetornarEstoque(id, Ctx());
        EXPECT_EQ(NaSessao(QStringLiteral("select cast(nestoqatual as integer) from produtos_estoque where "
                                          "acodproduto = '0001' and setor_id = 1")),
                  QLatin1String(c.Estoque));
    }
}

// A transfer order of another company is not found by this company's note:
// neither billed nor its lines served.
TEST_F(TPedidosTest, FaturarTransferenciaRefusesAnotherCompanysOrder) {
    NovoPedido(5, 5, "T", "S", {{QStringLiteral("acodempresa"), QStringLiteral("2")}});
    Executar(QStringLiteral("insert into itemspedido (pedido_id, item_id, produto_id, qtde, quant_atend, status, "
                            "acodempresa) values (5, 1, '0001', 10, 0, 'E', '2')"));
    TClientDataSet itens;
    itens.FieldDefs().Add(QStringLiteral("nqtde"), ftFloat);
    itens.FieldDefs().Add(QStringLiteral("acodproduto"), ftString, 20);
    itens.CreateDataSet();
    itens.Append();
    itens.FieldByName(QStringLiteral("nqtde")).SetAsFloat(4);
    itens.FieldByName(QStringLiteral("acodproduto")).SetAsString(QStringLiteral("0001"));
    itens.Post();
    EXPECT_EQ(Erro<Exception>([&] { TBasePedidos::FaturarTransferencia(*Sessao, 5, itens, QStringLiteral("NF 1")); }),
              QString::fromUtf8("Não foi possível localizar o pedido."));
    EXPECT_EQ(NaSessao(QStringLiteral("select p.lfaturado || p.modify || '|' || cast(i.quant_atend as integer) from "
                                      "pedidos p join itemspedido i on i.pedido_id = p.id where p.id = 5")),
              QStringLiteral("F0|0"));
}

// Another station billing the same transfer order: this billing waits for its
// save and, once it commits, is refused as an order changed since it was
// read; held past the wait, the user reads which order. Either way the
// order's lines are not served by this note.
TEST_F(TPedidosTest, FaturarTransferenciaWaitsForAnotherStationThenRefuses) {
    const int espera = EsperaRegistroOcupado;
    const auto restaurar = qScopeGuard([espera] { EsperaRegistroOcupado = espera; });
    NovoPedido(7, 7, "T", "S");
    Executar(QStringLiteral("insert into itemspedido (pedido_id, item_id, produto_id, qtde, quant_atend, status, "
                            "acodempresa) values (7, 1, '0001', 10, 0, 'E', '1')"));
    TClientDataSet itens;
    itens.FieldDefs().Add(QStringLiteral("nqtde"), ftFloat);
    itens.FieldDefs().Add(QStringLiteral("acodproduto"), ftString, 20);
    itens.CreateDataSet();
    itens.Append();
    itens.FieldByName(QStringLiteral("nqtde")).SetAsFloat(4);
    itens.FieldByName(QStringLiteral("acodproduto")).SetAsString(QStringLiteral("0001"));
    itens.Post();
    const struct {
        const char* Nome;
        int Espera;
        int LiberaEm;  // -1: held until the billing gives up (then rolled back)
        const char* Mostrado;
        const char* Depois;
    } casos[] = {
        {"the other commits", 5000, 300,
         "Não foi possível faturar. Provavelmente o pedido foi modificado. Recarregue-o e tente novamente.", "T1|0"},
        {"held past the wait", 300, -1, "Outra estação está faturando o pedido 7. Tente novamente.", "F0|0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Executar(QStringLiteral("update pedidos set lfaturado = 'F', modify = 0 where id = 7"));
        EsperaRegistroOcupado = c.Espera;
        QString mostrado;
        {
            QdTeste::TEstacaoOcupando outra(
                QdFixtureBanco::Parametros(),
                QStringLiteral("update pedidos set lfaturado = 'T', modify = modify + 1 where id = 7"));
            if (c.LiberaEm >= 0) outra.LiberarEm(c.LiberaEm);
            try {
                TBasePedidos::FaturarTransferencia(*Sessao, 7, itens, QStringLiteral("NF 1"));
            } catch (const Exception& e) {
                mostrado = e.Message();
            }
            Sessao->Rollback();
            Sessao->StartTransaction();
            if (c.LiberaEm >= 0) outra.Esperar();
        }
        EXPECT_EQ(mostrado, QString::fromUtf8(c.Mostrado));
        EXPECT_EQ(NaSessao(QStringLiteral("select p.lfaturado || p.modify || '|' || cast(i.quant_atend as integer) from "
                                          "pedidos p join itemspedido i on i.pedido_id = p.id where p.id = 7")),
                  QLatin1String(c.Depois));
    }
}
