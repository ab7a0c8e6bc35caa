#include "fmCustomVisNotas.h"

#include <DBCtrls.h>
#include <DBGrids.h>
#include <SysUtils.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uEmpresaAtual.h>
#include <uQD_Proc.h>
#include <ztDBEdits.h>
#include <ztDialogs.h>

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

TfrmCustomVisNotas::TfrmCustomVisNotas(QWidget* Owner, const QString& Direcao)
    : TfrmCustomLanNotaFiscal(Owner), FDirecao(Direcao) {
    // The banner strip above the toolbar.
    shpGeral = new QLabel(QString::fromUtf8("Visualização"), this);
    shpGeral->setObjectName(QStringLiteral("shpGeral"));
    shpGeral->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    shpGeral->setStyleSheet(
        QStringLiteral("QLabel { background-color: rgb(0,0,128); color: white; font-weight: bold; "
                       "font-size: 15px; padding: 4px 10px; }"));
    if (auto* raiz = qobject_cast<QBoxLayout*>(layout())) raiz->insertWidget(0, shpGeral);
    // A stored note is neither added nor typed: the new-note and save buttons
    // stay for the viewers that save (the inbound viewer's item exchange).
    btnIncluir->setVisible(false);
    for (TAction* a : {actGravar, actDataSetCancel}) a->setVisible(false);
    chkCalcAuto->setVisible(false);
}

TfrmCustomVisNotas::~TfrmCustomVisNotas() = default;

void TfrmCustomVisNotas::FormCreate() {
    // The entry-screen rules for the item columns do not apply.
    TelaDeLancamento = false;
    TfrmCustomLanNotaFiscal::FormCreate();
}

void TfrmCustomVisNotas::AbrirNota(int NotaId) {
    AbrirNotaDaConsulta({{QStringLiteral("id"), NotaId}});
    if (cdsDados.IsEmpty()) throw uAppCore::EValidationError(QString::fromUtf8("Documento não encontrado"));
    FNotaId = NotaId;
    cdsDadosAfterOpen();
    ProtegerDados();
}

void TfrmCustomVisNotas::ExecutarCancelamento() {
    // The entry base owns the cancellation; the viewer runs its handler even
    // where the button is hidden (the coupon viewer).
    QAction* a = findChild<QAction*>(QStringLiteral("actCancelarNF"));
    if (!a) return;
    if (auto* acao = qobject_cast<TAction*>(a); acao && acao->OnExecute)
        acao->OnExecute(*acao);
    else
        a->trigger();
}

void TfrmCustomVisNotas::cdsDadosAfterOpen() {
    edtNumNota->setText(Cabecalho("documento"));
    edtSerie->setText(Cabecalho("serie"));
}

void TfrmCustomVisNotas::ProtegerDados() {
    for (TClientDataSet* d : {&cdsDados, &cdsItens, &cdsPgtos, &cdsCPCR, &cdsNotasRef}) d->SetReadOnly(true);
    for (QWidget* w : findChildren<QWidget*>()) {
        if (auto* g = qobject_cast<TDBGrid*>(w)) {
            g->SetReadOnly(true);
        } else if (auto* c = dynamic_cast<TDBControl*>(w)) {
            c->SetReadOnly(true);
            if (auto* e = qobject_cast<QLineEdit*>(w))
                e->setReadOnly(true);
            else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
                m->setReadOnly(true);
            else if (qobject_cast<QComboBox*>(w))
                w->setEnabled(false);
        }
    }
    for (QLineEdit* e : {edtNumNota, edtSerie}) e->setReadOnly(true);
    for (QWidget* w : std::initializer_list<QWidget*>{spdFindCFOP, spdFindDescricaoPadrao, btnContasPagar})
        if (w) w->setEnabled(false);
}

std::function<void(int, int)> TfrmCustomVisNotas::ImprimirRomaneioNota;

void TfrmCustomVisNotas::ImprimirRomaneio(int Layout) {
    if (!ImprimirRomaneioNota) {
        MostrarInformacao(QString::fromUtf8("Disponível em uma próxima versão"));
        return;
    }
    ImprimirRomaneioNota(NotaId(), Layout);
}

void TfrmCustomVisNotas::MostrarExcluirECancelar(bool Mostrar) {
    for (QAction* a : MainToolBar->actions())
        if (a->objectName() == QStringLiteral("btnExcluir") || a->objectName() == QStringLiteral("actCancelarNF"))
            a->setVisible(Mostrar);
}

