/*
 * Builds the SELECT that splits one stored note item into its cost parts, and holds the answer in
 * a read-only client dataset. The constructor links query, provider and client dataset and sets
 * the statement; Abrir then changes just the id parameter and reopens. Each opening ends in
 * cdsDadosAfterOpen, which sets the display formats. The Elementos table drives both the SQL and
 * those formats, so an entry added there gets its total column, its per-unit column and both
 * formats.
 */
#include "dmPropItemNotaModel.h"

#include <dmConnection.h>

#include <QStringList>

namespace dmPropItemNotaModel_impl {

// Each cost element: its column and the expression it comes from. A missing
// value counts as zero, so one null column never blanks a sum.
struct TElemento {
    // Doubles as the stem of the per-unit alias: vr_icms also yields vr_icms_unit, and
    // cdsDadosAfterOpen finds both fields by these names.
    const char* Coluna;
    // May use only the aliases of the FROM clause in MontarSQL. The text is pasted unchanged
    // inside a cast by PorUnidade, so a sum needs no parentheses of its own.
    const char* Expressao;
};
const TElemento Elementos[] = {
    {"vr_subtotal", "coalesce(ni.nqtde * ni.npreco, 0) - coalesce(ni.nvalordesc, 0)"},
    {"vr_icms", "coalesce(ni.vr_icms, 0)"},
    {"vr_icms_st", "coalesce(ni.vr_icms_st, 0)"},
    {"vr_frete", "coalesce(ni.vr_frete, 0) + coalesce(ni.vr_frete_ct, 0)"},
    {"vr_seguro", "coalesce(ni.vr_seguro, 0)"},
    {"vr_despesas", "coalesce(ni.vr_despesas, 0)"},
    {"vr_ipi", "coalesce(ni.vr_ipi, 0) + coalesce(ni.nvaloripi, 0)"},
    {"vr_custo_adic", "coalesce(ni.vr_custo_adic, 0)"},
    {"vr_custo_adic_frete", "coalesce(ni.vr_custo_adic_frete, 0)"},
    {"vr_desp_adu", "coalesce(ni.vr_desp_adu, 0)"},
    {"vr_iof", "coalesce(ni.vr_iof, 0)"},
    {"vr_ii", "coalesce(ni.vr_ii, 0)"},
};

// The operation value: the net value less the ICMS credited (national goods,
// situations 00 and 20), plus the ICMS owed (imported goods, 00, 10 and 20),
// the freight, ST, expenses, insurance, the IPI of national goods and the
// additional costs.
const char* const Operacao =
    "cast(coalesce(ni.vr_liq, 0)"
    " - case when substring(ni.cst from 1 for 1) <> '1' and substring(ni.cst from 2 for 2) in ('00', '20')"
    " then coalesce(ni.vr_icms, 0) else 0 end"
    " + case when substring(ni.cst from 1 for 1) = '1' and substring(ni.cst from 2 for 2) in ('00', '10', '20')"
    " then coalesce(ni.vr_icms, 0) else 0 end"
    " + coalesce(ni.vr_frete, 0) + coalesce(ni.vr_frete_ct, 0) + coalesce(ni.vr_icms_st, 0)"
    " + coalesce(ni.vr_despesas, 0) + coalesce(ni.vr_seguro, 0)"
    " + case when substring(ni.cst from 1 for 1) <> '1' then coalesce(ni.nvaloripi, 0) else 0 end"
    " + coalesce(ni.vr_custo_adic, 0) + coalesce(ni.vr_custo_adic_frete, 0) as double precision)";

// Per single unit of the product: over the quantity times the factor (none
// or 0 counts as 1); nothing for a quantity of 0.
QString PorUnidade(const QString& Expressao) {
    // With an expression worth 240, a quantity of 2 and a factor of 12 this gives 240 / 24 = 10;
    // with a null factor, 240 / 2 = 120. The cast comes before the division so that the quotient
    // is computed in floating point.
    return QStringLiteral("case when coalesce(ni.nqtde, 0) = 0 then null else cast(") + Expressao +
           QStringLiteral(
               " as double precision) / (ni.nqtde * case when coalesce(ni.nunid_trans, 0) = 0 then 1 "
               "else ni.nunid_trans end) end");
}

}  // namespace dmPropItemNotaModel_impl

using namespace dmPropItemNotaModel_impl;

