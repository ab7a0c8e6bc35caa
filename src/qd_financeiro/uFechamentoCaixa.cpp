#include "uFechamentoCaixa.h"

#include <DateUtils.h>
#include <Math.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>

#include <QDateTime>
#include <QJsonArray>

namespace uFechamentoCaixa_impl {

// Which movements enter each split column; the conditions overlap on
// purpose (a cheque is also among the "others").
struct TCondicao {
    const char* Coluna;
    const char* Condicao;
};

QString ForaDoDinheiro(const char* Flags) {
    return QStringLiteral("m.pagamento not in ('00','03','92') and %1").arg(QLatin1String(Flags));
}

// The split columns of a section. Payments reverse the signs: money leaves
// the drawer there. The receipts' PIX ignores the card flags.
QString ColunasFP(bool Pagamento, TFormaFechamento Forma, bool PixSemCartao) {
    const bool periodo = Forma == TFormaFechamento::Periodo;
    const QString outros =
        periodo ? ForaDoDinheiro("bin_and(fp.flags, 50) = 0")
                : ForaDoDinheiro("bin_and(fp.flags, 50) = 0 and bin_and(fp.flags, 129) = 0");
    const QString pix = ForaDoDinheiro(PixSemCartao ? "bin_and(fp.flags, 129) <> 0"
                                                                     : "bin_and(fp.flags, 50) = 0 and "
                                                                       "bin_and(fp.flags, 129) <> 0");
    QList<std::pair<QString, QString>> colunas{{QStringLiteral("vr_dinheiro"), QStringLiteral("m.pagamento in ('00','92')")},
                                               {QStringLiteral("vr_cheque"), QStringLiteral("m.pagamento in ('01','08')")},
                                               {QStringLiteral("vr_boleto"), QStringLiteral("m.pagamento = '04'")},
                                               {QStringLiteral("vr_duplicata"), QStringLiteral("m.pagamento = '03'")},
                                               {QStringLiteral("vr_cartao"), QStringLiteral("bin_and(fp.flags, 48) <> 0")},
                                               {QStringLiteral("vr_vale_credito"), QStringLiteral("m.pagamento in ('97','98')")},
                                               {QStringLiteral("vr_outros"), outros}};
    if (!periodo) colunas.append({QStringLiteral("vr_pix"), pix});
    colunas.append({QStringLiteral("vr_total"), QStringLiteral("1 = 1")});
    const QString soma = Pagamento ? QStringLiteral("'S'") : QStringLiteral("'E'");
    const QString subtrai = Pagamento ? QStringLiteral("'E'") : QStringLiteral("'S'");
    QStringList s;
    for (const auto& [nome, cond] : colunas)
        s << QStringLiteral(" sum(case when %1 then (case m.operacao when %2 then m.nvalorrecebido when %3 then "
                            "-m.nvalorrecebido else 0 end) else 0 end) %4")
                 .arg(cond, soma, subtrai, nome);
    return s.join(QStringLiteral(",\n"));
}

const QString Sessao = QStringLiteral(
    "m.cxid = :caixa_id and m.sessao_id = :sessao_id and m.acodempresa = :acodempresa");
const QString JoinFP = QStringLiteral(" inner join formas_pgto fp on (m.pagamento = fp.codigo)\n");

QString Entrega(TFormaFechamento Forma) {
    return QStringLiteral(
               "case e.status when 'E' then 'Em andam. ' when 'F' then 'Finalizada' when 'C' then 'Cancelada ' "
               "when 'D' then 'Devolvida ' else '%1' end status_entrega")
        .arg(Forma == TFormaFechamento::Periodo ? QStringLiteral("     -    ") : QString());
}

// The plain movements of one operation code, with the payment form when asked.
QString Simples(const QString& CodOp, bool ComFP, bool ComCodigo, const QString& Extra = {},
                const QString& Juncoes = {}) {
    return QStringLiteral("select cast(m.datacaixa + m.hora as timestamp) data_hora, m.descricao%1%2, "
                          "m.nvalorrecebido valor%3\n"
                          "from movcaixa m\n%4%5"
                          "where %6 and m.cod_op %7\n"
                          "order by 1")
        .arg(ComCodigo ? QStringLiteral(", fp.codigo") : QString(),
             ComFP ? QStringLiteral(", fp.descricao desc_fp") : QString(), Extra, ComFP ? JoinFP : QString(),
             Juncoes, Sessao, CodOp);
}

QString Cartoes() {
    const QString campos = QStringLiteral(
        "p.serial, '%1' op, d.documento, case when bin_and(fp.flags, 32) <> 0 then 'Déb' else 'Créd' end tipo, "
        "%2.nsu, %2.num_aut, %2.valor, %2.qtd_parc");
    return QStringLiteral(
               "select %1\n"
               "from (select distinct cast(n.documento as varchar(20)) documento, n.id from notas n\n"
               "      inner join movcaixa m on (m.nota_id = n.id)\n"
               "      where m.cod_op in ('10', '11', '12') and %4 and n.astatus = 'E') d\n"
               " inner join notas_pgtos np on (np.nota_id = d.id)\n"
               " inner join formas_pgto fp on (np.pgto_id = fp.codigo)\n"
               " left join pos p on (np.pos_id = p.id)\n"
               "where bin_and(fp.flags, 16) <> 0\n"
               "union all\n"
               "select %2\n"
               "from (select distinct right('000000000' || cast(r.numero as varchar(9)), 9) documento, r.id\n"
               "      from caixa_sessao_rec r inner join movcaixa m on (m.recebimento_id = r.id) where %4) d\n"
               " inner join caixa_sessao_rec_pgtos pg on (d.id = pg.recebimento_id)\n"
               " inner join formas_pgto fp on (pg.cod_fp = fp.codigo)\n"
               " left join pos p on (pg.pos_id = p.id)\n"
               "where bin_and(fp.flags, 16) <> 0\n"
               "union all\n"
               "select %3\n"
               "from (select distinct right('000000000' || cast(a.numero as varchar(9)), 9) documento, a.id\n"
               "      from adiantamentos a inner join movcaixa m on (m.adiantamento_id = a.id) where %4) d\n"
               " inner join adiantamentos_pgtos ap on (d.id = ap.adiantamento_id)\n"
               " inner join formas_pgto fp on (ap.pgto_id = fp.codigo)\n"
               " left join pos p on (ap.pos_id = p.id)\n"
               "where bin_and(fp.flags, 16) <> 0\n"
               "order by 1, 2, 3, 4")
        .arg(campos.arg(QStringLiteral("V"), QStringLiteral("np")), campos.arg(QStringLiteral("R"), QStringLiteral("pg")),
             campos.arg(QStringLiteral("A"), QStringLiteral("ap")), Sessao);
}

QString Moeda(Currency Valor) { return FormatCurr(QStringLiteral("###,###,##0.00"), Valor); }
QString MoedaCurta(Currency Valor) { return FormatCurr(QStringLiteral("#,##0.00"), Valor); }

QDateTime DataHora(const QJsonValue& Valor) { return QDateTime::fromString(Valor.toString(), Qt::ISODateWithMs); }

}  // namespace uFechamentoCaixa_impl

