#include "fmDlgParamRelCreditos.h"

#include "repCreditos.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <uRelatoriosCreditos.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace fmDlgParamRelCreditos_impl {

QComboBox* Operacoes(QWidget* Pai) {
    auto* c = new QComboBox(Pai);
    c->setObjectName(QStringLiteral("cboOperacao"));
    c->addItems({QStringLiteral("(Todas)"), QStringLiteral("Lançamento"), QStringLiteral("Uso"),
                 QStringLiteral("Adiantamento"), QStringLiteral("Ressarcimento")});
    return c;
}

}  // namespace fmDlgParamRelCreditos_impl

TCampoCpfCnpj::TCampoCpfCnpj(QWidget* Pai) {
    edtCpfCnpj = new TztEdit(Pai, QStringLiteral("edtCpfCnpj"));
    edtCpfCnpj->SetMaxLength(18);
    edtCodigo = new TztEdit(Pai, QStringLiteral("edtCodigo"));
    edtCodigo->setReadOnly(true);
    edtNome = new TztEdit(Pai, QStringLiteral("edtNome"));
    edtNome->setReadOnly(true);
}

void TCampoCpfCnpj::Validar() {
    FDigitos.clear();
    edtCodigo->SetText(QString());
    edtNome->SetText(QString());
    const QString digitos = uRelatoriosCreditos::DigitosCpfCnpj(edtCpfCnpj->Text());
    if (digitos.isEmpty()) return;
    int codigo = 0;
    QString nome;
    if (!uRelatoriosCreditos::ClientePorCpfCnpj(digitos, codigo, nome))
        throw uAppCore::EValidationError(QStringLiteral("Cliente não cadastrado"));
    FDigitos = digitos;
    edtCpfCnpj->SetText(MascararCpfCnpj(digitos));
    edtCodigo->SetText(QStringLiteral("%1").arg(codigo, 6, 10, QLatin1Char('0')));
    edtNome->SetText(nome);
}

TfrmDlgParamRelCreditos::TfrmDlgParamRelCreditos(QWidget* Owner) : TfrmDlgParamRelPeriodo(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelCreditos"));
    SetCaption(QString::fromUtf8("Relatório de movimentação de crédito"));
    SetClientSize(520, 300);
    auto* layout = static_cast<QVBoxLayout*>(Corpo()->layout());
    auto* form = new QFormLayout;
    Titular = std::make_unique<TCampoCpfCnpj>(Corpo());
    cboOperacao = fmDlgParamRelCreditos_impl::Operacoes(Corpo());
    form->addRow(QStringLiteral("CPF/CNPJ *"), Titular->edtCpfCnpj);
    form->addRow(QStringLiteral("Código"), Titular->edtCodigo);
    form->addRow(QStringLiteral("Nome"), Titular->edtNome);
    form->addRow(QStringLiteral("Operação"), cboOperacao);
    form->addRow(QString(), new QLabel(QStringLiteral("* Deixe vazio pra listar todos"), Corpo()));
    layout->insertLayout(1, form);
}

TfrmDlgParamRelCreditos::~TfrmDlgParamRelCreditos() = default;

void TfrmDlgParamRelCreditos::Executar() {
    const QVariant ini = fmePeriodo1->GetDataInicial(), fim = fmePeriodo1->GetDataFinal();
    if (ini.isNull() || fim.isNull())
        throw uAppCore::EValidationError(QStringLiteral("Informe o período e tente novamente"));
    if (fim.value<TDateTime>() < ini.value<TDateTime>())
        throw uAppCore::EValidationError(QStringLiteral("A data inicial não pode ser maior do que a final!"));
    Titular->Validar();
    TqrCreditos::Imprimir(ini.value<TDateTime>(), fim.value<TDateTime>(), Titular->Digitos(),
                          uRelatoriosCreditos::CodigosOperacao(cboOperacao->currentIndex()));
}

