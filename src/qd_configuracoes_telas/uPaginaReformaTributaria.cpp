#include "uPaginaReformaTributaria.h"

#include "uControlesConfiguracoes.h"

#include <CustomEdit.h>
#include <dmConfigEmpresa.h>

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

using namespace ControlesConfiguracoes;

TPaginaReformaTributaria::TPaginaReformaTributaria(TfrmDlgConfiguracoes& Dialogo)
    : TPaginaConfiguracoes(Dialogo, QStringLiteral("tbsReformaTributaria"),
                           QStringLiteral("Configurações relativas à Reforma Tributária"), false) {
    QWidget* pai = Conteudo();
    QGridLayout* grade =
        NovoGrupo(QStringLiteral("Parâmetros tributários "), QStringLiteral("grpParametrosTributarios"));
    const struct {
        TNumEdit** Edit;
        const char* Nome;
        QString Texto;
    } campos[] = {
        {&edtAliqBaseIBSUF, "edtAliqBaseIBSUF", QStringLiteral("Aliq Base IBS UF")},
        {&edtAliqBaseIBSMun, "edtAliqBaseIBSMun", QStringLiteral("Aliq Base IBS Mun")},
        {&edtAliqBaseCBS, "edtAliqBaseCBS", QStringLiteral("Aliq Base CBS")},
    };
    int linha = 0;
    for (const auto& c : campos) {
        QLabel* simbolo = nullptr;
        TNumEdit* edit = NovoEditPercentual(pai, QString::fromLatin1(c.Nome), &simbolo);
        grade->addWidget(NovoRotulo(pai, QStringLiteral("lbl") + QString::fromLatin1(c.Nome).mid(3), c.Texto, edit),
                         linha, 0);
        grade->addWidget(edit, linha, 1);
        grade->addWidget(simbolo, linha, 2);
        *c.Edit = edit;
        ++linha;
    }
    grade->setColumnStretch(3, 1);
}

void TPaginaReformaTributaria::Carregar() {
    edtAliqBaseIBSUF->SetAsFloat(Config->GetAliqBaseIBSUF());
    edtAliqBaseIBSMun->SetAsFloat(Config->GetAliqBaseIBSMun());
    edtAliqBaseCBS->SetAsFloat(Config->GetAliqBaseCBS());
}

void TPaginaReformaTributaria::GravarEmpresa() {
    Alterar(&TConfig::GetAliqBaseIBSUF, &TConfig::SetAliqBaseIBSUF, edtAliqBaseIBSUF->AsFloat());
    Alterar(&TConfig::GetAliqBaseIBSMun, &TConfig::SetAliqBaseIBSMun, edtAliqBaseIBSMun->AsFloat());
    Alterar(&TConfig::GetAliqBaseCBS, &TConfig::SetAliqBaseCBS, edtAliqBaseCBS->AsFloat());
}
