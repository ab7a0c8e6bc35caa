/*
 * Builds the SQL text and bound parameters of the receivable and payable title listings and hands
 * both back in a TConsultaTitulos, without opening the query itself. Each listing starts from the
 * same company and period parameters and the same joins for its side, then adds its own columns,
 * conditions and order. A condition and its parameter are added together, so the text and the map
 * stay in step. Payable open amounts are worked out in the SQL, while receivable rows get theirs
 * from calculated fields, which CriarCamposReceber must create before PreencherValoresReceber
 * fills them row by row.
 */
#include "uListagemTitulos.h"

#include <DB.h>
#include <DateUtils.h>
#include <dmClientes.h>
#include <dmContasReceber.h>
#include <dmEmpresas.h>
#include <dmFornecedores.h>
#include <uQD_Proc.h>
#include <uSQLNegocio.h>

#include <QVariantList>

namespace uListagemTitulos_impl {

// Left joins keep a title in the listing when it has no customer, category or invoice; those
// columns then come back null. The select lists of the three receivable queries rely on the
// aliases cr, c, ct and n.
const QString JoinsTitulosReceber = QStringLiteral(
    "from contasreceber cr left join cliente c on (cr.cliente_id = c.acodcliente) left join categoria ct on "
    "(cr.categoria_id = ct.acodcategoria) left join notas n on (cr.venda_id = n.id)");

// Aliases of the category (Categoria) and of the freight bill (Conhecimento).
QString JoinsTitulosPagar(const char* Categoria, const char* Conhecimento) {
    // The aliases are parameters because the payable queries name these tables differently: the
    // listings by due date use ct and cte, Lancamentos uses c and ct. With "c" and "ct" the
    // category join reads "categoria c on (cp.categoria_id = c.acodcategoria)". A caller's select
    // list must use the same aliases it passes here.
    return QStringLiteral(
               "from contaspagar cp left join fornecedor f on (cp.fornecedor_id = f.acodfornecedor) left join "
               "categoria %1 on (cp.categoria_id = %1.acodcategoria) left join notas n on (cp.nota_id = n.id) left "
               "join conhecimento_transp %2 on (cp.conhecimento_transp_id = %2.id)")
        .arg(QLatin1String(Categoria), QLatin1String(Conhecimento));
}

// The period's two days and the company, which every listing binds.
QVariantMap ParametrosListagem(TDateTime DataIni, TDateTime DataFin) {
    // DateOf drops the time of day, so a period given as 10:30 on one day to 08:00 on another
    // still binds two whole days. The keys must match the :dt_ini, :dt_fin and :empresa
    // placeholders in the queries.
    return {{QStringLiteral("dt_ini"), QVariant::fromValue(DateOf(DataIni))},
            {QStringLiteral("dt_fin"), QVariant::fromValue(DateOf(DataFin))},
            {QStringLiteral("empresa"), CodigoEmpresaAtual()}};
}

// Tests only for presence, not for content: a zero or the code "0" counts as a filter given, and
// so does an empty string that is not null.
bool FiltroDado(const QVariant& V) { return V.isValid() && !V.isNull(); }

// A list shorter than expected yields an invalid QVariant for the missing cell, which FiltroDado
// then reads as no filter.
QVariant CelulaFiltro(const QVariantList& L, int I) { return I < L.size() ? L[I] : QVariant(); }

}  // namespace uListagemTitulos_impl

using namespace uListagemTitulos_impl;

// The position of a cell is its only identification, so the indexes here and the order in
// Parametros must change together. A value that holds no list gives an empty one, which leaves all
// filters unset and the grouping off.
TFiltrosTitulos TFiltrosTitulos::DeParametros(const QVariant& Parametros) {
    const QVariantList l = Parametros.toList();
    TFiltrosTitulos f;
    f.TipoDoc = CelulaFiltro(l, 0);
    f.Pessoa = CelulaFiltro(l, 1);
    f.Status = CelulaFiltro(l, 2);
    f.Situacao = CelulaFiltro(l, 3);
    f.Prioridade = CelulaFiltro(l, 4);
    f.Categoria = CelulaFiltro(l, 5);
    f.AgruparPorCategoria = CelulaFiltro(l, 6).toBool();
    return f;
}

