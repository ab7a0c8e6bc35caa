#include "uAppCoreCampos.h"

#include "uAppCore.h"
#include "uAppCoreCurl.h"
#include "uAppCoreString.h"
#include "uAppCoreValidadores.h"
#include "uAppCoreValores.h"

#include <IBUpdateSQL.h>
#include <fbIdentifier.h>

#include <SysUtils.h>
#include <Variants.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStringList>

#include <vector>

namespace uAppCoreCampos_impl {

[[noreturn]] void Recusar(const QString& Mensagem) { throw uAppCore::EValidationError(Mensagem); }

// True when every character is an ASCII digit, one of Outros, or (with
// Controles) a control character.
bool SoCom(const QString& Texto, QStringView Outros, bool Controles, bool Letras = false) {
    for (QChar c : Texto) {
        if (c >= u'0' && c <= u'9') continue;
        if (Letras && c >= u'A' && c <= u'Z') continue;
        if (Controles && c.unicode() < 0x20) continue;
        if (Outros.contains(c)) continue;
        return false;
    }
    return true;
}

void ValidarNaoNegativo(const QString& Texto, const QString& Rotulo) {
    if (Texto.isEmpty()) Recusar(Format(QStringLiteral("Campo requerido: (%s)"), {Rotulo}));
    if (StrToFloat(Texto) <= -0.0001)
        Recusar(Format(QStringLiteral("Não são permitidos números negativos neste campo: (%s)"), {Rotulo}));
}

QString TextoDe(const TField& Sender) { return Sender.IsNull() ? QString() : Sender.AsString(); }

// ---- Record updater

// Names are spliced into the statement, so only plain identifiers pass.
void ChecarIdentificador(const QString& Nome) {
    if (!fb::IsPlainIdentifier(Nome))
        DatabaseError(QStringLiteral("TTableDataUpdater: '%1' is not a plain identifier").arg(Nome));
}

// Whole names only: "ID" is not ignored because "IDCLIENTE" is.
QStringList NomesIgnorados(const QString& CamposIgnorados) {
    static const QRegularExpression separadores(QStringLiteral("[,;\\s]+"));
    return CamposIgnorados.split(separadores, Qt::SkipEmptyParts);
}

QStringList NomesChaves(const QString& Tabela, const TDataSet& DataSet, const QVariant& Chaves) {
    QStringList nomes;
    if (Chaves.metaType().id() == QMetaType::QStringList || Chaves.metaType().id() == QMetaType::QVariantList) {
        for (const QVariant& chave : Chaves.toList()) nomes << chave.toString();
    } else if (!VarIsClear(Chaves)) {
        nomes << Chaves.toString();
    }
    nomes.removeAll(QString());
    // Without a key the statement would reach every row of the table.
    if (nomes.isEmpty()) DatabaseError(QStringLiteral("TTableDataUpdater: no key for table %1").arg(Tabela));
    for (QString& nome : nomes) {
        ChecarIdentificador(nome);
        nome = DataSet.FieldByName(nome).FieldName();  // a key the record lacks would bind Null
    }
    return nomes;
}

bool Mudou(const TField& Campo) {
    const QVariant antigo = Campo.OldValue(), novo = Campo.Value();
    if (antigo.metaType() == novo.metaType() && antigo == novo) return false;
    return !VarSameValue(antigo, novo);
}

// Keys by their old values, then the changed non-key fields as they were
// read, so a row another station changed meanwhile is not overwritten.
void MontarWhere(TStringBuilder& Sql, const std::vector<TField*>& Campos, const QStringList& Chaves) {
    Sql.AppendLine(QStringLiteral("where"));
    for (qsizetype i = 0; i < Chaves.size(); ++i)
        Sql.AppendLine(Format(QStringLiteral(" %0:s = :OLD_%0:s"), {Chaves[i]}) +
                       (i + 1 < Chaves.size() ? QStringLiteral(" and") : QString()));
    for (const TField* campo : Campos) {
        // Blobs too: a text another station changed is not written over unseen.
        if (Chaves.contains(campo->FieldName(), Qt::CaseInsensitive) || !(campo->ProviderFlags() & pfInWhere) ||
            !Mudou(*campo))
            continue;
        Sql.AppendLine(VarIsNull(campo->OldValue())
                           ? Format(QStringLiteral(" and %0:s IS NULL"), {campo->FieldName()})
                           : Format(QStringLiteral(" and %0:s = :OLD_%0:s"), {campo->FieldName()}));
    }
}

// False when no field changed.
bool MontarModify(TStringBuilder& Sql, const QString& Tabela, const std::vector<TField*>& Campos,
                  const QStringList& Chaves) {
    QStringList linhas;
    for (const TField* campo : Campos)
        if ((campo->ProviderFlags() & pfInUpdate) && Mudou(*campo))
            linhas << Format(QStringLiteral("%0:s = :%0:s"), {campo->FieldName()});
    if (linhas.isEmpty()) return false;
    Sql.AppendLine(Format(QStringLiteral("update %s set"), {Tabela}));
    for (qsizetype i = 0; i < linhas.size(); ++i)
        Sql.AppendLine(linhas[i] + (i + 1 < linhas.size() ? QStringLiteral(",") : QString()));
    MontarWhere(Sql, Campos, Chaves);
    return true;
}

void MontarInsert(TStringBuilder& Sql, const QString& Tabela, const std::vector<TField*>& Campos) {
    QStringList nomes;
    for (const TField* campo : Campos)
        if ((campo->ProviderFlags() & pfInUpdate) && !VarIsClear(campo->Value())) nomes << campo->FieldName();
    if (nomes.isEmpty()) {
        // "()" is no column list: the table's defaults make the row.
        Sql.AppendLine(Format(QStringLiteral("insert into %s default values"), {Tabela}));
        return;
    }
    Sql.AppendLine(Format(QStringLiteral("insert into %s ("), {Tabela}));
    for (qsizetype i = 0; i < nomes.size(); ++i)
        Sql.AppendLine(nomes[i] + (i + 1 < nomes.size() ? QStringLiteral(",") : QString()));
    Sql.AppendLine(QStringLiteral(") values ("));
    for (qsizetype i = 0; i < nomes.size(); ++i)
        Sql.AppendLine(u':' + nomes[i] + (i + 1 < nomes.size() ? QStringLiteral(",") : QString()));
    Sql.AppendLine(QStringLiteral(")"));
}

// ---- HTTP over libcurl

// An answer bigger than this is not a postal code.
constexpr qsizetype TamanhoMaximoResposta = 1024 * 1024;

TRespostaCurl HttpGet(const QByteArray& Url, const TServicoCEPWeb& Servico) {
    TPedidoCurl pedido;
    pedido.Url = Url;
    // Content-Encoding is left out: it describes a body, and a GET has none.
    pedido.Cabecalhos = {"Accept: application/vnd.discogs.v2.plaintext+json",
                         "Content-Type: application/json; charset=utf-8"};
    pedido.AgenteUsuario = "Mozilla/3.0 (compatible; Indy Library)";
    pedido.ArquivoCA = Servico.ArquivoCA;
    pedido.TimeOut = Servico.TimeOut;
    pedido.Limite = TamanhoMaximoResposta;
    TRespostaCurl resposta = HttpGetCurl(pedido);
    if (!resposta.Falha.isEmpty())
        throw EInOutError(QStringLiteral("ConsultarCEPWeb: %1: %2").arg(QString::fromUtf8(Url), resposta.Falha));
    return resposta;
}

QString TextoJson(const QJsonObject& Json, const char* Chave) {
    const QJsonValue valor = Json.value(QLatin1String(Chave));
    return valor.isString() ? valor.toString() : VarToStr(JsonParaVariant(valor));
}

QMutex& TravaServico() {
    static QMutex trava;
    return trava;
}

TServicoCEPWeb& Servico() {
    static TServicoCEPWeb servico;
    return servico;
}

}  // namespace uAppCoreCampos_impl

