// The RMA's life: which step each status takes, what the note forms refuse
// before filling a note, and that a step stands or falls with its history.
#include "BancoDevolucoes.h"

#include <dmRMA.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>
#include <uRMANotas.h>

#include <gtest/gtest.h>

#include <functional>

namespace tst_dmRMA_impl {

class RMATeste : public TBancoDevolucoes {};

using TPassoRMA = std::function<void(int Id, TDBContext Ctx)>;

struct TCasoPasso {
    const char* Nome;
    TPassoRMA Passo;
    const char* De;
    const char* Para;
    const char* Coluna;
    const char* Recusa;
};

const TCasoPasso Passos[] = {
    {"entrada", [](int i, TDBContext c) { TRMA::RegistrarNotaEntrada(true, i, c, -1, 900); }, "1", "2",
     "nota_entrada_id", "O RMA informado não está aguardando entrada de mercadoria"},
    {"remessa", [](int i, TDBContext c) { TRMA::RegistrarNotaRemessa(true, i, c, -1, 900); }, "2", "3",
     "nota_remessa_id", "O RMA informado não está aguardando envio da mercadoria ao fabricante"},
    {"retorno", [](int i, TDBContext c) { TRMA::RegistrarNotaRetorno(true, i, c, -1, 900); }, "3", "8",
     "nota_retorno_id", "O RMA informado não está aguardando retorno da mercadoria"},
    {"saida", [](int i, TDBContext c) { TRMA::RegistrarNotaSaida(true, i, c, TDateTime(46372.5), -1, 900); }, "8",
     "9", "nota_saida_id", "O RMA informado não está Aguardando Entrega"},
};

const char* const Status[] = {"1", "2", "3", "8", "9", "C"};

}  // namespace tst_dmRMA_impl

using namespace tst_dmRMA_impl;

// Every step from every status: only the status before it moves, to the next,
// with the note linked and one history line; every other one is refused and
// leaves the RMA untouched.
TEST_F(RMATeste, CadaPassoSoDoStatusAnterior) {
    int id = 0;
    for (const TCasoPasso& p : Passos)
        for (const char* s : Status) {
            SCOPED_TRACE(QStringLiteral("%1 em %2").arg(QLatin1String(p.Nome), QLatin1String(s)).toStdString());
            NovoRMA(++id, QLatin1String(s));
            if (QLatin1String(s) == QLatin1String(p.De)) {
                p.Passo(id, Ctx);
                EXPECT_EQ(NaSessao(QStringLiteral("select status, %1 from rma where id = %2")
                                       .arg(QLatin1String(p.Coluna))
                                       .arg(id)),
                          QLatin1String(p.Para) + QStringLiteral(":900"));
                EXPECT_EQ(NaSessao(QStringLiteral("select count(*), max(status), max(usuario_id) from rma_hist where "
                                                  "rma_id = %1")
                                       .arg(id)),
                          QStringLiteral("1:") + QLatin1String(p.Para) + QStringLiteral(":1"));
            } else {
                try {
                    p.Passo(id, Ctx);
                    ADD_FAILURE() << "aceito";
                } catch (const EOperacaoInvalida& e) {
                    EXPECT_EQ(e.Message(), QString::fromUtf8(p.Recusa));
                }
                EXPECT_EQ(NaSessao(QStringLiteral("select status, coalesce(%1, 0) from rma where id = %2")
                                       .arg(QLatin1String(p.Coluna))
                                       .arg(id)),
                          QLatin1String(s) + QStringLiteral(":0"));
                EXPECT_EQ(NaSessao(QStringLiteral("select count(*) from rma_hist where rma_id = %1").arg(id)),
                          QStringLiteral("0"));
            }
        }
}

TEST_F(RMATeste, VidaInteiraAteConcluirComHistoricoEConclusao) {
    NovoRMA(1, QStringLiteral("1"));
    for (const TCasoPasso& p : Passos) p.Passo(1, Ctx);
    Sessao->Commit();
    EXPECT_EQ(Valor(QStringLiteral("select status || ':' || nota_entrada_id || ':' || nota_remessa_id || ':' || "
                                   "nota_retorno_id || ':' || nota_saida_id || ':' || cast(dh_conclusao as date) "
                                   "from rma where id = 1")),
              QStringLiteral("9:900:900:900:900:2026-12-16"));
    EXPECT_EQ(Linhas(QStringLiteral("select status, descricao from rma_hist where rma_id = 1 order by id")),
              QString::fromUtf8("2:AGUARDANDO ENVIO AO FABRICANTE;3:AGUARDANDO RETORNO DO FABRICANTE;"
                                "8:AGUARDANDO ENTREGA AO CLIENTE;9:PROCESSO CONCLUÍDO"));
}

