#include "fmDlgPropItemNota.h"

#include <Forms.h>
#include <ztButton.h>
#include <ztDBEdits.h>

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace fmDlgPropItemNota_impl {

// The cost lines: caption, the total's column (its unit value is the same
// name with "_unit").
struct TLinhaCusto {
    const char* Rotulo;
    const char* Coluna;
};
const TLinhaCusto LinhasCusto[] = {{"ICMS:", "vr_icms"},
                                   {"ICMS ST:", "vr_icms_st"},
                                   {"Frete:", "vr_frete"},
                                   {"Seguro:", "vr_seguro"},
                                   {"Outras despesas:", "vr_despesas"},
                                   {"IPI:", "vr_ipi"},
                                   {"Custo adicional:", "vr_custo_adic"},
                                   {"Custo adic. do frete:", "vr_custo_adic_frete"},
                                   {"Despesas aduaneiras:", "vr_desp_adu"},
                                   {"IOF:", "vr_iof"},
                                   {"Imposto de importação:", "vr_ii"},
                                   {"Subtotal:", "vr_subtotal"},
                                   {"TOTAL:", "vr_operacao"}};

QLabel* Rotulo(QWidget* Pai, const QString& Texto) {
    auto* l = new QLabel(Texto, Pai);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

}  // namespace fmDlgPropItemNota_impl

using namespace fmDlgPropItemNota_impl;

TfrmDlgPropItemNota::TfrmDlgPropItemNota(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgPropItemNota"));
    SetCaption(QStringLiteral("Propriedades do Item"));
    SetClientSize(640, 700);
    btnAjuda->hide();
    DSDados.setObjectName(QStringLiteral("DSDados"));
    DSDados.SetAutoEdit(false);
    DSDados.SetDataSet(&FModel.GetDados());
    // The display formats come after the open has shown the row: the boxes
    // take them when the source binds again.
    TClientDataSet& dados = FModel.GetDados();
    dados.AfterOpen = [this, antes = dados.AfterOpen](TDataSet& D) {
        if (antes) antes(D);
        DSDados.SetDataSet(nullptr);
        DSDados.SetDataSet(&D);
    };

    auto* corpo = new QVBoxLayout(Corpo());
    corpo->setContentsMargins(8, 8, 8, 4);
    sbDados = new QScrollArea(Corpo());
    sbDados->setObjectName(QStringLiteral("sbDados"));
    sbDados->setWidgetResizable(true);
    corpo->addWidget(sbDados);
    auto* painel = new QWidget(sbDados);
    auto* g = new QGridLayout(painel);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);
    sbDados->setWidget(painel);

    // The product and the operation.
    int l = 0;
    g->addWidget(Rotulo(painel, QStringLiteral("Id:")), l, 0);
    NovaCaixa(g, "id", l, 1);
    g->addWidget(Rotulo(painel, QString::fromUtf8("Código:")), l, 2);
    NovaCaixa(g, "acodproduto", l, 3);
    g->addWidget(Rotulo(painel, QString::fromUtf8("Referência:")), ++l, 0);
    NovaCaixa(g, "areferencia", l, 1, 3);
    g->addWidget(Rotulo(painel, QString::fromUtf8("Descrição:")), ++l, 0);
    NovaCaixa(g, "adescricao", l, 1, 5);
    g->addWidget(Rotulo(painel, QStringLiteral("CST:")), ++l, 0);
    NovaCaixa(g, "cst", l, 1);
    g->addWidget(Rotulo(painel, QStringLiteral("CFOP:")), l, 2);
    NovaCaixa(g, "cfop", l, 3);
    NovaCaixa(g, "adescnatope", ++l, 1, 5);
    // Quantity × factor = quantity in the product's own unit.
    g->addWidget(Rotulo(painel, QStringLiteral("Quantidade:")), ++l, 0);
    NovaCaixa(g, "nqtde", l, 1);
    g->addWidget(Rotulo(painel, QString::fromUtf8("× Fator:")), l, 2);
    NovaCaixa(g, "nunid_trans", l, 3);
    g->addWidget(Rotulo(painel, QStringLiteral("= Total:")), l, 4);
    NovaCaixa(g, "nqtde_total", l, 5);
    g->addWidget(Rotulo(painel, QStringLiteral("Unid. nota:")), ++l, 0);
    NovaCaixa(g, "aunidade", l, 1);
    g->addWidget(Rotulo(painel, QStringLiteral("Unid. produto:")), l, 2);
    NovaCaixa(g, "aunidade_interna", l, 3);
    g->addWidget(Rotulo(painel, QString::fromUtf8("Vr. unitário:")), ++l, 0);
    NovaCaixa(g, "npreco", l, 1);
    g->addWidget(Rotulo(painel, QStringLiteral("Desconto:")), l, 2);
    NovaCaixa(g, "nvalordesc", l, 3);
    g->addWidget(Rotulo(painel, QString::fromUtf8("Alíq. ICMS:")), l, 4);
    NovaCaixa(g, "npercicms", l, 5);

    auto* linha = new QFrame(painel);
    linha->setFrameShape(QFrame::HLine);
    g->addWidget(linha, ++l, 0, 1, 6);
    g->addWidget(new QLabel(QStringLiteral("Total"), painel), ++l, 1);
    g->addWidget(new QLabel(QStringLiteral("Por unidade"), painel), l, 3);
    for (const TLinhaCusto& c : LinhasCusto) {
        g->addWidget(Rotulo(painel, QString::fromUtf8(c.Rotulo)), ++l, 0);
        NovaCaixa(g, c.Coluna, l, 1);
        NovaCaixa(g, (QString::fromLatin1(c.Coluna) + QStringLiteral("_unit")).toLatin1().constData(), l, 3);
        if (QLatin1String(c.Coluna) == QLatin1String("vr_ipi")) {
            g->addWidget(Rotulo(painel, QStringLiteral("CST IPI:")), l, 4);
            NovaCaixa(g, "cst_ipi", l, 5);
        }
    }
    g->setRowStretch(l + 1, 1);
}

TfrmDlgPropItemNota::~TfrmDlgPropItemNota() { DSDados.SetDataSet(nullptr); }

TDBEdit* TfrmDlgPropItemNota::NovaCaixa(QGridLayout* Grade, const char* Coluna, int Linha, int Coluna0, int Largura) {
    auto* e = new TDBEdit(Grade->parentWidget(), QStringLiteral("edt_") + QString::fromLatin1(Coluna));
    e->SetDataSource(&DSDados);
    e->SetDataField(QString::fromLatin1(Coluna));
    e->SetReadOnly(true);
    Grade->addWidget(e, Linha, Coluna0, 1, Largura);
    return e;
}

TDBEdit* TfrmDlgPropItemNota::Caixa(const QString& Coluna) const {
    return findChild<TDBEdit*>(QStringLiteral("edt_") + Coluna);
}

void TfrmDlgPropItemNota::Exibir(int ItemId) {
    TFormPtr<TfrmDlgPropItemNota> f(TForm::Create<TfrmDlgPropItemNota>());
    f->FModel.Abrir(ItemId);
    f->ShowModal();
}
