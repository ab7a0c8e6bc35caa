// What the inbound screens switch on the layer's screen: the group of a
// model-1 note's security numbers (forms, stamps, AIDF), hidden until a
// screen shows it, and the boxes a screen hides or narrows.
#include "fmCustomLanNotaFiscalEnt.h"

#include <ztDBEdits.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolBar>
#include <QToolButton>

void TfrmCustomLanNotaFiscalEnt::CriarNumerosSeguranca() {
    grpNumerosSeguranca = new QGroupBox(QString::fromUtf8("NUMEROS DE SEGURANÇA"), tsGeral);
    grpNumerosSeguranca->setObjectName(QStringLiteral("grpNumerosSeguranca"));
    auto* linha = new QHBoxLayout(grpNumerosSeguranca);
    auto edit = [this, linha](const char* Nome, const char* Campo, const char* Rotulo, int Largura) {
        auto* e = new TDBEdit(grpNumerosSeguranca, QLatin1String(Nome));
        e->SetDataSource(&DSDados);
        e->SetDataField(QLatin1String(Campo));
        e->setFixedWidth(Largura);
        auto* r = new QLabel(QString::fromUtf8(Rotulo), grpNumerosSeguranca);
        r->setBuddy(e);
        linha->addWidget(r);
        linha->addWidget(e);
        return e;
    };
    edtFormIni = edit("edtFormIni", "FORM_INI", "Form. Inicial:", 80);
    edtFormFin = edit("edtFormFin", "FORM_FIN", "Form. Final:", 80);
    edtSelo = edit("edtSelo", "SELO", "Selo Inicial:", 80);
    edtSeloFin = edit("edtSeloFin", "SELO_FIN", "Selo Final:", 80);
    edtAIDF = edit("edtAIDF", "AIDF", "AIDF:", 110);
    linha->addStretch(1);
    if (auto* grade = qobject_cast<QGridLayout*>(tsGeral->layout()))
        grade->addWidget(grpNumerosSeguranca, grade->rowCount(), 0);
    grpNumerosSeguranca->setVisible(false);
}

void TfrmCustomLanNotaFiscalEnt::OcultarComRotulo(QWidget* Controle) {
    Controle->setVisible(false);
    for (QLabel* r : findChildren<QLabel*>())
        if (r->buddy() == Controle) r->setVisible(false);
}

void TfrmCustomLanNotaFiscalEnt::OcultarImportacaoXML() {
    for (QAction* a : MainToolBar->actions())
        if (MainToolBar->widgetForAction(a) == btnImportarXML) a->setVisible(false);
}

void TfrmCustomLanNotaFiscalEnt::DefinirDigitos(QLineEdit* Caixa, int Digitos) {
    Caixa->setMaxLength(Digitos);
    Caixa->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(Digitos)), Caixa));
    Caixa->setText(QString(Digitos, u'0'));
}
