#include "fmDlgParamListagensTributarias.h"

#include "repListagensTributarias.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaCodigoNCM.h>
#include <uAppCore.h>
#include <uCamposRelatorios.h>
#include <uListagensTributarias.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace fmDlgParamListagensTributarias_impl {

QComboBox* Combo(QWidget& Pai, const QString& Nome, const QStringList& Itens) {
    auto* c = new QComboBox(&Pai);
    c->setObjectName(Nome);
    c->addItems(Itens);
    return c;
}

QLabel* Rotulo(QWidget& Pai, const QString& Texto, QWidget* Controle) {
    auto* l = new QLabel(Texto, &Pai);
    l->setBuddy(Controle);
    return l;
}

// The chosen CST's two characters, Null for "(Todos)".
QVariant CstEscolhido(const QComboBox& C) {
    return C.currentIndex() <= 0 ? QVariant() : QVariant(C.currentText().left(2));
}

}  // namespace fmDlgParamListagensTributarias_impl

using namespace fmDlgParamListagensTributarias_impl;
using namespace uListagensTributarias;

TfrmDlgParamListagemNCM::TfrmDlgParamListagemNCM(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgParamListagemNCM"));
    SetCaption(QStringLiteral("Listagem de NCM's"));
    SetClientSize(440, 300);
    btnAjuda->hide();
    QWidget& c = *Corpo();
    cbxOrdem = Combo(c, QStringLiteral("cbxOrdem"), {QStringLiteral("Código"), QStringLiteral("Descrição")});
    edtFiltro = new TztEdit(&c, QStringLiteral("edtFiltro"));
    edtFiltro->SetOptions(foNumeric);
    edtFiltro->SetMaxLength(8);
    cbxTipo = Combo(c, QStringLiteral("cbxTipo"), {QStringLiteral("Sintético"), QStringLiteral("Analítico")});
    cbxStatus = Combo(c, QStringLiteral("cbxStatus"),
                      {QStringLiteral("(Tudo)"), QStringLiteral("Oficial"), QStringLiteral("Adicionado pelo Usuário")});
    chkApenasLigados = new QCheckBox(QStringLiteral("Listar apenas NCM ligados a produtos?"), &c);
    chkApenasLigados->setObjectName(QStringLiteral("chkApenasLigados"));
    auto* g = new QGridLayout(&c);
    g->setContentsMargins(10, 8, 10, 4);
    g->addWidget(Rotulo(c, QStringLiteral("Ordenar por:"), cbxOrdem), 0, 0);
    g->addWidget(cbxOrdem, 0, 1);
    g->addWidget(Rotulo(c, QStringLiteral("Exibir apenas os NCM's que começam com:"), edtFiltro), 1, 0);
    g->addWidget(edtFiltro, 1, 1);
    g->addWidget(Rotulo(c, QStringLiteral("Tipo:"), cbxTipo), 2, 0);
    g->addWidget(cbxTipo, 2, 1);
    g->addWidget(Rotulo(c, QStringLiteral("Status:"), cbxStatus), 3, 0);
    g->addWidget(cbxStatus, 3, 1);
    g->addWidget(chkApenasLigados, 4, 0, 1, 2);
    g->setRowStretch(5, 1);
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgParamListagemNCM::btnOkClick);
}

void TfrmDlgParamListagemNCM::Exibir() {
    ExigirDireito(QStringLiteral("TABELA_NCM"), &TPermissoes::PodeImprimir);
    TFormPtr<TfrmDlgParamListagemNCM> f(TForm::Create<TfrmDlgParamListagemNCM>());
    f->ShowModal();
}

void TfrmDlgParamListagemNCM::btnOkClick() {
    TqrListagemNCM::Exibir(edtFiltro->Text().trimmed(), chkApenasLigados->isChecked(), cbxOrdem->currentIndex(),
                           cbxTipo->currentIndex(), cbxStatus->currentIndex());
}

// ---------------------------------------------------------------------------------------------------------------

