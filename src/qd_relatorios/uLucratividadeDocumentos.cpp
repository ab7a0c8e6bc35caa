#include "uLucratividadeDocumentos.h"

#include "uRelVendas.h"

#include <DB.h>
#include <DateUtils.h>
#include <Dinheiro.h>
#include <IBQuery.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <dmPedidos.h>
#include <uEmpresaAtual.h>
#include <uVarConst.h>

#include <QVariantList>

#include <cmath>

namespace uLucratividadeDocumentos {

namespace {

QVariant Elemento(const QVariant& Parametros, int Indice) {
    const QVariantList l = Parametros.toList();
    return Indice < l.size() ? l[Indice] : QVariant();
}

QVariantMap ParametrosPeriodo(TDateTime DataIni, TDateTime DataFin) {
    return {{QStringLiteral("dt_ini"), QVariant::fromValue(DataIni)},
            {QStringLiteral("dt_fin"), QVariant::fromValue(DataFin)},
            {QStringLiteral("empresa"), DadosEmpresaAtual().Codigo}};
}

// One value of the company's rows; Null when the statement finds none.
QVariant Primeiro(const QString& Sql, const QVariantMap& Parametros) {
    TIBQuery q;
    q.SetDatabase(&Connection->Database1);
    q.SQL().SetText(Sql);
    q.ParamByName(QStringLiteral("empresa")).SetAsString(DadosEmpresaAtual().Codigo);
    for (auto it = Parametros.cbegin(); it != Parametros.cend(); ++it) q.ParamByName(it.key()).SetValue(*it);
    q.Open();
    QVariant v;
    if (!q.Eof()) {
        QVariantList linha;
        for (int i = 0; i < q.Fields().Count(); ++i) linha << q.Fields()[i].Value();
        v = linha.size() == 1 ? linha[0] : QVariant(linha);
    }
    q.Close();
    return v;
}

QString Regulares() {
    return QStringLiteral("('%1','%2')").arg(TStatusDocFiscal::Regular(), TStatusDocFiscal::RegularExtemporaneo());
}

QString Participante(const QVariant& Cliente) {
    const QVariant nome = Primeiro(
        QStringLiteral("select anome from cliente where acodcliente = :c and acodempresa = :empresa"),
        {{QStringLiteral("c"), Cliente.toLongLong()}});
    return Format(QStringLiteral("; Participante: %.6d-%s"),
                  {Cliente.toInt(), nome.isNull() ? QStringLiteral("?") : nome.toString().trimmed()});
}

QString NumeroPedido(const QVariant& Id) {
    const QVariantList p = Primeiro(QStringLiteral("select tipo, numero from pedidos where id = :id and acodempresa = :empresa"),
                                    {{QStringLiteral("id"), Id.toInt()}})
                               .toList();
    return QStringLiteral("; No. Pedido: ") +
           (p.size() == 2 ? TextoPedido(p[0].toString(), p[1]) : QStringLiteral("?"));
}

}  // namespace

TFiltrosVendas LerFiltrosVendas(const QVariant& Parametros) {
    return {Elemento(Parametros, 1), Elemento(Parametros, 6), Elemento(Parametros, 2),
            Elemento(Parametros, 3), Elemento(Parametros, 4), Elemento(Parametros, 5)};
}

bool Analitico(const QVariant& Parametros) {
    const QVariant t = Elemento(Parametros, 0);
    return !t.isNull() && t.toInt() != 0;
}

TFiltrosPedidos LerFiltrosPedidos(const QVariant& Parametros) {
    return {Elemento(Parametros, 0), Elemento(Parametros, 1), Elemento(Parametros, 2)};
}

uRelVendas::TConsulta DocumentosVenda(TDateTime DataIni, TDateTime DataFin, const TFiltrosVendas& F) {
    QVariantMap p = ParametrosPeriodo(DataIni, DataFin);
    QString sql = QStringLiteral(
        "select n.id, n.id nota_id, ped.tipo, ped.numero, f.descricao desc_forma_pgto,\r\n"
        " cast(n.dvenda as date) data_venda, n.documento, n.serie, n.modelo, n.anomecliente, n.acgc, n.valor_contabil\r\n"
        "from notas n\r\n"
        " left join pedidos ped on (n.pedido_id = ped.id)\r\n"
        " left join tipos_nota tn on (n.tipo_nota_id = tn.id)\r\n"
        " left join formas_pgto f on (ped.formapgto = f.codigo)\r\n"
        "where n.acodempresa = :empresa and n.modelo < '70' and n.astatus in ") +
                  Regulares() +
                  QStringLiteral(" and n.tipo = 'S'\r\n and n.dvenda between :dt_ini and :dt_fin\r\n and ") +
                  uRelVendas::CondicaoVenda(QStringLiteral("tn"));
    if (!F.Cliente.isNull()) {
        sql += QStringLiteral("\r\n and n.acodcliente = :acodcliente");
        p.insert(QStringLiteral("acodcliente"), F.Cliente.toLongLong());
    }
    if (!F.Vendedor.isNull()) {
        sql += QStringLiteral("\r\n and n.acodvendedor = :acodvendedor");
        p.insert(QStringLiteral("acodvendedor"), F.Vendedor.toLongLong());
    }
    if (!F.Modelo.isNull()) {
        if (!F.Documento.isNull()) {
            sql += QStringLiteral("\r\n and n.documento = :documento");
            p.insert(QStringLiteral("documento"), F.Documento.toString().toLongLong());
        }
        sql += QStringLiteral("\r\n and n.modelo = :modelo");
        p.insert(QStringLiteral("modelo"), F.Modelo.toString());
    }
    if (!F.Pedido.isNull()) {
        sql += QStringLiteral("\r\n and n.pedido_id = :pedido_id");
        p.insert(QStringLiteral("pedido_id"), F.Pedido.toInt());
    }
    // A document shows when one of its lines is the product's; the lines
    // themselves are chosen again by the line statement.
    if (!F.Produto.isNull()) {
        sql += QStringLiteral("\r\n and exists (select 1 from notas_items ni where ni.nota_id = n.id and "
                              "ni.acodproduto = :acodproduto)");
        p.insert(QStringLiteral("acodproduto"), F.Produto.toString());
    }
    sql += QStringLiteral("\r\norder by n.dvenda, n.documento");
    return {sql, p};
}

uRelVendas::TConsulta ItensVenda(const TFiltrosVendas& F) {
    // Taxes left empty on a line count as zero rather than wiping its profit.
    const QString despesas = QStringLiteral(
        "coalesce(i.vr_icms, 0) + coalesce(i.nvaloripi, 0) + coalesce(i.vr_icms_st, 0) + coalesce(i.vr_pis, 0) + "
        "coalesce(i.vr_cofins, 0) + (coalesce(i.vr_liq, 0) * (coalesce(i.nperciss, 0) + coalesce(tp.nirpj, 0) + "
        "coalesce(tp.ncontrsocial, 0) + coalesce(tp.nperdas, 0) + coalesce(tp.ncustofixo, 0)) / 100)");
    const QString custo = QStringLiteral("coalesce(i.nqtde, 0) * coalesce(i.nprecocontabil, 0)");
    QVariantMap p{{QStringLiteral("empresa"), DadosEmpresaAtual().Codigo}};
    QString sql =
        QStringLiteral("select coalesce(p.acodproduto, i.acodproduto) acodproduto, p.adescricao, p.areferencia, "
                       "p.aunidade, p.tipoproduto tipo_prod, i.nqtde, coalesce(i.vr_liq, 0) vr_liq,\r\n"
                       " case when coalesce(i.nqtde, 0) <> 0 then cast(i.vr_liq / i.nqtde as numeric(15,2)) end "
                       "preco_venda,\r\n"
                       " i.nprecocontabil nprecocusto,\r\n"
                       " cast(%1 as numeric(15,2)) vr_custo_total,\r\n"
                       " cast(%2 as numeric(15,2)) vr_imp_venda,\r\n"
                       " cast(coalesce(i.vr_liq, 0) - (%1) - (%2) as numeric(15,2)) vr_lucro,\r\n"
                       " cast(i.nvalordesc as numeric(15,2)) desconto\r\n"
                       "from notas_items i inner join notas n on (i.nota_id = n.id)\r\n"
                       // A line whose product the company's registry lacks was sold
                       // all the same: it counts in the document's figures.
                       " left join produtos p on (i.acodproduto = p.acodproduto and p.acodempresa = n.acodempresa)\r\n"
                       " left join tabparam tp on (tp.acodempresa = n.acodempresa)\r\n"
                       "where i.nota_id = :nota_id and n.acodempresa = :empresa and i.astatus = '%3'")
            .arg(custo, despesas, TStatusDocFiscal::Regular());
    if (!F.Produto.isNull()) {
        sql += QStringLiteral(" and i.acodproduto = :acodproduto");
        p.insert(QStringLiteral("acodproduto"), F.Produto.toString());
    }
    sql += QStringLiteral("\r\norder by i.nota_id, i.item_id, i.id");
    return {sql, p};
}

uRelVendas::TConsulta Pedidos(TDateTime DataIni, TDateTime DataFin, const TFiltrosPedidos& F) {
    QVariantMap p = ParametrosPeriodo(DataIni, DataFin);
    QString status;
    for (int i = 0; i < TStatusPedido::Count(); ++i)
        status += QStringLiteral("    when '%1' then '%2'\r\n").arg(TStatusPedido::Codigo(i), TStatusPedido::Descricao(i));
    QString sql = QStringLiteral(
        "select ped.id, ped.id pedido_id, ped.numero, cast(ped.dataemissao as date) data_venda, ped.tipo,\r\n"
        "  case ped.status\r\n") +
                  status +
                  QStringLiteral(
                      "  end status,\r\n"
                      "  ped.nomecliente,\r\n"
                      "  case when ped.cliente_id is not null then\r\n"
                      "    case c.atipo when 'F' then c.acpf when 'J' then c.acgc end end cpf_cnpj,\r\n"
                      "  f.descricao desc_forma_pgto, ped.valorpedido valor, ped.cod_tabela_preco\r\n"
                      "from pedidos ped left join formas_pgto f on (ped.formapgto = f.codigo)\r\n"
                      "  left join cliente c on (ped.cliente_id = c.acodcliente)\r\n"
                      "where ped.acodempresa = :empresa and ped.status <> 'C'\r\n"
                      "  and ped.tipo in ('V', 'P', 'S')\r\n"
                      "  and ped.dataemissao between :dt_ini and :dt_fin");
    if (!F.Cliente.isNull()) {
        sql += QStringLiteral("\r\n and ped.cliente_id = :cliente_id");
        p.insert(QStringLiteral("cliente_id"), F.Cliente.toLongLong());
    }
    if (!F.Pedido.isNull()) {
        sql += QStringLiteral("\r\n and ped.id = :pedido_id");
        p.insert(QStringLiteral("pedido_id"), F.Pedido.toInt());
    }
    if (!F.Produto.isNull()) {
        sql += QStringLiteral("\r\n and exists (select 1 from itemspedido pi where pi.pedido_id = ped.id and "
                              "pi.produto_id = :acodproduto)");
        p.insert(QStringLiteral("acodproduto"), F.Produto.toString());
    }
    sql += QStringLiteral("\r\norder by ped.dataemissao, ped.numero");
    return {sql, p};
}

uRelVendas::TConsulta ItensPedido(const TFiltrosPedidos& F) {
    const QString liquido =
        QStringLiteral("coalesce(i.valorunit, 0) * coalesce(i.qtde, 0) * (1 - coalesce(i.desconto, 0) / 100)");
    QVariantMap p{{QStringLiteral("empresa"), DadosEmpresaAtual().Codigo}};
    QString sql =
        QStringLiteral("select p.acodproduto, p.adescricao, p.areferencia, p.aunidade, p.tipoproduto tipo_prod, "
                       "i.qtde nqtde,\r\n"
                       "  case when coalesce(i.qtde, 0) <> 0 then cast(%1 / i.qtde as numeric(15,2)) end preco_venda,\r\n"
                       "  cast(%1 as numeric(15,2)) vr_liq,\r\n"
                       "  p.nprecocusto nprecocusto,\r\n"
                       "  cast(coalesce(i.qtde, 0) * coalesce(p.nprecocusto, 0) as numeric(15,2)) vr_custo_total,\r\n"
                       "  cast(i.vr_desconto as numeric(15,2)) desconto\r\n"
                       "from itemspedido i left join produtos p on (i.produto_id = p.acodproduto and "
                       "p.acodempresa = :empresa)\r\n"
                       "where i.pedido_id = :pedido_id and i.status = 'E'")
            .arg(liquido);
    if (!F.Produto.isNull()) {
        sql += QStringLiteral(" and i.produto_id = :acodproduto");
        p.insert(QStringLiteral("acodproduto"), F.Produto.toString());
    }
    sql += QStringLiteral("\r\norder by i.pedido_id, i.item_id");
    return {sql, p};
}

::Currency DespesasVariaveis(::Currency Liquido, const TPercentuaisDespesas& P, bool SimplesNacional) {
    double icms = P.Icms;
    if (std::fabs(P.FatorReducaoIcms) > 0.0001 && std::fabs(P.FatorReducaoIcms - 1) > 0.00001)
        icms *= P.FatorReducaoIcms;
    const auto parte = [Liquido](double Perc) { return AplicarPercentual(Liquido, Perc, TRegraDinheiro::ABNT); };
    ::Currency total = parte(icms) + parte(P.DespesasFixas) + parte(P.Perdas) + parte(P.Comissoes);
    if (!SimplesNacional) total += parte(P.Pis) + parte(P.Cofins) + parte(P.Irpj) + parte(P.Csll);
    return total;
}

bool EhServico(const QString& TipoProduto) {
    const QString t = TipoProduto.trimmed();
    return t == TTiposProduto::ServicoComICMS() || t == TTiposProduto::ServicoSemICMS();
}

void TSomas::Adicionar(::Currency Liquido, ::Currency Custo, ::Currency Despesas, ::Currency Lucro,
                      const QString& TipoProduto) {
    const TNivel tipo = EhServico(TipoProduto) ? nvServicos : nvMercadorias;
    for (TNivel n : {nvDocumento, nvDia, nvPeriodo, tipo}) {
        FValores[n][mdLiquido] += Liquido;
        FValores[n][mdCusto] += Custo;
        FValores[n][mdDespesas] += Despesas;
        FValores[n][mdLucro] += Lucro;
    }
}

QString TSomas::Margem(TNivel Nivel, bool ComMilhar) const {
    return uLucratividadeDocumentos::Margem(FValores[Nivel][mdLucro], FValores[Nivel][mdLiquido], ComMilhar);
}

QString Margem(::Currency Lucro, ::Currency Liquido, bool ComMilhar) {
    if (std::fabs(Liquido.ToDouble()) <= 0.0001) return QStringLiteral("---");
    return FormatFloat(ComMilhar ? QStringLiteral("###,###,##0.00") : QStringLiteral("0.0"),
                       Lucro.ToDouble() / Liquido.ToDouble() * 100) +
           u'%';
}

QString PrecoUnitario(const QVariant& Preco) {
    if (Preco.isNull() || !Preco.isValid()) return QStringLiteral("-");
    return FormatFloat(QStringLiteral("###,###,##0.00"), Preco.toDouble());
}

TSinalLucro SinalLucro(::Currency Lucro) {
    if (Lucro.ToDouble() < -0.0001) return TSinalLucro::Negativo;
    if (Lucro.ToDouble() > 0.0001) return TSinalLucro::Positivo;
    return TSinalLucro::Zero;
}

QString SiglaModelo(const QString& Modelo) {
    static const struct {
        const char* Codigo;
        const char* Sigla;
    } siglas[] = {{"01", "NF1"}, {"02", "NFC"}, {"37", "CF"}, {"55", "NFE"}, {"59", "CFE"}, {"65", "NFCE"}, {"00", "ROM"}};
    for (const auto& s : siglas)
        if (Modelo.trimmed() == QLatin1String(s.Codigo)) return QLatin1String(s.Sigla);
    return QStringLiteral("(?)");
}

QString TextoPedido(const QString& Tipo, const QVariant& Numero) {
    if (Numero.isNull() || !Numero.isValid()) return {};
    return TBasePedidos::SiglaTipoPedido(Tipo.trimmed()) + Format(QStringLiteral("%.10d"), {Numero.toInt()});
}

QString TextoCpfCnpj(const QString& Numero) {
    const QString n = Numero.trimmed();
    if (n.isEmpty()) return {};
    if (n.size() == 14)
        return n.left(2) + u'.' + n.mid(2, 3) + u'.' + n.mid(5, 3) + u'/' + n.mid(8, 4) + u'-' + n.mid(12, 2);
    const QString c = n.rightJustified(11, u' ');
    return (c.left(3) + u'.' + c.mid(3, 3) + u'.' + c.mid(6, 3) + u'-' + c.mid(9, 2)).trimmed();
}

QString TextoFiltrosVendas(const TFiltrosVendas& F) {
    QString t = QStringLiteral("Modelo: ") +
                (F.Modelo.isNull() ? QStringLiteral("(Todos)") : SiglaModelo(F.Modelo.toString()));
    if (!F.Cliente.isNull()) t += Participante(F.Cliente);
    if (!F.Documento.isNull() && !F.Modelo.isNull())
        t += QStringLiteral("; Documento: ") +
             Format(F.Modelo.toString() == QLatin1String("55") ? QStringLiteral("%.9d") : QStringLiteral("%.6d"),
                    {F.Documento.toString().toInt()});
    if (!F.Pedido.isNull()) t += NumeroPedido(F.Pedido);
    return t;
}

QString TextoFiltrosPedidos(const TFiltrosPedidos& F) {
    QString t;
    if (!F.Cliente.isNull()) t += Participante(F.Cliente);
    if (!F.Pedido.isNull()) t += NumeroPedido(F.Pedido);
    return t;
}

bool SimplesNacional() {
    return Primeiro(QStringLiteral("select crt from cademp where acodemp = :empresa"), {}).toString().trimmed() ==
           QLatin1String("1");
}

QVariant IdPedido(const QString& Tipo, int Numero) {
    return Primeiro(QStringLiteral("select first 1 id from pedidos where tipo = :tipo and numero = :numero and "
                                   "acodempresa = :empresa"),
                    {{QStringLiteral("tipo"), Tipo}, {QStringLiteral("numero"), Numero}});
}

}  // namespace uLucratividadeDocumentos
