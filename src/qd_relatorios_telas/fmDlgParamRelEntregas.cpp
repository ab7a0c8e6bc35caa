#include "fmDlgParamRelEntregas.h"

#include "uCamposRelatorios.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <dmEntregadores.h>
#include <fmDlgPesquisaEntregadores.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

TfrmDlgParamRelEntregas::TfrmDlgParamRelEntregas(QWidget* Owner) : TfrmDlgParamRelPeriodo(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelEntregas"));
    SetCaption(QString::fromUtf8("Relatório de entregas"));
    SetClientSize(460, 250);
    SetKeyPreview(true);
    auto* g = new QGridLayout;
    edtCodEntregador = new TztEdit(Corpo(), QStringLiteral("edtCodEntregador"));
    edtCodEntregador->SetMaxLength(3);
    edtCodEntregador->SetAcceptChars(QStringLiteral("0123456789"));
    edtCodEntregador->SetText(QStringLiteral("000"));
    edtCodEntregador->setMaximumWidth(60);
    spdFindEntregador = BotaoPesquisa(*Corpo(), QStringLiteral("spdFindEntregador"), QString());
    edtNomeEntregador = CampoDescricao(*Corpo(), QStringLiteral("edtNomeEntregador"));
    cboStatus = new QComboBox(Corpo());
    cboStatus->setObjectName(QStringLiteral("cboStatus"));
    cboStatus->addItems({QStringLiteral("(Todas)"), QStringLiteral("Aberta"), QStringLiteral("Em andamento"),
                         QStringLiteral("Cancelada"), QStringLiteral("Finalizada")});
    cboAgrupamento = new QComboBox(Corpo());
    cboAgrupamento->setObjectName(QStringLiteral("cboAgrupamento"));
    cboAgrupamento->addItems({QStringLiteral("Data"), QStringLiteral("Entregador")});
    const auto rotulo = [this](const char* Texto, QWidget* Dono) {
        auto* l = new QLabel(QString::fromUtf8(Texto), Corpo());
        l->setBuddy(Dono);
        return l;
    };
    g->addWidget(rotulo("Entregador", edtCodEntregador), 0, 0);
    g->addWidget(edtCodEntregador, 0, 1);
    g->addWidget(spdFindEntregador, 0, 2);
    g->addWidget(edtNomeEntregador, 0, 3);
    g->addWidget(rotulo("Status", cboStatus), 1, 0);
    g->addWidget(cboStatus, 1, 1, 1, 3);
    g->addWidget(rotulo("Agrupar por", cboAgrupamento), 2, 0);
    g->addWidget(cboAgrupamento, 2, 1, 1, 3);
    g->setColumnStretch(3, 1);
    static_cast<QVBoxLayout*>(Corpo()->layout())->insertLayout(1, g);
    Ligar(edtCodEntregador, &TztCustomEdit::Exit, this, &TfrmDlgParamRelEntregas::ValidarEntregador);
    Ligar(spdFindEntregador, &QToolButton::clicked, this, &TfrmDlgParamRelEntregas::PesquisarEntregador);
}

QString TfrmDlgParamRelEntregas::CodigoStatusEntregaDoCombo(int Indice) {
    static const char* const Codigos[] = {"", "A", "E", "C", "F"};
    return Indice > 0 && Indice < 5 ? QLatin1String(Codigos[Indice]) : QString();
}

void TfrmDlgParamRelEntregas::ValidarEntregador() {
    const int codigo = edtCodEntregador->Text().trimmed().toInt();
    QString nome, apelido;
    if (TEntregadores::ObterNomeApelido(codigo, nome, apelido)) {
        edtNomeEntregador->SetText(nome.trimmed());
        return;
    }
    edtNomeEntregador->SetText(QString::fromUtf8("ENTREGADOR NÃO CADASTRADO"));
    if (codigo != 0) edtCodEntregador->setFocus();
}

void TfrmDlgParamRelEntregas::PesquisarEntregador() {
    IBundlePtr d;
    if (!TfrmDlgPesquisaEntregadores::Pesquisar(d, true)) return;
    edtCodEntregador->SetText(QStringLiteral("%1").arg(d->GetInteger(QStringLiteral("codigo")), 3, 10, QLatin1Char('0')));
    edtNomeEntregador->SetText(d->GetString(QStringLiteral("nome")));
}

void TfrmDlgParamRelEntregas::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && edtCodEntregador->hasFocus()) {
        PesquisarEntregador();
        Key = 0;
        return;
    }
    TfrmDlgParamRelPeriodo::FormKeyDown(Key, Shift);
}

void TfrmDlgParamRelEntregas::ObterParametros(QVariant& Parametros) {
    QVariantList p(3);
    p[0] = cboAgrupamento->currentIndex() < 0 ? 0 : cboAgrupamento->currentIndex();
    if (const int c = edtCodEntregador->Text().trimmed().toInt(); c != 0) p[1] = c;
    if (const QString s = CodigoStatusEntregaDoCombo(cboStatus->currentIndex()); !s.isEmpty()) p[2] = s;
    Parametros = p;
}
