#include "fmConAvanNotasServicos.h"

#include "fmLanNotasServicosTomados.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaCidades.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgPesquisaForn.h>
#include <fmLanNotasServicosPrestados.h>
#include <frPeriodo.h>
#include <uTelasCompras.h>
#include <ztCtrls.h>
#include <ztDBCtrls.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmConAvanNotasServicos_impl {

const struct {
    const char* Campo;
    const char* Titulo;  // UTF-8
} Colunas[] = {
    {"ID", "#"},
    {"DOCUMENTO", "Documento"},
    {"DT_EMIS", "Data Emissão"},
    {"PARTICIPANTE", "Cód Participante"},
    {"ANOME", "Nome"},
    {"COD_ATIV_SERV", "Cód da Atividade"},
    {"DESCRICAO", "Descrição"},
    {"VR_TOTAL", "Vr.Total"},
    {"VR_BASE_ISS", "Vr.Base ISS"},
    {"ALIQ_ISS", "Aliq ISS"},
    {"VR_ISS", "Vr.ISS"},
    {"AAPELIDO", "Nome Fantasia"},
    {"ENDERECO", "Endereço"},
    {"CIDADE", "Cidade"},
    {"BAIRRO", "Bairro"},
    {"UF", "UF"},
    {"CEP", "CEP"},
    {"FONE", "Fone"},
    {"OBSERVACOES", "Observações"},
};

const char* const UFs[] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                           "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

}  // namespace fmConAvanNotasServicos_impl

using namespace fmConAvanNotasServicos_impl;

TfrmConAvanNotasServicos::TfrmConAvanNotasServicos(TConAvanNotasServicosModel::TTipo Tipo,
                                                   const QString& Participante, QWidget* Owner)
    : TfrmCustomConAvan(Owner) {
    FModel = new TConAvanNotasServicosModel(Tipo, this);
    CriarFiltros(Participante);
    CriarResultados();
}

TfrmConAvanNotasServicos::~TfrmConAvanNotasServicos() { DSDados.SetDataSet(nullptr); }

void TfrmConAvanNotasServicos::CriarFiltros(const QString& Participante) {
    auto* grade = new QGridLayout(pnlFiltros);
    const auto caixa = [this](const char* Nome, const QString& Texto) {
        auto* c = new QCheckBox(Texto, pnlFiltros);
        c->setObjectName(QLatin1String(Nome));
        return c;
    };
    const auto somenteLeitura = [this](const char* Nome) {
        auto* e = new TztEdit(pnlFiltros, QLatin1String(Nome));
        e->SetReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setFixedWidth(300);
        return e;
    };
    chkPeriodo = caixa("chkPeriodo", QString::fromUtf8("Período"));
    fmePeriodo = new TfmePeriodo(pnlFiltros);
    chkParticipante = caixa("chkParticipante", Participante);
    edtCodParticipante = CaixaCodigo(pnlFiltros, "edtCodParticipante", 6);
    spdParticipante = BotaoPesquisa(pnlFiltros, "spdParticipante");
    edtNomeParticipante = somenteLeitura("edtNomeParticipante");
    chkDocumento = caixa("chkDocumento", QStringLiteral("Documento"));
    edtDocumento = CaixaCodigo(pnlFiltros, "edtDocumento", 8);
    chkBairro = caixa("chkBairro", QStringLiteral("Bairro"));
    edtBairro = somenteLeitura("edtBairro");
    spdBairro = BotaoPesquisa(pnlFiltros, "spdBairro");
    chkCidade = caixa("chkCidade", QStringLiteral("Cidade"));
    edtCidade = somenteLeitura("edtCidade");
    spdCidade = BotaoPesquisa(pnlFiltros, "spdCidade");
    chkUF = caixa("chkUF", QStringLiteral("UF"));
    cboUF = new QComboBox(pnlFiltros);
    cboUF->setObjectName(QStringLiteral("cboUF"));
    for (const char* uf : fmConAvanNotasServicos_impl::UFs) cboUF->addItem(QLatin1String(uf));
    cboCampo = new QComboBox(pnlFiltros);
    cboCampo->setObjectName(QStringLiteral("cboCampo"));
    cboCampo->setPlaceholderText(QStringLiteral("Tipo de campo..."));
    cboCampo->addItems({QString::fromUtf8("Observações"), QString::fromUtf8("Código de Atividade do Serviço"),
                        QString::fromUtf8("Descrição do Serviço")});
    cboCampo->setCurrentIndex(-1);
    edtProcura = new TztEdit(pnlFiltros, QStringLiteral("edtProcura"));
    edtProcura->setPlaceholderText(QString::fromUtf8("Informação à consultar..."));

    const auto linha = [&](int Linha, QCheckBox* Caixa, const QList<QWidget*>& Controles) {
        auto* l = new QHBoxLayout;
        for (QWidget* w : Controles) l->addWidget(w);
        l->addStretch();
        grade->addWidget(Caixa, Linha, 0);
        grade->addLayout(l, Linha, 1);
    };
    linha(0, chkPeriodo, {static_cast<QWidget*>(fmePeriodo)});
    linha(1, chkParticipante, {edtCodParticipante, spdParticipante, edtNomeParticipante});
    linha(2, chkDocumento, {static_cast<QWidget*>(edtDocumento)});
    linha(3, chkBairro, {edtBairro, spdBairro});
    linha(4, chkCidade, {edtCidade, spdCidade});
    linha(5, chkUF, {static_cast<QWidget*>(cboUF)});
    auto* procura = new QHBoxLayout;
    procura->addWidget(cboCampo);
    procura->addWidget(edtProcura, 1);
    grade->addLayout(procura, 6, 0, 1, 2);
    grade->setRowStretch(7, 1);
    grade->setColumnStretch(1, 1);

    Ligar(spdParticipante, &QToolButton::clicked, this, [this] { PesquisarParticipante(); });
    Ligar(spdBairro, &QToolButton::clicked, this, [this] { PesquisarBairro(); });
    Ligar(spdCidade, &QToolButton::clicked, this, [this] { PesquisarCidade(); });
}

