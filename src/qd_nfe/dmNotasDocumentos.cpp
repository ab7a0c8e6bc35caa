// The documents of stored notes: the processed XML put together from the
// stored texts, the DANFE and correction letter through the outside
// program, and the processed NF-e e-mailed to the recipient.
#include "dmNotasDocumentos.h"

#include "dmNotas.h"
#include "uUniDANFE.h"

#include <MessageHook.h>
#include <dmClientes.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmFornecedores.h>
#include <uAppCoreLogger.h>
#include <uAppCoreSistema.h>
#include <uAppCoreValidadores.h>
#include <uXmlGuardado.h>
#include <ztFunc.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace dmNotasDocumentos_impl {

const QString NamespaceNFe = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
const QString TituloEmail = QStringLiteral("Envio de Email");

// The first column of the first row; empty when there is none. The signed
// XML is asked as its two columns and comes back as its text.
QString Ler(const QString& Sql, const QString& Parametro, const QVariant& Valor) {
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().SetText(Sql);
    Q->ParamByName(Parametro).SetValue(Valor);
    Q->Open();
    if (Q->IsEmpty()) return QString();
    if (TField* comprimido = Q->FindField(QStringLiteral("nfe_xml_z")))
        return XmlGuardado::Ler(Q->Fields()[0].Value(), comprimido->Value(),
                                Q->FieldByName(QStringLiteral("nfe_xml_cert")).Value(), Valor.toString());
    return Q->Fields()[0].AsString();
}
QString PorChave(const QString& Coluna, const QString& ChaveAcesso) {
    return Ler(QStringLiteral("select %1 from notas where chave_acesso = :chave_acesso").arg(Coluna),
               QStringLiteral("chave_acesso"), ChaveAcesso);
}
QString PorId(const QString& Coluna, int NotaID) {
    return Ler(QStringLiteral("select %1 from notas where id = :id").arg(Coluna), QStringLiteral("id"),
               NotaID);
}
QString PorProtocolo(const QString& Coluna, const QString& Protocolo) {
    return Ler(QStringLiteral("select %1 from notas_eventos where protocolo = :protocolo").arg(Coluna),
               QStringLiteral("protocolo"), Protocolo);
}

// Texto from the first Inicio on; the whole text when it has none.
QString Desde(const QString& Texto, const QString& Inicio) {
    const qsizetype i = Texto.indexOf(Inicio);
    return i < 0 ? Texto : Texto.mid(i);
}

QString NfeProc(const QString& NfeXml, const QString& AutXml) {
    return QStringLiteral("<nfeProc versao=\"4.00\" xmlns=\"%1\">").arg(NamespaceNFe) +
           Desde(NfeXml, QStringLiteral("<NFe")) + AutXml + QStringLiteral("</nfeProc>");
}

void Gravar(const QString& Texto, QIODevice& Destino) {
    const QByteArray dados = Texto.toUtf8();
    if (Destino.write(dados) != dados.size())
        throw EInOutError(QStringLiteral("Não foi possível gravar o XML processado: %1").arg(Destino.errorString()));
}
void Salvar(const QString& Texto, const QString& NomeArquivo) {
    QFile arquivo(NomeArquivo);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EInOutError(
            QStringLiteral("Não foi possível criar o arquivo \"%1\": %2").arg(NomeArquivo, arquivo.errorString()));
    Gravar(Texto, arquivo);
}

QString Html(const QString& Texto) { return Texto.toHtmlEscaped(); }

