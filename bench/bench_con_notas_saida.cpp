// The outbound advanced note query on 200 000 outbound notes (--notes) over
// a year, of two stations, one in twenty extemporaneous, one in four an
// NFC-e, one in ten for an order (DAV, service order or DAT), one in fifty
// through an intermediary. The screen's own path (TfrmConAvanNotasSai with
// its default criteria, "Regular" and "Regular Extemporâneo" ticked, and the
// period widened to cover every note: the model's conditions built and bound,
// the result with its five joins and descriptive CASE columns read in
// packets into the client dataset and then to its last row, the totals row
// opened, the rows painted) against the same two statements, taken from the
// model, through the client library's cursor keeping every row. The time is
// that from "Pesquisar" to the whole result on screen. Both sides' rows are
// compared by count and
// a digest of every column's value, the totals row by count and sums.
// Target: the screen within 3x of the raw queries (ratio >= 0.33).
// Then the first rows alone: the screen's time until the grid has painted its
// first packet (count and totals follow it off the clock) over the bare
// cursor's first fetch of as many rows; target <= 1.5x and <= 0.3 s. The
// indexes' statistics are recomputed after filling, as a restored database
// has them: the empty template's selectivity 0 makes the engine sort every
// note of the period instead of walking the descending date index.
#include <fmConAvanNotas.h>

#include <DateUtils.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <fbapi.h>
#include <frPeriodo.h>

#include "BancadaTela.h"
#include "BancoBench.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"
#include "PesquisaTela.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace bench_con_notas_saida_impl {

namespace fbc = ClienteFirebird;

void Povoar(const QString& Banco, int Notas) {
    QStringList comandos;
    comandos << QStringLiteral(R"(execute block as
declare i integer = 1;
begin
  insert into estacoes (id, acodempresa, nome_desc) values (1, '1', 'CAIXA 01');
  insert into estacoes (id, acodempresa, nome_desc) values (2, '1', 'CAIXA 02');
  insert into tipos_nota (id, atipo, adescricao) values (1, '01', 'VENDA');
  insert into tipos_nota (id, atipo, adescricao) values (2, '05', 'TRANSFERENCIA');
  while (i <= 20) do
  begin
    insert into fornecedor (acodfornecedor, arazaosocial, afantasia, atipo, atipocadastro, acodempresa, cod_pais,
                            linativo, nnumero, acgc)
    values (:i, 'MARKETPLACE ' || :i || ' LTDA', 'MARKET ' || :i, 'J', 'F', '1', '1058', 'F', 0,
            '112223330001' || lpad(:i, 2, '0'));
    i = i + 1;
  end
  i = 1;
  while (i <= 2000) do
  begin
    insert into pedidos (id, numero, tipo) values (:i, 100000 + :i, substring('VRT' from mod(:i, 3) + 1 for 1));
    i = i + 1;
  end
end)");
    BancoBench::Executar(Banco, comandos);
    comandos.clear();
    comandos << QStringLiteral(R"(execute block as
declare i integer = 1;
begin
  while (i <= %1) do
  begin
    insert into notas (id, acodempresa, tipo, tipo_nota_id, modelo, especie, serie, documento, sestacao, astatus,
                       emitida, fin_nfe, ind_pres, ind_intermed, acodintermed, pedido_id, dvenda, dentsaid,
                       acodcliente, anomecliente, acgc, auf, acidade, cfop, valor_contabil, nvalordesc, ntotdescit,
                       valor_frete, valor_ipi, base_icms_normal, vr_icms_normal, base_isentas, base_outras,
                       base_icms_subst, vr_icms_subst, chave_acesso, num_protocolo, num_lote, aobservacao)
    values (:i, '1', 'S', iif(mod(:i, 30) = 0, 2, 1), iif(mod(:i, 4) = 0, '65', '55'), 'N', '001',
            lpad(:i, 9, '0'), mod(:i, 2) + 1, iif(mod(:i, 20) = 0, 'T', 'E'), 'T', '1', mod(:i, 3),
            iif(mod(:i, 50) = 0, '1', '0'), iif(mod(:i, 50) = 0, mod(:i, 20) + 1, null),
            iif(mod(:i, 10) = 0, mod(:i, 2000) + 1, null),
            dateadd(-mod(:i, 365) day to timestamp '2026-12-13 10:00:00'),
            dateadd(-mod(:i, 365) day to timestamp '2026-12-13 10:00:00'), mod(:i, 2000) + 1,
            'CLIENTE ' || mod(:i, 2000), iif(mod(:i, 3) = 0, '11222333000181', '52998224725'),
            iif(mod(:i, 7) = 0, 'RJ', 'SP'), 'CIDADE ' || mod(:i, 40), iif(mod(:i, 30) = 0, '5152', '5102'),
            100 + mod(:i, 900) + 0.37, mod(:i, 5), mod(:i, 3) * 0.5, mod(:i, 7), mod(:i, 11) * 0.1,
            100 + mod(:i, 900), 18 + mod(:i, 3), mod(:i, 13), mod(:i, 17), mod(:i, 19) * 2, mod(:i, 19) * 0.36,
            lpad(:i, 44, '3'), '1352600' || lpad(:i, 8, '0'), 260000000 + :i,
            'PEDIDO ' || :i || ascii_char(13) || ascii_char(10) || 'ENTREGAR NO PERIODO DA MANHA');
    i = i + 1;
  end
end)")
                    .arg(Notas);
    comandos << BancoBench::Estatisticas({QStringLiteral("NOTAS"), QStringLiteral("TIPOS_NOTA"),
                                          QStringLiteral("PEDIDOS"), QStringLiteral("ESTACOES"),
                                          QStringLiteral("FORNECEDOR")});
    BancoBench::Executar(Banco, comandos);
}

