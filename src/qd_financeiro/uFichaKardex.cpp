/*
 * Builds a stock card through a database work table in three passes: one insert lays down the
 * opening inventory line and the note items, one execute block values them, and one select reads
 * them back into a list. The passes must run in that order and inside one transaction, because the
 * table is the only thing that carries data from one to the next. The row id sets the sequence in
 * both later passes, so the order of the insert decides the result.
 */
#include "uFichaKardex.h"

#include <DateUtils.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <uEmpresaAtual.h>
#include <uVarConst.h>

namespace uFichaKardex_impl {

// The notes that move stock: neither cancelled nor denied, not of the kinds
// that only accompany goods, the company's.
QString CondicoesNota() {
    // Relies on the aliases tn, n and i, so a query that takes this text must join tipos_nota,
    // notas and notas_items under those names. It also brings in the parameters :acodproduto and
    // :empresa.
    return QStringLiteral(
               "tn.atipo not in ('%1', '%2') and n.astatus not in ('C', 'D') and i.astatus = 'E' and "
               "i.acodproduto = :acodproduto and n.acodempresa = :empresa ")
        .arg(TTiposDocFiscal::SimplesEmissao(), TTiposDocFiscal::SimplesLancamento());
}

// The card's lines in order: the inventory first, then the notes by date.
QString SqlLinhas() {
    // Unit cost of an entry: the item's net value adjusted for taxes and charges, divided by
    // quantity times nunid_trans. The first character of the cst decides how ICMS and IPI count.
    // With vr_liq 100, ICMS 18, IPI 5, ten units and no other charges, cst '000' gives (100 - 18 +
    // 5) / 10 = 8.70, while '100' gives (100 + 18) / 10 = 11.80. A zero quantity yields null
    // instead of a division error.
    const QString custo = QStringLiteral(
        "cast((i.vr_liq - case when substring(i.cst from 1 for 1) <> '1' and substring(i.cst from 2 for 2) in "
        "('00','20') then i.vr_icms else 0.0 end + case when substring(i.cst from 1 for 1) = '1' and "
        "substring(i.cst from 2 for 2) in ('00','10','20') then i.vr_icms else 0.0 end + i.vr_frete + i.vr_frete_ct + "
        "i.vr_icms_st + i.vr_despesas + i.vr_seguro + case when substring(i.cst from 1 for 1) <> '1' then "
        "i.nvaloripi else 0.0 end + i.vr_custo_adic + i.vr_custo_adic_frete) / nullif(i.nqtde * i.nunid_trans, 0) "
        "as double precision)");
    // The ordem column puts the inventory line ahead of the notes whatever its date, and the item
    // id settles ties within a day. Entries are dated by dentsaid and exits by dvenda. Exits go in
    // with unit value 0 because their cost is known only once the lines before them are valued.
    // The coalesce turns the null cost of a zero quantity into 0. Without a matching inventory the
    // card simply begins at the first note.
    return QStringLiteral(
               "insert into tbl_tmp_ficha_kardex (dh_mov, nota_item_id, acodproduto, qtd_ent, vr_unit_ent, vr_tot_ent, "
               "qtd_sai, vr_unit_sai) "
               "select s.dh_mov, s.nota_item_id, :acodproduto, s.qtd_ent, s.vr_unit_ent, s.qtd_ent * s.vr_unit_ent, "
               "s.qtd_sai, s.vr_unit_sai from ("
               "  select 0 ordem, cast(iv.data as date) dh_mov, cast(null as integer) nota_item_id, "
               "    cast(ivi.quant as double precision) qtd_ent, cast(coalesce(ivi.preco_custo, 0) as double "
               "precision) vr_unit_ent, cast(0 as double precision) qtd_sai, cast(0 as double precision) vr_unit_sai "
               "  from inventarios iv inner join inventarios_items ivi on (iv.id = ivi.inventario_id) "
               "  where ivi.id = (select first 1 ii.id from inventarios v inner join inventarios_items ii on (v.id = "
               "ii.inventario_id) where ii.acodproduto = :acodproduto and v.acodempresa = :empresa and v.data < "
               ":dt_ini "
               "order by v.data, v.id desc) "
               "  union all "
               "  select 1, cast(n.dentsaid as date), i.id, i.nqtde * i.nunid_trans, coalesce(%1, 0), 0, 0 "
               "  from notas n inner join notas_items i on (n.id = i.nota_id) inner join tipos_nota tn on "
               "(n.tipo_nota_id = tn.id) "
               "  where n.tipo = 'E' and %2 and n.dentsaid >= :dt_ini "
               "  union all "
               "  select 1, cast(n.dvenda as date), i.id, 0, 0, i.nqtde * i.nunid_trans, 0 "
               "  from notas n inner join notas_items i on (n.id = i.nota_id) inner join tipos_nota tn on "
               "(n.tipo_nota_id = tn.id) "
               "  where n.tipo = 'S' and %2 and i.cfop not in ('5929', '6929') and n.dvenda >= :dt_ini "
               ") s order by s.ordem, s.dh_mov, s.nota_item_id")
        .arg(custo, CondicoesNota());
}

// The running average over the card in line order, the totals and the
// balance's value in centavos, exact. A quantity balance back at zero makes
// the average zero; the exit that brings it there takes the value left, so
// no centavo stays on a card without stock; what is left out at that moment
// leaves at zero.
QString SqlValorizar() {
    // Each exit uses the average left by the line before it. Ten units at 1.00 and ten more at
    // 2.00 give 30.00 over 20, an average of 1.50; an exit of five then takes 7.50 and leaves
    // 22.50. Quantities are doubles, so a balance within 0.0001 counts as zero. Three units worth
    // 10.00 show the closing rule: one leaves at 3.33, and the remaining two take all 6.67. The
    // inventory line has a null atipo, so the return test fails and it keeps its own cost.
    return QStringLiteral(
               "execute block as "
               "declare variable id integer; declare variable atipo varchar(2); "
               "declare variable qtd_ent double precision; declare variable vr_unit_ent double precision; "
               "declare variable vr_tot_ent numeric(18,2); declare variable qtd_sai double precision; "
               "declare variable vr_unit_sai double precision; declare variable vr_tot_sai numeric(18,2); "
               "declare variable saldo double precision = 0; declare variable valor numeric(18,2) = 0; "
               "declare variable medio double precision = 0; declare variable linha integer = 1; "
               "begin "
               "  for select k.id, tn.atipo, k.qtd_ent, k.vr_unit_ent, k.vr_tot_ent, k.qtd_sai, k.vr_unit_sai "
               "      from tbl_tmp_ficha_kardex k left join notas_items ni on (k.nota_item_id = ni.id) "
               "      left join notas n on (ni.nota_id = n.id) left join tipos_nota tn on (n.tipo_nota_id = tn.id) "
               "      order by k.id "
               "      into :id, :atipo, :qtd_ent, :vr_unit_ent, :vr_tot_ent, :qtd_sai, :vr_unit_sai do "
               "  begin "
               "    if (atipo = '%1') then begin vr_unit_ent = medio; vr_tot_ent = qtd_ent * vr_unit_ent; end "
               "    if (linha > 1) then vr_unit_sai = medio; "
               "    saldo = saldo + qtd_ent - qtd_sai; "
               "    if (qtd_sai <> 0 and linha > 1 and abs(saldo) <= 0.0001) then vr_tot_sai = valor + vr_tot_ent; "
               "    else vr_tot_sai = qtd_sai * vr_unit_sai; "
               "    valor = valor + vr_tot_ent - vr_tot_sai; "
               "    if (abs(saldo) > 0.0001) then medio = valor / saldo; else medio = 0; "
               "    update tbl_tmp_ficha_kardex set vr_unit_ent = :vr_unit_ent, vr_tot_ent = :vr_tot_ent, "
               "      vr_unit_sai = iif(qtd_sai <> 0, :vr_unit_sai, 0), vr_tot_sai = iif(qtd_sai <> 0, :vr_tot_sai, "
               "0), "
               "      qtd_saldo = :saldo, vr_custo_medio = :medio, vr_saldo = :valor where id = :id; "
               "    linha = linha + 1; "
               "  end "
               "end")
        .arg(TTiposDocFiscal::DevolucaoVenda());
}

}  // namespace uFichaKardex_impl

