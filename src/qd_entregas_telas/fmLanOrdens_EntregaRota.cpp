#include "fmLanOrdens_EntregaRota.h"

#include "fmDlgPesquisaEntregas.h"
#include "fmWizard_OrdemEntrega.h"

#include <Forms.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <dmConfigEmpresa.h>
#include <dmImageLists.h>
#include <dmOrdens_Entrega.h>
#include <dmUsuarios.h>
#include <uAssistenteOrdemEntrega.h>
#include <ztDBEdits.h>
#include <ztDBCtrls.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace fmLanOrdens_EntregaRota_impl {

const QString ChaveRegistro = QStringLiteral("Software\\Balvenforge\\Quindora");
const QString ValorTipos = QStringLiteral("TipoItemsOrdensEntrega");

}  // namespace fmLanOrdens_EntregaRota_impl

using namespace fmLanOrdens_EntregaRota_impl;

TfrmLanOrdens_EntregaRota::TfrmLanOrdens_EntregaRota(QWidget* Owner) : TfrmLanOrdens_Entrega(Owner) {
    CriarComponentesRota();
}

void TfrmLanOrdens_EntregaRota::CriarComponentesRota() {
    setObjectName(QStringLiteral("frmLanOrdens_EntregaRota"));
    SetCaption(QStringLiteral("Ordens de Entrega por Rotas"));
    lblDataMaxConclusao->setText(QStringLiteral("Data Máx. Conclusão:"));
    lblPedidos->setText(QStringLiteral("Pedidos/Notas:"));
    dbgItems->Columns()[0].SetVisible(true);
    dbgItems->Columns()[0].Title().SetCaption(QStringLiteral("Nota"));

    QWidget* pnlRota = pnlCorpo;
    auto* l = new QHBoxLayout;
    l->setSpacing(4);
    dbeRota = new TDBEdit(pnlRota, QStringLiteral("dbeRota"));
    dbeRota->SetDataSource(&DSDados);
    dbeRota->SetDataField(QStringLiteral("COD_ROTA"));
    dbeRota->setFixedWidth(70);
    InstalarFiltro(dbeRota, &TfrmToolBarForm::SomenteNumerosKeyPress);
    spdFindRota = new TSpeedButton(pnlRota, QStringLiteral("spdFindRota"));
    spdFindRota->SetFlat(true);
    spdFindRota->setToolTip(QStringLiteral("Pesquisar rotas (F3)"));
    edtDescRota = new TDBEdit(pnlRota, QStringLiteral("edtDescRota"));
    edtDescRota->SetDataSource(&DSDados);
    edtDescRota->SetDataField(QStringLiteral("DESC_ROTA"));
    edtDescRota->SetReadOnly(true);
    edtDescRota->setFocusPolicy(Qt::NoFocus);
    auto* tipos = new QGroupBox(QStringLiteral("Tipos de Itens"), pnlRota);
    tipos->setObjectName(QStringLiteral("rgpTipos"));
    auto* lt = new QHBoxLayout(tipos);
    rbNotas = new QRadioButton(QStringLiteral("Notas"), tipos);
    rbPedidos = new QRadioButton(QStringLiteral("Pedidos"), tipos);
    rbPedidos->setChecked(true);
    lt->addWidget(rbNotas);
    lt->addWidget(rbPedidos);
    btnProcurar = new QPushButton(QStringLiteral("Procurar (F7)"), pnlRota);
    btnProcurar->setObjectName(QStringLiteral("btnProcurar"));
    btnProcurar->setToolTip(QStringLiteral("Abre o Assitente para selecionar os pedidos para entrega"));
    auto* lblRota = new QLabel(QStringLiteral("Rota:"), pnlRota);
    lblRota->setBuddy(dbeRota);
    grdCampos->addWidget(lblRota, 1, 0);
    grdCampos->addLayout(l, 1, 1);
    l->addWidget(dbeRota);
    l->addWidget(spdFindRota);
    l->addWidget(edtDescRota, 1);
    l->addWidget(tipos);
    l->addWidget(btnProcurar);

    Ligar(spdFindRota, &QToolButton::clicked, this, [this] { PesquisarRota(); });
    Ligar(btnProcurar, &QPushButton::clicked, this, [this] { Procurar(); });
}

void TfrmLanOrdens_EntregaRota::FormCreate() {
    TfrmLanOrdens_Entrega::FormCreate();
    QPixmap glifo;
    CarregarImagemDaBarra(24, glifo);
    spdFindRota->SetGlyph(glifo);
    QVariant valor;
    try {
        if (TConfig::LerRegistro(ChaveRegistro, ValorTipos, 4, valor)) (valor.toInt() == 0 ? rbNotas : rbPedidos)->setChecked(true);
    } catch (const Exception&) {
        // Never stored on this station: "Pedidos".
    }
}

void TfrmLanOrdens_EntregaRota::FormClose(TCloseAction& Action) {
    TfrmLanOrdens_Entrega::FormClose(Action);
    TConfig::GravarRegistro(ChaveRegistro, ValorTipos, 4, rbNotas->isChecked() ? 0 : 1);
}

void TfrmLanOrdens_EntregaRota::PesquisarRota() {
    if (!IncluindoRegistro()) ExigirDireito(QStringLiteral("CADROTAS"), &TPermissoes::PodeConsultar);
    IBundlePtr dados;
    if (!TfrmDlgPesquisaRotas::Pesquisar(dados) || !dados) return;
    TDataSet& d = Ordem()->GetDataSet();
    if (!EmEdicao(d)) d.Edit();
    d.FieldByName(QStringLiteral("COD_ROTA")).SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
    dbeMotorista->setFocus(Qt::OtherFocusReason);
}

void TfrmLanOrdens_EntregaRota::Procurar() {
    TDataSet& d = Ordem()->GetDataSet();
    const struct {
        const char* Campo;
        const char* Mensagem;
    } exigidos[] = {{"COD_ROTA", "Informe o código da Rota!"},
                    {"MOTORISTA_ID", "Informe o código do Motorista!"},
                    {"VEICULO_ID", "Informe o código do Veículo!"}};
    for (const auto& e : exigidos)
        if (!d.Active() || d.FieldByName(QLatin1String(e.Campo)).IsNull()) {
            MessageBox(QString::fromUtf8(e.Mensagem), Caption(), MB_OK | MB_ICONINFORMATION);
            return;
        }
    TFormPtr<TfrmWizard_OrdemEntrega> assistente(TForm::Create<TfrmWizard_OrdemEntrega>());
    assistente->ModoNotas = rbNotas->isChecked();
    assistente->Rota = d.FieldByName(QStringLiteral("COD_ROTA")).AsInteger();
    if (AoCriarAssistente) AoCriarAssistente(*assistente);
    // A cancelled wizard leaves the items as they were.
    if (assistente->ShowModal() != mrOk) return;
    AdicionarSelecionados(*Ordem(), assistente->Selecionados(), assistente->ModoNotas, assistente->Adicionar());
    AtualizarTotais();
}

void TfrmLanOrdens_EntregaRota::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F7 && Shift == 0) {
        Procurar();
        Key = 0;
        return;
    }
    if (Key == VK_F3 && Shift == 0 && ActiveControl() == dbeRota) {
        PesquisarRota();
        Key = 0;
        return;
    }
    TfrmLanOrdens_Entrega::FormKeyDown(Key, Shift);
}
