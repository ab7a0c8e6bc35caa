#include "uRelPedidosPdv.h"

#include "uRelVendas.h"

#include <DateUtils.h>
#include <IBQuery.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConnection.h>
#include <fbapi.h>
#include <uAppCore.h>
#include <uEmpresaAtual.h>
#include <uVarConst.h>

#include <cmath>

namespace uRelPedidosPdv {

namespace {

QVariantMap Periodo(TDateTime DataIni, TDateTime DataFin, const char* Ini = "dt_ini", const char* Fin = "dt_fin") {
    return {{QLatin1String(Ini), QVariant::fromValue(StartOfTheDay(DataIni))},
            {QLatin1String(Fin), QVariant::fromValue(EndOfTheDay(DataFin))},
            {QStringLiteral("empresa"), DadosEmpresaAtual().Codigo}};
}

}  // namespace

uRelVendas::TConsulta PedidosPorStatus(TDateTime DataIni, TDateTime DataFin, int Status, int Ordem) {
    QString t = QStringLiteral(
        "select p.numero, p.dataemissao, p.cliente_id, p.nomecliente, p.observacao, p.valorpedido,\r\n"
        "  case p.status when 'A' then 'Aberto' when 'B' then 'Baixado' when 'C' then 'Cancelado'\r\n"
        "    when 'P' then 'Ag. Pagamento' when 'I' then 'Ag. Análise' when 'S' then 'Ag. Separação'\r\n"
        "    when 'O' then 'Em Separação' when 'F' then 'Ag. Conferência'\r\n"
        "    when 'R' then 'Em Conferência' when 'X' then 'Baixando no Caixa'\r\n"
        "    when 'H' then 'Ag. Alteração' when 'U' then 'Ag. Unificação' end desc_status,\r\n"
        "  p.status\r\n"
        "from pedidos p\r\n"
        "where p.acodempresa = :empresa and p.dataemissao between :dt_ini and :dt_fin\r\n"
        "  and p.tipo in ('V','P','S')\r\n");
    switch (Status) {
    case 0: t += QStringLiteral("  and p.status in ('U','P','S','O','F','R','X')\r\n"); break;
    case 1: t += QStringLiteral("  and p.status = 'B'\r\n"); break;
    case 2: t += QStringLiteral("  and p.status = 'C'\r\n"); break;
    case 3: t += QStringLiteral("  and p.status = 'U'\r\n"); break;
    default: break;
    }
    const char* ordens[] = {"p.status, p.numero", "p.status, p.nomecliente", "p.status, p.dataemissao"};
    t += QStringLiteral("order by ") + QLatin1String(ordens[Ordem >= 0 && Ordem < 3 ? Ordem : 0]) + QStringLiteral("\r\n");
    return {QStringLiteral("/* TqrResumoPedidos_Status */\r\n") + t, Periodo(DataIni, DataFin)};
}

QString TextoOrdemPedidosStatus(int Ordem) {
    switch (Ordem) {
    case 1: return QStringLiteral("Ordenado por Nome do Cliente");
    case 2: return QString::fromUtf8("Ordenado por Data da Emissão");
    default: return QStringLiteral("Ordenado por Numero do Pedido");
    }
}

uRelVendas::TConsulta PedidosPorProduto(TDateTime DataIni, TDateTime DataFin, const TFiltrosPedidosProduto& F,
                                        int Ordem) {
    QVariantMap p = Periodo(DataIni, DataFin);
    QString t = QStringLiteral(
        // The discount rates in floating point: the engine's scaled products of
        // four rates overflow.
        "select cli.acodcliente, cli.anome, p.dataemissao, p.id, p.numero,\r\n"
        "  (1 - (1 - coalesce(i.desconto, 0) / 100e0) * (1 - coalesce(p.percentualdesconto, 0) / 100e0)) * 100 desconto,\r\n"
        "  pr.adescricao, pr.acodproduto, i.qtde, i.valorunit, v.anome nome_vendedor,\r\n"
        "  (i.valorunit * i.qtde) valorliq,\r\n"
        "  (i.valorunit * i.qtde) * ((1 - coalesce(i.desconto, 0) / 100e0) * (1 - coalesce(p.percentualdesconto, 0) / 100e0))\r\n"
        "    subtotal\r\n"
        "from pedidos p\r\n"
        "  inner join itemspedido i on (p.id = i.pedido_id)\r\n"
        "  inner join produtos pr on (i.produto_id = pr.acodproduto and pr.acodempresa = p.acodempresa)\r\n"
        "  left join cliente cli on (cli.acodcliente = p.cliente_id)\r\n"
        "  left join vendedores v on (p.vendedor_id = v.acodvendedor)\r\n"
        "where p.acodempresa = :empresa and p.dataemissao between :dt_ini and :dt_fin\r\n");
    const auto filtro = [&](int Valor, const char* Coluna, const char* Nome) {
        if (Valor == 0) return;
        t += QStringLiteral("  and %1 = :%2\r\n").arg(QLatin1String(Coluna), QLatin1String(Nome));
        p.insert(QLatin1String(Nome), Valor);
    };
    filtro(F.Cliente, "p.cliente_id", "cliente");
    filtro(F.Vendedor, "p.vendedor_id", "vendedor");
    filtro(F.Classe, "pr.aclasse", "classe");
    // A reference that is not a number lists every product.
    const QString produto = F.Produto.trimmed();
    bool numero = false;
    if (produto.toLongLong(&numero) > 0 && numero) {
        t += QStringLiteral("  and pr.acodproduto = :produto\r\n");
        p.insert(QStringLiteral("produto"), produto);
    }
    t += QStringLiteral("  and p.status <> 'C' and p.tipo in ('V','P') and i.status = 'E'\r\n");
    // The code after the description keeps two products of one description
    // apart, each its own group.
    const char* ordens[] = {"p.numero", "cli.anome", "p.dataemissao", "i.qtde"};
    t += QStringLiteral("order by pr.adescricao, pr.acodproduto, ") +
         QLatin1String(ordens[Ordem >= 0 && Ordem < 4 ? Ordem : 0]) + QStringLiteral("\r\n");
    return {QStringLiteral("/* TfrmResumoPedidos3 */\r\n") + t, p};
}

QString TextoOrdemPedidosProduto(int Ordem) {
    switch (Ordem) {
    case 1: return QStringLiteral("Nome do Cliente");
    case 2: return QString::fromUtf8("Data da Emissão");
    case 3: return QStringLiteral("Quantidade");
    default: return QStringLiteral("Numero do Pedido");
    }
}

QString TextoDesconto(double Percentual) {
    if (std::fabs(Percentual) <= 0.001) return QStringLiteral("-");
    return FormatFloat(QStringLiteral("0.00"), Percentual) + u'%';
}

uRelVendas::TConsulta MovimentosPdvs(TDateTime DataIni, TDateTime DataFin, const QVariant& Estacao) {
    QVariantMap p = Periodo(DataIni, DataFin);
    QString t = QStringLiteral(
        "with q as (\r\n"
        "  select m.cxid cx_id,\r\n"
        "   case when m.pagamento in ('92','95') then '00' else m.pagamento end cod_fp, -- Abertura e Suprimento\r\n"
        "   sum(case m.operacao when 'E' then m.nvalorrecebido else 0 end) vr_ent,\r\n"
        "   sum(case m.operacao when 'S' then m.nvalorrecebido else 0 end) vr_sai\r\n"
        "  from movcaixa m\r\n"
        "   inner join formas_pgto fp on (m.pagamento = fp.codigo)\r\n"
        "   inner join estacoes e on (m.cxid = e.id)\r\n"
        "  where m.acodempresa = :empresa and m.datacaixa between :dt_ini and :dt_fin and m.cod_op not in ('98')\r\n"
        "  group by 1, 2)\r\n"
        "select q.cx_id pdv, e.nome_desc nome_estacao, q.cod_fp, fp.descricao descr_fp, vr_ent - vr_sai vr_total\r\n"
        "from q\r\n"
        "  left join formas_pgto fp on (q.cod_fp = fp.codigo)\r\n"
        "  left join estacoes e on (q.cx_id = e.id)\r\n");
    if (!Estacao.isNull()) {
        t += QStringLiteral("where cx_id = :cx_id\r\n");
        p.insert(QStringLiteral("cx_id"), Estacao.toInt());
    }
    t += QStringLiteral("order by 1, 2\r\n");
    return {QStringLiteral("/* TqrMovPDVs */\r\n") + t, p};
}

// ---------------------------------------------------------------------------------------------------------------

namespace {

const QString JuncoesVendas = QStringLiteral(
    "from notas n left join vendedores v on (n.acodvendedor = v.acodvendedor)\r\n"
    "  left join tipos_nota t on (n.tipo_nota_id = t.id)\r\n"
    "  left join pedidos p on (p.id = n.pedido_id)\r\n"
    "  left join estacoes e on (n.sestacao = e.id)\r\n");

// The regular sale notes of the company in the period with the user's
// filters, under the names Ini and Fin.
QString CondicoesVendas(QVariantMap& P, const TFiltrosVendasEstacao& F) {
    QString t = QStringLiteral("where n.acodempresa = :empresa and n.dvenda between :%1 and :%2\r\n"
                               "  and %3 and %4\r\n")
                    .arg(P.contains(QStringLiteral("data_ini")) ? QStringLiteral("data_ini") : QStringLiteral("dt_ini"),
                         P.contains(QStringLiteral("data_fin")) ? QStringLiteral("data_fin") : QStringLiteral("dt_fin"),
                         uRelVendas::CondicaoVenda(QStringLiteral("t")), uRelVendas::CondicaoStatusVenda());
    if (F.Cliente > 0) {
        t += QStringLiteral("  and n.acodcliente = :cliente\r\n");
        P.insert(QStringLiteral("cliente"), F.Cliente);
    }
    if (!F.Estacao.isNull() && F.Estacao.toInt() > 0) {
        t += QStringLiteral("  and n.sestacao = :estacao\r\n");
        P.insert(QStringLiteral("estacao"), F.Estacao.toInt());
    }
    if (FiltraVendedores(F.Vendedores)) {
        QStringList nomes;
        const QStringList codigos = F.Vendedores.split(u',', Qt::SkipEmptyParts);
        for (int i = 0; i < codigos.size(); ++i) {
            nomes << QStringLiteral(":vendedor%1").arg(i);
            P.insert(QStringLiteral("vendedor%1").arg(i), codigos[i].trimmed().toInt());
        }
        t += QStringLiteral("  and n.acodvendedor in (%1)\r\n").arg(nomes.join(QStringLiteral(", ")));
    }
    return t;
}

}  // namespace

bool FiltraVendedores(const QString& Vendedores) {
    const QString v = Vendedores.trimmed().toLower();
    return !v.isEmpty() && !QStringLiteral("todos,nenhum").contains(v);
}

QString TextoVendedores(const QStringList& Marcados, int Total) {
    if (Marcados.isEmpty()) return QStringLiteral("Nenhum");
    if (Marcados.size() == Total) return QStringLiteral("Todos");
    return Marcados.join(u',');
}

QString TextoOrdemVendasEstacao(int Ordem) {
    switch (Ordem) {
    case 0: return QString::fromUtf8("Ordenado pelo número do pedido");
    case 1: return QString::fromUtf8("Ordenado pelo número do documento");
    case 2: return QStringLiteral("Ordenado pelo cliente");
    case 3: return QStringLiteral("Ordenado pelo vendedor");
    case 4: return QString::fromUtf8("Ordenado pelo valor líquido");
    default: throw uAppCore::EValidationError(QString::fromUtf8("Tipo de ordenação escolhida inválida."));
    }
}

std::vector<std::pair<int, QString>> VendedoresAtivos() {
    std::vector<std::pair<int, QString>> r;
    TIBQuery q;
    q.SetDatabase(&Connection->Database1);
    q.SQL().SetText(QStringLiteral("select acodvendedor, aapelido from vendedores "
                                   "where atipo_vendedor = 'V' and inativo = 'F' order by acodvendedor"));
    q.Open();
    for (; !q.Eof(); q.Next()) r.emplace_back(q.Fields()[0].AsInteger(), q.Fields()[1].AsString().trimmed());
    q.Close();
    return r;
}

uRelVendas::TConsulta VendasPorEstacaoAnalitico(TDateTime DataIni, TDateTime DataFin,
                                                const TFiltrosVendasEstacao& F, int Ordem) {
    TextoOrdemVendasEstacao(Ordem);
    QVariantMap p = Periodo(DataIni, DataFin);
    QString status;
    for (int i = 0; i < TStatusDocFiscal::Count(); ++i)
        status += QStringLiteral("   when '%1' then '%2'\r\n")
                      .arg(TStatusDocFiscal::Codigo(i), TStatusDocFiscal::Descricao(i).replace(u'\'', QStringLiteral("''")));
    QString t = QStringLiteral(
                    "select n.sestacao, n.documento, n.serie, n.modelo, n.num_ecf,\r\n"
                    "  n.acodcliente, n.anomecliente, cast(n.dvenda as date) dvenda,\r\n"
                    "  case n.astatus\r\n%1  end desc_status, n.astatus,\r\n"
                    "  n.acidade, n.auf, n.nvalordesc, v.aapelido, p.numero, e.nome_desc, t.atipo, n.acodvendedor,\r\n"
                    "  (coalesce(n.ntotal, 0) + coalesce(n.base_iss, 0) + coalesce(n.valor_ipi, 0) + coalesce(n.valor_frete, 0)\r\n"
                    "   + coalesce(n.outras_despesas, 0) + coalesce(n.valor_seguro, 0) + coalesce(n.vr_icms_subst, 0)) vr_bruto,\r\n"
                    "  (coalesce(n.nvalordesc, 0) + coalesce(n.ntotdescit, 0)) vr_desconto,\r\n"
                    "  (n.valor_contabil) vr_venda\r\n")
                    .arg(status) +
                JuncoesVendas + CondicoesVendas(p, F);
    const char* ordens[] = {"p.numero", "n.documento", "n.acodcliente", "n.acodvendedor", "n.valor_contabil"};
    t += QStringLiteral("order by n.sestacao, dvenda, ") + QLatin1String(ordens[Ordem]) + QStringLiteral("\r\n");
    return {QStringLiteral("/* TqrVendasPeriodoPorEstacaoAnalitico */\r\n") + t, p};
}

uRelVendas::TConsulta VendasPorEstacaoSintetico(TDateTime DataIni, TDateTime DataFin,
                                                const TFiltrosVendasEstacao& F) {
    QVariantMap p = Periodo(DataIni, DataFin, "data_ini", "data_fin");
    const QString t =
        QStringLiteral("select n.sestacao, e.nome_desc, cast(n.dvenda as date) dvenda,\r\n"
                       "  sum(coalesce(n.ntotal, 0) + coalesce(n.base_iss, 0) + coalesce(n.valor_ipi, 0) + coalesce(n.valor_frete, 0)\r\n"
                       "   + coalesce(n.outras_despesas, 0) + coalesce(n.valor_seguro, 0) + coalesce(n.vr_icms_subst, 0)) vr_bruto,\r\n"
                       "  sum(coalesce(n.valor_ipi, 0)) vr_ipi, sum(coalesce(n.valor_frete, 0)) vr_frete,\r\n"
                       "  sum(coalesce(n.outras_despesas, 0)) vr_despesas, sum(coalesce(n.valor_seguro, 0)) vr_seguro,\r\n"
                       "  sum(coalesce(n.nvalordesc, 0) + coalesce(n.ntotdescit, 0)) vr_desconto,\r\n"
                       "  sum(n.valor_contabil) vr_venda\r\n") +
        JuncoesVendas + CondicoesVendas(p, F) + QStringLiteral("group by 1, 2, 3\r\norder by 1, 3\r\n");
    return {QStringLiteral("/* TqrVendasPeriodoPorEstacaoSintetico */\r\n") + t, p};
}

uRelVendas::TConsulta ResumoVendedores(TDateTime DataIni, TDateTime DataFin, const TFiltrosVendasEstacao& F) {
    QVariantMap p = Periodo(DataIni, DataFin);
    const QString t = QStringLiteral("select n.acodvendedor, v.aapelido, sum(n.valor_contabil) sum_vr_liquido\r\n") +
                      JuncoesVendas + CondicoesVendas(p, F) + QStringLiteral("group by 1, 2\r\norder by 3\r\n");
    return {t, p};
}

uRelVendas::TConsulta ResumoEstacoes(TDateTime DataIni, TDateTime DataFin, const TFiltrosVendasEstacao& F) {
    QVariantMap p = Periodo(DataIni, DataFin);
    const QString t = QStringLiteral("select n.sestacao, e.nome_desc, sum(n.valor_contabil) sum_vr_liquido\r\n") +
                      JuncoesVendas + CondicoesVendas(p, F) + QStringLiteral("group by 1, 2\r\norder by 3\r\n");
    return {t, p};
}

// ---------------------------------------------------------------------------------------------------------------

void TLeituraPdvs::LerDoBancoCompartilhado(TStatusPdv& S, const QString& Empresa) {
    TIBQuery sessao;
    sessao.SetDatabase(&Connection->Database1);
    // The open session first, then the latest; the opening balance, when the
    // register did not store it, is the session's opening movement.
    sessao.SQL().SetText(QStringLiteral(
        "select first 1 c.pk_id, c.status, c.dh_abertura, c.datahora_fechamento, "
        "coalesce(c.saldo_inicial, (select sum(m.nvalorrecebido) from movcaixa m where m.cxid = c.id "
        "and m.sessao_id = c.pk_id and m.cod_op = '01' and m.acodempresa = c.acodempresa), 0) saldo_inicial "
        "from caixa c where c.id = :estacao and c.acodempresa = :empresa "
        "order by iif(c.status = 1, 0, 1), c.dh_abertura desc, c.pk_id desc"));
    sessao.ParamByName(QStringLiteral("estacao")).SetAsInteger(S.Estacao);
    sessao.ParamByName(QStringLiteral("empresa")).SetAsString(Empresa);
    sessao.Open();
    if (sessao.IsEmpty()) {
        S.Situacao = QStringLiteral("SEM MOVIMENTO");
        return;
    }
    const auto momento = [&sessao](const char* Campo) {
        const TField& f = sessao.FieldByName(QLatin1String(Campo));
        return f.IsNull() ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), f.AsDateTime());
    };
    const bool aberto = sessao.FieldByName(QStringLiteral("STATUS")).AsInteger() == 1;
    S.Situacao = aberto ? QStringLiteral("ABERTO desde ") + momento("DH_ABERTURA")
                        : QStringLiteral("FECHADO em ") + momento("DATAHORA_FECHAMENTO");
    S.SaldoInicial = sessao.FieldByName(QStringLiteral("SALDO_INICIAL")).AsCurrency();
    const int id = sessao.FieldByName(QStringLiteral("PK_ID")).AsInteger();
    sessao.Close();
    // A form the registry lost still shows, by its code.
    TIBQuery formas;
    formas.SetDatabase(&Connection->Database1);
    formas.SQL().SetText(
        QStringLiteral("select coalesce(fp.descricao, 'FORMA ' || f.pagamento), f.valor_em_cx from caixa_fp f "
                       "left join formas_pgto fp on (fp.codigo = f.pagamento) "
                       "where f.caixa_id = :estacao and f.sessao_id = :sessao order by f.pagamento"));
    formas.ParamByName(QStringLiteral("estacao")).SetAsInteger(S.Estacao);
    formas.ParamByName(QStringLiteral("sessao")).SetAsInteger(id);
    formas.Open();
    for (; !formas.Eof(); formas.Next())
        S.Formas.push_back({formas.Fields()[0].AsString().trimmed(), formas.Fields()[1].AsCurrency()});
}

