#include "fmDlgParamRelInadimplencia.h"

#include "repInadimplencia.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <dmClientes.h>
#include <dmImageLists.h>
#include <dmVendedores.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgPesquisaVendedor.h>
#include <uAppCore.h>
#include <ztButton.h>

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QPixmap>
#include <QVBoxLayout>

namespace fmDlgParamRelInadimplencia_impl {

// The code typed, 0 when none.
int CodigoDigitado(const TztEdit& Edit) { return StrToIntDef(Edit.Text().trimmed(), 0); }

QString CodigoPreenchido(int Codigo, int Digitos) {
    return QStringLiteral("%1").arg(Codigo, Digitos, 10, QLatin1Char('0'));
}

// Whether the registry knows the code, and its name.
using TObterNome = bool (*)(int Codigo, QString& Nome);
bool NomeCliente(int Codigo, QString& Nome) { return TClientes::ObterNome(Codigo, Nome); }
bool NomeVendedor(int Codigo, QString& Nome) { return TVendedores::ObterNome(Codigo, Nome); }

// Leaving a code: a known one padded to Digitos with its name, else no name.
void MostrarNome(TztEdit& Codigo, TztEdit& Nome, int Digitos, TObterNome Obter) {
    QString nome;
    const int codigo = CodigoDigitado(Codigo);
    if (codigo > 0 && Obter(codigo, nome)) Codigo.SetText(CodigoPreenchido(codigo, Digitos));
    Nome.SetText(nome.trimmed());
}

// The code of a checked filter; Null unchecked; Erro for an unknown one.
QVariant CodigoDoFiltro(const QCheckBox& Filtro, TztEdit& Codigo, TObterNome Obter, const char* Erro) {
    if (!Filtro.isChecked()) return {};
    QString nome;
    const int codigo = CodigoDigitado(Codigo);
    if (codigo <= 0 || !Obter(codigo, nome)) {
        Codigo.setFocus();
        throw uAppCore::EValidationError(QString::fromUtf8(Erro));
    }
    return codigo;
}

}  // namespace fmDlgParamRelInadimplencia_impl

using namespace fmDlgParamRelInadimplencia_impl;

TfrmDlgParamRelInadimplencia::TfrmDlgParamRelInadimplencia(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    CriarComponentes();
}

void TfrmDlgParamRelInadimplencia::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgParamRelInadimplencia"));
    SetCaption(QString::fromUtf8("Relatório de Inadimplência"));
    SetClientSize(520, 170);
    auto* v = new QVBoxLayout(Corpo());
    v->setContentsMargins(12, 10, 12, 4);
    auto* g = new QGridLayout;
    const auto linha = [&](int Linha, const QString& Rotulo, const QString& Nome, int Largura, QCheckBox*& Chk,
                           TztEdit*& Codigo, TSpeedButton*& Botao, TztEdit*& Descricao, const QString& Dica) {
        Chk = new QCheckBox(Rotulo, Corpo());
        Chk->setObjectName(QStringLiteral("chk") + Nome);
        Codigo = new TztEdit(Corpo(), QStringLiteral("edtCod") + Nome);
        Codigo->SetEditStyle(esInteger);
        Codigo->SetMaxLength(Largura);
        Codigo->setFixedWidth(80);
        Codigo->setToolTip(QStringLiteral("Informe o código ou pressione F3 para pesquisar"));
        Botao = new TSpeedButton(Corpo(), QStringLiteral("spdFind") + Nome);
        Botao->SetFlat(true);
        Botao->setFocusPolicy(Qt::NoFocus);
        Botao->setToolTip(Dica);
        Descricao = new TztEdit(Corpo(), QStringLiteral("edtNome") + Nome);
        Descricao->SetReadOnly(true);
        Descricao->setFocusPolicy(Qt::NoFocus);
        g->addWidget(Chk, Linha, 0);
        g->addWidget(Codigo, Linha, 1);
        g->addWidget(Botao, Linha, 2);
        g->addWidget(Descricao, Linha, 3);
    };
    linha(0, QStringLiteral("&Cliente"), QStringLiteral("Cliente"), 6, chkCliente, edtCodCliente, spdFindCliente,
          edtNomeCliente, QStringLiteral("Clique aqui para pesquisar os Clientes."));
    linha(1, QStringLiteral("&Vendedor"), QStringLiteral("Vendedor"), 3, chkVendedor, edtCodVendedor, spdFindVendedor,
          edtNomeVendedor, QStringLiteral("Clique aqui para pesquisar os Vendedores."));
    g->setColumnStretch(3, 1);
    v->addLayout(g);
    v->addStretch();
    setTabOrder(chkCliente, edtCodCliente);
    setTabOrder(edtCodCliente, chkVendedor);
    setTabOrder(chkVendedor, edtCodVendedor);

    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    Ligar(spdFindCliente, &QToolButton::clicked, this, [this] { spdFindClienteClick(); });
    Ligar(spdFindVendedor, &QToolButton::clicked, this, [this] { spdFindVendedorClick(); });
    Ligar(edtCodCliente, &TztCustomEdit::Exit, this, [this] { edtCodClienteExit(); });
    Ligar(edtCodVendedor, &TztCustomEdit::Exit, this, [this] { edtCodVendedorExit(); });
}

