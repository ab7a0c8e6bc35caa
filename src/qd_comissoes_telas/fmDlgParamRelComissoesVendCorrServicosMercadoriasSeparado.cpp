#include "fmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado.h"

#include "fmDlgPesquisaMecanico.h"
#include "repComissoesServicosMercadoriasSintetico.h"

#include <CustomEdit.h>
#include <uAppCoreValores.h>
#include <Forms.h>
#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <DateUtils.h>
#include <Variants.h>
#include <dmMecanicos.h>
#include <dmVendedores.h>
#include <fmDlgPesquisaVendedor.h>
#include <frPeriodo.h>
#include <uCamposRelatorios.h>
#include <ztButton.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado_impl {

QButtonGroup* Grupo(QGroupBox& Caixa, std::initializer_list<const char*> Itens, int Escolhido) {
    auto* grupo = new QButtonGroup(&Caixa);
    auto* linha = new QHBoxLayout(&Caixa);
    int i = 0;
    for (const char* item : Itens) {
        auto* r = new QRadioButton(QString::fromUtf8(item), &Caixa);
        grupo->addButton(r, i);
        r->setChecked(i == Escolhido);
        linha->addWidget(r);
        ++i;
    }
    linha->addStretch(1);
    return grupo;
}

}  // namespace fmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado_impl

using namespace fmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado_impl;

TfrmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado::TfrmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado(
    QWidget* Owner)
    : TfrmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado(cspPedidos, Owner) {}

TfrmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado::TfrmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado(
    TOrigemComissoesMercadoriasServicos Origem, QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner), FOrigem(Origem) {
    CriarComponentes();
}

std::function<bool(int&, QString&)>& TfrmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado::PesquisaMecanico() {
    // The mechanics' search by default; a test puts a scripted one in its place.
    static std::function<bool(int&, QString&)> pesquisa = &TfrmDlgPesquisaMecanico::Pesquisar;
    return pesquisa;
}

void TfrmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado::CriarComponentes() {
    const bool servico = FOrigem == cspOrdensServico;
    setObjectName(servico ? QStringLiteral("frmDlgParamRelComissoesServicosMercadoriasSintetico")
                          : QStringLiteral("frmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado"));
    SetCaption(servico ? QString::fromUtf8("Relatório de Comissões por Serviços e Peças")
                       : QString::fromUtf8("Relaório de comissões por serviços e peças"));
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this,
          &TfrmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado::btnOkClick);
    QVBoxLayout* corpo = CorpoComPeriodo(*Corpo(), fmePeriodo1);

    rgpTipoParticipante = new QGroupBox(QStringLiteral("Tipo de Participante..."), Corpo());
    rgpTipoParticipante->setObjectName(QStringLiteral("rgpTipoParticipante"));
    FTipos = servico ? Grupo(*rgpTipoParticipante, {"&Recepcionista ", "&Técnico (Vistoria)", "&Mecânico"}, 0)
                     : Grupo(*rgpTipoParticipante, {"&Vendedor", "&Corretor"}, 0);
    corpo->addWidget(rgpTipoParticipante);

    auto* participante = new QHBoxLayout;
    lblTipoParticipante = new QLabel(servico ? QStringLiteral("Recepcionista:") : QStringLiteral("Vendedor:"), Corpo());
    edtCodParticipante = new TztEdit(Corpo(), QStringLiteral("edtCodParticipante"));
    edtCodParticipante->SetEditStyle(esInteger);
    edtCodParticipante->SetDecimalPlaces(servico ? 3 : 4);
    edtCodParticipante->setFixedWidth(70);
    spdFindParticipante = BotaoPesquisa(*Corpo(), QStringLiteral("spdFindParticipante"), QStringLiteral("Pesquisar (F3)"));
    edtNomeParticipante = CampoDescricao(*Corpo(), QStringLiteral("edtNomeParticipante"));
    participante->addWidget(lblTipoParticipante);
    participante->addWidget(edtCodParticipante);
    participante->addWidget(spdFindParticipante);
    participante->addWidget(edtNomeParticipante, 1);
    corpo->addLayout(participante);

    rgpStatus = new QGroupBox(servico ? QStringLiteral("Status") : QStringLiteral("Status..."), Corpo());
    rgpStatus->setObjectName(QStringLiteral("rgpStatus"));
    FStatus = Grupo(*rgpStatus, {"&Abertos", "&Ag. Pagto", "&Baixados", "&Faturados", "&Todos"}, 4);
    corpo->addWidget(rgpStatus);
    rgpOrdem = new QGroupBox(QStringLiteral("Ordenar por..."), Corpo());
    rgpOrdem->setObjectName(QStringLiteral("rgpOrdem"));
    FOrdem = Grupo(*rgpOrdem, {"Vr. Comissão Peças", "Vr. Comissão Serviços"}, 1);
    corpo->addWidget(rgpOrdem);

    auto* percentuais =
        new QGroupBox(QString::fromUtf8("Calcular a comissão usando os seguintes percentuais..."), Corpo());
    auto* linha = new QHBoxLayout(percentuais);
    chkPercParticipante = new QCheckBox(servico ? QString::fromUtf8("% Comissão do Recepcionista")
                                                : QString::fromUtf8("% Comissão do Participante"),
                                        percentuais);
    chkPercParticipante->setObjectName(QStringLiteral("chkPercParticipante"));
    chkPercParticipante->setChecked(!servico);
    chkPercProduto = new QCheckBox(QString::fromUtf8("% Comissão do Produto"), percentuais);
    chkPercProduto->setObjectName(QStringLiteral("chkPercProduto"));
    linha->addWidget(chkPercParticipante);
    linha->addWidget(chkPercProduto);
    corpo->addWidget(percentuais);
    corpo->addStretch(1);

    Ligar(FTipos, &QButtonGroup::idClicked, this,
          [this] { rgpTipoParticipanteClick(); });
    Ligar(spdFindParticipante, &QToolButton::clicked, this,
          &TfrmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado::spdFindParticipanteClick);
    Ligar(edtCodParticipante, &TztEdit::Exit, this,
          &TfrmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado::edtCodParticipanteExit);
    SetClientSize(560, 420);
}

void TfrmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado::Exibir() {
    TFormPtr<TfrmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado> d(
        TForm::Create<TfrmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado>());
    d->ShowModal();
}

QString TfrmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado::NomeTipo() const {
    const int tipo = FTipos->checkedId();
    if (FOrigem == cspPedidos) return tipo == 0 ? QStringLiteral("Vendedor") : QStringLiteral("Corretor");
    return tipo == 0 ? QStringLiteral("Recepcionista")
                     : tipo == 1 ? QString::fromUtf8("Técnico (Vistoria)") : QString::fromUtf8("Mecânico");
}

bool TfrmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado::Mecanico() const {
    return FOrigem == cspOrdensServico && FTipos->checkedId() > 0;
}

void TfrmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado::rgpTipoParticipanteClick() {
    lblTipoParticipante->setText(NomeTipo());
    if (FOrigem == cspOrdensServico) chkPercParticipante->setText(QString::fromUtf8("% Comissão do ") + NomeTipo());
    edtCodParticipante->SetText(QString());
    edtNomeParticipante->SetText(QString());
}

void TfrmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == TShiftState() && ActiveControl() == edtCodParticipante) {
        Key = 0;
        spdFindParticipanteClick();
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

void TfrmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado::spdFindParticipanteClick() {
    int codigo = 0;
    QString nome;
    bool achou = false;
    if (Mecanico()) {
        if (!PesquisaMecanico()) return;
        achou = PesquisaMecanico()(codigo, nome);
    } else if (FOrigem == cspPedidos) {
        IBundlePtr dados;
        achou = TfrmDlgPesquisaVendedor::Pesquisar(dados, FTipos->checkedId() == 0 ? 1 : 2);
        if (achou) {
            codigo = dados->GetInteger(QStringLiteral("codigo"));
            nome = dados->GetString(QStringLiteral("nome"));
        }
    } else {
        achou = TfrmDlgPesquisaVendedor::PesquisarCodigoNome(codigo, nome, 1);
    }
    if (!achou) {
        codigo = 0;
        nome = NomeTipo() + QStringLiteral(" não cadastrado ou inativo");
    }
    edtCodParticipante->SetAsInteger(codigo);
    edtNomeParticipante->SetText(nome);
}

void TfrmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado::edtCodParticipanteExit() {
    const int codigo = int(edtCodParticipante->AsInteger());
    if (codigo == 0) {
        edtNomeParticipante->SetText(QString());
        return;
    }
    if (Mecanico()) {
        TMecanicos mecanicos;
        if (mecanicos.FindByKey(codigo)) {
            edtNomeParticipante->SetText(mecanicos.GetNome());
            return;
        }
        MessageBox(QString::fromUtf8("Mecânico não cadastrado"), QString::fromUtf8("Pesquisa de mecânico"),
                   MB_OK | MB_ICONWARNING);
    } else if (FOrigem == cspPedidos && FTipos->checkedId() != 0) {
        // The broker's own row names him, as the search and the report do.
        QString nome;
        if (TVendedores::ObterNome(codigo, nome)) {
            edtNomeParticipante->SetText(nome);
            return;
        }
        MessageBox(QStringLiteral("Corretor não cadastrado"), QStringLiteral("Pesquisa de corretores"),
                   MB_OK | MB_ICONWARNING);
    } else {
        QString nome;
        if (TVendedores::ObterNome(codigo, nome)) {
            edtNomeParticipante->SetText(nome);
            return;
        }
        MessageBox(QStringLiteral("Vendedor não cadastrado"), QStringLiteral("Pesquisa de vendedores"),
                   MB_OK | MB_ICONWARNING);
    }
    edtNomeParticipante->SetText(QString());
}

QVariant TfrmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado::ObterParametros() const {
    const qint64 codigo = edtCodParticipante->AsInteger();
    return QVariantList{FStatus->checkedId(), FTipos->checkedId(), codigo > 0 ? QVariant(int(codigo)) : QVariant(),
                        FOrdem->checkedId(), chkPercParticipante->isChecked(), chkPercProduto->isChecked()};
}

void TfrmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado::btnOkClick() {
    const QVariant ini = fmePeriodo1->GetDataInicial(), fim = fmePeriodo1->GetDataFinal();
    if (!ini.isNull() && !fim.isNull() && VarToDateTime(fim) < VarToDateTime(ini)) {
        MessageBox(QStringLiteral("A data inicial não pode ser maior do que a final!"), Caption(),
                   MB_OK | MB_ICONWARNING);
        fmePeriodo1->setFocus();
        return;
    }
    TDateTime inicio, final_;
    LerPeriodo(*fmePeriodo1, inicio, final_);
    auto periodo = std::make_shared<TPeriodo>(QVariant::fromValue(StartOfTheDay(inicio)),
                                              QVariant::fromValue(EndOfTheDay(final_)));
    if (FOrigem == cspPedidos)
        TqrComissoesVendCorrServicosMercadoriasSeparado::Executar(periodo, ObterParametros());
    else
        TqrComissoesServicosMercadoriasSintetico::Executar(periodo, ObterParametros());
}
