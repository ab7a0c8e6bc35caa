/*
 * Adds four filter rows to the period dialog it derives from and turns them into the list the
 * report reads. A check box governs each row: it enables the control beside it and decides in
 * ObterParametros whether the value is passed. Combos get their codes either from the item data
 * or, for the note type, from the item index.
 */
#include "fmDlgParamRelDocFiscEmitPeriodo.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <uDocFiscEmitidos.h>
#include <uVarConst.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QVBoxLayout>

TfrmDlgParamRelDocFiscEmitPeriodo::TfrmDlgParamRelDocFiscEmitPeriodo(QWidget* Owner) : TfrmDlgParamRelPeriodo(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelDocFiscEmitPeriodo"));
    SetCaption(QString::fromUtf8("Documentos Fiscais Emitidos no Período"));
    SetClientSize(460, 300);
    auto* g = new QGridLayout;
    // Adds one filter row and returns its check box. The row number comes from rowCount, which
    // grows with each row added, so the order of the calls is the order on screen.
    const auto caixa = [this, g](const QString& Texto, const char* Nome, QWidget* Controle) {
        auto* c = new QCheckBox(Texto, Corpo());
        c->setObjectName(QLatin1String(Nome));
        const int r = g->rowCount();
        g->addWidget(c, r, 0);
        g->addWidget(Controle, r, 1);
        // The control counts only while its box is checked.
        Controle->setEnabled(false);
        // toggled fires only on a change and the box starts unchecked, which is why the control
        // was disabled by hand just before.
        Ligar(c, &QCheckBox::toggled, Controle, &QWidget::setEnabled);
        return c;
    };
    const auto combo = [this](const char* Nome) {
        auto* b = new QComboBox(Corpo());
        b->setObjectName(QLatin1String(Nome));
        return b;
    };
    cboTipoNota = combo("cboTipoNota");
    // Items are added in index order without data, because ObterParametros passes the selected
    // index straight to TTiposDocFiscal::Codigo; sorting or skipping items would select the wrong
    // code.
    for (int i = 0; i < TTiposDocFiscal::Count(); ++i) cboTipoNota->addItem(TTiposDocFiscal::Descricao(i));
    cboTipoNota->setCurrentIndex(0);
    cboModelo = combo("cboModelo");
    for (const TOpcaoDocFiscal& m : ModelosDocFiscEmit)
        cboModelo->addItem(QString::fromUtf8(m.Texto), QLatin1String(m.Codigo));
    // The default is found by its code, not by position, so the order of the model table may
    // change.
    cboModelo->setCurrentIndex(cboModelo->findData(QStringLiteral("55")));
    cboStatus = combo("cboStatus");
    for (const TOpcaoDocFiscal& s : StatusDocFiscEmit)
        cboStatus->addItem(QString::fromUtf8(s.Texto), QLatin1String(s.Codigo));
    cboStatus->setCurrentIndex(0);
    edtCFOP = new TztEdit(Corpo(), QStringLiteral("edtCFOP"));
    edtCFOP->SetOptions(foNumeric);
    edtCFOP->SetAcceptChars(QStringLiteral("0123456789"));
    edtCFOP->SetMaxLength(4);
    edtCFOP->SetText(QStringLiteral("0000"));
    chkTipoNota = caixa(QStringLiteral("Tipo de Nota"), "chkTipoNota", cboTipoNota);
    chkModelo = caixa(QStringLiteral("Modelo"), "chkModelo", cboModelo);
    chkCFOP = caixa(QStringLiteral("CFOP"), "chkCFOP", edtCFOP);
    chkStatus = caixa(QStringLiteral("Status"), "chkStatus", cboStatus);
    g->setColumnStretch(1, 1);
    // The cast requires the body of the base dialog to be laid out by a QVBoxLayout; position 1
    // places the filters right after its first item.
    static_cast<QVBoxLayout*>(Corpo()->layout())->insertLayout(1, g);
}

void TfrmDlgParamRelDocFiscEmitPeriodo::ObterParametros(QVariant& Parametros) {
    // Places are fixed and start out Null. With only the model checked and left at 55, the result
    // is [Null, 55, Null, Null].
    QVariantList p{QVariant(), QVariant(), QVariant(), QVariant()};
    if (chkTipoNota->isChecked()) p[0] = TTiposDocFiscal::Codigo(cboTipoNota->currentIndex());
    if (chkModelo->isChecked()) p[1] = cboModelo->currentData();
    if (chkCFOP->isChecked()) p[2] = edtCFOP->Text();
    if (chkStatus->isChecked()) p[3] = cboStatus->currentData();
    Parametros = p;
}
