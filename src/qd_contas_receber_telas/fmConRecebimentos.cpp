/*
 * Lets the user search receivable titles and act on what was found. The constructor builds the
 * criteria, grid columns, links and menus on top of the base form's, and FormCreate then applies
 * the user's rights to them. A search turns the criteria into one SELECT with bound values on
 * ztQuery1, and the fields with no column behind them are filled row by row as the result is read.
 * Commands work on the current row, on the rows marked in dbgResultados, or on the whole result,
 * which is then handed on as criteria taken from the query. Field names tie the parts together:
 * the select list, the calculated fields, the grid columns and the commands must agree on them.
 */
#include "fmConRecebimentos.h"

#include "dmBoletos.h"
#include "fmDlgMudaCateg.h"
#include "fmDlgParaBaixaAutom.h"
#include "fmDlgParamEmitirBoleto.h"
#include "fmDlgGerarRemessaCobranca.h"
#include "fmDlgParamReNegociacaoTitulos.h"
#include "fmDlgPropRecbtoEletr.h"
#include "fmDlgPropRecebimento.h"
#include "repContasAReceber.h"
#include "repContasAReceberVencto.h"
#include "repContasReceberDetalhado.h"
#include "uCriteriosTitulos.h"
#include "uBaixaTodosRecebimentos.h"
#include "uDocumentosReceber.h"
#include "uEditsData.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Guard.h>
#include <IBSQL.h>
#include <MessageHook.h>
#include <Passthru.h>
#include <SysUtils.h>
#include <dmClientes.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmContasReceber.h>
#include <dmEmpresas.h>
#include <dmRelatorios.h>
#include <dmUsuarios.h>
#include <dmVendedores.h>
#include <fmDlgAutorizacao.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgPesquisaVendedor.h>
#include <fmDlgStatus.h>
#include <uAlteracaoTitulos.h>
#include <uAppCore.h>
#include <uImpressoraRaw.h>
#include <uQD_Proc.h>
#include <uTypes.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDialogs.h>
#include <ztFunc.h>
#include <ztHyperText.h>

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmConRecebimentos_impl {

// The column each document kind compares and the edit's length for it.
struct TTipoDoc {
    const char* Nome;
    const char* Coluna;  // empty: the FROM clause filters
    int Tamanho;
};
// The position in this table is the combo's index and, through a cast, the TTipoDocumento value,
// so entries can't be reordered without changing the enum too. Entries 2 and 3 leave the column
// empty because NotaDeOrigem filters them inside the join.
const TTipoDoc TiposDocumento[] = {
    {"No Documento", "cr.documento", 25},          {"No Pedido", "p.numero", 11},
    {"No DF Origem", "", 9},                       {"No DF Vinculado", "", 9},
    {"No Cheque", "cr.cheque_no", 10},             {"Nosso Numero", "cr.nosso_numero", 18},
    {"Observação", "cr.observacao", 80},           {"Observação Adicional", "cr.aobs_adicional", 80},
    {"Vendedor (Nome)", "v.anome", 45},            {"Vendedor (Apelido)", "v.aapelido", 30},
    {"Código NSU", "cr.crt_nsu", 12},              {"Rede Adquirente", "cr.crt_rede_adq", 8},
    {"Nome Administradora", "cr.crt_nome_adm", 12}, {"No Autorização", "cr.crt_num_autz", 6},
};

// The digits of Texto, the last Tamanho of them, padded with zeros on the left.
QString Digitos(const QString& Texto, int Tamanho) {
    // Non-digits are dropped before the cut and the padding. "12.345" with Tamanho 9 gives
    // "000012345"; "1234567" with 6 loses its first digit and gives "234567"; a text without
    // digits gives all zeros.
    QString d;
    for (const QChar c : Texto)
        if (c.isDigit()) d += c;
    return d.right(Tamanho).rightJustified(Tamanho, QLatin1Char('0'));
}

// The originating note as a derived table, filtered by its number (or its
// linked note's) when the kind asks; the numbers are bound.
// The originating note (a receipt) may have several notes linked to it; only the first of each number is
// joined, so that a title shows once per linked number without a distinct that sorts every match before the
// first row.
QString NotaDeOrigem(TfrmConRecebimentos::TTipoDocumento Tipo, bool Filtrar) {
    // The outer query reads the note through the alias n, so the columns listed here are what it
    // can use: n.documento and n.doc_vinc for the grid, n.acodvendedor for the seller's join and
    // filter.
    const QString cabeca = QStringLiteral(
        " join (select n.id, n.documento, n.acodempresa, n.acodvendedor, n_vinc.documento doc_vinc\r\n  from notas n\r\n");
    // Of linked notes 10 and 12, both numbered 55, note 12 is dropped because note 10 has a lower
    // id; a note numbered 56 still yields a second row. "is not distinct from" treats two nulls as
    // equal, so linked notes without a number collapse into one as well.
    const QString vinculo = QStringLiteral(
        " join notas n_vinc on (n.id = n_vinc.cupom_id and not exists (select 1 from notas n_ant where "
        "n_ant.cupom_id = n_vinc.cupom_id and n_ant.id < n_vinc.id and n_ant.documento is not distinct from "
        "n_vinc.documento))\r\n");
    // The note must match both the sale's id and the company, so the same id in another company is
    // not picked up.
    const QString pe = QStringLiteral("  ) n on (cr.venda_id = n.id and cr.acodempresa = n.acodempresa)");
    // Both joins are inner here: a title with no note, or whose note has no linked note of that
    // number, leaves the result. The three parameters get their values in btnPesquisarClick, which
    // must bind them whenever this branch is taken.
    if (Filtrar && Tipo == TfrmConRecebimentos::tdDFVinculado)
        return QStringLiteral(" inner") + cabeca + QStringLiteral("    inner") + vinculo +
               QStringLiteral("  where (n_vinc.documento = :doc_df9) or (n_vinc.documento = :doc_df6) or "
                              "(n_vinc.documento = :doc_df)\r\n") +
               pe;
    // The number is compared on the originating note itself, so the linked note stays a left join:
    // a note that matches but has nothing linked still brings its title, with doc_vinc null.
    if (Filtrar && Tipo == TfrmConRecebimentos::tdDFOrigem)
        return QStringLiteral(" inner") + cabeca + QStringLiteral("    left") + vinculo +
               QStringLiteral("  where (n.documento = :doc_df9) or (n.documento = :doc_df6) or (n.documento = :doc_df)\r\n") +
               pe;
    // With no note filter both joins are left, so titles that never came from a sale remain in the
    // result.
    return QStringLiteral(" left") + cabeca + QStringLiteral("    left") + vinculo + pe;
}

// The situation codes' captions in the clip menu.
const char* const NomesSituacao[] = {"Ok", "Carteira", "Advogado", "Protesto", "Custodia", "Dev 1 vez", "Dev 2 vzs",
                                     "compensação"};

// Calculated columns with no database column: the grid sorts them in memory.
bool ColunaCalculada(const QString& Campo) {
    // The comparison is case-sensitive and the names are in lower case; dbgResultadosTitleClick
    // lowers the column's name before asking.
    return Campo == QLatin1String("vr_juros") || Campo == QLatin1String("vr_multa") ||
           Campo == QLatin1String("vr_emaberto");
}

// The SQL of a calculated money column for sorting: interest (simple, months
// of 30 days, on the face value less the abatement, from the real due day to
// :ord_hoje), the stored fine or :ord_multa % of that base once overdue, and
// the open amount; a settled title shows its recorded interest and fine.
QString ExpressaoCalculada(const QString& Campo) {
    // Without the coalesce a title with a null abatement would make the whole expression null and
    // sort apart from the others.
    const QString base = QStringLiteral("(cr.valor_nominal - coalesce(cr.vr_abatimento, 0))");
    // Days late, never negative. A null due date makes the comparison unknown, so iif takes its
    // second value and the title counts as zero days late. The casts give the bare parameter a
    // type.
    const QString dias = QStringLiteral("iif(cast(:ord_hoje as date) > cr.data_vencto_real, "
                                        "datediff(day from cr.data_vencto_real to cast(:ord_hoje as date)), 0)");
    // The divisor 3000 is 100 for the percentage times 30 days of a month. On a base of 1000.00,
    // 15 days late at 2% a month: 1000 * 15 * 2 / 3000 = 10.00.
    const QString juros = QStringLiteral("(") + base + QStringLiteral(" * ") + dias +
                          QStringLiteral(" * cast(:ord_taxa as double precision) / 3000)");
    // The percentage is charged once, whatever the number of days: 1000.00 at 2% gives 20.00 after
    // one day or after sixty. A stored fine other than zero replaces it, even on a title that is
    // not overdue.
    const QString multa = QStringLiteral("iif(coalesce(cr.multa, 0) <> 0, cr.multa, iif(") + dias +
                          QStringLiteral(" > 0, ") + base + QStringLiteral(" * cast(:ord_multa as double precision) / 100, 0))");
    // A status other than 'A' and 'B' sorts as zero, the same value ztQuery1CalcFields shows for
    // it.
    if (Campo == QLatin1String("vr_juros"))
        return QStringLiteral("iif(cr.status = 'A', ") + juros + QStringLiteral(", iif(cr.status = 'B', cr.juros, 0))");
    if (Campo == QLatin1String("vr_multa"))
        return QStringLiteral("iif(cr.status = 'A', ") + multa + QStringLiteral(", iif(cr.status = 'B', cr.multa, 0))");
    // Continuing the figures above, with a discount of 5.00: 1000 + 10 + 20 - 5 = 1025.00. Any
    // title that is not open sorts as 0.
    return QStringLiteral("iif(cr.status = 'A', ") + base + QStringLiteral(" + ") + juros + QStringLiteral(" + ") + multa +
           QStringLiteral(" - coalesce(cr.desconto, 0), 0)");
}

// Labels and formats of the result's fields (the grid's own captions win).
struct TRotulo {
    // CriarComponentes matches this name to the one in Colunas with an exact comparison, so the
    // letter case must be the same in both tables ("Vr_Juros", not "VR_JUROS").
    const char* Campo;
    const char* Rotulo;
    // Empty leaves the field's display format as it is.
    const char* Formato;
};
// Read twice: by CriarComponentes, to caption the columns before there is a result, and by
// ztQuery1AfterOpen, to label and format the fields of each result. An entry whose field is not in
// the result is skipped.
const TRotulo Rotulos[] = {
    {"DOCUMENTO", "Doc. No.", ""},          {"CLIENTE_ID", "Cod. Cliente", ""},
    {"NOME", "Nome", ""},                   {"DATA_EMISSAO", "Emissão", "dd/mm/yyyy"},
    {"DATA_VENCTO", "Vencimento", "dd/mm/yyyy"}, {"DATA_PGTO", "Pagamento", "dd/mm/yyyy"},
    {"DATA_VENCTO_REAL", "Vencimento Real", "dd/mm/yyyy"}, {"VALOR_NOMINAL", "Vr. Nominal", "##,###,##0.00"},
    {"VALOR_PAGO", "Vr. Pago", "##,###,##0.00"}, {"VR_ABATIMENTO", "Vr. Abatimento", ",0.00"},
    {"STATUS", "Status", ""},               {"ASTATUS", "Desc. Status", ""},
    {"CATEGORIA", "Categoria", ""},         {"DESDOBRAMENTO", "Parc.", ""},
    {"TipoDoc", "Desc. Tipo Doc", ""},      {"ASituacao", "Situação", ""},
    {"CHEQUE_NO", "No Cheque", ""},         {"NUMERO", "No. Ped.", "000000000"},
    {"DiasAtraso", "Dias Atraso", ""},      {"OBSERVACAO", "Observações", ""},
    {"NOSSO_NUMERO", "Nosso Núm.", ""},     {"NOME_EMITENTE", "Emitente", ""},
    {"BLOQUEADA", "Conta Bloqueada", ""},   {"MOTIVO", "Motivo Bloqueio", ""},
    {"DESC_BLOQUEADA", "Conta Bloqueada", ""}, {"DESC_CONTA", "Conta", ""},
    {"NOME_FONE", "Fone", ""},              {"Vr_Juros", "Vr. Juros", "##,###,##0.00"},
    {"Vr_Multa", "Vr. Multa", "##,###,##0.00"}, {"DESCONTO", "Vr. Desc", "##,###,##0.00"},
    {"JUROS", "Juros", ""},                 {"MULTA", "Multa", ""},
    {"Vr_EmAberto", "Vr. Em Aberto", "##,###,##0.00"}, {"CRT_NSU", "NSU Cartão", ""},
    {"CRT_NUM_AUTZ", "No. Autz. Cartão", ""}, {"CRT_REDE_ADQ", "Rede ADQ Cartão", ""},
    {"CRT_NOME_ADM", "Nome ADM Cartão", ""}, {"NUM_DOC_ORIG", "No. DF Origem", ""},
    {"NUM_DOC_VINC", "No. DF Vinculado", ""}, {"LOTE_REMESSA", "Lote Remessa", ""},
    {"DATA_REMESSA", "Remessa", "dd/mm/yyyy"},
};

// The grid's columns in order, with the captions the grid sets.
const std::pair<const char*, const char*> Colunas[] = {
    {"DOCUMENTO", "Doc Nº"},   {"DESDOBRAMENTO", "Parc"}, {"NOME_FONE", "Nome"},   {"TipoDoc", "Tipo Doc"},
    {"DATA_EMISSAO", ""},      {"DATA_VENCTO", ""},       {"DATA_VENCTO_REAL", "Vencto Real"},
    {"DATA_PGTO", ""},         {"VALOR_NOMINAL", ""},     {"VR_ABATIMENTO", ""},   {"Vr_Juros", ""},
    {"Vr_Multa", ""},          {"DESCONTO", ""},          {"VALOR_PAGO", ""},      {"Vr_EmAberto", ""},
    {"CHEQUE_NO", "Cheque"},   {"ASTATUS", "Status"},     {"ASituacao", ""},       {"NOME_EMITENTE", ""},
    {"CATEGORIA", ""},         {"NUM_DOC_ORIG", ""},      {"NUM_DOC_VINC", ""},    {"NUMERO", "Nº Pedido"},
    {"DiasAtraso", ""},        {"OBSERVACAO", ""},        {"NOSSO_NUMERO", "Nosso Numero"}, {"DATA_REMESSA", "Remessa"},  {"LOTE_REMESSA", "Lote Rem."},
    {"DESC_BLOQUEADA", ""},    {"MOTIVO", ""},            {"DESC_CONTA", ""},      {"CRT_NSU", "NSU"},
    {"CRT_NOME_ADM", "Nome Adm"}, {"CRT_NUM_AUTZ", "Autorização"}, {"CRT_REDE_ADQ", "Rede Adq."},
};

// OK with no category in the list changes nothing, and says so.
QString NenhumaCategoria() { return QString::fromUtf8("Nenhuma categoria foi escolhida; nenhum título foi alterado."); }

TztEdit* EditCodigo(QWidget* Pai, const char* Nome) {
    auto* e = new TztEdit(Pai, QString::fromLatin1(Nome));
    e->SetEditStyle(esInteger);
    e->setFixedWidth(70);
    return e;
}

}  // namespace fmConRecebimentos_impl

