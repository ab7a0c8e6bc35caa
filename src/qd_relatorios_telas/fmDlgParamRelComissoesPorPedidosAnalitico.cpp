#include "fmDlgParamRelComissoesPorPedidosAnalitico.h"

#include "repComissoesPorPedidos.h"
#include "uCamposRelatorios.h"

#include <CustomEdit.h>
#include <Dialogs.h>
#include <Forms.h>
#include <Guard.h>
#include <dmVendedores.h>
#include <fmDlgPesquisaVendedor.h>
#include <uAppCore.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmDlgParamRelComissoesPorPedidosAnalitico_impl {

const struct {
    const char* Texto;
    const char* Codigo;
} Tipos[] = {{"Dav", "V"}, {"Pré-Venda", "P"}, {"Dav-OS", "S"}, {"Serv-OS", "R"}};

}  // namespace fmDlgParamRelComissoesPorPedidosAnalitico_impl

using namespace fmDlgParamRelComissoesPorPedidosAnalitico_impl;

TfrmDlgParamRelComissoesPorPedidosAnalitico::TfrmDlgParamRelComissoesPorPedidosAnalitico(QWidget* Owner)
    : TfrmDlgParamRelResumoPedidos(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelComissoesPorPedidosAnalitico"));
    SetCaption(QString::fromUtf8("Comissão dos Vendedores por Pedidos - Analítico"));
    SetKeyPreview(true);
    // The orders summary's own choices take no part here.
    for (QLabel* l : Corpo()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->text() == QLatin1String("Tipo") || l->text() == QLatin1String("Status") ||
            l->text() == QLatin1String("Status Fatur."))
            l->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{cbxTipo, ckbStatus, cbxStatusFat}) w->hide();
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Vendedor"), Corpo()), 0, 0);
    edtCodVendedor = new TztEdit(Corpo(), QStringLiteral("edtCodVendedor"));
    edtCodVendedor->setMaximumWidth(70);
    g->addWidget(edtCodVendedor, 0, 1);
    spdFindVendedor = BotaoPesquisa(*Corpo(), QStringLiteral("spdFindVendedor"), QString());
    g->addWidget(spdFindVendedor, 0, 2);
    edtNomeVendedor = CampoDescricao(*Corpo(), QStringLiteral("edtNomeVendedor"));
    g->addWidget(edtNomeVendedor, 0, 3);
    QStringList tipos;
    for (const auto& t : Tipos) tipos << QString::fromUtf8(t.Texto);
    clbTipo = ListaMarcavel(*Corpo(), QStringLiteral("clbTipo"), tipos, 110);
    clbTipo->setMaximumHeight(30);
    g->addWidget(clbTipo, 1, 0, 1, 4);
    chkExibirDetalhes = new QCheckBox(QString::fromUtf8("Exibir Detalhes das Devoluções"), Corpo());
    chkExibirDetalhes->setObjectName(QStringLiteral("chkExibirDetalhes"));
    g->addWidget(chkExibirDetalhes, 2, 0, 1, 4);
    g->setColumnStretch(3, 1);
    static_cast<QVBoxLayout*>(Corpo()->layout())->insertLayout(1, g);
    SetClientSize(520, 250);
    Ligar(edtCodVendedor, &TztCustomEdit::Exit, this, &TfrmDlgParamRelComissoesPorPedidosAnalitico::edtCodVendedorExit);
    Ligar(spdFindVendedor, &QToolButton::clicked, this, &TfrmDlgParamRelComissoesPorPedidosAnalitico::PesquisarVendedor);
}

void TfrmDlgParamRelComissoesPorPedidosAnalitico::MarcarItens(int Comando) { MarcarPessoas(*clbTipo, Comando); }

void TfrmDlgParamRelComissoesPorPedidosAnalitico::edtCodVendedorExit() {
    const int c = edtCodVendedor->Text().trimmed().toInt();
    if (c <= 0) {
        edtNomeVendedor->SetText(QString());
        return;
    }
    QString nome;
    if (TVendedores::ObterNome(c, nome)) {
        edtNomeVendedor->SetText(nome);
        return;
    }
    MessageBox(QString::fromUtf8("Vendedor não cadastrado"), QStringLiteral("Pesquisa de vendedores"),
               MB_OK | MB_ICONWARNING);
    edtNomeVendedor->SetText(QString());
}

void TfrmDlgParamRelComissoesPorPedidosAnalitico::PesquisarVendedor() {
    int codigo = 0;
    QString nome;
    if (TfrmDlgPesquisaVendedor::PesquisarCodigoNome(codigo, nome, TfrmDlgPesquisaVendedor::fvVendedores)) {
        edtCodVendedor->SetText(QString::number(codigo));
        edtNomeVendedor->SetText(nome);
        return;
    }
    edtCodVendedor->SetText(QStringLiteral("0"));
    edtNomeVendedor->SetText(QString::fromUtf8("Vendedor não cadastrado ou inativo"));
}

void TfrmDlgParamRelComissoesPorPedidosAnalitico::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && edtCodVendedor->hasFocus()) {
        PesquisarVendedor();
        Key = 0;
        return;
    }
    TfrmDlgParamRelResumoPedidos::FormKeyDown(Key, Shift);
}

void TfrmDlgParamRelComissoesPorPedidosAnalitico::ObterParametros(QVariant& Parametros) {
    QVariantList p(4);
    QStringList tipos;
    for (int i = 0; i < clbTipo->count(); ++i)
        if (clbTipo->item(i)->checkState() == Qt::Checked) tipos << u'\'' + QLatin1String(Tipos[i].Codigo) + u'\'';
    if (tipos.isEmpty()) {
        clbTipo->setFocus();
        throw uAppCore::EValidationError(QStringLiteral("Selecione os tipos de Pedidos/OS e tente novamente"));
    }
    p[0] = tipos.join(u',');
    p[3] = chkExibirDetalhes->isChecked();
    const int vendedor = edtCodVendedor->Text().trimmed().toInt();
    if (vendedor > 0) {
        p[1] = vendedor;
        p[2] = edtNomeVendedor->Text();
    }
    Parametros = p;
}

void TfrmDlgParamRelComissoesPorPedidosAnalitico::Abrir() {
    TFormPtr<TfrmDlgParamRelComissoesPorPedidosAnalitico> f(TForm::Create<TfrmDlgParamRelComissoesPorPedidosAnalitico>());
    f->DefinirExecutor(&TqrComissoesPorPedidosAnalitico::Executar);
    f->ShowModal();
}