std::vector<TStatusPdv> TLeituraPdvs::Ler() {
    FCancelado = false;
    std::vector<TStatusPdv> pdvs;
    TIBQuery estacoes;
    estacoes.SetDatabase(&Connection->Database1);
    estacoes.SQL().SetText(QStringLiteral("select id, nome_desc, computer_name, full_path, dult_rec, nreg_rec "
                                          "from estacoes where tipo = 'C' and acodempresa = :empresa order by id"));
    const QString empresa = DadosEmpresaAtual().Codigo;
    estacoes.ParamByName(QStringLiteral("empresa")).SetAsString(empresa);
    estacoes.Open();
    // The points of sale's login is the installation's, kept in the station
    // settings; there is no login of the program's own to fall back on.
    TLocalConfig& cfg = GetLocalConfig();
    fb::ConnectParams login;
    login.user = cfg.GetUsuarioPdvs();
    login.password = cfg.GetSenhaPdvs();
    for (; !estacoes.Eof(); estacoes.Next()) {
        TStatusPdv s;
        s.Estacao = estacoes.FieldByName(QStringLiteral("ID")).AsInteger();
        s.Pdv = estacoes.FieldByName(QStringLiteral("NOME_DESC")).AsString().trimmed();
        s.UltLeitura = estacoes.FieldByName(QStringLiteral("DULT_REC")).Value();
        s.QtdLidos = estacoes.FieldByName(QStringLiteral("NREG_REC")).AsInteger();
        const QString computador = estacoes.FieldByName(QStringLiteral("COMPUTER_NAME")).AsString().trimmed();
        const QString caminho = estacoes.FieldByName(QStringLiteral("FULL_PATH")).AsString().trimmed();
        if (caminho.isEmpty()) {
            LerDoBancoCompartilhado(s, empresa);
            pdvs.push_back(std::move(s));
            continue;
        }
        fb::ConnectParams banco = login;
        banco.database = computador.isEmpty() ? caminho : computador + u':' + caminho;
        std::unique_ptr<fb::Attachment> anexo;
        try {
            // Never the engine's defaults (environment, operating-system user).
            if (login.user.isEmpty())
                throw EInvalidOperation(QString::fromUtf8(
                    "o usuário do banco dos PDVs não está nas configurações da estação (StatusPDV.Usuario)"));
            anexo = fb::Attachment::Open(banco);
        } catch (const Exception& e) {
            const QString mensagem =
                QString::fromUtf8("Ocorreu um erro lendo o caixa %1 (banco %2): %3. Deseja continuar?")
                    .arg(s.Pdv, banco.database, e.Message());
            if (Continuar && Continuar(mensagem)) continue;
            FCancelado = true;
            pdvs.clear();
            break;
        }
        auto tr = anexo->Start(fb::TransactionParams::Parse(QStringLiteral("read_committed,rec_version,nowait,read")));
        fb::Row r;
        auto caixa = anexo->Prepare(*tr, QStringLiteral("select saldo_inicial from caixa where status = 1 and id = 1 "
                                                        "and acodempresa = :empresa"))
                         ->Open(*tr, {{QStringLiteral("empresa"), empresa}});
        if (caixa->Fetch(r)) s.SaldoInicial = r.value(0).value<::Currency>();
        caixa.reset();
        auto formas = anexo->Prepare(*tr, QStringLiteral("select f.descricao, f.valor_em_cx from formpgto f "
                                                         "where f.caixa_id = :caixa_id order by f.pagamento"))
                          ->Open(*tr, {{QStringLiteral("caixa_id"), s.Estacao}});
        while (formas->Fetch(r)) s.Formas.push_back({r.value(0).toString().trimmed(), r.value(1).value<::Currency>()});
        formas.reset();
        tr->Commit();
        pdvs.push_back(std::move(s));
    }
    return pdvs;
}

}  // namespace uRelPedidosPdv
