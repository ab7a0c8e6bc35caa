#include "fmConOrdemEntrega.h"

#include "fmDlgPesquisaEntregas.h"
#include "fmLanOrdens_Entrega.h"
#include "fmLanOrdens_EntregaRota.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <Variants.h>
#include <dmImageLists.h>
#include <dmMotoristas.h>
#include <dmOrdens_Entrega.h>
#include <dmVeiculos.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>

TfrmConOrdemEntrega::TfrmConOrdemEntrega(QWidget* Owner) : TfrmConGenerica(Owner) { CriarComponentes(); }

TfrmConOrdemEntrega::~TfrmConOrdemEntrega() = default;

void TfrmConOrdemEntrega::CriarComponentes() {
    setObjectName(QStringLiteral("frmConOrdemEntrega"));
    SetCaption(QStringLiteral("Consulta de Ordem de Entrega"));
    SetClientSize(1100, 640);
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("Descrição"), QStringLiteral("Numero Ordem de Entrega"),
                        QStringLiteral("Numero Pedido"), QStringLiteral("Numero Nota Fiscal")});
    cboCampo->setCurrentIndex(0);
    InstalarFiltro(edtProcura, &TfrmToolBarForm::NomesMaiusculosKeyPress);

    auto* g = new QGridLayout(tbsAvancada);
    chkData = new QCheckBox(QStringLiteral("Data"), tbsAvancada);
    chkData->setObjectName(QStringLiteral("chkData"));
    cboData = new QComboBox(tbsAvancada);
    cboData->setObjectName(QStringLiteral("cboData"));
    cboData->addItems({QStringLiteral("Data Pedido"), QStringLiteral("Data Lanç. Ordem"),
                       QStringLiteral("Data Max Conclusão"), QStringLiteral("Data Conclusão")});
    cboDataOp = new QComboBox(tbsAvancada);
    cboDataOp->setObjectName(QStringLiteral("cboDataOp"));
    cboDataOp->addItems({QStringLiteral("="), QStringLiteral(">"), QStringLiteral("<"), QStringLiteral(">="),
                         QStringLiteral("<="), QStringLiteral("<>"), QStringLiteral("Entre")});
    const auto data = [this](const char* Nome) {
        auto* d = new QDateEdit(tbsAvancada);
        d->setObjectName(QLatin1String(Nome));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(false);
        d->setDate(ToQDate(Now()));
        return d;
    };
    edtDataIni = data("edtDataIni");
    edtDataFin = data("edtDataFin");
    auto* lblE = new QLabel(QStringLiteral("E"), tbsAvancada);
    lblE->setObjectName(QStringLiteral("lblE"));
    const auto edit = [this](const char* Nome, bool SoLeitura, int Largura) {
        auto* e = new TztEdit(tbsAvancada, QLatin1String(Nome));
        if (SoLeitura) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        }
        if (Largura) e->setFixedWidth(Largura);
        return e;
    };
    chkMotorista = new QCheckBox(QStringLiteral("Motorista"), tbsAvancada);
    edtMotorista = edit("edtMotorista", false, 60);
    edtMotorista->SetOptions(foNumeric);
    edtNomeMotorista = edit("edtNomeMotorista", true, 0);
    const auto botao = [this](const char* Nome, const char* Dica) {
        auto* b = new TSpeedButton(tbsAvancada, QLatin1String(Nome));
        b->SetFlat(true);
        b->setToolTip(QString::fromUtf8(Dica));
        return b;
    };
    spdMotorista = botao("spdMotorista", "Pesquisar motoristas (F3)");
    spdVeiculo = botao("spdVeiculo", "Pesquisar veículos (F3)");
    chkVeiculo = new QCheckBox(QStringLiteral("Veículo"), tbsAvancada);
    edtVeiculo = edit("edtVeiculo", false, 60);
    edtVeiculo->SetOptions(foNumeric);
    edtDescVeiculo = edit("edtDescVeiculo", true, 0);
    auto* status = new QHBoxLayout;
    status->addWidget(new QLabel(QStringLiteral("Status:"), tbsAvancada));
    const char* const nomes[] = {"Aguard. Entrega", "Em Entrega", "Concluída", "Cancelada"};
    for (int i = 0; i < 4; ++i) {
        chkStatus[i] = new QCheckBox(QString::fromUtf8(nomes[i]), tbsAvancada);
        chkStatus[i]->setChecked(true);
        status->addWidget(chkStatus[i]);
    }
    status->addStretch(1);
    auto* datas = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{chkData, cboData, cboDataOp, edtDataIni, lblE, edtDataFin})
        datas->addWidget(w);
    datas->addStretch(1);
    g->addLayout(datas, 0, 0, 1, 3);
    g->addWidget(chkMotorista, 1, 0);
    g->addWidget(edtMotorista, 1, 1);
    g->addWidget(spdMotorista, 1, 2);
    g->addWidget(edtNomeMotorista, 1, 3);
    g->addWidget(chkVeiculo, 2, 0);
    g->addWidget(edtVeiculo, 2, 1);
    g->addWidget(spdVeiculo, 2, 2);
    g->addWidget(edtDescVeiculo, 2, 3);
    g->addLayout(status, 3, 0, 1, 4);
    g->setColumnStretch(3, 1);

    Ligar(chkData, &QCheckBox::toggled, this, [this] { AtualizarDatas(); });
    Ligar(cboDataOp, &QComboBox::currentIndexChanged, this, [this] { AtualizarDatas(); });
    Ligar(edtMotorista, &TztCustomEdit::Exit, this, [this] { MotoristaSaiu(); });
    Ligar(edtVeiculo, &TztCustomEdit::Exit, this, [this] { VeiculoSaiu(); });
    Ligar(btnPesquisar, &QPushButton::clicked, this, [this] { Pesquisar(); });
    Ligar(spdMotorista, &QToolButton::clicked, this, [this] { PesquisarMotorista(); });
    Ligar(spdVeiculo, &QToolButton::clicked, this, [this] { PesquisarVeiculo(); });
    dbgResultados->OnTitleClick = [this](TColumn& Coluna) { Guard([&] { TituloClicado(Coluna.FieldName()); }); };
    Ligar(dbgResultados, &QAbstractItemView::doubleClicked, this, [this] { AbrirOrdem(); });
    dbgResultados->setToolTip(QStringLiteral("Dê um duplo-clique na ordem para abri-la"));
    AtualizarDatas();
}

