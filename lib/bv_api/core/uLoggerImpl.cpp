#include "uLoggerImpl.h"

#include "uAppCore.h"

#include <DateUtils.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QMap>
#include <QScopeGuard>
#include <QSysInfo>

#include <thread>

#include <sys/stat.h>

namespace uLoggerImpl_impl {

constexpr std::size_t FilaMaxima = 4 * 1048576;

QString PadraoLayout() { return QStringLiteral("%d{dd/mm/yyyy hh:nn:ss,zzz} [%5p] [%5P] %m%n%D"); }

// Process-wide values an event is completed with; they never change while
// the process runs, so they are looked up once. Each thread gets a copy of
// its own, so that events of different threads share no counter.
QString CaminhoExecutavel() {
    static const QString caminho = [] {
        if (QCoreApplication::instance()) return QCoreApplication::applicationFilePath();
        return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    }();
    thread_local const QString copia(caminho.constData(), caminho.size());
    return copia;
}

QString NomeComputador() {
    static const QString nome = QSysInfo::machineHostName().left(250);
    thread_local const QString copia(nome.constData(), nome.size());
    return copia;
}

qint32 IdProcesso() {
    static const qint32 id = qint32(QCoreApplication::applicationPid());
    return id;
}

// Never destroyed: threads may still log while static objects go away at exit.
struct TEstado {
    std::recursive_mutex Lock;
    ILoggerPtr Logger;
    QString PastaConf;
    TLoggerErrorHandler Handler;
};
TEstado& Estado() {
    static auto* estado = new TEstado;
    return *estado;
}

// While GetLogger builds the process-wide logger, errors wait here and are
// shown once the logger is in place: the exception box logs them through it.
thread_local QList<std::exception_ptr>* ErrosAdiados = nullptr;

void MostrarErro(const std::exception_ptr& Erro) {
    TLoggerErrorHandler handler;
    {
        std::lock_guard trava(Estado().Lock);
        handler = Estado().Handler;
    }
    try {
        std::rethrow_exception(Erro);
    } catch (const Exception& e) {
        if (handler)
            handler(e);
        else
            qWarning("%s: %s", qUtf8Printable(e.ClassName()), qUtf8Printable(e.Message()));
    } catch (const std::exception& e) {
        const Exception comoException(QString::fromUtf8(e.what()));
        if (handler)
            handler(comoException);
        else
            qWarning("%s", e.what());
    }
}

void ReportarErro(std::exception_ptr Erro) {
    if (ErrosAdiados)
        ErrosAdiados->append(std::move(Erro));
    else
        MostrarErro(Erro);
}

// "OFF" silences a logger from its configuration; everywhere else the level
// names stop at FATAL.
Byte NivelDaConfiguracao(const QString& Nome) {
    if (SameText(Nome, QStringLiteral("OFF"))) return llOff;
    return Byte(NivelLogPorNome(Nome));
}

struct TRegistro {
    std::mutex Lock;
    QMap<QString, TAppenderFactory> Fabricas;  // by upper-case name
};
TRegistro& Registro() {
    static auto* registro = [] {
        auto* r = new TRegistro;
        r->Fabricas.insert(QStringLiteral("FILEAPPENDER"), [] { return std::make_shared<TFileAppender>(); });
        return r;
    }();
    return *registro;
}

std::atomic<quint64> UltimoLayout{0};

bool EhLetraAscii(QChar C) { return (C >= u'A' && C <= u'Z') || (C >= u'a' && C <= u'z'); }

// The argument index a conversion letter is translated to, -1 for none.
int IndiceDaConversao(QChar C) { return int(QStringView(u"mpeCEDP").indexOf(C)); }

bool LerNumero(const QString& S, int& I, int& Valor) {
    const int inicio = I;
    Valor = 0;
    while (I < S.size() && S[I].isDigit() && S[I].unicode() < 128) Valor = Valor * 10 + (S[I++].unicode() - '0');
    return I > inicio;
}

bool MesmoArquivo(const QFile& Aberto, const QString& Caminho, qint64& Tamanho) {
    struct stat aberto = {};
    struct stat atual = {};
    if (::fstat(Aberto.handle(), &aberto) != 0) return false;
    if (::stat(QFile::encodeName(Caminho).constData(), &atual) != 0) return false;
    Tamanho = atual.st_size;
    return aberto.st_dev == atual.st_dev && aberto.st_ino == atual.st_ino;
}

}  // namespace uLoggerImpl_impl

