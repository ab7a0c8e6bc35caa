/*
 * Lets the user narrow the purchase suggestion report by class, subclass, manufacturer and brand.
 * Each of the three codes has a read-only name beside it, filled by a query when editing ends or
 * by the search dialog. Filtros reads the codes and the brand combo, never the names, and turns a
 * zero code or the first brand entry into a null value. OK builds that list afresh for each run.
 */
#include "fmDlgParamRelSugestaoCompra.h"

#include "repSugestaoDeCompra.h"
#include "uCompras.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <dmConsulta.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaClasse.h>
#include <fmDlgPesquisaForn.h>
#include <uAppCore.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace fmDlgParamRelSugestaoCompra_impl {

using uCompras::Tx;

// Shown as the name when no record's name is on display, as with a zero code. It is read with
// fromLatin1, so plain ASCII keeps it intact.
const char* const Todos = "(TODOS)";

// Digitos limits what can be typed: 2 allows codes up to 99, 6 up to 999999. The numbers stay well
// inside the int used by Filtros.
TztEdit* NovoCodigo(QWidget* Pai, const char* Nome, int Digitos) {
    auto* e = new TztEdit(Pai, QLatin1String(Nome));
    e->SetEditStyle(esInteger);
    e->SetMaxLength(Digitos);
    e->SetAlignment(taRightJustify);
    e->setFixedWidth(70);
    return e;
}

TztEdit* NovoNome(QWidget* Pai, const char* Nome) {
    auto* e = new TztEdit(Pai, QLatin1String(Nome));
    e->SetReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->SetColor(QColor(192, 192, 192));
    e->setMinimumWidth(280);
    e->SetText(QString::fromLatin1(Todos));
    return e;
}

QToolButton* NovaLupa(QWidget* Pai, const char* Nome) {
    auto* b = new QToolButton(Pai);
    b->setObjectName(QLatin1String(Nome));
    // Clicking the button leaves the focus in the code field, so the click does not by itself take
    // the user out of that field.
    b->setFocusPolicy(Qt::NoFocus);
    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    b->setIcon(lupa);
    return b;
}

// Returns the first column of the first row, trimmed. An empty result means either no row or a
// blank text, and callers treat both as not found. Sql must name its parameter :codigo.
QString Valor(const char* Sql, const QVariant& Codigo) {
    IConsultaPtr q = uCompras::Consulta(TDBContext(), QString::fromLatin1(Sql), {{"codigo", Codigo}});
    q->Open();
    return q->IsEmpty() ? QString() : q->Fields()[0].AsString().trimmed();
}

}  // namespace fmDlgParamRelSugestaoCompra_impl

using namespace fmDlgParamRelSugestaoCompra_impl;

// The fields are created and given their starting values first, then laid out, and the handlers
// are connected last, so filling in the zeros runs no lookup.
TfrmDlgParamRelSugestaoCompra::TfrmDlgParamRelSugestaoCompra(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelSugestaoCompra"));
    SetCaption(Tx("Relatório de Sugestão de Compra"));
    SetKeyPreview(true);
    auto* g = new QGridLayout(Corpo());
    QWidget* c = Corpo();
    edtClasse = NovoCodigo(c, "edtClasse", 2);
    edtClasse->SetText(QStringLiteral("00"));
    spdClasse = NovaLupa(c, "spdClasse");
    edtNomeClasse = NovoNome(c, "edtNomeClasse");
    edtSubClasse = NovoCodigo(c, "edtSubClasse", 2);
    edtSubClasse->SetText(QStringLiteral("00"));
    spdSubClasse = NovaLupa(c, "spdSubClasse");
    edtNomeSubClasse = NovoNome(c, "edtNomeSubClasse");
    edtFabricante = NovoCodigo(c, "edtFabricante", 6);
    edtFabricante->SetText(QStringLiteral("000000"));
    spdFabricante = NovaLupa(c, "spdFabricante");
    edtNomeFabricante = NovoNome(c, "edtNomeFabricante");
    cboMarca = new QComboBox(c);
    cboMarca->setObjectName(QStringLiteral("cboMarca"));
    // Must remain the first entry: Filtros takes index 0 as no brand filter and any higher index
    // as a brand name.
    cboMarca->addItem(QStringLiteral("Todos"));
    IConsultaPtr q = uCompras::Consulta(TDBContext(), QStringLiteral("select distinct marca from produtos"));
    q->Open();
    // Products without a brand give an empty text after trimming and are left out, so the combo
    // has no blank line.
    for (; !q->Eof(); q->Next())
        if (const QString m = q->Fields()[0].AsString().trimmed(); !m.isEmpty()) cboMarca->addItem(m);
    // One entry per screen row, top to bottom. The loop leaves linha at 3, which puts the brand in
    // row 3 and the note about zero in row 4.
    const struct {
        const char* Rotulo;
        TztEdit* Codigo;
        QToolButton* Lupa;
        TztEdit* Nome;
    } linhas[] = {{"Classe *", edtClasse, spdClasse, edtNomeClasse},
                  {"Sub Classe *", edtSubClasse, spdSubClasse, edtNomeSubClasse},
                  {"Fabricante *", edtFabricante, spdFabricante, edtNomeFabricante}};
    int linha = 0;
    for (const auto& l : linhas) {
        g->addWidget(new QLabel(Tx(l.Rotulo), c), linha, 0);
        g->addWidget(l.Codigo, linha, 1);
        g->addWidget(l.Lupa, linha, 2);
        g->addWidget(l.Nome, linha, 3);
        ++linha;
    }
    g->addWidget(new QLabel(QStringLiteral("Marca"), c), linha, 0);
    g->addWidget(cboMarca, linha, 1, 1, 3);
    g->addWidget(new QLabel(Tx("* Deixe 0(zero) para listar todos."), c), linha + 1, 0, 1, 4);
    Ligar(edtClasse, &TztEdit::editingFinished, this, [this] { edtClasseExit(); });
    Ligar(edtSubClasse, &TztEdit::editingFinished, this, [this] { edtSubClasseExit(); });
    Ligar(edtFabricante, &TztEdit::editingFinished, this, [this] { edtFabricanteExit(); });
    Ligar(spdClasse, &QToolButton::clicked, this, [this] { spdClasseClick(); });
    Ligar(spdSubClasse, &QToolButton::clicked, this, [this] { spdSubClasseClick(); });
    Ligar(spdFabricante, &QToolButton::clicked, this, [this] { spdFabricanteClick(); });
    // The dialog stays open for another run; "Cancela" closes it.
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &TztButton::clicked, this, [this] { btnOkClick(); });
}