TEST_F(RMATeste, PorNumeroEInexistente) {
    // The other company's RMA 777, created first.
    NovoRMA(3, QStringLiteral("2"));
    Executar(QStringLiteral("update rma set numero = 777, acodempresa = '2' where id = 3"));
    NovoRMA(4, QStringLiteral("2"));
    Executar(QStringLiteral("update rma set numero = 777 where id = 4"));
    TRMA::RegistrarNotaRemessa(false, 777, Ctx, -1, 901);
    EXPECT_EQ(NaSessao(QStringLiteral("select status, nota_remessa_id from rma where id = 4")), QStringLiteral("3:901"));
    EXPECT_EQ(NaSessao(QStringLiteral("select status from rma where id = 3")), QStringLiteral("2"));
    EXPECT_THROW(TRMA::RegistrarNotaRemessa(false, 778, Ctx, -1, 901), uAppCore::ERecNotFoundError);
    EXPECT_THROW(TRMA::RegistrarHistorico(true, 99, Ctx, -1, QString(), QStringLiteral("X")),
                 uAppCore::ERecNotFoundError);
}

// The history line failing after the status was written: the step is undone
// to where it began, the RMA keeps its status and the message says so; the
// caller's transaction goes on unharmed.
TEST_F(RMATeste, PassoQueFalhaDeixaStatusAnteriorEDiz) {
    NovoRMA(1, QStringLiteral("2"));
    Executar(QStringLiteral("create exception e_hist_rma 'historico recusado'"));
    Executar(QStringLiteral("create trigger rma_hist_recusa for rma_hist before insert as begin exception "
                            "e_hist_rma; end"));
    Executar(QStringLiteral("update rma set num_serie = 'SN-1' where id = 1"));
    try {
        TRMA::RegistrarNotaRemessa(true, 1, Ctx, -1, 900);
        FAIL() << "aceito";
    } catch (const EOperacaoInvalida& e) {
        EXPECT_TRUE(e.Message().startsWith(
            QString::fromUtf8("Não foi possível mudar o status do RMA para \"Ag. Retorno do Fabricante\"")))
            << e.Message().toStdString();
        EXPECT_TRUE(e.Message().endsWith(QStringLiteral("O RMA continua em \"Ag. Envio p/ Fabricante\".")))
            << e.Message().toStdString();
    }
    EXPECT_EQ(NaSessao(QStringLiteral("select status, coalesce(nota_remessa_id, 0) from rma where id = 1")),
              QStringLiteral("2:0"));
    Sessao->Commit();
    EXPECT_EQ(Valor(QStringLiteral("select status || ':' || coalesce(nota_remessa_id, 0) from rma")),
              QStringLiteral("2:0"));
}