// ---- TLoggingEvent -----------------------------------------------------------

TLoggingEvent::TLoggingEvent(ILogger* Logger, const Exception* E, IBundlePtr Details, const QString& Msg, Byte Level)
    : FLevel(Level), FMessage(Msg), FException(E), FTimeStamp(Now()), FLogger(Logger), FDetails(std::move(Details)) {}

// ---- TLogger -------------------------------------------------------------------

TLogger::TLogger(IConfiguration& Config) {
    FLevel =
        uLoggerImpl_impl::NivelDaConfiguracao(Config.GetStringDef(QStringLiteral("level"), QStringLiteral("ERROR")));
    FStackTraceEnabled = Config.GetBooleanDef(QStringLiteral("stack_trace_enabled"), false);
    const QStringList nomes =
        Config.GetStringDef(QStringLiteral("appender"), QStringLiteral("FileAppender")).split(u',');
    for (const QString& parte : nomes)
        if (const QString nome = Trim(parte); !nome.isEmpty()) AdicionarAppender(Config, nome);
}

void TLogger::AdicionarAppender(IConfiguration& Config, const QString& Nome) {
    try {
        IAppenderPtr appender = CreateAppender(Nome);
        appender->Configure(*Config.Subset(QStringLiteral("appender.") + Nome));
        FAppenders.Add(std::move(appender));
    } catch (const std::exception&) {
        uLoggerImpl_impl::ReportarErro(std::current_exception());
    }
}

void TLogger::Enter(const QString& Name) {
    if (!FStackTraceEnabled) return;
    Log(llDebug, Name + QStringLiteral("()"));
    ++FDepth;
}

void TLogger::Leave() {
    if (!FStackTraceEnabled) return;
    --FDepth;
    Log(llDebug, QStringLiteral("<-"));
}

void TLogger::LogEvent(ILoggingEvent& Event) {
    if (Trim(Event.GetApplication()).isEmpty()) Event.SetApplication(uLoggerImpl_impl::CaminhoExecutavel());
    if (Trim(Event.GetHost()).isEmpty()) Event.SetHost(uLoggerImpl_impl::NomeComputador());
    if (Event.GetProcessId() == -1) Event.SetProcessId(uLoggerImpl_impl::IdProcesso());
    if (Event.GetLevel() > FLevel) return;
    const QList<IAppenderPtr> appenders = FAppenders.Lista();
    for (const IAppenderPtr& appender : appenders) {
        if (FRaiseAppenderErrors) {
            appender->Append(Event);
            continue;
        }
        try {
            appender->Append(Event);
        } catch (...) {
            // Whatever an appender raises, logging must not disturb the caller;
            // the event is lost for that appender only.
        }
    }
}

// An event the level drops is not even made: reading the clock is the
// costliest part of an event, and DEBUG calls are many.
void TLogger::Log(Byte Level, const QString& Msg, IBundlePtr Details) {
    if (Level > FLevel) return;
    TLoggingEvent evento(this, nullptr, std::move(Details), Msg, Level);
    LogEvent(evento);
}

void TLogger::Debug(const QString& Msg, IBundlePtr Details) { Log(llDebug, Msg, std::move(Details)); }
void TLogger::Debug2(const QString& Msg, IBundlePtr Details) { Log(llDebug2, Msg, std::move(Details)); }
void TLogger::Info(const QString& Msg, IBundlePtr Details) { Log(llInfo, Msg, std::move(Details)); }
void TLogger::Warn(const QString& Msg, IBundlePtr Details) { Log(llWarn, Msg, std::move(Details)); }
void TLogger::Error(const QString& Msg, IBundlePtr Details) { Log(llError, Msg, std::move(Details)); }
void TLogger::Fatal(const QString& Msg, IBundlePtr Details) { Log(llFatal, Msg, std::move(Details)); }

void TLogger::DebugFmt(const QString& Fmt, const QList<TVarRec>& Args, IBundlePtr Details) {
    Debug(Format(Fmt, Args), std::move(Details));
}
void TLogger::Debug2Fmt(const QString& Fmt, const QList<TVarRec>& Args, IBundlePtr Details) {
    Debug2(Format(Fmt, Args), std::move(Details));
}
void TLogger::InfoFmt(const QString& Fmt, const QList<TVarRec>& Args, IBundlePtr Details) {
    Info(Format(Fmt, Args), std::move(Details));
}
void TLogger::WarnFmt(const QString& Fmt, const QList<TVarRec>& Args, IBundlePtr Details) {
    Warn(Format(Fmt, Args), std::move(Details));
}
void TLogger::ErrorFmt(const QString& Fmt, const QList<TVarRec>& Args, IBundlePtr Details) {
    Error(Format(Fmt, Args), std::move(Details));
}
void TLogger::FatalFmt(const QString& Fmt, const QList<TVarRec>& Args, IBundlePtr Details) {
    Fatal(Format(Fmt, Args), std::move(Details));
}

