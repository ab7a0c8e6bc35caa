#include "uDemonstrativosEstoque.h"

#include "uRelVendas.h"

#include <DB.h>
#include <DateUtils.h>
#include <IBQuery.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <uEmpresaAtual.h>
#include <uVarConst.h>
#include <ztFunc.h>

#include <cmath>

namespace uDemonstrativosEstoque {

namespace {

QVariant Elemento(const QVariantList& L, int I) {
    const QVariant v = L.value(I);
    return v.isValid() && !v.isNull() ? v : QVariant();
}

// The first column of the row Sql finds with its single parameter, trimmed;
// empty when there is none.
QString Nome(const QString& Sql, const QString& Parametro, const QVariant& Valor) {
    TIBQuery q;
    q.SetDatabase(&Connection->Database1);
    q.SQL().SetText(Sql);
    q.ParamByName(Parametro).SetValue(Valor);
    q.Open();
    const QString nome = q.Eof() ? QString() : q.Fields()[0].AsString().trimmed();
    q.Close();
    return nome;
}

QVariantMap ParametrosPeriodo(TDateTime DataIni, TDateTime DataFin) {
    return {{QStringLiteral("acodempresa"), DadosEmpresaAtual().Codigo},
            {QStringLiteral("dt_ini"), QVariant::fromValue(StartOfTheDay(DataIni))},
            {QStringLiteral("dt_fin"), QVariant::fromValue(EndOfTheDay(DataFin))}};
}

// The filters' "where" line over the product p, in the order group,
// manufacturer, brand; their values go into P.
QString Condicoes(const TFiltrosDemonstrativo& F, QVariantMap& P) {
    QStringList c;
    if (!F.Classe.isNull()) {
        c << QStringLiteral("(p.aclasse = :aclasse)");
        P.insert(QStringLiteral("aclasse"), F.Classe.toLongLong());
    }
    if (!F.Fabricante.isNull()) {
        c << QStringLiteral("(p.fabricante_id = :fabricante_id)");
        P.insert(QStringLiteral("fabricante_id"), F.Fabricante.toLongLong());
    }
    if (!F.Marca.isNull()) {
        c << QStringLiteral("(p.marca = :marca)");
        P.insert(QStringLiteral("marca"), F.Marca.toString());
    }
    return c.isEmpty() ? QString() : QStringLiteral("where ") + c.join(QStringLiteral(" and ")) + QStringLiteral("\r\n");
}

// The demonstrative procedure under Apelido with its product; Colunas come
// after Apelido's own.
TConsulta SobreDemonstrativo(const QString& Cabeca, const QString& Apelido, TDateTime DataIni, TDateTime DataFin,
                             const TFiltrosDemonstrativo& F,
                             const QString& Ordem = QStringLiteral("order by p.aclasse, %1.adescricao")) {
    TConsulta c{QString(), ParametrosPeriodo(DataIni, DataFin)};
    c.SQL = Cabeca +
            QStringLiteral("from estoque_demonstrativo(:acodempresa, :dt_ini, :dt_fin) %1\r\n"
                           "left join produtos p on (p.acodproduto = %1.acodproduto and p.acodempresa = :acodempresa)\r\n"
                           "left join fornecedor f on (f.acodfornecedor = p.fabricante_id)\r\n"
                           "left join classes c on (p.aclasse = c.acodclasse)\r\n")
                .arg(Apelido) +
            Condicoes(F, c.Parametros) + Ordem.arg(Apelido);
    return c;
}

}  // namespace

TFiltrosDemonstrativo TFiltrosDemonstrativo::DeParametros(const QVariant& Parametros) {
    const QVariantList l = Parametros.toList();
    return {Elemento(l, 0), Elemento(l, 1), Elemento(l, 2), Elemento(l, 3)};
}

QVariantList TFiltrosDemonstrativo::Parametros() const { return {Fabricante, Classe, Marca, Margem}; }

QString TextoFiltros(const TFiltrosDemonstrativo& F, bool ComMargem) {
    QString t;
    if (ComMargem && !F.Margem.isNull()) t += QString::fromUtf8("; Margem de segurança: %1").arg(F.Margem.toLongLong());
    const auto codigo = [](const QVariant& V) { return QStringLiteral("%1").arg(V.toLongLong(), 5, 10, QLatin1Char('0')); };
    if (!F.Classe.isNull())
        t += QStringLiteral("; Classe: %1-%2")
                 .arg(codigo(F.Classe),
                      Nome(QStringLiteral("select adescricao from classes where acodclasse = :acodclasse"),
                           QStringLiteral("acodclasse"), F.Classe.toLongLong()));
    if (!F.Fabricante.isNull())
        t += QStringLiteral("; Fabricante: %1-%2")
                 .arg(codigo(F.Fabricante),
                      Nome(QStringLiteral("select arazaosocial from fornecedor where acodfornecedor = :acodfornecedor"),
                           QStringLiteral("acodfornecedor"), F.Fabricante.toLongLong()));
    if (!F.Marca.isNull()) t += QStringLiteral("; Marca: ") + F.Marca.toString();
    return t;
}

TConsulta DemonstrativoCustos(TDateTime DataIni, TDateTime DataFin, const TFiltrosDemonstrativo& Filtros) {
    return SobreDemonstrativo(QStringLiteral("/* TqrDemonstEstoq */\r\n"
                                             "select e.*, p.fabricante_id, f.afantasia, p.areferencia, p.marca,\r\n"
                                             "  p.aclasse, c.adescricao desc_classe\r\n"),
                              QStringLiteral("e"), DataIni, DataFin, Filtros);
}

TConsulta DemonstrativoCustosExportavel(TDateTime DataIni, TDateTime DataFin, const TFiltrosDemonstrativo& Filtros) {
    return SobreDemonstrativo(QStringLiteral("/* TfrmDlgDemonstrativoCustosExportavel */\r\n"
                                             "select e.*, p.fabricante_id, f.afantasia, p.areferencia, p.marca, p.acodbarras,\r\n"
                                             "  p.aclasse, c.adescricao desc_classe, p.nprecocusto\r\n"),
                              QStringLiteral("e"), DataIni, DataFin, Filtros, QStringLiteral("order by %1.adescricao"));
}

TConsulta DemonstrativoVendas(TDateTime DataIni, TDateTime DataFin, const TFiltrosDemonstrativo& Filtros) {
    return SobreDemonstrativo(QStringLiteral("/* TqrDemonstEstoqVendas */\r\n"
                                             "select d.*, (coalesce(p.nprecovenda, 0) * d.c_quant) cvalor,\r\n"
                                             "  (coalesce(p.nprecovenda, 0) * d.t_quant) tvalor, p.nlucro, p.aclasse,\r\n"
                                             "  c.adescricao desc_classe, p.areferencia, p.marca\r\n"),
                              QStringLiteral("d"), DataIni, DataFin, Filtros);
}

TConsulta TotaisSaidas(TDateTime DataIni, TDateTime DataFin) {
    return {QStringLiteral("select sum(coalesce(p.nprecovenda, 0) * d.c_quant) venda_total, sum(d.c_quant) qtde_total\r\n"
                           "from estoque_demonstrativo(:acodempresa, :dt_ini, :dt_fin) d\r\n"
                           "left join produtos p on (p.acodproduto = d.acodproduto and p.acodempresa = :acodempresa)"),
            ParametrosPeriodo(DataIni, DataFin)};
}

TConsulta VendasSimplificado(TDateTime DataIni, TDateTime DataFin, const TFiltrosDemonstrativo& Filtros) {
    // A return takes back what its sale counted (an untyped note going out
    // is a sale); cancelled notes and lines never count.
    TConsulta c{QString(), ParametrosPeriodo(DataIni, DataFin)};
    c.SQL = QStringLiteral(
                "/* TqrDemonstVendasSimplificado */\r\n"
                "select * from\r\n"
                "(\r\n"
                "select\r\n"
                "  i.acodproduto, sum(iif(t.atipo = '%2', -i.nqtde, i.nqtde)) qtde\r\n"
                "from\r\n"
                "  notas n\r\n"
                "  inner join notas_items i on (i.nota_id = n.id)\r\n"
                "  left join tipos_nota t on (n.tipo_nota_id = t.id)\r\n"
                "where\r\n"
                "  (n.dvenda between :dt_ini and :dt_fin) and (t.atipo in ('%1','%2') or n.tipo_nota_id is null and "
                "n.tipo = 'S') and n.acodempresa = :acodempresa\r\n"
                "  and n.astatus in ('%3','%4') and i.astatus = '%3'\r\n"
                "group by 1\r\n"
                ") a\r\n"
                "inner join\r\n"
                "(\r\n"
                "select\r\n"
                "  p.acodproduto, p.areferencia, p.acodbarras, p.adescricao, p.aobservacao, p.fabricante_id, "
                "fb.afantasia nome_fabr, p.aclasse,\r\n"
                "p.marca,\r\n"
                "  p.aunidade, coalesce(p.nestoqatual, 0) nestoqatual, coalesce(p.nprecovenda, 0) nprecovenda, "
                "coalesce(p.nprecocompra, 0) nprecocompra, coalesce(p.nprecocompra_nf, 0) nprecocompra_nf, c.adescricao "
                "desc_classe,\r\n"
                "  sc.adescricao desc_subclasse\r\n"
                "from\r\n"
                "  produtos p\r\n"
                "  left join subclasses sc on (sc.acodsubclasse = p.asubclasse)\r\n"
                "  left join classes c on (c.acodclasse = p.aclasse)\r\n"
                "  left join fornecedor fb on (fb.acodfornecedor = p.fabricante_id)\r\n")
                .arg(TTiposDocFiscal::Venda(), TTiposDocFiscal::DevolucaoVenda(), TStatusDocFiscal::Regular(),
                     TStatusDocFiscal::RegularExtemporaneo());
    QString onde = Condicoes(Filtros, c.Parametros);
    onde = onde.isEmpty() ? QStringLiteral("where p.acodempresa = :acodempresa\r\n")
                          : onde.replace(0, 6, QStringLiteral("where (p.acodempresa = :acodempresa) and "));
    c.SQL += onde + QStringLiteral(") b on (a.acodproduto = b.acodproduto)\r\norder by aclasse, adescricao");
    return c;
}

int DiasPeriodo(TDateTime DataIni, TDateTime DataFin) {
    return int(std::floor(DataFin.Value()) - std::floor(DataIni.Value())) + 1;
}

double MediaDiaria(double Vendido, int Dias) { return Dias > 0 ? Vendido / Dias : 0; }

double SugestaoCompra(double Vendido, double Estoque, int Margem, int Dias) {
    const double s = Vendido + Margem * MediaDiaria(Vendido, Dias) - Estoque;
    return s > 0 ? s : 0;
}

QString TextoParticipacao(double Valor, double Total) {
    if (std::fabs(Total) < 0.00001) return QStringLiteral("-");
    return FormatFloat(QStringLiteral(",0.00"), Valor / Total * 100);
}

QString TextoParticipacao(Currency Valor, Currency Total) {
    if (Total == Currency()) return QStringLiteral("-");
    return FormatFloat(QStringLiteral(",0.00"), double(Valor.Units()) * 100 / double(Total.Units()));
}

QString TextoCelula(const QString& Texto) {
    const QString t = Texto.trimmed();
    return t == QLatin1String("0") || t == QLatin1String("0,00") ? QStringLiteral("-") : Texto;
}

QStringList Marcas() {
    TIBQuery q;
    q.SetDatabase(&Connection->Database1);
    q.SQL().SetText(QStringLiteral("select p.marca from produtos p where (p.acodempresa = :acodempresa) and "
                                   "(p.marca is not null) and (p.marca <> '') group by 1 order by 1"));
    q.ParamByName(QStringLiteral("acodempresa")).SetValue(DadosEmpresaAtual().Codigo);
    q.Open();
    QStringList l;
    for (; !q.Eof(); q.Next()) l << q.Fields()[0].AsString().trimmed();
    q.Close();
    return l;
}

}  // namespace uDemonstrativosEstoque
