#include "fmDlgParamRelListaRequisicao.h"

#include "dmRequisicoes.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Forms.h>
#include <Guard.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConsulta.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaUsuario.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <uRelatoriosProdutos.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmDlgParamRelListaRequisicao_impl {

const char* const StatusLista[] = {"A", "P", "T", "F", "C", ""};

QList<QRadioButton*> Radios(QGroupBox* Grupo, std::initializer_list<std::pair<const char*, const char*>> Itens) {
    QList<QRadioButton*> lista;
    auto* l = new QVBoxLayout(Grupo);
    for (const auto& [nome, texto] : Itens) {
        auto* r = new QRadioButton(QString::fromUtf8(texto), Grupo);
        r->setObjectName(QLatin1String(nome));
        l->addWidget(r);
        lista << r;
    }
    return lista;
}

}  // namespace fmDlgParamRelListaRequisicao_impl

namespace plr = fmDlgParamRelListaRequisicao_impl;

TfrmDlgParamRelListaRequisicao::TfrmDlgParamRelListaRequisicao(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    CriarComponentes();
}

void TfrmDlgParamRelListaRequisicao::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgParamRelListaRequisicao"));
    SetCaption(QStringLiteral("Listagem de Requisições"));
    SetClientSize(560, 400);
    btnAjuda->hide();
    auto* v = new QVBoxLayout(Corpo());
    v->setContentsMargins(10, 8, 10, 4);
    fmePeriodo1 = new TfmePeriodo(Corpo());
    fmePeriodo1->setObjectName(QStringLiteral("fmePeriodo1"));
    v->addWidget(fmePeriodo1);

    auto* g = new QGridLayout;
    v->addLayout(g);
    chkRequisitante = new QCheckBox(QStringLiteral("&Requisitante:"), Corpo());
    chkRequisitante->setObjectName(QStringLiteral("chkRequisitante"));
    edtRequisitante = new TztEdit(Corpo(), QStringLiteral("edtRequisitante"));
    edtRequisitante->SetOptions(foNumeric);
    edtRequisitante->SetMaxLength(5);
    edtRequisitante->SetText(QStringLiteral("0"));
    edtRequisitante->setFixedWidth(70);
    spdFindRequisitante = new QToolButton(Corpo());
    spdFindRequisitante->setObjectName(QStringLiteral("spdFindRequisitante"));
    spdFindRequisitante->setFocusPolicy(Qt::NoFocus);
    edtNomeRequisitante = new TztEdit(Corpo(), QStringLiteral("edtNomeRequisitante"));
    edtNomeRequisitante->SetReadOnly(true);
    edtNomeRequisitante->setFocusPolicy(Qt::NoFocus);
    auto* linha = new QHBoxLayout;
    linha->addWidget(edtRequisitante);
    linha->addWidget(spdFindRequisitante);
    linha->addWidget(edtNomeRequisitante, 1);
    g->addWidget(chkRequisitante, 0, 0);
    g->addLayout(linha, 0, 1);
    chkSetor = new QCheckBox(QStringLiteral("Setor:"), Corpo());
    chkSetor->setObjectName(QStringLiteral("chkSetor"));
    cbxSetor = new QComboBox(Corpo());
    cbxSetor->setObjectName(QStringLiteral("cbxSetor"));
    g->addWidget(chkSetor, 1, 0);
    g->addWidget(cbxSetor, 1, 1);
    chkTipo = new QCheckBox(QStringLiteral("Tipo:"), Corpo());
    chkTipo->setObjectName(QStringLiteral("chkTipo"));
    cbxTipo = new QComboBox(Corpo());
    cbxTipo->setObjectName(QStringLiteral("cbxTipo"));
    g->addWidget(chkTipo, 2, 0);
    g->addWidget(cbxTipo, 2, 1);
    g->setColumnStretch(1, 1);

    auto* grupos = new QHBoxLayout;
    v->addLayout(grupos);
    auto* status = new QGroupBox(QStringLiteral("Status..."), Corpo());
    status->setObjectName(QStringLiteral("rgStatus"));
    rgStatus = plr::Radios(status, {{"rbAberto", "Aberto"},
                                    {"rbAtendParcial", "Atend. Parcial"},
                                    {"rbAtendTotal", "Atend. Total"},
                                    {"rbFinalizado", "Finalizado"},
                                    {"rbCancelado", "Cancelado"},
                                    {"rbTodas", "Todas"}});
    rgStatus.last()->setChecked(true);
    auto* tipoRel = new QGroupBox(QStringLiteral("Tipo Relatório..."), Corpo());
    tipoRel->setObjectName(QStringLiteral("rgTipoRelatorio"));
    rgTipoRelatorio = plr::Radios(tipoRel, {{"rbRequisitante", "Requisitante"}, {"rbSetor", "Setor"}, {"rbTipo", "Tipo"}});
    rgTipoRelatorio.first()->setChecked(true);
    grupos->addWidget(status);
    grupos->addWidget(tipoRel, 0, Qt::AlignTop);
    v->addStretch();

    setTabOrder(chkRequisitante, edtRequisitante);
    setTabOrder(edtRequisitante, chkSetor);
    setTabOrder(chkSetor, cbxSetor);
    setTabOrder(cbxSetor, chkTipo);
    setTabOrder(chkTipo, cbxTipo);

    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgParamRelListaRequisicao::btnOkClick);
    Ligar(edtRequisitante, &TztCustomEdit::Exit, this, &TfrmDlgParamRelListaRequisicao::edtRequisitanteExit);
    Ligar(spdFindRequisitante, &QToolButton::clicked, this, &TfrmDlgParamRelListaRequisicao::spdFindRequisitanteClick);
}