// A value as both sides write it in the digest: texts without trailing
// blanks, exact numbers in units of 1/10 000 (the scale of Currency), dates
// and times to the second.
QString Numero(qint64 Unidades) { return QStringLiteral("c") + QString::number(Unidades); }

QString DataHora(Word A, Word M, Word D, Word H, Word Mi, Word S) {
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", A, M, D, H, Mi, S);
}

QString Aparado(QString T) {
    qsizetype n = T.size();
    while (n > 0 && T[n - 1] == u' ') --n;
    T.truncate(n);
    return T;
}

const QString Nulo = QStringLiteral("<null>");

QString ValorCampo(const TField& F) {
    if (F.IsNull()) return Nulo;
    switch (F.DataType()) {
        case ftSmallint:
        case ftInteger:
        case ftWord:
        case ftLargeint:
        case ftAutoInc:
            return QString::number(F.AsLargeInt());
        case ftFloat:
        case ftCurrency:
        case ftBCD:
        case ftFMTBcd:
            return Numero(F.AsCurrency().Units());
        case ftDate:
        case ftDateTime:
        case ftTimeStamp: {
            Word a, m, d, h, mi, s, ms;
            DecodeDateTime(F.AsDateTime(), a, m, d, h, mi, s, ms);
            return DataHora(a, m, d, h, mi, s);
        }
        default:
            return Aparado(F.AsString());
    }
}

// The statement with its named parameters made positional, as the client
// library takes them, and the names in their order; quoted literals kept.
struct TPosicional {
    QByteArray Sql;
    QStringList Nomes;
};

TPosicional Posicional(const QString& Sql) {
    TPosicional r;
    QString s;
    bool literal = false;
    for (qsizetype i = 0; i < Sql.size(); ++i) {
        const QChar c = Sql[i];
        if (c == u'\'') literal = !literal;
        if (literal || c != u':' || i + 1 >= Sql.size() || !(Sql[i + 1].isLetter() || Sql[i + 1] == u'_')) {
            s += c;
            continue;
        }
        qsizetype f = i + 1;
        while (f < Sql.size() && (Sql[f].isLetterOrNumber() || Sql[f] == u'_')) ++f;
        r.Nomes << Sql.mid(i + 1, f - i - 1).toLower();
        s += u'?';
        i = f - 1;
    }
    r.Sql = s.toLatin1();
    return r;
}

