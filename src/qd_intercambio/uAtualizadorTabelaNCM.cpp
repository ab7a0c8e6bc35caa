/*
 * Brings tabela_ncm up to date from a JSON list of classifications. Atualizar gets the document
 * from CarregarTabela, which asks the service and falls back on a local copy when the request
 * fails. The whole list is read and checked before the transaction starts, so one bad item leaves
 * the table untouched. The rows are then merged one by one and committed together.
 */
#include "uAtualizadorTabelaNCM.h"

#include <DateUtils.h>
#include <IBSQL.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <uAppCore.h>
#include <uHttpRemoto.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace uAtualizadorTabelaNCM_impl {

const QString Caminho = QStringLiteral("nomenclatura/download/json");
// The width of tabela_ncm.descricao.
constexpr int TamanhoDescricao = 500;

// Does not return, and the readers below count on that: they go on using a value right after the
// check that would have refused it.
[[noreturn]] void Recusar(const QString& Motivo) {
    throw uAppCore::EValidationError(QStringLiteral("A tabela NCM recebida não pôde ser lida: ") + Motivo);
}

// Item counts from 1, so a third element without its code is reported as item 3, field "Codigo",
// "ausente".
[[noreturn]] void RecusarCampo(int Item, const char* Campo, const QString& Motivo) {
    Recusar(Format(QStringLiteral("item %d de \"Nomenclaturas\", campo \"%s\": %s"),
                   {Item, QString::fromLatin1(Campo), Motivo}));
}

// An absent field and a JSON null are treated alike: refused if required, otherwise an empty text.
// A required field may still be an empty string, as only its presence and type are checked; a
// number is refused.
QString Texto(const QJsonObject& Elemento, int Item, const char* Campo, bool Obrigatorio) {
    const QJsonValue v = Elemento.value(QLatin1String(Campo));
    if (v.isUndefined() || v.isNull()) {
        if (Obrigatorio) RecusarCampo(Item, Campo, QStringLiteral("ausente"));
        return {};
    }
    if (!v.isString()) RecusarCampo(Item, Campo, QStringLiteral("não é um texto"));
    return v.toString();
}

// A missing or blank date is allowed and gives an invalid QDate, which Atualizar writes as null. A
// text that is no real day, such as one starting with 31/02, is refused; the message quotes at
// most 40 characters of it.
QDate Data(const QJsonObject& Elemento, int Item, const char* Campo) {
    const QString texto = Texto(Elemento, Item, Campo, false).trimmed();
    if (texto.isEmpty()) return {};
    const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        RecusarCampo(Item, Campo, Format(QStringLiteral("\"%s\" não é uma data dd/mm/aaaa"), {texto.left(40)}));
    return d;
}

// The statement of the old program with its parameters typed: in a select
// list Firebird cannot tell a parameter's type ("Data type unknown").
const QString Mesclagem = QStringLiteral(
    "merge into tabela_ncm d\n"
    "using (\n"
    "  select cast(:codigo as varchar(10)) codigo, cast(:descricao as varchar(500)) descricao, "
    "cast(:dt_vigencia_ini as date) dt_vigencia_ini, cast(:dt_vigencia_fin as date) dt_vigencia_fin, \n"
    "  'T' tabela_oficial, current_timestamp dt_ult_atlz, cast(:perc_pis as double precision) perc_pis, "
    "cast(:perc_cofins as double precision) perc_cofins,\n"
    "  cast(:codigo_cst_pis as varchar(2)) codigo_cst_pis, cast(:codigo_cst_cofins as varchar(2)) codigo_cst_cofins, "
    "cast(:codigo_cst_pis_entrada as varchar(2)) codigo_cst_pis_entrada, "
    "cast(:codigo_cst_cofins_entrada as varchar(2)) codigo_cst_cofins_entrada\n"
    "  from rdb$database\n"
    " ) s on (s.codigo = d.codigo)\n"
    "when not matched then\n"
    "  insert (codigo, descricao, dt_vigencia_ini, dt_vigencia_fin, tabela_oficial, dt_ult_atlz, perc_pis, "
    "perc_cofins, codigo_cst_pis, codigo_cst_cofins, codigo_cst_pis_entrada, codigo_cst_cofins_entrada)\n"
    "  values (s.codigo, s.descricao, s.dt_vigencia_ini, s.dt_vigencia_fin, s.tabela_oficial, s.dt_ult_atlz, "
    "s.perc_pis, s.perc_cofins, s.codigo_cst_pis, s.codigo_cst_cofins, s.codigo_cst_pis_entrada, "
    "s.codigo_cst_cofins_entrada)\n"
    "when matched then update set codigo = s.codigo, descricao = s.descricao, dt_vigencia_ini = s.dt_vigencia_ini, "
    "dt_vigencia_fin = s.dt_vigencia_fin, tabela_oficial = s.tabela_oficial, dt_ult_atlz = s.dt_ult_atlz");

}  // namespace uAtualizadorTabelaNCM_impl

