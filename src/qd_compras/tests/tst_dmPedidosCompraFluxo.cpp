#include "BancoCompras.h"

#include <dmPedidosCompra.h>
#include <dmSolicitacoesCompras.h>
#include <uCompras.h>
#include <uQdReportServerClient.h>

#include <QdServidorHttp.h>

#include <IBDatabase.h>
#include <SysUtils.h>

#include <cmath>

#include <QFile>
#include <QList>
#include <QMap>
#include <QScopeGuard>

namespace {

class TFluxoPedidosCompraTest : public TBancoCompras {
protected:
    QString Pedido(int Id) {
        return NaSessaoLinhas(QStringLiteral("select status, status_atend from pedidos where id = %1").arg(Id));
    }
    QString UltimaNota(int Id) {
        return NaSessaoLinhas(QStringLiteral("select first 1 status, observacoes from pedidos_hist where pedido_id = %1 "
                                             "order by row_id desc")
                                  .arg(Id));
    }
};

using TComMotivo = void (*)(int, const QString&, TDBContext, int);

// Each operation that asks for a reason refuses 9 characters with its own
// message and takes 10.
TEST_F(TFluxoPedidosCompraTest, MotivoDeDezCaracteres) {
    struct TCaso {
        TComMotivo Operacao;
        const char* Recusa;
        const char* Resultado;
    };
    const TCaso casos[] = {
        {[](int Id, const QString& M, TDBContext C, int U) { TPedidosCompra::Recusar(Id, M, C, U); },
         "Informe um motivo pela recusa de no minimo 10(dez) caracteres e tente novamente",
         "C:A|C:PEDIDO DE COMPRA CANCELADO/RECUSADO\r\nMOTIVO DA RECUSA: 0123456789"},
        {[](int Id, const QString& M, TDBContext C, int U) { TPedidosCompra::Estornar(Id, M, C, U); },
         "Informe o motivo do estorno de no minimo 10(dez) caracteres e tente novamente",
         "A:A|A:PEDIDO DE COMPRA ESTORNADO\r\nMOTIVO DO ESTORNO: 0123456789"},
        {&TPedidosCompra::DesvincularSolicitacoes,
         "Informe um motivo pela desvinculação de no minimo 10(dez) caracteres e tente novamente",
         "A:A|C:SOLICITAÇÕES DE COMPRA DESVINCULADAS DOS ITENS DO PEDIDO DE COMPRA PELO USUÁRIO\r\nMOTIVO: 0123456789"},
        {&TPedidosCompra::CancelarSolicitacoes,
         "Informe um motivo pela cancelamento de no minimo 10(dez) caracteres e tente novamente",
         "A:A|C:SOLICITAÇÕES DE COMPRA VINCULADAS AOS ITENS DO PEDIDO DE COMPRA CANCELADAS PELO USUÁRIO\r\nMOTIVO: "
         "0123456789"},
    };
    int id = 100;
    for (const TCaso& c : casos) {
        ++id;
        NovoPedidoCompra(id, QStringLiteral("A"));
        EXPECT_EQ(Erro([&] { c.Operacao(id, QStringLiteral("012345678"), Ctx, -1); }), QString::fromUtf8(c.Recusa));
        EXPECT_EQ(Pedido(id), QStringLiteral("A:A"));
        c.Operacao(id, QStringLiteral("0123456789"), Ctx, -1);
        EXPECT_EQ(Pedido(id) + u'|' + UltimaNota(id), QString::fromUtf8(c.Resultado));
    }
}

// Approval is refused while a linked request is on another open or approved
// order; a cancelled other order does not count.
TEST_F(TFluxoPedidosCompraTest, AprovarComSolicitacaoEmOutroPedido) {
    const int s = NovaSolicitacao(QStringLiteral("P"), QStringLiteral("A"));
    NovoPedidoCompra(10, QStringLiteral("A"));
    NovoItemPedido(10, 1, QStringLiteral("0010"), 10);
    Vincular(10, s);
    NovoPedidoCompra(11, QStringLiteral("P"));
    NovoItemPedido(11, 1, QStringLiteral("0010"), 10);
    Vincular(11, s);
    EXPECT_TRUE(Erro([&] { TPedidosCompra::Aprovar(10, 1, Ctx); })
                    .startsWith(QString::fromUtf8("Operação inválida!\r\n\r\nSolicitação de compra vinculada ao item de "
                                                  "outro pedido de compra.\r\n\r\nSolicitação de compra No.: 000000001 "
                                                  "\r\nPedido de compra No.: 00000000011")));
    Executar(QStringLiteral("update pedidos set status = 'C' where id = 11"));
    TPedidosCompra::Aprovar(10, 1, Ctx);
    EXPECT_EQ(Pedido(10) + u'|' + UltimaNota(10), QStringLiteral("P:A|P:PEDIDO DE COMPRA APROVADO"));
    EXPECT_EQ(Erro([&] { TPedidosCompra::DesvincularSolicitacoes(10, QStringLiteral("FORNECEDOR MUDOU"), Ctx); }),
              QString::fromUtf8("Não é possível desvincular as solicitações de compra de um pedido aprovado"));
}

// Two stations load the same open order, each on its own connection. What
// the first one does (committed or not) stops the second, which still holds
// the status it loaded; loaded again, the second one goes on.
TEST_F(TFluxoPedidosCompraTest, SegundaEstacaoParaNoPedidoQueAOutraAlterou) {
    NovoPedidoCompra(50, QStringLiteral("A"));
    NovoItemPedido(50, 1, QStringLiteral("0010"), 10);
    const fb::ConnectParams p = Parametros();
    TIBDatabase banco;
    banco.SetDatabaseName(p.database);
    banco.Params().Add(QStringLiteral("user_name=") + p.user);
    TIBTransaction transacao;
    transacao.SetDefaultDatabase(&banco);
    transacao.Params().SetText(QStringLiteral("read_committed\nrec_version\nnowait"));
    banco.SetDefaultTransaction(&transacao);
    banco.Open();
    const TDBContext outraEstacao{&banco, &transacao};

    const QString alterado =
        QStringLiteral("O pedido foi alterado por outra estação. Consulte-o novamente e tente outra vez.");
    const QString motivo = QStringLiteral("FORNECEDOR SEM PRAZO");
    transacao.StartTransaction();
    TPedidosCompra::Aprovar(50, 1, outraEstacao, QStringLiteral("A"));
    // Not committed yet: the row is the other station's.
    EXPECT_EQ(Erro([&] { TPedidosCompra::Recusar(50, motivo, Ctx, -1, QStringLiteral("A")); }), alterado);
    transacao.Commit();
    // Committed: each operation of the station that loaded "A" stops.
    EXPECT_EQ(Erro([&] { TPedidosCompra::Recusar(50, motivo, Ctx, -1, QStringLiteral("A")); }), alterado);
    EXPECT_EQ(Erro([&] { TPedidosCompra::Estornar(50, motivo, Ctx, -1, QStringLiteral("A")); }), alterado);
    EXPECT_EQ(Erro([&] { TPedidosCompra::Aprovar(50, 1, Ctx, QStringLiteral("A")); }), alterado);
    EXPECT_EQ(Pedido(50) + u'|' + UltimaNota(50), QStringLiteral("P:A|P:PEDIDO DE COMPRA APROVADO"));
    // Loaded again, the refusal goes through; then the other station's reversal stops.
    TPedidosCompra::Recusar(50, motivo, Ctx, -1, QStringLiteral("P"));
    Sessao->Commit();
    Sessao->StartTransaction();
    transacao.StartTransaction();
    EXPECT_EQ(Erro([&] { TPedidosCompra::Estornar(50, motivo, outraEstacao, -1, QStringLiteral("P")); }), alterado);
    transacao.Rollback();
    EXPECT_EQ(Pedido(50), QStringLiteral("C:A"));
}

// Unlinking an open order's requests deletes the links and, with the
// company's setting off, leaves the requests in process.
TEST_F(TFluxoPedidosCompraTest, DesvincularSolicitacoes) {
    const int s = NovaSolicitacao(QStringLiteral("P"), QStringLiteral("A"));
    NovoPedidoCompra(20, QStringLiteral("A"));
    NovoItemPedido(20, 1, QStringLiteral("0010"), 10);
    Vincular(20, s);
    TPedidosCompra::DesvincularSolicitacoes(20, QStringLiteral("FORNECEDOR MUDOU"), Ctx);
    EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select count(*) from itemspedido_solicitacoes")), u"0");
    EXPECT_EQ(Pedido(20), QStringLiteral("A:A"));
    EXPECT_EQ(Situacao(s), QStringLiteral("P:A"));
    EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select tipo, observacoes from log_sys")),
              QString::fromUtf8("03:Solicitação de compra excluída do pedido de compra: No. Pedido: 00000000020, Item: "
                                "0010-PRODUTO 0010, No. Solicitação: 000000001"));
    EXPECT_TRUE(NaSessaoLinhas(QStringLiteral("select observacoes from solicitacoes_compras_hist order by id"))
                    .endsWith(QString::fromUtf8("Solicitação desvinculada do item do pedido de compra No.: 00000000020")));
}

