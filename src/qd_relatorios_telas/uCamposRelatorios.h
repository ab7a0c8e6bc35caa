// Unit uCamposRelatorios: what the report dialogs share: the period frame
// heading the body, the stations of the current company in a combo (empty
// choice: all of them), the period read from the frame, refused when it is
// missing or reversed, a code's search button and name field, and a
// seller's code checked against the registry.
#pragma once

#include <System.h>
#include <uAppCoreValores.h>

#include <QStringList>
#include <QVariant>

#include <functional>
#include <initializer_list>

class QComboBox;
class QGridLayout;
class QListWidget;
class TDataSet;
class TQRExpr;
class QToolButton;
class QVBoxLayout;
class QWidget;
class TQRBand;
class TfmePeriodo;
class TztEdit;

// Corpo laid out top to bottom, the period frame fmePeriodo1 first.
QVBoxLayout* CorpoComPeriodo(QWidget& Corpo, TfmePeriodo*& Periodo);
// A search needs the query right of its registry: "Acesso negado" without it.
void ExigirConsulta(const char* Direito);
// The "..." button beside a code that opens its search.
QToolButton* BotaoPesquisa(QWidget& Pai, const QString& Nome, const QString& Dica);
// The read-only field beside a code that shows what the code names.
TztEdit* CampoDescricao(QWidget& Pai, const QString& Nome);
// A labelled choice on line Linha of Grade: the caption in column 0, the
// combo of Itens (the first selected) over Colunas columns from column 1.
QComboBox* CampoEscolha(QWidget& Pai, QGridLayout& Grade, int Linha, const char* Rotulo, const char* Nome,
                        std::initializer_list<const char*> Itens, int Colunas = 1);
// An empty check list in two columns (the order statuses of the order
// dialogs): it runs down seven lines and wraps into the second column.
QListWidget* ListaDuasColunas(QWidget& Pai, const QString& Nome);
// The seller typed in Codigo, its name shown in Nome; a code the registry
// lacks raises EValidationError with Erro and the focus on Codigo, since it
// would list nothing.
QVariant VendedorInformado(TztEdit& Codigo, TztEdit& Nome, const QString& Erro);

// Fills Combo with "id - name" of each station, its id as data, nothing chosen.
void PreencherEstacoes(QComboBox& Combo);
// The station combo dlcbEstacao, filled, under its caption Rotulo in V.
QComboBox* CampoEstacao(QWidget& Pai, QVBoxLayout& V, const QString& Rotulo);
// The chosen station's id, Null when none is chosen.
QVariant EstacaoEscolhida(const QComboBox& Combo);
// Both dates of Periodo, end not before start; raises EValidationError with
// the focus on the frame.
void LerPeriodo(TfmePeriodo& Periodo, TDateTime& DataIni, TDateTime& DataFin);
// Both dates of the period a dialog handed over; a missing one raises
// EValidationError, since the report would list nothing.
void PeriodoInformado(const IPeriodoPtr& Periodo, TDateTime& DataIni, TDateTime& DataFin);

// The sum of Campo over Dados in Banda, bold and right-aligned, as
// Mascara; with Zerar it starts again after each print (a group's footer).
TQRExpr* SomaColuna(TQRBand& Banda, TDataSet& Dados, const char* Campo, qreal Left, qreal Top, qreal Width,
                    const QString& Mascara, bool Zerar = false);

// The report's period line in Banda (the page header's child), its text
// asked for each time it prints.
void LinhaPeriodo(TQRBand& Banda, qreal Largura, std::function<QString()> Texto);

// A check list of Itens, all checked, flowing in columns, with the pop-up
// "Marcar Todos", "Desmarcar Todos", "Inverter Seleção".
QListWidget* ListaMarcavel(QWidget& Pai, const QString& Nome, const QStringList& Itens, int LarguraItem = 190);
// A check list of the company's active sellers ('V') or brokers ('C'), each
// "001 - NICK" by code, all checked, in columns, with the pop-up "Marcar
// Todos", "Desmarcar Todos", "Inverter Seleção".
QListWidget* ListaPessoas(QWidget& Pai, const QString& Nome, const QString& Tipo);
// 0 check all, 1 uncheck all, 2 invert.
void MarcarPessoas(QListWidget& Lista, int Comando);
// The whole code before " - " of each checked item: a code of four digits or
// more is no three-character prefix.
QStringList PessoasMarcadas(const QListWidget& Lista);
