/*
 * Adds a category choice to the inherited period dialog. The constructor fills the combo once from
 * the category table, keeping each code as hidden item data beside its description.
 * ObterParametros later hands the report a one-element list built from the check box and that
 * data.
 */
#include "fmDlgParamRelTitulosPorCategoria.h"

#include <dmCategorias.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

TfrmDlgParamRelTitulosPorCategoria::TfrmDlgParamRelTitulosPorCategoria(QWidget* Owner) : TfrmDlgParamRelPeriodo(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelTitulosPorCategoria"));
    SetCaption(QString::fromUtf8("Relatório de Contas a Receber p/ Categoria"));
    SetClientSize(380, 200);
    chkCategoria = new QCheckBox(QStringLiteral("Por Categoria:"), Corpo());
    chkCategoria->setObjectName(QStringLiteral("chkCategoria"));
    cboCategoria = new QComboBox(Corpo());
    cboCategoria->setObjectName(QStringLiteral("cboCategoria"));
    TCategorias categorias;
    // If FindAll reports no categories the combo stays empty, its index is -1, and ObterParametros
    // then passes Null even with the box checked.
    if (categorias.FindAll(QStringLiteral("ADESCRICAO"), -1))
        for (TDataSet& d = categorias.GetDataSet(); !d.Eof(); d.Next())
            cboCategoria->addItem(d.FieldByName(QStringLiteral("ADESCRICAO")).AsString(),
                                  d.FieldByName(QStringLiteral("ACODCATEGORIA")).AsInteger());
    auto* linha = new QHBoxLayout;
    linha->addWidget(chkCategoria);
    linha->addWidget(cboCategoria, 1);
    // Index 1 puts the row right after the first item of the inherited layout; the cast relies on
    // that layout being a QVBoxLayout.
    static_cast<QVBoxLayout*>(Corpo()->layout())->insertLayout(1, linha);
    setTabOrder(chkCategoria, cboCategoria);
}

void TfrmDlgParamRelTitulosPorCategoria::ObterParametros(QVariant& Parametros) {
    const bool uma = chkCategoria->isChecked() && cboCategoria->currentIndex() >= 0;
    Parametros = QVariantList{uma ? cboCategoria->currentData() : QVariant()};
}