void TfrmDlgParamRelSugestaoCompra::Abrir() {
    TFormPtr<TfrmDlgParamRelSugestaoCompra> dlg(TForm::Create<TfrmDlgParamRelSugestaoCompra>());
    dlg->ShowModal();
}

// Common to class and subclass; Sql selects the description by :codigo. Zero or below means no
// filter and needs no query. When nothing is found, the focus goes back to the code so that it can
// be corrected.
void TfrmDlgParamRelSugestaoCompra::CodigoExit(TztEdit* Codigo, TztEdit* Nome, const char* Sql) {
    const qint64 codigo = Codigo->AsInteger();
    if (codigo <= 0) {
        Nome->SetText(QString::fromLatin1(Todos));
        return;
    }
    const QString descricao = Valor(Sql, codigo);
    Nome->SetText(descricao.isEmpty() ? QString::fromLatin1(Todos) : descricao);
    if (descricao.isEmpty()) Codigo->setFocus();
}

void TfrmDlgParamRelSugestaoCompra::edtClasseExit() {
    CodigoExit(edtClasse, edtNomeClasse, "select adescricao from classes where acodclasse = :codigo");
}

void TfrmDlgParamRelSugestaoCompra::edtSubClasseExit() {
    CodigoExit(edtSubClasse, edtNomeSubClasse, "select adescricao from subclasses where acodsubclasse = :codigo");
}

void TfrmDlgParamRelSugestaoCompra::edtFabricanteExit() {
    const QString nome = Valor("select arazaosocial from fornecedor where acodfornecedor = :codigo and "
                               "atipocadastro = 'B'",
                               edtFabricante->AsInteger());
    edtNomeFabricante->SetText(nome.isEmpty() ? QString::fromLatin1(Todos) : nome);
    if (nome.isEmpty()) edtFabricante->SetAsInteger(0);
}

void TfrmDlgParamRelSugestaoCompra::spdClasseClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaClasse::Pesquisar(dados)) return;
    // The bundle carries the code as text: "07" becomes 7. toLongLong gives 0 for text that is not
    // a number, and 0 is the value for no filter.
    edtClasse->SetAsInteger(dados->GetString(QStringLiteral("codigo")).toLongLong());
    edtNomeClasse->SetText(dados->GetString(QStringLiteral("descricao")));
}

// Works as the class search does: cancelling changes nothing, and a choice sets code and
// description together without a query.
void TfrmDlgParamRelSugestaoCompra::spdSubClasseClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaSubClasse::Pesquisar(dados)) return;
    edtSubClasse->SetAsInteger(dados->GetString(QStringLiteral("codigo")).toLongLong());
    edtNomeSubClasse->SetText(dados->GetString(QStringLiteral("descricao")));
}

void TfrmDlgParamRelSugestaoCompra::spdFabricanteClick() {
    IBundlePtr dados;
    // Unlike the other two searches, leaving this one without a choice discards the current code.
    // With 0 in the field, Filtros sends no manufacturer.
    if (!TfrmDlgPesquisaForn::PesquisarComFiltro(dados, QStringLiteral("ExibirFabricantes=True;"), true)) {
        edtNomeFabricante->SetText(QStringLiteral("FABRICANTE NAO CADASTRADO!"));
        edtFabricante->SetAsInteger(0);
        return;
    }
    edtFabricante->SetAsInteger(dados->GetString(QStringLiteral("codigo")).toLongLong());
    edtNomeFabricante->SetText(dados->GetString(QStringLiteral("nome")));
}

void TfrmDlgParamRelSugestaoCompra::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3) {
        // Read once, before a search can open: a focus change made by the search dialog then
        // cannot match one of the later tests and start a second search.
        QWidget* foco = ActiveControl();
        // Going through click() gives F3 the same path as the mouse, so changes to a button's
        // handler apply to both.
        if (foco == edtClasse) spdClasse->click();
        if (foco == edtSubClasse) spdSubClasse->click();
        if (foco == edtFabricante) spdFabricante->click();
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

QVariantList TfrmDlgParamRelSugestaoCompra::Filtros() const {
    const auto codigo = [](TztEdit* E) { return E->AsInteger() > 0 ? QVariant(int(E->AsInteger())) : QVariant(); };
    const QVariant fabricante = edtFabricante->AsInteger() != 0 ? QVariant(int(edtFabricante->AsInteger())) : QVariant();
    const QVariant marca = cboMarca->currentIndex() > 0 ? QVariant(cboMarca->currentText().trimmed()) : QVariant();
    return {codigo(edtClasse), codigo(edtSubClasse), fabricante, marca};
}

// No lookup is repeated here; the report gets the values the fields hold at the moment of the
// click.
void TfrmDlgParamRelSugestaoCompra::btnOkClick() { TqrSugestaoDeCompra::Visualizar(Filtros()); }
