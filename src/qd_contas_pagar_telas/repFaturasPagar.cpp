/*
 * Adapts the TqrFaturas invoice to payables by replacing the text of its two queries and
 * overriding two filling steps. The supplier's columns are renamed to those the inherited layout
 * expects, so the aliases must stay as they are.
 */
#include "repFaturasPagar.h"

#include <QuickRpt.h>

namespace repFaturasPagar_impl {

// The supplier under the column names of the receivables' drawee.
const char* const SqlDados =
    "select f.id id_fatura, f.cliente_id, f.observacao, f.data_emissao data_fatura, f.documento numero_fatura, "
    "f.vr_entrada, fr.acodfornecedor acodcliente, fr.arazaosocial anome, fr.abairro, fr.auf, fr.acidade, "
    "fr.aendereco, fr.nnumero, fr.acep, fr.afone, fr.acpf, fr.acgf, fr.acelular, fr.acgc, fr.atipo, fr.arg, "
    "fr.aemail, cast(null as varchar(20)) vendedor, (select sum(n.valor_contabil) from faturas_items i inner join "
    "notas n on (i.nota_id = n.id) where i.fatura_id = f.id) valor_contabil from faturas f inner join fornecedor fr "
    "on (f.cliente_id = fr.acodfornecedor) where (f.id = :fatura_id) and (f.tipofatura = 'P')";

}  // namespace repFaturasPagar_impl

// Both statements take fatura_id and are not opened here. The left join keeps an item whose
// payable is not found, with null document, amount and date.
TqrFaturasPagar::TqrFaturasPagar() {
    qryDados.SQL().SetText(QLatin1String(repFaturasPagar_impl::SqlDados));
    qryContasReceber_Items.SQL().SetText(
        QStringLiteral("select i.*, c.documento, c.valor_nominal, c.data_emissao from faturas_items i left join "
                       "contaspagar c on (i.cr_id = c.id) where (i.fatura_id = :fatura_id) and (i.tipo = 'C') and "
                       "(i.tipofatura = 'P')"));
    SetTitulo(QStringLiteral("FATURA A PAGAR"));
}

void TqrFaturasPagar::PreencherDetalhe() {
    TqrFaturas::PreencherDetalhe();
    // The blanking has to follow the inherited call, which would otherwise fill these labels
    // again. A name absent from FValores gives a null pointer and is skipped.
    for (const char* nome : {"CREDITO", "ENTRADA", "SALDO", "VENDEDOR"})
        if (TQRLabel* l = FValores.value(QLatin1String(nome))) l->Caption.clear();
}

void TqrFaturasPagar::PreencherListas() {
    // The empty string between the two lists prints as a blank line separating notes from
    // payables.
    qrmListas->Lines = ListaNotas() + QStringList{QString()} +
                       ListaTitulos(QString::fromUtf8("DISCRIMINAÇÃO DAS CONTAS A PAGAR UTILIZADAS"));
}
