#include "fmDlgParamRelMovimentoEcf.h"

#include "repListagemMovimentoPorECF.h"

#include <Forms.h>
#include <Guard.h>
#include <dmConsulta.h>
#include <uMovimentoECF.h>

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

TfrmDlgParamRelMovimentoEcf::TfrmDlgParamRelMovimentoEcf(QWidget* Owner) : TfrmDlgParamRelPeriodo(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelMovimentoEcf"));
    SetCaption(QStringLiteral("Movimento por ECF"));
    SetClientSize(520, 230);
    QWidget& c = *Corpo();
    cboTipo = new QComboBox(&c);
    cboTipo->setObjectName(QStringLiteral("cboTipo"));
    cboTipo->addItems({QStringLiteral("Analítico"), QStringLiteral("Sintético")});
    cboTipo->setCurrentIndex(0);
    dlcbEcf = new QComboBox(&c);
    dlcbEcf->setObjectName(QStringLiteral("dlcbEcf"));
    actLimparEcf = new QAction(QStringLiteral("Limpar ECF"), dlcbEcf);
    actLimparEcf->setObjectName(QStringLiteral("actLimparEcf"));
    actLimparEcf->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    actLimparEcf->setShortcutContext(Qt::WidgetShortcut);
    dlcbEcf->addAction(actLimparEcf);
    dlcbEcf->setContextMenuPolicy(Qt::ActionsContextMenu);
    lblLimparEcf = new QLabel(QStringLiteral("* Pressione Ctrl+Del para limpar o filtro ECF"), &c);
    lblLimparEcf->setObjectName(QStringLiteral("lblLimparEcf"));
    lblLimparEcf->hide();
    auto* g = new QGridLayout;
    auto* tipo = new QLabel(QStringLiteral("Tipo"), &c);
    tipo->setBuddy(cboTipo);
    auto* ecf = new QLabel(QStringLiteral("ECF*:"), &c);
    ecf->setBuddy(dlcbEcf);
    g->addWidget(tipo, 0, 0);
    g->addWidget(cboTipo, 0, 1);
    g->addWidget(ecf, 1, 0);
    g->addWidget(dlcbEcf, 1, 1);
    g->addWidget(lblLimparEcf, 2, 0, 1, 2);
    g->setColumnStretch(1, 1);
    static_cast<QVBoxLayout*>(Corpo()->layout())->insertLayout(1, g);
    Ligar(actLimparEcf, &QAction::triggered, this, [this] {
        if (dlcbEcf->hasFocus()) dlcbEcf->setCurrentIndex(-1);
    });
}

void TfrmDlgParamRelMovimentoEcf::FormCreate() {
    TfrmDlgParamRelPeriodo::FormCreate();
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(SqlListaECFs());
    q->Open();
    for (; !q->Eof(); q->Next())
        dlcbEcf->addItem(q->GetFieldValue(QStringLiteral("NOME_ECF")).toString().trimmed(),
                         q->GetFieldValue(QStringLiteral("ID")));
    dlcbEcf->setCurrentIndex(-1);
}

void TfrmDlgParamRelMovimentoEcf::ObterParametros(QVariant& Parametros) {
    const QVariant ecf = dlcbEcf->currentIndex() >= 0 ? dlcbEcf->currentData() : QVariant();
    Parametros = QVariantList{cboTipo->currentIndex() == 0, ecf};
}

void TfrmDlgParamRelMovimentoEcf::Abrir() {
    TFormPtr<TfrmDlgParamRelMovimentoEcf> f(TForm::Create<TfrmDlgParamRelMovimentoEcf>());
    f->DefinirExecutor(&TqrListagemMovimentoPorECF::Executar);
    f->ShowModal();
}
