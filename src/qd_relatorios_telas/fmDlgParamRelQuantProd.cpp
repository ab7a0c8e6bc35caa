#include "fmDlgParamRelQuantProd.h"

#include <Forms.h>
#include <Guard.h>
#include <CustomEdit.h>
#include <SysUtils.h>
#include <uRelQuantitativaProdutos.h>
#include <ztFunc.h>

#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QVBoxLayout>

TfrmDlgParamRelQuantProd::TfrmDlgParamRelQuantProd(QWidget* Owner) : TfrmDlgParamRelMatricialBase(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelQuantProd"));
    SetCaption(QString::fromUtf8("Relação Quantitativa de Produtos"));
    SetClientSize(460, 520);
    auto* painel = new QWidget(Corpo());
    auto* v = new QVBoxLayout(painel);
    v->setContentsMargins(0, 0, 0, 0);
    chkClasse = new QCheckBox(QStringLiteral("Por Classe:"), painel);
    chkClasse->setObjectName(QStringLiteral("chkClasse"));
    ckbClasse = new QListWidget(painel);
    ckbClasse->setObjectName(QStringLiteral("ckbClasse"));
    for (const auto& [codigo, descricao] : TRelQuantitativaProdutos::Classes()) {
        auto* item = new QListWidgetItem(
            Format(QStringLiteral("%-5.5s - %-30.30s"), {StrZero(codigo, 5), descricao}), ckbClasse);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setData(Qt::UserRole, codigo);
    }
    ckbClasse->setEnabled(false);
    popClasse = new QMenu(this);
    popClasse->setObjectName(QStringLiteral("popClasse"));
    for (const auto& [texto, marcar] : {std::pair{"Marcar Todos", true}, std::pair{"Desmarcar Todos", false}})
        Ligar(popClasse->addAction(QString::fromLatin1(texto)), &QAction::triggered, this,
              [this, marcar = marcar] { MarcarTodos(marcar); });
    ckbClasse->setContextMenuPolicy(Qt::CustomContextMenu);
    Ligar(ckbClasse, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& Ponto) { popClasse->popup(ckbClasse->viewport()->mapToGlobal(Ponto)); });
    chkApenasEmEstoque = new QCheckBox(QStringLiteral("Apenas produtos em estoque"), painel);
    chkApenasEmEstoque->setObjectName(QStringLiteral("chkApenasEmEstoque"));
    v->addWidget(chkClasse);
    v->addWidget(ckbClasse, 1);
    v->addWidget(chkApenasEmEstoque);
    static_cast<QVBoxLayout*>(Corpo()->layout())->insertWidget(0, painel, 1);
    Ligar(chkClasse, &QCheckBox::toggled, ckbClasse, &QWidget::setEnabled);
}

void TfrmDlgParamRelQuantProd::Abrir() {
    TFormPtr<TfrmDlgParamRelQuantProd> f(TForm::Create<TfrmDlgParamRelQuantProd>());
    f->ShowModal();
}

void TfrmDlgParamRelQuantProd::MarcarTodos(bool Marcar) {
    for (int i = 0; i < ckbClasse->count(); ++i) ckbClasse->item(i)->setCheckState(Marcar ? Qt::Checked : Qt::Unchecked);
}

void TfrmDlgParamRelQuantProd::GerarRelatorio(bool Imprimir) {
    TParamRelQuantProd p;
    p.PorClasse = chkClasse->isChecked();
    for (int i = 0; i < ckbClasse->count(); ++i)
        if (ckbClasse->item(i)->checkState() == Qt::Checked) p.Classes << ckbClasse->item(i)->data(Qt::UserRole).toInt();
    p.ApenasEmEstoque = chkApenasEmEstoque->isChecked();
    EmitirTexto(TRelQuantitativaProdutos::Gerar(p, int(edtPag_Ini->AsInteger()), int(edtPag_Fin->AsInteger()), Imprimir),
                Imprimir);
}
