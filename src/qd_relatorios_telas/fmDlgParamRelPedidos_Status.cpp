#include "fmDlgParamRelPedidos_Status.h"

#include "repPedidosPdv.h"
#include "uCamposRelatorios.h"

#include <Forms.h>
#include <Guard.h>
#include <ztButton.h>
#include <frPeriodo.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace fmDlgParamRelPedidos_Status_impl {

// A radio group of Itens in Colunas columns, the first chosen.
QGroupBox* Grupo(QWidget& Pai, const QString& Nome, const QString& Titulo, std::initializer_list<const char*> Itens,
                 int Colunas, QRadioButton** Botoes) {
    auto* g = new QGroupBox(Titulo, &Pai);
    g->setObjectName(Nome);
    auto* l = new QGridLayout(g);
    int i = 0;
    for (const char* item : Itens) {
        Botoes[i] = new QRadioButton(QString::fromUtf8(item), g);
        Botoes[i]->setObjectName(Nome + QString::number(i));
        l->addWidget(Botoes[i], i / Colunas, i % Colunas);
        ++i;
    }
    Botoes[0]->setChecked(true);
    return g;
}

int Escolhido(QRadioButton* const* Botoes, int Quantos) {
    for (int i = 0; i < Quantos; ++i)
        if (Botoes[i]->isChecked()) return i;
    return 0;
}

}  // namespace fmDlgParamRelPedidos_Status_impl

using namespace fmDlgParamRelPedidos_Status_impl;

TfrmDlgParamRelPedidos_Status::TfrmDlgParamRelPedidos_Status(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelPedidos_Status"));
    SetCaption(QStringLiteral("Resumo de Pedidos por Status"));
    SetClientSize(420, 300);
    QVBoxLayout* v = CorpoComPeriodo(*Corpo(), fmePeriodo1);
    v->addWidget(Grupo(*Corpo(), QStringLiteral("rgpStatus"), QStringLiteral("Status..."),
                       {"Aberto ", "Baixado", "Cancelado", "Aguard. Unific.", "Todos"}, 2, radStatus));
    v->addWidget(Grupo(*Corpo(), QStringLiteral("rgpOrdem"), QStringLiteral("Ordenado Por..."),
                       {"&Numero Pedido", "Nome &Cliente", "&Data Emissão"}, 1, radOrdem));
    v->addStretch();
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgParamRelPedidos_Status::btnOkClick);
}

void TfrmDlgParamRelPedidos_Status::btnOkClick() {
    TDateTime ini, fin;
    LerPeriodo(*fmePeriodo1, ini, fin);
    TqrResumoPedidos_Status::Executar(ini, fin, Escolhido(radStatus, 5), Escolhido(radOrdem, 3));
}

void TfrmDlgParamRelPedidos_Status::Exibir() {
    TFormPtr<TfrmDlgParamRelPedidos_Status> f(TForm::Create<TfrmDlgParamRelPedidos_Status>());
    f->ShowModal();
}
