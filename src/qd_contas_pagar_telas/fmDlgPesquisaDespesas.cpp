/*
 * Specialises the code and description search for expenses: it sets up the field list, the grid
 * columns and a panel of read-only details, builds the query and formats the result. The index
 * chosen in cboCampo drives MontarSQL, which picks the condition and the sort column from two
 * arrays by that number, so combo entries and arrays must keep the same order. The detail boxes
 * are bound to DataSource1 and rely on the column aliases MontarSQL selects. Pesquisar runs the
 * dialog and copies the chosen record into a bundle.
 */
#include "fmDlgPesquisaDespesas.h"

#include <SysUtils.h>
#include <dmEmpresas.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace fmDlgPesquisaDespesas_impl {

// The like column of each text field, after "Código" and "Descrição".
const char* const ColunasLike[] = {
    "(cast(d.descricao as varchar(100) character set ISO8859_1) collate PT_BR)",
    "(cast(f.arazaosocial as varchar(55) character set ISO8859_1) collate PT_BR)",
    "(cast(c.adescricao as varchar(55) character set ISO8859_1) collate PT_BR)",
    "(cast(cc.descricao as varchar(55) character set ISO8859_1) collate PT_BR)",
};
// Indexed directly by the combo position, whereas ColunasLike starts at position 1: "Fornecedor"
// is 2, so it sorts by entry 2 here and filters by entry 1 there.
const char* const OrdensPesquisa[] = {"d.numero", "d.descricao", "f.arazaosocial", "c.adescricao", "cc.descricao"};

}  // namespace fmDlgPesquisaDespesas_impl

using namespace fmDlgPesquisaDespesas_impl;

TfrmDlgPesquisaDespesas::TfrmDlgPesquisaDespesas(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    CriarComponentes();
}

void TfrmDlgPesquisaDespesas::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgPesquisaDespesas"));
    SetCaption(QStringLiteral("Pesquisa de Despesas"));
    SetClientSize(700, 480);
    // The inherited entries go first; any left over would shift the positions MontarSQL depends
    // on.
    cboCampo->clear();
    cboCampo->addItems({QString::fromUtf8("Código"), QString::fromUtf8("Descrição"), QStringLiteral("Fornecedor"),
                        QStringLiteral("Categoria"), QStringLiteral("Centro de Custos")});
    DefinirColunas({{"NUMERO", "Número", 90},
                    {"DESCRICAO", "Descrição", 280},
                    {"VALOR", "Valor", 100},
                    {"DH_MOV", "Data/Hora mov.", 120}});

    auto* area = AreaDetalhes();
    auto* g = new QGridLayout(area);
    g->setContentsMargins(0, 0, 0, 0);
    // Makes one detail box bound to the current record. It is read-only and takes no focus, so the
    // Tab key skips it. A width of 0 lets the box stretch with the layout.
    const auto caixa = [&](const char* Nome, const char* Campo, int Largura) {
        auto* e = new TDBEdit(area, QLatin1String(Nome));
        e->SetDataSource(&DataSource1);
        e->SetDataField(QLatin1String(Campo));
        e->SetReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        if (Largura > 0) e->setFixedWidth(Largura);
        return e;
    };
    const struct {
        const char* Rotulo;
        const char* NomeCodigo;
        const char* Codigo;
        const char* NomeTexto;
        const char* Texto;
    } linhas[] = {
        {"Fornecedor:", "edtCodFornecedor", "FORNECEDOR_ID", "edtNomeFornecedor", "ARAZAOSOCIAL"},
        {"Categoria:", "edtCodCategoria", "CATEGORIA_ID", "edtDescrCategoria", "DESCR_CATEGORIA"},
        {"Centro de Custos:", "edtIdCentroCusto", "CENTRO_CUSTO_ID", "edtDescrCentroCusto", "DESCR_CENTRO_CUSTOS"},
        {"Despesa:", "edtNumero", "NUMERO", "edtDescricao", "DESCRICAO"},
    };
    int linha = 0;
    for (const auto& l : linhas) {
        g->addWidget(new QLabel(QString::fromUtf8(l.Rotulo), area), linha, 0);
        g->addWidget(caixa(l.NomeCodigo, l.Codigo, 90), linha, 1);
        // The text box spans columns 2 to 4, which leaves columns 3 and 4 for the date label and
        // box of the last row.
        g->addWidget(caixa(l.NomeTexto, l.Texto, 0), linha, 2, 1, 3);
        ++linha;
    }
    // After the four entries above, linha is 4, the row for value and date.
    g->addWidget(new QLabel(QStringLiteral("Valor:"), area), linha, 0);
    g->addWidget(caixa("edtValor", "VALOR", 90), linha, 1);
    g->addWidget(new QLabel(QString::fromUtf8("Data Mov.:"), area), linha, 3, Qt::AlignRight);
    g->addWidget(caixa("edtDataMov", "DH_MOV", 130), linha, 4);
    g->setColumnStretch(2, 1);
}