using namespace fmConRecebimentos_impl;

// One set of hooks shared by every instance of the form, created on the first call. A hook that
// was never filled stays empty, and actAbrirNF is disabled while AbrirNota is.
TfrmConRecebimentos::TServicos& TfrmConRecebimentos::Servicos() {
    static TServicos s;
    return s;
}

// The base constructor has to finish first, because CriarComponentes puts its widgets into the
// tabs, grids, rows and menus the base created.
TfrmConRecebimentos::TfrmConRecebimentos(QWidget* Owner) : TfrmConTitulos(Owner) {
    setObjectName(QStringLiteral("frmConRecebimentos"));
    SetCaption(QStringLiteral("Consulta Recebimentos"));
    SetChavePrograma(QStringLiteral("CONRECEBIMENTOS"));
    // FormCreate loads the grid's layout from this file and the destructor writes it back, so both
    // depend on the name being set here.
    FArquivoColunas = QStringLiteral("ConRecebimentos.col");
    CriarComponentes();
}

// This body runs before the base class is destroyed, so the grid still exists when its columns are
// written.
TfrmConRecebimentos::~TfrmConRecebimentos() {
    // FormDestroy: the grid's layout kept for the next time.
    Guard([this] { dbgResultados->SaveColumnsToFile(FArquivoColunas); });
}