// The input message from the model's parameter values, by the types the
// engine describes.
std::vector<unsigned char> Parametros(Firebird::ThrowStatusWrapper* St, Firebird::IMessageMetadata* Entrada,
                                      const QStringList& Nomes, const QVariantMap& Valores) {
    std::vector<unsigned char> buffer(Entrada->getMessageLength(St));
    const std::vector<fbc::TColuna> colunas = fbc::Colunas(St, Entrada);
    Firebird::IUtil* util = fbc::Mestre()->getUtilInterface();
    for (size_t i = 0; i < colunas.size(); ++i) {
        const fbc::TColuna& c = colunas[i];
        const QVariant v = Valores.value(Nomes.value(qsizetype(i)));
        if (c.Tipo == SQL_TIMESTAMP) {
            Word a, m, d, h, mi, s, ms;
            DecodeDateTime(VarToDateTime(v), a, m, d, h, mi, s, ms);
            ISC_TIMESTAMP ts;
            ts.timestamp_date = util->encodeDate(a, m, d);
            ts.timestamp_time = util->encodeTime(h, mi, s, ms * 10);
            fbc::DefinirNulo(buffer.data(), c, false);
            fbc::Gravar(buffer.data(), c, ts);
        } else {
            fbc::DefinirTexto(buffer.data(), c, v.toString().toLatin1());
        }
    }
    return buffer;
}

// What the reference keeps of each row: every column's null flag and value,
// a varying text by its own length, so 200 000 rows with two 5 000-character
// columns fit as the dataset's rows do.
void Guardar(QByteArray& Linhas, const unsigned char* Mensagem, const std::vector<fbc::TColuna>& Colunas) {
    for (const fbc::TColuna& c : Colunas) {
        const bool nulo = fbc::Nulo(Mensagem, c);
        Linhas.append(char(nulo));
        if (nulo) continue;
        if (c.Tipo == SQL_VARYING) {
            unsigned short n;
            std::memcpy(&n, Mensagem + c.Deslocamento, sizeof n);
            Linhas.append(reinterpret_cast<const char*>(Mensagem + c.Deslocamento), 2 + n);
        } else {
            Linhas.append(reinterpret_cast<const char*>(Mensagem + c.Deslocamento), qsizetype(c.Tamanho));
        }
    }
}

// One kept value in the digest's form; P moves past it.
QString Decodificar(const char*& P, const fbc::TColuna& C) {
    const bool nulo = *P++;
    if (nulo) return Nulo;
    const auto ler = [&P](auto& V) {
        std::memcpy(&V, P, sizeof V);
        P += sizeof V;
    };
    const auto escalado = [&C](qint64 V) {
        if (C.Escala == 0) return QString::number(V);
        for (int e = C.Escala; e < -4; ++e) V /= 10;
        for (int e = C.Escala; e > -4; --e) V *= 10;
        return Numero(V);
    };
    switch (C.Tipo) {
        case SQL_VARYING: {
            unsigned short n;
            ler(n);
            const QString t = QString::fromLatin1(P, n);
            P += n;
            return Aparado(t);
        }
        case SQL_TEXT: {
            const QString t = QString::fromLatin1(P, qsizetype(C.Tamanho));
            P += C.Tamanho;
            return Aparado(t);
        }
        case SQL_SHORT: {
            qint16 v;
            ler(v);
            return escalado(v);
        }
        case SQL_LONG: {
            qint32 v;
            ler(v);
            return escalado(v);
        }
        case SQL_INT64: {
            qint64 v;
            ler(v);
            return escalado(v);
        }
        case SQL_DOUBLE: {
            double v;
            ler(v);
            return Numero(qRound64(v * 10000));
        }
        case SQL_TIMESTAMP: {
            ISC_TIMESTAMP v;
            ler(v);
            unsigned a, m, d, h, mi, s, f;
            Firebird::IUtil* util = fbc::Mestre()->getUtilInterface();
            util->decodeDate(v.timestamp_date, &a, &m, &d);
            util->decodeTime(v.timestamp_time, &h, &mi, &s, &f);
            return DataHora(Word(a), Word(m), Word(d), Word(h), Word(mi), Word(s));
        }
        default:
            throw std::runtime_error("column type the bench does not read: " + std::to_string(C.Tipo));
    }
}

using PesquisaTela::TResultado;

