#include "dmRMA.h"

#include <IBSQL.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmUsuarios.h>
#include <uAppCoreExcecoes.h>

#include <QList>
#include <IBDatabase.h>

namespace dmRMA_impl {

struct TVinculo {
    const char* Coluna;  // a fixed column of this unit, never outside text
    const char* De;
    const char* Para;
    const char* Historico;
};

const TVinculo Saida{"nota_saida_id", "9", "8", "NOTA DE ENTREGA AO CLIENTE CANCELADA: %s"};
const TVinculo Retorno{"nota_retorno_id", "8", "3", "NOTA DE RETORNO DA MERCADORIA CANCELADA: %s"};
const TVinculo Remessa{"nota_remessa_id", "3", "2", "NOTA DE REMESSA AO FABRICANTE CANCELADA: %s"};
const TVinculo Entrada{"nota_entrada_id", "2", "1", "NOTA DE ENTRADA DE MERCADORIA CANCELADA: %s"};

std::unique_ptr<TIBSQL> Comando(TDBContext Ctx, const QString& Sql) {
    auto c = std::make_unique<TIBSQL>();
    c->SetDatabase(Ctx.Database);
    c->SetTransaction(Ctx.Transaction);
    c->SQL().SetText(Sql);
    return c;
}

int Usuario(int UsuarioId) {
    if (UsuarioId != -1) return UsuarioId;
    return UsuarioLogado ? VarToInt(UsuarioLogado->GetCodigo()) : 0;
}

void Desvincular(const TVinculo& V, int NotaId, int UsuarioId, TDBContext Ctx) {
    const QString coluna = QLatin1String(V.Coluna);
    auto q = Comando(Ctx, QStringLiteral("select r.id, r.numero, r.status, n.documento from rma r left join notas n on "
                                         "(n.id = r.%1) where r.%1 = :nota_id")
                              .arg(coluna));
    q->ParamByName(QStringLiteral("nota_id")).SetAsInteger(NotaId);
    q->ExecQuery();
    struct TAutorizacao {
        int Id, Numero;
        QString Status, Documento;
    };
    QList<TAutorizacao> lista;
    for (; !q->Eof(); q->Next())
        lista.append({q->FieldByName(QStringLiteral("id")).AsInteger(), q->FieldByName(QStringLiteral("numero")).AsInteger(),
                      q->FieldByName(QStringLiteral("status")).AsString().trimmed(),
                      q->FieldByName(QStringLiteral("documento")).AsString()});
    q->Close();
    if (lista.isEmpty()) return;
    for (const TAutorizacao& a : lista)
        if (a.Status != QLatin1String(V.De))
            throw EOperacaoInvalida(Format(QString::fromUtf8("O RMA %d não está na situação que permite desvincular a "
                                                             "nota (situação atual: %s)."),
                                           {a.Numero, a.Status}));
    UsuarioId = Usuario(UsuarioId);
    auto u = Comando(Ctx, QStringLiteral("update rma set %1 = null, status = :status where id = :id").arg(coluna));
    auto h = Comando(Ctx, QStringLiteral("insert into rma_hist (id, rma_id, data_hora, usuario_id, status, descricao) "
                                         "values (gen_id(gen_rma_hist_id, 1), :rma_id, current_timestamp, :usuario_id, "
                                         ":status, :descricao)"));
    for (const TAutorizacao& a : lista) {
        u->ParamByName(QStringLiteral("status")).SetAsString(QLatin1String(V.Para));
        u->ParamByName(QStringLiteral("id")).SetAsInteger(a.Id);
        u->ExecQuery();
        h->ParamByName(QStringLiteral("rma_id")).SetAsInteger(a.Id);
        h->ParamByName(QStringLiteral("usuario_id")).SetAsInteger(UsuarioId);
        h->ParamByName(QStringLiteral("status")).SetAsString(QLatin1String(V.Para));
        h->ParamByName(QStringLiteral("descricao")).SetAsString(Format(QString::fromUtf8(V.Historico), {a.Documento}));
        h->ExecQuery();
    }
}


struct TPasso {
    const char* Coluna;  // a fixed column of this unit, never outside text
    const char* De;
    const char* Para;
    const char* Recusa;
    const char* Historico;
};

const TPasso PassoEntrada{"nota_entrada_id", "1", "2", "O RMA informado não está aguardando entrada de mercadoria",
                          "AGUARDANDO ENVIO AO FABRICANTE"};
const TPasso PassoRemessa{"nota_remessa_id", "2", "3",
                          "O RMA informado não está aguardando envio da mercadoria ao fabricante",
                          "AGUARDANDO RETORNO DO FABRICANTE"};
const TPasso PassoRetorno{"nota_retorno_id", "3", "8", "O RMA informado não está aguardando retorno da mercadoria",
                          "AGUARDANDO ENTREGA AO CLIENTE"};
const TPasso PassoSaida{"nota_saida_id", "8", "9", "O RMA informado não está Aguardando Entrega",
                        "PROCESSO CONCLUÍDO"};

struct TRMALido {
    int Id = 0;
    QString Status;
};

// The RMA by id or by number; Id 0 when there is none.
TRMALido Ler(bool PorId, int Identificador, TDBContext Ctx) {
    auto q = Comando(Ctx, PorId ? QStringLiteral("select id, status from rma where id = :chave")
                                : QStringLiteral("select id, status from rma where numero = :chave"));
    q->ParamByName(QStringLiteral("chave")).SetAsInteger(Identificador);
    q->ExecQuery();
    TRMALido r;
    if (!q->Eof()) {
        r.Id = q->FieldByName(QStringLiteral("id")).AsInteger();
        r.Status = q->FieldByName(QStringLiteral("status")).AsString().trimmed();
    }
    q->Close();
    return r;
}

void InserirHistorico(TDBContext Ctx, int RmaId, int UsuarioId, const QString& Status, const QString& Texto) {
    auto h = Comando(Ctx, QStringLiteral("insert into rma_hist (id, rma_id, data_hora, usuario_id, status, descricao) "
                                         "values (gen_id(gen_rma_hist_id, 1), :rma_id, 'now', :usuario_id, :status, "
                                         ":descricao)"));
    h->ParamByName(QStringLiteral("rma_id")).SetAsInteger(RmaId);
    h->ParamByName(QStringLiteral("usuario_id")).SetAsInteger(Usuario(UsuarioId));
    h->ParamByName(QStringLiteral("status")).SetAsString(Status);
    h->ParamByName(QStringLiteral("descricao")).SetAsString(Texto);
    h->ExecQuery();
}

// The caller's transaction when it has one running (the note's), else one of
// the step's own, committed at the end.
TDBContext ContextoDoPasso(TDBContext Ctx) {
    if (!Ctx.Database) Ctx = TDBContext::Compartilhado();
    return Ctx;
}

void Avancar(const TPasso& P, bool PorId, int Identificador, TDBContext Ctx, int UsuarioId, int NotaId,
             const TDateTime* Conclusao) {
    Ctx = ContextoDoPasso(Ctx);
    const bool propria = !Ctx.Transaction->InTransaction();
    if (propria) Ctx.Transaction->StartTransaction();
    try {
        const TRMALido rma = Ler(PorId, Identificador, Ctx);
        if (!rma.Id) throw uAppCore::ERecNotFoundError(QString::fromUtf8("RMA não localizado"));
        if (rma.Status != QLatin1String(P.De)) throw EOperacaoInvalida(QString::fromUtf8(P.Recusa));
        // The status, the note and the history line stand or fall together
        // even when the caller goes on after a failure.
        TIBSavepoint ponto(*Ctx.Transaction);
        try {
            auto u = Comando(Ctx, QStringLiteral("update rma set status = :para, %1 = :nota_id%2 where id = :id and "
                                                 "status = :de")
                                      .arg(QLatin1String(P.Coluna),
                                           Conclusao ? QStringLiteral(", dh_conclusao = :conclusao") : QString()));
            u->ParamByName(QStringLiteral("para")).SetAsString(QLatin1String(P.Para));
            u->ParamByName(QStringLiteral("nota_id")).SetAsInteger(NotaId);
            if (Conclusao) u->ParamByName(QStringLiteral("conclusao")).SetAsDateTime(*Conclusao);
            u->ParamByName(QStringLiteral("id")).SetAsInteger(rma.Id);
            u->ParamByName(QStringLiteral("de")).SetAsString(QLatin1String(P.De));
            u->ExecQuery();
            // Another station moved it between the read and the write.
            if (u->RowsAffected() != 1) throw EOperacaoInvalida(QString::fromUtf8(P.Recusa));
            InserirHistorico(Ctx, rma.Id, UsuarioId, QLatin1String(P.Para), QString::fromUtf8(P.Historico));
            ponto.Release();
        } catch (const EOperacaoInvalida&) {
            ponto.Rollback();
            throw;
        } catch (const Exception& E) {
            ponto.Rollback();
            throw EOperacaoInvalida(Format(QString::fromUtf8("Não foi possível mudar o status do RMA para \"%s\": %s. "
                                                             "O RMA continua em \"%s\"."),
                                           {TRMA::DescricaoStatus(QLatin1String(P.Para)), E.Message(),
                                            TRMA::DescricaoStatus(rma.Status)}));
        }
        if (propria) Ctx.Transaction->Commit();
    } catch (...) {
        if (propria && Ctx.Transaction->InTransaction()) Ctx.Transaction->Rollback();
        throw;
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

QString TRMA::DescricaoStatus(const QString& Status) {
    static const char* const Nomes[][2] = {{"1", "Ag. Entrada de Mercadoria"}, {"2", "Ag. Envio p/ Fabricante"},
                                           {"3", "Ag. Retorno do Fabricante"}, {"8", "Ag. Entrega ao Cliente"},
                                           {"9", "Concluído"},                 {"C", "Cancelado"}};
    for (const auto& n : Nomes)
        if (Status.trimmed() == QLatin1String(n[0])) return QString::fromUtf8(n[1]);
    return QString();
}

QString TRMA::DescricaoFinalidade(const QString& Finalidade) {
    const QString f = Finalidade.trimmed();
    if (f == QLatin1String("1")) return QStringLiteral("Troca");
    if (f == QLatin1String("2")) return QStringLiteral("Conserto");
    if (f == QLatin1String("3")) return QString::fromUtf8("Devolução");
    return QStringLiteral("Vazio");
}

void TRMA::RegistrarHistorico(bool PorId, int Identificador, TDBContext Ctx, int UsuarioId, const QString& Status,
                              const QString& Observacoes) {
    Ctx = ContextoDoPasso(Ctx);
    const TRMALido rma = Ler(PorId, Identificador, Ctx);
    if (!rma.Id) throw uAppCore::ERecNotFoundError(QString::fromUtf8("RMA não encontrado"));
    InserirHistorico(Ctx, rma.Id, UsuarioId, Status.trimmed().isEmpty() ? rma.Status : Status, Observacoes);
}

void TRMA::RegistrarNotaEntrada(bool PorId, int Identificador, TDBContext Ctx, int UsuarioId, int NotaId) {
    Avancar(PassoEntrada, PorId, Identificador, Ctx, UsuarioId, NotaId, nullptr);
}

void TRMA::RegistrarNotaRemessa(bool PorId, int Identificador, TDBContext Ctx, int UsuarioId, int NotaId) {
    Avancar(PassoRemessa, PorId, Identificador, Ctx, UsuarioId, NotaId, nullptr);
}

void TRMA::RegistrarNotaRetorno(bool PorId, int Identificador, TDBContext Ctx, int UsuarioId, int NotaId) {
    Avancar(PassoRetorno, PorId, Identificador, Ctx, UsuarioId, NotaId, nullptr);
}

void TRMA::RegistrarNotaSaida(bool PorId, int Identificador, TDBContext Ctx, TDateTime DataConclusao, int UsuarioId,
                              int NotaId) {
    Avancar(PassoSaida, PorId, Identificador, Ctx, UsuarioId, NotaId, &DataConclusao);
}
