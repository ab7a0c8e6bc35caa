/*
 * Shows a list of titles with check boxes and, through EscolherColunasDaGrade, uses it to show or
 * hide the columns of a grid. Rows and columns are tied only by position: row i stands for column
 * i, so the rows must keep the order in which they were added.
 */
#include "fmDlgMarcarCampos.h"

#include <DBGrids.h>
#include <Guard.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

TfrmDlgMarcarCampos::TfrmDlgMarcarCampos(QWidget* Owner) : TfrmDlgOkCancelHelp(Owner) {
    setObjectName(QStringLiteral("frmDlgMarcarCampos"));
    SetCaption(QStringLiteral("Marcar campos..."));
    SetClientSize(169, 397);
    btnAjuda->hide();
    auto* layout = new QVBoxLayout(Corpo());
    layout->setContentsMargins(8, 8, 8, 4);
    Label1 = new QLabel(QStringLiteral("Marque os campos:"), Corpo());
    Label1->setObjectName(QStringLiteral("Label1"));
    ListView1 = new QTreeWidget(Corpo());
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setColumnCount(1);
    ListView1->setHeaderLabels({QStringLiteral("Campo")});
    ListView1->setRootIsDecorated(false);
    ListView1->header()->setStretchLastSection(true);
    chkMarcarTodos = new QCheckBox(QStringLiteral("Marcar Todos"), Corpo());
    chkMarcarTodos->setObjectName(QStringLiteral("chkMarcarTodos"));
    layout->addWidget(Label1);
    layout->addWidget(ListView1, 1);
    layout->addWidget(chkMarcarTodos);
    // Connected to clicked, not toggled, so only the user's click sweeps the list; ticking single
    // rows leaves this box as it was.
    Ligar(chkMarcarTodos, &QCheckBox::clicked, this, &TfrmDlgMarcarCampos::chkMarcarTodosClick);
}

void TfrmDlgMarcarCampos::AdicionarCampo(const QString& Titulo, bool Marcado) {
    auto* item = new QTreeWidgetItem(ListView1, {Titulo});
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Marcado ? Qt::Checked : Qt::Unchecked);
}

int TfrmDlgMarcarCampos::QtdCampos() const { return ListView1->topLevelItemCount(); }

// Indice must lie between 0 and QtdCampos() - 1, because topLevelItem returns null outside that
// range.
bool TfrmDlgMarcarCampos::Marcado(int Indice) const {
    return ListView1->topLevelItem(Indice)->checkState(0) == Qt::Checked;
}

void TfrmDlgMarcarCampos::chkMarcarTodosClick() {
    const Qt::CheckState estado = chkMarcarTodos->isChecked() ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < QtdCampos(); ++i) ListView1->topLevelItem(i)->setCheckState(0, estado);
}

bool EscolherColunasDaGrade(TDBGrid& Grade) {
    std::unique_ptr<TfrmDlgMarcarCampos> dlg(TForm::Create<TfrmDlgMarcarCampos>());
    TColumns& colunas = Grade.Columns();
    TDataSet* dados = Grade.DataSet();
    for (int i = 0; i < colunas.Count(); ++i) {
        TColumn& c = colunas[i];
        QString titulo = c.Title().Caption();
        if (titulo.isEmpty() && dados)
            if (TField* campo = dados->FindField(c.FieldName())) titulo = campo->DisplayLabel();
        // A column with neither a caption nor a field label is listed by its field name, so no row
        // is blank.
        dlg->AdicionarCampo(titulo.isEmpty() ? c.FieldName() : titulo, c.Visible());
    }
    // The grid is untouched up to this point, which is why leaving here needs no undo.
    if (dlg->ShowModal() != mrOk) return false;
    for (int i = 0; i < colunas.Count() && i < dlg->QtdCampos(); ++i) colunas[i].SetVisible(dlg->Marcado(i));
    return true;
}