void TLogger::LogException(const Exception& E, IBundlePtr Details) {
    if (llError > FLevel) return;
    TLoggingEvent evento(this, &E, std::move(Details), E.ClassName() + QStringLiteral(": ") + E.Message(), llError);
    LogEvent(evento);
}

// ---- Appenders and layouts ---------------------------------------------------

void TCustomAppender::Append(const ILoggingEvent& Event) {
    if (Event.GetLevel() <= FThreshold) DoAppend(Event);
}

QString TSimpleLayout::Format(const ILoggingEvent& Event) {
    return FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss,zzz"), Event.GetTimeStamp()) + QStringLiteral(" [") +
           NomeNivelLog(Event.GetLevel()).rightJustified(5) + QStringLiteral("] ") + Event.GetMessage() + sLineBreak;
}

TPatternLayout::TPatternLayout(const QString& Pattern) : FId(++uLoggerImpl_impl::UltimoLayout) {
    QString p = Trim(Pattern).isEmpty() ? QStringLiteral("%m%n") : Pattern;
    p.replace(QStringLiteral("%n"), sLineBreak);
    for (int i = p.indexOf(u'%'); i >= 0; i = p.indexOf(u'%', i + 1)) {
        int j = i + 1;
        while (j < p.size() && !uLoggerImpl_impl::EhLetraAscii(p[j])) ++j;
        if (j >= p.size()) continue;
        const QChar c = p[j];
        const QString s = p.mid(i, j - i + 1);  // "%", width and alignment, the letter
        if (c == u'd') {
            FDateFormat.clear();
            const int fecha = p.indexOf(u'}', j + 2);
            if (j + 1 < p.size() && p[j + 1] == u'{' && fecha >= 0) {
                FDateFormat = p.mid(j + 2, fecha - j - 2);
                p.replace(QStringLiteral("%d{") + FDateFormat + u'}', QStringLiteral("%d"));
            }
            continue;
        }
        const int indice = uLoggerImpl_impl::IndiceDaConversao(c);
        if (indice < 0) continue;
        const QChar tipo = c == u'P' ? u'd' : u's';
        p.replace(s, u'%' + QString::number(indice) + u':' + s.mid(1, s.size() - 2) + tipo);
    }
    FFormatText = p;
    FDateFormatSemContador = QString::fromRawData(FDateFormat.constData(), FDateFormat.size());
    Compilar();
}

// Takes the format text apart once so that an event costs no parsing. Only
// what the translation itself writes is handled here: literal text, "%%",
// the date and "%<index>:[-][width][.precision]" with s for 0 to 5 and d for
// the process id. Anything else leaves FTrechos empty, and Format handles it
// (or raises for it) event by event.
void TPatternLayout::Compilar() {
    FTrechos.clear();
    const QStringList pedacos = FFormatText.split(QStringLiteral("%d"));
    QList<TTrecho> trechos;
    const auto texto = [&trechos](const QString& Texto) {
        TTrecho t;
        t.Texto = Texto;
        trechos.append(t);
    };
    for (int k = 0; k < pedacos.size(); ++k) {
        if (k > 0) {
            TTrecho t;
            t.Tipo = TTrecho::ttData;
            trechos.append(t);
        }
        const QString& s = pedacos[k];
        int i = 0;
        while (i < s.size()) {
            const int proximo = s.indexOf(u'%', i);
            if (proximo < 0 || proximo > i) {
                texto(s.mid(i, proximo < 0 ? -1 : proximo - i));
                if (proximo < 0) break;
                i = proximo;
            }
            ++i;  // past "%"
            if (i < s.size() && s[i] == u'%') {
                texto(QStringLiteral("%"));
                ++i;
                continue;
            }
            TTrecho t;
            t.Tipo = TTrecho::ttArgumento;
            if (!uLoggerImpl_impl::LerNumero(s, i, t.Indice) || i >= s.size() || s[i] != u':') return;
            ++i;
            if (i < s.size() && s[i] == u'-') {
                t.Esquerda = true;
                ++i;
            }
            uLoggerImpl_impl::LerNumero(s, i, t.Largura);
            if (i < s.size() && s[i] == u'.') {
                ++i;
                if (!uLoggerImpl_impl::LerNumero(s, i, t.Precisao)) return;
            }
            if (i >= s.size()) return;
            const QChar tipo = s[i++];
            const bool ehPid = t.Indice == 6;
            if (t.Indice > 6 || tipo != (ehPid ? u'd' : u's')) return;
            trechos.append(t);
        }
    }
    FTrechos = trechos;
}

QString TPatternLayout::Format(const ILoggingEvent& Event) {
    const ILogger* logger = Event.GetOwnerLogger();
    const int depth = logger ? std::max(0, logger->GetDepth()) : 0;
    const QString data = TextoDaData(Event.GetTimeStamp());
    const Exception* e = Event.GetException();
    const auto textoExcecao = [e] { return e ? e->ClassName() + QStringLiteral(": ") + e->Message() : QString(); };
    const auto detalhes = [&Event] {
        const IBundlePtr d = Event.GetDetails();
        return d ? d->GetText() : QString();
    };
    if (FTrechos.isEmpty() || data.contains(u'%')) {
        QString texto = FFormatText;
        texto.replace(QStringLiteral("%d"), data);
        return ::Format(texto,
                        {QString(2 * depth, u' ') + Event.GetMessage(), NomeNivelLog(Event.GetLevel()), textoExcecao(),
                         Event.GetHost(), Event.GetApplication(), detalhes(), int(Event.GetProcessId())});
    }
    QString r;
    r.reserve(160);
    for (const TTrecho& t : FTrechos) {
        QString valor;
        switch (t.Tipo) {
            case TTrecho::ttTexto:
                r += t.Texto;
                continue;
            case TTrecho::ttData:
                r += data;
                continue;
            case TTrecho::ttArgumento:
                break;
        }
        switch (t.Indice) {
            case 0:
                valor = QString(2 * depth, u' ') + Event.GetMessage();
                break;
            case 1:
                valor = NomeNivelLog(Event.GetLevel());
                break;
            case 2:
                valor = textoExcecao();
                break;
            case 3:
                valor = Event.GetHost();
                break;
            case 4:
                valor = Event.GetApplication();
                break;
            case 5:
                valor = detalhes();
                break;
            default: {
                const qint64 pid = Event.GetProcessId();
                valor = QString::number(pid < 0 ? -pid : pid);
                if (t.Precisao > valor.size()) valor = valor.rightJustified(t.Precisao, u'0');
                if (pid < 0) valor.prepend(u'-');
            }
        }
        if (t.Indice < 6 && t.Precisao >= 0 && valor.size() > t.Precisao) valor.truncate(t.Precisao);
        if (valor.size() < t.Largura)
            valor = t.Esquerda ? valor.leftJustified(t.Largura) : valor.rightJustified(t.Largura);
        r += valor;
    }
    return r;
}

// A burst of events shares a millisecond, so each thread keeps the text of
// its last time stamp. A change of the date or time separator is seen at
// once; other format settings are the program's from its start.
QString TPatternLayout::TextoDaData(TDateTime Instante) const {
    struct TUltima {
        quint64 Layout = 0;
        double Valor = 0;
        QChar SeparadorData, SeparadorHora;
        QString Texto;
    };
    thread_local TUltima ultima;
    if (ultima.Layout != FId || ultima.Valor != Instante.Value() ||
        ultima.SeparadorData != FormatSettings.DateSeparator || ultima.SeparadorHora != FormatSettings.TimeSeparator) {
        ultima.Texto = FormatDateTime(FDateFormatSemContador, Instante);
        ultima.Layout = FId;
        ultima.Valor = Instante.Value();
        ultima.SeparadorData = FormatSettings.DateSeparator;
        ultima.SeparadorHora = FormatSettings.TimeSeparator;
    }
    return ultima.Texto;
}

void TFileAppender::Configure(IConfiguration& Config) {
    std::lock_guard trava(FLock);
    // Settings written for Windows name folders with "\".
    FFileName = Config
                    .GetStringDef(QStringLiteral("FileName"),
                                  ChangeFileExt(uLoggerImpl_impl::CaminhoExecutavel(), QStringLiteral(".log")))
                    .replace(u'\\', u'/');
    FMaxFileSize = qint64(Config.GetIntegerDef(QStringLiteral("MaxFileSize"), 10)) * 1048576;
    const QString layout = Config.GetStringDef(QStringLiteral("Layout"), QStringLiteral("PatternLayout"));
    if (SameText(layout, QStringLiteral("PatternLayout")))
        FLayout = std::make_shared<TPatternLayout>(
            Config.GetStringDef(QStringLiteral("Layout.Pattern"), uLoggerImpl_impl::PadraoLayout()));
    else if (SameText(layout, QStringLiteral("SimpleLayout")))
        FLayout = std::make_shared<TSimpleLayout>();
    SetThreshold(Byte(NivelLogPorNome(Config.GetStringDef(QStringLiteral("Threshold"), QStringLiteral("ALL")))));
    FArquivo.close();
}

void TFileAppender::DoAppend(const ILoggingEvent& Event) {
    if (!FLayout) throw EInvalidOperation(QStringLiteral("TFileAppender: no layout for %1").arg(FFileName));
    const QByteArray linha = FLayout->Format(Event).toUtf8();
    std::unique_lock trava(FTrava);
    // A stalled disk must not fill the memory: past 4 MB queued, callers wait.
    while (FEscrevendo && FPendentes.Bytes.size() > uLoggerImpl_impl::FilaMaxima) {
        trava.unlock();
        std::this_thread::yield();
        trava.lock();
    }
    FPendentes.Bytes.insert(FPendentes.Bytes.end(), linha.cbegin(), linha.cend());
    FPendentes.Fins.push_back(qsizetype(FPendentes.Bytes.size()));
    if (FUltimoInstante < Event.GetTimeStamp()) FUltimoInstante = Event.GetTimeStamp();
    if (FEscrevendo) return;  // the writing thread takes this line with its next block
    FEscrevendo = true;
    const auto fim = qScopeGuard([&] {
        if (!trava.owns_lock()) trava.lock();
        FEscrevendo = false;
        // After a failed write: the lines queued meanwhile would fail the same way.
        for (TFila* fila : {&FPendentes, &FEmEscrita}) {
            fila->Bytes.clear();
            fila->Fins.clear();
        }
    });
    while (!FPendentes.Fins.empty()) {
        std::swap(FPendentes, FEmEscrita);
        const TDateTime instante = FUltimoInstante;
        trava.unlock();
        EscreverLote(FEmEscrita, instante);
        FEmEscrita.Bytes.clear();
        FEmEscrita.Fins.clear();
        trava.lock();
    }
}

void TFileAppender::TTravaCurta::lock() {
    while (FFlag.test_and_set(std::memory_order_acquire))
        for (int volta = 0; FFlag.test(std::memory_order_relaxed); ++volta) {
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#endif
            if (volta >= 16) std::this_thread::yield();
        }
}

// Line by line for the roll-over, in as few writes as the roll-overs allow.
void TFileAppender::EscreverLote(const TFila& Lote, TDateTime Instante) {
    ConferirArquivo(Instante);
    qsizetype inicioBloco = 0, inicio = 0;
    for (const qsizetype fim : Lote.Fins) {
        if (!FArquivo.isOpen()) Abrir(Instante);
        if (FMaxFileSize > 0 && FTamanho > FMaxFileSize) {
            Gravar(Lote.Bytes.data() + inicioBloco, inicio - inicioBloco);
            inicioBloco = inicio;
            Rolar();
            Abrir(Instante);
        }
        FTamanho += fim - inicio;
        inicio = fim;
    }
    Gravar(Lote.Bytes.data() + inicioBloco, inicio - inicioBloco);
}

// A new file starts with the byte order mark; an existing one, even empty,
// gets none.
void TFileAppender::Abrir(TDateTime Instante) {
    FArquivo.setFileName(FFileName);
    if (FArquivo.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        Gravar("\xEF\xBB\xBF", 3);
        FTamanho = 3;
    } else if (FArquivo.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        FTamanho = FArquivo.size();
    } else {
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(FFileName, FArquivo.errorString()));
    }
    FConferido = Instante;
}