QString CorpoEmail(const QString& Documento, const QString& Chave, const QString& Remetente,
                   const QString& EmailEmpresa) {
    return QStringLiteral(
               "<html><body><font face=\"Verdana\" size=\"2\">"
               "<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"4\">"
               "<tr><td width=\"10%\"></td><td bgcolor=\"#990000\" height=\"8\"></td><td width=\"10%\"></td></tr>"
               "<tr><td></td><td>"
               "<p>Depto Fiscal, </p>"
               "<p>Em anexo segue arquivo eletrônico referente à sua nota fiscal número "
               "<b><font color=\"#CC3333\">%1</font></b>.</p>"
               "<p>Reza o AJUSTE SINIEF11, que tanto o emitente como o destinatário deverão manter o arquivo fiscal "
               "por 5 anos.</p>"
               "<p>Abaixo segue endereço para consulta no site da Sefaz.</p>"
               "<table border=\"0\" cellpadding=\"2\">"
               "<tr><td>Link:</td><td>https://www.nfe.fazenda.gov.br/portal/consultaRecaptcha.aspx</td></tr>"
               "<tr><td>CHAVE DE ACESSO:</td><td><b><font color=\"#CC3333\">%2</font></b></td></tr>"
               "</table>"
               "<p>Anteciosamente, <br>%3</p>"
               "<p><font size=\"1\">Não responda este email. É um email automático. Para entrar em contato, envie "
               "um email para %4</font></p>"
               "</td><td></td></tr></table></font></body></html>")
        .arg(Html(Documento), Html(Chave), Html(Remetente), Html(EmailEmpresa));
}

TStatusEmailNFe& StatusEmail() {
    static TStatusEmailNFe s;
    return s;
}

// The e-mail's status window, open from construction to destruction.
class TStatusEmail {
public:
    explicit TStatusEmail(const QString& Mensagem) { Mostrar(Mensagem); }
    ~TStatusEmail() {
        try {
            if (StatusEmail()) StatusEmail()(QString());
        } catch (const std::exception& E) {
            GetLogger()->Error(QStringLiteral("EnviarEmailNFe: closing the status window failed: %1")
                                   .arg(QString::fromLocal8Bit(E.what())));
        }
    }
    TStatusEmail(const TStatusEmail&) = delete;
    TStatusEmail& operator=(const TStatusEmail&) = delete;
    void Mostrar(const QString& Mensagem) {
        if (StatusEmail()) StatusEmail()(Mensagem);
    }
};

}  // namespace dmNotasDocumentos_impl

using namespace dmNotasDocumentos_impl;

void DefinirStatusEmailNFe(TStatusEmailNFe Status) { StatusEmail() = std::move(Status); }

QString TNotas::ObterChaveAcesso(int NotaID) { return PorId("chave_acesso", NotaID); }
QVariant TNotas::ObterIDPorChave(const QString& ChaveAcesso) {
    const QString id = PorChave("id", ChaveAcesso);
    return id.isEmpty() ? QVariant() : QVariant(id.toInt());
}
QString TNotas::LerXmlNFe(int NotaID) { return PorId(XmlGuardado::Colunas(), NotaID); }
QString TNotas::LerXmlNFePorChave(const QString& ChaveAcesso) { return PorChave(XmlGuardado::Colunas(), ChaveAcesso); }
QString TNotas::LerXmlAutorizacao(int NotaID) { return PorId("coalesce(aut_xml_t, aut_xml) aut_xml", NotaID); }
QString TNotas::LerXmlAutorizacaoPorChave(const QString& ChaveAcesso) {
    return PorChave("coalesce(aut_xml_t, aut_xml) aut_xml", ChaveAcesso);
}
QString TNotas::LerXmlAuxPorChave(const QString& ChaveAcesso) { return PorChave("xml_aux", ChaveAcesso); }
QString TNotas::LerXmlCancelamentoPorChave(const QString& ChaveAcesso) { return PorChave("canc_xml", ChaveAcesso); }
QString TNotas::LerXmlPedidoCancelamentoPorChave(const QString& ChaveAcesso) {
    return PorChave("ped_canc_xml", ChaveAcesso);
}
QString TNotas::LerXmlEPEC(int NotaID) {
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().SetText(
        QStringLiteral("select aut_xml from notas_eventos where nota_id = :nota_id and tipo_evento = :tipo_evento"));
    Q->ParamByName(QStringLiteral("nota_id")).SetAsInteger(NotaID);
    Q->ParamByName(QStringLiteral("tipo_evento")).SetAsString(QStringLiteral("110140"));
    Q->Open();
    return Q->IsEmpty() ? QString() : Q->Fields()[0].AsString();
}
QString TNotas::LerXmlEventoPorProtocolo(const QString& Protocolo) { return PorProtocolo("xml", Protocolo); }
QString TNotas::LerXmlAutEventoPorProtocolo(const QString& Protocolo) { return PorProtocolo("aut_xml", Protocolo); }

