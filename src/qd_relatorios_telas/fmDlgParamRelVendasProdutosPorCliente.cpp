/*
 * Extends the base period dialog with a customer row and passes the report one optional customer
 * code. The code is typed and looked up when the field is left, or picked in the search dialog by
 * button or F3, and both ways fill the name field beside it. The name is for display only:
 * ObterParametros reads just the code's text. Abrir sets the report's Executar as executor before
 * it shows the dialog modally.
 */
#include "fmDlgParamRelVendasProdutosPorCliente.h"

#include "repEntregasReservas.h"
#include "uCamposRelatorios.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <dmClientes.h>
#include <fmDlgPesquisaCliente.h>
#include <uAppCore.h>
#include <ztDialogs.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

TfrmDlgParamRelVendasProdutosPorCliente::TfrmDlgParamRelVendasProdutosPorCliente(QWidget* Owner)
    : TfrmDlgParamRelPeriodo(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelVendasProdutosPorCliente"));
    SetCaption(QString::fromUtf8("Relatório de Vendas de Produtos por Cliente"));
    SetClientSize(460, 220);
    SetKeyPreview(true);
    // The cast is unchecked, so the base constructor must already have given Corpo() a
    // QVBoxLayout.
    auto* v = static_cast<QVBoxLayout*>(Corpo()->layout());
    auto* rotulo = new QLabel(QString::fromUtf8("Informe o Cliente/Convênio:"), Corpo());
    auto* h = new QHBoxLayout;
    edtCodigoCliente = new TztEdit(Corpo(), QStringLiteral("edtCodigoCliente"));
    edtCodigoCliente->SetMaxLength(8);
    edtCodigoCliente->SetAcceptChars(QStringLiteral("0123456789"));
    edtCodigoCliente->setMaximumWidth(80);
    rotulo->setBuddy(edtCodigoCliente);
    spdFindCliente = BotaoPesquisa(*Corpo(), QStringLiteral("spdFindCliente"),
                                   QString::fromUtf8("Clique aqui para pesquisar os Clientes/Convênios."));
    edtNomeCliente = CampoDescricao(*Corpo(), QStringLiteral("edtNomeCliente"));
    h->addWidget(edtCodigoCliente);
    h->addWidget(spdFindCliente);
    h->addWidget(edtNomeCliente, 1);
    // Positions 1 and 2 put the label and then its row right after the base layout's first item.
    v->insertWidget(1, rotulo);
    v->insertLayout(2, h);
    Ligar(edtCodigoCliente, &TztCustomEdit::Exit, this, &TfrmDlgParamRelVendasProdutosPorCliente::edtCodigoClienteExit);
    Ligar(spdFindCliente, &QToolButton::clicked, this, &TfrmDlgParamRelVendasProdutosPorCliente::spdFindClienteClick);
}

void TfrmDlgParamRelVendasProdutosPorCliente::edtCodigoClienteExit() {
    const QString codigo = edtCodigoCliente->Text().trimmed();
    if (codigo.isEmpty()) {
        edtNomeCliente->SetText(QString());
        return;
    }
    QString nome;
    // With at most 8 digits the largest code is 99999999, which fits an int.
    if (TClientes::ObterNome(codigo.toInt(), nome)) {
        edtNomeCliente->SetText(nome.trimmed());
        return;
    }
    edtNomeCliente->SetText(QString());
    MostrarAviso(QString::fromUtf8("Cliente não cadastrado"));
    edtCodigoCliente->setFocus();
}

void TfrmDlgParamRelVendasProdutosPorCliente::spdFindClienteClick() {
    IBundlePtr d;
    // When the search returns false, both fields keep what they had.
    if (!TfrmDlgPesquisaCliente::Pesquisar(d)) return;
    edtCodigoCliente->SetText(QString::number(d->GetInteger(QStringLiteral("codigo"))));
    edtNomeCliente->SetText(d->GetString(QStringLiteral("nome")));
}

void TfrmDlgParamRelVendasProdutosPorCliente::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && edtCodigoCliente->hasFocus()) {
        spdFindClienteClick();
        Key = 0;
        return;
    }
    TfrmDlgParamRelPeriodo::FormKeyDown(Key, Shift);
}

void TfrmDlgParamRelVendasProdutosPorCliente::ObterParametros(QVariant& Parametros) {
    // Leading zeros fall away here: "00000042" gives 42.
    const qlonglong c = edtCodigoCliente->Text().trimmed().toLongLong();
    Parametros = QVariantList{c != 0 ? QVariant(c) : QVariant()};
}

void TfrmDlgParamRelVendasProdutosPorCliente::Abrir() {
    TFormPtr<TfrmDlgParamRelVendasProdutosPorCliente> f(TForm::Create<TfrmDlgParamRelVendasProdutosPorCliente>());
    f->DefinirExecutor(&TqrVendasProdutosPorCliente::Executar);
    f->ShowModal();
}
