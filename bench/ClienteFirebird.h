// The references' side of the database benches: the client library's own
// object API called directly, as a program without our wrapper would, so a
// bench measures the wrapper and the datasets against the library itself and
// not against another layer of ours. Attaches as Attachment::Open does
// (ISO8859_1, dialect 3, the embedded engine collecting as it goes), so both
// sides meet the same engine settings.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>

#include <firebird/Interface.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ClienteFirebird {

using Firebird::ThrowStatusWrapper;

inline Firebird::IMaster* Mestre() {
    static Firebird::IMaster* const m = Firebird::fb_get_master_interface();
    return m;
}

// A status object of one thread; each call through it throws
// Firebird::FbException on an engine error.
class TStatus {
public:
    TStatus() : FStatus(Mestre()->getStatus()), FWrapper(FStatus) {}
    ~TStatus() { FStatus->dispose(); }
    TStatus(const TStatus&) = delete;
    TStatus& operator=(const TStatus&) = delete;
    // Cleared on each use, so a call after a caught error starts clean.
    ThrowStatusWrapper* operator&() {
        FWrapper.init();
        return &FWrapper;
    }

private:
    Firebird::IStatus* FStatus;
    ThrowStatusWrapper FWrapper;
};

// The engine's message of an error, for the bench's output.
inline std::string Mensagem(const Firebird::FbException& E) {
    char texto[1024];
    Mestre()->getUtilInterface()->formatStatus(texto, sizeof texto, E.getStatus());
    return texto;
}

// ForcedWrites: -1 leaves the database's setting alone, 0 or 1 sets it (the
// owner's attachment may).
inline Firebird::IAttachment* Anexar(ThrowStatusWrapper* St, const QString& Banco, int ForcedWrites = -1) {
    Firebird::IXpbBuilder* dpb =
        Mestre()->getUtilInterface()->getXpbBuilder(St, Firebird::IXpbBuilder::DPB, nullptr, 0);
    Firebird::IProvider* provedor = Mestre()->getDispatcher();
    try {
        dpb->insertString(St, isc_dpb_user_name, "QUINDORA");
        dpb->insertString(St, isc_dpb_lc_ctype, "ISO8859_1");
        dpb->insertInt(St, isc_dpb_sql_dialect, 3);
        dpb->insertString(St, isc_dpb_config, "GCPolicy = cooperative");
        if (ForcedWrites >= 0) dpb->insertInt(St, isc_dpb_force_write, ForcedWrites);
        Firebird::IAttachment* att = provedor->attachDatabase(St, QFile::encodeName(Banco).constData(),
                                                              dpb->getBufferLength(St), dpb->getBuffer(St));
        provedor->release();
        dpb->dispose();
        return att;
    } catch (...) {
        provedor->release();
        dpb->dispose();
        throw;
    }
}

// The statements a first-rows reference keeps prepared on an attachment, as the screens' statement cache
// keeps theirs from the second search on: timing a prepare on one side only would not be a fair race.
struct TPreparada {
    Firebird::IAttachment* Anexo;
    QByteArray Sql;
    Firebird::IStatement* Comando;
};
inline std::vector<TPreparada>& Preparadas() {
    static std::vector<TPreparada> p;
    return p;
}

