#include "uEstatisticasTasks.h"

#include <Classes.h>
#include <DateUtils.h>
#include <IBSQL.h>
#include <SysUtils.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <uVarConst.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

namespace uEstatisticasTasks_impl {

// "'E','T'": codes of the code books, never outside text, so the statements
// may carry them as the old program wrote them.
QString Lista(const QStringList& Codigos) { return Codigos.join(QStringLiteral("','")); }

QString StatusVenda() { return Lista({TStatusDocFiscal::Regular(), TStatusDocFiscal::RegularExtemporaneo()}); }

QString StatusCompra() {
    return Lista(
        {TStatusDocFiscal::Regular(), TStatusDocFiscal::RegularExtemporaneo(), TStatusDocFiscal::Pendente()});
}

QString Linhas(const QStringList& L) { return L.join(u'\n'); }

// The statement of the four-month averages: Meses[i] is the month (from
// today, 0 the current one) summed as m_04, m_03, m_02 and m_01.
QString SqlMedia4Meses(const int (&Meses)[4], const QString& Data, const QString& Tipo, const QString& Status,
                       const QString& TipoNota) {
    QStringList sql{QStringLiteral("select")};
    QStringList soma;
    for (int i = 0; i < 4; ++i) {
        const QString termo = QStringLiteral("sum(case when mes = %1 then ni.nqtde else 0 end)").arg(Meses[i]);
        sql << QStringLiteral(" %1 m_0%2,").arg(termo).arg(4 - i);
        soma << termo;
    }
    sql << QStringLiteral(" (%1) / 4 media").arg(soma.join(QStringLiteral(" + ")))
        << QStringLiteral("from") << QStringLiteral("  notas_items ni") << QStringLiteral("  inner join (")
        << QStringLiteral("    select n.id, n.astatus, n.tipo, n.tipo_nota_id, datediff(month from cast(:hoje as date) to "
                          "%1) mes")
               .arg(Data)
        << QStringLiteral("    from notas n") << QStringLiteral("      inner join tipos_nota tn on (tn.id = n.tipo_nota_id)")
        << QStringLiteral("    where n.%1 >= :dt_ini").arg(Data)
        << QStringLiteral("      and n.astatus in ('%1')").arg(Status)
        << QStringLiteral("      and n.tipo = '%1'").arg(Tipo) << QStringLiteral("      and atipo = '%1'").arg(TipoNota)
        << QStringLiteral("    order by %1").arg(Data) << QStringLiteral("  ) n on (n.id = ni.nota_id)")
        << QStringLiteral(
               "where ni.acodproduto = :acodproduto and ni.acodempresa = :acodempresa and ni.astatus = 'E'");
    return Linhas(sql);
}

// The 16 columns over 3, 4, 6 and 12 months. With SoMesesCompletos (the
// personalisation 39) a window of n months is -n..-1, else -(n-1)..0.
QString SqlMedia3_6_12(bool SoMesesCompletos, const QString& Data, const QString& Tipo, const QString& Status,
                       const QString& TiposNota) {
    QStringList sql{QStringLiteral("select")};
    QStringList colunas;
    for (const int n : {3, 4, 6, 12}) {
        const int ate = SoMesesCompletos ? -1 : 0;
        const int de = ate - n + 1;
        for (const auto& [coluna, campo] : {std::pair{"qtd", "ni.nqtde"}, std::pair{"vr", "ni.vr_liq"}}) {
            const QString soma =
                QStringLiteral("sum(case when mes between %1 and %2 then %3 else 0 end)").arg(de).arg(ate).arg(
                    QString::fromLatin1(campo));
            colunas << QStringLiteral("  %1 %2_%3_meses").arg(soma, QString::fromLatin1(coluna)).arg(n)
                    << QStringLiteral("  %1 / %2 %3_media_%2_meses").arg(soma).arg(n).arg(QString::fromLatin1(coluna));
        }
    }
    sql << colunas.join(QStringLiteral(",\n")) << QStringLiteral("from") << QStringLiteral("  notas_items ni")
        << QStringLiteral("  inner join (")
        << QStringLiteral("    select n.id, datediff(month from cast(:hoje as date) to %1) mes").arg(Data)
        << QStringLiteral("    from notas n") << QStringLiteral("      inner join tipos_nota tn on (tn.id = n.tipo_nota_id)")
        << QStringLiteral("    where n.%1 >= :dt_ini").arg(Data)
        << QStringLiteral("     and n.astatus in ('%1')").arg(Status) << QStringLiteral("     and n.tipo = '%1'").arg(Tipo)
        << QStringLiteral("     and atipo in ('%1')").arg(TiposNota)
        << QStringLiteral("     and n.fin_nfe not in ('2','3')") << QStringLiteral("  ) n on (n.id = ni.nota_id)")
        << QStringLiteral(
               "where ni.acodproduto = :acodproduto and ni.acodempresa = :acodempresa and ni.astatus = 'E'");
    return Linhas(sql);
}

// Every column of the one row, as numbers under their names.
QJsonObject ColunasNumericas(TIBSQL& Q) {
    QJsonObject json;
    for (int i = 0; i < Q.FieldCount(); ++i) json[Q.Fields()[i].Name().toLower()] = Q.Fields()[i].AsFloat();
    return json;
}

}  // namespace uEstatisticasTasks_impl