// The settlement by an inbound note, its reversal, and what each does to the
// requests the order serves, all in the note's transaction.
TEST_F(TFluxoPedidosCompraTest, BaixaPorNotaEEstorno) {
    const int total = NovaSolicitacao(QStringLiteral("P"), QStringLiteral("A"), QStringLiteral("0010"), 10);
    const int parcial = NovaSolicitacao(QStringLiteral("P"), QStringLiteral("A"), QStringLiteral("0020"), 10);
    NovoPedidoCompra(30, QStringLiteral("P"));
    NovoItemPedido(30, 1, QStringLiteral("0010"), 10, 10, 12.5);
    Vincular(30, total);
    NovoPedidoCompra(31, QStringLiteral("P"));
    NovoItemPedido(31, 1, QStringLiteral("0020"), 10, 4);
    Vincular(31, parcial, QStringLiteral("0020"));

    QStringList cotacao;
    TPedidosCompra::IncluirNaCotacaoAutomatica = [&](const QString& Produto, const QString&, const QString&, double Qtde,
                                                     TDBContext) { cotacao << Produto + u':' + QString::number(Qtde); };
    const auto fim = qScopeGuard([] { TPedidosCompra::IncluirNaCotacaoAutomatica = nullptr; });
    Parametro(QStringLiteral("enviar_solic_cmp_auto_cotacao = 'T'"));

    TPedidosCompra::BaixarAtendidoTotalmente(30, 1, Ctx);
    EXPECT_EQ(Pedido(30) + u'|' + UltimaNota(30), QStringLiteral("B:T|B:PEDIDO DE COMPRA BAIXADO (ATENDIDO TOTALMENTE)"));
    EXPECT_EQ(Situacao(total), QStringLiteral("F:A"));

    TPedidosCompra::BaixarAtendidoParcialmente(31, 1, Ctx);
    EXPECT_EQ(Pedido(31), QStringLiteral("B:P"));
    EXPECT_EQ(Situacao(parcial), QStringLiteral("F:A"));
    EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select codigo_produto, qtde, status, status_aprov from solicitacoes_compras "
                                            "where id > 1000")),
              QStringLiteral("0020:6:A:A"));
    EXPECT_EQ(cotacao.join(u';'), QStringLiteral("0020:6"));

    TPedidosCompra::EstornarPorCancelamentoNF(31, -1, Ctx);
    EXPECT_EQ(Pedido(31) + u'|' + UltimaNota(31),
              QStringLiteral("P:A|P:PEDIDO DE COMPRA ESTORNADO POR CANCELAMENTO DE NF-ENTRADA"));
    EXPECT_EQ(Situacao(parcial), QStringLiteral("P:A"));
    EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select status from solicitacoes_compras where id > 1000")), u"A");
}

