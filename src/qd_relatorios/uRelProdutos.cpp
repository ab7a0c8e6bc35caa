#include "uRelProdutos.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <uEmpresaAtual.h>
#include <uSQLNegocio.h>
#include <uVarConst.h>

namespace uRelProdutos {

namespace {

QVariant Elemento(const QVariantList& L, int I) {
    const QVariant v = L.value(I);
    return v.isValid() && !v.isNull() && !(v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty())
               ? v
               : QVariant();
}

QString LerTexto(const QString& Sql, const QVariant& Codigo) {
    QString texto;
    if (!LerPrimeiroTexto(Sql, {{QStringLiteral("codigo"), Codigo.toLongLong()}}, texto)) return SemCadastro();
    return texto.trimmed();
}

}  // namespace

QString SemCadastro() { return QStringLiteral("* * *"); }

TDateTime LimiteSemSaida(TDateTime Hoje, int Dias) { return EndOfTheDay(IncDay(DateOf(Hoje), -Dias)); }

TConsulta ProdutosSemSaida(TDateTime Hoje, const TFiltrosSemSaida& Filtros) {
    // The stock and the cost columns by position: 6 stock, 5 last sale, 9 value.
    static const char* const Colunas[] = {"1", "2", "6", "5", "9"};
    const int ordem = Filtros.Ordem >= 0 && Filtros.Ordem < 5 ? Filtros.Ordem : 4;
    const QString sql =
        QStringLiteral("/* TqrProdSemSaida */\r\n"
                       "select p.acodproduto, p.adescricao, p.areferencia, p.marca, p.dultimavenda, "
                       "(coalesce(e.nestoqatual, 0) + coalesce(e.nestoqreserv, 0)) nestoqatual, p.aunidade, "
                       "coalesce(p.nprecocusto, p.nprecocompra) nprecocusto, "
                       "cast(coalesce(p.nprecocusto, p.nprecocompra) * (coalesce(e.nestoqatual, 0) + "
                       "coalesce(e.nestoqreserv, 0)) as numeric(18,2)) vr_total\r\n"
                       "from produtos p\r\n"
                       "  inner join produtos_estoque e on (p.acodproduto = e.acodproduto and p.acodempresa = "
                       "e.acodempresa)\r\n"
                       "  inner join setores_emp s on (e.setor_id = s.id and s.acodempresa = e.acodempresa and s.tipo = "
                       ":tipo_setor)\r\n"
                       "where p.acodempresa = :empresa\r\n"
                       "  and ((coalesce(e.nestoqatual, 0) + coalesce(e.nestoqreserv, 0)) > 0)\r\n"
                       "  and (p.tipoproduto = :tipoproduto)\r\n"
                       "  and (%1)\r\n"
                       "order by %2%3, p.acodproduto, e.setor_id\r\n")
            .arg(Filtros.IncluirNuncaVendidos ? QStringLiteral("(p.dultimavenda is null) or (p.dultimavenda <= :dt_fin)")
                                              : QStringLiteral("p.dultimavenda <= :dt_fin"),
                 QLatin1String(Colunas[ordem]), Filtros.TipoOrdem == 1 ? QStringLiteral(" desc") : QString());
    return {sql,
            {{QStringLiteral("empresa"), DadosEmpresaAtual().Codigo},
             {QStringLiteral("tipo_setor"), QStringLiteral("01")},
             {QStringLiteral("tipoproduto"), TTiposProduto::MercadoriaRevenda()},
             {QStringLiteral("dt_fin"), QVariant::fromValue(LimiteSemSaida(Hoje, Filtros.Dias))}}};
}

TFiltrosSemelhantes TFiltrosSemelhantes::DeParametros(const QVariant& Parametros) {
    const QVariantList l = Parametros.toList();
    return {Elemento(l, 0), Elemento(l, 1), Elemento(l, 2), Elemento(l, 3)};
}

QVariantList TFiltrosSemelhantes::Parametros() const { return {Produto, Classe, Fornecedor, Fabricante}; }

TConsulta ProdutosSemelhantes(const TFiltrosSemelhantes& Filtros) {
    TConsulta c{QString(), {{QStringLiteral("empresa"), DadosEmpresaAtual().Codigo}}};
    QStringList sql = {
        QStringLiteral("/* TqrProdutosSemelhantes */"),
        QStringLiteral("select "),
        QStringLiteral(" pai.acodproduto acodproduto_pai, pai.areferencia areferencia_pai, "),
        QStringLiteral(" pai.adescricao adescricao_pai, pai.marca marca_pai, pai.fabricante_id fabricante_id_pai, "),
        QStringLiteral(" fab_pai.arazaosocial nome_fabricante_pai, "),
        QStringLiteral(" filho.acodproduto acodproduto_filho, filho.areferencia areferencia_filho, "),
        QStringLiteral(" filho.adescricao adescricao_filho, filho.marca marca_filho, filho.fabricante_id fabricante_id_filho, "),
        QStringLiteral(" fab_filho.arazaosocial nome_fabricante_filho "),
        QStringLiteral("from "),
        QStringLiteral(" produtos pai "),
        QStringLiteral(" inner join produtos_semelhantes ps on (pai.acodproduto = ps.acodproduto) "),
        // The similar product is the same company's product of that code.
        QStringLiteral(" inner join produtos filho on (filho.acodproduto = ps.acodproduto_semelhante and "
                       "filho.acodempresa = pai.acodempresa) "),
        // Manufacturer and usual supplier are optional: a product without
        // them still has its similar products listed.
        QStringLiteral(" left join fornecedor fab_pai on (pai.fabricante_id = fab_pai.acodfornecedor) "),
        QStringLiteral(" left join fornecedor fab_filho on (filho.fabricante_id = fab_filho.acodfornecedor) "),
        QStringLiteral("where pai.acodempresa = :empresa "),
    };
    const struct {
        const QVariant& Valor;
        const char* Condicao;
        const char* Parametro;
        bool Texto;
    } filtros[] = {
        {Filtros.Produto, " and pai.acodproduto = :acodproduto ", "acodproduto", true},
        {Filtros.Classe, " and pai.aclasse = :aclasse ", "aclasse", false},
        {Filtros.Fornecedor, " and pai.icodforn = :icodforn ", "icodforn", false},
        {Filtros.Fabricante, " and pai.fabricante_id = :fabricante_id ", "fabricante_id", false},
    };
    for (const auto& f : filtros) {
        if (f.Valor.isNull()) continue;
        sql << QLatin1String(f.Condicao);
        c.Parametros.insert(QLatin1String(f.Parametro),
                            f.Texto ? QVariant(f.Valor.toString()) : QVariant(f.Valor.toLongLong()));
    }
    sql << QStringLiteral("order by pai.acodproduto, filho.acodproduto");
    c.SQL = sql.join(QStringLiteral("\r\n"));
    return c;
}

QString DescricaoGrupo(const QVariant& Codigo) {
    return LerTexto(QStringLiteral("select adescricao from classes where acodclasse = :codigo"), Codigo);
}

QString NomeFornecedor(const QVariant& Codigo) {
    return LerTexto(QStringLiteral("select arazaosocial from fornecedor where acodfornecedor = :codigo"), Codigo);
}

QString TextoFiltrosSemelhantes(const TFiltrosSemelhantes& Filtros) {
    QString texto;
    const auto juntar = [&texto](const QString& Parte) {
        texto = texto + (texto.trimmed().isEmpty() ? QString() : QStringLiteral(";")) + Parte;
    };
    // The numbers come from the values' text, 0 when that is no number.
    const auto numero = [](const QVariant& V) { return int(V.toString().trimmed().toLongLong()); };
    if (!Filtros.Produto.isNull())
        juntar(Format(QString::fromUtf8(" Código do Produto: %s"), {Filtros.Produto.toString()}));
    if (!Filtros.Classe.isNull())
        juntar(Format(QStringLiteral(" Classe: %.3d-%s"), {numero(Filtros.Classe), DescricaoGrupo(Filtros.Classe)}));
    if (!Filtros.Fornecedor.isNull())
        juntar(Format(QStringLiteral(" Fornecedor: %.5d-%s"),
                      {numero(Filtros.Fornecedor), NomeFornecedor(Filtros.Fornecedor)}));
    if (!Filtros.Fabricante.isNull())
        juntar(Format(QStringLiteral(" Fabricante: %.5d-%s"),
                      {numero(Filtros.Fabricante), NomeFornecedor(Filtros.Fabricante)}));
    return texto;
}

}  // namespace uRelProdutos
