#include "fmDlgEscolheFornecedorItensCotacao.h"

#include "uCompras.h"
#include "uTelasCompras.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <dmConsulta.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaForn.h>
#include <uAppCore.h>
#include <uAppCoreValidadores.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using uCompras::Tx;

TfrmDlgEscolheFornecedorItensCotacao::TfrmDlgEscolheFornecedorItensCotacao(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgEscolheFornecedorItensCotacao"));
    SetCaption(QStringLiteral("Fornecedor"));
    SetClientSize(620, 380);
    btnAjuda->hide();
    btnOk->SetModalResult(mrNone);
    lblTexto = new QLabel(Tx("Informe o fornecedor que deseja adicionar a todos os itens da cotação"), Corpo());
    edtCodFornecedor = new TztEdit(Corpo(), QStringLiteral("edtCodFornecedor"));
    edtCodFornecedor->SetEditStyle(esInteger);
    edtCodFornecedor->SetMaxLength(5);
    edtCodFornecedor->SetAlignment(taRightJustify);
    edtCodFornecedor->setFixedWidth(70);
    spdFindFornecedor = BotaoPesquisa(Corpo(), "spdFindFornecedor");
    spdFindFornecedor->setToolTip(Tx("Clique aqui para pesquisar os Clientes."));
    edtNomeFornecedor = new TztEdit(Corpo(), QStringLiteral("edtNomeFornecedor"));
    edtNomeFornecedor->SetReadOnly(true);
    btnAdicionar = new TztButton(Corpo(), QStringLiteral("btnAdicionar"));
    btnAdicionar->SetCaption(QStringLiteral("&Adicionar"));
    btnLimpar = new TztButton(Corpo(), QStringLiteral("btnLimpar"));
    btnLimpar->SetCaption(QStringLiteral("&Limpar"));
    dbgFornecedores = new QTreeWidget(Corpo());
    dbgFornecedores->setObjectName(QStringLiteral("dbgFornecedores"));
    dbgFornecedores->setHeaderLabels({Tx("Código"), Tx("Razão Social"), QStringLiteral("Nome Fantasia")});
    dbgFornecedores->setRootIsDecorated(false);
    dbgFornecedores->header()->resizeSection(0, 70);
    dbgFornecedores->header()->resizeSection(1, 300);
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Fornecedor"), Corpo()));
    linha->addWidget(edtCodFornecedor);
    linha->addWidget(spdFindFornecedor);
    linha->addWidget(edtNomeFornecedor, 1);
    linha->addWidget(btnAdicionar);
    linha->addWidget(btnLimpar);
    auto* v = new QVBoxLayout(Corpo());
    v->setContentsMargins(10, 8, 10, 4);
    v->addWidget(lblTexto);
    v->addLayout(linha);
    v->addWidget(dbgFornecedores, 1);
    Ligar(edtCodFornecedor, &TztCustomEdit::Exit, this, &TfrmDlgEscolheFornecedorItensCotacao::edtCodFornecedorExit);
    Ligar(spdFindFornecedor, &QToolButton::clicked, this, &TfrmDlgEscolheFornecedorItensCotacao::spdFindFornecedorClick);
    Ligar(btnAdicionar, &TztButton::clicked, this, &TfrmDlgEscolheFornecedorItensCotacao::btnAdicionarClick);
    Ligar(btnLimpar, &TztButton::clicked, this, &TfrmDlgEscolheFornecedorItensCotacao::btnLimparClick);
    Ligar(btnOk, &TztButton::clicked, this, &TfrmDlgEscolheFornecedorItensCotacao::btnOkClick);
    Atualizar();
}

void TfrmDlgEscolheFornecedorItensCotacao::Atualizar() {
    btnAdicionar->setEnabled(FAchado.Codigo > 0);
    btnLimpar->setEnabled(dbgFornecedores->topLevelItemCount() > 0);
}

