#include "dmNotas.h"

#include "uNFe_Util.h"

#include <KitXmlBase.h>
#include <dmBaseProdutos.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmPedidos_Items.h>
#include <fbIdentifier.h>
#include <uAppCore.h>
#include <uAppCoreValidadores.h>
#include <uAppCoreValores.h>
#include <uSQLNegocio.h>
#include <uVarConst.h>
#include <uXmlGuardado.h>
#include <ztFunc.h>

#include <DateUtils.h>
#include <Dinheiro.h>
#include <Variants.h>

#include <QScopeGuard>

namespace dmNotas_impl {

const QString StatusRegular = QStringLiteral("E");
const QString StatusDenegado = QStringLiteral("D");
const QString StatusCancelado = QStringLiteral("C");
const QString EventoCartaCorrecao = QStringLiteral("110110");

// The keys RegistrarEvento requires, in the order checked; the NF flag
// says the datum belongs to the note.
struct TCampoEvento {
    const char* Chave;
    const char* Rotulo;
    bool DaNF;
};
constexpr TCampoEvento CamposEvento[] = {
    {"nota_id", "Id", true},
    {"sequencial", "Sequencial", false},
    {"tipo_evento", "Tipo de Evento", false},
    {"dregistro", "Data do Registro", true},
    {"correcao", "Correção", false},
    {"protocolo", "Protocolo", false},
    {"astatus", "Status", false},
    {"ambiente", "Ambiente", false},
    {"aut_xml", "XML de Autorização", false},
    {"xml", "XML", false},
};

IConsultaPtr Consulta(IConsultaPtr Q, const QString& Sql) {
    Q->GetSQL().SetText(Sql);
    return Q;
}

// The tpAmb of the infProt among the root's children; EConvertError when
// there is none.
int AmbienteDaAutorizacao(const QString& XmlAutorizacao) {
    const auto documento = CarregarXml(XmlAutorizacao);
    const TKitXmlElement infProt = documento->Root().FirstChild(QStringLiteral("infProt"));
    return StrToInt(infProt.FirstChild(QStringLiteral("tpAmb")).Text().trimmed());
}

// Everything needed to store an authorisation by hand, one log line each.
// Envio: the send's columns, when they were undone with it and must be
// stored by hand too.
void RegistrarBackupAutorizacao(int NotaID, const QString& NumProtocolo, const QString& XmlAutorizacao, int Ambiente,
                                const Exception& Erro, const TNotas::TEnvioAutorizado* Envio = nullptr) {
    const QString separador(56, u'-');
    const QString colunasEnvio =
        Envio ? QStringLiteral(",  chave_acesso = %1,  num_lote = %2,  num_recibo = %3,  nfe_xml = %4,  nfe_xml_z = null")
                    .arg(QuotedStr(Envio->ChaveAcesso), QString::number(Envio->NumLote), QuotedStr(Envio->NumRecibo),
                         QuotedStr(Envio->NfeXml))
              : QString();
    const QString correcao = QStringLiteral(
                                 "UPDATE notas SET  astatus = '%1',  aut_xml = %2,  ambiente = %3,  "
                                 "num_protocolo = %4%5 WHERE id = %6;")
                                 .arg(StatusRegular, QuotedStr(XmlAutorizacao), QString::number(Ambiente),
                                      QuotedStr(NumProtocolo), colunasEnvio, QString::number(NotaID));
    QStringList linhas{
        QStringLiteral("=== BACKUP AUTORIZAÇÃO NF-e - CORREÇÃO MANUAL ==="),
        QStringLiteral("Data/Hora: ") + FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), Now()),
        QString(),
        QStringLiteral("DADOS DA AUTORIZAÇÃO:"),
        separador,
        QStringLiteral("Nota ID: ") + QString::number(NotaID),
        QStringLiteral("Número Protocolo: ") + NumProtocolo,
        QStringLiteral("Ambiente: %1 (1=Produção, 2=Homologação)").arg(Ambiente),
        QStringLiteral("Status Devido: ") + StatusRegular,
        QStringLiteral("Tamanho XML: %1 bytes").arg(XmlAutorizacao.length()),
        QString(),
        QStringLiteral("COMANDO SQL PARA CORREÇÃO:"),
        separador,
        correcao,
        QString(),
        QStringLiteral("XML COMPLETO DA AUTORIZAÇÃO:"),
        separador,
        XmlAutorizacao,
        QString(),
        QStringLiteral("ERRO ORIGINAL:"),
        separador,
        Erro.ClassName() + QStringLiteral(": ") + Erro.Message(),
    };
    if (Envio)
        linhas << QString() << QStringLiteral("DADOS DO ENVIO:") << separador
               << QStringLiteral("Chave de Acesso: ") + Envio->ChaveAcesso
               << QStringLiteral("Número Lote: ") + QString::number(Envio->NumLote)
               << QStringLiteral("Número Recibo: ") + Envio->NumRecibo << QString()
               << QStringLiteral("XML COMPLETO DA NF-e:") << separador << Envio->NfeXml;
    const ILoggerPtr logger = GetLogger();
    for (const QString& linha : linhas) logger->Info(linha);
}

