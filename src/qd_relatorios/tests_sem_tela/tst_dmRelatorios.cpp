// The report service: which report each entry asks for, with which title,
// printer and fields; whole days; refusals before anything is shown.
#include "../../qd_configuracoes/tests/BancoConfiguracoes.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfigEmpresa.h>
#include <dmRelatorios.h>
#include <uAppCore.h>

#include <gtest/gtest.h>

namespace tst_dmRelatorios_impl {

TDateTime Dia(int D, int M, int A, int H = 0) {
    return EncodeDateTime(Word(A), Word(M), Word(D), Word(H), 0, 0, 0);
}

QString Texto(const QVariant& V) {
    return V.isNull() ? QStringLiteral("Null")
                      : FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss.zzz"), VarToDateTime(V));
}

class TRelatoriosTest : public TBancoConfiguracoes {
protected:
    TRelatoriosTest() {
        Executar(QStringLiteral("update or insert into tabparam (acodempresa) values ('1') matching (acodempresa)"));
        FConfig = std::make_unique<TConfig>();
        FConfig->RecarregarParametros();
        Config = FConfig.get();
        for (const char* c : {"TqrComissoes1_Analitico", "TqrComissoes1_Sintetico", "TqrComissoes2",
                              "TqrOndeIndoDinheiro", "TqrMovContasAnalitico", "TqrMovContasAnaliticoCategoria",
                              "TqrBalancete", "TqrSituacaoContas", "TqrFluxoCxCategoria",
                              "TqrContasAReceberPorCliente", "TqrContasAReceberPorVendedor", "TqrNotas",
                              "TqrNotas_Sintetico", "TqrNotasSaida", "TqrNFEntPorProduto"})
            R.RegistrarRelatorio(QString::fromLatin1(c), [this](const TPedidoRelatorio& P) { Pedidos << P; });
    }
    ~TRelatoriosTest() override {
        Config = nullptr;
        FConfig.reset();
    }
    TRelatorios R;
    QList<TPedidoRelatorio> Pedidos;
    std::unique_ptr<TConfig> FConfig;
};

// Each entry's report, title and printer, and the period cut to whole days.
TEST_F(TRelatoriosTest, EachEntryAsksForItsReportWithWholeDays) {
    const struct {
        std::function<void(TRelatorios&)> Chamar;
        const char* Classe;
        const char* Titulo;
        bool Impressora;
    } casos[] = {
        {[](TRelatorios& r) { r.VisualizarMovContas(7, Dia(1, 3, 2026, 15), Dia(31, 3, 2026, 8)); },
         "TqrMovContasAnalitico", "MOVIMENTAÇÃO DE CONTAS (ANALÍTICO)", true},
        {[](TRelatorios& r) { r.VisualizarMovContasPorCategoria(7, Dia(1, 3, 2026, 15), Dia(31, 3, 2026, 8)); },
         "TqrMovContasAnaliticoCategoria", "MOVIMENTAÇÃO DE CONTAS (ANALÍTICO) - POR CATEGORIAS", true},
        {[](TRelatorios& r) { r.VisualizarBalancete(7, Dia(1, 3, 2026, 15), Dia(31, 3, 2026, 8)); }, "TqrBalancete",
         "BALANCETE", false},
        {[](TRelatorios& r) {
             r.VisualizarFluxoCaixaPorCategoria(7, QStringLiteral("CAIXA"), Dia(1, 3, 2026, 15), Dia(31, 3, 2026, 8));
         },
         "TqrFluxoCxCategoria", "FLUXO DE CAIXA POR CATEGORIA - CONTA CAIXA", false},
        {[](TRelatorios& r) { r.VisualizarComissoes(0, 3, Dia(1, 3, 2026, 15), Dia(31, 3, 2026, 8), 0); },
         "TqrComissoes1_Analitico", "COMISSÃO SOBRE VENDAS VISTA/PRAZO (ANALÍTICO)", true},
        {[](TRelatorios& r) { r.VisualizarComissoes(1, 1, Dia(1, 3, 2026, 15), Dia(31, 3, 2026, 8), 0); },
         "TqrComissoes1_Sintetico", "COMISSÃO SOBRE VENDAS VISTA/PRAZO (SINTÉTICO)", true},
        {[](TRelatorios& r) {
             r.VisualizarContasPagasPorCategoria(QVariant(), QVariant::fromValue(Dia(31, 3, 2026, 8)),
                                                 Dia(1, 3, 2026, 15));
         },
         "TqrOndeIndoDinheiro", "CONTAS PAGAS NO PERÍODO P/ CATEGORIA", true},
        {[](TRelatorios& r) {
             r.VisualizarNotasEntrada(QString(), QVariant::fromValue(Dia(1, 3, 2026, 15)),
                                      QVariant::fromValue(Dia(31, 3, 2026, 8)), 3, 0, true, false);
         },
         "TqrNotas", "RELAÇÃO DE NOTAS ENTRADA - Por Data de Entrada", true},
        {[](TRelatorios& r) {
             r.VisualizarNotasEntrada(QString(), QVariant::fromValue(Dia(1, 3, 2026, 15)),
                                      QVariant::fromValue(Dia(31, 3, 2026, 8)), 1, 0, false, true);
         },
         "TqrNotas_Sintetico", "RELAÇÃO DE NOTAS ENTRADA - Por Data de Emissão", true},
        {[](TRelatorios& r) {
             r.VisualizarNotasSaida(QString(), QVariant::fromValue(Dia(1, 3, 2026, 15)),
                                    QVariant::fromValue(Dia(31, 3, 2026, 8)), 3, 0, true);
         },
         "TqrNotasSaida", "RELAÇÃO DE NOTAS SAIDA - Por Data de Saida", true},
        {[](TRelatorios& r) {
             r.VisualizarEntradasPorProduto({}, QVariant::fromValue(Dia(1, 3, 2026, 15)),
                                            QVariant::fromValue(Dia(31, 3, 2026, 8)));
         },
         "TqrNFEntPorProduto", "RESUMO DAS ENTRADAS P/ PRODUTO", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Classe);
        Pedidos.clear();
        c.Chamar(R);
        ASSERT_EQ(Pedidos.size(), 1);
        EXPECT_EQ(Pedidos[0].Classe, QString::fromLatin1(c.Classe));
        EXPECT_EQ(Pedidos[0].Titulo, QString::fromUtf8(c.Titulo));
        EXPECT_EQ(Pedidos[0].ImpressoraRelatorio, c.Impressora);
        EXPECT_EQ(Texto(Pedidos[0].Parametros.value(QStringLiteral("DataIni"))),
                  QStringLiteral("01/03/2026 00:00:00.000"));
        EXPECT_EQ(Texto(Pedidos[0].Parametros.value(QStringLiteral("DataFin"))),
                  QStringLiteral("31/03/2026 23:59:59.999"));
    }
}

// Customer profile 1 gets the per-sale commission whatever was chosen; the
// typist's rate travels as a number.
TEST_F(TRelatoriosTest, VisualizarComissoesFollowsProfileAndTypistMode) {
    R.VisualizarComissoes(0, 8, Dia(1, 3, 2026), Dia(31, 3, 2026), 0.015);
    ASSERT_EQ(Pedidos.size(), 1);
    EXPECT_EQ(Pedidos[0].Parametros.value(QStringLiteral("PercDigitador")).toDouble(), 0.015);
    EXPECT_EQ(Pedidos[0].Parametros.value(QStringLiteral("Opcoes")).toInt(), 8);
    Config->SetCodCliente(1);
    R.VisualizarComissoes(1, 8, Dia(1, 3, 2026), Dia(31, 3, 2026), 0.015);
    ASSERT_EQ(Pedidos.size(), 2);
    EXPECT_EQ(Pedidos[1].Classe, QStringLiteral("TqrComissoes2"));
    EXPECT_EQ(Pedidos[1].Titulo, QString::fromUtf8("COMISSÃO DOS VENDEDORES NO PERÍODO"));
    EXPECT_FALSE(Pedidos[1].Parametros.contains(QStringLiteral("PercDigitador")));
}

TEST_F(TRelatoriosTest, TextoPeriodoShowsNullDatesAsBlanks) {
    EXPECT_EQ(TRelatorios::TextoPeriodo(QVariant(), QVariant()),
              QString::fromUtf8("Período de ___/___/____ a ___/___/____"));
    EXPECT_EQ(TRelatorios::TextoPeriodo(QVariant::fromValue(Dia(5, 1, 2026, 13)), QVariant()),
              QString::fromUtf8("Período de 05/01/2026 a ___/___/____"));
}

// The console's selection goes as a condition with bound values; an order
// that is not plain columns is refused before anything is shown.
TEST_F(TRelatoriosTest, TitlesTakeTheConsolesSelectionAndRefuseAnUnsafeOrder) {
    TFiltroTitulos f{QStringLiteral("c.anome = :nome"), {{QStringLiteral("nome"), QString::fromUtf8("D'ÁVILA")}},
                     QStringLiteral("NOME")};
    R.VisualizarTitulosPorCliente(QVariant(), QVariant::fromValue(Dia(31, 3, 2026)), f);
    ASSERT_EQ(Pedidos.size(), 1);
    EXPECT_EQ(Pedidos[0].Parametros.value(QStringLiteral("Periodo")).toString(),
              QString::fromUtf8("Período de ___/___/____ a 31/03/2026"));
    EXPECT_EQ(Pedidos[0].Parametros.value(QStringLiteral("Filtro")).toString(), QStringLiteral("c.anome = :nome"));
    for (const char* ordem : {"v.anome; delete from contasreceber", "1) union select", "nome desc, (select 1)"}) {
        SCOPED_TRACE(ordem);
        f.Ordem = QString::fromLatin1(ordem);
        EXPECT_THROW(R.VisualizarTitulosPorVendedor(QVariant(), QVariant(), f), uAppCore::EValidationError);
    }
    f.Ordem = QStringLiteral("v.anome, cr.data_vencto desc");
    R.VisualizarTitulosPorVendedor(QVariant(), QVariant(), f);
    EXPECT_EQ(Pedidos.size(), 2);
}

TEST_F(TRelatoriosTest, RefusesMissingAccountAndReportNotRegistered) {
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { R.VisualizarMovContas(QVariant(), Dia(1, 3, 2026), Dia(31, 3, 2026)); },
        QString::fromUtf8("Selecione a conta ou o grupo do relatório.")));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { R.VisualizarNotasEntrada(QString(), QVariant(), QVariant::fromValue(Dia(31, 3, 2026)), 3, 0, false, false); },
        QString::fromUtf8("Informe as duas datas do período.")));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { R.VisualizarSituacaoContas(QVariant()); },
        QString::fromUtf8("Selecione o grupo de contas do relatório.")));
    TRelatorios vazio;
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { vazio.VisualizarBalancete(7, Dia(1, 3, 2026), Dia(31, 3, 2026)); },
        QString::fromUtf8("O relatório \"BALANCETE\" não está disponível nesta versão.")));
    EXPECT_TRUE(Pedidos.isEmpty());
}

}  // namespace tst_dmRelatorios_impl