using namespace uFechamentoCaixa_impl;

QString TFechamentoCaixa::SqlSessao() {
    return QStringLiteral(
        "select id caixa_id, pk_id sessao_id, c.*, u.anomeusuario nome_operador\n"
        "from caixa c left join usuarios u on (c.cod_operador = u.acodusuario)\n"
        "where id = :caixa_id and pk_id = :sessao_id and c.acodempresa = :acodempresa");
}

QString TFechamentoCaixa::SqlSecao(TSecaoCaixa Secao, TFormaFechamento Forma) {
    const bool periodo = Forma == TFormaFechamento::Periodo;
    switch (Secao) {
    case TSecaoCaixa::Vendas:
        return QStringLiteral(
                   "select coalesce(cast(n.documento as varchar(80)), m.descricao) documento, n.valor_contabil, "
                   "n.dvenda dh_emissao, n.astatus status_cf, n.acodcliente cod_cliente, n.anomecliente nome_cliente, "
                   "e.numero num_entrega, v.anome nome_vendedor,\n"
                   " case p.tipo when 'V' then 'DAV' when 'S' then '%1' when 'P' then 'PV' %2 end tipo_ped, "
                   "p.numero num_ped, %3,\n%4,\n"
                   " sum(case when m.cod_op = '60' then m.nvalorrecebido when m.cod_op = '61' then n.valor_contabil "
                   "else 0 end) vr_canc\n"
                   "from movcaixa m\n%5"
                   " left join notas n on (m.nota_id = n.id)\n"
                   " left join vendedores v on (v.acodvendedor = n.acodvendedor)\n"
                   " left join pedidos p on (n.pedido_id = p.id)\n"
                   " left join entregas e on (m.entrega_id = e.id)\n"
                   "where %6 and m.pagamento not in ('93') and m.nota_id is not null\n"
                   "group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11\n"
                   "order by 1")
            .arg(periodo ? QStringLiteral("P-OS") : QStringLiteral("OS"),
                 periodo ? QStringLiteral("when 'R' then 'S-OS'") : QString(), Entrega(Forma),
                 ColunasFP(false, Forma, false), JoinFP, Sessao);
    case TSecaoCaixa::Pedidos:
        return QStringLiteral(
                   "select coalesce(case p.tipo when 'V' then 'DAV' when 'S' then '%1' when 'P' then 'PV' "
                   "when 'R' then '%2' end || right('0000000000' || p.numero, 10), m.descricao) documento, "
                   "p.valorpedido, p.dataemissao dh_emissao, p.status status_ped, p.cliente_id cod_cliente, "
                   "p.nomecliente nome_cliente, e.numero num_entrega, v.anome nome_vendedor, %3,\n%4,\n"
                   " sum(case when m.cod_op = '60' then m.nvalorrecebido when m.cod_op = '61' then p.valorpedido "
                   "else 0 end) vr_canc\n"
                   "from movcaixa m\n%5"
                   " inner join pedidos p on (m.pedido_id = p.id)\n"
                   " left join vendedores v on (v.acodvendedor = p.vendedor_id)\n"
                   " left join entregas e on (m.entrega_id = e.id)\n"
                   "where %6 and m.pagamento not in ('93') and m.pedido_id is not null and m.nota_id is null\n"
                   "group by 1, 2, 3, 4, 5, 6, 7, 8, 9\n"
                   "order by 1")
            .arg(periodo ? QStringLiteral("P-OS") : QStringLiteral("PED-OS"),
                 periodo ? QStringLiteral("S-OS") : QStringLiteral("SERV-OS"), Entrega(Forma),
                 ColunasFP(false, Forma, false), JoinFP, Sessao);
    case TSecaoCaixa::Recebimentos:
        return QStringLiteral(
                   "select r.numero num_recebimento,%1 r.vr_pago valor, c.acodcliente cod_cliente, c.anome nome_cliente,\n"
                   "%2,\n sum(0) vr_canc\n"
                   "from movcaixa m\n%3"
                   " inner join caixa_sessao_rec r on (m.recebimento_id = r.id)\n"
                   " inner join cliente c on (r.cliente_id = c.acodcliente)\n"
                   "where %4 and m.pagamento not in ('93')\n"
                   "group by %5\n"
                   "order by 1")
            .arg(periodo ? QString() : QStringLiteral(" r.dh_pgto,"), ColunasFP(false, Forma, true), JoinFP, Sessao,
                 periodo ? QStringLiteral("1, 2, 3, 4") : QStringLiteral("1, 2, 3, 4, 5"));
    case TSecaoCaixa::Pagamentos:
        return QStringLiteral(
                   "select p.numero num_pagamento,%1 p.vr_pago valor, cp.fornecedor_id cod_forn, "
                   "f.arazaosocial nome_forn, cp.documento documento,\n"
                   "%2,\n sum(0) vr_canc\n"
                   "from movcaixa m\n%3"
                   " inner join caixa_sessao_pag p on (m.pagamento_id = p.id)\n"
                   " left join contaspagar cp on (p.contas_pagar_id = cp.id)\n"
                   " left join fornecedor f on (cp.fornecedor_id = f.acodfornecedor)\n"
                   "where %4 and m.pagamento not in ('93')\n"
                   "group by %5\n"
                   "order by 1")
            .arg(periodo ? QString() : QStringLiteral(" p.dh_pgto,"), ColunasFP(true, Forma, false), JoinFP, Sessao,
                 periodo ? QStringLiteral("1, 2, 3, 4, 5") : QStringLiteral("1, 2, 3, 4, 5, 6"));
    case TSecaoCaixa::Suprimentos:
        return Simples(QStringLiteral("in ('01','49')"), false, false);
    case TSecaoCaixa::Sangrias:
        return Simples(QStringLiteral("= '50'"), true, false);
    case TSecaoCaixa::Despesas:
        return Simples(QStringLiteral("= '82'"), true, periodo);
    case TSecaoCaixa::Adiantamentos:
        return Simples(QStringLiteral("= '20'"), true, periodo,
                       QStringLiteral(", a.cliente_id cod_cliente, c.anome nome_cliente"),
                       QStringLiteral(" left join adiantamentos a on (m.adiantamento_id = a.id)\n"
                                      " left join cliente c on (a.cliente_id = c.acodcliente)\n"));
    case TSecaoCaixa::Ressarcimentos:
        return Simples(QStringLiteral("= '70'"), true, periodo,
                       QStringLiteral(", r.numero, r.cliente_id cod_cliente, c.anome nome_cliente, r.observacoes"),
                       QStringLiteral(" left join ressarcimentos r on (m.ressarcimento_id = r.id)\n"
                                      " inner join cliente c on (r.cliente_id = c.acodcliente)\n"));
    case TSecaoCaixa::CartoesPOS:
        return Cartoes();
    case TSecaoCaixa::ResumoFP:
        // Through the session row: caixa_fp itself may lack the company.
        return QStringLiteral(
            "select fp.codigo, fp.descricao, sum(f.valor_em_cx) valor\n"
            "from caixa_fp f inner join formas_pgto fp on (f.pagamento = fp.codigo)\n"
            " inner join caixa c on (c.id = f.caixa_id and c.pk_id = f.sessao_id)\n"
            "where f.caixa_id = :caixa_id and f.sessao_id = :sessao_id and c.acodempresa = :acodempresa\n"
            " and ((bin_and(fp.flags, 2) = 0) or fp.codigo in ('81','82','97'))\n"
            "group by 1, 2\n"
            "having sum(f.valor_em_cx) > 0");
    }
    return {};
}

