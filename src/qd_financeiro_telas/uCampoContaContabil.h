// Unit uCampoContaContabil: what the ledger screens repeat for each account
// they ask for: a code edit with its search button (F3 too) and the account's
// name shown beside it as the code is typed or left.
#pragma once

#include <Currency.h>
#include <dmConsulta.h>

#include <QString>

#include <initializer_list>

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;
class TNumEdit;
class TSpeedButton;
class TztEdit;

struct TCampoContaContabil {
    TztEdit* edtCodigo = nullptr;
    TSpeedButton* spdPesquisa = nullptr;
    QLabel* lblNome = nullptr;

    // Filtros: the ledger-account search's filter text ("" for the whole chart).
    void Criar(QWidget* Pai, const char* NomeCodigo, const char* NomeBotao, const char* NomeNome,
               const QString& Filtros);
    // Runs the search and puts the chosen code into the edit.
    void Pesquisar();
    // The name of the account typed, or nothing.
    void MostrarNome();
    QString Codigo() const;

private:
    QString FFiltros;
};

// A flat search button with the toolbar's magnifier.
TSpeedButton* NovoBotaoPesquisa(QWidget* Pai, const char* Nome);

// Types in upper case whatever the keyboard does.
void DigitarMaiusculas(QLineEdit& Edit);

// The code, its search button and the name, from column 1 of row Linha.
void AdicionarCampoConta(QGridLayout& Grade, int Linha, TCampoContaContabil& Campo);
// F3 on the code edit of one of Campos runs its search; false when the focus
// is elsewhere.
bool PesquisarContaComF3(QWidget* Foco, std::initializer_list<TCampoContaContabil*> Campos);

// A money edit with two places showing 0.
TNumEdit* NovoEditValor(QWidget* Pai, const char* Nome);
Currency ValorDoEdit(const TNumEdit& Edit);

// A query of the shared connection with Sql as its text.
IConsultaPtr ConsultaContabil(const QString& Sql);