using namespace uFichaKardex_impl;

// Returns an empty list when the product has neither an earlier inventory nor notes from the start
// date on. There is no end date, so the card runs to the last note found.
QList<TLinhaFichaKardex> TFichaKardex::Gerar(TDateTime Inicio, const QString& CodProduto) {
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    sessao->StartTransaction();
    QList<TLinhaFichaKardex> linhas;
    try {
        IConsultaPtr q = sessao->NovaConsulta();
        // The valuing and reading statements take every row of the table without a filter, so it
        // must hold nothing but this card.
        q->GetSQL().SetText(QStringLiteral("delete from tbl_tmp_ficha_kardex"));
        q->Execute();
        q->GetSQL().SetText(SqlLinhas());
        q->ParamByName(QStringLiteral("acodproduto")).SetAsString(CodProduto.trimmed());
        q->ParamByName(QStringLiteral("empresa")).SetAsString(DadosEmpresaAtual().Codigo);
        // Cutting the time off matters on both sides of the date: a start of 15:30 still takes in
        // that morning's notes, and an inventory dated the same day is not used as the opening
        // line.
        q->ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(StartOfTheDay(Inicio));
        q->Execute();
        q->GetSQL().SetText(SqlValorizar());
        q->Execute();
        q->GetSQL().SetText(QStringLiteral(
            "select k.id, cast(k.dh_mov as date) data, tn.atipo, n.especie, n.documento, k.nota_item_id, k.qtd_ent, "
            "k.vr_unit_ent, k.vr_tot_ent, k.qtd_sai, k.vr_unit_sai, k.vr_tot_sai, k.qtd_saldo, k.vr_custo_medio, "
            "k.vr_saldo from tbl_tmp_ficha_kardex k left join notas_items ni on (k.nota_item_id = ni.id) left join "
            "notas n on (ni.nota_id = n.id) left join tipos_nota tn on (n.tipo_nota_id = tn.id) order by k.id"));
        // The left joins in this select keep the inventory line, which has no note item to match.
        for (q->Open(); !q->Eof(); q->Next()) {
            const auto f = [&q](const char* Campo) -> TField& { return q->FieldByName(QLatin1String(Campo)); };
            TLinhaFichaKardex l;
            l.Id = f("id").AsInteger();
            l.Data = f("data").AsDateTime();
            // With no note joined, especie comes back null, and that is what marks the opening
            // line here.
            if (f("especie").IsNull())
                l.Descricao = QStringLiteral("Saldo Inicial");
            else
                l.Descricao = QStringLiteral("%1 %2 %3")
                                  .arg(TTiposDocFiscal::DescricaoDoCodigo(f("atipo").AsString().trimmed()),
                                       f("especie").AsString().trimmed() == QLatin1String("N") ? QStringLiteral("NF")
                                                                                               : QStringLiteral("CF"),
                                       f("documento").AsString().trimmed());
            // Kept as a variant so that the null of the opening line survives; an integer would
            // turn it into a number.
            l.NotaItemId = f("nota_item_id").Value();
            l.QtdEnt = f("qtd_ent").AsFloat();
            l.VrUnitEnt = f("vr_unit_ent").AsFloat();
            l.VrTotEnt = f("vr_tot_ent").AsCurrency();
            l.QtdSai = f("qtd_sai").AsFloat();
            l.VrUnitSai = f("vr_unit_sai").AsFloat();
            l.VrTotSai = f("vr_tot_sai").AsCurrency();
            l.QtdSaldo = f("qtd_saldo").AsFloat();
            l.VrCustoMedio = f("vr_custo_medio").AsFloat();
            l.VrSaldo = f("vr_saldo").AsCurrency();
            linhas << l;
        }
        // Reading has to be finished by this point, since the work table's rows do not outlast the
        // commit.
        q->Close();
        sessao->Commit();
    } catch (...) {
        // Any failure undoes the work and goes on to the caller, so a partly read card is never
        // returned.
        sessao->Rollback();
        throw;
    }
    return linhas;
}