// The NCM table keeps one FCP column per state: the column is named after
// the receipt's state, so only the 27 states may form it.
QString ColunaFCP(const QString& UF) {
    const QString sigla = UF.trimmed().toUpper();
    if (TUFs::IndiceDaSigla(sigla) < 0)
        throw uAppCore::EValidationError(QStringLiteral("A UF do cupom (\"%1\") não é uma UF brasileira válida. "
                                                        "Corrija a UF do cupom e calcule os impostos novamente.")
                                             .arg(UF.trimmed()));
    return QStringLiteral("n.perc_fcp_") + sigla.toLower();
}

// A line tax: its rate over its base, cut to cents.
Currency Centavos(double Percentual, Currency Base) {
    return AplicarPercentual(Base, Percentual, TRegraDinheiro::Truncar);
}
// The approximate burden is stored as computed: only Currency's fourth
// decimal rounds it (half to even), as the field does.
Currency Aproximado(double Percentual, Currency Base) {
    return AplicarPercentual(Base, Percentual, TRegraDinheiro::ABNT, 4);
}

}  // namespace dmNotas_impl

// ---- TNotas ------------------------------------------------------------------------------------

QVariant TNotas::GetChaveAcesso() { return FieldByName(QStringLiteral("chave_acesso")).Value(); }
void TNotas::SetChaveAcesso(const QVariant& Value) { FieldByName(QStringLiteral("chave_acesso")).SetValue(Value); }
QString TNotas::GetNfeXml() {
    const TField* comprimido = FindField(QStringLiteral("nfe_xml_z"));
    // The row read whole holds the certificate's hash, not the certificate.
    const TField* hash = FindField(QStringLiteral("nfe_xml_cert"));
    const QVariant certificado =
        hash && comprimido && !comprimido->IsNull() ? XmlGuardado::Certificado(*NovaConsultaNoContexto(), hash->Value())
                                                    : QVariant();
    return XmlGuardado::Ler(FieldByName(QStringLiteral("nfe_xml")).Value(),
                            comprimido ? comprimido->Value() : QVariant(), certificado,
                            FieldByName(QStringLiteral("id")).AsString());
}
// As text, the way taken XML is kept; a compressed one left would be read in its place.
void TNotas::SetNfeXml(const QString& Value) {
    FieldByName(QStringLiteral("nfe_xml")).SetAsString(Value);
    if (TField* comprimido = FindField(QStringLiteral("nfe_xml_z"))) comprimido->Clear();
    if (TField* hash = FindField(QStringLiteral("nfe_xml_cert"))) hash->Clear();
}
QString TNotas::GetAutXml() {
    TField& naLinha = FieldByName(QStringLiteral("aut_xml_t"));
    return naLinha.IsNull() ? FieldByName(QStringLiteral("aut_xml")).AsString() : naLinha.AsString();
}
void TNotas::SetAutXml(const QString& Value) {
    FieldByName(QStringLiteral("aut_xml")).SetValue(XmlGuardado::AutorizacaoNoBlob(Value));
    FieldByName(QStringLiteral("aut_xml_t")).SetValue(XmlGuardado::AutorizacaoNaLinha(Value));
}
QString TNotas::GetCancXml() { return FieldByName(QStringLiteral("canc_xml")).AsString(); }
void TNotas::SetCancXml(const QString& Value) { FieldByName(QStringLiteral("canc_xml")).SetAsString(Value); }
QString TNotas::GetPedCancXml() { return FieldByName(QStringLiteral("Ped_Canc_XML")).AsString(); }
void TNotas::SetPedCancXml(const QString& Value) { FieldByName(QStringLiteral("Ped_Canc_XML")).SetAsString(Value); }
void TNotas::SetFormIni(int Value) { FieldByName(QStringLiteral("form_ini")).SetAsInteger(Value); }
void TNotas::SetFormFin(int Value) { FieldByName(QStringLiteral("form_fin")).SetAsInteger(Value); }
QVariant TNotas::GetUFEmbarque() { return FieldByName(QStringLiteral("uf_embarque")).Value(); }
QVariant TNotas::GetLocalEmbarque() { return FieldByName(QStringLiteral("local_embarque")).Value(); }
QVariant TNotas::GetLocalDespacho() { return FieldByName(QStringLiteral("local_despacho")).Value(); }
QVariant TNotas::GetEndEntregaID() { return FieldByName(QStringLiteral("end_entrega_id")).Value(); }
void TNotas::SetEndEntregaID(const QVariant& Value) { FieldByName(QStringLiteral("end_entrega_id")).SetValue(Value); }
bool TNotas::GetDestacarTribIbpt() { return FieldByName(QStringLiteral("destacar_trib_ibpt")).AsString() == u"T"; }
void TNotas::SetDestacarTribIbpt(bool Value) {
    FieldByName(QStringLiteral("destacar_trib_ibpt")).SetAsString(Value ? QStringLiteral("T") : QStringLiteral("F"));
}
QString TNotas::GetPlaca() { return FieldByName(QStringLiteral("placa")).AsString(); }
QString TNotas::GetUFPlaca() { return FieldByName(QStringLiteral("uf_placa")).AsString(); }
QVariant TNotas::GetAmbiente() { return FieldByName(QStringLiteral("ambiente")).Value(); }
void TNotas::SetAmbiente(const QVariant& Value) { FieldByName(QStringLiteral("ambiente")).SetValue(Value); }
bool TNotas::GetIndFinal() { return FieldByName(QStringLiteral("ind_final")).AsString() == u"T"; }
void TNotas::SetIndFinal(bool Value) {
    FieldByName(QStringLiteral("ind_final")).SetAsString(Value ? QStringLiteral("T") : QStringLiteral("F"));
}
void TNotas::SetEstagioOperacaoVdaCx(int Value) {
    FieldByName(QStringLiteral("estagio_operacao_vda_cx")).SetAsInteger(Value);
}