TfrmDlgParamRelListagemProdParamTrib::TfrmDlgParamRelListagemProdParamTrib(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelListagemProdParamTrib"));
    SetCaption(QStringLiteral("Listagem de Produtos e Parâmetros Tributários"));
    SetClientSize(560, 360);
    SetKeyPreview(true);
    btnAjuda->hide();
    QWidget& c = *Corpo();
    cbxOrdem = Combo(c, QStringLiteral("cbxOrdem"), {QStringLiteral("Código NCM"), QStringLiteral("Descrição NCM")});
    chkNCM = new QCheckBox(QStringLiteral("NCM"), &c);
    chkNCM->setObjectName(QStringLiteral("chkNCM"));
    edtNCM = new TztEdit(&c, QStringLiteral("edtNCM"));
    edtNCM->SetOptions(foNumeric);
    edtNCM->SetMaxLength(8);
    spdFindNCM = BotaoPesquisa(c, QStringLiteral("spdFindNCM"), QStringLiteral("Pesquisa Código NCM (F3)"));
    edtDescricaoNCM = CampoDescricao(c, QStringLiteral("edtDescricaoNCM"));
    cbxCstPis = Combo(c, QStringLiteral("cbxCstPis"), {QStringLiteral("(Todos)")});
    cbxCstCofins = Combo(c, QStringLiteral("cbxCstCofins"), {QStringLiteral("(Todos)")});
    cbxAliquotaECF = Combo(c, QStringLiteral("cbxAliquotaECF"),
                           {QStringLiteral("(Todos)"), QStringLiteral("T - Tributado"), QStringLiteral("I - Isento"),
                            QStringLiteral("F - Subst Tributária"), QStringLiteral("N - Não incidência"),
                            QStringLiteral("S - Tributado pelo ISS")});
    chkFatorReducao = new QCheckBox(QStringLiteral("Fator Red."), &c);
    chkFatorReducao->setObjectName(QStringLiteral("chkFatorReducao"));
    edtFatorReducao = new TNumEdit(&c, QStringLiteral("edtFatorReducao"));
    edtCstIcms = new TztEdit(&c, QStringLiteral("edtCstIcms"));
    edtCstIcms->SetOptions(foNumeric);
    edtCstIcms->SetMaxLength(3);
    edtCstIcms->setToolTip(QStringLiteral("Deixe vazio pra listar todos."));
    chkMVA = new QCheckBox(QStringLiteral("MVA"), &c);
    chkMVA->setObjectName(QStringLiteral("chkMVA"));
    edtMVA = new TNumEdit(&c, QStringLiteral("edtMVA"));

    auto* g = new QGridLayout(&c);
    g->setContentsMargins(10, 8, 10, 4);
    g->addWidget(Rotulo(c, QStringLiteral("Ordenar por..."), cbxOrdem), 0, 0);
    g->addWidget(cbxOrdem, 0, 1, 1, 2);
    g->addWidget(chkNCM, 1, 0);
    g->addWidget(edtNCM, 1, 1);
    g->addWidget(spdFindNCM, 1, 2);
    g->addWidget(edtDescricaoNCM, 1, 3);
    g->addWidget(Rotulo(c, QStringLiteral("CST PIS"), cbxCstPis), 2, 0);
    g->addWidget(cbxCstPis, 2, 1, 1, 3);
    g->addWidget(Rotulo(c, QStringLiteral("CST COFINS"), cbxCstCofins), 3, 0);
    g->addWidget(cbxCstCofins, 3, 1, 1, 3);
    g->addWidget(Rotulo(c, QStringLiteral("Aliquota ECF"), cbxAliquotaECF), 4, 0);
    g->addWidget(cbxAliquotaECF, 4, 1, 1, 2);
    g->addWidget(chkFatorReducao, 5, 0);
    g->addWidget(edtFatorReducao, 5, 1);
    g->addWidget(Rotulo(c, QStringLiteral("CST ICMS"), edtCstIcms), 6, 0);
    g->addWidget(edtCstIcms, 6, 1);
    g->addWidget(chkMVA, 7, 0);
    g->addWidget(edtMVA, 7, 1);
    g->setColumnStretch(3, 1);
    g->setRowStretch(8, 1);

    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgParamRelListagemProdParamTrib::btnOkClick);
    Ligar(spdFindNCM, &QToolButton::clicked, this, &TfrmDlgParamRelListagemProdParamTrib::PesquisarNCM);
    Ligar(edtNCM, &TztCustomEdit::Exit, this, &TfrmDlgParamRelListagemProdParamTrib::MostrarDescricaoNCM);
    Ligar(edtCstIcms, &TztCustomEdit::Exit, this, [this] { ValidarCSTICMS(); });
}

