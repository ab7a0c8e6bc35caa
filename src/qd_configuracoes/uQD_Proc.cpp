#include "uQD_Proc.h"
#include "uLogSistemaLote.h"

#include "dmConfig.h"
#include "dmConfigEmpresa.h"
#include "dmUsuarios.h"

#include <Classes.h>
#include <DateUtils.h>
#include <IBDatabase.h>
#include <IBSQL.h>
#include <IniFiles.h>
#include <Passthru.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <uImpressoraRaw.h>
#include <ztFunc.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <utility>

QString ArquivoConfig;
QString CaminhoBanco;
QString ServidorBanco;
QString CaminhoBancoCEP;
QString ServidorBancoCEP;

namespace uQD_Proc_impl {

// An empty server name selects the embedded engine: the database name is the
// path alone, since "servidor:" with no server would not open.
QString PrefixoServidor(const QString& Servidor) { return Servidor.isEmpty() ? QString() : Servidor + u':'; }

// Section "Data Location" as the loader takes it.
struct TLocalizacao {
    QString Banco, Servidor, ServidorCEP, BancoCEP;
    bool TemBanco = false, TemServidor = false;
};

const QString SecaoLocalizacao = QStringLiteral("Data Location");

// The old loader wrote "localhost" over an empty servername as well. Here an
// empty one stays: it is how a station says the database is a local file for
// the embedded engine (the demo set-up writes it so). Only a missing key gets
// the default.
TLocalizacao LerLocalizacao(const TIniFile& Arquivo) {
    TStringList valores;
    Arquivo.ReadSectionValues(SecaoLocalizacao, valores);
    TLocalizacao l;
    l.Banco = valores.Values(QStringLiteral("quindora"));
    l.Servidor = valores.Values(QStringLiteral("servername"));
    l.ServidorCEP = valores.Values(QStringLiteral("servernameceps"));
    l.BancoCEP = valores.Values(QStringLiteral("quindora_ceps"));
    l.TemBanco = valores.IndexOfName(QStringLiteral("quindora")) >= 0;
    l.TemServidor = valores.IndexOfName(QStringLiteral("servername")) >= 0;
    if (!l.TemServidor) l.Servidor = QStringLiteral("localhost");
    return l;
}

}  // namespace uQD_Proc_impl

bool CarregarConfiguracaoLocal() {
    using namespace uQD_Proc_impl;
    ArquivoConfig = PastaDoPrograma() + QStringLiteral("qd_config.ini");
    if (!FileExists(ArquivoConfig))
        throw Exception(QStringLiteral("Arquivo de configurações (qd_config.ini) não encontrado"));

    TIniFile arquivo(ArquivoConfig);
    const TLocalizacao l = LerLocalizacao(arquivo);
    if (!l.TemBanco) arquivo.WriteString(SecaoLocalizacao, QStringLiteral("quindora"), QString());
    if (!l.TemServidor) arquivo.WriteString(SecaoLocalizacao, QStringLiteral("servername"), l.Servidor);

    ServidorBancoCEP = PrefixoServidor(l.ServidorCEP.trimmed().isEmpty() ? l.Servidor : l.ServidorCEP);
    ServidorBanco = PrefixoServidor(l.Servidor);
    CaminhoBanco = l.Banco;
    CaminhoBancoCEP = l.BancoCEP;
    return true;
}

QString BancoDoArquivoConfig(const QString& Arquivo) {
    using namespace uQD_Proc_impl;
    const TLocalizacao l = LerLocalizacao(TIniFile(Arquivo));
    return l.Banco.trimmed().isEmpty() ? QString() : PrefixoServidor(l.Servidor) + l.Banco;
}

QString ServidorDoArquivoConfig(const QString& Arquivo) {
    return uQD_Proc_impl::LerLocalizacao(TIniFile(Arquivo)).Servidor;
}

// ---- Preset periods, code names, audit entries and number texts -------------

