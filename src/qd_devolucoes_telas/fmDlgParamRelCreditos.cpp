#include "fmDlgParamRelCreditos.h"

#include "repCreditos.h"
#include "repListagemRessarcimento.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <dmClientes.h>
#include "uBotaoPesquisa.h"
#include "uCampoPesquisa.h"
#include <dmVendedores.h>
#include <fmDlgPesquisaVendedor.h>
#include <fmDlgPesquisaCliente.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <uRelatoriosCreditos.h>
#include <ztDialogs.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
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

TCampoCpfCnpj::TCampoCpfCnpj(QWidget* Pai) : QObject(Pai) {
    edtCpfCnpj = new TztEdit(Pai, QStringLiteral("edtCpfCnpj"));
    edtCpfCnpj->SetMaxLength(18);
    // Digits only are typed; the mask is shown once the number is checked.
    edtCpfCnpj->SetOptions(foNumeric);
    spdPesquisarCliente = NovoBotaoPesquisa(Pai, QStringLiteral("spdPesquisarCliente"),
                                            QStringLiteral("Clique aqui para pesquisar o cliente (F3)"));
    edtCodigo = new TztEdit(Pai, QStringLiteral("edtCodigo"));
    edtCodigo->setReadOnly(true);
    edtCodigo->setFocusPolicy(Qt::NoFocus);
    edtNome = new TztEdit(Pai, QStringLiteral("edtNome"));
    edtNome->setReadOnly(true);
    edtNome->setFocusPolicy(Qt::NoFocus);
    FLinha = new QHBoxLayout;
    FLinha->addWidget(edtCpfCnpj, 1);
    FLinha->addWidget(spdPesquisarCliente);
    edtCpfCnpj->installEventFilter(this);
    Ligar(edtCpfCnpj, &TztCustomEdit::Enter, this,
          [this] { edtCpfCnpj->SetText(uRelatoriosCreditos::DigitosCpfCnpj(edtCpfCnpj->Text())); });
    // A number that names no customer is told as the field is left, the
    // focus back in it; the dialog's Ok checks it again.
    Ligar(edtCpfCnpj, &TztCustomEdit::Exit, this, [this] {
        try {
            Validar();
        } catch (...) {
            edtCpfCnpj->setFocus();
            throw;
        }
    });
    Ligar(spdPesquisarCliente, &QAbstractButton::clicked, this, [this] { Pesquisar(); });
}

void TCampoCpfCnpj::Pesquisar() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) return;
    const QString cpfCnpj = dados->GetString(QStringLiteral("cpf_cnpj")).trimmed();
    if (cpfCnpj.isEmpty()) {
        edtCpfCnpj->SetText(QString());
        Validar();
        throw uAppCore::EValidationError(QStringLiteral("CPF/CNPJ do cliente não informado"));
    }
    edtCpfCnpj->SetText(cpfCnpj);
    Validar();
    edtCpfCnpj->setFocus();
}

bool TCampoCpfCnpj::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (F3NoCampo(Objeto, edtCpfCnpj, Evento)) {
        Guard([this] { Pesquisar(); });
        return true;
    }
    return QObject::eventFilter(Objeto, Evento);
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
    form->addRow(QStringLiteral("CPF/CNPJ *"), Titular->Linha());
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
    form->addRow(QStringLiteral("CPF/CNPJ *"), Titular->Linha());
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
    Vendedor = new TCampoPesquisa(
        Corpo(), QStringLiteral("edtCodVendedor"), 3, 3, QString(),
        [](QString& Codigo, QString& Nome) { return TVendedores::ObterNome(Codigo.toInt(), Nome); },
        [](QString& Codigo, QString& Nome) {
            int codigo = 0;
            if (!TfrmDlgPesquisaVendedor::PesquisarCodigoNome(codigo, Nome, TfrmDlgPesquisaVendedor::fvVendedores))
                return false;
            Codigo = QString::number(codigo);
            return true;
        },
        QStringLiteral("Clique aqui para pesquisar os Vendedores."));
    edtCodVendedor = Vendedor->edtCodigo;
    chkExibirDetalhes = new QCheckBox(QStringLiteral("&Exibir Detahes"), Corpo());
    chkExibirDetalhes->setObjectName(QStringLiteral("chkExibirDetalhes"));
    form->addRow(QStringLiteral("Tipo"), cboTipo);
    form->addRow(chkVendedor, Vendedor->Linha());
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