void TfrmConOrdemEntrega::FormCreate() {
    FOrdem = new TOrdens_Entrega(this);
    TfrmConGenerica::FormCreate();
    PageControl1->setCurrentWidget(tbsAvancada);
    QPixmap glifo;
    CarregarImagemDaBarra(24, glifo);
    spdMotorista->SetGlyph(glifo);
    spdVeiculo->SetGlyph(glifo);
    PageControl1->tabBar()->hide();
    PageControl1->removeTab(PageControl1->indexOf(tbsSimples));
    cdsDados.AfterOpen = [](TDataSet& D) { TOrdens_Entrega::RotularPesquisa(D); };
    FOrdem->SetStatusPesquisa(false, false, false, false);
    FOrdem->MontarPesquisa(qry_Pesquisa);
    cdsDados.Close();
    cdsDados.Open();
}

void TfrmConOrdemEntrega::AtualizarDatas() {
    const bool data = chkData->isChecked();
    const bool entre = data && cboDataOp->currentText() == u"Entre";
    for (QWidget* w : std::initializer_list<QWidget*>{cboData, cboDataOp, edtDataIni}) w->setVisible(data);
    for (QWidget* w : std::initializer_list<QWidget*>{edtDataFin, findChild<QLabel*>(QStringLiteral("lblE"))})
        w->setVisible(entre);
}