TResultado RodarTela(TfrmConAvanNotasSai& Tela) {
    QElapsedTimer t;
    t.start();
    Tela.btnPesquisarClick();
    Tela.Model().cdsDados.Last();  // every row, as the cursor side reads them
    QApplication::processEvents();
    const double total = Comparacao::Segundos(t);
    const TConAvanNotasModel::TTotais& m = Tela.Model().Totais();
    QStringList totais{Tela.edtQtdRegistros->text(), QString::number(m.Quantidade)};
    for (const Currency* c : {&m.SomaValorContabil, &m.SomaDesconto, &m.SomaIPI, &m.SomaFrete, &m.SomaBaseICMS,
                              &m.SomaICMS, &m.SomaIsentas, &m.SomaOutras, &m.SomaBaseST, &m.SomaST})
        totais << Numero(c->Units());
    QStringList linhas;
    TDataSet& d = Tela.Model().cdsDados;
    d.DisableControls();
    for (d.First(); !d.Eof(); d.Next()) {
        QStringList valores;
        for (const auto& f : d.Fields()) valores << ValorCampo(*f);
        linhas << valores.join(u'|');
    }
    d.First();
    d.EnableControls();
    return PesquisaTela::Resultado(total, linhas, "totais", totais.join(u'|'));
}

// The statement run bare on the attachment held for the rounds, the one kept
// prepared (as the screen's cache keeps its own), bound, every row fetched
// and read as it comes (no row's message kept); only that is timed, from the
// transaction's start to its commit. With a Limite (the first rows) only
// that many, then painted by the benches' plain table view as the screen's
// grid paints its own (ClienteFirebird::PintarLinhas), inside the time.
struct TLeitura {
    double Segundos = 0;
    QStringList Linhas;
};

TLeitura Ler(Firebird::IAttachment* Anexo, const QString& Sql, const QVariantMap& Valores, int Limite = -1) {
    const TPosicional p = Posicional(Sql);
    TLeitura r;
    fbc::TStatus status;
    auto* att = Anexo;
    const bool pintar = Limite >= 0 && fbc::PintarLinhas();
    if (pintar) fbc::Assentar();
    QElapsedTimer t;
    t.start();
    auto* tra = fbc::Iniciar(&status, att, false);
    auto* stmt = fbc::Preparada(&status, att, tra, p.Sql);
    auto* entrada = stmt->getInputMetadata(&status);
    std::vector<unsigned char> parametros = Parametros(&status, entrada, p.Nomes, Valores);
    auto* meta = stmt->getOutputMetadata(&status);
    const std::vector<fbc::TColuna> colunas = fbc::Colunas(&status, meta);
    std::vector<unsigned char> mensagem(meta->getMessageLength(&status));
    std::vector<QStringList> celulas;
    QByteArray guardada;
    int quantas = 0;
    auto* rs = stmt->openCursor(&status, tra, entrada, parametros.data(), meta, 0);
    while ((Limite < 0 || quantas < Limite) &&
           rs->fetchNext(&status, mensagem.data()) == Firebird::IStatus::RESULT_OK) {
        guardada.clear();
        Guardar(guardada, mensagem.data(), colunas);
        const char* c = guardada.constData();
        QStringList valores;
        for (const fbc::TColuna& coluna : colunas) valores << Decodificar(c, coluna);
        r.Linhas << valores.join(u'|');
        if (pintar) celulas.push_back(std::move(valores));
        ++quantas;
    }
    rs->close(&status);
    tra->commit(&status);
    if (pintar) {
        fbc::LeiturasAntesDaPintura().push_back(Comparacao::Segundos(t));
        fbc::PintarLinhas()(std::move(celulas));
    }
    r.Segundos = Comparacao::Segundos(t);
    meta->release();
    entrada->release();
    return r;
}

TResultado RodarCursor(Firebird::IAttachment* Anexo, const QString& Sql, const QString& Soma,
                       const QVariantMap& Valores) {
    const TLeitura l = Ler(Anexo, Sql, Valores);
    const TLeitura totais = Ler(Anexo, Soma, Valores);
    // The screen shows a null sum (no rows) as zero.
    QStringList t = totais.Linhas.value(0).split(u'|');
    for (QString& v : t)
        if (v == Nulo) v = Numero(0);
    t.prepend(QString::number(l.Linhas.size()));
    return PesquisaTela::Resultado(l.Segundos + totais.Segundos, l.Linhas, "totais", t.join(u'|'));
}