QString TFechamentoCaixa::SqlSessoesPeriodo(bool ComEstacao) {
    return QStringLiteral(
               "select id caixa_id, pk_id sessao_id, c.*, u.anomeusuario nome_operador\n"
               "from caixa c left join usuarios u on (c.cod_operador = u.acodusuario)\n"
               "where c.data between :dt_ini and :dt_fin and c.acodempresa = :acodempresa%1\n"
               "order by c.id, c.data, c.pk_id")
        .arg(ComEstacao ? QStringLiteral(" and id = :caixa_id") : QString());
}

QString TFechamentoCaixa::SqlResumoFPPeriodo() {
    return QStringLiteral(
        "select\n"
        " f.pagamento codigo, fp.descricao, sum(f.valor_em_cx) valor\n"
        "from\n"
        " caixa c\n"
        " inner join caixa_fp f on (c.id = f.caixa_id and c.pk_id = f.sessao_id)\n"
        " inner join formas_pgto fp on (f.pagamento = fp.codigo)\n"
        "where\n"
        " (c.data between :dt_ini and :dt_fin) and c.id = :caixa_id and c.acodempresa = :acodempresa\n"
        " and ((bin_and(fp.flags, 2) = 0) or fp.codigo in ('81','82','97'))\n"
        "group by 1, 2\n"
        "having sum(f.valor_em_cx) > 0");
}