// Writes the cells in the order DeParametros reads them, so filters survive a round trip through a
// single QVariant.
QVariant TFiltrosTitulos::Parametros() const {
    return QVariantList{TipoDoc, Pessoa, Status, Situacao, Prioridade, Categoria, AgruparPorCategoria};
}

// Collects the conditions in a list, adding one for each filter given, and joins them with "and"
// at the end. Status is an ordinary filter here: when it is null, titles of any status are listed,
// unlike PorCategoria, which fixes status 'A'.
TConsultaTitulos TListagemTitulos::Analitico(TLadoTitulos Lado, TDateTime DataIni, TDateTime DataFin,
                                             const TFiltrosTitulos& Filtros) {
    const bool receber = Lado == TLadoTitulos::Receber;
    const QString t = receber ? QStringLiteral("cr") : QStringLiteral("cp");
    TConsultaTitulos c{QString(), ParametrosListagem(DataIni, DataFin)};
    // Receivables are selected by data_vencto_real and payables by data_vencto. These two
    // conditions are always present, so the text after "where" is never empty.
    QStringList onde{t + QStringLiteral(".acodempresa = :empresa"),
                     (receber ? QStringLiteral("cr.data_vencto_real") : QStringLiteral("cp.data_vencto")) +
                         QStringLiteral(" between :dt_ini and :dt_fin")};
    // Valor is a reference to the member of Filtros, not a copy. The loop recognises the person
    // and the priority by comparing addresses, which would stop working if Valor were held by
    // value.
    const struct {
        const QVariant& Valor;
        const char* Coluna;
        const char* Parametro;
    } filtros[] = {{Filtros.TipoDoc, "tipo_doc", "tipo_doc"},
                   {Filtros.Pessoa, receber ? "cliente_id" : "fornecedor_id", "pessoa"},
                   {Filtros.Status, "status", "status"},
                   {Filtros.Situacao, "situacao", "situacao"},
                   {Filtros.Prioridade, "prioridade", "prioridade"},
                   {Filtros.Categoria, "categoria_id", "categoria_id"}};
    for (const auto& f : filtros) {
        // Receivables have no priority.
        if (!FiltroDado(f.Valor) || (receber && &f.Valor == &Filtros.Prioridade)) continue;
        // Column and parameter names come from the fixed table above; the user's value goes only
        // into the parameter map. For a customer filter this gives "cr.cliente_id = :pessoa".
        onde << QStringLiteral("%1.%2 = :%3").arg(t, QLatin1String(f.Coluna), QLatin1String(f.Parametro));
        // The person arrives as text and is bound as a number: " 12 " becomes 12, and text that is
        // not a number becomes 0. The other filters are bound as text.
        c.Parametros.insert(QLatin1String(f.Parametro), &f.Valor == &Filtros.Pessoa
                                                            ? QVariant(f.Valor.toString().trimmed().toInt())
                                                            : QVariant(f.Valor.toString()));
    }
    // The order by clauses use column positions, so moving a column at the head of a select list
    // changes the sorting. For payables, vr_emaberto treats null additions and deductions as zero,
    // since one null would make the whole sum null: nominal 100, abatement 5, interest 2, fine 3
    // and discount 10 give 100 - 5 + 2 + 3 - 10 = 90.
    if (receber)
        c.SQL = QStringLiteral(
                    "/* TqrContasAReceberAnalitico */ select cast(cr.data_vencto as date) data_vencto_trunc, "
                    "cast(cr.data_vencto_real as date) data_vencto_real_trunc, ct.adescricao desc_categ, "
                    "cr.documento, cr.desdobramento, cr.tipo_doc, n.documento num_nota, n.serie, n.modelo, "
                    "c.acodcliente cod_cred_dev, c.anome nome_cred_dev, cr.data_emissao, cr.valor_nominal, "
                    "cr.valor_pago, cr.data_pgto, cr.desconto, cr.vr_abatimento, cr.status, cr.juros, cr.multa, "
                    "cr.data_vencto, cr.data_vencto_real, (coalesce(cr.desconto, 0) + coalesce(cr.vr_abatimento, 0)) "
                    "desc_abat ") +
                JoinsTitulosReceber + QStringLiteral(" where ") + onde.join(QStringLiteral(" and ")) +
                QStringLiteral(" order by 1, 2, 3, 4");
    else
        c.SQL = QStringLiteral(
                    "/* TqrContasAPagarAnalitico */ select cp.data_vencto, ct.adescricao desc_categ, cp.documento, "
                    "cp.desdobramento, cp.tipo_doc, coalesce(n.documento, cte.documento) num_nota, "
                    "coalesce(n.serie, cte.serie) serie, coalesce(n.modelo, cte.modelo) modelo, "
                    "f.acodfornecedor cod_cred_dev, f.arazaosocial nome_cred_dev, cp.data_emissao, "
                    "cp.valor_nominal, cp.juros vr_juros, cp.multa vr_multa, cp.desconto, cp.vr_abatimento, "
                    "(coalesce(cp.desconto, 0) + coalesce(cp.vr_abatimento, 0)) desc_abat, "
                    "(cp.valor_nominal - coalesce(cp.vr_abatimento, 0) + coalesce(cp.juros, 0) + "
                    "coalesce(cp.multa, 0) - coalesce(cp.desconto, 0)) vr_emaberto ") +
                JoinsTitulosPagar("ct", "cte") + QStringLiteral(" where ") + onde.join(QStringLiteral(" and ")) +
                QStringLiteral(" order by 1, 2, 3");
    return c;
}

