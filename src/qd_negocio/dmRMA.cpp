#include "dmRMA.h"

#include <IBSQL.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmUsuarios.h>
#include <uAppCoreExcecoes.h>

#include <QList>

namespace dmRMA_impl {

struct TVinculo {
    const char* Coluna;  // a fixed column of this unit, never outside text
    int De;
    int Para;
    const char* Historico;
};

const TVinculo Saida{"nota_saida_id", 9, 8, "NOTA DE ENTREGA AO CLIENTE CANCELADA: %s"};
const TVinculo Retorno{"nota_retorno_id", 8, 3, "NOTA DE RETORNO DA MERCADORIA CANCELADA: %s"};
const TVinculo Remessa{"nota_remessa_id", 3, 2, "NOTA DE REMESSA AO FABRICANTE CANCELADA: %s"};
const TVinculo Entrada{"nota_entrada_id", 2, 1, "NOTA DE ENTRADA DE MERCADORIA CANCELADA: %s"};

std::unique_ptr<TIBSQL> Comando(TDBContext Ctx, const QString& Sql) {
    auto c = std::make_unique<TIBSQL>();
    c->SetDatabase(Ctx.Database);
    c->SetTransaction(Ctx.Transaction);
    c->SQL().SetText(Sql);
    return c;
}

void Desvincular(const TVinculo& V, int NotaId, int UsuarioId, TDBContext Ctx) {
    const QString coluna = QLatin1String(V.Coluna);
    auto q = Comando(Ctx, QStringLiteral("select r.id, r.numero, r.status, n.documento from rma r left join notas n on "
                                         "(n.id = r.%1) where r.%1 = :nota_id")
                              .arg(coluna));
    q->ParamByName(QStringLiteral("nota_id")).SetAsInteger(NotaId);
    q->ExecQuery();
    struct TAutorizacao {
        int Id, Numero, Status;
        QString Documento;
    };
    QList<TAutorizacao> lista;
    for (; !q->Eof(); q->Next())
        lista.append({q->FieldByName(QStringLiteral("id")).AsInteger(), q->FieldByName(QStringLiteral("numero")).AsInteger(),
                      q->FieldByName(QStringLiteral("status")).AsInteger(),
                      q->FieldByName(QStringLiteral("documento")).AsString()});
    q->Close();
    if (lista.isEmpty()) return;
    for (const TAutorizacao& a : lista)
        if (a.Status != V.De)
            throw EOperacaoInvalida(Format(QString::fromUtf8("O RMA %d não está na situação que permite desvincular a "
                                                             "nota (situação atual: %d)."),
                                           {a.Numero, a.Status}));
    if (UsuarioId == -1) UsuarioId = UsuarioLogado ? VarToInt(UsuarioLogado->GetCodigo()) : 0;
    auto u = Comando(Ctx, QStringLiteral("update rma set %1 = null, status = :status where id = :id").arg(coluna));
    auto h = Comando(Ctx, QStringLiteral("insert into rma_hist (id, rma_id, data_hora, usuario_id, status, descricao) "
                                         "values (gen_id(gen_rma_hist_id, 1), :rma_id, current_timestamp, :usuario_id, "
                                         ":status, :descricao)"));
    for (const TAutorizacao& a : lista) {
        u->ParamByName(QStringLiteral("status")).SetAsInteger(V.Para);
        u->ParamByName(QStringLiteral("id")).SetAsInteger(a.Id);
        u->ExecQuery();
        h->ParamByName(QStringLiteral("rma_id")).SetAsInteger(a.Id);
        h->ParamByName(QStringLiteral("usuario_id")).SetAsInteger(UsuarioId);
        h->ParamByName(QStringLiteral("status")).SetAsInteger(V.Para);
        h->ParamByName(QStringLiteral("descricao")).SetAsString(Format(QString::fromUtf8(V.Historico), {a.Documento}));
        h->ExecQuery();
    }
}

}  // namespace dmRMA_impl

using namespace dmRMA_impl;

void TRMA::DesvincularNotaSaida(int NotaId, int UsuarioId, TDBContext Ctx) { Desvincular(Saida, NotaId, UsuarioId, Ctx); }

void TRMA::DesvincularNotaRetorno(int NotaId, int UsuarioId, TDBContext Ctx) {
    Desvincular(Retorno, NotaId, UsuarioId, Ctx);
}

void TRMA::DesvincularNotaRemessa(int NotaId, int UsuarioId, TDBContext Ctx) {
    Desvincular(Remessa, NotaId, UsuarioId, Ctx);
}

void TRMA::DesvincularNotaEntrada(int NotaId, int UsuarioId, TDBContext Ctx) {
    Desvincular(Entrada, NotaId, UsuarioId, Ctx);
}