QString TFechamentoCaixa::SqlAdiantamentosPeriodo() {
    return QStringLiteral(
        "select m.pagamento codigo, fp.descricao, sum(m.nvalorrecebido) valor\n"
        "from movcaixa m\n"
        " inner join formas_pgto fp on (m.pagamento = fp.codigo)\n"
        "where m.cxid = :caixa_id and (m.datacaixa between :dt_ini and :dt_fin) and m.cod_op = '20'\n"
        " and m.acodempresa = :acodempresa\n"
        "group by 1, 2\n"
        "order by 1");
}

QString TFechamentoCaixa::SqlMovimentoAnalitico() {
    return QStringLiteral(
        "select cast(m.datacaixa + m.hora as timestamp) hora, m.descricao, u.anomeusuario nome_usuario, "
        "n.documento num_cupom,\n"
        " case p.tipo when 'P' then 'PV' when 'V' then 'DAV' when 'T' then 'DAT' when 'C' then 'C' "
        "when 'S' then 'OSP' when 'O' then 'OCP' when 'R' then 'OSS' when 'X' then 'OCP' end "
        "|| lpad(cast(p.numero as varchar(11)), 11, '0') num_pedido,\n"
        " r.numero num_recbto, pg.numero num_pgto, e.numero num_entrega, a.numero num_adiantamento, "
        "rs.numero num_ressarcimento, d.numero num_despesa,\n"
        " sum(case when operacao = 'E' then m.nvalorrecebido else null end) vr_ent,\n"
        " sum(case when operacao = 'S' then m.nvalorrecebido else null end) vr_sai\n"
        "from movcaixa m\n"
        " inner join caixa c on (c.pk_id = m.sessao_id)\n"
        " left join notas n on (m.nota_id = n.id)\n"
        " left join pedidos p on (n.pedido_id = p.id)\n"
        " left join caixa_sessao_rec r on (m.recebimento_id = r.id)\n"
        " left join caixa_sessao_pag pg on (m.pagamento_id = pg.id)\n"
        " left join entregas e on (m.entrega_id = e.id)\n"
        " left join adiantamentos a on (m.adiantamento_id = a.id)\n"
        " left join ressarcimentos rs on (m.ressarcimento_id = rs.id)\n"
        " left join despesas d on (m.despesa_id = d.id)\n"
        " left join usuarios u on (m.icodusuario = u.acodusuario)\n"
        "where (c.id = :caixa_id) and (c.pk_id = :sessao_id) and (m.acodempresa = :acodempresa) "
        "and m.cod_op <> '13'\n"
        "group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11");
}

