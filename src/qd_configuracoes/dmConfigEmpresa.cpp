// The company settings row: loading and saving it, the customer code, the
// NF-e contingency switch, the controller factories, the station's sector and
// the per-user store of screen choices.
#include "dmConfig.h"

#include "uQD_Proc.h"

#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <uAppCore.h>
#include <uAppCoreCampos.h>
#include <uAppCoreSistema.h>
#include <uEmpresaAtual.h>
#include <uVarConst.h>

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <limits>

// These callables start empty and are assigned elsewhere. CriarControladorNFe and
// CriarControladorNFCe raise when theirs is unset, whereas RecarregarParametros passes over an
// unset image factory in silence.
TCriarNFe_Controlador400 CriarNFe_Controlador400;
TCriarNFCe_Controlador400 CriarNFCe_Controlador400;
std::function<IProductImagesServicesFactoryPtr(const QString& EndPoint, const QString& ApiKey)>
    CriarProductImagesServicesFactory;
// RecarregarParametros puts a new object here on a reload, so read it again after one to get the
// current end point and key.
IProductImagesServicesFactoryPtr ProductImagesServicesFactory;
TConfig* Config = nullptr;

namespace dmConfigEmpresa_impl {

// The row of the current company first, else the lowest key: the old program
// took whatever row the server returned first.
constexpr auto SqlTabParam = R"(SELECT *
FROM TABPARAM
order by case when ACODEMPRESA = :ACODEMPRESA then 0 else 1 end, ACODEMPRESA)";

// There is no where clause: mode, phrase and date change together in every row of TABPARAM.
constexpr auto SqlContingencia =
    "update tabparam set modo_emissao_nfe = :modo_emissao_nfe, frase_conting = :frase_conting, dh_cont = :dh_cont ";

// A query of the facade on the instance's database and transaction: for the
// global Config that is the shared transaction.
IConsultaPtr NovaConsulta(TDBContext Ctx) {
    // The cast gives null both for an unset ConsultaFactory and for one of another kind, so the
    // single test below covers both.
    auto fabrica = std::dynamic_pointer_cast<IConsultaFactoryIBX>(ConsultaFactory);
    if (!fabrica) throw EInvalidOperation(QStringLiteral("TConfig: the query factory is not registered"));
    // Both pointers are dereferenced here, so Ctx must carry a database and a transaction.
    return fabrica->NovaConsultaNaTransacao(*Ctx.Database, *Ctx.Transaction);
}

// The folder matters only while saving is on: with Gravar false even an empty path passes. The
// caller supplies the message because NF-e and NFC-e keep separate folders.
void ChecarPastaXml(bool Gravar, const QString& Pasta, const QString& Mensagem) {
    if (Gravar && (Pasta.trimmed().isEmpty() || !DirectoryExists(Pasta))) throw uAppCore::EValidationError(Mensagem);
}

QString UFEmpresa() { return DadosEmpresaAtual().UF; }

// ---- Per-user store -------------------------------------------------------------

// The file QSettings("Balvenforge", "Quindora") uses on Linux, named here so
// that the folder follows XDG_CONFIG_HOME at every call.
QString ArquivoRegistro() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Balvenforge/Quindora.conf");
}

// The store can be "opened" when its folder exists or can be made and the
// file, if there, can be read and written.
bool AbrirRegistro(const QString& Arquivo) {
    const QFileInfo info(Arquivo);
    // mkpath also succeeds when the folder is already there. Reading goes through here too, so a
    // mere read can create the folder.
    if (!QDir().mkpath(info.absolutePath())) return false;
    // A file that does not exist yet counts as usable: a first write creates it, and a first read
    // then finds no value rather than no store.
    return !info.exists() || (info.isFile() && info.isReadable() && info.isWritable());
}

// Turns a registry-style key into a QSettings path. Either slash separates levels and empty parts
// are dropped, so "\Telas\\Vendas\" with the name "Largura" gives "Telas/Vendas/Largura". Reading
// and writing must both build the path here, or they would miss each other's values.
QString NomeRegistro(const QString& Chave, const QString& Nome) {
    QStringList partes = QString(Chave).replace(u'/', u'\\').split(u'\\', Qt::SkipEmptyParts);
    partes << Nome;
    return partes.join(u'/');
}

// Being noreturn, it lets the readers below go on to their return without a branch for the failed
// case.
[[noreturn]] void TipoInvalido(const QString& Nome) {
    throw ERegistryException(QStringLiteral("Invalid data type for '%1'").arg(Nome));
}

