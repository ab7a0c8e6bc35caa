#include "fmDlgParamRelVendasNoPeriodoPorEstacao.h"

#include "repPedidosPdv.h"
#include "uCamposRelatorios.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <ztButton.h>
#include <dmClientes.h>
#include <fmDlgPesquisaCliente.h>
#include <frPeriodo.h>
#include <Variants.h>
#include <uAppCore.h>
#include <uRelPedidosPdv.h>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

TfrmDlgParamRelVendasNoPeriodoPorEstacao::TfrmDlgParamRelVendasNoPeriodoPorEstacao(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelVendasNoPeriodoPorEstacao"));
    SetCaption(QString::fromUtf8("Relatório de Vendas No Período Por Estação"));
    SetClientSize(560, 460);
    SetKeyPreview(true);
    QVBoxLayout* v = CorpoComPeriodo(*Corpo(), fmePeriodo1);

    auto* h = new QHBoxLayout;
    h->addWidget(new QLabel(QStringLiteral("Cliente:"), Corpo()));
    edtCodCliente = new TztEdit(Corpo(), QStringLiteral("edtCodCliente"));
    edtCodCliente->SetMaxLength(5);
    edtCodCliente->setMaximumWidth(80);
    edtCodCliente->SetText(QStringLiteral("00000"));
    spdCliente = BotaoPesquisa(*Corpo(), QStringLiteral("spdCliente"), QString());
    edtNomeCliente = CampoDescricao(*Corpo(), QStringLiteral("edtNomeCliente"));
    edtNomeCliente->SetText(QStringLiteral("(TODOS)"));
    h->addWidget(edtCodCliente);
    h->addWidget(spdCliente);
    h->addWidget(edtNomeCliente, 1);
    v->addLayout(h);
    dlcbEstacao = CampoEstacao(*Corpo(), *v, QString::fromUtf8("&Estação: *"));
    v->addWidget(new QLabel(QString::fromUtf8("* Pressione a tecla \"Delete\" para limpar o filtro da estação"), Corpo()));

    auto* hv = new QHBoxLayout;
    hv->addWidget(new QLabel(QStringLiteral("Vendedor:"), Corpo()));
    spdPopVendedores = new QToolButton(Corpo());
    spdPopVendedores->setObjectName(QStringLiteral("spdPopVendedores"));
    spdPopVendedores->setText(QStringLiteral("?"));
    hv->addStretch();
    hv->addWidget(spdPopVendedores);
    v->addLayout(hv);
    clbVendedores = new QListWidget(Corpo());
    clbVendedores->setObjectName(QStringLiteral("clbVendedores"));
    clbVendedores->setViewMode(QListView::IconMode);
    clbVendedores->setFlow(QListView::LeftToRight);
    clbVendedores->setWrapping(true);
    clbVendedores->setGridSize(QSize(170, 20));
    for (const auto& [codigo, apelido] : uRelPedidosPdv::VendedoresAtivos()) {
        auto* item = new QListWidgetItem(QStringLiteral("%1 - %2").arg(codigo, 3, 10, QLatin1Char('0')).arg(apelido),
                                         clbVendedores);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        // The code itself, not the text's first three characters: codes
        // past 999 exist.
        item->setData(Qt::UserRole, codigo);
    }
    v->addWidget(clbVendedores, 1);
    popVendedores = new QMenu(this);
    popVendedores->setObjectName(QStringLiteral("popVendedores"));
    int comando = 0;
    for (const char* texto : {"Marcar Todos", "Desmarcar Todos", "Inverter Seleção"}) {
        QAction* a = popVendedores->addAction(QString::fromUtf8(texto));
        Ligar(a, &QAction::triggered, this, [this, comando] { MarcarVendedores(comando); });
        ++comando;
    }
    Ligar(spdPopVendedores, &QToolButton::clicked, this, [this] { popVendedores->popup(spdPopVendedores->mapToGlobal(QPoint(0, spdPopVendedores->height()))); });

    auto* tipo = new QGroupBox(QString::fromUtf8("Tipo de Relatório"), Corpo());
    tipo->setObjectName(QStringLiteral("rgTipoRelatorio"));
    auto* ht = new QHBoxLayout(tipo);
    radAnalitico = new QRadioButton(QString::fromUtf8("Analítico"), tipo);
    radAnalitico->setObjectName(QStringLiteral("radAnalitico"));
    radSintetico = new QRadioButton(QString::fromUtf8("Sintético"), tipo);
    radSintetico->setObjectName(QStringLiteral("radSintetico"));
    radAnalitico->setChecked(true);
    ht->addWidget(radAnalitico);
    ht->addWidget(radSintetico);
    auto* rotuloOrdem = new QLabel(QStringLiteral("Ordem:"), tipo);
    cboOrdem = new QComboBox(tipo);
    cboOrdem->setObjectName(QStringLiteral("cboOrdem"));
    cboOrdem->addItems({QString::fromUtf8("Número do Pedido"), QString::fromUtf8("Número da NF"),
                        QStringLiteral("Cliente"), QStringLiteral("Vendedor"), QString::fromUtf8("Valor Líquido")});
    cboOrdem->setCurrentIndex(0);
    ht->addWidget(rotuloOrdem);
    ht->addWidget(cboOrdem);
    v->addWidget(tipo);
    // The synthetic report has no lines to order.
    Ligar(radAnalitico, &QRadioButton::toggled, this, [cboOrdem = cboOrdem, rotuloOrdem](bool Sim) {
        cboOrdem->setVisible(Sim);
        rotuloOrdem->setVisible(Sim);
    });

    Ligar(edtCodCliente, &TztCustomEdit::Exit, this, &TfrmDlgParamRelVendasNoPeriodoPorEstacao::SairCliente);
    Ligar(spdCliente, &QToolButton::clicked, this, [this] { PesquisarCliente(); });
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgParamRelVendasNoPeriodoPorEstacao::btnOkClick);
}