void TNotas::GravarEnvio(const QString& Tabela, int NotaID, int NumLote, const QString& NumRecibo,
                         const QString& ChaveAcesso, const QString& NfeXml, const QString& Status,
                         const QString& XmlAux) {
    using namespace dmNotas_impl;
    // The table name is spliced into the text: only a plain identifier passes.
    if (!fb::IsPlainIdentifier(Tabela))
        throw EArgumentoInvalido(QStringLiteral("TNotas.GravarEnvio: invalid table name \"%1\"").arg(Tabela));
    IConsultaPtr Q = Consulta(NovaConsultaNoContexto(), QStringLiteral("update %1 set\n"
                                                                       "chave_acesso = :chave_acesso,\n"
                                                                       "num_lote = :num_lote,\n"
                                                                       "num_recibo = :num_recibo,\n"
                                                                       "nfe_xml = null,\n"
                                                                       "nfe_xml_z = :nfe_xml_z,\n"
                                                                       "nfe_xml_cert = :nfe_xml_cert,\n"
                                                                       "astatus = :astatus,\n"
                                                                       "xml_aux = :xml_aux\n"
                                                                       "where id = :id")
                                                            .arg(Tabela));
    Q->ParamByName(QStringLiteral("chave_acesso")).SetAsString(ChaveAcesso);
    Q->ParamByName(QStringLiteral("num_lote")).SetAsInteger(NumLote);
    Q->ParamByName(QStringLiteral("num_recibo")).SetAsString(NumRecibo);
    const XmlGuardado::TGuardado guardado = XmlGuardado::Guardar(NfeXml);
    XmlGuardado::GuardarCertificado(*NovaConsultaNoContexto(), guardado);
    Q->ParamByName(QStringLiteral("nfe_xml_z")).SetValue(guardado.Comprimido);
    Q->ParamByName(QStringLiteral("nfe_xml_cert")).SetValue(guardado.Hash);
    Q->ParamByName(QStringLiteral("astatus")).SetAsString(Status);
    // One update of the row, not one per group of columns: the note's row
    // holds blobs, and each update writes a new record version.
    Q->ParamByName(QStringLiteral("xml_aux")).SetAsMemo(XmlAux);
    Q->ParamByName(QStringLiteral("id")).SetAsInteger(NotaID);
    Q->Execute();
}