void TfrmDlgParamRelCreditos::Abrir() {
    TFormPtr<TfrmDlgParamRelCreditos> f(TForm::Create<TfrmDlgParamRelCreditos>());
    f->ShowModal();
}

TfrmDlgParamRelListagemCreditos::TfrmDlgParamRelListagemCreditos(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelListagemCreditos"));
    SetCaption(QStringLiteral("Listagem de Créditos"));
    SetClientSize(460, 200);
    auto* layout = new QVBoxLayout(Corpo());
    auto* form = new QFormLayout;
    Titular = std::make_unique<TCampoCpfCnpj>(Corpo());
    form->addRow(QStringLiteral("CPF/CNPJ *"), Titular->edtCpfCnpj);
    form->addRow(QStringLiteral("Código"), Titular->edtCodigo);
    form->addRow(QStringLiteral("Nome"), Titular->edtNome);
    form->addRow(QString(), new QLabel(QStringLiteral("* Deixe vazio para listar todos"), Corpo()));
    layout->addLayout(form);
    layout->addStretch();
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgParamRelListagemCreditos::Executar);
}

TfrmDlgParamRelListagemCreditos::~TfrmDlgParamRelListagemCreditos() = default;

void TfrmDlgParamRelListagemCreditos::Executar() {
    Titular->Validar();
    TqrListagemCreditos::Imprimir(Titular->Digitos());
}

void TfrmDlgParamRelListagemCreditos::Abrir() {
    TFormPtr<TfrmDlgParamRelListagemCreditos> f(TForm::Create<TfrmDlgParamRelListagemCreditos>());
    f->ShowModal();
}

TfrmDlgParamRelDevolucoesPorVendedorPeriodo::TfrmDlgParamRelDevolucoesPorVendedorPeriodo(QWidget* Owner)
    : TfrmDlgParamRelPeriodo(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelDevolucoesPorVendedorPeriodo"));
    SetCaption(QString::fromUtf8("Devoluções no Período Por Vendedor"));
    SetClientSize(520, 260);
    auto* layout = static_cast<QVBoxLayout*>(Corpo()->layout());
    auto* form = new QFormLayout;
    cboTipo = new QComboBox(Corpo());
    cboTipo->setObjectName(QStringLiteral("cboTipo"));
    cboTipo->addItems({QStringLiteral("Sintético"), QStringLiteral("Analítico")});
    chkVendedor = new QCheckBox(QStringLiteral("Vendedor"), Corpo());
    chkVendedor->setObjectName(QStringLiteral("chkVendedor"));
    edtCodVendedor = new TztEdit(Corpo(), QStringLiteral("edtCodVendedor"));
    edtCodVendedor->SetMaxLength(3);
    chkExibirDetalhes = new QCheckBox(QStringLiteral("&Exibir Detahes"), Corpo());
    chkExibirDetalhes->setObjectName(QStringLiteral("chkExibirDetalhes"));
    form->addRow(QStringLiteral("Tipo"), cboTipo);
    form->addRow(chkVendedor, edtCodVendedor);
    form->addRow(QString(), chkExibirDetalhes);
    layout->insertLayout(1, form);
    // Details belong to the analytic listing only.
    const auto regra = [this] {
        const bool analitico = cboTipo->currentIndex() == 1;
        if (!analitico) chkExibirDetalhes->setChecked(false);
        chkExibirDetalhes->setEnabled(analitico);
    };
    Ligar(cboTipo, &QComboBox::currentIndexChanged, this, regra);
    regra();
}

void TfrmDlgParamRelDevolucoesPorVendedorPeriodo::ObterParametros(QVariant& Parametros) {
    const int vendedor = edtCodVendedor->Text().trimmed().toInt();
    Parametros = QVariantList{cboTipo->currentIndex(),
                              chkVendedor->isChecked() && vendedor > 0 ? QVariant(vendedor) : QVariant(),
                              chkExibirDetalhes->isChecked()};
}