void TfrmDlgParamRelVendasNoPeriodoPorEstacao::MarcarVendedores(int Comando) {
    for (int i = 0; i < clbVendedores->count(); ++i) {
        QListWidgetItem* item = clbVendedores->item(i);
        const bool marcado = Comando == 0 || (Comando == 2 && item->checkState() != Qt::Checked);
        item->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    }
}

QString TfrmDlgParamRelVendasNoPeriodoPorEstacao::TextoVendedores() const {
    QStringList marcados;
    for (int i = 0; i < clbVendedores->count(); ++i)
        if (clbVendedores->item(i)->checkState() == Qt::Checked) {
            const QString codigo = QStringLiteral("%1").arg(clbVendedores->item(i)->data(Qt::UserRole).toInt(), 3, 10,
                                                             QLatin1Char('0'));
            if (!marcados.contains(codigo)) marcados << codigo;
        }
    return uRelPedidosPdv::TextoVendedores(marcados, clbVendedores->count());
}

void TfrmDlgParamRelVendasNoPeriodoPorEstacao::SairCliente() {
    if (btnCancela && btnCancela->hasFocus()) return;
    const int codigo = edtCodCliente->Text().trimmed().toInt();
    QString nome;
    if (codigo == 0)
        edtNomeCliente->SetText(QStringLiteral("(TODOS)"));
    else
        edtNomeCliente->SetText(TClientes::ObterNome(codigo, nome) ? nome.trimmed()
                                                                   : QString::fromUtf8("(CLIENTE NÃO CADASTRADO)"));
}

void TfrmDlgParamRelVendasNoPeriodoPorEstacao::PesquisarCliente() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) return;
    edtCodCliente->SetText(QStringLiteral("%1").arg(dados->GetInteger(QStringLiteral("codigo")), 5, 10, QLatin1Char('0')));
    edtNomeCliente->SetText(dados->GetString(QStringLiteral("nome")));
}

void TfrmDlgParamRelVendasNoPeriodoPorEstacao::FormKeyDown(Word& Key, TShiftState Shift) {
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
    if (Shift != 0) return;
    if (Key == VK_F3 && edtCodCliente->hasFocus()) {
        Key = 0;
        PesquisarCliente();
    } else if (Key == VK_DELETE) {
        Key = 0;
        dlcbEstacao->setCurrentIndex(-1);
    }
}

void TfrmDlgParamRelVendasNoPeriodoPorEstacao::btnOkClick() {
    // The period is not checked for order: a reversed one lists nothing.
    const TDateTime ini = VarToDateTime(fmePeriodo1->GetDataInicial());
    const TDateTime fin = VarToDateTime(fmePeriodo1->GetDataFinal());
    uRelPedidosPdv::TFiltrosVendasEstacao f;
    f.Vendedores = TextoVendedores();
    if (f.Vendedores.compare(QStringLiteral("Nenhum"), Qt::CaseInsensitive) == 0)
        throw uAppCore::EValidationError(QString::fromUtf8("Selecione ao menos um vendedor para exibir o relatório."));
    f.Cliente = edtCodCliente->Text().trimmed().toInt();
    f.Estacao = EstacaoEscolhida(*dlcbEstacao);
    if (radSintetico->isChecked())
        TqrVendasPeriodoPorEstacaoSintetico::Executar(ini, fin, f);
    else
        TqrVendasPeriodoPorEstacaoAnalitico::Executar(ini, fin, f, cboOrdem->currentIndex());
}

void TfrmDlgParamRelVendasNoPeriodoPorEstacao::Exibir() {
    TFormPtr<TfrmDlgParamRelVendasNoPeriodoPorEstacao> f(TForm::Create<TfrmDlgParamRelVendasNoPeriodoPorEstacao>());
    f->ShowModal();
}