void TFileAppender::Gravar(const char* Dados, qint64 Tamanho) {
    if (Tamanho == 0) return;
    if (FArquivo.write(Dados, Tamanho) != Tamanho) {
        const QString erro = FArquivo.errorString();
        FArquivo.close();  // reopened, and measured again, by the next event
        throw EWriteError(QStringLiteral("Cannot write file \"%1\". %2").arg(FFileName, erro));
    }
}

// A failed rename is ignored: the events go on to the big file, and the next
// one tries again.
void TFileAppender::Rolar() {
    FArquivo.close();
    const QString extensao = ExtractFileExt(FFileName);
    const QString base = ChangeFileExt(FFileName, FormatDateTime(QStringLiteral(".yyyy-mm-dd'T'hh-nn-ss"), Now()));
    QString destino = base + extensao;
    for (int n = 1; QFile::exists(destino); ++n) destino = base + u'_' + QString::number(n) + extensao;
    QFile::rename(FFileName, destino);  // never replaces a file that appeared meanwhile
}

// Once a second of event time: the file at FileName may have been deleted
// or rolled by another process writing the same log.
void TFileAppender::ConferirArquivo(TDateTime Instante) {
    if (!FArquivo.isOpen() || MilliSecondsBetween(Instante, FConferido) < 1000) return;
    FConferido = Instante;
    qint64 tamanho = 0;
    if (uLoggerImpl_impl::MesmoArquivo(FArquivo, FFileName, tamanho))
        FTamanho = std::max(FTamanho, tamanho);  // other processes append too
    else
        FArquivo.close();
}