namespace uQD_Proc_impl {

struct TCodigoNome {
    const char* Codigo;
    const char* Nome;
    const char* Lista = "";  // the cheque list text
};

// The fixed cheque statuses; codes "3" to "7" follow from the company settings.
constexpr TCodigoNome SituacoesCheque[] = {
    {"O", "Ok", "OK"},
    {"E", "Em Carteira", "CARTEIRA"},
    {"V", "Em Advogado", "ADVOGADO"},
    {"P", "Em Protesto", "PROTESTO"},
    {"C", "Custodiado", "CUSTODIADO"},
    {"1", "Devolvido 1 Vez", "DEV 1 VEZ"},
    {"2", "Devolvido 2 Vezes", "DEV 2 VEZES"},
    {"D", "Em Compensacao", "COMPENSACAO"},
};
constexpr char CodigosSituacaoEmpresa[] = "34567";

constexpr TCodigoNome SituacoesTitulo[] = {{"A", "Aberto"}, {"B", "Baixado"}, {"C", "Cancelado"}};

constexpr TCodigoNome TiposDocumento[] = {
    {"C", "Cheque"},        {"D", "Duplicata"}, {"T", "Cartão"}, {"B", "Boleto"}, {"P", "Depósito"},
    {"E", "Carteira"},      {"V", "Convênio"},  {"L", "Vale"},   {"O", "Outro"},  {"F", "A Faturar"},
    {"0", "Fatura"},        {"1", "DARF"},      {"2", "DAE"},    {"3", "DAS"},    {"4", "DAM"},
    {"H", "Contra-Cheque"}, {"N", "Carnê"},     {"X", "Pix"},
};

constexpr TCodigoNome Prioridades[] = {{"1", "Alta"}, {"2", "Média"}, {"3", "Baixa"}};

template <size_t N>
const TCodigoNome* Procurar(const TCodigoNome (&Tabela)[N], const QString& Codigo) {
    for (const TCodigoNome& item : Tabela)
        if (Codigo == QLatin1String(item.Codigo)) return &item;
    return nullptr;
}

template <size_t N>
QString NomeOu(const TCodigoNome (&Tabela)[N], const QString& Codigo, const QString& Desconhecido) {
    const TCodigoNome* item = Procurar(Tabela, Codigo);
    return item ? QString::fromUtf8(item->Nome) : Desconhecido;
}

// Status N (1 to 5) as the company named it.
QString SituacaoEmpresa(int N) { return Config ? Config->GetSituacao(N) : QString(); }

const QString& ErroCodigo() {
    static const QString erro = QStringLiteral("*ERRO*");
    return erro;
}

int CodigoUsuarioLogado() {
    const QVariant codigo = UsuarioLogado ? UsuarioLogado->GetCodigo() : QVariant();
    if (codigo.isNull()) throw EInvalidOperation(QStringLiteral("GravarLogSistema: no user is logged on"));
    return codigo.toInt();
}

// The statement of both audit entries and of a batch's, bound but for the
// row's own date, time and text.
void PrepararLogSistema(TIBSQL& Sql, Byte Tipo, const QString& ArqXml) {
    Sql.SQL().Add(QStringLiteral("insert into log_sys "));
    Sql.SQL().Add(QStringLiteral("(id, data, hora, observacoes, acodusuario, tipo, sestacao, arq_xml)"));
    Sql.SQL().Add(QStringLiteral("values"));
    Sql.SQL().Add(QStringLiteral(
        "(gen_id(log_sys_idgen, 1), :data, :hora, :observacoes, :acodusuario, :tipo, :sestacao, :arq_xml)"));
    Sql.ParamByName(QStringLiteral("acodusuario")).SetAsInteger(CodigoUsuarioLogado());
    Sql.ParamByName(QStringLiteral("tipo")).SetAsString(QStringLiteral("%1").arg(int(Tipo), 2, 10, QChar(u'0')));
    Sql.ParamByName(QStringLiteral("sestacao")).SetAsInteger(GetLocalConfig().GetIdEstacao());
    Sql.ParamByName(QStringLiteral("arq_xml")).SetAsString(ArqXml);
}

// Started here, the caller's transaction would hold the row without the
// caller knowing it has anything to commit.
void ExigirTransacaoAtiva(TIBTransaction& Transacao) {
    if (!Transacao.InTransaction()) throw EIBClientError(QStringLiteral("Transaction is not active"));
}

void DefinirTextoLogSistema(TIBSQL& Sql, const QString& Observacao) {
    const TDateTime agora = Now();  // one reading, so date and time agree at midnight
    Sql.ParamByName(QStringLiteral("data")).SetAsDate(DateOf(agora));
    Sql.ParamByName(QStringLiteral("hora")).SetAsTime(TimeOf(agora));
    Sql.ParamByName(QStringLiteral("observacoes")).SetAsString(Observacao.left(200));
}

void PrepararLogSistema(TIBSQL& Sql, const QString& Observacao, Byte Tipo, const QString& ArqXml) {
    PrepararLogSistema(Sql, Tipo, ArqXml);
    DefinirTextoLogSistema(Sql, Observacao);
}

}  // namespace uQD_Proc_impl

