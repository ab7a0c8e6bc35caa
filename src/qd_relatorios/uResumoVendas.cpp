#include "uResumoVendas.h"

#include <DB.h>
#include <uEmpresaAtual.h>
#include <uVarConst.h>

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
};

// The IBGE macro-regions of the states, the Federal District in the Centre-West.
QString Regiao(bool Sigla) {
    const struct {
        const char* Estados;
        const char* Sigla;
        const char* Nome;
    } regioes[] = {{"'AL','BA','CE','MA','PB','PE','PI','RN','SE'", "NE", "NORDESTE"},
                   {"'AC','AM','AP','PA','RO','RR','TO'", "N", "NORTE"},
                   {"'DF','GO','MS','MT'", "CO", "CENTRO-OESTE"},
                   {"'ES','MG','RJ','SP'", "SE", "SUDESTE"},
                   {"'PR','RS','SC'", "S", "SUL"}};
    QString t = QStringLiteral("case");
    for (const auto& r : regioes)
        t += QStringLiteral(" when n.auf in (%1) then '%2'")
                 .arg(QLatin1String(r.Estados), QString::fromUtf8(Sigla ? r.Sigla : r.Nome));
    return t + QStringLiteral(" else '' end");
}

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
            Colunas = Regiao(true) + QStringLiteral(" codigo, ") + Regiao(false) + QStringLiteral(" descricao");
            return;
    }
}

QString Valor(bool PorItem) {
    return PorItem ? QStringLiteral(
                         "sum(ni.vr_liq + ni.vr_frete + ni.vr_seguro + ni.vr_despesas +  ni.nvaloripi + ni.vr_icms_st)")
                   : QStringLiteral("sum(n.valor_contabil)");
}

// FROM and WHERE shared by the two statements. Products are keyed by company
// as well as by code: the join takes the note's company, or a code both
// companies use would count each line twice.
QString Corpo(TDimensao D, const TFiltros& F, bool ComGrupo) {
    const bool item = Definicao(D).PorItem;
    QString juncao, colunas;
    Grupo(D, juncao, colunas);
    QString t = QStringLiteral("from notas n\r\n");
    if (item)
        t += QStringLiteral("inner join notas_items ni on (n.id = ni.nota_id)\r\n"
                            "inner join produtos p on (ni.acodproduto = p.acodproduto and p.acodempresa = n.acodempresa)\r\n");
    t += QStringLiteral("inner join tipos_nota tn on (n.tipo_nota_id = tn.id)\r\n");
    if (ComGrupo && !juncao.isEmpty()) t += juncao + QStringLiteral("\r\n");
    t += QStringLiteral("where n.dvenda between :dt_ini and :dt_fin\r\n");
    t += QStringLiteral("and n.astatus in ('%1','%2')\r\n")
             .arg(TStatusDocFiscal::Regular(), TStatusDocFiscal::RegularExtemporaneo());
    if (item) t += QStringLiteral("and ni.astatus = 'E'\r\n");
    t += QStringLiteral("and tn.atipo = '%1'\r\n").arg(TTiposDocFiscal::Venda());
    t += QStringLiteral("and n.acodempresa = :empresa\r\n");
    if (!F.Vendedor.isNull()) t += QStringLiteral("and n.acodvendedor = :acodvendedor\r\n");
    if (!F.Corretor.isNull()) t += QStringLiteral("and n.acodcorretor = :acodcorretor\r\n");
    return t;
}

QString Comentario(TDimensao D) { return QStringLiteral("/* %1 */\r\n").arg(QLatin1String(Definicao(D).Classe)); }

}  // namespace

const TDefinicao& Definicao(TDimensao Dimensao) { return Definicoes[static_cast<int>(Dimensao)]; }

QString SQLTotal(TDimensao Dimensao, const TFiltros& Filtros) {
    // The product-group total goes without its join; the others keep theirs,
    // which never changes the sum (left joins on a key).
    const bool comGrupo = Dimensao != TDimensao::Classe;
    return Comentario(Dimensao) + QStringLiteral("select ") + Valor(Definicao(Dimensao).PorItem) +
           QStringLiteral(" valor\r\n") + Corpo(Dimensao, Filtros, comGrupo);
}

QString SQLDados(TDimensao Dimensao, const TFiltros& Filtros) {
    QString juncao, colunas;
    Grupo(Dimensao, juncao, colunas);
    const bool item = Definicao(Dimensao).PorItem;
    return Comentario(Dimensao) + QStringLiteral("select ") + colunas + QStringLiteral(", ") +
           (item ? QStringLiteral("count(*)") : QStringLiteral("count(distinct n.id)")) + QStringLiteral(" quant, ") +
           Valor(item) + QStringLiteral(" valor\r\n") + Corpo(Dimensao, Filtros, true) +
           QStringLiteral("group by 1, 2\r\norder by 4 desc\r\n");
}

void AtribuirParametros(TParams& Params, const TFiltros& Filtros) {
    Params.ParamByName(QStringLiteral("empresa")).SetAsString(DadosEmpresaAtual().Codigo);
    if (!Filtros.Vendedor.isNull()) Params.ParamByName(QStringLiteral("acodvendedor")).SetAsInteger(Filtros.Vendedor.toInt());
    if (!Filtros.Corretor.isNull()) Params.ParamByName(QStringLiteral("acodcorretor")).SetAsInteger(Filtros.Corretor.toInt());
}

QVariant CodigoFiltro(const QVariant& Valor) {
    if (Valor.isNull()) return {};
    const QString t = Valor.toString().trimmed();
    bool ok = false;
    t.toInt(&ok);
    return ok ? QVariant(t) : QVariant();
}

}  // namespace uResumoVendas