// The widgets of the criteria get their items and first values before their signals are connected
// at the end. Connected earlier, the handlers would run on a form still missing parts. CriarLinks
// goes before CriarMenus, which connects one of the links.
void TfrmConRecebimentos::CriarComponentes() {
    // These names have no counterpart in the SELECT; ztQuery1CalcFields fills them for each row.
    // They are declared before the first search so that they are there when the query opens.
    ztQuery1.AddField(QStringLiteral("ASTATUS"), ftString, 20, fkCalculated);
    ztQuery1.AddField(QStringLiteral("TipoDoc"), ftString, 30, fkCalculated);
    ztQuery1.AddField(QStringLiteral("ASituacao"), ftString, 30, fkCalculated);
    ztQuery1.AddField(QStringLiteral("DiasAtraso"), ftInteger, 0, fkCalculated);
    for (const char* c : {"Vr_Juros", "Vr_Multa", "Vr_EmAberto"})
        ztQuery1.AddField(QString::fromLatin1(c), ftBCD, 4, fkCalculated);

    QWidget* a = tbsAvancada;
    chkCliente->setText(QStringLiteral("&Cliente"));
    chkEmitente = new QCheckBox(QStringLiteral("&Emitente"), a);
    chkEmitente->setObjectName(QStringLiteral("chkEmitente"));
    edtEmitenteID = EditCodigo(a, "edtEmitenteID");
    edtNomeEmitente = new TztEdit(a, QStringLiteral("edtNomeEmitente"));
    edtNomeEmitente->SetReadOnly(true);
    spdFindEmitente = new QToolButton(a);
    spdFindEmitente->setObjectName(QStringLiteral("spdFindEmitente"));
    spdFindEmitente->setToolTip(QStringLiteral("Clique aqui para pesquisar os Emitentes."));
    chkVendedor = new QCheckBox(QStringLiteral("&Vendedor"), a);
    chkVendedor->setObjectName(QStringLiteral("chkVendedor"));
    edtCod_Vendedor = EditCodigo(a, "edtCod_Vendedor");
    edtNomeVendedor = new TztEdit(a, QStringLiteral("edtNomeVendedor"));
    edtNomeVendedor->SetReadOnly(true);
    spdFindVendedor = new QToolButton(a);
    spdFindVendedor->setObjectName(QStringLiteral("spdFindVendedor"));
    for (QToolButton* b : {spdFindEmitente, spdFindVendedor}) b->setIcon(spdFindCliente->icon());
    chkBloqueados = new QCheckBox(QStringLiteral("Clientes Bloqueados"), a);
    chkBloqueados->setObjectName(QStringLiteral("chkBloqueados"));
    // cboStatusChange counts on this entry being index 3, so no item may be placed before it
    // without changing the tests there.
    cboStatus->addItem(QStringLiteral("Abertos + Baixados"));
    cboTipoData->clear();
    // btnPesquisarClick picks the date column by these positions: 0 real due date, 1 payment, 2
    // issue.
    cboTipoData->addItems({QStringLiteral("Vencimento"), QStringLiteral("Pagamento"), QStringLiteral("Emissão")});
    cboOrigemData = new QComboBox(a);
    cboOrigemData->setObjectName(QStringLiteral("cboOrigemData"));
    // Position 0 takes the issue date of the order (p.dataemissao), position 1 that of the title
    // (cr.data_emissao). The choice is read only when the date kind is issue, and starts on the
    // title's.
    cboOrigemData->addItems({QStringLiteral("Pedido/OS"), QStringLiteral("Faturamento")});
    cboOrigemData->setCurrentIndex(1);
    cboOrigemData->hide();
    chkLike->setText(QStringLiteral("Semelhantes"));
    // Builds a row in which Estica takes the spare width. Without one a stretch is added at the
    // end, so the widgets stay together on the left.
    auto Linha = [](std::initializer_list<QWidget*> Ws, QWidget* Estica = nullptr) {
        auto* h = new QHBoxLayout;
        h->setSpacing(3);
        for (QWidget* w : Ws) h->addWidget(w, w == Estica ? 1 : 0);
        if (!Estica) h->addStretch();
        return h;
    };
    // Beside the final date: the origin of an issue date.
    if (auto* linhaFin = gradeAvancada->itemAtPosition(1, 1)->layout())
        static_cast<QHBoxLayout*>(linhaFin)->insertWidget(3, cboOrigemData);
    // The cell belongs to the base form's grid and is found by row and column, so the base must
    // have filled it by now. layout() is null when the cell holds a widget instead of a row, and
    // then the check box is not placed.
    if (auto* linhaStatus = gradeAvancada->itemAtPosition(2, 1)->layout())
        static_cast<QHBoxLayout*>(linhaStatus)->insertWidget(1, chkBloqueados);
    gradeAvancada->addWidget(chkEmitente, 1, 2);
    gradeAvancada->addLayout(Linha({edtEmitenteID, edtNomeEmitente, spdFindEmitente}, edtNomeEmitente), 1, 3);
    gradeAvancada->addWidget(chkVendedor, 4, 2);
    gradeAvancada->addLayout(Linha({edtCod_Vendedor, edtNomeVendedor, spdFindVendedor}, edtNomeVendedor), 4, 3);

    cboTipoDocumento = new QComboBox(this);
    cboTipoDocumento->setObjectName(QStringLiteral("cboTipoDocumento"));
    for (const TTipoDoc& t : TiposDocumento) cboTipoDocumento->addItem(QString::fromUtf8(t.Nome));
    // Adding items to an empty combo selects the first one, so the selection is cleared again.
    // With index -1 a search ignores the document text until the user picks a kind.
    cboTipoDocumento->setCurrentIndex(-1);
    linhaDocumento->insertWidget(1, cboTipoDocumento);
    // The length in force until a kind is chosen; from then on cboTipoDocChange applies the one in
    // TiposDocumento.
    edtDocAPesq->SetMaxLength(25);

    auto* grupo = new QGroupBox(QString::fromUtf8("Endereço a Ser I&mpresso"), this);
    grupo->setObjectName(QStringLiteral("rgEndereco"));
    auto* g = new QHBoxLayout(grupo);
    g->setContentsMargins(4, 0, 4, 0);
    rbEnderecoPrincipal = new QRadioButton(QStringLiteral("Principal"), grupo);
    rbEnderecoPrincipal->setObjectName(QStringLiteral("rbEnderecoPrincipal"));
    // The two buttons exclude each other because they share the group as parent, so reading this
    // one is enough: checked means the main address, clear means the secondary one. The promissory
    // notes and the pre-printed duplicates receive it as a flag.
    rbEnderecoPrincipal->setChecked(true);
    rbEnderecoSecundario = new QRadioButton(QString::fromUtf8("Secundário"), grupo);
    rbEnderecoSecundario->setObjectName(QStringLiteral("rbEnderecoSecundario"));
    g->addWidget(rbEnderecoPrincipal);
    g->addWidget(rbEnderecoSecundario);
    chkSubTotal = new QCheckBox(QStringLiteral("Mostrar Sub Total"), a);
    chkSubTotal->setObjectName(QStringLiteral("chkSubTotal"));
    QHBoxLayout* legenda = NovaLegenda({{"Para Hoje", "blue"}, {"A Vencer", "green"}, {"Atrasado", "red"},
                                        {"Baixado", "black"}});
    gradeAvancada->addLayout(Linha({grupo, chkSubTotal}), 5, 0, 1, 2);
    gradeAvancada->addLayout(legenda, 5, 2, 1, 2);

    lblTotal->setText(QStringLiteral("Total Nominal:"));
    lblDescAbat->setText(QStringLiteral("Total (Desc/Abatim):"));
    lblEmAberto->setText(QStringLiteral("Total Em Aberto:"));

    TColumns& colunas = dbgResultados->Columns();
    // Before the first search there are no fields to lend their labels: the
    // columns carry the captions the search's fields get.
    {
        // The braces around the loop limit the life of this object to it, so all the columns are
        // added as one update.
        const TColumnsUpdate umaVez(colunas);
        for (const auto& [campo, titulo] : Colunas) {
            TColumn& c = colunas.Add(QString::fromLatin1(campo));
            // The title in Colunas wins and Rotulos fills the blanks: DATA_EMISSAO has none and
            // becomes "Emissão", while DATA_VENCTO_REAL keeps "Vencto Real" although Rotulos has a
            // longer label for it. The first match ends the search, since caption is no longer
            // empty.
            const char* caption = titulo;
            for (const TRotulo& r : Rotulos)
                if (!*caption && qstrcmp(r.Campo, campo) == 0) caption = r.Rotulo;
            if (*caption) c.Title().SetCaption(QString::fromUtf8(caption));
        }
    }
    CriarLinks();
    CriarMenus();

    // Hiding the fields does not clear them. The code typed stays in the edit, but a search reads
    // it only while the box is checked.
    Ligar(chkEmitente, &QCheckBox::toggled, this, [this](bool v) {
        for (QWidget* w : {static_cast<QWidget*>(edtEmitenteID), static_cast<QWidget*>(edtNomeEmitente),
                           static_cast<QWidget*>(spdFindEmitente)})
            w->setVisible(v);
    });
    Ligar(chkVendedor, &QCheckBox::toggled, this, [this](bool v) {
        for (QWidget* w : {static_cast<QWidget*>(edtCod_Vendedor), static_cast<QWidget*>(edtNomeVendedor),
                           static_cast<QWidget*>(spdFindVendedor)})
            w->setVisible(v);
    });
    Ligar(cboTipoData, &QComboBox::currentIndexChanged, this, &TfrmConRecebimentos::cboTipoDataChange);
    // The kind of document number searched (cboTipoDocumento) is not the type of title
    // (cboTipoDoc). Both end in cboTipoDocChange, which refreshes what depends on either one.
    Ligar(cboTipoDocumento, &QComboBox::currentIndexChanged, this, [this] { cboTipoDocChange(); });
    Ligar(edtClienteID, &TztCustomEdit::Exit, this, &TfrmConRecebimentos::edtClienteIDExit);
    Ligar(edtEmitenteID, &TztCustomEdit::Exit, this, &TfrmConRecebimentos::edtEmitenteIDExit);
    Ligar(edtCod_Vendedor, &TztCustomEdit::Exit, this, &TfrmConRecebimentos::edtCod_VendedorExit);
    Ligar(spdFindCliente, &QToolButton::clicked, this, &TfrmConRecebimentos::spdFindClienteClick);
    Ligar(spdFindEmitente, &QToolButton::clicked, this, &TfrmConRecebimentos::spdFindEmitenteClick);
    Ligar(spdFindVendedor, &QToolButton::clicked, this, &TfrmConRecebimentos::spdFindVendedorClick);
    Ligar(dbgResultados, &QAbstractItemView::doubleClicked, this, &TfrmConRecebimentos::dbgResultadosDblClick);
    Ligar(popGridClip, &QMenu::aboutToShow, this, &TfrmConRecebimentos::PopupMenu1Change);
    // The style is worked out from the real due date, not from the nominal one in DATA_VENCTO.
    dbgResultados->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        EstiloPorVencimento(Estilo, QStringLiteral("DATA_VENCTO_REAL"));
    };
    // A refresh does not go through btnPesquisarClick, so the totals are worked out again here to
    // follow the rows just read.
    ztQuery1.AfterRefresh = [this](TDataSet&) { CalcularTotais(); };
}

void TfrmConRecebimentos::CriarLinks() {
    hypExcluir->hide();
    hypCancelar->hide();
    // The documents get a row of their own above the base's operations.
    auto* documentos = new QHBoxLayout;
    // The parent of a nested layout is the layout that holds it. Inserting at the index of
    // linhaLinks pushes that row down, which leaves the documents above it.
    if (auto* painel = qobject_cast<QBoxLayout*>(linhaLinks->parent()))
        painel->insertLayout(painel->indexOf(linhaLinks), documentos);
    // NovoLink leaves the link in the base's row, so it is taken out of there before it joins this
    // one. removeWidget only ends the placing; the link itself lives on.
    auto Link = [&](const char* Nome, const char* Texto) {
        TztHyperText* h = NovoLink(Nome, QString::fromUtf8(Texto));
        linhaLinks->removeWidget(h);
        documentos->addWidget(h);
        return h;
    };
    hypCircular = Link("hypCircular", "Emitir Circular Cobrança");
    hypCarnePreImpresso = Link("hypCarnePreImpresso", "Carnê (Pré-impresso)");
    hypCarne = Link("hypCarne", "Carnê");
    hypImprimirBoletos = Link("hypImprimirBoletos", "Imprimir Boletos");
    hypDuplicatasPreImp = Link("hypDuplicatasPreImp", "Emitir Duplicatas(Pre-Imp) ");
    hypFatura = Link("hypFatura", "Emitir Fatura");
    hypDuplicata = Link("hypDuplicata", "Emitir Duplicata");
    hypPromissorias = Link("hypPromissorias", "Emitir Promissorias");
    hypRecibo = Link("hypRecibo", "Emitir Recibo");
    hypDuplicatas2 = Link("hypDuplicatas2", "Emitir Duplicatas(2)");
    hypOutro = Link("hypOutro", "Emitir Outro");
    documentos->addStretch();
    documentos->setSpacing(8);
    linhaLinks->setSpacing(8);

    // The documents take the marked titles, in the order they were marked.
    auto Ids = [this] { return IdsMarcados(); };
    // The function given is run at each click and calls Ids() then, so a document takes the marks
    // of that moment and not those present when the links were built.
    auto Documento = [this](TztHyperText* Link, std::function<void()> Imprimir) {
        Ligar(Link, &TztHyperText::clicked, this, [Imprimir] { Imprimir(); });
    };
    Documento(hypCarne, [this, Ids] {
        QList<int> ids = Ids();
        // With nothing marked the booklet takes every title of the result.
        if (ids.isEmpty() && ztQuery1.Active()) {
            // The walk moves the cursor through the whole result. The controls are detached so
            // that the grid does not follow it, and the bookmark brings the user's row back before
            // they are attached again.
            const TBookmark atual = ztQuery1.GetBookmark();
            ztQuery1.DisableControls();
            for (ztQuery1.First(); !ztQuery1.Eof(); ztQuery1.Next())
                ids << ztQuery1.FieldByName(QStringLiteral("ID")).AsInteger();
            ztQuery1.GotoBookmark(atual);
            ztQuery1.EnableControls();
        }
        ImprimirCarnes(ids);
    });
    Documento(hypCarnePreImpresso, [Ids] { ImprimirCarnesPreImpressos(Ids()); });
    Documento(hypPromissorias, [this, Ids] { ImprimirPromissorias(Ids(), rbEnderecoPrincipal->isChecked()); });
    Documento(hypDuplicatas2, [Ids] { ImprimirDuplicatasSegundaVia(Ids()); });
    // Marks play no part here: the pre-printed duplicates receive the criteria of the whole
    // search.
    Documento(hypDuplicatasPreImp, [this] {
        ImprimirDuplicatasPreImpressas(TCriteriosTitulos::DaConsulta(ztQuery1), rbEnderecoPrincipal->isChecked());
    });
    Documento(hypFatura, [Ids] { EmitirFatura(Ids()); });
    // This link and hypOutro call the same routine; the flag alone tells the two documents apart.
    Documento(hypDuplicata, [Ids] { EmitirDuplicatas(Ids(), false); });
    Documento(hypOutro, [Ids] { EmitirDuplicatas(Ids(), true); });
    Documento(hypCircular, [Ids] { EmitirCircularCobranca(Ids()); });
    Documento(hypRecibo, [this, Ids] {
        // The receipt also gets the title of the current row, or 0 when there is no result or it
        // is empty, so that the row is known even with nothing marked.
        const int atual = ztQuery1.Active() && !ztQuery1.IsEmpty() ? ztQuery1.FieldByName(QStringLiteral("ID")).AsInteger() : 0;
        EmitirRecibo(Ids(), atual);
    });
}

