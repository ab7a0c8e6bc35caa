#include "BancoCompras.h"

#include <dmSolicitacoesCompras.h>

#include <SysUtils.h>

namespace {

class TFluxoSolicitacoesTest : public TBancoCompras {};

using TOperacao = void (*)(int, const QString&, TDBContext);

struct TCasoFluxo {
    const char* Nome;
    const char* Status;
    const char* StatusAprov;
    const char* Produto;
    TOperacao Operacao;
    const char* Resultado;  // "status:aprov" or the start of the refusal
    const char* Evento;     // the event written, or ""
};

// The transitions of the workflow table, each from a request written directly.
const TCasoFluxo CasosFluxo[] = {
    {"aprovar pendente", "A", "P", "0010", &TSolicitacoesCompras::Aprovar, "A:A", "000005"},
    {"aprovar nova sem produto", "A", "P", "", &TSolicitacoesCompras::Aprovar,
     "Produto: , não informado e/ou é inválido", ""},
    {"aprovar em processo", "P", "A", "0010", &TSolicitacoesCompras::Aprovar,
     "A solicitação de compra No.: 000000001, já foi aprovada", ""},
    {"aprovar recusada estornada", "A", "R", "0010", &TSolicitacoesCompras::Aprovar, "A:A", "000005"},
    {"recusar aprovada", "A", "A", "0010", &TSolicitacoesCompras::Recusar, "C:R", "000003"},
    {"estornar recusada", "C", "R", "0010", &TSolicitacoesCompras::Estornar, "A:R", "000007"},
    {"cancelar aprovada", "A", "A", "0010", &TSolicitacoesCompras::Cancelar, "C:P", "000004"},
    {"estornar cancelada", "C", "P", "0010", &TSolicitacoesCompras::Estornar, "A:P", "000007"},
    {"estornar aberta", "A", "A", "0010", &TSolicitacoesCompras::Estornar,
     "Não é possível estornar a solicitação de compra No.: 000000001", ""},
    {"finalizar aprovada", "A", "A", "0010", &TSolicitacoesCompras::Finalizar, "F:A", "000006"},
    {"finalizar pendente", "A", "P", "0010", &TSolicitacoesCompras::Finalizar, "Não é possível finalizar", ""},
    {"recusar finalizada", "F", "A", "0010", &TSolicitacoesCompras::Recusar, "A solicitação de compra No.: 000000001, "
                                                                             "já foi finalizada", ""},
    {"em processo pendente", "A", "P", "0010", &TSolicitacoesCompras::ColocarEmProcesso, "Não é possível colocar", ""},
    {"em processo finalizada", "F", "A", "0010", &TSolicitacoesCompras::ColocarEmProcesso, "P:A", ""},
};

TEST_F(TFluxoSolicitacoesTest, TabelaDeTransicoes) {
    for (const TCasoFluxo& c : CasosFluxo) {
        SCOPED_TRACE(c.Nome);
        Sessao->Rollback();
        Sessao->StartTransaction();
        Executar(QStringLiteral("delete from solicitacoes_compras"));
        FUltimaSolicitacao = 0;
        const int id = NovaSolicitacao(QString::fromLatin1(c.Status), QString::fromLatin1(c.StatusAprov),
                                       QString::fromLatin1(c.Produto));
        QString resultado;
        try {
            c.Operacao(id, QStringLiteral("MOTIVO DO TESTE"), Ctx);
            resultado = Situacao(id);
        } catch (const Exception& e) {
            resultado = e.Message();
            // A refused move writes nothing.
            EXPECT_EQ(Situacao(id), QStringLiteral("%1:%2").arg(QLatin1String(c.Status), QLatin1String(c.StatusAprov)));
            EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select count(*) from solicitacoes_compras_hist")), u"0");
        }
        EXPECT_TRUE(resultado.startsWith(QString::fromUtf8(c.Resultado))) << resultado.toStdString();
        EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select tipo from solicitacoes_compras_eventos")),
                  QString::fromLatin1(c.Evento));
    }
}

// Events are numbered per request and carry the letters after the move; the
// note records the status before it, and a blank reason leaves no colon.
TEST_F(TFluxoSolicitacoesTest, EventosNumeradosENotas) {
    const int id = NovaSolicitacao(QStringLiteral("A"), QStringLiteral("P"));
    const int outra = NovaSolicitacao(QStringLiteral("A"), QStringLiteral("P"), QStringLiteral("0020"));
    TSolicitacoesCompras::Aprovar(outra, QString(), Ctx);
    TSolicitacoesCompras::Aprovar(id, QStringLiteral("  "), Ctx);
    TSolicitacoesCompras::Recusar(id, QStringLiteral("FORA DE LINHA"), Ctx);
    TSolicitacoesCompras::Estornar(id, QStringLiteral("ENGANO"), Ctx);
    EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select sequencial, tipo, status, status_aprov, descricao from "
                                            "solicitacoes_compras_eventos where solicitacao_compra_id = %1 order by id")
                                 .arg(id)),
              QString::fromUtf8("1:000005:A:A:Solicitação de compra aprovada;"
                                "2:000003:C:R:Solicitação de compra recusada;"
                                "3:000007:A:R:Solicitação de compra estornada: Motivo: ENGANO"));
    EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select status, usuario_id, observacoes from solicitacoes_compras_hist "
                                            "where solicitacao_compra_id = %1 order by id")
                                 .arg(id)),
              QString::fromUtf8("A:1:Solicitação de compra aprovada;"
                                "A:1:Solicitação de compra recusada: FORA DE LINHA;"
                                "C:1:Solicitação de compra estornada: Motivo: ENGANO"));
}