using namespace uAppCoreCampos_impl;

// ---- TValidadorCampos -----------------------------------------------------------

void TValidadorCampos::ValidarValor(TField& Sender) { ValidarNaoNegativo(TextoDe(Sender), Sender.DisplayLabel()); }

void TValidadorCampos::ValidarQuantidade(TField& Sender) { ValidarNaoNegativo(TextoDe(Sender), Sender.DisplayLabel()); }

void TValidadorCampos::ValidarPercentual(TField& Sender) {
    const QString texto = TextoDe(Sender);
    if (texto.isEmpty())
        Recusar(
            Format(QStringLiteral("Campo requerido (%s). Faixa de valores válidos: 0..100"), {Sender.DisplayLabel()}));
    const double valor = StrToFloat(texto);
    if (valor < 0 || valor > 100)
        Recusar(Format(QStringLiteral("Valor fora da faixa para o campo (%s). Faixa de valores válidos: 0..100"),
                       {Sender.DisplayLabel()}));
}

void TValidadorCampos::ValidarEmail(TField& Sender) {
    const QString texto = TextoDe(Sender);
    if (!texto.isEmpty() && !TValidador::ValidarEmail(texto)) Recusar(QStringLiteral("E-mail inválido"));
}

void TValidadorCampos::ValidarURL(TField& Sender) {
    const QString texto = TextoDe(Sender);
    if (!texto.isEmpty() && !TValidador::ValidarURL(texto)) Recusar(QStringLiteral("URL inválida"));
}

