// The dataset layer against the engine's own speed, each comparison run in
// alternating rounds on one embedded database of N rows x 20 columns
// (--rows, default 100 000; --rounds, default 5; --posts, default 10 000):
// 1. in process, first open of each process: a fresh process opening the
//    query into a TClientDataSet (through TIBQuery and TDataSetProvider)
//    against a fresh process reading the same rows through the client
//    library's own cursor (IResultSet::fetchNext into one message buffer)
//    and keeping each row's message (target: within 1.5x); both clocks
//    start once the database is attached, which is the same work for both;
// 2. whole process: a fresh process opening the query into a client dataset
//    and writing it as isql-fb writes it in list mode, against isql-fb on the
//    same query, both cold, timed from start to exit (target: no slower);
// 3. posting rows through TClientDataSet + provider (ApplyUpdates, commit)
//    against the same rows through the client library's own insert,
//    prepared once, one message buffer filled for each row from values
//    already in the message's form (made before the clock), in one
//    transaction (target: within 1.5x of its CPU);
// 4. memory: a fresh process's RSS growth over the open, per row, against
//    the rows' own data (8 bytes a number or date, a character a byte, a
//    bit a column for null) (target: within 2x).
// Every side's rows are written as isql-fb's list text and compared. The
// database runs with forced writes off.
#include <DBClient.h>
#include <IBQuery.h>
#include <Provider.h>

#include "BancoBench.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

namespace bench_datasets_impl {

const char* const Tabela = R"(create table BENCH (
  ID integer not null primary key,
  NOME varchar(40) character set ISO8859_1,
  FANTASIA varchar(40) character set ISO8859_1,
  ENDERECO varchar(60) character set ISO8859_1,
  CIDADE varchar(30) character set ISO8859_1,
  UF char(2) character set ISO8859_1,
  NUMERO integer,
  GRUPO integer,
  ESTOQUE integer,
  MINIMO integer,
  VENDIDOS bigint,
  PRECO numeric(15,2),
  CUSTO numeric(15,2),
  DESCONTO numeric(18,4),
  PESO double precision,
  CADASTRO date,
  ALTERADO timestamp,
  ATIVO char(1) character set ISO8859_1,
  OBS varchar(80) character set ISO8859_1,
  CODBARRAS varchar(14) character set ISO8859_1))";

// The client library's own insert takes its parameters by position.
const char* const InsercaoPorPosicao =
    "insert into RAW values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

const char* const Insercao =
    "insert into %1 values (:ID, :NOME, :FANTASIA, :ENDERECO, :CIDADE, :UF, :NUMERO, :GRUPO, :ESTOQUE, :MINIMO, "
    ":VENDIDOS, :PRECO, :CUSTO, :DESCONTO, :PESO, :CADASTRO, :ALTERADO, :ATIVO, :OBS, :CODBARRAS)";

const QStringList& Colunas() {
    static const QStringList c = {"ID",    "NOME",     "FANTASIA", "ENDERECO", "CIDADE", "UF",       "NUMERO",
                                  "GRUPO", "ESTOQUE",  "MINIMO",   "VENDIDOS", "PRECO",  "CUSTO",    "DESCONTO",
                                  "PESO",  "CADASTRO", "ALTERADO", "ATIVO",    "OBS",    "CODBARRAS"};
    return c;
}

QList<QVariant> Valores(int I) {
    return {I,
            QStringLiteral("CLIENTE NÚMERO %1").arg(I),
            QStringLiteral("FANTASIA %1").arg(I % 977),
            QStringLiteral("RUA DAS FLORES, %1 - APTO %2").arg(I % 3000).arg(I % 40),
            QStringLiteral("FORTALEZA"),
            QStringLiteral("CE"),
            I % 3000,
            I % 17,
            I % 500,
            10,
            qint64(I) * 1000,
            QVariant::fromValue(Currency::FromUnits(qint64(I % 100000) * 100)),
            QVariant::fromValue(Currency::FromUnits(qint64(I % 70000) * 100)),
            QVariant::fromValue(Currency::FromUnits(qint64(I % 999))),
            double(I) / 7.0,
            QVariant::fromValue(TDateTime(46000 + I % 365)),
            QVariant::fromValue(TDateTime(46000.5 + double(I % 1000) / 3.0)),
            QStringLiteral("S"),
            I % 3 ? QVariant() : QVariant(QStringLiteral("OBSERVAÇÃO DO REGISTRO %1").arg(I)),
            QStringLiteral("789%1").arg(I, 10, 10, QLatin1Char('0'))};
}

