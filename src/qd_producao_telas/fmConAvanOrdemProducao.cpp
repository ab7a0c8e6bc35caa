#include "fmConAvanOrdemProducao.h"

#include "repOrdemProducao.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <Guard.h>
#include <Variants.h>
#include <dmConAvanOrdemProducaoModel.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <fmDlgPesquisaProduto.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <ztCtrls.h>
#include <ztDBCtrls.h>
#include <ztDialogs.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmConAvanOrdemProducao_impl {

using M = TConAvanOrdemProducaoModel;

const char* const TitulosPares[M::QtdPares] = {"Status: Lançada    | Fase: Preparação",
                                               "Status: Cancelada | Fase: Preparação",
                                               "Status: Aberta       | Fase: Produção",
                                               "Status: Aberta       | Fase: Pausada",
                                               "Status: Fechada    | Fase: Finalizada"};
const char* const TitulosResumo[M::QtdPares] = {"Status: Lançada\nFase: Preparação", "Status: Cancelada\nFase: Preparação",
                                                "Status: Aberta\nFase: Produção", "Status: Aberta\nFase: Pausada",
                                                "Status: Fechada\nFase: Finalizada"};
// The count's colour in each pair's column of the summary.
const QColor CoresPares[M::QtdPares] = {QColor(0xFF, 0x00, 0xFF), Qt::red, QColor(0x00, 0x80, 0x00),
                                        QColor(0x80, 0x80, 0x00), Qt::blue};

struct TColunaListagem {
    const char* Campo;
    const char* Titulo;
    int Largura;
};
const TColunaListagem ColunasListagem[] = {
    {"COD_ORDEM", "Nr. OP", 60},           {"LOTE", "Lote", 60},
    {"ACODPRODUTO", "Produto", 80},         {"ADESCRICAO", "Descrição", 220},
    {"STATUSOP", "Status", 80},             {"FASEOP", "Fase", 80},
    {"QTDE_PRODUZIR", "Qt Produzir", 75},   {"QTDE_NAO_PRODUZIDA", "Qt Perdida", 75},
    {"QTDE_PRODUZIDA", "Qd Produzida", 75}, {"AUNIDADE", "Und", 40},
    {"PRIORIDADE", "Prioridade", 70},       {"DESCRICAO", "Situação", 160},
    {"DT_LANCAMENTO", "Dt. Lançamento", 110},
    {"DT_PREV_INICIO", "Dt. Previsão de Início", 110},
    {"DT_PREV_FIM", "Dt. Previsão de Fim", 110},
    {"DT_INICIO", "Dt. Início da Produção", 110},
    {"DT_FIM", "Dt. Fim da Produção", 110},  {"REQUISICAO_ID", "Nr. Requisição", 80},
    {"OBSERVACAO", "Observação", 200}};

// Upper case as typed, the cursor kept where it was.
void Maiusculas(TztEdit* Campo) {
    Ligar(Campo, &QLineEdit::textEdited, Campo, [Campo](const QString& Texto) {
        const QString maiusculo = Texto.toUpper();
        if (maiusculo == Texto) return;
        const int posicao = Campo->cursorPosition();
        Campo->setText(maiusculo);
        Campo->setCursorPosition(posicao);
    });
}

}  // namespace fmConAvanOrdemProducao_impl

using namespace fmConAvanOrdemProducao_impl;

TfrmConAvanOrdemProducao::TfrmConAvanOrdemProducao(QWidget* Owner) : TfrmCustomConAvan(Owner) {
    setObjectName(QStringLiteral("frmConAvanOrdemProducao"));
    SetCaption(QStringLiteral("Consulta Avançada de Ordem de Produção"));
    lblNomeConsulta->setText(QStringLiteral("Consulta Avançada de Ordem de Produção"));
    FModel = new TConAvanOrdemProducaoModel(this);
    DSDados.SetDataSet(&FModel->GetDados());
    DSResumo.SetDataSet(&FModel->GetResumo());
    CriarFiltros();
    CriarResumo();
    CriarColunas();
}

TfrmConAvanOrdemProducao::~TfrmConAvanOrdemProducao() {
    DSResumo.SetDataSet(nullptr);
    DSDados.SetDataSet(nullptr);
}

