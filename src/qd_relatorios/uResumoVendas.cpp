#include "uResumoVendas.h"

#include "uRelVendas.h"

#include <DB.h>
#include <uEmpresaAtual.h>
#include <uVarConst.h>

#include <QStringList>

namespace uResumoVendas {

namespace {

const TDefinicao Definicoes[] = {
    {"TqrResumoVendasPorFabricante", "RESUMO DE VENDAS NO PERIODO POR FABRICANTE", "Código", "Nome", true, nullptr},
    {"TqrResumoVendasPorClasse", "RESUMO DE VENDAS NO PERIODO POR GRUPO DE PRODUTO", "Código", "Descrição", true,
     nullptr},
    {"TqrResumoVendasPorSubclasse", "RESUMO DE VENDAS NO PERIODO POR SUBGRUPO DE PRODUTO", "Código", "Descrição", true,
     nullptr},
    {"TqrResumoVendasPorMunicipio", "RESUMO DE VENDAS NO PERIODO POR MUNICIPIO", "UF", "Cidade", false,
     "# A coluna Quant refere-se à quantidade de vendas"},
    {"TqrResumoVendasPorVendedor", "RESUMO DE VENDAS NO PERIODO POR VENDEDOR", "Código", "Nome", false,
     "# A coluna Quant refere-se à quantidade de vendas"},
    {"TqrResumoVendasPorRegiao", "RESUMO DE VENDAS NO PERIODO POR REGIÃO", "Sigla", "Região", false, nullptr},
    {"TqrResumoVendasPorModeloDocFiscal", "RESUMO DE VENDAS NO PERIODO POR MODELO DE DOCUMENTO FISCAL", "Sigla",
     "Modelo", false, nullptr},
    {"TqrResumoVendasPorUF", "RESUMO DE VENDAS NO PERIODO POR UF", "UF", "Nome", false, nullptr},
    {"TqrResumoVendasPorFormaPgto", "RESUMO DE VENDAS NO PERIODO POR FORMA DE PAGAMENTO", "Código", "Descrição", false,
     nullptr},
    {"TqrResumoVendasPorMarca", "RESUMO DE VENDAS POR MARCA", "Código", "Descrição", true, nullptr},
    {"TqrResumoVendasPorProduto", "RESUMO DE VENDAS POR PRODUTO", "Código", "Descrição", true, nullptr},
};

// Code "80" of a payment line is the change given back.
const char* const PgtoTroco = "80";

// The models the model summary names, in the order of its CASE; any other
// model falls into one group with empty code and description.
QString CasoModelo(bool Sigla) {
    QString t = QStringLiteral("trim(case n.modelo");
    for (const QString& m : {TModelosDocFiscal::Romaneio(), TModelosDocFiscal::NFModelo1(),
                             TModelosDocFiscal::NFConsumidor(), TModelosDocFiscal::CupomFiscal(), TModelosDocFiscal::NFe(),
                             TModelosDocFiscal::CFe(), TModelosDocFiscal::NFCe()}) {
        QString nome = Sigla ? TModelosDocFiscal::SiglaDoCodigo(m) : TModelosDocFiscal::DescricaoDoCodigo(m);
        t += QStringLiteral(" when '%1' then '%2'").arg(m, nome.replace(u'\'', QStringLiteral("''")));
    }
    return t + QStringLiteral(" else '' end)");
}

}  // namespace

// The IBGE macro-regions of the states, the Federal District in the Centre-West.
QString CasoRegiao(bool Sigla, const QString& Senao) {
    const struct {
        const char* Estados;
        const char* Sigla;
        const char* Nome;
    } regioes[] = {{"'AL','BA','CE','MA','PB','PE','PI','RN','SE'", "NE", "NORDESTE"},
                   {"'AC','AM','AP','PA','RO','RR','TO'", "N", "NORTE"},
                   {"'DF','GO','MS','MT'", "CO", "CENTRO-OESTE"},
                   {"'ES','MG','RJ','SP'", "SE", "SUDESTE"},
                   {"'PR','RS','SC'", "S", "SUL"}};
    // Trimmed: a CASE of literals gives a text padded to the longest.
    QString t = QStringLiteral("trim(case");
    for (const auto& r : regioes)
        t += QStringLiteral(" when n.auf in (%1) then '%2'")
                 .arg(QLatin1String(r.Estados), QString::fromUtf8(Sigla ? r.Sigla : r.Nome));
    return t + QStringLiteral(" else ") + Senao + QStringLiteral(" end)");
}

namespace {

// The group's join and its (codigo, descricao) columns.
void Grupo(TDimensao D, QString& Juncao, QString& Colunas) {
    switch (D) {
        case TDimensao::Fabricante:
            Juncao = QStringLiteral("left join fornecedor c on (p.fabricante_id = c.acodfornecedor)");
            Colunas = QStringLiteral("c.acodfornecedor codigo, c.arazaosocial descricao");
            return;
        case TDimensao::Classe:
            Juncao = QStringLiteral("left join classes c on (p.aclasse = c.acodclasse)");
            Colunas = QStringLiteral("c.acodclasse codigo, c.adescricao descricao");
            return;
        case TDimensao::Subclasse:
            Juncao = QStringLiteral("left join subclasses c on (p.asubclasse = c.acodsubclasse)");
            Colunas = QStringLiteral("c.acodsubclasse codigo, c.adescricao descricao");
            return;
        case TDimensao::Municipio:
            Juncao = QStringLiteral("left join cliente c on (n.acodcliente = c.acodcliente)");
            Colunas = QStringLiteral("c.auf codigo, c.acidade descricao");
            return;
        case TDimensao::Vendedor:
            Juncao = QStringLiteral("left join vendedores c on (n.acodvendedor = c.acodvendedor)");
            Colunas = QStringLiteral("c.acodvendedor codigo, c.anome descricao");
            return;
        case TDimensao::Regiao:
            Juncao.clear();
            Colunas = CasoRegiao(true, QStringLiteral("''")) + QStringLiteral(" codigo, ") +
                      CasoRegiao(false, QStringLiteral("''")) + QStringLiteral(" descricao");
            return;
        case TDimensao::Modelo:
            Juncao.clear();
            Colunas = CasoModelo(true) + QStringLiteral(" codigo, ") + CasoModelo(false) + QStringLiteral(" descricao");
            return;
        case TDimensao::UF:
            // A note without a state, or with one the table lacks, is a line of its own.
            Juncao = QStringLiteral("left join regioes c on (n.auf = c.auf)");
            Colunas = QString::fromUtf8("n.auf codigo, coalesce(c.anomeuf, 'NÃO INFORMADA') descricao");
            return;
        case TDimensao::FormaPgto:
            Juncao = QStringLiteral("left join formas_pgto c on (np.pgto_id = c.codigo)");
            Colunas = QStringLiteral("np.pgto_id codigo, c.descricao");
            return;
        case TDimensao::Marca:
            // No code: products without a brand record group by their free text.
            Juncao = QStringLiteral("left join marcas c on (p.marca_id = c.id)");
            Colunas = QStringLiteral("cast(null as varchar(10)) codigo, coalesce(c.descricao, p.marca) descricao");
            return;
        case TDimensao::Produto:
            Juncao.clear();
            Colunas = QStringLiteral("ni.acodproduto codigo, p.areferencia referencia, p.adescricao descricao");
            return;
    }
}

// A line's value. The columns have no default and notes of the older screens
// and of imports leave them empty: one empty column must not empty the line.
QString Valor(TDimensao D) {
    if (D == TDimensao::FormaPgto) return QStringLiteral("sum(np.valor)");
    if (!Definicao(D).PorItem) return QStringLiteral("sum(n.valor_contabil)");
    QStringList termos;
    for (const char* c : {"vr_liq", "vr_frete", "vr_seguro", "vr_despesas", "nvaloripi", "vr_icms_st"})
        termos << QStringLiteral("coalesce(ni.%1, 0)").arg(QLatin1String(c));
    return QStringLiteral("sum(") + termos.join(QStringLiteral(" + ")) + u')';
}

// Lines and payments count one each; notes count once however joined.
QString Quant(TDimensao D) {
    return Definicao(D).PorItem || D == TDimensao::FormaPgto ? QStringLiteral("count(*)")
                                                             : QStringLiteral("count(distinct n.id)");
}

// FROM and WHERE shared by the two statements. Products are keyed by company
// as well as by code: the join takes the note's company, or a code both
// companies use would count each line twice. A line whose product the
// company's registry lacks was sold all the same: it counts, in no group.
QString Corpo(TDimensao D, const TFiltros& F, bool ComGrupo) {
    const bool item = Definicao(D).PorItem;
    QString juncao, colunas;
    Grupo(D, juncao, colunas);
    QString t = QStringLiteral("from notas n\r\n");
    if (item)
        t += QStringLiteral("inner join notas_items ni on (n.id = ni.nota_id)\r\n"
                            "left join produtos p on (ni.acodproduto = p.acodproduto and p.acodempresa = n.acodempresa)\r\n");
    // By payment the value is the payments': the change given back is none.
    if (D == TDimensao::FormaPgto)
        t += QStringLiteral("inner join notas_pgtos np on (np.nota_id = n.id and np.pgto_id <> '%1')\r\n")
                 .arg(QLatin1String(PgtoTroco));
    t += QStringLiteral("left join tipos_nota tn on (n.tipo_nota_id = tn.id)\r\n");
    if (ComGrupo && !juncao.isEmpty()) t += juncao + QStringLiteral("\r\n");
    t += QStringLiteral("where n.dvenda between :dt_ini and :dt_fin\r\n");
    t += QStringLiteral("and ") + uRelVendas::CondicaoStatusVenda() + QStringLiteral("\r\n");
    if (item) t += QStringLiteral("and ni.astatus = 'E'\r\n");
    t += QStringLiteral("and ") + uRelVendas::CondicaoVenda(QStringLiteral("tn")) + QStringLiteral("\r\n");
    t += QStringLiteral("and n.acodempresa = :empresa\r\n");
    if (!F.Vendedor.isNull()) t += QStringLiteral("and n.acodvendedor = :acodvendedor\r\n");
    if (!F.Corretor.isNull()) t += QStringLiteral("and n.acodcorretor = :acodcorretor\r\n");
    if (D != TDimensao::Produto) return t;
    if (!F.Grupo.isNull()) t += QStringLiteral("and p.aclasse = :aclasse\r\n");
    if (!F.Subgrupo.isNull()) t += QStringLiteral("and p.asubclasse = :asubclasse\r\n");
    if (!F.Fabricante.isNull()) t += QStringLiteral("and p.fabricante_id = :fabricante\r\n");
    if (!F.Marca.isNull()) t += QStringLiteral("and p.marca_id = :marca\r\n");
    // Types "2" and "3" are services; every other type is goods.
    if (F.TipoProduto == 2)
        t += QStringLiteral("and p.tipoproduto in ('2','3')\r\n");
    else if (F.TipoProduto != 0)
        t += QStringLiteral("and p.tipoproduto not in ('2','3')\r\n");
    return t;
}

QString Comentario(TDimensao D) { return QStringLiteral("/* %1 */\r\n").arg(QLatin1String(Definicao(D).Classe)); }

}  // namespace

const TDefinicao& Definicao(TDimensao Dimensao) { return Definicoes[static_cast<int>(Dimensao)]; }

QString SQLTotal(TDimensao Dimensao, const TFiltros& Filtros) {
    // The total goes without the group's join: a note whose group the
    // registry lacks counts in the total and in no row.
    return Comentario(Dimensao) + QStringLiteral("select ") + Valor(Dimensao) + QStringLiteral(" valor\r\n") +
           Corpo(Dimensao, Filtros, false);
}

QString SQLDados(TDimensao Dimensao, const TFiltros& Filtros) {
    QString juncao, colunas;
    Grupo(Dimensao, juncao, colunas);
    const bool produto = Dimensao == TDimensao::Produto;
    return Comentario(Dimensao) + QStringLiteral("select ") + colunas + QStringLiteral(", ") + Quant(Dimensao) +
           QStringLiteral(" quant, ") + Valor(Dimensao) + QStringLiteral(" valor\r\n") + Corpo(Dimensao, Filtros, true) +
           (produto ? QStringLiteral("group by 1, 2, 3\r\norder by 5 desc\r\n")
                    : QStringLiteral("group by 1, 2\r\norder by 4 desc\r\n"));
}

void AtribuirParametros(TParams& Params, const TFiltros& Filtros) {
    Params.ParamByName(QStringLiteral("empresa")).SetAsString(DadosEmpresaAtual().Codigo);
    if (!Filtros.Vendedor.isNull()) Params.ParamByName(QStringLiteral("acodvendedor")).SetAsInteger(Filtros.Vendedor.toInt());
    if (!Filtros.Corretor.isNull()) Params.ParamByName(QStringLiteral("acodcorretor")).SetAsInteger(Filtros.Corretor.toInt());
    const struct {
        const QVariant& Codigo;
        const char* Nome;
    } produto[] = {{Filtros.Grupo, "aclasse"},
                   {Filtros.Subgrupo, "asubclasse"},
                   {Filtros.Fabricante, "fabricante"},
                   {Filtros.Marca, "marca"}};
    for (const auto& f : produto)
        if (TParam* p = Params.FindParam(QLatin1String(f.Nome)); p && !f.Codigo.isNull())
            p->SetAsInteger(f.Codigo.toInt());
}

QVariant CodigoFiltro(const QVariant& Valor) {
    if (Valor.isNull()) return {};
    const QString t = Valor.toString().trimmed();
    bool ok = false;
    t.toInt(&ok);
    return ok ? QVariant(t) : QVariant();
}

}  // namespace uResumoVendas
