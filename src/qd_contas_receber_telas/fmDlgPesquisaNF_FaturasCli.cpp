/*
 * Lists one customer's outgoing notes that have no invoice item yet, with read-only boxes for the
 * current note and for the customer. ClienteId must be set before the dialog is shown, because
 * FormShow loads the customer with it and MontarSQL filters by it. For a search, ValidarPesquisa
 * vets the typed text and AplicarCriterio converts that same text into a typed parameter. The note
 * boxes follow the inherited search query, while the customer boxes follow qryCliente, a query of
 * their own.
 */
#include "fmDlgPesquisaNF_FaturasCli.h"

#include <CustomEdit.h>
#include <SysUtils.h>
#include <dmEmpresas.h>
#include <uVarConst.h>
#include <ztDBEdits.h>
#include <ztDialogs.h>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

TfrmDlgPesquisaNF_FaturasCli::TfrmDlgPesquisaNF_FaturasCli(QWidget* Owner) : TfrmDlgPesquisa(Owner) {
    CriarComponentes();
}

// Closes the customer query while its data source and the inherited transaction it runs in still
// exist.
TfrmDlgPesquisaNF_FaturasCli::~TfrmDlgPesquisaNF_FaturasCli() { qryCliente.Close(); }

// Builds one display box bound to a column of Fonte. It is read-only and takes no focus, so the
// keyboard stays with the search field and the grid.
TDBEdit* TfrmDlgPesquisaNF_FaturasCli::Detalhe(TDataSource& Fonte, const char* Nome, const char* Campo) {
    auto* e = new TDBEdit(AreaDetalhes(), QString::fromLatin1(Nome));
    e->SetReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->SetDataSource(&Fonte);
    e->SetDataField(QString::fromLatin1(Campo));
    return e;
}

void TfrmDlgPesquisaNF_FaturasCli::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgPesquisaNF_FaturasCli"));
    SetCaption(QStringLiteral("Pesquisa de notas fiscais - Faturas"));
    SetClientSize(760, 500);
    cboCampo->clear();
    cboCampo->addItems({QString::fromUtf8("Nº Documento"), QStringLiteral("Data Venda"), QStringLiteral("Valor_Contabil"),
                        QStringLiteral("CFOP")});
    DefinirColunas({{"DOCUMENTO", "Documento", 90},
                    {"DVENDA", "Data Venda", 90},
                    {"VALOR_CONTABIL", "Valor Contábil", 110},
                    {"CFOP", "CFOP", 60}});
    // The capture copies the handler already installed before it is replaced, and the new one
    // calls it first. Without that, whatever the base dialog does on opening would be lost. The
    // formats are set after the open, when the result's fields are there to receive them.
    Query1.AfterOpen = [anterior = Query1.AfterOpen](TDataSet& D) {
        if (anterior) anterior(D);
        D.FieldByName(QStringLiteral("DVENDA")).SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
        D.FieldByName(QStringLiteral("VALOR_CONTABIL")).SetDisplayFormat(QStringLiteral("###,###,##0.00"));
    };
    qryCliente.SQL().SetText(QStringLiteral("select abairro, auf, acidade, anome, aendereco, acep, afone, acpf, "
                                            "acelular, acgc from cliente where acodcliente = :acodcliente"));
    qryCliente.SetDatabase(Query1.Database());
    // The customer is read in the same transaction as the search, on the same database.
    qryCliente.SetTransaction(&IBTransaction1);
    dsCliente.SetDataSet(&qryCliente);
    dsCliente.SetAutoEdit(false);

    auto* linha = new QHBoxLayout(AreaDetalhes());
    linha->setContentsMargins(0, 0, 0, 0);
    // Largura is a stretch factor, not a width in pixels: 5 for the note and 4 for the customer
    // share the row in that proportion.
    const auto grupo = [this, linha](const char* Nome, const char* Titulo, int Largura) {
        auto* g = new QGroupBox(QString::fromUtf8(Titulo), AreaDetalhes());
        g->setObjectName(QLatin1String(Nome));
        linha->addWidget(g, Largura);
        return new QGridLayout(g);
    };
    // Linha is the row of the label and the box goes one row below, so the entries use the even
    // rows 0, 2 and 4. An entry on an odd row would land on top of another entry's box.
    const struct {
        const char* Nome;
        const char* Campo;
        const char* Rotulo;
        int Linha, Coluna;
    } nota[] = {{"edtDocumento", "DOCUMENTO", "Nº Documento", 0, 0}, {"edtDVenda", "DVENDA", "Data Venda", 0, 1},
                {"edtValorContabil", "VALOR_CONTABIL", "Vr Contabil", 0, 2}, {"edtCFOP", "CFOP", "CFOP", 2, 0},
                {"edtModelo", "DESC_MODELO", "Modelo", 2, 1}},
      cliente[] = {{"edtCodigo", "", "Codigo", 0, 0},       {"edtNomeCliente", "ANOME", "Nome Cliente", 0, 1},
                   {"edtFone", "AFONE", "Fone", 2, 0},      {"edtCPF", "ACPF", "CPF", 2, 1},
                   {"edtCelular", "ACELULAR", "Celular", 4, 0}, {"edtCNPJ", "ACGC", "CNPJ", 4, 1}};
    QGridLayout* gNota = grupo("gbxNota", "Nota Fiscal", 5);
    for (const auto& d : nota) {
        gNota->addWidget(new QLabel(QString::fromUtf8(d.Rotulo), AreaDetalhes()), d.Linha, d.Coluna);
        // The box at row 2, column 1 is the model, whose description is long: its label sits at
        // (2,1) and its box at (3,1), spanning columns 1 and 2.
        gNota->addWidget(Detalhe(DataSource1, d.Nome, d.Campo), d.Linha + 1, d.Coluna, 1, d.Linha == 2 && d.Coluna == 1 ? 2 : 1);
    }
    QGridLayout* gCliente = grupo("gbxCliente", "Cliente", 4);
    for (const auto& d : cliente) {
        gCliente->addWidget(new QLabel(QString::fromUtf8(d.Rotulo), AreaDetalhes()), d.Linha, d.Coluna);
        // An empty column name marks the one box without a database field; FormShow finds it by
        // its object name and fills it.
        if (*d.Campo) {
            gCliente->addWidget(Detalhe(dsCliente, d.Nome, d.Campo), d.Linha + 1, d.Coluna);
        } else {
            // The code is the caller's, not a column of the customer query.
            auto* e = new TztEdit(AreaDetalhes(), QString::fromLatin1(d.Nome));
            e->SetReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
            gCliente->addWidget(e, d.Linha + 1, d.Coluna);
        }
    }
    gCliente->setColumnStretch(0, 2);
    gCliente->setColumnStretch(1, 5);
}