void TfrmDlgParamRelListagemProdParamTrib::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    for (const auto& [codigo, descricao] : CstsPisCofins()) {
        const QString item = QStringLiteral("%1-%2").arg(codigo, descricao);
        cbxCstPis->addItem(item);
        cbxCstCofins->addItem(item);
    }
}

void TfrmDlgParamRelListagemProdParamTrib::Exibir() {
    TFormPtr<TfrmDlgParamRelListagemProdParamTrib> f(TForm::Create<TfrmDlgParamRelListagemProdParamTrib>());
    f->ShowModal();
}

void TfrmDlgParamRelListagemProdParamTrib::MostrarDescricaoNCM() {
    QString descricao;
    if (edtNCM->Text().trimmed().isEmpty())
        edtDescricaoNCM->SetText(QString());
    else
        edtDescricaoNCM->SetText(DescricaoNCM(edtNCM->Text(), descricao) ? descricao
                                                                       : QStringLiteral("CÓDIGO NCM NÃO CADASTRADO"));
}

void TfrmDlgParamRelListagemProdParamTrib::PesquisarNCM() {
    IBundlePtr d;
    if (!TfrmDlgPesquisaCodigoNCM::Pesquisar(d) || !d) return;
    edtNCM->SetText(d->GetString(QStringLiteral("codigo")));
    chkNCM->setChecked(true);
    MostrarDescricaoNCM();
}

void TfrmDlgParamRelListagemProdParamTrib::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && edtNCM->hasFocus()) {
        Key = 0;
        PesquisarNCM();
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

bool TfrmDlgParamRelListagemProdParamTrib::ValidarCSTICMS() {
    QString mensagem, titulo;
    if (uListagensTributarias::ValidarCSTICMS(edtCstIcms->Text(), mensagem, titulo)) return true;
    MessageBox(mensagem, titulo, MB_OK | MB_ICONERROR);
    return false;
}

bool TfrmDlgParamRelListagemProdParamTrib::MontarParametros(QVariant& Parametros) {
    if (!ValidarCSTICMS()) {
        edtCstIcms->setFocus();
        return false;
    }
    TParamProdTrib p;
    p.Ordem = cbxOrdem->currentIndex();
    if (chkNCM->isChecked()) {
        QString descricao;
        if (!DescricaoNCM(edtNCM->Text(), descricao)) {
            edtNCM->setFocus();
            throw uAppCore::ERecNotFoundError(
                QStringLiteral("Informe um NCM válido ou desmarque a opção correspondente e tente novamente."));
        }
        p.NCM = edtNCM->Text().trimmed();
    }
    p.CstPis = CstEscolhido(*cbxCstPis);
    p.CstCofins = CstEscolhido(*cbxCstCofins);
    if (cbxAliquotaECF->currentIndex() > 0) p.LegendaECF = cbxAliquotaECF->currentText().left(1);
    if (chkFatorReducao->isChecked()) p.FatorReducao = edtFatorReducao->AsFloat();
    if (!edtCstIcms->Text().trimmed().isEmpty()) p.CstIcms = edtCstIcms->Text().trimmed();
    if (chkMVA->isChecked()) p.MVA = edtMVA->AsFloat();
    Parametros = p.Parametros();
    return true;
}

void TfrmDlgParamRelListagemProdParamTrib::btnOkClick() {
    QVariant parametros;
    if (MontarParametros(parametros)) TqrListagemProdParamTrib::Executar(parametros);
}