double LerNumero(const QSettings& Registro, const QString& Caminho, const QString& Nome) {
    bool ok = false;
    const double valor = Registro.value(Caminho).toString().toDouble(&ok);
    if (!ok) TipoInvalido(Nome);
    return valor;
}

qint64 LerInteiro(const QSettings& Registro, const QString& Caminho, const QString& Nome) {
    bool ok = false;
    // Parsed in 64 bits and then checked, so that 2147483648 is refused instead of wrapping to a
    // negative number when LerRegistro narrows the result to int. A text with a decimal part, such
    // as "3.0", is refused as well.
    const qint64 valor = Registro.value(Caminho).toString().toLongLong(&ok);
    if (!ok || valor < std::numeric_limits<qint32>::min() || valor > std::numeric_limits<qint32>::max())
        TipoInvalido(Nome);
    return valor;
}

// Seventeen significant digits are enough for any double to come back identical: 0.1 is stored as
// 0.10000000000000001 and reads as the same value.
QString TextoNumero(double Valor) { return QString::number(Valor, 'g', 17); }

}  // namespace dmConfigEmpresa_impl

TConfig::TConfig(QObject* Owner, TDBContext Ctx) : TBizObj(Owner, Ctx) {
    IBTransaction1.SetDefaultDatabase(Ctx.Database);
    // Its own writes end at once: kept open read-write it would hold back
    // garbage collection as the shared transaction once did.
    IBTransaction1.Params().SetText(QStringLiteral("read_committed\nrec_version\nnowait\nno_auto_undo"));

    // Modify and insert are written by Tab_ParamUpdateRecord, never by these.
    IBUpdateSQL1.RefreshSQL().SetText(QStringLiteral("Select *\nfrom TABPARAM \nwhere\n  ACODEMPRESA = :ACODEMPRESA"));
    IBUpdateSQL1.DeleteSQL().SetText(QStringLiteral("delete from TABPARAM\nwhere\n  ACODEMPRESA = :OLD_ACODEMPRESA"));

    Tab_Param.SetDatabase(Ctx.Database);
    Tab_Param.SetTransaction(Ctx.Transaction);
    Tab_Param.SQL().SetText(SqlParametrosEmpresa());
    // With cached updates a Post stays in memory. The row goes to the database when the updates
    // are applied, through the OnUpdateRecord handler set below.
    Tab_Param.SetCachedUpdates(true);
    Tab_Param.SetUpdateObject(&IBUpdateSQL1);
    // The company is bound at each opening, so a change of company takes effect at the next Open.
    // With rows 01, 02 and 03 and company 02 the order is 02, 01, 03. With no company the
    // parameter is null, the comparison in the order by holds for no row, and 01 comes first.
    Tab_Param.BeforeOpen = [this](TDataSet&) {
        TParam& empresa = Tab_Param.ParamByName(QStringLiteral("ACODEMPRESA"));
        empresa.SetDataType(ftString);
        const QString codigo = DadosEmpresaAtual().Codigo;
        if (codigo.isEmpty())
            empresa.Clear();
        else
            empresa.SetAsString(codigo);
    };
    Tab_Param.BeforePost = [this](TDataSet& DataSet) { Tab_ParamBeforePost(DataSet); };
    Tab_Param.OnUpdateRecord = [this](TDataSet& DataSet, TUpdateKind UpdateKind, TIBUpdateAction& UpdateAction) {
        Tab_ParamUpdateRecord(DataSet, UpdateKind, UpdateAction);
    };

    IBSQL2.SetDatabase(Ctx.Database);
    // IBSQL2 writes in IBTransaction1 while Tab_Param reads in the transaction of Ctx, so what it
    // stores can be seen by Tab_Param only after a commit.
    IBSQL2.SetTransaction(&IBTransaction1);
}

TConfig::~TConfig() = default;

QString SqlParametrosEmpresa() { return QString::fromLatin1(dmConfigEmpresa_impl::SqlTabParam); }

