#include "fmDlgCustomParamContasPagar.h"

#include "repQuemEstouDevendo.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConnection.h>
#include <dmFornecedores.h>
#include <dmImageLists.h>
#include <dmRelatorios.h>
#include <fmDlgParamRelPeriodo.h>
#include <fmDlgPesquisaForn.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <ztButton.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace fmDlgCustomParamContasPagar_impl {

const char* const NaoCadastrado = "FORNECEDOR NÃO CADASTRADO!";

}  // namespace fmDlgCustomParamContasPagar_impl

using namespace fmDlgCustomParamContasPagar_impl;

TfrmDlgCustomParamContasPagar::TfrmDlgCustomParamContasPagar(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    CriarComponentes();
}

void TfrmDlgCustomParamContasPagar::CriarComponentes() {
    SetClientSize(440, 190);
    auto* vertical = new QVBoxLayout(Corpo());
    vertical->setContentsMargins(12, 8, 12, 4);
    fmePeriodo1 = new TfmePeriodo(Corpo());
    fmePeriodo1->setObjectName(QStringLiteral("fmePeriodo1"));
    vertical->addWidget(fmePeriodo1);
    auto* linha = new QHBoxLayout;
    auto* rotulo = new QLabel(QStringLiteral("Fornecedor:"), Corpo());
    edtCodFornecedor = new TztEdit(Corpo(), QStringLiteral("edtCodFornecedor"));
    edtCodFornecedor->SetEditStyle(esInteger);
    edtCodFornecedor->SetMaxLength(9);
    edtCodFornecedor->setFixedWidth(70);
    rotulo->setBuddy(edtCodFornecedor);
    spdFindFornecedor = new TSpeedButton(Corpo(), QStringLiteral("spdFindFornecedor"));
    spdFindFornecedor->SetFlat(true);
    spdFindFornecedor->setFocusPolicy(Qt::NoFocus);
    spdFindFornecedor->setToolTip(QStringLiteral("Clique aqui para pesquisar os Fornecedores."));
    edtNomeFornecedor = new TztEdit(Corpo(), QStringLiteral("edtNomeFornecedor"));
    edtNomeFornecedor->SetReadOnly(true);
    edtNomeFornecedor->setFocusPolicy(Qt::NoFocus);
    linha->addWidget(rotulo);
    linha->addWidget(edtCodFornecedor);
    linha->addWidget(spdFindFornecedor);
    linha->addWidget(edtNomeFornecedor, 1);
    vertical->addLayout(linha);
    vertical->addStretch();

    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    Ligar(spdFindFornecedor, &QToolButton::clicked, this, [this] { spdFindFornecedorClick(); });
    Ligar(edtCodFornecedor, &TztCustomEdit::Exit, this, [this] { edtCodFornecedorExit(); });
}

void TfrmDlgCustomParamContasPagar::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    spdFindFornecedor->SetGlyph(lupa);
    edtCodFornecedor->SetAsInteger(0);
    const TDateTime hoje = Date();
    fmePeriodo1->SetDataInicial(QVariant::fromValue(StartOfTheMonth(hoje)));
    fmePeriodo1->SetDataFinal(QVariant::fromValue(EndOfTheMonth(hoje)));
}

void TfrmDlgCustomParamContasPagar::FormKeyUp(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && QApplication::focusWidget() == edtCodFornecedor) {
        Key = 0;
        spdFindFornecedorClick();
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyUp(Key, Shift);
}

void TfrmDlgCustomParamContasPagar::edtCodFornecedorExit() {
    const int codigo = StrToIntDef(edtCodFornecedor->Text().trimmed(), 0);
    TFornecedores fornecedores(nullptr, Connection->Contexto());
    if (codigo != 0 && fornecedores.FindByKey(codigo) && fornecedores.GetTipoCadastro() == QLatin1String("F")) {
        edtCodFornecedor->SetAsInteger(fornecedores.GetCodigo().toInt());
        edtNomeFornecedor->SetText(fornecedores.GetRazaoSocial());
    } else {
        edtNomeFornecedor->SetText(QString::fromUtf8(NaoCadastrado));
    }
}

void TfrmDlgCustomParamContasPagar::spdFindFornecedorClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaForn::Pesquisar(dados)) {
        edtNomeFornecedor->SetText(QString::fromUtf8(NaoCadastrado));
        return;
    }
    edtCodFornecedor->SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
    edtNomeFornecedor->SetText(dados->GetString(QStringLiteral("nome")));
}

QVariant TfrmDlgCustomParamContasPagar::Fornecedor() const {
    const int codigo = StrToIntDef(edtCodFornecedor->Text().trimmed(), 0);
    return codigo != 0 ? QVariant(codigo) : QVariant();
}

QVariant TfrmDlgCustomParamContasPagar::DataFin() const { return fmePeriodo1->GetDataFinal(); }

TDateTime TfrmDlgCustomParamContasPagar::DataIni() const {
    const QVariant inicio = fmePeriodo1->GetDataInicial();
    if (inicio.isNull()) {
        fmePeriodo1->setFocus();
        throw uAppCore::EValidationError(QString::fromUtf8("Informe a data inicial do período e tente novamente"));
    }
    RecusarPeriodoInvertido(*fmePeriodo1);
    return VarToDateTime(inicio);
}

void TfrmDlgCustomParamContasPagar::btnOkClick() { Executar(); }

TfrmDlgParamRelAQuemEstouDevendo::TfrmDlgParamRelAQuemEstouDevendo(QWidget* Owner)
    : TfrmDlgCustomParamContasPagar(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelAQuemEstouDevendo"));
    SetCaption(QStringLiteral("A Quem Estou Devendo?"));
}

void TfrmDlgParamRelAQuemEstouDevendo::Executar() {
    const TDateTime inicio = DataIni();
    TqrQuemEstouDevendo::Executar(Fornecedor(), DataFin(), inicio);
}

TfrmDlgParamRelPraOndeEstaIndoDinheiro::TfrmDlgParamRelPraOndeEstaIndoDinheiro(QWidget* Owner)
    : TfrmDlgCustomParamContasPagar(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelPraOndeEstaIndoDinheiro"));
    SetCaption(QStringLiteral("Para Onde Está Indo o meu Dinheiro?"));
}

void TfrmDlgParamRelPraOndeEstaIndoDinheiro::Executar() {
    const TDateTime inicio = DataIni();
    Relatorios->VisualizarContasPagasPorCategoria(Fornecedor(), DataFin(), inicio);
}
