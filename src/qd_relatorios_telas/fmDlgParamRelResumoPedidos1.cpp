#include "fmDlgParamRelResumoPedidos1.h"

#include "repResumoPedidos1.h"
#include "uCamposRelatorios.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <dmClientes.h>
#include <fmDlgPesquisaCliente.h>
#include <frPeriodo.h>
#include <MessageHook.h>

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmDlgParamRelResumoPedidos1_impl {

QGroupBox* Grupo(QWidget& Pai, const QString& Titulo, const char* Nome, std::initializer_list<const char*> Opcoes,
                 QRadioButton** Botoes) {
    auto* g = new QGroupBox(Titulo, &Pai);
    g->setObjectName(QLatin1String(Nome));
    auto* v = new QVBoxLayout(g);
    int i = 0;
    for (const char* o : Opcoes) {
        Botoes[i] = new QRadioButton(QString::fromUtf8(o), g);
        v->addWidget(Botoes[i++]);
    }
    Botoes[0]->setChecked(true);
    return g;
}

}  // namespace fmDlgParamRelResumoPedidos1_impl

using namespace fmDlgParamRelResumoPedidos1_impl;

TfrmDlgParamRelResumoPedidos1::TfrmDlgParamRelResumoPedidos1(QWidget* Owner) : TfrmDlgParamRelPeriodo(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelResumoPedidos1"));
    SetCaption(QString::fromUtf8("Relatório de resumo dos pedidos - Listagem"));
    SetClientSize(470, 330);
    SetKeyPreview(true);
    auto* cliente = new QHBoxLayout;
    cliente->addWidget(new QLabel(QStringLiteral("Cliente:"), Corpo()));
    edtCodCliente = new TztEdit(Corpo(), QStringLiteral("edtCodCliente"));
    edtCodCliente->SetEditStyle(esInteger);
    edtCodCliente->SetDecimalPlaces(6);
    edtCodCliente->SetAsInteger(0);
    edtCodCliente->setMaximumWidth(70);
    edtCodCliente->setToolTip(QString::fromUtf8(
        "Digite aqui o código de um cliente ou deixe 0(Zero) para listar todos os pedidos."));
    spdCliente = BotaoPesquisa(*Corpo(), QStringLiteral("spdCliente"), QStringLiteral("Pesquisar cliente (F3)"));
    edtNomeCliente = CampoDescricao(*Corpo(), QStringLiteral("edtNomeCliente"));
    edtNomeCliente->SetText(QStringLiteral("(TODOS)"));
    cliente->addWidget(edtCodCliente);
    cliente->addWidget(spdCliente);
    cliente->addWidget(edtNomeCliente, 1);
    auto* grupos = new QHBoxLayout;
    grupos->addWidget(
        Grupo(*Corpo(), QString::fromUtf8("Tipo de Relatório"), "rgpTipo", {"&Analítico", "&Sintético"}, radTipo));
    grupos->addWidget(Grupo(*Corpo(), QStringLiteral("Ordenado Por..."), "rgpOrdem",
                            {"&Numero Pedido", "Nome &Cliente", "&Data Emissão", "&Situação"}, radOrdem));
    auto* corpo = static_cast<QVBoxLayout*>(Corpo()->layout());
    corpo->setContentsMargins(12, 8, 12, 4);
    corpo->insertLayout(1, cliente);
    corpo->insertLayout(2, grupos);
    Ligar(edtCodCliente, &TztCustomEdit::Exit, this, &TfrmDlgParamRelResumoPedidos1::edtCodClienteExit);
    Ligar(spdCliente, &QToolButton::clicked, this, &TfrmDlgParamRelResumoPedidos1::PesquisarCliente);
}

void TfrmDlgParamRelResumoPedidos1::Abrir() {
    TFormPtr<TfrmDlgParamRelResumoPedidos1> f(TForm::Create<TfrmDlgParamRelResumoPedidos1>());
    f->DefinirExecutor(&TqrResumoPedidos1::Executar);
    f->ShowModal();
}

void TfrmDlgParamRelResumoPedidos1::edtCodClienteExit() {
    QString nome;
    if (TClientes::ObterNome(int(edtCodCliente->AsInteger()), nome)) {
        edtNomeCliente->SetText(nome.trimmed());
        return;
    }
    MessageBox(QString::fromUtf8("Cliente não cadastrado"), QStringLiteral("Pesquisa de cliente"),
               MB_OK | MB_ICONWARNING);
    edtCodCliente->SetAsInteger(0);
    edtNomeCliente->SetText(QStringLiteral("(TODOS)"));
}

void TfrmDlgParamRelResumoPedidos1::PesquisarCliente() {
    IBundlePtr dados;
    if (TfrmDlgPesquisaCliente::Pesquisar(dados) && dados) {
        edtCodCliente->setFocus();
        edtCodCliente->SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
        edtNomeCliente->SetText(dados->GetString(QStringLiteral("nome")));
        return;
    }
    edtCodCliente->SetAsInteger(0);
    edtNomeCliente->SetText(QString());
}

void TfrmDlgParamRelResumoPedidos1::FormKeyDown(Word& Key, TShiftState Shift) {
    TfrmDlgParamRelPeriodo::FormKeyDown(Key, Shift);
    if (Key == VK_F3 && Shift == 0 && ActiveControl() == edtCodCliente) {
        PesquisarCliente();
        Key = 0;
    }
}

void TfrmDlgParamRelResumoPedidos1::ObterParametros(QVariant& Parametros) {
    TDateTime ini, fin;
    LerPeriodo(*fmePeriodo1, ini, fin);
    const auto indice = [](QRadioButton* const* Botoes, int N) {
        for (int i = 0; i < N; ++i)
            if (Botoes[i]->isChecked()) return i;
        return 0;
    };
    const qint64 cliente = edtCodCliente->AsInteger();
    Parametros = QVariantList{cliente > 0 ? QVariant(int(cliente)) : QVariant(), indice(radTipo, 2), indice(radOrdem, 4)};
}