void TfrmDlgPesquisaNF_FaturasCli::FormShow() {
    TfrmDlgPesquisa::FormShow();
    // The query is closed first so that a dialog shown again reloads the customer now in
    // ClienteId.
    qryCliente.Close();
    qryCliente.ParamByName(QStringLiteral("acodcliente")).SetAsInteger(ClienteId);
    qryCliente.Open();
    if (auto* codigo = findChild<TztEdit*>(QStringLiteral("edtCodigo"))) codigo->SetText(QString::number(ClienteId));
    cboCampo->setCurrentIndex(CampoDocumento);
    // Called directly because selecting an index that is already current emits no change signal,
    // and the limits of the document field must hold from the start.
    CampoAlterado();
    edtWhat->SetText(QString());
}

void TfrmDlgPesquisaNF_FaturasCli::CampoAlterado() {
    // The options and length are reset before the special case, so the digits-only rule of the
    // document number does not stick when another field is chosen.
    edtWhat->SetOptions({});
    edtWhat->SetMaxLength(20);
    if (cboCampo->currentIndex() == CampoDocumento) {
        edtWhat->SetOptions(foNumeric);
        // Nine digits at most give 999999999, which fits a 32-bit int (up to 2147483647), so the
        // later toInt cannot overflow.
        edtWhat->SetMaxLength(9);
    }
}

namespace fmDlgPesquisaNF_FaturasCli_impl {

// A CFOP as the notes store it: up to five characters, digits and its dot.
bool CFOPValido(const QString& Texto) {
    // For example "5.102" has five characters and passes, while "51.023" has six and is refused.
    if (Texto.size() > 5) return false;
    for (QChar c : Texto)
        if (!c.isDigit() && c != u'.') return false;
    return true;
}

}  // namespace fmDlgPesquisaNF_FaturasCli_impl

// Refuses text that the chosen field cannot use, trying the kind of conversion that
// AplicarCriterio makes afterwards. A field added to the combo needs a case in both methods, or it
// falls into the CFOP branch.
void TfrmDlgPesquisaNF_FaturasCli::ValidarPesquisa() {
    const QString texto = edtWhat->Text().trimmed();
    // Empty text is valid: it means no criterion, and AplicarCriterio then adds no condition.
    if (texto.isEmpty()) return;
    bool ok = true;
    switch (cboCampo->currentIndex()) {
        case CampoDocumento:
            texto.toInt(&ok);
            break;
        case CampoDataVenda: {
            TDateTime d;
            ok = TryStrToDate(texto, d);
            break;
        }
        case CampoValorContabil: {
            double v = 0;
            ok = TryStrToFloat(texto, v);
            break;
        }
        default:
            ok = fmDlgPesquisaNF_FaturasCli_impl::CFOPValido(texto);
            break;
    }
    if (ok) return;
    MostrarAviso(QStringLiteral("Valor inválido para a pesquisa por ") + cboCampo->currentText() +
                 QStringLiteral(": ") + texto);
    // Abort raises a silent exception, so the search stops here and the user sees just the message
    // above.
    Abort();
}