using namespace uEstatisticasTasks_impl;

// ---- TCustomTaskEstatistica ------------------------------------------------------------------

TCustomTaskEstatistica::TCustomTaskEstatistica(const QString& CodEmpresa, const QString& CodProduto)
    : CodEmpresa(CodEmpresa), CodProduto(CodProduto) {
    if (Connection) {
        FBanco = Connection->Database1.DatabaseName();
        TStrings& parametros = Connection->Database1.Params();
        FUsuario = parametros.Values(QStringLiteral("user_name"));
        FSenha = parametros.Values(QStringLiteral("password"));
    }
    if (Config) FCodCliente = Config->GetCodCliente();
}

void TCustomTaskEstatistica::Executar(const std::function<void(IConnectionSession& Sessao)>& Leitura) {
    // The task's own attachment, never the shared one nor the pool's; its
    // destructor detaches, also when the reading fails (Ler rolls back first).
    std::unique_ptr<TConnection> conexao = TConnection::CriarConexao(FBanco, FUsuario, FSenha);
    conexao->Ler(Leitura);
}

void TCustomTaskEstatistica::Percorrer(IConnectionSession& Sessao, const QString& Sql,
                                       const std::function<void(TIBSQL& Q)>& Linha,
                                       const std::function<void(TIBSQL& Q)>& Parametros) {
    TIBSQL q;
    q.SetDatabase(&Sessao.GetDatabase());
    q.SetTransaction(&Sessao.GetTransaction());
    q.SQL().SetText(Sql);
    if (q.Params().FindParam(QStringLiteral("acodempresa")))
        q.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodEmpresa);
    if (q.Params().FindParam(QStringLiteral("acodproduto")))
        q.ParamByName(QStringLiteral("acodproduto")).SetAsString(CodProduto);
    // Months are counted from the program's today, the clock the windows'
    // starts come from, not from the server's: one clock for both ends.
    if (q.Params().FindParam(QStringLiteral("hoje"))) q.ParamByName(QStringLiteral("hoje")).SetAsDateTime(Date());
    if (Parametros) Parametros(q);
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) Linha(q);
    q.Close();
}

void TCustomTaskEstatistica::LerPacote(IConnectionSession& Sessao, const QString& Sql) {
    IConsultaPtr Q = Sessao.NovaConsulta();
    Q->GetSQL().SetText(Sql);
    Q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodEmpresa);
    Q->ParamByName(QStringLiteral("acodproduto")).SetAsString(CodProduto);
    Q->Open();
    SetResult(Q->GetData());
}

void TCustomTaskEstatistica::LerUltimoPedido(const QString& Sql) {
    Executar([&](IConnectionSession& Sessao) {
        QJsonObject json{{QStringLiteral("dataemissao"), QString()}, {QStringLiteral("sum_qtde"), QStringLiteral("0")}};
        bool lido = false;
        Percorrer(Sessao, Sql, [&](TIBSQL& Q) {
            if (lido) return;
            lido = true;
            json[QStringLiteral("dataemissao")] = FormatDateTime(
                QStringLiteral("dd/mm/yyyy"), Q.FieldByName(QStringLiteral("dataemissao")).AsDateTime());
            json[QStringLiteral("sum_qtde")] = FloatToStr(Q.FieldByName(QStringLiteral("sum_qtde")).AsFloat());
        });
        SetResultJson(json);
    });
}

void TCustomTaskEstatistica::LerColunas(const QString& Sql, TDateTime DataIni) {
    Executar([&](IConnectionSession& Sessao) {
        QJsonObject json;
        Percorrer(
            Sessao, Sql, [&](TIBSQL& Q) { json = ColunasNumericas(Q); },
            [&](TIBSQL& Q) { Q.ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(DataIni); });
        SetResultJson(json);
    });
}