namespace dmNotas_impl {

// The authorisation's update, with the send's columns when Envio is given
// (one update of the row: it holds blobs, and a second update wrote another
// record version and its pages); Ambiente keeps the tpAmb once read, for the
// backup of a failure after it. False when the row no longer has Envio's
// SomenteComStatus.
bool AtualizarAutorizacao(IConsultaPtr Q, int NotaID, const QString& NumProtocolo, const QString& XmlAutorizacao,
                          int& Ambiente, const TNotas::TEnvioAutorizado* Envio = nullptr) {
    Ambiente = AmbienteDaAutorizacao(XmlAutorizacao);
    QString colunasEnvio;
    // The certificate goes first, through the same statement object: its
    // row is in the note's transaction.
    XmlGuardado::TGuardado guardado;
    if (Envio && !Envio->XmlJaGuardado) {
        guardado = XmlGuardado::Guardar(Envio->NfeXml);
        XmlGuardado::GuardarCertificado(*Q, guardado);
    }
    if (Envio) {
        // The send's status is at once replaced by the authorisation's, so it
        // is not written; one no send gives is still refused, as its write was.
        if (Envio->Status != u"E" && Envio->Status != u"P" && Envio->Status != u"T")
            throw Exception(QStringLiteral("Status de envio inválido: \"%1\".").arg(Envio->Status));
        // The attempt's auxiliary text goes as null: an empty text would be
        // one more blob written with the note.
        colunasEnvio = QStringLiteral("chave_acesso = :chave_acesso, num_lote = :num_lote, num_recibo = :num_recibo, ") +
                       (Envio->XmlJaGuardado ? QString() : QStringLiteral("nfe_xml = null, nfe_xml_z = :nfe_xml_z, nfe_xml_cert = :nfe_xml_cert, ")) +
                       QStringLiteral("xml_aux = null, ");
    }
    Consulta(Q, QStringLiteral("update notas set ") + colunasEnvio + QStringLiteral("astatus = '") + StatusRegular +
                    QStringLiteral("', aut_xml = :aut_xml, aut_xml_t = :aut_xml_t, ambiente = :ambiente, "
                                   "num_protocolo = :num_protocolo where id = :id") +
                    (Envio && !Envio->SomenteComStatus.isEmpty()
                         ? QStringLiteral(" and astatus = :somente_com_status and acodempresa = :acodempresa")
                         : QString()));
    if (Envio) {
        if (!Envio->SomenteComStatus.isEmpty()) {
            Q->ParamByName(QStringLiteral("somente_com_status")).SetAsString(Envio->SomenteComStatus);
            Q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
        }
        Q->ParamByName(QStringLiteral("chave_acesso")).SetAsString(Envio->ChaveAcesso);
        Q->ParamByName(QStringLiteral("num_lote")).SetAsInteger(Envio->NumLote);
        Q->ParamByName(QStringLiteral("num_recibo")).SetAsString(Envio->NumRecibo);
        if (!Envio->XmlJaGuardado) {
            Q->ParamByName(QStringLiteral("nfe_xml_z")).SetValue(guardado.Comprimido);
            Q->ParamByName(QStringLiteral("nfe_xml_cert")).SetValue(guardado.Hash);
        }
    }
    Q->ParamByName(QStringLiteral("aut_xml")).SetValue(XmlGuardado::AutorizacaoNoBlob(XmlAutorizacao));
    Q->ParamByName(QStringLiteral("aut_xml_t")).SetValue(XmlGuardado::AutorizacaoNaLinha(XmlAutorizacao));
    Q->ParamByName(QStringLiteral("num_protocolo")).SetAsString(NumProtocolo);
    Q->ParamByName(QStringLiteral("id")).SetAsInteger(NotaID);
    Q->ParamByName(QStringLiteral("ambiente")).SetAsInteger(Ambiente);
    Q->Execute();
    if (Q->RowsAffected() > 0) return true;
    if (Envio && !Envio->SomenteComStatus.isEmpty()) return false;
    throw Exception(QStringLiteral("Autorizar: Nota não encontrada."));
}

EPosAutorizacaoNfeError ErroPosAutorizacao(const Exception& Erro) {
    return EPosAutorizacaoNfeError(
        QStringLiteral("A NF-e foi autorizada na SEFAZ, mas ocorreu um erro técnico ao tentar gravar os dados "
                       "da autorização localmente.\r\n\r\nO que aconteceu:\r\n? NF-e autorizada com sucesso na "
                       "SEFAZ\r\n? Erro ao salvar dados no banco local\r\n\r\nPróximos passos:\r\n• Os dados "
                       "foram salvos no log do sistema\r\n• Entre em contato com a Balvenforge e envie este "
                       "arquivo\r\n\r\nErro técnico: ") +
        Erro.Message());
}

}  // namespace dmNotas_impl

