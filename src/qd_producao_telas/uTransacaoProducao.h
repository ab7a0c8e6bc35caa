// Unit uTransacaoProducao: one transaction per user action of the production
// screens. The screen opens it, the rules write in it, and it is committed
// only when the whole action went through; any failure rolls it back and
// reaches the user.
#pragma once

#include <dmConnection.h>

#include <QString>

#include <functional>

class QTableWidget;
class QWidget;
class TztEdit;

#include <QVariant>

// Runs Acao in a new session of the shared connection and commits it.
void ExecutarNaTransacao(const std::function<void(TDBContext)>& Acao);
// A read-only grid with these column titles and widths.
void PrepararGrade(QTableWidget& Grade, const QList<std::pair<QString, int>>& Colunas);
// Sets a cell's text; numbers go right-aligned.
void Celula(QTableWidget& Grade, int Linha, int Coluna, const QString& Texto, bool Numero = false);
// A number typed in a grid cell, with a comma or a point; a text that is no
// number is refused (EValidationError naming Campo and the text) instead of
// being read as 0; blank is 0.
double NumeroDigitado(const QString& Texto, const QString& Campo);
// A quantity as the screens show it: "1.234,5" (up to 4 decimals, no trailing zeros).
QString TextoQuantidade(double Valor);
// A read-only, grey edit the screens fill.
TztEdit* CaixaLeitura(QWidget* Pai, const char* Nome);
// The product of the order numbered CodOrdem, its code and name, in the two
// boxes; both emptied when no order has that number.
void MostrarProdutoDaOrdem(const QString& CodOrdem, TztEdit& CodProduto, TztEdit& DescProduto);
// A date-time column's value as "dd/mm/aaaa hh:mm" (with seconds when asked);
// Vazio for none.
QString TextoDataHora(const QVariant& Valor, const QString& Vazio = {}, bool Segundos = false);