void TfrmConRecebimentos::CriarMenus() {
    auto Item = [this](QMenu* Menu, const char* Nome, const QString& Texto, auto Acao) {
        QAction* a = Menu->addAction(Texto);
        a->setObjectName(QString::fromLatin1(Nome));
        Ligar(a, &QAction::triggered, this, Acao);
        return a;
    };
    mnuMudarSituacao->setTitle(QString::fromUtf8("Mudar situação de TODOS os documentos para"));
    // Thirteen entries, in the order of CodigosSituacao: the first eight take fixed captions, the
    // last five stay blank until FormCreate fills them from the configuration. The index is
    // captured by value, so each entry keeps its own position for mnuOkClick.
    for (int i = 0; i < 13; ++i) {
        const QString texto = i < 8 ? QString::fromUtf8(NomesSituacao[i]) : QString();
        QAction* a = Item(mnuMudarSituacao, "", texto, [this, i] { mnuOkClick(i); });
        // Item was given an empty name, so each entry gets its own here, from mnuSituacao0 to
        // mnuSituacao12.
        a->setObjectName(QStringLiteral("mnuSituacao%1").arg(i));
        mnuSituacoes << a;
    }
    // Created apart from the menu and inserted below, because addAction would put it at the end
    // instead of before the category submenu.
    BaixarTodos1 = new QAction(QStringLiteral("Baixar TODOS os documentos"), popGridClip);
    BaixarTodos1->setObjectName(QStringLiteral("BaixarTodos1"));
    Ligar(BaixarTodos1, &QAction::triggered, this, &TfrmConRecebimentos::BaixarTodos1Click);
    mnuRenegociarTitulos = new QAction(QString::fromUtf8("Re-Negociação de Títulos"), popGridClip);
    mnuRenegociarTitulos->setObjectName(QStringLiteral("mnuRenegociarTitulos"));
    Ligar(mnuRenegociarTitulos, &QAction::triggered, this, &TfrmConRecebimentos::mnuRenegociarTitulosClick);
    popGridClip->insertActions(mnuMudarCategoria->menuAction(), {BaixarTodos1, mnuRenegociarTitulos});
    mnuMudarCategoria->setTitle(QStringLiteral("Mudar categoria de TODOS os documentos para"));
    Categorias1 = Item(mnuMudarCategoria, "Categorias1", QStringLiteral("Categorias [...]"),
                       &TfrmConRecebimentos::Categorias1Click);
    QMenu* selecionados = new QMenu(QStringLiteral("Mudar categoria dos Doc. SELECIONADOS para"), popGridClip);
    selecionados->setObjectName(QStringLiteral("mnuCategoriaSelecionados"));
    Categorias2 = Item(selecionados, "Categorias2", QStringLiteral("Categorias [...]"),
                       &TfrmConRecebimentos::Categorias2Click);
    // The action that follows the category submenu, so that the submenu for the marked rows lands
    // right after it. When nothing follows, value() gives null and insertMenu then appends.
    QAction* depois = popGridClip->actions().value(popGridClip->actions().indexOf(mnuMudarCategoria->menuAction()) + 1);
    popGridClip->insertMenu(depois, selecionados);

    actEmitirBoletoKit = new TAction(&ActionList1, QStringLiteral("actEmitirBoletoKit"));
    actEmitirBoletoKit->SetCaption(QStringLiteral("Emitir Boleto"));
    actEmitirBoletoKit->OnExecute = [this](TAction&) { actEmitirBoletoKitExecute(); };
    // The tests run from left to right, so the field is read only when there is a row. The code is
    // trimmed so that one padded with blanks still equals "B". This looks at the current row, not
    // at the marks.
    actEmitirBoletoKit->OnUpdate = [this](TAction& A) {
        A.SetEnabled(ztQuery1.Active() && !ztQuery1.IsEmpty() &&
                     ztQuery1.FieldByName(QStringLiteral("TIPO_DOC")).AsString().trimmed() == QLatin1String("B"));
    };
    actImprimirBoletosDosSelecionados = new TAction(&ActionList1, QStringLiteral("actImprimirBoletosDosSelecionados"));
    actImprimirBoletosDosSelecionados->SetCaption(QStringLiteral("Imprimir Boletos"));
    actImprimirBoletosDosSelecionados->OnExecute = [this](TAction&) { actImprimirBoletosDosSelecionadosExecute(); };
    // Any row in the result is enough to enable it; whether something is marked, and whether it is
    // a boleto, is checked when the action runs.
    actImprimirBoletosDosSelecionados->OnUpdate = [this](TAction& A) {
        A.SetEnabled(ztQuery1.Active() && !ztQuery1.IsEmpty());
    };
    actPropRecbtoEletr = new TAction(&ActionList1, QStringLiteral("actPropRecbtoEletr"));
    actPropRecbtoEletr->SetCaption(QStringLiteral("Propriedades do recebimento"));
    actPropRecbtoEletr->OnExecute = [this](TAction&) {
        TfrmDlgPropRecbtoEletr::Executar(ztQuery1.FieldByName(QStringLiteral("RECBTO_ELETR_ID")).AsInteger());
    };
    // A title with no electronic receipt has a null id, and its properties can't be opened.
    actPropRecbtoEletr->OnUpdate = [this](TAction& A) {
        A.SetEnabled(ztQuery1.Active() && !ztQuery1.IsEmpty() &&
                     !ztQuery1.FieldByName(QStringLiteral("RECBTO_ELETR_ID")).IsNull());
    };
    // Opening a note is left to a hook filled from outside this form. The hook is tested again
    // here, so running the action without one does nothing.
    actAbrirNF->OnExecute = [this](TAction&) {
        if (Servicos().AbrirNota) Servicos().AbrirNota(ztQuery1.FieldByName(QStringLiteral("VENDA_ID")).AsInteger());
    };
    actAbrirNF->OnUpdate = [this](TAction& A) {
        A.SetEnabled(Servicos().AbrirNota && ztQuery1.Active() && !ztQuery1.IsEmpty() &&
                     !ztQuery1.FieldByName(QStringLiteral("VENDA_ID")).IsNull());
    };
    popResultados->addAction(actEmitirBoletoKit);
    popResultados->addAction(actGerarRemessa);
    popResultados->addAction(actPropRecbtoEletr);
    // The settings submenu is found by its object name. If it is not there, config stays null and
    // insertAction appends the two actions instead of placing them before it.
    QAction* config = nullptr;
    for (QAction* a : popGridClip->actions())
        if (a->menu() && a->menu()->objectName() == QLatin1String("mnuConfiguracoes")) config = a;
    popGridClip->insertAction(config, actImprimirBoletosDosSelecionados);
    popGridClip->insertAction(config, actGerarRemessa);
    QAction* escolher = popGridClip->addAction(QStringLiteral("Escolher Campos"));
    escolher->setObjectName(QStringLiteral("mnuEscolherCampos1"));
    Ligar(escolher, &QAction::triggered, this, &TfrmConRecebimentos::EscolherCampos);
    // Connected here and not with the other links because the action did not exist yet when
    // CriarLinks ran. Link and menu item go through the same action, so they behave alike.
    Ligar(hypImprimirBoletos, &TztHyperText::clicked, this, [this] { actImprimirBoletosDosSelecionados->Execute(); });

    // The print button drops the report menu.
    popImprimir = new QMenu(this);
    popImprimir->setObjectName(QStringLiteral("popImprimir"));
    relCR = Item(popImprimir, "relCR", QStringLiteral("Relatório de Contas a Receber"), &TfrmConRecebimentos::relCRClick);
    relCRDetalhado = Item(popImprimir, "relCRDetalhado", QStringLiteral("Relatório Contas Receber - Detalhado"),
                          &TfrmConRecebimentos::relCRDetalhadoClick);
    relCRBaixadosData = Item(popImprimir, "relCRBaixadosData", QString::fromUtf8("Relatório Contas Baixadas por Data"),
                             &TfrmConRecebimentos::relCRBaixadosDataClick);
    tbImprimir->setMenu(popImprimir);
    // A click opens the menu at once; the button has no report of its own to run.
    tbImprimir->setPopupMode(QToolButton::InstantPopup);
}

// Tabela, the factory of the properties dialog and the fixed customer box are set before the
// base's FormCreate, which finds them ready. The saved layout, the captions from the configuration
// and the limits on the status come after it, so that the base's initial values don't undo them.
void TfrmConRecebimentos::FormCreate() {
    // Agrees with the open-titles status, index 0; cboStatusChange enables this report when any
    // other status is chosen.
    relCRBaixadosData->setEnabled(false);
    Tabela = QStringLiteral("contasreceber");
    ClasseDlgPropriedades = [] { return TForm::Create<TfrmDlgPropRecebimento>(); };
    // With no user logged in the pointer is null, and both tests below treat that as lacking the
    // right.
    const TPermissoes* direitos = UsuarioLogado ? &UsuarioLogado->Permissoes() : nullptr;
    // Without the right every search of the user names one customer.
    if (!direitos || !direitos->PodeAcessar(QStringLiteral("CR_TODOS_CLI"))) {
        chkCliente->setChecked(true);
        chkCliente->setEnabled(false);
    }
    TfrmConTitulos::FormCreate();
    // Without a saved file the columns built by CriarComponentes stay as they are.
    if (QFile::exists(ArquivoLayoutColunas(FArquivoColunas))) dbgResultados->LoadColumnsFromFile(FArquivoColunas);
    edtNomeEmitente->clear();
    // Menu entries 8 to 12 take the configuration's situations 1 to 5: entry 8 gets situation 1,
    // entry 12 gets situation 5. Without a configuration they stay blank.
    for (int i = 0; i < 5; ++i) mnuSituacoes[8 + i]->setText(Config ? Config->GetSituacao(i + 1) : QString());
    // The link shows only with entry 3 of the title type; cboTipoDocChange repeats the test at
    // each change, and this covers the initial state.
    hypImprimirBoletos->setVisible(cboTipoDoc->currentIndex() == 3);
    actEmitirBoletoKit->SetVisible(true);
    actImprimirBoletosDosSelecionados->SetVisible(true);
    if (Config && Config->GetCodCliente() == 4) {
        BaixarTodos1->setEnabled(false);
        BaixarTodos1->setVisible(false);
    }
    // Without the right the user sees only open titles.
    if (!direitos || !direitos->PodeAcessar(QStringLiteral("CON_CR_BAIXADOS"))) {
        chkStatus->setChecked(true);
        chkStatus->setEnabled(false);
        cboStatus->setCurrentIndex(0);
        cboStatus->setEnabled(false);
    }
    for (QWidget* w : {static_cast<QWidget*>(edtEmitenteID), static_cast<QWidget*>(edtNomeEmitente),
                       static_cast<QWidget*>(spdFindEmitente), static_cast<QWidget*>(edtCod_Vendedor),
                       static_cast<QWidget*>(edtNomeVendedor), static_cast<QWidget*>(spdFindVendedor)})
        w->hide();
    // The blocked-customers filter is applied only together with the status filter, so its box
    // shows only while that one is checked. It is set again here because the lines above may have
    // checked it.
    chkBloqueados->setVisible(chkStatus->isChecked());
    // Sets the visibility of the date's origin for the initial kind, since the signal comes only
    // with a change.
    cboTipoDataChange();
}

