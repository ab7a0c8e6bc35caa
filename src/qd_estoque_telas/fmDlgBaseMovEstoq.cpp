#include "fmDlgBaseMovEstoq.h"

#include "uCamposEstoque.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <uAberturasProdutos.h>
#include <uAppCore.h>
#include <uGravacaoNaSessao.h>
#include <ztButton.h>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using uCamposEstoque::SoLeitura;

TfrmDlgBaseMovEstoq::TfrmDlgBaseMovEstoq(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner), FProdutos(nullptr, false, 0) {
    SetCaption(QStringLiteral("Movimentação do Estoque"));
    SetClientSize(560, 380);
    SetKeyPreview(true);

    pgcMovimento = new QTabWidget(Corpo());
    pgcMovimento->setObjectName(QStringLiteral("pgcMovimento"));
    tsTransferencia = new QWidget;
    tsTransferencia->setObjectName(QStringLiteral("tsTransferencia"));
    tsMovimentacao = new QWidget;
    tsMovimentacao->setObjectName(QStringLiteral("tsMovimentacao"));
    pgcMovimento->addTab(tsTransferencia, QStringLiteral("Transferência"));
    pgcMovimento->addTab(tsMovimentacao, QStringLiteral("Movimentação"));
    btnAuditoria = new TztButton(Corpo());
    btnAuditoria->setObjectName(QStringLiteral("btnAuditoria"));
    btnAuditoria->SetCaption(QStringLiteral("Auditoria"));

    edtCodigo = new TztEdit(tsMovimentacao, QStringLiteral("edtCodigo"));
    edtCodigo->setToolTip(QStringLiteral(
        "Digite o código do produto que quer movimentar ou pressione (F3) para pesquisar. "));
    spdFindProduto = new QToolButton(tsMovimentacao);
    spdFindProduto->setObjectName(QStringLiteral("spdFindProduto"));
    spdFindProduto->setFocusPolicy(Qt::NoFocus);
    edtDescricao = SoLeitura(tsMovimentacao, "edtDescricao");
    edtUnidade = SoLeitura(tsMovimentacao, "edtUnidade");
    edtUnidade->SetText(QStringLiteral("UN"));
    edtLocalizacao = SoLeitura(tsMovimentacao, "edtLocalizacao");
    edtQuantidade = new TNumEdit(tsMovimentacao, QStringLiteral("edtQuantidade"));
    edtQuantidade->SetDecimals(3);
    edtQuantidade->SetAsFloat(0);
    cbxSetor = new QComboBox(tsMovimentacao);
    cbxSetor->setObjectName(QStringLiteral("cbxSetor"));
    btnLancar = new TztButton(tsMovimentacao);
    btnLancar->setObjectName(QStringLiteral("btnLancar"));
    btnLancar->SetCaption(QStringLiteral("Lançar"));
    btnLancar->setToolTip(QStringLiteral("Lanca o Movimento"));

    auto* rotulo = [](const char* Texto, QWidget* Pai, QWidget* Companheiro) {
        auto* l = new QLabel(QString::fromUtf8(Texto), Pai);
        l->setBuddy(Companheiro);
        return l;
    }("&Produto (F3):", tsMovimentacao, edtCodigo);
    LayoutMovimentacao = new QGridLayout(tsMovimentacao);
    auto* codigo = new QHBoxLayout;
    codigo->addWidget(edtCodigo);
    codigo->addWidget(spdFindProduto);
    LayoutMovimentacao->addWidget(rotulo, 0, 0);
    LayoutMovimentacao->addLayout(codigo, 0, 1);
    LayoutMovimentacao->addWidget(edtDescricao, 0, 2, 1, 3);
    LayoutMovimentacao->addWidget(new QLabel(QStringLiteral("Unidade:"), tsMovimentacao), 1, 0);
    LayoutMovimentacao->addWidget(edtUnidade, 1, 1);
    LayoutMovimentacao->addWidget(new QLabel(QStringLiteral("Localização:"), tsMovimentacao), 1, 2);
    LayoutMovimentacao->addWidget(edtLocalizacao, 1, 3, 1, 2);
    auto* lblQtde = new QLabel(QStringLiteral("Qtde"), tsMovimentacao);
    lblQtde->setBuddy(edtQuantidade);
    LayoutMovimentacao->addWidget(lblQtde, 2, 0);
    LayoutMovimentacao->addWidget(edtQuantidade, 2, 1);
    auto* lblSetor = new QLabel(QStringLiteral("Setor:"), tsMovimentacao);
    lblSetor->setBuddy(cbxSetor);
    LayoutMovimentacao->addWidget(lblSetor, 2, 2);
    LayoutMovimentacao->addWidget(cbxSetor, 2, 3, 1, 2);
    LayoutMovimentacao->addWidget(btnLancar, 9, 4);
    LayoutMovimentacao->setColumnStretch(2, 1);
    LayoutMovimentacao->setRowStretch(8, 1);

    auto* v = new QVBoxLayout(Corpo());
    v->setContentsMargins(8, 8, 8, 4);
    v->addWidget(pgcMovimento, 1);
    auto* baixo = new QHBoxLayout;
    baixo->addWidget(btnAuditoria);
    baixo->addStretch(1);
    v->addLayout(baixo);

    btnOk->SetCaption(QStringLiteral("&Fechar"));
    btnCancela->hide();
    btnAjuda->hide();
    setTabOrder(edtCodigo, edtQuantidade);
    setTabOrder(edtQuantidade, cbxSetor);
    setTabOrder(cbxSetor, btnLancar);

    Ligar(edtCodigo, &TztCustomEdit::Exit, this, &TfrmDlgBaseMovEstoq::edtCodigoExit);
    Ligar(spdFindProduto, &QToolButton::clicked, this, &TfrmDlgBaseMovEstoq::spdFindProdutoClick);
    Ligar(btnLancar, &QPushButton::clicked, this, &TfrmDlgBaseMovEstoq::btnLancarClick);
    Ligar(btnAuditoria, &QPushButton::clicked, this, &TfrmDlgBaseMovEstoq::btnAuditoriaClick);
}