void TNotas::GravarAutorizacao(int NotaID, const QString& NumProtocolo, const QString& XmlAutorizacao) {
    using namespace dmNotas_impl;
    int ambiente = 0;
    try {
        AtualizarAutorizacao(NovaConsultaNoContexto(), NotaID, NumProtocolo, XmlAutorizacao, ambiente);
    } catch (const Exception& e) {
        RegistrarBackupAutorizacao(NotaID, NumProtocolo, XmlAutorizacao, ambiente, e);
        throw ErroPosAutorizacao(e);
    }
}

bool TNotas::GravarEmissaoAutorizada(int NotaID, const TEnvioAutorizado& Envio, const QString& NumProtocolo,
                                     const QString& XmlAutorizacao) {
    return GravarEmissaoAutorizada(Ctx, NotaID, Envio, NumProtocolo, XmlAutorizacao);
}

bool TNotas::GravarEmissaoAutorizada(TDBContext Ctx, int NotaID, const TEnvioAutorizado& Envio,
                                     const QString& NumProtocolo, const QString& XmlAutorizacao) {
    using namespace dmNotas_impl;
    int ambiente = 0;
    try {
        return AtualizarAutorizacao(::NovaConsultaNoContexto(Ctx), NotaID, NumProtocolo, XmlAutorizacao, ambiente,
                                    &Envio);
    } catch (const Exception& e) {
        RegistrarBackupAutorizacao(NotaID, NumProtocolo, XmlAutorizacao, ambiente, e, &Envio);
        throw ErroPosAutorizacao(e);
    }
}

void TNotas::DenegarNota(int NotaID, int NumLote, const QString& NumRecibo, const QString& ChaveAcesso,
                         const QString& NfeXml, const QString& NumProtocolo, const QString& XmlAutorizacao) {
    using namespace dmNotas_impl;
    IConsultaPtr Q =
        Consulta(NovaConsultaNoContexto(), QStringLiteral("update notas set astatus = '") + StatusDenegado +
                                               QStringLiteral("', "
                                                              "aut_xml = :aut_xml, "
                                                              "aut_xml_t = :aut_xml_t, "
                                                              "num_protocolo = :num_protocolo, "
                                                              "chave_acesso = :chave_acesso, "
                                                              "num_lote     = :num_lote, "
                                                              "num_recibo   = :num_recibo, "
                                                              "nfe_xml      = null, "
                                                              "nfe_xml_z    = :nfe_xml_z, "
                                                              "nfe_xml_cert = :nfe_xml_cert "
                                                              "where id = :id"));
    Q->ParamByName(QStringLiteral("aut_xml")).SetValue(XmlGuardado::AutorizacaoNoBlob(XmlAutorizacao));
    Q->ParamByName(QStringLiteral("aut_xml_t")).SetValue(XmlGuardado::AutorizacaoNaLinha(XmlAutorizacao));
    Q->ParamByName(QStringLiteral("num_protocolo")).SetAsString(NumProtocolo);
    Q->ParamByName(QStringLiteral("chave_acesso")).SetAsString(ChaveAcesso);
    Q->ParamByName(QStringLiteral("num_lote")).SetAsInteger(NumLote);
    Q->ParamByName(QStringLiteral("num_recibo")).SetAsString(NumRecibo);
    const XmlGuardado::TGuardado guardado = XmlGuardado::Guardar(NfeXml);
    XmlGuardado::GuardarCertificado(*NovaConsultaNoContexto(), guardado);
    Q->ParamByName(QStringLiteral("nfe_xml_z")).SetValue(guardado.Comprimido);
    Q->ParamByName(QStringLiteral("nfe_xml_cert")).SetValue(guardado.Hash);
    Q->ParamByName(QStringLiteral("id")).SetAsInteger(NotaID);
    Q->Execute();
    if (Q->RowsAffected() == 0) throw Exception(QStringLiteral("Denegar uso: Nota não encontrada."));
}

