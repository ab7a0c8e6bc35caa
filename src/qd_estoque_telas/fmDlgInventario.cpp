/*
 * Lets the user choose how the inventory report is priced, ordered and filtered, and returns the
 * choices as plain values. The constructor builds the controls and the product types, Carregar
 * then adds sectors and suppliers from the database, and Executar shows the form and copies the
 * results out on Ok. Each list begins with a blank entry that carries no data; the getters turn it
 * into "no filter chosen", -1 for the ids and an invalid QVariant for the type.
 */
#include "fmDlgInventario.h"

#include <Forms.h>
#include <ztButton.h>
#include <dmFornecedores.h>
#include <dmSetores.h>
#include <uVarConst.h>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace fmDlgInventario_impl {

// The blank entry must stay at index 0: it is the initial choice, and Delete in the type list goes
// back to it by that index.
QComboBox* Lista(QWidget* Pai, const char* Nome) {
    auto* c = new QComboBox(Pai);
    c->setObjectName(QString::fromLatin1(Nome));
    c->addItem(QString(), QVariant());  // none chosen
    return c;
}

// Radio buttons exclude each other among children of the same parent, so moving them into their
// own box keeps the price choice apart from the order choice. The first one is checked so that a
// group never starts without a choice; Botoes must not be empty.
QGroupBox* Grupo(QWidget* Pai, const QString& Titulo, const QList<QRadioButton*>& Botoes) {
    auto* g = new QGroupBox(Titulo, Pai);
    auto* l = new QHBoxLayout(g);
    for (QRadioButton* b : Botoes) {
        b->setParent(g);
        l->addWidget(b);
    }
    Botoes.first()->setChecked(true);
    return g;
}

// Created without a parent; Grupo gives the button its owner.
QRadioButton* Opcao(const QString& Texto, const char* Nome) {
    auto* b = new QRadioButton(Texto);
    b->setObjectName(QString::fromLatin1(Nome));
    return b;
}

}  // namespace fmDlgInventario_impl

using namespace fmDlgInventario_impl;

TfrmDlgInventario::TfrmDlgInventario(QWidget* Owner) : TfrmDlgOkCancelHelp(Owner) {
    setObjectName(QStringLiteral("frmDlgInventario"));
    SetCaption(QStringLiteral("Relatório de Inventário"));
    SetClientSize(440, 290);
    btnAjuda->hide();
    rbCompra = Opcao(QStringLiteral("Compra"), "rbCompra");
    rbVenda = Opcao(QStringLiteral("Venda"), "rbVenda");
    rbCusto = Opcao(QStringLiteral("Custo"), "rbCusto");
    rbCodigo = Opcao(QStringLiteral("Código"), "rbCodigo");
    rbAlfabetica = Opcao(QStringLiteral("Alfabética"), "rbAlfabetica");

    auto* layout = new QGridLayout(Corpo());
    layout->setContentsMargins(8, 8, 8, 4);
    layout->addWidget(Grupo(Corpo(), QStringLiteral("Escolha os Tipos de Preços..."), {rbCompra, rbVenda, rbCusto}), 0,
                      0, 1, 2);
    layout->addWidget(Grupo(Corpo(), QStringLiteral("Escolha a Ordem de Impressão"), {rbCodigo, rbAlfabetica}), 1, 0,
                      1, 2);
    lblSetor = new QLabel(QStringLiteral("&Setor:"), Corpo());
    cbxSetor = Lista(Corpo(), "cbxSetor");
    lblSetor->setBuddy(cbxSetor);
    auto* lblTipo = new QLabel(QStringLiteral("&Tipo:"), Corpo());
    cbxTipo = Lista(Corpo(), "cbxTipo");
    lblTipo->setBuddy(cbxTipo);
    for (int i = 0; i < TTiposProduto::Count(); ++i) cbxTipo->addItem(TTiposProduto::Descricao(i), TTiposProduto::Codigo(i));
    auto* lblFabrica = new QLabel(QStringLiteral("&Fabrica:"), Corpo());
    cbxFabrica = Lista(Corpo(), "cbxFabrica");
    lblFabrica->setBuddy(cbxFabrica);
    // The two groups fill rows 0 and 1. The three lists take rows 2 to 4, and linha ends at 5, the
    // empty row that absorbs the spare height.
    int linha = 2;
    for (auto [rotulo, lista] : {std::pair<QLabel*, QComboBox*>{lblSetor, cbxSetor}, {lblTipo, cbxTipo},
                                 {lblFabrica, cbxFabrica}}) {
        layout->addWidget(rotulo, linha, 0);
        layout->addWidget(lista, linha, 1);
        ++linha;
    }
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(linha, 1);
    // Each call starts from the widget the previous one placed, so the calls must stay in this
    // order for the chain to hold.
    setTabOrder(rbCompra, rbCodigo);
    setTabOrder(rbCodigo, cbxSetor);
    setTabOrder(cbxSetor, cbxTipo);
    setTabOrder(cbxTipo, cbxFabrica);
}