// Sql's statement on Att, prepared the first time it is asked for and kept until the attachment goes.
inline Firebird::IStatement* Preparada(ThrowStatusWrapper* St, Firebird::IAttachment* Att,
                                       Firebird::ITransaction* Tra, const QByteArray& Sql) {
    for (const TPreparada& p : Preparadas())
        if (p.Anexo == Att && p.Sql == Sql) return p.Comando;
    Firebird::IStatement* c =
        Att->prepare(St, Tra, 0, Sql.constData(), 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    Preparadas().push_back({Att, Sql, c});
    return c;
}

// Frees Att's kept statements: called before it detaches, so that a later attachment at the same address
// never finds them.
inline void LiberarPreparadas(ThrowStatusWrapper* St, Firebird::IAttachment* Att) {
    auto& p = Preparadas();
    for (auto i = p.begin(); i != p.end();) {
        if (i->Anexo != Att) {
            ++i;
            continue;
        }
        try {
            i->Comando->free(St);
        } catch (const Firebird::FbException&) {
            i->Comando->release();
        }
        i = p.erase(i);
    }
}

// An attachment held for a bench's rounds, detached when it goes.
class TAnexo {
public:
    explicit TAnexo(const QString& Banco) : FAnexo(Anexar(&FStatus, Banco)) {}
    ~TAnexo() {
        LiberarPreparadas(&FStatus, FAnexo);
        try {
            FAnexo->detach(&FStatus);
        } catch (const Firebird::FbException&) {
            FAnexo->release();
        }
    }
    TAnexo(const TAnexo&) = delete;
    TAnexo& operator=(const TAnexo&) = delete;
    Firebird::IAttachment* get() const { return FAnexo; }

private:
    TStatus FStatus;
    Firebird::IAttachment* FAnexo;
};

// A bench's own copy of the template database, with forced writes off as
// every database bench runs; false when the template cannot be copied.
inline bool CopiarModelo(const QString& Modelo, const QString& Destino) {
    if (!QFile::copy(Modelo, Destino)) {
        std::printf("cannot copy the template database %s\n", QFile::encodeName(Modelo).constData());
        return false;
    }
    QFile::setPermissions(Destino, QFile::ReadOwner | QFile::WriteOwner);
    TStatus status;
    Anexar(&status, Destino, 0)->detach(&status);
    return true;
}

// A read-committed (record versions) transaction, waiting on a locked row or not.
inline Firebird::ITransaction* Iniciar(ThrowStatusWrapper* St, Firebird::IAttachment* Att, bool Esperar,
                                       bool SemAutoUndo = false) {
    Firebird::IXpbBuilder* tpb =
        Mestre()->getUtilInterface()->getXpbBuilder(St, Firebird::IXpbBuilder::TPB, nullptr, 0);
    try {
        tpb->insertTag(St, isc_tpb_read_committed);
        tpb->insertTag(St, isc_tpb_rec_version);
        tpb->insertTag(St, Esperar ? isc_tpb_wait : isc_tpb_nowait);
        if (SemAutoUndo) tpb->insertTag(St, isc_tpb_no_auto_undo);
        Firebird::ITransaction* tra = Att->startTransaction(St, tpb->getBufferLength(St), tpb->getBuffer(St));
        tpb->dispose();
        return tra;
    } catch (...) {
        tpb->dispose();
        throw;
    }
}

// One column of a message: where its value and its null flag lie.
struct TColuna {
    unsigned Tipo = 0, Deslocamento = 0, Nulo = 0, Tamanho = 0;
    int Escala = 0;
};

// The column of Nome in a statement's output; a bench whose statement lacks
// it stops.
inline size_t Indice(Firebird::IMessageMetadata* M, ThrowStatusWrapper* S, const char* Nome) {
    for (unsigned i = 0; i < M->getCount(S); ++i)
        if (qstrcmp(M->getAlias(S, i), Nome) == 0) return i;
    std::fprintf(stderr, "no column %s\n", Nome);
    std::exit(2);
}

inline std::vector<TColuna> Colunas(ThrowStatusWrapper* St, Firebird::IMessageMetadata* Meta) {
    std::vector<TColuna> c(Meta->getCount(St));
    for (unsigned i = 0; i < c.size(); ++i)
        c[i] = {Meta->getType(St, i) & ~1u, Meta->getOffset(St, i), Meta->getNullOffset(St, i), Meta->getLength(St, i),
                Meta->getScale(St, i)};
    return c;
}

template <class T>
T Ler(const unsigned char* Buffer, const TColuna& C) {
    T v;
    std::memcpy(&v, Buffer + C.Deslocamento, sizeof v);
    return v;
}

template <class T>
void Gravar(unsigned char* Buffer, const TColuna& C, T V) {
    std::memcpy(Buffer + C.Deslocamento, &V, sizeof V);
}

inline bool Nulo(const unsigned char* Buffer, const TColuna& C) {
    short n;
    std::memcpy(&n, Buffer + C.Nulo, sizeof n);
    return n != 0;
}

inline void DefinirNulo(unsigned char* Buffer, const TColuna& C, bool Nulo) {
    const short n = Nulo ? -1 : 0;
    std::memcpy(Buffer + C.Nulo, &n, sizeof n);
}

// A text, integer or small-integer column as text; empty when null or of
// another type.
inline QString Texto(const unsigned char* Linha, const TColuna& C) {
    if (Nulo(Linha, C)) return QString();
    switch (C.Tipo) {
        case SQL_VARYING: {
            unsigned short n;
            std::memcpy(&n, Linha + C.Deslocamento, sizeof n);
            return QString::fromLatin1(reinterpret_cast<const char*>(Linha + C.Deslocamento + 2), n);
        }
        case SQL_TEXT:
            return QString::fromLatin1(reinterpret_cast<const char*>(Linha + C.Deslocamento), int(C.Tamanho));
        case SQL_SHORT:
            return QString::number(Ler<qint16>(Linha, C));
        case SQL_LONG:
            return QString::number(Ler<qint32>(Linha, C));
        case SQL_INT64:
            return QString::number(Ler<qint64>(Linha, C));
        default:
            return QString();
    }
}

// A numeric column as a double: a float, or a scaled integer; 0 when null.
inline double Numero(const unsigned char* Linha, const TColuna& C) {
    if (Nulo(Linha, C)) return 0;
    const double escala = std::pow(10.0, C.Escala);
    switch (C.Tipo) {
        case SQL_DOUBLE:
            return Ler<double>(Linha, C);
        case SQL_FLOAT:
            return Ler<float>(Linha, C);
        case SQL_INT64:
            return double(Ler<qint64>(Linha, C)) * escala;
        case SQL_LONG:
            return double(Ler<qint32>(Linha, C)) * escala;
        case SQL_SHORT:
            return double(Ler<qint16>(Linha, C)) * escala;
        default:
            return 0;
    }
}

// A text or integer parameter set from text (Latin-1, cut at the column's
// size); any other type is the bench's own mistake.
inline void DefinirTexto(unsigned char* Buffer, const TColuna& C, const QByteArray& Valor) {
    DefinirNulo(Buffer, C, false);
    switch (C.Tipo) {
        case SQL_VARYING: {
            const unsigned short n = static_cast<unsigned short>(std::min<qsizetype>(Valor.size(), C.Tamanho));
            std::memcpy(Buffer + C.Deslocamento, &n, sizeof n);
            std::memcpy(Buffer + C.Deslocamento + 2, Valor.constData(), n);
            return;
        }
        case SQL_TEXT: {
            const size_t n = std::min<size_t>(size_t(Valor.size()), C.Tamanho);
            std::memset(Buffer + C.Deslocamento, ' ', C.Tamanho);
            std::memcpy(Buffer + C.Deslocamento, Valor.constData(), n);
            return;
        }
        case SQL_LONG:
            Gravar<qint32>(Buffer, C, Valor.toInt());
            return;
        case SQL_INT64:
            Gravar<qint64>(Buffer, C, Valor.toLongLong());
            return;
        default:
            throw std::runtime_error("parameter type the bench does not set: " + std::to_string(C.Tipo));
    }
}

// The input message of a statement whose every parameter takes the same
// value, as the search dialogs bind their typed text to each of theirs.
inline std::vector<unsigned char> Parametros(ThrowStatusWrapper* St, Firebird::IMessageMetadata* Entrada,
                                             const QByteArray& Valor) {
    std::vector<unsigned char> buffer(Entrada->getMessageLength(St));
    for (const TColuna& c : Colunas(St, Entrada)) DefinirTexto(buffer.data(), c, Valor);
    return buffer;
}

// A file's lines written bare, the reference of an import: the file read
// whole, one transaction on an attachment of its own, Antes (a statement
// without parameters; null for none) run first, then Sql prepared once and
// executed for each line that Linha fills through Definir (parameter index,
// text); a line it answers false for writes nothing. One commit. The seconds
// from the file's read to the detach.
using TDefinir = std::function<void(int Parametro, const QByteArray& Valor)>;
inline double GravarLinhas(const QString& Banco, const QString& Arquivo, const char* Antes, const char* Sql,
                           const std::function<bool(const QByteArray& Linha, const TDefinir& Definir)>& Linha) {
    TStatus status;
    QElapsedTimer relogio;
    relogio.start();
    QFile f(Arquivo);
    f.open(QIODevice::ReadOnly);
    const QList<QByteArray> linhas = f.readAll().split('\n');
    Firebird::IAttachment* att = Anexar(&status, Banco);
    Firebird::ITransaction* tra = Iniciar(&status, att, false);
    if (Antes) att->execute(&status, tra, 0, Antes, 3, nullptr, nullptr, nullptr, nullptr);
    auto* inserir = att->prepare(&status, tra, 0, Sql, 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    auto* entrada = inserir->getInputMetadata(&status);
    const auto colunas = Colunas(&status, entrada);
    std::vector<unsigned char> parametros(entrada->getMessageLength(&status));
    const TDefinir definir = [&](int P, const QByteArray& V) { DefinirTexto(parametros.data(), colunas[size_t(P)], V); };
    for (const QByteArray& linha : linhas)
        if (Linha(linha, definir)) inserir->execute(&status, tra, entrada, parametros.data(), nullptr, nullptr);
    tra->commit(&status);
    entrada->release();
    inserir->free(&status);
    att->detach(&status);
    return double(relogio.nsecsElapsed()) / 1e9;
}

// A blob column's bytes read whole, as a dataset reads them on fetch.
inline QByteArray LerBlob(ThrowStatusWrapper* St, Firebird::IAttachment* Att, Firebird::ITransaction* Tra,
                          const unsigned char* Linha, const TColuna& C) {
    if (Nulo(Linha, C)) return QByteArray();
    ISC_QUAD id = Ler<ISC_QUAD>(Linha, C);
    Firebird::IBlob* blob = Att->openBlob(St, Tra, &id, 0, nullptr);
    QByteArray dados;
    char parte[16384];
    for (;;) {
        unsigned lidos = 0;
        const int r = blob->getSegment(St, sizeof parte, parte, &lidos);
        if (r != Firebird::IStatus::RESULT_OK && r != Firebird::IStatus::RESULT_SEGMENT) break;
        dados.append(parte, qsizetype(lidos));
    }
    blob->close(St);
    return dados;
}

// A statement (positional parameters, each bound to Padrao) read through a
// cursor in one transaction of Att, Antes(Status, Transaction) run in it
// first: each row's message kept as it comes, timed to the first row and to
// the commit. The rows are read as text afterwards, off the clock.
struct TLeituraGuardada {
    double PrimeirasLinhas = 0, Total = 0;
    std::vector<TColuna> Colunas;
    std::vector<unsigned char> Linhas;
    size_t Tamanho = 0;  // of one row's message
};

template <class TAntes>
TLeituraGuardada LerGuardando(Firebird::IAttachment* Att, const QByteArray& Sql, const QByteArray& Padrao,
                              TAntes Antes) {
    TLeituraGuardada r;
    TStatus status;
    QElapsedTimer t;
    t.start();
    auto* tra = Iniciar(&status, Att, false);
    Antes(&status, tra);
    auto* stmt = Att->prepare(&status, tra, 0, Sql.constData(), 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    auto* entrada = stmt->getInputMetadata(&status);
    std::vector<unsigned char> parametros = Parametros(&status, entrada, Padrao);
    auto* meta = stmt->getOutputMetadata(&status);
    std::vector<unsigned char> mensagem(meta->getMessageLength(&status));
    auto* rs = stmt->openCursor(&status, tra, entrada, parametros.data(), meta, 0);
    bool primeira = true;
    while (rs->fetchNext(&status, mensagem.data()) == Firebird::IStatus::RESULT_OK) {
        if (primeira) r.PrimeirasLinhas = double(t.nsecsElapsed()) / 1e9;
        primeira = false;
        r.Linhas.insert(r.Linhas.end(), mensagem.begin(), mensagem.end());
    }
    rs->close(&status);
    tra->commit(&status);
    r.Total = double(t.nsecsElapsed()) / 1e9;
    r.Colunas = Colunas(&status, meta);
    r.Tamanho = mensagem.size();
    meta->release();
    entrada->release();
    stmt->free(&status);
    return r;
}

// Each column of a row as the grid would show it: text and integers as
// they are, other numbers in full; what a plain table view is given to paint.
inline QStringList Celulas(const unsigned char* Linha, const std::vector<TColuna>& Colunas) {
    QStringList c;
    c.reserve(qsizetype(Colunas.size()));
    for (const TColuna& col : Colunas)
        switch (col.Tipo) {
            case SQL_VARYING:
            case SQL_TEXT:
            case SQL_SHORT:
            case SQL_LONG:
                c << Texto(Linha, col);
                break;
            default:
                c << (col.Escala != 0 || col.Tipo == SQL_DOUBLE || col.Tipo == SQL_FLOAT || col.Tipo == SQL_INT64
                          ? QString::number(Numero(Linha, col), 'f', 2)
                          : QString());
        }
    return c;
}

// The first-rows references' paint: the rows fetched, as cells, handed to a
// plain table view of the bench's own, which paints them; its seconds. The
// screen benches set it at their start (BancadaTela.h): the screen's time
// holds Qt's paint of its grid, so the reference's holds a paint too. Unset:
// nothing painted.
using TPintarLinhas = std::function<double(std::vector<QStringList> Linhas)>;
inline TPintarLinhas& PintarLinhas() {
    static TPintarLinhas p;
    return p;
}

// What each painting reference took until its rows were read, before
// PintarLinhas: its time without the paint, set beside the screen's less its
// grid's paint (PesquisaTela::MostrarPinturas).
inline std::vector<double>& LeiturasAntesDaPintura() {
    static std::vector<double> leituras;
    return leituras;
}

// Before a painting round's clock, either side's: the events the last round
// left (a paint of the other side's window, a label set after the rows) are
// handled, so each side starts from a settled screen, as a user's click
// does, and neither pays for the other's.
inline void Assentar() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

// What a search screen's reference reads: the statement (positional
// parameters) with every parameter bound to Padrao, each row's two named
// columns read as "a|b" as it comes — fixed-width texts trimmed when the
// screen shows them so. Timed from its transaction's start to its commit
// (and, for the first rows, the paint of PintarLinhas).
struct TLeituraPadrao {
    double Segundos = 0;
    double PrimeirasLinhas = 0;  // until the first row was fetched
    QStringList Linhas;
};

// Att is opened once before a bench's rounds, as the screen's connection is:
// a fresh attachment would load the tables' metadata inside the clock. The
// statement is the one kept prepared (see Preparada), as the screen's is.
// With a Limite, only that many rows are read (a screen's first packet) and
// painted by PintarLinhas when a bench set it.
inline TLeituraPadrao LerComPadrao(Firebird::IAttachment* Att, const QByteArray& Sql, const QString& Padrao,
                                   const char* ColunaA, const char* ColunaB, bool AparaFixos, int Limite = -1) {
    TLeituraPadrao r;
    TStatus status;
    auto* att = Att;
    const bool pintar = Limite >= 0 && PintarLinhas();
    if (pintar) Assentar();
    QElapsedTimer t;
    t.start();
    auto* tra = Iniciar(&status, att, false);
    // Prepared once and kept, whole search or first rows, as the screen's
    // statement cache keeps its own.
    auto* stmt = Preparada(&status, att, tra, Sql);
    auto* entrada = stmt->getInputMetadata(&status);
    std::vector<unsigned char> parametros(entrada->getMessageLength(&status));
    const QByteArray padrao = Padrao.toLatin1();
    for (const TColuna& c : Colunas(&status, entrada)) {
        const unsigned short n = static_cast<unsigned short>(std::min<qsizetype>(padrao.size(), c.Tamanho));
        if (c.Tipo == SQL_TEXT) {
            // A fixed-length parameter (a char column's) is the text padded with blanks.
            std::memset(parametros.data() + c.Deslocamento, ' ', c.Tamanho);
            std::memcpy(parametros.data() + c.Deslocamento, padrao.constData(), n);
        } else {
            std::memcpy(parametros.data() + c.Deslocamento, &n, sizeof n);
            std::memcpy(parametros.data() + c.Deslocamento + 2, padrao.constData(), n);
        }
        DefinirNulo(parametros.data(), c, false);
    }
    auto* meta = stmt->getOutputMetadata(&status);
    const std::vector<TColuna> colunas = Colunas(&status, meta);
    unsigned a = 0, b = 0;
    for (unsigned i = 0; i < colunas.size(); ++i) {
        const char* alias = meta->getAlias(&status, i);
        if (std::strcmp(alias, ColunaA) == 0 && a == 0) a = i;
        if (std::strcmp(alias, ColunaB) == 0 && b == 0) b = i;
    }
    auto texto = [&](const unsigned char* Linha, const TColuna& C) {
        const QString v = Texto(Linha, C);
        return AparaFixos && C.Tipo == SQL_TEXT ? v.trimmed() : v;
    };
    // Each row read as it comes into what the comparison needs (its two
    // columns; for the first rows, its cells for the paint): no row's
    // message is kept.
    std::vector<QStringList> celulas;
    std::vector<unsigned char> mensagem(meta->getMessageLength(&status));
    auto* rs = stmt->openCursor(&status, tra, entrada, parametros.data(), meta, 0);
    for (int n = 0;
         (Limite < 0 || n < Limite) && rs->fetchNext(&status, mensagem.data()) == Firebird::IStatus::RESULT_OK; ++n) {
        if (n == 0) r.PrimeirasLinhas = double(t.nsecsElapsed()) / 1e9;
        r.Linhas << texto(mensagem.data(), colunas[a]) + u'|' + texto(mensagem.data(), colunas[b]);
        if (pintar) celulas.push_back(Celulas(mensagem.data(), colunas));
    }
    rs->close(&status);
    tra->commit(&status);
    if (pintar) {
        LeiturasAntesDaPintura().push_back(double(t.nsecsElapsed()) / 1e9);
        PintarLinhas()(std::move(celulas));
    }
    r.Segundos = double(t.nsecsElapsed()) / 1e9;
    meta->release();
    entrada->release();
    return r;
}

}  // namespace ClienteFirebird