// The order of the steps matters: close, set columns and tables, gather conditions with their
// values, build the SQL, bind, open. Each condition added must have its value in the map before
// the binding loop, and each value its placeholder in the text.
void TfrmConRecebimentos::btnPesquisarClick() {
    TfrmConTitulos::btnPesquisarClick();
    // Closed and opened again, the result reaches the grid as one change:
    // its header and scroll bars are laid out once a search, not twice.
    ztQuery1.DisableControls();
    // The guard attaches the controls again on every way out, so an error while opening does not
    // leave the grid detached.
    const auto reabilitar = qScopeGuard([this] { ztQuery1.EnableControls(); });
    ztQuery1.Close();
    // Each search returns to this order, replacing whatever a click on a header had chosen.
    ztQuery1.Ordem = QStringLiteral("cr.documento, cr.desdobramento");
    // The other methods read these columns by name: the calculated fields need status, dates,
    // interest and fine, and the remittance needs the customer's address and contact data, so a
    // column can't be dropped just because the grid does not show it. cpf_cnpj takes c.acgc and
    // falls back to c.acpf when that is null. The phone is coalesced inside nome_fone because a
    // null one would make the name null too.
    ztQuery1.Campos =
        QStringLiteral("cr.id, cr.cliente_id, cr.documento, cr.desdobramento, c.anome nome, \r\n"
                       "e.anome nome_emitente, cr.data_emissao, cr.data_vencto_real, cr.data_vencto, cr.data_pgto, "
                       "cr.valor_nominal, cr.juros, cr.multa, \r\n"
                       "cr.desconto, cr.vr_abatimento, cr.valor_pago, cr.status, cr.situacao, cr.tipo_doc, "
                       "cr.cheque_no, n.documento num_doc_orig, n.doc_vinc num_doc_vinc, \r\n"
                       "p.numero, venda_id, cr.observacao, cr.nosso_numero, cr.parent_id, cr.crt_nsu, "
                       "cr.crt_rede_adq, \r\n"
                       "cr.crt_nome_adm, cr.crt_num_autz, c.aendereco, c.abairro, c.acidade, c.auf, c.acep, "
                       "c.nnumero, c.aemail, \r\n"
                       "c.afone, c.atipo tipo_pessoa, coalesce(c.acgc, c.acpf) cpf_cnpj, recbto_eletr_id, \r\n"
                       "cr.lote_remessa, cr.data_remessa") +
        QStringLiteral(", ct.adescricao as categoria, ") +
        QStringLiteral("cnt.bloqueada, case cnt.bloqueada when 'T' then 'Sim' else 'Nao' end desc_bloqueada, "
                       "cnt.motivo, cnt2.nome desc_conta, ") +
        QStringLiteral("c.anome ||'  '|| coalesce(c.afone, '') nome_fone");
    const bool comDocumento = chkDocumento->isChecked();
    // With no kind chosen the index is -1, which is why the value is tested with ">= 0" before it
    // indexes TiposDocumento.
    const auto tipo = TTipoDocumento(cboTipoDocumento->currentIndex());
    const QString texto = edtDocAPesq->Text().trimmed();
    // The aliases given here are the ones used by the select list, the conditions and the sort
    // expressions of dbgResultadosTitleClick, so they change together. The joins written here are
    // left joins, to keep titles with no issuer, order, category or account. The seller is reached
    // through the note, so a title without a note has none.
    ztQuery1.Tabelas =
        QStringLiteral("contasreceber cr") + NotaDeOrigem(tipo, comDocumento) +
        QStringLiteral(" left join cliente e on (cr.emit_chq_id = e.acodcliente) "
                       " left join cliente c on (cr.cliente_id = c.acodcliente) "
                       " left join pedidos p on (cr.pedido_id = p.id and cr.acodempresa = p.acodempresa) "
                       " left join categoria ct on (cr.categoria_id = ct.acodcategoria) "
                       // A customer may hold several accounts: the first of each blocked state and motive.
                       " left join contas cnt on (c.acodcliente = cnt.cliente_id and not exists (select 1 from "
                       "contas cnt_ant where cnt_ant.cliente_id = cnt.cliente_id and cnt_ant.id < cnt.id and "
                       "cnt_ant.bloqueada is not distinct from cnt.bloqueada and cnt_ant.motivo is not distinct "
                       "from cnt.motivo)) "
                       " left join contas cnt2 on (cr.conta_id = cnt2.id) "
                       " left join tabparam t on (cr.acodempresa = t.acodempresa) "
                       " left join vendedores v on (n.acodvendedor = v.acodvendedor and cr.acodempresa = "
                       "v.acodempresa) ");

    // Every condition binds its value; the company's is always there.
    QStringList condicoes{QStringLiteral("cr.acodempresa = :acodempresa")};
    // Values wait here under their parameter names, because the parameters can be filled only
    // after the SQL has been built.
    QVariantMap valores{{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}};
    // Adds a condition and its value in one call, so that neither is left without the other.
    auto Condicao = [&](const QString& Texto, const QString& Nome, const QVariant& Valor) {
        condicoes << Texto;
        valores[Nome] = Valor;
    };
    // Each tab has its own "similar" box, and the one on the visible tab counts.
    const bool semelhantes = (PageControl1->currentWidget() == tbsSimples ? chkLikeSimples : chkLike)->isChecked();
    // "like" with "%" added unless the text has one already.
    auto Semelhante = [](const QString& T) { return T.contains(QLatin1Char('%')) ? T : T + QLatin1Char('%'); };
    // No condition is added here, since NotaDeOrigem already put the test in the join; only the
    // values are needed. The number is tried in three forms: 1234 is bound as "000001234",
    // "001234" and "1234", so a note is found whether it was stored with nine digits, with six or
    // as typed.
    if (comDocumento && (tipo == tdDFOrigem || tipo == tdDFVinculado)) {
        valores[QStringLiteral("doc_df9")] = Digitos(texto, 9);
        valores[QStringLiteral("doc_df6")] = Digitos(texto, 6);
        valores[QStringLiteral("doc_df")] = texto;
    } else if (comDocumento && tipo >= 0) {
        const QString coluna = QString::fromLatin1(TiposDocumento[tipo].Coluna);
        // An exact search compares even an empty text, while a similar one with an empty text adds
        // no condition. In a similar search "MAR" becomes "MAR%" and finds what begins with it;
        // "%MAR" already has a wildcard and is used unchanged.
        if (!semelhantes)
            Condicao(coluna + QStringLiteral(" = :doc_pesq"), QStringLiteral("doc_pesq"), texto);
        else if (!texto.isEmpty())
            Condicao(coluna + QStringLiteral(" like :doc_pesq"), QStringLiteral("doc_pesq"), Semelhante(texto));
    }
    if (PageControl1->currentWidget() == tbsAvancada) {
        // The origin combo matters only for the issue date. Taking the order's date leaves out
        // titles with no order once a period is applied, because p.dataemissao is null for them.
        const QString coluna = cboTipoData->currentIndex() == 1 ? QStringLiteral("cr.data_pgto")
                               : cboTipoData->currentIndex() == 2
                                   ? (cboOrigemData->currentIndex() == 0 ? QStringLiteral("p.dataemissao")
                                                                         : QStringLiteral("cr.data_emissao"))
                                   : QStringLiteral("cr.data_vencto_real");
        // The base adds its own conditions, over the date column chosen above, to the same list
        // and map used here.
        CondicoesAvancadas(QStringLiteral("cr"), coluna, condicoes, valores);
        if (chkStatus->isChecked() && chkBloqueados->isChecked()) condicoes << QStringLiteral("cnt.bloqueada = 'T'");
        if (chkCliente->isChecked()) {
            const int cliente = int(edtClienteID->AsInteger());
            // When the configuration allows it and the customer's registration type is "C", the
            // code stands for a group, and the search takes the titles of customers whose
            // parent_id is that code. Otherwise the titles of that one customer are taken. The
            // registration is read only when the option is on.
            bool convenio = false;
            if (Config && Config->GetConRecebimentosConvenio()) {
                TClientes clientes;
                convenio = clientes.FindByKey(cliente) && clientes.GetTipoCadastro() == QLatin1String("C");
            }
            Condicao(convenio ? QStringLiteral("c.parent_id = :cliente_id") : QStringLiteral("cr.cliente_id = :cliente_id"),
                     QStringLiteral("cliente_id"), cliente);
        }
        if (chkEmitente->isChecked())
            Condicao(QStringLiteral("cr.emit_chq_id = :emit_chq_id"), QStringLiteral("emit_chq_id"),
                     int(edtEmitenteID->AsInteger()));
        // The seller is the note's, so titles without a note are left out by this filter.
        if (chkVendedor->isChecked())
            Condicao(QStringLiteral("n.acodvendedor = :acodvendedor"), QStringLiteral("acodvendedor"),
                     edtCod_Vendedor->Text().trimmed());
    }
    // The note filters of the FROM clause count as a filter of the user's.
    SetFiltroInformado(condicoes.size() > 1 || (comDocumento && (tipo == tdDFOrigem || tipo == tdDFVinculado)));
    // The conditions go in as one joined text. The list is never empty, as the company's condition
    // is its first item; for the same reason a size above 1 is what counts as a filter.
    ztQuery1.Condicoes.Clear();
    ztQuery1.Condicoes.Add(condicoes.join(QStringLiteral(" and ")));
    ztQuery1.MontarSQL();
    // Runs after MontarSQL, because the parameters belong to the text it builds, and before Open,
    // which sends the values. The note numbers are in the map only when the join has their
    // placeholders.
    for (auto v = valores.cbegin(); v != valores.cend(); ++v) ztQuery1.ParamByName(v.key()).SetValue(v.value());
    ztQuery1.Open();
}