QString TNotas::MontarProcNFePorChave(const QString& ChaveAcesso) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>") +
           NfeProc(LerXmlNFePorChave(ChaveAcesso), LerXmlAutorizacaoPorChave(ChaveAcesso));
}

QString TNotas::MontarXmlDANFEPorChave(const QString& ChaveAcesso) {
    const QString nfe = LerXmlNFePorChave(ChaveAcesso);
    const QString autorizacao = LerXmlAutorizacaoPorChave(ChaveAcesso);
    const QString modelo = ChaveAcesso.mid(20, 2);
    if (modelo == u"55" || modelo == u"65") return NfeProc(nfe, autorizacao);
    if (modelo == u"59") return nfe + autorizacao;
    return QString();
}
QString TNotas::MontarXmlDANFE(int NotaID) { return MontarXmlDANFEPorChave(ObterChaveAcesso(NotaID)); }

QString TNotas::MontarProcEventoNFe(const QString& Protocolo) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><procEventoNFe xmlns=\"%1\" versao=\"1.00\">")
               .arg(NamespaceNFe) +
           Desde(LerXmlEventoPorProtocolo(Protocolo), QStringLiteral("<evento"))
               .remove(QStringLiteral("</envEvento>")) +
           LerXmlAutEventoPorProtocolo(Protocolo) + QStringLiteral("</procEventoNFe>");
}

QString TNotas::MontarProcCancNFe(const QString& ChaveAcesso) {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"utf-8\"?><procCancNFe versao=\"1.10\" xmlns=\"%1\" "
               "xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\" "
               "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">")
               .arg(NamespaceNFe) +
           Desde(LerXmlPedidoCancelamentoPorChave(ChaveAcesso), QStringLiteral("<cancNFe")) +
           LerXmlCancelamentoPorChave(ChaveAcesso) + QStringLiteral("</procCancNFe>");
}

void TNotas::GravarProcNFe(const QString& ChaveAcesso, QIODevice& Destino) {
    Gravar(MontarProcNFePorChave(ChaveAcesso), Destino);
}
void TNotas::SalvarProcNFe(const QString& ChaveAcesso, const QString& NomeArquivo) {
    Salvar(MontarProcNFePorChave(ChaveAcesso), NomeArquivo);
}
void TNotas::GravarProcCancNFe(const QString& ChaveAcesso, QIODevice& Destino) {
    Gravar(MontarProcCancNFe(ChaveAcesso), Destino);
}
void TNotas::SalvarProcCancNFe(const QString& ChaveAcesso, const QString& NomeArquivo) {
    Salvar(MontarProcCancNFe(ChaveAcesso), NomeArquivo);
}

void TNotas::ImprimirDANFEPorChave(const QString& ChaveAcesso, bool Iex, int Copias, quint8 Visualizar,
                                   const QString& Email, const QString& Impressora) {
    VerificarAutorizada(ChaveAcesso);
    const QVariant id = ObterIDPorChave(ChaveAcesso);
    const QString epec = id.isNull() ? QString() : LerXmlEPEC(id.toInt());
    ImprimirDANFEUniDANFE(GetLocalConfig().GetPastaUniDANFE(), MontarXmlDANFEPorChave(ChaveAcesso),
                          LerXmlAuxPorChave(ChaveAcesso), epec, ChaveAcesso, Copias, Visualizar, Impressora, Email,
                          Iex);
}

void TNotas::ImprimirDANFE(int NotaID, bool Iex, int Copias, quint8 Visualizar, const QString& Email,
                           const QString& Impressora) {
    VerificarAutorizadaPorId(NotaID);
    const QString chave = ObterChaveAcesso(NotaID);
    ImprimirDANFEUniDANFE(GetLocalConfig().GetPastaUniDANFE(), MontarXmlDANFE(NotaID), LerXmlAuxPorChave(chave),
                          LerXmlEPEC(NotaID), chave, Copias, Visualizar, Impressora, Email, Iex);
}