TPropItemNotaModel::TPropItemNotaModel(QObject* Owner) : QObject(Owner) {
    setObjectName(QStringLiteral("PropItemNotaModel"));
    qryDados.setObjectName(QStringLiteral("qryDados"));
    if (Connection) {
        qryDados.SetDatabase(&Connection->GetDatabase());
        qryDados.SetTransaction(&Connection->GetTransaction());
    }
    qryDados.SQL().SetText(MontarSQL());
    dspDados.setObjectName(QStringLiteral("dspDados"));
    dspDados.SetOptions(poIncFieldProps | poReadOnly);
    cdsDados.setObjectName(QStringLiteral("cdsDados"));
    cdsDados.SetProvider(&dspDados);
    cdsDados.SetReadOnly(true);
    // Abrir looks this parameter up by name, so it has to exist before the first opening and match
    // :id in the statement.
    cdsDados.Params().CreateParam(ftInteger, QStringLiteral("id"));
    cdsDados.AfterOpen = [this](TDataSet& D) { cdsDadosAfterOpen(D); };
}

TPropItemNotaModel::~TPropItemNotaModel() = default;

QString TPropItemNotaModel::MontarSQL() {
    QStringList colunas{
        QStringLiteral("ni.id, ni.acodproduto, ni.cst, ni.cfop, ni.nqtde, ni.aunidade, "
                       "ni.nunid_trans, ni.npreco, ni.nvalordesc, ni.npercicms, ni.cst_ipi, "
                       "p.adescricao, p.areferencia, p.aunidade aunidade_interna, op.adescnatope, "
                       "ni.nqtde * coalesce(ni.nunid_trans, 1) nqtde_total")};
    for (const TElemento& e : Elementos)
        colunas << QString::fromLatin1(e.Expressao) + u' ' + QString::fromLatin1(e.Coluna);
    // With cst 000, vr_liq 100, vr_icms 18 and nvaloripi 5 the result is 100 - 18 + 5 = 87; the
    // same amounts with cst 100 give 100 + 18 = 118. A null cst fails every comparison, so neither
    // ICMS nor IPI is counted.
    colunas << QString::fromLatin1(Operacao) + QStringLiteral(" vr_operacao");
    for (const TElemento& e : Elementos)
        colunas << PorUnidade(QString::fromLatin1(e.Expressao)) + u' ' + QString::fromLatin1(e.Coluna) +
                       QStringLiteral("_unit");
    colunas << PorUnidade(QString::fromLatin1(Operacao)) + QStringLiteral(" vr_operacao_unit");
    // The product is matched on the note's company as well as its code; an item without such a
    // product gives no row. The left join keeps an item whose cfop has no operation.
    return QStringLiteral("select ") + colunas.join(QStringLiteral(",\n  ")) +
           QStringLiteral(
               "\nfrom notas_items ni inner join notas n on (n.id = ni.nota_id)\n"
               "inner join produtos p on (ni.acodproduto = p.acodproduto and p.acodempresa = n.acodempresa)\n"
               "left join operacoes op on (ni.cfop = op.acodnatope)\n"
               "where ni.id = :id");
}

void TPropItemNotaModel::Abrir(int ItemId) {
    // Opening a dataset that is already open does nothing, so without this the former item would
    // stay on show.
    cdsDados.Close();
    cdsDados.Params().ParamByName(QStringLiteral("id")).SetAsInteger(ItemId);
    cdsDados.Open();
}

void TPropItemNotaModel::cdsDadosAfterOpen(TDataSet& D) {
    D.FieldByName(QStringLiteral("id")).SetAlignment(Qt::AlignLeft);
    for (const char* c : {"npreco", "nvalordesc"})
        D.FieldByName(QString::fromLatin1(c)).SetDisplayFormat(QStringLiteral(",0.0000"));
    D.FieldByName(QStringLiteral("npercicms")).SetDisplayFormat(QStringLiteral(",0.##%"));
    // Unit shares get four decimals because they can be tiny: 0.50 over 144 units is 0.0035, which
    // two decimals would show as zero.
    for (const TElemento& e : Elementos) {
        D.FieldByName(QString::fromLatin1(e.Coluna)).SetDisplayFormat(QStringLiteral(",0.00"));
        D.FieldByName(QString::fromLatin1(e.Coluna) + QStringLiteral("_unit"))
            .SetDisplayFormat(QStringLiteral(",0.0000"));
    }
    D.FieldByName(QStringLiteral("vr_operacao")).SetDisplayFormat(QStringLiteral(",0.00"));
    D.FieldByName(QStringLiteral("vr_operacao_unit")).SetDisplayFormat(QStringLiteral(",0.0000"));
}