void TfrmConOrdemEntrega::Pesquisar() {
    static const int campos[] = {1, 2, 4, 8};
    TOrdens_Entrega& o = *FOrdem;
    const QString texto = edtProcura->Text().trimmed();
    o.CampoPesquisa = texto.isEmpty() ? 0 : campos[qBound(0, cboCampo->currentIndex(), 3)];
    o.TextoPesquisa = texto;
    if (chkData->isChecked()) {
        o.OperadorData = cboDataOp->currentText() == u"Entre" ? QStringLiteral("between") : cboDataOp->currentText();
        o.CampoData = campos[qBound(0, cboData->currentIndex(), 3)];
    } else {
        o.CampoData = 0;
        o.OperadorData.clear();
    }
    o.Motorista = chkMotorista->isChecked() ? edtMotorista->Text().toInt() : 0;
    o.Veiculo = chkVeiculo->isChecked() ? edtVeiculo->Text().toInt() : 0;
    o.DataIni = edtDataIni->date();
    o.DataFin = edtDataFin->date();
    o.SetStatusPesquisa(chkStatus[0]->isChecked(), chkStatus[1]->isChecked(), chkStatus[2]->isChecked(),
                        chkStatus[3]->isChecked());
    o.Ordem = OrdemAtual;
    o.MontarPesquisa(qry_Pesquisa);
    cdsDados.DisableControls();
    try {
        cdsDados.Close();
        cdsDados.Open();
    } catch (...) {
        cdsDados.EnableControls();
        throw;
    }
    cdsDados.EnableControls();
    qry_Count.Close();
    if (chkContarRegistros->isChecked()) {
        o.MontarPesquisa(qry_Count, true);
        qry_Count.Open();
    }
}

void TfrmConOrdemEntrega::MotoristaSaiu() {
    if (edtMotorista->Text().trimmed().isEmpty()) return;
    TMotoristas m;
    const bool achou = m.FindByKey(edtMotorista->Text());
    edtNomeMotorista->SetText(achou ? m.GetNome() : QStringLiteral("Motorista não cadastrado!"));
    chkMotorista->setChecked(achou);
}

void TfrmConOrdemEntrega::VeiculoSaiu() {
    if (edtVeiculo->Text().trimmed().isEmpty()) return;
    TVeiculos v;
    const bool achou = v.FindByKey(edtVeiculo->Text());
    edtDescVeiculo->SetText(achou ? v.GetPlaca() + u' ' + v.GetDescrVeiculo() + u' ' + v.GetModelo()
                                  : QStringLiteral("Veículo não cadastrado!"));
    chkVeiculo->setChecked(achou);
}

void TfrmConOrdemEntrega::PesquisarMotorista() {
    int codigo = 0;
    if (!TfrmDlgPesquisaMotorista::Escolher(codigo)) return;
    edtMotorista->SetText(QString::number(codigo));
    MotoristaSaiu();
}

void TfrmConOrdemEntrega::PesquisarVeiculo() {
    int codigo = 0;
    if (!TfrmDlgPesquisaVeiculos::Escolher(codigo)) return;
    edtVeiculo->SetText(QString::number(codigo));
    VeiculoSaiu();
}

void TfrmConOrdemEntrega::FormKeyDown(Word& Key, TShiftState Shift) {
    TfrmConGenerica::FormKeyDown(Key, Shift);
    if (Key != VK_F3 || Shift != 0) return;
    if (ActiveControl() == edtMotorista) {
        PesquisarMotorista();
        Key = 0;
    } else if (ActiveControl() == edtVeiculo) {
        PesquisarVeiculo();
        Key = 0;
    }
}

// The first click sorts descending, the next ascending, and so on.
void TfrmConOrdemEntrega::TituloClicado(const QString& Campo) {
    const QString campo = Campo.toLower();
    OrdemAtual = OrdemAtual.toLower().contains(QStringLiteral("desc ")) ? campo : campo + QStringLiteral(" desc ");
    Pesquisar();
}

TForm* TfrmConOrdemEntrega::AbrirOrdem() {
    if (!cdsDados.Active() || cdsDados.IsEmpty()) return nullptr;
    const QString codigo = cdsDados.FieldByName(QStringLiteral("codigo")).AsString();
    TfrmLanOrdens_Entrega* tela = cdsDados.FieldByName(QStringLiteral("cod_rota")).IsNull()
                                      ? TForm::Create<TfrmLanOrdens_Entrega>()
                                      : TForm::Create<TfrmLanOrdens_EntregaRota>();
    tela->Show();
    tela->Carregar(codigo);
    return tela;
}