fb::ParamValues Parametros(int I) {
    fb::ParamValues p;
    const QList<QVariant> v = Valores(I);
    for (int c = 0; c < Colunas().size(); ++c) p.Set(Colunas()[c], v[c], c == 15 ? ftDate : ftUnknown);
    return p;
}

double Segundos(const QElapsedTimer& T) { return double(T.nsecsElapsed()) / 1e9; }

// This process's CPU time, every thread (the embedded engine's too): on a
// busy machine it shows the work done where the wall clock shows the waits.
double Cpu() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

const QString Consulta = QStringLiteral("select * from BENCH order by ID");

namespace fbc = ClienteFirebird;

constexpr ISC_DATE EpocaDelphi = 15018;  // 1899-12-30 counted from the engine's 1858-11-17
constexpr double TicksPorDia = 86400.0 * ISC_TIME_SECONDS_PRECISION;

// A column of a fetched message as the dataset's field would give it.
QVariant LerValor(const unsigned char* Msg, const fbc::TColuna& C) {
    if (fbc::Nulo(Msg, C)) return {};
    switch (C.Tipo) {
        case SQL_LONG:
            return fbc::Ler<ISC_LONG>(Msg, C);
        case SQL_INT64: {
            const qint64 v = fbc::Ler<ISC_INT64>(Msg, C);
            if (C.Escala == 0) return v;
            qint64 fator = 1;
            for (int e = 4 + C.Escala; e > 0; --e) fator *= 10;
            return QVariant::fromValue(Currency::FromUnits(v * fator));
        }
        case SQL_DOUBLE:
            return fbc::Ler<double>(Msg, C);
        case SQL_VARYING: {
            const auto n = fbc::Ler<unsigned short>(Msg, C);
            return QString::fromLatin1(reinterpret_cast<const char*>(Msg + C.Deslocamento + 2), n);
        }
        case SQL_TEXT:
            return QString::fromLatin1(reinterpret_cast<const char*>(Msg + C.Deslocamento), C.Tamanho);
        case SQL_TYPE_DATE:
            return QVariant::fromValue(TDateTime(double(fbc::Ler<ISC_DATE>(Msg, C) - EpocaDelphi)));
        case SQL_TIMESTAMP: {
            const auto ts = fbc::Ler<ISC_TIMESTAMP>(Msg, C);
            return QVariant::fromValue(
                TDateTime(double(ts.timestamp_date - EpocaDelphi) + double(ts.timestamp_time) / TicksPorDia));
        }
    }
    return {};
}

// A value already in the form the insert's message holds, made before the
// clock: the reference is fed ready values, as a program written on the
// client library would hold them, and only copies them into the message.
struct TValorPronto {
    bool Nulo = true;
    qint64 Inteiro = 0;  // integers, scaled numerics, dates; a timestamp's date
    qint64 Hora = 0;     // a timestamp's time of day
    double Real = 0;
    QByteArray Texto;  // Latin-1, a fixed-width text padded
};

TValorPronto Pronto(const fbc::TColuna& C, const QVariant& V) {
    TValorPronto p;
    p.Nulo = V.isNull();
    if (p.Nulo) return p;
    switch (C.Tipo) {
        case SQL_LONG:
            p.Inteiro = V.toInt();
            break;
        case SQL_INT64: {
            if (C.Escala == 0) {
                p.Inteiro = V.toLongLong();
                break;
            }
            qint64 fator = 1;
            for (int e = 4 + C.Escala; e > 0; --e) fator *= 10;
            p.Inteiro = V.value<Currency>().Units() / fator;
            break;
        }
        case SQL_DOUBLE:
            p.Real = V.toDouble();
            break;
        case SQL_VARYING:
            p.Texto = V.toString().toLatin1();
            break;
        case SQL_TEXT:
            p.Texto = V.toString().toLatin1().leftJustified(C.Tamanho, ' ', true);
            break;
        case SQL_TYPE_DATE:
            p.Inteiro = qint64(std::floor(V.value<TDateTime>().Value())) + EpocaDelphi;
            break;
        case SQL_TIMESTAMP: {
            const double d = V.value<TDateTime>().Value(), dias = std::floor(d);
            p.Inteiro = qint64(dias) + EpocaDelphi;
            p.Hora = std::llround((d - dias) * TicksPorDia);
            break;
        }
    }
    return p;
}

