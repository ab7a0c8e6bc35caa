#include "uPaginaCompras.h"

#include <CustomEdit.h>
#include <StdCtrls.h>
#include <dmConfig.h>
#include <ztCheckBox.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

TPaginaCompras::TPaginaCompras(TfrmDlgConfiguracoes& Dialogo)
    : TPaginaConfiguracoes(Dialogo, QStringLiteral("tbsCompras"), QStringLiteral("Configurações relativas as compras"),
                           true) {
    QGridLayout* g = NovoGrupo(QStringLiteral("Pedido de compras"));
    chkPermiteLancarNFEntSemPedCompra = new TztCheckBox(this, QStringLiteral("chkPermiteLancarNFEntSemPedCompra"));
    chkPermiteLancarNFEntSemPedCompra->SetCaption(QStringLiteral("Permite lançar nota sem pedido de compra?"));
    g->addWidget(chkPermiteLancarNFEntSemPedCompra, 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Condições Gerais"), this), 1, 0, 1, 2);
    memCondGeraisPedCompra = new QPlainTextEdit(this);
    memCondGeraisPedCompra->setObjectName(QStringLiteral("memCondGeraisPedCompra"));
    memCondGeraisPedCompra->setFixedHeight(70);
    g->addWidget(memCondGeraisPedCompra, 2, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Alertar falta de estoque na venda/pedido"), this), 3, 0);
    cboTipoAlertaFaltaEstoque = new QComboBox(this);
    cboTipoAlertaFaltaEstoque->setObjectName(QStringLiteral("cboTipoAlertaFaltaEstoque"));
    cboTipoAlertaFaltaEstoque->addItems(
        {QStringLiteral("Não alertar"), QStringLiteral("Quando o estoque ficar menor que o mínimo"),
         QStringLiteral("Quando o estoque ficar menor ou igual ao minimo ou ponto de ressuprimento")});
    g->addWidget(cboTipoAlertaFaltaEstoque, 3, 1);
    g->setColumnStretch(1, 1);

    g = NovoGrupo(QStringLiteral("Solicitações de compras"));
    chkAprovarSolicitacaoCompraAuto = new TztCheckBox(this, QStringLiteral("chkAprovarSolicitacaoCompraAuto"));
    chkAprovarSolicitacaoCompraAuto->SetCaption(QStringLiteral("Aprovar a solicitação de compra automaticamente"));
    g->addWidget(chkAprovarSolicitacaoCompraAuto, 0, 0);
    chkEnviarSolicitCompraAutoCotacao = new TztCheckBox(this, QStringLiteral("chkEnviarSolicitCompraAutoCotacao"));
    chkEnviarSolicitCompraAutoCotacao->SetCaption(
        QStringLiteral("Enviar a solicitação de compra automaticamente para cotação"));
    g->addWidget(chkEnviarSolicitCompraAutoCotacao, 1, 0);

    g = NovoGrupo(QStringLiteral("Cotação"));
    g->addWidget(
        new QLabel(QStringLiteral("Adicionar fornecedor automaticamente ao adicionar produto a cotação"), this), 0, 0,
        1, 3);
    cboIncluirFornAutoCotacao = new QComboBox(this);
    cboIncluirFornAutoCotacao->setObjectName(QStringLiteral("cboIncluirFornAutoCotacao"));
    cboIncluirFornAutoCotacao->addItems({
        QStringLiteral("0. Não adicionar nenhum fornecedor"),
        QStringLiteral("1. Adicionar apenas o último fornecedor do produto "),
        QStringLiteral("2. Adicionar os fornecedores vinculados ao produto"),
        QStringLiteral("3. Adicionar o último fornecedor e os fornecedores vinculados ao produto"),
        QStringLiteral("4. Adicionar os fornecedores vinculados aos grupos e subgrupos dos produtos"),
        QStringLiteral("5. Adicionar o último fornecedor e os fornecedores vinculados aos grupos e subgrupos dos "
                       "produtos"),
        QStringLiteral("6. Adicionar os fornecedores vinculados às marcas dos produtos"),
        QStringLiteral("7. Adicionar o último fornecedor e os fornecedores vinculados às marcas dos produtos"),
    });
    g->addWidget(cboIncluirFornAutoCotacao, 1, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Quantidade padrão de dias de validade da cotação"), this), 2, 0);
    edtDiasValidadeCotacao = new TztEdit(this, QStringLiteral("edtDiasValidadeCotacao"));
    edtDiasValidadeCotacao->SetEditStyle(esInteger);
    edtDiasValidadeCotacao->SetAlignment(taRightJustify);
    edtDiasValidadeCotacao->setFixedWidth(50);
    g->addWidget(edtDiasValidadeCotacao, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("dias"), this), 2, 2);
    g->setColumnStretch(2, 1);

    FCotacaoWeb = new QWidget(this);
    auto* web = new QGridLayout(FCotacaoWeb);
    web->setContentsMargins(0, 0, 0, 0);
    web->addWidget(new QLabel(QStringLiteral("Endereço cotaçao WEB"), FCotacaoWeb), 0, 0);
    edtEnderecoCotacaoWEB = new TztEdit(FCotacaoWeb, QStringLiteral("edtEnderecoCotacaoWEB"));
    web->addWidget(edtEnderecoCotacaoWEB, 0, 1, 1, 4);
    web->addWidget(new QLabel(QStringLiteral("Usuário:"), FCotacaoWeb), 1, 0);
    edtUsuarioCotacaoWEB = new TztEdit(FCotacaoWeb, QStringLiteral("edtUsuarioCotacaoWEB"));
    web->addWidget(edtUsuarioCotacaoWEB, 1, 1);
    web->addWidget(new QLabel(QStringLiteral("Senha:"), FCotacaoWeb), 1, 2);
    edtSenhaCotacaoWEB = new TztEdit(FCotacaoWeb, QStringLiteral("edtSenhaCotacaoWEB"));
    edtSenhaCotacaoWEB->setEchoMode(QLineEdit::Password);
    web->addWidget(edtSenhaCotacaoWEB, 1, 3);
    spdVerSenhaCotacaoWEB = new TSpeedButton(FCotacaoWeb, QStringLiteral("spdVerSenhaCotacaoWEB"));
    spdVerSenhaCotacaoWEB->SetCaption(QStringLiteral("Ver"));
    spdVerSenhaCotacaoWEB->setToolTip(QStringLiteral("Mantenha pressionado para ver a senha"));
    spdVerSenhaCotacaoWEB->setFocusPolicy(Qt::NoFocus);
    web->addWidget(spdVerSenhaCotacaoWEB, 1, 4);
    g->addWidget(FCotacaoWeb, 3, 0, 1, 3);

    Ligar(spdVerSenhaCotacaoWEB, &QToolButton::pressed, this,
          [this] { edtSenhaCotacaoWEB->setEchoMode(QLineEdit::Normal); });
    Ligar(spdVerSenhaCotacaoWEB, &QToolButton::released, this,
          [this] { edtSenhaCotacaoWEB->setEchoMode(QLineEdit::Password); });
    ExigirFaixa(edtDiasValidadeCotacao, 1, 15);
}

void TPaginaCompras::Criar() { FCotacaoWeb->setVisible(Config->GetTemCotacaoOnLine()); }

void TPaginaCompras::Carregar() {
    chkPermiteLancarNFEntSemPedCompra->SetChecked(Config->GetPermLanNFSemPedComp());
    memCondGeraisPedCompra->setPlainText(Config->GetCondGeraisPedCompra());
    MostrarIndice(cboTipoAlertaFaltaEstoque, Config->GetTipoAlertaFaltaEstoque());
    chkAprovarSolicitacaoCompraAuto->SetChecked(Config->GetAprovarSolicitCompraAuto());
    chkEnviarSolicitCompraAutoCotacao->SetChecked(Config->GetEnviarSolicCmpAutoCotacao());
    MostrarIndice(cboIncluirFornAutoCotacao, Config->GetTipoIncFornAutoCotacao());
    edtDiasValidadeCotacao->SetAsInteger(Config->GetDiasValidadeCotacao());
    edtEnderecoCotacaoWEB->SetText(Config->GetEnderecoCotacaoWeb());
    edtUsuarioCotacaoWEB->SetText(Config->GetUsuarioCotacaoWeb());
    edtSenhaCotacaoWEB->SetText(Config->GetSenhaCotacaoWeb());
}

void TPaginaCompras::Validar() {
    const qint64 dias = edtDiasValidadeCotacao->AsInteger();
    if (dias >= 1 && dias <= 15) return;
    // The nearest valid count is left for the user to confirm.
    edtDiasValidadeCotacao->SetAsInteger(dias < 1 ? 1 : 15);
    Erro(edtDiasValidadeCotacao, QStringLiteral("A quantidade de dias de validade da cotação deve está entre 1 e 15 "
                                                "dias. Verifique e tente novamente"));
}

void TPaginaCompras::GravarEmpresa() {
    Alterar(&TConfig::GetPermLanNFSemPedComp, &TConfig::SetPermLanNFSemPedComp,
            chkPermiteLancarNFEntSemPedCompra->Checked());
    Alterar(&TConfig::GetCondGeraisPedCompra, &TConfig::SetCondGeraisPedCompra, memCondGeraisPedCompra->toPlainText());
    Alterar(&TConfig::GetTipoAlertaFaltaEstoque, &TConfig::SetTipoAlertaFaltaEstoque,
            IndiceOu(cboTipoAlertaFaltaEstoque, Config->GetTipoAlertaFaltaEstoque()));
    Alterar(&TConfig::GetAprovarSolicitCompraAuto, &TConfig::SetAprovarSolicitCompraAuto,
            chkAprovarSolicitacaoCompraAuto->Checked());
    Alterar(&TConfig::GetEnviarSolicCmpAutoCotacao, &TConfig::SetEnviarSolicCmpAutoCotacao,
            chkEnviarSolicitCompraAutoCotacao->Checked());
    Alterar(&TConfig::GetTipoIncFornAutoCotacao, &TConfig::SetTipoIncFornAutoCotacao,
            IndiceOu(cboIncluirFornAutoCotacao, Config->GetTipoIncFornAutoCotacao()));
    Alterar(&TConfig::GetDiasValidadeCotacao, &TConfig::SetDiasValidadeCotacao,
            static_cast<int>(edtDiasValidadeCotacao->AsInteger()));
    Alterar(&TConfig::GetEnderecoCotacaoWeb, &TConfig::SetEnderecoCotacaoWeb, edtEnderecoCotacaoWEB->Text());
    Alterar(&TConfig::GetUsuarioCotacaoWeb, &TConfig::SetUsuarioCotacaoWeb, edtUsuarioCotacaoWEB->Text());
    Alterar(&TConfig::GetSenhaCotacaoWeb, &TConfig::SetSenhaCotacaoWeb, edtSenhaCotacaoWEB->Text());
}
