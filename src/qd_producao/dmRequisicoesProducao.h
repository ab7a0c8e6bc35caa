// Unit dmRequisicoesProducao: the raw-material requisitions of production
// orders (pcp_requisicoes, kind 1), their lines and history, and every stock
// posting that belongs to them: what the launch issues from sector 6 into
// sector 10, the excess served at attendance, and what a cancellation gives
// back. All in the caller's transaction, never committed here.
#pragma once

#include <System.h>
#include <dmConnection.h>

#include <QList>
#include <QString>
#include <QVariant>

class TProdutos;

namespace SetoresProducao {
constexpr int Acabados = 1;
constexpr int MateriaPrima = 6;
constexpr int Processos = 10;
}  // namespace SetoresProducao

struct TItemRequisicaoProducao {
    int ItemId = 0;
    QString CodProduto;
    QString Descricao;
    QString Referencia;
    QString Un;
    double Qtde = 0;
    double QtdeAtendida = 0;
};

struct TCabecalhoRequisicaoProducao {
    int Id = 0;
    QString Status;
    int Tipo = 0;
    int RequisitanteId = 0;
    QString NomeRequisitante;
    int AtendenteId = 0;
    QString NomeAtendente;
    int AprovadorId = 0;
    QString NomeAprovador;
    QVariant DhLanc, DhAtend, DhCanc;
    QString Observacoes;
};

// What the requisitions are searched by; -1 and empty texts filter nothing.
struct TFiltroRequisicoesProducao {
    int Campo = 0;  // 0 none, 1 the number, 2 the remarks ("%" added when none is typed)
    QString Texto;
    int AtendenteId = -1;
    int RequisitanteId = -1;
    int AprovadorId = -1;
    QString Status;
    int Tipo = -1;
    int CampoData = 0;        // 0 none, 1 launch, 2 cancellation
    int ComparadorData = 0;   // 0 "=", 1 ">", 2 "<", 3 ">=", 4 "<=", 5 "<>", 6 "Entre"
    TDateTime DataInicial, DataFinal;  // whole days
    QString Ordenacao;        // columns of the result, each optionally "desc"
};

class TRequisicoesProducao {
public:
    // "Aguardando Atendimento" (D), "Atendida" (T), "Não Atendida" (N),
    // "Cancelada" (C), "Aguardando Aprovação" (A), "Aprovada" (P), "Baixada" (B).
    static QString DescricaoStatus(const QString& Status);
    // The requisition of the current company; false when there is none.
    static bool Carregar(TDBContext Ctx, int Id, TCabecalhoRequisicaoProducao& Cabecalho,
                         QList<TItemRequisicaoProducao>* Itens = nullptr);

    // The current company's requisitions that pass every filter. Refused
    // with EValidationError: a date comparator outside 0 to 6 ("Tipo de
    // comparador inválido.") and an order that is not a list of columns.
    static QList<TCabecalhoRequisicaoProducao> Pesquisar(TDBContext Ctx, const TFiltroRequisicoesProducao& Filtro);

    // A new requisition of kind 1 from sector 6 in status D with its lines,
    // each line's quantity moved at once from sector 6 into sector 10. The
    // requisition's number.
    static int Lancar(TDBContext Ctx, const QString& Observacoes, const QList<TItemRequisicaoProducao>& Itens);
    // Serves a requisition in D whole: every line's served quantity must be
    // at least the requested one; what exceeds it moves from 6 into 10.
    // Status T, attendant and time, history row. Quantidades: served
    // quantity by line number (a line left out is served as requested).
    static void Atender(TDBContext Ctx, int Id, const QList<QPair<int, double>>& Quantidades);
    // Refuses a requisition in D: status N, served quantities 0, history row.
    static void NaoAtender(TDBContext Ctx, int Id);
    // Status C with its time; what is still in process goes back from 10 to
    // 6: per line the served quantity (T) or the requested one (D, N) less
    // FracaoConsumida of the requested one (what pointed production took).
    // A requisition already cancelled, or missing, is left alone.
    static void CancelarRequisicao(TDBContext Ctx, int Id, double FracaoConsumida = 0);
    // One history row (Status empty: the requisition's own; UsuarioId -1:
    // the user logged on). ERecNotFoundError "Requisição não encontrada".
    static void RegistrarHistorico(TDBContext Ctx, int RequisicaoId, const QString& Observacoes, int UsuarioId = -1,
                                   const QString& Status = QString());

    // Moves Quant of the product out of SetorDe and into SetorPara with the
    // two history texts (each with %1 for the number), on Produto's transaction.
    static void Transferir(TProdutos& Produto, const QString& CodProduto, double Quant, int SetorDe, int SetorPara,
                           const QString& TextoSaida, const QString& TextoEntrada, int Numero);
    // The number as stock history texts carry it, "000123".
    static QString NumeroHistorico(int Numero);
};