void GravarPronto(unsigned char* Msg, const fbc::TColuna& C, const TValorPronto& V) {
    fbc::DefinirNulo(Msg, C, V.Nulo);
    if (V.Nulo) return;
    switch (C.Tipo) {
        case SQL_LONG:
            fbc::Gravar<ISC_LONG>(Msg, C, ISC_LONG(V.Inteiro));
            break;
        case SQL_INT64:
            fbc::Gravar<ISC_INT64>(Msg, C, V.Inteiro);
            break;
        case SQL_DOUBLE:
            fbc::Gravar<double>(Msg, C, V.Real);
            break;
        case SQL_VARYING:
            fbc::Gravar<unsigned short>(Msg, C, static_cast<unsigned short>(V.Texto.size()));
            std::memcpy(Msg + C.Deslocamento + 2, V.Texto.constData(), size_t(V.Texto.size()));
            break;
        case SQL_TEXT:
            std::memcpy(Msg + C.Deslocamento, V.Texto.constData(), C.Tamanho);
            break;
        case SQL_TYPE_DATE:
            fbc::Gravar<ISC_DATE>(Msg, C, ISC_DATE(V.Inteiro));
            break;
        case SQL_TIMESTAMP:
            fbc::Gravar<ISC_TIMESTAMP>(Msg, C, {ISC_DATE(V.Inteiro), ISC_TIME(V.Hora)});
            break;
    }
}

// A value as isql-fb prints it in list mode (dialect 3, ISO8859_1).
QByteArray Valor(int Coluna, const QVariant& V) {
    if (V.isNull()) return "<null>";
    if (V.userType() == qMetaTypeId<Currency>()) {
        const int casas = Coluna == 13 ? 4 : 2;  // DESCONTO numeric(18,4); PRECO, CUSTO numeric(15,2)
        const qint64 u = V.value<Currency>().Units();
        const qint64 a = u < 0 ? -u : u;
        QByteArray t = QByteArray::number(a / 10000) + '.' + QByteArray::number(a % 10000).rightJustified(4, '0');
        t.chop(4 - casas);
        return u < 0 ? '-' + t : t;
    }
    if (V.userType() == qMetaTypeId<TDateTime>()) {
        const double d = V.value<TDateTime>().Value();
        const double dias = std::floor(d);
        const QDate data = QDate(1899, 12, 30).addDays(qint64(dias));
        if (Coluna == 15) return data.toString(Qt::ISODate).toLatin1();
        const qint64 decimos = std::llround((d - dias) * 864000000.0);  // 1/10 000 s, as isql-fb prints them
        return data.toString(Qt::ISODate).toLatin1() + ' ' +
               QTime::fromMSecsSinceStartOfDay(int(decimos / 10)).toString(QStringLiteral("HH:mm:ss")).toLatin1() +
               '.' + QByteArray::number(decimos % 10000).rightJustified(4, '0');
    }
    if (V.userType() == QMetaType::Double) {
        char t[40];
        std::snprintf(t, sizeof t, "%#.16g", V.toDouble());  // isql-fb keeps the trailing zeros
        return t;
    }
    return V.toString().toLatin1();
}

// One row in isql-fb's list layout: a blank line, then each column's name
// padded to 31 characters and its value.
void AcrescentarLinha(QByteArray& Saida, const QList<QVariant>& Linha) {
    Saida += '\n';
    for (int c = 0; c < Linha.size(); ++c)
        Saida += Colunas()[c].toLatin1().leftJustified(32, ' ') + Valor(c, Linha[c]) + '\n';
}

// The list text reduced to "NAME=value" lines: no blank lines, no padding.
QByteArray Canonico(const QByteArray& Texto) {
    QByteArray r;
    for (const QByteArray& linha : Texto.split('\n')) {
        const QByteArray t = linha.trimmed();
        if (t.isEmpty()) continue;
        const qsizetype espaco = t.indexOf(' ');
        r += espaco < 0 ? t + "=\n" : t.left(espaco) + '=' + t.mid(espaco).trimmed() + '\n';
    }
    return r;
}