// Labels and formats belong to the fields, so they are applied again each time the query opens.
void TfrmConRecebimentos::ztQuery1AfterOpen() {
    for (const TRotulo& r : Rotulos) {
        if (TField* f = ztQuery1.FindField(QString::fromLatin1(r.Campo))) {
            f->SetDisplayLabel(QString::fromUtf8(r.Rotulo));
            if (*r.Formato) f->SetDisplayFormat(QString::fromLatin1(r.Formato));
        }
    }
    // Hidden from display but still in the result: the commands read ID, TIPO_DOC and VENDA_ID
    // from the current row, and the calculated fields use SITUACAO.
    for (const char* oculto : {"ID", "SITUACAO", "TIPO_DOC", "VENDA_ID", "PARENT_ID"})
        if (TField* f = ztQuery1.FindField(QString::fromLatin1(oculto))) f->SetVisible(false);
}

// Turns the clicked column into an SQL order expression, hands it to AlternarOrdem and lets the
// base finish. A column that can't be sorted returns early and leaves the order as it was.
void TfrmConRecebimentos::dbgResultadosTitleClick(const QString& Campo) {
    if (!ztQuery1.Active() || ztQuery1.IsEmpty()) return;
    const QString c = Campo.toLower();
    // Interest, fine and the open amount have no column: the database sorts
    // by the same computation on the row's columns, with today's date and the
    // company's rates bound (the dataset cannot index calculated fields).
    if (ColunaCalculada(c)) {
        AlternarOrdem(ExpressaoCalculada(c));
        // The names must match the placeholders written by ExpressaoCalculada, and the values must
        // be in place before the base handler is called. Without a configuration both rates are
        // zero, so the order follows the base amount and any stored fine.
        ParametrosOrdem = {{QStringLiteral("ord_hoje"), QVariant::fromValue(Date())},
                           {QStringLiteral("ord_taxa"), Config ? Config->GetJurosMora() : 0.0},
                           {QStringLiteral("ord_multa"), Config ? Config->GetPercMulta() : 0.0}};
        TfrmConTitulos::dbgResultadosTitleClick(Campo);
        return;
    }
    // Columns whose name alone will not do in the ORDER BY. Some are aliases of joined columns;
    // others are calculated captions, sorted by the stored code behind them, so the status and the
    // title type follow their codes and not the text shown. Days late are sorted by the due date.
    static const std::pair<const char*, const char*> expressoes[] = {
        {"documento", "cr.documento"},       {"diasatraso", "cr.data_vencto"}, {"num_doc_orig", "n.documento"},
        {"num_doc_vinc", "n.doc_vinc"},      {"numero", "p.numero"},           {"nome", "c.anome"},
        {"nome_fone", "c.anome"},            {"nome_emitente", "e.anome"},     {"astatus", "cr.status"},
        {"categoria", "ct.adescricao"},      {"asituacao", "cr.situacao"},     {"motivo", "cnt.motivo"},
        {"desc_bloqueada", "cnt.bloqueada"}, {"desc_conta", "cnt2.nome"},      {"tipodoc", "cr.tipo_doc"},
        {"observacao", "cr.observacao"},     {"nosso_numero", "cr.nosso_numero"},
    };
    QString expressao;
    for (const auto& [campo, e] : expressoes)
        if (c == QLatin1String(campo)) expressao = QString::fromLatin1(e);
    // The due-date header follows what the search is about: with the status on settled titles it
    // sorts by payment date, and with the issue date chosen it sorts by issue and then by due
    // date.
    if (c == QLatin1String("data_vencto"))
        expressao = cboStatus->currentIndex() == 1   ? QStringLiteral("cr.data_pgto")
                    : cboTipoData->currentIndex() == 2 ? QStringLiteral("cr.data_emissao, cr.data_vencto")
                                                       : QStringLiteral("cr.data_vencto");
    else if (c == QLatin1String("valor_nominal"))
        expressao = cboStatus->currentIndex() == 1 ? QStringLiteral("cr.valor_pago") : QStringLiteral("cr.valor_nominal");
    // Any other column: its name, which the result's select list gives (checked: it comes from the grid).
    if (expressao.isEmpty()) {
        // Only a field that exists in the result and comes from the database is accepted. This
        // keeps unknown names out of the SQL text, and calculated fields with no expression above
        // don't change the order.
        if (!ztQuery1.FindField(c) || ztQuery1.FieldByName(c).FieldKind() != fkData) return;
        expressao = c;
    }
    AlternarOrdem(expressao);
    TfrmConTitulos::dbgResultadosTitleClick(Campo);
}

// Runs for each row as it is read. The status decides: 'A' has interest and fine computed, 'B'
// shows what was recorded, anything else shows zeros. LinhasDosTotais and ExpressaoCalculada
// follow the same three cases, so a change to one must be made in the others or the totals and the
// sorting will disagree with the rows.
void TfrmConRecebimentos::ztQuery1CalcFields(TDataSet& DataSet) {
    TfrmConTitulos::ztQuery1CalcFields(DataSet);
    auto campo = [&](const char* Nome) -> TField& { return DataSet.FieldByName(QLatin1String(Nome)); };
    campo("TipoDoc").SetAsString(NomeTipoDocumento(campo("TIPO_DOC").AsString()));
    campo("ASituacao").SetAsString(NomeSituacaoCheque(campo("SITUACAO").AsString()));
    const QString status = campo("STATUS").AsString();
    if (status == QLatin1String("A")) {
        TContasReceber::PreencherJurosMulta(DataSet);
    } else if (status == QLatin1String("B")) {
        const TField& pgto = campo("DATA_PGTO");
        const TField& real = campo("DATA_VENCTO_REAL");
        // A null date counts as day 0. A settled title without a real due date is therefore
        // measured from its nominal one, and one without a payment date ends with zero days below.
        const double diaPgto = pgto.IsNull() ? 0 : DateOf(pgto.AsDateTime()).Value();
        const double diaReal = real.IsNull() ? 0 : DateOf(real.AsDateTime()).Value();
        // Paid after the real due day: counted from the nominal due date.
        const TField& base = diaPgto > diaReal ? campo("DATA_VENCTO") : real;
        // Due nominally on the 10th, with the real due day on the 12th: a payment on the 12th is
        // not later than the real day, so it is measured from there and gives 0 days; a payment on
        // the 13th is measured from the 10th and gives 3. Any fraction of a day is cut off.
        const double dias = pgto.IsNull() || base.IsNull() ? 0 : pgto.AsDateTime().Value() - base.AsDateTime().Value();
        campo("DiasAtraso").SetAsInteger(int(std::abs(std::trunc(dias))));
        campo("Vr_Juros").SetAsCurrency(campo("JUROS").AsCurrency());
        campo("Vr_Multa").SetAsCurrency(campo("MULTA").AsCurrency());
        // A settled title owes nothing, whatever the difference between its nominal and paid
        // values.
        campo("Vr_EmAberto").SetAsCurrency(Currency());
    } else {
        campo("DiasAtraso").SetAsInteger(0);
        for (const char* c : {"Vr_Juros", "Vr_Multa", "Vr_EmAberto"}) campo(c).SetAsCurrency(Currency());
    }
}

// As ztQuery1CalcFields shows them: an open title's interest, fine and open
// amount of today, a settled one's stored interest and fine, nothing else.
QString TfrmConRecebimentos::LinhasDosTotais(const QString& Resultado, QVariantMap& Valores) const {
    // The inner query comes from JurosMultaEmSQL, which must offer juros_a, multa_a and aberto_a
    // beside the title's own columns and receives the map for its parameters. The outer cases
    // choose by status, so the database can add up the whole result without the form walking the
    // rows.
    return QStringLiteral(
               "select c.valor_nominal, c.desconto, c.vr_abatimento, c.valor_pago, "
               "case c.status when 'A' then c.juros_a when 'B' then c.juros else 0 end vr_juros, "
               "case c.status when 'A' then c.multa_a when 'B' then c.multa else 0 end vr_multa, "
               "iif(c.status = 'A', c.aberto_a, 0) vr_emaberto from (") +
           TContasReceber::JurosMultaEmSQL(Resultado, Valores) + QStringLiteral(") c");
}

void TfrmConRecebimentos::cboTipoDocChange() {
    TfrmConTitulos::cboTipoDocChange();
    hypImprimirBoletos->setVisible(cboTipoDoc->currentIndex() == 3);
    const int tipo = cboTipoDocumento->currentIndex();
    // The two note searches take digits only, as their text is padded with zeros before it is
    // bound; the other kinds accept any text.
    edtDocAPesq->SetEditStyle(tipo == tdDFOrigem || tipo == tdDFVinculado ? esInteger : esGeneral);
    // With no kind chosen the index is -1 and must not reach the table; the length then stays as
    // it was.
    if (tipo >= 0) edtDocAPesq->SetMaxLength(TiposDocumento[tipo].Tamanho);
}

void TfrmConRecebimentos::cboStatusChange() {
    // Settled titles, alone or with the open ones, are looked for by payment date.
    const int s = cboStatus->currentIndex();
    // Changing the date kind also fires cboTipoDataChange. As the result is never the issue date,
    // the origin combo ends up hidden.
    cboTipoData->setCurrentIndex(s == 1 || s == 3 ? 1 : 0);
    // The detailed report goes with open titles, and the report of settled titles by date with
    // every other status.
    relCRDetalhado->setEnabled(s == 0);
    relCRBaixadosData->setEnabled(s != 0);
}

void TfrmConRecebimentos::chkStatusClick() {
    TfrmConTitulos::chkStatusClick();
    chkBloqueados->setVisible(chkStatus->isChecked());
}

void TfrmConRecebimentos::cboTipoDataChange() { cboOrigemData->setVisible(cboTipoData->currentIndex() == 2); }

// The name starts empty, so leaving the code blank clears a name from an earlier customer.
void TfrmConRecebimentos::edtClienteIDExit() {
    QString nome;
    if (!edtClienteID->IsEmpty()) TClientes::ObterNome(int(edtClienteID->AsInteger()), nome);
    edtNomeCliente->SetText(nome);
}

// The issuer of a cheque is looked up in the same register as the customers.
void TfrmConRecebimentos::edtEmitenteIDExit() {
    QString nome;
    if (!edtEmitenteID->IsEmpty()) TClientes::ObterNome(int(edtEmitenteID->AsInteger()), nome);
    edtNomeEmitente->SetText(nome);
}

void TfrmConRecebimentos::edtCod_VendedorExit() {
    QString nome;
    // Vendedores is a shared object that may not exist; then, or when the code is blank or
    // unknown, the name is cleared.
    if (Vendedores && !edtCod_Vendedor->IsEmpty() && Vendedores->FindByKey(edtCod_Vendedor->Text().trimmed()))
        nome = Vendedores->GetNome();
    edtNomeVendedor->SetText(nome);
}