// ---- Registry and the process-wide logger ------------------------------------

void RegisterAppender(const QString& Name, TAppenderFactory Factory) {
    auto& registro = uLoggerImpl_impl::Registro();
    std::lock_guard trava(registro.Lock);
    const QString chave = UpperCase(Name);
    if (registro.Fabricas.contains(chave))
        throw EStringListError(QStringLiteral("String list does not allow duplicates"));
    registro.Fabricas.insert(chave, std::move(Factory));
}

IAppenderPtr CreateAppender(const QString& Name) {
    TAppenderFactory fabrica;
    {
        auto& registro = uLoggerImpl_impl::Registro();
        std::lock_guard trava(registro.Lock);
        fabrica = registro.Fabricas.value(UpperCase(Name));
    }
    if (!fabrica) throw EArgumentoInvalido(QStringLiteral("Appender \"%1\" is not registered").arg(Name));
    return fabrica();
}

QString LoggerConfFolder() {
    auto& estado = uLoggerImpl_impl::Estado();
    std::lock_guard trava(estado.Lock);
    if (!estado.PastaConf.isEmpty()) return estado.PastaConf;
    return ExtractFileDir(uLoggerImpl_impl::CaminhoExecutavel());
}

void SetLoggerConfFolder(const QString& Folder) {
    auto& estado = uLoggerImpl_impl::Estado();
    std::lock_guard trava(estado.Lock);
    estado.PastaConf = Folder;
}

