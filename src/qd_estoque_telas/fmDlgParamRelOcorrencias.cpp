#include "fmDlgParamRelOcorrencias.h"

#include "dmOcorrencias.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Forms.h>
#include <Guard.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmClientes.h>
#include <dmFornecedores.h>
#include <dmImageLists.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgPesquisaForn.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <uRelatoriosProdutos.h>
#include <ztButton.h>

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

TfrmDlgParamRelOcorrencias::TfrmDlgParamRelOcorrencias(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelOcorrencias"));
    SetCaption(QStringLiteral("Relatório de Ocorrências de Estoque"));
    SetClientSize(540, 330);
    btnAjuda->hide();
    auto* v = new QVBoxLayout(Corpo());
    v->setContentsMargins(10, 8, 10, 4);
    fmePeriodo1 = new TfmePeriodo(Corpo());
    fmePeriodo1->setObjectName(QStringLiteral("fmePeriodo1"));
    v->addWidget(fmePeriodo1);
    auto* g = new QGridLayout;
    v->addLayout(g);
    cbxSituacao = new QComboBox(Corpo());
    cbxSituacao->setObjectName(QStringLiteral("cbxSituacao"));
    cbxSituacao->addItem(QStringLiteral("(TODOS)"));
    for (int s = 0; s <= 3; ++s) cbxSituacao->addItem(TOcorrencias::DescricaoStatus(s));
    lblCodigo = new QLabel(QStringLiteral("Cliente:"), Corpo());
    lblCodigo->setObjectName(QStringLiteral("lblCodigo"));
    edtCodigo = new TztEdit(Corpo(), QStringLiteral("edtCodigo"));
    edtCodigo->SetOptions(foNumeric);
    edtCodigo->SetMaxLength(6);
    edtCodigo->setFixedWidth(80);
    lblCodigo->setBuddy(edtCodigo);
    spdFind = new QToolButton(Corpo());
    spdFind->setObjectName(QStringLiteral("spdFind"));
    spdFind->setFocusPolicy(Qt::NoFocus);
    edtNome = new TztEdit(Corpo(), QStringLiteral("edtNome"));
    edtNome->SetReadOnly(true);
    edtNome->setFocusPolicy(Qt::NoFocus);
    edtNome->SetText(QStringLiteral("(TODOS)"));
    cbxOrdem = new QComboBox(Corpo());
    cbxOrdem->setObjectName(QStringLiteral("cbxOrdem"));
    cbxOrdem->addItems({QStringLiteral("NUMERO"), QStringLiteral("DATA"), QStringLiteral("CLIENTE")});
    cbxTipoRelatorio = new QComboBox(Corpo());
    cbxTipoRelatorio->setObjectName(QStringLiteral("cbxTipoRelatorio"));
    cbxTipoRelatorio->addItems({QStringLiteral("NORMAL"), QStringLiteral("P/ FABRICANTE")});
    const auto rotulo = [this](const char* Texto, QWidget* Companheiro) {
        auto* l = new QLabel(QString::fromUtf8(Texto), Corpo());
        l->setBuddy(Companheiro);
        return l;
    };
    auto* codigo = new QHBoxLayout;
    codigo->addWidget(edtCodigo);
    codigo->addWidget(spdFind);
    codigo->addWidget(edtNome, 1);
    g->addWidget(rotulo("Situação:", cbxSituacao), 0, 0);
    g->addWidget(cbxSituacao, 0, 1);
    g->addWidget(lblCodigo, 1, 0);
    g->addLayout(codigo, 1, 1);
    g->addWidget(rotulo("Ordem:", cbxOrdem), 2, 0);
    g->addWidget(cbxOrdem, 2, 1);
    g->addWidget(rotulo("Tipo Relatório:", cbxTipoRelatorio), 3, 0);
    g->addWidget(cbxTipoRelatorio, 3, 1);
    g->setColumnStretch(1, 1);
    rgTipo = new QGroupBox(QStringLiteral("Tipo"), Corpo());
    rgTipo->setObjectName(QStringLiteral("rgTipo"));
    auto* tipo = new QHBoxLayout(rgTipo);
    rbAnalitico = new QRadioButton(QStringLiteral("Analítico"), rgTipo);
    rbAnalitico->setObjectName(QStringLiteral("rbAnalitico"));
    rbSintetico = new QRadioButton(QStringLiteral("Sintético"), rgTipo);
    rbSintetico->setObjectName(QStringLiteral("rbSintetico"));
    rbSintetico->setChecked(true);
    tipo->addWidget(rbAnalitico);
    tipo->addWidget(rbSintetico);
    v->addWidget(rgTipo);
    v->addStretch();
    setTabOrder(cbxSituacao, edtCodigo);
    setTabOrder(edtCodigo, cbxOrdem);
    setTabOrder(cbxOrdem, cbxTipoRelatorio);
    setTabOrder(cbxTipoRelatorio, rbAnalitico);

    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgParamRelOcorrencias::btnOkClick);
    Ligar(edtCodigo, &TztCustomEdit::Exit, this, &TfrmDlgParamRelOcorrencias::edtCodigoExit);
    Ligar(spdFind, &QToolButton::clicked, this, &TfrmDlgParamRelOcorrencias::spdFindClick);
    Ligar(cbxTipoRelatorio, &QComboBox::currentIndexChanged, this, &TfrmDlgParamRelOcorrencias::cbxTipoRelatorioChange);
}

