// The search of production requisitions by its filters, each case set
// against the plain query that says what it must find.
#include "BancoProducao.h"

#include <dmRequisicoesProducao.h>
#include <uAppCoreExcecoes.h>

#include <SysUtils.h>

#include <gtest/gtest.h>

namespace tst_dmRequisicoesPesquisa_impl {

class TPesquisaRequisicoesTest : public TBancoProducao {
protected:
    TPesquisaRequisicoesTest() {
        NovoUsuario(2, QStringLiteral("BRUNO ESTOQUE"));
        // id, company, requester, attendant, approver, status, kind, remarks, launch, cancellation
        const char* linhas[][10] = {
            {"1", "1", "1", "2", nullptr, "D", "1", "LOTE DE MESAS", "2026-03-10 08:00", nullptr},
            {"2", "1", "2", "1", "2", "T", "1", "CADEIRAS URGENTE", "2026-03-10 23:59:59", nullptr},
            {"3", "1", "1", nullptr, nullptr, "C", "0", "MESAS", "2026-03-11 00:00", "2026-03-12 10:00"},
            {"4", "1", "2", nullptr, nullptr, "N", "2", nullptr, "2026-03-09 12:00", "2026-03-10 00:00"},
            // Another company's requisition that matches nearly everything.
            {"5", "2", "1", "2", "2", "D", "1", "LOTE DE MESAS", "2026-03-10 09:00", "2026-03-10 09:00"},
        };
        const auto v = [](const char* T) { return T ? QVariant(QString::fromUtf8(T)) : QVariant(); };
        for (const auto& l : linhas)
            Executar(QStringLiteral("insert into pcp_requisicoes (id, acodempresa, requisitante_id, atendente_id, "
                                    "aprovador_id, status, tipo, observacoes, dh_lanc, dh_canc, setor_id) values (:i, "
                                    ":e, :r, :a, :p, :s, :t, :o, :l, :c, 6)"),
                     {{QStringLiteral("i"), v(l[0])}, {QStringLiteral("e"), v(l[1])}, {QStringLiteral("r"), v(l[2])},
                      {QStringLiteral("a"), v(l[3])}, {QStringLiteral("p"), v(l[4])}, {QStringLiteral("s"), v(l[5])},
                      {QStringLiteral("t"), v(l[6])}, {QStringLiteral("o"), v(l[7])}, {QStringLiteral("l"), v(l[8])},
                      {QStringLiteral("c"), v(l[9])}});
    }
    QList<int> Achadas(const TFiltroRequisicoesProducao& F) {
        QList<int> ids;
        for (const auto& c : TRequisicoesProducao::Pesquisar(Sessao->Contexto(), F)) ids << c.Id;
        return ids;
    }
    QList<int> Plana(const QString& Condicao, const QString& Ordem = QStringLiteral("id")) {
        QList<int> ids;
        for (const auto& l : Consultar(QStringLiteral("select id from pcp_requisicoes where acodempresa = '1'%1 order by %2")
                                           .arg(Condicao.isEmpty() ? QString() : QStringLiteral(" and ") + Condicao, Ordem)))
            ids << l.value(0).toInt();
        return ids;
    }
    // A day at 15:00, to show that only its date counts.
    static TDateTime Dia(int D) { return TDateTime(EncodeDate(2026, 3, Word(D)).Value() + 15.0 / 24); }
};

TEST_F(TPesquisaRequisicoesTest, EachFilterFindsWhatThePlainQueryFinds) {
    struct TCaso {
        const char* Nome;
        std::function<void(TFiltroRequisicoesProducao&)> Preparar;
        const char* Condicao;
    };
    const TCaso casos[] = {
        {"sem filtro", [](auto&) {}, ""},
        {"número", [](auto& f) { f.Campo = 1; f.Texto = QStringLiteral("3"); }, "id = 3"},
        {"número em branco", [](auto& f) { f.Campo = 1; f.Texto = QStringLiteral("  "); }, ""},
        {"texto sem campo", [](auto& f) { f.Texto = QStringLiteral("3"); }, ""},
        {"observações pelo início", [](auto& f) { f.Campo = 2; f.Texto = QStringLiteral("LOTE"); },
         "observacoes like 'LOTE%'"},
        {"observações com %", [](auto& f) { f.Campo = 2; f.Texto = QStringLiteral("%MESAS"); },
         "observacoes like '%MESAS'"},
        {"atendente", [](auto& f) { f.AtendenteId = 2; }, "atendente_id = 2"},
        {"requisitante", [](auto& f) { f.RequisitanteId = 1; }, "requisitante_id = 1"},
        {"aprovador", [](auto& f) { f.AprovadorId = 2; }, "aprovador_id = 2"},
        {"status", [](auto& f) { f.Status = QStringLiteral("C"); }, "status = 'C'"},
        {"tipo", [](auto& f) { f.Tipo = 1; }, "tipo = 1"},
        {"requisitante e tipo", [](auto& f) { f.RequisitanteId = 1; f.Tipo = 1; }, "requisitante_id = 1 and tipo = 1"},
        {"lançamento =", [](auto& f) { f.CampoData = 1; f.ComparadorData = 0; f.DataInicial = Dia(10); },
         "dh_lanc >= '2026-03-10 00:00' and dh_lanc < '2026-03-11 00:00'"},
        {"lançamento >", [](auto& f) { f.CampoData = 1; f.ComparadorData = 1; f.DataInicial = Dia(10); },
         "dh_lanc >= '2026-03-11 00:00'"},
        {"lançamento <", [](auto& f) { f.CampoData = 1; f.ComparadorData = 2; f.DataInicial = Dia(10); },
         "dh_lanc < '2026-03-10 00:00'"},
        {"lançamento >=", [](auto& f) { f.CampoData = 1; f.ComparadorData = 3; f.DataInicial = Dia(10); },
         "dh_lanc >= '2026-03-10 00:00'"},
        {"lançamento <=", [](auto& f) { f.CampoData = 1; f.ComparadorData = 4; f.DataInicial = Dia(10); },
         "dh_lanc < '2026-03-11 00:00'"},
        {"lançamento <>", [](auto& f) { f.CampoData = 1; f.ComparadorData = 5; f.DataInicial = Dia(10); },
         "(dh_lanc < '2026-03-10 00:00' or dh_lanc >= '2026-03-11 00:00')"},
        {"lançamento entre", [](auto& f) {
             f.CampoData = 1; f.ComparadorData = 6; f.DataInicial = Dia(9); f.DataFinal = Dia(10); },
         "dh_lanc >= '2026-03-09 00:00' and dh_lanc < '2026-03-11 00:00'"},
        {"cancelamento =", [](auto& f) { f.CampoData = 2; f.ComparadorData = 0; f.DataInicial = Dia(10); },
         "dh_canc >= '2026-03-10 00:00' and dh_canc < '2026-03-11 00:00'"},
        {"cancelamento >", [](auto& f) { f.CampoData = 2; f.ComparadorData = 1; f.DataInicial = Dia(10); },
         "dh_canc >= '2026-03-11 00:00'"},
        {"data sem campo", [](auto& f) { f.ComparadorData = 9; f.DataInicial = Dia(10); }, ""},
    };
    for (const TCaso& c : casos) {
        TFiltroRequisicoesProducao f;
        c.Preparar(f);
        f.Ordenacao = QStringLiteral("r.id");
        const QList<int> esperado = Plana(QString::fromUtf8(c.Condicao));
        EXPECT_EQ(Achadas(f), esperado) << c.Nome;
    }
    // Every case that filters leaves something out, or it would prove nothing.
    EXPECT_EQ(Plana(QString()).size(), 4);
}

TEST_F(TPesquisaRequisicoesTest, OrderAndRefusals) {
    TFiltroRequisicoesProducao f;
    f.Ordenacao = QStringLiteral("r.dh_lanc desc, r.id");
    EXPECT_EQ(Achadas(f), Plana(QString(), QStringLiteral("dh_lanc desc, id")));
    const auto c = TRequisicoesProducao::Pesquisar(Sessao->Contexto(), f);
    ASSERT_FALSE(c.isEmpty());
    EXPECT_EQ(c.last().NomeRequisitante, QStringLiteral("BRUNO ESTOQUE"));

    f.CampoData = 1;
    f.ComparadorData = 7;
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { Achadas(f); }), QStringLiteral("Tipo de comparador inválido."));
    TFiltroRequisicoesProducao g;
    g.Ordenacao = QStringLiteral("r.id; delete from pcp_requisicoes");
    EXPECT_THROW(Achadas(g), uAppCore::EValidationError);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pcp_requisicoes")), 5);
}

}  // namespace tst_dmRequisicoesPesquisa_impl
