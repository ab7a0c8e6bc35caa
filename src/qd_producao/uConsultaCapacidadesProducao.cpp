#include "uConsultaCapacidadesProducao.h"

#include "dmDiasUteis.h"
#include "dmProcessosProducao.h"

#include <SysUtils.h>

#include <functional>

namespace uConsultaCapacidadesProducao_impl {

QString TextoCapacidade(double V) { return FloatToStrF(V, ffFixed, 10, 2); }

const QString SeparadorCapacidade = QStringLiteral("+-------------------------------------------------------------------+");

// The useful month is N days of the period's day, so it follows the other
// three from the same services without reading the month again.
TCapacidadePeriodos CapacidadesPeriodo(const std::function<double(const QString&)>& Capacidade, int Dias) {
    TCapacidadePeriodos c;
    c.Hora = Capacidade(QStringLiteral("HOR"));
    c.Dia = Capacidade(QStringLiteral("DIA"));
    c.Mes = Capacidade(QStringLiteral("MES"));
    c.MesUtil = Dias * c.Dia;
    return c;
}

QStringList LinhasCapacidade(const TCapacidadePeriodos& C, int Dias) {
    return {TextoCapacidade(C.Hora) + QStringLiteral(" UN/hor"), TextoCapacidade(C.Dia) + QStringLiteral(" UN/dia"),
            TextoCapacidade(C.Mes) + QStringLiteral(" UN/mes (30 dias)"),
            TextoCapacidade(C.MesUtil) + QStringLiteral(" UN/mes útil (%1 dias)").arg(Dias)};
}

}  // namespace uConsultaCapacidadesProducao_impl

using namespace uConsultaCapacidadesProducao_impl;

QStringList TCapacidadesProducao::Resumo() const {
    QStringList r{QStringLiteral("Produto: ") + Produto, QStringLiteral("Linha de Produção : ") + Linha, SeparadorCapacidade,
                  QStringLiteral("Capacidade EFETIVA (É a capacidade DISPONÍVEL subtraídas das perdas planejadas "
                                 "dessa capacidade.)"),
                  QStringLiteral("Ex de Perdas: Tempos de preparação, manutenções preventivas, trocas de turnos, etc")};
    r << LinhasCapacidade(Efetiva, DiasUteis) << SeparadorCapacidade
      << QStringLiteral("Capacidade DISPONÍVEL (É a quantidade máxima que a linha pode produzir nos TURNOS normais "
                        "de trabalho desconsiderando as perdas):")
      << LinhasCapacidade(Disponivel, DiasUteis) << SeparadorCapacidade
      << QStringLiteral("Capacidade INSTALADA (É a quantidade máxima que a linha pode produzir ininterruptamente "
                        "(24X7) desconsiderando as perdas):")
      << LinhasCapacidade(Instalada, DiasUteis) << SeparadorCapacidade
      << QStringLiteral("Capacidade OCIOSA (É a Diferença entre a capacidade EFETIVA de produção e o que seria "
                        "possível produzir com a capacidade INSTALADA):");
    QStringList ociosa = LinhasCapacidade(Ociosa(), DiasUteis);
    // The idle useful month closes its parenthesis before "dias", as the
    // summary always wrote it.
    ociosa[3] = TextoCapacidade(Ociosa().MesUtil) + QStringLiteral(" UN/mes útil (%1) dias").arg(DiasUteis);
    r << ociosa << SeparadorCapacidade;
    return r;
}

QList<TBarraCapacidade> TCapacidadesProducao::Barras() const {
    return {{QStringLiteral("Efetiva"), Efetiva.MesUtil},
            {QStringLiteral("Disponivel"), Disponivel.MesUtil},
            {QStringLiteral("Instalada"), Instalada.MesUtil},
            {QStringLiteral("Ociosa"), Ociosa().MesUtil}};
}

TCapacidadesProducao TConsultaCapacidadesProducao::Consultar(TDBContext Ctx, int LinhaId, const QString& DescProduto,
                                                             const QString& DescLinha, const QDate& Hoje) {
    TCapacidadesProducao r;
    r.Produto = DescProduto;
    r.Linha = DescLinha;
    r.DiasUteis = TDiasUteis::ObterDiasUteis(Hoje.year(), Hoje.month(), Ctx);
    r.TemTempo = TProcessosProducao::TempoProducao(LinhaId, QStringLiteral("HOR"), 1, Ctx) > 0;
    r.Efetiva = CapacidadesPeriodo([&](const QString& P) { return TProcessosProducao::CapacidadeProducaoRecursos(LinhaId, P, Ctx); },
                         r.DiasUteis);
    r.Disponivel = CapacidadesPeriodo([&](const QString& P) { return TProcessosProducao::CapacidadeProducao8h(LinhaId, P, Ctx); },
                            r.DiasUteis);
    r.Instalada = CapacidadesPeriodo([&](const QString& P) { return TProcessosProducao::CapacidadeProducao24h(LinhaId, P, Ctx); },
                           r.DiasUteis);
    return r;
}