// An inbound note as its form will drive the services, all in the note's
// transaction: what the order still waits for compared with the note (a
// price that differs is no inconsistency, a line the note lacks is), the
// served quantities added, then the settlement chosen by the comparison —
// it reads what was served to ask again for the rest, so the quantities go
// first. The note's cancellation takes them back and reverses the order.
struct TItemNota {
    const char* Produto;
    double Qtde;
    double Preco;
};

void LancarNotaDeTeste(int PedidoId, const QList<TItemNota>& Itens, TDBContext Ctx) {
    QMap<QString, double> daNota;
    for (const TItemNota& i : Itens) daNota[QString::fromLatin1(i.Produto)] += i.Qtde;
    IConsultaPtr q = uCompras::Consulta(
        Ctx, QStringLiteral("select produto_id, qtde - quant_atend from itemspedido where pedido_id = :p"),
        {{"p", PedidoId}});
    bool diferente = false;
    for (q->Open(); !q->Eof(); q->Next())
        diferente = diferente ||
                    std::abs(q->Fields()[1].AsFloat() - daNota.value(q->Fields()[0].AsString().trimmed())) > 0.0001;
    for (const TItemNota& i : Itens)
        uCompras::Executar(Ctx, QStringLiteral("update itemspedido set quant_atend = quant_atend + :q where pedido_id = "
                                               ":p and produto_id = :pr"),
                           {{"q", i.Qtde}, {"p", PedidoId}, {"pr", QString::fromLatin1(i.Produto)}});
    if (diferente)
        TPedidosCompra::BaixarAtendidoParcialmente(PedidoId, 1, Ctx);
    else
        TPedidosCompra::BaixarAtendidoTotalmente(PedidoId, 1, Ctx);
}