QList<int> TFechamentoCaixa::SessoesDoDia(int Estacao, QDate Dia) {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral(
        "select distinct m.datacaixa, m.sessao_id, count(*) from movcaixa m\n"
        "where m.datacaixa between :dt_ini and :dt_fin and m.cxid = :cx_id and m.acodempresa = :acodempresa\n"
        "group by 1, 2\n"
        "order by 1, 2"));
    q->ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(FromQDateTime(QDateTime(Dia, QTime(0, 0))));
    q->ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(FromQDateTime(QDateTime(Dia, QTime(23, 59, 59, 999))));
    q->ParamByName(QStringLiteral("cx_id")).SetAsInteger(Estacao);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    QList<int> sessoes;
    for (q->First(); !q->Eof(); q->Next()) sessoes << q->FieldByName(QStringLiteral("sessao_id")).AsInteger();
    return sessoes;
}

QStringList TFechamentoCaixa::LinhasSintetico(const QJsonObject& Resumo) {
    const QJsonObject caixa = Resumo.value(QLatin1String("caixa")).toObject();
    const QJsonObject contadores = Resumo.value(QLatin1String("contadores")).toObject();
    const QJsonObject totais = Resumo.value(QLatin1String("totalizadores")).toObject();
    const bool fechado = caixa.value(QLatin1String("status")).toString() == QLatin1String("F");
    const auto inteiro = [](const QJsonObject& o, const char* c) { return o.value(QLatin1String(c)).toInt(); };
    const auto total = [&](const char* c) { return totais.value(QLatin1String(c)).toDouble(); };
    QStringList l;
    l << Format(QStringLiteral("Data Movimento       : %s"),
                {DataHora(caixa.value(QLatin1String("dt_mov"))).toString(QStringLiteral("dd/MM/yyyy"))});
    if (fechado)
        l << Format(QStringLiteral("Data/Hora Fechamento : %s"),
                    {DataHora(caixa.value(QLatin1String("dh_fechamento")))
                         .toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))});
    const QJsonObject operador = caixa.value(QLatin1String("operador")).toObject();
    l << Format(QStringLiteral("PDV                  : %.3d"), {inteiro(caixa, "numero")})
      << Format(QStringLiteral("Sessão               : %.6d"), {inteiro(caixa, "sessao")})
      << Format(QStringLiteral("Status               : %s"),
                {fechado ? QStringLiteral("Fechado") : QStringLiteral("Aberto")})
      << Format(QStringLiteral("Operador(a)          : %.3d-%s"),
                {inteiro(operador, "codigo"), operador.value(QLatin1String("nome")).toString()});
    struct TContador {
        const char* Chave;
        const char* Titulo;
        int DigitosNumero;
        std::vector<std::pair<const char*, const char*>> Quantidades;
    };
    const TContador blocos[] = {
        {"cfe", "CFe", 6, {{"Qtde Total:         ", "qtd_total"}, {"Qtde Emitidos:      ", "qtd_emitidos"},
                           {"Qtde Cancelados:    ", "qtd_cancelados"}}},
        {"nfce", "NFCe", 9, {{"Qtde Total:         ", "qtd_total"}, {"Qtde Emitidos:      ", "qtd_emitidos"},
                             {"Qtde Cancelados:    ", "qtd_cancelados"}}},
        {"entregas", "ENTREGAS", 6, {{"Qtde Total:         ", "qtd_total"}, {"Qtde Finalizadas:   ", "qtd_finalizadas"},
                                     {"Qtde Canceladas:    ", "qtd_canceladas"}}},
        {"recebimentos", "RECEBIMENTOS", 6, {{"Qtde Total:         ", "qtd_total"}}},
        {"pagamentos", "PAGAMENTOS", 6, {{"Qtde Total:         ", "qtd_total"}}},
        {"despesas", "DESPESAS", 6, {{"Qtde Total:         ", "qtd_total"}}},
        {"adiantamentos", "ADIANTAMENTOS", 6, {{"Qtde Total:         ", "qtd_total"}}},
        {"ressarcimentos", "RESSARCIMENTOS", 6, {{"Qtde Total:         ", "qtd_total"}}}};
    for (const TContador& b : blocos) {
        const QJsonObject o = contadores.value(QLatin1String(b.Chave)).toObject();
        l << QStringLiteral("<h>CONTADORES - ") + QLatin1String(b.Titulo);
        const QString numero = QStringLiteral("%31.%1d").arg(b.DigitosNumero);
        l << Format(QStringLiteral("Inicial:            ") + numero, {inteiro(o, "ini")})
          << Format(QStringLiteral("Final:              ") + numero, {inteiro(o, "fin")});
        for (const auto& [rotulo, chave] : b.Quantidades)
            l << Format(QLatin1String(rotulo) + QStringLiteral("%31.4d"), {inteiro(o, chave)});
    }
    const QString regua(55, QLatin1Char('-'));
    l << QStringLiteral("<h>TOTALIZADORES")
      << Format(QStringLiteral("Venda Bruta Diaria: %31.2n"), {total("vr_venda_bruta")})
      << Format(QStringLiteral("Cancelamentos:      %31.2n"), {total("vr_cancelamentos")})
      << Format(QStringLiteral("Venda Liquida:      %31.2n"), {total("vr_venda_liquida")}) << regua
      << Format(QStringLiteral("Suprimentos:        %31.2n"), {total("vr_suprimentos")})
      << Format(QStringLiteral("Sangrias:           %31.2n"), {total("vr_sangrias")})
      << Format(QStringLiteral("Adiantamentos:      %31.2n"), {total("vr_adiantamentos")})
      << Format(QStringLiteral("Ressarcimentos:     %31.2n"), {total("vr_ressarcimentos")})
      << Format(QStringLiteral("Recebimentos:       %31.2n"), {total("vr_recebimentos")})
      << Format(QStringLiteral("Pagamentos/Despesas:%31.2n"), {total("vr_pagamentos")});
    l << QStringLiteral("<h>MEIOS PAGAMENTO")
      << Format(QStringLiteral("%-36.36s %15.15s"), {QStringLiteral("Forma de Pagamento"), QStringLiteral("Valor (R$)")});
    const QJsonArray meios = Resumo.value(QLatin1String("meios_pagamentos")).toArray();
    // Sums in Currency: the JSON holds doubles, the difference must not drift.
    Currency soma, dinheiro;
    if (meios.isEmpty()) {
        l << Format(QStringLiteral("%s-%-32.32s %15.15s"),
                    {QStringLiteral("**"), QString(28, QLatin1Char('*')), QString(15, QLatin1Char('*'))});
    } else {
        for (const QJsonValue& v : meios) {
            const QJsonObject o = v.toObject();
            const Currency valor(o.value(QLatin1String("valor")).toDouble());
            l << Format(QStringLiteral("%s-%-32.32s %15.2n"), {o.value(QLatin1String("codigo")).toString(),
                                                               o.value(QLatin1String("descricao")).toString(),
                                                               valor.ToDouble()});
            soma += valor;
            if (o.value(QLatin1String("codigo")).toString() == QLatin1String("00")) dinheiro += valor;
        }
        l << Format(QStringLiteral("%-35.35s %15.2n"), {QStringLiteral("Total"), soma.ToDouble()});
    }
    if (fechado) {
        const Currency informado(total("vr_fechamento"));
        l << regua << Format(QStringLiteral("Vr Dinh. Informado: %31.2n"), {informado.ToDouble()})
          << Format(QStringLiteral("Diferenca:          %31.2n"), {(informado - dinheiro).ToDouble()});
    }
    return l;
}

