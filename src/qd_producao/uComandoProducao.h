// Unit uComandoProducao: one statement of the production rules in the
// caller's transaction. The rules never commit: the screen that owns the
// transaction ends it.
#pragma once

#include <DB.h>
#include <IBSQL.h>
#include <Currency.h>
#include <System.h>
#include <dmConnection.h>

#include <QString>
#include <QVariant>

class TComandoProducao {
public:
    // On Ctx's transaction, or on the shared one when Ctx names none.
    TComandoProducao(TDBContext Ctx, const QString& Sql);

    TComandoProducao& Param(const char* Nome, const QVariant& Valor);
    TComandoProducao& Data(const char* Nome, TDateTime Valor);
    TComandoProducao& Dinheiro(const char* Nome, ::Currency Valor);
    // Runs it; a select is positioned on its first row.
    TComandoProducao& Executar();
    bool Eof() const { return FSql.Eof(); }
    void Next() { FSql.Next(); }
    int Linhas() const { return FSql.RowsAffected(); }
    const TParam& Campo(const char* Nome) const { return FSql.FieldByName(QLatin1String(Nome)); }
    QString Texto(const char* Nome) const { return Campo(Nome).AsString().trimmed(); }
    double Numero(const char* Nome) const { return Campo(Nome).IsNull() ? 0 : Campo(Nome).AsFloat(); }
    ::Currency Moeda(const char* Nome) const { return Campo(Nome).IsNull() ? ::Currency() : Campo(Nome).AsCurrency(); }
    int Inteiro(const char* Nome) const { return Campo(Nome).IsNull() ? 0 : Campo(Nome).AsInteger(); }

private:
    TIBSQL FSql;
};

// The code of the user logged on (0 when none) and of the current company.
int UsuarioProducao();
QString EmpresaProducao();
// The name of the current company's product; false when there is none.
bool DescricaoProdutoProducao(TDBContext Ctx, const QString& CodProduto, QString& Descricao);
// Whether the flag column Coluna ("T" or "F") of the current company's
// product is set; false when there is no such product.
bool MarcaProdutoProducao(TDBContext Ctx, const QString& CodProduto, const char* Coluna);
// EValidationError with the message: a refusal the screen shows.
[[noreturn]] void RecusarProducao(const QString& Mensagem);
// A date column as a Variant of its TDateTime value, invalid when null.
QVariant DataOuNuloProducao(const TParam& Campo);
// A quantity counts as zero up to this.
constexpr double ToleranciaProducao = 0.0001;
