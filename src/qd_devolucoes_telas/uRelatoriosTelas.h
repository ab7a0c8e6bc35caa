// Unit uRelatoriosTelas: what the returns reports share: binding a rules
// statement and period to a report, the column titles and text columns of a
// band, and how money, customers and reasons are printed.
#pragma once

#include <Classes.h>
#include <Currency.h>
#include <DB.h>
#include <QuickRpt.h>
#include <uRelatoriosDevolucoes.h>

#include <functional>

class TqrCustomListagemPeriodo;

namespace uRelatoriosTelas {

// The statement and its parameters into Query (closed).
void Vincular(TDataSet& Query, TStrings& Sql, TParams& Params, const uRelatoriosDevolucoes::TConsulta& C);
// The period the listing's heading shows and its statement in its query.
void DefinirPeriodo(TqrCustomListagemPeriodo& Relatorio, TDateTime Inicio, TDateTime Fim,
                    const uRelatoriosDevolucoes::TConsulta& C);

// Money as these reports print it: "###,###,##0.00".
QString Dinheiro(::Currency Valor);

struct TTitulo {
    const char* Texto;  // UTF-8
    qreal Left, Width;
    bool Direita = false;
};
// Column titles in bold, of size Tamanho, in row Top of Banda.
void Titulos(TQRBand& Banda, qreal Top, std::initializer_list<TTitulo> Lista, int Tamanho = 10);

// The current row's customer ("000010-NAME", from COD_CLIENTE and
// NOME_CLIENTE) and reason ("7-DESCRIPTION", from COD_MOTIVO and DESCR_MOTIVO).
QString Cliente(TDataSet& Query);
QString Motivo(TDataSet& Query);

// A column: its title in Cabecalho, its text from Valor in Banda.
void Coluna(TQRBand* Cabecalho, TQRBand& Banda, const QString& Titulo, qreal Left, qreal Width,
            std::function<QString()> Valor, Qt::Alignment Alinhamento = Qt::AlignLeft, bool Negrito = false);

// A total's line: its label right-aligned before the value, both in bold.
void Total(TQRBand& Banda, qreal LeftRotulo, qreal LeftValor, qreal LarguraValor, const QString& Rotulo,
           std::function<QString()> Valor);

// The customer and reason filters as the first row of Query names them.
QStringList FiltrosClienteMotivo(TDataSet& Query, int Cliente, const QString& Motivo);

// "Filtros: a, b - Ordenação: ..." (without filters, the ordering alone).
QString TextoFiltros(const QStringList& Filtros, const QString& Ordenacao);

}  // namespace uRelatoriosTelas