// Numbers run per company: the search lists the current company's expenses.
void TfrmDlgPesquisaDespesas::MontarSQL() {
    // The aliases descr_categoria and descr_centro_custos are the field names two detail boxes are
    // bound to; renaming them here means renaming them there.
    Query1.Campos = QStringLiteral("d.*, f.arazaosocial, c.adescricao descr_categoria, cc.descricao descr_centro_custos");
    // Left joins keep expenses that have no supplier, category or cost centre; inner joins would
    // drop them from the list.
    Query1.Tabelas = QStringLiteral(
        "despesas d left join fornecedor f on (d.fornecedor_id = f.acodfornecedor) left join categoria c on "
        "(d.categoria_id = c.acodcategoria) left join centro_custos cc on (d.centro_custo_id = cc.id)");
    // The conditions are rebuilt for each search; without this, those of the previous search would
    // still narrow the next one.
    Query1.Condicoes.Clear();
    Query1.Condicoes.Add(QStringLiteral("(d.acodempresa = :acodempresa)"));
    DefinirParametro(QStringLiteral("acodempresa"), CodigoEmpresaAtual());
    // With nothing selected the index is -1, which becomes 0, the search by number; the bounds
    // also keep both array lookups in range.
    const int campo = qBound(0, cboCampo->currentIndex(), 4);
    const QString texto = edtWhat->Text().trimmed();
    // Blank text adds no condition, so all expenses of the company are listed.
    if (!texto.isEmpty()) {
        if (campo == CampoPorCodigo) {
            Query1.Condicoes.Add(QStringLiteral("(d.numero = :numero)"));
            // The number must match exactly, and text that is no whole number raises a conversion
            // error here.
            DefinirParametro(QStringLiteral("numero"), StrToInt(texto));
        } else {
            Query1.Condicoes.Add(QStringLiteral("(%1 like :texto)").arg(QLatin1String(ColunasLike[campo - 1])));
            DefinirParametro(QStringLiteral("texto"), TextoLike(edtWhat->Text()));
        }
    }
    // The order follows the chosen field even when no text was typed.
    OrdemAtual = QLatin1String(OrdensPesquisa[campo]);
}

void TfrmDlgPesquisaDespesas::AposPesquisar() {
    TfrmDlgPesquisaCodDesc::AposPesquisar();
    // Formats are set only on an open query.
    if (!Query1.Active()) return;
    const struct {
        const char* Campo;
        const char* Formato;
    } formatos[] = {{"NUMERO", "0000000000"},    {"VALOR", "###,###,##0.00"}, {"DH_MOV", "dd/mm/yyyy hh:nn"},
                    {"FORNECEDOR_ID", "000000"}, {"CATEGORIA_ID", "00000"}};
    // The zeros pad to a fixed width: number 42 shows as 0000000042 and supplier 37 as 000037.
    // Only the display changes, so Pesquisar still reads 42. A field absent from the result is
    // skipped.
    for (const auto& f : formatos)
        if (TField* campo = Query1.FindField(QLatin1String(f.Campo)))
            campo->SetDisplayFormat(QLatin1String(f.Formato));
}

bool TfrmDlgPesquisaDespesas::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaDespesas>(Dados, [](TfrmDlgPesquisaDespesas& Dialogo, IBundle& D) {
        D.SetInteger(QStringLiteral("numero"), Dialogo.Query1.FieldByName(QStringLiteral("NUMERO")).AsInteger());
        D.SetString(QStringLiteral("descricao"), Dialogo.Query1.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    });
}