void TfrmConAvanOrdemProducao::CriarFiltros() {
    auto* grade = new QGridLayout(pnlFiltros);
    grade->setContentsMargins(0, 0, 0, 0);

    chkPeriodo = new QCheckBox(QStringLiteral("Período"), pnlFiltros);
    chkPeriodo->setObjectName(QStringLiteral("chkPeriodo"));
    chkPeriodo->setChecked(true);
    fmePeriodo1 = new TfmePeriodo(pnlFiltros);
    fmePeriodo1->setObjectName(QStringLiteral("fmePeriodo1"));
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(chkPeriodo);
    periodo->addWidget(fmePeriodo1);
    periodo->addStretch();
    grade->addLayout(periodo, 0, 0, 1, 2);

    auto* grpDatas = new QGroupBox(QStringLiteral("Data de: "), pnlFiltros);
    grpDatas->setObjectName(QStringLiteral("grpPeriodos"));
    auto* datas = new QGridLayout(grpDatas);
    rgPeriodos = new QButtonGroup(this);
    rgPeriodos->setObjectName(QStringLiteral("rgPeriodos"));
    const char* opcoes[] = {"Lançamento", "Previsão de Início", "Previsão de Fim", "Início da Produção",
                            "Fim da Produção"};
    for (int i = 0; i < 5; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(opcoes[i]), grpDatas);
        rgPeriodos->addButton(r, i);
        datas->addWidget(r, i / 2, i % 2);
    }
    rgPeriodos->button(M::dtLancamento)->setChecked(true);
    grade->addWidget(grpDatas, 1, 0, 1, 2);

    auto* grpCampos = new QGroupBox(pnlFiltros);
    auto* campos = new QGridLayout(grpCampos);
    const auto linha = [&](int Linha, QCheckBox*& Caixa, const char* Rotulo, TztEdit*& Campo, const char* Nome,
                           int Largura) {
        Caixa = new QCheckBox(QString::fromUtf8(Rotulo), grpCampos);
        Caixa->setObjectName(QStringLiteral("chk") + QLatin1String(Nome));
        Campo = new TztEdit(grpCampos, QStringLiteral("edt") + QLatin1String(Nome));
        Campo->setFixedWidth(Largura);
        Maiusculas(Campo);
        campos->addWidget(Caixa, Linha, 0);
        campos->addWidget(Campo, Linha, 1, Qt::AlignLeft);
        // Typing decides the box; ticking it goes to the field.
        TztEdit* campo = Campo;
        QCheckBox* caixa = Caixa;
        Ligar(Campo, &QLineEdit::textChanged, this,
              [caixa](const QString& Texto) { caixa->setChecked(!Texto.trimmed().isEmpty()); });
        Ligar(Caixa, &QCheckBox::clicked, this, [campo](bool Marcada) {
            if (Marcada) campo->setFocus();
        });
    };
    linha(0, chkOP, "Ordem Produção", edtOP, "OP", 120);
    edtOP->SetMaxLength(15);
    linha(1, chkLote, "Lote", edtLote, "Lote", 120);
    edtLote->SetMaxLength(15);
    linha(2, chkProduto, "Produto", edtCodProduto, "CodProduto", 120);
    chkProduto->setObjectName(QStringLiteral("chkProduto"));
    edtCodProduto->SetMaxLength(14);
    btnFindProduto = new QToolButton(grpCampos);
    btnFindProduto->setObjectName(QStringLiteral("btnFindProduto"));
    btnFindProduto->setText(QStringLiteral("..."));
    edtDescProduto = new TztEdit(grpCampos, QStringLiteral("edtDescProduto"));
    edtDescProduto->setReadOnly(true);
    edtDescProduto->setFocusPolicy(Qt::NoFocus);
    // The code, its search and its description on one line.
    campos->removeWidget(edtCodProduto);
    auto* produto = new QHBoxLayout;
    produto->addWidget(edtCodProduto);
    produto->addWidget(btnFindProduto);
    produto->addWidget(edtDescProduto, 1);
    campos->addLayout(produto, 2, 1, 1, 2);
    linha(3, chkObs, "Observação", edtObs, "Obs", 360);
    edtObs->SetMaxLength(100);
    linha(4, chkNrRequisicao, "Nr. Requisição", edtNrRequisicao, "NrRequisicao", 120);
    campos->setColumnStretch(2, 1);
    grade->addWidget(grpCampos, 2, 0, 1, 2);

    auto* grpPrioridade = new QGroupBox(QStringLiteral("Prioridade:"), pnlFiltros);
    grpPrioridade->setObjectName(QStringLiteral("grpPrioridade"));
    auto* prioridades = new QVBoxLayout(grpPrioridade);
    const char* nomesPrioridade[] = {"Alta", "Normal", "Baixa"};
    for (int i = 0; i < 3; ++i) {
        chkPrioridades[i] = new QCheckBox(QLatin1String(nomesPrioridade[i]), grpPrioridade);
        chkPrioridades[i]->setObjectName(QStringLiteral("chk") + QLatin1String(nomesPrioridade[i]));
        prioridades->addWidget(chkPrioridades[i]);
    }
    grade->addWidget(grpPrioridade, 3, 0);

    auto* grpPares = new QGroupBox(QStringLiteral("Status e Fases: "), pnlFiltros);
    grpPares->setObjectName(QStringLiteral("grpStatusFases"));
    auto* pares = new QVBoxLayout(grpPares);
    for (int i = 0; i < M::QtdPares; ++i) {
        chkPares[i] = new QCheckBox(QString::fromUtf8(TitulosPares[i]), grpPares);
        chkPares[i]->setObjectName(QStringLiteral("chkPar%1").arg(i + 1));
        pares->addWidget(chkPares[i]);
    }
    grade->addWidget(grpPares, 3, 1);
    grade->setRowStretch(4, 1);

    Ligar(edtCodProduto, &TztCustomEdit::Exit, this, [this] { edtCodProdutoExit(); });
    Ligar(btnFindProduto, &QToolButton::clicked, this, [this] { btnFindProdutoClick(); });
}

