/*
 * Asks for a base price, a percentage and a kind of adjustment, and checks them before the dialog
 * may end with Ok. The radio buttons decide whether the percentage can be edited and whether it is
 * validated. The Ok button carries no modal result of its own, so btnOkClick sets mrOk after the
 * check and the confirmation. ObterParametros then reads the three getters while the form still
 * exists.
 */
#include "fmDlgParamCalculoPrecos.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <ztButton.h>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

TfrmDlgParamCalculoPrecos::TfrmDlgParamCalculoPrecos(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgParamCalculoPrecos"));
    SetCaption(QStringLiteral("Calcular Preços"));
    SetClientSize(380, 250);
    auto* tipo = new QGroupBox(QStringLiteral("Tipo de reajuste"), Corpo());
    rbAumento = new QRadioButton(QStringLiteral("Aumento"), tipo);
    rbAumento->setObjectName(QStringLiteral("rbAumento"));
    rbReducao = new QRadioButton(QStringLiteral("Redução"), tipo);
    rbReducao->setObjectName(QStringLiteral("rbReducao"));
    rbCopia = new QRadioButton(QStringLiteral("Cópia"), tipo);
    rbCopia->setObjectName(QStringLiteral("rbCopia"));
    rbAumento->setChecked(true);
    auto* v = new QVBoxLayout(tipo);
    for (QRadioButton* rb : {rbAumento, rbReducao, rbCopia}) v->addWidget(rb);

    // The base-price codes of the price-table maintenance (4 is not used).
    cboPrecoBase = new QComboBox(Corpo());
    cboPrecoBase->setObjectName(QStringLiteral("cboPrecoBase"));
    // The order here is only the display order: the code travels as item data, so lines can be
    // moved without changing what callers receive. The initial index 0 is "Custo Médio", for which
    // PrecoBase returns 3, not 0.
    const std::pair<const char*, int> precos[] = {
        {"Custo Médio", 3},           {"Preço Custo", 2},           {"Preço Compra", 0},
        {"Preço Compra NF", 1},       {"Preço Venda Varejo AV", 5}, {"Preço Venda Varejo AP", 6},
        {"Preço Venda A", 7},         {"Preço Venda B", 8},         {"Preço Venda Atacado AV", 9},
        {"Preço Venda Atacado AP", 10}, {"Preço do Usuário 1", 11}, {"Preço do Usuário 2", 12},
        {"Preço Transferência", 13}};
    for (const auto& [texto, codigo] : precos) cboPrecoBase->addItem(QString::fromUtf8(texto), codigo);
    cboPrecoBase->setCurrentIndex(0);
    edtPercentual = new TNumEdit(Corpo(), QStringLiteral("edtPercentual"));
    edtPercentual->SetEditStyle(esPercentage);
    edtPercentual->SetDecimals(4);
    edtPercentual->SetAsFloat(0);

    auto* g = new QGridLayout(Corpo());
    g->setContentsMargins(16, 10, 16, 4);
    g->addWidget(tipo, 0, 0, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Preço Base"), Corpo()), 0, 1);
    g->addWidget(cboPrecoBase, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Percentual"), Corpo()), 2, 1);
    g->addWidget(edtPercentual, 3, 1);
    g->setRowStretch(4, 1);
    // With mrNone a click does not close the form by itself; otherwise the dialog could end before
    // btnOkClick had checked the percentage.
    btnOk->SetModalResult(mrNone);
    // Connected after rbAumento was checked, so the handler does not run during construction. A
    // change of choice toggles two buttons and calls it twice; it reads only the state of rbCopia,
    // so the second call repeats the same result.
    for (QRadioButton* rb : {rbAumento, rbReducao, rbCopia})
        Ligar(rb, &QRadioButton::toggled, this, &TfrmDlgParamCalculoPrecos::rbTipoClick);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgParamCalculoPrecos::btnOkClick);
}

// With no current item the data would convert to 0, which is also the valid code of "Preço
// Compra"; the constructor's selection of index 0 prevents that.
Byte TfrmDlgParamCalculoPrecos::PrecoBase() const { return Byte(cboPrecoBase->currentData().toInt()); }

// The number typed ("10" for 10,0000%): the edit's AsFloat is a fraction.
double TfrmDlgParamCalculoPrecos::Percentual() const { return edtPercentual->TextToFloat(edtPercentual->text()); }

Byte TfrmDlgParamCalculoPrecos::TipoReajuste() const { return rbReducao->isChecked() ? 1 : rbCopia->isChecked() ? 2 : 0; }

// Choosing the copy zeroes the percentage as well as locking it. Going back to increase or
// reduction unlocks the edit but leaves the zero, so a percentage has to be typed again.
void TfrmDlgParamCalculoPrecos::rbTipoClick() {
    const bool copia = rbCopia->isChecked();
    if (copia) edtPercentual->SetAsFloat(0);
    edtPercentual->setEnabled(!copia);
}

void TfrmDlgParamCalculoPrecos::btnOkClick() {
    // The limit applies to the magnitude in percentage points, as Percentual gives the typed
    // number: 0.005 is refused, 0.02 passes. The copy (2) skips the test because its percentage is
    // zero.
    if (TipoReajuste() != 2 && std::fabs(Percentual()) <= 0.01) {
        MessageBox(QStringLiteral("Percentual de Aumento/Redução inválido"), QStringLiteral("Erro"), MB_OK | MB_ICONERROR);
        return;
    }
    // Any answer but Yes leaves the modal result unset, so the dialog stays open with its entries.
    if (MessageBox(QStringLiteral("Confirma?"), QStringLiteral("Replicar preços"), MB_YESNO | MB_ICONQUESTION) == IDYES)
        SetModalResult(mrOk);
}

bool TfrmDlgParamCalculoPrecos::ObterParametros(Byte& PrecoBase, double& Percentual, Byte& TipoReajuste) {
    TFormPtr<TfrmDlgParamCalculoPrecos> f(TForm::Create<TfrmDlgParamCalculoPrecos>());
    if (f->ShowModal() != mrOk) return false;
    PrecoBase = f->PrecoBase();
    Percentual = f->Percentual();
    TipoReajuste = f->TipoReajuste();
    return true;
}
