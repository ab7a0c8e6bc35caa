#include "KitConsultaCNPJ.h"

#include "uAppCoreCurl.h"

#include <SysUtils.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QMutex>
#include <QMutexLocker>

namespace KitConsultaCNPJ_impl {

// A company's record is a few kilobytes; more is not an answer of the service.
constexpr qsizetype TamanhoMaximoResposta = 256 * 1024;

const QString Prefixo = QStringLiteral("Resposta inválida do serviço de consulta de CNPJ");

QString Digitos(const QString& Texto) {
    QString d;
    for (QChar c : Texto)
        if (c >= u'0' && c <= u'9') d += c;
    return d;
}

int LinhaDe(const QByteArray& Corpo, qsizetype Posicao) {
    return int(Corpo.left(qMax<qsizetype>(Posicao, 0)).count('\n')) + 1;
}

// Where the member's name stands in the text, for the message.
int LinhaDoCampo(const QByteArray& Corpo, const char* Campo) {
    const qsizetype p = Corpo.indexOf(QByteArray("\"") + Campo + '"');
    return LinhaDe(Corpo, p < 0 ? 0 : p);
}

[[noreturn]] void Recusar(const QByteArray& Corpo, const char* Campo, const QString& Motivo) {
    throw EKitConsultaCNPJ(QStringLiteral("%1: linha %2, campo \"%3\": %4")
                               .arg(Prefixo)
                               .arg(LinhaDoCampo(Corpo, Campo))
                               .arg(QString::fromLatin1(Campo), Motivo));
}

// A text member, or empty when it is null or absent.
QString Texto(const QJsonObject& Json, const QByteArray& Corpo, const char* Campo) {
    const QJsonValue v = Json.value(QLatin1String(Campo));
    if (v.isUndefined() || v.isNull()) return QString();
    if (!v.isString()) Recusar(Corpo, Campo, QStringLiteral("não é um texto"));
    return v.toString().trimmed();
}

// The service has sent the postal code as text and as a number.
QString CEP(const QJsonObject& Json, const QByteArray& Corpo) {
    const QJsonValue v = Json.value(QLatin1String("cep"));
    if (v.isDouble()) {
        const double n = v.toDouble();
        if (n < 0 || n > 99999999 || n != double(qint64(n))) Recusar(Corpo, "cep", QStringLiteral("não é um CEP"));
        return QStringLiteral("%1").arg(qint64(n), 8, 10, QLatin1Char('0'));
    }
    const QString cep = Digitos(Texto(Json, Corpo, "cep"));
    if (!cep.isEmpty() && cep.size() != 8) Recusar(Corpo, "cep", QStringLiteral("não é um CEP"));
    return cep;
}

QMutex& TravaFabrica() {
    static QMutex trava;
    return trava;
}

TFabricaConsultaCNPJ& Fabrica() {
    static TFabricaConsultaCNPJ fabrica;
    return fabrica;
}

}  // namespace KitConsultaCNPJ_impl

