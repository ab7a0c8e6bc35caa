#include "fmDlgObterCodigoProduto.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmProdutos.h>
#include <fmDlgPesquisaProduto.h>
#include <ztButton.h>

#include <QApplication>
#include <QColor>
#include <QGridLayout>
#include <QLabel>

namespace fmDlgObterCodigoProduto_impl {

// Codes, references and barcodes hold digits, letters and "-", "." and "/";
// letters are taken in upper case, anything else beeps.
class TEditCodigo : public TztEdit {
public:
    using TztEdit::TztEdit;

protected:
    void KeyPress(QChar& Key) override {
        if (Key.unicode() < 32) return;
        Key = Key.toUpper();
        const bool aceito = (Key >= u'0' && Key <= u'9') || (Key >= u'A' && Key <= u'Z') || Key == u'-' ||
                            Key == u'.' || Key == u'/';
        if (!aceito) {
            QApplication::beep();
            Key = QChar();
        }
    }
};

constexpr int OpcoesPesquisa = 10;  // stock shown, reference or barcode required

}  // namespace fmDlgObterCodigoProduto_impl

using namespace fmDlgObterCodigoProduto_impl;

TfrmDlgObterCodigoProduto::TfrmDlgObterCodigoProduto(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgObterCodigoProduto"));
    SetCaption(QStringLiteral("Informe o código do produto"));
    SetClientSize(460, 170);
    auto* grade = new QGridLayout(Corpo());
    grade->setContentsMargins(12, 12, 12, 8);
    edtCodigo = new TEditCodigo(Corpo(), QStringLiteral("edtCodigo"));
    lblCodigo = new QLabel(QStringLiteral("Informe o Produto:"), Corpo());
    lblCodigo->setObjectName(QStringLiteral("lblCodigo"));
    lblCodigo->setBuddy(edtCodigo);
    btnPesquisar = new TztButton(Corpo(), QStringLiteral("btnPesquisar"));
    btnPesquisar->SetCaption(QStringLiteral("..."));
    btnPesquisar->setToolTip(QStringLiteral("Pesquisar o produto (F3)"));
    btnPesquisar->setFixedSize(25, 23);
    btnPesquisar->setFocusPolicy(Qt::NoFocus);
    edtDescricao = new TztEdit(Corpo(), QStringLiteral("edtDescricao"));
    // Shown, never typed into; readable, where a disabled edit greys its text out.
    edtDescricao->setReadOnly(true);
    edtDescricao->setFocusPolicy(Qt::NoFocus);
    edtDescricao->SetColor(QColor(192, 192, 192));
    grade->addWidget(lblCodigo, 0, 0, 1, 2);
    grade->addWidget(edtCodigo, 1, 0);
    grade->addWidget(btnPesquisar, 1, 1);
    grade->addWidget(edtDescricao, 2, 0, 1, 2);
    grade->setRowStretch(3, 1);
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgObterCodigoProduto::btnOkClick);
    Ligar(btnPesquisar, &QPushButton::clicked, this, &TfrmDlgObterCodigoProduto::btnPesquisarClick);
    Ligar(edtCodigo, &TztCustomEdit::Exit, this, &TfrmDlgObterCodigoProduto::edtCodigoExit);
}

TfrmDlgObterCodigoProduto::~TfrmDlgObterCodigoProduto() = default;

void TfrmDlgObterCodigoProduto::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    FProdutos = std::make_unique<TProdutos>();
    TConfig::ConfigurarEditCodProduto(*edtCodigo);
}

void TfrmDlgObterCodigoProduto::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && !(Shift & ssShift) && edtCodigo->hasFocus()) {
        Key = 0;
        btnPesquisarClick();
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

bool TfrmDlgObterCodigoProduto::Localizar() {
    FCodigo.clear();
    const QString texto = edtCodigo->Text().trimmed();
    FTextoLocalizado = texto;
    if (texto.isEmpty()) {
        edtDescricao->clear();
        return false;
    }
    // A reference that is also some other product's code finds the product
    // of that reference first.
    bool achou = Config->GetReferenciaOuCodigo() && FProdutos->LocalizarPorReferencia(texto);
    if (!achou && GetLocalConfig().GetUsarCodBarras()) achou = FProdutos->LocalizarPorCodBarras(texto);
    if (!achou) achou = FProdutos->FindByKey(texto);
    if (!achou) {
        edtDescricao->clear();
        MessageBox(QStringLiteral("Produto não cadastrado"), Caption(), MB_ICONINFORMATION | MB_OK);
        return false;
    }
    FCodigo = FProdutos->GetCodProduto();
    edtDescricao->SetText(FProdutos->GetDescricao());
    return true;
}

void TfrmDlgObterCodigoProduto::edtCodigoExit() {
    if (ModalResult() != mrNone) return;
    Localizar();
}

void TfrmDlgObterCodigoProduto::btnPesquisarClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaProduto::Pesquisar(dados, OpcoesPesquisa)) return;
    edtCodigo->SetText(dados->GetString(QStringLiteral("codigo")));
    edtDescricao->SetText(dados->GetString(QStringLiteral("descricao")));
    edtCodigo->setFocus();
}

// Only a product found closes the prompt, and it is the one the box shows:
// a text not yet looked up is looked up first (a failed look-up has said so).
void TfrmDlgObterCodigoProduto::btnOkClick() {
    if (edtCodigo->Text().trimmed() != FTextoLocalizado || FTextoLocalizado.isEmpty()) {
        if (!Localizar() && FTextoLocalizado.isEmpty())
            MessageBox(QStringLiteral("Produto não cadastrado"), Caption(), MB_ICONINFORMATION | MB_OK);
    }
    if (FCodigo.isEmpty()) {
        edtCodigo->setFocus();
        edtCodigo->selectAll();
        return;
    }
    SetModalResult(mrOk);
}

bool TfrmDlgObterCodigoProduto::Obter(QString& Codigo) {
    TFormPtr<TfrmDlgObterCodigoProduto> dialogo(TForm::Create<TfrmDlgObterCodigoProduto>());
    if (dialogo->ShowModal() != mrOk) return false;
    Codigo = dialogo->CodigoEncontrado();
    return true;
}
