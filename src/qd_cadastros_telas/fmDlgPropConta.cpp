#include "fmDlgPropConta.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmClientes.h>
#include <dmConnection.h>
#include <dmContas.h>
#include <uAppCore.h>
#include <uQD_Proc.h>
#include <ztButton.h>
#include <ztCheckBox.h>

#include <QGridLayout>
#include <QLabel>
#include <QPalette>

namespace fmDlgPropConta_impl {

const QString DataLonga = QStringLiteral("dddd, dd \"de\" mmmm \"de\" yyyy");

QString Marcado(bool Valor) { return Valor ? QStringLiteral("Marcado") : QStringLiteral("Desmarcado"); }

Currency Valor(const TNumEdit* Edit) { return Edit->AsCurrency(); }

}  // namespace fmDlgPropConta_impl

TfrmDlgPropConta::TfrmDlgPropConta(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    CriarComponentes();
    if (Connection) {
        FSessao = Connection->NovaSessao();
        FContas = std::make_unique<TContas>(nullptr, FSessao->Contexto());
    } else {
        FContas = std::make_unique<TContas>();
    }
}

TfrmDlgPropConta::~TfrmDlgPropConta() = default;

void TfrmDlgPropConta::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgPropConta"));
    SetCaption(QStringLiteral("Propriedades da Conta"));
    const auto valor = [this](const char* Nome, bool SomenteLeitura) {
        auto* e = new TNumEdit(Corpo(), QString::fromLatin1(Nome));
        e->SetEditStyle(esCurrency);
        e->SetDecimals(2);
        e->SetDisplaySymbol(false);
        e->setFixedWidth(120);
        e->setReadOnly(SomenteLeitura);
        return e;
    };
    const auto rotulo = [this](const QString& Texto, QWidget* Parceiro) {
        auto* l = new QLabel(Texto, Corpo());
        if (Parceiro) l->setBuddy(Parceiro);
        return l;
    };
    lblDataCriacao = new QLabel(Corpo());
    lblDataCriacao->setObjectName(QStringLiteral("lblDataCriacao"));
    lblUltMov = new QLabel(Corpo());
    lblUltMov->setObjectName(QStringLiteral("lblUltMov"));
    edtNome = new TztEdit(Corpo(), QStringLiteral("edtNome"));
    edtNome->setReadOnly(true);
    edtNumero = new TztEdit(Corpo(), QStringLiteral("edtNumero"));
    edtNumero->SetMaxLength(20);
    edtNumero->setFixedWidth(160);
    chkChecarLimite = new TztCheckBox(Corpo(), QStringLiteral("chkChecarLimite"));
    chkChecarLimite->SetCaption(QStringLiteral("Checar Limite"));
    edtLimite = valor("edtLimite", false);
    edtSaldoInicial = valor("edtSaldoInicial", true);
    edtSaldoAtual = valor("edtSaldoAtual", true);
    lblTipo = new QLabel(Corpo());
    lblTipo->setObjectName(QStringLiteral("lblTipo"));
    chkPermiteSaldoNegativo = new TztCheckBox(Corpo(), QStringLiteral("chkPermiteSaldoNegativo"));
    chkPermiteSaldoNegativo->SetCaption(QStringLiteral("Permite Saldo Negativo"));
    chkBloqueada = new TztCheckBox(Corpo(), QStringLiteral("chkBloqueada"));
    chkBloqueada->SetCaption(QStringLiteral("Conta bloqueada (Não permite compra que gere contas a receber)"));
    chkBloqueada->setToolTip(
        QStringLiteral("Bloqueia a conta (Não permite compra que gere contas a receber. Compras a vista continuarão a "
                       "ser permitidas)"));
    edtMotivo = new TztEdit(Corpo(), QStringLiteral("edtMotivo"));
    edtMotivo->SetMaxLength(100);

    auto* g = new QGridLayout(Corpo());
    g->setContentsMargins(12, 8, 12, 8);
    int linha = 0;
    g->addWidget(rotulo(QStringLiteral("Data Criação:"), nullptr), linha, 0);
    g->addWidget(lblDataCriacao, linha++, 1, 1, 3);
    g->addWidget(rotulo(QStringLiteral("Ultima movimentação:"), nullptr), linha, 0);
    g->addWidget(lblUltMov, linha++, 1, 1, 3);
    g->addWidget(rotulo(QStringLiteral("Nome:"), edtNome), linha, 0);
    g->addWidget(edtNome, linha++, 1, 1, 3);
    g->addWidget(rotulo(QStringLiteral("Número:"), edtNumero), linha, 0);
    g->addWidget(edtNumero, linha, 1);
    g->addWidget(rotulo(QStringLiteral("Tipo:"), nullptr), linha, 2);
    g->addWidget(lblTipo, linha++, 3);
    g->addWidget(rotulo(QStringLiteral("Limite:"), edtLimite), linha, 0);
    g->addWidget(edtLimite, linha, 1);
    g->addWidget(chkChecarLimite, linha++, 2, 1, 2);
    g->addWidget(rotulo(QStringLiteral("Saldo Inicial:"), edtSaldoInicial), linha, 0);
    g->addWidget(edtSaldoInicial, linha, 1);
    g->addWidget(rotulo(QStringLiteral("Saldo Atual:"), edtSaldoAtual), linha, 2);
    g->addWidget(edtSaldoAtual, linha++, 3);
    g->addWidget(chkPermiteSaldoNegativo, linha++, 0, 1, 4);
    g->addWidget(chkBloqueada, linha++, 0, 1, 4);
    g->addWidget(rotulo(QStringLiteral("Motivo:"), edtMotivo), linha, 0);
    g->addWidget(edtMotivo, linha++, 1, 1, 3);
    g->setColumnStretch(3, 1);
    g->setRowStretch(linha, 1);
    setTabOrder(edtNumero, edtLimite);
    setTabOrder(edtLimite, chkChecarLimite);
    setTabOrder(chkChecarLimite, chkPermiteSaldoNegativo);
    setTabOrder(chkPermiteSaldoNegativo, chkBloqueada);
    setTabOrder(chkBloqueada, edtMotivo);

    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgPropConta::btnOkClick);
    Ligar(chkBloqueada, &QCheckBox::toggled, this, &TfrmDlgPropConta::chkBloqueadaClick);
}