using namespace uAtualizadorTabelaNCM_impl;

// All or nothing: the first bad item throws, so a caller does not get a partial list. Codes come
// back as written in the document; choosing those that go into the table is left to Atualizar.
QList<TNomenclaturaNCM> LerNomenclaturasNCM(const QJsonValue& Documento) {
    if (!Documento.isObject()) Recusar(QStringLiteral("o documento não é um objeto JSON"));
    const QJsonValue lista = Documento.toObject().value(QStringLiteral("Nomenclaturas"));
    if (!lista.isArray()) Recusar(QStringLiteral("o documento não tem a lista \"Nomenclaturas\""));
    const QJsonArray elementos = lista.toArray();
    QList<TNomenclaturaNCM> r;
    r.reserve(elementos.size());
    int item = 0;
    for (const QJsonValue& v : elementos) {
        ++item;
        if (!v.isObject()) RecusarCampo(item, "", QStringLiteral("o item não é um objeto"));
        const QJsonObject e = v.toObject();
        TNomenclaturaNCM n;
        n.Codigo = Texto(e, item, "Codigo", true);
        n.Descricao = Texto(e, item, "Descricao", true);
        // Checked here so that the error names the item, before the cast to varchar(500) in the
        // merge meets the text. 500 characters pass and 501 are refused.
        if (n.Descricao.size() > TamanhoDescricao)
            RecusarCampo(item, "Descricao", Format(QStringLiteral("mais de %d caracteres"), {TamanhoDescricao}));
        n.Inicio = Data(e, item, "Data_Inicio");
        n.Fim = Data(e, item, "Data_Fim");
        r.append(n);
    }
    return r;
}

QList<TNomenclaturaNCM> LerNomenclaturasNCM(const QByteArray& Json) {
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(Json, &erro);
    if (doc.isNull())
        Recusar(Format(QStringLiteral("não é um JSON válido (posição %d: %s)"), {erro.offset, erro.errorString()}));
    // An array at the top level is passed on as one, so that the other overload refuses it with
    // its own message.
    return LerNomenclaturasNCM(doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array()));
}

// ---- TAtualizadorTabelaNCM -------------------------------------------------------

QString TAtualizadorTabelaNCM::PastaPadrao;

TAtualizadorTabelaNCM::TAtualizadorTabelaNCM(IConnectionSessionPtr Sessao, IRestJsonServerClientPtr Cliente,
                                             const QString& Pasta)
    : FSessao(std::move(Sessao)), FCliente(std::move(Cliente)), FPasta(Pasta) {
    // The folder given wins, then PastaPadrao, then the program's own folder. The copy is both
    // written to and read from the folder settled here.
    if (FPasta.isEmpty()) FPasta = PastaPadrao.isEmpty() ? QCoreApplication::applicationDirPath() : PastaPadrao;
    if (!FCliente) {
        auto config = std::make_shared<TConfiguration>();
        config->SetString(TRestJsonServerClient::ServerEndpointKey(),
                          GetLocalConfig().LerString(ChaveEndereco(), EnderecoPadrao()));
        FCliente = std::make_shared<TRestJsonServerClient>(config);
    }
}

// Once called, the configured rates are no longer read, in this and in later runs of the same
// object.
void TAtualizadorTabelaNCM::SetPercentuais(double PIS, double COFINS) {
    FPIS = PIS;
    FCOFINS = COFINS;
    FPercentuaisDados = true;
}

QString TAtualizadorTabelaNCM::CopiaLocal() const { return QDir(FPasta).filePath(NomeCopiaLocal()); }

// Drops everything but the digits 0 to 9 and accepts exactly eight: "0101.21.00" gives "01012100",
// while "01.01" leaves four digits and gives an empty text. The caller skips empty results.
QString TAtualizadorTabelaNCM::CodigoDe(const QString& Codigo) {
    QString r;
    for (QChar c : Codigo)
        if (c >= u'0' && c <= u'9') r += c;
    return r.size() == 8 ? r : QString();
}

