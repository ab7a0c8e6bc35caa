// The dataset layer against the engine's own speed, in one run on one
// embedded database:
// 1. opening a 100 000-row × 20-column query into a TClientDataSet (through
//    TIBQuery and TDataSetProvider) against isql-fb printing the same query
//    to /dev/null (target: no slower than isql-fb);
// 2. posting 10 000 rows through TClientDataSet + provider (ApplyUpdates,
//    commit) against the same rows as raw prepared inserts in one
//    transaction (target: within 2×).
#include <DBClient.h>
#include <IBQuery.h>
#include <Provider.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace bench_datasets_impl {

constexpr int Linhas = 100000;
constexpr int Postagens = 10000;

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

}  // namespace bench_datasets_impl

int main(int argc, char** argv) {
    using namespace bench_datasets_impl;
    QCoreApplication app(argc, argv);
    QTemporaryDir pasta;
    fb::ConnectParams cp;
    cp.database = pasta.filePath(QStringLiteral("bench.fdb"));
    cp.user = QStringLiteral("QUINDORA");
    {
        auto att = fb::Attachment::Create(cp);
        auto tra = att->Start();
        att->ExecuteImmediate(*tra, QString::fromLatin1(Tabela));
        att->ExecuteImmediate(*tra,
                              QString::fromLatin1(Tabela).replace(QLatin1String("BENCH ("), QLatin1String("RAW (")));
        att->ExecuteImmediate(*tra,
                              QString::fromLatin1(Tabela).replace(QLatin1String("BENCH ("), QLatin1String("POSTS (")));
        tra->Commit();
        tra = att->Start();
        auto ins = att->Prepare(*tra, QString::fromLatin1(Insercao).arg(QLatin1String("BENCH")));
        for (int i = 1; i <= Linhas; ++i) ins->Execute(*tra, Parametros(i));
        tra->Commit();
    }
    const QString consulta = QStringLiteral("select * from BENCH order by ID");

    // 1. open into a client dataset
    TIBDatabase db;
    db.SetDatabaseName(cp.database);
    db.Params().Add(QStringLiteral("user_name=QUINDORA"));
    TIBTransaction tr;
    tr.SetDefaultDatabase(&db);
    tr.Params().SetText(QStringLiteral("read_committed,rec_version,nowait"));
    db.SetDefaultTransaction(&tr);
    db.Open();
    TIBQuery qry;
    qry.SetDatabase(&db);
    qry.SQL().SetText(consulta);
    TDataSetProvider dsp(qry);
    TClientDataSet cds;
    cds.SetProvider(&dsp);
    qry.Open();  // warms the page cache and the metadata, as isql-fb's run below finds them
    qry.Close();
    QElapsedTimer t;
    t.start();
    cds.Open();
    const double abrir = Segundos(t);
    if (cds.RecordCount() != Linhas) {
        std::fprintf(stderr, "opened %d rows\n", cds.RecordCount());
        return 1;
    }
    cds.Close();
    db.Close();  // the embedded engine lets one process at a time have the file

    QFile script(pasta.filePath(QStringLiteral("consulta.sql")));
    script.open(QIODevice::WriteOnly);
    script.write("set heading off;\nset count off;\n" + consulta.toUtf8() + ";\n");
    script.close();
    QProcess isql;
    isql.setStandardOutputFile(QProcess::nullDevice());
    t.restart();
    isql.start(QStringLiteral("isql-fb"),
               {QStringLiteral("-user"), QStringLiteral("QUINDORA"), QStringLiteral("-ch"), QStringLiteral("ISO8859_1"),
                QStringLiteral("-i"), script.fileName(), cp.database});
    isql.waitForFinished(-1);
    const double isqlSeg = Segundos(t);
    const QByteArray isqlErros = isql.readAllStandardError();
    if (isql.exitCode() != 0 || !isqlErros.isEmpty()) {
        std::fprintf(stderr, "isql-fb failed: %s\n", isqlErros.constData());
        return 1;
    }
    std::printf("open %d rows x 20 columns into TClientDataSet: %.3f s, %.0f rows/s\n", Linhas, abrir, Linhas / abrir);
    std::printf("isql-fb fetching the same query to /dev/null:   %.3f s, %.0f rows/s\n", isqlSeg, Linhas / isqlSeg);
    std::printf("ratio (isql-fb time / ours): %.2f  (target >= 1)\n\n", isqlSeg / abrir);

    // 2. posting through the client dataset and the provider
    TIBQuery qryPosts;
    qryPosts.SetDatabase(&db);
    qryPosts.SQL().SetText(QStringLiteral("select * from POSTS"));
    TDataSetProvider dspPosts(qryPosts);
    dspPosts.SetUpdateMode(upWhereKeyOnly);
    TClientDataSet posts;
    posts.SetProvider(&dspPosts);
    posts.Open();
    t.restart();
    QList<TField*> campos;
    for (const QString& c : Colunas()) campos << &posts.FieldByName(c);
    for (int i = 1; i <= Postagens; ++i) {
        posts.Append();
        const QList<QVariant> v = Valores(i);
        for (int c = 0; c < campos.size(); ++c) campos[c]->SetValue(v[c]);
        posts.Post();
    }
    const int erros = posts.ApplyUpdates(0);
    tr.Commit();
    const double postar = Segundos(t);
    if (erros) {
        std::fprintf(stderr, "%d errors applying\n", erros);
        return 1;
    }

    auto att = fb::Attachment::Open(cp);
    auto tra = att->Start();
    t.restart();
    auto ins = att->Prepare(*tra, QString::fromLatin1(Insercao).arg(QLatin1String("RAW")));
    for (int i = 1; i <= Postagens; ++i) ins->Execute(*tra, Parametros(i));
    tra->Commit();
    const double cru = Segundos(t);
    std::printf("post %d rows through TClientDataSet + provider: %.3f s, %.0f rows/s\n", Postagens, postar,
                Postagens / postar);
    std::printf("raw prepared inserts in one transaction:        %.3f s, %.0f rows/s\n", cru, Postagens / cru);
    std::printf("ratio (ours / raw): %.2f  (target <= 2)\n", postar / cru);
    return 0;
}
