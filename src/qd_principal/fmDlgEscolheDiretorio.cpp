#include "fmDlgEscolheDiretorio.h"

#include <Guard.h>
#include <Servicos.h>
#include <ztButton.h>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

TfrmDlgEscolheDiretorio::TfrmDlgEscolheDiretorio(QWidget* Owner) : TfrmDlgOkCancelHelp(Owner) {
    setObjectName(QStringLiteral("frmDlgEscolheDiretorio"));
    SetCaption(QString::fromUtf8("Banco de dados de destino"));
    SetClientSize(460, 110);
    btnAjuda->hide();
    auto* grade = new QGridLayout(Corpo());
    grade->setContentsMargins(8, 8, 8, 4);
    auto* lblServidor = new QLabel(QStringLiteral("&Servidor:"), Corpo());
    edtServerName = new QLineEdit(Corpo());
    edtServerName->setObjectName(QStringLiteral("edtServerName"));
    edtServerName->setPlaceholderText(QString::fromUtf8("em branco: este computador"));
    lblServidor->setBuddy(edtServerName);
    auto* lblBanco = new QLabel(QStringLiteral("&Banco de dados:"), Corpo());
    edtDiretorio = new QLineEdit(Corpo());
    edtDiretorio->setObjectName(QStringLiteral("edtDiretorio"));
    lblBanco->setBuddy(edtDiretorio);
    btnProcurar = new TztButton(Corpo(), QStringLiteral("btnProcurar"));
    btnProcurar->SetCaption(QStringLiteral("..."));
    btnProcurar->setFixedWidth(28);
    grade->addWidget(lblServidor, 0, 0);
    grade->addWidget(edtServerName, 0, 1, 1, 2);
    grade->addWidget(lblBanco, 1, 0);
    grade->addWidget(edtDiretorio, 1, 1);
    grade->addWidget(btnProcurar, 1, 2);
    grade->setRowStretch(2, 1);
    setTabOrder(edtServerName, edtDiretorio);
    setTabOrder(edtDiretorio, btnProcurar);
    Ligar(btnProcurar, &QPushButton::clicked, this, &TfrmDlgEscolheDiretorio::btnProcurarClick);
}

QString TfrmDlgEscolheDiretorio::Escolher() {
    TFormPtr<TfrmDlgEscolheDiretorio> dialogo(TForm::Create<TfrmDlgEscolheDiretorio>());
    if (dialogo->ShowModal() != mrOk) return {};
    return dialogo->NomeBanco();
}

QString TfrmDlgEscolheDiretorio::NomeBanco() const {
    const QString servidor = edtServerName->text().trimmed();
    const QString banco = edtDiretorio->text().trimmed();
    if (banco.isEmpty()) return {};
    return servidor.isEmpty() ? banco : servidor + QLatin1Char(':') + banco;
}

void TfrmDlgEscolheDiretorio::btnProcurarClick() {
    const QString arquivo = TServicos::Arquivos().AbrirArquivo(QStringLiteral("Banco de dados de destino"),
                                                               edtDiretorio->text(),
                                                               QStringLiteral("Banco de dados Firebird (*.fdb *.gdb)"));
    if (!arquivo.isEmpty()) edtDiretorio->setText(arquivo);
}