void TConfig::RecarregarParametros() {
    // Closing and opening runs BeforeOpen again and so picks the row of the current company. A
    // Refresh would not choose the row anew.
    Tab_Param.Close();
    Tab_Param.Open();
    // Before the code books initialise there is no bundle to feed.
    if (TField* appConfig = Tab_Param.FindField(QStringLiteral("app_config")); appConfig && ConfiguracaoAplicacao)
        ConfiguracaoAplicacao->SetParams(appConfig->AsString());
    // FindField returns null for a column the table does not have, and the step is then skipped. A
    // missing end_point_wms alone does not stop it: the factory gets an empty end point.
    if (TField* apiKey = Tab_Param.FindField(QStringLiteral("api_key_wms"));
        apiKey && CriarProductImagesServicesFactory) {
        const TField* endPoint = Tab_Param.FindField(QStringLiteral("end_point_wms"));
        ProductImagesServicesFactory =
            CriarProductImagesServicesFactory(endPoint ? endPoint->AsString() : QString(), apiKey->AsString());
    }
}

void TConfig::PreencherDadosSMTP(Byte Tipo, TSMTPData& Smtp) {
    const TEmailAccount* conta = Tipo == 0   ? &ContaEmailGeral
                                 : Tipo == 1 ? &ContaEmailNFe
                                 : Tipo == 2 ? &ContaEmailBoleto
                                             : nullptr;
    // An unknown Tipo leaves Smtp exactly as the caller passed it, with no error raised.
    if (!conta) return;
    Smtp.NomeRemetente = conta->GetNomeAmigavel();
    Smtp.Host = conta->GetServidorSMTP();
    Smtp.Porta = conta->GetPortaSMTP();
    Smtp.EmailRemetente = conta->GetEmail();
    Smtp.Usuario = conta->GetUsuario();
    Smtp.Senha = conta->GetSenha();
    // Any encryption type above 0 turns TLS on; the difference between the types is lost here.
    Smtp.UsarTLS = conta->GetTipoCriptografia() > 0;
    Smtp.RequerAutenticacao = conta->GetRequerAutenticacao();
}

// The current company wins. Only when it has no code does the loaded row supply one, and the
// result is still empty if Tab_Param is closed or has no row.
QString TConfig::CodigoEmpresa() const {
    const QString codigo = DadosEmpresaAtual().Codigo;
    if (!codigo.isEmpty() || !Tab_Param.Active() || Tab_Param.IsEmpty()) return codigo;
    return LerString(QStringLiteral("ACODEMPRESA"));
}

// A company without a row would keep asking for its code at every start:
// storing nothing is reported, not passed over.
void TConfig::SetCodCliente(int Valor) {
    // A transaction already open is joined, not nested: the Commit or Rollback below then also
    // ends whatever was pending in it.
    if (!IBTransaction1.InTransaction()) IBTransaction1.StartTransaction();
    try {
        const QString empresa = CodigoEmpresa();
        IBSQL2.SQL().SetText(
            QStringLiteral("update tabparam set cod_cliente = :cod_cliente where acodempresa = :acodempresa"));
        IBSQL2.ParamByName(QStringLiteral("cod_cliente")).SetAsInteger(Valor);
        IBSQL2.ParamByName(QStringLiteral("acodempresa")).SetAsString(empresa);
        IBSQL2.ExecQuery();
        // Raised inside the try, so the handler below rolls back before the caller sees the error.
        if (IBSQL2.RowsAffected() == 0)
            throw EOperationError(
                QStringLiteral("Configurações da empresa %1 não encontradas (TABPARAM)").arg(empresa));
        IBTransaction1.Commit();
    } catch (...) {
        IBTransaction1.Rollback();
        throw;
    }
    // Comes after the commit because Tab_Param reads in another transaction, to which an
    // uncommitted code is invisible.
    Tab_Param.Refresh();
}

// Written in a session of its own: the shared transaction only reads.
void TConfig::GravarPastaXmlWS(const QString& Pasta) {
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    sessao->StartTransaction();
    try {
        IConsultaPtr q = sessao->NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("update tabparam set pasta_xml_ws = :pasta_xml_ws where acodempresa = :acodempresa"));
        q->Params().ParamByName(QStringLiteral("pasta_xml_ws")).SetAsString(Pasta);
        q->Params().ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
        q->Execute();
        sessao->Commit();
    } catch (...) {
        sessao->Rollback();
        throw;
    }
    // A full reload instead of a Refresh, so the application settings and the image factory are
    // fed again too. It runs only after a successful commit, as a failure leaves by the throw
    // above.
    RecarregarParametros();
}