TConsultaTitulos TListagemTitulos::PorCategoria(TLadoTitulos Lado, TDateTime DataIni, TDateTime DataFin,
                                                const QVariant& Categoria) {
    TConsultaTitulos c{QString(), ParametrosListagem(DataIni, DataFin)};
    // Decides both the extra parameter and the extra condition below; the two must follow the same
    // test, so that :categoria_id is bound exactly when the SQL contains it.
    const bool uma = FiltroDado(Categoria);
    if (uma) c.Parametros.insert(QStringLiteral("categoria_id"), Categoria.toInt());
    // Both sides put category, due date and document in the first three columns, so "order by 1,
    // 2, 3" keeps the rows of a category together, as a report that breaks on category needs.
    if (Lado == TLadoTitulos::Receber)
        c.SQL = QStringLiteral(
                    "/* TqrContasAReceberPorCategoriaAnalitico */ select ct.adescricao desc_categ, "
                    "cast(cr.data_vencto_real as date) data_vencto_trunc, cr.documento, cr.desdobramento, "
                    "cr.tipo_doc, n.documento num_nota, n.serie, n.modelo, c.acodcliente cod_cred_dev, "
                    "c.anome nome_cred_dev, cr.data_emissao, cr.valor_nominal, cr.juros, cr.multa, cr.desconto, "
                    "cr.vr_abatimento, cr.status, cr.data_pgto, cr.data_vencto, cr.data_vencto_real, "
                    "cr.valor_pago ") +
                JoinsTitulosReceber +
                QStringLiteral(
                    " where cr.acodempresa = :empresa and cr.data_vencto_real between :dt_ini and "
                    ":dt_fin") +
                (uma ? QStringLiteral(" and cr.categoria_id = :categoria_id") : QString()) +
                QStringLiteral(" and cr.status = 'A' order by 1, 2, 3");
    else
        c.SQL = QStringLiteral(
                    "/* TqrContasAPagarPorCategoriaAnalitico */ select ct.adescricao desc_categ, cp.data_vencto, "
                    "cp.documento, cp.desdobramento, cp.tipo_doc, coalesce(n.documento, cte.documento) num_nota, "
                    "coalesce(n.serie, cte.serie) serie, coalesce(n.modelo, cte.modelo) modelo, "
                    "f.acodfornecedor cod_cred_dev, f.arazaosocial nome_cred_dev, cp.data_emissao, "
                    "cp.valor_nominal, cp.juros, cp.multa, cp.desconto, "
                    "(cp.valor_nominal + coalesce(cp.juros, 0) + coalesce(cp.multa, 0) - coalesce(cp.desconto, 0)) "
                    "vr_a_pagar ") +
                JoinsTitulosPagar("ct", "cte") +
                QStringLiteral(" where cp.acodempresa = :empresa and cp.data_vencto between :dt_ini and :dt_fin") +
                (uma ? QStringLiteral(" and cp.categoria_id = :categoria_id") : QString()) +
                QStringLiteral(" and cp.status = 'A' order by 1, 2, 3");
    return c;
}

