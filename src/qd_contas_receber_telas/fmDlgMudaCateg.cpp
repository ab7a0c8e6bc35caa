#include "fmDlgMudaCateg.h"

#include <Forms.h>
#include <dmCategorias.h>
#include <ztDBEdits.h>

#include <QLabel>
#include <QVBoxLayout>

TfrmDlgMudaCategoria::TfrmDlgMudaCategoria(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner), FCategorias(std::make_unique<TCategorias>()) {
    setObjectName(QStringLiteral("frmDlgMudaCategoria"));
    SetCaption(QString::fromUtf8("Mudança de Categorias"));
    SetClientSize(360, 120);
    auto* v = new QVBoxLayout(Corpo());
    v->setContentsMargins(10, 8, 10, 4);
    Label1 = new QLabel(QStringLiteral("Escolha a Categoria Destino:"), Corpo());
    Label1->setObjectName(QStringLiteral("Label1"));
    dlcbCategorias = new TDBLookupComboBox(Corpo(), QStringLiteral("dlcbCategorias"));
    FCategorias->FindAll(QStringLiteral("ADESCRICAO"), -1);
    dsCategorias.SetDataSet(&FCategorias->GetDataSet());
    dlcbCategorias->SetListSource(&dsCategorias);
    dlcbCategorias->SetKeyField(QStringLiteral("ACODCATEGORIA"));
    dlcbCategorias->SetListField(QStringLiteral("ADESCRICAO"));
    dlcbCategorias->setCurrentIndex(-1);
    Label1->setBuddy(dlcbCategorias);
    v->addWidget(Label1);
    v->addWidget(dlcbCategorias);
    v->addStretch();
}

TfrmDlgMudaCategoria::~TfrmDlgMudaCategoria() { dsCategorias.SetDataSet(nullptr); }

QVariant TfrmDlgMudaCategoria::Categoria() const {
    return dlcbCategorias->currentIndex() < 0 ? QVariant() : dlcbCategorias->KeyValue();
}

bool TfrmDlgMudaCategoria::Escolher(QVariant& Categoria) {
    TFormPtr<TfrmDlgMudaCategoria> dialogo(TForm::Create<TfrmDlgMudaCategoria>());
    if (dialogo->ShowModal() != mrOk) return false;
    Categoria = dialogo->Categoria();
    return true;
}