TEmpresaCNPJ LerRespostaCNPJ(const QByteArray& Corpo) {
    using namespace KitConsultaCNPJ_impl;
    QJsonParseError erro;
    const QJsonDocument documento = QJsonDocument::fromJson(Corpo, &erro);
    if (erro.error != QJsonParseError::NoError)
        throw EKitConsultaCNPJ(
            QStringLiteral("%1: linha %2: não é um JSON válido").arg(Prefixo).arg(LinhaDe(Corpo, erro.offset)));
    if (!documento.isObject()) throw EKitConsultaCNPJ(QStringLiteral("%1: linha 1: não é um objeto JSON").arg(Prefixo));
    const QJsonObject json = documento.object();
    TEmpresaCNPJ e;
    e.CNPJ = Digitos(Texto(json, Corpo, "cnpj"));
    e.Situacao = Texto(json, Corpo, "descricao_situacao_cadastral");
    e.RazaoSocial = Texto(json, Corpo, "razao_social");
    if (e.RazaoSocial.isEmpty()) Recusar(Corpo, "razao_social", QStringLiteral("ausente"));
    e.Fantasia = Texto(json, Corpo, "nome_fantasia");
    e.CEP = CEP(json, Corpo);
    const QString tipo = Texto(json, Corpo, "descricao_tipo_logradouro");
    e.Endereco = Texto(json, Corpo, "logradouro");
    // The street's kind comes apart ("RUA"); the old service sent them together.
    if (!tipo.isEmpty() && !e.Endereco.startsWith(tipo + u' ', Qt::CaseInsensitive))
        e.Endereco = (tipo + u' ' + e.Endereco).trimmed();
    e.Numero = Texto(json, Corpo, "numero");
    e.Complemento = Texto(json, Corpo, "complemento");
    e.Bairro = Texto(json, Corpo, "bairro");
    e.Cidade = Texto(json, Corpo, "municipio");
    e.UF = Texto(json, Corpo, "uf").toUpper();
    if (!e.UF.isEmpty() && e.UF.size() != 2) Recusar(Corpo, "uf", QStringLiteral("não é uma UF"));
    e.Telefone = Texto(json, Corpo, "ddd_telefone_1");
    return e;
}

TEmpresaCNPJ TKitConsultaCNPJ::Consultar(const QString& CNPJ) {
    using namespace KitConsultaCNPJ_impl;
    // Only the digits go into the path: typed text never shapes the request.
    const QString digitos = Digitos(CNPJ);
    if (digitos.size() != 14) throw EKitConsultaCNPJ(QStringLiteral("CNPJ inválido: %1").arg(CNPJ));
    QString base = Endereco.trimmed();
    while (base.endsWith(u'/')) base.chop(1);

    TPedidoCurl pedido;
    pedido.Url = (base + QStringLiteral("/api/cnpj/v1/") + digitos).toUtf8();
    pedido.Cabecalhos = {"Accept: application/json"};
    pedido.AgenteUsuario = "Quindora";
    pedido.ArquivoCA = ArquivoCA;
    pedido.TimeOut = TimeOut > 0 ? TimeOut : 10000;
    pedido.Limite = TamanhoMaximoResposta;
    const TRespostaCurl resposta = HttpGetCurl(pedido);
    if (resposta.TempoEsgotado)
        throw EKitConsultaCNPJ(
            QStringLiteral("O serviço de consulta de CNPJ não respondeu em %1 segundos. Tente novamente mais tarde.")
                .arg((pedido.TimeOut + 999) / 1000));
    if (!resposta.Falha.isEmpty())
        throw EKitConsultaCNPJ(
            QStringLiteral("Não foi possível consultar o CNPJ no serviço da Receita Federal: %1").arg(resposta.Falha));
    if (resposta.Status == 404)
        throw EKitConsultaCNPJ(QStringLiteral("CNPJ %1 não encontrado na Receita Federal.").arg(digitos));
    if (resposta.Status != 200)
        throw EKitConsultaCNPJ(
            QStringLiteral("O serviço de consulta de CNPJ respondeu com erro (HTTP %1). Tente novamente mais tarde.")
                .arg(resposta.Status));
    return LerRespostaCNPJ(resposta.Corpo);
}

void SetFabricaConsultaCNPJ(TFabricaConsultaCNPJ Fabrica) {
    QMutexLocker trava(&KitConsultaCNPJ_impl::TravaFabrica());
    KitConsultaCNPJ_impl::Fabrica() = std::move(Fabrica);
}

IConsultaCNPJPtr NovaConsultaCNPJ() {
    TFabricaConsultaCNPJ fabrica;
    {
        QMutexLocker trava(&KitConsultaCNPJ_impl::TravaFabrica());
        fabrica = KitConsultaCNPJ_impl::Fabrica();
    }
    return fabrica ? fabrica() : std::make_shared<TKitConsultaCNPJ>();
}