void CancelarNotaDeTeste(int PedidoId, const QList<TItemNota>& Itens, TDBContext Ctx) {
    TPedidosCompra::EstornarPorCancelamentoNF(PedidoId, -1, Ctx);
    for (const TItemNota& i : Itens)
        uCompras::Executar(Ctx, QStringLiteral("update itemspedido set quant_atend = quant_atend - :q where pedido_id = :p and "
                                     "produto_id = :pr"),
                 {{"q", i.Qtde}, {"p", PedidoId}, {"pr", QString::fromLatin1(i.Produto)}});
}

TEST_F(TFluxoPedidosCompraTest, ATestNoteSettlesCancelsAndRollsBackAsOne) {
    QStringList cotacao;
    TPedidosCompra::IncluirNaCotacaoAutomatica = [&](const QString& Produto, const QString&, const QString&, double Qtde,
                                                     TDBContext) { cotacao << Produto + u':' + QString::number(Qtde); };
    const auto fim = qScopeGuard([] { TPedidosCompra::IncluirNaCotacaoAutomatica = nullptr; });
    Parametro(QStringLiteral("enviar_solic_cmp_auto_cotacao = 'T'"));
    struct {
        const char* Nome;
        QList<TItemNota> Nota;
        const char* Baixado;     // status:service status after the note
        const char* Copias;      // requests the note made: product:qtde:status:approval
        const char* Cotacao;     // what went to the automatic quotation
    } const casos[] = {
        {"full at another price", {{"0010", 10, 11.0}}, "B:T", "", ""},
        {"4 of 10", {{"0010", 4, 12.5}}, "B:P", "0010:6:A:A", "0010:6"},
        {"nothing of 0020, all of 0010", {{"0010", 10, 12.5}}, "B:P", "0020:3:A:A", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        cotacao.clear();
        Sessao->Rollback();
        Sessao->StartTransaction();
        Executar(QStringLiteral("delete from itemspedido_solicitacoes"));
        Executar(QStringLiteral("delete from itemspedido"));
        Executar(QStringLiteral("delete from pedidos_hist"));
        Executar(QStringLiteral("delete from pedidos"));
        Executar(QStringLiteral("delete from solicitacoes_compras"));
        FUltimaSolicitacao = 0;
        const int s1 = NovaSolicitacao(QStringLiteral("P"), QStringLiteral("A"), QStringLiteral("0010"), 10);
        NovoPedidoCompra(30, QStringLiteral("P"));
        NovoItemPedido(30, 1, QStringLiteral("0010"), 10, 0, 12.5);
        Vincular(30, s1);
        if (QLatin1String(c.Nome).startsWith(QLatin1String("nothing"))) {
            const int s2 = NovaSolicitacao(QStringLiteral("P"), QStringLiteral("A"), QStringLiteral("0020"), 3);
            NovoItemPedido(30, 2, QStringLiteral("0020"), 3, 0, 4);
            Vincular(30, s2, QStringLiteral("0020"));
        }
        const QString copias = QStringLiteral(
            "select codigo_produto, qtde, status, status_aprov from solicitacoes_compras where id > 1000 order by id");

        LancarNotaDeTeste(30, c.Nota, Ctx);
        EXPECT_EQ(Pedido(30), QLatin1String(c.Baixado));
        EXPECT_EQ(Situacao(s1), QStringLiteral("F:A"));
        EXPECT_EQ(NaSessaoLinhas(copias), QLatin1String(c.Copias));
        EXPECT_EQ(cotacao.join(u';'), QLatin1String(c.Cotacao));

        CancelarNotaDeTeste(30, c.Nota, Ctx);
        EXPECT_EQ(Pedido(30), QStringLiteral("P:A"));
        EXPECT_EQ(Situacao(s1), QStringLiteral("P:A"));
        EXPECT_EQ(NaSessaoLinhas(copias), QLatin1String(c.Copias));  // what was asked again stays asked
        EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select sum(quant_atend) from itemspedido where pedido_id = 30")), u"0");

        // The note that is not saved takes all of it with it.
        Sessao->Rollback();
        Sessao->StartTransaction();
        EXPECT_EQ(Pedido(30), QStringLiteral("P:A"));
        EXPECT_EQ(Situacao(s1), QStringLiteral("P:A"));
        EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select count(*) from solicitacoes_compras where id > 1000")), u"0");
        EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select count(*) from pedidos_hist where pedido_id = 30")), u"0");
    }
}

// A line the note did not serve at all is asked for again in full.
TEST_F(TFluxoPedidosCompraTest, ItemNaoAtendido) {
    const int s = NovaSolicitacao(QStringLiteral("P"), QStringLiteral("A"), QStringLiteral("0010"), 7);
    NovoPedidoCompra(40, QStringLiteral("P"));
    NovoItemPedido(40, 1, QStringLiteral("0010"), 7, 0);
    Vincular(40, s);
    TPedidosCompra::BaixarAtendidoParcialmente(40, 1, Ctx);
    EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select qtde, status, status_aprov from solicitacoes_compras where id > 1000")),
              QStringLiteral("7:A:A"));
    EXPECT_EQ(Erro([&] { TPedidosCompra::BaixarAtendidoTotalmente(99, 1, Ctx); }),
              QStringLiteral("Pedido de compra não encontrado"));
}