// Appends to the lists without clearing them, so it is meant to run once per dialog, before it is
// shown; a second call would repeat the entries.
void TfrmDlgInventario::Carregar(bool ExibirSetor) {
    FExibirSetor = ExibirSetor;
    lblSetor->setVisible(ExibirSetor);
    cbxSetor->setVisible(ExibirSetor);
    if (ExibirSetor) {
        TSetores setores;
        if (setores.FindAll(QStringLiteral("NOME"), 0))
            for (setores.First(); !setores.Eof(); setores.Next())
                cbxSetor->addItem(setores.FieldByName(QStringLiteral("NOME")).AsString(),
                                  setores.FieldByName(QStringLiteral("ID")).AsInteger());
    }
    TFornecedores fornecedores;
    // When FindAll returns false the list keeps just its blank entry and FornecedorId gives -1.
    if (fornecedores.FindAll(QStringLiteral("ARAZAOSOCIAL"), -1))
        for (fornecedores.First(); !fornecedores.Eof(); fornecedores.Next())
            cbxFabrica->addItem(fornecedores.FieldByName(QStringLiteral("ARAZAOSOCIAL")).AsString().trimmed(),
                                fornecedores.FieldByName(QStringLiteral("ACODFORNECEDOR")).AsInteger());
}

bool TfrmDlgInventario::Executar(bool ExibirSetor, int& TipoPreco, int& FornecedorId, QVariant& TipoProduto,
                                 int& SetorId, int& Ordem) {
    TFormPtr<TfrmDlgInventario> dialogo(TForm::Create<TfrmDlgInventario>());
    dialogo->Carregar(ExibirSetor);
    if (dialogo->ShowModal() != mrOk) return false;
    // The choices are copied before the dialog is destroyed on return. After a cancel none of the
    // caller's variables has been touched.
    TipoPreco = dialogo->TipoPreco();
    FornecedorId = dialogo->FornecedorId();
    TipoProduto = dialogo->TipoProduto();
    SetorId = dialogo->SetorId();
    Ordem = dialogo->Ordem();
    return true;
}

// "Compra" is the fall-through: with "Custo" checked the first test fails and the second gives 2,
// with neither checked the result is 0.
int TfrmDlgInventario::TipoPreco() const { return rbVenda->isChecked() ? 1 : rbCusto->isChecked() ? 2 : 0; }

int TfrmDlgInventario::Ordem() const { return rbAlfabetica->isChecked() ? 1 : 0; }

QVariant TfrmDlgInventario::TipoProduto() const { return cbxTipo->currentData(); }

int TfrmDlgInventario::SetorId() const {
    const QVariant v = cbxSetor->currentData();
    // Without these tests the blank entry would convert to 0, which could pass for an id. A hidden
    // sector list gives -1 as well.
    return FExibirSetor && v.isValid() && !v.isNull() ? v.toInt() : -1;
}

int TfrmDlgInventario::FornecedorId() const {
    const QVariant v = cbxFabrica->currentData();
    return v.isValid() && !v.isNull() ? v.toInt() : -1;
}

void TfrmDlgInventario::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_DELETE && cbxTipo->hasFocus()) {
        cbxTipo->setCurrentIndex(0);
        // Clearing Key marks it as handled, so the list itself does not act on it too.
        Key = 0;
        return;
    }
    TfrmDlgOkCancelHelp::FormKeyDown(Key, Shift);
}