void TfrmDlgParamRelInadimplencia::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    spdFindCliente->SetGlyph(lupa);
    spdFindVendedor->SetGlyph(lupa);
}

void TfrmDlgParamRelInadimplencia::FormKeyUp(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0) {
        if (QApplication::focusWidget() == edtCodCliente) {
            Key = 0;
            spdFindClienteClick();
            return;
        }
        if (QApplication::focusWidget() == edtCodVendedor) {
            Key = 0;
            spdFindVendedorClick();
            return;
        }
    }
    TfrmDlgOkCancelHelpApp::FormKeyUp(Key, Shift);
}

void TfrmDlgParamRelInadimplencia::edtCodClienteExit() {
    MostrarNome(*edtCodCliente, *edtNomeCliente, 6, &NomeCliente);
}

void TfrmDlgParamRelInadimplencia::edtCodVendedorExit() {
    MostrarNome(*edtCodVendedor, *edtNomeVendedor, 3, &NomeVendedor);
}

void TfrmDlgParamRelInadimplencia::spdFindClienteClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) return;
    edtCodCliente->SetText(CodigoPreenchido(dados->GetInteger(QStringLiteral("codigo")), 6));
    edtNomeCliente->SetText(dados->GetString(QStringLiteral("nome")).trimmed());
}

void TfrmDlgParamRelInadimplencia::spdFindVendedorClick() {
    int codigo = 0;
    QString nome;
    if (!TfrmDlgPesquisaVendedor::PesquisarCodigoNome(codigo, nome, 1)) return;
    edtCodVendedor->SetText(CodigoPreenchido(codigo, 3));
    edtNomeVendedor->SetText(nome.trimmed());
}

QVariant TfrmDlgParamRelInadimplencia::Cliente() const {
    return CodigoDoFiltro(*chkCliente, *edtCodCliente, &NomeCliente, "Informe um cliente válido e tente novamente");
}

QVariant TfrmDlgParamRelInadimplencia::Vendedor() const {
    return CodigoDoFiltro(*chkVendedor, *edtCodVendedor, &NomeVendedor, "Informe um vendedor válido e tente novamente");
}

void TfrmDlgParamRelInadimplencia::btnOkClick() {
    const QVariant cliente = Cliente(), vendedor = Vendedor();
    TqrInadimplencia::Executar(vendedor, cliente);
}

void TfrmDlgParamRelInadimplencia::Abrir() {
    TFormPtr<TfrmDlgParamRelInadimplencia> dialogo(TForm::Create<TfrmDlgParamRelInadimplencia>());
    dialogo->ShowModal();
}
