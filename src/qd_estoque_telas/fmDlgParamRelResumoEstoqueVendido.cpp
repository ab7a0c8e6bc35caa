#include "fmDlgParamRelResumoEstoqueVendido.h"

#include "repResumoEstoqueVendido.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmEmpresas.h>
#include <fmDlgStatus.h>
#include <uAppCore.h>
#include <uAppCoreSistema.h>
#include <uAppCoreValidadores.h>
#include <ztButton.h>

#include <QFile>
#include <QLabel>
#include <QVBoxLayout>

namespace fmDlgParamRelResumoEstoqueVendido_impl {

const QString LinkPortal = QStringLiteral("https://www.nfe.fazenda.gov.br/portal/principal.aspx");

}  // namespace fmDlgParamRelResumoEstoqueVendido_impl

using namespace fmDlgParamRelResumoEstoqueVendido_impl;

TfrmDlgParamRelResumoEstoqueVendido::TfrmDlgParamRelResumoEstoqueVendido(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner) {
    CriarComponentes();
}

void TfrmDlgParamRelResumoEstoqueVendido::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgParamRelResumoEstoqueVendido"));
    SetCaption(QStringLiteral("Resumo do estoque vendido no dia"));
    SetClientSize(420, 150);
    btnAjuda->hide();
    edtEmail = new TztEdit(Corpo(), QStringLiteral("edtEmail"));
    auto* rotulo = new QLabel(QStringLiteral("Email do destinatário"), Corpo());
    rotulo->setBuddy(edtEmail);
    auto* v = new QVBoxLayout(Corpo());
    v->setContentsMargins(10, 10, 10, 4);
    v->addWidget(rotulo);
    v->addWidget(edtEmail);
    v->addStretch(1);
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgParamRelResumoEstoqueVendido::EnviarResumo);
}

void TfrmDlgParamRelResumoEstoqueVendido::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    edtEmail->SetText(GetLocalConfig().LerString(ChaveDestinatario(), QString()));
}

void TfrmDlgParamRelResumoEstoqueVendido::Exibir() {
    TFormPtr<TfrmDlgParamRelResumoEstoqueVendido> f(TForm::Create<TfrmDlgParamRelResumoEstoqueVendido>());
    f->ShowModal();
}

QString TfrmDlgParamRelResumoEstoqueVendido::CorpoHtml(const QString& Data, const QString& Remetente,
                                                        const QString& EmailEmpresa) {
    return QStringLiteral(
               "<html><head><meta charset=\"utf-8\"></head>"
               "<body style=\"font-family: Verdana; font-size: small\">"
               "<table align=\"center\" width=\"600\" cellpadding=\"8\" style=\"font-family: Verdana; "
               "font-size: small\">"
               "<tr><td style=\"background-color: #8B0000; height: 8px\"></td></tr>"
               "<tr><td>Depto de vendas,<br><br>"
               "Em anexo segue arquivo PDF referente ao resumo do estoque vendido no dia "
               "<b style=\"color: #8B0000\">%1</b>.<br><br>"
               "Link: <a href=\"%2\">%2</a><br><br>"
               "Anteciosamente, %3<br><br>"
               "<span style=\"font-size: x-small\">Não responda este email. É um email automático. Para entrar em "
               "contato, envie um email para %4</span></td></tr>"
               "</table></body></html>")
        .arg(Data.toHtmlEscaped(), LinkPortal, Remetente.toHtmlEscaped(), EmailEmpresa.toHtmlEscaped());
}

void TfrmDlgParamRelResumoEstoqueVendido::EnviarResumo() {
    const QString destinatario = edtEmail->Text().trimmed();
    QString arquivo;
    TfrmDlgStatus* status = MostrarStatus(QStringLiteral("Aguarde, obtendo dados para enviar e-mail..."), true, 100);
    bool concluido = false;
    const auto concluir = [&] {
        if (concluido) return;
        concluido = true;
        if (!arquivo.isEmpty() && QFile::exists(arquivo)) QFile::remove(arquivo);
        FecharStatus(status);
        GetLocalConfig().GravarString(ChaveDestinatario(), destinatario);
    };
    try {
        TCursorGuard ampulheta;
        if (!TValidador::ValidarEmail(destinatario))
            throw uAppCore::EValidationError(QStringLiteral("Informe um e-mail válido e tente novamente"));
        const TDateTime hoje = Date();
        const IPeriodoPtr periodo = std::make_shared<TPeriodo>(QVariant::fromValue(hoje), QVariant::fromValue(hoje));
        const bool houveVendas = TqrResumoEstoqueVendido::GerarPdf(*periodo, arquivo);
        status->SetMensagem(QStringLiteral("Aguarde, gerando relatório para anexar ao e-mail..."));
        if (!houveVendas) {
            concluir();
            MessageBox(QStringLiteral("Não houve vendas hoje"), QStringLiteral("Informação"),
                       MB_OK | MB_ICONINFORMATION);
            return;
        }
        TSMTPData smtp;
        if (Config) Config->PreencherDadosSMTP(0, smtp);
        if (smtp.NomeRemetente.trimmed().isEmpty() && EmpresaAtual) smtp.NomeRemetente = EmpresaAtual->GetFantasia();
        const QString emailEmpresa =
            EmpresaAtual ? EmpresaAtual->GetDataSet().FieldByName(QStringLiteral("AEMAIL")).AsString().trimmed()
                         : QString();
        status->SetMensagem(QStringLiteral("Aguarde, enviando e-mail... <") + destinatario + u'>');
        const QStringList anexos{arquivo};
        EnviarEmail(smtp, destinatario, QStringLiteral("Relatório de resumo do estoque vendido"), true, &anexos,
                    CorpoHtml(FormatDateTime(QStringLiteral("dd/mm/yyyy"), hoje), smtp.NomeRemetente, emailEmpresa));
    } catch (...) {
        concluir();
        throw;
    }
    concluir();
}