// Returns a document that has already passed LerNomenclaturasNCM, from the service or from the
// copy. FAviso is empty afterwards unless the copy was used.
QJsonValue TAtualizadorTabelaNCM::CarregarTabela() {
    FAviso.clear();
    QJsonValue documento;
    try {
        // Only EFalhaHttp leads to the local copy. Any other exception goes on to the caller, and
        // so does a downloaded table that fails the check below.
        documento = FCliente->Get(Caminho, {});
    } catch (const EFalhaHttp& e) {
        const QString copia = CopiaLocal();
        if (!QFileInfo(copia).isFile())
            throw Exception(QStringLiteral("Não foi possível baixar a tabela NCM e não há cópia local dela. ") +
                            e.Message());
        QFile f(copia);
        if (!f.open(QIODevice::ReadOnly))
            throw EFOpenError(Format(QStringLiteral("Não foi possível abrir o arquivo \"%s\". %s"),
                                     {copia, f.errorString()}));
        // The copy is checked like a download. A damaged one raises its error here, before FAviso
        // could say that it was used.
        const QByteArray bytes = f.readAll();
        (void)LerNomenclaturasNCM(bytes);
        const QJsonDocument doc = QJsonDocument::fromJson(bytes);
        FAviso = Format(QStringLiteral("O serviço da tabela NCM não pôde ser acessado. Foi usada a cópia local "
                                       "da tabela, de %s."),
                        {QFileInfo(copia).lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm"))});
        return QJsonValue(doc.object());
    }
    // Checked before it replaces a copy that may be the only good one.
    (void)LerNomenclaturasNCM(documento);
    // QSaveFile writes to a temporary file and replaces the copy only at commit, so a failed write
    // leaves the previous copy as it was. It also stops the update, although the downloaded table
    // itself was good.
    QSaveFile f(CopiaLocal());
    const QByteArray bytes = QJsonDocument(documento.toObject()).toJson(QJsonDocument::Compact);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw EWriteError(Format(QStringLiteral("Não foi possível gravar o arquivo \"%s\": %s"),
                                 {CopiaLocal(), f.errorString()}));
    return documento;
}

int TAtualizadorTabelaNCM::Atualizar() {
    const QList<TNomenclaturaNCM> nomenclaturas = LerNomenclaturasNCM(CarregarTabela());
    // Without rates from SetPercentuais the configuration is read again at each run, and both
    // rates are 0 when there is no Config.
    if (!FPercentuaisDados) {
        FPIS = Config ? Config->GetPIS() : 0;
        FCOFINS = Config ? Config->GetCOFINS() : 0;
    }
    FSessao->StartTransaction();
    int gravados = 0;
    try {
        TIBSQL q;
        q.SetDatabase(&FSessao->GetDatabase());
        q.SetTransaction(&FSessao->GetTransaction());
        // The update branch of this statement leaves out the rates and the tax situation codes.
        // The values set below thus reach only newly inserted codes, and rows already in the table
        // keep theirs.
        q.SQL().SetText(Mesclagem);
        // The four parameters that change per row are looked up once; the others are set before
        // the loop and stay the same for every row.
        TParam& pCodigo = q.ParamByName(QStringLiteral("codigo"));
        TParam& pDescricao = q.ParamByName(QStringLiteral("descricao"));
        TParam& pInicio = q.ParamByName(QStringLiteral("dt_vigencia_ini"));
        TParam& pFim = q.ParamByName(QStringLiteral("dt_vigencia_fin"));
        q.ParamByName(QStringLiteral("perc_pis")).SetAsFloat(FPIS);
        q.ParamByName(QStringLiteral("perc_cofins")).SetAsFloat(FCOFINS);
        q.ParamByName(QStringLiteral("codigo_cst_pis")).SetAsString(QStringLiteral("01"));
        q.ParamByName(QStringLiteral("codigo_cst_cofins")).SetAsString(QStringLiteral("01"));
        q.ParamByName(QStringLiteral("codigo_cst_pis_entrada")).SetAsString(QStringLiteral("70"));
        q.ParamByName(QStringLiteral("codigo_cst_cofins_entrada")).SetAsString(QStringLiteral("70"));
        for (const TNomenclaturaNCM& n : nomenclaturas) {
            const QString codigo = CodigoDe(n.Codigo);
            // Entries whose code does not have eight digits, such as the headings above the full
            // codes, are passed over and not counted.
            if (codigo.isEmpty()) continue;
            pCodigo.SetAsString(codigo);
            pDescricao.SetAsString(n.Descricao);
            // An invalid date has to clear its parameter, or the row would be written with the
            // date of the one before it.
            for (auto [param, data] : {std::pair{&pInicio, n.Inicio}, std::pair{&pFim, n.Fim}}) {
                if (data.isValid())
                    param->SetAsDate(FromQDate(data));
                else
                    param->Clear();
            }
            q.ExecQuery();
            // Counts merges run, not rows in the table: a code listed twice adds 2, though the
            // second merge updates the row the first one wrote.
            ++gravados;
        }
        FSessao->Commit();
    } catch (...) {
        // The transaction may already be over by now, and then there is nothing to roll back. The
        // inner try keeps a failing rollback from hiding the first error.
        if (FSessao->GetTransaction().InTransaction()) {
            try {
                FSessao->Rollback();
            } catch (const Exception&) {
                // The update's own error is the one to report.
            }
        }
        throw;
    }
    return gravados;
}
