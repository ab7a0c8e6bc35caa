/*
 * Lets the user pick one entry note of the current company and returns its identifying fields in a
 * bundle. Pesquisar stores the caller's option bits and presets the period before showing the
 * dialog, because MontarSQL reads both when it builds the statement. The Campos table drives the
 * field list, the searched column and the order, so its row order is tied to the combo index. The
 * Modelos table turns option bits into model codes. Conditions and their parameters are added in
 * pairs, so a filter that is not in use leaves no trace in the statement.
 */
#include "fmDlgPesquisaNotaEntrada.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <DateUtils.h>
#include <dmEmpresas.h>
#include <Forms.h>
#include <SysUtils.h>
#include <Variants.h>
#include <frPeriodo.h>
#include <uVarConst.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

#include <cmath>

namespace fmDlgPesquisaNotaEntrada_impl {

// The search fields: the column searched (numbers compared as their text, so a
// prefix works on them too), the one ordered by, and whether the text keeps
// its accents when upper-cased.
const struct {
    const char* Legenda;
    const char* Pesquisada;
    // Kept apart from the searched column so that numbers still sort as numbers: 9 comes before
    // 10, whereas as text "10" would come before "9".
    const char* Ordem;
} Campos[] = {
    {"Nº Nota", "cast(n.documento as varchar(18))", "n.documento"},
    {"Nome Clie./Forn.", "n.anomecliente", "n.anomecliente"},
    {"Nº Pedido", "cast(p.numero as varchar(18))", "p.numero"},
    {"Chave de Acesso", "n.chave_acesso", "n.chave_acesso"},
};

// The bit of each model, in bit order.
const struct {
    int Bit;
    // A function rather than a stored text, so the code is fetched when a search needs it and not
    // while the program's static data is being set up.
    QString (*Codigo)();
} Modelos[] = {
    {TfrmDlgPesquisaNotaEntrada::opRomaneio, &TModelosDocFiscal::Romaneio},
    {TfrmDlgPesquisaNotaEntrada::opNFModelo1, &TModelosDocFiscal::NFModelo1},
    {TfrmDlgPesquisaNotaEntrada::opNFConsumidor, &TModelosDocFiscal::NFConsumidor},
    {TfrmDlgPesquisaNotaEntrada::opCupomFiscal, &TModelosDocFiscal::CupomFiscal},
    {TfrmDlgPesquisaNotaEntrada::opNFe, &TModelosDocFiscal::NFe},
    {TfrmDlgPesquisaNotaEntrada::opCFe, &TModelosDocFiscal::CFe},
    {TfrmDlgPesquisaNotaEntrada::opNFCe, &TModelosDocFiscal::NFCe},
};

// Descriptions go into the statement as literals: they come from our own
// tables of codes, never from the user, but a quote would still break it.
QString Literal(QString Texto) { return Texto.replace(u'\'', QStringLiteral("''")); }

}  // namespace fmDlgPesquisaNotaEntrada_impl

using namespace fmDlgPesquisaNotaEntrada_impl;

TfrmDlgPesquisaNotaEntrada::TfrmDlgPesquisaNotaEntrada(QWidget* Owner) : TfrmDlgPesquisa(Owner) { CriarComponentes(); }

void TfrmDlgPesquisaNotaEntrada::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgPesquisaNotaEntrada"));
    SetCaption(QStringLiteral("Pesquisa Notas Fiscais de Entrada"));
    SetClientSize(900, 560);
    cboCampo->clear();
    // Filled straight from the table, so the combo index is also the index into Campos. The
    // constants CampoNumero, CampoNome and CampoChave have to agree with that order.
    for (const auto& c : fmDlgPesquisaNotaEntrada_impl::Campos) cboCampo->addItem(QString::fromUtf8(c.Legenda));
    cboCampo->setCurrentIndex(CampoNumero);
    DefinirColunas({
        {"DOCUMENTO", "Nº Nota", 80},
        {"ACODFORNECEDOR", "Codigo", 60},
        {"ANOMECLIENTE", "Participante", 240},
        {"VALOR_CONTABIL", "Vr. Nota", 90},
        {"DENTSAID", "Data Ent / Sai", 90},
        {"DVENDA", "Data Venda", 90},
        {"DESC_STATUS", "Status", 110},
        {"NUMERO", "Nº Pedido", 80},
        {"CFOP", "CFOP", 50},
        {"CHAVE_ACESSO", "Chave de Acesso", 320},
        {"DESC_MODELO", "Modelo", 160},
    });

    auto* linha = new QHBoxLayout(AreaDetalhes());
    linha->setContentsMargins(0, 0, 0, 0);
    chkPeriodo = new QCheckBox(QString::fromUtf8("Período"), AreaDetalhes());
    chkPeriodo->setObjectName(QStringLiteral("chkPeriodo"));
    // The frame's inner widgets are reached by object name below; a name that is not found is
    // passed over without an error, so a rename in the frame would quietly undo the hiding or the
    // event filter.
    fmePeriodo1 = new TfmePeriodo(AreaDetalhes());
    fmePeriodo1->setObjectName(QStringLiteral("fmePeriodo1"));
    // Only the two dates: the ready-made periods are not offered here.
    for (const char* nome : {"Label21", "cboPeriodo"})
        if (QWidget* w = fmePeriodo1->findChild<QWidget*>(QLatin1String(nome))) w->hide();
    // Entering a date means a new search is due, not a choice.
    for (const char* nome : {"edtDataIni", "edtDataFin"})
        if (auto* e = fmePeriodo1->findChild<TztEdit*>(QLatin1String(nome))) e->installEventFilter(this);
    linha->addWidget(chkPeriodo);
    linha->addWidget(fmePeriodo1);
    linha->addStretch(1);

    // The handler already present is captured before being replaced and runs first, so its work is
    // kept. Formats are applied again at each opening, and a field absent from the result is
    // simply skipped.
    Query1.AfterOpen = [this, base = Query1.AfterOpen](TDataSet& D) {
        if (base) base(D);
        if (TField* f = Query1.FindField(QStringLiteral("valor_contabil")))
            f->SetDisplayFormat(QStringLiteral(",0.00"));
        for (const char* data : {"dvenda", "dentsaid"})
            if (TField* f = Query1.FindField(QLatin1String(data))) f->SetDisplayFormat(QStringLiteral("dd/mm/yy"));
    };
}