void TfrmConRecebimentos::spdFindClienteClick() {
    IBundlePtr dados;
    // Cancelling the search leaves the code and the name as they were. Both are filled from the
    // chosen record, so the lookup done on leaving the field is not needed here.
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) return;
    edtClienteID->SetText(QString::number(dados->GetInteger(QStringLiteral("codigo"))));
    edtNomeCliente->SetText(dados->GetString(QStringLiteral("nome")));
}

void TfrmConRecebimentos::spdFindEmitenteClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) return;
    edtEmitenteID->SetText(QString::number(dados->GetInteger(QStringLiteral("codigo"))));
    edtNomeEmitente->SetText(dados->GetString(QStringLiteral("nome")));
}

void TfrmConRecebimentos::spdFindVendedorClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaVendedor::Pesquisar(dados, 1)) return;
    edtCod_Vendedor->SetText(dados->GetString(QStringLiteral("codigo")));
    edtNomeVendedor->SetText(dados->GetString(QStringLiteral("nome")));
}

// The base handles the key first and may change it, as Key is passed by reference; the test below
// sees what is left. F3 without Shift, Ctrl or Alt opens the search that belongs to the focused
// code.
void TfrmConRecebimentos::FormKeyDown(Word& Key, TShiftState Shift) {
    TfrmConTitulos::FormKeyDown(Key, Shift);
    if (Key != VK_F3 || Shift != TShiftState()) return;
    if (focusWidget() == edtEmitenteID) spdFindEmitenteClick();
    else if (focusWidget() == edtClienteID) spdFindClienteClick();
}

void TfrmConRecebimentos::hypAlterarClick() {
    TfrmConTitulos::hypAlterarClick();
    // No user counts as no right. The exception ends the method, so neither the dialog nor the
    // refresh is reached.
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("ALTERAR_CR")))
        throw ESecurityError(QStringLiteral("Acesso negado"));
    TfrmDlgPropTitulo::AlterarTitulo<TfrmDlgPropRecebimento>(ztQuery1.FieldByName(QStringLiteral("ID")).AsInteger(),
                                                              QStringLiteral("R"));
    AtualizarConsulta();
}

void TfrmConRecebimentos::dbgResultadosDblClick() { AbrirTituloDaLinha(QStringLiteral("R")); }

// Posicao is the menu entry, 0 to 12, and indexes CodigosSituacao directly; the menu and that
// table must keep the same order.
void TfrmConRecebimentos::mnuOkClick(int Posicao) {
    if (!ztQuery1.Active() || ztQuery1.IsEmpty()) {
        MostrarAviso(QString::fromUtf8("Nenhum item foi encontrado para executar esta operação!"));
        return;
    }
    MudarSituacao(QString(CodigosSituacao[Posicao]));
}

// The right to export is checked before the base writes anything.
void TfrmConRecebimentos::mnuExportarClick() {
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("EXPRECEBIMENTOS")))
        throw ESecurityError(QStringLiteral("Acesso negado"));
    TfrmConTitulos::mnuExportarClick();
}

// Renegotiation needs one customer. toInt gives 0 for a blank or non-numeric code, which keeps the
// item disabled. It runs each time the menu is about to open.
void TfrmConRecebimentos::PopupMenu1Change() {
    mnuRenegociarTitulos->setEnabled(edtClienteID->Text().trimmed().toInt() > 0);
}

// Goes through the bookmarks and reads each title's id and type from the dataset itself, so the
// cursor ends on the last marked row; a caller that needs a given row must position on it again.
QList<QPair<int, QString>> TfrmConRecebimentos::Marcados() {
    QList<QPair<int, QString>> linhas;
    if (!ztQuery1.Active()) return linhas;
    TBookmarkList& selecao = dbgResultados->SelectedRows();
    for (int i = 0; i < selecao.Count(); ++i) {
        ztQuery1.GotoBookmark(selecao[i]);
        linhas << qMakePair(ztQuery1.FieldByName(QStringLiteral("ID")).AsInteger(),
                            ztQuery1.FieldByName(QStringLiteral("TIPO_DOC")).AsString().trimmed());
    }
    return linhas;
}

// An empty list means "do not go on", either because no boleto was marked or because the user
// refused, and the user has already been told or asked; callers just return. With 5 rows marked
// and 3 of them boletos the question is asked: yes gives those 3, no gives none. When all are
// boletos nothing is asked.
QList<int> TfrmConRecebimentos::BoletosMarcados(const QString& Pergunta, const QString& Nenhum, const QString& Titulo) {
    QList<int> boletos;
    const auto linhas = Marcados();
    for (const auto& [id, tipo] : linhas)
        if (tipo == QLatin1String("B")) boletos << id;
    if (boletos.isEmpty()) {
        MessageBox(Nenhum, Titulo, MB_OK | MB_ICONERROR);
        return {};
    }
    if (boletos.size() < linhas.size() && MessageBox(Pergunta, Titulo, MB_YESNO | MB_ICONQUESTION) != IDYES) return {};
    return boletos;
}

// Fills the dialog before it is shown. Total and paid value both start from the open amount on the
// form, so accepting it unchanged settles everything.
void TfrmConRecebimentos::PrepararBaixa(TfrmDlgParamBaixaAutomatica& Dialogo) {
    Dialogo.SetConta(Config ? Config->GetBxContaId() : QVariant());
    Dialogo.edtObservacoes->clear();
    Dialogo.edtDataBaixa->SetAsDateTime(Date());
    Dialogo.cboSituacoes->setCurrentIndex(0);
    Dialogo.edtDataVencto->SetAsDateTime(Date());
    Dialogo.edtValorTotal->SetAsFloat(edtEmAberto->AsFloat());
    Dialogo.edtValorPago->SetAsFloat(edtEmAberto->AsFloat());
    const int cod = Config ? Config->GetCodCliente() : 0;
    const bool comDesconto = cod == 12 || cod == 16 || cod == 25 || cod == 32;
    // A partial payment needs one customer.
    const bool umCliente = chkCliente->isChecked() && edtClienteID->Text().trimmed().toInt() > 0;
    // The two flags are never true together: the codes listed get the discount, the others get the
    // partial payment. BaixarTodos1Click later looks at which edits are hidden to know what was
    // offered.
    Dialogo.ExibirValores(comDesconto, !comDesconto && umCliente);
}

void TfrmConRecebimentos::BaixarTodos1Click() {
    ExigirDireitoNomeado(QStringLiteral("BAIXARECEBIMENT"), &TPermissoes::PodeAcessar);
    if (!ztQuery1.Active() || ztQuery1.IsEmpty()) {
        MostrarAviso(QString::fromUtf8("Nenhum item foi encontrado para executar esta operação"));
        return;
    }
    // The answers are copied here so that the dialog can be destroyed at the end of the block,
    // before the long operation begins.
    TParamBaixaTodos p;
    {
        TFormPtr<TfrmDlgParamBaixaAutomatica> dialogo(TForm::Create<TfrmDlgParamBaixaAutomatica>());
        PrepararBaixa(*dialogo);
        if (dialogo->ShowModal() != mrOk) return;
        p.Conta = dialogo->Conta();
        p.Observacao = dialogo->edtObservacoes->Text();
        p.ObsAdicional = dialogo->memObsAdicional->toPlainText();
        // The chosen day gets the current time: the 10th confirmed at 14:30 is recorded as the
        // 10th at 14:30, even if today is another day.
        p.DataBaixa = TDateTime(DateOf(dialogo->edtDataBaixa->AsDateTime()).Value() + TimeOf(Now()).Value());
        // The combo gives -1 when nothing is selected; max turns that into the first situation
        // instead of an index before the table.
        p.Situacao = QString(CodigosSituacao[std::max(0, dialogo->cboSituacoes->currentIndex())]);
        p.DataVencto = dialogo->edtDataVencto->AsDateTime();
        p.Total = dialogo->ValorTotal();
        p.TotalTexto = dialogo->edtValorTotal->Text();
        // A hidden edit was not offered to the user, so its content is not used: the payment is
        // then the full total, and the discount below is zero.
        p.Pago = dialogo->edtValorPago->isHidden() ? p.Total : dialogo->ValorPago();
        p.Desconto = dialogo->edtDesconto->isHidden() ? 0 : dialogo->Desconto();
    }
    p.ClienteId = edtClienteID->Text().trimmed().toInt();
    p.NomeCliente = edtNomeCliente->Text();
    TfrmDlgStatus* status = MostrarStatus(QString::fromUtf8("Aguarde, executando operação..."));
    // Closes the status window however the method ends, including when the operation throws.
    auto fechar = qScopeGuard([status] { FecharStatus(status); });
    TBaixaTodosRecebimentos::Executar(ztQuery1, p, [status](const QString& Texto) { status->SetMensagem(Texto); });
}

void TfrmConRecebimentos::Categorias1Click() {
    if (!ztQuery1.Active() || ztQuery1.IsEmpty())
        throw ENoDataError(QString::fromUtf8("Nenhum item foi encontrado para executar esta operação"));
    QVariant categoria;
    // The result is tested again after the dialog, because the query may have been closed while it
    // was open.
    if (!TfrmDlgMudaCategoria::Escolher(categoria) || !ztQuery1.Active()) return;
    if (categoria.isNull()) {
        MostrarAviso(NenhumaCategoria());
        return;
    }
    // When the operation is not carried out the method stops here, with no refresh and no success
    // message.
    if (!ExecutarSobreResultado({TCampoTitulos::Categoria, categoria}))
        return;
    AtualizarConsulta();
    MostrarInformacao(QString::fromUtf8("Operação realizada com Sucesso!"));
}

// Unlike Categorias1Click, this changes just the marked rows.
void TfrmConRecebimentos::Categorias2Click() {
    QVariant categoria;
    if (!TfrmDlgMudaCategoria::Escolher(categoria)) return;
    if (categoria.isNull()) {
        MostrarAviso(NenhumaCategoria());
        return;
    }
    AtualizarMarcados({TCampoTitulos::Categoria, categoria});
    MostrarInformacao(QString::fromUtf8("Operação realizada com sucesso!"));
}