void TConfig::EntrarContingencia(Byte Modo, const QString& Motivo) {
    // The clock is read once, so the time printed in the phrase and the one stored in dh_cont
    // cannot differ. In the format below "nn" is minutes, since "mm" is the month.
    const TDateTime agora = Now();
    const QString frase = Format(QStringLiteral("ENT. EM CONTING. EM DECORRENCIA DE %s DESDE %s;"),
                                 {Motivo, FormatDateTime(QStringLiteral("dd/mm/yy hh:nn:ss"), agora)});
    GravarContingencia(Modo, frase, QVariant::fromValue(agora),
                       Modo == 4 ? QStringLiteral("ENTRADA NO MODO DE CONTINGENCIA FS-DA")
                                 : QStringLiteral("ENTRADA NO MODO DE CONTINGENCIA SCAN"));
}

void TConfig::SairContingencia() {
    // Mode 0 goes with two empty variants, which store null and so wipe the phrase and the start
    // time of the contingency that ends.
    GravarContingencia(0, QVariant(), QVariant(), QStringLiteral("SAÍDA DO MODO DE CONTINGENCIA"));
}

// The old program swallowed a failure to enter contingency: the user then
// believed notes went out in contingency while the mode had not changed.
// Both directions now roll back and raise.
void TConfig::GravarContingencia(Byte Modo, const QVariant& Frase, const QVariant& DataHora,
                                 const QString& Observacao) {
    // In IBTransaction1: the bound transaction may be the shared one, which only reads.
    TIBTransaction& transacao = IBTransaction1;
    if (!transacao.InTransaction()) transacao.StartTransaction();
    try {
        // The log entry shares the transaction of the update: if the update fails, the rollback
        // removes the entry as well, and the log shows no switch that did not happen.
        GravarLogSistemaNaTransacao(Observacao, 2, transacao);
        IConsultaPtr Q = dmConfigEmpresa_impl::NovaConsulta({Ctx.Database, &transacao});
        Q->GetSQL().SetText(QString::fromLatin1(dmConfigEmpresa_impl::SqlContingencia));
        Q->ParamByName(QStringLiteral("modo_emissao_nfe")).SetAsInteger(Modo);
        TParam& frase = Q->ParamByName(QStringLiteral("frase_conting"));
        // The type is set by hand because on leaving contingency the variant is empty and carries
        // none. The same holds for dh_cont below.
        frase.SetDataType(ftString);
        frase.SetValue(Frase);
        TParam& dataHora = Q->ParamByName(QStringLiteral("dh_cont"));
        dataHora.SetDataType(ftDateTime);
        dataHora.SetValue(DataHora);
        Q->Execute();
        // Frees the query before the commit, so that no statement is still attached to the
        // transaction when it ends.
        Q.reset();
        transacao.Commit();
    } catch (...) {
        transacao.Rollback();
        throw;
    }
    // The order matters: the row is read again after the commit and before the event, so that a
    // listener asking for the emission mode gets the new one. After a failure neither step runs.
    Tab_Param.Refresh();
    DoModoEmissaoAlterado();
}

void TConfig::DoModoEmissaoAlterado() {
    if (OnModoEmissaoAlterado) OnModoEmissaoAlterado(this);
}

INFeControladorPtr TConfig::CriarControladorNFe() {
    // The row is read again so that a mode or folder changed at another station is taken into
    // account. While FLeiturasUnicas is not zero this is skipped and the values already loaded are
    // used.
    if (FLeiturasUnicas == 0) Tab_Param.Refresh();
    const Byte modo = GetModoEmissaoNFe();
    // Modes 5 and 6 replace the authorizer: mode 6 gives "VR", while mode 0 gives the configured
    // UF. The company's own state is passed apart, as UFEmpresa(), and does not change with the
    // mode.
    const QString autorizador = modo == 5 ? QStringLiteral("VN") : modo == 6 ? QStringLiteral("VR") : GetUF();
    const bool gravar = GetGravarXmlWS();
    const QString pasta = GetPastaXmlWS();
    dmConfigEmpresa_impl::ChecarPastaXml(
        gravar, pasta,
        QStringLiteral("A pasta de armazenamento dos XMLs de comunicação da NF-e com a SEFAZ é inválida. "
                       "Verifique nas configurações e tente novamente"));
    GetLayoutNFe();
    if (!CriarNFe_Controlador400)
        throw EInvalidOperation(
            QStringLiteral("O módulo de NF-e não está disponível nesta instalação do Quindora. "
                           "Procure o suporte para habilitar a emissão de notas fiscais."));
    const TLocalConfig& local = GetLocalConfig();
    INFeControladorPtr controlador =
        CriarNFe_Controlador400(GetAmbiente(), local.GetPastaSchemasNFe(), dmConfigEmpresa_impl::UFEmpresa(),
                                autorizador, local.GetNumSerieCertificado(), local.GetCertificadoCurrentUser());
    // Takes the same two values that ChecarPastaXml tested, so the controller saves to the folder
    // that was checked.
    controlador->SetSalvarXml(gravar);
    controlador->SetPastaXml(pasta);
    return controlador;
}

