#include "uPrevisaoConsumo.h"

#include "uRelVendas.h"

#include <DateUtils.h>
#include <Variants.h>
#include <uEmpresaAtual.h>
#include <uVarConst.h>
#include <ztFunc.h>

namespace uPrevisaoConsumo {

namespace {

// "(coluna = :parametro)"; Diferente keeps the products with no value in
// the column too: they are outside the group, brand or supplier named.
QString Comparacao(const char* Coluna, const char* Parametro, TComparador C) {
    return QStringLiteral("(%1 %2 :%3)")
        .arg(QLatin1String(Coluna), C == cpDiferente ? QStringLiteral("is distinct from") : QStringLiteral("="),
             QLatin1String(Parametro));
}

}  // namespace

TConsulta Previsao(const TFiltrosPrevisao& F) {
    TConsulta c;
    c.Parametros.insert(QStringLiteral("acodempresa"), DadosEmpresaAtual().Codigo);
    // The notes' own conditions go inside the sum; the product's, outside.
    QStringList notas;
    if (!F.DataIni.isNull()) {
        notas << QStringLiteral("(n.dvenda >= :dt_ini)");
        c.Parametros.insert(QStringLiteral("dt_ini"), QVariant::fromValue(StartOfTheDay(VarToDateTime(F.DataIni))));
    }
    if (!F.DataFin.isNull()) {
        notas << QStringLiteral("(n.dvenda <= :dt_fin)");
        c.Parametros.insert(QStringLiteral("dt_fin"), QVariant::fromValue(EndOfTheDay(VarToDateTime(F.DataFin))));
    }
    QStringList produtos{QStringLiteral("(p.acodempresa = :acodempresa)")};
    if (!F.Descricao.isEmpty()) {
        produtos << QStringLiteral("(p.adescricao like :adescricao)");
        c.Parametros.insert(QStringLiteral("adescricao"),
                            F.Descricao.contains(u'%') ? F.Descricao : F.Descricao + u'%');
    }
    const struct {
        const TFiltroCodigo& Filtro;
        const char* Coluna;
        const char* Parametro;
    } codigos[] = {{F.SubClasse, "p.asubclasse", "asubclasse"},
                   {F.Classe, "p.aclasse", "aclasse"},
                   {F.Fabricante, "p.fabricante_id", "fabricante_id"},
                   {F.Fornecedor, "p.icodforn", "icodforn"}};
    for (const auto& k : codigos) {
        if (k.Filtro.Codigo <= 0) continue;
        produtos << Comparacao(k.Coluna, k.Parametro, k.Filtro.Comparador);
        c.Parametros.insert(QLatin1String(k.Parametro), k.Filtro.Codigo);
    }
    if (!F.Marca.isEmpty()) {
        produtos << Comparacao("p.marca", "marca", F.ComparadorMarca);
        c.Parametros.insert(QStringLiteral("marca"), F.Marca);
    }
    // A return takes back what its sale counted (an untyped note going out
    // is a sale); cancelled notes and lines never count.
    c.SQL = QStringLiteral(
                "/* TfrmDlgParamPrevisaoConsumoProximoPeriodo */\r\n"
                "select\r\n"
                "  v.acodproduto, p.areferencia, p.acodbarras, p.adescricao, p.fabricante_id, fab.afantasia as nome_fabricante,\r\n"
                "  p.aclasse, p.aunidade, p.nestoqatual, p.nprecovenda, p.nprecocompra, p.nprecocompra_nf,\r\n"
                "  c.adescricao as classe_desc, sc.adescricao as subclasse_desc, p.icodforn,\r\n"
                "  forn.afantasia as nome_fornecedor, p.marca, v.qtde as \"SUM\", p.aobservacao\r\n"
                "from\r\n"
                "  (select i.acodproduto, sum(iif(t.atipo = '%2', -i.nqtde, i.nqtde)) qtde\r\n"
                "   from notas n\r\n"
                "   inner join notas_items i on (i.nota_id = n.id)\r\n"
                "   left join tipos_nota t on (n.tipo_nota_id = t.id)\r\n"
                "   where (t.atipo in ('%1', '%2') or n.tipo_nota_id is null and n.tipo = 'S') and (n.acodempresa = :acodempresa)\r\n"
                "     and (n.astatus in ('%3', '%4')) and (i.astatus = '%3')%5\r\n"
                "   group by 1) v\r\n"
                "  inner join produtos p on (p.acodproduto = v.acodproduto)\r\n"
                "  left join subclasses sc on (sc.acodsubclasse = p.asubclasse)\r\n"
                "  left join classes c on (c.acodclasse = p.aclasse)\r\n"
                "  left join fornecedor forn on (p.icodforn = forn.acodfornecedor)\r\n"
                "  left join fornecedor fab on (p.fabricante_id = fab.acodfornecedor)\r\n"
                "where %6\r\n"
                "order by p.adescricao")
                .arg(TTiposDocFiscal::Venda(), TTiposDocFiscal::DevolucaoVenda(), TStatusDocFiscal::Regular(),
                     TStatusDocFiscal::RegularExtemporaneo(),
                     notas.isEmpty() ? QString() : QStringLiteral(" and ") + notas.join(QStringLiteral(" and ")),
                     produtos.join(QStringLiteral(" and ")));
    return c;
}

double QtdeMedia(double Vendido, int Dias) { return Dias > 0 ? Arredondar(2, Vendido / Dias) : 0; }

double QtdeSugerida(double Vendido, double Media, int Margem, double Estoque) {
    const double s = Arredondar(2, Vendido + Margem * Media - Estoque);
    return s > 0 ? s : 0;
}

QString ObservacaoNumaLinha(QString Observacao) {
    for (QChar quebra : {QChar(u'\r'), QChar(u'\n')})
        if (const qsizetype i = Observacao.indexOf(quebra); i >= 0) Observacao[i] = u' ';
    return Observacao;
}

}  // namespace uPrevisaoConsumo
