#include "fmConRequisicoesProducao.h"

#include "fmLanRequisicaoProducao.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <DateUtils.h>
#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmConRequisicoesProducaoModel.h>
#include <fmCadProdutos.h>
#include <fmDlgPesquisaUsuario.h>
#include <ztCtrls.h>
#include <ztDBCtrls.h>
#include <ztDialogs.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QVBoxLayout>

namespace fmConRequisicoesProducao_impl {

// The status letters in the order of the list.
const char* const StatusLista[] = {"D", "T", "N", "C"};

struct TColuna {
    const char* Campo;
    const char* Titulo;
    int Largura;
};
const TColuna ColunasRequisicao[] = {{"ID", "Número", 70},
                                     {"DESC_TIPO", "Tipo", 220},
                                     {"DH_LANC", "Data/Hora", 130},
                                     {"DESC_STATUS", "Status", 150},
                                     {"DH_CANC", "Data/Hora Cancelamento", 140},
                                     {"ATENDENTE_ID", "Cód. Atendente", 90},
                                     {"NOME_ATENDENTE", "Nome Atendente", 150},
                                     {"REQUISITANTE_ID", "Cód. Requisitante", 100},
                                     {"NOME_REQUISITANTE", "Nome Requisitante", 150},
                                     {"APROVADOR_ID", "Cód. Aprovador", 90},
                                     {"NOME_APROVADOR", "Nome Aprovador", 150}};
const TColuna ColunasItem[] = {{"ACODPRODUTO", "Código", 100},
                               {"AREFERENCIA", "Referência", 110},
                               {"ADESCRICAO", "Descrição", 320},
                               {"QTDE", "Qtde", 80},
                               {"UN", "Und.", 50}};

template <size_t N>
void Colunas(TDBGrid& Grade, const TColuna (&Lista)[N]) {
    TColumns& c = Grade.Columns();
    c.Clear();
    for (const TColuna& l : Lista) c.Add(QLatin1String(l.Campo), QString::fromUtf8(l.Titulo)).SetWidth(l.Largura);
}

QDateEdit* NovaData(QWidget* Pai, const char* Nome) {
    auto* d = new QDateEdit(ToQDate(Date()), Pai);
    d->setObjectName(QLatin1String(Nome));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // The arrows step a day at a time, as the old up-down beside the field did.
    d->setCurrentSection(QDateTimeEdit::DaySection);
    d->setCurrentSectionIndex(0);
    d->setFixedWidth(110);
    return d;
}

}  // namespace fmConRequisicoesProducao_impl

using namespace fmConRequisicoesProducao_impl;

TfrmConRequisicoesProducao::TfrmConRequisicoesProducao(QWidget* Owner) : TfrmCustomConAvan(Owner) {
    setObjectName(QStringLiteral("frmConRequisicoesProducao"));
    SetCaption(QStringLiteral("Consulta de Requisições Produção"));
    lblNomeConsulta->setText(QStringLiteral("Consulta de Requisições Produção"));
    FModel = new TConRequisicoesProducaoModel(this);
    DSDados.SetDataSet(&FModel->GetDados());
    DSItens.SetDataSet(&FModel->GetItens());
    lblQtdRegistros->setText(QStringLiteral("Quantidade:"));
    CriarFiltros();
    CriarItens();
}

TfrmConRequisicoesProducao::~TfrmConRequisicoesProducao() {
    DSItens.SetDataSet(nullptr);
    DSDados.SetDataSet(nullptr);
}

