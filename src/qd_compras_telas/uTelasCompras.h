// Unit uTelasCompras: what the purchasing screens build the same way: grid
// columns from a table, read-only boxes bound to a field, the filter rows of
// the advanced queries and the rights of their actions. The query models'
// conditions come with it (uConsultasCompras), for the screens that build
// their own.
#pragma once

#include "uConsultasCompras.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

class QComboBox;
class QToolButton;
class QWidget;
class TztEdit;
class TDBEdit;
class TDBGrid;
class TDataSource;

struct TColunaGrade {
    const char* Campo;
    const char* Titulo;  // UTF-8
    int Largura;
};
void DefinirColunas(TDBGrid& Grade, std::initializer_list<TColunaGrade> Colunas);

// Read-only, silver, out of the tab order.
TDBEdit* NovaCaixaSomenteLeitura(QWidget* Pai, const char* Nome, TDataSource& Fonte, const char* Campo);

// The filter rows of the advanced queries: the magnifier button beside a
// code, a right-aligned code of Digitos digits, the grey name it finds, and
// the test of a number ("Igual à...", "Diferente de...", "Vazio", "Não vazio").
QToolButton* BotaoPesquisa(QWidget* Pai, const char* Nome);
TztEdit* CaixaCodigo(QWidget* Pai, const char* Nome, int Digitos);
TztEdit* CaixaNome(QWidget* Pai, const char* Nome);
QComboBox* ComboComparador(QWidget* Pai, const char* Nome);

// The logged-on user's access (or, with Consulta, query) right of Chave;
// ExigirDireitoCompras raises "Acesso negado" without it.
bool TemDireitoCompras(const QString& Chave, bool Consulta = false);
void ExigirDireitoCompras(const char* Chave, bool Consulta = false);

// The purchasing screens' answers to the purchasing rules' hooks (the printed
// order); the program calls it at start-up, RemoverTelasCompras at the end.
void RegistrarTelasCompras();
void RemoverTelasCompras();
