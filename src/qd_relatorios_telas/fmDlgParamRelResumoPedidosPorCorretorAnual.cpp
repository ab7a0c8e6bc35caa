#include "fmDlgParamRelResumoPedidosPorCorretorAnual.h"

#include "repResumoPedidoPorCorretorAnual.h"
#include "uCamposRelatorios.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Forms.h>
#include <Guard.h>
#include <SysUtils.h>
#include <dmVendedores.h>
#include <fmDlgPesquisaVendedor.h>
#include <uAppCore.h>
#include <uVarConst.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

namespace fmDlgParamRelResumoPedidosPorCorretorAnual_impl {

// The order types by position of the type choice; "(Todos)" has none.
const char* const TiposPedidoCorretorAnual[] = {"", "V", "P", "S"};

}  // namespace fmDlgParamRelResumoPedidosPorCorretorAnual_impl

using namespace fmDlgParamRelResumoPedidosPorCorretorAnual_impl;

TfrmDlgParamRelResumoPedidosPorCorretorAnual::TfrmDlgParamRelResumoPedidosPorCorretorAnual(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner), FVendedores(std::make_unique<TVendedores>()) {
    setObjectName(QStringLiteral("frmDlgParamRelResumoPedidosPorCorretorAnual"));
    SetCaption(QStringLiteral("Resumo de Pedidos por Corretor - Anual"));
    SetClientSize(480, 420);
    SetKeyPreview(true);
    Executor = &TqrResumoPedidoPorCorretorAnual::Executar;
    auto* g = new QGridLayout(Corpo());
    g->setContentsMargins(12, 8, 12, 4);
    const auto combo = [&](int L, const char* Rotulo, const char* Nome, std::initializer_list<const char*> Itens) {
        return CampoEscolha(*Corpo(), *g, L, Rotulo, Nome, Itens, 3);
    };
    cbxTipo = combo(0, "Tipo de Pedido", "cbxTipo", {"(Todos)", "DAV", "PV", "DAV-OS"});
    g->addWidget(new QLabel(QStringLiteral("Status"), Corpo()), 1, 0, Qt::AlignTop);
    ckbStatus = ListaDuasColunas(*Corpo(), QStringLiteral("ckbStatus"));
    for (int i = 0; i < TStatusPedido::Count(); ++i) {
        auto* item = new QListWidgetItem(TStatusPedido::Descricao(i), ckbStatus);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    g->addWidget(ckbStatus, 1, 1, 1, 3);
    cbxStatusFat = combo(2, "Status Fatur.", "cbxStatusFat", {"(Todos)", "Ag. Faturamento", "Faturado"});
    edtAno = new TztEdit(Corpo(), QStringLiteral("edtAno"));
    edtAno->SetEditStyle(esInteger);
    edtAno->SetMaxLength(4);
    edtAno->setMaximumWidth(60);
    edtAno->SetAsInteger(YearOf(Date()));
    g->addWidget(new QLabel(QStringLiteral("Ano"), Corpo()), 3, 0);
    g->addWidget(edtAno, 3, 1);
    chkCorretor = new QCheckBox(QStringLiteral("Corretor"), Corpo());
    chkCorretor->setObjectName(QStringLiteral("chkCorretor"));
    chkCorretor->setToolTip(QString::fromUtf8("Clique aqui para filtrar por um corretor específico."));
    edtCorretor = new TztEdit(Corpo(), QStringLiteral("edtCorretor"));
    edtCorretor->SetEditStyle(esInteger);
    edtCorretor->SetMaxLength(5);
    edtCorretor->setMaximumWidth(60);
    edtCorretor->SetText(QStringLiteral("00000"));
    edtCorretor->setToolTip(QString::fromUtf8("Informe o código do corretor ou pressione F3 para pesquisar."));
    spdFindCorretor = BotaoPesquisa(*Corpo(), QStringLiteral("spdFindCorretor"),
                                    QStringLiteral("Clique aqui para pesquisar os corretores."));
    edtNomeCorretor = CampoDescricao(*Corpo(), QStringLiteral("edtNomeCorretor"));
    g->addWidget(chkCorretor, 4, 0);
    g->addWidget(edtCorretor, 4, 1);
    g->addWidget(spdFindCorretor, 4, 2);
    g->addWidget(edtNomeCorretor, 4, 3);
    g->setColumnStretch(3, 1);
    g->setRowStretch(5, 1);
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgParamRelResumoPedidosPorCorretorAnual::btnOkClick);
    Ligar(edtCorretor, &TztCustomEdit::Exit, this, &TfrmDlgParamRelResumoPedidosPorCorretorAnual::edtCorretorExit);
    Ligar(spdFindCorretor, &QToolButton::clicked, this,
          &TfrmDlgParamRelResumoPedidosPorCorretorAnual::PesquisarCorretor);
}

TfrmDlgParamRelResumoPedidosPorCorretorAnual::~TfrmDlgParamRelResumoPedidosPorCorretorAnual() = default;

void TfrmDlgParamRelResumoPedidosPorCorretorAnual::Abrir() {
    TFormPtr<TfrmDlgParamRelResumoPedidosPorCorretorAnual> f(
        TForm::Create<TfrmDlgParamRelResumoPedidosPorCorretorAnual>());
    f->ShowModal();
}

void TfrmDlgParamRelResumoPedidosPorCorretorAnual::edtCorretorExit() {
    edtNomeCorretor->SetText(QString());
    const int c = edtCorretor->Text().trimmed().toInt();
    if (c != 0 && FVendedores->FindByKey(c)) edtNomeCorretor->SetText(FVendedores->GetNome().trimmed());
}

void TfrmDlgParamRelResumoPedidosPorCorretorAnual::PesquisarCorretor() {
    IBundlePtr d;
    if (!TfrmDlgPesquisaVendedor::Pesquisar(d, TfrmDlgPesquisaVendedor::fvCorretores)) return;
    edtCorretor->SetText(QStringLiteral("%1").arg(d->GetInteger(QStringLiteral("codigo")), 5, 10, QLatin1Char('0')));
    edtNomeCorretor->SetText(d->GetString(QStringLiteral("nome")));
}

void TfrmDlgParamRelResumoPedidosPorCorretorAnual::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && !(Shift & ssShift) && edtCorretor->hasFocus()) {
        Key = 0;
        PesquisarCorretor();
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

void TfrmDlgParamRelResumoPedidosPorCorretorAnual::ObterParametros(QVariant& Parametros) {
    QVariantList p(5);
    p[3] = StrToIntDef(edtAno->Text().trimmed(), 0);
    if (cbxTipo->currentIndex() > 0) p[0] = QString::fromLatin1(TiposPedidoCorretorAnual[cbxTipo->currentIndex()]);
    QVariantList status;
    for (int i = 0; i < ckbStatus->count(); ++i)
        if (ckbStatus->item(i)->checkState() == Qt::Checked) status << TStatusPedido::Codigo(i);
    if (!status.isEmpty()) p[1] = status;
    if (cbxStatusFat->currentIndex() > 0) p[2] = cbxStatusFat->currentIndex();
    if (chkCorretor->isChecked()) {
        const int c = edtCorretor->Text().trimmed().toInt();
        if (c == 0) {
            edtCorretor->setFocus();
            throw uAppCore::EValidationError(
                QString::fromUtf8("Erro: Informe um código de corretor válido e tente novamente."));
        }
        p[4] = c;
    }
    Parametros = p;
}

void TfrmDlgParamRelResumoPedidosPorCorretorAnual::btnOkClick() {
    QVariant parametros;
    ObterParametros(parametros);
    if (Executor) Executor(parametros);
}
