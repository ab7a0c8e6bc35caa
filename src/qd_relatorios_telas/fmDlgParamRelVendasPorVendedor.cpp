#include "fmDlgParamRelVendasPorVendedor.h"

#include "uCamposRelatorios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

TfrmDlgParamRelVendasPorVendedor::TfrmDlgParamRelVendasPorVendedor(QWidget* Owner) : TfrmDlgParamRelPeriodo(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelVendasPorVendedor"));
    SetCaption(QString::fromUtf8("Vendas por Vendedor Sintético"));
    SetClientSize(600, 400);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Vendedores:"), Corpo()), 0, 0, 1, 2);
    ckbVendedores = ListaPessoas(*Corpo(), QStringLiteral("ckbVendedores"), QStringLiteral("V"));
    ckbVendedores->setToolTip(QStringLiteral("Selecione pelo menos um Vendedor"));
    g->addWidget(ckbVendedores, 1, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Tipo de Rel."), Corpo()), 2, 0);
    cboTipoRel = new QComboBox(Corpo());
    cboTipoRel->setObjectName(QStringLiteral("cboTipoRel"));
    cboTipoRel->addItems({QString::fromUtf8("Sintético"), QString::fromUtf8("Analítico")});
    g->addWidget(cboTipoRel, 2, 1);
    chkIncluirICMSeIPI = new QCheckBox(QStringLiteral("Incluir IPI e ICMS ST"), Corpo());
    chkIncluirICMSeIPI->setObjectName(QStringLiteral("chkIncluirICMSeIPI"));
    g->addWidget(chkIncluirICMSeIPI, 3, 0, 1, 2);
    g->setColumnStretch(1, 1);
    static_cast<QVBoxLayout*>(Corpo()->layout())->insertLayout(1, g);
}

void TfrmDlgParamRelVendasPorVendedor::ObterParametros(QVariant& Parametros) {
    QVariantList p(3);
    const QStringList marcados = PessoasMarcadas(*ckbVendedores);
    if (!marcados.isEmpty() && marcados.size() < ckbVendedores->count()) {
        QVariantList codigos;
        for (const QString& c : marcados) codigos << c;
        p[0] = codigos;
    }
    p[1] = cboTipoRel->currentIndex();
    p[2] = chkIncluirICMSeIPI->isChecked();
    Parametros = p;
}