void TValidadorCampos::ValidarTelefone(TField& Sender) {
    if (!SoCom(TextoDe(Sender), u"()-/", true))
        Recusar(
            QStringLiteral("Valor informado para o Nº Telefone é inválido. Só serão permitidos números, "
                           "parêntesis, traços e barras."));
}

void TValidadorCampos::ValidarNumerico(TField& Sender) {
    if (!SoCom(TextoDe(Sender), u"", false))
        Recusar(QStringLiteral("Valor informado inválido. Só serão permitidos números."));
}

void TValidadorCampos::ValidarData(TField& Sender) {
    const QString texto = TextoDe(Sender);
    if (texto.isEmpty()) return;
    const QChar separador = FormatSettings.DateSeparator;
    if (!SoCom(texto, QStringView(&separador, 1), false))
        Recusar(QStringLiteral("Valor informado inválido. Só serão permitidos números e barras."));
    TDateTime data;
    if (!TryStrToDate(texto, data)) Recusar(QStringLiteral("Data inválida"));
}

void TValidadorCampos::ValidarDataHora(TField& Sender) {
    const QString texto = TextoDe(Sender);
    if (texto.isEmpty()) return;
    const QString permitidos = QStringLiteral(" ") + FormatSettings.DateSeparator + FormatSettings.TimeSeparator;
    if (!SoCom(texto, permitidos, false))
        Recusar(
            QStringLiteral("Valor informado inválido. Só serão permitidos números, dois pontos, espaços e barras."));
    TDateTime momento;
    if (!TryStrToDateTime(texto, momento)) Recusar(QStringLiteral("Data/Hora inválida"));
}

void TValidadorCampos::ValidarCodigoMunicipio(TField& Sender) {
    const QString texto = TextoDe(Sender);
    if (texto.isEmpty()) return;
    if (texto.size() != 7)
        Recusar(QStringLiteral("O código do município deve ter 7(sete) dígitos. Verifique e tente novamente."));
    if (!SoCom(texto, u"", false))
        Recusar(
            QStringLiteral("Valor informado para o código do município é inválido. São permitidos apenas números."));
}

void TValidadorCampos::ValidarReferencia(TField& Sender) {
    if (!SoCom(TextoDe(Sender), u" -./@", true, true))
        Recusar(
            QStringLiteral("Valor informado para a Referência é inválido. Só são permitidos números, letras "
                           "maiúsculas, ponto, traço e barra."));
}

void TValidadorCampos::ValidarLocalizacao(TField& Sender) {
    if (!SoCom(TextoDe(Sender), u"-./", true, true))
        Recusar(
            QStringLiteral("Valor informado para a Localização é inválido. Só são permitidos números, letras "
                           "maiúsculas, ponto, traço e barra."));
}

void TValidadorCampos::ValidarCEP(TField& Sender) {
    ValidarNumerico(Sender);
    const QString texto = TextoDe(Sender);
    if (!texto.isEmpty() && texto.size() != 8) Recusar(QStringLiteral("CEP inválido"));
}

// ---- TTableDataUpdater ------------------------------------------------------------