void SetLoggerErrorHandler(TLoggerErrorHandler Handler) {
    auto& estado = uLoggerImpl_impl::Estado();
    std::lock_guard trava(estado.Lock);
    estado.Handler = std::move(Handler);
}

ILoggerPtr CreateLogger(const IConfigurationPtr& Config) {
    auto doArquivo = std::make_shared<TConfiguration>();
    const QString arquivo = IncludeTrailingPathDelimiter(LoggerConfFolder()) + QStringLiteral("logger.conf");
    if (FileExists(arquivo)) doArquivo->LoadFromFile(arquivo);
    if (!Config) return std::make_shared<TLogger>(*doArquivo);
    Config->Merge(*doArquivo);
    return std::make_shared<TLogger>(*Config);
}

ILoggerPtr GetLogger() {
    auto& estado = uLoggerImpl_impl::Estado();
    QList<std::exception_ptr> erros;
    ILoggerPtr logger;
    {
        std::lock_guard trava(estado.Lock);
        if (estado.Logger) return estado.Logger;
        uLoggerImpl_impl::ErrosAdiados = &erros;
        const auto fim = qScopeGuard([] { uLoggerImpl_impl::ErrosAdiados = nullptr; });
        estado.Logger = CreateLogger();
        logger = estado.Logger;
    }
    for (const std::exception_ptr& erro : erros) uLoggerImpl_impl::MostrarErro(erro);
    return logger;
}

void ReleaseLogger() {
    ILoggerPtr antigo;
    auto& estado = uLoggerImpl_impl::Estado();
    std::lock_guard trava(estado.Lock);
    antigo.swap(estado.Logger);
}
