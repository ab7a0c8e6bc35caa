/*
 * Shows a modal warning with a postal code and its state, and reports whether the user accepted it
 * and whether he ticked the box against further warnings. Confirmar fills the labels that the
 * constructor left empty, shows the dialog, reads the box and, for OK with the box ticked, has
 * TCEPS record the choice.
 */
#include "fmDlgValidacaoCEP.h"

#include <dmCEPs.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QLabel>

TfrmDlgValidacaoCEP::TfrmDlgValidacaoCEP(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgValidacaoCEP"));
    SetCaption(QStringLiteral("Validação de CEP"));
    SetClientSize(480, 300);
    btnAjuda->hide();
    auto* grade = new QGridLayout(Corpo());
    grade->setContentsMargins(12, 8, 12, 4);
    const auto Rotulo = [this](const QString& Texto, const char* Nome) {
        auto* rotulo = new QLabel(Texto, Corpo());
        rotulo->setObjectName(QString::fromLatin1(Nome));
        // Plain text is forced because a QLabel otherwise guesses the format, and a text that
        // looks like markup would be rendered as rich text.
        rotulo->setTextFormat(Qt::PlainText);
        rotulo->setWordWrap(true);
        return rotulo;
    };
    lblAtencao = Rotulo(QStringLiteral("Atenção, a CEP informado não foi validado pelo nosso sistema."), "lblAtencao");
    QFont negrito = lblAtencao->font();
    negrito.setBold(true);
    lblAtencao->setFont(negrito);
    lblMotivos = Rotulo(QStringLiteral("Possíveis motivos:\r\n\r\n1o. O CEP informado é inválido realmente.\r\n2o. O "
                                       "CEP foi criado recentemente e ainda não consta em nosso validador."),
                        "lblMotivos");
    lblCEP = Rotulo(QString(), "lblCEP");
    lblUF = Rotulo(QString(), "lblUF");
    chkNaoAvisar = new QCheckBox(QStringLiteral("Não me avisar novamente sobre erros com esse CEP. O CEP está correto."),
                                 Corpo());
    chkNaoAvisar->setObjectName(QStringLiteral("chkNaoAvisar"));
    grade->addWidget(lblAtencao, 0, 0, 1, 2);
    grade->addWidget(lblMotivos, 1, 0, 1, 2);
    grade->addWidget(Rotulo(QStringLiteral("CEP:"), "lblTituloCEP"), 2, 0);
    grade->addWidget(lblCEP, 2, 1);
    grade->addWidget(Rotulo(QStringLiteral("UF:"), "lblTituloUF"), 3, 0);
    grade->addWidget(lblUF, 3, 1);
    grade->addWidget(chkNaoAvisar, 4, 0, 1, 2);
    grade->setColumnStretch(1, 1);
    // Row 5 holds no widget; it takes the spare height, so the rows above stay together at the
    // top.
    grade->setRowStretch(5, 1);
}

bool TfrmDlgValidacaoCEP::Confirmar(const QString& CEP, const QString& UF, bool& NaoAvisar) {
    TFormPtr<TfrmDlgValidacaoCEP> dialogo(TForm::Create<TfrmDlgValidacaoCEP>());
    dialogo->lblCEP->setText(CEP);
    dialogo->lblUF->setText(UF);
    const bool ok = dialogo->ShowModal() == mrOk;
    // Read on Cancel as well, and before the call to DesativarAviso, so the caller's flag is
    // already set if that call raises. Cancel with the box ticked returns false and marks nothing.
    NaoAvisar = dialogo->chkNaoAvisar->isChecked();
    if (!ok || !NaoAvisar) return ok;
    TCEPS::DesativarAviso(CEP);
    return ok;
}