void TfrmConAvanOrdemProducao::CriarResumo() {
    PageControl1->setTabText(PageControl1->indexOf(tbsResultados), QStringLiteral("Listagem"));
    tbsResumo = new QWidget;
    tbsResumo->setObjectName(QStringLiteral("tbsResumo"));
    PageControl1->insertTab(PageControl1->indexOf(tbsResultados) + 1, tbsResumo, QStringLiteral("Resumo"));
    auto* v = new QVBoxLayout(tbsResumo);
    v->setContentsMargins(4, 4, 4, 4);
    dbgResumo = new TztDBGrid(tbsResumo, QStringLiteral("dbgResumo"));
    dbgResumo->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines);
    dbgResumo->SetReadOnly(true);
    dbgResumo->SetDataSource(&DSResumo);
    dbgResumo->SetTitleLines(2);
    TColumns& colunas = dbgResumo->Columns();
    colunas.Add(QStringLiteral("DESCRICAO"), QStringLiteral("Situação")).SetWidth(220);
    for (int i = 0; i < M::QtdPares; ++i)
        colunas.Add(M::ColunaDoPar(i), QString::fromUtf8(TitulosResumo[i])).SetWidth(120);
    dbgResumo->OnGetCellStyle = [this](int, TColumn& Coluna, TCellStyle& Estilo) {
        for (int i = 0; i < M::QtdPares; ++i) {
            if (Coluna.FieldName() != M::ColunaDoPar(i)) continue;
            if (FModel->GetResumo().FieldByName(Coluna.FieldName()).AsInteger() <= 0) return;
            Estilo.Bold = true;
            Estilo.Background = QColor(0xD7, 0xE4, 0xF2);  // clGradientInactiveCaption
            Estilo.Foreground = CoresPares[i];
        }
    };
    v->addWidget(dbgResumo, 1);
    // Each total under its column.
    auto* totais = new QHBoxLayout;
    totais->setSpacing(0);
    auto* rotulo = new QLabel(QStringLiteral("Totais:"), tbsResumo);
    rotulo->setFixedWidth(220);
    rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totais->addWidget(rotulo);
    for (int i = 0; i < M::QtdPares; ++i) {
        edtTotais[i] = new TztEdit(tbsResumo, QStringLiteral("edtTotal%1").arg(i + 1));
        edtTotais[i]->setReadOnly(true);
        edtTotais[i]->setFixedWidth(120);
        edtTotais[i]->setAlignment(Qt::AlignRight);
        edtTotais[i]->SetText(QStringLiteral("0"));
        totais->addWidget(edtTotais[i]);
    }
    totais->addStretch();
    v->addLayout(totais);
}

void TfrmConAvanOrdemProducao::CriarColunas() {
    TColumns& colunas = dbgResultados->Columns();
    colunas.Clear();
    for (const TColunaListagem& c : ColunasListagem)
        colunas.Add(QLatin1String(c.Campo), QString::fromUtf8(c.Titulo)).SetWidth(c.Largura);
    lblQtdRegistros->setText(QStringLiteral("Quantidade:"));
    // The requisition's service at a glance: served green, refused red.
    dbgResultados->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        const QString s = FModel->GetDados().FieldByName(QStringLiteral("STATUSREQ")).AsString().trimmed();
        if (s == QLatin1String("T"))
            Estilo.Foreground = QColor(0x00, 0x80, 0x00);
        else if (s == QLatin1String("N"))
            Estilo.Foreground = Qt::red;
    };

    actImprimirOrdem = new TAction(&ActionList1, QStringLiteral("actImprimirOrdem"));
    actImprimirOrdem->SetCaption(QStringLiteral("Imprimir Ordem de Produção"));
    actImprimirOrdem->OnExecute = [this](TAction&) { ImprimirOrdem(); };
    actImprimirHistorico = new TAction(&ActionList1, QStringLiteral("actImprimirHistorico"));
    actImprimirHistorico->SetCaption(QStringLiteral("Imprimir Histórico "));
    actImprimirHistorico->OnExecute = [this](TAction&) { ImprimirHistorico(); };
    for (TAction* a : {actImprimirOrdem, actImprimirHistorico})
        a->OnUpdate = [this](TAction& A) { A.SetEnabled(OrdemAtual() > 0); };
    QAction* primeiro = popGrid->actions().value(0);
    popGrid->insertAction(primeiro, actImprimirOrdem);
    popGrid->insertAction(primeiro, actImprimirHistorico);
}

