#include "fmDlgReimpressaoComprovanteCredito.h"

#include "fmDlgEscolheDestinoComprovanteCreditoDev.h"
#include "fmDlgPesquisaCredito.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <dmConfig.h>
#include "uBotaoPesquisa.h"
#include <uAppCore.h>
#include <uComprovantesDevolucao.h>
#include <uRessarcimentos.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QDesktopServices>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QUrl>

namespace fmDlgReimpressaoComprovanteCredito_impl {
const QString Destinos = QStringLiteral("ReimpressaoComprovanteDevolucaoVenda");
}  // namespace fmDlgReimpressaoComprovanteCredito_impl

namespace reimp_impl = fmDlgReimpressaoComprovanteCredito_impl;

TfrmDlgReimpressaoComprovanteCredito::TfrmDlgReimpressaoComprovanteCredito(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgReimpressaoComprovanteCredito"));
    SetCaption(QStringLiteral("Reimpressão do comprovante de crédito"));
    SetClientSize(420, 180);
    auto* form = new QFormLayout(Corpo());
    edtNumero = new TztEdit(Corpo(), QStringLiteral("edtNumero"));
    edtNumero->SetEditStyle(esInteger);
    edtNumero->SetMaxLength(9);
    chkImpressoraTermica = new QCheckBox(QStringLiteral("Imprimir em Impressora Térmica"), Corpo());
    chkImpressoraTermica->setObjectName(QStringLiteral("chkImpressoraTermica"));
    chkImpressoraTermica->setToolTip(QStringLiteral("A impressora para comprovante de créditos, deve ser configurada "
                                                    "em: Quindora/Configurações/Financeiro"));
    chkImprimirPDF = new QCheckBox(QStringLiteral("Imprimir em Arquivo PDF"), Corpo());
    chkImprimirPDF->setObjectName(QStringLiteral("chkImprimirPDF"));
    spdPesquisar = NovoBotaoPesquisa(Corpo(), QStringLiteral("spdPesquisar"), QStringLiteral("Pesquisar créditos (F3)"));
    auto* numero = new QHBoxLayout;
    numero->addWidget(edtNumero);
    numero->addWidget(spdPesquisar);
    numero->addStretch();
    form->addRow(QStringLiteral("Número do crédito:"), numero);
    form->addRow(QString(), chkImpressoraTermica);
    form->addRow(QString(), chkImprimirPDF);
    LigarDestinosComprovante(this, chkImpressoraTermica, chkImprimirPDF, reimp_impl::Destinos);
    btnCancela->setText(QStringLiteral("Fechar"));
    btnOk->SetModalResult(mrNone);
    Ligar(spdPesquisar, &QAbstractButton::clicked, this, &TfrmDlgReimpressaoComprovanteCredito::PesquisarCredito);
    Ligar(btnOk, &QPushButton::clicked, this, [this] {
        const QString arquivo = Reimprimir();
        if (!arquivo.isEmpty()) QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo));
    });
}

TfrmDlgReimpressaoComprovanteCredito::~TfrmDlgReimpressaoComprovanteCredito() {
    GravarDestinosComprovante(chkImpressoraTermica, chkImprimirPDF, reimp_impl::Destinos);
}

void TfrmDlgReimpressaoComprovanteCredito::PesquisarCredito() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCredito::Pesquisar(dados)) return;
    edtNumero->SetText(dados->GetString(QStringLiteral("num_credito")));
    edtNumero->setFocus();
}

void TfrmDlgReimpressaoComprovanteCredito::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && ActiveControl() == edtNumero) {
        Key = 0;
        PesquisarCredito();
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

QString TfrmDlgReimpressaoComprovanteCredito::Reimprimir() {
    if (!chkImpressoraTermica->isChecked() && !chkImprimirPDF->isChecked())
        throw uAppCore::EValidationError(
            QStringLiteral("Escolha onde deseja imprimir o comprovante de crédito e tente novamente"));
    const int numero = int(edtNumero->AsInteger());
    QString texto;
    try {
        texto = TRessarcimentos::ComprovanteCredito(numero);
    } catch (const uAppCore::ERecNotFoundError& e) {
        edtNumero->setFocus();
        throw uAppCore::EValidationError(e.Message());
    }
    if (texto.trimmed().isEmpty())
        throw uAppCore::EValidationError(
            QStringLiteral("Não foi possível realizar operação. O arquivo do comprovante não foi localizado"));
    const IConfigurationPtr config = ConfiguracaoComprovanteCredito();
    if (chkImpressoraTermica->isChecked()) {
        TImpressorComprovanteTermico t(config);
        t.OnPergunta = &MessageBox;
        t.Imprimir(texto);
        return {};
    }
    const QString arquivo = ArquivoComprovante(QStringLiteral("devolucao"), numero);
    TImpressorComprovantePdf pdf(config, arquivo);
    pdf.OnPergunta = &MessageBox;
    return pdf.Imprimir(texto) ? arquivo : QString();
}

void TfrmDlgReimpressaoComprovanteCredito::Executar() {
    TFormPtr<TfrmDlgReimpressaoComprovanteCredito> f(TForm::Create<TfrmDlgReimpressaoComprovanteCredito>());
    f->ShowModal();
}