// The note's transaction undone takes the step and its history with it.
TEST_F(RMATeste, NotaDesfeitaDesfazPassoEHistorico) {
    NovoRMA(1, QStringLiteral("8"));
    TRMA::RegistrarNotaSaida(true, 1, Ctx, Now(), -1, 900);
    Sessao->Rollback();
    EXPECT_EQ(Valor(QStringLiteral("select status || ':' || coalesce(nota_saida_id, 0) from rma")),
              QStringLiteral("8:0"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from rma_hist")), QStringLiteral("0"));
}

// The unlinking of a cancelled note steps back only from the step's status;
// "C" is never stepped back from.
TEST_F(RMATeste, NotaCanceladaVoltaUmPasso) {
    NovoRMA(1, QStringLiteral("3"));
    Executar(QStringLiteral("update rma set nota_remessa_id = 900 where id = 1"));
    Executar(QStringLiteral("insert into notas (id, acodempresa, documento) values (900, '1', 900)"));
    TRMA::DesvincularNotaRemessa(900, -1, Ctx);
    EXPECT_EQ(NaSessao(QStringLiteral("select r.status, coalesce(r.nota_remessa_id, 0), h.descricao from rma r join "
                                      "rma_hist h on (h.rma_id = r.id)")),
              QStringLiteral("2:0:NOTA DE REMESSA AO FABRICANTE CANCELADA: 900"));
    NovoRMA(2, QStringLiteral("C"));
    Executar(QStringLiteral("update rma set nota_entrada_id = 900 where id = 2"));
    EXPECT_THROW(TRMA::DesvincularNotaEntrada(900, -1, Ctx), EOperacaoInvalida);
}

TEST_F(RMATeste, HistoricoComStatusVazioTomaOAtualEUsuarioLogado) {
    NovoRMA(1, QStringLiteral("8"));
    TRMA::RegistrarHistorico(true, 1, Ctx, -1, QString(), QStringLiteral("LIGAMOS PARA O CLIENTE"));
    EXPECT_EQ(NaSessao(QStringLiteral("select status, usuario_id, descricao from rma_hist")),
              QStringLiteral("8:1:LIGAMOS PARA O CLIENTE"));
}

// What each note form takes before it fills a note from an RMA, and what it
// takes on saving.
TEST(RMANotas, StatusECFOPsDeCadaForma) {
    struct TCaso {
        TNotaRMA Nota;
        const char* Status;
        const char* Cfop;
        const char* Carga;     // "" when the load goes on
        const char* Gravacao;  // "" when the save goes on
    } casos[] = {
        {TNotaRMA::Remessa, "2", "5915", "", ""},
        {TNotaRMA::Remessa, "2", "6915", "", ""},
        {TNotaRMA::Remessa, "2", "5102", "Informe um desses CFOPs: 5915, 6915 antes de carregar o RMA",
         "CFOP inválido. Só serão permitidos os CFOPs de remessa 5915 ou 6915"},
        {TNotaRMA::Remessa, "2", "", "Operação inválida. Por favor, informe a natureza da operação e tente novamente",
         "CFOP inválido. Só serão permitidos os CFOPs de remessa 5915 ou 6915"},
        {TNotaRMA::Remessa, "3", "5915", "RMA aguardando retorno do fabricante", ""},
        {TNotaRMA::Remessa, "1", "5915", "RMA aguardando entrada de mercadoria", ""},
        {TNotaRMA::Entrega, "8", "6949", "", ""},
        {TNotaRMA::Entrega, "8", "5915", "Informe um dos CFOPs de saída (5949 ou 6949) antes de carregar o RMA",
         "CFOP inválido. Só serão permitidos os CFOPs de saída 5949 ou 6949"},
        {TNotaRMA::Entrega, "9", "5949", "RMA concluído", ""},
        {TNotaRMA::Entrega, "C", "5949", "RMA cancelado", ""},
        {TNotaRMA::Retorno, "3", "", "", ""},
        {TNotaRMA::Retorno, "2", "1949", "RMA aguardando envio ao fabricante", ""},
        {TNotaRMA::Retorno, "8", "1949", "RMA aguardando entrega ao cliente", ""},
    };
    const auto Mensagem = [](const std::function<void()>& F) {
        try {
            F();
        } catch (const uAppCore::EValidationError& e) {
            return e.Message();
        }
        return QString();
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.Status), QLatin1String(c.Cfop)).toStdString());
        const QString status = QLatin1String(c.Status), cfop = QLatin1String(c.Cfop);
        EXPECT_EQ(Mensagem([&] {
                      uRMANotas::ConferirStatus(c.Nota, status);
                      uRMANotas::ConferirCFOPCarga(c.Nota, cfop);
                  }),
                  QString::fromUtf8(c.Carga));
        EXPECT_EQ(Mensagem([&] { uRMANotas::ConferirCFOPGravacao(c.Nota, cfop); }), QString::fromUtf8(c.Gravacao));
    }
}

// Every note form against every status: each takes only the status its step
// starts from, and refuses every other with that status's own message.
TEST(RMANotas, CadaFormaSoDoStatusAnterior) {
    const struct {
        const char* Status;
        const char* Mensagem;
    } status[] = {{"1", "RMA aguardando entrada de mercadoria"}, {"2", "RMA aguardando envio ao fabricante"},
                  {"3", "RMA aguardando retorno do fabricante"}, {"8", "RMA aguardando entrega ao cliente"},
                  {"9", "RMA concluído"},                        {"C", "RMA cancelado"}};
    const struct {
        TNotaRMA Nota;
        const char* Aceito;
    } formas[] = {{TNotaRMA::Remessa, "2"}, {TNotaRMA::Retorno, "3"}, {TNotaRMA::Entrega, "8"}};
    for (const auto& f : formas)
        for (const auto& s : status) {
            SCOPED_TRACE(QStringLiteral("%1 em %2").arg(QLatin1String(f.Aceito), QLatin1String(s.Status)).toStdString());
            QString recusa;
            try {
                uRMANotas::ConferirStatus(f.Nota, QLatin1String(s.Status));
            } catch (const uAppCore::EValidationError& e) {
                recusa = e.Message();
            }
            EXPECT_EQ(recusa, qstrcmp(f.Aceito, s.Status) == 0 ? QString() : QString::fromUtf8(s.Mensagem));
        }
}