void TfrmCustomVisNotas::MostrarTitulosAReceber() {
    PageControl1->setTabText(PageControl1->indexOf(tsDuplicatas), QString::fromUtf8("Contas à receber"));
    for (const char* c : {"BANCO", "AGENCIA", "CONTA_NO", "CHEQUE_NO"})
        dbgContasPagar->Columns().Add(QLatin1String(c), QString::fromLatin1(c)).SetWidth(90);
}

QString TfrmCustomVisNotas::Cabecalho(const char* Campo) {
    return cdsDados.FieldByName(QLatin1String(Campo)).AsString();
}

QVariant TfrmCustomVisNotas::GetCodParticipante() {
    return cdsDados
        .FieldByName(GetTipo() == QStringLiteral("S") ? QStringLiteral("ACODCLIENTE")
                                                      : QStringLiteral("ACODFORNECEDOR"))
        .Value();
}

QString TfrmCustomVisNotas::GetEspecie() { return Cabecalho("especie"); }
QString TfrmCustomVisNotas::GetModelo() { return Cabecalho("modelo"); }
QString TfrmCustomVisNotas::GetStatusInicial() { return Cabecalho("astatus"); }

QString TfrmCustomVisNotas::GetTipo() {
    // Before a note is loaded the form is what its class shows.
    const QString tipo = cdsDados.Active() && !cdsDados.IsEmpty() ? Cabecalho("tipo") : QString();
    return tipo.isEmpty() ? FDirecao : tipo;
}

QString TfrmCustomVisNotas::MontarFiltroNota() { return QStringLiteral("  (n.id = :id)"); }

void TfrmCustomVisNotas::CarregarSetores() {
    if (!Connection) return;
    FSetores = FSessao->NovaConsulta();
    FSetores->GetSQL().SetText(
        QStringLiteral("select id, nome from setores_emp where acodempresa = :acodempresa and id not in (2, 3) order "
                       "by id"));
    FSetores->Params().ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    FSetores->Open();
    DSSetores.SetDataSet(FSetores->GetDataSet());
}

// ---------------------------------------------------------------------------------------------------------------
// Deletion of a cancelled note: the log lines and the titles.
QString TfrmCustomVisNotas::TextoDe(QWidget* Caixa) {
    if (auto* e = qobject_cast<QLineEdit*>(Caixa)) return e->text();
    return {};
}

void TfrmCustomVisNotas::RegistrarExclusao() {
    if (TextoExclusao().isEmpty()) return;
    if (!FSessao->GetTransaction().InTransaction()) FSessao->StartTransaction();
    GravarLogSistemaNaTransacao(Format(TextoExclusao(), {TextoDe(edtCodParticipante), TextoDe(edtNomeParticipante),
                                                         TextoDe(edtNumNota), TextoDe(edtValorContabil)}),
                                3, FSessao->GetTransaction());
}

void TfrmCustomVisNotas::RegistrarExclusaoTitulos(int NotaId) {
    if (SQLTitulosExclusao().isEmpty()) return;
    if (!FSessao->GetTransaction().InTransaction()) FSessao->StartTransaction();
    IConsultaPtr q = FSessao->NovaConsulta();
    q->GetSQL().SetText(SQLTitulosExclusao());
    q->Params().ParamByName(ParametroTitulos()).SetAsInteger(NotaId);
    q->Open();
    auto data = [&q](const char* Campo) {
        TField& f = q->FieldByName(QLatin1String(Campo));
        return f.IsNull() ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), f.AsDateTime());
    };
    for (q->First(); !q->Eof(); q->Next())
        GravarLogSistemaNaTransacao(
            Format(TextoExclusaoTitulo(),
                   {q->FieldByName(QStringLiteral("documento")).AsString(),
                    q->FieldByName(QStringLiteral("desdobramento")).AsString(),
                    q->FieldByName(QStringLiteral("codigo")).AsString(),
                    q->FieldByName(QStringLiteral("razaosocial")).AsString(), data("data_emissao"), data("data_vencto"),
                    q->FieldByName(QStringLiteral("valor_nominal")).AsCurrency()}),
            3, FSessao->GetTransaction());
}

void TfrmCustomVisNotas::ExcluirTitulos(int NotaId) { ExclusaoNotaLancada::ExcluirTitulos(NotaId, TitulosExcluidos(), *FSessao); }
