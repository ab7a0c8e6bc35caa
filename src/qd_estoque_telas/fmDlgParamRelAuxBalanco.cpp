#include "fmDlgParamRelAuxBalanco.h"

#include "repAuxilioAoBalanco.h"

#include <Guard.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmDlgParamRelAuxBalanco::TfrmDlgParamRelAuxBalanco(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    CriarComponentes();
}

void TfrmDlgParamRelAuxBalanco::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgParamRelAuxBalanco"));
    SetCaption(QStringLiteral("Relatório de Auxilio ao Balanço"));
    SetClientSize(420, 260);
    btnAjuda->hide();

    cbxSetor = new QComboBox(Corpo());
    cbxSetor->setObjectName(QStringLiteral("cbxSetor"));
    auto* lblSetor = new QLabel(QStringLiteral("Setor"), Corpo());
    lblSetor->setBuddy(cbxSetor);
    auto* grpContagem = new QGroupBox(Corpo());
    rbPrimeira = new QRadioButton(QStringLiteral("&1ª Contagem"), grpContagem);
    rbPrimeira->setObjectName(QStringLiteral("rbPrimeira"));
    rbPrimeira->setChecked(true);
    rbConferencia = new QRadioButton(QStringLiteral("&2ª Contagem - Conferência"), grpContagem);
    rbConferencia->setObjectName(QStringLiteral("rbConferencia"));
    auto* contagem = new QVBoxLayout(grpContagem);
    contagem->addWidget(rbPrimeira);
    contagem->addWidget(rbConferencia);
    chkEstoque = new QCheckBox(QStringLiteral("Imprimir &Estoque Sistema"), Corpo());
    chkEstoque->setObjectName(QStringLiteral("chkEstoque"));
    chkDiferencas = new QCheckBox(QStringLiteral("Somente itens com &diferença"), Corpo());
    chkDiferencas->setObjectName(QStringLiteral("chkDiferencas"));

    auto* grade = new QGridLayout(Corpo());
    grade->setContentsMargins(10, 8, 10, 4);
    grade->addWidget(lblSetor, 0, 0);
    grade->addWidget(cbxSetor, 1, 0);
    grade->addWidget(grpContagem, 2, 0);
    grade->addWidget(chkEstoque, 3, 0);
    grade->addWidget(chkDiferencas, 4, 0);
    grade->setRowStretch(5, 1);
    TipoContagemAlterado();

    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgParamRelAuxBalanco::btnOkClick);
    Ligar(rbConferencia, &QRadioButton::toggled, this, &TfrmDlgParamRelAuxBalanco::TipoContagemAlterado);
}

void TfrmDlgParamRelAuxBalanco::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    IConsultaPtr q = NovaConsultaNoContexto(TDBContext::Compartilhado());
    QStringList sql{QStringLiteral("select id, nome from setores_emp")};
    if (Config && Config->GetPermiteEmissaoRomaneio()) sql << QStringLiteral("where id >= 1000");
    sql << QStringLiteral("order by id");
    q->GetSQL().SetText(sql.join(u'\n'));
    cbxSetor->clear();
    for (q->Open(); !q->Eof(); q->Next())
        cbxSetor->addItem(q->FieldByName(QStringLiteral("NOME")).AsString().trimmed(),
                          q->FieldByName(QStringLiteral("ID")).AsInteger());
}

void TfrmDlgParamRelAuxBalanco::Exibir() {
    TFormPtr<TfrmDlgParamRelAuxBalanco> f(TForm::Create<TfrmDlgParamRelAuxBalanco>());
    f->ShowModal();
}

QVariant TfrmDlgParamRelAuxBalanco::Setor() const {
    const QVariant v = cbxSetor->currentData();
    return v.isValid() ? v : QVariant();
}

void TfrmDlgParamRelAuxBalanco::TipoContagemAlterado() {
    const bool conferencia = rbConferencia->isChecked();
    if (!conferencia) {
        chkEstoque->setChecked(false);
        chkDiferencas->setChecked(false);
    }
    chkEstoque->setEnabled(conferencia);
    chkDiferencas->setEnabled(conferencia);
}

void TfrmDlgParamRelAuxBalanco::btnOkClick() {
    TqrAuxilioAoBalanco::Imprimir(Setor(), chkEstoque->isChecked(), chkDiferencas->isChecked(),
                                  rbConferencia->isChecked());
    SetModalResult(mrOk);
}