void TfrmConRequisicoesProducao::CriarFiltros() {
    pnlFiltros->setObjectName(QStringLiteral("tbsAvancada"));
    auto* grade = new QGridLayout(pnlFiltros);
    grade->setContentsMargins(0, 0, 0, 0);

    auto* grpProcura = new QGroupBox(QStringLiteral("Procurar por"), pnlFiltros);
    auto* procura = new QHBoxLayout(grpProcura);
    cboCampo = new QComboBox(grpProcura);
    cboCampo->setObjectName(QStringLiteral("cboCampo"));
    cboCampo->addItems({QStringLiteral("Número"), QStringLiteral("Observações")});
    edtProcura = new TztEdit(grpProcura, QStringLiteral("edtProcura"));
    procura->addWidget(cboCampo);
    procura->addWidget(edtProcura, 1);
    grade->addWidget(grpProcura, 0, 0, 1, 3);

    chkData = new QCheckBox(QStringLiteral("Data"), pnlFiltros);
    chkData->setObjectName(QStringLiteral("chkData"));
    cboData = new QComboBox(pnlFiltros);
    cboData->setObjectName(QStringLiteral("cboData"));
    cboData->addItems({QStringLiteral("Data Emissão"), QStringLiteral("Data Cancelamento")});
    cboDataOp = new QComboBox(pnlFiltros);
    cboDataOp->setObjectName(QStringLiteral("cboDataOp"));
    cboDataOp->addItems({QStringLiteral("="), QStringLiteral(">"), QStringLiteral("<"), QStringLiteral(">="),
                         QStringLiteral("<="), QStringLiteral("<>"), QStringLiteral("Entre")});
    edtDataIni = NovaData(pnlFiltros, "edtDataIni");
    edtDataFin = NovaData(pnlFiltros, "edtDataFin");
    auto* datas = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{cboData, cboDataOp, edtDataIni, new QLabel(QStringLiteral("a"), pnlFiltros), edtDataFin})
        datas->addWidget(w);
    datas->addStretch();
    grade->addWidget(chkData, 1, 0);
    grade->addLayout(datas, 1, 1, 1, 2);

    chkStatus = new QCheckBox(QStringLiteral("Status"), pnlFiltros);
    chkStatus->setObjectName(QStringLiteral("chkStatus"));
    cboStatus = new QComboBox(pnlFiltros);
    cboStatus->setObjectName(QStringLiteral("cboStatus"));
    cboStatus->addItems({QStringLiteral("Aguardando Atendimento"), QStringLiteral("Atendida"),
                         QStringLiteral("Não Atendida"), QStringLiteral("Cancelada")});
    grade->addWidget(chkStatus, 2, 0);
    grade->addWidget(cboStatus, 2, 1, Qt::AlignLeft);

    const auto usuario = [&](int Linha, const QString& Rotulo, QCheckBox*& Caixa, TztEdit*& Codigo, TztEdit*& Nome,
                             const char* Sufixo) {
        Caixa = new QCheckBox(Rotulo, pnlFiltros);
        Caixa->setObjectName(QStringLiteral("chk") + QLatin1String(Sufixo));
        Codigo = new TztEdit(pnlFiltros, QStringLiteral("edtCod") + QLatin1String(Sufixo));
        Codigo->SetEditStyle(esInteger);
        Codigo->setFixedWidth(60);
        Nome = new TztEdit(pnlFiltros, QStringLiteral("edtNome") + QLatin1String(Sufixo));
        Nome->setReadOnly(true);
        Nome->setFocusPolicy(Qt::NoFocus);
        auto* linha = new QHBoxLayout;
        linha->addWidget(Codigo);
        linha->addWidget(Nome, 1);
        grade->addWidget(Caixa, Linha, 0);
        grade->addLayout(linha, Linha, 1, 1, 2);
    };
    usuario(3, QStringLiteral("Atendente"), chkAtendente, edtCodAtendente, edtNomeAtendente, "Atendente");
    usuario(4, QStringLiteral("Requisitante"), chkRequisitante, edtCodRequisitante, edtNomeRequisitante,
            "Requisitante");
    grade->setColumnStretch(2, 1);
    grade->setRowStretch(5, 1);

    Ligar(chkData, &QCheckBox::toggled, this, [this] { HabilitarDatas(); });
    Ligar(cboDataOp, &QComboBox::currentIndexChanged, this, [this] { HabilitarDatas(); });
    Ligar(edtCodAtendente, &TztCustomEdit::Exit, this, [this] { edtCodAtendenteExit(); });
    Ligar(edtCodRequisitante, &TztCustomEdit::Exit, this, [this] { edtCodRequisitanteExit(); });
    HabilitarDatas();
}

void TfrmConRequisicoesProducao::CriarItens() {
    Colunas(*dbgResultados, ColunasRequisicao);
    auto* resultados = qobject_cast<QBoxLayout*>(tbsResultados->layout());
    const int posicao = resultados->indexOf(dbgResultados);
    resultados->removeWidget(dbgResultados);
    auto* divisor = new QSplitter(Qt::Vertical, tbsResultados);
    divisor->addWidget(dbgResultados);
    dbgItens = new TztDBGrid(divisor, QStringLiteral("dbgItens"));
    dbgItens->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    dbgItens->SetReadOnly(true);
    dbgItens->SetDataSource(&DSItens);
    dbgItens->setToolTip(QStringLiteral("Dê um duplo-clique no produto para acessar o cadastro"));
    Colunas(*dbgItens, ColunasItem);
    divisor->addWidget(dbgItens);
    divisor->setStretchFactor(0, 2);
    divisor->setStretchFactor(1, 1);
    resultados->insertWidget(posicao, divisor, 1);

    // The result keeps the database's order.
    dbgResultados->OnTitleClick = [](TColumn&) { MostrarInformacao(QStringLiteral("Organização não disponível.")); };
    Ligar(dbgResultados, &QAbstractItemView::doubleClicked, this, [this] { AbrirRequisicao(); });

    actAbrirCadastro = new TAction(&ActionList1, QStringLiteral("actAbrirCadastro"));
    actAbrirCadastro->SetCaption(QStringLiteral("Abrir cadastro"));
    actAbrirCadastro->OnExecute = [this](TAction&) { AbrirCadastro(); };
    actAbrirCadastro->OnUpdate = [this](TAction& A) { A.SetEnabled(!FModel->GetItens().IsEmpty()); };
    auto* popItens = new QMenu(this);
    popItens->setObjectName(QStringLiteral("popItens"));
    popItens->addAction(actAbrirCadastro);
    dbgItens->setContextMenuPolicy(Qt::CustomContextMenu);
    Ligar(dbgItens, &QWidget::customContextMenuRequested, this, [this, popItens](const QPoint& P) {
        ActionList1.UpdateActions();
        popItens->popup(dbgItens->viewport()->mapToGlobal(P));
    });
    Ligar(dbgItens, &QAbstractItemView::doubleClicked, this, [this] { AbrirCadastro(); });
}