void TNotas::CancelarPorChaveAcesso(const QString& ChaveAcesso) {
    using namespace dmNotas_impl;
    const QString chave = ParametroTexto(QStringLiteral("chave_acesso"), ChaveAcesso);
    IConsultaPtr Q =
        Consulta(NovaConsultaNoContexto(),
                 QStringLiteral("update notas set   astatus            = :astatus where chave_acesso   = ") + chave);
    Q->ParamByName(QStringLiteral("astatus")).SetAsString(StatusCancelado);
    Q->ParamByName(QStringLiteral("chave_acesso")).SetAsString(ChaveAcesso);
    Q->Execute();
    if (Q->RowsAffected() == 0)
        throw Exception(QStringLiteral("Cancelar: Nota não encontrada para a chave de acesso %1. O cancelamento "
                                       "não foi gravado; localize a nota e registre o cancelamento.")
                            .arg(ChaveAcesso));

    // Every note of the key, should the key have been stored twice.
    IConsultaPtr notas =
        Consulta(NovaConsultaNoContexto(), QStringLiteral("select id from notas where chave_acesso = ") + chave);
    notas->ParamByName(QStringLiteral("chave_acesso")).SetAsString(ChaveAcesso);
    notas->Open();
    IConsultaPtr itens =
        Consulta(NovaConsultaNoContexto(), QStringLiteral("update notas_items set astatus = '") + StatusCancelado +
                                               QStringLiteral("' where nota_id = :nota_id"));
    for (; !notas->Eof(); notas->Next()) {
        itens->ParamByName(QStringLiteral("nota_id")).SetAsInteger(notas->Fields()[0].AsInteger());
        itens->Execute();
    }
}

void TNotas::RegistrarEvento(const QString& Dados) {
    using namespace dmNotas_impl;
    TBundle dados;
    dados.SetParams(Dados);
    const bool cartaCorrecao = dados.GetString(QStringLiteral("tipo_evento")) == EventoCartaCorrecao;
    for (const TCampoEvento& campo : CamposEvento) {
        const QString chave = QLatin1String(campo.Chave);
        if (chave == u"correcao" && !cartaCorrecao) continue;
        if (!dados.Contains(chave))
            throw uAppCore::EValidationError(QStringLiteral("Erro: Não foi passado o campo \"") +
                                             QString::fromUtf8(campo.Rotulo) +
                                             (campo.DaNF ? QStringLiteral("\" da NF para função RegistrarEvento")
                                                         : QStringLiteral("\" para função RegistrarEvento")));
    }

    IConsultaPtr Q = Consulta(
        NovaConsultaNoContexto(),
        QStringLiteral(
            "insert into notas_eventos \n"
            " (nota_id, sequencial, tipo_evento, dregistro, correcao, protocolo, astatus, ambiente, aut_xml, xml)\n"
            "values \n"
            " (:nota_id, :sequencial, :tipo_evento, :dregistro, :correcao, :protocolo, :astatus, :ambiente, :aut_xml, "
            ":xml)"));
    Q->ParamByName(QStringLiteral("nota_id")).SetAsInteger(dados.GetInteger(QStringLiteral("nota_id")));
    Q->ParamByName(QStringLiteral("sequencial")).SetAsInteger(dados.GetInteger(QStringLiteral("sequencial")));
    Q->ParamByName(QStringLiteral("tipo_evento")).SetAsString(dados.GetString(QStringLiteral("tipo_evento")));
    Q->ParamByName(QStringLiteral("dregistro"))
        .SetAsDateTime(StrToDateTime(dados.GetString(QStringLiteral("dregistro"))));
    if (cartaCorrecao)
        Q->ParamByName(QStringLiteral("correcao")).SetAsString(dados.GetString(QStringLiteral("correcao")));
    else
        Q->ParamByName(QStringLiteral("correcao")).Clear();
    Q->ParamByName(QStringLiteral("protocolo")).SetAsString(dados.GetString(QStringLiteral("protocolo")));
    Q->ParamByName(QStringLiteral("astatus")).SetAsString(dados.GetString(QStringLiteral("astatus")));
    Q->ParamByName(QStringLiteral("ambiente")).SetAsString(dados.GetString(QStringLiteral("ambiente")));
    Q->ParamByName(QStringLiteral("aut_xml")).SetAsMemo(dados.GetString(QStringLiteral("aut_xml")));
    Q->ParamByName(QStringLiteral("xml")).SetAsMemo(dados.GetString(QStringLiteral("xml")));
    Q->Execute();
}

bool TNotas::LocalizarPorChaveAcesso(const QString& ChaveAcesso, int Opcoes) {
    if (!AbrirComCondicoes(
            {QStringLiteral("n.chave_acesso = ") + ParametroTexto(QStringLiteral("chave_acesso"), ChaveAcesso) + u' '},
            {{QStringLiteral("chave_acesso"), ChaveAcesso}}))
        return false;
    const int id = GetID();
    Items().FindByNota(id);
    Pgtos().FindByNotaVariant(id, Opcoes != 0);
    Cheques().FindByNota(id);
    return true;
}