// The first rows: from "Pesquisar" until the grid has painted them (the
// result's first packet; its count and totals follow), the rows the grid
// then holds read back; against the bare cursor's first fetch of as many
// rows of the same statement.
TResultado PrimeirasTela(TfrmConAvanNotasSai& Tela) {
    const double total = PesquisaTela::Cronometrar(Tela);
    TDataSet& d = Tela.Model().cdsDados;
    QStringList linhas;
    for (int i = 0; i < d.GridRowCount(); ++i)
        d.ReadGridRow(i, [&] {
            QStringList valores;
            for (const auto& f : d.Fields()) valores << ValorCampo(*f);
            linhas << valores.join(u'|');
        });
    return PesquisaTela::Resultado(total, linhas);
}

TResultado PrimeirasCursor(Firebird::IAttachment* Anexo, const QString& Sql, const QVariantMap& Valores, int Linhas) {
    const TLeitura l = Ler(Anexo, Sql, Valores, Linhas);
    return PesquisaTela::Resultado(l.Segundos, l.Linhas);
}

}  // namespace bench_con_notas_saida_impl

int main(int argc, char** argv) {
    using namespace bench_con_notas_saida_impl;
    TBancadaTela bancada(argc, argv);
    const QStringList& args = bancada.Args();
    const int notas = bancada.Argumento("--notes", 200000);
    const int rodadas = bancada.Argumento("--rounds", 5);
    if (!bancada.Preparar("notas.fdb", [&](const QString& Banco) { Povoar(Banco, notas); })) return 2;
    const TConfigBench config;
    int resultado = 1;
    try {
        TFormPtr<TfrmConAvanNotasSai> tela(TForm::Create<TfrmConAvanNotasSai>());
        tela->resize(1200, 700);
        tela->show();
        // The default criteria, the period widened from the day to every note's.
        tela->fmePeriodo->SetDataInicial(QVariant::fromValue(EncodeDate(2025, 12, 1)));
        tela->fmePeriodo->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 31)));
        QApplication::processEvents();
        const TResultado amostra = RodarTela(*tela);
        const QString sql = tela->Model().SQL();
        const QString soma = tela->Model().SQLTotais();
        const QVariantMap valores = tela->Model().Valores();
        if (args.contains(QStringLiteral("--sql"))) std::printf("%s\n\n%s\n", qPrintable(soma), qPrintable(sql));
        // The cursor run once before the rounds as well, as the screen was searched once.
        RodarCursor(bancada.Anexo(), sql, soma, valores);
        std::printf("notes: %d, rows listed: %d, totals (count, shown count, sums in 1/10 000): %s\n\n", notas,
                    amostra.Linhas, qPrintable(amostra.Totais));
        const bool ok = BancadaTela::Comparar(
            "search: the outbound note query with its totals against the client library's cursor", "screen",
            [&] { return RodarTela(*tela); }, "cursor", [&] { return RodarCursor(bancada.Anexo(), sql, soma, valores); }, rodadas,
            "target >= 0.33: the screen within 3x of the raw queries");
        // As many rows as the screen's first packet paints, counted on a search of its own: after the
        // rounds above the grid holds every row.
        const int primeiras = PrimeirasTela(*tela).Linhas;
        std::printf("first rows on screen: %d\n\n", primeiras);
        PrimeirasCursor(bancada.Anexo(), sql, valores, primeiras);  // prepared once, as the screen's is cached
        PesquisaTela::ZerarPinturas();
        const bool primeirasOk = BancadaTela::Comparar(
            "first rows: the outbound note query's first packet on screen against the cursor's first fetch", "cursor",
            [&] { return PrimeirasCursor(bancada.Anexo(), sql, valores, primeiras); }, "screen",
            [&] { return PrimeirasTela(*tela); }, rodadas,
            "target <= 1.5 and the screen within 0.3 s: the screen's first rows against the cursor's");
        PesquisaTela::MostrarPinturas();
        resultado = ok && primeirasOk ? 0 : 1;
    } catch (const Firebird::FbException& e) {
        std::printf("engine error: %s\n", fbc::Mensagem(e).c_str());
    } catch (const std::exception& e) {
        std::printf("error: %s\n", e.what());
    }
    return resultado;
}
