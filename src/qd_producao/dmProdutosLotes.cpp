#include "dmProdutosLotes.h"

#include "uComandoProducao.h"

#include <SysUtils.h>
#include <dmBaseProdutos.h>
#include <dmSequencias.h>
#include <uAppCoreExcecoes.h>

#include <QDate>
#include <QSet>

#include <cmath>

QString TProdutosLotes::MontarSerial(TDateTime Fabricacao, qint64 Lote, int Unidade) {
    const QDate d = QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(Fabricacao.Value())));
    return d.toString(QStringLiteral("yyyyMM")) + QStringLiteral("%1").arg(Lote, 7, 10, QLatin1Char('0')) +
           QStringLiteral("%1").arg(Unidade, 6, 10, QLatin1Char('0'));
}

TLoteProducao TProdutosLotes::CriarLote(TDBContext Ctx, const QString& CodProduto) {
    if (!Ctx.Database || !Ctx.Transaction) Ctx = TDBContext::Compartilhado();
    const int numero = TSequencias::CreateComTransacao(*Ctx.Database, *Ctx.Transaction)
                           ->ProximoNumero(QStringLiteral("ULT_LOTE_ORDEM_PRODUCAO"), 1);
    const bool validade = MarcaProdutoProducao(Ctx, CodProduto, "lcontrolar_validade_lote");
    TComandoProducao ins(Ctx, QStringLiteral("insert into produtos_lotes (acodproduto, lote, lcontrolar_validade_lote) "
                                             "values (:acodproduto, :lote, :validade) returning id"));
    ins.Param("acodproduto", CodProduto)
        .Param("lote", QString::number(numero))
        .Param("validade", validade ? QStringLiteral("T") : QStringLiteral("F"))
        .Executar();
    return {ins.Inteiro("id"), QString::number(numero)};
}

int TProdutosLotes::GerarSeriais(TDBContext Ctx, const QString& CodLote) {
    TComandoProducao q(Ctx, QStringLiteral("select o.qtde_produzida, l.data_fabric, l.id lote_id from pcp_ordem o "
                                           "inner join produtos_lotes l on (o.lote_id = l.id) where l.lote = :lote and "
                                           "o.acodempresa = :acodempresa"));
    q.Param("lote", CodLote.trimmed()).Param("acodempresa", EmpresaProducao()).Executar();
    if (q.Eof()) return 0;
    const int loteId = q.Inteiro("lote_id");
    const int n = static_cast<int>(std::lround(q.Numero("qtde_produzida")));
    bool ok = false;
    const qint64 lote = CodLote.trimmed().toLongLong(&ok);
    if (!ok) throw uAppCore::EValidationError(QStringLiteral("Lote %1 não é um número").arg(CodLote.trimmed()));
    const TDateTime fabricacao = q.Campo("data_fabric").IsNull() ? Now() : q.Campo("data_fabric").AsDateTime();
    QStringList seriais;
    for (int i = 1; i <= n; ++i) seriais << MontarSerial(fabricacao, lote, i);
    if (!Seriais(Ctx, loteId).isEmpty()) throw uAppCore::EValidationError(QStringLiteral("As séries já foram geradas!"));
    GravarSeriais(Ctx, loteId, seriais);
    return n;
}

void TProdutosLotes::GravarSeriais(TDBContext Ctx, int LoteId, const QStringList& Seriais) {
    QSet<QString> vistos;
    for (const QString& s : TProdutosLotes::Seriais(Ctx, LoteId)) vistos.insert(s);
    for (const QString& s : Seriais) {
        const QString serial = s.trimmed();
        if (serial.isEmpty()) throw uAppCore::EValidationError(QStringLiteral("Serial em branco"));
        if (vistos.contains(serial))
            throw uAppCore::EValidationError(QStringLiteral("O serial %1 já existe neste lote").arg(serial));
        vistos.insert(serial);
    }
    TComandoProducao ins(Ctx, QStringLiteral("insert into produtos_lotes_seriais (lote_id, serial, utilizado) values "
                                             "(:lote_id, :serial, 'F')"));
    for (const QString& s : Seriais) ins.Param("lote_id", LoteId).Param("serial", s.trimmed()).Executar();
}