QStringList TFechamentoCaixa::LinhasTotalizadores(const TTotaisPeriodo& T, const QList<TValorFP>& ResumoFP,
                                                  const QList<TValorFP>& AdiantamentosFP) {
    QStringList l;
    l << Format(QStringLiteral("%-56.56s"), {QStringLiteral("Resumo por formas de pagamento")});
    const QString doze = QStringLiteral("%-3.3s %-15.15s") + QStringLiteral(" %11.11s").repeated(10);
    Currency geral;
    for (const TValorFP& r : ResumoFP) {
        if (r.Codigo == QLatin1String("00")) {
            const Currency vendas = T.Vendas[1], pedidos = T.Pedidos[1], receb = T.Recebimentos[1];
            const Currency diferenca = r.Valor - (vendas + pedidos + receb + T.Suprimentos + T.AdiantamentosDinheiro -
                                                  T.Sangrias - T.RessarcimentosDinheiro - T.DespesasDinheiro);
            l << Format(doze, {QString::fromUtf8("Cód."), QString::fromUtf8("Descrição"), QStringLiteral("Valor"),
                               QStringLiteral("(=) Vendas"), QStringLiteral("(+) Ped/OS"), QStringLiteral("(+) Receb."),
                               QStringLiteral("(+) Supri."), QStringLiteral("(+) Adian."), QStringLiteral("(-) Sangr."),
                               QStringLiteral("(-) Despe."), QStringLiteral("(-) Ressa."), QStringLiteral("(<>) Difer.")});
            l << Format(doze, {r.Codigo, r.Descricao, Moeda(r.Valor), Moeda(vendas), Moeda(pedidos), Moeda(receb),
                               Moeda(T.Suprimentos), Moeda(T.AdiantamentosDinheiro), Moeda(T.Sangrias),
                               Moeda(T.DespesasDinheiro), Moeda(T.RessarcimentosDinheiro), Moeda(diferenca)});
        } else {
            l << Format(QStringLiteral("%-3.3s %-15.15s %12.12s"), {r.Codigo, r.Descricao, Moeda(r.Valor)});
        }
        geral += r.Valor;
    }
    l << Format(QStringLiteral("%-26.26s %12.12s"), {QStringLiteral("Total"), Moeda(geral)}) << QString(56, u' ');
    const QStringList fp{QStringLiteral("Dinheiro"), QStringLiteral("Cheque"),     QStringLiteral("Boleto"),
                         QStringLiteral("Duplicata"), QString::fromUtf8("Cartão"), QString::fromUtf8("Vale Créd."),
                         QStringLiteral("Outros"),   QStringLiteral("Total")};
    const auto bloco = [&](const QString& Titulo, const auto& Valores, bool Cancelado) {
        QStringList cab{Titulo, QStringLiteral("Valor")}, tot{QStringLiteral("   Totais")};
        cab << fp;
        if (Cancelado) cab << QStringLiteral("Cancelado");
        for (const Currency& v : Valores) tot << MoedaCurta(v);
        const QString fmt = QStringLiteral("%-22.22s") + QStringLiteral(" %10.10s").repeated(cab.size() - 1);
        QList<TVarRec> a, b;
        for (const QString& s : cab) a << TVarRec(s);
        for (const QString& s : tot) b << TVarRec(s);
        l << Format(fmt, a) << Format(fmt, b);
    };
    bloco(QStringLiteral("Vendas"), T.Vendas, true);
    bloco(QStringLiteral("Ped/OS"), T.Pedidos, true);
    bloco(QStringLiteral("Recebimentos"), T.Recebimentos, false);
    bloco(QStringLiteral("Pagamentos"), T.Pagamentos, false);
    const QString outros = QStringLiteral("%-43.43s %12.12s");
    l << Format(outros, {QStringLiteral("Outros"), QStringLiteral("Valor")})
      << Format(outros, {QStringLiteral("   Suprimentos"), Moeda(T.Suprimentos)})
      << Format(outros, {QStringLiteral("   Sangrias"), Moeda(T.Sangrias)})
      << Format(outros, {QStringLiteral("   Despesas"), Moeda(T.Despesas)});
    if (!AdiantamentosFP.isEmpty()) {
        l << Format(outros, {QStringLiteral("   Adiantamentos"), QString()});
        for (const TValorFP& a : AdiantamentosFP)
            l << Format(outros, {QStringLiteral("      %1-%2").arg(a.Codigo, a.Descricao), Moeda(a.Valor)});
        l << Format(outros, {QStringLiteral("      Total"), Moeda(T.Adiantamentos)});
    }
    l << Format(outros, {QStringLiteral("   Ressarcimentos"), Moeda(T.Ressarcimentos)});
    return l;
}

QString TFechamentoCaixa::TextoPedido(const QString& Tipo, const QString& Numero) {
    return Tipo.trimmed() + (QStringLiteral("0000000000") + Numero).right(10);
}