// Both lists are filled on creation: the company's sectors and the kinds the
// requisitions store.
void TfrmDlgParamRelListaRequisicao::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    spdFindRequisitante->setIcon(lupa);
    const TDateTime hoje = Date();
    fmePeriodo1->SetDataInicial(QVariant::fromValue(StartOfTheMonth(hoje)));
    fmePeriodo1->SetDataFinal(QVariant::fromValue(hoje));
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select * from SETORES_EMP order by id"));
    q->Open();
    for (; !q->Eof(); q->Next())
        cbxSetor->addItem(QStringLiteral("%1 - %2").arg(q->FieldByName(QStringLiteral("ID")).AsInteger())
                              .arg(q->FieldByName(QStringLiteral("NOME")).AsString().trimmed()),
                          q->FieldByName(QStringLiteral("ID")).AsInteger());
    for (int t = 0; t <= 2; ++t) cbxTipo->addItem(QStringLiteral("%1 - %2").arg(t).arg(TRequisicoes::DescricaoTipo(t)), QString::number(t));
}

void TfrmDlgParamRelListaRequisicao::edtRequisitanteExit() {
    const int codigo = edtRequisitante->Text().trimmed().toInt();
    if (codigo <= 0) {
        edtNomeRequisitante->SetText(QString());
        return;
    }
    QString nome;
    if (TUsuarios::ObterNomeUsuario(codigo, nome)) {
        edtNomeRequisitante->SetText(nome);
        return;
    }
    edtRequisitante->SetText(QStringLiteral("0"));
    edtNomeRequisitante->SetText(QString());
    MostrarAviso(QStringLiteral("Usuário não cadastrado!"));
}

void TfrmDlgParamRelListaRequisicao::spdFindRequisitanteClick() {
    ExigirDireito(QStringLiteral("USUARIOS"), &TPermissoes::PodeConsultar);
    IBundlePtr resultado;
    if (!TfrmDlgPesquisaUsuario::PesquisarUsuario(resultado, 4)) return;
    edtRequisitante->SetText(QString::number(resultado->GetInteger(QStringLiteral("codigo"))));
    edtNomeRequisitante->SetText(resultado->GetString(QStringLiteral("nome")));
}

TqrListaRequisicao::TFiltros TfrmDlgParamRelListaRequisicao::Filtros() const {
    TqrListaRequisicao::TFiltros f;
    f.DataIni = VarToDateTime(fmePeriodo1->GetDataInicial());
    f.DataFin = VarToDateTime(fmePeriodo1->GetDataFinal());
    if (chkRequisitante->isChecked()) f.RequisitanteId = edtRequisitante->Text().trimmed().toInt();
    if (chkSetor->isChecked() && cbxSetor->currentIndex() >= 0) f.SetorId = cbxSetor->currentData();
    if (chkTipo->isChecked() && cbxTipo->currentIndex() >= 0) f.Tipo = cbxTipo->currentData().toString();
    for (int i = 0; i < rgStatus.size(); ++i)
        if (rgStatus[i]->isChecked()) f.Status = QLatin1String(plr::StatusLista[i]);
    return f;
}

std::unique_ptr<TqrListaRequisicao> TfrmDlgParamRelListaRequisicao::PrepararRelatorio() {
    int tipo = 0;
    for (int i = 0; i < rgTipoRelatorio.size(); ++i)
        if (rgTipoRelatorio[i]->isChecked()) tipo = i;
    return TqrListaRequisicao::Criar(TqrListaRequisicao::TAgrupamento(tipo), Filtros());
}

void TfrmDlgParamRelListaRequisicao::btnOkClick() {
    std::unique_ptr<TqrListaRequisicao> relatorio;
    {
        TCursorGuard ampulheta;
        relatorio = PrepararRelatorio();
    }
    VisualizarNaImpressoraRelatorios(*relatorio);
}

void TfrmDlgParamRelListaRequisicao::Executar() {
    TFormPtr<TfrmDlgParamRelListaRequisicao> f(TForm::Create<TfrmDlgParamRelListaRequisicao>());
    f->ShowModal();
}

void TfrmDlgParamRelListaRequisicao::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == TShiftState() && QApplication::focusWidget() == edtRequisitante) {
        Key = 0;
        spdFindRequisitanteClick();
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}