TfrmDlgBaseMovEstoq::~TfrmDlgBaseMovEstoq() = default;

bool TfrmDlgBaseMovEstoq::ComRomaneio() { return Config && Config->GetPermiteEmissaoRomaneio(); }

void TfrmDlgBaseMovEstoq::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    if (Config) TConfig::ConfigurarEditCodProduto(*edtCodigo);
    edtDescricao->SetText(QString());
    CarregarSetores(*cbxSetor, ComRomaneio() ? QStringLiteral("select * from SETORES_EMP\nwhere (id > 1000) order by id")
                                             : QStringLiteral("select * from SETORES_EMP order by id"));
    cbxSetor->setCurrentIndex(cbxSetor->findData(ComRomaneio() ? 1001 : 1));
    QPixmap imagem;
    CarregarImagemDaBarra(24, imagem);
    spdFindProduto->setIcon(imagem);
}

void TfrmDlgBaseMovEstoq::CarregarSetores(QComboBox& Lista, const QString& Sql, const QVariantMap& Parametros) {
    Lista.clear();
    IConsultaPtr q = NovaConsultaNoContexto(TDBContext::Compartilhado());
    q->GetSQL().SetText(Sql);
    for (auto it = Parametros.cbegin(); it != Parametros.cend(); ++it) q->ParamByName(it.key()).SetValue(*it);
    q->Open();
    for (; !q->Eof(); q->Next()) {
        const int id = q->FieldByName(QStringLiteral("ID")).AsInteger();
        Lista.addItem(QStringLiteral("%1 - %2").arg(id).arg(q->FieldByName(QStringLiteral("NOME")).AsString().trimmed()),
                      id);
    }
}

int TfrmDlgBaseMovEstoq::SetorEscolhido(const QComboBox& Lista) {
    const QVariant v = Lista.currentData();
    return v.isValid() && !v.isNull() ? v.toInt() : -1;
}

QString TfrmDlgBaseMovEstoq::GetCodigoProduto() { return uCamposEstoque::CodigoProduto(*edtCodigo); }

void TfrmDlgBaseMovEstoq::ValidarProduto(const QString& Codigo) {
    if (Codigo.isEmpty() || !FProdutos.LocalizarProduto(Codigo))
        throw uAppCore::EValidationError(QStringLiteral("Produto não cadastrado"));
    if (FProdutos.EhServico()) throw uAppCore::EValidationError(QStringLiteral("Serviço não tem estoque"));
}

void TfrmDlgBaseMovEstoq::edtCodigoExit() {
    const QString codigo = uCamposEstoque::CodigoProduto(*edtCodigo);
    if (codigo.isEmpty()) return;
    if (!FProdutos.LocalizarProduto(codigo)) {
        MessageBox(QStringLiteral("Produto não cadastrado"), QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING);
        if (edtCodigo->isEnabled()) edtCodigo->setFocus();
        Abort();
    }
    edtDescricao->SetText(FProdutos.GetDescricao());
    edtUnidade->SetText(FProdutos.GetUnidade());
    edtLocalizacao->SetText(FProdutos.GetLocalizacao());
}

void TfrmDlgBaseMovEstoq::spdFindProdutoClick() {
    const IBundlePtr dados = TAberturasProdutos::ProdutoPesquisado(2);
    if (!dados) return;
    edtCodigo->SetText(dados->GetString(QStringLiteral("ident")));
    edtDescricao->SetText(dados->GetString(QStringLiteral("descricao")));
}

void TfrmDlgBaseMovEstoq::btnLancarClick() {
    ValidarProduto(GetCodigoProduto());
    Lancar();
}

void TfrmDlgBaseMovEstoq::btnAuditoriaClick() {
    const QString codigo = GetCodigoProduto();
    if (codigo.isEmpty()) {
        MessageBox(QStringLiteral("Código do Produto não informado"), QStringLiteral("Auditoria"), MB_OK | MB_ICONERROR);
        return;
    }
    ExigirDireito(QStringLiteral("RAUDITORIA"), &TPermissoes::PodeAcessar);
    ValidarProduto(codigo);
    if (TAberturasProdutos::AuditoriaDesdeImplantacao)
        TAberturasProdutos::AuditoriaDesdeImplantacao(FProdutos.GetCodProduto());
}

void TfrmDlgBaseMovEstoq::NaSessao(const std::function<void(IConnectionSession&, TProdutos&)>& Acao) {
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    GravarEmTransacao(*sessao, [&] {
        TProdutos produto(nullptr, sessao->Contexto(), false, 0);
        if (!produto.FindByKey(FProdutos.GetCodProduto()))
            throw uAppCore::EValidationError(QStringLiteral("Produto não cadastrado"));
        Acao(*sessao, produto);
    });
}

void TfrmDlgBaseMovEstoq::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == TShiftState() && focusWidget() == edtCodigo) {
        Key = 0;
        spdFindProdutoClick();
        return;
    }
    if (Key == VK_F7 && Shift == TShiftState() && pgcMovimento->isTabVisible(pgcMovimento->indexOf(tsMovimentacao)) &&
        tsMovimentacao->isEnabled()) {
        Key = 0;
        pgcMovimento->setCurrentWidget(tsMovimentacao);
        edtCodigo->setFocus();
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}