TEST_F(TFluxoSolicitacoesTest, DatasDaNecessidadeEDoLimite) {
    const int id = NovaSolicitacao(QStringLiteral("A"), QStringLiteral("A"));
    const auto erro = [&](auto Acao) {
        try {
            Acao();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QStringLiteral("<nada>");
    };
    // Created 46000.5, needed 46001.5, limit 46002.5.
    EXPECT_EQ(erro([&] { TSolicitacoesCompras::AlterarDataNecessidade(id, Ctx, TDateTime(46000.5)); }),
              QString::fromUtf8("A data/hora da necessidade não pode ser menor ou inferior a data da criação"));
    EXPECT_EQ(erro([&] { TSolicitacoesCompras::AlterarDataNecessidade(id, Ctx, TDateTime(46002.5)); }),
              QStringLiteral("<nada>"));
    EXPECT_EQ(erro([&] { TSolicitacoesCompras::AlterarDataLimite(id, Ctx, TDateTime(46002.5)); }),
              QStringLiteral("<nada>"));
    EXPECT_EQ(erro([&] { TSolicitacoesCompras::AlterarDataLimite(id, Ctx, TDateTime(46002.4)); }),
              QString::fromUtf8("A data/hora limite não pode ser inferior a data da necessidade"));
    EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select tipo from solicitacoes_compras_eventos order by id")),
              QStringLiteral("000001;000002"));
}

// Finishing by hand counts every order that is not cancelled; finishing by the
// serving order passes over that order; cancelling is refused on any order.
TEST_F(TFluxoSolicitacoesTest, VinculosComPedidos) {
    const int id = NovaSolicitacao(QStringLiteral("P"), QStringLiteral("A"));
    NovoPedidoCompra(50, QStringLiteral("P"));
    Vincular(50, id);
    EXPECT_THROW(TSolicitacoesCompras::Finalizar(id, QStringLiteral("X"), Ctx), uAppCore::ERecNotFoundError);
    EXPECT_THROW(TSolicitacoesCompras::Cancelar(id, QStringLiteral("X"), Ctx), uAppCore::ERecNotFoundError);
    TSolicitacoesCompras::FinalizarPorPedido(id, 50, Ctx, QStringLiteral("Criação de pedido de compra"));
    EXPECT_EQ(Situacao(id), QStringLiteral("F:A"));

    const int naCancelada = NovaSolicitacao(QStringLiteral("P"), QStringLiteral("A"), QStringLiteral("0020"));
    NovoPedidoCompra(51, QStringLiteral("C"));
    Vincular(51, naCancelada, QStringLiteral("0020"));
    EXPECT_THROW(TSolicitacoesCompras::Cancelar(naCancelada, QStringLiteral("X"), Ctx), uAppCore::ERecNotFoundError);
    TSolicitacoesCompras::Finalizar(naCancelada, QStringLiteral("COMPRADO"), Ctx);
    EXPECT_EQ(Situacao(naCancelada), QStringLiteral("F:A"));
}

TEST_F(TFluxoSolicitacoesTest, CancelarPorPedidoCompra) {
    const int aberta = NovaSolicitacao(QStringLiteral("P"), QStringLiteral("A"));
    const int cancelada = NovaSolicitacao(QStringLiteral("C"), QStringLiteral("P"), QStringLiteral("0020"));
    NovoPedidoCompra(60, QStringLiteral("A"));
    Vincular(60, aberta);
    Vincular(60, cancelada, QStringLiteral("0020"));
    TSolicitacoesCompras::CancelarPorPedidoCompra(60, QStringLiteral("SEM VERBA"), Ctx);
    EXPECT_EQ(Situacao(aberta), QStringLiteral("C:P"));
    EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select solicitacao_compra_id, tipo from solicitacoes_compras_eventos")),
              QStringLiteral("%1:000004").arg(aberta));
    EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select solicitacao_compra_id, observacoes from solicitacoes_compras_hist "
                                            "order by id")),
              QString::fromUtf8("%1:Solicitação de compra cancelada via pedido de compra No.: 00000000060. Motivo: "
                                "SEM VERBA;%2:Tentativa de cancelamento via pedido de compra No.: 00000000060 "
                                "realizada. Solicitação de compra já estava cancelada: Motivo: SEM VERBA")
                  .arg(aberta)
                  .arg(cancelada));
}

}  // namespace
