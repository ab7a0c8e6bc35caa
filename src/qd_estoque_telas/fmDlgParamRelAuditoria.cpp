#include "fmDlgParamRelAuditoria.h"

#include "uCamposEstoque.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmEmpresas.h>
#include <dmImageLists.h>
#include <fmDlgStatus.h>
#include <frPeriodo.h>
#include <repAuditoria.h>
#include <uAberturasProdutos.h>
#include <uAppCore.h>
#include <ztButton.h>

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QToolButton>

TfrmDlgParamRelAuditoria::TfrmDlgParamRelAuditoria(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner), FProdutos(nullptr, false, 0) {
    CriarComponentes();
}

TfrmDlgParamRelAuditoria::~TfrmDlgParamRelAuditoria() = default;

void TfrmDlgParamRelAuditoria::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgParamRelAuditoria"));
    SetCaption(QStringLiteral("Escolha do Produto"));
    SetClientSize(520, 330);
    SetKeyPreview(true);
    btnAjuda->hide();

    lblPrompt = new QLabel(QStringLiteral("Informe o Código: "), Corpo());
    lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    edtCodigo = new TztEdit(Corpo(), QStringLiteral("edtCodigo"));
    lblPrompt->setBuddy(edtCodigo);
    spdFindProduto = new QToolButton(Corpo());
    spdFindProduto->setObjectName(QStringLiteral("spdFindProduto"));
    spdFindProduto->setFocusPolicy(Qt::NoFocus);
    spdFindProduto->setToolTip(QStringLiteral("Clique aqui para pesquisar os Produtos."));
    lblDescricao = new QLabel(Corpo());
    lblDescricao->setObjectName(QStringLiteral("lblDescricao"));
    lblDescricao->setWordWrap(true);
    fmePeriodo1 = new TfmePeriodo(Corpo());
    fmePeriodo1->setObjectName(QStringLiteral("fmePeriodo1"));
    chkDesdeUltInic = new QCheckBox(QStringLiteral("Desde ult. Inicialização"), Corpo());
    chkDesdeUltInic->setObjectName(QStringLiteral("chkDesdeUltInic"));
    chkDesdeUltInic->setChecked(true);
    auto* grpSaida = new QGroupBox(QStringLiteral("Saída"), Corpo());
    grpSaida->setObjectName(QStringLiteral("grpSaida"));
    rbImpressora = new QRadioButton(QStringLiteral("&Impressora"), grpSaida);
    rbImpressora->setObjectName(QStringLiteral("rbImpressora"));
    rbVideo = new QRadioButton(QStringLiteral("&Video"), grpSaida);
    rbVideo->setObjectName(QStringLiteral("rbVideo"));
    rbVideo->setChecked(true);
    auto* saida = new QHBoxLayout(grpSaida);
    saida->addWidget(rbImpressora);
    saida->addWidget(rbVideo);
    saida->addStretch(1);

    auto* grade = new QGridLayout(Corpo());
    grade->setContentsMargins(10, 8, 10, 4);
    auto* codigo = new QHBoxLayout;
    codigo->addWidget(edtCodigo, 1);
    codigo->addWidget(spdFindProduto);
    grade->addWidget(lblPrompt, 0, 0);
    grade->addLayout(codigo, 0, 1);
    grade->addWidget(lblDescricao, 1, 0, 1, 2);
    grade->addWidget(fmePeriodo1, 2, 0, 1, 2);
    grade->addWidget(chkDesdeUltInic, 3, 0, 1, 2);
    grade->addWidget(grpSaida, 4, 0, 1, 2);
    grade->setColumnStretch(1, 1);
    grade->setRowStretch(5, 1);
    setTabOrder(edtCodigo, fmePeriodo1);
    setTabOrder(fmePeriodo1, chkDesdeUltInic);
    setTabOrder(chkDesdeUltInic, rbImpressora);

    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgParamRelAuditoria::btnOkClick);
    Ligar(edtCodigo, &TztCustomEdit::Enter, this, [this] { FLocalizado = false; });
    Ligar(edtCodigo, &TztCustomEdit::Exit, this, &TfrmDlgParamRelAuditoria::edtCodigoExit);
    Ligar(spdFindProduto, &QToolButton::clicked, this, &TfrmDlgParamRelAuditoria::spdFindProdutoClick);
}