void TfrmDlgEscolheFornecedorItensCotacao::edtCodFornecedorExit() {
    FAchado = {};
    const int codigo = int(edtCodFornecedor->AsInteger());
    IConsultaPtr q = uCompras::Consulta(TDBContext(), QStringLiteral("select arazaosocial, afantasia, acgc, aemail "
                                                                     "from fornecedor where acodfornecedor = :c"),
                                        {{"c", codigo}});
    q->Open();
    if (q->IsEmpty()) {
        edtNomeFornecedor->SetText(QString());
        Atualizar();
        if (codigo != 0) {
            edtCodFornecedor->SetText(QString());
            MostrarAviso(Tx("Fornecedor não cadastrado"));
        }
        return;
    }
    FAchado = {codigo, q->FieldByName(QStringLiteral("arazaosocial")).AsString().trimmed(),
               q->FieldByName(QStringLiteral("afantasia")).AsString().trimmed(),
               q->FieldByName(QStringLiteral("acgc")).AsString().trimmed(),
               q->FieldByName(QStringLiteral("aemail")).AsString().trimmed()};
    edtNomeFornecedor->SetText(FAchado.RazaoSocial);
    Atualizar();
}

void TfrmDlgEscolheFornecedorItensCotacao::spdFindFornecedorClick() {
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("FORNECEDORES")))
        throw ESecurityError(Tx("Acesso negado"));
    IBundlePtr dados;
    if (!TfrmDlgPesquisaForn::Pesquisar(dados) || !dados) return;
    edtCodFornecedor->SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
    edtCodFornecedorExit();
}

void TfrmDlgEscolheFornecedorItensCotacao::btnAdicionarClick() {
    if (FAchado.Codigo <= 0) return;
    if (!TCNPJ::EhValido(FAchado.Cnpj, true) || !TValidador::ValidarEmail(FAchado.Email))
        throw uAppCore::EValidationError(
            Tx("Não é possível adicionar um fornecedor na cotação se este não tiver CNPJ e email cadastrados"));
    for (int i = 0; i < dbgFornecedores->topLevelItemCount(); ++i)
        if (dbgFornecedores->topLevelItem(i)->data(0, Qt::UserRole).toInt() == FAchado.Codigo)
            throw uAppCore::EValidationError(Tx("O fornecedor informado já foi adicionado"));
    auto* item = new QTreeWidgetItem(dbgFornecedores, {QStringLiteral("%1").arg(FAchado.Codigo, 6, 10, QLatin1Char('0')),
                                                       FAchado.RazaoSocial, FAchado.Fantasia});
    item->setData(0, Qt::UserRole, FAchado.Codigo);
    FAchado = {};
    edtCodFornecedor->SetText(QString());
    edtNomeFornecedor->SetText(QString());
    edtCodFornecedor->setFocus();
    Atualizar();
}

void TfrmDlgEscolheFornecedorItensCotacao::btnLimparClick() {
    dbgFornecedores->clear();
    Atualizar();
}

void TfrmDlgEscolheFornecedorItensCotacao::btnOkClick() {
    if (dbgFornecedores->topLevelItemCount() == 0)
        throw uAppCore::EValidationError(Tx("Nenhum fornecedor foi informado. Verifique e tente novamente"));
    SetModalResult(mrOk);
}

QJsonObject TfrmDlgEscolheFornecedorItensCotacao::Escolhidos() const {
    QJsonArray lista;
    for (int i = 0; i < dbgFornecedores->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = dbgFornecedores->topLevelItem(i);
        lista.append(QJsonObject{{QStringLiteral("acodfornecedor"), item->data(0, Qt::UserRole).toInt()},
                                 {QStringLiteral("arazaosocial"), item->text(1)},
                                 {QStringLiteral("afantasia"), item->text(2)}});
    }
    return QJsonObject{{QStringLiteral("data"), lista}};
}

bool TfrmDlgEscolheFornecedorItensCotacao::Escolher(QJsonObject& Dados) {
    TFormPtr<TfrmDlgEscolheFornecedorItensCotacao> f(TForm::Create<TfrmDlgEscolheFornecedorItensCotacao>());
    if (f->ShowModal() != mrOk) return false;
    Dados = f->Escolhidos();
    return true;
}