void TfrmConAvanNotasServicos::CriarResultados() {
    for (const auto& c : Colunas) dbgResultados->Columns().Add(QLatin1String(c.Campo), QString::fromUtf8(c.Titulo));
    MostrarTotais();
    mnuAbrir = new QAction(QStringLiteral("Abrir..."), this);
    mnuAbrir->setObjectName(QStringLiteral("mnuAbrir"));
    popGrid->insertAction(popGrid->actions().value(0), mnuAbrir);
    popGrid->setDefaultAction(mnuAbrir);
    Ligar(popGrid, &QMenu::aboutToShow, this,
          [this] { mnuAbrir->setEnabled(Model().GetDados().Active() && !Model().GetDados().IsEmpty()); });
    Ligar(mnuAbrir, &QAction::triggered, this, [this] { Guard([this] { AbrirLinha(); }); });
    Ligar(dbgResultados, &QAbstractItemView::doubleClicked, this, [this] { Guard([this] { AbrirLinha(); }); });
}

void TfrmConAvanNotasServicos::FormCreate() {
    TfrmCustomConAvan::FormCreate();
    DSDados.SetDataSet(&Model().GetDados());
    fmePeriodo->SetDataInicial(QVariant::fromValue(Date()));
    fmePeriodo->SetDataFinal(QVariant::fromValue(Date()));
    cboUF->setCurrentIndex(0);
}

void TfrmConAvanNotasServicos::Pesquisar() {
    TConAvanNotasServicosModel& m = Model();
    m.FiltrarPorPeriodo = chkPeriodo->isChecked();
    m.Periodo = fmePeriodo->GetPeriodo();
    m.Participante = chkParticipante->isChecked() ? QVariant(int(edtCodParticipante->AsInteger())) : QVariant();
    m.Documento = chkDocumento->isChecked() ? edtDocumento->Text() : QString();
    m.Bairro = chkBairro->isChecked() ? QVariant(edtBairro->Text()) : QVariant();
    m.Cidade = chkCidade->isChecked() ? QVariant(edtCidade->Text()) : QVariant();
    m.UF = chkUF->isChecked() ? QVariant(cboUF->currentText()) : QVariant();
    m.CampoProcura = cboCampo->currentIndex();
    m.Procura = edtProcura->Text();
    m.Pesquisar();
    MostrarTotais();
    AtualizarQtdRegistros();
}