using BancoBench::Conexao;

struct TClienteDataset {
    TIBDatabase Db;
    TIBTransaction Tr;
    TIBQuery Qry;
    TDataSetProvider Dsp{Qry};
    TClientDataSet Cds;
    explicit TClienteDataset(const QString& Banco, const QString& Sql) {
        Db.SetDatabaseName(Banco);
        Db.Params().Add(QStringLiteral("user_name=QUINDORA"));
        Tr.SetDefaultDatabase(&Db);
        Tr.Params().SetText(QStringLiteral("read_committed,rec_version,nowait"));
        Db.SetDefaultTransaction(&Tr);
        Qry.SetDatabase(&Db);
        Qry.SQL().SetText(Sql);
        Cds.SetProvider(&Dsp);
    }
    QByteArray Texto() {
        QByteArray saida;
        QList<QVariant> linha;
        for (Cds.First(); !Cds.Eof(); Cds.Next()) {
            linha.clear();
            for (int c = 0; c < Cds.FieldCount(); ++c) linha << Cds.Fields()[c].Value();
            AcrescentarLinha(saida, linha);
        }
        return saida;
    }
};

// The rows of a table as list text, read through the cursor.
QByteArray TextoDaTabela(fb::Attachment& Att, const QString& Tabela) {
    auto tra = Att.Start();
    auto stmt = Att.Prepare(*tra, QStringLiteral("select * from %1 order by ID").arg(Tabela));
    auto cur = stmt->Open(*tra);
    QByteArray saida;
    fb::Row linha;
    while (cur->Fetch(linha)) AcrescentarLinha(saida, linha);
    cur.reset();
    tra->Commit();
    return saida;
}

// The resident size of this process, from /proc (Linux).
qint64 Residente() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& linha : f.readAll().split('\n'))
        if (linha.startsWith("VmRSS:")) return linha.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

// The bytes of a row's own data: 8 a number or date, a byte a character
// (every text here is Latin-1), a bit a column for null.
double DadosDaLinha(const QList<QVariant>& Linha) {
    double bytes = double(Linha.size()) / 8;
    for (const QVariant& v : Linha)
        if (v.isValid()) bytes += v.userType() == QMetaType::QString ? double(v.toString().size()) : 8;
    return bytes;
}