int TNotas::ContarPendentes() {
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().SetText(QStringLiteral("select count(*) from notas where astatus = :status and dvenda >= :dt_ini"));
    Q->ParamByName(QStringLiteral("status")).SetAsString(QStringLiteral("P"));
    Q->ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(EncodeDate(2010, 1, 1));
    Q->Open();
    return Q->Fields()[0].AsInteger();
}

void TNotas::VerificarAutorizada(const QString& ChaveAcesso) {
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().SetText(QStringLiteral("select astatus, num_lote from notas where chave_acesso = ") +
                        ParametroTexto(QStringLiteral("chave_acesso"), ChaveAcesso));
    Q->ParamByName(QStringLiteral("chave_acesso")).SetAsString(ChaveAcesso);
    Q->Open();
    if (Q->IsEmpty() || Q->FieldByName(QStringLiteral("num_lote")).IsNull()) return;
    const QString status = Q->FieldByName(QStringLiteral("astatus")).AsString();
    if (status != u"E" && status != u"T" && status != u"P")
        throw Exception(QStringLiteral("Operação inválida: Nota Fiscal não autorizada."));
}

void TNotas::VerificarAutorizadaPorId(int NotaID) {
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().SetText(QStringLiteral("select chave_acesso from notas where id = :id"));
    Q->ParamByName(QStringLiteral("id")).SetAsInteger(NotaID);
    Q->Open();
    VerificarAutorizada(Q->IsEmpty() ? QString() : Q->Fields()[0].AsString());
}

bool TNotas::PedidoPossuiServico(const QVariant& PedidoID) {
    if (VarIsNull(PedidoID)) return false;
    TPedidos_Items itens(nullptr, Ctx);
    itens.FindByPedidoItem(PedidoID.toInt(), QVariant());
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const QString tipo = itens.GetProduto().GetTipoProduto();
        if (tipo == u"2" || tipo == u"3") return true;  // service with ICMS, service without
    }
    return false;
}

void TNotas::InicializarNovoRegistro() {
    TDocumentosFiscais::InicializarNovoRegistro();
    SetFormIni(0);
    SetFormFin(0);
    FieldByName(QStringLiteral("selo_fin")).Clear();
}

// ---- TCuponsFiscaisEletronicos -------------------------------------------------------------------

void TCuponsFiscaisEletronicos::SetNumeroSerieECF(const QString& Value) {
    FieldByName(QStringLiteral("numero_serie_ecf")).SetAsString(Value);
}

bool TCuponsFiscaisEletronicos::FindEmitidasPorPeriodo(const IPeriodo& Periodo, int& Quantidade, const QString& CFOP) {
    QStringList condicoes{QStringLiteral("modelo = '59'"), QStringLiteral("astatus in ('E','T','C','M')"),
                          QStringLiteral("dvenda between :dt_ini and :dt_fin"), QStringLiteral("emitida = 'T'"),
                          QStringLiteral("acodempresa = :acodempresa")};
    QVariantMap parametros{
        {QStringLiteral("dt_ini"), QVariant::fromValue(DateOf(VarToDateTime(Periodo.GetDataInicial())))},
        {QStringLiteral("dt_fin"), QVariant::fromValue(EndOfTheDay(VarToDateTime(Periodo.GetDataFinal())))},
        {QStringLiteral("acodempresa"), CodigoEmpresaAtual()}};
    const QString cfop = CFOP.trimmed();
    if (!cfop.isEmpty()) {
        condicoes << QStringLiteral("cfop = ") + ParametroTexto(QStringLiteral("cfop"), cfop);
        parametros.insert(QStringLiteral("cfop"), cfop);
    }
    IConsultaPtr Q = NovaConsultaNoContexto();
    Q->GetSQL().SetText(QStringLiteral("select count(*) from notas where ") + condicoes.join(QStringLiteral(" and ")));
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it) Q->ParamByName(it.key()).SetValue(*it);
    Q->Open();
    Quantidade = Q->Fields()[0].AsInteger();

    qryDados.Ordem = QStringLiteral("dvenda");
    return AbrirComCondicoes(condicoes, parametros);
}

