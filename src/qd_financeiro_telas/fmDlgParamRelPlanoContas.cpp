#include "fmDlgParamRelPlanoContas.h"

#include "fmConContasCTB.h"
#include "fmDlgCustomParamDemonstrativo.h"
#include "repResumosFinanceiros.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <Servicos.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>


TfrmDlgParamRelPlanoContas::TfrmDlgParamRelPlanoContas(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelPlanoContas"));
    SetCaption(QStringLiteral("Listagem dos Centros de Resultados"));
    SetClientSize(520, 470);
    btnAjuda->hide();
    btnOk->SetModalResult(mrNone);
    auto* v = new QVBoxLayout(Corpo());
    v->setContentsMargins(8, 8, 8, 4);
    auto* aviso = new QLabel(QString::fromUtf8("Informe um Centro de Resultado específico no campo abaixo ou escolha "
                                               "entre os grupos mais abaixo. (Vazio=TODOS):"),
                             Corpo());
    aviso->setWordWrap(true);
    v->addWidget(aviso);
    CentroResultado.Criar(Corpo(), "edtCentroResultado", "btnFindConta", "edtDescricao", QString());
    DigitarMaiusculas(*CentroResultado.edtCodigo);
    auto* conta = new QHBoxLayout();
    conta->addWidget(CentroResultado.edtCodigo);
    conta->addWidget(CentroResultado.spdPesquisa);
    conta->addWidget(CentroResultado.lblNome, 1);
    v->addLayout(conta);
    ckbContas = new QListWidget(Corpo());
    ckbContas->setObjectName(QStringLiteral("ckbContas"));
    for (const char* g : TfrmConContasContabeis::Grupos) {
        auto* item = new QListWidgetItem(QString::fromUtf8(g), ckbContas);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    v->addWidget(ckbContas, 1);
    chkVisualizarSaldo = new QCheckBox(QStringLiteral("Visualizar Saldo"), Corpo());
    chkVisualizarSaldo->setObjectName(QStringLiteral("chkVisualizarSaldo"));
    chkSomenteComSaldo = new QCheckBox(QStringLiteral("Somente com Saldo"), Corpo());
    chkSomenteComSaldo->setObjectName(QStringLiteral("chkSomenteComSaldo"));
    chkSomenteComSaldo->setEnabled(false);
    btnPdf = new TztButton(Corpo(), QStringLiteral("btnPdf"));
    btnPdf->setText(QStringLiteral("Salvar &PDF..."));
    auto* opcoes = new QHBoxLayout();
    opcoes->addWidget(chkVisualizarSaldo);
    opcoes->addWidget(chkSomenteComSaldo);
    opcoes->addStretch();
    opcoes->addWidget(btnPdf);
    v->addLayout(opcoes);

    Ligar(ckbContas, &QListWidget::itemChanged, this, [this] { ckbContasClickCheck(); });
    Ligar(chkVisualizarSaldo, &QCheckBox::clicked, this, [this] { chkVisualizarSaldoClick(); });
    Ligar(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    Ligar(btnPdf, &QPushButton::clicked, this, [this] { btnPdfClick(); });
}

TfrmDlgParamRelPlanoContas::~TfrmDlgParamRelPlanoContas() = default;

void TfrmDlgParamRelPlanoContas::Abrir() {
    TFormPtr<TfrmDlgParamRelPlanoContas> f(TForm::Create<TfrmDlgParamRelPlanoContas>());
    f->ShowModal();
}

void TfrmDlgParamRelPlanoContas::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == TShiftState() && PesquisarContaComF3(focusWidget(), {&CentroResultado})) {
        Key = 0;
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

void TfrmDlgParamRelPlanoContas::ckbContasClickCheck() { CentroResultado.edtCodigo->SetText(QString()); }

void TfrmDlgParamRelPlanoContas::chkVisualizarSaldoClick() {
    chkSomenteComSaldo->setChecked(false);
    chkSomenteComSaldo->setEnabled(chkVisualizarSaldo->isChecked());
}

TFiltroPlanoContas TfrmDlgParamRelPlanoContas::Filtro() const {
    // The groups are the ledger overview's, in the same order.
    QList<int> marcados;
    for (int i = 0; i < ckbContas->count(); ++i)
        if (ckbContas->item(i)->checkState() == Qt::Checked) marcados << i + 1;
    TFiltroPlanoContas f;
    f.CodigosCICC = TfrmConContasContabeis::CodigosCICC(marcados);
    f.Codigo = CentroResultado.Codigo();
    f.SomenteComSaldo = chkSomenteComSaldo->isChecked();
    return f;
}

void TfrmDlgParamRelPlanoContas::btnOkClick() { Gerar(); }

void TfrmDlgParamRelPlanoContas::btnPdfClick() {
    const QString arquivo = TServicos::Arquivos().SalvarArquivo(
        QString::fromUtf8("Salvar relatório"), QStringLiteral("CentrosResultados.pdf"), QStringLiteral("PDF (*.pdf)"));
    if (!arquivo.isEmpty()) Gerar(arquivo);
}

void TfrmDlgParamRelPlanoContas::Gerar(const QString& Arquivo) {
    const bool saldo = chkVisualizarSaldo->isChecked();
    TqrPlanoContas relatorio(saldo);
    // A code no visible account begins with lists nothing; nothing is refused.
    relatorio.DefinirLinhas(LerPlanoContas(Filtro()));
    relatorio.Variaveis = TVariaveisDemonstrativo::Criar(QStringLiteral("LISTAGEM DE CENTROS DE RESULTADOS"), QString(),
                                                         QString(), TfrmDlgCustomParamDemonstrativo::VersaoPrograma());
    relatorio.Variaveis.DescricaoRelatorio.clear();
    if (!saldo) relatorio.Variaveis.ObsValoresReais.clear();
    relatorio.Empresa = TEmpresaDemonstrativo::Atual();
    if (!Arquivo.isEmpty())
        relatorio.ExportToPdf(Arquivo);
    else
        relatorio.Exibir();
}