void TfrmConRequisicoesProducao::HabilitarDatas() {
    const bool ligado = chkData->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{cboData, cboDataOp, edtDataIni}) w->setEnabled(ligado);
    edtDataFin->setEnabled(ligado && cboDataOp->currentIndex() == 6);
}

void TfrmConRequisicoesProducao::btnPesquisarClick() {
    if (chkData->isChecked() && edtDataFin->date() < edtDataIni->date()) {
        MostrarAviso(QStringLiteral("A data inicial não pode ser maior do que a final!"));
        return;
    }
    TfrmCustomConAvan::btnPesquisarClick();
}

void TfrmConRequisicoesProducao::Pesquisar() {
    TFiltroRequisicoesProducao& f = FModel->Filtro;
    f = {};
    f.Texto = edtProcura->Text().trimmed();
    f.Campo = f.Texto.isEmpty() ? 0 : cboCampo->currentIndex() + 1;
    if (chkStatus->isChecked() && cboStatus->currentIndex() >= 0)
        f.Status = QLatin1String(StatusLista[cboStatus->currentIndex()]);
    if (chkAtendente->isChecked()) {
        edtCodAtendenteExit();
        f.AtendenteId = int(edtCodAtendente->AsInteger());
    }
    if (chkRequisitante->isChecked()) {
        edtCodRequisitanteExit();
        f.RequisitanteId = int(edtCodRequisitante->AsInteger());
    }
    if (chkData->isChecked()) {
        f.ComparadorData = cboDataOp->currentIndex();
        f.CampoData = cboData->currentIndex() + 1;
    }
    f.DataInicial = FromQDate(edtDataIni->date());
    f.DataFinal = FromQDate(edtDataFin->date());
    FModel->Pesquisar();
}

void TfrmConRequisicoesProducao::ConsultarUsuario(TztEdit* Codigo, TztEdit* Nome, QCheckBox* Caixa, bool Atendente) {
    if (Codigo->Text().trimmed().isEmpty()) return;
    const int codigo = int(Codigo->AsInteger());
    if (codigo < 0) return;
    QString nome;
    if (TConRequisicoesProducaoModel::NomeUsuario(codigo, nome)) {
        Nome->SetText(nome);
        return;
    }
    ::MessageBox(Atendente ? QStringLiteral("Atendente não cadastrado") : QStringLiteral("Requisitante não cadastrado"),
                 Atendente ? QStringLiteral("Pesquisa de Usuários - Atendentes")
                           : QStringLiteral("Pesquisa de Usuários - Requisitantes"),
                 MB_ICONINFORMATION | MB_OK);
    Codigo->SetAsInteger(0);
    Nome->SetText(QString());
    Caixa->setChecked(false);
}

void TfrmConRequisicoesProducao::edtCodAtendenteExit() {
    ConsultarUsuario(edtCodAtendente, edtNomeAtendente, chkAtendente, true);
}

void TfrmConRequisicoesProducao::edtCodRequisitanteExit() {
    ConsultarUsuario(edtCodRequisitante, edtNomeRequisitante, chkRequisitante, false);
}

void TfrmConRequisicoesProducao::PesquisarUsuario(bool Atendente) {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaUsuario::PesquisarUsuario(dados, TfrmDlgPesquisaUsuario::fpSoUsuarios) || !dados) return;
    TztEdit* codigo = Atendente ? edtCodAtendente : edtCodRequisitante;
    codigo->SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
    (Atendente ? edtNomeAtendente : edtNomeRequisitante)->SetText(dados->GetString(QStringLiteral("nome")));
    codigo->setFocus();
}

void TfrmConRequisicoesProducao::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0) {
        QWidget* foco = focusWidget();
        if (foco == edtCodAtendente || foco == edtCodRequisitante) {
            Key = 0;
            Guard([this, foco] { PesquisarUsuario(foco == edtCodAtendente); });
            return;
        }
    }
    TfrmCustomConAvan::FormKeyDown(Key, Shift);
}

void TfrmConRequisicoesProducao::AbrirRequisicao() {
    TClientDataSet& d = FModel->GetDados();
    if (d.IsEmpty()) return;
    TfrmLanRequisicaoProducao::Exibir(d.FieldByName(QStringLiteral("ID")).AsInteger());
}

void TfrmConRequisicoesProducao::AbrirCadastro() {
    TClientDataSet& i = FModel->GetItens();
    if (i.IsEmpty()) return;
    TfrmCadProdutos::Exibir(i.FieldByName(QStringLiteral("ACODPRODUTO")).AsString());
}