// The child processes. "dataset" and "cursor" print "<seconds> <digest>" of
// their timed open; "lista" writes the rows as isql-fb does; "memoria"
// prints the RSS growth of a dataset's open and the rows' data, in bytes.
int Filho(const QString& Modo, const QString& Banco) {
    QElapsedTimer t;
    if (Modo == QLatin1String("cursor")) {
        fbc::TStatus status;
        auto* att = fbc::Anexar(&status, Banco);
        t.start();
        auto* tra = fbc::Iniciar(&status, att, false);
        auto* stmt = att->prepare(&status, tra, 0, Consulta.toLatin1().constData(), 3,
                                  Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        auto* meta = stmt->getOutputMetadata(&status);
        std::vector<unsigned char> mensagem(meta->getMessageLength(&status));
        std::vector<unsigned char> linhas;
        auto* rs = stmt->openCursor(&status, tra, nullptr, nullptr, meta, 0);
        while (rs->fetchNext(&status, mensagem.data()) == Firebird::IStatus::RESULT_OK)
            linhas.insert(linhas.end(), mensagem.begin(), mensagem.end());
        rs->close(&status);
        tra->commit(&status);
        const double s = Segundos(t);
        const std::vector<fbc::TColuna> colunas = fbc::Colunas(&status, meta);
        QByteArray texto;
        QList<QVariant> linha;
        for (size_t l = 0; l < linhas.size(); l += mensagem.size()) {
            linha.clear();
            for (const fbc::TColuna& c : colunas) linha << LerValor(linhas.data() + l, c);
            AcrescentarLinha(texto, linha);
        }
        meta->release();
        stmt->free(&status);
        att->detach(&status);
        std::printf("%.6f %s\n", s, Comparacao::Resumo(Canonico(texto)).constData());
        return 0;
    }
    TClienteDataset cliente(Banco, Consulta);
    cliente.Db.Open();
    t.start();
    if (Modo == QLatin1String("memoria")) {
        // The engine's page cache grows on the first read: the rows are read
        // once through the cursor, kept nowhere, so the growth measured is the
        // dataset's.
        auto att = fb::Attachment::Open(Conexao(Banco));
        auto tra = att->Start();
        auto cur = att->Prepare(*tra, Consulta)->Open(*tra);
        fb::Row linha;
        while (cur->Fetch(linha)) {
        }
    }
    const qint64 antes = Residente();
    cliente.Cds.Open();
    const double s = Segundos(t);
    if (Modo == QLatin1String("memoria")) {
        const qint64 depois = Residente();
        double dados = 0;
        QList<QVariant> linha;
        for (cliente.Cds.First(); !cliente.Cds.Eof(); cliente.Cds.Next()) {
            linha.clear();
            for (int c = 0; c < cliente.Cds.FieldCount(); ++c) linha << cliente.Cds.Fields()[c].Value();
            dados += DadosDaLinha(linha);
        }
        std::printf("%lld %.0f %d\n", depois - antes, dados, cliente.Cds.RecordCount());
        return 0;
    }
    const QByteArray texto = cliente.Texto();
    if (Modo == QLatin1String("lista"))
        std::fwrite(texto.constData(), 1, size_t(texto.size()), stdout);
    else
        std::printf("%.6f %s\n", s, Comparacao::Resumo(Canonico(texto)).constData());
    return 0;
}

// A child's own figure (in process) read from its output.
Comparacao::TRodada RodarFilho(const QString& Modo, const QString& Banco) {
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), Modo, Banco});
    p.waitForFinished(-1);
    const QList<QByteArray> partes = p.readAllStandardOutput().trimmed().split(' ');
    if (p.exitCode() != 0 || partes.size() != 2) {
        std::fprintf(stderr, "child %s failed: %s\n", qPrintable(Modo), p.readAllStandardError().constData());
        return {};
    }
    return {partes[0].toDouble(), partes[1]};
}

// A whole process timed from start to exit, its output kept in a file and
// compared in canonical form.
Comparacao::TRodada RodarProcesso(const QString& Programa, const QStringList& Args, const QString& Saida) {
    QProcess p;
    p.setStandardOutputFile(Saida);
    QElapsedTimer t;
    t.start();
    p.start(Programa, Args);
    p.waitForFinished(-1);
    const double s = Segundos(t);
    const QByteArray erros = p.readAllStandardError();
    QFile f(Saida);
    if (p.exitCode() != 0 || !erros.isEmpty() || !f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(Programa), erros.constData());
        return {s, {}};
    }
    return {s, Comparacao::Resumo(Canonico(f.readAll()))};
}

}  // namespace bench_datasets_impl

