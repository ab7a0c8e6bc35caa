#include "uLoggerImpl.h"

#include "uAppCore.h"

#include <DateUtils.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QMap>
#include <QScopeGuard>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <thread>

#include <sys/stat.h>

namespace uLoggerImpl_impl {

QString PadraoLayout() { return QStringLiteral("%d{dd/mm/yyyy hh:nn:ss,zzz} [%5p] [%5P] %m%n%D"); }

// Process-wide values an event is completed with; they never change while
// the process runs, so they are looked up once, kept for good (threads may
// log while static objects go away at exit) and handed out as raw data: a
// copy then costs no reference counter, which events of every thread would
// share.
QString CaminhoExecutavel() {
    static const QString* const caminho = new QString([] {
        if (QCoreApplication::instance()) return QCoreApplication::applicationFilePath();
        return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    }());
    return QString::fromRawData(caminho->constData(), caminho->size());
}

QString NomeComputador() {
    static const QString* const nome = new QString(QSysInfo::machineHostName().left(250));
    return QString::fromRawData(nome->constData(), nome->size());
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

// What Trim would leave empty, without making the trimmed copy: every event
// asks it twice.
bool EmBranco(const QString& S) {
    return std::all_of(S.cbegin(), S.cend(), [](QChar C) { return C.unicode() <= ' '; });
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

// How long the writer lets lines gather after a write. Shorter, the logging
// threads' queues change hands more often (each hand-over costs them cache
// misses); longer, a queue may fill up and its thread wait. INFO lines reach
// the file this much later at most; ERROR lines do not wait for it.
constexpr std::chrono::milliseconds IntervaloDoEscritor{2};
std::atomic<quint64> UltimoAppender{0};

bool EhLetraAscii(QChar C) { return (C >= u'A' && C <= u'Z') || (C >= u'a' && C <= u'z'); }

// The argument index a conversion letter is translated to, -1 for none.
int IndiceDaConversao(QChar C) { return int(QStringView(u"mpeCEDP").indexOf(C)); }

bool LerNumero(const QString& S, int& I, int& Valor) {
    const int inicio = I;
    Valor = 0;
    while (I < S.size() && S[I].isDigit() && S[I].unicode() < 128) Valor = Valor * 10 + (S[I++].unicode() - '0');
    return I > inicio;
}

// A burst of events shares a millisecond, so each thread keeps the text of
// its last time stamp, per layout (Dono). A change of the date or time
// separator is seen at once; other format settings are the program's from
// its start.
struct TTextoData {
    quint64 Dono = ~quint64(0);
    quint64 Versao = 0;  // counts the texts this thread made
    double Valor = 0;
    QChar SeparadorData, SeparadorHora;
    QString Texto;
    QByteArray Utf8;
    bool TemPorcento = false;
};

const TTextoData& TextoDaData(quint64 Dono, const QString& Formato, TDateTime Instante) {
    thread_local TTextoData ultima;
    if (ultima.Dono != Dono || ultima.Valor != Instante.Value() ||
        ultima.SeparadorData != FormatSettings.DateSeparator || ultima.SeparadorHora != FormatSettings.TimeSeparator) {
        ultima.Texto = FormatDateTime(Formato, Instante);
        ultima.Utf8 = ultima.Texto.toUtf8();
        ultima.TemPorcento = ultima.Texto.contains(u'%');
        ++ultima.Versao;
        ultima.Dono = Dono;
        ultima.Valor = Instante.Value();
        ultima.SeparadorData = FormatSettings.DateSeparator;
        ultima.SeparadorHora = FormatSettings.TimeSeparator;
    }
    return ultima;
}

QString FormatoSimples() { return QStringLiteral("dd/mm/yyyy hh:nn:ss,zzz"); }

// Writers into room already made, each returning the end of what it wrote:
// a line is measured once, sized once and then written without checks.
// UTF-8 takes at most three bytes per UTF-16 unit.
char* EscreverBrancos(char* P, qsizetype N) {
    if (N <= 0) return P;
    std::memset(P, ' ', std::size_t(N));
    return P + N;
}

// As toUtf8 writes it, a lone surrogate included ("?").
char* EscreverUtf8(char* P, QStringView Texto) {
    const char16_t* s = Texto.utf16();
    const qsizetype n = Texto.size();
    qsizetype i = 0;
    // ASCII four units at a time, until a unit above 0x7F.
    for (quint64 quatro; i + 4 <= n; i += 4, P += 4) {
        std::memcpy(&quatro, s + i, sizeof(quatro));
        if (quatro & 0xFF80FF80FF80FF80ull) break;
        P[0] = char(s[i]);
        P[1] = char(s[i + 1]);
        P[2] = char(s[i + 2]);
        P[3] = char(s[i + 3]);
    }
    for (; i < n; ++i) {
        const char32_t c = s[i];
        if (c < 0x80) {
            *P++ = char(c);
        } else if (c < 0x800) {
            *P++ = char(0xC0 | (c >> 6));
            *P++ = char(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(s[i + 1])) {
            const char32_t u = QChar::surrogateToUcs4(char16_t(c), s[++i]);
            *P++ = char(0xF0 | (u >> 18));
            *P++ = char(0x80 | ((u >> 12) & 0x3F));
            *P++ = char(0x80 | ((u >> 6) & 0x3F));
            *P++ = char(0x80 | (u & 0x3F));
        } else if (QChar::isSurrogate(c)) {
            *P++ = '?';
        } else {
            *P++ = char(0xE0 | (c >> 12));
            *P++ = char(0x80 | ((c >> 6) & 0x3F));
            *P++ = char(0x80 | (c & 0x3F));
        }
    }
    return P;
}

qsizetype EspacoDoCampo(qsizetype Recuo, QStringView Valor, int Largura) {
    return std::max<qsizetype>(Largura, Recuo + 3 * Valor.size());
}

// One "%s" argument as Format writes it: Recuo blanks and Valor, cut to
// Precisao characters when Precisao is not negative, then padded to Largura
// (on the right when Esquerda). Lengths count UTF-16 units, as QString does.
char* EscreverCampo(char* P, qsizetype Recuo, QStringView Valor, int Largura, bool Esquerda, int Precisao) {
    if (Precisao >= 0) {
        if (Recuo >= Precisao) {
            Recuo = Precisao;
            Valor = {};
        } else if (Valor.size() > Precisao - Recuo) {
            Valor = Valor.left(Precisao - Recuo);
        }
    }
    const qsizetype enchimento = Largura - Recuo - Valor.size();
    if (!Esquerda) P = EscreverBrancos(P, enchimento);
    P = EscreverBrancos(P, Recuo);
    P = EscreverUtf8(P, Valor);
    if (Esquerda) P = EscreverBrancos(P, enchimento);
    return P;
}

qsizetype EspacoDoInteiro(int Largura, int Precisao) {
    return std::max<qsizetype>(Largura, 1 + std::max(Precisao, 20));
}

// "%<index>:[-][width][.digits]d" of the process id: at least that many
// digits, the sign before them.
char* EscreverInteiro(char* P, qint64 Valor, int Largura, bool Esquerda, int Precisao) {
    char digitos[24];
    char* const fim = digitos + sizeof(digitos);
    char* d = fim;
    quint64 resto = Valor < 0 ? 0 - quint64(Valor) : quint64(Valor);
    do {
        *--d = char('0' + resto % 10);
        resto /= 10;
    } while (resto > 0);
    const qsizetype zeros = std::max<qsizetype>(0, Precisao - (fim - d));
    const qsizetype enchimento = Largura - ((Valor < 0 ? 1 : 0) + zeros + (fim - d));
    if (!Esquerda) P = EscreverBrancos(P, enchimento);
    if (Valor < 0) *P++ = '-';
    if (zeros > 0) {
        std::memset(P, '0', std::size_t(zeros));
        P += zeros;
    }
    std::memcpy(P, d, std::size_t(fim - d));
    P += fim - d;
    if (Esquerda) P = EscreverBrancos(P, enchimento);
    return P;
}

// Makes Espaco bytes of room at the end of Saida, lets Escrever fill them
// and keeps what it wrote.
template <class F>
void Acrescentar(QByteArray& Saida, qsizetype Espaco, F Escrever) {
    const qsizetype antes = Saida.size();
    Saida.resize(antes + Espaco);
    const char* fim = Escrever(Saida.data() + antes);
    Saida.truncate(fim - Saida.constData());
}

// The file appenders alive, so that process exit writes what they hold.
// Never destroyed: appenders may outlive the static objects.
struct TAppendersVivos {
    std::mutex Lock;
    std::vector<TFileAppender*> Itens;
};
TAppendersVivos& AppendersVivos() {
    static auto* vivos = new TAppendersVivos;
    return *vivos;
}

// The appender whose writer runs on this thread. A line the writer logs
// itself (a Qt warning that the program routes to the log) must not wait for
// the writer.
thread_local const TFileAppender* EscritorDaThread = nullptr;

// The line buffer of a logging thread, reused from event to event.
struct TBufferLinha {
    QByteArray Bytes;
    bool EmUso = false;
};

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

TLogger::~TLogger() { Flush(); }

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
    if (uLoggerImpl_impl::EmBranco(Event.GetApplication())) Event.SetApplication(uLoggerImpl_impl::CaminhoExecutavel());
    if (uLoggerImpl_impl::EmBranco(Event.GetHost())) Event.SetHost(uLoggerImpl_impl::NomeComputador());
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

// Not through Lista(): the calling thread would keep its own copy of the
// list, and with it the appenders of a logger being destroyed.
void TLogger::Flush() {
    for (int i = 0; const IAppenderPtr appender = FAppenders.Items(i); ++i) {
        try {
            appender->Flush();
        } catch (...) {
            // As in LogEvent: a failing appender never disturbs the caller.
        }
    }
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

void TCustomLayout::FormatUtf8(const ILoggingEvent& Event, QByteArray& Saida) { Saida += Format(Event).toUtf8(); }

QString TSimpleLayout::Format(const ILoggingEvent& Event) {
    return uLoggerImpl_impl::TextoDaData(0, uLoggerImpl_impl::FormatoSimples(), Event.GetTimeStamp()).Texto +
           QStringLiteral(" [") + NomeNivelLog(Event.GetLevel()).rightJustified(5) + QStringLiteral("] ") +
           Event.GetMessage() + sLineBreak;
}

void TSimpleLayout::FormatUtf8(const ILoggingEvent& Event, QByteArray& Saida) {
    const QByteArray& data =
        uLoggerImpl_impl::TextoDaData(0, uLoggerImpl_impl::FormatoSimples(), Event.GetTimeStamp()).Utf8;
    const QString nivel = NomeNivelLog(Event.GetLevel());
    const QString mensagem = Event.GetMessage();
    const qsizetype espaco = data.size() + 6 + uLoggerImpl_impl::EspacoDoCampo(0, nivel, 5) + 3 * mensagem.size();
    uLoggerImpl_impl::Acrescentar(Saida, espaco, [&](char* p) {
        std::memcpy(p, data.constData(), std::size_t(data.size()));
        p += data.size();
        p = std::copy_n(" [", 2, p);
        p = uLoggerImpl_impl::EscreverCampo(p, 0, nivel, 5, false, -1);
        p = std::copy_n("] ", 2, p);
        p = uLoggerImpl_impl::EscreverUtf8(p, mensagem);
        return std::copy_n("\r\n", 2, p);
    });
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
        t.Utf8 = Texto.toUtf8();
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
    // Runs of entries that depend on no value of the event but its time
    // stamp, level and process id, each written as one block; between them,
    // one entry for each of the other values.
    FSegmentos.clear();
    FUsados = 0;
    for (int i = 0; i < trechos.size(); ++i) {
        const TTrecho& t = trechos[i];
        const bool fixo = t.Tipo != TTrecho::ttArgumento || t.Indice == 1 || t.Indice == 6;
        if (t.Tipo == TTrecho::ttArgumento) FUsados |= 1 << t.Indice;
        if (fixo && !FSegmentos.isEmpty() && FSegmentos.last().Fixo)
            FSegmentos.last().Fim = i + 1;
        else
            FSegmentos.append({i, i + 1, fixo});
    }
    FTrechos = trechos;
}

// The fixed blocks of FSegmentos for one time stamp text, level and process
// id, kept by each thread for its last line: a burst of lines then copies
// them as they are.
const QList<QByteArray>& TPatternLayout::BlocosFixos(const uLoggerImpl_impl::TTextoData& Data, Byte Nivel,
                                                     qint32 Pid) const {
    struct TBlocos {
        quint64 Layout = ~quint64(0);
        quint64 Data = 0;
        Byte Nivel = 0;
        qint32 Pid = 0;
        QList<QByteArray> Itens;
    };
    thread_local TBlocos ultimos;
    if (ultimos.Layout == FId && ultimos.Data == Data.Versao && ultimos.Nivel == Nivel && ultimos.Pid == Pid)
        return ultimos.Itens;
    const QString nomeNivel = NomeNivelLog(Nivel);
    ultimos.Itens.clear();
    for (const TSegmento& segmento : FSegmentos) {
        QByteArray bloco;
        for (int i = segmento.Inicio; segmento.Fixo && i < segmento.Fim; ++i) {
            const TTrecho& t = FTrechos[i];
            if (t.Tipo == TTrecho::ttTexto)
                bloco += t.Utf8;
            else if (t.Tipo == TTrecho::ttData)
                bloco += Data.Utf8;
            else if (t.Indice == 1)
                uLoggerImpl_impl::Acrescentar(bloco, uLoggerImpl_impl::EspacoDoCampo(0, nomeNivel, t.Largura),
                                              [&](char* p) {
                                                  return uLoggerImpl_impl::EscreverCampo(p, 0, nomeNivel, t.Largura,
                                                                                         t.Esquerda, t.Precisao);
                                              });
            else
                uLoggerImpl_impl::Acrescentar(bloco, uLoggerImpl_impl::EspacoDoInteiro(t.Largura, t.Precisao),
                                              [&](char* p) {
                                                  return uLoggerImpl_impl::EscreverInteiro(p, Pid, t.Largura,
                                                                                           t.Esquerda, t.Precisao);
                                              });
        }
        ultimos.Itens.append(bloco);
    }
    ultimos.Layout = FId;
    ultimos.Data = Data.Versao;
    ultimos.Nivel = Nivel;
    ultimos.Pid = Pid;
    return ultimos.Itens;
}

QString TPatternLayout::Format(const ILoggingEvent& Event) {
    const ILogger* logger = Event.GetOwnerLogger();
    const int depth = logger ? std::max(0, logger->GetDepth()) : 0;
    const QString data = uLoggerImpl_impl::TextoDaData(FId, FDateFormatSemContador, Event.GetTimeStamp()).Texto;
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

// The same text as Format, written as UTF-8 straight into Saida: the line
// is measured, room is made once, and the parts are copied in; the literal
// parts, the date, the level and the process id are UTF-8 already.
void TPatternLayout::FormatUtf8(const ILoggingEvent& Event, QByteArray& Saida) {
    const auto& data = uLoggerImpl_impl::TextoDaData(FId, FDateFormatSemContador, Event.GetTimeStamp());
    if (FTrechos.isEmpty() || data.TemPorcento) {
        TCustomLayout::FormatUtf8(Event, Saida);
        return;
    }
    // Each value the pattern uses, fetched once: 0 message, 2 exception,
    // 3 host, 4 application, 5 details (the level and the process id are in
    // the fixed blocks).
    QString valores[6];
    qsizetype recuo = 0;
    if (FUsados & (1 << 0)) {
        valores[0] = Event.GetMessage();
        const ILogger* logger = Event.GetOwnerLogger();
        recuo = logger ? 2 * std::max(0, logger->GetDepth()) : 0;
    }
    if (FUsados & (1 << 2))
        if (const Exception* e = Event.GetException())
            valores[2] = e->ClassName() + QStringLiteral(": ") + e->Message();
    if (FUsados & (1 << 3)) valores[3] = Event.GetHost();
    if (FUsados & (1 << 4)) valores[4] = Event.GetApplication();
    if (FUsados & (1 << 5))
        if (const IBundlePtr detalhes = Event.GetDetails()) valores[5] = detalhes->GetText();
    const QList<QByteArray>& blocos = BlocosFixos(data, Event.GetLevel(), Event.GetProcessId());

    qsizetype espaco = 0;
    for (qsizetype k = 0; k < FSegmentos.size(); ++k) {
        const TSegmento& segmento = FSegmentos[k];
        const TTrecho& t = FTrechos[segmento.Inicio];
        espaco += segmento.Fixo ? blocos[k].size()
                                : uLoggerImpl_impl::EspacoDoCampo(t.Indice == 0 ? recuo : 0, valores[t.Indice],
                                                                  t.Largura);
    }
    uLoggerImpl_impl::Acrescentar(Saida, espaco, [&](char* p) {
        for (qsizetype k = 0; k < FSegmentos.size(); ++k) {
            const TSegmento& segmento = FSegmentos[k];
            if (segmento.Fixo) {
                std::memcpy(p, blocos[k].constData(), std::size_t(blocos[k].size()));
                p += blocos[k].size();
                continue;
            }
            const TTrecho& t = FTrechos[segmento.Inicio];
            p = uLoggerImpl_impl::EscreverCampo(p, t.Indice == 0 ? recuo : 0, valores[t.Indice], t.Largura,
                                                t.Esquerda, t.Precisao);
        }
        return p;
    });
}

void TFileAppender::TFila::Limpar() {
    Bytes.clear();
    Linhas.clear();
}

void TFileAppender::TFila::Acrescentar(const char* Dados, qsizetype Tamanho, double Instante) {
    Bytes.insert(Bytes.end(), Dados, Dados + Tamanho);
    Linhas.push_back({qsizetype(Bytes.size()), Instante});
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

// The writer drops the queue of an ended thread once it is empty.
TFileAppender::TProdutoresDaThread::~TProdutoresDaThread() {
    for (const auto& item : Itens)
        if (const TProdutorPtr produtor = item.second.lock()) produtor->Abandonado = true;
}

void TFileAppender::AoSairDoProcesso() {
    auto& vivos = uLoggerImpl_impl::AppendersVivos();
    std::lock_guard trava(vivos.Lock);
    for (TFileAppender* appender : vivos.Itens) {
        appender->FSaindo = true;
        appender->Flush();
    }
}

TFileAppender::TFileAppender() : FId(++uLoggerImpl_impl::UltimoAppender) {
    auto& vivos = uLoggerImpl_impl::AppendersVivos();
    std::lock_guard trava(vivos.Lock);
    vivos.Itens.push_back(this);
}

TFileAppender::~TFileAppender() {
    {
        auto& vivos = uLoggerImpl_impl::AppendersVivos();
        std::lock_guard trava(vivos.Lock);
        vivos.Itens.erase(std::find(vivos.Itens.begin(), vivos.Itens.end(), this));
    }
    Parar();
}

void TFileAppender::Configure(IConfiguration& Config) {
    Parar();  // what is queued goes to the file it was meant for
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
    FLayoutUtf8 = dynamic_cast<TCustomLayout*>(FLayout.get());
    SetThreshold(Byte(NivelLogPorNome(Config.GetStringDef(QStringLiteral("Threshold"), QStringLiteral("ALL")))));
    FArquivo.close();
}

void TFileAppender::Flush() {
    if (FEscritorVivo && uLoggerImpl_impl::EscritorDaThread != this) EsperarVarredura();
}

qsizetype TFileAppender::BytesNaFila() {
    std::lock_guard trava(FProdutoresLock);
    qsizetype bytes = 0;
    for (const TProdutorPtr& produtor : FProdutores) {
        std::lock_guard guarda(produtor->Trava);
        bytes += qsizetype(produtor->Fila.Bytes.size());
    }
    return bytes;
}

void TFileAppender::DoAppend(const ILoggingEvent& Event) {
    if (!FLayout) throw EInvalidOperation(QStringLiteral("TFileAppender: no layout for %1").arg(FFileName));
    // The thread's buffer keeps its memory from line to line; a layout that
    // logs while it formats gets a buffer of its own.
    thread_local uLoggerImpl_impl::TBufferLinha reservado;
    QByteArray proprio;
    QByteArray& linha = reservado.EmUso ? proprio : reservado.Bytes;
    const bool usaReservado = !reservado.EmUso;
    reservado.EmUso = true;
    const auto liberar = qScopeGuard([&] {
        if (usaReservado) reservado.EmUso = false;
    });
    linha.truncate(0);
    if (FLayoutUtf8)
        FLayoutUtf8->FormatUtf8(Event, linha);
    else
        linha = FLayout->Format(Event).toUtf8();

    IniciarEscritor();
    TProdutor& produtor = ProdutorDaThread();
    const bool doEscritor = uLoggerImpl_impl::EscritorDaThread == this;
    bool dormindo;
    for (;;) {
        std::unique_lock trava(produtor.Trava);
        const TFila& fila = produtor.Fila;
        if (fila.Vazia() || qsizetype(fila.Bytes.size()) + linha.size() <= FilaMaxima || doEscritor) {
            produtor.Fila.Acrescentar(linha.constData(), linha.size(), Event.GetTimeStamp().Value());
            // Read under the queue's lock: the writer raises the flag before
            // it looks at the queues under their locks, so either it sees
            // this line or this sees the flag.
            dormindo = FDormindo.load(std::memory_order_relaxed);
            break;
        }
        trava.unlock();
        // The next sweep takes the whole queue; the thread goes on while
        // the writer writes it.
        EsperarVarredura(false);
    }
    if (dormindo) AcordarEscritor();
    if (doEscritor || (Event.GetLevel() > llError && !FSaindo.load(std::memory_order_relaxed))) return;
    if (const std::exception_ptr erro = EsperarVarredura()) std::rethrow_exception(erro);
}

TFileAppender::TProdutor& TFileAppender::ProdutorDaThread() {
    thread_local TProdutoresDaThread daThread;
    if (daThread.UltimoAppender == FId) return *daThread.Ultimo;
    TProdutorPtr produtor;
    for (const auto& item : daThread.Itens)
        if (item.first == FId) produtor = item.second.lock();
    if (!produtor) {
        produtor = std::make_shared<TProdutor>();
        // Room for a full queue from the start: growing a queue copies it.
        for (TFila* fila : {&produtor->Fila, &produtor->Tomada}) {
            fila->Bytes.reserve(FilaMaxima);
            fila->Linhas.reserve(FilaMaxima / 64);
        }
        {
            std::lock_guard trava(FProdutoresLock);
            FProdutores.push_back(produtor);
        }
        std::erase_if(daThread.Itens, [](const auto& item) { return item.second.expired(); });
        daThread.Itens.emplace_back(FId, produtor);
    }
    daThread.UltimoAppender = FId;
    daThread.Ultimo = produtor.get();
    return *produtor;
}

// Started by the first event, so that an appender that never logs costs no
// thread. Process exit is hooked here, once the file functions have run.
void TFileAppender::IniciarEscritor() {
    if (FEscritorVivo.load(std::memory_order_acquire)) return;
    std::lock_guard trava(FEstado);
    if (FEscritorVivo) return;
    static std::once_flag saida;
    std::call_once(saida, [] { std::atexit(&TFileAppender::AoSairDoProcesso); });
    FEscritor = std::thread([this] { Escritor(); });
    FEscritorVivo = true;
}

void TFileAppender::AcordarEscritor() {
    std::lock_guard trava(FEstado);
    if (FDormindo.exchange(false)) FTrabalho.notify_one();
}

// Returns once a sweep that began after the call is written, with the error
// of the write that held the caller's lines (that sweep, or the one under way
// when they were queued); with Escrita false, once that sweep has taken the
// queues, with no error.
std::exception_ptr TFileAppender::EsperarVarredura(bool Escrita) {
    std::unique_lock trava(FEstado);
    const quint64 alvo = FIniciadas + 1;
    ++FEsperando;
    FPedida = std::max(FPedida, alvo);
    if (FDormindo.exchange(false)) FTrabalho.notify_one();
    FProgresso.wait(trava, [&] { return (Escrita ? FConcluidas : FTomadas) >= alvo || !FEscritorVivo; });
    --FEsperando;
    return Escrita && FErro && FVarreduraComErro + 1 >= alvo ? FErro : std::exception_ptr();
}

void TFileAppender::Escritor() {
    uLoggerImpl_impl::EscritorDaThread = this;
    std::vector<TProdutor*> tomados;
    for (;;) {
        quint64 numero;
        {
            std::lock_guard trava(FEstado);
            numero = ++FIniciadas;
        }
        const bool algo = Varrer(tomados);
        {
            std::lock_guard trava(FEstado);
            FTomadas = numero;
            if (FEsperando > 0) FProgresso.notify_all();
        }
        std::exception_ptr erro;
        if (algo) {
            try {
                EscreverTomados(tomados);
            } catch (...) {
                erro = std::current_exception();  // these lines are lost; the next sweep tries again
            }
            for (TProdutor* produtor : tomados) produtor->Tomada.Limpar();
            // Had the writer logged (a Qt warning routed to the log), its copy
            // of the logger's appenders would keep this appender alive.
            TAppenderList::LiberarCopiaDaThread();
        }
        {
            std::unique_lock trava(FEstado);
            FConcluidas = numero;
            if (erro) {
                FErro = erro;
                FVarreduraComErro = numero;
            }
            if (FEsperando > 0) FProgresso.notify_all();
            if (!algo && FParar) return;
            // Lines gather for a while before the next sweep, so that the
            // logging threads' queues change hands seldom, unless a caller
            // waits for its line.
            if (algo) {
                FTrabalho.wait_for(trava, uLoggerImpl_impl::IntervaloDoEscritor,
                                   [this] { return FParar || FPedida > FConcluidas; });
                continue;
            }
        }
        // Nothing queued: sleep until a thread queues a line or a caller asks
        // for a sweep. A line queued before the flag was up is seen here.
        FDormindo = true;
        if (HaLinhas()) {
            FDormindo = false;
            continue;
        }
        std::unique_lock trava(FEstado);
        FTrabalho.wait(trava, [this] { return !FDormindo || FParar || FPedida > FConcluidas; });
        FDormindo = false;
    }
}

// Takes every thread's queue; an ended thread's queue goes once empty.
bool TFileAppender::Varrer(std::vector<TProdutor*>& Tomados) {
    Tomados.clear();
    std::lock_guard trava(FProdutoresLock);
    std::erase_if(FProdutores, [](const TProdutorPtr& produtor) {
        if (!produtor->Abandonado.load(std::memory_order_acquire)) return false;
        std::lock_guard guarda(produtor->Trava);
        return produtor->Fila.Vazia();
    });
    for (const TProdutorPtr& produtor : FProdutores) {
        std::lock_guard guarda(produtor->Trava);
        if (produtor->Fila.Vazia()) continue;
        std::swap(produtor->Fila, produtor->Tomada);
        Tomados.push_back(produtor.get());
    }
    return !Tomados.empty();
}

bool TFileAppender::HaLinhas() {
    std::lock_guard trava(FProdutoresLock);
    for (const TProdutorPtr& produtor : FProdutores) {
        std::lock_guard guarda(produtor->Trava);
        if (!produtor->Fila.Vazia()) return true;
    }
    return false;
}

// The lines of several threads go out in time stamp order (a thread's own
// lines keep theirs, and on equal stamps the earlier queue goes first); one
// thread's lines go out as they are. The lines stay where their threads
// queued them: the merge only lists runs of them, which are written gathered.
void TFileAppender::EscreverTomados(const std::vector<TProdutor*>& Tomados) {
    double ultimo = 0;
    for (const TProdutor* produtor : Tomados)
        for (const TLinha& linha : produtor->Tomada.Linhas) ultimo = std::max(ultimo, linha.Instante);
    FTrechos.clear();
    if (Tomados.size() == 1) {
        FTrechos.push_back({&Tomados.front()->Tomada, 0, Tomados.front()->Tomada.Linhas.size()});
        EscreverLote(TDateTime(ultimo));
        return;
    }
    std::vector<std::size_t>& proxima = FProximas;
    proxima.assign(Tomados.size(), 0);
    const auto cabeca = [&](std::size_t i) { return Tomados[i]->Tomada.Linhas[proxima[i]].Instante; };
    for (;;) {
        std::size_t escolhida = Tomados.size();
        for (std::size_t i = 0; i < Tomados.size(); ++i)
            if (proxima[i] < Tomados[i]->Tomada.Linhas.size() &&
                (escolhida == Tomados.size() || cabeca(i) < cabeca(escolhida)))
                escolhida = i;
        if (escolhida == Tomados.size()) break;
        // The chosen queue keeps the turn while its lines come before every
        // other queue's next line: strictly before an earlier queue's, not
        // after a later one's.
        double antes = std::numeric_limits<double>::infinity(), depois = antes;
        for (std::size_t i = 0; i < Tomados.size(); ++i) {
            if (i == escolhida || proxima[i] == Tomados[i]->Tomada.Linhas.size()) continue;
            double& limite = i < escolhida ? antes : depois;
            limite = std::min(limite, cabeca(i));
        }
        const std::vector<TLinha>& linhas = Tomados[escolhida]->Tomada.Linhas;
        const std::size_t primeira = proxima[escolhida];
        std::size_t n = primeira + 1;
        while (n < linhas.size() && linhas[n].Instante < antes && linhas[n].Instante <= depois) ++n;
        FTrechos.push_back({&Tomados[escolhida]->Tomada, primeira, n});
        proxima[escolhida] = n;
    }
    EscreverLote(TDateTime(ultimo));
}

// Writes what is queued and ends the writer thread; the next event starts
// another.
void TFileAppender::Parar() {
    {
        std::lock_guard trava(FEstado);
        if (!FEscritorVivo) return;
        FParar = true;
        FDormindo = false;
        FTrabalho.notify_one();
    }
    FEscritor.join();
    std::lock_guard trava(FEstado);
    FParar = false;
    FEscritorVivo = false;
    FProgresso.notify_all();
}

// Writes the runs of FTrechos. Line by line for the roll-over, in as few
// writes as the roll-overs allow.
void TFileAppender::EscreverLote(TDateTime Instante) {
    ConferirArquivo(Instante);
    FPendentes.clear();
    for (const TTrechoLote& trecho : FTrechos) {
        const TFila& fila = *trecho.Fila;
        qsizetype inicio = trecho.Primeira == 0 ? 0 : fila.Linhas[trecho.Primeira - 1].Fim;
        qsizetype inicioBloco = inicio;
        for (std::size_t n = trecho.Primeira; n < trecho.Ultima; ++n) {
            const qsizetype fim = fila.Linhas[n].Fim;
            if (!FArquivo.isOpen()) Abrir(Instante);
            if (FMaxFileSize > 0 && FTamanho > FMaxFileSize) {
                Pender(fila.Bytes.data() + inicioBloco, inicio - inicioBloco);
                GravarPendentes();
                inicioBloco = inicio;
                Rolar();
                Abrir(Instante);
            }
            FTamanho += fim - inicio;
            inicio = fim;
        }
        Pender(fila.Bytes.data() + inicioBloco, inicio - inicioBloco);
    }
    GravarPendentes();
}

void TFileAppender::Pender(const char* Dados, qsizetype Tamanho) {
    if (Tamanho > 0) FPendentes.push_back({const_cast<char*>(Dados), std::size_t(Tamanho)});
}

// A new file starts with the byte order mark; an existing one, even empty,
// gets none. A new one (the first, or the next after a roll-over) is its
// owner's only, as the settings files: the log holds what users did and the
// program's errors. An existing one keeps the mode it was given.
void TFileAppender::Abrir(TDateTime Instante) {
    FArquivo.setFileName(FFileName);
    if (FArquivo.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered,
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        Gravar("\xEF\xBB\xBF", 3);
        FTamanho = 3;
    } else if (FArquivo.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        FTamanho = FArquivo.isSequential() ? 0 : FArquivo.size();  // a pipe has no size
    } else {
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(FFileName, FArquivo.errorString()));
    }
    FConferido = Instante;
}

void TFileAppender::Gravar(const char* Dados, qint64 Tamanho) {
    FPendentes.clear();
    Pender(Dados, Tamanho);
    GravarPendentes();
}

// Writes FPendentes to the file at once (IOV_MAX buffers a call), taking up
// again after a partial write or a signal.
void TFileAppender::GravarPendentes() {
    std::size_t feito = 0;
    while (feito < FPendentes.size()) {
        const int quantos = int(std::min<std::size_t>(FPendentes.size() - feito, IOV_MAX));
        const ssize_t escritos = ::writev(FArquivo.handle(), FPendentes.data() + feito, quantos);
        if (escritos < 0 && errno == EINTR) continue;
        if (escritos <= 0) {
            const QString erro = escritos < 0 ? qt_error_string(errno) : QStringLiteral("Nothing written");
            FPendentes.clear();
            FArquivo.close();  // reopened, and measured again, by the next write
            throw EWriteError(QStringLiteral("Cannot write file \"%1\". %2").arg(FFileName, erro));
        }
        for (std::size_t resto = std::size_t(escritos); resto > 0;) {
            iovec& buffer = FPendentes[feito];
            const std::size_t escrito = std::min(resto, buffer.iov_len);
            buffer.iov_base = static_cast<char*>(buffer.iov_base) + escrito;
            buffer.iov_len -= escrito;
            resto -= escrito;
            if (buffer.iov_len == 0) ++feito;
        }
    }
    FPendentes.clear();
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
    {
        auto& estado = uLoggerImpl_impl::Estado();
        std::lock_guard trava(estado.Lock);
        antigo.swap(estado.Logger);
    }
    // Whoever still holds the logger keeps it; its lines are written now.
    if (antigo) antigo->Flush();
}