// ---- The histories ---------------------------------------------------------------------------

void TCarregarHistComprasTask::Execute() {
    const QString sql = Linhas({
        QStringLiteral("/* Historico de Compras */"),
        QStringLiteral("select first 12 i.nqtde, (i.npreco * (1 - i.npercdesc * 0.01)) npreco, (i.npreco * (1 - "
                       "i.npercdesc * 0.01) +(i.nvaloripi+i.vr_frete+i.vr_frete_ct)/i.nqtde) vr_unit_ipi_frt,"),
        QStringLiteral(" (i.npreco * (1 - i.npercdesc * 0.01) "
                       "+(i.nvaloripi+i.vr_frete+i.vr_frete_ct+i.vr_icms_st+i.vr_seguro)/i.nqtde) nprecocusto, "
                       "n.dentsaid, n.documento, f.arazaosocial"),
        QStringLiteral("from ("),
        QStringLiteral("  select n.id, n.dentsaid, n.documento, n.acodfornecedor"),
        QStringLiteral("  from notas n"),
        QStringLiteral("    inner join tipos_nota tn on (tn.id = n.tipo_nota_id)"),
        QStringLiteral("  where n.astatus in ('") + StatusCompra() + QStringLiteral("')"),
        QStringLiteral("    and n.acodempresa = :acodempresa"),
        QStringLiteral("    and n.tipo = 'E'"),
        QStringLiteral("    and tn.atipo = '") + TTiposDocFiscal::Compra() + QStringLiteral("'"),
        QStringLiteral("  order by n.dentsaid desc"),
        QStringLiteral("  ) n"),
        QStringLiteral(" inner join notas_items i on (i.nota_id = n.id)"),
        QStringLiteral(" left join fornecedor f on (n.acodfornecedor = f.acodfornecedor)"),
        QStringLiteral("where i.acodproduto = :acodproduto and i.astatus = 'E'"),
    });
    Executar([&](IConnectionSession& Sessao) { LerPacote(Sessao, sql); });
}

void TCarregarHistVendasTask::Execute() {
    const QString sql = Linhas({
        QStringLiteral("/* Historico de Vendas */"),
        QStringLiteral("with ni as ("),
        QStringLiteral("    select ni.nota_id, ni.nqtde, ni.npreco"),
        QStringLiteral("    from notas_items ni"),
        QStringLiteral("    where astatus = 'E' and acodproduto = :acodproduto"),
        QStringLiteral("    order by id desc"),
        QStringLiteral(")"),
        QStringLiteral("select first 12 ni.nqtde, ni.npreco, n.dvenda, n.documento, n.anomecliente anome"),
        QStringLiteral("from ni"),
        QStringLiteral(" inner join notas n on (n.id = ni.nota_id)"),
        QStringLiteral(" inner join tipos_nota tn on (n.tipo_nota_id = tn.id)"),
        QStringLiteral("where tn.atipo = '") + TTiposDocFiscal::Venda() + QStringLiteral("' and "),
        QStringLiteral(" n.astatus in ('") + StatusVenda() + QStringLiteral("') and "),
        QStringLiteral(" n.tipo = 'S' and n.acodempresa = :acodempresa"),
        QStringLiteral("order by n.dvenda desc"),
    });
    Executar([&](IConnectionSession& Sessao) { LerPacote(Sessao, sql); });
}

// ---- The latest orders -----------------------------------------------------------------------

void TCarregarDadosUltPedCompraTask::Execute() {
    LerUltimoPedido(Linhas({
        QStringLiteral("select first 1 p.dataemissao, sum(ip.qtde) sum_qtde"),
        QStringLiteral("from itemspedido ip"),
        QStringLiteral("  inner join (select id, dataemissao from pedidos p where p.tipo = 'C' and p.status in "
                       "('P','B')) p on (p.id = ip.pedido_id)"),
        QStringLiteral("where ip.produto_id = :acodproduto and ip.status <> 'C' and ip.acodempresa = :acodempresa"),
        QStringLiteral("group by 1 "),
        QStringLiteral("order by dataemissao desc"),
    }));
}