int main(int argc, char** argv) {
    using namespace bench_datasets_impl;
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--child")) return Filho(args[2], args[3]);
    const int linhas = int(Comparacao::Argumento(args, "--rows", 100000));
    const int rodadas = int(Comparacao::Argumento(args, "--rounds", 5));
    const int postagens = int(Comparacao::Argumento(args, "--posts", 10000));

    QTemporaryDir pasta;
    const QString banco = pasta.filePath(QStringLiteral("bench.fdb"));
    const fb::ConnectParams cp = Conexao(banco);
    {
        auto att = fb::Attachment::Create(cp);
        auto tra = att->Start();
        for (const char* nome : {"BENCH (", "RAW (", "POSTS ("})
            att->ExecuteImmediate(*tra,
                                  QString::fromLatin1(Tabela).replace(QLatin1String("BENCH ("), QLatin1String(nome)));
        tra->Commit();
        tra = att->Start();
        auto ins = att->Prepare(*tra, QString::fromLatin1(Insercao).arg(QLatin1String("BENCH")));
        for (int i = 1; i <= linhas; ++i) ins->Execute(*tra, Parametros(i));
        tra->Commit();
    }  // the embedded engine lets one process at a time have the file
    {
        // Forced writes off: with them on, the commit's synchronous page
        // writes vary by tens of milliseconds from run to run and hide the
        // layers' own work, which is what is compared here.
        fbc::TStatus status;
        fbc::Anexar(&status, banco, 0)->detach(&status);
    }
    std::printf("rows: %d x 20 columns\n\n", linhas);

    // "--posts-only": the posting comparison alone, for a profiler.
    bool ok = true;
    if (!args.contains(QStringLiteral("--posts-only"))) {
        ok = Comparacao::Comparar(
            "in process, first open: TClientDataSet open against the client library's cursor keeping the rows",
            {"dataset", [&] { return RodarFilho(QStringLiteral("dataset"), banco); }},
            {"cursor", [&] { return RodarFilho(QStringLiteral("cursor"), banco); }}, rodadas,
            "target >= 0.67: the dataset within 1.5x of the cursor");

        QFile script(pasta.filePath(QStringLiteral("consulta.sql")));
        script.open(QIODevice::WriteOnly);
        script.write("set list on;\nset count off;\n" + Consulta.toUtf8() + ";\n");
        script.close();
        const QString saida = pasta.filePath(QStringLiteral("saida.txt"));
        ok = Comparacao::Comparar(
                 "whole process, cold: a client dataset written as isql-fb writes it, against isql-fb",
                 {"dataset",
                  [&] {
                      return RodarProcesso(QCoreApplication::applicationFilePath(),
                                           {QStringLiteral("--child"), QStringLiteral("lista"), banco}, saida);
                  }},
                 {"isql-fb",
                  [&] {
                      return RodarProcesso(QStringLiteral("isql-fb"),
                                           {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("QUINDORA"),
                                            QStringLiteral("-ch"), QStringLiteral("ISO8859_1"), QStringLiteral("-i"),
                                            script.fileName(), banco},
                                           saida);
                  }},
                 rodadas, "target >= 1: the dataset no slower than isql-fb") &&
             ok;

        {
            QProcess p;
            p.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--child"), QStringLiteral("memoria"), banco});
            p.waitForFinished(-1);
            const QList<QByteArray> m = p.readAllStandardOutput().trimmed().split(' ');
            const double n = m.value(2).toDouble();
            if (p.exitCode() != 0 || m.size() != 3 || n <= 0) {
                std::fprintf(stderr, "child memoria failed: %s\n", p.readAllStandardError().constData());
                ok = false;
            } else {
                const double rss = m[0].toDouble() / n, dados = m[1].toDouble() / n;
                std::printf(
                    "-- memory of a TClientDataSet open (a fresh process)\n"
                    "RSS growth %.0f bytes/row; the rows' data %.1f bytes/row; ratio %.2f "
                    "(target <= 2: within 2x of the data)\n\n",
                    rss, dados, rss / dados);
                ok = rss <= 2 * dados && ok;
            }
        }
    }

    // Posting: each round starts from an empty table, and reads its rows back to compare.
    TClienteDataset cliente(banco, QStringLiteral("select * from POSTS"));
    cliente.Dsp.SetUpdateMode(upWhereKeyOnly);
    cliente.Db.Open();
    auto att = fb::Attachment::Open(cp);
    const auto esvaziar = [&](const char* Tabela) {
        auto tra = att->Start();
        att->ExecuteImmediate(*tra, QStringLiteral("delete from %1").arg(QLatin1String(Tabela)));
        tra->Commit();
    };
    // Each round's CPU time of both sides, for the ratio of the work done.
    std::vector<double> cpuDataset, cpuCliente;
    // Both sides post the same values, made before the rounds.
    std::vector<QList<QVariant>> valores;
    valores.reserve(size_t(postagens));
    for (int i = 1; i <= postagens; ++i) valores.push_back(Valores(i));
    const Comparacao::TLado lDataset{
        "dataset", [&] {
            esvaziar("POSTS");
            cliente.Cds.Open();
            QElapsedTimer t;
            t.start();
            const double cpu = Cpu();
            QList<TField*> campos;
            for (const QString& c : Colunas()) campos << &cliente.Cds.FieldByName(c);
            for (const QList<QVariant>& v : valores) {
                cliente.Cds.Append();
                for (int c = 0; c < campos.size(); ++c) campos[c]->SetValue(v[c]);
                cliente.Cds.Post();
            }
            const double postados = Segundos(t);
            const int erros = cliente.Cds.ApplyUpdates(0);
            const double aplicados = Segundos(t);
            cliente.Tr.Commit();
            const double s = Segundos(t);
            cpuDataset.push_back(Cpu() - cpu);
            std::printf("   dataset: Append/Post %.4f s, ApplyUpdates %.4f s, commit %.4f s; CPU %.4f s\n", postados,
                        aplicados - postados, s - aplicados, cpuDataset.back());
            cliente.Cds.Close();
            if (erros) return Comparacao::TRodada{s, {}};
            return Comparacao::TRodada{s, Comparacao::Resumo(Canonico(TextoDaTabela(*att, QStringLiteral("POSTS"))))};
        }};
    fbc::TStatus status;
    Firebird::IAttachment* attCliente = fbc::Anexar(&status, banco);
    // The reference's values in the message's own form, made once before the
    // rounds from the insert's metadata (a preparation of its own, untimed).
    std::vector<std::vector<TValorPronto>> prontos;
    {
        auto* tra = fbc::Iniciar(&status, attCliente, false);
        auto* ins = attCliente->prepare(&status, tra, 0, InsercaoPorPosicao, 3, 0);
        auto* meta = ins->getInputMetadata(&status);
        const std::vector<fbc::TColuna> colunas = fbc::Colunas(&status, meta);
        prontos.reserve(valores.size());
        for (const QList<QVariant>& v : valores) {
            std::vector<TValorPronto> linha;
            for (size_t c = 0; c < colunas.size(); ++c) linha.push_back(Pronto(colunas[c], v[qsizetype(c)]));
            prontos.push_back(std::move(linha));
        }
        meta->release();
        ins->free(&status);
        tra->commit(&status);
    }
    const Comparacao::TLado lCliente{
        "client library", [&] {
            esvaziar("RAW");
            QElapsedTimer t;
            t.start();
            const double cpu = Cpu();
            auto* tra = fbc::Iniciar(&status, attCliente, false);
            auto* ins = attCliente->prepare(&status, tra, 0, InsercaoPorPosicao, 3, 0);
            auto* meta = ins->getInputMetadata(&status);
            const std::vector<fbc::TColuna> colunas = fbc::Colunas(&status, meta);
            std::vector<unsigned char> mensagem(meta->getMessageLength(&status));
            for (const std::vector<TValorPronto>& v : prontos) {
                for (size_t c = 0; c < colunas.size(); ++c) GravarPronto(mensagem.data(), colunas[c], v[c]);
                ins->execute(&status, tra, meta, mensagem.data(), nullptr, nullptr);
            }
            const double executados = Segundos(t);
            tra->commit(&status);
            meta->release();
            ins->free(&status);
            const double s = Segundos(t);
            cpuCliente.push_back(Cpu() - cpu);
            std::printf("   client library: prepare and execute %.4f s, commit %.4f s; CPU %.4f s\n", executados,
                        s - executados, cpuCliente.back());
            return Comparacao::TRodada{s, Comparacao::Resumo(Canonico(TextoDaTabela(*att, QStringLiteral("RAW"))))};
        }};
    std::printf("posts: %d rows\n", postagens);
    ok = Comparacao::Comparar("posting through TClientDataSet + provider against the client library's prepared insert",
                              lDataset, lCliente, rodadas, "target >= 0.67: the dataset within 1.5x of the library") &&
         ok;
    {
        // The figure the target is set on: CPU, which a loaded machine's waits do not inflate.
        std::vector<double> razoes;
        for (size_t r = 0; r < std::min(cpuDataset.size(), cpuCliente.size()); ++r)
            if (cpuDataset[r] > 0) razoes.push_back(cpuCliente[r] / cpuDataset[r]);
        if (!razoes.empty())
            std::printf("CPU ratio client library/dataset, median of the rounds: %.2f, spread %.2f-%.2f  (target >= "
                        "0.67: the dataset within 1.5x of the library's CPU)\n\n",
                        Comparacao::Mediana(razoes), *std::min_element(razoes.begin(), razoes.end()),
                        *std::max_element(razoes.begin(), razoes.end()));
    }
    attCliente->detach(&status);
    return ok ? 0 : 1;
}