void TTableDataUpdater::UpdateRecord(const QString& Tabela, TDataSet& DataSet, TUpdateKind UpdateKind,
                                     TIBUpdateAction& UpdateAction, const QVariant& Chaves,
                                     const QString& CamposIgnorados) {
    ChecarIdentificador(Tabela);
    const QStringList ignorados = NomesIgnorados(CamposIgnorados);
    const QStringList chaves = UpdateKind == ukInsert ? QStringList() : NomesChaves(Tabela, DataSet, Chaves);
    std::vector<TField*> campos;
    for (int i = 0; i < DataSet.FieldCount(); ++i) {
        TField& campo = DataSet.Fields()[i];
        if (campo.FieldKind() != fkData || ignorados.contains(campo.FieldName(), Qt::CaseInsensitive)) continue;
        ChecarIdentificador(campo.FieldName());
        campos.push_back(&campo);
    }

    TStringBuilder sql;
    switch (UpdateKind) {
        case ukModify:
            if (!MontarModify(sql, Tabela, campos, chaves)) {
                UpdateAction = uaApplied;  // nothing changed: nothing to write
                return;
            }
            break;
        case ukInsert:
            MontarInsert(sql, Tabela, campos);
            break;
        case ukDelete:
            sql.AppendLine(Format(QStringLiteral("delete from %0:s "), {Tabela}));
            MontarWhere(sql, campos, chaves);
            break;
    }
    TIBUpdateSQL atualizar;
    atualizar.SetDataSet(&DataSet);
    atualizar.SetSQL(UpdateKind, sql.ToString());
    atualizar.Apply(UpdateKind);
    UpdateAction = uaApplied;
}

// ---- Value functions ----------------------------------------------------------

QVariant NullIf(const QVariant& Valor, const QVariant& ValorNulo) {
    return VarSameValue(Valor, ValorNulo) ? Null() : Valor;
}

QVariant IfNull(const QVariant& Valor, const QVariant& Padrao) { return VarIsNull(Valor) ? Padrao : Valor; }

QVariant JsonParaVariant(const QJsonValue& Valor) {
    // Anchored, unlike the old expressions: a text that merely holds a date
    // ("Entregue em 2024-05-01") stays text.
    static const QRegularExpression dataHora(
        QStringLiteral("^(\\d{4}-\\d{2}-\\d{2})T(\\d{2}:\\d{2}:\\d{2}\\.\\d{3})Z$"));
    static const QRegularExpression data(QStringLiteral("^(\\d{4}-\\d{2}-\\d{2})$"));
    static const QRegularExpression hora(QStringLiteral("^T(\\d{2}:\\d{2}:\\d{2}\\.\\d{3})Z$"));

    switch (Valor.type()) {
        case QJsonValue::Null:
        case QJsonValue::Undefined:
            return Null();
        case QJsonValue::Bool:
            return Valor.toBool();
        case QJsonValue::Double: {
            const QVariant numero = Valor.toVariant();
            if (numero.typeId() == QMetaType::LongLong) return numero.toLongLong();
            return Valor.toDouble();
        }
        case QJsonValue::String: {
            const QString texto = Valor.toString();
            try {
                if (const auto m = dataHora.match(texto); m.hasMatch())
                    return QVariant::fromValue(StrToDateTimeMask(m.captured(1) + u'T' + m.captured(2),
                                                                 QStringLiteral("yyyy-mm-ddThh:nn:ss,zzz")));
                if (const auto m = data.match(texto); m.hasMatch())
                    return QVariant::fromValue(StrToDateTimeMask(m.captured(1), QStringLiteral("yyyy-mm-dd")));
                if (const auto m = hora.match(texto); m.hasMatch())
                    return QVariant::fromValue(StrToDateTimeMask(m.captured(1), QStringLiteral("hh:nn:ss,zzz")));
            } catch (const EConvertError&) {
                // Digits in the right places, but no such day or hour.
            }
            return texto;
        }
        case QJsonValue::Array:
            return QString::fromUtf8(QJsonDocument(Valor.toArray()).toJson(QJsonDocument::Compact));
        case QJsonValue::Object:
            return QString::fromUtf8(QJsonDocument(Valor.toObject()).toJson(QJsonDocument::Compact));
    }
    return Null();
}