void TfrmConAvanNotasServicos::MostrarTotais() {
    const TConAvanNotasServicosModel& m = *FModel;
    // The search's totals under their columns, the count under the first.
    const QString dinheiro = QStringLiteral("###,###,##0.00");
    const QString textos[][2] = {{QStringLiteral("ID"), FormatFloat(QStringLiteral("00000"), m.Quantidade)},
                                 {QStringLiteral("VR_TOTAL"), FormatCurr(dinheiro, m.SomaTotal)},
                                 {QStringLiteral("VR_BASE_ISS"), FormatCurr(dinheiro, m.SomaBaseISS)},
                                 {QStringLiteral("VR_ISS"), FormatCurr(dinheiro, m.SomaISS)}};
    TColumns& colunas = dbgResultados->Columns();
    for (const auto& t : textos)
        if (const int i = colunas.IndexOf(t[0]); i >= 0) colunas[i].SetRodapeTexto(t[1]);
}

void TfrmConAvanNotasServicos::PesquisarCidade() {
    IBundlePtr dados;
    if (TfrmDlgPesquisaCidades::Pesquisar(dados)) edtCidade->SetText(dados->GetString(QStringLiteral("nome")));
}

void TfrmConAvanNotasServicos::PesquisarBairro() {
    IBundlePtr dados;
    if (TfrmDlgPesquisaBairro::Pesquisar(dados)) edtBairro->SetText(dados->GetString(QStringLiteral("nome")));
}

void TfrmConAvanNotasServicos::AbrirLinha() {
    TDataSet& d = Model().GetDados();
    if (!d.Active() || d.IsEmpty()) return;
    AbrirNota(d.FieldByName(QStringLiteral("DOCUMENTO")).AsString(), d.FieldByName(QStringLiteral("PARTICIPANTE")).AsInteger());
}

// ---------------------------------------------------------------------------------------------------------------
TfrmConAvanNotasServPrestado::TfrmConAvanNotasServPrestado(QWidget* Owner)
    : TfrmConAvanNotasServicos(TConAvanNotasServicosModel::tnPrestados, QStringLiteral("Cliente"), Owner) {
    setObjectName(QStringLiteral("frmConAvanNotasServPrestado"));
    SetCaption(QString::fromUtf8("Consulta avançada de Notas de Serviço Prestado"));
    lblNomeConsulta->SetCaption(QString::fromUtf8("Consulta Avançada de Serviço Prestado"));
}

void TfrmConAvanNotasServPrestado::PesquisarParticipante() {
    ExigirDireito(QStringLiteral("CLIENTES"), &TPermissoes::PodeConsultar);
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) return;
    edtCodParticipante->SetText(dados->GetString(QStringLiteral("codigo")));
    edtNomeParticipante->SetText(dados->GetString(QStringLiteral("nome")));
}

void TfrmConAvanNotasServPrestado::AbrirNota(const QString& Documento, int Participante) {
    TfrmLanNotasServicosPrestados::Exibir(Documento, Participante);
}

TfrmConAvanNotasServTomado::TfrmConAvanNotasServTomado(QWidget* Owner)
    : TfrmConAvanNotasServicos(TConAvanNotasServicosModel::tnTomados, QStringLiteral("Fornecedor"), Owner) {
    setObjectName(QStringLiteral("frmConAvanNotasServTomado"));
    SetCaption(QString::fromUtf8("Consulta avançada de Notas de Serviço Tomado"));
    lblNomeConsulta->SetCaption(QString::fromUtf8("Consulta Avançada de Notas de Serviço Tomado"));
}

void TfrmConAvanNotasServTomado::PesquisarParticipante() {
    ExigirDireito(QStringLiteral("CLIENTES"), &TPermissoes::PodeConsultar);
    IBundlePtr dados;
    if (!TfrmDlgPesquisaForn::Pesquisar(dados)) return;
    edtCodParticipante->SetText(dados->GetString(QStringLiteral("codigo")));
    edtNomeParticipante->SetText(dados->GetString(QStringLiteral("nome")));
}

void TfrmConAvanNotasServTomado::AbrirNota(const QString& Documento, int Participante) {
    TfrmLanNotasServicosTomados::Abrir(Documento, Participante);
}