void TfrmConAvanOrdemProducao::FormCreate() {
    TfrmCustomConAvan::FormCreate();
    // The designed size, not the base's share of the main window.
    SetClientSize(1000, 600);
}

void TfrmConAvanOrdemProducao::Pesquisar() {
    M& m = Model();
    m.Limpar();
    m.FiltrarPorPeriodo = chkPeriodo->isChecked();
    if (m.FiltrarPorPeriodo) {
        const QVariant ini = fmePeriodo1->GetDataInicial(), fin = fmePeriodo1->GetDataFinal();
        if (ini.isNull() || fin.isNull())
            throw uAppCore::EValidationError(QStringLiteral("Informe um período válido e tente novamente"));
        m.DataInicial = VarToDateTime(ini);
        m.DataFinal = VarToDateTime(fin);
        m.TipoData = rgPeriodos->checkedId() < 0 ? M::dtLancamento : rgPeriodos->checkedId();
    }
    if (chkOP->isChecked()) m.CodOrdem = edtOP->Text();
    if (chkLote->isChecked()) m.Lote = edtLote->Text();
    if (chkProduto->isChecked()) m.CodProduto = edtCodProduto->Text();
    if (chkObs->isChecked()) m.Observacao = edtObs->Text();
    // Anything but a whole number above zero adds no condition.
    if (chkNrRequisicao->isChecked()) m.NrRequisicao = qMax(0, edtNrRequisicao->Text().trimmed().toInt());
    for (int i = 0; i < 3; ++i)
        if (chkPrioridades[i]->isChecked()) m.Prioridades << i + 1;
    for (int i = 0; i < M::QtdPares; ++i)
        if (chkPares[i]->isChecked()) m.Pares << i;
    m.Pesquisar();
    for (int i = 0; i < M::QtdPares; ++i) edtTotais[i]->SetText(QString::number(m.Totais()[i]));
}

int TfrmConAvanOrdemProducao::QtdRegistros(TDataSet&) { return FModel->Quantidade(); }

void TfrmConAvanOrdemProducao::edtCodProdutoExit() {
    const QString texto = edtCodProduto->Text().trimmed();
    edtDescProduto->SetText(QString());
    if (texto.isEmpty()) return;
    QString descricao;
    if (!M::ProcurarProduto(texto, Config && Config->GetReferenciaOuCodigo(), GetLocalConfig().GetUsarCodBarras(),
                            descricao)) {
        MostrarAviso(QStringLiteral("Produto não cadastrado"));
        return;
    }
    edtDescProduto->SetText(descricao);
}

void TfrmConAvanOrdemProducao::btnFindProdutoClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaProduto::Pesquisar(dados, 10) || !dados) return;
    edtCodProduto->SetText(dados->GetString(QStringLiteral("codigo")));
    edtCodProdutoExit();
    edtCodProduto->setFocus();
}

void TfrmConAvanOrdemProducao::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && focusWidget() == edtCodProduto) {
        Key = 0;
        Guard([this] { btnFindProdutoClick(); });
        return;
    }
    TfrmCustomConAvan::FormKeyDown(Key, Shift);
}

int TfrmConAvanOrdemProducao::OrdemAtual() const {
    TClientDataSet& d = FModel->GetDados();
    return d.Active() && !d.IsEmpty() ? d.FieldByName(QStringLiteral("ORDEMID")).AsInteger() : 0;
}

void TfrmConAvanOrdemProducao::ImprimirOrdem() {
    if (const int id = OrdemAtual(); id > 0) TqrOrdemProducao::Imprimir(id);
}

void TfrmConAvanOrdemProducao::ImprimirHistorico() {
    if (const int id = OrdemAtual(); id > 0) TqrHistoricoOrdemProducao::Imprimir(id);
}