bool TfrmDlgPropConta::CarregarConta(int ContaID) {
    using namespace fmDlgPropConta_impl;
    if (!FContas->FindByKey(ContaID) || FContas->IsEmpty()) return false;
    lblDataCriacao->setText(FormatDateTime(DataLonga, FContas->GetDataCriacao()));
    lblUltMov->setText(FormatDateTime(DataLonga, FContas->GetDataUltMov()));
    edtNome->SetText(FContas->GetNome());
    FCarregado.Numero = FContas->GetNumero();
    FCarregado.PermiteSaldoNegativo = FContas->GetPermiteSaldoNegat();
    FCarregado.Limite = FContas->GetLimite();
    FCarregado.CheckLimite = FContas->GetCheckLimite();
    FCarregado.Bloqueada = FContas->GetBloqueada();
    edtNumero->SetText(FCarregado.Numero);
    chkChecarLimite->setChecked(FCarregado.CheckLimite);
    edtLimite->SetAsFloat(FCarregado.Limite.ToDouble());
    edtSaldoInicial->SetAsFloat(FContas->GetSaldoInicial().ToDouble());
    edtSaldoAtual->SetAsFloat(FContas->GetSaldo().ToDouble());
    lblTipo->setText(FContas->GetTipo() == tcCredito ? QStringLiteral("Crédito") : QStringLiteral("Débito"));
    chkPermiteSaldoNegativo->setChecked(FCarregado.PermiteSaldoNegativo);
    chkBloqueada->setChecked(FCarregado.Bloqueada);
    edtMotivo->SetText(FContas->GetMotivo());
    chkBloqueadaClick();
    return true;
}