void TNotas::ImprimirCartaCorrecao(const QString& ChaveAcesso, const QString& Protocolo, int Copias, quint8 Visualizar,
                                   const QString& Impressora) {
    VerificarAutorizada(ChaveAcesso);
    ImprimirCCeUniDANFE(GetLocalConfig().GetPastaUniDANFE(), MontarXmlDANFEPorChave(ChaveAcesso),
                        MontarProcEventoNFe(Protocolo), ChaveAcesso, Copias, Visualizar, Impressora);
}

void TNotas::EnviarEmailNFe(int NotaID, const TPergunta& Aviso) {
    if (!Config->GetEnviarXmlNFePorEmail()) return;
    TStatusEmail status(QStringLiteral("Aguarde, obtendo dados para enviar e-mail..."));
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().SetText(
        QStringLiteral("select n.documento, n.chave_acesso, n.tipo, n.acodcliente, n.acodfornecedor from notas n "
                       "where n.id = :id"));
    Q->ParamByName(QStringLiteral("id")).SetAsInteger(NotaID);
    Q->Open();
    if (Q->IsEmpty()) {
        ::Perguntar(Aviso, QStringLiteral("Erro: Documento (NF-e) não encontrado."), TituloEmail, MB_OK | MB_ICONERROR);
        return;
    }
    const QString documento = Q->FieldByName(QStringLiteral("documento")).AsString();
    const QString chave = Q->FieldByName(QStringLiteral("chave_acesso")).AsString().trimmed();
    QString email;
    if (Q->FieldByName(QStringLiteral("tipo")).AsString() == u"S")
        TClientes::ObterEmailNFe(Q->FieldByName(QStringLiteral("acodcliente")).AsInteger(), email);
    else
        TFornecedores::ObterEmailNFe(Q->FieldByName(QStringLiteral("acodfornecedor")).AsInteger(), email);
    email = email.trimmed();
    if (email.isEmpty()) {
        ::Perguntar(Aviso,
                    QStringLiteral("O email do destinatário não está cadastrado, cadastre e tente enviar novamente "
                                   "usando a consulta de \"Notas Fiscais\""),
                    TituloEmail, MB_OK | MB_ICONERROR);
        return;
    }
    if (!TValidador::ValidarEmail(email)) {
        ::Perguntar(Aviso,
                    QStringLiteral("O email do destinatário está cadastrado (%1), porém é inválido, verifique o "
                                   "cadastro e tente enviar novamente usando a consulta de \"Notas Fiscais\"")
                        .arg(email),
                    TituloEmail, MB_OK | MB_ICONERROR);
        return;
    }

    // Private to this user, and gone with everything in it on every way out.
    QTemporaryDir pasta(QDir(PastaTemporaria()).filePath(QStringLiteral("nfe-email-XXXXXX")));
    if (!pasta.isValid())
        throw EInOutError(
            QStringLiteral("Não foi possível criar a pasta temporária do e-mail: %1").arg(pasta.errorString()));
    const QString anexo = pasta.filePath(chave + QStringLiteral("-procNFe.xml"));
    status.Mostrar(QStringLiteral("Aguarde, gerando arquivo XML para enviar e-mail..."));
    SalvarProcNFe(chave, anexo);

    TEmpresas empresa;
    empresa.FindByKey(CodigoEmpresaAtual());
    const TSMTPData dados = Config->GetContaEmailNFe().DadosSMTP(empresa.GetFantasia());
    const QStringList anexos{anexo};
    status.Mostrar(QStringLiteral("Aguarde, enviando e-mail... <") + email + u'>');
    EnviarEmail(dados, email, QStringLiteral("XML NF-e No.: %1").arg(documento), true, &anexos,
                CorpoEmail(documento, chave, dados.NomeRemetente, empresa.GetEmail()));
}