INFeControladorPtr TConfig::CriarControladorNFCe() {
    if (FLeiturasUnicas == 0) Tab_Param.Refresh();
    // The switch for saving the XML is the one NF-e uses, but the folder, the environment and the
    // authorizer come from NFCeConfig.
    const bool gravar = GetGravarXmlWS();
    const QString pasta = NFCeConfig.GetPastaXmlWs();
    dmConfigEmpresa_impl::ChecarPastaXml(
        gravar, pasta,
        QStringLiteral("A pasta de armazenamento dos XMLs de comunicação da NFC-e com a SEFAZ é inválida. "
                       "Verifique nas configurações e tente novamente"));
    // Only environment 1 selects the production address; any other value falls to the homologation
    // one.
    const QString urlConsulta =
        NFCeConfig.GetAmbiente() == 1 ? NFCeConfig.GetUrlConsultaProducao() : NFCeConfig.GetUrlConsultaHomologacao();
    if (!CriarNFCe_Controlador400)
        throw EInvalidOperation(
            QStringLiteral("O módulo de NFC-e não está disponível nesta instalação do Quindora. "
                           "Procure o suporte para habilitar a emissão de notas fiscais."));
    const TLocalConfig& local = GetLocalConfig();
    INFeControladorPtr controlador = CriarNFCe_Controlador400(
        NFCeConfig.GetAmbiente(), local.GetPastaSchemasNFe(), dmConfigEmpresa_impl::UFEmpresa(),
        NFCeConfig.GetUfSefaz(), local.GetNumSerieCertificado(), local.GetCertificadoCurrentUser(),
        NFCeConfig.GetIdToken(), NFCeConfig.GetCSC(), urlConsulta, NFCeConfig.GetUrlConsultaQrCode());
    controlador->SetSalvarXml(gravar);
    controlador->SetPastaXml(pasta);
    return controlador;
}

void TConfig::GetSetorEstacao(QVariant& Valor) {
    IConsultaPtr Q = dmConfigEmpresa_impl::NovaConsulta(Ctx);
    Q->GetSQL().SetText(QStringLiteral("select setor_id from estacoes where id = :id"));
    Q->ParamByName(QStringLiteral("id")).SetAsInteger(GetLocalConfig().GetIdEstacao());
    Q->Open();
    // Null has two meanings here: the station has no row, or its row has no sector. The caller
    // cannot tell them apart.
    Valor = Q->IsEmpty() ? QVariant() : Q->FieldByName(QStringLiteral("setor_id")).Value();
}

void TConfig::SetQtdeDigCodProduto(int Valor) {
    if (Valor < 1) throw Exception(QStringLiteral("Quantidade de dígitos do produto inválida!"));
    IConsultaPtr Q = dmConfigEmpresa_impl::NovaConsulta(Ctx);
    Q->GetSQL().SetText(QStringLiteral("select max(acodproduto) from produtos"));
    Q->Open();
    // An aggregate without group by returns one row even for an empty table, so the first field
    // can be read without testing IsEmpty. With no products it is null, and any width from 1 up is
    // accepted.
    const QVariant maior = Q->Fields()[0].Value();
    Q->Close();
    if (!VarIsNull(maior)) {
        // The width in use is the length of the highest code: with "01250" it is 5, so asking for
        // 5 goes on to the write and asking for 6 shows the warning.
        const int digitos = VarToStr(maior).length();
        if (digitos != Valor) {
            const QString aviso = QStringLiteral(
                                      "Não é possível alterar a quantidade de dígitos do produto pois já "
                                      "existem produtos cadastrados com ") +
                                  IntToStr(digitos) + QStringLiteral(" dígitos.");
            Perguntar(aviso, QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING);
            // This refusal is a warning and a plain return, unlike the exception for a Valor below
            // 1. A caller that must know whether the width changed has to read the setting again.
            return;
        }
    }
    GravarInteger(QStringLiteral("qtdedigcodproduto"), Valor);
}

