#include "fmDlgImprimirEtiquetasKT.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <dmConfig.h>
#include <fmDlgPesquisaProduto.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace fmDlgImprimirEtiquetasKT_impl {

bool PorReferencia() { return Config && Config->GetReferenciaOuCodigo(); }

}  // namespace fmDlgImprimirEtiquetasKT_impl

using namespace fmDlgImprimirEtiquetasKT_impl;

QPointer<TfrmDlgImprimirEtiquetasKT> TfrmDlgImprimirEtiquetasKT::Instancia;

TfrmDlgImprimirEtiquetasKT::TfrmDlgImprimirEtiquetasKT(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner), FLista(PorReferencia()) {
    setObjectName(QStringLiteral("frmDlgImprimirEtiquetasKT"));
    SetCaption(QStringLiteral("Imprimir de Etiquetas"));
    SetClientSize(520, 360);
    auto* grade = new QGridLayout(Corpo());
    auto* rotuloChave = new QLabel(QStringLiteral("Referência"), Corpo());
    edtReferencia = new TztEdit(Corpo(), QStringLiteral("edtReferencia"));
    edtReferencia->SetMaxLength(32);
    // What is typed goes in upper case, as the products are registered.
    Ligar(edtReferencia, &QLineEdit::textEdited, this, [this](const QString& Texto) {
        const int cursor = edtReferencia->cursorPosition();
        edtReferencia->setText(Texto.toUpper());
        edtReferencia->setCursorPosition(cursor);
    });
    auto* rotuloQtde = new QLabel(QStringLiteral("Qtde"), Corpo());
    edtQtde = new TztEdit(Corpo(), QStringLiteral("edtQtde"));
    edtQtde->SetEditStyle(esInteger);
    edtQtde->SetText(QStringLiteral("0"));
    auto* pesquisar = new TztButton(Corpo(), QStringLiteral("btnPesquisar"));
    pesquisar->SetCaption(QStringLiteral("..."));
    pesquisar->setToolTip(QStringLiteral("Pesquisar produto (F3)"));
    pesquisar->setFixedWidth(28);
    Ligar(pesquisar, &QPushButton::clicked, this, [this] { Guard([this] { PesquisarProduto(); }); });
    grade->addWidget(rotuloChave, 0, 0);
    grade->addWidget(rotuloQtde, 0, 2);
    grade->addWidget(edtReferencia, 1, 0);
    grade->addWidget(pesquisar, 1, 1);
    grade->addWidget(edtQtde, 1, 2);
    dbgReferencias = new QTableWidget(0, 4, Corpo());
    dbgReferencias->setObjectName(QStringLiteral("dbgReferencias"));
    dbgReferencias->setHorizontalHeaderLabels(
        {QStringLiteral("Código"), QStringLiteral("Referência"), QStringLiteral("Descrição"), QStringLiteral("Qtde")});
    dbgReferencias->verticalHeader()->hide();
    dbgReferencias->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgReferencias->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgReferencias->setColumnWidth(0, 90);
    dbgReferencias->setColumnWidth(1, 110);
    dbgReferencias->setColumnWidth(2, 230);
    dbgReferencias->setColumnWidth(3, 50);
    grade->addWidget(dbgReferencias, 2, 0, 1, 3);
    grade->setColumnStretch(0, 1);
    Ligar(edtReferencia, &TztCustomEdit::Exit, this, [this] { edtReferenciaExit(); });
    Ligar(edtQtde, &TztCustomEdit::Exit, this, [this] { edtQtdeExit(); });
    btnOk->SetCaption(QStringLiteral("Imprimir"));
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, [this] { Guard([this] { btnImprimirClick(); }); });
    Ligar(btnCancela, &QPushButton::clicked, this, [this] { close(); });
}

TfrmDlgImprimirEtiquetasKT* TfrmDlgImprimirEtiquetasKT::Exibir() {
    if (!Instancia) {
        Instancia = TForm::Create<TfrmDlgImprimirEtiquetasKT>();
        Instancia->setAttribute(Qt::WA_DeleteOnClose);
    }
    Instancia->show();
    Instancia->raise();
    Instancia->activateWindow();
    return Instancia;
}

void TfrmDlgImprimirEtiquetasKT::FormKeyDown(Word& Key, TShiftState Shift) {
    QWidget* foco = focusWidget();
    if (Key == VK_F3 && !(Shift & ssShift) &&
        (foco == edtReferencia || foco == edtQtde || foco == dbgReferencias)) {
        Key = 0;
        Guard([this] { PesquisarProduto(); });
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

void TfrmDlgImprimirEtiquetasKT::PesquisarProduto() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaProduto::Pesquisar(dados, 10) || !dados) return;
    edtReferencia->SetText(dados->GetString(QStringLiteral("ident")));
    edtQtde->setFocus();
}

void TfrmDlgImprimirEtiquetasKT::edtReferenciaExit() {
    const QString chave = edtReferencia->Text().trimmed();
    if (chave.isEmpty() || FLista.ProdutoExiste(chave)) return;
    MostrarAviso(QStringLiteral("Produto não cadastrado!"));
    edtQtde->setFocus();
}

void TfrmDlgImprimirEtiquetasKT::edtQtdeExit() {
    const QString chave = edtReferencia->Text().trimmed();
    const int qtde = int(edtQtde->AsInteger());
    if (!FLista.Lancar(chave, qtde)) {
        edtReferencia->setFocus();
        return;
    }
    MostrarLista();
    edtReferencia->SetText(QString());
    edtQtde->SetText(QStringLiteral("0"));
    edtReferencia->setFocus();
}

void TfrmDlgImprimirEtiquetasKT::MostrarLista() {
    const QList<TEtiquetaPrateleira>& itens = FLista.Itens();
    dbgReferencias->setRowCount(int(itens.size()));
    for (int r = 0; r < itens.size(); ++r) {
        const TEtiquetaPrateleira& e = itens[r];
        const QString colunas[] = {e.Codigo, e.Referencia, e.Descricao, QString::number(e.Qtde)};
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(colunas[c]);
            if (c == 3) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            dbgReferencias->setItem(r, c, item);
        }
    }
}

void TfrmDlgImprimirEtiquetasKT::btnImprimirClick() {
    ImprimirEtiquetasPrateleira(FLista.Itens(), Config && Config->GetCodCliente() == 4);
}