// Common to the single slip and to the marked ones. The user picks the mode in the dialog, the kit
// gathers the titles and produces the output, and the message at the end depends on the mode.
// PermitirEmail tells the dialog whether sending by e-mail may be offered.
void TfrmConRecebimentos::EmitirBoletos(const QList<int>& Boletos, bool PermitirEmail) {
    Byte modo = 0;
    QString pasta = FPastaBoletos;
    if (!TfrmDlgParamEmitirBoleto::Executar(modo, PermitirEmail, &pasta)) return;
    // The folder is remembered for the next time only when the mode writes a file, since printing
    // does not use it.
    if (modo != TBoletosKit::meImprimir) FPastaBoletos = pasta;
    QString arquivo;
    try {
        TBoletosKit kit;
        // Questions the kit has for the user are shown through MessageBox.
        kit.OnPergunta = MessageBox;
        kit.PastaArquivos = pasta;
        for (const int id : Boletos) kit.AdicionarBoleto(id);
        // False ends the method with no message, so nothing is announced as printed or saved.
        if (!kit.ImprimirBoletos(modo)) return;
        // The path is copied out because the kit is destroyed at the end of the try block, while
        // the messages below still need it.
        arquivo = QDir::toNativeSeparators(kit.ArquivoGerado());
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw EOperationError(Format(QStringLiteral("Erro ao tentar imprimir o boleto: %s"), {e.Message()}));
    }
    // The mode is known to have succeeded here; every mode other than printing and e-mail leaves a
    // file, and its path is shown.
    switch (modo) {
        case TBoletosKit::meImprimir:
            MostrarInformacao(QStringLiteral("Os boletos foram impressos com sucesso"));
            break;
        case TBoletosKit::meEmail:
            MostrarInformacao(QString::fromUtf8("O boleto foi enviado por e-mail ao pagador.\r\nCópia gravada em: %1")
                                  .arg(arquivo));
            break;
        default:
            MostrarInformacao(QString::fromUtf8("Os boletos foram gravados em: %1").arg(arquivo));
    }
}

// One title, the current row's, so e-mail is allowed: the slip has one payer. The marked titles,
// which may belong to several, are issued without that choice.
void TfrmConRecebimentos::actEmitirBoletoKitExecute() {
    EmitirBoletos({ztQuery1.FieldByName(QStringLiteral("ID")).AsInteger()}, true);
}

void TfrmConRecebimentos::actImprimirBoletosDosSelecionadosExecute() {
    if (dbgResultados->SelectedRows().Count() == 0)
        throw ENoDataError(
            QString::fromUtf8("Não há nenhum registro selecionado no momento para a impressão do recibo"));
    const QList<int> boletos = BoletosMarcados(
        QString::fromUtf8("Existem documentos selecionados que não são boletos. Portanto, esses serão descartados.") +
            sLineBreak + QStringLiteral("Deseja continuar mesmo assim?"),
        QString::fromUtf8("Nenhum dos documentos selecionados é Boleto. Informe um documento válido e tente novamente"),
        QStringLiteral("Imprimir Boletos"));
    if (boletos.isEmpty()) return;
    EmitirBoletos(boletos, false);
}

void TfrmConRecebimentos::mnuRenegociarTitulosClick() {
    QString supervisor;
    // The authorisation comes first, before it is even known whether there is a result.
    if (!AutorizarSupervisor(supervisor, false)) {
        MostrarAviso(QStringLiteral("Acesso negado"));
        return;
    }
    if (!ztQuery1.Active() || ztQuery1.IsEmpty()) {
        MostrarAviso(QString::fromUtf8("Nenhum item foi encontrado para executar esta operação!"));
        return;
    }
    // Renegotiation takes the whole search, not the marks, along with the customer's code (0 when
    // blank) and the total shown on the form.
    TfrmDlgParamReNegociacaoTitulos::Executar(TCriteriosTitulos::DaConsulta(ztQuery1),
                                              edtClienteID->Text().trimmed().toInt(), edtTotal->AsCurrency());
}

// Marked titles are narrowed to boletos, then those already sent are confirmed or dropped, and
// what remains is copied title by title into the dialog, which does the rest.
void TfrmConRecebimentos::actGerarRemessaExecute() {
    TfrmConTitulos::actGerarRemessaExecute();
    if (dbgResultados->SelectedRows().Count() == 0)
        throw ENoDataError(
            QString::fromUtf8("Não há nenhum registro selecionado no momento para executar a operação"));
    QList<int> boletos = BoletosMarcados(
        QString::fromUtf8("Existem documentos selecionados que não são boletos. Portanto, estes serão descartados. "
                          "Deseja continuar mesmo assim?"),
        QString::fromUtf8("Nenhum dos documentos selecionados são boletos. Informe um documento válido e tente "
                          "novamente."),
        QString::fromUtf8("Gerar remessa de cobrança"));
    if (boletos.isEmpty()) return;
    // A title the bank already registered goes again only when the user says so.
    QList<int> reenvio;
    // With 5 boletos of which 2 were already sent, "yes" keeps the 5 and flags those 2 as a
    // resend, while "no" leaves 3. When all had been sent and the user refuses, the list is empty
    // and the method ends.
    if (const auto enviados = TRemessaCobranca::JaEnviados(boletos); !enviados.isEmpty()) {
        if (MessageBox(TRemessaCobranca::PerguntaReenvio(enviados), QString::fromUtf8("Gerar remessa de cobrança"),
                       MB_YESNO | MB_ICONQUESTION) == IDYES)
            for (const auto& e : enviados) reenvio << e.Id;
        else
            for (const auto& e : enviados) boletos.removeAll(e.Id);
        if (boletos.isEmpty()) return;
    }
    TFormPtr<TfrmDlgGerarRemessaCobranca> dialogo(TForm::Create<TfrmDlgGerarRemessaCobranca>());
    {
        // The status window belongs to this block, so it is gone before the dialog is shown.
        TfrmDlgStatus* status = MostrarStatus(QStringLiteral("Aguarde. Executando operação..."));
        auto fechar = qScopeGuard([status] { FecharStatus(status); });
        for (const int id : boletos) {
            // The fields below are read from the current row, so each title has to be located
            // first; the marks were walked earlier and the cursor is elsewhere.
            ztQuery1.Locate(QStringLiteral("ID"), id);
            auto campo = [this](const char* Nome) -> TField& { return ztQuery1.FieldByName(QLatin1String(Nome)); };
            // A new bundle for each title, so no value of the previous one can remain.
            auto dados = std::make_shared<TBundle>();
            dados->SetInteger(QStringLiteral("id"), id);
            dados->SetBoolean(QStringLiteral("reenvio"), reenvio.contains(id));
            dados->SetString(QStringLiteral("especie"), QStringLiteral("02"));
            dados->SetString(QStringLiteral("tipo_doc"), campo("TIPO_DOC").AsString().trimmed());
            dados->SetString(QStringLiteral("documento"), campo("DOCUMENTO").AsString());
            dados->SetString(QStringLiteral("desdobramento"), campo("DESDOBRAMENTO").AsString());
            // The amounts travel as Currency inside the variant, keeping their exact decimals
            // instead of passing through a floating-point number.
            for (auto [chave, coluna] : {std::pair{"vr_nominal", "VALOR_NOMINAL"}, std::pair{"vr_desconto", "DESCONTO"},
                                         std::pair{"vr_abatimento", "VR_ABATIMENTO"}, std::pair{"vr_juros", "JUROS"},
                                         std::pair{"vr_multa", "MULTA"}})
                dados->SetVariant(QString::fromLatin1(chave), QVariant::fromValue(campo(coluna).AsCurrency()));
            // The dates truncated to the day.
            dados->SetVariant(QStringLiteral("dt_emissao"), QVariant::fromValue(DateOf(campo("DATA_EMISSAO").AsDateTime())));
            dados->SetVariant(QStringLiteral("dt_vencto"), QVariant::fromValue(DateOf(campo("DATA_VENCTO").AsDateTime())));
            dados->SetVariant(QStringLiteral("nosso_numero"), QVariant(qint32(campo("NOSSO_NUMERO").AsInteger())));
            dados->SetInteger(QStringLiteral("cliente.codigo"), campo("CLIENTE_ID").AsInteger());
            // The keys on the left are the names the dialog receives; the columns on the right
            // must be in the select list of btnPesquisarClick.
            for (auto [chave, coluna] :
                 {std::pair{"cliente.nome", "NOME"}, std::pair{"cliente.endereco.logradouro", "AENDERECO"},
                  std::pair{"cliente.endereco.bairro", "ABAIRRO"}, std::pair{"cliente.endereco.cidade", "ACIDADE"},
                  std::pair{"cliente.endereco.uf", "AUF"}, std::pair{"cliente.endereco.numero", "NNUMERO"},
                  std::pair{"cliente.endereco.cep", "ACEP"}, std::pair{"cliente.email", "AEMAIL"},
                  std::pair{"cliente.fone", "AFONE"}, std::pair{"cliente.tipo_pessoa", "TIPO_PESSOA"},
                  std::pair{"cliente.cpf_cnpj", "CPF_CNPJ"}})
                dados->SetString(QString::fromLatin1(chave), campo(coluna).AsString());
            // The document's number in the message shows the progress while the list is long.
            status->SetMensagem(QString::fromUtf8("Aguarde enquanto adicionamos os títulos ao borderô...") + sLineBreak +
                                Format(QString::fromUtf8("Título: %s"), {campo("DOCUMENTO").AsString()}));
            dialogo->AdicionarTituloRemessa(*dados);
        }
    }
    dialogo->ShowModal();
}

// Two reports behind one menu item. Without subtotals the report receives the criteria and the
// grid's current order; with them the titles are grouped by customer and ordered by name, so the
// grid's order is not passed.
void TfrmConRecebimentos::relCRClick() {
    const TCriteriosTitulos criterios = TCriteriosTitulos::DaConsulta(ztQuery1);
    if (!chkSubTotal->isChecked()) {
        TqrContasAReceber::Executar(PeriodoInicio(), PeriodoFim(), criterios, GetOrdem());
        return;
    }
    // The report service takes the search as the titles it selects, its
    // values still bound, never as text.
    TFiltroTitulos filtro{criterios.SelecaoIds(QStringLiteral("cr")), {}, QStringLiteral("NOME")};
    // The selection's text still holds its placeholders, so each value must go along under the
    // same name for the subquery to run.
    for (auto i = criterios.Parametros.cbegin(); i != criterios.Parametros.cend(); ++i)
        filtro.Parametros << qMakePair(i.key(), i.value());
    Relatorios->VisualizarTitulosPorCliente(PeriodoInicio(), PeriodoFim(), filtro);
}

// The criteria come from the query as it was built, not from the edits, so changes made since the
// last search don't alter which titles are selected. cboStatusChange enables this report for open
// titles.
void TfrmConRecebimentos::relCRDetalhadoClick() {
    TqrContasReceberDetalhado::Imprimir(PeriodoInicio(), PeriodoFim(), TCriteriosTitulos::DaConsulta(ztQuery1),
                                        GetOrdem());
}

// Takes the same arguments as the detailed report; cboStatusChange enables it whenever the status
// is not the open one.
void TfrmConRecebimentos::relCRBaixadosDataClick() {
    TqrContasAReceberVencto::Imprimir(PeriodoInicio(), PeriodoFim(), TCriteriosTitulos::DaConsulta(ztQuery1),
                                      GetOrdem());
}
