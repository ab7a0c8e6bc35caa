#include "fmDlgParamRelVendasPeriodo.h"

#include "repVendasPeriodo.h"
#include "uCamposRelatorios.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <dmVendedores.h>
#include <fmDlgPesquisaVendedor.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <uResumoVendas.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmDlgParamRelVendasPeriodo_impl {

const char* const OrdensVendasPeriodo[] = {"SESTACAO", "NUMERO", "DVENDA", "ACODVENDEDOR"};

}  // namespace fmDlgParamRelVendasPeriodo_impl

using namespace fmDlgParamRelVendasPeriodo_impl;

TfrmDlgParamRelVendasPeriodo::TfrmDlgParamRelVendasPeriodo(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    CriarComponentes();
}

void TfrmDlgParamRelVendasPeriodo::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgParamRelVendasPeriodo"));
    SetCaption(QStringLiteral("Relatório de Vendas no Período"));
    SetClientSize(460, 320);
    SetKeyPreview(true);
    QVBoxLayout* v = CorpoComPeriodo(*Corpo(), fmePeriodo1);

    auto* g = new QGridLayout;
    auto* rotulo = new QLabel(QString::fromUtf8("Estação"), Corpo());
    dlcbEstacao = new QComboBox(Corpo());
    dlcbEstacao->setObjectName(QStringLiteral("dlcbEstacao"));
    dlcbEstacao->setToolTip(QString::fromUtf8(
        "Escolha a Estacao para tirar o relatório. Deixe em branco para listar todas. Pressione DEL para limpar o "
        "conteúdo."));
    rotulo->setBuddy(dlcbEstacao);
    PreencherEstacoes(*dlcbEstacao);
    g->addWidget(rotulo, 0, 0);
    g->addWidget(dlcbEstacao, 0, 1, 1, 3);

    chkVendedor = new QCheckBox(QStringLiteral("Vendedor"), Corpo());
    chkVendedor->setObjectName(QStringLiteral("chkVendedor"));
    edtCodVendedor = new TztEdit(Corpo(), QStringLiteral("edtCodVendedor"));
    edtCodVendedor->SetMaxLength(6);
    edtCodVendedor->setMaximumWidth(70);
    spdFindVendedor = BotaoPesquisa(*Corpo(), QStringLiteral("spdFindVendedor"),
                                    QStringLiteral("Clique aqui para pesquisar os Vendedores."));
    edtNomeVendedor = CampoDescricao(*Corpo(), QStringLiteral("edtNomeVendedor"));
    g->addWidget(chkVendedor, 1, 0);
    g->addWidget(edtCodVendedor, 1, 1);
    g->addWidget(spdFindVendedor, 1, 2);
    g->addWidget(edtNomeVendedor, 1, 3);
    g->setColumnStretch(3, 1);
    v->addLayout(g);
    for (QWidget* w : std::initializer_list<QWidget*>{edtCodVendedor, spdFindVendedor, edtNomeVendedor}) w->hide();
    Ligar(chkVendedor, &QCheckBox::toggled, this, [this](bool Ligado) {
        for (QWidget* w : std::initializer_list<QWidget*>{edtCodVendedor, spdFindVendedor, edtNomeVendedor})
            w->setVisible(Ligado);
    });
    Ligar(spdFindVendedor, &QToolButton::clicked, this, [this] { BuscarVendedor(); });
    Ligar(edtCodVendedor, &QLineEdit::editingFinished, this, [this] {
        QString nome;
        const QVariant codigo = uResumoVendas::CodigoFiltro(edtCodVendedor->Text());
        if (!codigo.isNull() && codigo.toInt() != 0 && TVendedores::ObterNome(codigo, nome))
            edtNomeVendedor->SetText(nome);
    });

    auto* grupo = new QGroupBox(QStringLiteral("Ordenar por..."), Corpo());
    grupo->setObjectName(QStringLiteral("rgpOrdem"));
    auto* og = new QGridLayout(grupo);
    const char* itens[] = {"Estacao", "Pedido", "Data Venda", "Vendedor"};
    for (int i = 0; i < 4; ++i) {
        radOrdem[i] = new QRadioButton(QString::fromUtf8(itens[i]), grupo);
        radOrdem[i]->setObjectName(QStringLiteral("radOrdem%1").arg(i));
        og->addWidget(radOrdem[i], i / 2, i % 2);
    }
    radOrdem[0]->setChecked(true);
    v->addWidget(grupo);
    chkMostrarSomenteValores = new QCheckBox(QStringLiteral("Mostrar Somente Valores"), Corpo());
    chkMostrarSomenteValores->setObjectName(QStringLiteral("chkMostrarSomenteValores"));
    chkMostrarSomenteValores->hide();
    v->addWidget(chkMostrarSomenteValores);
    v->addStretch();
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgParamRelVendasPeriodo::btnOkClick);
}

void TfrmDlgParamRelVendasPeriodo::BuscarVendedor() {
    int codigo = 0;
    QString nome;
    if (!TfrmDlgPesquisaVendedor::PesquisarCodigoNome(codigo, nome, TfrmDlgPesquisaVendedor::fvVendedores)) return;
    edtCodVendedor->SetText(QString::number(codigo));
    edtNomeVendedor->SetText(nome);
}

void TfrmDlgParamRelVendasPeriodo::FormKeyDown(Word& Key, TShiftState Shift) {
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
    if (Shift != 0) return;
    if (Key == VK_F3 && edtCodVendedor->hasFocus()) {
        Key = 0;
        BuscarVendedor();
    } else if (Key == VK_DELETE && dlcbEstacao->hasFocus()) {
        dlcbEstacao->setCurrentIndex(-1);
    }
}

QString TfrmDlgParamRelVendasPeriodo::Ordem() const {
    for (int i = 0; i < 4; ++i)
        if (radOrdem[i]->isChecked()) return QLatin1String(OrdensVendasPeriodo[i]);
    return QLatin1String(OrdensVendasPeriodo[0]);
}

void TfrmDlgParamRelVendasPeriodo::btnOkClick() {
    TDateTime ini, fin;
    LerPeriodo(*fmePeriodo1, ini, fin);
    QVariant vendedor;
    if (chkVendedor->isChecked())
        vendedor = VendedorInformado(*edtCodVendedor, *edtNomeVendedor,
                                     QString::fromUtf8("Informe um vendedor válido e tente novamente"))
                       .toInt();
    TqrVendasPeriodo::Executar(EstacaoEscolhida(*dlcbEstacao), vendedor, ini, fin, Ordem(),
                               chkMostrarSomenteValores->isChecked());
}

void TfrmDlgParamRelVendasPeriodo::Abrir() {
    TFormPtr<TfrmDlgParamRelVendasPeriodo> f(TForm::Create<TfrmDlgParamRelVendasPeriodo>());
    f->ShowModal();
}