void TfrmDlgParamRelOcorrencias::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    spdFind->setIcon(lupa);
    const TDateTime hoje = Date();
    fmePeriodo1->SetDataInicial(QVariant::fromValue(StartOfTheMonth(hoje)));
    fmePeriodo1->SetDataFinal(QVariant::fromValue(hoje));
}

void TfrmDlgParamRelOcorrencias::Abrir() {
    TFormPtr<TfrmDlgParamRelOcorrencias> f(TForm::Create<TfrmDlgParamRelOcorrencias>());
    f->ShowModal();
}

bool TfrmDlgParamRelOcorrencias::PorFabricante() const { return cbxTipoRelatorio->currentIndex() == 1; }

void TfrmDlgParamRelOcorrencias::cbxTipoRelatorioChange() {
    rgTipo->setVisible(!PorFabricante());
    lblCodigo->setText(PorFabricante() ? QStringLiteral("Fabricante:") : QStringLiteral("Cliente:"));
    edtCodigo->SetMaxLength(PorFabricante() ? 4 : 6);
    edtCodigo->SetText(QString());
    edtNome->SetText(QStringLiteral("(TODOS)"));
}

void TfrmDlgParamRelOcorrencias::edtCodigoExit() {
    const int codigo = edtCodigo->Text().trimmed().toInt();
    if (codigo <= 0) {
        edtNome->SetText(QStringLiteral("(TODOS)"));
        return;
    }
    bool achado = false;
    QString nome;
    if (PorFabricante()) {
        if (Fornecedores && (achado = Fornecedores->FindByKey(codigo))) nome = Fornecedores->GetRazaoSocial();
    } else if (Clientes && (achado = Clientes->FindByKey(codigo))) {
        nome = Clientes->GetNome();
    }
    edtNome->SetText(achado ? nome.trimmed() : QStringLiteral("(NAO CADASTRADO)"));
    if (!achado) edtCodigo->setFocus();
}

void TfrmDlgParamRelOcorrencias::spdFindClick() {
    IBundlePtr dados;
    if (PorFabricante()) {
        if (!TfrmDlgPesquisaForn::PesquisarComFiltro(dados, QStringLiteral("ExibirFabricantes=True;"), false)) return;
    } else if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) {
        return;
    }
    edtCodigo->SetText(QString::number(dados->GetInteger(QStringLiteral("codigo"))));
    edtCodigoExit();
}

TFiltrosOcorrencias TfrmDlgParamRelOcorrencias::Filtros() const {
    TFiltrosOcorrencias f;
    f.DataIni = VarToDateTime(fmePeriodo1->GetDataInicial());
    f.DataFin = VarToDateTime(fmePeriodo1->GetDataFinal());
    f.Status = cbxSituacao->currentIndex() - 1;
    f.Codigo = edtCodigo->Text().trimmed().toInt();
    f.Ordem = cbxOrdem->currentIndex();
    f.Analitico = rbAnalitico->isChecked();
    return f;
}

std::unique_ptr<TqrGenHeader> TfrmDlgParamRelOcorrencias::PrepararRelatorio() {
    if (PorFabricante()) {
        auto r = std::make_unique<TqrOcorrenciasFabr>();
        r->Preparar(Filtros());
        return r;
    }
    auto r = std::make_unique<TqrOcorrencias>();
    r->Preparar(Filtros());
    return r;
}

void TfrmDlgParamRelOcorrencias::ImprimirNormal() {
    TqrOcorrencias relatorio;
    relatorio.Preparar(Filtros());
    VisualizarNaImpressoraRelatorios(relatorio);
}

void TfrmDlgParamRelOcorrencias::ImprimirPorFabricante() {
    TqrOcorrenciasFabr relatorio;
    relatorio.Preparar(Filtros());
    VisualizarNaImpressoraRelatorios(relatorio);
}

void TfrmDlgParamRelOcorrencias::btnOkClick() { PorFabricante() ? ImprimirPorFabricante() : ImprimirNormal(); }

void TfrmDlgParamRelOcorrencias::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == TShiftState() && QApplication::focusWidget() == edtCodigo) {
        Key = 0;
        spdFindClick();
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}
