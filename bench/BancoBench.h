// What the database benches do through our own client wrapper outside their
// timed parts: set a copy of the template up and read back what each side
// left, so both sides' outputs can be compared.
#pragma once

#include <SysUtils.h>
#include <fbapi.h>

#include <Currency.h>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace BancoBench {

inline fb::ConnectParams Conexao(const QString& Banco) {
    fb::ConnectParams cp;
    cp.database = Banco;
    cp.user = QStringLiteral("QUINDORA");
    return cp;
}

// A NUMERIC column's value in cents: the wrapper hands fixed-point columns over as Currency.
inline qint64 Centavos(const QVariant& Valor) {
    if (Valor.userType() == qMetaTypeId<Currency>()) return Valor.value<Currency>().Units() / 100;
    return qRound64(Valor.toDouble() * 100);
}

// The references' reading of the benches' month, December 2026: Sql with
// :dt_ini and :dt_fin bound to it, on a transaction of its own; Linha gets
// each row as it is fetched.
template <class TLinha>
void LerDezembro(const QString& Banco, const QString& Sql, TLinha Linha) {
    auto att = fb::Attachment::Open(Conexao(Banco));
    auto tra = att->Start(fb::TransactionParams::Parse(QStringLiteral("concurrency,nowait")));
    auto st = att->Prepare(*tra, Sql);
    fb::ParamValues p;
    p.Set(QStringLiteral("dt_ini"), QVariant::fromValue(EncodeDate(2026, 12, 1)));
    p.Set(QStringLiteral("dt_fin"), QVariant::fromValue(EncodeDate(2026, 12, 31) + 0.99999999));
    auto cur = st->Open(*tra, p);
    fb::Row r;
    while (cur->Fetch(r)) Linha(r);
    tra->Commit();
}

// Runs Comandos in one transaction, committed.
inline void Executar(const QString& Banco, const QStringList& Comandos) {
    auto att = fb::Attachment::Open(Conexao(Banco));
    auto tra = att->Start();
    for (const QString& c : Comandos) att->ExecuteImmediate(*tra, c);
    tra->Commit();
}

// The statement that recomputes the selectivity of Tabelas' indexes (names
// from code), as a restored database has it: filled from the empty template
// they keep selectivity 0, and the engine plans the benches' statements by it.
inline QString Estatisticas(const QStringList& Tabelas) {
    return QStringLiteral("execute block as declare n varchar(63); begin for select trim(rdb$index_name) from "
                          "rdb$indices where rdb$relation_name in ('%1') into :n do execute statement "
                          "'set statistics index ' || :n; end")
        .arg(Tabelas.join(QStringLiteral("', '")));
}

// A block that runs Corpo for :i from 1 to Vezes.
inline QString Laco(int Vezes, const QString& Corpo) {
    return QStringLiteral(
               "execute block as declare i integer = 1; begin while (i <= %1) do begin %2 i = i + 1; end end")
        .arg(QString::number(Vezes), Corpo);
}

// The statement that fills the products of twenty first words, PARAFUSO
// among them, each with a row of stock in sector 1: linativo is Inativo,
// Colunas and Valores the bench's own columns after the shared ones, Depois
// what the bench inserts beside each product (its code in :c).
inline QString Produtos(int Quantos, const char* Inativo, const char* Colunas = "", const char* Valores = "",
                        const char* Depois = "") {
    return QStringLiteral(R"(execute block as
declare i integer = 1;
declare c varchar(14);
declare palavras varchar(200) = 'ALICATE BROCA   CABO    DISCO   ENXADA  FITA    GRAMPO  JOELHO  LIXA    MARTELO PARAFUSOPREGO   ROLO    SERRA   TINTA   TORNEIRAVALVULA ARRUELA BUCHA   CHAVE   ';
begin
  while (i <= %1) do
  begin
    c = lpad(:i, 6, '0');
    insert into produtos (id, acodempresa, acodproduto, adescricao, tipoproduto, alegendaaliquota,
                          aposicaoaliquota, lbalanco, linativo, lsainalistadeprecos, acodbarras, areferencia,
                          nestoqatual, nprecovenda, nprecovendaliq, npreco_a, npreco_b, nipi_venda%3)
    values (:i, '1', :c, trim(substring(:palavras from mod(:i, 20) * 8 + 1 for 8)) || ' MODELO ' || :i, '1', 'F',
            '00', 'F', %2, 'T', '789' || :c, 'R-' || :c, mod(:i, 50), 10 + mod(:i, 90), 9.5, 9, 8, 0%4);
    insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual) values ('1', :c, 1, mod(:i, 50));
%5
    i = i + 1;
  end
end)")
        .arg(Quantos)
        .arg(QLatin1String(Inativo), QLatin1String(Colunas), QLatin1String(Valores), QLatin1String(Depois));
}

// Every row of each of Consultas, its values joined by "|", one line a row.
inline QByteArray Linhas(const QString& Banco, const QStringList& Consultas) {
    auto att = fb::Attachment::Open(Conexao(Banco));
    auto tra = att->Start();
    QByteArray texto;
    for (const QString& sql : Consultas) {
        auto st = att->Prepare(*tra, sql);
        auto cur = st->Open(*tra);
        fb::Row linha;
        while (cur->Fetch(linha)) {
            QStringList campos;
            for (const QVariant& v : linha) campos << v.toString();
            texto += campos.join(u'|').toLatin1() + '\n';
        }
    }
    return texto;
}

}  // namespace BancoBench
