#include "uRelEntregasReservas.h"

#include "uRelVendas.h"

#include <DateUtils.h>
#include <uEmpresaAtual.h>
#include <uVarConst.h>

namespace uRelEntregasReservas {

namespace {

QVariant Valor(const QVariantList& L, int I) {
    const QVariant v = L.value(I);
    return v.isNull() || v.toString().trimmed().isEmpty() ? QVariant() : v;
}

QVariantMap Periodo(TDateTime DataIni, TDateTime DataFin) {
    return {{QStringLiteral("dt_ini"), QVariant::fromValue(StartOfTheDay(DataIni))},
            {QStringLiteral("dt_fin"), QVariant::fromValue(EndOfTheDay(DataFin))},
            {QStringLiteral("empresa"), DadosEmpresaAtual().Codigo}};
}

// " in (:nome0, :nome1 ...)" with each value bound.
QString Lista(const QString& Nome, const QStringList& Valores, QVariantMap& P) {
    QStringList nomes;
    for (int i = 0; i < Valores.size(); ++i) {
        nomes << QStringLiteral(":%1%2").arg(Nome).arg(i);
        P.insert(QStringLiteral("%1%2").arg(Nome).arg(i), Valores[i]);
    }
    return QStringLiteral(" in (") + nomes.join(QStringLiteral(", ")) + u')';
}

struct TCodigoTexto {
    const char* Codigo;
    const char* Texto;
};
constexpr TCodigoTexto StatusEntrega[] = {
    {"A", "Aberta"}, {"C", "Cancelada"}, {"D", "Ag. Devolução"}, {"F", "Finalizada"}, {"E", "Em andamento"}};
constexpr TCodigoTexto TiposEntrega[] = {{"B", "Balcão (Entrega imediata)"},
                                         {"R", "Retirada Posterior"},
                                         {"T", "Transportadora"},
                                         {"E", "Entrega Própria"}};
constexpr TCodigoTexto StatusPedido[] = {
    {"C", "Cancelado"},        {"A", "Em aberto"},          {"S", "Ag. separação"},    {"O", "Em separação"},
    {"F", "Ag. conferência"},  {"R", "Em conferência"},     {"I", "Ag. análise"},      {"P", "Ag. pagamento"},
    {"E", "Ag. envio transp."}, {"T", "Enviado p/ transp."}, {"N", "Concluído"},        {"L", "Ag. cancelamento"},
    {"H", "Ag. alteração"},    {"X", "Baixando no cx"},     {"B", "Baixado"},          {"U", "Ag. unificação"}};

template <std::size_t N>
QString Caso(const QString& Coluna, const TCodigoTexto (&Tabela)[N], const QString& Senao = {}) {
    QString t = QStringLiteral(" case ") + Coluna + QStringLiteral("\r\n");
    for (const TCodigoTexto& c : Tabela)
        t += QStringLiteral("  when '%1' then '%2'\r\n").arg(QLatin1String(c.Codigo), QString::fromUtf8(c.Texto));
    if (!Senao.isEmpty()) t += QStringLiteral("  else '%1'\r\n").arg(Senao);
    return t + QStringLiteral(" end");
}

template <std::size_t N>
QString Texto(const QString& Codigo, const TCodigoTexto (&Tabela)[N]) {
    for (const TCodigoTexto& c : Tabela)
        if (Codigo == QLatin1String(c.Codigo)) return QString::fromUtf8(c.Texto);
    return Codigo;
}

}  // namespace

uRelVendas::TConsulta VendasProdutosPorCliente(TDateTime DataIni, TDateTime DataFin, const QVariant& Cliente) {
    uRelVendas::TConsulta c{
        QStringLiteral(
            "select n.acodcliente, c.anome nome_cliente, ni.acodproduto, p.areferencia, p.adescricao, p.aunidade,\r\n"
            "  ni.nqtde, ni.npreco, ni.nsubtotal,\r\n"
            "  (coalesce(ni.nvalordesc, 0) + coalesce(ni.vr_rateio_desc, 0)) as nvalordesc, ni.vr_liq\r\n"
            "from notas_items ni\r\n"
            "  inner join notas n on (ni.nota_id = n.id)\r\n"
            "  left join cliente c on (n.acodcliente = c.acodcliente)\r\n"
            "  left join tipos_nota t on (n.tipo_nota_id = t.id)\r\n"
            // A line whose product the company's registry lacks was sold all
            // the same.
            "  left join produtos p on (ni.acodproduto = p.acodproduto and p.acodempresa = n.acodempresa)\r\n"
            "where n.dvenda between :dt_ini and :dt_fin\r\n"
            "  and %1 and %2\r\n"
            "  and n.acodempresa = :empresa\r\n")
            .arg(uRelVendas::CondicaoVenda(QStringLiteral("t")), uRelVendas::CondicaoStatusVenda()),
        Periodo(DataIni, DataFin)};
    if (!Cliente.isNull() && Cliente.toLongLong() != 0) {
        c.SQL += QStringLiteral("  and n.acodcliente = :cliente\r\n");
        c.Parametros.insert(QStringLiteral("cliente"), Cliente.toLongLong());
    }
    // Two customers of one name would interleave their lines and split each
    // into many groups: the code keeps each customer's lines together.
    c.SQL += QStringLiteral("order by c.anome, n.acodcliente, p.adescricao, ni.acodproduto");
    return c;
}

QStringList StatusReservados(bool ReservarNoSalvar) {
    QStringList s{QStringLiteral("P"), QStringLiteral("S"), QStringLiteral("O"), QStringLiteral("F"),
                  QStringLiteral("R"), QStringLiteral("U"), QStringLiteral("B")};
    if (ReservarNoSalvar) s.prepend(QStringLiteral("A"));
    return s;
}

uRelVendas::TConsulta ReservasPorPedido(const QVariant& Tipo, const QVariant& Numero, bool SomenteDiferencas,
                                        bool ReservarNoSalvar) {
    uRelVendas::TConsulta c;
    c.Parametros.insert(QStringLiteral("empresa"), DadosEmpresaAtual().Codigo);
    QString t = QStringLiteral(
        "select a.*, coalesce(e.quant, 0) quant_res\r\n"
        "from (\r\n"
        "  select\r\n"
        "     case pe.tipo\r\n"
        "      when 'V' then 'DAV'\r\n"
        "      when 'P' then 'PV'\r\n"
        "      when 'S' then 'POS'\r\n"
        "      when 'R' then 'SOS'\r\n"
        "     end tipo,\r\n"
        "    pe.id, pe.numero, pe.dataemissao, coalesce(lpad(pe.cliente_id, 5, '0'), '(N/C)') cliente_id, "
        "pe.nomecliente,\r\n"
        "    p.acodproduto, p.areferencia, pe.vendedor_id, v.anome,\r\n"
        "    p.adescricao, i.aunidade, sum(i.qtde) quant_ped\r\n"
        "  from pedidos pe\r\n"
        "    inner join itemspedido i on (pe.id = i.pedido_id)\r\n"
        "    inner join vendedores v on (pe.vendedor_id = v.acodvendedor)\r\n"
        "    inner join produtos p on (i.produto_id = p.acodproduto and p.acodempresa = pe.acodempresa)\r\n");
    if (Tipo.isNull()) {
        t += QStringLiteral("  where pe.tipo in ('V', 'P', 'S', 'R') and i.status <> 'C'\r\n");
    } else {
        t += QStringLiteral("  where pe.tipo = :tipo and pe.numero = :numero and i.status <> 'C'\r\n");
        c.Parametros.insert(QStringLiteral("tipo"), Tipo.toString());
        c.Parametros.insert(QStringLiteral("numero"), Numero.toLongLong());
    }
    t += QStringLiteral("    and pe.acodempresa = :empresa\r\n"
                        "    and (not p.tipoproduto in ('%1', '%2'))\r\n")
             .arg(TTiposProduto::ServicoComICMS(), TTiposProduto::ServicoSemICMS());
    t += QStringLiteral("    and pe.status") + Lista(QStringLiteral("status"), StatusReservados(ReservarNoSalvar), c.Parametros) +
         QStringLiteral(" and pe.lfaturado = 'F'\r\n"
                        "  group by 1,2,3,4,5,6,7,8,9,10,11,12\r\n"
                        ") a left join estoq_reserv e on (a.id = e.pedido_id and a.acodproduto = e.acodproduto\r\n"
                        "  and e.acodempresa = :empresa)\r\n");
    if (SomenteDiferencas)
        t += QStringLiteral("where e.pedido_id is null or coalesce(e.quant, 0) <> coalesce(a.quant_ped, 0)\r\n");
    c.SQL = t + QStringLiteral("order by a.numero, a.acodproduto");
    return c;
}

TFiltrosListagemEntregas LerFiltrosListagem(const QVariant& Parametros) {
    const QVariantList l = Parametros.toList();
    TFiltrosListagemEntregas f;
    f.PorEntregador = l.value(0).toInt() != 0;
    f.Entregador = Valor(l, 1);
    if (!f.Entregador.isNull() && f.Entregador.toInt() == 0) f.Entregador = QVariant();
    f.Status = Valor(l, 2);
    return f;
}

uRelVendas::TConsulta ListagemEntregas(TDateTime DataIni, TDateTime DataFin, const TFiltrosListagemEntregas& F) {
    uRelVendas::TConsulta c{QString(), Periodo(DataIni, DataFin)};
    QString t = QStringLiteral("select ") +
                (F.PorEntregador ? QStringLiteral("e.dh_criacao") : QStringLiteral("cast(e.dh_criacao as date) dh_criacao")) +
                QStringLiteral(", e.dh_conclusao, e.numero,\r\n") + Caso(QStringLiteral("e.status"), StatusEntrega) +
                QStringLiteral(
                    " desc_status,\r\n"
                    " e.entregador_id, t.anome, e.vr_troco, e.vr_a_receber, e.caixa_id,\r\n"
                    " n.documento, case n.modelo when '%1' then n.numero_serie_ecf else n.serie end serie, n.modelo, "
                    "e.observacoes\r\n"
                    "from entregas e\r\n"
                    " inner join entregadores t on (e.entregador_id = t.acodentregador)\r\n"
                    " inner join notas n on (e.nota_id = n.id)\r\n"
                    "where e.dh_criacao between :dt_ini and :dt_fin\r\n"
                    "  and n.acodempresa = :empresa\r\n")
                    .arg(TModelosDocFiscal::CFe());
    if (!F.Entregador.isNull()) {
        t += QStringLiteral("  and e.entregador_id = :entregador\r\n");
        c.Parametros.insert(QStringLiteral("entregador"), F.Entregador.toInt());
    }
    if (!F.Status.isNull()) {
        t += QStringLiteral("  and e.status = :status\r\n");
        c.Parametros.insert(QStringLiteral("status"), F.Status.toString());
    }
    c.SQL = t + (F.PorEntregador ? QStringLiteral("order by t.anome, e.numero") : QStringLiteral("order by e.dh_criacao, e.numero"));
    return c;
}

QString TextoStatusEntrega(const QString& Codigo) { return Texto(Codigo, StatusEntrega); }
QString TextoTipoEntrega(const QString& Codigo) { return Texto(Codigo, TiposEntrega); }

TFiltrosEntregasPedidos LerFiltrosEntregasPedidos(const QVariant& Parametros) {
    const QVariantList l = Parametros.toList();
    TFiltrosEntregasPedidos f;
    f.Entregador = Valor(l, 0);
    f.Cliente = Valor(l, 1);
    f.Vendedor = Valor(l, 2);
    f.Corretor = Valor(l, 3);
    f.TipoPedido = Valor(l, 4);
    for (const QVariant& s : l.value(5).toList()) f.StatusPedido << s.toString();
    for (const QVariant& s : l.value(6).toList()) f.StatusEntrega << s.toString();
    f.Faturamento = l.value(7).toInt();
    f.NumEntrega = Valor(l, 8);
    f.Estacao = Valor(l, 9);
    f.TipoData = l.value(10).toInt();
    f.TipoEntrega = Valor(l, 11);
    f.ExibirPedido = l.size() <= 12 || l.value(12).isNull() || l.value(12).toBool();
    f.NumPedido = Valor(l, 13);
    return f;
}

uRelVendas::TConsulta EntregasPorPedidos(TDateTime DataIni, TDateTime DataFin, const TFiltrosEntregasPedidos& F) {
    uRelVendas::TConsulta c{QString(), Periodo(DataIni, DataFin)};
    // The dialog gives whole days already; the period binds as it comes.
    c.Parametros.insert(QStringLiteral("dt_ini"), QVariant::fromValue(DataIni));
    c.Parametros.insert(QStringLiteral("dt_fin"), QVariant::fromValue(DataFin));
    QString t = QStringLiteral("select\r\n p.tipo_entrega,\r\n") + Caso(QStringLiteral("p.tipo_entrega"), TiposEntrega) +
                QStringLiteral(" descr_tipo_entrega, e.numero, e.dh_criacao, e.dh_saida, e.dh_conclusao,\r\n"
                               " e.caixa_id, e.status, e.vr_troco, e.vr_a_receber, e.observacoes,\r\n") +
                Caso(QStringLiteral("e.status"), StatusEntrega) +
                QStringLiteral(" descr_status_entrega,\r\n"
                               " lpad(g.acodentregador, 3, '0') || '-' || g.aapelido entregador,\r\n"
                               " p.id pedido_id,\r\n"
                               " case p.tipo\r\n"
                               "  when 'V' then 'DAV' || lpad(p.numero, 10, '0')\r\n"
                               "  when 'P' then 'PV' || lpad(p.numero, 10, '0')\r\n"
                               "  when 'S' then 'DAVOS' || lpad(p.numero, 10, '0')\r\n"
                               "  when 'R' then 'SRVOS' || lpad(p.numero, 10, '0')\r\n"
                               " end num_pedido, p.dataemissao, p.valorpedido,\r\n"
                               " lpad(p.cliente_id, 6, '0') || '-' || p.nomecliente cliente,\r\n"
                               " lpad(p.corretor_id, 3, '0') || '-' || cor.aapelido corretor,\r\n"
                               " lpad(p.vendedor_id, 3, '0') || '-' || ven.aapelido vendedor,\r\n") +
                Caso(QStringLiteral("p.status"), StatusPedido, QStringLiteral("N/A")) +
                QStringLiteral(" descr_status_ped\r\n"
                               "from pedidos p\r\n"
                               " left join entregas e on (p.id = e.pedido_id)\r\n"
                               " left join entregadores g on (e.entregador_id = g.acodentregador)\r\n"
                               " left join vendedores ven on (p.vendedor_id = ven.acodvendedor)\r\n"
                               " left join vendedores cor on (p.corretor_id = cor.acodvendedor)\r\n"
                               "where p.acodempresa = :empresa\r\n");
    const auto igual = [&](const QString& Coluna, const QString& Nome, const QVariant& V) {
        if (V.isNull()) return;
        t += QStringLiteral("  and %1 = :%2\r\n").arg(Coluna, Nome);
        c.Parametros.insert(Nome, V);
    };
    igual(QStringLiteral("e.entregador_id"), QStringLiteral("entregador"), F.Entregador);
    igual(QStringLiteral("p.cliente_id"), QStringLiteral("cliente"), F.Cliente);
    igual(QStringLiteral("p.vendedor_id"), QStringLiteral("vendedor"), F.Vendedor);
    igual(QStringLiteral("p.corretor_id"), QStringLiteral("corretor"), F.Corretor);
    igual(QStringLiteral("e.numero"), QStringLiteral("num_entrega"), F.NumEntrega);
    igual(QStringLiteral("e.caixa_id"), QStringLiteral("estacao"), F.Estacao);
    igual(QStringLiteral("p.tipo_entrega"), QStringLiteral("tipo_entrega"), F.TipoEntrega);
    const QString data = F.TipoData == 1   ? QStringLiteral("e.dh_saida")
                         : F.TipoData == 2 ? QStringLiteral("e.dh_conclusao")
                                           : QStringLiteral("e.dh_criacao");
    t += QStringLiteral("  and %1 between :dt_ini and :dt_fin\r\n").arg(data);
    if (!F.StatusPedido.isEmpty())
        t += QStringLiteral("  and p.status") + Lista(QStringLiteral("st_ped"), F.StatusPedido, c.Parametros) +
             QStringLiteral("\r\n");
    if (!F.StatusEntrega.isEmpty())
        t += QStringLiteral("  and e.status") + Lista(QStringLiteral("st_ent"), F.StatusEntrega, c.Parametros) +
             QStringLiteral("\r\n");
    if (F.Faturamento > 0) igual(QStringLiteral("p.lfaturado"), QStringLiteral("faturado"),
                                 F.Faturamento == 2 ? QStringLiteral("T") : QStringLiteral("F"));
    igual(QStringLiteral("p.tipo"), QStringLiteral("tipo_pedido"), F.TipoPedido);
    igual(QStringLiteral("p.numero"), QStringLiteral("num_pedido"), F.NumPedido);
    c.SQL = t + QStringLiteral("order by p.tipo_entrega, g.acodentregador, e.numero");
    return c;
}

}  // namespace uRelEntregasReservas
