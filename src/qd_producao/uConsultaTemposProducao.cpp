#include "uConsultaTemposProducao.h"

#include "uComandoProducao.h"

#include <Dinheiro.h>
#include <Math.h>

namespace uConsultaTemposProducao_impl {

QString F(double V) { return FormatFloat(QStringLiteral("0.00"), V); }

}  // namespace uConsultaTemposProducao_impl

using namespace uConsultaTemposProducao_impl;

std::optional<double> TConsultaTemposProducao::MediaProcesso(TDBContext Ctx, const TProcessoCusto& Processo,
                                                             const QString& Unidade, double Qtde) {
    double soma = 0;
    for (const TEtapaCusto& e : Processo.Etapas)
        soma += Processo.Qtde * TEtapasProcesso::TempoEtapa(e.EtapaId, Unidade, Qtde, Ctx);
    if (soma <= 0) return std::nullopt;
    return soma / double(Processo.Etapas.size());
}

QStringList TTemposProducao::Resumo() const {
    QStringList r{QStringLiteral("Produto: ") + Descricao,
                  QStringLiteral("Linha de Produção : ") + DescLinha,
                  QStringLiteral("  Qtde a Produzir : %1 %2").arg(Qtde).arg(Unidade),
                  QString(),
                  QStringLiteral("Tempo Total Médio de producao da linha:"),
                  QStringLiteral("Em hora: ") + F(Horas) + QStringLiteral(" hor"),
                  QStringLiteral("Em min.: ") + F(Minutos) + QStringLiteral(" min"),
                  QStringLiteral("Em seg.: ") + F(Segundos) + QStringLiteral(" seg"),
                  QString(),
                  QStringLiteral("Turno médio da linha: ") + F(TurnoMedio) + QStringLiteral(" hor"),
                  QStringLiteral("Turno médio efetivo : ") + F(TurnoUtilMedio) + QStringLiteral(" hor"),
                  QString(),
                  QStringLiteral("Tempo de Ociosidade da linha por Turno :"),
                  QStringLiteral("Tempo Médio de Preparação   : ") + F(Preparacao) + QStringLiteral(" hor"),
                  QStringLiteral("Tempo Médio de Finalização  : ") + F(Finalizacao) + QStringLiteral(" hor"),
                  QString(),
                  QStringLiteral("Tempo médio dos Processos:")};
    for (const TTempoProcesso& m : Medias)
        r << m.Descricao + QStringLiteral(" : ") + F(m.Media) + QStringLiteral(" MIN");
    return r;
}

TTemposProducao TConsultaTemposProducao::Consultar(TDBContext Ctx, const QString& CodProduto, int Qtde, int LinhaId) {
    TTemposProducao r;
    r.Ler(Ctx, CodProduto, Qtde, LinhaId);
    r.Processos = TCustosProducao::Processos(Ctx, LinhaId, Qtde);
    Currency custo;
    for (const TProcessoCusto& pc : r.Processos) {
        r.QtdeProcessos += 1 + int(pc.Etapas.size());
        custo += pc.Custo;
        if (const auto media = MediaProcesso(Ctx, pc, QStringLiteral("MIN"), Qtde))
            r.Medias.append({pc.Descricao, *media});
    }
    r.CustoProcessos = ArredondarDinheiroABNT(custo, 2);
    r.Horas = TProcessosProducao::TempoProducao(LinhaId, QStringLiteral("HOR"), Qtde, Ctx);
    r.Minutos = TProcessosProducao::TempoProducao(LinhaId, QStringLiteral("MIN"), Qtde, Ctx);
    r.Segundos = TProcessosProducao::TempoProducao(LinhaId, QStringLiteral("SEG"), Qtde, Ctx);
    r.TurnoMedio = TProcessosProducao::TempoTurnoMedio(LinhaId, QStringLiteral("HOR"), Ctx);
    r.TurnoUtilMedio = TProcessosProducao::TempoUtilMedio(LinhaId, QStringLiteral("HOR"), Ctx);
    r.Preparacao = TProcessosProducao::TempoPreparacaoFinalizacaoMedio(LinhaId, QStringLiteral("I"), QStringLiteral("HOR"), Ctx);
    r.Finalizacao = TProcessosProducao::TempoPreparacaoFinalizacaoMedio(LinhaId, QStringLiteral("F"), QStringLiteral("HOR"), Ctx);
    return r;
}
