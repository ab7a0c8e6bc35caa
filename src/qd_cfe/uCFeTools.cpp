#include "uCFeTools.h"

#include "uCFe.h"
#include "uExtratoCFe.h"

#include <Classes.h>
#include <Cp1252.h>
#include <MessageHook.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>
#include <uAppCoreSistema.h>
#include <uAppCoreValidadores.h>
#include <uEscPosParser.h>
#include <uEscPosPdfDevice.h>
#include <uPosPrinter.h>
#include <uXmlGuardado.h>
#include <ztFunc.h>

#include <QCoreApplication>
#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace uCFeTools_impl {

const QString TituloEmail = QStringLiteral("Envio de Email");
const QString ModeloCFe = QStringLiteral("59");

QString Html(const QString& Texto) { return Texto.toHtmlEscaped(); }

QString CorpoEmail(const QString& Documento, const QString& Remetente, const QString& EmailEmpresa) {
    return QStringLiteral(
               "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns=\"http://www.w3.org/1999/xhtml\">"
               "<body class=\"Normal\" style=\"font-family: Verdana, Geneva, sans-serif;font-size: small\">"
               "<table width=\"100%\" border=\"0\"><tr>"
               "  <th scope=\"col\" width=\"10%\" height=\"51\">&nbsp;</th>"
               "  <th scope=\"col\" width=\"80%\" bgcolor=\"#990000\">&nbsp;</th>"
               "  <th scope=\"col\" width=\"10%\">&nbsp;</th>"
               "</tr><tr>"
               "  <td>&nbsp;</td>"
               "  <td>Depto Fiscal, <br /><br />"
               "Em anexo segue arquivo PDF referente ao seu cupom fiscal número "
               "<span class=\"Destacado\" style=\"font-family: Verdana, Geneva, sans-serif;font-size: small;"
               "color: #C33;font-weight: bold\">%1</span>.<br />"
               "  Anteciosamente, %2<br /><br /></p>"
               "<p><span style=\"font-family: Verdana, Geneva, sans-serif; font-size: x-small;\">"
               "Não responda este email. É um email automático. Para entrar em contato, envie um email para "
               "%3</span><br /></p></td>"
               "    <td>&nbsp;</td>"
               "  </tr></table></body></html>")
        .arg(Html(Documento), Html(Remetente), Html(EmailEmpresa));
}

IConsultaPtr Nota(const QString& Sql, const QString& Chave) {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(Sql);
    q->ParamByName(QStringLiteral("chave_acesso")).SetAsString(Chave);
    q->Open();
    return q;
}

}  // namespace uCFeTools_impl

using namespace uCFeTools_impl;

void TCFeTools::Status(const QString& Mensagem) const {
    if (!OnStatus) return;
    OnStatus(Mensagem);
    QCoreApplication::processEvents();  // the window paints before the next slow step
}

bool TCFeTools::Recusar(const QString& Mensagem) const {
    if (!OnPergunta) throw uAppCore::EValidationError(Mensagem);
    OnPergunta(Mensagem, TituloEmail, MB_OK | MB_ICONERROR);
    return false;
}

bool TCFeTools::EnviarPorEmail(const QString& Destinatario) {
    Status(QStringLiteral("Aguarde, obtendo dados para enviar e-mail..."));
    const auto fechar = qScopeGuard([this] {
        if (OnStatus) OnStatus(QString());
    });

    TEmailAccount& conta = Config->GetContaEmailGeral();
    if (conta.GetEmail().trimmed().isEmpty() || conta.GetUsuario().trimmed().isEmpty())
        return Recusar(
            QStringLiteral("As configurações para envio geral de email são inválidas. Verifique e tente novamente"));
    IConsultaPtr q = Nota(QStringLiteral("select n.documento, n.chave_acesso, n.tipo, n.modelo, n.acodcliente "
                                         "from notas n where n.chave_acesso = :chave_acesso"),
                          FChave);
    if (q->IsEmpty()) return Recusar(QStringLiteral("Erro: Documento (CF-e) não encontrado."));
    if (q->FieldByName(QStringLiteral("modelo")).AsString().trimmed() != ModeloCFe)
        return Recusar(QStringLiteral("O documento informado não é um CF-e. Verifique e tente novamente"));
    const QString documento = q->FieldByName(QStringLiteral("documento")).AsString();
    const QString email = Destinatario.trimmed();
    if (email.isEmpty())
        return Recusar(
            QStringLiteral("O email do destinatário não está cadastrado, cadastre e tente enviar novamente usando "
                           "a consulta de \"Notas Fiscais\""));
    if (!TValidador::ValidarEmail(email))
        return Recusar(
            QStringLiteral("O email do destinatário está cadastrado (%1), porém é inválido, verifique o cadastro "
                           "e tente enviar novamente usando a consulta de \"Notas Fiscais\"")
                .arg(Destinatario));

    // Private to this user (QTemporaryDir makes it 0700) and gone with the
    // PDF on every way out.
    QTemporaryDir pasta(QDir(PastaTemporaria()).filePath(QStringLiteral("cfe-email-XXXXXX")));
    if (!pasta.isValid())
        throw EInOutError(
            QStringLiteral("Não foi possível criar a pasta temporária do e-mail: %1").arg(pasta.errorString()));
    Status(QStringLiteral("Aguarde, gerando arquivo PDF para enviar e-mail..."));
    QString arquivo;
    GerarPDF(arquivo, pasta.path());
    // Mailing nothing would tell the consumer he got his receipt.
    if (arquivo.isEmpty())
        return Recusar(
            QStringLiteral("O XML autorizado do CF-e não está gravado: não há cupom para enviar por e-mail."));

    TEmpresas empresa;
    empresa.FindByKey(CodigoEmpresaAtual());
    const TSMTPData dados = conta.DadosSMTP(empresa.GetFantasia());
    const QStringList anexos{arquivo};
    Status(QStringLiteral("Aguarde, enviando e-mail... <") + email + u'>');
    EnviarEmail(dados, email, QStringLiteral("Cupom fiscal No.: %1").arg(documento), true, &anexos,
                CorpoEmail(documento, dados.NomeRemetente, empresa.GetEmail()));
    return true;
}

