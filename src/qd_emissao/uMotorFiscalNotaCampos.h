// Unit uMotorFiscalNotaCampos: how the tax engine's units read and write the
// current row of the note's datasets and of their look-ups by field name.
#pragma once

#include <Currency.h>
#include <DB.h>
#include <dmConsulta.h>

#include <QStringList>

#include <cmath>
#include <functional>
#include <utility>
#include <initializer_list>

namespace uMotorFiscalNota_impl {

// The zero of money and percentages: within 0.0001.
constexpr Currency Tolerancia = Currency::FromUnits(1);
inline bool Zero(Currency Valor) { return Valor <= Tolerancia && Valor >= -Tolerancia; }
inline bool Zero(double Valor) { return std::fabs(Valor) <= 0.0001; }
inline bool Positivo(Currency Valor) { return Valor > Tolerancia; }

// The one place an amount becomes a rate: Parte as a percentage of Todo,
// unrounded (the line's percentage columns keep it so).
inline double Percentual(Currency Parte, Currency Todo) { return Parte.ToDouble() / Todo.ToDouble() * 100; }

// The 27 states: the only texts a tabela_ncm FCP column is named after.
inline const QStringList& UFs() {
    static const QStringList ufs = QStringLiteral(
                                       "AC AL AM AP BA CE DF ES GO MA MG MS MT PA PB PE PI PR RJ RN RO RR RS SC SE SP TO")
                                       .split(u' ');
    return ufs;
}

inline bool Em(const QString& Codigo, std::initializer_list<const char*> Lista) {
    for (const char* c : Lista)
        if (Codigo == QLatin1String(c)) return true;
    return false;
}

// Reading and writing the current row of a dataset by field name; an empty
// number reads as 0.
inline TField& Campo(TDataSet& D, const char* Nome) { return D.FieldByName(QString::fromLatin1(Nome)); }
inline Currency Vr(TDataSet& D, const char* Nome) {
    TField& f = Campo(D, Nome);
    return f.IsNull() ? Currency() : f.AsCurrency();
}
inline double Nr(TDataSet& D, const char* Nome) {
    TField& f = Campo(D, Nome);
    return f.IsNull() ? 0 : f.AsFloat();
}
inline QString Tx(TDataSet& D, const char* Nome) { return Campo(D, Nome).AsString(); }
inline bool Flag(TDataSet& D, const char* Nome) {
    TField& f = Campo(D, Nome);
    return f.DataType() == ftBoolean ? (!f.IsNull() && f.AsBoolean()) : f.AsString().startsWith(u'T');
}
inline void DefVr(TDataSet& D, const char* Nome, Currency Valor) { Campo(D, Nome).SetAsCurrency(Valor); }
inline void DefNr(TDataSet& D, const char* Nome, double Valor) { Campo(D, Nome).SetAsFloat(Valor); }
inline void DefTx(TDataSet& D, const char* Nome, const QString& Valor) { Campo(D, Nome).SetAsString(Valor); }
inline void Limpar(TDataSet& D, const char* Nome) { Campo(D, Nome).Clear(); }
inline void Zerar(TDataSet& D, std::initializer_list<const char*> Nomes) {
    for (const char* n : Nomes) {
        TField& f = Campo(D, n);
        if (f.DataType() == ftBCD)
            f.SetAsCurrency(Currency());
        else
            f.SetAsFloat(0);
    }
}

// A field of the query's current row; Null reads as 0 or "".
inline double NrQ(IConsulta& Q, const char* Nome) {
    TField& f = Q.FieldByName(QString::fromLatin1(Nome));
    return f.IsNull() ? 0 : f.AsFloat();
}
// An amount of the query's current row, exact as stored; Null reads as 0.
inline Currency VrQ(IConsulta& Q, const char* Nome) {
    TField& f = Q.FieldByName(QString::fromLatin1(Nome));
    return f.IsNull() ? Currency() : f.AsCurrency();
}
inline QString TxQ(IConsulta& Q, const char* Nome) { return Q.FieldByName(QString::fromLatin1(Nome)).AsString(); }
inline QVariant VlQ(IConsulta& Q, const char* Nome) { return Q.FieldByName(QString::fromLatin1(Nome)).Value(); }

// Reacao chained after the handler the dataset's event already had.
inline void Encadear(TDataSetNotifyEvent& Evento, std::function<void()> Reacao) {
    Evento = [antes = Evento, Reacao = std::move(Reacao)](TDataSet& D) {
        if (antes) antes(D);
        Reacao();
    };
}

// Raises the flag while it lives; the old value comes back, also on error.
class TLevantar {
public:
    explicit TLevantar(bool& Flag) : FFlag(Flag), FAntes(std::exchange(Flag, true)) {}
    ~TLevantar() { FFlag = FAntes; }
    TLevantar(const TLevantar&) = delete;
    TLevantar& operator=(const TLevantar&) = delete;

private:
    bool& FFlag;
    bool FAntes;
};

}  // namespace uMotorFiscalNota_impl