bool PeriodoPredefinido(int Tipo, TDateTime& Inicio, TDateTime& Fim) {
    if (Tipo < 0 || Tipo > 9) return false;
    const TDateTime D = Date();
    const TDateTime proximo = IncMonth(D, 1);
    const TDateTime anterior = IncMonth(D, -1);
    const std::pair<TDateTime, TDateTime> periodos[] = {
        {D, D},
        {StartOfTheMonth(D), EndOfTheMonth(D)},
        {StartOfTheMonth(proximo), EndOfTheMonth(proximo)},
        {D, IncDay(D, 15)},
        {StartOfTheMonth(D), D},
        {StartOfTheMonth(anterior), EndOfTheMonth(anterior)},
        {D, EndOfTheMonth(D)},
        {IncDay(D, -15), D},
        {StartOfTheYear(D), D},
        {D, EncodeDate(YearOf(D), 12, 31)},
    };
    Inicio = periodos[Tipo].first;
    Fim = periodos[Tipo].second;
    return true;
}

QString NomeSituacaoCheque(const QString& Codigo) {
    using namespace uQD_Proc_impl;
    if (const TCodigoNome* item = Procurar(SituacoesCheque, Codigo)) return QString::fromUtf8(item->Nome);
    // One character only, so "45" names no status rather than status 2.
    const int N = Codigo.size() == 1 ? Pos(Codigo, QLatin1String(CodigosSituacaoEmpresa)) : 0;
    return N > 0 ? SituacaoEmpresa(N) : QString();
}

void ListarNomesSituacaoCheque(TStrings& Lista) {
    using namespace uQD_Proc_impl;
    Lista.Clear();
    for (const TCodigoNome& item : SituacoesCheque) Lista.Add(QString::fromUtf8(item.Lista));
    for (int N = 1; N <= 5; ++N) Lista.Add(SituacaoEmpresa(N));
}

void ListarCodigosSituacaoCheque(TStrings& Lista) {
    using namespace uQD_Proc_impl;
    Lista.Clear();
    for (const TCodigoNome& item : SituacoesCheque) Lista.Add(QLatin1String(item.Codigo));
    for (const QChar c : QString::fromLatin1(CodigosSituacaoEmpresa)) Lista.Add(QString(c));
}

QString NomeSituacaoTitulo(const QString& Codigo) {
    return uQD_Proc_impl::NomeOu(uQD_Proc_impl::SituacoesTitulo, Codigo, QString());
}

QString NomeTipoDocumento(const QString& Codigo) {
    return uQD_Proc_impl::NomeOu(uQD_Proc_impl::TiposDocumento, Codigo, uQD_Proc_impl::ErroCodigo());
}

QString NomePrioridade(const QString& Codigo) {
    return uQD_Proc_impl::NomeOu(uQD_Proc_impl::Prioridades, Codigo, uQD_Proc_impl::ErroCodigo());
}

void GravarLogSistema(const QString& Observacao, Byte Tipo, bool /*TransacaoPropria*/, const QString& ArqXml) {
    const TDBContext compartilhado = TDBContext::Compartilhado();
    TIBTransaction propria;  // declared first: outlives the statement
    propria.SetDefaultDatabase(compartilhado.Database);
    propria.Params().SetText(QStringLiteral("read_committed\nrec_version\nnowait\nno_auto_undo"));
    TIBSQL sql;
    sql.SetDatabase(compartilhado.Database);
    sql.SetTransaction(&propria);
    propria.StartTransaction();
    try {
        uQD_Proc_impl::PrepararLogSistema(sql, Observacao, Tipo, ArqXml);
        sql.ExecQuery();
        propria.Commit();
    } catch (...) {
        try {
            propria.Rollback();
        } catch (...) {
            // the first error is the one to report
        }
        throw;
    }
}