// The order's document comes from the report server by the order's id.
TEST(TPedidosCompraPdf, DocumentoDoServidorDeRelatorios) {
    using QdTeste::TRespostaHttp;
    using QdTeste::TServidorHttp;
    TServidorHttp servidor;
    servidor.Rota("GET", "/api/v1/compras/pedido", TRespostaHttp{200, "%PDF-1.4 pedido 14", "application/pdf"});
    struct TFabrica : IReportServerFactory {
        QString Endereco;
        std::unique_ptr<TQdReportServerClient> CriarCliente() override {
            auto config = std::make_shared<TConfiguration>();
            config->SetString(QStringLiteral("server.endpoint"), Endereco + QStringLiteral("/api/v1"));
            return std::make_unique<TQdReportServerClient>(config);
        }
    };
    auto fabrica = std::make_shared<TFabrica>();
    fabrica->Endereco = servidor.Endereco();
    ReportServerFactory = fabrica;
    const auto fim = qScopeGuard([] { ReportServerFactory.reset(); });
    QString arquivo;
    TPedidosCompra::ObterPdfPedido(14, arquivo);
    QFile pdf(arquivo);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdf.readAll(), QByteArray("%PDF-1.4 pedido 14"));
    pdf.remove();
    ASSERT_EQ(servidor.Pedidos().size(), 1);
    EXPECT_TRUE(servidor.Pedidos()[0].Consulta().contains("id=14"));
}

}  // namespace