void TCuponsFiscaisEletronicos::CalcularImpostos() {
    using namespace dmNotas_impl;
    const ILoggerPtr logger = GetLogger();
    logger->Enter(QStringLiteral("TNotas.CalcularImpostos"));
    const auto saida = qScopeGuard([&] { logger->Leave(); });

    // The IBPT table is the one the current company's settings name.
    IConsultaPtr Q = NovaConsultaNoContexto();
    Q->GetSQL().SetText(
        QStringLiteral("select n.perc_pis, n.perc_cofins, p.asituacaotrib cst, coalesce(%1, 0) perc_fcp,  "
                       "coalesce(i.aliq_nac_fed, 0) aliq_nac_fed, coalesce(i.aliq_imp_fed, 0) aliq_imp_fed,  "
                       "coalesce(i.aliq_est, 0) aliq_est, coalesce(i.aliq_mun, 0) aliq_mun from tabela_ncm n  "
                       "inner join produtos p on (p.class_fiscal = n.codigo)  "
                       "left join tabparam tp on (tp.acodempresa = :acodempresa)  "
                       "left join tabela_ibptax_items i on (substring(p.class_fiscal from 1 for 8) = i.codigo and "
                       "i.tabela_id = tp.tabela_ibpt_id) where p.acodproduto = :acodproduto and p.acodempresa = :acodempresa")
            .arg(ColunaFCP(VarToStr(GetUF()))));

    TNotas_Items& itens = Items();
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const int item = itens.GetItemID();
        if (itens.GetStatus() != StatusRegular) {
            logger->Debug(Format(QStringLiteral("Pulando cálculo de impostos do item %.3d: Item cancelado"), {item}));
            continue;
        }
        Q->Close();
        Q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
        Q->ParamByName(QStringLiteral("acodproduto")).SetAsString(itens.GetCodProduto());
        Q->Open();
        itens.Edit();
        logger->Debug(Format(QStringLiteral("Calculando impostos do item %.3d"), {item}));

        const Currency vrLiq = itens.GetVrLiq();
        const QString tributacao = itens.GetTributacao();
        if (tributacao == u"T") {
            itens.SetVrBaseICMS(vrLiq);
            itens.SetVrICMS(Centavos(itens.GetPercICMS(), itens.GetVrBaseICMS()));
            const double percFCP = Q->IsEmpty() ? 0 : Q->FieldByName(QStringLiteral("perc_fcp")).AsFloat();
            if (percFCP > 0) {
                itens.SetPercFCP(percFCP);
                itens.SetVrFCP(Centavos(percFCP, itens.GetVrBaseICMS()));
            }
        } else if (tributacao == u"F") {
            itens.SetVrBaseOutrasICMS(vrLiq);
        } else if (tributacao == u"I") {
            itens.SetVrBaseIsentasICMS(vrLiq);
        } else if (tributacao == u"N") {
            itens.SetVrBaseNaoTribICMS(vrLiq);
        }

        double aliqFed = 0, aliqEst = 0, aliqMun = 0;
        if (!Q->IsEmpty()) {
            static const QStringList OrigemNacional{QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("4"),
                                                    QStringLiteral("5")};
            static const QStringList SemPISCOFINS{QStringLiteral("07"), QStringLiteral("08"), QStringLiteral("09")};
            const QString cst = Q->FieldByName(QStringLiteral("cst")).AsString();
            aliqFed = Q->FieldByName(OrigemNacional.contains(cst.left(1)) ? QStringLiteral("aliq_nac_fed")
                                                                          : QStringLiteral("aliq_imp_fed"))
                          .AsFloat();
            aliqEst = Q->FieldByName(QStringLiteral("aliq_est")).AsFloat();
            aliqMun = Q->FieldByName(QStringLiteral("aliq_mun")).AsFloat();

            itens.SetVrBasePIS(SemPISCOFINS.contains(itens.GetCSTPIS()) ? Currency() : vrLiq);
            itens.SetPercPIS(Q->FieldByName(QStringLiteral("perc_pis")).AsFloat());
            itens.SetVrPIS(Centavos(itens.GetPercPIS(), itens.GetVrBasePIS()));
            itens.SetVrBaseCOFINS(SemPISCOFINS.contains(itens.GetCSTCOFINS()) ? Currency() : vrLiq);
            itens.SetPercCOFINS(Q->FieldByName(QStringLiteral("perc_cofins")).AsFloat());
            itens.SetVrCOFINS(Centavos(itens.GetPercCOFINS(), itens.GetVrBaseCOFINS()));
        }
        itens.SetVrImpFed(Aproximado(aliqFed, vrLiq));
        itens.SetVrImpEst(Aproximado(aliqEst, vrLiq));
        itens.SetVrImpMun(Aproximado(aliqMun, vrLiq));
        itens.SetVrTotImp(itens.GetVrImpFed() + itens.GetVrImpEst() + itens.GetVrImpMun());
        logger->Debug(Format(QStringLiteral("Impostos do item %.3d calculados com sucesso"), {item}));
        itens.Post();
    }
    SumarizarDocumento();
}