// Selects by issue date instead of due date and sets no condition on status. A receivable without
// a category shows "..." as its category. For payables, vr_em_aberto is the nominal value while
// the status is 'A' and 0 otherwise, so a settled title of 100 is listed but adds nothing to the
// open total.
TConsultaTitulos TListagemTitulos::Lancamentos(TLadoTitulos Lado, TDateTime DataIni, TDateTime DataFin) {
    TConsultaTitulos c{QString(), ParametrosListagem(DataIni, DataFin)};
    if (Lado == TLadoTitulos::Receber)
        c.SQL = QStringLiteral(
                    "/* TqrContasAReceberLancEfetuados */ select cast(cr.data_emissao as date) data_emissao, "
                    "case when ct.adescricao is null then '...' else ct.adescricao end desc_categ, cr.documento, "
                    "cr.desdobramento, cr.tipo_doc, n.documento num_nota, n.serie, n.modelo, "
                    "c.acodcliente cod_cred_dev, c.anome nome_cred_dev, cr.data_vencto, cr.status, "
                    "cr.valor_nominal, cr.data_pgto, cr.data_vencto_real, cr.juros, cr.multa, cr.valor_pago, "
                    "cr.vr_abatimento, cr.desconto ") +
                JoinsTitulosReceber +
                QStringLiteral(
                    " where cr.acodempresa = :empresa and cr.data_emissao between :dt_ini and :dt_fin "
                    "order by 1, 2, 3");
    else
        c.SQL = QStringLiteral(
                    "/* TqrContasAPagarLancEfetuados */ select cast(cp.data_emissao as date) data_emissao, "
                    "c.adescricao desc_categ, cp.documento, cp.desdobramento, cp.tipo_doc, "
                    "coalesce(n.documento, ct.documento) num_nota, coalesce(n.serie, ct.serie) serie, "
                    "coalesce(n.modelo, ct.modelo) modelo, f.acodfornecedor cod_cred_dev, "
                    "f.arazaosocial nome_cred_dev, cp.data_vencto, cp.status, cp.valor_nominal, "
                    "case when cp.status = 'A' then cp.valor_nominal else 0 end vr_em_aberto ") +
                JoinsTitulosPagar("c", "ct") +
                QStringLiteral(
                    " where cp.acodempresa = :empresa and cp.data_emissao between :dt_ini and :dt_fin "
                    "order by 1, 2, 3");
    return c;
}