void TCarregarDadosUltPedVendaTask::Execute() {
    LerUltimoPedido(Linhas({
        QStringLiteral("select first 1 p.dataemissao, sum(ip.qtde) sum_qtde"),
        QStringLiteral("from itemspedido ip"),
        QStringLiteral("  inner join pedidos p on (p.id = ip.pedido_id)"),
        QStringLiteral("where ip.produto_id = :acodproduto and ip.status = 'C' and ip.acodempresa = :acodempresa and "
                       "p.tipo in ('V','P','O') and p.status in ('P','B')"),
        QStringLiteral("group by 1 "),
        QStringLiteral("order by dataemissao desc"),
    }));
}

// ---- The monthly averages --------------------------------------------------------------------

void TCarregarMediaVendasTask::Execute() {
    const int meses[4] = {-1, -2, -3, -4};
    const QString sql = SqlMedia4Meses(meses, QStringLiteral("dvenda"), QStringLiteral("S"), StatusVenda(),
                                       TTiposDocFiscal::Venda());
    LerColunas(sql, StartOfTheMonth(IncMonth(Date(), -4)));
}

void TCarregarMediaComprasTask::Execute() {
    const int meses[4] = {0, -1, -2, -3};
    const QString sql = SqlMedia4Meses(meses, QStringLiteral("dentsaid"), QStringLiteral("E"), StatusCompra(),
                                       TTiposDocFiscal::Compra());
    LerColunas(sql, StartOfTheMonth(IncMonth(Date(), -3)));
}

void TCarregarMediaVendas_3_6_12_MesesTask::Execute() {
    const QString sql =
        SqlMedia3_6_12(CodCliente() == 39, QStringLiteral("dvenda"), QStringLiteral("S"), StatusVenda(),
                       Lista({TTiposDocFiscal::Venda(), TTiposDocFiscal::TransferenciaSaida()}));
    LerColunas(sql, StartOfTheMonth(IncMonth(Date(), -12)));
}

void TCarregarMediaCompras_3_6_12_MesesTask::Execute() {
    const QString sql =
        SqlMedia3_6_12(CodCliente() == 39, QStringLiteral("dentsaid"), QStringLiteral("E"), StatusCompra(),
                       Lista({TTiposDocFiscal::Compra(), TTiposDocFiscal::TransferenciaEntrada()}));
    LerColunas(sql, StartOfTheMonth(IncMonth(Date(), -12)));
}

// ---- The charts ------------------------------------------------------------------------------

void TCarregarGraficoComprasVendasTask::Execute() {
    // Each half keeps to the company like every other figure; the window
    // starts at midnight of the first day, which the old strict ">" left out.
    const auto notas = [](const char* Data, const char* Tipo, const QString& TipoNota, const QString& Status) {
        const QString data = QString::fromLatin1(Data);
        return QStringList{
            QStringLiteral("    select n.id, tn.atipo, "),
            QStringLiteral("        extract(year from n.%1) ano, ").arg(data),
            QStringLiteral("        extract(month from n.%1) mes, ").arg(data),
            QStringLiteral("        datediff(month from cast(:hoje as date) to %1) m ").arg(data),
            QStringLiteral("    from notas n"),
            QStringLiteral("      inner join tipos_nota tn on (tn.id = n.tipo_nota_id)"),
            QStringLiteral("    where n.tipo = '%1'").arg(QString::fromLatin1(Tipo)),
            QStringLiteral("      and n.%1 >= fn_get_start_of_the_month(dateadd(month, -11, cast(:hoje as date)))").arg(data),
            QStringLiteral("      and n.astatus in ('%1')").arg(Status),
            QStringLiteral("      and tn.atipo = '%1'").arg(TipoNota),
            QStringLiteral("      and n.acodempresa = :acodempresa"),
        };
    };
    QStringList sql{QStringLiteral("with nts as ( ")};
    sql << notas("dvenda", "S", TTiposDocFiscal::Venda(), StatusVenda()) << QStringLiteral("    union all")
        << notas("dentsaid", "E", TTiposDocFiscal::Compra(), StatusVenda())
        << QStringLiteral("), ni as ( ") << QStringLiteral("    select ni.nota_id, ni.nqtde * ni.nunid_trans nqtde ")
        << QStringLiteral("    from notas_items ni")
        << QStringLiteral("    where ni.acodproduto = :acodproduto and ni.astatus = 'E'") << QStringLiteral(")")
        << QStringLiteral("select m, ano, mes, sum(iif(atipo = '02', nqtde, 0)) qtde_compras, sum(iif(atipo = '01', "
                          "nqtde, 0)) qtde_vendas ")
        << QStringLiteral("from nts n inner join ni on (n.id = ni.nota_id) ") << QStringLiteral("group by 1, 2, 3 ");
    Executar([&](IConnectionSession& Sessao) {
        QJsonArray meses;
        Percorrer(Sessao, Linhas(sql), [&](TIBSQL& Q) {
            const int mes = Q.FieldByName(QStringLiteral("mes")).AsInteger();
            meses.append(QJsonObject{
                {QStringLiteral("mes_ano"), Format(QStringLiteral("%s/%.4d"),
                                                   {FormatSettings.ShortMonthNames[mes - 1],
                                                    Q.FieldByName(QStringLiteral("ano")).AsInteger()})},
                {QStringLiteral("qtde_compras"), Q.FieldByName(QStringLiteral("qtde_compras")).AsFloat()},
                {QStringLiteral("qtde_vendas"), Q.FieldByName(QStringLiteral("qtde_vendas")).AsFloat()},
            });
        });
        SetResultJson(meses);
    });
}