// Changes just the typing limits and keeps the text when the user switches fields. An access key
// has 44 characters; the other fields accept up to 60.
void TfrmDlgPesquisaNotaEntrada::CampoAlterado() {
    edtWhat->SetOptions(foAlpha | foNumeric | foChar);
    edtWhat->SetMaxLength(cboCampo->currentIndex() == CampoChave ? 44 : 60);
}

// Bits that are not in the table, such as opPeriodo, are ignored here. With none of the model bits
// set the list is empty, which MontarSQL takes as no restriction on the model.
QStringList TfrmDlgPesquisaNotaEntrada::ModelosSelecionados(int Opcoes) {
    QStringList codigos;
    for (const auto& m : fmDlgPesquisaNotaEntrada_impl::Modelos)
        if (Opcoes & m.Bit) codigos << m.Codigo();
    return codigos;
}

// Translates a grid column into what the statement can order by. The status column sorts by its
// code, not by the description shown, and the participant's code is tied to the notes table. Other
// columns use their own field name in lower case.
QString TfrmDlgPesquisaNotaEntrada::CampoOrdenacao(TColumn& Column) {
    const QString campo = Column.FieldName();
    if (campo.compare(QLatin1String("DESC_STATUS"), Qt::CaseInsensitive) == 0) return QStringLiteral("astatus");
    if (campo.compare(QLatin1String("ACODFORNECEDOR"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("n.acodfornecedor");
    return campo.toLower();
}

void TfrmDlgPesquisaNotaEntrada::MontarSQL() {
    QString campos = QStringLiteral(
        "n.id, n.tipo, n.documento, n.astatus, n.valor_contabil, n.dvenda, n.dentsaid, n.anomecliente, n.nvalordesc, "
        "n.modelo, case n.modelo ");
    // Builds one "when" branch per known model, so the description comes with the row without
    // another join. There is no "else", so an unknown code gives a null description; the status
    // below works the same way.
    for (int i = 0; i < TModelosDocFiscal::Count(); ++i)
        campos += QStringLiteral(" when '%1' then '%2'")
                      .arg(Literal(TModelosDocFiscal::Codigo(i)), Literal(TModelosDocFiscal::Descricao(i)));
    campos += QStringLiteral(
        " end desc_modelo, n.cfop, n.selo, n.acodfornecedor, p.numero, n.acgc, n.serie, "
        "case n.astatus");
    for (int i = 0; i < TStatusDocFiscal::Count(); ++i)
        campos += QStringLiteral(" when '%1' then '%2'")
                      .arg(Literal(TStatusDocFiscal::Codigo(i)), Literal(TStatusDocFiscal::Descricao(i)));
    campos += QStringLiteral(" end desc_status, n.chave_acesso");
    Query1.Campos = campos;
    // The left join keeps notes without an order, with numero null. When the search is by order
    // number those notes drop out, since null never matches a like.
    Query1.Tabelas = QStringLiteral("notas n\r\n left join pedidos p on (n.pedido_id = p.id)");
    Query1.Condicoes.Clear();

    // The period applies to the sale date, dvenda, not to the entry date. With the box unticked
    // the dates in the frame are ignored.
    if (chkPeriodo->isChecked()) {
        // From the first day's start to the last day's final millisecond; a
        // blank date leaves that side open.
        const QVariant inicio = fmePeriodo1->GetDataInicial(), fim = fmePeriodo1->GetDataFinal();
        if (!VarIsClear(inicio)) {
            DefinirParametro(QStringLiteral("inicio"), QVariant::fromValue(StartOfTheDay(inicio.value<TDateTime>())));
            Query1.Condicoes.Add(QStringLiteral("n.dvenda >= :inicio"));
        }
        if (!VarIsClear(fim)) {
            DefinirParametro(QStringLiteral("fim"), QVariant::fromValue(EndOfTheDay(fim.value<TDateTime>())));
            Query1.Condicoes.Add(QStringLiteral("n.dvenda <= :fim"));
        }
    }
    const QStringList modelos = ModelosSelecionados(Opcoes);
    if (!modelos.isEmpty()) {
        QStringList nomes;
        // Each code gets its own numbered parameter. With two models chosen the condition reads
        // n.modelo in (:modelo0, :modelo1), and the names must match those given to
        // DefinirParametro.
        for (int i = 0; i < modelos.size(); ++i) {
            nomes << QStringLiteral(":modelo%1").arg(i);
            DefinirParametro(QStringLiteral("modelo%1").arg(i), modelos[i]);
        }
        Query1.Condicoes.Add(QStringLiteral("n.modelo in (%1)").arg(nomes.join(QStringLiteral(", "))));
    }
    // The entry type and the current company are required in every search, whatever the user
    // filled in.
    Query1.Condicoes.Add(QStringLiteral("n.tipo = 'E'"));
    DefinirParametro(QStringLiteral("acodempresa"), CodigoEmpresaAtual());
    Query1.Condicoes.Add(QStringLiteral("n.acodempresa = :acodempresa"));
    // With nothing selected the combo gives -1, which becomes 0, the note number, so the table is
    // not read out of bounds.
    const int campo = std::clamp(cboCampo->currentIndex(), 0, int(std::size(fmDlgPesquisaNotaEntrada_impl::Campos)) - 1);
    const QString texto = edtWhat->Text();
    // Blank text adds no condition, and the list is then limited by the other filters alone.
    if (!texto.trimmed().isEmpty()) {
        DefinirParametro(QStringLiteral("texto"),
                         TextoLike(campo == CampoNome ? AnsiUpperCase(texto) : texto.toUpper()));
        Query1.Condicoes.Add(QLatin1String(fmDlgPesquisaNotaEntrada_impl::Campos[campo].Pesquisada) + QStringLiteral(" like :texto"));
    }
    OrdemAtual = QLatin1String(fmDlgPesquisaNotaEntrada_impl::Campos[campo].Ordem);
}

bool TfrmDlgPesquisaNotaEntrada::eventFilter(QObject* Watched, QEvent* Event) {
    // The parent test singles out the two date editors of the period frame. Enter then triggers
    // the search instead of OK, and the old default is removed first so that two buttons do not
    // compete. The event still goes on to the base class.
    if (Event->type() == QEvent::FocusIn && Watched->parent() == fmePeriodo1) {
        btnOk->SetDefault(false);
        btnPesquisar->SetDefault(true);
    }
    return TfrmDlgPesquisa::eventFilter(Watched, Event);
}

bool TfrmDlgPesquisaNotaEntrada::Pesquisar(IBundlePtr& Dados, int Opcoes) {
    // The caller's bundle is replaced before the dialog opens, so after a cancel it is empty and
    // holds nothing from an earlier search.
    Dados = std::make_shared<TBundle>();
    TFormPtr<TfrmDlgPesquisaNotaEntrada> dlg(TForm::Create<TfrmDlgPesquisaNotaEntrada>());
    dlg->Opcoes = Opcoes;
    dlg->chkPeriodo->setChecked(Opcoes & opPeriodo);
    // A TDateTime counts days, so floor leaves midnight and subtracting 30 goes back 30 days: on
    // 31 March the period runs from 1 to 31 March. The dates are filled in even when the box
    // starts unticked, ready for the user to tick it.
    const double hoje = std::floor(Date().Value());
    dlg->fmePeriodo1->SetDataInicial(QVariant::fromValue(TDateTime(hoje - 30)));
    dlg->fmePeriodo1->SetDataFinal(QVariant::fromValue(TDateTime(hoje)));
    if (dlg->ShowModal() != mrOk) return false;
    // The values are copied while the dialog still exists, because the query belongs to it.
    TDataSet& q = dlg->Query1;
    Dados->SetInteger(QStringLiteral("id"), q.FieldByName(QStringLiteral("id")).AsInteger());
    Dados->SetString(QStringLiteral("documento"), q.FieldByName(QStringLiteral("documento")).AsString());
    Dados->SetString(QStringLiteral("serie"), q.FieldByName(QStringLiteral("serie")).AsString());
    Dados->SetString(QStringLiteral("modelo"), q.FieldByName(QStringLiteral("modelo")).AsString());
    Dados->SetInteger(QStringLiteral("acodfornecedor"), q.FieldByName(QStringLiteral("acodfornecedor")).AsInteger());
    Dados->SetString(QStringLiteral("chave_acesso"), q.FieldByName(QStringLiteral("chave_acesso")).AsString());
    return true;
}