void GravarLogSistemaNaTransacao(const QString& Observacao, Byte Tipo, TIBTransaction& Transacao,
                                 const QString& ArqXml) {
    uQD_Proc_impl::ExigirTransacaoAtiva(Transacao);
    TLogSistemaNaTransacao(Transacao, Tipo, ArqXml).Gravar(Observacao);
}

TLogSistemaNaTransacao::TLogSistemaNaTransacao(TIBTransaction& Transacao, Byte Tipo, const QString& ArqXml)
    : FTransacao(Transacao) {
    FSql.SetDatabase(Transacao.DefaultDatabase());
    FSql.SetTransaction(&Transacao);
    uQD_Proc_impl::PrepararLogSistema(FSql, Tipo, ArqXml);
}

void TLogSistemaNaTransacao::Gravar(const QString& Observacao) {
    uQD_Proc_impl::ExigirTransacaoAtiva(FTransacao);
    uQD_Proc_impl::DefinirTextoLogSistema(FSql, Observacao);
    FSql.ExecQuery();
}

double TextoParaValor(const QString& Texto, int Casas) {
    const QString origem = Trim(Texto).isEmpty() ? QStringLiteral("0") : Texto;
    QString numero;
    for (const QChar c : origem)
        if ((c >= u'0' && c <= u'9') || c == FormatSettings.DecimalSeparator) numero += c;
    return Arredondar(Casas, StrToFloat(numero));
}

bool TemConteudo(const QString& S) { return !Trim(S).isEmpty(); }

// ---- Raw printing of a text file

namespace uQD_Proc_impl {

constexpr qint64 TamanhoBlocoArquivoTexto = 4096;
constexpr qsizetype TamanhoPedacoPassthru = 255;

int IndiceImpressoraRelatorios(const QString& Nome) {
    const QStringList lista = Printer().Printers();
    for (int i = 0; i < lista.size(); ++i)
        if (lista[i].compare(Nome, Qt::CaseInsensitive) == 0) return i;
    throw EPrinter(QStringLiteral("Impressora p/ relatórios não definida ou inválida"));
}

// The old program stopped at a failed read and printed what it had, an empty
// document for a file it could not open; here the failure is the caller's.
void EnviarArquivoTexto(const QString& Arquivo) {
    QFile arquivo(Arquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(Arquivo, arquivo.errorString()));
    QByteArray bloco(TamanhoBlocoArquivoTexto, Qt::Uninitialized);
    qint64 lidos = 0;
    do {
        lidos = arquivo.read(bloco.data(), TamanhoBlocoArquivoTexto);
        if (lidos < 0)
            throw EInOutError(QStringLiteral("Cannot read file \"%1\". %2").arg(Arquivo, arquivo.errorString()));
        for (qsizetype i = 0; i < lidos; i += TamanhoPedacoPassthru)
            PassthruWrite(QByteArray(bloco.constData() + i, qMin(TamanhoPedacoPassthru, qsizetype(lidos) - i)));
    } while (lidos == TamanhoBlocoArquivoTexto);
}

}  // namespace uQD_Proc_impl

void ImprimirArquivoTexto(const QString& Arquivo, const QString& Impressora) {
    const QString nome =
        Impressora.isEmpty() ? GetLocalConfig().ImpressoraRelatorios().GetNomeImpPadrao() : Impressora;
    TImpressoraRaw& impressora = Printer();
    impressora.SetPrinterIndex(nome.isEmpty() ? -1 : uQD_Proc_impl::IndiceImpressoraRelatorios(nome));
    impressora.SetTitle(QFileInfo(Arquivo).fileName());
    impressora.BeginDoc();
    try {
        SetPassthruRow(0);
        uQD_Proc_impl::EnviarArquivoTexto(Arquivo);
    } catch (...) {
        impressora.Abort();
        throw;
    }
    impressora.EndDoc();
}