void TCFeTools::GerarPDF(QString& Arquivo, const QString& Pasta) {
    Arquivo.clear();
    IConsultaPtr q = Nota(
        QStringLiteral("select id, ") + XmlGuardado::Colunas() +
            QStringLiteral(", canc_xml, modelo from notas where chave_acesso = :chave_acesso"),
        FChave);
    if (q->IsEmpty()) throw uAppCore::EValidationError(QStringLiteral("Erro: O cupom fiscal não foi localizado"));
    if (q->FieldByName(QStringLiteral("modelo")).AsString().trimmed() != ModeloCFe)
        throw uAppCore::EValidationError(
            QStringLiteral("O documento informado, não é um CF-e. Verifique e tente novamente"));
    const QString xml = XmlGuardado::Ler(q->FieldByName(QStringLiteral("nfe_xml")).Value(),
                                         q->FieldByName(QStringLiteral("nfe_xml_z")).Value(),
                                         q->FieldByName(QStringLiteral("nfe_xml_cert")).Value(), FChave);
    if (xml.trimmed().isEmpty()) return;

    QString texto;
    {
        std::unique_ptr<uCFe::TCFe> cfe =
            uCFe::TCFeFactory::CriarCFe(Config->GetVersaoLayoutMFeCFe(), QString(), QString(), true);
        TMemoryStream fluxo(xml.toUtf8());
        cfe->LerXml(fluxo);
        TExtratoCFeVenda extrato(*cfe, nullptr);
        IConfigurationPtr ajustes = extrato.GetConfiguracao();
        ajustes->SetBoolean(QStringLiteral("extrato.impressao.ativar_guilhotina"), false);
        ajustes->SetInteger(QStringLiteral("extrato.impressao.qtde_linhas_avancar"), 5);
        ajustes->SetInteger(QStringLiteral("extrato.impressao.espacamento_entre_linhas"),
                            GetLocalConfig().LerInteger(QStringLiteral("Extrato.Espacamento_Entre_Linhas"), 18));
        ajustes->SetBoolean(QStringLiteral("extrato.impressao.imprimir_cabecalho"),
                            GetLocalConfig().LerBool(QStringLiteral("Extrato.Imprimir_Cabecalho"), true));
        texto = extrato.Gerar();
    }
    const QString caminho =
        QDir(Pasta.isEmpty() ? PastaTemporaria() : Pasta).filePath(QStringLiteral("CFe_%1.pdf").arg(FChave));
    if (!ImprimirEmPDF(texto, caminho))
        throw uAppCore::EValidationError(QStringLiteral("Ocorreu um erro tentando gerar o PDF do CF-e"));
    Arquivo = caminho;
}

bool TCFeTools::ImprimirEmPDF(const QString& Texto, const QString& Arquivo) {
    if (Texto.trimmed().isEmpty()) return false;
    for (;;) {
        QString erro;
        try {
            ImprimirTextoMarcadoEmPdf(Texto, Arquivo);
            return true;
        } catch (const Exception& e) {
            erro = e.Message();
        } catch (const std::exception& e) {
            erro = QString::fromLocal8Bit(e.what());
        }
        const QString pergunta = QStringLiteral("Ocorreu um erro gerando o PDF do CF-e em %1:%2\r\n")
                                     .arg(QStringLiteral("FILE"), QStringLiteral("Arquivo PDF")) +
                                 erro + QStringLiteral("\r\n\r\nDeseja tentar novamente?");
        if (Perguntar(OnPergunta, pergunta, QStringLiteral("Imprimir"), MB_YESNO | MB_ICONERROR) != IDYES) return false;
    }
}