void TfrmDlgParamRelAuditoria::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    if (Config) {
        lblPrompt->setText(Config->GetReferenciaOuCodigo() ? QStringLiteral("Informe a Referência: ")
                                                           : QStringLiteral("Informe o Código: "));
        TConfig::ConfigurarEditCodProduto(*edtCodigo);
    }
    QPixmap imagem;
    CarregarImagemDaBarra(24, imagem);
    spdFindProduto->setIcon(imagem);
    lblDescricao->clear();
}

bool TfrmDlgParamRelAuditoria::Exibir(const QString& CodProduto) {
    TFormPtr<TfrmDlgParamRelAuditoria> f(TForm::Create<TfrmDlgParamRelAuditoria>());
    f->edtCodigo->SetText(CodProduto);
    return f->ShowModal() == mrOk;
}

void TfrmDlgParamRelAuditoria::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && edtCodigo->hasFocus()) {
        Key = 0;
        spdFindProdutoClick();
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

// The codes hold capitals, digits and a few separators only.
void TfrmDlgParamRelAuditoria::FormKeyPress(QChar& Key) {
    TfrmDlgOkCancelHelpApp::FormKeyPress(Key);
    if (!edtCodigo->hasFocus() || Key.unicode() < u' ') return;
    Key = Key.toUpper();
    const char16_t c = Key.unicode();
    const bool aceito = c == u' ' || c == u'-' || c == u'.' || c == u'/' || c == u'@' || (c >= u'0' && c <= u'9') ||
                        (c >= u'A' && c <= u'Z');
    if (!aceito) {
        Key = QChar();
        QApplication::beep();
    }
}

bool TfrmDlgParamRelAuditoria::Localizar(const QString& Codigo) {
    if (Config && Config->GetReferenciaOuCodigo() && FProdutos.LocalizarPorReferencia(Codigo)) return true;
    if (GetLocalConfig().GetUsarCodBarras() && FProdutos.LocalizarPorCodBarras(Codigo)) return true;
    return FProdutos.FindByKey(Codigo);
}

bool TfrmDlgParamRelAuditoria::MostrarProduto(const QString& Codigo) {
    FLocalizado = Localizar(Codigo);
    if (!FLocalizado) return false;
    lblDescricao->setText(FProdutos.GetDescricao());
    const QVariant encerramento = FProdutos.FieldByName(QStringLiteral("DENCERRAMENTO")).Value();
    if (!VarIsClear(encerramento)) fmePeriodo1->SetDataInicial(encerramento);
    return true;
}

void TfrmDlgParamRelAuditoria::edtCodigoExit() {
    const QString codigo = edtCodigo->Text().trimmed();
    if (codigo.isEmpty() || (edtCodigo->EditStyle() == esInteger && edtCodigo->AsInteger() == 0)) {
        lblDescricao->clear();
        return;
    }
    if (MostrarProduto(codigo) || QApplication::focusWidget() == btnCancela) return;
    MessageBox(QStringLiteral("Produto não cadastrado"), QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING);
    edtCodigo->setFocus();
    Abort();
}

void TfrmDlgParamRelAuditoria::spdFindProdutoClick() {
    const IBundlePtr dados = TAberturasProdutos::ProdutoPesquisado(10);
    if (!dados) return;
    edtCodigo->SetText(dados->GetString(QStringLiteral("ident")));
    lblDescricao->setText(dados->GetString(QStringLiteral("descricao")));
    FLocalizado = false;
}

void TfrmDlgParamRelAuditoria::btnOkClick() {
    const QString codigo = edtCodigo->Text().trimmed();
    if (codigo.isEmpty()) FLocalizado = false;
    if (!codigo.isEmpty() && !(FLocalizado ? Localizar(codigo) : MostrarProduto(codigo))) {
        FLocalizado = false;
        lblDescricao->setText(QStringLiteral("(PRODUTO NÃO CADASTRADO)"));
        return;
    }
    TfrmDlgStatus* status = MostrarStatus(QStringLiteral("Aguarde, enquanto os dados são coletados"), true, 100);
    try {
        TqrAuditoria::ImprimirComValidacao(fmePeriodo1->GetDataInicial(), fmePeriodo1->GetDataFinal(),
                                           FLocalizado ? FProdutos.GetCodProduto() : QString(), CodigoEmpresaAtual(),
                                           chkDesdeUltInic->isChecked(), rbVideo->isChecked());
    } catch (...) {
        FecharStatus(status);
        throw;
    }
    FecharStatus(status);
    SetModalResult(mrOk);
}