void TCarregarGraficoMovEstoqueTask::Execute() {
    const TDateTime hoje = Date();
    const int anoAtual = YearOf(hoje);
    Executar([&](IConnectionSession& Sessao) {
        qint64 inicial = 0;
        Percorrer(Sessao,
                  Linhas({QStringLiteral("select max(icontador)"), QStringLiteral("from movestoq"),
                          QStringLiteral("where (acodempresa = :acodempresa)"),
                          QStringLiteral(" and (acodproduto = :acodproduto)"), QStringLiteral(" and (atipomov = 'I')")}),
                  [&](TIBSQL& Q) { inicial = Q.Fields()[0].IsNull() ? 0 : Q.Fields()[0].AsLargeInt(); });
        QJsonArray anoPassado, anoCorrente;
        Percorrer(
            Sessao,
            Linhas({QStringLiteral("select ano, mes, sum(nqtdemov) qtd"), QStringLiteral("from movestoq"),
                    QStringLiteral("where icontador >= :id "), QStringLiteral(" and (acodempresa = :acodempresa)"),
                    QStringLiteral(" and (acodproduto = :acodproduto)"), QStringLiteral(" and (atipomov = 'S')"),
                    QStringLiteral(" and (dimplantacao between :dt_ini and :dt_fin)"),
                    QStringLiteral("group by ano, mes"), QStringLiteral("order by ano, mes")}),
            [&](TIBSQL& Q) {
                // Exits are stored negative; the chart shows what left.
                const QJsonObject mes{{Format(QStringLiteral("mes_%d"), {Q.FieldByName(QStringLiteral("mes")).AsInteger()}),
                                       -Q.FieldByName(QStringLiteral("qtd")).AsFloat()}};
                (Q.FieldByName(QStringLiteral("ano")).AsInteger() == anoAtual - 1 ? anoPassado : anoCorrente).append(mes);
            },
            [&](TIBSQL& Q) {
                Q.ParamByName(QStringLiteral("id")).SetAsLargeInt(inicial);
                Q.ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(EncodeDate(anoAtual - 1, 1, 1));
                Q.ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(EndOfTheDay(hoje));
            });
        SetResultJson(QJsonObject{{Format(QStringLiteral("%d"), {anoAtual - 1}), anoPassado},
                                  {Format(QStringLiteral("%d"), {anoAtual}), anoCorrente}});
    });
}

void TCarregarGraficoHistPrecosTask::Execute() {
    const QString sql = QStringLiteral(
        "select first 20 distinct cast(php.data as date) data, php.nprecovenda, php.nprecocompra \r\n"
        "from produtos_hist_precos php inner join produtos p on (php.produto_id = p.id)\r\n"
        "where p.acodproduto = :acodproduto and p.acodempresa = :acodempresa\r\n"
        "order by php.data desc");
    Executar([&](IConnectionSession& Sessao) {
        QJsonArray precos;
        Percorrer(Sessao, sql, [&](TIBSQL& Q) {
            precos.append(QJsonObject{
                {QStringLiteral("data"),
                 FormatDateTime(QStringLiteral("dd/mm/yyyy"), Q.FieldByName(QStringLiteral("data")).AsDateTime())},
                {QStringLiteral("nprecovenda"), Q.FieldByName(QStringLiteral("nprecovenda")).AsFloat()},
                {QStringLiteral("nprecocompra"), Q.FieldByName(QStringLiteral("nprecocompra")).AsFloat()},
            });
        });
        SetResultJson(precos);
    });
}
