// Unit dmOrdemProducao: production orders (table pcp_ordem) and their
// history (pcp_ordem_historico). An order carries one of five pairs of
// status and phase: LA+PP launched, AB+EP in production, AB+PA paused,
// FE+FI finished, CA+PP cancelled. Everything here writes in the caller's
// transaction and never commits or rolls back: the screen that owns the
// transaction ends it, so a move and its history row stand or fall together.
#pragma once

#include <System.h>
#include <dmConnection.h>

#include <QString>
#include <QVariant>

namespace CodigosOP {
inline const QString Lancada = QStringLiteral("LA");
inline const QString Cancelada = QStringLiteral("CA");
inline const QString Aberta = QStringLiteral("AB");
inline const QString Fechada = QStringLiteral("FE");
inline const QString Preparacao = QStringLiteral("PP");
inline const QString Producao = QStringLiteral("EP");
inline const QString Pausada = QStringLiteral("PA");
inline const QString Finalizada = QStringLiteral("FI");
}  // namespace CodigosOP

// One order as stored.
struct TDadosOrdemProducao {
    int Id = 0;
    QString CodOrdem;
    QString CodProduto;
    int LinhaId = 0;
    int LoteId = 0;
    double QtdeProduzir = 0;
    double QtdeProduzida = 0;
    double QtdeNaoProduzida = 0;
    QString Status;
    QString Fase;
    int SituacaoId = 0;
    QString Observacao;
    int RequisicaoId = 0;
    QVariant DtLancamento, DtInicio, DtFim;
};

class TOrdemProducao {
public:
    explicit TOrdemProducao(TDBContext Ctx = TDBContext::Compartilhado()) : FCtx(Ctx) {}

    // The current company's orders; false (and nothing current) when none matches.
    bool FindByKey(const QVariant& Key);
    // Compared as text: "0012" does not find the order "12".
    bool FindByCodOrdem(const QString& CodOrdem);
    bool LocalizarPorRequisicao(int RequisicaoId);
    bool CheckExist(const QVariant& Key);

    const TDadosOrdemProducao& Dados() const { return FDados; }
    int GetId() const { return FDados.Id; }
    QString GetCodOrdem() const { return FDados.CodOrdem; }
    int GetLoteId() const { return FDados.LoteId; }
    QString GetStatus() const { return FDados.Status; }
    QString GetFase() const { return FDados.Fase; }

    // "Lançada", "Cancelada", "Aberta", "Fechada" (upper case with
    // Maiusculas) for a code trimmed and upper-cased; "" for any other.
    static QString DescricaoStatus(const QString& Status, bool Maiusculas);
    // "Preparação", "Produção", "Pausada", "Finalizada"; "" for any other.
    static QString DescricaoFase(const QString& Fase, bool Maiusculas);
    // Whether any order, in any status, points to the situation.
    static bool SituacaoEmUso(int SituacaoId, TDBContext Ctx = TDBContext::Compartilhado());
    // Moves the order to the situation's status and phase, stamping the
    // first start, and writes its history row, both in Ctx's transaction.
    // An order or situation that does not exist raises EValidationError;
    // a failed history row raises too, so no move is reported as done
    // without its row.
    static void AlterarSituacao(TDBContext Ctx, const QString& CodOrdem, int SituacaoId,
                                const QString& Observacao);

private:
    bool Abrir(const QString& Condicao, const QVariant& Valor);
    TDBContext FCtx;
    TDadosOrdemProducao FDados;
};

class TOrdemProducaoHistorico {
public:
    // One history row of the order CodOrdem (current company) with its status,
    // phase and situation as they stand now, in Ctx's transaction, which it
    // never commits. Observacao blank: the order's own observation. False
    // when there is no such order or its situation is missing (nothing
    // written); a failed insert raises.
    static bool Registrar(TDBContext Ctx, const QString& CodOrdem, const QString& Observacao);
    // Registrar for a move that must not stand without its row: false
    // becomes EValidationError "Não foi possível registrar o histórico da OP
    // <number>".
    static void RegistrarOuRecusar(TDBContext Ctx, const QString& CodOrdem, const QString& Observacao);
};