QStringList TProdutosLotes::Seriais(TDBContext Ctx, int LoteId) {
    QStringList lista;
    TComandoProducao q(Ctx, QStringLiteral("select serial from produtos_lotes_seriais where lote_id = :lote_id order by id"));
    q.Param("lote_id", LoteId).Executar();
    for (; !q.Eof(); q.Next()) lista << q.Texto("serial");
    return lista;
}

bool TProdutosLotes::Carregar(TDBContext Ctx, int Id, TDadosLote& Lote) {
    TComandoProducao q(Ctx, QStringLiteral("select id, acodproduto, lote, data_fabric, data_vencto from produtos_lotes "
                                           "where id = :id"));
    q.Param("id", Id).Executar();
    if (q.Eof()) return false;
    Lote = {q.Inteiro("id"), q.Texto("acodproduto"), q.Texto("lote"), DataOuNuloProducao(q.Campo("data_fabric")),
            DataOuNuloProducao(q.Campo("data_vencto"))};
    return true;
}

QString TProdutosLotes::OrdemDoLote(TDBContext Ctx, int LoteId) {
    if (LoteId <= 0) return {};
    TComandoProducao q(Ctx, QStringLiteral("select cod_ordem from pcp_ordem where lote_id = :lote_id"));
    q.Param("lote_id", LoteId).Executar();
    return q.Eof() ? QString() : q.Texto("cod_ordem");
}

QList<TSerialLote> TProdutosLotes::SeriaisComNotas(TDBContext Ctx, int LoteId) {
    QList<TSerialLote> lista;
    TComandoProducao q(Ctx, QStringLiteral("select s.serial, s.utilizado, n.documento, n.dvenda, n.acodcliente, "
                                           "n.anomecliente from produtos_lotes_seriais s left join notas n on (n.id = "
                                           "s.nota_id) where s.lote_id = :lote_id order by s.id"));
    q.Param("lote_id", LoteId).Executar();
    for (; !q.Eof(); q.Next()) {
        const bool usado = q.Texto("utilizado") == u"T";
        lista.append({q.Texto("serial"), usado, usado ? q.Texto("documento") : QString(),
                      usado ? DataOuNuloProducao(q.Campo("dvenda")) : QVariant(),
                      usado ? q.Texto("acodcliente") : QString(), usado ? q.Texto("anomecliente") : QString()});
    }
    return lista;
}

QStringList TProdutosLotes::SeriaisParaGerar(TDBContext Ctx, const TDadosLote& Lote) {
    if (!Seriais(Ctx, Lote.Id).isEmpty()) RecusarProducao(QStringLiteral("As séries já foram geradas!"));
    TComandoProducao q(Ctx, QStringLiteral("select qtde_produzida from pcp_ordem where lote_id = :lote_id"));
    q.Param("lote_id", Lote.Id).Executar();
    if (q.Eof()) RecusarProducao(QStringLiteral("Não há ordem de produção para este lote"));
    if (!Lote.DataFabric.isValid()) RecusarProducao(QStringLiteral("Data inválida"));
    bool ok = false;
    const qint64 numero = Lote.Lote.trimmed().toLongLong(&ok);
    if (!ok) RecusarProducao(QStringLiteral("Lote %1 não é um número").arg(Lote.Lote.trimmed()));
    QStringList lista;
    const int n = static_cast<int>(std::lround(q.Numero("qtde_produzida")));
    for (int i = 1; i <= n; ++i) lista << MontarSerial(TDateTime(Lote.DataFabric.toDouble()), numero, i);
    return lista;
}