// Builds a SQL case expression that turns the model code into its description, with one "when" for
// each entry of the code book. A code outside the book matches no branch and gives null. Quotes in
// a description become spaces, as a quote would end the SQL literal early.
QString TfrmDlgPesquisaNF_FaturasCli::ColunaModelos() {
    QString modelos = QStringLiteral(" case n.modelo ");
    // The code book's own codes and names, never typed text.
    for (int i = 0; i < TModelosDocFiscal::Count(); ++i)
        modelos += QStringLiteral("   when '%1' then '%2'")
                       .arg(TModelosDocFiscal::Codigo(i), QString(TModelosDocFiscal::Descricao(i)).replace(u'\'', u' '));
    return modelos + QStringLiteral(" end desc_modelo ");
}

void TfrmDlgPesquisaNF_FaturasCli::MontarSQL() {
    // The alias desc_modelo made by ColunaModelos is what the edtModelo box is bound to.
    Query1.Campos = QStringLiteral("n.id, n.documento, n.valor_contabil, n.dvenda, n.cfop, ") + ColunaModelos();
    // One row per note: the invoice join finds at most the row that excludes it.
    Query1.Tabelas = QStringLiteral("notas n left join faturas_items fi on (n.id = fi.nota_id) left join faturas f on "
                                    "(fi.fatura_id = f.id)");
    Query1.Condicoes.Clear();
    Query1.Condicoes.Add(QStringLiteral("(n.tipo = 'S')"));
    Query1.Condicoes.Add(QStringLiteral("(n.astatus in ('E','T'))"));
    // The left join fills fi.nota_id with null when a note has no invoice item, so this test keeps
    // just those notes. With an inner join it would match nothing.
    Query1.Condicoes.Add(QStringLiteral("(fi.nota_id is null)"));
    Query1.Condicoes.Add(QStringLiteral("n.acodcliente = :acodcliente"));
    DefinirParametro(QStringLiteral("acodcliente"), ClienteId);
    Query1.Condicoes.Add(QStringLiteral("n.acodempresa = :acodempresa"));
    DefinirParametro(QStringLiteral("acodempresa"), CodigoEmpresaAtual());
    AplicarCriterio(QStringLiteral("n.dvenda"));
}

// Adds the condition for the chosen field, with exact equality except for the date, which is a
// range. The order is set even for empty text, so an empty search lists all the eligible notes
// sorted by that field.
void TfrmDlgPesquisaNF_FaturasCli::AplicarCriterio(const QString& ColunaData) {
    const QString texto = edtWhat->Text().trimmed();
    switch (cboCampo->currentIndex()) {
        case CampoDocumento:
            if (!texto.isEmpty()) {
                Query1.Condicoes.Add(QStringLiteral("n.documento = :documento"));
                DefinirParametro(QStringLiteral("documento"), texto.toInt());
            }
            OrdemAtual = QStringLiteral("n.documento");
            break;
        case CampoDataVenda:
            // The day typed, from midnight to its last instant.
            if (!texto.isEmpty()) {
                const TDateTime dia = StrToDate(texto);
                Query1.Condicoes.Add(ColunaData + QStringLiteral(" between :dt_ini and :dt_fin"));
                DefinirParametro(QStringLiteral("dt_ini"), QVariant::fromValue(dia));
                // One millisecond short of the next midnight, so a note stamped 00:00 of the
                // following day stays out: 05/08 ends at 23:59:59.999.
                DefinirParametro(QStringLiteral("dt_fin"), QVariant::fromValue(TDateTime(dia.Value() + 1 - 1.0 / 86400000)));
            }
            OrdemAtual = ColunaData;
            break;
        case CampoValorContabil:
            if (!texto.isEmpty()) {
                Query1.Condicoes.Add(QStringLiteral("n.valor_contabil = :valor_contabil"));
                DefinirParametro(QStringLiteral("valor_contabil"), StrToFloat(texto));
            }
            OrdemAtual = QStringLiteral("n.valor_contabil");
            break;
        default:
            if (!texto.isEmpty()) {
                Query1.Condicoes.Add(QStringLiteral("n.cfop = :cfop"));
                DefinirParametro(QStringLiteral("cfop"), texto);
            }
            OrdemAtual = QStringLiteral("n.cfop");
            break;
    }
}
