// The wizard's choice: exactly the route's sales orders of the period that
// no delivery order holds yet, never a cancelled one, and how the chosen
// ones become the order's items.
#include "BancoEntregas.h"

#include <uAssistenteOrdemEntrega.h>

#include <gtest/gtest.h>

namespace {

class TAssistenteTest : public TBancoEntregas {
protected:
    TAssistenteTest() {
        const auto em = [](const char* Dia) { return QVariantMap{{QStringLiteral("dataemissao"), QString::fromLatin1(Dia)}}; };
        NovoPedido(301, 2, em("2026-12-10 08:00"));  // route 1
        NovoPedido(302, 2, em("2026-12-12 23:59"));  // route 1, last minute of the period
        NovoPedido(303, 3, em("2026-12-11 10:00"));  // route 2
        NovoPedido(304, 4, em("2026-12-11 10:00"));  // no route
        QVariantMap cancelado = em("2026-12-11 10:00");
        cancelado.insert(QStringLiteral("status"), QStringLiteral("C"));
        NovoPedido(305, 2, cancelado);
        QVariantMap baixado = em("2026-12-11 11:00");
        baixado.insert(QStringLiteral("status"), QStringLiteral("B"));
        NovoPedido(306, 2, baixado);
        QVariantMap aberto = em("2026-12-11 11:00");
        aberto.insert(QStringLiteral("status"), QStringLiteral("A"));
        NovoPedido(307, 2, aberto);  // not paid: not to deliver yet
        NovoPedido(308, 2, em("2026-12-13 00:00"));  // after the period
        QVariantMap outraEmpresa = em("2026-12-11 10:00");
        outraEmpresa.insert(QStringLiteral("acodempresa"), QStringLiteral("2"));
        NovoPedido(309, 2, outraEmpresa);
        NovoPedido(310, 2, em("2026-12-11 09:00"));  // already in a delivery order
        Executar(QStringLiteral("insert into ordens_entrega (id, codigo, adescricao, motorista_id, veiculo_id, status, "
                                "acodempresa) values (7, 7, 'JÁ FEITA', 1, 1, 'A', '1')"));
        Executar(QStringLiteral("insert into ordens_entrega_items (id, ordem_id, nota_id, tipo_item) values (1, 7, 310, "
                                "'P')"));
        // A note whose id is an order's: the kinds are told apart.
        Executar(QStringLiteral("insert into ordens_entrega_items (id, ordem_id, nota_id, tipo_item) values (2, 7, 301, "
                                "'N')"));
    }
    QString Candidatos(TCriteriosAssistente C) {
        C.Rota = C.Rota ? C.Rota : 1;
        C.Inicio = QDate(2026, 12, 10);
        C.Fim = QDate(2026, 12, 12);
        IConsultaPtr q = AbrirCandidatosEntrega(C, Sessao->Contexto());
        QStringList r;
        for (q->First(); !q->Eof(); q->Next()) r << q->Fields()[1].AsString().trimmed();
        return r.join(u',');
    }
};

TEST_F(TAssistenteTest, EscolheOsPedidosDaRotaNoPeriodoAindaSemEntrega) {
    EXPECT_EQ(Candidatos({}), QStringLiteral("301,302,306"));
    TCriteriosAssistente semRota;
    semRota.IncluirSemRota = true;
    EXPECT_EQ(Candidatos(semRota), QStringLiteral("301,302,304,306"));
    TCriteriosAssistente rota2;
    rota2.Rota = 2;
    EXPECT_EQ(Candidatos(rota2), QStringLiteral("303"));
    TCriteriosAssistente porData;
    porData.Ordenacao = 4;  // by value: all 100, then by nothing else
    EXPECT_EQ(Candidatos(porData).split(u',').size(), 3);
}

TEST_F(TAssistenteTest, SelecaoSubstituiOuSomaAosItens) {
    auto o = NovaOrdem(Sessao->Contexto());
    Preencher(*o, {303});
    const QList<TCandidatoEntrega> escolhidos = {{301, QStringLiteral("301"), {}, {}},
                                                 {302, QStringLiteral("302"), {}, {}}};
    AdicionarSelecionados(*o, escolhidos, false, true);
    AdicionarSelecionados(*o, escolhidos, false, true);  // present ones not added twice
    QStringList pedidos;
    for (o->GetItens().First(); !o->GetItens().Eof(); o->GetItens().Next())
        pedidos << o->GetItens().FieldByName(QStringLiteral("num_ped")).AsString();
    EXPECT_EQ(pedidos.join(u','), QStringLiteral("303,301,302"));
    AdicionarSelecionados(*o, {{306, QStringLiteral("306"), {}, {}}}, false, false);
    EXPECT_EQ(o->GetItens().RecordCount(), 1);
    EXPECT_EQ(o->GetItens().FieldByName(QStringLiteral("num_ped")).AsInteger(), 306);
}

}  // namespace

namespace {

// Issued outgoing notes of the period whose customer is on the route, the
// note already in a delivery order left out; the kinds are told apart.
TEST_F(TAssistenteTest, ModoNotasEscolheNotasEmitidasDeSaida) {
    const char* const notas[] = {
        "(501, '1', 'S', 'E', '000501', '2026-12-11 10:00', 2, 'MARIA', 150)",
        "(502, '1', 'S', 'C', '000502', '2026-12-11 10:00', 2, 'MARIA', 150)",   // cancelled
        "(503, '1', 'E', 'E', '000503', '2026-12-11 10:00', 2, 'MARIA', 150)",   // inbound
        "(504, '1', 'S', 'E', '000504', '2026-12-11 10:00', 3, 'DAVILA', 150)",  // route 2
        "(301, '1', 'S', 'E', '000301', '2026-12-11 10:00', 2, 'MARIA', 150)",   // in a delivery order as a note
        "(310, '1', 'S', 'E', '000310', '2026-12-11 10:00', 2, 'MARIA', 150)"};  // id of an order delivered
    for (const char* n : notas)
        Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, astatus, documento, dvenda, acodcliente, "
                                "anomecliente, ntotal) values ") +
                 QLatin1String(n));
    TCriteriosAssistente c;
    c.ModoNotas = true;
    EXPECT_EQ(Candidatos(c), QStringLiteral("310,501"));
}

}  // namespace
