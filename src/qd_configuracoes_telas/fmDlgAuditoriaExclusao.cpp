#include "fmDlgAuditoriaExclusao.h"

#include "repListagemEstacoes.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <dmConsulta.h>
#include <frPeriodo.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include <memory>

namespace fmDlgAuditoriaExclusao_impl {

struct TTipoEvento {
    const char* Tipo;
    const char* Texto;
};
const TTipoEvento Tipos[] = {{"02", "Informação"},       {"03", "Exclusão "},        {"04", "Alteração"},
                             {"05", "Estorno"},          {"06", "Cancelamento"},     {"07", "Baixa"},
                             {"08", "Autorização NF-e"}, {"09", "Inutilização NF-e"}, {"", "Todos"}};

}  // namespace fmDlgAuditoriaExclusao_impl

using namespace fmDlgAuditoriaExclusao_impl;

TfrmDlgAuditoriaExclusao::TfrmDlgAuditoriaExclusao(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgAuditoriaExclusao"));
    SetCaption(QStringLiteral("Auditoria de Movimentações"));
    CriarComponentes();
    CarregarUsuarios();
}

void TfrmDlgAuditoriaExclusao::CriarComponentes() {
    auto* grade = new QGridLayout(Corpo());
    grade->setContentsMargins(16, 12, 16, 8);
    auto rotulo = [&](const QString& Texto, QWidget* Buddy, int Linha) {
        auto* l = new QLabel(Texto, Corpo());
        l->setBuddy(Buddy);
        grade->addWidget(l, Linha, 0);
        grade->addWidget(Buddy, Linha + 1, 0);
    };
    cboUsuario = new QComboBox(Corpo());
    cboUsuario->setObjectName(QStringLiteral("cboUsuario"));
    cboUsuario->setToolTip(QStringLiteral("Em branco: todos os usuários (Delete limpa a escolha)"));
    rotulo(QStringLiteral("Usuário:"), cboUsuario, 0);
    fmePeriodo = new TfmePeriodo(Corpo());
    fmePeriodo->setObjectName(QStringLiteral("fmePeriodo"));
    grade->addWidget(fmePeriodo, 2, 0);
    cboTipo = new QComboBox(Corpo());
    cboTipo->setObjectName(QStringLiteral("cboTipo"));
    for (const TTipoEvento& t : Tipos) cboTipo->addItem(QString::fromUtf8(t.Texto), QString::fromLatin1(t.Tipo));
    cboTipo->setCurrentIndex(cboTipo->count() - 1);
    rotulo(QStringLiteral("Tipo de evento:"), cboTipo, 3);
    edtObservacao = new TztEdit(Corpo(), QStringLiteral("edtObservacao"));
    rotulo(QStringLiteral("Observação:  (digite aqui parte do texto que deseja pesquisar)"), edtObservacao, 5);
    chkObsCompleta = new QCheckBox(QStringLiteral("Mostrar observação completa"), Corpo());
    chkObsCompleta->setObjectName(QStringLiteral("chkObsCompleta"));
    grade->addWidget(chkObsCompleta, 7, 0);
    grade->setRowStretch(8, 1);
    btnOk->SetModalResult(mrNone);
    btnOk->setToolTip(QStringLiteral("Clique para visualizar o relatório."));
    btnCancela->SetCaption(QStringLiteral("Fechar"));
    btnAjuda->setVisible(false);
    Ligar(btnOk, &TButton::clicked, this, &TfrmDlgAuditoriaExclusao::btnOkClick);
    SetActiveControl(cboUsuario);
}

void TfrmDlgAuditoriaExclusao::CarregarUsuarios() {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select * from USUARIOS order by anomeusuario"));
    q->Open();
    for (; !q->Eof(); q->Next())
        cboUsuario->addItem(q->FieldByName(QStringLiteral("anomeusuario")).AsString(),
                            q->FieldByName(QStringLiteral("acodusuario")).AsInteger());
    cboUsuario->setCurrentIndex(-1);
}

void TfrmDlgAuditoriaExclusao::Executar() {
    TFormPtr<TfrmDlgAuditoriaExclusao> f(TForm::Create<TfrmDlgAuditoriaExclusao>());
    f->ShowModal();
}

void TfrmDlgAuditoriaExclusao::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_DELETE && focusWidget() == cboUsuario) {
        cboUsuario->setCurrentIndex(-1);
        Key = 0;
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

TFiltroAuditoria TfrmDlgAuditoriaExclusao::Filtro() const {
    TFiltroAuditoria f;
    f.DataIni = fmePeriodo->GetDataInicial();
    f.DataFin = fmePeriodo->GetDataFinal();
    if (cboUsuario->currentIndex() >= 0) f.Usuario = cboUsuario->currentData();
    f.Tipo = cboTipo->currentData().toString();
    f.Observacao = edtObservacao->Text();
    f.ObservacaoCompleta = chkObsCompleta->isChecked();
    return f;
}

void TfrmDlgAuditoriaExclusao::btnOkClick() {
    auto rel = std::make_unique<TqrAuditoriaExclusao>();
    rel->DefinirFiltro(Filtro());
    VisualizarListagem(*rel);
}