// ---- Postal-code web look-up ------------------------------------------------------

TServicoCEPWeb ServicoCEPWeb() {
    QMutexLocker trava(&TravaServico());
    return Servico();
}

void SetServicoCEPWeb(const TServicoCEPWeb& Novo) {
    QMutexLocker trava(&TravaServico());
    Servico() = Novo;
    // libcurl reads 0 as "no time-out": a look-up must always end.
    if (Servico().TimeOut <= 0) Servico().TimeOut = TServicoCEPWeb().TimeOut;
}

ICepInfoPtr ConsultarCEPWeb(const QString& CEP) {
    // Only the digits go into the path: typed text never shapes the request.
    QString digitos;
    for (QChar c : CEP)
        if (c >= u'0' && c <= u'9') digitos += c;
    if (digitos.size() != 8) return nullptr;

    const TServicoCEPWeb servico = ServicoCEPWeb();
    QString base = Trim(servico.Endereco);
    while (base.endsWith(u'/')) base.chop(1);
    const QByteArray url = (base + QStringLiteral("/ws/") + digitos + QStringLiteral("/json")).toUtf8();

    const TRespostaCurl resposta = HttpGet(url, servico);
    if (resposta.Status != 200) return nullptr;
    QJsonParseError erro;
    const QJsonDocument documento = QJsonDocument::fromJson(resposta.Corpo, &erro);
    if (erro.error != QJsonParseError::NoError || !documento.isObject())
        throw EConvertError(QStringLiteral("ConsultarCEPWeb: the answer of %1 is not a JSON object (%2)")
                                .arg(QString::fromUtf8(url), erro.error != QJsonParseError::NoError
                                                                 ? erro.errorString()
                                                                 : QStringLiteral("another JSON value")));
    const QJsonObject json = documento.object();
    if (json.contains(QStringLiteral("erro"))) return nullptr;

    auto info = std::make_shared<TCepInfo>();
    info->SetCEP(CEP);
    info->SetLogradouro(TextoJson(json, "logradouro"));
    info->SetBairro(TextoJson(json, "bairro"));
    info->SetCidade(TextoJson(json, "localidade"));
    info->SetUF(TextoJson(json, "uf"));
    info->SetCodigoIBGE(TextoJson(json, "ibge"));
    info->SetComplemento(TextoJson(json, "complemento"));
    return info;
}

namespace uAppCoreCampos_impl {
bool CSTNaLista(const QString& CST, bool Obrigatorio, QStringView Lista) {
    const QString Codigo = CST.trimmed();
    if (Codigo.isEmpty()) return !Obrigatorio;
    return Codigo.size() == 2 && Lista.split(u',').contains(QStringView(Codigo));
}
}  // namespace uAppCoreCampos_impl

bool TCST_PIS_COFINS::Valido(const QString& CST, bool Obrigatorio) {
    return uAppCoreCampos_impl::CSTNaLista(
        CST, Obrigatorio,
        u"01,02,03,04,05,06,07,08,09,49,50,51,52,53,54,55,56,60,61,62,63,64,65,66,67,70,71,72,73,74,75,98,99");
}

bool TCST_IPI::Valido(const QString& CST, bool Obrigatorio) {
    return uAppCoreCampos_impl::CSTNaLista(CST, Obrigatorio, u"00,01,02,03,04,05,49,50,51,52,53,54,55,99");
}

bool InfoVersaoArquivo(const QString& Arquivo, bool& SpecialBuild, bool& PrivateBuild, bool& Debug, bool& PreRelease) {
    SpecialBuild = PrivateBuild = Debug = PreRelease = false;
    const QString Programa = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    if (Programa.isEmpty() || QFileInfo(Arquivo).canonicalFilePath() != Programa) return false;
#ifndef NDEBUG
    Debug = true;
#endif
#ifdef QD_PRERELEASE
    PreRelease = true;
#endif
#ifdef QD_PRIVATEBUILD
    PrivateBuild = true;
#endif
#ifdef QD_SPECIALBUILD
    SpecialBuild = true;
#endif
    return true;
}

QString PastaWindows() { return QStringLiteral("/etc"); }