// Runs before a changed row is posted and cuts each NFC-e consultation address at its first
// question mark: "portal/consulta?p=1" is kept as "portal/consulta". An address without one is not
// assigned again.
void TConfig::Tab_ParamBeforePost(TDataSet& DataSet) {
    for (const QString& coluna : {QStringLiteral("nfce_ws_cons_prod"), QStringLiteral("nfce_ws_cons_hom")}) {
        TField* campo = DataSet.FindField(coluna);
        if (!campo) continue;
        const QString endereco = campo->AsString();
        const qsizetype interrogacao = endereco.indexOf(u'?');
        if (interrogacao >= 0) campo->SetAsString(endereco.left(interrogacao));
    }
}

// Called for each cached row as the updates are applied. The updater writes the row by the key
// ACODEMPRESA and reports the outcome through UpdateAction.
void TConfig::Tab_ParamUpdateRecord(TDataSet& DataSet, TUpdateKind UpdateKind, TIBUpdateAction& UpdateAction) {
    TTableDataUpdater::UpdateRecord(QStringLiteral("TABPARAM"), DataSet, UpdateKind, UpdateAction,
                                    QStringLiteral("ACODEMPRESA"), QStringLiteral("UPDATED"));
}

// False means only that the store could not be opened; a missing or malformed value raises
// ERegistryException instead. The codes in Tipo must match those of GravarRegistro: 0 boolean, 1
// currency, 2 and 6 date and time, 3 floating point, 4 integer, 5 text.
bool TConfig::LerRegistro(const QString& Chave, const QString& Nome, Byte Tipo, QVariant& Valor) {
    using namespace dmConfigEmpresa_impl;
    const QString arquivo = ArquivoRegistro();
    if (!AbrirRegistro(arquivo)) return false;
    const QSettings registro(arquivo, QSettings::IniFormat);
    const QString caminho = NomeRegistro(Chave, Nome);
    // Text is exempt from the check: a missing text is read as an empty string, which the caller
    // cannot tell from a stored empty one.
    if (Tipo != 5 && !registro.contains(caminho)) TipoInvalido(Nome);
    switch (Tipo) {
        case 0:
            // GravarRegistro stores 1 or 0, but any other whole number within 32 bits also reads
            // as true.
            Valor = LerInteiro(registro, caminho, Nome) != 0;
            break;
        case 1:
            Valor = QVariant::fromValue(Currency(LerNumero(registro, caminho, Nome)));
            break;
        case 2:
        case 6:
            Valor = QVariant::fromValue(TDateTime(LerNumero(registro, caminho, Nome)));
            break;
        case 3:
            Valor = LerNumero(registro, caminho, Nome);
            break;
        case 4:
            Valor = int(LerInteiro(registro, caminho, Nome));
            break;
        case 5:
            Valor = registro.value(caminho).toString();
            break;
        default:
            break;
    }
    return true;
}

bool TConfig::GravarRegistro(const QString& Chave, const QString& Nome, Byte Tipo, const QVariant& Valor) {
    using namespace dmConfigEmpresa_impl;
    const QString arquivo = ArquivoRegistro();
    if (!AbrirRegistro(arquivo)) return false;
    QSettings registro(arquivo, QSettings::IniFormat);
    const QString caminho = NomeRegistro(Chave, Nome);
    switch (Tipo) {
        case 0:
            registro.setValue(caminho, QString::number(VarToBool(Valor) ? 1 : 0));
            break;
        case 1:
            // Four fixed decimals are the full precision of Currency, so nothing is lost: 12.5 is
            // stored as "12.5000".
            registro.setValue(caminho, QString::number(VarToCurr(Valor).ToDouble(), 'f', 4));
            break;
        case 2:
        case 6:
            // A date is stored as its plain day number, with the time as the fraction, so the text
            // does not depend on any regional date format.
            registro.setValue(caminho, TextoNumero(VarToDateTime(Valor).Value()));
            break;
        case 3:
            registro.setValue(caminho, TextoNumero(VarToFloat(Valor)));
            break;
        case 4:
            registro.setValue(caminho, QString::number(VarToInt(Valor)));
            break;
        case 5:
            registro.setValue(caminho, VarToStr(Valor));
            break;
        default:
            break;
    }
    // setValue only changes memory. Without this sync a failed write would come to light after the
    // function had returned, and status() below would still report no error.
    registro.sync();
    return registro.status() == QSettings::NoError;
}
