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
    TComandoProducao c(Ctx, QStringLiteral("select lcontrolar_validade_lote from produtos where acodproduto = "
                                           ":acodproduto and acodempresa = :acodempresa"));
    c.Param("acodproduto", CodProduto).Param("acodempresa", EmpresaProducao()).Executar();
    const bool validade = !c.Eof() && c.Texto("lcontrolar_validade_lote") == u"T";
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