void TfrmDlgPropConta::chkBloqueadaClick() {
    const bool bloqueada = chkBloqueada->isChecked();
    edtMotivo->setEnabled(bloqueada);
    QPalette cores = edtMotivo->palette();
    cores.setColor(QPalette::Base, bloqueada ? palette().color(QPalette::Base) : QColor(0xC0, 0xC0, 0xC0));
    edtMotivo->setPalette(cores);
}

void TfrmDlgPropConta::GravarAuditoria() {
    using namespace fmDlgPropConta_impl;
    const QVariant cliente = FContas->GetClienteID();
    QString nome;
    if (cliente.isNull() || !TClientes::ObterNome(cliente.toInt(), nome)) return;
    const QString prefixo =
        Format(QStringLiteral("Opc. Propriedades da Conta do Cliente: (%.5d - %s)  Campo "), {cliente.toInt(), nome});
    QStringList linhas;
    const QString numero = edtNumero->Text().trimmed();
    if (numero != FCarregado.Numero.trimmed())
        linhas << Format(QStringLiteral("(Numero) alterado de: (%s) para (%s)"), {FCarregado.Numero, numero});
    if (chkPermiteSaldoNegativo->isChecked() != FCarregado.PermiteSaldoNegativo)
        linhas << Format(QStringLiteral("(Permite Saldo Negativo) alterado: o campo foi %s "),
                         {Marcado(chkPermiteSaldoNegativo->isChecked())});
    if (Valor(edtLimite) != FCarregado.Limite)
        linhas << Format(QStringLiteral("(Limite) alterado de: (R$ %s) para (R$ %s)"),
                         {FormatCurr(QStringLiteral("###,###,##0.00"), FCarregado.Limite),
                          FormatCurr(QStringLiteral("###,###,##0.00"), Valor(edtLimite))});
    if (chkChecarLimite->isChecked() != FCarregado.CheckLimite)
        linhas << Format(QStringLiteral("(Checar Limite) alterado: o campo foi %s "),
                         {Marcado(chkChecarLimite->isChecked())});
    if (chkBloqueada->isChecked() != FCarregado.Bloqueada)
        linhas << Format(QStringLiteral("(Conta Bloqueada) alterado: o campo foi %s - motivo: %s"),
                         {Marcado(chkBloqueada->isChecked()), edtMotivo->Text()});
    for (const QString& l : linhas) GravarLogSistemaNaTransacao(prefixo + l, 4, FSessao->GetTransaction());
}

void TfrmDlgPropConta::btnOkClick() {
    using namespace fmDlgPropConta_impl;
    try {
        if (FSessao && !FSessao->GetTransaction().InTransaction()) FSessao->StartTransaction();
        FContas->GravarPropriedades(edtNumero->Text(), chkPermiteSaldoNegativo->isChecked(), Valor(edtLimite),
                                    chkChecarLimite->isChecked(), chkBloqueada->isChecked(), edtMotivo->Text());
        if (FSessao) {
            GravarAuditoria();
            FSessao->Commit();
        }
    } catch (...) {
        if (FSessao && FSessao->GetTransaction().InTransaction()) FSessao->Rollback();
        throw;
    }
    SetModalResult(mrOk);
}

bool TfrmDlgPropConta::Executar(int ContaID) {
    TFormPtr<TfrmDlgPropConta> dialogo(TForm::Create<TfrmDlgPropConta>());
    if (!dialogo->CarregarConta(ContaID))
        throw uAppCore::ERecNotFoundError(QStringLiteral("Conta não encontrada (%1)").arg(ContaID));
    return dialogo->ShowModal() == mrOk;
}