TfrmDlgParamRelListagemRessarcimento::TfrmDlgParamRelListagemRessarcimento(QWidget* Owner)
    : TfrmDlgParamRelPeriodo(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelListagemRessarcimento"));
    SetCaption(QStringLiteral("Listagem de Ressarcimento a Clientes"));
    SetClientSize(520, 300);
    auto* layout = static_cast<QVBoxLayout*>(Corpo()->layout());
    auto* form = new QFormLayout;
    cboEstacao = new QComboBox(Corpo());
    cboEstacao->setObjectName(QStringLiteral("cboEstacao"));
    cboEstacao->setToolTip(QStringLiteral("Escolha a Estacao para tirar o relatório. Deixe em branco para listar "
                                          "todas. Pressione DEL para limpar o conteúdo."));
    cboEstacao->addItem(QString(), QVariant());
    for (const auto& e : uRelatoriosCreditos::EstacoesDaEmpresa())
        cboEstacao->addItem(QStringLiteral("%1 - %2").arg(e.first, 3, 10, QLatin1Char('0')).arg(e.second), e.first);
    edtCodCliente = new TztEdit(Corpo(), QStringLiteral("edtCodCliente"));
    edtCodCliente->SetOptions(foNumeric);
    edtCodCliente->SetMaxLength(8);
    edtCodCliente->setFixedWidth(90);
    edtCodCliente->setToolTip(QStringLiteral("Informe o código do cliente ou pressione F3 para pesquisar"));
    edtNomeCliente = new TztEdit(Corpo(), QStringLiteral("edtNomeCliente"));
    edtNomeCliente->setReadOnly(true);
    edtNomeCliente->setFocusPolicy(Qt::NoFocus);
    spdPesquisarCliente = NovoBotaoPesquisa(Corpo(), QStringLiteral("spdPesquisarCliente"),
                                            QStringLiteral("Clique aqui para pesquisar os Clientes."));
    auto* cliente = new QHBoxLayout;
    cliente->addWidget(edtCodCliente);
    cliente->addWidget(spdPesquisarCliente);
    cliente->addWidget(edtNomeCliente, 1);
    form->addRow(QStringLiteral("&Estação"), cboEstacao);
    form->addRow(QString(), new QLabel(QStringLiteral("Pressione DEL para limpar a estação e listar todas"), Corpo()));
    auto* lblCliente = new QLabel(QStringLiteral("&Cliente"), Corpo());
    lblCliente->setBuddy(edtCodCliente);
    form->addRow(lblCliente, cliente);
    layout->insertLayout(1, form);
    Ligar(edtCodCliente, &QLineEdit::editingFinished, this, &TfrmDlgParamRelListagemRessarcimento::ValidarCliente);
    Ligar(spdPesquisarCliente, &QAbstractButton::clicked, this,
          &TfrmDlgParamRelListagemRessarcimento::PesquisarCliente);
    DefinirExecutor([](IPeriodoPtr Periodo, const QVariant& Filtros) {
        TqrListagemRessarcimento::Imprimir(Periodo->GetDataInicial().value<TDateTime>(),
                                           Periodo->GetDataFinal().value<TDateTime>(), Filtros);
    });
}

void TfrmDlgParamRelListagemRessarcimento::ValidarCliente() {
    const int codigo = edtCodCliente->Text().trimmed().toInt();
    QString nome;
    if (codigo <= 0) {
        edtCodCliente->SetText(QString());
    } else if (!TClientes::ObterNome(codigo, nome)) {
        edtNomeCliente->SetText(QString());
        edtCodCliente->setFocus();
        MostrarAviso(QStringLiteral("Cliente não cadastrado"));
        return;
    } else {
        edtCodCliente->SetText(QStringLiteral("%1").arg(codigo, 6, 10, QLatin1Char('0')));
    }
    edtNomeCliente->SetText(nome.trimmed());
}

void TfrmDlgParamRelListagemRessarcimento::PesquisarCliente() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) return;
    edtCodCliente->SetText(QStringLiteral("%1").arg(dados->GetInteger(QStringLiteral("codigo")), 6, 10,
                                                    QLatin1Char('0')));
    edtNomeCliente->SetText(dados->GetString(QStringLiteral("nome")).trimmed());
    edtCodCliente->setFocus();
}

void TfrmDlgParamRelListagemRessarcimento::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && ActiveControl() == edtCodCliente) {
        Key = 0;
        PesquisarCliente();
        return;
    }
    if (Key == VK_DELETE && ActiveControl() == cboEstacao) {
        Key = 0;
        cboEstacao->setCurrentIndex(0);
        return;
    }
    TfrmDlgParamRelPeriodo::FormKeyDown(Key, Shift);
}

void TfrmDlgParamRelListagemRessarcimento::ObterParametros(QVariant& Parametros) {
    const int cliente = edtCodCliente->Text().trimmed().toInt();
    Parametros = QVariantList{cboEstacao->currentData(), QVariant(), cliente > 0 ? QVariant(cliente) : QVariant()};
}

void TfrmDlgParamRelListagemRessarcimento::Abrir() {
    TFormPtr<TfrmDlgParamRelListagemRessarcimento> f(TForm::Create<TfrmDlgParamRelListagemRessarcimento>());
    f->ShowModal();
}
