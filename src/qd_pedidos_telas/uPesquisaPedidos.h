// Unit uPesquisaPedidos: what the order searches share: the status set read
// bit by bit into a condition and the row colours by status.
#pragma once

#include <QString>
#include <QVariant>

#include <utility>

class TztCustomEdit;
struct TCellStyle;

// What the search text holds: free text, a whole number (blank, not 0,
// while nothing is typed) or a day typed with "/". Tamanho 0: no limit.
enum class TTextoPesquisa { Livre, Numero, Data };
void AjustarTextoPesquisa(TztCustomEdit& Edit, TTextoPesquisa Tipo, int Tamanho);
// The first and the last instant of the day Texto names, ready to be bound;
// Milissegundos is the end's fraction of its last second.
std::pair<QVariant, QVariant> LimitesDoDia(const QString& Texto, int Milissegundos);

// The bits of a search's status set; -1 and 95 add no status condition.
enum : int { ssAberto = 1, ssPendente = 2, ssBaixado = 4, ssCancelado = 8, ssAgPgtoServicos = 32 };

// "<Coluna> in ('C','A',…)" for the letters of StatusSet in the order C, A,
// P, (Y when ComY,) B; empty for -1, 95 or a set with none of them.
QString CondicaoStatusPedido(const QString& Coluna, int StatusSet, bool ComY);
// Status C: white on light red; B: red text; P: green text.
void ColorirStatusPedido(const QString& Status, TCellStyle& Estilo);
// "case <Coluna> when 'A' then 'Em aberto' … end descricao_status" with the
// order object's status descriptions (texts from code, never from input).
QString CaseDescricaoStatus(const QString& Coluna);
