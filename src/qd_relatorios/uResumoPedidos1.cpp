#include "uResumoPedidos1.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <uEmpresaAtual.h>
#include <uVarConst.h>

#include <algorithm>

namespace uResumoPedidos1 {

namespace {

const char* const Ordens[] = {"p.numero", "p.nomecliente", "p.dataemissao", "p.status"};
const char* const TextosOrdem[] = {"Número", "Nome do Cliente", "Data de Emissão", "Status do Pedido"};

struct TStatusTexto {
    char Codigo;
    const char* Texto;
};
constexpr TStatusTexto TextosStatus[] = {{'C', "Cancelado"},  {'A', "Aberto"},     {'P', "Ag. Pagto"},
                                         {'B', "Faturado"},   {'U', "Ag. unific"}, {'O', "Em Separac"},
                                         {'F', "Ag. Confer"}, {'R', "Em Confer."}, {'X', "Baixando.."},
                                         {'Y', "Ag. Pg Svc"}, {'S', "Ag. Separ."}};

bool Definido(const QVariant& V) { return !V.isNull() && !V.toString().trimmed().isEmpty(); }

}  // namespace

TParametros LerParametros(const QVariant& Parametros) {
    const QVariantList l = Parametros.toList();
    TParametros p;
    if (Definido(l.value(0)) && l.value(0).toInt() > 0) p.Cliente = l.value(0).toInt();
    if (Definido(l.value(1))) p.Tipo = l.value(1).toInt();
    if (Definido(l.value(2))) p.Ordem = l.value(2).toInt();
    return p;
}

uRelVendas::TConsulta Consulta(TDateTime DataIni, TDateTime DataFin, const TParametros& P) {
    QString t = QStringLiteral(
                    "select p.id, p.numero, p.tipo, p.cliente_id, p.nomecliente, p.dataemissao, p.vendedor_id, "
                    "p.valorpedido, p.nvaloracres, p.status, p.observacao, v.anome\r\n"
                    "from pedidos p left join vendedores v on (p.vendedor_id = v.acodvendedor)\r\n"
                    "where p.tipo in ('%1', '%2')\r\n"
                    "  and p.dataemissao between :dt_ini and :dt_fin\r\n"
                    "  and p.acodempresa = :empresa\r\n")
                    .arg(TTiposPedidos::PreVenda(), TTiposPedidos::DAV());
    QVariantMap v{{QStringLiteral("dt_ini"), QVariant::fromValue(StartOfTheDay(DataIni))},
                  {QStringLiteral("dt_fin"), QVariant::fromValue(EndOfTheDay(DataFin))},
                  {QStringLiteral("empresa"), DadosEmpresaAtual().Codigo}};
    if (!P.Cliente.isNull()) {
        t += QStringLiteral("  and p.cliente_id = :cliente\r\n");
        v.insert(QStringLiteral("cliente"), P.Cliente.toInt());
    }
    const int ordem = P.Ordem.isNull() ? 0 : std::clamp(P.Ordem.toInt(), 0, 3);
    // The number breaks ties, so one listing always comes out the same.
    t += QStringLiteral("order by %1%2\r\n")
             .arg(QLatin1String(Ordens[ordem]), ordem == 0 ? QString() : QStringLiteral(", p.numero"));
    return {t, v};
}

QString TextoPeriodo(TDateTime DataIni, TDateTime DataFin, const TParametros& P) {
    QString t = QString::fromUtf8("Período de %1 à %2").arg(DateToStr(DataIni), DateToStr(DataFin));
    if (!P.Ordem.isNull())
        t += QStringLiteral("; Ordenado por: ") + QString::fromUtf8(TextosOrdem[std::clamp(P.Ordem.toInt(), 0, 3)]);
    if (!P.Tipo.isNull())
        t += QString::fromUtf8("; Tipo de Relatório: ") +
             (P.Tipo.toInt() == 0 ? QString::fromUtf8("Analítico") : QString::fromUtf8("Sintético"));
    return t;
}

QString TextoStatus(const QString& Status) {
    const QString s = Status.trimmed();
    for (const TStatusTexto& e : TextosStatus)
        if (s == QLatin1Char(e.Codigo)) return QString::fromLatin1(e.Texto);
    return s;
}

void TTotais::Somar(const QString& Status, ::Currency Valor, ::Currency Acrescimo) {
    const QString s = Status.trimmed();
    if (s.size() != 1) return;
    const ::Currency v = Valor - Acrescimo;
    if (QStringLiteral("UPSOFRXAY").contains(s))
        Aberto += v;
    else if (s == QLatin1String("B"))
        Pago += v;
    else if (s == QLatin1String("C"))
        Cancelado += v;
}

}  // namespace uResumoPedidos1