int TProdutosLotes::GravarLote(TDBContext Ctx, TDadosLote& Lote, const QStringList& NovosSeriais) {
    if (Lote.CodProduto.trimmed().isEmpty()) RecusarProducao(QStringLiteral("Produto não encontrado"));
    TComandoProducao p(Ctx, QStringLiteral("select lcontrolar_validade_lote from produtos where acodproduto = :p and "
                                           "acodempresa = :e"));
    p.Param("p", Lote.CodProduto.trimmed()).Param("e", EmpresaProducao()).Executar();
    if (p.Eof()) RecusarProducao(QStringLiteral("Produto não encontrado"));
    if (!Lote.DataFabric.isValid()) RecusarProducao(QStringLiteral("Data inválida"));
    if (Lote.DataVencto.isValid()) {
        if (Lote.DataVencto.toDouble() < std::floor(Lote.DataFabric.toDouble()))
            RecusarProducao(QStringLiteral("A data do vencimento não pode ser anterior à data de fabricação"));
    } else if (p.Texto("lcontrolar_validade_lote") == u"T") {
        RecusarProducao(QStringLiteral("Para este produto é obrigatório a data de vencimento"));
    }
    if (Lote.Id > 0 && !OrdemDoLote(Ctx, Lote.Id).isEmpty()) {
        // Of a production order, only the expiry date changes.
        TComandoProducao(Ctx, QStringLiteral("update produtos_lotes set data_vencto = :v where id = :id"))
            .Param("v", Lote.DataVencto.isValid() ? QVariant(QDate(1899, 12, 30).addDays(qint64(Lote.DataVencto.toDouble())))
                                                  : QVariant())
            .Param("id", Lote.Id)
            .Executar();
    } else {
        TComandoProducao g(Ctx, Lote.Id > 0
                                    ? QStringLiteral("update produtos_lotes set acodproduto = :p, lote = :l, data_fabric "
                                                     "= :f, data_vencto = :v where id = :id returning id")
                                    : QStringLiteral("insert into produtos_lotes (acodproduto, lote, data_fabric, "
                                                     "data_vencto) values (:p, :l, :f, :v) returning id"));
        g.Param("p", Lote.CodProduto.trimmed())
            .Param("l", Lote.Lote.trimmed())
            .Param("f", QDate(1899, 12, 30).addDays(qint64(Lote.DataFabric.toDouble())))
            .Param("v", Lote.DataVencto.isValid() ? QVariant(QDate(1899, 12, 30).addDays(qint64(Lote.DataVencto.toDouble())))
                                                  : QVariant());
        if (Lote.Id > 0) g.Param("id", Lote.Id);
        g.Executar();
        Lote.Id = g.Inteiro("id");
    }
    if (!NovosSeriais.isEmpty()) GravarSeriais(Ctx, Lote.Id, NovosSeriais);
    return Lote.Id;
}

void TProdutosLotes::ExcluirLote(TDBContext Ctx, int Id) {
    const QString ordem = OrdemDoLote(Ctx, Id);
    if (!ordem.isEmpty())
        RecusarProducao(QStringLiteral("Atenção, esse produto faz parte do lote de produção %1 e portanto não poderá "
                                       "ser excluído!")
                            .arg(ordem));
    // A serial a note sold keeps its lot.
    TComandoProducao u(Ctx, QStringLiteral("select count(*) n from produtos_lotes_seriais where lote_id = :id and "
                                           "utilizado = 'T'"));
    if (u.Param("id", Id).Executar().Inteiro("n") > 0)
        RecusarProducao(QStringLiteral("O lote tem seriais já vendidos e não poderá ser excluído!"));
    TComandoProducao(Ctx, QStringLiteral("delete from produtos_lotes_seriais where lote_id = :id")).Param("id", Id).Executar();
    TComandoProducao(Ctx, QStringLiteral("delete from produtos_lotes where id = :id")).Param("id", Id).Executar();
}