// Turns the codes into readable names, looking up the person and the category. The status and the
// grouping by category are not mentioned in the text.
QString TListagemTitulos::DescricaoFiltros(TLadoTitulos Lado, const TFiltrosTitulos& Filtros) {
    const bool receber = Lado == TLadoTitulos::Receber;
    QStringList itens;
    if (FiltroDado(Filtros.TipoDoc))
        itens << QStringLiteral("Tipo de Documento: ") + NomeTipoDocumento(Filtros.TipoDoc.toString());
    if (FiltroDado(Filtros.Pessoa)) {
        const int codigo = Filtros.Pessoa.toString().trimmed().toInt();
        QString nome;
        // An unknown person still gets an item, with the code and a placeholder for the name,
        // because the filter does narrow the listing.
        const bool existe = NomePessoa(Lado, codigo, nome);
        // The three texts go into one arg call, which replaces the markers in a single pass; a
        // name that itself contains "%1" is therefore left as it is.
        itens << QStringLiteral("%1: %2-%3")
                     .arg(receber ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor"),
                          Filtros.Pessoa.toString().trimmed(),
                          existe ? nome : QString::fromUtf8("*** Não informado ***"));
    }
    if (FiltroDado(Filtros.Situacao))
        itens << QString::fromUtf8("Situação: ") + NomeSituacaoCheque(Filtros.Situacao.toString());
    // Skipped for receivables because Analitico ignores the priority on that side; the text must
    // not announce a filter that was not applied.
    if (!receber && FiltroDado(Filtros.Prioridade))
        itens << QStringLiteral("Prioridade: ") + NomePrioridade(Filtros.Prioridade.toString());
    if (FiltroDado(Filtros.Categoria)) {
        QString descricao;
        // Unlike an unknown person, a category that is not found adds no item.
        if (LerPrimeiroTexto(QStringLiteral("select adescricao from categoria where acodcategoria = :c"),
                             {{QStringLiteral("c"), Filtros.Categoria.toInt()}}, descricao))
            itens << QStringLiteral("Categoria: ") + descricao;
    }
    return itens.isEmpty() ? QString() : QStringLiteral("Filtros Aplicados: ") + itens.join(QStringLiteral(" / "));
}

bool TListagemTitulos::NomePessoa(TLadoTitulos Lado, int Codigo, QString& Nome) {
    // Cleared before the lookup so that a name left from an earlier call cannot pass for this
    // person's.
    Nome.clear();
    return Lado == TLadoTitulos::Receber ? TClientes::ObterNome(Codigo, Nome) : TFornecedores::ObterNome(Codigo, Nome);
}

QStringList TListagemTitulos::CodigosTipoDocumento() {
    // The digits are codes held as text like the letters, and "0" is a real choice, not the
    // absence of one.
    return {QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("T"), QStringLiteral("B"), QStringLiteral("P"),
            QStringLiteral("E"), QStringLiteral("V"), QStringLiteral("L"), QStringLiteral("O"), QStringLiteral("F"),
            QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
            QStringLiteral("H"), QStringLiteral("N"), QStringLiteral("X")};
}

void TListagemTitulos::CriarCamposReceber(TDataSet& DataSet) {
    // DiasAtraso stands for all four fields: if it exists, the set is taken as already created, so
    // a second call does not add duplicates.
    if (DataSet.FindField(QStringLiteral("DiasAtraso"))) return;
    DataSet.AddField(QStringLiteral("DiasAtraso"), ftInteger, 0, fkCalculated);
    // For a BCD field the size is the number of decimals, here four.
    for (const char* c : {"VR_JUROS", "VR_MULTA", "VR_EMABERTO"})
        DataSet.AddField(QString::fromLatin1(c), ftBCD, 4, fkCalculated);
}

// Works on the current row and needs the fields made by CriarCamposReceber, plus STATUS, JUROS and
// MULTA, which all three receivable queries select.
void TListagemTitulos::PreencherValoresReceber(TDataSet& DataSet) {
    const QString status = DataSet.FieldByName(QStringLiteral("STATUS")).AsString();
    if (status == QLatin1String("A")) {
        // Open titles are left entirely to this call; returning here keeps the zeros below from
        // overwriting its results.
        TContasReceber::PreencherJurosMulta(DataSet);
        return;
    }
    const bool baixado = status == QLatin1String("B");
    DataSet.FieldByName(QStringLiteral("DiasAtraso")).SetAsInteger(0);
    // For status "B", stored interest 3 and fine 2 are shown as 3 and 2 with 0 open and 0 days
    // late. With any other status reaching this point, such as a blank one, all four are 0.
    DataSet.FieldByName(QStringLiteral("VR_JUROS"))
        .SetAsCurrency(baixado ? DataSet.FieldByName(QStringLiteral("JUROS")).AsCurrency() : Currency());
    DataSet.FieldByName(QStringLiteral("VR_MULTA"))
        .SetAsCurrency(baixado ? DataSet.FieldByName(QStringLiteral("MULTA")).AsCurrency() : Currency());
    DataSet.FieldByName(QStringLiteral("VR_EMABERTO")).SetAsCurrency(Currency());
}
